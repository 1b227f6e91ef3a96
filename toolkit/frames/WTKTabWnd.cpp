/*
 * Implements a tab window that keeps an array of tab records, each tied to a child window, and
 * shows the active child in the area beside a row of tabs. Calls that change tabs (InsertTab,
 * RemoveTab, ShowTab, the label, icon and colour setters) edit the array and then call
 * RecalcLayout. RecalcLayout places the scroll and close buttons, the optional shared scroll bar
 * and the child area, measures each tab and positions the tabs at the current horizontal offset.
 * SetActiveTab swaps which child is shown and scrolls the new tab into view through EnsureVisible.
 * Create turns one style constant into flags before the window exists, because OnCreate, layout
 * and scrolling all read them. Button clicks return through OnCommand, which moves the offset or
 * closes the active child.
 */
#include "frames/WTKTabWnd.h"

#include "frames/WTKTabMessages.h"

#include "docview/FrameWnd.h"
#include "foundation/WTKGlobalData.h"
#include "foundation/WTKMenuGlyphs.h"
#include "foundation/WTKVisualManager.h"

#include "core/ResourceHandle.h"
#include "docview/FrameWnd.h"
#include "docview/View.h"
#include "gdi/DC.h"
#include "win/MeasureDC.h"
#include "win/Edit.h"
#include "win/MessageMap.h"
#include "win/ScrollBar.h"
#include "win/ToolTipCtrl.h"

#include <algorithm>

// Registers runtime class information, so the window can be created from its class and tested with
// IsKindOf.
IMPLEMENT_DYNCREATE(CWTKTabWnd, CWnd)

namespace {

// WS_CLIPCHILDREN keeps this window's painting out of the areas its hosted child windows cover.
constexpr DWORD kTabWndStyle = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN;
// Owner-drawn, so the system does not paint the button faces itself.
constexpr DWORD kButtonStyle = WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON | BS_OWNERDRAW;
// All buttons and the shared scroll bar use this one ID; OnCommand tells them apart by window
// handle instead.
constexpr UINT kButtonId = static_cast<UINT>(-1);
// Scroll buttons repeat while held, except in the slanted style (which scrolls by whole tabs).
constexpr int kScrollRepeatMs = 50;
// A scroll button step in pixels.
constexpr int kScrollStep = 20;
// Tab width beyond its label: a gap on each side of the label and the tab's edges.
constexpr int kTabLabelPadding = 4;
constexpr int kTabEdgePadding = 8;
// Scroll buttons are at most the menu images' width plus this.
constexpr int kScrollButtonImagePadding = 6;
// The shared scroll bar keeps this far from the window side, and its splitter is this wide.
constexpr int kScrollBarInset = 2;
constexpr int kSplitterWidth = 5;

// These tooltip texts are used only in the non-flat style with a close button (OnCreate).
constexpr char kToolTipClose[] = "Close";
constexpr char kToolTipScrollLeft[] = "Scroll Left";
constexpr char kToolTipScrollRight[] = "Scroll Right";
// InsertTab compares a child's window class with this, ignoring case, to set the list-view flag.
constexpr char kListViewClass[] = "SysListView32";
// Face name for the flat style's fonts; SetupFlatFonts picks the height.
constexpr char kFlatFontFace[] = "Arial";

// Auto colours at 8 bits per pixel or fewer, and above.
constexpr COLORREF kAutoColors8[] = {0x00FF00, 0xFFFF00, 0xFF00FF, 0xC0C0C0, 0x00FFFF};
// A tab without its own background colour takes the entry at its index modulo the table size, so
// the colours repeat in order.
constexpr COLORREF kAutoColors[] = {0xE6AF94, 0x75DBFF, 0x9FCDBD, 0x9F9EF0, 0xE1A6BA, 0xB4BF9A, 0x83B6F7, 0xBBA4D5};

// A button is shown or hidden only when that changes.
void ShowChild(CWnd& wnd, BOOL bShow)
{
    // Compares both sides as booleans, so any non-zero BOOL counts as "show".
    if (((wnd.GetStyle() & WS_VISIBLE) != 0) != (bShow != FALSE))
        wnd.ShowWindow(bShow ? SW_SHOWNOACTIVATE : SW_HIDE);
}

// Returns the character height in pixels that a measuring DC reports for the font;
// CreateFittingFont compares it with the tab height.
int TextHeight(CFont& font)
{
    CMeasureDC dc;
    // The old font is restored afterwards, so the measured font is not left selected in the DC.
    CFont* pOld = dc.SelectObject(&font);
    TEXTMETRICA tm {};
    dc.GetTextMetrics(&tm);
    dc.SelectObject(pOld);
    return tm.tmHeight;
}

}  // namespace

// Routes the listed window messages to this class's handlers; WM_PRINTCLIENT goes through the
// generic ON_MESSAGE entry.
BEGIN_MESSAGE_MAP(CWTKTabWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_HSCROLL()
    ON_WM_SETCURSOR()
    ON_WM_CANCELMODE()
    ON_WM_SETTINGCHANGE()
    ON_WM_SYSCOLORCHANGE()
    ON_WM_TIMER()
    ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
END_MESSAGE_MAP()

CWTKTabWnd::CWTKTabWnd() = default;

// OnDestroy normally empties the tab array first, so this loop matters only if the window was
// never created. Hosted child windows are not destroyed here, only freed records and owned helper
// objects.
CWTKTabWnd::~CWTKTabWnd()
{
    for (INT_PTR i = 0; i < m_arTabs.GetSize(); ++i)
        delete m_arTabs[i];
    m_arTabs.RemoveAll();
    delete m_pToolTip;
    delete m_pInPlaceEdit;
    delete m_pScrollBar;
}

// Example: kStyleFlatSharedScroll sets m_bFlat and m_bSharedScroll but not m_bScroll, so no scroll
// buttons are made, while kStyleFlat sets m_bFlat and m_bScroll. The flags are set before
// CWnd::Create because OnCreate runs inside it and reads them.
BOOL CWTKTabWnd::Create(int nStyle, const RECT& rect, CWnd* pParentWnd, UINT nID, int nLocation, BOOL bCloseBtn)
{
    m_bFlat = nStyle == kStyleFlat || nStyle == kStyleFlatSharedScroll;
    m_bSharedScroll = nStyle == kStyleFlatSharedScroll;
    m_bScroll = nStyle == kStyleFlat || nStyle == kStyle3DScrolled || nStyle == kStyleSlanted;
    m_bIsSlanted = nStyle == kStyleSlanted;
    // Tab highlighting can be on only in the slanted style, and then only if the visual manager
    // asks for it.
    m_bHighLightTabs = m_bIsSlanted && CWTKVisualManager::GetInstance()->IsHighlightTabs();
    m_location = nLocation;
    m_bCloseBtn = bCloseBtn;
    // CS_DBLCLKS is needed for the window to receive double-click messages.
    LPCSTR lpszClass = RegisterWndClass(CS_DBLCLKS, ClassArrowCursor());
    return CWnd::Create(lpszClass, "", kTabWndStyle, rect, pParentWnd, nID);
}

int CWTKTabWnd::OnCreate(LPCREATESTRUCTA lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    const WTKGlobalData& g = WTKGetGlobalData();

    if (m_bScroll) {
        // A button goes into m_lstButtons only if its window was created, so a failed Create
        // leaves it out of the list.
        auto addButton = [this](CWTKTabButton& button, int nImage, int nImageDisabled) {
            if (!button.Create("", kButtonStyle, CRect(0, 0, 0, 0), this, kButtonId))
                return;
            button.SetTabWnd(this);
            button.SetStdImage(nImage, nImageDisabled);
            button.m_bDrawFocus = FALSE;
            m_lstButtons.push_back(&button);
        };
        // Only the flat style creates the first and last buttons. Other styles leave them without
        // a window, and the layout and enable code skip any button that has no HWND.
        if (m_bFlat) {
            addButton(m_btnScrollFirst, CWTKMenuGlyphs::kChevronLeft, -1);
            addButton(m_btnScrollLast, CWTKMenuGlyphs::kChevronRight, -1);
        }
        addButton(m_btnScrollLeft, CWTKMenuGlyphs::kArrowLeft, CWTKMenuGlyphs::kArrowLeftDisabled);
        addButton(m_btnScrollRight, CWTKMenuGlyphs::kArrowRight, CWTKMenuGlyphs::kArrowRightDisabled);
        addButton(m_btnClose, CWTKMenuGlyphs::kCloseSmall, CWTKMenuGlyphs::kCloseSmallDisabled);
        if (!m_bIsSlanted) {
            m_btnScrollLeft.SetAutoRepeatMode(kScrollRepeatMs);
            m_btnScrollRight.SetAutoRepeatMode(kScrollRepeatMs);
        }
        // Button tooltips exist only in the non-flat style with a close button; every other
        // combination shows none.
        if (!m_bFlat && m_bCloseBtn) {
            m_btnClose.SetTooltip(kToolTipClose);
            m_btnScrollLeft.SetTooltip(kToolTipScrollLeft);
            m_btnScrollRight.SetTooltip(kToolTipScrollRight);
        }
    }

    // The scroll bar starts with an empty rectangle; RecalcLayout sizes it beside the splitter.
    if (m_bSharedScroll) {
        m_pScrollBar = new CScrollBar;
        m_pScrollBar->Create(WS_CHILD | WS_VISIBLE | SBS_HORZ, CRect(0, 0, 0, 0), this, kButtonId);
    }

    // The flat style paints its active tab with a brush and has no tab tooltips. Other styles get
    // a tooltip control, and InsertTab adds one tool per tab.
    if (m_bFlat) {
        CreateFlatBrush();
    } else {
        m_pToolTip = new CToolTipCtrl;
        if (m_pToolTip->Create(this, TTS_ALWAYSTIP)) {
            m_pToolTip->Activate(TRUE);
            // A value of -1 in the global data leaves the tooltip at its default width.
            if (g.nMaxToolTipWidth != -1)
                m_pToolTip->SetMaxTipWidth(g.nMaxToolTipWidth);
            // With no insert-after window, the tooltip moves to the top of the z-order without
            // moving, sizing or activating.
            m_pToolTip->SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        }
    }

    // Heights must exist before any layout reads m_nTabsHeight; in the flat style SetTabsHeight
    // also builds the fonts.
    InitAutoColors();
    SetTabsHeight();
    return 0;
}

// Unlike the destructor, this destroys hosted windows when m_bAutoDestroyWindow is set. It also
// resets the count and active index, so later calls see an empty control.
void CWTKTabWnd::OnDestroy()
{
    DestroyInPlaceEdit();
    for (INT_PTR i = 0; i < m_arTabs.GetSize(); ++i) {
        CWTKTabInfo* pTab = m_arTabs[i];
        // ::IsWindow skips a child window that was already destroyed elsewhere.
        if (m_bAutoDestroyWindow && pTab->m_pWnd != nullptr && ::IsWindow(pTab->m_pWnd->GetSafeHwnd()))
            pTab->m_pWnd->DestroyWindow();
        delete pTab;
    }
    m_arTabs.RemoveAll();
    m_iTabsNum = 0;
    m_iActiveTab = -1;
    m_brActiveTab.DeleteObject();
    if (m_pToolTip != nullptr && m_pToolTip->GetSafeHwnd() != nullptr)
        m_pToolTip->DestroyWindow();
    CWnd::OnDestroy();
}

// ---- Tabs ----

void CWTKTabWnd::AddTab(CWnd* pTabWnd, LPCSTR lpszTabLabel, UINT uiImageId)
{
    // -1 appends, because InsertTab treats any out-of-range position as the end.
    InsertTab(pTabWnd, lpszTabLabel, -1, uiImageId);
}

void CWTKTabWnd::AddTab(CWnd* pTabWnd, UINT uiResTabLabel, UINT uiImageId)
{
    CString strLabel;
    strLabel.LoadString(uiResTabLabel);
    InsertTab(pTabWnd, strLabel, -1, uiImageId);
}

// Example: with 3 tabs and tab 1 active, inserting at 0 puts the new tab at index 0 and moves the
// active index to 2, so the same window stays active.
void CWTKTabWnd::InsertTab(CWnd* pNewWnd, LPCSTR lpszTabLabel, int nInsertAt, UINT uiImageId)
{
    // A null window is ignored, because every tab record needs a window.
    if (pNewWnd == nullptr)
        return;
    if (nInsertAt < 0 || nInsertAt > m_iTabsNum)
        nInsertAt = m_iTabsNum;

    const CString strLabel = lpszTabLabel != nullptr ? lpszTabLabel : "";
    // Flat tabs never carry an icon (-1). IDs come from a counter that only RemoveAllTabs resets,
    // so they stay unique among live tabs and serve as tooltip tool IDs.
    auto* pTab = new CWTKTabInfo(strLabel, m_bFlat ? static_cast<UINT>(-1) : uiImageId, pNewWnd, m_nNextTabID++);
    // An empty label makes the tab icon-only; its width then ignores text.
    pTab->m_bIconOnly = strLabel.IsEmpty();
    // The class name is read only for an existing window; otherwise it stays empty and the
    // list-view flag is FALSE.
    char szClass[64] = {};
    if (pNewWnd->GetSafeHwnd() != nullptr)
        ::GetClassNameA(pNewWnd->GetSafeHwnd(), szClass, sizeof(szClass));
    pTab->m_bIsListView = lstrcmpiA(szClass, kListViewClass) == 0;
    m_arTabs.InsertAt(nInsertAt, pTab);
    ++m_iTabsNum;

    if (m_pToolTip != nullptr && m_pToolTip->GetSafeHwnd() != nullptr) {
        CRect rectEmpty(0, 0, 0, 0);
        // Each tab becomes a tooltip tool keyed by its tab ID with an empty rectangle;
        // UpdateToolTipRects sets the real rectangle after layout.
        m_pToolTip->AddTool(this, strLabel, rectEmpty, static_cast<UINT_PTR>(pTab->m_iTabID));
    }

    // The active tab stays the one it was: an insertion before it moves its index.
    if (m_iActiveTab >= 0 && nInsertAt <= m_iActiveTab)
        ++m_iActiveTab;

    // Layout runs before activation, so m_rectWndArea is current when SetActiveTab sizes the
    // window.
    RecalcLayout();

    // The first tab is activated at once. m_iActiveTab is still -1 here, so SetActiveTab makes a
    // full change rather than returning early.
    if (m_iTabsNum == 1) {
        SetActiveTab(0);
        return;
    }
    // The new window is shown or hidden to match whether it is the active tab and whether inactive
    // windows are hidden.
    if (pNewWnd->GetSafeHwnd() != nullptr) {
        if (nInsertAt == m_iActiveTab) {
            pNewWnd->ShowWindow(SW_SHOWNOACTIVATE);
            if (m_bAutoSizeWindow)
                FwPlaceChild(pNewWnd->GetSafeHwnd(), m_rectWndArea);
        } else if (m_bHideInactiveWnd)
            pNewWnd->ShowWindow(SW_HIDE);
    }
    // When inactive windows stay visible, they share the same area, so the active one is raised
    // above the rest.
    if (!m_bHideInactiveWnd) {
        CWnd* pActive = GetActiveWnd();
        if (pActive != nullptr)
            pActive->BringWindowToTop();
    }
}

// Removing the only tab falls back to RemoveAllTabs, which also resets the ID counter and the
// scroll state.
BOOL CWTKTabWnd::RemoveTab(int iTab)
{
    if (iTab < 0 || iTab >= m_iTabsNum)
        return FALSE;
    if (m_iTabsNum == 1) {
        RemoveAllTabs();
        return TRUE;
    }

    DestroyInPlaceEdit();
    CWTKTabInfo* pTab = m_arTabs[iTab];
    if (m_pToolTip != nullptr && m_pToolTip->GetSafeHwnd() != nullptr)
        m_pToolTip->DelTool(this, static_cast<UINT_PTR>(pTab->m_iTabID));
    m_arTabs.RemoveAt(iTab);
    --m_iTabsNum;
    if (m_bAutoDestroyWindow && pTab->m_pWnd != nullptr && ::IsWindow(pTab->m_pWnd->GetSafeHwnd()))
        pTab->m_pWnd->DestroyWindow();
    delete pTab;

    // Example: active 3, remove 1 gives 2 (same window); active 1, remove 1 gives 0, its left
    // neighbour; active 0, remove 0 gives -1, clamped to 0.
    const int iPrevActive = m_iActiveTab;
    int iNewActive = m_iActiveTab;
    if (iNewActive >= iTab)
        --iNewActive;
    iNewActive = std::clamp(iNewActive, 0, m_iTabsNum - 1);
    // A highlight index past the new end is dropped.
    if (m_iHighlighted >= m_iTabsNum)
        m_iHighlighted = -1;

    // The removed tab was the active one: its successor's window is still hidden, so it must be
    // activated as a change, not found already active.
    if (iPrevActive == iTab)
        m_iActiveTab = -1;
    else
        m_iActiveTab = iNewActive;
    RecalcLayout();
    SetActiveTab(iNewActive);

    // The parent gets the new and previous active index. When the active tab itself was removed,
    // the previous index now names a different tab or lies past the end.
    CWnd* pParent = GetParent();
    if (pParent != nullptr)
        pParent->SendMessage(WTKM_ONCHANGE_ACTIVE_TAB, static_cast<WPARAM>(m_iActiveTab),
                             static_cast<LPARAM>(iPrevActive));
    return TRUE;
}

// Resets every counter, including the next tab ID, so IDs start again at 1.
void CWTKTabWnd::RemoveAllTabs()
{
    DestroyInPlaceEdit();
    for (INT_PTR i = 0; i < m_arTabs.GetSize(); ++i) {
        CWTKTabInfo* pTab = m_arTabs[i];
        if (m_pToolTip != nullptr && m_pToolTip->GetSafeHwnd() != nullptr)
            m_pToolTip->DelTool(this, static_cast<UINT_PTR>(pTab->m_iTabID));
        if (m_bAutoDestroyWindow && pTab->m_pWnd != nullptr && ::IsWindow(pTab->m_pWnd->GetSafeHwnd()))
            pTab->m_pWnd->DestroyWindow();
        delete pTab;
    }
    m_arTabs.RemoveAll();
    m_iTabsNum = 0;
    m_iActiveTab = -1;
    m_nNextTabID = 1;
    m_iHighlighted = -1;
    m_nTabsHorzOffset = 0;
    m_nFirstVisibleTab = 0;
    RecalcLayout();
    // m_hWnd is checked because tabs can be cleared when no window exists.
    if (m_hWnd != nullptr)
        Invalidate();
}

// Hiding a tab hides its window but leaves the active index alone. Showing the tab again does not
// show its window; that happens when it is activated.
BOOL CWTKTabWnd::ShowTab(int iTab, BOOL bShow)
{
    if (iTab < 0 || iTab >= m_iTabsNum)
        return FALSE;
    CWTKTabInfo* pTab = m_arTabs[iTab];
    if (pTab->m_bVisible == bShow)
        return TRUE;
    pTab->m_bVisible = bShow;
    if (!bShow && pTab->m_pWnd != nullptr && pTab->m_pWnd->GetSafeHwnd() != nullptr)
        pTab->m_pWnd->ShowWindow(SW_HIDE);
    RecalcLayout();
    if (m_hWnd != nullptr)
        Invalidate();
    return TRUE;
}

// RecalcLayout uses this count to decide whether to collapse the tab row.
int CWTKTabWnd::GetVisibleTabsNum() const
{
    int nCount = 0;
    for (int i = 0; i < m_iTabsNum; ++i) {
        if (m_arTabs[i]->m_bVisible)
            ++nCount;
    }
    return nCount;
}

BOOL CWTKTabWnd::IsTabVisible(int iTab) const
{
    return iTab >= 0 && iTab < m_iTabsNum && m_arTabs[iTab]->m_bVisible;
}

CWnd* CWTKTabWnd::GetTabWnd(int iTab) const
{
    return iTab >= 0 && iTab < m_iTabsNum ? m_arTabs[iTab]->m_pWnd : nullptr;
}

CWnd* CWTKTabWnd::GetActiveWnd() const
{
    return GetTabWnd(m_iActiveTab);
}

int CWTKTabWnd::GetTabFromWnd(CWnd* pWnd) const
{
    for (int i = 0; i < m_iTabsNum; ++i) {
        if (m_arTabs[i]->m_pWnd == pWnd)
            return i;
    }
    return -1;
}

// Slanted tabs overlap, so the active tab is tested first. Its top-left corner region, within a
// radius of height/sqrt(2), belongs to the nearest visible tab to its left. Example: height 20,
// point 5 right and 5 down gives 25+25=50 < 200, so it goes left; a point 15,15 gives 450 and
// stays active.
int CWTKTabWnd::GetTabFromPoint(CPoint& pt) const
{
    if (!m_rectTabStrip.PtInRect(pt))
        return -1;

    if (m_bIsSlanted && m_iActiveTab >= 0 && m_arTabs[m_iActiveTab]->m_bVisible) {
        const CRect& rect = m_arTabs[m_iActiveTab]->m_rect;
        if (rect.PtInRect(pt)) {
            const int nHeight = rect.Height();
            const int dx = pt.x - rect.left;
            const int dy = pt.y - rect.top;
            const BOOL bInSlant = pt.x < rect.left + nHeight && dx * dx + dy * dy < nHeight * nHeight / 2;
            if (!bInSlant)
                return m_iActiveTab;
            for (int i = m_iActiveTab - 1; i >= 0; --i) {
                if (m_arTabs[i]->m_bVisible)
                    return i;
            }
            return m_iActiveTab;
        }
    }

    // Otherwise the lowest-indexed visible tab whose rectangle holds the point wins.
    for (int i = 0; i < m_iTabsNum; ++i) {
        if (m_arTabs[i]->m_bVisible && m_arTabs[i]->m_rect.PtInRect(pt))
            return i;
    }
    return -1;
}

BOOL CWTKTabWnd::GetTabLabel(int iTab, CString& strLabel) const
{
    if (iTab < 0 || iTab >= m_iTabsNum)
        return FALSE;
    strLabel = m_arTabs[iTab]->m_bIconOnly ? CString() : m_arTabs[iTab]->m_strText;
    return TRUE;
}

BOOL CWTKTabWnd::SetTabLabel(int iTab, const CString& strLabel)
{
    // An empty label is refused, so this call can never turn a tab icon-only.
    if (iTab < 0 || iTab >= m_iTabsNum || strLabel.IsEmpty())
        return FALSE;
    CWTKTabInfo* pTab = m_arTabs[iTab];
    pTab->m_strText = strLabel;
    pTab->m_bIconOnly = FALSE;
    if (m_pToolTip != nullptr && m_pToolTip->GetSafeHwnd() != nullptr)
        m_pToolTip->UpdateTipText(strLabel, this, static_cast<UINT_PTR>(pTab->m_iTabID));
    RecalcLayout();
    if (m_hWnd != nullptr)
        Invalidate();
    return TRUE;
}

int CWTKTabWnd::GetTabIcon(int iTab) const
{
    if (iTab < 0 || iTab >= m_iTabsNum)
        return -1;
    // An icon stored as (UINT)-1 comes back as -1, meaning the tab has no icon.
    return static_cast<int>(m_arTabs[iTab]->m_uiIcon);
}

BOOL CWTKTabWnd::SetTabIcon(int iTab, UINT uiIcon)
{
    if (iTab < 0 || iTab >= m_iTabsNum)
        return FALSE;
    // The flat style discards icons, as InsertTab does.
    m_arTabs[iTab]->m_uiIcon = m_bFlat ? static_cast<UINT>(-1) : uiIcon;
    RecalcLayout();
    if (m_hWnd != nullptr)
        Invalidate();
    return TRUE;
}

int CWTKTabWnd::GetTabID(int iTab) const
{
    return iTab >= 0 && iTab < m_iTabsNum ? m_arTabs[iTab]->m_iTabID : -1;
}

BOOL CWTKTabWnd::GetTabRect(int iTab, CRect& rect) const
{
    // Hidden tabs report FALSE and an empty rectangle, matching the empty rectangles
    // SetTabsScrollPositions gives them.
    if (iTab < 0 || iTab >= m_iTabsNum || !m_arTabs[iTab]->m_bVisible) {
        rect.SetRectEmpty();
        return FALSE;
    }
    rect = m_arTabs[iTab]->m_rect;
    return TRUE;
}

COLORREF CWTKTabWnd::GetTabBkColor(int iTab) const
{
    if (iTab < 0 || iTab >= m_iTabsNum)
        return static_cast<COLORREF>(-1);
    // A tab with no colour of its own (-1) takes table entry iTab modulo the size; with 8 entries,
    // tab 10 gets entry 2.
    const COLORREF clr = m_arTabs[iTab]->m_clrBack;
    // An empty table (auto colours switched on before any were made) has no entry to give.
    if (clr == static_cast<COLORREF>(-1) && m_bIsAutoColor && m_arAutoColors.GetSize() > 0)
        return m_arAutoColors[iTab % m_arAutoColors.GetSize()];
    return clr;
}

BOOL CWTKTabWnd::SetTabBkColor(int iTab, COLORREF color)
{
    if (iTab < 0 || iTab >= m_iTabsNum)
        return FALSE;
    m_arTabs[iTab]->m_clrBack = color;
    if (m_hWnd != nullptr)
        Invalidate();
    return TRUE;
}

COLORREF CWTKTabWnd::GetTabTextColor(int iTab) const
{
    return iTab >= 0 && iTab < m_iTabsNum ? m_arTabs[iTab]->m_clrText : static_cast<COLORREF>(-1);
}

BOOL CWTKTabWnd::SetTabTextColor(int iTab, COLORREF color)
{
    if (iTab < 0 || iTab >= m_iTabsNum)
        return FALSE;
    m_arTabs[iTab]->m_clrText = color;
    if (m_hWnd != nullptr)
        Invalidate();
    return TRUE;
}

// ---- Activation ----

BOOL CWTKTabWnd::SetActiveTab(int iTab)
{
    // Activating the current tab returns TRUE without doing anything. This is why RemoveTab sets
    // m_iActiveTab to -1 when it needs the full switch.
    if (iTab < 0 || iTab >= m_iTabsNum)
        return FALSE;
    if (iTab == m_iActiveTab)
        return TRUE;

    const int iPrev = m_iActiveTab;
    CWnd* pOld = GetTabWnd(iPrev);
    // The old window is hidden only when inactive windows are hidden; otherwise it stays under the
    // new window, which is raised.
    if (pOld != nullptr && pOld->GetSafeHwnd() != nullptr && m_bHideInactiveWnd)
        pOld->ShowWindow(SW_HIDE);

    m_iActiveTab = iTab;
    CWnd* pNew = GetTabWnd(iTab);
    if (pNew != nullptr && pNew->GetSafeHwnd() != nullptr) {
        pNew->ShowWindow(SW_SHOWNOACTIVATE);
        if (!m_bHideInactiveWnd)
            pNew->BringWindowToTop();
        if (m_bAutoSizeWindow && !m_rectWndArea.IsRectEmpty()) {
            // A size change makes the window lay itself out and repaint.
            pNew->SetWindowPos(nullptr, m_rectWndArea.left, m_rectWndArea.top, m_rectWndArea.Width() + 1,
                               m_rectWndArea.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
            // The first call is one pixel wider, so the window always sees a real size change even
            // if it already had this size; this call restores the exact size.
            pNew->SetWindowPos(nullptr, m_rectWndArea.left, m_rectWndArea.top, m_rectWndArea.Width(),
                               m_rectWndArea.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }

    // Scrolls the row so the new tab is in view, then brings the shared scroll bar into line with
    // it.
    EnsureVisible(iTab);
    if (m_bSharedScroll)
        SynchronizeScrollBar();
    // RDW_ALLCHILDREN repaints the hosted windows as well as the tab row.
    if (m_hWnd != nullptr)
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);

    // A tab chosen while its frame is hidden (state restored at start) leaves the keys where they
    // are: focus moved into a hidden frame activates it unseen, and the frame then shows with its
    // caption drawn inactive although it has the keys.
    if (iPrev >= 0 && pNew != nullptr && pNew->GetSafeHwnd() != nullptr && IsWindowVisible()) {
        // A view is activated through its frame, so the frame's active view follows; any other
        // window just takes the focus.
        CFrameWnd* pFrame = pNew->GetParentFrame();
        if (pFrame != nullptr && pNew->IsKindOf(RUNTIME_CLASS(CView)))
            pFrame->SetActiveView(static_cast<CView*>(pNew));
        else
            pNew->SetFocus();
    }
    return TRUE;
}

// Walks the ring at most once. Example: with 4 tabs and tab 3 active, "next" gives 0. With none
// active, "next" starts from the last index and lands on 0, and "previous" starts at 0 and lands
// on 3.
void CWTKTabWnd::ActivateNextVisibleTab(BOOL bNext)
{
    if (m_iTabsNum == 0)
        return;
    const int iStart = m_iActiveTab < 0 ? (bNext ? m_iTabsNum - 1 : 0) : m_iActiveTab;
    int iTab = iStart;
    for (int n = 0; n < m_iTabsNum; ++n) {
        iTab = bNext ? (iTab + 1) % m_iTabsNum : (iTab + m_iTabsNum - 1) % m_iTabsNum;
        if (m_arTabs[iTab]->m_bVisible)
            break;
    }
    // Stops if the walk comes back to the active tab (the only visible one) or finds no visible
    // tab.
    if (iTab == m_iActiveTab || !m_arTabs[iTab]->m_bVisible)
        return;
    const int iPrev = m_iActiveTab;
    // This path always gives focus to the new window if it exists, then notifies the parent with
    // the new and previous index.
    SetActiveTab(iTab);
    CWnd* pWnd = GetActiveWnd();
    if (pWnd != nullptr && pWnd->GetSafeHwnd() != nullptr)
        pWnd->SetFocus();
    CWnd* pParent = GetParent();
    if (pParent != nullptr)
        pParent->SendMessage(WTKM_ONCHANGE_ACTIVE_TAB, static_cast<WPARAM>(iTab), static_cast<LPARAM>(iPrev));
}

// ---- Options ----

void CWTKTabWnd::AutoSizeWindow(BOOL bAutoSize)
{
    m_bAutoSizeWindow = bAutoSize;
    RecalcLayout();
}

void CWTKTabWnd::EnableAutoColor(BOOL bEnable)
{
    // Only enabling rebuilds the colour table; disabling keeps it, and GetTabBkColor then ignores
    // it.
    m_bIsAutoColor = bEnable;
    InitAutoColors();
    if (m_hWnd != nullptr)
        Invalidate();
}

void CWTKTabWnd::HideSingleTab(BOOL bHide)
{
    m_bHideSingleTab = bHide;
    RecalcLayout();
}

void CWTKTabWnd::HideNoTabs(BOOL bHide)
{
    m_bHideNoTabs = bHide;
    RecalcLayout();
}

void CWTKTabWnd::SetDrawFrame(BOOL bDraw)
{
    m_bDrawFrame = bDraw;
    if (m_hWnd != nullptr)
        Invalidate();
}

void CWTKTabWnd::SetTabBorderSize(int nTabBorderSize, BOOL bRepaint)
{
    // Negative sizes are stored as 0.
    m_nTabBorderSize = std::max(nTabBorderSize, 0);
    RecalcLayout();
    if (bRepaint && m_hWnd != nullptr)
        Invalidate();
}

void CWTKTabWnd::SetActiveTabColor(COLORREF clr)
{
    m_clrActiveTabBk = clr;
    // The flat style paints the active tab with a brush made from this colour, so the brush is
    // rebuilt.
    if (m_bFlat)
        CreateFlatBrush();
    if (m_hWnd != nullptr)
        Invalidate();
}

void CWTKTabWnd::SetActiveTabTextColor(COLORREF clr)
{
    m_clrActiveTabFg = clr;
    if (m_hWnd != nullptr)
        Invalidate();
}

// A colour of -1 means none was set, and the brush falls back to the system button face.
void CWTKTabWnd::CreateFlatBrush()
{
    m_brActiveTab.DeleteObject();
    m_brActiveTab.CreateSolidBrush(m_clrActiveTabBk == static_cast<COLORREF>(-1) ? WTKGetGlobalData().clrBtnFace
                                                                                 : m_clrActiveTabBk);
}

void CWTKTabWnd::SetLocation(int location)
{
    // After layout moves the row, the whole parent is repainted together with its children.
    m_location = location;
    RecalcLayout();
    CWnd* pParent = GetParent();
    if (pParent != nullptr)
        pParent->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// The table depends on the colour depth at the time of the call, which is why OnSysColorChange
// rebuilds it.
void CWTKTabWnd::InitAutoColors()
{
    if (!m_bIsAutoColor)
        return;
    m_arAutoColors.RemoveAll();
    if (WTKGetGlobalData().nBitsPerPixel <= 8) {
        for (COLORREF clr : kAutoColors8)
            m_arAutoColors.Add(clr);
    } else {
        for (COLORREF clr : kAutoColors)
            m_arAutoColors.Add(clr);
    }
}

// ---- Images ----

BOOL CWTKTabWnd::SetImageList(UINT uiID, int cx, COLORREF clrTransparent)
{
    // Flat tabs have no images. The bitmap is cut into images cx pixels wide and as tall as the
    // bitmap, so cx must be positive.
    if (m_bFlat || cx <= 0)
        return FALSE;
    // Finds the module that holds the bitmap resource before loading it from there.
    HINSTANCE hInst = FwFindResourceHandle(MAKEINTRESOURCEA(uiID), RT_BITMAP);
    if (hInst == nullptr)
        return FALSE;
    auto hbmp = static_cast<HBITMAP>(::LoadImageA(hInst, MAKEINTRESOURCEA(uiID), IMAGE_BITMAP, 0, 0, 0));
    if (hbmp == nullptr)
        return FALSE;
    BITMAP bm {};
    ::GetObjectA(hbmp, sizeof(bm), &bm);
    // A transparent colour of -1 means no mask.
    const BOOL bMask = clrTransparent != static_cast<COLORREF>(-1);
    CImageList images;
    BOOL bOk = bm.bmHeight > 0 &&
        images.Create(cx, bm.bmHeight, CWTKButton::GetImageListColorFlag(hbmp) | (bMask ? ILC_MASK : 0), 0, 0);
    if (bOk) {
        bOk = (bMask ? ImageList_AddMasked(images.GetSafeHandle(), hbmp, clrTransparent)
                     : ImageList_Add(images.GetSafeHandle(), hbmp, nullptr)) >= 0;
    }
    ::DeleteObject(hbmp);
    if (!bOk)
        return FALSE;

    // The owned list is replaced only after the new one was built, so a failure keeps the old
    // images. Any external list set earlier is dropped here.
    m_Images.DeleteImageList();
    m_Images.Attach(images.Detach());
    m_hImageList = nullptr;
    m_sizeImage = CSize(cx, bm.bmHeight);
    // The image height can change the tab height, so heights are set before layout.
    SetTabsHeight();
    RecalcLayout();
    return TRUE;
}

// The handle is stored but not attached to m_Images, so this class never frees it.
BOOL CWTKTabWnd::SetImageList(HIMAGELIST hImageList)
{
    if (m_bFlat || hImageList == nullptr)
        return FALSE;
    int cx = 0;
    int cy = 0;
    // The image size comes from the first image; an empty list falls back to its icon size.
    if (ImageList_GetImageCount(hImageList) > 0) {
        IMAGEINFO info {};
        ImageList_GetImageInfo(hImageList, 0, &info);
        cx = info.rcImage.right - info.rcImage.left;
        cy = info.rcImage.bottom - info.rcImage.top;
    } else {
        ImageList_GetIconSize(hImageList, &cx, &cy);
    }
    m_Images.DeleteImageList();
    m_hImageList = hImageList;
    m_sizeImage = CSize(cx, cy);
    SetTabsHeight();
    RecalcLayout();
    return TRUE;
}

HIMAGELIST CWTKTabWnd::GetImageList() const
{
    // An external list set by handle takes precedence over the owned one.
    return m_hImageList != nullptr ? m_hImageList : m_Images.GetSafeHandle();
}

// The right edge of the tab strip, after the buttons and the splitter were cut off.
int CWTKTabWnd::GetClientRight() const
{
    return m_rectTabStrip.right;
}

// ---- Layout ----

int CWTKTabWnd::CreateFittingFont(CFont& font, const LOGFONTA& lfStart, int nTabsHeight)
{
    LOGFONTA lf = lfStart;
    // Heights are in pixels, as the stock font's negative character height.
    int nHeight = std::max<int>(std::abs(lf.lfHeight), kMinFlatFontHeight);
    for (;;) {
        lf.lfHeight = -nHeight;
        font.DeleteObject();
        if (!font.CreateFontIndirect(&lf))
            return 0;
        if (nHeight <= kMinFlatFontHeight || TextHeight(font) + 2 <= nTabsHeight)
            return nHeight;
        --nHeight;
    }
}

void CWTKTabWnd::SetupFlatFonts()
{
    LOGFONTA lf {};
    ::GetObjectA(::GetStockObject(DEFAULT_GUI_FONT), sizeof(lf), &lf);
    LOGFONTA lfFlat {};
    lfFlat.lfCharSet = lf.lfCharSet;
    lfFlat.lfHeight = lf.lfHeight != 0 ? lf.lfHeight : -11;
    lfFlat.lfWeight = FW_NORMAL;
    lstrcpynA(lfFlat.lfFaceName, kFlatFontFace, LF_FACESIZE);
    const int nHeight = CreateFittingFont(m_fntTabs, lfFlat, m_nTabsHeight);
    // The bold font uses the fitted height; a 0 from a failed creation falls back to the minimum.
    lfFlat.lfHeight = -std::max(nHeight, kMinFlatFontHeight);
    lfFlat.lfWeight = FW_BOLD;
    m_fntTabsBold.DeleteObject();
    m_fntTabsBold.CreateFontIndirect(&lfFlat);
}

// Flat tabs follow the system scroll-bar height, so their fonts are refitted whenever it may
// change. Other styles take the larger of the image height plus margins and the text height plus
// 2.
void CWTKTabWnd::SetTabsHeight()
{
    if (m_bFlat) {
        m_nTabsHeight = ::GetSystemMetrics(SM_CYHSCROLL) + 2;
        SetupFlatFonts();
        return;
    }
    m_nTabsHeight = std::max<int>(m_sizeImage.cy + 2 * kTabImageMargin, WTKGetGlobalData().nTextHeightHorz + 2);
}

// Steps run in a fixed order. The row and buttons narrow the strip, then the window area and
// shared scroll bar narrow it further. Tab widths and positions need the final strip width, and
// button states and tooltip rectangles need those positions.
void CWTKTabWnd::RecalcLayout()
{
    if (m_hWnd == nullptr)
        return;

    CRect rectClient;
    GetClientRect(rectClient);
    const int nBorder = m_nTabBorderSize;
    const int nVisible = GetVisibleTabsNum();
    // The row collapses to zero height when HideSingleTab is on and fewer than two tabs are
    // visible. It also collapses when HideNoTabs is on and none are visible, unless the shared
    // scroll bar needs the row.
    const BOOL bHideTabs = (m_bHideSingleTab && nVisible < 2) || (m_bHideNoTabs && nVisible == 0 && !m_bSharedScroll);
    const int nTabsHeight = bHideTabs ? 0 : m_nTabsHeight;

    m_rectTabsArea = rectClient;
    // The border is trimmed left and right only; the row then sits on the bottom or top edge.
    m_rectTabsArea.DeflateRect(nBorder, 0);
    if (m_location == kLocationBottom) {
        m_rectTabsArea.top = rectClient.bottom - nTabsHeight;
        m_rectTabsArea.bottom = rectClient.bottom;
    } else {
        m_rectTabsArea.top = rectClient.top;
        m_rectTabsArea.bottom = rectClient.top + nTabsHeight;
    }
    m_rectTabStrip = m_rectTabsArea;

    // Scroll buttons: the flat style keeps them at the left (first, left, right, last), the
    // others at the right end; the close button goes right.
    if (m_bScroll) {
        CWTKMenuGlyphs::Initialize();
        // Buttons are square. Example: a 20-pixel row with 16-pixel glyphs gives min(16, 22) = 16.
        const int nSize =
            bHideTabs ? 0 : std::min<int>(nTabsHeight - 4, CWTKMenuGlyphs::GetSize().cx + kScrollButtonImagePadding);
        const int y = m_rectTabsArea.top + (m_rectTabsArea.Height() - nSize) / 2;
        auto place = [&](CWTKTabButton& button, int x, BOOL bShow) {
            if (button.GetSafeHwnd() == nullptr)
                return;
            FwPlaceChild(button.GetSafeHwnd(), CRect(CPoint(x, y), CSize(nSize, nSize)));
            ShowChild(button, bShow && nSize > 0);
        };
        if (m_bFlat) {
            int x = m_rectTabsArea.left;
            // Example: with size 16 and the row starting at 0, the four buttons sit at x = 0, 16,
            // 32 and 48, and the strip starts at 64.
            for (CWTKTabButton* pButton : {&m_btnScrollFirst, &m_btnScrollLeft, &m_btnScrollRight, &m_btnScrollLast}) {
                place(*pButton, x, TRUE);
                x += nSize;
            }
            m_rectTabStrip.left = x;
            if (m_bCloseBtn) {
                m_rectTabStrip.right -= nSize;
                place(m_btnClose, m_rectTabStrip.right, TRUE);
            } else {
                place(m_btnClose, 0, FALSE);
            }
        } else {
            // From the right edge: close (if any), then scroll-right, then scroll-left; the strip
            // ends where scroll-left starts.
            int x = m_rectTabsArea.right;
            if (m_bCloseBtn) {
                x -= nSize;
                place(m_btnClose, x, TRUE);
            } else {
                place(m_btnClose, 0, FALSE);
            }
            x -= nSize;
            place(m_btnScrollRight, x, TRUE);
            x -= nSize;
            place(m_btnScrollLeft, x, TRUE);
            m_rectTabStrip.right = x;
        }
    }

    // The window area.
    m_rectWndArea = rectClient;
    // The window area is inset one pixel more than the border; border 2 gives 3 pixels on each
    // side.
    const int nDeflate = nBorder > 0 ? nBorder + 1 : 0;
    m_rectWndArea.DeflateRect(nDeflate, nDeflate);
    if (nTabsHeight > 0) {
        // Gap between tabs and window: one border width in the flat style, two otherwise.
        const int nGap = m_bFlat ? nBorder : 2 * nBorder;
        if (m_location == kLocationBottom)
            m_rectWndArea.bottom = std::min<int>(m_rectWndArea.bottom, m_rectTabsArea.top - nGap);
        else
            m_rectWndArea.top = std::max<int>(m_rectWndArea.top, m_rectTabsArea.bottom + nGap);
    }
    // Swaps inverted edges when the client area is too small for the insets.
    m_rectWndArea.NormalizeRect();
    // A hidden tab window is fitted when it shows (SetActiveTab): a pane the user does not see
    // costs nothing while the tab window is resized.
    if (m_bAutoSizeWindow) {
        for (int i = 0; i < m_iTabsNum; ++i) {
            CWnd* pWnd = m_arTabs[i]->m_pWnd;
            if (m_arTabs[i]->m_bVisible && pWnd != nullptr && pWnd->GetSafeHwnd() != nullptr &&
                (pWnd->GetStyle() & WS_VISIBLE) != 0)
                FwPlaceChild(pWnd->GetSafeHwnd(), m_rectWndArea);
        }
    }

    // The shared scroll bar and its splitter.
    if (m_bSharedScroll && m_pScrollBar != nullptr && m_pScrollBar->GetSafeHwnd() != nullptr) {
        // The first time, the width is half the row but at least two arrow widths; later it keeps
        // its value, clamped. Example: row 400, arrow 17 gives min 34, start 200, max 400-15 =
        // 385.
        const int nMinWidth = 2 * ::GetSystemMetrics(SM_CXHSCROLL);
        if (m_nHorzScrollWidth == 0)
            m_nHorzScrollWidth = std::max(nMinWidth, m_rectTabsArea.Width() / 2);
        const int nMaxWidth = std::max(nMinWidth, m_rectTabsArea.Width() - kSplitterWidth - 2 * kSplitterWidth);
        m_nHorzScrollWidth = std::clamp(m_nHorzScrollWidth, nMinWidth, nMaxWidth);
        CRect rectScroll = m_rectTabsArea;
        rectScroll.left = rectScroll.right - m_nHorzScrollWidth;
        if (m_location == kLocationBottom)
            rectScroll.top += kScrollBarInset;
        else
            rectScroll.bottom -= kScrollBarInset;
        FwPlaceChild(m_pScrollBar->GetSafeHwnd(), rectScroll);
        m_rectTabSplitter =
            CRect(rectScroll.left - kSplitterWidth, m_rectTabsArea.top, rectScroll.left, m_rectTabsArea.bottom);
        // Tabs end at the splitter's left edge.
        m_rectTabStrip.right = std::min<int>(m_rectTabStrip.right, m_rectTabSplitter.left);
    }

    // A strip narrower than its buttons becomes zero width instead of inverted.
    if (m_rectTabStrip.right < m_rectTabStrip.left)
        m_rectTabStrip.right = m_rectTabStrip.left;

    // Widths are measured with a CMeasureDC, so layout needs no paint DC.
    CMeasureDC dc;
    RecalcTabWidths(&dc);
    SetTabsScrollPositions();
    UpdateScrollButtonsState();
    UpdateToolTipRects();
}

// Full width = text + 4 + 8, plus the image width if the tab has an icon and an image list exists,
// plus height + 8 in the slanted style. Example: 50-pixel text, slanted, height 20 gives 50 + 12 +
// 28 = 90.
void CWTKTabWnd::RecalcTabWidths(CDC* pDC)
{
    const WTKGlobalData& g = WTKGetGlobalData();
    CFont* pOldFont = m_bFlat ? pDC->SelectObject(&m_fntTabs) : pDC->SelectObject(const_cast<CFont*>(&g.fontRegular));
    const BOOL bImages = !m_bFlat && GetImageList() != nullptr;
    for (int i = 0; i < m_iTabsNum; ++i) {
        CWTKTabInfo* pTab = m_arTabs[i];
        const int nText = pTab->m_bIconOnly ? 0 : pDC->GetTextExtent(pTab->m_strText).cx;
        int nWidth = nText + kTabLabelPadding + kTabEdgePadding;
        if (bImages && pTab->m_uiIcon != static_cast<UINT>(-1))
            nWidth += m_sizeImage.cx;
        if (m_bIsSlanted)
            nWidth += m_nTabsHeight + kTabEdgePadding;
        pTab->m_nFullWidth = nWidth;
    }
    if (pOldFont != nullptr)
        pDC->SelectObject(pOldFont);
}

void CWTKTabWnd::SetTabsScrollPositions()
{
    const int nStripWidth = m_rectTabStrip.Width();
    const int nTabsHeight = m_rectTabsArea.Height();
    // Slanted tabs overlap the next one by height minus 5 pixels; flat tabs extend half the row
    // height to the right.
    const int nSlantOverlap = m_bIsSlanted ? m_nTabsHeight - 4 - 1 : 0;
    const int nFlatExtension = m_bFlat ? nTabsHeight / 2 : 0;

    std::vector<int> widths(static_cast<size_t>(m_iTabsNum), 0);
    int nTotal = 0;
    int nVisible = 0;
    for (int i = 0; i < m_iTabsNum; ++i) {
        if (!m_arTabs[i]->m_bVisible)
            continue;
        widths[static_cast<size_t>(i)] = m_arTabs[i]->m_nFullWidth;
        // Each visible tab counts one extra pixel for the gap after it.
        nTotal += m_arTabs[i]->m_nFullWidth + 1;
        ++nVisible;
    }

    // The 3-D style without scroll buttons shares the width when the tabs do not fit.
    if (!m_bScroll && !m_bFlat && nVisible > 0 && nTotal > nStripWidth && nStripWidth > 0) {
        int nShare = nStripWidth / nVisible;
        int nSpare = 0;
        int nWide = 0;
        for (int i = 0; i < m_iTabsNum; ++i) {
            if (!m_arTabs[i]->m_bVisible)
                continue;
            if (widths[static_cast<size_t>(i)] < nShare)
                nSpare += nShare - widths[static_cast<size_t>(i)];
            else
                ++nWide;
        }
        if (nWide > 0)
            nShare += nSpare / nWide;
        // If the share can't hold an image plus 4, every tab gets the same width. Otherwise
        // icon-only tabs shrink to the image width + 8.
        const BOOL bEqual = nShare < m_sizeImage.cx + 4;
        for (int i = 0; i < m_iTabsNum; ++i) {
            if (!m_arTabs[i]->m_bVisible)
                continue;
            int& w = widths[static_cast<size_t>(i)];
            if (bEqual)
                w = nStripWidth / nVisible - 1;
            else if (m_arTabs[i]->m_bIconOnly)
                w = m_sizeImage.cx + kTabEdgePadding;
            else
                w = std::min(nShare - 1, w);
        }
    }

    // In the slanted style the offset is where the first visible tab starts.
    if (m_bIsSlanted) {
        // The slanted offset comes from m_nFirstVisibleTab, not from pixel scrolling. Example:
        // first shown tab 2, earlier widths 90 and 80, overlap 15 gives 75 + 65 = 140.
        m_nFirstVisibleTab = std::clamp(m_nFirstVisibleTab, 0, std::max(m_iTabsNum - 1, 0));
        int nOffset = 0;
        for (int i = 0; i < m_nFirstVisibleTab; ++i) {
            if (m_arTabs[i]->m_bVisible)
                nOffset += widths[static_cast<size_t>(i)] - nSlantOverlap;
        }
        m_nTabsHorzOffset = nOffset;
    }

    int x = m_rectTabStrip.left - m_nTabsHorzOffset;
    const int xStart = x;
    for (int i = 0; i < m_iTabsNum; ++i) {
        CWTKTabInfo* pTab = m_arTabs[i];
        if (!pTab->m_bVisible) {
            pTab->m_rect.SetRectEmpty();
            continue;
        }
        const int w = widths[static_cast<size_t>(i)];
        // The flat extension reaches over the start of the next tab, because x advances only by w
        // + 1.
        pTab->m_rect = CRect(x, m_rectTabsArea.top, x + w + nFlatExtension, m_rectTabsArea.bottom);
        x += m_bIsSlanted ? w - nSlantOverlap : w + 1;
    }
    // The total runs from the first tab to the end of the last, extension included, and is
    // independent of the offset.
    m_nTabsTotalWidth = x - xStart + nFlatExtension;

    // If the strip widened or the tabs shrank, an offset past the new maximum is pulled back and
    // positions are recomputed. The second pass meets the limit exactly and does not recurse
    // again.
    const int nOldOffset = m_nTabsHorzOffset;
    m_nTabsHorzOffsetMax = std::max(0, m_nTabsTotalWidth - nStripWidth);
    if (!m_bIsSlanted && m_nTabsHorzOffset > m_nTabsHorzOffsetMax) {
        m_nTabsHorzOffset = m_nTabsHorzOffsetMax;
        SetTabsScrollPositions();
        return;
    }
    if (nOldOffset != m_nTabsHorzOffset && m_hWnd != nullptr)
        InvalidateRect(m_rectTabsArea);
}

// Slanted: left is enabled when the first shown tab is past 0. Right is enabled when the last
// visible tab sticks out past the strip and is not already the first one shown.
void CWTKTabWnd::UpdateScrollButtonsState()
{
    if (!m_bScroll)
        return;
    BOOL bCanLeft = m_nTabsHorzOffset > 0;
    BOOL bCanRight = m_nTabsHorzOffset < m_nTabsHorzOffsetMax;
    if (m_bIsSlanted) {
        bCanLeft = m_nFirstVisibleTab > 0;
        bCanRight = FALSE;
        for (int i = m_iTabsNum - 1; i >= 0; --i) {
            if (m_arTabs[i]->m_bVisible) {
                bCanRight = m_arTabs[i]->m_rect.right > m_rectTabStrip.right && m_nFirstVisibleTab < i;
                break;
            }
        }
    }
    auto enable = [](CWTKTabButton& button, BOOL bEnable) {
        if (button.GetSafeHwnd() == nullptr)
            return;
        // A button about to be disabled first gets WM_CANCELMODE, so it leaves any press or repeat
        // in progress.
        if (!bEnable)
            button.SendMessage(WM_CANCELMODE);
        button.EnableWindow(bEnable);
    };
    enable(m_btnScrollLeft, bCanLeft);
    enable(m_btnScrollFirst, bCanLeft);
    enable(m_btnScrollRight, bCanRight);
    enable(m_btnScrollLast, bCanRight);
    // Close is enabled only when the active tab has a window.
    enable(m_btnClose, GetActiveWnd() != nullptr);
}

void CWTKTabWnd::UpdateToolTipRects()
{
    if (m_pToolTip == nullptr || m_pToolTip->GetSafeHwnd() == nullptr)
        return;
    // Hidden tabs have empty rectangles, so their tools cover no area.
    for (int i = 0; i < m_iTabsNum; ++i)
        m_pToolTip->SetToolRect(this, static_cast<UINT_PTR>(m_arTabs[i]->m_iTabID), m_arTabs[i]->m_rect);
}

void CWTKTabWnd::SetScrollOffset(int nOffset)
{
    // Clamped to 0..max, where the max comes from the last layout.
    m_nTabsHorzOffset = std::clamp(nOffset, 0, m_nTabsHorzOffsetMax);
    RecalcLayout();
    if (m_hWnd != nullptr)
        Invalidate();
}

BOOL CWTKTabWnd::EnsureVisible(int iTab)
{
    if (iTab < 0 || iTab >= m_iTabsNum || !m_arTabs[iTab]->m_bVisible)
        return FALSE;
    if (m_bIsSlanted) {
        if (iTab < m_nFirstVisibleTab) {
            m_nFirstVisibleTab = iTab;
        } else {
            // Moves the first shown tab forward one at a time, recomputing positions after each
            // step, until the target fits or is itself the first shown.
            while (m_nFirstVisibleTab < iTab && m_arTabs[iTab]->m_rect.right > m_rectTabStrip.right) {
                ++m_nFirstVisibleTab;
                SetTabsScrollPositions();
            }
        }
        RecalcLayout();
        if (m_hWnd != nullptr)
            Invalidate();
        return TRUE;
    }
    // Example: strip 100–300, tab at 280–340, offset 0. The shift is min(40, 180) = 40, so the tab
    // ends at 300. A tab wider than the strip gets its left edge aligned instead.
    const CRect rect = m_arTabs[iTab]->m_rect;
    int nOffset = m_nTabsHorzOffset;
    if (rect.left < m_rectTabStrip.left)
        nOffset -= m_rectTabStrip.left - rect.left;
    else if (rect.right > m_rectTabStrip.right)
        nOffset += std::min<int>(rect.right - m_rectTabStrip.right, rect.left - m_rectTabStrip.left);
    if (nOffset != m_nTabsHorzOffset)
        SetScrollOffset(nOffset);
    return TRUE;
}

// Only BN_CLICKED from a child handle is handled here. All buttons share one ID, so the handle
// identifies the button.
BOOL CWTKTabWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const HWND hWndButton = reinterpret_cast<HWND>(lParam);
    if (hWndButton == nullptr || HIWORD(wParam) != BN_CLICKED)
        return CWnd::OnCommand(wParam, lParam);

    // Sends WM_CLOSE to the active window; the tab itself is not removed here.
    if (hWndButton == m_btnClose.GetSafeHwnd()) {
        CWnd* pActive = GetActiveWnd();
        if (pActive != nullptr && pActive->GetSafeHwnd() != nullptr)
            pActive->SendMessage(WM_CLOSE);
        return TRUE;
    }
    if (hWndButton == m_btnScrollLeft.GetSafeHwnd()) {
        if (m_bIsSlanted) {
            m_nFirstVisibleTab = std::max(m_nFirstVisibleTab - 1, 0);
            RecalcLayout();
            Invalidate();
        } else {
            SetScrollOffset(m_nTabsHorzOffset - kScrollStep);
        }
        return TRUE;
    }
    if (hWndButton == m_btnScrollRight.GetSafeHwnd()) {
        if (m_bIsSlanted) {
            // Steps forward only while the button is enabled, i.e. while the last visible tab
            // still sticks out.
            if (m_btnScrollRight.IsWindowEnabled())
                m_nFirstVisibleTab = std::min(m_nFirstVisibleTab + 1, std::max(m_iTabsNum - 1, 0));
            RecalcLayout();
            Invalidate();
        } else {
            SetScrollOffset(m_nTabsHorzOffset + kScrollStep);
        }
        return TRUE;
    }
    // The first and last buttons have windows only in the flat style.
    if (hWndButton == m_btnScrollFirst.GetSafeHwnd()) {
        SetScrollOffset(0);
        return TRUE;
    }
    if (hWndButton == m_btnScrollLast.GetSafeHwnd()) {
        SetScrollOffset(m_nTabsHorzOffsetMax);
        return TRUE;
    }
    return CWnd::OnCommand(wParam, lParam);
}

void CWTKTabWnd::OnSize(UINT /*nType*/, int /*cx*/, int /*cy*/)
{
    // Every resize re-lays out the tabs and the child area and repaints the whole window.
    RecalcLayout();
    Invalidate();
}

void CWTKTabWnd::OnSettingChange(UINT /*uFlags*/, LPCSTR /*lpszSection*/)
{
    // Base handling runs first. Only the flat style ties its height to system metrics, so only it
    // refits.
    Default();
    if (!m_bFlat)
        return;
    SetTabsHeight();
    RecalcLayout();
    SynchronizeScrollBar();
}

void CWTKTabWnd::OnSysColorChange()
{
    // Auto colours depend on the colour depth, and the default flat brush on the system face
    // colour, so both are rebuilt. A custom active colour keeps its brush.
    Default();
    InitAutoColors();
    if (m_bFlat && m_clrActiveTabBk == static_cast<COLORREF>(-1))
        CreateFlatBrush();
    Invalidate();
}
