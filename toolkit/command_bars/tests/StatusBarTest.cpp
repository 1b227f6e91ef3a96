// The status bar in a real frame: panes laid out from their string resources with the message
// pane stretched, the key indicators greyed through the command update, text, icons, progress
// and animation drawn and read back from the screen, what a new width repaints, the size grip
// and the text messages.
#include "command_bars/WTKStatusBar.h"

#include "Canvas.h"
#include "MessagePump.h"
#include "StatusBarTestIds.h"

#include "foundation/WTKGlobalData.h"

#include "bars/BarToolTip.h"
#include "docview/FrameWnd.h"
#include "win/ClientDC.h"
#include "win/CmdUI.h"
#include "win/WinApp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "Files.h"

namespace {

// Named application object for the test run; SetUp makes each test's frame its main window and
// TearDown clears that again, so no later test finds a destroyed frame in m_pMainWnd.
class CStatusBarTestApp : public CWinApp {
public:
    CStatusBarTestApp() : CWinApp("WTKStatusBarTests") {}
};
CStatusBarTestApp theApp;

// Frame that notes the id of every WM_COMMAND it receives, so the double-click test can see which
// command the bar sent to its owner.
class CStatusTestFrame : public CFrameWnd {
public:
    std::vector<UINT> m_commands;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        // LOWORD of wParam is the command id; the message still goes on to the base class, so
        // normal command routing is unchanged.
        m_commands.push_back(LOWORD(wParam));
        return CFrameWnd::OnCommand(wParam, lParam);
    }
    // The test's own panes are kept enabled (a pane nobody updates is greyed).
    void OnUpdatePane(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }
    DECLARE_MESSAGE_MAP()
};

// Only ids in the inclusive range ID_TEST_PANE_PROGRESS to ID_TEST_PANE_ICON reach OnUpdatePane.
BEGIN_MESSAGE_MAP(CStatusTestFrame, CFrameWnd)
    ON_UPDATE_COMMAND_UI_RANGE(ID_TEST_PANE_PROGRESS, ID_TEST_PANE_ICON, OnUpdatePane)
END_MESSAGE_MAP()

const UINT kIndicators[] = {0, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};

// A 32-bit icon of one colour, or a monochrome one (mask only, twice the height).
HICON MakeIcon(int cx, int cy, COLORREF clr)
{
    // A negative height makes the DIB top-down, so the fill loop below can treat the pixels as one
    // flat run of cx*cy DWORDs.
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(bmi.bmiHeader);
    bmi.bmiHeader.biWidth = cx;
    bmi.bmiHeader.biHeight = -cy;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    void* pBits = nullptr;
    HBITMAP hColor = ::CreateDIBSection(nullptr, &bmi, DIB_RGB_COLORS, &pBits, nullptr, 0);
    auto* pPixels = static_cast<DWORD*>(pBits);
    // A COLORREF keeps red in its low byte, while a 32-bit DIB pixel is 0xAARRGGBB, so the
    // channels are moved into place and alpha is set to 0xFF for a fully opaque pixel.
    for (int i = 0; i < cx * cy; i++)
        pPixels[i] = 0xFF000000 | (GetRValue(clr) << 16) | (GetGValue(clr) << 8) | GetBValue(clr);
    // CreateBitmap expects each monochrome row padded to 16 bits: a 16-pixel-wide icon needs 2
    // bytes a row, a 20-pixel one 4. An all-zero AND mask lets the colour bitmap show everywhere.
    std::vector<BYTE> zeros(static_cast<size_t>((cx + 15) / 16 * 2 * cy), 0);
    HBITMAP hMask = ::CreateBitmap(cx, cy, 1, 1, zeros.data());
    // TRUE marks an icon, so the hotspot fields are ignored; CreateIconIndirect copies both
    // bitmaps, which is why they can be deleted right after.
    ICONINFO info = {TRUE, 0, 0, hMask, hColor};
    HICON hIcon = ::CreateIconIndirect(&info);
    ::DeleteObject(hColor);
    ::DeleteObject(hMask);
    return hIcon;
}

HICON MakeMonochromeIcon(int cx, int cy)
{
    // AND mask all 0 (opaque), XOR mask all 0 (black).
    std::vector<BYTE> zeros(static_cast<size_t>((cx + 15) / 16 * 2 * cy * 2), 0);
    // With no colour bitmap the mask holds the AND image above the XOR image, hence twice the
    // height: 20x20 gives 40 rows of 4 bytes, 160 bytes in all.
    HBITMAP hMask = ::CreateBitmap(cx, cy * 2, 1, 1, zeros.data());
    ICONINFO info = {TRUE, 0, 0, hMask, nullptr};
    HICON hIcon = ::CreateIconIndirect(&info);
    ::DeleteObject(hMask);
    return hIcon;
}

CRect BoundsOf(const Canvas& canvas, COLORREF clr)
{
    // Starts as an inverted, empty rectangle; a union with an empty rectangle takes the other
    // operand, so the first matching pixel sets the bounds, and a colour that never appears leaves
    // the result empty.
    CRect bounds(canvas.Width(), canvas.Height(), 0, 0);
    for (int y = 0; y < canvas.Height(); y++) {
        for (int x = 0; x < canvas.Width(); x++) {
            if (canvas.Pixel(x, y) == clr)
                bounds |= CRect(x, y, x + 1, y + 1);
        }
    }
    return bounds;
}

int TextWidth(CWTKStatusBar& bar, LPCSTR lpsz)
{
    // Measures with the font the bar itself paints with, on a screen DC, so width expectations
    // follow that font rather than a hard-coded size.
    CClientDC dc(nullptr);
    HGDIOBJ hOld = ::SelectObject(dc, bar.GetCurrentFont());
    const int cx = dc.GetTextExtent(lpsz, static_cast<int>(strlen(lpsz))).cx;
    ::SelectObject(dc, hOld);
    return cx;
}

class StatusBarTest : public ::testing::Test {
protected:
    // Builds a visible 800x300 frame at (20,20) with the bar laid out and painted before each
    // test; the frame has to be visible because tests read pixels back from the screen.
    void SetUp() override
    {
        m_pFrame = new CStatusTestFrame;
        RECT rect = {20, 20, 820, 320};
        ASSERT_TRUE(m_pFrame->Create(nullptr, "Status", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_VISIBLE, rect));
        theApp.m_pMainWnd = m_pFrame;
        ASSERT_TRUE(m_bar.Create(m_pFrame));
        ASSERT_TRUE(m_bar.SetIndicators(kIndicators, 4));
        // RecalcLayout places the bar in the frame, and PumpPending drains the sizing and paint
        // messages that follow, so pane rectangles are final when the test starts.
        m_pFrame->RecalcLayout();
        PumpPending();
    }
    void TearDown() override
    {
        // The bar goes first, then its parent; the IsWindow checks let a test destroy either
        // window itself.
        if (::IsWindow(m_bar.m_hWnd))
            m_bar.DestroyWindow();
        if (m_pFrame != nullptr && ::IsWindow(m_pFrame->m_hWnd))
            m_pFrame->DestroyWindow();
        theApp.m_pMainWnd = nullptr;
        PumpPending();
    }
    CRect PaneRect(int nIndex)
    {
        CRect rect;
        m_bar.GetItemRect(nIndex, &rect);
        return rect;
    }
    // The bar's client area as it shows on the screen.
    void Capture(Canvas& canvas)
    {
        // RDW_UPDATENOW paints synchronously, so the copy taken next shows the bar's current state
        // rather than an earlier picture.
        m_bar.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
        ASSERT_TRUE(canvas.CopyFromWindow(m_bar.m_hWnd, false));
    }
    void SetLock(int nVirtKey, BYTE toggled)
    {
        BYTE keys[256];
        ::GetKeyboardState(keys);
        // The whole state byte is replaced; for a lock key its low bit is the toggle the indicator
        // reflects. Only the calling thread's keyboard state changes, and tests save and restore
        // it around use.
        keys[nVirtKey] = toggled;
        ::SetKeyboardState(keys);
    }

    CStatusTestFrame* m_pFrame = nullptr;
    CWTKStatusBar m_bar;
};

TEST_F(StatusBarTest, PanesTakeTheirTextWidthAndTheMessagePaneStretchesOverTheRest)
{
    EXPECT_EQ(m_bar.GetCount(), 4);
    // Id 0 becomes the message pane: no borders and the stretch flag, so it alone takes up changes
    // in width.
    EXPECT_EQ(m_bar.GetPaneStyle(0), kPaneStyleNoBorders | kWTKPaneStretch);
    EXPECT_EQ(m_bar.GetPaneText(1), CString("CAP"));
    EXPECT_EQ(m_bar.CommandToIndex(ID_INDICATOR_SCRL), 3);
    // An id that is not in the pane list maps to -1.
    EXPECT_EQ(m_bar.CommandToIndex(0xBEEF), -1);

    // Each indicator is its text plus 4; panes sit 2 apart; the last ends where the grip starts.
    const char* texts[] = {"CAP", "NUM", "SCRL"};
    for (int i = 1; i < 4; i++) {
        EXPECT_EQ(PaneRect(i).Width(), TextWidth(m_bar, texts[i - 1]) + 4) << i;
        EXPECT_EQ(PaneRect(i).left, PaneRect(i - 1).right + 2) << i;
    }
    // The first pane starts 4 pixels in from the bar's left edge.
    EXPECT_EQ(PaneRect(0).left, 4);
    const CRect grip = m_bar.GetSizeGripRect();
    ASSERT_FALSE(grip.IsRectEmpty()) << "a sizeable, restored frame shows the grip";
    EXPECT_EQ(PaneRect(3).right, grip.left);

    // The message pane gives way when the frame narrows, and takes the width back.
    const int cxWide = PaneRect(0).Width();
    // From 800 to 650 wide: all 150 pixels come out of the stretched message pane, while the
    // indicators keep their widths and stay against the grip.
    m_pFrame->SetWindowPos(nullptr, 0, 0, 650, 300, SWP_NOMOVE | SWP_NOZORDER);
    PumpPending();
    EXPECT_EQ(PaneRect(0).Width(), cxWide - 150);
    EXPECT_EQ(PaneRect(3).right, m_bar.GetSizeGripRect().left);

    // Height: the font's character height (or the tallest icon), the top border and 4.
    TEXTMETRICA tm = {};
    {
        CClientDC dc(nullptr);
        HGDIOBJ hOld = ::SelectObject(dc, m_bar.GetCurrentFont());
        dc.GetTextMetrics(&tm);
        ::SelectObject(dc, hOld);
    }
    // For example, a font with tmHeight 16 and 3 of internal leading gives 13 + 2 + 4 = 19.
    EXPECT_EQ(m_bar.CalcFixedLayout(TRUE, TRUE).cy, tm.tmHeight - tm.tmInternalLeading + 2 + 4);
    CRect rectBar;
    m_bar.GetWindowRect(&rectBar);
    EXPECT_EQ(rectBar.Height(), m_bar.CalcFixedLayout(TRUE, TRUE).cy);
    HICON hIcon = MakeIcon(32, 32, kRed);
    m_bar.SetPaneIcon(1, hIcon);
    // The 32-pixel icon is taller than the text, so the bar height becomes 32 + 2 + 4 = 38.
    EXPECT_EQ(m_bar.CalcFixedLayout(TRUE, TRUE).cy, 32 + 2 + 4);
    ::DestroyIcon(hIcon);

    // A pane without a string resource fails the call; the panes after it stay empty.
    const UINT broken[] = {ID_INDICATOR_CAPS, ID_TEST_PANE_NO_STRING, ID_INDICATOR_NUM};
    // Pane 1 is the one that fails; pane 0, before it, already holds CAP.
    EXPECT_FALSE(m_bar.SetIndicators(broken, 3));
    EXPECT_EQ(m_bar.GetPaneText(0), CString("CAP"));
    EXPECT_EQ(m_bar.GetItemID(2), 0u);
    EXPECT_TRUE(m_bar.GetPaneText(2).IsEmpty());
}

TEST_F(StatusBarTest, KeyIndicatorsGreyOutThroughTheCommandUpdate)
{
    const struct {
        int nIndex;
        int nVirtKey;
    } rows[] = {{1, VK_CAPITAL}, {2, VK_NUMLOCK}, {3, VK_SCROLL}};
    // The real keyboard state is saved so the toggles set below can be undone for later tests.
    BYTE saved[256];
    ::GetKeyboardState(saved);
    const WTKGlobalData& data = WTKGetGlobalData();
    for (const auto& row : rows) {
        // Each lock is tried off, then on; the pane is expected to be disabled exactly when its
        // key's toggle is off.
        for (BYTE toggled : {0, 1}) {
            SetLock(row.nVirtKey, toggled);
            // A TRUE wParam runs the command-UI update at once, so the style can be read straight
            // after SendMessage.
            m_bar.SendMessage(WM_IDLEUPDATECMDUI, TRUE);
            EXPECT_EQ((m_bar.GetPaneStyle(row.nIndex) & kWTKPaneDisabled) != 0, toggled == 0) << row.nIndex;

            Canvas canvas(800, 40);
            Capture(canvas);
            CRect pane = PaneRect(row.nIndex);
            pane.DeflateRect(1, 1);  // inside the pane's border lines
            // Disabled text is drawn in the grey-text colour and enabled text in the button-text
            // colour; each count checks whichever one applies.
            EXPECT_EQ(canvas.Count(data.clrGrayedText, pane) > 0, toggled == 0) << row.nIndex;
            EXPECT_EQ(canvas.Count(data.clrBtnText, pane) > 10, toggled == 1) << row.nIndex;
        }
    }
    ::SetKeyboardState(saved);
}

TEST_F(StatusBarTest, TextMessagesReachTheMessagePaneAndRespectTheBuffer)
{
    // WM_SETMESSAGESTRING is sent to the frame, not to the bar, and still ends up in pane 0.
    m_pFrame->SendMessage(WM_SETMESSAGESTRING, 0, reinterpret_cast<LPARAM>("Ready"));
    EXPECT_EQ(m_bar.GetPaneText(0), CString("Ready"));
    EXPECT_EQ(m_bar.SendMessage(WM_GETTEXTLENGTH), 5);
    // WM_SETTEXT on the bar also writes pane 0, and it returns 0 while a message pane exists.
    EXPECT_EQ(m_bar.SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>("Loading")), 0);
    EXPECT_EQ(m_bar.GetPaneText(0), CString("Loading"));

    // Each row traces the copy: size 0 leaves the buffer untouched and returns 0, size 4 copies 3
    // characters plus the terminator and returns 4, and size 64 copies all 7 plus the terminator
    // for 8, so the result counts the terminator.
    const struct {
        WPARAM cchBuffer;
        LRESULT expected;
        const char* text;
    } rows[] = {{0, 0, "untouched"}, {1, 1, ""}, {4, 4, "Loa"}, {64, 8, "Loading"}};
    for (const auto& row : rows) {
        char buffer[64] = "untouched";
        EXPECT_EQ(m_bar.SendMessage(WM_GETTEXT, row.cchBuffer, reinterpret_cast<LPARAM>(buffer)), row.expected)
            << row.cchBuffer;
        EXPECT_STREQ(buffer, row.text) << row.cchBuffer;
    }
    // A null buffer gives 0 even with a nonzero size.
    EXPECT_EQ(m_bar.SendMessage(WM_GETTEXT, 8, 0), 0);
    CString strText;
    m_bar.GetWindowText(strText);
    EXPECT_EQ(strText, CString("Loading"));

    // Without a message pane there is nothing to set or read.
    const UINT noMessagePane[] = {ID_INDICATOR_CAPS};
    ASSERT_TRUE(m_bar.SetIndicators(noMessagePane, 1));
    // With no message pane, WM_SETTEXT returns -1, and WM_GETTEXT writes only the terminator and
    // returns 1.
    EXPECT_EQ(m_bar.SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>("Lost")), -1);
    char buffer[8] = "x";
    EXPECT_EQ(m_bar.SendMessage(WM_GETTEXT, sizeof(buffer), reinterpret_cast<LPARAM>(buffer)), 1);
    EXPECT_STREQ(buffer, "");

    // Bad indexes are ignored.
    EXPECT_FALSE(m_bar.SetPaneText(5, "x"));
    // The setter ignores index -1, and the getter reports 0 for it.
    m_bar.SetPaneStyle(-1, kWTKPaneDisabled);
    EXPECT_EQ(m_bar.GetPaneStyle(-1), 0u);
}

TEST_F(StatusBarTest, IconsTakeRoomBeforeTheTextAndAMonochromeIconIsSizedFromItsMask)
{
    const int cxText = TextWidth(m_bar, "CAP");
    HICON hRed = MakeIcon(16, 16, kRed);
    m_bar.SetPaneIcon(1, hRed);
    m_pFrame->RecalcLayout();
    // An icon adds its 16-pixel width plus 4 more to the text-only width of text + 4: a 24-pixel
    // CAP gives 24 + 16 + 4 + 4 = 48.
    EXPECT_EQ(PaneRect(1).Width(), cxText + 16 + 4 + 4);
    Canvas canvas(800, 40);
    Capture(canvas);
    const CRect pane = PaneRect(1);
    // All 256 red pixels lying inside the pane shows the icon is drawn whole and at its own size.
    EXPECT_EQ(canvas.Count(kRed, pane), 16 * 16);
    const CRect red = BoundsOf(canvas, kRed);
    EXPECT_EQ(red.left, pane.left + 2) << "the icon sits at the pane's left";
    // For a pane 22 pixels tall, the icon's top sits 3 below the pane's top.
    EXPECT_EQ(red.top, pane.top + (pane.Height() - 16) / 2) << "vertically centred";

    // A later icon replaces the first; none removes it.
    HICON hBlue = MakeIcon(16, 16, kBlue);
    m_bar.SetPaneIcon(1, hBlue);
    Capture(canvas);
    EXPECT_EQ(canvas.Count(kRed, pane), 0);
    EXPECT_EQ(canvas.Count(kBlue, pane), 16 * 16);
    // A null icon clears the pane's icon.
    m_bar.SetPaneIcon(1, nullptr);
    Capture(canvas);
    EXPECT_EQ(canvas.Count(kBlue, pane), 0);

    // The mask of a monochrome icon holds two images above each other.
    HICON hMono = MakeMonochromeIcon(20, 20);
    m_bar.SetPaneIcon(2, hMono);
    // The 20x20 monochrome icon counts as 20 wide and 20 tall, not the mask's 40, both in the pane
    // width and in the bar height of 20 + 2 + 4 = 26.
    EXPECT_EQ(PaneRect(2).Width(), TextWidth(m_bar, "NUM") + 20 + 4 + 4);
    EXPECT_EQ(m_bar.CalcFixedLayout(TRUE, TRUE).cy, 20 + 2 + 4);
    ::DestroyIcon(hRed);
    ::DestroyIcon(hBlue);
    ::DestroyIcon(hMono);
}

TEST_F(StatusBarTest, ProgressFillsThePaneInProportion)
{
    const UINT panes[] = {0, ID_TEST_PANE_PROGRESS};
    ASSERT_TRUE(m_bar.SetIndicators(panes, 2));
    // A range of 200 and a position of 50 should fill a quarter of the pane's inside.
    m_bar.EnablePaneProgressBar(1, 200, FALSE, kGreen);
    m_bar.SetPaneProgress(1, 50);
    Canvas canvas(800, 40);
    Capture(canvas);
    const CRect pane = PaneRect(1);
    CRect green;
    // Scans the pane's middle row; green starts empty, so the first green column sets both ends
    // and later ones only move the right end.
    for (int x = pane.left; x < pane.right; x++) {
        if (canvas.Pixel(x, pane.CenterPoint().y) == kGreen) {
            if (green.IsRectEmpty())
                green = CRect(x, 0, x + 1, 1);
            green.right = x + 1;
        }
    }
    // Inside the border (2 across, 1 down) and 1 more: a quarter of what is left.
    const int cxInside = pane.Width() - 2 * 2 - 2;
    EXPECT_EQ(green.left, pane.left + 3);
    EXPECT_EQ(green.Width(), cxInside / 4);

    // The position is kept inside the range.
    m_bar.SetPaneProgress(1, 900);
    Capture(canvas);
    // 900 lies past the range of 200, so the fill reaches the pane's inner right edge and goes no
    // further.
    EXPECT_EQ(canvas.Pixel(pane.right - 4, pane.CenterPoint().y), kGreen);
    EXPECT_NE(canvas.Pixel(pane.right + 1, pane.CenterPoint().y), kGreen);
}

TEST_F(StatusBarTest, AnimationWrapsAndNewIndicatorsStopItsTimer)
{
    // Three 16x16 frames, red, green and blue in that order, so each frame can be told apart on
    // screen by its colour.
    HIMAGELIST hList = ::ImageList_Create(16, 16, ILC_COLOR32 | ILC_MASK, 3, 0);
    const COLORREF colours[] = {kRed, kGreen, kBlue};
    for (COLORREF clr : colours) {
        HICON hIcon = MakeIcon(16, 16, clr);
        ::ImageList_AddIcon(hList, hIcon);
        ::DestroyIcon(hIcon);
    }
    // A 60-second interval keeps the real timer from firing during the test; frames are advanced
    // below by sending WM_TIMER by hand, with the pane's command id as the timer id.
    m_bar.SetPaneAnimation(1, hList, 60000);
    m_pFrame->RecalcLayout();
    ::ImageList_Destroy(hList);  // the bar keeps copies

    const CRect pane = PaneRect(1);
    Canvas canvas(800, 40);
    // Four steps show red, green, blue and red again, which checks the wrap from the last frame
    // back to 0; after the loop the frame is 4 % 3 = 1.
    for (int step = 0; step < 4; step++) {
        EXPECT_EQ(m_bar.GetCurrentFrame(1), step % 3);
        Capture(canvas);
        EXPECT_EQ(canvas.Count(colours[step % 3], pane), 16 * 16) << step;
        m_bar.SendMessage(WM_TIMER, ID_INDICATOR_CAPS);
    }
    // A stray timer id changes nothing.
    m_bar.SendMessage(WM_TIMER, 0x7777);
    EXPECT_EQ(m_bar.GetCurrentFrame(1), 1);

    // New indicators release the old panes and stop their timers.
    ASSERT_TRUE(m_bar.SetIndicators(kIndicators, 4));
    // KillTimer failing shows that no timer with the CAPS id was left running, and a further
    // WM_TIMER no longer advances pane 1.
    EXPECT_FALSE(::KillTimer(m_bar.m_hWnd, ID_INDICATOR_CAPS)) << "the animation timer still ran";
    m_bar.SendMessage(WM_TIMER, ID_INDICATOR_CAPS);
    EXPECT_EQ(m_bar.GetCurrentFrame(1), 0);
    Capture(canvas);
    // Green was the frame on show before the reset, and none of it remains in the new pane.
    EXPECT_EQ(canvas.Count(kGreen, PaneRect(1)), 0);
}

TEST_F(StatusBarTest, TheGripShowsOnlyWhereItSizesTheFrame)
{
    CRect grip = m_bar.GetSizeGripRect();
    ASSERT_FALSE(grip.IsRectEmpty());
    CPoint pt(grip.right - 2, grip.CenterPoint().y);
    m_bar.ClientToScreen(&pt);
    // A point just inside the grip's right edge hit-tests as the bottom-right sizing border, so
    // dragging there sizes the frame.
    EXPECT_EQ(m_bar.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(pt.x, pt.y)), HTBOTTOMRIGHT);

    // A maximized frame cannot be resized, so the grip is hidden along with its hit-test area.
    m_pFrame->ShowWindow(SW_MAXIMIZE);
    PumpPending();
    EXPECT_TRUE(m_bar.IsSizeGripHidden());
    EXPECT_TRUE(m_bar.GetSizeGripRect().IsRectEmpty());
    CRect rectBar;
    m_bar.GetClientRect(&rectBar);
    CPoint corner(rectBar.right - 2, rectBar.CenterPoint().y);
    m_bar.ClientToScreen(&corner);
    EXPECT_NE(m_bar.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(corner.x, corner.y)), HTBOTTOMRIGHT);
    // Without the grip the last pane reaches the bar's right edge.
    EXPECT_EQ(PaneRect(3).right, rectBar.right + 1);

    m_pFrame->ShowWindow(SW_RESTORE);
    PumpPending();
    EXPECT_FALSE(m_bar.GetSizeGripRect().IsRectEmpty());
}

// A new width moves the indicators and the grip and ends the message pane elsewhere: only those
// are painted again, never the message pane's start, and the bar then shows what a full repaint
// draws (the message's cut-off end included).
TEST_F(StatusBarTest, ANewWidthRepaintsOnlyWhatThePanesChangeNeeds)
{
    // 200 W's are wider than the message pane, so its text is cut off at the pane's end, and that
    // cut-off end has to be redrawn when the end moves.
    m_bar.SetPaneText(0, std::string(200, 'W').c_str());
    CRect rectBar;
    m_bar.GetWindowRect(&rectBar);
    const struct {
        int cx;
        const char* step;
    } steps[] = {{rectBar.Width() - 100, "narrower"}, {rectBar.Width() - 40, "wider"}};
    for (const auto& step : steps) {
        // Flushes earlier painting, so the update region read after the resize holds only what the
        // resize itself invalidated.
        m_bar.UpdateWindow();
        const int nMessageEnd = PaneRect(0).right;
        m_bar.SetWindowPos(nullptr, 0, 0, step.cx, rectBar.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        CRect rectPending;
        ::GetUpdateRect(m_bar.GetSafeHwnd(), &rectPending, FALSE);
        // Painting starts 4 pixels before the nearer of the old and new message-pane ends: if the
        // end moves from 500 to 400, the update region starts at 396, and everything left of that
        // keeps its pixels.
        EXPECT_EQ(rectPending.left, std::min<int>(nMessageEnd, PaneRect(0).right) - 4)
            << step.step << ": painted from x " << rectPending.left;
        CRect rectClient;
        m_bar.GetClientRect(&rectClient);
        EXPECT_EQ(rectPending.right, rectClient.right) << step.step;

        // Paints only the pending region, then compares the result with a full
        // invalidate-and-paint at the same size.
        m_bar.UpdateWindow();
        Canvas shown(rectClient.Width(), rectClient.Height());
        ASSERT_TRUE(shown.CopyFromWindow(m_bar.m_hWnd, false));
        Canvas fresh(rectClient.Width(), rectClient.Height());
        Capture(fresh);
        EXPECT_TRUE(shown.SamePixels(fresh)) << step.step << ": the bar shows what a full repaint draws";
    }
}

// A progress bar in the stretched pane is filled in proportion to the pane's width and its
// percentage is centred: a new width moves the fill's end and the text, and the bar shows what
// a full repaint draws, whether the pane grew or shrank.
TEST_F(StatusBarTest, AProgressPaneOfANewWidthShowsWhatAFullRepaintDraws)
{
    // Range 100, position 50, percentage text on and a green fill, in the stretched pane.
    m_bar.EnablePaneProgressBar(0, 100, TRUE, kGreen);
    m_bar.SetPaneProgress(0, 50);
    CRect rectBar;
    m_bar.GetWindowRect(&rectBar);
    // Both widths are relative to the starting width: first 160 narrower, then only 40 narrower,
    // so the second step widens the pane again.
    const struct {
        int cx;
        const char* step;
    } steps[] = {{rectBar.Width() - 160, "narrower"}, {rectBar.Width() - 40, "wider"}};
    for (const auto& step : steps) {
        // Each step paints any pending work, resizes, and then paints only what the resize
        // invalidated before the screen copy.
        m_bar.UpdateWindow();
        m_bar.SetWindowPos(nullptr, 0, 0, step.cx, rectBar.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        m_bar.UpdateWindow();
        CRect rectClient;
        m_bar.GetClientRect(&rectClient);
        Canvas shown(rectClient.Width(), rectClient.Height());
        ASSERT_TRUE(shown.CopyFromWindow(m_bar.m_hWnd, false));
        Canvas fresh(rectClient.Width(), rectClient.Height());
        Capture(fresh);
        // Makes sure the comparison is not between two pictures that have no fill at all.
        ASSERT_GT(fresh.Count(kGreen), 0) << step.step << ": no progress drawn";
        EXPECT_TRUE(shown.SamePixels(fresh)) << step.step << ": the bar shows " << shown.Count(kGreen)
                                             << " green pixels where a full repaint draws " << fresh.Count(kGreen);
    }
}

TEST_F(StatusBarTest, DoubleClickOnAPaneTellsTheOwnerWhenAsked)
{
    // Pane 2 is the NUM indicator.
    const CPoint pt = PaneRect(2).CenterPoint();
    m_bar.SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(pt.x, pt.y));
    PumpPending();
    // Double-clicks are ignored until EnablePaneDoubleClick is called; each PumpPending lets any
    // posted command arrive before m_commands is read.
    EXPECT_TRUE(m_pFrame->m_commands.empty());
    m_bar.EnablePaneDoubleClick();
    m_bar.SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(pt.x, pt.y));
    PumpPending();
    ASSERT_EQ(m_pFrame->m_commands.size(), 1u);
    EXPECT_EQ(m_pFrame->m_commands[0], static_cast<UINT>(ID_INDICATOR_NUM));
}

TEST_F(StatusBarTest, Screenshot)
{
    // Five panes: message, icon, progress, CAPS and NUM.
    const UINT panes[] = {0, ID_TEST_PANE_ICON, ID_TEST_PANE_PROGRESS, ID_INDICATOR_CAPS, ID_INDICATOR_NUM};
    ASSERT_TRUE(m_bar.SetIndicators(panes, 5));
    m_bar.SetWindowText("Ready");
    HICON hIcon = MakeIcon(16, 16, kRed);
    m_bar.SetPaneIcon(1, hIcon);
    m_bar.SetTipText(1, "An icon");
    m_pFrame->RecalcLayout();
    m_bar.EnablePaneProgressBar(2, 100, TRUE);
    m_bar.SetPaneProgress(2, 60);
    BYTE saved[256];
    ::GetKeyboardState(saved);
    // CAPS on and NUM off, so the shot shows one enabled and one greyed indicator; the keyboard
    // state is restored as soon as the styles are set.
    SetLock(VK_CAPITAL, 1);
    SetLock(VK_NUMLOCK, 0);
    m_bar.SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    ::SetKeyboardState(saved);
    // Repaints the whole frame, children and non-client area included, before the capture that is
    // written out as a PNG.
    m_pFrame->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
    PumpPending();

    CRect rectFrame;
    m_pFrame->GetWindowRect(&rectFrame);
    Canvas shot(rectFrame.Width(), rectFrame.Height());
    ASSERT_TRUE(shot.CopyFromWindow(m_pFrame->m_hWnd, true));
    EXPECT_TRUE(shot.WritePng(ScreenshotPath("statusbar.png")));
    Canvas bar(800, 40);
    Capture(bar);
    EXPECT_GT(bar.Count(kRed), 0);

    // The pane with a tip is a tool of its own.
    EXPECT_NE(m_bar.GetBarStyle() & CBRS_TOOLTIPS, 0u);
    TTTOOLINFOA info = {};
    info.cbSize = sizeof(info);
    // Hit-testing the icon pane's centre gives the pane's id, its tip text and the pane rectangle
    // as the tool area; the text is released through CBarToolTip::FreeText.
    EXPECT_EQ(m_bar.OnToolHitTest(PaneRect(1).CenterPoint(), &info), static_cast<INT_PTR>(ID_TEST_PANE_ICON));
    EXPECT_STREQ(info.lpszText, "An icon");
    EXPECT_EQ(CRect(info.rect), PaneRect(1));
    CBarToolTip::FreeText(info.lpszText);
    // The CAPS pane has no tip, so it is not a tool, even when there is no TOOLINFO to fill.
    EXPECT_EQ(m_bar.OnToolHitTest(PaneRect(3).CenterPoint(), nullptr), -1);
    ::DestroyIcon(hIcon);
}

}  // namespace
