#include "gdi/CompatibleBitmap.h"

namespace {

// A memory context holding a one-pixel bitmap of the display's format at one colour depth.
class CDisplayFormat {
public:
    CDisplayFormat() { ::InitializeCriticalSection(&m_lock); }
    ~CDisplayFormat()
    {
        Release();
        ::DeleteCriticalSection(&m_lock);
    }
    CDisplayFormat(const CDisplayFormat&) = delete;
    CDisplayFormat& operator=(const CDisplayFormat&) = delete;

    HBITMAP Create(HDC hDisplay, int nWidth, int nHeight)
    {
        const int nDepth = ::GetDeviceCaps(hDisplay, BITSPIXEL) * ::GetDeviceCaps(hDisplay, PLANES);
        ::EnterCriticalSection(&m_lock);
        if (nDepth != m_nDepth)
            Take(hDisplay, nDepth);
        HBITMAP hBitmap = m_hDC != nullptr ? ::CreateCompatibleBitmap(m_hDC, nWidth, nHeight) : nullptr;
        ::LeaveCriticalSection(&m_lock);
        return hBitmap != nullptr ? hBitmap : ::CreateCompatibleBitmap(hDisplay, nWidth, nHeight);
    }

private:
    void Take(HDC hDisplay, int nDepth)
    {
        Release();
        m_hDC = ::CreateCompatibleDC(hDisplay);
        m_hBitmap = ::CreateCompatibleBitmap(hDisplay, 1, 1);
        if (m_hDC == nullptr || m_hBitmap == nullptr) {
            Release();
            return;
        }
        m_hOld = ::SelectObject(m_hDC, m_hBitmap);
        m_nDepth = nDepth;
    }
    void Release()
    {
        if (m_hDC != nullptr && m_hOld != nullptr)
            ::SelectObject(m_hDC, m_hOld);
        if (m_hBitmap != nullptr)
            ::DeleteObject(m_hBitmap);
        if (m_hDC != nullptr)
            ::DeleteDC(m_hDC);
        m_hDC = nullptr;
        m_hBitmap = nullptr;
        m_hOld = nullptr;
        m_nDepth = 0;
    }

    CRITICAL_SECTION m_lock;
    HDC m_hDC = nullptr;
    HBITMAP m_hBitmap = nullptr;
    HGDIOBJ m_hOld = nullptr;
    int m_nDepth = 0;
};

bool IsDisplayContext(HDC hDC)
{
    return ::GetObjectType(hDC) == OBJ_DC && ::GetDeviceCaps(hDC, TECHNOLOGY) == DT_RASDISPLAY;
}

}  // namespace

HBITMAP FwCreateCompatibleBitmap(HDC hDC, int nWidth, int nHeight)
{
    if (hDC == nullptr || !IsDisplayContext(hDC))
        return ::CreateCompatibleBitmap(hDC, nWidth, nHeight);
    static CDisplayFormat format;
    return format.Create(hDC, nWidth, nHeight);
}
