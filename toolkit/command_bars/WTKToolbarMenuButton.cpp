/*
 * Represents a toolbar or menu item that owns a list of sub-item buttons forming its menu;
 * CreateFromMenu and CreateMenu turn these into and from HMENU handles. A click opens a
 * CWTKPopupMenu that is kept in m_pPopupMenu until OnCancelMode, a toggling click or the
 * destructor lets it go. The popup is told its parent button and reports back through
 * OnPopupClosed. OnChangeParentWnd uses the parent to decide whether the button draws as an item
 * in a popup menu bar, as a menu-bar title, or as a toolbar button whose arrow zone can be split
 * from its command part. The archive holds an optional tear-off bar id, counted in the command id
 * pool, followed by the sub-items.
 */
#include "command_bars/WTKToolbarMenuButton.h"

#include "command_bars/WTKCommandIdPool.h"
#include "command_bars/WTKCommandManager.h"
#include "command_bars/WTKMnemonicText.h"
#include "command_bars/WTKPopupMenu.h"
#include "command_bars/WTKPopupMenuBar.h"
#include "command_bars/WTKPopupMenuHost.h"
#include "command_bars/WTKToolBar.h"

#include "foundation/WTKGlobalData.h"
#include "foundation/WTKImageStrip.h"
#include "foundation/WTKKeyboardManager.h"
#include "foundation/WTKMenuGlyphs.h"
#include "foundation/WTKUserToolsManagerBase.h"
#include "foundation/WTKVisualManager.h"
#include "foundation/WTKWorkspace.h"

#include "core/Archive.h"
#include "docview/FrameWnd.h"
#include "gdi/DC.h"
#include "win/CmdUI.h"
#include "win/Wnd.h"

#include <algorithm>
#include <memory>

IMPLEMENT_SERIAL(CWTKToolbarMenuButton, CWTKToolbarButton, VERSIONABLE_SCHEMA | 1)

namespace {

constexpr char kEllipsis[] = "...";
constexpr int kMenuTextIndent = 3;     // text starts this far right of its column
constexpr int kAcceleratorMargin = 3;  // beyond the glyph width, before the right edge
// Added to a menu item's width together with the menu image width in OnCalculateSize.
constexpr int kMenuItemImageExtra = 6;
// The oldest workspace version whose archives carry the tear-off id is 4.71.
constexpr int kTearOffMajor = 4;
constexpr int kTearOffMinor = 70;
constexpr char kSubMenuArrow[] = "4";     // Marlett: right-pointing triangle
constexpr char kSubMenuArrowRtl[] = "3";  // Marlett: left-pointing triangle

// Sets up the glyph metrics before reading them; OnClick and OnDraw both size the arrow zone from
// this width.
int GlyphWidth()
{
    CWTKMenuGlyphs::Initialize();
    return CWTKMenuGlyphs::GetSize().cx;
}

// Destroys a menu being built unless it was handed on.
struct MenuGuard {
    // Owns a menu handle until Release passes it on, so an early return destroys the menu together
    // with any sub-menus already appended to it.
    HMENU h;
    ~MenuGuard()
    {
        if (h)
            ::DestroyMenu(h);
    }
    HMENU Release()
    {
        HMENU hResult = h;
        h = nullptr;
        return hResult;
    }
};

}  // namespace

CWTKToolbarMenuButton::CWTKToolbarMenuButton() = default;

// Sub-items come from hMenu, and each sub-menu becomes a nested button of this class through this
// same constructor.
CWTKToolbarMenuButton::CWTKToolbarMenuButton(UINT uiID, HMENU hMenu, int iImage, LPCSTR lpszText, BOOL bUserButton)
{
    m_bUserButton = bUserButton;
    m_nID = uiID;
    SetImage(iImage);
    m_strText = lpszText ? lpszText : "";
    CreateFromMenu(hMenu);
}

CWTKToolbarMenuButton::~CWTKToolbarMenuButton()
{
    // The popup is detached first so it stops referring back to this button; SetTearOff(0) gives
    // back this button's use of its tear-off id.
    if (m_pPopupMenu != nullptr)
        m_pPopupMenu->SetParentButton(nullptr);
    RemoveAllSubItems();
    SetTearOff(0);
}

void CWTKToolbarMenuButton::RemoveAllSubItems()
{
    m_listCommands.RemoveAll();
}

void CWTKToolbarMenuButton::AddSubItem(const CWTKToolbarButton& item)
{
    // The copy is created from the item's runtime class, so a sub-item keeps its own button type;
    // a class that cannot be created, or is not a button, is skipped and any created object is
    // deleted.
    CRuntimeClass* pClass = item.GetRuntimeClass();
    std::unique_ptr<CObject> pObject(pClass ? pClass->CreateObject() : nullptr);
    auto* pCopy = dynamic_cast<CWTKToolbarButton*>(pObject.get());
    if (pCopy == nullptr)
        return;
    // Ownership moves from the generic holder to the list's unique_ptr; pCopy points at the same
    // object.
    pObject.release();
    pCopy->CopyFrom(item);
    m_listCommands.AddTail(std::unique_ptr<CWTKToolbarButton>(pCopy));
}

BOOL CWTKToolbarMenuButton::HasMenu() const
{
    // Id 0 and kSubMenuId always count as having a menu, even while the sub-item list is empty,
    // and so does a menu-only button.
    return !m_listCommands.IsEmpty() || m_nID == 0 || m_nID == kSubMenuId || m_bMenuOnly;
}

BOOL CWTKToolbarMenuButton::IsSplit() const
{
    // A split button runs its command from the main part and opens its menu from the arrow part.
    return m_bDrawDownArrow && m_nID != 0 && m_nID != kSubMenuId && !m_bMenuOnly;
}

BOOL CWTKToolbarMenuButton::IsTearOffFieldStored()
{
    // Tear-off ids belong to a workspace's bars: without one the field is not stored. A
    // workspace that has read no version record yet holds the current layout, which has it.
    const CWTKWorkspace* pWorkspace = WTKGetWorkspace();
    if (pWorkspace == nullptr)
        return FALSE;
    return pWorkspace->GetDataVersionMajor() == -1 || pWorkspace->IsDataVersionAbove(kTearOffMajor, kTearOffMinor);
}

void CWTKToolbarMenuButton::Serialize(CArchive& ar)
{
    CWTKToolbarButton::Serialize(ar);
    // One rule both ways, so an archive reads back with the layout it was written in.
    const BOOL bTearOff = IsTearOffFieldStored();
    if (ar.IsLoading()) {
        // Existing sub-items are dropped before reading; SetTearOff claims the loaded id in the
        // pool and gives back the old one.
        RemoveAllSubItems();
        UINT uiTearOff = 0;
        if (bTearOff)
            ar >> uiTearOff;
        SetTearOff(uiTearOff);
        m_listCommands.Serialize(ar, RUNTIME_CLASS(CWTKToolbarButton), CWTKToolBar::kMaxStoredButtons);
        // A damaged archive may name null items: they hold nothing, and every walk of the
        // items expects a button.
        for (int iNull = m_listCommands.Find(nullptr); iNull >= 0; iNull = m_listCommands.Find(nullptr))
            m_listCommands.RemoveAt(iNull);
    } else {
        if (bTearOff)
            ar << m_uiTearOffBarID;
        // The write order matches the read: the tear-off id when it is stored, then the items.
        m_listCommands.Serialize(ar, RUNTIME_CLASS(CWTKToolbarButton));
    }
}

void CWTKToolbarMenuButton::CopyFrom(const CWTKToolbarButton& src)
{
    CWTKToolbarButton::CopyFrom(src);
    const auto* pOther = dynamic_cast<const CWTKToolbarMenuButton*>(&src);
    if (pOther == nullptr)
        return;
    // Flags and the tear-off id are copied before the self check; SetTearOff with an unchanged id
    // does nothing, so a self-copy leaves the pool count as it was.
    m_bDefault = pOther->m_bDefault;
    m_bMenuOnly = pOther->m_bMenuOnly;
    m_bImageRefresh = pOther->m_bImageRefresh;
    SetTearOff(pOther->m_uiTearOffBarID);
    if (pOther == this)
        return;
    // Sub-items are deep copies made through AddSubItem, so the two buttons never share an item.
    RemoveAllSubItems();
    for (const CWTKToolbarButton* pItem : pOther->m_listCommands)
        AddSubItem(*pItem);
}

void CWTKToolbarMenuButton::SetTearOff(UINT uiBarID)
{
    // An unchanged id needs no pool update.
    if (uiBarID == m_uiTearOffBarID)
        return;
    // Each button that holds an id counts as one use, so the pool never hands it out twice.
    if (CWTKCommandIdPool* pPool = CWTKCommandIdPool::GetInstance()) {
        // Example: moving from 0 to 500 releases 0 and claims 500; the destructor's SetTearOff(0)
        // later releases 500 again.
        pPool->UpdateUsage(m_uiTearOffBarID, FALSE);
        pPool->UpdateUsage(uiBarID, TRUE);
    }
    m_uiTearOffBarID = uiBarID;
}

void CWTKToolbarMenuButton::CreateFromMenu(HMENU hMenu)
{
    RemoveAllSubItems();
    // A null or invalid handle leaves the button with no sub-items.
    if (hMenu == nullptr || !::IsMenu(hMenu))
        return;
    // GMDI_USEDISABLED lets a disabled default item still be found as the default.
    const UINT uiDefault = ::GetMenuDefaultItem(hMenu, FALSE, GMDI_USEDISABLED);
    const int nCount = ::GetMenuItemCount(hMenu);
    for (int i = 0; i < nCount; i++) {
        const UINT uiID = ::GetMenuItemID(hMenu, i);  // -1 for a sub-menu
        const int nLength = ::GetMenuStringA(hMenu, i, nullptr, 0, MF_BYPOSITION);
        CString strText;
        if (nLength > 0) {
            const int nBuffer = nLength * 2 + 2;
            ::GetMenuStringA(hMenu, i, strText.GetBuffer(nBuffer), nBuffer, MF_BYPOSITION);
            strText.ReleaseBuffer();
        }
        // Only sub-menu positions have a handle to recurse into, and a tear-off id is read from
        // their text only while a command id pool exists.
        HMENU hSub = uiID == kSubMenuId ? ::GetSubMenu(hMenu, i) : nullptr;
        // A tear-off sub-menu carries its id in front of its text.
        const UINT uiTearOff =
            hSub != nullptr && CWTKCommandIdPool::GetInstance() != nullptr ? DecodePopupName(strText) : 0;
        auto pItem = std::make_unique<CWTKToolbarMenuButton>(uiID, hSub, -1, strText);
        pItem->SetTearOff(uiTearOff);
        // The default flag goes only to a command item whose id equals the menu's default id.
        if (uiID != kSubMenuId && uiID == uiDefault)
            pItem->m_bDefault = TRUE;
        if (::GetMenuState(hMenu, i, MF_BYPOSITION) & kMenuBreakFlag)
            pItem->m_nStyle |= kMenuItemStyleColumnBreak;
        // An id of 0 marks a separator.
        if (uiID == 0)
            pItem->m_nStyle |= TBBS_SEPARATOR;
        m_listCommands.AddTail(std::move(pItem));
    }
}

HMENU CWTKToolbarMenuButton::CreateMenu() const
{
    // A button without a menu builds nothing and returns null.
    if (!HasMenu())
        return nullptr;
    MenuGuard menu {::CreatePopupMenu()};
    if (menu.h == nullptr)
        return nullptr;
    // The default is set by command id after all items are appended.
    UINT uiDefault = 0;
    BOOL bHasDefault = FALSE;
    for (const CWTKToolbarButton* pItem : m_listCommands) {
        const auto* pMenuItem = dynamic_cast<const CWTKToolbarMenuButton*>(pItem);
        UINT uiFlags = MF_STRING;
        UINT_PTR uiIDNew = pItem->m_nID;
        MenuGuard sub {nullptr};
        // Separators are appended with id 0 and no text. Sub-menus are built recursively, and a
        // failed sub-menu fails the whole build.
        if (pItem->m_nID == 0 || pItem->IsSeparator()) {
            uiFlags = MF_SEPARATOR;
            uiIDNew = 0;
        } else if (pItem->m_nID == kSubMenuId) {
            sub.h = pMenuItem ? pMenuItem->CreateMenu() : nullptr;
            if (sub.h == nullptr)
                return nullptr;  // the guard destroys what was built (its sub-menus with it)
            uiFlags = MF_POPUP;
            uiIDNew = reinterpret_cast<UINT_PTR>(sub.h);
        }
        if (pItem->m_nStyle & kMenuItemStyleColumnBreak)
            uiFlags |= kMenuBreakFlag;
        // A tear-off sub-menu gets the bar-break flag as well as carrying its id in the text.
        if (pMenuItem != nullptr && pMenuItem->m_uiTearOffBarID != 0)
            uiFlags |= kMenuBarBreakFlag;
        CString strText = pItem->m_strText;
        // The id travels in the text, where the pool and the next import find it.
        if (sub.h != nullptr && pMenuItem->m_uiTearOffBarID != 0 && CWTKCommandIdPool::GetInstance() != nullptr)
            strText = EncodePopupName(pMenuItem->m_uiTearOffBarID, strText);
        const LPCSTR lpszText = uiFlags & MF_SEPARATOR ? nullptr : static_cast<LPCSTR>(strText);
        if (!::AppendMenuA(menu.h, uiFlags, uiIDNew, lpszText))
            return nullptr;
        sub.Release();  // the menu owns the sub-menu now
        // When several items are marked default, the last one wins.
        if (pMenuItem != nullptr && pMenuItem->m_bDefault) {
            uiDefault = pItem->m_nID;
            bHasDefault = TRUE;
        }
    }
    if (bHasDefault)
        ::SetMenuDefaultItem(menu.h, uiDefault, FALSE);
    // The caller owns the returned menu.
    return menu.Release();
}

// Returns a new empty popup; OpenPopupMenu calls this each time it opens a popup.
std::unique_ptr<CWTKPopupMenu> CWTKToolbarMenuButton::CreatePopupMenu()
{
    return std::make_unique<CWTKPopupMenu>();
}

void CWTKToolbarMenuButton::OnChangeParentWnd(CWnd* pWndParent)
{
    CWTKToolbarButton::OnChangeParentWnd(pWndParent);
    const BOOL bHasSubItems = !m_listCommands.IsEmpty();
    // Inside a popup menu bar the button is a text-only menu item, with an arrow for id 0 or when
    // it has sub-items; a plain command item draws none.
    if (pWndParent != nullptr && dynamic_cast<CWTKPopupMenuBar*>(pWndParent) != nullptr) {
        m_bMenuMode = TRUE;
        m_bText = TRUE;
        m_bImage = FALSE;
        m_bDrawDownArrow = m_nID == 0 || bHasSubItems;
    } else if (auto* pBar = dynamic_cast<CWTKToolBar*>(pWndParent); pBar != nullptr && pBar->IsMenuMode()) {
        // A menu bar title.
        m_bMenuMode = FALSE;
        m_bText = TRUE;
        m_bImage = FALSE;
        // A menu-bar title draws no arrow for id 0, unlike the other two cases.
        m_bDrawDownArrow = m_nID != 0 && bHasSubItems;
    } else {
        m_bMenuMode = FALSE;
        m_bDrawDownArrow = m_nID == 0 || bHasSubItems;
    }
    // The parent is kept for placing the popup, looking up accelerators and drawing.
    m_pWndParent = pWndParent;
}

int CWTKToolbarMenuButton::ArrowExtent(BOOL bHorz) const
{
    CWTKMenuGlyphs::Initialize();
    const CSize sizeGlyph = CWTKMenuGlyphs::GetSize();
    // Example: an 8-pixel glyph gives 7, or 15 with large icons.
    int n = bHorz ? sizeGlyph.cx : sizeGlyph.cy;
    if (CWTKToolBar::IsLargeIcons())
        n *= 2;
    return n - 1;
}

void CWTKToolbarMenuButton::UpdateAcceleratorText()
{
    // Without a keyboard manager, and for system commands, the text keeps whatever key part it
    // already has.
    if (WTKGetKeyboardManager() == nullptr || FwIsSystemCommand(m_nID))
        return;
    const int iTab = m_strText.Find('\t');
    // The old key text after the tab is dropped, so repeated size calculations never append it
    // twice.
    if (iTab >= 0)
        m_strText = m_strText.Left(iTab);
    // The keys as the user has bound them now, from the frame's table (else the active frame's).
    CString strKeys;
    CFrameWnd* pTop = m_pWndParent != nullptr ? m_pWndParent->GetTopLevelFrame() : nullptr;
    if (!CWTKKeyboardManager::FindDefaultAccelerator(m_nID, strKeys, pTop, TRUE)) {
        auto* pActive = dynamic_cast<CFrameWnd*>(CWnd::GetActiveWindow());
        CWTKKeyboardManager::FindDefaultAccelerator(m_nID, strKeys, pActive, FALSE);
    }
    if (!strKeys.IsEmpty())
        m_strText += '\t' + strKeys;
}

CSize CWTKToolbarMenuButton::OnCalculateSize(CDC* pDC, const CSize& sizeDefault, BOOL bHorz)
{
    m_bHorz = bHorz;
    // The key text is refreshed before the base size is taken, so the measured width covers the
    // current accelerator.
    const int nArrow = (m_bDrawDownArrow || m_bMenuMode) ? ArrowExtent(bHorz) : 0;
    if (m_bMenuMode)
        UpdateAcceleratorText();
    CSize size = CWTKToolbarButton::OnCalculateSize(pDC, sizeDefault, bHorz);
    if (bHorz)
        size.cx += nArrow;
    // Menu items take the menu image column plus kMenuItemImageExtra and the bar's row height.
    // Toolbar buttons add the arrow below on a vertical bar and the look's margin on both ends
    // along the bar.
    if (m_bMenuMode) {
        size.cx += CWTKToolBar::GetMenuImageSize().cx + kMenuItemImageExtra;
        if (auto* pBar = dynamic_cast<CWTKToolBar*>(m_pWndParent))
            size.cy = pBar->GetRowHeight();
    } else {
        if (!bHorz)
            size.cy += nArrow;
        const int nMargin = CWTKVisualManager::GetInstance()->GetMetricA();
        if (bHorz)
            size.cx += 2 * nMargin;
        else
            size.cy += 2 * nMargin;
    }
    return size;
}

BOOL CWTKToolbarMenuButton::OnClick(CWnd* pWnd, BOOL bDelay)
{
    m_bClickedOnMenu = FALSE;
    CWTKVisualManager* pLook = CWTKVisualManager::GetInstance();
    const BOOL bRealCommand = m_nID != 0 && m_nID != kSubMenuId;
    // Only a split toolbar press without delay checks where the cursor is. The arrow zone is the
    // glyph width (doubled for large icons) plus the extra border and 2 pixels, at the right edge
    // or at the bottom.
    if (m_bDrawDownArrow && bRealCommand && !m_bMenuMode && !bDelay) {
        int nZone = GlyphWidth();
        if (CWTKToolBar::IsLargeIcons())
            nZone *= 2;
        nZone += pLook->GetButtonExtraBorder().cx + 2;
        CRect rectArrow = m_rect;
        if (m_bHorz)
            rectArrow.left = rectArrow.right - nZone;
        else
            rectArrow.top = rectArrow.bottom - nZone;
        CPoint ptCursor(0, 0);
        ::GetCursorPos(&ptCursor);
        if (pWnd != nullptr && pWnd->GetSafeHwnd() != nullptr)
            ::ScreenToClient(pWnd->GetSafeHwnd(), &ptCursor);
        // m_bClickedOnMenu tells OnDraw which part to show pressed.
        m_bClickedOnMenu = rectArrow.PtInRect(ptCursor);
        if (!m_bClickedOnMenu)
            return FALSE;  // the image part: the toolbar sends the command
    } else {
        m_bClickedOnMenu = TRUE;
    }
    // A command button with no arrow that is not menu-only has no menu to open, so the bar handles
    // the click as a command.
    if (bRealCommand && !m_bDrawDownArrow && !m_bMenuOnly)
        return FALSE;

    auto* pToolBar = dynamic_cast<CWTKToolBar*>(m_pWndParent);
    auto* pPopupBar = dynamic_cast<CWTKPopupMenuBar*>(m_pWndParent);
    // A second click on an open button closes its popup; the pointer is cleared first, and the
    // popup is told not to close its parent.
    if (m_pPopupMenu != nullptr) {
        CWTKPopupMenu* pPopup = m_pPopupMenu;
        m_pPopupMenu = nullptr;
        pPopup->SetCloseParent(FALSE);
        pPopup->SetParentButton(nullptr);
        if (pPopup->GetSafeHwnd() != nullptr)
            pPopup->DestroyWindow();
    } else if (pPopupBar != nullptr && bDelay && !CWTKToolBar::IsCustomizeMode()) {
        // In a popup menu bar, a delayed press opens through the bar's timer instead of at once,
        // except in customize mode.
        pPopupBar->StartPopupTimer(this, 1);
    } else {
        // On a toolbar, a menu dropped from another button is cancelled first, so only one stays
        // open.
        if (pToolBar != nullptr && pPopupBar == nullptr) {
            CWTKToolbarButton* pDropped = pToolBar->GetDroppedDownMenu();
            if (pDropped != nullptr && pDropped != this)
                pDropped->OnCancelMode();
        }
        if (!OpenPopupMenu(pWnd))
            return FALSE;
    }
    // The repaint includes the shadow area, whichever branch ran.
    RedrawWithShadow();
    return TRUE;
}

void CWTKToolbarMenuButton::RedrawWithShadow()
{
    if (m_pWndParent == nullptr || m_pWndParent->GetSafeHwnd() == nullptr)
        return;
    // The rectangle grows by the menu shadow depth, so a shadow drawn outside the button is
    // repainted too.
    CRect rect = m_rect;
    const int nShadow = CWTKVisualManager::GetInstance()->m_nMenuShadowDepth;
    rect.InflateRect(nShadow, nShadow);
    ::RedrawWindow(m_pWndParent->GetSafeHwnd(), rect, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_ERASE);
}

BOOL CWTKToolbarMenuButton::OpenPopupMenu(CWnd* pWnd)
{
    // Only one popup per button: a second open while one is shown fails.
    if (m_pPopupMenu != nullptr)
        return FALSE;
    if (pWnd == nullptr)
        pWnd = m_pWndParent;

    HMENU hMenu = CreateMenu();
    // A null menu still opens when the button allows an empty menu.
    if (hMenu == nullptr && !IsEmptyMenuAllowed())
        return FALSE;
    std::unique_ptr<CWTKPopupMenu> pPopup = CreatePopupMenu();
    if (pPopup == nullptr) {
        if (hMenu != nullptr)
            ::DestroyMenu(hMenu);
        return FALSE;
    }
    // A popup whose bar already holds items of its own does not take the built menu, so that menu
    // is destroyed here.
    if (pPopup->GetMenuBar() != nullptr && pPopup->GetMenuBar()->GetCount() > 0 && hMenu != nullptr) {
        ::DestroyMenu(hMenu);
        hMenu = nullptr;
    }

    CRect rectScreen = m_rect;
    HWND hWndParent = m_pWndParent ? m_pWndParent->GetSafeHwnd() : nullptr;
    if (hWndParent != nullptr)
        ::MapWindowPoints(hWndParent, nullptr, reinterpret_cast<POINT*>(&rectScreen), 2);

    // By default the popup opens below the button, overlapping its bottom edge by one pixel.
    // Example: a button from (10,0) to (60,24) on screen opens at (10,23).
    int x = rectScreen.left;
    int y = rectScreen.bottom - 1;
    int nDirection = CWTKPopupMenu::kDropBelow;
    auto* pPopupBar = dynamic_cast<CWTKPopupMenuBar*>(m_pWndParent);
    auto* pBar = dynamic_cast<CWTKToolBar*>(m_pWndParent);
    if (pPopupBar != nullptr) {
        CWTKPopupMenu* pParentPopup = pPopupBar->GetParentPopupMenu();
        CRect rectParent = rectScreen;
        if (pParentPopup != nullptr && pParentPopup->GetSafeHwnd() != nullptr)
            ::GetWindowRect(pParentPopup->GetSafeHwnd(), rectParent);
        // A sub-menu opens beside its parent popup, one pixel past its right edge (its left edge
        // in right-to-left layout) and two pixels above the item's top.
        y = rectScreen.top - 2;
        const BOOL bRtl = hWndParent && (::GetWindowLongA(hWndParent, GWL_EXSTYLE) & WS_EX_LAYOUTRTL);
        if (bRtl) {
            x = rectParent.left - 1;
            nDirection = CWTKPopupMenu::kDropLeft;
        } else {
            x = rectParent.right + 1;
            nDirection = CWTKPopupMenu::kDropRight;
        }
    } else if (pBar != nullptr && pBar->IsMenuMode() && (pBar->GetBarStyle() & CBRS_ORIENT_VERT) != 0 &&
               (pBar->GetBarStyle() & CBRS_ORIENT_HORZ) == 0) {
        // A vertical menu bar opens its titles to the right of the button, level with its top.
        x = rectScreen.right;
        y = rectScreen.top;
        nDirection = CWTKPopupMenu::kDropRight;
    }

    pPopup->SetParentButton(this);
    pPopup->SetDropDirection(nDirection);
    // The popup's creation asks its parent button for the open popup.
    m_pPopupMenu = pPopup.get();
    m_pPopupMenu = CWTKPopupMenu::Open(std::move(pPopup), pWnd, x, y, hMenu, FALSE, FALSE);
    // A failed open leaves no popup kept.
    if (m_pPopupMenu == nullptr)
        return FALSE;
    if (pPopupBar != nullptr) {
        // A sub-menu's popup shares its parent popup's message window.
        if (CWTKPopupMenu* pParentPopup = pPopupBar->GetParentPopupMenu())
            if (m_pPopupMenu != nullptr)
                m_pPopupMenu->SetMessageWnd(pParentPopup->GetMessageWnd());
    }
    return m_pPopupMenu != nullptr;
}

void CWTKToolbarMenuButton::SelectFirstPopupItem() const
{
    // Sending Home moves the popup's selection to its first item.
    if (m_pPopupMenu != nullptr && ::IsWindow(m_pPopupMenu->GetSafeHwnd()))
        m_pPopupMenu->SendMessage(WM_KEYDOWN, VK_HOME);
}

void CWTKToolbarMenuButton::OnCancelMode()
{
    if (m_pPopupMenu != nullptr && m_pPopupMenu->GetSafeHwnd() != nullptr) {
        CWTKPopupMenuBar* pItems = m_pPopupMenu->GetMenuBar();
        // A popup that has already sent its command is left to close itself, and the kept pointer
        // stays set.
        if (pItems != nullptr && pItems->IsCommandSent())
            return;
        if (pItems != nullptr) {
            // Cancel reaches every item first, so nested popups close before this one.
            for (int i = 0; i < pItems->GetCount(); i++)
                if (CWTKToolbarButton* pItem = pItems->GetButton(i))
                    pItem->OnCancelMode();
        }
        // In customize mode the popup's edited items are saved back to this button before it
        // closes.
        if (CWTKToolBar::IsCustomizeMode())
            m_pPopupMenu->SaveItemsToParentButton();
        m_pPopupMenu->SetCloseParent(FALSE);
        m_pPopupMenu->CloseMenu(FALSE);
    }
    m_pPopupMenu = nullptr;
    RedrawWithShadow();
    m_bToBeClosed = FALSE;
}

void CWTKToolbarMenuButton::CloseAllPopups()
{
    // The root popup of the chain saves its items and closes the rest with it.
    if (m_pPopupMenu != nullptr)
        m_pPopupMenu->GetRootPopupMenu()->CloseMenu(FALSE);
}

void CWTKToolbarMenuButton::ResetImageToDefault()
{
    // Each sub-item's image is reset through the same virtual call, so nested menu buttons reset
    // their own items too.
    CWTKToolbarButton::ResetImageToDefault();
    for (CWTKToolbarButton* pItem : m_listCommands)
        pItem->ResetImageToDefault();
}

BOOL CWTKToolbarMenuButton::CompareWith(const CWTKToolbarButton& other) const
{
    // Buttons match only with equal ids. A button that is not a menu button matches only when this
    // one has no sub-items; otherwise both item lists must match item by item, in order.
    if (m_nID != other.m_nID)
        return FALSE;
    const auto* pOther = dynamic_cast<const CWTKToolbarMenuButton*>(&other);
    if (pOther == nullptr)
        return m_listCommands.IsEmpty();
    if (m_listCommands.GetCount() != pOther->m_listCommands.GetCount())
        return FALSE;
    for (int i = 0; i < m_listCommands.GetCount(); i++) {
        if (!m_listCommands.GetAt(i)->CompareWith(*pOther->m_listCommands.GetAt(i)))
            return FALSE;
    }
    return TRUE;
}

void CWTKToolbarMenuButton::OnPopupClosed()
{
    // Marks the image for refresh and repaints the button and its shadow area now that the popup
    // is gone.
    m_bImageRefresh = TRUE;
    RedrawWithShadow();
}

CString CWTKToolbarMenuButton::CutTextToWidth(CDC* pDC, const CString& strText, int cxMax)
{
    CString str = strText;
    // Example: a text that fits comes back unchanged; a text that is too wide loses characters
    // from its end until the rest plus "..." fits; if even "..." alone does not fit, the result is
    // empty.
    if (pDC->GetTextExtent(str).cx <= cxMax)
        return str;
    // Characters go from the end until the text plus "..." fits; the loop ends at the empty text.
    while (!str.IsEmpty()) {
        str = str.Left(str.GetLength() - 1);
        if (pDC->GetTextExtent(str + kEllipsis).cx <= cxMax)
            return str + kEllipsis;
    }
    return pDC->GetTextExtent(kEllipsis).cx <= cxMax ? CString(kEllipsis) : CString();
}

void CWTKToolbarMenuButton::OnDraw(CDC* pDC, const CRect& rect, CWTKImageStrip* pImages, BOOL bHorz,
                                   BOOL bCustomizeMode, BOOL bHighlight, BOOL bDrawBorder, BOOL bGrayDisabledButtons)
{
    // Inside a popup menu bar the button draws as a menu item, and nothing below runs.
    if (m_bMenuMode) {
        DrawMenuItem(pDC, rect, pImages, bCustomizeMode, bHighlight, bGrayDisabledButtons);
        return;
    }
    CWTKVisualManager* pLook = CWTKVisualManager::GetInstance();
    const BOOL bOpen = m_pPopupMenu != nullptr;
    bHighlight = bHighlight || bOpen;
    // m_nStyle is changed only for this draw and restored at the end, so the pressed look never
    // outlasts it.
    const UINT nOldStyle = m_nStyle;
    if (pLook->m_bMenuFlatLook)
        m_nStyle &= ~kButtonStylePushed;
    // An open popup shows the button pressed unless the split arrow opened it; the flat menu look
    // never presses.
    if (bOpen && !(IsSplit() && m_bClickedOnMenu) && !pLook->m_bMenuFlatLook)
        m_nStyle |= TBBS_PRESSED;

    CRect rectWork = rect;
    const int nMargin = pLook->GetMetricA();
    if (bHorz)
        rectWork.DeflateRect(nMargin, 0);
    else
        rectWork.DeflateRect(0, nMargin);
    CRect rectArrow = rectWork;
    CRect rectParent = rectWork;
    // The arrow zone is the glyph width (doubled for large icons) plus 2, cut from the right on a
    // horizontal bar or from the bottom on a vertical one. Example: a 9-pixel glyph with normal
    // icons gives 11 pixels.
    int nZone = GlyphWidth();
    if (CWTKToolBar::IsLargeIcons())
        nZone *= 2;
    nZone += 2;
    if (m_bDrawDownArrow) {
        if (bHorz) {
            rectArrow.left = rectArrow.right - nZone;
            rectParent.right = rectArrow.left;
        } else {
            rectArrow.top = rectArrow.bottom - nZone;
            rectParent.bottom = rectArrow.top;
        }
    }
    // When the arrow opened the menu, the command part is drawn unpressed, and only the arrow gets
    // a pushed border below.
    if (IsSplit() && bOpen && m_bClickedOnMenu)
        m_nStyle &= ~TBBS_PRESSED;
    // The base draw gets the rectangle without the arrow zone and no border, because the borders
    // for the whole button are drawn here.
    CWTKToolbarButton::OnDraw(pDC, m_bDrawDownArrow ? rectParent : rectWork, pImages, bHorz, bCustomizeMode, bHighlight,
                              FALSE, bGrayDisabledButtons);
    const BOOL bPushed = (m_nStyle & kButtonStylePushed) != 0 || bOpen;
    const BOOL bDisabled = (m_nStyle & TBBS_DISABLED) != 0;

    if (m_bDrawDownArrow) {
        if (IsSplit() && (bHighlight || bPushed) && !pLook->m_bMenuFlatLook) {
            // The split line between the command part and the arrow.
            const WTKGlobalData& g = WTKGetGlobalData();
            if (bHorz)
                pDC->Draw3dRect(CRect(rectArrow.left, rectArrow.top + 2, rectArrow.left + 2, rectArrow.bottom - 2),
                                g.clrBarShadow, g.clrBarHilite);
            else
                pDC->Draw3dRect(CRect(rectArrow.left + 2, rectArrow.top, rectArrow.right - 2, rectArrow.top + 2),
                                g.clrBarShadow, g.clrBarHilite);
        }
        int nGlyph = bDisabled ? CWTKMenuGlyphs::kArrowDownDisabled : CWTKMenuGlyphs::kArrowDown;
        // Vertical bars and menu-only buttons point the arrow right instead of down.
        if (!bHorz || m_bMenuOnly)
            nGlyph = bDisabled ? CWTKMenuGlyphs::kArrowRightDisabled : CWTKMenuGlyphs::kArrowRight;
        const CSize sizeGlyph = CWTKMenuGlyphs::GetSize();
        CPoint pt(rectArrow.left + (rectArrow.Width() - sizeGlyph.cx) / 2,
                  rectArrow.top + (rectArrow.Height() - sizeGlyph.cy) / 2);
        // The glyph moves one pixel right and down when the look offsets pressed buttons.
        if (bPushed && pLook->IsOffsetPressedButton())
            pt.Offset(1, 1);
        CWTKMenuGlyphs::Draw(pDC, nGlyph, pt);
    }

    // A split button opened by its arrow gets a highlighted command part and a pushed arrow; a
    // pushed or open button gets one pushed border; a hot, enabled button gets one highlighted
    // border.
    if (!bCustomizeMode && bDrawBorder) {
        if (IsSplit() && bOpen && m_bClickedOnMenu && !pLook->m_bMenuFlatLook) {
            pLook->OnDrawButtonBorder(pDC, this, rectParent, kButtonStateHighlighted);
            pLook->OnDrawButtonBorder(pDC, this, rectArrow, kButtonStatePushed);
        } else if (bPushed) {
            pLook->OnDrawButtonBorder(pDC, this, rect, kButtonStatePushed);
        } else if (bHighlight && (m_nStyle & (TBBS_DISABLED | TBBS_INDETERMINATE)) == 0) {
            pLook->OnDrawButtonBorder(pDC, this, rect, kButtonStateHighlighted);
        }
    }
    m_nStyle = nOldStyle;
}

void CWTKToolbarMenuButton::DrawMenuItem(CDC* pDC, const CRect& rect, CWTKImageStrip* pImages, BOOL bCustomizeMode,
                                         BOOL bHighlight, BOOL bGrayDisabledButtons)
{
    CWTKVisualManager* pLook = CWTKVisualManager::GetInstance();
    WTKGlobalData& g = WTKGetGlobalData();
    const int nMargin = pLook->GetMenuImageMargin();
    const CSize sizeMenuImage = CWTKToolBar::GetMenuImageSize();
    const BOOL bDisabled = (m_nStyle & TBBS_DISABLED) != 0 && !bCustomizeMode;
    const BOOL bChecked = (m_nStyle & TBBS_CHECKED) != 0;
    auto* pPopupBar = dynamic_cast<CWTKPopupMenuBar*>(m_pWndParent);

    CRect rectImage(rect.left + nMargin, rect.top, rect.left + nMargin + sizeMenuImage.cx, rect.bottom);
    // The text starts past the image column. Example: a margin of 2 and a 16-pixel image at left 0
    // give a column of 2..18 and text at 20.
    int xText = rectImage.right + 3 * nMargin - 4;

    CFont* pOldFont = nullptr;
    const BOOL bRealCommand = m_nID != 0 && m_nID != kSubMenuId;
    // The popup's default command is drawn bold when a bold font exists.
    if (bRealCommand && !m_bMenuOnly && pPopupBar != nullptr && pPopupBar->GetDefaultMenuId() == m_nID &&
        g.fontBold.GetSafeHandle() != nullptr)
        pOldFont = pDC->SelectObject(&g.fontBold);

    // The image column.
    BOOL bImageDrawn = FALSE;
    const int iImage = GetImage();
    const BOOL bWithoutImage = WTKGetCmdMgr()->IsMenuItemWithoutImage(m_nID);
    // The image column tries, in order: a user tool icon, the image strip, the host frame's own
    // drawing, then a glyph for a check mark or a system command.
    if (!bWithoutImage && WTKDrawUserToolIcon(m_nID, pDC->GetSafeHdc(), rectImage)) {
        bImageDrawn = TRUE;
    } else if (pImages != nullptr && iImage >= 0 && !bWithoutImage) {
        const CSize sizeImage = pImages->GetImageSize(TRUE);
        if (bChecked) {
            pLook->OnFillCheckedImageBackground(pDC, rectImage, bHighlight);
            // A checked image sits pushed in, so the state shows whatever the look fills.
            CRect rectFrame = rectImage;
            rectFrame.DeflateRect(0, 1);
            pDC->Draw3dRect(rectFrame, g.clrBtnShadow, g.clrBtnHilite);
        }
        const int x = rectImage.left + (rectImage.Width() - sizeImage.cx) / 2;
        const int y = rectImage.top + (rectImage.Height() - sizeImage.cy) / 2;
        pImages->Draw(pDC, x, y, iImage, FALSE, bDisabled && bGrayDisabledButtons);
        bImageDrawn = TRUE;
    }
    if (!bImageDrawn && m_pWndParent != nullptr) {
        CWnd* pTop = m_pWndParent->GetTopLevelFrame();
        if (auto* pHost = dynamic_cast<CWTKPopupMenuHost*>(pTop))
            bImageDrawn = pHost->OnDrawMenuImage(pDC, this, rectImage);
    }
    BOOL bGlyph = FALSE;
    if (!bImageDrawn) {
        int nGlyph = -1;
        // A check mark takes precedence over the system glyphs; each system glyph has its disabled
        // form at the next index.
        if (bChecked)
            nGlyph = bDisabled ? CWTKMenuGlyphs::kCheckDisabled : CWTKMenuGlyphs::kCheck;
        else if (m_nID == SC_MINIMIZE)
            nGlyph = CWTKMenuGlyphs::kMinimize + (bDisabled ? 1 : 0);
        else if (m_nID == SC_MAXIMIZE)
            nGlyph = CWTKMenuGlyphs::kMaximize + (bDisabled ? 1 : 0);
        else if (m_nID == SC_CLOSE)
            nGlyph = CWTKMenuGlyphs::kClose + (bDisabled ? 1 : 0);
        else if (m_nID == SC_RESTORE)
            nGlyph = CWTKMenuGlyphs::kRestore + (bDisabled ? 1 : 0);
        if (nGlyph >= 0) {
            if (bChecked)
                pLook->OnFillCheckedImageBackground(pDC, rectImage, bHighlight);
            CWTKMenuGlyphs::Initialize();
            const CSize sizeGlyph = CWTKMenuGlyphs::GetSize();
            CWTKMenuGlyphs::Draw(pDC, nGlyph,
                                 CPoint(rectImage.left + (rectImage.Width() - sizeGlyph.cx) / 2,
                                        rectImage.top + (rectImage.Height() - sizeGlyph.cy) / 2));
            bGlyph = TRUE;
        }
    }
    const BOOL bColumnUsed = bImageDrawn || bGlyph;
    // With the column in use, the highlight and the text start one pixel further left.
    if (bColumnUsed && bHighlight)
        xText--;

    // The highlight and the text colour.
    COLORREF clrText = bDisabled ? g.clrGrayedText : g.clrMenuText;
    // The highlight runs from the text column (or from the left edge when the image column is
    // empty) to one pixel short of the right edge; the look may change the text colour, but a
    // disabled item stays grayed.
    if (bHighlight) {
        CRect rectHighlight = rect;
        rectHighlight.left = bColumnUsed ? xText : rect.left;
        rectHighlight.right--;
        clrText = g.clrTextHilite;
        pLook->OnHighlightMenuItem(pDC, m_pParentBar, this, rectHighlight, clrText);
        if (bDisabled)
            clrText = g.clrGrayedText;
    }

    // The text, before and after the tab.
    CString strText = m_strText;
    CString strAccel;
    // The part after the first tab is the accelerator, drawn right-aligned.
    const int iTab = strText.Find('\t');
    if (iTab >= 0) {
        strAccel = strText.Mid(iTab + 1);
        strText = strText.Left(iTab);
    }
    const int nGlyphWidth = GlyphWidth();
    CRect rectText = rect;
    rectText.left = xText + kMenuTextIndent;
    // The right edge leaves room for the sub-menu arrow.
    rectText.right -= nGlyphWidth + kAcceleratorMargin;
    const UINT nFormat = DT_SINGLELINE | DT_VCENTER;
    UINT nTextFormat = nFormat;
    // Unless the whole text must show, a text that is too wide is cut with an ellipsis, and the
    // cut text is drawn with DT_NOPREFIX so ampersands are not read as mnemonic marks.
    if (!m_bWholeText) {
        const CString strPlain = RemoveMnemonicMarks(strText);
        const CString strCut = CutTextToWidth(pDC, strPlain, std::max<int>(0, rectText.Width()));
        if (strCut != strPlain) {
            strText = strCut;  // the cut text shows without a mnemonic
            nTextFormat |= DT_NOPREFIX;
        }
    }
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    if (bDisabled && !bHighlight) {
        // Embossed: a highlight copy one pixel right and down first.
        CRect rectShadow = rectText;
        rectShadow.OffsetRect(1, 1);
        pDC->SetTextColor(g.clrBtnHilite);
        CWTKMnemonicText::Draw(pDC, strText, rectShadow, nTextFormat);
        if (!strAccel.IsEmpty())
            pDC->DrawText(strAccel, &rectShadow, nFormat | DT_RIGHT);
    }
    pDC->SetTextColor(clrText);
    CWTKMnemonicText::Draw(pDC, strText, rectText, nTextFormat);
    if (!strAccel.IsEmpty())
        pDC->DrawText(strAccel, &rectText, nFormat | DT_RIGHT);

    // The sub-menu arrow.
    if ((m_nID == kSubMenuId || m_bDrawDownArrow || m_bMenuOnly) && g.fontMarlett.GetSafeHandle() != nullptr) {
        // The arrow is drawn as a Marlett character at the right, with the mirrored character for
        // a right-to-left parent.
        CFont* pOld = pDC->SelectObject(&g.fontMarlett);
        CRect rectArrow = rect;
        rectArrow.right -= 2;
        const BOOL bRtl =
            m_pWndParent != nullptr && (::GetWindowLongA(m_pWndParent->GetSafeHwnd(), GWL_EXSTYLE) & WS_EX_LAYOUTRTL);
        pDC->DrawText(bRtl ? kSubMenuArrowRtl : kSubMenuArrow, &rectArrow, DT_SINGLELINE | DT_VCENTER | DT_RIGHT);
        pDC->SelectObject(pOld);
    }
    pDC->SetBkMode(nOldMode);
    if (pOldFont != nullptr)
        pDC->SelectObject(pOldFont);
}

int CWTKToolbarMenuButton::DrawImage(CDC* pDC, CRect rectImage, BOOL bHighlight)
{
    const int nWidth = CWTKToolbarButton::DrawImage(pDC, rectImage, bHighlight);
    // Without a menu, only the base image is reported.
    if (!HasMenu())
        return nWidth;
    CWTKMenuGlyphs::Initialize();
    const CSize sizeGlyph = CWTKMenuGlyphs::GetSize();
    const int x = rectImage.right - sizeGlyph.cx - 2;
    const int y = rectImage.top + (rectImage.Height() - sizeGlyph.cy) / 2;
    CWTKMenuGlyphs::Draw(pDC, bHighlight ? CWTKMenuGlyphs::kArrowDownPressed : CWTKMenuGlyphs::kArrowDown,
                         CPoint(x, y));
    const WTKGlobalData& g = WTKGetGlobalData();
    pDC->Draw3dRect(CRect(x - 4, rectImage.top + 2, x - 2, rectImage.bottom - 2), g.clrBtnShadow, g.clrBtnHilite);
    return rectImage.Width();
}

BOOL CWTKToolbarMenuButton::IsMenuOpenOnBar() const
{
    // A sub-menu item of another menu is not joined to its menu.
    const auto* pBar = dynamic_cast<const CWTKBarLookInfo*>(GetParentToolBar());
    // True only while a popup is open and the parent bar's look is not a popup menu bar.
    return m_pPopupMenu != nullptr && pBar != nullptr && pBar->GetLookKind() != CWTKBarLookInfo::kindPopupMenuBar;
}
