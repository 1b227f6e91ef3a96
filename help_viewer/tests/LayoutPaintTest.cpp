// Every window that a layout of the viewer's frame moves, resizes or uncovers shows its content:
// after each step a person takes (hiding the toolbar, hiding the status bar, dragging the
// content bar to the right edge, back to the left, to the top) the frame on the screen is,
// pixel for pixel, what a full repaint of the same layout draws. And no layout flashes: the
// frame's background is never painted where its bars and page stand.
#include "Canvas.h"
#include "FrameConstants.h"
#include "Resource.h"
#include "Files.h"
#include "MessageCounter.h"
#include "ViewerFrameFixture.h"
#include "foundation/WTKVisualManager2003.h"
#include "foundation/WTKVisualManagerXP.h"
#include "foundation/WTKWinXPVisualManager.h"
#include "win/FrameworkRes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr SIZE kViewerSize = {960, 768};

struct NamedWindow {
    UINT nID;
    const char* name;
};
// The frame's parts a difference is reported in.
constexpr NamedWindow kParts[] = {
    {FW_IDW_PANE_FIRST, "page"},
    {ID_VIEW_CAPTION_BAR, "caption bar"},
    {ID_VIEW_CONTENT_BAR, "content bar"},
    {ID_VIEW_TOOLBAR, "toolbar"},
    {ID_VIEW_STATUS_BAR, "status bar"},
    {Lumidoc::kMenuBarId, "menu bar"},
    {FW_IDW_DOCKBAR_TOP, "top dock bar"},
    {FW_IDW_DOCKBAR_LEFT, "left dock bar"},
    {FW_IDW_DOCKBAR_RIGHT, "right dock bar"},
    {FW_IDW_DOCKBAR_BOTTOM, "bottom dock bar"},
};

// The messages waiting, then the idle work the message loop does once the queue is empty.
void Settle()
{
    PumpPending();
    for (LONG lCount = 0; theApp.OnIdle(lCount); ++lCount) {
    }
    PumpPending();
}

// The frame shown at the size the tests start from, its paints and idle work done.
void ShowAtViewerSize(CFrameWnd& frame)
{
    frame.SetWindowPos(nullptr, 0, 0, kViewerSize.cx, kViewerSize.cy, SWP_NOZORDER | SWP_SHOWWINDOW);
    Settle();
}

std::unique_ptr<Canvas> Shot(HWND hWnd)
{
    CRect rect;
    ::GetWindowRect(hWnd, &rect);
    auto shot = std::make_unique<Canvas>(rect.Width(), rect.Height(), kBlack);
    EXPECT_TRUE(shot->CopyFromWindow(hWnd, true));
    return shot;
}

// The frame's window as the screen shows it now, and as a full repaint of the same layout.
struct Pictures {
    std::unique_ptr<Canvas> shown;
    std::unique_ptr<Canvas> fresh;
};

Pictures TakePictures(HWND hFrame)
{
    Pictures pictures;
    pictures.shown = Shot(hFrame);
    ::RedrawWindow(hFrame, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Settle();
    pictures.fresh = Shot(hFrame);
    return pictures;
}

// The pixels of an area that differ, and the rectangle round them.
int DifferingPixels(const Canvas& a, const Canvas& b, const CRect& area, CRect* pBounds = nullptr)
{
    int nCount = 0;
    CRect bounds(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            if (a.Pixel(x, y) == b.Pixel(x, y))
                continue;
            ++nCount;
            bounds = CRect(std::min<int>(bounds.left, x), std::min<int>(bounds.top, y),
                           std::max<int>(bounds.right, x + 1), std::max<int>(bounds.bottom, y + 1));
        }
    }
    if (pBounds != nullptr)
        *pBounds = nCount > 0 ? bounds : CRect(0, 0, 0, 0);
    return nCount;
}

// Each visible part of the frame whose pixels differ, with how many do; empty when none does.
std::string Differences(HWND hFrame, const Pictures& pictures)
{
    if (pictures.shown->SamePixels(*pictures.fresh))
        return std::string();
    CRect rectFrame;
    ::GetWindowRect(hFrame, &rectFrame);
    std::ostringstream out;
    for (const NamedWindow& part : kParts) {
        CFrameWnd* pFrame = static_cast<CFrameWnd*>(CWnd::FromHandle(hFrame));
        HWND hPart = ::GetDlgItem(hFrame, static_cast<int>(part.nID));
        if (hPart == nullptr) {
            CControlBar* pBar = pFrame->GetControlBar(part.nID);
            hPart = pBar != nullptr ? pBar->GetSafeHwnd() : nullptr;
        }
        if (hPart == nullptr || !::IsWindowVisible(hPart))
            continue;
        CRect rect;
        ::GetWindowRect(hPart, &rect);
        rect.OffsetRect(-rectFrame.left, -rectFrame.top);
        rect.IntersectRect(rect, CRect(0, 0, pictures.shown->Width(), pictures.shown->Height()));
        const int nDiffering = DifferingPixels(*pictures.shown, *pictures.fresh, rect);
        if (nDiffering > 0)
            out << part.name << ": " << nDiffering << " of " << rect.Width() * rect.Height() << " pixels; ";
    }
    const CRect all(0, 0, pictures.shown->Width(), pictures.shown->Height());
    CRect bounds;
    out << "the whole window: " << DifferingPixels(*pictures.shown, *pictures.fresh, all, &bounds)
        << " pixels, within (" << bounds.left << ", " << bounds.top << ") - (" << bounds.right << ", " << bounds.bottom
        << ")";
    return out.str();
}

// A step is done as a person does it; then the frame must show what a full repaint draws.
void ExpectShownAsRepainted(HWND hFrame, const char* step)
{
    Settle();
    const Pictures pictures = TakePictures(hFrame);
    const std::string differences = Differences(hFrame, pictures);
    const std::string file = std::string("viewer_layout_paint_") + step;
    EXPECT_TRUE(pictures.shown->WritePng(ScreenshotPath((file + ".png").c_str())));
    if (!differences.empty()) {
        EXPECT_TRUE(pictures.fresh->WritePng(ScreenshotPath((file + "_repainted.png").c_str())));
    }
    EXPECT_EQ(differences, std::string()) << "after " << step << ", these differ from a full repaint";
}

// A point of the content bar's caption strip, where a drag takes the bar (screen coordinates).
CPoint CaptionStripPoint(CControlBar& bar)
{
    CRect rect;
    bar.GetWindowRect(&rect);
    for (int y = rect.top; y < rect.bottom; ++y) {
        for (int x = rect.left + 10; x < rect.left + 40; x += 5) {
            if (bar.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(x, y)) == HTCAPTION)
                return CPoint(x, y);
        }
    }
    ADD_FAILURE() << "the content bar has no caption strip to drag it by";
    return rect.TopLeft();
}

// The left button pressed on the caption strip, the mouse moved to the point and released there.
void DragContentBar(CControlBar& bar, CPoint ptDrop)
{
    const CPoint ptGrab = CaptionStripPoint(bar);
    HWND hBar = bar.GetSafeHwnd();
    ::PostMessageA(hBar, WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(ptGrab.x, ptGrab.y));
    for (CPoint pt : {ptGrab + CPoint(10, 10), ptDrop}) {
        ::ScreenToClient(hBar, &pt);
        ::PostMessageA(hBar, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    }
    CPoint ptUp = ptDrop;
    ::ScreenToClient(hBar, &ptUp);
    ::PostMessageA(hBar, WM_LBUTTONUP, 0, MAKELPARAM(ptUp.x, ptUp.y));
    PumpPending();
}

}  // namespace

TEST(LayoutPaint, EveryWindowALayoutTouchesShowsItsContent)
{
    ViewerFrameFixture viewer("PendrelEn.dll");
    ASSERT_NE(viewer.Frame(), nullptr);
    CMainFrame& frame = *viewer.Frame();
    const HWND hFrame = frame.GetSafeHwnd();
    frame.SetWindowPos(nullptr, 0, 0, kViewerSize.cx, kViewerSize.cy, SWP_NOZORDER | SWP_SHOWWINDOW);
    ExpectShownAsRepainted(hFrame, "start");

    viewer.Command(ID_VIEW_TOOLBAR);
    ASSERT_FALSE(frame.GetToolBar().IsWindowVisible());
    ExpectShownAsRepainted(hFrame, "toolbar_hidden");

    viewer.Command(ID_VIEW_STATUS_BAR);
    ExpectShownAsRepainted(hFrame, "status_bar_hidden");

    CWorkspaceBar& bar = viewer.ContentBar();
    CRect rectClient;
    frame.GetClientRect(&rectClient);
    frame.ClientToScreen(&rectClient);
    const struct {
        const char* step;
        CPoint ptDrop;
        UINT nDockBar;
    } docks[] = {
        {"docked_right", CPoint(rectClient.right - 4, rectClient.CenterPoint().y), FW_IDW_DOCKBAR_RIGHT},
        {"docked_left", CPoint(rectClient.left + 4, rectClient.CenterPoint().y), FW_IDW_DOCKBAR_LEFT},
        {"docked_top", CPoint(rectClient.CenterPoint().x, rectClient.top + 4), FW_IDW_DOCKBAR_TOP},
    };
    for (const auto& dock : docks) {
        DragContentBar(bar, dock.ptDrop);
        ASSERT_EQ(DockBarIdOfBar(&bar), dock.nDockBar) << dock.step;
        ExpectShownAsRepainted(hFrame, dock.step);
    }
}

namespace {

// The frame resized in one direction at a time, as a drag of its right or bottom edge does, each
// size then checked against a full repaint (the floating frame too, when the bar floats).
void ExpectEachOneWayResizeShownAsRepainted(CMainFrame& frame, const std::string& placement)
{
    const struct {
        const char* step;
        SIZE size;
    } sizes[] = {
        {"narrower", {kViewerSize.cx - 64, kViewerSize.cy}},
        {"wider", {kViewerSize.cx + 32, kViewerSize.cy}},
        {"shorter", {kViewerSize.cx + 32, kViewerSize.cy - 48}},
        {"taller", {kViewerSize.cx + 32, kViewerSize.cy + 24}},
    };
    CWorkspaceBar& bar = frame.GetContentBar();
    for (const auto& size : sizes) {
        frame.SetWindowPos(nullptr, 0, 0, size.size.cx, size.size.cy, SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
        const std::string step = placement + "_" + size.step;
        ExpectShownAsRepainted(frame.GetSafeHwnd(), step.c_str());
        if (bar.IsFloating() && bar.IsWindowVisible())
            ExpectShownAsRepainted(bar.GetParentFrame()->GetSafeHwnd(), (step + "_floating_frame").c_str());
    }
    frame.SetWindowPos(nullptr, 0, 0, kViewerSize.cx, kViewerSize.cy, SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
    Settle();
}

}  // namespace

// Where the frame only grows or shrinks in one direction most windows keep their top-left
// corner, and what they showed may stay: the screen still equals a full repaint, wherever the
// content bar is.
TEST(LayoutPaint, ResizesInOneDirectionShowWhatARepaintDrawsWhereverTheContentBarIs)
{
    ViewerFrameFixture viewer("PendrelEn.dll");
    ASSERT_NE(viewer.Frame(), nullptr);
    CMainFrame& frame = *viewer.Frame();
    const HWND hFrame = frame.GetSafeHwnd();
    ShowAtViewerSize(frame);
    CWorkspaceBar& bar = viewer.ContentBar();
    ASSERT_EQ(DockBarIdOfBar(&bar), static_cast<UINT>(FW_IDW_DOCKBAR_LEFT));
    ExpectEachOneWayResizeShownAsRepainted(frame, "docked_left");

    CRect rectClient;
    frame.GetClientRect(&rectClient);
    frame.ClientToScreen(&rectClient);
    const struct {
        const char* placement;
        CPoint ptDrop;
        UINT nDockBar;
    } drops[] = {
        {"docked_right", CPoint(rectClient.right - 4, rectClient.CenterPoint().y), FW_IDW_DOCKBAR_RIGHT},
        {"docked_top", CPoint(rectClient.CenterPoint().x, rectClient.top + 4), FW_IDW_DOCKBAR_TOP},
        {"floating", rectClient.CenterPoint() + CPoint(60, 40), FW_IDW_DOCKBAR_FLOAT},
    };
    for (const auto& drop : drops) {
        DragContentBar(bar, drop.ptDrop);
        ASSERT_EQ(DockBarIdOfBar(&bar), drop.nDockBar) << drop.placement;
        ASSERT_EQ(bar.IsFloating() != FALSE, drop.nDockBar == FW_IDW_DOCKBAR_FLOAT) << drop.placement;
        ExpectShownAsRepainted(hFrame, drop.placement);
        ExpectEachOneWayResizeShownAsRepainted(frame, drop.placement);
    }

    viewer.Command(ID_VIEW_CONTENT_BAR);
    ASSERT_FALSE(bar.IsWindowVisible());
    ExpectShownAsRepainted(hFrame, "content_bar_hidden");
    ExpectEachOneWayResizeShownAsRepainted(frame, "content_bar_hidden");
}

namespace {

struct Look {
    CRuntimeClass* pClass;  // null: the toolkit's own look
    const char* name;
};
const Look kLooks[] = {
    {nullptr, "office2000"},
    {RUNTIME_CLASS(CWTKVisualManagerXP), "officexp"},
    {RUNTIME_CLASS(CWTKWinXPVisualManager), "windowsxp"},
    {RUNTIME_CLASS(CWTKVisualManager2003), "office2003"},
};

// The look put in place as the viewer's View menu does it: these tests run without the viewer's
// application object, which the menu's command asks to do it. The toolkit's own look comes back
// when the scope ends.
class LookScope {
public:
    LookScope() = default;
    ~LookScope() { CWTKVisualManager::SetDefaultManager(nullptr); }
    LookScope(const LookScope&) = delete;
    LookScope& operator=(const LookScope&) = delete;

    void Use(const Look& look, CFrameWnd& frame) const
    {
        CWTKVisualManager::SetDefaultManager(look.pClass);
        CWTKVisualManager::SetLook2000(TRUE);
        CWTKVisualManager::RedrawAll();
        frame.RecalcLayout();
        Settle();
    }
};

}  // namespace

// Each look paints the bars' backgrounds its own way (some as gradients across the bar): a bar
// that only grew or shrank still shows what a repaint draws.
TEST(LayoutPaint, ResizesInOneDirectionShowWhatARepaintDrawsInEveryLook)
{
    ViewerFrameFixture viewer("PendrelEn.dll");
    ASSERT_NE(viewer.Frame(), nullptr);
    CMainFrame& frame = *viewer.Frame();
    ShowAtViewerSize(frame);
    const LookScope looks;
    for (const auto& look : kLooks) {
        looks.Use(look, frame);
        ExpectShownAsRepainted(frame.GetSafeHwnd(), look.name);
        ExpectEachOneWayResizeShownAsRepainted(frame, look.name);
    }
}

namespace {

// What a person does to the frame as a whole: maximise it (a double click on its caption),
// restore it, drag its right edge, drag it by its caption partly off the screen's right edge and
// drag its edge there, where a bar that reaches past the screen's edge is drawn across its width.
struct FrameStep {
    const char* name;
    void (*apply)(CFrameWnd& frame);
};

void MoveFrameBy(CFrameWnd& frame, int dx, int dy)
{
    CRect rect;
    frame.GetWindowRect(&rect);
    frame.SetWindowPos(nullptr, rect.left + dx, rect.top + dy, 0, 0, SWP_NOZORDER | SWP_NOSIZE | SWP_NOACTIVATE);
}

void ResizeFrameBy(CFrameWnd& frame, int dx, int dy)
{
    CRect rect;
    frame.GetWindowRect(&rect);
    frame.SetWindowPos(nullptr, 0, 0, rect.Width() + dx, rect.Height() + dy,
                       SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
}

constexpr FrameStep kFrameSteps[] = {
    {"maximised",
     [](CFrameWnd& frame) {
         frame.ShowWindow(SW_MAXIMIZE);
     }},
    {"restored",
     [](CFrameWnd& frame) {
         frame.ShowWindow(SW_RESTORE);
     }},
    {"wider",
     [](CFrameWnd& frame) {
         ResizeFrameBy(frame, 40, 0);
     }},
    {"moved_past_the_screen_edge",
     [](CFrameWnd& frame) {
         CRect rect;
         frame.GetWindowRect(&rect);
         MoveFrameBy(frame, ::GetSystemMetrics(SM_CXSCREEN) - rect.right + 60, 0);
     }},
    {"wider_past_the_screen_edge",
     [](CFrameWnd& frame) {
         ResizeFrameBy(frame, 50, 20);
     }},
};

}  // namespace

// A maximise moves the frame and sizes it anew, a restore takes it back, a drag moves it: in
// each look, with the content bar docked at the left and at the top, the screen shows what a
// repaint draws after each (the dock area's gradients run to the screen's edge).
TEST(LayoutPaint, AMaximiseARestoreAndAMoveShowWhatARepaintDrawsInEveryLook)
{
    ViewerFrameFixture viewer("PendrelEn.dll");
    ASSERT_NE(viewer.Frame(), nullptr);
    CMainFrame& frame = *viewer.Frame();
    ShowAtViewerSize(frame);
    CWorkspaceBar& bar = viewer.ContentBar();
    ASSERT_EQ(DockBarIdOfBar(&bar), static_cast<UINT>(FW_IDW_DOCKBAR_LEFT));
    CRect rectClient;
    frame.GetClientRect(&rectClient);
    frame.ClientToScreen(&rectClient);
    const struct {
        const char* placement;
        CPoint ptDrop;
        UINT nDockBar;
    } placements[] = {
        {"docked_left", CPoint(rectClient.left + 4, rectClient.CenterPoint().y), FW_IDW_DOCKBAR_LEFT},
        {"docked_top", CPoint(rectClient.CenterPoint().x, rectClient.top + 4), FW_IDW_DOCKBAR_TOP},
    };
    const LookScope looks;
    for (const auto& placement : placements) {
        if (DockBarIdOfBar(&bar) != placement.nDockBar)
            DragContentBar(bar, placement.ptDrop);
        ASSERT_EQ(DockBarIdOfBar(&bar), placement.nDockBar) << placement.placement;
        for (const Look& look : kLooks) {
            looks.Use(look, frame);
            for (const FrameStep& step : kFrameSteps) {
                step.apply(frame);
                const std::string name = std::string(look.name) + "_" + placement.placement + "_" + step.name;
                ExpectShownAsRepainted(frame.GetSafeHwnd(), name.c_str());
            }
            ShowAtViewerSize(frame);
        }
    }
}

namespace {

// The windows inside hFrame that drew their frame or background, as "id (class) message; ...".
std::string DrawnInside(const MessageCounter& counts, HWND hFrame)
{
    std::string names;
    for (const auto& [key, nCount] : counts.Counts()) {
        const auto& [hWnd, nMsg] = key;
        if (nMsg == WM_PAINT || !::IsChild(hFrame, hWnd))
            continue;
        char szClass[64] = {};
        ::GetClassNameA(hWnd, szClass, sizeof szClass);
        names += std::to_string(::GetDlgCtrlID(hWnd)) + " (" + szClass + ") " +
            (nMsg == WM_NCPAINT ? "WM_NCPAINT" : "WM_ERASEBKGND") + "; ";
    }
    return names;
}

}  // namespace

// A bar that a layout neither moves nor sizes is not painted again, nor is anything on it:
// the toolbar and its search box stay as they are while the frame grows or shrinks beside
// them, and the bars above the page while it only gets taller or shorter.
TEST(LayoutPaint, ALayoutPaintsNoBarItLeavesInPlace)
{
    ViewerFrameFixture viewer("PendrelEn.dll");
    ASSERT_NE(viewer.Frame(), nullptr);
    CMainFrame& frame = *viewer.Frame();
    ShowAtViewerSize(frame);
    const HWND hToolBar = frame.GetToolBar().GetSafeHwnd();
    const HWND hSearchBox = ::GetDlgItem(hToolBar, IDC_SEARCH_BOX);
    ASSERT_NE(hSearchBox, nullptr);
    const HWND hMenuBar = frame.GetMenuBar().GetSafeHwnd();
    const HWND hCaptionBar = ::GetDlgItem(frame.GetSafeHwnd(), ID_VIEW_CAPTION_BAR);
    const HWND hTopDockBar = ::GetDlgItem(frame.GetSafeHwnd(), FW_IDW_DOCKBAR_TOP);
    const struct {
        const char* change;
        SIZE size;
        std::vector<std::pair<HWND, const char*>> unpainted;
    } steps[] = {
        {"narrower", {kViewerSize.cx - 48, kViewerSize.cy}, {{hToolBar, "toolbar"}, {hSearchBox, "search box"}}},
        {"wider", {kViewerSize.cx + 24, kViewerSize.cy}, {{hToolBar, "toolbar"}, {hSearchBox, "search box"}}},
        {"shorter",
         {kViewerSize.cx + 24, kViewerSize.cy - 32},
         {{hToolBar, "toolbar"},
          {hSearchBox, "search box"},
          {hMenuBar, "menu bar"},
          {hCaptionBar, "caption bar"},
          {hTopDockBar, "top dock bar"}}},
        {"taller",
         {kViewerSize.cx + 24, kViewerSize.cy + 16},
         {{hToolBar, "toolbar"},
          {hSearchBox, "search box"},
          {hMenuBar, "menu bar"},
          {hCaptionBar, "caption bar"},
          {hTopDockBar, "top dock bar"}}},
    };
    MessageCounter paints({WM_PAINT});
    for (const auto& step : steps) {
        paints.Clear();
        frame.SetWindowPos(nullptr, 0, 0, step.size.cx, step.size.cy, SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
        Settle();
        EXPECT_GT(paints.Count(frame.GetActiveView()->GetSafeHwnd(), WM_PAINT), 0) << step.change << ": the page";
        for (const auto& window : step.unpainted)
            EXPECT_EQ(paints.Count(window.first, WM_PAINT), 0) << step.change << ": the " << window.second;
    }
}

// A layout leaves all drawing to the paint after it: while the frame lays its bars out, no
// window inside it draws its frame or its background, the content bar's tabs and tree
// included, which would otherwise draw them once in the layout and again in the paint.
TEST(LayoutPaint, ALayoutDrawsNoFrameOrBackgroundBeforeThePaint)
{
    ViewerFrameFixture viewer("PendrelEn.dll");
    ASSERT_NE(viewer.Frame(), nullptr);
    CMainFrame& frame = *viewer.Frame();
    ShowAtViewerSize(frame);
    const struct {
        const char* change;
        SIZE size;
    } steps[] = {
        {"shorter", {kViewerSize.cx, kViewerSize.cy - 32}},
        {"taller", {kViewerSize.cx, kViewerSize.cy + 16}},
        {"narrower", {kViewerSize.cx - 48, kViewerSize.cy + 16}},
        {"wider and shorter", {kViewerSize.cx + 24, kViewerSize.cy - 32}},
    };
    MessageCounter counts({WM_NCPAINT, WM_ERASEBKGND});
    for (const auto& step : steps) {
        counts.Clear();
        frame.SetWindowPos(nullptr, 0, 0, step.size.cx, step.size.cy, SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
        EXPECT_EQ(DrawnInside(counts, frame.GetSafeHwnd()), std::string()) << step.change << ": drawn in the layout";
        Settle();
        // The system draws the frame's caption and borders for the new size; what the layout
        // uncovered lies in the client area and has them drawn no second time.
        EXPECT_LE(counts.Count(frame.GetSafeHwnd(), WM_NCPAINT), 1)
            << step.change << ": the frame's caption and borders";
    }
}

namespace {

BOOL CALLBACK NoteWaitingPaint(HWND hWnd, LPARAM lParam)
{
    if (::IsWindowVisible(hWnd) && ::GetUpdateRect(hWnd, nullptr, FALSE)) {
        auto* pNames = reinterpret_cast<std::string*>(lParam);
        char szClass[64] = {};
        ::GetClassNameA(hWnd, szClass, sizeof szClass);
        *pNames += std::to_string(::GetDlgCtrlID(hWnd)) + " (" + szClass + "); ";
    }
    return TRUE;
}

// The frame's windows that wait to be painted, as "id (class); ...".
std::string WindowsWaitingToPaint(HWND hFrame)
{
    std::string names;
    NoteWaitingPaint(hFrame, reinterpret_cast<LPARAM>(&names));
    ::EnumChildWindows(hFrame, &NoteWaitingPaint, reinterpret_cast<LPARAM>(&names));
    return names;
}

}  // namespace

// While a person drags the frame's edge the pointer's moves keep coming, and a paint that waits
// for a quiet moment would wait until the drag rests: each size is painted out at once, and the
// screen shows it before any message is taken.
TEST(LayoutPaint, EachSizeOfADragOfTheFramesEdgeIsPaintedAtOnce)
{
    ViewerFrameFixture viewer("PendrelEn.dll");
    ASSERT_NE(viewer.Frame(), nullptr);
    CMainFrame& frame = *viewer.Frame();
    const HWND hFrame = frame.GetSafeHwnd();
    ShowAtViewerSize(frame);
    frame.SendMessage(WM_ENTERSIZEMOVE);
    const SIZE sizes[] = {{kViewerSize.cx - 40, kViewerSize.cy - 30},
                          {kViewerSize.cx + 20, kViewerSize.cy},
                          {kViewerSize.cx + 20, kViewerSize.cy + 25}};
    for (const SIZE& size : sizes) {
        frame.SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
        const std::string step = "drag_" + std::to_string(size.cx) + "x" + std::to_string(size.cy);
        EXPECT_EQ(WindowsWaitingToPaint(hFrame), std::string()) << step << ": these wait to be painted";
        const Pictures pictures = TakePictures(hFrame);
        EXPECT_EQ(Differences(hFrame, pictures), std::string()) << step << ": these differ from a full repaint";
    }
    frame.SendMessage(WM_EXITSIZEMOVE);
}

namespace {

// Watches the frame's background erases: the frame's client area is read just before and just
// after each, and the pixels that changed where a visible child stands are counted.
class EraseWatch {
public:
    explicit EraseWatch(HWND hFrame) : m_hFrame(hFrame)
    {
        s_pWatch = this;
        s_procBefore = reinterpret_cast<WNDPROC>(
            ::SetWindowLongPtrA(hFrame, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WatchProc)));
    }
    ~EraseWatch()
    {
        ::SetWindowLongPtrA(m_hFrame, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(s_procBefore));
        s_pWatch = nullptr;
    }
    EraseWatch(const EraseWatch&) = delete;
    EraseWatch& operator=(const EraseWatch&) = delete;

    // What the erases since the last call changed under children, as "child: pixels; ...".
    std::string TakeChanges()
    {
        std::string changes;
        changes.swap(m_changes);
        return changes;
    }

private:
    static LRESULT CALLBACK WatchProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        EraseWatch* pWatch = s_pWatch;
        if (message != WM_ERASEBKGND || pWatch == nullptr)
            return ::CallWindowProcA(s_procBefore, hWnd, message, wParam, lParam);
        const std::unique_ptr<Canvas> before = pWatch->Client();
        const LRESULT lResult = ::CallWindowProcA(s_procBefore, hWnd, message, wParam, lParam);
        ::GdiFlush();
        const std::unique_ptr<Canvas> after = pWatch->Client();
        pWatch->Compare(*before, *after);
        return lResult;
    }

    std::unique_ptr<Canvas> Client() const
    {
        CRect rect;
        ::GetClientRect(m_hFrame, &rect);
        auto canvas = std::make_unique<Canvas>(std::max<int>(rect.Width(), 1), std::max<int>(rect.Height(), 1), kBlack);
        canvas->CopyFromWindow(m_hFrame, false);
        return canvas;
    }

    void Compare(const Canvas& before, const Canvas& after)
    {
        std::ostringstream out;
        for (HWND hChild = ::GetTopWindow(m_hFrame); hChild; hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
            if (!::IsWindowVisible(hChild))
                continue;
            CRect rect;
            ::GetWindowRect(hChild, &rect);
            ::MapWindowPoints(nullptr, m_hFrame, reinterpret_cast<LPPOINT>(&rect), 2);
            rect.IntersectRect(rect, CRect(0, 0, before.Width(), before.Height()));
            const int nChanged = DifferingPixels(before, after, rect);
            if (nChanged > 0)
                out << "child " << ::GetDlgCtrlID(hChild) << ": " << nChanged << " of " << rect.Width() * rect.Height()
                    << " pixels; ";
        }
        m_changes += out.str();
    }

    static EraseWatch* s_pWatch;
    static WNDPROC s_procBefore;
    HWND m_hFrame;
    std::string m_changes;
};

EraseWatch* EraseWatch::s_pWatch = nullptr;
WNDPROC EraseWatch::s_procBefore = nullptr;

}  // namespace

// A person drags the frame's edge, hides and shows its bars: each layout paints the bars and
// the page where they stand, never the frame's background first (which shows as a flash).
TEST(LayoutPaint, NoLayoutPaintsTheFramesBackgroundWhereABarOrThePageStands)
{
    ViewerFrameFixture viewer("PendrelEn.dll");
    ASSERT_NE(viewer.Frame(), nullptr);
    CMainFrame& frame = *viewer.Frame();
    const HWND hFrame = frame.GetSafeHwnd();
    ShowAtViewerSize(frame);
    EraseWatch watch(hFrame);
    constexpr int kResizeSteps = 6;
    constexpr int kStepPixels = 24;
    for (int i = 1; i <= kResizeSteps; ++i) {
        const int nGrow = (i % 2 != 0 ? -1 : 1) * kStepPixels * i;
        frame.SetWindowPos(nullptr, 0, 0, kViewerSize.cx + nGrow, kViewerSize.cy + nGrow / 2,
                           SWP_NOZORDER | SWP_NOMOVE);
        Settle();
        EXPECT_EQ(watch.TakeChanges(), std::string()) << "resize step " << i << " painted the frame over these";
    }
    for (UINT nBar : {ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR, ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR}) {
        viewer.Command(nBar);
        Settle();
        EXPECT_EQ(watch.TakeChanges(), std::string()) << "bar " << nBar << " shown or hidden: painted over these";
    }
}
