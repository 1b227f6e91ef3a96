/*
 * Draws one line of text with its mnemonic marks removed and underlines the marked letter by hand,
 * at the exact columns that letter inks. To find those columns, the text is drawn up to the letter
 * twice on a white scratch surface, once without the letter and once with it, and the columns that
 * only the second drawing inks are read off. Results are kept in a process-wide map keyed by the
 * font's attributes, the text through the letter and its index. When the map is full, it is
 * emptied.
 */
#include "command_bars/WTKMnemonicText.h"

#include "command_bars/WTKToolbarButton.h"

#include "gdi/DC.h"
#include "gdi/GdiObject.h"

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace {
// Room left of the text on the scratch surface, for a first letter that reaches back.
constexpr int kProbeMargin = 4;
// Only the colour bytes are compared; the fourth byte of each pixel is ignored.
constexpr DWORD kWhitePixel = 0x00FFFFFF;

// A white surface in a font, on which a text is drawn to read which columns it inks.
class CInkProbe {
public:
    CInkProbe(HDC hdcLike, HFONT hFont, int cx, int cy) : m_cx(cx), m_cy(cy)
    {
        m_hdc = ::CreateCompatibleDC(hdcLike);
        BITMAPINFO bmi {};
        bmi.bmiHeader.biSize = sizeof bmi.bmiHeader;
        bmi.bmiHeader.biWidth = cx;
        // A negative height makes the section top-down, so row y starts y * cx DWORDs into the
        // bits. At 32 bits per pixel, rows have no padding.
        bmi.bmiHeader.biHeight = -cy;
        bmi.bmiHeader.biPlanes = 1;
        bmi.bmiHeader.biBitCount = 32;
        bmi.bmiHeader.biCompression = BI_RGB;
        void* pBits = nullptr;
        m_hBitmap = ::CreateDIBSection(hdcLike, &bmi, DIB_RGB_COLORS, &pBits, nullptr, 0);
        m_pBits = static_cast<const DWORD*>(pBits);
        if (m_hdc == nullptr || m_hBitmap == nullptr)
            return;
        // Nothing is selected when the DC or the bitmap could not be made, and IsValid then
        // reports FALSE.
        m_hOldBitmap = ::SelectObject(m_hdc, m_hBitmap);
        m_hOldFont = ::SelectObject(m_hdc, hFont);
        ::SetTextColor(m_hdc, RGB(0, 0, 0));
        ::SetBkMode(m_hdc, TRANSPARENT);
    }
    ~CInkProbe()
    {
        if (m_hdc != nullptr) {
            if (m_hOldFont != nullptr)
                ::SelectObject(m_hdc, m_hOldFont);
            if (m_hOldBitmap != nullptr)
                ::SelectObject(m_hdc, m_hOldBitmap);
            ::DeleteDC(m_hdc);
        }
        if (m_hBitmap != nullptr)
            ::DeleteObject(m_hBitmap);
    }
    CInkProbe(const CInkProbe&) = delete;
    CInkProbe& operator=(const CInkProbe&) = delete;

    BOOL IsValid() const { return m_hOldBitmap != nullptr && m_pBits != nullptr; }

    // The columns that the first nCount characters ink, drawn from x = 0.
    std::vector<bool> InkedColumns(LPCSTR pszText, int nCount)
    {
        ::PatBlt(m_hdc, 0, 0, m_cx, m_cy, WHITENESS);
        ::TextOutA(m_hdc, kProbeMargin, 0, pszText, nCount);
        ::GdiFlush();
        // A column counts as inked when any row in it is not white. Indices include the
        // kProbeMargin shift applied in TextOutA.
        std::vector<bool> inked(static_cast<size_t>(m_cx), false);
        for (int y = 0; y < m_cy; y++) {
            const DWORD* pRow = m_pBits + static_cast<size_t>(y) * static_cast<size_t>(m_cx);
            for (int x = 0; x < m_cx; x++) {
                if ((pRow[x] & kWhitePixel) != kWhitePixel)
                    inked[static_cast<size_t>(x)] = true;
            }
        }
        return inked;
    }

private:
    int m_cx;
    int m_cy;
    HDC m_hdc = nullptr;
    HBITMAP m_hBitmap = nullptr;
    HGDIOBJ m_hOldBitmap = nullptr;
    HGDIOBJ m_hOldFont = nullptr;
    const DWORD* m_pBits = nullptr;
};

// Where a letter lands depends only on the font and the text before it, and menus draw the same
// items over and over: each letter is read from the page once, not at every paint.
struct LetterPlace {
    BOOL bFound;
    int xLeft;
    int xRight;
};
using LetterKey = std::tuple<std::string, std::string, int>;
// Past this many entries the whole map is dropped, not single entries.
constexpr std::size_t kMaxLettersKept = 512;

std::map<LetterKey, LetterPlace>& LettersKept()
{
    static std::map<LetterKey, LetterPlace> letters;
    return letters;
}

// Fonts with identical LOGFONT bytes share entries. An empty key means the font could not be read,
// and the caller then probes without keeping the result.
std::string FontKey(HFONT hFont)
{
    LOGFONTA lf {};
    if (hFont == nullptr || ::GetObjectA(hFont, sizeof lf, &lf) == 0)
        return std::string();
    return std::string(reinterpret_cast<const char*>(&lf), sizeof lf);
}

BOOL ProbeLetterColumns(CDC* pDC, HFONT hFont, const CString& strText, int iLetter, int& xLeft, int& xRight)
{
    TEXTMETRICA tm {};
    if (!pDC->GetTextMetrics(&tm))
        return FALSE;
    const LPCSTR pszText = strText;
    // The width leaves room for overhang on both sides: the extent through the letter, two widest
    // characters and two margins.
    const int cx = pDC->GetTextExtent(pszText, iLetter + 1).cx + 2 * tm.tmMaxCharWidth + 2 * kProbeMargin;
    CInkProbe probe(pDC->GetSafeHdc(), hFont, cx, std::max<int>(tm.tmHeight, 1));
    if (!probe.IsValid())
        return FALSE;
    const std::vector<bool> before = probe.InkedColumns(pszText, iLetter);
    const std::vector<bool> with = probe.InkedColumns(pszText, iLetter + 1);
    xLeft = xRight = -1;
    // Columns already inked by the earlier text are never counted, even when the letter also
    // covers them. For example, if new columns run from 14 to 19 with a margin of 4, xLeft is 10
    // and xRight is 16, one past the last column.
    for (int x = 0; x < cx; x++) {
        if (!with[static_cast<size_t>(x)] || before[static_cast<size_t>(x)])
            continue;
        if (xLeft < 0)
            xLeft = x - kProbeMargin;
        xRight = x - kProbeMargin + 1;
    }
    // A letter that inks no new column, such as a space, yields FALSE.
    return xLeft >= 0 ? TRUE : FALSE;
}
}  // namespace

BOOL CWTKMnemonicText::FindLetterColumns(CDC* pDC, const CString& strText, int iLetter, int& xLeft, int& xRight)
{
    // iLetter must index a character of the shown text, which has no marks.
    if (pDC == nullptr || iLetter < 0 || iLetter >= strText.GetLength())
        return FALSE;
    const HFONT hFont = static_cast<HFONT>(::GetCurrentObject(pDC->GetSafeHdc(), OBJ_FONT));
    const std::string strFont = FontKey(hFont);
    if (strFont.empty())
        return ProbeLetterColumns(pDC, hFont, strText, iLetter, xLeft, xRight);
    // The text is cut after the letter, since only what precedes it and the letter itself decide
    // where it lands.
    const LetterKey key(strFont, std::string(strText.GetString(), static_cast<size_t>(iLetter + 1)), iLetter);
    auto& letters = LettersKept();
    auto found = letters.find(key);
    if (found == letters.end()) {
        LetterPlace place {FALSE, -1, -1};
        // A failed probe is kept as well, so it is not repeated.
        place.bFound = ProbeLetterColumns(pDC, hFont, strText, iLetter, place.xLeft, place.xRight);
        if (letters.size() >= kMaxLettersKept)
            letters.clear();
        found = letters.emplace(key, place).first;
    }
    xLeft = found->second.xLeft;
    xRight = found->second.xRight;
    return found->second.bFound;
}

void CWTKMnemonicText::Draw(CDC* pDC, const CString& strText, const CRect& rect, UINT nFormat)
{
    CString strShown = strText;
    int iLetter = -1;
    // iLetter becomes the letter's index in the shown text: the marks before the mark are removed,
    // and the length of what remains is taken.
    if (!(nFormat & DT_NOPREFIX)) {
        strShown = CWTKToolbarButton::RemoveMnemonicMarks(strText);
        const int iMark = CWTKToolbarButton::FindMnemonicIndex(strText);
        if (iMark >= 0)
            iLetter = CWTKToolbarButton::RemoveMnemonicMarks(strText.Left(iMark)).GetLength();
    }
    CRect rectText = rect;
    // Only the alignment and no-clip flags pass through. Prefix handling is off because the marks
    // are already gone.
    pDC->DrawText(strShown, &rectText,
                  (nFormat & (DT_CENTER | DT_RIGHT | DT_VCENTER | DT_BOTTOM | DT_NOCLIP)) | DT_SINGLELINE |
                      DT_NOPREFIX);
    int xLeft = 0;
    int xRight = 0;
    if (iLetter < 0 || !FindLetterColumns(pDC, strShown, iLetter, xLeft, xRight))
        return;

    // Where the line of text starts, as the system places it in the rectangle.
    TEXTMETRICA tm {};
    pDC->GetTextMetrics(&tm);
    const int cxText = pDC->GetTextExtent(strShown).cx;
    int x = rect.left;
    if (nFormat & DT_RIGHT)
        x = rect.right - cxText;
    else if (nFormat & DT_CENTER)
        x = (rect.left + rect.right - cxText) / 2;
    int y = rect.top;
    if (nFormat & DT_VCENTER)
        y = rect.top + rect.Height() / 2 - tm.tmHeight / 2;
    else if (nFormat & DT_BOTTOM)
        y = rect.bottom - tm.tmHeight;
    const int yLine = y + tm.tmAscent + 1;
    int xStart = x + xLeft;
    int xEnd = x + xRight;
    // Without DT_NOCLIP, an underline row outside the rect is skipped and its ends are clipped to
    // the rect.
    if (!(nFormat & DT_NOCLIP)) {
        if (yLine < rect.top || yLine >= rect.bottom)
            return;
        xStart = std::max<int>(xStart, rect.left);
        xEnd = std::min<int>(xEnd, rect.right);
    }
    if (xStart >= xEnd)
        return;
    // The underline takes the DC's current text colour.
    CPen pen(PS_SOLID, 1, pDC->GetTextColor());
    CPen* pOldPen = pDC->SelectObject(&pen);
    pDC->MoveTo(xStart, yLine);
    pDC->LineTo(xEnd, yLine);
    pDC->SelectObject(pOldPen);
}
