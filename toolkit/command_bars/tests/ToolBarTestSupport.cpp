/*
 * Supplies the toolbar tests' application object, a frame whose message map appends command ids,
 * prompt ids and popup-menu points to public vectors, and helpers the tests call between steps.
 * The fixture creates a shown frame and makes it the application's main window. It adds toolbars
 * with ids counted up from its first id and owns them. TearDown destroys the bars before the frame
 * and pumps pending messages so the destruction completes before the next test. The archive
 * helpers write one object to bytes and read a toolbar button back from them.
 */
#include "ToolBarTestSupport.h"

#include "command_bars/WTKToolbarButton.h"
#include "command_bars/WTKToolbarMessages.h"

#include "core/Archive.h"

#include "win/WinThread.h"

CToolBarTestApp theApp;

BEGIN_MESSAGE_MAP(CToolBarTestFrame, CFrameWnd)
    ON_COMMAND_RANGE(ID_TEST_NEW, ID_TEST_PRINT, OnTestCommand)
    ON_UPDATE_COMMAND_UI(ID_TEST_BOLD, OnUpdateBold)
    ON_UPDATE_COMMAND_UI(ID_TEST_CUT, OnUpdateCut)
    ON_MESSAGE(WM_SETMESSAGESTRING, OnSetMessageString)
    ON_REGISTERED_MESSAGE(WTK_TOOLBAR_POPUPMENU, OnToolBarPopupMenu)
END_MESSAGE_MAP()

BOOL CToolBarTestFrame::CreateFrame(BOOL bVisible)
{
    RECT rect = {40, 40, 640, 400};
    if (!Create(nullptr, "Toolbars", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | (bVisible ? WS_VISIBLE : 0), rect))
        return FALSE;
    m_hAccelTable = ::LoadAcceleratorsA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDR_TEST_ACCEL));
    return TRUE;
}

void CToolBarTestFrame::OnTestCommand(UINT nID)
{
    m_commands.push_back(nID);
    // With m_bRebuildOnNew set, ID_TEST_NEW replaces m_pRebuildBar's buttons with a single
    // ID_TEST_PRINT button from inside the command handler, so a test can watch a bar being
    // rebuilt by its own command.
    if (nID == ID_TEST_NEW && m_bRebuildOnNew && m_pRebuildBar != nullptr) {
        const UINT ids[] = {ID_TEST_PRINT};
        m_pRebuildBar->SetButtons(ids, 1);
    }
}

LRESULT CToolBarTestFrame::OnSetMessageString(WPARAM wParam, LPARAM /*lParam*/)
{
    // wParam carries the prompt id; every message appends, so repeats are kept and back() is the
    // latest prompt.
    m_prompts.push_back(static_cast<UINT>(wParam));
    return 0;
}

void RunIdle()
{
    // Posted messages are handled before the idle pass so it sees the state they leave.
    PumpPending();
    theApp.OnIdle(0);
}

bool WaitForLastPrompt(const CToolBarTestFrame& frame, UINT nPrompt)
{
    constexpr DWORD kLimitMs = 5000;
    constexpr DWORD kPollMs = 20;
    const DWORD dwStart = ::GetTickCount();
    for (;;) {
        PumpPending();
        if (!frame.m_prompts.empty() && frame.m_prompts.back() == nPrompt)
            return true;
        // Unsigned subtraction keeps the elapsed time right across a tick-count wrap; polling
        // every 20 ms gives up after about 5 seconds, roughly 250 tries.
        if (::GetTickCount() - dwStart > kLimitMs)
            return false;
        ::Sleep(kPollMs);
    }
}

LRESULT CToolBarTestFrame::OnToolBarPopupMenu(WPARAM /*wParam*/, LPARAM lParam)
{
    m_popupPoints.push_back(WTKPointFromPopupMenuParam(lParam));
    return 0;
}

std::string StoreObject(CObject& object)
{
    return StoreArchive([&object](CArchive& ar) { ar.WriteObject(&object); });
}

CObject* LoadButtonObject(std::string bytes)
{
    CObject* pObject = nullptr;
    LoadArchive(std::move(bytes),
                [&pObject](CArchive& ar) { pObject = ar.ReadObject(RUNTIME_CLASS(CWTKToolbarButton)); });
    return pObject;
}

std::vector<UINT> ButtonIds(const CWTKToolBar& bar)
{
    std::vector<UINT> ids;
    for (int i = 0; i < bar.GetCount(); i++)
        ids.push_back(bar.GetItemID(i));
    return ids;
}

void ToolBarFrameTest::SetUp()
{
    m_pFrame = new CToolBarTestFrame;
    ASSERT_TRUE(m_pFrame->CreateFrame(TRUE));
    theApp.m_pMainWnd = m_pFrame;
}

void ToolBarFrameTest::TearDown()
{
    // Bars go before the frame; the IsWindow check skips any a test already destroyed.
    for (auto& pBar : m_bars)
        if (::IsWindow(pBar->GetSafeHwnd()))
            pBar->DestroyWindow();
    m_bars.clear();
    // The application's pointer is dropped before the frame's window is destroyed.
    theApp.m_pMainWnd = nullptr;
    if (::IsWindow(m_pFrame->GetSafeHwnd()))
        m_pFrame->DestroyWindow();
    PumpPending();
}

CWTKToolBar* ToolBarFrameTest::AddBar(DWORD dwAlign)
{
    auto pBar = std::make_unique<CWTKToolBar>();
    // Ids follow the count of bars already kept: with a first id of 100, bars get 100, 101, 102; a
    // failed Create is not kept, so the next call reuses its id.
    const UINT nId = m_nFirstBarId + static_cast<UINT>(m_bars.size());
    if (!pBar->Create(m_pFrame, WS_CHILD | WS_VISIBLE | dwAlign, nId))
        return nullptr;
    m_bars.push_back(std::move(pBar));
    return m_bars.back().get();
}

void ToolBarFrameTest::Layout()
{
    // The layout messages are pumped so the bars are positioned before the test measures them.
    m_pFrame->RecalcLayout();
    PumpPending();
}
