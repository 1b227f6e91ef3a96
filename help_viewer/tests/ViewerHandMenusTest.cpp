// By hand: the menus and their keys. The menu bar by the keyboard (Alt, F10, the arrows, the
// mnemonics, a lone Alt after the system menu) and by the mouse: View's looks, text sizes and
// toolbars, File > Load Documentation with what it loads, Help > About; the status bar after the
// context menus close.
#include "ViewerHandSession.h"

#include "Files.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

// The fixture modules copied beside the viewer, and what they show: A has every export; B has
// only its title and its pages (no contents, no index); C has no title and is never offered.
constexpr char kFixtureFile[] = "HvDocA.dll";
constexpr char kFixtureTitle[] = "Fixture Guide A";
constexpr char kFixtureFirstCaption[] = "Alpha topic - Lumidoc";
constexpr char kFixtureBFile[] = "HvDocB.dll";
constexpr char kFixtureBTitle[] = "Fixture Guide B";
constexpr char kUntitledFixtureFile[] = "HvDocC.dll";
constexpr char kNoContentsMessage[] = "Could not find dll";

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
    // View's first item is a sub-menu, which its hot item opens by itself after the menu delay:
    // Right goes into it, to its first item; Right again, from an item without a sub-menu, goes on
    // to the next title.
    ASSERT_TRUE(s.WaitForPopups(2)) << "waited for View's first sub-menu to open by itself; open: "
                                    << MenuPopups(*s.viewer, s.frame).size() << " menus";
    ViewerHand::Key(VK_RIGHT);
    ASSERT_TRUE(s.WaitForPopups(2)) << "Right into View's first sub-menu left " << MenuPopups(*s.viewer, s.frame).size()
                                    << " menus open";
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

// The view's client area on the screen: the page as shown, scroll bars left out.
RECT PageRect(HWND view)
{
    RECT rect {};
    ::GetClientRect(view, &rect);
    ::MapWindowPoints(view, nullptr, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// A menu opened by a click and closed by Escape leaves its title lit and the keys with the menu
// bar, as the platform's menus do: Down opens it again; a second Escape gives the keys back to
// the page, which Page Down then scrolls; "Ready" comes back after the menu. Escape in a
// sub-menu closes only the sub-menu; Escape in Back's list gives the keys straight back.
void EscapeLeavesTheTitleLitWithTheKeysUntilASecondEscape(Session& s)
{
    const HWND menuBar = MenuBarOf(s);
    const HWND view = s.Find(kViewPaneId);
    const HWND status = s.Find(kStatusBarId);
    ASSERT_NE(menuBar, nullptr) << "no menu bar";
    ASSERT_NE(view, nullptr) << "no page";
    ASSERT_NE(status, nullptr) << "no status bar";
    // A page longer than the view, opened from the contents.
    std::string title;
    POINT row {};
    ASSERT_TRUE(ContentsRow(s.Find(kContentsTreeId), title, row));
    ViewerHand::Click(row);
    ASSERT_TRUE(s.viewer->WaitForText(s.frame, title + " - Lumidoc")) << WindowText(s.frame);
    // A click on the page's right margin, clear of its links, gives it the keys.
    const RECT page = PageRect(view);
    ViewerHand::Click({page.right - 8, (page.top + page.bottom) / 2});
    const auto pageHasKeys = [&] {
        const HWND focus = FocusOf(s.frame);
        return focus == view || ::IsChild(view, focus);
    };
    ASSERT_TRUE(WaitUntil(pageHasKeys)) << "a click on the page: waited for it to take the keys; they are with "
                                        << Describe(FocusOf(s.frame));

    // File's title as drawn with nothing lit, then File opened by a click, the pointer resting
    // on its title.
    const MenuTitles found = ReadMenuTitles(s);
    ASSERT_GE(found.titles.size(), 3u) << "the menu bar shows " << DescribeTitles(found);
    const RECT fileTitle = found.titles[kFileTitle];
    const std::unique_ptr<Canvas> unlit = StillPicture(fileTitle);
    ViewerHand::Click(found.Centre(kFileTitle));
    const HWND file = s.WaitForPopup([](LONG) { return true; });
    ASSERT_NE(file, nullptr) << "a click on File: waited for its menu; open: " << MenuPopups(*s.viewer, s.frame).size()
                             << " menus";
    const LONG fileLeft = WindowRect(file).left;
    ViewerHand::Key(VK_ESCAPE);
    ASSERT_TRUE(s.WaitForPopups(0)) << "Escape left File open";
    EXPECT_TRUE(WaitUntil([&] { return FocusOf(s.frame) == menuBar; }))
        << "after Escape, waited for the menu bar to keep the keys; they are with " << Describe(FocusOf(s.frame));
    EXPECT_TRUE(WaitUntil([&] { return DifferentPixels(*StillPicture(fileTitle), *unlit) > 0; }))
        << "after Escape, waited for File's title to be lit; it is drawn as with nothing lit";
    SaveScreenshot(*s.viewer, "hand_escape_file_lit.png");
    ViewerHand::Key(VK_DOWN);
    EXPECT_NE(s.WaitForPopup([&](LONG left) { return left == fileLeft; }), nullptr)
        << "after Escape, waited for Down to open File again; open: " << MenuPopups(*s.viewer, s.frame).size()
        << " menus, the keys with " << Describe(FocusOf(s.frame));
    ViewerHand::Key(VK_ESCAPE);
    ASSERT_TRUE(s.WaitForPopups(0)) << "the second Escape left File open";
    EXPECT_TRUE(WaitUntil([&] { return StatusText(status) == kIdlePrompt; }))
        << "after File closed, waited for \"" << kIdlePrompt << "\"; the status bar reads \"" << StatusText(status)
        << "\"";

    ViewerHand::Key(VK_ESCAPE);
    EXPECT_TRUE(WaitUntil(pageHasKeys))
        << "after the last Escape, waited for the page to take the keys back; they are with "
        << Describe(FocusOf(s.frame));
    const std::unique_ptr<Canvas> before = StillPicture(page);
    ViewerHand::Key(VK_NEXT);
    int changed = 0;
    EXPECT_TRUE(WaitUntil([&] {
        changed = DifferentPixels(*StillPicture(page), *before);
        return changed > 0;
    })) << "waited for Page Down to scroll the page; it shows what it showed, the keys with "
        << Describe(FocusOf(s.frame));
    EXPECT_EQ(MenuPopups(*s.viewer, s.frame).size(), 0u) << "Page Down opened a menu";

    // View opened by a click, the pointer resting on its title (reached along the menu bar from
    // File, clear of the toolbar), and its first item chosen by Down, whose sub-menu opens by
    // itself: Escape closes only the sub-menu, the next one View, whose title stays lit with the
    // keys: Right moves on to Help, Down opens it.
    ViewerHand::Click(found.Centre(kViewTitle));
    const HWND viewMenu = s.WaitForPopup([&](LONG left) { return left > fileLeft; });
    ASSERT_NE(viewMenu, nullptr) << "a click on View: waited for its menu; open: "
                                 << MenuPopups(*s.viewer, s.frame).size() << " menus";
    const LONG viewLeft = WindowRect(viewMenu).left;
    ViewerHand::Key(VK_DOWN);
    ASSERT_TRUE(s.WaitForPopups(2)) << "waited for View's first sub-menu to open by itself; open: "
                                    << MenuPopups(*s.viewer, s.frame).size() << " menus";
    ViewerHand::Key(VK_ESCAPE);
    EXPECT_NE(s.WaitForPopup([&](LONG left) { return left == viewLeft; }), nullptr)
        << "Escape in View's sub-menu: waited for View alone to stay open; open: "
        << MenuPopups(*s.viewer, s.frame).size() << " menus";
    ViewerHand::Key(VK_ESCAPE);
    ASSERT_TRUE(s.WaitForPopups(0)) << "the second Escape left a menu open";
    EXPECT_TRUE(WaitUntil([&] { return FocusOf(s.frame) == menuBar; }))
        << "after View closed, waited for the menu bar to keep the keys; they are with " << Describe(FocusOf(s.frame));
    ViewerHand::Key(VK_RIGHT);
    ViewerHand::Key(VK_DOWN);
    EXPECT_NE(s.WaitForPopup([&](LONG left) { return left > viewLeft; }), nullptr)
        << "after View closed, Right and Down: waited for Help to open; open: " << MenuPopups(*s.viewer, s.frame).size()
        << " menus, the keys with " << Describe(FocusOf(s.frame));
    ViewerHand::Key(VK_ESCAPE);
    ASSERT_TRUE(s.WaitForPopups(0)) << "Escape left Help open";
    ViewerHand::Key(VK_ESCAPE);
    EXPECT_TRUE(WaitUntil(pageHasKeys))
        << "after Help's menu, waited for the page to take the keys back; they are with " << Describe(FocusOf(s.frame));

    // Back's list closed by Escape: a plain toolbar shows no button holding the keys, so they go
    // back to the page at once.
    ViewerHand::Click(ToolbarPoint(s, kBackArrow));
    ASSERT_NE(s.WaitForPopup([](LONG) { return true; }), nullptr)
        << "a click on Back's arrow: waited for its list; open: " << MenuPopups(*s.viewer, s.frame).size() << " menus";
    ViewerHand::Key(VK_ESCAPE);
    ASSERT_TRUE(s.WaitForPopups(0)) << "Escape left Back's list open";
    EXPECT_TRUE(WaitUntil(pageHasKeys))
        << "after Escape in Back's list, waited for the page to take the keys back; they are with "
        << Describe(FocusOf(s.frame));
}

// The middle of a menu's row at the index, when the rows at the separator indexes are separators
// (8 pixels high) and the other rows share the rest alike.
POINT MenuRowPoint(HWND popup, int index, int count, const std::vector<int>& separators)
{
    constexpr int kSeparatorHeight = 8;
    const RECT rect = ItemsRect(popup);
    const int nSeparators = static_cast<int>(separators.size());
    const int rowHeight = (rect.bottom - rect.top - nSeparators * kSeparatorHeight) / (count - nSeparators);
    int top = rect.top;
    for (int row = 0; row < index; ++row)
        top += std::find(separators.begin(), separators.end(), row) != separators.end() ? kSeparatorHeight : rowHeight;
    return {(rect.left + rect.right) / 2, top + rowHeight / 2};
}

// However a context menu closes, the status bar gives its idle prompt back: the page's menu left
// by Escape while the pointer rests on its Print item, the page's menu with Select All chosen by
// mouse, and the bars' menu of the menu bar's empty part with an item chosen by mouse.
void ContextMenusGiveTheStatusBarBack(Session& s)
{
    const HWND status = s.Find(kStatusBarId);
    const HWND page = s.Find(kViewPaneId);
    const HWND menuBar = MenuBarOf(s);
    const HWND captionBar = s.Find(kCaptionBarId);
    ASSERT_NE(status, nullptr);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(menuBar, nullptr);
    ASSERT_NE(captionBar, nullptr);
    const RECT pageRect = WindowRect(page);
    const POINT onPage {pageRect.left + 60, pageRect.top + 40};
    const auto openMenuAt = [&](POINT point) {
        ViewerHand::RightClick(point);
        return s.WaitForPopup([](LONG) { return true; });
    };
    const auto expectIdlePrompt = [&](const char* after) {
        EXPECT_TRUE(WaitUntil([&] { return StatusText(status) == kIdlePrompt; }))
            << after << ": waited for \"" << kIdlePrompt << "\"; the status bar reads \"" << StatusText(status) << "\"";
    };
    // Back, Forward, -, Select All, Copy, -, Print..., Refresh.
    constexpr int kPageItems = 8;
    const std::vector<int> pageSeparators = {2, 5};
    constexpr int kSelectAllRow = 3;
    constexpr int kPrintRow = 6;
    constexpr char kPrintPrompt[] = "Print current documentations";

    HWND menu = openMenuAt(onPage);
    ASSERT_NE(menu, nullptr) << "a right-click on the page opened no menu";
    ViewerHand::MoveTo(MenuRowPoint(menu, kPrintRow, kPageItems, pageSeparators));
    ASSERT_TRUE(WaitUntil([&] { return StatusText(status) == kPrintPrompt; }))
        << "resting on Print..., waited for \"" << kPrintPrompt << "\"; the status bar reads \"" << StatusText(status)
        << "\"";
    ViewerHand::Key(VK_ESCAPE);
    ASSERT_TRUE(s.WaitForPopups(0)) << "Escape left the page's menu open";
    expectIdlePrompt("the page's menu closed by Escape, the pointer resting where Print... was");

    menu = openMenuAt(onPage);
    ASSERT_NE(menu, nullptr) << "the second right-click on the page opened no menu";
    ViewerHand::Click(MenuRowPoint(menu, kSelectAllRow, kPageItems, pageSeparators));
    ASSERT_TRUE(s.WaitForPopups(0)) << "Select All left the page's menu open";
    expectIdlePrompt("Select All chosen from the page's menu");

    // Standard Toolbar, Content Bar, Caption Bar.
    constexpr int kBarItems = 3;
    constexpr int kCaptionBarRow = 2;
    const RECT barRect = WindowRect(menuBar);
    menu = openMenuAt({barRect.right - 30, (barRect.top + barRect.bottom) / 2});
    ASSERT_NE(menu, nullptr) << "a right-click on the menu bar's empty part opened no menu";
    ViewerHand::Click(ItemPoint(menu, kCaptionBarRow, kBarItems));
    ASSERT_TRUE(s.WaitForPopups(0)) << "Caption Bar left the bars' menu open";
    EXPECT_TRUE(WaitUntil([&] { return !::IsWindowVisible(captionBar); })) << "Caption Bar did not hide that bar";
    expectIdlePrompt("Caption Bar chosen from the bars' menu");
}

}  // namespace

std::span<const Scenario> MenuAndKeyScenarios()
{
    static const Scenario scenarios[] = {
        {"menus by keyboard", &KeyboardMenusMoveWrapAndClose, "hand_keyboard_menus.png", Half::MenusBarsAndDialogs},
        {"looks by mouse", &EachLookByMouseIsDrawnAndStored, nullptr, Half::MenusBarsAndDialogs},
        {"text size by mouse", &TextSizeByMouseChangesThePage, nullptr, Half::PanesAndPage},
        {"View > Toolbars by mouse", &ToolbarsMenuHidesAndShowsTheCaptionBar, "hand_caption_bar_shown.png",
         Half::MenusBarsAndDialogs},
        {"File > Load Documentation by mouse", &LoadDocumentationCancelledChangesNothing, nullptr,
         Half::MenusBarsAndDialogs},
        {"a fixture module by File > Load Documentation", &LoadDocumentationPicksAFixtureModule,
         "hand_load_fixture.png", Half::MenusBarsAndDialogs},
        {"a module without contents by File > Load Documentation", &LoadDocumentationOfAModuleWithoutContents,
         "hand_load_no_contents_closed.png", Half::MenusBarsAndDialogs},
        {"About by mouse", &AboutByMouseClosesWithOk, "hand_about_closed.png", Half::MenusBarsAndDialogs},
        {"where Load Documentation opens", &LoadDocumentationOpensCentredOverTheViewer, nullptr,
         Half::MenusBarsAndDialogs},
        {"a lone Alt after Alt+Space", &ALoneAltAfterTheSystemMenuReachesTheMenuBar, nullptr,
         Half::MenusBarsAndDialogs},
        {"the status bar after context menus", &ContextMenusGiveTheStatusBarBack, "hand_context_menus_closed.png",
         Half::MenusBarsAndDialogs},
        {"Escape from a menu opened by a click", &EscapeLeavesTheTitleLitWithTheKeysUntilASecondEscape,
         "hand_escape_page_down.png", Half::MenusBarsAndDialogs},
    };
    return scenarios;
}
