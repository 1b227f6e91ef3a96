/*
 * Lets the user set how one toolbar button or menu item shows: image, text or both, its caption,
 * and whether its image is the command's default or one taken from a user image strip, where new
 * images can be drawn and existing ones edited. The constructor copies the button's flags and
 * splits its text into caption and accelerator. The dialog works on these copies and writes them
 * back to the button only in OnOK, after checking them. The user-image list is filled with
 * temporary buttons owned by m_Buttons, one for each strip image from m_iStartImage on. Image
 * editing goes through a bitmap the size of a strip image, given to the customize sheet's editor
 * or else to the built-in edit dialog.
 */
#include "customisation/WTKButtonAppearanceDialog.h"

#include "customisation/ButtonImageEditDialog.h"
#include "customisation/WTKToolbarCustomize.h"
#include "command_bars/WTKCommandManager.h"
#include "command_bars/WTKToolBar.h"
#include "command_bars/WTKToolbarButton.h"
#include "foundation/WTKFoundationRes.h"
#include "foundation/WTKGlobalData.h"
#include "foundation/WTKImageStrip.h"
#include "foundation/WTKUserToolsManagerBase.h"

#include "gdi/DC.h"
#include "win/WinApp.h"

namespace {
// Edited images are drawn on this grey, which the strip takes as transparent while drawing.
constexpr COLORREF kEditBackground = RGB(0xC0, 0xC0, 0xC0);
// A button's m_strText holds caption and accelerator joined by this, e.g. "Open\tCtrl+O".
constexpr char kAccelSeparator = '\t';
// A command's string resource holds its description before the first newline.
constexpr char kPromptSeparator = '\n';

// The strip's transparent colour replaced for as long as the object lives.
class CTransparentColorScope {
public:
    // The saved colour is restored on every way out of the scope; copying is deleted so the
    // restore happens exactly once.
    CTransparentColorScope(CWTKImageStrip& images, COLORREF clr)
        : m_images(images), m_clrSaved(images.GetTransparentColor())
    {
        m_images.SetTransparentColor(clr);
    }
    ~CTransparentColorScope() { m_images.SetTransparentColor(m_clrSaved); }
    CTransparentColorScope(const CTransparentColorScope&) = delete;
    CTransparentColorScope& operator=(const CTransparentColorScope&) = delete;

private:
    CWTKImageStrip& m_images;
    COLORREF m_clrSaved;
};
}  // namespace

BEGIN_MESSAGE_MAP(CWTKButtonAppearanceDialog, CDialog)
    ON_BN_CLICKED(IDC_WTK_IMAGE_ONLY, OnImageOnly)
    ON_BN_CLICKED(IDC_WTK_TEXT_ONLY, OnTextOnly)
    ON_BN_CLICKED(IDC_WTK_IMAGE_AND_TEXT, OnImageAndText)
    ON_BN_CLICKED(IDC_WTK_DEFAULT_IMAGE, OnDefaultImage)
    ON_BN_CLICKED(IDC_WTK_USER_IMAGE, OnUserImage)
    ON_BN_CLICKED(IDC_WTK_USER_IMAGES, OnImageListSelChange)
    ON_BN_CLICKED(IDC_WTK_NEW_IMAGE, OnNewImage)
    ON_BN_CLICKED(IDC_WTK_EDIT_IMAGE, OnEditImage)
    ON_WM_DRAWITEM()
END_MESSAGE_MAP()

CWTKButtonAppearanceDialog::CWTKButtonAppearanceDialog(CWTKToolbarButton* pButton, CWTKImageStrip* pImages,
                                                       CWnd* pParent, int iStartImage, BOOL bMenuItem)
    : CDialog(IDD, pParent),
      m_pButton(pButton),
      m_pImages(pImages),
      m_iStartImage(iStartImage < 0 ? 0 : iStartImage),
      m_bMenuItem(bMenuItem),
      m_iImage(pButton->GetImage())
{
    // Working copies; the button itself is changed only in OnOK.
    m_bImage = pButton->m_bImage;
    m_bText = pButton->m_bText;
    m_bUserImage = pButton->m_bUserButton;
    // "Open\tCtrl+O" gives caption "Open" and accelerator "Ctrl+O"; text without a tab becomes the
    // caption and the accelerator stays empty.
    const int iTab = pButton->m_strText.Find(kAccelSeparator);
    if (iTab >= 0) {
        m_strButtonText = pButton->m_strText.Left(iTab);
        m_strAccel = pButton->m_strText.Mid(iTab + 1);
    } else {
        m_strButtonText = pButton->m_strText;
    }
}

CWTKButtonAppearanceDialog::~CWTKButtonAppearanceDialog()
{
    DeleteListButtons();
}

void CWTKButtonAppearanceDialog::DeleteListButtons()
{
    // The list forgets the buttons before they go, so it never reaches a deleted one.
    m_wndButtonList.RemoveButtons();
    // Freeing the unique_ptrs deletes the temporary buttons.
    m_Buttons.clear();
}

BOOL CWTKButtonAppearanceDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The list is subclassed first because the code below fills it and selects in it.
    m_wndButtonList.SubclassDlgItem(IDC_WTK_USER_IMAGES, this);

    // Without a strip no user image can be chosen; if the button also has no image, the modes that
    // show an image are disabled.
    if (m_pImages == nullptr) {
        EnableControl(IDC_WTK_USER_IMAGES, FALSE);
        EnableControl(IDC_WTK_USER_IMAGE, FALSE);
        if (m_iImage < 0) {
            EnableControl(IDC_WTK_IMAGE_ONLY, FALSE);
            EnableControl(IDC_WTK_IMAGE_AND_TEXT, FALSE);
        }
    }
    // The default-image radio is checked for a non-user button or a read-only strip, even if the
    // button holds a user image.
    if (!m_pButton->m_bUserButton || (m_pImages != nullptr && m_pImages->IsReadOnly()))
        CheckRadioButton(IDC_WTK_USER_IMAGE, IDC_WTK_DEFAULT_IMAGE, IDC_WTK_DEFAULT_IMAGE);
    else
        CheckRadioButton(IDC_WTK_USER_IMAGE, IDC_WTK_DEFAULT_IMAGE, IDC_WTK_USER_IMAGE);

    // A button showing neither image nor text is shown as text only, and m_bText is forced on so
    // the caption edit is enabled.
    UINT nShow = IDC_WTK_TEXT_ONLY;
    if (m_bImage && m_bText)
        nShow = IDC_WTK_IMAGE_AND_TEXT;
    else if (m_bImage)
        nShow = IDC_WTK_IMAGE_ONLY;
    else
        m_bText = TRUE;
    CheckRadioButton(IDC_WTK_IMAGE_ONLY, IDC_WTK_IMAGE_AND_TEXT, nShow);

    SetDlgItemText(IDC_WTK_BUTTON_TEXT, m_strButtonText);
    CString strPrompt;
    // Only the description part of the prompt is shown; an id of 0 or a missing string leaves the
    // field as the template has it.
    if (m_pButton->m_nID != 0 && strPrompt.LoadString(m_pButton->m_nID)) {
        const int iNewLine = strPrompt.Find(kPromptSeparator);
        SetDlgItemText(IDC_WTK_DESCRIPTION, iNewLine >= 0 ? strPrompt.Left(iNewLine) : strPrompt);
    }

    // A menu item cannot be image only; without an image, no display mode can be changed at all.
    if (m_bMenuItem) {
        EnableControl(IDC_WTK_IMAGE_ONLY, FALSE);
        if (m_iImage < 0) {
            EnableControl(IDC_WTK_TEXT_ONLY, FALSE);
            EnableControl(IDC_WTK_IMAGE_AND_TEXT, FALSE);
        }
    }

    RebuildImageList();
    if (m_bUserImage)
        m_wndButtonList.SelectButton(m_iImage);
    EnableControls();
    return TRUE;
}

void CWTKButtonAppearanceDialog::RebuildImageList()
{
    DeleteListButtons();
    m_wndButtonList.SetImages(m_pImages);
    if (m_pImages == nullptr)
        return;
    // With a strip of 10 images and m_iStartImage 4, the list gets six buttons for images 4 to 9,
    // each with command id 0.
    for (int i = m_iStartImage; i < m_pImages->GetCount(); i++) {
        m_Buttons.push_back(std::make_unique<CWTKToolbarButton>(0, i, nullptr, TRUE));
        m_wndButtonList.AddButton(m_Buttons.back().get());
    }
    m_wndButtonList.Invalidate();
}

void CWTKButtonAppearanceDialog::EnableControl(UINT nID, BOOL bEnable)
{
    // A control missing from the template is skipped.
    if (CWnd* pWnd = GetDlgItem(nID))
        pWnd->EnableWindow(bEnable);
}

void CWTKButtonAppearanceDialog::EnableControls()
{
    // The flags build on each other: the list needs an image shown from a strip on a non-menu
    // button with user image chosen; New also needs a writable strip, and Edit also a selection;
    // the short-circuit keeps m_pImages from being used while null.
    const BOOL bImageChoice = m_bImage && m_pImages != nullptr && !m_bMenuItem;
    const BOOL bList = bImageChoice && m_bUserImage;
    const BOOL bNew = bList && !m_pImages->IsReadOnly();
    EnableControl(IDC_WTK_BUTTON_TEXT, m_bText);
    EnableControl(IDC_WTK_USER_IMAGES, bList);
    EnableControl(IDC_WTK_NEW_IMAGE, bNew);
    EnableControl(IDC_WTK_EDIT_IMAGE, bNew && m_wndButtonList.GetSelectedButton() != nullptr);
    EnableControl(IDC_WTK_DEFAULT_IMAGE, bImageChoice);
    EnableControl(IDC_WTK_USER_IMAGE, bImageChoice);
}

void CWTKButtonAppearanceDialog::SetShows(BOOL bImage, BOOL bText)
{
    m_bImage = bImage;
    m_bText = bText;
    EnableControls();
}

int CWTKButtonAppearanceDialog::GetDefaultImage() const
{
    // A user-image button's default is its command's standard image, if it has one.
    return m_pButton->m_bUserButton ? WTKGetCmdImage(m_pButton->m_nID, FALSE) : m_pButton->GetImage();
}

void CWTKButtonAppearanceDialog::OnDefaultImage()
{
    // This may be -1 when the command has no standard image, and OnOK then refuses while an image
    // is to be shown.
    m_iImage = GetDefaultImage();
    m_bUserImage = FALSE;
    EnableControls();
}

void CWTKButtonAppearanceDialog::OnUserImage()
{
    // No user image is chosen until the list selection sets one.
    m_iImage = -1;
    m_bUserImage = TRUE;
    m_wndButtonList.SelectButton(-1);
    EnableControls();
}

void CWTKButtonAppearanceDialog::OnImageListSelChange()
{
    CWTKToolbarButton* pSel = m_wndButtonList.GetSelectedButton();
    m_iImage = pSel != nullptr ? pSel->GetImage() : -1;
    EnableControls();
}

void CWTKButtonAppearanceDialog::OnOK()
{
    // The image is checked before the text, so at most one message is shown per click.
    if (m_bImage && m_iImage < 0) {
        FwMessageBox(IDS_WTK_SELECT_IMAGE);
        m_wndButtonList.SetFocus();
        return;
    }
    CString strText;
    GetDlgItemText(IDC_WTK_BUTTON_TEXT, strText);
    if (m_bText && strText.IsEmpty()) {
        FwMessageBox(IDS_WTK_ENTER_TEXT);
        if (CWnd* pEdit = GetDlgItem(IDC_WTK_BUTTON_TEXT))
            pEdit->SetFocus();
        return;
    }

    m_pButton->m_bUserButton = m_bUserImage;
    if (m_iImage >= 0) {
        // For a menu item the command's image is set for all its buttons; choosing the default
        // first clears any image the command holds.
        if (m_bMenuItem) {
            // Every button of the command shows the menu item's image.
            if (!m_bUserImage)
                WTKGetCmdMgr()->ClearCmdImage(m_pButton->m_nID);
            WTKGetCmdMgr()->SetCmdImage(m_pButton->m_nID, m_iImage, m_bUserImage);
        }
        m_pButton->SetImage(m_iImage);
    }
    // The button shows an image only if it really has one, and text whenever it shows no image:
    // with m_bImage TRUE but no image, it ends up text only.
    m_pButton->m_bImage = m_bImage && m_pButton->GetImage() >= 0;
    m_pButton->m_bText = m_bText || !m_pButton->m_bImage;
    m_pButton->m_strText = strText;
    // The accelerator split off at construction is put back, e.g. "Open" becomes "Open\tCtrl+O".
    if (!m_strAccel.IsEmpty())
        m_pButton->m_strText += CString(kAccelSeparator) + m_strAccel;
    CDialog::OnOK();
}

BOOL CWTKButtonAppearanceDialog::CreateImageBitmap(CBitmap& bitmap, COLORREF clrFill) const
{
    const CSize size = m_pImages->GetImageSize();
    CDC dcMem;
    if (!dcMem.CreateCompatibleDC(nullptr))
        return FALSE;
    HDC hdcScreen = ::GetDC(nullptr);
    // The bitmap is made from the screen DC for its colour format; one made on the fresh memory DC
    // would be monochrome.
    HBITMAP hbm = ::CreateCompatibleBitmap(hdcScreen, size.cx, size.cy);
    ::ReleaseDC(nullptr, hdcScreen);
    if (hbm == nullptr)
        return FALSE;
    // Once attached, the CBitmap owns the handle and frees it on every early return below.
    bitmap.Attach(hbm);
    HGDIOBJ hOld = dcMem.SelectObject(hbm);
    dcMem.FillSolidRect(0, 0, size.cx, size.cy, clrFill);
    // The bitmap is deselected so it can be handed on or edited elsewhere.
    dcMem.SelectObject(hOld);
    return TRUE;
}

void CWTKButtonAppearanceDialog::AddNewImage()
{
    if (m_pImages == nullptr || m_pImages->IsReadOnly())
        return;
    CBitmap bitmap;
    // A new image starts as a button-face filled square.
    if (!CreateImageBitmap(bitmap, WTKGetGlobalData().clrBtnFace)) {
        FwMessageBox(IDS_WTK_CANT_CREATE_IMAGE);
        return;
    }
    if (!EditImage(bitmap))
        return;
    // A negative index means the strip did not take the image; otherwise the list is rebuilt and
    // the new index selected.
    const int iImage = m_pImages->AddImage(static_cast<HBITMAP>(bitmap.GetSafeHandle()));
    if (iImage < 0) {
        FwMessageBox(IDS_WTK_CANT_CREATE_IMAGE);
        return;
    }
    RebuildImageList();
    m_wndButtonList.SelectButton(iImage);
}

void CWTKButtonAppearanceDialog::EditSelectedImage()
{
    CWTKToolbarButton* pSel = m_wndButtonList.GetSelectedButton();
    if (m_pImages == nullptr || pSel == nullptr)
        return;
    const int iImage = pSel->GetImage();
    CBitmap bitmap;
    if (!CreateImageBitmap(bitmap, kEditBackground)) {
        FwMessageBox(IDS_WTK_INTERNAL_ERROR);
        return;
    }
    {
        CDC dcMem;
        dcMem.CreateCompatibleDC(nullptr);
        HGDIOBJ hOld = dcMem.SelectObject(bitmap.GetSafeHandle());
        // The block ends the memory DC and the colour scope before the editor opens; until then
        // the strip treats the grey as its transparent colour.
        CTransparentColorScope transparent(*m_pImages, kEditBackground);
        WTKDrawState ds;
        // The strip draws only between PrepareDraw and EndDraw; if preparing fails the editor gets
        // the plain grey square.
        if (m_pImages->PrepareDraw(ds)) {
            m_pImages->Draw(&dcMem, 0, 0, iImage);
            m_pImages->EndDraw(ds);
        }
        dcMem.SelectObject(hOld);
    }
    if (!EditImage(bitmap))
        return;
    // The edited bitmap replaces the same index, and the list is redrawn to show it.
    if (!m_pImages->UpdateImage(iImage, static_cast<HBITMAP>(bitmap.GetSafeHandle()))) {
        FwMessageBox(IDS_WTK_INTERNAL_ERROR);
        return;
    }
    m_wndButtonList.Invalidate();
}

BOOL CWTKButtonAppearanceDialog::EditImage(CBitmap& bitmap)
{
    try {
        const int nBitsPerPixel = CButtonImageEditDialog::GetScreenDepth();
        // An application's sheet may bring its own editor.
        CWTKToolbarCustomize* pSheet = CWTKToolbarCustomize::GetCustomizeSheet();
        // If the sheet's editor accepts, its TRUE counts as edited and the built-in dialog is not
        // shown.
        if (pSheet != nullptr && pSheet->OnEditToolbarMenuImage(this, bitmap, nBitsPerPixel))
            return TRUE;
        CButtonImageEditDialog dlg(&bitmap, this, nBitsPerPixel);
        return dlg.DoModal() == IDOK;
    } catch (...) {
        // Any exception from either editor ends here and counts as not edited.
        FwMessageBox(IDS_WTK_INTERNAL_ERROR);
    }
    return FALSE;
}

void CWTKButtonAppearanceDialog::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDIS)
{
    // Only the default-image area is drawn here; other owner-drawn controls get the base handling.
    if (nIDCtl != IDC_WTK_DEFAULT_IMAGE_AREA) {
        CDialog::OnDrawItem(nIDCtl, lpDIS);
        return;
    }
    DrawDefaultImage(CDC::FromHandle(lpDIS->hDC), CRect(lpDIS->rcItem));
}

void CWTKButtonAppearanceDialog::DrawDefaultImage(CDC* pDC, const CRect& rect)
{
    pDC->FillSolidRect(rect, WTKGetGlobalData().clrBtnFace);
    // A user tool's button shows the tool's icon.
    if (WTKDrawUserToolIcon(m_pButton->m_nID, pDC->GetSafeHdc(), rect))
        return;
    CWTKImageStrip* pImages = CWTKToolBar::GetImages();
    if (pImages == nullptr)
        return;
    WTKDrawState ds;
    if (!pImages->PrepareDraw(ds))
        return;
    // Otherwise the command's standard image is centred: a 40x40 rect and a 16x15 image give
    // offsets (40-16)/2 = 12 and (40-15)/2 = 12.
    if (!DrawButtonWithoutText(pDC, rect, pImages)) {
        const int iImage = WTKGetCmdImage(m_pButton->m_nID, FALSE);
        if (iImage >= 0) {
            const CSize sizeImage = pImages->GetImageSize();
            pImages->Draw(pDC, rect.left + (rect.Width() - sizeImage.cx) / 2,
                          rect.top + (rect.Height() - sizeImage.cy) / 2, iImage);
        }
    }
    pImages->EndDraw(ds);
}

BOOL CWTKButtonAppearanceDialog::DrawButtonWithoutText(CDC* pDC, const CRect& rect, CWTKImageStrip* pImages)
{
    // A user image is not the default one: the command's standard image stands for it.
    if (m_pButton->m_bUserButton || m_pButton->GetImage() < 0)
        return FALSE;
    // The button draws what it adds to its image (a colour stripe, an arrow) as on its bar.
    const BOOL bText = m_pButton->m_bText;
    const BOOL bImage = m_pButton->m_bImage;
    // The button is made image only for this one draw, then its flags are restored.
    m_pButton->m_bText = FALSE;
    m_pButton->m_bImage = TRUE;
    m_pButton->OnDraw(pDC, rect, pImages, m_pButton->IsHorizontal(), FALSE, FALSE, FALSE, TRUE);
    m_pButton->m_bText = bText;
    m_pButton->m_bImage = bImage;
    return TRUE;
}

BOOL WTKEditButtonAppearance(CWTKToolbarButton* pButton, CWTKImageStrip* pUserImages, CWnd* pParent,
                             int iFirstUserImage, BOOL bMenuItem)
{
    // A null button returns FALSE without showing the dialog.
    if (pButton == nullptr)
        return FALSE;
    CWTKButtonAppearanceDialog dlg(pButton, pUserImages, pParent, iFirstUserImage, bMenuItem);
    return dlg.DoModal() == IDOK;
}
