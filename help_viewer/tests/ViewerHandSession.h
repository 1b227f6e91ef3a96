// What the by-hand scenarios share: a session (the viewer started as a person starts it, found in
// front by itself), bounded waits on what it shows, its windows read from outside and described
// for a report, pictures of the screen, and the scenario table's row. The scenarios themselves
// stand in one file per area of the viewer a person uses.
#pragma once

#include "ViewerHand.h"
#include "ViewerProcess.h"

#include "Canvas.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

constexpr char kStartArguments[] = "/doc=PendrelEn:5";
constexpr char kStartTitle[] = "Using Vantrix Helper for Office";
constexpr char kStartCaption[] = "Using Vantrix Helper for Office - Lumidoc";
constexpr int kTabWndId = 1;
constexpr int kSearchButtonId = 1044;
constexpr int kSearchEditId = 1045;
constexpr int kSearchListId = 1046;
// The tabs of the content bar, left to right.
enum Tab { kContentsTab, kIndexTab, kSearchTab, kTabCount };

// Bounded waits: long enough for the 32-bit build under emulation, short enough to fail.
constexpr DWORD kHandWaitLimitMs = 90000;
constexpr DWORD kHandPollMs = 30;

// A viewer that stopped answering ends the wait: what it would answer next is no news.
template <class Condition>
bool WaitUntil(Condition condition)
{
    return PollUntil([&] { return !UnansweredQuestion().empty() || condition(); }, kHandWaitLimitMs, kHandPollMs) &&
        UnansweredQuestion().empty();
}

RECT WindowRect(HWND window);
bool SameRect(const RECT& a, const RECT& b);
std::string RectText(const RECT& rect);
int DifferentPixels(const Canvas& a, const Canvas& b);
// The screen in the area once the picture holds still (a look change or a new page repaints a
// while after its command); bounded: a picture that never settles is taken as it last was.
std::unique_ptr<Canvas> StillPicture(const RECT& area);
// The screen under the viewer's visible windows, saved as a screenshot once it holds still.
void SaveScreenshot(const ViewerProcess& viewer, const char* name);

// A window's text as the system keeps it: read without a message, so that a report never waits
// on a program that does not answer.
std::string KeptText(HWND window);
// A window as a person would name it: its text and class, and whose it is.
std::string Describe(HWND window);
bool IsDialogWindow(HWND window);
// What a person sees of the viewer: how it ended, or its windows, with what a dialog or message
// box says.
std::string DescribeViewer(const ViewerProcess& viewer);
// The window that has the keyboard in the thread of the window, read from outside.
HWND FocusOf(HWND window);

// ---- Reading the viewer's windows from outside ----

HTREEITEM TreeNext(HWND tree, UINT code, HTREEITEM item);
// The middle of a list item's row on the screen; the item must be scrolled into view.
POINT ListItemPoint(HWND list, int item);
// The viewer's popup menus on the screen: visible top-level windows without a caption.
std::vector<HWND> MenuPopups(const ViewerProcess& viewer, HWND frame);
// The rectangle of a popup's items (its item bar), on the screen.
RECT ItemsRect(HWND popup);
// The row of a menu's items at the index, when every row has the same height.
POINT ItemPoint(HWND popup, int index, int count);
// The viewer's windows a person would count: tooltips come and go with the pointer.
size_t ShownWindows(const ViewerProcess& viewer);

// ---- A session: the viewer started and in front ----

struct Session {
    Session() : viewer(new ViewerProcess(kStartArguments)) {}
    // Starts the viewer anew (the old one has ended).
    bool Restart()
    {
        viewer.reset(new ViewerProcess(kStartArguments));
        frame = nullptr;
        return Start();
    }

    // Waits for the frame with the start page, in front by itself and taking input. Every way
    // this can fail fails the scenario, saying how the viewer ended or what it shows.
    bool Start()
    {
        if (!WaitUntil([&] {
                frame = MainWindow();
                return frame != nullptr || !viewer->Running();
            }) ||
            frame == nullptr) {
            ADD_FAILURE() << "waited for the viewer's main window; " << DescribeViewer(*viewer);
            return false;
        }
        if (!viewer->WaitForText(frame, kStartTitle)) {
            ADD_FAILURE() << "waited for the start page's title, the caption reads " << Describe(frame) << "; "
                          << DescribeViewer(*viewer);
            return false;
        }
        // Started by a person, the viewer comes to the front with the keyboard by itself: no one
        // else brings it there.
        if (!WaitUntil([&] { return InFront(); })) {
            ADD_FAILURE() << "the viewer did not come to the front by itself; in front: "
                          << Describe(::GetForegroundWindow()) << "; " << DescribeViewer(*viewer);
            return false;
        }
        // The first click waits until the start-up's layout is done and the viewer takes input.
        if (!viewer->WaitForIdle()) {
            ADD_FAILURE() << "the viewer did not wait for input within " << kWaitLimitMs / 1000 << " s; "
                          << DescribeViewer(*viewer);
            return false;
        }
        return true;
    }
    // The main frame: the viewer's window that is no dialog and that no other owns (a floating
    // bar's frame may lie above it, a message box may be all there is); null while there is none.
    HWND MainWindow() const
    {
        for (HWND window : viewer->Windows()) {
            if (!IsDialogWindow(window) && ::GetWindow(window, GW_OWNER) == nullptr)
                return window;
        }
        return nullptr;
    }
    // The frame, or a window it owns (a floating bar), has the keyboard.
    bool InFront() const
    {
        const HWND foreground = ::GetForegroundWindow();
        return foreground != nullptr && ::GetAncestor(foreground, GA_ROOTOWNER) == frame;
    }
    // A window of the viewer with the control id: in the frame, or in a floating frame.
    HWND Find(int id) const
    {
        if (HWND found = FindDescendant(frame, id))
            return found;
        for (HWND window : viewer->Windows()) {
            if (HWND found = FindDescendant(window, id))
                return found;
        }
        return nullptr;
    }
    HWND ContentBar() const { return Find(kContentBarId); }
    // Alt+F4 from the keyboard; TRUE when the viewer ended.
    bool CloseByHand()
    {
        ViewerHand::Key(VK_F4, {VK_MENU});
        return viewer->WaitForExit() == 0;
    }
    bool WaitForPopups(size_t count) const
    {
        return WaitUntil([&] { return MenuPopups(*viewer, frame).size() == count; });
    }
    // The only popup open, once there is exactly one whose left edge satisfies the test.
    template <class Test>
    HWND WaitForPopup(Test test) const
    {
        HWND found = nullptr;
        WaitUntil([&] {
            const std::vector<HWND> popups = MenuPopups(*viewer, frame);
            found = popups.size() == 1 && test(WindowRect(popups[0]).left) ? popups[0] : nullptr;
            return found != nullptr;
        });
        return found;
    }

    std::unique_ptr<ViewerProcess> viewer;
    HWND frame = nullptr;
};

// A point on a tab of the content bar: the tabs share the strip along the tab window's bottom.
POINT TabPoint(const Session& s, Tab tab);
// An entry under the contents' root (0 the first): its text and where to click it.
bool ContentsRowAt(HWND tree, int index, std::string& text, POINT& point);
// The second entry of the contents.
bool ContentsRow(HWND tree, std::string& text, POINT& point);

// The Standard toolbar, and points on its buttons: the default look lays them out from the left
// in a fixed order (Back with its list, Forward with its list, Refresh, the search box, ...).
HWND StandardToolbarOf(const Session& s);
POINT ToolbarPoint(const Session& s, int fromLeft);

constexpr int kBackButton = 40;
constexpr int kForwardButton = 120;
// The drop-down arrows at the right end of the Back and Forward buttons.
constexpr int kBackArrow = 72;
constexpr int kForwardArrow = 152;
constexpr int kToggleContentBarButton = 515;

// The menu bar: the toolbar window that holds the frame's menus.
HWND MenuBarOf(const Session& s);

// The status bar, and the prompt it shows when nothing is pointed at.
constexpr int kStatusBarId = 59393;
constexpr char kIdlePrompt[] = "Ready";
// The status bar's message: the bar's answer to the text message counts the terminating zero.
std::string StatusText(HWND status);

// ---- The scenarios ----

// The scenarios run as two programs side by side, each alone on a desktop of its own.
enum class Half { PanesAndPage, MenusBarsAndDialogs };

struct Scenario {
    const char* name;
    void (*run)(Session&);
    const char* screenshot;  // saved at the end of the scenario
    Half half;
};

// Each area's scenarios, in the order they run.
std::span<const Scenario> ContentBarScenarios();
std::span<const Scenario> PageScenarios();
std::span<const Scenario> MenuAndKeyScenarios();
std::span<const Scenario> FrameAndBarScenarios();
std::span<const Scenario> StartScenarios();
