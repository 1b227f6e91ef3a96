/*
 * Paints bars, menus, buttons, status bars, tasks panes, tree boxes and control borders through
 * the theme library, and hands each call back to the Office XP base look when its part cannot be
 * themed. Most overrides check the one theme handle they draw with, or IsThemed() or
 * IsThemedMenus(), so one missing theme class falls back on its own while the others stay themed.
 * The constructor sets the tasks pane layout and clears two flags. OnUpdateSystemColors re-derives
 * the image-shadow flag after the base refresh. m_bOfficeXPStyleMenus keeps popup menu separators
 * and menu buttons on menu bars in the Office XP style even while the toolbar theme is open.
 */
#include "foundation/WTKWinXPVisualManager.h"

#include "foundation/WTKBarInfo.h"
#include "foundation/WTKBarLookInfo.h"
#include "foundation/WTKCaptionButtonInfo.h"
#include "foundation/WTKGlobalData.h"
#include "foundation/WTKMenuButtonInfo.h"
#include "foundation/WTKMenuGlyphs.h"
#include "foundation/WTKMenuLookInfo.h"
#include "foundation/WTKPopupMenuInfo.h"
#include "foundation/WTKPushButtonInfo.h"
#include "foundation/WTKShortcutPageButtonInfo.h"
#include "foundation/WTKTaskInfo.h"
#include "foundation/WTKTasksGroupInfo.h"
#include "foundation/WTKToolBarInfo.h"
#include "foundation/WTKToolbarButtonInfo.h"

#include "docview/BarStyles.h"
#include "gdi/DC.h"
#include "win/WindowDC.h"
#include "win/Wnd.h"

#include <algorithm>
#include <memory>

IMPLEMENT_DYNCREATE(CWTKWinXPVisualManager, CWTKVisualManagerXP)

namespace {

// Part numbers of the theme library.
constexpr int kRebarGripper = 1;
constexpr int kRebarGripperVert = 2;
constexpr int kToolbarButton = 1;
// The separator parts also draw the divider of a menu button in OnDrawMenuButtonBorder.
constexpr int kToolbarSeparator = 5;
constexpr int kToolbarSeparatorVert = 6;
// These window parts paint the minimize, close and restore boxes that OnDrawMenuSystemButton
// handles.
constexpr int kWindowMdiMinButton = 16;
constexpr int kWindowMdiCloseButton = 20;
constexpr int kWindowMdiRestoreButton = 22;
constexpr int kStatusPane = 1;
// The size box is taken from the scroll bar theme, not the status bar theme.
constexpr int kScrollBarSizeBox = 10;
constexpr int kComboDropDownButton = 1;
constexpr int kHeaderItem = 1;
// The header background part fills the whole tasks pane, not just a header.
constexpr int kExplorerHeaderBackground = 1;
constexpr int kExplorerNormalGroupBackground = 5;
// A Collapse part is shown for an expanded group and an Expand part for a collapsed one, in
// OnDrawTasksGroupCaption.
constexpr int kExplorerNormalGroupCollapse = 6;
constexpr int kExplorerNormalGroupExpand = 7;
constexpr int kExplorerNormalGroupHead = 8;
constexpr int kExplorerSpecialGroupBackground = 9;
constexpr int kExplorerSpecialGroupCollapse = 10;
constexpr int kExplorerSpecialGroupExpand = 11;
constexpr int kExplorerSpecialGroupHead = 12;
constexpr int kTreeGlyph = 2;

// States of the theme library beyond the push button ones.
constexpr int kThemeStateNone = 0;
// Checked states are chosen in OnFillButtonInterior; the hot one is used when a checked button is
// also under the mouse.
constexpr int kToolbarStateChecked = 5;
constexpr int kToolbarStateHotChecked = 6;
// Used as the state of the scroll bar size box part for the status bar grip.
constexpr int kStatusSizeBoxRightAlign = 1;
constexpr int kTreeGlyphClosed = 1;
constexpr int kTreeGlyphOpened = 2;

// A themed toolbar button is this much larger on every side than a flat one.
constexpr int kThemedButtonExtraBorder = 2;
// The menu button's arrow divider is drawn this much larger than its strip.
constexpr int kMenuButtonDividerInflate = 2;
// A group caption's text starts this far right of its icon.
constexpr int kCaptionIconTextGap = 10;

// A task's text sits on one line, centred vertically in what is left of the task rectangle after
// its icon.
constexpr UINT kTaskTextFormat = DT_SINGLELINE | DT_VCENTER;
// A group caption is drawn on one line from the top of its text rectangle, which is pushed down by
// the caption vertical offset.
constexpr UINT kGroupCaptionTextFormat = DT_SINGLELINE;

// Tasks pane layout of the base look, which this look keeps.
constexpr int kTasksVertMargin = 12;
constexpr int kTasksHorzMargin = 12;
constexpr int kTasksGroupVertOffset = 15;
constexpr int kTasksGroupCaptionHeight = 25;
constexpr int kTasksGroupCaptionHorzOffset = 13;
constexpr int kTasksGroupCaptionVertOffset = 7;
constexpr int kTasksHorzOffset = 12;
constexpr int kTasksIconHorzOffset = 5;
constexpr int kTasksVertSpacing = 4;
constexpr int kTasksPaneReserved = 1;

// True for the main menu bar and for popup menus; KeepsOfficeXPMenuButton uses it to find buttons
// that live on menus.
BOOL IsMenuKind(CWTKBarLookInfo::Kind kind)
{
    return kind == CWTKBarLookInfo::kindMenuBar || kind == CWTKBarLookInfo::kindPopupMenuBar;
}

// The push-button state rule of caption buttons, combo drop buttons and header items.
int ButtonState(BOOL bDisabled, BOOL bPressed, BOOL bHighlighted)
{
    // Disabled outranks pressed and pressed outranks hot: (TRUE, TRUE, TRUE) gives disabled, and
    // (FALSE, TRUE, FALSE) gives pressed.
    if (bDisabled)
        return kThemeStateDisabled;
    if (bPressed)
        return kThemeStatePressed;
    return bHighlighted ? kThemeStateHot : kThemeStateNormal;
}

// The glyph of a sizing bar's caption button, as the base look chooses it.
int CaptionButtonGlyph(const CWTKCaptionButtonInfo* pButton, BOOL bHorz, BOOL bExpanded, BOOL bDisabled)
{
    // The hide button shows the small close glyph whatever the bar's orientation or expanded
    // state.
    if (pButton->GetHitCode() == kCaptionButtonHide)
        return CWTKMenuGlyphs::kCloseSmall;
    // Horizontal: expanded shows the right arrow, collapsed shows the left arrow, and collapsed
    // but disabled shows the greyed right arrow.
    if (bHorz)
        return bExpanded ? CWTKMenuGlyphs::kArrowRight
                         : (bDisabled ? CWTKMenuGlyphs::kArrowRightDisabled : CWTKMenuGlyphs::kArrowLeft);
    // Vertical: expanded shows the down arrow, collapsed shows the up arrow, and collapsed but
    // disabled shows the greyed up arrow.
    return bExpanded ? CWTKMenuGlyphs::kArrowDown
                     : (bDisabled ? CWTKMenuGlyphs::kArrowUpDisabled : CWTKMenuGlyphs::kArrowUp);
}

}  // namespace

// bTemporary is only forwarded to the base; IsWinXPThemeAvailable builds a temporary instance to
// query the theme without making it current.
CWTKWinXPVisualManager::CWTKWinXPVisualManager(BOOL bTemporary) : CWTKVisualManagerXP(bTemporary)
{
    m_nVertMargin = kTasksVertMargin;
    m_nHorzMargin = kTasksHorzMargin;
    m_nGroupVertOffset = kTasksGroupVertOffset;
    m_nGroupCaptionHeight = kTasksGroupCaptionHeight;
    m_nGroupCaptionHorzOffset = kTasksGroupCaptionHorzOffset;
    m_nGroupCaptionVertOffset = kTasksGroupCaptionVertOffset;
    m_nTasksHorzOffset = kTasksHorzOffset;
    m_nTasksIconHorzOffset = kTasksIconHorzOffset;
    m_nTasksVertSpacing = kTasksVertSpacing;
    m_nTasksPaneReserved = kTasksPaneReserved;
    // Starts FALSE and is set for real in OnUpdateSystemColors from the theme state.
    m_bShadowHighlightedImage = FALSE;
    // Off by default, so menu buttons and popup menu separators are themed like the rest of the
    // toolbar.
    m_bOfficeXPStyleMenus = FALSE;
}

CWTKWinXPVisualManager::~CWTKWinXPVisualManager() = default;

// The current look is asked directly when it is this class; otherwise a throwaway temporary
// instance is built just to call IsThemed().
BOOL CWTKWinXPVisualManager::IsWinXPThemeAvailable()
{
    if (const auto* pCurrent = dynamic_cast<CWTKWinXPVisualManager*>(CWTKVisualManager::GetInstance()))
        return pCurrent->IsThemed();
    // A temporary look only answers: it neither becomes current nor touches the shared colours.
    const auto pTemporary = std::make_unique<CWTKWinXPVisualManager>(TRUE);
    return pTemporary->IsThemed();
}

// TRUE only when Office XP menus are on, the button is a menu button, and its parent toolbar is
// the menu bar or a popup menu. OnFillButtonInterior and OnDrawButtonBorder use it to fall back to
// the base look.
BOOL CWTKWinXPVisualManager::KeepsOfficeXPMenuButton(const CWTKToolbarButtonInfo* pButton) const
{
    return m_bOfficeXPStyleMenus && dynamic_cast<const CWTKMenuButtonInfo*>(pButton) != nullptr &&
        IsMenuKind(CWTKBarLookInfo::KindOf(pButton->GetParentToolBar()));
}

void CWTKWinXPVisualManager::OnUpdateSystemColors()
{
    CWTKVisualManagerXP::OnUpdateSystemColors();
    // The Office XP fallback shadows highlighted images; themed buttons do not.
    m_bShadowHighlightedImage = !IsThemed();
}

void CWTKWinXPVisualManager::OnFillBarBackground(CDC* pDC, const CWTKBarInfo* pBar, CRect rectClient, CRect rectClip,
                                                 BOOL bNCArea)
{
    // Only popup menus get the plain system menu colour under themed menus; every other bar goes
    // to the base fill.
    if (IsThemedMenus() && CWTKBarLookInfo::KindOf(pBar) == CWTKBarLookInfo::kindPopupMenuBar) {
        ::FillRect(pDC->GetSafeHdc(), rectClip.IsRectEmpty() ? rectClient : rectClip, ::GetSysColorBrush(COLOR_MENU));
        return;
    }
    CWTKVisualManagerXP::OnFillBarBackground(pDC, pBar, rectClient, rectClip, bNCArea);
}

void CWTKWinXPVisualManager::OnDrawMenuBorder(CDC* pDC, const CWTKPopupMenuInfo* pMenu, CRect rect)
{
    // Themed menus skip the Office XP border and use the root look's border.
    if (IsThemedMenus()) {
        CWTKVisualManager::OnDrawMenuBorder(pDC, pMenu, rect);
        return;
    }
    // A menu joins the button that opened it only while themed, and only below the menu bar.
    const auto* pInfo = dynamic_cast<const CWTKMenuLookInfo*>(pMenu);
    // A menu counts as opened from the menu bar only if it has look info, has a parent button
    // side, and was not opened by a customize button.
    const BOOL bFromMenuBar = pInfo != nullptr && pInfo->GetParentButtonSide() != CWTKMenuLookInfo::sideNone &&
        !pInfo->IsFromCustomizeButton();
    // m_bConnectMenuToParent is shared state read by the base border code; it is saved, overridden
    // for this one call and restored, so other drawing keeps its own setting.
    const BOOL bConnect = m_bConnectMenuToParent;
    m_bConnectMenuToParent = IsThemed() && bFromMenuBar;
    CWTKVisualManagerXP::OnDrawMenuBorder(pDC, pMenu, rect);
    m_bConnectMenuToParent = bConnect;
}

void CWTKWinXPVisualManager::OnDrawBarGripper(CDC* pDC, CRect rectGripper, BOOL bHorz, const CWTKBarInfo* pBar)
{
    // Without the rebar theme the whole gripper, title included, is drawn by the base look.
    if (!m_hThemeRebar) {
        CWTKVisualManagerXP::OnDrawBarGripper(pDC, rectGripper, bHorz, pBar);
        return;
    }
    const BOOL bSizingBar = CWTKBarLookInfo::KindOf(pBar) == CWTKBarLookInfo::kindSizingBar;
    // A sizing bar's caption runs along the bar, across a toolbar's gripper; its gripper stops
    // short of the title, written as the Office XP look writes it.
    const BOOL bHorzGripper = bSizingBar ? !bHorz : bHorz;
    CRect rectDots = rectGripper;
    if (bSizingBar) {
        const CRect rectTitle = GetSizingBarTitleRect(pDC, pBar, rectGripper);
        // With a vertical caption the dots end at the title's top; otherwise they start at the
        // title's right edge. Each is clamped so the rectangle never turns inside out.
        if (!rectTitle.IsRectEmpty() && CWTKBarLookInfo::Of(pBar)->HasVerticalCaption())
            rectDots.bottom = std::max<LONG>(rectDots.top, rectTitle.top);
        else if (!rectTitle.IsRectEmpty())
            rectDots.left = std::min<LONG>(rectDots.right, rectTitle.right);
    }

    const WTKGlobalData& g = WTKGetGlobalData();
    // The gripper part is drawn with the bar shadow text colour and bar face background; both
    // colours are put back afterwards.
    const COLORREF clrOldText = pDC->SetTextColor(g.clrBarShadow);
    const COLORREF clrOldBk = pDC->SetBkColor(g.clrBarFace);
    if (!rectDots.IsRectEmpty())
        DrawThemeBackground(m_hThemeRebar, pDC, bHorzGripper ? kRebarGripper : kRebarGripperVert, kThemeStateNone,
                            rectDots);
    pDC->SetBkColor(clrOldBk);
    pDC->SetTextColor(clrOldText);
    // The title is drawn over the full gripper rectangle after the dots, so the dots never cover
    // it.
    if (bSizingBar)
        DrawSizingBarTitle(pDC, pBar, rectGripper);
}

void CWTKWinXPVisualManager::OnDrawSeparator(CDC* pDC, const CWTKBarInfo* pBar, CRect rect, BOOL bHorz)
{
    // Office XP style popup menus keep the base separators even when the toolbar theme is open.
    const BOOL bOfficeXPMenu =
        m_bOfficeXPStyleMenus && CWTKBarLookInfo::KindOf(pBar) == CWTKBarLookInfo::kindPopupMenuBar;
    if (!m_hThemeToolBar || bOfficeXPMenu) {
        CWTKVisualManagerXP::OnDrawSeparator(pDC, pBar, rect, bHorz);
        return;
    }
    DrawThemeBackground(m_hThemeToolBar, pDC, bHorz ? kToolbarSeparator : kToolbarSeparatorVert, kThemeStateNone, rect);
}

void CWTKWinXPVisualManager::OnDrawCaptionButton(CDC* pDC, const CWTKCaptionButtonInfo* pButton, BOOL bHorz,
                                                 BOOL bExpanded, BOOL bDisabled)
{
    if (!m_hThemeButton) {
        CWTKVisualManagerXP::OnDrawCaptionButton(pDC, pButton, bHorz, bExpanded, bDisabled);
        return;
    }
    // A glyph-sized button takes the glyph size; any other takes the caption button size. The
    // rectangle starts at the button's position.
    const CSize size = pButton->IsGlyphSized() ? GetGlyphSize() : GetCaptionButtonSize();
    const CRect rect(pButton->GetPosition(), size);
    const BOOL bPushed = pButton->IsPushed();
    DrawThemeBackground(m_hThemeButton, pDC, kThemeButtonPushButton,
                        ButtonState(bDisabled, bPushed, pButton->IsHighlighted()), rect);

    // A button that is both pushed and under the mouse shifts its glyph one pixel down and right:
    // with rect.left at 10 the glyph goes to 13 instead of 12.
    const int nOffset = bPushed && pButton->IsHighlighted() ? 3 : 2;
    DrawGlyph(pDC, CaptionButtonGlyph(pButton, bHorz, bExpanded, bDisabled),
              CPoint(rect.left + nOffset, rect.top + nOffset));
}

void CWTKWinXPVisualManager::OnDrawMenuSystemButton(CDC* pDC, CRect rect, UINT uiSystemCommand, UINT nStyle,
                                                    BOOL bHighlight)
{
    int nPart = 0;
    // Only minimize, close and restore map to window parts; any other command leaves nPart at 0
    // and goes to the base look.
    switch (uiSystemCommand) {
    case SC_MINIMIZE:
        nPart = kWindowMdiMinButton;
        break;
    case SC_CLOSE:
        nPart = kWindowMdiCloseButton;
        break;
    case SC_RESTORE:
        nPart = kWindowMdiRestoreButton;
        break;
    default:
        break;
    }
    if (!m_hThemeWindow || nPart == 0) {
        CWTKVisualManagerXP::OnDrawMenuSystemButton(pDC, rect, uiSystemCommand, nStyle, bHighlight);
        return;
    }
    // Pressed only while the mouse is over the box.
    const BOOL bPressed = bHighlight && (nStyle & TBBS_PRESSED) != 0;
    // Disabled is read from TBBS_DISABLED and outranks the pressed and hot states.
    DrawThemeBackground(m_hThemeWindow, pDC, nPart, ButtonState((nStyle & TBBS_DISABLED) != 0, bPressed, bHighlight),
                        rect);
}

void CWTKWinXPVisualManager::OnDrawStatusBarPaneBorder(CDC* pDC, const CWTKStatusBarInfo* pBar, CRect rectPane,
                                                       UINT uiID, UINT nStyle)
{
    if (!m_hThemeStatusBar) {
        CWTKVisualManagerXP::OnDrawStatusBarPaneBorder(pDC, pBar, rectPane, uiID, nStyle);
        return;
    }
    // Every pane gets the same pane part; the pane's ID and style do not change its look here.
    DrawThemeBackground(m_hThemeStatusBar, pDC, kStatusPane, kThemeStateNone, rectPane);
}

void CWTKWinXPVisualManager::OnDrawStatusBarProgress(CDC* pDC, const CWTKStatusBarInfo* pStatusBar, CRect rectProgress,
                                                     int nProgressTotal, int nProgressCurr, COLORREF clrBar,
                                                     COLORREF clrProgressBarDest, COLORREF clrProgressText,
                                                     BOOL bProgressText)
{
    // When DrawProgress reports that it drew the bar, the base progress drawing is skipped.
    if (DrawProgress(pDC, pStatusBar, rectProgress, nProgressTotal, nProgressCurr, clrBar, clrProgressBarDest,
                     clrProgressText, bProgressText))
        return;
    CWTKVisualManagerXP::OnDrawStatusBarProgress(pDC, pStatusBar, rectProgress, nProgressTotal, nProgressCurr, clrBar,
                                                 clrProgressBarDest, clrProgressText, bProgressText);
}

void CWTKWinXPVisualManager::OnDrawStatusBarSizeBox(CDC* pDC, const CWTKStatusBarInfo* pStatBar, CRect rectSizeBox)
{
    if (!m_hThemeScrollBar) {
        CWTKVisualManagerXP::OnDrawStatusBarSizeBox(pDC, pStatBar, rectSizeBox);
        return;
    }
    // The right-aligned size box state is passed for every size box.
    DrawThemeBackground(m_hThemeScrollBar, pDC, kScrollBarSizeBox, kStatusSizeBoxRightAlign, rectSizeBox);
}

void CWTKWinXPVisualManager::OnDrawComboDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped,
                                                   BOOL bIsHighlighted, const CWTKToolbarButtonInfo* pButton)
{
    if (!m_hThemeComboBox) {
        CWTKVisualManagerXP::OnDrawComboDropButton(pDC, rect, bDisabled, bIsDropped, bIsHighlighted, pButton);
        return;
    }
    // A dropped list counts as pressed for the themed drop button.
    DrawThemeBackground(m_hThemeComboBox, pDC, kComboDropDownButton, ButtonState(bDisabled, bIsDropped, bIsHighlighted),
                        rect);
}

void CWTKWinXPVisualManager::OnDrawComboBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped,
                                               BOOL bIsHighlighted, const CWTKToolbarButtonInfo* pButton)
{
    // Under a theme nothing is drawn for a resting combo box; only a dropped or highlighted one
    // gets a frame.
    if (!IsThemed()) {
        CWTKVisualManagerXP::OnDrawComboBorder(pDC, rect, bDisabled, bIsDropped, bIsHighlighted, pButton);
        return;
    }
    if (!bIsDropped && !bIsHighlighted)
        return;
    // The frame goes one pixel inside the combo rectangle, in the system highlight colour.
    rect.DeflateRect(1, 1);
    const COLORREF clrFrame = ::GetSysColor(COLOR_HIGHLIGHT);
    pDC->Draw3dRect(rect, clrFrame, clrFrame);
}

void CWTKWinXPVisualManager::OnDrawEditBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsHighlighted,
                                              const CWTKToolbarButtonInfo* pButton)
{
    if (!IsThemed()) {
        CWTKVisualManagerXP::OnDrawEditBorder(pDC, rect, bDisabled, bIsHighlighted, pButton);
        return;
    }
    // Under a theme an edit box gets a highlight-coloured frame on its full rectangle only while
    // highlighted.
    if (!bIsHighlighted)
        return;
    const COLORREF clrFrame = ::GetSysColor(COLOR_HIGHLIGHT);
    pDC->Draw3dRect(rect, clrFrame, clrFrame);
}

void CWTKWinXPVisualManager::OnFillButtonInterior(CDC* pDC, const CWTKToolbarButtonInfo* pButton, CRect rect, int state)
{
    if (!m_hThemeToolBar || KeepsOfficeXPMenuButton(pButton)) {
        CWTKVisualManagerXP::OnFillButtonInterior(pDC, pButton, rect, state);
        return;
    }
    const UINT nStyle = pButton->GetStyle();
    // Checks run in order disabled, checked, pressed, hot. A checked button that is also pressed
    // and under the mouse gets the hot checked state, because checked is tested before pressed.
    int nState = kThemeStateNormal;
    if (nStyle & TBBS_DISABLED)
        nState = kThemeStateDisabled;
    else if (nStyle & TBBS_CHECKED)
        nState = state == kButtonStateHighlighted ? kToolbarStateHotChecked : kToolbarStateChecked;
    else if (nStyle & TBBS_PRESSED)
        nState = kThemeStatePressed;
    else if (state == kButtonStateHighlighted)
        nState = kThemeStateHot;
    DrawThemeBackground(m_hThemeToolBar, pDC, kToolbarButton, nState, rect);
}

void CWTKWinXPVisualManager::OnDrawButtonBorder(CDC* pDC, const CWTKToolbarButtonInfo* pButton, CRect rect, int state)
{
    // The themed button part includes its border.
    if (!m_hThemeToolBar || KeepsOfficeXPMenuButton(pButton))
        CWTKVisualManagerXP::OnDrawButtonBorder(pDC, pButton, rect, state);
}

void CWTKWinXPVisualManager::OnDrawMenuButtonBorder(CDC* pDC, const CWTKMenuButtonInfo* pButton, CRect rect, int state,
                                                    BOOL bHorz)
{
    // Without the toolbar theme this falls back to the root look, not the Office XP base.
    if (!m_hThemeToolBar) {
        CWTKVisualManager::OnDrawMenuButtonBorder(pDC, pButton, rect, state, bHorz);
        return;
    }
    // rect is the strip beside the drop-down arrow: the divider between the two halves.
    rect.InflateRect(kMenuButtonDividerInflate, kMenuButtonDividerInflate);
    DrawThemeBackground(m_hThemeToolBar, pDC, bHorz ? kToolbarSeparator : kToolbarSeparatorVert, kThemeStateNone, rect);
}

void CWTKWinXPVisualManager::OnHighlightMenuItem(CDC* pDC, const CWTKToolBarInfo* pBar,
                                                 const CWTKToolbarButtonInfo* pButton, CRect rect, COLORREF& clrText)
{
    // Themed menus use the root look's highlight; otherwise the Office XP highlight is used. Both
    // may update clrText for the caller.
    if (IsThemedMenus())
        CWTKVisualManager::OnHighlightMenuItem(pDC, pBar, pButton, rect, clrText);
    else
        CWTKVisualManagerXP::OnHighlightMenuItem(pDC, pBar, pButton, rect, clrText);
}

BOOL CWTKWinXPVisualManager::OnFillOutlookPageButton(const CWTKShortcutPageButtonInfo* pButton, CDC* pDC,
                                                     const CRect& rect, COLORREF& clrText)
{
    if (!m_hThemeButton)
        return CWTKVisualManagerXP::OnFillOutlookPageButton(pButton, pDC, rect, clrText);
    // Page buttons are push buttons: they answer their hot and pushed state as such.
    const auto* pPush = dynamic_cast<const CWTKPushButtonInfo*>(pButton);
    const BOOL bHot = pPush != nullptr && pPush->IsHighlighted();
    const BOOL bPushed = pPush != nullptr && pPush->IsPushed();
    CRect rectButton = rect;
    // The button is painted one pixel larger on every side than its rectangle.
    rectButton.InflateRect(1, 1);
    // Pushed alone stays normal; only a button both hot and pushed shows as pressed.
    DrawThemeBackground(m_hThemeButton, pDC, kThemeButtonPushButton,
                        bHot ? (bPushed ? kThemeStatePressed : kThemeStateHot) : kThemeStateNormal, rectButton);
    // The themed path reports TRUE after painting, and clrText is left as the caller passed it.
    return TRUE;
}

BOOL CWTKWinXPVisualManager::OnDrawOutlookPageButtonBorder(const CWTKShortcutPageButtonInfo* pButton, CDC* pDC,
                                                           CRect& rect, int state)
{
    // The themed button part includes its border.
    if (m_hThemeButton)
        return TRUE;
    return CWTKVisualManagerXP::OnDrawOutlookPageButtonBorder(pButton, pDC, rect, state);
}

void CWTKWinXPVisualManager::OnFillPushButtonBackground(CDC* pDC, const CRect& rectClient, CWTKPushButtonInfo* pButton)
{
    // A themed button is painted whole by its border operation.
    if (!m_hThemeButton)
        CWTKVisualManagerXP::OnFillPushButtonBackground(pDC, rectClient, pButton);
}

void CWTKWinXPVisualManager::OnDrawPushButtonBorder(CDC* pDC, CRect& rectClient, CWTKPushButtonInfo* pButton,
                                                    UINT uiState)
{
    if (!m_hThemeButton) {
        CWTKVisualManagerXP::OnDrawPushButtonBorder(pDC, rectClient, pButton, uiState);
        return;
    }
    CRect rectFill = rectClient;
    rectFill.InflateRect(1, 1);
    // The area one pixel beyond the button is cleared to the bar face colour first, so a flat
    // resting button shows only this fill.
    pDC->FillRect(rectFill, &WTKGetGlobalData().brBarFace);

    // Flat buttons that appear on hover: a resting button stays flat, a highlighted one shows
    // as a normal button, a pressed one as pressed.
    const CWnd* pWnd = dynamic_cast<const CWnd*>(pButton);
    const HWND hWnd = FwSafeHwnd(pWnd);
    // The check state is asked only when the button has a window; without one the button is never
    // treated as checked or disabled.
    const BOOL bChecked = hWnd && ::SendMessageA(hWnd, BM_GETCHECK, 0, 0) == BST_CHECKED;
    // kThemeStateHot marks the resting case and is never drawn. Disabled gives disabled, pushed
    // under the mouse or checked gives pressed, and highlighted gives the normal look.
    int nState = kThemeStateHot;
    if (hWnd && !::IsWindowEnabled(hWnd))
        nState = kThemeStateDisabled;
    else if ((pButton->IsPushed() && pButton->IsHighlighted()) || bChecked)
        nState = kThemeStatePressed;
    else if (pButton->IsHighlighted())
        nState = kThemeStateNormal;
    if (nState != kThemeStateHot)
        DrawThemeBackground(m_hThemeButton, pDC, kThemeButtonPushButton, nState, rectClient);
}

void CWTKWinXPVisualManager::OnDrawTabButtonBorder(CDC* pDC, CRect& rect, CWTKPushButtonInfo* pButton, UINT uiState)
{
    if (!m_hThemeButton) {
        CWTKVisualManagerXP::OnDrawTabButtonBorder(pDC, rect, pButton, uiState);
        return;
    }
    // The state comes from PushButtonThemeState rather than the flat-on-hover rule used for push
    // buttons.
    DrawThemeBackground(m_hThemeButton, pDC, kThemeButtonPushButton, PushButtonThemeState(pButton), rect);
}

void CWTKWinXPVisualManager::OnDrawOutlookButtonBorder(const CWTKShortcutBarInfo* pBar, CDC* pDC, CRect& rectBtn,
                                                       BOOL bIsPressed, BOOL bIsHighlighted)
{
    if (!m_hThemeHeader) {
        CWTKVisualManagerXP::OnDrawOutlookButtonBorder(pBar, pDC, rectBtn, bIsPressed, bIsHighlighted);
        return;
    }
    // Shortcut bar buttons are drawn as header items and are never shown disabled.
    DrawThemeBackground(m_hThemeHeader, pDC, kHeaderItem, ButtonState(FALSE, bIsPressed, bIsHighlighted), rectBtn);
}

COLORREF CWTKWinXPVisualManager::OnFillCheckedImageBackground(CDC* pDC, CRect rect, BOOL bHighlighted)
{
    if (!IsThemedMenus())
        return CWTKVisualManagerXP::OnFillCheckedImageBackground(pDC, rect, bHighlighted);
    ::FillRect(pDC->GetSafeHdc(), rect, ::GetSysColorBrush(COLOR_MENU));
    if (bHighlighted)
        pDC->Draw3dRect(rect, WTKGetGlobalData().clrMenuText, WTKGetGlobalData().clrMenuText);
    return ::GetSysColor(COLOR_MENUTEXT);
}

CSize CWTKWinXPVisualManager::GetButtonExtraBorder() const
{
    // Themed toolbar buttons grow by 2 pixels on each side, so a 16 by 16 button is laid out as 20
    // by 20.
    return IsThemed() ? CSize(kThemedButtonExtraBorder, kThemedButtonExtraBorder) : CSize(0, 0);
}

void CWTKWinXPVisualManager::OnFillTasksPaneBackground(CDC* pDC, CRect rect)
{
    if (!m_hThemeExplorerBar) {
        CWTKVisualManagerXP::OnFillTasksPaneBackground(pDC, rect);
        return;
    }
    DrawThemeBackground(m_hThemeExplorerBar, pDC, kExplorerHeaderBackground, kThemeStateNone, rect);
}

void CWTKWinXPVisualManager::OnDrawTasksGroupCaption(CDC* pDC, const CWTKTasksGroupInfo* pGroup, BOOL bIsHighlighted,
                                                     BOOL bIsSelected, BOOL bCanCollapse)
{
    if (!m_hThemeExplorerBar) {
        CWTKVisualManagerXP::OnDrawTasksGroupCaption(pDC, pGroup, bIsHighlighted, bIsSelected, bCanCollapse);
        return;
    }
    const CString strText = pGroup->GetCaptionText();
    // A group with an empty caption gets no head, no icon and no collapse button.
    if (strText.IsEmpty())
        return;

    WTKGlobalData& g = WTKGetGlobalData();
    const CRect rectCaption = pGroup->GetCaptionRect();
    const BOOL bSpecial = pGroup->IsSpecial();
    DrawThemeBackground(m_hThemeExplorerBar, pDC, bSpecial ? kExplorerSpecialGroupHead : kExplorerNormalGroupHead,
                        kThemeStateNone, rectCaption);

    int nTextLeft = rectCaption.left + m_nGroupCaptionHorzOffset;
    const HICON hIcon = pGroup->GetIcon();
    const CSize sizeIcon = pGroup->GetIconSize();
    // The icon is drawn only if it is narrower than the caption width less one caption-height
    // square. For a 200 by 25 caption and a 32 pixel icon, 32 < 175, so the icon sits at left + 1
    // against the bottom and the text starts at left + 42.
    if (hIcon != nullptr && sizeIcon.cx < rectCaption.Width() - rectCaption.Height()) {
        pDC->DrawIcon(rectCaption.left + 1, rectCaption.bottom - sizeIcon.cy, hIcon);
        nTextLeft = rectCaption.left + sizeIcon.cx + kCaptionIconTextGap;
    }
    CRect rectText(nTextLeft, rectCaption.top + m_nGroupCaptionVertOffset,
                   std::max<int>(nTextLeft, rectCaption.right - rectCaption.Height()), rectCaption.bottom);
    CFont* pOldFont = pDC->SelectObject(&g.fontBold);
    // Special groups write their caption in the window colour; normal groups use the highlight
    // colour.
    const COLORREF clrOldText = pDC->SetTextColor(bSpecial ? ::GetSysColor(COLOR_WINDOW) : g.clrHilite);
    const int nOldBkMode = pDC->SetBkMode(TRANSPARENT);
    pDC->DrawText(strText, rectText, kGroupCaptionTextFormat);
    pDC->SetBkMode(nOldBkMode);
    pDC->SetTextColor(clrOldText);
    pDC->SelectObject(pOldFont);

    if (!bCanCollapse)
        return;
    // The collapse button is a square as wide as the caption is high at the right end, clamped so
    // it never starts left of the caption.
    const CRect rectButton(std::max<int>(rectCaption.left, rectCaption.right - rectCaption.Height()), rectCaption.top,
                           rectCaption.right, rectCaption.bottom);
    const BOOL bCollapsed = pGroup->IsCollapsed();
    int nPart = 0;
    if (bSpecial)
        nPart = bCollapsed ? kExplorerSpecialGroupExpand : kExplorerSpecialGroupCollapse;
    else
        nPart = bCollapsed ? kExplorerNormalGroupExpand : kExplorerNormalGroupCollapse;
    DrawThemeBackground(m_hThemeExplorerBar, pDC, nPart, bIsHighlighted ? kThemeStateHot : kThemeStateNormal,
                        rectButton);
}

void CWTKWinXPVisualManager::OnDrawTasksGroupAreaBorder(CDC* pDC, CRect rect, BOOL bSpecial)
{
    if (!m_hThemeExplorerBar) {
        CWTKVisualManagerXP::OnDrawTasksGroupAreaBorder(pDC, rect, bSpecial);
        return;
    }
    DrawThemeBackground(m_hThemeExplorerBar, pDC,
                        bSpecial ? kExplorerSpecialGroupBackground : kExplorerNormalGroupBackground, kThemeStateNone,
                        rect);
}

void CWTKWinXPVisualManager::OnDrawTasksGroupFrame(CDC* pDC, CRect rect, BOOL bSpecial, BOOL bNoTitle)
{
    if (!m_hThemeExplorerBar) {
        CWTKVisualManagerXP::OnDrawTasksGroupFrame(pDC, rect, bSpecial, bNoTitle);
        return;
    }
    // A group with a caption gets no frame here; its head part was drawn with the caption.
    if (!bNoTitle)
        return;
    // A group without a caption still shows the head's top line.
    const CRect rectTop(rect.left, rect.top, rect.right, rect.top + 1);
    DrawThemeBackground(m_hThemeExplorerBar, pDC, bSpecial ? kExplorerSpecialGroupHead : kExplorerNormalGroupHead,
                        kThemeStateNone, rectTop);
}

void CWTKWinXPVisualManager::OnDrawTask(CDC* pDC, const CWTKTaskInfo* pTask, HIMAGELIST hIcons, BOOL bIsHighlighted)
{
    // No theme is checked: tasks are drawn this way whether or not the explorer bar theme is open.
    WTKGlobalData& g = WTKGetGlobalData();
    CRect rect = pTask->GetRect();

    int cxIcon = 0;
    int cyIcon = 0;
    // Without an image list the icon size stays 0 by 0, no icon is drawn, and the text moves right
    // by the icon offset only.
    if (hIcons != nullptr)
        ImageList_GetIconSize(hIcons, &cxIcon, &cyIcon);
    if (pTask->GetIcon() >= 0 && cxIcon > 0)
        ImageList_Draw(hIcons, pTask->GetIcon(), pDC->GetSafeHdc(), rect.left, rect.top, ILD_TRANSPARENT);
    // With 16 pixel icons and the offset of 5, the text starts 21 pixels right of the task's left
    // edge.
    rect.left += std::max(0, cxIcon) + m_nTasksIconHorzOffset;

    // A task without a command reads as plain text, not as a link.
    CFont* pFont = &g.fontRegular;
    COLORREF clrText = g.clrHilite;
    // No command gives window text, then disabled gives grey text, then a highlighted link keeps
    // the highlight colour and gains the underline font.
    if (pTask->GetCommandID() == 0)
        clrText = ::GetSysColor(COLOR_WINDOWTEXT);
    else if (!pTask->IsEnabled())
        clrText = g.clrGrayedText;
    else if (bIsHighlighted)
        pFont = &g.fontUnderline;

    CFont* pOldFont = pDC->SelectObject(pFont);
    const COLORREF clrOldText = pDC->SetTextColor(clrText);
    const int nOldBkMode = pDC->SetBkMode(TRANSPARENT);
    pDC->DrawText(pTask->GetText(), rect, kTaskTextFormat);
    pDC->SetBkMode(nOldBkMode);
    pDC->SetTextColor(clrOldText);
    pDC->SelectObject(pOldFont);
}

void CWTKWinXPVisualManager::OnDrawScrollButton(CDC* pDC, CRect rect, int nExtraTop, int nGlyph, BOOL bHighlighted)
{
    // Goes straight to the root look, skipping the Office XP base scroll button.
    CWTKVisualManager::OnDrawScrollButton(pDC, rect, nExtraTop, nGlyph, bHighlighted);
}

void CWTKWinXPVisualManager::OnDrawOutlookScrollArrow(const CWTKShortcutBarInfo* pBar, CDC* pDC, CRect rect, BOOL bIsUp)
{
    if (!m_hThemeHeader) {
        CWTKVisualManagerXP::OnDrawOutlookScrollArrow(pBar, pDC, rect, bIsUp);
        return;
    }
    // The tip sits at the horizontal middle: for a rectangle from 0 to 10 it is at x = 5.
    const int xMiddle = (rect.left + rect.right) / 2;
    POINT pts[3];
    if (bIsUp) {
        pts[0] = {rect.left, rect.bottom};
        pts[1] = {xMiddle, rect.top};
        pts[2] = {rect.right, rect.bottom};
    } else {
        pts[0] = {rect.left, rect.top};
        pts[1] = {xMiddle, rect.bottom};
        pts[2] = {rect.right, rect.top};
    }
    CBrush brArrow;
    brArrow.CreateSolidBrush(WTKGetGlobalData().clrBarShadow);
    const HDC hDC = pDC->GetSafeHdc();
    const HGDIOBJ hOldBrush = ::SelectObject(hDC, brArrow.GetSafeHandle());
    // A null pen is selected so the triangle is filled in the shadow colour with no outline.
    const HGDIOBJ hOldPen = ::SelectObject(hDC, ::GetStockObject(NULL_PEN));
    ::Polygon(hDC, pts, 3);
    ::SelectObject(hDC, hOldPen);
    ::SelectObject(hDC, hOldBrush);
}

void CWTKWinXPVisualManager::OnDrawExpandingBox(CDC* pDC, CRect rect, BOOL bIsOpened, COLORREF colorBox)
{
    if (!m_hThemeTree) {
        CWTKVisualManagerXP::OnDrawExpandingBox(pDC, rect, bIsOpened, colorBox);
        return;
    }
    // The opened state is chosen for an opened box and the closed state otherwise; colorBox is
    // used only by the base look.
    DrawThemeBackground(m_hThemeTree, pDC, kTreeGlyph, bIsOpened ? kTreeGlyphOpened : kTreeGlyphClosed, rect);
}

void CWTKWinXPVisualManager::OnDrawControlBorder(CWnd* pWndCtrl)
{
    if (!IsThemed()) {
        CWTKVisualManagerXP::OnDrawControlBorder(pWndCtrl);
        return;
    }
    // Under a theme a missing control or one without a window draws nothing.
    if (pWndCtrl == nullptr || pWndCtrl->GetSafeHwnd() == nullptr)
        return;
    // A window DC lets the frame be drawn over the control's non-client edge.
    CWindowDC dc(pWndCtrl);
    CRect rect;
    ::GetWindowRect(pWndCtrl->GetSafeHwnd(), rect);
    // The rectangle is moved to window-relative coordinates: a window at screen (100, 200, 300,
    // 250) becomes (0, 0, 200, 50).
    rect.OffsetRect(-rect.left, -rect.top);
    dc.Draw3dRect(rect, m_clrMenuItemBorder, m_clrMenuItemBorder);
}
