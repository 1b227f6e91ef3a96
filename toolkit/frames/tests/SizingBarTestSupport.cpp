/*
 * Provides the tests' application object, a sizing bar that fills its client area with an edit
 * control and counts its paints, a frame that creates, docks and owns such bars, and helpers that
 * read dock rows and drive the mouse through the input queue. AddBar and DockInRow end with a
 * layout and an idle pass, so tests see bars already placed. Each mouse event must be delivered
 * before the next, and a press must leave the capture on the pressed bar.
 */
#include "SizingBarTestSupport.h"

#include "QueuedMouse.h"

#include "bars/DockBar.h"
#include "command_bars/WTKToolbarMessages.h"
#include "win/FrameworkRes.h"

CSizingBarTestApp theApp;

// ---- Test bar ----

BEGIN_MESSAGE_MAP(CTestSizingBar, CWTKSizingControlBar)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_PAINT()
END_MESSAGE_MAP()

int CTestSizingBar::OnCreate(LPCREATESTRUCTA lpcs)
{
    if (CWTKSizingControlBar::OnCreate(lpcs) == -1)
        return -1;
    // Created only after the base OnCreate succeeds; OnSize then stretches it over the whole
    // client area.
    m_hEdit = ::CreateWindowExA(WS_EX_CLIENTEDGE, "EDIT", "Pane text", WS_CHILD | WS_VISIBLE | ES_MULTILINE, 0, 0, 10,
                                10, m_hWnd, nullptr, nullptr, nullptr);
    return 0;
}

void CTestSizingBar::OnSize(UINT /*nType*/, int cx, int cy)
{
    // Nothing is moved while no edit control has been made.
    if (m_hEdit)
        ::MoveWindow(m_hEdit, 0, 0, cx, cy, TRUE);
}

void CTestSizingBar::OnPaint()
{
    // Counted before the base painting, so tests can check that repaints happened.
    m_nPaints++;
    CWTKSizingControlBar::OnPaint();
}

// ---- Frame ----

BEGIN_MESSAGE_MAP(CSizingTestFrame, CFrameWnd)
    ON_REGISTERED_MESSAGE(WTK_TOOLBAR_POPUPMENU, OnBarPopupMenu)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdate)
END_MESSAGE_MAP()

BOOL CSizingTestFrame::CreateFrame()
{
    RECT rect = {30, 30, 690, 550};
    if (!Create(nullptr, "Sizing bars", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, rect))
        return FALSE;
    EnableDocking(CBRS_ALIGN_ANY);
    RECT none = {0, 0, 0, 0};
    if (!m_wndPane.CreateEx(WS_EX_CLIENTEDGE, nullptr, nullptr, WS_CHILD | WS_VISIBLE, none, this, FW_IDW_PANE_FIRST))
        return FALSE;
    ShowWindow(SW_SHOWNORMAL);
    UpdateWindow();
    RecalcLayout();
    return TRUE;
}

CTestSizingBar* CSizingTestFrame::AddBar(UINT nID, LPCSTR lpszName, UINT nDockBarID, CSize size)
{
    auto pBar = std::make_unique<CTestSizingBar>();
    // If creation fails, the unique_ptr deletes the bar and nullptr is returned; with nDockBarID 0
    // the bar is never docked.
    if (!pBar->Create(lpszName, this, size, TRUE, nID, WS_CHILD | WS_VISIBLE | CBRS_TOP))
        return nullptr;
    pBar->EnableDocking(CBRS_ALIGN_ANY);
    if (nDockBarID)
        DockControlBar(pBar.get(), nDockBarID);
    // m_bars takes ownership, so the returned pointer stays valid as long as the frame keeps the
    // vector.
    m_bars.push_back(std::move(pBar));
    RecalcLayout();
    RunIdle();
    return m_bars.back().get();
}

void CSizingTestFrame::DockInRow(CTestSizingBar* pBar, CTestSizingBar* pRowMate)
{
    CRect rect = ScreenRect(pRowMate);
    const BOOL bHorz = pRowMate->IsHorzDocked();
    // Just after the row mate, inside its row.
    if (bHorz)
        rect.OffsetRect(rect.Width() - 4, 0);
    else
        rect.OffsetRect(0, rect.Height() - 4);
    DockControlBar(pBar, pRowMate->m_pDockBar, &rect);
    RecalcLayout();
    RunIdle();
}

LRESULT CSizingTestFrame::OnIdleUpdate(WPARAM wParam, LPARAM lParam)
{
    for (const auto& pBar : m_bars) {
        // One count per tracking bar per idle update.
        if (pBar->IsSideTracking())
            m_nIdleUpdatesWhileTracking++;
    }
    return CFrameWnd::OnIdleUpdateCmdUI(wParam, lParam);
}

LRESULT CSizingTestFrame::OnBarPopupMenu(WPARAM /*wParam*/, LPARAM lParam)
{
    m_popupPoints.push_back(WTKPointFromPopupMenuParam(lParam));
    return 0;
}

// ---- Helpers ----

void RunIdle()
{
    PumpPending();
    // Pumping before and after flushes the messages queued around the idle pass, where delayed
    // layouts run.
    theApp.OnIdle(0);
    PumpPending();
}

CRect ScreenRect(CWnd* pWnd)
{
    CRect rect;
    pWnd->GetWindowRect(&rect);
    return rect;
}

CRect ClientRectOnScreen(CWnd* pWnd)
{
    CRect rect;
    pWnd->GetClientRect(&rect);
    pWnd->ClientToScreen(&rect);
    return rect;
}

int RowCount(CControlBar* pDockBar)
{
    auto* pDock = static_cast<CDockBar*>(pDockBar);
    int nRows = 0;
    // Null entries separate rows, and each null followed by a bar starts a row: [null, A, B, null,
    // C, null] gives 2.
    for (INT_PTR i = 0; i + 1 < pDock->m_arrBars.GetSize(); ++i) {
        if (!pDock->m_arrBars[i] && pDock->m_arrBars[i + 1])
            ++nRows;
    }
    return nRows;
}

std::vector<CControlBar*> RowOf(CControlBar* pBar)
{
    std::vector<CControlBar*> row;
    CDockBar* pDock = pBar->m_pDockBar;
    if (!pDock)
        return row;
    const int nThis = pDock->FindBar(pBar);
    if (nThis < 0)
        return row;
    int nFirst = nThis;
    // Walks back to the null that opens this row, then forward to the next null.
    while (nFirst > 0 && pDock->m_arrBars[nFirst - 1])
        --nFirst;
    for (int i = nFirst; i < pDock->m_arrBars.GetSize() && pDock->m_arrBars[i]; ++i) {
        auto* p = static_cast<CControlBar*>(pDock->m_arrBars[i]);
        if (p->IsVisible())
            row.push_back(p);
    }
    return row;
}

CPoint CaptionButtonCentre(CWTKSizingControlBar* pBar, int i)
{
    CRect rect = pBar->GetCaptionButton(i).GetRect();
    CRect rectWindow = ScreenRect(pBar);
    // The button's rectangle is relative to the bar's window, so adding the window's top-left
    // gives screen coordinates.
    rect.OffsetRect(rectWindow.left, rectWindow.top);
    return rect.CenterPoint();
}

namespace {
// One event of the hand, taken by this thread before the next.
void Mouse(CPoint pt, DWORD dwButtons)
{
    if (!QueuedMouse::Send(pt, dwButtons))
        ADD_FAILURE() << QueuedMouse::Seen();
}

void PressOn(CWTKSizingControlBar* pBar, CPoint ptScreen)
{
    Mouse(ptScreen, 0);
    Mouse(ptScreen, MOUSEEVENTF_LEFTDOWN);
    // An edge or a caption button takes the mouse while the button is down.
    EXPECT_EQ(::GetCapture(), pBar->m_hWnd)
        << "the press at " << ptScreen.x << "," << ptScreen.y << " was not taken by the bar";
}
}  // namespace

void ClickNonClient(CWTKSizingControlBar* pBar, CPoint ptScreen)
{
    PressOn(pBar, ptScreen);
    // A highlighted caption button keeps the capture until the mouse leaves it.
    Mouse(ptScreen, MOUSEEVENTF_LEFTUP);
    MoveAway();
}

void MoveAway()
{
    // The highlighted button keeps the capture until the mouse leaves it.
    Mouse(CPoint(0, 0), 0);
}

void DragNonClient(CWTKSizingControlBar* pBar, CPoint ptFrom, const std::vector<CPoint>& points)
{
    PressOn(pBar, ptFrom);
    CPoint ptLast = ptFrom;
    for (CPoint pt : points) {
        Mouse(pt, 0);
        ptLast = pt;
    }
    // Released at the last point, or at ptFrom when points is empty.
    Mouse(ptLast, MOUSEEVENTF_LEFTUP);
}
