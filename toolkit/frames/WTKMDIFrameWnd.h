// CWTKMDIFrameWnd: the toolkit's multiple-document frame. What it shares with the other toolkit
// frames is CWTKFrameT's (the frame helper, popup menus, the menu bar, accelerators, help mode,
// docking); here it subclasses its MDI client with a CMDIClientAreaWnd that shows one document
// tab per child, lists the MDI children in any popup that holds the window commands, lets the
// menu bar show the children's menus instead of the Windows menu, and puts the menu bar into
// maximised-child mode while the active child is maximised.
#pragma once
#include "frames/MDIClientAreaWnd.h"
#include "frames/WTKFrameT.h"

#include "docview/MDIFrameWnd.h"
#include "win/FrameworkRes.h"

class CWTKMDIFrameWnd : public CWTKFrameT<CMDIFrameWnd> {
    DECLARE_DYNCREATE(CWTKMDIFrameWnd)
public:
    // The platform's window commands, its first MDI child item and its "more windows" item.
    static constexpr UINT kFirstWindowCmd = ID_WINDOW_NEW;
    static constexpr UINT kLastWindowCmd = ID_WINDOW_LAST;
    static constexpr UINT kFirstMDIChildId = FW_IDM_FIRST_MDICHILD;
    static constexpr UINT kMoreWindowsId = FW_IDM_FIRST_MDICHILD + 9;

    // ---- Framework overrides ----
    void OnUpdateFrameMenu(HMENU hMenuAlt) override;
    BOOL OnSetMenu(HMENU hMenu) override;
    BOOL CreateClient(LPCREATESTRUCTA lpcs, CMenu* pWindowMenu) override;
    HMENU GetWindowMenuPopup(HMENU hMenuBar) override;
    void RecalcLayout(BOOL bNotify = TRUE) override;

    // ---- Toolkit frame operations ----
    // Print preview: the document tabs hide while it shows.
    virtual void OnSetPreviewMode(BOOL bPreview);
    // The item in-place active in the active view's document; the framework has no OLE
    // containers, so there never is one here.
    virtual CObject* GetActiveInPlaceItem() { return nullptr; }
    // Paints the MDI client's background; FALSE leaves it to the client.
    virtual BOOL OnEraseMDIClientBackground(CDC* /*pDC*/) { return FALSE; }

    // ---- Non-virtual ----
    // Called by a popup menu that opens on this frame: one that holds the window commands lists
    // the MDI children.
    BOOL ShowPopupMenu(CWTKPopupMenu* pMenuPopup) override;
    // A command that opens the Windows dialog, listed after the MDI children in window popups:
    // always with bShowAlways, else only when the Window menu has its "more windows" item.
    void SetMoreWindowsCommand(UINT uiCmdId, LPCTSTR lpszText, BOOL bShowAlways = FALSE);
    // Shows or hides the document tabs; switched off before the client exists, the client is
    // not subclassed at all.
    void EnableMDITabs(BOOL bEnable);
    // The menu bar carries the maximised active child's system buttons, or none.
    void UpdateMenuBarMaximizeMode();

    CMDIClientAreaWnd& GetClientArea() { return m_wndClientArea; }
    HMENU GetWindowMenu() const { return m_hWindowMenu; }

protected:
    void OnWindowPosChanged(WINDOWPOS* lpwndpos);
    LRESULT OnChangeActiveTab(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    // Appends the MDI children of the Window menu (and the more-windows command) to pPopup.
    void AddWindowList(CWTKPopupMenu* pPopup);
    static BOOL HasWindowCommand(CWTKPopupMenu* pPopup);

    CMDIClientAreaWnd m_wndClientArea;
    HMENU m_hWindowMenu = nullptr;
    BOOL m_bTabsOnClient = TRUE;
    UINT m_uiMoreWindowsCmd = 0;
    CString m_strMoreWindowsText;
    BOOL m_bShowMoreWindowsAlways = FALSE;
};
