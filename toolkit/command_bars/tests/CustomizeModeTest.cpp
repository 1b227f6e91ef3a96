// Customise mode on real toolbars: hosted controls, where a dragged button lands, drags played
// through the bars' own drop targets, the button context menu (tracked for real) and its
// commands, the customisation sheet's toolbar list, resizing a control button, and a screenshot
// of a bar with a selected button and the drop marker.
#include "ToolBarTestSupport.h"

#include "command_bars/WTKButtonDragSource.h"
#include "command_bars/WTKCommandManager.h"
#include "command_bars/WTKCustomizeLink.h"
#include "command_bars/WTKMenuBar.h"
#include "command_bars/WTKPopupMenu.h"
#include "command_bars/WTKPopupMenuBar.h"
#include "command_bars/WTKToolbarEditBoxButton.h"
#include "command_bars/WTKToolbarMenuButton.h"
#include "command_bars/res/WTKCommandBarsRes.h"

#include "foundation/WTKGlobalData.h"
#include "foundation/WTKUserSignals.h"

#include "Canvas.h"

#include "bars/DockContext.h"
#include "core/ResourceHandle.h"
#include "ole/OleDataObject.h"
#include "ole/OleDataSource.h"
#include "ole/OleInit.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr UINT ID_NO_IMAGE = 0x9201;  // commands with neither an image nor a string
constexpr UINT ID_NO_IMAGE_2 = 0x9202;
constexpr UINT ID_RECENT_FILE = 0xE110;  // not customisable
constexpr UINT ID_FIND = 0x9101;
const UINT kN = ID_TEST_NEW, kO = ID_TEST_OPEN, kS = ID_TEST_SAVE, kC = ID_TEST_CUT, kCo = ID_TEST_COPY,
           kP = ID_TEST_PASTE;

// A toolbar whose drop target and drop marker the tests reach.
class CTestBar : public CWTKToolBar {
public:
    // The bar's registered drop target, the one PlayDrag drives in place of the system drag loop.
    IDropTarget* DropTarget() { return m_DropTarget.GetDropTarget(); }
    // The index the current drag would insert at; the tests expect -1 once a drag has ended.
    int DropIndex() const { return m_iDragIndex; }
    // The rectangle the drop marker is drawn in; the screenshot test expects it empty after a
    // cancelled drag.
    CRect DropMarker() const { return m_rectDrag; }
};

// The customisation sheet as the bars see it: it records what the bars tell it and answers
// the appearance dialog as set.
class CFakeSheet : public CWTKCustomizeLink {
public:
    // Records each show or hide call in order, so a test can compare the whole sequence the bars
    // reported.
    void ShowToolBar(CWTKToolBar* pBar, BOOL bShow) override { m_shown.emplace_back(pBar, bShow); }
    BOOL EditButtonAppearance(CWTKToolbarButton* pButton, CWTKImageStrip* /*pUserImages*/, CWnd* pParent,
                              int /*iFirstUserImage*/, BOOL /*bMenuItem*/) override
    {
        // Counted before the OK check, so a cancelled dialog still counts as one edit.
        m_nEdits++;
        m_pLastParent = pParent;
        // Cancel: the button is left as it was, and FALSE tells the bar the dialog was dismissed.
        if (!m_bOk)
            return FALSE;
        // -1 leaves the button's image alone; only a set index is written to it.
        if (m_iImage >= 0)
            pButton->SetImage(m_iImage);
        // An empty string keeps the button's text.
        if (!m_strText.IsEmpty())
            pButton->m_strText = m_strText;
        return TRUE;
    }
    std::vector<std::pair<CWTKToolBar*, BOOL>> m_shown;
    // FALSE by default, so the dialog cancels unless a test sets it.
    BOOL m_bOk = FALSE;
    int m_iImage = -1;
    CString m_strText;
    int m_nEdits = 0;
    CWnd* m_pLastParent = nullptr;
};

// What the scripted hand does between the press on a button and the drop.
enum DragKind { released, toNowhere, escaped, toBar };
// Filled in by a test before a press and read by the drag function when the bar starts its drag;
// it is global because the drag function takes only the data source and the start rectangle.
struct DragPlan {
    DragKind kind = released;
    CTestBar* pSource = nullptr;
    CTestBar* pTarget = nullptr;
    CPoint ptDrop;  // in the target's client coordinates
    // Extra MK_ flags, such as MK_CONTROL for a copy, added to the keys the target hears.
    DWORD dwKeys = 0;
};
// Reset to a default plan in SetUp and before each drag case.
DragPlan g_plan;
// Counted by CountBeep; reset in SetUp and again per case in the context-menu test.
int g_nBeeps = 0;
// TearDown expects this to be 0, so any message box shown fails the test.
int g_nMessageBoxes = 0;

// Replaces the toolkit's beep, so a refusal is counted instead of sounded.
void CountBeep(UINT)
{
    g_nBeeps++;
}

// Answers every message box with OK at once, so none blocks the run, and counts it.
int CountMessageBox(HWND, LPCSTR, LPCSTR, UINT)
{
    g_nMessageBoxes++;
    return IDOK;
}

// Far from every bar: where the hand rests after a drag that leaves the bars.
void MoveCursorAway()
{
    ::SetCursorPos(::GetSystemMetrics(SM_CXSCREEN) - 2, ::GetSystemMetrics(SM_CYSCREEN) - 2);
}

// Plays the drag as the system's drag loop does: the bars hear enter, over, leave and drop
// through their registered drop targets, in screen coordinates.
DROPEFFECT PlayDrag(COleDataSource& source, const CRect& rectStartScreen)
{
    // The test filled in the plan before the press; Press set its source bar.
    const DragPlan& plan = g_plan;
    if (plan.kind == released)
        return DROPEFFECT_NONE;  // released inside the button: the drag never began
    IDataObject* pData = source.GetDataObject();
    // Both copy and move are offered on each call; the target narrows dwEffect to what it accepts.
    const DWORD dwAllowed = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    const CPoint ptStart = rectStartScreen.CenterPoint();
    DWORD dwEffect = dwAllowed;
    IDropTarget* pSourceTarget = plan.pSource->DropTarget();
    // Every drag begins over the source bar, where the button was pressed.
    pSourceTarget->DragEnter(pData, MK_LBUTTON, POINTL {ptStart.x, ptStart.y}, &dwEffect);
    // The source is left for a drop on another bar and for each drag that does not end on a bar; a
    // drag along its own bar stays entered.
    if (plan.kind != toBar || plan.pTarget != plan.pSource) {
        pSourceTarget->DragLeave();
        if (plan.kind != toBar) {
            // escaped sets this flag and toNowhere clears it; the cases show the first keeps the
            // button and the second removes it.
            WTKGetButtonDragSource().m_bEscapePressed = plan.kind == escaped;
            // The cursor is put off every bar, so the release lies outside them.
            MoveCursorAway();
            return DROPEFFECT_NONE;
        }
    }
    // ptDrop is in the target's client coordinates; the drop target interface takes screen points.
    CPoint ptDrop = plan.ptDrop;
    plan.pTarget->ClientToScreen(&ptDrop);
    const POINTL pt {ptDrop.x, ptDrop.y};
    IDropTarget* pTarget = plan.pTarget->DropTarget();
    // A drag along its own bar already entered it above, so only another bar hears a second
    // DragEnter.
    if (plan.pTarget != plan.pSource) {
        dwEffect = dwAllowed;
        pTarget->DragEnter(pData, MK_LBUTTON | plan.dwKeys, pt, &dwEffect);
    }
    // Reset before DragOver, so the answer reflects this point alone.
    dwEffect = dwAllowed;
    pTarget->DragOver(MK_LBUTTON | plan.dwKeys, pt, &dwEffect);
    ::SetCursorPos(ptDrop.x, ptDrop.y);
    // A target that refuses, such as a locked bar, hears a leave instead of a drop, and the drag
    // ends with no effect.
    if (dwEffect == DROPEFFECT_NONE) {
        pTarget->DragLeave();
        return DROPEFFECT_NONE;
    }
    dwEffect = dwAllowed;
    // The drop carries only the extra keys, without MK_LBUTTON, since the button is up when a real
    // drop happens.
    pTarget->Drop(pData, plan.dwKeys, pt, &dwEffect);
    // The effect the target chose, copy or move, goes back to the bar that started the drag.
    return dwEffect;
}

// The bar's command ids in order, with separators as 0, leaving out the overflow button so lists
// compare without it.
std::vector<UINT> Ids(const CWTKToolBar& bar)
{
    std::vector<UINT> ids;
    for (int i = 0; i < bar.GetCount(); i++) {
        if (bar.GetButton(i) != bar.GetCustomizeButton())
            ids.push_back(bar.GetItemID(i));
    }
    return ids;
}

// A button's rectangle in the bar's client coordinates.
CRect ItemRect(const CWTKToolBar& bar, int nIndex)
{
    CRect rect;
    bar.GetItemRect(nIndex, &rect);
    return rect;
}

// A bar's buttons written as letters: New, Open, Save, Cut, copy, Paste, Bold, pRint, '|' for a
// separator and '>' for the overflow button.
constexpr char kLetters[] = "NOSCcPBR";
// Runs parallel to kLetters: the id at each position belongs to the letter at the same position.
const UINT kLetterIds[] = {ID_TEST_NEW,  ID_TEST_OPEN,  ID_TEST_SAVE, ID_TEST_CUT,
                           ID_TEST_COPY, ID_TEST_PASTE, ID_TEST_BOLD, ID_TEST_PRINT};

// Turns a letter string into an id list for AddBar: '|' becomes 0, a separator, and a character
// not in kLetters, such as '>', is skipped, since the overflow button is switched on separately.
std::vector<UINT> IdsOf(const char* pszLetters)
{
    std::vector<UINT> ids;
    for (const char* p = pszLetters; *p != '\0'; p++) {
        if (*p == '|')
            ids.push_back(0);
        else if (const char* pAt = std::strchr(kLetters, *p))
            ids.push_back(kLetterIds[pAt - kLetters]);
    }
    return ids;
}

// The reverse of IdsOf, also writing the overflow button as '>' and an id missing from the table
// as '?', so a bar's whole state compares as one string, such as "N|SOC".
std::string Letters(const CWTKToolBar& bar)
{
    std::string str;
    for (int i = 0; i < bar.GetCount(); i++) {
        const UINT nID = bar.GetItemID(i);
        const UINT* pEnd = std::end(kLetterIds);
        const UINT* pAt = std::find(std::begin(kLetterIds), pEnd, nID);
        // Checked before the id, so the overflow button is never written as a separator or a
        // letter.
        if (bar.GetButton(i) == bar.GetCustomizeButton())
            str += '>';
        else if (nID == 0)
            str += '|';
        else
            str += pAt != pEnd ? kLetters[pAt - kLetterIds] : '?';
    }
    return str;
}

// Packs client coordinates into a mouse message's lParam as two 16-bit halves, x low and y high.
LPARAM PointParam(CPoint point)
{
    return MAKELPARAM(static_cast<WORD>(point.x), static_cast<WORD>(point.y));
}

// Each test gets a fresh frame and OLE, with the toolkit's hooks redirected: drags go to PlayDrag,
// beeps and message boxes are counted, and the fake sheet is the customise link.
class CustomizeModeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // OLE is started before any bar registers its drop target.
        ASSERT_TRUE(FwOleInit());
        m_pFrame = new CToolBarTestFrame;
        ASSERT_TRUE(m_pFrame->CreateFrame(TRUE));
        // The test frame becomes the application's main window for the length of the test.
        theApp.m_pMainWnd = m_pFrame;
        // Each hook keeps the previous function, and TearDown puts it back.
        m_pfnOldDrag = CWTKToolBar::SetButtonDragFunction(&PlayDrag);
        m_pfnOldBeep = WTKSetBeepFunction(&CountBeep);
        m_pfnOldMessageBox = FwSetMessageBoxFunction(&CountMessageBox);
        g_nMessageBoxes = 0;
        WTKSetCustomizeLink(&m_sheet);
        // Cleared so that a plan left by an earlier test cannot drive this test's drags.
        g_plan = DragPlan();
        g_nBeeps = 0;
    }
    void TearDown() override
    {
        // Customise mode is set through a static call, so it is switched off before the bars go,
        // even when a test stopped part way.
        CWTKToolBar::SetCustomizeMode(FALSE);
        WTKSetCustomizeLink(nullptr);
        WTKSetBeepFunction(m_pfnOldBeep);
        FwSetMessageBoxFunction(m_pfnOldMessageBox);
        // Checked only after the counting function has been restored.
        EXPECT_EQ(g_nMessageBoxes, 0);
        CWTKToolBar::SetButtonDragFunction(m_pfnOldDrag);
        // The bars are destroyed before the frame that parents them.
        DestroyBars();
        theApp.m_pMainWnd = nullptr;
        if (::IsWindow(m_pFrame->GetSafeHwnd()))
            m_pFrame->DestroyWindow();
        // Messages left by the destroyed windows are handled before OLE is shut down.
        PumpPending();
        FwOleTerm();
    }

    // A bar of the given buttons (0: a separator) with the test images; locked, or with the
    // resource's buttons when ids is empty.
    CTestBar* AddBar(const std::vector<UINT>& ids, DWORD dwAlign = CBRS_TOP, BOOL bLocked = FALSE)
    {
        auto pBar = std::make_unique<CTestBar>();
        // Each bar gets its own child id, counting up from one base by how many bars already
        // exist.
        const UINT nId = 0xE830 + static_cast<UINT>(m_bars.size());
        // The resource's buttons are loaded in every case; bLocked passes through to the load.
        if (!pBar->Create(m_pFrame, WS_CHILD | WS_VISIBLE | dwAlign, nId) ||
            !pBar->LoadToolBar(IDR_TEST_TOOLBAR, 0, 0, bLocked))
            return nullptr;
        // An empty list keeps the resource's buttons, which is how the locked bars are made.
        if (!ids.empty()) {
            pBar->RemoveAllButtons();
            for (UINT nButtonId : ids) {
                if (nButtonId == 0)
                    pBar->InsertSeparator();
                else
                    pBar->InsertButton(CWTKToolbarButton(nButtonId, CWTKToolBar::GetDefaultImage(nButtonId)));
            }
        }
        // The fixture owns the bar; the returned pointer stays valid until DestroyBars.
        m_bars.push_back(std::move(pBar));
        // Laid out at once, so the caller can read item rectangles straight away.
        Layout();
        return m_bars.back().get();
    }
    // Also called between drag cases, so each case starts from fresh bars.
    void DestroyBars()
    {
        for (auto& pBar : m_bars) {
            // Only windows that still exist are destroyed.
            if (::IsWindow(pBar->GetSafeHwnd()))
                pBar->DestroyWindow();
        }
        m_bars.clear();
        PumpPending();
    }
    void Layout()
    {
        // The frame places the bars, then each bar places its buttons, and pending messages are
        // handled, so rectangles read afterwards are current.
        m_pFrame->RecalcLayout();
        for (auto& pBar : m_bars)
            pBar->AdjustLocations();
        PumpPending();
    }
    // Returns the edit button as the bar holds it, found by the index InsertButton returns; null
    // if that button is not an edit box.
    static CWTKToolbarEditBoxButton* AddEditBox(CWTKToolBar* pBar, UINT nId)
    {
        const int iIndex = pBar->InsertButton(CWTKToolbarEditBoxButton(nId, -1, ES_AUTOHSCROLL, 120));
        return dynamic_cast<CWTKToolbarEditBoxButton*>(pBar->GetButton(iIndex));
    }
    // A press on a button in customise mode, with the drag played by g_plan.
    static void Press(CTestBar* pBar, int iButton)
    {
        // Press sets only the source; the rest of g_plan is the caller's.
        g_plan.pSource = pBar;
        const CPoint point = ItemRect(*pBar, iButton).CenterPoint();
        // In customise mode the button-down reaches the drag function, which plays g_plan inside
        // this call.
        pBar->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, PointParam(point));
        // A drop off the bars can take the last button away, so the button-up goes only to a
        // window that still exists.
        if (::IsWindow(pBar->GetSafeHwnd()))
            pBar->SendMessage(WM_LBUTTONUP, 0, PointParam(point));
    }
    // A click that selects the button without dragging it.
    static void Select(CTestBar* pBar, int iButton)
    {
        // released makes PlayDrag return at once, so the press is a plain click.
        g_plan.kind = released;
        Press(pBar, iButton);
    }

    CToolBarTestFrame* m_pFrame = nullptr;
    // Owns every bar made by AddBar in creation order; its size gives the next bar's id.
    std::vector<std::unique_ptr<CTestBar>> m_bars;
    CFakeSheet m_sheet;
    CWTKToolBar::ButtonDragFn m_pfnOldDrag = nullptr;
    WTKBeepFn m_pfnOldBeep = nullptr;
    FwMessageBoxFn m_pfnOldMessageBox = nullptr;
};

TEST_F(CustomizeModeTest, HostedControlsStopTakingTheMouseAndComeBackAsTheirCommandsStand)
{
    CTestBar* pBar = AddBar({kN});
    CTestBar* pLocked = AddBar({}, CBRS_TOP, TRUE);
    ASSERT_NE(pBar, nullptr);
    ASSERT_NE(pLocked, nullptr);
    CWTKToolbarEditBoxButton* pEnabled = AddEditBox(pBar, ID_FIND);
    CWTKToolbarEditBoxButton* pDisabled = AddEditBox(pBar, ID_FIND + 1);
    CWTKToolbarEditBoxButton* pOnLocked = AddEditBox(pLocked, ID_FIND + 2);
    ASSERT_TRUE(pEnabled && pDisabled && pOnLocked);
    // The disabled style stands for a disabled command, which the control must follow once
    // customise mode ends.
    const int iDisabled = pBar->ButtonToIndex(pDisabled);
    pBar->SetButtonStyle(iDisabled, pBar->GetButtonStyle(iDisabled) | TBBS_DISABLED);
    Layout();

    const struct {
        const char* name;
        CWTKToolbarEditBoxButton* pButton;
        BOOL bEnabledInMode;
        BOOL bEnabledAfter;
    } rows[] = {
        {"an enabled command's control", pEnabled, FALSE, TRUE},
        {"a disabled command's control", pDisabled, FALSE, FALSE},
        {"a control on a locked bar", pOnLocked, TRUE, TRUE},
    };
    // Entering the mode disables the controls on customisable bars; the locked bar's control stays
    // enabled.
    CWTKToolBar::SetCustomizeMode(TRUE);
    for (const auto& row : rows)
        EXPECT_EQ(::IsWindowEnabled(row.pButton->GetHwnd()), row.bEnabledInMode) << row.name << " in customise mode";

    // The disabled control asks its bar for colours: the button's own, not the bar's.
    const HWND hEdit = pEnabled->GetHwnd();
    // A disabled edit sends WM_CTLCOLORSTATIC to its parent; the bar's answer sets both the brush
    // and the background colour of the DC.
    const HDC hdc = ::GetDC(hEdit);
    const auto hBrush = reinterpret_cast<HBRUSH>(
        pBar->SendMessage(WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(hdc), reinterpret_cast<LPARAM>(hEdit)));
    // The window colour an edit box shows, rather than the bar's face colour.
    EXPECT_EQ(hBrush, ::GetSysColorBrush(COLOR_WINDOW));
    EXPECT_EQ(::GetBkColor(hdc), ::GetSysColor(COLOR_WINDOW));
    ::ReleaseDC(hEdit, hdc);

    // Leaving the mode restores each control by its command: the disabled command's control stays
    // disabled.
    CWTKToolBar::SetCustomizeMode(FALSE);
    for (const auto& row : rows)
        EXPECT_EQ(::IsWindowEnabled(row.pButton->GetHwnd()), row.bEnabledAfter) << row.name << " after customise mode";
}

TEST_F(CustomizeModeTest, DropIndexOnTwoRowsAndOnAColumn)
{
    CTestBar* pRows = AddBar({kN, kO, kS, 0, kC, kCo, kP, 0, ID_TEST_BOLD, ID_TEST_PRINT});
    CTestBar* pColumn = AddBar({kN, kO, kS}, CBRS_LEFT);
    ASSERT_TRUE(pRows && pColumn);
    CWTKToolBar::SetCustomizeMode(TRUE);

    // Two rows: the first separator ends the first one; room for a row more below them.
    pRows->GetButton(3)->m_bWrap = TRUE;
    const int nRowHeight = pRows->GetRowHeight();
    // Tall enough for three rows: two of buttons and one free row below them.
    pRows->SetWindowPos(nullptr, 0, 0, 400, 3 * nRowHeight + 20, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    pRows->AdjustLocations();
    const CRect rNew = ItemRect(*pRows, 0), rSep = ItemRect(*pRows, 3), rCut = ItemRect(*pRows, 4),
                rPrint = ItemRect(*pRows, 9);
    ASSERT_GT(rCut.top, rNew.bottom) << "the bar has two rows";
    CRect rectRows;
    pRows->GetClientRect(rectRows);
    ASSERT_GT(rectRows.bottom, rPrint.bottom + 10);

    // A column with room below its buttons.
    pColumn->SetWindowPos(nullptr, 0, 0, 40, 200, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    pColumn->AdjustLocations();
    const CRect cN = ItemRect(*pColumn, 0), cO = ItemRect(*pColumn, 1), cS = ItemRect(*pColumn, 2);
    CRect rectColumn;
    pColumn->GetClientRect(rectColumn);

    // Each point gives an insert index and the edge the marker sits on; for example, the right end
    // of the first row gives 4, after the separator at 3, so the drop opens the second row, and
    // below the last row gives 10, past Print at 9.
    const struct {
        const char* name;
        CTestBar* pBar;
        CPoint point;
        int nExpected;
        int nEdge;  // the edge the marker stands on
    } cases[] = {
        {"left half of the first button", pRows, CPoint(rNew.left + 2, rNew.CenterPoint().y), 0, rNew.left},
        {"right half of the first button", pRows, CPoint(rNew.right - 2, rNew.CenterPoint().y), 1, rNew.right},
        {"right of the first row", pRows, CPoint(rectRows.right - 2, rNew.CenterPoint().y), 4, rSep.right},
        {"left of the second row", pRows, CPoint(rectRows.left, rCut.CenterPoint().y), 4, rCut.left},
        {"right of the last button", pRows, CPoint(rectRows.right - 2, rPrint.CenterPoint().y), 10, rPrint.right},
        {"below the last row", pRows, CPoint(rCut.left + 2, rPrint.bottom + 10), 10, rPrint.right},
        {"above the column", pColumn, CPoint(cN.CenterPoint().x, rectColumn.top), 0, cN.top},
        {"lower half of the first", pColumn, CPoint(cN.CenterPoint().x, cN.bottom - 2), 1, cN.bottom},
        {"upper half of the second", pColumn, CPoint(cO.CenterPoint().x, cO.top + 2), 1, cO.top},
        {"below the column", pColumn, CPoint(cS.CenterPoint().x, cS.bottom + 20), 3, cS.bottom},
    };
    for (const auto& c : cases) {
        CRect marker;
        // FindDropIndex also fills marker with the rectangle the drop marker would take.
        EXPECT_EQ(c.pBar->FindDropIndex(c.point, marker), c.nExpected) << c.name;
        CRect rectClient;
        c.pBar->GetClientRect(rectClient);
        const BOOL bAcross = c.pBar == pRows;
        // On the horizontal bar the marker is a stroke 6 pixels wide across the edge; on the
        // column it is 6 pixels tall.
        EXPECT_EQ(bAcross ? marker.Width() : marker.Height(), 6) << c.name;
        EXPECT_TRUE(bAcross ? (marker.left <= c.nEdge && c.nEdge <= marker.right)
                            : (marker.top <= c.nEdge && c.nEdge <= marker.bottom))
            << c.name << ": the marker stands on the edge";
        CRect inside;
        // The marker must lie wholly inside the client area, even at the bar's very ends.
        EXPECT_TRUE(inside.IntersectRect(marker, rectClient) && inside == marker) << c.name << ": inside the bar";
    }
}

TEST_F(CustomizeModeTest, DragsEndWhereTheDropTargetsPutThem)
{
    // Stands for a drop at the bar's far right end, past every button.
    constexpr int kPastEnd = -1;
    enum Target { kSame, kOther, kLocked };
    // Worked case: "NOS" with Open pressed, dropped 4 pixels left of P's centre on "CP", lands at
    // index 1, so the other bar reads "COP" and, as a move, the source reads "NS". On its own
    // place, 7 pixels right of centre starts a group and 7 pixels left ends one, while 5 pixels
    // changes nothing.
    const struct {
        const char* name;
        const char* source;
        int iPress;
        DragKind kind;
        Target target;
        const char* other;  // the other bar's buttons, when there is one
        int iDropAt;        // the drop at this button's centre (kPastEnd: the bar's far end)
        int dx;             // and so many pixels along the bar
        DWORD dwKeys;
        const char* sourceAfter;
        const char* otherAfter;
    } cases[] = {
        {"a click keeps the button", "NOS", 1, released, kSame, "", 0, 0, 0, "NOS", ""},
        {"a cancelled drag keeps it", "NOS", 1, escaped, kSame, "", 0, 0, 0, "NOS", ""},
        {"off the bars, the only button goes", "N", 0, toNowhere, kSame, "", 0, 0, 0, "", ""},
        {"to another bar it moves", "NOS", 1, toBar, kOther, "CP", 1, -4, 0, "NS", "COP"},
        {"with Ctrl it is copied", "NOS", 1, toBar, kOther, "CP", 1, -4, MK_CONTROL, "NOS", "COP"},
        {"a locked bar refuses it: dropped off the bars", "NO", 1, toBar, kLocked, "", 1, 0, 0, "N", ""},
        {"past the overflow button it lands before it", "NO", 0, toBar, kOther, "CP>", kPastEnd, 0, 0, "O", "CPN>"},
        {"along its own bar", "NOSCP", 0, toBar, kSame, "", 4, -4, 0, "OSCNP", ""},
        {"along its own bar, its separators closing up", "N|O|SC", 2, toBar, kSame, "", 5, -4, 0, "N|SOC", ""},
        {"on its own place, under 6 pixels on", "NOS", 1, toBar, kSame, "", 1, 5, 0, "NOS", ""},
        {"on its own place, 6 pixels on starts a group", "NOS", 1, toBar, kSame, "", 1, 7, 0, "N|OS", ""},
        {"on its own place, 6 pixels back ends its group", "N|OS", 2, toBar, kSame, "", 2, -7, 0, "NOS", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh bars for each case; DestroyBars at the end of the loop removes them.
        CTestBar* pSource = AddBar(IdsOf(c.source));
        ASSERT_NE(pSource, nullptr);
        CTestBar* pOther = nullptr;
        if (c.target == kOther) {
            pOther = AddBar(IdsOf(c.other));
            // The '>' in the other bar's letters asks for the overflow button, which IdsOf skips.
            if (std::strchr(c.other, '>') != nullptr)
                pOther->EnableCustomizeButton(TRUE);
        } else if (c.target == kLocked) {
            pOther = AddBar({}, CBRS_TOP, TRUE);
        }
        ASSERT_TRUE(c.target == kSame || pOther != nullptr);
        // Kept so the test can show that a locked bar is unchanged by a drop it refused.
        const std::string lockedBefore = pOther != nullptr ? Letters(*pOther) : std::string();
        CWTKToolBar::SetCustomizeMode(TRUE);
        // Rectangles are read only after the bars are laid out in customise mode.
        Layout();

        g_plan = DragPlan();
        g_plan.kind = c.kind;
        g_plan.pTarget = c.target == kSame ? pSource : pOther;
        g_plan.dwKeys = c.dwKeys;
        if (c.kind == toBar) {
            CRect rectClient;
            g_plan.pTarget->GetClientRect(rectClient);
            // For the far end, the first button's rectangle supplies only the row's height.
            const CRect rect = ItemRect(*g_plan.pTarget, c.iDropAt == kPastEnd ? 0 : c.iDropAt);
            // 2 pixels inside the right edge, which lies past the overflow button when the bar has
            // one.
            g_plan.ptDrop = c.iDropAt == kPastEnd ? CPoint(rectClient.right - 2, rect.CenterPoint().y)
                                                  : rect.CenterPoint() + CPoint(c.dx, 0);
        }
        Press(pSource, c.iPress);

        EXPECT_EQ(Letters(*pSource), c.sourceAfter);
        if (c.target == kOther) {
            EXPECT_EQ(Letters(*pOther), c.otherAfter);
        } else if (c.target == kLocked) {
            EXPECT_EQ(Letters(*pOther), lockedBefore);
        }
        // A click selects: the bar becomes the customise target, with the pressed button selected.
        if (c.kind == released) {
            EXPECT_EQ(CWTKToolBar::GetCustomizeTarget(), pSource);
            EXPECT_EQ(pSource->GetCustomizeSelection(), c.iPress);
        }
        EXPECT_EQ(pSource->DropIndex(), -1) << "the marker is gone";
        // Mode off and bars gone, so the next case starts from nothing.
        CWTKToolBar::SetCustomizeMode(FALSE);
        DestroyBars();
    }
}

// The states of the button context menu while it is tracked: read when it opens, then closed
// with Escape through the thread's queue, as the menu's own loop reads it.
struct TrackedMenu {
    // Set when the hook sees the menu open; a case expects FALSE when no menu should appear.
    BOOL bShown = FALSE;
    // The MF_ state of each entry from reset to start group, keyed by command id.
    std::map<UINT, UINT> states;
};
TrackedMenu g_tracked;
// The hook's handle, which CallNextHookEx needs and which the test removes at its end.
HHOOK g_hHook = nullptr;

// A call-window hook on this thread: when the popup is initialised it records the entries' states
// and posts Escape; on WM_ENTERIDLE it ends the menu outright, so tracking cannot hold the test.
LRESULT CALLBACK WatchMenu(int nCode, WPARAM wParam, LPARAM lParam)
{
    const auto* pMsg = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (nCode == HC_ACTION && pMsg->message == WM_INITMENUPOPUP) {
        const auto hMenu = reinterpret_cast<HMENU>(pMsg->wParam);
        g_tracked.bShown = TRUE;
        // Reads every id from reset to start group by command.
        for (UINT nID = ID_WTK_BUTTON_RESET; nID <= ID_WTK_BUTTON_START_GROUP; nID++)
            g_tracked.states[nID] = ::GetMenuState(hMenu, nID, MF_BYCOMMAND);
        ::PostMessageA(pMsg->hwnd, WM_KEYDOWN, VK_ESCAPE, 0);
    } else if (nCode == HC_ACTION && pMsg->message == WM_ENTERIDLE) {
        ::EndMenu();
    }
    // Passes every message on, whatever it recorded.
    return ::CallNextHookEx(g_hHook, nCode, wParam, lParam);
}

TEST_F(CustomizeModeTest, ContextMenuGraysAndChecksItsEntriesForTheButton)
{
    CTestBar* pBar = AddBar({kN, 0, kO, ID_NO_IMAGE, ID_RECENT_FILE});
    CTestBar* pLabels = AddBar({kN, kO});
    CTestBar* pLocked = AddBar({}, CBRS_TOP, TRUE);
    ASSERT_TRUE(pBar && pLabels && pLocked);
    // Appended after Recent, so it sits at index 5, the "a locked button" case.
    pBar->InsertButton(CWTKToolbarButton(kS, CWTKToolBar::GetDefaultImage(kS), "Save", FALSE, TRUE));
    // As the cases below show, Open ends up with image and text and Find with text only.
    pBar->SetButtonDisplay(2, "Open", TRUE, TRUE);
    pBar->SetButtonDisplay(3, "Find", TRUE, FALSE);
    pBar->SetButtonDisplay(4, "Recent", TRUE, FALSE);
    // With text labels on, this bar's buttons show image and text, and the image-only entry is
    // grayed.
    pLabels->EnableTextLabels(TRUE);
    Layout();
    CWTKToolBar::SetCustomizeMode(TRUE);

    const UINT R = ID_WTK_BUTTON_RESET, CI = ID_WTK_BUTTON_COPY_IMAGE, I = ID_WTK_BUTTON_IMAGE, T = ID_WTK_BUTTON_TEXT,
               IT = ID_WTK_BUTTON_IMAGE_AND_TEXT, SG = ID_WTK_BUTTON_START_GROUP;
    // Each case lists the entries expected grayed and checked, and every other entry must be
    // neither; start group is grayed on a bar's first button and checked on a button after a
    // separator.
    const struct {
        const char* name;
        CTestBar* pBar;
        int iButton;
        BOOL bShown;
        std::vector<UINT> grayed;
        std::vector<UINT> checked;
        int nBeeps;
    } cases[] = {
        {"the first button, image only", pBar, 0, TRUE, {SG}, {I}, 0},
        {"after a separator, image and text", pBar, 2, TRUE, {}, {IT, SG}, 0},
        {"text only, without an image", pBar, 3, TRUE, {CI}, {T}, 0},
        {"a locked button", pBar, 5, TRUE, {R}, {I}, 0},
        {"a text label", pLabels, 1, TRUE, {I}, {IT}, 0},
        {"a button that cannot be customised", pBar, 4, FALSE, {}, {}, 0},
        {"a locked bar", pLocked, 0, FALSE, {}, {}, 1},
    };
    // WH_CALLWNDPROC on this thread sees the WM_INITMENUPOPUP that the menu's owner gets when
    // tracking starts.
    g_hHook = ::SetWindowsHookExA(WH_CALLWNDPROC, &WatchMenu, nullptr, ::GetCurrentThreadId());
    ASSERT_NE(g_hHook, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        g_tracked = TrackedMenu();
        g_nBeeps = 0;
        CPoint point = ItemRect(*c.pBar, c.iButton).CenterPoint();
        c.pBar->ClientToScreen(&point);
        // WM_CONTEXTMENU carries screen coordinates; the menu is tracked inside this call and the
        // hook closes it.
        c.pBar->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(c.pBar->GetSafeHwnd()), PointParam(point));
        // Whatever the closed menu left in the queue is handled before the results are read.
        PumpPending();
        EXPECT_EQ(g_tracked.bShown, c.bShown);
        EXPECT_EQ(g_nBeeps, c.nBeeps);
        if (!c.bShown) {
            // No menu also means no selection on that bar.
            EXPECT_EQ(c.pBar->GetCustomizeSelection(), -1);
            continue;
        }
        EXPECT_EQ(c.pBar->GetCustomizeSelection(), c.iButton);
        // Only the entries the hook read are compared, each against the case's grayed and checked
        // lists.
        for (const auto& [nID, nState] : g_tracked.states) {
            const BOOL bGrayed = std::find(c.grayed.begin(), c.grayed.end(), nID) != c.grayed.end();
            const BOOL bChecked = std::find(c.checked.begin(), c.checked.end(), nID) != c.checked.end();
            // != FALSE turns the BOOL into a bool for the comparison with the masked state.
            EXPECT_EQ((nState & MF_GRAYED) != 0, bGrayed != FALSE) << "entry " << nID << " grayed";
            EXPECT_EQ((nState & MF_CHECKED) != 0, bChecked != FALSE) << "entry " << nID << " checked";
        }
    }
    ::UnhookWindowsHookEx(g_hHook);
    // Cleared so that no later test sees a stale handle.
    g_hHook = nullptr;
}

TEST_F(CustomizeModeTest, ContextMenuCommandsChangeTheSelectedButton)
{
    CTestBar* pBar = AddBar({kN, kO, kS, ID_NO_IMAGE_2});
    ASSERT_NE(pBar, nullptr);
    pBar->SetButtonDisplay(3, "Find", TRUE, FALSE);
    Layout();
    CWTKToolBar::SetCustomizeMode(TRUE);
    // Sends a command to the bar as the context menu would, then handles what that command posts.
    auto command = [pBar](UINT nID) {
        pBar->SendMessage(WM_COMMAND, nID, 0);
        PumpPending();
    };
    CWTKToolbarButton* pNew = pBar->GetButton(0);
    CWTKToolbarButton* pNoImage = pBar->GetButton(3);

    // Delete, then start and end a group: the selection follows its button.
    Select(pBar, 1);
    // Deleting the selected Open also clears the selection.
    command(ID_WTK_BUTTON_DELETE);
    EXPECT_EQ(Ids(*pBar), (std::vector<UINT> {kN, kS, ID_NO_IMAGE_2}));
    EXPECT_EQ(pBar->GetCustomizeSelection(), -1);
    Select(pBar, 1);
    // Start group puts a separator before Save, and the selection follows Save to index 2.
    command(ID_WTK_BUTTON_START_GROUP);
    EXPECT_EQ(Ids(*pBar), (std::vector<UINT> {kN, 0, kS, ID_NO_IMAGE_2}));
    EXPECT_EQ(pBar->GetCustomizeSelection(), 2);
    // A second start group on the same button removes the separator again, and the selection goes
    // back to 1.
    command(ID_WTK_BUTTON_START_GROUP);
    EXPECT_EQ(Ids(*pBar), (std::vector<UINT> {kN, kS, ID_NO_IMAGE_2}));
    EXPECT_EQ(pBar->GetCustomizeSelection(), 1);

    // Display modes of a button with an image and a default text.
    struct Display {
        BOOL bImage;
        BOOL bText;
    };
    // Applied in order to New; reset brings back image only, its starting display.
    const struct {
        UINT nCommand;
        Display expected;
    } modes[] = {
        {ID_WTK_BUTTON_TEXT, {FALSE, TRUE}},  {ID_WTK_BUTTON_IMAGE_AND_TEXT, {TRUE, TRUE}},
        {ID_WTK_BUTTON_IMAGE, {TRUE, FALSE}}, {ID_WTK_BUTTON_TEXT, {FALSE, TRUE}},
        {ID_WTK_BUTTON_RESET, {TRUE, FALSE}},
    };
    Select(pBar, 0);
    for (const auto& m : modes) {
        command(m.nCommand);
        EXPECT_EQ(pNew->m_bImage, m.expected.bImage) << "after command " << m.nCommand;
        EXPECT_EQ(pNew->m_bText, m.expected.bText) << "after command " << m.nCommand;
    }
    // No display command changes the text, so New keeps its default.
    EXPECT_STREQ(pNew->m_strText, "New");
    EXPECT_EQ(g_nBeeps, 0);
    EXPECT_EQ(m_sheet.m_nEdits, 0) << "a button with an image needs no appearance dialog";

    // Its image goes to the clipboard.
    ASSERT_TRUE(::OpenClipboard(nullptr));
    ::EmptyClipboard();
    ::CloseClipboard();
    // The clipboard was emptied just before, so a bitmap on it can only have come from this
    // command.
    command(ID_WTK_BUTTON_COPY_IMAGE);
    EXPECT_TRUE(::IsClipboardFormatAvailable(CF_BITMAP));

    // A button without image or text: text beeps and falls back to the image, which only the
    // appearance dialog can give; cancelling it keeps the display, OK takes the new image.
    Select(pBar, 2);
    // The text is cleared, so this button now has neither an image nor a text.
    pNoImage->m_strText.Empty();
    const Display before {pNoImage->m_bImage, pNoImage->m_bText};
    // Text only is refused: one beep, then the appearance dialog opens, and since the fake sheet
    // cancels, the display stays as it was.
    command(ID_WTK_BUTTON_TEXT);
    EXPECT_EQ(g_nBeeps, 1);
    EXPECT_EQ(m_sheet.m_nEdits, 1);
    EXPECT_EQ(pNoImage->m_bImage, before.bImage);
    EXPECT_EQ(pNoImage->m_bText, before.bText);
    // Now the dialog accepts and gives image 2; asking for image only gets it through the dialog,
    // with the bar as the dialog's parent.
    m_sheet.m_bOk = TRUE;
    m_sheet.m_iImage = 2;
    command(ID_WTK_BUTTON_IMAGE);
    EXPECT_EQ(m_sheet.m_nEdits, 2);
    EXPECT_EQ(m_sheet.m_pLastParent, pBar);
    EXPECT_EQ(pNoImage->GetImage(), 2);
    EXPECT_TRUE(pNoImage->m_bImage);
    EXPECT_FALSE(pNoImage->m_bText);

    // A new menu button goes in at the selection through the dialog; cancelled, nothing comes.
    m_sheet.m_bOk = FALSE;
    // A new menu also goes through the sheet's dialog; cancelled, the ids are unchanged.
    command(ID_WTK_BUTTON_NEW_MENU);
    EXPECT_EQ(Ids(*pBar), (std::vector<UINT> {kN, kS, ID_NO_IMAGE_2}));
    m_sheet.m_bOk = TRUE;
    m_sheet.m_iImage = -1;
    m_sheet.m_strText = "&Tools";
    // Accepted with "&Tools" and no image: a menu button with id 0 goes in at the selection,
    // before the no-image button, and becomes the selection.
    command(ID_WTK_BUTTON_NEW_MENU);
    ASSERT_EQ(Ids(*pBar), (std::vector<UINT> {kN, kS, 0, ID_NO_IMAGE_2}));
    auto* pMenuButton = dynamic_cast<CWTKToolbarMenuButton*>(pBar->GetButton(2));
    ASSERT_NE(pMenuButton, nullptr);
    EXPECT_EQ(pBar->GetCustomizeSelection(), 2);
    EXPECT_STREQ(pMenuButton->m_strText, "&Tools");
    EXPECT_TRUE(pMenuButton->m_bText);
    EXPECT_FALSE(pMenuButton->m_bImage);
    // The menu button leaves its mode before TearDown destroys the bar.
    pMenuButton->OnCancelMode();
    PumpPending();
}

TEST_F(CustomizeModeTest, HidingAndShowingABarTellsTheSheet)
{
    CTestBar* pBar = AddBar({kN, kO});
    ASSERT_NE(pBar, nullptr);
    pBar->ShowWindow(SW_HIDE);
    pBar->ShowWindow(SW_SHOW);
    EXPECT_TRUE(m_sheet.m_shown.empty()) << "outside customise mode the sheet hears nothing";

    CWTKToolBar::SetCustomizeMode(TRUE);
    Select(pBar, 1);
    ASSERT_EQ(CWTKToolBar::GetCustomizeTarget(), pBar);
    // Hiding the bar that holds the selection clears both the target and the selection, and the
    // hide and the show reach the sheet in that order.
    pBar->ShowWindow(SW_HIDE);
    EXPECT_EQ(CWTKToolBar::GetCustomizeTarget(), nullptr);
    EXPECT_EQ(pBar->GetCustomizeSelection(), -1);
    pBar->ShowWindow(SW_SHOW);
    const std::vector<std::pair<CWTKToolBar*, BOOL>> expected = {{pBar, FALSE}, {pBar, TRUE}};
    EXPECT_EQ(m_sheet.m_shown, expected);
}

TEST_F(CustomizeModeTest, ResizingAControlButtonByItsRightEdge)
{
    CTestBar* pBar = AddBar({kN});
    ASSERT_NE(pBar, nullptr);
    CWTKToolbarEditBoxButton* pEdit = AddEditBox(pBar, ID_FIND);
    ASSERT_NE(pEdit, nullptr);
    Layout();
    CWTKToolBar::SetCustomizeMode(TRUE);
    const int iEdit = pBar->ButtonToIndex(pEdit);
    // The bar loaded the toolkit's shared resize cursors; the drag shows the horizontal one.
    const WTKGlobalData& g = WTKGetGlobalData();
    // LoadCursor returns the shared handle for a resource cursor, so equal handles show the global
    // data holds these same cursors.
    const HCURSOR hStretch = ::LoadCursorA(FwGetResourceHandle(), MAKEINTRESOURCEA(IDC_WTK_STRETCH));
    ASSERT_NE(hStretch, nullptr);
    EXPECT_EQ(g.hcurStretch, hStretch);
    EXPECT_EQ(g.hcurStretchVert, ::LoadCursorA(FwGetResourceHandle(), MAKEINTRESOURCEA(IDC_WTK_STRETCH_VERT)));

    // The press lands 2 pixels inside the right edge, and the width changes by how far the release
    // lies from the old edge, except that a release 4 pixels out leaves it as it was.
    const struct {
        const char* name;
        int nReleaseFromRight;  // where the button is let go, from its right edge
        int nWidthChange;
    } cases[] = {
        {"widened by 30", 30, 30},
        {"narrowed by 20", -20, -20},
        {"let go near the old edge", 4, 0},
    };
    for (const auto& c : cases) {
        const CRect rect = ItemRect(*pBar, iEdit);
        const int y = rect.CenterPoint().y;
        const CPoint ptRelease(rect.right + c.nReleaseFromRight, y);
        // A press just inside a control's right edge starts a resize instead of a drag.
        pBar->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, PointParam(CPoint(rect.right - 2, y)));
        pBar->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, PointParam(ptRelease));
        // The horizontal stretch cursor shows while the resize is under way.
        EXPECT_EQ(::GetCursor(), hStretch) << c.name;
        pBar->SendMessage(WM_LBUTTONUP, 0, PointParam(ptRelease));
        EXPECT_EQ(ItemRect(*pBar, iEdit).Width(), rect.Width() + c.nWidthChange) << c.name;
        EXPECT_EQ(pBar->GetCustomizeSelection(), iEdit) << c.name;
        // The release ends capture, and the control stays selected.
        EXPECT_EQ(::GetCapture(), nullptr) << c.name;
    }
}

// The items of a menu opened in customise mode take the display commands of the context menu.
TEST_F(CustomizeModeTest, PopupMenuItemsTakeTheirDisplayCommands)
{
    CTestBar* pBar = AddBar({kN});
    ASSERT_NE(pBar, nullptr);
    // The menu is destroyed just after the insert, yet its items still show in the popup, so the
    // button keeps what it needs without this handle.
    HMENU hMenu = ::CreatePopupMenu();
    ::AppendMenuA(hMenu, MF_STRING, ID_TEST_OPEN, "&Open");
    ::AppendMenuA(hMenu, MF_STRING, ID_TEST_SAVE, "&Save");
    // A menu title button with id 0, titled "&File", placed after New at index 1.
    pBar->InsertButton(CWTKToolbarMenuButton(0, hMenu, -1, "&File"));
    ::DestroyMenu(hMenu);
    Layout();
    CWTKToolBar::SetCustomizeMode(TRUE);
    auto* pTitle = dynamic_cast<CWTKToolbarMenuButton*>(pBar->GetButton(1));
    ASSERT_NE(pTitle, nullptr);
    // Clicking the title opens its popup even in customise mode.
    ASSERT_TRUE(pTitle->OnClick(pBar, FALSE));
    ASSERT_NE(pTitle->GetPopupMenu(), nullptr);
    CWTKPopupMenuBar* pItems = pTitle->GetPopupMenu()->GetMenuBar();
    ASSERT_NE(pItems, nullptr);
    ASSERT_EQ(pItems->CommandToIndex(ID_TEST_OPEN), 0);

    // A plain click on the first item selects it in the popup's own bar.
    g_plan.kind = released;
    const CPoint point = ItemRect(*pItems, 0).CenterPoint();
    pItems->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, PointParam(point));
    pItems->SendMessage(WM_LBUTTONUP, 0, PointParam(point));
    ASSERT_EQ(pItems->GetCustomizeSelection(), 0);
    // Text only on a menu item is recorded in the command manager as that command's menu item
    // having no image; image and text clears it again.
    pItems->SendMessage(WM_COMMAND, ID_WTK_BUTTON_TEXT, 0);
    EXPECT_TRUE(WTKGetCmdMgr()->IsMenuItemWithoutImage(ID_TEST_OPEN));
    pItems->SendMessage(WM_COMMAND, ID_WTK_BUTTON_IMAGE_AND_TEXT, 0);
    EXPECT_FALSE(WTKGetCmdMgr()->IsMenuItemWithoutImage(ID_TEST_OPEN));
    // Closes the popup before teardown.
    pTitle->OnCancelMode();
    PumpPending();
}

// Holds a drag of a button over its own bar while the bar is copied, then cancels it.
struct HeldDrag {
    // Where the bar is copied; points at the test's own canvas.
    Canvas* pShot = nullptr;
    // -1 until the drag has been held.
    int iDropIndex = -1;
    CRect rectMarker;
};
HeldDrag g_held;

// Drag function for the screenshot: it enters the source bar at g_plan.ptDrop, paints the bar with
// the marker showing, copies it and keeps the marker's state, then leaves and sets the Escape
// flag, so the bar treats the drag as cancelled and keeps the button.
DROPEFFECT HoldForScreenshot(COleDataSource& source, const CRect& /*rectStartScreen*/)
{
    CTestBar* pBar = g_plan.pSource;
    IDropTarget* pTarget = pBar->DropTarget();
    CPoint point = g_plan.ptDrop;
    pBar->ClientToScreen(&point);
    const POINTL pt {point.x, point.y};
    DWORD dwEffect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    pTarget->DragEnter(source.GetDataObject(), MK_LBUTTON, pt, &dwEffect);
    dwEffect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    pTarget->DragOver(MK_LBUTTON, pt, &dwEffect);
    // Painted at once, children included, so the copy shows the marker and not an old frame.
    pBar->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE | RDW_ALLCHILDREN);
    g_held.pShot->CopyFromWindow(pBar->GetSafeHwnd(), false);
    g_held.iDropIndex = pBar->DropIndex();
    g_held.rectMarker = pBar->DropMarker();
    // The leave clears the marker, which the test checks afterwards.
    pTarget->DragLeave();
    WTKGetButtonDragSource().m_bEscapePressed = TRUE;
    return DROPEFFECT_NONE;
}

TEST_F(CustomizeModeTest, ScreenshotOfASelectedButtonAndTheDropMarker)
{
    CTestBar* pBar = AddBar({kN, kO, kS, 0, kC, kCo, kP});
    ASSERT_NE(pBar, nullptr);
    CWTKToolBar::SetCustomizeMode(TRUE);
    CRect rectClient;
    pBar->GetClientRect(rectClient);
    // The canvas takes the bar's client size, since the whole client area is copied.
    Canvas shot(rectClient.Width(), rectClient.Height());
    g_held = HeldDrag();
    g_held.pShot = &shot;

    // Open dragged between Cut and Copy.
    const CRect rCopy = ItemRect(*pBar, 5);
    // 2 pixels into Copy's left half gives Copy's own index, 5, which lies between Cut and Copy.
    g_plan.ptDrop = CPoint(rCopy.left + 2, rCopy.CenterPoint().y);
    // Replaces PlayDrag for this test only; TearDown restores the function that SetUp saved.
    CWTKToolBar::SetButtonDragFunction(&HoldForScreenshot);
    Press(pBar, 1);
    EXPECT_TRUE(shot.WritePng(ScreenshotFolder() + "\\custmode_drop_marker.png"));

    EXPECT_EQ(g_held.iDropIndex, 5);
    // Both the marker and the selection frame are drawn in the bar's text colour.
    const COLORREF clrMark = WTKGetGlobalData().clrBarText;
    const CRect& marker = g_held.rectMarker;
    // The stroke runs down the middle column of the 6-pixel marker: with the left edge at x, the
    // middle column is x + 3.
    const int xMiddle = marker.left + marker.Width() / 2;
    for (int y = marker.top; y < marker.bottom; y++)
        EXPECT_EQ(shot.Pixel(xMiddle, y), clrMark) << "the marker's stroke at y " << y;
    EXPECT_EQ(shot.Pixel(marker.left, marker.top), clrMark) << "its top serif";
    EXPECT_EQ(shot.Pixel(marker.right - 1, marker.bottom - 1), clrMark) << "its bottom serif";
    const CRect rOpen = ItemRect(*pBar, 1);
    // Two rows of the selection frame along Open's top edge: twice its width in pixels of the mark
    // colour.
    EXPECT_EQ(shot.Count(clrMark, CRect(rOpen.left, rOpen.top, rOpen.right, rOpen.top + 2)), 2 * rOpen.Width())
        << "the selection's frame";

    // The cancelled drag left the button selected where it was, and no marker.
    EXPECT_EQ(Ids(*pBar), (std::vector<UINT> {kN, kO, kS, 0, kC, kCo, kP}));
    EXPECT_EQ(pBar->GetCustomizeSelection(), 1);
    EXPECT_EQ(pBar->DropIndex(), -1);
    EXPECT_TRUE(pBar->DropMarker().IsRectEmpty());
}

// Not customise mode but the menu bar's own drag: while the bar is dragged a thread mouse hook
// waits for the release and then says which work area the drop belongs to.
TEST_F(CustomizeModeTest, MenuBarDragHookGivesTheDropTheWorkAreaOnceThenGoes)
{
    // Docking is enabled so the menu bar gets a dock context.
    m_pFrame->EnableDocking(CBRS_ALIGN_ANY);
    CWTKMenuBar bar;
    ASSERT_TRUE(bar.Create(m_pFrame, WS_CHILD | WS_VISIBLE | CBRS_TOP));
    bar.EnableDocking(CBRS_ALIGN_ANY);
    m_pFrame->DockControlBar(&bar);
    Layout();
    CDockContext* pContext = bar.m_pDockContext;
    ASSERT_NE(pContext, nullptr);

    // A layout while no drag is running installs no hook.
    bar.CalcDynamicLayout(-1, LM_HORZ | LM_HORZDOCK);
    EXPECT_EQ(CWTKMenuBar::GetDragHookBar(), nullptr) << "no hook without a drag";
    // The dragging flag is set directly, so the next layout runs as if the bar were being dragged
    // and installs the hook.
    pContext->m_bDragging = TRUE;
    bar.CalcDynamicLayout(-1, LM_HORZ | LM_HORZDOCK);
    ASSERT_EQ(CWTKMenuBar::GetDragHookBar(), &bar);

    // Moves pass; the release stores the origin of the work area that holds the bar.
    MOUSEHOOKSTRUCT info {};
    // The hook procedure is called directly with a hand-made mouse record at the current cursor.
    info.hwnd = bar.GetSafeHwnd();
    ::GetCursorPos(&info.pt);
    // A move leaves the origin unset.
    CWTKMenuBar::DragMouseHookProc(HC_ACTION, WM_MOUSEMOVE, reinterpret_cast<LPARAM>(&info));
    EXPECT_FALSE(pContext->m_bWorkAreaOriginSet);
    CWTKMenuBar::DragMouseHookProc(HC_ACTION, WM_LBUTTONUP, reinterpret_cast<LPARAM>(&info));
    // The expected origin is taken from the work area that the system parameters report.
    RECT rectWork {};
    ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &rectWork, 0);
    EXPECT_TRUE(pContext->m_bWorkAreaOriginSet);
    EXPECT_EQ(pContext->m_ptWorkAreaOrigin, CPoint(rectWork.left, rectWork.top));
    EXPECT_EQ(CWTKMenuBar::GetDragHookBar(), nullptr) << "the hook went with the release";

    // A bar that moves lets go of the hook as well.
    bar.CalcDynamicLayout(-1, LM_HORZ | LM_HORZDOCK);
    ASSERT_EQ(CWTKMenuBar::GetDragHookBar(), &bar);
    // A one-pixel move of the bar while the hook is in place removes the hook as well.
    bar.SetWindowPos(nullptr, 0, 1, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(CWTKMenuBar::GetDragHookBar(), nullptr);
    // The flag is cleared before the bar goes, since the dock context belongs to the bar.
    pContext->m_bDragging = FALSE;
    bar.DestroyWindow();
}

}  // namespace
