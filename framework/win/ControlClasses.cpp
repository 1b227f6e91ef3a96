// Runtime classes of the thin control wrappers (their members are all inline).
#include "win/CommonControls.h"
#include "win/ComboBox.h"
#include "win/Edit.h"
#include "win/ListBox.h"
#include "win/HeaderCtrl.h"
#include "win/ListCtrl.h"
#include "win/ScrollBar.h"
#include "win/SpinButtonCtrl.h"
#include "win/Static.h"
#include "win/TabCtrl.h"
#include "win/ToolTipCtrl.h"
#include "win/TreeCtrl.h"
#include "win/MessageMap.h"

// These macros give each control wrapper a runtime class derived from CWnd, so kind-of checks work
// on objects of these classes.
IMPLEMENT_DYNAMIC(CStatic, CWnd)
IMPLEMENT_DYNAMIC(CEdit, CWnd)
IMPLEMENT_DYNAMIC(CComboBox, CWnd)
IMPLEMENT_DYNAMIC(CListBox, CWnd)
IMPLEMENT_DYNAMIC(CScrollBar, CWnd)
IMPLEMENT_DYNAMIC(CTreeCtrl, CWnd)
IMPLEMENT_DYNAMIC(CListCtrl, CWnd)
IMPLEMENT_DYNAMIC(CToolTipCtrl, CWnd)
IMPLEMENT_DYNAMIC(CTabCtrl, CWnd)
IMPLEMENT_DYNAMIC(CSpinButtonCtrl, CWnd)
IMPLEMENT_DYNAMIC(CHeaderCtrl, CWnd)

BEGIN_MESSAGE_MAP(CTreeCtrl, CWnd)
    ON_MESSAGE(WM_SYSKEYDOWN, OnSysKeyDown)
END_MESSAGE_MAP()

LRESULT CTreeCtrl::OnSysKeyDown(WPARAM wParam, LPARAM lParam)
{
    // The key goes to the default window procedure, not to the tree's own class procedure, so
    // Alt+F4 and the menu keys reach the system.
    return ::DefWindowProcA(m_hWnd, WM_SYSKEYDOWN, wParam, lParam);
}

BOOL FwInitCommonControls(DWORD dwClasses)
{
    // The structure's size comes first because the library uses it to tell which form of the
    // structure it was given. dwClasses holds the ICC_ bits of the classes to register.
    INITCOMMONCONTROLSEX icc = {sizeof(icc), dwClasses};
    return ::InitCommonControlsEx(&icc);
}
