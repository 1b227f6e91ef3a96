/*
 * Draws highlights, greyed areas, gradients, ring gradients and drop shadows onto the DC that a
 * CWTKPaintTools is made with. Effects that change colours pixel by pixel copy the area into a
 * 32-bit DIB section through DibCopy, rewrite the pixels there and blit them back. Gradients fill
 * 64 bands of solid colour: straight ones go directly onto the DC, slanted ones through a memory
 * bitmap. On screens of 8 bits per pixel or fewer, the highlight and grey effects use a flat light
 * fill instead of per-pixel work. A null DC makes the gradient fills return without drawing, and
 * makes the pixel effects fail once they need the DIB copy.
 */
#include "foundation/WTKPaintTools.h"

#include "foundation/WTKGlobalData.h"
#include "gdi/CompatibleBitmap.h"
#include "gdi/DC.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace {

// Must equal 1 << kGradientShift, because the band edges are computed as extent * i >> 6 and the
// colour steps as a difference divided by this count.
constexpr int kGradientBands = 64;
constexpr int kGradientShift = 6;  // 64 = 1 << 6
constexpr double kPi = 3.1415926;
constexpr double kRadiansPerDegree = 0.017453292;
constexpr int kDegreesPerTurn = 360;
constexpr int kMinRoundSize = 4;
constexpr int kLowColorBits = 8;

// A DIB pixel (0x00RRGGBB) from a colour value, and back; the top byte is ignored.
DWORD ToPixel(COLORREF color)
{
    // A COLORREF keeps red in its low byte and a DIB pixel keeps blue there, so the red and blue
    // bytes swap. For example, 0x00112233 becomes 0x00332211.
    return RGB(GetBValue(color), GetGValue(color), GetRValue(color));
}

COLORREF FromPixel(DWORD pixel)
{
    return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

// A copy of an area of a DC in a 32-bit bottom-up DIB section, to change pixel by pixel and
// copy back. Nothing is made for an empty area.
class DibCopy {
public:
    // A failure at any step leaves m_pBits null and IsValid false, and the destructor frees
    // whatever was made before the failure. The size check keeps width * height * 4 bytes within
    // an int.
    DibCopy(HDC hTarget, int x, int y, int width, int height)
        : m_hTarget(hTarget), m_x(x), m_y(y), m_width(width), m_height(height)
    {
        if (!hTarget || width <= 0 || height <= 0 ||
            static_cast<long long>(width) * height > static_cast<long long>(INT_MAX / 4))
            return;
        m_hDC = ::CreateCompatibleDC(hTarget);
        if (!m_hDC)
            return;
        BITMAPINFO info {};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = width;
        // A positive height makes the section bottom-up: the first row in memory is the bottom row
        // of the area, which At turns round.
        info.bmiHeader.biHeight = height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        info.bmiHeader.biSizeImage = static_cast<DWORD>(width) * static_cast<DWORD>(height) * 4;
        void* pBits = nullptr;
        m_hBitmap = ::CreateDIBSection(hTarget, &info, DIB_RGB_COLORS, &pBits, nullptr, 0);
        if (!m_hBitmap || !pBits)
            return;
        m_hOld = ::SelectObject(m_hDC, m_hBitmap);
        ::BitBlt(m_hDC, 0, 0, width, height, hTarget, x, y, SRCCOPY);
        ::GdiFlush();
        // Bits are handed out only after GdiFlush, so the BitBlt has reached the section before
        // any code reads pixels directly.
        m_pBits = static_cast<DWORD*>(pBits);
    }
    // The old bitmap is selected back before DeleteObject, because a bitmap still selected into a
    // DC is not deleted. m_hOld is set only once the selection has happened.
    ~DibCopy()
    {
        if (m_hOld)
            ::SelectObject(m_hDC, m_hOld);
        if (m_hBitmap)
            ::DeleteObject(m_hBitmap);
        if (m_hDC)
            ::DeleteDC(m_hDC);
    }
    DibCopy(const DibCopy&) = delete;
    DibCopy& operator=(const DibCopy&) = delete;

    bool IsValid() const { return m_pBits != nullptr; }
    HDC DC() const { return m_hDC; }
    DWORD* Bits() const { return m_pBits; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // y counted from the top.
    DWORD& At(int x, int y) { return m_pBits[static_cast<size_t>(m_height - 1 - y) * m_width + x]; }

    // Flushing first completes any GDI drawing made on DC(), such as FillRoundShape's, before the
    // area is copied back to its original place in the target.
    void CopyBack()
    {
        ::GdiFlush();
        ::BitBlt(m_hTarget, m_x, m_y, m_width, m_height, m_hDC, 0, 0, SRCCOPY);
    }

private:
    HDC m_hTarget;
    int m_x;
    int m_y;
    int m_width;
    int m_height;
    HDC m_hDC = nullptr;
    HBITMAP m_hBitmap = nullptr;
    HGDIOBJ m_hOld = nullptr;
    DWORD* m_pBits = nullptr;
};

bool LowColorScreen()
{
    return WTKGetGlobalData().nBitsPerPixel <= kLowColorBits;
}

// Moves each of the three colour bytes halfway to target, truncating toward zero; the top byte
// comes out 0. A channel of 100 going to 255 becomes 177, and one of 255 going to 0 becomes 128.
DWORD HalfwayTo(DWORD pixel, DWORD target)
{
    DWORD result = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const int channel = static_cast<int>((pixel >> shift) & 0xFF);
        const int goal = static_cast<int>((target >> shift) & 0xFF);
        result |= static_cast<DWORD>(channel + (goal - channel) / 2) << shift;
    }
    return result;
}

// If the brush cannot be made, the rectangle is left unpainted and nothing is reported.
void FillSolid(HDC hDC, const RECT& rect, COLORREF color)
{
    if (HBRUSH brush = ::CreateSolidBrush(color)) {
        ::FillRect(hDC, &rect, brush);
        ::DeleteObject(brush);
    }
}

// Channel i of 64 steps from start to finish, in fixed point with 6 fractional bits.
COLORREF GradientStep(COLORREF clrStart, COLORREF clrFinish, int nBand)
{
    // From 0 to 255, delta is (255 << 6) / 64 = 255. Band 32 then gives 8160 >> 6 = 127 and band
    // 63 gives 251, so the last band stops a little short of the finish colour.
    auto step = [nBand](int start, int finish) {
        const int fixedStart = start << kGradientShift;
        const int delta = ((finish - start) << kGradientShift) / kGradientBands;
        return static_cast<BYTE>((fixedStart + delta * nBand) >> kGradientShift);
    };
    return RGB(step(GetRValue(clrStart), GetRValue(clrFinish)), step(GetGValue(clrStart), GetGValue(clrFinish)),
               step(GetBValue(clrStart), GetBValue(clrFinish)));
}

// Blends from c1 at k 0 to c2 at k 180 and rounds by adding 0.5. From 0 to 255 at k 90 this gives
// 127.5 + 0.5 = 128. The clamp keeps the cast within byte range.
BYTE RingChannel(int c1, int c2, int k)
{
    const double value = c1 + (c2 - c1) * k / 180.0 + 0.5;
    return static_cast<BYTE>(std::clamp(value, 0.0, 255.0));
}

// Every pixel from (x0, y0) to (x1, y1), so consecutive ring points leave no gap.
void PlotLine(DWORD* pBits, int width, int height, int x0, int y0, int x1, int y1, COLORREF color)
{
    // The longer axis sets the step count. From (0,0) to (3,1) there are 3 steps, plotting (0,0),
    // (1,0), (2,1) and (3,1) after rounding.
    const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    if (steps == 0) {
        SetDIBPixel(pBits, width, height, x0, y0, color);
        return;
    }
    for (int i = 0; i <= steps; ++i) {
        const int x = x0 + static_cast<int>(std::lround(static_cast<double>(x1 - x0) * i / steps));
        const int y = y0 + static_cast<int>(std::lround(static_cast<double>(y1 - y0) * i / steps));
        SetDIBPixel(pBits, width, height, x, y, color);
    }
}

// The rect has inclusive corners. A wide shape of 9 by 4 gets circles over x 0..5 and 5..10,
// joined by a rectangle from x 2 to 8, all one pixel wider and taller to make up for the null pen.
void FillRoundShape(HDC hDC, const RECT& rect, COLORREF color)
{
    HBRUSH brush = ::CreateSolidBrush(color);
    if (!brush)
        return;
    HGDIOBJ oldBrush = ::SelectObject(hDC, brush);
    HGDIOBJ oldPen = ::SelectObject(hDC, ::GetStockObject(NULL_PEN));
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    // The null pen leaves out the right and bottom edge: one more pixel each way.
    if (width == height) {
        ::Ellipse(hDC, rect.left, rect.top, rect.right + 1, rect.bottom + 1);
    } else if (width > height) {
        ::Ellipse(hDC, rect.left, rect.top, rect.left + height + 1, rect.bottom + 1);
        ::Ellipse(hDC, rect.right - height, rect.top, rect.right + 1, rect.bottom + 1);
        ::Rectangle(hDC, rect.left + height / 2, rect.top, rect.right - height / 2 + 1, rect.bottom + 1);
    } else {
        ::Ellipse(hDC, rect.left, rect.top, rect.right + 1, rect.top + width + 1);
        ::Ellipse(hDC, rect.left, rect.bottom - width, rect.right + 1, rect.bottom + 1);
        ::Rectangle(hDC, rect.left, rect.top + width / 2, rect.right + 1, rect.bottom - width / 2 + 1);
    }
    ::SelectObject(hDC, oldPen);
    ::SelectObject(hDC, oldBrush);
    ::DeleteObject(brush);
}

// A null CDC gives a null HDC, which DibCopy turns into an invalid copy and the gradient fills
// treat as nothing to draw.
HDC TargetOf(CDC* pDC)
{
    return pDC ? pDC->GetSafeHdc() : nullptr;
}

}  // namespace

CWTKPaintTools::CWTKPaintTools(CDC* pDC) : m_pDC(pDC) {}

CWTKPaintTools::~CWTKPaintTools() = default;

// 100 returns before any pixel is read. -1 moves every pixel halfway to the button highlight
// colour; any other value goes to ScalePixelPercent on all three channels. The result is FALSE
// only when the DIB copy cannot be made.
BOOL CWTKPaintTools::HighlightRect(const RECT& rect, int nPercent, COLORREF clrTransparent)
{
    if (nPercent == 100)
        return TRUE;
    if (LowColorScreen()) {
        FillLightRect(m_pDC, rect);
        return TRUE;
    }
    if (::IsRectEmpty(&rect))
        return TRUE;

    DibCopy copy(TargetOf(m_pDC), rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    if (!copy.IsValid())
        return FALSE;

    const DWORD transparent = ToPixel(clrTransparent);
    const DWORD hilite = ToPixel(WTKGetGlobalData().clrBtnHilite);
    DWORD* pBits = copy.Bits();
    const size_t count = static_cast<size_t>(copy.Width()) * copy.Height();
    for (size_t i = 0; i < count; ++i) {
        // The top byte is masked off, so the transparent-colour test and the scaling see only RGB.
        const DWORD pixel = pBits[i] & 0x00FFFFFF;
        if (clrTransparent != kWTKNoColor && pixel == transparent)
            continue;
        pBits[i] = nPercent == -1 ? HalfwayTo(pixel, hilite) : ScalePixelPercent(pixel, nPercent, nPercent, nPercent);
    }
    copy.CopyBack();
    return TRUE;
}

// Unlike HighlightRect, the empty check comes before the low-colour fill, and there is no early
// return for 100.
BOOL CWTKPaintTools::GrayRect(const RECT& rect, int nPercent, COLORREF clrTransparent)
{
    if (::IsRectEmpty(&rect))
        return TRUE;
    if (LowColorScreen()) {
        FillLightRect(m_pDC, rect);
        return TRUE;
    }

    DibCopy copy(TargetOf(m_pDC), rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    if (!copy.IsValid())
        return FALSE;

    const DWORD transparent = ToPixel(clrTransparent);
    const DWORD hilite = ToPixel(WTKGetGlobalData().clrBtnHilite);
    // A percent becomes a factor here, for example 50 becomes 0.5, since ScalePixelFactor takes
    // doubles.
    const double dFactor = nPercent * 0.01;
    DWORD* pBits = copy.Bits();
    const size_t count = static_cast<size_t>(copy.Width()) * copy.Height();
    for (size_t i = 0; i < count; ++i) {
        const DWORD pixel = pBits[i] & 0x00FFFFFF;
        if (clrTransparent != kWTKNoColor && pixel == transparent)
            continue;
        double hue = 0.0;
        double saturation = 0.0;
        double lightness = 0.0;
        // The colour goes through RGBToHLS and back through HLSToRGB, with the hue, the lightness
        // and 0.0 as its three arguments. The grey that results is then scaled or moved halfway to
        // the highlight colour.
        RGBToHLS(FromPixel(pixel), &hue, &saturation, &lightness);
        const DWORD grey = ToPixel(HLSToRGB(hue, lightness, 0.0));
        pBits[i] = nPercent == -1 ? HalfwayTo(grey, hilite) : ScalePixelFactor(grey, dFactor, dFactor, dFactor);
    }
    copy.CopyBack();
    return TRUE;
}

// Equal colours take one solid fill. Otherwise 64 bands run from the left edge (horizontal) or
// from the bottom edge (vertical), each band one step further from clrStart toward clrFinish.
void CWTKPaintTools::FillGradient(const RECT& rect, COLORREF clrStart, COLORREF clrFinish, BOOL bVertical)
{
    const HDC hDC = TargetOf(m_pDC);
    if (!hDC || ::IsRectEmpty(&rect))
        return;
    if (clrStart == clrFinish) {
        FillSolid(hDC, rect, clrStart);
        return;
    }
    // Widened to 64 bits so that extent * 64 cannot overflow int for a large rectangle.
    const long long width = rect.right - rect.left;
    const long long height = rect.bottom - rect.top;
    for (int i = 0; i < kGradientBands; ++i) {
        RECT band = rect;
        if (bVertical) {
            // For a height of 100, band 0 spans bottom - 1 to bottom and band 1 spans bottom - 3
            // to bottom - 1. The 64 bands together cover the height exactly.
            band.top = rect.bottom - static_cast<int>((height * (i + 1)) >> kGradientShift);
            band.bottom = rect.bottom - static_cast<int>((height * i) >> kGradientShift);
        } else {
            band.left = rect.left + static_cast<int>((width * i) >> kGradientShift);
            band.right = rect.left + static_cast<int>((width * (i + 1)) >> kGradientShift);
        }
        // Extents under 64 pixels leave some bands empty; with a width of 10, band 0 spans 0 to 0
        // and is skipped. The colour steps still follow the band index.
        if (::IsRectEmpty(&band))
            continue;
        FillSolid(hDC, band, GradientStep(clrStart, clrFinish, i));
    }
}

void CWTKPaintTools::FillGradientAngle(const RECT& rect, COLORREF clrStart, COLORREF clrFinish, int nAngle)
{
    const HDC hDC = TargetOf(m_pDC);
    if (!hDC || ::IsRectEmpty(&rect))
        return;
    if (clrStart == clrFinish) {
        FillSolid(hDC, rect, clrStart);
        return;
    }
    // Right angles use the straight gradient. At 180 and 270 the colours are swapped, so the start
    // colour ends up on the right or at the top.
    switch (nAngle) {
    case 0:
    case 360:
        FillGradient(rect, clrStart, clrFinish, FALSE);
        return;
    case 90:
        FillGradient(rect, clrStart, clrFinish, TRUE);
        return;
    case 180:
        FillGradient(rect, clrFinish, clrStart, FALSE);
        return;
    case 270:
        FillGradient(rect, clrFinish, clrStart, TRUE);
        return;
    default:
        break;
    }

    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    // Bands are drawn into a memory bitmap the size of the rectangle, which clips them, and then
    // copied in one blit. If the DC or the bitmap cannot be made, nothing is drawn.
    HDC hMemDC = ::CreateCompatibleDC(hDC);
    HBITMAP hBitmap = hMemDC ? FwCreateCompatibleBitmap(hDC, width, height) : nullptr;
    if (!hBitmap) {
        if (hMemDC)
            ::DeleteDC(hMemDC);
        return;
    }
    HGDIOBJ oldBitmap = ::SelectObject(hMemDC, hBitmap);
    HGDIOBJ oldPen = ::SelectObject(hMemDC, ::GetStockObject(NULL_PEN));

    // The bands lean by d pixels from top to bottom; together they span |d| + width.
    const int d = static_cast<int>(std::cos((nAngle + 180) * kPi / 180.0) * height);
    const long long span = static_cast<long long>(std::abs(d)) + width;  // one band, in 1/64 pixel
    // At 45 degrees with a height of 100, d is (int)(cos 225° × 100) = -70 and x0 is 0, so the
    // bands lean left. When d is positive, starting at -d puts the first band's bottom corner at x
    // 0.
    const int x0 = d >= 1 ? -d : 0;
    for (int i = 0; i < kGradientBands; ++i) {
        const int left = x0 + static_cast<int>((span * i) >> kGradientShift);
        const int right = x0 + static_cast<int>((span * (i + 1)) >> kGradientShift);
        // A span of under 64 pixels leaves some bands empty; they are skipped but still count
        // toward the colour step.
        if (right <= left)
            continue;
        HBRUSH brush = ::CreateSolidBrush(GradientStep(clrStart, clrFinish, i));
        if (!brush)
            continue;
        // The brush is selected only for the one polygon and deleted right after, so no brush
        // outlives its band.
        HGDIOBJ oldBrush = ::SelectObject(hMemDC, brush);
        // One more pixel on the right and the bottom: the null pen leaves those edges out.
        const POINT points[4] = {{left, 0}, {right + 1, 0}, {right + 1 + d, height + 1}, {left + d, height + 1}};
        ::Polygon(hMemDC, points, 4);
        ::SelectObject(hMemDC, oldBrush);
        ::DeleteObject(brush);
    }
    ::BitBlt(hDC, rect.left, rect.top, width, height, hMemDC, 0, 0, SRCCOPY);

    ::SelectObject(hMemDC, oldPen);
    ::SelectObject(hMemDC, oldBitmap);
    ::DeleteObject(hBitmap);
    ::DeleteDC(hMemDC);
}

// Needs both sides larger than kMinRoundSize, otherwise it returns FALSE with nothing drawn.
// Optionally it fills the shape with clrFill, then traces rings inward one pixel apart. The colour
// runs from clr1 at nStartAngle to clr2 at the opposite side and back; ring 0 uses clrOutline when
// one is given.
BOOL CWTKPaintTools::DrawRoundGradient(const RECT& rect, COLORREF clr1, COLORREF clr2, COLORREF clrOutline,
                                       int nStartAngle, int nRings, COLORREF clrFill)
{
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    if (width <= kMinRoundSize || height <= kMinRoundSize)
        return FALSE;

    DibCopy copy(TargetOf(m_pDC), rect.left, rect.top, width, height);
    if (!copy.IsValid())
        return FALSE;

    // Corners are inclusive, so ring 0 touches the last column and the last row of the copy.
    RECT ring {0, 0, width - 1, height - 1};  // inclusive corners
    if (clrFill != kWTKNoColor) {
        FillRoundShape(copy.DC(), ring, clrFill);
        ::GdiFlush();
    }

    // Past half the smaller side a ring would have no size left.
    const int maxRings = (std::min(width, height) + 1) / 2;
    // Negative counts draw no ring. A 10 by 6 area allows at most (6 + 1) / 2 = 3 rings.
    const int rings = std::clamp(nRings, 0, maxRings);
    for (int r = 0; r < rings; ++r) {
        const double cx = (ring.left + ring.right) / 2.0;
        const double cy = (ring.top + ring.bottom) / 2.0;
        const int ringWidth = ring.right - ring.left;
        const int ringHeight = ring.bottom - ring.top;
        const double radius = std::min(ringWidth, ringHeight) / 2.0;
        // The straight part makes wide rings capsules. For a ring from 0,0 to 9,5: cx is 4.5, cy
        // is 2.5, radius is 2.5 and halfStraightX is 2, so the angle-0 point lands at x 9, y
        // lround(2.5) = 3.
        const double halfStraightX = ringWidth > ringHeight ? (ringWidth - ringHeight) / 2.0 : 0.0;
        const double halfStraightY = ringHeight > ringWidth ? (ringHeight - ringWidth) / 2.0 : 0.0;

        bool havePrevious = false;
        int prevX = 0;
        int prevY = 0;
        // 361 steps repeat the first point at the end, which closes the ring.
        for (int step = 0; step <= kDegreesPerTurn; ++step) {
            const double angle = (nStartAngle + step) * kRadiansPerDegree;
            const double cosA = std::cos(angle);
            const double sinA = std::sin(angle);
            double px = cx + radius * cosA;
            // y is subtracted because screen y grows downward, so angles increase counterclockwise
            // as seen.
            double py = cy - radius * sinA;
            px += cosA >= 0.0 ? halfStraightX : -halfStraightX;
            py += sinA >= 0.0 ? -halfStraightY : halfStraightY;
            const int x = static_cast<int>(std::lround(px));
            const int y = static_cast<int>(std::lround(py));

            COLORREF color = clrOutline;
            if (r != 0 || clrOutline == kWTKNoColor) {
                // k mirrors the second half of the turn: steps 0 and 360 give clr1 and step 180
                // gives clr2, so the colours are symmetric about the start angle.
                const int k = step <= 180 ? step : kDegreesPerTurn - step;
                color = RGB(RingChannel(GetRValue(clr1), GetRValue(clr2), k),
                            RingChannel(GetGValue(clr1), GetGValue(clr2), k),
                            RingChannel(GetBValue(clr1), GetBValue(clr2), k));
            }
            // Each point after the first is joined to the previous one by PlotLine, so rounding
            // cannot leave holes between points a pixel or more apart.
            if (havePrevious)
                PlotLine(copy.Bits(), width, height, prevX, prevY, x, y, color);
            else
                SetDIBPixel(copy.Bits(), width, height, x, y, color);
            havePrevious = true;
            prevX = x;
            prevY = y;
        }
        ::InflateRect(&ring, -1, -1);
    }
    copy.CopyBack();
    return TRUE;
}

// Returns TRUE and draws nothing unless nDepth is positive and smaller than both sides. A shadow
// nDepth wide runs along the right (or, mirrored, the left) and along the bottom, offset nDepth
// down and across. It goes from nDarkPercent next to the rectangle toward nLightPercent at the
// outer edge.
BOOL CWTKPaintTools::DrawShadow(const RECT& rect, int nDepth, int nLightPercent, int nDarkPercent,
                                CBitmap* pBmpSaveBottom, CBitmap* pBmpSaveRight, BOOL bRightShadow)
{
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    if (nDepth <= 0 || ::IsRectEmpty(&rect) || nDepth >= width || nDepth >= height)
        return TRUE;
    const HDC hDC = TargetOf(m_pDC);
    if (!hDC)
        return FALSE;

    const int left = bRightShadow ? rect.left : rect.left - nDepth;
    const int rightBandX = bRightShadow ? rect.right : rect.left - nDepth;

    // When both save bitmaps already hold images, those images are painted back instead of
    // darkening the pixels again.
    if (pBmpSaveBottom && pBmpSaveRight && pBmpSaveBottom->GetSafeHandle() && pBmpSaveRight->GetSafeHandle()) {
        ::DrawStateA(hDC, nullptr, nullptr, reinterpret_cast<LPARAM>(pBmpSaveRight->GetSafeHandle()), 0, rightBandX,
                     rect.top, nDepth, height + nDepth, DST_BITMAP);
        ::DrawStateA(hDC, nullptr, nullptr, reinterpret_cast<LPARAM>(pBmpSaveBottom->GetSafeHandle()), 0, left,
                     rect.bottom, width + nDepth, nDepth, DST_BITMAP);
        return TRUE;
    }

    const int areaWidth = width + nDepth;
    const int areaHeight = height + nDepth;
    DibCopy copy(hDC, left, rect.top, areaWidth, areaHeight);
    if (!copy.IsValid())
        return FALSE;

    // Distance 0 is next to the rectangle (dark), depth - 1 the outer edge (light).
    const int step = (nDarkPercent - nLightPercent) / nDepth;
    // With dark 50, light 100 and depth 5, step is (50 - 100) / 5 = -10, so the distances 0 to 4
    // give 50, 60, 70, 80 and 90. Integer division drops any remainder.
    auto percentAt = [&](int distance) {
        return nDarkPercent - distance * step;
    };
    auto darken = [&](int x, int y, int distance) {
        // Work as if the shadow were on the right, then mirror.
        const int px = bRightShadow ? x : areaWidth - 1 - x;
        // The area's left edge is the rectangle's left for a right shadow, so x is width + j
        // there; a left shadow reuses the same arithmetic through the mirrored px.
        DWORD& pixel = copy.At(px, y);
        pixel = ScaleColorPercent(pixel & 0x00FFFFFF, percentAt(distance));
    };
    // The side band starts nDepth rows down. Below the rectangle's bottom it becomes the corner
    // square, where the distance is the larger of the two offsets: with height 20, row 22 has k 2,
    // so column j 1 gets distance 2.
    for (int y = nDepth; y < areaHeight; ++y) {
        for (int j = 0; j < nDepth; ++j) {
            const int k = y - height;  // below the rectangle: the corner square
            darken(width + j, y, k >= 0 ? std::max(j, k) : j);
        }
    }
    // The bottom band starts nDepth columns in and stops at width, where the corner square from
    // the previous loop takes over.
    for (int k = 0; k < nDepth; ++k) {
        for (int x = nDepth; x < width; ++x)
            darken(x, height + k, k);
    }
    copy.CopyBack();

    // The freshly darkened pixels are read back from the DC into the two bitmaps, which the fast
    // path above paints on a later call.
    if (pBmpSaveBottom && pBmpSaveRight) {
        auto save = [hDC](CBitmap* pBitmap, int x, int y, int cx, int cy, int copyCx, int copyCy) {
            // The old image is dropped first. If making the new one fails, the CBitmap stays empty
            // and the next call darkens pixels again.
            pBitmap->DeleteObject();
            HBITMAP hBitmap = FwCreateCompatibleBitmap(hDC, cx, cy);
            HDC hMemDC = hBitmap ? ::CreateCompatibleDC(hDC) : nullptr;
            if (!hMemDC) {
                if (hBitmap)
                    ::DeleteObject(hBitmap);
                return;
            }
            HGDIOBJ old = ::SelectObject(hMemDC, hBitmap);
            ::BitBlt(hMemDC, 0, 0, copyCx, copyCy, hDC, x, y, SRCCOPY);
            ::SelectObject(hMemDC, old);
            ::DeleteDC(hMemDC);
            pBitmap->Attach(hBitmap);
        };
        save(pBmpSaveRight, rightBandX, rect.top, nDepth + 1, height + nDepth, nDepth, height + nDepth);
        save(pBmpSaveBottom, left, rect.bottom, width + nDepth, nDepth + 1, width + nDepth, nDepth);
    }
    return TRUE;
}
