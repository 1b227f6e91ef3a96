// CWTKFrameWnd: the toolkit's single-document frame window. What it shares with the other
// toolkit frames is CWTKFrameT's (the frame helper, popup menus, the menu bar, accelerators,
// help mode, docking); here the workspace loads the window state after LoadFrame, the frame
// keeps its menu while a menu bar shows it, and the frame is never made smaller than its
// helper's minimum tracking size.
#pragma once
#include "frames/WTKFrameT.h"

#include "docview/FrameWnd.h"

class CWTKFrameWnd : public CWTKFrameT<CFrameWnd> {
    DECLARE_DYNCREATE(CWTKFrameWnd)
public:
    // ---- Framework overrides ----
    BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                   CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr) override;
    void OnUpdateFrameMenu(HMENU hMenuAlt) override;

protected:
    void OnGetMinMaxInfo(MINMAXINFO* pMMI);

    DECLARE_MESSAGE_MAP()
};
