// A window that puts the cursor at a screen point when its posted message comes out of the
// queue: a test posts the moves a person makes during a drag loop that runs its own queue.
#pragma once
#include "core/Point.h"

#include <windows.h>

class CursorMover {
public:
    CursorMover()
    {
        WNDCLASSA wc {};
        wc.lpfnWndProc = &WndProc;
        wc.hInstance = ::GetModuleHandleA(nullptr);
        wc.lpszClassName = "WTKFrameTestCursorMover";
        ::RegisterClassA(&wc);
        m_hWnd =
            ::CreateWindowExA(0, wc.lpszClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr);
    }
    ~CursorMover() { ::DestroyWindow(m_hWnd); }
    CursorMover(const CursorMover&) = delete;
    CursorMover& operator=(const CursorMover&) = delete;

    void PostMove(CPoint pt) const { ::PostMessageA(m_hWnd, kMoveCursorMessage, 0, MAKELPARAM(pt.x, pt.y)); }

private:
    // The point: x low word, y high word.
    static constexpr UINT kMoveCursorMessage = WM_APP + 1;

    static LRESULT CALLBACK WndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == kMoveCursorMessage) {
            ::SetCursorPos(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
            return 0;
        }
        return ::DefWindowProcA(hWnd, message, wParam, lParam);
    }

    HWND m_hWnd = nullptr;
};
