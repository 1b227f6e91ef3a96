// CWTKFrameWnd: the toolkit's single-document frame window. What it shares with the other
// toolkit frames is CWTKFrameT's (the frame helper, popup menus, the menu bar, accelerators,
// help mode, docking, the workspace's state loaded after LoadFrame); here the frame keeps its
// Windows menu off while a menu bar shows it, and is never made smaller than its helper's
// minimum tracking size.
#pragma once
#include "frames/WTKFrameT.h"

#include "docview/FrameWnd.h"

class CWTKFrameWnd : public CWTKFrameT<CFrameWnd> {
    DECLARE_DYNCREATE(CWTKFrameWnd)
public:
    // ---- Framework overrides ----
    void OnUpdateFrameMenu(HMENU hMenuAlt) override;

protected:
    void OnGetMinMaxInfo(MINMAXINFO* pMMI);

    DECLARE_MESSAGE_MAP()
};
