// CWTKTransparentScratch: the colour copy and the mask that a transparent draw composes an image
// in, kept from one draw to the next. Making two bitmaps and two memory DCs for every image drawn
// cost more than the drawing itself. One per process, used by the user-interface thread.
#pragma once
#include "foundation/WTKBitmapDC.h"

#include <windows.h>

#include <optional>

class CWTKTransparentScratch {
public:
    static CWTKTransparentScratch& Get();

    CWTKTransparentScratch() = default;
    ~CWTKTransparentScratch();
    CWTKTransparentScratch(const CWTKTransparentScratch&) = delete;
    CWTKTransparentScratch& operator=(const CWTKTransparentScratch&) = delete;

    // Both DCs hold bitmaps of at least cx by cy afterwards (a 32-bit copy and a 1-bit mask);
    // FALSE when they cannot be made.
    BOOL Reserve(int cx, int cy);
    HDC CopyDC() const { return m_copy.Handle(); }
    HDC MaskDC() const { return m_mask.Handle(); }
    // Frees the DCs and bitmaps; the next Reserve makes them again.
    void Release();
    // Frees them when they grew beyond an image's usual size, so that one large draw does not
    // keep its memory for the rest of the process.
    void Trim();

    static constexpr int kMaxKeptSide = 256;

private:
    // A bitmap and the memory DC that holds it selected.
    struct Surface {
        HBITMAP hbm = nullptr;
        std::optional<CWTKBitmapDC> dc;
        BOOL Hold(HBITMAP hbmNew);
        void Release();
        HDC Handle() const { return dc ? static_cast<HDC>(*dc) : nullptr; }
    };

    Surface m_copy;
    Surface m_mask;
    SIZE m_size {0, 0};
};
