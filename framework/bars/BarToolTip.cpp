/*
 * Keeps one tooltip control per thread, shared by all control bars, and tracks the single tool it
 * shows. RelayEvent hit-tests the bar on each mouse move. When the hit changes, it drops the old
 * tool, sends the flyby prompt to the bar's owner and adds the new tool. The tooltip control is
 * made lazily on the bar's top-level parent. The tool text from OnToolHitTest is freed as soon as
 * the tool is added, so the stored copy of TTTOOLINFO never points to text.
 */
#include "bars/BarToolTip.h"
#include "bars/ControlBar.h"
#include "win/ToolTipCtrl.h"

#include <cstdlib>
#include <cstring>

namespace {
// The thread's tooltip and the tool it shows now.
struct ToolTipState {
    CToolTipCtrl* pTip = nullptr;
    HWND hWndBar = nullptr;  // the bar whose tool is in the control
    INT_PTR nHit = -1;       // its id
    TTTOOLINFOA ti = {};     // the tool as added (text not kept)
};

thread_local ToolTipState t_state;

// Only real strings are freed: null, the callback marker and MAKEINTRESOURCE ids (values in the
// low word) are not heap text.
BOOL IsOwnedText(LPCSTR lpszText)
{
    return lpszText && lpszText != LPSTR_TEXTCALLBACKA && !IS_INTRESOURCE(lpszText);
}

void RemoveTool()
{
    // A tool is deleted from the control only when a bar is recorded; the state is reset either
    // way.
    if (t_state.pTip && t_state.pTip->m_hWnd && t_state.hWndBar)
        t_state.pTip->SendMessage(TTM_DELTOOLA, 0, (LPARAM)&t_state.ti);
    t_state.hWndBar = nullptr;
    t_state.nHit = -1;
}

void SetPrompt(CControlBar* pBar, INT_PTR nHit)
{
    CWnd* pOwner = pBar->GetOwner();
    // A bar that is its own owner gets no prompt. A hit sends its id as the message string, and no
    // hit sends the idle message.
    if (pOwner && pOwner->m_hWnd != pBar->m_hWnd)
        pOwner->SendMessage(WM_SETMESSAGESTRING, nHit >= 0 ? (WPARAM)nHit : FW_IDS_IDLEMESSAGE);
}
}  // namespace

LPSTR CBarToolTip::DuplicateText(LPCSTR lpszText)
{
    // Null becomes an empty string. If malloc fails the result is null, which FreeText then
    // ignores.
    const size_t nLength = std::strlen(lpszText ? lpszText : "");
    auto* psz = static_cast<LPSTR>(std::malloc(nLength + 1));
    if (psz)
        std::memcpy(psz, lpszText ? lpszText : "", nLength + 1);
    return psz;
}

void CBarToolTip::FreeText(LPSTR lpszText)
{
    if (IsOwnedText(lpszText))
        std::free(lpszText);
}

CToolTipCtrl* CBarToolTip::GetToolTip()
{
    return t_state.pTip && t_state.pTip->m_hWnd ? t_state.pTip : nullptr;
}

void CBarToolTip::Cancel()
{
    if (!GetToolTip())
        return;
    t_state.pTip->Pop();
    RemoveTool();
}

BOOL CBarToolTip::HasToolOf(HWND hWndBar)
{
    return hWndBar != nullptr && t_state.hWndBar == hWndBar && t_state.nHit >= 0;
}

void CBarToolTip::Destroy()
{
    RemoveTool();
    if (t_state.pTip) {
        if (t_state.pTip->m_hWnd)
            t_state.pTip->DestroyWindow();
        delete t_state.pTip;
        t_state.pTip = nullptr;
    }
}

void CBarToolTip::RelayEvent(CControlBar* pBar, const MSG* pMsg)
{
    if (!pBar || !pBar->m_hWnd)
        return;
    // The point is in the client coordinates of the window that got the message, which may be a
    // child of the bar; it is mapped to the bar's own.
    CPoint pt((short)LOWORD(pMsg->lParam), (short)HIWORD(pMsg->lParam));
    ::MapWindowPoints(pMsg->hwnd, pBar->m_hWnd, &pt, 1);
    const DWORD dwStyle = pBar->m_dwStyle;
    if (pMsg->message != WM_MOUSEMOVE) {
        // A press ends the tip; the tool comes back with the next move.
        if (GetToolTip())
            t_state.pTip->RelayEvent(const_cast<MSG*>(pMsg));
        // Cancel resets nHit to -1, so the next move counts as a change and adds the tool again.
        Cancel();
        return;
    }
    TTTOOLINFOA ti = {};
    ti.cbSize = sizeof(ti);
    INT_PTR nHit = pBar->OnToolHitTest(pt, &ti);
    // Same tool under the mouse: the new text is freed and the tool already in the control stays.
    if (nHit == t_state.nHit && pBar->m_hWnd == t_state.hWndBar) {
        FreeText(ti.lpszText);
    } else {
        // The prompt is sent only when the new or the old hit is a tool, so moving over empty
        // space does not resend the idle message each time.
        if ((dwStyle & CBRS_FLYBY) && (nHit >= 0 || t_state.nHit >= 0))
            SetPrompt(pBar, nHit);
        RemoveTool();
        if (nHit >= 0 && (dwStyle & CBRS_TOOLTIPS)) {
            if (t_state.pTip && !t_state.pTip->m_hWnd) {
                // Its window went with the frame that owned it.
                delete t_state.pTip;
                t_state.pTip = nullptr;
            }
            if (!t_state.pTip) {
                t_state.pTip = new CToolTipCtrl;
                // If creation fails, no tip is shown, but nHit is still recorded below, so no new
                // attempt is made until the tool under the mouse changes.
                if (!t_state.pTip->Create(pBar->GetTopLevelParent(), TTS_ALWAYSTIP)) {
                    delete t_state.pTip;
                    t_state.pTip = nullptr;
                }
            }
            if (t_state.pTip) {
                if (!ti.hwnd)
                    ti.hwnd = pBar->m_hWnd;
                // A tool that is not a window and has no rectangle covers the bar's whole client
                // area.
                if (!(ti.uFlags & TTF_IDISHWND) && ::IsRectEmpty(&ti.rect))
                    pBar->GetClientRect(&ti.rect);
                t_state.pTip->SendMessage(TTM_ADDTOOLA, 0, (LPARAM)&ti);
                t_state.pTip->Activate(TRUE);
                t_state.ti = ti;
                // The text is freed below, so the copy must not keep the pointer; TTM_DELTOOLA
                // needs only the tool's window and id.
                t_state.ti.lpszText = nullptr;
                t_state.hWndBar = pBar->m_hWnd;
            }
        }
        t_state.nHit = nHit;
        t_state.hWndBar = pBar->m_hWnd;
        FreeText(ti.lpszText);
    }
    if (GetToolTip()) {
        // The control's RelayEvent takes a non-const MSG, so it is given a copy.
        MSG msg = *pMsg;
        t_state.pTip->RelayEvent(&msg);
    }
}
