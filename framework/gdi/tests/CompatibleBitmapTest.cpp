// A bitmap made for a context has the format the system gives it, whether the format is kept
// (display contexts, and none for the display) or asked for each time (memory contexts).
#include "gdi/CompatibleBitmap.h"

#include <gtest/gtest.h>

namespace {

BITMAP Describe(HBITMAP hBitmap)
{
    BITMAP bm {};
    ::GetObject(hBitmap, sizeof(bm), &bm);
    return bm;
}

}  // namespace

TEST(CompatibleBitmap, HasTheFormatTheSystemGivesForEachKindOfContext)
{
    HWND hWnd = ::CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 20, 20, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(hWnd, nullptr);
    HDC hScreen = ::GetDC(nullptr);
    HDC hWindow = ::GetDC(hWnd);
    HDC hMemory = ::CreateCompatibleDC(hScreen);  // holds the one-pixel monochrome bitmap
    struct Row {
        const char* name;
        HDC hDC;
        bool bForget;
    } rows[] = {{"screen", hScreen, false},       {"window", hWindow, false},
                {"memory", hMemory, false},       {"display", nullptr, false},
                {"screen again", hScreen, false}, {"after a display change", nullptr, true}};
    // A glyph's size and a window's: the display's small bitmaps and large ones are made apart.
    const SIZE sizes[] = {{7, 5}, {300, 200}};
    for (const Row& row : rows) {
        for (const SIZE& size : sizes) {
            if (row.bForget)
                FwForgetDisplayFormat();
            HBITMAP hMade = FwCreateCompatibleBitmap(row.hDC, size.cx, size.cy);
            HBITMAP hSystem = ::CreateCompatibleBitmap(row.hDC != nullptr ? row.hDC : hScreen, size.cx, size.cy);
            ASSERT_NE(hMade, nullptr) << row.name << " " << size.cx;
            const BITMAP made = Describe(hMade);
            const BITMAP system = Describe(hSystem);
            EXPECT_EQ(made.bmWidth, size.cx) << row.name;
            EXPECT_EQ(made.bmHeight, size.cy) << row.name;
            EXPECT_EQ(made.bmBitsPixel, system.bmBitsPixel) << row.name << " " << size.cx;
            EXPECT_EQ(made.bmPlanes, system.bmPlanes) << row.name << " " << size.cx;
            // A display bitmap goes into a context made for the display, as a paint puts it
            // there, and a colour drawn into it is read back as drawn.
            HDC hTarget = ::CreateCompatibleDC(row.hDC != nullptr ? row.hDC : hScreen);
            EXPECT_NE(::SelectObject(hTarget, hMade), nullptr) << row.name << " " << size.cx;
            if (made.bmBitsPixel >= 24) {
                ::SetPixel(hTarget, 3, 2, RGB(10, 200, 30));
                EXPECT_EQ(::GetPixel(hTarget, 3, 2), RGB(10, 200, 30)) << row.name << " " << size.cx;
            }
            ::DeleteDC(hTarget);
            ::DeleteObject(hMade);
            ::DeleteObject(hSystem);
        }
    }
    ::DeleteDC(hMemory);
    ::ReleaseDC(hWnd, hWindow);
    ::ReleaseDC(nullptr, hScreen);
    ::DestroyWindow(hWnd);
}
