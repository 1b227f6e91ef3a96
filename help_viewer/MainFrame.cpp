/*
 * Builds the viewer's main frame and routes its commands. OnCreate makes the bars and docks them,
 * while LoadFrame, RecalcLayout and OnSize work together so the hidden frame is laid out only once
 * before its first show. Topic requests from the contents tree, the index pane and ShowTopic all
 * end in the module's page address being navigated in the HTML view. The toolbar search box feeds
 * the content bar's search pane. Back and Forward drop-downs are filled from the document's
 * history as they open, and loading a documentation rebuilds every pane.
 */
#include "MainFrame.h"

#include "ContentModule.h"
#include "FrameConstants.h"
#include "HelpApp.h"
#include "HelpDoc.h"
#include "HyperLinkButton.h"
#include "LoadDocDlg.h"
#include "StartTrace.h"
#include "ToolbarText.h"
#include "ViewerConstants.h"
#include "command_bars/WTKPopupMenu.h"
#include "command_bars/WTKPopupMenuBar.h"
#include "command_bars/WTKToolbarEditBoxButton.h"
#include "command_bars/WTKToolbarEditCtrl.h"
#include "command_bars/WTKToolbarMenuButton.h"
#include "command_bars/WTKToolbarMessages.h"
#include "html/HtmlView.h"
#include "win/CmdUI.h"
#include "win/Menu.h"
#include "win/WinApp.h"

#include <vector>

IMPLEMENT_DYNCREATE(CMainFrame, CWTKFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CWTKFrameWnd)
    ON_COMMAND(IDC_SEARCH_BOX, OnToolbarSearch)
    ON_NOTIFY(TVN_SELCHANGEDA, Lumidoc::kContentsTreeId, OnContentsSelChanged)
    ON_NOTIFY(TVN_ITEMEXPANDEDA, Lumidoc::kContentsTreeId, OnContentsItemExpanded)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_COMMAND(ID_LOAD_DOCUMENTATION, OnLoadDocumentation)
    ON_COMMAND(ID_VENDOR_WEB, OnVendorWeb)
    ON_REGISTERED_MESSAGE(WTK_TOOLBAR_POPUPMENU, OnToolbarContextMenu)
    ON_COMMAND(ID_VIEW_CONTENT_BAR, OnViewContentBar)
    ON_REGISTERED_MESSAGE(WTK_TOOLBAR_RESETTOOLBAR, OnToolbarReset)
    ON_UPDATE_COMMAND_UI(ID_VIEW_CONTENT_BAR, OnUpdateViewContentBar)
    ON_COMMAND(ID_VIEW_CAPTION_BAR, OnViewCaptionBar)
    ON_COMMAND_RANGE(ID_LOOK_2000, ID_LOOK_2003, OnAppLook)
    ON_UPDATE_COMMAND_UI_RANGE(ID_LOOK_2000, ID_LOOK_2003, OnUpdateAppLook)
    ON_UPDATE_COMMAND_UI(ID_VIEW_CAPTION_BAR, OnUpdateViewCaptionBar)
END_MESSAGE_MAP()

namespace {

// The default chooser runs the modal dialog. Any result but IDOK returns FALSE and leaves
// strFileName untouched.
BOOL RunLoadDocDialog(CWnd* pParentWnd, CString& strFileName)
{
    CLoadDocDlg dlg(pParentWnd);
    if (dlg.DoModal() != IDOK)
        return FALSE;
    strFileName = dlg.GetFileName();
    return TRUE;
}

// This is shared by every frame and is never null, because SetLoadDocChooser puts the default back
// for a null argument.
CMainFrame::LoadDocChooser g_pfnLoadDocChooser = &RunLoadDocDialog;

// The history pages a drop-down lists, nearest first.
std::vector<CHistoryItem*> HistoryList(const CHelpDoc& doc, BOOL bBack)
{
    return bBack ? doc.GetBackList() : doc.GetForwardList();
}

}  // namespace

CMainFrame::CMainFrame()
{
    m_Impl.SetMinTrackSize(Lumidoc::kMinFrameSize);
}

CMainFrame::~CMainFrame() = default;

CMainFrame::LoadDocChooser CMainFrame::SetLoadDocChooser(LoadDocChooser pfnChooser)
{
    LoadDocChooser pfnPrevious = g_pfnLoadDocChooser;
    // A null argument restores the dialog instead of leaving no chooser. The previous chooser, the
    // default included, is returned so a test can put it back.
    g_pfnLoadDocChooser = pfnChooser ? pfnChooser : &RunLoadDocDialog;
    return pfnPrevious;
}

// ---- Creation ----

BOOL CMainFrame::PreCreateWindow(CREATESTRUCTA& cs)
{
    if (!CWTKFrameWnd::PreCreateWindow(cs))
        return FALSE;
    // Built at its normal size, the frame would be maximised by its first show, which paints
    // the frame's background at the new size while the bars and the page still stand where the
    // normal size put them: white over the page's place until the layout after it is painted.
    const CWinApp* pApp = FwGetApp();
    // This applies only to the first frame of the run, which has no main window yet, and only when
    // the start asks for a maximised show. Every other frame and show mode is created as usual.
    if (pApp != nullptr && pApp->m_pMainWnd == nullptr && pApp->m_nCmdShow == SW_SHOWMAXIMIZED)
        cs.style |= WS_MAXIMIZE;
    return TRUE;
}

BOOL CMainFrame::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    // Every bar docked, every stored size and place applied, would otherwise lay the whole
    // hidden frame out again, with the content bar's panes resized each time.
    m_bBuilding = TRUE;
    // Creating the window runs OnCreate. While m_bBuilding is set, every layout the bars ask for
    // is deferred by RecalcLayout.
    const BOOL bLoaded = CWTKFrameWnd::LoadFrame(nIDResource, dwDefaultStyle, pParentWnd, pContext);
    m_bBuilding = FALSE;
    if (bLoaded) {
        // With the flag cleared, this is the one real layout of the finished frame.
        RecalcLayout();
        // The size is recorded only while the frame is still hidden, so that OnSize can skip the
        // size message of the first show. A frame that is already visible records nothing.
        if (!IsWindowVisible()) {
            CRect rectClient;
            GetClientRect(&rectClient);
            m_sizeBuiltHidden = rectClient.Size();
        }
    }
    return bLoaded;
}

void CMainFrame::OnSize(UINT nType, int cx, int cy)
{
    // Showing the frame the first time reports the size it was just laid out at, with every
    // bar and the page as they are: a second layout would change nothing.
    const CSize sizeBuilt = m_sizeBuiltHidden;
    // The size is cleared before the test, so only the first size message after LoadFrame can be
    // skipped. For example, a frame built hidden at 1024×700 and shown restored at 1024×700
    // returns early. Shown minimised, or at 1024×720, the message goes through, and so does every
    // later one, even at the same size.
    m_sizeBuiltHidden = CSize(0, 0);
    // A cx of 0 means no hidden build size was recorded.
    if ((nType == SIZE_RESTORED || nType == SIZE_MAXIMIZED) && sizeBuilt.cx > 0 && CSize(cx, cy) == sizeBuilt)
        return;
    CWTKFrameWnd::OnSize(nType, cx, cy);
}

void CMainFrame::RecalcLayout(BOOL bNotify)
{
    // Only while building and hidden is the layout marked as pending instead of done now. Once the
    // frame is visible or LoadFrame has finished, layouts run at once.
    if (m_bBuilding && !IsWindowVisible()) {
        DelayRecalcLayout(bNotify);
        return;
    }
    CWTKFrameWnd::RecalcLayout(bNotify);
}

int CMainFrame::OnCreate(LPCREATESTRUCTA lpcs)
{
    using namespace Lumidoc;
    // Each failed step returns -1, which fails the window's creation. The trace marks the time
    // after each finished step.
    if (CWTKFrameWnd::OnCreate(lpcs) == -1)
        return -1;
    CStartTrace::Mark("frame window");
    CWTKToolbarEditBoxButton::SetFlatMode(TRUE);
    if (!CreateMenuBar())
        return -1;
    CStartTrace::Mark("menu bar");
    if (!CreateToolBar())
        return -1;
    CStartTrace::Mark("toolbar");
    if (!CreateStatusBar())
        return -1;
    CStartTrace::Mark("status bar");
    if (!m_wndContentBar.Create(kContentBarTitle, this, CSize(kContentBarSize, kContentBarSize), TRUE, kContentBarId,
                                kContentBarStyle))
        return -1;
    CString strToolbarName;
    strToolbarName.LoadString(IDS_TOOLBAR_STANDARD);
    m_wndToolBar.SetWindowText(strToolbarName);

    // The frame's EnableDocking comes before the DockControlBar calls below, which need the
    // frame's dock bars. Each bar may dock on any side.
    m_wndMenuBar.EnableDocking(CBRS_ALIGN_ANY);
    m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
    m_wndContentBar.EnableDocking(CBRS_ALIGN_ANY);
    EnableDocking(CBRS_ALIGN_ANY);

    if (!CreateCaptionBar())
        return -1;
    DockControlBar(&m_wndMenuBar);
    DockControlBar(&m_wndToolBar);
    // The content bar's style names the left side.
    DockControlBar(&m_wndContentBar, FW_IDW_DOCKBAR_LEFT);
    CStartTrace::Mark("caption bar and docking");
    return 0;
}

BOOL CMainFrame::CreateMenuBar()
{
    if (!m_wndMenuBar.Create(this, Lumidoc::kMenuBarStyle, Lumidoc::kMenuBarId))
        return FALSE;
    // With the dynamic size style, the menu bar can rewrap its items when it floats or docks
    // vertically.
    m_wndMenuBar.SetBarStyle(m_wndMenuBar.GetBarStyle() | CBRS_SIZE_DYNAMIC);
    return TRUE;
}

BOOL CMainFrame::CreateToolBar()
{
    using namespace Lumidoc;
    // A toolbar resource that does not load fails creation just as a missing window does.
    if (!m_wndToolBar.CreateEx(this, kToolBarControlStyle, kToolBarStyle, CRect(1, 1, 1, 1), kToolBarId) ||
        !m_wndToolBar.LoadToolBar(IDR_MAINFRAME))
        return FALSE;
    // Copied opaque, the glyphs' background would stand out as squares on the bars of the looks
    // that paint a gradient, and a disabled glyph greys its background along with it.
    CWTKToolBar::GetImages()->SetTransparentColor(kToolBarImageTransparent);
    return TRUE;
}

BOOL CMainFrame::CreateStatusBar()
{
    using namespace Lumidoc;
    // The pane count comes from the array itself, so adding a pane to kStatusPanes needs no change
    // here.
    return m_wndStatusBar.Create(this, kStatusBarStyle, kStatusBarId) &&
        m_wndStatusBar.SetIndicators(kStatusPanes, static_cast<int>(sizeof kStatusPanes / sizeof kStatusPanes[0]));
}

BOOL CMainFrame::CreateCaptionBar()
{
    using namespace Lumidoc;
    if (!m_wndCaptionBar.Create(kCaptionBarStyle, this, kCaptionBarId, kCaptionAutoHeight))
        return FALSE;
    m_wndCaptionBar.m_nBorderSize = kCaptionBorderSize;
    m_wndCaptionBar.m_bFlatBorder = TRUE;
    // If the bitmap is missing, the bar keeps its text only, and creation still succeeds.
    if (m_bmpCaption.LoadBitmap(IDB_CAPTION_IMAGE))
        m_wndCaptionBar.SetBitmap(m_bmpCaption, kCaptionImageTransparent, FALSE, CWTKCaptionBar::kAlignLeft);
    UpdateCaptionText();
    return TRUE;
}

void CMainFrame::UpdateCaptionText()
{
    CString strTitle;
    // A module that gives no documentation name shows the welcome title instead.
    if (!CContentModule::Current().GetDocName(strTitle))
        strTitle = Lumidoc::kWelcomeTitle;
    m_wndCaptionBar.SetText(strTitle, CWTKCaptionBar::kAlignLeft);
}

LRESULT CMainFrame::OnToolbarReset(WPARAM wParam, LPARAM /*lParam*/)
{
    using namespace Lumidoc;
    // The reset message names the toolbar resource being reset. Only the standard toolbar gets the
    // buttons below.
    if (static_cast<UINT>(wParam) != IDR_MAINFRAME)
        return 0;
    // On each reset, the resource's plain buttons are replaced with working ones: the search label
    // and edit box, and then Back and Forward as drop-downs.
    m_wndToolBar.ReplaceButton(ID_SEARCH_LABEL, CToolbarText(ID_SEARCH_LABEL, kSearchLabel));
    m_wndToolBar.ReplaceButton(
        IDC_SEARCH_BOX,
        CWTKToolbarEditBoxButton(IDC_SEARCH_BOX, CWTKToolBar::GetDefaultImage(IDC_SEARCH_BOX), ES_AUTOHSCROLL));
    CMenu menuHistory;
    // If the history menu fails to load, Back and Forward stay plain buttons.
    if (menuHistory.LoadMenu(IDR_HISTORY_MENU)) {
        m_wndToolBar.ReplaceButton(
            ID_PAGE_BACK,
            CWTKToolbarMenuButton(ID_PAGE_BACK, menuHistory, CWTKToolBar::GetDefaultImage(ID_PAGE_BACK), kBackText));
        m_wndToolBar.ReplaceButton(ID_PAGE_FORWARD,
                                   CWTKToolbarMenuButton(ID_PAGE_FORWARD, menuHistory,
                                                         CWTKToolBar::GetDefaultImage(ID_PAGE_FORWARD), kForwardText));
    }
    for (UINT nID : kLabelledButtons)
        m_wndToolBar.SetButtonDisplay(m_wndToolBar.CommandToIndex(nID), nullptr, TRUE, TRUE);
    return 0;
}

// ---- Topics ----

CMainFrame* CMainFrame::FromApplication()
{
    CWnd* pMainWnd = FwGetMainWnd();
    return pMainWnd != nullptr && pMainWnd->IsKindOf(RUNTIME_CLASS(CMainFrame)) ? static_cast<CMainFrame*>(pMainWnd)
                                                                                : nullptr;
}

void CMainFrame::ShowTopicInMainFrame(INT_PTR nTopic)
{
    // For example, item data 5 shows topic 5. A negative value, or one past the int range that
    // would change on the cast, shows nothing.
    CMainFrame* pFrame = FromApplication();
    // An item's data is pointer-wide; only a value that is an int can be a topic.
    if (pFrame != nullptr && nTopic >= 0 && static_cast<INT_PTR>(static_cast<int>(nTopic)) == nTopic)
        pFrame->ShowTopic(static_cast<int>(nTopic));
}

CHtmlView* CMainFrame::GetHtmlView() const
{
    // Before any view is active, this falls back to the window in the first pane slot. Only an
    // HTML view is returned.
    CWnd* pView = GetActiveView();
    if (pView == nullptr)
        pView = CWnd::FromHandlePermanent(::GetDlgItem(m_hWnd, FW_IDW_PANE_FIRST));
    return pView != nullptr && pView->IsKindOf(RUNTIME_CLASS(CHtmlView)) ? static_cast<CHtmlView*>(pView) : nullptr;
}

CHelpDoc* CMainFrame::GetHelpDoc() const
{
    // There is no fallback here: with no active view there is no document, so the history
    // drop-downs keep their own entries.
    CView* pView = GetActiveView();
    CDocument* pDoc = pView != nullptr ? pView->GetDocument() : nullptr;
    return pDoc != nullptr && pDoc->IsKindOf(RUNTIME_CLASS(CHelpDoc)) ? static_cast<CHelpDoc*>(pDoc) : nullptr;
}

void CMainFrame::ShowTopic(int nTopic)
{
    CString strAddress;
    // Nothing happens when the module has no address for the topic, or when no HTML view exists.
    if (!CContentModule::Current().GetPageAddress(nTopic, strAddress))
        return;
    if (CHtmlView* pView = GetHtmlView())
        pView->Navigate(strAddress);
}

void CMainFrame::OnContentsSelChanged(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    const auto* pInfo = reinterpret_cast<const NMTREEVIEWA*>(pNMHDR);
    CTreeCtrl& tree = m_wndContentBar.GetTree();
    if (pInfo->itemNew.hItem == nullptr || tree.GetSafeHwnd() == nullptr)
        return;
    // An item whose data is kNoTopic shows nothing. Any other value is checked again by
    // ShowTopicInMainFrame.
    const auto nTopic = static_cast<INT_PTR>(tree.GetItemData(pInfo->itemNew.hItem));
    if (nTopic != Lumidoc::kNoTopic)
        ShowTopicInMainFrame(nTopic);
}

void CMainFrame::OnContentsItemExpanded(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    const auto* pInfo = reinterpret_cast<const NMTREEVIEWA*>(pNMHDR);
    CTreeCtrl& tree = m_wndContentBar.GetTree();
    if (pInfo->itemNew.hItem == nullptr || tree.GetSafeHwnd() == nullptr)
        return;
    // Only collapse and expand change the icon. Both the normal and the selected image are set, so
    // the icon stays the same when the item is selected.
    if (pInfo->action == TVE_COLLAPSE)
        tree.SetItemImage(pInfo->itemNew.hItem, Lumidoc::kFolderClosedImage, Lumidoc::kFolderClosedImage);
    else if (pInfo->action == TVE_EXPAND)
        tree.SetItemImage(pInfo->itemNew.hItem, Lumidoc::kFolderOpenImage, Lumidoc::kFolderOpenImage);
}

// ---- Search from the toolbar ----

void CMainFrame::OnToolbarSearch()
{
    CObList listButtons;
    // Every button with the search command is collected. The loop takes the first one whose edit
    // control has the focus, since that is where the command came from.
    CWTKToolBar::GetCommandButtons(IDC_SEARCH_BOX, listButtons);
    CWTKToolbarEditBoxButton* pSearchBox = nullptr;
    const HWND hFocus = ::GetFocus();
    for (POSITION pos = listButtons.GetHeadPosition(); pos != nullptr && pSearchBox == nullptr;) {
        auto* pButton = dynamic_cast<CWTKToolbarEditBoxButton*>(static_cast<CObject*>(listButtons.GetNext(pos)));
        if (pButton != nullptr && pButton->GetEditBox() != nullptr && pButton->GetEditBox()->GetSafeHwnd() == hFocus &&
            hFocus != nullptr)
            pSearchBox = pButton;
    }
    // With no focused, visible search edit, the command came from the plain button of a vertical
    // bar.
    if (pSearchBox == nullptr || !::IsWindowVisible(pSearchBox->GetEditBox()->GetSafeHwnd())) {
        // A vertical toolbar shows the search box as a plain button: it brings the bar back on top.
        DockControlBar(&m_wndToolBar, FW_IDW_DOCKBAR_TOP);
        return;
    }
    const CString strText = pSearchBox->GetContents();
    // An empty search box does nothing.
    if (strText.IsEmpty())
        return;
    // The results are for the person to see: a hidden content bar comes back with them.
    if (!m_wndContentBar.IsVisible()) {
        ShowControlBar(&m_wndContentBar, TRUE, FALSE);
        // The layout runs at once so that the bar has its space before the search fills it.
        RecalcLayout();
    }
    // The search tab is made active before the text is set and the search runs, so the results
    // land on the visible pane.
    m_wndContentBar.GetTabWnd().SetActiveTab(Lumidoc::kTabSearch);
    CSearchDlg& search = m_wndContentBar.GetSearchPane();
    search.GetEdit().SetWindowText(strText);
    search.DoSearch();
}

BOOL CMainFrame::IsSearchBoxEdit(HWND hWnd)
{
    // The edit is recognised by its control id and by a parent that is a toolbar, so another
    // window's control with the same id is not taken for it.
    if (hWnd == nullptr || ::GetDlgCtrlID(hWnd) != IDC_SEARCH_BOX)
        return FALSE;
    CWnd* pBar = CWnd::FromHandlePermanent(::GetParent(hWnd));
    return pBar != nullptr && pBar->IsKindOf(RUNTIME_CLASS(CWTKToolBar));
}

BOOL CMainFrame::PreTranslateMessage(MSG* pMsg)
{
    // Enter in the search box is the dialog manager's OK to its toolbar, which answers it with
    // the box's command.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN && IsSearchBoxEdit(pMsg->hwnd)) {
        ::SendMessageA(::GetParent(pMsg->hwnd), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        // TRUE keeps the key away from the edit control's own handling.
        return TRUE;
    }
    return CWTKFrameWnd::PreTranslateMessage(pMsg);
}

// ---- Popup menus ----

LRESULT CMainFrame::OnToolbarContextMenu(WPARAM /*wParam*/, LPARAM lParam)
{
    CMenu menuBars;
    if (!menuBars.LoadMenu(IDR_BAR_MENU))
        return 0;
    HMENU hPopup = ::GetSubMenu(menuBars, 0);
    // The popup owns its menu: take the sub-menu out of the loaded one first.
    if (hPopup == nullptr || !::RemoveMenu(menuBars, 0, MF_BYPOSITION))
        return 0;
    const POINT pt = WTKPointFromPopupMenuParam(lParam);
    CWTKPopupMenu::Open(std::make_unique<CWTKPopupMenu>(), this, pt.x, pt.y, hPopup, FALSE, FALSE);
    return 0;
}

BOOL CMainFrame::OnShowPopupMenu(CWTKPopupMenu* pMenuPopup)
{
    // A null popup gets TRUE with nothing done.
    if (pMenuPopup == nullptr)
        return TRUE;
    CWTKPopupMenuBar* pItems = pMenuPopup->GetMenuBar();
    // The bar list is recognised by its placeholder command, and its items are replaced from the
    // bar menu on every show. While toolbars are being customised, both this popup and the history
    // drop-downs return FALSE and are not filled.
    if (pItems != nullptr && pItems->CommandToIndex(ID_TOOLBARS_PLACEHOLDER) >= 0) {
        if (CWTKToolBar::IsCustomizeMode())
            return FALSE;
        pMenuPopup->RemoveAllItems();
        CMenu menuBars;
        if (menuBars.LoadMenu(IDR_BAR_MENU))
            pItems->ImportFromMenu(::GetSubMenu(menuBars, 0));
    }
    const CWTKToolbarMenuButton* pParent = pMenuPopup->GetParentButton();
    // The Back and Forward drop-downs are recognised by the command of their parent button.
    if (pParent != nullptr && (pParent->m_nID == ID_PAGE_BACK || pParent->m_nID == ID_PAGE_FORWARD)) {
        if (CWTKToolBar::IsCustomizeMode())
            return FALSE;
        FillHistoryPopup(pMenuPopup, pParent->m_nID == ID_PAGE_BACK);
    }
    return TRUE;
}

void CMainFrame::FillHistoryPopup(CWTKPopupMenu* pMenuPopup, BOOL bBack)
{
    const CHelpDoc* pDoc = GetHelpDoc();
    // With no document, or an empty history, the popup keeps the history menu's own items.
    if (pDoc == nullptr)
        return;
    const std::vector<CHistoryItem*> items = HistoryList(*pDoc, bBack);
    if (items.empty())
        return;
    pMenuPopup->RemoveAllItems();
    for (const CHistoryItem* pItem : items) {
        // Each entry carries its history item's command id and title, with no image (-1). Picking
        // it sends that id as a command.
        CWTKToolbarMenuButton entry(pItem->GetCommandId(), nullptr, -1, pItem->GetTitle());
        pMenuPopup->InsertItem(entry);
    }
}

// ---- Documentations ----

void CMainFrame::OnLoadDocumentation()
{
    CString strFileName;
    // Cancel stops here with nothing changed.
    if (!g_pfnLoadDocChooser(this, strFileName))
        return;
    // The new module is loaded before the old one goes: a failure keeps everything shown.
    if (!CContentModule::Current().Load(strFileName, 0)) {
        CContentModule::ReportLoadFailure(strFileName, m_hWnd);
        return;
    }
    // After a successful load, each pane is rebuilt from the new module in turn: the contents, the
    // index, the emptied search results and the caption. Topic 0 is shown last.
    m_wndContentBar.LoadContents();
    m_wndContentBar.GetIndexPane().FillIndex();
    m_wndContentBar.GetSearchPane().ClearResults();
    UpdateCaptionText();
    ShowTopic(0);
}

void CMainFrame::OnVendorWeb()
{
    CHyperLinkButton::OpenURL(Lumidoc::kWebAddress);
}

// ---- Bars ----

void CMainFrame::ToggleBar(CControlBar& bar)
{
    // A hidden bar is shown and a shown bar is hidden, then the frame is laid out at once.
    ShowControlBar(&bar, !bar.IsWindowVisible(), FALSE);
    RecalcLayout();
}

void CMainFrame::OnViewContentBar()
{
    ToggleBar(m_wndContentBar);
}

void CMainFrame::OnUpdateViewContentBar(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_wndContentBar.IsWindowVisible());
}

void CMainFrame::OnViewCaptionBar()
{
    ToggleBar(m_wndCaptionBar);
}

void CMainFrame::OnUpdateViewCaptionBar(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_wndCaptionBar.IsWindowVisible());
}

void CMainFrame::OnAppLook(UINT nID)
{
    // The application applies the look; the bars then take their new sizes.
    if (auto* pApp = dynamic_cast<CHelpApp*>(FwGetApp()))
        pApp->OnAppLook(nID);
    RecalcLayout();
}

void CMainFrame::OnUpdateAppLook(CCmdUI* pCmdUI)
{
    // Every look stays choosable, Windows XP too on a system without visual styles.
    const auto* pApp = dynamic_cast<CHelpApp*>(FwGetApp());
    pCmdUI->Enable(TRUE);
    // Only the item whose command id equals the application's look id is checked. Without a
    // CHelpApp, no item is checked.
    pCmdUI->SetCheck(pApp != nullptr && pApp->GetLookId() == static_cast<int>(pCmdUI->m_nID));
}
