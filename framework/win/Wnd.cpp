// CWnd: creation and the wrappers over the window handle.
#include "win/Wnd.h"
#include "win/ThreadState.h"
#include "win/WinApp.h"
#include <shellapi.h>
#include <cstdio>

IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

// ---- Window classes ----

LPCSTR CWnd::RegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground, HICON hIcon)
{
    // One class per combination; the name says which, so the same request finds it again.
    static thread_local char szName[96];
    // The instance handle of this binary goes into the class name and the class, so classes of
    // different binaries in one process never share a name.
    HINSTANCE hInstance = FwGetInstanceHandle();
    // Each handle prints as %p and the style as hex, so a CS_DBLCLKS request yields a name
    // containing ":8:". Equal arguments always give an equal name.
    snprintf(szName, sizeof(szName), "Fw:%p:%x:%p:%p:%p", (void*)hInstance, nClassStyle, (void*)hCursor,
             (void*)hbrBackground, (void*)hIcon);
    WNDCLASSA wc = {};
    // A combination registered earlier is found by its name and reused without registering it
    // again.
    if (::GetClassInfoA(hInstance, szName, &wc))
        return szName;
    wc.style = nClassStyle;
    // The class procedure is the plain default one. An object attaches to a window through the
    // creation hook in CreateEx.
    wc.lpfnWndProc = &::DefWindowProcA;
    wc.hInstance = hInstance;
    wc.hCursor = hCursor;
    wc.hbrBackground = hbrBackground;
    wc.hIcon = hIcon;
    wc.lpszClassName = szName;
    // The name lives in a per-thread buffer that the next call on the same thread overwrites, so
    // callers use it at once. A failed registration returns null.
    return ::RegisterClassA(&wc) ? szName : nullptr;
}

HCURSOR CWnd::ClassArrowCursor()
{
    // A shared system cursor: loaded once, it stays valid for the process. Each load asks the
    // system for the display's colour depth, and every window class registration needs one.
    static const HCURSOR hArrow = ::LoadCursorA(nullptr, IDC_ARROW);
    return hArrow;
}

// ---- Creation ----

BOOL CWnd::PreCreateWindow(CREATESTRUCTA& cs)
{
    // Without a class, the shared default is used: double clicks, the arrow cursor and the window
    // colour, given as index + 1 as class brushes require.
    if (!cs.lpszClass)
        cs.lpszClass = RegisterWndClass(CS_DBLCLKS, ClassArrowCursor(), (HBRUSH)(COLOR_WINDOW + 1));
    // A failed registration makes CreateEx give up before any window is made.
    return cs.lpszClass != nullptr;
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, int x, int y,
                    int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam)
{
    // Every argument goes into cs so that a PreCreateWindow override can change any of them before
    // creation.
    CREATESTRUCTA cs = {};
    cs.dwExStyle = dwExStyle;
    cs.lpszClass = lpszClassName;
    cs.lpszName = lpszWindowName;
    cs.style = (LONG)dwStyle;
    cs.x = x;
    cs.y = y;
    cs.cx = nWidth;
    cs.cy = nHeight;
    cs.hwndParent = hWndParent;
    cs.hMenu = nIDorHMenu;
    cs.hInstance = FwGetInstanceHandle();
    cs.lpCreateParams = lpParam;
    // When PreCreateWindow refuses, PostNcDestroy still runs as it would after a window's last
    // message. An object that deletes itself there is therefore gone when FALSE returns.
    if (!PreCreateWindow(cs)) {
        PostNcDestroy();
        return FALSE;
    }
    // The hook and unhook are paired, and the unhook runs whether creation succeeded or not.
    FwHookWindowCreate(this);
    HWND hWnd = ::CreateWindowExA(cs.dwExStyle, cs.lpszClass, cs.lpszName, (DWORD)cs.style, cs.x, cs.y, cs.cx, cs.cy,
                                  cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
    FwUnhookWindowCreate();
    // On failure after attaching, WM_NCDESTROY has already detached (and maybe deleted) the object.
    return hWnd != nullptr;
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                    CWnd* pParentWnd, UINT nID, LPVOID lpParam)
{
    // The rectangle becomes position and size; nID travels in the menu slot, which for a child
    // window holds its control id.
    return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, FwSafeHwnd(pParentWnd), (HMENU)(UINT_PTR)nID, lpParam);
}

BOOL CWnd::Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                  UINT nID, CCreateContext* pContext)
{
    // WS_CHILD is always added, and the creation context travels as the creation parameter.
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect, pParentWnd, nID, (LPVOID)pContext);
}

BOOL CWnd::DestroyWindow()
{
    if (!m_hWnd)
        return FALSE;
    HWND hWnd = m_hWnd;
    // This is checked before destroying, because destruction takes the window out of the permanent
    // map.
    bool bPermanent = FromHandlePermanent(hWnd) == this;
    BOOL bResult = ::DestroyWindow(hWnd);
    // A window that was only wrapped (not subclassed) gets no WM_NCDESTROY through us.
    if (!bPermanent)
        Detach();
    return bResult;
}

// ---- Wrappers ----

void CWnd::GetWindowText(CString& rString) const
{
    // The buffer gets nLength characters plus the terminator; ReleaseBuffer then takes the length
    // from the terminator.
    int nLength = ::GetWindowTextLengthA(m_hWnd);
    ::GetWindowTextA(m_hWnd, rString.GetBuffer(nLength), nLength + 1);
    rString.ReleaseBuffer();
}

int CWnd::GetDlgItemText(int nID, CString& rString) const
{
    // With no item of that id, the string stays empty and 0 is returned.
    rString.Empty();
    HWND hWnd = ::GetDlgItem(m_hWnd, nID);
    if (hWnd)
        CWnd::FromHandle(hWnd)->GetWindowText(rString);
    return rString.GetLength();
}

static BOOL ModifyLong(HWND hWnd, int nIndex, DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    DWORD dwStyle = (DWORD)::GetWindowLongPtrA(hWnd, nIndex);
    // For example, a style of 0x10CF0000 with WS_VISIBLE (0x10000000) removed gives 0x00CF0000.
    DWORD dwNew = (dwStyle & ~dwRemove) | dwAdd;
    // When nothing changes, nothing is written or repositioned, and the result is FALSE.
    if (dwStyle == dwNew)
        return FALSE;
    ::SetWindowLongPtrA(hWnd, nIndex, (LONG_PTR)dwNew);
    // Zero flags only store the style. Extra flags, such as SWP_FRAMECHANGED, are applied while
    // keeping size, position, z-order and activation.
    if (nFlags)
        ::SetWindowPos(hWnd, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | nFlags);
    return TRUE;
}

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    return ModifyLong(m_hWnd, GWL_STYLE, dwRemove, dwAdd, nFlags);
}

BOOL CWnd::ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    return ModifyLong(m_hWnd, GWL_EXSTYLE, dwRemove, dwAdd, nFlags);
}

// A RECT is laid out as two POINTs, top-left then bottom-right, and each is converted.
void CWnd::ClientToScreen(LPRECT lpRect) const
{
    ::ClientToScreen(m_hWnd, (LPPOINT)lpRect);
    ::ClientToScreen(m_hWnd, ((LPPOINT)lpRect) + 1);
}

void CWnd::ScreenToClient(LPRECT lpRect) const
{
    ::ScreenToClient(m_hWnd, (LPPOINT)lpRect);
    ::ScreenToClient(m_hWnd, ((LPPOINT)lpRect) + 1);
}

BOOL CWnd::SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags)
{
    // The z-order constants (wndTop, HWND_TOPMOST ...) arrive as handle values.
    HWND hWndAfter = (HWND)pWndInsertAfter;
    // Values up to 0xFFFF and HWND_MESSAGE are passed on as handle values. Any other pointer is
    // read as a CWnd and its handle used.
    if ((UINT_PTR)pWndInsertAfter > 0xFFFF && pWndInsertAfter != (const CWnd*)HWND_MESSAGE)
        hWndAfter = pWndInsertAfter->m_hWnd;
    return ::SetWindowPos(m_hWnd, hWndAfter, x, y, cx, cy, nFlags);
}

void CWnd::CenterWindow(CWnd* pAlternateOwner)
{
    RECT rcArea, rcCenter, rcWindow;
    // The window is centred on the alternate owner if given, else on its owner.
    HWND hWndCenter = pAlternateOwner ? pAlternateOwner->m_hWnd : ::GetWindow(m_hWnd, GW_OWNER);
    if (GetStyle() & WS_CHILD)
        hWndCenter = ::GetParent(m_hWnd);
    ::GetWindowRect(m_hWnd, &rcWindow);
    // For a child, everything is worked out in the parent's client coordinates, so the window
    // rectangle is mapped from the screen into them.
    if (GetStyle() & WS_CHILD) {
        ::GetClientRect(hWndCenter, &rcArea);
        rcCenter = rcArea;
        ::MapWindowPoints(hWndCenter, nullptr, (LPPOINT)&rcCenter, 2);
        ::MapWindowPoints(nullptr, hWndCenter, (LPPOINT)&rcWindow, 2);
        rcCenter = rcArea;
    } else {
        MONITORINFO mi = {sizeof(mi), {}, {}, 0};
        // A top-level window is kept within the work area of the monitor nearest the centring
        // window, or nearest itself when there is none.
        HMONITOR hMonitor = ::MonitorFromWindow(hWndCenter ? hWndCenter : m_hWnd, MONITOR_DEFAULTTONEAREST);
        ::GetMonitorInfoA(hMonitor, &mi);
        rcArea = mi.rcWork;
        // A hidden or minimised owner is ignored, and the window centres on the work area.
        if (hWndCenter && ::IsWindowVisible(hWndCenter) && !::IsIconic(hWndCenter))
            ::GetWindowRect(hWndCenter, &rcCenter);
        else
            rcCenter = rcArea;
    }
    int cx = rcWindow.right - rcWindow.left, cy = rcWindow.bottom - rcWindow.top;
    // Example: a centre area from 0 to 1000 and a width of 300 give x = 500 - 150 = 350.
    int x = (rcCenter.left + rcCenter.right) / 2 - cx / 2;
    int y = (rcCenter.top + rcCenter.bottom) / 2 - cy / 2;
    // Keep the window inside the work area.
    if (x + cx > rcArea.right)
        x = rcArea.right - cx;
    // The left edge is applied last, so a window wider than the area starts at its left edge. With
    // an area of 0..800 and cx 1000, x goes to -200 and then to 0.
    if (x < rcArea.left)
        x = rcArea.left;
    if (y + cy > rcArea.bottom)
        y = rcArea.bottom - cy;
    if (y < rcArea.top)
        y = rcArea.top;
    ::SetWindowPos(m_hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Size and mask are filled here, so callers pass an otherwise unprepared structure.
BOOL CWnd::GetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, UINT nMask)
{
    lpScrollInfo->cbSize = sizeof(SCROLLINFO);
    lpScrollInfo->fMask = nMask;
    return ::GetScrollInfo(m_hWnd, nBar, lpScrollInfo);
}

void CWnd::DragAcceptFiles(BOOL bAccept)
{
    ::DragAcceptFiles(m_hWnd, bAccept);
}

CWnd* CWnd::GetSafeOwner(CWnd* pParent, HWND* pWndTop)
{
    HWND hWnd = FwSafeHwnd(pParent);
    if (!hWnd) {
        CWnd* pMainWnd = FwGetMainWnd();
        hWnd = pMainWnd ? pMainWnd->m_hWnd : nullptr;
    }
    // With no parent and no main window, the active window is taken only if this thread owns it.
    if (!hWnd) {
        // Inside a DLL or before the main window exists: the thread's active window.
        HWND hWndActive = ::GetActiveWindow();
        if (hWndActive && ::GetWindowThreadProcessId(hWndActive, nullptr) == ::GetCurrentThreadId())
            hWnd = hWndActive;
    }
    HWND hWndTop = hWnd;
    // Parents are climbed while the window carries WS_CHILD.
    while (hWndTop && (::GetWindowLongPtrA(hWndTop, GWL_STYLE) & WS_CHILD))
        hWndTop = ::GetParent(hWndTop);
    // Only when pWndTop is given is the returned window the top-level one; otherwise it is hWnd
    // itself, which may be a child.
    if (pWndTop)
        *pWndTop = hWndTop;
    // A window that disables its owner (modal) is owned by a top-level window, never by a child.
    return FromHandle(pWndTop ? hWndTop : hWnd);
}

CWnd* CWnd::GetTopLevelParent() const
{
    HWND hWnd = m_hWnd;
    while (hWnd && (::GetWindowLongPtrA(hWnd, GWL_STYLE) & WS_CHILD))
        hWnd = ::GetParent(hWnd);
    return FromHandle(hWnd);
}

CWnd* CWnd::GetTopLevelOwner() const
{
    HWND hWnd = m_hWnd;
    // The owner chain is followed to its end first, then the parent chain from there up to a
    // non-child.
    for (HWND hWndOwner; hWnd && (hWndOwner = ::GetWindow(hWnd, GW_OWNER)) != nullptr;)
        hWnd = hWndOwner;
    while (hWnd && (::GetWindowLongPtrA(hWnd, GWL_STYLE) & WS_CHILD))
        hWnd = ::GetParent(hWnd);
    return FromHandle(hWnd);
}

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep) const
{
    SendMessageToDescendants(m_hWnd, message, wParam, lParam, bDeep);
}

void CWnd::SendMessageToDescendants(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep)
{
    // The children are walked from the top of the z-order through their siblings.
    for (HWND hWndChild = ::GetTopWindow(hWnd); hWndChild; hWndChild = ::GetWindow(hWndChild, GW_HWNDNEXT)) {
        ::SendMessageA(hWndChild, message, wParam, lParam);
        // Depth-first: each child receives the message before its own descendants.
        if (bDeep && ::GetTopWindow(hWndChild))
            SendMessageToDescendants(hWndChild, message, wParam, lParam, bDeep);
    }
}

int CWnd::MessageBox(LPCSTR lpszText, LPCSTR lpszCaption, UINT nType)
{
    // A null caption becomes the application's name.
    if (!lpszCaption)
        lpszCaption = FwGetAppName();
    return FwShowMessageBox(m_hWnd, lpszText, lpszCaption, nType);
}

void CWnd::WinHelp(DWORD_PTR dwData, UINT nCmd)
{
    // Without an application object, nothing happens.
    if (CWinApp* pApp = FwGetApp())
        pApp->WinHelp(dwData, nCmd);
}

static HWND FindDescendant(HWND hWnd, int nID, BOOL bOnlyPerm)
{
    // Direct children are checked before any deeper window. After that, the first child's whole
    // subtree is searched before the second child's.
    for (HWND hWndChild = ::GetTopWindow(hWnd); hWndChild; hWndChild = ::GetWindow(hWndChild, GW_HWNDNEXT)) {
        // With bOnlyPerm, a matching window without an object is skipped and the search goes on.
        if (::GetDlgCtrlID(hWndChild) == nID && (!bOnlyPerm || CWnd::FromHandlePermanent(hWndChild)))
            return hWndChild;
    }
    for (HWND hWndChild = ::GetTopWindow(hWnd); hWndChild; hWndChild = ::GetWindow(hWndChild, GW_HWNDNEXT)) {
        if (HWND hWndFound = FindDescendant(hWndChild, nID, bOnlyPerm))
            return hWndFound;
    }
    return nullptr;
}

CWnd* CWnd::GetDescendantWindow(int nID, BOOL bOnlyPerm) const
{
    return FromHandle(FindDescendant(m_hWnd, nID, bOnlyPerm));
}

INT_PTR CWnd::OnToolHitTest(CPoint, TTTOOLINFOA*) const
{
    return -1;
}

void CWnd::CalcWindowRect(LPRECT lpClientRect, UINT nAdjustType)
{
    DWORD dwExStyle = GetExStyle();
    // adjustBorder leaves out the client edge; adjustOutside counts it. No menu bar is ever
    // counted.
    if (nAdjustType == adjustBorder)
        dwExStyle &= ~WS_EX_CLIENTEDGE;
    ::AdjustWindowRectEx(lpClientRect, GetStyle(), FALSE, dwExStyle);
}
