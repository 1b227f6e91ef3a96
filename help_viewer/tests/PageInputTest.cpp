// The page in the viewer's main frame as the keyboard and the mouse reach it through the
// program's message loop: its context menu with the toolbar's enabled states, Tab over the links
// and Enter, the history and print keys, and the hovered link's address in the status bar.
#include "HeldKey.h"
#include "Resource.h"
#include "ViewerFrameFixture.h"
#include "command_bars/WTKPopupMenu.h"
#include "command_bars/WTKPopupMenuBar.h"
#include "command_bars/WTKToolbarButton.h"
#include "html/HtmlPrintDialog.h"
#include "win/CmdUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The product's page that lists the developer topics: five links to other pages.
constexpr int kLinksTopic = 16;

bool Enabled(CMainFrame* pFrame, UINT nID)
{
    CCmdUIStateRecorder ui;
    ui.m_nID = nID;
    ui.DoUpdate(pFrame, TRUE);
    return ui.m_bEnabled != FALSE;
}

// A key through the program's loop: the modifiers held, the message offered for translation
// (the frame's accelerators and its menu bar), then dispatched unless something took it.
// Whether the key got past the translation.
bool Key(HWND hWnd, UINT message, UINT nKey, int nModifier = 0)
{
    HeldKey held(nModifier);
    LPARAM lParam = 1;
    if (nModifier == VK_MENU)
        lParam |= static_cast<LPARAM>(KF_ALTDOWN) << 16;
    if (message == WM_KEYUP || message == WM_SYSKEYUP)
        lParam |= static_cast<LPARAM>(KF_UP | KF_REPEAT) << 16;
    MSG msg {hWnd, message, nKey, lParam, ::GetTickCount(), {0, 0}};
    if (FwPreTranslateMessage(&msg))
        return false;
    ::TranslateMessage(&msg);
    ::DispatchMessageA(&msg);
    PumpPending();
    return true;
}

struct PageMenuItem {
    UINT id;
    std::string text;
    bool enabled;
};

// The open context menu's items: separators as id 0.
std::vector<PageMenuItem> MenuItems(CWTKPopupMenu* pPopup)
{
    std::vector<PageMenuItem> items;
    CWTKPopupMenuBar* pBar = pPopup->GetMenuBar();
    for (int i = 0; i < pBar->GetCount(); ++i) {
        const CWTKToolbarButton* pButton = pBar->GetButton(i);
        if (pButton->IsSeparator())
            items.push_back({0, "", false});
        else
            items.push_back(
                {pButton->m_nID, std::string(pButton->m_strText), (pButton->GetStyle() & TBBS_DISABLED) == 0});
    }
    return items;
}

int g_printDialogs = 0;

HDC CancelPrintDialog(HWND)
{
    ++g_printDialogs;
    return nullptr;
}

void CloseMenu()
{
    if (CWTKPopupMenu* pPopup = CWTKPopupMenu::GetActiveMenu())
        pPopup->SendMessage(WM_CLOSE);
    PumpPending();
}

class PageInput : public ::testing::Test {
protected:
    PageInput() : m_viewer("PendrelEn.dll", kLinksTopic) {}
    void SetUp() override
    {
        ASSERT_NE(m_viewer.Frame(), nullptr);
        ASSERT_NE(m_viewer.View(), nullptr);
        m_viewer.Frame()->ShowWindow(SW_SHOW);
        m_viewer.Frame()->SetForegroundWindow();
        m_viewer.View()->SetFocus();
        PumpPending();
    }
    void TearDown() override { CloseMenu(); }
    HWND View() const { return m_viewer.View()->GetSafeHwnd(); }
    std::string Page(int nTopic) const { return "res://Pendrelen.dll/" + std::to_string(nTopic + 1); }
    // The page's link boxes, in the view's client coordinates.
    POINT LinkPoint(int nLink) const
    {
        CHtmlView* pView = m_viewer.View();
        for (const CHtmlBox& box : pView->GetLayout().Boxes()) {
            if (box.link == nLink)
                return {(box.rect.left + box.rect.right) / 2,
                        (box.rect.top + box.rect.bottom) / 2 - pView->GetScrollTop()};
        }
        return {-1, -1};
    }

    ViewerFrameFixture m_viewer;
};

TEST_F(PageInput, ContextMenuHasTheToolbarsStatesAndRunsItsCommands)
{
    const UINT ids[] = {ID_PAGE_BACK,  ID_PAGE_FORWARD, 0, ID_EDIT_SELECT_ALL, ID_EDIT_COPY, 0,
                        ID_FILE_PRINT, ID_PAGE_REFRESH};
    const char* texts[] = {"&Back", "&Forward", "", "Select &All", "&Copy", "", "&Print...", "&Refresh\tF5"};
    // At the start nothing is behind or ahead, and nothing is selected; after a second page,
    // Back, and Select All, everything is enabled.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        if (round == 1) {
            m_viewer.Frame()->ShowTopic(kLinksTopic + 1);
            ASSERT_EQ(m_viewer.Location(), Page(kLinksTopic + 1));
            m_viewer.Command(ID_PAGE_BACK);
            m_viewer.Command(ID_EDIT_SELECT_ALL);
        }
        // Shift+F10 opens it at the view's top left.
        ASSERT_TRUE(Key(View(), WM_SYSKEYDOWN, VK_F10, VK_SHIFT));
        CWTKPopupMenu* pPopup = CWTKPopupMenu::GetActiveMenu();
        ASSERT_NE(pPopup, nullptr);
        CPoint origin(0, 0);
        m_viewer.View()->ClientToScreen(&origin);
        CRect rect;
        pPopup->GetWindowRect(&rect);
        EXPECT_EQ(rect.TopLeft(), origin);
        const std::vector<PageMenuItem> items = MenuItems(pPopup);
        ASSERT_EQ(items.size(), sizeof ids / sizeof ids[0]);
        for (size_t i = 0; i < items.size(); ++i) {
            EXPECT_EQ(items[i].id, ids[i]) << i;
            EXPECT_EQ(items[i].text, texts[i]) << i;
            if (ids[i] != 0) {
                EXPECT_EQ(items[i].enabled, Enabled(m_viewer.Frame(), ids[i])) << texts[i];
            }
        }
        const bool moved = round == 1;
        EXPECT_EQ(items[0].enabled, false);
        EXPECT_EQ(items[1].enabled, moved);
        EXPECT_EQ(items[4].enabled, moved);
        EXPECT_TRUE(items[3].enabled && items[6].enabled && items[7].enabled);
        CloseMenu();
    }

    // A click on Forward in the menu the menu key opens (the system sends it the message with
    // no point): the page ahead.
    m_viewer.View()->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(View()), -1);
    PumpPending();
    CWTKPopupMenu* pPopup = CWTKPopupMenu::GetActiveMenu();
    ASSERT_NE(pPopup, nullptr);
    CWTKPopupMenuBar* pBar = pPopup->GetMenuBar();
    CRect item;
    pBar->GetItemRect(pBar->CommandToIndex(ID_PAGE_FORWARD), &item);
    const CPoint centre = item.CenterPoint();
    CPoint screen = centre;
    pBar->ClientToScreen(&screen);
    ::SetCursorPos(screen.x, screen.y);
    pBar->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(centre.x, centre.y));
    pBar->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(centre.x, centre.y));
    pBar->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(centre.x, centre.y));
    PumpPending();
    EXPECT_EQ(CWTKPopupMenu::GetActiveMenu(), nullptr);
    EXPECT_EQ(m_viewer.Location(), Page(kLinksTopic + 1));

    // A right-click: at the pointer.
    const POINT link = LinkPoint(0);
    m_viewer.View()->SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(link.x, link.y));
    m_viewer.View()->SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(link.x, link.y));
    PumpPending();
    pPopup = CWTKPopupMenu::GetActiveMenu();
    ASSERT_NE(pPopup, nullptr);
    pPopup->GetWindowRect(&item);
    CPoint pointer(link);
    m_viewer.View()->ClientToScreen(&pointer);
    EXPECT_EQ(item.TopLeft(), pointer);
}

TEST_F(PageInput, TabWalksTheLinksAndEnterOpensTheFocusedOne)
{
    CHelpView* pView = m_viewer.View();
    const std::vector<CHtmlLink>& links = pView->GetLayout().Links();
    ASSERT_GE(links.size(), 5u);
    EXPECT_EQ(pView->GetFocusedLink(), -1);
    // The keys get past the frame's accelerators and menu bar to the page.
    EXPECT_TRUE(Key(View(), WM_KEYDOWN, VK_TAB));
    EXPECT_TRUE(Key(View(), WM_KEYDOWN, VK_TAB));
    EXPECT_TRUE(Key(View(), WM_KEYDOWN, VK_TAB, VK_SHIFT));
    EXPECT_TRUE(Key(View(), WM_KEYDOWN, VK_TAB));
    EXPECT_TRUE(Key(View(), WM_KEYDOWN, VK_TAB));
    ASSERT_EQ(pView->GetFocusedLink(), 2);
    const std::string address = links[2].address;
    EXPECT_TRUE(Key(View(), WM_KEYDOWN, VK_RETURN));
    EXPECT_EQ(m_viewer.Location(), address);
    EXPECT_EQ(m_viewer.Location(), Page(19));
    EXPECT_EQ(pView->GetFocusedLink(), -1);
}

TEST_F(PageInput, HistoryAndPrintKeysRunTheViewersCommands)
{
    g_printDialogs = 0;
    const FwHtmlPrintDialogFn previous = FwSetHtmlPrintDialog(&CancelPrintDialog);
    m_viewer.Frame()->ShowTopic(kLinksTopic + 1);
    m_viewer.Location();
    m_viewer.Frame()->ShowTopic(kLinksTopic + 2);
    m_viewer.Location();
    m_viewer.View()->SetFocus();

    const struct {
        UINT message;
        UINT key;
        int modifier;
        int topic;  // shown afterwards
    } keys[] = {
        {WM_SYSKEYDOWN, VK_LEFT, VK_MENU, kLinksTopic + 1},
        {WM_KEYDOWN, VK_BACK, 0, kLinksTopic},
        {WM_KEYDOWN, VK_BACK, 0, kLinksTopic},  // nothing older: Back is disabled
        {WM_SYSKEYDOWN, VK_RIGHT, VK_MENU, kLinksTopic + 1},
        {WM_SYSKEYDOWN, VK_RIGHT, VK_MENU, kLinksTopic + 2},
        {WM_SYSKEYDOWN, VK_RIGHT, VK_MENU, kLinksTopic + 2},  // nothing newer
        {WM_SYSKEYDOWN, VK_LEFT, VK_MENU, kLinksTopic + 1},
        {WM_KEYDOWN, 'P', VK_CONTROL, kLinksTopic + 1},
    };
    for (const auto& key : keys) {
        EXPECT_TRUE(Key(View(), key.message, key.key, key.modifier)) << key.key;
        EXPECT_EQ(m_viewer.Location(), Page(key.topic)) << key.key;
    }
    EXPECT_EQ(g_printDialogs, 1);
    FwSetHtmlPrintDialog(previous);

    // Alt let go after Alt+Left leaves the keys with the page, not with the menu bar.
    EXPECT_TRUE(Key(View(), WM_SYSKEYDOWN, VK_LEFT, VK_MENU));
    Key(View(), WM_SYSKEYUP, VK_MENU);
    EXPECT_EQ(::GetFocus(), View());
}

TEST_F(PageInput, AHoveredLinkShowsItsAddressInTheStatusBar)
{
    CWTKStatusBar& status = m_viewer.Frame()->GetStatusBar();
    CHelpView* pView = m_viewer.View();
    const POINT link = LinkPoint(1);
    ASSERT_GE(link.y, 0);
    const std::string address = pView->GetLayout().Links()[1].address;
    pView->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(link.x, link.y));
    EXPECT_EQ(std::string(status.GetPaneText(0)), address);
    pView->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));  // the margin: no link
    EXPECT_EQ(std::string(status.GetPaneText(0)), "Ready");
    pView->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(link.x, link.y));
    EXPECT_EQ(std::string(status.GetPaneText(0)), address);
    pView->SendMessage(WM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(std::string(status.GetPaneText(0)), "Ready");
    // A link clicked: the new page gives the pane back.
    pView->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(link.x, link.y));
    pView->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(link.x, link.y));
    pView->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(link.x, link.y));
    EXPECT_EQ(m_viewer.Location(), address);
    EXPECT_EQ(std::string(status.GetPaneText(0)), "Ready");
}

}  // namespace
