// CWTKFrameT: what every toolkit frame shares, over its framework base (the single-document
// frame, the multiple-document frame, the in-place frames). It embeds a CWTKFrameHelper and
// forwards to it: popup menus, the menu bar and toolbars see keys and clicks first, a toolkit
// accelerator or a user tool's command is taken before the frame's handlers, help mode keeps
// the toolbars following the mouse, EnableDocking installs the toolkit's dock bars and floating
// frames, and the frame hosts the menu bar. The placement is restored before creation, the
// workspace's state loaded after it, and the activation and destruction handlers are those of a
// top-level frame; a frame that lives elsewhere replaces them. Each concrete frame adds its runtime class and a message map that
// names the handlers below with WTK_FRAME_MESSAGE_ENTRIES.
#pragma once
#include "frames/WTKDockingConstants.h"
#include "frames/WTKFrameHelper.h"
#include "frames/WTKMiniDockFrameWnd.h"
#include "frames/WTKToolDockBar.h"

#include "command_bars/WTKCommandUsageCounter.h"
#include "command_bars/WTKCustomizeMode.h"
#include "command_bars/WTKMenuBarHost.h"
#include "command_bars/WTKPopupMenu.h"
#include "command_bars/WTKPopupMenuHost.h"
#include "command_bars/WTKToolBar.h"
#include "command_bars/WTKToolbarMessages.h"

#include "foundation/WTKMonitorRects.h"
#include "foundation/WTKUserToolsManagerBase.h"

#include "docview/FrameWnd.h"

class CDC;
class CWTKToolbarButton;
class CWTKToolbarMenuButton;

template <class TBase>
class CWTKFrameT : public TBase, public CWTKPopupMenuHost, public CWTKMenuBarHost {
public:
    CWTKFrameT() : m_Impl(this) {}

    // ---- Framework overrides ----
    BOOL PreCreateWindow(CREATESTRUCTA& cs) override
    {
        m_Impl.RestorePosition(cs);
        return TBase::PreCreateWindow(cs);
    }
    // The menu bar made during creation is given the frame's resource id; the workspace's state
    // is loaded once the frame is made.
    BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                   CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr) override
    {
        m_Impl.m_nIDDefaultResource = nIDResource;
        if (!TBase::LoadFrame(nIDResource, dwDefaultStyle, pParentWnd, pContext))
            return FALSE;
        KeepMenuTakenByMenuBar();
        m_Impl.OnLoadFrame();
        return TRUE;
    }
    // Asked for no particular help during context help, the frame stays in help mode.
    void WinHelp(DWORD_PTR dwData, UINT nCmd = HELP_CONTEXT) override
    {
        if (dwData == 0 && m_bContextHelp) {
            OnContextHelp();
            return;
        }
        TBase::WinHelp(dwData, nCmd);
    }
    // Help mode (Shift+F1) with the toolbars following the mouse; CFrameWnd's map routes
    // ID_CONTEXT_HELP here.
    void OnContextHelp() override { m_Impl.RunContextHelp(m_bContextHelp); }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        if (HIWORD(wParam) == kWTKAcceleratorNotify) {
            const UINT nID = LOWORD(wParam);
            WTKGetCommandUsageCounter().AddCmd(nID);
            // An open popup takes an accelerator as Escape.
            if (CWTKPopupMenu::GetActiveMenu() != nullptr && m_Impl.ProcessKeyboard(VK_ESCAPE))
                return TRUE;
            if (WTKInvokeUserTool(nID))
                return TRUE;
        }
        if (WTKIsCustomizeMode())
            return FALSE;
        return TBase::OnCommand(wParam, lParam) || WTKInvokeUserToolCommand(wParam, lParam);
    }
    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        BOOL bTranslate = TRUE;
        if (m_Impl.PreTranslateMessage(pMsg, &bTranslate))
            return TRUE;
        if (!bTranslate)
            return FALSE;
        return TBase::PreTranslateMessage(pMsg);
    }

    // ---- Toolkit frame operations ----
    // Before a popup menu opens on this frame; TRUE lets it open.
    virtual BOOL OnShowPopupMenu(CWTKPopupMenu* /*pMenuPopup*/) { return TRUE; }
    // Clears the active popup when it is pMenuPopup; returns the previous active popup.
    CWTKPopupMenu* OnClosePopupMenu(CWTKPopupMenu* pMenuPopup) override
    {
        CWTKPopupMenu* pPrevious = CWTKPopupMenu::GetActiveMenu();
        if (pPrevious == pMenuPopup)
            CWTKPopupMenu::SetActiveMenu(nullptr);
        return pPrevious;
    }
    // Draws the image of a menu item that has none; TRUE when it drew one.
    BOOL OnDrawMenuImage(CDC* /*pDC*/, const CWTKToolbarMenuButton* /*pMenuButton*/,
                         const CRect& /*rectImage*/) override
    {
        return FALSE;
    }
    // The tooltip of a menu button; TRUE when the frame filled pTI.
    BOOL OnMenuButtonToolHitTest(CWTKToolbarButton* /*pButton*/, TTTOOLINFOA* /*pTI*/) override { return FALSE; }
    // The tooltip text of a toolbar button; TRUE when the frame supplied it.
    BOOL GetToolbarButtonToolTipText(CWTKToolbarButton* /*pButton*/, CString& /*strTTText*/) override { return FALSE; }
    // Draws the logo strip of a popup menu.
    void OnDrawMenuLogo(CDC* /*pDC*/, CWTKPopupMenu* /*pMenuPopup*/, const CRect& /*rectLogo*/) override {}
    // Asked before a menu is torn off into pBar; FALSE makes the popup destroy the bar.
    BOOL OnTearOffMenu(CWTKPopupMenu* /*pMenuPopup*/, CControlBar* /*pBar*/) override { return TRUE; }
    void AddTearOffToolbar(CControlBar* pBar) override { m_Impl.AddTearOffToolbar(pBar); }
    // Called by a popup menu that opens on this frame.
    BOOL ShowPopupMenu(CWTKPopupMenu* pMenuPopup) override
    {
        if (!m_Impl.SetActivePopup(pMenuPopup))
            return FALSE;
        return ShowActivePopup(pMenuPopup);
    }

    // ---- The menu bar's host ----
    void SetMenuBar(CWTKMenuBar* pMenuBar) override { m_Impl.SetMenuBar(pMenuBar); }
    UINT GetFrameResourceId() const override { return m_Impl.m_nIDDefaultResource; }
    HMENU GetDefaultMenu() const override { return this->m_hMenuDefault; }
    void ReplaceDefaultMenu(HMENU hMenu) override
    {
        if (this->m_hMenuDefault == hMenu)
            return;
        HMENU hOld = this->m_hMenuDefault;
        this->m_hMenuDefault = hMenu;
        if (hOld != nullptr && ::IsMenu(hOld) && (this->m_hWnd == nullptr || ::GetMenu(this->m_hWnd) != hOld))
            ::DestroyMenu(hOld);
    }

    // ---- Non-virtual ----
    // The toolkit's dock bars; bars float (and torn-off menus are dragged) in the toolkit's
    // floating frames, owned by this frame.
    void EnableDocking(DWORD dwDockStyle)
    {
        m_Impl.EnableDocking(dwDockStyle);
        this->m_pFloatingFrameClass = RUNTIME_CLASS(CWTKMiniDockFrameWnd);
    }

    CWTKFrameHelper* GetFrameHelper() { return &m_Impl; }

protected:
    // A menu bar that attached during creation took the menu off the window and shows it: that
    // menu stays the frame's default menu (restored with a document's menu gone, destroyed with
    // the window), whatever menu the window was left with.
    void KeepMenuTakenByMenuBar()
    {
        if (m_Impl.GetMenuBar() != nullptr && m_Impl.GetFrameMenu() != nullptr)
            this->m_hMenuDefault = m_Impl.GetFrameMenu();
    }

    // The popup, now the active one, opens unless the frame refuses it.
    BOOL ShowActivePopup(CWTKPopupMenu* pMenuPopup)
    {
        // A menu coming back from an abandoned tear-off was allowed to open already.
        if (pMenuPopup != nullptr && pMenuPopup->IsBeingTornOff())
            return TRUE;
        return OnShowPopupMenu(pMenuPopup);
    }

    LRESULT OnMenuCharMessage(WPARAM wParam, LPARAM /*lParam*/)
    {
        if (m_Impl.ProcessMenuChar(LOWORD(wParam)))
            return kWTKMenuCharTaken;
        return this->Default();
    }
    // Some looks lay the dock area out to the monitor's edge: moved, it shows another part of it.
    void OnMove(int x, int y)
    {
        TBase::OnMove(x, y);
        CWTKToolDockBar::RedrawMovedDockAreas(this);
    }
    // The monitors are kept by the toolkit: another display layout is read again.
    LRESULT OnDisplayChangeMessage(WPARAM /*wParam*/, LPARAM /*lParam*/)
    {
        CWTKMonitorRects::Forget();
        const LRESULT lResult = this->Default();
        CWTKToolDockBar::RedrawMovedDockAreas(this);
        return lResult;
    }
    void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized)
    {
        TBase::OnActivate(nState, pWndOther, bMinimized);
        m_Impl.OnActivateFrame(nState);
    }
    void OnClose()
    {
        m_Impl.OnCloseFrame();
        TBase::OnClose();
    }
    void OnDestroy()
    {
        m_Impl.DestroyInstalledAccelerators();
        TBase::OnDestroy();
    }
    LRESULT OnToolbarCreateNew(WPARAM /*wParam*/, LPARAM lParam)
    {
        return reinterpret_cast<LRESULT>(m_Impl.CreateNewToolBar(reinterpret_cast<LPCTSTR>(lParam)));
    }
    LRESULT OnToolbarDelete(WPARAM /*wParam*/, LPARAM lParam)
    {
        return m_Impl.DeleteToolBar(dynamic_cast<CWTKToolBar*>(WTKFindToolBarOfParam(lParam)));
    }

    CWTKFrameHelper m_Impl;
    BOOL m_bContextHelp = FALSE;
};

// The entries of CWTKFrameT's handlers, for the message map of each concrete toolkit frame. The
// map names them in the concrete class, so a frame that replaces a handler (the in-place
// frames' activation and destruction) is given its own.
#define WTK_FRAME_MESSAGE_ENTRIES()                                                                                    \
    ON_MESSAGE(WM_MENUCHAR, OnMenuCharMessage)                                                                         \
    ON_WM_MOVE()                                                                                                       \
    ON_MESSAGE(WM_DISPLAYCHANGE, OnDisplayChangeMessage)                                                               \
    ON_WM_ACTIVATE()                                                                                                   \
    ON_WM_CLOSE()                                                                                                      \
    ON_WM_DESTROY()                                                                                                    \
    ON_REGISTERED_MESSAGE(WTK_TOOLBAR_CREATE, OnToolbarCreateNew)                                                      \
    ON_REGISTERED_MESSAGE(WTK_TOOLBAR_DELETE, OnToolbarDelete)
