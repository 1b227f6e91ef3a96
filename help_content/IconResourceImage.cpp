#include "IconResourceImage.h"

#include <cstring>

#include "gdi/ImageList.h"

namespace {

// Icons are at most this many pixels a side.
constexpr int kMaxSide = 256;

// The resource's bytes, or null when it is missing or empty.
const BYTE* ResourceBytes(HINSTANCE hInst, LPCSTR lpszName, LPCSTR lpszType, DWORD& cbData)
{
    cbData = 0;
    const HRSRC hRes = ::FindResourceA(hInst, lpszName, lpszType);
    if (hRes == nullptr)
        return nullptr;
    const HGLOBAL hData = ::LoadResource(hInst, hRes);
    const auto* pData = static_cast<const BYTE*>(hData ? ::LockResource(hData) : nullptr);
    cbData = pData ? ::SizeofResource(hInst, hRes) : 0;
    return cbData > 0 ? pData : nullptr;
}

DWORD RowBytes(LONG nWidth, WORD nBits)
{
    return ((static_cast<DWORD>(nWidth) * nBits + 31) / 32) * 4;
}

// A bitmap info with room for the largest colour table an image of up to 8 bits has.
struct ImageInfo {
    BITMAPINFOHEADER header;
    RGBQUAD colors[256];
};

HBITMAP CreateDib(const ImageInfo& info, const BYTE* pBits, DWORD cbBits)
{
    void* pTarget = nullptr;
    const HBITMAP hBitmap =
        ::CreateDIBSection(nullptr, reinterpret_cast<const BITMAPINFO*>(&info), DIB_RGB_COLORS, &pTarget, nullptr, 0);
    if (hBitmap != nullptr && pTarget != nullptr)
        std::memcpy(pTarget, pBits, cbBits);
    return hBitmap;
}

}  // namespace

BOOL CIconResourceImage::Load(HINSTANCE hInst, LPCSTR lpszGroupId, int cx, int cy)
{
    m_color.DeleteObject();
    m_mask.DeleteObject();
    DWORD cbGroup = 0;
    const BYTE* pGroup = ResourceBytes(hInst, lpszGroupId, RT_GROUP_ICON, cbGroup);
    // The directory's header and at least one entry.
    if (pGroup == nullptr || cbGroup < 6 + 14)
        return FALSE;
    // The system's own choice among the group's images.
    const int nImageId = ::LookupIconIdFromDirectoryEx(const_cast<BYTE*>(pGroup), TRUE, cx, cy, LR_DEFAULTCOLOR);
    if (nImageId == 0)
        return FALSE;
    DWORD cbImage = 0;
    const BYTE* pImage = ResourceBytes(hInst, MAKEINTRESOURCEA(nImageId), RT_ICON, cbImage);
    return pImage != nullptr && ReadImage(pImage, cbImage, cx, cy);
}

BOOL CIconResourceImage::ReadImage(const BYTE* pData, DWORD cbData, int cx, int cy)
{
    BITMAPINFOHEADER header;
    if (cx <= 0 || cy <= 0 || cx > kMaxSide || cy > kMaxSide || cbData < sizeof header)
        return FALSE;
    std::memcpy(&header, pData, sizeof header);
    // An icon image is its colour rows and then its mask rows, both counted in the height.
    const bool bPlain = header.biSize == sizeof header && header.biWidth == cx && header.biHeight == 2 * cy &&
        header.biPlanes == 1 && header.biCompression == BI_RGB &&
        (header.biBitCount == 1 || header.biBitCount == 4 || header.biBitCount == 8 || header.biBitCount == 24);
    const DWORD nMaxColors = header.biBitCount <= 8 ? (1u << header.biBitCount) : 0;
    // A colour table before 24-bit rows is allowed but unusual: the icon path reads it.
    if (!bPlain || (nMaxColors == 0 && header.biClrUsed != 0))
        return FALSE;
    const DWORD nColors = header.biClrUsed != 0 && header.biClrUsed < nMaxColors ? header.biClrUsed : nMaxColors;
    const DWORD cbColorBits = RowBytes(cx, header.biBitCount) * static_cast<DWORD>(cy);
    const DWORD cbMaskBits = RowBytes(cx, 1) * static_cast<DWORD>(cy);
    const DWORD cbTable = nColors * sizeof(RGBQUAD);
    if (cbData < sizeof header + cbTable + cbColorBits + cbMaskBits)
        return FALSE;

    ImageInfo color {};
    color.header = header;
    color.header.biHeight = cy;
    color.header.biClrUsed = nColors;
    color.header.biSizeImage = 0;
    std::memcpy(color.colors, pData + sizeof header, cbTable);
    const BYTE* pColorBits = pData + sizeof header + cbTable;

    // A set mask bit is a transparent pixel: white in the list's mask.
    ImageInfo mask {};
    mask.header = color.header;
    mask.header.biBitCount = 1;
    mask.header.biClrUsed = 2;
    mask.colors[1] = {0xFF, 0xFF, 0xFF, 0};

    m_color.Attach(CreateDib(color, pColorBits, cbColorBits));
    m_mask.Attach(CreateDib(mask, pColorBits + cbColorBits, cbMaskBits));
    return m_color.GetSafeHandle() != nullptr && m_mask.GetSafeHandle() != nullptr;
}

int CIconResourceImage::AddTo(CImageList& list)
{
    if (m_color.GetSafeHandle() == nullptr || m_mask.GetSafeHandle() == nullptr)
        return -1;
    return list.Add(&m_color, &m_mask);
}
