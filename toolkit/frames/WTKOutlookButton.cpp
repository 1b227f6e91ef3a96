/*
 * Implements a large toolbar button that carries a page id as well as its command, image and text,
 * and sizes and paints itself as an image with wrapped text beside it (horizontal bar) or under it
 * (vertical bar). OnCalculateSize measures the text and stores in m_bIsWholeText whether it wraps
 * onto several lines. OnDraw reads that flag to choose between centred wrapping and an end
 * ellipsis, so sizing has to run before drawing. Serialize, CopyFrom and CompareWith each call the
 * base class first and then add the page id, which Serialize handles only when IsPageIdStored
 * holds.
 */
#include "frames/WTKOutlookButton.h"

#include "frames/WTKOutlookBar.h"

#include "foundation/WTKImageStrip.h"
#include "foundation/WTKPaintTools.h"
#include "foundation/WTKVisualManager.h"
#include "foundation/WTKWorkspace.h"

#include "core/Archive.h"
#include "gdi/DC.h"

#include <algorithm>

IMPLEMENT_SERIAL(CWTKOutlookButton, CWTKToolbarButton, kOutlookButtonSchema)

namespace {
// Round the image and its text.
constexpr int kMargin = 10;
constexpr int kImageInset = 5;
constexpr int kTextBelowImage = 2;
constexpr int kHighlightPercent = 85;
// Saved data newer than 4.70 carries the page id.
constexpr int kPageIdMajor = 4;
constexpr int kPageIdMinor = 70;
constexpr UINT kDisabledBit = TBBS_DISABLED;
}  // namespace

CWTKOutlookButton::CWTKOutlookButton(UINT uiCmdID, int iImage, LPCSTR lpszText, UINT uiPageID)
    : CWTKToolbarButton(uiCmdID, iImage, lpszText, FALSE, TRUE), m_uiPageID(uiPageID)
{
    // Text is switched on for every button built this way, so the caption is always measured and
    // drawn.
    m_bText = TRUE;
}

BOOL CWTKOutlookButton::IsPageIdStored()
{
    // Only a workspace whose version record is newer than 4.70 has it: without a workspace, or
    // before a record was read, the page id is neither written nor read and stays 0.
    const CWTKWorkspace* pWorkspace = WTKGetWorkspace();
    return pWorkspace != nullptr && pWorkspace->IsDataVersionAbove(kPageIdMajor, kPageIdMinor);
}

void CWTKOutlookButton::Serialize(CArchive& ar)
{
    CWTKToolbarButton::Serialize(ar);
    // One rule both ways, so a record reads back with the layout it was written in.
    const BOOL bPageId = IsPageIdStored();
    if (ar.IsStoring()) {
        if (bPageId)
            ar << static_cast<int>(m_uiPageID);
        return;
    }
    int nPageID = 0;
    if (bPageId)
        ar >> nPageID;
    // When the record has no page id, the button ends up on page 0 rather than keeping the id it
    // had.
    m_uiPageID = static_cast<UINT>(nPageID);
}

void CWTKOutlookButton::CopyFrom(const CWTKToolbarButton& src)
{
    CWTKToolbarButton::CopyFrom(src);
    // Page id and parent bar are copied only from another outlook button; a plain toolbar button
    // as source leaves both unchanged.
    if (const auto* pOther = dynamic_cast<const CWTKOutlookButton*>(&src)) {
        m_uiPageID = pOther->m_uiPageID;
        m_pWndParentBar = pOther->m_pWndParentBar;
    }
}

BOOL CWTKOutlookButton::CompareWith(const CWTKToolbarButton& other) const
{
    const auto* pOther = dynamic_cast<const CWTKOutlookButton*>(&other);
    // A plain toolbar button never compares equal to an outlook button, even when every base field
    // matches.
    return CWTKToolbarButton::CompareWith(other) && pOther != nullptr && pOther->m_uiPageID == m_uiPageID;
}

CSize CWTKOutlookButton::OnCalculateSize(CDC* pDC, const CSize& sizeDefault, BOOL bHorz)
{
    m_bHorz = bHorz;
    // A button with no image, or with a negative image index, is measured as text only.
    const CSize sizeImage = (GetImage() >= 0 && m_bImage) ? m_sizeImage : CSize(0, 0);
    CSize sizeText(0, 0);
    const CString strText = RemoveMnemonicMarks(m_strText);
    m_bIsWholeText = FALSE;
    if (m_bText && !strText.IsEmpty()) {
        // Height of a single line, measured on a string with both ascender and descender; a
        // wrapped result taller than this means the text spans several lines.
        const int nLineHeight = pDC->GetTextExtent("Wg").cy;
        // A horizontal bar gives the text its natural one-line width. A vertical bar wraps it
        // within the default width less both margins, but never narrower than the image: a default
        // width of 100 and a 32-pixel image give max(100 - 20, 32) = 80.
        const int nWidth = bHorz ? std::max<int>(pDC->GetTextExtent(strText).cx, 1)
                                 : std::max<int>(sizeDefault.cx - 2 * kMargin, std::max<int>(sizeImage.cx, 1));
        CRect rectText(0, 0, nWidth, 0);
        pDC->DrawText(strText, rectText, DT_CALCRECT | DT_WORDBREAK);
        sizeText = rectText.Size();
        m_bIsWholeText = sizeText.cy > nLineHeight;
    }
    // Horizontal: inset, image, margin, text, margin. A 32-pixel image and 60-pixel text give 5 +
    // 32 + 10 + 60 + 10 = 117 wide. Vertical: at least the default width, and 5 + image + 2 + text
    // + 10 high.
    if (bHorz)
        return CSize(kImageInset + sizeImage.cx + kMargin + sizeText.cx + kMargin,
                     std::max<int>(sizeImage.cy, sizeText.cy) + kMargin);
    return CSize(std::max<int>(sizeDefault.cx, std::max<int>(sizeImage.cx, sizeText.cx) + kMargin),
                 kImageInset + sizeImage.cy + kTextBelowImage + sizeText.cy + kMargin);
}

void CWTKOutlookButton::OnDraw(CDC* pDC, const CRect& rect, CWTKImageStrip* pImages, BOOL bHorz, BOOL bCustomizeMode,
                               BOOL bHighlight, BOOL /*bDrawBorder*/, BOOL /*bGrayDisabledButtons*/)
{
    CWTKVisualManager* pLook = CWTKVisualManager::GetInstance();
    const BOOL bBackImage = m_pWndParentBar != nullptr && m_pWndParentBar->IsDrawingBackImage();
    CRect rectFrame = rect;
    CRect rectText = rect;
    const CSize sizeExtra = pLook->GetButtonExtraBorder();
    // The extra border applies only when the button asks for extra size and the look supplies a
    // non-zero border.
    const BOOL bExtra = m_bExtraSize && (sizeExtra.cx != 0 || sizeExtra.cy != 0);
    if (bExtra) {
        rectFrame.DeflateRect(sizeExtra.cx / 2 + 1, sizeExtra.cy / 2 + 1);
        rectText.OffsetRect(bHorz ? sizeExtra.cx : 0, bHorz ? 0 : sizeExtra.cy);
    }
    rectText.top += kImageInset;
    rectText.DeflateRect(kImageInset, 0);

    const BOOL bPressed = (m_nStyle & TBBS_PRESSED) != 0;
    const BOOL bChecked = (m_nStyle & TBBS_CHECKED) != 0;
    const CString strText = RemoveMnemonicMarks(m_strText);
    CRect rectImage(0, 0, 0, 0);
    if (pImages != nullptr && GetImage() >= 0 && m_bImage) {
        const CSize sizeImage = pImages->GetImageSize(TRUE);
        int x = 0;
        int y = 0;
        if (bHorz) {
            x = rectFrame.left + kImageInset;
            y = rectFrame.top + (rectFrame.Height() - sizeImage.cy) / 2;
            rectText.left = rect.left + sizeImage.cx + kMargin;
            CRect rectCalc = rectText;
            pDC->DrawText(strText, rectCalc, DT_CALCRECT | DT_WORDBREAK);
            // The text block is centred vertically in the whole button, using the wrapped height
            // just measured.
            rectText.top = rect.top + (rect.Height() - rectCalc.Height()) / 2;
        } else {
            x = rectFrame.left + (rectFrame.Width() - sizeImage.cx) / 2;
            y = rectFrame.top + kImageInset;
            rectText.top += sizeImage.cy + kTextBelowImage;
        }
        rectImage = CRect(CPoint(x, y), sizeImage);
        // A pressed button under the mouse draws its image one pixel down and right, while
        // rectImage keeps the unshifted place for the frame.
        if (!bCustomizeMode && bHighlight && bPressed) {
            x++;
            y++;
        }
        CRect rectBorder = rectImage;
        rectBorder.InflateRect(2, 2);
        if (bExtra)
            rectBorder.InflateRect(sizeExtra.cx / 2 - 1, sizeExtra.cy / 2 - 1);
        // Without a background image the normal frame is drawn. Over a background image, only a
        // highlighted button outside customize mode gets an 85% highlight tint.
        if (!bBackImage)
            DrawFrame(pDC, rectBorder, bHighlight);
        else if (bHighlight && !bCustomizeMode)
            CWTKPaintTools(pDC).HighlightRect(rectBorder, kHighlightPercent);
        pImages->Draw(pDC, x, y, GetImage(), FALSE, (m_nStyle & kDisabledBit) != 0);
        // From here on rectImage is the enlarged frame, so the look's button border surrounds the
        // frame rather than the bare image.
        rectImage = rectBorder;
    }
    // A border is drawn only when an image was drawn, because rectImage stays empty otherwise.
    if (!bCustomizeMode && (bHighlight || bPressed || bChecked) && !rectImage.IsRectEmpty()) {
        // A checked button, or one pressed while under the mouse, gets the pushed border; a merely
        // highlighted or pressed one gets the highlighted border.
        const int state = ((bHighlight && bPressed) || bChecked) ? kButtonStatePushed : kButtonStateHighlighted;
        pLook->OnDrawButtonBorder(pDC, this, rectImage, state);
    }
    if (!m_bText || strText.IsEmpty())
        return;
    // For the text colour, highlight wins over pressed or checked, which is the reverse of the
    // border rule above.
    const int state = bHighlight ? kButtonStateHighlighted
        : (bPressed || bChecked) ? kButtonStatePushed
                                 : kButtonStateNormal;
    COLORREF clrText = 0;
    const COLORREF clrBar =
        m_pWndParentBar != nullptr ? m_pWndParentBar->GetButtonTextColor() : static_cast<COLORREF>(-1);
    // A disabled button ignores the bar's own text colour. A bar colour of -1, which is also used
    // when there is no parent bar, means the look or the system colour is used instead.
    if (m_nStyle & kDisabledBit)
        clrText = bBackImage ? ::GetSysColor(COLOR_GRAYTEXT) : pLook->GetToolbarButtonTextColor(this, state);
    else if (clrBar != static_cast<COLORREF>(-1))
        clrText = clrBar;
    else
        clrText = bBackImage ? ::GetSysColor(COLOR_WINDOWTEXT) : pLook->GetToolbarButtonTextColor(this, state);
    pDC->SetTextColor(clrText);
    // Text that wraps is centred; single-line text that does not fit ends in an ellipsis.
    // Horizontal bars then always drop centring, and vertical bars always add it.
    const UINT uiFormat = m_bIsWholeText ? (DT_CENTER | DT_WORDBREAK) : (DT_WORDBREAK | DT_END_ELLIPSIS);
    pDC->DrawText(strText, rectText, bHorz ? uiFormat & ~DT_CENTER : uiFormat | DT_CENTER);
}
