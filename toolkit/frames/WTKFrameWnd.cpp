#include "frames/WTKFrameWnd.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CWTKFrameWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CWTKFrameWnd, CFrameWnd)
    WTK_FRAME_MESSAGE_ENTRIES()
    ON_WM_GETMINMAXINFO()
END_MESSAGE_MAP()

BOOL CWTKFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    m_Impl.m_nIDDefaultResource = nIDResource;
    if (!CFrameWnd::LoadFrame(nIDResource, dwDefaultStyle, pParentWnd, pContext))
        return FALSE;
    // A menu bar made during creation took the menu off the window: the frame still owns it.
    if (m_hMenuDefault == nullptr)
        m_hMenuDefault = m_Impl.GetFrameMenu();
    m_Impl.OnLoadFrame();
    return TRUE;
}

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
    pMMI->ptMinTrackSize.x = std::max(pMMI->ptMinTrackSize.x, sizeMin.cx);
    pMMI->ptMinTrackSize.y = std::max(pMMI->ptMinTrackSize.y, sizeMin.cy);
}
