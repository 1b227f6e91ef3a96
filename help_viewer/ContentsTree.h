// CContentsTree: the content bar's tree of topics. The tree control repaints itself whole at
// every size change; when only its height changes and nothing in it scrolled, the rows it shows
// stay where they were drawn, and only what it gained (and what already waited) is painted. Its
// scroll bars are drawn once per size change, with the rest of the frame, and not again when
// the rows are painted.
#pragma once
#include "win/TreeCtrl.h"

class CContentsTree : public CTreeCtrl {
protected:
    LRESULT OnNcCalcSize(WPARAM wParam, LPARAM lParam);
    void OnSize(UINT nType, int cx, int cy);
    void OnPaint();
    // While held, what the control sets (its scroll bars) is not drawn.
    void HoldDrawing(BOOL bHold);
    DECLARE_MESSAGE_MAP()

private:
    CSize m_sizeClient {0, 0};  // as the last size change left it
};
