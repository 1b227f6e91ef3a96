/*
 * Holds the process-wide current look and draws the base look of bars, menus, buttons, tabs,
 * status bars, task panes and shortcut bars. GetInstance returns the current manager, creating one
 * of the default runtime class on first use; SetDefaultManager and DestroyInstance delete it only
 * when it was created that way. RedrawAll repaints the main window and then calls the redraw step
 * registered for each bar group. The On… and Get… members read the shared colours, brushes and
 * fonts from the global data, and size glyph-based layouts from the menu glyph strip.
 */
#include "foundation/WTKVisualManager.h"

#include "foundation/WTKBarInfo.h"
#include "foundation/WTKCaptionBarInfo.h"
#include "foundation/WTKCaptionButtonInfo.h"
#include "foundation/WTKCleanUp.h"
#include "foundation/WTKGlobalData.h"
#include "foundation/WTKMenuButtonInfo.h"
#include "foundation/WTKMenuGlyphs.h"
#include "foundation/WTKPaintTools.h"
#include "foundation/WTKPopupMenuInfo.h"
#include "foundation/WTKPushButtonInfo.h"
#include "foundation/WTKShortcutBarInfo.h"
#include "foundation/WTKShortcutPageButtonInfo.h"
#include "foundation/WTKStatusBarInfo.h"
#include "foundation/WTKTabWindowInfo.h"
#include "foundation/WTKTaskInfo.h"
#include "foundation/WTKTasksGroupInfo.h"
#include "foundation/WTKToolBarInfo.h"
#include "foundation/WTKToolbarButtonInfo.h"

#include "win/WinApp.h"
#include "win/WindowDC.h"
#include "win/Wnd.h"

#include <algorithm>
#include <array>
#include <cstddef>

// Lets a CRuntimeClass create a manager, which GetInstance relies on when a default class has been
// set.
IMPLEMENT_DYNCREATE(CWTKVisualManager, CObject)

namespace {

// RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW
constexpr UINT kRedrawAllFlags = RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW;
// RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_ERASENOW | RDW_FRAME
constexpr UINT kRedrawFrameFlags = RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_ERASENOW | RDW_FRAME;

// Flat tabs have their labels centred both ways on one line.
constexpr UINT kTabFlatTextFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
// Other tabs have single-line labels ending in an ellipsis when they do not fit; slanted tabs add
// DT_CENTER in OnDrawTabContent.
constexpr UINT kTabTextFormat = DT_END_ELLIPSIS | DT_VCENTER | DT_SINGLELINE;
// DT_NOPREFIX keeps an ampersand in a percent label from being read as a mnemonic.
constexpr UINT kProgressTextFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
// Gap between a tab's image and its label.
constexpr int kTabImageTextGap = 6;
// Slanted tabs shorter than this (beyond their slant) are not drawn.
constexpr int kSlantedTabMinimum = 10;

// pCurrent is the manager GetInstance hands out. pDefaultClass is what it creates when there is
// none. redrawSteps holds one callback per redraw group.
struct LookState {
    CWTKVisualManager* pCurrent = nullptr;
    CRuntimeClass* pDefaultClass = nullptr;
    // Value-initialised to null pointers, so groups that never register are skipped by RedrawAll.
    std::array<WTKBarRedrawStep, static_cast<std::size_t>(WTKRedrawGroup::Count)> redrawSteps {};
};

// Built on first use, so no static object depends on its construction order.
LookState& State()
{
    static LookState state;
    return state;
}

// The comma expression registers DestroyInstance with the clean-up at this file's static
// initialisation; the bool only exists to carry that call.
const bool kCleanUpRegistered =
    (WTKRegisterCleanUp(WTKCleanUpStage::VisualManager, &CWTKVisualManager::DestroyInstance), true);

// The eight corners of a slanted tab (the slant as wide as the tab is high), cut at the tab
// window's client right and mirrored for tabs below the windows.
void SlantedTabOutline(const CRect& rect, int nClientRight, BOOL bTop, POINT (&pts)[8], BOOL& bCut)
{
    // With rect 10,0,60,20 the corners are (10,20), (12,19), (14,18), (30,2), (34,0), (58,0),
    // (60,2) and (60,20): a slant 20 wide, rounded by two small steps at each end.
    const int a = rect.left;
    const int b = rect.top;
    const int c = rect.right;
    const int d = rect.bottom;
    const int h = d - b;
    const POINT corners[8] = {{a, d},         {a + 2, d - 1}, {a + 4, d - 2}, {a + h, b + 2},
                              {a + h + 4, b}, {c - 2, b},     {c, b + 2},     {c, d}};
    bCut = FALSE;
    for (int i = 0; i < 8; ++i) {
        pts[i] = corners[i];
        // Only x is clamped, so a cut tab keeps its height; the caller uses bCut to draw a
        // vertical edge at the client right.
        if (pts[i].x > nClientRight) {
            pts[i].x = nClientRight;
            bCut = TRUE;
        }
        // Mirrors y as top + bottom - y - 1; with top 0 and bottom 20, y 0 becomes 19 and y 20
        // becomes -1.
        if (!bTop)
            pts[i].y = b + d - pts[i].y - 1;
    }
}

}  // namespace

// The first non-temporary manager made while none is current becomes current without being marked
// for auto-destruction, so the application keeps ownership of it.
CWTKVisualManager::CWTKVisualManager(BOOL bTemporary) : m_bTemporary(bTemporary)
{
    (void)kCleanUpRegistered;
    if (!m_bTemporary && State().pCurrent == nullptr)
        State().pCurrent = this;
    // A temporary look only answers questions: the shared colours and the glyph strip belong
    // to the current look.
    if (!m_bTemporary)
        WTKGetGlobalData().UpdateSysColors();
}

// m_bTemporary is tested too, so a temporary manager never clears the pointer.
CWTKVisualManager::~CWTKVisualManager()
{
    // Only the current manager clears the pointer: deleting another one must not orphan the
    // current look (which would leak and make a second one).
    if (!m_bTemporary && State().pCurrent == this)
        State().pCurrent = nullptr;
}

// Creates a manager lazily: one of the default class if that class yields a CWTKVisualManager,
// otherwise the base look. The created manager is marked m_bAutoDestroy, so SetDefaultManager and
// DestroyInstance may delete it. OnUpdateSystemColors is called after it becomes current.
CWTKVisualManager* CWTKVisualManager::GetInstance()
{
    LookState& state = State();
    if (state.pCurrent != nullptr)
        return state.pCurrent;

    CWTKVisualManager* pManager = nullptr;
    if (state.pDefaultClass != nullptr) {
        CObject* pObject = state.pDefaultClass->CreateObject();
        // CreateObject can return null or another CObject. Such an object is deleted and the base
        // look is used instead.
        pManager = dynamic_cast<CWTKVisualManager*>(pObject);
        if (pManager == nullptr)
            delete pObject;
    }
    if (pManager == nullptr)
        pManager = new CWTKVisualManager(FALSE);

    state.pCurrent = pManager;
    pManager->m_bAutoDestroy = TRUE;
    pManager->OnUpdateSystemColors();
    return pManager;
}

// A class not derived from CWTKVisualManager is ignored without any change; null returns to the
// base look on the next GetInstance. The current manager is dropped so that the next call creates
// one of the new class, then colours are refreshed and everything repaints.
void CWTKVisualManager::SetDefaultManager(CRuntimeClass* pRTIDefault)
{
    if (pRTIDefault != nullptr && !pRTIDefault->IsDerivedFrom(RUNTIME_CLASS(CWTKVisualManager)))
        return;

    LookState& state = State();
    state.pDefaultClass = pRTIDefault;
    if (CWTKVisualManager* pOld = state.pCurrent) {
        state.pCurrent = nullptr;
        // A look the application made itself stays the application's to delete.
        if (pOld->m_bAutoDestroy)
            delete pOld;
    }
    WTKGetGlobalData().UpdateSysColors();
    RedrawAll();
}

CRuntimeClass* CWTKVisualManager::GetDefaultManager()
{
    return State().pDefaultClass;
}

// Redraws the main window with all its children, erasing and updating at once. Then each
// registered redraw step gets the same flags.
void CWTKVisualManager::RedrawAll()
{
    CWnd* pMainWnd = FwGetMainWnd();
    if (pMainWnd != nullptr && pMainWnd->GetSafeHwnd() != nullptr)
        ::RedrawWindow(pMainWnd->GetSafeHwnd(), nullptr, nullptr, kRedrawAllFlags);
    for (WTKBarRedrawStep step : State().redrawSteps) {
        if (step != nullptr)
            step(kRedrawAllFlags);
    }
}

// A manager the application made itself is left current and alive; only one GetInstance created is
// deleted here.
void CWTKVisualManager::DestroyInstance()
{
    LookState& state = State();
    CWTKVisualManager* pCurrent = state.pCurrent;
    if (pCurrent == nullptr || !pCurrent->m_bAutoDestroy)
        return;
    state.pCurrent = nullptr;
    delete pCurrent;
}

// GetInstance may create the manager just to set the flag. The main window is first redrawn with
// its frame, then RedrawAll repaints it again together with every bar group.
void CWTKVisualManager::SetLook2000(BOOL bLook2000)
{
    GetInstance()->m_bLook2000 = bLook2000;
    CWnd* pMainWnd = FwGetMainWnd();
    if (pMainWnd != nullptr && pMainWnd->GetSafeHwnd() != nullptr)
        ::RedrawWindow(pMainWnd->GetSafeHwnd(), nullptr, nullptr, kRedrawFrameFlags);
    RedrawAll();
}

// A group outside the table is ignored, and a null step unregisters the group.
void CWTKVisualManager::SetBarRedrawStep(WTKRedrawGroup group, WTKBarRedrawStep step)
{
    const auto index = static_cast<std::size_t>(group);
    if (index < State().redrawSteps.size())
        State().redrawSteps[index] = step;
}

// When the strip has no usable size, layouts fall back to a square of kGlyphSize.
CSize CWTKVisualManager::GetGlyphSize()
{
    // The strip's size is known once it is loaded; the looks lay out by it before drawing.
    CWTKMenuGlyphs::Initialize();
    const CSize size = CWTKMenuGlyphs::GetSize();
    if (size.cx <= 0 || size.cy <= 0)
        return CSize(CWTKMenuGlyphs::kGlyphSize, CWTKMenuGlyphs::kGlyphSize);
    return size;
}

// Adds kCaptionButtonFrame to both sides of the glyph size.
CSize CWTKVisualManager::GetCaptionButtonSize()
{
    const CSize size = GetGlyphSize();
    return CSize(size.cx + kCaptionButtonFrame, size.cy + kCaptionButtonFrame);
}

void CWTKVisualManager::DrawGlyph(CDC* pDC, int nGlyph, CPoint ptTopLeft)
{
    CWTKMenuGlyphs::Draw(pDC, nGlyph, ptTopLeft);
}

void CWTKVisualManager::OnUpdateSystemColors() {}

// A shortcut bar fills its own work area. A caption bar uses its background colour, or the bar
// shadow colour when it has none. Any other bar gets the bar face over the clip rectangle, or over
// the whole client area when the clip is empty.
void CWTKVisualManager::OnFillBarBackground(CDC* pDC, const CWTKBarInfo* pBar, CRect rectClient, CRect rectClip,
                                            BOOL /*bNCArea*/)
{
    if (const auto* pShortcutBar = dynamic_cast<const CWTKShortcutBarInfo*>(pBar)) {
        pShortcutBar->FillWorkArea(pDC, rectClient);
        return;
    }
    if (const auto* pCaptionBar = dynamic_cast<const CWTKCaptionBarInfo*>(pBar)) {
        const COLORREF clrBackground = pCaptionBar->GetBackgroundColor();
        pDC->FillSolidRect(rectClient, clrBackground == kWTKNoColor ? WTKGetGlobalData().clrBarShadow : clrBackground);
        return;
    }
    pDC->FillRect(rectClip.IsRectEmpty() ? rectClient : rectClip, &WTKGetGlobalData().brBarFace);
}

// Without any border style bit, rect is left as passed. Left and top edges use the highlight
// colour for a 3D border and the shadow colour otherwise; right and bottom edges always use the
// shadow colour. Each drawn side then moves rect in by one pixel, so the caller gets the area
// inside the border.
void CWTKVisualManager::OnDrawBarBorder(CDC* pDC, const CWTKBarInfo* pBar, CRect& rect)
{
    const DWORD dwStyle = pBar->GetBarStyle();
    if ((dwStyle & kBarStyleBorderAny) == 0)
        return;

    const WTKGlobalData& g = WTKGetGlobalData();
    // The DC's background colour is read first and set back at the end, so whatever the fills do
    // to it does not reach the caller.
    const COLORREF clrOldBk = pDC->GetBkColor();
    const COLORREF clrLeftTop = (dwStyle & kBarStyleBorder3D) ? g.clrBarHilite : g.clrBarShadow;
    const int cx = rect.Width();
    const int cy = rect.Height();

    if (dwStyle & kBarStyleBorderLeft)
        pDC->FillSolidRect(rect.left, rect.top, 1, cy - 1, clrLeftTop);
    if (dwStyle & kBarStyleBorderTop)
        pDC->FillSolidRect(rect.left, rect.top, cx - 1, 1, clrLeftTop);
    if (dwStyle & kBarStyleBorderRight)
        pDC->FillSolidRect(rect.right - 1, rect.top, 1, cy, g.clrBarShadow);
    if (dwStyle & kBarStyleBorderBottom)
        pDC->FillSolidRect(rect.left, rect.bottom - 1, cx - 1, 1, g.clrBarShadow);

    // A bar that cannot dock gets an etched line across its top: shadow on the first row,
    // highlight on the second, over any top border just drawn.
    if (!pBar->IsDockable()) {
        pDC->FillSolidRect(rect.left, rect.top, cx, 1, g.clrBarShadow);
        pDC->FillSolidRect(rect.left, rect.top + 1, cx, 1, g.clrBarHilite);
    }

    if (dwStyle & kBarStyleBorderLeft)
        ++rect.left;
    if (dwStyle & kBarStyleBorderTop)
        ++rect.top;
    if (dwStyle & kBarStyleBorderRight)
        --rect.right;
    if (dwStyle & kBarStyleBorderBottom)
        --rect.bottom;

    pDC->SetBkColor(clrOldBk);
}

// Two nested frames make a raised edge: light over dark shadow outside, highlight over shadow one
// pixel in.
void CWTKVisualManager::OnDrawMenuBorder(CDC* pDC, const CWTKPopupMenuInfo* /*pMenu*/, CRect rect)
{
    const WTKGlobalData& g = WTKGetGlobalData();
    pDC->Draw3dRect(rect, g.clrBarLight, g.clrBarDkShadow);
    rect.DeflateRect(1, 1);
    pDC->Draw3dRect(rect, g.clrBarHilite, g.clrBarShadow);
}

void CWTKVisualManager::OnDrawBarGripper(CDC* pDC, CRect rectGripper, BOOL bHorz, const CWTKBarInfo* /*pBar*/)
{
    const WTKGlobalData& g = WTKGetGlobalData();
    // The 2000 variant draws one strip, the base look two.
    const int n = m_bLook2000 ? 0 : 1;
    // n is 1 for the base look, giving two strips 4 pixels apart; the 2000 look draws one. For a
    // horizontal gripper from x 0 to 10, the strips span 3 to 6 and 7 to 10, inset 2 pixels from
    // the top and bottom.
    CRect rect = rectGripper;

    if (bHorz) {
        rect.DeflateRect(0, 3 - n);
        rect.left = (rect.left + rect.right) / 2 - n - 1;
        rect.right = rect.left + 3;
        for (int i = 0; i <= n; ++i) {
            pDC->Draw3dRect(rect, g.clrBarHilite, g.clrBarShadow);
            if (!m_bLook2000)
                pDC->SetPixel(rect.left, rect.bottom - 1, g.clrBarHilite);
            rect.OffsetRect(4, 0);
        }
    } else {
        rect.top += n;
        rect.DeflateRect(3 - n, 0);
        rect.top = (rect.top + rect.bottom) / 2 - n - 1;
        rect.bottom = rect.top + 3;
        for (int i = 0; i <= n; ++i) {
            pDC->Draw3dRect(rect, g.clrBarHilite, g.clrBarShadow);
            if (!m_bLook2000)
                pDC->SetPixel(rect.right - 1, rect.top, g.clrBarHilite);
            rect.OffsetRect(0, 4);
        }
    }
}

// A 2-pixel etched line across the middle of rect, shadow above or left and highlight below or
// right, so it looks sunken.
void CWTKVisualManager::OnDrawSeparator(CDC* pDC, const CWTKBarInfo* /*pBar*/, CRect rect, BOOL bHorz)
{
    const WTKGlobalData& g = WTKGetGlobalData();
    if (bHorz) {
        const int x = rect.left + rect.Width() / 2 - 1;
        pDC->Draw3dRect(x, rect.top, 2, rect.Height(), g.clrBarShadow, g.clrBarHilite);
    } else {
        const int y = rect.top + rect.Height() / 2 - 1;
        pDC->Draw3dRect(rect.left, y, rect.Width(), 2, g.clrBarShadow, g.clrBarHilite);
    }
}

void CWTKVisualManager::OnDrawCaptionButton(CDC* pDC, const CWTKCaptionButtonInfo* pButton, BOOL bHorz, BOOL bExpanded,
                                            BOOL bDisabled)
{
    const WTKGlobalData& g = WTKGetGlobalData();
    // The hide button always shows the small close glyph. Other buttons show an arrow by
    // orientation: expanded bars point right or down, collapsed ones left or up, or show the
    // disabled arrow when bDisabled.
    int nGlyph = 0;
    if (pButton->GetHitCode() == kCaptionButtonHide)
        nGlyph = CWTKMenuGlyphs::kCloseSmall;
    else if (bHorz)
        nGlyph = bExpanded ? CWTKMenuGlyphs::kArrowRight
                           : (bDisabled ? CWTKMenuGlyphs::kArrowRightDisabled : CWTKMenuGlyphs::kArrowLeft);
    else
        nGlyph = bExpanded ? CWTKMenuGlyphs::kArrowDown
                           : (bDisabled ? CWTKMenuGlyphs::kArrowUpDisabled : CWTKMenuGlyphs::kArrowUp);

    // Glyph-sized buttons are exactly the glyph; the others add kCaptionButtonFrame around it.
    const CSize size = pButton->IsGlyphSized() ? GetGlyphSize() : GetCaptionButtonSize();
    CRect rect(pButton->GetPosition(), size);
    const BOOL bPushed = pButton->IsPushed();
    const BOOL bHighlighted = pButton->IsHighlighted();
    const BOOL bPushedHot = bPushed && bHighlighted;

    // Pushed under the mouse, the glyph moves down and right by one pixel and the frame becomes
    // sunken.
    const int nOffset = bPushedHot ? 3 : 2;
    DrawGlyph(pDC, nGlyph, CPoint(rect.left + nOffset, rect.top + nOffset));

    if (bPushedHot) {
        pDC->Draw3dRect(rect, g.clrBarDkShadow, g.clrBarLight);
        rect.DeflateRect(1, 1);
        pDC->Draw3dRect(rect, g.clrBarDkShadow, g.clrBarHilite);
    } else if (!m_bLook2000) {
        pDC->Draw3dRect(rect, g.clrBarLight, g.clrBarDkShadow);
        rect.DeflateRect(1, 1);
        pDC->Draw3dRect(rect, g.clrBarHilite, g.clrBarShadow);
    } else if ((bHighlighted || bPushed) && nGlyph != CWTKMenuGlyphs::kArrowUpDisabled &&
               nGlyph != CWTKMenuGlyphs::kArrowRightDisabled) {
        pDC->Draw3dRect(rect, g.clrBarHilite, g.clrBarShadow);
    }
}

void CWTKVisualManager::OnDrawMenuSystemButton(CDC* pDC, CRect rect, UINT uiSystemCommand, UINT nStyle,
                                               BOOL /*bHighlight*/)
{
    // Only close, minimize and restore have a frame control; any other command draws nothing.
    UINT uiState = 0;
    switch (uiSystemCommand) {
    case SC_CLOSE:
        uiState = DFCS_CAPTIONCLOSE;
        break;
    case SC_MINIMIZE:
        uiState = DFCS_CAPTIONMIN;
        break;
    case SC_RESTORE:
        uiState = DFCS_CAPTIONRESTORE;
        break;
    default:
        return;
    }
    if (nStyle & TBBS_PRESSED)
        uiState |= DFCS_PUSHED;
    if (nStyle & TBBS_DISABLED)
        uiState |= DFCS_INACTIVE;
    pDC->DrawFrameControl(rect, DFC_CAPTION, uiState);
}

void CWTKVisualManager::OnDrawStatusBarPaneBorder(CDC* pDC, const CWTKStatusBarInfo* /*pBar*/, CRect rectPane,
                                                  UINT /*uiID*/, UINT nStyle)
{
    // Pop-out panes are raised and all other panes sunken, unless the pane asks for no border.
    if (nStyle & kPaneStyleNoBorders)
        return;
    const WTKGlobalData& g = WTKGetGlobalData();
    if (nStyle & kPaneStylePopOut)
        pDC->Draw3dRect(rectPane, g.clrBarHilite, g.clrBarShadow);
    else
        pDC->Draw3dRect(rectPane, g.clrBarShadow, g.clrBarHilite);
}

void CWTKVisualManager::OnDrawStatusBarProgress(CDC* pDC, const CWTKStatusBarInfo* /*pStatusBar*/, CRect rectProgress,
                                                int nProgressTotal, int nProgressCurr, COLORREF clrBar,
                                                COLORREF clrProgressBarDest, COLORREF clrProgressText,
                                                BOOL bProgressText)
{
    // A total of zero or less draws nothing, not even the text.
    if (nProgressTotal <= 0)
        return;

    // The position is kept inside the range and the products are taken in 64 bits, so a
    // large range or a stray position never overflows or paints past the pane.
    const LONGLONG total = nProgressTotal;
    const LONGLONG position = std::clamp<LONGLONG>(nProgressCurr, 0, total);

    CRect rectFilled = rectProgress;
    // For a width of 200, total 3 and position 2, the filled part is 200 * 2 / 3 = 133 pixels and
    // the label reads 66%.
    rectFilled.right = rectFilled.left + static_cast<int>(rectProgress.Width() * position / total);

    if (clrProgressBarDest == kWTKNoColor) {
        pDC->FillSolidRect(rectFilled, clrBar);
    } else {
        CWTKPaintTools tools(pDC);
        tools.FillGradient(rectFilled, clrBar, clrProgressBarDest, FALSE);
    }

    if (!bProgressText)
        return;

    CString strText;
    strText.Format("%d%%", static_cast<int>(position * 100 / total));

    // The label is drawn twice: whole in the button text colour, then clipped to the filled part
    // in the progress text colour, so its colour changes where the bar runs under it.
    const COLORREF clrOldText = pDC->SetTextColor(WTKGetGlobalData().clrBtnText);
    const int nOldBkMode = pDC->SetBkMode(TRANSPARENT);
    CRect rectText = rectProgress;
    pDC->DrawText(strText, rectText, kProgressTextFormat);

    // SaveDC and RestoreDC undo the clip. When the filled part is empty, the second pass draws
    // nothing.
    const int nSaved = pDC->SaveDC();
    pDC->IntersectClipRect(rectFilled);
    pDC->SetTextColor(clrProgressText == kWTKNoColor ? ::GetSysColor(COLOR_HIGHLIGHTTEXT) : clrProgressText);
    rectText = rectProgress;
    pDC->DrawText(strText, rectText, kProgressTextFormat);
    pDC->RestoreDC(nSaved);

    pDC->SetBkMode(nOldBkMode);
    pDC->SetTextColor(clrOldText);
}

void CWTKVisualManager::OnDrawStatusBarSizeBox(CDC* pDC, const CWTKStatusBarInfo* pStatBar, CRect rectSizeBox)
{
    WTKGlobalData& g = WTKGetGlobalData();
    // Every DC setting changed below is put back in reverse order after the glyph is drawn.
    CFont* pOldFont = pDC->SelectObject(&g.fontMarlett);
    const COLORREF clrOldText = pDC->SetTextColor(g.clrBtnShadow);
    const UINT nOldAlign = pDC->SetTextAlign(TA_RIGHT | TA_BOTTOM);
    const int nOldBkMode = pDC->SetBkMode(TRANSPARENT);

    // Marlett's size grip, mirrored for a right-to-left window.
    const char* pszGrip = pStatBar->IsLayoutRTL() ? "x" : "o";
    // With right and bottom alignment, the glyph's bottom-right corner sits on the box's corner,
    // and ETO_CLIPPED keeps it inside the box.
    pDC->ExtTextOut(rectSizeBox.right, rectSizeBox.bottom, ETO_CLIPPED, rectSizeBox, pszGrip, 1, nullptr);

    pDC->SetBkMode(nOldBkMode);
    pDC->SetTextAlign(nOldAlign);
    pDC->SetTextColor(clrOldText);
    pDC->SelectObject(pOldFont);
}

void CWTKVisualManager::OnDrawComboDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped,
                                              BOOL bIsHighlighted, const CWTKToolbarButtonInfo* /*pButton*/)
{
    const WTKGlobalData& g = WTKGetGlobalData();
    // Face fill and a one-pixel highlight frame. A dropped button then gets a sunken frame one
    // pixel down and right, a hot one a raised frame.
    pDC->FillSolidRect(rect, g.clrBarFace);
    pDC->Draw3dRect(rect, g.clrBarHilite, g.clrBarHilite);

    if (bIsDropped) {
        rect.OffsetRect(1, 1);
        pDC->Draw3dRect(rect, g.clrBarShadow, g.clrBarHilite);
    } else if (bIsHighlighted) {
        pDC->Draw3dRect(rect, g.clrBarHilite, g.clrBarShadow);
    }

    const CSize sizeGlyph = GetGlyphSize();
    // Centred one pixel down and right of the middle. Because rect was moved when dropped, the
    // glyph moves with the pressed frame.
    const CPoint pt(rect.left + (rect.Width() - sizeGlyph.cx) / 2 + 1,
                    rect.top + (rect.Height() - sizeGlyph.cy) / 2 + 1);
    DrawGlyph(pDC, bDisabled ? CWTKMenuGlyphs::kArrowDownDisabled : CWTKMenuGlyphs::kArrowDown, pt);
}

void CWTKVisualManager::OnDrawComboBorder(CDC* pDC, CRect rect, BOOL /*bDisabled*/, BOOL bIsDropped,
                                          BOOL bIsHighlighted, const CWTKToolbarButtonInfo* /*pButton*/)
{
    // Without drop-down or hover, nothing is drawn. The flat menu look uses a dark frame one pixel
    // in; the other look uses a sunken frame.
    if (!bIsDropped && !bIsHighlighted)
        return;
    const WTKGlobalData& g = WTKGetGlobalData();
    if (m_bMenuFlatLook) {
        rect.DeflateRect(1, 1);
        pDC->Draw3dRect(rect, g.clrBarDkShadow, g.clrBarDkShadow);
    } else {
        pDC->Draw3dRect(rect, g.clrBarShadow, g.clrBarHilite);
    }
}

void CWTKVisualManager::OnDrawEditBorder(CDC* pDC, CRect rect, BOOL /*bDisabled*/, BOOL bIsHighlighted,
                                         const CWTKToolbarButtonInfo* /*pButton*/)
{
    // Only a highlighted edit gets a sunken edge; otherwise the border area is left untouched.
    if (bIsHighlighted)
        pDC->DrawEdge(rect, EDGE_SUNKEN, BF_RECT);
}

void CWTKVisualManager::OnDrawTearOffCaption(CDC* pDC, CRect rect, BOOL bIsActive)
{
    // The bar face is filled first, then a caption-coloured strip inset 2 pixels at the sides and
    // 1 at the top and bottom.
    pDC->FillRect(rect, &WTKGetGlobalData().brBarFace);
    rect.DeflateRect(2, 1);
    pDC->FillSolidRect(rect, ::GetSysColor(bIsActive ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION));
}

void CWTKVisualManager::OnFillButtonInterior(CDC* pDC, const CWTKToolbarButtonInfo* pButton, CRect rect, int state)
{
    // A show-all button is highlighted only while hot; a shortcut button gets no fill. Any kind
    // not listed goes on like a plain button.
    switch (pButton->GetKind()) {
    case CWTKToolbarButtonInfo::kindShowAllItems:
        if (state == kButtonStateHighlighted) {
            CWTKPaintTools tools(pDC);
            tools.HighlightRect(rect);
        }
        return;
    case CWTKToolbarButtonInfo::kindShortcut:
        return;
    case CWTKToolbarButtonInfo::kindPlain:
        break;
    }

    const CWTKToolBarInfo* pToolBar = pButton->GetParentToolBar();
    // A plain button gets a light fill only when it is checked or indeterminate, not hot, and its
    // toolbar is not being customized. The fill is inset by the toolbar's button margins.
    if (pToolBar != nullptr && pToolBar->IsCustomizing())
        return;
    if (state == kButtonStateHighlighted)
        return;
    if ((pButton->GetStyle() & (TBBS_CHECKED | TBBS_INDETERMINATE)) == 0)
        return;
    if (pToolBar != nullptr)
        rect.DeflateRect(pToolBar->GetButtonMargins());
    FillLightRect(pDC, rect);
}

void CWTKVisualManager::OnDrawButtonBorder(CDC* pDC, const CWTKToolbarButtonInfo* pButton, CRect rect, int state)
{
    const WTKGlobalData& g = WTKGetGlobalData();
    // Shortcut buttons use the darker shadow for their frame; any state other than pushed or
    // highlighted draws no border.
    const COLORREF clrShadow =
        pButton->GetKind() == CWTKToolbarButtonInfo::kindShortcut ? g.clrBarDkShadow : g.clrBarShadow;
    // A pushed button is sunk into the bar, a highlighted one stands out of it.
    switch (state) {
    case kButtonStatePushed:
        pDC->Draw3dRect(rect, clrShadow, g.clrBarHilite);
        break;
    case kButtonStateHighlighted:
        pDC->Draw3dRect(rect, g.clrBarHilite, clrShadow);
        break;
    default:
        break;
    }
}

void CWTKVisualManager::OnDrawMenuButtonBorder(CDC* pDC, const CWTKMenuButtonInfo* pButton, CRect rect, int state,
                                               BOOL /*bHorz*/)
{
    // In the flat menu look, the button may draw its own border. The toolbar border is used only
    // when it declines.
    if (m_bMenuFlatLook && pButton->DrawFlatBorder(pDC, rect, state))
        return;
    OnDrawButtonBorder(pDC, pButton, rect, state);
}

void CWTKVisualManager::OnHighlightMenuItem(CDC* pDC, const CWTKToolBarInfo* /*pBar*/,
                                            const CWTKToolbarButtonInfo* /*pButton*/, CRect rect, COLORREF& /*clrText*/)
{
    // The text colour is not changed, so it stays whatever the caller passed in.
    pDC->FillRect(rect, &WTKGetGlobalData().brHilite);
}

void CWTKVisualManager::OnHighlightRarelyUsedMenuItems(CDC* pDC, CRect rectRarelyUsed)
{
    {
        CWTKPaintTools tools(pDC);
        // The highlight is copied back to the DC before the frame is drawn, so the sunken frame is
        // not blended.
        tools.HighlightRect(rectRarelyUsed);
    }
    pDC->Draw3dRect(rectRarelyUsed, WTKGetGlobalData().clrBarShadow, WTKGetGlobalData().clrBarHilite);
}

// A button counts as disabled when it has the disabled style. While its toolbar is being
// customized, it also counts as disabled when it is not enabled for customize mode.
COLORREF CWTKVisualManager::GetToolbarButtonTextColor(const CWTKToolbarButtonInfo* pButton, int state)
{
    const WTKGlobalData& g = WTKGetGlobalData();
    const CWTKToolBarInfo* pToolBar = pButton->GetParentToolBar();
    const BOOL bCustomizing = pToolBar != nullptr && pToolBar->IsCustomizing();
    const BOOL bDisabledStyle = (pButton->GetStyle() & TBBS_DISABLED) != 0;
    const BOOL bDisabled = bCustomizing ? (!pButton->IsEnabledInCustomizeMode() || bDisabledStyle) : bDisabledStyle;

    // Shortcut buttons use the button face colour when disabled and the window colour otherwise,
    // ahead of every other rule.
    if (pButton->GetKind() == CWTKToolbarButtonInfo::kindShortcut)
        return ::GetSysColor(bDisabled ? COLOR_BTNFACE : COLOR_WINDOW);
    if (bDisabled)
        return g.clrGrayedText;
    // A hot button takes its toolbar's highlighted text colour; without a toolbar it keeps the bar
    // text colour.
    if (state == kButtonStateHighlighted && pToolBar != nullptr)
        return pToolBar->GetHighlightedTextColor();
    return g.clrBarText;
}

COLORREF CWTKVisualManager::GetCaptionBarTextColor(const CWTKCaptionBarInfo* /*pBar*/)
{
    // Caption bar text is always the window colour in this look, whatever the bar.
    return ::GetSysColor(COLOR_WINDOW);
}

BOOL CWTKVisualManager::OnFillOutlookPageButton(const CWTKShortcutPageButtonInfo* /*pButton*/, CDC* /*pDC*/,
                                                const CRect& /*rect*/, COLORREF& /*clrText*/)
{
    // Draws nothing and returns FALSE, leaving clrText as it was.
    return FALSE;
}

BOOL CWTKVisualManager::OnDrawOutlookPageButtonBorder(const CWTKShortcutPageButtonInfo* /*pButton*/, CDC* /*pDC*/,
                                                      CRect& /*rect*/, int /*state*/)
{
    // Draws nothing and returns FALSE, leaving rect unchanged.
    return FALSE;
}

void CWTKVisualManager::OnFillPushButtonBackground(CDC* pDC, const CRect& rectClient, CWTKPushButtonInfo* /*pButton*/)
{
    // The push button background is the bar face brush over the whole client rectangle.
    pDC->FillRect(rectClient, &WTKGetGlobalData().brBarFace);
}

void CWTKVisualManager::OnDrawPushButtonBorder(CDC* pDC, CRect& rectClient, CWTKPushButtonInfo* pButton, UINT uiState)
{
    // The button draws its own border; this look adds nothing.
    pButton->OnDrawBorder(pDC, rectClient, uiState);
}

void CWTKVisualManager::OnEraseTabsArea(CDC* pDC, CRect rect, const CWTKTabWindowInfo* pTabWnd)
{
    // Slanted tabs with a coloured active tab also get a 2-pixel strip of that colour along the
    // bottom of the area.
    pDC->FillRect(rect, &WTKGetGlobalData().brBarFace);
    if (!pTabWnd->IsSlantedStyle())
        return;
    const int iActive = pTabWnd->GetActiveTab();
    if (iActive < 0)
        return;
    const COLORREF clrActive = pTabWnd->GetTabBkColor(iActive);
    if (clrActive == kWTKNoColor)
        return;
    CRect rectStrip = rect;
    rectStrip.top = rectStrip.bottom - 2;
    pDC->FillSolidRect(rectStrip, clrActive);
}

// Draws one tab's shape and then its label and image through OnDrawTabContent. Flat tabs are
// trapezoids; slanted tabs are an eight-corner outline cut at the client right; others are rounded
// rectangles with the inactive ones set 2 pixels back. Returns kWTKNoColor when a slanted tab is
// skipped or no text colour was set; otherwise it returns the text colour that was replaced and
// has already been set back.
COLORREF CWTKVisualManager::OnDrawTab(CDC* pDC, CRect rectTab, int iTab, BOOL bIsActive,
                                      const CWTKTabWindowInfo* pTabWnd)
{
    const WTKGlobalData& g = WTKGetGlobalData();
    const BOOL bTop = pTabWnd->IsTabsOnTop();
    const COLORREF clrTab = pTabWnd->GetTabBkColor(iTab);
    CRect rectContent = rectTab;

    if (pTabWnd->IsFlatStyle()) {
        // With scroll buttons, the sides slope in by half the button height; without them, flat
        // tabs are rectangles. Top tabs narrow upward and bottom tabs downward.
        const int m = pTabWnd->IsScrollButtonsNeeded() ? pTabWnd->GetButtonHeight() / 2 : 0;
        POINT pts[4];
        if (bTop) {
            ++rectTab.top;
            pts[0] = {rectTab.left + m, rectTab.top};
            pts[1] = {rectTab.left, rectTab.bottom};
            pts[2] = {rectTab.right, rectTab.bottom};
            pts[3] = {rectTab.right - m, rectTab.top};
        } else {
            --rectTab.bottom;
            pts[0] = {rectTab.left, rectTab.top};
            pts[1] = {rectTab.left + m, rectTab.bottom};
            pts[2] = {rectTab.right - m, rectTab.bottom};
            pts[3] = {rectTab.right, rectTab.top};
        }
        CBrush brTab;
        CBrush* pOldBrush = nullptr;
        // Only an inactive tab with its own colour gets that brush; the active one is filled with
        // whatever brush the DC already holds.
        if (!bIsActive && clrTab != kWTKNoColor && brTab.CreateSolidBrush(clrTab))
            pOldBrush = pDC->SelectObject(&brTab);
        pDC->Polygon(pts, 4);
        if (pOldBrush != nullptr)
            pDC->SelectObject(pOldBrush);
        rectContent = rectTab;
    } else {
        const BOOL bSlanted = pTabWnd->IsSlantedStyle();
        const int nClientRight = pTabWnd->GetClientRight();
        if (bSlanted) {
            const int nVisibleRight = std::min<int>(rectTab.right, nClientRight);
            // A slanted tab is skipped when its visible part is under 10 pixels, plus its height
            // for an inactive tab, or when its whole width is 10 or less. At left 100, right 130,
            // height 20 and client right 125, an inactive tab needs 30 but shows 25, so nothing is
            // drawn.
            const int nMinimum = kSlantedTabMinimum + (bIsActive ? 0 : rectTab.Height());
            if (nVisibleRight < rectTab.left + nMinimum || rectTab.left >= rectTab.right - kSlantedTabMinimum)
                return kWTKNoColor;
        } else if (!bIsActive) {
            // Inactive rounded tabs lose 2 pixels on the side away from the page, so the active
            // one looks raised.
            if (bTop)
                rectTab.top += 2;
            else
                rectTab.bottom -= 2;
        }

        const int a = rectTab.left;
        const int b = rectTab.top;
        const int c = rectTab.right;
        const int d = rectTab.bottom;

        if (bSlanted) {
            POINT pts[8];
            BOOL bCut = FALSE;
            SlantedTabOutline(rectTab, nClientRight, bTop, pts, bCut);

            // The fill is clipped to the outline's region and the clip is restored at once, before
            // the outline is drawn.
            const int nSaved = pDC->SaveDC();
            CRgn rgnTab;
            rgnTab.CreatePolygonRgn(pts, 8, WINDING);
            pDC->SelectClipRgn(&rgnTab, RGN_AND);
            pDC->FillSolidRect(rectTab, clrTab == kWTKNoColor ? g.clrBtnFace : clrTab);
            pDC->RestoreDC(nSaved);

            // The outline must not cross the next tab, which overlaps this one's right end.
            const int nSavedOutline = pDC->SaveDC();
            // The tab to the right overlaps this one's end, so its outline is cut out of the clip
            // before this outline is stroked.
            CRect rectNext;
            if (pTabWnd->GetTabRect(iTab + 1, rectNext) && !rectNext.IsRectEmpty()) {
                POINT ptsNext[8];
                BOOL bNextCut = FALSE;
                SlantedTabOutline(rectNext, nClientRight, bTop, ptsNext, bNextCut);
                CRgn rgnNext;
                rgnNext.CreatePolygonRgn(ptsNext, 8, WINDING);
                CRgn rgnAll;
                // A region covering the whole coordinate range minus the next tab; ANDed with the
                // clip, it hides only the next tab.
                rgnAll.CreateRectRgn(-0x7FFF, -0x7FFF, 0x7FFF, 0x7FFF);
                rgnAll.CombineRgn(&rgnAll, &rgnNext, RGN_DIFF);
                pDC->SelectClipRgn(&rgnAll, RGN_AND);
            }
            pDC->Polyline(pts, 8);

            CPen penHilite(PS_SOLID, 1, g.clrBarHilite);
            CPen penShadow(PS_SOLID, 1, g.clrBarShadow);
            // The light edge just inside the slant and the shadow just inside the right end.
            const int dy = bTop ? 1 : -1;
            // The highlight runs one pixel inside the slant and the top, from the second corner to
            // the sixth.
            CPen* pOldPen = pDC->SelectObject(&penHilite);
            pDC->MoveTo(pts[1].x + 1, pts[1].y);
            pDC->LineTo(pts[3].x + 1, pts[3].y);
            pDC->LineTo(pts[4].x, pts[4].y + dy);
            pDC->LineTo(pts[5].x, pts[5].y + dy);
            // A cut tab has no right end of its own, so the shadow is skipped and a vertical line
            // is drawn at the client right instead, with the DC's previous pen.
            if (!bCut) {
                pDC->SelectObject(&penShadow);
                pDC->MoveTo(pts[6].x - 1, pts[6].y);
                pDC->LineTo(pts[7].x - 1, pts[7].y);
            }
            pDC->SelectObject(pOldPen);
            if (bCut) {
                pDC->MoveTo(nClientRight, b);
                pDC->LineTo(nClientRight, d);
            }
            pDC->RestoreDC(nSavedOutline);
        } else {
            // Only an inactive coloured tab is filled, inset one pixel so the outline stays on
            // top.
            if (!bIsActive && clrTab != kWTKNoColor) {
                CRect rectFill = rectTab;
                rectFill.DeflateRect(1, 1);
                pDC->FillSolidRect(rectFill, clrTab);
            }

            CPen penHilite(PS_SOLID, 1, g.clrBarHilite);
            CPen penShadow(PS_SOLID, 1, g.clrBarShadow);
            CGdiObject* pOldPen = pDC->SelectStockObject(BLACK_PEN);
            // Top tabs: black right end, highlight across the top and down the left, and a shadow
            // one pixel inside the right end. Active tabs run to the bottom edge, inactive ones
            // stop a pixel short. Bottom tabs mirror this, with their black edge along the bottom.
            if (bTop) {
                pDC->MoveTo(c, bIsActive ? d : d - 1);
                pDC->LineTo(c, b + 2);
                pDC->LineTo(c - 2, b);
                pDC->SelectObject(&penHilite);
                pDC->LineTo(a + 2, b);
                pDC->LineTo(a, b + 2);
                pDC->LineTo(a, d);
                pDC->SelectObject(&penShadow);
                pDC->MoveTo(c - 1, bIsActive ? d : d - 1);
                pDC->LineTo(c - 1, b + 1);
            } else {
                pDC->SelectObject(&penHilite);
                pDC->MoveTo(a, b);
                pDC->LineTo(a, d - 2);
                pDC->SelectStockObject(BLACK_PEN);
                pDC->LineTo(a + 2, d);
                pDC->LineTo(c - 2, d);
                pDC->LineTo(c, d - 2);
                pDC->LineTo(c, b - 1);
                pDC->SelectObject(&penShadow);
                pDC->MoveTo(a + 3, d - 1);
                pDC->LineTo(c - 2, d - 1);
                pDC->LineTo(c - 1, d - 2);
                pDC->LineTo(c - 1, b - 1);
            }
            pDC->SelectObject(pOldPen != nullptr ? pOldPen->GetSafeHandle() : nullptr);
        }

        // A 3-pixel strip over the shared edge joins the active tab to its page. In slanted style
        // it stops at the client right, and it takes the tab's colour when there is one.
        if (bIsActive) {
            // Joins the active tab to its page.
            CRect rectJoin = bTop ? CRect(a, d, c - 1, d + 3) : CRect(a, b - 3, c - 1, b);
            if (bSlanted)
                rectJoin.right = std::min<int>(rectJoin.right, nClientRight);
            if (bSlanted && clrTab != kWTKNoColor)
                pDC->FillSolidRect(rectJoin, clrTab);
            else
                pDC->FillRect(rectJoin, &WTKGetGlobalData().brBarFace);
        }

        rectContent = rectTab;
        // Slanted content starts after the slant, which is as wide as the tab is high, and ends
        // kTabImageMargin before the right end.
        if (bSlanted) {
            rectContent.right -= kTabImageMargin;
            rectContent.left += rectTab.Height();
        }
    }

    COLORREF clrPrevious = kWTKNoColor;
    const COLORREF clrText = pTabWnd->GetTabTextColor(iTab);
    // Only inactive tabs take their own text colour; kWTKNoColor is passed on so OnDrawTabContent
    // keeps the DC's colour.
    if (!bIsActive && clrText != kWTKNoColor)
        clrPrevious = pDC->SetTextColor(clrText);
    OnDrawTabContent(pDC, rectContent, iTab, bIsActive, pTabWnd, kWTKNoColor);
    if (clrPrevious != kWTKNoColor)
        pDC->SetTextColor(clrPrevious);
    return clrPrevious;
}

// Flat tabs get only a centred label. Other tabs get an image when they have an icon index, a list
// and room for it, followed by the label.
void CWTKVisualManager::OnDrawTabContent(CDC* pDC, CRect rectTab, int iTab, BOOL bIsActive,
                                         const CWTKTabWindowInfo* pTabWnd, COLORREF clrText)
{
    CString strLabel;
    pTabWnd->GetTabLabel(iTab, strLabel);
    const UINT uiNoPrefix = pTabWnd->IsNoPrefix() ? DT_NOPREFIX : 0;
    const int nOldBkMode = pDC->SetBkMode(TRANSPARENT);

    if (pTabWnd->IsFlatStyle()) {
        pDC->DrawText(strLabel, rectTab, kTabFlatTextFormat | uiNoPrefix);
        pDC->SetBkMode(nOldBkMode);
        return;
    }

    const int iIcon = pTabWnd->GetTabIcon(iTab);
    const HIMAGELIST hImages = pTabWnd->GetImageList();
    const CSize sizeImage = pTabWnd->GetImageSize();
    // The tab must be wider than the margin plus the image. The active bottom tab's image is
    // raised one pixel.
    if (iIcon >= 0 && hImages != nullptr && rectTab.Width() > kTabImageMargin + sizeImage.cx) {
        int y = rectTab.top + (rectTab.Height() - sizeImage.cy) / 2;
        if (bIsActive && !pTabWnd->IsTabsOnTop())
            --y;
        ImageList_Draw(hImages, iIcon, pDC->GetSafeHdc(), rectTab.left + kTabImageMargin, y, ILD_TRANSPARENT);
        // The label starts after the image width plus the gap, measured from the tab's left; a
        // 16-pixel image moves it 22 pixels.
        rectTab.left += sizeImage.cx + kTabImageTextGap;
    }

    COLORREF clrOldText = kWTKNoColor;
    // clrText overrides the DC colour only for this label and is set back afterwards.
    if (clrText != kWTKNoColor)
        clrOldText = pDC->SetTextColor(clrText);
    const UINT uiFormat = kTabTextFormat | uiNoPrefix | (pTabWnd->IsSlantedStyle() ? DT_CENTER : 0);
    pDC->DrawText(strLabel, rectTab, uiFormat);
    if (clrOldText != kWTKNoColor)
        pDC->SetTextColor(clrOldText);
    pDC->SetBkMode(nOldBkMode);
}

void CWTKVisualManager::OnFillTabButton(CDC* pDC, CRect rect, CWTKPushButtonInfo* /*pButton*/)
{
    // Tab buttons are filled with the bar face brush, whatever the button's state.
    pDC->FillRect(rect, &WTKGetGlobalData().brBarFace);
}

void CWTKVisualManager::OnDrawTabButtonBorder(CDC* pDC, CRect& rect, CWTKPushButtonInfo* pButton, UINT uiState)
{
    const WTKGlobalData& g = WTKGetGlobalData();
    // Pushed under the mouse, or selected, the frame is sunken and rect moves by 2,2 before the
    // deflate, so its left and top go in by 4 and its right and bottom stay put. Otherwise all
    // four sides go in by 2.
    if ((pButton->IsPushed() && pButton->IsHighlighted()) || (uiState & ODS_SELECTED)) {
        pDC->Draw3dRect(rect, g.clrBtnDkShadow, g.clrBtnHilite);
        rect.OffsetRect(2, 2);
    } else {
        pDC->Draw3dRect(rect, g.clrBtnHilite, g.clrBtnDkShadow);
    }
    rect.DeflateRect(2, 2);
}

void CWTKVisualManager::GetTabFrameColors(const CWTKTabWindowInfo* pTabWnd, COLORREF& clrDark, COLORREF& clrBlack,
                                          COLORREF& clrHighlight, COLORREF& clrFace, COLORREF& clrDarkShadow,
                                          COLORREF& clrLight, HBRUSH& hbrFace, HBRUSH& hbrBlack)
{
    // Every colour comes from the bar colours, except the face, which takes the active slanted
    // tab's colour when it has one. The two brushes are handles of the shared brushes in the
    // global data, not new brushes.
    WTKGlobalData& g = WTKGetGlobalData();
    clrDark = g.clrBarShadow;
    clrBlack = g.clrBarText;
    clrHighlight = g.clrBarHilite;
    clrFace = g.clrBarFace;
    if (pTabWnd->IsSlantedStyle() && pTabWnd->GetActiveTab() >= 0) {
        const COLORREF clrActive = pTabWnd->GetTabBkColor(pTabWnd->GetActiveTab());
        if (clrActive != kWTKNoColor)
            clrFace = clrActive;
    }
    clrDarkShadow = g.clrBarDkShadow;
    clrLight = g.clrBarLight;
    hbrFace = static_cast<HBRUSH>(g.brBarFace.GetSafeHandle());
    hbrBlack = static_cast<HBRUSH>(g.brBtnDkShadow.GetSafeHandle());
}

// Fills the frame with the active slanted tab's colour and returns TRUE. It returns FALSE without
// drawing when the tabs are not slanted, no tab is active, or the active tab has no colour.
BOOL CWTKVisualManager::OnEraseTabsFrame(CDC* pDC, CRect rect, const CWTKTabWindowInfo* pTabWnd)
{
    if (!pTabWnd->IsSlantedStyle() || pTabWnd->GetActiveTab() < 0)
        return FALSE;
    const COLORREF clrActive = pTabWnd->GetTabBkColor(pTabWnd->GetActiveTab());
    if (clrActive == kWTKNoColor)
        return FALSE;
    pDC->FillSolidRect(rect, clrActive);
    return TRUE;
}

BOOL CWTKVisualManager::IsHighlightTabs() const
{
    // The base look never highlights tabs.
    return FALSE;
}

// Fills the background of a checked image and returns the colour for the text drawn over it. Not
// highlighted: button face and bar text colour. Highlighted: highlight fill with an inverted frame
// one pixel in, and the highlight text colour.
COLORREF CWTKVisualManager::OnFillCheckedImageBackground(CDC* pDC, CRect rect, BOOL bHighlighted)
{
    WTKGlobalData& g = WTKGetGlobalData();
    if (!bHighlighted) {
        pDC->FillRect(rect, &g.brBtnFace);
        return g.clrBarText;
    }
    pDC->FillRect(rect, &g.brHilite);
    rect.DeflateRect(1, 1);
    // A one-pixel frame inverted with the DC's brush, so it shows on any highlight colour.
    pDC->PatBlt(rect.left, rect.top, rect.Width(), 1, PATINVERT);
    // The side columns start a row down and are two rows shorter, so the corners are inverted only
    // once; a second inversion would restore them.
    pDC->PatBlt(rect.left, rect.bottom - 1, rect.Width(), 1, PATINVERT);
    pDC->PatBlt(rect.left, rect.top + 1, 1, rect.Height() - 2, PATINVERT);
    pDC->PatBlt(rect.right - 1, rect.top + 1, 1, rect.Height() - 2, PATINVERT);
    return g.clrTextHilite;
}

CSize CWTKVisualManager::GetButtonExtraBorder() const
{
    // The base look adds no extra border around buttons.
    return CSize(0, 0);
}

void CWTKVisualManager::OnFillOutlookBarBackground(CDC* pDC, CRect rect, const CWTKShortcutBarInfo* pBar)
{
    WTKGlobalData& g = WTKGetGlobalData();
    // Bars using button colours take the button face brush; all others take the bar face brush.
    pDC->FillRect(rect, pBar->UsesButtonColors() ? &g.brBtnFace : &g.brBarFace);
}

void CWTKVisualManager::OnDrawOutlookButtonBorder(const CWTKShortcutBarInfo* pBar, CDC* pDC, CRect& rectBtn,
                                                  BOOL bIsPressed, BOOL /*bIsHighlighted*/)
{
    const WTKGlobalData& g = WTKGetGlobalData();
    const BOOL bButtonColors = pBar->UsesButtonColors();
    // A pressed button gets a flat shadow frame, and rect's left and top move in by one, so the
    // caller's content shifts with the press. Otherwise the frame is raised, in button or bar
    // colours.
    if (bIsPressed) {
        const COLORREF clrShadow = bButtonColors ? g.clrBtnShadow : g.clrBarShadow;
        pDC->Draw3dRect(rectBtn, clrShadow, clrShadow);
        ++rectBtn.left;
        ++rectBtn.top;
    } else if (bButtonColors) {
        pDC->Draw3dRect(rectBtn, g.clrBtnHilite, g.clrBtnShadow);
    } else {
        pDC->Draw3dRect(rectBtn, g.clrBarHilite, g.clrBarShadow);
    }
}

void CWTKVisualManager::OnDrawOutlookScrollArrow(const CWTKShortcutBarInfo* pBar, CDC* pDC, CRect rect, BOOL bIsUp)
{
    const WTKGlobalData& g = WTKGetGlobalData();
    const BOOL bButtonColors = pBar->UsesButtonColors();
    CPen penHilite(PS_SOLID, 1, bButtonColors ? g.clrBtnHilite : g.clrBarHilite);
    CPen penDark(PS_SOLID, 1, bButtonColors ? g.clrBtnDkShadow : g.clrBarDkShadow);

    // An isosceles triangle as wide as the rectangle, its light sides towards the top left.
    const int cx = rect.left + rect.Width() / 2;
    // For a 16 by 8 rectangle, nHalf is min(16, 16) / 2 - 1 = 7, so the triangle spans cx - 7 to
    // cx + 7 and rows top to top + 7. It is never less than 1 wide.
    const int nHalf = std::max(1, std::min(rect.Width(), rect.Height() * 2) / 2 - 1);
    const int nTop = rect.top + (rect.Height() - nHalf) / 2;
    const int nBottom = nTop + nHalf;
    CPen* pOldPen = pDC->SelectObject(&penHilite);
    // Up arrows have a light left side and a dark right side and base; down arrows have a light
    // top and left side and a dark right side.
    if (bIsUp) {
        pDC->MoveTo(cx - nHalf, nBottom);
        pDC->LineTo(cx, nTop);
        pDC->SelectObject(&penDark);
        pDC->LineTo(cx + nHalf, nBottom);
        pDC->LineTo(cx - nHalf, nBottom);
    } else {
        pDC->MoveTo(cx + nHalf, nTop);
        pDC->LineTo(cx - nHalf, nTop);
        pDC->LineTo(cx, nBottom);
        pDC->SelectObject(&penDark);
        pDC->LineTo(cx + nHalf, nTop);
    }
    pDC->SelectObject(pOldPen);
}

void CWTKVisualManager::OnFillTasksPaneBackground(CDC* pDC, CRect rect)
{
    // Task panes use the window colour, not a bar colour.
    pDC->FillSolidRect(rect, ::GetSysColor(COLOR_WINDOW));
}

void CWTKVisualManager::OnDrawTasksGroupCaption(CDC* pDC, const CWTKTasksGroupInfo* pGroup, BOOL bIsHighlighted,
                                                BOOL /*bIsSelected*/, BOOL bCanCollapse)
{
    WTKGlobalData& g = WTKGetGlobalData();
    const CRect rectCaption = pGroup->GetCaptionRect();
    const BOOL bSpecial = pGroup->IsSpecial();
    // A special group gets a highlight-coloured caption with window-coloured text; the others get
    // button face with window text.
    pDC->FillSolidRect(rectCaption, bSpecial ? g.clrHilite : g.clrBtnFace);

    int nTextLeft = rectCaption.left + m_nGroupCaptionHorzOffset;
    const HICON hIcon = pGroup->GetIcon();
    const CSize sizeIcon = pGroup->GetIconSize();
    // The icon is drawn only when it is narrower than the caption minus its height, which leaves
    // the square on the right for the collapse box. It sits on the caption's bottom edge.
    if (hIcon != nullptr && sizeIcon.cx < rectCaption.Width() - rectCaption.Height()) {
        pDC->DrawIcon(rectCaption.left + 1, rectCaption.bottom - sizeIcon.cy, hIcon);
        nTextLeft = rectCaption.left + 1 + sizeIcon.cx;
    }

    const CString strText = pGroup->GetCaptionText();
    // The text stops a caption height before the right end, but never left of its own start.
    CRect rectText(nTextLeft, rectCaption.top, std::max<int>(nTextLeft, rectCaption.right - rectCaption.Height()),
                   rectCaption.bottom);
    CFont* pOldFont = pDC->SelectObject(&g.fontBold);
    const COLORREF clrOldText = pDC->SetTextColor(::GetSysColor(bSpecial ? COLOR_WINDOW : COLOR_WINDOWTEXT));
    const int nOldBkMode = pDC->SetBkMode(TRANSPARENT);
    pDC->DrawText(strText, rectText, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
    pDC->SetBkMode(nOldBkMode);
    pDC->SetTextColor(clrOldText);
    pDC->SelectObject(pOldFont);

    // The collapse box is drawn only when the group can collapse and its caption has text.
    if (!bCanCollapse || strText.IsEmpty())
        return;
    const CSize sizeGlyph = GetGlyphSize();
    // The glyph's centre is set about h from the right and bottom. For a caption 25 high with a 9
    // by 9 glyph, h is 13 and the glyph's left is right - 5 - 13 = right - 18. It is dropped when
    // it would stick out of the caption.
    const int h = (rectCaption.Height() + 1) / 2;
    const CPoint pt(std::max<int>(rectCaption.left, rectCaption.right - (sizeGlyph.cx + 1) / 2 - h),
                    std::max<int>(rectCaption.top, rectCaption.bottom - (sizeGlyph.cy + 1) / 2 - h));
    CRect rectBox(pt, sizeGlyph);
    if (rectBox.right > rectCaption.right || rectBox.bottom > rectCaption.bottom)
        return;
    CRect rectFrame = rectBox;
    // A frame 2 pixels outside the glyph, raised when hot and sunken otherwise. A collapsed group
    // shows the down arrow.
    rectFrame.InflateRect(2, 2);
    if (bIsHighlighted)
        pDC->Draw3dRect(rectFrame, g.clrBtnHilite, g.clrBtnShadow);
    else
        pDC->Draw3dRect(rectFrame, g.clrBtnShadow, g.clrBtnHilite);
    DrawGlyph(pDC, pGroup->IsCollapsed() ? CWTKMenuGlyphs::kArrowDown : CWTKMenuGlyphs::kArrowUp, pt);
}

// The base look leaves the group interior as the pane background.
void CWTKVisualManager::OnFillTasksGroupInterior(CDC* /*pDC*/, CRect /*rect*/) {}

// The base look draws no border around the group area.
void CWTKVisualManager::OnDrawTasksGroupAreaBorder(CDC* /*pDC*/, CRect /*rect*/, BOOL /*bSpecial*/) {}

// The frame has a left, a bottom and a right line but no top. The right line ends at top - 1
// because LineTo leaves out its end pixel, so it still reaches the top row.
void CWTKVisualManager::OnDrawTasksGroupFrame(CDC* pDC, CRect rect, BOOL bSpecial, BOOL /*bNoTitle*/)
{
    CPen pen(PS_SOLID, 1, bSpecial ? WTKGetGlobalData().clrHilite : WTKGetGlobalData().clrBtnFace);
    CPen* pOldPen = pDC->SelectObject(&pen);
    pDC->MoveTo(rect.left, rect.top);
    pDC->LineTo(rect.left, rect.bottom - 1);
    pDC->LineTo(rect.right - 1, rect.bottom - 1);
    pDC->LineTo(rect.right - 1, rect.top - 1);
    pDC->SelectObject(pOldPen);
}

void CWTKVisualManager::OnDrawTask(CDC* pDC, const CWTKTaskInfo* pTask, HIMAGELIST hIcons, BOOL bIsHighlighted)
{
    WTKGlobalData& g = WTKGetGlobalData();
    CRect rect = pTask->GetRect();
    // A separator is a single line across the vertical middle, in the bar face colour, with no
    // icon or text.
    if (pTask->IsSeparator()) {
        const int y = rect.top + rect.Height() / 2;
        pDC->FillSolidRect(rect.left, y, rect.Width(), 1, g.clrBarFace);
        return;
    }

    const int iIcon = pTask->GetIcon();
    // The icon sits at the left, centred vertically, and the text moves past it by the icon width
    // plus m_nTasksIconHorzOffset.
    if (hIcons != nullptr && iIcon >= 0) {
        int cx = 0;
        int cy = 0;
        ImageList_GetIconSize(hIcons, &cx, &cy);
        ImageList_Draw(hIcons, iIcon, pDC->GetSafeHdc(), rect.left, rect.top + (rect.Height() - cy) / 2,
                       ILD_TRANSPARENT);
        rect.left += cx + m_nTasksIconHorzOffset;
    }

    // Hot tasks are underlined. Disabled tasks use the grayed text colour, enabled ones the window
    // text colour.
    CFont* pOldFont = pDC->SelectObject(bIsHighlighted ? &g.fontUnderline : &g.fontRegular);
    const COLORREF clrOldText =
        pDC->SetTextColor(pTask->IsEnabled() ? ::GetSysColor(COLOR_WINDOWTEXT) : g.clrGrayedText);
    const int nOldBkMode = pDC->SetBkMode(TRANSPARENT);
    pDC->DrawText(pTask->GetText(), rect, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
    pDC->SetBkMode(nOldBkMode);
    pDC->SetTextColor(clrOldText);
    pDC->SelectObject(pOldFont);
}

void CWTKVisualManager::OnDrawScrollButton(CDC* pDC, CRect rect, int nExtraTop, int nGlyph, BOOL bHighlighted)
{
    const WTKGlobalData& g = WTKGetGlobalData();
    CRect rectFill = rect;
    // The fill reaches nExtraTop pixels above the button; the highlight and frame cover only the
    // button itself.
    rectFill.top -= nExtraTop;
    pDC->FillRect(rectFill, &WTKGetGlobalData().brBarFace);
    if (bHighlighted) {
        {
            CWTKPaintTools tools(pDC);
            tools.HighlightRect(rect);
        }
        pDC->Draw3dRect(rect, g.clrBarHilite, g.clrBarDkShadow);
    }
    const CSize sizeGlyph = GetGlyphSize();
    DrawGlyph(pDC, nGlyph,
              CPoint(rect.left + (rect.Width() - sizeGlyph.cx) / 2, rect.top + (rect.Height() - sizeGlyph.cy) / 2));
}

void CWTKVisualManager::OnDrawExpandingBox(CDC* pDC, CRect rect, BOOL bIsOpened, COLORREF colorBox)
{
    // A frame in colorBox around a minus sign inset 2 pixels. A closed box adds the vertical
    // stroke that makes it a plus.
    pDC->Draw3dRect(rect, colorBox, colorBox);
    rect.DeflateRect(2, 2);
    const CPoint ptCenter = rect.CenterPoint();
    CPen pen(PS_SOLID, 1, WTKGetGlobalData().clrBtnText);
    CPen* pOldPen = pDC->SelectObject(&pen);
    pDC->MoveTo(rect.left, ptCenter.y);
    pDC->LineTo(rect.right, ptCenter.y);
    if (!bIsOpened) {
        pDC->MoveTo(ptCenter.x, rect.top);
        pDC->LineTo(ptCenter.x, rect.bottom);
    }
    pDC->SelectObject(pOldPen);
}

int CWTKVisualManager::GetShowAllMenuItemsHeight(CDC* /*pDC*/, const CSize& /*sizeDefault*/)
{
    // The glyph height plus 3 pixels above and below.
    return GetGlyphSize().cy + 6;
}

void CWTKVisualManager::OnDrawShowAllMenuItems(CDC* pDC, CRect rect, int /*state*/)
{
    const CSize sizeGlyph = GetGlyphSize();
    // The chevron is centred in rect, whatever the state.
    DrawGlyph(pDC, CWTKMenuGlyphs::kChevronDown,
              CPoint(rect.left + (rect.Width() - sizeGlyph.cx) / 2, rect.top + (rect.Height() - sizeGlyph.cy) / 2));
}

void CWTKVisualManager::OnDrawControlBorder(CWnd* pWndCtrl)
{
    if (pWndCtrl == nullptr || pWndCtrl->GetSafeHwnd() == nullptr)
        return;
    // A window DC covers the whole window including its non-client area, and its origin is the
    // window's top-left corner, so the rectangle is moved to 0,0 before the sunken frame is drawn.
    CWindowDC dc(pWndCtrl);
    CRect rect;
    ::GetWindowRect(pWndCtrl->GetSafeHwnd(), rect);
    rect.OffsetRect(-rect.left, -rect.top);
    dc.Draw3dRect(rect, WTKGetGlobalData().clrBarDkShadow, WTKGetGlobalData().clrBarHilite);
}

int CWTKVisualManager::GetMenuImageMargin() const
{
    // The base look keeps 2 pixels around menu images.
    return 2;
}

BOOL CWTKVisualManager::IsBaseLook() const
{
    // TRUE marks this class as the base look.
    return TRUE;
}

int CWTKVisualManager::GetPushButtonMargin() const
{
    // The base look keeps 2 pixels inside push buttons.
    return 2;
}

BOOL CWTKVisualManager::IsOffsetPressedButton() const
{
    // Pressed buttons have their content drawn offset.
    return TRUE;
}

int CWTKVisualManager::GetMetricA() const
{
    return m_nMetricA;
}

int CWTKVisualManager::GetMetricB() const
{
    return m_nMetricB;
}

CRect CWTKVisualManager::GetDockAreaSpan(const CWTKBarInfo* /*pBar*/) const
{
    // The base look returns an empty rectangle for every bar.
    return CRect();
}
