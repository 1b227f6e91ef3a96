/*
 * The content bar's window code. OnCreate builds a bottom-tabbed window holding the contents tree
 * and the Index and Search dialogs, registers the bar as the module's unload observer, fills the
 * tree, and only then adds the three tabs. Start-trace marks are taken between these steps.
 * OnDestroy drops the registration only while the bar still holds it. CurrentModuleExports is the
 * check the panes make before refilling their lists.
 */
#include "WorkspaceBar.h"

#include "ContentModule.h"
#include "FrameConstants.h"
#include "StartTrace.h"
#include "docview/FrameWnd.h"
#include "win/WinApp.h"

BEGIN_MESSAGE_MAP(CWorkspaceBar, CWTKSizingControlBar)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
END_MESSAGE_MAP()

BOOL CurrentModuleExports(std::initializer_list<LPCSTR> names)
{
    const HMODULE hModule = CContentModule::Current().GetHandle();
    // Without a loaded module the answer is FALSE, so the callers leave their lists as they are.
    if (hModule == nullptr)
        return FALSE;
    // With an empty name list the answer is TRUE whenever a module is loaded.
    for (LPCSTR name : names) {
        if (::GetProcAddress(hModule, name) == nullptr)
            return FALSE;
    }
    return TRUE;
}

int CWorkspaceBar::OnCreate(LPCREATESTRUCTA lpcs)
{
    using namespace Lumidoc;
    if (CWTKSizingControlBar::OnCreate(lpcs) == -1)
        return -1;
    CStartTrace::Mark("content bar window");
    const CRect rectEmpty(0, 0, 0, 0);
    // Returning -1 from any failed child creation makes the bar's own creation fail.
    if (!m_wndTabs.Create(CWTKTabWnd::kStyle3D, rectEmpty, this, kTabWndId, CWTKTabWnd::kLocationBottom, TRUE))
        return -1;
    m_wndTabs.SetImageList(IDB_TAB_IMAGES, kTabImageWidth, kTabImageTransparent);
    if (!m_wndTree.Create(kContentsTreeStyle, rectEmpty, &m_wndTabs, kContentsTreeId))
        return -1;
    CStartTrace::Mark("content bar tabs and tree window");
    if (!m_wndIndex.Create(IDD_INDEX_PANE, &m_wndTabs) || !m_wndSearch.Create(IDD_SEARCH_PANE, &m_wndTabs))
        return -1;
    CStartTrace::Mark("index and search lists");
    // Registered before LoadContents, during which the module may give the tree its image lists,
    // so an unload after that still reaches OnModuleUnloading.
    CContentModule::Current().SetUnloadObserver(this);
    LoadContents();
    CStartTrace::Mark("contents tree");
    m_wndTabs.AddTab(&m_wndTree, kContentsTab, kTabContents);
    m_wndTabs.AddTab(&m_wndIndex, kIndexTab, kTabIndex);
    m_wndTabs.AddTab(&m_wndSearch, kSearchTab, kTabSearch);
    CStartTrace::Mark("content bar tabs added");
    return 0;
}

void CWorkspaceBar::OnDestroy()
{
    // A different observer that registered later is left in place.
    if (CContentModule::Current().GetUnloadObserver() == this)
        CContentModule::Current().SetUnloadObserver(nullptr);
    CWTKSizingControlBar::OnDestroy();
}

void CWorkspaceBar::OnModuleUnloading()
{
    if (m_wndTree.GetSafeHwnd() == nullptr)
        return;
    // Both the normal and the state image lists are detached, so the tree keeps no list that goes
    // with the module.
    m_wndTree.SetImageList(static_cast<HIMAGELIST>(nullptr), TVSIL_NORMAL);
    m_wndTree.SetImageList(static_cast<HIMAGELIST>(nullptr), TVSIL_STATE);
}

void CWorkspaceBar::OnSize(UINT nType, int cx, int cy)
{
    CWTKSizingControlBar::OnSize(nType, cx, cy);
    if (m_wndTabs.GetSafeHwnd() != nullptr)
        FwPlaceChild(m_wndTabs.GetSafeHwnd(), CRect(0, 0, cx, cy));
}

void CWorkspaceBar::LoadContents()
{
    if (CContentModule::Current().LoadContents(&m_wndTree))
        return;
    // Items the module had already inserted are removed, and the message box is owned by the bar
    // with an empty caption.
    m_wndTree.DeleteAllItems();
    FwShowMessageBox(m_hWnd, Lumidoc::kNoContentsMessage, "", MB_OK);
}
