/*
 * Runs the viewer's start and exit, recording a CStartTrace mark at each stage. InitInstance sets
 * where settings are kept and registers the one document template. It then loads the start content
 * module from the command line or a dialog. Last, the shell command creates and shows the frame.
 * While the frame is created, the workspace calls LoadCustomState, which applies the stored look
 * through OnAppLook. ExitInstance frees the module and writes the look back only after a start
 * that reached the shown frame.
 */
#include "HelpApp.h"

#include "AboutDlg.h"
#include "ContentModule.h"
#include "HelpCommandLineInfo.h"
#include "HelpDoc.h"
#include "HelpView.h"
#include "LoadDocDlg.h"
#include "MainFrame.h"
#include "Resource.h"
#include "StartTrace.h"
#include "ViewerCommandLine.h"
#include "docview/SingleDocTemplate.h"
#include "foundation/WTKCleanUp.h"
#include "foundation/WTKVisualManager2003.h"
#include "foundation/WTKVisualManagerXP.h"
#include "foundation/WTKWinXPVisualManager.h"

BEGIN_MESSAGE_MAP(CHelpApp, CWinApp)
    ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
    ON_COMMAND(ID_FILE_NEW, OnFileNew)
    ON_COMMAND(ID_FILE_OPEN, OnFileOpen)
END_MESSAGE_MAP()

// The toolbars keep their resource items and reconcile saved buttons with them.
CHelpApp::CHelpApp() : CWinApp(kAppTitle), CWTKWorkspace(TRUE)
{
    CStartTrace::Mark("static objects constructed");
}

BOOL CHelpApp::InitInstance()
{
    CStartTrace::Mark("framework started");
    // Set before anything reads settings, so the GetInt in LoadCustomState and the WriteInt at
    // exit use this key and section.
    SetRegistryKey(kRegistryKey);
    SetRegistryBase(kSettingsSection);
    AddDocTemplate(new CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(CHelpDoc), RUNTIME_CLASS(CMainFrame),
                                          RUNTIME_CLASS(CHelpView)));
    // Loaded before the command line creates the document, frame and view; when no module loads,
    // the start ends before any window exists.
    if (!LoadStartModule())
        return FALSE;
    CStartTrace::Mark("content module loaded");

    // Whatever else the line holds, this makes the one new document, the frame and the view.
    CHelpCommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);
    // Fails when the shell command fails or leaves no main window.
    if (!ProcessShellCommand(cmdInfo) || m_pMainWnd == nullptr)
        return FALSE;
    m_pMainWnd->ShowWindow(SW_SHOW);
    CStartTrace::Mark("frame shown");
    m_pMainWnd->UpdateWindow();
    CStartTrace::Mark("frame painted");
    // Only from here on does ExitInstance write the look back.
    m_bStarted = TRUE;
    return TRUE;
}

BOOL CHelpApp::LoadStartModule()
{
    // With a switch, the line's file and start topic are used; without one, the dialog's file is
    // used, opened at topic 0.
    ViewerCommandLine line = ParseViewerCommandLine(m_lpCmdLine);
    if (!line.hasSwitch) {
        CLoadDocDlg dlg;
        if (dlg.DoModal() != IDOK)
            return FALSE;
        line.fileName = dlg.GetFileName();
        line.startTopic = 0;
    }
    if (!CContentModule::Current().Load(line.fileName, line.startTopic)) {
        CContentModule::ReportLoadFailure(line.fileName);
        return FALSE;
    }
    return TRUE;
}

int CHelpApp::ExitInstance()
{
    // Freed first, before the look is written and the toolkit cleaned up.
    CContentModule::Current().Free();
    if (m_bStarted)
        WriteInt(kAppLookEntry, m_nLookId);
    WTKCleanUp();
    return CWinApp::ExitInstance();
}

void CHelpApp::OnAppLook(UINT nId)
{
    // Kept even for 0 and unknown ids, so the value read at start is written back unchanged at
    // exit.
    m_nLookId = static_cast<int>(nId);
    // 0 is what an early exit once wrote: the toolkit's own default look stays.
    if (nId == 0)
        return;

    switch (nId) {
    case ID_LOOK_2000:
        CWTKVisualManager::SetDefaultManager(nullptr);
        break;
    case ID_LOOK_XP:
        CWTKVisualManager::SetDefaultManager(RUNTIME_CLASS(CWTKVisualManagerXP));
        break;
    case ID_LOOK_WINXP:
        // Without visual styles this look draws like Office XP; the user is told why.
        if (!CWTKWinXPVisualManager::IsWinXPThemeAvailable())
            FwMessageBox(kNoThemeMessage, MB_OK);
        CWTKVisualManager::SetDefaultManager(RUNTIME_CLASS(CWTKWinXPVisualManager));
        break;
    case ID_LOOK_2003:
        CWTKVisualManager::SetDefaultManager(RUNTIME_CLASS(CWTKVisualManager2003));
        break;
    default:
        break;
    }
    // Reached for every nonzero id, including those the switch does not know.
    CWTKVisualManager::SetLook2000(TRUE);
    CWTKVisualManager::RedrawAll();
}

void CHelpApp::LoadCustomState()
{
    CStartTrace::Mark("frame created");
    // The stored look, or kDefaultLook when none was stored.
    OnAppLook(static_cast<UINT>(GetInt(kAppLookEntry, kDefaultLook)));
    CStartTrace::Mark("stored look");
}

void CHelpApp::OnAppAbout()
{
    CAboutDlg dlg;
    dlg.DoModal();
}
