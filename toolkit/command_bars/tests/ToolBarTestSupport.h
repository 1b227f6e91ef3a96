// Shared by the toolbar tests: the program's application, a frame that records the commands
// and prompts its toolbars send, and helpers to pump messages and find the screenshots folder.
#pragma once
#include "ArchiveBytes.h"
#include "Files.h"
#include "MessagePump.h"
#include "command_bars/WTKToolBar.h"

#include "ToolBarTestIds.h"

#include "docview/FrameWnd.h"
#include "win/CmdUI.h"
#include "win/WinApp.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CToolBarTestApp : public CWinApp {
public:
    CToolBarTestApp() : CWinApp("WTKToolBarTests") {}
};

extern CToolBarTestApp theApp;

// A hidden frame owning the toolbars under test. Commands ID_TEST_NEW..ID_TEST_PRINT have
// handlers (recorded); the command-state answers are set by the test.
class CToolBarTestFrame : public CFrameWnd {
public:
    BOOL CreateFrame(BOOL bVisible = FALSE);

    std::vector<UINT> m_commands;
    std::vector<UINT> m_prompts;
    int m_nBoldCheck = 0;          // SetCheck for ID_TEST_BOLD
    BOOL m_bCutEnabled = TRUE;     // Enable for ID_TEST_CUT
    BOOL m_bRebuildOnNew = FALSE;  // ID_TEST_NEW rebuilds m_pRebuildBar (a command that rebuilds)
    CWTKToolBar* m_pRebuildBar = nullptr;
    std::vector<POINT> m_popupPoints;  // screen points of the toolbar context menus asked for

protected:
    void OnTestCommand(UINT nID);
    void OnUpdateBold(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_nBoldCheck); }
    void OnUpdateCut(CCmdUI* pCmdUI) { pCmdUI->Enable(m_bCutEnabled); }
    LRESULT OnSetMessageString(WPARAM wParam, LPARAM lParam);
    LRESULT OnToolBarPopupMenu(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};

void RunIdle();
// Waits, pumping, until the frame's last prompt is the one wanted; bounded: the bar learns that
// the pointer left from timers.
bool WaitForLastPrompt(const CToolBarTestFrame& frame, UINT nPrompt);

// The fixture of the tests of buttons that hold controls on real toolbars: a shown test frame,
// the program's main window, with toolbars added to it and laid out; the bars and the frame go
// at the end. Each test numbers its bars from its own first id.
class ToolBarFrameTest : public ::testing::Test {
protected:
    explicit ToolBarFrameTest(UINT nFirstBarId) : m_nFirstBarId(nFirstBarId) {}
    void SetUp() override;
    void TearDown() override;
    // A toolbar along the frame's side, or null when it could not be made.
    CWTKToolBar* AddBar(DWORD dwAlign = CBRS_TOP);
    void Layout();

    CToolBarTestFrame* m_pFrame = nullptr;
    std::vector<std::unique_ptr<CWTKToolBar>> m_bars;

private:
    UINT m_nFirstBarId;
};

// An object archived alone, as the bytes a stored state holds.
std::string StoreObject(CObject& object);
// The toolbar button read back from such bytes, or null when loading threw.
CObject* LoadButtonObject(std::string bytes);
// The command ids of a bar's buttons in order, separators as 0.
std::vector<UINT> ButtonIds(const CWTKToolBar& bar);
