#include "foundation/WTKTransparentScratch.h"

#include "gdi/Dib32.h"

#include <algorithm>

CWTKTransparentScratch& CWTKTransparentScratch::Get()
{
    // The toolkit's clean-up releases its handles (the object itself goes at exit).
    static CWTKTransparentScratch scratch;
    return scratch;
}

CWTKTransparentScratch::~CWTKTransparentScratch()
{
    Release();
}

BOOL CWTKTransparentScratch::Reserve(int cx, int cy)
{
    if (cx <= 0 || cy <= 0)
        return FALSE;
    if (CopyDC() && MaskDC() && cx <= m_size.cx && cy <= m_size.cy)
        return TRUE;
    // Grows to cover every size asked for so far, so that images of two sizes taking turns do
    // not make the bitmaps again at each draw.
    const int cxNew = std::max<int>(cx, m_size.cx);
    const int cyNew = std::max<int>(cy, m_size.cy);
    Release();
    // 32 bits whatever the destination: a bitmap compatible with it would do the same, but
    // making it asks the system for the display's colour depth.
    if (!m_copy.Hold(FwCreate32BitDib(cxNew, cyNew, false)) ||
        !m_mask.Hold(::CreateBitmap(cxNew, cyNew, 1, 1, nullptr))) {
        Release();
        return FALSE;
    }
    m_size = SIZE {cxNew, cyNew};
    return TRUE;
}

void CWTKTransparentScratch::Release()
{
    m_copy.Release();
    m_mask.Release();
    m_size = SIZE {0, 0};
}

void CWTKTransparentScratch::Trim()
{
    if (m_size.cx > kMaxKeptSide || m_size.cy > kMaxKeptSide)
        Release();
}

BOOL CWTKTransparentScratch::Surface::Hold(HBITMAP hbmNew)
{
    hbm = hbmNew;
    if (hbm == nullptr)
        return FALSE;
    dc.emplace(hbm);
    return dc->IsValid();
}

void CWTKTransparentScratch::Surface::Release()
{
    // The DC gives the bitmap back before the bitmap goes.
    dc.reset();
    if (hbm)
        ::DeleteObject(hbm);
    hbm = nullptr;
}
