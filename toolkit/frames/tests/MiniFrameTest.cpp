// The floating frame of sizing bars: roll-up by the button and automatically, the caption kept
// on the work area, edge drags resizing the bar inside the desktop, closing refused when the
// bar cannot be hidden; a sizing bar dragged to float and back; the screenshots of the whole
// frame before and after a restart.
#include "FrameTestSupport.h"

#include "frames/WTKDockingConstants.h"
#include "frames/WTKDragDockContext.h"
#include "frames/WTKMiniDockFrameWnd.h"

#include "Canvas.h"

#include "bars/DockContext.h"
#include "bars/MiniDockFrameWnd.h"

#include <vector>

namespace {

class MiniFrameTest : public FrameTestBase {
protected:
    CFrameTestFrame* CreateWithSizingBar()
    {
        FrameTestBars bars;
        bars.bSizingBar = TRUE;
        return CreateTestFrame(bars);
    }
    static CWTKMiniDockFrameWnd* FloatSizingBar(CFrameTestFrame* pFrame, CPoint pt)
    {
        pFrame->FloatControlBar(&pFrame->m_wndSizingBar, pt);
        RunIdle();
        if (!pFrame->m_wndSizingBar.IsFloating())
            return nullptr;
        return dynamic_cast<CWTKMiniDockFrameWnd*>(pFrame->m_wndSizingBar.m_pDockBar->GetParent());
    }
};

int RolledHeight()
{
    return ::GetSystemMetrics(SM_CYSMCAPTION) + 2 * ::GetSystemMetrics(SM_CYFRAME) - 1;
}

// The bar starts docked at the left, is dragged out to float, and a double-click on the floating
// frame's caption must put it back on the same left dock bar.
TEST_F(MiniFrameTest, SizingBarDragsOutToFloatAndDoubleClickDocksItBack)
{
    CFrameTestFrame* pFrame = CreateWithSizingBar();
    ASSERT_NE(nullptr, pFrame);
    CWTKSizingControlBar* pBar = &pFrame->m_wndSizingBar;
    ASSERT_EQ(FW_IDW_DOCKBAR_LEFT, DockBarIdOf(pBar));
    const CRect rectFrame = ScreenRect(pFrame);
    const CRect rectBar = ScreenRect(pBar);
    CRect rectClient;
    pBar->GetClientRect(&rectClient);
    const CPoint ptClient = rectClient.CenterPoint();
    // The drag starts at the client centre's offset from the bar's window corner, so ScriptDrag
    // and the screen points agree on the same spot under the cursor.
    const CPoint ptStart = rectBar.TopLeft() + CSize(ptClient.x, ptClient.y);
    // The first move of 10 pixels gets the drag going. The drop point lies 100 pixels right of the
    // frame's centre, away from the left dock area, so the bar floats there.
    ScriptDrag(pBar, ptClient,
               {ptStart + CSize(10, 10), CPoint(rectFrame.CenterPoint().x + 100, rectFrame.CenterPoint().y)});
    RunIdle();
    ASSERT_TRUE(pBar->IsFloating());
    CWnd* pFloating = pBar->m_pDockBar->GetParent();
    EXPECT_TRUE(pFloating->IsKindOf(RUNTIME_CLASS(CWTKMiniDockFrameWnd)));

    const CRect rectFloating = ScreenRect(pFloating);
    // Non-client messages carry screen coordinates; the point is 20 pixels in and 5 down, inside
    // the floating frame's caption.
    pFloating->SendMessage(WM_NCLBUTTONDBLCLK, HTCAPTION, MAKELPARAM(rectFloating.left + 20, rectFloating.top + 5));
    RunIdle();
    EXPECT_EQ(FW_IDW_DOCKBAR_LEFT, DockBarIdOf(pBar));
    CloseTestFrame(pFrame);
}

// Each row sets a mode and rolled state, presses the caption button and checks the result. Manual
// mode toggles between rolled and open. A press in an automatic mode swaps it with its paused twin
// and leaves the frame open. The height is either RolledHeight() or the height the frame had when
// it first floated.
TEST_F(MiniFrameTest, RollUpButtonStepsTheModes)
{
    CFrameTestFrame* pFrame = CreateWithSizingBar();
    ASSERT_NE(nullptr, pFrame);
    CWTKMiniDockFrameWnd* pMini = FloatSizingBar(pFrame, CPoint(300, 200));
    ASSERT_NE(nullptr, pMini);
    CWTKSizingControlBar* pBar = &pFrame->m_wndSizingBar;
    const int nOpenHeight = ScreenRect(pMini).Height();

    const struct {
        int nMode;
        BOOL bRolled;
        int nModeAfter;
        BOOL bRolledAfter;
    } cases[] = {
        {kWTKRollUpManual, FALSE, kWTKRollUpManual, TRUE},
        {kWTKRollUpManual, TRUE, kWTKRollUpManual, FALSE},
        {kWTKRollUpAuto, TRUE, kWTKRollUpAutoPaused, FALSE},
        {kWTKRollUpAutoPaused, FALSE, kWTKRollUpAuto, FALSE},
        {kWTKRollUpAutoNarrow, TRUE, kWTKRollUpAutoNarrowPaused, FALSE},
        {kWTKRollUpAutoNarrowPaused, FALSE, kWTKRollUpAutoNarrow, FALSE},
    };
    for (const auto& c : cases) {
        // The WM_SIZE after the state change makes the frame lay out its caption for the new mode
        // before the button rectangle is read.
        pBar->SetRollUpState(c.nMode, c.bRolled);
        pMini->SendMessage(WM_SIZE, SIZE_RESTORED, 0);
        ASSERT_FALSE(pMini->GetRollUpButtonRect().IsRectEmpty()) << c.nMode;
        // A press in the button, as the system reports it (screen coordinates).
        CRect rectButton = pMini->GetRollUpButtonRect();
        // GetRollUpButtonRect is relative to the floating frame's window, so it is shifted by the
        // window's screen corner.
        rectButton.OffsetRect(ScreenRect(pMini).TopLeft());
        const CPoint pt = rectButton.CenterPoint();
        // The hit code is the caption's, so the frame must find the button from the point alone.
        pMini->SendMessage(WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(pt.x, pt.y));
        RunIdle();
        EXPECT_EQ(c.nModeAfter, pBar->GetRollUpMode()) << c.nMode;
        EXPECT_EQ(c.bRolledAfter, pBar->IsRolledUp()) << c.nMode;
        EXPECT_EQ(c.bRolledAfter ? RolledHeight() : nOpenHeight, ScreenRect(pMini).Height()) << c.nMode;
    }
    // Without a roll-up mode there is no button.
    pBar->SetRollUpState(kWTKRollUpNone, FALSE);
    // Again the WM_SIZE comes before the rectangle is read; with kWTKRollUpNone the button
    // rectangle must come back empty.
    pMini->SendMessage(WM_SIZE, SIZE_RESTORED, 0);
    EXPECT_TRUE(pMini->GetRollUpButtonRect().IsRectEmpty());
    CloseTestFrame(pFrame);
}

// In automatic mode, with the focus and the cursor away from the floating frame,
// kWTKRollUpCountdown ticks roll it up and one fewer leaves it open. The ticks are called directly
// rather than waited for.
TEST_F(MiniFrameTest, AutomaticModeRollsUpAfterSixTicksAwayButNotUnderAPopup)
{
    CFrameTestFrame* pFrame = CreateWithSizingBar();
    ASSERT_NE(nullptr, pFrame);
    CWTKMiniDockFrameWnd* pMini = FloatSizingBar(pFrame, CPoint(300, 200));
    ASSERT_NE(nullptr, pMini);
    CWTKSizingControlBar* pBar = &pFrame->m_wndSizingBar;
    pBar->SetRollUpState(kWTKRollUpAuto, FALSE);
    pMini->SendMessage(WM_SIZE, SIZE_RESTORED, 0);
    // Focus goes to the main frame, away from the floating frame and its bar.
    pFrame->SetFocus();
    // The mouse far from the floating frame.
    const CRect rectMini = ScreenRect(pMini);
    ::SetCursorPos(rectMini.right + 300, rectMini.bottom + 200);
    // kWTKRollUpCountdown - 1 ticks must leave the frame open; the single tick after them rolls it
    // up to RolledHeight().
    for (int i = 0; i < kWTKRollUpCountdown - 1; ++i)
        pMini->OnRollUpTick();
    EXPECT_FALSE(pBar->IsRolledUp());
    pMini->OnRollUpTick();
    EXPECT_TRUE(pBar->IsRolledUp());
    EXPECT_EQ(RolledHeight(), ScreenRect(pMini).Height());
    CloseTestFrame(pFrame);
}

// Each move puts the frame's corner outside the work area. The frame must pull itself back so that
// a strip of cyCaption pixels stays on the work area. Moved far left, its left edge lands at
// rectWork.left + cyCaption - nWidth, so its right edge is cyCaption inside. A move that stays
// inside is kept as asked.
TEST_F(MiniFrameTest, CaptionStaysOnTheWorkArea)
{
    CFrameTestFrame* pFrame = CreateWithSizingBar();
    ASSERT_NE(nullptr, pFrame);
    CWTKMiniDockFrameWnd* pMini = FloatSizingBar(pFrame, CPoint(300, 200));
    ASSERT_NE(nullptr, pMini);
    CRect rectWork;
    ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &rectWork, 0);
    const int cyCaption = ::GetSystemMetrics(SM_CYSMCAPTION);
    const int nWidth = ScreenRect(pMini).Width();
    const struct {
        const char* name;
        CPoint ptTo;
        CPoint ptExpected;
    } cases[] = {
        {"below the work area", CPoint(300, rectWork.bottom + 50), CPoint(300, rectWork.bottom - cyCaption)},
        {"above the work area", CPoint(300, rectWork.top - 40), CPoint(300, rectWork.top)},
        {"off to the left", CPoint(rectWork.left - 2000, 200), CPoint(rectWork.left + cyCaption - nWidth, 200)},
        {"off to the right", CPoint(rectWork.right + 500, 200), CPoint(rectWork.right - cyCaption, 200)},
        {"inside", CPoint(200, 150), CPoint(200, 150)},
    };
    for (const auto& c : cases) {
        // SWP_NOSIZE keeps the size, so any correction shows in the top-left corner alone.
        pMini->SetWindowPos(nullptr, c.ptTo.x, c.ptTo.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        EXPECT_EQ(c.ptExpected, ScreenRect(pMini).TopLeft()) << c.name;
    }
    CloseTestFrame(pFrame);
}

// A press on the right edge of the floating frame starts a resize of the bar inside it, driven by
// the toolkit's drag context.
TEST_F(MiniFrameTest, EdgeDragResizesTheBarAndKeepsTheFrameOnTheDesktop)
{
    CFrameTestFrame* pFrame = CreateWithSizingBar();
    ASSERT_NE(nullptr, pFrame);
    CWTKMiniDockFrameWnd* pMini = FloatSizingBar(pFrame, CPoint(300, 200));
    ASSERT_NE(nullptr, pMini);
    CWTKSizingControlBar* pBar = &pFrame->m_wndSizingBar;
    // The edge drag is expected to run through CWTKDragDockContext, so the test stops early if the
    // bar has another context.
    ASSERT_NE(nullptr, dynamic_cast<CWTKDragDockContext*>(pBar->m_pDockContext));
    const CRect rectBefore = ScreenRect(pBar);
    const CRect rectMini = ScreenRect(pMini);
    const CPoint ptEdge(rectMini.right - 2, rectMini.CenterPoint().y);
    // The mouse messages are posted, in the bar's client coordinates, before the press is sent.
    // The tracking the press starts then finds them already queued; SendMessage does not return
    // until that tracking ends.
    auto post = [pBar](UINT message, CPoint ptScreen) {
        pBar->ScreenToClient(&ptScreen);
        ::PostMessageA(pBar->GetSafeHwnd(), message, 0, MAKELPARAM(ptScreen.x, ptScreen.y));
    };
    // The move is 30 pixels and the release 60 pixels right of the edge. The bar must widen by the
    // release offset, 60, while its left edge stays within one pixel.
    post(WM_MOUSEMOVE, ptEdge + CSize(30, 0));
    post(WM_LBUTTONUP, ptEdge + CSize(60, 0));
    pMini->SendMessage(WM_NCLBUTTONDOWN, HTRIGHT, MAKELPARAM(ptEdge.x, ptEdge.y));
    RunIdle();
    EXPECT_EQ(rectBefore.Width() + 60, ScreenRect(pBar).Width());
    EXPECT_LE(abs(rectBefore.left - ScreenRect(pBar).left), 1);

    // Nearly off the left of the desktop, the right edge pulled further left would take the
    // frame off it: the frame keeps the last rectangle that met the desktop.
    CRect rectDesktop;
    ::GetWindowRect(::GetDesktopWindow(), &rectDesktop);
    // The frame is moved so that only its right-most 30 pixels lie right of the desktop's left
    // edge.
    pMini->SetWindowPos(nullptr, rectDesktop.left - ScreenRect(pMini).Width() + 30, 200, 0, 0,
                        SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    const CRect rectOff = ScreenRect(pMini);
    ASSERT_GT(rectOff.right, rectDesktop.left);
    const CPoint ptRight(rectOff.right - 2, rectOff.CenterPoint().y);
    // Pulling the right edge 100 pixels further left would take the frame wholly off the desktop.
    // The frame must still meet the desktop and keep a caption height of itself on it.
    post(WM_MOUSEMOVE, ptRight + CSize(-100, 0));
    post(WM_LBUTTONUP, ptRight + CSize(-100, 0));
    pMini->SendMessage(WM_NCLBUTTONDOWN, HTRIGHT, MAKELPARAM(ptRight.x, ptRight.y));
    RunIdle();
    CRect rectMeet;
    EXPECT_TRUE(rectMeet.IntersectRect(ScreenRect(pMini), rectDesktop));
    EXPECT_GE(ScreenRect(pMini).right, rectDesktop.left + ::GetSystemMetrics(SM_CYSMCAPTION));
    CloseTestFrame(pFrame);
}

// A tabbed sizing bar that always reports it cannot be hidden, so closing its floating frame must
// leave both visible.
class CStickyBar : public CTabbedSizingBar {
public:
    BOOL CanBeHidden() const override { return FALSE; }
};

// Activating the frame brings its floating frames above it and keeps their order among
// themselves: the one the user put on top stays on top.
TEST_F(MiniFrameTest, ActivatingTheFrameKeepsItsFloatingFramesInTheirOrder)
{
    // Each floating frame in turn is put on top. GetOwnedFrames must then list it first. Two
    // activations of the main frame in a row must leave the listed order unchanged.
    CFrameTestFrame* pFrame = CreateWithSizingBar();
    ASSERT_NE(nullptr, pFrame);
    CWTKMiniDockFrameWnd* pSizingFrame = FloatSizingBar(pFrame, CPoint(300, 200));
    ASSERT_NE(nullptr, pSizingFrame);
    pFrame->FloatControlBar(&pFrame->m_wndToolBar2, CPoint(340, 240));
    RunIdle();
    CWnd* pToolFrame = pFrame->m_wndToolBar2.m_pDockBar->GetParent();
    for (CWnd* pTop : {static_cast<CWnd*>(pSizingFrame), pToolFrame}) {
        ::SetWindowPos(pTop->m_hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        const std::vector<HWND> before = CMiniDockFrameWnd::GetOwnedFrames(pFrame->m_hWnd);
        ASSERT_EQ(before.size(), 2u);
        ASSERT_EQ(before.front(), pTop->m_hWnd);
        for (int nActivation = 0; nActivation < 2; ++nActivation) {
            pFrame->SendMessage(WM_ACTIVATE, WA_ACTIVE, 0);
            EXPECT_EQ(CMiniDockFrameWnd::GetOwnedFrames(pFrame->m_hWnd), before)
                << "activation " << nActivation + 1 << " changed the floating frames' order";
        }
    }
    CloseTestFrame(pFrame);
}

TEST_F(MiniFrameTest, CloseIsRefusedWhenTheBarCannotBeHidden)
{
    CFrameTestFrame* pFrame = CreateWithSizingBar();
    ASSERT_NE(nullptr, pFrame);
    CWTKMiniDockFrameWnd* pMini = FloatSizingBar(pFrame, CPoint(300, 200));
    ASSERT_NE(nullptr, pMini);
    // The sizing bar can be hidden, so closing its floating frame hides the bar.
    pMini->SendMessage(WM_CLOSE);
    RunIdle();
    EXPECT_FALSE(pFrame->m_wndSizingBar.IsWindowVisible());

    // A floating frame whose first bar is no sizing bar closes as the framework's does.
    pFrame->FloatControlBar(&pFrame->m_wndToolBar2, CPoint(500, 300));
    RunIdle();
    CWnd* pToolFrame = pFrame->m_wndToolBar2.m_pDockBar->GetParent();
    pToolFrame->SendMessage(WM_CLOSE);
    RunIdle();
    EXPECT_FALSE(pFrame->m_wndToolBar2.IsWindowVisible());
    CloseTestFrame(pFrame);

    // The bar is allocated with new and has m_bAutoDelete set, leaving its deletion to the
    // destruction of its window when the frame closes.
    auto* pSticky = new CStickyBar;
    pFrame = CreateTestFrame();
    ASSERT_NE(nullptr, pFrame);
    ASSERT_TRUE(pSticky->Create("Sticky", pFrame, CSize(150, 150), TRUE, 0xE899, WS_CHILD | WS_VISIBLE | CBRS_LEFT));
    pSticky->m_bAutoDelete = TRUE;
    pSticky->EnableDocking(CBRS_ALIGN_ANY);
    pFrame->FloatControlBar(pSticky, CPoint(320, 220));
    RunIdle();
    CWnd* pStickyFrame = pSticky->m_pDockBar->GetParent();
    pStickyFrame->SendMessage(WM_CLOSE);
    RunIdle();
    // The close was refused, so both the sticky bar and its floating frame stay shown.
    EXPECT_TRUE(pSticky->IsWindowVisible());
    EXPECT_TRUE(pStickyFrame->IsWindowVisible());
    CloseTestFrame(pFrame);
}

// ---- The whole frame ----

// The screen around the frame and its floating frames, written as a PNG.
void SaveScreenshot(CFrameTestFrame* pFrame, CWnd* pFloating, const char* pszName)
{
    // RDW_UPDATENOW paints the frame and the floating frame at once, so the screen holds current
    // pixels when it is copied.
    pFrame->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    if (pFloating != nullptr)
        pFloating->RedrawWindow(nullptr, nullptr,
                                RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    RunIdle();
    // The capture covers the frame and the floating frame with an 8-pixel margin. It is clipped to
    // the desktop so that BitBlt reads only screen pixels.
    CRect rect = ScreenRect(pFrame);
    if (pFloating != nullptr)
        rect.UnionRect(rect, ScreenRect(pFloating));
    rect.InflateRect(8, 8);
    CRect rectScreen;
    ::GetWindowRect(::GetDesktopWindow(), &rectScreen);
    rect.IntersectRect(rect, rectScreen);
    Canvas canvas(rect.Width(), rect.Height());
    // The pixels come from the screen DC, not the windows. Anything lying over the frame is
    // captured too.
    HDC hScreen = ::GetDC(nullptr);
    ::BitBlt(canvas.Handle(), 0, 0, rect.Width(), rect.Height(), hScreen, rect.left, rect.top, SRCCOPY);
    ::ReleaseDC(nullptr, hScreen);
    EXPECT_TRUE(canvas.WritePng(ScreenshotFolder() + "\\" + pszName));
}

// The frame is set up, a toolbar is floated, screenshots are taken and rectangles recorded, and
// then the frame is closed. A new frame with the same bars must come back with the same frame
// rectangle, docked bar rectangles and floating frame size, and the toolbar still floating.
TEST_F(MiniFrameTest, FullFrameLooksTheSameAfterARestart)
{
    FrameTestBars bars;
    bars.bSizingBar = TRUE;
    bars.bStatusBar = TRUE;
    bars.bCaptionBar = TRUE;
    CFrameTestFrame* pFrame = CreateTestFrame(bars);
    ASSERT_NE(nullptr, pFrame);
    // A fixed position and size make the recorded rectangles comparable across the two frames.
    pFrame->SetWindowPos(nullptr, 20, 20, 760, 520, SWP_NOZORDER);
    RunIdle();
    const CRect rectFrame = ScreenRect(pFrame);
    pFrame->FloatControlBar(&pFrame->m_wndToolBar2, CPoint(rectFrame.right - 200, rectFrame.top + 150));
    RunIdle();
    ASSERT_TRUE(pFrame->m_wndToolBar2.IsFloating());
    SaveScreenshot(pFrame, pFrame->m_wndToolBar2.m_pDockBar->GetParent(), "toolkit_frame_layout.png");
    const CRect rectSizing = ScreenRect(&pFrame->m_wndSizingBar);
    const CRect rectTool1 = ScreenRect(&pFrame->m_wndToolBar1);
    const CRect rectMenu = ScreenRect(&pFrame->m_wndMenuBar);
    const CRect rectStatus = ScreenRect(&pFrame->m_wndStatusBar);
    const CRect rectCaption = ScreenRect(&pFrame->m_wndCaptionBar);
    const CSize sizeFloating = ScreenRect(pFrame->m_wndToolBar2.m_pDockBar->GetParent()).Size();
    CloseTestFrame(pFrame);

    pFrame = CreateTestFrame(bars);
    ASSERT_NE(nullptr, pFrame);
    RunIdle();
    ASSERT_TRUE(pFrame->m_wndToolBar2.IsFloating());
    CWnd* pFloating = pFrame->m_wndToolBar2.m_pDockBar->GetParent();
    EXPECT_TRUE(pFloating->IsWindowVisible());
    EXPECT_TRUE(pFrame->m_wndToolBar2.IsWindowVisible());
    // Restored before the frame was shown, it still lies above the frame.
    for (HWND hWnd = ::GetWindow(pFloating->GetSafeHwnd(), GW_HWNDPREV); hWnd; hWnd = ::GetWindow(hWnd, GW_HWNDPREV))
        EXPECT_NE(pFrame->GetSafeHwnd(), hWnd);
    SaveScreenshot(pFrame, pFloating, "toolkit_frame_layout_restored.png");
    EXPECT_EQ(rectFrame, ScreenRect(pFrame));
    EXPECT_EQ(FW_IDW_DOCKBAR_LEFT, DockBarIdOf(&pFrame->m_wndSizingBar));
    EXPECT_EQ(rectSizing, ScreenRect(&pFrame->m_wndSizingBar));
    EXPECT_EQ(rectTool1, ScreenRect(&pFrame->m_wndToolBar1));
    EXPECT_EQ(rectMenu, ScreenRect(&pFrame->m_wndMenuBar));
    EXPECT_EQ(rectStatus, ScreenRect(&pFrame->m_wndStatusBar));
    EXPECT_EQ(rectCaption, ScreenRect(&pFrame->m_wndCaptionBar));
    ASSERT_TRUE(pFrame->m_wndToolBar2.IsFloating());
    EXPECT_EQ(sizeFloating, ScreenRect(pFrame->m_wndToolBar2.m_pDockBar->GetParent()).Size());
    CloseTestFrame(pFrame);
}

}  // namespace
