// CWTKTabWnd: painting.
#include "frames/WTKTabWnd.h"

#include "foundation/WTKGlobalData.h"
#include "foundation/WTKVisualManager.h"

#include "gdi/DC.h"
#include "gdi/MemDC.h"
#include "win/PaintDC.h"

#include <algorithm>

namespace {

// Width of the insertion marker drawn while a tab is moved.
constexpr int kTabDotWidth = 7;

}  // namespace

// Paints the whole client area except the window area through one memory buffer. DoPaint does the
// drawing, and OnPrintClient calls DoPaint without the buffer.
void CWTKTabWnd::OnPaint()
{
    CPaintDC dc(this);
    // Drawn off screen and copied once: the gradients, clips and fonts of a paint cost a window's
    // context far more than a bitmap's. The drawing leaves the window area out, so the copy does too.
    ExcludeWindowArea(&dc);
    CMemDC buffer(&dc);
    DoPaint(&buffer);
}

// The rectangle is clipped out only when there is at least one tab and the window area is not
// empty.
void CWTKTabWnd::ExcludeWindowArea(CDC* pDC) const
{
    if (m_iTabsNum > 0 && !m_rectWndArea.IsRectEmpty())
        pDC->ExcludeClipRect(m_rectWndArea);
}

// Draws straight into the caller's context, with no buffer and no window-area clip. A null handle
// draws nothing, and the result is always 0.
LRESULT CWTKTabWnd::OnPrintClient(WPARAM wParam, LPARAM /*lParam*/)
{
    CDC* pDC = CDC::FromHandle(reinterpret_cast<HDC>(wParam));
    if (pDC != nullptr)
        DoPaint(pDC);
    return 0;
}

// Always reports the background as erased, so the system never clears it before OnPaint. Only when
// there are no tabs is the client area filled with the button face here.
BOOL CWTKTabWnd::OnEraseBkgnd(CDC* pDC)
{
    if (m_iTabsNum == 0) {
        CRect rectClient;
        GetClientRect(rectClient);
        pDC->FillRect(rectClient, &WTKGetGlobalData().brBtnFace);
    }
    return TRUE;
}

// Draws in a fixed order, each step over the earlier ones: frame background, tab-area background,
// window-area border, flat separator, top frame line, inactive tabs, drag marker, active tab and
// splitter. The outer SaveDC/RestoreDC pair undoes every clip, font, colour and mode set on the
// way.
void CWTKTabWnd::DoPaint(CDC* pDC)
{
    CWTKVisualManager* pLook = CWTKVisualManager::GetInstance();
    const WTKGlobalData& g = WTKGetGlobalData();

    COLORREF clrDark = 0;
    COLORREF clrBlack = 0;
    COLORREF clrHighlight = 0;
    COLORREF clrFace = 0;
    COLORREF clrDarkShadow = 0;
    COLORREF clrLight = 0;
    HBRUSH hbrFace = nullptr;
    HBRUSH hbrBlack = nullptr;
    // The visual manager fills in every colour and both brushes; zero and null are only starting
    // values.
    pLook->GetTabFrameColors(this, clrDark, clrBlack, clrHighlight, clrFace, clrDarkShadow, clrLight, hbrFace,
                             hbrBlack);
    CBrush* pbrFace = CBrush::FromHandle(hbrFace);

    CRect rectClient;
    GetClientRect(rectClient);
    const int nSaved = pDC->SaveDC();

    // The client area outside the window area: the tab windows paint that one.
    ExcludeWindowArea(pDC);
    // The look may paint the frame itself and return nonzero. Otherwise the face brush fills the
    // client area, and the exclusion above keeps it off the window area.
    if (!pLook->OnEraseTabsFrame(pDC, rectClient, this))
        pDC->FillRect(rectClient, pbrFace);
    if (m_rectTabsArea.Height() > 0)
        pLook->OnEraseTabsArea(pDC, m_rectTabsArea, this);

    // The border round the window area.
    if (m_nTabBorderSize > 0) {
        // One ring per pixel of border size, each 1 pixel further out. With a size of 3 the
        // non-flat style draws a 3D ring at 1 pixel, then face-coloured rings at 2 and 3 pixels.
        // The flat style draws only the dark ring at 1 pixel, whatever the size.
        CRect rectBorder = m_rectWndArea;
        rectBorder.InflateRect(1, 1);
        if (m_bFlat) {
            CBrush brDark;
            brDark.CreateSolidBrush(clrDark);
            pDC->FrameRect(rectBorder, &brDark);
        } else {
            pDC->Draw3dRect(rectBorder, clrDark, clrHighlight);
            for (int i = 1; i < m_nTabBorderSize; ++i) {
                rectBorder.InflateRect(1, 1);
                pDC->Draw3dRect(rectBorder, clrFace, clrFace);
            }
        }
    }
    // Flat style draws a dark line on the tab area's row next to the windows: its top row when
    // tabs are below, its bottom row otherwise.
    if (m_bFlat && m_rectTabsArea.Height() > 0) {
        CPen penDark(PS_SOLID, 1, clrDark);
        CPen* pOldPen = pDC->SelectObject(&penDark);
        const int y = m_location == kLocationBottom ? m_rectTabsArea.top : m_rectTabsArea.bottom - 1;
        pDC->MoveTo(m_rectTabsArea.left, y);
        pDC->LineTo(m_rectTabsArea.right, y);
        pDC->SelectObject(pOldPen);
    }
    // A dark line across the client area's top row.
    if (m_bDrawFrame) {
        CPen penDark(PS_SOLID, 1, clrDark);
        CPen* pOldPen = pDC->SelectObject(&penDark);
        pDC->MoveTo(rectClient.left, rectClient.top);
        pDC->LineTo(rectClient.right, rectClient.top);
        pDC->SelectObject(pOldPen);
    }

    if (m_iTabsNum > 0 && m_rectTabsArea.Height() > 0) {
        // Flat tabs use their own font and the others use the shared regular font. The old font is
        // put back after the tabs.
        CFont* pOldFont =
            m_bFlat ? pDC->SelectObject(&m_fntTabs) : pDC->SelectObject(const_cast<CFont*>(&g.fontRegular));
        pDC->SetBkMode(TRANSPARENT);
        pDC->SetTextColor(clrBlack);

        // The strip grows by 1 pixel sideways and by the border size up and down, so tab outlines
        // on its edges are kept. The inner save lets this clip go before the splitter is drawn.
        CRect rectClip = m_rectTabStrip;
        rectClip.InflateRect(1, m_nTabBorderSize);
        const int nSavedClip = pDC->SaveDC();
        pDC->IntersectClipRect(rectClip);

        CPen penOutline(PS_SOLID, 1, clrBlack);
        CPen* pOldPen = pDC->SelectObject(&penOutline);
        // Only flat tabs fill from the selected brush: the window brush for inactive tabs, the
        // active-tab brush later.
        CBrush* pOldBrush = m_bFlat ? pDC->SelectObject(const_cast<CBrush*>(&g.brWindow)) : nullptr;

        // Inactive tabs are drawn from last to first, so each tab is drawn over the next one. The
        // active tab is skipped here and drawn last, so it lies over its neighbours and over the
        // drag marker.
        for (int i = m_iTabsNum - 1; i >= 0; --i) {
            if (!m_arTabs[i]->m_bVisible || i == m_iActiveTab)
                continue;
            if (m_bFlat)
                DrawFlatTab(pDC, i, FALSE);
            else
                Draw3DTab(m_arTabs[i]->m_rect, pDC, i, FALSE);
        }

        // While a tab is moved, the marker goes at the left edge of the target tab. A target past
        // the last index puts it at the right edge of the last visible tab.
        if (m_bTabMoving && m_iTabDragTarget >= 0) {
            CRect rectTarget;
            if (m_iTabDragTarget < m_iTabsNum) {
                rectTarget = m_arTabs[m_iTabDragTarget]->m_rect;
            } else {
                for (int i = m_iTabsNum - 1; i >= 0; --i) {
                    if (m_arTabs[i]->m_bVisible) {
                        rectTarget = m_arTabs[i]->m_rect;
                        rectTarget.left = rectTarget.right;
                        break;
                    }
                }
            }
            DrawTabDot(pDC, rectTarget, kTabDotWidth);
        }

        if (m_iActiveTab >= 0 && m_arTabs[m_iActiveTab]->m_bVisible) {
            if (m_bFlat) {
                // The active-tab brush and bold font are selected after the inner save, so the
                // RestoreDC below drops them. The text colour is m_clrActiveTabFg unless that
                // holds -1, in which case the normal tab text colour is used.
                pDC->SelectObject(&m_brActiveTab);
                pDC->SelectObject(&m_fntTabsBold);
                pDC->SetTextColor(m_clrActiveTabFg == static_cast<COLORREF>(-1) ? clrBlack : m_clrActiveTabFg);
                DrawFlatTab(pDC, m_iActiveTab, TRUE);

                // Joins the active tab to the window area: its edge there becomes the face.
                const CRect rect = FlatTabOutlineRect(m_iActiveTab);
                // The line takes the active-tab brush's colour. Its row is the tab's top when tabs
                // are below, and the clamped bottom otherwise, which is the dark line drawn
                // earlier. It starts 1 pixel in to keep the left outline, and penOutline is
                // selected back before penFace goes out of scope.
                LOGBRUSH lb {};
                m_brActiveTab.GetLogBrush(&lb);
                CPen penFace(PS_SOLID, 1, lb.lbColor);
                pDC->SelectObject(&penFace);
                const int y = m_location == kLocationBottom ? rect.top : rect.bottom;
                pDC->MoveTo(rect.left + 1, y);
                pDC->LineTo(rect.right, y);
                pDC->SelectObject(&penOutline);
            } else {
                Draw3DTab(m_arTabs[m_iActiveTab]->m_rect, pDC, m_iActiveTab, TRUE);
            }
        }

        // Brush and pen are put back before the inner restore. The font was selected before the
        // inner save, so it survives the restore and is put back below.
        if (pOldBrush != nullptr)
            pDC->SelectObject(pOldBrush);
        pDC->SelectObject(pOldPen);
        pDC->RestoreDC(nSavedClip);

        // When the horizontal offset is above 0, a dark vertical line marks the strip's left edge
        // over the full tab-area height. It is drawn after the strip clip is gone.
        if (m_bFlat && m_nTabsHorzOffset > 0) {
            CPen penDark(PS_SOLID, 1, clrDark);
            CPen* pOld = pDC->SelectObject(&penDark);
            pDC->MoveTo(m_rectTabStrip.left, m_rectTabsArea.top);
            pDC->LineTo(m_rectTabStrip.left, m_rectTabsArea.bottom);
            pDC->SelectObject(pOld);
        }
        if (pOldFont != nullptr)
            pDC->SelectObject(pOldFont);
    }

    // The shared-scroll splitter is filled with the face, then framed by two nested 3D rings: face
    // and dark shadow outside, highlight and dark 1 pixel in.
    if (m_bSharedScroll && !m_rectTabSplitter.IsRectEmpty()) {
        pDC->FillRect(m_rectTabSplitter, pbrFace);
        CRect rectSplitter = m_rectTabSplitter;
        pDC->Draw3dRect(rectSplitter, clrFace, clrDarkShadow);
        rectSplitter.DeflateRect(1, 1);
        pDC->Draw3dRect(rectSplitter, clrHighlight, clrDark);
    }

    pDC->RestoreDC(nSaved);
}

// rectTab is taken by value, so the bottom clamp stays local. Out-of-range and hidden tabs draw
// nothing, and so do slanted tabs that start left of the strip.
void CWTKTabWnd::Draw3DTab(CRect rectTab, CDC* pDC, int iTab, BOOL bIsActive)
{
    if (iTab < 0 || iTab >= m_iTabsNum || !m_arTabs[iTab]->m_bVisible)
        return;
    if (m_bIsSlanted && rectTab.left < m_rectTabStrip.left)
        return;
    // The look draws a raised tab's outer edge on its bottom line: below the windows that line
    // must lie inside the tab area, or the client edge cuts it off.
    if (!m_bIsSlanted && m_location == kLocationBottom)
        rectTab.bottom = std::min<int>(rectTab.bottom, m_rectTabsArea.bottom - 1);
    CWTKVisualManager::GetInstance()->OnDrawTab(pDC, rectTab, iTab, bIsActive, this);
}

void CWTKTabWnd::DrawFlatTab(CDC* pDC, int iTab, BOOL bIsActive)
{
    if (iTab < 0 || iTab >= m_iTabsNum || !m_arTabs[iTab]->m_bVisible)
        return;
    // The visual manager gets the clamped outline, not the tab's stored rectangle.
    CWTKVisualManager::GetInstance()->OnDrawTab(pDC, FlatTabOutlineRect(iTab), iTab, bIsActive, this);
}

CRect CWTKTabWnd::FlatTabOutlineRect(int iTab) const
{
    // A flat tab's edge next to the windows is the tab area's dark line, on the tab area's last
    // row above the windows: the look draws that edge on the bottom line of what it gets.
    CRect rect = m_arTabs[iTab]->m_rect;
    // Example: with tabs on top, a tab area bottom of 30 and a tab bottom of 32, the rectangle's
    // bottom becomes 29. Tabs below keep their stored rectangle.
    if (m_location != kLocationBottom)
        rect.bottom = std::min<int>(rect.bottom, m_rectTabsArea.bottom - 1);
    return rect;
}

// Draws a filled black triangle, in flat style only. With nWidth 7, nHalf is 3: the base spans
// rectTab.left-3 to rectTab.left+3 on the tab area's edge next to the windows, and the tip sits 3
// pixels inward. The stock brush is selected only for the polygon, and the previous brush goes
// back after it.
void CWTKTabWnd::DrawTabDot(CDC* pDC, const CRect& rectTab, int nWidth)
{
    if (!m_bFlat)
        return;
    const int nHalf = nWidth / 2;
    POINT pts[3];
    if (m_location == kLocationBottom) {
        pts[0] = {rectTab.left - nHalf, m_rectTabsArea.top};
        pts[1] = {rectTab.left + nHalf, m_rectTabsArea.top};
        pts[2] = {rectTab.left, m_rectTabsArea.top + nHalf};
    } else {
        pts[0] = {rectTab.left - nHalf, m_rectTabsArea.bottom - 1};
        pts[1] = {rectTab.left + nHalf, m_rectTabsArea.bottom - 1};
        pts[2] = {rectTab.left, m_rectTabsArea.bottom - 1 - nHalf};
    }
    CGdiObject* pOldBrush = pDC->SelectStockObject(BLACK_BRUSH);
    pDC->Polygon(pts, 3);
    if (pOldBrush != nullptr)
        pDC->SelectObject(pOldBrush->GetSafeHandle());
}

// Grows the tab by 1 pixel to cover its outline, then UpdateWindow paints at once instead of
// waiting for the next paint message. An out-of-range index, or a pane with no window, does
// nothing.
void CWTKTabWnd::InvalidateTab(int iTab)
{
    if (iTab < 0 || iTab >= m_iTabsNum || m_hWnd == nullptr)
        return;
    CRect rect = m_arTabs[iTab]->m_rect;
    rect.InflateRect(1, 1);
    InvalidateRect(rect);
    UpdateWindow();
}
