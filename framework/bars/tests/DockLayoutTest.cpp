// Bars docked on three sides in rows, the pane taking the rest; delayed hiding at idle; a
// screenshot of a frame with two rows on top and a floating bar.
#include "BarsTestSupport.h"
#include "Canvas.h"

#include <memory>

namespace {

class DockLayoutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fresh frame for every test, its layout finished by the pump.
        m_pFrame = new CDockTestFrame;
        ASSERT_TRUE(m_pFrame->CreateFrame());
        PumpPending();
    }
    void TearDown() override
    {
        // A test may already have destroyed the frame; only a live window is destroyed.
        if (::IsWindow(m_hWndFrame()))
            m_pFrame->DestroyWindow();
        PumpPending();
    }
    HWND m_hWndFrame() const { return m_pFrame ? m_pFrame->m_hWnd : nullptr; }

    CDockTestFrame* m_pFrame = nullptr;
};

// A dock bar class of a frame's own, as a toolkit gives its frames.
class CCountedDockBar : public CDockBar {
    // Dynamic creation lets the frame make dock bars of this class from its runtime class.
    DECLARE_DYNCREATE(CCountedDockBar)
public:
    // Counts constructions, so the test sees how many dock bars of this class EnableDocking made.
    CCountedDockBar() { ++s_nMade; }
    static int s_nMade;
};
IMPLEMENT_DYNCREATE(CCountedDockBar, CDockBar)
int CCountedDockBar::s_nMade = 0;

// EnableDocking makes each side's dock bar of the frame's dock bar class, once; a class that is
// no dock bar is not used.
TEST(DockBarClassTest, EnableDockingMakesTheFramesDockBarClass)
{
    // No class gives plain dock bars; the counted class gives four, one per side; CWnd is no dock
    // bar, so plain dock bars are made and the count stays zero.
    const struct {
        CRuntimeClass* pClass;
        CRuntimeClass* pExpected;
        int nMade;
    } cases[] = {
        {nullptr, RUNTIME_CLASS(CDockBar), 0},
        {RUNTIME_CLASS(CCountedDockBar), RUNTIME_CLASS(CCountedDockBar), 4},
        {RUNTIME_CLASS(CWnd), RUNTIME_CLASS(CDockBar), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pClass ? c.pClass->m_lpszClassName : "no class");
        // The counter is shared by all cases, so each case starts it at zero.
        CCountedDockBar::s_nMade = 0;
        auto* pFrame = new CFrameWnd;
        ASSERT_TRUE(pFrame->Create(nullptr, "Dock bar class", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200)));
        // Set before EnableDocking, which is where the side dock bars are made.
        pFrame->m_pDockBarClass = c.pClass;
        pFrame->EnableDocking(CBRS_ALIGN_ANY);
        for (UINT nID : {FW_IDW_DOCKBAR_TOP, FW_IDW_DOCKBAR_BOTTOM, FW_IDW_DOCKBAR_LEFT, FW_IDW_DOCKBAR_RIGHT}) {
            CControlBar* pBar = pFrame->GetControlBar(nID);
            ASSERT_NE(nullptr, pBar);
            EXPECT_EQ(c.pExpected, pBar->GetRuntimeClass());
        }
        EXPECT_EQ(c.nMade, CCountedDockBar::s_nMade);
        pFrame->DestroyWindow();
        PumpPending();
    }
}

TEST_F(DockLayoutTest, BarsTakeTheirSidesInRowsAndThePaneGetsTheRest)
{
    CDockTestFrame& f = *m_pFrame;
    CRect client;
    f.GetClientRect(&client);
    const CSize a = f.m_barA.CalcFixedLayout(FALSE, TRUE), b = f.m_barB.CalcFixedLayout(FALSE, TRUE);
    // C is measured vertically because it is docked on the left; D is horizontal on the bottom.
    const CSize c = f.m_barC.CalcFixedLayout(FALSE, FALSE), d = f.m_barD.CalcFixedLayout(FALSE, TRUE);
    // For example, rows 26 and 28 high give top 54, where C and the left dock bar begin.
    const int top = a.cy + b.cy;
    const struct {
        const char* what;
        CWnd* pWnd;
        CRect expected;
    } rows[] = {
        {"bar A, first row on top", &f.m_barA, CRect(CPoint(0, 0), a)},
        {"bar B, second row on top", &f.m_barB, CRect(CPoint(0, a.cy), b)},
        {"bar C, left below the top rows", &f.m_barC, CRect(CPoint(0, top), c)},
        {"bar D, bottom", &f.m_barD, CRect(CPoint(0, client.bottom - d.cy), d)},
        {"top dock bar, full width", f.GetControlBar(FW_IDW_DOCKBAR_TOP), CRect(0, 0, client.right, top)},
        {"left dock bar, between", f.GetControlBar(FW_IDW_DOCKBAR_LEFT), CRect(0, top, c.cx, client.bottom - d.cy)},
        {"pane, the rest", &f.m_wndPane, CRect(c.cx, top, client.right, client.bottom - d.cy)},
    };
    for (const auto& row : rows) {
        ASSERT_NE(row.pWnd, nullptr) << row.what;
        EXPECT_EQ(RectInClient(&f, row.pWnd), row.expected) << row.what;
    }
    // The rows as the dock bar's array holds them: null, A, null, B, null.
    auto* pTop = static_cast<CDockBar*>(f.GetControlBar(FW_IDW_DOCKBAR_TOP));
    // Each row is preceded by a null and the last one is followed by a null, so two rows give five
    // entries.
    ASSERT_EQ(pTop->m_arrBars.GetSize(), 5);
    EXPECT_EQ(pTop->m_arrBars[1], &f.m_barA);
    EXPECT_EQ(pTop->m_arrBars[3], &f.m_barB);
    EXPECT_EQ(pTop->m_arrBars[0], nullptr);
    EXPECT_EQ(pTop->m_arrBars[2], nullptr);
    EXPECT_EQ(pTop->m_arrBars[4], nullptr);
    // The count skips the nulls and gives only the two bars.
    EXPECT_EQ(pTop->GetDockedCount(), 2);
}

TEST_F(DockLayoutTest, ADelayedHideLaysOutAtIdle)
{
    CDockTestFrame& f = *m_pFrame;
    const CSize a = f.m_barA.CalcFixedLayout(FALSE, TRUE), b = f.m_barB.CalcFixedLayout(FALSE, TRUE);
    // bDelay TRUE only marks the bar for hiding; its style and the layout change at idle.
    f.ShowControlBar(&f.m_barB, FALSE, TRUE);
    EXPECT_TRUE(f.m_barB.GetStyle() & WS_VISIBLE) << "nothing happens before idle";
    EXPECT_FALSE(f.m_barB.IsVisible());
    EXPECT_EQ(RectInClient(&f, &f.m_wndPane).top, a.cy + b.cy);
    RunIdle();
    EXPECT_FALSE(f.m_barB.GetStyle() & WS_VISIBLE);
    EXPECT_EQ(RectInClient(&f, &f.m_wndPane).top, a.cy) << "the second row went";
    auto* pTop = static_cast<CDockBar*>(f.GetControlBar(FW_IDW_DOCKBAR_TOP));
    // Only bar A is still counted as visible in the top dock bar.
    EXPECT_EQ(pTop->GetDockedVisibleCount(), 1);
    // Shown again with delay; after idle B takes its old second row.
    f.ShowControlBar(&f.m_barB, TRUE, TRUE);
    RunIdle();
    EXPECT_EQ(RectInClient(&f, &f.m_wndPane).top, a.cy + b.cy);
    EXPECT_EQ(RectInClient(&f, &f.m_barB).TopLeft(), CPoint(0, a.cy)) << "back in its row";
}

TEST_F(DockLayoutTest, ScreenshotShowsTwoRowsOnTopAndAFloatingBar)
{
    CDockTestFrame& f = *m_pFrame;
    // A fifth bar floats over the pane, as a small tool window with its caption.
    CTestBar floating(4, TRUE, RGB(160, 0, 160));
    ASSERT_TRUE(floating.Create(&f, kIdChildBar, "Floating", CBRS_TOP | CBRS_GRIPPER | CBRS_BORDER_3D));
    floating.EnableDocking(CBRS_ALIGN_ANY);
    CRect pane = ScreenRect(&f.m_wndPane);
    // 120 pixels right of and 80 below the pane's top-left corner, in screen coordinates.
    f.FloatControlBar(&floating, pane.TopLeft() + CPoint(120, 80));
    ASSERT_TRUE(floating.IsFloating());
    CMiniDockFrameWnd* pMini = FloatingFrame(&floating);
    ASSERT_NE(pMini, nullptr);
    EXPECT_TRUE(pMini->IsWindowVisible());
    EXPECT_TRUE(pMini->GetExStyle() & WS_EX_TOOLWINDOW);
    CString strCaption;
    pMini->GetWindowText(strCaption);
    EXPECT_STREQ(strCaption, "Floating") << "the floating caption is the bar's text";
    // The shot copies the screen, so the frame must be in front and fully painted before it.
    f.SetForegroundWindow();
    f.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
    pMini->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
    PumpPending();

    CRect rectFrame = ScreenRect(&f);
    Canvas shot(rectFrame.Width(), rectFrame.Height());
    HDC hScreen = ::GetDC(nullptr);
    ::BitBlt(shot.Handle(), 0, 0, rectFrame.Width(), rectFrame.Height(), hScreen, rectFrame.left, rectFrame.top,
             SRCCOPY);
    ::ReleaseDC(nullptr, hScreen);
    EXPECT_TRUE(shot.WritePng(ScreenshotFolder() + "\\bars_docked_and_floating.png"));

    // The gripper's ridge at the start of bar A, and a button's glyph, are where they belong.
    CRect a = ScreenRect(&f.m_barA);
    // Shifted into the shot's coordinates, whose origin is the frame's top-left corner.
    a.OffsetRect(-rectFrame.left, -rectFrame.top);
    const int yMid = a.top + a.Height() / 2;
    // The ridge: highlight two pixels left of where the left border ends, shadow right at it.
    EXPECT_EQ(shot.Pixel(a.left + f.m_barA.m_cxLeftBorder - 2, yMid), ::GetSysColor(COLOR_BTNHIGHLIGHT)) << "gripper";
    EXPECT_EQ(shot.Pixel(a.left + f.m_barA.m_cxLeftBorder, yMid), ::GetSysColor(COLOR_BTNSHADOW)) << "gripper";
    CRect button = f.m_barA.ButtonRect(0);
    f.m_barA.ClientToScreen(&button);
    button.OffsetRect(-rectFrame.left, -rectFrame.top);
    EXPECT_EQ(shot.Pixel(button.CenterPoint().x, button.CenterPoint().y), RGB(200, 0, 0)) << "button glyph";
    floating.DestroyWindow();
}

}  // namespace
