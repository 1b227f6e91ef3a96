// The Windows XP look: without themes it draws exactly as the Office XP look; with themes (a fake
// library that paints each part and state in its own colour) it draws something else. Plus the
// push-button state rule, the extra border, the temporary look that leaves the current one alone,
// and a gallery of a toolbar and a status bar for a person to judge.
#include "FakeUxTheme.h"
#include "LookFakes.h"

#include "Canvas.h"
#include "Files.h"

#include "foundation/WTKBarLookInfo.h"
#include "foundation/WTKGlobalData.h"
#include "foundation/WTKMenuGlyphs.h"
#include "foundation/WTKMenuLookInfo.h"
#include "foundation/WTKPopupMenuInfo.h"
#include "foundation/WTKShortcutBarInfo.h"
#include "foundation/WTKShortcutPageButtonInfo.h"
#include "foundation/WTKTaskInfo.h"
#include "foundation/WTKTasksGroupInfo.h"
#include "foundation/WTKVisualManagerXP.h"
#include "foundation/WTKWinXPVisualManager.h"

#include "docview/BarStyles.h"
#include "win/Wnd.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <string>

namespace {

// Near-white but not white, so a pixel left as paper is not taken for a white one that a look
// drew.
constexpr COLORREF kPaper = RGB(255, 255, 254);
// Large enough to hold the operations' rect (4, 4, 70, 40) with room to spare.
constexpr int kCanvasWidth = 80;
constexpr int kCanvasHeight = 48;

// A toolbar of a given kind, as the Office XP family reads it.
struct LookBar : FakeToolBar, CWTKBarLookInfo {
    // Each field is returned as is by its override, so a test sets kind, title and caption
    // direction before drawing.
    Kind kind = kindToolBar;
    CString title;
    BOOL verticalCaption = FALSE;
    Kind GetLookKind() const override { return kind; }
    CString GetTitle() const override { return title; }
    BOOL HasVerticalCaption() const override { return verticalCaption; }
};

struct LookMenuButton : FakeMenuButton {
    // The bar the menu button reports as its parent; Operations points it at a menu bar.
    const CWTKToolBarInfo* bar = nullptr;
    const CWTKToolBarInfo* GetParentToolBar() const override { return bar; }
};

// A popup menu with every answer left to the base info class.
struct FakeMenu : CWTKPopupMenuInfo {};

struct FakeShortcutBar : CWTKShortcutBarInfo {
    // Style 0 and not dockable; the work area is filled in its own colour RGB(9, 99, 9), so a look
    // that asks the bar to fill it shows in the pixels.
    DWORD GetBarStyle() const override { return 0; }
    BOOL IsDockable() const override { return FALSE; }
    void FillWorkArea(CDC* pDC, const CRect& rect) const override { pDC->FillSolidRect(rect, RGB(9, 99, 9)); }
    BOOL UsesButtonColors() const override { return FALSE; }
};

struct FakePageButton : CWTKShortcutPageButtonInfo, CWTKPushButtonInfo {
    // Always highlighted and never pushed, so the page button is drawn in its hot state.
    BOOL IsPushed() const override { return FALSE; }
    BOOL IsHighlighted() const override { return TRUE; }
    void OnDrawBorder(CDC*, CRect&, UINT) override {}
};

struct FakeGroup : CWTKTasksGroupInfo {
    // Only IsSpecial varies; caption rect, text and the absent icon stay fixed.
    BOOL special = FALSE;
    CRect GetCaptionRect() const override { return CRect(2, 2, 78, 24); }
    CString GetCaptionText() const override { return "Group"; }
    HICON GetIcon() const override { return nullptr; }
    CSize GetIconSize() const override { return CSize(0, 0); }
    BOOL IsSpecial() const override { return special; }
    BOOL IsCollapsed() const override { return FALSE; }
};

struct FakeTask : CWTKTaskInfo {
    // A single enabled task, not a separator, with the text "Task" in a 76 by 20 rect.
    CRect GetRect() const override { return CRect(2, 2, 78, 22); }
    CString GetText() const override { return "Task"; }
    int GetIcon() const override { return -1; }
    BOOL IsSeparator() const override { return FALSE; }
    BOOL IsEnabled() const override { return TRUE; }
    UINT GetCommandID() const override { return 1; }
};

// An owner-drawn push button backed by a real window (enabled, checked).
class ButtonWnd : public CWnd, public CWTKPushButtonInfo {
public:
    // The same real push-like check box as in the helper test, so the enabled and checked state
    // live in the window.
    ButtonWnd()
    {
        Attach(::CreateWindowExA(0, "BUTTON", "", WS_POPUP | BS_AUTOCHECKBOX | BS_PUSHLIKE, 0, 0, 40, 20, nullptr,
                                 nullptr, ::GetModuleHandleA(nullptr), nullptr));
    }
    ~ButtonWnd() override
    {
        if (HWND hWnd = Detach())
            ::DestroyWindow(hWnd);
    }
    BOOL IsPushed() const override { return pushed; }
    BOOL IsHighlighted() const override { return highlighted; }
    void OnDrawBorder(CDC*, CRect& rect, UINT) override { rect.DeflateRect(2, 2); }
    BOOL pushed = FALSE;
    // Highlighted unless a row says otherwise, so the push-button operations in Operations see a
    // hovered button.
    BOOL highlighted = TRUE;
};

// What a row expects of the themed drawing.
enum class Themed {
    DrawnAndDifferent,  // something is drawn, and not the Office XP picture
    NothingDrawn,       // the theme part elsewhere covers it: nothing at all
    Same,               // drawn the same way with or without themes
};

// A named drawing call, run once per look on equal canvases, together with what its themed result
// must be.
struct Operation {
    const char* name;
    // Takes the look as the base class, so one list serves both looks.
    std::function<void(CWTKVisualManager& look, CDC* pDC)> draw;
    Themed themed;
};

// Every operation the Windows XP look overrides, with arguments that make both looks draw.
std::vector<Operation> Operations()
{
    // Static, so the bars and buttons outlive this call: the lambdas below use them after it
    // returns. Statics are not captured by [=]; the lambdas use them by name. The assignments run
    // again at each call and set the same values.
    static LookBar toolBar;
    static LookBar popupMenu;
    // Only the kind differs between the popup-menu, menu-bar and sizing-bar entries; the sizing
    // bar alone has a title.
    popupMenu.kind = CWTKBarLookInfo::kindPopupMenuBar;
    static LookBar menuBar;
    menuBar.kind = CWTKBarLookInfo::kindMenuBar;
    static LookBar sizingBar;
    sizingBar.kind = CWTKBarLookInfo::kindSizingBar;
    sizingBar.title = "Index";
    static FakeButton button;
    button.toolBar = &toolBar;
    static FakeButton checked;
    checked.toolBar = &toolBar;
    // TBBS_CHECKED makes this a checked button, for the checked-interior operation.
    checked.style = TBBS_CHECKED;
    static LookMenuButton menuButton;
    menuButton.bar = &menuBar;
    static FakeCaptionButton captionButton;
    // Highlighted, at (4, 4) inside the canvas.
    captionButton.position = CPoint(4, 4);
    captionButton.highlighted = TRUE;
    static FakeStatusBar statusBar;
    static FakeMenu menu;
    static FakeShortcutBar shortcutBar;
    static FakePageButton pageButton;
    static FakeGroup group;
    static FakeTask task;
    // The only local the lambdas capture, by copy.
    const CRect rect(4, 4, 70, 40);

    using T = Themed;
    // The names matter: a test below picks the menu operations by name.
    return {
        {"OnFillBarBackground popup menu",
         [=](CWTKVisualManager& l, CDC* p) { l.OnFillBarBackground(p, &popupMenu, rect, CRect(), FALSE); },
         T::DrawnAndDifferent},
        {"OnFillBarBackground toolbar",
         [=](CWTKVisualManager& l, CDC* p) { l.OnFillBarBackground(p, &toolBar, rect, CRect(), FALSE); }, T::Same},
        {"OnDrawMenuBorder", [=](CWTKVisualManager& l, CDC* p) { l.OnDrawMenuBorder(p, &menu, rect); },
         T::DrawnAndDifferent},
        {"OnDrawBarGripper toolbar", [=](CWTKVisualManager& l, CDC* p) { l.OnDrawBarGripper(p, rect, TRUE, &toolBar); },
         T::DrawnAndDifferent},
        {"OnDrawBarGripper sizing bar",
         [=](CWTKVisualManager& l, CDC* p) { l.OnDrawBarGripper(p, rect, FALSE, &sizingBar); }, T::DrawnAndDifferent},
        {"OnDrawSeparator", [=](CWTKVisualManager& l, CDC* p) { l.OnDrawSeparator(p, &toolBar, rect, TRUE); },
         T::DrawnAndDifferent},
        {"OnDrawCaptionButton",
         [=](CWTKVisualManager& l, CDC* p) { l.OnDrawCaptionButton(p, &captionButton, TRUE, FALSE, FALSE); },
         T::DrawnAndDifferent},
        {"OnDrawMenuSystemButton",
         [=](CWTKVisualManager& l, CDC* p) { l.OnDrawMenuSystemButton(p, rect, SC_CLOSE, TBBS_PRESSED, TRUE); },
         T::DrawnAndDifferent},
        {"OnDrawStatusBarPaneBorder",
         [=](CWTKVisualManager& l, CDC* p) { l.OnDrawStatusBarPaneBorder(p, &statusBar, rect, 1, 0); },
         T::DrawnAndDifferent},
        {"OnDrawStatusBarProgress",
         [=](CWTKVisualManager& l, CDC* p) {
             l.OnDrawStatusBarProgress(p, &statusBar, rect, 100, 40, RGB(0, 0, 200), kWTKNoColor, kWTKNoColor, FALSE);
         },
         T::DrawnAndDifferent},
        {"OnDrawStatusBarSizeBox", [=](CWTKVisualManager& l, CDC* p) { l.OnDrawStatusBarSizeBox(p, &statusBar, rect); },
         T::DrawnAndDifferent},
        {"OnDrawComboDropButton",
         [=](CWTKVisualManager& l, CDC* p) { l.OnDrawComboDropButton(p, rect, FALSE, FALSE, TRUE, &button); },
         T::DrawnAndDifferent},
        // Themed, the frame is the system's selection colour: the one the Office XP look uses too.
        {"OnDrawComboBorder",
         [=](CWTKVisualManager& l, CDC* p) { l.OnDrawComboBorder(p, rect, FALSE, TRUE, FALSE, &button); }, T::Same},
        {"OnDrawEditBorder", [=](CWTKVisualManager& l, CDC* p) { l.OnDrawEditBorder(p, rect, FALSE, TRUE, &button); },
         T::DrawnAndDifferent},
        {"OnFillButtonInterior",
         [=](CWTKVisualManager& l, CDC* p) { l.OnFillButtonInterior(p, &button, rect, kButtonStateHighlighted); },
         T::DrawnAndDifferent},
        {"OnFillButtonInterior checked",
         [=](CWTKVisualManager& l, CDC* p) { l.OnFillButtonInterior(p, &checked, rect, kButtonStateNormal); },
         T::DrawnAndDifferent},
        {"OnDrawButtonBorder",
         [=](CWTKVisualManager& l, CDC* p) { l.OnDrawButtonBorder(p, &button, rect, kButtonStateHighlighted); },
         T::NothingDrawn},
        {"OnDrawMenuButtonBorder",
         [=](CWTKVisualManager& l, CDC* p) {
             l.OnDrawMenuButtonBorder(p, &menuButton, CRect(30, 8, 32, 36), kButtonStateHighlighted, TRUE);
         },
         T::DrawnAndDifferent},
        {"OnHighlightMenuItem",
         [=](CWTKVisualManager& l, CDC* p) {
             COLORREF clrText = 0;
             l.OnHighlightMenuItem(p, &popupMenu, &button, rect, clrText);
         },
         T::DrawnAndDifferent},
        {"OnFillOutlookPageButton",
         [=](CWTKVisualManager& l, CDC* p) {
             COLORREF clrText = 0;
             l.OnFillOutlookPageButton(&pageButton, p, rect, clrText);
         },
         T::DrawnAndDifferent},
        {"OnFillPushButtonBackground",
         [=](CWTKVisualManager& l, CDC* p) {
             // A fresh button window for each draw, destroyed when the lambda returns, so both
             // looks see the same enabled, unchecked, highlighted button.
             ButtonWnd push;
             l.OnFillPushButtonBackground(p, rect, &push);
         },
         T::NothingDrawn},
        {"OnDrawPushButtonBorder",
         [=](CWTKVisualManager& l, CDC* p) {
             ButtonWnd push;
             // rect is captured by copy and is const inside the lambda, so a mutable copy is
             // passed.
             CRect r = rect;
             l.OnDrawPushButtonBorder(p, r, &push, 0);
         },
         T::DrawnAndDifferent},
        {"OnDrawTabButtonBorder",
         [=](CWTKVisualManager& l, CDC* p) {
             ButtonWnd push;
             CRect r = rect;
             l.OnDrawTabButtonBorder(p, r, &push, 0);
         },
         T::DrawnAndDifferent},
        {"OnDrawOutlookButtonBorder",
         [=](CWTKVisualManager& l, CDC* p) {
             CRect r = rect;
             l.OnDrawOutlookButtonBorder(&shortcutBar, p, r, FALSE, TRUE);
         },
         T::DrawnAndDifferent},
        {"OnFillCheckedImageBackground",
         [=](CWTKVisualManager& l, CDC* p) { l.OnFillCheckedImageBackground(p, rect, TRUE); }, T::DrawnAndDifferent},
        {"OnFillTasksPaneBackground", [=](CWTKVisualManager& l, CDC* p) { l.OnFillTasksPaneBackground(p, rect); },
         T::DrawnAndDifferent},
        {"OnDrawTasksGroupCaption",
         [=](CWTKVisualManager& l, CDC* p) { l.OnDrawTasksGroupCaption(p, &group, FALSE, FALSE, TRUE); },
         T::DrawnAndDifferent},
        {"OnDrawTasksGroupAreaBorder",
         [=](CWTKVisualManager& l, CDC* p) { l.OnDrawTasksGroupAreaBorder(p, rect, FALSE); }, T::DrawnAndDifferent},
        {"OnDrawTasksGroupFrame", [=](CWTKVisualManager& l, CDC* p) { l.OnDrawTasksGroupFrame(p, rect, TRUE, TRUE); },
         T::DrawnAndDifferent},
        {"OnDrawOutlookScrollArrow",
         [=](CWTKVisualManager& l, CDC* p) { l.OnDrawOutlookScrollArrow(&shortcutBar, p, rect, TRUE); },
         T::DrawnAndDifferent},
        {"OnDrawExpandingBox",
         [=](CWTKVisualManager& l, CDC* p) { l.OnDrawExpandingBox(p, CRect(4, 4, 13, 13), TRUE, RGB(0, 0, 0)); },
         T::DrawnAndDifferent},
        {"OnDrawScrollButton",
         [=](CWTKVisualManager& l, CDC* p) { l.OnDrawScrollButton(p, rect, 2, CWTKMenuGlyphs::kArrowDown, TRUE); },
         T::Same},
    };
}

// The regular font is selected for each draw and then restored, so both looks write text in the
// same font.
void Render(CWTKVisualManager& look, const Operation& op, Canvas& canvas)
{
    CFont* pOldFont = canvas.DC()->SelectObject(&WTKGetGlobalData().fontRegular);
    op.draw(look, canvas.DC());
    canvas.DC()->SelectObject(pOldFont);
}

// This look keeps the base look's tasks pane layout where the Office XP look has its own; the
// Office XP picture to compare with is drawn with the same layout.
void UseLayoutOf(const CWTKVisualManager& from, CWTKVisualManager& to)
{
    // Ten tasks-pane metrics copied one to one; leaving any out makes the tasks-pane pictures
    // differ for layout alone.
    to.m_nVertMargin = from.m_nVertMargin;
    to.m_nHorzMargin = from.m_nHorzMargin;
    to.m_nGroupVertOffset = from.m_nGroupVertOffset;
    to.m_nGroupCaptionHeight = from.m_nGroupCaptionHeight;
    to.m_nGroupCaptionHorzOffset = from.m_nGroupCaptionHorzOffset;
    to.m_nGroupCaptionVertOffset = from.m_nGroupCaptionVertOffset;
    to.m_nTasksHorzOffset = from.m_nTasksHorzOffset;
    to.m_nTasksIconHorzOffset = from.m_nTasksIconHorzOffset;
    to.m_nTasksVertSpacing = from.m_nTasksVertSpacing;
    to.m_nTasksPaneReserved = from.m_nTasksPaneReserved;
}

class WinXPLookTest : public ::testing::Test {
protected:
    // Refreshes the global colours before each test, since one test here tints them and both looks
    // read them.
    void SetUp() override { WTKGetGlobalData().UpdateSysColors(); }
};

TEST_F(WinXPLookTest, WithoutThemesDrawsAsTheOfficeXPLook)
{
    fake_theme::Scope scope;
    // With the library missing, the winXP look cannot theme and must fall back everywhere.
    fake_theme::S().libraryMissing = true;
    CWTKVisualManagerXP officeXP(TRUE);
    CWTKWinXPVisualManager winXP(TRUE);
    ASSERT_FALSE(winXP.IsThemed());
    // Layout first, then every operation is compared pixel for pixel on fresh paper canvases.
    UseLayoutOf(winXP, officeXP);
    for (const Operation& op : Operations()) {
        SCOPED_TRACE(op.name);
        Canvas expected(kCanvasWidth, kCanvasHeight, kPaper);
        Canvas actual(kCanvasWidth, kCanvasHeight, kPaper);
        Render(officeXP, op, expected);
        Render(winXP, op, actual);
        EXPECT_TRUE(expected.SamePixels(actual));
    }
}

TEST_F(WinXPLookTest, ThemesClosedOneByOneFallBackToo)
{
    // A manager whose themes were open and then closed draws as without the library.
    fake_theme::Scope scope;
    CWTKVisualManagerXP officeXP(TRUE);
    CWTKWinXPVisualManager winXP(TRUE);
    // The fake library is present, so the look starts themed before CloseThemes closes each theme.
    ASSERT_TRUE(winXP.IsThemed());
    winXP.CloseThemes();
    EXPECT_FALSE(winXP.IsThemed());
    UseLayoutOf(winXP, officeXP);
    // No extra border once the themes are closed; with them open it is 2 by 2.
    EXPECT_EQ(winXP.GetButtonExtraBorder(), CSize(0, 0));
    for (const Operation& op : Operations()) {
        SCOPED_TRACE(op.name);
        Canvas expected(kCanvasWidth, kCanvasHeight, kPaper);
        Canvas actual(kCanvasWidth, kCanvasHeight, kPaper);
        Render(officeXP, op, expected);
        Render(winXP, op, actual);
        EXPECT_TRUE(expected.SamePixels(actual));
    }
}

TEST_F(WinXPLookTest, WithThemesDrawsSomethingElse)
{
    fake_theme::Scope scope;
    CWTKVisualManagerXP officeXP(TRUE);
    CWTKWinXPVisualManager winXP(TRUE);
    ASSERT_TRUE(winXP.IsThemed());
    // Themed, the look asks for a 2 by 2 extra border round buttons.
    EXPECT_EQ(winXP.GetButtonExtraBorder(), CSize(2, 2));
    for (const Operation& op : Operations()) {
        SCOPED_TRACE(op.name);
        Canvas officeXPPicture(kCanvasWidth, kCanvasHeight, kPaper);
        Canvas themed(kCanvasWidth, kCanvasHeight, kPaper);
        Render(officeXP, op, officeXPPicture);
        Render(winXP, op, themed);
        // DrawnAndDifferent: at least one pixel is not paper and the picture differs from
        // officeXP's. NothingDrawn: every pixel is still paper while officeXP did draw something.
        // Same: equal pixels.
        switch (op.themed) {
        case Themed::DrawnAndDifferent:
            EXPECT_TRUE(themed.Count(kPaper) < kCanvasWidth * kCanvasHeight) << "nothing drawn";
            EXPECT_FALSE(themed.SamePixels(officeXPPicture)) << "drawn the Office XP way";
            break;
        case Themed::NothingDrawn:
            EXPECT_EQ(themed.Count(kPaper), kCanvasWidth * kCanvasHeight);
            EXPECT_FALSE(officeXPPicture.SamePixels(themed));
            break;
        case Themed::Same:
            EXPECT_TRUE(themed.SamePixels(officeXPPicture));
            break;
        }
    }
}

TEST_F(WinXPLookTest, OfficeXPStyleMenusKeepTheOfficeXPMenus)
{
    fake_theme::Scope scope;
    CWTKVisualManagerXP officeXP(TRUE);
    CWTKWinXPVisualManager winXP(TRUE);
    // With this flag on, the four menu operations below must match the officeXP look exactly, even
    // though themes are open.
    winXP.m_bOfficeXPStyleMenus = TRUE;
    const char* const menuOperations[] = {"OnFillBarBackground popup menu", "OnDrawMenuBorder", "OnHighlightMenuItem",
                                          "OnFillCheckedImageBackground"};
    for (const Operation& op : Operations()) {
        bool isMenu = false;
        // A plain name match: op.name must equal one of the four strings exactly.
        for (const char* name : menuOperations)
            isMenu = isMenu || std::string(name) == op.name;
        if (!isMenu)
            continue;
        SCOPED_TRACE(op.name);
        Canvas expected(kCanvasWidth, kCanvasHeight, kPaper);
        Canvas actual(kCanvasWidth, kCanvasHeight, kPaper);
        Render(officeXP, op, expected);
        Render(winXP, op, actual);
        EXPECT_TRUE(expected.SamePixels(actual));
    }
}

TEST_F(WinXPLookTest, ThemedPartsAndStates)
{
    fake_theme::Scope scope;
    // Only the draw calls the fake records are checked here, not pixels.
    CWTKWinXPVisualManager winXP(TRUE);
    LookBar toolBar;
    LookBar sizingBar;
    sizingBar.kind = CWTKBarLookInfo::kindSizingBar;
    // Each call makes a new button on the shared toolbar; the returned shared_ptr is a temporary
    // that lives to the end of the drawing statement, so get() stays valid during the call.
    auto buttonWith = [&toolBar](UINT nStyle) {
        auto pButton = std::make_shared<FakeButton>();
        pButton->style = nStyle;
        pButton->toolBar = &toolBar;
        return pButton;
    };
    FakeGroup normalGroup;
    FakeGroup specialGroup;
    specialGroup.special = TRUE;
    const CRect rect(4, 4, 70, 40);
    struct Row {
        const char* what;
        std::function<void(CDC*)> draw;
        const wchar_t* themeClass;
        int part;
        int state;
    };
    // Each row pairs one drawing call with the theme class, part and state the fake must record
    // for it. Note that the sizing bar's gripper takes the same part as a horizontal toolbar
    // gripper even though it is drawn with bHorz FALSE.
    const Row rows[] = {
        {"button disabled",
         [&](CDC* p) { winXP.OnFillButtonInterior(p, buttonWith(TBBS_DISABLED | TBBS_CHECKED).get(), rect, 2); },
         L"TOOLBAR", 1, 4},
        {"button checked, hot", [&](CDC* p) { winXP.OnFillButtonInterior(p, buttonWith(TBBS_CHECKED).get(), rect, 2); },
         L"TOOLBAR", 1, 6},
        {"button checked",
         [&](CDC* p) { winXP.OnFillButtonInterior(p, buttonWith(TBBS_CHECKED | TBBS_PRESSED).get(), rect, 1); },
         L"TOOLBAR", 1, 5},
        {"button pressed", [&](CDC* p) { winXP.OnFillButtonInterior(p, buttonWith(TBBS_PRESSED).get(), rect, 2); },
         L"TOOLBAR", 1, 3},
        {"button hot", [&](CDC* p) { winXP.OnFillButtonInterior(p, buttonWith(0).get(), rect, 2); }, L"TOOLBAR", 1, 2},
        {"button normal", [&](CDC* p) { winXP.OnFillButtonInterior(p, buttonWith(0).get(), rect, 0); }, L"TOOLBAR", 1,
         1},
        {"separator across", [&](CDC* p) { winXP.OnDrawSeparator(p, &toolBar, rect, TRUE); }, L"TOOLBAR", 5, 0},
        {"separator along", [&](CDC* p) { winXP.OnDrawSeparator(p, &toolBar, rect, FALSE); }, L"TOOLBAR", 6, 0},
        {"gripper", [&](CDC* p) { winXP.OnDrawBarGripper(p, rect, TRUE, &toolBar); }, L"REBAR", 1, 0},
        {"vertical gripper", [&](CDC* p) { winXP.OnDrawBarGripper(p, rect, FALSE, &toolBar); }, L"REBAR", 2, 0},
        {"sizing bar gripper", [&](CDC* p) { winXP.OnDrawBarGripper(p, rect, FALSE, &sizingBar); }, L"REBAR", 1, 0},
        {"minimise", [&](CDC* p) { winXP.OnDrawMenuSystemButton(p, rect, SC_MINIMIZE, 0, FALSE); }, L"WINDOW", 16, 1},
        {"minimise hot", [&](CDC* p) { winXP.OnDrawMenuSystemButton(p, rect, SC_MINIMIZE, 0, TRUE); }, L"WINDOW", 16,
         2},
        {"close pressed", [&](CDC* p) { winXP.OnDrawMenuSystemButton(p, rect, SC_CLOSE, TBBS_PRESSED, TRUE); },
         L"WINDOW", 20, 3},
        {"restore disabled",
         [&](CDC* p) { winXP.OnDrawMenuSystemButton(p, rect, SC_RESTORE, TBBS_DISABLED | TBBS_PRESSED, TRUE); },
         L"WINDOW", 22, 4},
        {"combo dropped", [&](CDC* p) { winXP.OnDrawComboDropButton(p, rect, FALSE, TRUE, TRUE, nullptr); },
         L"COMBOBOX", 1, 3},
        {"combo disabled", [&](CDC* p) { winXP.OnDrawComboDropButton(p, rect, TRUE, TRUE, TRUE, nullptr); },
         L"COMBOBOX", 1, 4},
        {"size box", [&](CDC* p) { winXP.OnDrawStatusBarSizeBox(p, nullptr, rect); }, L"SCROLLBAR", 10, 1},
        {"pane", [&](CDC* p) { winXP.OnDrawStatusBarPaneBorder(p, nullptr, rect, 0, 0); }, L"STATUS", 1, 0},
        {"tree opened", [&](CDC* p) { winXP.OnDrawExpandingBox(p, rect, TRUE, 0); }, L"TREEVIEW", 2, 2},
        {"tree closed", [&](CDC* p) { winXP.OnDrawExpandingBox(p, rect, FALSE, 0); }, L"TREEVIEW", 2, 1},
        {"special group area", [&](CDC* p) { winXP.OnDrawTasksGroupAreaBorder(p, rect, TRUE); }, L"EXPLORERBAR", 9, 0},
        {"normal group area", [&](CDC* p) { winXP.OnDrawTasksGroupAreaBorder(p, rect, FALSE); }, L"EXPLORERBAR", 5, 0},
        {"special group, collapse button hot",
         [&](CDC* p) { winXP.OnDrawTasksGroupCaption(p, &specialGroup, TRUE, FALSE, TRUE); }, L"EXPLORERBAR", 10, 2},
        {"normal group, collapse button",
         [&](CDC* p) { winXP.OnDrawTasksGroupCaption(p, &normalGroup, FALSE, FALSE, TRUE); }, L"EXPLORERBAR", 6, 1},
    };
    // Only the last draw is checked, since an operation may draw more than one part and the part
    // under test comes last.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        fake_theme::S().draws.clear();
        Canvas canvas(kCanvasWidth, kCanvasHeight, kPaper);
        row.draw(canvas.DC());
        ASSERT_FALSE(fake_theme::S().draws.empty());
        const fake_theme::DrawCall& call = fake_theme::S().draws.back();
        // fake_theme::Handle gives the handle the fake handed out for a class name, so drawing
        // with the wrong class shows up as a different handle.
        EXPECT_EQ(call.hTheme, fake_theme::Handle(row.themeClass));
        EXPECT_EQ(call.nPart, row.part);
        EXPECT_EQ(call.nState, row.state);
    }
}

// A sizing bar's caption, along the top of a bar docked at a side or up the left of one docked
// at the top: the title is written where and as the Office XP look writes it, opaque, and the
// themed gripper fills the rest of the caption, never the title's place.
TEST_F(WinXPLookTest, ASizingBarsTitleIsWrittenAsTheOfficeXPLookWritesIt)
{
    fake_theme::Scope scope;
    CWTKVisualManagerXP officeXP(TRUE);
    CWTKWinXPVisualManager winXP(TRUE);
    ASSERT_TRUE(winXP.IsThemed());
    // Both looks write this title, and its text-colour pixels in the officeXP picture mark where
    // the title lies.
    LookBar sizingBar;
    sizingBar.kind = CWTKBarLookInfo::kindSizingBar;
    sizingBar.title = "Lumidoc";
    // A caption along a side-docked bar is 148 by 16; one up a top-docked bar is 16 by 148.
    const struct {
        const char* caption;
        BOOL bVertical;
        BOOL bHorzBar;
        CRect rect;
    } rows[] = {
        {"along a side-docked bar", FALSE, FALSE, CRect(2, 4, 150, 20)},
        {"up a top-docked bar", TRUE, TRUE, CRect(4, 2, 20, 150)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.caption);
        // The bar's reported caption direction changes with the row, together with bHorzBar.
        sizingBar.verticalCaption = row.bVertical;
        Canvas expected(160, 160, kPaper);
        Canvas actual(160, 160, kPaper);
        officeXP.OnDrawBarGripper(expected.DC(), row.rect, row.bHorzBar, &sizingBar);
        // Cleared after the officeXP picture, so back() is the winXP look's last draw, the
        // gripper.
        fake_theme::S().draws.clear();
        winXP.OnDrawBarGripper(actual.DC(), row.rect, row.bHorzBar, &sizingBar);
        ASSERT_FALSE(fake_theme::S().draws.empty());
        const fake_theme::DrawCall& gripper = fake_theme::S().draws.back();
        // The fake paints each part and state in its own colour, so this colour marks the
        // gripper's pixels.
        const COLORREF clrGripper = fake_theme::PartColor(gripper.hTheme, gripper.nPart, gripper.nState);
        // The title: what the Office XP look drew in the bar text colour, and the face round it.
        const COLORREF clrText = WTKGetGlobalData().clrBarText;
        // Starts as an inverted, empty rectangle. A union with an empty rect yields the other one,
        // so the first text pixel sets the box and each later pixel grows it. If no pixel matches,
        // the box stays empty and the assertion below stops the row.
        CRect rectTitle(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
        for (int y = 0; y < expected.Height(); ++y) {
            for (int x = 0; x < expected.Width(); ++x) {
                if (expected.Pixel(x, y) == clrText)
                    rectTitle |= CRect(x, y, x + 1, y + 1);
            }
        }
        ASSERT_FALSE(rectTitle.IsRectEmpty()) << "the Office XP look wrote no title";
        // The same number of text-colour pixels inside the title box as in the officeXP picture.
        EXPECT_EQ(actual.Count(clrText, rectTitle), expected.Count(clrText, rectTitle));
        EXPECT_EQ(actual.Count(clrGripper, rectTitle), 0) << "the gripper is drawn under the title";
        EXPECT_GT(actual.Count(clrGripper), 0) << "no gripper beside the title";
    }
}

// A menu dropped down from a menu-bar button.
struct DroppedMenu : CWTKPopupMenuInfo, CWTKMenuLookInfo {
    // The parent button sits above the menu and spans x 10 to 40 along the menu's top edge.
    Side GetParentButtonSide() const override { return sideTop; }
    CRect GetParentButtonRect() const override { return CRect(10, -20, 40, 0); }
};

TEST_F(WinXPLookTest, MenuJoinsItsButtonOnlyWhileThemed)
{
    // The Office XP menu frame, opened only along the button, and only when themes are on.
    struct Row {
        const char* what;
        bool themes;
        bool joined;
    };
    const Row rows[] = {{"no themes", false, false}, {"themes", true, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        fake_theme::Scope scope;
        // The library is missing for the first row; the second row uses the fake themes.
        fake_theme::S().libraryMissing = !row.themes;
        CWTKWinXPVisualManager winXP(TRUE);
        winXP.m_bOfficeXPStyleMenus = TRUE;
        DroppedMenu menu;
        Canvas canvas(60, 40, kPaper);
        winXP.OnDrawMenuBorder(canvas.DC(), &menu, CRect(0, 0, 60, 40));
        // (20, 0) lies on the top edge under the button's span: bar background when joined, border
        // colour otherwise. (50, 0) lies past the span and is border in both rows.
        EXPECT_EQ(canvas.Pixel(20, 0), row.joined ? winXP.GetBarBkgndColor() : winXP.GetMenuBorderColor());
        EXPECT_EQ(canvas.Pixel(50, 0), winXP.GetMenuBorderColor());
    }
}

TEST_F(WinXPLookTest, PushButtonBorderAppearsOnHover)
{
    fake_theme::Scope scope;
    CWTKWinXPVisualManager winXP(TRUE);
    struct Row {
        const char* what;
        BOOL enabled;
        BOOL checked;
        BOOL highlighted;
        BOOL pushed;
        int expectedState;  // 0: only the bar face
    };
    // Unlike the helper's DrawPushButton, hover alone draws the normal state, and without hover
    // even a pushed button gets nothing but the bar face.
    const Row rows[] = {
        {"resting", TRUE, FALSE, FALSE, FALSE, 0},
        {"pushed, mouse away", TRUE, FALSE, FALSE, TRUE, 0},
        {"hover", TRUE, FALSE, TRUE, FALSE, kThemeStateNormal},
        {"pressed", TRUE, FALSE, TRUE, TRUE, kThemeStatePressed},
        {"checked", TRUE, TRUE, FALSE, FALSE, kThemeStatePressed},
        {"disabled", FALSE, FALSE, TRUE, FALSE, kThemeStateDisabled},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // A fresh window for each row, enabled and checked as the row says.
        ButtonWnd button;
        button.EnableWindow(row.enabled);
        button.SendMessage(BM_SETCHECK, row.checked ? BST_CHECKED : BST_UNCHECKED);
        button.highlighted = row.highlighted;
        button.pushed = row.pushed;
        fake_theme::S().draws.clear();
        Canvas canvas(40, 30, kPaper);
        CRect rect(5, 5, 35, 25);
        winXP.OnDrawPushButtonBorder(canvas.DC(), rect, &button, 0);
        // (4, 4) lies just outside the 5..35 by 5..25 rect and is bar face in every row, whether
        // the theme draws or not.
        EXPECT_EQ(canvas.Pixel(4, 4), WTKGetGlobalData().clrBarFace);  // the frame around is bar face
        if (row.expectedState == 0) {
            EXPECT_TRUE(fake_theme::S().draws.empty());
            continue;
        }
        // Exactly one themed draw whenever the expected state is not 0.
        ASSERT_EQ(fake_theme::S().draws.size(), 1u);
        EXPECT_EQ(fake_theme::S().draws[0].nPart, kThemeButtonPushButton);
        EXPECT_EQ(fake_theme::S().draws[0].nState, row.expectedState);
        // The theme part gets the whole rect passed in, not a narrowed one.
        EXPECT_EQ(CRect(fake_theme::S().draws[0].rect), CRect(5, 5, 35, 25));
    }
}

TEST_F(WinXPLookTest, TaskDrawsItsOwnWayWithOrWithoutThemes)
{
    // Tasks are written in the selection colour, not the Office XP hot-text way; themes change
    // nothing about it.
    const COLORREF clrHilite = WTKGetGlobalData().clrHilite;
    FakeTask task;
    // One canvas per pass, compared after both scopes have ended.
    Canvas pictures[2] = {Canvas(kCanvasWidth, kCanvasHeight, kPaper), Canvas(kCanvasWidth, kCanvasHeight, kPaper)};
    for (int themed = 0; themed < 2; ++themed) {
        fake_theme::Scope scope;
        // Pass 0 has no library; pass 1 has the fake themes.
        fake_theme::S().libraryMissing = themed == 0;
        CWTKWinXPVisualManager winXP(TRUE);
        winXP.OnDrawTask(pictures[themed].DC(), &task, nullptr, FALSE);
        EXPECT_GT(pictures[themed].Count(clrHilite), 0) << "themed " << themed;
        // The text starts after the gap of a task's icon.
        EXPECT_GE(pictures[themed].BoundsOfOther(kPaper).left, 2 + 5);
    }
    EXPECT_TRUE(pictures[0].SamePixels(pictures[1]));
}

TEST_F(WinXPLookTest, ConstructionKeepsTheBaseTasksPaneLayout)
{
    fake_theme::Scope scope;
    // Built with the fake themes open; the layout must still be the base one.
    CWTKWinXPVisualManager winXP(TRUE);
    const int metrics[] = {winXP.m_nVertMargin,
                           winXP.m_nHorzMargin,
                           winXP.m_nGroupVertOffset,
                           winXP.m_nGroupCaptionHeight,
                           winXP.m_nGroupCaptionHorzOffset,
                           winXP.m_nGroupCaptionVertOffset,
                           winXP.m_nTasksHorzOffset,
                           winXP.m_nTasksIconHorzOffset,
                           winXP.m_nTasksVertSpacing,
                           winXP.m_nTasksPaneReserved};
    // The base look's values, which this look keeps; UseLayoutOf copies the same ten into the
    // officeXP look.
    const int expected[] = {12, 12, 15, 25, 13, 7, 12, 5, 4, 1};
    for (size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(metrics[i], expected[i]) << "metric " << i;
    // Construction sets neither flag.
    EXPECT_FALSE(winXP.m_bShadowHighlightedImage);
    EXPECT_FALSE(winXP.m_bOfficeXPStyleMenus);

    // Colour changes: the Office XP fallback shadows highlighted images, themed buttons do not.
    winXP.OnUpdateSystemColors();
    EXPECT_FALSE(winXP.m_bShadowHighlightedImage);
    winXP.CloseThemes();
    // This update runs with the themes closed, so it takes the officeXP fallback.
    winXP.OnUpdateSystemColors();
    EXPECT_TRUE(winXP.m_bShadowHighlightedImage);
}

// Counts calls through the glyph release hook; a count of zero shows the temporary look released
// no shared glyphs.
int g_glyphReleases = 0;
void CountGlyphRelease()
{
    ++g_glyphReleases;
    // Still releases as the default hook does, so counting leaves behaviour as it was.
    CWTKMenuGlyphs::CleanUp();
}

TEST_F(WinXPLookTest, AvailabilityCheckLeavesTheCurrentLookAlone)
{
    // A CWTKVisualManagerXP is made current first, so any change the availability check makes to
    // the current look can be seen.
    CWTKVisualManager::SetDefaultManager(RUNTIME_CLASS(CWTKVisualManagerXP));
    CWTKVisualManager* pCurrent = CWTKVisualManager::GetInstance();
    ASSERT_NE(dynamic_cast<CWTKVisualManagerXP*>(pCurrent), nullptr);

    // The current look's tinted bar colours stand for whatever state it keeps.
    WTKGlobalData& data = WTKGetGlobalData();
    const COLORREF kTinted = RGB(12, 34, 56);
    // Marker colours: an availability check that reset the global colours would overwrite them.
    data.clrBarFace = kTinted;
    data.clrBarShadow = kTinted;
    g_glyphReleases = 0;
    WTKSetMenuGlyphsReleaseHook(CountGlyphRelease);

    // Both cases run in one test, each with its own scope.
    for (bool libraryMissing : {false, true}) {
        SCOPED_TRACE(libraryMissing ? "no theme library" : "themes");
        fake_theme::Scope scope;
        fake_theme::S().libraryMissing = libraryMissing;
        // The answer is whether the library loads; either way the current look, the tinted colours
        // and the glyphs must stay as they were.
        EXPECT_EQ(CWTKWinXPVisualManager::IsWinXPThemeAvailable(), !libraryMissing);
        // GetInstance still returns the look made current above.
        EXPECT_EQ(CWTKVisualManager::GetInstance(), pCurrent);
        EXPECT_EQ(data.clrBarFace, kTinted);
        EXPECT_EQ(data.clrBarShadow, kTinted);
        EXPECT_EQ(g_glyphReleases, 0);
        // The temporary look closed its themes and let the library go.
        EXPECT_EQ(fake_theme::S().freed, libraryMissing ? 0 : 1);
        EXPECT_EQ(fake_theme::S().closed.size(), libraryMissing ? 0u : static_cast<size_t>(fake_theme::kClassCount));
    }
    WTKSetMenuGlyphsReleaseHook(CWTKMenuGlyphs::CleanUp);

    // With this look current, it answers itself.
    {
        fake_theme::Scope scope;
        // Making this look current opens its themes once, and the open count is read after that.
        CWTKVisualManager::SetDefaultManager(RUNTIME_CLASS(CWTKWinXPVisualManager));
        CWTKVisualManager* pWinXP = CWTKVisualManager::GetInstance();
        ASSERT_NE(dynamic_cast<CWTKWinXPVisualManager*>(pWinXP), nullptr);
        const size_t opened = fake_theme::S().opened.size();
        EXPECT_TRUE(CWTKWinXPVisualManager::IsWinXPThemeAvailable());
        EXPECT_EQ(fake_theme::S().opened.size(), opened);  // no temporary look made
        CWTKVisualManager::SetDefaultManager(nullptr);
    }
    // Undoes the tinting with fresh system colours.
    data.UpdateSysColors();
}

// The Windows XP look for a person: a toolbar with buttons in each state and a status bar, with
// the system's own themes (the Office XP picture where it has none) and with the fake themes.
TEST(WinXPLookGallery, SavesAPicture)
{
    WTKGetGlobalData().UpdateSysColors();
    const std::string folder = ScreenshotFolder();
    // Pass 0 uses the system's real theme library and pass 1 the fake; the scope exists only when
    // fake is 1.
    for (int fake = 0; fake < 2; ++fake) {
        std::unique_ptr<fake_theme::Scope> scope;
        if (fake)
            scope = std::make_unique<fake_theme::Scope>();
        // The look is made after the scope, so in the fake pass it opens the fake themes.
        CWTKWinXPVisualManager look(TRUE);
        WTKGlobalData& data = WTKGetGlobalData();

        // An application-workspace background, so the bar's own fill stands out against it.
        Canvas canvas(320, 110, ::GetSysColor(COLOR_APPWORKSPACE));
        CDC* pDC = canvas.DC();
        CFont* pOldFont = pDC->SelectObject(&data.fontRegular);
        // Transparent text, so labels keep the button fill behind them.
        pDC->SetBkMode(TRANSPARENT);

        LookBar toolBar;
        toolBar.style = kBarStyleBorderAny;
        CRect rectBar(4, 4, 316, 34);
        // Background, then border, then a gripper 8 pixels wide at the bar's left end.
        look.OnFillBarBackground(pDC, &toolBar, rectBar, CRect(), TRUE);
        look.OnDrawBarBorder(pDC, &toolBar, rectBar);
        look.OnDrawBarGripper(pDC, CRect(rectBar.left, rectBar.top, rectBar.left + 8, rectBar.bottom), TRUE, &toolBar);
        // states, styles and labels line up by index: normal, hot, pressed, checked and disabled
        // buttons, each 40 wide with 2 pixels between.
        const int states[] = {kButtonStateNormal, kButtonStateHighlighted, kButtonStatePushed, kButtonStateNormal,
                              kButtonStateNormal};
        const UINT styles[] = {0, 0, TBBS_PRESSED, TBBS_CHECKED, TBBS_DISABLED};
        const char* labels[] = {"Back", "Hot", "Down", "On", "Off"};
        int x = rectBar.left + 12;
        for (int i = 0; i < 5; ++i) {
            FakeButton button;
            button.style = styles[i];
            button.toolBar = &toolBar;
            const CRect rectButton(x, rectBar.top + 2, x + 40, rectBar.top + 26);
            // Interior, then border, then text in the colour the look picks for that button and
            // state.
            look.OnFillButtonInterior(pDC, &button, rectButton, states[i]);
            look.OnDrawButtonBorder(pDC, &button, rectButton, states[i]);
            pDC->SetTextColor(look.GetToolbarButtonTextColor(&button, states[i]));
            CRect rectText = rectButton;
            pDC->DrawText(labels[i], -1, rectText, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
            x += 42;
            // After the third button, a separator 6 wide, then 8 more pixels before the fourth
            // button.
            if (i == 2) {
                look.OnDrawSeparator(pDC, &toolBar, CRect(x, rectBar.top + 2, x + 6, rectBar.top + 26), TRUE);
                x += 8;
            }
        }

        FakeStatusBar statusBar;
        const CRect rectStatus(4, 74, 316, 96);
        // The status bar face is filled here; the look draws only the pane borders, the progress
        // bar and the size box over it.
        pDC->FillRect(rectStatus, &data.brBarFace);
        // Two panes: the first holds "Ready", and the second holds the progress bar, inset by 2
        // pixels.
        look.OnDrawStatusBarPaneBorder(pDC, &statusBar, CRect(6, 76, 150, 94), 0, 0);
        CRect rectPaneText(10, 76, 150, 94);
        pDC->SetTextColor(data.clrBarText);
        pDC->DrawText("Ready", -1, rectPaneText, DT_VCENTER | DT_SINGLELINE);
        look.OnDrawStatusBarPaneBorder(pDC, &statusBar, CRect(152, 76, 290, 94), 0, 0);
        // 60 of 100, with its text.
        look.OnDrawStatusBarProgress(pDC, &statusBar, CRect(154, 78, 288, 92), 100, 60, data.clrHilite, kWTKNoColor,
                                     kWTKNoColor, TRUE);
        // The size box sits at the status bar's bottom-right corner.
        look.OnDrawStatusBarSizeBox(pDC, &statusBar, CRect(296, 78, 314, 96));

        pDC->SelectObject(pOldFont);
        // At least the "Ready" text is written in the bar text colour.
        EXPECT_GT(canvas.Count(data.clrBarText), 0);
        // One picture per pass in the screenshot folder, named by pass.
        EXPECT_TRUE(canvas.WritePng(folder + (fake ? "\\winxp_look_fake_theme.png" : "\\winxp_look_system.png")));
    }
}

}  // namespace
