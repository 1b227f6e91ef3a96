// The viewer's main frame made as the application makes it: its bars and toolbar buttons, the
// caption, showing topics within the module's bounds, the toolbar's search box (which shows a
// hidden content bar with its results), the bar menus and the history drop-downs, switching
// documentations and the vendor's web site; and a screenshot of the frame on the product's own
// documentation.
#include "FrameConstants.h"
#include "Resource.h"
#include "ToolbarText.h"
#include "ViewerConstants.h"
#include "ViewerFrameFixture.h"
#include "bars/DockBar.h"
#include "command_bars/WTKPopupMenu.h"
#include "command_bars/WTKPopupMenuBar.h"
#include "command_bars/WTKToolbarEditBoxButton.h"
#include "command_bars/WTKToolbarEditCtrl.h"
#include "command_bars/WTKToolbarMenuButton.h"
#include "command_bars/WTKToolbarMessages.h"
#include "win/ShellLauncher.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Reads the label of tab iTab from the bar's tab window into a CString and returns it as a
// std::string, so gtest can compare it with plain literals.
std::string TabLabel(CWorkspaceBar& bar, int iTab)
{
    CString label;
    bar.GetTabWnd().GetTabLabel(iTab, label);
    return std::string(label);
}

// Goes from the command id to the button's position with CommandToIndex, because the toolbar holds
// its buttons by index; callers dynamic_cast the result to learn what kind of button a placeholder
// became.
CWTKToolbarButton* ToolbarButton(CMainFrame* pFrame, UINT nID)
{
    CWTKToolBar& bar = pFrame->GetToolBar();
    return bar.GetButton(bar.CommandToIndex(nID));
}

// The command ids of a popup's items, top to bottom.
std::vector<UINT> PopupItemIds(CWTKPopupMenu* pPopup)
{
    std::vector<UINT> ids;
    CWTKPopupMenuBar* pItems = pPopup->GetMenuBar();
    for (int i = 0; i < pItems->GetCount(); ++i)
        ids.push_back(pItems->GetItemID(i));
    return ids;
}

// Reads the texts in the same top-to-bottom order as PopupItemIds, so the two vectors pair up
// entry by entry.
std::vector<std::string> PopupItemTexts(CWTKPopupMenu* pPopup)
{
    std::vector<std::string> texts;
    CWTKPopupMenuBar* pItems = pPopup->GetMenuBar();
    for (int i = 0; i < pItems->GetCount(); ++i)
        texts.emplace_back(pItems->GetButtonText(i));
    return texts;
}

// Accepts a null popup or one whose window is already gone, because callers pass whatever
// GetPopupMenu returned; messages are pumped even then, so the close has finished before the next
// step.
void ClosePopup(CWTKPopupMenu* pPopup)
{
    if (pPopup != nullptr && ::IsWindow(pPopup->GetSafeHwnd()))
        pPopup->SendMessage(WM_CLOSE);
    PumpPending();
}

// The Load Documentation dialog's answer, as the test wants it.
std::string g_chosenModule;
// When true the chooser answers as a cancel, and g_chosenModule is then ignored.
bool g_chooserCancels = false;

// Has the LoadDocChooser shape: it either writes the module name into strFileName and returns
// TRUE, or returns FALSE and leaves strFileName untouched.
BOOL ChooseForTest(CWnd* /*pParent*/, CString& strFileName)
{
    if (g_chooserCancels)
        return FALSE;
    strFileName = g_chosenModule.c_str();
    return TRUE;
}

// Sets the chooser's answer and installs ChooseForTest for its own scope only, then restores the
// frame's previous chooser on destruction; the tests put each guard in its own block so it ends
// right after the one command.
class ChooserGuard {
public:
    ChooserGuard(const char* module, bool cancels)
    {
        g_chosenModule = module;
        g_chooserCancels = cancels;
        // SetLoadDocChooser hands back the chooser it replaces, which is kept to be put back.
        m_previous = CMainFrame::SetLoadDocChooser(&ChooseForTest);
    }
    ~ChooserGuard() { CMainFrame::SetLoadDocChooser(m_previous); }

private:
    CMainFrame::LoadDocChooser m_previous = nullptr;
};

}  // namespace

// One fixture frame is checked for its five bars, its converted toolbar placeholders, the button
// labels, the status panes and the content bar's tabs and panes.
TEST(MainFrame, CreatesItsBarsAndToolbarButtons)
{
    ViewerFrameFixture viewer("HvDocA.dll");
    CMainFrame* pFrame = viewer.Frame();
    ASSERT_NE(pFrame, nullptr);

    struct BarCase {
        const char* name;
        CControlBar* bar;
        UINT id;
    } bars[] = {
        {"menu bar", &pFrame->GetMenuBar(), Lumidoc::kMenuBarId},
        {"toolbar", &pFrame->GetToolBar(), Lumidoc::kToolBarId},
        {"status bar", &pFrame->GetStatusBar(), Lumidoc::kStatusBarId},
        {"caption bar", &pFrame->GetCaptionBar(), Lumidoc::kCaptionBarId},
        {"content bar", &pFrame->GetContentBar(), Lumidoc::kContentBarId},
    };
    for (const BarCase& c : bars) {
        // Puts the bar's name into any failure message from this iteration.
        SCOPED_TRACE(c.name);
        // ASSERT here ends the whole test, not just this iteration, because the calls below need a
        // real window.
        ASSERT_TRUE(::IsWindow(c.bar->GetSafeHwnd()));
        EXPECT_TRUE(c.bar->IsWindowVisible());
        EXPECT_EQ(static_cast<UINT>(c.bar->GetDlgCtrlID()), c.id);
        // The frame's lookup by id must return this very bar, so each id names only one bar.
        EXPECT_EQ(pFrame->GetControlBar(c.id), c.bar);
    }
    CString toolbarName;
    pFrame->GetToolBar().GetWindowText(toolbarName);
    EXPECT_STREQ(toolbarName, "Standard");
    EXPECT_EQ(DockBarIdOfBar(&pFrame->GetContentBar()), static_cast<UINT>(FW_IDW_DOCKBAR_LEFT));
    EXPECT_EQ(DockBarIdOfBar(&pFrame->GetToolBar()), static_cast<UINT>(FW_IDW_DOCKBAR_TOP));

    // The placeholders became the label, the search box and the history drop-downs.
    auto* pLabel = dynamic_cast<CToolbarText*>(ToolbarButton(pFrame, ID_SEARCH_LABEL));
    ASSERT_NE(pLabel, nullptr);
    EXPECT_STREQ(pLabel->m_strText, "Search:");
    // Besides the C++ cast, the MFC runtime class must also say CToolbarText.
    EXPECT_TRUE(pLabel->IsKindOf(RUNTIME_CLASS(CToolbarText)));
    auto* pSearchBox = dynamic_cast<CWTKToolbarEditBoxButton*>(ToolbarButton(pFrame, IDC_SEARCH_BOX));
    ASSERT_NE(pSearchBox, nullptr);
    ASSERT_NE(pSearchBox->GetEditBox(), nullptr);
    EXPECT_TRUE(pSearchBox->GetEditBox()->IsWindowVisible());
    // The edit lies in its button's place (it was laid out while the frame was hidden).
    CRect rectEdit;
    // The edit's window rect is in screen coordinates, while GetRect is in the toolbar's client
    // coordinates, so the edit's rect is mapped into the toolbar first.
    pSearchBox->GetEditBox()->GetWindowRect(&rectEdit);
    pFrame->GetToolBar().ScreenToClient(&rectEdit);
    const CRect rectButton = pSearchBox->GetRect();
    // More than half the button's width: the edit fills its slot rather than keeping a tiny
    // initial size.
    EXPECT_GT(rectEdit.Width(), rectButton.Width() / 2);
    EXPECT_TRUE(rectEdit.left >= rectButton.left && rectEdit.right <= rectButton.right);
    EXPECT_TRUE(CWTKToolbarEditBoxButton::IsFlatMode());
    // Back and Forward must be menu buttons, which is what lets them drop down the history.
    for (UINT id : {ID_PAGE_BACK, ID_PAGE_FORWARD})
        EXPECT_NE(dynamic_cast<CWTKToolbarMenuButton*>(ToolbarButton(pFrame, id)), nullptr) << id;

    // Each listed button has to show both its image and its text, and the text must match exactly.
    struct LabelCase {
        UINT id;
        const char* text;
    } labels[] = {{ID_FILE_PRINT, "Print"},        {ID_PAGE_REFRESH, "Refresh"},
                  {ID_PAGE_BACK, "Back"},          {ID_PAGE_FORWARD, "Forward"},
                  {ID_APP_ABOUT, "About Lumidoc"}, {ID_VIEW_CONTENT_BAR, "Toggle Content Bar"}};
    for (const LabelCase& c : labels) {
        CWTKToolbarButton* pButton = ToolbarButton(pFrame, c.id);
        ASSERT_NE(pButton, nullptr) << c.id;
        EXPECT_TRUE(pButton->m_bText) << c.id;
        EXPECT_TRUE(pButton->m_bImage) << c.id;
        EXPECT_STREQ(pButton->m_strText, c.text) << c.id;
    }

    EXPECT_EQ(pFrame->GetStatusBar().GetCount(), 4);
    CWorkspaceBar& content = viewer.ContentBar();
    // ASSERT first, because the labels below are read by tab index.
    ASSERT_EQ(content.GetTabWnd().GetTabsNum(), 3);
    EXPECT_EQ(TabLabel(content, 0), "Contents");
    EXPECT_EQ(TabLabel(content, 1), "Index");
    EXPECT_EQ(TabLabel(content, 2), "Search");
    EXPECT_EQ(content.GetTree().GetCount(), 4u);  // the root and three topics
    // One Index entry for each of the three topics, where the tree above has four items because of
    // its root.
    EXPECT_EQ(content.GetIndexPane().GetList().GetCount(), 3);
    // A fresh frame starts on the module's first topic.
    EXPECT_EQ(viewer.Location(), FixturePage('A', 0));
}

namespace {

// Where the page stood in its frame's client area each time a shown top-level frame painted its
// background (the background goes round the frame's children as they stand at that moment).
class FrameBackgroundWatch {
public:
    // s_pWatch is set before the hook is installed, so the first hooked message already finds the
    // watch; the thread hook sees each message sent to this thread's windows before their window
    // procedure runs. Only one watch can be live, as s_pWatch is a single static.
    FrameBackgroundWatch()
    {
        s_pWatch = this;
        m_hHook = ::SetWindowsHookExA(WH_CALLWNDPROC, &Hook, nullptr, ::GetCurrentThreadId());
    }
    // Unhooks before clearing s_pWatch, so the hook never runs while the pointer is null halfway.
    ~FrameBackgroundWatch()
    {
        ::UnhookWindowsHookEx(m_hHook);
        s_pWatch = nullptr;
    }
    // A copy would unhook the same handle again in its destructor and clear s_pWatch under the
    // original.
    FrameBackgroundWatch(const FrameBackgroundWatch&) = delete;
    FrameBackgroundWatch& operator=(const FrameBackgroundWatch&) = delete;

    const std::vector<CRect>& PagePlaces() const { return m_pagePlaces; }

private:
    // Records only erase requests that reach a visible top-level window which has a page child
    // with id FW_IDW_PANE_FIRST; every other message is passed on untouched. The place is read
    // before the frame erases, so it is where the page stands at that moment.
    static LRESULT CALLBACK Hook(int nCode, WPARAM wParam, LPARAM lParam)
    {
        const auto* pMsg = reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (nCode == HC_ACTION && s_pWatch != nullptr && pMsg->message == WM_ERASEBKGND &&
            ::GetParent(pMsg->hwnd) == nullptr && ::IsWindowVisible(pMsg->hwnd)) {
            if (HWND hPage = ::GetDlgItem(pMsg->hwnd, FW_IDW_PANE_FIRST))
                s_pWatch->m_pagePlaces.push_back(PlaceIn(hPage, pMsg->hwnd));
        }
        // The hook chain is always continued, whether or not the message was recorded.
        return ::CallNextHookEx(nullptr, nCode, wParam, lParam);
    }

    // Maps both corners of the screen rect into the frame's client area. For example, with the
    // client origin at screen (8, 50), a page at (208, 50)-(908, 650) becomes (200, 0)-(900, 600).
    static CRect PlaceIn(HWND hWnd, HWND hFrame)
    {
        CRect rect;
        ::GetWindowRect(hWnd, &rect);
        ::MapWindowPoints(nullptr, hFrame, reinterpret_cast<LPPOINT>(&rect), 2);
        return rect;
    }

    static FrameBackgroundWatch* s_pWatch;
    HHOOK m_hHook = nullptr;
    // One rect for each recorded erase, in the order the erases arrived.
    std::vector<CRect> m_pagePlaces;
};

FrameBackgroundWatch* FrameBackgroundWatch::s_pWatch = nullptr;

// Gives a rect as text, so a failed EXPECT_EQ prints readable coordinates: left 0, top 30, right
// 800, bottom 600 gives "(0, 30) - (800, 600)".
std::string Described(const CRect& rect)
{
    return "(" + std::to_string(rect.left) + ", " + std::to_string(rect.top) + ") - (" + std::to_string(rect.right) +
        ", " + std::to_string(rect.bottom) + ")";
}

}  // namespace

// A frame that the start shows maximised paints its background only round the page's place at
// that size: had it been built at its normal size, its first show would paint the background
// over the place the page is then laid out in, and a person would see it white before the page.
TEST(MainFrame, AFrameTheStartShowsMaximisedPaintsNoBackgroundWhereThePageGoes)
{
    // The show command is switched to maximised only while the fixture builds and first shows its
    // frame, and is restored straight after, so later tests start their frames as usual.
    const int nCmdShowBefore = theApp.m_nCmdShow;
    theApp.m_nCmdShow = SW_SHOWMAXIMIZED;
    // The watch is made before the frame exists, so it sees the frame's very first show.
    FrameBackgroundWatch watch;
    ViewerFrameFixture viewer("PendrelEn.dll");
    theApp.m_nCmdShow = nCmdShowBefore;
    ASSERT_NE(viewer.Frame(), nullptr);
    CMainFrame& frame = *viewer.Frame();
    EXPECT_TRUE(frame.IsZoomed());
    // Flushes any pending paint, so every erase has been recorded before the comparison.
    frame.UpdateWindow();
    CRect rectPage;
    frame.GetActiveView()->GetWindowRect(&rectPage);
    // Put into the same frame-client coordinates that PlaceIn uses.
    frame.ScreenToClient(&rectPage);
    // Without this, an empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(watch.PagePlaces().empty()) << "the shown frame never painted its background";
    for (const CRect& place : watch.PagePlaces())
        EXPECT_EQ(Described(place), Described(rectPage)) << "the frame painted its background with the page elsewhere";
}

TEST(MainFrame, CaptionBarNamesTheDocumentation)
{
    struct Case {
        const char* module;
        const char* caption;
    } cases[] = {{"HvDocA.dll", "Fixture Guide A"}, {"HvDocC.dll", "Lumidoc - Welcome"}};
    // Each case builds and drops its own fixture, so the two modules never share a frame.
    for (const Case& c : cases) {
        ViewerFrameFixture viewer(c.module);
        ASSERT_NE(viewer.Frame(), nullptr) << c.module;
        EXPECT_STREQ(viewer.Frame()->GetCaptionBar().GetText(), c.caption) << c.module;
    }
}

TEST(MainFrame, ShowTopicStaysWithinTheModulesTopics)
{
    ViewerFrameFixture viewer("HvDocA.dll");
    ASSERT_NE(viewer.Frame(), nullptr);
    using UrlCallsFn = LONG(WINAPI*)();
    auto urlCalls = reinterpret_cast<UrlCallsFn>(
        reinterpret_cast<void*>(::GetProcAddress(CContentModule::Current().GetHandle(), "Fixture_UrlCalls")));
    ASSERT_NE(urlCalls, nullptr);

    // The order matters, because an out-of-range topic leaves the page where it was: after topic
    // 1, the topics 3, 99 and -3 all leave page A1 showing, and then 0 moves to A0.
    struct Case {
        int topic;
        std::string expected;  // the page shown afterwards
    } cases[] = {
        {2, FixturePage('A', 2)},  {1, FixturePage('A', 1)},  {3, FixturePage('A', 1)},
        {99, FixturePage('A', 1)}, {-3, FixturePage('A', 1)}, {0, FixturePage('A', 0)},
    };
    for (const Case& c : cases) {
        // Read before each call, so the difference counts only this ShowTopic.
        const LONG callsBefore = urlCalls();
        viewer.Frame()->ShowTopic(c.topic);
        EXPECT_EQ(viewer.Location(), c.expected) << "topic " << c.topic;
        // The module has three topics, 0 to 2; the counter must rise by one for them and stay put
        // for the rest.
        const bool inRange = c.topic >= 0 && c.topic < 3;
        EXPECT_EQ(urlCalls() - callsBefore, inRange ? 1 : 0) << "topic " << c.topic;
    }
}

TEST(MainFrame, ShowTopicWithoutPageAddressesShowsNothing)
{
    MessageBoxRecorder boxes;
    // This module gives no page addresses, so ShowTopic must leave the current location as it was.
    ViewerFrameFixture viewer("HvDocD.dll");
    ASSERT_NE(viewer.Frame(), nullptr);
    const std::string before = viewer.Location();
    viewer.Frame()->ShowTopic(0);
    EXPECT_EQ(viewer.Location(), before);
}

namespace {

// The edit control of the toolbar's search box; null when the toolbar has none.
CWTKToolbarEditCtrl* SearchBoxEdit(ViewerFrameFixture& viewer)
{
    auto* pSearchBox = dynamic_cast<CWTKToolbarEditBoxButton*>(ToolbarButton(viewer.Frame(), IDC_SEARCH_BOX));
    // Null both when the toolbar has no search-box button and when the button has no edit.
    return pSearchBox != nullptr ? pSearchBox->GetEditBox() : nullptr;
}

// Types a text in the search box and presses Enter there.
void SearchInTheBox(CWTKToolbarEditCtrl* pEdit, LPCSTR text)
{
    pEdit->SetWindowText(text);
    // Focus goes to the edit and messages are pumped, so the Enter below arrives at an edit that
    // is already focused.
    pEdit->SetFocus();
    PumpPending();
    // Posted rather than sent, so the key travels through the pumped message queue like a real key
    // press; lParam 1 is the repeat count.
    pEdit->PostMessage(WM_KEYDOWN, VK_RETURN, 1);
    PumpPending();
}

}  // namespace

TEST(MainFrame, EnterInTheToolbarSearchBoxSearchesInTheSearchTab)
{
    ViewerFrameFixture viewer("HvDocA.dll");
    ASSERT_NE(viewer.Frame(), nullptr);
    CWTKToolbarEditCtrl* pEdit = SearchBoxEdit(viewer);
    ASSERT_NE(pEdit, nullptr);
    CWorkspaceBar& content = viewer.ContentBar();
    CSearchDlg& search = content.GetSearchPane();
    viewer.Frame()->SetForegroundWindow();

    auto pressEnter = [&](LPCSTR text) {
        SearchInTheBox(pEdit, text);
    };
    // Empty: nothing runs, the Contents tab stays.
    pressEnter("");
    // An empty box must neither switch tabs nor fill the results list.
    EXPECT_EQ(content.GetTabWnd().GetActiveTab(), Lumidoc::kTabContents);
    EXPECT_EQ(search.GetList().GetCount(), 0);

    // The upper-case text finds "Alpha topic", so the search ignores case.
    pressEnter("ALPHA");
    EXPECT_EQ(content.GetTabWnd().GetActiveTab(), Lumidoc::kTabSearch);
    CString searchText;
    // The Search tab's own edit takes over the text from the toolbar box.
    search.GetEdit().GetWindowText(searchText);
    EXPECT_STREQ(searchText, "ALPHA");
    EXPECT_EQ(ListTexts(search.GetList()), std::vector<std::string>({"Alpha topic"}));
}

// The results are shown where the person can see them: a hidden content bar comes back, where
// it was docked, with the Search tab and its results; an empty box still changes nothing.
TEST(MainFrame, ToolbarSearchShowsAHiddenContentBarWithItsResults)
{
    ViewerFrameFixture viewer("HvDocA.dll");
    ASSERT_NE(viewer.Frame(), nullptr);
    CWTKToolbarEditCtrl* pEdit = SearchBoxEdit(viewer);
    ASSERT_NE(pEdit, nullptr);
    CWorkspaceBar& content = viewer.ContentBar();
    viewer.Frame()->SetForegroundWindow();
    // The dock bar is remembered before hiding, so the test can check later that the bar returns
    // where it was.
    const UINT nDockBar = DockBarIdOfBar(&content);
    viewer.Command(ID_VIEW_CONTENT_BAR);
    PumpPending();
    ASSERT_FALSE(content.IsWindowVisible());

    const struct {
        const char* text;
        bool shown;
    } rows[] = {{"", false}, {"gamma", true}};
    for (const auto& row : rows) {
        SearchInTheBox(pEdit, row.text);
        // Compares the BOOL against FALSE to turn it into a bool for gtest.
        EXPECT_EQ(content.IsWindowVisible() != FALSE, row.shown) << "\"" << row.text << "\"";
    }
    EXPECT_EQ(DockBarIdOfBar(&content), nDockBar);
    EXPECT_EQ(content.GetTabWnd().GetActiveTab(), Lumidoc::kTabSearch);
    CSearchDlg& search = content.GetSearchPane();
    EXPECT_TRUE(search.IsWindowVisible());
    EXPECT_EQ(ListTexts(search.GetList()), std::vector<std::string>({"Gamma topic"}));
    // The toggle's check mark follows the bar back to visible.
    EXPECT_EQ(viewer.CheckOf(ID_VIEW_CONTENT_BAR), 1);
}

TEST(MainFrame, SearchButtonOfAVerticalToolbarDocksItOnTop)
{
    ViewerFrameFixture viewer("HvDocA.dll");
    ASSERT_NE(viewer.Frame(), nullptr);
    CWTKToolBar& toolbar = viewer.Frame()->GetToolBar();
    viewer.Frame()->DockControlBar(&toolbar, FW_IDW_DOCKBAR_LEFT);
    viewer.Frame()->RecalcLayout();
    PumpPending();
    ASSERT_EQ(DockBarIdOfBar(&toolbar), static_cast<UINT>(FW_IDW_DOCKBAR_LEFT));
    auto* pSearchBox = dynamic_cast<CWTKToolbarEditBoxButton*>(ToolbarButton(viewer.Frame(), IDC_SEARCH_BOX));
    ASSERT_NE(pSearchBox, nullptr);
    // In a vertical toolbar the search box shows no edit: either it has none or the edit is
    // hidden.
    EXPECT_FALSE(pSearchBox->GetEditBox() != nullptr && pSearchBox->GetEditBox()->IsWindowVisible());

    // The search box's command on a vertical toolbar only docks the toolbar on top; it runs no
    // search, so the Contents tab stays active.
    viewer.Command(IDC_SEARCH_BOX);
    EXPECT_EQ(DockBarIdOfBar(&toolbar), static_cast<UINT>(FW_IDW_DOCKBAR_TOP));
    EXPECT_EQ(viewer.ContentBar().GetTabWnd().GetActiveTab(), Lumidoc::kTabContents);
}

TEST(MainFrame, ToolbarsMenusAlwaysListTheThreeBars)
{
    ViewerFrameFixture viewer("HvDocA.dll");
    ASSERT_NE(viewer.Frame(), nullptr);
    // The three bar toggles, in the order the menus must list them.
    const std::vector<UINT> bars = {ID_VIEW_TOOLBAR, ID_VIEW_CONTENT_BAR, ID_VIEW_CAPTION_BAR};

    // The View menu's Toolbars sub-menu holds only its placeholder in the resource.
    HMENU hMenu = ::CreatePopupMenu();
    ::AppendMenuA(hMenu, MF_STRING, ID_TOOLBARS_PLACEHOLDER, "<TOOLBARS>");
    // Open takes ownership of the new popup and hands back a raw pointer to it.
    auto* pPopup = CWTKPopupMenu::Open(std::make_unique<CWTKPopupMenu>(), viewer.Frame(), 100, 100, hMenu, FALSE, TRUE);
    ASSERT_NE(pPopup, nullptr);
    PumpPending();
    // The lone placeholder has been replaced by exactly the three toggles.
    EXPECT_EQ(PopupItemIds(pPopup), bars);
    ClosePopup(pPopup);

    // The bars' context menu.
    viewer.Frame()->SendMessage(WTK_TOOLBAR_POPUPMENU, reinterpret_cast<WPARAM>(viewer.Frame()->GetToolBar().m_hWnd),
                                MAKELPARAM(120, 120));
    PumpPending();
    CWTKPopupMenu* pContext = CWTKPopupMenu::GetActiveMenu();
    ASSERT_NE(pContext, nullptr);
    EXPECT_EQ(PopupItemIds(pContext), bars);
    ClosePopup(pContext);
}

TEST(MainFrame, BackAndForwardDropDownsListTheHistoryNearestFirst)
{
    ViewerFrameFixture viewer("HvDocA.dll");
    ASSERT_NE(viewer.Frame(), nullptr);
    auto* pBack = dynamic_cast<CWTKToolbarMenuButton*>(ToolbarButton(viewer.Frame(), ID_PAGE_BACK));
    auto* pForward = dynamic_cast<CWTKToolbarMenuButton*>(ToolbarButton(viewer.Frame(), ID_PAGE_FORWARD));
    ASSERT_NE(pBack, nullptr);
    ASSERT_NE(pForward, nullptr);
    // Opens a button's drop-down, pumps, reads its texts and ids (both empty if no popup came up),
    // closes it and returns the pair.
    auto dropDown = [&](CWTKToolbarMenuButton* pButton) {
        EXPECT_TRUE(pButton->OpenPopupMenu(&viewer.Frame()->GetToolBar()));
        PumpPending();
        CWTKPopupMenu* pPopup = pButton->GetPopupMenu();
        std::vector<std::string> texts = pPopup ? PopupItemTexts(pPopup) : std::vector<std::string>();
        std::vector<UINT> ids = pPopup ? PopupItemIds(pPopup) : std::vector<UINT>();
        ClosePopup(pPopup);
        return std::make_pair(texts, ids);
    };
    // One page: Forward keeps its placeholder.
    EXPECT_EQ(dropDown(pForward).second, std::vector<UINT>({IDR_HISTORY_MENU}));

    viewer.Frame()->ShowTopic(1);
    viewer.Location();
    viewer.Frame()->ShowTopic(2);
    viewer.Location();
    viewer.Command(ID_PAGE_BACK);  // the history reads 2, 1, 0 and topic 1 is shown
    ASSERT_EQ(viewer.Location(), FixturePage('A', 1));

    CHelpDoc* pDoc = viewer.Doc();
    ASSERT_NE(pDoc, nullptr);
    // History index 0 holds topic 2, index 1 the shown topic 1, and index 2 topic 0.
    ASSERT_EQ(pDoc->GetHistoryCount(), 3);
    const auto back = dropDown(pBack);
    // Back lists only the older entry, index 2, and Forward below lists only the newer one, index
    // 0.
    EXPECT_EQ(back.second, std::vector<UINT>({pDoc->GetHistoryAt(2)->GetCommandId()}));
    EXPECT_EQ(back.first, std::vector<std::string>({std::string(pDoc->GetHistoryAt(2)->GetTitle())}));
    const auto forward = dropDown(pForward);
    EXPECT_EQ(forward.second, std::vector<UINT>({pDoc->GetHistoryAt(0)->GetCommandId()}));
    EXPECT_EQ(forward.first, std::vector<std::string>({std::string(pDoc->GetHistoryAt(0)->GetTitle())}));

    // Picking an entry of a drop-down shows its page.
    viewer.Command(pDoc->GetHistoryAt(2)->GetCommandId());
    EXPECT_EQ(viewer.Location(), FixturePage('A', 0));
}

TEST(MainFrame, LoadDocumentationSwitchesOnlyToAModuleThatLoads)
{
    MessageBoxRecorder boxes;
    ViewerFrameFixture viewer("HvDocA.dll");
    ASSERT_NE(viewer.Frame(), nullptr);
    CWorkspaceBar& content = viewer.ContentBar();
    CSearchDlg& search = content.GetSearchPane();
    // The search for "a" finds all three topics; the count is checked again after the failed
    // switches to show the list was left alone.
    TypeText(search.GetEdit(), "a");
    search.DoSearch();
    ASSERT_EQ(search.GetList().GetCount(), 3);
    viewer.Frame()->ShowTopic(2);
    ASSERT_EQ(viewer.Location(), FixturePage('A', 2));
    const HMODULE hOld = CContentModule::Current().GetHandle();

    {
        // Cancel changes nothing; a module that does not load is reported and changes nothing.
        ChooserGuard cancel("", true);
        viewer.Command(ID_LOAD_DOCUMENTATION);
    }
    {
        ChooserGuard missing("NoSuchDoc.dll", false);
        viewer.Command(ID_LOAD_DOCUMENTATION);
    }
    // Only the missing module shows a box; cancelling shows none.
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, "Could not find dll: NoSuchDoc.dll");
    EXPECT_EQ(boxes.boxes[0].caption, "Error");
    EXPECT_EQ(CContentModule::Current().GetHandle(), hOld);
    // After both failures the tree, the Index, the results, the caption and the page are all still
    // the old module's.
    EXPECT_EQ(content.GetTree().GetCount(), 4u);
    EXPECT_EQ(content.GetIndexPane().GetList().GetCount(), 3);
    EXPECT_EQ(search.GetList().GetCount(), 3);
    EXPECT_STREQ(viewer.Frame()->GetCaptionBar().GetText(), "Fixture Guide A");
    EXPECT_EQ(viewer.Location(), FixturePage('A', 2));
    viewer.Frame()->ShowTopic(1);  // the old module still answers
    EXPECT_EQ(viewer.Location(), FixturePage('A', 1));

    // The product's documentation: its contents and index, an empty search list, its title.
    const int historyBefore = viewer.Doc()->GetHistoryCount();
    {
        ChooserGuard pendrel("PendrelEn.dll", false);
        viewer.Command(ID_LOAD_DOCUMENTATION);
    }
    EXPECT_EQ(boxes.boxes.size(), 1u);
    EXPECT_NE(CContentModule::Current().GetHandle(), hOld);
    EXPECT_EQ(CContentModule::Current().GetStartTopic(), 0);
    // As in the first module, the tree has one item more than the Index: 24 against 23 here, 4
    // against 3 there.
    EXPECT_EQ(content.GetTree().GetCount(), 24u);
    EXPECT_EQ(content.GetIndexPane().GetList().GetCount(), 23);
    // The old results are cleared, because they belong to the module that is gone.
    EXPECT_EQ(search.GetList().GetCount(), 0);
    EXPECT_STREQ(viewer.Frame()->GetCaptionBar().GetText(), "Tolvek Glyphora Help");
    EXPECT_EQ(viewer.Location(), "res://Pendrelen.dll/1");
    // The history keeps the pages of the documentation before.
    EXPECT_EQ(viewer.Doc()->GetHistoryCount(), historyBefore + 1);
}

TEST(MainFrame, LoadDocumentationShowsOnlyTheNewModulesEntries)
{
    MessageBoxRecorder boxes;
    ViewerFrameFixture viewer("PendrelEn.dll");
    ASSERT_NE(viewer.Frame(), nullptr);
    CWorkspaceBar& content = viewer.ContentBar();
    CTreeCtrl& tree = content.GetTree();
    CListBox& index = content.GetIndexPane().GetList();
    ASSERT_EQ(tree.GetCount(), 24u);
    ASSERT_NE(tree.GetImageListHandle(TVSIL_NORMAL), nullptr) << "the product's module gives the tree its images";

    // Each switch, both ways: the panes hold the new module's entries or none, and the tree
    // holds an image list only while the module that made it is loaded.
    const struct {
        const char* pszModule;
        UINT nTreeItems;
        int nIndexItems;
        bool bImages;
    } cases[] = {
        {"HvDocB.dll", 0, 0, false}, {"PendrelEn.dll", 24, 23, true}, {"HvDocA.dll", 4, 3, false},
        {"HvDocB.dll", 0, 0, false}, {"HvDocA.dll", 4, 3, false},     {"PendrelEn.dll", 24, 23, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszModule);
        // Cleared each round, so the count below covers only this switch.
        boxes.boxes.clear();
        {
            ChooserGuard choose(c.pszModule, false);
            viewer.Command(ID_LOAD_DOCUMENTATION);
        }
        // GetModuleHandleA finds the module the switch loaded, and that module must now be the
        // current one.
        ASSERT_EQ(CContentModule::Current().GetHandle(), ::GetModuleHandleA(c.pszModule));
        EXPECT_EQ(tree.GetCount(), c.nTreeItems);
        EXPECT_EQ(index.GetCount(), c.nIndexItems);
        // Every Index entry is the loaded module's title of its topic.
        const std::vector<std::string> titles = ListTexts(index);
        int nForeign = 0;
        for (int i = 0; i < static_cast<int>(titles.size()); ++i) {
            CString strTitle;
            // Each Index entry's item data is its topic number; an entry counts as foreign if the
            // current module has no such topic or gives it a different title.
            if (!CContentModule::Current().GetTopic(static_cast<int>(index.GetItemData(i)), strTitle) ||
                titles[static_cast<size_t>(i)] != static_cast<LPCSTR>(strTitle))
                ++nForeign;
        }
        EXPECT_EQ(nForeign, 0) << "Index entries of another module";
        const HIMAGELIST hImages = tree.GetImageListHandle(TVSIL_NORMAL);
        if (c.bImages) {
            ASSERT_NE(hImages, nullptr);
            EXPECT_GT(::ImageList_GetImageCount(hImages), 0) << "the tree's image list is alive";
        } else {
            EXPECT_EQ(hImages, nullptr) << "the tree kept the image list of a module that is gone";
        }
        // A module without a contents export says so, once.
        EXPECT_EQ(boxes.boxes.size(), c.nTreeItems == 0 ? 1u : 0u);
    }
}

TEST(MainFrame, BarCommandsShowAndHideTheBars)
{
    ViewerFrameFixture viewer("HvDocA.dll");
    ASSERT_NE(viewer.Frame(), nullptr);
    struct Case {
        UINT command;
        CControlBar* bar;
    } cases[] = {{ID_VIEW_CONTENT_BAR, &viewer.Frame()->GetContentBar()},
                 {ID_VIEW_CAPTION_BAR, &viewer.Frame()->GetCaptionBar()}};
    for (const Case& c : cases) {
        EXPECT_EQ(viewer.CheckOf(c.command), 1) << c.command;
        viewer.Command(c.command);
        EXPECT_FALSE(c.bar->IsWindowVisible()) << c.command;
        EXPECT_EQ(viewer.CheckOf(c.command), 0) << c.command;
        viewer.Command(c.command);
        EXPECT_TRUE(c.bar->IsWindowVisible()) << c.command;
    }
}

TEST(MainFrame, VendorWebSiteOpensInTheBrowser)
{
    // Static, because a lambda must capture nothing to convert to the launcher's function-pointer
    // type; it is cleared in case the test runs more than once.
    static std::vector<std::string> launched;
    launched.clear();
    FwShellExecuteFn previous = FwSetShellLauncher([](HWND, LPCSTR, LPCSTR file, LPCSTR params, LPCSTR,
                                                      int show) -> HINSTANCE {
        // Records file, parameters and show command as "file|params|show", with a null text
        // written as empty.
        launched.push_back(std::string(file ? file : "") + "|" + (params ? params : "") + "|" + std::to_string(show));
        // In ShellExecute's convention, which this signature follows, any return above 32 means
        // success.
        return reinterpret_cast<HINSTANCE>(static_cast<INT_PTR>(42));
    });
    {
        ViewerFrameFixture viewer("HvDocA.dll");
        ASSERT_NE(viewer.Frame(), nullptr);
        viewer.Command(ID_VENDOR_WEB);
    }
    FwSetShellLauncher(previous);
    // Exactly one launch is expected: the browser program, with the web address as its parameters,
    // shown maximised.
    EXPECT_EQ(launched,
              std::vector<std::string>(
                  {std::string("iexplore.exe|") + Lumidoc::kWebAddress + "|" + std::to_string(SW_SHOWMAXIMIZED)}));
}

TEST(MainFrame, ScreenshotOfTheProductDocumentation)
{
    ViewerFrameFixture viewer("PendrelEn.dll");
    ASSERT_NE(viewer.Frame(), nullptr);
    // A fixed position and size, so every screenshot comes out with the same dimensions.
    viewer.Frame()->SetWindowPos(nullptr, 20, 20, 900, 640, SWP_NOZORDER);
    CTreeCtrl& tree = viewer.ContentBar().GetTree();
    // Expands each top-level item, walking the root's siblings.
    for (HTREEITEM hItem = tree.GetRootItem(); hItem != nullptr; hItem = tree.GetNextSiblingItem(hItem))
        tree.Expand(hItem, TVE_EXPAND);
    viewer.Frame()->RecalcLayout();
    EXPECT_EQ(viewer.Location(), "res://Pendrelen.dll/1");
    // Pumps pending messages so painting has finished before the window is captured.
    PumpPending();
    EXPECT_TRUE(SaveWindowShot(viewer.Frame()->GetSafeHwnd(), "viewer_main_frame.png"));
}
