/*
 * Keeps a toolbar command's combo box items (texts with 32-bit data), its selection and its text
 * in two parallel lists and plain fields. It mirrors them into a CComboBox child that is created
 * when the button gets a parent window and destroyed when it leaves one. Before the control goes
 * away, is archived or is copied, RebuildListsFromCombo pulls its items back into the lists; after
 * a load or a copy, FillComboFromLists pushes them into the control. NotifyCommand turns the
 * control's notifications into kept text or selection and copies them to every other combo button
 * of the same command. On a vertical bar the control is hidden and the button sizes and draws like
 * a plain button.
 */
#include "command_bars/WTKToolbarComboBoxButton.h"

#include "command_bars/WTKToolBar.h"

#include "foundation/WTKGlobalData.h"
#include "foundation/WTKMenuGlyphs.h"
#include "foundation/WTKVisualManager.h"
#include "foundation/WTKWorkspace.h"

#include "core/Archive.h"
#include "docview/BarStyles.h"
#include "gdi/DC.h"
#include "win/ComboBox.h"

#include <algorithm>

IMPLEMENT_SERIAL(CWTKToolbarComboBoxButton, CWTKToolbarButton, kToolbarButtonSchema)

namespace {

// The combo sits this far inside the button's left and right edges (a little more while it is
// being created, before its first placement).
constexpr int kComboMarginX = 1;
constexpr int kCreateMarginX = 2;
// Archived sizes outside this range are damage, not a user's choice.
constexpr int kMaxExtent = 4096;
// The box drawn for the control in customisation lists.
constexpr int kMinImageBoxWidth = 20;

// Keeps a stored width or height only inside 1..kMaxExtent: 0 or 5000 give nDefault, while 200
// stays 200.
int BoundedExtent(int nValue, int nDefault)
{
    return nValue > 0 && nValue <= kMaxExtent ? nValue : nDefault;
}

}  // namespace

CWTKToolbarComboBoxButton::CWTKToolbarComboBoxButton() = default;

// The style always gains WS_CHILD, WS_VISIBLE and WS_VSCROLL, whatever the caller passes; a width
// of 0 becomes kDefaultWidth (150).
CWTKToolbarComboBoxButton::CWTKToolbarComboBoxButton(UINT uiID, int iImage, DWORD dwStyle, int iWidth)
    : CWTKToolbarButton(uiID, iImage),
      m_dwStyle(dwStyle | WS_CHILD | WS_VISIBLE | WS_VSCROLL),
      m_iWidth(iWidth == 0 ? kDefaultWidth : iWidth)
{}

CWTKToolbarComboBoxButton::~CWTKToolbarComboBoxButton()
{
    // Takes the control's window down with the button; DestroyCombo also copes with a control
    // whose window is already gone.
    DestroyCombo();
}

BOOL CWTKToolbarComboBoxButton::HasCombo() const
{
    // A held control whose window is no longer valid counts as absent, so every method that
    // touches the control goes through this check.
    return m_pWndCombo && ::IsWindow(m_pWndCombo->GetSafeHwnd());
}

void CWTKToolbarComboBoxButton::DestroyCombo()
{
    if (!m_pWndCombo)
        return;
    // Only a live window is destroyed, but the object is freed in either case; the hot-edit look
    // is reset because no control is left to hover.
    if (::IsWindow(m_pWndCombo->GetSafeHwnd()))
        m_pWndCombo->DestroyWindow();
    m_pWndCombo.reset();
    m_bIsHotEdit = FALSE;
}

// ---- Items ----

CString CWTKToolbarComboBoxButton::GetItem(int iIndex) const
{
    // FindIndex walks the list from its head, so lookup time grows with the item count; negative
    // indexes are refused before the walk.
    POSITION pos = iIndex >= 0 ? m_lstItems.FindIndex(iIndex) : nullptr;
    return pos != nullptr ? m_lstItems.GetAt(pos) : CString();
}

DWORD CWTKToolbarComboBoxButton::GetItemData(int iIndex) const
{
    POSITION pos = iIndex >= 0 ? m_lstItemData.FindIndex(iIndex) : nullptr;
    // A missing item gives data 0, which cannot be told apart from an item stored with data 0.
    return pos != nullptr ? m_lstItemData.GetAt(pos) : 0;
}

int CWTKToolbarComboBoxButton::AddItem(LPCSTR lpszItem, DWORD dwData)
{
    // A null text is stored as an empty item, so the two lists still hold one entry each per item.
    const CString strItem(lpszItem != nullptr ? lpszItem : "");
    m_lstItems.AddTail(strItem);
    m_lstItemData.AddTail(dwData);
    // The returned index is the item's position in the lists. The control's own index from
    // AddString can differ, for example in a sorted combo, and the data is set at that position.
    const int iIndex = GetCount() - 1;
    if (HasCombo()) {
        const int iAdded = m_pWndCombo->AddString(strItem);
        if (iAdded >= 0)
            m_pWndCombo->SetItemData(iAdded, dwData);
    }
    OnAfterChangeItems();
    return iIndex;
}

void CWTKToolbarComboBoxButton::RemoveAllItems()
{
    // The hook runs while the old items are still there; the selection and text are cleared along
    // with them.
    OnBeforeRemoveItems();
    m_lstItems.RemoveAll();
    m_lstItemData.RemoveAll();
    m_iSelIndex = -1;
    m_strEdit.Empty();
    if (HasCombo())
        m_pWndCombo->ResetContent();
    OnAfterChangeItems();
}

void CWTKToolbarComboBoxButton::RebuildListsFromCombo()
{
    // Copies the control's current items, data and selection into the lists, so items added
    // straight to the combo survive destruction, archiving and copying. Without a live control it
    // does nothing.
    if (!HasCombo())
        return;
    OnBeforeRemoveItems();
    m_lstItems.RemoveAll();
    m_lstItemData.RemoveAll();
    const int nCount = m_pWndCombo->GetCount();
    for (int i = 0; i < nCount; i++) {
        CString strItem;
        m_pWndCombo->GetLBText(i, strItem);
        m_lstItems.AddTail(strItem);
        m_lstItemData.AddTail(static_cast<DWORD>(m_pWndCombo->GetItemData(i)));
    }
    // GetCurSel gives CB_ERR (-1) when nothing is selected, which is also the lists' value for no
    // selection.
    m_iSelIndex = m_pWndCombo->GetCurSel();
    OnAfterChangeItems();
}

void CWTKToolbarComboBoxButton::FillComboFromLists()
{
    if (!HasCombo())
        return;
    m_pWndCombo->ResetContent();
    // The data list is walked in step with the text list; if it is shorter, the extra items get
    // data 0.
    POSITION posData = m_lstItemData.GetHeadPosition();
    for (POSITION pos = m_lstItems.GetHeadPosition(); pos != nullptr;) {
        const int iAdded = m_pWndCombo->AddString(m_lstItems.GetNext(pos));
        const DWORD dwData = posData != nullptr ? m_lstItemData.GetNext(posData) : 0;
        if (iAdded >= 0)
            m_pWndCombo->SetItemData(iAdded, dwData);
    }
    // The kept selection is applied only when it names a loaded item, so a stale index leaves the
    // control unselected.
    if (m_iSelIndex >= 0 && m_iSelIndex < GetCount())
        m_pWndCombo->SetCurSel(m_iSelIndex);
}

void CWTKToolbarComboBoxButton::SetComboText(const CString& str)
{
    if (HasCombo())
        m_pWndCombo->SetWindowText(str);
}

BOOL CWTKToolbarComboBoxButton::SelectItem(int iIndex, BOOL bNotify)
{
    // An out-of-range index leaves the kept selection and text untouched.
    if (iIndex < 0 || iIndex >= GetCount())
        return FALSE;
    // The kept state changes before the control is checked, so a selection made with no control is
    // applied when one is created.
    m_iSelIndex = iIndex;
    m_strEdit = GetItem(iIndex);
    if (!HasCombo())
        return TRUE;
    // Nothing is notified when the control already shows this item, so re-selecting never re-sends
    // the command.
    if (m_pWndCombo->GetCurSel() == iIndex)
        return TRUE;
    if (m_pWndCombo->SetCurSel(iIndex) == CB_ERR)
        return FALSE;
    // This runs the CBN_SELENDOK path of NotifyCommand, which copies the selection to the
    // command's other buttons.
    if (bNotify)
        NotifyCommand(CBN_SELENDOK);
    return TRUE;
}

void CWTKToolbarComboBoxButton::SetDropDownHeight(int nHeight)
{
    // An out-of-range height falls back to the default; OnMove applies the new height to a live
    // control.
    m_nDropDownHeight = BoundedExtent(nHeight, kDefaultDropDownHeight);
    OnMove();
}

// ---- Archive ----

BOOL CWTKToolbarComboBoxButton::IsDropDownHeightStored()
{
    // With no workspace, or with a workspace that has read no version record (major -1), the
    // height is present. Otherwise it is present only in data newer than 4.71, so a 4.70 archive
    // reads no height and keeps the default of 150.
    const CWTKWorkspace* pWorkspace = WTKGetWorkspace();
    return pWorkspace == nullptr || pWorkspace->GetDataVersionMajor() == -1 ||
        pWorkspace->IsDataVersionAbove(kDropDownHeightMajor, kDropDownHeightMinor);
}

void CWTKToolbarComboBoxButton::SerializeContent(CArchive& ar)
{
    // Stores the texts with their count, then the data values with no count of their own, so a
    // reader takes the data count from the text count.
    if (ar.IsStoring()) {
        m_lstItems.Serialize(ar);
        for (POSITION pos = m_lstItemData.GetHeadPosition(); pos != nullptr;)
            ar << m_lstItemData.GetNext(pos);
        return;
    }
    // The old items go before reading, so a failed load leaves both lists empty rather than a mix
    // of old and new.
    OnBeforeRemoveItems();
    m_lstItems.RemoveAll();
    m_lstItemData.RemoveAll();
    try {
        m_lstItems.Serialize(ar);
        const INT_PTR nCount = m_lstItems.GetCount();
        ar.CheckCount(static_cast<DWORD_PTR>(nCount), sizeof(DWORD));
        for (INT_PTR i = 0; i < nCount; i++) {
            DWORD dwData = 0;
            ar >> dwData;
            m_lstItemData.AddTail(dwData);
        }
    } catch (...) {
        // Texts without their data are never kept.
        m_lstItems.RemoveAll();
        m_lstItemData.RemoveAll();
        // The exception goes on to the caller, and OnAfterChangeItems is not called for the
        // emptied lists.
        throw;
    }
    OnAfterChangeItems();
}

void CWTKToolbarComboBoxButton::Serialize(CArchive& ar)
{
    CWTKToolbarButton::Serialize(ar);
    // The drop-down height is always written: this code's archives carry it with or without a
    // workspace or its version record. Only a record of version 4.71 or older names an archive
    // written without it.
    if (ar.IsStoring()) {
        // The control's current items and selection are pulled into the lists first, so the
        // archive holds what the user sees.
        if (HasCombo())
            RebuildListsFromCombo();
        // This order is the one the loading branch reads back, field for field.
        ar << m_iWidth << m_dwStyle << m_iSelIndex << m_strEdit << m_nDropDownHeight;
        if (m_bSerializeContent)
            SerializeContent(ar);
        return;
    }

    // The values are read into locals first, so damaged numbers can be bounded before they reach
    // the fields.
    int iWidth = 0;
    DWORD dwStyle = 0;
    int iSelIndex = -1;
    CString strText;
    int nDropDownHeight = kDefaultDropDownHeight;
    ar >> iWidth >> dwStyle >> iSelIndex >> strText;
    if (IsDropDownHeightStored())
        ar >> nDropDownHeight;
    m_iWidth = BoundedExtent(iWidth, kDefaultWidth);
    // The control is always a visible child of its bar, whatever the archive says.
    m_dwStyle = (dwStyle & ~WS_POPUP) | WS_CHILD | WS_VISIBLE;
    m_nDropDownHeight = BoundedExtent(nDropDownHeight, kDefaultDropDownHeight);
    m_strEdit = strText;
    // The button's rectangle follows the loaded width, so the bar lays the button out at its
    // stored size.
    m_rect.right = m_rect.left + m_iWidth;
    if (m_bSerializeContent)
        SerializeContent(ar);
    // Pushes the loaded items into a control that already exists; without one this does nothing
    // and OnChangeParentWnd fills the control later.
    FillComboFromLists();
    // A stored index that names no loaded item selects nothing.
    m_iSelIndex = -1;
    // With a control, a valid index is shown and notified as a selection, so the command's other
    // buttons follow it.
    SelectItem(iSelIndex, TRUE);
}

void CWTKToolbarComboBoxButton::CopyStateFrom(const CWTKToolbarComboBoxButton& src)
{
    // Copying from itself would clear the very lists it reads from.
    if (&src == this)
        return;
    OnBeforeRemoveItems();
    m_lstItems.RemoveAll();
    m_lstItemData.RemoveAll();
    // AddTail with a list pointer appends copies of every entry in the source list.
    m_lstItems.AddTail(&src.m_lstItems);
    m_lstItemData.AddTail(&src.m_lstItemData);
    // The source's selection is kept only when it names one of the copied items; otherwise it
    // becomes -1.
    m_iSelIndex = src.m_iSelIndex >= 0 && src.m_iSelIndex < GetCount() ? src.m_iSelIndex : -1;
    m_strEdit = src.m_strEdit;
    OnAfterChangeItems();
    // The text is set after filling, so an editable combo shows the copied text even when that
    // text is not one of the items.
    FillComboFromLists();
    SetComboText(m_strEdit);
}

void CWTKToolbarComboBoxButton::CopyFrom(const CWTKToolbarButton& src)
{
    CWTKToolbarButton::CopyFrom(src);
    const auto* pSrc = dynamic_cast<const CWTKToolbarComboBoxButton*>(&src);
    if (pSrc == nullptr)
        return;
    // The source's live control may hold items that are not yet in its lists, so they are pulled
    // into those lists first.
    const_cast<CWTKToolbarComboBoxButton*>(pSrc)->RebuildListsFromCombo();
    CopyStateFrom(*pSrc);
    // Style, width, height and the store flag are copied after the state. The live control keeps
    // the style it was created with until it is created again.
    m_dwStyle = pSrc->m_dwStyle;
    m_iWidth = pSrc->m_iWidth;
    m_nDropDownHeight = pSrc->m_nDropDownHeight;
    m_bSerializeContent = pSrc->m_bSerializeContent;
}

void CWTKToolbarComboBoxButton::TakeStateFrom(const CWTKToolbarButton& src)
{
    // The first other combo of the command leads; the given button when there is none.
    const CWTKToolbarComboBoxButton* pFrom = nullptr;
    CObList listButtons;
    // The first combo button in the command's button list other than this one is the source, so a
    // new copy joins the state the others already share.
    CWTKToolBar::GetCommandButtons(m_nID, listButtons);
    for (POSITION pos = listButtons.GetHeadPosition(); pos != nullptr && pFrom == nullptr;) {
        auto* pOther = dynamic_cast<CWTKToolbarComboBoxButton*>(listButtons.GetNext(pos));
        if (pOther != nullptr && pOther != this)
            pFrom = pOther;
    }
    // With no other combo button, a src that is not a combo button leaves the state unchanged.
    if (pFrom == nullptr)
        pFrom = dynamic_cast<const CWTKToolbarComboBoxButton*>(&src);
    if (pFrom != nullptr)
        CopyStateFrom(*pFrom);
}

// ---- The control on the bar ----

CComboBox* CWTKToolbarComboBoxButton::CreateCombo(CWnd* pWndParent, const CRect& rect)
{
    // If Create fails, the unique_ptr deletes the object; on success the caller takes ownership of
    // the raw pointer.
    auto pWndCombo = std::make_unique<CComboBox>();
    if (!pWndCombo->Create(m_dwStyle, rect, pWndParent, m_nID))
        return nullptr;
    return pWndCombo.release();
}

void CWTKToolbarComboBoxButton::OnChangeParentWnd(CWnd* pWndParent)
{
    CWTKToolbarButton::OnChangeParentWnd(pWndParent);
    const HWND hWndParent = pWndParent ? pWndParent->GetSafeHwnd() : nullptr;
    // An existing control is kept while it is still a child of the new parent. Otherwise its items
    // go back into the lists before it is destroyed, so re-parenting loses nothing.
    if (m_pWndCombo) {
        if (hWndParent != nullptr && HasCombo() && ::GetParent(m_pWndCombo->GetSafeHwnd()) == hWndParent)
            return;
        RebuildListsFromCombo();
        DestroyCombo();
    }
    // A null parent only removes the control; the lists keep the items until a parent arrives.
    if (hWndParent == nullptr)
        return;

    // Example: a 150-wide button creates a 146-wide control, which OnMove then widens to 148
    // (one-pixel margins).
    CRect rect = m_rect;
    rect.InflateRect(-kCreateMarginX, 0);
    rect.bottom = rect.top + m_nDropDownHeight;
    m_pWndCombo.reset(CreateCombo(pWndParent, rect));
    if (!HasCombo()) {
        m_pWndCombo.reset();
        return;
    }
    // The control starts disabled while the bar is in customize mode or while the button is
    // disabled.
    m_pWndCombo->EnableWindow(!CWTKToolBar::IsCustomizeMode() && (m_nStyle & TBBS_DISABLED) == 0);
    OnMove();
    m_pWndCombo->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(WTKGetGlobalData().fontRegular.GetSafeHandle()));

    // If the control already has items after CreateCombo (a subclass may fill it there), the lists
    // take them; otherwise the lists fill the control.
    if (m_pWndCombo->GetCount() <= 0) {
        FillComboFromLists();
    } else {
        RebuildListsFromCombo();
    }
    // Here the text always follows the selected item and overrides a kept text that differs.
    if (m_iSelIndex >= 0 && m_iSelIndex < GetCount()) {
        m_strEdit = GetItem(m_iSelIndex);
        SetComboText(m_strEdit);
    } else {
        m_iSelIndex = -1;
    }
}

CSize CWTKToolbarComboBoxButton::OnCalculateSize(CDC* pDC, const CSize& sizeDefault, BOOL bHorz)
{
    // m_bHorz is kept for OnClick, OnShow and the label. On a vertical bar the control is hidden
    // and the button takes the plain size.
    m_bHorz = bHorz;
    if (!bHorz) {
        if (HasCombo())
            m_pWndCombo->ShowWindow(SW_HIDE);
        m_nLabelWidth = m_nLabelHeight = 0;
        return CWTKToolbarButton::OnCalculateSize(pDC, sizeDefault, bHorz);
    }
    // SW_SHOWNOACTIVATE shows the control without taking activation; a hidden button keeps its
    // control hidden.
    if (HasCombo() && !IsHidden())
        m_pWndCombo->ShowWindow(SW_SHOWNOACTIVATE);

    m_nLabelWidth = m_nLabelHeight = 0;
    // The label is measured word-wrapped inside the button width, and its height is added below
    // the combo.
    if (HasLabel() && pDC != nullptr) {
        CRect rectText(0, 0, m_iWidth, sizeDefault.cy);
        pDC->DrawText(m_strText, rectText, DT_CALCRECT | DT_CENTER | DT_WORDBREAK);
        m_nLabelWidth = rectText.Width();
        m_nLabelHeight = rectText.Height();
    }
    // When the control exists, its window rectangle sets the height. Example: width 150, a combo
    // 22 high and a 13-pixel label line give 150 x 35.
    int nComboHeight = sizeDefault.cy;
    if (HasCombo()) {
        CRect rectWindow;
        m_pWndCombo->GetWindowRect(rectWindow);
        nComboHeight = rectWindow.Height();
    }
    return CSize(m_iWidth, nComboHeight + m_nLabelHeight);
}

BOOL CWTKToolbarComboBoxButton::OnClick(CWnd*, BOOL)
{
    return HasCombo() && m_bHorz;
}

void CWTKToolbarComboBoxButton::OnMove()
{
    if (!HasCombo())
        return;
    // Half the extra border is taken off each side, then the control is inset by kComboMarginX at
    // left and right. Example: a 150-wide button with no extra border gives a 148-wide combo one
    // pixel in.
    CRect rect = m_rect;
    if (IsExtraSize()) {
        const CSize sizeExtra = CWTKVisualManager::GetInstance()->GetButtonExtraBorder();
        rect.DeflateRect(sizeExtra.cx / 2, sizeExtra.cy / 2);
    }
    m_pWndCombo->SetWindowPos(nullptr, rect.left + kComboMarginX, rect.top, rect.Width() - 2 * kComboMarginX,
                              m_nDropDownHeight, SWP_NOZORDER | SWP_NOACTIVATE);
    // Removes any selection highlight in the edit part after the move.
    m_pWndCombo->SetEditSel(-1, 0);
    // The rectangle is kept in the parent's client coordinates, where OnDraw uses its bottom as
    // the top of the label.
    m_pWndCombo->GetWindowRect(m_rectCombo);
    ::MapWindowPoints(nullptr, ::GetParent(m_pWndCombo->GetSafeHwnd()), reinterpret_cast<POINT*>(&m_rectCombo), 2);
}

void CWTKToolbarComboBoxButton::OnSize(int iSize)
{
    // A stretch from the bar sets the kept width, so the width is archived and used by the next
    // size calculation.
    m_iWidth = iSize;
    m_rect.right = m_rect.left + iSize;
    OnMove();
}

HWND CWTKToolbarComboBoxButton::GetHwnd()
{
    return HasCombo() ? m_pWndCombo->GetSafeHwnd() : nullptr;
}

BOOL CWTKToolbarComboBoxButton::NotifyCommand(int iNotifyCode)
{
    if (!HasCombo())
        return FALSE;
    // These three codes return TRUE so the bar posts the command; any other code, or a button with
    // no control, posts nothing.
    switch (iNotifyCode) {
    case CBN_SELCHANGE:
    case CBN_KILLFOCUS:
    case CBN_EDITUPDATE:
        return TRUE;
    case CBN_EDITCHANGE: {
        // The edited text is copied to every other combo button of the command without notifying
        // them, so no copy triggers another.
        m_pWndCombo->GetWindowText(m_strEdit);
        CObList listButtons;
        CWTKToolBar::GetCommandButtons(m_nID, listButtons);
        for (POSITION pos = listButtons.GetHeadPosition(); pos != nullptr;) {
            auto* pOther = dynamic_cast<CWTKToolbarComboBoxButton*>(listButtons.GetNext(pos));
            if (pOther == nullptr || pOther == this)
                continue;
            pOther->m_strEdit = m_strEdit;
            pOther->SetComboText(m_strEdit);
        }
        return TRUE;
    }
    case CBN_SELENDOK: {
        const int iSel = m_pWndCombo->GetCurSel();
        // A selection outside the lists, such as CB_ERR, posts no command.
        if (iSel < 0 || iSel >= GetCount())
            return FALSE;
        m_iSelIndex = iSel;
        m_strEdit = GetItem(iSel);
        CObList listButtons;
        CWTKToolBar::GetCommandButtons(m_nID, listButtons);
        for (POSITION pos = listButtons.GetHeadPosition(); pos != nullptr;) {
            auto* pOther = dynamic_cast<CWTKToolbarComboBoxButton*>(listButtons.GetNext(pos));
            // Followers are updated with bNotify FALSE, so the change does not bounce back through
            // their own NotifyCommand; a subclass can refuse through CanSelectionFollow.
            if (pOther != nullptr && pOther != this && pOther->CanSelectionFollow())
                pOther->SelectItem(iSel, FALSE);
        }
        return TRUE;
    }
    default:
        return FALSE;
    }
}

HBRUSH CWTKToolbarComboBoxButton::OnCtlColor(CDC* pDC, UINT)
{
    // The control's edit and list always use the system window colours, whatever the bar's look.
    pDC->SetTextColor(::GetSysColor(COLOR_WINDOWTEXT));
    pDC->SetBkColor(::GetSysColor(COLOR_WINDOW));
    return ::GetSysColorBrush(COLOR_WINDOW);
}

void CWTKToolbarComboBoxButton::OnGlobalFontsChanged()
{
    if (HasCombo())
        m_pWndCombo->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(WTKGetGlobalData().fontRegular.GetSafeHandle()));
}

void CWTKToolbarComboBoxButton::OnShow(BOOL bShow)
{
    if (!HasCombo())
        return;
    // The control is shown only on a horizontal bar; it is placed again first because the button
    // may have moved while it was hidden.
    if (bShow && m_bHorz) {
        OnMove();
        m_pWndCombo->ShowWindow(SW_SHOWNOACTIVATE);
    } else {
        m_pWndCombo->ShowWindow(SW_HIDE);
    }
}

void CWTKToolbarComboBoxButton::SetStyle(UINT nStyle)
{
    CWTKToolbarButton::SetStyle(nStyle);
    if (!HasCombo())
        return;
    // In customize mode the control is enabled only when the button is customizable; otherwise it
    // follows the disabled style.
    const BOOL bEnable = CWTKToolBar::IsCustomizeMode() ? IsCustomizable() : (nStyle & TBBS_DISABLED) == 0;
    m_pWndCombo->EnableWindow(bEnable);
}

void CWTKToolbarComboBoxButton::EnableWindow(BOOL bEnable)
{
    if (HasCombo())
        m_pWndCombo->EnableWindow(bEnable);
}

BOOL CWTKToolbarComboBoxButton::IsWindowVisible()
{
    return HasCombo() && m_pWndCombo->IsWindowVisible();
}

BOOL CWTKToolbarComboBoxButton::HasFocus() const
{
    if (!HasCombo())
        return FALSE;
    const HWND hWndCombo = m_pWndCombo->GetSafeHwnd();
    const HWND hWndFocus = ::GetFocus();
    // An open drop-down list counts as focus even when the focus window is elsewhere; IsChild
    // covers the edit part of an editable combo.
    return m_pWndCombo->GetDroppedState() ||
        (hWndFocus != nullptr && (hWndFocus == hWndCombo || ::IsChild(hWndCombo, hWndFocus)));
}

BOOL CWTKToolbarComboBoxButton::ExportToMenuButton(CWTKToolbarButton& menuButton) const
{
    CString strPrompt;
    // The part of the command's string resource after its first newline becomes the menu text.
    // Example: "Find text\nFind" gives "Find". Without a resource or a newline the text is left as
    // it is, and TRUE is returned in every case.
    if (m_nID != 0 && strPrompt.LoadString(m_nID)) {
        const int iNewLine = strPrompt.Find('\n');
        if (iNewLine >= 0)
            menuButton.m_strText = strPrompt.Mid(iNewLine + 1);
    }
    return TRUE;
}

// ---- Drawing ----

void CWTKToolbarComboBoxButton::OnDraw(CDC* pDC, const CRect& rect, CWTKImageStrip* pImages, BOOL bHorz,
                                       BOOL bCustomizeMode, BOOL bHighlight, BOOL bDrawBorder,
                                       BOOL bGrayDisabledButtons)
{
    // On a vertical bar, or with no control, the button draws as an ordinary button; otherwise the
    // control paints itself and only the label is drawn here.
    if (!HasCombo() || !bHorz) {
        CWTKToolbarButton::OnDraw(pDC, rect, pImages, bHorz, bCustomizeMode, bHighlight, bDrawBorder,
                                  bGrayDisabledButtons);
        return;
    }
    if (!HasLabel())
        return;
    CWTKVisualManager* pLook = CWTKVisualManager::GetInstance();
    COLORREF clrText = pLook->GetToolbarButtonTextColor(this, kButtonStateNormal);
    // Disabled takes precedence over hot, so a disabled label stays grayed while hovered.
    if (m_nStyle & TBBS_DISABLED)
        clrText = WTKGetGlobalData().clrGrayedText;
    else if (m_bIsHotEdit)
        clrText = pLook->GetToolbarButtonTextColor(this, kButtonStateHighlighted);
    const COLORREF clrOld = pDC->SetTextColor(clrText);
    const int iOldMode = pDC->SetBkMode(TRANSPARENT);
    CRect rectText = rect;
    // The label starts under the combo, at the bottom recorded by OnMove.
    rectText.top = m_rectCombo.bottom;
    pDC->DrawText(m_strText, rectText, DT_CENTER | DT_WORDBREAK);
    pDC->SetBkMode(iOldMode);
    pDC->SetTextColor(clrOld);
}

int CWTKToolbarComboBoxButton::DrawImage(CDC* pDC, CRect rectImage, BOOL bHighlight)
{
    const int nUsed = CWTKToolbarButton::DrawImage(pDC, rectImage, bHighlight);
    CRect rectBox = rectImage;
    // The box starts after the base image but leaves at least kMinImageBoxWidth before the right
    // edge. Example: a 0..100 rectangle with 90 used gives left 80, and after the inset the box
    // spans 82..98.
    rectBox.left = std::min(rectImage.left + nUsed, rectImage.right - kMinImageBoxWidth);
    rectBox.InflateRect(-2, -3);
    pDC->FillSolidRect(rectBox, ::GetSysColor(COLOR_WINDOW));
    pDC->Draw3dRect(rectBox, ::GetSysColor(COLOR_3DSHADOW), ::GetSysColor(COLOR_3DHILIGHT));
    CRect rectInner = rectBox;
    rectInner.DeflateRect(1, 1);
    pDC->Draw3dRect(rectInner, ::GetSysColor(COLOR_3DDKSHADOW), ::GetSysColor(COLOR_3DLIGHT));

    // The drop-down part: a square at the right of the box.
    rectInner.DeflateRect(1, 1);
    CRect rectButton = rectInner;
    // The drop-down square is as wide as the inner box is high, but never wider than the box
    // itself.
    rectButton.left = std::max(rectInner.left, rectInner.right - rectInner.Height());
    pDC->FillSolidRect(rectButton, ::GetSysColor(COLOR_3DFACE));
    pDC->Draw3dRect(rectButton, ::GetSysColor(COLOR_3DHILIGHT), ::GetSysColor(COLOR_3DSHADOW));
    const CSize sizeGlyph = CWTKMenuGlyphs::GetSize();
    const CPoint ptGlyph(rectButton.left + (rectButton.Width() - sizeGlyph.cx) / 2,
                         rectButton.top + (rectButton.Height() - sizeGlyph.cy) / 2);
    CWTKMenuGlyphs::Draw(pDC, CWTKMenuGlyphs::kArrowDown, ptGlyph);
    return nUsed;
}
