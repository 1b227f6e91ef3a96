/*
 * The single-document toolkit frame's message map and its two additions. The helper is told after
 * each framework update of the frame menu, and the window's minimum tracking size is raised to the
 * helper's.
 */
#include "frames/WTKFrameWnd.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CWTKFrameWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CWTKFrameWnd, CFrameWnd)
    WTK_FRAME_MESSAGE_ENTRIES()
    ON_WM_GETMINMAXINFO()
END_MESSAGE_MAP()

void CWTKFrameWnd::OnUpdateFrameMenu(HMENU hMenuAlt)
{
    CFrameWnd::OnUpdateFrameMenu(hMenuAlt);
    m_Impl.OnUpdateFrameMenu();
}

// ---- Messages ----

void CWTKFrameWnd::OnGetMinMaxInfo(MINMAXINFO* pMMI)
{
    CFrameWnd::OnGetMinMaxInfo(pMMI);
    const CSize sizeMin = m_Impl.GetMinTrackSize();
    // Each axis keeps the larger minimum, so the helper can only raise the base's value: a base of
    // 120 and a helper size of 200 give 200.
    pMMI->ptMinTrackSize.x = std::max(pMMI->ptMinTrackSize.x, sizeMin.cx);
    pMMI->ptMinTrackSize.y = std::max(pMMI->ptMinTrackSize.y, sizeMin.cy);
}
