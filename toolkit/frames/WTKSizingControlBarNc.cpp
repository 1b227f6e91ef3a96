// The sizing bar's window: creation, the non-client area (caption strip, caption buttons,
// sizable edges), the mouse and the edge tracking.
#include "frames/WTKSizingControlBar.h"

#include "command_bars/WTKCustomizeMode.h"
#include "command_bars/WTKToolbarMessages.h"
#include "command_bars/res/WTKCommandBarsRes.h"
#include "foundation/WTKGlobalData.h"
#include "foundation/WTKVisualManager.h"

#include "bars/DockBar.h"
#include "bars/DockContext.h"
#include "core/ResourceHandle.h"
#include "gdi/GdiObject.h"
#include "win/PaintDC.h"
#include "win/WindowDC.h"

#include <algorithm>

// WM_NCRBUTTONUP and WM_SETTEXT go through ON_MESSAGE, so their handlers get the raw wParam and
// lParam; every other message uses the framework's typed handler.
BEGIN_MESSAGE_MAP(CWTKSizingControlBar, CControlBar)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_NCDESTROY()
    ON_WM_NCCALCSIZE()
    ON_WM_NCPAINT()
    ON_WM_NCHITTEST()
    ON_WM_SETCURSOR()
    ON_WM_WINDOWPOSCHANGING()
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_NCLBUTTONDOWN()
    ON_WM_NCLBUTTONDBLCLK()
    ON_WM_LBUTTONUP()
    ON_WM_NCLBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_NCMOUSEMOVE()
    ON_WM_RBUTTONDOWN()
    ON_MESSAGE(WM_NCRBUTTONUP, OnNcRButtonUp)
    ON_WM_CAPTURECHANGED()
    ON_MESSAGE(WM_SETTEXT, OnSetText)
END_MESSAGE_MAP()

namespace {

// Room between the caption buttons and round them in the caption strip.
constexpr int kButtonGap = 2;

// Every caption button takes the size the visual manager gives, so the layout in NcCalcClient, the
// hit tests and the drawing all agree on one size.
CSize ButtonSize()
{
    return CWTKVisualManager::GetCaptionButtonSize();
}

// TRUE for the sizing-border hit codes, the sides and corners from HTLEFT to HTBOTTOMRIGHT;
// HitTestEdges itself returns only the four sides.
BOOL IsEdgeHit(UINT nHitTest)
{
    return nHitTest >= HTLEFT && nHitTest <= HTBOTTOMRIGHT;
}

}  // namespace

// m_ptOrg is set by NcCalcClient in the bar's window coordinates, so callers compare this
// rectangle with points taken relative to the window's top-left.
CRect CWTKSizingControlBar::CCaptionButton::GetRect() const
{
    return CRect(m_ptOrg, ButtonSize());
}

// ---- Creation and destruction ----

int CWTKSizingControlBar::OnCreate(LPCREATESTRUCTA lpcs)
{
    if (CControlBar::OnCreate(lpcs) == -1)
        return -1;
    // Registration comes only after the base creation succeeds; the check keeps a bar that is
    // already listed from being added twice.
    if (!IsInGlobalArray())
        WTKAllSizingBars().Add(this);
    // Every created bar is marked sizable. NcCalcClient later chooses which of the four edge flags
    // are set, and GetEdgeRect deflates by one pixel for sizable bars.
    m_nEdgeFlags |= kEdgeSizable;

    // Tools 1 and 2, for the hide and expand buttons, start with empty rectangles, and
    // NcCalcClient moves them onto the buttons on each layout. Creation still succeeds when the
    // tooltip window cannot be made.
    if (m_wndToolTip.Create(this, TTS_ALWAYSTIP)) {
        m_wndToolTip.Activate(TRUE);
        const int nMaxWidth = WTKGetGlobalData().nMaxToolTipWidth;
        // A value of -1 in the global data means no width limit is set, so the tooltip control
        // keeps its default width.
        if (nMaxWidth != -1)
            m_wndToolTip.SetMaxTipWidth(nMaxWidth);
        CRect rectEmpty(0, 0, 0, 0);
        for (int i = 0; i < 2; ++i)
            m_wndToolTip.AddTool(this, m_buttons[i].m_nTipID, &rectEmpty, (UINT_PTR)(i + 1));
    }

    // The stretch cursors are loaded once into the shared global data and reused by every bar;
    // while they are null, OnSetCursor falls back to the default cursor.
    WTKGlobalData& g = WTKGetGlobalData();
    if (!g.hcurStretch)
        g.hcurStretch = ::LoadCursorA(FwGetResourceHandle(), MAKEINTRESOURCEA(IDC_WTK_STRETCH));
    if (!g.hcurStretchVert)
        g.hcurStretchVert = ::LoadCursorA(FwGetResourceHandle(), MAKEINTRESOURCEA(IDC_WTK_STRETCH_VERT));
    return 0;
}

void CWTKSizingControlBar::OnDestroy()
{
    // Also when the window goes with its parent, without DestroyWindow on the bar.
    RemoveFromGlobalArray();
    // The flag is cleared before capture is released, so OnCaptureChanged, which the release
    // triggers, does not run OnTrackStop and draw the tracker again.
    if (m_bTracking) {
        m_bTracking = FALSE;
        if (::GetCapture() == m_hWnd)
            ::ReleaseCapture();
    }
    CControlBar::OnDestroy();
}

void CWTKSizingControlBar::OnNcDestroy()
{
    // This second removal after OnDestroy makes sure the rows stop seeing the bar before its
    // window object goes away.
    RemoveFromGlobalArray();
    CControlBar::OnNcDestroy();
}

// ---- Non-client layout ----

void CWTKSizingControlBar::OnNcCalcSize(BOOL /*bCalcValidRects*/, NCCALCSIZE_PARAMS* lpncsp)
{
    // CurrentDockBarID is used rather than the cached m_nDockBarID, so a bar just floated or
    // docked elsewhere gets the non-client layout of its new place.
    NcCalcClient(&lpncsp->rgrc[0], CurrentDockBarID());
    // A capture left over from a caption button is dropped when no button is pushed or highlighted
    // and no edge drag runs, because a new layout may have moved the buttons out from under the
    // mouse.
    if (!m_bTracking && ::GetCapture() == m_hWnd && !m_buttons[0].m_bPushed && !m_buttons[1].m_bPushed &&
        !m_buttons[0].m_bFocused && !m_buttons[1].m_bFocused)
        ::ReleaseCapture();
}

void CWTKSizingControlBar::NcCalcClient(LPRECT pRc, UINT nDockBarID)
{
    // ptOrigin is the window's top-left in the parent's coordinates; subtracting it later turns
    // the caption and the buttons into window coordinates.
    const CPoint ptOrigin(pRc->left, pRc->top);
    CRect rc(pRc);
    rc.DeflateRect(m_nBorder, m_nBorder);
    // The edge flags and the caption are rebuilt on each call. kEdgeSizable survives because only
    // kEdgeAll is cleared. A floating bar ends with no edge flags and an empty caption.
    m_nEdgeFlags &= ~kEdgeAll;
    m_rectCaption.SetRectEmpty();

    const BOOL bHorz = nDockBarID == FW_IDW_DOCKBAR_TOP || nDockBarID == FW_IDW_DOCKBAR_BOTTOM;
    const BOOL bVert = nDockBarID == FW_IDW_DOCKBAR_LEFT || nDockBarID == FW_IDW_DOCKBAR_RIGHT;
    if (bHorz || bVert) {
        // With a right-to-left layout, the strip of a horizontally docked bar sits at the right
        // end, mirroring the left strip of the normal layout.
        const BOOL bRTL = (GetExStyle() & WS_EX_LAYOUTRTL) != 0;
        CRect rectCaption = rc;
        if (bHorz) {
            if (bRTL) {
                rectCaption.left = rc.right - m_cyGripper;
                rc.right -= m_cyGripper;
            } else {
                rectCaption.right = rc.left + m_cyGripper;
                rc.left += m_cyGripper;
            }
        } else {
            rectCaption.bottom = rc.top + m_cyGripper;
            rc.top += m_cyGripper;
        }
        // The outer edge, the one facing the frame's main pane, always resizes. A bar on the top
        // dock bar sizes from its bottom, one on the left from its right; the default case covers
        // the right dock bar.
        switch (nDockBarID) {
        case FW_IDW_DOCKBAR_TOP:
            m_nEdgeFlags |= kEdgeBottom;
            break;
        case FW_IDW_DOCKBAR_BOTTOM:
            m_nEdgeFlags |= kEdgeTop;
            break;
        case FW_IDW_DOCKBAR_LEFT:
            m_nEdgeFlags |= kEdgeRight;
            break;
        default:
            m_nEdgeFlags |= kEdgeLeft;
            break;
        }
        // Inside a row, the edges towards the neighbours resize too.
        CSizingBarRow row;
        int nThis = 0;
        GetRowSizingBars(row, nThis);
        // Example: the middle bar of a three-bar top row (nThis 1 of 3) gets left and right edges
        // besides its bottom one, while a lone bar (nThis 0 of 1) gets neither. A negative nThis,
        // when the bar is not found in its row, adds no edges.
        if (nThis > 0)
            m_nEdgeFlags |= bHorz ? kEdgeLeft : kEdgeTop;
        if (nThis >= 0 && nThis < row.GetSize() - 1)
            m_nEdgeFlags |= bHorz ? kEdgeRight : kEdgeBottom;

        // Each sizable edge takes m_cxEdge pixels off the client area, so the edge band becomes
        // non-client and OnNcHitTest can report it.
        if (m_nEdgeFlags & kEdgeLeft)
            rc.left += m_cxEdge;
        if (m_nEdgeFlags & kEdgeTop)
            rc.top += m_cxEdge;
        if (m_nEdgeFlags & kEdgeRight)
            rc.right -= m_cxEdge;
        if (m_nEdgeFlags & kEdgeBottom)
            rc.bottom -= m_cxEdge;
        // The caption strip runs along the client area.
        if (bHorz) {
            rectCaption.top = rc.top;
            rectCaption.bottom = rc.bottom;
        } else {
            rectCaption.left = rc.left;
            rectCaption.right = rc.right;
        }

        // When m_cyGripper is zero no caption is kept, so the hit tests, the tooltips and the
        // drawing all skip the buttons.
        if (m_cyGripper > 0) {
            m_rectCaption = rectCaption;
            m_rectCaption.OffsetRect(-ptOrigin.x, -ptOrigin.y);
            // Hide first, then expand: downward from the top of a left strip, leftward from
            // the right end of a top strip.
            m_buttons[1].m_bHidden = m_bHideExpandWhenAlone && m_bAloneInRow;
            const CSize sizeButton = ButtonSize();
            // Example with a 14-pixel button: on a left strip starting at top 10, the hide button
            // goes to 12 and the expand button to 28. On a top strip ending at 200, the hide
            // button's right side lands at 198 and the expand button's at 182. A hidden button
            // takes no slot.
            int nNext = bHorz ? m_rectCaption.top + kButtonGap : m_rectCaption.right - kButtonGap;
            for (CCaptionButton& btn : m_buttons) {
                if (btn.m_bHidden)
                    continue;
                if (bHorz) {
                    btn.m_ptOrg = CPoint(m_rectCaption.left + (m_rectCaption.Width() - sizeButton.cx) / 2, nNext);
                    nNext += sizeButton.cy + kButtonGap;
                } else {
                    btn.m_ptOrg =
                        CPoint(nNext - sizeButton.cx, m_rectCaption.top + (m_rectCaption.Height() - sizeButton.cy) / 2);
                    nNext -= sizeButton.cx + kButtonGap;
                }
            }
        }
    }
    // A window that is too small would give an inverted client rectangle; it is collapsed to zero
    // width or height instead.
    if (rc.right < rc.left)
        rc.right = rc.left;
    if (rc.bottom < rc.top)
        rc.bottom = rc.top;
    *pRc = rc;

    // The tools follow the buttons (client coordinates).
    if (m_wndToolTip.m_hWnd) {
        // ptClient is the client area's top-left in window coordinates, so a button rectangle
        // minus it is in the client coordinates the tooltip tool uses. Hidden buttons, or no
        // caption at all, get empty tools, so no tip shows for them.
        const CPoint ptClient(rc.left - ptOrigin.x, rc.top - ptOrigin.y);
        for (int i = 0; i < 2; ++i) {
            CRect rectTool(0, 0, 0, 0);
            if (!m_rectCaption.IsRectEmpty() && !m_buttons[i].m_bHidden) {
                rectTool = m_buttons[i].GetRect();
                rectTool.OffsetRect(-ptClient.x, -ptClient.y);
            }
            m_wndToolTip.SetToolRect(this, (UINT_PTR)(i + 1), &rectTool);
        }
    }
}

// The band is rebuilt from the window size on each call: the whole window placed at the origin,
// then trimmed to an m_cxEdge-wide band on the requested side.
CRect CWTKSizingControlBar::GetEdgeRect(UINT nEdge) const
{
    // An edge not set in m_nEdgeFlags, or a bar with no window yet, yields an empty rectangle,
    // which both hit testing and painting skip.
    if (!(m_nEdgeFlags & nEdge) || !m_hWnd)
        return CRect(0, 0, 0, 0);
    CRect rc;
    GetWindowRect(&rc);
    rc.OffsetRect(-rc.left, -rc.top);
    if (m_nEdgeFlags & kEdgeSizable)
        rc.DeflateRect(1, 1);
    const UINT nID = CurrentDockBarID();
    const BOOL bHorz = IsHorzDocked();
    const BOOL bVert = IsVertDocked();
    CRect r = rc;
    switch (nEdge) {
    case kEdgeLeft:
    case kEdgeRight:
        if (nEdge == kEdgeLeft)
            r.right = r.left + m_cxEdge;
        else
            r.left = r.right - m_cxEdge;
        // On a horizontally docked bar the side bands stop m_cxEdge short of the top and bottom.
        // The extra pixel gives back the one the deflate took on the side away from the main pane.
        if (bHorz)
            r.DeflateRect(0, m_cxEdge);
        if (nID == FW_IDW_DOCKBAR_BOTTOM)
            r.bottom += 1;
        if (nID == FW_IDW_DOCKBAR_TOP)
            r.top -= 1;
        break;
    default:
        if (nEdge == kEdgeTop)
            r.bottom = r.top + m_cxEdge;
        else
            r.top = r.bottom - m_cxEdge;
        // The same for top and bottom bands of a vertically docked bar: they stop short of the
        // sides, and the pixel on the side away from the main pane is restored.
        if (bVert)
            r.DeflateRect(m_cxEdge, 0);
        if (nID == FW_IDW_DOCKBAR_LEFT)
            r.left -= 1;
        if (nID == FW_IDW_DOCKBAR_RIGHT)
            r.right += 1;
        break;
    }
    return r;
}

// ---- Non-client drawing ----

void CWTKSizingControlBar::OnNcPaint()
{
    // While an edge is dragged the non-client area is left untouched, so the inverted tracker
    // drawn over it stays in step with what OnTrackInvertTracker inverts back.
    if (m_bTracking)
        return;
    CWindowDC dc(this);
    CRect rectWindow, rectClient;
    GetWindowRect(&rectWindow);
    // The pending update region (screen coordinates; 1 means the whole frame).
    const MSG* pMsg = GetCurrentMessage();
    // A wParam above 1 is a region handle. It is copied before being offset into window
    // coordinates, so the caller's region stays as it was, and the copy is freed once selected.
    if (IsClipRgnNeeded() && pMsg && pMsg->message == WM_NCPAINT && pMsg->wParam > 1) {
        HRGN hRgn = ::CreateRectRgn(0, 0, 0, 0);
        if (hRgn && ::CombineRgn(hRgn, (HRGN)pMsg->wParam, nullptr, RGN_COPY) != ERROR) {
            ::OffsetRgn(hRgn, -rectWindow.left, -rectWindow.top);
            ::ExtSelectClipRgn(dc.GetSafeHdc(), hRgn, RGN_AND);
        }
        if (hRgn)
            ::DeleteObject(hRgn);
    }
    // The client area, converted into window coordinates, is excluded, so only the border, the
    // edges and the caption are painted and the children are not overdrawn.
    GetClientRect(&rectClient);
    ClientToScreen(&rectClient);
    rectClient.OffsetRect(-rectWindow.left, -rectWindow.top);
    rectWindow.OffsetRect(-rectWindow.left, -rectWindow.top);
    dc.ExcludeClipRect(&rectClient);
    // m_rectRedraw is set only by RedrawButton; it confines the repaint to one button's rectangle.
    if (!m_rectRedraw.IsRectEmpty())
        dc.IntersectClipRect(&m_rectRedraw);

    CWTKVisualManager* pLook = CWTKVisualManager::GetInstance();
    // The whole window rectangle is filled; the clipping above limits the fill to the non-client
    // frame.
    pLook->OnFillBarBackground(&dc, this, rectWindow, rectWindow, TRUE);

    const WTKGlobalData& g = WTKGetGlobalData();
    // Each resizing edge gets a raised 3D band; edges that are not set come back empty and are
    // skipped.
    for (UINT nEdge : {kEdgeLeft, kEdgeTop, kEdgeRight, kEdgeBottom}) {
        CRect rectEdge = GetEdgeRect(nEdge);
        if (!rectEdge.IsRectEmpty())
            dc.Draw3dRect(&rectEdge, g.clrBtnHilite, g.clrBtnShadow);
    }

    // Floating bars draw no caption here. A docked caption is either the system title bar or the
    // look's gripper, with the buttons drawn on top in both cases.
    if (IsSideDocked() && !m_rectCaption.IsRectEmpty()) {
        const BOOL bHorz = IsHorzDocked();
        if (m_bUseDrawCaption) {
            DrawCaption(&dc, m_rectCaption);
        } else {
            // The gripper keeps clear of the buttons.
            CRect rectGripper = m_rectCaption;
            // Example: with the buttons at 12 and 28 and 14 pixels tall on a left strip, the
            // gripper's top becomes 44, below the last button plus the gap.
            for (const CCaptionButton& btn : m_buttons) {
                if (btn.m_bHidden)
                    continue;
                const CRect rectButton = btn.GetRect();
                if (bHorz)
                    rectGripper.top = std::max<LONG>(rectGripper.top, rectButton.bottom + kButtonGap);
                else
                    rectGripper.right = std::min<LONG>(rectGripper.right, rectButton.left - kButtonGap);
            }
            if (!rectGripper.IsRectEmpty())
                pLook->OnDrawBarGripper(&dc, rectGripper, bHorz, this);
        }
        for (const CCaptionButton& btn : m_buttons) {
            if (!btn.m_bHidden)
                pLook->OnDrawCaptionButton(&dc, &btn, bHorz, m_bExpanded, m_bAloneInRow);
        }
    }
}

// The system title-bar painter draws the window text as a small caption. DC_ACTIVE follows
// m_bFocusInside, so the strip looks active while that flag is set.
void CWTKSizingControlBar::DrawCaption(CDC* pDC, const CRect& rectCaption)
{
    const BOOL bActive = m_bFocusInside;
    UINT nFlags = DC_TEXT | DC_SMALLCAP | (bActive ? DC_ACTIVE : 0);
    if (m_bGradientCaption)
        nFlags |= DC_GRADIENT;
    CRect rect = rectCaption;
    ::DrawCaption(m_hWnd, pDC->GetSafeHdc(), &rect, nFlags);
}

// Repaints one button synchronously. m_rectRedraw narrows OnNcPaint's clip for the nested
// WM_NCPAINT and is emptied right after, so later full repaints are not clipped. A wParam of 0
// skips the region-clip step.
void CWTKSizingControlBar::RedrawButton(const CCaptionButton& btn)
{
    if (!m_hWnd || btn.m_bHidden || m_rectCaption.IsRectEmpty())
        return;
    m_rectRedraw = btn.GetRect();
    SendMessage(WM_NCPAINT);
    m_rectRedraw.SetRectEmpty();
}

// ---- Hit test and cursor ----

int CWTKSizingControlBar::HitTestEdges(CPoint ptScreen) const
{
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    // The screen point becomes window-relative. Under a right-to-left layout x is mirrored so that
    // it lines up with the edge bands, which are laid out from the left.
    CPoint pt(ptScreen.x - rectWindow.left, ptScreen.y - rectWindow.top);
    if (GetExStyle() & WS_EX_LAYOUTRTL)
        pt.x = rectWindow.Width() - 1 - pt.x;
    static const struct {
        UINT nEdge;
        int nHit;
    } kEdges[] = {{kEdgeLeft, HTLEFT}, {kEdgeTop, HTTOP}, {kEdgeRight, HTRIGHT}, {kEdgeBottom, HTBOTTOM}};
    // The first band that contains the point decides the hit, tested in the order left, top,
    // right, bottom.
    for (const auto& edge : kEdges) {
        if (GetEdgeRect(edge.nEdge).PtInRect(pt))
            return edge.nHit;
    }
    return HTNOWHERE;
}

// Tests run in this order: edge bands, then (for docked bars only) the caption buttons, then
// client versus the rest. The rest is reported as caption, so a press there starts a drag in
// OnNcLButtonDown.
LRESULT CWTKSizingControlBar::OnNcHitTest(CPoint point)
{
    const int nEdge = HitTestEdges(point);
    if (nEdge != HTNOWHERE)
        return nEdge;
    // A floating bar has no edge flags, so everything except an edge hit goes to the default
    // handler.
    if (!IsSideDocked())
        return Default();
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    const CPoint pt(point.x - rectWindow.left, point.y - rectWindow.top);
    if (!m_rectCaption.IsRectEmpty()) {
        for (const CCaptionButton& btn : m_buttons) {
            if (!btn.m_bHidden && btn.GetRect().PtInRect(pt))
                return btn.m_nHit;
        }
    }
    CRect rectClient;
    GetClientRect(&rectClient);
    ClientToScreen(&rectClient);
    return rectClient.PtInRect(point) ? HTCLIENT : HTCAPTION;
}

BOOL CWTKSizingControlBar::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    // Only side-docked bars show the stretch cursors, and only once those cursors are loaded;
    // every other case is left to default handling.
    if (IsSideDocked()) {
        const WTKGlobalData& g = WTKGetGlobalData();
        if ((nHitTest == HTLEFT || nHitTest == HTRIGHT) && g.hcurStretch) {
            ::SetCursor(g.hcurStretch);
            return TRUE;
        }
        if ((nHitTest == HTTOP || nHitTest == HTBOTTOM) && g.hcurStretchVert) {
            ::SetCursor(g.hcurStretchVert);
            return TRUE;
        }
    }
    (void)pWnd;
    (void)message;
    return (BOOL)Default();
}

void CWTKSizingControlBar::OnWindowPosChanging(WINDOWPOS* lpwndpos)
{
    // SWP_FRAMECHANGED on every position change forces WM_NCCALCSIZE, so the edge flags and the
    // caption are recomputed whenever the bar moves.
    lpwndpos->flags |= SWP_FRAMECHANGED;
    CControlBar::OnWindowPosChanging(lpwndpos);
    // The parent's control id is recorded as the dock bar id, so m_nDockBarID follows the bar into
    // whichever window parents it.
    if (HWND hParent = ::GetParent(m_hWnd))
        m_nDockBarID = (UINT)::GetDlgCtrlID(hParent);
    // m_bShown is set only when the bar is shown while it is side-docked.
    if ((lpwndpos->flags & SWP_SHOWWINDOW) && IsSideDocked())
        m_bShown = TRUE;
}

// A paint DC must still be created, because it validates the update region; without it WM_PAINT
// would keep arriving.
void CWTKSizingControlBar::OnPaint()
{
    // The children paint themselves.
    CPaintDC dc(this);
}

LRESULT CWTKSizingControlBar::OnSetText(WPARAM wParam, LPARAM lParam)
{
    // The default handler stores the text first. The text is then copied to the floating frame
    // (never to the dock site itself) and to the dock bar, and the frame is repainted so the
    // caption shows the new title.
    const LRESULT lResult = Default();
    const char* pszText = reinterpret_cast<const char*>(lParam);
    if (IsFloating()) {
        if (CFrameWnd* pFrame = GetParentFrame())
            if (pFrame != m_pDockSite)
                pFrame->SetWindowText(pszText);
    }
    if (m_pDockBar && ::IsWindow(m_pDockBar->m_hWnd))
        m_pDockBar->SetWindowText(pszText);
    RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
    (void)wParam;
    return lResult;
}

// ---- Mouse ----

void CWTKSizingControlBar::OnLButtonDown(UINT nFlags, CPoint point)
{
    // Without a dock bar the click goes to default handling. Otherwise any pushed or highlighted
    // buttons are cleared first.
    if (!m_pDockBar) {
        Default();
        return;
    }
    ClearButtons(TRUE);
    CRect rectClient;
    GetClientRect(&rectClient);
    CPoint ptScreen = point;
    ClientToScreen(&ptScreen);
    // A press in the client area drags the whole bar. A press elsewhere is hit-tested and handled
    // as a non-client press; this covers clicks that arrive as client messages while the bar holds
    // capture.
    if (rectClient.PtInRect(point)) {
        if (m_pDockContext)
            m_pDockContext->StartDrag(ptScreen);
        return;
    }
    (void)nFlags;
    OnNcLButtonDown((UINT)OnNcHitTest(ptScreen), ptScreen);
}

void CWTKSizingControlBar::OnLButtonDblClk(UINT /*nFlags*/, CPoint /*point*/)
{
    // A double click in the client area asks the drag context to dock a floating bar or float a
    // docked one.
    if (m_pDockBar && m_pDockContext)
        m_pDockContext->ToggleDocking();
    else
        Default();
}

void CWTKSizingControlBar::OnNcLButtonDown(UINT nHitTest, CPoint point)
{
    // Floating bars leave non-client presses to default handling, and a press during an edge drag
    // is ignored.
    if (!IsSideDocked()) {
        Default();
        return;
    }
    if (m_bTracking)
        return;
    for (int i = 0; i < 2; ++i) {
        CCaptionButton& btn = m_buttons[i];
        if (btn.m_bHidden || m_rectCaption.IsRectEmpty() || nHitTest != btn.m_nHit)
            continue;
        // A press on the expand button of a bar alone in its row is swallowed: the button is
        // neither pushed nor given capture.
        if (i == 1 && m_bAloneInRow)
            return;
        // A pushed button takes the capture, so its release is seen even outside the bar;
        // OnButtonRelease runs it only if the mouse is still over it.
        btn.m_bPushed = btn.m_bFocused = TRUE;
        RedrawButton(btn);
        SetCapture();
        return;
    }
    // m_htEdge is set before OnTrackStart, which reads it to choose the neighbour and the limits
    // of the drag.
    if (IsEdgeHit(nHitTest)) {
        m_htEdge = nHitTest;
        OnTrackStart();
        return;
    }
    // A press on the free part of the caption strip drags the bar, to dock it elsewhere or to
    // float it.
    if (nHitTest == HTCAPTION && m_pDockContext)
        m_pDockContext->StartDrag(point);
}

void CWTKSizingControlBar::OnNcLButtonDblClk(UINT nHitTest, CPoint /*point*/)
{
    if (!m_pDockBar) {
        Default();
        return;
    }
    // Double clicks on edges are ignored, so a quick double press while sizing does not toggle
    // docking.
    if (!IsEdgeHit(nHitTest) && m_pDockContext)
        m_pDockContext->ToggleDocking();
}

void CWTKSizingControlBar::OnLButtonUp(UINT /*nFlags*/, CPoint point)
{
    // Client coordinates become screen coordinates, so both release paths share OnButtonRelease.
    ClientToScreen(&point);
    OnButtonRelease(point);
}

void CWTKSizingControlBar::OnNcLButtonUp(UINT /*nHitTest*/, CPoint point)
{
    OnButtonRelease(point);
}

void CWTKSizingControlBar::OnButtonRelease(CPoint ptScreen)
{
    // At the end of an edge drag, tracking stops and the expansion flags of the row's bars are
    // recomputed from their new sizes.
    if (m_bTracking) {
        OnTrackStop();
        // A bar dragged to the largest width (height) of a two-bar row becomes expanded.
        CSizingBarRow row;
        GetRowSizingBars(row);
        const BOOL bHorz = IsHorzDocked();
        for (INT_PTR i = 0; i < row.GetSize(); ++i) {
            CWTKSizingControlBar* pBar = row[i];
            const BOOL bWasExpanded = pBar->m_bExpanded;
            const int nLength = Along(pBar->DockedSize(bHorz), bHorz);
            // Example: a two-bar row where m_szMaxT allows 300 along it. A bar at 300 becomes
            // expanded, and if its pre-expand length is also 300 that length becomes 150, so
            // contracting has a smaller length to return to. Any other row size or length clears
            // the flag.
            if (row.GetSize() == 2 && nLength == Along(m_szMaxT, bHorz)) {
                pBar->m_bExpanded = TRUE;
                if (Along(pBar->m_szBeforeExpand, bHorz) == nLength)
                    Along(pBar->m_szBeforeExpand, bHorz) = nLength / 2;
            } else {
                pBar->m_bExpanded = FALSE;
            }
            // Only bars whose flag changed update the expand tooltip and repaint their expand
            // button.
            if (bWasExpanded != pBar->m_bExpanded) {
                pBar->UpdateExpandTip();
                pBar->RedrawButton(pBar->m_buttons[1]);
            }
        }
        return;
    }
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    const CPoint pt(ptScreen.x - rectWindow.left, ptScreen.y - rectWindow.top);
    // The button to run is the pushed one that is still under the mouse; releasing anywhere else
    // cancels the press.
    int nRun = -1;
    for (int i = 0; i < 2; ++i) {
        if (m_buttons[i].m_bPushed && !m_buttons[i].m_bHidden && m_buttons[i].GetRect().PtInRect(pt))
            nRun = i;
    }
    ClearButtons(TRUE);
    // Both actions run after the capture is released. The expand button toggles the row's
    // expansion; the hide button hides the bar through its dock site, and only when CanBeHidden
    // allows it.
    if (nRun == 1) {
        ToggleExpand();
        RedrawButton(m_buttons[1]);
    } else if (nRun == 0 && CanBeHidden() && m_pDockSite) {
        m_pDockSite->ShowControlBar(this, FALSE, FALSE);
    }
}

// OnCaptureChanged passes FALSE because the capture is already gone by then. An edge drag keeps
// its capture in either case.
void CWTKSizingControlBar::ClearButtons(BOOL bReleaseCapture)
{
    for (CCaptionButton& btn : m_buttons) {
        if (btn.m_bPushed || btn.m_bFocused) {
            btn.m_bPushed = btn.m_bFocused = FALSE;
            RedrawButton(btn);
        }
    }
    if (bReleaseCapture && !m_bTracking && ::GetCapture() == m_hWnd)
        ::ReleaseCapture();
}

void CWTKSizingControlBar::OnMouseMove(UINT /*nFlags*/, CPoint point)
{
    // While tracking, moves go in client coordinates straight to OnTrackUpdateSize; otherwise they
    // update the caption buttons' highlight.
    if (m_bTracking) {
        OnTrackUpdateSize(point);
        return;
    }
    ClientToScreen(&point);
    HotTrack(point);
}

void CWTKSizingControlBar::OnNcMouseMove(UINT /*nHitTest*/, CPoint point)
{
    if (!m_bTracking)
        HotTrack(point);
}

void CWTKSizingControlBar::HotTrack(CPoint ptScreen)
{
    if (m_rectCaption.IsRectEmpty() || !IsSideDocked())
        return;
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    const CPoint pt(ptScreen.x - rectWindow.left, ptScreen.y - rectWindow.top);
    const BOOL bAnyPushed = m_buttons[0].m_bPushed || m_buttons[1].m_bPushed;
    BOOL bAnyHot = FALSE;
    for (CCaptionButton& btn : m_buttons) {
        if (btn.m_bHidden)
            continue;
        // While a button is pushed, only that button can light up, so moving from one button onto
        // the other does not highlight the second.
        const BOOL bHot = btn.GetRect().PtInRect(pt) && (!bAnyPushed || btn.m_bPushed);
        if (bHot != btn.m_bFocused) {
            btn.m_bFocused = bHot;
            RedrawButton(btn);
        }
        bAnyHot = bAnyHot || bHot;
    }
    // The bar holds capture while a button is lit, so it sees the mouse leave; it releases the
    // capture once nothing is lit or pushed.
    if (bAnyHot && ::GetCapture() != m_hWnd)
        SetCapture();
    else if (!bAnyHot && !bAnyPushed && ::GetCapture() == m_hWnd)
        ::ReleaseCapture();
}

void CWTKSizingControlBar::OnRButtonDown(UINT /*nFlags*/, CPoint point)
{
    // A right click during an edge drag ends it and keeps the sizes reached so far, but without
    // the expansion update a left release performs; otherwise the click asks for the bar's popup
    // menu.
    if (m_bTracking) {
        OnTrackStop();
        return;
    }
    ClientToScreen(&point);
    NotifyPopupMenu(point);
}

LRESULT CWTKSizingControlBar::OnNcRButtonUp(WPARAM /*wParam*/, LPARAM lParam)
{
    // For non-client messages lParam carries screen coordinates; the casts to short keep negative
    // values that occur on multi-monitor layouts.
    NotifyPopupMenu(CPoint((short)LOWORD(lParam), (short)HIWORD(lParam)));
    return 0;
}

void CWTKSizingControlBar::NotifyPopupMenu(CPoint ptScreen)
{
    // No menu is requested in customize mode. The message goes to the dock site, or to the parent
    // frame when there is none, and carries the bar's window handle and the packed screen point.
    if (WTKIsCustomizeMode())
        return;
    CWnd* pTarget = m_pDockSite ? static_cast<CWnd*>(m_pDockSite) : GetParentFrame();
    if (pTarget && ::IsWindow(pTarget->m_hWnd))
        pTarget->SendMessage(WTK_TOOLBAR_POPUPMENU, (WPARAM)m_hWnd, MAKELPARAM(ptScreen.x, ptScreen.y));
}

void CWTKSizingControlBar::OnCaptureChanged(CWnd* pWnd)
{
    const HWND hNew = pWnd ? pWnd->m_hWnd : nullptr;
    // Capture passing back to this window changes nothing. Losing it to any other window ends a
    // drag and clears the button states without releasing capture again.
    if (hNew == m_hWnd)
        return;
    if (m_bTracking)
        OnTrackStop();
    ClearButtons(FALSE);
}

// ---- Edge tracking ----

BOOL CWTKSizingControlBar::IsEdgeBetweenBars() const
{
    // Along a horizontal row the left and right edges face the neighbours, along a vertical row
    // the top and bottom; the other pair faces the main pane or the frame.
    const BOOL bHorz = IsHorzDocked();
    return bHorz ? (m_htEdge == HTLEFT || m_htEdge == HTRIGHT) : (m_htEdge == HTTOP || m_htEdge == HTBOTTOM);
}

CWTKSizingControlBar* CWTKSizingControlBar::TrackedNeighbour() const
{
    if (!IsEdgeBetweenBars())
        return nullptr;
    CSizingBarRow row;
    int nThis = 0;
    GetRowSizingBars(row, nThis);
    // nOther is the previous bar for a left or top edge and the next one for a right or bottom
    // edge. An index out of range, or this bar missing from the row, gives null, and the drag then
    // takes the outer-edge path.
    const int nOther = (m_htEdge == HTLEFT || m_htEdge == HTTOP) ? nThis - 1 : nThis + 1;
    return (nThis >= 0 && nOther >= 0 && nOther < row.GetSize()) ? row[nOther] : nullptr;
}

void CWTKSizingControlBar::OnTrackStart()
{
    // Capture comes first, so all mouse input of the drag arrives here. The synchronous redraw
    // finishes pending painting before the inverted tracker is drawn over it.
    SetCapture();
    RedrawWindow(nullptr, nullptr, RDW_ALLCHILDREN | RDW_UPDATENOW);

    const BOOL bHorz = IsHorzDocked();
    // The start size and the press position (taken from the message queue and converted to client
    // coordinates) are the reference every later move is measured from.
    m_szOld = DockedSize(bHorz);
    const DWORD dwPos = ::GetMessagePos();
    m_ptOld = CPoint((short)LOWORD(dwPos), (short)HIWORD(dwPos));
    ScreenToClient(&m_ptOld);
    m_bTracking = TRUE;

    // Across the row: the largest minimum and maximum of the row's bars.
    m_szMinT = m_szMin;
    CSizingBarRow row;
    GetRowSizingBars(row);
    // A bar with no maximum across (0 or less) lifts the row's limit, and nMaxAcross is reset to
    // 0, meaning unbounded. Example: maxima of 150 and 0 give no limit; 150 and 120 give 150.
    int nMaxAcross = 0;
    BOOL bNoMax = FALSE;
    for (INT_PTR i = 0; i < row.GetSize(); ++i) {
        Across(m_szMinT, bHorz) = std::max<LONG>(Across(m_szMinT, bHorz), Across(row[i]->m_szMin, bHorz));
        const int nMax = Across(row[i]->m_szMax, bHorz);
        if (nMax <= 0)
            bNoMax = TRUE;
        nMaxAcross = std::max(nMaxAcross, nMax);
    }
    if (bNoMax)
        nMaxAcross = 0;

    // Between two bars the drag only moves length from one to the other, and the neighbour may
    // shrink down to its minimum. Example: this bar 200 long and a neighbour 300 with minimum 33
    // let this bar grow to 467.
    if (CWTKSizingControlBar* pNeighbour = TrackedNeighbour()) {
        const CSize& szOther = pNeighbour->DockedSize(bHorz);
        m_szMaxT.cx = szOther.cx + m_szOld.cx - pNeighbour->m_szMin.cx;
        m_szMaxT.cy = szOther.cy + m_szOld.cy - pNeighbour->m_szMin.cy;
    } else {
        // The outer edge: as far as the frame's main pane goes.
        CRect rectFree(0, 0, 0, 0);
        if (m_pDockSite) {
            m_pDockSite->RepositionBars(0, 0xFFFF, FW_IDW_PANE_FIRST, CFrameWnd::reposQuery, &rectFree);
            // A layout the frame still owes (a row just aligned) is done before the tracker is
            // drawn over the bars.
            m_pDockSite->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
        }
        // Example: a free pane 500 wide and a bar 200 wide give a limit of 696, which still leaves
        // kPaneMargin pixels of pane.
        m_szMaxT.cx = rectFree.Width() + m_szOld.cx - kPaneMargin;
        m_szMaxT.cy = rectFree.Height() + m_szOld.cy - kPaneMargin;
        if (nMaxAcross > 0)
            Across(m_szMaxT, bHorz) = std::min<LONG>(Across(m_szMaxT, bHorz), nMaxAcross);
    }
    // The maximum is raised to at least the minimum, so the clamp in OnTrackUpdateSize always has
    // a valid range.
    m_szMaxT.cx = std::max<LONG>(m_szMaxT.cx, m_szMinT.cx);
    m_szMaxT.cy = std::max<LONG>(m_szMaxT.cy, m_szMinT.cy);
    // The first tracker is drawn at the start size. Each update erases it with a second inversion
    // at that same size before drawing the next one.
    m_szTrackDrawn = m_szOld;
    OnTrackInvertTracker();
}

void CWTKSizingControlBar::OnTrackUpdateSize(CPoint ptClient)
{
    // A move to the same point as the last one is skipped, so the tracker is not erased and
    // redrawn for nothing.
    if (ptClient == m_ptLastTrack)
        return;
    m_ptLastTrack = ptClient;
    const BOOL bHorz = IsHorzDocked();
    CSize size = m_szOld;
    switch (m_htEdge) {
    case HTLEFT:
        // Example: a right edge pressed at x 100 on a 200-wide bar and moved to 130 gives 230; a
        // left edge moved the same way gives 170.
        size.cx += m_ptOld.x - ptClient.x;
        break;
    case HTRIGHT:
        size.cx += ptClient.x - m_ptOld.x;
        break;
    case HTTOP:
        size.cy += m_ptOld.y - ptClient.y;
        break;
    case HTBOTTOM:
        size.cy += ptClient.y - m_ptOld.y;
        break;
    default:
        // Any other hit code leaves all sizes as they are.
        return;
    }
    size.cx = std::max<int>(m_szMinT.cx, std::min<int>(size.cx, m_szMaxT.cx));
    size.cy = std::max<int>(m_szMinT.cy, std::min<int>(size.cy, m_szMaxT.cy));

    // The tracker is first inverted to erase it at the old size; then the sizes change, and it is
    // inverted again at the new size.
    OnTrackInvertTracker();
    CSize& current = DockedSize(bHorz);
    // delta is measured against the current size rather than the start size, so on each move the
    // neighbour gives up exactly what this bar gains and the row's total length stays the same.
    const CSize delta(size.cx - current.cx, size.cy - current.cy);
    current = size;
    if (CWTKSizingControlBar* pNeighbour = TrackedNeighbour()) {
        CSize& other = pNeighbour->DockedSize(bHorz);
        other.cx -= delta.cx;
        other.cy -= delta.cy;
    } else {
        // On the outer edge only the thickness across the row changes, and every other bar in the
        // row takes the same thickness.
        CSizingBarRow row;
        GetRowSizingBars(row);
        for (INT_PTR i = 0; i < row.GetSize(); ++i) {
            if (row[i] != this)
                Across(row[i]->DockedSize(bHorz), bHorz) = Across(size, bHorz);
        }
    }
    m_szTrackDrawn = size;
    OnTrackInvertTracker();
}

// PATINVERT with a pattern brush undoes itself, so two calls with the same m_szTrackDrawn restore
// the frame's pixels. The band drawn is the tracked edge, shifted by how far the size has changed.
void CWTKSizingControlBar::OnTrackInvertTracker()
{
    if (!m_pDockSite || !::IsWindow(m_pDockSite->m_hWnd))
        return;
    UINT nEdge = kEdgeLeft;
    switch (m_htEdge) {
    case HTTOP:
        nEdge = kEdgeTop;
        break;
    case HTRIGHT:
        nEdge = kEdgeRight;
        break;
    case HTBOTTOM:
        nEdge = kEdgeBottom;
        break;
    default:
        break;
    }
    CRect rect = GetEdgeRect(nEdge);
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    rect.OffsetRect(rectWindow.left, rectWindow.top);
    const BOOL bVertEdge = m_htEdge == HTLEFT || m_htEdge == HTRIGHT;
    // An outer edge's tracker spans the whole dock bar, since every bar of the row changes
    // thickness with it; an edge between bars spans only this bar.
    if (!IsEdgeBetweenBars() && m_pDockBar) {
        CRect rectDock;
        m_pDockBar->GetWindowRect(&rectDock);
        if (bVertEdge) {
            rect.top = rectDock.top;
            rect.bottom = rectDock.bottom;
        } else {
            rect.left = rectDock.left;
            rect.right = rectDock.right;
        }
    }
    // The edge moves away from the bar as it grows.
    int nOffset = bVertEdge ? m_szTrackDrawn.cx - m_szOld.cx : m_szTrackDrawn.cy - m_szOld.cy;
    // Example: a left edge grown from 200 to 230 is drawn 30 pixels further left.
    if (m_htEdge == HTLEFT || m_htEdge == HTTOP)
        nOffset = -nOffset;
    if (bVertEdge)
        rect.OffsetRect(nOffset, 0);
    else
        rect.OffsetRect(0, nOffset);

    // The band is moved into the frame's window coordinates, matching the window DC. Without
    // DCX_CLIPCHILDREN that DC also draws over the frame's child windows.
    CRect rectFrame;
    m_pDockSite->GetWindowRect(&rectFrame);
    rect.OffsetRect(-rectFrame.left, -rectFrame.top);
    HDC hDC = ::GetDCEx(m_pDockSite->m_hWnd, nullptr, DCX_WINDOW | DCX_CACHE | DCX_LOCKWINDOWUPDATE);
    if (!hDC)
        return;
    // The pattern bitmap and brush are built and freed on every call. If either cannot be made,
    // nothing is drawn, and the DC is still released.
    static const WORD kHalftone[8] = {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA};
    HBITMAP hBitmap = ::CreateBitmap(8, 8, 1, 1, kHalftone);
    HBRUSH hBrush = hBitmap ? ::CreatePatternBrush(hBitmap) : nullptr;
    if (hBrush) {
        HGDIOBJ hOld = ::SelectObject(hDC, hBrush);
        ::PatBlt(hDC, rect.left, rect.top, rect.Width(), rect.Height(), PATINVERT);
        ::SelectObject(hDC, hOld);
        ::DeleteObject(hBrush);
    }
    if (hBitmap)
        ::DeleteObject(hBitmap);
    ::ReleaseDC(m_pDockSite->m_hWnd, hDC);
}

void CWTKSizingControlBar::OnTrackStop()
{
    // The last inversion erases the tracker before the flag drops. Releasing capture then triggers
    // OnCaptureChanged, which finds no drag running, and the reset point keeps the next drag's
    // first move from being skipped.
    OnTrackInvertTracker();
    m_bTracking = FALSE;
    m_ptLastTrack = CPoint(-32768, -32768);
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    // The frame is laid out at idle, so the row's bars take their new sizes.
    DelayFrameLayout();
}
