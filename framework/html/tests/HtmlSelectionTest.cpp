// Selecting and copying in the HTML view: the page's text against its runs at every width and
// text size, selections made with the mouse over the help pages' structures against the text
// the clipboard receives, words, Shift+clicks, Select All and the keys, the copy command's
// state, a clipboard held by another program, links pressed and dragged, scrolling while
// dragging, and the highlight as painted.
#include "Canvas.h"
#include "Files.h"
#include "HeldKey.h"
#include "HtmlTestSupport.h"
#include "html/HtmlConstants.h"
#include "html/HtmlDocument.h"
#include "html/HtmlFontCache.h"
#include "html/HtmlLayout.h"
#include "html/HtmlView.h"
#include "html/ResModuleCache.h"
#include "win/CmdUI.h"
#include "win/WinApp.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstring>
#include <cwchar>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// One application object for the whole test program, built as a global before any test runs.
CWinApp theApp("FwHtmlSelectionTests");

namespace {

// Topics of the help module are numbered 1 to this count; the page-text test loads each of them in
// turn.
constexpr int kHelpPageCount = 23;

// Builds a res: address in the help module from a topic number, so topic 20 gives an address
// ending in "/20"; Go then requires the view to report exactly this string back.
std::string HelpPage(int topic)
{
    return "res://PendrelEn.dll/" + std::to_string(topic);
}

// The clipboard's Unicode text; "<none>" when it holds none or cannot be opened.
std::wstring ClipboardText()
{
    if (!OpenClipboard(nullptr))
        return L"<none>";
    std::wstring text = L"<none>";
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        const wchar_t* chars = static_cast<const wchar_t*>(GlobalLock(data));
        if (chars)
            text.assign(chars, wcsnlen(chars, GlobalSize(data) / sizeof(wchar_t)));
        GlobalUnlock(data);
    }
    CloseClipboard();
    return text;
}

// Leaves exactly this text, with its terminator, as the only clipboard format; a failed ASSERT
// here returns only from this helper, not from the test.
void PutOnClipboard(const std::wstring& text)
{
    ASSERT_TRUE(OpenClipboard(nullptr));
    // Emptying drops every other format, so a later copy that does nothing leaves only this text
    // to read back.
    EmptyClipboard();
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    memcpy(GlobalLock(block), text.c_str(), (text.size() + 1) * sizeof(wchar_t));
    GlobalUnlock(block);
    // Once handed to SetClipboardData the block belongs to the system, which is why it is never
    // freed here.
    SetClipboardData(CF_UNICODETEXT, block);
    CloseClipboard();
}

// Another program's thread holding the clipboard open while the object lives.
class ClipboardHolder {
public:
    // The thread opens the clipboard and reports 1 or -1 in m_state, then keeps it open until
    // m_release is set.
    ClipboardHolder()
    {
        m_thread = std::thread([this] {
            bool open = OpenClipboard(nullptr) != FALSE;
            std::unique_lock<std::mutex> lock(m_mutex);
            m_state = open ? 1 : -1;
            m_changed.notify_all();
            // The predicate form also covers a Release that came before this wait, so the thread
            // cannot miss it and hang the join.
            m_changed.wait(lock, [this] { return m_release; });
            // The clipboard is closed only if it was opened; a failed open just ends the thread.
            if (open)
                CloseClipboard();
        });
        // The constructor returns only after the thread has tried to open, so Holds is meaningful
        // as soon as the object exists.
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [this] { return m_state != 0; });
    }
    // Releasing before joining means the clipboard is free again once the holder leaves its scope.
    ~ClipboardHolder()
    {
        Release();
        m_thread.join();
    }
    // Lets go of the clipboard (from any thread); the holder stays until it is destroyed.
    void Release()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_release = true;
        }
        m_changed.notify_all();
    }
    bool Holds() const { return m_state == 1; }

private:
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    // 0 until the thread has tried to open the clipboard, 1 if it holds it, -1 if the open failed.
    int m_state = 0;
    bool m_release = false;
};

// Runs the view's update handling for one command into a recorder and reports the enabled state
// that handling left.
bool CommandEnabled(CHtmlView& view, UINT nID)
{
    CCmdUIStateRecorder state;
    state.m_nID = nID;
    state.DoUpdate(&view, TRUE);
    return state.m_bEnabled != FALSE;
}

enum class Edge { Start, End };

class HtmlSelectionTest : public ::testing::Test {
protected:
    // A 640 x 400 popup created without WS_VISIBLE; tests drive it through SendMessage, so it is
    // never shown.
    void SetUp() override
    {
        RECT rect {0, 0, 640, 400};
        ASSERT_TRUE(m_view.CreateEx(0, nullptr, "", WS_POPUP, rect, nullptr, 0));
    }
    // Destroying the window after each test keeps selections, scroll positions and pages from
    // carrying over.
    void TearDown() override { m_view.DestroyWindow(); }

    // Pump lets the navigation's pending messages run before the address is checked; a failing
    // ASSERT ends only Go, though the test is already marked failed.
    void Go(const std::string& address)
    {
        m_view.Navigate2(address.c_str());
        Pump();
        ASSERT_EQ(std::string(m_view.GetLocationURL()), address);
    }
    // The first run whose text holds a piece.
    const CHtmlBox* Run(const std::string& piece) const
    {
        // Boxes are searched in layout order and the first text run containing the piece wins, so
        // pieces must be distinctive enough to find the intended run.
        for (const CHtmlBox& box : m_view.GetLayout().Boxes())
            if (box.kind == HtmlBoxKind::Text && box.text.find(piece) != std::string::npos)
                return &box;
        return nullptr;
    }
    // A client point at the start of a run (on its first character) or just past its end.
    POINT At(const std::string& piece, Edge edge) const
    {
        const CHtmlBox* box = Run(piece);
        EXPECT_TRUE(box) << "no run holds \"" << piece << "\"";
        if (!box)
            return POINT {0, 0};
        // Box rectangles are in page coordinates; subtracting the scroll position gives client
        // coordinates, e.g. a run spanning 500 to 520 with the page scrolled to 300 gives y = 210.
        int y = (box->rect.top + box->rect.bottom) / 2 - m_view.GetScrollTop();
        // The End point is one pixel past the run's right edge, so the run's last character lies
        // inside the selection.
        return POINT {edge == Edge::Start ? int(box->rect.left) : int(box->rect.right) + 1, y};
    }
    // The middle of a run; used where a point inside the text is needed, as for a double-click on
    // a word or a press on a link.
    POINT Centre(const std::string& piece) const
    {
        const CHtmlBox* box = Run(piece);
        EXPECT_TRUE(box) << "no run holds \"" << piece << "\"";
        if (!box)
            return POINT {0, 0};
        return POINT {(box->rect.left + box->rect.right) / 2,
                      (box->rect.top + box->rect.bottom) / 2 - m_view.GetScrollTop()};
    }
    // A press, one move and a release, with keys such as MK_SHIFT carried in every message, so
    // Shift applies to the whole drag.
    void Drag(POINT from, POINT to, WPARAM keys = 0)
    {
        m_view.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON | keys, Point(from));
        m_view.SendMessage(WM_MOUSEMOVE, MK_LBUTTON | keys, Point(to));
        m_view.SendMessage(WM_LBUTTONUP, keys, Point(to));
    }
    // Press and release at one point: no movement, so the view treats it as a click.
    void Click(POINT at, WPARAM keys = 0) { Drag(at, at, keys); }
    // Seeding the clipboard with "before" lets a copy that did nothing show up as "before" rather
    // than as old text.
    std::wstring Copy()
    {
        PutOnClipboard(L"before");
        m_view.SendMessage(WM_COMMAND, ID_EDIT_COPY, 0);
        return ClipboardText();
    }

    CHtmlView m_view;
};

// ---- The page's text ----------------------------------------------------------------

// Every run is the page's text at its positions, and that text is the same at every width and
// text size: a selection kept as positions selects the same text after a new layout.
TEST(HtmlPageText, RunsLieInTheTextWhichNoLayoutChanges)
{
    // Both caches are shared by every page and layout below, so only the layout width and zoom
    // differ between runs.
    CResModuleCache modules;
    CHtmlFontCache fonts;
    struct Layout {
        int width;
        int zoom;
    };
    // Default width and zoom, a narrow layout at zoom level 0 and a wide one at level 4; the text
    // must come out identical in all three.
    const Layout layouts[] = {{640, HtmlConst::kDefaultZoom}, {250, 0}, {1200, 4}};
    std::vector<std::string> pages;
    for (int topic = 1; topic <= kHelpPageCount; ++topic)
        pages.push_back(HelpPage(topic));
    for (const char* name : {"1", "2", "3", "5"})
        pages.push_back(PageAddress(name));
    for (const std::string& address : pages) {
        CHtmlDocument document;
        ASSERT_TRUE(document.Load(address, modules)) << address;
        std::string first;
        for (const Layout& l : layouts) {
            CHtmlLayout layout;
            layout.Build(document, fonts, l.width, l.zoom);
            const std::string& text = layout.Text();
            // The first layout's text becomes the reference that later layouts of the same page
            // must match.
            if (first.empty())
                first = text;
            EXPECT_EQ(text, first) << address << " at width " << l.width << " zoom " << l.zoom;
            int runs = 0;
            for (const CHtmlBox& box : layout.Boxes()) {
                // Boxes with a negative textStart hold no place in the page text and are left out
                // of the check.
                if (box.textStart < 0)
                    continue;
                ++runs;
                // Checked first so a run ending past the text stops this test before substr
                // compares a shortened range.
                ASSERT_LE(box.textEnd, int(text.size())) << address;
                EXPECT_EQ(text.substr(std::size_t(box.textStart), std::size_t(box.textEnd - box.textStart)), box.text)
                    << address << " at width " << l.width;
            }
            // Each page must yield at least one text run at each layout, or the comparisons above
            // would prove nothing.
            EXPECT_GT(runs, 0) << address;
        }
    }
}

// ---- Selections against the clipboard ------------------------------------------------

struct SelectionCase {
    // Label shown in failures through SCOPED_TRACE.
    const char* what;
    int topic;  // of the help module
    const char* from;
    Edge fromEdge;
    const char* to;
    Edge toEdge;
    // Expected clipboard text: block breaks as CR LF, table cells joined by a tab.
    const wchar_t* copied;
};

// The second case is the first dragged backwards and expects the same text, so the copy does not
// depend on drag direction.
const SelectionCase kSelections[] = {
    {"a paragraph over wrapped lines", 20, "This example creates", Edge::Start, "Windows.", Edge::End,
     L"This example creates the encoder, turns a value into Code 39 and Code 39 Full ASCII text with check "
     L"characters, and draws both barcodes in a window with the TolvekVantrixMT font. It uses the encoder through "
     L"IDispatch, so it needs no generated headers and works with any C++ compiler for Windows."},
    {"the same made backwards", 20, "Windows.", Edge::End, "This example creates", Edge::Start,
     L"This example creates the encoder, turns a value into Code 39 and Code 39 Full ASCII text with check "
     L"characters, and draws both barcodes in a window with the TolvekVantrixMT font. It uses the encoder through "
     L"IDispatch, so it needs no generated headers and works with any C++ compiler for Windows."},
    {"list items", 20, "Link with ole32.lib", Edge::Start, "uses it.", Edge::End,
     L"Link with ole32.lib and oleaut32.lib.\r\n"
     L"To print, call DrawBarcode with the printer's device context: the point size is converted with the "
     L"printer's own resolution, so the barcode has the same size on paper as on screen.\r\n"
     L"The encoder runs in the thread that created it; call CoInitialize in each thread that uses it."},
    {"a table row, a plain cell and a link", 20, "Copyright", Edge::Start, "www.tolvek.example", Edge::End,
     L"Copyright \u00a9 2026 Tolvek. All rights reserved.\twww.tolvek.example"},
    {"preformatted lines with their indentation", 20, "// Draws barcode text", Edge::Start, "int points)", Edge::End,
     L"// Draws barcode text in a TolvekVantrix font at a point size.\r\n"
     L"static void DrawBarcode(HDC dc, int x, int y,\r\n"
     L"                        const std::string& text, int points)"},
    {"entities in preformatted text", 20, "#include <windows.h>", Edge::Start, "#include <string>", Edge::End,
     L"#include <windows.h>\r\n#include <string>"},
    {"a bold paragraph into preformatted text", 20, "Calling the encoder", Edge::Start, "#include <windows.h>",
     Edge::End, L"Calling the encoder\r\n#include <windows.h>"},
    {"a paragraph, a picture and list items with bold runs and links", 1, "What was installed", Edge::Start,
     "the help viewer and this help.", Edge::End,
     L"What was installed\r\n"
     L"Ten barcode fonts, TolvekVantrixXS to TolvekVantrixXLT, in the Windows Fonts folder. Every program that lets "
     L"you choose a font can use them. See 10 Code 39 Barcode Fonts.\r\n"
     L"TolvekDravel.dll, the Vantrix Helper dialog, in which you type your data, choose the barcode options and see "
     L"a preview before you insert the barcode.\r\n"
     L"Vantrix.dll, the encoder, registered as \"Vantrix.Encoder\". Word and Excel macros, and your own programs, "
     L"call it to turn a value into barcode text or to open the Vantrix Helper dialog.\r\n"
     L"doc\\Lumidoc.exe and doc\\PendrelEn.dll, the help viewer and this help."},
};

TEST_F(HtmlSelectionTest, SelectionsOverTheHelpPagesCopyTheirText)
{
    // Each case navigates afresh, so no selection from an earlier case survives into the next.
    for (const SelectionCase& c : kSelections) {
        SCOPED_TRACE(c.what);
        Go(HelpPage(c.topic));
        Drag(At(c.from, c.fromEdge), At(c.to, c.toEdge));
        EXPECT_TRUE(m_view.HasSelection());
        EXPECT_EQ(Copy(), c.copied);
        // The table case ends on a link; the address check shows that finishing a drag there did
        // not follow it.
        EXPECT_EQ(std::string(m_view.GetLocationURL()), HelpPage(c.topic)) << "a drag follows no link";
    }
}

TEST_F(HtmlSelectionTest, SelectAllCopiesTheWholePage)
{
    struct Case {
        const char* page;
        const wchar_t* copied;
    };
    // Page 1 keeps preformatted spaces ("code    here"); page 5 shows an empty line as two CR LF
    // pairs in a row.
    const Case cases[] = {
        {"1",
         L"Getting started\r\n"
         L"This is the first page of the test module. See the second page or jump to the middle of the long page.\r\n"
         L"A folder picture at its own size, and a missing one.\r\n"
         L"First point\r\nSecond point\r\nOne\r\nTwo\r\n"
         L"code    here\r\n"
         L"Copyright \u00a9 the makers\tWeb site"},
        {"5",
         L"A B <tag> \"q\" \u20ac\r\n"
         L"cell one\ttwo\r\nthree\r\n"
         L"after\r\nbreak\r\n\r\nblank"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        Go(PageAddress(c.page));
        m_view.SendMessage(WM_COMMAND, ID_EDIT_SELECT_ALL, 0);
        EXPECT_EQ(Copy(), c.copied);
    }
}

TEST_F(HtmlSelectionTest, DoubleClickSelectsAWordAndShiftClickExtends)
{
    Go(HelpPage(20));
    POINT word = Centre("Notes");
    // Down, up, double-click, up: the order Windows sends for a double-click, where
    // WM_LBUTTONDBLCLK takes the place of the second press.
    m_view.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, Point(word));
    m_view.SendMessage(WM_LBUTTONUP, 0, Point(word));
    m_view.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, Point(word));
    m_view.SendMessage(WM_LBUTTONUP, 0, Point(word));
    EXPECT_EQ(std::string(m_view.GetSelectedText()), "Notes");

    // A click sets where a Shift+click extends from, either way.
    Click(At("Link with ole32.lib", Edge::Start));
    EXPECT_FALSE(m_view.HasSelection());
    // Shift+click extends forward from the anchor to just past the run.
    Click(At("Link with ole32.lib", Edge::End), MK_SHIFT);
    EXPECT_EQ(std::string(m_view.GetSelectedText()), "Link with ole32.lib and oleaut32.lib.");
    // A Shift+click before the anchor extends backward instead: from the start of "Notes" to the
    // anchor, which is "Notes\r\n".
    Click(At("Notes", Edge::Start), MK_SHIFT);
    EXPECT_EQ(std::string(m_view.GetSelectedText()), "Notes\r\n");

    // A plain click elsewhere clears it.
    Click(At("Link with ole32.lib", Edge::End));
    EXPECT_FALSE(m_view.HasSelection());
    EXPECT_EQ(std::string(m_view.GetSelectedText()), "");
}

TEST_F(HtmlSelectionTest, KeysSelectAllAndCopy)
{
    Go(PageAddress("5"));
    const std::wstring all = L"A B <tag> \"q\" \u20ac\r\ncell one\ttwo\r\nthree\r\nafter\r\nbreak\r\n\r\nblank";
    struct Case {
        UINT key;
        int modifier;
        const wchar_t* copied;  // after the key, with all selected first unless it is Ctrl+A
    };
    // Ctrl+A, Ctrl+C and Ctrl+Insert each put all the text on the clipboard; C alone and Shift+C
    // copy nothing, leaving "before".
    const Case cases[] = {
        {'A', VK_CONTROL, all.c_str()},       {'C', VK_CONTROL, all.c_str()},
        {VK_INSERT, VK_CONTROL, all.c_str()}, {'C', 0, L"before"},
        {'C', VK_SHIFT, L"before"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << c.key << " with " << c.modifier);
        // A click at the top left clears any selection from the previous case; the assert confirms
        // it.
        Click(POINT {1, 1});
        ASSERT_FALSE(m_view.HasSelection());
        // Every case but Ctrl+A starts with everything selected, so only the key decides whether a
        // copy happens.
        if (c.key != 'A')
            m_view.SelectAll();
        PutOnClipboard(L"before");
        {
            // HeldKey's scope covers just the WM_KEYDOWN, so the next case starts without the
            // modifier.
            HeldKey held(c.modifier);
            m_view.SendMessage(WM_KEYDOWN, c.key, 1);
        }
        // Ctrl+A only selects, so the copy is sent as a command to check what was selected.
        if (c.key == 'A') {
            EXPECT_TRUE(m_view.HasSelection());
            m_view.SendMessage(WM_COMMAND, ID_EDIT_COPY, 0);
        }
        EXPECT_EQ(ClipboardText(), c.copied);
    }
}

// ---- The copy command and the clipboard -----------------------------------------------

TEST_F(HtmlSelectionTest, CopyIsEnabledOnlyWithASelection)
{
    Go(PageAddress("1"));
    EXPECT_FALSE(CommandEnabled(m_view, ID_EDIT_COPY));
    EXPECT_TRUE(CommandEnabled(m_view, ID_EDIT_SELECT_ALL));
    // With nothing selected the copy command must leave the seeded text untouched.
    PutOnClipboard(L"before");
    m_view.SendMessage(WM_COMMAND, ID_EDIT_COPY, 0);
    EXPECT_EQ(ClipboardText(), L"before") << "nothing selected, nothing copied";

    Drag(At("Getting started", Edge::Start), At("Getting started", Edge::End));
    EXPECT_TRUE(CommandEnabled(m_view, ID_EDIT_COPY));
    Click(At("First point", Edge::Start));
    EXPECT_FALSE(CommandEnabled(m_view, ID_EDIT_COPY)) << "a click cleared the selection";

    m_view.SelectAll();
    EXPECT_TRUE(CommandEnabled(m_view, ID_EDIT_COPY));
    // Navigating to another page must drop the selection and with it the copy command.
    Go(PageAddress("2"));
    EXPECT_FALSE(CommandEnabled(m_view, ID_EDIT_COPY)) << "another page clears the selection";
    EXPECT_FALSE(m_view.HasSelection());
}

TEST_F(HtmlSelectionTest, AClipboardHeldElsewhereLeavesSelectionAndPageAlone)
{
    Go(PageAddress("3"));
    // Paging down first means the check below can show that a failed copy does not move the view.
    m_view.SendMessage(WM_VSCROLL, SB_PAGEDOWN, 0);
    Drag(At("Paragraph 1 of", Edge::Start), At("Paragraph 2 of", Edge::End));
    const std::string selected(m_view.GetSelectedText());
    ASSERT_FALSE(selected.empty());
    const int top = m_view.GetScrollTop();
    // The layout dump is compared afterwards to show a failed copy did not rebuild or change the
    // page.
    const std::string layout(m_view.GetLayoutDump());
    PutOnClipboard(L"before");
    {
        // While the holder lives, the view's copy cannot open the clipboard.
        ClipboardHolder other;
        ASSERT_TRUE(other.Holds());
        EXPECT_FALSE(m_view.CopySelection());
        // The command form must fail just as quietly: selection, scroll position and page all
        // stay.
        m_view.SendMessage(WM_COMMAND, ID_EDIT_COPY, 0);
        EXPECT_EQ(std::string(m_view.GetSelectedText()), selected);
        // Copy stays enabled because its state follows the selection, not the clipboard's
        // availability.
        EXPECT_TRUE(CommandEnabled(m_view, ID_EDIT_COPY));
    }
    EXPECT_EQ(ClipboardText(), L"before");
    EXPECT_EQ(m_view.GetScrollTop(), top);
    EXPECT_EQ(std::string(m_view.GetLayoutDump()), layout);
    EXPECT_EQ(std::string(m_view.GetLocationURL()), PageAddress("3"));
    EXPECT_TRUE(m_view.CopySelection()) << "the clipboard is free again";
    // Widening byte by byte matches only when the selected text is ASCII, as these paragraphs of
    // page 3 are expected to be.
    EXPECT_EQ(ClipboardText(), std::wstring(selected.begin(), selected.end()));
}

// Another program's copy holds the clipboard for a moment: the copy waits for it.
TEST_F(HtmlSelectionTest, ACopyWaitsForAClipboardHeldForAMoment)
{
    Go(PageAddress("3"));
    Drag(At("Paragraph 1 of", Edge::Start), At("Paragraph 1 of", Edge::End));
    const std::string selected(m_view.GetSelectedText());
    ASSERT_FALSE(selected.empty());
    PutOnClipboard(L"before");
    ClipboardHolder other;
    ASSERT_TRUE(other.Holds());
    // The release comes 60 ms later on another thread, so CopySelection on this thread has to keep
    // trying at least that long.
    std::thread release([&other] {
        ::Sleep(60);
        other.Release();
    });
    const BOOL bCopied = m_view.CopySelection();
    // Joined before the checks so the releasing thread has finished whatever the copy returned.
    release.join();
    EXPECT_TRUE(bCopied) << "the copy gave up while the clipboard was held for 60 ms";
    EXPECT_EQ(ClipboardText(), std::wstring(selected.begin(), selected.end()));
}

// ---- Links, dragging beyond the view -----------------------------------------------------

TEST_F(HtmlSelectionTest, AClickFollowsALinkAndADragFromItSelects)
{
    Go(PageAddress("1"));
    POINT link = Centre("second page");
    // A drag that leaves the link and comes back to it is still a drag.
    m_view.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, Point(link));
    m_view.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, Point(At("This is the", Edge::Start)));
    m_view.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, Point(link));
    m_view.SendMessage(WM_LBUTTONUP, 0, Point(link));
    // Pump lets a navigation run if one had been started, so the address check can catch it.
    Pump();
    EXPECT_EQ(std::string(m_view.GetLocationURL()), PageAddress("1"));

    // Dragging from the link backward to the paragraph start selects text that begins at "This is
    // the ".
    Drag(link, At("This is the", Edge::Start));
    Pump();
    EXPECT_EQ(std::string(m_view.GetLocationURL()), PageAddress("1"));
    EXPECT_EQ(std::string(m_view.GetSelectedText()).substr(0, 12), "This is the ");

    // A press and release that moved less than the drag threshold is a click.
    POINT nearby {link.x + 1, link.y};
    Drag(link, nearby);
    Pump();
    EXPECT_EQ(std::string(m_view.GetLocationURL()), PageAddress("2"));
    EXPECT_FALSE(m_view.HasSelection());
}

TEST_F(HtmlSelectionTest, DraggingBelowTheViewScrollsAndSelectsOn)
{
    Go(PageAddress("3"));
    RECT client;
    GetClientRect(m_view.m_hWnd, &client);
    m_view.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, Point(At("Paragraph 0 of", Edge::Start)));
    // Moving 40 pixels below the client area puts the drag in the zone where timer ticks scroll
    // the page.
    m_view.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, Point(POINT {100, client.bottom + 40}));
    const std::size_t before = std::string(m_view.GetSelectedText()).size();
    const int top = m_view.GetScrollTop();
    // Timer messages are sent directly, five ticks, instead of waiting for the real timer.
    for (int tick = 0; tick < 5; ++tick)
        m_view.SendMessage(WM_TIMER, HtmlConst::kSelectionScrollTimer, 0);
    EXPECT_GT(m_view.GetScrollTop(), top);
    const std::string grown(m_view.GetSelectedText());
    EXPECT_GT(grown.size(), before);
    // The selection grows from its anchor, so it still begins at paragraph 0 after scrolling.
    EXPECT_EQ(grown.substr(0, 14), "Paragraph 0 of");

    // Back above the view it scrolls up again; released, the timer stops scrolling.
    m_view.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, Point(POINT {100, -40}));
    const int lowest = m_view.GetScrollTop();
    m_view.SendMessage(WM_TIMER, HtmlConst::kSelectionScrollTimer, 0);
    EXPECT_LT(m_view.GetScrollTop(), lowest);
    // After the release a tick must no longer scroll, while the selection stays.
    m_view.SendMessage(WM_LBUTTONUP, 0, Point(POINT {100, -40}));
    const int released = m_view.GetScrollTop();
    m_view.SendMessage(WM_TIMER, HtmlConst::kSelectionScrollTimer, 0);
    EXPECT_EQ(m_view.GetScrollTop(), released);
    EXPECT_TRUE(m_view.HasSelection());
}

// ---- The highlight as painted ------------------------------------------------------------

class HtmlSelectionPaintTest : public HtmlSelectionTest {
protected:
    // The view's client area as it paints it from a page position (-1: where it is scrolled to).
    std::unique_ptr<Canvas> Paint(int top = -1)
    {
        // The canvas starts black so any area the view does not paint is easy to tell apart.
        RECT client;
        GetClientRect(m_view.m_hWnd, &client);
        auto canvas = std::make_unique<Canvas>(client.right, client.bottom, kBlack);
        // A top of -1 paints from the current scroll position; any other value paints from that
        // page position.
        m_view.DrawPage(canvas->Handle(), client, top < 0 ? m_view.GetScrollTop() : top);
        return canvas;
    }
    RECT ClientRect(const std::string& piece, int top) const
    {
        // A missing run gives an empty rectangle, which makes the count checks compare against
        // nothing instead of crashing.
        const CHtmlBox* box = Run(piece);
        EXPECT_TRUE(box) << piece;
        RECT rect = box ? box->rect : RECT {0, 0, 0, 0};
        OffsetRect(&rect, 0, -top);
        return rect;
    }
    // The selected run is highlighted with the highlight text on it; the next one is not.
    void ExpectHighlighted(const std::string& selected, const std::string& plain, int top = -1)
    {
        std::unique_ptr<Canvas> canvas = Paint(top);
        // The -1 is resolved only after painting, so the rectangles use the same top as the
        // picture.
        if (top < 0)
            top = m_view.GetScrollTop();
        const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT), text = GetSysColor(COLOR_HIGHLIGHTTEXT);
        RECT on = ClientRect(selected, top), off = ClientRect(plain, top);
        // More than half the run's area must be highlight colour, e.g. a 200 x 20 run needs over
        // 2000 such pixels.
        int area = (on.right - on.left) * (on.bottom - on.top);
        EXPECT_GT(canvas->Count(highlight, on), area / 2) << selected;
        EXPECT_GT(canvas->Count(text, on), 0) << selected;
        EXPECT_EQ(canvas->Count(highlight, off), 0) << plain;
    }
    // The client x at which a drag from the left edge of a run's line selects up to the end of a
    // piece of the run's text; -1 when none does.
    int SelectionEndAfter(const CHtmlBox& run, const std::string& piece)
    {
        // Each try drags from the client's left edge, x = 0, on the run's middle line to a
        // candidate x.
        const int y = (run.rect.top + run.rect.bottom) / 2 - m_view.GetScrollTop();
        // Scans one pixel at a time, one full drag per pixel, and returns the first x whose
        // selection ends with the piece.
        for (int x = run.rect.left; x <= run.rect.right; ++x) {
            Drag(POINT {0, y}, POINT {x, y});
            const std::string selected(m_view.GetSelectedText());
            if (selected.size() >= piece.size() &&
                selected.compare(selected.size() - piece.size(), piece.size(), piece) == 0)
                return x;
        }
        return -1;
    }
};

TEST_F(HtmlSelectionPaintTest, SelectedTextIsHighlightedAndStaysThroughScrollResizeAndZoom)
{
    Go(PageAddress("3"));
    // Selects all of paragraph 3 by dragging from its start to just past its end.
    Drag(At("Paragraph 3 of", Edge::Start), At("Paragraph 3 of", Edge::End));
    const std::string selected(m_view.GetSelectedText());
    EXPECT_EQ(selected, "Paragraph 3 of the long page, filling the space above the middle.");
    ExpectHighlighted("Paragraph 3 of", "Paragraph 4 of");

    m_view.SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
    ASSERT_GT(m_view.GetScrollTop(), 0);
    ExpectHighlighted("Paragraph 3 of", "Paragraph 4 of");

    // Zoom level 4 through ExecWB, then a narrower window, both make a new layout; the selected
    // text must survive them unchanged.
    VARIANT level;
    VariantInit(&level);
    level.vt = VT_I4;
    level.lVal = 4;
    ASSERT_EQ(m_view.ExecWB(OLECMDID_ZOOM, OLECMDEXECOPT_DONTPROMPTUSER, &level, nullptr), S_OK);
    m_view.SetWindowPos(nullptr, 0, 0, 300, 400, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(std::string(m_view.GetSelectedText()), selected);
    const CHtmlBox* run = Run("Paragraph 3 of");
    ASSERT_TRUE(run);
    // Painting from 10 pixels above the run's new top makes sure the run is in the picture
    // whatever the view's scroll position is.
    ExpectHighlighted("Paragraph 3 of", "Paragraph 4 of", int(run->rect.top) - 10);

    // Nothing selected, nothing highlighted.
    Click(POINT {1, 1});
    std::unique_ptr<Canvas> canvas = Paint();
    EXPECT_EQ(canvas->Count(GetSysColor(COLOR_HIGHLIGHT)), 0);
}

// A selection inside a link changes the colours where it lies and nowhere else: the parts of the
// link outside it keep their look, underline included, and its own part is underlined in the
// highlight text colour.
TEST_F(HtmlSelectionPaintTest, PartOfALinkSelectedKeepsTheRestOfTheLinkAsItWas)
{
    Go(HelpPage(3));
    const CHtmlBox* link = Run("Frequently Asked Questions (Word)");
    ASSERT_TRUE(link);
    // A non-negative link index means this run belongs to a link.
    ASSERT_GE(link->link, 0);
    RECT run = ClientRect("Frequently Asked Questions (Word)", m_view.GetScrollTop());
    // Painted before any selection as the reference for everything outside the selected part.
    std::unique_ptr<Canvas> plain = Paint();

    // The two x positions bound "ked Quest": ending after "Frequently As" and after "Frequently
    // Asked Quest".
    const int from = SelectionEndAfter(*link, "Frequently As");
    const int to = SelectionEndAfter(*link, "Frequently Asked Quest");
    ASSERT_TRUE(from > 0 && to > from) << from << " " << to;
    const int y = (run.top + run.bottom) / 2;
    Drag(POINT {from, y}, POINT {to, y});
    ASSERT_EQ(std::string(m_view.GetSelectedText()), "ked Quest");
    std::unique_ptr<Canvas> selected = Paint();
    const std::string path = ScreenshotFolder() + "\\html_selection_in_link.png";
    EXPECT_TRUE(selected->WritePng(path)) << path;

    const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT), highlightText = GetSysColor(COLOR_HIGHLIGHTTEXT);
    // The highlighted area must start after the run's left edge and end before its right, proving
    // only part of the link is selected.
    const CRect lit = selected->BoundsOf(highlight, run);
    ASSERT_FALSE(lit.IsRectEmpty());
    EXPECT_GT(lit.left, run.left);
    EXPECT_LT(lit.right, run.right);
    // The underline: the row of the run with the most of the link's colour.
    int underline = -1, most = 0;
    for (int row = run.top; row < run.bottom; ++row) {
        int count = plain->Count(link->colour, RECT {run.left, row, run.right, row + 1});
        if (count > most) {
            most = count;
            underline = row;
        }
    }
    ASSERT_GT(most, (run.right - run.left) * 9 / 10) << "the link is underlined";

    // Counts pixels outside the highlighted columns that differ from the unselected paint; any at
    // all fails.
    int changed = 0;
    for (int row = run.top; row < run.bottom; ++row)
        for (int x = run.left; x < run.right; ++x)
            if ((x < lit.left || x >= lit.right) && selected->Pixel(x, row) != plain->Pixel(x, row))
                ++changed;
    EXPECT_EQ(changed, 0) << "pixels of the link outside the selection changed";
    // The underline on each side of the selection keeps exactly as many link-coloured pixels as
    // before.
    EXPECT_EQ(selected->Count(link->colour, RECT {run.left, underline, lit.left, underline + 1}),
              plain->Count(link->colour, RECT {run.left, underline, lit.left, underline + 1}));
    EXPECT_EQ(selected->Count(link->colour, RECT {lit.right, underline, run.right, underline + 1}),
              plain->Count(link->colour, RECT {lit.right, underline, run.right, underline + 1}));
    // Under the selection the underline row must be entirely highlight-text coloured, one pixel
    // per column of the highlighted area.
    EXPECT_EQ(selected->Count(highlightText, RECT {lit.left, underline, lit.right, underline + 1}),
              lit.right - lit.left)
        << "the selected part is underlined in the highlight text colour";
    EXPECT_EQ(selected->Count(link->colour, lit), 0);
}

TEST_F(HtmlSelectionPaintTest, WritesAScreenshotOfASelection)
{
    // Selects from the paragraph's start to the end of the heading below it and keeps the picture;
    // only the file write is checked.
    Go(HelpPage(20));
    Drag(At("This example creates", Edge::Start), At("Calling the encoder", Edge::End));
    std::unique_ptr<Canvas> canvas = Paint();
    const std::string path = ScreenshotFolder() + "\\html_selection.png";
    ASSERT_TRUE(canvas->WritePng(path)) << path;
}

}  // namespace
