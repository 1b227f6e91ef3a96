/*
 * Holds one process-wide record of system colours, brushes, fonts, text heights and the theme
 * library handle, made on the first call to WTKGetGlobalData. Each system query goes through a
 * table of replaceable sources, so a test or host can swap any one of them. UpdateSysColors
 * rebuilds the colours and brushes and then calls the menu-glyph release hook. UpdateFonts
 * rebuilds the fonts and text heights and then tells the registered font hooks.
 * DrawParentBackground paints a child with its parent's background. CleanUp is registered with the
 * toolkit's clean-up stages and also runs from the destructor, so it must tolerate being called
 * twice.
 */
#include "foundation/WTKGlobalData.h"

#include "foundation/WTKCleanUp.h"
#include "foundation/WTKGlobalFontsHooks.h"
#include "gdi/DC.h"
#include "win/Wnd.h"

#include <cstring>

namespace {

// Constant-initialised, so they hold before any static constructor runs.
WTKGlobalDataHook g_menuGlyphsRelease = nullptr;
WTKGlobalDataHook g_menuSoundStop = nullptr;
// A null field means "use the default"; Sources merges this table over
// WTKDefaultGlobalDataSources.
WTKGlobalDataSources g_sources {nullptr, nullptr, nullptr, nullptr, nullptr};

constexpr char kThemeLibrary[] = "UxTheme.dll";
constexpr char kDrawThemeParentBackground[] = "DrawThemeParentBackground";
// LOGFONT escapement and orientation are in tenths of a degree, so 2700 is 270° (text running
// down) and 900 is 90° (text running up).
constexpr int kEscapementDown = 2700;
constexpr int kEscapementUp = 900;
constexpr int kOrientationVertical = 900;
constexpr LONG kWeightBold = FW_BOLD;
constexpr int kDitherSize = 8;

// The screen's DC for the length of a block.
class ScreenDC {
public:
    ScreenDC() : m_hDC(::GetDC(nullptr)) {}
    ~ScreenDC()
    {
        if (m_hDC)
            ::ReleaseDC(nullptr, m_hDC);
    }
    ScreenDC(const ScreenDC&) = delete;
    ScreenDC& operator=(const ScreenDC&) = delete;
    // Converts to the raw handle, which is null when GetDC failed, so callers can test the object
    // like a bool.
    operator HDC() const { return m_hDC; }

private:
    HDC m_hDC;
};

// Returns 0 when no screen DC can be had; UpdateSysColors then takes the ≤ 8-bit dither path.
int SystemBitsPerPixel()
{
    ScreenDC dc;
    return dc ? ::GetDeviceCaps(dc, BITSPIXEL) : 0;
}

HMODULE LoadSystemThemeLibrary()
{
    return ::LoadLibraryA(kThemeLibrary);
}

BOOL ReadSystemNonClientMetrics(NONCLIENTMETRICSA* pMetrics)
{
    // SystemParametersInfo needs cbSize set before it will fill the structure.
    pMetrics->cbSize = sizeof(NONCLIENTMETRICSA);
    return ::SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof(NONCLIENTMETRICSA), pMetrics, 0);
}

BOOL ReadSystemStockGuiFont(LOGFONTA* pLogFont)
{
    HGDIOBJ font = ::GetStockObject(DEFAULT_GUI_FONT);
    // Succeeds only when GetObject copied a whole LOGFONTA; a short copy counts as failure.
    return font && ::GetObjectA(font, sizeof(LOGFONTA), pLogFont) == sizeof(LOGFONTA);
}

// Each field comes from the override table if it is set there, and from the system otherwise. For
// example, overriding only readStockGuiFont still leaves the real screen depth, theme library,
// metrics and preferred face in use.
WTKGlobalDataSources Sources()
{
    WTKGlobalDataSources sources = WTKDefaultGlobalDataSources();
    if (g_sources.screenBitsPerPixel)
        sources.screenBitsPerPixel = g_sources.screenBitsPerPixel;
    if (g_sources.loadThemeLibrary)
        sources.loadThemeLibrary = g_sources.loadThemeLibrary;
    if (g_sources.readNonClientMetrics)
        sources.readNonClientMetrics = g_sources.readNonClientMetrics;
    if (g_sources.readStockGuiFont)
        sources.readStockGuiFont = g_sources.readStockGuiFont;
    if (g_sources.pszPreferredFace)
        sources.pszPreferredFace = g_sources.pszPreferredFace;
    return sources;
}

struct FaceSearch {
    const char* pszFace;
    bool bFound;
};

// Compares face names without regard to case. Returning 1 asks for the next font; returning 0 ends
// the enumeration once the face is found.
int CALLBACK FontFamilyEnumProc(const LOGFONTA* pLogFont, const TEXTMETRICA*, DWORD, LPARAM lParam)
{
    auto* pSearch = reinterpret_cast<FaceSearch*>(lParam);
    if (::lstrcmpiA(pLogFont->lfFaceName, pSearch->pszFace) != 0)
        return 1;
    pSearch->bFound = true;
    return 0;  // found: the enumeration stops
}

bool ScreenHasFace(HDC hDC, const char* pszFace)
{
    // Asked by name, the system lists the fonts of that family only instead of every installed
    // family: the fonts are made at every start, before the first window.
    FaceSearch search {pszFace, false};
    ::EnumFontFamiliesA(hDC, pszFace, FontFamilyEnumProc, reinterpret_cast<LPARAM>(&search));
    return search.bFound;
}

// lstrcpynA truncates a longer name to LF_FACESIZE - 1 characters and always terminates the
// string.
void SetFace(LOGFONTA& lf, const char* pszFace)
{
    ::lstrcpynA(lf.lfFaceName, pszFace, LF_FACESIZE);
}

void CreateFontFrom(CFont& font, const LOGFONTA& lf)
{
    font.CreateFontIndirect(&lf);
}

// Returns 0 when the font is empty, cannot be selected or cannot be measured. The DC's previous
// font is selected again before returning.
int LineHeight(HDC hDC, const CFont& font)
{
    if (!font.GetSafeHandle())
        return 0;
    HGDIOBJ old = ::SelectObject(hDC, font.GetSafeHandle());
    if (!old)
        return 0;
    TEXTMETRICA tm {};
    const BOOL measured = ::GetTextMetricsA(hDC, &tm);
    ::SelectObject(hDC, old);
    return measured ? tm.tmHeight + tm.tmInternalLeading + tm.tmExternalLeading : 0;
}

// Puts the DC's clip region back as it was when the guard was made.
class ClipRegionGuard {
public:
    explicit ClipRegionGuard(HDC hDC) : m_hDC(hDC), m_saved(::CreateRectRgn(0, 0, 0, 0))
    {
        // GetClipRgn returns 1 only when the DC has a clip region. On 0 (no region) or on error
        // the guard later selects null, which removes any clipping added in between.
        m_hadRegion = m_saved && ::GetClipRgn(hDC, m_saved) == 1;
    }
    ~ClipRegionGuard()
    {
        ::SelectClipRgn(m_hDC, m_hadRegion ? m_saved : nullptr);
        if (m_saved)
            ::DeleteObject(m_saved);
    }
    ClipRegionGuard(const ClipRegionGuard&) = delete;
    ClipRegionGuard& operator=(const ClipRegionGuard&) = delete;

private:
    HDC m_hDC;
    HRGN m_saved;
    bool m_hadRegion = false;
};

// Has the signature the clean-up registry takes; it forwards to the record's own CleanUp.
void CleanUpGlobalData()
{
    WTKGetGlobalData().CleanUp();
}

}  // namespace

WTKGlobalDataSources WTKDefaultGlobalDataSources()
{
    WTKGlobalDataSources sources;
    sources.screenBitsPerPixel = SystemBitsPerPixel;
    sources.loadThemeLibrary = LoadSystemThemeLibrary;
    sources.readNonClientMetrics = ReadSystemNonClientMetrics;
    sources.readStockGuiFont = ReadSystemStockGuiFont;
    // kWTKPreferredFace is the face UpdateFonts tries first for Western menu fonts.
    sources.pszPreferredFace = kWTKPreferredFace;
    return sources;
}

// Replaces the whole override table and returns the previous one, so a caller can put it back
// later. Passing all-null fields restores the system sources.
WTKGlobalDataSources WTKSetGlobalDataSources(const WTKGlobalDataSources& sources)
{
    const WTKGlobalDataSources previous = g_sources;
    g_sources = sources;
    return previous;
}

// Called at the end of every UpdateSysColors, so glyphs drawn with the old colours can be dropped.
void WTKSetMenuGlyphsReleaseHook(WTKGlobalDataHook hook)
{
    g_menuGlyphsRelease = hook;
}

// Called first thing in CleanUp.
void WTKSetMenuSoundStopHook(WTKGlobalDataHook hook)
{
    g_menuSoundStop = hook;
}

// A function-local static, so it is built on the first call and its constructor runs exactly then.
WTKGlobalData& WTKGetGlobalData()
{
    static WTKGlobalData data;
    return data;
}

WTKGlobalData::WTKGlobalData()
{
    // Nothing to release or notify yet: the hooks are left out, so a part that registers one
    // may reach the record from its own first use.
    const WTKGlobalDataHook glyphs = g_menuGlyphsRelease;
    g_menuGlyphsRelease = nullptr;
    // The font hooks are taken out as well, and the previous registration that Register returns is
    // restored below. The first UpdateFonts therefore notifies nobody.
    CWTKGlobalFontsHooks* pFontsHooks = CWTKGlobalFontsHooks::Register(nullptr);
    UpdateSysColors();
    UpdateFonts();
    g_menuGlyphsRelease = glyphs;
    CWTKGlobalFontsHooks::Register(pFontsHooks);

    OSVERSIONINFOA version {};
    version.dwOSVersionInfoSize = sizeof(version);
    // Set only when GetVersionEx succeeds; otherwise the member keeps its initial value.
    if (::GetVersionExA(&version))
        bIsWindowsNT4 = version.dwPlatformId == VER_PLATFORM_WIN32_NT && version.dwMajorVersion < 5;

    // Registers CleanUpGlobalData to run in the toolkit's GlobalData clean-up stage.
    WTKRegisterCleanUp(WTKCleanUpStage::GlobalData, CleanUpGlobalData);
}

WTKGlobalData::~WTKGlobalData()
{
    CleanUp();
}

void WTKGlobalData::UpdateSysColors()
{
    // Each bar colour starts equal to its button colour; only the bar copies are separate fields.
    clrBtnFace = clrBarFace = ::GetSysColor(COLOR_BTNFACE);
    clrBtnShadow = clrBarShadow = ::GetSysColor(COLOR_BTNSHADOW);
    clrBtnDkShadow = clrBarDkShadow = ::GetSysColor(COLOR_3DDKSHADOW);
    clrBtnLight = clrBarLight = ::GetSysColor(COLOR_3DLIGHT);
    clrBtnHilite = clrBarHilite = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    clrBtnText = clrBarText = ::GetSysColor(COLOR_BTNTEXT);
    clrGrayedText = ::GetSysColor(COLOR_GRAYTEXT);
    clrHilite = ::GetSysColor(COLOR_HIGHLIGHT);
    clrTextHilite = ::GetSysColor(COLOR_HIGHLIGHTTEXT);
    clrWindow = clrBarWindow = ::GetSysColor(COLOR_WINDOW);
    clrWindowText = ::GetSysColor(COLOR_WINDOWTEXT);
    clrMenuText = ::GetSysColor(COLOR_MENUTEXT);

    // The hot-text colour is a toolkit constant, not a system colour, so a colour-scheme change
    // leaves it as it is.
    clrHotText = kWTKHotTextColor;

    // These come from GetSysColorBrush, so they belong to the system and are not deleted here,
    // unlike the CBrush members below.
    hbrBtnShadow = ::GetSysColorBrush(COLOR_BTNSHADOW);
    hbrBtnHilite = ::GetSysColorBrush(COLOR_BTNHIGHLIGHT);

    // Each owned brush is deleted before it is created again, because a CBrush cannot take a
    // second handle.
    brBtnFace.DeleteObject();
    brBtnFace.CreateSolidBrush(clrBtnFace);
    brBarFace.DeleteObject();
    brBarFace.CreateSolidBrush(clrBarFace);
    brHilite.DeleteObject();
    brHilite.CreateSolidBrush(clrHilite);
    brBtnDkShadow.DeleteObject();
    brBtnDkShadow.CreateSolidBrush(clrBtnDkShadow);
    brWindow.DeleteObject();
    brWindow.CreateSolidBrush(clrBarWindow);

    // The screen depth is read again on every colour change, since the display mode may have
    // changed with it.
    nBitsPerPixel = Sources().screenBitsPerPixel();

    brLight.DeleteObject();
    if (nBitsPerPixel > 8) {
        // Halfway from the face colour to the highlight, per channel. For example, face 0xC0 and
        // highlight 0xFF give 0xC0 + 0x3F / 2 = 0xDF.
        auto half = [](int face, int hilite) {
            return static_cast<BYTE>(face + (hilite - face) / 2);
        };
        brLight.CreateSolidBrush(RGB(half(GetRValue(clrBtnFace), GetRValue(clrBtnHilite)),
                                     half(GetGValue(clrBtnFace), GetGValue(clrBtnHilite)),
                                     half(GetBValue(clrBtnFace), GetBValue(clrBtnHilite))));
    } else {
        ScreenDC dc;
        // At palette depths a patterned brush of face and highlight stands in for the blended
        // colour. If the bitmap cannot be made, brLight stays empty.
        if (HBITMAP dither = CreateDitherBitmap(dc)) {
            brLight.Attach(::CreatePatternBrush(dither));
            ::DeleteObject(dither);
        }
    }

    if (g_menuGlyphsRelease)
        g_menuGlyphsRelease();
}

// Builds an 8×8 one-bit DIB whose colour 0 is the button face and colour 1 the system highlight.
// RGBQUAD stores blue first, hence the order of the fields.
HBITMAP WTKGlobalData::CreateDitherBitmap(HDC hDC) const
{
    struct {
        BITMAPINFOHEADER header;
        RGBQUAD colors[2];
    } info {};
    info.header.biSize = sizeof(BITMAPINFOHEADER);
    info.header.biWidth = kDitherSize;
    info.header.biHeight = kDitherSize;
    info.header.biPlanes = 1;
    info.header.biBitCount = 1;
    info.header.biCompression = BI_RGB;

    // The highlight is read from the system here rather than taken from clrBtnHilite.
    const COLORREF hilite = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    info.colors[0] = {GetBValue(clrBtnFace), GetGValue(clrBtnFace), GetRValue(clrBtnFace), 0};
    info.colors[1] = {GetBValue(hilite), GetGValue(hilite), GetRValue(hilite), 0};

    // Rows of 4 bytes; the first byte of each holds the row's 8 pixels.
    DWORD rows[kDitherSize];
    for (int row = 0; row < kDitherSize; ++row)
        rows[row] = (row % 2 == 0) ? 0x5555AAAAu : 0xAAAA5555u;

    return ::CreateDIBitmap(hDC, &info.header, CBM_INIT, rows, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS);
}

void WTKGlobalData::UpdateFonts()
{
    // Every font is deleted first, so a font whose creation fails below is left empty rather than
    // stale.
    fontRegular.DeleteObject();
    fontTooltip.DeleteObject();
    fontBold.DeleteObject();
    fontUnderline.DeleteObject();
    fontVert.DeleteObject();
    fontVertCaption.DeleteObject();
    fontMarlett.DeleteObject();

    const WTKGlobalDataSources sources = Sources();
    NONCLIENTMETRICSA metrics {};
    if (!sources.readNonClientMetrics(&metrics))
        metrics = NONCLIENTMETRICSA {};
    const LOGFONTA& menuFont = metrics.lfMenuFont;

    ScreenDC dc;
    LOGFONTA lf {};
    // The character set comes from the screen DC, not from the menu font.
    lf.lfCharSet = static_cast<BYTE>(::GetTextCharsetInfo(dc, nullptr, 0));
    lf.lfHeight = menuFont.lfHeight;
    lf.lfWeight = menuFont.lfWeight;
    lf.lfItalic = menuFont.lfItalic;
    SetFace(lf, menuFont.lfFaceName);

    // Western menu fonts give way to the toolkit's face; others keep theirs.
    if (menuFont.lfCharSet <= SYMBOL_CHARSET)
        SetFace(lf, ScreenHasFace(dc, sources.pszPreferredFace) ? sources.pszPreferredFace : kWTKFallbackFace);

    CreateFontFrom(fontRegular, lf);

    // The tooltip font keeps the menu font's height and face and takes only its weight and italic
    // setting from the status-bar font.
    lf.lfWeight = metrics.lfStatusFont.lfWeight;
    lf.lfItalic = metrics.lfStatusFont.lfItalic;
    CreateFontFrom(fontTooltip, lf);

    // Weight and italic are put back to the menu font's values, which the tooltip font had
    // changed.
    lf.lfWeight = menuFont.lfWeight;
    lf.lfItalic = menuFont.lfItalic;
    lf.lfUnderline = TRUE;
    CreateFontFrom(fontUnderline, lf);

    lf.lfUnderline = FALSE;
    lf.lfWeight = kWeightBold;
    CreateFontFrom(fontBold, lf);

    const BYTE charSet = lf.lfCharSet;
    lf.lfCharSet = SYMBOL_CHARSET;
    lf.lfWeight = 0;
    // The symbol font is sized to the menu check mark. For example, SM_CYMENUCHECK of 13 gives a
    // height of 12.
    lf.lfHeight = ::GetSystemMetrics(SM_CYMENUCHECK) - 1;
    SetFace(lf, kWTKSymbolFace);
    CreateFontFrom(fontMarlett, lf);
    lf.lfCharSet = charSet;

    LOGFONTA vert {};
    // Both vertical fonts come from the stock GUI font, sized like the menu font and differing
    // only in escapement. If the stock font cannot be read, both stay empty.
    if (sources.readStockGuiFont(&vert)) {
        vert.lfHeight = menuFont.lfHeight;
        vert.lfWeight = menuFont.lfWeight;
        vert.lfItalic = menuFont.lfItalic;
        vert.lfOrientation = kOrientationVertical;
        vert.lfEscapement = kEscapementDown;
        SetFace(vert, kWTKVerticalFace);
        CreateFontFrom(fontVert, vert);

        vert.lfEscapement = kEscapementUp;
        CreateFontFrom(fontVertCaption, vert);
    }

    // The heights are measured after the fonts are made, because they are read from those fonts.
    UpdateTextMetrics();

    // The hooks hear of the change last, when the fonts and heights are already in place.
    CWTKGlobalFontsHooks::Get().OnGlobalFontsChanged();
}

void WTKGlobalData::UpdateTextMetrics()
{
    ScreenDC dc;
    // An empty font (the vertical ones when the stock font could not be read) measures 0.
    nTextHeightHorz = dc ? LineHeight(dc, fontRegular) : 0;
    nTextHeightVert = dc ? LineHeight(dc, fontVert) : 0;
}

// Paints the parent's background under a child into the child's DC, clipped to rectClip when one
// is given. It returns FALSE when the window, DC or parent is missing, or when neither method
// draws anything.
BOOL WTKGlobalData::DrawParentBackground(CWnd* pWnd, CDC* pDC, LPRECT rectClip)
{
    const HWND hWnd = FwSafeHwnd(pWnd);
    const HDC hDC = pDC ? pDC->GetSafeHdc() : nullptr;
    const HWND hParent = hWnd ? ::GetParent(hWnd) : nullptr;
    if (!hDC || !hParent)
        return FALSE;

    // The guard restores the DC's clip region on every return path below, including the early
    // TRUE.
    ClipRegionGuard clip(hDC);
    if (rectClip)
        ::IntersectClipRect(hDC, rectClip->left, rectClip->top, rectClip->right, rectClip->bottom);

    // The theme library is loaded on first use and kept until CleanUp. If it cannot be loaded,
    // every call goes to the WM_ERASEBKGND fallback.
    if (!hinstUxTheme)
        hinstUxTheme = Sources().loadThemeLibrary();
    if (hinstUxTheme) {
        using DrawThemeParentBackgroundFn = HRESULT(WINAPI*)(HWND, HDC, const RECT*);
        const auto draw = reinterpret_cast<DrawThemeParentBackgroundFn>(
            reinterpret_cast<void*>(::GetProcAddress(hinstUxTheme, kDrawThemeParentBackground)));
        // The clip is in the DC already; the rectangle stays out, as some versions take its
        // corner for the child's origin in the parent.
        if (draw && draw(hWnd, hDC, nullptr) == S_OK)
            return TRUE;
    }

    // The parent erases into the child's DC with its own coordinates.
    POINT origin {0, 0};
    ::MapWindowPoints(hWnd, hParent, &origin, 1);
    // Shifting the window origin by the child's offset in the parent lets the parent paint in its
    // own coordinates. For example, a child at (10,20) gets origin (10,20), so the parent's point
    // (10,20) lands on the child's (0,0).
    POINT oldOrigin {};
    ::OffsetWindowOrgEx(hDC, origin.x, origin.y, &oldOrigin);
    const LRESULT erased = ::SendMessageA(hParent, WM_ERASEBKGND, reinterpret_cast<WPARAM>(hDC), 0);
    ::SetWindowOrgEx(hDC, oldOrigin.x, oldOrigin.y, nullptr);
    // The parent's nonzero reply to WM_ERASEBKGND counts as having drawn the background.
    return erased ? TRUE : FALSE;
}

void WTKGlobalData::CleanUp()
{
    // Any menu sound is stopped before the GDI objects it might use are deleted.
    if (g_menuSoundStop)
        g_menuSoundStop();

    brLight.DeleteObject();
    fontRegular.DeleteObject();
    fontTooltip.DeleteObject();
    fontBold.DeleteObject();
    fontUnderline.DeleteObject();
    fontVert.DeleteObject();
    fontVertCaption.DeleteObject();

    if (hinstUxTheme) {
        ::FreeLibrary(hinstUxTheme);
        // The handle is cleared, so a later DrawParentBackground loads the library again.
        hinstUxTheme = nullptr;
    }
}
