/*
 * Lets control bars float outside their docking frame. Create makes a small-caption popup with one
 * floating dock bar inside it, and RecalcLayout sizes the popup around whatever that dock bar lays
 * out. Presses on the caption and sizing edges go to the first bar's dock context, which starts a
 * drag, a resize or a docking toggle. Closing hides the bars through their dock site and hides the
 * frame without destroying it. The static helpers find an owner's floating frames through the
 * owner's thread and destroy those that no bar is docked in.
 */
#include "bars/MiniDockFrameWnd.h"
#include "bars/DockContext.h"
#include "win/Menu.h"

#include <vector>

IMPLEMENT_DYNCREATE(CMiniDockFrameWnd, CMiniFrameWnd)

BEGIN_MESSAGE_MAP(CMiniDockFrameWnd, CMiniFrameWnd)
    ON_WM_CREATE()
    ON_WM_CLOSE()
    ON_WM_NCLBUTTONDOWN()
    ON_WM_NCLBUTTONDBLCLK()
    ON_WM_GETMINMAXINFO()
END_MESSAGE_MAP()

CMiniDockFrameWnd::CMiniDockFrameWnd() : m_wndDockBar(TRUE) {}

BOOL CMiniDockFrameWnd::Create(CWnd* pParent, DWORD dwBarStyle)
{
    DWORD dwStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | MFS_SYNCACTIVE;
    // A bar that sizes dynamically gets a sizing border on all four sides; any other bar gets a
    // border that only moves the frame.
    dwStyle |= (dwBarStyle & CBRS_SIZE_DYNAMIC) ? MFS_4THICKFRAME : MFS_MOVEFRAME;
    // Created with no size: RecalcLayout gives the real size once bars sit in the dock bar.
    CRect rect(0, 0, 0, 0);
    if (!CMiniFrameWnd::CreateEx(0, nullptr, "", dwStyle, rect, pParent))
        return FALSE;
    DWORD dwAlign = dwBarStyle & CBRS_ALIGN_ANY;
    // A bar style without alignment bits would leave the dock bar with no orientation, so top, a
    // horizontal one, is used then.
    if (!dwAlign)
        dwAlign = CBRS_ALIGN_TOP;
    if (!m_wndDockBar.Create(this, WS_CHILD | WS_VISIBLE | dwAlign, FW_IDW_DOCKBAR_FLOAT)) {
        // The popup already exists here, so it is destroyed and no frame is left without its dock
        // bar.
        DestroyWindow();
        return FALSE;
    }
    return TRUE;
}

int CMiniDockFrameWnd::OnCreate(LPCREATESTRUCTA lpcs)
{
    if (CMiniFrameWnd::OnCreate(lpcs) == -1)
        return -1;
    // A palette's system menu: move, size and close only.
    if (HMENU hMenu = ::GetSystemMenu(m_hWnd, FALSE)) {
        ::DeleteMenu(hMenu, SC_RESTORE, MF_BYCOMMAND);
        ::DeleteMenu(hMenu, SC_MINIMIZE, MF_BYCOMMAND);
        ::DeleteMenu(hMenu, SC_MAXIMIZE, MF_BYCOMMAND);
    }
    return 0;
}

CControlBar* CMiniDockFrameWnd::GetFirstBar() const
{
    // The dock bar's array holds null entries between rows, so the first non-null entry is the
    // first bar; an array of nulls only gives null.
    for (INT_PTR i = 0; i < m_wndDockBar.m_arrBars.GetSize(); ++i) {
        if (auto* pBar = static_cast<CControlBar*>(m_wndDockBar.m_arrBars[i]))
            return pBar;
    }
    return nullptr;
}

void CMiniDockFrameWnd::RecalcLayout(BOOL)
{
    // Skipped before either window exists, and when called again from within itself.
    if (!m_hWnd || !m_wndDockBar.m_hWnd || m_bInRecalcLayout)
        return;
    m_bInRecalcLayout = TRUE;
    // Clearing these flags keeps a layout already requested for idle time from doing the same work
    // again.
    m_nIdleFlags &= ~(idleLayout | idleNotify);
    m_wndDockBar.m_bLayoutQuery = FALSE;
    CSize size = m_wndDockBar.CalcFixedLayout(FALSE, (m_wndDockBar.m_dwStyle & CBRS_ORIENT_HORZ) != 0);
    m_wndDockBar.SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    CRect rect(0, 0, size.cx, size.cy);
    // CalcWindowRect grows the client rectangle by caption and borders: a 100 by 30 dock bar gets
    // a frame 100 plus both side borders wide and 30 plus caption and borders high.
    CalcWindowRect(&rect);
    // SWP_NOMOVE keeps the frame where it is; only its size follows the bars.
    SetWindowPos(nullptr, 0, 0, rect.Width(), rect.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_bInRecalcLayout = FALSE;
}

void CMiniDockFrameWnd::OnGetMinMaxInfo(MINMAXINFO* pMMI)
{
    CMiniFrameWnd::OnGetMinMaxInfo(pMMI);
    // The frame is as small as its bars: the system's minimum does not apply.
    pMMI->ptMinTrackSize.x = 1;
    pMMI->ptMinTrackSize.y = 1;
}

void CMiniDockFrameWnd::OnClose()
{
    // Closing hides the bars (they stay the frame's, to be shown again).
    for (INT_PTR i = m_wndDockBar.m_arrBars.GetUpperBound(); i >= 0; --i) {
        // The bound is checked again on each turn, so no index past an array that an earlier hide
        // made shorter is read.
        if (i >= m_wndDockBar.m_arrBars.GetSize())
            continue;
        auto* pBar = static_cast<CControlBar*>(m_wndDockBar.m_arrBars[i]);
        if (pBar && pBar->m_pDockSite && (pBar->GetStyle() & WS_VISIBLE))
            pBar->m_pDockSite->ShowControlBar(pBar, FALSE, FALSE);
    }
    // Hidden, not destroyed, so showing a bar again brings the frame back in the same place.
    ShowWindow(SW_HIDE);
}

void CMiniDockFrameWnd::OnNcLButtonDown(UINT nHitTest, CPoint point)
{
    CControlBar* pBar = GetFirstBar();
    if (pBar && pBar->m_pDockContext) {
        if (nHitTest == HTCAPTION) {
            BringWindowToTop();
            // No drag starts while a layout is running.
            if (!m_bInRecalcLayout)
                pBar->m_pDockContext->StartDrag(point);
            return;
        }
        // These hit codes are the borders and corners; for a bar without CBRS_SIZE_DYNAMIC they
        // fall through to default handling.
        if (nHitTest >= HTSIZEFIRST && nHitTest <= HTSIZELAST && (pBar->m_dwStyle & CBRS_SIZE_DYNAMIC)) {
            pBar->m_pDockContext->StartResize((int)nHitTest, point);
            return;
        }
    }
    CMiniFrameWnd::OnNcLButtonDown(nHitTest, point);
}

void CMiniDockFrameWnd::OnNcLButtonDblClk(UINT nHitTest, CPoint point)
{
    CControlBar* pBar = GetFirstBar();
    if (nHitTest == HTCAPTION && pBar && pBar->m_pDockContext) {
        pBar->m_pDockContext->ToggleDocking();
        return;
    }
    CMiniFrameWnd::OnNcLButtonDblClk(nHitTest, point);
}

void CMiniDockFrameWnd::DestroyEmptyFrames(CFrameWnd* pOwner)
{
    if (!pOwner || !pOwner->m_hWnd)
        return;
    std::vector<HWND> empty;
    for (HWND hWnd : GetOwnedFrames(pOwner->m_hWnd)) {
        auto* pFrame = static_cast<CMiniDockFrameWnd*>(CWnd::FromHandlePermanent(hWnd));
        // All handles are gathered before any window is destroyed; a frame whose bars are only
        // hidden is kept.
        if (pFrame->m_wndDockBar.GetDockedCount() == 0)
            empty.push_back(hWnd);
    }
    for (HWND hWnd : empty)
        ::DestroyWindow(hWnd);
}

namespace {

struct OwnedFramesSearch {
    HWND hOwner;
    std::vector<HWND>* pFrames;
};

BOOL CALLBACK CollectOwnedFrame(HWND hWnd, LPARAM lParam)
{
    auto* pSearch = reinterpret_cast<OwnedFramesSearch*>(lParam);
    // Windows owned by another window are passed over; returning TRUE keeps the enumeration going.
    if (::GetWindow(hWnd, GW_OWNER) != pSearch->hOwner)
        return TRUE;
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    // FromHandlePermanent gives null for a window without a permanent framework object, so plain
    // owned popups are left out.
    if (pWnd && pWnd->IsKindOf(RUNTIME_CLASS(CMiniDockFrameWnd)))
        pSearch->pFrames->push_back(hWnd);
    return TRUE;
}

}  // namespace

// A floating frame is a window of the thread that made its owner. Listing that thread's windows
// is one call to the system, where walking the desktop's windows asked once for every window of
// every program.
std::vector<HWND> CMiniDockFrameWnd::GetOwnedFrames(HWND hOwner)
{
    std::vector<HWND> frames;
    // A null or no longer valid owner gives thread id zero and so an empty list.
    const DWORD dwThread = hOwner ? ::GetWindowThreadProcessId(hOwner, nullptr) : 0;
    if (dwThread == 0)
        return frames;
    OwnedFramesSearch search {hOwner, &frames};
    ::EnumThreadWindows(dwThread, &CollectOwnedFrame, reinterpret_cast<LPARAM>(&search));
    return frames;
}
