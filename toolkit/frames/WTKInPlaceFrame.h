// The steps the two in-place frames (CWTKOleIPFrameWnd, CWTKOleDocIPFrameWnd) take in place of a
// top-level frame's: their bases differ, so each forwards its handlers here with its own helper
// and saved owner.
#pragma once
#include <windows.h>

class CFrameWnd;
class CWTKFrameHelper;

namespace WTKInPlaceFrame {
// Activation takes the popup owner role; deactivation closes the open popup and hands it back.
void OnActivate(CFrameWnd* pFrame, CWTKFrameHelper& helper, UINT nState, HWND& hWndPrevOwner);
// The open popup closes and the owner role goes back before the window does.
void OnDestroy(CFrameWnd* pFrame, CWTKFrameHelper& helper, HWND& hWndPrevOwner);
}  // namespace WTKInPlaceFrame
