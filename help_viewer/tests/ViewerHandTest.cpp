// The viewer as a person uses it: Lumidoc.exe started as a program of its own and driven only
// through the system's input queue (the pointer moved in steps, clicks, keys), never by messages
// to its windows; what it does is read from outside (captions, window rectangles, the tree and
// lists across processes, pictures of the screen, the registry after exit). Each scenario of the
// table starts the viewer with no saved state, finds it in front by itself and saves a screenshot.
// Nothing a person does is done twice to get past a failure: each step waits (bounded, generously
// for the 32-bit build under emulation) on what the viewer shows, and a scenario that fails says
// what it waited for and what it saw, and saves a screenshot of the whole screen.
#include "ViewerHand.h"
#include "ViewerProcess.h"

#include "Canvas.h"
#include "Files.h"
#include "html/HtmlDocument.h"
#include "html/HtmlFontCache.h"
#include "html/HtmlLayout.h"
#include "html/ResModuleCache.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr char kStartArguments[] = "/doc=PendrelEn:5";
constexpr char kStartTitle[] = "Using Vantrix Helper for Office";
constexpr char kStartCaption[] = "Using Vantrix Helper for Office - Lumidoc";
constexpr int kTabWndId = 1;
constexpr int kIndexEditId = 1042;
constexpr int kSearchButtonId = 1044;
constexpr int kSearchEditId = 1045;
constexpr int kSearchListId = 1046;
constexpr int kSearchBoxId = 109;
constexpr int kLeftDockBarId = 59420;
// The fixture modules copied beside the viewer, and what they show: A has every export; B has
// only its title and its pages (no contents, no index); C has no title and is never offered.
constexpr char kFixtureFile[] = "HvDocA.dll";
constexpr char kFixtureTitle[] = "Fixture Guide A";
constexpr char kFixtureFirstCaption[] = "Alpha topic - Lumidoc";
constexpr char kFixtureBFile[] = "HvDocB.dll";
constexpr char kFixtureBTitle[] = "Fixture Guide B";
constexpr char kUntitledFixtureFile[] = "HvDocC.dll";
constexpr char kNoContentsMessage[] = "Could not find dll";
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

RECT WindowRect(HWND window)
{
    RECT rect {};
    ::GetWindowRect(window, &rect);
    return rect;
}

bool SameRect(const RECT& a, const RECT& b)
{
    return ::EqualRect(&a, &b) != FALSE;
}

std::string RectText(const RECT& rect)
{
    return "(" + std::to_string(rect.left) + "," + std::to_string(rect.top) + ")-(" + std::to_string(rect.right) + "," +
        std::to_string(rect.bottom) + ")";
}

int DifferentPixels(const Canvas& a, const Canvas& b)
{
    int count = 0;
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x)
            count += a.Pixel(x, y) != b.Pixel(x, y) ? 1 : 0;
    }
    return count;
}

// The screen in the area once the picture holds still (a look change or a new page repaints a
// while after its command); bounded: a picture that never settles is taken as it last was.
std::unique_ptr<Canvas> StillPicture(const RECT& area)
{
    const int width = std::max<int>(area.right - area.left, 1);
    const int height = std::max<int>(area.bottom - area.top, 1);
    std::unique_ptr<Canvas> shot(new Canvas(width, height));
    Canvas previous(width, height);
    shot->CopyFromScreen({area.left, area.top});
    constexpr int kStillFrames = 3;
    // A blinking caret does not count as movement.
    constexpr int kCaretPixels = 64;
    constexpr DWORD kFrameMs = 150;
    int still = 0;
    WaitUntil([&] {
        ::BitBlt(previous.Handle(), 0, 0, width, height, shot->Handle(), 0, 0, SRCCOPY);
        ::Sleep(kFrameMs);
        shot->CopyFromScreen({area.left, area.top});
        still = DifferentPixels(*shot, previous) <= kCaretPixels ? still + 1 : 0;
        return still >= kStillFrames;
    });
    return shot;
}

// The screen under the viewer's visible windows, saved as a screenshot once it holds still.
void SaveScreenshot(const ViewerProcess& viewer, const char* name)
{
    RECT area {};
    for (HWND window : viewer.Windows()) {
        const RECT rect = WindowRect(window);
        ::UnionRect(&area, &area, &rect);
    }
    area.left = std::max<LONG>(area.left, 0);
    area.top = std::max<LONG>(area.top, 0);
    if (::IsRectEmpty(&area))
        return;
    EXPECT_TRUE(StillPicture(area)->WritePng(ScreenshotPath(name))) << name;
}

// A window's text as the system keeps it: read without a message, so that a report never waits
// on a program that does not answer.
std::string KeptText(HWND window)
{
    char text[256] = {};
    ::GetWindowTextA(window, text, sizeof text);
    return text;
}

// A window as a person would name it: its text and class, and whose it is.
std::string Describe(HWND window)
{
    if (window == nullptr)
        return "no window";
    char name[64] = {};
    ::GetClassNameA(window, name, sizeof name);
    DWORD process = 0;
    ::GetWindowThreadProcessId(window, &process);
    return "\"" + KeptText(window) + "\" (class " + name + ", process " + std::to_string(process) + ")";
}

bool IsDialogWindow(HWND window)
{
    char name[64] = {};
    ::GetClassNameA(window, name, sizeof name);
    return std::strcmp(name, kDialogClass) == 0;
}

// What a person sees of the viewer: how it ended, or its windows, with what a dialog or message
// box says.
std::string DescribeViewer(const ViewerProcess& viewer)
{
    if (!viewer.Started())
        return "the viewer was never started";
    if (!viewer.Running()) {
        const DWORD code = viewer.WaitForExit();
        char hex[16] = {};
        std::snprintf(hex, sizeof hex, "0x%08lX", static_cast<unsigned long>(code));
        return "the viewer has ended, exit code " + std::to_string(code) + " (" + hex + ")";
    }
    const std::vector<HWND> windows = viewer.Windows();
    std::string seen = "the viewer shows " + std::to_string(windows.size()) + " windows:";
    for (HWND window : windows) {
        seen += " " + Describe(window);
        if (!IsDialogWindow(window))
            continue;
        for (HWND child = ::GetWindow(window, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
            const std::string text = KeptText(child);
            if (!text.empty())
                seen += " [" + text + "]";
        }
    }
    return seen;
}

// The window that has the keyboard in the thread of the window, read from outside.
HWND FocusOf(HWND window)
{
    GUITHREADINFO info {};
    info.cbSize = sizeof info;
    const DWORD thread = ::GetWindowThreadProcessId(window, nullptr);
    return thread != 0 && ::GetGUIThreadInfo(thread, &info) ? info.hwndFocus : nullptr;
}

// ---- Reading the viewer's windows from outside ----

HTREEITEM TreeNext(HWND tree, UINT code, HTREEITEM item)
{
    return reinterpret_cast<HTREEITEM>(AskWindow(tree, TVM_GETNEXTITEM, code, reinterpret_cast<LPARAM>(item)));
}

// The middle of a list item's row on the screen; the item must be scrolled into view.
POINT ListItemPoint(HWND list, int item)
{
    const int height = static_cast<int>(AskWindow(list, LB_GETITEMHEIGHT));
    const int top = static_cast<int>(AskWindow(list, LB_GETTOPINDEX));
    POINT point {20, (item - top) * height + height / 2};
    ::ClientToScreen(list, &point);
    return point;
}

// The viewer's popup menus on the screen: visible top-level windows without a caption.
std::vector<HWND> MenuPopups(const ViewerProcess& viewer, HWND frame)
{
    std::vector<HWND> popups;
    for (HWND window : viewer.Windows()) {
        const LONG_PTR style = ::GetWindowLongPtrA(window, GWL_STYLE);
        if (window != frame && (style & WS_POPUP) && !(style & WS_CAPTION))
            popups.push_back(window);
    }
    return popups;
}

// The rectangle of a popup's items (its item bar), on the screen.
RECT ItemsRect(HWND popup)
{
    const HWND items = ::GetWindow(popup, GW_CHILD);
    return WindowRect(items ? items : popup);
}

// The row of a menu's items at the index, when every row has the same height.
POINT ItemPoint(HWND popup, int index, int count)
{
    const RECT rect = ItemsRect(popup);
    const int rowHeight = (rect.bottom - rect.top) / count;
    return {(rect.left + rect.right) / 2, rect.top + rowHeight * index + rowHeight / 2};
}

// The height of the first band of rows that hold text in the view (its first heading).
int FirstTextBandHeight(HWND view)
{
    RECT rect {};
    ::GetClientRect(view, &rect);
    ::MapWindowPoints(view, nullptr, reinterpret_cast<POINT*>(&rect), 2);
    Canvas shot(rect.right - rect.left, rect.bottom - rect.top);
    shot.CopyFromScreen({rect.left, rect.top});
    auto rowHasInk = [&](int y) {
        for (int x = 0; x < shot.Width() - 20; ++x) {
            const COLORREF colour = shot.Pixel(x, y);
            if (GetRValue(colour) < 96 && GetGValue(colour) < 96 && GetBValue(colour) < 96)
                return true;
        }
        return false;
    };
    int y = 0;
    while (y < shot.Height() && !rowHasInk(y))
        ++y;
    const int top = y;
    while (y < shot.Height() && rowHasInk(y))
        ++y;
    return y - top;
}

// The page repaints in steps, slowly under an emulator: a height counts once two readings a
// moment apart agree.
int SettledTextBandHeight(HWND view)
{
    constexpr int kReadings = 50;
    constexpr DWORD kApartMs = 250;
    int last = FirstTextBandHeight(view);
    for (int i = 0; i < kReadings; ++i) {
        ::Sleep(kApartMs);
        const int now = FirstTextBandHeight(view);
        if (now == last)
            return now;
        last = now;
    }
    return last;
}

// The viewer's windows a person would count: tooltips come and go with the pointer.
size_t ShownWindows(const ViewerProcess& viewer)
{
    size_t count = 0;
    for (HWND window : viewer.Windows()) {
        char name[64] = {};
        ::GetClassNameA(window, name, sizeof name);
        count += std::strcmp(name, TOOLTIPS_CLASSA) != 0 ? 1 : 0;
    }
    return count;
}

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

// The floating frame that holds the content bar, or null while it is docked.
HWND FloatingFrameOf(const Session& s)
{
    const HWND bar = s.ContentBar();
    const HWND root = bar ? ::GetAncestor(bar, GA_ROOT) : nullptr;
    return root != s.frame ? root : nullptr;
}

// The floating frame once it is shown. The viewer moves the bar into a new frame before it
// gives that frame its size and place and shows it, and a loaded viewer takes a while between.
HWND ShownFloatingFrameOf(const Session& s)
{
    const HWND floating = FloatingFrameOf(s);
    return floating != nullptr && ::IsWindowVisible(floating) ? floating : nullptr;
}

// A point on a tab of the content bar: the tabs share the strip along the tab window's bottom.
POINT TabPoint(const Session& s, Tab tab)
{
    const RECT rect = WindowRect(FindDescendant(s.ContentBar(), kTabWndId));
    constexpr int kTabStripMiddle = 14;
    return {rect.left + (rect.right - rect.left) * (2 * tab + 1) / (2 * kTabCount), rect.bottom - kTabStripMiddle};
}

// An entry under the contents' root (0 the first): its text and where to click it.
bool ContentsRowAt(HWND tree, int index, std::string& text, POINT& point)
{
    const HTREEITEM root = TreeNext(tree, TVGN_ROOT, nullptr);
    HTREEITEM item = TreeNext(tree, TVGN_CHILD, root);
    for (int i = 0; i < index && item != nullptr; ++i)
        item = TreeNext(tree, TVGN_NEXT, item);
    if (item == nullptr)
        return false;
    text = TreeItemText(tree, item);
    const RECT rect = TreeItemRect(tree, item);
    point = CentreOf(rect);
    return !text.empty() && !::IsRectEmpty(&rect);
}

// The second entry of the contents.
bool ContentsRow(HWND tree, std::string& text, POINT& point)
{
    return ContentsRowAt(tree, 1, text, point);
}

// Every entry's text in the tree, depth first; bounded, as the tree is another program's.
std::vector<std::string> TreeTexts(HWND tree)
{
    constexpr size_t kMostEntries = 1000;
    std::vector<std::string> texts;
    std::vector<HTREEITEM> pending {TreeNext(tree, TVGN_ROOT, nullptr)};
    while (!pending.empty() && texts.size() < kMostEntries) {
        const HTREEITEM item = pending.back();
        pending.pop_back();
        if (item == nullptr)
            continue;
        texts.push_back(TreeItemText(tree, item));
        pending.push_back(TreeNext(tree, TVGN_NEXT, item));
        pending.push_back(TreeNext(tree, TVGN_CHILD, item));
    }
    return texts;
}

// The Standard toolbar, and points on its buttons: the default look lays them out from the left
// in a fixed order (Back with its list, Forward with its list, Refresh, the search box, ...).
HWND StandardToolbarOf(const Session& s)
{
    constexpr int kStandardToolbarId = 59392;
    return s.Find(kStandardToolbarId);
}

POINT ToolbarPoint(const Session& s, int fromLeft)
{
    const RECT rect = WindowRect(StandardToolbarOf(s));
    return {rect.left + fromLeft, (rect.top + rect.bottom) / 2};
}

constexpr int kBackButton = 40;
constexpr int kForwardButton = 120;
constexpr int kToggleContentBarButton = 515;

// The menu bar: the toolbar window that holds the frame's menus.
HWND MenuBarOf(const Session& s)
{
    constexpr int kMenuBarId = 59398;
    return s.Find(kMenuBarId);
}

// ---- Scenarios ----

void ContentsRowOpensItsPage(Session& s)
{
    const HWND bar = s.ContentBar();
    ASSERT_NE(bar, nullptr);
    const RECT barBefore = WindowRect(bar);
    std::string title;
    POINT row {};
    ASSERT_TRUE(ContentsRow(s.Find(kContentsTreeId), title, row));
    // Shift+F1 means nothing to the viewer, which has no help of its own to point at: the click
    // after it opens the row, and the viewer stays in front.
    ViewerHand::Key(VK_F1, {VK_SHIFT});
    ViewerHand::Click(row);
    EXPECT_TRUE(s.viewer->WaitForText(s.frame, title + " - Lumidoc"))
        << "after Shift+F1, waited for a click on the row to open \"" << title << "\"; the caption reads "
        << WindowText(s.frame);
    EXPECT_TRUE(s.InFront()) << "in front: " << Describe(::GetForegroundWindow());
    EXPECT_TRUE(SameRect(WindowRect(bar), barBefore)) << "the content bar moved";
    EXPECT_EQ(::GetDlgCtrlID(::GetParent(bar)), kLeftDockBarId);
}

void IndexFindsATitleByItsStart(Session& s)
{
    const HWND list = s.Find(kIndexListId);
    ASSERT_NE(list, nullptr);
    const RECT barBefore = WindowRect(s.ContentBar());
    ViewerHand::Click(TabPoint(s, kIndexTab));
    ASSERT_TRUE(WaitUntil([&] { return ::IsWindowVisible(list) != FALSE; })) << "the Index tab did not open";
    EXPECT_TRUE(SameRect(WindowRect(s.ContentBar()), barBefore)) << "the content bar moved";
    const HWND edit = s.Find(kIndexEditId);
    ASSERT_NE(edit, nullptr);
    ViewerHand::Click(CentreOf(WindowRect(edit)));
    // The start of a title selects its entry without opening it; Enter shows nothing either.
    ViewerHand::Type("using b");
    const std::string wanted = "Using Barcode Helper";
    int selected = -1;
    EXPECT_TRUE(WaitUntil([&] {
        selected = static_cast<int>(AskWindow(list, LB_GETCURSEL));
        return selected >= 0 && ListText(list, selected) == wanted;
    })) << "typing selected "
        << (selected >= 0 ? ListText(list, selected) : "nothing");
    ViewerHand::Key(VK_RETURN);
    // The letter typed after Enter shows that the viewer took Enter: it comes after it.
    ViewerHand::Type("a");
    EXPECT_TRUE(WaitUntil([&] { return WindowText(edit) == "using ba"; }))
        << "waited for the letter after Enter, the box reads \"" << WindowText(edit) << "\"";
    EXPECT_EQ(WindowText(s.frame), kStartCaption) << "Enter in the Index opened a page";
    EXPECT_EQ(ShownWindows(*s.viewer), 1u) << "Enter in the Index opened a window";
    ViewerHand::Key(VK_BACK);
    EXPECT_TRUE(WaitUntil([&] { return WindowText(edit) == "using b"; })) << WindowText(edit);
    ASSERT_GE(selected, 0);
    ViewerHand::Click(ListItemPoint(list, selected));
    EXPECT_TRUE(s.viewer->WaitForText(s.frame, wanted + " - Lumidoc")) << WindowText(s.frame);

    // A double-click on another entry opens it, once: Back goes to the page before it.
    const int top = static_cast<int>(AskWindow(list, LB_GETTOPINDEX));
    const std::string entry = ListText(list, top);
    ASSERT_FALSE(entry.empty());
    ASSERT_NE(entry, wanted);
    ViewerHand::DoubleClick(ListItemPoint(list, top));
    EXPECT_TRUE(s.viewer->WaitForText(s.frame, entry + " - Lumidoc"))
        << "waited for the double-click to open \"" << entry << "\"; the caption reads " << WindowText(s.frame);
    EXPECT_TRUE(WaitUntil([&] { return WindowText(edit) == entry; }))
        << "the double-clicked entry is not in the box, which reads \"" << WindowText(edit) << "\"";
    ViewerHand::Click(ToolbarPoint(s, kBackButton));
    EXPECT_TRUE(s.viewer->WaitForText(s.frame, wanted + " - Lumidoc"))
        << "Back after the double-click: waited for \"" << wanted << "\", the caption reads " << WindowText(s.frame);
}

void SearchFindsAWordAndOpensTheResult(Session& s)
{
    const HWND list = s.Find(kSearchListId);
    const HWND button = s.Find(kSearchButtonId);
    ASSERT_NE(list, nullptr);
    ASSERT_NE(button, nullptr);
    ViewerHand::Click(TabPoint(s, kSearchTab));
    ASSERT_TRUE(WaitUntil([&] { return ::IsWindowVisible(list) != FALSE; })) << "the Search tab did not open";
    ViewerHand::Click(CentreOf(WindowRect(s.Find(kSearchEditId))));
    ViewerHand::Type("excel");
    ASSERT_TRUE(WaitUntil([&] { return ::IsWindowEnabled(button) != FALSE; })) << "Search stays disabled";
    ViewerHand::Click(CentreOf(WindowRect(button)));
    ASSERT_TRUE(WaitUntil([&] { return AskWindow(list, LB_GETCOUNT) > 0; })) << "no result";
    const std::string result = ListText(list, 0);
    ViewerHand::Click(ListItemPoint(list, 0));
    EXPECT_TRUE(s.viewer->WaitForText(s.frame, result + " - Lumidoc")) << result << " / " << WindowText(s.frame);
}

void KeyboardMenusMoveWrapAndClose(Session& s)
{
    // Alt+F opens File with its first item hot: Return runs Load Documentation.
    ViewerHand::Key('F', {VK_MENU});
    const HWND file = s.WaitForPopup([](LONG) { return true; });
    ASSERT_NE(file, nullptr) << "Alt+F opened no menu";
    const LONG fileLeft = WindowRect(file).left;
    ViewerHand::Key(VK_RETURN);
    const HWND load = s.viewer->WaitForDialog(kLoadDocCaption);
    ASSERT_NE(load, nullptr) << "Return did not run the first item";
    ViewerHand::Key(VK_ESCAPE);
    EXPECT_TRUE(s.viewer->WaitForGone(load));
    ASSERT_TRUE(WaitUntil([&] { return s.InFront(); }));

    // Right, Right, Right, Left: File, View, Help, File again (wrapping), Help.
    ViewerHand::Key('F', {VK_MENU});
    ASSERT_NE(s.WaitForPopup([&](LONG left) { return left == fileLeft; }), nullptr);
    ViewerHand::Key(VK_RIGHT);
    const HWND view = s.WaitForPopup([&](LONG left) { return left > fileLeft; });
    ASSERT_NE(view, nullptr) << "Right did not move to View";
    const LONG viewLeft = WindowRect(view).left;
    // View's first item is a sub-menu, which its hot item opens by itself after the menu delay;
    // Right then goes on to the next title.
    ASSERT_TRUE(s.WaitForPopups(2)) << "waited for View's first sub-menu to open by itself; open: "
                                    << MenuPopups(*s.viewer, s.frame).size() << " menus";
    ViewerHand::Key(VK_RIGHT);
    const HWND help = s.WaitForPopup([&](LONG left) { return left > viewLeft; });
    ASSERT_NE(help, nullptr) << "Right did not move to Help";
    const LONG helpLeft = WindowRect(help).left;
    ViewerHand::Key(VK_RIGHT);
    EXPECT_NE(s.WaitForPopup([&](LONG left) { return left == fileLeft; }), nullptr) << "Right did not wrap to File";
    ViewerHand::Key(VK_LEFT);
    EXPECT_NE(s.WaitForPopup([&](LONG left) { return left == helpLeft; }), nullptr) << "Left did not wrap to Help";
    SaveScreenshot(*s.viewer, "hand_keyboard_help_menu.png");
    // Escape closes the menu and leaves the keys with the menu bar; a second one gives them back
    // to the page.
    const HWND menuBar = MenuBarOf(s);
    ASSERT_NE(menuBar, nullptr) << "no menu bar";
    ViewerHand::Key(VK_ESCAPE);
    EXPECT_TRUE(s.WaitForPopups(0)) << "Escape left the menu open";
    EXPECT_TRUE(WaitUntil([&] { return FocusOf(s.frame) == menuBar; }))
        << "after the first Escape the keys went to " << Describe(FocusOf(s.frame));
    ViewerHand::Key(VK_ESCAPE);
    EXPECT_TRUE(WaitUntil([&] {
        const HWND focus = FocusOf(s.frame);
        return focus != nullptr && focus != menuBar && (focus == s.frame || ::IsChild(s.frame, focus));
    })) << "after the second Escape the keys are with "
        << Describe(FocusOf(s.frame));
    EXPECT_EQ(MenuPopups(*s.viewer, s.frame).size(), 0u) << "the second Escape opened a menu";

    // F10, and Alt pressed and released alone, each put the menu bar in front of the keys: Down
    // opens File.
    for (WORD key : {WORD(VK_F10), WORD(VK_MENU)}) {
        SCOPED_TRACE(key == VK_F10 ? "F10" : "Alt alone");
        ViewerHand::Key(key);
        EXPECT_TRUE(WaitUntil([&] { return FocusOf(s.frame) == menuBar; }))
            << "waited for the menu bar to take the keys; they went to " << Describe(FocusOf(s.frame));
        ViewerHand::Key(VK_DOWN);
        EXPECT_NE(s.WaitForPopup([&](LONG left) { return left == fileLeft; }), nullptr)
            << "Down opened no File; open: " << MenuPopups(*s.viewer, s.frame).size() << " menus";
        ViewerHand::Key(VK_ESCAPE);
        EXPECT_TRUE(s.WaitForPopups(0));
        ViewerHand::Key(VK_ESCAPE);
        EXPECT_TRUE(WaitUntil([&] {
            const HWND focus = FocusOf(s.frame);
            return focus != nullptr && focus != menuBar && (focus == s.frame || ::IsChild(s.frame, focus));
        })) << "the menu bar kept the keys, or gave them to "
            << Describe(FocusOf(s.frame));
    }

    // Alt+H, Down, Return: About; the item's mnemonic does the same.
    ViewerHand::Key('H', {VK_MENU});
    ASSERT_NE(s.WaitForPopup([&](LONG left) { return left == helpLeft; }), nullptr);
    ViewerHand::Key(VK_DOWN);
    ViewerHand::Key(VK_RETURN);
    HWND about = s.viewer->WaitForDialog(kAboutCaption);
    ASSERT_NE(about, nullptr) << "Down, Return did not run About";
    SaveScreenshot(*s.viewer, "hand_keyboard_about.png");
    ViewerHand::Key(VK_RETURN);
    EXPECT_TRUE(s.viewer->WaitForGone(about));
    ASSERT_TRUE(WaitUntil([&] { return s.InFront(); }));
    ViewerHand::Key('H', {VK_MENU});
    ASSERT_NE(s.WaitForPopup([&](LONG left) { return left == helpLeft; }), nullptr);
    ViewerHand::Key('A');
    about = s.viewer->WaitForDialog(kAboutCaption);
    ASSERT_NE(about, nullptr) << "the mnemonic A did not run About";
    ViewerHand::Key(VK_ESCAPE);
    EXPECT_TRUE(s.viewer->WaitForGone(about));
    ASSERT_TRUE(WaitUntil([&] { return s.InFront(); }));
}

// The page as it is shown, once it holds still.
std::unique_ptr<Canvas> PagePicture(const Session& s)
{
    const HWND view = s.Find(kViewPaneId);
    RECT rect {};
    ::GetClientRect(view, &rect);
    ::MapWindowPoints(view, nullptr, reinterpret_cast<POINT*>(&rect), 2);
    return StillPicture(rect);
}

// The view's vertical scroll bar between its arrows, on the screen: where its box slides.
RECT ScrollTrack(HWND view)
{
    RECT client {};
    ::GetClientRect(view, &client);
    ::MapWindowPoints(view, nullptr, reinterpret_cast<POINT*>(&client), 2);
    const int arrow = ::GetSystemMetrics(SM_CYVSCROLL);
    return {client.right, client.top + arrow, client.right + ::GetSystemMetrics(SM_CXVSCROLL), client.bottom - arrow};
}

// How far the page moved up from the earlier picture to the later one, in pixel rows: the shift
// at which nearly all of the later picture's rows with ink are the earlier picture's rows that
// far down (the best such shift), or 0. A hovered link repainted, a caret, or the rows that came
// into view do not count against it.
int UpwardShift(const Canvas& earlier, const Canvas& later)
{
    const int height = std::min(earlier.Height(), later.Height());
    const int width = std::min(earlier.Width(), later.Width());
    auto rowKey = [&](const Canvas& picture, int y) {
        unsigned long long key = 1469598103934665603ull;
        for (int x = 0; x < width; ++x)
            key = (key ^ picture.Pixel(x, y)) * 1099511628211ull;
        return key;
    };
    auto rowHasInk = [&](const Canvas& picture, int y) {
        for (int x = 1; x < width; ++x) {
            if (picture.Pixel(x, y) != picture.Pixel(0, y))
                return true;
        }
        return false;
    };
    std::vector<unsigned long long> earlierRows(height), laterRows(height);
    std::vector<bool> laterInk(height);
    for (int y = 0; y < height; ++y) {
        earlierRows[y] = rowKey(earlier, y);
        laterRows[y] = rowKey(later, y);
        laterInk[y] = rowHasInk(later, y);
    }
    // Enough rows of text to tell one shift from another.
    constexpr int kLeastInkRows = 20;
    int best = 0, bestMatched = 0;
    for (int shift = 1; shift < height; ++shift) {
        int considered = 0, matched = 0;
        for (int y = 0; y + shift < height; ++y) {
            if (!laterInk[y])
                continue;
            ++considered;
            matched += laterRows[y] == earlierRows[y + shift] ? 1 : 0;
        }
        if (considered >= kLeastInkRows && matched * 10 >= considered * 9 && matched > bestMatched) {
            best = shift;
            bestMatched = matched;
        }
    }
    return best;
}

void RefreshByKeyboardKeepsThePage(Session& s)
{
    // A page opened from the contents, scrolled down by the wheel.
    const HWND view = s.Find(kViewPaneId);
    ASSERT_NE(view, nullptr);
    std::string title;
    POINT row {};
    ASSERT_TRUE(ContentsRow(s.Find(kContentsTreeId), title, row));
    ViewerHand::Click(row);
    ASSERT_TRUE(s.viewer->WaitForText(s.frame, title + " - Lumidoc")) << WindowText(s.frame);
    // The pointer goes onto the page before the first picture: a link it lights is in both.
    const POINT onPage = CentreOf(WindowRect(view));
    ViewerHand::MoveTo(onPage);
    const std::unique_ptr<Canvas> top = PagePicture(s);
    const std::unique_ptr<Canvas> trackAtTop = StillPicture(ScrollTrack(view));
    ViewerHand::Wheel(onPage, -2);
    // Two notches scroll the page by lines of text, far more than one line.
    constexpr int kOneLine = 20;
    int shift = 0;
    EXPECT_TRUE(WaitUntil([&] {
        shift = UpwardShift(*top, *PagePicture(s));
        return shift >= kOneLine;
    })) << "the wheel did not scroll the page by a line; the picture moved up by "
        << shift << " rows";
    EXPECT_GT(DifferentPixels(*StillPicture(ScrollTrack(view)), *trackAtTop), 0) << "the scroll box did not move";

    // F5 reads the page again where it is: the same page, scrolled as it was, no step in the
    // history, no window. The Index tab clicked after it shows that the viewer took F5; the
    // pointer rests there already for the picture before, so that nothing on the page is lit.
    const POINT indexTab = TabPoint(s, kIndexTab);
    ViewerHand::MoveTo(indexTab);
    const std::unique_ptr<Canvas> before = PagePicture(s);
    const std::unique_ptr<Canvas> trackBefore = StillPicture(ScrollTrack(view));
    ViewerHand::Key(VK_F5);
    const HWND list = s.Find(kIndexListId);
    ASSERT_NE(list, nullptr);
    ViewerHand::Click(indexTab);
    ASSERT_TRUE(WaitUntil([&] { return ::IsWindowVisible(list) != FALSE; })) << "the Index tab did not open";
    const std::unique_ptr<Canvas> after = PagePicture(s);
    const int changed = DifferentPixels(*after, *before);
    EXPECT_EQ(changed, 0) << "after F5 the page shows something else: hand_refresh_changed_page.png";
    if (changed != 0) {
        EXPECT_TRUE(after->WritePng(ScreenshotPath("hand_refresh_changed_page.png")));
    }
    EXPECT_EQ(DifferentPixels(*StillPicture(ScrollTrack(view)), *trackBefore), 0) << "F5 moved the scroll box";
    EXPECT_EQ(WindowText(s.frame), title + " - Lumidoc");
    EXPECT_EQ(ShownWindows(*s.viewer), 1u) << "a window besides the frame";
    ViewerHand::Click(ToolbarPoint(s, kBackButton));
    EXPECT_TRUE(s.viewer->WaitForText(s.frame, kStartCaption))
        << "Back after F5: waited for the start page, the caption reads " << WindowText(s.frame);
}

// The menu bar's titles (File, View, Help) on the screen: the runs of dark ink along the bar,
// read from a picture of it taken once the pointer rests on the page, so that no title is lit.
struct MenuTitles {
    std::vector<RECT> titles;
    POINT Centre(size_t index) const { return index < titles.size() ? CentreOf(titles[index]) : POINT {}; }
};

MenuTitles ReadMenuTitles(const Session& s)
{
    ViewerHand::MoveTo(CentreOf(WindowRect(s.Find(kViewPaneId))));
    const RECT bar = WindowRect(MenuBarOf(s));
    const std::unique_ptr<Canvas> picture = StillPicture(bar);
    auto columnHasInk = [&](int x) {
        for (int y = 3; y < picture->Height() - 3; ++y) {
            const COLORREF colour = picture->Pixel(x, y);
            if (GetRValue(colour) < 96 && GetGValue(colour) < 96 && GetBValue(colour) < 96)
                return true;
        }
        return false;
    };
    // Letters of one title lie a few pixels apart, titles farther; a gripper's dots make no title.
    constexpr int kLetterGap = 5;
    constexpr int kNarrowestTitle = 8;
    MenuTitles found;
    int x = 0;
    while (x < picture->Width()) {
        while (x < picture->Width() && !columnHasInk(x))
            ++x;
        const int left = x;
        int gap = 0;
        for (; x < picture->Width() && gap <= kLetterGap; ++x)
            gap = columnHasInk(x) ? 0 : gap + 1;
        const int right = x - gap;
        if (right - left >= kNarrowestTitle)
            found.titles.push_back({bar.left + left, bar.top, bar.left + right, bar.bottom});
    }
    return found;
}

constexpr size_t kFileTitle = 0;
constexpr size_t kViewTitle = 1;
constexpr size_t kHelpTitle = 2;

std::string DescribeTitles(const MenuTitles& found)
{
    std::string text = std::to_string(found.titles.size()) + " titles at x";
    for (const RECT& title : found.titles)
        text += " " + std::to_string(title.left) + "-" + std::to_string(title.right);
    return text;
}

// With a menu open, moves the pointer onto another title as a hand does and waits until that
// title's menu is the one open, its left edge right of left; that menu, or null. The pointer
// stops on the title, so a program that follows late still ends on it.
HWND MoveToMenu(Session& s, const MenuTitles& found, size_t title, LONG left)
{
    ViewerHand::MoveTo(found.Centre(title));
    HWND next = nullptr;
    WaitUntil([&] {
        const std::vector<HWND> popups = MenuPopups(*s.viewer, s.frame);
        next = popups.size() == 1 && WindowRect(popups[0]).left > left ? popups[0] : nullptr;
        return next != nullptr;
    });
    EXPECT_NE(next, nullptr) << "the pointer rests on title " << title << " (" << DescribeTitles(found)
                             << "), waited for its menu; open: " << MenuPopups(*s.viewer, s.frame).size() << " menus";
    return next;
}

// Clicks File on the menu bar; the File popup once it is open, or null.
HWND OpenFileMenuByMouse(Session& s, MenuTitles& found)
{
    found = ReadMenuTitles(s);
    if (found.titles.size() < 3) {
        ADD_FAILURE() << "the menu bar shows " << DescribeTitles(found) << ", not File, View and Help";
        return nullptr;
    }
    ViewerHand::Click(found.Centre(kFileTitle));
    const HWND file = s.WaitForPopup([](LONG) { return true; });
    EXPECT_NE(file, nullptr) << "a click on File: waited for its menu; open: " << MenuPopups(*s.viewer, s.frame).size()
                             << " menus";
    return file;
}

// Clicks File on the menu bar and moves on to View's title; the View popup.
HWND OpenViewMenuByMouse(Session& s)
{
    MenuTitles found;
    const HWND file = OpenFileMenuByMouse(s, found);
    return file != nullptr ? MoveToMenu(s, found, kViewTitle, WindowRect(file).left) : nullptr;
}

// Rests on the View menu's item at y until its sub-menu opens; the sub-menu, or null.
HWND OpenSubMenu(Session& s, HWND view, LONG y, HWND other = nullptr)
{
    const RECT items = ItemsRect(view);
    // Down from the title first, then across: a diagonal would pass over the next title.
    POINT pointer {};
    ::GetCursorPos(&pointer);
    ViewerHand::MoveTo({pointer.x, y});
    ViewerHand::MoveTo({(items.left + items.right) / 2, y});
    HWND sub = nullptr;
    WaitUntil([&] {
        for (HWND popup : MenuPopups(*s.viewer, s.frame)) {
            if (popup != other && WindowRect(popup).left >= items.right - 8)
                sub = popup;
        }
        return sub != nullptr;
    });
    return sub;
}

// From the open sub-menu's parent row straight across into the sub-menu, then to the item.
void ChooseInSubMenu(HWND sub, int index, int count)
{
    const POINT item = ItemPoint(sub, index, count);
    POINT entry {};
    ::GetCursorPos(&entry);
    ViewerHand::MoveTo({WindowRect(sub).left + 10, entry.y});
    ViewerHand::Click(item);
}

constexpr int kLookCount = 4;
constexpr int kTextSizeCount = 5;

// Application Look is the View menu's last item.
LONG LookRowY(HWND view)
{
    return ItemsRect(view).bottom - 8;
}

// The menu bar and the Standard toolbar as drawn, once they hold still; the pointer rests on
// the page, so that no title or button is lit.
std::unique_ptr<Canvas> BarsPicture(const Session& s)
{
    RECT bars = WindowRect(MenuBarOf(s));
    const RECT toolbar = WindowRect(StandardToolbarOf(s));
    ::UnionRect(&bars, &bars, &toolbar);
    return StillPicture(bars);
}

void RestOnPage(const Session& s)
{
    ViewerHand::MoveTo(CentreOf(WindowRect(s.Find(kViewPaneId))));
}

// The Standard toolbar as drawn, once it holds still; the pointer rests on the page first.
std::unique_ptr<Canvas> ToolbarPicture(const Session& s)
{
    return StillPicture(WindowRect(StandardToolbarOf(s)));
}

void EachLookByMouseIsDrawnAndStored(Session& s)
{
    // Every look from View > Application Look, each other than the one before it (the viewer
    // starts in Office 2003), the last one not the one it starts in. Office 2003 comes right
    // after Windows XP, whose themed buttons are larger: the toolbar must be as at the start.
    constexpr int kOrder[] = {0, 2, 3, 1};
    constexpr int kStartLook = 3;
    // A new look repaints the bars' backgrounds, far more than a lit title or button would.
    constexpr int kLeastChange = 2000;
    ASSERT_NE(MenuBarOf(s), nullptr);
    ASSERT_NE(StandardToolbarOf(s), nullptr);
    RestOnPage(s);
    std::unique_ptr<Canvas> before = BarsPicture(s);
    const RECT startedRect = WindowRect(StandardToolbarOf(s));
    const std::unique_ptr<Canvas> started = ToolbarPicture(s);
    for (int look : kOrder) {
        SCOPED_TRACE("look " + std::to_string(look));
        const HWND view = OpenViewMenuByMouse(s);
        ASSERT_NE(view, nullptr) << "View did not open";
        const HWND looks = OpenSubMenu(s, view, LookRowY(view));
        ASSERT_NE(looks, nullptr) << "Application Look did not open";
        ChooseInSubMenu(looks, look, kLookCount);
        EXPECT_TRUE(s.WaitForPopups(0)) << "the menus stayed open";
        RestOnPage(s);
        std::unique_ptr<Canvas> now;
        int changed = 0;
        EXPECT_TRUE(WaitUntil([&] {
            now = BarsPicture(s);
            changed = DifferentPixels(*now, *before);
            return changed >= kLeastChange;
        })) << "waited for the bars to be drawn in the new look; "
            << changed << " pixels changed";
        const std::string name = "hand_look_" + std::to_string(look) + ".png";
        SaveScreenshot(*s.viewer, name.c_str());
        if (changed < kLeastChange) {
            const std::string bars = "hand_look_" + std::to_string(look) + "_bars.png";
            EXPECT_TRUE(now->WritePng(ScreenshotPath(bars.c_str())));
        }
        before = std::move(now);
        if (look == kStartLook) {
            const RECT rect = WindowRect(StandardToolbarOf(s));
            const std::unique_ptr<Canvas> toolbar = ToolbarPicture(s);
            const bool sameRect = SameRect(rect, startedRect);
            const int changed = sameRect ? DifferentPixels(*toolbar, *started) : -1;
            const bool same = sameRect && changed == 0;
            EXPECT_TRUE(same) << "the toolbar, once still, is not drawn as at the start in this look; it spans "
                              << rect.right - rect.left << " x " << rect.bottom - rect.top << " (at the start "
                              << startedRect.right - startedRect.left << " x " << startedRect.bottom - startedRect.top
                              << ")" << (sameRect ? ", " + std::to_string(changed) + " pixels differ" : "");
            if (!same) {
                EXPECT_TRUE(started->WritePng(ScreenshotPath("hand_look_toolbar_started.png")));
                EXPECT_TRUE(toolbar->WritePng(ScreenshotPath("hand_look_toolbar_again.png")));
            }
        }
    }
    // The last look is stored for the next start.
    ASSERT_TRUE(s.CloseByHand());
    DWORD stored = 0;
    EXPECT_TRUE(ReadAppLook(stored));
    EXPECT_EQ(stored, kLooks[kOrder[kLookCount - 1]]);
}

void TextSizeByMouseChangesThePage(Session& s)
{
    const HWND view = s.Find(kViewPaneId);
    ASSERT_NE(view, nullptr);
    int heights[2] = {};
    const int sizes[2] = {0, kTextSizeCount - 1};  // Largest, Smallest
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const int before = SettledTextBandHeight(view);
        const HWND viewMenu = OpenViewMenuByMouse(s);
        ASSERT_NE(viewMenu, nullptr);
        // The rows' height comes from Application Look's sub-menu (rows of one height); Text Size
        // is the fourth row, after two items and a separator.
        const HWND looks = OpenSubMenu(s, viewMenu, LookRowY(viewMenu));
        ASSERT_NE(looks, nullptr);
        const RECT lookItems = ItemsRect(looks);
        const LONG rowHeight = (lookItems.bottom - lookItems.top) / kLookCount;
        const RECT items = ItemsRect(viewMenu);
        constexpr int kRows = 5;
        constexpr int kSeparators = 3;
        const LONG separator = (items.bottom - items.top - kRows * rowHeight) / kSeparators;
        const HWND sizesMenu = OpenSubMenu(s, viewMenu, items.top + 2 * rowHeight + separator + rowHeight / 2, looks);
        ASSERT_NE(sizesMenu, nullptr) << "Text Size did not open";
        ASSERT_NE(sizesMenu, looks);
        ChooseInSubMenu(sizesMenu, sizes[i], kTextSizeCount);
        EXPECT_TRUE(s.WaitForPopups(0));
        EXPECT_TRUE(WaitUntil([&] { return SettledTextBandHeight(view) != before; })) << "the text kept its size";
        heights[i] = SettledTextBandHeight(view);
        SaveScreenshot(*s.viewer, i == 0 ? "hand_text_largest.png" : "hand_text_smallest.png");
    }
    EXPECT_GT(heights[0], heights[1]);
}

// A point inside a menu's first row, whatever the rows' height.
POINT FirstItemPoint(HWND popup)
{
    const RECT items = ItemsRect(popup);
    constexpr int kIntoFirstRow = 8;
    return {(items.left + items.right) / 2, items.top + kIntoFirstRow};
}

void ToolbarsMenuHidesAndShowsTheCaptionBar(Session& s)
{
    const HWND captionBar = s.Find(kCaptionBarId);
    ASSERT_NE(captionBar, nullptr);
    constexpr int kToolbarsItems = 3;  // Standard Toolbar, Content Bar, Caption Bar
    constexpr int kCaptionBarItem = 2;
    for (bool shown : {false, true}) {
        SCOPED_TRACE(shown ? "shown again" : "hidden");
        const HWND view = OpenViewMenuByMouse(s);
        ASSERT_NE(view, nullptr);
        const HWND toolbars = OpenSubMenu(s, view, FirstItemPoint(view).y);
        ASSERT_NE(toolbars, nullptr) << "Toolbars did not open";
        ChooseInSubMenu(toolbars, kCaptionBarItem, kToolbarsItems);
        EXPECT_TRUE(s.WaitForPopups(0));
        EXPECT_TRUE(WaitUntil([&] { return (::IsWindowVisible(captionBar) != FALSE) == shown; }));
        if (!shown)
            SaveScreenshot(*s.viewer, "hand_caption_bar_hidden.png");
    }
}

// File > Load Documentation by mouse; the dialog, or null.
HWND OpenLoadDocumentationByMouse(Session& s)
{
    MenuTitles found;
    const HWND file = OpenFileMenuByMouse(s, found);
    if (file == nullptr)
        return nullptr;
    // Down from the title first, then across: a diagonal would pass over View's title.
    ViewerHand::MoveTo({found.Centre(kFileTitle).x, FirstItemPoint(file).y});
    ViewerHand::Click(FirstItemPoint(file));
    return s.viewer->WaitForDialog(kLoadDocCaption);
}

void LoadDocumentationCancelledChangesNothing(Session& s)
{
    const HWND tree = s.Find(kContentsTreeId);
    ASSERT_NE(tree, nullptr) << "no contents tree";
    const LRESULT entries = AskWindow(tree, TVM_GETCOUNT);
    ASSERT_GT(entries, 0) << "the contents are empty";
    const HWND dialog = OpenLoadDocumentationByMouse(s);
    ASSERT_NE(dialog, nullptr) << "Load Documentation did not open";
    SaveScreenshot(*s.viewer, "hand_load_documentation.png");
    ViewerHand::Click(CentreOf(WindowRect(::GetDlgItem(dialog, IDCANCEL))));
    EXPECT_TRUE(s.viewer->WaitForGone(dialog));
    EXPECT_EQ(WindowText(s.frame), kStartCaption);
    EXPECT_EQ(AskWindow(tree, TVM_GETCOUNT), entries);
}

// Whether any of the texts is one of the others.
bool SharesAny(const std::vector<std::string>& texts, const std::vector<std::string>& others, std::string& shared)
{
    for (const std::string& text : texts) {
        if (std::find(others.begin(), others.end(), text) != others.end()) {
            shared = text;
            return true;
        }
    }
    return false;
}

// Clicks row item of the Load Documentation list and then OK, as a person picks a module; the
// screenshot (when named) shows the chosen row before OK.
void ChooseModuleByMouse(Session& s, HWND dialog, int item, const char* what, const char* screenshot)
{
    const HWND list = ::GetDlgItem(dialog, kDocListId);
    const RECT label = ListViewLabelRect(list, item);
    ASSERT_FALSE(::IsRectEmpty(&label));
    ViewerHand::Click(CentreOf(label));
    EXPECT_TRUE(WaitUntil([&] {
        return AskWindow(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED) == item;
    })) << "the click did not select "
        << what;
    if (screenshot)
        SaveScreenshot(*s.viewer, screenshot);
    ViewerHand::Click(CentreOf(WindowRect(::GetDlgItem(dialog, IDOK))));
    EXPECT_TRUE(s.viewer->WaitForGone(dialog));
}

void LoadDocumentationPicksAFixtureModule(Session& s)
{
    const HWND tree = s.Find(kContentsTreeId);
    const HWND index = s.Find(kIndexListId);
    ASSERT_NE(tree, nullptr);
    ASSERT_NE(index, nullptr);
    const std::vector<std::string> ownTree = TreeTexts(tree);
    const std::vector<std::string> ownIndex = ListBoxTexts(index);
    ASSERT_FALSE(ownTree.empty());
    ASSERT_FALSE(ownIndex.empty());

    const HWND dialog = OpenLoadDocumentationByMouse(s);
    ASSERT_NE(dialog, nullptr) << "Load Documentation did not open";
    const HWND list = ::GetDlgItem(dialog, kDocListId);
    ASSERT_NE(list, nullptr);
    const int count = static_cast<int>(AskWindow(list, LVM_GETITEMCOUNT));
    int item = 0;
    while (item < count && ListViewText(list, item, kDocFileColumn) != kFixtureFile)
        ++item;
    ASSERT_LT(item, count) << kFixtureFile << " is not offered";
    EXPECT_EQ(ListViewText(list, item, 0), kFixtureTitle);
    ASSERT_NO_FATAL_FAILURE(ChooseModuleByMouse(s, dialog, item, "the fixture", "hand_load_fixture_chosen.png"));

    EXPECT_TRUE(s.viewer->WaitForText(s.frame, kFixtureFirstCaption)) << WindowText(s.frame);
    const std::vector<std::string> fixtureTree = {"Fixture", "Alpha topic", "Long topic", "Gamma topic"};
    std::vector<std::string> shown;
    EXPECT_TRUE(WaitUntil([&] {
        shown = TreeTexts(tree);
        return shown == fixtureTree;
    })) << "the contents hold "
        << shown.size() << " entries, the first " << (shown.empty() ? "" : shown[0]);
    std::string shared;
    EXPECT_FALSE(SharesAny(shown, ownTree, shared)) << shared;
    // The index lists the fixture's topics (one of them with a title too long to compare).
    std::vector<std::string> entries;
    EXPECT_TRUE(WaitUntil([&] {
        entries = ListBoxTexts(index);
        return entries.size() == 3;
    })) << entries.size()
        << " index entries";
    for (const char* title : {"Alpha topic", "Gamma topic"})
        EXPECT_NE(std::find(entries.begin(), entries.end(), title), entries.end()) << title;
    EXPECT_FALSE(SharesAny(entries, ownIndex, shared)) << shared;
}

// The message box the viewer shows without one of the module's exports: a dialog of the viewer
// with an empty caption, holding the text.
HWND WaitForMessageBox(const Session& s, const char* text)
{
    HWND found = nullptr;
    WaitUntil([&] {
        for (HWND window : s.viewer->Windows()) {
            if (window != s.frame && WindowText(window).empty() && FindDescendant(window, IDOK) != nullptr) {
                for (HWND child = ::GetWindow(window, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
                    if (WindowText(child) == text)
                        found = window;
                }
            }
        }
        return found != nullptr;
    });
    return found;
}

void LoadDocumentationOfAModuleWithoutContents(Session& s)
{
    const HWND tree = s.Find(kContentsTreeId);
    const HWND index = s.Find(kIndexListId);
    ASSERT_NE(tree, nullptr);
    ASSERT_NE(index, nullptr);
    const std::vector<std::string> ownTree = TreeTexts(tree);
    const std::vector<std::string> ownIndex = ListBoxTexts(index);

    const HWND dialog = OpenLoadDocumentationByMouse(s);
    ASSERT_NE(dialog, nullptr) << "Load Documentation did not open";
    const HWND list = ::GetDlgItem(dialog, kDocListId);
    ASSERT_NE(list, nullptr);
    // A module without a title is not offered; the one without contents is.
    const int count = static_cast<int>(AskWindow(list, LVM_GETITEMCOUNT));
    int item = -1;
    for (int i = 0; i < count; ++i) {
        const std::string file = ListViewText(list, i, kDocFileColumn);
        EXPECT_NE(file, kUntitledFixtureFile) << "a module without a title is offered";
        if (file == kFixtureBFile)
            item = i;
    }
    ASSERT_GE(item, 0) << kFixtureBFile << " is not offered";
    EXPECT_EQ(ListViewText(list, item, 0), kFixtureBTitle);
    ASSERT_NO_FATAL_FAILURE(ChooseModuleByMouse(s, dialog, item, "the module", nullptr));

    // Without LoadContents the viewer says so, once; the contents and the index stay as they
    // were, and the module's first page shows.
    const HWND box = WaitForMessageBox(s, kNoContentsMessage);
    ASSERT_NE(box, nullptr) << "waited for \"" << kNoContentsMessage << "\"; the viewer shows "
                            << s.viewer->Windows().size() << " windows, in front " << Describe(::GetForegroundWindow());
    SaveScreenshot(*s.viewer, "hand_load_no_contents.png");
    ViewerHand::Click(CentreOf(WindowRect(FindDescendant(box, IDOK))));
    EXPECT_TRUE(s.viewer->WaitForGone(box));
    EXPECT_TRUE(s.viewer->WaitForText(s.frame, kFixtureFirstCaption)) << WindowText(s.frame);
    EXPECT_EQ(ShownWindows(*s.viewer), 1u) << "another window after the message";
    // Nothing of the documentation shown before stays: its entries would open the new
    // module's pages under the old titles.
    std::vector<std::string> entries = TreeTexts(tree);
    std::string shared;
    EXPECT_FALSE(SharesAny(entries, ownTree, shared)) << "the contents still hold \"" << shared << "\"";
    entries = ListBoxTexts(index);
    EXPECT_TRUE(entries.empty()) << "the index holds " << entries.size() << " entries, the first \""
                                 << (entries.empty() ? "" : entries[0]) << "\"";
    EXPECT_TRUE(WaitUntil([&] { return s.InFront(); })) << "in front: " << Describe(::GetForegroundWindow());
}

void AboutByMouseClosesWithOk(Session& s)
{
    MenuTitles found;
    const HWND file = OpenFileMenuByMouse(s, found);
    ASSERT_NE(file, nullptr);
    const HWND view = MoveToMenu(s, found, kViewTitle, WindowRect(file).left);
    ASSERT_NE(view, nullptr);
    const HWND help = MoveToMenu(s, found, kHelpTitle, WindowRect(view).left);
    ASSERT_NE(help, nullptr);
    constexpr int kHelpItems = 2;
    ViewerHand::Click(ItemPoint(help, 1, kHelpItems));
    const HWND about = s.viewer->WaitForDialog(kAboutCaption);
    ASSERT_NE(about, nullptr);
    SaveScreenshot(*s.viewer, "hand_about.png");
    ViewerHand::Click(CentreOf(WindowRect(::GetDlgItem(about, IDOK))));
    EXPECT_TRUE(s.viewer->WaitForGone(about));
}

// The content bar's caption strip, along its top.
POINT CaptionPoint(HWND bar)
{
    const RECT rect = WindowRect(bar);
    constexpr int kIntoCaption = 10;
    return {rect.left + 40, rect.top + kIntoCaption};
}

void ContentBarEdgeMakesItWider(Session& s)
{
    const HWND bar = s.ContentBar();
    ASSERT_NE(bar, nullptr);
    const RECT before = WindowRect(bar);
    // Docked on the left, its right edge sizes it.
    constexpr int kIntoEdge = 4;
    constexpr int kWider = 80;
    const POINT edge {before.right - kIntoEdge, (before.top + before.bottom) / 2};
    ViewerHand::Drag(edge, {edge.x + kWider, edge.y});
    EXPECT_TRUE(WaitUntil([&] {
        const RECT now = WindowRect(bar);
        return now.right - now.left >= before.right - before.left + kWider - kIntoEdge;
    })) << "the bar did not get wider";
    EXPECT_EQ(::GetDlgCtrlID(::GetParent(bar)), kLeftDockBarId);
    EXPECT_EQ(WindowRect(bar).left, before.left);
}

void ContentBarFloatsDocksAndComesBackWhereItWasLeft(Session& s)
{
    const HWND bar = s.ContentBar();
    ASSERT_NE(bar, nullptr);
    const RECT docked = WindowRect(bar);
    const RECT page = WindowRect(s.Find(kViewPaneId));
    ViewerHand::Drag(CaptionPoint(bar), CentreOf(page));
    ASSERT_TRUE(WaitUntil([&] { return ShownFloatingFrameOf(s) != nullptr; })) << "the bar did not float";
    HWND floating = FloatingFrameOf(s);
    SaveScreenshot(*s.viewer, "hand_bar_floating.png");

    // A row of the floating bar's tree opens its page.
    std::string title;
    POINT row {};
    ASSERT_TRUE(ContentsRow(s.Find(kContentsTreeId), title, row));
    ViewerHand::Click(row);
    EXPECT_TRUE(s.viewer->WaitForText(s.frame, title + " - Lumidoc")) << WindowText(s.frame);

    // A double-click on the floating caption docks it where it was.
    const RECT frameRect = WindowRect(floating);
    constexpr int kIntoTitle = 8;
    const POINT caption = {(frameRect.left + frameRect.right) / 2, frameRect.top + kIntoTitle};
    ViewerHand::DoubleClick(caption);
    ASSERT_TRUE(WaitUntil([&] { return FloatingFrameOf(s) == nullptr; }))
        << "the bar did not dock; double-clicked at (" << caption.x << "," << caption.y << ") on the frame at "
        << RectText(frameRect) << ", now at " << RectText(WindowRect(floating));
    // The floating frame goes before the bar is back in its dock bar: slowly, under an emulator.
    EXPECT_TRUE(WaitUntil([&] { return ::GetDlgCtrlID(::GetParent(bar)) == kLeftDockBarId; }))
        << "docked in bar " << ::GetDlgCtrlID(::GetParent(bar));
    EXPECT_TRUE(WaitUntil([&] { return SameRect(WindowRect(bar), docked); })) << "docked elsewhere";

    // Left floating, it comes back floating in front of the frame after a restart.
    ViewerHand::Drag(CaptionPoint(bar), CentreOf(page));
    ASSERT_TRUE(WaitUntil([&] { return ShownFloatingFrameOf(s) != nullptr; })) << "the bar did not float again";
    const RECT left = WindowRect(FloatingFrameOf(s));
    ASSERT_TRUE(s.CloseByHand());
    ASSERT_TRUE(s.Restart());
    ASSERT_TRUE(WaitUntil([&] { return ShownFloatingFrameOf(s) != nullptr; })) << "the bar came back docked";
    floating = FloatingFrameOf(s);
    EXPECT_TRUE(SameRect(WindowRect(floating), left))
        << "left at " << RectText(left) << ", came back at " << RectText(WindowRect(floating));
    const RECT restored = WindowRect(floating);
    const RECT screen {0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
    RECT shown {};
    EXPECT_TRUE(::IntersectRect(&shown, &restored, &screen) && SameRect(shown, restored))
        << "the floating bar lies off the screen";
    SaveScreenshot(*s.viewer, "hand_bar_restored.png");
    // After a click on the frame's caption the floating bar still takes clicks: a row of its
    // tree opens its page.
    const RECT frameWindow = WindowRect(s.frame);
    const int intoCaption = ::GetSystemMetrics(SM_CYFRAME) + ::GetSystemMetrics(SM_CYCAPTION) / 2;
    ViewerHand::Click({(frameWindow.left + frameWindow.right) / 2, frameWindow.top + intoCaption});
    EXPECT_TRUE(WaitUntil([&] { return ::GetForegroundWindow() == s.frame; }))
        << "the click on the frame's caption left in front " << Describe(::GetForegroundWindow());
    std::string other;
    ASSERT_TRUE(ContentsRowAt(s.Find(kContentsTreeId), 2, other, row));
    ASSERT_NE(other + " - Lumidoc", WindowText(s.frame));
    ViewerHand::Click(row);
    EXPECT_TRUE(s.viewer->WaitForText(s.frame, other + " - Lumidoc"))
        << "a click on the floating bar's row \"" << other << "\" after the frame's caption; the caption reads "
        << WindowText(s.frame);
}

void ToolbarSearchBoxSearches(Session& s)
{
    const HWND box = s.Find(kSearchBoxId);
    const HWND list = s.Find(kSearchListId);
    ASSERT_NE(box, nullptr);
    ASSERT_NE(list, nullptr);
    ViewerHand::Click(CentreOf(WindowRect(box)));
    ViewerHand::Type("excel");
    ViewerHand::Key(VK_RETURN);
    EXPECT_TRUE(WaitUntil([&] { return ::IsWindowVisible(list) != FALSE; })) << "the Search tab did not open";
    EXPECT_TRUE(WaitUntil([&] { return AskWindow(list, LB_GETCOUNT) > 0; })) << "no result";
    EXPECT_EQ(WindowText(s.Find(kSearchEditId)), "excel");
}

void BackAndForwardByMouse(Session& s)
{
    std::string title;
    POINT row {};
    ASSERT_TRUE(ContentsRow(s.Find(kContentsTreeId), title, row));
    ViewerHand::Click(row);
    ASSERT_TRUE(s.viewer->WaitForText(s.frame, title + " - Lumidoc"));
    ViewerHand::Click(ToolbarPoint(s, kBackButton));
    EXPECT_TRUE(s.viewer->WaitForText(s.frame, kStartCaption)) << WindowText(s.frame);
    ViewerHand::Click(ToolbarPoint(s, kForwardButton));
    EXPECT_TRUE(s.viewer->WaitForText(s.frame, title + " - Lumidoc")) << WindowText(s.frame);
}

// The drop-down arrows at the right end of the Back and Forward buttons.
constexpr int kBackArrow = 72;
constexpr int kForwardArrow = 152;
// The part of the toolbar a button covers, from its left end, on the screen.
constexpr int kButtonHalfWidth = 28;

RECT ToolbarButtonRect(const Session& s, int fromLeft)
{
    const RECT bar = WindowRect(StandardToolbarOf(s));
    return {bar.left + fromLeft - kButtonHalfWidth, bar.top + 2, bar.left + fromLeft + kButtonHalfWidth,
            bar.bottom - 2};
}

// How the button looks now, copied from the screen.
std::unique_ptr<Canvas> ButtonLook(const Session& s, int fromLeft)
{
    const RECT rect = ToolbarButtonRect(s, fromLeft);
    std::unique_ptr<Canvas> look(new Canvas(rect.right - rect.left, rect.bottom - rect.top));
    look->CopyFromScreen({rect.left, rect.top});
    return look;
}

// Whether a picture holds colour: an enabled Back or Forward shows its green arrow, a greyed
// one is drawn in greys only, whatever the pointer or the look does around it.
bool ShowsColour(const Canvas& picture)
{
    constexpr int kColourSpread = 64;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const COLORREF c = picture.Pixel(x, y);
            const int high = std::max({GetRValue(c), GetGValue(c), GetBValue(c)});
            const int low = std::min({GetRValue(c), GetGValue(c), GetBValue(c)});
            if (high - low > kColourSpread)
                return true;
        }
    }
    return false;
}

// Waits until the button is drawn greyed (or until it is not).
bool WaitForButtonGreyed(const Session& s, int fromLeft, bool greyed)
{
    return WaitUntil([&] { return ShowsColour(*ButtonLook(s, fromLeft)) != greyed; });
}

// Opens the drop-down list beside a button, photographs it and clicks the entry at index of
// count; the list's entries are the history pages, nearest first.
bool ChooseFromHistoryList(Session& s, int arrow, int index, int count, const char* screenshot)
{
    ViewerHand::Click(ToolbarPoint(s, arrow));
    const HWND list = s.WaitForPopup([](LONG) { return true; });
    if (list == nullptr)
        return false;
    SaveScreenshot(*s.viewer, screenshot);
    // Straight down from the arrow into the list first: across the toolbar, the pointer would
    // pass over the next button.
    const POINT entry = ItemPoint(list, index, count);
    constexpr int kIntoList = 4;
    ViewerHand::MoveTo({ToolbarPoint(s, arrow).x, WindowRect(list).top + kIntoList});
    ViewerHand::Click(entry);
    return s.WaitForPopups(0);
}

void HistoryListsBesideBackAndForward(Session& s)
{
    const HWND page = s.Find(kViewPaneId);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(StandardToolbarOf(s), nullptr);
    // The pointer rests on the page while the buttons are read, so that none is lit.
    const POINT rest = CentreOf(WindowRect(page));
    ViewerHand::MoveTo(rest);
    // At the start there is nowhere to go: both buttons are greyed.
    ASSERT_TRUE(s.viewer->WaitForIdle());
    EXPECT_TRUE(WaitForButtonGreyed(s, kBackButton, true)) << "Back is not greyed";
    EXPECT_TRUE(WaitForButtonGreyed(s, kForwardButton, true)) << "Forward is not greyed";
    std::string titles[3];
    for (int row = 0; row < 3; ++row) {
        POINT point {};
        ASSERT_TRUE(ContentsRowAt(s.Find(kContentsTreeId), row, titles[row], point));
        ViewerHand::Click(point);
        ASSERT_TRUE(s.viewer->WaitForText(s.frame, titles[row] + " - Lumidoc")) << WindowText(s.frame);
    }
    ViewerHand::MoveTo(rest);
    EXPECT_TRUE(WaitForButtonGreyed(s, kBackButton, false)) << "Back stays greyed";
    EXPECT_TRUE(WaitForButtonGreyed(s, kForwardButton, true)) << "Forward is not greyed";

    // Back's list: the second page, the first, the start page; the first is chosen.
    ASSERT_TRUE(ChooseFromHistoryList(s, kBackArrow, 1, 3, "hand_back_list.png")) << "Back's list did not work";
    EXPECT_TRUE(s.viewer->WaitForText(s.frame, titles[0] + " - Lumidoc")) << WindowText(s.frame);
    ViewerHand::MoveTo(rest);
    EXPECT_TRUE(WaitForButtonGreyed(s, kBackButton, false)) << "Back is not enabled";
    EXPECT_TRUE(WaitForButtonGreyed(s, kForwardButton, false)) << "Forward stays greyed";

    // Forward's list: the second page, the third; the third is chosen, the newest page.
    ASSERT_TRUE(ChooseFromHistoryList(s, kForwardArrow, 1, 2, "hand_forward_list.png"))
        << "Forward's list did not work";
    EXPECT_TRUE(s.viewer->WaitForText(s.frame, titles[2] + " - Lumidoc")) << WindowText(s.frame);
    ViewerHand::MoveTo(rest);
    EXPECT_TRUE(WaitForButtonGreyed(s, kBackButton, false)) << "Back is not enabled";
    EXPECT_TRUE(WaitForButtonGreyed(s, kForwardButton, true)) << "Forward is not greyed";
}

void ContentBarCloseBoxAndToggle(Session& s)
{
    const HWND bar = s.ContentBar();
    ASSERT_NE(bar, nullptr);
    const RECT docked = WindowRect(bar);
    // The hide box sits at the right end of the caption strip along the top.
    constexpr int kFromRight = 21;
    constexpr int kFromTop = 11;
    ViewerHand::Click({docked.right - kFromRight, docked.top + kFromTop});
    ASSERT_TRUE(WaitUntil([&] { return !::IsWindowVisible(bar); })) << "the close box left the bar shown";
    SaveScreenshot(*s.viewer, "hand_bar_hidden.png");
    ViewerHand::Click(ToolbarPoint(s, kToggleContentBarButton));
    ASSERT_TRUE(WaitUntil([&] { return ::IsWindowVisible(bar) != FALSE; })) << "Toggle Content Bar did not show it";
    EXPECT_TRUE(WaitUntil([&] { return SameRect(WindowRect(bar), docked); })) << "shown elsewhere";
}

// ---- The page by hand: selection and copying, its context menu, links and history by keys ----

constexpr char kVisualCppTitle[] = "Display Code 39 / Code 39 Full ASCII Barcodes in Visual C++";
constexpr char kVisualCppAddress[] = "res://Pendrelen.dll/20";
constexpr int kVisualCppPage = 20;  // its HTML resource in the help content module
constexpr char kVisualCppLinkTitle[] = "Introduction to Tolvek Code 39 COM DLL";
constexpr char kContentModuleFile[] = "PendrelEn.dll";
constexpr int kHtmlResourceType = 23;
// Below the last line of a selection, the pointer is still on that line's height.
constexpr int kPastLineEnd = 4;

std::string WithoutCarriageReturns(std::string text)
{
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    return text;
}

// The first code sample of the Visual C++ page as its HTML holds it: the text of its first pre
// element, entities decoded, without the line break that opens the element and the one that
// closes it. Empty when the module or the page cannot be read.
std::string FirstCodeSample()
{
    const HMODULE module = ::LoadLibraryExA(kContentModuleFile, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (module == nullptr)
        return "";
    std::string html;
    if (HRSRC found = ::FindResourceA(module, MAKEINTRESOURCEA(kVisualCppPage), MAKEINTRESOURCEA(kHtmlResourceType))) {
        const HGLOBAL data = ::LoadResource(module, found);
        const DWORD size = ::SizeofResource(module, found);
        if (data != nullptr && size > 0)
            html.assign(static_cast<const char*>(::LockResource(data)), size);
    }
    ::FreeLibrary(module);
    html = WithoutCarriageReturns(html);
    const size_t open = html.find("<pre>");
    const size_t close = open == std::string::npos ? open : html.find("</pre>", open);
    if (close == std::string::npos)
        return "";
    std::string code = html.substr(open + 5, close - open - 5);
    if (!code.empty() && code.front() == '\n')
        code.erase(0, 1);
    if (!code.empty() && code.back() == '\n')
        code.pop_back();
    const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&amp;", "&"}};
    for (const auto& entity : entities) {
        for (size_t at = code.find(entity.first); at != std::string::npos; at = code.find(entity.first, at + 1))
            code.replace(at, std::strlen(entity.first), entity.second);
    }
    return code;
}

// Where the first code sample's first and last lines lie on the Visual C++ page, and how tall
// the page is: laid out here as the viewer lays it out, at the width of its view.
struct CodeSamplePlace {
    RECT first {};
    RECT last {};
    int pageHeight = 0;
};

bool PlaceCodeSample(int width, CodeSamplePlace& place)
{
    CResModuleCache modules;
    CHtmlFontCache fonts;
    CHtmlDocument document;
    if (!document.Load(kVisualCppAddress, modules))
        return false;
    CHtmlLayout layout;
    constexpr int kMediumZoom = 2;
    layout.Build(document, fonts, width, kMediumZoom);
    const std::vector<CHtmlBox>& boxes = layout.Boxes();
    // The sample runs from its include line to the box before the next heading.
    size_t first = boxes.size();
    for (size_t i = 0; i < boxes.size() && first == boxes.size(); ++i) {
        if (boxes[i].text.find("#include <windows.h>") != std::string::npos)
            first = i;
    }
    size_t next = boxes.size();
    for (size_t i = first; i < boxes.size() && next == boxes.size(); ++i) {
        if (boxes[i].text.find("Drawing the barcodes") != std::string::npos)
            next = i;
    }
    if (first == boxes.size() || next == boxes.size() || next <= first + 1)
        return false;
    place.first = boxes[first].rect;
    place.last = boxes[next - 1].rect;
    place.pageHeight = layout.Height();
    return true;
}

// The clipboard's text, read as any program reads it; empty when it holds none or is busy.
std::string ClipboardText()
{
    std::string text;
    if (!::OpenClipboard(nullptr))
        return text;
    if (HANDLE data = ::GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* wide = static_cast<const wchar_t*>(::GlobalLock(data))) {
            const int size = ::WideCharToMultiByte(CP_ACP, 0, wide, -1, nullptr, 0, nullptr, nullptr);
            if (size > 1) {
                text.resize(static_cast<size_t>(size));
                ::WideCharToMultiByte(CP_ACP, 0, wide, -1, &text[0], size, nullptr, nullptr);
                text.resize(static_cast<size_t>(size - 1));
            }
            ::GlobalUnlock(data);
        }
    }
    ::CloseClipboard();
    return WithoutCarriageReturns(text);
}

bool EmptyTheClipboard()
{
    return WaitUntil([] {
        if (!::OpenClipboard(nullptr))
            return false;
        ::EmptyClipboard();
        ::CloseClipboard();
        return true;
    });
}

// Waits until the clipboard holds the text; says what it held when it never did.
void ExpectClipboard(const std::string& wanted, const char* after)
{
    std::string seen;
    const bool held = WaitUntil([&] {
        seen = ClipboardText();
        return seen == wanted;
    });
    EXPECT_TRUE(held) << "after " << after << ", waited for the clipboard to hold the " << wanted.size()
                      << " characters of the code sample; it holds " << seen.size() << " characters, from \""
                      << seen.substr(0, 60) << "\"";
}

// Opens the Visual C++ page as a person finds it: a search for "visual c" and a click on its
// result. The page's view then.
HWND OpenVisualCppPage(Session& s)
{
    const HWND list = s.Find(kSearchListId);
    const HWND button = s.Find(kSearchButtonId);
    if (list == nullptr || button == nullptr) {
        ADD_FAILURE() << "the Search tab's list or button is missing";
        return nullptr;
    }
    ViewerHand::Click(TabPoint(s, kSearchTab));
    if (!WaitUntil([&] { return ::IsWindowVisible(list) != FALSE; })) {
        ADD_FAILURE() << "the Search tab did not open";
        return nullptr;
    }
    ViewerHand::Click(CentreOf(WindowRect(s.Find(kSearchEditId))));
    ViewerHand::Type("visual c");
    if (!WaitUntil([&] { return ::IsWindowEnabled(button) != FALSE; })) {
        ADD_FAILURE() << "waited for Search to be enabled after typing";
        return nullptr;
    }
    ViewerHand::Click(CentreOf(WindowRect(button)));
    int row = -1;
    WaitUntil([&] {
        const std::vector<std::string> results = ListBoxTexts(list);
        const auto found = std::find(results.begin(), results.end(), kVisualCppTitle);
        row = found != results.end() ? static_cast<int>(found - results.begin()) : -1;
        return row >= 0;
    });
    if (row < 0) {
        ADD_FAILURE() << "waited for \"" << kVisualCppTitle << "\" among the results; they are "
                      << ListBoxTexts(list).size() << " entries";
        return nullptr;
    }
    ViewerHand::Click(ListItemPoint(list, row));
    if (!s.viewer->WaitForText(s.frame, std::string(kVisualCppTitle) + " - Lumidoc")) {
        ADD_FAILURE() << "waited for the Visual C++ page; the caption reads " << WindowText(s.frame);
        return nullptr;
    }
    return s.Find(kViewPaneId);
}

RECT ClientOnScreen(HWND window)
{
    RECT rect {};
    ::GetClientRect(window, &rect);
    ::MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// Drags over the first code sample, the page at its top: pressed at the start of its first
// line, the wheel turned with the button held until its last line is in view, let go just
// past the end of that line. FALSE when the sample could not be placed.
bool DragOverTheCodeSample(HWND view)
{
    const RECT client = ClientOnScreen(view);
    const int height = client.bottom - client.top;
    CodeSamplePlace place;
    if (!PlaceCodeSample(client.right - client.left, place)) {
        ADD_FAILURE() << "the code sample was not found on the page laid out at the view's width";
        return false;
    }
    if (place.first.bottom > height) {
        ADD_FAILURE() << "the code sample starts below the view (at " << place.first.top << " of " << height << ")";
        return false;
    }
    // The view scrolls each notch by the system's wheel lines of its 20-pixel lines.
    UINT lines = 3;
    ::SystemParametersInfoA(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    const int notchStep = static_cast<int>(std::max(1u, std::min(lines, 100u))) * 20;
    const int wanted = place.last.bottom + kPastLineEnd * 4 - height;
    const int notches = wanted > 0 ? (wanted + notchStep - 1) / notchStep : 0;
    const int top = std::min(notches * notchStep, std::max(0, place.pageHeight - height));
    const POINT from {client.left + place.first.left + 1, client.top + (place.first.top + place.first.bottom) / 2};
    const POINT to {client.left + place.last.right + kPastLineEnd,
                    client.top + (place.last.top + place.last.bottom) / 2 - top};
    ViewerHand::Press(from);
    if (notches > 0) {
        ViewerHand::Wheel(from, -notches);
        StillPicture(client);
    }
    ViewerHand::Release(to);
    return true;
}

void CodeSampleByDragAndCtrlC(Session& s)
{
    const std::string code = FirstCodeSample();
    ASSERT_GT(code.size(), 100u) << "the code sample was not read from the page's HTML";
    const HWND view = OpenVisualCppPage(s);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(EmptyTheClipboard());
    ASSERT_TRUE(DragOverTheCodeSample(view));
    SaveScreenshot(*s.viewer, "hand_code_selected.png");
    ViewerHand::Key('C', {VK_CONTROL});
    ExpectClipboard(code, "a drag over the code sample and Ctrl+C");
}

void PageContextMenuCopiesAndSelectsAll(Session& s)
{
    const std::string code = FirstCodeSample();
    ASSERT_GT(code.size(), 100u);
    const HWND view = OpenVisualCppPage(s);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(EmptyTheClipboard());
    ASSERT_TRUE(DragOverTheCodeSample(view));

    // A right-click on the page opens its menu at the pointer; Copy from it (its mnemonic).
    const RECT client = ClientOnScreen(view);
    const POINT inside {client.left + 40, client.top + 20};
    ViewerHand::MoveTo(inside);
    INPUT clicks[2] {};
    for (INPUT& click : clicks)
        click.type = INPUT_MOUSE;
    clicks[0].mi.dwFlags = MOUSEEVENTF_RIGHTDOWN;
    clicks[1].mi.dwFlags = MOUSEEVENTF_RIGHTUP;
    ::SendInput(2, clicks, sizeof clicks[0]);
    const HWND menu = s.WaitForPopup([](LONG) { return true; });
    ASSERT_NE(menu, nullptr) << "a right-click on the page opened no menu";
    const RECT menuRect = WindowRect(menu);
    EXPECT_LE(std::abs(menuRect.left - inside.x), 2) << "the menu opened at " << menuRect.left << "," << menuRect.top
                                                     << ", the pointer is at " << inside.x << "," << inside.y;
    SaveScreenshot(*s.viewer, "hand_page_menu.png");
    ViewerHand::Key('C');
    EXPECT_TRUE(s.WaitForPopups(0)) << "Copy left the menu open";
    ExpectClipboard(code, "Copy from the page's menu");

    // Select All from the menu (the menu key opens it), then Ctrl+Insert: the whole page, the
    // code sample and the title in it.
    ASSERT_TRUE(EmptyTheClipboard());
    ViewerHand::Key(VK_APPS);
    ASSERT_NE(s.WaitForPopup([](LONG) { return true; }), nullptr) << "the menu key opened no menu";
    ViewerHand::Key('A');
    EXPECT_TRUE(s.WaitForPopups(0)) << "Select All left the menu open";
    ViewerHand::Key(VK_INSERT, {VK_CONTROL});
    std::string seen;
    EXPECT_TRUE(WaitUntil([&] {
        seen = ClipboardText();
        return seen.find(code) != std::string::npos && seen.find(kVisualCppTitle) != std::string::npos;
    })) << "after Select All and Ctrl+Insert, waited for the page's text with the code sample on the clipboard; it "
           "holds "
        << seen.size() << " characters, from \"" << seen.substr(0, 60) << "\"";
}

void LinksAndHistoryByKeyboard(Session& s)
{
    const HWND view = OpenVisualCppPage(s);
    ASSERT_NE(view, nullptr);
    // The keys go to the page once it is clicked (on its margin, where nothing is).
    const RECT client = ClientOnScreen(view);
    ViewerHand::Click({client.left + 3, client.top + 3});
    ASSERT_TRUE(WaitUntil([&] { return FocusOf(s.frame) == view; }))
        << "a click on the page left the keys with " << Describe(FocusOf(s.frame));
    // Tab moves to the page's first link (far down, scrolled into view); Enter opens it.
    ViewerHand::Key(VK_TAB);
    SaveScreenshot(*s.viewer, "hand_link_focused.png");
    ViewerHand::Key(VK_RETURN);
    const std::string linked = std::string(kVisualCppLinkTitle) + " - Lumidoc";
    const std::string page = std::string(kVisualCppTitle) + " - Lumidoc";
    ASSERT_TRUE(s.viewer->WaitForText(s.frame, linked))
        << "after Tab and Enter, waited for \"" << linked << "\"; the caption reads " << WindowText(s.frame);
    ViewerHand::Key(VK_LEFT, {VK_MENU});
    EXPECT_TRUE(s.viewer->WaitForText(s.frame, page))
        << "after Alt+Left, waited for \"" << page << "\"; the caption reads " << WindowText(s.frame);
    ViewerHand::Key(VK_RIGHT, {VK_MENU});
    EXPECT_TRUE(s.viewer->WaitForText(s.frame, linked))
        << "after Alt+Right, waited for \"" << linked << "\"; the caption reads " << WindowText(s.frame)
        << "; the keys are with " << Describe(FocusOf(s.frame));
}

// ---- Arrow keys in the lists, the search box's prompt, the search with the content bar hidden,
// where Load Documentation opens ----

constexpr int kStatusBarId = 59393;
constexpr char kIdlePrompt[] = "Ready";
constexpr char kSearchBoxPrompt[] = "Dock to top";

// The status bar's message: the bar's answer to the text message counts the terminating zero.
std::string StatusText(HWND status)
{
    return WindowText(status).c_str();
}

// Clicks the list's entry at the index, then walks the list with Down, Home, End and Up: each key
// moves the selection where it says and the page of the entry it selects is shown.
void ArrowKeysWalkTheList(Session& s, HWND list, int clicked)
{
    const int count = static_cast<int>(AskWindow(list, LB_GETCOUNT));
    ASSERT_GE(count, clicked + 2) << "too few entries to walk";
    ViewerHand::Click(ListItemPoint(list, clicked));
    ASSERT_TRUE(s.viewer->WaitForText(s.frame, ListText(list, clicked) + " - Lumidoc"))
        << "the click on \"" << ListText(list, clicked) << "\" did not open it; the caption reads "
        << WindowText(s.frame);
    const struct {
        WORD key;
        const char* name;
        int selected;
    } rows[] = {
        {VK_DOWN, "Down", clicked + 1}, {VK_HOME, "Home", 0}, {VK_END, "End", count - 1}, {VK_UP, "Up", count - 2}};
    for (const auto& row : rows) {
        ViewerHand::Key(row.key);
        int selected = -1;
        EXPECT_TRUE(WaitUntil([&] {
            selected = static_cast<int>(AskWindow(list, LB_GETCURSEL));
            return selected == row.selected;
        })) << row.name
            << ": waited for entry " << row.selected << " to be selected, entry " << selected << " is";
        const std::string title = ListText(list, row.selected);
        EXPECT_TRUE(s.viewer->WaitForText(s.frame, title + " - Lumidoc"))
            << row.name << ": waited for \"" << title << "\", the caption reads " << WindowText(s.frame);
    }
}

void ArrowKeysInTheIndexAndSearchLists(Session& s)
{
    const HWND index = s.Find(kIndexListId);
    ASSERT_NE(index, nullptr);
    ViewerHand::Click(TabPoint(s, kIndexTab));
    ASSERT_TRUE(WaitUntil([&] { return ::IsWindowVisible(index) != FALSE; })) << "the Index tab did not open";
    {
        SCOPED_TRACE("the Index");
        ArrowKeysWalkTheList(s, index, 2);
    }
    const HWND search = s.Find(kSearchListId);
    ASSERT_NE(search, nullptr);
    ViewerHand::Click(TabPoint(s, kSearchTab));
    ASSERT_TRUE(WaitUntil([&] { return ::IsWindowVisible(search) != FALSE; })) << "the Search tab did not open";
    ViewerHand::Click(CentreOf(WindowRect(s.Find(kSearchEditId))));
    // "in" is in the keywords of six topics with six different titles.
    ViewerHand::Type("in");
    ViewerHand::Key(VK_RETURN);
    ASSERT_TRUE(WaitUntil([&] { return AskWindow(search, LB_GETCOUNT) >= 4; }))
        << "the search found " << AskWindow(search, LB_GETCOUNT) << " entries";
    SCOPED_TRACE("the Search");
    ArrowKeysWalkTheList(s, search, 2);
}

// The search box's prompt stays only while the pointer is over the toolbar: leaving through the
// box, straight down onto the page, gives the status bar back.
void SearchBoxPromptGoesWithThePointer(Session& s)
{
    const HWND status = s.Find(kStatusBarId);
    const HWND box = s.Find(kSearchBoxId);
    const HWND page = s.Find(kViewPaneId);
    ASSERT_NE(status, nullptr);
    ASSERT_NE(box, nullptr);
    ASSERT_NE(page, nullptr);
    const POINT onBox = CentreOf(WindowRect(box));
    const POINT onPage = {onBox.x, CentreOf(WindowRect(page)).y};
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "first time over the box" : "back over the box");
        ViewerHand::MoveTo(onBox);
        EXPECT_TRUE(WaitUntil([&] { return StatusText(status) == kSearchBoxPrompt; }))
            << "over the search box, waited for \"" << kSearchBoxPrompt << "\"; the status bar reads \""
            << StatusText(status) << "\"";
        ViewerHand::MoveTo(onPage);
        EXPECT_TRUE(WaitUntil([&] { return StatusText(status) == kIdlePrompt; }))
            << "on the page, waited for \"" << kIdlePrompt << "\"; the status bar reads \"" << StatusText(status)
            << "\"";
    }
}

// With the content bar hidden, a search from the toolbar shows the bar with its results.
void ToolbarSearchShowsTheHiddenContentBar(Session& s)
{
    const HWND bar = s.ContentBar();
    const HWND box = s.Find(kSearchBoxId);
    const HWND list = s.Find(kSearchListId);
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(box, nullptr);
    ASSERT_NE(list, nullptr);
    const RECT docked = WindowRect(bar);
    ViewerHand::Click(ToolbarPoint(s, kToggleContentBarButton));
    ASSERT_TRUE(WaitUntil([&] { return !::IsWindowVisible(bar); })) << "Toggle Content Bar did not hide it";
    ViewerHand::Click(CentreOf(WindowRect(box)));
    ViewerHand::Type("excel");
    ViewerHand::Key(VK_RETURN);
    EXPECT_TRUE(WaitUntil([&] { return ::IsWindowVisible(bar) != FALSE; }))
        << "the search ran, and the content bar stayed hidden";
    EXPECT_TRUE(WaitUntil([&] { return ::IsWindowVisible(list) != FALSE; })) << "the Search tab is not shown";
    EXPECT_TRUE(WaitUntil([&] { return AskWindow(list, LB_GETCOUNT) > 0; })) << "no result";
    EXPECT_TRUE(WaitUntil([&] { return SameRect(WindowRect(bar), docked); })) << "shown elsewhere";
}

// The viewer starts at the screen's corner; Load Documentation opens centred over it.
void LoadDocumentationOpensCentredOverTheViewer(Session& s)
{
    const HWND dialog = OpenLoadDocumentationByMouse(s);
    ASSERT_NE(dialog, nullptr) << "Load Documentation did not open";
    const POINT frameCentre = CentreOf(WindowRect(s.frame));
    const RECT shown = WindowRect(dialog);
    const POINT dialogCentre = CentreOf(shown);
    EXPECT_LE(std::abs(dialogCentre.x - frameCentre.x), 1) << "the dialog opened at " << shown.left << "," << shown.top;
    EXPECT_LE(std::abs(dialogCentre.y - frameCentre.y), 1) << "the dialog opened at " << shown.left << "," << shown.top;
    SaveScreenshot(*s.viewer, "hand_load_documentation_centred.png");
    ViewerHand::Click(CentreOf(WindowRect(::GetDlgItem(dialog, IDCANCEL))));
    EXPECT_TRUE(s.viewer->WaitForGone(dialog));
}

// ---- Keys after the system menu, the page's menu by Shift+F10, the caption at start ----

// The keys are in the frame and not on the menu bar.
bool KeysInThePage(const Session& s, HWND menuBar)
{
    const HWND focus = FocusOf(s.frame);
    return focus != nullptr && focus != menuBar && (focus == s.frame || ::IsChild(s.frame, focus));
}

void ALoneAltAfterTheSystemMenuReachesTheMenuBar(Session& s)
{
    const HWND menuBar = MenuBarOf(s);
    ASSERT_NE(menuBar, nullptr) << "no menu bar";
    const MenuTitles found = ReadMenuTitles(s);
    ASSERT_FALSE(found.titles.empty()) << "no menu title found on the bar";
    // Alt+Space opens the system menu, whose loop takes the Alt's release; Escape closes it.
    ViewerHand::Key(VK_SPACE, {VK_MENU});
    ASSERT_TRUE(s.WaitForPopups(1)) << "Alt+Space: waited for the system menu; open: "
                                    << MenuPopups(*s.viewer, s.frame).size() << " menus";
    ViewerHand::Key(VK_ESCAPE);
    ASSERT_TRUE(s.WaitForPopups(0)) << "Escape left the system menu open";
    ASSERT_TRUE(WaitUntil([&] { return KeysInThePage(s, menuBar); }))
        << "after the system menu the keys are with " << Describe(FocusOf(s.frame));
    // The next Alt alone puts the menu bar in front of the keys: Down opens File.
    ViewerHand::Key(VK_MENU);
    EXPECT_TRUE(WaitUntil([&] { return FocusOf(s.frame) == menuBar; }))
        << "after Alt+Space, Escape and Alt, waited for the menu bar to take the keys; they went to "
        << Describe(FocusOf(s.frame));
    ViewerHand::Key(VK_DOWN);
    EXPECT_NE(s.WaitForPopup([&](LONG left) { return std::abs(left - found.titles[kFileTitle].left) < 16; }), nullptr)
        << "Down opened no File; open: " << MenuPopups(*s.viewer, s.frame).size() << " menus";
    ViewerHand::Key(VK_ESCAPE);
    EXPECT_TRUE(s.WaitForPopups(0));
    ViewerHand::Key(VK_ESCAPE);
    EXPECT_TRUE(WaitUntil([&] { return KeysInThePage(s, menuBar); }))
        << "the menu bar kept the keys, or gave them to " << Describe(FocusOf(s.frame));
}

// The page's menu opened from the keyboard, at the page's top left: its picture once it holds
// still, or null when none opened.
template <class Press>
std::unique_ptr<Canvas> PageMenuByKey(Session& s, Press press, const char* what)
{
    press();
    const HWND menu = s.WaitForPopup([](LONG) { return true; });
    if (menu == nullptr) {
        ADD_FAILURE() << what << " opened no menu";
        return nullptr;
    }
    const RECT client = ClientOnScreen(s.Find(kViewPaneId));
    const RECT shown = WindowRect(menu);
    EXPECT_LE(std::abs(shown.left - client.left), 2) << what << ": the menu opened at " << RectText(shown);
    EXPECT_LE(std::abs(shown.top - client.top), 2) << what << ": the menu opened at " << RectText(shown);
    return StillPicture(ItemsRect(menu));
}

void ShiftF10OpensThePagesMenu(Session& s)
{
    const HWND view = s.Find(kViewPaneId);
    const HWND menuBar = MenuBarOf(s);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(menuBar, nullptr) << "no menu bar";
    // The keys go to the page once it is clicked on its margin; the pointer rests away from where
    // the menu opens.
    const RECT client = ClientOnScreen(view);
    ViewerHand::Click({client.right - 30, client.bottom - 30});
    ASSERT_TRUE(WaitUntil([&] { return FocusOf(s.frame) == view; }))
        << "a click on the page left the keys with " << Describe(FocusOf(s.frame));
    const std::unique_ptr<Canvas> byMenuKey = PageMenuByKey(
        s, [] { ViewerHand::Key(VK_APPS); }, "the menu key");
    ASSERT_NE(byMenuKey, nullptr);
    ViewerHand::Key(VK_ESCAPE);
    ASSERT_TRUE(s.WaitForPopups(0)) << "Escape left the menu key's menu open";

    // Shift+F10 opens the same menu, drawn as the menu key's, whichever key comes up first; the
    // menu bar does not take the keys.
    for (bool shiftFirst : {false, true}) {
        SCOPED_TRACE(shiftFirst ? "Shift let go before F10" : "F10 let go before Shift");
        ASSERT_TRUE(WaitUntil([&] { return FocusOf(s.frame) == view; }))
            << "before Shift+F10 the keys are with " << Describe(FocusOf(s.frame));
        const std::unique_ptr<Canvas> byShiftF10 = PageMenuByKey(
            s,
            [&] {
                if (shiftFirst)
                    ViewerHand::KeyAfterModifier(VK_F10, VK_SHIFT);
                else
                    ViewerHand::Key(VK_F10, {VK_SHIFT});
            },
            "Shift+F10");
        ASSERT_NE(byShiftF10, nullptr);
        EXPECT_NE(FocusOf(s.frame), menuBar) << "Shift+F10 gave the keys to the menu bar";
        const bool sameSize = byShiftF10->Width() == byMenuKey->Width() && byShiftF10->Height() == byMenuKey->Height();
        const int changed = sameSize ? DifferentPixels(*byShiftF10, *byMenuKey) : -1;
        EXPECT_EQ(changed, 0) << "the menu Shift+F10 opened is not drawn as the menu key's: "
                              << (sameSize ? std::to_string(changed) + " pixels differ" : "another size")
                              << "; the keys are with " << Describe(FocusOf(s.frame));
        if (changed != 0)
            SaveScreenshot(*s.viewer, "hand_page_menu_shift_f10.png");
        ViewerHand::Key(VK_ESCAPE);
        EXPECT_TRUE(s.WaitForPopups(0)) << "Escape left the menu of Shift+F10 open";
        EXPECT_TRUE(WaitUntil([&] { return FocusOf(s.frame) == view; }))
            << "after the menu of Shift+F10 and Escape the keys went to " << Describe(FocusOf(s.frame));
    }
}

// The frame's caption strip, inside its sizing border, on the screen.
RECT CaptionStrip(HWND frame)
{
    RECT rect = WindowRect(frame);
    const int border = ::GetSystemMetrics(SM_CXSIZEFRAME);
    return {rect.left + border, rect.top + border, rect.right - border,
            rect.top + border + ::GetSystemMetrics(SM_CYCAPTION) - 1};
}

void TheFrameStartsActiveWithTheIndexTabOpen(Session& s)
{
    // The caption as the viewer first draws it, in front with the keys.
    ASSERT_TRUE(WaitUntil([&] { return s.InFront(); }));
    const RECT strip = CaptionStrip(s.frame);
    const std::unique_ptr<Canvas> active = StillPicture(strip);
    // Closed with the Index tab open, started again: the Index tab is open, the viewer in front
    // and its caption drawn as an active one.
    const HWND list = s.Find(kIndexListId);
    ASSERT_NE(list, nullptr);
    ViewerHand::Click(TabPoint(s, kIndexTab));
    ASSERT_TRUE(WaitUntil([&] { return ::IsWindowVisible(list) != FALSE; })) << "the Index tab did not open";
    ASSERT_TRUE(s.CloseByHand()) << "Alt+F4 did not end the viewer";
    ASSERT_TRUE(s.Restart());
    const HWND restored = s.Find(kIndexListId);
    ASSERT_NE(restored, nullptr);
    EXPECT_TRUE(WaitUntil([&] { return ::IsWindowVisible(restored) != FALSE; })) << "the Index tab is not open";
    const RECT stripNow = CaptionStrip(s.frame);
    ASSERT_TRUE(SameRect(strip, stripNow))
        << "the frame came back elsewhere: " << RectText(stripNow) << " against " << RectText(strip);
    const std::unique_ptr<Canvas> now = StillPicture(stripNow);
    const int changed = DifferentPixels(*now, *active);
    EXPECT_EQ(changed, 0) << "the viewer has the keys, and its caption is not drawn as an active one: " << changed
                          << " pixels differ; at its left end it shows 0x" << std::hex << now->Pixel(2, 2)
                          << " against 0x" << active->Pixel(2, 2) << std::dec << "; the keys are with "
                          << Describe(FocusOf(s.frame));
    if (changed != 0) {
        EXPECT_TRUE(now->WritePng(ScreenshotPath("hand_caption_at_start.png")));
    }
}

// The scenarios run as two programs side by side, each alone on a desktop of its own.
enum class Half { PanesAndPage, MenusBarsAndDialogs };

struct Scenario {
    const char* name;
    void (*run)(Session&);
    const char* screenshot;  // saved at the end of the scenario
    Half half;
};

const Scenario kScenarios[] = {
    {"a Contents row", &ContentsRowOpensItsPage, "hand_contents_row.png", Half::PanesAndPage},
    {"the Index tab", &IndexFindsATitleByItsStart, "hand_index.png", Half::PanesAndPage},
    {"the Search tab", &SearchFindsAWordAndOpensTheResult, "hand_search.png", Half::PanesAndPage},
    {"the toolbar's search box", &ToolbarSearchBoxSearches, "hand_search_box.png", Half::PanesAndPage},
    {"Back and Forward", &BackAndForwardByMouse, "hand_back_forward.png", Half::PanesAndPage},
    {"the lists beside Back and Forward", &HistoryListsBesideBackAndForward, "hand_history_lists.png",
     Half::PanesAndPage},
    {"menus by keyboard", &KeyboardMenusMoveWrapAndClose, "hand_keyboard_menus.png", Half::MenusBarsAndDialogs},
    {"F5 on a scrolled page", &RefreshByKeyboardKeepsThePage, "hand_refresh.png", Half::PanesAndPage},
    {"looks by mouse", &EachLookByMouseIsDrawnAndStored, nullptr, Half::MenusBarsAndDialogs},
    {"text size by mouse", &TextSizeByMouseChangesThePage, nullptr, Half::PanesAndPage},
    {"View > Toolbars by mouse", &ToolbarsMenuHidesAndShowsTheCaptionBar, "hand_caption_bar_shown.png",
     Half::MenusBarsAndDialogs},
    {"File > Load Documentation by mouse", &LoadDocumentationCancelledChangesNothing, nullptr,
     Half::MenusBarsAndDialogs},
    {"a fixture module by File > Load Documentation", &LoadDocumentationPicksAFixtureModule, "hand_load_fixture.png",
     Half::MenusBarsAndDialogs},
    {"a module without contents by File > Load Documentation", &LoadDocumentationOfAModuleWithoutContents,
     "hand_load_no_contents_closed.png", Half::MenusBarsAndDialogs},
    {"About by mouse", &AboutByMouseClosesWithOk, "hand_about_closed.png", Half::MenusBarsAndDialogs},
    {"the content bar's close box", &ContentBarCloseBoxAndToggle, "hand_bar_shown_again.png",
     Half::MenusBarsAndDialogs},
    {"the content bar's edge", &ContentBarEdgeMakesItWider, "hand_bar_wider.png", Half::MenusBarsAndDialogs},
    {"the content bar by hand", &ContentBarFloatsDocksAndComesBackWhereItWasLeft, nullptr, Half::MenusBarsAndDialogs},
    {"the code sample by a drag and Ctrl+C", &CodeSampleByDragAndCtrlC, nullptr, Half::PanesAndPage},
    {"Copy and Select All from the page's menu", &PageContextMenuCopiesAndSelectsAll, nullptr, Half::PanesAndPage},
    {"links and history by keyboard", &LinksAndHistoryByKeyboard, "hand_keyboard_history.png", Half::PanesAndPage},
    {"arrow keys in the Index and Search lists", &ArrowKeysInTheIndexAndSearchLists, "hand_list_keys.png",
     Half::PanesAndPage},
    {"the search box's prompt", &SearchBoxPromptGoesWithThePointer, nullptr, Half::MenusBarsAndDialogs},
    {"the toolbar's search with the content bar hidden", &ToolbarSearchShowsTheHiddenContentBar,
     "hand_search_bar_hidden.png", Half::PanesAndPage},
    {"where Load Documentation opens", &LoadDocumentationOpensCentredOverTheViewer, nullptr, Half::MenusBarsAndDialogs},
    {"a lone Alt after Alt+Space", &ALoneAltAfterTheSystemMenuReachesTheMenuBar, nullptr, Half::MenusBarsAndDialogs},
    {"the page's menu by Shift+F10", &ShiftF10OpensThePagesMenu, nullptr, Half::MenusBarsAndDialogs},
    {"the caption at a start with the Index tab", &TheFrameStartsActiveWithTheIndexTabOpen, "hand_index_at_start.png",
     Half::PanesAndPage},
};

class ViewerHandTest : public ::testing::Test {
protected:
    void SetUp() override { ForgetViewerState(); }
    void TearDown() override { ForgetViewerState(); }
};

// The viewer's active window, keyboard focus and mouse capture, and where the pointer is: what
// a press or a key would reach.
std::string DescribeInputState(HWND frame)
{
    const auto control = [](HWND window) {
        return window == nullptr ? std::string("none")
                                 : Describe(window) + " id " + std::to_string(::GetDlgCtrlID(window));
    };
    // A frame that is gone has no thread, and thread 0 would report the desktop's input instead.
    const DWORD thread = ::GetWindowThreadProcessId(frame, nullptr);
    GUITHREADINFO info {};
    info.cbSize = sizeof info;
    if (thread == 0 || !::GetGUIThreadInfo(thread, &info))
        return "the viewer's input state unknown";
    POINT pointer {};
    ::GetCursorPos(&pointer);
    return "active " + Describe(info.hwndActive) + ", focus " + control(info.hwndFocus) + ", capture " +
        control(info.hwndCapture) + ", the pointer at (" + std::to_string(pointer.x) + "," + std::to_string(pointer.y) +
        ")";
}

// What the screen showed when a scenario failed, for its report: the window in front, the
// viewer's caption, input state and windows, and the menus open. A screenshot of the whole
// screen is saved.
std::string DescribeFailure(const Session& s, size_t number)
{
    const int width = ::GetSystemMetrics(SM_CXSCREEN);
    const int height = ::GetSystemMetrics(SM_CYSCREEN);
    Canvas screen(width, height);
    screen.CopyFromScreen({0, 0});
    const std::string name = "hand_failed_" + std::to_string(number) + ".png";
    screen.WritePng(ScreenshotPath(name.c_str()));
    std::string seen = "screenshot " + name + "; in front " + Describe(::GetForegroundWindow());
    if (!UnansweredQuestion().empty())
        seen += "; the viewer stopped answering (" + UnansweredQuestion() + ")";
    if (s.frame != nullptr)
        seen += "; the viewer's caption " + Describe(s.frame) + "; " + DescribeInputState(s.frame);
    seen += "; " + DescribeViewer(*s.viewer);
    if (s.frame != nullptr)
        seen += "; menus open: " + std::to_string(MenuPopups(*s.viewer, s.frame).size());
    return seen;
}

void RunScenarios(Half half)
{
    const ::testing::TestResult* result = ::testing::UnitTest::GetInstance()->current_test_info()->result();
    for (size_t number = 0; number < sizeof kScenarios / sizeof kScenarios[0]; ++number) {
        const Scenario& scenario = kScenarios[number];
        if (scenario.half != half)
            continue;
        SCOPED_TRACE(scenario.name);
        ForgetViewerState();
        ForgetUnanswered();
        const int partsBefore = result->total_part_count();
        Session session;
        ASSERT_TRUE(session.viewer->Started());
        if (session.Start())
            scenario.run(session);
        if (!UnansweredQuestion().empty())
            ADD_FAILURE() << "the viewer stopped answering: " << UnansweredQuestion();
        if (result->total_part_count() > partsBefore) {
            ADD_FAILURE() << "the scenario \"" << scenario.name << "\" failed; " << DescribeFailure(session, number);
            continue;
        }
        if (scenario.screenshot != nullptr)
            SaveScreenshot(*session.viewer, scenario.screenshot);
    }
}

TEST_F(ViewerHandTest, ThePanesAndThePageWorkByMouseAndKeyboard)
{
    RunScenarios(Half::PanesAndPage);
}

TEST_F(ViewerHandTest, MenusBarsAndDialogsWorkByMouseAndKeyboard)
{
    RunScenarios(Half::MenusBarsAndDialogs);
}

}  // namespace
