// CWTKOutlookBar: resize tracking, cursors, the caption style and the context menu.
#include "frames/WTKOutlookBar.h"

#include "frames/WTKButton.h"
#include "frames/WTKOutlookBarPageButton.h"

#include "foundation/WTKGlobalData.h"

#include "docview/FrameWnd.h"
#include "gdi/DC.h"
#include "gdi/GdiObject.h"
#include "win/WindowDC.h"

#include <algorithm>

namespace {
constexpr DWORD kStyleTrackAfter = 0x8200;        // horizontal: the bar lies below the strip
constexpr DWORD kStyleTrackNear = 0x1400;         // vertical: the strip is at the right
constexpr DWORD kStyleSizeFromPosition = 0x3C00;  // docked left or top, or bordered right or bottom
constexpr DWORD kStyleSizeFromFarEdge = 0x4100;
constexpr int kTrackingBarThickness = 3;
constexpr int kTrackingBarInset = 2;
// Rows of the 8x8 one-bit bitmap that DrawTrackingBar turns into its pattern brush; CreateBitmap
// wants each row word-aligned, so each 8-pixel row takes one WORD.
constexpr WORD kHalftonePattern[8] = {0x5555, 0xAAAA, 0x5555, 0xAAAA, 0x5555, 0xAAAA, 0x5555, 0xAAAA};
}  // namespace

BOOL CWTKOutlookBar::IsPointOnResizeStrip(CPoint point) const
{
    // Both the resize option and the point are needed, so a bar with resizing off never shows the
    // stretch cursor or starts tracking.
    return m_bResizable && m_rectResize.PtInRect(point);
}

LRESULT CWTKOutlookBar::OnStyleChanging(WPARAM wParam, LPARAM lParam)
{
    auto* pStyle = reinterpret_cast<LPSTYLESTRUCT>(lParam);
    // Only changes to GWL_STYLE are handled; changes to the extended style pass through unchanged.
    if (wParam == static_cast<WPARAM>(GWL_STYLE) && pStyle != nullptr) {
        // The bar draws a caption strip of its own instead of the window's caption.
        m_bHasCaption = (pStyle->styleNew & WS_CAPTION) == WS_CAPTION;
        // With WS_CAPTION removed, the system never draws its own caption. The WM_SIZE is posted
        // rather than sent, so it is handled after the style change has been applied.
        pStyle->styleNew &= ~WS_CAPTION;
        if (::IsWindow(GetSafeHwnd()))
            PostMessage(WM_SIZE, 0, 0);
    }
    // Default processing then sees the STYLESTRUCT as modified above.
    return Default();
}

BOOL CWTKOutlookBar::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    // WM_SETCURSOR carries no point, so the cursor position is read and converted into the client
    // coordinates that m_rectResize uses.
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    // While tracking, the stretch cursor stays even when the pointer has left the strip.
    if (m_bTracking || IsPointOnResizeStrip(point)) {
        const WTKGlobalData& g = WTKGetGlobalData();
        HCURSOR hCursor = IsHorizontalBar() ? g.hcurStretchVert : g.hcurStretch;
        // If the global stretch cursor is missing, the toolbar chooses the cursor.
        if (hCursor != nullptr) {
            ::SetCursor(hCursor);
            return TRUE;
        }
    }
    return CWTKToolBar::OnSetCursor(pWnd, nHitTest, message);
}

void CWTKOutlookBar::OnLButtonDown(UINT nFlags, CPoint point)
{
    // A press on the strip starts resizing and never reaches the toolbar's button handling.
    if (IsPointOnResizeStrip(point)) {
        StartTracking(point);
        return;
    }
    CWTKToolBar::OnLButtonDown(nFlags, point);
}

void CWTKOutlookBar::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_bTracking) {
        MoveTracking(point);
        return;
    }
    CWTKToolBar::OnMouseMove(nFlags, point);
}

void CWTKOutlookBar::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (m_bTracking) {
        // The release point is taken as the final position before the new size is applied.
        MoveTracking(point);
        StopTracking(TRUE);
        return;
    }
    CWTKToolBar::OnLButtonUp(nFlags, point);
}

void CWTKOutlookBar::OnCancelMode()
{
    // A cancelled drag erases the tracking bar and leaves m_nBarWidth unchanged.
    if (m_bTracking)
        StopTracking(FALSE);
    CWTKToolBar::OnCancelMode();
}

void CWTKOutlookBar::OnContextMenu(CWnd* pWnd, CPoint point)
{
    // WM_CONTEXTMENU gives screen coordinates, but the page caption rectangles are in client
    // coordinates.
    CPoint ptClient = point;
    ScreenToClient(&ptClient);
    for (POSITION pos = m_lstPages.GetHeadPosition(); pos != nullptr;) {
        auto* pPage = static_cast<CWTKOutlookBarPage*>(m_lstPages.GetNext(pos));
        // WM_CANCELMODE makes the caption button under the pointer leave any mouse mode before the
        // toolbar shows its menu.
        if (pPage->m_pButton != nullptr && pPage->m_rectButton.PtInRect(ptClient))
            pPage->m_pButton->SendMessage(WM_CANCELMODE);
    }
    CWTKToolBar::OnContextMenu(pWnd, point);
}

// ---- Delayed page switch ----

CWTKOutlookBarPage* CWTKOutlookBar::PageOfCaptionAt(CPoint point) const
{
    // Pages are tried in list order and the first match wins; pages without a caption button
    // window are skipped.
    for (POSITION pos = m_lstPages.GetHeadPosition(); pos != nullptr;) {
        auto* pPage = static_cast<CWTKOutlookBarPage*>(m_lstPages.GetNext(pos));
        if (pPage->m_pButton != nullptr && pPage->m_rectButton.PtInRect(point))
            return pPage;
    }
    return nullptr;
}

DROPEFFECT CWTKOutlookBar::OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    SchedulePageSwitch(point);
    return CWTKToolBar::OnDragOver(pDataObject, dwKeyState, point);
}

void CWTKOutlookBar::SchedulePageSwitch(CPoint point)
{
    const CWTKOutlookBarPage* pPage = PageOfCaptionAt(point);
    // A point over the active page's caption, or over no caption, returns early and leaves any
    // pending switch running.
    if (pPage == nullptr || pPage->m_uiID == m_uiActivePageID)
        return;
    // Resting on the same caption keeps the running delay.
    if (m_bPageSwitchPending && m_uiPendingPageID == pPage->m_uiID)
        return;
    m_bPageSwitchPending = TRUE;
    m_uiPendingPageID = pPage->m_uiID;
    // The same timer id is reused, so switching from one caption to another (pending page 2, then
    // page 3) replaces the timer and restarts the full 500 ms delay.
    SetTimer(kPageSwitchTimer, kPageSwitchDelay, nullptr);
}

void CWTKOutlookBar::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kPageSwitchTimer) {
        CWTKToolBar::OnTimer(nIDEvent);
        return;
    }
    RunPendingPageSwitch();
}

void CWTKOutlookBar::RunPendingPageSwitch()
{
    // The timer is killed first, so each scheduled switch fires at most once.
    KillTimer(kPageSwitchTimer);
    const BOOL bPending = m_bPageSwitchPending;
    // The flag is cleared before switching, so a later drag can schedule again.
    m_bPageSwitchPending = FALSE;
    if (!bPending)
        return;
    // The page is looked up again: it may have been removed while the timer ran.
    const CWTKOutlookBarPage* pPage = FindPage(m_uiPendingPageID);
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    // The switch happens only if the pointer still rests on that page's caption when the delay
    // ends, and it does not animate.
    if (pPage != nullptr && pPage->m_pButton != nullptr && pPage->m_rectButton.PtInRect(point))
        SetActivePage(pPage->m_uiID, FALSE);
}

// ---- Resize tracking ----

void CWTKOutlookBar::StartTracking(CPoint point)
{
    // Capture keeps mouse moves and the release coming to the bar outside its window. ::SetFocus
    // returns the previous focus window, which StopTracking restores.
    SetCapture();
    m_hwndFocusBeforeTracking = ::SetFocus(GetSafeHwnd());
    m_bTracking = TRUE;
    m_nTrackPos = IsHorizontalBar() ? point.y : point.x;
    // -1 means nothing is drawn yet, so the first DrawTrackingBar does not erase anything.
    m_nTrackDrawn = -1;
    DrawTrackingBar(m_nTrackPos);
}

void CWTKOutlookBar::MoveTracking(CPoint point)
{
    CWnd* pParent = GetParent();
    int nPos = IsHorizontalBar() ? point.y : point.x;
    if (pParent != nullptr) {
        CRect rectParent;
        pParent->GetClientRect(rectParent);
        pParent->ClientToScreen(rectParent);
        ScreenToClient(rectParent);
        // The position is clamped to the parent's client area, mapped into bar coordinates.
        // std::max keeps the upper bound no lower than the lower one, as std::clamp requires.
        nPos = IsHorizontalBar() ? std::clamp<int>(nPos, rectParent.top, std::max(rectParent.top, rectParent.bottom))
                                 : std::clamp<int>(nPos, rectParent.left, std::max(rectParent.left, rectParent.right));
    }
    m_nTrackPos = nPos;
    DrawTrackingBar(nPos);
}

void CWTKOutlookBar::DrawTrackingBar(int nPos)
{
    // A screen DC lets the bar be drawn outside the bar's own window.
    CWindowDC dc(nullptr);
    CBitmap bmp;
    if (!bmp.CreateBitmap(8, 8, 1, 1, kHalftonePattern))
        return;
    CBrush brush;
    if (!brush.CreatePatternBrush(&bmp))
        return;
    CBrush* pOldBrush = dc.SelectObject(&brush);
    auto barRect = [this](int n) {
        CRect rect;
        GetClientRect(rect);
        ClientToScreen(rect);
        CPoint pt(n, n);
        ClientToScreen(&pt);
        if (IsHorizontalBar()) {
            rect.DeflateRect(kTrackingBarInset, 0);
            const int y = (m_dwStyle & kStyleTrackAfter) ? pt.y + kTrackingBarThickness : pt.y - kTrackingBarThickness;
            rect.top = y;
            rect.bottom = y + kTrackingBarThickness;
        } else {
            rect.DeflateRect(0, kTrackingBarInset);
            const int x = (m_dwStyle & kStyleTrackNear) ? pt.x : pt.x - kTrackingBarThickness;
            rect.left = x;
            rect.right = x + kTrackingBarThickness;
        }
        return rect;
    };
    // PATINVERT XORs, so drawing the old rectangle again restores the screen before the new one is
    // drawn. An nPos of -1 only erases; StopTracking relies on this.
    if (m_nTrackDrawn != -1) {
        const CRect rectOld = barRect(m_nTrackDrawn);
        dc.PatBlt(rectOld.left, rectOld.top, rectOld.Width(), rectOld.Height(), PATINVERT);
    }
    if (nPos != -1) {
        const CRect rectNew = barRect(nPos);
        dc.PatBlt(rectNew.left, rectNew.top, rectNew.Width(), rectNew.Height(), PATINVERT);
    }
    m_nTrackDrawn = nPos;
    dc.SelectObject(pOldBrush);
}

void CWTKOutlookBar::StopTracking(BOOL bApply)
{
    DrawTrackingBar(-1);
    m_bTracking = FALSE;
    // Capture is released only if the bar still holds it.
    if (GetCapture() == this)
        ::ReleaseCapture();
    // Focus goes back only to a window that still exists.
    if (m_hwndFocusBeforeTracking != nullptr && ::IsWindow(m_hwndFocusBeforeTracking))
        ::SetFocus(m_hwndFocusBeforeTracking);
    m_hwndFocusBeforeTracking = nullptr;
    if (!bApply)
        return;
    CRect rectClient;
    GetClientRect(rectClient);
    int nSize = 0;
    // Worked example: with the position style, a track position of 200 gives 203. Otherwise the
    // size is measured back from the far edge, so a client width of 250 and a position of 40 give
    // 210.
    if (m_dwStyle & kStyleSizeFromPosition)
        nSize = m_nTrackPos + kResizeStripWidth;
    else
        nSize = ((m_dwStyle & kStyleSizeFromFarEdge) ? rectClient.Width() : rectClient.Height()) - m_nTrackPos;
    // The bar never gets smaller than the resize strip.
    m_nBarWidth = std::max(nSize, kResizeStripWidth);
    // With a frame, the frame lays out its bars again. Without one, the bar is resized directly
    // and keeps its other dimension.
    if (CFrameWnd* pFrame = GetParentFrame()) {
        pFrame->RecalcLayout();
    } else if (IsHorizontalBar()) {
        SetWindowPos(nullptr, 0, 0, rectClient.Width(), m_nBarWidth, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    } else {
        SetWindowPos(nullptr, 0, 0, m_nBarWidth, rectClient.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}
