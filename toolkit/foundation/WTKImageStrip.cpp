/*
 * Keeps a row of equal-sized images side by side in one bitmap, which CopyTo can share between
 * strip objects through a shared_ptr. Images come from resources or a .bmp file, can be appended
 * and replaced, and can be saved back to a file. Black, gray, silver and white in loaded images
 * are swapped for the current system colours, and swapped back when the strip is saved. Drawing is
 * bracketed: PrepareDraw selects the strip and a mono mask into two DCs shared by all strips, and
 * adds a private memory DC when stretching or using a transparent colour. Draw is then called once
 * per image, and EndDraw undoes all of it. OnSysColorChange rebuilds the pixels and the faded copy
 * used for inactive images.
 */
#include "foundation/WTKImageStrip.h"
#include "foundation/WTKBitmapClipboard.h"
#include "foundation/WTKBitmapDC.h"

#include "core/Exception.h"
#include "core/GlobalLock.h"
#include "foundation/WTKColorFunctions.h"
#include "foundation/WTKCleanUp.h"
#include "foundation/WTKFoundationRes.h"
#include "foundation/WTKGlobalData.h"
#include "foundation/WTKMenuGlyphs.h"
#include "foundation/WTKPaintTools.h"
#include "foundation/WTKTransparentScratch.h"
#include "foundation/WTKVisualManager.h"
#include "gdi/CompatibleBitmap.h"
#include "gdi/DC.h"
#include "gdi/Dib32.h"
#include "win/WinApp.h"
#include "win/Wnd.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <utility>

// Shared by every strip. CreateSharedDCs makes them when they are missing, and CleanUp deletes
// them and sets them to null.
HDC CWTKImageStrip::s_hdcGlyphs = nullptr;
HDC CWTKImageStrip::s_hdcMono = nullptr;

namespace {

// Raster operations of the state drawing: where the mask is white the destination stays, where
// it is black the brush lands (PSDPxax); and the reverse, the brush on white mask pixels (DSPDxax).
constexpr DWORD kRopBrushOnBlack = 0x00B8074A;
constexpr DWORD kRopBrushOnWhite = 0x00E20746;
// The percentage handed to HighlightRect when the faded copy of the strip is built.
constexpr int kFadedPercent = 130;
// The percentage handed to ScaleColorPercent to derive the image-shadow colour on screens deeper
// than 8 bits.
constexpr int kShadowPercent = 170;
constexpr WORD kBitmapFileType = 0x4D42;  // "BM"
constexpr char kTempFilePrefix[] = "WTK";

struct StandardColor {
    COLORREF clr;
    int nSysColor;
};
// Each standard colour an image may use, paired with the system colour that replaces it on load
// and is turned back into it on save.
constexpr std::array<StandardColor, 4> kStandardColors {{
    {RGB(0x00, 0x00, 0x00), COLOR_BTNTEXT},
    {RGB(0x80, 0x80, 0x80), COLOR_BTNSHADOW},
    {RGB(0xC0, 0xC0, 0xC0), COLOR_BTNFACE},
    {RGB(0xFF, 0xFF, 0xFF), COLOR_BTNHIGHLIGHT},
}};

// The source of system colours for the colour mapping; tests can replace it through
// WTKSetImageStripSysColorFunction.
WTKSysColorFn g_pfnSysColor = ::GetSysColor;

// Exchanges the red and blue bytes, used when colours are compared in RGBQUAD order.
COLORREF SwapRB(COLORREF clr)
{
    return RGB(GetBValue(clr), GetGValue(clr), GetRValue(clr));
}

// --- What the strip reads of the global drawing data and the current look ---

int ScreenBitsPerPixel()
{
    return WTKGetGlobalData().nBitsPerPixel;
}

COLORREF FaceColor()
{
    return WTKGetGlobalData().clrBtnFace;
}

COLORREF ShadowColor()
{
    return WTKGetGlobalData().clrBtnShadow;
}

COLORREF HighlightColor()
{
    return WTKGetGlobalData().clrBtnHilite;
}

HBRUSH HighlightBrush()
{
    return WTKGetGlobalData().hbrBtnHilite;
}

HBRUSH ShadowBrush()
{
    return WTKGetGlobalData().hbrBtnShadow;
}

HBRUSH LightBrush()
{
    return WTKGetGlobalData().brLight;
}

HBRUSH FaceBrush()
{
    return WTKGetGlobalData().brBtnFace;
}

BOOL EmbossDisabledImage()
{
    const CWTKVisualManager* pLook = CWTKVisualManager::GetInstance();
    // Disabled images are embossed when there is no current look.
    return pLook ? pLook->m_bEmbossDisabledImage : TRUE;
}

// --- Small owners of the GDI handles used here ---

class CScreenDC {
public:
    CScreenDC() : m_hdc(::GetDC(nullptr)) {}
    ~CScreenDC()
    {
        if (m_hdc)
            ::ReleaseDC(nullptr, m_hdc);
    }
    CScreenDC(const CScreenDC&) = delete;
    CScreenDC& operator=(const CScreenDC&) = delete;
    operator HDC() const { return m_hdc; }

private:
    HDC m_hdc;
};

class CBitmapHandle {
public:
    explicit CBitmapHandle(HBITMAP hbm = nullptr) : m_hbm(hbm) {}
    ~CBitmapHandle()
    {
        if (m_hbm)
            ::DeleteObject(m_hbm);
    }
    CBitmapHandle(const CBitmapHandle&) = delete;
    CBitmapHandle& operator=(const CBitmapHandle&) = delete;
    HBITMAP Get() const { return m_hbm; }
    HBITMAP Release() { return std::exchange(m_hbm, nullptr); }

private:
    HBITMAP m_hbm;
};

// Restores a DC's text and background colours.
class CColorGuard {
public:
    // The colours are captured at construction and written back in the destructor, so every exit
    // from the enclosing block restores them.
    explicit CColorGuard(HDC hdc) : m_hdc(hdc), m_clrText(::GetTextColor(hdc)), m_clrBk(::GetBkColor(hdc)) {}
    ~CColorGuard()
    {
        ::SetTextColor(m_hdc, m_clrText);
        ::SetBkColor(m_hdc, m_clrBk);
    }
    CColorGuard(const CColorGuard&) = delete;
    CColorGuard& operator=(const CColorGuard&) = delete;

private:
    HDC m_hdc;
    COLORREF m_clrText;
    COLORREF m_clrBk;
};

// The paint tools over a DC that stays with its owner.
template <class Paint>
void WithPaintTools(HDC hdc, Paint paint)
{
    CDC dc;
    // The DC is attached only for the painting, and the inner scope destroys the tools before
    // Detach, so the handle is never deleted here.
    dc.Attach(hdc);
    {
        CWTKPaintTools tools(&dc);
        paint(tools);
    }
    dc.Detach();
}

bool GetBitmapInfo(HBITMAP hbm, BITMAP& bm)
{
    // Fails for a null handle, for a failed or short GetObject, and for a bitmap with zero width
    // or height.
    return hbm && ::GetObjectA(hbm, sizeof(bm), &bm) == sizeof(bm) && bm.bmWidth > 0 && bm.bmHeight > 0;
}

bool IsNTPlatform()
{
    OSVERSIONINFOA info {};
    info.dwOSVersionInfoSize = sizeof(info);
    // True for any NT-family system; faded strips are built only there.
    return ::GetVersionExA(&info) && info.dwPlatformId == VER_PLATFORM_WIN32_NT;
}

// A pixel of a 32-bit DIB (0x00RRGGBB) as a colour value (0x00BBGGRR), and back.
COLORREF DibPixelToColor(DWORD dwPixel)
{
    // For example, the pixel 0x00102030 becomes RGB(0x10,0x20,0x30), whose stored value is
    // 0x00302010.
    return RGB((dwPixel >> 16) & 0xFF, (dwPixel >> 8) & 0xFF, dwPixel & 0xFF);
}

DWORD ColorToDibPixel(COLORREF clr)
{
    return (static_cast<DWORD>(GetRValue(clr)) << 16) | (static_cast<DWORD>(GetGValue(clr)) << 8) | GetBValue(clr);
}

// A screen-compatible copy of the bitmap with its colours remapped; null on failure. The pixels
// are remapped in a 32-bit copy in memory: read and written one by one through a device
// context, each would cost a call into the system, thousands of them at every start.
HBITMAP MapBitmapColors(HBITMAP hbmSource, BOOL bSwapRB, COLORREF clrSrc, COLORREF clrDest)
{
    BITMAP bm;
    if (!GetBitmapInfo(hbmSource, bm))
        return nullptr;
    // The result is screen-compatible. The 32-bit DIB below is only scratch space, freed by its
    // owner on every return.
    CBitmapHandle hbmNew(FwCreateCompatibleBitmap(nullptr, bm.bmWidth, bm.bmHeight));
    if (!hbmNew.Get())
        return nullptr;
    void* pBits = nullptr;
    CBitmapHandle hbmPixels(FwCreate32BitDib(bm.bmWidth, bm.bmHeight, true, &pBits));
    if (!hbmPixels.Get() || pBits == nullptr)
        return nullptr;
    {
        CWTKBitmapDC dcSource(hbmSource);
        CWTKBitmapDC dcPixels(hbmPixels.Get());
        CWTKBitmapDC dcNew(hbmNew.Get());
        if (!dcSource.IsValid() || !dcPixels.IsValid() || !dcNew.IsValid())
            return nullptr;
        ::BitBlt(dcPixels, 0, 0, bm.bmWidth, bm.bmHeight, dcSource, 0, 0, SRCCOPY);
        ::GdiFlush();
        auto* pPixels = static_cast<DWORD*>(pBits);
        const size_t nPixels = static_cast<size_t>(bm.bmWidth) * static_cast<size_t>(bm.bmHeight);
        for (size_t i = 0; i < nPixels; ++i) {
            const COLORREF clr = DibPixelToColor(pPixels[i]);
            COLORREF clrNew = clr;
            // With no source colour, each standard colour becomes its system colour. Otherwise
            // only exact matches of clrSrc become clrDest. For example, 0x808080 turns into the
            // current COLOR_BTNSHADOW.
            if (clrSrc == kWTKNoColor)
                clrNew = MapStandardColorToSys(clr, bSwapRB);
            else if (clr == clrSrc)
                clrNew = clrDest;
            if (clrNew != clr)
                pPixels[i] = ColorToDibPixel(clrNew);
        }
        ::BitBlt(dcNew, 0, 0, bm.bmWidth, bm.bmHeight, dcPixels, 0, 0, SRCCOPY);
    }
    // Release hands the finished bitmap to the caller, who then owns it; on every failure above it
    // is deleted instead.
    return hbmNew.Release();
}

// Writes all of the bytes or reports failure.
bool WriteAll(HANDLE hFile, const void* pData, DWORD cb)
{
    DWORD written = 0;
    // A call that writes fewer bytes than asked for also counts as a failure.
    return ::WriteFile(hFile, pData, cb, &written, nullptr) && written == cb;
}

CString FolderOf(LPCSTR lpszPath)
{
    CString strPath(lpszPath);
    // Either kind of slash ends the folder part, so "C:\a/b.bmp" gives "C:\a/".
    const int nSlash = std::max(strPath.ReverseFind('\\'), strPath.ReverseFind('/'));
    if (nSlash >= 0)
        return strPath.Left(nSlash + 1);
    // With no slash, a drive prefix such as "C:b.bmp" gives "C:", and a bare name gives the
    // current folder ".".
    return nSlash == -1 && strPath.GetLength() >= 2 && strPath[1] == ':' ? strPath.Left(2) : CString(".");
}

CString FullPath(LPCSTR lpszPath)
{
    char szFull[MAX_PATH];
    const DWORD n = ::GetFullPathNameA(lpszPath, MAX_PATH, szFull, nullptr);
    // Falls back to the path as given when the system cannot resolve it or the result would not
    // fit in MAX_PATH.
    return n > 0 && n < MAX_PATH ? CString(szFull) : CString(lpszPath);
}

void ReleaseGlyphsAndSharedDCs()
{
    // The menu glyphs are released before the shared DCs they may draw through.
    CWTKMenuGlyphs::CleanUp();
    CWTKImageStrip::CleanUp();
}

}  // namespace

WTKSysColorFn WTKSetImageStripSysColorFunction(WTKSysColorFn pfn)
{
    // Returns the previous function; passing null puts GetSysColor back.
    return std::exchange(g_pfnSysColor, pfn ? pfn : ::GetSysColor);
}

COLORREF MapStandardColorToSys(COLORREF clr, BOOL bSwapRB)
{
    for (const StandardColor& entry : kStandardColors) {
        if (entry.clr == clr) {
            const COLORREF clrSys = g_pfnSysColor(entry.nSysColor);
            // With bSwapRB the system colour is returned with red and blue exchanged, to match
            // colours held in RGBQUAD order.
            return bSwapRB ? SwapRB(clrSys) : clrSys;
        }
    }
    // Colours outside the table pass through unchanged.
    return clr;
}

COLORREF MapSysColorToStandard(COLORREF clr, BOOL bSwapRB)
{
    for (const StandardColor& entry : kStandardColors) {
        COLORREF clrSys = g_pfnSysColor(entry.nSysColor);
        if (bSwapRB)
            clrSys = SwapRB(clrSys);
        if (clrSys == clr)
            return bSwapRB ? SwapRB(entry.clr) : entry.clr;
    }
    return clr;
}

CWTKImageStrip::CBitmapOwner::~CBitmapOwner()
{
    // Owns the strip bitmap, which is deleted when the last strip sharing it lets go.
    if (m_hbm)
        ::DeleteObject(m_hbm);
}

CWTKImageStrip::CWTKImageStrip()
{
    // A strip cannot draw without the shared DCs, so failing to make them throws instead of
    // leaving a half-built object.
    if (!CreateSharedDCs())
        FwThrowResourceException();
    // Sets the image-shadow colour for the current screen.
    OnSysColorChange();
}

// Also called from PrepareDraw, because CleanUp may have deleted the DCs since. The clean-up is
// registered on every call.
BOOL CWTKImageStrip::CreateSharedDCs()
{
    if (!s_hdcGlyphs)
        s_hdcGlyphs = ::CreateCompatibleDC(nullptr);
    if (!s_hdcMono)
        s_hdcMono = ::CreateCompatibleDC(nullptr);
    // Released with the menu glyphs by the toolkit's clean-up at exit.
    WTKRegisterCleanUp(WTKCleanUpStage::MenuGlyphs, ReleaseGlyphsAndSharedDCs);
    // FALSE when either DC could not be made.
    return s_hdcGlyphs && s_hdcMono;
}

CWTKImageStrip::~CWTKImageStrip()
{
    // A shared copy still owns its own memory DC, so this runs before the m_bShared test.
    RemoveMemoryDC();
    // A shared copy only drops its reference: the images stay with their other owners.
    if (!m_bShared)
        Clear();
}

void CWTKImageStrip::CleanUp()
{
    // The scratch bitmaps used by DrawTransparentBitmap are released together with the shared DCs.
    CWTKTransparentScratch::Get().Release();
    if (s_hdcMono) {
        ::DeleteDC(s_hdcMono);
        s_hdcMono = nullptr;
    }
    if (s_hdcGlyphs) {
        ::DeleteDC(s_hdcGlyphs);
        s_hdcGlyphs = nullptr;
    }
}

void CWTKImageStrip::SetStrip(HBITMAP hbm)
{
    // A null handle empties the strip; otherwise the new owner takes the bitmap and deletes it
    // when the last strip drops it.
    m_hbmImageWell = hbm ? std::make_shared<CBitmapOwner>(hbm) : nullptr;
}

void CWTKImageStrip::DeleteStrip()
{
    m_hbmImageWell.reset();
}

void CWTKImageStrip::DeleteFaded()
{
    // The faded copy is owned by this strip alone; CopyTo does not pass it on.
    if (m_hbmImageLight) {
        ::DeleteObject(m_hbmImageLight);
        m_hbmImageLight = nullptr;
    }
}

void CWTKImageStrip::UpdateCount()
{
    BITMAP bm;
    // A partial image at the right edge is not counted. For example, a strip 85 pixels wide with
    // 16-pixel images holds 5 images.
    m_iCount = GetBitmapInfo(GetImageWell(), bm) ? bm.bmWidth / m_sizeImage.cx : 0;
}

CSize CWTKImageStrip::GetImageSize(BOOL bDest) const
{
    // The destination size is set only between PrepareDraw and EndDraw; otherwise it is 0×0.
    return bDest ? m_sizeImageDest : m_sizeImage;
}

void CWTKImageStrip::SetImageSize(CSize size)
{
    // A size of zero or less is ignored, which also keeps UpdateCount from dividing by zero.
    if (size.cx < 1 || size.cy < 1)
        return;
    m_sizeImage = size;
    UpdateCount();
}

void CWTKImageStrip::SetTransparentColor(COLORREF clr)
{
    // Setting the same colour again does not rebuild the faded copy.
    if (clr == m_clrTransparent)
        return;
    m_clrTransparent = clr;
    UpdateInternalImage();
}

// Loads a bitmap resource and returns a screen-ready bitmap the caller owns, or null on failure;
// nBitsPerPixel gets the depth of the loaded bitmap.
HBITMAP CWTKImageStrip::LoadMappedBitmap(UINT uiResID, HINSTANCE hinstRes, int& nBitsPerPixel) const
{
    // With no instance given, the instance holding the resource is looked up. Only the low word of
    // the ID is used.
    if (!hinstRes)
        hinstRes = FwFindResourceHandle(MAKEINTRESOURCEA(LOWORD(uiResID)), RT_BITMAP);
    if (!hinstRes)
        return nullptr;
    CBitmapHandle hbm(static_cast<HBITMAP>(::LoadImageA(hinstRes, MAKEINTRESOURCEA(LOWORD(uiResID)), IMAGE_BITMAP, 0, 0,
                                                        LR_CREATEDIBSECTION | LR_LOADMAP3DCOLORS)));
    BITMAP bm;
    if (!GetBitmapInfo(hbm.Get(), bm))
        return nullptr;
    nBitsPerPixel = bm.bmBitsPixel;
    // At 8 bits or fewer the loader has mapped the colour table already.
    if (nBitsPerPixel <= 8)
        return hbm.Release();
    // Deeper bitmaps get their standard colours swapped here; the loaded original is deleted when
    // hbm goes out of scope.
    return MapBitmapColors(hbm.Get(), FALSE, kWTKNoColor, kWTKNoColor);
}

BOOL CWTKImageStrip::Load(UINT uiResID, HINSTANCE hinstRes, BOOL bAdd)
{
    if (m_bShared)
        return FALSE;
    // Adding an ID that is already in the list returns TRUE without loading it again.
    if (bAdd) {
        for (UINT id : m_lstOrigResIds) {
            if (id == uiResID)
                return TRUE;
        }
    } else {
        // Replacing the strip forgets the recorded resources. A strip loaded whole is never
        // recorded, so OnSysColorChange leaves its pixels alone.
        DeleteStrip();
        m_lstOrigResIds.clear();
        m_lstOrigResInstances.clear();
        m_mapOrigResOffsets.RemoveAll();
        UpdateCount();
    }

    int nBitsPerPixel = 0;
    HBITMAP hbm = LoadMappedBitmap(uiResID, hinstRes, nBitsPerPixel);
    if (!hbm)
        return FALSE;
    if (bAdd) {
        // The index the resource's first image will get. For example, with 3 images already
        // present its first image is image 3.
        const int iFirst = m_iCount;
        const int iLast = AddImage(hbm);
        ::DeleteObject(hbm);
        if (iLast < 0)
            return FALSE;
        // The resource is recorded only after its images are in the strip, so the lists list only
        // bitmaps that actually loaded.
        m_mapOrigResOffsets.SetAt(uiResID, iFirst);
        m_lstOrigResIds.push_back(uiResID);
        m_lstOrigResInstances.push_back(hinstRes);
    } else {
        SetStrip(hbm);
    }
    // The depth of the last bitmap loaded stands for the whole strip.
    m_nBitsPerPixel = nBitsPerPixel;
    UpdateCount();
    UpdateInternalImage();
    return TRUE;
}

BOOL CWTKImageStrip::LoadFromFile(LPCSTR lpszPath)
{
    if (m_bShared || !lpszPath)
        return FALSE;
    DeleteStrip();
    UpdateCount();

    CString strPath(lpszPath);
    // A bare file name is looked for beside the running program rather than in the current folder.
    // For example, "tools.bmp" with the program at "C:\App\app.exe" becomes "C:\App\tools.bmp".
    if (strPath.FindOneOf("\\/:") < 0) {
        char szModule[MAX_PATH];
        const DWORD n = ::GetModuleFileNameA(nullptr, szModule, MAX_PATH);
        if (n > 0 && n < MAX_PATH)
            strPath = FolderOf(szModule) + strPath;
    }
    // The stored path is the full one, so Save can compare it with other paths.
    strPath = FullPath(strPath);

    CBitmapHandle hbm(static_cast<HBITMAP>(::LoadImageA(nullptr, strPath, IMAGE_BITMAP, 0, 0,
                                                        LR_CREATEDIBSECTION | LR_LOADMAP3DCOLORS | LR_LOADFROMFILE)));
    BITMAP bm;
    if (!GetBitmapInfo(hbm.Get(), bm))
        return FALSE;

    // Only a strip loaded from a file can be edited with UpdateImage and saved.
    m_bUserImagesList = TRUE;
    m_strPath = strPath;
    const DWORD dwAttributes = ::GetFileAttributesA(strPath);
    // A read-only file makes Save refuse, whatever path it is given.
    m_bReadOnly = dwAttributes != INVALID_FILE_ATTRIBUTES && (dwAttributes & FILE_ATTRIBUTE_READONLY);
    m_bModified = FALSE;
    m_nBitsPerPixel = bm.bmBitsPixel;
    SetStrip(hbm.Release());
    // At 8 bits or fewer the loader has mapped the colours already; deeper files have their
    // standard colours swapped here.
    if (m_nBitsPerPixel > 8)
        MapTo3dColors(FALSE);
    UpdateCount();
    UpdateInternalImage();
    return TRUE;
}

// Appends every image in hbmp to the strip and returns the index of the last image, or -1 on
// failure. The caller keeps ownership of hbmp.
int CWTKImageStrip::AddImage(HBITMAP hbmp)
{
    if (m_bShared)
        return -1;
    BITMAP bmNew;
    if (!GetBitmapInfo(hbmp, bmNew))
        return -1;
    BITMAP bmOld {};
    HBITMAP hbmOld = GetImageWell();
    if (hbmOld && !GetBitmapInfo(hbmOld, bmOld))
        return -1;

    // Refuses a combined width that would overflow an int.
    if (bmNew.bmWidth > INT_MAX - bmOld.bmWidth)
        return -1;
    const int nWidth = bmOld.bmWidth + bmNew.bmWidth;
    // An existing strip keeps its height; the new bitmap is cropped or padded to it. For example,
    // a 48×16 strip plus a 32×16 bitmap gives 80×16.
    const int nHeight = hbmOld ? bmOld.bmHeight : bmNew.bmHeight;
    CBitmapHandle hbmStrip(FwCreateCompatibleBitmap(nullptr, nWidth, nHeight));
    if (!hbmStrip.Get())
        return -1;
    {
        CWTKBitmapDC dcStrip(hbmStrip.Get());
        CWTKBitmapDC dcNew(hbmp);
        if (!dcStrip.IsValid() || !dcNew.IsValid())
            return -1;
        if (hbmOld) {
            CWTKBitmapDC dcOld(hbmOld);
            if (!dcOld.IsValid())
                return -1;
            ::BitBlt(dcStrip, 0, 0, bmOld.bmWidth, nHeight, dcOld, 0, 0, SRCCOPY);
        }
        ::BitBlt(dcStrip, bmOld.bmWidth, 0, bmNew.bmWidth, nHeight, dcNew, 0, 0, SRCCOPY);
    }
    SetStrip(hbmStrip.Release());
    m_bModified = TRUE;
    UpdateCount();
    UpdateInternalImage();
    // With 16-pixel images the 80×16 strip holds 5 images, so this returns 4.
    return m_iCount - 1;
}

BOOL CWTKImageStrip::UpdateImage(int iImage, HBITMAP hbmp)
{
    // Only strips loaded from a file can be edited, and only at an existing index.
    if (m_bShared || !m_bUserImagesList || !GetImageWell() || iImage < 0 || iImage >= m_iCount)
        return FALSE;
    {
        CWTKBitmapDC dcStrip(GetImageWell());
        CWTKBitmapDC dcNew(hbmp);
        if (!dcStrip.IsValid() || !dcNew.IsValid())
            return FALSE;
        ::BitBlt(dcStrip, iImage * m_sizeImage.cx, 0, m_sizeImage.cx, m_sizeImage.cy, dcNew, 0, 0, SRCCOPY);
    }
    m_bModified = TRUE;
    UpdateInternalImage();
    return TRUE;
}

BOOL CWTKImageStrip::Save(LPCSTR lpszPath)
{
    if (!m_bUserImagesList || !GetImageWell() || m_bReadOnly)
        return FALSE;
    // A null or empty path means the strip's own file.
    const CString strPath = lpszPath && *lpszPath ? FullPath(lpszPath) : m_strPath;
    // Paths are compared without regard to case.
    const bool bOwnFile = strPath.CompareNoCase(m_strPath) == 0;
    // An unchanged strip is not written over its own file again.
    if (!m_bModified && bOwnFile)
        return TRUE;

    HGLOBAL hDIB = BitmapToDIB(GetImageWell());
    if (!hDIB)
        return FALSE;
    const BOOL bSaved = WriteDIBToFile(strPath, hDIB);
    ::GlobalFree(hDIB);
    // A copy written elsewhere leaves the strip's own file as out of date as it was.
    if (bSaved && bOwnFile)
        m_bModified = FALSE;
    return bSaved;
}

BOOL CWTKImageStrip::CopyImageToClipboard(int iImage)
{
    if (iImage < 0 || iImage >= m_iCount)
        return FALSE;
    return WTKCopyPictureToClipboard(nullptr, m_sizeImage, [&](CDC* pDC, const CRect&) {
        WTKDrawState ds;
        // EndDraw runs even when PrepareDraw fails, because it undoes whatever part of the
        // preparation succeeded.
        const BOOL bDrawn = PrepareDraw(ds) && Draw(pDC, 0, 0, iImage);
        EndDraw(ds);
        return bDrawn;
    });
}

BOOL CWTKImageStrip::MapTo3dColors(BOOL bRGBColorTable, COLORREF clrSrc, COLORREF clrDest)
{
    if (m_bShared || !GetImageWell())
        return FALSE;
    // A source colour without a destination colour is refused.
    if (clrSrc != kWTKNoColor && clrDest == kWTKNoColor)
        return FALSE;
    HBITMAP hbm = MapBitmapColors(GetImageWell(), bRGBColorTable, clrSrc, clrDest);
    if (!hbm)
        return FALSE;
    // The mapped copy replaces the strip, and the old bitmap goes once no other strip shares it.
    SetStrip(hbm);
    UpdateInternalImage();
    return TRUE;
}

// Makes other a read-only view of this strip's bitmap; the transparent colour, the faded copy and
// the resource lists are not copied.
BOOL CWTKImageStrip::CopyTo(CWTKImageStrip& other)
{
    if (&other == this)
        return TRUE;
    other.Clear();
    // Being marked shared stops the copy from loading, editing, mapping or clearing the bitmap it
    // now shares.
    other.m_bShared = TRUE;
    other.m_bReadOnly = TRUE;
    other.m_sizeImage = m_sizeImage;
    other.m_sizeImageDest = m_sizeImageDest;
    other.m_hbmImageWell = m_hbmImageWell;
    other.m_bUserImagesList = m_bUserImagesList;
    other.m_iCount = m_iCount;
    return TRUE;
}

void CWTKImageStrip::Clear()
{
    // A shared copy keeps everything; its destructor only drops its reference.
    if (m_bShared)
        return;
    DeleteStrip();
    DeleteFaded();
    m_lstOrigResIds.clear();
    m_lstOrigResInstances.clear();
    m_mapOrigResOffsets.RemoveAll();
    m_strPath.Empty();
    m_bUserImagesList = FALSE;
    m_iCount = 0;
    m_bModified = FALSE;
}

void CWTKImageStrip::OnSysColorChange()
{
    if (m_bShared)
        return;
    if (GetImageWell()) {
        if (m_bUserImagesList) {
            // Images added or edited since the last save exist only here: reloading the file
            // would lose them, so they keep their pixels until they are saved.
            if (!m_bModified) {
                // LoadFromFile empties m_strPath's strip before reading, so the path is copied
                // first.
                const CString strPath = m_strPath;
                LoadFromFile(strPath);
            }
        } else {
            // A strip loaded in one piece keeps its pixels.
            if (m_lstOrigResIds.empty())
                return;
            // Each bitmap is loaded and mapped once, then appended; the lists and the map then
            // describe what actually loaded.
            const std::vector<UINT> ids = std::move(m_lstOrigResIds);
            const std::vector<HINSTANCE> instances = std::move(m_lstOrigResInstances);
            m_lstOrigResIds.clear();
            m_lstOrigResInstances.clear();
            m_mapOrigResOffsets.RemoveAll();
            DeleteStrip();
            UpdateCount();
            for (size_t i = 0; i < ids.size(); i++) {
                int nBitsPerPixel = 0;
                HBITMAP hbm = LoadMappedBitmap(ids[i], instances[i], nBitsPerPixel);
                if (!hbm)
                    continue;
                const int iFirst = m_iCount;
                const int iLast = AddImage(hbm);
                ::DeleteObject(hbm);
                if (iLast < 0)
                    continue;
                m_mapOrigResOffsets.SetAt(ids[i], iFirst);
                m_lstOrigResIds.push_back(ids[i]);
                m_lstOrigResInstances.push_back(instances[i]);
                m_nBitsPerPixel = nBitsPerPixel;
            }
        }
    }
    UpdateCount();
    UpdateInternalImage();
    // At 8 bits or fewer the plain system shadow colour is used; deeper screens get it scaled by
    // kShadowPercent.
    m_clrImageShadow = ScreenBitsPerPixel() <= 8 ? ShadowColor() : ScaleColorPercent(ShadowColor(), kShadowPercent);
}

void CWTKImageStrip::UpdateInternalImage()
{
    if (m_bShared)
        return;
    DeleteFaded();
    BITMAP bm;
    // A faded copy is built only for a non-empty strip on a screen deeper than 8 bits on an
    // NT-family system; otherwise there is none.
    if (!GetBitmapInfo(GetImageWell(), bm) || ScreenBitsPerPixel() <= 8 || !IsNTPlatform())
        return;

    CBitmapHandle hbmFaded(FwCreate32BitDib(bm.bmWidth, bm.bmHeight, false));
    if (!hbmFaded.Get())
        return;
    {
        CWTKBitmapDC dcFaded(hbmFaded.Get());
        CWTKBitmapDC dcStrip(GetImageWell());
        if (!dcFaded.IsValid() || !dcStrip.IsValid())
            return;
        ::BitBlt(dcFaded, 0, 0, bm.bmWidth, bm.bmHeight, dcStrip, 0, 0, SRCCOPY);
        const RECT rect {0, 0, bm.bmWidth, bm.bmHeight};
        // The transparent colour, or the face colour when none is set, is passed to HighlightRect
        // along with the fade percentage.
        const COLORREF clrKeep = m_clrTransparent != kWTKNoColor ? m_clrTransparent : FaceColor();
        WithPaintTools(dcFaded, [&](CWTKPaintTools& tools) { tools.HighlightRect(rect, kFadedPercent, clrKeep); });
    }
    m_hbmImageLight = hbmFaded.Release();
}

// Must come before Draw, with EndDraw after the last Draw. It fills ds with the handles to put
// back, and it resets the per-series stretch and fade flags.
BOOL CWTKImageStrip::PrepareDraw(WTKDrawState& ds, CSize sizeImageDest, BOOL bFadeInactive)
{
    ds = WTKDrawState {};
    m_bStretch = FALSE;
    m_bFadeInactive = FALSE;
    HBITMAP hbmStrip = GetImageWell();
    // The shared DCs are made again when the toolkit's clean-up has run.
    if (!hbmStrip || !CreateSharedDCs())
        return FALSE;

    // The faded copy stands in for the strip only when fading is asked for and the strip's depth
    // is between 1 and 4 bits.
    if (bFadeInactive && m_hbmImageLight && m_nBitsPerPixel >= 1 && m_nBitsPerPixel <= 4) {
        hbmStrip = m_hbmImageLight;
        m_bFadeInactive = TRUE;
    }
    ds.hbmOldStrip = ::SelectObject(s_hdcGlyphs, hbmStrip);
    // The mask is two pixels larger each way, because the embossed and shadowed copies in Draw are
    // drawn one pixel down and right.
    ds.hbmMono = ::CreateBitmap(m_sizeImage.cx + 2, m_sizeImage.cy + 2, 1, 1, nullptr);
    if (ds.hbmMono)
        ds.hbmMonoOld = ::SelectObject(s_hdcMono, ds.hbmMono);
    // On failure EndDraw undoes whatever was selected so far.
    if (!ds.hbmOldStrip || !ds.hbmMonoOld) {
        EndDraw(ds);
        return FALSE;
    }

    // A destination size below 1 in either direction means the image's own size.
    m_sizeImageDest = sizeImageDest.cx >= 1 && sizeImageDest.cy >= 1 ? sizeImageDest : m_sizeImage;
    // Drawing straight onto the target needs no memory DC.
    if (m_sizeImageDest == m_sizeImage && m_clrTransparent == kWTKNoColor)
        return TRUE;

    m_bStretch = m_sizeImageDest != m_sizeImage;
    // The memory DC is 2 pixels larger than an image, for the same offset copies. For example,
    // 16×15 images drawn at 24×24 get an 18×17 memory bitmap.
    m_hdcMem = ::CreateCompatibleDC(nullptr);
    m_bmpMem = FwCreateCompatibleBitmap(nullptr, m_sizeImage.cx + 2, m_sizeImage.cy + 2);
    if (m_hdcMem && m_bmpMem)
        m_bmpMemOld = ::SelectObject(m_hdcMem, m_bmpMem);
    if (!m_bmpMemOld) {
        EndDraw(ds);
        return FALSE;
    }
    return TRUE;
}

void CWTKImageStrip::RemoveMemoryDC()
{
    // The original bitmap is selected back before the memory bitmap is deleted.
    if (m_hdcMem && m_bmpMemOld)
        ::SelectObject(m_hdcMem, m_bmpMemOld);
    if (m_bmpMem)
        ::DeleteObject(m_bmpMem);
    if (m_hdcMem)
        ::DeleteDC(m_hdcMem);
    m_hdcMem = nullptr;
    m_bmpMem = nullptr;
    m_bmpMemOld = nullptr;
}

void CWTKImageStrip::EndDraw(WTKDrawState& ds)
{
    // Each handle is checked, so a partly filled ds from a failed PrepareDraw can be undone too.
    if (ds.hbmOldStrip && s_hdcGlyphs)
        ::SelectObject(s_hdcGlyphs, ds.hbmOldStrip);
    if (ds.hbmMonoOld && s_hdcMono)
        ::SelectObject(s_hdcMono, ds.hbmMonoOld);
    if (ds.hbmMono)
        ::DeleteObject(ds.hbmMono);
    ds = WTKDrawState {};
    m_sizeImageDest = CSize(0, 0);
    RemoveMemoryDC();
    m_bStretch = FALSE;
    m_bFadeInactive = FALSE;
}

// Fills the mono mask with black where image iImage has its own colours, and with white where it
// shows the background colour. With bHilite, highlight-coloured pixels also turn white.
void CWTKImageStrip::CreateMonoMask(int iImage, BOOL bHilite, BOOL bHiliteShadow)
{
    const int cx = m_sizeImage.cx;
    const int cy = m_sizeImage.cy;
    ::PatBlt(s_hdcMono, 0, 0, cx + 2, cy + 2, WHITENESS);
    // In a colour-to-mono blit, pixels equal to the source's background colour become white and
    // all others black.
    const COLORREF clrOldBk =
        ::SetBkColor(s_hdcGlyphs, m_clrTransparent != kWTKNoColor ? m_clrTransparent : FaceColor());
    ::BitBlt(s_hdcMono, 0, 0, cx, cy, s_hdcGlyphs, iImage * cx, 0, SRCCOPY);
    if (bHilite) {
        ::SetBkColor(s_hdcGlyphs, HighlightColor());
        ::BitBlt(s_hdcMono, 0, 0, cx, cy, s_hdcGlyphs, iImage * cx, 0, SRCPAINT);
    }
    ::SetBkColor(s_hdcGlyphs, clrOldBk);
    // ANDing the mask with itself shifted by (1,1) widens each black area one pixel down and to
    // the right.
    if (bHiliteShadow)
        ::BitBlt(s_hdcMono, 1, 1, cx + 1, cy + 1, s_hdcMono, 0, 0, SRCAND);
}

// Draws image iImage at (x,y) between PrepareDraw and EndDraw, and returns FALSE for a null DC, an
// out-of-range index or a missing memory DC.
BOOL CWTKImageStrip::Draw(CDC* pDC, int x, int y, int iImage, BOOL bHilite, BOOL bDisabled, BOOL bIndeterminate,
                          BOOL bShadow, BOOL bInactive)
{
    if (!pDC || iImage < 0 || iImage >= m_iCount)
        return FALSE;
    // Shadows are not drawn at 8 bits or fewer, yet the call still counts as done.
    if (bShadow && ScreenBitsPerPixel() <= 8)
        return TRUE;
    if (m_bStretch) {
        bHilite = FALSE;
        bIndeterminate = FALSE;
    }

    // This image is drawn unfaded although the faded strip is selected for the series.
    HGDIOBJ hbmFaded = nullptr;
    // When the series uses the faded strip, an active image gets the normal strip for this call
    // only, and it is swapped back on every return.
    if (!bInactive && m_bFadeInactive)
        hbmFaded = ::SelectObject(s_hdcGlyphs, GetImageWell());

    const HDC hdcDest = pDC->GetSafeHdc();
    const bool bUseMemDC = m_bStretch || m_clrTransparent != kWTKNoColor;
    HDC hdcTarget = hdcDest;
    int xTarget = x;
    int yTarget = y;
    const int cx = m_sizeImage.cx;
    const int cy = m_sizeImage.cy;
    if (bUseMemDC && !m_hdcMem) {
        // The transparent colour was set after PrepareDraw: nothing to draw through.
        if (hbmFaded)
            ::SelectObject(s_hdcGlyphs, hbmFaded);
        return FALSE;
    }
    if (bUseMemDC) {
        hdcTarget = m_hdcMem;
        xTarget = 0;
        yTarget = 0;
        const RECT rect {0, 0, cx, cy};
        // The image area is first filled with the transparent colour, or with the face colour,
        // which the final transparent blit then removes.
        if (m_clrTransparent != kWTKNoColor && m_clrTransparent != FaceColor()) {
            HBRUSH hbr = ::CreateSolidBrush(m_clrTransparent);
            ::FillRect(hdcTarget, &rect, hbr);
            ::DeleteObject(hbr);
        } else {
            ::FillRect(hdcTarget, &rect, FaceBrush());
        }
    }

    {
        CColorGuard colors(hdcTarget);
        bool bDrawn = false;
        // A disabled 24-bit image is grayed from its own pixels instead of through the mask, and
        // then handled as not disabled.
        if (bDisabled && m_nBitsPerPixel == 24) {
            ::BitBlt(hdcTarget, xTarget, yTarget, cx, cy, s_hdcGlyphs, iImage * cx, 0, SRCCOPY);
            const RECT rect {xTarget, yTarget, xTarget + cx + 2, yTarget + cy + 2};
            WithPaintTools(hdcTarget, [&](CWTKPaintTools& tools) { tools.GrayRect(rect, -1, m_clrTransparent); });
            bDisabled = FALSE;
            bDrawn = true;
        }
        // A highlighted image is copied too: the highlight only paints round its pixels.
        if (!bDrawn && !bDisabled && !bShadow)
            ::BitBlt(hdcTarget, xTarget, yTarget, cx, cy, s_hdcGlyphs, iImage * cx, 0, SRCCOPY);

        if (bDisabled || bShadow || bIndeterminate) {
            // The mask leaves out both the background and the highlight colour, so only the
            // image's other pixels take the disabled or shadow brush.
            CreateMonoMask(iImage, TRUE, FALSE);
            ::SetTextColor(hdcTarget, bShadow ? m_clrImageShadow : RGB(0, 0, 0));
            ::SetBkColor(hdcTarget, RGB(255, 255, 255));
            // The embossed copy is painted first, one pixel down and right, and the
            // shadow-coloured copy drawn after it overlaps it.
            if (bDisabled && EmbossDisabledImage()) {
                const HGDIOBJ hOldBrush = ::SelectObject(hdcTarget, HighlightBrush());
                ::BitBlt(hdcTarget, xTarget + 1, yTarget + 1, cx + 2, cy + 2, s_hdcMono, 0, 0, kRopBrushOnBlack);
                ::SelectObject(hdcTarget, hOldBrush);
            }
            const HGDIOBJ hOldBrush = ::SelectObject(hdcTarget, ShadowBrush());
            ::BitBlt(hdcTarget, xTarget, yTarget, cx + 2, cy + 2, s_hdcMono, 0, 0, kRopBrushOnBlack);
            ::SelectObject(hdcTarget, hOldBrush);
        }

        // The light brush goes on the white mask pixels, around the image. An indeterminate image
        // does not treat highlight-coloured pixels as background.
        if (bHilite || bIndeterminate) {
            const HGDIOBJ hOldBrush = ::SelectObject(hdcTarget, LightBrush());
            CreateMonoMask(iImage, !bIndeterminate, bDisabled);
            ::SetTextColor(hdcTarget, RGB(0, 0, 0));
            ::SetBkColor(hdcTarget, RGB(255, 255, 255));
            ::BitBlt(hdcTarget, xTarget, yTarget, cx, cy, s_hdcMono, 0, 0, kRopBrushOnWhite);
            ::SelectObject(hdcTarget, hOldBrush);
        }
    }

    // The memory DC is copied to the real target with the fill colour made transparent, and
    // stretched when the sizes differ.
    if (m_bStretch) {
        DrawTransparentBitmap(hdcDest, x, y, cx, cy, m_hdcMem, 0, 0,
                              m_clrTransparent != kWTKNoColor ? m_clrTransparent : FaceColor(), m_sizeImageDest.cx,
                              m_sizeImageDest.cy);
    } else if (m_clrTransparent != kWTKNoColor) {
        DrawTransparentBitmap(hdcDest, x, y, cx, cy, m_hdcMem, 0, 0, m_clrTransparent);
    }

    if (hbmFaded)
        ::SelectObject(s_hdcGlyphs, hbmFaded);
    return TRUE;
}

// Copies a source area onto hdcDest with every pixel of clrTransparent left out, stretching it
// when a destination size is given. A size of -1 means the source size, and any size of zero or
// less draws nothing.
void DrawTransparentBitmap(HDC hdcDest, int x, int y, int nWidth, int nHeight, HDC hdcSrc, int xSrc, int ySrc,
                           COLORREF clrTransparent, int nWidthDest, int nHeightDest)
{
    if (nWidthDest == -1)
        nWidthDest = nWidth;
    if (nHeightDest == -1)
        nHeightDest = nHeight;
    if (nWidth <= 0 || nHeight <= 0 || nWidthDest <= 0 || nHeightDest <= 0)
        return;

    CWTKTransparentScratch& scratch = CWTKTransparentScratch::Get();
    // The scratch DCs are sized for the destination area; if they cannot be reserved, nothing is
    // drawn.
    if (!scratch.Reserve(nWidthDest, nHeightDest))
        return;
    const HDC dcCopy = scratch.CopyDC();
    const HDC dcMask = scratch.MaskDC();

    if (nWidthDest != nWidth || nHeightDest != nHeight) {
        // COLORONCOLOR drops pixels rather than blending them, so the transparent colour stays
        // exact and still matches after stretching.
        const int nOldMode = ::SetStretchBltMode(dcCopy, COLORONCOLOR);
        ::StretchBlt(dcCopy, 0, 0, nWidthDest, nHeightDest, hdcSrc, xSrc, ySrc, nWidth, nHeight, SRCCOPY);
        ::SetStretchBltMode(dcCopy, nOldMode);
    } else {
        ::BitBlt(dcCopy, 0, 0, nWidth, nHeight, hdcSrc, xSrc, ySrc, SRCCOPY);
    }
    // Transparent pixels white in the mask, black in the copy.
    ::SetBkColor(dcCopy, clrTransparent);
    ::BitBlt(dcMask, 0, 0, nWidthDest, nHeightDest, dcCopy, 0, 0, SRCCOPY);
    ::SetBkColor(dcCopy, RGB(0, 0, 0));
    ::SetTextColor(dcCopy, RGB(255, 255, 255));
    ::BitBlt(dcCopy, 0, 0, nWidthDest, nHeightDest, dcMask, 0, 0, SRCAND);

    CColorGuard colors(hdcDest);
    ::SetBkColor(hdcDest, RGB(255, 255, 255));
    ::SetTextColor(hdcDest, RGB(0, 0, 0));
    ::BitBlt(hdcDest, x, y, nWidthDest, nHeightDest, dcMask, 0, 0, SRCAND);
    ::BitBlt(hdcDest, x, y, nWidthDest, nHeightDest, dcCopy, 0, 0, SRCPAINT);
    scratch.Trim();
}

// Returns a movable global block holding a BITMAPINFOHEADER, the colour table and the pixels, with
// the table's system colours turned back into standard ones. The caller frees the block; null
// means failure, and BI_BITFIELDS is refused.
HGLOBAL BitmapToDIB(HBITMAP hBitmap, DWORD dwCompression)
{
    if (dwCompression == BI_BITFIELDS)
        return nullptr;
    BITMAP bm;
    if (!GetBitmapInfo(hBitmap, bm))
        return nullptr;
    const WORD wBitCount = static_cast<WORD>(bm.bmPlanes * bm.bmBitsPixel);
    // Only depths of 8 bits or fewer carry a colour table. For example, at 4 bits there are 16
    // entries and the header part is 40 + 64 = 104 bytes.
    const DWORD nColors = wBitCount <= 8 ? (1u << wBitCount) : 0;
    const size_t cbHeader = sizeof(BITMAPINFOHEADER) + nColors * sizeof(RGBQUAD);

    // Room for the largest colour table GetDIBits may write.
    std::vector<BYTE> info(sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD));
    auto* pbi = reinterpret_cast<BITMAPINFOHEADER*>(info.data());
    pbi->biSize = sizeof(BITMAPINFOHEADER);
    pbi->biWidth = bm.bmWidth;
    pbi->biHeight = bm.bmHeight;
    pbi->biPlanes = 1;
    pbi->biBitCount = wBitCount;
    pbi->biCompression = dwCompression;

    CScreenDC screen;
    // The default palette is selected for the conversion, and the screen's own palette is put back
    // on every return below.
    const HPALETTE hOldPal = ::SelectPalette(screen, static_cast<HPALETTE>(::GetStockObject(DEFAULT_PALETTE)), FALSE);
    ::RealizePalette(screen);
    auto restorePalette = [&] {
        ::SelectPalette(screen, hOldPal, FALSE);
    };

    ::GetDIBits(screen, hBitmap, 0, static_cast<UINT>(bm.bmHeight), nullptr, reinterpret_cast<BITMAPINFO*>(pbi),
                DIB_RGB_COLORS);
    unsigned long long cbImage = pbi->biSizeImage;
    if (cbImage == 0) {
        // Rows are padded to 4 bytes. For example, 80 pixels at 24 bits give (1920 + 31) / 32 × 4
        // = 240 bytes per row, so 3840 bytes for 16 rows. Compressed formats get half as much
        // again.
        cbImage = (static_cast<unsigned long long>(bm.bmWidth) * wBitCount + 31) / 32 * 4 *
            static_cast<unsigned long long>(bm.bmHeight);
        if (dwCompression != BI_RGB)
            cbImage += cbImage / 2;
    }
    // Sizes above the largest int are refused.
    if (cbImage > 0x7FFFFFFF) {
        restorePalette();
        return nullptr;
    }
    pbi->biSizeImage = static_cast<DWORD>(cbImage);

    HGLOBAL hDIB = ::GlobalAlloc(GMEM_MOVEABLE, cbHeader + static_cast<size_t>(cbImage));
    if (!hDIB) {
        restorePalette();
        return nullptr;
    }
    bool bOk = false;
    {
        CGlobalLock lock(hDIB);
        if (auto* p = static_cast<BYTE*>(lock.Data())) {
            // Only the header is copied into the block; the second GetDIBits writes the colour
            // table and then the pixels after it.
            std::memcpy(p, pbi, sizeof(BITMAPINFOHEADER));
            bOk = ::GetDIBits(screen, hBitmap, 0, static_cast<UINT>(bm.bmHeight), p + cbHeader,
                              reinterpret_cast<BITMAPINFO*>(p), DIB_RGB_COLORS) != 0;
            // Saved files carry the standard colours, whatever the user's scheme.
            auto* pColors = reinterpret_cast<RGBQUAD*>(p + sizeof(BITMAPINFOHEADER));
            for (DWORD i = 0; bOk && i < nColors; i++) {
                RGBQUAD& q = pColors[i];
                // The table entry is read as a colour with red and blue exchanged and mapped with
                // bSwapRB, so the result comes back in the same swapped order and is stored back
                // the same way.
                const COLORREF clr = MapSysColorToStandard(RGB(q.rgbBlue, q.rgbGreen, q.rgbRed), TRUE);
                q.rgbBlue = GetRValue(clr);
                q.rgbGreen = GetGValue(clr);
                q.rgbRed = GetBValue(clr);
            }
        }
    }
    restorePalette();
    if (!bOk) {
        ::GlobalFree(hDIB);
        return nullptr;
    }
    return hDIB;
}

// Writes a DIB block from BitmapToDIB to lpszPath as a .bmp file, after checking that the header's
// sizes fit in the block.
BOOL WriteDIBToFile(LPCSTR lpszPath, HGLOBAL hDIB)
{
    if (!lpszPath || !hDIB)
        return FALSE;
    CGlobalLock lock(hDIB);
    const auto* p = static_cast<const BYTE*>(lock.Data());
    const SIZE_T cbBlock = lock.Size();
    if (!p || cbBlock < sizeof(BITMAPINFOHEADER))
        return FALSE;
    const auto* pbi = reinterpret_cast<const BITMAPINFOHEADER*>(p);
    if (pbi->biSize < sizeof(BITMAPINFOHEADER) || pbi->biSize > cbBlock)
        return FALSE;
    // The table size is worked out from the bit count alone, as BitmapToDIB does; biClrUsed is not
    // read.
    const DWORD nColors = pbi->biBitCount <= 8 ? (1u << pbi->biBitCount) : 0;
    const unsigned long long cbDIB =
        static_cast<unsigned long long>(pbi->biSize) + nColors * sizeof(RGBQUAD) + pbi->biSizeImage;
    // The file size field is 32 bits, so larger data is refused.
    if (cbDIB > cbBlock || cbDIB + sizeof(BITMAPFILEHEADER) > 0xFFFFFFFFull)
        return FALSE;

    BITMAPFILEHEADER hdr {};
    hdr.bfType = kBitmapFileType;
    hdr.bfSize = static_cast<DWORD>(cbDIB + sizeof(BITMAPFILEHEADER));
    // The pixels start after the file header, the info header and the colour table. For example,
    // at 4 bits that is 14 + 40 + 64 = 118.
    hdr.bfOffBits = static_cast<DWORD>(sizeof(BITMAPFILEHEADER) + pbi->biSize + nColors * sizeof(RGBQUAD));

    // Written beside the old file and then put in its place, so a failed write leaves the old one.
    char szTemp[MAX_PATH];
    // The temporary file goes in the target's folder, so moving it into place stays on the same
    // volume.
    if (!::GetTempFileNameA(FolderOf(lpszPath), kTempFilePrefix, 0, szTemp))
        return FALSE;
    HANDLE hFile = ::CreateFileA(szTemp, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (hFile == INVALID_HANDLE_VALUE) {
        ::DeleteFileA(szTemp);
        return FALSE;
    }
    const bool bWritten = WriteAll(hFile, &hdr, sizeof(hdr)) && WriteAll(hFile, p, static_cast<DWORD>(cbDIB));
    const bool bClosed = ::CloseHandle(hFile) != 0;
    // Any failure removes the temporary file; MOVEFILE_WRITE_THROUGH waits until the move is done
    // before returning.
    if (!bWritten || !bClosed || !::MoveFileExA(szTemp, lpszPath, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        ::DeleteFileA(szTemp);
        return FALSE;
    }
    return TRUE;
}
