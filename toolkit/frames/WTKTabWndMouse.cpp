// CWTKTabWnd: mouse, keyboard, renaming in place, moving tabs and the shared scroll bar.
#include "frames/WTKTabWnd.h"

#include "frames/WTKTabMessages.h"

#include "foundation/WTKGlobalData.h"

#include "win/Edit.h"
#include "win/ScrollBar.h"
#include "win/ToolTipCtrl.h"

#include <algorithm>

namespace {

// Moving a tab outside the tab area scrolls every this many milliseconds.
constexpr UINT kMoveScrollMs = 250;
// In the non-slanted styles each scroll tick of a move shifts the tab offset by this many units
// through SetScrollOffset; slanted styles step one whole tab per tick instead.
constexpr int kMoveScrollStep = 20;

HCURSOR SizeWECursor()
{
    return ::LoadCursorA(nullptr, MAKEINTRESOURCEA(32644));
}

// The range check is inclusive at both ends; PreTranslateMessage uses it both to feed the tooltip
// and to route mouse input while a tab is being renamed.
BOOL IsMouseMessage(UINT message)
{
    return message >= WM_MOUSEFIRST && message <= WM_MOUSELAST;
}

// Presses and double-clicks of all three buttons count, so any of them landing outside the rename
// edit commits the new name.
BOOL IsButtonDown(UINT message)
{
    return message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN ||
        message == WM_LBUTTONDBLCLK || message == WM_RBUTTONDBLCLK || message == WM_MBUTTONDBLCLK;
}

}  // namespace

// ---- Mouse ----

void CWTKTabWnd::PassClickToParent(UINT message, UINT nFlags, CPoint point)
{
    // The point is in this window's client coordinates, so clicks in the top m_nTabsHeight rows
    // are dropped: with tabs 20 high, a click at y 12 is swallowed and one at y 25 is forwarded.
    if (point.y < m_nTabsHeight)
        return;
    CWnd* pParent = GetParent();
    if (pParent == nullptr)
        return;
    // The parent receives its own client coordinates, and SendMessage handles the click
    // synchronously before this handler returns.
    MapWindowPoints(pParent, &point, 1);
    pParent->SendMessage(message, nFlags, MAKELPARAM(point.x, point.y));
}

BOOL CWTKTabWnd::IsPointInSplitter(CPoint point) const
{
    return m_bSharedScroll && m_rectTabSplitter.PtInRect(point);
}

void CWTKTabWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    // Capture keeps OnMouseMove receiving the drag after the pointer leaves the window, until
    // OnLButtonUp or OnCancelMode drops it.
    if (IsPointInSplitter(point)) {
        SetCapture();
        m_bTrackSplitter = TRUE;
        return;
    }

    const int iTab = GetTabFromPoint(point);
    // A hidden tab is treated like empty space and its click goes on to the parent below.
    if (iTab >= 0 && m_arTabs[iTab]->m_bVisible) {
        // The hot-tracking capture is released and the highlight cleared first, so the old hot tab
        // repaints plainly; iPrev is saved before SetActiveTab so the parent gets the new index in
        // WPARAM and the previous one in LPARAM.
        if (iTab != m_iActiveTab && m_rectTabsArea.PtInRect(point)) {
            if (::GetCapture() == m_hWnd)
                ::ReleaseCapture();
            const int iOldHighlighted = m_iHighlighted;
            m_iHighlighted = -1;
            InvalidateTab(iOldHighlighted);
            const int iPrev = m_iActiveTab;
            SetActiveTab(iTab);
            CWnd* pParent = GetParent();
            if (pParent != nullptr)
                pParent->SendMessage(WTKM_ONCHANGE_ACTIVE_TAB, static_cast<WPARAM>(iTab), static_cast<LPARAM>(iPrev));
        }
        // A move starts only when the clicked tab really is active, so a refused SetActiveTab
        // starts no drag; the target begins at the source, so releasing without moving gives iTo
        // == iFrom and changes nothing.
        if (m_bEnableTabSwap && m_iActiveTab == iTab) {
            SetCapture();
            m_bTabMoving = TRUE;
            m_iTabBeforeDrag = iTab;
            m_iTabDragTarget = iTab;
        }
        return;
    }
    PassClickToParent(WM_LBUTTONDOWN, nFlags, point);
}

void CWTKTabWnd::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    const int iTab = GetTabFromPoint(point);
    // A double-click on a tab that refuses renaming is still consumed; only double-clicks that hit
    // no tab reach the parent.
    if (iTab >= 0 && StartRenameTab(iTab))
        return;
    if (iTab < 0)
        PassClickToParent(WM_LBUTTONDBLCLK, nFlags, point);
}

void CWTKTabWnd::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_bTrackSplitter) {
        // The width is measured leftward from the tab area's right edge and clamped between two
        // scroll-arrow widths and the area width minus 5. With an area spanning 0..400 and
        // 17-pixel arrows, the limits are 34 and 395, so x 100 gives 300 and x 390 gives 34.
        // std::max keeps the upper limit at or above the lower one, which std::clamp requires in
        // narrow windows.
        const int nMin = 2 * ::GetSystemMetrics(SM_CXHSCROLL);
        const int nMax = std::max<int>(nMin, m_rectTabsArea.right - m_rectTabsArea.left - 5);
        m_nHorzScrollWidth = std::clamp(static_cast<int>(m_rectTabsArea.right - point.x), nMin, nMax);
        RecalcLayout();
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        return;
    }

    // Outside the strip only the timer for that side runs, and the drop place is left unchanged
    // until the pointer comes back.
    if (m_bTabMoving) {
        if (point.x < m_rectTabStrip.left) {
            KillTimer(kScrollRightTimerId);
            SetTimer(kScrollLeftTimerId, kMoveScrollMs);
            return;
        }
        if (point.x >= m_rectTabStrip.right) {
            KillTimer(kScrollLeftTimerId);
            SetTimer(kScrollRightTimerId, kMoveScrollMs);
            return;
        }
        KillTimer(kScrollLeftTimerId);
        KillTimer(kScrollRightTimerId);
        int iTarget = -1;
        // The target is an insertion place counted in the current order: the left half of tab i
        // gives i, the right half gives i + 1. If tab 2 spans 100..180, x 150 is past its centre
        // 140 and gives 3.
        for (int i = 0; i < m_iTabsNum && iTarget < 0; ++i) {
            const CRect& rect = m_arTabs[i]->m_rect;
            if (!m_arTabs[i]->m_bVisible || point.x < rect.left || point.x >= rect.right)
                continue;
            iTarget = point.x < rect.CenterPoint().x ? i : i + 1;
        }
        // Between tabs the target is the first visible tab starting to the right of the pointer;
        // past them all it is m_iTabsNum.
        if (iTarget < 0) {
            // Past the last tab: the place after it.
            iTarget = m_iTabsNum;
            for (int i = 0; i < m_iTabsNum; ++i) {
                if (m_arTabs[i]->m_bVisible && point.x < m_arTabs[i]->m_rect.left) {
                    iTarget = i;
                    break;
                }
            }
        }
        // The tab area is repainted only when the place changes, so moves within the same place
        // cost no redraw.
        if (iTarget != m_iTabDragTarget) {
            m_iTabDragTarget = iTarget;
            InvalidateRect(m_rectTabsArea);
        }
        return;
    }

    if (m_bHighLightTabs) {
        const int iHot = GetTabFromPoint(point);
        if (iHot != m_iHighlighted) {
            const int iOld = m_iHighlighted;
            m_iHighlighted = iHot;
            // Hot tracking holds capture while the pointer is over a tab, so the move that leaves
            // the window still arrives here and clears the highlight; capture is released once no
            // tab is under the pointer.
            if (iHot >= 0 && ::GetCapture() != m_hWnd)
                SetCapture();
            else if (iHot < 0 && ::GetCapture() == m_hWnd)
                ::ReleaseCapture();
            InvalidateTab(iOld);
            InvalidateTab(iHot);
        }
    }
    CWnd::OnMouseMove(nFlags, point);
}

// Only the timers, capture and the moving flag are reset here; callers clear the drag indices
// themselves.
void CWTKTabWnd::StopMoving()
{
    KillTimer(kScrollLeftTimerId);
    KillTimer(kScrollRightTimerId);
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    m_bTabMoving = FALSE;
}

void CWTKTabWnd::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (m_bTrackSplitter) {
        m_bTrackSplitter = FALSE;
        if (::GetCapture() == m_hWnd)
            ::ReleaseCapture();
        return;
    }
    if (!m_bTabMoving) {
        CWnd::OnLButtonUp(nFlags, point);
        return;
    }

    StopMoving();
    const int iFrom = m_iTabBeforeDrag;
    int iTo = m_iTabDragTarget;
    m_iTabBeforeDrag = m_iTabDragTarget = -1;
    // Both indices are already cleared, so every exit below leaves no drag state behind; an
    // out-of-range source or a negative target just repaints.
    if (iFrom < 0 || iFrom >= m_iTabsNum || iTo < 0) {
        Invalidate();
        return;
    }
    // The target counts places before the tabs as they are; without the dragged tab, a place
    // after it is one less.
    if (iTo > iFrom)
        --iTo;
    // A parent that answers WTKM_ON_BEFOREMOVE_TAB with nonzero vetoes the move. Example: with
    // five tabs, dragging tab 1 onto place 4 gives 3 after the decrement.
    iTo = std::min(iTo, m_iTabsNum - 1);
    CWnd* pParent = GetParent();
    if (iTo == iFrom ||
        (pParent != nullptr &&
         pParent->SendMessage(WTKM_ON_BEFOREMOVE_TAB, static_cast<WPARAM>(iFrom), static_cast<LPARAM>(iTo)) != 0)) {
        Invalidate();
        return;
    }
    CWTKTabInfo* pTab = m_arTabs[iFrom];
    // The active window is read before the reorder, so it refers to the tab that was active before
    // the move.
    CWnd* pActiveWnd = GetActiveWnd();
    m_arTabs.RemoveAt(iFrom);
    m_arTabs.InsertAt(iTo, pTab);
    // The moved tab becomes active; any other active window steps aside.
    if (pActiveWnd != nullptr && pActiveWnd != pTab->m_pWnd && m_bHideInactiveWnd && pActiveWnd->GetSafeHwnd())
        pActiveWnd->ShowWindow(SW_HIDE);
    // The index is set directly rather than through SetActiveTab, so the parent hears only
    // WTKM_ON_MOVE_TAB with the old and new index, not an active-tab change.
    m_iActiveTab = iTo;
    if (pTab->m_pWnd != nullptr && pTab->m_pWnd->GetSafeHwnd() != nullptr)
        pTab->m_pWnd->ShowWindow(SW_SHOWNOACTIVATE);
    if (pParent != nullptr)
        pParent->SendMessage(WTKM_ON_MOVE_TAB, static_cast<WPARAM>(iFrom), static_cast<LPARAM>(iTo));
    // Tab rectangles follow the array order, so the layout is recomputed after the reorder.
    RecalcLayout();
    Invalidate();
}

void CWTKTabWnd::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kScrollLeftTimerId && nIDEvent != kScrollRightTimerId) {
        CWnd::OnTimer(nIDEvent);
        return;
    }
    // A timer that fires after the move has ended kills itself.
    if (!m_bTabMoving) {
        KillTimer(nIDEvent);
        return;
    }
    const BOOL bLeft = nIDEvent == kScrollLeftTimerId;
    if (m_bIsSlanted) {
        // Slanted tabs scroll by one whole tab, kept between 0 and the last tab index.
        m_nFirstVisibleTab = std::clamp(m_nFirstVisibleTab + (bLeft ? -1 : 1), 0, std::max(m_iTabsNum - 1, 0));
        RecalcLayout();
        Invalidate();
    } else {
        SetScrollOffset(m_nTabsHorzOffset + (bLeft ? -kMoveScrollStep : kMoveScrollStep));
    }
}

// Every mode is ended here: splitter tracking stops, a rename is discarded without being
// committed, a move is abandoned without reordering, and the highlight is cleared.
void CWTKTabWnd::OnCancelMode()
{
    CWnd::OnCancelMode();
    if (m_bTrackSplitter) {
        m_bTrackSplitter = FALSE;
        if (::GetCapture() == m_hWnd)
            ::ReleaseCapture();
    }
    DestroyInPlaceEdit();
    if (m_bTabMoving) {
        StopMoving();
        m_iTabBeforeDrag = m_iTabDragTarget = -1;
        Invalidate();
    }
    if (m_iHighlighted >= 0) {
        const int iOld = m_iHighlighted;
        m_iHighlighted = -1;
        if (::GetCapture() == m_hWnd)
            ::ReleaseCapture();
        InvalidateTab(iOld);
    }
}

BOOL CWTKTabWnd::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    CPoint point;
    ::GetCursorPos(&point);
    // The cursor position is in screen coordinates and is tested against the edit's window
    // rectangle before it is converted to client coordinates for the splitter test.
    if (m_pInPlaceEdit != nullptr && m_pInPlaceEdit->GetSafeHwnd() != nullptr) {
        CRect rectEdit;
        m_pInPlaceEdit->GetWindowRect(rectEdit);
        if (rectEdit.PtInRect(point)) {
            ::SetCursor(ClassArrowCursor());
            return TRUE;
        }
    }
    ScreenToClient(&point);
    if (IsPointInSplitter(point)) {
        ::SetCursor(SizeWECursor());
        return TRUE;
    }
    return CWnd::OnSetCursor(pWnd, nHitTest, message);
}

// ---- Renaming ----

BOOL CWTKTabWnd::OnRenameTab(int /*iTab*/, CString& /*strName*/)
{
    // By default every name is accepted; an override that returns FALSE keeps the old label,
    // because RenameTab then skips SetTabLabel.
    return TRUE;
}

BOOL CWTKTabWnd::StartRenameTab(int iTab)
{
    // Renaming needs the option enabled, a valid index and a tab with text; image-only tabs cannot
    // be renamed.
    if (!m_bIsInPlaceEdit || iTab < 0 || iTab >= m_iTabsNum || m_arTabs[iTab]->m_bIconOnly ||
        m_arTabs[iTab]->m_strText.IsEmpty())
        return FALSE;
    DestroyInPlaceEdit();
    EnsureVisible(iTab);

    CRect rectEdit = m_arTabs[iTab]->m_rect;
    // The edit is inset by half the tab height on each side and by 1 pixel vertically: a tab 100
    // by 20 gets an edit 80 by 18. A tab too small for that refuses the rename.
    rectEdit.DeflateRect(m_nTabsHeight / 2, 1);
    if (rectEdit.Width() <= 0 || rectEdit.Height() <= 0)
        return FALSE;
    m_pInPlaceEdit = new CEdit;
    // If creation fails, the object is freed and FALSE is returned, so the double-click is still
    // consumed.
    if (!m_pInPlaceEdit->Create(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, rectEdit, this, static_cast<UINT>(-1))) {
        delete m_pInPlaceEdit;
        m_pInPlaceEdit = nullptr;
        return FALSE;
    }
    m_iEditedTab = iTab;
    m_pInPlaceEdit->SetWindowText(m_arTabs[iTab]->m_strText);
    m_pInPlaceEdit->SetFont(const_cast<CFont*>(&WTKGetGlobalData().fontRegular));
    m_pInPlaceEdit->SetSel(0, -1);
    m_pInPlaceEdit->SetFocus();
    // Capture routes mouse input to this window, where PreTranslateMessage forwards it to the edit
    // or commits the rename on a click outside.
    SetCapture();
    ::SetCursor(ClassArrowCursor());
    return TRUE;
}

void CWTKTabWnd::DestroyInPlaceEdit()
{
    if (m_pInPlaceEdit == nullptr)
        return;
    // The member is cleared before the window is destroyed, so code that runs during destruction
    // finds no edit.
    CEdit* pEdit = m_pInPlaceEdit;
    m_pInPlaceEdit = nullptr;
    m_iEditedTab = -1;
    if (pEdit->GetSafeHwnd() != nullptr)
        pEdit->DestroyWindow();
    delete pEdit;
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
}

BOOL CWTKTabWnd::RenameTab()
{
    if (m_pInPlaceEdit == nullptr)
        return TRUE;
    CString strName;
    m_pInPlaceEdit->GetWindowText(strName);
    // Empty text leaves the edit open so the user can keep typing; callers beep.
    if (strName.IsEmpty())
        return FALSE;
    const int iTab = m_iEditedTab;
    CWnd* pParent = GetParent();
    // The label changes only if OnRenameTab agrees and the parent, if there is one, answers 0. The
    // edit closes either way, and the LPARAM string is valid only during the SendMessage.
    if (OnRenameTab(iTab, strName) &&
        (pParent == nullptr ||
         pParent->SendMessage(WTKM_ON_RENAME_TAB, static_cast<WPARAM>(iTab),
                              reinterpret_cast<LPARAM>(static_cast<LPCSTR>(strName))) == 0))
        SetTabLabel(iTab, strName);
    DestroyInPlaceEdit();
    return TRUE;
}

// ---- Keyboard and pre-translation ----

BOOL CWTKTabWnd::PreTranslateMessage(MSG* pMsg)
{
    // Mouse and keyboard messages are relayed so the tooltip can show and hide itself.
    if (m_pToolTip != nullptr && m_pToolTip->GetSafeHwnd() != nullptr &&
        (IsMouseMessage(pMsg->message) || (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST)))
        m_pToolTip->RelayEvent(pMsg);

    if (m_pInPlaceEdit != nullptr && m_pInPlaceEdit->GetSafeHwnd() != nullptr) {
        if (IsMouseMessage(pMsg->message)) {
            // The coordinates are sign-extended through short so that points left of or above the
            // window under capture stay negative: -5 arrives as 0xFFFB and becomes -5 again.
            CPoint ptScreen(static_cast<short>(LOWORD(pMsg->lParam)), static_cast<short>(HIWORD(pMsg->lParam)));
            ::ClientToScreen(pMsg->hwnd, &ptScreen);
            CRect rectEdit;
            m_pInPlaceEdit->GetWindowRect(rectEdit);
            if (rectEdit.PtInRect(ptScreen)) {
                if (pMsg->hwnd == m_pInPlaceEdit->GetSafeHwnd())
                    return FALSE;
                CPoint ptEdit = ptScreen;
                m_pInPlaceEdit->ScreenToClient(&ptEdit);
                m_pInPlaceEdit->SendMessage(pMsg->message, pMsg->wParam, MAKELPARAM(ptEdit.x, ptEdit.y));
                return TRUE;
            }
            // Messages aimed at the edit itself pass through untouched; others inside its
            // rectangle are re-sent with edit-relative coordinates.
            if (IsButtonDown(pMsg->message)) {
                if (!RenameTab())
                    ::MessageBeep(MB_OK);
                return TRUE;
            }
            return FALSE;
        }
        // While editing, only Enter (commit) and Escape (discard) are taken; other keys pass on
        // unchanged, so Ctrl+Page keys do not switch tabs.
        if (pMsg->message == WM_KEYDOWN) {
            if (pMsg->wParam == VK_RETURN) {
                if (!RenameTab())
                    ::MessageBeep(MB_OK);
                return TRUE;
            }
            if (pMsg->wParam == VK_ESCAPE) {
                DestroyInPlaceEdit();
                return TRUE;
            }
        }
        return FALSE;
    }

    // A negative GetKeyState value means Ctrl is down: Ctrl+PageDown moves to the next visible tab
    // and Ctrl+PageUp to the previous one.
    if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_PRIOR || pMsg->wParam == VK_NEXT) &&
        ::GetKeyState(VK_CONTROL) < 0) {
        ActivateNextVisibleTab(pMsg->wParam == VK_NEXT);
        return TRUE;
    }
    return CWnd::PreTranslateMessage(pMsg);
}

// ---- Shared scroll bar and notifications ----

void CWTKTabWnd::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    if (m_pScrollBar == nullptr || pScrollBar == nullptr || pScrollBar->GetSafeHwnd() != m_pScrollBar->GetSafeHwnd()) {
        Default();
        return;
    }
    // The flag stops the WM_HSCROLL sent to the view from re-entering this handler.
    if (m_bScrolling)
        return;
    CWnd* pActive = GetActiveWnd();
    if (pActive == nullptr || pActive->GetSafeHwnd() == nullptr)
        return;
    m_bScrolling = TRUE;
    const BOOL bThumb = nSBCode == SB_THUMBTRACK || nSBCode == SB_THUMBPOSITION;
    const CWTKTabInfo* pTab = m_arTabs[m_iActiveTab];
    // A list view is scrolled by the distance from its current position: at 40 with the thumb
    // dragged to 100, LVM_SCROLL moves it 60.
    if (pTab->m_bIsListView && bThumb) {
        const int nCurrent = pActive->GetScrollPos(SB_HORZ);
        pActive->SendMessage(LVM_SCROLL, static_cast<WPARAM>(static_cast<int>(nPos) - nCurrent), 0);
    }
    pActive->SendMessage(WM_HSCROLL, MAKEWPARAM(nSBCode, nPos), 0);
    SCROLLINFO si {};
    si.cbSize = sizeof(si);
    si.fMask = SIF_POS;
    // The view's resulting position is copied back into the shared bar, and the view's own bar is
    // hidden again.
    if (::GetScrollInfo(pActive->GetSafeHwnd(), SB_HORZ, &si))
        m_pScrollBar->SetScrollPos(si.nPos);
    pActive->ShowScrollBar(SB_HORZ, FALSE);
    CWnd* pParent = GetParent();
    if (pParent != nullptr)
        pParent->SendMessage(WTKM_ON_HSCROLL, MAKEWPARAM(nSBCode, nPos), 0);
    m_bScrolling = FALSE;
}

BOOL CWTKTabWnd::SynchronizeScrollBar(SCROLLINFO* pScrollInfo)
{
    if (!m_bSharedScroll || m_pScrollBar == nullptr || m_pScrollBar->GetSafeHwnd() == nullptr)
        return FALSE;
    CWnd* pActive = GetActiveWnd();
    SCROLLINFO si {};
    si.cbSize = sizeof(si);
    BOOL bHasInfo = FALSE;
    if (pScrollInfo != nullptr) {
        si = *pScrollInfo;
        si.cbSize = sizeof(si);
        bHasInfo = TRUE;
    } else if (pActive != nullptr && pActive->GetSafeHwnd() != nullptr) {
        si.fMask = SIF_ALL;
        bHasInfo = ::GetScrollInfo(pActive->GetSafeHwnd(), SB_HORZ, &si);
    }
    // The bar is disabled when there is no info, the range is empty, or a page exceeds the range:
    // nMin 0, nMax 99 and nPage 120 disable it. FALSE is returned only when no shared bar exists.
    const BOOL bNoRange = !bHasInfo || si.nMax <= si.nMin || static_cast<int>(si.nPage) > si.nMax - si.nMin;
    if (bHasInfo) {
        si.fMask = SIF_ALL;
        m_pScrollBar->SetScrollInfo(&si);
    }
    ::EnableScrollBar(m_pScrollBar->GetSafeHwnd(), SB_CTL, bNoRange ? ESB_DISABLE_BOTH : ESB_ENABLE_BOTH);
    if (pActive != nullptr && pActive->GetSafeHwnd() != nullptr)
        pActive->ShowScrollBar(SB_HORZ, FALSE);
    return TRUE;
}

BOOL CWTKTabWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* pNMHDR = reinterpret_cast<const NMHDR*>(lParam);
    if (pNMHDR != nullptr) {
        // The tooltip is made topmost as it appears; a header item change on a shared-scroll view
        // resynchronises the bar. Every notification then goes on to the base class.
        if (pNMHDR->code == TTN_SHOW && m_pToolTip != nullptr && pNMHDR->hwndFrom == m_pToolTip->GetSafeHwnd()) {
            ::SetWindowPos(m_pToolTip->GetSafeHwnd(), HWND_TOPMOST, 0, 0, 0, 0,
                           SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        } else if ((pNMHDR->code == HDN_ITEMCHANGEDA || pNMHDR->code == HDN_ITEMCHANGEDW) && m_bSharedScroll) {
            SynchronizeScrollBar();
        }
    }
    return CWnd::OnNotify(wParam, lParam, pResult);
}
