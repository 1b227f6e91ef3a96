/*
 * Implements a toolbar button that measures itself, paints its image, text and border on a device
 * context, and travels through archive serialization and OLE drag-and-drop. The image index lives
 * in m_iImage or m_iUserImage, chosen by m_bUserButton in SetImage, and except on locked buttons
 * or ID 0 it is kept in step with the command manager; a separator instead keeps its width in
 * m_iImage. OnCalculateSize fills m_nLabelWidth and m_nLabelHeight, which OnDraw reads when it
 * lays out a label, so sizing must run before drawing. PrepareDrag writes the runtime class and
 * the Serialize fields into a shared global block under a per-module clipboard format, and
 * CreateFromOleData reads them back into a new button of that class. Many hooks here return FALSE
 * or null, or do nothing.
 */
#include "command_bars/WTKToolbarButton.h"

#include "command_bars/WTKCommandManager.h"
#include "command_bars/WTKMnemonicText.h"
#include "command_bars/WTKPopupMenu.h"
#include "command_bars/WTKPopupMenuHost.h"
#include "command_bars/WTKToolBar.h"

#include "foundation/WTKGlobalData.h"
#include "foundation/WTKImageStrip.h"
#include "foundation/WTKToolBarInfo.h"
#include "foundation/WTKUserToolsManagerBase.h"
#include "foundation/WTKVisualManager.h"

#include "core/Archive.h"
#include "core/Exception.h"
#include "core/ExceptionReport.h"
#include "core/SharedFile.h"
#include "docview/FrameWnd.h"
#include "gdi/DC.h"
#include "gdi/GdiObject.h"
#include "ole/OleDataObject.h"
#include "ole/OleDataSource.h"
#include "win/CmdUI.h"
#include "win/Wnd.h"

#include <algorithm>
#include <cstdio>
#include <memory>

// Registers the class with its schema, so that ReadClass and CreateObject in CreateFromOleData can
// rebuild a button, or a class derived from it, from archived data.
IMPLEMENT_SERIAL(CWTKToolbarButton, CObject, kToolbarButtonSchema)

BOOL CWTKToolbarButton::m_bWrapText = TRUE;
// Shared by every button: when TRUE, SetImage records an explicit standard image index with the
// command manager; user images are recorded either way.
BOOL CWTKToolbarButton::m_bRecordImages = TRUE;

namespace {

// Used when a horizontal separator stores no positive width, and always for vertical separators.
constexpr int kSeparatorDefaultWidth = 8;
constexpr int kTextMargin = 3;      // between image, text and the button's edges
constexpr int kTextExtraWidth = 9;  // added to a measured text beside the image
constexpr int kLabelExtraWidth = 6;
constexpr int kLabelButtonMargin = 12;
constexpr int kArchiveBufferSize = 4096;
constexpr UINT kDragFileGrowBytes = 4096;
// A button's drag data is a few dozen bytes; anything much larger is not ours.
constexpr SIZE_T kMaxDragDataBytes = 64 * 1024;
constexpr char kMnemonicMarker = '\x01';

// The part of the command's string resource after the first newline (the tooltip), or empty.
CString CommandTooltipText(UINT uiID)
{
    CString str;
    if (uiID == 0 || !str.LoadString(uiID))
        return CString();
    // For a resource "Open\nOpen a file", iNewLine is 4 and the result is "Open a file"; a string
    // with no newline gives an empty result.
    const int iNewLine = str.Find('\n');
    return iNewLine < 0 ? CString() : str.Mid(iNewLine + 1);
}

// Frees a global block unless it was handed on.
struct GlobalBlock {
    // CreateFromOleData keeps the dropped block here, so that every one of its return paths frees
    // it.
    HGLOBAL h = nullptr;
    ~GlobalBlock()
    {
        if (h)
            ::GlobalFree(h);
    }
};

}  // namespace

CWTKToolbarButton::CWTKToolbarButton() = default;

CWTKToolbarButton::CWTKToolbarButton(UINT uiID, int iImage, LPCSTR lpszText, BOOL bUserButton, BOOL bLocked)
{
    m_bLocked = bLocked;
    m_bUserButton = bUserButton;
    m_nID = uiID;
    // SetImage runs with m_bUserButton already set, so the index lands in the matching field; it
    // may also switch the button to text when there is no image.
    SetImage(iImage);
    m_strText = lpszText ? lpszText : "";

    // Locked buttons and ID 0 never touch the command manager. Otherwise a missing index (-1) is
    // fetched from it and an explicit one is recorded in it.
    if (m_nID != 0 && !m_bLocked) {
        int& iField = m_bUserButton ? m_iUserImage : m_iImage;
        if (iField == -1)
            iField = WTKGetCmdMgr()->GetCmdImage(m_nID, m_bUserButton);
        else
            WTKGetCmdMgr()->SetCmdImage(m_nID, iField, m_bUserButton);
    }
}

CWTKToolbarButton::~CWTKToolbarButton() = default;

// The fields are read in exactly the order they are written. PrepareDrag and CreateFromOleData
// rely on this for drag data.
void CWTKToolbarButton::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    if (ar.IsLoading()) {
        int iImage = -1;
        // m_bUserButton is read before SetImage runs, so the stored index goes back into the field
        // it came from; a stored -1 makes SetImage look the images up again.
        ar >> m_nID >> m_nStyle >> iImage >> m_strText >> m_bUserButton >> m_bDragFromCollection >> m_bText >> m_bImage;
        // The flags decide which image field the index belongs to.
        SetImage(iImage);
    } else {
        ar << m_nID << m_nStyle << GetImage() << m_strText << m_bUserButton << m_bDragFromCollection << m_bText
           << m_bImage;
    }
}

BOOL CWTKToolbarButton::CanBeDropped(CWTKToolBar*)
{
    return TRUE;
}

// Layout state such as m_bHorz, m_bExtraSize and the label size is not copied; the copy gets it
// when it is sized and drawn in its own bar.
void CWTKToolbarButton::CopyFrom(const CWTKToolbarButton& src)
{
    m_nID = src.m_nID;
    m_bLocked = src.m_bLocked;
    m_bUserButton = src.m_bUserButton;
    m_nStyle = src.m_nStyle;
    // Runs after m_bLocked, m_bUserButton and m_nStyle are copied, so a separator keeps its width
    // and an image index goes into the right field.
    SetImage(src.GetImage());
    m_strText = src.m_strText;
    m_bText = src.m_bText;
    m_bImage = src.m_bImage;
    m_bWrap = src.m_bWrap;
    m_strTextCustom = src.m_strTextCustom;
    // A copy never counts as dragged from the collection, whatever the source was.
    m_bDragFromCollection = FALSE;
}

// Drops single '&' marks and turns "&&" into one '&': "&File && Edit" becomes "File & Edit", and a
// lone trailing '&' is dropped.
CString CWTKToolbarButton::RemoveMnemonicMarks(const CString& str)
{
    CString strResult;
    const int nLength = str.GetLength();
    for (int i = 0; i < nLength; i++) {
        const char ch = str[i];
        if (ch != '&') {
            strResult += ch;
        } else if (i + 1 < nLength && str[i + 1] == '&') {
            strResult += '&';
            i++;
        }
    }
    return strResult;
}

void CWTKToolbarButton::DrawFrame(CDC* pDC, const CRect& rect, BOOL bHighlight)
{
    if (m_bDisableFill)
        return;
    // Highlight wins over pushed, so a pushed button under the mouse is filled as highlighted.
    const int state = bHighlight          ? kButtonStateHighlighted
        : (m_nStyle & kButtonStylePushed) ? kButtonStatePushed
                                          : kButtonStateNormal;
    CWTKVisualManager::GetInstance()->OnFillButtonInterior(pDC, this, rect, state);
}

// Works out the image and text areas, then draws the frame, the image, the text and the border in
// that order, so each later part paints over the earlier ones.
void CWTKToolbarButton::OnDraw(CDC* pDC, const CRect& rect, CWTKImageStrip* pImages, BOOL bHorz, BOOL bCustomizeMode,
                               BOOL bHighlight, BOOL bDrawBorder, BOOL bGrayDisabledButtons)
{
    CWTKVisualManager* pLook = CWTKVisualManager::GetInstance();
    WTKGlobalData& data = WTKGetGlobalData();

    m_bHorz = bHorz;
    DrawFrame(pDC, rect, bHighlight);

    // A user tool's command shows the tool's icon in place of a strip image.
    const HICON hToolIcon = WTKGetUserToolIcon(m_nID);
    // The size comes from the system small-icon metrics for a tool icon, else from the strip, else
    // it is zero, so a button without images centres on nothing.
    const CSize sizeImage = hToolIcon != nullptr
        ? CSize(::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CYSMICON))
        : pImages ? pImages->GetImageSize(TRUE)
                  : CSize(0, 0);

    CRect rectWork = rect;
    if (m_bExtraSize) {
        const CSize sizeExtra = pLook->GetButtonExtraBorder();
        // Half of the extra border is taken from each side, so the content stays centred inside
        // the larger button.
        rectWork.DeflateRect(sizeExtra.cx / 2, sizeExtra.cy / 2);
    }

    // Text below the image is used only on horizontal bars; vertical bars put the text after the
    // image.
    const BOOL bLabel = m_bTextBelow && bHorz;
    const CString strText = RemoveMnemonicMarks(m_strText);
    int nTextExtent = 0;
    if (m_bText && !strText.IsEmpty() && !bLabel)
        nTextExtent = pDC->GetTextExtent(strText).cx + 6;

    CSize sizeArea;
    // The image is centred in what is left after the text: a 60-pixel-wide button with 30-pixel
    // text (36 with the padding) leaves 24, so a 16-pixel image gets xImage 4.
    if (bHorz && !bLabel)
        sizeArea = CSize(rectWork.Width() - nTextExtent, rectWork.Height());
    else if (bHorz)
        sizeArea = CSize(rectWork.Width(), sizeImage.cy + 6);
    else
        sizeArea = CSize(rectWork.Width(), rectWork.Height() - nTextExtent);

    int xImage = (sizeArea.cx - sizeImage.cx) / 2;
    int yImage = (sizeArea.cy - sizeImage.cy) / 2;
    int xText = kTextMargin;
    int yText = kTextMargin;
    const BOOL bShowText = (m_bText && !strText.IsEmpty() && !bLabel);
    if (bShowText) {
        TEXTMETRICA tm = {};
        pDC->GetTextMetrics(&tm);
        // In a vertical bar the text runs in a rotated font, so tmHeight is its horizontal extent
        // and xText centres it across the bar.
        if (bHorz)
            yText = (sizeArea.cy - tm.tmHeight - 1) / 2;
        else
            xText = (sizeArea.cx - tm.tmHeight + 1) / 2;
    }

    const BOOL bPushed = (m_nStyle & kButtonStylePushed) != 0;
    const BOOL bDisabled = (m_nStyle & TBBS_DISABLED) != 0;
    // The shadow effect is used only for a highlighted button that is neither pushed nor disabled,
    // and never while customizing.
    const BOOL bShadow = bHighlight && !bCustomizeMode && pLook->m_bShadowHighlightedImage &&
        (m_nStyle & (kButtonStylePushed | TBBS_DISABLED)) == 0;

    // Pressed buttons shift their content one pixel. Vertical text is placed from the right edge,
    // so lowering xText moves it right as well.
    if (bPushed && !bCustomizeMode && !pLook->m_bShadowHighlightedImage && pLook->IsOffsetPressedButton()) {
        xImage++;
        yImage++;
        yText++;
        xText += bHorz ? 1 : -1;
    }

    // The image.
    const int iImage = GetImage();
    const BOOL bHasImage = hToolIcon != nullptr || (pImages && m_bImage && iImage >= 0);
    // Disabled buttons are grayed only when not pushed, not in customize mode, and when the caller
    // asks for it.
    const BOOL bDrawDisabled = bDisabled && !bPushed && !bCustomizeMode && bGrayDisabledButtons;
    if (hToolIcon != nullptr) {
        ::DrawStateA(pDC->GetSafeHdc(), nullptr, nullptr, reinterpret_cast<LPARAM>(hToolIcon), 0,
                     rectWork.left + xImage, rectWork.top + yImage, sizeImage.cx, sizeImage.cy,
                     DST_ICON | (bDrawDisabled ? DSS_DISABLED : 0));
    } else if (bHasImage) {
        const int x = rectWork.left + xImage;
        const int y = rectWork.top + yImage;
        // Images are faded only when the look asks for it and the button is not highlighted.
        const BOOL bInactive = !bHighlight && pLook->m_bFadeInactiveImage;
        // The shadow is drawn at the normal spot and the image one pixel up and left over it, so
        // the image seems lifted.
        if (bShadow) {
            pImages->Draw(pDC, x, y, iImage, FALSE, FALSE, FALSE, TRUE);
            pImages->Draw(pDC, x - 1, y - 1, iImage, FALSE, bDrawDisabled, FALSE, FALSE, bInactive);
        } else {
            pImages->Draw(pDC, x, y, iImage, FALSE, bDrawDisabled, (m_nStyle & TBBS_INDETERMINATE) != 0, FALSE,
                          bInactive);
        }
    }

    // The text.
    if ((m_bText || bLabel) && !m_strText.IsEmpty()) {
        const int state = bHighlight ? kButtonStateHighlighted : bPushed ? kButtonStatePushed : kButtonStateNormal;
        const COLORREF clrOld = pDC->SetTextColor(pLook->GetToolbarButtonTextColor(this, state));
        const int nOldMode = pDC->SetBkMode(TRANSPARENT);
        // The label is centred in m_nLabelWidth from OnCalculateSize and placed under the image;
        // the extra border offset keeps it in line with the image.
        if (bLabel) {
            CRect rectText = rectWork;
            rectText.top += yImage + sizeImage.cy + kTextMargin;
            rectText.left = rectWork.left + (rectWork.Width() - m_nLabelWidth) / 2;
            rectText.right = rectText.left + m_nLabelWidth;
            if (m_bExtraSize)
                rectText.OffsetRect(0, pLook->GetButtonExtraBorder().cy / 2);
            pDC->DrawText(m_strText, &rectText, DT_CENTER | (m_bWrapText ? DT_WORDBREAK : 0));
        } else if (bHorz) {
            CRect rectText = rectWork;
            // The text starts after the image and a margin; without an image it starts at xText
            // from the left edge.
            rectText.left += xImage + sizeImage.cx + kTextMargin + xText;
            if (!bHasImage)
                rectText.left = rectWork.left + xText;
            rectText.top += yText;
            CWTKMnemonicText::Draw(pDC, m_strText, rectText, DT_SINGLELINE);
        } else {
            // Vertical text runs downwards from the right edge in the rotated font; the
            // mnemonic underline is drawn here since DrawText cannot rotate it.
            CRect rectText = rectWork;
            rectText.left = rectWork.right - xText;
            rectText.top += yImage + sizeImage.cy + kTextMargin + kTextMargin;
            if (!bHasImage)
                rectText.top = rectWork.top + kTextMargin;
            // The rotated font is used only if it has been created; otherwise the text is drawn in
            // the current font.
            CFont* pOldFont = data.fontVert.GetSafeHandle() ? pDC->SelectObject(&data.fontVert) : nullptr;
            const CString strDrawn = RemoveMnemonicMarks(m_strText);
            pDC->DrawText(strDrawn, &rectText, DT_SINGLELINE | DT_NOCLIP);
            // The underline spans from the width of the text before the mark to the width
            // including the marked character. For "&File", strBefore is empty and the line covers
            // the width of "F".
            const int iMark = FindMnemonicIndex(m_strText);
            if (iMark >= 0) {
                const CString strBefore = RemoveMnemonicMarks(m_strText.Left(iMark));
                const CString strWith = strBefore + strDrawn.Mid(strBefore.GetLength(), 1);
                CRect rectBefore(0, 0, 0, 0), rectWith(0, 0, 0, 0);
                if (!strBefore.IsEmpty())
                    pDC->DrawText(strBefore, &rectBefore, DT_SINGLELINE | DT_CALCRECT);
                pDC->DrawText(strWith, &rectWith, DT_SINGLELINE | DT_CALCRECT);
                // The underline is drawn as a vertical line near the left edge, beside the rotated
                // text.
                const int x = rectWork.left + kTextMargin;
                CPen pen(PS_SOLID, 1, pDC->GetTextColor());
                CPen* pOldPen = pDC->SelectObject(&pen);
                pDC->MoveTo(x, rectText.top + rectBefore.Width());
                pDC->LineTo(x, rectText.top + rectWith.Width());
                pDC->SelectObject(pOldPen);
            }
            if (pOldFont)
                pDC->SelectObject(pOldFont);
        }
        pDC->SetBkMode(nOldMode);
        pDC->SetTextColor(clrOld);
    }

    // The border.
    if (!bCustomizeMode && HasLookBorder() && bDrawBorder) {
        if (bPushed)
            pLook->OnDrawButtonBorder(pDC, this, rect, kButtonStatePushed);
        else if (bHighlight && (m_nStyle & (TBBS_DISABLED | TBBS_INDETERMINATE)) == 0)
            pLook->OnDrawButtonBorder(pDC, this, rect, kButtonStateHighlighted);
    }
}

// Returns the index in the raw string of the first '&' that marks a character. For "A&&B&C" the
// pair at 1 and 2 is skipped and the result is 4.
int CWTKToolbarButton::FindMnemonicIndex(const CString& str)
{
    const int nLength = str.GetLength();
    for (int i = 0; i < nLength; i++) {
        if (str[i] != '&')
            continue;
        if (i + 1 >= nLength)
            return -1;  // a trailing "&" marks nothing
        if (str[i + 1] == '&') {
            i++;
            continue;
        }
        return i;
    }
    return -1;
}

CSize CWTKToolbarButton::OnCalculateSize(CDC* pDC, const CSize& sizeDefault, BOOL bHorz)
{
    CSize size = sizeDefault;
    // A horizontal separator takes its width from m_iImage when that is positive, else
    // kSeparatorDefaultWidth; a vertical one always takes kSeparatorDefaultWidth.
    if (m_nStyle & TBBS_SEPARATOR) {
        if (bHorz)
            size.cx = m_iImage > 0 ? m_iImage : kSeparatorDefaultWidth;
        else
            size.cy = kSeparatorDefaultWidth;
        return size;
    }

    // Without an image, the extent along the bar shrinks to the extra border (or zero), so the
    // text alone sets the size.
    if (!m_bImage || GetImage() < 0) {
        CSize sizeExtra(0, 0);
        if (m_bExtraSize)
            sizeExtra = CWTKVisualManager::GetInstance()->GetButtonExtraBorder();
        if (bHorz)
            size.cx = sizeExtra.cx;
        else
            size.cy = sizeExtra.cy;
    }

    // Cleared first, so OnDraw never uses a label size left over from an earlier layout.
    m_nLabelWidth = 0;
    m_nLabelHeight = 0;
    if (m_strText.IsEmpty())
        return size;

    if (m_bTextBelow && bHorz) {
        // The label may be up to three default widths wide before it wraps. With a 23-pixel
        // default and a measured width of 40, m_nLabelWidth is 46 and size.cx becomes max(23, 46)
        // + 12 = 58.
        CRect rectText(0, 0, sizeDefault.cx * 3, sizeDefault.cy);
        pDC->DrawText(m_strText, &rectText, DT_CALCRECT | DT_CENTER | (m_bWrapText ? DT_WORDBREAK : 0));
        m_nLabelWidth = rectText.Width() + kLabelExtraWidth;
        m_nLabelHeight = rectText.Height();
        size.cx = std::max<int>(size.cx, m_nLabelWidth) + kLabelButtonMargin;
        size.cy += m_nLabelHeight + 2 * ::GetSystemMetrics(SM_CYBORDER);
    } else if (m_bText) {
        const CSize sizeText = pDC->GetTextExtent(RemoveMnemonicMarks(m_strText));
        // Vertical text is rotated, so its width adds to the button's height.
        if (bHorz)
            size.cx += sizeText.cx + kTextExtraWidth;
        else
            size.cy += sizeText.cx + kTextExtraWidth;
    }
    return size;
}

BOOL CWTKToolbarButton::OnClick(CWnd*, BOOL)
{
    return FALSE;
}

BOOL CWTKToolbarButton::OnClickUp()
{
    return FALSE;
}

void CWTKToolbarButton::OnChangeParentWnd(CWnd* pWndParent)
{
    // A parent that is not a toolkit toolbar leaves m_pParentBar null and gives no extra size.
    const CWTKToolBar* pBar = dynamic_cast<const CWTKToolBar*>(pWndParent);
    m_pParentBar = pBar;
    m_bExtraSize = pBar && pBar->IsLookExtraSizeAvailable();
}

// Only when this button has no text of its own does it give menuButton the tooltip part of its
// command string; otherwise menuButton is left as it is. The result is always TRUE.
BOOL CWTKToolbarButton::ExportToMenuButton(CWTKToolbarButton& menuButton) const
{
    if (!m_strText.IsEmpty())
        return TRUE;
    if (m_nID != 0) {
        CString str;
        if (str.LoadString(m_nID)) {
            const int iNewLine = str.Find('\n');
            if (iNewLine >= 0)
                menuButton.m_strText = str.Mid(iNewLine + 1);
        }
    }
    return TRUE;
}

void CWTKToolbarButton::OnMove() {}

void CWTKToolbarButton::OnSize(int) {}

// With no window here, EnableWindow does nothing, and IsWindowVisible, IsOwnerOf and HasFocus give
// FALSE; they act only when GetHwnd returns a window.
HWND CWTKToolbarButton::GetHwnd()
{
    return nullptr;
}

BOOL CWTKToolbarButton::CanBeStretched() const
{
    return FALSE;
}

BOOL CWTKToolbarButton::NotifyCommand(int)
{
    return FALSE;
}

void CWTKToolbarButton::TakeStateFrom(const CWTKToolbarButton&) {}

HBRUSH CWTKToolbarButton::OnCtlColor(CDC*, UINT)
{
    return nullptr;
}

void CWTKToolbarButton::OnDblClk(CWnd*) {}

BOOL CWTKToolbarButton::CanBeStored() const
{
    return TRUE;
}

BOOL CWTKToolbarButton::HasLookBorder() const
{
    return TRUE;
}

void CWTKToolbarButton::OnCancelMode() {}

void CWTKToolbarButton::OnGlobalFontsChanged() {}

// The listed ID ranges, system commands and user-tools entries cannot be customized; every other
// ID can, including 0.
BOOL CWTKToolbarButton::IsCustomizable() const
{
    const UINT id = m_nID;
    if ((id >= 0xE110 && id <= 0xE11F) || FwIsSystemCommand(id) || id >= 0xFF00 || (id >= 0xE210 && id <= 0xE21F) ||
        WTKIsUserToolsEntryCmd(id))
        return FALSE;
    return TRUE;
}

BOOL CWTKToolbarButton::IsPopupOnPress() const
{
    return FALSE;
}

BOOL CWTKToolbarButton::OnCustomizeMenu(CMenu*)
{
    return FALSE;
}

// Draws the button as a menu item: an image cell six pixels larger than the default image, with
// the text beside it. Returns the width used.
int CWTKToolbarButton::DrawImage(CDC* pDC, CRect rectImage, BOOL bHighlight)
{
    CWTKVisualManager* pLook = CWTKVisualManager::GetInstance();
    // The image cell draws the image alone; the text is drawn here, beside it.
    const BOOL bTextSaved = m_bText;
    // Turned off so the OnDraw calls below draw the image alone; it is restored before the return.
    m_bText = FALSE;

    CWTKImageStrip* pImages = m_bUserButton ? CWTKToolBar::GetUserImages() : CWTKToolBar::GetImages();
    const CSize sizeImage = CWTKToolBar::GetDefaultImageSize();
    const CSize sizeCell(sizeImage.cx + 6, sizeImage.cy + 6);
    const CRect rectCell(rectImage.left, rectImage.top, rectImage.left + sizeCell.cx, rectImage.bottom);
    const BOOL bToolIcon = WTKGetUserToolIcon(m_nID) != nullptr;
    const BOOL bHasImage = bToolIcon || (pImages != nullptr && GetImage() >= 0);

    CRect rectFill = rectImage;
    if (bHighlight && bHasImage)
        rectFill.left = rectCell.right;  // the highlight leaves the image alone
    // The fill gives back the text color to use on that background.
    const COLORREF clrText = pLook->OnFillCheckedImageBackground(pDC, rectFill, bHighlight);

    if (bToolIcon) {
        OnDraw(pDC, rectCell, pImages, TRUE, TRUE, bHighlight, TRUE, TRUE);
    } else if (bHasImage) {
        WTKDrawState ds;
        // The strip is drawn only between a successful PrepareDraw and the matching EndDraw; if
        // preparing fails, no image is drawn.
        if (pImages->PrepareDraw(ds, sizeImage)) {
            OnDraw(pDC, rectCell, pImages, TRUE, TRUE, bHighlight, TRUE, TRUE);
            pImages->EndDraw(ds);
        }
    }

    int nWidth = sizeCell.cx;
    if (!m_strText.IsEmpty()) {
        CRect rectText = rectImage;
        rectText.left += sizeCell.cx + 2 * pLook->GetMenuImageMargin() + 2;
        const int nOldMode = pDC->SetBkMode(TRANSPARENT);
        const COLORREF clrOld = pDC->SetTextColor(clrText);
        pDC->DrawText(m_strText, &rectText, DT_SINGLELINE | DT_VCENTER);
        pDC->SetTextColor(clrOld);
        pDC->SetBkMode(nOldMode);
        const int cxText = pDC->GetTextExtent(RemoveMnemonicMarks(m_strText)).cx;
        // The text's share of the width is limited to the room that is left: with the text
        // starting at 28 and rectImage.right at 200, a 50-pixel text adds 50, and a 300-pixel text
        // adds only 172.
        nWidth += std::min<int>(cxText, std::max<int>(0, rectImage.right - rectText.left));
    }

    m_bText = bTextSaved;
    return nWidth;
}

BOOL CWTKToolbarButton::IsDroppedDown() const
{
    return FALSE;
}

BOOL CWTKToolbarButton::CanBeDragged() const
{
    return TRUE;
}

INT_PTR CWTKToolbarButton::OnToolHitTest(const CWnd* pWnd, TTTOOLINFOA* pTI)
{
    CFrameWnd* pTopFrame = nullptr;
    // The frame comes from the window if one is given, else from the active popup menu. If there
    // is neither, or the frame is not a popup menu host, the result is 0.
    if (pWnd != nullptr)
        pTopFrame = pWnd->GetTopLevelFrame();
    else if (CWTKPopupMenu* pActive = CWTKPopupMenu::GetActiveMenu())
        pTopFrame = pActive->GetTopLevelFrame();
    // Only the toolkit's frames supply tooltips of their own.
    auto* pHost = dynamic_cast<CWTKPopupMenuHost*>(pTopFrame);
    return pHost != nullptr ? pHost->OnMenuButtonToolHitTest(this, pTI) : 0;
}

void CWTKToolbarButton::CloseAllPopups() {}

void CWTKToolbarButton::OnShow(BOOL) {}

void CWTKToolbarButton::ResetImageToDefault()
{
    // User buttons, tool icons and IDs that are zero or negative when cast to int keep their
    // image.
    if (m_bUserButton || static_cast<int>(m_nID) <= 0 || WTKGetUserToolIcon(m_nID) != nullptr)
        return;
    const int iImage = WTKGetCmdMgr()->GetCmdImage(m_nID, FALSE);
    if (iImage >= 0) {
        SetImage(iImage);
        return;
    }
    // When the command has no standard image, the button switches to text and takes the tooltip
    // text if it has none of its own.
    if (m_bImage) {
        m_bImage = FALSE;
        m_bText = TRUE;
        if (m_strText.IsEmpty())
            m_strText = CommandTooltipText(m_nID);
    }
}

void CWTKToolbarButton::EnableWindow(BOOL bEnable)
{
    if (HWND hwnd = GetHwnd())
        ::EnableWindow(hwnd, bEnable);
}

BOOL CWTKToolbarButton::IsWindowVisible()
{
    HWND hwnd = GetHwnd();
    return hwnd && (::GetWindowLongPtrA(hwnd, GWL_STYLE) & WS_VISIBLE) != 0;
}

BOOL CWTKToolbarButton::IsOwnerOf(HWND hwnd)
{
    HWND hwndCtrl = GetHwnd();
    return hwndCtrl && hwnd && (hwnd == hwndCtrl || ::IsChild(hwndCtrl, hwnd));
}

BOOL CWTKToolbarButton::HasFocus() const
{
    HWND hwndCtrl = const_cast<CWTKToolbarButton*>(this)->GetHwnd();
    HWND hwndFocus = ::GetFocus();
    return hwndCtrl && hwndFocus && (hwndFocus == hwndCtrl || ::IsChild(hwndCtrl, hwndFocus));
}

void CWTKToolbarButton::SetImage(int iImage)
{
    // Separators store their width here and never touch the command manager.
    if (m_nStyle & TBBS_SEPARATOR) {
        m_iImage = iImage;  // the separator's width
        return;
    }
    (m_bUserButton ? m_iUserImage : m_iImage) = iImage;

    if (!m_bLocked && m_nID != 0) {
        // -1 means "look up": with no standard image and user image 5, m_iUserImage becomes 5 and
        // m_bUserButton becomes TRUE.
        if (iImage == -1) {
            // The command's images from the command manager: the standard one first, else the
            // user one, else none (the button then shows its text).
            m_iImage = WTKGetCmdMgr()->GetCmdImage(m_nID, FALSE);
            m_iUserImage = WTKGetCmdMgr()->GetCmdImage(m_nID, TRUE);
            if (m_iImage >= 0)
                m_bUserButton = FALSE;
            else if (m_iUserImage >= 0)
                m_bUserButton = TRUE;
        } else if (m_bUserButton || m_bRecordImages) {
            WTKGetCmdMgr()->SetCmdImage(m_nID, iImage, m_bUserButton);
        }
    }

    // A button with no image falls back to showing its text.
    if (GetImage() < 0) {
        m_bImage = FALSE;
        m_bText = TRUE;
    }
}

void CWTKToolbarButton::OnPopupClosed() {}

CLIPFORMAT CWTKToolbarButton::GetClipboardFormat()
{
    // Registered once, on the first call. The name includes the module handle, so a drop matches
    // only data made under the same name.
    static const CLIPFORMAT cf = [] {
        char szName[64];
        std::snprintf(szName, sizeof(szName), "WTKToolbarButton%lx",
                      static_cast<unsigned long>(reinterpret_cast<UINT_PTR>(::GetModuleHandleA(nullptr))));
        return static_cast<CLIPFORMAT>(::RegisterClipboardFormatA(szName));
    }();
    return cf;
}

BOOL CWTKToolbarButton::PrepareDrag(COleDataSource& srcItem)
{
    // Buttons that cannot be stored add no data, yet the drag still goes ahead.
    if (!CanBeStored())
        return TRUE;
    return FwFalseOnException("button drag", [&]() {
        CSharedFile file(GMEM_MOVEABLE | GMEM_SHARE, kDragFileGrowBytes);
        {
            CArchive ar(&file, CArchive::store, kArchiveBufferSize);
            // The class is written first, so the reader can rebuild a derived class before its
            // fields are read.
            ar.WriteClass(GetRuntimeClass());
            Serialize(ar);
            // Closing flushes the archive buffer into the file before the block is detached.
            ar.Close();
        }
        // The data source owns the block from the call on, and frees it when it fails.
        srcItem.CacheGlobalData(GetClipboardFormat(), file.Detach());
    });
}

std::unique_ptr<CWTKToolbarButton> CWTKToolbarButton::CreateFromOleData(COleDataObject* pDataObject)
{
    if (!pDataObject)
        return nullptr;
    GlobalBlock block;
    block.h = pDataObject->GetGlobalData(GetClipboardFormat());
    if (!block.h)
        return nullptr;
    const SIZE_T nSize = ::GlobalSize(block.h);
    // Empty blocks and blocks larger than kMaxDragDataBytes are refused before any parsing.
    if (nSize == 0 || nSize > kMaxDragDataBytes)
        return nullptr;

    std::unique_ptr<CWTKToolbarButton> pButton;
    const BOOL bRead = FwFalseOnException("button drop", [&]() -> BOOL {
        CSharedFile file;
        // FALSE keeps the file from freeing the block; GlobalBlock frees it when this function
        // returns.
        file.SetHandle(block.h, FALSE);
        CArchive ar(&file, CArchive::load, kArchiveBufferSize);
        UINT nSchema = 0;
        // Only a button class (or one derived from it) is accepted; others throw badClass.
        CRuntimeClass* pClass = ar.ReadClass(RUNTIME_CLASS(CWTKToolbarButton), &nSchema);
        if (!pClass || !pClass->IsDerivedFrom(RUNTIME_CLASS(CWTKToolbarButton)))
            return FALSE;
        CObject* pObject = pClass->CreateObject();
        if (!pObject)
            return FALSE;
        if (!pObject->IsKindOf(RUNTIME_CLASS(CWTKToolbarButton))) {
            delete pObject;
            return FALSE;
        }
        pButton.reset(static_cast<CWTKToolbarButton*>(pObject));
        // The schema read with the class is set before Serialize, so a derived class can read data
        // from its own schema.
        ar.SetObjectSchema(nSchema);
        pButton->Serialize(ar);
        ar.Close();
        return TRUE;
    });
    if (!bRead)
        return nullptr;  // the half-made button goes with the unique_ptr
    return pButton;
}
