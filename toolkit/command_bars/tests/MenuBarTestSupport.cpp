/*
 * Implements the test frames that show their menus on a menu bar instead of a Windows menu.
 * SetMenuBar takes the window's current menu as the default, builds the bar from it and then
 * removes it from the window, so only the bar shows menus. ReplaceDefaultMenu records each
 * outgoing default. Both frames record every WTK_TOOLBAR_RESETMENU parameter. The keys frame
 * routes key presses through CWTKPopupMenu's shared active-menu state, which ShowPopupMenu sets
 * and OnClosePopupMenu clears.
 */
#include "MenuBarTestSupport.h"

#include "command_bars/WTKPopupMenu.h"
#include "command_bars/WTKToolbarMessages.h"

#include "bars/DockBar.h"

void CMenuBarTestHost::SetMenuBar(CWTKMenuBar* pMenuBar)
{
    m_pMenuBar = pMenuBar;
    CFrameWnd* pFrame = HostFrame();
    m_hDefault = ::GetMenu(pFrame->GetSafeHwnd());
    // Keeps the frame's own default-menu member in step with m_hDefault, so both name the same
    // handle.
    SetFrameDefaultMenu(m_hDefault);
    // The bar is built while the window still has the menu, before ::SetMenu detaches it; the TRUE
    // matches OnSetMenu's flag for the default menu.
    pMenuBar->CreateFromMenu(m_hDefault, TRUE, FALSE);
    ::SetMenu(pFrame->GetSafeHwnd(), nullptr);
    pMenuBar->SetDefaultMenuResId(m_nResId);
}

void CMenuBarTestHost::ReplaceDefaultMenu(HMENU hMenu)
{
    m_replacedMenus.push_back(m_hDefault);
    // The old default is pushed before this check, so handing back the current menu records it
    // again but neither destroys nor replaces it.
    if (hMenu == m_hDefault)
        return;
    ::DestroyMenu(m_hDefault);
    m_hDefault = hMenu;
    SetFrameDefaultMenu(hMenu);
}

BEGIN_MESSAGE_MAP(CMenuBarTestFrame, CToolBarTestFrame)
    ON_REGISTERED_MESSAGE(WTK_TOOLBAR_RESETMENU, OnResetMenu)
    ON_COMMAND_RANGE(ID_MB_CUSTOMIZE, ID_MB_WINDOW_NEW, OnMenuCommand)
END_MESSAGE_MAP()

BOOL CMenuBarTestFrame::CreateWithMenuBar(BOOL bVisible, CRect rect, UINT nResId)
{
    // Set before Create so that GetFrameResourceId already reports the resource the frame's menu
    // is loaded from.
    m_nResId = nResId;
    if (!Create(nullptr, "Menus", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | (bVisible ? WS_VISIBLE : 0), rect, nullptr,
                MAKEINTRESOURCEA(nResId)))
        return FALSE;
    // The menu loaded from the resource becomes the frame's default menu.
    m_hMenuDefault = ::GetMenu(m_hWnd);
    EnableDocking(CBRS_ALIGN_ANY);
    if (!m_wndMenuBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_SIZE_DYNAMIC | CBRS_TOOLTIPS, 0xE81A))
        return FALSE;
    m_wndMenuBar.EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&m_wndMenuBar, FW_IDW_DOCKBAR_TOP);
    RecalcLayout();
    return TRUE;
}

LRESULT CMenuBarTestFrame::OnResetMenu(WPARAM wParam, LPARAM /*lParam*/)
{
    // Only the parameter is kept, in arrival order, for the tests to inspect.
    m_resetMenus.push_back(static_cast<UINT>(wParam));
    return 0;
}

BOOL CMenuBarKeysFrame::CreateWithPage()
{
    if (!CreateWithMenuBar(TRUE))
        return FALSE;
    CRect rectPage;
    GetClientRect(&rectPage);
    CRect rectBar;
    m_wndMenuBar.GetWindowRect(&rectBar);
    // The page starts 8 pixels below the bar's height; for example, a bar 24 pixels tall puts the
    // page top at client top + 32.
    rectPage.top += rectBar.Height() + 8;
    m_hWndPage = ::CreateWindowExA(0, "STATIC", "page", WS_CHILD | WS_VISIBLE, rectPage.left, rectPage.top,
                                   rectPage.Width(), rectPage.Height(), m_hWnd, nullptr, nullptr, nullptr);
    return m_hWndPage != nullptr;
}

BOOL CMenuBarKeysFrame::ShowPopupMenu(CWTKPopupMenu* pMenuPopup)
{
    CWTKPopupMenu::SetActiveMenu(pMenuPopup);
    CWTKToolBar* pBar = pMenuPopup != nullptr ? pMenuPopup->GetRootPopupMenu()->GetParentToolBar() : nullptr;
    // Focus moves to the bar only when the bar exists and does not already have it, so an open
    // menu keeps receiving keys.
    if (pBar != nullptr && pBar->GetSafeHwnd() != nullptr && ::GetFocus() != pBar->GetSafeHwnd())
        pBar->SetFocus();
    return TRUE;
}

CWTKPopupMenu* CMenuBarKeysFrame::OnClosePopupMenu(CWTKPopupMenu* pMenuPopup)
{
    CWTKPopupMenu* pOld = CWTKPopupMenu::GetActiveMenu();
    // The active menu is cleared only when it is the one closing; the previous active menu is
    // returned either way.
    if (pOld == pMenuPopup)
        CWTKPopupMenu::SetActiveMenu(nullptr);
    return pOld;
}

BOOL CMenuBarKeysFrame::PreTranslateMessage(MSG* pMsg)
{
    CWTKPopupMenu* pActive = CWTKPopupMenu::GetActiveMenu();
    // A key goes to the active popup only while its window still exists; returning TRUE stops
    // normal dispatch, so no other window sees the key.
    if (pMsg->message == WM_KEYDOWN && pActive != nullptr && ::IsWindow(pActive->GetSafeHwnd())) {
        pActive->SendMessage(WM_KEYDOWN, pMsg->wParam);
        return TRUE;
    }
    return CMenuBarTestFrame::PreTranslateMessage(pMsg);
}

int CSysCommandChild::s_nDestroyed = 0;

LRESULT CSysCommandChild::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_SYSCOMMAND)
        m_sysCommands.push_back(static_cast<UINT>(wParam & 0xFFF0));
    return CMDIChildWnd::DefWindowProc(message, wParam, lParam);
}

void CSysCommandChild::PostNcDestroy()
{
    // This static count is shared by all children, so tests can tell how many child windows have
    // been destroyed.
    s_nDestroyed++;
    CMDIChildWnd::PostNcDestroy();
}

BEGIN_MESSAGE_MAP(CMenuBarMDIFrame, CMDIFrameWnd)
    ON_REGISTERED_MESSAGE(WTK_TOOLBAR_RESETMENU, OnResetMenu)
END_MESSAGE_MAP()

LRESULT CMenuBarMDIFrame::OnResetMenu(WPARAM wParam, LPARAM /*lParam*/)
{
    m_resetMenus.push_back(static_cast<UINT>(wParam));
    return 0;
}

BOOL CMenuBarMDIFrame::CreateWithMenuBar()
{
    m_nResId = IDR_MB_FRAME;
    if (!LoadFrame(IDR_MB_FRAME, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN))
        return FALSE;
    // The window is sized after LoadFrame because LoadFrame is given no rectangle.
    MoveWindow(40, 40, 640, 420);
    EnableDocking(CBRS_ALIGN_ANY);
    if (!m_wndMenuBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_SIZE_DYNAMIC, 0xE81A))
        return FALSE;
    m_wndMenuBar.EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&m_wndMenuBar, FW_IDW_DOCKBAR_TOP);
    ShowWindow(SW_SHOW);
    RecalcLayout();
    return TRUE;
}

CSysCommandChild* CMenuBarMDIFrame::AddChild(DWORD dwStyle, HICON hIcon)
{
    auto* pChild = new CSysCommandChild;
    if (!pChild->Create(nullptr, "Child", dwStyle, CFrameWnd::rectDefault, this))
        return nullptr;
    if (hIcon != nullptr)
        pChild->SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(hIcon));
    return pChild;
}

BOOL CMenuBarMDIFrame::OnSetMenu(HMENU hMenu)
{
    if (m_pMenuBar != nullptr)
        m_pMenuBar->CreateFromMenu(hMenu, hMenu == m_hDefault, FALSE);
    return TRUE;
}
