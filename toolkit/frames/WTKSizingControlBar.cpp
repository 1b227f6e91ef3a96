/*
 * Implements a resizable control bar that keeps separate sizes for horizontal docking, vertical
 * docking and floating, and shares the length of its dock row with the other sizing bars in that
 * row. A dock-bar entry is treated as a sizing bar only after SizingBarOf finds it in the global
 * sizing-bar array; the destructor and DestroyWindow take the bar out of that array. Layout runs
 * from CalcDynamicLayout into CalcFixedLayout, which, on a fresh dock, lets the row's first sizing
 * bar run NegotiateSpace and AlignRow. Work that must not happen during layout, such as moving to
 * a new row or applying loaded expansion and roll-up, waits for OnUpdateCmdUI. LoadState and
 * SaveState keep sizes, expansion, roll-up and the active tab in a profile section per bar, named
 * after its control id.
 */
#include "frames/WTKSizingControlBar.h"

#include "frames/WTKDragDockContext.h"
#include "frames/WTKTabWnd.h"

#include "command_bars/res/WTKCommandBarsRes.h"
#include "foundation/WTKGlobalData.h"
#include "foundation/WTKRegistry.h"
#include "foundation/WTKVisualManager.h"
#include "foundation/WTKWorkArea.h"

#include "bars/DockBar.h"
#include "bars/DockContext.h"
#include "core/ResourceHandle.h"
#include "win/WinApp.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CWTKSizingControlBar, CControlBar)

const char* const CWTKSizingControlBar::m_pszSectionBase = "WTKSizingControlBar";
BOOL CWTKSizingControlBar::m_bUseDrawCaption = FALSE;
BOOL CWTKSizingControlBar::m_bGradientCaption = FALSE;
BOOL CWTKSizingControlBar::m_bHideExpandWhenAlone = FALSE;

namespace {

// The registry path comes first, then the control id: a path "P" and id 120 give "P-SCBar-120".
const char kSectionFormat[] = "%s-SCBar-%d";
const char kHorzCX[] = "sizeHorzCX";
const char kHorzCY[] = "sizeHorzCY";
const char kVertCX[] = "sizeVertCX";
const char kVertCY[] = "sizeVertCY";
const char kFloatCX[] = "sizeFloatCX";
const char kFloatCY[] = "sizeFloatCY";
const char kExpanded[] = "Expanded";
const char kRolledFloat[] = "RolledFloat";
const char kRolledFloatMode[] = "RolledFloatDynamicState";
const char kActiveTab[] = "ActiveTab";

// Roll-up modes that roll the floating frame up at once (automatic ones), and the last mode.
constexpr int kRollUpAuto = 2;
constexpr int kRollUpAutoNarrow = 4;
constexpr int kRollUpLastMode = 5;
// A stored docked width (or height) that the frame has no room for gives way to the frame's
// client width (or height) divided so.
constexpr LONG kDockedShareDivisor = 2;

// Loaded sizes never exceed the virtual screen: a damaged value must not make a bar (or the
// row negotiation, which moves one pixel at a time) unbounded.
CSize VirtualScreenSize()
{
    // When a virtual-screen metric comes back zero or negative, the primary screen's size is used
    // for that axis.
    CSize size(::GetSystemMetrics(SM_CXVIRTUALSCREEN), ::GetSystemMetrics(SM_CYVIRTUALSCREEN));
    if (size.cx <= 0)
        size.cx = ::GetSystemMetrics(SM_CXSCREEN);
    if (size.cy <= 0)
        size.cy = ::GetSystemMetrics(SM_CYSCREEN);
    return size;
}

// Whether the window, not shown yet, is the frame that the program's start shows maximised.
BOOL ShowsMaximizedAtStart(CWnd* pFrame)
{
    // A visible, already zoomed or child window is not a frame that the start is about to
    // maximise.
    if (pFrame->IsWindowVisible() || pFrame->IsZoomed() || (pFrame->GetStyle() & WS_CHILD))
        return FALSE;
    CWinApp* pApp = FwGetApp();
    // The start's maximised show applies only to the main window, or to any frame while no main
    // window is set.
    return pApp != nullptr && pApp->m_nCmdShow == SW_SHOWMAXIMIZED &&
        (pApp->m_pMainWnd == nullptr || pApp->m_pMainWnd == pFrame);
}

// The frame's client size as the user will see it: a frame that the start will maximise is
// measured maximised, on the work area of its monitor, with its borders beyond it.
CSize ClientSizeAsShown(CWnd* pFrame)
{
    CRect rectClient;
    pFrame->GetClientRect(&rectClient);
    if (!ShowsMaximizedAtStart(pFrame))
        return rectClient.Size();
    CRect rectWindow;
    pFrame->GetWindowRect(&rectWindow);
    CPoint ptClientBottom(0, rectClient.bottom);
    pFrame->ClientToScreen(&ptClientBottom);
    // The bottom border is the gap between the window's bottom and the client's bottom in screen
    // coordinates. A maximised window pushes borders that thick past every edge of the work area,
    // so the client is the work area plus two borders less the non-client size. Work 1920x1040,
    // window 1000x700, client 984x661 and border 8 give 1920 + 16 - 16 = 1920 by 1040 + 16 - 39 =
    // 1017.
    const LONG nBorder = std::max<LONG>(0, rectWindow.bottom - ptClientBottom.y);
    const CRect rectWork = WTKWorkAreaNear(rectWindow.CenterPoint());
    return CSize(rectWork.Width() + 2 * nBorder - (rectWindow.Width() - rectClient.Width()),
                 rectWork.Height() + 2 * nBorder - (rectWindow.Height() - rectClient.Height()));
}

// A docked length the user chose stays while the frame has room for it beside its main pane;
// a longer one (damaged, or from a larger screen) takes a share of the frame instead.
LONG FitDockedLength(LONG nStored, LONG nFrame, LONG nMin, LONG nPaneMargin)
{
    // Example with frame 1000, minimum 50 and margin 100: a stored 900 fits (900 <= 900) and
    // stays, while a stored 950 becomes min(950, max(50, 500)) = 500.
    if (nStored <= nFrame - nPaneMargin)
        return nStored;
    return std::min(nStored, std::max(nMin, nFrame / kDockedShareDivisor));
}

// A new look redraws every sizing bar too: a floating one lies outside the main window.
void RedrawAllSizingBars(UINT nFlags)
{
    const CWTKSizingBarArray& bars = WTKAllSizingBars();
    for (INT_PTR i = 0; i < bars.GetSize(); ++i) {
        CWnd* pBar = bars[i]->GetBarWnd();
        // Bars whose window is already gone are skipped.
        if (::IsWindow(pBar->GetSafeHwnd()))
            pBar->RedrawWindow(nullptr, nullptr, nFlags);
    }
}

// The sizing bars' hook into the look, registered before main.
struct SizingBarRegistration {
    // Built during static initialisation, so the look can redraw sizing bars as soon as any exist.
    SizingBarRegistration() { CWTKVisualManager::SetBarRedrawStep(WTKRedrawGroup::SizingBars, &RedrawAllSizingBars); }
};
const SizingBarRegistration g_sizingBarRegistration;

}  // namespace

CWTKSizingControlBar::CWTKSizingControlBar()
    : m_szHorz(kDefaultSize, kDefaultSize),
      m_szVert(kDefaultSize, kDefaultSize),
      m_szFloat(kDefaultSize, kDefaultSize),
      m_szMin(kDefaultMinCX, kDefaultMinCY),
      m_szMax(-1, -1),
      m_buttons {CCaptionButton(kWTKSizingBarHideHit, kWTKIdsHideDockedWindow),
                 CCaptionButton(kWTKSizingBarExpandHit, kWTKIdsExpandDockedWindow)}
{}

CWTKSizingControlBar::~CWTKSizingControlBar()
{
    // Removing the bar here as well as in DestroyWindow means no later walk of the array reaches a
    // deleted object.
    RemoveFromGlobalArray();
}

BOOL CWTKSizingControlBar::Create(LPCSTR lpszWindowName, CWnd* pParentWnd, CSize sizeDefault, BOOL bHasGripper,
                                  UINT nID, DWORD dwStyle)
{
    // Only the bar-style bits are kept; CBRS_SIZE_DYNAMIC is added only after the window was
    // created.
    m_dwStyle = dwStyle & CBRS_ALL;
    m_szHorz = m_szVert = m_szFloat = sizeDefault;
    // A gripper is as tall as the horizontal text height, but never shorter than
    // kMinCaptionHeight; 0 means no caption.
    m_cyGripper = bHasGripper ? std::max(WTKGetGlobalData().nTextHeightHorz, (int)kMinCaptionHeight) : 0;
    if (!CreateBar(nullptr, lpszWindowName, dwStyle | WS_CLIPCHILDREN, pParentWnd, nID))
        return FALSE;
    m_dwStyle |= CBRS_SIZE_DYNAMIC;
    return TRUE;
}

void CWTKSizingControlBar::SetMinSize(CSize size)
{
    m_szMin = size;
    // Only the floating size grows to a new minimum here; docked sizes are clamped when
    // CalcFixedLayout runs.
    m_szFloat.cx = std::max<LONG>(m_szFloat.cx, m_szMin.cx);
    m_szFloat.cy = std::max<LONG>(m_szFloat.cy, m_szMin.cy);
}

void CWTKSizingControlBar::SetMaxSize(CSize size)
{
    m_szMax = size;
    // A maximum of zero or less leaves that axis unlimited, which is how m_szMax starts out (-1,
    // -1).
    if (m_szMax.cx > 0)
        m_szFloat.cx = std::min<LONG>(m_szFloat.cx, m_szMax.cx);
    if (m_szMax.cy > 0)
        m_szFloat.cy = std::min<LONG>(m_szFloat.cy, m_szMax.cy);
}

// ---- The global array ----

BOOL CWTKSizingControlBar::IsInGlobalArray() const
{
    const CWTKSizingBarArray& bars = WTKAllSizingBars();
    for (INT_PTR i = 0; i < bars.GetSize(); ++i) {
        if (bars[i] == static_cast<const CWTKSizingBarBase*>(this))
            return TRUE;
    }
    return FALSE;
}

void CWTKSizingControlBar::RemoveFromGlobalArray()
{
    CWTKSizingBarArray& bars = WTKAllSizingBars();
    // The walk runs backwards so that RemoveAt does not skip the next entry; every occurrence is
    // removed, duplicates included.
    for (INT_PTR i = bars.GetSize() - 1; i >= 0; --i) {
        if (bars[i] == static_cast<CWTKSizingBarBase*>(this))
            bars.RemoveAt(i);
    }
}

BOOL CWTKSizingControlBar::DestroyWindow()
{
    RemoveFromGlobalArray();
    return CControlBar::DestroyWindow();
}

BOOL CWTKSizingControlBar::PreTranslateMessage(MSG* pMsg)
{
    if (m_wndToolTip.m_hWnd)
        m_wndToolTip.RelayEvent(pMsg);
    return CControlBar::PreTranslateMessage(pMsg);
}

// ---- Docking ----

void CWTKSizingControlBar::EnableDocking(DWORD dwDockStyle)
{
    // A context made by an earlier call stays, with the places it remembers.
    const BOOL bNewContext = m_pDockContext == nullptr;
    CControlBar::EnableDocking(dwDockStyle);
    // A context that the base call has just created is replaced by the toolkit's drag-dock
    // context.
    if (bNewContext && m_pDockContext) {
        delete m_pDockContext;
        m_pDockContext = new CWTKDragDockContext(this);
    }
}

CWTKTabWnd* CWTKSizingControlBar::FindSingleTabWnd() const
{
    // Only children that have a permanent CWnd object count. Exactly one tab window is returned;
    // none, or two or more, give null.
    CWTKTabWnd* pFound = nullptr;
    for (HWND hChild = ::GetWindow(m_hWnd, GW_CHILD); hChild; hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
        CWnd* pChild = CWnd::FromHandlePermanent(hChild);
        if (!pChild || !pChild->IsKindOf(RUNTIME_CLASS(CWTKTabWnd)))
            continue;
        if (pFound)
            return nullptr;
        pFound = static_cast<CWTKTabWnd*>(pChild);
    }
    return pFound;
}

UINT CWTKSizingControlBar::CurrentDockBarID() const
{
    // In a docked (non-floating) dock bar the bar reports that dock bar's id, in a floating one
    // FW_IDW_DOCKBAR_FLOAT, and with no dock bar the remembered m_nDockBarID.
    if (m_pDockBar && ::IsWindow(m_pDockBar->m_hWnd) && !m_pDockBar->m_bFloating)
        return (UINT)m_pDockBar->GetDlgCtrlID();
    return m_pDockBar ? FW_IDW_DOCKBAR_FLOAT : m_nDockBarID;
}

BOOL CWTKSizingControlBar::IsHorzDocked() const
{
    const UINT nID = CurrentDockBarID();
    return nID == FW_IDW_DOCKBAR_TOP || nID == FW_IDW_DOCKBAR_BOTTOM;
}

CString CWTKSizingControlBar::GetTitle() const
{
    CString strTitle;
    if (m_hWnd != nullptr)
        GetWindowText(strTitle);
    return strTitle;
}

CRect CWTKSizingControlBar::GetWindowRectScreen() const
{
    CRect rect;
    if (m_hWnd != nullptr)
        GetWindowRect(&rect);
    return rect;
}

BOOL CWTKSizingControlBar::IsVertDocked() const
{
    const UINT nID = CurrentDockBarID();
    return nID == FW_IDW_DOCKBAR_LEFT || nID == FW_IDW_DOCKBAR_RIGHT;
}

void CWTKSizingControlBar::SetRollUpState(int nMode, BOOL bRolledUp)
{
    m_nRollUpMode = nMode;
    m_bRolledUp = bRolledUp;
}

void CWTKSizingControlBar::DelayFrameLayout()
{
    if (m_pDockSite && ::IsWindow(m_pDockSite->m_hWnd))
        m_pDockSite->DelayRecalcLayout(TRUE);
}

void CWTKSizingControlBar::EnableChildren(BOOL bEnable)
{
    for (HWND hChild = ::GetWindow(m_hWnd, GW_CHILD); hChild; hChild = ::GetWindow(hChild, GW_HWNDNEXT))
        ::EnableWindow(hChild, bEnable);
}

// ---- Rows ----

void CWTKSizingControlBar::GetRowInfo(int& nFirst, int& nLast, int& nThis) const
{
    // In the dock bar's array, null entries separate the rows, and a row runs between the nulls
    // around this bar. With [A, B, null, C, this, D, null], nThis is 4, nFirst 3 and nLast 5.
    nFirst = nLast = nThis = -1;
    if (!m_pDockBar)
        return;
    const CPtrArray& arr = m_pDockBar->m_arrBars;
    for (INT_PTR i = 0; i < arr.GetSize(); ++i) {
        if (arr[i] == static_cast<const CControlBar*>(this)) {
            nThis = (int)i;
            break;
        }
    }
    // A bar that is missing from its dock bar's array leaves all three indices at -1.
    if (nThis < 0)
        return;
    nFirst = nThis;
    while (nFirst > 0 && arr[nFirst - 1])
        --nFirst;
    nLast = nThis;
    while (nLast + 1 < arr.GetSize() && arr[nLast + 1])
        ++nLast;
}

CWTKSizingControlBar* CWTKSizingControlBar::SizingBarOf(void* pEntry)
{
    if (!pEntry)
        return nullptr;
    // Only bars that stand in the global array take part in a row: a pointer is compared
    // before it is used as a sizing bar.
    const CWTKSizingBarArray& bars = WTKAllSizingBars();
    for (INT_PTR i = 0; i < bars.GetSize(); ++i) {
        CWnd* pWnd = bars[i]->GetBarWnd();
        // The pointer is compared with each registered bar first; only the matching window is then
        // checked for its class and cast.
        if (pWnd == static_cast<CWnd*>(static_cast<CControlBar*>(pEntry)) &&
            pWnd->IsKindOf(RUNTIME_CLASS(CWTKSizingControlBar)))
            return static_cast<CWTKSizingControlBar*>(pWnd);
    }
    return nullptr;
}

void CWTKSizingControlBar::GetRowSizingBars(CSizingBarRow& arrSCBars, int& nThis) const
{
    arrSCBars.RemoveAll();
    nThis = -1;
    int nFirst = 0, nLast = 0, nIndex = 0;
    GetRowInfo(nFirst, nLast, nIndex);
    // A bar that stands in no row is reported as a row of just itself.
    if (nIndex < 0) {
        arrSCBars.Add(const_cast<CWTKSizingControlBar*>(this));
        nThis = 0;
        return;
    }
    for (int i = nFirst; i <= nLast; ++i) {
        CWTKSizingControlBar* pBar = SizingBarOf(m_pDockBar->m_arrBars[i]);
        // Hidden sizing bars other than this one are left out, so nThis is an index into the
        // filtered array, not into the dock bar.
        if (!pBar || (!pBar->IsVisible() && pBar != this))
            continue;
        if (pBar == this)
            nThis = (int)arrSCBars.GetSize();
        arrSCBars.Add(pBar);
    }
}

void CWTKSizingControlBar::GetRowSizingBars(CSizingBarRow& arrSCBars) const
{
    int nThis = 0;
    GetRowSizingBars(arrSCBars, nThis);
}

int CWTKSizingControlBar::GetAvailableLength(BOOL bHorz) const
{
    CRect rect;
    // The dock bar's layout rectangle is preferred, then the dock bar's window, then the frame's
    // client area.
    if (m_pDockBar && !m_pDockBar->m_rectLayout.IsRectEmpty())
        rect = m_pDockBar->m_rectLayout;
    else if (m_pDockBar)
        m_pDockBar->GetWindowRect(&rect);
    if (rect.IsRectEmpty() && m_pDockSite)
        m_pDockSite->GetClientRect(&rect);
    // A horizontal row gets the full width, a vertical row the height less 2.
    return bHorz ? rect.Width() : rect.Height() - 2;
}

BOOL CWTKSizingControlBar::NegotiateSpace(int nLengthTotal, BOOL bHorz)
{
    int nFirst = 0, nLast = 0, nThis = 0;
    GetRowInfo(nFirst, nLast, nThis);
    if (nThis < 0)
        return FALSE;

    // Docked bars that are not sizing bars keep their lengths.
    CSizingBarRow row;
    // Visible bars that are not sizing bars keep their current length, which is subtracted from
    // the total the sizing bars share.
    for (int i = nFirst; i <= nLast; ++i) {
        auto* pBar = static_cast<CControlBar*>(m_pDockBar->m_arrBars[i]);
        if (!pBar->IsVisible())
            continue;
        if (CWTKSizingControlBar* pSizing = SizingBarOf(pBar)) {
            row.Add(pSizing);
            continue;
        }
        CRect rect;
        pBar->GetWindowRect(&rect);
        nLengthTotal -= bHorz ? rect.Width() : rect.Height();
    }
    if (row.GetSize() == 0)
        return FALSE;

    // nMinSpace starts at 2 and adds each bar's minimum length; nThickness becomes the largest
    // cross size in the row.
    int nActual = 0, nMinSpace = 2, nThickness = 0;
    for (INT_PTR i = 0; i < row.GetSize(); ++i) {
        CWTKSizingControlBar* pBar = row[i];
        nActual += Along(pBar->DockedSize(bHorz), bHorz);
        nMinSpace += Along(pBar->m_szMin, bHorz);
        nThickness = std::max<int>(nThickness, Across(pBar->DockedSize(bHorz), bHorz));
    }

    // A single bar is never moved out, even when the row cannot hold it.
    if (nLengthTotal < nMinSpace && row.GetSize() > 1) {
        // The row cannot hold its bars: this one goes to a row of its own after it, at the
        // next idle update (the dock bar is walking its rows now).
        m_bMoveToNewRow = TRUE;
        return FALSE;
    }

    // Every sizing bar in the row is given the same thickness.
    for (INT_PTR i = 0; i < row.GetSize(); ++i)
        Across(row[i]->DockedSize(bHorz), bHorz) = nThickness;

    // One pixel at a time over the bars in turn; a bar just shown keeps its length, a bar at
    // its minimum gives nothing. A pass that changes nothing ends the work.
    int nDelta = nLengthTotal - nActual;
    while (nDelta != 0) {
        BOOL bChanged = FALSE;
        for (INT_PTR i = 0; i < row.GetSize() && nDelta != 0; ++i) {
            CWTKSizingControlBar* pBar = row[i];
            // When every bar is flagged as just shown, no pass changes anything and the loop ends
            // without meeting the total.
            if (pBar->m_bShown)
                continue;
            LONG& nLength = Along(pBar->DockedSize(bHorz), bHorz);
            if (nDelta < 0) {
                if (nLength <= Along(pBar->m_szMin, bHorz))
                    continue;
                --nLength;
                ++nDelta;
            } else {
                ++nLength;
                --nDelta;
            }
            bChanged = TRUE;
        }
        if (!bChanged)
            break;
    }
    // The just-shown flag protects a bar for one negotiation only.
    for (INT_PTR i = 0; i < row.GetSize(); ++i)
        row[i]->m_bShown = FALSE;
    return TRUE;
}

void CWTKSizingControlBar::MoveToNewRow()
{
    m_bMoveToNewRow = FALSE;
    int nFirst = 0, nLast = 0, nThis = 0;
    GetRowInfo(nFirst, nLast, nThis);
    // A bar that is alone in its row stays where it is.
    if (nThis < 0 || nFirst == nLast)
        return;
    CPtrArray& arr = m_pDockBar->m_arrBars;
    // A separator after the row's last bar, this bar after it, its old place removed.
    arr.InsertAt(nLast + 1, (void*)nullptr);
    arr.InsertAt(nLast + 2, static_cast<CControlBar*>(this));
    arr.RemoveAt(nThis);
    // The frame is relaid later rather than now, because this runs from an idle update.
    DelayFrameLayout();
}

void CWTKSizingControlBar::AlignRow()
{
    int nFirst = 0, nLast = 0, nThis = 0;
    GetRowInfo(nFirst, nLast, nThis);
    if (nThis < 0)
        return;
    const BOOL bHorz = IsHorzDocked();
    CRect rectDock;
    m_pDockBar->GetWindowRect(&rectDock);
    // Bars are laid end to end from 0 in dock-bar coordinates. Sizing bars take their stored
    // docked size; other bars keep their window size.
    int nAlign = 0;
    BOOL bMoved = FALSE;
    CControlBar* pPrevMoved = nullptr;
    for (int i = nFirst; i <= nLast; ++i) {
        auto* pBar = static_cast<CControlBar*>(m_pDockBar->m_arrBars[i]);
        if (!pBar->IsVisible())
            continue;
        CRect rect;
        pBar->GetWindowRect(&rect);
        rect.OffsetRect(-rectDock.left, -rectDock.top);
        if (CWTKSizingControlBar* pSizing = SizingBarOf(pBar))
            rect = CRect(rect.TopLeft(), bHorz ? pSizing->m_szHorz : pSizing->m_szVert);
        const int nStart = bHorz ? rect.left : rect.top;
        if (nStart != nAlign) {
            if (bHorz)
                rect.OffsetRect(nAlign - nStart, 0);
            else
                rect.OffsetRect(0, nAlign - nStart);
            // The first moved bar keeps its z-order, and each later moved bar is placed right
            // after the previous one.
            pBar->SetWindowPos(pPrevMoved, rect.left, rect.top, rect.Width(), rect.Height(),
                               SWP_NOACTIVATE | (pPrevMoved ? 0 : SWP_NOZORDER));
            pPrevMoved = pBar;
            bMoved = TRUE;
        }
        nAlign += bHorz ? rect.Width() : rect.Height();
    }
    if (bMoved && m_pDockSite)
        m_pDockSite->DelayRecalcLayout(TRUE);
}

// ---- Layout ----

CSize CWTKSizingControlBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    // A stretched bar asks for 32767, the largest length, along the dock and its stored thickness
    // across it.
    if (bStretch)
        return bHorz ? CSize(32767, m_szHorz.cy) : CSize(m_szVert.cx, 32767);

    CSizingBarRow row;
    int nThis = 0;
    GetRowSizingBars(row, nThis);
    // Only visible sizing bars count for being alone in the row.
    m_bAloneInRow = row.GetSize() < 2;
    const int nLengthTotal = GetAvailableLength(bHorz);

    // Space is negotiated only for a bar that is newly docked, visible, in a non-floating dock bar
    // and first among the row's sizing bars, so each row negotiates once.
    if (m_bDockedAnew && IsVisible() && m_pDockBar && !m_pDockBar->m_bFloating && nThis == 0) {
        if (NegotiateSpace(nLengthTotal, bHorz))
            AlignRow();
    }
    // The newly-docked flag is cleared on every call, whether or not space was negotiated.
    m_bDockedAnew = FALSE;

    CSize size = bHorz ? m_szHorz : m_szVert;
    // The maximum limits only the thickness across the dock; the minimum then applies to both
    // axes.
    if (!bHorz && m_szMax.cx > 0)
        size.cx = std::min<LONG>(size.cx, m_szMax.cx);
    if (bHorz && m_szMax.cy > 0)
        size.cy = std::min<LONG>(size.cy, m_szMax.cy);
    size.cx = std::max<LONG>(size.cx, m_szMin.cx);
    size.cy = std::max<LONG>(size.cy, m_szMin.cy);

    // A collapsed bar drops to its minimum length while another bar in its row is expanded.
    if (!m_bExpanded) {
        for (INT_PTR i = 0; i < row.GetSize(); ++i) {
            if (row[i] != this && row[i]->m_bExpanded) {
                Along(size, bHorz) = Along(m_szMin, bHorz);
                return size;
            }
        }
        return size;
    }
    // Expanded: the row's length less what the other bars need at their minimum.
    int nOthers = 0;
    for (INT_PTR i = 0; i < row.GetSize(); ++i) {
        if (row[i] != this)
            nOthers += Along(row[i]->m_szMin, bHorz);
    }
    // Example: a row length of 600 and two other bars with a minimum of 50 each give this bar
    // max(min, 600 - 100) = 500.
    Along(size, bHorz) = std::max<LONG>(Along(m_szMin, bHorz), nLengthTotal - nOthers);
    return size;
}

CSize CWTKSizingControlBar::CalcDynamicLayout(int nLength, DWORD nMode)
{
    // A rolled-up floating bar without focus reports only its floating width and one pixel less
    // than a frame border in height.
    if (IsFloating() && m_bRolledUp && !IsFocusWithin())
        return CSize(m_szFloat.cx, ::GetSystemMetrics(SM_CYFRAME) - 1);

    if (nMode & (LM_HORZDOCK | LM_VERTDOCK)) {
        // A docking request with length -1 marks a new dock, so the fixed layout below negotiates
        // row space.
        if (nLength == -1)
            m_bDockedAnew = TRUE;
        return CalcFixedLayout((nMode & LM_STRETCH) != 0, (nMode & LM_HORZDOCK) != 0);
    }

    // A floating resize sets only the dragged dimension, capped first by the maximum and then
    // raised to the minimum. Most-recent-width and commit queries return the floating size
    // unchanged.
    if (!(nMode & (LM_MRUWIDTH | LM_COMMIT)) && nLength >= 0) {
        if (nMode & LM_LENGTHY) {
            m_szFloat.cy = nLength;
            if (m_szMax.cy > 0)
                m_szFloat.cy = std::min<LONG>(m_szFloat.cy, m_szMax.cy);
            m_szFloat.cy = std::max<LONG>(m_szFloat.cy, m_szMin.cy);
        } else {
            m_szFloat.cx = nLength;
            if (m_szMax.cx > 0)
                m_szFloat.cx = std::min<LONG>(m_szFloat.cx, m_szMax.cx);
            m_szFloat.cx = std::max<LONG>(m_szFloat.cx, m_szMin.cx);
        }
    }
    return m_szFloat;
}

BOOL CWTKSizingControlBar::IsFocusWithin() const
{
    HWND hFocus = ::GetFocus();
    return hFocus && (hFocus == m_hWnd || ::IsChild(m_hWnd, hFocus));
}

void CWTKSizingControlBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    CControlBar::OnUpdateCmdUI(pTarget, bDisableIfNoHndler);

    // A move to a new row that NegotiateSpace asked for during layout happens here, outside the
    // layout walk.
    if (m_bMoveToNewRow)
        MoveToNewRow();
    ApplyLoadedState();

    if (!IsSideDocked())
        return;
    // Only focus on a child, not on the bar itself, counts. A change redraws just the non-client
    // frame, where the caption is.
    const BOOL bFocusInside = IsFocusWithin() && ::GetFocus() != m_hWnd;
    if (bFocusInside != m_bFocusInside) {
        m_bFocusInside = bFocusInside;
        RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
    }
}

// ---- Expansion ----

void CWTKSizingControlBar::ToggleExpand()
{
    // Expansion applies only to side-docked bars that share the row with at least one other
    // visible sizing bar.
    if (!IsSideDocked())
        return;
    CSizingBarRow row;
    GetRowSizingBars(row);
    if (row.GetSize() < 2)
        return;
    const BOOL bHorz = IsHorzDocked();
    m_bExpanded = !m_bExpanded;
    // Expanding collapses any other expanded bar in the row and records every bar's docked size so
    // that collapsing can restore it.
    if (m_bExpanded) {
        for (INT_PTR i = 0; i < row.GetSize(); ++i) {
            CWTKSizingControlBar* pBar = row[i];
            if (pBar != this && pBar->m_bExpanded) {
                pBar->m_bExpanded = FALSE;
                pBar->UpdateExpandTip();
                pBar->RedrawButton(pBar->m_buttons[1]);
            }
            pBar->m_szBeforeExpand = pBar->DockedSize(bHorz);
        }
        CRect rect;
        m_pDockBar->GetWindowRect(&rect);
        if (rect.IsRectEmpty() && m_pDockSite)
            m_pDockSite->GetClientRect(&rect);
        for (INT_PTR i = 0; i < row.GetSize(); ++i) {
            CWTKSizingControlBar* pBar = row[i];
            // The expanding bar takes the whole row (width + 2, or height - 2) and the others
            // their minimum; CalcFixedLayout then refines the lengths.
            Along(pBar->DockedSize(bHorz), bHorz) =
                pBar == this ? (bHorz ? rect.Width() + 2 : rect.Height() - 2) : Along(pBar->m_szMin, bHorz);
        }
    } else {
        // Collapsing puts back the sizes recorded when the bar was expanded.
        for (INT_PTR i = 0; i < row.GetSize(); ++i)
            row[i]->DockedSize(bHorz) = row[i]->m_szBeforeExpand;
    }
    UpdateExpandTip();
    DelayFrameLayout();
}

void CWTKSizingControlBar::UpdateExpandTip()
{
    m_buttons[1].m_nTipID = m_bExpanded ? kWTKIdsContractDockedWindow : kWTKIdsExpandDockedWindow;
    if (m_wndToolTip.m_hWnd) {
        CString strTip;
        strTip.LoadString(m_buttons[1].m_nTipID);
        // The tip is updated on tool id 2, the one used for the expand button.
        m_wndToolTip.UpdateTipText(strTip, this, 2);
    }
}

// ---- State ----

CString CWTKSizingControlBar::StateSection(LPCTSTR lpszProfileName) const
{
    // Without a profile the bars' own section under the application's key.
    CString strSection;
    strSection.Format(kSectionFormat, BuildRegistryPath(m_pszSectionBase, lpszProfileName).GetString(), GetDlgCtrlID());
    return strSection;
}

void CWTKSizingControlBar::LoadState(LPCTSTR lpszProfileName)
{
    CWinApp* pApp = FwGetApp();
    if (!pApp || !m_hWnd)
        return;
    const CString strSection = StateSection(lpszProfileName);
    const CSize screen = VirtualScreenSize();
    // A value below the minimum is ignored; a larger one than the virtual screen is cut down.
    auto read = [&](const char* pszEntry, int nCurrent, int nMin, int nMax) {
        const int nValue = (int)pApp->GetProfileInt(strSection, pszEntry, nCurrent);
        // Example with a minimum of 50 and a screen of 1920: a stored 3000 becomes 1920, and a
        // stored 20 keeps the current value. A screen smaller than the minimum caps at the
        // minimum.
        return nValue >= nMin ? std::min(nValue, std::max(nMax, nMin)) : nCurrent;
    };
    m_szHorz.cx = read(kHorzCX, m_szHorz.cx, m_szMin.cx, screen.cx);
    m_szHorz.cy = read(kHorzCY, m_szHorz.cy, m_szMin.cy, screen.cy);
    m_szVert.cx = read(kVertCX, m_szVert.cx, m_szMin.cx, screen.cx);
    m_szVert.cy = read(kVertCY, m_szVert.cy, m_szMin.cy, screen.cy);
    m_szFloat.cx = read(kFloatCX, m_szFloat.cx, m_szMin.cx, screen.cx);
    m_szFloat.cy = read(kFloatCY, m_szFloat.cy, m_szMin.cy, screen.cy);
    // Docked, the bar leaves the frame room for its view, measured as the frame will be shown:
    // a bar widened in a maximised frame comes back as wide in it.
    if (m_pDockSite && ::IsWindow(m_pDockSite->m_hWnd)) {
        const CSize sizeSite = ClientSizeAsShown(m_pDockSite);
        m_szVert.cx = FitDockedLength(m_szVert.cx, sizeSite.cx, m_szMin.cx, kPaneMargin);
        m_szHorz.cy = FitDockedLength(m_szHorz.cy, sizeSite.cy, m_szMin.cy, kPaneMargin);
    }

    // Expansion needs the bar in its row: it is applied once the dock state is.
    m_bLoadedExpanded = pApp->GetProfileInt(strSection, kExpanded, m_bExpanded) != 0;
    // The pending state is applied once, by ApplyLoadedState from the next OnUpdateCmdUI.
    m_bStatePending = TRUE;

    const int nMode = (int)pApp->GetProfileInt(strSection, kRolledFloatMode, m_nRollUpMode);
    // A mode outside 0..5 leaves the roll-up state untouched. The automatic modes are always
    // rolled up, and mode 0 never is.
    if (nMode >= 0 && nMode <= kRollUpLastMode) {
        BOOL bRolled = pApp->GetProfileInt(strSection, kRolledFloat, m_bRolledUp) != 0;
        if (nMode == kRollUpAuto || nMode == kRollUpAutoNarrow)
            bRolled = TRUE;
        SetRollUpState(nMode, nMode != 0 && bRolled);
    }

    if (CWTKTabWnd* pTabWnd = FindSingleTabWnd()) {
        const int nTab = (int)pApp->GetProfileInt(strSection, kActiveTab, 0);
        // A stored tab index that is out of range for the tab window is ignored.
        if (nTab >= 0 && nTab < pTabWnd->GetTabsNum())
            pTabWnd->SetActiveTab(nTab);
    }
}

void CWTKSizingControlBar::ApplyLoadedState()
{
    // The flag is cleared before any work, so each LoadState is applied at most once.
    if (!m_bStatePending)
        return;
    m_bStatePending = FALSE;
    if (m_bLoadedExpanded != m_bExpanded)
        ToggleExpand();
    // The floating frame copies the roll-up state from its bar when it is sized.
    if (m_nRollUpMode != 0 && IsFloating()) {
        CWnd* pFrame = GetParentFrame();
        if (pFrame && pFrame != m_pDockSite) {
            CRect rect;
            pFrame->GetClientRect(&rect);
            // The frame's current client size is resent so that its size handling picks up the
            // bar's roll-up state, and then its non-client area is repainted.
            pFrame->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(rect.Width(), rect.Height()));
            pFrame->SendMessage(WM_NCPAINT, 1, 0);
        }
    }
}

void CWTKSizingControlBar::SaveState(LPCTSTR lpszProfileName)
{
    CWinApp* pApp = FwGetApp();
    if (!pApp || !m_hWnd)
        return;
    const CString strSection = StateSection(lpszProfileName);
    // Copies are used so that saving does not change the bar's live sizes.
    CSize szHorz = m_szHorz, szVert = m_szVert;
    // An expanded bar keeps the size it had before, for the direction it is in.
    if (m_bExpanded) {
        if (IsHorzDocked())
            szHorz = m_szBeforeExpand;
        else if (IsVertDocked())
            szVert = m_szBeforeExpand;
    }
    pApp->WriteProfileInt(strSection, kHorzCX, szHorz.cx);
    pApp->WriteProfileInt(strSection, kHorzCY, szHorz.cy);
    pApp->WriteProfileInt(strSection, kVertCX, szVert.cx);
    pApp->WriteProfileInt(strSection, kVertCY, szVert.cy);
    pApp->WriteProfileInt(strSection, kFloatCX, m_szFloat.cx);
    pApp->WriteProfileInt(strSection, kFloatCY, m_szFloat.cy);
    pApp->WriteProfileInt(strSection, kExpanded, m_bExpanded);
    if (m_nRollUpMode != 0) {
        // The roll-up values are written only when a roll-up mode is set.
        pApp->WriteProfileInt(strSection, kRolledFloat, m_bRolledUp);
        pApp->WriteProfileInt(strSection, kRolledFloatMode, m_nRollUpMode);
    } else {
        // No stale roll-up state from an earlier run.
        pApp->WriteProfileString(strSection, kRolledFloat, nullptr);
        pApp->WriteProfileString(strSection, kRolledFloatMode, nullptr);
    }
    if (CWTKTabWnd* pTabWnd = FindSingleTabWnd())
        pApp->WriteProfileInt(strSection, kActiveTab, pTabWnd->GetActiveTab());
}
