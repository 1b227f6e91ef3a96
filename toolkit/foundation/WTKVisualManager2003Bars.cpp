// Drawing of the Office 2003 look: bar backgrounds, rounded toolbars, grippers, separators and
// highlighted areas.
#include "foundation/WTKVisualManager2003.h"

#include "foundation/WTKBarInfo.h"
#include "foundation/WTKBarLookInfo.h"
#include "foundation/WTKButtonLookInfo.h"
#include "foundation/WTKCaptionBarInfo.h"
#include "foundation/WTKGlobalData.h"
#include "foundation/WTKMenuGlyphs.h"
#include "foundation/WTKMenuLookInfo.h"
#include "foundation/WTKMonitorRects.h"
#include "foundation/WTKPaintTools.h"
#include "foundation/WTKPopupMenuInfo.h"
#include "foundation/WTKToolBarInfo.h"
#include "foundation/WTKToolbarButtonInfo.h"

#include <algorithm>

namespace {

// CBRS_ALIGN_* bits: a bar docked at the top or bottom lies horizontally, at the left or right
// vertically.
constexpr DWORD kAlignHorz = 0xA000;
constexpr DWORD kAlignVert = 0x5000;

// The gripper's dots lie in a strip this wide, this far in along the bar, this far apart.
constexpr int kDotStrip = 4;
constexpr int kDotInset = 2;
constexpr int kDotPitch = 4;
constexpr int kDotSize = 2;

// The dock area's gradient for a bar at rectScreen: on to the monitor's far edge, so that the
// bars side by side continue one gradient (screen coordinates).
CRect DockAreaGradient(const CRect& rectScreen, BOOL bHorz)
{
    CRect rectGradient = rectScreen;
    // The monitor nearest the bar's top-left corner sets the far edge, and the edge only ever
    // grows through max. For example, rectScreen (100,0,400,30), horizontal, on a monitor whose
    // right is 1920, gives (100,0,1920,30); left, top and bottom stay the bar's own.
    const CRect rectMonitor = CWTKMonitorRects::NearestTo(rectScreen.TopLeft());
    if (bHorz)
        rectGradient.right = std::max<int>(rectGradient.right, rectMonitor.right);
    else
        rectGradient.bottom = std::max<int>(rectGradient.bottom, rectMonitor.bottom);
    return rectGradient;
}

}  // namespace

void CWTKVisualManager2003::OnFillHighlightedArea(CDC* pDC, CRect rect, CBrush* pBrush,
                                                  const CWTKToolbarButtonInfo* pButton)
{
    // Below Luna or at 8 bits per pixel or fewer, the Office XP fill is used unchanged.
    if (!m_bIsLuna || !IsHighColor()) {
        CWTKVisualManagerXP::OnFillHighlightedArea(pDC, rect, pBrush, pButton);
        return;
    }
    // The brush pointer, not its colour, chooses the gradient pair: each member brush maps to a
    // start and end colour, and inside a popup menu both ends are set equal, so the gradient comes
    // out as one solid colour.
    const BOOL bInMenu = CWTKBarLookInfo::IsInPopupMenu(pButton);
    const auto* pButtonInfo = dynamic_cast<const CWTKButtonLookInfo*>(pButton);
    COLORREF clrStart = kWTKNoColor;
    COLORREF clrEnd = kWTKNoColor;
    if (pBrush == &m_brHighlight) {
        // A dedicated menu-item highlight colour, when one is set, replaces the gradient with a
        // flat fill.
        if (bInMenu && m_clrHighlightMenuItem != kWTKNoColor) {
            pDC->FillSolidRect(rect, m_clrHighlightMenuItem);
            return;
        }
        clrStart = m_clrHighlightGradientStart;
        clrEnd = bInMenu ? clrStart : m_clrHighlightGradientEnd;
    } else if (pBrush == &m_brHighlightDn) {
        clrEnd = m_clrHighlightDnGradientEnd;
        // Pushed and checked states keep the end colour in menus, where the plain highlight keeps
        // its start colour.
        clrStart = bInMenu ? clrEnd : m_clrHighlightDnGradientStart;
    } else if (pBrush == &m_brHighlightChecked) {
        clrEnd = m_clrHighlightCheckedGradientEnd;
        clrStart = bInMenu ? clrEnd : m_clrHighlightCheckedGradientStart;
    } else if (pButtonInfo != nullptr && pButtonInfo->IsMenuOpenOnBar()) {
        clrStart = m_clrToolBarGradientDark;
        clrEnd = m_clrToolBarGradientLight;
    } else {
        pDC->FillRect(rect, pBrush);
        return;
    }
    // The direction flag passed on is the button's horizontal layout, or TRUE when the button
    // carries no look info.
    const BOOL bVertical = pButtonInfo != nullptr ? pButtonInfo->IsHorizontalLayout() : TRUE;
    CWTKPaintTools tools(pDC);
    tools.FillGradient(rect, clrStart, clrEnd, bVertical);
}

void CWTKVisualManager2003::OnFillBarBackground(CDC* pDC, const CWTKBarInfo* pBar, CRect rectClient, CRect rectClip,
                                                BOOL bNCArea)
{
    // The checks run in a fixed order: status bar, colour depth, caption bar, popup menu, toolbar,
    // and finally dock area. Reordering them would change which look a bar gets; for instance,
    // status bars get the flat face colour even at low colour depth.
    const CWTKBarLookInfo::Kind kind = CWTKBarLookInfo::KindOf(pBar);
    if (kind == CWTKBarLookInfo::kindStatusBar) {
        // A non-empty clip rectangle limits the fill; an empty one means the whole client area.
        pDC->FillRect(rectClip.IsRectEmpty() ? rectClient : rectClip, &WTKGetGlobalData().brBtnFace);
        return;
    }
    // The gradients are not computed at 8 bits per pixel or fewer.
    if (!IsHighColor()) {
        CWTKVisualManagerXP::OnFillBarBackground(pDC, pBar, rectClient, rectClip, bNCArea);
        return;
    }
    CWTKPaintTools tools(pDC);
    if (dynamic_cast<const CWTKCaptionBarInfo*>(pBar) != nullptr) {
        tools.FillGradient(rectClient, m_clrCaptionBarGradientDark, m_clrCaptionBarGradientLight, TRUE);
        return;
    }
    if (kind == CWTKBarLookInfo::kindPopupMenuBar) {
        pDC->FillRect(rectClip.IsRectEmpty() ? rectClient : rectClip, &m_brMenuLight);
        // The image column spans the full client height, whatever the clip, and runs light to
        // dark.
        CRect rectImages = rectClient;
        rectImages.right = rectImages.left + GetMenuImageColumnWidth(pBar);
        tools.FillGradient(rectImages, m_clrToolBarGradientLight, m_clrToolBarGradientDark, FALSE);
        return;
    }
    const DWORD dwStyle = pBar->GetBarStyle();
    const BOOL bToolBar = kind == CWTKBarLookInfo::kindToolBar || kind == CWTKBarLookInfo::kindColorBar;
    if (bToolBar) {
        const BOOL bFloating = CWTKBarLookInfo::Of(pBar)->IsFloating();
        // Only the non-client pass of a docked toolbar draws the rounded shape; floating toolbars
        // and client passes get a plain gradient.
        if (bNCArea && !bFloating) {
            FillDockedToolBar(pDC, pBar, rectClient);
            return;
        }
        // The vertical colours apply only when vertical alignment bits are set and no horizontal
        // ones are; a bar with both, or neither, counts as horizontal.
        if ((dwStyle & kAlignVert) != 0 && (dwStyle & kAlignHorz) == 0)
            tools.FillGradient(rectClient, m_clrToolBarGradientVertLight, m_clrToolBarGradientVertDark, FALSE);
        else
            tools.FillGradient(rectClient, m_clrToolBarGradientDark, m_clrToolBarGradientLight, TRUE);
        return;
    }
    FillDockArea(pDC, pBar, rectClient, IsDockAreaHorizontal(pBar, rectClient));
}

BOOL CWTKVisualManager2003::IsDockArea(const CWTKBarInfo* pBar)
{
    // Status, popup-menu, tool and colour bars, and caption bars, are not dock areas; every other
    // kind, the menu bar included, is.
    switch (CWTKBarLookInfo::KindOf(pBar)) {
    case CWTKBarLookInfo::kindStatusBar:
    case CWTKBarLookInfo::kindPopupMenuBar:
    case CWTKBarLookInfo::kindToolBar:
    case CWTKBarLookInfo::kindColorBar:
        return FALSE;
    default:
        return dynamic_cast<const CWTKCaptionBarInfo*>(pBar) == nullptr;
    }
}

BOOL CWTKVisualManager2003::IsDockAreaHorizontal(const CWTKBarInfo* pBar, const CRect& rect)
{
    // With no bar the style is 0, so the shape alone decides. Horizontal bits win outright;
    // vertical bits without them give FALSE; with neither, width >= height decides, so a 100x100
    // square counts as horizontal.
    const DWORD dwStyle = pBar != nullptr ? pBar->GetBarStyle() : 0;
    return (dwStyle & kAlignHorz) != 0 || ((dwStyle & kAlignVert) == 0 && rect.Width() >= rect.Height());
}

// The result is the dock gradient's extent relative to the bar's own top-left corner, or an empty
// rectangle when there is no gradient. For example, screen (100,50,400,80) on a monitor whose
// right is 1920 gives (0,0,1820,30).
CRect CWTKVisualManager2003::GetDockAreaSpan(const CWTKBarInfo* pBar) const
{
    if (!IsHighColor() || !IsDockArea(pBar))
        return CRect();
    const CWTKBarLookInfo* pInfo = CWTKBarLookInfo::Of(pBar);
    const CRect rectScreen = pInfo != nullptr ? pInfo->GetWindowRectScreen() : CRect();
    if (rectScreen.IsRectEmpty())
        return CRect();
    CRect rectSpan = DockAreaGradient(rectScreen, IsDockAreaHorizontal(pBar, rectScreen));
    rectSpan.OffsetRect(-rectScreen.left, -rectScreen.top);
    return rectSpan;
}

void CWTKVisualManager2003::FillDockArea(CDC* pDC, const CWTKBarInfo* pBar, CRect rectClient, BOOL bHorz)
{
    // Without bar info or a screen rectangle, the gradient covers just the client rectangle.
    CRect rectGradient = rectClient;
    const CWTKBarLookInfo* pInfo = CWTKBarLookInfo::Of(pBar);
    const CRect rectScreen = pInfo != nullptr ? pInfo->GetWindowRectScreen() : CRect();
    if (!rectScreen.IsRectEmpty()) {
        rectGradient = DockAreaGradient(rectScreen, bHorz);
        // The gradient is moved from screen to client coordinates by the client-minus-screen
        // offset, so it can extend past rectClient.
        rectGradient.OffsetRect(rectClient.left - rectScreen.left, rectClient.top - rectScreen.top);
    }
    // The clip keeps the over-long gradient inside rectClient; SaveDC/RestoreDC put back the
    // caller's clip region afterwards.
    const int nSaved = pDC->SaveDC();
    pDC->IntersectClipRect(rectClient);
    CWTKPaintTools tools(pDC);
    tools.FillGradient(rectGradient, m_clrBarGradientDark, m_clrBarGradientLight, !bHorz);
    pDC->RestoreDC(nSaved);
}

void CWTKVisualManager2003::FillDockedToolBar(CDC* pDC, const CWTKBarInfo* pBar, CRect rect)
{
    const CWTKBarLookInfo* pInfo = CWTKBarLookInfo::Of(pBar);
    const DWORD dwStyle = pBar->GetBarStyle();
    // Horizontal unless only vertical alignment bits are set, matching OnFillBarBackground's test.
    const BOOL bHorz = (dwStyle & kAlignVert) == 0 || (dwStyle & kAlignHorz) != 0;

    // The dock bar behind, seen through the rounded ends: painted as the dock bar paints itself.
    const CRect rectDock = pInfo->GetDockRectScreen();
    // The dock bar's gradient is drawn first, mapped through this bar's own screen offset. The
    // corner pixels left unpainted below then show the same colours the dock bar has around them.
    const CRect rectSelf = pInfo->GetWindowRectScreen();
    if (!rectDock.IsRectEmpty() && !rectSelf.IsRectEmpty()) {
        CRect rectBehind = DockAreaGradient(rectDock, bHorz);
        rectBehind.OffsetRect(rect.left - rectSelf.left, rect.top - rectSelf.top);
        const int nSaved = pDC->SaveDC();
        pDC->IntersectClipRect(rect);
        CWTKPaintTools tools(pDC);
        tools.FillGradient(rectBehind, m_clrBarGradientDark, m_clrBarGradientLight, !bHorz);
        pDC->RestoreDC(nSaved);
    } else {
        // Without both screen rectangles, the plain client-sized dock gradient stands in behind.
        FillDockArea(pDC, nullptr, rect, bHorz);
    }

    const COLORREF clrStart = bHorz ? m_clrToolBarGradientDark : m_clrToolBarGradientVertLight;
    const COLORREF clrEnd = bHorz ? m_clrToolBarGradientLight : m_clrToolBarGradientVertDark;
    CWTKPaintTools tools(pDC);
    // The body is painted as a centre block plus two edge strips, each one pixel short at both
    // ends, so the four corner pixels keep the background. For example, in rect (0,0,100,26) the
    // centre is (1,0,99,26), the strips are (0,1,1,25) and (99,1,100,25), and pixels (0,0),
    // (99,0), (0,25) and (99,25) stay untouched.
    if (bHorz) {
        tools.FillGradient(CRect(rect.left + 1, rect.top, rect.right - 1, rect.bottom), clrStart, clrEnd, TRUE);
        tools.FillGradient(CRect(rect.left, rect.top + 1, rect.left + 1, rect.bottom - 1), clrStart, clrEnd, TRUE);
        tools.FillGradient(CRect(rect.right - 1, rect.top + 1, rect.right, rect.bottom - 1), clrStart, clrEnd, TRUE);
        // The bottom shade runs x = 2..98 on the last row. The far column is then regraded from
        // the bottom-line colour to the dark colour between top+2 and bottom-2.
        pDC->FillSolidRect(rect.left + 2, rect.bottom - 1, rect.Width() - 3, 1, m_clrToolBarBottomLine);
        tools.FillGradient(CRect(rect.right - 1, rect.top + 2, rect.right, rect.bottom - 2), m_clrToolBarBottomLine,
                           m_clrToolBarGradientDark, TRUE);
    } else {
        tools.FillGradient(CRect(rect.left, rect.top + 1, rect.right, rect.bottom - 1), clrStart, clrEnd, FALSE);
        tools.FillGradient(CRect(rect.left + 1, rect.top, rect.right - 1, rect.top + 1), clrStart, clrEnd, FALSE);
        tools.FillGradient(CRect(rect.left + 1, rect.bottom - 1, rect.right - 1, rect.bottom), clrStart, clrEnd, FALSE);
        pDC->FillSolidRect(rect.right - 1, rect.top + 2, 1, rect.Height() - 3, m_clrToolBarBottomLine);
        tools.FillGradient(CRect(rect.left + 2, rect.bottom - 1, rect.right - 2, rect.bottom), m_clrToolBarBottomLine,
                           m_clrToolBarGradientDark, FALSE);
    }
    // These six pixels soften the rounding: dark next to the two top corners, light just inside
    // the two bottom ones.
    pDC->SetPixel(rect.left + 1, rect.top, m_clrToolBarCornerDark);
    pDC->SetPixel(rect.left, rect.top + 1, m_clrToolBarCornerDark);
    pDC->SetPixel(rect.right - 2, rect.top, m_clrToolBarCornerDark);
    pDC->SetPixel(rect.right - 1, rect.top + 1, m_clrToolBarCornerDark);
    pDC->SetPixel(rect.left + 1, rect.bottom - 2, m_clrToolBarCornerLight);
    pDC->SetPixel(rect.right - 2, rect.bottom - 2, m_clrToolBarCornerLight);

    CRect rectCustomize = pInfo->GetCustomizeButtonRect();
    if (!rectCustomize.IsRectEmpty()) {
        // Stretched to the bar's far edge.
        if (bHorz)
            rectCustomize.right = rect.right;
        else
            rectCustomize.bottom = rect.bottom;
        // The customize area is filled in its normal state with no glyphs, since both glyph flags
        // are FALSE.
        OnFillCustomizeButton(pDC, rectCustomize, bHorz, kButtonStateNormal, FALSE, FALSE);
    }
}

void CWTKVisualManager2003::OnDrawBarBorder(CDC* pDC, const CWTKBarInfo* pBar, CRect& rect)
{
    // At high colour depth no border is drawn, and rect is left unshrunk for the caller.
    if (IsHighColor())
        return;
    CWTKVisualManagerXP::OnDrawBarBorder(pDC, pBar, rect);
}

void CWTKVisualManager2003::OnDrawMenuBorder(CDC* pDC, const CWTKPopupMenuInfo* pMenu, CRect rect)
{
    const auto* pInfo = dynamic_cast<const CWTKMenuLookInfo*>(pMenu);
    // The join flag is turned off only while a menu opened from a customize button draws its
    // border, then restored, so later menus still join their buttons.
    const BOOL bConnect = m_bConnectMenuToParent;
    if (pInfo != nullptr && pInfo->IsFromCustomizeButton())
        m_bConnectMenuToParent = FALSE;
    CWTKVisualManagerXP::OnDrawMenuBorder(pDC, pMenu, rect);
    m_bConnectMenuToParent = bConnect;
}

CRect CWTKVisualManager2003::ShortenAlongBar(const CWTKBarInfo* pBar, CRect rect, BOOL bHorz) const
{
    const CWTKBarLookInfo* pInfo = CWTKBarLookInfo::Of(pBar);
    if (pInfo == nullptr)
        return rect;
    const CSize sizeButton = pInfo->GetButtonSize();
    const int nButton = bHorz ? sizeButton.cy : sizeButton.cx;
    // The row's spare height is split evenly off both ends, and a button taller than the row
    // shortens nothing. For example, a row extent of 30 with a button height of 22 removes 4 at
    // each end; without bar info, rect comes back unchanged.
    const int nShorten = std::max(0, (pInfo->GetRowExtent() - nButton) / 2);
    if (bHorz)
        rect.DeflateRect(0, nShorten);
    else
        rect.DeflateRect(nShorten, 0);
    return rect;
}

void CWTKVisualManager2003::DrawGripperDots(CDC* pDC, const CRect& rectStrip, BOOL bHorz)
{
    // The dot count is the length left after one strip width, divided by the pitch; nFirst centres
    // the leftover. For example, a length of 26 gives 22/4 = 5 dots, nFirst = (2+4)/2 = 3, and
    // dots at 3, 7, 11, 15 and 19. Lengths under 8 give no dots.
    const int nLength = bHorz ? rectStrip.Height() : rectStrip.Width();
    const int nDots = (nLength - kDotStrip) / kDotPitch;
    const int nFirst = ((nLength - kDotStrip) % kDotPitch + kDotStrip) / 2;
    const COLORREF clrHilite = WTKGetGlobalData().clrBtnHilite;
    for (int i = 0; i < nDots; ++i) {
        const int nAlong = nFirst + i * kDotPitch;
        const CPoint pt =
            bHorz ? CPoint(rectStrip.left, rectStrip.top + nAlong) : CPoint(rectStrip.left + nAlong, rectStrip.top);
        // The highlight goes down and to the right by one pixel first, and the dot is painted over
        // it, leaving a lit edge on two sides.
        pDC->FillSolidRect(pt.x + 1, pt.y + 1, kDotSize, kDotSize, clrHilite);
        pDC->FillSolidRect(pt.x, pt.y, kDotSize, kDotSize, m_clrGripperDots);
    }
}

void CWTKVisualManager2003::OnDrawBarGripper(CDC* pDC, CRect rectGripper, BOOL bHorz, const CWTKBarInfo* pBar)
{
    if (!IsHighColor()) {
        CWTKVisualManagerXP::OnDrawBarGripper(pDC, rectGripper, bHorz, pBar);
        return;
    }
    const CWTKBarLookInfo::Kind kind = CWTKBarLookInfo::KindOf(pBar);
    // Toolbar-like bars put the strip against the gripper's far edge, inset 2 at the start, then
    // trimmed to button size. Any other bar, including a null one, gets a strip centred across the
    // gripper. For example, a horizontal toolbar gripper (0,0,8,30) gives a strip starting at left
    // 4, top 2, before ShortenAlongBar.
    const BOOL bToolBar = pBar != nullptr &&
        (kind == CWTKBarLookInfo::kindToolBar || kind == CWTKBarLookInfo::kindMenuBar ||
         kind == CWTKBarLookInfo::kindColorBar);
    CRect rectStrip = rectGripper;
    if (bToolBar) {
        if (bHorz) {
            rectStrip.left = rectGripper.right - kDotStrip;
            rectStrip.top += kDotInset;
        } else {
            rectStrip.top = rectGripper.bottom - kDotStrip;
            rectStrip.left += kDotInset;
        }
        rectStrip = ShortenAlongBar(pBar, rectStrip, bHorz);
    } else if (bHorz) {
        rectStrip.left = rectGripper.CenterPoint().x - kDotStrip / 2;
        rectStrip.right = rectStrip.left + kDotStrip;
    } else {
        rectStrip.top = rectGripper.CenterPoint().y - kDotStrip / 2;
        rectStrip.bottom = rectStrip.top + kDotStrip;
    }
    DrawGripperDots(pDC, rectStrip, bHorz);
}

void CWTKVisualManager2003::OnDrawSeparator(CDC* pDC, const CWTKBarInfo* pBar, CRect rect, BOOL bHorz)
{
    // Popup-menu separators keep the Office XP line that starts past the image column.
    if (!IsHighColor() || CWTKBarLookInfo::KindOf(pBar) == CWTKBarLookInfo::kindPopupMenuBar) {
        CWTKVisualManagerXP::OnDrawSeparator(pDC, pBar, rect, bHorz);
        return;
    }
    rect = ShortenAlongBar(pBar, rect, bHorz);
    CPen* pOldPen = pDC->SelectObject(&m_penSeparator);
    // A dark line and a light line sit side by side, the light one one pixel lower (or further
    // right) at both ends. LineTo excludes its end point, so the dark line stops one short. For
    // example, a width of 6 at left 0 gives x = 3: dark at 2, light at 3.
    if (bHorz) {
        const int x = rect.left + rect.Width() / 2;
        pDC->MoveTo(x - 1, rect.top);
        pDC->LineTo(x - 1, rect.bottom - 1);
        pDC->SelectObject(&m_penSeparatorLight);
        pDC->MoveTo(x, rect.top + 1);
        pDC->LineTo(x, rect.bottom);
    } else {
        const int y = rect.top + rect.Height() / 2;
        pDC->MoveTo(rect.left, y - 1);
        pDC->LineTo(rect.right - 1, y - 1);
        pDC->SelectObject(&m_penSeparatorLight);
        pDC->MoveTo(rect.left + 1, y);
        pDC->LineTo(rect.right, y);
    }
    pDC->SelectObject(pOldPen);
}

void CWTKVisualManager2003::OnFillBarPart(CDC* pDC, CRect rect, COLORREF clr, BOOL bNoFrame)
{
    // kWTKNoColor falls back to the toolbar's light colour. The frame is light on the top and
    // left, and bottom-line coloured on the bottom and right.
    pDC->FillSolidRect(rect, clr == kWTKNoColor ? m_clrToolBarGradientLight : clr);
    if (!bNoFrame)
        pDC->Draw3dRect(rect, m_clrToolBarGradientLight, m_clrToolBarBottomLine);
}

void CWTKVisualManager2003::OnFillCustomizeButton(CDC* pDC, CRect rect, BOOL bIsHorz, int state, BOOL bHasHiddenButtons,
                                                  BOOL bHasMenu)
{
    if (!IsHighColor()) {
        // Without gradients, an Office XP button.
        if (state == kButtonStatePushed || state == kButtonStateHighlighted) {
            pDC->FillRect(rect, state == kButtonStatePushed ? &m_brHighlightDn : &m_brHighlight);
            pDC->Draw3dRect(rect, m_clrMenuItemBorder, m_clrMenuItemBorder);
        }
    } else {
        const BOOL bHot = state == kButtonStatePushed || state == kButtonStateHighlighted;
        const COLORREF clrLight = bHot ? m_clrHighlightGradientEnd : m_clrToolBarLight;
        CWTKPaintTools tools(pDC);
        if (bHot)
            tools.FillGradient(rect, m_clrHighlightGradientStart, m_clrHighlightGradientEnd, bIsHorz);
        else
            tools.FillGradient(rect, m_clrToolBarDark, m_clrToolBarLight, bIsHorz);
        // A dark and a light line along the inner edge, their corners cut round.
        if (bIsHorz) {
            pDC->FillSolidRect(rect.left, rect.top + 1, 1, rect.Height() - 2, m_clrToolBarDark);
            pDC->FillSolidRect(rect.left + 1, rect.top + 1, 1, rect.Height() - 2, clrLight);
        } else {
            pDC->FillSolidRect(rect.left + 1, rect.top, rect.Width() - 2, 1, m_clrToolBarDark);
            pDC->FillSolidRect(rect.left + 1, rect.top + 1, rect.Width() - 2, 1, clrLight);
        }
    }
    const CSize sizeGlyph = GetGlyphSize();
    const int nArrow = bIsHorz ? CWTKMenuGlyphs::kCustomizeArrowHorz : CWTKMenuGlyphs::kCustomizeArrowVert;
    // A horizontal button centres the arrow across and sets it 2 above the bottom; a vertical one
    // sets it 2 from the right and centres it down. For example, rect (0,0,13,26) with a 9x9 glyph
    // puts the arrow at (2,15) and the chevron at (2,2).
    const CPoint ptArrow = bIsHorz
        ? CPoint(rect.left + (rect.Width() - sizeGlyph.cx) / 2, rect.bottom - sizeGlyph.cy - 2)
        : CPoint(rect.right - sizeGlyph.cx - 2, rect.top + (rect.Height() - sizeGlyph.cy) / 2);
    // The glyphs only when asked: the customise button draws its own over this fill.
    if (bHasMenu)
        DrawGlyph(pDC, nArrow, ptArrow);
    if (bHasHiddenButtons) {
        const int nChevron = bIsHorz ? CWTKMenuGlyphs::kChevronHorz : CWTKMenuGlyphs::kChevronVert;
        const CPoint ptChevron = bIsHorz ? CPoint(ptArrow.x, rect.top + 2) : CPoint(rect.left + 2, ptArrow.y);
        DrawGlyph(pDC, nChevron, ptChevron);
    }
}
