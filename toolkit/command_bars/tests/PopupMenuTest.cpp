// Real popup menu windows over a test frame: placement against work areas, the opening
// animations on a fake clock, the menu handle's owner, items from snapshots and the recent-file
// placeholder, the show-all line, a context menu saved as a screenshot, the screen below read for
// shadows and animations, and the status line's prompt when a menu closes.
#include "PopupTestSupport.h"

#include "command_bars/WTKMenuAnimationOff.h"
#include "command_bars/WTKMenuBar.h"
#include "command_bars/WTKPopupMenuBar.h"
#include "command_bars/WTKShowAllButton.h"
#include "command_bars/WTKToolbarMenuButton.h"
#include "command_bars/WTKToolbarSnapshotStore.h"

#include "Canvas.h"

#include "command_bars/WTKCommandManager.h"

#include "foundation/WTKGlobalData.h"
#include "win/ClientDC.h"

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr UINT kRecentFile1 = CWTKPopupMenu::kRecentFileFirstId;

CRect WindowRect(CWnd* pWnd)
{
    CRect rect;
    pWnd->GetWindowRect(&rect);
    return rect;
}

// A visible frame with a toolbar whose first button is a drop-down menu button.
class PopupFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_pFrame = new CPopupTestFrame;
        ASSERT_TRUE(m_pFrame->CreateFrame(TRUE));
        theApp.m_pMainWnd = m_pFrame;
        ASSERT_TRUE(m_bar.Create(m_pFrame, WS_CHILD | WS_VISIBLE | CBRS_TOP, 0xE820));
        ASSERT_TRUE(m_bar.LoadToolBar(IDR_TEST_TOOLBAR));
        m_pFrame->RecalcLayout();
        m_nLiveBefore = CWTKPopupMenu::GetLiveCount();
        PumpPending();
    }
    void TearDown() override
    {
        PumpPending();
        EXPECT_EQ(CWTKPopupMenu::GetLiveCount(), m_nLiveBefore) << "every popup went";
        EXPECT_EQ(CWTKPopupMenu::GetActiveMenu(), nullptr);
        theApp.m_pMainWnd = nullptr;
        m_pFrame->DestroyWindow();
        PumpPending();
    }

    // Puts a menu button with nItems commands at the bar's start; its index.
    CWTKToolbarMenuButton* AddMenuButton(int nItems)
    {
        CWTKToolbarMenuButton button(0, nullptr, -1, "&Menu");
        for (int i = 0; i < nItems; i++) {
            CString str;
            str.Format("Command &%d", i + 1);
            button.AddSubItem(CWTKToolbarMenuButton(ID_TEST_NEW + static_cast<UINT>(i % 8), nullptr, -1, str));
        }
        button.m_bText = TRUE;
        m_bar.InsertButton(button, 0);
        m_bar.AdjustLayout();
        return dynamic_cast<CWTKToolbarMenuButton*>(m_bar.GetButton(0));
    }
    CRect ButtonScreenRect(int iIndex)
    {
        CRect rect;
        m_bar.GetItemRect(iIndex, &rect);
        m_bar.ClientToScreen(&rect);
        return rect;
    }
    // A popup without a parent button at the point, from hMenu.
    CWTKPopupMenu* OpenContextMenu(HMENU hMenu, CPoint pt, BOOL bKeep = FALSE)
    {
        auto pNew = std::make_unique<CWTKPopupMenu>();
        pNew->SetKeepMenu(bKeep);
        CWTKPopupMenu* pPopup = CWTKPopupMenu::Open(std::move(pNew), m_pFrame, pt.x, pt.y, hMenu, FALSE, TRUE);
        if (pPopup == nullptr)
            return nullptr;
        PumpPending();
        return pPopup;
    }
    static void Close(CWTKPopupMenu* pPopup)
    {
        if (pPopup != nullptr)
            pPopup->CloseMenu(FALSE);
        PumpPending();
    }
    // The place a context menu of three items takes at the point, with a margin round it.
    CRect PlaceOfContextMenu(CPoint pt)
    {
        CWTKPopupMenu* pPopup = OpenContextMenu(ThreeItemMenu(), pt);
        if (pPopup == nullptr)
            return CRect();
        CRect rect = WindowRect(pPopup);
        Close(pPopup);
        rect.InflateRect(10, 10);
        return rect;
    }
    static HMENU ThreeItemMenu()
    {
        return BuildMenu({{ID_TEST_NEW, "&New"}, {ID_TEST_OPEN, "&Open..."}, {ID_TEST_SAVE, "&Save"}});
    }

    PopupSeams m_seams;
    CPopupTestFrame* m_pFrame = nullptr;
    CWTKToolBar m_bar;
    int m_nLiveBefore = 0;
};

TEST_F(PopupFixture, PlacementAgainstTheWorkArea)
{
    struct Case {
        const char* pszName;
        int nItems;
        std::function<CRect(const CRect& btn)> work;
        std::function<void(const CRect& btn, const CRect& work, const CRect& popup, CWTKPopupMenu* p)> check;
    };
    const Case cases[] = {
        {"room below", 4, [](const CRect&) { return CRect(0, 0, 1280, 1024); },
         [](const CRect& btn, const CRect&, const CRect& popup, CWTKPopupMenu* p) {
             EXPECT_EQ(p->GetDropDirection(), CWTKPopupMenu::kDropBelow);
             EXPECT_EQ(popup.TopLeft(), CPoint(btn.left, btn.bottom - 1));
             EXPECT_FALSE(p->IsScrollNeeded());
         }},
        {"work area ends below the button", 6,
         [](const CRect& btn) { return CRect(0, btn.top - 300, 1280, btn.bottom + 20); },
         [](const CRect& btn, const CRect&, const CRect& popup, CWTKPopupMenu* p) {
             EXPECT_EQ(p->GetDropDirection(), CWTKPopupMenu::kDropAbove);
             EXPECT_EQ(popup.bottom, btn.top);
         }},
        {"monitor above the primary", 6,
         [](const CRect& btn) { return CRect(0, btn.top - 1500, 1280, btn.bottom + 20); },
         [](const CRect& btn, const CRect&, const CRect& popup, CWTKPopupMenu* p) {
             // Above the button even where that is above the screen's origin.
             EXPECT_EQ(p->GetDropDirection(), CWTKPopupMenu::kDropAbove);
             EXPECT_EQ(popup.bottom, btn.top);
             EXPECT_FALSE(p->IsScrollNeeded());
         }},
        {"taskbar at the top, more room above", 30,
         [](const CRect& btn) { return CRect(0, btn.top - 60, 1280, btn.bottom + 10); },
         [](const CRect& btn, const CRect& work, const CRect& popup, CWTKPopupMenu* p) {
             EXPECT_EQ(p->GetDropDirection(), CWTKPopupMenu::kDropNone);
             EXPECT_EQ(popup.top, work.top);
             EXPECT_EQ(popup.Height(), btn.top - work.top) << "from the work area's top to the button";
             EXPECT_TRUE(p->IsScrollNeeded());
         }},
        {"taskbar at the top, more room below", 60,
         [](const CRect& btn) { return CRect(0, btn.top - 10, 1280, btn.bottom + 300); },
         [](const CRect& btn, const CRect& work, const CRect& popup, CWTKPopupMenu* p) {
             EXPECT_EQ(popup.top, btn.bottom - 1);
             EXPECT_EQ(popup.bottom, work.bottom);
             EXPECT_TRUE(p->IsScrollNeeded());
         }},
        {"right edge", 4, [](const CRect& btn) { return CRect(0, 0, btn.left + 100, 1024); },
         [](const CRect&, const CRect& work, const CRect& popup, CWTKPopupMenu* p) {
             EXPECT_EQ(p->GetDropDirection(), CWTKPopupMenu::kDropNone);
             EXPECT_EQ(popup.right, work.right - 1);
         }},
        {"left edge", 4, [](const CRect& btn) { return CRect(btn.left + 15, 0, 1280, 1024); },
         [](const CRect&, const CRect& work, const CRect& popup, CWTKPopupMenu*) {
             EXPECT_EQ(popup.left, work.left);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        CWTKToolbarMenuButton* pButton = AddMenuButton(c.nItems);
        ASSERT_NE(pButton, nullptr);
        const CRect btn = ButtonScreenRect(0);
        PopupSeams::s_rectWork = c.work(btn);
        ASSERT_TRUE(pButton->OpenPopupMenu());
        CWTKPopupMenu* pPopup = pButton->GetPopupMenu();
        ASSERT_NE(pPopup, nullptr);
        c.check(btn, PopupSeams::s_rectWork, WindowRect(pPopup), pPopup);
        pButton->OnCancelMode();
        PumpPending();
        EXPECT_EQ(pButton->GetPopupMenu(), nullptr);
        m_bar.RemoveButton(0);
    }
}

TEST_F(PopupFixture, AClosingPopupLeavesTheButtonsNextPopupOpen)
{
    CWTKToolbarMenuButton* pButton = AddMenuButton(3);
    ASSERT_TRUE(pButton->OpenPopupMenu());
    CWTKPopupMenu* pFirst = pButton->GetPopupMenu();
    ASSERT_NE(pFirst, nullptr);
    pButton->OnCancelMode();  // the first popup closes by a posted message
    EXPECT_EQ(pButton->GetPopupMenu(), nullptr);
    ASSERT_TRUE(pButton->OpenPopupMenu());  // reopened before that message arrives
    CWTKPopupMenu* pSecond = pButton->GetPopupMenu();
    PumpPending();
    EXPECT_EQ(pButton->GetPopupMenu(), pSecond);
    EXPECT_TRUE(::IsWindow(pSecond->GetSafeHwnd()));
    EXPECT_EQ(CWTKPopupMenu::GetLiveCount(), m_nLiveBefore + 1);
    pButton->OnCancelMode();
    PumpPending();
    m_bar.RemoveButton(0);
}

TEST_F(PopupFixture, SplitButtonSendsItsCommandFromTheImageAndOpensFromTheArrow)
{
    HMENU hMenu = BuildMenu({{ID_TEST_OPEN, "&Open"}, {ID_TEST_SAVE, "&Save"}});
    m_bar.InsertButton(CWTKToolbarMenuButton(ID_TEST_NEW, hMenu, 0, "New"), 0);
    ::DestroyMenu(hMenu);
    m_bar.AdjustLayout();
    auto* pButton = dynamic_cast<CWTKToolbarMenuButton*>(m_bar.GetButton(0));
    ASSERT_NE(pButton, nullptr);
    EXPECT_TRUE(pButton->IsSplit());
    CRect rect;
    m_bar.GetItemRect(0, &rect);
    auto press = [&](CPoint pt) {
        CPoint ptScreen = pt;
        m_bar.ClientToScreen(&ptScreen);
        ::SetCursorPos(ptScreen.x, ptScreen.y);
        m_bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
        m_bar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
        PumpPending();
    };
    press(CPoint(rect.left + 4, rect.CenterPoint().y));
    EXPECT_EQ(pButton->GetPopupMenu(), nullptr);
    ASSERT_EQ(m_pFrame->m_commands.size(), 1u);
    EXPECT_EQ(m_pFrame->m_commands[0], static_cast<UINT>(ID_TEST_NEW));

    press(CPoint(rect.right - 3, rect.CenterPoint().y));
    EXPECT_NE(pButton->GetPopupMenu(), nullptr) << "the arrow opens the menu";
    EXPECT_TRUE(pButton->IsArrowClicked());
    EXPECT_EQ(m_pFrame->m_commands.size(), 1u) << "and sends nothing";
    pButton->OnCancelMode();
    PumpPending();

    // A title: an arrow on an ordinary toolbar, none on the menu bar.
    CWTKToolbarMenuButton title(0, nullptr, -1, "&File");
    title.AddSubItem(CWTKToolbarMenuButton(ID_TEST_OPEN, nullptr, -1, "&Open"));
    title.OnChangeParentWnd(&m_bar);
    EXPECT_TRUE(title.IsDrawDownArrow());
    CWTKMenuBar menuBar;
    title.OnChangeParentWnd(&menuBar);
    EXPECT_FALSE(title.IsDrawDownArrow());
    title.OnChangeParentWnd(nullptr);
    m_bar.RemoveButton(0);
}

TEST_F(PopupFixture, SubMenuWithoutRoomOnTheRightOpensOnTheLeft)
{
    HMENU hMenu = BuildMenu({{ID_TEST_NEW, "&New"}, {0, "\1&More"}, {ID_TEST_OPEN, "&Open"}, {0, "\2"}});
    CWTKPopupMenu* pPopup = OpenContextMenu(hMenu, CPoint(300, 200));
    ASSERT_NE(pPopup, nullptr);
    const CRect rectParent = WindowRect(pPopup);
    PopupSeams::s_rectWork = CRect(0, 0, rectParent.right + 30, 1024);
    auto* pItem = pPopup->GetMenuItem(1);
    ASSERT_NE(pItem, nullptr);
    ASSERT_TRUE(pItem->OpenPopupMenu());
    CWTKPopupMenu* pSub = pItem->GetPopupMenu();
    ASSERT_NE(pSub, nullptr);
    EXPECT_EQ(pSub->GetParentPopupMenu(), pPopup);
    EXPECT_EQ(pSub->GetDropDirection(), CWTKPopupMenu::kDropLeft);
    EXPECT_EQ(WindowRect(pSub).right, rectParent.left);
    Close(pSub);
    Close(pPopup);
}

// A sub-menu the pointer opened has no item chosen: Right goes into it, to its first item, and
// leaves both menus open.
TEST_F(PopupFixture, RightGoesIntoASubMenuThePointerOpened)
{
    HMENU hMenu =
        BuildMenu({{ID_TEST_NEW, "&New"}, {0, "\1&More"}, {ID_TEST_OPEN, "&Open"}, {ID_TEST_SAVE, "&Save"}, {0, "\2"}});
    CWTKPopupMenu* pPopup = OpenContextMenu(hMenu, CPoint(300, 200));
    ASSERT_NE(pPopup, nullptr);
    auto* pItem = pPopup->GetMenuItem(1);
    ASSERT_NE(pItem, nullptr);
    ASSERT_TRUE(pItem->OpenPopupMenu());
    CWTKPopupMenu* pSub = pItem->GetPopupMenu();
    ASSERT_NE(pSub, nullptr);
    PumpPending();
    ASSERT_LT(pSub->GetMenuBar()->GetHighlighted(), 0);
    pSub->SendMessage(WM_KEYDOWN, VK_RIGHT);
    PumpPending();
    ASSERT_EQ(pItem->GetPopupMenu(), pSub) << "the sub-menu closed";
    EXPECT_EQ(pSub->GetMenuBar()->GetHighlighted(), 0) << "Right did not go into the sub-menu";
    Close(pSub);
    Close(pPopup);
}

TEST_F(PopupFixture, AnimationsAdvanceByTheElapsedStepsToTheirEndState)
{
    struct Case {
        WTKMenuAnimation nAnimation;
        const char* pszName;
    };
    const Case cases[] = {{WTKMenuAnimation::None, "none"},
                          {WTKMenuAnimation::Unfold, "unfold"},
                          {WTKMenuAnimation::Slide, "slide"},
                          {WTKMenuAnimation::Fade, "fade"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        WTKGetCommandBarSettings().menuAnimation = c.nAnimation;
        HMENU hMenu = BuildMenu({{ID_TEST_NEW, "&New"},
                                 {ID_TEST_OPEN, "&Open"},
                                 {ID_TEST_SAVE, "&Save"},
                                 {ID_TEST_CUT, "Cu&t"},
                                 {ID_TEST_COPY, "&Copy"},
                                 {ID_TEST_PASTE, "&Paste"}});
        CWTKPopupMenu* pPopup = OpenContextMenu(hMenu, CPoint(200, 200));
        ASSERT_NE(pPopup, nullptr);
        CWTKPopupMenuBar* pBar = pPopup->GetMenuBar();
        const CSize sizeFull = pPopup->GetMenuSize() + CSize(pPopup->GetShadowDepth(), pPopup->GetShadowDepth());
        const int nRow = pBar->GetRowHeight();
        if (c.nAnimation == WTKMenuAnimation::None) {
            EXPECT_TRUE(pPopup->IsAnimationDone());
            EXPECT_TRUE(pBar->IsWindowVisible());
            Close(pPopup);
            continue;
        }
        EXPECT_FALSE(pPopup->IsAnimationDone());
        EXPECT_FALSE(pBar->IsWindowVisible()) << "the items show at the end";
        if (c.nAnimation == WTKMenuAnimation::Unfold) {
            EXPECT_EQ(pPopup->GetAnimatedSize(), CSize(pBar->GetColumnWidth(), nRow));
        } else if (c.nAnimation == WTKMenuAnimation::Slide) {
            EXPECT_EQ(pPopup->GetAnimatedSize(), CSize(sizeFull.cx, nRow));
        }

        // No time passed: nothing moves, however many timer messages come.
        pPopup->StepAnimation();
        pPopup->StepAnimation();
        if (c.nAnimation == WTKMenuAnimation::Fade) {
            EXPECT_EQ(pPopup->GetFadePercent(), 0);
        } else {
            EXPECT_EQ(pPopup->GetAnimatedSize().cy, nRow);
        }

        // One step, then three at once.
        PopupSeams::s_dwTick += CWTKPopupMenu::kAnimationStepMs;
        pPopup->StepAnimation();
        EXPECT_FALSE(pPopup->IsAnimationDone());
        if (c.nAnimation == WTKMenuAnimation::Fade) {
            EXPECT_EQ(pPopup->GetFadePercent(), 10);
        } else {
            EXPECT_EQ(pPopup->GetAnimatedSize().cy, 2 * nRow);
        }
        if (c.nAnimation == WTKMenuAnimation::Unfold) {
            // Unfolding ends when either side is complete.
            EXPECT_EQ(pPopup->GetAnimatedSize().cx, 2 * pBar->GetColumnWidth());
            PopupSeams::s_dwTick += 10000;
            pPopup->StepAnimation();
            EXPECT_TRUE(pPopup->IsAnimationDone());
            EXPECT_EQ(pPopup->GetAnimatedSize(), sizeFull);
            EXPECT_TRUE(pBar->IsWindowVisible());
            Close(pPopup);
            continue;
        }
        PopupSeams::s_dwTick += 3 * CWTKPopupMenu::kAnimationStepMs;
        pPopup->StepAnimation();
        if (c.nAnimation == WTKMenuAnimation::Fade) {
            EXPECT_EQ(pPopup->GetFadePercent(), 40);
        } else {
            EXPECT_EQ(pPopup->GetAnimatedSize().cy, 5 * nRow);
        }

        // A long stall ends it in one go.
        PopupSeams::s_dwTick += 10000;
        pPopup->StepAnimation();
        EXPECT_TRUE(pPopup->IsAnimationDone());
        EXPECT_EQ(pPopup->GetAnimatedSize(), sizeFull);
        EXPECT_TRUE(pBar->IsWindowVisible());
        if (c.nAnimation == WTKMenuAnimation::Fade) {
            EXPECT_EQ(pPopup->GetFadePercent(), CWTKPopupMenu::kFadeDone);
        }
        Close(pPopup);
    }
}

// What stops a popup animating (a keyboard scope, a screen too poor to fade) changes that
// popup, never the user's setting.
TEST_F(PopupFixture, APopupWorksOutItsAnimationWithoutChangingTheUsersSetting)
{
    struct Case {
        WTKMenuAnimation setting;
        int nBitsPerPixel;
        bool bAnimationOff;
        WTKMenuAnimation expected;
        const char* pszName;
    } const cases[] = {
        {WTKMenuAnimation::Fade, 8, false, WTKMenuAnimation::None, "fade on 256 colours"},
        {WTKMenuAnimation::Slide, 8, false, WTKMenuAnimation::Slide, "slide on 256 colours"},
        {WTKMenuAnimation::Fade, 32, false, WTKMenuAnimation::Fade, "fade in true colour"},
        {WTKMenuAnimation::Unfold, 32, true, WTKMenuAnimation::None, "unfold in a keyboard scope"},
    };
    WTKGlobalData& g = WTKGetGlobalData();
    const int nBitsBefore = g.nBitsPerPixel;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        WTKGetCommandBarSettings().menuAnimation = c.setting;
        g.nBitsPerPixel = c.nBitsPerPixel;
        CWTKPopupMenu* pPopup = nullptr;
        {
            std::optional<CWTKMenuAnimationOff> animationOff;
            if (c.bAnimationOff)
                animationOff.emplace();
            EXPECT_EQ(CWTKPopupMenu::GetEffectiveAnimation(), c.expected);
            pPopup = OpenContextMenu(BuildMenu({{ID_TEST_NEW, "&New"}, {ID_TEST_OPEN, "&Open"}}), CPoint(200, 200));
        }
        ASSERT_NE(pPopup, nullptr);
        EXPECT_EQ(pPopup->GetAnimation(), c.expected) << "the scope's end does not change an open popup";
        EXPECT_EQ(WTKGetCommandBarSettings().menuAnimation, c.setting);
        Close(pPopup);
    }
    g.nBitsPerPixel = nBitsBefore;
}

TEST_F(PopupFixture, ThePopupOwnsItsMenuUnlessToldOtherwise)
{
    HMENU hOwned = BuildMenu({{ID_TEST_NEW, "&New"}, {ID_TEST_OPEN, "&Open"}});
    Close(OpenContextMenu(hOwned, CPoint(200, 200)));
    EXPECT_FALSE(::IsMenu(hOwned)) << "destroyed with the popup";

    HMENU hKept = BuildMenu({{ID_TEST_NEW, "&New"}, {ID_TEST_OPEN, "&Open"}});
    Close(OpenContextMenu(hKept, CPoint(200, 200), TRUE));
    EXPECT_TRUE(::IsMenu(hKept)) << "the caller's menu stays";
    ::DestroyMenu(hKept);

    // The frame vetoes the popup: the creation fails and leaves neither window nor menu.
    m_pFrame->m_bAllowPopups = FALSE;
    HMENU hVetoed = BuildMenu({{ID_TEST_NEW, "&New"}});
    EXPECT_EQ(OpenContextMenu(hVetoed, CPoint(200, 200)), nullptr);
    EXPECT_FALSE(::IsMenu(hVetoed));
    EXPECT_EQ(CWTKPopupMenu::GetLiveCount(), m_nLiveBefore);
    m_pFrame->m_bAllowPopups = TRUE;
    EXPECT_GE(m_pFrame->m_nShown, 3);
}

TEST_F(PopupFixture, ContextMenuWithASnapshotShowsTheSnapshotItems)
{
    HMENU hMenu = BuildMenu({{ID_TEST_SAVE, "&Save"}});
    CWTKToolBar kept;
    kept.InsertButton(CWTKToolbarMenuButton(ID_TEST_NEW, nullptr, -1, "Kept &New"));
    kept.InsertButton(CWTKToolbarMenuButton(ID_TEST_OPEN, nullptr, -1, "Kept &Open"));
    ASSERT_TRUE(WTKGetToolbarSnapshotStore().Save(hMenu, &kept));

    CWTKPopupMenu* pPopup = OpenContextMenu(hMenu, CPoint(200, 200), TRUE);
    ASSERT_NE(pPopup, nullptr);
    CWTKPopupMenuBar* pBar = pPopup->GetMenuBar();
    ASSERT_EQ(pBar->GetCount(), 2);
    EXPECT_EQ(pBar->GetItemID(0), static_cast<UINT>(ID_TEST_NEW));
    EXPECT_STREQ(pBar->GetButtonText(1), "Kept &Open");
    Close(pPopup);
    WTKGetToolbarSnapshotStore().Remove(hMenu);
    ::DestroyMenu(hMenu);
}

TEST_F(PopupFixture, TheRecentFilePlaceholderGoesWithoutLeavingTwoSeparators)
{
    HMENU hMenu = BuildMenu(
        {{ID_TEST_NEW, "&New"}, {0, nullptr}, {kRecentFile1, "Recent File"}, {0, nullptr}, {ID_TEST_PRINT, "E&xit"}});
    CWTKPopupMenu* pPopup = OpenContextMenu(hMenu, CPoint(200, 200));
    ASSERT_NE(pPopup, nullptr);
    CWTKPopupMenuBar* pBar = pPopup->GetMenuBar();
    ASSERT_EQ(pBar->GetCount(), 3);
    EXPECT_EQ(pBar->GetItemID(0), static_cast<UINT>(ID_TEST_NEW));
    EXPECT_TRUE(pBar->GetButton(1)->IsSeparator());
    EXPECT_EQ(pBar->GetItemID(2), static_cast<UINT>(ID_TEST_PRINT));
    Close(pPopup);
}

TEST_F(PopupFixture, ShowAllLineIsFiftyWideAndOpensTheFullMenuOnHoverOnlyWhenAllowed)
{
    CWTKToolbarMenuButton* pButton = AddMenuButton(3);
    ASSERT_TRUE(pButton->OpenPopupMenu());
    CWTKPopupMenu* pPopup = pButton->GetPopupMenu();
    ASSERT_NE(pPopup, nullptr);
    CWTKPopupMenuBar* pBar = pPopup->GetMenuBar();
    pBar->InsertButton(CWTKShowAllButton());
    auto* pShowAll = dynamic_cast<CWTKShowAllButton*>(pBar->GetButton(pBar->GetCount() - 1));
    ASSERT_NE(pShowAll, nullptr);

    CClientDC dc(pBar);
    const CSize size = pShowAll->OnCalculateSize(&dc, CSize(23, 22), TRUE);
    EXPECT_EQ(size.cx, CWTKShowAllButton::kWidth);
    EXPECT_GT(size.cy, 0);

    {
        const CommandBarSettingsScope settings;
        WTKGetCommandBarSettings().bShowAllMenusAfterDelay = FALSE;
        EXPECT_TRUE(pShowAll->OnClick(pBar, TRUE));
        EXPECT_EQ(pBar->GetPendingSubMenuButton(), nullptr) << "hovering does nothing with the option off";
        WTKGetCommandBarSettings().bShowAllMenusAfterDelay = TRUE;
        EXPECT_TRUE(pShowAll->OnClick(pBar, TRUE));
        EXPECT_EQ(pBar->GetPendingSubMenuButton(), pShowAll) << "the full menu opens after the delay";
    }

    // Not on a popup's item bar: no click.
    EXPECT_FALSE(pShowAll->OnClick(&m_bar, FALSE));

    // The tooltip names the expand key.
    TTTOOLINFOA ti = {};
    ti.cbSize = sizeof(ti);
    pShowAll->OnToolHitTest(pBar, &ti);
    ASSERT_NE(ti.lpszText, nullptr);
    const std::string strTip = ti.lpszText;
    EXPECT_EQ(strTip.rfind("Expand (", 0), 0u) << strTip;
    EXPECT_NE(strTip.find("+Down)"), std::string::npos) << strTip;
    std::free(ti.lpszText);

    // A click shows all commands: the popup is rebuilt at its first place.
    const CPoint ptFirst = WindowRect(pPopup).TopLeft();
    EXPECT_TRUE(pShowAll->OnClick(pBar, FALSE));
    EXPECT_TRUE(CWTKMenuBar::IsShowAllCommands());
    EXPECT_EQ(WindowRect(pPopup).TopLeft(), ptFirst);
    EXPECT_EQ(pBar->GetCount(), 3) << "the items were imported again";
    pButton->OnCancelMode();
    PumpPending();
    CWTKMenuBar::SetShowAllCommands(FALSE);
    m_bar.RemoveButton(0);
}

TEST_F(PopupFixture, ContextMenuScreenshot)
{
    WTKGetCmdMgr();
    HMENU hMenu = BuildMenu({{ID_TEST_NEW, "&New\tCtrl+N"},
                             {ID_TEST_OPEN, "&Open..."},
                             {ID_TEST_SAVE, "&Save\tCtrl+S"},
                             {0, nullptr},
                             {ID_TEST_CUT, "Cu&t"},
                             {ID_TEST_BOLD, "&Bold"},
                             {0, "\1&More"},
                             {ID_TEST_PRINT, "&Print"},
                             {0, "\2"}});
    WTKGetCommandBarSettings().bMenuShadows = TRUE;  // the popup lies inside the frame: it keeps its shadow
    m_pFrame->m_nBoldCheck = 1;
    m_pFrame->m_bCutEnabled = FALSE;
    const CRect rectFrame = WindowRect(m_pFrame);
    CWTKPopupMenu* pPopup = OpenContextMenu(hMenu, rectFrame.TopLeft() + CPoint(120, 90));
    ASSERT_NE(pPopup, nullptr);
    CWTKPopupMenuBar* pBar = pPopup->GetMenuBar();
    ASSERT_EQ(pBar->GetCount(), 7);
    EXPECT_GT(pPopup->GetShadowDepth(), 0);
    EXPECT_NE(pBar->GetButtonStyle(pBar->CommandToIndex(ID_TEST_BOLD)) & TBBS_CHECKED, 0u);
    EXPECT_NE(pBar->GetButtonStyle(pBar->CommandToIndex(ID_TEST_CUT)) & TBBS_DISABLED, 0u);
    pBar->SetHot(1);
    m_pFrame->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
    pPopup->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE | RDW_ALLCHILDREN);
    PumpPending();

    Canvas shot(rectFrame.Width(), rectFrame.Height());
    HDC hScreen = ::GetDC(nullptr);
    ::BitBlt(shot.Handle(), 0, 0, rectFrame.Width(), rectFrame.Height(), hScreen, rectFrame.left, rectFrame.top,
             SRCCOPY);
    ::ReleaseDC(nullptr, hScreen);
    EXPECT_TRUE(shot.WritePng(ScreenshotFolder() + "\\popup_context_menu.png"));

    // The hot item is filled with the highlight colour; the items' text is drawn.
    CRect rectPopup = WindowRect(pPopup);
    rectPopup.OffsetRect(-rectFrame.left, -rectFrame.top);
    EXPECT_GT(shot.Count(::GetSysColor(COLOR_HIGHLIGHT), rectPopup), 100);
    EXPECT_GT(shot.Count(::GetSysColor(COLOR_MENUTEXT), rectPopup), 100);
    Close(pPopup);
}

// A child window of its own class on top of the others at a place on the screen.
HWND CreateTopChild(CWnd* pParent, const CRect& rectScreen, const char* pszClass, WNDPROC pfnProc, HBRUSH hbrBackground)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = pfnProc;
    wc.hInstance = ::GetModuleHandleA(nullptr);
    wc.hbrBackground = hbrBackground;
    wc.lpszClassName = pszClass;
    ::RegisterClassA(&wc);  // fails harmlessly once registered
    CRect rect = rectScreen;
    pParent->ScreenToClient(&rect);
    HWND hWnd = ::CreateWindowExA(0, pszClass, "", WS_CHILD | WS_VISIBLE, rect.left, rect.top, rect.Width(),
                                  rect.Height(), pParent->GetSafeHwnd(), nullptr, wc.hInstance, nullptr);
    if (hWnd != nullptr)
        ::SetWindowPos(hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    return hWnd;
}

// A window painted black all over, put under a popup as the new look of what lies below it.
HWND CreateBlackWindow(CWnd* pParent, const CRect& rectScreen)
{
    return CreateTopChild(pParent, rectScreen, "PopupTestBlack", ::DefWindowProcA,
                          static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
}

// A window that shows its colour only once it paints: it erases nothing when shown, as a window
// that a layout moved shows its new look only at its next paint.
constexpr COLORREF kPaintedBlue = RGB(0, 64, 192);

LRESULT CALLBACK PaintedBlueProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_ERASEBKGND)
        return 1;
    if (message == WM_PAINT) {
        PAINTSTRUCT ps;
        HDC hDC = ::BeginPaint(hWnd, &ps);
        HBRUSH hBrush = ::CreateSolidBrush(kPaintedBlue);
        ::FillRect(hDC, &ps.rcPaint, hBrush);
        ::DeleteObject(hBrush);
        ::EndPaint(hWnd, &ps);
        return 0;
    }
    return ::DefWindowProcA(hWnd, message, wParam, lParam);
}

HWND CreatePaintedBlueWindow(CWnd* pParent, const CRect& rectScreen)
{
    return CreateTopChild(pParent, rectScreen, "PopupTestPaintedBlue", &PaintedBlueProc, nullptr);
}

// The popup as it paints itself now: a pixel in the middle of its right shadow strip.
COLORREF RightShadowPixel(CWTKPopupMenu* pPopup)
{
    pPopup->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE | RDW_ALLCHILDREN);
    PumpPending();
    const CRect rect = WindowRect(pPopup);
    Canvas canvas(rect.Width(), rect.Height());
    if (!canvas.CopyFromWindow(pPopup->GetSafeHwnd(), true))
        return CLR_INVALID;
    return canvas.Pixel(rect.Width() - pPopup->GetShadowDepth(), rect.Height() / 2);
}

// What lies below a popup changes: its shadow keeps the old look until it is updated, through
// the popup (all of it, or the strips a rectangle meets) or through the active popup's chain.
TEST_F(PopupFixture, AShadowTakesUpTheNewLookBelowItWhenUpdated)
{
    WTKGetCommandBarSettings().bMenuShadows = TRUE;
    struct Case {
        const char* pszName;
        std::function<void(CWTKPopupMenu*, const CRect&)> update;
        BOOL bUpdated;
    };
    const Case cases[] = {
        {"the whole shadow", [](CWTKPopupMenu* pPopup, const CRect&) { pPopup->UpdateShadow(); }, TRUE},
        {"a rectangle on the right strip",
         [](CWTKPopupMenu* pPopup, const CRect& rect) {
             const CRect rectUpdate(rect.right - 2, rect.top + 10, rect.right, rect.top + 20);
             pPopup->UpdateShadow(&rectUpdate);
         },
         TRUE},
        {"a rectangle away from both strips",
         [](CWTKPopupMenu* pPopup, const CRect& rect) {
             const CRect rectUpdate(rect.left, rect.top, rect.left + 5, rect.top + 5);
             pPopup->UpdateShadow(&rectUpdate);
         },
         FALSE},
        {"the active popup's chain", [](CWTKPopupMenu*, const CRect&) { CWTKPopupMenu::UpdateAllShadows(); }, TRUE},
    };
    const CRect rectFrame = WindowRect(m_pFrame);
    for (const Case& c : cases) {
        HMENU hMenu = ThreeItemMenu();
        CWTKPopupMenu* pPopup = OpenContextMenu(hMenu, rectFrame.TopLeft() + CPoint(120, 90));
        ASSERT_NE(pPopup, nullptr) << c.pszName;
        ASSERT_GT(pPopup->GetShadowDepth(), 0) << c.pszName << ": the popup lies inside its frame";
        const CRect rectPopup = WindowRect(pPopup);
        CRect rectBelow = rectPopup;
        rectBelow.InflateRect(10, 10);
        HWND hBlack = CreateBlackWindow(m_pFrame, rectBelow);
        ASSERT_NE(hBlack, nullptr);
        PumpPending();
        const COLORREF clrBefore = RightShadowPixel(pPopup);
        EXPECT_NE(clrBefore, kBlack) << c.pszName << ": before the update the shadow shows the old look";
        c.update(pPopup, rectPopup);
        const COLORREF clrAfter = RightShadowPixel(pPopup);
        if (c.bUpdated)
            EXPECT_EQ(clrAfter, kBlack) << c.pszName << ": waited for the black below, saw " << std::hex << clrAfter;
        else
            EXPECT_EQ(clrAfter, clrBefore) << c.pszName << ": the shadow was left alone";
        EXPECT_EQ(WindowRect(pPopup), rectPopup) << c.pszName << ": the popup keeps its place and size";
        Close(pPopup);
        ::DestroyWindow(hBlack);
        PumpPending();
    }
}

// A layout leaves the windows it moved to be painted at the next paint: a popup that opens
// before then reads the screen below it for its shadow only once they have painted.
TEST_F(PopupFixture, AShadowShowsTheWindowsBelowItThatWaitedToBePainted)
{
    WTKGetCommandBarSettings().bMenuShadows = TRUE;
    const CPoint ptOpen = WindowRect(m_pFrame).TopLeft() + CPoint(120, 90);
    const CRect rectBelow = PlaceOfContextMenu(ptOpen);
    ASSERT_FALSE(rectBelow.IsRectEmpty());
    HWND hBlack = CreateBlackWindow(m_pFrame, rectBelow);
    ASSERT_NE(hBlack, nullptr);
    ASSERT_TRUE(::GetUpdateRect(hBlack, nullptr, FALSE)) << "the window below has painted already";

    CWTKPopupMenu* pPopup = OpenContextMenu(ThreeItemMenu(), ptOpen);
    ASSERT_NE(pPopup, nullptr);
    ASSERT_GT(pPopup->GetShadowDepth(), 0) << "the popup lies inside its frame";
    const COLORREF clrShadow = RightShadowPixel(pPopup);
    EXPECT_EQ(clrShadow, kBlack) << "waited for the black below, saw " << std::hex << clrShadow;
    Close(pPopup);
    ::DestroyWindow(hBlack);
    PumpPending();
}

// A layout leaves the windows it moved to be painted at the next paint: a popup that opens
// before then without a shadow fades in over them as they paint now, not over what was there.
TEST_F(PopupFixture, AnAnimationStartsFromTheWindowsBelowItThatWaitedToBePainted)
{
    WTKGetCommandBarSettings().bMenuShadows = FALSE;
    WTKGetCommandBarSettings().menuAnimation = WTKMenuAnimation::Fade;
    const CPoint ptOpen = WindowRect(m_pFrame).TopLeft() + CPoint(120, 90);
    const CRect rectBelow = PlaceOfContextMenu(ptOpen);
    ASSERT_FALSE(rectBelow.IsRectEmpty());
    HWND hBelow = CreatePaintedBlueWindow(m_pFrame, rectBelow);
    ASSERT_NE(hBelow, nullptr);
    ASSERT_TRUE(::GetUpdateRect(hBelow, nullptr, FALSE)) << "the window below has painted already";

    CWTKPopupMenu* pPopup = CWTKPopupMenu::Open(std::make_unique<CWTKPopupMenu>(), m_pFrame, ptOpen.x, ptOpen.y,
                                                ThreeItemMenu(), FALSE, TRUE);
    ASSERT_NE(pPopup, nullptr);
    EXPECT_EQ(pPopup->GetShadowDepth(), 0);
    // The clock stands still: the fade stays at its first frame, which is all screen below. The
    // popup, on top, paints that frame before the windows below take their turn.
    ASSERT_FALSE(pPopup->IsAnimationDone());
    ASSERT_EQ(pPopup->GetFadePercent(), 0);
    pPopup->UpdateWindow();
    const CRect rectPopup = WindowRect(pPopup);
    Canvas canvas(rectPopup.Width(), rectPopup.Height());
    ASSERT_TRUE(canvas.CopyFromWindow(pPopup->GetSafeHwnd(), true));
    EXPECT_EQ(canvas.Count(kPaintedBlue), canvas.Width() * canvas.Height())
        << "waited for the blue below all over the first frame, saw " << std::hex << canvas.Pixel(2, 2)
        << " in its corner and " << canvas.Pixel(rectPopup.Width() / 2, rectPopup.Height() / 2) << " in its middle";
    Close(pPopup);
    ::DestroyWindow(hBelow);
    PumpPending();
}

// A close that another thread sends to a window, held until it waits in this thread's queue, so
// that the next call of this thread that takes sent messages runs it. At its end this thread
// pumps until the sender has its answer.
class CloseFromAnotherThread {
public:
    explicit CloseFromAnotherThread(HWND hWnd) : m_hWnd(hWnd)
    {
        m_hThread = ::CreateThread(nullptr, 0, &Send, this, 0, nullptr);
        for (const DWORD dwStart = ::GetTickCount(); !IsWaiting() && ::GetTickCount() - dwStart < kLimitMs;)
            ::Sleep(1);
    }
    ~CloseFromAnotherThread()
    {
        for (const DWORD dwStart = ::GetTickCount();
             ::WaitForSingleObject(m_hThread, 0) == WAIT_TIMEOUT && ::GetTickCount() - dwStart < kLimitMs;) {
            PumpPending();
            ::Sleep(1);
        }
        ::CloseHandle(m_hThread);
    }
    CloseFromAnotherThread(const CloseFromAnotherThread&) = delete;
    CloseFromAnotherThread& operator=(const CloseFromAnotherThread&) = delete;

    // A message another thread sent waits in this thread's queue (asking takes none).
    static bool IsWaiting() { return (HIWORD(::GetQueueStatus(QS_SENDMESSAGE)) & QS_SENDMESSAGE) != 0; }

private:
    static constexpr DWORD kLimitMs = 10000;
    static DWORD WINAPI Send(LPVOID pParam)
    {
        auto* self = static_cast<CloseFromAnotherThread*>(pParam);
        DWORD_PTR dwResult = 0;
        ::SendMessageTimeoutA(self->m_hWnd, WM_CLOSE, 0, 0, SMTO_NORMAL, kLimitMs, &dwResult);
        return 0;
    }

    HWND m_hWnd;
    HANDLE m_hThread = nullptr;
};

// A popup that another thread sends a close as soon as its window exists, while it is still
// being made.
class CPopupClosedWhileMade : public CWTKPopupMenu {
public:
    explicit CPopupClosedWhileMade(std::optional<CloseFromAnotherThread>& close) : m_close(close) {}

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        const LRESULT lResult = CWTKPopupMenu::WindowProc(message, wParam, lParam);
        if (message == WM_CREATE && lResult == 0 && !m_close.has_value())
            m_close.emplace(m_hWnd);
        return lResult;
    }

private:
    std::optional<CloseFromAnotherThread>& m_close;
};

// A popup reads the screen below it (for its shadow, for its animation) once what lies there has
// painted, in the middle of being made, resized or rebuilt. A close that another thread sends
// meanwhile waits until the popup is whole again: under the poisoned heap, a popup that went
// during the read and was used after crashes.
TEST_F(PopupFixture, ACloseFromAnotherThreadWaitsWhileThePopupReadsTheScreen)
{
    const CPoint ptOpen = WindowRect(m_pFrame).TopLeft() + CPoint(120, 90);
    const auto openClosedWhileMade = [&](std::optional<CloseFromAnotherThread>& close) {
        return CWTKPopupMenu::Open(std::make_unique<CPopupClosedWhileMade>(close), m_pFrame, ptOpen.x, ptOpen.y,
                                   ThreeItemMenu(), FALSE, TRUE);
    };
    struct Case {
        const char* pszName;
        BOOL bShadows;
        WTKMenuAnimation animation;
        // Does the work with a close from another thread in flight; the popup, or null.
        std::function<CWTKPopupMenu*(std::optional<CloseFromAnotherThread>&)> run;
    };
    const Case cases[] = {
        {"opening with a shadow", TRUE, WTKMenuAnimation::None, openClosedWhileMade},
        {"opening with a fade and no shadow", FALSE, WTKMenuAnimation::Fade, openClosedWhileMade},
        {"updating its shadow", TRUE, WTKMenuAnimation::None,
         [&](std::optional<CloseFromAnotherThread>& close) {
             CWTKPopupMenu* pPopup = OpenContextMenu(ThreeItemMenu(), ptOpen);
             if (pPopup == nullptr || pPopup->GetShadowDepth() == 0)
                 return static_cast<CWTKPopupMenu*>(nullptr);
             close.emplace(pPopup->GetSafeHwnd());
             pPopup->UpdateShadow();
             return pPopup;
         }},
        {"showing all its commands", TRUE, WTKMenuAnimation::None,
         [&](std::optional<CloseFromAnotherThread>& close) {
             CWTKToolbarMenuButton* pButton = AddMenuButton(3);
             CWTKPopupMenu* pPopup = pButton->OpenPopupMenu() ? pButton->GetPopupMenu() : nullptr;
             PumpPending();
             if (pPopup == nullptr || pPopup->GetShadowDepth() == 0)
                 return static_cast<CWTKPopupMenu*>(nullptr);
             close.emplace(pPopup->GetSafeHwnd());
             pPopup->ShowAllCommands();
             return pPopup;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        WTKGetCommandBarSettings().bMenuShadows = c.bShadows;
        WTKGetCommandBarSettings().menuAnimation = c.animation;
        std::optional<CloseFromAnotherThread> close;
        CWTKPopupMenu* pPopup = c.run(close);
        ASSERT_TRUE(close.has_value()) << "the close was never sent: no popup with a shadow or no window";
        EXPECT_TRUE(CloseFromAnotherThread::IsWaiting()) << "the close ran while the popup read the screen";
        if (pPopup == nullptr) {
            ADD_FAILURE() << "the popup went while it was made";
            continue;
        }
        EXPECT_EQ(CWTKPopupMenu::GetLiveCount(), m_nLiveBefore + 1) << "the popup went during the work";
        EXPECT_TRUE(::IsWindow(pPopup->GetSafeHwnd()));
        close.reset();
        EXPECT_EQ(CWTKPopupMenu::GetLiveCount(), m_nLiveBefore) << "the close came after the work and closed it";
        PumpPending();
        CWTKMenuBar::SetShowAllCommands(FALSE);
    }
    m_bar.RemoveButton(0);
}

// A context menu's items put their prompts on the frame's status line, also when the menu
// belongs to a child window (a page's menu) whose commands go elsewhere: the idle prompt comes
// back there however the menu closes.
TEST_F(PopupFixture, TheIdlePromptComesBackWhenAContextMenuClosesHoweverItCloses)
{
    const CPoint ptOpen = WindowRect(m_pFrame).TopLeft() + CPoint(120, 90);
    const struct {
        const char* pszName;
        CWnd* pOwner;
    } owners[] = {{"a child window's menu", &m_bar}, {"the frame's own menu", m_pFrame}};
    const struct {
        const char* pszName;
        bool bChooses;
        std::function<void(CWTKPopupMenu*, int)> close;
    } ways[] = {
        {"an item chosen by mouse", true,
         [](CWTKPopupMenu* pPopup, int iItem) {
             CWTKPopupMenuBar* pBar = pPopup->GetMenuBar();
             CRect rect;
             pBar->GetItemRect(iItem, &rect);
             const LPARAM lPoint = MAKELPARAM(rect.CenterPoint().x, rect.CenterPoint().y);
             pBar->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, lPoint);
             pBar->SendMessage(WM_LBUTTONUP, 0, lPoint);
         }},
        {"an item chosen by key", true,
         [](CWTKPopupMenu* pPopup, int) {
             pPopup->SendMessage(WM_KEYDOWN, VK_RETURN);
         }},
        {"Escape", false,
         [](CWTKPopupMenu* pPopup, int) {
             pPopup->SendMessage(WM_KEYDOWN, VK_ESCAPE);
         }},
        // As the frames close a popup on a click elsewhere.
        {"a click elsewhere", false,
         [](CWTKPopupMenu* pPopup, int) {
             pPopup->SendMessage(WM_CLOSE);
         }},
    };
    for (const auto& owner : owners) {
        for (const auto& way : ways) {
            SCOPED_TRACE(std::string(owner.pszName) + ", " + way.pszName);
            HMENU hMenu = ThreeItemMenu();
            CWTKPopupMenu* pPopup = CWTKPopupMenu::Open(std::make_unique<CWTKPopupMenu>(), owner.pOwner, ptOpen.x,
                                                        ptOpen.y, hMenu, FALSE, FALSE);
            ASSERT_NE(pPopup, nullptr);
            PumpPending();
            CWTKPopupMenuBar* pBar = pPopup->GetMenuBar();
            const int iOpen = pBar->CommandToIndex(ID_TEST_OPEN);
            pBar->SetHot(iOpen);
            ASSERT_FALSE(m_pFrame->m_prompts.empty());
            ASSERT_EQ(m_pFrame->m_prompts.back(), static_cast<UINT>(ID_TEST_OPEN)) << "the item's prompt shows";
            m_pFrame->m_commands.clear();
            way.close(pPopup, iOpen);
            PumpPending();
            EXPECT_EQ(CWTKPopupMenu::GetLiveCount(), m_nLiveBefore) << "the menu closed";
            if (way.bChooses) {
                EXPECT_EQ(m_pFrame->m_commands, std::vector<UINT> {ID_TEST_OPEN}) << "the item's command ran";
            }
            EXPECT_EQ(m_pFrame->m_prompts.back(), static_cast<UINT>(FW_IDS_IDLEMESSAGE))
                << "the status line keeps the prompt " << std::hex << m_pFrame->m_prompts.back();
        }
    }
}

// A keyboard context menu on a bar: the bar passes no point on, and the popup its frame opens
// for it appears on the frame, 5 pixels right of and below the frame's client origin.
TEST_F(PopupFixture, AKeyboardContextMenuOnABarOpensAtItsFramesClientOrigin)
{
    m_pFrame->m_popupPoints.clear();
    m_bar.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(m_bar.GetSafeHwnd()), MAKELPARAM(-1, -1));
    ASSERT_EQ(m_pFrame->m_popupPoints.size(), 1u);
    const POINT pt = m_pFrame->m_popupPoints[0];
    // As a frame's handler of the bar context menu opens it.
    HMENU hMenu = BuildMenu({{ID_TEST_NEW, "&New"}, {ID_TEST_OPEN, "&Open..."}});
    CWTKPopupMenu* pPopup =
        CWTKPopupMenu::Open(std::make_unique<CWTKPopupMenu>(), m_pFrame, pt.x, pt.y, hMenu, FALSE, FALSE);
    ASSERT_NE(pPopup, nullptr);
    PumpPending();
    CPoint ptOrigin(0, 0);
    m_pFrame->ClientToScreen(&ptOrigin);
    EXPECT_EQ(WindowRect(pPopup).TopLeft(), ptOrigin + CPoint(5, 5));
    EXPECT_TRUE(WindowRect(m_pFrame).PtInRect(WindowRect(pPopup).TopLeft())) << "the menu opens on its frame";
    Close(pPopup);
}

// A popup whose window refuses to be made, after the window exists.
class CRefusingPopup : public CWTKPopupMenu {
protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_CREATE)
            return -1;
        return CWTKPopupMenu::WindowProc(message, wParam, lParam);
    }
};

// Under the poisoned heap a popup used or deleted again after a failed opening crashes.
TEST_F(PopupFixture, AFailedOpeningAnswersNullAndLeavesNothingBehind)
{
    HWND hGone = ::CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(hGone, nullptr);
    ::DestroyWindow(hGone);
    CWnd wndGone;
    ASSERT_TRUE(wndGone.Attach(hGone));

    struct Case {
        const char* pszName;
        std::function<std::unique_ptr<CWTKPopupMenu>()> make;
        CWnd* pOwner;
    };
    const Case cases[] = {
        {"the window refuses its creation", [] { return std::make_unique<CRefusingPopup>(); }, m_pFrame},
        {"the owner's window is gone", [] { return std::make_unique<CWTKPopupMenu>(); }, &wndGone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        HMENU hMenu = ::CreatePopupMenu();
        ::AppendMenuA(hMenu, MF_STRING, ID_TEST_NEW, "&New");
        EXPECT_EQ(CWTKPopupMenu::Open(c.make(), c.pOwner, 100, 100, hMenu, FALSE, TRUE), nullptr);
        PumpPending();
        EXPECT_EQ(CWTKPopupMenu::GetLiveCount(), m_nLiveBefore) << "the popup went at once";
        EXPECT_EQ(CWTKPopupMenu::GetActiveMenu(), nullptr);
        EXPECT_FALSE(::IsMenu(hMenu)) << "the popup took its menu with it";
    }
    wndGone.Detach();

    // The failures leave nothing that stops the next popup.
    HMENU hMenu = ::CreatePopupMenu();
    ::AppendMenuA(hMenu, MF_STRING, ID_TEST_NEW, "&New");
    CWTKPopupMenu* pPopup = OpenContextMenu(hMenu, WindowRect(m_pFrame).TopLeft() + CPoint(40, 40));
    ASSERT_NE(pPopup, nullptr) << "a good popup still opens after the failures";
    Close(pPopup);
}

}  // namespace
