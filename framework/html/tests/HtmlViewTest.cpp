// The HTML view as a real window: posted navigation, events, history, links,
// anchors, zoom, scrolling, hover, the new-window and print seams.
#include "Canvas.h"
#include "Files.h"
#include "HeldKey.h"
#include "HtmlTestSupport.h"
#include "html/HtmlConstants.h"
#include "html/HtmlPrintDialog.h"
#include "html/HtmlView.h"
#include "win/ShellLauncher.h"
#include "win/WinApp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

CWinApp theApp("FwHtmlTests");

namespace {

class CTestHtmlView : public CHtmlView {
public:
    std::vector<std::string> events;
    std::string cancelAddress;  // before-navigate refuses this address
    bool refuseNewWindows = false;
    std::vector<CPoint> contextMenus;  // where each was asked for, on the screen

protected:
    // The call is recorded before any veto, so a refused navigation still leaves its "before"
    // line, and BeforeNavigateMayCancel checks for exactly that.
    void OnBeforeNavigate2(LPCSTR url, DWORD, LPCSTR, LPCSTR, BOOL* cancel) override
    {
        events.push_back(std::string("before ") + url);
        if (cancelAddress == url)
            *cancel = TRUE;
    }
    void OnTitleChange(LPCSTR text) override { events.push_back(std::string("title ") + text); }
    void OnDocumentComplete(LPCSTR url) override { events.push_back(std::string("complete ") + url); }
    void OnNewWindow2(LPCSTR url, LPCSTR target, BOOL* cancel) override
    {
        events.push_back(std::string("new window ") + url + " " + target);
        if (refuseNewWindows)
            *cancel = TRUE;
    }
    // Each point is in screen coordinates. ContextMenuAtThePointerTheFocusedLinkOrTheTopLeft
    // compares the whole list in order.
    void OnShowContextMenu(CPoint ptScreen) override { contextMenus.push_back(ptScreen); }
};

// One shell launch that RecordLaunch captured: the owner window, the verb and the address.
struct Launch {
    HWND hWnd;
    std::string operation;
    std::string file;
};
// SetUp clears this, so each test counts only its own launches.
std::vector<Launch> g_launches;

// FwSetShellLauncher installs this in SetUp, so opening an address records it and starts nothing.
// A null operation or file is stored as an empty string. The returned 42 is above 32, which the
// ShellExecute convention reads as success.
HINSTANCE RecordLaunch(HWND hWnd, LPCSTR operation, LPCSTR file, LPCSTR, LPCSTR, int)
{
    g_launches.push_back({hWnd, operation ? operation : "", file ? file : ""});
    return reinterpret_cast<HINSTANCE>(INT_PTR(42));
}

// Counts how often the view asked for the print dialog.
int g_printDialogs = 0;
HWND g_printOwner = nullptr;
// What the dialog returns. Null reads as a cancelled dialog; a device context reads as a chosen
// printer.
HDC g_printDC = nullptr;

// Installed with FwSetHtmlPrintDialog. It records which window owned the dialog and hands back
// whatever g_printDC holds at that moment.
HDC FakePrintDialog(HWND owner)
{
    ++g_printDialogs;
    g_printOwner = owner;
    return g_printDC;
}

// A key as the view gets it, with Shift held or not.
void PressKey(CWnd& wnd, UINT message, UINT key, bool shift)
{
    // HeldKey lives until this function returns, so the Shift state it sets covers the synchronous
    // SendMessage below and no later key.
    HeldKey held(shift ? VK_SHIFT : 0);
    // An lParam of 1 is a key message with a repeat count of one.
    wnd.SendMessage(message, key, 1);
}

// Each test gets a fresh 640x400 view and a recording shell launcher. TearDown puts the previous
// launcher back before destroying the view.
class HtmlViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RECT rect {0, 0, 640, 400};
        // The popup has no WS_VISIBLE and no parent, so it stays hidden until a test calls
        // ShowWindow.
        ASSERT_TRUE(m_view.CreateEx(0, nullptr, "", WS_POPUP, rect, nullptr, 0));
        g_launches.clear();
        // The launcher it replaces is kept so TearDown can restore it.
        m_previousLauncher = FwSetShellLauncher(&RecordLaunch);
    }
    void TearDown() override
    {
        FwSetShellLauncher(m_previousLauncher);
        m_view.DestroyWindow();
    }
    // Navigates, lets the posted navigation complete, returns the events it fired.
    std::vector<std::string> Go(const std::string& address)
    {
        // Clearing first means the returned list holds only the events of this navigation.
        m_view.events.clear();
        m_view.Navigate2(address.c_str());
        // Navigate2 only posts the navigation. No event fires until the message loop runs.
        Pump();
        return m_view.events;
    }
    std::string WindowText() const
    {
        // GetWindowTextA cuts a longer text to fit the buffer and ends it with a null character,
        // so it cannot overrun.
        char text[512] = "";
        GetWindowTextA(m_view.m_hWnd, text, sizeof text);
        return text;
    }
    // Returns the first box whose text contains the given fragment, in the order Boxes() lists
    // them, or null when there is none.
    const CHtmlBox* Box(const std::string& text) const
    {
        for (const CHtmlBox& box : m_view.GetLayout().Boxes())
            if (box.text.find(text) != std::string::npos)
                return &box;
        return nullptr;
    }
    // Box rectangles are in page coordinates. Subtracting the scroll top gives client coordinates:
    // a box from 1200 to 1220 with the view scrolled to 1000 has its centre at y 210.
    POINT ClientCentre(const CHtmlBox& box) const
    {
        return POINT {(box.rect.left + box.rect.right) / 2,
                      (box.rect.top + box.rect.bottom) / 2 - m_view.GetScrollTop()};
    }
    // A press and a release at the same point. A link is followed only when both land on it, as
    // ClickedLinksResolveAndAnchorsScroll shows.
    void Click(const std::string& text)
    {
        const CHtmlBox* box = Box(text);
        // A failing ASSERT here returns only from this helper. The calling test goes on, with no
        // event from the click.
        ASSERT_TRUE(box) << text;
        POINT p = ClientCentre(*box);
        m_view.events.clear();
        m_view.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, Point(p));
        m_view.SendMessage(WM_LBUTTONUP, 0, Point(p));
        // Links are followed through a posted navigation, so the loop has to run before the events
        // are read.
        Pump();
    }
    // The largest scroll position is the layout height minus the client height, and 0 when the
    // page fits. A layout 2000 high in a client 400 high gives 1600.
    int MaxTop() const
    {
        RECT client;
        GetClientRect(m_view.m_hWnd, &client);
        return std::max(0, m_view.GetLayout().Height() - int(client.bottom));
    }

    CTestHtmlView m_view;
    FwShellExecuteFn m_previousLauncher = nullptr;
};

using Events = std::vector<std::string>;

TEST_F(HtmlViewTest, NavigationIsPostedAndFiresItsEventsInOrder)
{
    // The extra arguments (flags, target, post data, headers) make no difference to the events
    // checked below.
    m_view.Navigate2(PageAddress("1").c_str(), 0, "ignored", "ignored", nullptr, 0);
    EXPECT_TRUE(m_view.events.empty());  // nothing happens before the message loop runs
    // The window text changes only when the posted navigation runs.
    EXPECT_EQ(WindowText(), "");
    Pump();
    EXPECT_EQ(m_view.events,
              (Events {"before " + PageAddress("1"), "title Start & Welcome", "complete " + PageAddress("1")}));
    // The window text holds the address, while GetLocationName gives the page title.
    EXPECT_EQ(WindowText(), PageAddress("1"));
    EXPECT_EQ(std::string(m_view.GetLocationName()), "Start & Welcome");
    EXPECT_EQ(std::string(m_view.GetLocationURL()), PageAddress("1"));
    EXPECT_NE(std::string(m_view.GetLayoutDump()).find("\"Getting started\""), std::string::npos);

    // A page without a title is named by its address.
    EXPECT_EQ(Go(PageAddress("4")),
              (Events {"before " + PageAddress("4"), "title " + PageAddress("4"), "complete " + PageAddress("4")}));
    EXPECT_EQ(std::string(m_view.GetLocationName()), PageAddress("4"));
}

// The view has no window yet. The request is kept and runs only once CreateEx has made the window
// and the loop has been pumped.
TEST(HtmlView, ANavigationAskedForBeforeTheWindowExistsGoesWhenItDoes)
{
    CTestHtmlView view;
    view.Navigate2(PageAddress("2").c_str());
    Pump();
    // Pumping before the window exists fires nothing. The request has to wait for the window, not
    // be dropped.
    EXPECT_TRUE(view.events.empty());
    RECT rect {0, 0, 300, 200};
    ASSERT_TRUE(view.CreateEx(0, nullptr, "", WS_POPUP, rect, nullptr, 0));
    Pump();
    EXPECT_EQ(
        view.events,
        (std::vector<std::string> {"before " + PageAddress("2"), "title Second Page", "complete " + PageAddress("2")}));
    view.DestroyWindow();
}

// Three requests before the loop runs give one navigation: the last replaces the earlier ones, and
// the earlier ones fire not even a "before".
TEST_F(HtmlViewTest, OnlyTheLastOfSeveralPendingNavigationsCompletes)
{
    m_view.Navigate2(PageAddress("1").c_str());
    m_view.Navigate2(PageAddress("2").c_str());
    m_view.Navigate(PageAddress("3").c_str());
    Pump();
    EXPECT_EQ(m_view.events,
              (Events {"before " + PageAddress("3"), "title Long Page", "complete " + PageAddress("3")}));
    EXPECT_EQ(WindowText(), PageAddress("3"));
}

TEST_F(HtmlViewTest, AFailedLoadShowsTheErrorPageWithoutDocumentComplete)
{
    Go(PageAddress("1"));
    // The failures are a missing page, a missing module, a host under the reserved .invalid domain
    // that cannot resolve, a missing resource, and text that is no address at all.
    const std::string failing[] = {PageAddress("99"), "res://NoSuchModule.dll/1", "http://makers.invalid/",
                                   "res://HtmlTestPages.dll/img/none.gif", "not an address at all <&>"};
    for (const std::string& address : failing) {
        // A failed load fires its "before" but neither a title change nor "complete".
        EXPECT_EQ(Go(address), Events {"before " + address}) << address;
        EXPECT_EQ(WindowText(), address);
        EXPECT_EQ(std::string(m_view.GetLocationName()), address);
        std::string dump(m_view.GetLayoutDump());
        EXPECT_NE(dump.find("The page cannot be shown"), std::string::npos) << dump;
        // The error page quotes the failing address as given, including characters such as <&>.
        EXPECT_NE(dump.find(address), std::string::npos) << dump;
    }
}

// A vetoed navigation leaves the previous page, its window text and its title in place.
TEST_F(HtmlViewTest, BeforeNavigateMayCancel)
{
    Go(PageAddress("1"));
    m_view.cancelAddress = PageAddress("2");
    EXPECT_EQ(Go(PageAddress("2")), Events {"before " + PageAddress("2")});
    EXPECT_EQ(WindowText(), PageAddress("1"));
    EXPECT_EQ(std::string(m_view.GetLocationName()), "Start & Welcome");
}

TEST_F(HtmlViewTest, ClickedLinksResolveAndAnchorsScroll)
{
    Go(PageAddress("1"));
    Click("second page");
    EXPECT_EQ(m_view.events,
              (Events {"before " + PageAddress("2"), "title Second Page", "complete " + PageAddress("2")}));
    Click("Back to the start");
    EXPECT_EQ(WindowText(), PageAddress("1"));
    Click("middle of the long page");
    EXPECT_EQ(WindowText(), PageAddress("3#middle"));
    int top = 0;
    ASSERT_TRUE(m_view.GetLayout().AnchorTop("middle", top));
    EXPECT_GT(top, 1000);
    // The anchor is brought to the top of the window, unless the page ends first, in which case
    // the view stops at its largest scroll position.
    EXPECT_EQ(m_view.GetScrollTop(), std::min(top, MaxTop()));
    const CHtmlBox* middle = Box("The middle");
    ASSERT_TRUE(middle);
    // The anchored text sits within 10 pixels of the window top.
    EXPECT_LT(middle->rect.top - m_view.GetScrollTop(), 10);  // at the top of the window

    // A press on one link and a release on another follow neither.
    Go(PageAddress("1"));
    // Both centres are taken on the start page, unscrolled, before the press.
    POINT a = ClientCentre(*Box("second page")), b = ClientCentre(*Box("middle of the long page"));
    m_view.events.clear();
    m_view.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, Point(a));
    m_view.SendMessage(WM_LBUTTONUP, 0, Point(b));
    Pump();
    EXPECT_TRUE(m_view.events.empty());
}

// A _blank link to an outside address goes to the shell, owned by the view. A _blank link to a
// page of the test module is shown in the view itself, after the "new window" event.
TEST_F(HtmlViewTest, NewWindowLinksGoToTheShellOrStayInTheView)
{
    Go(PageAddress("1"));
    Click("Web site");
    EXPECT_EQ(m_view.events, Events {"new window http://makers.invalid/ _blank"});
    ASSERT_EQ(g_launches.size(), 1u);
    EXPECT_EQ(g_launches[0].hWnd, m_view.m_hWnd);
    EXPECT_EQ(g_launches[0].operation, "open");
    EXPECT_EQ(g_launches[0].file, "http://makers.invalid/");
    EXPECT_EQ(WindowText(), PageAddress("1"));  // never rendered here

    Go(PageAddress("2"));
    Click("Fourth page in a new window");
    EXPECT_EQ(m_view.events,
              (Events {"new window " + PageAddress("4") + " _blank", "before " + PageAddress("4"),
                       "title " + PageAddress("4"), "complete " + PageAddress("4")}));
    // Still the one launch from the web-site click: the fourth page opened inside the view.
    EXPECT_EQ(g_launches.size(), 1u);

    m_view.refuseNewWindows = true;
    Go(PageAddress("1"));
    Click("Web site");
    // With new windows refused, the event still fires but nothing is launched, so the count stays
    // at 1.
    EXPECT_EQ(m_view.events, Events {"new window http://makers.invalid/ _blank"});
    EXPECT_EQ(g_launches.size(), 1u);
}

TEST_F(HtmlViewTest, BackForwardAndRefresh)
{
    Go(PageAddress("1"));
    Go(PageAddress("2"));
    Go(PageAddress("3"));
    Go(PageAddress("99"));  // failed loads do not enter the history
    struct Step {
        // A pointer to a member function, so one loop can drive both GoBack and GoForward.
        void (CHtmlView::*move)();
        const char* page;  // null: nothing happens
    } steps[] = {
        {&CHtmlView::GoBack, "2"},    {&CHtmlView::GoBack, "1"},    {&CHtmlView::GoBack, nullptr},
        {&CHtmlView::GoForward, "2"}, {&CHtmlView::GoForward, "3"}, {&CHtmlView::GoForward, nullptr},
    };
    for (const Step& step : steps) {
        std::string before = WindowText();
        m_view.events.clear();
        (m_view.*step.move)();
        Pump();
        if (!step.page) {
            EXPECT_TRUE(m_view.events.empty());
            EXPECT_EQ(WindowText(), before);
            continue;
        }
        // Only the first and last events are compared. The middle one is the page's title change.
        ASSERT_EQ(m_view.events.size(), 3u) << step.page;
        EXPECT_EQ(m_view.events[0], "before " + PageAddress(step.page));
        EXPECT_EQ(m_view.events[2], "complete " + PageAddress(step.page));
    }
    // A new page after going back drops the pages ahead.
    m_view.GoBack();
    Pump();
    Go(PageAddress("4"));
    m_view.events.clear();
    m_view.GoForward();
    Pump();
    EXPECT_TRUE(m_view.events.empty());

    // Refresh reloads without asking and keeps the scroll position.
    Go(PageAddress("3"));
    // Two page-downs from the top leave a scroll position greater than 0 for Refresh to keep.
    m_view.SendMessage(WM_KEYDOWN, VK_NEXT, 0);
    m_view.SendMessage(WM_KEYDOWN, VK_NEXT, 0);
    int top = m_view.GetScrollTop();
    EXPECT_GT(top, 0);
    m_view.events.clear();
    m_view.Refresh();
    Pump();
    // Refresh fires no "before", so a before-navigate veto cannot stop it.
    EXPECT_EQ(m_view.events, (Events {"title Long Page", "complete " + PageAddress("3")}));
    EXPECT_EQ(m_view.GetScrollTop(), top);
}

// Zoom is set and read through ExecWB. Every level draws headings strictly taller than the level
// below it. Invalid levels are refused, and the level holds across navigations.
TEST_F(HtmlViewTest, ZoomChangesFontHeightsAndStaysAcrossNavigation)
{
    Go(PageAddress("1"));
    auto headingHeight = [&] {
        return Box("Getting started")->fontHeight;
    };
    VARIANT in, out;
    VariantInit(&in);
    VariantInit(&out);
    // Passing no input asks for the current level. The default is 2, held in a VT_I4.
    EXPECT_EQ(m_view.ExecWB(OLECMDID_ZOOM, OLECMDEXECOPT_DONTPROMPTUSER, nullptr, &out), S_OK);
    EXPECT_EQ(out.vt, VT_I4);
    EXPECT_EQ(out.lVal, 2);
    int medium = headingHeight();
    // previous starts at 0, so the first level needs only a positive height.
    int previous = 0;
    for (int level = 0; level < HtmlConst::kZoomLevels; ++level) {
        in.vt = VT_I4;
        in.lVal = level;
        EXPECT_EQ(m_view.ExecWB(OLECMDID_ZOOM, OLECMDEXECOPT_DONTPROMPTUSER, &in, nullptr), S_OK);
        EXPECT_GT(headingHeight(), previous) << level;
        previous = headingHeight();
    }
    // The loop ends on the highest level, which is larger than the default.
    EXPECT_GT(previous, medium);
    // These values reuse the VT_I4 set in the loop. Each is out of range and is refused without
    // changing the level.
    for (int bad : {-1, 5, 100}) {
        in.lVal = bad;
        EXPECT_EQ(m_view.ExecWB(OLECMDID_ZOOM, OLECMDEXECOPT_DONTPROMPTUSER, &in, nullptr), E_INVALIDARG);
    }
    // The refused calls left the last level the loop set, which GetZoom reports as 4.
    EXPECT_EQ(m_view.GetZoom(), 4);
    Go(PageAddress("2"));
    Go(PageAddress("1"));
    EXPECT_EQ(headingHeight(), previous);
    // Commands other than zoom and print are refused as not supported.
    EXPECT_EQ(m_view.ExecWB(OLECMDID_SAVEAS, OLECMDEXECOPT_DONTPROMPTUSER, nullptr, nullptr), OLECMDERR_E_NOTSUPPORTED);
}

// A level of another kind than a plain number is converted as the system converts it.
TEST_F(HtmlViewTest, ZoomTakesALevelOfAnyKindThatConvertsToOne)
{
    Go(PageAddress("1"));
    // The zoom column is the level after each case, so the cases depend on running in order. A
    // refused case keeps the level the previous case left.
    const struct {
        const char* what;
        VARTYPE vt;
        const wchar_t* text;
        short number;
        HRESULT result;
        int zoom;
    } cases[] = {
        {"a short number", VT_I2, nullptr, 1, S_OK, 1},
        {"a number as text", VT_BSTR, L"3", 0, S_OK, 3},
        {"text that is no number", VT_BSTR, L"large", 0, E_INVALIDARG, 3},
        {"a number beyond the levels", VT_I2, nullptr, 7, E_INVALIDARG, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        VARIANT in;
        VariantInit(&in);
        in.vt = c.vt;
        if (c.vt == VT_BSTR)
            in.bstrVal = SysAllocString(c.text);
        else
            in.iVal = c.number;
        EXPECT_EQ(m_view.ExecWB(OLECMDID_ZOOM, OLECMDEXECOPT_DONTPROMPTUSER, &in, nullptr), c.result);
        EXPECT_EQ(m_view.GetZoom(), c.zoom);
        VariantClear(&in);
    }
}

// Scroll keys, scroll-bar commands and the wheel. Each step starts from where the previous one
// left the view, and the scroll bar position has to agree with GetScrollTop.
TEST_F(HtmlViewTest, ScrollsWithKeysWheelAndBar)
{
    Go(PageAddress("3"));
    RECT client;
    GetClientRect(m_view.m_hWnd, &client);
    // A page step keeps one line of overlap. A 400-high client gives 400 minus kLineStep.
    int page = client.bottom - HtmlConst::kLineStep;
    struct Step {
        UINT message;
        WPARAM wParam;
        int expected;  // -1: the bottom
    } steps[] = {
        {WM_KEYDOWN, VK_DOWN, HtmlConst::kLineStep},
        {WM_KEYDOWN, VK_UP, 0},
        {WM_KEYDOWN, VK_UP, 0},
        {WM_KEYDOWN, VK_NEXT, page},
        {WM_KEYDOWN, VK_SPACE, 2 * page},
        {WM_KEYDOWN, VK_PRIOR, page},
        {WM_KEYDOWN, VK_END, -1},
        {WM_KEYDOWN, VK_NEXT, -1},
        {WM_KEYDOWN, VK_HOME, 0},
        {WM_VSCROLL, SB_PAGEDOWN, page},
        {WM_VSCROLL, SB_LINEUP, page - HtmlConst::kLineStep},
        {WM_VSCROLL, SB_BOTTOM, -1},
        {WM_VSCROLL, SB_TOP, 0},
        {WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(-WHEEL_DELTA)), 3 * HtmlConst::kLineStep},
        {WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0},
    };
    for (const Step& step : steps) {
        m_view.SendMessage(step.message, step.wParam, 0);
        int expected = step.expected < 0 ? MaxTop() : step.expected;
        EXPECT_EQ(m_view.GetScrollTop(), expected) << step.message << " " << step.wParam;
        // The scroll bar must track every move, not only the view's own position.
        EXPECT_EQ(GetScrollPos(m_view.m_hWnd, SB_VERT), expected);
    }
}

TEST_F(HtmlViewTest, HoverShowsTheHandAndTheHoverColour)
{
    Go(PageAddress("1"));
    const CHtmlBox* link = Box("second page");
    const CHtmlBox* plain = Box("This is the");
    ASSERT_TRUE(link && plain);
    // The colours a link is drawn in when it is idle and when it is under the pointer.
    const COLORREF linkColour = RGB(0, 0x33, 0xCC), hoverColour = RGB(0x33, 0x33, 0xFF);
    Canvas bitmap(640, 400, kBlack);
    RECT all {0, 0, 640, 400};

    // The page is unscrolled, so client and page coordinates coincide here and in the drawing
    // below.
    m_view.SendMessage(WM_MOUSEMOVE, 0, Point(ClientCentre(*link)));
    EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_HAND));
    // A WM_SETCURSOR for the client area keeps the hand instead of resetting it to the arrow.
    m_view.SendMessage(WM_SETCURSOR, WPARAM(m_view.m_hWnd), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_HAND));
    m_view.DrawPage(bitmap.Handle(), all, 0);
    // More than 20 hover-coloured pixels inside the link, and none in the idle colour.
    EXPECT_GT(bitmap.Count(hoverColour, link->rect), 20);
    EXPECT_EQ(bitmap.Count(linkColour, link->rect), 0);

    m_view.SendMessage(WM_MOUSEMOVE, 0, Point(ClientCentre(*plain)));
    EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_ARROW));
    m_view.DrawPage(bitmap.Handle(), all, 0);
    EXPECT_GT(bitmap.Count(linkColour, link->rect), 20);
    EXPECT_EQ(bitmap.Count(hoverColour, link->rect), 0);

    m_view.SendMessage(WM_MOUSEMOVE, 0, Point(ClientCentre(*link)));
    // Leaving the window clears the hover, so the link is drawn without the hover colour again.
    m_view.SendMessage(WM_MOUSELEAVE, 0, 0);
    m_view.DrawPage(bitmap.Handle(), all, 0);
    EXPECT_EQ(bitmap.Count(hoverColour, link->rect), 0);

    const std::string dir = ScreenshotFolder();
    // The start page as drawn is saved as a picture; the test fails if it cannot be written.
    EXPECT_TRUE(bitmap.WritePng(dir + "\\html_view_start_page.png"));
}

// The rectangle around a link's boxes, in page coordinates.
TEST_F(HtmlViewTest, TabWalksTheLinksIntoViewAndEnterFollowsTheFocusedOne)
{
    Go(PageAddress("1"));
    // Short enough that the last link (the web site at the bottom) lies below the window.
    m_view.SetWindowPos(nullptr, 0, 0, 640, 120, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The start page has three links, numbered 0 to 2.
    ASSERT_EQ(m_view.GetLayout().Links().size(), 3u);
    ASSERT_GT(LinkBounds(m_view.GetLayout(), 2).bottom, 120);
    // -1 means no link has the focus.
    EXPECT_EQ(m_view.GetFocusedLink(), -1);
    m_view.events.clear();
    PressKey(m_view, WM_KEYDOWN, VK_RETURN, false);  // nothing focused: nothing to follow
    Pump();
    EXPECT_TRUE(m_view.events.empty());

    const struct {
        bool shift;
        int link;
    } steps[] = {{false, 0}, {false, 1}, {false, 2}, {false, 0}, {true, 2}, {true, 1}};
    for (const auto& step : steps) {
        PressKey(m_view, WM_KEYDOWN, VK_TAB, step.shift);
        EXPECT_EQ(m_view.GetFocusedLink(), step.link) << step.link;
        const RECT bounds = LinkBounds(m_view.GetLayout(), step.link);
        // Each link Tab lands on is scrolled fully into the 120-pixel window.
        EXPECT_GE(bounds.top, m_view.GetScrollTop()) << step.link;
        EXPECT_LE(bounds.bottom, m_view.GetScrollTop() + 120) << step.link;
    }

    // The focus is drawn around the link while the keys come to the view.
    m_view.ShowWindow(SW_SHOWNOACTIVATE);
    // The focus rectangle is drawn only while the view has the keyboard focus. Two drawings, one
    // with the focus and one without, must differ along the link's left edge.
    m_view.SetFocus();
    RECT all {0, 0, 640, 120};
    Canvas focused(640, 120, kBlack), unfocused(640, 120, kBlack);
    m_view.DrawPage(focused.Handle(), all, m_view.GetScrollTop());
    SetFocus(nullptr);
    m_view.DrawPage(unfocused.Handle(), all, m_view.GetScrollTop());
    // The loop above ended with link 1 focused.
    RECT edge = LinkBounds(m_view.GetLayout(), 1);
    OffsetRect(&edge, 0, -m_view.GetScrollTop());
    int changed = 0;
    // More than two pixels in the link's left column differ between the two drawings, which marks
    // the focus outline.
    for (int y = edge.top; y < edge.bottom; ++y)
        changed += focused.Pixel(edge.left, y) != unfocused.Pixel(edge.left, y) ? 1 : 0;
    EXPECT_GT(changed, 2);

    m_view.events.clear();
    // Enter follows the focused link 1, the anchor link into the long page.
    PressKey(m_view, WM_KEYDOWN, VK_RETURN, false);
    Pump();
    EXPECT_EQ(m_view.events,
              (Events {"before " + PageAddress("3#middle"), "title Long Page", "complete " + PageAddress("3#middle")}));
    // A new page starts before its first link; Shift+Tab from there goes to its last.
    Go(PageAddress("2"));
    EXPECT_EQ(m_view.GetFocusedLink(), -1);
    PressKey(m_view, WM_KEYDOWN, VK_TAB, true);
    EXPECT_EQ(m_view.GetFocusedLink(), int(m_view.GetLayout().Links().size()) - 1);
}

TEST_F(HtmlViewTest, ContextMenuAtThePointerTheFocusedLinkOrTheTopLeft)
{
    Go(PageAddress("1"));
    m_view.ShowWindow(SW_SHOWNOACTIVATE);
    POINT origin {0, 0};
    ClientToScreen(m_view.m_hWnd, &origin);
    const CHtmlBox* text = Box("This is the");
    ASSERT_TRUE(text);
    POINT pointer = ClientCentre(*text);
    ClientToScreen(m_view.m_hWnd, &pointer);

    // From the keyboard with no link focused (the menu key, Shift+F10): the view's top left.
    m_view.SendMessage(WM_CONTEXTMENU, WPARAM(m_view.m_hWnd), -1);
    PressKey(m_view, WM_SYSKEYDOWN, VK_F10, true);
    PressKey(m_view, WM_SYSKEYDOWN, VK_F10, false);  // F10 alone is the menu bar's
    // A click: where the pointer is.
    m_view.SendMessage(WM_CONTEXTMENU, WPARAM(m_view.m_hWnd), Point(pointer));
    // From the keyboard with a link focused: below it.
    PressKey(m_view, WM_KEYDOWN, VK_TAB, false);
    const RECT link = LinkBounds(m_view.GetLayout(), 0);
    // The menu goes below the focused link, at its left edge.
    m_view.SendMessage(WM_CONTEXTMENU, WPARAM(m_view.m_hWnd), -1);

    // The link bounds are in page coordinates, and the start page is unscrolled here, so adding
    // the client origin gives screen coordinates.
    const std::vector<CPoint> expected = {CPoint(origin), CPoint(origin), CPoint(pointer),
                                          CPoint(origin.x + link.left, origin.y + link.bottom)};
    EXPECT_EQ(m_view.contextMenus, expected);
}

TEST_F(HtmlViewTest, PaintsTheWindowOnTheScreen)
{
    Go(PageAddress("1"));
    m_view.ShowWindow(SW_SHOWNOACTIVATE);
    m_view.UpdateWindow();
    RECT client;
    GetClientRect(m_view.m_hWnd, &client);
    Canvas shot(client.right, client.bottom, kBlack);
    // The pixels are copied from the window's own device context after UpdateWindow has painted
    // it.
    HDC window = GetDC(m_view.m_hWnd);
    BitBlt(shot.Handle(), 0, 0, client.right, client.bottom, window, 0, 0, SRCCOPY);
    ReleaseDC(m_view.m_hWnd, window);
    const std::string dir = ScreenshotFolder();
    EXPECT_TRUE(shot.WritePng(dir + "\\html_view_window.png"));
    const CHtmlBox* link = Box("second page");
    const CHtmlBox* picture = Box("Folder");
    ASSERT_TRUE(link && picture);
    EXPECT_GT(shot.Count(RGB(0, 0x33, 0xCC), link->rect), 20);
    // Near the top left of the picture the pixel is pure red.
    EXPECT_EQ(shot.Pixel(picture->rect.left + 5, picture->rect.top + 5), RGB(255, 0, 0));
    // The bottom right corner, beyond the content, is white.
    EXPECT_EQ(shot.Pixel(client.right - 5, client.bottom - 5), RGB(255, 255, 255));
}

TEST_F(HtmlViewTest, AViewThatGrowsAtThePagesEndShowsThePageAsItStandsNow)
{
    // At the end of the page a taller view scrolls back: every line moves, not only the band
    // it gained must be drawn.
    Go(PageAddress("3"));
    m_view.ShowWindow(SW_SHOWNOACTIVATE);
    // Scrolled to the end: the scroll top is the layout height minus 400.
    m_view.SendMessage(WM_KEYDOWN, VK_END, 0);
    m_view.UpdateWindow();
    const int nTopBefore = m_view.GetScrollTop();
    constexpr int kGrowth = 40;
    // The view must be scrolled more than the growth, so the scroll top can fall by all 40 pixels
    // without stopping at 0.
    ASSERT_GT(nTopBefore, kGrowth);
    m_view.SetWindowPos(nullptr, 0, 0, 640, 400 + kGrowth, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    Pump();
    // The page's end stays at the window's bottom. With a client 40 pixels taller, the top moves
    // 40 pixels up.
    EXPECT_EQ(m_view.GetScrollTop(), nTopBefore - kGrowth);
    RECT client;
    GetClientRect(m_view.m_hWnd, &client);
    Canvas shown(client.right, client.bottom, kBlack);
    ASSERT_TRUE(shown.CopyFromWindow(m_view.m_hWnd, false));
    Canvas fresh(client.right, client.bottom, kBlack);
    m_view.DrawPage(fresh.Handle(), client, m_view.GetScrollTop());
    // What the window shows must match a full drawing at the new scroll position, which proves
    // every line was redrawn.
    EXPECT_TRUE(shown.SamePixels(fresh));
}

// A view placed in a window that is only made taller or shorter keeps its lines where they
// were: it paints no more than the band it gained, and the screen, scroll bars included, is
// what a repaint draws.
TEST(HtmlViewSizing, ATallerOrShorterViewPaintsOnlyWhatItGained)
{
    // A plain visible STATIC window serves as the parent, so the view gets a child's painting and
    // clipping.
    HWND hHost =
        ::CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 700, 500, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(hHost, nullptr);
    CTestHtmlView view;
    ASSERT_TRUE(
        view.CreateEx(0, nullptr, "", WS_CHILD | WS_VISIBLE, RECT {0, 0, 640, 300}, CWnd::FromHandle(hHost), 1));
    view.Navigate2(PageAddress("3").c_str());
    Pump();
    view.UpdateWindow();
    const struct {
        int cy;
        int invalidTop;  // the band of the client area left to paint right after the size change
        int invalidBottom;
    } steps[] = {
        {360, 300, 360},
        {300, 0, 0},
    };
    for (const auto& step : steps) {
        view.SetWindowPos(nullptr, 0, 0, 640, step.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        // The long page is unscrolled and stays so, so no line needs to move.
        ASSERT_EQ(view.GetScrollTop(), 0) << step.cy;
        RECT client;
        view.GetClientRect(&client);
        RECT expected {0, 0, 0, 0};
        if (step.invalidBottom > step.invalidTop)
            expected = RECT {0, step.invalidTop, client.right, step.invalidBottom};
        RECT invalid {0, 0, 0, 0};
        // FALSE asks for the update region without erasing it.
        view.GetUpdateRect(&invalid, FALSE);
        EXPECT_TRUE(::EqualRect(&invalid, &expected))
            << "to " << step.cy << " high, the view waits to paint (" << invalid.left << ", " << invalid.top << ", "
            << invalid.right << ", " << invalid.bottom << "), not only (" << expected.left << ", " << expected.top
            << ", " << expected.right << ", " << expected.bottom << ")";
        // Lets the pending paint run before the window is copied.
        Pump();
        RECT rect;
        view.GetWindowRect(&rect);
        Canvas shown(rect.right - rect.left, rect.bottom - rect.top, kBlack);
        ASSERT_TRUE(shown.CopyFromWindow(view.m_hWnd, true));
        // A forced full repaint, frame and scroll bars included, gives the reference the window
        // must already match.
        view.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW);
        Canvas fresh(rect.right - rect.left, rect.bottom - rect.top, kBlack);
        ASSERT_TRUE(fresh.CopyFromWindow(view.m_hWnd, true));
        EXPECT_TRUE(shown.SamePixels(fresh)) << "to " << step.cy << " high, the view differs from a repaint";
    }
    view.DestroyWindow();
    ::DestroyWindow(hHost);
}

TEST_F(HtmlViewTest, PrintingGoesThroughThePrintDialog)
{
    Go(PageAddress("3"));
    FwHtmlPrintDialogFn previous = FwSetHtmlPrintDialog(&FakePrintDialog);
    g_printDialogs = 0;
    g_printDC = nullptr;  // cancelled
    // The menu's print command goes through the dialog, owned by the view.
    m_view.SendMessage(WM_COMMAND, ID_FILE_PRINT, 0);
    EXPECT_EQ(g_printDialogs, 1);
    EXPECT_EQ(g_printOwner, m_view.m_hWnd);
    g_printDC = CreateCompatibleDC(nullptr);  // no printer behind it: the document is refused
    // A device context with no printer behind it: the document is refused, yet ExecWB still
    // reports S_OK.
    EXPECT_EQ(m_view.ExecWB(OLECMDID_PRINT, OLECMDEXECOPT_DONTPROMPTUSER, nullptr, nullptr), S_OK);
    EXPECT_EQ(g_printDialogs, 2);
    // GetObjectType returns 0 for a handle that is no longer valid.
    EXPECT_EQ(GetObjectType(g_printDC), 0u);  // the view deleted the device context
    FwSetHtmlPrintDialog(previous);

    // The pages of the long page: each starts where the one before ended, and
    // no line is cut between two pages.
    std::vector<int> starts = m_view.GetLayout().PageStarts(300);
    ASSERT_GT(starts.size(), 5u);
    for (std::size_t i = 1; i < starts.size(); ++i) {
        EXPECT_GT(starts[i], starts[i - 1]);
        // No page is taller than 300 pixels, and none is empty.
        EXPECT_LE(starts[i] - starts[i - 1], 300);
        for (const CHtmlBox& box : m_view.GetLayout().Boxes())
            EXPECT_FALSE(box.rect.top < starts[i] && box.rect.bottom > starts[i]) << box.text;
    }
}

}  // namespace
