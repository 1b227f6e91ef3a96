/*
 * Moves and resizes a child window to a rectangle given in its parent's client coordinates, but
 * only when the child is not already there.
 */
#include "foundation/WTKChildPlacement.h"

void WTKPlaceChild(CWnd& wnd, const RECT& rect)
{
    CRect rectNow;
    wnd.GetWindowRect(&rectNow);
    ::MapWindowPoints(nullptr, ::GetParent(wnd.GetSafeHwnd()), reinterpret_cast<LPPOINT>(&rectNow), 2);
    if (::EqualRect(&rectNow, &rect))
        return;
    wnd.SetWindowPos(nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
}
