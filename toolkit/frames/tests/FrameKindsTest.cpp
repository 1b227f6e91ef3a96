// What the four toolkit frame kinds (single-document, MDI and the two in-place frames) do alike:
// a toolbar takes its tooltip text from the frame it sits in, a frame going away leaves the
// keyboard manager no copy of the table it destroys, and a menu torn off a toolbar of an MDI or
// in-place frame floats in a floating frame of that frame, stays in its list and docks back there.
#include "CursorMover.h"
#include "MDITestSupport.h"

#include "frames/WTKDockingConstants.h"
#include "frames/WTKFrameWnd.h"
#include "frames/WTKMiniDockFrameWnd.h"
#include "frames/WTKOleDocIPFrameWnd.h"
#include "frames/WTKOleIPFrameWnd.h"
#include "frames/WTKPopupOwnerFrame.h"

#include "command_bars/WTKPopupMenu.h"
#include "command_bars/WTKToolBar.h"
#include "command_bars/WTKToolbarMenuButton.h"

#include "foundation/WTKKeyboardManager.h"

#include "bars/BarToolTip.h"

#include <string>
#include <vector>

namespace {

class FrameKindsTest : public MDITestBase {};

// The tooltip-text hook's answers: the text for one command, and every button asked about.
struct TipAnswers {
    UINT uiTipCommand = 0;
    std::vector<UINT> asked;
};

template <class TFrame>
class CTipFrame : public TFrame, public TipAnswers {
public:
    BOOL GetToolbarButtonToolTipText(CWTKToolbarButton* pButton, CString& strTTText) override
    {
        asked.push_back(pButton->m_nID);
        if (pButton->m_nID != uiTipCommand)
            return FALSE;
        strTTText = "Said by the frame";
        return TRUE;
    }
};

// A visible frame of one kind, owned by pOwner (an in-place frame's container) when given; null
// when it could not be made.
template <class TFrame>
TFrame* MakeFrame(CWnd* pOwner, DWORD dwStyle = WS_OVERLAPPEDWINDOW)
{
    auto* pFrame = new TFrame;
    if (!pFrame->Create(nullptr, "Frame kind", dwStyle, CRect(120, 90, 560, 400), pOwner))
        return nullptr;
    pFrame->ShowWindow(SW_SHOW);
    PumpPending();
    return pFrame;
}

struct TipKind {
    const char* name;
    CFrameWnd* (*pfnMake)(TipAnswers*& pAnswers);
};

template <class TFrame>
CFrameWnd* MakeTipFrame(TipAnswers*& pAnswers)
{
    auto* pFrame = MakeFrame<CTipFrame<TFrame>>(nullptr);
    pAnswers = pFrame;
    return pFrame;
}

const TipKind kTipKinds[] = {
    {"single-document frame", &MakeTipFrame<CWTKFrameWnd>},
    {"MDI frame", &MakeTipFrame<CWTKMDIFrameWnd>},
    {"in-place frame", &MakeTipFrame<CWTKOleIPFrameWnd>},
    {"document in-place frame", &MakeTipFrame<CWTKOleDocIPFrameWnd>},
};

// The tooltip a toolbar gives for its button nIndex: the tool id and text, -1 and "" for none.
std::pair<INT_PTR, std::string> ToolTipOf(CWTKToolBar* pBar, int nIndex)
{
    CRect rect;
    pBar->GetItemRect(nIndex, &rect);
    TTTOOLINFOA ti {};
    ti.cbSize = sizeof(ti);
    const INT_PTR nTool = pBar->OnToolHitTest(rect.CenterPoint(), &ti);
    std::string strText = ti.lpszText != nullptr ? ti.lpszText : "";
    CBarToolTip::FreeText(ti.lpszText);
    return {nTool, strText};
}

TEST_F(FrameKindsTest, EveryFrameKindGivesItsToolbarsTheTooltipText)
{
    for (const TipKind& kind : kTipKinds) {
        SCOPED_TRACE(kind.name);
        TipAnswers* pAnswers = nullptr;
        CFrameWnd* pFrame = kind.pfnMake(pAnswers);
        ASSERT_NE(pFrame, nullptr);
        CWTKToolBar* pBar = AddTestToolBar(pFrame, FALSE);
        ASSERT_NE(pBar, nullptr);
        pAnswers->uiTipCommand = ID_MDI_TEST_SAVE;

        // The strip's commands have no strings: only the frame has a text to give.
        EXPECT_EQ(ToolTipOf(pBar, 2), std::make_pair(INT_PTR {ID_MDI_TEST_SAVE}, std::string("Said by the frame")));
        EXPECT_EQ(ToolTipOf(pBar, 3), std::make_pair(INT_PTR {-1}, std::string()));
        EXPECT_EQ(pAnswers->asked, (std::vector<UINT> {ID_MDI_TEST_SAVE, ID_MDI_TEST_CUT}));
        pFrame->DestroyWindow();
        PumpPending();
    }
}

// ---- Accelerator tables ----

struct DestroyKind {
    const char* name;
    CFrameWnd* (*pfnMake)();
};

template <class TFrame>
CFrameWnd* MakePlainFrame()
{
    return MakeFrame<TFrame>(nullptr);
}

const DestroyKind kDestroyKinds[] = {
    {"single-document frame", &MakePlainFrame<CWTKFrameWnd>},
    {"MDI frame", &MakePlainFrame<CWTKMDIFrameWnd>},
    {"in-place frame", &MakePlainFrame<CWTKOleIPFrameWnd>},
    {"document in-place frame", &MakePlainFrame<CWTKOleDocIPFrameWnd>},
};

// The keyboard manager keeps a copy of the last table it read, by handle. A frame destroys the
// table installed on it when it goes; a table made later may get the same handle, which here
// another frame simply holds: it must not be answered from the destroyed table's copy.
TEST_F(FrameKindsTest, AFrameGoingAwayLeavesNoCopyOfItsTableBehind)
{
    for (const DestroyKind& kind : kDestroyKinds) {
        SCOPED_TRACE(kind.name);
        CFrameWnd* pFrame = kind.pfnMake();
        ASSERT_NE(pFrame, nullptr);
        ACCEL accel = {FVIRTKEY | FCONTROL, 'K', ID_MDI_TEST_PASTE};
        const HACCEL hTable = ::CreateAcceleratorTableA(&accel, 1);
        ASSERT_NE(hTable, nullptr);
        pFrame->m_hAccelTable = hTable;
        CString strKeys;
        ASSERT_TRUE(CWTKKeyboardManager::FindDefaultAccelerator(ID_MDI_TEST_PASTE, strKeys, pFrame, TRUE));
        pFrame->DestroyWindow();
        PumpPending();
        EXPECT_EQ(::CopyAcceleratorTableA(hTable, nullptr, 0), 0) << "the frame destroyed its table";

        CFrameWnd* pOther = MakeFrame<CFrameWnd>(nullptr);
        ASSERT_NE(pOther, nullptr);
        pOther->m_hAccelTable = hTable;
        EXPECT_FALSE(CWTKKeyboardManager::FindDefaultAccelerator(ID_MDI_TEST_PASTE, strKeys, pOther, TRUE))
            << "answered " << strKeys.GetString() << " from the destroyed table";
        pOther->m_hAccelTable = nullptr;
        pOther->DestroyWindow();
        PumpPending();
    }
}

// ---- Tear-off ----

constexpr UINT kToolsTearOffID = 0xE872;

// A "Tools" button (Cut, Copy) that tears off as kToolsTearOffID, on pBar; null when the bar
// took no button.
CWTKToolbarMenuButton* AddToolsButton(CWTKToolBar* pBar)
{
    HMENU hMenu = ::CreatePopupMenu();
    ::AppendMenuA(hMenu, MF_STRING, ID_MDI_TEST_CUT, "Cu&t");
    ::AppendMenuA(hMenu, MF_STRING, ID_MDI_TEST_COPY, "&Copy");
    CWTKToolbarMenuButton button(0, hMenu, -1, "T&ools");
    ::DestroyMenu(hMenu);
    button.m_bText = TRUE;
    button.SetTearOff(kToolsTearOffID);
    const int nIndex = pBar->InsertButton(button);
    pBar->GetParentFrame()->RecalcLayout();
    PumpPending();
    return dynamic_cast<CWTKToolbarMenuButton*>(pBar->GetButton(nIndex));
}

// What a person does: the press on the menu's tear-off strip and the move off it start the
// tear-off; the moves and the release already posted come during the drag.
void TearOffByMouse(CWTKPopupMenu* pPopup, CWnd* pFrame, CPoint ptDrop)
{
    CursorMover mover;
    mover.PostMove(ptDrop);
    pFrame->PostMessage(WM_MOUSEMOVE);
    pFrame->PostMessage(WM_LBUTTONUP);
    const CRect rectStrip = pPopup->GetTearOffRect();
    const CPoint ptStrip = rectStrip.CenterPoint();
    pPopup->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(ptStrip.x, ptStrip.y));
    pPopup->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(ptStrip.x, rectStrip.bottom + 30));
    PumpPending();
}

CRect ScreenRectOf(CWnd* pWnd)
{
    CRect rect;
    pWnd->GetWindowRect(&rect);
    return rect;
}

// The frame a menu is torn off from: the MDI frame itself, or an in-place frame that the MDI
// frame contains, active and so the popup owner frame.
struct TearOffKind {
    const char* name;
    CFrameWnd* (*pfnMake)(CMDITestFrame* pContainer);
};

CFrameWnd* UseMDIFrame(CMDITestFrame* pContainer)
{
    return pContainer;
}

template <class TFrame>
CFrameWnd* MakeActiveInPlaceFrame(CMDITestFrame* pContainer)
{
    TFrame* pFrame = MakeFrame<TFrame>(pContainer, WS_POPUP | WS_CAPTION | WS_THICKFRAME | WS_CLIPCHILDREN);
    if (pFrame == nullptr)
        return nullptr;
    pFrame->EnableDocking(CBRS_ALIGN_ANY);
    pFrame->SetActiveWindow();
    PumpPending();
    return pFrame;
}

const TearOffKind kTearOffKinds[] = {
    {"MDI frame", &UseMDIFrame},
    {"in-place frame", &MakeActiveInPlaceFrame<CWTKOleIPFrameWnd>},
    {"document in-place frame", &MakeActiveInPlaceFrame<CWTKOleDocIPFrameWnd>},
};

TEST_F(FrameKindsTest, AMenuTornOffFloatsInItsOwnFrameAndDocksBackThere)
{
    for (const TearOffKind& kind : kTearOffKinds) {
        SCOPED_TRACE(kind.name);
        // A new MDI frame each time, holding no bar of an earlier case.
        TearDown();
        SetUp();
        CWTKPopupOwnerFrame::Set(nullptr);
        CFrameWnd* pFrame = kind.pfnMake(m_pFrame);
        ASSERT_NE(pFrame, nullptr);
        const bool bInPlace = pFrame != m_pFrame;
        if (bInPlace) {
            ASSERT_EQ(CWTKPopupOwnerFrame::Get(), pFrame) << "the active in-place frame owns the popups";
        }
        CWTKToolBar* pBar = AddTestToolBar(pFrame, TRUE);
        ASSERT_NE(pBar, nullptr);
        CWTKToolbarMenuButton* pTools = AddToolsButton(pBar);
        ASSERT_NE(pTools, nullptr);
        ASSERT_TRUE(pTools->OpenPopupMenu(pBar));
        PumpPending();
        CWTKPopupMenu* pPopup = pTools->GetPopupMenu();
        ASSERT_NE(pPopup, nullptr);
        ASSERT_FALSE(pPopup->GetTearOffRect().IsRectEmpty());

        const CRect rectFrame = ScreenRectOf(pFrame);
        const CPoint ptDrop(rectFrame.left + 200, rectFrame.top + 180);
        TearOffByMouse(pPopup, pFrame, ptDrop);

        auto* pTorn = dynamic_cast<CWTKToolBar*>(pFrame->GetControlBar(kToolsTearOffID));
        ASSERT_NE(pTorn, nullptr) << "the bar is the frame's own";
        EXPECT_EQ(pTorn->m_pDockSite, pFrame);
        if (bInPlace) {
            EXPECT_EQ(m_pFrame->GetControlBar(kToolsTearOffID), nullptr);
            EXPECT_TRUE(m_pFrame->GetFrameHelper()->GetTearOffBars().IsEmpty());
        }
        CWTKFrameHelper* pHelper = CWTKFrameHelper::FromFrame(pFrame);
        ASSERT_NE(pHelper, nullptr);
        EXPECT_NE(pHelper->GetTearOffBars().Find(pTorn), nullptr);
        EXPECT_EQ(pTorn->GetCount(), 2);

        // It floats in the toolkit's floating frame of this frame, where the mouse let it go.
        ASSERT_TRUE(pTorn->IsFloating());
        CWnd* pFloating = pTorn->GetParentFrame();
        ASSERT_NE(dynamic_cast<CWTKMiniDockFrameWnd*>(pFloating), nullptr);
        EXPECT_EQ(pFloating->GetParent(), pFrame);
        const CRect rectFloating = ScreenRectOf(pFloating);
        EXPECT_EQ(rectFloating.left, ptDrop.x - rectFloating.Width() / 2);
        EXPECT_EQ(rectFloating.top, ptDrop.y - 5);
        EXPECT_EQ(CWTKPopupMenu::GetActiveMenu(), nullptr);
        EXPECT_EQ(::GetCapture(), nullptr);

        // A double-click on its caption docks it in this frame.
        pFloating->SendMessage(WM_NCLBUTTONDBLCLK, HTCAPTION, MAKELPARAM(rectFloating.left + 20, rectFloating.top + 5));
        PumpPending();
        ASSERT_NE(pTorn->m_pDockBar, nullptr);
        EXPECT_FALSE(pTorn->IsFloating());
        EXPECT_EQ(pTorn->m_pDockBar->GetParent(), pFrame);

        if (bInPlace) {
            pFrame->DestroyWindow();
            PumpPending();
        }
    }
    CWTKPopupOwnerFrame::Set(nullptr);
}

}  // namespace
