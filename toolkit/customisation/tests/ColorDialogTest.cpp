// The "Colors" dialog and its pickers: component snapping, the honeycomb of 127 cells and its
// rings, the row of greys, clicks, keys and modified drags, the custom page's edits both ways
// without feeding back, the platform chooser on low-colour screens, and screenshots of both
// pages.
#include "ColorTestSupport.h"

#include "customisation/ColorPickerCtrl.h"
#include "customisation/ColorsDialog.h"
#include "customisation/res/WTKCustomisationRes.h"

#include "foundation/WTKColorFunctions.h"
#include "foundation/WTKGlobalData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

// The ID the picker is created with; Clicks matches it in the WM_COMMAND wParam, so notifications
// from any other control of the host are not counted.
constexpr UINT kPickerId = 300;

class PickerTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_host.CreateHost(320, 300)); }
    // The picker is destroyed while its parent host still exists, and PumpPending runs only after
    // both windows are gone.
    void TearDown() override
    {
        m_picker.DestroyWindow();
        m_host.DestroyWindow();
        PumpPending();
    }
    // SetType comes before Create, and BuildCells after it, so the cells are laid out for the
    // window's size. Cell centres are client coordinates, so the 260 x 240 window of the honeycomb
    // tests has its centre at (130, 120).
    void Make(CColorPickerCtrl::COLORTYPE type, const CRect& rect)
    {
        m_picker.SetType(type);
        ASSERT_TRUE(m_picker.Create("", WS_CHILD | WS_VISIBLE, rect, &m_host, kPickerId));
        m_picker.BuildCells();
    }
    // Counts only BN_CLICKED from this picker among the host's recorded WM_COMMAND events; a
    // BN_DOUBLECLICKED notification from the same picker is not counted.
    size_t Clicks() const
    {
        size_t n = 0;
        for (const ColourEvent& e : m_host.EventsOf(WM_COMMAND))
            n += (e.wParam == MAKEWPARAM(kPickerId, BN_CLICKED)) ? 1 : 0;
        return n;
    }
    // RGBToHLS fills hue, saturation and lightness through pointers; only the lightness (0 to 1)
    // is returned, which is the scale the ring table uses.
    static double Lightness(COLORREF color)
    {
        double h = 0, s = 0, l = 0;
        RGBToHLS(color, &h, &s, &l);
        return l;
    }

    CColorTestHost m_host;
    CColorPickerCtrl m_picker;
};

// The cases snap to 0, 128, 192 or 255 only when strictly closer than the tolerance. 186 is 6 from
// 192 and snaps, but 185 is 7 away and stays. 113 is 15 from 128 under tolerance 16 and snaps, but
// 112 is 16 away. Tolerance 0 leaves every value as it is.
TEST(ColorSnap, ComponentsSnapToTheirNeighbours)
{
    struct Case {
        int c;
        int nTolerance;
        int expected;
    } cases[] = {
        {186, 7, 192}, {185, 7, 185}, {130, 7, 128}, {250, 7, 255}, {5, 7, 0},      {121, 7, 121},
        {135, 7, 135}, {7, 7, 7},     {3, 0, 3},     {250, 0, 250}, {113, 16, 128}, {112, 16, 112},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, CColorPickerCtrl::SnapColorComponent(c.c, c.nTolerance))
            << c.c << " with tolerance " << c.nTolerance;
}

TEST_F(PickerTest, HoneycombHas127CellsInRingsOfFallingLightness)
{
    Make(CColorPickerCtrl::HEX, CRect(10, 10, 270, 250));
    const auto& cells = m_picker.GetCells();
    // 127 = the centre cell + 6 x (1 + 2 + ... + 6) = 1 + 126 ring cells, the same cells the loop
    // below walks.
    ASSERT_EQ(static_cast<size_t>(CColorPickerCtrl::kHoneycombCells), cells.size());
    EXPECT_EQ(RGB(255, 255, 255), cells[0].m_Color);
    EXPECT_EQ(CPoint(130, 120), cells[0].m_ptCenter) << "the centre of the square";
    // Ring r holds 6r cells after the centre; its lightness is (7 - r) / 7 + 0.1 before the
    // components are snapped: 0.957 inside, 0.243 outside.
    const double expected[] = {0.957, 0.814, 0.671, 0.529, 0.386, 0.243};
    // Ring r occupies the indices iFirst to iFirst + 6r - 1, so ring 1 is cells 1-6, ring 2 is
    // 7-18 and ring 6 ends at 126.
    size_t iFirst = 1;
    for (int r = 1; r <= 6; r++) {
        // Each ring's mean lightness is compared, with a tolerance of 0.04, because snapping
        // shifts single cells away from the ring's value.
        double dSum = 0;
        for (size_t i = iFirst; i < iFirst + 6 * r; i++)
            dSum += Lightness(cells[i].m_Color);
        EXPECT_NEAR(expected[r - 1], dSum / (6 * r), 0.04) << "ring " << r;
        // Every cell of the ring lies r widths from the centre (within the truncation).
        const CColorHexagon& cell = cells[iFirst];
        const double dDistance = std::hypot(cell.m_ptCenter.x - 130.0, cell.m_ptCenter.y - 120.0);
        EXPECT_NEAR(r * cell.m_nWidth, dDistance, 2.0) << "ring " << r;
        iFirst += 6 * r;
    }
}

TEST_F(PickerTest, HoneycombClicksChooseACellAndGapsNothing)
{
    Make(CColorPickerCtrl::HEX, CRect(10, 10, 270, 250));
    // Index 20 lies in ring 3, which holds cells 19-36. It is copied, so later rebuilds cannot
    // change what the test expects.
    const CColorHexagon cell = m_picker.GetCells()[20];
    ClickAt(&m_picker, cell.m_ptCenter);
    EXPECT_EQ(1u, Clicks());
    EXPECT_EQ(cell.m_Color, m_picker.GetColor());

    // The corner of the control lies on no cell: nothing changes, nobody hears of it.
    ClickAt(&m_picker, CPoint(1, 1));
    // The count is still 1 from the first click, so a click in a gap sends no notification.
    EXPECT_EQ(1u, Clicks());
    EXPECT_EQ(cell.m_Color, m_picker.GetColor());

    // A double click tells the parent.
    m_picker.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(cell.m_ptCenter.x, cell.m_ptCenter.y));
    // Guards the back() call below against an empty event list.
    ASSERT_FALSE(m_host.EventsOf(WM_COMMAND).empty());
    EXPECT_EQ(MAKEWPARAM(kPickerId, BN_DOUBLECLICKED), m_host.EventsOf(WM_COMMAND).back().wParam);
}

TEST_F(PickerTest, GreyRowHoldsWhiteSixteenGreysAndBlack)
{
    Make(CColorPickerCtrl::HEX_GREYSCALE, CRect(10, 10, 290, 50));
    const auto& cells = m_picker.GetCells();
    // 240 down to 15 in steps of 15, snapped with tolerance 7 (195 becomes 192).
    const int greys[] = {240, 225, 210, 192, 180, 165, 150, 135, 120, 105, 90, 75, 60, 45, 30, 15};
    // 18 = white + the 16 greys + black.
    ASSERT_EQ(18u, cells.size());
    EXPECT_EQ(RGB(255, 255, 255), cells[0].m_Color);
    EXPECT_EQ(RGB(0, 0, 0), cells[17].m_Color);
    EXPECT_EQ(2 * cells[1].m_nWidth, cells[0].m_nWidth) << "white is double width";
    EXPECT_EQ(1, cells[1].m_nWidth % 2) << "odd cell width";
    for (int i = 0; i < 16; i++) {
        EXPECT_EQ(RGB(greys[i], greys[i], greys[i]), cells[1 + i].m_Color) << "grey " << i;
        if (i > 0) {
            // The loop starts at i = 1, so white is left out; each grey's centre differs in y from
            // the one before it.
            EXPECT_NE(cells[i].m_ptCenter.y, cells[1 + i].m_ptCenter.y) << "alternating rows at " << i;
        }
    }
    // Centred in the control.
    const int nLeft = cells[0].m_ptCenter.x - cells[0].m_nWidth / 2;
    const int nRight = cells[17].m_ptCenter.x + cells[17].m_nWidth / 2;
    EXPECT_NEAR(280 - nRight, nLeft, 2);
}

// The up and down keys step the luminance by 0.05, clamped to 0 and 1. A key that changes nothing,
// whether at a limit or VK_LEFT, sends no BN_CLICKED.
TEST_F(PickerTest, LuminanceKeysStayWithinRange)
{
    Make(CColorPickerCtrl::LUMINANCE, CRect(10, 10, 40, 150));
    struct Case {
        double dStart;
        UINT nKey;
        double dExpected;
        size_t nNotifications;
    } cases[] = {
        {1.0, VK_UP, 1.0, 0},  // already at the top: no change, no notification
        {1.0, VK_DOWN, 0.95, 1}, {0.0, VK_DOWN, 0.0, 0}, {0.5, VK_UP, 0.55, 1}, {0.5, VK_LEFT, 0.5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dStart << " key " << c.nKey);
        // Cleared for each case, so Clicks counts only this key's notification.
        m_host.m_events.clear();
        m_picker.SetHLS(0.3, c.dStart, 0.8);
        m_picker.SendMessage(WM_KEYDOWN, c.nKey, 0);
        EXPECT_NEAR(c.dExpected, m_picker.GetLuminance(), 1e-9);
        EXPECT_EQ(c.nNotifications, Clicks());
        // The colour is recomputed from the unchanged hue and saturation with the new luminance.
        EXPECT_EQ(HLSToRGB(0.3, m_picker.GetLuminance(), 0.8), m_picker.GetColor());
    }
}

TEST_F(PickerTest, HueAndSaturationDragsKeepAValueWithCtrlOrShift)
{
    // Hue is x / 200 and saturation is 1 - y / 100: the start (50, 50) gives 0.25 and 0.5, and the
    // end (160, 10) gives 0.8 and 0.9. MK_CONTROL keeps the hue and MK_SHIFT keeps the saturation.
    Make(CColorPickerCtrl::PICKER, CRect(10, 10, 210, 110));  // 200 x 100
    struct Case {
        UINT nFlags;
        bool bHueMoves;
        bool bSatMoves;
    } cases[] = {{0, true, true}, {MK_CONTROL, false, true}, {MK_SHIFT, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "flags " << c.nFlags);
        m_picker.SetHLS(0.25, 0.5, 0.5);  // the marker at (50, 50)
        m_picker.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON | c.nFlags, MAKELPARAM(150, 20));
        m_picker.SendMessage(WM_MOUSEMOVE, MK_LBUTTON | c.nFlags, MAKELPARAM(160, 10));
        // The release carries the same modifier flags as the drag, and afterwards the picker must
        // no longer hold the mouse capture.
        m_picker.SendMessage(WM_LBUTTONUP, c.nFlags, MAKELPARAM(160, 10));
        EXPECT_NEAR(c.bHueMoves ? 0.8 : 0.25, m_picker.GetHue(), 1e-9);
        EXPECT_NEAR(c.bSatMoves ? 0.9 : 0.5, m_picker.GetSaturation(), 1e-9);
        EXPECT_NE(m_picker.GetSafeHwnd(), ::GetCapture()) << "the release lets the mouse go";
    }
}

// ---- The dialog ----

class ColorsDialogTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_host.CreateHost(200, 100)); }
    void TearDown() override
    {
        // Only a dialog whose window still exists is destroyed. The object is released before its
        // parent, the host.
        if (m_pDialog && m_pDialog->GetSafeHwnd())
            m_pDialog->DestroyWindow();
        m_pDialog.reset();
        m_host.DestroyWindow();
        PumpPending();
    }
    // The dialog, modeless, on the custom page when asked.
    void Open(COLORREF color, bool bCustom)
    {
        m_pDialog = std::make_unique<CColorsDialog>(color, nullptr, &m_host);
        ASSERT_TRUE(m_pDialog->Create(IDD_WTK_COLORS_DIALOG, &m_host));
        if (bCustom)
            m_pDialog->GetSheet()->SetActivePage(1);
        m_pDialog->ShowWindow(SW_SHOW);
        PumpPending();
    }
    HWND Page2() { return m_pDialog->GetPage2().GetSafeHwnd(); }
    // Sets the edit's text by ID on the custom page, then pumps, so the page's response to one
    // edit is complete before the next edit or read.
    void Type(UINT nID, const char* pszText)
    {
        ::SetDlgItemTextA(Page2(), static_cast<int>(nID), pszText);
        PumpPending();
    }
    // An unsigned read with no success flag, so text that is not a number reads as 0.
    int Value(UINT nID) { return static_cast<int>(::GetDlgItemInt(Page2(), static_cast<int>(nID), nullptr, FALSE)); }

    CColorTestHost m_host;
    std::unique_ptr<CColorsDialog> m_pDialog;
};

TEST_F(ColorsDialogTest, CustomPageRgbToHslAndBackWithoutFeedback)
{
    Open(RGB(0, 0, 255), true);
    ASSERT_NE(nullptr, Page2());
    EXPECT_EQ(255, Value(IDC_WTK_COLORS_BLUE));
    EXPECT_EQ(170, Value(IDC_WTK_COLORS_HUE)) << "2/3 x 255";

    // Red, green, blue to hue, saturation and luminance (0-255: the 0-1 values x 255).
    Type(IDC_WTK_COLORS_BLUE, "0");
    Type(IDC_WTK_COLORS_RED, "255");
    EXPECT_EQ(255, Value(IDC_WTK_COLORS_RED));
    // For pure red the hue is 0, the saturation 1 x 255 and the luminance 0.5 x 255 = 127.5, shown
    // as 128.
    EXPECT_EQ(0, Value(IDC_WTK_COLORS_HUE));
    EXPECT_EQ(255, Value(IDC_WTK_COLORS_SAT));
    EXPECT_EQ(128, Value(IDC_WTK_COLORS_LUM));
    EXPECT_EQ(RGB(255, 0, 0), m_pDialog->GetColor());
    EXPECT_EQ(RGB(255, 0, 0), m_pDialog->GetPreview().GetColor());
    EXPECT_EQ(RGB(255, 0, 0), m_pDialog->GetPage1().GetHexPicker().GetColor());

    // Typed hue, saturation and luminance stay as typed (no round trip through red, green and
    // blue rewrites them), the pickers take them exactly, and red, green, blue follow.
    const struct {
        UINT nID;
        const char* pszText;
    } typed[] = {{IDC_WTK_COLORS_SAT, "100"}, {IDC_WTK_COLORS_HUE, "85"}, {IDC_WTK_COLORS_LUM, "77"}};
    // Entered in the order saturation, hue, luminance; each edit in turn updates the pickers and
    // the red, green and blue edits.
    for (const auto& t : typed)
        Type(t.nID, t.pszText);
    EXPECT_EQ(100, Value(IDC_WTK_COLORS_SAT));
    EXPECT_EQ(85, Value(IDC_WTK_COLORS_HUE));
    EXPECT_EQ(77, Value(IDC_WTK_COLORS_LUM));
    // The pickers hold the typed value / 255 exactly, for example 85 / 255 = 1/3.
    EXPECT_DOUBLE_EQ(85 / 255.0, m_pDialog->GetPage2().GetHSPicker().GetHue());
    EXPECT_DOUBLE_EQ(100 / 255.0, m_pDialog->GetPage2().GetHSPicker().GetSaturation());
    EXPECT_DOUBLE_EQ(77 / 255.0, m_pDialog->GetPage2().GetLumPicker().GetLuminance());
    // The expected colour comes from the typed values, and the red, green and blue edits must show
    // its components.
    const COLORREF expected = HLSToRGB(85 / 255.0, 77 / 255.0, 100 / 255.0);
    EXPECT_EQ(expected, m_pDialog->GetColor());
    EXPECT_EQ(static_cast<int>(GetRValue(expected)), Value(IDC_WTK_COLORS_RED));
    EXPECT_EQ(static_cast<int>(GetGValue(expected)), Value(IDC_WTK_COLORS_GREEN));
    EXPECT_EQ(static_cast<int>(GetBValue(expected)), Value(IDC_WTK_COLORS_BLUE));

    // Values above 255 are refused: the edit is put back to 255.
    Type(IDC_WTK_COLORS_HUE, "300");
    EXPECT_EQ(255, Value(IDC_WTK_COLORS_HUE));
    // The clamped 255 reaches the picker as 255 / 255 = 1.0.
    EXPECT_DOUBLE_EQ(1.0, m_pDialog->GetPage2().GetHSPicker().GetHue());
}

TEST_F(ColorsDialogTest, StandardPageClickSetsTheNewColourAndTheCustomPage)
{
    Open(RGB(0, 0, 0), false);
    CColorPickerCtrl& hex = m_pDialog->GetPage1().GetHexPicker();
    ASSERT_NE(nullptr, hex.GetSafeHwnd());
    // Rebuilt here so that cell 30 (ring 3) has a position before it is clicked.
    hex.BuildCells();
    const CColorHexagon cell = hex.GetCells()[30];
    ClickAt(&hex, cell.m_ptCenter);
    EXPECT_EQ(cell.m_Color, m_pDialog->GetColor());
    EXPECT_EQ(cell.m_Color, m_pDialog->GetPreview().GetColor());
    EXPECT_EQ(RGB(0, 0, 0), m_pDialog->GetPreview().GetOriginalColor()) << "the current colour stays";
    // On the custom page, the red and blue edits show the clicked colour.
    m_pDialog->GetSheet()->SetActivePage(1);
    PumpPending();
    EXPECT_EQ(static_cast<int>(GetRValue(cell.m_Color)), Value(IDC_WTK_COLORS_RED));
    EXPECT_EQ(static_cast<int>(GetBValue(cell.m_Color)), Value(IDC_WTK_COLORS_BLUE));
}

TEST_F(ColorsDialogTest, ScreenshotsOfBothPages)
{
    Open(RGB(0, 128, 255), false);
    // The new colour differs from the current one, so the two halves of the preview can be told
    // apart.
    m_pDialog->SetNewColor(RGB(255, 128, 0));
    // Invalidates, erases and repaints the frame and every child at once, before the screen is
    // captured.
    m_pDialog->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
    PumpPending();
    EXPECT_TRUE(SaveScreenPng(ScreenRectOf(m_pDialog->GetSafeHwnd()), "colour_dialog_standard.png"));
    m_pDialog->GetSheet()->SetActivePage(1);
    m_pDialog->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
    PumpPending();
    EXPECT_TRUE(SaveScreenPng(ScreenRectOf(m_pDialog->GetSafeHwnd()), "colour_dialog_custom.png"));

    // The preview: the new colour above, the current one below.
    CRect rect;
    m_pDialog->GetPreview().GetWindowRect(rect);
    HDC hScreen = ::GetDC(nullptr);
    // Samples are taken a quarter of the height from the top and from the bottom, away from the
    // line between the two halves. The screen DC uses screen coordinates, as GetWindowRect does.
    const COLORREF top = ::GetPixel(hScreen, rect.CenterPoint().x, rect.top + rect.Height() / 4);
    const COLORREF bottom = ::GetPixel(hScreen, rect.CenterPoint().x, rect.bottom - rect.Height() / 4);
    ::ReleaseDC(nullptr, hScreen);
    EXPECT_EQ(RGB(255, 128, 0), top);
    EXPECT_EQ(RGB(0, 128, 255), bottom);
}

TEST_F(ColorsDialogTest, AColourChangeRefreshesTheToolkitsColoursBeforeTheDialogDecides)
{
    Open(RGB(10, 20, 30), false);
    WTKGlobalData& data = WTKGetGlobalData();
    // A look had tinted the bar face: the change gives the system's colour back.
    data.clrBarFace = RGB(1, 2, 3);
    m_pDialog->SendMessage(WM_SYSCOLORCHANGE);
    PumpPending();
    // The bar face is back to the system's button face, not the tinted value.
    EXPECT_EQ(::GetSysColor(COLOR_BTNFACE), data.clrBarFace);
    EXPECT_TRUE(m_pDialog->IsWindowVisible()) << "a change that keeps the colour depth keeps the dialog";

    // The screen dropped to 16 colours: only a refresh of the toolkit's record tells the dialog,
    // which then hands over to the platform's chooser.
    WTKGlobalDataSources sources = WTKDefaultGlobalDataSources();
    // 4 bits per pixel, that is 16 colours.
    sources.screenBitsPerPixel = [] {
        return 4;
    };
    // The previous sources are kept and restored before the assertions, so a failing ASSERT cannot
    // leave the 4-bit stub in place.
    const WTKGlobalDataSources old = WTKSetGlobalDataSources(sources);
    // The scripted chooser reports OK with RGB(7, 8, 9), so the dialog's colour shows whether it
    // took the chooser's result.
    ScriptedColourDialog chooser([](COLORREF, COLORREF& colorResult) {
        colorResult = RGB(7, 8, 9);
        return TRUE;
    });
    m_pDialog->SendMessage(WM_SYSCOLORCHANGE);
    PumpPending();
    WTKSetGlobalDataSources(old);
    // Reads the colours again through the restored sources.
    data.UpdateSysColors();
    ASSERT_EQ(1u, chooser.m_calls.size());
    // The chooser starts from the dialog's colour.
    EXPECT_EQ(RGB(10, 20, 30), chooser.m_calls[0].colorInit);
    EXPECT_EQ(RGB(7, 8, 9), m_pDialog->GetColor());
    EXPECT_FALSE(m_pDialog->IsWindowVisible());
}

TEST(ColorsDialogLowColour, PlatformChooserRunsInstead)
{
    ScreenDepth depth(4);
    struct Case {
        BOOL bOK;
        INT_PTR nResult;
        COLORREF colorResult;
    } cases[] = {{TRUE, IDOK, RGB(1, 2, 3)}, {FALSE, IDCANCEL, RGB(9, 9, 9)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bOK ? "OK" : "Cancel");
        // The lambda captures c by reference, so each case returns its own bOK.
        ScriptedColourDialog chooser([&](COLORREF, COLORREF& colorResult) {
            colorResult = RGB(1, 2, 3);
            return c.bOK;
        });
        CColorsDialog dialog(RGB(9, 9, 9));
        EXPECT_EQ(c.nResult, dialog.DoModal());
        ASSERT_EQ(1u, chooser.m_calls.size());
        // The scripted chooser records that it was called in its standard form.
        EXPECT_TRUE(chooser.m_calls[0].bStandard);
        EXPECT_EQ(RGB(9, 9, 9), chooser.m_calls[0].colorInit);
        EXPECT_EQ(c.colorResult, dialog.GetColor());
    }
}

}  // namespace
