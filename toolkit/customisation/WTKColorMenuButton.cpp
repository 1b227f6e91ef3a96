/*
 * Implements a colour drop-down button for toolbars and menus: it holds a current colour, a
 * palette, and options for the popup's automatic, other-colour and document-colour entries, and it
 * paints the colour as a stripe over the inherited button drawing. The current colour is mirrored
 * into a process-wide map keyed by command ID. That lets SetColor push a new colour to every other
 * colour button and colour bar of the same command, and lets a button read from an archive take
 * the colour its command already has. CreatePopupMenu copies the options into a settings record
 * through GetSettings and hands that record to the colour popup. Serialize appends the options
 * after the base menu button's record, and writes the docked layout values only when
 * IsLayoutStored holds.
 */
#include "customisation/WTKColorMenuButton.h"

#include "customisation/ColorPopup.h"
#include "customisation/WTKColorDialogSeam.h"

#include "command_bars/WTKToolBar.h"
#include "command_bars/WTKToolbarMessages.h"
#include "foundation/WTKGlobalData.h"
#include "foundation/WTKVisualManager.h"
#include "foundation/WTKWorkspace.h"
#include "frames/WTKPopupOwnerFrame.h"

#include "core/Archive.h"
#include "core/Map.h"
#include "docview/FrameWnd.h"
#include "gdi/DC.h"

// VERSIONABLE_SCHEMA lets archives with other schema numbers load. Which fields Serialize reads
// depends on IsLayoutStored, not on this schema.
IMPLEMENT_SERIAL(CWTKColorMenuButton, CWTKToolbarMenuButton, VERSIONABLE_SCHEMA | 1)

namespace {

constexpr int kMenuStripeDrop = 1;  // in menus the stripe sits one pixel lower

// Built on first use as a function-local static and shared by every button in the process. Entries
// stay until ClearColorsByCmdID.
CMap<UINT, UINT, COLORREF, COLORREF>& ColorsByCommand()
{
    static CMap<UINT, UINT, COLORREF, COLORREF> colors;
    return colors;
}

}  // namespace

CWTKColorMenuButton::CWTKColorMenuButton() = default;

// Starts with the toolbar's default image for the command and the palette's colours. It then takes
// the colour already recorded for the command, which is -1 if no button has set one yet.
CWTKColorMenuButton::CWTKColorMenuButton(UINT uiCmdID, LPCSTR lpszText, CPalette* pPalette)
    : CWTKToolbarMenuButton(uiCmdID, nullptr, CWTKToolBar::GetDefaultImage(uiCmdID), lpszText)
{
    CWTKColorBar::ColorsFromPalette(pPalette, m_Colors);
    m_Color = GetColorByCmdID(uiCmdID);
}

CWTKColorMenuButton::~CWTKColorMenuButton() = default;

// ---- The process-wide colour of each command ----

void CWTKColorMenuButton::SetColorByCmdID(UINT uiCmdID, COLORREF color)
{
    // SetAt overwrites an existing entry, so the last colour set for a command wins.
    ColorsByCommand().SetAt(uiCmdID, color);
}

COLORREF CWTKColorMenuButton::GetColorByCmdID(UINT uiCmdID)
{
    // Lookup leaves color untouched on a miss, so an unknown command yields the -1 sentinel.
    COLORREF color = static_cast<COLORREF>(-1);
    ColorsByCommand().Lookup(uiCmdID, color);
    return color;
}

void CWTKColorMenuButton::ClearColorsByCmdID()
{
    ColorsByCommand().RemoveAll();
}

void CWTKColorMenuButton::SetColorOfCommandButtons(UINT uiCmdID, COLORREF color, const CWTKColorMenuButton* pExcept)
{
    CObList buttons;
    // Gathers the command's buttons from all toolbars. Buttons that are not colour menu buttons
    // fail the dynamic_cast and are skipped.
    CWTKToolBar::GetCommandButtons(uiCmdID, buttons);
    for (POSITION pos = buttons.GetHeadPosition(); pos != nullptr;) {
        auto* pButton = dynamic_cast<CWTKColorMenuButton*>(buttons.GetNext(pos));
        // Passing FALSE keeps each receiving button from notifying again. Since pExcept only
        // excludes the originator, two colour buttons of one command would otherwise call each
        // other back without end.
        if (pButton != nullptr && pButton != pExcept)
            pButton->SetColor(color, FALSE);
    }
}

void CWTKColorMenuButton::SetColorOfCommandBars(UINT uiCmdID, COLORREF color)
{
    for (POSITION pos = WTKAllToolbars().GetHeadPosition(); pos != nullptr;) {
        auto* pBar = dynamic_cast<CWTKColorBar*>(WTKAllToolbars().GetNext(pos));
        // Skips bars whose window no longer exists, and only colour bars of this command change.
        if (pBar != nullptr && ::IsWindow(pBar->GetSafeHwnd()) && pBar->GetCommandID() == uiCmdID)
            pBar->SetColor(color);
    }
}

// ---- Colour ----

void CWTKColorMenuButton::SetColor(COLORREF clr, BOOL bNotify)
{
    m_Color = clr;
    // The map is updated even without notify, so buttons created or loaded later for this command
    // start with this colour.
    SetColorByCmdID(m_nID, clr);
    // Repaints only this button's rectangle, and only inside a live parent window.
    if (m_pWndParent != nullptr && m_pWndParent->GetSafeHwnd() != nullptr)
        m_pWndParent->InvalidateRect(m_rect);
    if (!bNotify)
        return;
    SetColorOfCommandButtons(m_nID, clr, this);
    SetColorOfCommandBars(m_nID, clr);
}

BOOL CWTKColorMenuButton::OpenColorDialog(COLORREF colorDefault, COLORREF& colorRes)
{
    // A palette with no handle counts as none, so null reaches the dialog.
    CPalette* pPalette = m_Palette.GetSafeHandle() ? &m_Palette : nullptr;
    return WTKOpenColorDialog(m_pWndParent, m_bStdColorDlg, colorDefault, pPalette, colorRes);
}

// ---- Options ----

void CWTKColorMenuButton::SetColors(const CWTKColorArray& colors)
{
    m_Colors.Copy(colors);
}

void CWTKColorMenuButton::EnableAutomaticButton(LPCSTR lpszLabel, COLORREF colorAutomatic, BOOL bEnable)
{
    m_bIsAutomaticButton = bEnable;
    // A null label is stored as an empty string rather than kept as null.
    m_strAutomaticButtonLabel = lpszLabel ? lpszLabel : "";
    m_colorAutomatic = colorAutomatic;
}

void CWTKColorMenuButton::EnableOtherButton(LPCSTR lpszLabel, BOOL bAltColorDlg, BOOL bEnable)
{
    m_bIsOtherButton = bEnable;
    m_strOtherButtonLabel = lpszLabel ? lpszLabel : "";
    // Stored inverted: bAltColorDlg TRUE gives m_bStdColorDlg FALSE, which OpenColorDialog passes
    // on.
    m_bStdColorDlg = !bAltColorDlg;
}

void CWTKColorMenuButton::EnableDocumentColors(LPCSTR lpszLabel, BOOL bEnable)
{
    m_bIsDocumentColors = bEnable;
    m_strDocumentColorsLabel = lpszLabel ? lpszLabel : "";
}

void CWTKColorMenuButton::EnableTearOff(UINT uiID, int nVertDockColumns, int nHorzDockRows)
{
    SetTearOff(uiID);
    m_nVertDockColumns = nVertDockColumns;
    // The docked layout values are stored as given, which is -1 by default.
    m_nHorzDockRows = nHorzDockRows;
}

void CWTKColorMenuButton::GetSettings(WTKColorBarSettings& settings) const
{
    settings.colors.Copy(m_Colors);
    settings.colorCurrent = m_Color;
    settings.colorAutomatic = m_colorAutomatic;
    // A disabled entry hands over an empty label, while the stored label is kept so that
    // re-enabling restores it.
    settings.strAutoColor = m_bIsAutomaticButton ? m_strAutomaticButtonLabel : CString();
    settings.strOtherColor = m_bIsOtherButton ? m_strOtherButtonLabel : CString();
    settings.strDocColors = m_bIsDocumentColors ? m_strDocumentColorsLabel : CString();
    // Document colours are always emptied here; only CreatePopupMenu fills them, from the frame.
    settings.lstDocColors.RemoveAll();
    settings.nColumns = m_nColumns;
    settings.nHorzDockRows = m_nHorzDockRows;
    settings.nVertDockColumns = m_nVertDockColumns;
    settings.uiCommandID = m_nID;
    settings.bStdColorDlg = m_bStdColorDlg;
}

std::unique_ptr<CWTKPopupMenu> CWTKColorMenuButton::CreatePopupMenu()
{
    WTKColorBarSettings settings;
    GetSettings(settings);
    // Document colours are requested only when they are enabled and the button has a live parent
    // window.
    if (m_bIsDocumentColors && m_pWndParent != nullptr && m_pWndParent->GetSafeHwnd() != nullptr) {
        // The frame that popups are routed to knows the current document, when one is set.
        CFrameWnd* pFrame = CWTKPopupOwnerFrame::Get();
        if (pFrame == nullptr)
            pFrame = m_pWndParent->GetTopLevelFrame();
        if (pFrame != nullptr)
            pFrame->SendMessage(WTK_TOOLBAR_GETDOCUMENTCOLORS, m_nID, reinterpret_cast<LPARAM>(&settings.lstDocColors));
    }
    return std::make_unique<CColorPopup>(this, settings);
}

void CWTKColorMenuButton::OnChangeParentWnd(CWnd* pWndParent)
{
    // The arrow flag is set after the base call, so it holds whatever the base did.
    CWTKToolbarMenuButton::OnChangeParentWnd(pWndParent);
    // A colour button is a drop-down, never a plain menu title.
    m_bDrawDownArrow = TRUE;
}

void CWTKColorMenuButton::CopyFrom(const CWTKToolbarButton& src)
{
    CWTKToolbarMenuButton::CopyFrom(src);
    const auto* pOther = dynamic_cast<const CWTKColorMenuButton*>(&src);
    // The base part is always copied. The colour fields are copied only from another colour menu
    // button, and copying from itself returns early.
    if (pOther == nullptr || pOther == this)
        return;
    m_Color = pOther->m_Color;
    m_colorAutomatic = pOther->m_colorAutomatic;
    SetColors(pOther->m_Colors);
    m_nColumns = pOther->m_nColumns;
    m_nVertDockColumns = pOther->m_nVertDockColumns;
    m_nHorzDockRows = pOther->m_nHorzDockRows;
    m_bIsAutomaticButton = pOther->m_bIsAutomaticButton;
    m_bIsOtherButton = pOther->m_bIsOtherButton;
    m_bIsDocumentColors = pOther->m_bIsDocumentColors;
    m_strAutomaticButtonLabel = pOther->m_strAutomaticButtonLabel;
    m_strOtherButtonLabel = pOther->m_strOtherButtonLabel;
    m_strDocumentColorsLabel = pOther->m_strDocumentColorsLabel;
    m_bStdColorDlg = pOther->m_bStdColorDlg;
}

// ---- Archive ----

BOOL CWTKColorMenuButton::IsLayoutStored()
{
    // Only a workspace whose version record is newer than 4.70 has them: without a workspace,
    // or before a record was read, they are neither written nor read.
    const CWTKWorkspace* pWorkspace = WTKGetWorkspace();
    // With kLayoutValuesMajor 4 and kLayoutValuesMinor 70, a workspace whose record says exactly
    // 4.70 gives FALSE.
    return pWorkspace != nullptr && pWorkspace->IsDataVersionAbove(kLayoutValuesMajor, kLayoutValuesMinor);
}

void CWTKColorMenuButton::Serialize(CArchive& ar)
{
    // The base record comes first. The fields below follow in a fixed order, and the loading
    // branch must mirror it exactly.
    CWTKToolbarMenuButton::Serialize(ar);
    // One rule both ways, so an archive reads back with the layout it was written in.
    const BOOL bLayout = IsLayoutStored();
    if (ar.IsStoring()) {
        // The count comes first, then one DWORD per colour. For example, three colours write four
        // DWORDs.
        ar << static_cast<DWORD>(m_Colors.GetSize());
        for (INT_PTR i = 0; i < m_Colors.GetSize(); i++)
            ar << static_cast<DWORD>(m_Colors[i]);
        ar << static_cast<DWORD>(m_nColumns);
        // Written only when bLayout holds, so the reader must see the same workspace version as
        // the writer.
        if (bLayout)
            ar << static_cast<DWORD>(m_nVertDockColumns) << static_cast<DWORD>(m_nHorzDockRows);
        ar << static_cast<DWORD>(m_bIsAutomaticButton) << static_cast<DWORD>(m_bIsOtherButton)
           << static_cast<DWORD>(m_bIsDocumentColors);
        ar << m_strAutomaticButtonLabel << m_strOtherButtonLabel << m_strDocumentColorsLabel;
        ar << static_cast<DWORD>(m_colorAutomatic) << static_cast<DWORD>(m_bStdColorDlg);
        return;
    }
    DWORD dwCount = 0;
    ar >> dwCount;
    ar.CheckCount(dwCount, sizeof(DWORD));
    // Everything is read into locals and assigned only after the whole record is read, so a read
    // that throws midway leaves the members as they were.
    CWTKColorArray colors;
    for (DWORD i = 0; i < dwCount; i++) {
        DWORD dwColor = 0;
        ar >> dwColor;
        colors.Add(dwColor);
    }
    DWORD dwColumns = 0;
    ar >> dwColumns;
    // Without layout values in the archive, both fall back to -1, the same as the member defaults.
    DWORD dwVertColumns = static_cast<DWORD>(-1);
    DWORD dwHorzRows = static_cast<DWORD>(-1);
    if (bLayout)
        ar >> dwVertColumns >> dwHorzRows;
    DWORD dwAuto = 0, dwOther = 0, dwDoc = 0;
    ar >> dwAuto >> dwOther >> dwDoc;
    CString strAuto, strOther, strDoc;
    ar >> strAuto >> strOther >> strDoc;
    DWORD dwAutomaticColor = 0, dwStdDlg = 0;
    ar >> dwAutomaticColor >> dwStdDlg;

    SetColors(colors);
    m_nColumns = static_cast<int>(dwColumns);
    m_nVertDockColumns = static_cast<int>(dwVertColumns);
    m_nHorzDockRows = static_cast<int>(dwHorzRows);
    m_bIsAutomaticButton = dwAuto != 0;
    m_bIsOtherButton = dwOther != 0;
    m_bIsDocumentColors = dwDoc != 0;
    m_strAutomaticButtonLabel = strAuto;
    m_strOtherButtonLabel = strOther;
    m_strDocumentColorsLabel = strDoc;
    m_colorAutomatic = dwAutomaticColor;
    m_bStdColorDlg = dwStdDlg != 0;
    // The command's colour, as the other buttons of the command show it.
    const COLORREF colorCommand = GetColorByCmdID(m_nID);
    if (colorCommand != static_cast<COLORREF>(-1))
        m_Color = colorCommand;
}

// ---- Drawing ----

void CWTKColorMenuButton::DrawStripe(CDC* pDC, const CRect& rectStripe) const
{
    const WTKGlobalData& g = WTKGetGlobalData();
    // An unset colour (-1) is drawn with the automatic colour.
    COLORREF color = m_Color == static_cast<COLORREF>(-1) ? m_colorAutomatic : m_Color;
    // A disabled button draws its stripe in the shadow colour, whatever colour was chosen.
    if (m_nStyle & TBBS_DISABLED)
        color = g.clrBtnShadow;
    pDC->FillSolidRect(rectStripe, color);
}

void CWTKColorMenuButton::OnDraw(CDC* pDC, const CRect& rect, CWTKImageStrip* pImages, BOOL bHorz, BOOL bCustomizeMode,
                                 BOOL bHighlight, BOOL bDrawBorder, BOOL bGrayDisabledButtons)
{
    // The base draws the whole button first, and the stripe is painted over it.
    CWTKToolbarMenuButton::OnDraw(pDC, rect, pImages, bHorz, bCustomizeMode, bHighlight, bDrawBorder,
                                  bGrayDisabledButtons);
    if (rect.IsRectEmpty())
        return;
    CRect rectStripe = rect;
    if (m_bMenuMode) {
        // Under the image column's text line.
        const CSize sizeImage = CWTKToolBar::GetMenuImageSize();
        // The stripe spans only the image column. With a 16-pixel image, right becomes left+24,
        // and after both insets the stripe runs from left+4 to left+20, ending 3 pixels above the
        // bottom.
        rectStripe.right = rect.left + sizeImage.cx + 2 * kStripeInset;
        rectStripe.bottom = rect.bottom - kStripeInset + kMenuStripeDrop;
    } else {
        // On toolbars the drop-down arrow's extent is cut off the right side, and the stripe sits
        // kStripeInset above the bottom edge.
        rectStripe.right -= ArrowExtent(bHorz);
        rectStripe.bottom -= kStripeInset;
    }
    rectStripe.left += kStripeInset;
    rectStripe.right -= kStripeInset;
    rectStripe.top = rectStripe.bottom - kStripeHeight;
    // Skipped when the insets leave no width, or when the 5-pixel stripe would rise above a very
    // short button.
    if (rectStripe.Width() > 0 && rectStripe.top >= rect.top)
        DrawStripe(pDC, rectStripe);
}
