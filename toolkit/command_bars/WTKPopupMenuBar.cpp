// CWTKPopupMenuBar: the items (import and export), their sizes and places, the rarely used
// background, drag and drop, tooltips, command state, the customisation context menu, and the
// process-wide menu delay and locked commands.
#include "command_bars/WTKPopupMenuBar.h"

#include "command_bars/WTKCommandIdPool.h"
#include "command_bars/WTKCommandManager.h"
#include "command_bars/WTKCommandUsageCounter.h"
#include "command_bars/WTKMenuBar.h"
#include "command_bars/WTKPopupMenu.h"
#include "command_bars/WTKToolbarMenuButton.h"

#include "foundation/WTKGlobalData.h"
#include "foundation/WTKUserToolsManagerBase.h"
#include "foundation/WTKVisualManager.h"

#include "core/List.h"
#include "docview/FrameWnd.h"
#include "gdi/DC.h"
#include "gdi/DCStateGuard.h"
#include "win/ClientDC.h"
#include "win/WindowDC.h"
#include "win/Menu.h"
#include "win/WinApp.h"

#include <algorithm>
#include <vector>

IMPLEMENT_SERIAL(CWTKPopupMenuBar, CWTKToolBar, 1)

int CWTKPopupMenuBar::s_nMenuShowDelay = -1;
int CWTKPopupMenuBar::s_iLastCommandIndex = -1;

namespace {
constexpr UINT kCmdToolbarImage = 16914;
constexpr UINT kCmdToolbarText = 16915;
constexpr UINT kCmdToolbarImageAndText = 16916;
constexpr int kDropMarkerBottomGap = 9;  // a drop after the last item: the marker's top above the bottom
// The longest menu text taken (GetMenuString's buffer is twice the length plus 2).
constexpr int kMaxMenuTextLength = 0x4000;
// A menu with more items than this is damaged; the rest is ignored.
constexpr int kMaxMenuItems = 0x1000;

// The locked-command list is a function-local static, built on first use and shared by every bar
// in the process. It holds each id at most once, and lookups walk it linearly.
CList<UINT, UINT>& LockedCommands()
{
    static CList<UINT, UINT> list;
    return list;
}

// Reads the user's MenuShowDelay setting as text. It returns FALSE when the key cannot be opened,
// the query fails or the value is not a string type, and strValue is then left untouched.
BOOL ReadMenuShowDelayFromRegistry(CString& strValue)
{
    HKEY hKey = nullptr;
    if (::RegOpenKeyExA(HKEY_CURRENT_USER, "Control Panel\\Desktop", 0, KEY_READ, &hKey) != ERROR_SUCCESS)
        return FALSE;
    char szValue[32] = "";
    DWORD dwType = 0;
    // One byte of the buffer is held back, so a terminator can always be written even when the
    // stored data fills the rest.
    DWORD cbValue = sizeof(szValue) - 1;
    const LONG lResult =
        ::RegQueryValueExA(hKey, "MenuShowDelay", nullptr, &dwType, reinterpret_cast<LPBYTE>(szValue), &cbValue);
    ::RegCloseKey(hKey);
    if (lResult != ERROR_SUCCESS || (dwType != REG_SZ && dwType != REG_EXPAND_SZ))
        return FALSE;
    // The byte count is clamped to 31 before terminating, so an over-long reported size cannot
    // index past the buffer.
    szValue[std::min<DWORD>(cbValue, sizeof(szValue) - 1)] = '\0';
    strValue = szValue;
    return TRUE;
}

// This is the active reader for ReadMenuShowDelay. SetMenuShowDelayReader replaces it, and passing
// null puts the registry reader back.
CWTKPopupMenuBar::MenuShowDelayReader s_pfnMenuShowDelayReader = &ReadMenuShowDelayFromRegistry;

// The item's menu text: GetMenuString's length, with room for twice as much.
CString ReadMenuText(HMENU hMenu, int iItem)
{
    // With a null buffer, GetMenuString returns the text length, which sizes the real read. Empty,
    // failing or over-long items give an empty string.
    const int nLength = ::GetMenuStringA(hMenu, static_cast<UINT>(iItem), nullptr, 0, MF_BYPOSITION);
    if (nLength <= 0 || nLength > kMaxMenuTextLength)
        return CString();
    std::vector<char> buffer(static_cast<size_t>(nLength) * 2 + 2, '\0');
    ::GetMenuStringA(hMenu, static_cast<UINT>(iItem), buffer.data(), static_cast<int>(buffer.size()) - 1,
                     MF_BYPOSITION);
    return CString(buffer.data());
}

}  // namespace

BEGIN_MESSAGE_MAP(CWTKPopupMenuBar, CWTKToolBar)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_TIMER()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
    ON_COMMAND(kCmdToolbarText, OnToolbarText)
    ON_COMMAND(kCmdToolbarImageAndText, OnToolbarImageAndText)
END_MESSAGE_MAP()

CWTKPopupMenuBar::CWTKPopupMenuBar()
{
    // The bar is put into menu mode from construction, before any item is imported or laid out.
    m_bMenuMode = TRUE;
}

CWTKPopupMenuBar::~CWTKPopupMenuBar() = default;

// ---- Process-wide ----

int CWTKPopupMenuBar::ReadMenuShowDelay()
{
    CString strValue;
    // With no reader, or a failing one, the built-in default is used; text that atoi cannot parse
    // becomes 0.
    if (s_pfnMenuShowDelayReader == nullptr || !s_pfnMenuShowDelayReader(strValue))
        return kDefaultMenuShowDelay;
    const int nValue = atoi(strValue);
    // Negative values count as huge ones.
    if (static_cast<UINT>(nValue) > static_cast<UINT>(kMaxMenuShowDelay))
        return kMaxMenuShowDelay;
    return nValue;
}

int CWTKPopupMenuBar::GetMenuShowDelay()
{
    // -1 marks "not read yet". The value is read once and cached for the whole process, until
    // SetMenuShowDelayReader clears it.
    if (s_nMenuShowDelay < 0)
        s_nMenuShowDelay = ReadMenuShowDelay();
    return s_nMenuShowDelay;
}

void CWTKPopupMenuBar::SetMenuShowDelayReader(MenuShowDelayReader pfnReader)
{
    s_pfnMenuShowDelayReader = pfnReader != nullptr ? pfnReader : &ReadMenuShowDelayFromRegistry;
    // Resetting the cache makes the next GetMenuShowDelay call use the new reader.
    s_nMenuShowDelay = -1;
}

void CWTKPopupMenuBar::AddLockedCommand(UINT uiCmd)
{
    // The Find check keeps a command from being added twice, so one RemoveLockedCommand call fully
    // unlocks it.
    if (LockedCommands().Find(uiCmd) == nullptr)
        LockedCommands().AddTail(uiCmd);
}

void CWTKPopupMenuBar::RemoveLockedCommand(UINT uiCmd)
{
    // Removing a command that is not in the list does nothing.
    if (POSITION pos = LockedCommands().Find(uiCmd))
        LockedCommands().RemoveAt(pos);
}

BOOL CWTKPopupMenuBar::IsLockedCommand(UINT uiCmd)
{
    return LockedCommands().Find(uiCmd) != nullptr;
}

void CWTKPopupMenuBar::ClearLockedCommands()
{
    LockedCommands().RemoveAll();
}

// ---- Items ----

BOOL CWTKPopupMenuBar::ImportFromMenu(HMENU hMenu, BOOL bShowAllCommands)
{
    // The bar is cleared and the hidden-item state reset before validation, so a bad or destroyed
    // menu leaves an empty bar and a FALSE result.
    RemoveAllButtons();
    m_bAreAllCommandsShown = TRUE;
    m_HiddenItemsAccel.RemoveAll();
    if (hMenu == nullptr || !::IsMenu(hMenu))
        return FALSE;

    // The application may change the menu before it is read.
    CWnd* pTarget = GetMessageTarget();
    if (pTarget == nullptr)
        pTarget = GetTopLevelFrame();
    if (pTarget == nullptr)
        pTarget = FwGetMainWnd();
    // The handle is read again after WM_INITMENUPOPUP, because the handler may destroy the menu.
    // The message's lParam carries m_iOffset.
    if (pTarget != nullptr && ::IsWindow(pTarget->GetSafeHwnd()))
        pTarget->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(hMenu), m_iOffset);
    if (!::IsMenu(hMenu))
        return FALSE;

    // Every item is shown when tracking, when asked to, when the global show-all flag is set, when
    // recently used menus are off, or when the usage counter lacks statistics. Only otherwise are
    // rarely used commands hidden.
    const BOOL bShowAll = m_bTrackMode || bShowAllCommands || CWTKMenuBar::IsShowAllCommands() ||
        !WTKGetCommandBarSettings().bRecentlyUsedMenus || !WTKGetCommandUsageCounter().HasEnoughStatistics();
    // The item count is capped at kMaxMenuItems. A failing GetMenuItemCount returns -1, which
    // makes the loop run zero times.
    const int nCount = std::min(::GetMenuItemCount(hMenu), kMaxMenuItems);
    for (int i = 0; i < nCount; i++) {
        CString strText = ReadMenuText(hMenu, i);
        MENUITEMINFOA info {};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_FTYPE;
        // Items whose info cannot be read are skipped entirely, including any separator they might
        // be.
        if (!::GetMenuItemInfoA(hMenu, static_cast<UINT>(i), TRUE, &info))
            continue;
        const UINT uiState = ::GetMenuState(hMenu, static_cast<UINT>(i), MF_BYPOSITION);

        if (info.fType & MFT_SEPARATOR) {
            // A separator is added only after a non-separator item and never for the menu's last
            // entry. This avoids doubled and trailing separators from the source.
            const CWTKToolbarButton* pLast = GetButton(GetCount() - 1);
            if (pLast != nullptr && !pLast->IsSeparator() && i != nCount - 1)
                InsertSeparator();
            continue;
        }
        // Sub-menu items get the shared sub-menu id instead of their own wID; their content
        // travels in hSubMenu.
        const UINT uiCmd = info.hSubMenu != nullptr ? CWTKToolbarMenuButton::kSubMenuId : info.wID;
        // A tear-off sub-menu carries its id in front of its text.
        const UINT uiTearOff =
            info.hSubMenu != nullptr && CWTKCommandIdPool::GetInstance() != nullptr ? DecodePopupName(strText) : 0;
        // Locked commands are never hidden, even when rarely used.
        if (!bShowAll && !IsLockedCommand(uiCmd) && IsCommandRarelyUsed(uiCmd)) {
            m_bAreAllCommandsShown = FALSE;
            // A hidden item's mnemonic letter is mapped to its command, so GetHiddenItemCommand
            // can still reach it. When two hidden items share a letter, the later one replaces the
            // earlier.
            if (const UINT uiLetter = MnemonicLetter(strText))
                m_HiddenItemsAccel.SetAt(uiLetter, uiCmd);
            continue;
        }

        CWTKToolbarMenuButton item(uiCmd, info.hSubMenu, -1, strText);
        item.m_bText = TRUE;
        // An item whose command has no image in the command manager is marked as a user button.
        if (WTKGetCmdMgr()->GetCmdImage(uiCmd, FALSE) == -1)
            item.m_bUserButton = TRUE;
        const int iIndex = InsertButton(item);
        CWTKToolbarButton* pButton = GetButton(iIndex);
        if (pButton == nullptr)
            continue;
        // m_bImage is set from the image the inserted button ends up with, not from the
        // constructor's -1.
        pButton->m_bImage = pButton->GetImage() >= 0;
        UINT nStyle = pButton->m_nStyle;
        // Grayed or disabled state is copied to the item, except for user-tool commands, which
        // stay enabled.
        if ((uiState & (MF_GRAYED | MF_DISABLED)) && !WTKIsUserToolCmd(uiCmd))
            nStyle |= kMenuItemStyleDisabled;
        if (uiState & MF_CHECKED)
            nStyle |= kMenuItemStyleChecked;
        if (info.fType & MFT_MENUBREAK)
            nStyle |= kMenuItemStyleColumnBreak;
        pButton->m_nStyle = nStyle;
        // The tear-off id decoded from the text is applied only after insertion. It goes onto the
        // stored button, not onto the local copy.
        if (auto* pMenuButton = dynamic_cast<CWTKToolbarMenuButton*>(pButton))
            pMenuButton->SetTearOff(uiTearOff);
    }
    // A separator before items that stayed hidden would end the menu.
    while (GetCount() > 0 && GetButton(GetCount() - 1)->IsSeparator())
        RemoveButton(GetCount() - 1);

    // GMDI_USEDISABLED makes a disabled default item count too. The -1 "no default" result is
    // stored as 0, which the rest of the bar treats as none.
    m_uiDefaultMenuCmdId = ::GetMenuDefaultItem(hMenu, FALSE, GMDI_USEDISABLED);
    if (m_uiDefaultMenuCmdId == static_cast<UINT>(-1))
        m_uiDefaultMenuCmdId = 0;
    return TRUE;
}

// The caller owns the returned menu. Any failed append destroys everything built so far and
// returns nullptr.
HMENU CWTKPopupMenuBar::ExportToMenu() const
{
    HMENU hMenu = ::CreatePopupMenu();
    if (hMenu == nullptr)
        return nullptr;
    for (CWTKToolbarButton* pButton : m_Buttons) {
        BOOL bAppended = TRUE;
        if (pButton->IsSeparator()) {
            bAppended = ::AppendMenuA(hMenu, MF_SEPARATOR, 0, nullptr);
        } else if (auto* pMenuButton = dynamic_cast<CWTKToolbarMenuButton*>(pButton)) {
            if (HMENU hSubMenu = pMenuButton->CreateMenu()) {
                UINT nFlags = MF_POPUP;
                if (pButton->m_nStyle & kMenuItemStyleColumnBreak)
                    nFlags |= MF_MENUBREAK;
                CString strText = pButton->m_strText;
                if (pMenuButton->GetTearOffID() != 0 && CWTKCommandIdPool::GetInstance() != nullptr)
                    strText = EncodePopupName(pMenuButton->GetTearOffID(), strText);
                bAppended = ::AppendMenuA(hMenu, nFlags, reinterpret_cast<UINT_PTR>(hSubMenu), strText);
                // A sub-menu that could not be attached is not owned by hMenu yet, so it must be
                // destroyed here to avoid leaking it.
                if (!bAppended)
                    ::DestroyMenu(hSubMenu);
            } else {
                // A menu button without a sub-menu is exported as a plain command item with its id
                // and text.
                bAppended = ::AppendMenuA(hMenu, MF_STRING, pButton->m_nID, pButton->m_strText);
            }
        }
        if (!bAppended) {
            ::DestroyMenu(hMenu);
            return nullptr;
        }
    }
    // The default item is set by command id, because FALSE selects by command rather than by
    // position.
    if (m_uiDefaultMenuCmdId != 0)
        ::SetMenuDefaultItem(hMenu, m_uiDefaultMenuCmdId, FALSE);
    return hMenu;
}

UINT CWTKPopupMenuBar::MnemonicLetter(const CString& strText)
{
    // Returns 0 when the text has no mnemonic mark. Otherwise it returns the character after the
    // mark, upper-cased.
    const int iMark = CWTKToolbarButton::FindMnemonicIndex(strText);
    if (iMark < 0)
        return 0;
    const auto ch = static_cast<unsigned char>(strText[iMark + 1]);
    // CharUpperA treats a pointer whose high word is zero as one character and returns it
    // converted. Casting the character through a pointer uses that form.
    return static_cast<UINT>(
        reinterpret_cast<UINT_PTR>(::CharUpperA(reinterpret_cast<LPSTR>(static_cast<UINT_PTR>(ch)))));
}

UINT CWTKPopupMenuBar::GetHiddenItemCommand(UINT uiLetter) const
{
    UINT uiCmd = 0;
    // A letter with no hidden command gives 0, the same value MnemonicLetter gives for text
    // without a mnemonic.
    return m_HiddenItemsAccel.Lookup(uiLetter, uiCmd) ? uiCmd : 0;
}

// ---- Sizes and places ----

CSize CWTKPopupMenuBar::CalcSize(BOOL /*bVertDock*/)
{
    // An empty menu still gets a fixed, non-zero size.
    if (m_Buttons.IsEmpty())
        return CSize(kEmptyMenuWidth, kEmptyMenuHeight);

    // Measures against the screen DC with the regular font. The state guard restores the DC's
    // selections when the function returns.
    CWindowDC dc(nullptr);
    WTKGlobalData& data = WTKGetGlobalData();
    const CDCStateGuard state(&dc);
    dc.SelectObject(&data.fontRegular);
    const CSize sizeImage = GetMenuImageSize();
    // Example: a 16x16 image with a 19-pixel text height gives a default cell of 18 by 19.
    const CSize sizeDefault(sizeImage.cx + 2, std::max(static_cast<int>(sizeImage.cy) + 2, data.nTextHeightHorz));
    const BOOL bCustomize = IsCustomizeMode();

    // m_arColumns is rebuilt on every call, and AdjustLocations relies on it, so sizing must run
    // before layout.
    m_arColumns.clear();
    int nColumnLeft = 0;
    int nColumnWidth = 0;
    int nColumnHeight = 0;
    int nMaxHeight = 0;
    BOOL bFirst = TRUE;
    for (CWTKToolbarButton* pButton : m_Buttons) {
        const BOOL bDefault = m_uiDefaultMenuCmdId != 0 && pButton->m_nID == m_uiDefaultMenuCmdId;
        // The default item is measured in bold, as it is drawn, then the font goes back to regular
        // for the next item.
        if (bDefault)
            dc.SelectObject(&data.fontBold);
        CSize size = pButton->OnCalculateSize(&dc, sizeDefault, TRUE);
        if (bDefault)
            dc.SelectObject(&data.fontRegular);

        // A column break on the first item, or in customise mode, is ignored, so those layouts
        // stay in a single column.
        if ((pButton->m_nStyle & kMenuItemStyleColumnBreak) && !bCustomize && !bFirst) {
            // Each stored value is the previous column's right edge plus one. Example: columns 100
            // and 80 wide give a break at 101 and a total width of 101+80+2=183.
            nColumnLeft += nColumnWidth + 1;
            m_arColumns.push_back(nColumnLeft);
            nMaxHeight = std::max(nMaxHeight, nColumnHeight);
            nColumnWidth = 0;
            nColumnHeight = 0;
        }
        bFirst = FALSE;
        if (pButton->IsSeparator()) {
            size.cy = kSeparatorHeight;
        } else if (pButton->m_strText.Find('\t') > 0) {
            size.cx += kAcceleratorGap;
        }
        // m_bWholeText turns false when the item is wider than the bar's maximum width less its
        // 2-pixel border.
        pButton->m_bWholeText = m_iMaxWidth <= 0 || size.cx <= m_iMaxWidth - 2;
        nColumnWidth = std::max(nColumnWidth, static_cast<int>(size.cx));
        nColumnHeight += size.cy;
    }
    nMaxHeight = std::max(nMaxHeight, nColumnHeight);
    int nWidth = nColumnLeft + nColumnWidth + 2;
    if (m_iMaxWidth > 0)
        nWidth = std::min(nWidth, m_iMaxWidth);
    // The height is that of the tallest column plus the 2-pixel border. Width is capped at
    // m_iMaxWidth when one is set.
    return CSize(nWidth, nMaxHeight + 2);
}

void CWTKPopupMenuBar::AdjustLocations()
{
    if (!::IsWindow(GetSafeHwnd()))
        return;
    CRect rectClient;
    GetClientRect(rectClient);
    CClientDC dc(this);
    WTKGlobalData& data = WTKGetGlobalData();
    const CDCStateGuard state(&dc);
    dc.SelectObject(&data.fontRegular);
    const CSize sizeImage = GetMenuImageSize();
    const CSize sizeDefault(sizeImage.cx + 2, std::max(static_cast<int>(sizeImage.cy) + 2, data.nTextHeightHorz));
    const BOOL bColumns = !m_arColumns.empty() && !IsCustomizeMode();

    // Rows start above the client top by the scroll offset, in whole rows, so scrolled-out items
    // get negative positions. The +1 skips the border.
    const int yTop = rectClient.top - m_iOffset * GetRowHeight() + 1;
    int y = yTop;
    size_t iColumn = 0;
    int xLeft = rectClient.left + 1;
    BOOL bFirst = TRUE;
    // Every column but the last ends at the next column's stored edge; the last runs to the
    // client's right edge less 1.
    auto columnRight = [&](size_t iCol) {
        if (!bColumns)
            return static_cast<int>(rectClient.right) - 1;
        return iCol < m_arColumns.size() ? m_arColumns[iCol] : static_cast<int>(rectClient.right) - 1;
    };
    for (CWTKToolbarButton* pButton : m_Buttons) {
        // A column break moves x to just past the stored edge and restarts y at the top. This
        // mirrors the breaks counted in CalcSize, and extra breaks beyond the stored columns stay
        // in the last column.
        if (bColumns && (pButton->m_nStyle & kMenuItemStyleColumnBreak) && !bFirst && iColumn < m_arColumns.size()) {
            xLeft = m_arColumns[iColumn] + 1;
            iColumn++;
            y = yTop;
        }
        bFirst = FALSE;
        CRect rect;
        if (pButton->IsSeparator()) {
            // Separators are inset by the left and right separator offsets and have a fixed
            // height, while items span the full column width.
            rect = CRect(xLeft + m_xSeparatorOffsetLeft, y, columnRight(iColumn) - m_xSeparatorOffsetRight,
                         y + kSeparatorHeight);
        } else {
            const CSize size = pButton->OnCalculateSize(&dc, sizeDefault, TRUE);
            rect = CRect(xLeft, y, columnRight(iColumn), y + size.cy);
        }
        y = rect.bottom;
        // SetRect and OnMove run only for items whose rectangle changed.
        if (rect != pButton->GetRect()) {
            pButton->SetRect(rect);
            pButton->OnMove();
        }
    }

    CPoint ptCursor;
    ::GetCursorPos(&ptCursor);
    ScreenToClient(&ptCursor);
    // When the cursor already lies over an item after layout, m_bAllowMouseUp is cleared.
    if (HitTest(ptCursor) >= 0)
        m_bAllowMouseUp = FALSE;
}

// ---- Painting ----

void CWTKPopupMenuBar::OnDrawBarBorders(CDC* pDC, CRect /*rectClient*/)
{
    const CWTKPopupMenu* pPopup = GetParentPopupMenu();
    // The rarely-used shading applies only to popups opened from a parent button, with recently
    // used menus on and outside customise mode.
    if (!WTKGetCommandBarSettings().bRecentlyUsedMenus || IsCustomizeMode() || pPopup == nullptr ||
        pPopup->GetParentButton() == nullptr)
        return;
    // Each run of rarely used items; a separator between two of them belongs to the run.
    CRect rectRun;
    BOOL bInRun = FALSE;
    for (CWTKToolbarButton* pButton : m_Buttons) {
        if (pButton->IsSeparator())
            continue;
        // Sub-menu items (id 0) and frequently used commands close a run. Example: rare A,
        // separator, rare B, common C gives one band from A's top to B's bottom.
        if (pButton->m_nID == 0 || !IsCommandRarelyUsed(pButton->m_nID)) {
            if (bInRun)
                CWTKVisualManager::GetInstance()->OnHighlightRarelyUsedMenuItems(pDC, rectRun);
            bInRun = FALSE;
        } else if (bInRun) {
            rectRun.bottom = pButton->GetRect().bottom;
        } else {
            rectRun = pButton->GetRect();
            bInRun = TRUE;
        }
    }
    if (bInRun)
        CWTKVisualManager::GetInstance()->OnHighlightRarelyUsedMenuItems(pDC, rectRun);
}

void CWTKPopupMenuBar::DrawSeparator(CDC* pDC, const CRect& rect, BOOL /*bHorz*/)
{
    CWTKToolBar::DrawSeparator(pDC, rect, FALSE);
}

void CWTKPopupMenuBar::SetButtonStyle(int nIndex, UINT nStyle)
{
    CWTKToolbarButton* pButton = GetButton(nIndex);
    if (pButton == nullptr || pButton->m_nStyle == nStyle)
        return;
    const UINT nOld = pButton->m_nStyle;
    pButton->SetStyle(nStyle);
    const UINT nChanged = nOld ^ nStyle;
    // A change in the pressed bit alone needs no repaint, and no repaint is attempted without a
    // window.
    if (nChanged == TBBS_PRESSED || !::IsWindow(GetSafeHwnd()))
        return;
    if ((nChanged & TBBS_CHECKED) && dynamic_cast<CWTKToolbarMenuButton*>(pButton) != nullptr) {
        // The check mark lives in the image column.
        const int nMargin = CWTKVisualManager::GetInstance()->GetMenuImageMargin();
        const CSize sizeImage = GetMenuImageSize();
        CRect rectImage = pButton->GetRect();
        rectImage.right = rectImage.left + sizeImage.cx;
        // Only the image column, grown by twice the menu image margin on each side, is repainted
        // for a check change. The rest of the item is repainted only when other bits changed too.
        rectImage.InflateRect(2 * nMargin, 2 * nMargin);
        InvalidateRect(rectImage);
        if ((nChanged & ~TBBS_CHECKED) == 0)
            return;
    }
    InvalidateButton(nIndex);
}

BOOL CWTKPopupMenuBar::GetButtonTooltip(CWTKToolbarButton* pButton)
{
    // The root toolbar gets the first chance to supply the tooltip; this bar's own lookup runs
    // only when it declines.
    if (CWTKToolBar* pRoot = GetRootToolBar()) {
        if (pRoot->GetButtonTooltip(pButton))
            return TRUE;
    }
    return CWTKToolBar::GetButtonTooltip(pButton);
}

void CWTKPopupMenuBar::DrawDragMarker(CDC* pDC)
{
    // The items stand in a column: the marker lies across it.
    DrawMarkerShape(pDC, m_rectDrag, FALSE);
}

// ---- Drag and drop ----

DROPEFFECT CWTKPopupMenuBar::OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    // With Ctrl held, the own-parent check is skipped and the base class decides.
    if (!(dwKeyState & MK_CONTROL)) {
        // The popup's own parent button cannot go into its own popup.
        const CWTKPopupMenu* pPopup = GetParentPopupMenu();
        const CWTKToolbarMenuButton* pParentButton = pPopup != nullptr ? pPopup->GetParentButton() : nullptr;
        if (pParentButton != nullptr) {
            const std::unique_ptr<CWTKToolbarButton> pDragged = CWTKToolbarButton::CreateFromOleData(pDataObject);
            // Dropping the button that opened this popup into the popup itself is refused.
            const BOOL bOwnParent = pDragged != nullptr && pParentButton->CompareWith(*pDragged);
            if (bOwnParent)
                return DROPEFFECT_NONE;
        }
    }
    return CWTKToolBar::OnDragOver(pDataObject, dwKeyState, point);
}

// Returns the insertion index for a drop at point and sets rectDrag to a marker straddling the
// matching item edge.
int CWTKPopupMenuBar::FindDropIndex(CPoint point, CRect& rectDrag) const
{
    CRect rectClient;
    GetClientRect(rectClient);
    rectDrag.SetRectEmpty();
    if (m_Buttons.IsEmpty()) {
        rectDrag = CRect(rectClient.left, rectClient.top, rectClient.right, rectClient.top + 2 * kDropMarkerHalf);
        return 0;
    }
    const CWTKToolbarButton* pFirst = m_Buttons.GetHead();
    if (point.y < pFirst->GetRect().top) {
        const int y = pFirst->GetRect().top;
        rectDrag = CRect(rectClient.left, y - kDropMarkerHalf, rectClient.right, y + kDropMarkerHalf);
        return 0;
    }
    for (int i = 0; i < m_Buttons.GetCount(); i++) {
        const CWTKToolbarButton* pButton = m_Buttons.GetAt(i);
        const CRect rect = pButton->GetRect();
        if (point.y < rect.top || point.y >= rect.bottom)
            continue;
        // Example: an item from y=20 to y=40 with the point at y=32 is in the lower half (32>=30),
        // so it returns i+1 with the marker centred on y=40.
        const BOOL bLowerHalf = point.y >= rect.top + rect.Height() / 2;
        const int y = bLowerHalf ? rect.bottom : rect.top;
        rectDrag = CRect(rect.left, y - kDropMarkerHalf, rect.right, y + kDropMarkerHalf);
        return bLowerHalf ? i + 1 : i;
    }
    // Points in gaps or below every item drop at the end, with the marker placed near the client
    // bottom.
    rectDrag = CRect(rectClient.left, rectClient.bottom - kDropMarkerBottomGap, rectClient.right,
                     rectClient.bottom - kDropMarkerHalf);
    return GetCount();
}

std::unique_ptr<CWTKToolbarButton> CWTKPopupMenuBar::CreateDroppedButton(COleDataObject* pDataObject)
{
    std::unique_ptr<CWTKToolbarButton> pButton = CWTKToolBar::CreateDroppedButton(pDataObject);
    // Menu buttons pass through unchanged, and other buttons are rebuilt as menu buttons showing
    // text.
    if (pButton == nullptr || dynamic_cast<CWTKToolbarMenuButton*>(pButton.get()) != nullptr)
        return pButton;
    // A locked button loses its image in the menu copy. The result is null when the export fails
    // or the text ends up empty.
    const BOOL bLocked = pButton->IsLocked();
    auto pMenuButton = std::make_unique<CWTKToolbarMenuButton>(
        pButton->m_nID, nullptr, bLocked ? -1 : pButton->GetImage(), pButton->m_strText, pButton->m_bUserButton);
    pMenuButton->m_bText = TRUE;
    pMenuButton->m_bImage = !bLocked;
    if (!pButton->ExportToMenuButton(*pMenuButton) || pMenuButton->m_strText.IsEmpty())
        return nullptr;
    return pMenuButton;
}

// ---- Tooltips and command state ----

INT_PTR CWTKPopupMenuBar::OnToolHitTest(CPoint point, TTTOOLINFOA* pTI) const
{
    auto* pThis = const_cast<CWTKPopupMenuBar*>(this);
    const int iButton = pThis->HitTest(point);
    CWTKToolbarButton* pButton = GetButton(iButton);
    if (pButton == nullptr)
        return -1;
    // pTI may be null for a pure hit test; the index or id is still returned.
    if (pTI != nullptr) {
        pTI->uId = pButton->m_nID;
        pTI->hwnd = GetSafeHwnd();
        pTI->rect = pButton->GetRect();
    }
    // The index is returned when the button's own handler accepts the hit. Otherwise the command
    // id is used.
    if (pButton->OnToolHitTest(this, pTI) != 0)
        return iButton;
    return pButton->m_nID;
}

void CWTKPopupMenuBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    // The flag is stored so the bar can read it later, outside this update pass.
    m_bDisableControlsIfNoHandler = bDisableIfNoHndler;
    CWTKToolBar::OnUpdateCmdUI(pTarget, bDisableIfNoHndler);
}

LRESULT CWTKPopupMenuBar::OnIdleUpdateCmdUI(WPARAM /*wParam*/, LPARAM /*lParam*/)
{
    if (m_bTrackMode)
        return 0;
    // Pending delayed show or hide requests are applied before the visibility check, so a bar
    // about to appear gets updated.
    if (m_nStateFlags & (delayHide | delayShow))
        ApplyDelayedShow();
    CWnd* pParent = GetParent();
    if (!(GetStyle() & WS_VISIBLE) || pParent == nullptr || !pParent->IsWindowVisible())
        return 0;
    CWnd* pTarget = GetCommandTarget();
    auto* pFrame = dynamic_cast<CFrameWnd*>(pTarget);
    if (pFrame == nullptr)
        pFrame = GetParentFrame();
    if (pFrame == nullptr)
        return 0;
    // Disabling items without handlers happens only when the target itself is a frame with
    // automatic menu enabling on.
    OnUpdateCmdUI(pFrame, pTarget != nullptr && pTarget->IsFrameWnd() && pFrame->m_bAutoMenuEnable);
    return 0;
}

CWnd* CWTKPopupMenuBar::GetCommandTarget() const
{
    // In track mode there is no command target.
    if (m_bTrackMode)
        return nullptr;
    CWTKPopupMenu* pPopup = GetParentPopupMenu();
    // The parent popup becomes the target only when it has a message window; otherwise the base
    // class's choice applies.
    if (pPopup != nullptr && pPopup->GetMessageWnd() != nullptr)
        return pPopup;
    return CWTKToolBar::GetCommandTarget();
}

// ---- Customisation context menu ----

void CWTKPopupMenuBar::OnCustomizeMenuInit(CMenu* pMenu, int iButton)
{
    if (pMenu == nullptr)
        return;
    const CWTKToolbarButton* pButton = GetButton(iButton);
    // The image-only entry is always grayed for menu items. The other two are enabled only for
    // items that have an image.
    pMenu->EnableMenuItem(kCmdToolbarImage, MF_BYCOMMAND | MF_GRAYED);
    if (pButton == nullptr || pButton->GetImage() < 0) {
        pMenu->EnableMenuItem(kCmdToolbarText, MF_BYCOMMAND | MF_GRAYED);
        pMenu->EnableMenuItem(kCmdToolbarImageAndText, MF_BYCOMMAND | MF_GRAYED);
        return;
    }
    pMenu->EnableMenuItem(kCmdToolbarText, MF_BYCOMMAND | MF_ENABLED);
    pMenu->EnableMenuItem(kCmdToolbarImageAndText, MF_BYCOMMAND | MF_ENABLED);
    const BOOL bTextOnly = WTKGetCmdMgr()->IsMenuItemWithoutImage(pButton->m_nID);
    // The text-only entry is checked when the command manager lists the item as shown without an
    // image.
    pMenu->CheckMenuItem(kCmdToolbarText, MF_BYCOMMAND | (bTextOnly ? MF_CHECKED : MF_UNCHECKED));
}

void CWTKPopupMenuBar::OnToolbarText()
{
    if (const CWTKToolbarButton* pButton = GetButton(m_iSelected)) {
        // The change goes through the command manager and keys on the command id. The layout is
        // redone because the item's size changes.
        WTKGetCmdMgr()->EnableMenuItemImage(pButton->m_nID, FALSE);
        AdjustLayout();
    }
}

void CWTKPopupMenuBar::OnToolbarImageAndText()
{
    if (const CWTKToolbarButton* pButton = GetButton(m_iSelected)) {
        WTKGetCmdMgr()->EnableMenuItemImage(pButton->m_nID, TRUE);
        AdjustLayout();
    }
}

// ---- The popup chain ----

CWTKPopupMenu* CWTKPopupMenuBar::GetParentPopupMenu() const
{
    if (!::IsWindow(GetSafeHwnd()))
        return nullptr;
    // Only windows with a permanent CWnd mapping are found, so a parent that is not a
    // CWTKPopupMenu gives null.
    return dynamic_cast<CWTKPopupMenu*>(CWnd::FromHandlePermanent(::GetParent(GetSafeHwnd())));
}

CWTKPopupMenuBar* CWTKPopupMenuBar::GetParentPopupBar() const
{
    CWTKPopupMenu* pPopup = GetParentPopupMenu();
    CWTKPopupMenu* pParentPopup = pPopup != nullptr ? pPopup->GetParentPopupMenu() : nullptr;
    // Yields the bar of the popup one level up, or null when this popup has no parent popup.
    return pParentPopup != nullptr ? pParentPopup->GetMenuBar() : nullptr;
}

CWTKToolBar* CWTKPopupMenuBar::GetRootToolBar() const
{
    CWTKPopupMenu* pPopup = GetParentPopupMenu();
    // A broken chain's last popup visited has a parent popup, so no bar.
    return pPopup != nullptr ? pPopup->GetRootPopupMenu()->GetParentToolBar() : nullptr;
}

CWnd* CWTKPopupMenuBar::GetMessageTarget() const
{
    CWTKPopupMenu* pPopup = GetParentPopupMenu();
    // Null when the bar is not hosted in a popup or the popup has no message window.
    return pPopup != nullptr ? pPopup->GetMessageWnd() : nullptr;
}

// Looks through the ancestor popups' bars, nearest first and at most kMaxChainLength deep, then
// the root toolbar. It returns the first whose screen rectangle holds ptScreen.
CWTKToolBar* CWTKPopupMenuBar::FindParentBarAt(CPoint ptScreen) const
{
    CWTKPopupMenu* pPopup = GetParentPopupMenu();
    CWTKPopupMenu* pParent = pPopup != nullptr ? pPopup->GetParentPopupMenu() : nullptr;
    for (int nDepth = 0; pParent != nullptr && nDepth < CWTKPopupMenu::kMaxChainLength; nDepth++) {
        CWTKPopupMenuBar* pBar = pParent->GetMenuBar();
        if (pBar != nullptr && ::IsWindow(pBar->GetSafeHwnd())) {
            CRect rect;
            pBar->GetClientRect(rect);
            pBar->ClientToScreen(rect);
            if (rect.PtInRect(ptScreen))
                return pBar;
        }
        pPopup = pParent;
        pParent = pParent->GetParentPopupMenu();
    }
    CWTKToolBar* pRoot = GetRootToolBar();
    if (pRoot != nullptr && ::IsWindow(pRoot->GetSafeHwnd())) {
        CRect rect;
        pRoot->GetClientRect(rect);
        pRoot->ClientToScreen(rect);
        if (rect.PtInRect(ptScreen))
            return pRoot;
    }
    return nullptr;
}

void CWTKPopupMenuBar::SetCommandSentFlag(BOOL bSent)
{
    m_bCommandSent = bSent;
    // The flag spreads up through every ancestor popup bar, one call per level, until a bar has no
    // parent popup bar.
    if (CWTKPopupMenuBar* pParentBar = GetParentPopupBar())
        pParentBar->SetCommandSentFlag(bSent);
}
