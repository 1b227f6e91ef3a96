#include "gdi/CompatibleBitmap.h"

#include "gdi/Dib32.h"

namespace {

// How long a kept display format is trusted without asking the display's depth again.
constexpr ULONGLONG kFormatTrustMs = 1000;
// The display depth whose format a DIB section has exactly.
constexpr int kDibDepth = 32;
// Bitmaps up to this many pixels are made as DIB sections on such a display. The system asks for
// the display's depth each time a device bitmap goes into a context, but not for a DIB section;
// a large DIB section though costs more to make and fill than a device bitmap, whose memory the
// heap hands on.
constexpr long long kDibMaxPixels = 64 * 64;

// A memory context holding a one-pixel bitmap of the display's format.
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

    HBITMAP Create(int nWidth, int nHeight)
    {
        ::EnterCriticalSection(&m_lock);
        const ULONGLONG now = ::GetTickCount64();
        if (m_hDC == nullptr || now - m_checked >= kFormatTrustMs)
            Check(now);
        HBITMAP hBitmap = nullptr;
        if (m_hDC != nullptr)
            hBitmap = IsSmall(nWidth, nHeight) && m_nDepth == kDibDepth
                ? FwCreate32BitDib(nWidth, nHeight, false)
                : ::CreateCompatibleBitmap(m_hDC, nWidth, nHeight);
        ::LeaveCriticalSection(&m_lock);
        if (hBitmap != nullptr)
            return hBitmap;
        HDC hScreen = ::GetDC(nullptr);
        hBitmap = ::CreateCompatibleBitmap(hScreen, nWidth, nHeight);
        ::ReleaseDC(nullptr, hScreen);
        return hBitmap;
    }
    void Forget()
    {
        ::EnterCriticalSection(&m_lock);
        m_checked = 0;
        ::LeaveCriticalSection(&m_lock);
    }

private:
    void Check(ULONGLONG now)
    {
        HDC hScreen = ::GetDC(nullptr);
        const int nDepth = ::GetDeviceCaps(hScreen, BITSPIXEL) * ::GetDeviceCaps(hScreen, PLANES);
        if (nDepth != m_nDepth || m_hDC == nullptr)
            Take(hScreen, nDepth);
        ::ReleaseDC(nullptr, hScreen);
        m_checked = now;
    }
    void Take(HDC hScreen, int nDepth)
    {
        Release();
        m_hDC = ::CreateCompatibleDC(hScreen);
        m_hBitmap = ::CreateCompatibleBitmap(hScreen, 1, 1);
        if (m_hDC == nullptr || m_hBitmap == nullptr) {
            Release();
            return;
        }
        m_hOld = ::SelectObject(m_hDC, m_hBitmap);
        m_nDepth = nDepth;
    }
    static bool IsSmall(int nWidth, int nHeight)
    {
        return nWidth > 0 && nHeight > 0 && static_cast<long long>(nWidth) * nHeight <= kDibMaxPixels;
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
    ULONGLONG m_checked = 0;
};

CDisplayFormat& DisplayFormat()
{
    static CDisplayFormat format;
    return format;
}

// Neither question goes to the display server.
bool IsDisplayContext(HDC hDC)
{
    return ::GetObjectType(hDC) == OBJ_DC && ::GetDeviceCaps(hDC, TECHNOLOGY) == DT_RASDISPLAY;
}

}  // namespace

HBITMAP FwCreateCompatibleBitmap(HDC hDC, int nWidth, int nHeight)
{
    if (hDC != nullptr && !IsDisplayContext(hDC))
        return ::CreateCompatibleBitmap(hDC, nWidth, nHeight);
    return DisplayFormat().Create(nWidth, nHeight);
}

void FwForgetDisplayFormat()
{
    DisplayFormat().Forget();
}
