// The link button: colours by state on pixels, capture while the mouse is over it, the hand
// cursor, and how it opens an address through the shell launcher.
#include "Canvas.h"
#include "HostWindow.h"
#include "HyperLinkButton.h"
#include "RecordingLauncher.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Records the state of every owner-draw call it receives.
class RecordingLink : public CHyperLinkButton {
public:
    // Records the state before drawing. Because DrawItem is virtual, the redraws that the button
    // makes for itself on mouse moves also land here, so tests can read the last state it drew in.
    void DrawItem(LPDRAWITEMSTRUCT item) override
    {
        states.push_back(item->itemState);
        CHyperLinkButton::DrawItem(item);
    }
    std::vector<UINT> states;
};

class HyperLinkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An owner-drawn 160 by 20 control with id 1079. WM_SETFONT then gives it a real font,
        // which is the base the link's underlined drawing is checked against.
        HWND button = host.AddChild("BUTTON", "tolvek.example", BS_OWNERDRAW, 1079, 160, 20);
        ::SendMessageA(button, WM_SETFONT, reinterpret_cast<WPARAM>(::GetStockObject(DEFAULT_GUI_FONT)), 0);
        // After subclassing, messages sent to the control run the link's handlers synchronously,
        // such as OnMouseMove and OnSetCursor.
        link.SubclassWindow(button);
    }
    void TearDown() override
    {
        ::ReleaseCapture();
        // Capture is released first, so a failed capture test leaves none behind. The control is
        // destroyed before the host, whose destructor runs later as a member.
        link.DestroyWindow();
    }

    // lParam carries client coordinates, packed low word x and high word y.
    void MoveTo(int x, int y) { link.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(x, y)); }

    HostWindow host;
    RecordingLink link;
};

TEST_F(HyperLinkTest, ColoursByStateOnPixels)
{
    struct Row {
        UINT state;
        COLORREF expected;
        const char* name;
    } rows[] = {
        {ODS_SELECTED, 0xFF0000, "selected"}, {ODS_SELECTED | ODS_FOCUS, 0xFF0000, "selected with focus"},
        {ODS_DISABLED, 0x999999, "disabled"}, {0, 0x990000, "normal"},
        {ODS_FOCUS, 0x990000, "focused"},
    };
    for (const Row& row : rows) {
        // The canvas starts all white, so any other pixel was drawn by the button.
        Canvas canvas(160, 20, RGB(255, 255, 255));
        DRAWITEMSTRUCT item {};
        item.CtlType = ODT_BUTTON;
        item.CtlID = 1079;
        item.itemAction = ODA_DRAWENTIRE;
        item.itemState = row.state;
        item.hwndItem = link.m_hWnd;
        item.hDC = canvas.Handle();
        item.rcItem = RECT {0, 0, 160, 20};
        link.DrawItem(&item);
        // More than 20 pixels of the state's colour means the caption was drawn in it. Selected
        // wins over focus (0xFF0000 in both selected rows), and focus alone draws in the normal
        // colour.
        EXPECT_GT(canvas.Count(row.expected), 20) << row.name;
        // Transparent background, no frame and no focus rectangle: the corners stay white.
        EXPECT_EQ(canvas.Pixel(0, 0), RGB(255, 255, 255)) << row.name;
        EXPECT_EQ(canvas.Pixel(159, 19), RGB(255, 255, 255)) << row.name;
        const RECT drawn = canvas.BoundsOfOther(RGB(255, 255, 255));
        EXPECT_LT(drawn.left, 4) << row.name << ": left-aligned";
    }
}

TEST_F(HyperLinkTest, UnderlinedCopyOfTheButtonFont)
{
    Canvas canvas(160, 20, RGB(255, 255, 255));
    DRAWITEMSTRUCT item {};
    item.CtlType = ODT_BUTTON;
    item.hwndItem = link.m_hWnd;
    item.hDC = canvas.Handle();
    item.rcItem = RECT {0, 0, 160, 20};
    link.DrawItem(&item);
    // An underline is a run of text-coloured pixels at least as wide as several letters.
    int longestRun = 0;
    // Finds the longest horizontal run of exactly the normal colour. The zeroed itemState (0)
    // draws normal, glyph strokes stay short, and only an underline under the whole caption
    // exceeds 40 pixels.
    for (int y = 0; y < 20; ++y) {
        int run = 0;
        for (int x = 0; x < 160; ++x) {
            run = canvas.Pixel(x, y) == 0x990000 ? run + 1 : 0;
            longestRun = run > longestRun ? run : longestRun;
        }
    }
    EXPECT_GT(longestRun, 40);
}

TEST_F(HyperLinkTest, MouseOverTakesCaptureAndDrawsSelectedMovingOffReleasesIt)
{
    // (5, 5) lies inside the 160 by 20 client area, so the link takes the capture and redraws as
    // ODS_SELECTED.
    MoveTo(5, 5);
    EXPECT_EQ(::GetCapture(), link.m_hWnd);
    ASSERT_FALSE(link.states.empty());
    EXPECT_EQ(link.states.back(), static_cast<UINT>(ODS_SELECTED));

    // (500, 5) is outside it, so the capture is released and the last redraw is in state 0.
    MoveTo(500, 5);
    EXPECT_EQ(::GetCapture(), nullptr);
    EXPECT_EQ(link.states.back(), 0u);
}

TEST_F(HyperLinkTest, SetCursorShowsTheHandCursorAndIsHandled)
{
    // A TRUE result means the handler set the cursor itself instead of leaving it to the default
    // processing.
    const LRESULT handled =
        link.SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(link.m_hWnd), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(handled, TRUE);
    EXPECT_NE(::GetCursor(), nullptr);
    // The cursor is compared with the one loaded from this test program's own module under
    // kHandCursorId, so the test program must carry that resource.
    EXPECT_EQ(::GetCursor(),
              ::LoadCursorA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(CHyperLinkButton::kHandCursorId)));
}

// A launcher result above 32 counts as success. Trace 33: one call. Trace 32: the browser call
// fails, and a second call opens the address itself with no parameters and SW_SHOWNORMAL.
TEST(HyperLinkOpenURL, BrowserProgramFirstThenTheAddressItself)
{
    struct Row {
        INT_PTR browserResult;
        size_t expectedCalls;
        const char* name;
    } rows[] = {
        {42, 1, "browser starts"},
        {33, 1, "just above the failure limit"},
        {32, 2, "result 32 is a failure"},
        {2, 2, "file not found"},
    };
    for (const Row& row : rows) {
        // A fresh launcher for each row. The first call gets the row's result and any second call
        // gets 42. Its destructor restores the previous launcher at the end of each iteration.
        RecordingLauncher launcher({row.browserResult, 42});
        CHyperLinkButton::OpenURL("http://www.tolvek.example/");
        ASSERT_EQ(launcher.calls.size(), row.expectedCalls) << row.name;
        EXPECT_EQ(launcher.calls[0].file, "iexplore.exe") << row.name;
        EXPECT_EQ(launcher.calls[0].parameters, "http://www.tolvek.example/") << row.name;
        EXPECT_EQ(launcher.calls[0].show, SW_SHOWMAXIMIZED) << row.name;
        if (row.expectedCalls == 2) {
            EXPECT_EQ(launcher.calls[1].file, "http://www.tolvek.example/") << row.name;
            EXPECT_EQ(launcher.calls[1].parameters, "") << row.name;
            EXPECT_EQ(launcher.calls[1].show, SW_SHOWNORMAL) << row.name;
        }
    }
}

}  // namespace
