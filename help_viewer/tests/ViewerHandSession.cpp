/*
 * Helpers shared by the hand tests: where windows lie on the screen, pictures of the screen once
 * they hold still and their pixel-by-pixel comparison, text that describes windows and the viewer
 * process in failure messages, and screen points to click on list rows, tree rows, tabs, toolbar
 * buttons and menu items. StillPicture is the base for every screenshot here. Window handles come
 * from the Session or the ViewerProcess, and controls are read through Win32 calls or messages
 * sent by AskWindow.
 */
#include "ViewerHandSession.h"

#include "Files.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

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

// Counts over a's width and height only, so b must be at least that large; two pictures of one
// area compare pixel for pixel.
int DifferentPixels(const Canvas& a, const Canvas& b)
{
    int count = 0;
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x)
            count += a.Pixel(x, y) != b.Pixel(x, y) ? 1 : 0;
    }
    return count;
}

// Widths and heights are at least 1, so an empty area still gives a 1×1 canvas. Returns the latest
// shot once three frames in a row, 150 ms apart, differ by at most 64 pixels. A page that is still
// from the start is returned after about 450 ms. The shot is returned whatever WaitUntil reports.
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
        // Any larger change sets the count back to 0, so the still frames must come in a row.
        still = DifferentPixels(*shot, previous) <= kCaretPixels ? still + 1 : 0;
        return still >= kStillFrames;
    });
    return shot;
}

// The union of all the viewer's windows, with left and top clamped at 0 so that a window partly
// off the screen's top left is still captured. Nothing is written when the union is empty.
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

std::string KeptText(HWND window)
{
    // Longer captions are cut to 255 characters.
    char text[256] = {};
    ::GetWindowTextA(window, text, sizeof text);
    return text;
}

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

std::string DescribeViewer(const ViewerProcess& viewer)
{
    if (!viewer.Started())
        return "the viewer was never started";
    if (!viewer.Running()) {
        // Called only once the process has ended, so the exit code is final. An exit code of 255
        // reads "255 (0x000000FF)".
        const DWORD code = viewer.WaitForExit();
        char hex[16] = {};
        std::snprintf(hex, sizeof hex, "0x%08lX", static_cast<unsigned long>(code));
        return "the viewer has ended, exit code " + std::to_string(code) + " (" + hex + ")";
    }
    const std::vector<HWND> windows = viewer.Windows();
    std::string seen = "the viewer shows " + std::to_string(windows.size()) + " windows:";
    for (HWND window : windows) {
        seen += " " + Describe(window);
        // Only dialogs have their children's texts added, so a message box shows its message.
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

HWND FocusOf(HWND window)
{
    GUITHREADINFO info {};
    info.cbSize = sizeof info;
    const DWORD thread = ::GetWindowThreadProcessId(window, nullptr);
    // The focus belongs to the GUI thread that owns the window, so it can be a window other than
    // this one's children. Null when the thread is unknown or the call fails.
    return thread != 0 && ::GetGUIThreadInfo(thread, &info) ? info.hwndFocus : nullptr;
}

HTREEITEM TreeNext(HWND tree, UINT code, HTREEITEM item)
{
    return reinterpret_cast<HTREEITEM>(AskWindow(tree, TVM_GETNEXTITEM, code, reinterpret_cast<LPARAM>(item)));
}

POINT ListItemPoint(HWND list, int item)
{
    const int height = static_cast<int>(AskWindow(list, LB_GETITEMHEIGHT));
    const int top = static_cast<int>(AskWindow(list, LB_GETTOPINDEX));
    // X is 20 pixels in from the left. Y is the row's middle, counted from the top visible row.
    // With 16-pixel rows, top row 2 and item 5, y is 3×16+8 = 56 in client coordinates. Rows above
    // the top row get a negative y.
    POINT point {20, (item - top) * height + height / 2};
    ::ClientToScreen(list, &point);
    return point;
}

std::vector<HWND> MenuPopups(const ViewerProcess& viewer, HWND frame)
{
    std::vector<HWND> popups;
    for (HWND window : viewer.Windows()) {
        const LONG_PTR style = ::GetWindowLongPtrA(window, GWL_STYLE);
        // Menus are taken as the captionless popups other than the frame.
        if (window != frame && (style & WS_POPUP) && !(style & WS_CAPTION))
            popups.push_back(window);
    }
    return popups;
}

RECT ItemsRect(HWND popup)
{
    const HWND items = ::GetWindow(popup, GW_CHILD);
    return WindowRect(items ? items : popup);
}

POINT ItemPoint(HWND popup, int index, int count)
{
    const RECT rect = ItemsRect(popup);
    // Assumes every item row is equally tall. With 120 pixels and 6 items, index 2 lies at top+50.
    const int rowHeight = (rect.bottom - rect.top) / count;
    return {(rect.left + rect.right) / 2, rect.top + rowHeight * index + rowHeight / 2};
}

size_t ShownWindows(const ViewerProcess& viewer)
{
    size_t count = 0;
    for (HWND window : viewer.Windows()) {
        char name[64] = {};
        ::GetClassNameA(window, name, sizeof name);
        // Tooltips do not count as shown windows.
        count += std::strcmp(name, TOOLTIPS_CLASSA) != 0 ? 1 : 0;
    }
    return count;
}

POINT TabPoint(const Session& s, Tab tab)
{
    const RECT rect = WindowRect(FindDescendant(s.ContentBar(), kTabWndId));
    constexpr int kTabStripMiddle = 14;
    // The tab strip is split into kTabCount equal parts, and tab t's centre lies
    // (2t+1)/(2·kTabCount) of the way across. The point is 14 pixels above the tab window's
    // bottom.
    return {rect.left + (rect.right - rect.left) * (2 * tab + 1) / (2 * kTabCount), rect.bottom - kTabStripMiddle};
}

bool ContentsRowAt(HWND tree, int index, std::string& text, POINT& point)
{
    const HTREEITEM root = TreeNext(tree, TVGN_ROOT, nullptr);
    HTREEITEM item = TreeNext(tree, TVGN_CHILD, root);
    // Index counts siblings under the root's first child: 0 is that child itself.
    for (int i = 0; i < index && item != nullptr; ++i)
        item = TreeNext(tree, TVGN_NEXT, item);
    if (item == nullptr)
        return false;
    text = TreeItemText(tree, item);
    const RECT rect = TreeItemRect(tree, item);
    point = CentreOf(rect);
    // False when the row has no text or an empty rectangle.
    return !text.empty() && !::IsRectEmpty(&rect);
}

bool ContentsRow(HWND tree, std::string& text, POINT& point)
{
    // Uses the second row.
    return ContentsRowAt(tree, 1, text, point);
}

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

HWND MenuBarOf(const Session& s)
{
    constexpr int kMenuBarId = 59398;
    return s.Find(kMenuBarId);
}

std::string StatusText(HWND status)
{
    // Going through c_str, the text ends at its first null character.
    return WindowText(status).c_str();
}
