// CWTKToolDockBar: the toolkit's dock bar along a frame side. It lays its bars out row by row
// without gaps between toolbars, sizing bars and dialog bars, gives a menu bar a row of its
// own, and lets the look paint its background.
#pragma once
#include "foundation/WTKBarInfo.h"
#include "foundation/WTKBarLookInfo.h"

#include "bars/DockBar.h"

class CFrameWnd;

class CWTKToolDockBar : public CDockBar, public CWTKBarInfo, public CWTKBarLookInfo {
    DECLARE_DYNCREATE(CWTKToolDockBar)
public:
    CWTKToolDockBar() = default;

    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    void DoPaint(CDC* pDC) override;
    DWORD GetBarStyle() const override { return CControlBar::GetBarStyle(); }
    BOOL IsDockable() const override { return FALSE; }
    Kind GetLookKind() const override { return kindDockBar; }
    CRect GetWindowRectScreen() const override;

    // A look may lay the dock area out past the dock bar, to its monitor's edge: each dock bar
    // of the frame whose span of that changed since it was painted (the frame moved on the
    // screen) is drawn again, with what its bars show of it.
    static void RedrawMovedDockAreas(CFrameWnd* pFrame);

protected:
    // Drawn again, with the bars docked in it, when the look's span of the dock area is not the
    // one it was painted with.
    void RedrawIfDockAreaMoved();

    BOOL OnEraseBkgnd(CDC* pDC);
    void OnWindowPosChanged(WINDOWPOS* lpwndpos);
    DECLARE_MESSAGE_MAP()

    // The look's span of the dock area at the last paint (window coordinates).
    CRect m_rectPaintedSpan;
};
