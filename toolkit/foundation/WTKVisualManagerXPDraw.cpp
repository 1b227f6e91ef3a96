// Drawing of the Office XP look: bars, menus, buttons, grippers and separators.
#include "foundation/WTKVisualManagerXP.h"

#include "foundation/WTKBarInfo.h"
#include "foundation/WTKBarLookInfo.h"
#include "foundation/WTKButtonLookInfo.h"
#include "foundation/WTKCaptionButtonInfo.h"
#include "foundation/WTKGlobalData.h"
#include "foundation/WTKMenuGlyphs.h"
#include "foundation/WTKMenuLookInfo.h"
#include "foundation/WTKPaintTools.h"
#include "foundation/WTKPopupMenuInfo.h"
#include "foundation/WTKPushButtonInfo.h"
#include "foundation/WTKShortcutBarInfo.h"
#include "foundation/WTKToolBarInfo.h"
#include "foundation/WTKToolbarButtonInfo.h"

#include "docview/BarStyles.h"

#include <algorithm>

namespace {

const CWTKButtonLookInfo* ButtonLookInfo(const CWTKToolbarButtonInfo* pButton)
{
    // Null when the button is not button look info, or when pButton is null; callers treat both
    // cases as a plain button.
    return dynamic_cast<const CWTKButtonLookInfo*>(pButton);
}

// Space before and after a sizing bar's title on its gripper.
constexpr int kSizingBarGripperInset = 4;
// A gripper's dotted strip is this wide and this much shorter than the bar at both ends.
constexpr int kGripperStripWidth = 4;
constexpr int kGripperStripInset = 6;
// Lightening of the image column beside rarely used menu items.
constexpr int kRarelyUsedPercent = 94;
// The tear-off caption's grip.
constexpr int kTearOffGripWidth = 20;

}  // namespace

void CWTKVisualManagerXP::OnFillBarBackground(CDC* pDC, const CWTKBarInfo* pBar, CRect rectClient, CRect rectClip,
                                              BOOL bNCArea)
{
    // Only the popup menu's image column ignores the clip; it is always laid out against the whole
    // client height.
    const CRect rectFill = rectClip.IsRectEmpty() ? rectClient : rectClip;
    switch (CWTKBarLookInfo::KindOf(pBar)) {
    case CWTKBarLookInfo::kindPopupMenuBar: {
        pDC->FillRect(rectFill, &m_brMenuLight);
        CRect rectImages = rectClient;
        rectImages.right = rectImages.left + GetMenuImageColumnWidth(pBar);
        pDC->FillRect(rectImages, &m_brBarBkgnd);
        return;
    }
    case CWTKBarLookInfo::kindColorBar:
        // A colour bar sits on either the bar background or the menu's light colour, as its look
        // info says.
        pDC->FillRect(rectFill,
                      CWTKBarLookInfo::Of(pBar)->IsColorBarOnBarBackground() ? &m_brBarBkgnd : &m_brMenuLight);
        return;
    case CWTKBarLookInfo::kindToolBar:
        pDC->FillRect(rectFill, &m_brBarBkgnd);
        return;
    default:
        CWTKVisualManager::OnFillBarBackground(pDC, pBar, rectClient, rectClip, bNCArea);
        return;
    }
}

int CWTKVisualManagerXP::GetMenuImageColumnWidth(const CWTKBarInfo* pBar) const
{
    const CWTKBarLookInfo* pInfo = CWTKBarLookInfo::Of(pBar);
    // The width is the image width plus a margin on each side plus one pixel, with 16 when the bar
    // gives none. For example, with a margin of 2: 16 + 4 + 1 = 21.
    const int nImageWidth = pInfo != nullptr ? pInfo->GetMenuImageWidth() : kDefaultMenuImageWidth;
    return nImageWidth + 2 * GetMenuImageMargin() + 1;
}

void CWTKVisualManagerXP::OnDrawBarBorder(CDC* pDC, const CWTKBarInfo* pBar, CRect& rect)
{
    const DWORD dwStyle = pBar->GetBarStyle();
    // Without any border bit, nothing is drawn and rect is left as it was.
    if ((dwStyle & kBarStyleBorderAny) == 0)
        return;
    // Flat: every edge in the face colour, no etched line.
    const COLORREF clrFace = WTKGetGlobalData().clrBarFace;
    // FillSolidRect changes the DC's background colour, so the old one is saved here and restored
    // at the end.
    const COLORREF clrOldBk = pDC->GetBkColor();
    const int cx = rect.Width();
    const int cy = rect.Height();
    // The left, top and bottom edges stop one pixel short; the right edge runs the full height.
    if (dwStyle & kBarStyleBorderLeft)
        pDC->FillSolidRect(rect.left, rect.top, 1, cy - 1, clrFace);
    if (dwStyle & kBarStyleBorderTop)
        pDC->FillSolidRect(rect.left, rect.top, cx - 1, 1, clrFace);
    if (dwStyle & kBarStyleBorderRight)
        pDC->FillSolidRect(rect.right - 1, rect.top, 1, cy, clrFace);
    if (dwStyle & kBarStyleBorderBottom)
        pDC->FillSolidRect(rect.left, rect.bottom - 1, cx - 1, 1, clrFace);
    // rect is shrunk by one pixel for each edge drawn, so the caller paints inside the border.
    if (dwStyle & kBarStyleBorderLeft)
        ++rect.left;
    if (dwStyle & kBarStyleBorderTop)
        ++rect.top;
    if (dwStyle & kBarStyleBorderRight)
        --rect.right;
    if (dwStyle & kBarStyleBorderBottom)
        --rect.bottom;
    pDC->SetBkColor(clrOldBk);
}

void CWTKVisualManagerXP::OnDrawMenuBorder(CDC* pDC, const CWTKPopupMenuInfo* pMenu, CRect rect)
{
    pDC->Draw3dRect(rect, m_clrMenuBorder, m_clrMenuBorder);
    CRect rectInner = rect;
    rectInner.DeflateRect(1, 1);
    pDC->Draw3dRect(rectInner, m_clrMenuLight, m_clrMenuLight);
    // This one-pixel column overwrites the inner ring's left edge, so the image column's colour
    // reaches the outer border.
    pDC->FillRect(CRect(rect.left + 1, rect.top + 1, rect.left + 2, rect.bottom - 1), &m_brBarBkgnd);
    if (m_bConnectMenuToParent)
        JoinMenuToButton(pDC, pMenu, rect);
}

void CWTKVisualManagerXP::JoinMenuToButton(CDC* pDC, const CWTKPopupMenuInfo* pMenu, const CRect& rect)
{
    const auto* pInfo = dynamic_cast<const CWTKMenuLookInfo*>(pMenu);
    if (pInfo == nullptr)
        return;
    const CRect rectButton = pInfo->GetParentButtonRect();
    CRect rectJoin;
    // The join lies along the menu edge that faces the parent button, spanning the button's width
    // minus 1 at the start and 2 at the end. Any other side value draws nothing.
    switch (pInfo->GetParentButtonSide()) {
    case CWTKMenuLookInfo::sideTop:
        rectJoin.SetRect(rectButton.left + 1, rect.top, rectButton.right - 2, rect.top + 1);
        break;
    case CWTKMenuLookInfo::sideBottom:
        rectJoin.SetRect(rectButton.left + 1, rect.bottom - 1, rectButton.right - 2, rect.bottom);
        break;
    case CWTKMenuLookInfo::sideLeft:
        rectJoin.SetRect(rect.left, rectButton.top + 1, rect.left + 1, rectButton.bottom - 2);
        break;
    case CWTKMenuLookInfo::sideRight:
        rectJoin.SetRect(rect.right - 1, rectButton.top + 1, rect.right, rectButton.bottom - 2);
        break;
    default:
        return;
    }
    CRect rectMenu = rect;
    rectMenu.InflateRect(1, 1);
    CRect rectAround = rectButton;
    rectAround.InflateRect(1, 1);
    // Clipping to both rectangles, each grown by 1, keeps only the stretch where menu and button
    // really meet. For example, button (10,0,60,20), side top, menu (10,20,200,300) gives join
    // (11,20,58,21), which survives both clips and is painted. A menu shifted clear of the button
    // leaves the join empty.
    rectJoin.IntersectRect(rectJoin, rectMenu);
    rectJoin.IntersectRect(rectJoin, rectAround);
    if (!rectJoin.IsRectEmpty())
        pDC->FillRect(rectJoin, &m_brBarBkgnd);
}

void CWTKVisualManagerXP::DrawDottedStrip(CDC* pDC, const CRect& rect, CBrush* pBrush, COLORREF clrDots,
                                          COLORREF clrBack)
{
    // Text and background colours are set for the pattern fill and restored afterwards, along with
    // the brush origin, in reverse order, so the caller's DC state is unchanged.
    const COLORREF clrOldText = pDC->SetTextColor(clrDots);
    const COLORREF clrOldBk = pDC->SetBkColor(clrBack);
    // The pattern is anchored to the strip, so every gripper starts with the same dot.
    const CPoint ptOldOrg = pDC->SetBrushOrg(rect.left % 8, rect.top % 8);
    pDC->FillRect(rect, pBrush);
    pDC->SetBrushOrg(ptOldOrg.x, ptOldOrg.y);
    pDC->SetBkColor(clrOldBk);
    pDC->SetTextColor(clrOldText);
}

void CWTKVisualManagerXP::OnDrawBarGripper(CDC* pDC, CRect rectGripper, BOOL bHorz, const CWTKBarInfo* pBar)
{
    // The gripper brushes are created on first use.
    if (!HasGripperBrushes())
        CreateGripperBrushes();

    const WTKGlobalData& g = WTKGetGlobalData();
    const CWTKBarLookInfo::Kind kind = CWTKBarLookInfo::KindOf(pBar);
    const BOOL bSizingBar = kind == CWTKBarLookInfo::kindSizingBar;
    const BOOL bVertCaption = bSizingBar && CWTKBarLookInfo::Of(pBar)->HasVerticalCaption();

    CRect rectStrip = rectGripper;
    // A sizing bar's strip is its whole gripper less 4 at each end along the bar. Other bars get a
    // 4-wide strip centred across, shortened by 6 at both ends. For example, a horizontal gripper
    // (0,0,10,30) gives a strip of (3,6,7,24).
    if (bSizingBar) {
        if (bHorz)
            rectStrip.DeflateRect(kSizingBarGripperInset, 0);
        else
            rectStrip.DeflateRect(0, kSizingBarGripperInset);
    } else if (bHorz) {
        rectStrip.left = rectGripper.left + (rectGripper.Width() - kGripperStripWidth) / 2;
        rectStrip.right = rectStrip.left + kGripperStripWidth;
        rectStrip.DeflateRect(0, kGripperStripInset);
    } else {
        rectStrip.top = rectGripper.top + (rectGripper.Height() - kGripperStripWidth) / 2;
        rectStrip.bottom = rectStrip.top + kGripperStripWidth;
        rectStrip.DeflateRect(kGripperStripInset, 0);
    }

    const BOOL bOnFace = bSizingBar || kind == CWTKBarLookInfo::kindMenuBar;
    // The pattern brush follows the dots' direction: horizontal grippers and vertical captions use
    // the horizontal one.
    CBrush* pBrush = (bHorz || bVertCaption) ? &m_brGripperHorz : &m_brGripperVert;
    DrawDottedStrip(pDC, rectStrip, pBrush, m_clrGripper, bOnFace ? g.clrBarFace : m_clrBarBkgnd);

    // The title is drawn after the dots so that its face-coloured fill covers them.
    if (bSizingBar)
        DrawSizingBarTitle(pDC, pBar, rectGripper);
}

namespace {

// The title with its frame of spaces, and the font it is written in along or up the caption.
CString FramedTitle(const CWTKBarLookInfo* pInfo)
{
    const CString strTitle = pInfo != nullptr ? pInfo->GetTitle() : CString();
    // An empty title stays empty so callers can test it and draw nothing.
    return strTitle.IsEmpty() ? strTitle : " " + strTitle + " ";
}

CFont* TitleFont(const CWTKBarLookInfo* pInfo)
{
    WTKGlobalData& g = WTKGetGlobalData();
    return pInfo->HasVerticalCaption() ? &g.fontVertCaption : &g.fontRegular;
}

}  // namespace

CRect CWTKVisualManagerXP::GetSizingBarTitleRect(CDC* pDC, const CWTKBarInfo* pBar, const CRect& rectCaption) const
{
    const CWTKBarLookInfo* pInfo = CWTKBarLookInfo::Of(pBar);
    const CString strText = FramedTitle(pInfo);
    if (strText.IsEmpty())
        return CRect();
    // The font is selected only for measuring and is put back at once.
    CFont* pOldFont = pDC->SelectObject(TitleFont(pInfo));
    const CSize sizeText = pDC->GetTextExtent(strText);
    pDC->SelectObject(pOldFont);
    // The caption is one text line high and the title is centred in it, not in the dots, or its
    // glyphs lose their top and bottom rows.
    CRect rectTitle;
    // For a vertical caption the text's width becomes the rectangle's height, anchored at the
    // caption's bottom. For example, a 60x14 title in caption (0,0,20,200) gives (3,140,17,200);
    // horizontally, in (0,0,200,20), it gives (0,3,60,17).
    if (pInfo->HasVerticalCaption()) {
        const int x = rectCaption.left + (rectCaption.Width() - sizeText.cy) / 2;
        rectTitle = CRect(x, rectCaption.bottom - sizeText.cx, x + sizeText.cy, rectCaption.bottom);
    } else {
        const int y = rectCaption.top + (rectCaption.Height() - sizeText.cy) / 2;
        rectTitle = CRect(rectCaption.left, y, rectCaption.left + sizeText.cx, y + sizeText.cy);
    }
    return rectTitle;
}

void CWTKVisualManagerXP::DrawSizingBarTitle(CDC* pDC, const CWTKBarInfo* pBar, const CRect& rectCaption)
{
    const CRect rectTitle = GetSizingBarTitleRect(pDC, pBar, rectCaption);
    if (rectTitle.IsRectEmpty())
        return;
    // Filled first: text turned up the caption gets no opaque background from every system.
    const WTKGlobalData& g = WTKGetGlobalData();
    CRect rectFill;
    // The fill is limited to where the title overlaps the caption, so a long title never paints
    // outside it.
    if (rectFill.IntersectRect(rectTitle, rectCaption))
        pDC->FillSolidRect(rectFill, g.clrBarFace);
    const CWTKBarLookInfo* pInfo = CWTKBarLookInfo::Of(pBar);
    const CString strText = FramedTitle(pInfo);
    CFont* pOldFont = pDC->SelectObject(TitleFont(pInfo));
    const COLORREF clrOldText = pDC->SetTextColor(g.clrBarText);
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const BOOL bVertical = pInfo->HasVerticalCaption();
    // A vertical title's origin is the caption's bottom edge, not the top of its rectangle;
    // ETO_CLIPPED cuts the text at the caption.
    const CPoint ptText = bVertical ? CPoint(rectTitle.left, rectCaption.bottom) : rectTitle.TopLeft();
    pDC->ExtTextOut(ptText.x, ptText.y, ETO_CLIPPED, rectCaption, strText, strText.GetLength(), nullptr);
    pDC->SetBkMode(nOldMode);
    pDC->SetTextColor(clrOldText);
    pDC->SelectObject(pOldFont);
}

void CWTKVisualManagerXP::OnDrawSeparator(CDC* pDC, const CWTKBarInfo* pBar, CRect rect, BOOL bHorz)
{
    CPen* pOldPen = pDC->SelectObject(&m_penSeparator);
    if (CWTKBarLookInfo::KindOf(pBar) == CWTKBarLookInfo::kindPopupMenuBar) {
        const int y = rect.top + rect.Height() / 2;
        // A menu separator starts a margin's width before the image column ends. For example, a
        // column of 21 with a margin of 2 starts it at left + 19.
        pDC->MoveTo(rect.left + GetMenuImageColumnWidth(pBar) - GetMenuImageMargin(), y);
        pDC->LineTo(rect.right, y);
    } else if (bHorz) {
        const int x = rect.left + rect.Width() / 2;
        pDC->MoveTo(x, rect.top);
        pDC->LineTo(x, rect.bottom - 1);
    } else {
        const int y = rect.top + rect.Height() / 2;
        pDC->MoveTo(rect.left, y);
        pDC->LineTo(rect.right, y);
    }
    pDC->SelectObject(pOldPen);
}

void CWTKVisualManagerXP::OnDrawCaptionButton(CDC* pDC, const CWTKCaptionButtonInfo* pButton, BOOL bHorz,
                                              BOOL bExpanded, BOOL bDisabled)
{
    const BOOL bHide = pButton->GetHitCode() == kCaptionButtonHide;
    int nGlyph = 0;
    if (bHide)
        nGlyph = CWTKMenuGlyphs::kCloseSmall;
    else if (bHorz)
        nGlyph = bExpanded ? CWTKMenuGlyphs::kArrowRight
                           : (bDisabled ? CWTKMenuGlyphs::kArrowRightDisabled : CWTKMenuGlyphs::kArrowLeft);
    else
        nGlyph = bExpanded ? CWTKMenuGlyphs::kArrowDown
                           : (bDisabled ? CWTKMenuGlyphs::kArrowUpDisabled : CWTKMenuGlyphs::kArrowUp);

    const CRect rect(pButton->GetPosition(), GetCaptionButtonSize());
    const BOOL bPushed = pButton->IsPushed();
    const BOOL bHighlighted = pButton->IsHighlighted();
    // A disabled expand button gets no highlight; the hide button always can.
    if ((bHighlighted || bPushed) && (bHide || !bDisabled)) {
        // The pressed colour is used only while the button is both pushed and under the pointer;
        // pushed alone shows the plain highlight.
        CBrush* pBrush = (bPushed && bHighlighted) ? &m_brHighlightDn : &m_brHighlight;
        OnFillHighlightedArea(pDC, rect, pBrush, nullptr);
        pDC->Draw3dRect(rect, m_clrMenuItemBorder, m_clrMenuItemBorder);
    }
    DrawGlyph(pDC, nGlyph, CPoint(rect.left + 2, rect.top + 2));
}

void CWTKVisualManagerXP::OnDrawMenuSystemButton(CDC* pDC, CRect rect, UINT uiSystemCommand, UINT nStyle,
                                                 BOOL bHighlight)
{
    const BOOL bDisabled = (nStyle & TBBS_DISABLED) != 0;
    const BOOL bPressed = (nStyle & TBBS_PRESSED) != 0;
    const BOOL bHighlighted = bHighlight;
    int nGlyph = 0;
    int nHotGlyph = 0;
    switch (uiSystemCommand) {
    case SC_MINIMIZE:
        nGlyph = CWTKMenuGlyphs::kMinimize;
        nHotGlyph = CWTKMenuGlyphs::kMinimizeHot;
        break;
    case SC_RESTORE:
        nGlyph = CWTKMenuGlyphs::kRestore;
        nHotGlyph = CWTKMenuGlyphs::kRestoreHot;
        break;
    case SC_CLOSE:
        nGlyph = CWTKMenuGlyphs::kClose;
        nHotGlyph = CWTKMenuGlyphs::kCloseHot;
        break;
    default:
        return;
    }
    // A disabled glyph is taken as the one numbered right after the normal glyph; the hot glyph is
    // used only when highlighted and pressed together.
    if (bDisabled)
        ++nGlyph;
    else if (bHighlighted && bPressed)
        nGlyph = nHotGlyph;

    // The background is filled only for an enabled button under the pointer, darker while pressed.
    if (bHighlighted && !bDisabled) {
        OnFillHighlightedArea(pDC, rect, bPressed ? &m_brHighlightDn : &m_brHighlight, nullptr);
        pDC->Draw3dRect(rect, m_clrMenuItemBorder, m_clrMenuItemBorder);
    }
    const CSize sizeGlyph = GetGlyphSize();
    DrawGlyph(pDC, nGlyph,
              CPoint(rect.left + (rect.Width() - sizeGlyph.cx) / 2, rect.top + (rect.Height() - sizeGlyph.cy) / 2));
}

void CWTKVisualManagerXP::OnDrawStatusBarPaneBorder(CDC* pDC, const CWTKStatusBarInfo* /*pBar*/, CRect rectPane,
                                                    UINT /*uiID*/, UINT nStyle)
{
    // Panes flagged with no borders get neither highlight nor frame.
    if (nStyle & kPaneStyleNoBorders)
        return;
    if (nStyle & kPaneStylePopOut) {
        CWTKPaintTools tools(pDC);
        tools.HighlightRect(rectPane);
    }
    pDC->Draw3dRect(rectPane, m_clrPaneBorder, m_clrPaneBorder);
}

void CWTKVisualManagerXP::OnDrawComboDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped,
                                                BOOL bIsHighlighted, const CWTKToolbarButtonInfo* /*pButton*/)
{
    const WTKGlobalData& g = WTKGetGlobalData();
    int nGlyph = bDisabled ? CWTKMenuGlyphs::kArrowDownDisabled : CWTKMenuGlyphs::kArrowDown;
    // When hot, only the left edge is drawn here, the combo border frames the rest; otherwise the
    // button is face-coloured with a highlight frame. The glyph sits one pixel right of and below
    // centre.
    if (bIsDropped || bIsHighlighted) {
        OnFillHighlightedArea(pDC, rect, bIsDropped ? &m_brHighlightDn : &m_brHighlight, nullptr);
        pDC->FillSolidRect(rect.left, rect.top, 1, rect.Height(), m_clrMenuItemBorder);
        if (bIsDropped)
            nGlyph = CWTKMenuGlyphs::kArrowDownPressed;
    } else {
        pDC->FillSolidRect(rect, g.clrBarFace);
        pDC->Draw3dRect(rect, g.clrBarHilite, g.clrBarHilite);
    }
    const CSize sizeGlyph = GetGlyphSize();
    DrawGlyph(
        pDC, nGlyph,
        CPoint(rect.left + (rect.Width() - sizeGlyph.cx) / 2 + 1, rect.top + (rect.Height() - sizeGlyph.cy) / 2 + 1));
}

void CWTKVisualManagerXP::OnDrawComboBorder(CDC* pDC, CRect rect, BOOL /*bDisabled*/, BOOL bIsDropped,
                                            BOOL bIsHighlighted, const CWTKToolbarButtonInfo* /*pButton*/)
{
    if (!bIsDropped && !bIsHighlighted)
        return;
    // The frame is drawn one pixel inside the given rectangle.
    rect.DeflateRect(1, 1);
    pDC->Draw3dRect(rect, m_clrMenuItemBorder, m_clrMenuItemBorder);
}

void CWTKVisualManagerXP::OnDrawEditBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsHighlighted,
                                           const CWTKToolbarButtonInfo* pButton)
{
    const CWTKButtonLookInfo* pInfo = ButtonLookInfo(pButton);
    // Only flat edit boxes take the Office XP look, with a frame just while highlighted; all
    // others keep the base border.
    if (pInfo == nullptr || !pInfo->IsFlatEditBox()) {
        CWTKVisualManager::OnDrawEditBorder(pDC, rect, bDisabled, bIsHighlighted, pButton);
        return;
    }
    if (bIsHighlighted)
        pDC->Draw3dRect(rect, m_clrMenuItemBorder, m_clrMenuItemBorder);
}

void CWTKVisualManagerXP::OnDrawTearOffCaption(CDC* pDC, CRect rect, BOOL bIsActive)
{
    if (!HasGripperBrushes())
        CreateGripperBrushes();
    const WTKGlobalData& g = WTKGetGlobalData();
    pDC->FillRect(rect, &m_brMenuLight);
    rect.DeflateRect(1, 1);
    if (bIsActive)
        OnFillHighlightedArea(pDC, rect, &m_brHighlight, nullptr);
    else
        pDC->FillRect(rect, &m_brBarBkgnd);

    const int nImageWidth = kDefaultMenuImageWidth;
    // With the fixed 16-pixel image width, 32 is larger than 18, so the grip is always 32 wide,
    // centred.
    const int nGripWidth = 2 * nImageWidth > kTearOffGripWidth - 2 ? 2 * nImageWidth : kTearOffGripWidth;
    // The grip is inset 2 when active, leaving room for the frame drawn over rect last, and 1
    // otherwise.
    const int nInset = bIsActive ? 2 : 1;
    CRect rectGrip(rect.left + (rect.Width() - nGripWidth) / 2, rect.top + nInset, 0, rect.bottom - nInset);
    rectGrip.right = rectGrip.left + nGripWidth;
    DrawDottedStrip(pDC, rectGrip, &m_brGripperHorz, bIsActive ? g.clrBarDkShadow : g.clrBarShadow,
                    bIsActive ? m_clrHighlight : m_clrBarBkgnd);
    if (bIsActive)
        pDC->Draw3dRect(rect, g.clrBarDkShadow, g.clrBarDkShadow);
}

void CWTKVisualManagerXP::OnHighlightRarelyUsedMenuItems(CDC* pDC, CRect rectRarelyUsed)
{
    // The image column beside the rarely used items only.
    CRect rect = rectRarelyUsed;
    // The column starts one pixel left of the items and ends at the default image column's width
    // from their left edge, so it is one pixel wider than GetMenuImageColumnWidth's default.
    rect.left -= 1;
    rect.right = rectRarelyUsed.left + kDefaultMenuImageWidth + 2 * GetMenuImageMargin() + 1;
    CWTKPaintTools tools(pDC);
    tools.HighlightRect(rect, kRarelyUsedPercent);
}
