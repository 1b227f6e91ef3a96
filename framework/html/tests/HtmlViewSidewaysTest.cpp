// Pages wider than the view: what cannot break widens the page, the view scrolls sideways by its
// bar, the keys and the wheels, and links, selection, the focus rectangle, the drag and painting
// work at any sideways position.
#include "Canvas.h"
#include "HeldKey.h"
#include "HtmlTestSupport.h"
#include "html/HtmlConstants.h"
#include "html/HtmlDocument.h"
#include "html/HtmlFontCache.h"
#include "html/HtmlLayout.h"
#include "html/HtmlPainter.h"
#include "html/HtmlView.h"
#include "html/ResModuleCache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace {

constexpr int kViewWidth = 400;
constexpr int kViewHeight = 240;

// The help module's Visual Basic page, whose code sample has the longest lines.
const std::string kVisualBasicPage = "res://PendrelEn.dll/21";

bool HasStyle(HWND hWnd, DWORD style)
{
    return (GetWindowLongA(hWnd, GWL_STYLE) & style) != 0;
}

// Room past the page's width in which a page that draws beyond it shows it.
constexpr int kBeyondWidth = 200;
constexpr int kMaxDrawnHeight = 12000;
// What the last glyph of a line may leave blank inside its width.
constexpr int kInkSlack = 4;

// The right end of what a page draws, as a person sees it: the page painted at its left edge
// into a canvas wider than the page's width, the right edge of everything not of the page's
// background.
template <class TPaint>
int DrawnRight(int width, int height, COLORREF background, TPaint&& paint)
{
    const RECT all {0, 0, width + kBeyondWidth, std::min(height, kMaxDrawnHeight)};
    Canvas canvas(all.right, all.bottom, background);
    paint(canvas.Handle(), all);
    return canvas.BoundsOfOther(background).right;
}

// Where the page ends (its scroll range, or the view) against the right end of what it draws:
// nothing is cut off, the last of it keeps a margin, and the page is no wider than that needs.
void ExpectEndsAfterWhatItDraws(const std::string& row, int pageEnd, int drawnRight, bool wider)
{
    EXPECT_LE(drawnRight + HtmlConst::kPageMargin, pageEnd) << row << ": the page draws up to " << drawnRight;
    if (wider) {
        EXPECT_GE(drawnRight + HtmlConst::kPageMargin + kInkSlack, pageEnd)
            << row << ": the page draws only up to " << drawnRight;
    }
}

class HtmlViewSidewaysTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RECT rect {0, 0, kViewWidth, kViewHeight};
        ASSERT_TRUE(m_view.CreateEx(0, nullptr, "", WS_POPUP, rect, nullptr, 0));
    }
    void TearDown() override { m_view.DestroyWindow(); }

    void Go(const std::string& address)
    {
        m_view.Navigate2(address.c_str());
        Pump();
    }
    void Zoom(int level)
    {
        VARIANT in;
        VariantInit(&in);
        in.vt = VT_I4;
        in.lVal = level;
        m_view.ExecWB(OLECMDID_ZOOM, OLECMDEXECOPT_DONTPROMPTUSER, &in, nullptr);
    }
    RECT Client() const
    {
        RECT client;
        GetClientRect(m_view.m_hWnd, &client);
        return client;
    }
    int MaxLeft() const { return std::max(0, m_view.GetLayout().ContentWidth() - int(Client().right)); }
    const CHtmlBox* Box(const std::string& text) const
    {
        for (const CHtmlBox& box : m_view.GetLayout().Boxes())
            if (box.text.find(text) != std::string::npos)
                return &box;
        return nullptr;
    }
    // A page point where the view shows it now.
    POINT InClient(POINT page) const { return POINT {page.x - m_view.GetScrollLeft(), page.y - m_view.GetScrollTop()}; }
    // The window as it shows now against the page drawn afresh at its scroll position.
    void ExpectShownAsFresh(const char* what)
    {
        const RECT client = Client();
        Canvas shown(client.right, client.bottom, kBlack);
        ASSERT_TRUE(shown.CopyFromWindow(m_view.m_hWnd, false)) << what;
        Canvas fresh(client.right, client.bottom, kBlack);
        m_view.DrawPage(fresh.Handle(), client, m_view.GetScrollTop(), m_view.GetScrollLeft());
        EXPECT_TRUE(shown.SamePixels(fresh))
            << what << " at " << m_view.GetScrollLeft() << "," << m_view.GetScrollTop();
    }

    CHtmlView m_view;
};

TEST(HtmlLayoutWidth, WhatCannotBreakWidensThePageAndNothingStartsLeftOfIt)
{
    struct Case {
        const char* what;
        const char* html;
        int width;
        bool wider;
        int lines = -1;  // the text lines expected; -1: any number
    } cases[] = {
        {"words that fit", "<p>a few short words that wrap onto lines</p>", 200, false},
        {"a long word", "<p>a Pneumonoultramicroscopicsilicovolcanoconiosis word</p>", 200, true},
        {"a long centred word", "<p align=center>Pneumonoultramicroscopicsilicovolcanoconiosis</p>", 200, true},
        {"a preformatted line", "<pre>a preformatted line that does not wrap at all, whatever the width</pre>", 200,
         true, 1},
        {"a preformatted line of several elements",
         "<pre>a preformatted line <b>that does not</b> wrap <a href=x>at all</a>, whatever the width</pre>", 200, true,
         1},
        {"a wide table", "<table border=1><tr><td>Anotherunbreakablewordinsideatable</td><td>x</td></tr></table>", 200,
         true},
        {"a wide picture", "<p><img width=500 height=10 alt=x></p>", 200, true},
        {"a wide picture floating right", "<p><img align=right width=500 height=10 alt=x>text</p>", 200, true},
        {"a rule", "<hr>", 200, false},
    };
    CResModuleCache modules;
    CHtmlFontCache fonts;
    for (const Case& c : cases) {
        CHtmlDocument document;
        document.LoadText("res://none.dll/1", c.html, modules);
        CHtmlLayout layout;
        layout.Build(document, fonts, c.width, HtmlConst::kDefaultZoom);
        EXPECT_EQ(layout.Width(), c.width) << c.what;
        EXPECT_EQ(layout.ContentWidth() > c.width, c.wider) << c.what << ": " << layout.ContentWidth();
        std::set<LONG> tops;
        for (const CHtmlBox& box : layout.Boxes()) {
            if (box.kind == HtmlBoxKind::Text)
                tops.insert(box.rect.top);
            EXPECT_GE(box.rect.left, 0) << c.what;
        }
        const int drawn =
            DrawnRight(layout.ContentWidth(), layout.Height(), layout.Background(), [&](HDC dc, RECT all) {
                CHtmlPainter::Paint(dc, layout, fonts, POINT {0, 0}, all, -1);
            });
        ExpectEndsAfterWhatItDraws(c.what, layout.ContentWidth(), drawn, c.wider);
        if (c.lines >= 0) {
            EXPECT_EQ(int(tops.size()), c.lines) << c.what;
        }
    }
}

TEST_F(HtmlViewSidewaysTest, TheBarSpansTheLaidOutWidthWhereItExceedsTheView)
{
    struct Case {
        std::string address;
        int zoom;
        int width;
        bool wider;
    } cases[] = {
        {PageAddress("WIDE"), HtmlConst::kDefaultZoom, kViewWidth, true},
        {PageAddress("WIDE"), 0, 1400, false},
        {PageAddress("1"), HtmlConst::kDefaultZoom, kViewWidth, false},
        {PageAddress("1"), 4, 160, true},
        {kVisualBasicPage, 3, 640, true},
        {kVisualBasicPage, 4, 760, true},
        {kVisualBasicPage, 0, 1400, false},
    };
    for (const Case& c : cases) {
        const std::string row = c.address + " zoom " + std::to_string(c.zoom) + " width " + std::to_string(c.width);
        m_view.SetWindowPos(nullptr, 0, 0, c.width, kViewHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        Zoom(c.zoom);
        Go(c.address);
        const int content = m_view.GetLayout().ContentWidth();
        const int clientWidth = Client().right;
        EXPECT_EQ(content > clientWidth, c.wider) << row << ": content " << content << ", view " << clientWidth;
        EXPECT_EQ(HasStyle(m_view.m_hWnd, WS_HSCROLL), c.wider) << row;
        SCROLLINFO si {};
        si.cbSize = sizeof(si);
        si.fMask = SIF_ALL;
        ASSERT_TRUE(GetScrollInfo(m_view.m_hWnd, SB_HORZ, &si)) << row;
        EXPECT_EQ(si.nMin, 0) << row;
        EXPECT_EQ(si.nMax, content - 1) << row;
        EXPECT_EQ(int(si.nPage), clientWidth) << row;
        const CHtmlLayout& layout = m_view.GetLayout();
        const int drawn = DrawnRight(content, layout.Height(), layout.Background(),
                                     [&](HDC dc, RECT all) { m_view.DrawPage(dc, all, 0, 0); });
        ExpectEndsAfterWhatItDraws(row, c.wider ? si.nMax + 1 : clientWidth, drawn, c.wider);
        m_view.SendMessage(WM_HSCROLL, SB_RIGHT, 0);
        EXPECT_EQ(m_view.GetScrollLeft(), std::max(0, content - clientWidth)) << row;
        EXPECT_EQ(GetScrollPos(m_view.m_hWnd, SB_HORZ), m_view.GetScrollLeft()) << row;
    }
}

TEST_F(HtmlViewSidewaysTest, ScrollsSidewaysWithTheBarKeysAndWheels)
{
    Go(PageAddress("WIDE"));
    ASSERT_GT(MaxLeft(), 3 * kViewWidth / 2) << "the page is not wide enough for the steps";
    const int page = int(Client().right) - HtmlConst::kLineStep;
    UINT chars = 3, lines = 3;
    SystemParametersInfoA(SPI_GETWHEELSCROLLCHARS, 0, &chars, 0);
    SystemParametersInfoA(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    const int tilt = int(chars) * HtmlConst::kLineStep, notch = int(lines) * HtmlConst::kLineStep;
    struct Step {
        UINT message;
        WPARAM wParam;
        int expected;  // -1: the right end
    } steps[] = {
        {WM_KEYDOWN, VK_RIGHT, HtmlConst::kLineStep},
        {WM_KEYDOWN, VK_LEFT, 0},
        {WM_KEYDOWN, VK_LEFT, 0},
        {WM_HSCROLL, SB_LINERIGHT, HtmlConst::kLineStep},
        {WM_HSCROLL, SB_PAGERIGHT, HtmlConst::kLineStep + page},
        {WM_HSCROLL, SB_PAGELEFT, HtmlConst::kLineStep},
        {WM_HSCROLL, SB_LINELEFT, 0},
        {WM_HSCROLL, SB_RIGHT, -1},
        {WM_KEYDOWN, VK_RIGHT, -1},
        {WM_HSCROLL, SB_LEFT, 0},
        {WM_MOUSEHWHEEL, MAKEWPARAM(0, WHEEL_DELTA), tilt},
        {WM_MOUSEHWHEEL, MAKEWPARAM(0, WORD(-WHEEL_DELTA)), 0},
        {WM_MOUSEWHEEL, MAKEWPARAM(MK_SHIFT, WORD(-WHEEL_DELTA)), notch},
        {WM_MOUSEWHEEL, MAKEWPARAM(MK_SHIFT, WHEEL_DELTA), 0},
        // Up and down leave the sideways position alone.
        {WM_KEYDOWN, VK_RIGHT, HtmlConst::kLineStep},
        {WM_KEYDOWN, VK_DOWN, HtmlConst::kLineStep},
        {WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(-WHEEL_DELTA)), HtmlConst::kLineStep},
    };
    for (const Step& step : steps) {
        m_view.SendMessage(step.message, step.wParam, 0);
        const int expected = step.expected < 0 ? MaxLeft() : step.expected;
        EXPECT_EQ(m_view.GetScrollLeft(), expected) << std::hex << step.message << " " << step.wParam;
        EXPECT_EQ(GetScrollPos(m_view.m_hWnd, SB_HORZ), expected);
    }
    EXPECT_EQ(m_view.GetScrollTop(), HtmlConst::kLineStep + notch);
}

TEST_F(HtmlViewSidewaysTest, TheBarGoesWhenThePageFitsAndEveryNewPageStartsAtItsLeftEdge)
{
    Go(PageAddress("WIDE"));
    m_view.SendMessage(WM_HSCROLL, SB_RIGHT, 0);
    ASSERT_GT(m_view.GetScrollLeft(), 0);
    // A wider view: the whole width in view, the bar gone.
    m_view.SetWindowPos(nullptr, 0, 0, 2000, kViewHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(m_view.GetScrollLeft(), 0);
    EXPECT_FALSE(HasStyle(m_view.m_hWnd, WS_HSCROLL));
    m_view.SetWindowPos(nullptr, 0, 0, kViewWidth, kViewHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_TRUE(HasStyle(m_view.m_hWnd, WS_HSCROLL));
    // Another page that fits.
    m_view.SendMessage(WM_HSCROLL, SB_RIGHT, 0);
    Go(PageAddress("2"));
    EXPECT_EQ(m_view.GetScrollLeft(), 0);
    EXPECT_FALSE(HasStyle(m_view.m_hWnd, WS_HSCROLL));
    // A wide page again starts at its left edge, also when it is the same one.
    Go(PageAddress("WIDE"));
    m_view.SendMessage(WM_HSCROLL, SB_RIGHT, 0);
    Go(PageAddress("WIDE"));
    EXPECT_EQ(m_view.GetScrollLeft(), 0);
    EXPECT_TRUE(HasStyle(m_view.m_hWnd, WS_HSCROLL));
    // A smaller text size that fits takes the bar away too.
    m_view.SetWindowPos(nullptr, 0, 0, 1400, kViewHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    Zoom(4);
    ASSERT_TRUE(HasStyle(m_view.m_hWnd, WS_HSCROLL));
    m_view.SendMessage(WM_HSCROLL, SB_RIGHT, 0);
    Zoom(0);
    EXPECT_EQ(m_view.GetScrollLeft(), 0);
    EXPECT_FALSE(HasStyle(m_view.m_hWnd, WS_HSCROLL));
}

TEST_F(HtmlViewSidewaysTest, LinksSelectionAndTheFocusFollowTheSidewaysPosition)
{
    Go(PageAddress("WIDE"));
    const CHtmlLayout& layout = m_view.GetLayout();
    ASSERT_EQ(layout.Links().size(), 2u);
    const RECT last = LinkBounds(layout, 1);
    ASSERT_GT(last.left, kViewWidth) << "the last link must lie right of the view";

    // Tab to the last link brings it into view sideways; back to the first brings the left edge.
    m_view.SendMessage(WM_KEYDOWN, VK_TAB, 0);
    EXPECT_EQ(m_view.GetScrollLeft(), 0);
    m_view.SendMessage(WM_KEYDOWN, VK_TAB, 0);
    ASSERT_EQ(m_view.GetFocusedLink(), 1);
    const int width = Client().right;
    EXPECT_GE(last.left, m_view.GetScrollLeft());
    EXPECT_LE(last.right, m_view.GetScrollLeft() + width);
    // The focus rectangle is drawn where the link shows.
    m_view.ShowWindow(SW_SHOWNOACTIVATE);
    m_view.SetFocus();
    const RECT client = Client();
    Canvas focused(client.right, client.bottom, kBlack), unfocused(client.right, client.bottom, kBlack);
    m_view.DrawPage(focused.Handle(), client, m_view.GetScrollTop(), m_view.GetScrollLeft());
    SetFocus(nullptr);
    m_view.DrawPage(unfocused.Handle(), client, m_view.GetScrollTop(), m_view.GetScrollLeft());
    const POINT edge = InClient(POINT {last.left, last.top});
    int changed = 0;
    for (int y = edge.y; y < edge.y + (last.bottom - last.top); ++y)
        changed += focused.Pixel(edge.x, y) != unfocused.Pixel(edge.x, y) ? 1 : 0;
    EXPECT_GT(changed, 2) << "no focus rectangle at client " << edge.x << "," << edge.y;

    // A double-click selects the word under the pointer where the page shows now.
    const int middle = (last.top + last.bottom) / 2;
    const POINT onLast = InClient(POINT {last.left + 3, middle});
    ASSERT_GE(onLast.x, 0);
    m_view.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, Point(onLast));
    EXPECT_EQ(std::string(m_view.GetSelectedText()), "last");
    m_view.SendMessage(WM_LBUTTONUP, 0, Point(onLast));

    // A drag along the preformatted line held right of the view scrolls on sideways and the
    // selection grows with it.
    m_view.SendMessage(WM_HSCROLL, SB_LEFT, 0);
    const CHtmlBox* first = Box("A preformatted");
    ASSERT_TRUE(first);
    const POINT press = InClient(POINT {first->rect.left + 1, (first->rect.top + first->rect.bottom) / 2});
    const POINT beyond {width + 40, press.y};
    m_view.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, Point(press));
    m_view.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, Point(beyond));
    const std::size_t before = std::string(m_view.GetSelectedText()).size();
    m_view.SendMessage(WM_TIMER, HtmlConst::kSelectionScrollTimer, 0);
    m_view.SendMessage(WM_TIMER, HtmlConst::kSelectionScrollTimer, 0);
    EXPECT_GT(m_view.GetScrollLeft(), 0);
    EXPECT_GT(std::string(m_view.GetSelectedText()).size(), before);
    m_view.SendMessage(WM_LBUTTONUP, 0, Point(beyond));

    // A click on the last link where it shows follows it.
    m_view.SendMessage(WM_HSCROLL, SB_RIGHT, 0);
    const POINT click = InClient(POINT {last.left + 3, middle});
    m_view.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, Point(click));
    m_view.SendMessage(WM_LBUTTONUP, 0, Point(click));
    Pump();
    EXPECT_EQ(std::string(m_view.GetLocationURL()), PageAddress("2"));
}

TEST_F(HtmlViewSidewaysTest, PaintsTheScrolledPageAsAFreshPaintAtThatPosition)
{
    Go(PageAddress("WIDE"));
    m_view.ShowWindow(SW_SHOWNOACTIVATE);
    m_view.UpdateWindow();
    m_view.SendMessage(WM_KEYDOWN, VK_DOWN, 0);
    m_view.SendMessage(WM_HSCROLL, SB_PAGERIGHT, 0);
    m_view.SendMessage(WM_KEYDOWN, VK_RIGHT, 0);
    m_view.UpdateWindow();
    ExpectShownAsFresh("scrolled");
    // A part of the window painted again (as when a menu over it closes) shows the same.
    const RECT band {120, 90, 260, 200};
    m_view.InvalidateRect(&band, FALSE);
    m_view.UpdateWindow();
    ExpectShownAsFresh("a band painted again");
    // With a selection, and after a text size change at this position.
    m_view.SelectAll();
    m_view.UpdateWindow();
    ExpectShownAsFresh("selected");
    const int leftBefore = m_view.GetScrollLeft();
    Zoom(4);
    m_view.UpdateWindow();
    EXPECT_GT(m_view.GetScrollLeft(), leftBefore) << "the same part of a wider page";
    EXPECT_LE(m_view.GetScrollLeft(), MaxLeft());
    ExpectShownAsFresh("largest");
    // The text is the page's, wherever it is scrolled.
    EXPECT_NE(std::string(m_view.GetSelectedText()).find("Pneumonoultramicroscopic"), std::string::npos);
}

}  // namespace
