#pragma once
#include "core/Rect.h"
#include "win/Wnd.h"

// A layout moves a child window only where its rectangle (in its parent's client coordinates)
// changes: an unchanged child is neither sent the move nor repainted.
void WTKPlaceChild(CWnd& wnd, const RECT& rect);
