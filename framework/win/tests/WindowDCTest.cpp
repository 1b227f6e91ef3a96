/*
 * Tests the window device-context wrappers against the system. One test checks that the paint
 * context runs one WM_PAINT with a handle and leaves the window validated. Another checks that
 * client and window contexts give a usable DC and put the original objects back when they go. The
 * last checks that a measuring context gives a window's text sizes and comes back with its font
 * and mapping mode reset. Each test ends by clearing the temporary wrappers that FromHandle made.
 */
#include "Canvas.h"
#include "TestWindow.h"
#include "win/ClientDC.h"
#include "win/MeasureDC.h"
#include "win/PaintDC.h"
#include "win/Wnd.h"
#include "win/WindowDC.h"

#include <gtest/gtest.h>

namespace {

// What PaintingProc saw: how many paints ran, whether the context had a handle, and the area it
// was asked to paint.
struct PaintRecord {
    int paints = 0;
    bool hadDC = false;
    RECT rcPaint = {};
};
// The window procedure's only way to report to the test, so the test resets it before creating its
// window.
PaintRecord g_paint;

LRESULT CALLBACK PaintingProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PAINT) {
        // Made only inside WM_PAINT; its destruction on return ends the paint, which the test
        // checks by finding no update area left.
        CPaintDC dc(CWnd::FromHandle(hWnd));
        ++g_paint.paints;
        g_paint.hadDC = dc.GetSafeHdc() != nullptr;
        g_paint.rcPaint = dc.m_ps.rcPaint;
        dc.FillSolidRect(&dc.m_ps.rcPaint, kBlue);
        return 0;
    }
    // Every other message gets the default handling, so the window is created and shown as usual.
    return ::DefWindowProcA(hWnd, message, wParam, lParam);
}

TEST(WindowDC, PaintDCBeginsAndEndsThePaint)
{
    g_paint = {};
    TestWindow window(PaintingProc);
    ASSERT_NE(nullptr, window.hWnd);
    ::ShowWindow(window.hWnd, SW_SHOWNOACTIVATE);
    ::UpdateWindow(window.hWnd);

    // UpdateWindow sends WM_PAINT straight to the procedure while the update region is not empty,
    // so exactly one paint has run by here.
    EXPECT_EQ(1, g_paint.paints);
    EXPECT_TRUE(g_paint.hadDC);
    RECT client = {};
    ::GetClientRect(window.hWnd, &client);
    // A newly shown window is invalid as a whole, so the paint area equals the client rectangle.
    EXPECT_TRUE(::EqualRect(&client, &g_paint.rcPaint));
    EXPECT_FALSE(::GetUpdateRect(window.hWnd, nullptr, FALSE)) << "EndPaint validated the window";
    CWnd::DeleteTempMap();
}

TEST(WindowDC, ClientAndWindowDCsReleaseWithTheOriginalObjectsBack)
{
    TestWindow window(::DefWindowProcA);
    ASSERT_NE(nullptr, window.hWnd);
    CWnd* pWnd = CWnd::FromHandle(window.hWnd);
    HDC own = ::GetDC(window.hWnd);  // the class's own DC keeps its state between uses
    // Read before any wrapper touches the DC; because the class DC keeps its state, a font left
    // selected would still show at the next GetDC.
    HGDIOBJ originalFont = ::GetCurrentObject(own, OBJ_FONT);
    ::ReleaseDC(window.hWnd, own);

    CFont font;
    ASSERT_TRUE(font.CreatePointFont(100, "Arial"));
    {
        CClientDC dc(pWnd);
        ASSERT_EQ(own, dc.GetSafeHdc());
        // While the wrapper lives, FromHandle on its handle returns the wrapper itself rather than
        // a temporary one.
        EXPECT_EQ(&dc, CDC::FromHandle(own));
        dc.SelectObject(&font);
        EXPECT_EQ(font.m_hObject, ::GetCurrentObject(own, OBJ_FONT));
    }
    // Leaving the scope released the DC and selected the original font back into it.
    EXPECT_EQ(originalFont, ::GetCurrentObject(own, OBJ_FONT));

    {
        CWindowDC dc(pWnd);
        ASSERT_NE(nullptr, dc.GetSafeHdc());
        EXPECT_EQ(window.hWnd, dc.m_hWnd);
        CRect box;
        EXPECT_NE(ERROR, dc.GetClipBox(&box));
    }
    {
        // A null window gives the screen's DC.
        CClientDC screen(nullptr);
        EXPECT_GT(screen.GetDeviceCaps(HORZRES), 0);
    }
    CWnd::DeleteTempMap();
}

}  // namespace

// A measuring context gives the sizes a window's context gives, and comes back to the next user
// as it was left before: font, mode and colour, also when one is taken inside another.
TEST(WindowDC, MeasureDCMeasuresAsTheWindowAndComesBackClean)
{
    TestWindow window(::DefWindowProcA);
    ASSERT_NE(nullptr, window.hWnd);
    CFont font;
    ASSERT_TRUE(font.CreatePointFont(140, "Arial"));
    const CString text("Contents Index Search");

    CClientDC windowDC(CWnd::FromHandle(window.hWnd));
    CFont* pOld = windowDC.SelectObject(&font);
    // Reference sizes come from a real window's DC with the same font; the old font goes back
    // right after.
    const CSize expected = windowDC.GetTextExtent(text);
    TEXTMETRICA tmExpected {};
    windowDC.GetTextMetrics(&tmExpected);
    windowDC.SelectObject(pOld);

    HFONT hFresh = nullptr;
    {
        CMeasureDC outer;
        ASSERT_NE(nullptr, outer.GetSafeHdc());
        // The font a fresh measuring context starts with; the one taken at the end must show this
        // same font.
        hFresh = static_cast<HFONT>(::GetCurrentObject(outer, OBJ_FONT));
        outer.SelectObject(&font);
        // Changed on purpose, so that the check at the end shows the mode was reset.
        outer.SetMapMode(MM_LOMETRIC);
        {
            CMeasureDC inner;  // the kept one is busy: this one is its own
            ASSERT_NE(nullptr, inner.GetSafeHdc());
            // Taken while the outer one is in use, so it must be a separate DC; otherwise its font
            // and mode changes would reach the outer one.
            EXPECT_NE(outer.GetSafeHdc(), inner.GetSafeHdc());
            inner.SelectObject(&font);
            // The inner context starts in MM_TEXT, so its extents are in pixels and match the
            // window's even while the outer one is in MM_LOMETRIC.
            EXPECT_EQ(expected, inner.GetTextExtent(text));
        }
        // Back to pixels for comparing; in MM_LOMETRIC the extent would come back in tenths of a
        // millimetre.
        outer.SetMapMode(MM_TEXT);
        EXPECT_EQ(expected, outer.GetTextExtent(text));
        TEXTMETRICA tm {};
        outer.GetTextMetrics(&tm);
        EXPECT_EQ(tmExpected.tmHeight, tm.tmHeight);
        // Left with a non-default mode and the test's font, so the next context shows whether both
        // were undone.
        outer.SetMapMode(MM_LOMETRIC);
    }
    CMeasureDC again;
    EXPECT_EQ(hFresh, static_cast<HFONT>(::GetCurrentObject(again, OBJ_FONT)));
    EXPECT_EQ(MM_TEXT, ::GetMapMode(again));
    CWnd::DeleteTempMap();
}
