// Dialogs from templates: modal through the framework's loop (scripted by a timer
// from inside), Enter and Esc, modeless, controls bound to members, a DLL's dialog,
// the colour chooser.
#include "WinTestSupport.h"
#include "dll/TestDll.h"
#include "win/ColorDialog.h"
#include "win/DataExchange.h"
#include "win/Dialog.h"
#include "win/Edit.h"
#include "win/ThreadState.h"
#include <gtest/gtest.h>
#include <cstdlib>
#include <functional>

namespace {

const UINT_PTR SCRIPT_TIMER = 7;

class CScriptedDialog : public CDialog {
public:
    CScriptedDialog() : CDialog(IDD_TEST) {}

    std::function<void(CScriptedDialog&)> m_script;  // runs on the first timer tick
    BOOL m_bEndInInit = FALSE;
    CString m_strName;
    int m_nFlag = 0;
    CEdit m_edit;
    std::vector<std::string> m_calls;
    int m_nKickIdle = 0;
    int m_nPreTranslate = 0;

    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        ++m_nPreTranslate;
        return CDialog::PreTranslateMessage(pMsg);
    }

protected:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        m_calls.push_back("init");
        if (m_bEndInInit)
            EndDialog(42);
        else
            SetTimer(SCRIPT_TIMER, 10);
        return TRUE;
    }
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Control(pDX, IDC_NAME, m_edit);
        DDX_Text(pDX, IDC_NAME, m_strName);
        DDX_Check(pDX, IDC_FLAG, m_nFlag);
    }
    void OnOK() override
    {
        m_calls.push_back("OnOK");
        CDialog::OnOK();
    }
    void OnCancel() override
    {
        m_calls.push_back("OnCancel");
        CDialog::OnCancel();
    }
    void OnTimer(UINT_PTR nIDEvent)
    {
        // The script starts once the loop has been idle.
        if (nIDEvent != SCRIPT_TIMER || m_nKickIdle == 0)
            return;
        KillTimer(SCRIPT_TIMER);
        if (m_script)
            m_script(*this);
    }
    LRESULT OnKickIdle(WPARAM, LPARAM)
    {
        ++m_nKickIdle;
        return FALSE;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CScriptedDialog, CDialog)
    ON_WM_TIMER()
    ON_MESSAGE(WM_KICKIDLE, OnKickIdle)
END_MESSAGE_MAP()

TEST(DialogTest, ModalDialogScriptedFromInside)
{
    ASSERT_EQ(nullptr, theApp.m_pMainWnd);  // no main window yet
    CScriptedDialog dlg;
    dlg.m_strName = "initial";
    std::string seenAtStart;
    dlg.m_script = [&seenAtStart](CScriptedDialog& d) {
        CString strText;
        d.m_edit.GetWindowText(strText);
        seenAtStart = strText;
        d.m_edit.SetWindowText("Hello");
        d.GetDlgItem(IDC_FLAG)->SendMessage(BM_CLICK);
        d.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    };
    EXPECT_EQ(IDOK, dlg.DoModal());
    EXPECT_EQ("initial", seenAtStart);     // members reached the controls
    EXPECT_STREQ("Hello", dlg.m_strName);  // and came back
    EXPECT_EQ(1, dlg.m_nFlag);
    EXPECT_EQ((std::vector<std::string> {"init", "OnOK"}), dlg.m_calls);
    // The framework's loop ran: idle and pre-translation happened inside it.
    EXPECT_GT(dlg.m_nKickIdle, 0);
    EXPECT_GT(dlg.m_nPreTranslate, 0);
    EXPECT_EQ(nullptr, dlg.m_hWnd);
    EXPECT_EQ(nullptr, dlg.m_edit.m_hWnd);
}

// Runs a modal dialog from inside a message handler, holding a temporary object.
class CModalFromHandlerWnd : public CWnd {
public:
    HWND m_hWndForeign = nullptr;
    bool m_bTempSurvived = false;

protected:
    LRESULT OnRunDialog(WPARAM, LPARAM)
    {
        CWnd* pTemp = CWnd::FromHandle(m_hWndForeign);
        CScriptedDialog dlg;
        dlg.m_script = [](CScriptedDialog& d) {
            d.EndDialog(IDOK);
        };
        dlg.DoModal();
        CWnd* pStillTemp = FwGetThreadState()->windowMap.LookupTemporary(m_hWndForeign);
        m_bTempSurvived = pStillTemp == pTemp && pTemp->m_hWnd == m_hWndForeign;
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CModalFromHandlerWnd, CWnd)
    ON_MESSAGE(WM_APP + 5, OnRunDialog)
END_MESSAGE_MAP()

TEST(DialogTest, TemporaryObjectsOfTheCallerOutliveTheModalLoop)
{
    CModalFromHandlerWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, "Caller", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    wnd.m_hWndForeign = ::CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 5, 5, nullptr, nullptr, nullptr, nullptr);
    wnd.SendMessage(WM_APP + 5);
    EXPECT_TRUE(wnd.m_bTempSurvived);
    ::DestroyWindow(wnd.m_hWndForeign);
    wnd.DestroyWindow();
}

TEST(DialogTest, EnterAndEscapeReachOnOKAndOnCancel)
{
    struct Row {
        WPARAM vk;
        INT_PTR expectedResult;
        const char* expectedCall;
    } rows[] = {
        {VK_RETURN, IDOK, "OnOK"},
        {VK_ESCAPE, IDCANCEL, "OnCancel"},
    };
    for (const Row& row : rows) {
        CScriptedDialog dlg;
        dlg.m_script = [&row](CScriptedDialog& d) {
            // Keys as the queue delivers them, to the focused edit control.
            d.m_edit.PostMessage(WM_KEYDOWN, row.vk, 1);
            d.m_edit.PostMessage(WM_KEYUP, row.vk, (LPARAM)0xC0000001);
        };
        EXPECT_EQ(row.expectedResult, dlg.DoModal()) << row.vk;
        EXPECT_EQ((std::vector<std::string> {"init", row.expectedCall}), dlg.m_calls) << row.vk;
    }
}

TEST(DialogTest, EndDialogInsideOnInitDialog)
{
    CScriptedDialog dlg;
    dlg.m_bEndInInit = TRUE;
    EXPECT_EQ(42, dlg.DoModal());
}

TEST(DialogTest, ModalDialogDisablesItsOwnerWhileItRuns)
{
    CWnd owner;
    ASSERT_TRUE(
        owner.CreateEx(0, nullptr, "Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 200, nullptr, nullptr));
    theApp.m_pMainWnd = &owner;
    CScriptedDialog dlg;
    BOOL bOwnerEnabledInside = TRUE;
    HWND hWndOwnerOfDialog = nullptr;
    dlg.m_script = [&](CScriptedDialog& d) {
        bOwnerEnabledInside = owner.IsWindowEnabled();
        hWndOwnerOfDialog = ::GetWindow(d.m_hWnd, GW_OWNER);
        d.EndDialog(IDCANCEL);
    };
    EXPECT_EQ(IDCANCEL, dlg.DoModal());
    EXPECT_FALSE(bOwnerEnabledInside);
    EXPECT_EQ(owner.m_hWnd, hWndOwnerOfDialog);
    EXPECT_TRUE(owner.IsWindowEnabled());
    theApp.m_pMainWnd = nullptr;
    owner.DestroyWindow();
}

TEST(DialogTest, ModelessDialogBindsItsControls)
{
    CScriptedDialog dlg;
    dlg.m_strName = "modeless";
    ASSERT_TRUE(dlg.Create(IDD_TEST));
    EXPECT_EQ(&dlg, CWnd::FromHandlePermanent(dlg.m_hWnd));
    EXPECT_EQ(::GetDlgItem(dlg.m_hWnd, IDC_NAME), dlg.m_edit.m_hWnd);
    EXPECT_EQ(&dlg.m_edit, CWnd::FromHandlePermanent(dlg.m_edit.m_hWnd));
    CString strText;
    dlg.m_edit.GetWindowText(strText);
    EXPECT_STREQ("modeless", strText);
    EXPECT_TRUE(dlg.DestroyWindow());
    EXPECT_EQ(nullptr, dlg.m_edit.m_hWnd);
}

// A child dialog of one edit box, as a pane inside another window.
class CChildTemplate {
public:
    CChildTemplate()
    {
        auto* dlg = reinterpret_cast<DLGTEMPLATE*>(m_words);
        dlg->style = WS_CHILD;
        dlg->cdit = 1;
        dlg->cx = 100;
        dlg->cy = 40;
        // No menu, the default class, no title; the item starts on the next DWORD.
        auto* item = reinterpret_cast<DLGITEMTEMPLATE*>(m_words + 12);
        item->style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
        item->x = 5;
        item->y = 5;
        item->cx = 80;
        item->cy = 12;
        item->id = IDC_NAME;
        WORD* pClass = m_words + 12 + sizeof(DLGITEMTEMPLATE) / sizeof(WORD);
        pClass[0] = 0xFFFF;
        pClass[1] = 0x0081;  // edit
        pClass[2] = 0;       // no text
        pClass[3] = 0;       // no creation data
    }
    LPCDLGTEMPLATEA Get() const { return reinterpret_cast<LPCDLGTEMPLATEA>(m_words); }

private:
    alignas(DWORD) WORD m_words[64] = {};
};

// The system gives a dialog that asks for the default focus its first control: inside a window
// not shown yet, that would activate the hidden window before it shows. What the dialog asks for
// is read from its answer to the initialisation message; whether the system then activated the
// hidden window is read from the system (which window is active depends on the desktop's other
// windows, so a shown parent is not required to end up with the focus).
TEST(DialogTest, AChildDialogTakesTheFocusOnlyInsideAWindowThatIsShown)
{
    const CChildTemplate tmpl;
    for (const bool bShown : {false, true}) {
        SCOPED_TRACE(bShown ? "shown parent" : "hidden parent");
        CWnd parent;
        ASSERT_TRUE(parent.CreateEx(0, CWnd::RegisterWndClass(0), "parent", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200),
                                    nullptr, 0));
        if (bShown)
            parent.ShowWindow(SW_SHOW);
        CDialog pane;
        ASSERT_TRUE(pane.CreateIndirect(tmpl.Get(), &parent));
        PumpPending();
        ASSERT_EQ(parent.m_hWnd, ::GetParent(pane.m_hWnd));
        EXPECT_EQ(bShown, ::SendMessageA(pane.m_hWnd, WM_INITDIALOG, 0, 0) != 0)
            << "the dialog's request for the system's default focus";
        if (!bShown) {
            EXPECT_NE(::GetDlgItem(pane.m_hWnd, IDC_NAME), ::GetFocus());
            EXPECT_NE(parent.m_hWnd, ::GetActiveWindow()) << "the hidden window was activated";
        }
        pane.DestroyWindow();
        parent.DestroyWindow();
    }
}

TEST(DialogTest, DllDialogUsesTheDllsResources)
{
    HMODULE hDll = ::LoadLibraryA("fw_win_test_dll.dll");
    ASSERT_TRUE(hDll);
    auto pfnRun = (RunDllDialogFn)(void*)::GetProcAddress(hDll, "RunDllDialog");
    ASSERT_TRUE(pfnRun);
    char szReport[128] = "";
    EXPECT_EQ(IDOK, pfnRun(szReport, sizeof(szReport)));
    EXPECT_STREQ("Dialog of the DLL|typed", szReport);
    ::FreeLibrary(hDll);
}

// ---- Keys in a list box that wants them ----

// A dialog whose own answer to a list's key decides what the key does.
class CKeyAnsweringDialog : public CDialog {
public:
    CKeyAnsweringDialog() : CDialog(IDD_TEST) {}
    LRESULT m_lAnswer = 0;

protected:
    LRESULT OnVKeyToItem(WPARAM, LPARAM) { return m_lAnswer; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CKeyAnsweringDialog, CDialog)
    ON_MESSAGE(WM_VKEYTOITEM, OnVKeyToItem)
END_MESSAGE_MAP()

// A list box that shows all of its six items and sends its keys to the dialog first, as the
// template would make it.
HWND CreateKeyList(CDialog& dlg)
{
    HWND hList = ::CreateWindowExA(0, "LISTBOX", "", WS_CHILD | WS_VISIBLE | LBS_NOTIFY | LBS_WANTKEYBOARDINPUT, 5, 5,
                                   100, 160, dlg.m_hWnd, nullptr, nullptr, nullptr);
    for (const char* text : {"one", "two", "three", "four", "five", "six"})
        ::SendMessageA(hList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    return hList;
}

int PressInList(HWND hList, WPARAM vk)
{
    ::SendMessageA(hList, WM_KEYDOWN, vk, 1);
    return static_cast<int>(::SendMessageA(hList, LB_GETCURSEL, 0, 0));
}

TEST(DialogTest, ListKeysMoveTheSelectionUnlessTheDialogAnswersThem)
{
    CScriptedDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_TEST));
    dlg.ShowWindow(SW_SHOWNA);
    const HWND hList = CreateKeyList(dlg);
    ::SendMessageA(hList, LB_SETCURSEL, 2, 0);
    // Each key from where the one before left the selection.
    const struct {
        WPARAM vk;
        int selected;
    } rows[] = {{VK_DOWN, 3}, {VK_UP, 2}, {VK_END, 5}, {VK_HOME, 0}, {VK_NEXT, 5}, {VK_PRIOR, 0}};
    for (const auto& row : rows)
        EXPECT_EQ(PressInList(hList, row.vk), row.selected) << "key " << row.vk;
    // The answer without a handler: the list's own handling, for characters too.
    for (const UINT message : {UINT(WM_VKEYTOITEM), UINT(WM_CHARTOITEM)})
        EXPECT_EQ(::SendMessageA(dlg.m_hWnd, message, MAKEWPARAM('a', 0), reinterpret_cast<LPARAM>(hList)), -1)
            << message;
    dlg.DestroyWindow();

    // A dialog's own answer still decides: -2 means it did everything, and the selection stays.
    CKeyAnsweringDialog answering;
    ASSERT_TRUE(answering.Create(IDD_TEST));
    answering.ShowWindow(SW_SHOWNA);
    const HWND hAnswered = CreateKeyList(answering);
    ::SendMessageA(hAnswered, LB_SETCURSEL, 2, 0);
    answering.m_lAnswer = -2;
    EXPECT_EQ(PressInList(hAnswered, VK_DOWN), 2);
    answering.m_lAnswer = 4;  // an item: the key acts on it
    EXPECT_EQ(PressInList(hAnswered, VK_DOWN), 4);
    answering.DestroyWindow();
}

// ---- Where a modal dialog opens ----

// A modal dialog that reads its place once shown and ends; it may place itself first.
class CPlacedDialog : public CDialog {
public:
    CPlacedDialog() : CDialog(IDD_TEST) {}
    const POINT* m_pOwnPlace = nullptr;
    // Places itself where the system opened it (m_pOwnPlace unset), which it notes there.
    bool m_bPlaceWhereOpened = false;
    CPoint m_ptOpened;
    CRect m_rectShown;

protected:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        CRect rect;
        GetWindowRect(&rect);
        m_ptOpened = rect.TopLeft();
        if (m_pOwnPlace != nullptr)
            SetWindowPos(nullptr, m_pOwnPlace->x, m_pOwnPlace->y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        else if (m_bPlaceWhereOpened)
            SetWindowPos(nullptr, m_ptOpened.x, m_ptOpened.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        PostMessage(WM_APP + 1);
        return TRUE;
    }
    LRESULT OnShown(WPARAM, LPARAM)
    {
        GetWindowRect(&m_rectShown);
        EndDialog(IDOK);
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPlacedDialog, CDialog)
    ON_MESSAGE(WM_APP + 1, OnShown)
END_MESSAGE_MAP()

CRect WorkAreaOf(HWND hWnd)
{
    MONITORINFO info {};
    info.cbSize = sizeof(info);
    ::GetMonitorInfoA(::MonitorFromWindow(hWnd, MONITOR_DEFAULTTONEAREST), &info);
    return CRect(info.rcWork);
}

// The template gives no place (0, 0 and no centring): the dialog opens centred over its owner,
// kept inside the owner's work area; a dialog that places itself keeps its place, also where the
// system opened it (an owner whose client area starts where the dialog puts itself).
TEST(DialogTest, ModalDialogWithoutAPlaceOpensCentredOverItsOwnerInsideTheWorkArea)
{
    const CRect screen(0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN));
    const POINT ownPlace = {37, 53};
    const struct {
        const char* name;
        CRect owner;
        const POINT* pOwnPlace;
        bool fits;  // the centred dialog lies inside the work area
        bool placesItselfWhereOpened;
    } rows[] = {
        {"at the screen's corner", CRect(0, 0, 960, 768), nullptr, true, false},
        {"in the middle", CRect(200, 150, 800, 600), nullptr, true, false},
        {"at the right and bottom edges",
         CRect(screen.right - 120, screen.bottom - 90, screen.right + 200, screen.bottom + 150), nullptr, false, false},
        {"past the left and top edges", CRect(-250, -200, 60, 50), nullptr, false, false},
        {"placing itself", CRect(200, 150, 800, 600), &ownPlace, false, false},
        {"placing itself where the system opened it", CRect(200, 150, 800, 600), nullptr, false, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        CWnd owner;
        ASSERT_TRUE(owner.CreateEx(0, nullptr, "Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, row.owner, nullptr, 0));
        theApp.m_pMainWnd = &owner;
        CPlacedDialog dlg;
        dlg.m_pOwnPlace = row.pOwnPlace;
        dlg.m_bPlaceWhereOpened = row.placesItselfWhereOpened;
        EXPECT_EQ(IDOK, dlg.DoModal());
        theApp.m_pMainWnd = nullptr;
        const CRect shown = dlg.m_rectShown;
        ASSERT_FALSE(shown.IsRectEmpty());
        if (row.pOwnPlace != nullptr) {
            EXPECT_EQ(shown.TopLeft(), CPoint(*row.pOwnPlace));
        } else if (row.placesItselfWhereOpened) {
            EXPECT_EQ(shown.TopLeft(), dlg.m_ptOpened) << "moved from the place it gave itself";
        } else {
            const CRect work = WorkAreaOf(owner.m_hWnd);
            CRect inside;
            inside.IntersectRect(&shown, &work);
            EXPECT_EQ(inside, shown) << "outside the work area " << work.left << "," << work.top << " " << work.right
                                     << "," << work.bottom;
            if (row.fits) {
                const CRect ownerRect = row.owner;
                EXPECT_LE(std::abs(shown.CenterPoint().x - ownerRect.CenterPoint().x), 1);
                EXPECT_LE(std::abs(shown.CenterPoint().y - ownerRect.CenterPoint().y), 1);
            }
        }
        owner.DestroyWindow();
    }
}

// ---- The colour chooser ----

class CScriptedColorDialog : public CColorDialog {
public:
    using CColorDialog::CColorDialog;
    COLORREF m_clrToPick = 0;
    BOOL m_bCancel = FALSE;

protected:
    BOOL OnInitDialog() override
    {
        CColorDialog::OnInitDialog();
        if (!m_bCancel)
            SetCurrentColor(m_clrToPick);
        PostMessage(WM_COMMAND, m_bCancel ? IDCANCEL : IDOK);
        return TRUE;
    }
};

TEST(DialogTest, ColorDialogReturnsTheChosenColour)
{
    CScriptedColorDialog dlg(RGB(1, 2, 3), CC_FULLOPEN);
    dlg.m_clrToPick = RGB(10, 20, 30);
    EXPECT_EQ(IDOK, dlg.DoModal());
    EXPECT_EQ(RGB(10, 20, 30), dlg.GetColor());
    EXPECT_EQ(nullptr, dlg.m_hWnd);

    CScriptedColorDialog cancelled(RGB(1, 2, 3));
    cancelled.m_bCancel = TRUE;
    EXPECT_EQ(IDCANCEL, cancelled.DoModal());
}

}  // namespace
