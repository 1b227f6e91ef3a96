// By hand: the content bar. Its Contents, Index and Search tabs, the arrow keys in its lists, and
// the bar itself sized by its edge, hidden by its close box, floated, docked and brought back
// after a restart.
#include "ViewerHandSession.h"

#include <string>

namespace {

constexpr int kIndexEditId = 1042;
constexpr int kLeftDockBarId = 59420;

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

}  // namespace

std::span<const Scenario> ContentBarScenarios()
{
    static const Scenario scenarios[] = {
        {"a Contents row", &ContentsRowOpensItsPage, "hand_contents_row.png", Half::PanesAndPage},
        {"the Index tab", &IndexFindsATitleByItsStart, "hand_index.png", Half::PanesAndPage},
        {"the Search tab", &SearchFindsAWordAndOpensTheResult, "hand_search.png", Half::PanesAndPage},
        {"arrow keys in the Index and Search lists", &ArrowKeysInTheIndexAndSearchLists, "hand_list_keys.png",
         Half::PanesAndPage},
        {"the content bar's close box", &ContentBarCloseBoxAndToggle, "hand_bar_shown_again.png",
         Half::MenusBarsAndDialogs},
        {"the content bar's edge", &ContentBarEdgeMakesItWider, "hand_bar_wider.png", Half::MenusBarsAndDialogs},
        {"the content bar by hand", &ContentBarFloatsDocksAndComesBackWhereItWasLeft, nullptr,
         Half::MenusBarsAndDialogs},
    };
    return scenarios;
}
