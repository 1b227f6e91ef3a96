/*
 * Builds an uncompressed 32-bit DIB section with no colour table and no file mapping, and passes
 * back the pixel memory that the system allocated for it.
 */
#include "gdi/Dib32.h"

HBITMAP FwCreate32BitDib(int cx, int cy, bool bTopDown, void** ppBits)
{
    // The pointer is cleared first, so the caller also sees null after the early return for a size
    // that is not positive.
    if (ppBits != nullptr)
        *ppBits = nullptr;
    if (cx <= 0 || cy <= 0)
        return nullptr;
    BITMAPINFO bmi {};
    bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bmi.bmiHeader.biWidth = cx;
    // A negative height puts the top row first in memory; a positive one puts the bottom row
    // first.
    bmi.bmiHeader.biHeight = bTopDown ? -cy : cy;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    bmi.bmiHeader.biCompression = BI_RGB;
    void* pBits = nullptr;
    HBITMAP hbm = ::CreateDIBSection(nullptr, &bmi, DIB_RGB_COLORS, &pBits, nullptr, 0);
    if (ppBits != nullptr)
        *ppBits = pBits;
    return hbm;
}
