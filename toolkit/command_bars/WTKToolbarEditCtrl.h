// CWTKToolbarEditCtrl: the edit control an edit box button hosts on its toolbar. It tells the
// button about focus and hover (for the look) and handles Tab and Escape itself.
#pragma once
#include "win/Edit.h"

class CWTKToolbarEditBoxButton;

class CWTKToolbarEditCtrl : public CEdit {
public:
    explicit CWTKToolbarEditCtrl(CWTKToolbarEditBoxButton& button);
    ~CWTKToolbarEditCtrl() override;
    CWTKToolbarEditCtrl(const CWTKToolbarEditCtrl&) = delete;
    CWTKToolbarEditCtrl& operator=(const CWTKToolbarEditCtrl&) = delete;

    BOOL PreTranslateMessage(MSG* pMsg) override;

    // The leave tracking is running: CWTKMouseLeaveTimer's timer (its id the leave flag), whose
    // ticks never reach the edit's own procedure, which would take them as its caret blink.
    BOOL IsTracked() const { return m_bTracked; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void StartTracking();
    void StopTracking();

    CWTKToolbarEditBoxButton& m_button;
    BOOL m_bTracked = FALSE;
};
