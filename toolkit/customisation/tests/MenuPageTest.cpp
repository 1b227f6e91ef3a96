// The Menu page: the templates' menus listed and shown on the menu bar, the page without a menu
// bar, context menus opened as captioned popups (their place and their edited items kept, reset
// with a question), and the application menu reset, after which no window, template or page
// keeps the destroyed menu.
#include "PagesTestSupport.h"

#include "customisation/WTKMenuPage.h"
#include "customisation/res/WTKCustomisationRes.h"

#include "command_bars/WTKPopupMenu.h"
#include "command_bars/WTKPopupMenuBar.h"
#include "command_bars/WTKToolbarMessages.h"
#include "command_bars/WTKToolbarSnapshotStore.h"
#include "command_bars/tests/CommandBarSettingsScope.h"

#include "docview/CreateContext.h"
#include "docview/Document.h"
#include "docview/MDIChildWnd.h"
#include "docview/MultiDocTemplate.h"
#include "docview/View.h"

// The shared templates name framework classes that cannot be made by name: the tests open their
// documents with these.
class CPagesTestDocument : public CDocument {
    DECLARE_DYNCREATE(CPagesTestDocument)
};
IMPLEMENT_DYNCREATE(CPagesTestDocument, CDocument)

class CPagesTestView : public CView {
    // RUNTIME_CLASS(CPagesTestView) is handed to the child frame through the create context, and
    // the frame makes the view from it.
    DECLARE_DYNCREATE(CPagesTestView)
};
IMPLEMENT_DYNCREATE(CPagesTestView, CView)

namespace {

// A document of the template in an MDI child of the main frame, as the template makes one.
CDocument* OpenTestDocument(CMultiDocTemplate* pTemplate)
{
    // The document is added to the template before its frame exists, so the template lists it and
    // CloseAllDocuments in TearDown closes it.
    auto* pDoc = new CPagesTestDocument;
    pTemplate->AddDocument(pDoc);
    CCreateContext context;
    context.m_pCurrentDoc = pDoc;
    context.m_pNewViewClass = RUNTIME_CLASS(CPagesTestView);
    context.m_pNewDocTemplate = pTemplate;
    // The child frame is made from the template's frame class and loaded with the template's
    // resource id. The context tells it which document and view class to use.
    auto* pChild = static_cast<CFrameWnd*>(pTemplate->m_pFrameClass->CreateObject());
    if (!pChild->LoadFrame(pTemplate->m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context))
        return nullptr;
    // InitialUpdateFrame shows and activates the child. After RunIdle, the tests expect the menu
    // bar to show the template's shared menu.
    pTemplate->InitialUpdateFrame(pChild, pDoc);
    return pDoc;
}

// Returns the first MDI template with the resource id, or nullptr. Templates of other types fail
// the cast and are passed over.
CMultiDocTemplate* FindTemplate(UINT nIDResource)
{
    for (POSITION pos = theApp.GetFirstDocTemplatePosition(); pos != nullptr;) {
        auto* pTemplate = dynamic_cast<CMultiDocTemplate*>(theApp.GetNextDocTemplate(pos));
        if (pTemplate != nullptr && pTemplate->m_nIDResource == nIDResource)
            return pTemplate;
    }
    return nullptr;
}

CString LoadText(UINT nID)
{
    CString strText;
    // Expected texts are read from the string resources, so the tests follow a resource change
    // instead of holding a copy.
    strText.LoadString(nID);
    return strText;
}

class MenuPageTest : public CustomizeTestBase {
protected:
    void SetUp() override
    {
        CustomizeTestBase::SetUp();
        m_pTextTemplate = FindTemplate(IDR_CT_TEXTTYPE);
        m_pDrawTemplate = FindTemplate(IDR_CT_DRAWTYPE);
        ASSERT_NE(m_pTextTemplate, nullptr);
        ASSERT_NE(m_pDrawTemplate, nullptr);
        // Edits of the context menu that an earlier test left behind are forgotten.
        UINT uiResId = 0;
        // The snapshot store keeps edited items keyed by the Document context menu's first
        // submenu. Removing that entry lets each test open the menu with its original three items.
        if (CWTKContextMenuManager* pManager = CWTKContextMenuManager::GetInstance())
            if (HMENU hMenu = pManager->GetMenuByName("Document", &uiResId))
                WTKGetToolbarSnapshotStore().Remove(::GetSubMenu(hMenu, 0));
    }
    void TearDown() override
    {
        // The sheet closes before the documents. Tests that close it themselves set m_pSheet to
        // nullptr.
        CloseCustomizeSheet(m_pSheet);
        m_pSheet = nullptr;
        // Documents opened by a test go with the frame's children.
        for (CMultiDocTemplate* pTemplate : {m_pTextTemplate, m_pDrawTemplate})
            if (pTemplate != nullptr)
                pTemplate->CloseAllDocuments(FALSE);
        CustomizeTestBase::TearDown();
    }
    void Open(UINT uiFlags = CWTKToolbarCustomize::kDefaultFlags)
    {
        // A fresh page is made for each opening. The asserts stop the test if the sheet or the
        // page's window is missing.
        m_pPage = new CWTKMenuPage;
        m_pSheet = OpenSheetOnPage(m_pFrame, m_pPage, uiFlags);
        ASSERT_NE(m_pSheet, nullptr);
        ASSERT_NE(m_pPage->GetSafeHwnd(), nullptr);
    }
    CComboBox& Combo(int nID) { return *static_cast<CComboBox*>(m_pPage->GetDlgItem(nID)); }
    // Item data is the template pointer, 0 for the default menu. The search returns the entry's
    // index, or -1 when no entry carries the pointer.
    int FindMenuEntry(DWORD_PTR dwData)
    {
        for (int i = 0; i < Combo(IDC_WTK_MENU_FRAME_COMBO).GetCount(); i++)
            if (Combo(IDC_WTK_MENU_FRAME_COMBO).GetItemData(i) == dwData)
                return i;
        return -1;
    }
    void ChooseMenu(CMultiDocTemplate* pTemplate)
    {
        // Passing nullptr chooses the default menu's entry.
        SelectComboEntry(m_pPage, IDC_WTK_MENU_FRAME_COMBO, FindMenuEntry(reinterpret_cast<DWORD_PTR>(pTemplate)));
    }
    void ChooseContextMenu(int nIndex) { SelectComboEntry(m_pPage, IDC_WTK_MENU_CONTEXT_COMBO, nIndex); }
    CWTKMenuBar& MenuBar() { return m_pFrame->m_wndMenuBar; }
    CString BarTexts()
    {
        CString strTexts;
        // Each button text is followed by "|", giving for example "&File|&Help|...". Find(...) ==
        // 0 then checks the bar's first titles.
        for (int i = 0; i < MenuBar().GetCount(); i++)
            strTexts += MenuBar().GetButtonText(i) + "|";
        return strTexts;
    }
    // A popup's items are the buttons of its own menu bar.
    static int ItemCount(CWTKPopupMenu* pPopup) { return pPopup->GetMenuBar()->GetCount(); }

    CMultiDocTemplate* m_pTextTemplate = nullptr;
    CMultiDocTemplate* m_pDrawTemplate = nullptr;
    CWTKMenuPage* m_pPage = nullptr;
};

TEST_F(MenuPageTest, ListsTheTemplatesMenusAndShowsTheChosenOneOnTheMenuBar)
{
    // The bar starts on the default menu, which the last row and the final close both expect.
    const HMENU hmenuDefault = MenuBar().GetDefaultMenu();
    ASSERT_EQ(hmenuDefault, MenuBar().GetHMenu());
    Open();
    CComboBox& combo = Combo(IDC_WTK_MENU_FRAME_COMBO);
    struct Row {
        const char* pszText;
        CMultiDocTemplate* pTemplate;
        HMENU hMenu;
        const char* pszFirstTitles;
        CString strDescription;
    };
    const Row rows[] = {
        {"Text", m_pTextTemplate, m_pTextTemplate->m_hMenuShared, "&File|&Edit|", "Text Document"},
        {"Drawing", m_pDrawTemplate, m_pDrawTemplate->m_hMenuShared, "&File|&Draw|", "Drawing"},
        {"Default Menu", nullptr, hmenuDefault, "&File|&Help|", LoadText(IDS_WTK_DEFAULT_MENU_DESCRIPTION)},
    };
    // There is one entry per template and one for the default menu, in that order.
    ASSERT_EQ(3, combo.GetCount());
    // The menu shown when the page opens is the one selected.
    EXPECT_EQ(2, combo.GetCurSel());
    for (int i = 0; i < 3; i++) {
        const Row& row = rows[i];
        CString strText;
        combo.GetLBText(i, strText);
        EXPECT_STREQ(row.pszText, strText);
        EXPECT_EQ(reinterpret_cast<DWORD_PTR>(row.pTemplate), combo.GetItemData(i)) << row.pszText;
        ChooseMenu(row.pTemplate);
        EXPECT_EQ(row.hMenu, MenuBar().GetHMenu()) << row.pszText;
        // Choosing an entry puts its menu on the frame's bar at once; the titles are checked as a
        // prefix.
        EXPECT_EQ(0, BarTexts().Find(row.pszFirstTitles)) << row.pszText << ": " << static_cast<LPCSTR>(BarTexts());
        EXPECT_STREQ(row.strDescription, ControlText(m_pPage, IDC_WTK_MENU_FRAME_DESCRIPTION)) << row.pszText;
        EXPECT_NE(nullptr, reinterpret_cast<HICON>(m_pPage->SendDlgItemMessage(IDC_WTK_MENU_FRAME_ICON, STM_GETICON)))
            << row.pszText;
    }
    EXPECT_TRUE(IsControlEnabled(m_pPage, IDC_WTK_MENU_RESET_FRAME));
    ChooseMenu(m_pDrawTemplate);
    SaveSheetScreenshot(m_pSheet, "customize_menu.png");

    // Closing the sheet puts back the menu the bar showed before.
    CloseCustomizeSheet(m_pSheet);
    // This keeps TearDown from closing the sheet a second time.
    m_pSheet = nullptr;
    EXPECT_EQ(hmenuDefault, MenuBar().GetHMenu());
    EXPECT_EQ(0, BarTexts().Find("&File|&Help|")) << static_cast<LPCSTR>(BarTexts());
}

TEST_F(MenuPageTest, TheMenuBarKnowsItsPageAndShowsItTheMenuOnTheBarAfterTheOriginalStateComesBack)
{
    Open();
    EXPECT_EQ(static_cast<CWTKMenuPageBase*>(m_pPage), MenuBar().GetMenuPage());
    ChooseMenu(m_pDrawTemplate);
    // The page shows another entry, without its description, than the bar's menu.
    CComboBox& combo = Combo(IDC_WTK_MENU_FRAME_COMBO);
    combo.SetCurSel(FindMenuEntry(reinterpret_cast<DWORD_PTR>(m_pTextTemplate)));
    m_pPage->SetDlgItemText(IDC_WTK_MENU_FRAME_DESCRIPTION, "");

    // The combo and description no longer match the bar. RestoreOriginalState reloads the bar's
    // drawing menu, and the page follows: the combo selects Drawing again and the description
    // comes back.
    ASSERT_TRUE(MenuBar().RestoreOriginalState());
    EXPECT_EQ(m_pDrawTemplate->m_hMenuShared, MenuBar().GetHMenu()) << "the drawing menu, loaded again";
    EXPECT_EQ(FindMenuEntry(reinterpret_cast<DWORD_PTR>(m_pDrawTemplate)), combo.GetCurSel());
    EXPECT_STREQ("Drawing", ControlText(m_pPage, IDC_WTK_MENU_FRAME_DESCRIPTION));

    // The page goes: the bar shows the default menu again, as before the page, in its new
    // handle, and no longer knows the page.
    CloseCustomizeSheet(m_pSheet);
    m_pSheet = nullptr;
    // Closing the page puts the default menu back and clears the bar's link to the page.
    // RestoreOriginalState still succeeds afterwards.
    EXPECT_EQ(MenuBar().GetDefaultMenu(), MenuBar().GetHMenu());
    EXPECT_EQ(nullptr, MenuBar().GetMenuPage());
    ASSERT_TRUE(MenuBar().RestoreOriginalState());
}

TEST_F(MenuPageTest, WithoutAVisibleMenuBarTheMenusCannotBeCustomised)
{
    // The bar is hidden before the sheet opens, and RunIdle lets the frame take the change in.
    m_pFrame->ShowControlBar(&MenuBar(), FALSE, FALSE);
    RunIdle();
    Open();
    // With no visible bar, the page holds no menu bar, disables the combo and reset, and explains
    // why in the description.
    EXPECT_EQ(nullptr, m_pPage->GetMenuBar());
    EXPECT_FALSE(IsControlEnabled(m_pPage, IDC_WTK_MENU_FRAME_COMBO));
    EXPECT_FALSE(IsControlEnabled(m_pPage, IDC_WTK_MENU_RESET_FRAME));
    EXPECT_STREQ("Can't customize menues!", ControlText(m_pPage, IDC_WTK_MENU_FRAME_DESCRIPTION));
}

TEST_F(MenuPageTest, SheetOptionsShowTheShadowsAndAnimationControlsAndThePageWritesThemBack)
{
    struct Row {
        UINT uiFlags;
        bool bShadows;
        bool bAnimation;
    };
    const Row rows[] = {
        {CWTKToolbarCustomize::kMenuShadows | CWTKToolbarCustomize::kMenuAnimations, true, true},
        {CWTKToolbarCustomize::kMenuShadows, true, false},
        {CWTKToolbarCustomize::kMenuAnimations, false, true},
    };
    const CommandBarSettingsScope settings;
    for (const Row& row : rows) {
        // Each row starts from shadows off and no animation, so the values written back show the
        // page's effect alone.
        WTKGetCommandBarSettings().bMenuShadows = FALSE;
        WTKGetCommandBarSettings().menuAnimation = WTKMenuAnimation::None;
        Open(row.uiFlags);
        EXPECT_EQ(row.bShadows, IsControlVisible(m_pPage, IDC_WTK_MENU_SHADOWS)) << row.uiFlags;
        EXPECT_EQ(row.bAnimation, IsControlVisible(m_pPage, IDC_WTK_MENU_ANIMATION_LABEL)) << row.uiFlags;
        EXPECT_EQ(row.bAnimation, IsControlVisible(m_pPage, IDC_WTK_MENU_ANIMATION_COMBO)) << row.uiFlags;
        // The combo's index equals the enum value.
        EXPECT_EQ(static_cast<int>(WTKMenuAnimation::None), Combo(IDC_WTK_MENU_ANIMATION_COMBO).GetCurSel());
        // The click and the new selection are made whether or not the flags show these controls.
        ClickControl(m_pPage, IDC_WTK_MENU_SHADOWS);
        Combo(IDC_WTK_MENU_ANIMATION_COMBO).SetCurSel(static_cast<int>(WTKMenuAnimation::Slide));
        CloseCustomizeSheet(m_pSheet);
        m_pSheet = nullptr;
        // Closing writes both values back in every row, even for a hidden control. For example,
        // the third row hides the shadows box, yet bMenuShadows ends TRUE.
        EXPECT_TRUE(WTKGetCommandBarSettings().bMenuShadows) << row.uiFlags;
        EXPECT_EQ(WTKMenuAnimation::Slide, WTKGetCommandBarSettings().menuAnimation) << row.uiFlags;
    }
}

TEST_F(MenuPageTest, AContextMenuOpensAsACaptionedPopupWhereTheLastOneWasClosedAndKeepsItsEdits)
{
    Open();
    CComboBox& combo = Combo(IDC_WTK_MENU_CONTEXT_COMBO);
    // Entry 0 stands for no context menu, and entry 1 is the one named "Document".
    ASSERT_EQ(2, combo.GetCount());
    CString strEntry;
    combo.GetLBText(0, strEntry);
    EXPECT_STREQ(LoadText(IDS_WTK_NO_CONTEXT_MENU), strEntry);
    combo.GetLBText(1, strEntry);
    EXPECT_STREQ("Document", strEntry);
    EXPECT_TRUE(IsControlEnabled(m_pPage, IDC_WTK_MENU_CONTEXT_COMBO));
    // Reset stays disabled while no context menu is open.
    EXPECT_FALSE(IsControlEnabled(m_pPage, IDC_WTK_MENU_RESET_CONTEXT));

    ChooseContextMenu(1);

    CWTKPopupMenu* pPopup = m_pPage->GetContextPopup();
    ASSERT_NE(pPopup, nullptr);
    ASSERT_TRUE(::IsWindowVisible(pPopup->GetSafeHwnd()));
    CString strCaption;
    pPopup->GetWindowText(strCaption);
    EXPECT_STREQ("Document", strCaption);
    // Choosing entry 1 opens a visible popup captioned with the menu's name, showing its three
    // items.
    EXPECT_EQ(3, ItemCount(pPopup));
    EXPECT_TRUE(IsControlEnabled(m_pPage, IDC_WTK_MENU_RESET_CONTEXT));
    CRect rectPopup;
    pPopup->GetWindowRect(rectPopup);
    // The first opening uses the position the page keeps for context menus. It is static, so it
    // outlives the page.
    EXPECT_EQ(CWTKMenuPage::GetContextMenuPosition(), rectPopup.TopLeft());

    // The user edits the menu, moves the popup and closes it with its close box.
    pPopup->GetMenuBar()->RemoveButton(0);
    // The flags make this a pure move that leaves the size, z-order and focus as they are.
    pPopup->SetWindowPos(nullptr, 150, 130, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);

    pPopup->SendMessage(WM_CLOSE);
    PumpPending();

    // Closing the popup clears the page's pointer, sets the combo back to entry 0, disables reset
    // and stores the popup's last place, (150, 130).
    EXPECT_EQ(nullptr, m_pPage->GetContextPopup());
    EXPECT_EQ(0, combo.GetCurSel());
    EXPECT_FALSE(IsControlEnabled(m_pPage, IDC_WTK_MENU_RESET_CONTEXT));
    EXPECT_EQ(CPoint(150, 130), CWTKMenuPage::GetContextMenuPosition());

    // Opened again: at the place where it was closed, with the edited items.
    ChooseContextMenu(1);
    pPopup = m_pPage->GetContextPopup();
    ASSERT_NE(pPopup, nullptr);
    pPopup->GetWindowRect(rectPopup);
    EXPECT_EQ(CPoint(150, 130), rectPopup.TopLeft());
    // Reopened, the popup keeps its edit: two items instead of three.
    EXPECT_EQ(2, ItemCount(pPopup));

    // Closing the sheet closes the popup too.
    const HWND hWndPopup = pPopup->GetSafeHwnd();
    CloseCustomizeSheet(m_pSheet);
    m_pSheet = nullptr;
    EXPECT_FALSE(::IsWindow(hWndPopup));
}

TEST_F(MenuPageTest, ResettingAContextMenuAsksAndOnYesReopensItWithTheOriginalItems)
{
    Open();
    ChooseContextMenu(1);
    CWTKPopupMenu* pPopup = m_pPage->GetContextPopup();
    ASSERT_NE(pPopup, nullptr);
    pPopup->GetMenuBar()->RemoveButton(0);
    // This records messages sent to the frame, showing whether the page asked it to reset the
    // menu.
    SentMessageRecorder sent(m_pFrame->GetSafeHwnd());

    Seams().answers = {IDNO};
    ClickControl(m_pPage, IDC_WTK_MENU_RESET_CONTEXT);
    ASSERT_EQ(1u, Seams().prompts.size());
    EXPECT_EQ("All your changes will be lost! Do you really want to reset the menu 'Document'?", Seams().prompts[0]);
    // Answering no keeps the same popup with its edit and sends the frame nothing.
    EXPECT_EQ(pPopup, m_pPage->GetContextPopup());
    EXPECT_EQ(2, ItemCount(pPopup));
    EXPECT_TRUE(sent.Of(WTK_TOOLBAR_RESETCONTEXTMENU).empty());

    Seams().answers = {IDYES};
    const HWND hWndOld = pPopup->GetSafeHwnd();
    ClickControl(m_pPage, IDC_WTK_MENU_RESET_CONTEXT);
    // Answering yes sends one reset request, with the menu's resource id in wParam and the old
    // popup in lParam. The old window goes, and a new popup opens with the three original items.
    const auto resets = sent.Of(WTK_TOOLBAR_RESETCONTEXTMENU);
    ASSERT_EQ(1u, resets.size());
    EXPECT_EQ(static_cast<WPARAM>(IDR_CT_CONTEXT), resets[0].wParam);
    EXPECT_EQ(reinterpret_cast<LPARAM>(pPopup), resets[0].lParam);
    EXPECT_FALSE(::IsWindow(hWndOld));
    pPopup = m_pPage->GetContextPopup();
    ASSERT_NE(pPopup, nullptr);
    EXPECT_EQ(3, ItemCount(pPopup));
    EXPECT_EQ(1, Combo(IDC_WTK_MENU_CONTEXT_COMBO).GetCurSel());
    EXPECT_TRUE(IsControlEnabled(m_pPage, IDC_WTK_MENU_RESET_CONTEXT));
}

// The reset of an application menu: every holder of the old handle (menu bar, frame, frame
// helper, template, MDI child, the page's remembered menu) has the new one, and the old one is gone.
TEST_F(MenuPageTest, ResettingATemplateMenuLeavesNoHolderOfTheDestroyedMenu)
{
    // A text document puts the text template's shared menu on the bar, so the page opens on it and
    // remembers it as its original menu.
    CDocument* pDoc = OpenTestDocument(m_pTextTemplate);
    ASSERT_NE(pDoc, nullptr);
    RunIdle();
    const HMENU hmenuOld = m_pTextTemplate->m_hMenuShared;
    ASSERT_EQ(hmenuOld, MenuBar().GetHMenu());
    Open();
    ASSERT_EQ(hmenuOld, m_pPage->GetOriginalMenu());
    ASSERT_EQ(FindMenuEntry(reinterpret_cast<DWORD_PTR>(m_pTextTemplate)), Combo(IDC_WTK_MENU_FRAME_COMBO).GetCurSel());
    const int nButtons = MenuBar().GetCount();
    // One button is removed so the reset has something to undo; nButtons is the count from before.
    MenuBar().RemoveButton(0);
    SentMessageRecorder sent(m_pFrame->GetSafeHwnd());

    Seams().answers = {IDNO};
    ClickControl(m_pPage, IDC_WTK_MENU_RESET_FRAME);
    ASSERT_EQ(1u, Seams().prompts.size());
    EXPECT_EQ("All your changes will be lost! Do you really want to reset the menu 'Text'?", Seams().prompts[0]);
    // Answering no keeps the template's handle and the shortened bar.
    EXPECT_EQ(hmenuOld, m_pTextTemplate->m_hMenuShared);
    EXPECT_EQ(nButtons - 1, MenuBar().GetCount());
    EXPECT_TRUE(sent.Of(WTK_TOOLBAR_RESETMENU).empty());

    // No answer is queued for this click, and the checks below expect the reset to have run.
    ClickControl(m_pPage, IDC_WTK_MENU_RESET_FRAME);
    const HMENU hmenuNew = m_pTextTemplate->m_hMenuShared;
    EXPECT_NE(hmenuOld, hmenuNew);
    EXPECT_TRUE(::IsMenu(hmenuNew));
    // The reset loads a new menu and destroys the old one. The template, the bar with its full
    // button count and the page's original menu all hold the new handle.
    EXPECT_FALSE(::IsMenu(hmenuOld));
    EXPECT_EQ(hmenuNew, MenuBar().GetHMenu());
    EXPECT_EQ(nButtons, MenuBar().GetCount());
    EXPECT_EQ(hmenuNew, m_pPage->GetOriginalMenu());
    const auto resets = sent.Of(WTK_TOOLBAR_RESETMENU);
    ASSERT_EQ(1u, resets.size());
    EXPECT_EQ(static_cast<WPARAM>(IDR_CT_TEXTTYPE), resets[0].wParam);
    // Each view's parent frame must be an MDI child, and each holds the new shared menu.
    for (POSITION pos = pDoc->GetFirstViewPosition(); pos != nullptr;) {
        auto* pChild = dynamic_cast<CMDIChildWnd*>(pDoc->GetNextView(pos)->GetParentFrame());
        ASSERT_NE(pChild, nullptr);
        EXPECT_EQ(hmenuNew, pChild->m_hMenuShared);
    }

    // Back on the default menu and again on the text menu: the bar finds the new one's buttons.
    ChooseMenu(nullptr);
    // Switching away and back makes the bar load the text menu again from the new handle.
    ChooseMenu(m_pTextTemplate);
    EXPECT_EQ(hmenuNew, MenuBar().GetHMenu());
    EXPECT_EQ(nButtons, MenuBar().GetCount());
    CloseCustomizeSheet(m_pSheet);
    m_pSheet = nullptr;
    EXPECT_EQ(hmenuNew, MenuBar().GetHMenu());
}

TEST_F(MenuPageTest, ResettingTheDefaultMenuHandsTheNewMenuToTheFrameBeforeTheOldOneGoes)
{
    const HMENU hmenuOld = MenuBar().GetDefaultMenu();
    ASSERT_EQ(hmenuOld, m_pFrame->GetDefaultMenu());
    Open();
    MenuBar().RemoveButton(0);
    SentMessageRecorder sent(m_pFrame->GetSafeHwnd());
    // No answer is queued here. The prompt is still shown once, and the checks below expect the
    // reset to have run.
    ClickControl(m_pPage, IDC_WTK_MENU_RESET_FRAME);
    ASSERT_EQ(1u, Seams().prompts.size());
    EXPECT_EQ("All your changes will be lost! Do you really want to reset the menu 'Default Menu'?",
              Seams().prompts[0]);

    const HMENU hmenuNew = MenuBar().GetDefaultMenu();
    EXPECT_NE(hmenuOld, hmenuNew);
    EXPECT_TRUE(::IsMenu(hmenuNew));
    EXPECT_FALSE(::IsMenu(hmenuOld));
    EXPECT_EQ(hmenuNew, MenuBar().GetHMenu());
    // The new default menu reaches the frame and its frame helper as well as the bar and the page.
    EXPECT_EQ(hmenuNew, m_pFrame->GetDefaultMenu());
    EXPECT_EQ(hmenuNew, m_pFrame->GetFrameHelper()->GetFrameMenu());
    EXPECT_EQ(hmenuNew, m_pPage->GetOriginalMenu());
    EXPECT_EQ(0, BarTexts().Find("&File|&Help|")) << static_cast<LPCSTR>(BarTexts());
    const auto resets = sent.Of(WTK_TOOLBAR_RESETMENU);
    ASSERT_EQ(1u, resets.size());
    EXPECT_EQ(static_cast<WPARAM>(IDR_CT_MAINFRAME), resets[0].wParam);

    // The frame's menus keep working after the sheet: a document's menu and back.
    CloseCustomizeSheet(m_pSheet);
    m_pSheet = nullptr;
    // Opening a drawing document switches the bar to the drawing menu, and closing it returns the
    // bar to the new default menu, which shows the frame kept the new handle.
    CDocument* pDoc = OpenTestDocument(m_pDrawTemplate);
    ASSERT_NE(pDoc, nullptr);
    RunIdle();
    EXPECT_EQ(m_pDrawTemplate->m_hMenuShared, MenuBar().GetHMenu());
    m_pDrawTemplate->CloseAllDocuments(FALSE);
    RunIdle();
    EXPECT_EQ(hmenuNew, MenuBar().GetHMenu());
}

}  // namespace
