/*
 * Edit control that reports focus and mouse hover to its edit box button as the button's
 * highlight, and handles Tab and Escape itself before normal key dispatch.
 */
#include "command_bars/WTKToolbarEditCtrl.h"

#include "command_bars/WTKMouseLeaveTimer.h"
#include "command_bars/WTKToolbarEditBoxButton.h"

#include "docview/FrameWnd.h"
#include "win/TickClock.h"

CWTKToolbarEditCtrl::CWTKToolbarEditCtrl(CWTKToolbarEditBoxButton& button) : m_button(button) {}

CWTKToolbarEditCtrl::~CWTKToolbarEditCtrl()
{
    StopTracking();
}

// Asks for one leave notice per hover, so further mouse moves while tracking do not start it
// again.
void CWTKToolbarEditCtrl::StartTracking()
{
    if (m_bTracked || m_hWnd == nullptr)
        return;
    TRACKMOUSEEVENT tme {};
    tme.cbSize = sizeof(tme);
    tme.dwFlags = TME_LEAVE;
    tme.hwndTrack = m_hWnd;
    // Tracking counts as running only when the timer accepted the request.
    m_bTracked = CWTKMouseLeaveTimer::Track(&tme) != 0;
}

void CWTKToolbarEditCtrl::StopTracking()
{
    // The leave timer's id is the flags it was asked with.
    if (m_bTracked && ::IsWindow(m_hWnd))
        FwKillTimer(m_hWnd, TME_LEAVE);
    m_bTracked = FALSE;
}

LRESULT CWTKToolbarEditCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SETFOCUS:
        m_button.SetHighlighted(TRUE);
        break;
    case WM_KILLFOCUS:
        m_button.SetHighlighted(FALSE);
        break;
    case WM_MOUSEMOVE:
        m_button.SetHighlighted(TRUE);
        StartTracking();
        break;
    // The highlight stays on while the edit has focus; otherwise leaving the edit clears it.
    case WM_MOUSELEAVE:
        // The timer has stopped itself before posting.
        m_bTracked = FALSE;
        if (::GetFocus() != m_hWnd)
            m_button.SetHighlighted(FALSE);
        return 0;
    // The timer is stopped while the window still exists, before the base procedure destroys it.
    case WM_DESTROY:
        StopTracking();
        break;
    default:
        break;
    }
    return CEdit::WindowProc(message, wParam, lParam);
}

BOOL CWTKToolbarEditCtrl::PreTranslateMessage(MSG* pMsg)
{
    // Tab moves focus to the bar's next tab item and Escape gives focus back to the top-level
    // frame. Both keys return TRUE, so the edit never receives them.
    if (pMsg->message == WM_KEYDOWN && pMsg->hwnd == m_hWnd) {
        switch (pMsg->wParam) {
        case VK_TAB:
            if (HWND hWndBar = ::GetParent(m_hWnd)) {
                if (HWND hWndNext = ::GetNextDlgTabItem(hWndBar, m_hWnd, FALSE))
                    ::SetFocus(hWndNext);
            }
            return TRUE;
        case VK_ESCAPE:
            if (CFrameWnd* pFrame = GetTopLevelFrame())
                pFrame->SetFocus();
            return TRUE;
        default:
            break;
        }
    }
    return CEdit::PreTranslateMessage(pMsg);
}
