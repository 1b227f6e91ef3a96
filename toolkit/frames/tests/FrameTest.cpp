// The toolkit frame: bars made at creation, placement through the workspace, keys and clicks
// routed to popups and the menu bar, torn-off toolbars in the registry.
#include "FrameTestSupport.h"
#include "HeldKey.h"

#include "frames/WTKDockingConstants.h"
#include "frames/WTKMiniDockFrameWnd.h"
#include "frames/WTKToolDockBar.h"

#include "command_bars/WTKPopupMenu.h"
#include "command_bars/WTKPopupMenuBar.h"
#include "command_bars/WTKToolbarMessages.h"

#include "foundation/WTKRegistryHolder.h"
#include "foundation/WTKWorkArea.h"

#include "bars/DockBar.h"

#include <climits>

namespace {

// Adds nothing to FrameTestBase, so every TEST_F below shares its setup and teardown.
class FrameTest : public FrameTestBase {};

// Frame creation must build four edge dock bars of the toolkit's dock-bar class, register the menu
// bar with the frame helper in place of a Win32 menu, and set the toolkit's floating-frame class.
TEST_F(FrameTest, CreatesToolDockBarsAndAttachesTheMenuBar)
{
    CFrameTestFrame* pFrame = CreateTestFrame();
    ASSERT_NE(nullptr, pFrame);
    for (UINT nID : {FW_IDW_DOCKBAR_TOP, FW_IDW_DOCKBAR_LEFT, FW_IDW_DOCKBAR_RIGHT, FW_IDW_DOCKBAR_BOTTOM}) {
        CControlBar* pDockBar = pFrame->GetControlBar(nID);
        ASSERT_NE(nullptr, pDockBar) << nID;
        EXPECT_TRUE(pDockBar->IsKindOf(RUNTIME_CLASS(CWTKToolDockBar))) << nID;
    }
    EXPECT_EQ(&pFrame->m_wndMenuBar, pFrame->GetFrameHelper()->GetMenuBar());
    // No Win32 menu is attached to the window, yet the frame keeps a default menu and the menu bar
    // shows items, so the menu moved rather than vanished.
    EXPECT_EQ(nullptr, ::GetMenu(pFrame->GetSafeHwnd()));
    EXPECT_NE(nullptr, pFrame->GetDefaultMenu());
    EXPECT_GT(pFrame->m_wndMenuBar.GetCount(), 0);
    EXPECT_EQ(pFrame->m_pFloatingFrameClass, RUNTIME_CLASS(CWTKMiniDockFrameWnd));

    // The menu bar has the first row to itself; the toolbars share the next, edge to edge.
    CRect rectClient;
    pFrame->GetClientRect(&rectClient);
    const CRect rectMenu = ScreenRect(&pFrame->m_wndMenuBar);
    const CRect rect1 = ScreenRect(&pFrame->m_wndToolBar1);
    const CRect rect2 = ScreenRect(&pFrame->m_wndToolBar2);
    // The two-pixel slack lets the menu bar's row be slightly narrower than the client area and
    // still count as the whole row.
    EXPECT_GE(rectMenu.Width(), rectClient.Width() - 2);
    EXPECT_GE(rect1.top, rectMenu.bottom);
    EXPECT_EQ(rect1.top, rect2.top);
    // Toolbar 1's right edge equal to toolbar 2's left edge, on the same top, means they sit side
    // by side with no gap.
    EXPECT_EQ(rect1.right, rect2.left);
    CloseTestFrame(pFrame);
}

// A frame whose creation leaves a menu of its own on the window after its menu bar took the
// resource's menu off it.
class CMenuLeftOnWindowFrame : public CFrameTestFrame {
public:
    // Made when the object is constructed, before any window exists; OnCreate puts it on the
    // window only after the base class has built the menu bar.
    HMENU m_hLeft = ::CreateMenu();

protected:
    // The base creation runs first, so the menu bar has already taken the resource's menu; a
    // failed base creation returns -1 and nothing is set on the window.
    int OnCreate(LPCREATESTRUCTA lpcs)
    {
        if (CFrameTestFrame::OnCreate(lpcs) == -1)
            return -1;
        ::SetMenu(m_hWnd, m_hLeft);
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CMenuLeftOnWindowFrame, CFrameTestFrame)
    ON_WM_CREATE()
END_MESSAGE_MAP()

// The menu the menu bar shows is the frame's default menu, which the window takes back to be
// destroyed with it, whatever menu creation left on the window.
TEST_F(FrameTest, TheMenuTheMenuBarTookStaysTheFramesDefaultMenu)
{
    auto* pFrame = new CMenuLeftOnWindowFrame;
    const HMENU hLeft = pFrame->m_hLeft;
    ASSERT_TRUE(pFrame->LoadFrame(IDR_FRAME_TEST, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | FWS_ADDTOTITLE));
    const HMENU hShown = pFrame->m_wndMenuBar.GetDefaultMenu();
    ASSERT_NE(hShown, nullptr);
    // The helper's frame menu, the menu bar's default menu and the frame's default menu must all
    // be one handle, not the one OnCreate left on the window.
    EXPECT_EQ(pFrame->GetFrameHelper()->GetFrameMenu(), hShown);
    EXPECT_EQ(pFrame->GetDefaultMenu(), hShown) << "the frame's default menu is not the one its menu bar shows";
    CloseTestFrame(pFrame);
    // After the close, the shown handle must no longer be a menu: the frame destroyed it along
    // with itself.
    EXPECT_FALSE(::IsMenu(hShown)) << "the menu bar's menu outlived the frame";
    // hLeft is destroyed here only if nothing else destroyed it, so no menu is left behind either
    // way.
    if (::IsMenu(hLeft))
        ::DestroyMenu(hLeft);
}

TEST_F(FrameTest, PlacementIsStoredOnCloseAndRestoredAtCreation)
{
    CFrameTestFrame* pFrame = CreateTestFrame();
    ASSERT_NE(nullptr, pFrame);
    // 70,60 with 640x420 makes the stored rectangle differ from any default creation size.
    pFrame->SetWindowPos(nullptr, 70, 60, 640, 420, SWP_NOZORDER);
    const CRect rectSaved = ScreenRect(pFrame);
    CloseTestFrame(pFrame);

    pFrame = CreateTestFrame();
    ASSERT_NE(nullptr, pFrame);
    EXPECT_EQ(rectSaved, ScreenRect(pFrame));
    CloseTestFrame(pFrame);
}

// The rectangle stored as the saved normal position, the creation record handed to
// RestorePosition, and the x, y, cx, cy it should leave there.
struct PlacementCase {
    const char* name;
    RECT saved;
    RECT request;  // x, y, cx, cy of the creation record
    RECT expected;
};

TEST_F(FrameTest, RestorePositionKeepsThePlacementOnTheWorkArea)
{
    // The real primary work area, so the half-off case is built relative to whatever desktop runs
    // it.
    CRect rectWork;
    ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &rectWork, 0);
    // Worked cases: saved 100,80,500,380 comes back as x 100, y 80, cx 400, cy 300; a rectangle
    // off every monitor leaves the request untouched; half off the top left moves to the work
    // area's corner keeping 400x300; a CW_USEDEFAULT record still takes the saved 120,90 at
    // 400x300.
    const PlacementCase cases[] = {
        {"on the work area", {100, 80, 500, 380}, {10, 10, 200, 100}, {100, 80, 400, 300}},
        {"off every monitor", {9000, 9000, 9400, 9300}, {10, 20, 200, 100}, {10, 20, 200, 100}},
        {"half off at the top left",
         {rectWork.left - 100, rectWork.top - 50, rectWork.left + 300, rectWork.top + 250},
         {10, 20, 200, 100},
         {rectWork.left, rectWork.top, 400, 300}},
        {"default creation record",
         {120, 90, 520, 390},
         {CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, 0},
         {120, 90, 400, 300}},
    };
    // A helper with no frame is enough: RestorePosition reads the stored placement and rewrites
    // only the creation record.
    CWTKFrameHelper helper(nullptr);
    for (const PlacementCase& c : cases) {
        ASSERT_TRUE(theApp.StoreWindowPlacement(CRect(c.saved), 0, SW_SHOWNORMAL)) << c.name;
        CREATESTRUCTA cs {};
        cs.x = c.request.left;
        cs.y = c.request.top;
        // The RECT's right and bottom carry cx and cy, so they go to the size fields rather than
        // being read as coordinates.
        cs.cx = c.request.right;
        cs.cy = c.request.bottom;
        helper.RestorePosition(cs);
        EXPECT_EQ(CRect(c.expected), CRect(cs.x, cs.y, cs.cx, cs.cy)) << c.name;
    }
}

// A primary monitor with a task bar, one to its left and one above it.
constexpr RECT kPrimaryWork = {0, 0, 1280, 994};
// Left of the primary, as tall as its top 768 pixels: x runs from -1024 to 0.
constexpr RECT kLeftWork = {-1024, 0, 0, 768};
// Above the primary and as wide as it: y runs from -1024 to 0.
constexpr RECT kAboveWork = {0, -1024, 1280, 0};

// The monitor layout used by the pure placement functions and, through ThreeMonitorSource, by
// RestorePosition; the order primary, left, above gives the indexes 0, 1 and 2.
std::vector<CRect> ThreeMonitors()
{
    return {CRect(kPrimaryWork), CRect(kLeftWork), CRect(kAboveWork)};
}

// WTKUsableWorkAreaOf gives the index of the work area holding at least half of a rectangle no
// smaller than the minimum size, and -1 when there is none.
TEST(UsableWindowRect, TakesOnlyRectanglesMostlyOnOneWorkAreaAndLargeEnough)
{
    const SIZE sizeMin = {480, 360};
    // Worked examples: 880..1680 is 800 wide with 400 on the primary, exactly half, so it is the
    // primary's; 1000..1800 has only 280 of 800 there and is refused; a 10-pixel height or a
    // 300-pixel width is under 480x360; INT_MIN and INT_MAX edges, whose width or height overflow
    // an int, are refused.
    const struct {
        const char* name;
        RECT rect;
        int nExpected;  // the work area's index, -1: not usable
    } cases[] = {
        {"on the primary", {100, 80, 900, 680}, 0},
        {"on the monitor to the left", {-900, 50, -100, 650}, 1},
        {"on the monitor above", {100, -900, 900, -300}, 2},
        {"exactly half on the primary", {880, 100, 1680, 700}, 0},
        {"mostly off the right edge", {1000, 100, 1800, 700}, -1},
        {"off every monitor", {5000, 5000, 5800, 5600}, -1},
        {"top overflows the height", {0, INT_MIN, 800, 600}, -1},
        {"spans every int", {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, -1},
        {"right overflows the width", {INT_MAX - 10, 0, INT_MAX, 600}, -1},
        {"empty", {100, 100, 100, 100}, -1},
        {"inverted", {800, 600, 100, 100}, -1},
        {"ten pixels high", {100, 100, 900, 110}, -1},
        {"narrower than the frame's minimum", {100, 100, 400, 700}, -1},
        {"far larger than every monitor", {-100000, -100000, 100000, 100000}, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.nExpected, WTKUsableWorkAreaOf(c.rect, sizeMin, ThreeMonitors())) << c.name;
    // Without the other monitors, their placements are off every monitor.
    EXPECT_EQ(-1, WTKUsableWorkAreaOf({-900, 50, -100, 650}, sizeMin, {CRect(kPrimaryWork)}));
    // With no work areas at all, not even a rectangle that fits the primary is usable.
    EXPECT_EQ(-1, WTKUsableWorkAreaOf({100, 80, 900, 680}, sizeMin, {}));
}

// WTKGrabbablePosition gives the top-left to move a window to: unchanged while its caption corner
// lies on a work area, otherwise shifted the least that puts an 18x18 grip of it on one.
TEST(GrabbablePosition, MovesAWindowTheLeastThatPutsItsCaptionOnAWorkArea)
{
    const SIZE sizeGrip = {18, 18};
    // Worked examples: y 900 is below the left monitor's bottom of 768 and x -500 is off the
    // primary, so y becomes 768 - 18 = 750; x 1300, past the primary's 1280, becomes 1262; the
    // corner near INT_MAX goes to 1262, 976; y -2000 rises to the upper monitor's top, -1024.
    const struct {
        const char* name;
        RECT rect;
        POINT expected;
    } cases[] = {
        {"on the primary", {100, 100, 300, 200}, {100, 100}},
        {"on the monitor to the left", {-500, 100, -300, 200}, {-500, 100}},
        {"mostly off the left monitor, caption still on it", {-1200, 100, -1000, 200}, {-1200, 100}},
        {"below the left monitor, beside the primary", {-500, 900, -300, 1000}, {-500, 768 - 18}},
        {"caption above every monitor's top", {100, -2000, 300, -1900}, {100, -1024}},
        {"off the primary's right edge", {1300, 100, 1500, 200}, {1280 - 18, 100}},
        {"far off at the coordinates' limits", {INT_MAX - 200, INT_MAX - 100, INT_MAX, INT_MAX}, {1280 - 18, 994 - 18}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CPoint(c.expected), WTKGrabbablePosition(c.rect, sizeGrip, ThreeMonitors())) << c.name;
    // With no work areas there is nowhere to move to, so the position comes back as it was.
    EXPECT_EQ(CPoint(5000, 5000), WTKGrabbablePosition({5000, 5000, 5100, 5100}, sizeGrip, {}));
}

// The monitors are the test's: a stored placement is judged by them alone.
class ThreeMonitorSource {
public:
    // Installs ThreeMonitors as the helper's work-area source and keeps the source it replaced.
    ThreeMonitorSource() : m_pfnPrevious(CWTKFrameHelper::SetWorkAreasSource(&ThreeMonitors)) {}
    // The previous source comes back even when an assertion ends the test early.
    ~ThreeMonitorSource() { CWTKFrameHelper::SetWorkAreasSource(m_pfnPrevious); }
    // Not copyable, because two copies would each restore the same previous source.
    ThreeMonitorSource(const ThreeMonitorSource&) = delete;
    ThreeMonitorSource& operator=(const ThreeMonitorSource&) = delete;

private:
    CWTKFrameHelper::WorkAreasSource m_pfnPrevious;
};

TEST_F(FrameTest, RestorePositionReplacesANormalRectangleThatLeavesNoUsableWindow)
{
    // The creation record every case starts from, and what RestorePosition leaves when the saved
    // rectangle is unusable.
    const RECT kRequest = {30, 40, 640, 480};  // x, y, cx, cy of the creation record
    // Worked examples: empty, inverted, 10-pixel-high, overflowing or off-monitor rectangles fall
    // back to 30,40 at 640x480; -900,-100,-100,500 sticks 100 pixels above the left monitor, whose
    // top is 0, so it is pushed down to y 0 and keeps 800x600.
    const struct {
        const char* name;
        RECT saved;
        RECT expected;  // x, y, cx, cy
    } cases[] = {
        {"overflowing", {0, INT_MIN, 800, 600}, kRequest},
        {"empty", {200, 200, 200, 200}, kRequest},
        {"inverted", {900, 700, 100, 100}, kRequest},
        {"tiny", {100, 100, 900, 110}, kRequest},
        {"off every monitor", {-5000, 3000, -4200, 3600}, kRequest},
        {"on the monitor to the left", {-900, 50, -100, 650}, {-900, 50, 800, 600}},
        {"on the monitor above", {100, -900, 900, -300}, {100, -900, 800, 600}},
        {"partly above the left monitor", {-900, -100, -100, 500}, {-900, 0, 800, 600}},
    };
    // It must outlive the loop, since every RestorePosition call below consults the source.
    ThreeMonitorSource monitors;
    CWTKFrameHelper helper(nullptr);
    helper.SetMinTrackSize({480, 360});
    for (const auto& c : cases) {
        // Each placement is stored maximised, so the check below shows whether the show state
        // survives a replaced rectangle.
        ASSERT_TRUE(theApp.StoreWindowPlacement(CRect(c.saved), 0, SW_SHOWMAXIMIZED)) << c.name;
        // The app's global show command is set for the call and put back after each case, so other
        // tests see the original.
        const int nOldShow = theApp.m_nCmdShow;
        theApp.m_nCmdShow = SW_SHOWNORMAL;
        CREATESTRUCTA cs {};
        cs.x = kRequest.left;
        cs.y = kRequest.top;
        cs.cx = kRequest.right;
        cs.cy = kRequest.bottom;
        helper.RestorePosition(cs);
        EXPECT_EQ(CRect(c.expected), CRect(cs.x, cs.y, cs.cx, cs.cy)) << c.name;
        // Only the normal rectangle gives way: a frame closed maximised comes back so.
        EXPECT_EQ(SW_SHOWMAXIMIZED, theApp.m_nCmdShow) << c.name;
        theApp.m_nCmdShow = nOldShow;
    }
}

// Monitors too small to show the frame at its minimum size.
std::vector<CRect> SmallMonitors()
{
    return {CRect(0, 0, 400, 300), CRect(400, 0, 800, 300)};
}

// A saved maximised state stays while some monitor is at least the frame's minimum size, even when
// the saved normal rectangle is on a monitor that is gone.
TEST_F(FrameTest, RestorePositionKeepsTheMaximisedStateOnlyWhileAMonitorCanShowTheFrame)
{
    // Worked example: SmallMonitors are each 400x300, below the 480x360 minimum, so the frame
    // comes back SW_SHOWNORMAL; with ThreeMonitors both saved rectangles keep SW_SHOWMAXIMIZED.
    const struct {
        const char* name;
        CWTKFrameHelper::WorkAreasSource pfnMonitors;
        RECT saved;
        int nExpected;
    } cases[] = {
        {"usable normal rectangle", &ThreeMonitors, {100, 80, 900, 680}, SW_SHOWMAXIMIZED},
        {"normal rectangle on a monitor gone", &ThreeMonitors, {3000, 80, 3800, 680}, SW_SHOWMAXIMIZED},
        {"no monitor as large as the frame's minimum", &SmallMonitors, {0, 0, 800, 600}, SW_SHOWNORMAL},
    };
    CWTKFrameHelper helper(nullptr);
    helper.SetMinTrackSize({480, 360});
    const int nOldShow = theApp.m_nCmdShow;
    for (const auto& c : cases) {
        const CWTKFrameHelper::WorkAreasSource pfnOld = CWTKFrameHelper::SetWorkAreasSource(c.pfnMonitors);
        ASSERT_TRUE(theApp.StoreWindowPlacement(CRect(c.saved), 0, SW_SHOWMAXIMIZED)) << c.name;
        theApp.m_nCmdShow = SW_SHOWNORMAL;
        CREATESTRUCTA cs {};
        // An all-zero creation record is enough, since only the resulting show command is checked.
        helper.RestorePosition(cs);
        EXPECT_EQ(c.nExpected, theApp.m_nCmdShow) << c.name;
        CWTKFrameHelper::SetWorkAreasSource(pfnOld);
    }
    theApp.m_nCmdShow = nOldShow;
}

TEST_F(FrameTest, FrameCannotBeMadeSmallerThanItsMinimumTrackingSize)
{
    CFrameTestFrame* pFrame = CreateTestFrame();
    ASSERT_NE(nullptr, pFrame);
    pFrame->GetFrameHelper()->SetMinTrackSize({500, 400});
    // A 200x30 request with the position kept; the helper's 500x400 minimum must win over the
    // programmatic resize.
    pFrame->SetWindowPos(nullptr, 0, 0, 200, 30, SWP_NOZORDER | SWP_NOMOVE);
    const CRect rect = ScreenRect(pFrame);
    EXPECT_GE(rect.Width(), 500);
    EXPECT_GE(rect.Height(), 400);
    CloseTestFrame(pFrame);
}

TEST_F(FrameTest, StartupShowCommandGivesWayOnlyToTheSavedOne)
{
    // From the table: a plain show, SW_SHOWNORMAL, SW_SHOWNA or SW_SHOWDEFAULT at startup takes a
    // saved maximised state; a saved minimised state comes back SW_SHOWNORMAL; a minimising or
    // maximising startup command stands; SW_HIDE with a saved normal state gives SW_SHOWNORMAL.
    const struct {
        int nStartup;
        int nSaved;
        int nExpected;
    } cases[] = {
        {SW_SHOW, SW_SHOWMAXIMIZED, SW_SHOWMAXIMIZED},
        {SW_SHOWNORMAL, SW_SHOWMAXIMIZED, SW_SHOWMAXIMIZED},
        {SW_SHOWNOACTIVATE, SW_SHOWMINIMIZED, SW_SHOWNORMAL},
        {SW_SHOWMINIMIZED, SW_SHOWMAXIMIZED, SW_SHOWMINIMIZED},
        {SW_SHOWMAXIMIZED, SW_SHOWNORMAL, SW_SHOWMAXIMIZED},
        {SW_SHOWMINNOACTIVE, SW_SHOWNORMAL, SW_SHOWMINNOACTIVE},
        {SW_MINIMIZE, SW_SHOWNORMAL, SW_MINIMIZE},
        {SW_SHOWNA, SW_SHOWMAXIMIZED, SW_SHOWMAXIMIZED},
        {SW_SHOWDEFAULT, SW_SHOWMAXIMIZED, SW_SHOWMAXIMIZED},
        {SW_HIDE, SW_SHOWNORMAL, SW_SHOWNORMAL},
    };
    CWTKFrameHelper helper(nullptr);
    const int nOld = theApp.m_nCmdShow;
    for (const auto& c : cases) {
        theApp.m_nCmdShow = c.nStartup;
        ASSERT_TRUE(theApp.StoreWindowPlacement(CRect(100, 100, 300, 300), 0, c.nSaved));
        CREATESTRUCTA cs {};
        helper.RestorePosition(cs);
        EXPECT_EQ(c.nExpected, theApp.m_nCmdShow) << c.nStartup << " " << c.nSaved;
    }
    theApp.m_nCmdShow = nOld;
}

// ---- Keys and clicks ----

// A popup that counts the keys it is sent.
class CCountingPopup : public CWTKPopupMenu {
public:
    // Counts WM_KEYDOWN messages reaching any counting popup; it is reset to zero right before
    // each step it measures.
    static int s_nKeyDowns;

protected:
    // Only key-downs are counted, and every message still goes to the base popup, so its behaviour
    // is unchanged.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_KEYDOWN)
            ++s_nKeyDowns;
        return CWTKPopupMenu::WindowProc(message, wParam, lParam);
    }
};
int CCountingPopup::s_nKeyDowns = 0;

// A two-item popup (Cut, Copy) opened 100,120 inside the frame's window rectangle; null when Open
// fails.
CCountingPopup* OpenPopup(CFrameTestFrame* pFrame)
{
    HMENU hMenu = ::CreatePopupMenu();
    ::AppendMenuA(hMenu, MF_STRING, ID_FT_CUT, "Cu&t");
    ::AppendMenuA(hMenu, MF_STRING, ID_FT_COPY, "&Copy");
    CRect rect = ScreenRect(pFrame);
    auto* pPopup =
        CWTKPopupMenu::Open(std::make_unique<CCountingPopup>(), pFrame, rect.left + 100, rect.top + 120, hMenu);
    if (pPopup == nullptr)
        return nullptr;
    // Runs pending messages and idle work, so the popup is shown and active before the caller
    // checks it.
    RunIdle();
    return pPopup;
}

// WM_CONTEXTMENU with a popup open must close the popup and be consumed without becoming a key for
// it.
TEST_F(FrameTest, ContextMenuKeyClosesAnOpenPopupWithoutSendingItAKey)
{
    CFrameTestFrame* pFrame = CreateTestFrame();
    ASSERT_NE(nullptr, pFrame);
    CCountingPopup* pPopup = OpenPopup(pFrame);
    ASSERT_NE(nullptr, pPopup);
    ASSERT_EQ(pPopup, CWTKPopupMenu::GetActiveMenu());
    // A raw handle, because the popup object may be gone after closing; IsWindow on it then shows
    // whether the window was destroyed.
    const HWND hPopup = pPopup->GetSafeHwnd();
    CCountingPopup::s_nKeyDowns = 0;
    MSG msg = MakeMsg(pFrame->GetSafeHwnd(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(pFrame->GetSafeHwnd()),
                      MAKELPARAM(200, 200));
    EXPECT_TRUE(pFrame->PreTranslateMessage(&msg));
    RunIdle();
    EXPECT_EQ(0, CCountingPopup::s_nKeyDowns);
    EXPECT_FALSE(::IsWindow(hPopup));
    EXPECT_EQ(nullptr, CWTKPopupMenu::GetActiveMenu());

    // Without a popup the message goes on to the frame.
    msg = MakeMsg(pFrame->GetSafeHwnd(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(pFrame->GetSafeHwnd()),
                  MAKELPARAM(200, 200));
    // With no popup open, PreTranslateMessage returns FALSE and normal dispatch goes on.
    EXPECT_FALSE(pFrame->PreTranslateMessage(&msg));
    CloseTestFrame(pFrame);
}

TEST_F(FrameTest, KeysGoToAnOpenPopupAndAltClosesIt)
{
    CFrameTestFrame* pFrame = CreateTestFrame();
    ASSERT_NE(nullptr, pFrame);
    CCountingPopup* pPopup = OpenPopup(pFrame);
    ASSERT_NE(nullptr, pPopup);
    CCountingPopup::s_nKeyDowns = 0;
    MSG msg = MakeMsg(pFrame->GetSafeHwnd(), WM_KEYDOWN, VK_DOWN);
    // The frame consumes the arrow key and the popup receives it exactly once.
    EXPECT_TRUE(pFrame->PreTranslateMessage(&msg));
    EXPECT_EQ(1, CCountingPopup::s_nKeyDowns);

    // Alt alone closes the popup rather than going to the menu bar.
    const HWND hPopup = pPopup->GetSafeHwnd();
    msg = MakeMsg(pFrame->GetSafeHwnd(), WM_SYSKEYDOWN, VK_MENU);
    EXPECT_TRUE(pFrame->PreTranslateMessage(&msg));
    RunIdle();
    EXPECT_FALSE(::IsWindow(hPopup));
    // Alt closing the popup must not also put the focus on the menu bar.
    EXPECT_NE(pFrame->m_wndMenuBar.GetSafeHwnd(), ::GetFocus());
    CloseTestFrame(pFrame);
}

TEST_F(FrameTest, ClickOutsideClosesThePopupAndClickOnItemsReachesIt)
{
    CFrameTestFrame* pFrame = CreateTestFrame();
    ASSERT_NE(nullptr, pFrame);
    CCountingPopup* pPopup = OpenPopup(pFrame);
    ASSERT_NE(nullptr, pPopup);
    const HWND hPopup = pPopup->GetSafeHwnd();
    const CRect rectPopup = ScreenRect(pPopup);
    const CPoint ptInside(rectPopup.left + 10, rectPopup.top + 10);
    // FALSE: the helper did not consume a click inside the popup, which stays open.
    EXPECT_FALSE(pFrame->GetFrameHelper()->ProcessMouseClick(WM_LBUTTONDOWN, ptInside, hPopup));
    EXPECT_TRUE(::IsWindow(hPopup));

    CRect rectClient;
    pFrame->GetClientRect(&rectClient);
    pFrame->ClientToScreen(&rectClient);
    // 20 pixels inside the client area's bottom-right, in screen coordinates, away from the popup
    // opened near the top left.
    const CPoint ptOutside(rectClient.right - 20, rectClient.bottom - 20);
    pFrame->GetFrameHelper()->ProcessMouseClick(WM_LBUTTONDOWN, ptOutside, pFrame->GetSafeHwnd());
    RunIdle();
    EXPECT_FALSE(::IsWindow(hPopup));
    CloseTestFrame(pFrame);
}

// A frame that supplies the tooltip of one menu command and notes which items it was asked about.
class CTipFrame : public CFrameTestFrame {
public:
    // The one command whose tooltip the frame supplies; zero until set.
    UINT m_uiTipCommand = 0;
    // Every button id the hook was asked about, in order.
    std::vector<UINT> m_asked;

    // Declines every button but m_uiTipCommand; for that one it sets LPSTR_TEXTCALLBACKA, so the
    // text is fetched later, and returns TRUE.
    BOOL OnMenuButtonToolHitTest(CWTKToolbarButton* pButton, TTTOOLINFOA* pTI) override
    {
        m_asked.push_back(pButton->m_nID);
        if (pButton->m_nID != m_uiTipCommand)
            return FALSE;
        pTI->lpszText = LPSTR_TEXTCALLBACKA;
        return TRUE;
    }
};

TEST_F(FrameTest, PopupItemsTakeTheTooltipTheFrameSupplies)
{
    auto* pFrame = new CTipFrame;
    ASSERT_TRUE(pFrame->LoadFrame(IDR_FRAME_TEST, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | FWS_ADDTOTITLE));
    pFrame->ShowWindow(SW_SHOWNORMAL);
    RunIdle();
    pFrame->m_uiTipCommand = ID_FT_COPY;
    CCountingPopup* pPopup = OpenPopup(pFrame);
    ASSERT_NE(nullptr, pPopup);
    CWTKPopupMenuBar* pBar = pPopup->GetMenuBar();

    // The frame's tooltip makes the answer the item's index; otherwise it is the command.
    struct Row {
        int iItem;
        UINT uiID;
        INT_PTR nExpected;
    } rows[] = {{0, ID_FT_CUT, ID_FT_CUT}, {1, ID_FT_COPY, 1}};
    // Worked rows: item 0 is Cut, which the frame declines, so the answer is ID_FT_CUT; item 1 is
    // Copy, the frame's command, so the answer is the index 1.
    for (const Row& row : rows) {
        CRect rectItem;
        pBar->GetItemRect(row.iItem, &rectItem);
        TTTOOLINFOA ti {};
        ti.cbSize = sizeof(ti);
        // Cleared per row so only the ids asked during this hit test are compared.
        pFrame->m_asked.clear();
        EXPECT_EQ(row.nExpected, pBar->OnToolHitTest(rectItem.CenterPoint(), &ti)) << "item " << row.iItem;
        EXPECT_EQ(std::vector<UINT>({row.uiID}), pFrame->m_asked) << "item " << row.iItem;
        // Either way the tool's id is the command and its window the popup's bar.
        EXPECT_EQ(row.uiID, ti.uId) << "item " << row.iItem;
        EXPECT_EQ(pBar->GetSafeHwnd(), ti.hwnd) << "item " << row.iItem;
    }
    // The popup closes before the frame, so the frame's close finds no popup open.
    pPopup->SendMessage(WM_CLOSE);
    RunIdle();
    CloseTestFrame(pFrame);
}

// A minimised frame's helper lets Alt+F4 and Alt+Space through to the system but consumes an
// ordinary key.
TEST_F(FrameTest, MinimisedFrameLetsSystemKeysThrough)
{
    CFrameTestFrame* pFrame = CreateTestFrame();
    ASSERT_NE(nullptr, pFrame);
    pFrame->ShowWindow(SW_MINIMIZE);
    RunIdle();
    ASSERT_TRUE(pFrame->IsIconic());
    const struct {
        UINT message;
        WPARAM key;
        BOOL bConsumed;
    } cases[] = {
        {WM_SYSKEYDOWN, VK_F4, FALSE},
        {WM_SYSKEYDOWN, VK_SPACE, FALSE},
        {WM_KEYDOWN, 'A', TRUE},
    };
    for (const auto& c : cases) {
        // The helper's BOOL result is normalised to TRUE or FALSE before comparing.
        MSG msg = MakeMsg(pFrame->GetSafeHwnd(), c.message, c.key, 0x20000000);
        EXPECT_EQ(c.bConsumed, pFrame->GetFrameHelper()->PreTranslateMessage(&msg, nullptr) ? TRUE : FALSE)
            << c.message << " " << c.key;
    }
    pFrame->ShowWindow(SW_RESTORE);
    CloseTestFrame(pFrame);
}

// Each Alt or F10 release toggles the focus, from the frame to the menu bar and back.
TEST_F(FrameTest, AltOrF10MovesTheFocusToTheMenuBarAndBack)
{
    CFrameTestFrame* pFrame = CreateTestFrame();
    ASSERT_NE(nullptr, pFrame);
    pFrame->SetActiveWindow();
    pFrame->SetFocus();
    RunIdle();
    MSG msg = MakeMsg(pFrame->GetSafeHwnd(), WM_SYSKEYUP, VK_MENU, 0xC0000001);
    EXPECT_TRUE(pFrame->PreTranslateMessage(&msg));
    EXPECT_EQ(pFrame->m_wndMenuBar.GetSafeHwnd(), ::GetFocus());
    // The second release is addressed to the menu bar, which now has the focus, as a real key
    // message would be.
    msg = MakeMsg(pFrame->m_wndMenuBar.GetSafeHwnd(), WM_SYSKEYUP, VK_MENU, 0xC0000001);
    EXPECT_TRUE(pFrame->PreTranslateMessage(&msg));
    EXPECT_EQ(pFrame->GetSafeHwnd(), ::GetFocus());
    // F10 does the same.
    msg = MakeMsg(pFrame->GetSafeHwnd(), WM_SYSKEYUP, VK_F10, 0xC0000001);
    EXPECT_TRUE(pFrame->PreTranslateMessage(&msg));
    EXPECT_EQ(pFrame->m_wndMenuBar.GetSafeHwnd(), ::GetFocus());
    msg = MakeMsg(pFrame->m_wndMenuBar.GetSafeHwnd(), WM_SYSKEYUP, VK_F10, 0xC0000001);
    EXPECT_TRUE(pFrame->PreTranslateMessage(&msg));
    EXPECT_EQ(pFrame->GetSafeHwnd(), ::GetFocus());
    CloseTestFrame(pFrame);
}

TEST_F(FrameTest, TheAltReleaseAfterAMnemonicIsTheMenusNotTheSystems)
{
    CFrameTestFrame* pFrame = CreateTestFrame();
    ASSERT_NE(nullptr, pFrame);
    pFrame->SetActiveWindow();
    pFrame->SetFocus();
    RunIdle();
    // The system saw Alt go down but not F: left to it, the release (either form) would start its
    // menu mode, which eats the keys meant for ours. The release is consumed and the focus stays
    // where the menu put it.
    for (UINT message : {WM_KEYUP, WM_SYSKEYUP}) {
        MSG msg = MakeMsg(pFrame->GetSafeHwnd(), WM_SYSKEYDOWN, 'F', 0x20000001);
        {
            // The scope ends right after the key-down, so the held-key object lives only while
            // Alt+F is handled.
            const HeldKey alt(VK_MENU);
            EXPECT_TRUE(pFrame->PreTranslateMessage(&msg));
        }
        CWTKPopupMenu* pPopup = CWTKPopupMenu::GetActiveMenu();
        ASSERT_NE(nullptr, pPopup) << "Alt+F opens File";
        const HWND hWndFocus = ::GetFocus();
        // The release goes to whichever window the opened menu gave the focus.
        msg = MakeMsg(hWndFocus, message, VK_MENU, 0xC0000001);
        EXPECT_TRUE(pFrame->PreTranslateMessage(&msg)) << message;
        EXPECT_EQ(hWndFocus, ::GetFocus()) << message;
        // Closes File so the next pass starts with no active menu.
        pPopup->SendMessage(WM_CLOSE);
        RunIdle();
    }
    // Without a menu and a mnemonic, a key-up of Alt is the system's.
    MSG msg = MakeMsg(pFrame->GetSafeHwnd(), WM_KEYUP, VK_MENU, 0xC0000001);
    EXPECT_FALSE(pFrame->PreTranslateMessage(&msg));
    CloseTestFrame(pFrame);
}

// Another program's window: a thread of its own with its own message loop, so that what it
// receives never passes the frame's filtering. It takes no menu mode of its own.
class OtherProgramWindow {
public:
    // Starts the thread and waits up to 10 seconds for its window; the manual-reset event is set
    // only after m_hWnd is assigned.
    OtherProgramWindow()
    {
        m_hReady = ::CreateEventA(nullptr, TRUE, FALSE, nullptr);
        m_hThread = ::CreateThread(nullptr, 0, &OtherProgramWindow::Run, this, 0, &m_dwThreadId);
        ::WaitForSingleObject(m_hReady, 10000);
    }
    // WM_QUIT ends the thread's GetMessage loop, which then destroys its window; the thread gets
    // up to 10 seconds before both handles are closed.
    ~OtherProgramWindow()
    {
        ::PostThreadMessageA(m_dwThreadId, WM_QUIT, 0, 0);
        ::WaitForSingleObject(m_hThread, 10000);
        ::CloseHandle(m_hThread);
        ::CloseHandle(m_hReady);
    }
    OtherProgramWindow(const OtherProgramWindow&) = delete;
    OtherProgramWindow& operator=(const OtherProgramWindow&) = delete;
    HWND Window() const { return m_hWnd; }

private:
    // Swallows SC_KEYMENU so an Alt release reaching this window starts no system menu mode; all
    // else goes to DefWindowProcA.
    static LRESULT CALLBACK Proc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_KEYMENU)
            return 0;
        return ::DefWindowProcA(hWnd, message, wParam, lParam);
    }
    static DWORD WINAPI Run(LPVOID pParam)
    {
        auto* self = static_cast<OtherProgramWindow*>(pParam);
        WNDCLASSA wc {};
        wc.lpfnWndProc = &Proc;
        wc.hInstance = ::GetModuleHandleA(nullptr);
        wc.lpszClassName = "WTKFrameTestOtherProgram";
        ::RegisterClassA(&wc);
        self->m_hWnd = ::CreateWindowExA(0, wc.lpszClassName, "Other", WS_POPUP | WS_VISIBLE | WS_BORDER, 700, 500, 200,
                                         120, nullptr, nullptr, wc.hInstance, nullptr);
        ::SetEvent(self->m_hReady);
        MSG msg;
        // GetMessageA returns 0 for WM_QUIT and -1 on error, and either ends the loop.
        while (::GetMessageA(&msg, nullptr, 0, 0) > 0) {
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
        ::DestroyWindow(self->m_hWnd);
        return 0;
    }

    HANDLE m_hReady = nullptr;
    HANDLE m_hThread = nullptr;
    DWORD m_dwThreadId = 0;
    HWND m_hWnd = nullptr;
};

// One key press or release through SendInput, so it passes the system input queue to the
// foreground window rather than being handed straight to PreTranslateMessage.
void SendKeyEvent(WORD wKey, bool bUp)
{
    INPUT input {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = wKey;
    input.ki.dwFlags = bUp ? KEYEVENTF_KEYUP : 0;
    ::SendInput(1, &input, sizeof input);
}

// Runs the frame's messages until the condition holds (bounded); whether it held.
template <class Condition>
bool PumpUntil(Condition condition)
{
    // At most 20 seconds, with the condition checked every 10 ms and pending messages run between
    // checks.
    constexpr DWORD kLimitMs = 20000;
    const DWORD dwStart = ::GetTickCount();
    while (!condition()) {
        // Unsigned subtraction of tick counts keeps the elapsed time right across a GetTickCount
        // wrap.
        if (::GetTickCount() - dwStart > kLimitMs)
            return false;
        RunIdle();
        ::Sleep(10);
    }
    // One more idle pass after success, so work set off by the last change is done before the
    // caller goes on.
    RunIdle();
    return true;
}

// After an Alt release taken by another program's window, a later lone Alt in the frame must still
// move the focus to the menu bar.
TEST_F(FrameTest, ALoneAltReachesTheMenuBarAfterAnAltReleaseThatWentToAnotherWindow)
{
    CFrameTestFrame* pFrame = CreateTestFrame();
    ASSERT_NE(nullptr, pFrame);
    const HWND hFrame = pFrame->GetSafeHwnd();
    OtherProgramWindow other;
    ASSERT_NE(nullptr, other.Window());
    pFrame->SetForegroundWindow();
    pFrame->SetFocus();
    // Foreground changes are asynchronous; waiting makes sure the injected keys reach the frame.
    ASSERT_TRUE(PumpUntil([&] { return ::GetForegroundWindow() == hFrame; }));

    // Alt+F through the input queue opens File; before Alt comes up, another program's window
    // comes to the front and gets the release.
    SendKeyEvent(VK_MENU, false);
    SendKeyEvent('F', false);
    SendKeyEvent('F', true);
    ASSERT_TRUE(PumpUntil([] { return CWTKPopupMenu::GetActiveMenu() != nullptr; })) << "Alt+F opened no menu";
    ::SetForegroundWindow(other.Window());
    ASSERT_TRUE(PumpUntil([&] { return ::GetForegroundWindow() == other.Window(); }));
    SendKeyEvent(VK_MENU, true);
    // A non-negative GetAsyncKeyState has its high bit clear, so Alt is no longer down anywhere.
    ASSERT_TRUE(PumpUntil([] { return ::GetAsyncKeyState(VK_MENU) >= 0; }));

    // Back in the frame, Alt alone goes to the menu bar.
    pFrame->SetForegroundWindow();
    ASSERT_TRUE(PumpUntil([&] { return ::GetForegroundWindow() == hFrame; }));
    pFrame->SetFocus();
    // The File menu opened earlier must be gone before the lone Alt is sent.
    ASSERT_TRUE(PumpUntil([] { return CWTKPopupMenu::GetActiveMenu() == nullptr; }));
    SendKeyEvent(VK_MENU, false);
    SendKeyEvent(VK_MENU, true);
    EXPECT_TRUE(PumpUntil([&] { return ::GetFocus() == pFrame->m_wndMenuBar.GetSafeHwnd(); }))
        << "the lone Alt did not reach the menu bar; the focus is on " << ::GetFocus();
    pFrame->SetFocus();
    CloseTestFrame(pFrame);
}

// IsHelpKey accepts only a WM_KEYDOWN of F1 that is not an auto-repeat.
TEST_F(FrameTest, HelpKeyIsF1AloneWithoutRepeat)
{
    MSG msg = MakeMsg(nullptr, WM_KEYDOWN, VK_F1, 1);
    EXPECT_TRUE(CWTKFrameHelper::IsHelpKey(&msg));
    msg.lParam = 0x40000001;  // auto-repeat
    EXPECT_FALSE(CWTKFrameHelper::IsHelpKey(&msg));
    msg = MakeMsg(nullptr, WM_KEYUP, VK_F1, 1);
    EXPECT_FALSE(CWTKFrameHelper::IsHelpKey(&msg));
}

// ---- User-defined toolbars ----

std::string g_strMessageBox;
// Installed as the toolkit's message box function: records the text, empty for null, and answers
// IDOK without showing anything.
int RecordMessageBox(HWND, LPCSTR lpszText, LPCSTR, UINT)
{
    g_strMessageBox = lpszText ? lpszText : "";
    return IDOK;
}

// User toolbars take ids from the helper's range in order, are refused once it is full, and a
// deleted one's id is handed out again.
TEST_F(FrameTest, UserDefinedToolbarsComeFromTheRangeAndGoOnRequest)
{
    CFrameTestFrame* pFrame = CreateTestFrame();
    ASSERT_NE(nullptr, pFrame);
    CWTKFrameHelper* pHelper = pFrame->GetFrameHelper();
    // Two ids, 0xE900 and 0xE901, so the third request finds none left.
    pHelper->m_uiUserToolbarFirst = 0xE900;
    pHelper->m_uiUserToolbarLast = 0xE901;
    // WTK_TOOLBAR_CREATE takes the name in lParam and returns the new toolbar pointer as the
    // result, null when none was made.
    auto create = [pFrame](LPCSTR lpszName) {
        return reinterpret_cast<CWTKToolBar*>(
            pFrame->SendMessage(WTK_TOOLBAR_CREATE, 0, reinterpret_cast<LPARAM>(lpszName)));
    };
    CWTKToolBar* pFirst = create("Mine 1");
    CWTKToolBar* pSecond = create("Mine 2");
    ASSERT_NE(nullptr, pFirst);
    ASSERT_NE(nullptr, pSecond);
    EXPECT_EQ(0xE900, pFirst->GetDlgCtrlID());
    EXPECT_EQ(0xE901, pSecond->GetDlgCtrlID());
    EXPECT_TRUE(pFirst->IsFloating());
    // The toolbars ask their frame.
    EXPECT_TRUE(pFirst->IsUserDefined());
    EXPECT_FALSE(pFrame->m_wndToolBar1.IsUserDefined());

    // The range is full: a message names its size and nothing is made.
    const FwMessageBoxFn pfnOld = FwSetMessageBoxFunction(&RecordMessageBox);
    EXPECT_EQ(nullptr, create("One too many"));
    FwSetMessageBoxFunction(pfnOld);
    // The count named is the range size: 0xE901 - 0xE900 + 1 = 2.
    EXPECT_EQ("You can't create more than 2 user-defined toolbars!", g_strMessageBox);

    // A toolbar the frame built is not user-defined, so WTK_TOOLBAR_DELETE returns FALSE and
    // leaves it alive.
    EXPECT_FALSE(pFrame->SendMessage(WTK_TOOLBAR_DELETE, 0,
                                     reinterpret_cast<LPARAM>(static_cast<CWnd*>(&pFrame->m_wndToolBar1))));
    EXPECT_TRUE(::IsWindow(pFrame->m_wndToolBar1.GetSafeHwnd()));
    const HWND hFirst = pFirst->GetSafeHwnd();
    EXPECT_TRUE(pFrame->SendMessage(WTK_TOOLBAR_DELETE, 0, reinterpret_cast<LPARAM>(static_cast<CWnd*>(pFirst))));
    EXPECT_FALSE(::IsWindow(hFirst));
    EXPECT_EQ(1, pHelper->GetUserToolbars().GetCount());
    // Its id is free again.
    CWTKToolBar* pAgain = create("Mine 3");
    ASSERT_NE(nullptr, pAgain);
    // The lowest free id, 0xE900, is reused.
    EXPECT_EQ(0xE900, pAgain->GetDlgCtrlID());
    CloseTestFrame(pFrame);
}

// ---- Torn-off toolbars ----

CString TearOffKey(int nIndex)
{
    // The registry key of the tear-off bar at nIndex: the app's section path followed by
    // ControlBars-TearOff- and the index.
    CString strKey;
    strKey.Format("%sControlBars-TearOff-%d", static_cast<LPCSTR>(theApp.GetRegSectionPath("")), nIndex);
    return strKey;
}

// A visible gripper toolbar with the given id and name, loaded from IDR_FRAME_TEST_TOOLBAR2 and
// docked in pFrame, which must have docking enabled; the caller owns it.
CWTKToolBar* MakeTearOff(CFrameWnd* pFrame, UINT nID, LPCSTR lpszName)
{
    auto* pBar = new CWTKToolBar;
    EXPECT_TRUE(pBar->Create(pFrame, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER, nID));
    pBar->LoadToolBar(IDR_FRAME_TEST_TOOLBAR2);
    pBar->SetWindowText(lpszName);
    pBar->EnableDocking(CBRS_ALIGN_ANY);
    pFrame->DockControlBar(pBar);
    return pBar;
}

TEST_F(FrameTest, TearOffKeysHaveNoGapWhenABarIsSkipped)
{
    CFrameTestFrame* pFrame = CreateTestFrame();
    ASSERT_NE(nullptr, pFrame);
    // A plain frame: closing it saves nothing.
    auto* pOther = new CFrameWnd;
    ASSERT_TRUE(pOther->Create(nullptr, "Other", WS_OVERLAPPEDWINDOW));
    // Docking must be enabled before MakeTearOff docks a bar here.
    pOther->EnableDocking(CBRS_ALIGN_ANY);
    CWTKFrameHelper* pHelper = pFrame->GetFrameHelper();
    // The first bar in the list belongs to the other frame: saving only this frame's skips it.
    CWTKToolBar* pForeign = MakeTearOff(pOther, 0xE860, "Foreign");
    CWTKToolBar* pMine = MakeTearOff(pFrame, 0xE861, "Mine");
    pHelper->AddTearOffToolbar(pForeign);
    pHelper->AddTearOffToolbar(pMine);
    // TRUE saves only this frame's bars: the foreign bar at list position 0 is skipped, and Mine
    // is written to key 0, not key 1.
    pHelper->SaveTearOffBars(TRUE);
    // Taken out of the helper's list before being destroyed and deleted, so the list holds no
    // pointer to a deleted bar.
    pHelper->RemoveTearOffToolbar(pForeign);
    pForeign->DestroyWindow();
    delete pForeign;
    pOther->DestroyWindow();

    pHelper->LoadTearOffBars();  // deletes "Mine", loads it back from key 0
    ASSERT_EQ(1, pHelper->GetTearOffBars().GetCount());
    auto* pLoaded = static_cast<CWTKToolBar*>(pHelper->GetTearOffBars().GetHead());
    EXPECT_EQ(0xE861, pLoaded->GetDlgCtrlID());
    CString strName;
    pLoaded->GetWindowText(strName);
    EXPECT_STREQ("Mine", strName);
    // Three buttons, what IDR_FRAME_TEST_TOOLBAR2 gave the bar when it was saved.
    EXPECT_EQ(3, pLoaded->GetCount());

    // Fewer bars than last time leave no stale keys.
    pHelper->RemoveTearOffToolbar(pLoaded);
    pLoaded->DestroyWindow();
    delete pLoaded;
    // Saving the now empty list must delete key 0, so opening it below fails.
    pHelper->SaveTearOffBars(FALSE);
    CWTKRegistryHolder holder;
    EXPECT_FALSE(holder.Create(FALSE, TRUE).Open(TearOffKey(0)));
    CloseTestFrame(pFrame);
}

// Loading stops one short of the stored count: of 33 keys, 32 bars load.
TEST_F(FrameTest, NoMoreTearOffBarsLoadThanAUserWouldTearOff)
{
    CFrameTestFrame* pFrame = CreateTestFrame();
    ASSERT_NE(nullptr, pFrame);
    CWTKToolBar barState;
    constexpr int kStored = 33;
    for (int nIndex = 0; nIndex < kStored; ++nIndex) {
        CWTKRegistryHolder holder;
        CWTKRegistry& reg = holder.Create(FALSE, FALSE);
        ASSERT_TRUE(reg.CreateKey(TearOffKey(nIndex)));
        // Ids run from 0xE870 upward, each distinct, so no load is refused for a repeated id.
        reg.Write("ID", 0xE870 + nIndex);
        reg.Write("Name", "Torn");
        ASSERT_TRUE(reg.Write("State", static_cast<CObject*>(&barState)));
    }
    pFrame->GetFrameHelper()->LoadTearOffBars();
    EXPECT_EQ(kStored - 1, pFrame->GetFrameHelper()->GetTearOffBars().GetCount());
    CloseTestFrame(pFrame);
}

// A stored tear-off whose state is not a toolbar, or whose id a frame bar already has, stops
// loading: no bar from that key or any later one is added.
TEST_F(FrameTest, LoadedTearOffMustBeAToolbarWithAFreeId)
{
    CFrameTestFrame* pFrame = CreateTestFrame();
    ASSERT_NE(nullptr, pFrame);
    CWTKFrameHelper* pHelper = pFrame->GetFrameHelper();
    auto writeKey = [](int nIndex, int nID, CObject* pState) {
        CWTKRegistryHolder holder;
        CWTKRegistry& reg = holder.Create(FALSE, FALSE);
        ASSERT_TRUE(reg.CreateKey(TearOffKey(nIndex)));
        reg.Write("ID", nID);
        reg.Write("Name", "Torn");
        ASSERT_TRUE(reg.Write("State", pState));
    };
    CWTKToolBar barState;
    CWTKToolbarButton button(ID_FT_CUT, 0, "Cut");
    const struct {
        const char* name;
        int nFirstID;
        CObject* pFirstState;
    } cases[] = {
        {"a button, not a toolbar", 0xE870, &button},
        {"an id a bar of the frame has", IDW_FT_TOOLBAR1, &barState},
    };
    for (const auto& c : cases) {
        // Each case starts from an empty sandbox, so keys of the previous case cannot load.
        DeleteFrameSandbox();
        theApp.SetRegistryKey(kFrameSandboxCompany);
        writeKey(0, c.nFirstID, c.pFirstState);
        writeKey(1, 0xE871, &barState);  // sound, but loading stops before it
        // Counting all the frame's control bars shows that a refused load leaves no partly made
        // bar behind.
        const int nBarsBefore = static_cast<int>(pFrame->m_listControlBars.GetCount());
        pHelper->LoadTearOffBars();
        EXPECT_EQ(0, pHelper->GetTearOffBars().GetCount()) << c.name;
        EXPECT_EQ(nBarsBefore, static_cast<int>(pFrame->m_listControlBars.GetCount())) << c.name;
        // The frame's own toolbar still answers for its id, so the clashing load did not replace
        // it.
        EXPECT_EQ(&pFrame->m_wndToolBar1, pFrame->GetControlBar(IDW_FT_TOOLBAR1)) << c.name;
    }
    CloseTestFrame(pFrame);
}

}  // namespace
