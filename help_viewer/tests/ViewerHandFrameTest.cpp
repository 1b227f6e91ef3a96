// By hand: the frame and its bars. The Standard toolbar's search box, its Back and Forward
// buttons with their history lists, the search box's prompt on the status bar, and the toolbar's
// search that shows a hidden content bar.
#include "ViewerHandSession.h"

#include <algorithm>
#include <memory>
#include <string>

namespace {

constexpr int kSearchBoxId = 109;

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

constexpr char kSearchBoxPrompt[] = "Dock to top";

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

// A click into the search box puts its prompt on the status bar; clicks on the page and on a row
// of the contents follow, and with the pointer resting on the tree the status bar is idle again,
// however late the viewer hears of the pointer's leave (a loaded machine).
void SearchBoxPromptGoesAfterClicksElsewhere(Session& s)
{
    const HWND status = s.Find(kStatusBarId);
    const HWND box = s.Find(kSearchBoxId);
    const HWND page = s.Find(kViewPaneId);
    const HWND tree = s.Find(kContentsTreeId);
    ASSERT_NE(status, nullptr);
    ASSERT_NE(box, nullptr);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(tree, nullptr);
    std::string title;
    POINT row {};
    ASSERT_TRUE(ContentsRow(tree, title, row));
    ViewerHand::Click(CentreOf(WindowRect(box)));
    ASSERT_TRUE(WaitUntil([&] { return StatusText(status) == kSearchBoxPrompt; }))
        << "clicked into the search box, waited for \"" << kSearchBoxPrompt << "\"; the status bar reads \""
        << StatusText(status) << "\"";
    ViewerHand::Click(CentreOf(WindowRect(page)));
    ViewerHand::Click(row);
    ASSERT_TRUE(s.viewer->WaitForText(s.frame, title + " - Lumidoc")) << WindowText(s.frame);
    EXPECT_TRUE(WaitUntil([&] { return StatusText(status) == kIdlePrompt; }))
        << "resting on the contents tree after clicks on the search box, the page and a row, waited for \""
        << kIdlePrompt << "\"; the status bar reads \"" << StatusText(status) << "\"";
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

}  // namespace

std::span<const Scenario> FrameAndBarScenarios()
{
    static const Scenario scenarios[] = {
        {"the toolbar's search box", &ToolbarSearchBoxSearches, "hand_search_box.png", Half::PanesAndPage},
        {"Back and Forward", &BackAndForwardByMouse, "hand_back_forward.png", Half::PanesAndPage},
        {"the lists beside Back and Forward", &HistoryListsBesideBackAndForward, "hand_history_lists.png",
         Half::PanesAndPage},
        {"the search box's prompt", &SearchBoxPromptGoesWithThePointer, nullptr, Half::MenusBarsAndDialogs},
        {"the search box's prompt after clicks elsewhere", &SearchBoxPromptGoesAfterClicksElsewhere, nullptr,
         Half::MenusBarsAndDialogs},
        {"the toolbar's search with the content bar hidden", &ToolbarSearchShowsTheHiddenContentBar,
         "hand_search_bar_hidden.png", Half::PanesAndPage},
    };
    return scenarios;
}
