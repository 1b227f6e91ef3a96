/*
 * The multiple-document toolkit frame's work over CMDIFrameWnd. Creation records the Window menu
 * and attaches the tabbed client area to the MDI client. Later menu changes go to the menu bar
 * instead of the window's own menu, and each position change lines the menu bar's maximised-child
 * mode up with the active child. Popups that hold a window command get the MDI children appended,
 * read from the Window menu that the client keeps numbered and checked. m_hWindowMenu is the
 * shared state: CreateClient and GetWindowMenuPopup set it, and ShowPopupMenu and AddWindowList
 * read it.
 */
#include "frames/WTKMDIFrameWnd.h"

#include "frames/WTKTabMessages.h"

#include "command_bars/WTKMenuBar.h"
#include "command_bars/WTKPopupMenuBar.h"
#include "command_bars/WTKToolbarMenuButton.h"

#include "docview/MDIChildWnd.h"
#include "win/Menu.h"

IMPLEMENT_DYNCREATE(CWTKMDIFrameWnd, CMDIFrameWnd)

BEGIN_MESSAGE_MAP(CWTKMDIFrameWnd, CMDIFrameWnd)
    WTK_FRAME_MESSAGE_ENTRIES()
    ON_WM_WINDOWPOSCHANGED()
    ON_REGISTERED_MESSAGE(WTKM_ONCHANGE_ACTIVE_TAB, OnChangeActiveTab)
END_MESSAGE_MAP()

// ---- Creation ----

BOOL CWTKMDIFrameWnd::CreateClient(LPCREATESTRUCTA lpcs, CMenu* pWindowMenu)
{
    if (!CMDIFrameWnd::CreateClient(lpcs, pWindowMenu))
        return FALSE;
    // Remembered for AddWindowList; GetWindowMenuPopup replaces it whenever a later menu bar has
    // its own Window menu.
    if (pWindowMenu != nullptr)
        m_hWindowMenu = pWindowMenu->GetSafeHmenu();
    // When tabs are on, a failed attach makes CreateClient return FALSE, and with it the frame's
    // creation.
    if (m_bTabsOnClient && !m_wndClientArea.Attach(this, m_hWndMDIClient))
        return FALSE;
    return TRUE;
}

void CWTKMDIFrameWnd::EnableMDITabs(BOOL bEnable)
{
    m_bTabsOnClient = bEnable;
    // The flag is only read by CreateClient, so changing it after the client exists works only
    // through EnableTabs.
    m_wndClientArea.EnableTabs(bEnable);
}

HMENU CWTKMDIFrameWnd::GetWindowMenuPopup(HMENU hMenuBar)
{
    HMENU hWindowMenu = CMDIFrameWnd::GetWindowMenuPopup(hMenuBar);
    // A null result keeps the Window menu found earlier, so a menu without one does not clear the
    // list source.
    if (hWindowMenu != nullptr)
        m_hWindowMenu = hWindowMenu;
    return hWindowMenu;
}

void CWTKMDIFrameWnd::RecalcLayout(BOOL bNotify)
{
    CMDIFrameWnd::RecalcLayout(bNotify);
    // The client area is laid out after the base has placed the MDI client window.
    m_wndClientArea.AdjustLayout();
}

// ---- Menus ----

void CWTKMDIFrameWnd::OnUpdateFrameMenu(HMENU hMenuAlt)
{
    CMDIFrameWnd::OnUpdateFrameMenu(hMenuAlt);
    // The helper is told only while no in-place item is active; here GetActiveInPlaceItem always
    // returns null unless a subclass overrides it.
    if (GetActiveInPlaceItem() == nullptr)
        m_Impl.OnUpdateFrameMenu();
}

BOOL CWTKMDIFrameWnd::OnSetMenu(HMENU hMenu)
{
    CWTKMenuBar* pBar = m_Impl.GetMenuBar();
    // With an in-place item active, or with no menu bar or no menu bar window, it returns FALSE
    // and touches no menu.
    if (GetActiveInPlaceItem() != nullptr || pBar == nullptr || pBar->GetSafeHwnd() == nullptr)
        return FALSE;
    // The window's own menu is taken off so the menu is not shown both there and in the menu bar.
    if (m_hWnd != nullptr && ::GetMenu(m_hWnd) != nullptr)
        ::SetMenu(m_hWnd, nullptr);
    // A null hMenu rebuilds the bar from the frame's default menu.
    pBar->CreateFromMenu(hMenu != nullptr ? hMenu : m_hMenuDefault);
    return TRUE;
}

void CWTKMDIFrameWnd::UpdateMenuBarMaximizeMode()
{
    CWTKMenuBar* pBar = m_Impl.GetMenuBar();
    if (pBar == nullptr || pBar->GetSafeHwnd() == nullptr)
        return;
    // The child's own style: while it is being restored the client still calls it maximised.
    CMDIChildWnd* pChild = MDIGetActive();
    if (pChild == nullptr || !pChild->IsZoomed()) {
        if (pBar->IsMaximizeMode())
            pBar->SetMaximizeMode(FALSE);
        return;
    }
    const HMENU hSysMenu = ::GetSystemMenu(pChild->GetSafeHwnd(), FALSE);
    // Already in maximised mode for this same child's system menu: nothing changes, so the
    // repeated WM_WINDOWPOSCHANGED calls do not rebuild the bar.
    if (pBar->IsMaximizeMode() && pBar->GetChildSystemMenu() == hSysMenu)
        return;
    // Another child is now the maximised one: the bar leaves the old mode first, then enters it
    // for the new child.
    if (pBar->IsMaximizeMode())
        pBar->SetMaximizeMode(FALSE, nullptr, FALSE);
    pBar->SetMaximizeMode(TRUE, pChild);
}

void CWTKMDIFrameWnd::SetMoreWindowsCommand(UINT uiCmdId, LPCTSTR lpszText, BOOL bShowAlways)
{
    m_uiMoreWindowsCmd = uiCmdId;
    // A null text becomes empty. uiCmdId 0 switches the more-windows entry off, since every use
    // tests m_uiMoreWindowsCmd against 0.
    m_strMoreWindowsText = lpszText != nullptr ? lpszText : "";
    m_bShowMoreWindowsAlways = bShowAlways;
}

// ---- Popup menus ----

BOOL CWTKMDIFrameWnd::HasWindowCommand(CWTKPopupMenu* pPopup)
{
    CWTKPopupMenuBar* pBar = pPopup->GetMenuBar();
    if (pBar == nullptr)
        return FALSE;
    for (int i = 0; i < pBar->GetCount(); ++i) {
        const CWTKToolbarButton* pButton = pBar->GetButton(i);
        // The range is inclusive, so a button whose ID is kFirstWindowCmd or kLastWindowCmd counts
        // as well.
        if (pButton != nullptr && pButton->m_nID >= kFirstWindowCmd && pButton->m_nID <= kLastWindowCmd)
            return TRUE;
    }
    return FALSE;
}

void CWTKMDIFrameWnd::AddWindowList(CWTKPopupMenu* pPopup)
{
    CWTKPopupMenuBar* pBar = pPopup->GetMenuBar();
    // Without a menu bar on the popup, or without a valid Window menu handle, nothing is appended.
    if (pBar == nullptr || !::IsMenu(m_hWindowMenu))
        return;
    // The client numbers and checks its children in the Window menu.
    ::SendMessageA(m_hWndMDIClient, WM_MDIREFRESHMENU, 0, 0);
    BOOL bSeparator = FALSE;
    BOOL bMoreWindowsItem = FALSE;
    const int nCount = ::GetMenuItemCount(m_hWindowMenu);
    for (int i = 0; i < nCount; ++i) {
        const UINT uiID = ::GetMenuItemID(m_hWindowMenu, i);
        // Items below the first MDI child ID are skipped. So are items for which GetMenuItemID
        // gives -1 (submenus); as a UINT that is the largest value, so it needs its own test.
        if (uiID < kFirstMDIChildId || uiID == static_cast<UINT>(-1))
            continue;
        // The Window menu's own more-windows item is left out and replaced by the configured
        // command at the end. With no command configured, it is copied like a child.
        if (uiID == kMoreWindowsId && m_uiMoreWindowsCmd != 0) {
            bMoreWindowsItem = TRUE;
            continue;
        }
        // A single separator goes before the first child copied; with no children there is none.
        if (!bSeparator) {
            pBar->InsertSeparator();
            bSeparator = TRUE;
        }
        // Item texts longer than 255 characters are cut short, leaving room for the terminator.
        char szText[256] = {};
        ::GetMenuStringA(m_hWindowMenu, static_cast<UINT>(i), szText, sizeof(szText), MF_BYPOSITION);
        CWTKToolbarMenuButton item(uiID, nullptr, -1, szText);
        item.m_bText = TRUE;
        // The check mark set by the client's refresh above carries over, marking the active child.
        if (::GetMenuState(m_hWindowMenu, static_cast<UINT>(i), MF_BYPOSITION) & MF_CHECKED)
            item.m_nStyle |= TBBS_CHECKED;
        pBar->InsertButton(item);
    }
    // The configured command is appended when the Window menu had its more-windows item, or always
    // with m_bShowMoreWindowsAlways.
    if (m_uiMoreWindowsCmd != 0 && (bMoreWindowsItem || m_bShowMoreWindowsAlways)) {
        CWTKToolbarMenuButton item(m_uiMoreWindowsCmd, nullptr, -1, m_strMoreWindowsText);
        item.m_bText = TRUE;
        pBar->InsertButton(item);
    }
}

BOOL CWTKMDIFrameWnd::ShowPopupMenu(CWTKPopupMenu* pMenuPopup)
{
    if (!m_Impl.SetActivePopup(pMenuPopup))
        return FALSE;
    // A popup the helper refuses gets nothing appended. In customize mode the child list is not
    // added to the menu being edited. The null test comes before HasWindowCommand, which
    // dereferences the popup.
    if (!WTKIsCustomizeMode() && m_hWindowMenu != nullptr && pMenuPopup != nullptr && HasWindowCommand(pMenuPopup))
        AddWindowList(pMenuPopup);
    return ShowActivePopup(pMenuPopup);
}

void CWTKMDIFrameWnd::OnSetPreviewMode(BOOL bPreview)
{
    CWTKTabWnd& tabs = m_wndClientArea.GetTabWnd();
    // Only tabs that are shown and have a window are touched; leaving preview shows them without
    // activating them.
    if (m_wndClientArea.AreTabsShown() && tabs.GetSafeHwnd() != nullptr)
        tabs.ShowWindow(bPreview ? SW_HIDE : SW_SHOWNOACTIVATE);
}

// ---- Messages ----

void CWTKMDIFrameWnd::OnWindowPosChanged(WINDOWPOS* lpwndpos)
{
    CMDIFrameWnd::OnWindowPosChanged(lpwndpos);
    // Every move, resize or z-order change rechecks whether the active child is maximised.
    UpdateMenuBarMaximizeMode();
}

LRESULT CWTKMDIFrameWnd::OnChangeActiveTab(WPARAM wParam, LPARAM /*lParam*/)
{
    // wParam carries the index of the tab that became active.
    m_wndClientArea.OnTabActivated(static_cast<int>(wParam));
    return 0;
}
