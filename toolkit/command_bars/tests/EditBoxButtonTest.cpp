// The edit box button on real toolbars: text shared between buttons of one command, the
// archive, the fallback on a vertical bar, Tab and Escape, the hover leave tracking, and the bar's
// prompt for its controls, which goes when the pointer leaves the bar through one.
#include "ToolBarTestSupport.h"

#include "command_bars/WTKMouseLeaveTimer.h"
#include "command_bars/WTKToolbarComboBoxButton.h"
#include "command_bars/WTKToolbarEditBoxButton.h"
#include "command_bars/WTKToolbarEditCtrl.h"

#include "Canvas.h"

#include "core/Archive.h"
#include "core/MemFile.h"
#include "win/ComboBox.h"
#include "win/FrameworkRes.h"
#include "win/TickClock.h"

#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr UINT ID_FIND = 0x9101;
constexpr UINT ID_REPLACE = 0x9102;

class EditBoxButtonTest : public ToolBarFrameTest {
protected:
    EditBoxButtonTest() : ToolBarFrameTest(0xE820) {}
    static CWTKToolbarEditBoxButton* AddEditBox(CWTKToolBar* pBar, UINT nId, DWORD dwStyle = ES_AUTOHSCROLL)
    {
        const int iIndex = pBar->InsertButton(CWTKToolbarEditBoxButton(nId, -1, dwStyle, 120));
        return dynamic_cast<CWTKToolbarEditBoxButton*>(pBar->GetButton(iIndex));
    }
    // The edit notifications the bar posted to the frame for a command, taken off the queue.
    std::vector<HWND> TakePostedNotifications(UINT nId)
    {
        std::vector<HWND> from;
        MSG msg;
        while (::PeekMessageA(&msg, m_pFrame->GetSafeHwnd(), WM_COMMAND, WM_COMMAND, PM_REMOVE))
            if (LOWORD(msg.wParam) == nId && HIWORD(msg.wParam) == EN_UPDATE)
                from.push_back(reinterpret_cast<HWND>(msg.lParam));
        return from;
    }
};

CString WindowText(CWnd* pWnd)
{
    CString str;
    pWnd->GetWindowText(str);
    return str;
}

void Type(CWnd* pEdit, const char* psz)
{
    for (; *psz; ++psz)
        pEdit->SendMessage(WM_CHAR, static_cast<BYTE>(*psz), 1);
}

std::vector<BYTE> Store(CObject& obj)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        obj.Serialize(ar);
        ar.Close();
    }
    const UINT nLength = static_cast<UINT>(file.GetLength());
    BYTE* pBytes = file.Detach();
    std::vector<BYTE> bytes(pBytes, pBytes + nLength);
    free(pBytes);
    return bytes;
}

void Load(CObject& obj, std::vector<BYTE> bytes)
{
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    obj.Serialize(ar);
}

TEST_F(EditBoxButtonTest, TypingInOneButtonSharesTheTextWithTheOthersOfItsCommand)
{
    CWTKToolBar* pBar1 = AddBar();
    CWTKToolBar* pBar2 = AddBar();
    ASSERT_TRUE(pBar1 && pBar2);
    CWTKToolbarEditBoxButton* pFind1 = AddEditBox(pBar1, ID_FIND);
    CWTKToolbarEditBoxButton* pReplace = AddEditBox(pBar1, ID_REPLACE);
    CWTKToolbarEditBoxButton* pFind2 = AddEditBox(pBar2, ID_FIND);
    ASSERT_TRUE(pFind1 && pReplace && pFind2);
    Layout();
    ASSERT_NE(pFind1->GetEditBox(), nullptr);
    ASSERT_NE(pFind2->GetEditBox(), nullptr);
    TakePostedNotifications(ID_FIND);

    Type(pFind1->GetEditBox(), "ab");
    EXPECT_STREQ(WindowText(pFind2->GetEditBox()), "ab");
    EXPECT_STREQ(pFind2->GetContents(), "ab");
    EXPECT_STREQ(pReplace->GetContents(), "") << "another command keeps its text";
    // One command per keystroke, all from the typed-in control; none from the follower.
    const std::vector<HWND> from = TakePostedNotifications(ID_FIND);
    EXPECT_EQ(from, std::vector<HWND>(2, pFind1->GetEditBox()->GetSafeHwnd()));

    // The text survives the control's re-creation on another bar.
    CWTKToolBar* pBar3 = AddBar();
    pFind2->OnChangeParentWnd(nullptr);
    EXPECT_EQ(pFind2->GetEditBox(), nullptr);
    EXPECT_STREQ(pFind2->GetContents(), "ab");
    pFind2->OnChangeParentWnd(pBar3);
    ASSERT_NE(pFind2->GetEditBox(), nullptr);
    EXPECT_STREQ(WindowText(pFind2->GetEditBox()), "ab");
    pFind2->OnChangeParentWnd(pBar2);
    TakePostedNotifications(ID_FIND);
}

TEST_F(EditBoxButtonTest, ArchiveRoundTripAndAnEmptySavedTextNeverEmptiesTheKeptOne)
{
    CWTKToolBar* pBar = AddBar();
    ASSERT_NE(pBar, nullptr);
    CWTKToolbarEditBoxButton* pOnBar = AddEditBox(pBar, ID_FIND, ES_AUTOHSCROLL | ES_UPPERCASE);
    ASSERT_NE(pOnBar, nullptr);
    Layout();
    pOnBar->SetContents("WHERE");

    CWTKToolbarEditBoxButton read;
    Load(read, Store(*pOnBar));
    EXPECT_EQ(read.m_nID, ID_FIND);
    EXPECT_EQ(read.GetWidth(), 120);
    EXPECT_EQ(read.GetEditStyle(), CWTKToolbarEditBoxButton::kDefaultEditStyle | ES_UPPERCASE);
    EXPECT_STREQ(read.GetContents(), "WHERE");
    EXPECT_EQ(read.m_rect.Width(), 120);

    // Without a control the archive holds an empty text, and the button keeps its own.
    CWTKToolbarEditBoxButton loose(ID_FIND, -1, ES_AUTOHSCROLL, 90);
    loose.SetContents("kept");
    const std::vector<BYTE> bytes = Store(loose);
    const std::vector<BYTE> tail = {90, 0, 0, 0, 0x80, 0, 0, 0x50, 0};  // width, style, empty text
    ASSERT_GE(bytes.size(), tail.size());
    EXPECT_EQ(std::vector<BYTE>(bytes.end() - static_cast<std::ptrdiff_t>(tail.size()), bytes.end()), tail);
    EXPECT_STREQ(loose.GetContents(), "kept");
    Load(read, bytes);
    EXPECT_STREQ(read.GetContents(), "");

    // Damaged widths fall back to the default; the control stays a visible child.
    const struct {
        int iWidth;
        DWORD dwStyle;
        int iExpectedWidth;
    } cases[] = {
        {-5, ES_AUTOHSCROLL, 150},
        {0, ES_AUTOHSCROLL, 150},
        {100000, ES_AUTOHSCROLL, 150},
        {300, WS_POPUP | ES_AUTOHSCROLL, 300},
    };
    for (const auto& c : cases) {
        std::vector<BYTE> damaged = bytes;
        const size_t at = damaged.size() - tail.size();
        memcpy(&damaged[at], &c.iWidth, 4);
        memcpy(&damaged[at + 4], &c.dwStyle, 4);
        CWTKToolbarEditBoxButton button;
        Load(button, damaged);
        EXPECT_EQ(button.GetWidth(), c.iExpectedWidth) << c.iWidth;
        EXPECT_EQ(button.GetEditStyle(), ES_AUTOHSCROLL | WS_CHILD | WS_VISIBLE) << c.iWidth;
    }
}

TEST_F(EditBoxButtonTest, VerticalBarShowsAnOrdinaryButtonAndNoControl)
{
    CWTKToolBar* pTop = AddBar(CBRS_TOP);
    CWTKToolBar* pLeft = AddBar(CBRS_LEFT);
    ASSERT_TRUE(pTop && pLeft);
    CWTKToolbarEditBoxButton* pHorz = AddEditBox(pTop, ID_FIND);
    CWTKToolbarEditBoxButton* pVert = AddEditBox(pLeft, ID_FIND);
    ASSERT_TRUE(pHorz && pVert);
    Layout();

    CRect rectHorz, rectVert;
    pTop->GetItemRect(0, &rectHorz);
    pLeft->GetItemRect(0, &rectVert);
    EXPECT_EQ(rectHorz.Width(), 120);
    EXPECT_TRUE(pHorz->GetEditBox()->IsWindowVisible());
    EXPECT_LT(rectVert.Width(), 60) << "measured as an ordinary button";
    EXPECT_FALSE(pVert->GetEditBox()->IsWindowVisible());
    EXPECT_FALSE(pVert->OnClick(pLeft)) << "the press is the button's own";
    EXPECT_TRUE(pHorz->OnClick(pTop)) << "the press belongs to the control";
    // Hiding and showing follows the last measurement.
    pVert->OnShow(TRUE);
    EXPECT_FALSE(pVert->GetEditBox()->IsWindowVisible());
}

TEST_F(EditBoxButtonTest, TabMovesToTheNextControlAndEscapeReturnsToTheFrame)
{
    CWTKToolBar* pBar = AddBar();
    ASSERT_NE(pBar, nullptr);
    CWTKToolbarEditBoxButton* pFirst = AddEditBox(pBar, ID_FIND, ES_AUTOHSCROLL | WS_TABSTOP);
    CWTKToolbarEditBoxButton* pSecond = AddEditBox(pBar, ID_REPLACE, ES_AUTOHSCROLL | WS_TABSTOP);
    ASSERT_TRUE(pFirst && pSecond);
    Layout();
    m_pFrame->SetForegroundWindow();
    PumpPending();
    pFirst->GetEditBox()->SetFocus();
    ASSERT_EQ(::GetFocus(), pFirst->GetEditBox()->GetSafeHwnd());
    EXPECT_TRUE(pFirst->IsHighlighted());

    MSG msg {};
    msg.hwnd = pFirst->GetEditBox()->GetSafeHwnd();
    msg.message = WM_KEYDOWN;
    msg.wParam = VK_TAB;
    EXPECT_TRUE(pFirst->GetEditBox()->PreTranslateMessage(&msg));
    EXPECT_EQ(::GetFocus(), pSecond->GetEditBox()->GetSafeHwnd());
    EXPECT_FALSE(pFirst->IsHighlighted());
    EXPECT_TRUE(pSecond->IsHighlighted());

    msg.hwnd = pSecond->GetEditBox()->GetSafeHwnd();
    msg.wParam = VK_ESCAPE;
    EXPECT_TRUE(pSecond->GetEditBox()->PreTranslateMessage(&msg));
    EXPECT_EQ(::GetFocus(), m_pFrame->GetSafeHwnd());
    EXPECT_FALSE(pSecond->IsHighlighted());

    msg.wParam = 'A';
    EXPECT_FALSE(pSecond->GetEditBox()->PreTranslateMessage(&msg)) << "other keys are the edit's";
}

// The timers started, as SetTimer was asked for them (each is started for real as well).
struct StartedTimer {
    HWND hWnd;
    UINT_PTR nId;
    TIMERPROC pfnProc;
};
std::vector<StartedTimer> g_startedTimers;

UINT_PTR RecordTimer(HWND hWnd, UINT_PTR nIDEvent, UINT uElapse, TIMERPROC pfnProc)
{
    g_startedTimers.push_back({hWnd, nIDEvent, pfnProc});
    return ::SetTimer(hWnd, nIDEvent, uElapse, pfnProc);
}

// The edit tracks the mouse's leave through the toolkit's leave timer, whose ticks the test
// gives by hand.
TEST_F(EditBoxButtonTest, LeaveTimerTicksRemoveTheHoverOnlyOnceTheCursorIsOutside)
{
    CWTKToolBar* pBar = AddBar();
    ASSERT_NE(pBar, nullptr);
    CWTKToolbarEditBoxButton* pButton = AddEditBox(pBar, ID_FIND);
    ASSERT_NE(pButton, nullptr);
    Layout();
    CWTKToolbarEditCtrl* pEdit = pButton->GetEditBox();
    const HWND hEdit = pEdit->GetSafeHwnd();
    CRect rect;
    pEdit->GetWindowRect(&rect);
    const auto tick = [&] {
        CWTKMouseLeaveTimer::TimerProc(hEdit, WM_TIMER, TME_LEAVE, 0);
    };

    // The system's own move over the control may start the tracking already.
    g_startedTimers.clear();
    FwSetTimerFunctions(&RecordTimer, nullptr);
    ::SetCursorPos(rect.CenterPoint().x, rect.CenterPoint().y);
    PumpPending();
    pEdit->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(4, 4));
    FwSetTimerFunctions(nullptr, nullptr);
    EXPECT_TRUE(pButton->IsHighlighted());
    EXPECT_TRUE(pEdit->IsTracked());
    ASSERT_EQ(g_startedTimers.size(), 1u);
    EXPECT_EQ(g_startedTimers[0].hWnd, hEdit);
    EXPECT_EQ(g_startedTimers[0].nId, static_cast<UINT_PTR>(TME_LEAVE));
    EXPECT_EQ(g_startedTimers[0].pfnProc, &CWTKMouseLeaveTimer::TimerProc);
    tick();
    PumpPending();
    EXPECT_TRUE(pButton->IsHighlighted()) << "the cursor is still over the control";
    EXPECT_TRUE(pEdit->IsTracked());

    ::SetCursorPos(rect.left - 30, rect.bottom + 60);
    PumpPending();  // the system's own moves come first
    tick();
    PumpPending();
    EXPECT_FALSE(pButton->IsHighlighted());
    EXPECT_FALSE(pEdit->IsTracked());
    // The tick stopped the timer: the edit's own procedure never sees one.
    EXPECT_FALSE(::KillTimer(hEdit, TME_LEAVE));

    // With the focus the highlight stays after the mouse leaves.
    m_pFrame->SetForegroundWindow();
    pEdit->SetFocus();
    ::SetCursorPos(rect.CenterPoint().x, rect.CenterPoint().y);
    PumpPending();
    pEdit->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(4, 4));
    ::SetCursorPos(rect.left - 30, rect.bottom + 60);
    PumpPending();  // the system's own moves come first
    tick();
    PumpPending();
    EXPECT_TRUE(pButton->IsHighlighted());
    EXPECT_FALSE(pEdit->IsTracked());
}

// Counts the timer ticks that the thread's message loop takes for one window.
class TickCounter {
public:
    explicit TickCounter(HWND hWnd)
    {
        s_hWnd = hWnd;
        s_nTicks = 0;
        m_hHook = ::SetWindowsHookExA(WH_GETMESSAGE, &Count, nullptr, ::GetCurrentThreadId());
    }
    ~TickCounter() { ::UnhookWindowsHookEx(m_hHook); }
    TickCounter(const TickCounter&) = delete;
    TickCounter& operator=(const TickCounter&) = delete;
    int Ticks() const { return s_nTicks; }

private:
    static LRESULT CALLBACK Count(int nCode, WPARAM wParam, LPARAM lParam)
    {
        const auto* pMsg = reinterpret_cast<const MSG*>(lParam);
        if (nCode == HC_ACTION && wParam == PM_REMOVE && pMsg->message == WM_TIMER && pMsg->hwnd == s_hWnd)
            ++s_nTicks;
        return ::CallNextHookEx(nullptr, nCode, wParam, lParam);
    }
    static HWND s_hWnd;
    static int s_nTicks;
    HHOOK m_hHook = nullptr;
};

HWND TickCounter::s_hWnd = nullptr;
int TickCounter::s_nTicks = 0;

// Pumps for a while, as a message loop does while the pointer rests.
void PumpFor(DWORD dwMs)
{
    const DWORD dwStart = ::GetTickCount();
    while (::GetTickCount() - dwStart < dwMs) {
        PumpPending();
        ::Sleep(10);
    }
}

// The moves over a control go to the control, never to its bar: the bar's prompt for it stays
// only while the pointer is over the bar, and comes back with the pointer. While the pointer
// rests on the control, the bar's watch stops once it has seen it there: it does not tick on
// (each tick would restart the idle updates), and still sees the pointer go.
TEST_F(EditBoxButtonTest, PromptOfAControlGoesWhenThePointerLeavesTheBarThroughIt)
{
    CWTKToolBar* pBar = AddBar(CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY);
    ASSERT_NE(pBar, nullptr);
    CWTKToolbarEditBoxButton* pEditButton = AddEditBox(pBar, ID_FIND);
    ASSERT_NE(pEditButton, nullptr);
    const int iCombo = pBar->InsertButton(CWTKToolbarComboBoxButton(ID_REPLACE, -1, CBS_DROPDOWNLIST, 120));
    auto* pComboButton = dynamic_cast<CWTKToolbarComboBoxButton*>(pBar->GetButton(iCombo));
    ASSERT_NE(pComboButton, nullptr);
    Layout();
    m_pFrame->SetForegroundWindow();
    CRect rectBar;
    pBar->GetWindowRect(&rectBar);
    const POINT outside = {rectBar.left + 30, rectBar.bottom + 80};
    const struct {
        const char* name;
        CWnd* pControl;
        UINT nID;
    } rows[] = {{"edit box", pEditButton->GetEditBox(), ID_FIND},
                {"combo box", pComboButton->GetComboBox(), ID_REPLACE}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_NE(row.pControl, nullptr);
        CRect rect;
        row.pControl->GetWindowRect(&rect);
        const auto hover = [&] {
            ::SetCursorPos(rect.CenterPoint().x, rect.CenterPoint().y);
            row.pControl->PostMessage(WM_MOUSEMOVE, 0, MAKELPARAM(rect.Width() / 2, rect.Height() / 2));
            PumpPending();
        };
        TickCounter ticks(pBar->GetSafeHwnd());
        hover();
        ASSERT_FALSE(m_pFrame->m_prompts.empty());
        EXPECT_EQ(m_pFrame->m_prompts.back(), row.nID) << "hovering the control";
        constexpr DWORD kFirstTickLimitMs = 5000;
        constexpr DWORD kRestMs = 600;
        for (const DWORD dwStart = ::GetTickCount();
             ticks.Ticks() == 0 && ::GetTickCount() - dwStart < kFirstTickLimitMs;)
            PumpFor(20);
        EXPECT_GE(ticks.Ticks(), 1) << "the watch never looked where the pointer is";
        // On a busy machine the watch may look once more: after the late leave of a window whose
        // tracking it took over. Once it has been quiet for a few periods it must stay so.
        constexpr DWORD kQuietMs = 3 * CWTKMouseLeaveTimer::kPeriodMs;
        int nTicksSettled = ticks.Ticks();
        for (const DWORD dwStart = ::GetTickCount(); ::GetTickCount() - dwStart < kFirstTickLimitMs;) {
            PumpFor(kQuietMs);
            if (ticks.Ticks() == nTicksSettled)
                break;
            nTicksSettled = ticks.Ticks();
        }
        PumpFor(kRestMs);
        EXPECT_EQ(ticks.Ticks(), nTicksSettled) << "the watch ticks on while the pointer rests on the control";
        EXPECT_EQ(m_pFrame->m_prompts.back(), row.nID) << "resting on the control";
        ::SetCursorPos(outside.x, outside.y);
        EXPECT_TRUE(WaitForLastPrompt(*m_pFrame, FW_IDS_IDLEMESSAGE))
            << "the pointer left the bar through the control; the last prompt is " << m_pFrame->m_prompts.back();
        hover();
        EXPECT_EQ(m_pFrame->m_prompts.back(), row.nID) << "back over the control";
        ::SetCursorPos(outside.x, outside.y);
        EXPECT_TRUE(WaitForLastPrompt(*m_pFrame, FW_IDS_IDLEMESSAGE));
    }
}

// The bar hears that the pointer left it (for one of its controls) only after the control has
// put its prompt: from a button or from a separator, the control's prompt stays while
// the pointer rests there, and goes when the pointer leaves the bar through the control.
TEST_F(EditBoxButtonTest, PromptOfAControlStaysWhenTheBarHearsLateThatThePointerCameOntoIt)
{
    CWTKToolBar* pBar = AddBar(CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY);
    ASSERT_NE(pBar, nullptr);
    ASSERT_TRUE(pBar->LoadToolBar(IDR_TEST_TOOLBAR));
    CWTKToolbarEditBoxButton* pEditButton = AddEditBox(pBar, ID_FIND);
    ASSERT_NE(pEditButton, nullptr);
    Layout();
    m_pFrame->SetForegroundWindow();
    CWnd* pEdit = pEditButton->GetEditBox();
    ASSERT_NE(pEdit, nullptr);
    CRect rectEdit;
    pEdit->GetWindowRect(&rectEdit);
    CRect rectButton;
    pBar->GetItemRect(pBar->CommandToIndex(ID_TEST_NEW), &rectButton);
    int iSeparator = 0;
    while (iSeparator < pBar->GetCount() && pBar->GetItemID(iSeparator) != 0)
        ++iSeparator;
    ASSERT_LT(iSeparator, pBar->GetCount()) << "the bar has no separator";
    CRect rectSeparator;
    pBar->GetItemRect(iSeparator, &rectSeparator);
    CRect rectBar;
    pBar->GetWindowRect(&rectBar);
    const POINT outside = {rectBar.left + 30, rectBar.bottom + 80};
    const struct {
        const char* name;
        CPoint onBar;  // client point the pointer comes from
        UINT nPromptThere;
    } rows[] = {{"from a button", rectButton.CenterPoint(), ID_TEST_NEW},
                {"from a separator", rectSeparator.CenterPoint(), FW_IDS_IDLEMESSAGE}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        CPoint ptScreen = row.onBar;
        pBar->ClientToScreen(&ptScreen);
        ::SetCursorPos(ptScreen.x, ptScreen.y);
        pBar->PostMessage(WM_MOUSEMOVE, 0, MAKELPARAM(row.onBar.x, row.onBar.y));
        PumpPending();
        ASSERT_FALSE(m_pFrame->m_prompts.empty());
        EXPECT_EQ(m_pFrame->m_prompts.back(), row.nPromptThere) << "over the bar";
        ::SetCursorPos(rectEdit.CenterPoint().x, rectEdit.CenterPoint().y);
        pEdit->PostMessage(WM_MOUSEMOVE, 0, MAKELPARAM(rectEdit.Width() / 2, rectEdit.Height() / 2));
        PumpPending();
        EXPECT_EQ(m_pFrame->m_prompts.back(), ID_FIND) << "over the control";
        // The leave the system sends the bar, late, for the pointer that went onto its control.
        pBar->SendMessage(WM_MOUSELEAVE);
        PumpFor(300);
        EXPECT_EQ(m_pFrame->m_prompts.back(), ID_FIND) << "resting on the control after the bar's late leave";
        ::SetCursorPos(outside.x, outside.y);
        EXPECT_TRUE(WaitForLastPrompt(*m_pFrame, FW_IDS_IDLEMESSAGE))
            << "the pointer left the bar through the control; the last prompt is " << m_pFrame->m_prompts.back();
    }
}

// A control made again while the pointer rests on it (as customisation or a look change makes
// it) sees no move, and the control it replaces no leave: the bar still sees the pointer go.
TEST_F(EditBoxButtonTest, PromptOfAControlMadeAgainUnderTheRestingPointerGoesWhenThePointerLeaves)
{
    CWTKToolBar* pBar = AddBar(CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY);
    ASSERT_NE(pBar, nullptr);
    ASSERT_NE(AddEditBox(pBar, ID_FIND), nullptr);
    pBar->InsertButton(CWTKToolbarComboBoxButton(ID_REPLACE, -1, CBS_DROPDOWNLIST, 120));
    Layout();
    m_pFrame->SetForegroundWindow();
    CRect rectBar;
    pBar->GetWindowRect(&rectBar);
    const POINT outside = {rectBar.left + 30, rectBar.bottom + 80};
    const auto control = [pBar](UINT nID) -> CWnd* {
        CWTKToolbarButton* pButton = pBar->GetButton(pBar->CommandToIndex(nID));
        if (auto* pEdit = dynamic_cast<CWTKToolbarEditBoxButton*>(pButton))
            return pEdit->GetEditBox();
        if (auto* pCombo = dynamic_cast<CWTKToolbarComboBoxButton*>(pButton))
            return pCombo->GetComboBox();
        return nullptr;
    };
    const struct {
        const char* name;
        UINT nID;
        std::function<void()> makeAgain;
    } rows[] = {
        {"edit box", ID_FIND,
         [pBar] {
             pBar->ReplaceButton(ID_FIND, CWTKToolbarEditBoxButton(ID_FIND, -1, ES_AUTOHSCROLL, 120));
         }},
        {"combo box", ID_REPLACE,
         [pBar] {
             pBar->ReplaceButton(ID_REPLACE, CWTKToolbarComboBoxButton(ID_REPLACE, -1, CBS_DROPDOWNLIST, 120));
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        CWnd* pControl = control(row.nID);
        ASSERT_NE(pControl, nullptr);
        const HWND hOld = pControl->GetSafeHwnd();
        CRect rect;
        pControl->GetWindowRect(&rect);
        ::SetCursorPos(rect.CenterPoint().x, rect.CenterPoint().y);
        pControl->PostMessage(WM_MOUSEMOVE, 0, MAKELPARAM(rect.Width() / 2, rect.Height() / 2));
        PumpPending();
        ASSERT_FALSE(m_pFrame->m_prompts.empty());
        EXPECT_EQ(m_pFrame->m_prompts.back(), row.nID) << "hovering the control";
        // The watch has seen the pointer rest on the control and stopped.
        {
            TickCounter ticks(pBar->GetSafeHwnd());
            constexpr DWORD kFirstTickLimitMs = 5000;
            for (const DWORD dwStart = ::GetTickCount();
                 ticks.Ticks() == 0 && ::GetTickCount() - dwStart < kFirstTickLimitMs;)
                PumpFor(20);
            ASSERT_GE(ticks.Ticks(), 1) << "the watch never looked where the pointer is";
        }
        PumpFor(300);

        row.makeAgain();
        pBar->AdjustLayout();
        PumpPending();
        pControl = control(row.nID);
        ASSERT_NE(pControl, nullptr);
        ASSERT_NE(pControl->GetSafeHwnd(), hOld) << "the control was made again";
        CRect rectAgain;
        pControl->GetWindowRect(&rectAgain);
        ASSERT_TRUE(rectAgain.PtInRect(rect.CenterPoint())) << "the new control lies under the pointer";
        PumpFor(300);
        EXPECT_EQ(m_pFrame->m_prompts.back(), row.nID) << "resting on the new control";
        ::SetCursorPos(outside.x, outside.y);
        EXPECT_TRUE(WaitForLastPrompt(*m_pFrame, FW_IDS_IDLEMESSAGE))
            << "the pointer left the bar from the new control; the last prompt is " << m_pFrame->m_prompts.back();
    }
}

// The hand has left before a busy program takes its click: the press makes the tooltip forget
// its tool while the tool's prompt stays on the status line, and the move the system makes when
// the edit lets the mouse go lands outside. The prompt still goes once the pointer is off the bar:
// of the edit box clicked into, and of a disabled button clicked on.
TEST_F(EditBoxButtonTest, PromptGoesWhenThePointerLeftBeforeTheClickOnItsToolWasTaken)
{
    CWTKToolBar* pBar = AddBar(CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY);
    ASSERT_NE(pBar, nullptr);
    ASSERT_TRUE(pBar->LoadToolBar(IDR_TEST_TOOLBAR));
    CWTKToolbarEditBoxButton* pEditButton = AddEditBox(pBar, ID_FIND);
    ASSERT_NE(pEditButton, nullptr);
    Layout();
    const int iOpen = pBar->CommandToIndex(ID_TEST_OPEN);
    pBar->SetButtonStyle(iOpen, TBBS_DISABLED);
    m_pFrame->SetForegroundWindow();
    PumpPending();
    CWnd* pEdit = pEditButton->GetEditBox();
    ASSERT_NE(pEdit, nullptr);
    CRect rectEdit;
    pEdit->GetWindowRect(&rectEdit);
    CRect rectOpen;
    pBar->GetItemRect(iOpen, &rectOpen);
    CRect rectBar;
    pBar->GetWindowRect(&rectBar);
    const POINT outside = {rectBar.left + 30, rectBar.bottom + 80};
    const struct {
        const char* name;
        HWND hWnd;        // the window the click goes to
        CPoint ptClient;  // in that window
        UINT nID;
    } rows[] = {{"the edit box", pEdit->GetSafeHwnd(), CPoint(rectEdit.Width() / 2, rectEdit.Height() / 2), ID_FIND},
                {"a disabled button", pBar->GetSafeHwnd(), rectOpen.CenterPoint(), ID_TEST_OPEN}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const LPARAM lParam = MAKELPARAM(row.ptClient.x, row.ptClient.y);
        CPoint ptScreen = row.ptClient;
        ::ClientToScreen(row.hWnd, &ptScreen);
        ::SetCursorPos(ptScreen.x, ptScreen.y);
        ::PostMessageA(row.hWnd, WM_MOUSEMOVE, 0, lParam);
        PumpPending();
        ASSERT_FALSE(m_pFrame->m_prompts.empty());
        ASSERT_EQ(m_pFrame->m_prompts.back(), row.nID) << "over the tool";
        ::SetCursorPos(outside.x, outside.y);
        ::PostMessageA(row.hWnd, WM_LBUTTONDOWN, MK_LBUTTON, lParam);
        ::PostMessageA(row.hWnd, WM_LBUTTONUP, 0, lParam);
        PumpPending();
        EXPECT_TRUE(WaitForLastPrompt(*m_pFrame, FW_IDS_IDLEMESSAGE))
            << "the pointer left before the click was taken; waited for the idle prompt, the last prompt is "
            << std::hex << m_pFrame->m_prompts.back();
        m_pFrame->SetFocus();
        PumpPending();
    }
}

// The bar hears late that the pointer went off it through the control (its leave comes after the
// pointer passed over the control and on, onto the frame): the idle prompt it then shows is taken
// while the tooltip still holds the control as its tool. Back over the control, its prompt shows.
TEST_F(EditBoxButtonTest, PromptOfAControlShowsAgainWhenThePointerComesBackAfterTheBarsLateLeave)
{
    CWTKToolBar* pBar = AddBar(CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY);
    ASSERT_NE(pBar, nullptr);
    ASSERT_TRUE(pBar->LoadToolBar(IDR_TEST_TOOLBAR));
    CWTKToolbarEditBoxButton* pEditButton = AddEditBox(pBar, ID_FIND);
    ASSERT_NE(pEditButton, nullptr);
    Layout();
    m_pFrame->SetForegroundWindow();
    CWnd* pEdit = pEditButton->GetEditBox();
    ASSERT_NE(pEdit, nullptr);
    CRect rectEdit;
    pEdit->GetWindowRect(&rectEdit);
    CRect rectButton;
    pBar->GetItemRect(pBar->CommandToIndex(ID_TEST_NEW), &rectButton);
    CRect rectBar;
    pBar->GetWindowRect(&rectBar);
    const POINT outside = {rectBar.left + 30, rectBar.bottom + 80};
    const auto overEdit = [&](int dx) {
        ::SetCursorPos(rectEdit.CenterPoint().x + dx, rectEdit.CenterPoint().y);
        pEdit->PostMessage(WM_MOUSEMOVE, 0, MAKELPARAM(rectEdit.Width() / 2 + dx, rectEdit.Height() / 2));
        PumpPending();
    };
    CPoint ptButton = rectButton.CenterPoint();
    pBar->ClientToScreen(&ptButton);
    ::SetCursorPos(ptButton.x, ptButton.y);
    pBar->PostMessage(WM_MOUSEMOVE, 0, MAKELPARAM(rectButton.CenterPoint().x, rectButton.CenterPoint().y));
    PumpPending();
    ASSERT_FALSE(m_pFrame->m_prompts.empty());
    ASSERT_EQ(m_pFrame->m_prompts.back(), ID_TEST_NEW) << "over the button";
    overEdit(0);
    ASSERT_EQ(m_pFrame->m_prompts.back(), ID_FIND) << "over the control";
    ::SetCursorPos(outside.x, outside.y);
    pBar->SendMessage(WM_MOUSELEAVE);
    ASSERT_EQ(m_pFrame->m_prompts.back(), FW_IDS_IDLEMESSAGE) << "the bar's leave with the pointer on the frame";
    overEdit(4);
    EXPECT_EQ(m_pFrame->m_prompts.back(), ID_FIND)
        << "back over the control after the bar's late leave; the last prompt is " << std::hex
        << m_pFrame->m_prompts.back();
    ::SetCursorPos(outside.x, outside.y);
    EXPECT_TRUE(WaitForLastPrompt(*m_pFrame, FW_IDS_IDLEMESSAGE));
}

// A window of the test's thread that tracks its leave through the system and, hearing it, gives
// the status line its idle prompt back, as a page does for the link the pointer was on.
class LeaveTrackingWindow {
public:
    LeaveTrackingWindow(HWND hWndParent, const CRect& rect)
    {
        WNDCLASSA wc {};
        wc.lpfnWndProc = &Proc;
        wc.hInstance = ::GetModuleHandleA(nullptr);
        wc.lpszClassName = kClassName;
        ::RegisterClassA(&wc);
        m_hWnd = ::CreateWindowExA(0, kClassName, "", WS_CHILD | WS_VISIBLE, rect.left, rect.top, rect.Width(),
                                   rect.Height(), hWndParent, nullptr, wc.hInstance, nullptr);
    }
    ~LeaveTrackingWindow() { ::DestroyWindow(m_hWnd); }
    LeaveTrackingWindow(const LeaveTrackingWindow&) = delete;
    LeaveTrackingWindow& operator=(const LeaveTrackingWindow&) = delete;
    HWND Handle() const { return m_hWnd; }
    static int Leaves() { return s_nLeaves; }

private:
    static constexpr char kClassName[] = "EditBoxTestLeaveTracking";
    static LRESULT CALLBACK Proc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
    {
        if (nMsg == WM_MOUSEMOVE) {
            TRACKMOUSEEVENT tme {sizeof(tme), TME_LEAVE, hWnd, 0};
            ::TrackMouseEvent(&tme);
        } else if (nMsg == WM_MOUSELEAVE) {
            ++s_nLeaves;
            ::SendMessageA(::GetParent(hWnd), WM_SETMESSAGESTRING, FW_IDS_IDLEMESSAGE, 0);
        }
        return ::DefWindowProcA(hWnd, nMsg, wParam, lParam);
    }
    HWND m_hWnd = nullptr;
    static int s_nLeaves;
};

int LeaveTrackingWindow::s_nLeaves = 0;

// The system tracks one window's leave per thread. With another window of the thread tracking
// its own, the pointer goes onto the control: that window hears its leave only once the bar's
// watch asks the system for the control's leave, after the control's prompt is up, and it gives
// the idle prompt back. The control's prompt still shows while the pointer rests there.
TEST_F(EditBoxButtonTest, PromptOfAControlStaysUnderTheRestingPointerAfterAnotherWindowsLeave)
{
    CWTKToolBar* pBar = AddBar(CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY);
    ASSERT_NE(pBar, nullptr);
    CWTKToolbarEditBoxButton* pEditButton = AddEditBox(pBar, ID_FIND);
    ASSERT_NE(pEditButton, nullptr);
    Layout();
    m_pFrame->SetForegroundWindow();
    CWnd* pEdit = pEditButton->GetEditBox();
    ASSERT_NE(pEdit, nullptr);
    CRect rectEdit;
    pEdit->GetWindowRect(&rectEdit);
    CRect rectBar;
    pBar->GetWindowRect(&rectBar);
    CRect rectOther(rectBar.left + 10, rectBar.bottom + 40, rectBar.left + 130, rectBar.bottom + 80);
    m_pFrame->ScreenToClient(&rectOther);
    LeaveTrackingWindow other(m_pFrame->GetSafeHwnd(), rectOther);
    ASSERT_NE(other.Handle(), nullptr);
    CRect rectOtherScreen;
    ::GetWindowRect(other.Handle(), &rectOtherScreen);
    ::SetCursorPos(rectOtherScreen.CenterPoint().x, rectOtherScreen.CenterPoint().y);
    ::PostMessageA(other.Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(rectOther.Width() / 2, rectOther.Height() / 2));
    PumpPending();
    TRACKMOUSEEVENT query {sizeof(query), TME_QUERY, nullptr, 0};
    ASSERT_TRUE(::TrackMouseEvent(&query));
    ASSERT_EQ(query.hwndTrack, other.Handle()) << "the other window does not track its leave";

    const int nLeavesBefore = LeaveTrackingWindow::Leaves();
    ::SetCursorPos(rectEdit.CenterPoint().x, rectEdit.CenterPoint().y);
    pEdit->PostMessage(WM_MOUSEMOVE, 0, MAKELPARAM(rectEdit.Width() / 2, rectEdit.Height() / 2));
    PumpPending();
    ASSERT_FALSE(m_pFrame->m_prompts.empty());
    ASSERT_EQ(m_pFrame->m_prompts.back(), ID_FIND) << "over the control";
    ASSERT_EQ(LeaveTrackingWindow::Leaves(), nLeavesBefore) << "the other window heard its leave at once";
    // Resting: the watch ticks, asks for the control's leave, and the other window hears its own.
    constexpr DWORD kRestMs = 800;
    PumpFor(kRestMs);
    ASSERT_GT(LeaveTrackingWindow::Leaves(), nLeavesBefore) << "the other window never heard its leave";
    EXPECT_EQ(m_pFrame->m_prompts.back(), ID_FIND)
        << "resting on the control after the other window's leave; the last prompt is " << std::hex
        << m_pFrame->m_prompts.back();
    const POINT outside = {rectBar.left + 200, rectBar.bottom + 120};
    ::SetCursorPos(outside.x, outside.y);
    EXPECT_TRUE(WaitForLastPrompt(*m_pFrame, FW_IDS_IDLEMESSAGE));
}

TEST_F(EditBoxButtonTest, ScreenshotOfEditBoxesOnABar)
{
    CWTKToolBar* pBar = AddBar();
    ASSERT_NE(pBar, nullptr);
    ASSERT_TRUE(pBar->LoadToolBar(IDR_TEST_TOOLBAR));
    CWTKToolbarEditBoxButton* pButton = AddEditBox(pBar, ID_FIND);
    ASSERT_NE(pButton, nullptr);
    pButton->SetContents("find me");
    Layout();
    m_pFrame->SetForegroundWindow();
    m_pFrame->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE | RDW_ALLCHILDREN);
    PumpPending();

    CRect rectBar;
    pBar->GetWindowRect(&rectBar);
    Canvas shot(rectBar.Width(), rectBar.Height());
    HDC hScreen = ::GetDC(nullptr);
    ::BitBlt(shot.Handle(), 0, 0, rectBar.Width(), rectBar.Height(), hScreen, rectBar.left, rectBar.top, SRCCOPY);
    ::ReleaseDC(nullptr, hScreen);
    EXPECT_TRUE(shot.WritePng(ScreenshotFolder() + "\\toolbar_edit_box.png"));

    CRect rectEdit;
    pButton->GetEditBox()->GetWindowRect(&rectEdit);
    rectEdit.OffsetRect(-rectBar.left, -rectBar.top);
    EXPECT_GT(shot.Count(::GetSysColor(COLOR_WINDOW), rectEdit), rectEdit.Width() * rectEdit.Height() / 3)
        << "the control's field is drawn";
    EXPECT_GT(shot.Count(::GetSysColor(COLOR_WINDOWTEXT), rectEdit), 5) << "its text is drawn";
}

}  // namespace
