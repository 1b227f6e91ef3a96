/*
 * Runs the menu page of the customisation sheet. The user can browse and reset the frame menus
 * (one per document template plus the default menu), open the context menu manager's menus as
 * editable popups and reset them, and set menu animation and shadows. OnInitDialog finds the menu
 * bar, records which menu it showed and which template owned that menu, and fills the three
 * combos. Picking a frame menu rebuilds the bar from that menu. OnDestroy writes the animation and
 * shadow settings back and rebuilds the bar from the recorded menu. A reset loads a fresh menu
 * from resources, drops the old menu's saved snapshot, and hands the new handle to every holder of
 * the old one before the old one is destroyed. At most one context popup is open at a time, and
 * destroying it reaches CloseContextMenu, which saves its edited items and remembers where it
 * stood.
 */
#include "customisation/WTKMenuPage.h"
#include "command_bars/WTKMenuTemplates.h"

#include "customisation/MenuPagePopup.h"
#include "customisation/WTKToolbarCustomize.h"
#include "customisation/res/WTKCustomisationRes.h"

#include "frames/WTKFrameHelper.h"

#include "command_bars/WTKContextMenuManager.h"
#include "command_bars/WTKMenuBar.h"
#include "command_bars/WTKMenuBarHost.h"
#include "command_bars/WTKPopupMenuBar.h"
#include "command_bars/WTKToolBar.h"
#include "command_bars/WTKToolbarMessages.h"
#include "command_bars/WTKToolbarSnapshotStore.h"

#include "foundation/WTKUserSignals.h"

#include "core/ResourceHandle.h"
#include "core/StringList.h"
#include "docview/MultiDocTemplate.h"
#include "win/WinApp.h"

IMPLEMENT_DYNCREATE(CWTKMenuPage, CWTKPropertyPage)

BEGIN_MESSAGE_MAP(CWTKMenuPage, CWTKPropertyPage)
    ON_WM_DESTROY()
    ON_CBN_SELCHANGE(IDC_WTK_MENU_FRAME_COMBO, OnSelchangeMenus)
    ON_CBN_SELCHANGE(IDC_WTK_MENU_CONTEXT_COMBO, OnSelchangeContextMenus)
    ON_BN_CLICKED(IDC_WTK_MENU_RESET_FRAME, OnResetFrameMenu)
    ON_BN_CLICKED(IDC_WTK_MENU_RESET_CONTEXT, OnResetContextMenu)
END_MESSAGE_MAP()

CPoint CWTKMenuPage::s_ptContextMenu(CWTKMenuPage::kFirstContextMenuX, CWTKMenuPage::kFirstContextMenuY);

namespace {

constexpr char kCantCreateContextMenu[] = "Can't create context menu!";
// The animation choices in the order of the toolbar's animation types.
constexpr const char* kAnimationNames[] = {"(None)", "Unfold", "Slide", "Fade"};
constexpr UINT kQuestion = MB_YESNO | MB_ICONQUESTION;

// The controls of the context menu group, hidden together without a context menu manager.
constexpr int kContextMenuControls[] = {IDC_WTK_MENU_CONTEXT_GROUP, IDC_WTK_MENU_CONTEXT_LABEL,
                                        IDC_WTK_MENU_CONTEXT_COMBO, IDC_WTK_MENU_CONTEXT_HINT,
                                        IDC_WTK_MENU_RESET_CONTEXT};

// Null when there is no bar, the bar has no parent frame, or that frame is not a menu bar host.
CWTKMenuBarHost* GetMenuBarHost(CWTKMenuBar* pMenuBar)
{
    CWnd* pFrame = pMenuBar != nullptr ? pMenuBar->GetMenuParentFrame() : nullptr;
    return dynamic_cast<CWTKMenuBarHost*>(pFrame);
}

// Returns empty text for a negative index, such as when nothing is selected.
CString ComboText(const CComboBox& wndCombo, int nIndex)
{
    CString strText;
    if (nIndex >= 0)
        wndCombo.GetLBText(nIndex, strText);
    return strText;
}

BOOL AskResetMenu(LPCSTR lpszMenuName)
{
    CString strPrompt;
    strPrompt.Format(IDS_WTK_RESET_MENU_QUESTION, lpszMenuName);
    // Only a Yes answer returns TRUE. Any other answer leaves the menu untouched.
    return FwMessageBox(strPrompt, kQuestion) == IDYES;
}

}  // namespace

// The bar given here may be null or stale; OnInitDialog replaces it through FindMenuBar.
CWTKMenuPage::CWTKMenuPage(CWTKMenuBar* pMenuBar) : CWTKPropertyPage(IDD_WTK_MENU_PAGE), m_pMenuBar(pMenuBar) {}

CWTKMenuPage::~CWTKMenuPage()
{
    // A page object that goes without its window first leaves no popup calling it.
    if (m_pContextPopup != nullptr && ::IsWindow(m_pContextPopup->GetSafeHwnd()))
        m_pContextPopup->DestroyWindow();
}

// ---- Start ----

BOOL CWTKMenuPage::OnInitDialog()
{
    CWTKPropertyPage::OnInitDialog();
    m_wndMenus.SubclassDlgItem(IDC_WTK_MENU_FRAME_COMBO, this);
    m_wndContextMenus.SubclassDlgItem(IDC_WTK_MENU_CONTEXT_COMBO, this);
    m_wndAnimation.SubclassDlgItem(IDC_WTK_MENU_ANIMATION_COMBO, this);

    // Keeps the given bar if its window still exists; otherwise takes the first visible menu bar,
    // or null.
    m_pMenuBar = FindMenuBar();
    if (m_pMenuBar != nullptr)
        m_pMenuBar->SetMenuPage(this);
    // The shown handle, its owning template and whether it was the default are all recorded.
    // OnDestroy can then bring the same menu back even after a reset has replaced the handle (see
    // GetMenuToShowBack).
    m_hmenuOriginal = m_pMenuBar != nullptr ? m_pMenuBar->GetHMenu() : nullptr;
    m_pOriginalOwner = CWTKMenuBar::FindMenuOwner(m_hmenuOriginal);
    m_bOriginalIsDefault = m_pMenuBar != nullptr && m_hmenuOriginal == m_pMenuBar->GetDefaultMenu();
    FillMenus();
    FillContextMenus();
    FillAnimations();
    CheckDlgButton(IDC_WTK_MENU_SHADOWS, WTKGetCommandBarSettings().bMenuShadows ? BST_CHECKED : BST_UNCHECKED);
    ApplySheetFlags();
    return TRUE;
}

CWTKMenuBar* CWTKMenuPage::FindMenuBar() const
{
    if (m_pMenuBar != nullptr && ::IsWindow(m_pMenuBar->GetSafeHwnd()))
        return m_pMenuBar;
    // Any visible menu bar among all toolbars will do; hidden ones are passed over.
    for (POSITION pos = CWTKToolBar::GetAllToolbars().GetHeadPosition(); pos != nullptr;) {
        auto* pBar = dynamic_cast<CWTKMenuBar*>(CWTKToolBar::GetAllToolbars().GetNext(pos));
        if (pBar != nullptr && ::IsWindowVisible(pBar->GetSafeHwnd()))
            return pBar;
    }
    return nullptr;
}

CFrameWnd* CWTKMenuPage::GetOwnerFrame() const
{
    // Prefers the sheet's frame. Without a sheet or frame, it uses the main window if that is a
    // frame, and otherwise returns null.
    CWTKToolbarCustomize* pSheet = CWTKToolbarCustomize::FromPage(this);
    if (pSheet != nullptr && pSheet->GetFrame() != nullptr)
        return pSheet->GetFrame();
    return dynamic_cast<CFrameWnd*>(FwGetMainWnd());
}

void CWTKMenuPage::FillMenus()
{
    m_wndMenus.ResetContent();
    const HMENU hmenuShown = m_pMenuBar != nullptr ? m_pMenuBar->GetHMenu() : nullptr;
    int nCurrent = -1;
    // Each template's document name becomes an entry whose item data is the template pointer. An
    // entry that fails to add is skipped.
    WTKForEachMenuTemplate([&](CMultiDocTemplate* pTemplate) {
        CString strName;
        pTemplate->GetDocString(strName, CDocTemplate::docName);
        const int nIndex = m_wndMenus.AddString(strName);
        if (nIndex < 0)
            return;
        m_wndMenus.SetItemData(nIndex, reinterpret_cast<DWORD_PTR>(pTemplate));
        // The template whose shared menu the bar currently shows becomes the selection.
        if (pTemplate->m_hMenuShared == hmenuShown)
            nCurrent = nIndex;
    });
    CString strDefault;
    strDefault.LoadString(IDS_WTK_DEFAULT_MENU);
    // The default entry is always added last with item data 0, which GetSelectedTemplate turns
    // into null.
    const int nDefault = m_wndMenus.AddString(strDefault);
    m_wndMenus.SetItemData(nDefault, 0);
    // Example: with two templates and the bar showing neither of their menus, entries 0 and 1 are
    // the templates and entry 2, the default, is selected.
    m_wndMenus.SetCurSel(nCurrent >= 0 ? nCurrent : nDefault);

    // Without a menu bar the combo stays filled but disabled, and the description explains why
    // customising is impossible.
    if (m_pMenuBar == nullptr) {
        m_wndMenus.EnableWindow(FALSE);
        GetDlgItem(IDC_WTK_MENU_RESET_FRAME)->EnableWindow(FALSE);
        CString strMessage;
        strMessage.LoadString(IDS_WTK_CANT_CUSTOMIZE_MENUS);
        SetDlgItemText(IDC_WTK_MENU_FRAME_DESCRIPTION, strMessage);
        return;
    }
    ShowMenuDescription(GetSelectedTemplate());
}

void CWTKMenuPage::FillContextMenus()
{
    auto* pManager = dynamic_cast<CWTKContextMenuManager*>(WTKGetContextMenuManager());
    // Without a manager, the whole context group is hidden instead of disabled.
    if (pManager == nullptr) {
        for (int nID : kContextMenuControls)
            GetDlgItem(nID)->ShowWindow(SW_HIDE);
        return;
    }
    CString strNone;
    strNone.LoadString(IDS_WTK_NO_CONTEXT_MENU);
    // Entry 0 is always the no-menu item and names follow from 1, which is why
    // OnSelchangeContextMenus opens a popup only for index 1 and up.
    m_wndContextMenus.AddString(strNone);
    CStringList names;
    pManager->GetMenuNames(names);
    for (POSITION pos = names.GetHeadPosition(); pos != nullptr;)
        m_wndContextMenus.AddString(names.GetNext(pos));
    m_wndContextMenus.SetCurSel(0);
    // A count above 1 means at least one named context menu exists.
    const BOOL bAnyMenu = m_wndContextMenus.GetCount() > 1;
    GetDlgItem(IDC_WTK_MENU_CONTEXT_LABEL)->EnableWindow(bAnyMenu);
    m_wndContextMenus.EnableWindow(bAnyMenu);
    // Reset is enabled only while a context popup is open.
    EnableContextReset(FALSE);
}

void CWTKMenuPage::FillAnimations()
{
    for (const char* lpszName : kAnimationNames)
        m_wndAnimation.AddString(lpszName);
    // The list holds the animations in the order of their values.
    const int nAnimation = static_cast<int>(WTKGetCommandBarSettings().menuAnimation);
    // A setting outside the list's range falls back to entry 0.
    m_wndAnimation.SetCurSel(nAnimation >= 0 && nAnimation < m_wndAnimation.GetCount() ? nAnimation : 0);
}

void CWTKMenuPage::ApplySheetFlags()
{
    // Controls are hidden, not just disabled, when the sheet lacks the feature's flag.
    const UINT uiFlags = CWTKToolbarCustomize::GetFlagsOf(this);
    if ((uiFlags & CWTKToolbarCustomize::kMenuShadows) == 0)
        GetDlgItem(IDC_WTK_MENU_SHADOWS)->ShowWindow(SW_HIDE);
    if ((uiFlags & CWTKToolbarCustomize::kMenuAnimations) == 0) {
        GetDlgItem(IDC_WTK_MENU_ANIMATION_LABEL)->ShowWindow(SW_HIDE);
        m_wndAnimation.ShowWindow(SW_HIDE);
    }
}

// ---- Application menus ----

CMultiDocTemplate* CWTKMenuPage::GetSelectedTemplate() const
{
    const int nIndex = m_wndMenus.GetCurSel();
    if (nIndex < 0)
        return nullptr;
    // The default entry's item data 0 comes back as null.
    return reinterpret_cast<CMultiDocTemplate*>(m_wndMenus.GetItemData(nIndex));
}

void CWTKMenuPage::ShowMenuDescription(CMultiDocTemplate* pTemplate)
{
    HICON hIcon = nullptr;
    CString strDescription;
    if (pTemplate != nullptr) {
        // The template's resource ID also names its icon group, which is loaded from whichever
        // module holds it.
        LPCSTR lpszIcon = MAKEINTRESOURCEA(pTemplate->m_nIDResource);
        if (HINSTANCE hInst = FwFindResourceHandle(lpszIcon, RT_GROUP_ICON))
            hIcon = ::LoadIconA(hInst, lpszIcon);
        if (hIcon == nullptr)
            hIcon = ::LoadIconA(nullptr, IDI_APPLICATION);
        // Falls back to the system application icon when the template has none.
        pTemplate->GetDocString(strDescription, CDocTemplate::regFileTypeName);
    } else {
        CWnd* pMainWnd = FwGetMainWnd();
        if (pMainWnd != nullptr && pMainWnd->GetSafeHwnd() != nullptr)
            hIcon = reinterpret_cast<HICON>(::GetClassLongPtrA(pMainWnd->GetSafeHwnd(), GCLP_HICON));
        // A window class without an icon shows the standard one in the caption: so here.
        if (hIcon == nullptr)
            hIcon = ::LoadIconA(nullptr, IDI_APPLICATION);
        strDescription.LoadString(IDS_WTK_DEFAULT_MENU_DESCRIPTION);
    }
    SendDlgItemMessage(IDC_WTK_MENU_FRAME_ICON, STM_SETICON, reinterpret_cast<WPARAM>(hIcon));
    SetDlgItemText(IDC_WTK_MENU_FRAME_DESCRIPTION, strDescription);
}

void CWTKMenuPage::OnSelchangeMenus()
{
    if (m_pMenuBar == nullptr || !::IsWindow(m_pMenuBar->GetSafeHwnd()))
        return;
    CMultiDocTemplate* pTemplate = GetSelectedTemplate();
    // A null template means the default entry, so the bar's default menu is used.
    HMENU hMenu = pTemplate != nullptr ? pTemplate->m_hMenuShared : m_pMenuBar->GetDefaultMenu();
    // The bar is rebuilt only when the chosen menu differs from the shown one.
    if (hMenu != nullptr && hMenu != m_pMenuBar->GetHMenu())
        m_pMenuBar->CreateFromMenu(hMenu, FALSE, FALSE);
    ShowMenuDescription(pTemplate);
}

void CWTKMenuPage::SelectMenu(CDocTemplate* pMenuOwner)
{
    for (int i = 0; i < m_wndMenus.GetCount(); i++) {
        // Matches entries by item data. A pointer that is not in the list changes nothing, and
        // null selects the default entry.
        if (m_wndMenus.GetItemData(i) == reinterpret_cast<DWORD_PTR>(pMenuOwner)) {
            m_wndMenus.SetCurSel(i);
            OnSelchangeMenus();
            return;
        }
    }
}

void CWTKMenuPage::OnResetFrameMenu()
{
    if (m_pMenuBar == nullptr || !::IsWindow(m_pMenuBar->GetSafeHwnd()))
        return;
    if (!AskResetMenu(ComboText(m_wndMenus, m_wndMenus.GetCurSel())))
        return;
    // Beeps when the menu resource cannot be loaded, the only failure ReloadApplicationMenu
    // reports.
    if (!ReloadApplicationMenu(GetSelectedTemplate()))
        WTKBeep(MB_OK);
}

BOOL CWTKMenuPage::ReloadApplicationMenu(CMultiDocTemplate* pTemplate)
{
    // Example: the default entry gives a null template, so the bar's default resource ID and
    // current default handle are used.
    const BOOL bDefault = pTemplate == nullptr;
    const UINT uiResId = bDefault ? m_pMenuBar->GetDefaultMenuResId() : pTemplate->m_nIDResource;
    const HMENU hmenuOld = bDefault ? m_pMenuBar->GetDefaultMenu() : pTemplate->m_hMenuShared;
    // The new menu is loaded first, so on failure nothing has changed yet.
    const HMENU hmenuNew = WTKLoadMenuResource(uiResId);
    if (hmenuNew == nullptr)
        return FALSE;

    // The bar drops its customised buttons for the old handle and builds the new menu's.
    m_pMenuBar->CreateFromMenu(hmenuNew, bDefault, TRUE);
    CWTKToolbarSnapshotStore& store = WTKGetToolbarSnapshotStore();
    // Drops the old handle's snapshot, so customisations saved for it no longer apply.
    store.Remove(hmenuOld);
    CFrameWnd* pFrame = GetOwnerFrame();
    // When the frame answers the reset message with nonzero, the bar's layout is adjusted before
    // its state is saved.
    if (pFrame != nullptr && pFrame->SendMessage(WTK_TOOLBAR_RESETMENU, uiResId) != 0)
        m_pMenuBar->AdjustLayout();
    // The freshly built bar is saved under the new handle.
    store.Save(hmenuNew, m_pMenuBar);

    // Everyone who keeps the old handle takes the new one before the old one goes.
    if (m_hmenuOriginal == hmenuOld)
        m_hmenuOriginal = hmenuNew;
    if (bDefault) {
        if (CWTKMenuBarHost* pHost = GetMenuBarHost(m_pMenuBar))
            pHost->ReplaceDefaultMenu(hmenuNew);
        if (CWTKFrameHelper* pHelper = CWTKFrameHelper::FromFrame(m_pMenuBar->GetMenuParentFrame()))
            pHelper->SetMenuBar(m_pMenuBar);
    } else {
        // The template now shares the new menu, and its open MDI children are updated to it.
        pTemplate->m_hMenuShared = hmenuNew;
        m_pMenuBar->UpdateMDIChildrenMenus(pTemplate);
    }
    CWnd* pMenuFrame = m_pMenuBar->GetMenuParentFrame();
    // The frame stops showing the old menu before that menu is destroyed.
    if (pMenuFrame != nullptr && ::GetMenu(pMenuFrame->GetSafeHwnd()) == hmenuOld)
        ::SetMenu(pMenuFrame->GetSafeHwnd(), nullptr);
    // The frame may have destroyed it already when it took the new default menu.
    if (::IsMenu(hmenuOld))
        ::DestroyMenu(hmenuOld);
    return TRUE;
}

// ---- Context menus ----

void CWTKMenuPage::EnableContextReset(BOOL bEnable)
{
    // Tolerates a missing reset control.
    if (CWnd* pReset = GetDlgItem(IDC_WTK_MENU_RESET_CONTEXT))
        pReset->EnableWindow(bEnable);
}

void CWTKMenuPage::OnSelchangeContextMenus()
{
    const int nIndex = m_wndContextMenus.GetCurSel();
    // Closing the open one resets the choice: the new choice is put back.
    CloseContextPopup();
    m_wndContextMenus.SetCurSel(nIndex);
    // Index 0, the no-menu entry, only closes the open popup.
    if (nIndex >= 1)
        OpenSelectedContextMenu();
}

BOOL CWTKMenuPage::OpenSelectedContextMenu()
{
    auto* pManager = dynamic_cast<CWTKContextMenuManager*>(WTKGetContextMenuManager());
    const CString strName = ComboText(m_wndContextMenus, m_wndContextMenus.GetCurSel());
    UINT uiResId = 0;
    // The manager fills uiResId, which reset passes on with WTK_TOOLBAR_RESETCONTEXTMENU.
    HMENU hMenu = pManager != nullptr ? pManager->GetMenuByName(strName, &uiResId) : nullptr;
    HMENU hmenuPopup = hMenu != nullptr ? ::GetSubMenu(hMenu, 0) : nullptr;
    // A missing manager, name or first submenu beeps and opens nothing.
    if (hmenuPopup == nullptr) {
        WTKBeep(MB_OK);
        return FALSE;
    }

    CFrameWnd* pFrame = GetOwnerFrame();
    CFrameWnd* pTopFrame = pFrame != nullptr ? pFrame->GetTopLevelFrame() : nullptr;
    auto pNew = std::make_unique<CMenuPagePopup>(this, strName);
    // The menu stays the context menu manager's.
    pNew->SetKeepMenu(TRUE);
    // Opens at s_ptContextMenu, where the last context popup was closed, on the top-level frame if
    // there is one.
    CMenuPagePopup* pPopup = CWTKPopupMenu::Open(std::move(pNew), pTopFrame != nullptr ? pTopFrame : pFrame,
                                                 s_ptContextMenu.x, s_ptContextMenu.y, hmenuPopup, FALSE, TRUE);
    if (pPopup == nullptr) {
        FwMessageBox(kCantCreateContextMenu);
        return FALSE;
    }
    // Stored so CloseContextMenu can recognise this popup and reset can reach it.
    m_pContextPopup = pPopup;
    m_uiContextMenuResId = uiResId;
    EnableContextReset(TRUE);
    return TRUE;
}

void CWTKMenuPage::CloseContextPopup()
{
    if (m_pContextPopup != nullptr && ::IsWindow(m_pContextPopup->GetSafeHwnd()))
        m_pContextPopup->DestroyWindow();  // calls CloseContextMenu
    // Cleared even when the window was already gone.
    m_pContextPopup = nullptr;
}

void CWTKMenuPage::CloseContextMenu(CWTKPopupMenu* pMenu)
{
    // Ignores any popup other than the current one.
    if (pMenu == nullptr || pMenu != m_pContextPopup)
        return;
    CRect rectWindow;
    pMenu->GetWindowRect(rectWindow);
    // The next context popup opens where this one stood.
    s_ptContextMenu = rectWindow.TopLeft();
    // The edited items stay with the menu: popups built for it later, and the saved state,
    // take them from here.
    if (pMenu->GetHMenu() != nullptr && pMenu->GetMenuBar() != nullptr)
        WTKGetToolbarSnapshotStore().Save(pMenu->GetHMenu(), pMenu->GetMenuBar());
    m_pContextPopup = nullptr;
    // Back to the no-menu entry, with reset disabled, since no popup is open now.
    m_wndContextMenus.SetCurSel(0);
    EnableContextReset(FALSE);
}

void CWTKMenuPage::OnResetContextMenu()
{
    if (m_pContextPopup == nullptr || !::IsWindow(m_pContextPopup->GetSafeHwnd()))
        return;
    const int nIndex = m_wndContextMenus.GetCurSel();
    if (!AskResetMenu(ComboText(m_wndContextMenus, nIndex)))
        return;
    HMENU hMenu = m_pContextPopup->GetHMenu();
    // Drops the saved edits, then rebuilds the popup's items from its unchanged menu handle.
    WTKGetToolbarSnapshotStore().Remove(hMenu);
    m_pContextPopup->RemoveAllItems();
    m_pContextPopup->GetMenuBar()->ImportFromMenu(hMenu, TRUE);
    if (CFrameWnd* pFrame = GetOwnerFrame())
        pFrame->SendMessage(WTK_TOOLBAR_RESETCONTEXTMENU, m_uiContextMenuResId,
                            reinterpret_cast<LPARAM>(m_pContextPopup));
    // Opened again, the popup takes the size of its fresh items.
    CloseContextPopup();
    // The closing cleared the selection to entry 0, so the reset menu's index is put back before
    // reopening.
    m_wndContextMenus.SetCurSel(nIndex);
    OpenSelectedContextMenu();
}

// ---- End ----

HMENU CWTKMenuPage::GetMenuToShowBack() const
{
    // The recorded handle is used while it is still a live menu.
    if (::IsMenu(m_hmenuOriginal))
        return m_hmenuOriginal;
    // The bar's original state came back meanwhile and its menus were loaded again: the new
    // menu of the same owner stands for the one the bar showed.
    if (m_pOriginalOwner != nullptr)
        return m_pOriginalOwner->m_hMenuShared;
    // Otherwise the bar's current default menu is used if the default was shown; else null, and
    // the bar is left as it is.
    return m_bOriginalIsDefault ? m_pMenuBar->GetDefaultMenu() : nullptr;
}

void CWTKMenuPage::OnDestroy()
{
    const int nAnimation = m_wndAnimation.GetCurSel();
    // A missing or out-of-range selection leaves the animation setting unchanged.
    if (nAnimation >= 0 && nAnimation <= static_cast<int>(kLastMenuAnimation))
        WTKGetCommandBarSettings().menuAnimation = static_cast<WTKMenuAnimation>(nAnimation);
    WTKGetCommandBarSettings().bMenuShadows = IsDlgButtonChecked(IDC_WTK_MENU_SHADOWS) == BST_CHECKED;
    // Any open context popup is closed, which saves its edits through CloseContextMenu.
    CloseContextPopup();
    // The bar shows again what it showed before the user browsed the menus here.
    if (m_pMenuBar != nullptr && ::IsWindow(m_pMenuBar->GetSafeHwnd())) {
        const HMENU hmenuBack = GetMenuToShowBack();
        if (hmenuBack != nullptr && m_pMenuBar->GetHMenu() != hmenuBack)
            m_pMenuBar->CreateFromMenu(hmenuBack, FALSE, FALSE);
        // Unregisters only if the bar still points at this page.
        if (m_pMenuBar->GetMenuPage() == this)
            m_pMenuBar->SetMenuPage(nullptr);
    }
    // Cleared so no stale bar, menu or owner remains once the window is gone.
    m_pMenuBar = nullptr;
    m_hmenuOriginal = nullptr;
    m_pOriginalOwner = nullptr;
    CWTKPropertyPage::OnDestroy();
}
