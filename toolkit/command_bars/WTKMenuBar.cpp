// CWTKMenuBar: building the bar from a menu, the MDI system buttons, layout, keyboard and mouse.
#include "command_bars/WTKMenuBar.h"

#include "command_bars/WTKCommandIdPool.h"
#include "command_bars/WTKCommandUsageCounter.h"
#include "command_bars/WTKMenuBarHost.h"
#include "command_bars/WTKPopupMenu.h"
#include "command_bars/WTKPopupMenuBar.h"
#include "command_bars/WTKToolbarMenuButton.h"
#include "command_bars/WTKToolbarMenuButtonsButton.h"
#include "command_bars/WTKToolbarSnapshotStore.h"
#include "command_bars/WTKToolbarSystemMenuButton.h"
#include "command_bars/res/WTKCommandBarsRes.h"

#include "foundation/WTKGlobalData.h"
#include "foundation/WTKVisualManager.h"
#include "foundation/WTKWorkArea.h"

#include "bars/DockBar.h"
#include "core/Archive.h"
#include "bars/DockContext.h"
#include "bars/MiniDockFrameWnd.h"
#include "core/ResourceHandle.h"
#include "docview/MDIChildWnd.h"
#include "docview/MDIFrameWnd.h"
#include "gdi/DC.h"
#include "win/WindowDC.h"
#include "win/MessageMap.h"
#include "win/WndLifeGuard.h"

#include <algorithm>
#include <vector>

namespace {
constexpr UINT kIdleMessageId = 0xE001;
// Pixel gap that AdjustLocations leaves between neighbouring boxes as it stacks them back from the
// far edge of the bar.
constexpr int kBoxGap = 1;
// FindMenuTextIn starts at depth 0 and stops above this value, so it looks at no more than 33
// levels: the top menu and 32 nested ones.
constexpr int kMaxMenuDepth = 32;  // sub-menus nested deeper are not searched

// True for the child's system-menu icon and for each minimise, restore or close box.
// RemoveSystemButtons deletes these buttons, and UpdateHasImages ignores them.
BOOL IsSystemButton(const CWTKToolbarButton* pButton)
{
    return dynamic_cast<const CWTKToolbarSystemMenuButton*>(pButton) != nullptr ||
        dynamic_cast<const CWTKToolbarMenuButtonsButton*>(pButton) != nullptr;
}

// Matches only the boxes and never the icon. The boxes trail the ordinary buttons, while the icon
// sits at index 0.
BOOL IsBox(const CWTKToolbarButton* pButton)
{
    return dynamic_cast<const CWTKToolbarMenuButtonsButton*>(pButton) != nullptr;
}

// The item's text by position, as GetMenuString gives it.
CString MenuStringByPosition(HMENU hMenu, int iItem)
{
    // With a null buffer the call returns the text length without the terminator. Zero or less
    // gives an empty string.
    const int nLen = ::GetMenuStringA(hMenu, iItem, nullptr, 0, MF_BYPOSITION);
    if (nLen <= 0)
        return CString();
    // The buffer is zero-filled and holds twice the reported length plus two. For example, nLen 5
    // gives 12 chars.
    std::vector<char> buffer(static_cast<size_t>(nLen) * 2 + 2, '\0');
    ::GetMenuStringA(hMenu, iItem, buffer.data(), static_cast<int>(buffer.size()), MF_BYPOSITION);
    return CString(buffer.data());
}

// Items are checked in order, and a popup's sub-menu is searched before the items that follow it,
// so the first match in that depth-first order wins.
BOOL FindMenuTextIn(HMENU hMenu, UINT uiCmd, CString& strText, int nDepth)
{
    // Also ends a branch whose GetSubMenu handle is null or not a menu.
    if (nDepth > kMaxMenuDepth || !::IsMenu(hMenu))
        return FALSE;
    const int nCount = ::GetMenuItemCount(hMenu);
    for (int i = 0; i < nCount; i++) {
        const UINT uiID = ::GetMenuItemID(hMenu, i);
        if (uiID == uiCmd) {
            strText = MenuStringByPosition(hMenu, i);
            return TRUE;
        }
        // GetMenuItemID gives -1 for an item that opens a sub-menu, and only such items are
        // descended into.
        if (uiID == static_cast<UINT>(-1)) {
            if (FindMenuTextIn(::GetSubMenu(hMenu, i), uiCmd, strText, nDepth + 1))
                return TRUE;
        }
    }
    return FALSE;
}
}  // namespace

IMPLEMENT_SERIAL(CWTKMenuBar, CWTKToolBar, VERSIONABLE_SCHEMA | 1)

BEGIN_MESSAGE_MAP(CWTKMenuBar, CWTKToolBar)
    ON_WM_CREATE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_SETFOCUS()
    ON_WM_TIMER()
    ON_WM_SETTINGCHANGE()
    ON_WM_WINDOWPOSCHANGED()
END_MESSAGE_MAP()

BOOL CWTKMenuBar::s_bShowAllCommands = FALSE;
// Statics shared by every menu bar: one thread mouse hook, plus the one bar it currently serves.
HHOOK CWTKMenuBar::s_hookDrag = nullptr;
CWTKMenuBar* CWTKMenuBar::s_pDragHookBar = nullptr;

CWTKMenuBar::CWTKMenuBar()
{
    m_bMenuMode = TRUE;
}

CWTKMenuBar::~CWTKMenuBar()
{
    // A bar that owns the drag hook unhooks before it goes, so the hook proc cannot reach it
    // through s_pDragHookBar afterwards. For any other bar this call does nothing.
    RemoveDragHook();
    // The menus belong to the frame and the templates: the bar only forgets them.
    m_hMenu = nullptr;
    m_hDefaultMenu = nullptr;
}

// ---- Creation ----

BOOL CWTKMenuBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    // Stored before the base Create, because OnCreate runs inside that call and reads m_pParentWnd
    // to find the host or the frame's menu.
    m_pParentWnd = pParentWnd;
    return CWTKToolBar::Create(pParentWnd, dwStyle, nID);
}

BOOL CWTKMenuBar::CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle, DWORD dwStyle, CRect rcBorders, UINT nID)
{
    // Stored first for the same reason as in Create.
    m_pParentWnd = pParentWnd;
    return CWTKToolBar::CreateEx(pParentWnd, dwCtrlStyle, dwStyle, rcBorders, nID);
}

int CWTKMenuBar::OnCreate(LPCREATESTRUCTA lpcs)
{
    if (CWTKToolBar::OnCreate(lpcs) == -1)
        return -1;
    CString strTitle;
    strTitle.LoadString(IDS_WTK_MENU_BAR_TITLE);
    SetWindowText(strTitle);
    SetBarStyle(GetBarStyle() | CBRS_HIDE_INPLACE);
    CalcSysButtonSize();

    // A host is told about the bar. Without a host, the frame's own window menu, if it has one, is
    // taken over.
    if (CWTKMenuBarHost* pHost = GetHost()) {
        pHost->SetMenuBar(this);
    } else if (m_pParentWnd != nullptr) {
        // A plain frame: the bar shows the frame's menu in its place; the frame keeps owning it.
        HMENU hMenu = ::GetMenu(m_pParentWnd->GetSafeHwnd());
        if (hMenu != nullptr) {
            // The frame's menu becomes both the shown and the default menu. The frame's menu line
            // is then removed so the menu does not appear twice.
            CreateFromMenu(hMenu, TRUE, FALSE);
            ::SetMenu(m_pParentWnd->GetSafeHwnd(), nullptr);
        }
    }
    return 0;
}

CWTKMenuBarHost* CWTKMenuBar::GetHost() const
{
    // The MDI frame is tried first, so a floating bar, whose parent is a mini frame, still finds
    // its host.
    if (CMDIFrameWnd* pMDIFrame = GetMDIFrame())
        return dynamic_cast<CWTKMenuBarHost*>(pMDIFrame);
    return dynamic_cast<CWTKMenuBarHost*>(m_pParentWnd);
}

CMDIFrameWnd* CWTKMenuBar::GetMDIFrame() const
{
    CWnd* pFrame = m_pParentWnd;
    // While the bar floats, m_pParentWnd is a mini dock frame whose parent is the main frame.
    if (auto* pMini = dynamic_cast<CMiniDockFrameWnd*>(pFrame))
        pFrame = pMini->GetParent();
    return dynamic_cast<CMDIFrameWnd*>(pFrame);
}

CMDIChildWnd* CWTKMenuBar::GetActiveMDIChild() const
{
    CMDIFrameWnd* pFrame = GetMDIFrame();
    return pFrame != nullptr ? pFrame->MDIGetActive() : nullptr;
}

void CWTKMenuBar::CalcSysButtonSize()
{
    const int nSize = ::GetSystemMetrics(SM_CXMENUSIZE);
    CRect rect(0, 0, nSize, nSize);
    CWindowDC dcScreen(nullptr);
    CDC dcMem;
    // DFCS_ADJUSTRECT shrinks the SM_CXMENUSIZE square to the area a caption control draws in.
    // Without a memory DC the square keeps its full size.
    if (dcMem.CreateCompatibleDC(&dcScreen))
        dcMem.DrawFrameControl(rect, DFC_CAPTION, DFCS_ADJUSTRECT);
    m_nSystemButtonsWidth = rect.Width();
    m_nSystemButtonsHeight = rect.Height();
}

void CWTKMenuBar::OnSettingChange(UINT uFlags, LPCSTR lpszSection)
{
    CWTKToolBar::OnSettingChange(uFlags, lpszSection);
    // The system settings may have changed the metrics, so the box size is measured again and the
    // bar is repainted at once.
    CalcSysButtonSize();
    Invalidate();
    UpdateWindow();
}

// ---- Menus ----

void CWTKMenuBar::CreateFromMenu(HMENU hMenu, BOOL bDefaultMenu, BOOL bForceUpdate)
{
    const BOOL bWindow = ::IsWindow(GetSafeHwnd());
    // If the bar holds the focus, the focus goes back to the parent before the buttons are
    // replaced.
    if (bWindow && ::GetFocus() == GetSafeHwnd() && m_pParentWnd != nullptr)
        m_pParentWnd->SetFocus();

    // The same menu, outside customisation and without a forced update, keeps its buttons. In
    // maximise mode the mode is switched off and on so that the icon and boxes come from the child
    // that is active now.
    if (hMenu == m_hMenu && !IsCustomizeMode() && !bForceUpdate) {
        if (m_bMaximizeMode) {
            // The same menu again: the boxes follow the child that is active now.
            SetMaximizeMode(FALSE, nullptr, FALSE);
            SetMaximizeMode(TRUE, GetActiveMDIChild(), FALSE);
            if (bWindow) {
                AdjustLocations();
                Invalidate();
            }
        }
        return;
    }

    CWTKToolbarSnapshotStore& store = WTKGetToolbarSnapshotStore();
    CWTKCommandIdPool* pPool = CWTKCommandIdPool::GetInstance();
    // The pool is rebuilt from the outgoing menu while that menu is still the current one.
    if (pPool != nullptr && m_hMenu != nullptr)
        pPool->Rebuild(m_hMenu);
    // The system buttons are removed before the save, so the old menu's snapshot holds only its
    // own buttons. They are added back at the end for the active child.
    const BOOL bMaximized = m_bMaximizeMode;
    SetMaximizeMode(FALSE, nullptr, FALSE);
    // An empty bar has nothing to store for its menu.
    if (m_hMenu != nullptr && GetCount() > 0)
        store.Save(m_hMenu, this);
    m_hMenu = hMenu;
    if (bDefaultMenu)
        m_hDefaultMenu = hMenu;

    // A menu shown before gets its saved button set back. Only a menu with no snapshot is built
    // from its items.
    if (!store.Restore(hMenu, this))
        BuildFromMenu(hMenu);

    if (bMaximized)
        SetMaximizeMode(TRUE, GetActiveMDIChild(), FALSE);
    // Before the window exists, layout is left for later.
    if (bWindow)
        AdjustLayout();
}

void CWTKMenuBar::BuildFromMenu(HMENU hMenu)
{
    // The buttons are cleared first, so an invalid handle leaves an empty bar.
    RemoveAllButtons();
    if (!::IsMenu(hMenu))
        return;
    // Sub-menus marked for tearing off get their ids written into their texts first.
    CWTKCommandIdPool* pPool = CWTKCommandIdPool::GetInstance();
    if (pPool != nullptr)
        pPool->EncodeMenu(hMenu);
    const int nCount = ::GetMenuItemCount(hMenu);
    for (int i = 0; i < nCount; i++) {
        const UINT uiID = ::GetMenuItemID(hMenu, i);
        CString strText = MenuStringByPosition(hMenu, i);
        // Id 0 is treated as a separator item.
        if (uiID == 0) {
            InsertSeparator();
            continue;
        }
        std::unique_ptr<CWTKToolbarButton> pButton;
        if (uiID == static_cast<UINT>(-1)) {
            // DecodePopupName reads a tear-off id from the popup's text only when the pool exists.
            // Otherwise the id is 0, which TakeTearOffId ignores.
            const UINT uiTearOff = pPool != nullptr ? DecodePopupName(strText) : 0;
            auto pMenuButton = std::make_unique<CWTKToolbarMenuButton>(0, ::GetSubMenu(hMenu, i), -1, strText);
            TakeTearOffId(*pMenuButton, uiTearOff);
            pButton = std::move(pMenuButton);
        } else {
            pButton = std::make_unique<CWTKToolbarButton>(uiID, -1, strText);
        }
        // Menu-bar buttons show text only, whatever the item.
        pButton->m_bText = TRUE;
        pButton->m_bImage = FALSE;
        // Index -1 appends, so the buttons keep the menu's item order.
        InsertButtonObject(std::move(pButton), -1);
    }
}

void CWTKMenuBar::TakeTearOffId(CWTKToolbarMenuButton& button, UINT uiTearOff)
{
    CWTKCommandIdPool* pPool = CWTKCommandIdPool::GetInstance();
    if (pPool == nullptr || uiTearOff == 0)
        return;
    // The pool counted one use when it wrote the id into the item: the button takes that use
    // over rather than adding a second one.
    const BOOL bCounted = pPool->GetUsage(uiTearOff) > 0;
    button.SetTearOff(uiTearOff);
    // Without a counted use, the button takes the id and the count is left alone.
    if (bCounted)
        pPool->UpdateUsage(uiTearOff, FALSE);
}

BOOL CWTKMenuBar::FindMenuText(HMENU hMenu, UINT uiCmd, CString& strText)
{
    // Id 0 is a separator and -1 is a popup item, so neither names a single command.
    if (hMenu == nullptr || uiCmd == 0 || uiCmd == static_cast<UINT>(-1))
        return FALSE;
    return FindMenuTextIn(hMenu, uiCmd, strText, 0);
}

void CWTKMenuBar::SetShowAllCommands(BOOL bShowAllCommands)
{
    // One flag for every menu bar. It is cleared by Escape and whenever the hot title changes
    // while no menu is open.
    s_bShowAllCommands = bShowAllCommands;
}

CFont& CWTKMenuBar::GetMenuFont(BOOL bHorz)
{
    WTKGlobalData& data = WTKGetGlobalData();
    // The vertical font is used only once it has been created. Until then a vertical bar uses the
    // regular font.
    if (!bHorz && data.fontVert.GetSafeHandle() != nullptr)
        return data.fontVert;
    return data.fontRegular;
}

// ---- System buttons of a maximised MDI child ----

void CWTKMenuBar::SetMaximizeMode(BOOL bMax, CWnd* pWnd, BOOL bRecalcLayout)
{
    // A request for maximise mode without a live window becomes a request to leave it.
    if (bMax && (pWnd == nullptr || !::IsWindow(pWnd->GetSafeHwnd())))
        bMax = FALSE;
    // A repeated request changes nothing, so a second set of system buttons is never added.
    if (bMax == m_bMaximizeMode)
        return;
    if (bMax) {
        AddSystemButtons(pWnd);
        m_bMaximizeMode = TRUE;
    } else {
        RemoveSystemButtons();
        m_bMaximizeMode = FALSE;
    }
    if (bRecalcLayout && ::IsWindow(GetSafeHwnd()))
        AdjustLayout();
}

void CWTKMenuBar::DeleteButtonAt(int iIndex)
{
    // The removed button gets OnCancelMode before the unique_ptr deletes it at the end of the if.
    if (std::unique_ptr<CWTKToolbarButton> pButton = m_Buttons.RemoveAt(iIndex))
        pButton->OnCancelMode();
    // Any stored index may now point at a different button, so all of them are reset rather than
    // shifted.
    m_iButtonCapture = -1;
    m_iHighlighted = -1;
    m_iSelected = -1;
    m_iDroppedDown = -1;
}

void CWTKMenuBar::RemoveSystemButtons()
{
    m_nSystemButtonsNumSaved = m_nSystemButtonsNum;
    // The index advances only when nothing was removed, because a deletion moves the next button
    // into slot i.
    for (int i = 0; i < GetCount();) {
        if (IsSystemButton(m_Buttons.GetAt(i)))
            DeleteButtonAt(i);
        else
            i++;
    }
    m_nSystemButtonsNum = 0;
}

BOOL CWTKMenuBar::AddSystemButtons(CWnd* pChild)
{
    const HWND hChild = pChild->GetSafeHwnd();
    HMENU hSysMenu = ::GetSystemMenu(hChild, FALSE);
    if (!::IsMenu(hSysMenu))
        hSysMenu = nullptr;
    // The window's small icon is used if it has one; otherwise the class's small icon is used.
    auto hIcon = reinterpret_cast<HICON>(::SendMessageA(hChild, WM_GETICON, ICON_SMALL, 0));
    if (hIcon == nullptr)
        hIcon = reinterpret_cast<HICON>(::GetClassLongPtrA(hChild, GCLP_HICONSM));
    m_hSysMenu = hSysMenu;
    m_hSysIcon = hIcon;
    m_nSystemButtonsNum = 0;
    // Without a system menu no button is added. The handle and icon fields are still overwritten.
    if (hSysMenu == nullptr)
        return FALSE;

    // The icon goes at index 0, where GetOrdinaryButtonsStart looks for it. It is not counted in
    // m_nSystemButtonsNum, which counts only the boxes.
    if (InsertButtonObject(std::make_unique<CWTKToolbarSystemMenuButton>(hSysMenu, hIcon), 0) < 0)
        return FALSE;
    const DWORD dwStyle = pChild->GetStyle();
    // The count rises only for boxes actually inserted. A child with both boxes therefore counts 3
    // with the close box.
    auto addBox = [this](UINT uiCmd, UINT nStyle) {
        auto pBox = std::make_unique<CWTKToolbarMenuButtonsButton>(uiCmd);
        pBox->m_nStyle |= nStyle;
        if (InsertButtonObject(std::move(pBox), -1) >= 0)
            m_nSystemButtonsNum++;
    };
    if (dwStyle & WS_MINIMIZEBOX)
        addBox(SC_MINIMIZE, 0);
    // A maximised child's maximise box appears as restore.
    if (dwStyle & WS_MAXIMIZEBOX)
        addBox(SC_RESTORE, 0);
    const UINT uiCloseState = ::GetMenuState(hSysMenu, SC_CLOSE, MF_BYCOMMAND);
    // GetMenuState returns -1 when SC_CLOSE is absent. That, or a grey or disabled state, marks
    // the close box disabled, but the close box is added in every case.
    const BOOL bCloseDisabled =
        uiCloseState == static_cast<UINT>(-1) || (uiCloseState & (MF_GRAYED | MF_DISABLED)) != 0;
    addBox(SC_CLOSE, bCloseDisabled ? TBBS_DISABLED : 0);
    return TRUE;
}

void CWTKMenuBar::RestoreMaximizeMode()
{
    // Acts only while the mode is off after a removal that left m_hSysMenu set.
    if (m_bMaximizeMode || m_hSysMenu == nullptr)
        return;
    CMDIChildWnd* pChild = GetActiveMDIChild();
    if (pChild == nullptr)
        return;
    // The kept menu and icon may be another child's by now: read them from the active one.
    AddSystemButtons(pChild);
    m_bMaximizeMode = TRUE;
    if (CFrameWnd* pFrame = GetParentFrame())
        pFrame->RecalcLayout();
    if (::IsWindow(GetSafeHwnd())) {
        AdjustLocations();
        Invalidate();
        UpdateWindow();
    }
}

BOOL CWTKMenuBar::OnSendCommand(const CWTKToolbarButton* pButton)
{
    const auto* pBox = dynamic_cast<const CWTKToolbarMenuButtonsButton*>(pButton);
    // Only boxes are handled here; every other button gets FALSE.
    if (pBox == nullptr)
        return FALSE;
    CMDIChildWnd* pChild = GetActiveMDIChild();
    // With no active child there is only a beep. TRUE is returned either way.
    if (pChild == nullptr)
        ::MessageBeep(static_cast<UINT>(-1));
    else
        pChild->SendMessage(WM_SYSCOMMAND, pBox->GetSystemCommand(), 0);
    return TRUE;
}

// ---- Layout ----

int CWTKMenuBar::GetOrdinaryButtonsStart() const
{
    const CWTKToolbarButton* pFirst = GetButton(0);
    // Returns 1 when button 0 is the system-menu icon, otherwise 0.
    return (pFirst != nullptr && dynamic_cast<const CWTKToolbarSystemMenuButton*>(pFirst) != nullptr) ? 1 : 0;
}

int CWTKMenuBar::GetOrdinaryButtonsEnd() const
{
    // Walks back past trailing boxes and the overflow button in any mix. For example, 5 titles
    // followed by 3 boxes and the overflow button gives 5.
    int iEnd = GetCount();
    while (iEnd > 0) {
        const CWTKToolbarButton* pButton = GetButton(iEnd - 1);
        if (pButton != m_pCustomizeBtn && !IsBox(pButton))
            break;
        iEnd--;
    }
    return iEnd;
}

void CWTKMenuBar::AdjustLocations()
{
    // The base lays out every button, and the boxes are then moved to the far edge.
    CWTKToolBar::AdjustLocations();
    if (!m_bMaximizeMode || !::IsWindow(GetSafeHwnd()))
        return;
    CRect rectClient;
    GetClientRect(rectClient);
    const BOOL bHorz = (GetBarStyle() & (CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM)) != 0 || IsFloating();
    int nOffset = bHorz ? rectClient.right : rectClient.bottom;
    // Works from the last button backwards, skipping the overflow button and stopping at the first
    // non-box.
    for (int i = GetCount() - 1; i >= 0; i--) {
        CWTKToolbarButton* pButton = m_Buttons.GetAt(i);
        if (pButton == m_pCustomizeBtn)
            continue;
        if (!IsBox(pButton))
            break;
        CRect rect;
        if (bHorz) {
            // Boxes sit at the client's bottom. With right 400 and width 16, the last box spans
            // 384 to 400 and the one before it 367 to 383, because of the 1 pixel gap.
            rect = CRect(nOffset - m_nSystemButtonsWidth, rectClient.bottom - m_nSystemButtonsHeight, nOffset,
                         rectClient.bottom);
            nOffset -= m_nSystemButtonsWidth + kBoxGap;
        } else {
            rect = CRect(rectClient.right - m_nSystemButtonsWidth, nOffset - m_nSystemButtonsHeight, rectClient.right,
                         nOffset);
            nOffset -= m_nSystemButtonsHeight + kBoxGap;
        }
        // Only buttons that actually moved get OnMove.
        if (rect != pButton->GetRect()) {
            pButton->SetRect(rect);
            pButton->OnMove();
        }
    }
}

int CWTKMenuBar::FindDropIndex(CPoint point, CRect& rectDrag) const
{
    int iIndex = CWTKToolBar::FindDropIndex(point, rectDrag);
    const int iEnd = GetOrdinaryButtonsEnd();
    // A drop past the ordinary buttons is clamped, so nothing lands among the boxes.
    if (iIndex > iEnd) {
        iIndex = iEnd;
        // The marker stands on the last ordinary button's right edge, centred on it.
        if (const CWTKToolbarButton* pLast = GetButton(iEnd - 1)) {
            const CRect rect = pLast->GetRect();
            // The marker is 2 * kDropMarkerHalf wide.
            rectDrag = CRect(rect.right - kDropMarkerHalf, rect.top, rect.right + kDropMarkerHalf, rect.bottom);
        }
    }
    return iIndex;
}

void CWTKMenuBar::UpdateHasImages()
{
    // Only ordinary buttons that are not separators count, and the first one with an image ends
    // the scan.
    m_bHaveButtons = FALSE;
    for (const CWTKToolbarButton* pButton : m_Buttons) {
        if (IsSystemButton(pButton) || pButton->IsSeparator())
            continue;
        if (pButton->m_bImage && pButton->GetImage() >= 0) {
            m_bHaveButtons = TRUE;
            return;
        }
    }
}

int CWTKMenuBar::GetRowHeight() const
{
    if (m_bHaveButtons) {
        CSize size = m_bLocked ? m_sizeCurButtonLocked : GetDefaultButtonSize();
        // With large icons and no lock the size doubles: a 23x22 button gives a row of 44 plus the
        // extra border.
        if (!m_bLocked && IsLargeIcons())
            size = CSize(size.cx * 2, size.cy * 2);
        return size.cy + CWTKVisualManager::GetInstance()->GetButtonExtraBorder().cy;
    }
    const CSize sizeMenu = GetMenuButtonSize();
    // A text-only bar uses the menu button height, or the default height when that is 0, minus 2.
    return (sizeMenu.cy > 0 ? sizeMenu.cy : GetDefaultButtonSize().cy) - 2;
}

int CWTKMenuBar::GetColumnWidth() const
{
    int nWidth = 0;
    if (m_bHaveButtons) {
        CSize size = m_bLocked ? m_sizeCurButtonLocked : GetDefaultButtonSize();
        if (!m_bLocked && IsLargeIcons())
            size = CSize(size.cx * 2, size.cy * 2);
        nWidth = size.cx + CWTKVisualManager::GetInstance()->GetButtonExtraBorder().cx;
    } else {
        const CSize sizeMenu = GetMenuButtonSize();
        nWidth = (sizeMenu.cx > 0 ? sizeMenu.cx : GetDefaultButtonSize().cx) - 2;
    }
    const WTKGlobalData& data = WTKGetGlobalData();
    const BOOL bHorz = (GetBarStyle() & CBRS_ORIENT_HORZ) != 0;
    // The column is never narrower than the text height for the bar's orientation.
    return std::max(nWidth, bHorz ? data.nTextHeightHorz : data.nTextHeightVert);
}

CSize CWTKMenuBar::CalcLayout(DWORD dwMode, int nLength)
{
    // Layout may move buttons, so any highlight is cleared.
    m_iHighlighted = -1;
    UpdateHasImages();
    const BOOL bDragging = m_pDockContext != nullptr && m_pDockContext->m_bDragging;
    if (bDragging)
        SetDragHook();
    const BOOL bFloatMode = (dwMode & (LM_MRUWIDTH | LM_LENGTHY | LM_COMMIT)) != 0 || nLength != -1;
    // The toolbar's own layout is used with no window, when floating, or for a float-mode request,
    // except during a drag.
    if (!::IsWindow(GetSafeHwnd()) || (IsFloating() && !bDragging) || (bFloatMode && !bDragging))
        return CWTKToolBar::CalcLayout(dwMode, nLength);

    // Docked: the bar takes the whole length of its dock area.
    CRect rectArea;
    if (CWnd* pDockBar = GetParent())
        pDockBar->GetWindowRect(rectArea);
    // With no dock rectangle, the parent frame's client area is used.
    if (rectArea.IsRectEmpty() && m_pParentWnd != nullptr)
        m_pParentWnd->GetClientRect(rectArea);
    CRect rectInside(0, 0, 0, 0);
    // The layout is vertical when LM_VERTDOCK is set or LM_HORZ is missing.
    const BOOL bVert = (dwMode & LM_VERTDOCK) != 0 || (dwMode & LM_HORZ) == 0;
    CalcInsideRect(rectInside, !bVert);
    CSize size;
    if (bVert) {
        size.cx = CalcSize(TRUE).cx - rectInside.Width();
        size.cy = rectArea.Height();
    } else {
        // Wraps to the dock width plus the inside borders; 0x7FFF is passed as the height.
        const int nWidth = rectArea.Width() + rectInside.Width();
        WrapToolBar(nWidth, 0x7FFF);
        size.cx = rectArea.Width();
        size.cy = CalcSize(FALSE).cy - rectInside.Height();
    }
    RebuildMnemonics();
    return size;
}

void CWTKMenuBar::SetDragHook()
{
    // There is one hook per thread. A later bar reuses it and takes over s_pDragHookBar.
    if (s_hookDrag == nullptr)
        s_hookDrag = ::SetWindowsHookExA(WH_MOUSE, &DragMouseHookProc, nullptr, ::GetCurrentThreadId());
    if (s_hookDrag != nullptr)
        s_pDragHookBar = this;
}

void CWTKMenuBar::RemoveDragHook()
{
    // Only the bar the hook serves removes it.
    if (s_pDragHookBar != this)
        return;
    if (s_hookDrag != nullptr)
        ::UnhookWindowsHookEx(s_hookDrag);
    s_hookDrag = nullptr;
    s_pDragHookBar = nullptr;
}

LRESULT CALLBACK CWTKMenuBar::DragMouseHookProc(int nCode, WPARAM wParam, LPARAM lParam)
{
    // Read before RemoveDragHook clears s_hookDrag, because CallNextHookEx below still needs the
    // handle.
    const HHOOK hHook = s_hookDrag;
    CWTKMenuBar* pBar = s_pDragHookBar;
    // On a client or non-client button release, the dock context gets the origin of the work area
    // holding the bar's top-left corner, and the hook is removed.
    if (nCode == HC_ACTION && (wParam == WM_LBUTTONUP || wParam == WM_NCLBUTTONUP) && pBar != nullptr) {
        if (pBar->m_pDockContext != nullptr && ::IsWindow(pBar->GetSafeHwnd())) {
            CRect rectBar;
            pBar->GetWindowRect(&rectBar);
            pBar->m_pDockContext->m_ptWorkAreaOrigin = WTKWorkAreaHolding(rectBar.TopLeft()).TopLeft();
            pBar->m_pDockContext->m_bWorkAreaOriginSet = TRUE;
        }
        pBar->RemoveDragHook();
    }
    return ::CallNextHookEx(hHook, nCode, wParam, lParam);
}

void CWTKMenuBar::OnWindowPosChanged(WINDOWPOS* lpwndpos)
{
    CWTKToolBar::OnWindowPosChanged(lpwndpos);
    // Any position change removes the hook if this bar owns it. CalcLayout sets it again while the
    // dock context reports a drag.
    RemoveDragHook();
}

CSize CWTKMenuBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    // LM_HORZDOCK or LM_VERTDOCK, with length -1, sends a docked bar down CalcLayout's dock-area
    // path.
    return CalcLayout((bStretch ? LM_STRETCH : 0) | (bHorz ? LM_HORZ | LM_HORZDOCK : LM_VERTDOCK), -1);
}

CSize CWTKMenuBar::CalcDynamicLayout(int nLength, DWORD dwMode)
{
    return CalcLayout(dwMode, nLength);
}

// ---- Keyboard, focus and mouse ----

void CWTKMenuBar::MoveHot(int iDelta)
{
    const int iStart = GetOrdinaryButtonsStart();
    const int iEnd = GetOrdinaryButtonsEnd();
    const int nCount = iEnd - iStart;
    if (nCount <= 0)
        return;
    int iHot = m_iHighlighted;
    // Tries at most nCount times. If every button is a separator or hidden, the last index tried
    // is lit anyway.
    for (int nTried = 0; nTried < nCount; nTried++) {
        // The double modulo keeps negative steps inside the range. With iStart 1, nCount 4, hot 1
        // and delta -1: ((0 - 1) % 4 + 4) % 4 = 3, so button 4 is lit.
        iHot = iStart + ((iHot - iStart + iDelta) % nCount + nCount) % nCount;
        const CWTKToolbarButton* pButton = GetButton(iHot);
        if (pButton != nullptr && !pButton->IsSeparator() && !pButton->IsHidden())
            break;
    }
    const int iOld = m_iHighlighted;
    m_iHighlighted = iHot;
    InvalidateButton(iOld);
    InvalidateButton(iHot);
    UpdateWindow();
}

BOOL CWTKMenuBar::DropDownHot()
{
    CWTKToolbarButton* pButton = GetButton(m_iHighlighted);
    // Only titles drop down; a command button gives FALSE.
    if (dynamic_cast<CWTKToolbarMenuButton*>(pButton) == nullptr)
        return FALSE;
    return DropDownMenu(pButton);
}

BOOL CWTKMenuBar::PreTranslateMessage(MSG* pMsg)
{
    // Keys are handled here only when no menu is dropped down and an ordinary button is lit.
    if (pMsg->message == WM_KEYDOWN && GetDroppedDownMenu() == nullptr) {
        const int iHot = m_iHighlighted;
        if (iHot >= GetOrdinaryButtonsStart() && iHot < GetOrdinaryButtonsEnd()) {
            const UINT nChar = static_cast<UINT>(pMsg->wParam);
            switch (nChar) {
            case VK_RETURN:
                // Enter opens a title. For a command, the button is read first, menu mode ends,
                // and the command is sent.
                if (!DropDownHot()) {
                    const CWTKToolbarButton* pButton = GetButton(iHot);
                    Deactivate();
                    SendCommand(pButton);
                }
                return TRUE;
            case VK_ESCAPE:
                Deactivate();
                RestoreFocus();
                SetShowAllCommands(FALSE);
                // Returns FALSE without the base call, so the Escape message is still dispatched.
                return FALSE;
            case VK_LEFT:
            case VK_RIGHT:
                MoveHot(nChar == VK_LEFT ? -1 : 1);
                return TRUE;
            case VK_DOWN:
                DropDownHot();
                return TRUE;
            default:
                // Other keys go to TranslateChar. Unmatched keys fall through to the base.
                if (TranslateChar(nChar))
                    return TRUE;
                break;
            }
        }
    }
    return CWTKToolBar::PreTranslateMessage(pMsg);
}

void CWTKMenuBar::OnSetFocus(CWnd* pOldWnd)
{
    CWTKToolBar::OnSetFocus(pOldWnd);
    // Nothing is lit here while a menu is open.
    if (GetDroppedDownMenu() != nullptr)
        return;
    if (m_pParentWnd != nullptr)
        m_pParentWnd->SendMessage(WM_SETMESSAGESTRING, kIdleMessageId, 0);
    // Focus with nothing lit lights the first ordinary title, which comes after the icon if there
    // is one.
    if (m_iHighlighted < 0) {
        const int iFirst = GetOrdinaryButtonsStart();
        if (iFirst < GetOrdinaryButtonsEnd()) {
            m_iHighlighted = iFirst;
            InvalidateButton(iFirst);
        }
    }
}

void CWTKMenuBar::KeepKeysOnTitle(const CWTKToolbarButton* pTitle)
{
    if (!::IsWindow(GetSafeHwnd()))
        return;
    // A frame gives the bar of an opening menu the keys (a floating bar takes them here), and
    // the bar's focus handling lights no title while a menu is open: unless the closed menu's
    // title is lit here, the bar holds the keys unseen.
    if (::GetFocus() != m_hWnd)
        SetFocus();
    const int iTitle = ButtonToIndex(pTitle);
    // A title is lit only if the focus was really taken and pTitle lies in the ordinary range.
    if (::GetFocus() != m_hWnd || iTitle < GetOrdinaryButtonsStart() || iTitle >= GetOrdinaryButtonsEnd())
        return;
    const int iOld = m_iHighlighted;
    m_iHighlighted = iTitle;
    InvalidateButton(iOld);
    InvalidateButton(iTitle);
}

void CWTKMenuBar::OnChangeHot(int iHot)
{
    // The timer restarts on every change of the hot button.
    if (::IsWindow(GetSafeHwnd()))
        KillTimer(kShowAllTimerId);
    CWTKToolBar::OnChangeHot(iHot);
    if (GetDroppedDownMenu() != nullptr) {
        // With a menu open, OnTimer runs after 5000 ms. With no menu open, the show-all flag is
        // cleared instead.
        if (::IsWindow(GetSafeHwnd()))
            SetTimer(kShowAllTimerId, kShowAllTimerDelay, nullptr);
    } else {
        SetShowAllCommands(FALSE);
    }
}

void CWTKMenuBar::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kShowAllTimerId) {
        CWTKToolBar::Default();
        return;
    }
    KillTimer(kShowAllTimerId);
    int iOpen = -1;
    auto* pButton = dynamic_cast<CWTKToolbarMenuButton*>(GetDroppedDownMenu(&iOpen));
    if (pButton == nullptr || pButton->GetPopupMenu() == nullptr)
        return;
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    // The menu is expanded only while the cursor still rests on the open menu's title.
    if (HitTest(point) != iOpen)
        return;
    CWTKPopupMenu* pPopup = pButton->GetPopupMenu();
    CWTKPopupMenuBar* pItems = pPopup->GetMenuBar();
    if (pItems != nullptr && !pItems->AreAllCommandsShown())
        pPopup->ShowAllCommands();
}

void CWTKMenuBar::OnLButtonDown(UINT nFlags, CPoint point)
{
    // While a menu is open, clicks outside every button are swallowed.
    if (GetDroppedDownMenu() != nullptr && HitTest(point) < 0)
        return;
    CWTKToolBar::OnLButtonDown(nFlags, point);
}

void CWTKMenuBar::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    // The child's icon answers a double click alone: it does not open its menu as well.
    if (auto* pSysButton = dynamic_cast<CWTKToolbarSystemMenuButton*>(GetButton(HitTest(point)))) {
        pSysButton->OnDblClk(this);
        return;
    }
    // The base handler may destroy the bar, so members are touched only while the guard reports it
    // alive.
    const CWndLifeGuard self(this);
    CWTKToolBar::OnLButtonDblClk(nFlags, point);
    if (!self.IsAlive())
        return;
    const int iButton = HitTest(point);
    auto* pButton = dynamic_cast<CWTKToolbarMenuButton*>(GetButton(iButton));
    if (pButton == nullptr || dynamic_cast<CWTKToolbarSystemMenuButton*>(pButton) != nullptr)
        return;
    // Reopens only when recently used menus are on, the menu is not already showing all items, the
    // usage counter has enough statistics, and the bar is not in customise mode.
    if (!WTKGetCommandBarSettings().bRecentlyUsedMenus || s_bShowAllCommands ||
        !WTKGetCommandUsageCounter().HasEnoughStatistics() || IsCustomizeMode())
        return;
    // Open the menu again with all its items.
    SetShowAllCommands(TRUE);
    pButton->OnCancelMode();
    // If the reopen succeeds, the title is recorded as dropped down and lit.
    if (pButton->OnClick(this, FALSE)) {
        m_iDroppedDown = iButton;
        m_iHighlighted = iButton;
        InvalidateButton(iButton);
    }
}

// ---- Tooltips ----

INT_PTR CWTKMenuBar::OnToolHitTest(CPoint point, TTTOOLINFOA* pTI) const
{
    // The menu titles show no tooltips.
    const int iButton = const_cast<CWTKMenuBar*>(this)->HitTest(point);
    // Returns -1 on a menu title, so no tool is reported.
    if (dynamic_cast<const CWTKToolbarMenuButton*>(GetButton(iButton)) != nullptr)
        return -1;
    return CWTKToolBar::OnToolHitTest(point, pTI);
}

BOOL CWTKMenuBar::GetButtonTooltip(CWTKToolbarButton* pButton)
{
    if (pButton == nullptr)
        return FALSE;
    CString strText;
    // The tooltip uses the item text when the current menu tree holds the command. Otherwise the
    // toolbar's own tooltip is used.
    if (FindMenuText(m_hMenu, pButton->m_nID, strText)) {
        pButton->m_strText = strText;
        return TRUE;
    }
    return CWTKToolBar::GetButtonTooltip(pButton);
}
