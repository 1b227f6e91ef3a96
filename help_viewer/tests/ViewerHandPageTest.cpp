// By hand: the page. Scrolled by the wheel and read again by F5, its text selected by a drag and
// copied by the keys or its context menu, its links and history by the keyboard, its menu by the
// menu key and Shift+F10.
#include "ViewerHandSession.h"

#include "Files.h"
#include "html/HtmlDocument.h"
#include "html/HtmlFontCache.h"
#include "html/HtmlLayout.h"
#include "html/ResModuleCache.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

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

// ---- Selection and copying, the page's context menu, links and history by keys ----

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
    std::string caption = kVisualCppTitle;
    caption += " - Lumidoc";
    if (!s.viewer->WaitForText(s.frame, caption)) {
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

}  // namespace

std::span<const Scenario> PageScenarios()
{
    static const Scenario scenarios[] = {
        {"F5 on a scrolled page", &RefreshByKeyboardKeepsThePage, "hand_refresh.png", Half::PanesAndPage},
        {"the code sample by a drag and Ctrl+C", &CodeSampleByDragAndCtrlC, nullptr, Half::PanesAndPage},
        {"Copy and Select All from the page's menu", &PageContextMenuCopiesAndSelectsAll, nullptr, Half::PanesAndPage},
        {"links and history by keyboard", &LinksAndHistoryByKeyboard, "hand_keyboard_history.png", Half::PanesAndPage},
        {"the page's menu by Shift+F10", &ShiftF10OpensThePagesMenu, nullptr, Half::MenusBarsAndDialogs},
    };
    return scenarios;
}
