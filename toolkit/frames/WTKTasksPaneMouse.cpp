// CWTKTasksPane: hover, press and click on tasks and group captions, scrolling, the collapse
// animation and the scroll areas.
#include "frames/WTKTasksPane.h"

#include "foundation/WTKGlobalData.h"

#include "win/TickClock.h"
#include "win/MessageMap.h"

#include <algorithm>

namespace {
// The framework's set-message-string request and its idle prompt.
constexpr UINT kIdleMessage = 0xE001;
// Lines the animation moves per millisecond of ticks (one line every 30 ms).
constexpr double kLinesPerMs = 0.033333335;
// OnVScroll drops this code and every code above it, so an SB_ENDSCROLL at the end of a drag or
// button press never moves the view.
constexpr int kHighestScrollCode = SB_ENDSCROLL;
// The system's hand (IDC_HAND).
constexpr UINT kSystemHandCursor = 32649;
}  // namespace

// ---- Hit tests ----

CWTKTasksGroup* CWTKTasksPane::GroupCaptionAt(CPoint point) const
{
    // Only the work area of the groups is hit-tested, so points over the navigation toolbar or the
    // scroll areas never find a caption.
    if (!m_rectTasks.PtInRect(point))
        return nullptr;
    for (POSITION pos = m_lstTaskGroups.GetHeadPosition(); pos != nullptr;) {
        auto* pGroup = static_cast<CWTKTasksGroup*>(m_lstTaskGroups.GetNext(pos));
        // Only groups of the active page with a non-empty caption can be hit; the first match in
        // list order wins.
        if (pGroup->m_nPage == m_nActivePage && !pGroup->m_strName.IsEmpty() && pGroup->m_rect.PtInRect(point))
            return pGroup;
    }
    return nullptr;
}

CWTKTask* CWTKTasksPane::TaskAt(CPoint point) const
{
    if (!m_rectTasks.PtInRect(point))
        return nullptr;
    for (POSITION pos = m_lstTaskGroups.GetHeadPosition(); pos != nullptr;) {
        auto* pGroup = static_cast<CWTKTasksGroup*>(m_lstTaskGroups.GetNext(pos));
        // A group whose laid-out rectangle is empty has no task that can be hit.
        if (pGroup->m_nPage != m_nActivePage || pGroup->m_rectGroup.IsRectEmpty())
            continue;
        for (POSITION posTask = pGroup->m_lstTasks.GetHeadPosition(); posTask != nullptr;) {
            auto* pTask = static_cast<CWTKTask*>(pGroup->m_lstTasks.GetNext(posTask));
            // Window tasks, hidden tasks and separators are never hot or clickable; only visible
            // link tasks are.
            if (pTask->m_hwndTask == nullptr && pTask->m_bVisible && !pTask->IsSeparator() &&
                pTask->m_rect.PtInRect(point))
                return pTask;
        }
    }
    return nullptr;
}

void CWTKTasksPane::RedrawRect(const CRect& rect)
{
    // An item that was never laid out has an empty rectangle and causes no redraw.
    if (!rect.IsRectEmpty())
        RedrawWindow(rect, nullptr, RDW_ERASE | RDW_INVALIDATE);
}

// ---- Mouse ----

void CWTKTasksPane::SetHot(CWTKTask* pTask, CWTKTasksGroup* pCaption)
{
    // The new hot item is stored before the old one is redrawn, so the old one paints as not hot;
    // the caller redraws the new one.
    CWTKTask* pOldTask = m_pHotTask;
    CWTKTasksGroup* pOldCaption = m_pHotGroupCaption;
    m_pHotTask = pTask;
    m_pHotGroupCaption = pCaption;
    if (pOldTask != nullptr)
        RedrawRect(pOldTask->m_rect);
    if (pOldCaption != nullptr)
        RedrawRect(pOldCaption->m_rect);
}

BOOL CWTKTasksPane::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    // A program whose resources leave out the frames' has the system's hand.
    HCURSOR hHand = WTKGetGlobalData().hcurTasksPane;
    if (hHand == nullptr)
        hHand = ::LoadCursorA(nullptr, MAKEINTRESOURCEA(kSystemHandCursor));
    // The hand shows only over a task link or a caption; elsewhere the base bar chooses the
    // cursor.
    if (hHand != nullptr && (TaskAt(point) != nullptr || GroupCaptionAt(point) != nullptr)) {
        ::SetCursor(hHand);
        return TRUE;
    }
    return CWTKOutlookBar::OnSetCursor(pWnd, nHitTest, message);
}

void CWTKTasksPane::OnMouseMove(UINT /*nFlags*/, CPoint point)
{
    if (m_bScrollButtons) {
        int iMode = 0;
        // The up area works only when scrolled down; the down area works while offset <= total -
        // view lines, e.g. total 10 and view 4 allow offsets up to 6.
        if (m_rectScrollUp.PtInRect(point) && m_nVscrollOffset > 0)
            iMode = -1;
        else if (m_rectScrollDn.PtInRect(point) && m_nVscrollTotal > 0 &&
                 m_nVscrollOffset <= m_nVscrollTotal - m_nViewLines)
            iMode = 1;
        // Entering an area starts the repeat timer, which OnScrollAreaTick stops once the cursor
        // leaves or the mode is cleared.
        if (iMode != m_iScrollMode) {
            m_iScrollMode = iMode;
            RedrawRect(iMode < 0 ? m_rectScrollUp : m_rectScrollDn);
            if (iMode != 0)
                SetTimer(kScrollAreaTimer, kScrollAreaTimerMs, nullptr);
        }
        // While the cursor is over a working scroll area, task and caption hovering is skipped.
        if (iMode != 0)
            return;
    }
    CWTKTask* pTask = TaskAt(point);
    CWTKTasksGroup* pCaption = pTask == nullptr ? GroupCaptionAt(point) : nullptr;
    // Moving within the same item sends no prompt and redraws nothing.
    if (pTask == m_pHotTask && pCaption == m_pHotGroupCaption)
        return;
    CWnd* pOwner = GetOwner() != nullptr ? GetOwner() : GetParent();
    auto showPrompt = [pOwner](UINT nID) {
        if (pOwner != nullptr)
            pOwner->SendMessage(WM_SETMESSAGESTRING, nID, 0);
    };
    // A disabled task only resets the prompt; it does not become hot, and the previous hot item
    // stays as it was.
    if (pTask != nullptr && !pTask->m_bEnabled) {
        showPrompt(kIdleMessage);
        return;
    }
    if (pTask != nullptr || pCaption != nullptr) {
        const BOOL bNothingHot = m_pHotTask == nullptr && m_pHotGroupCaption == nullptr;
        // Capture is taken only on the first hot item, so the pane still gets mouse moves once the
        // cursor leaves; while another window holds capture, nothing becomes hot.
        if (bNothingHot) {
            if (::GetCapture() != nullptr)
                return;
            SetCapture();
        }
        SetHot(pTask, pCaption);
        RedrawRect(pTask != nullptr ? pTask->m_rect : pCaption->m_rect);
        if (pTask != nullptr && pTask->m_uiCommandID != 0)
            showPrompt(pTask->m_uiCommandID);
        return;
    }
    SetHot(nullptr, nullptr);
    // Capture is kept while a press is pending, so the button-up still reaches the pane when it
    // happens off the item.
    if (m_pClickedTask == nullptr && m_pClickedGroupCaption == nullptr && GetCapture() == this)
        ::ReleaseCapture();
    showPrompt(kIdleMessage);
}

void CWTKTasksPane::OnLButtonDown(UINT nFlags, CPoint point)
{
    // A press counts only on the item that is hot under the same point; any other press goes to
    // the base bar.
    m_pClickedTask = m_pHotTask != nullptr && TaskAt(point) == m_pHotTask ? m_pHotTask : nullptr;
    m_pClickedGroupCaption =
        m_pHotGroupCaption != nullptr && GroupCaptionAt(point) == m_pHotGroupCaption ? m_pHotGroupCaption : nullptr;
    if (m_pClickedTask == nullptr && m_pClickedGroupCaption == nullptr)
        CWTKOutlookBar::OnLButtonDown(nFlags, point);
}

void CWTKTasksPane::OnLButtonUp(UINT nFlags, CPoint point)
{
    // With nothing hot or pressed, the release belongs to the base bar.
    if (m_pHotTask == nullptr && m_pClickedTask == nullptr && m_pHotGroupCaption == nullptr &&
        m_pClickedGroupCaption == nullptr) {
        CWTKOutlookBar::OnLButtonUp(nFlags, point);
        return;
    }
    if (GetCapture() == this)
        ::ReleaseCapture();
    CWTKTasksGroup* pCaption = GroupCaptionAt(point);
    // A caption toggles only when the press and the release land on the same hot caption.
    if (pCaption != nullptr && pCaption == m_pHotGroupCaption && pCaption == m_pClickedGroupCaption) {
        m_pClickedGroupCaption = nullptr;
        if (m_bCanCollapse) {
            pCaption->m_bIsCollapsed = !pCaption->m_bIsCollapsed;
            if (m_bAnimationEnabled) {
                m_pAnimatedGroup = pCaption;
                // The animation starts from the group's current laid-out height and moves it one
                // step per tick.
                m_nAnimatedHeight = pCaption->m_rectGroup.Height();
                m_dwAnimationTick = FwGetTickCount();
                SetTimer(kAnimationTimer, kAnimationTimerMs, nullptr);
            }
        }
        RecalcLayout(FALSE);
        RedrawWindow(nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE);
        // Clearing the hot caption and sending a mouse move hit-tests again against the new
        // layout, so the item now under the cursor becomes hot and capture is taken again.
        m_pHotGroupCaption = nullptr;
        SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y));
        return;
    }
    m_pClickedGroupCaption = nullptr;
    CWTKTask* pClicked = m_pClickedTask;
    CWTKTask* pHot = m_pHotTask;
    // Hot and pressed state are cleared before OnClickTask, so a command that changes pages or
    // groups starts from a pane with nothing hot.
    m_pHotTask = nullptr;
    m_pClickedTask = nullptr;
    if (pHot != nullptr)
        RedrawRect(pHot->m_rect);
    CWTKTask* pTask = TaskAt(point);
    // A task fires only when the release lands on the task that was both hot and pressed.
    if (pTask != nullptr && pTask == pHot && pTask == pClicked) {
        CWTKTasksGroup* pGroup = pTask->m_pGroup;
        OnClickTask(GroupIndex(pGroup), pGroup != nullptr ? pGroup->IndexOfTask(pTask) : -1, pTask->m_uiCommandID,
                    pTask->m_dwUserData);
    }
}

void CWTKTasksPane::OnCancelMode()
{
    CWTKOutlookBar::OnCancelMode();
    if (m_pHotTask != nullptr) {
        const CRect rect = m_pHotTask->m_rect;
        m_pHotTask = nullptr;
        if (GetCapture() == this)
            ::ReleaseCapture();
        RedrawRect(rect);
    }
    // A caption pressed but no longer hot is still redrawn and releases capture.
    CWTKTasksGroup* pCaption = m_pHotGroupCaption != nullptr ? m_pHotGroupCaption : m_pClickedGroupCaption;
    m_pHotGroupCaption = nullptr;
    m_pClickedGroupCaption = nullptr;
    m_pClickedTask = nullptr;
    if (pCaption != nullptr) {
        if (GetCapture() == this)
            ::ReleaseCapture();
        RedrawRect(pCaption->m_rect);
    }
}

// ---- Scrolling ----

void CWTKTasksPane::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* /*pScrollBar*/)
{
    if (nSBCode > static_cast<UINT>(kHighestScrollCode) - 1)
        return;
    int nLine = m_nVscrollOffset;
    switch (nSBCode) {
    case SB_LINEUP:
        // The line can leave the range here, e.g. SB_LINEUP at offset 0 gives -1; ScrollTo
        // receives it as it is.
        nLine--;
        break;
    case SB_LINEDOWN:
        nLine++;
        break;
    case SB_PAGEUP:
        nLine -= m_nViewLines;
        break;
    case SB_PAGEDOWN:
        nLine += m_nViewLines;
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        nLine = static_cast<int>(nPos);
        break;
    case SB_TOP:
        nLine = 0;
        break;
    case SB_BOTTOM:
        nLine = m_nVscrollTotal;
        break;
    default:
        return;
    }
    ScrollTo(nLine);
}

// ---- Timers ----

void CWTKTasksPane::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kAnimationTimer)
        OnAnimationTick();
    else if (nIDEvent == kScrollAreaTimer)
        OnScrollAreaTick();
    else
        CWTKOutlookBar::OnTimer(nIDEvent);
}

void CWTKTasksPane::OnAnimationTick()
{
    CWTKTasksGroup* pGroup = m_pAnimatedGroup;
    if (pGroup == nullptr) {
        KillTimer(kAnimationTimer);
        return;
    }
    const DWORD dwNow = FwGetTickCount();
    // Elapsed milliseconds over 30, rounded: 60 ms gives 2.0 + 0.5, so 2 lines; the unsigned
    // difference still holds when the tick count wraps.
    const int n = static_cast<int>((dwNow - m_dwAnimationTick) * kLinesPerMs + 0.5);
    m_dwAnimationTick = dwNow;
    const BOOL bExpanding = !pGroup->m_bIsCollapsed;
    // Each line moves at least one pixel, e.g. 16-pixel lines and n = 2 change the height by 32.
    m_nAnimatedHeight += (bExpanding ? 1 : -1) * n * std::max(m_nLineHeight, 1);
    // The strip from one pixel above the caption down to the bottom of the work area changes,
    // since groups below the animated one move.
    CRect rectInvalid = m_rectTasks;
    rectInvalid.top = pGroup->m_rect.top - 1;
    InvalidateRect(rectInvalid);
    ReposTasks(TRUE);
    // An expansion is over once the cut no longer shortens the group; a collapse below 0.
    const BOOL bDone = bExpanding ? m_nAnimatedHeight > pGroup->m_rectGroup.Height() : m_nAnimatedHeight < 0;
    // Once done, the group is relaid at its full height with no animated group left.
    if (bDone) {
        m_pAnimatedGroup = nullptr;
        m_nAnimatedHeight = 0;
        KillTimer(kAnimationTimer);
        ReposTasks(TRUE);
    }
    // The region is invalidated again after the final layout and painted at once, so each tick
    // shows on screen.
    InvalidateRect(rectInvalid);
    UpdateWindow();
}

void CWTKTasksPane::OnScrollAreaTick()
{
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    // Scrolling repeats one line per tick only while the cursor stays in the area whose mode was
    // set; otherwise the timer stops and both areas repaint as idle.
    if (m_rectScrollUp.PtInRect(point) && m_iScrollMode < 0) {
        ScrollTo(m_nVscrollOffset - 1);
        return;
    }
    if (m_rectScrollDn.PtInRect(point) && m_iScrollMode > 0) {
        ScrollTo(m_nVscrollOffset + 1);
        return;
    }
    KillTimer(kScrollAreaTimer);
    m_iScrollMode = 0;
    RedrawRect(m_rectScrollUp);
    RedrawRect(m_rectScrollDn);
}
