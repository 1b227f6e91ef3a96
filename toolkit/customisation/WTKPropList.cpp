// The property list's life, layout, selection and editing. Mouse, keys and scrolling are in
// WTKPropListInput.cpp, painting in WTKPropListPaint.cpp.
#include "customisation/WTKPropList.h"

#include "customisation/WTKPropListConstants.h"

#include "command_bars/WTKToolbarMessages.h"
#include "foundation/WTKColorFunctions.h"
#include "foundation/WTKGlobalData.h"
#include "foundation/WTKUserSignals.h"
#include "foundation/WTKVisualManager.h"

#include "gdi/DC.h"
#include "win/ComboBox.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CWTKPropList, CWnd)

namespace {

// Captions for the two header columns; OnCreate inserts both through one HDITEMA and changes only
// pszText between the inserts.
constexpr const char kHeaderNameText[] = "Property";
constexpr const char kHeaderValueText[] = "Value";

}  // namespace

// Both the ANSI and the wide header notifications are mapped, so column tracking reaches the same
// handlers whichever form the header sends. Loss of focus by either in-place editor becomes a
// posted kWTKPropEditorLeftMsg rather than immediate work. Tooltip text requests for any tool id
// go to OnNeedTipText.
BEGIN_MESSAGE_MAP(CWTKPropList, CWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_SETTINGCHANGE()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDOWN()
    ON_WM_RBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSEWHEEL()
    ON_WM_VSCROLL()
    ON_WM_SETCURSOR()
    ON_WM_KEYDOWN()
    ON_WM_SYSKEYDOWN()
    ON_WM_CHAR()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_GETDLGCODE()
    ON_WM_CANCELMODE()
    ON_WM_SYSCOLORCHANGE()
    ON_WM_STYLECHANGED()
    ON_WM_DESTROY()
    ON_WM_NCPAINT()
    ON_MESSAGE(WM_SETFONT, OnSetFont)
    ON_MESSAGE(WM_GETFONT, OnGetFont)
    ON_WM_CTLCOLOR()
    ON_NOTIFY(HDN_ITEMCHANGEDA, kWTKPropListHeaderId, OnHeaderItemChanged)
    ON_NOTIFY(HDN_ITEMCHANGEDW, kWTKPropListHeaderId, OnHeaderItemChanged)
    ON_NOTIFY(HDN_TRACKA, kWTKPropListHeaderId, OnHeaderTrack)
    ON_NOTIFY(HDN_TRACKW, kWTKPropListHeaderId, OnHeaderTrack)
    ON_NOTIFY(HDN_ENDTRACKA, kWTKPropListHeaderId, OnHeaderEndTrack)
    ON_NOTIFY(HDN_ENDTRACKW, kWTKPropListHeaderId, OnHeaderEndTrack)
    ON_CONTROL(CBN_SELENDOK, kWTKPropInPlaceComboId, OnSelectCombo)
    ON_CONTROL(CBN_CLOSEUP, kWTKPropInPlaceComboId, OnCloseCombo)
    ON_CONTROL(EN_KILLFOCUS, kWTKPropInPlaceEditId, OnEditorKillFocus)
    ON_CONTROL(CBN_KILLFOCUS, kWTKPropInPlaceComboId, OnEditorKillFocus)
    ON_MESSAGE(kWTKPropEditorLeftMsg, OnEditorLeft)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTA, 0, 0xFFFF, OnNeedTipText)
END_MESSAGE_MAP()

CWTKPropList::CWTKPropList() = default;

// Destroying the window runs OnDestroy, which already deletes the properties, so the later
// DeleteAllProps finds an empty list. It still does the work for a list whose window was never
// created.
CWTKPropList::~CWTKPropList()
{
    if (GetSafeHwnd() != nullptr)
        DestroyWindow();
    DeleteAllProps();
}

// WS_VSCROLL and WS_CLIPCHILDREN are always added, so the list owns its scroll bar and does not
// paint over the header or an open editor. CS_DBLCLKS is what lets WM_LBUTTONDBLCLK arrive at all.
BOOL CWTKPropList::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(RegisterWndClass(CS_DBLCLKS, ClassArrowCursor()), nullptr,
                        dwStyle | WS_VSCROLL | WS_CLIPCHILDREN, rect, pParentWnd, nID);
}

int CWTKPropList::OnCreate(LPCREATESTRUCTA /*lpCreateStruct*/)
{
    // The header starts with zero size; AdjustLayout, reached through Init, gives it its place.
    // Returning -1 makes the window creation fail.
    if (!m_wndHeader.Create(WS_CHILD | WS_VISIBLE | HDS_HORZ, CRect(0, 0, 0, 0), this, kWTKPropListHeaderId))
        return -1;
    HDITEMA hdi = {};
    hdi.mask = HDI_TEXT | HDI_WIDTH | HDI_FORMAT;
    hdi.fmt = HDF_LEFT;
    hdi.pszText = const_cast<LPSTR>(kHeaderNameText);
    m_wndHeader.InsertItem(0, &hdi);
    hdi.pszText = const_cast<LPSTR>(kHeaderValueText);
    m_wndHeader.InsertItem(1, &hdi);
    m_ToolTip.Create(this, TTS_ALWAYSTIP);
    // Init must run after the header and tooltip exist: CreateFonts sends the font to the header,
    // and CalcSizes counts a header height only when the header window exists and is visible.
    Init();
    return 0;
}

void CWTKPropList::Init()
{
    CreateFonts();
    CalcSizes();
    // The description area's height is known from the start, so a list shown without a
    // border (no non-client paint yet) lays out its rows correctly at once.
    m_nDescrHeight = m_nRowHeight * 3 + m_nRowHeight / 2;
    // The exact description height is set above; the split column starts at half the client width,
    // the same rule OnSize applies on every resize.
    CRect rectClient;
    GetClientRect(rectClient);
    m_nLeftColumnWidth = rectClient.Width() / 2;
    ResetGroupColor();
    AdjustLayout();
}

HFONT CWTKPropList::GetFontHandle() const
{
    // With no font given by WM_SETFONT, or a null one, the stock DEFAULT_GUI_FONT is used, so
    // callers always get a usable handle.
    return m_hFont != nullptr ? m_hFont : static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
}

void CWTKPropList::CreateFonts()
{
    // The bold font is the current font's LOGFONT with only the weight raised. The old one is
    // deleted first so the same CFont can take the new font each time WM_SETFONT arrives.
    LOGFONTA lf = {};
    ::GetObjectA(GetFontHandle(), sizeof(lf), &lf);
    lf.lfWeight = FW_BOLD;
    m_fontBold.DeleteObject();
    m_fontBold.CreateFontIndirect(&lf);
    if (m_wndHeader.GetSafeHwnd() != nullptr)
        m_wndHeader.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(GetFontHandle()));
}

void CWTKPropList::CalcSizes()
{
    // Metrics come from the window's DC with the list font selected; the previous object is put
    // back before the DC is released.
    HDC hDC = ::GetDC(m_hWnd);
    const HGDIOBJ hOld = ::SelectObject(hDC, GetFontHandle());
    TEXTMETRICA tm = {};
    ::GetTextMetricsA(hDC, &tm);
    ::SelectObject(hDC, hOld);
    ::ReleaseDC(m_hWnd, hDC);
    // Row height is the text height plus padding, and a visible header gets one more padding. For
    // example, with tmHeight 13 the row is 13 + kWTKPropRowPadding and the header is 13 + 2 *
    // kWTKPropRowPadding.
    m_nRowHeight = tm.tmHeight + kWTKPropRowPadding;
    m_nHeaderHeight = 0;
    // A hidden or missing header leaves m_nHeaderHeight at 0, so the list starts at the client
    // top.
    if (m_wndHeader.GetSafeHwnd() != nullptr && (m_wndHeader.GetStyle() & WS_VISIBLE)) {
        m_nHeaderHeight = m_nRowHeight + kWTKPropRowPadding;
    }
}

void CWTKPropList::ResetGroupColor()
{
    const WTKGlobalData& g = WTKGetGlobalData();
    // Above 8 bits per pixel the face colour is scaled by kWTKPropGroupColorPercent; otherwise the
    // plain shadow colour is used. m_bGroupBarColor picks bar colours over button colours in both
    // cases.
    if (g.nBitsPerPixel > 8)
        m_clrGroupBackground =
            ScaleColorPercent(m_bGroupBarColor ? g.clrBarFace : g.clrBtnFace, kWTKPropGroupColorPercent);
    else
        m_clrGroupBackground = m_bGroupBarColor ? g.clrBarShadow : g.clrBtnShadow;
}

void CWTKPropList::AdjustLayout()
{
    if (GetSafeHwnd() == nullptr)
        return;
    CRect rectClient;
    GetClientRect(rectClient);
    // The header is made wider than the client by kWTKPropHeaderValueExtra.
    m_wndHeader.SetWindowPos(nullptr, rectClient.left, rectClient.top, rectClient.Width() + kWTKPropHeaderValueExtra,
                             m_nHeaderHeight, SWP_NOZORDER | SWP_NOACTIVATE);
    m_rectList = rectClient;
    m_rectList.top += m_nHeaderHeight;
    // std::max keeps the list bottom from rising above its top when the client is shorter than the
    // description area, so m_rectList never gets a negative height.
    if (m_bDescriptionArea && m_nDescrHeight > 0)
        m_rectList.bottom = std::max(m_rectList.top, m_rectList.bottom - m_nDescrHeight);
    // Order matters here: ReposProperties needs the new m_rectList, and SetScrollSizes needs the
    // m_nVertScrollTotal that ReposProperties computes.
    UpdateHeader();
    ReposProperties();
    SetScrollSizes();
}

void CWTKPropList::Relayout()
{
    AdjustLayout();
    if (GetSafeHwnd() != nullptr)
        Invalidate();
}

void CWTKPropList::UpdateHeader()
{
    if (m_wndHeader.GetSafeHwnd() == nullptr)
        return;
    CRect rectClient;
    GetClientRect(rectClient);
    HDITEMA hdi = {};
    hdi.mask = HDI_WIDTH;
    hdi.cxy = m_nLeftColumnWidth + kWTKPropHeaderNameExtra;
    m_wndHeader.SetItem(0, &hdi);
    hdi.cxy = rectClient.Width() + kWTKPropHeaderValueExtra;
    m_wndHeader.SetItem(1, &hdi);
}

void CWTKPropList::DeleteTooltipTools()
{
    if (m_ToolTip.GetSafeHwnd() == nullptr)
        return;
    // Tool ids run from 1 to m_nTooltipTools in the order ReposProperties gave them, so the same
    // ids are removed here.
    for (int i = 1; i <= m_nTooltipTools; i++)
        m_ToolTip.DelTool(this, static_cast<UINT_PTR>(i));
    m_nTooltipTools = 0;
}

void CWTKPropList::ReposProperties()
{
    m_lstTerminalProps.clear();
    DeleteTooltipTools();
    // Rows start above the list by the scrolled rows and one pixel more; EnsureVisible uses the
    // same top - 1. For example, with top 20, offset 3 and row height 18, yTop = 20 - 54 - 1 =
    // -35, so scrolled-out rows get negative positions.
    const int yTop = m_rectList.top - m_nVertScrollOffset * m_nRowHeight - 1;
    int y = yTop;
    // In alphabetic mode only the sorted terminal rows are laid out. Each top-level property first
    // clears its rects, so rows left out of the sorted list keep empty rects.
    if (m_bAlphabeticMode) {
        for (CWTKProp* pProp : m_lstProps) {
            pProp->ResetRects();  // group rows are not shown
            pProp->AddToSortedList(m_lstTerminalProps);
        }
        for (CWTKProp* pProp : m_lstTerminalProps)
            pProp->Reposition(y);
    } else {
        for (CWTKProp* pProp : m_lstProps)
            pProp->Reposition(y);
    }
    // The total counts laid-out rows. For example, if y advanced 180 pixels at row height 18, the
    // total is 10. A zero row height gives 0 instead of a division by zero.
    m_nVertScrollTotal = m_nRowHeight > 0 ? (y - yTop) / m_nRowHeight : 0;
    // Tooltip regions: one for the name and one for the value of each row in view.
    if (m_ToolTip.GetSafeHwnd() == nullptr)
        return;
    // Tools are added only for rows in view. A row gets a name tool ending at the split column,
    // and a value tool only when it has a value rect.
    for (CWTKProp* pProp : GetShownRows()) {
        if (!IsRowInView(pProp))
            continue;
        CRect rectName = pProp->m_rect;
        rectName.right = m_rectList.left + m_nLeftColumnWidth;
        m_ToolTip.AddTool(this, LPSTR_TEXTCALLBACKA, rectName, static_cast<UINT_PTR>(++m_nTooltipTools));
        if (!pProp->m_rectValue.IsRectEmpty())
            m_ToolTip.AddTool(this, LPSTR_TEXTCALLBACKA, pProp->m_rectValue, static_cast<UINT_PTR>(++m_nTooltipTools));
    }
}

std::vector<CWTKProp*> CWTKPropList::GetShownRows() const
{
    if (m_bAlphabeticMode)
        return m_lstTerminalProps;
    std::vector<CWTKProp*> lst;
    // The traversal is a depth-first preorder using an explicit stack. Pushing children in reverse
    // keeps screen order: for A (expanded, with A1 and A2) followed by B, the stack [B, A] yields
    // A, A1, A2, B. Children of collapsed rows are never pushed.
    std::vector<CWTKProp*> stack(m_lstProps.rbegin(), m_lstProps.rend());
    while (!stack.empty()) {
        CWTKProp* pProp = stack.back();
        stack.pop_back();
        lst.push_back(pProp);
        if (pProp->IsExpanded())
            stack.insert(stack.end(), pProp->m_lstSubItems.rbegin(), pProp->m_lstSubItems.rend());
    }
    return lst;
}

BOOL CWTKPropList::IsRowInView(const CWTKProp* pProp) const
{
    const CRect& rect = pProp->m_rect;
    // An empty rect means the row was not laid out, so it is never in view. A row merely touching
    // the list's top or bottom edge counts as in view.
    return !rect.IsRectEmpty() && rect.bottom >= m_rectList.top && rect.top <= m_rectList.bottom;
}

void CWTKPropList::SetScrollSizes()
{
    // The page is the number of whole rows that fit. The offset is clamped before the scroll info
    // is set, so shrinking the list cannot leave the position past its end. nPage is forced
    // non-negative because it is unsigned.
    m_nVertScrollPage = m_nRowHeight > 0 ? m_rectList.Height() / m_nRowHeight : 0;
    m_nVertScrollOffset = std::min(m_nVertScrollOffset, GetScrollUpperBound());
    SCROLLINFO si = {};
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    si.nMin = 0;
    si.nMax = m_nVertScrollTotal;
    si.nPage = static_cast<UINT>(std::max(m_nVertScrollPage, 0));
    si.nPos = m_nVertScrollOffset;
    SetScrollInfo(SB_VERT, &si, TRUE);
}

int CWTKPropList::AddProperty(CWTKProp* pProp, BOOL bRedraw)
{
    // A null property is rejected with -1. Any other property is owned by the list from here on
    // and deleted by DeleteAllProps. Without bRedraw the new row has no place until the next
    // Relayout.
    if (pProp == nullptr)
        return -1;
    pProp->SetOwnerList(this);
    m_lstProps.push_back(pProp);
    if (bRedraw)
        Relayout();
    return GetPropertyCount() - 1;
}

CWTKProp* CWTKPropList::GetProperty(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetPropertyCount())
        return nullptr;
    return m_lstProps[static_cast<size_t>(nIndex)];
}

void CWTKPropList::DeleteAllProps()
{
    // The editor belongs to a property about to go: it closes (and forgets it) first.
    if (m_pSel != nullptr && m_pSel->m_bInPlaceEdit)
        EndEditItem(FALSE);
    // The list is emptied by the swap before any delete, so m_lstProps is already empty while each
    // property is destroyed.
    m_pSel = nullptr;
    m_lstTerminalProps.clear();
    std::vector<CWTKProp*> lst;
    lst.swap(m_lstProps);
    for (CWTKProp* pProp : lst)
        delete pProp;
}

void CWTKPropList::RemoveAll()
{
    DeleteAllProps();
    // The offset returns to the top row so an emptied list is not left scrolled.
    m_nVertScrollOffset = 0;
    Relayout();
}

void CWTKPropList::SetAlphabeticMode(BOOL bSet)
{
    if (m_bAlphabeticMode == bSet)
        return;
    // A mode change replaces the set of shown rows, so any open editor is ended first (CloseEditor
    // tries to keep the text, else discards it), and scrolling restarts at the top.
    CloseEditor();
    m_bAlphabeticMode = bSet;
    m_nVertScrollOffset = 0;
    Relayout();
}

void CWTKPropList::EnableDescriptionArea(BOOL bEnable)
{
    m_bDescriptionArea = bEnable;
    Relayout();
}

void CWTKPropList::ExpandAll(BOOL bExpand)
{
    // The walk covers every property, including those under collapsed parents. Only groups and
    // properties with sub-items change state; leaves are still walked for their own children.
    std::vector<CWTKProp*> lst(m_lstProps);
    while (!lst.empty()) {
        CWTKProp* pProp = lst.back();
        lst.pop_back();
        if (pProp->IsGroup() || pProp->GetSubItemsCount() > 0)
            pProp->m_bExpanded = bExpand;
        lst.insert(lst.end(), pProp->m_lstSubItems.begin(), pProp->m_lstSubItems.end());
    }
    Relayout();
}

void CWTKPropList::InvalidateRow(CWTKProp* pProp)
{
    if (pProp == nullptr || GetSafeHwnd() == nullptr)
        return;
    CRect rect = pProp->m_rect;
    // For a non-group row with a value, only the name part is invalidated; callers that need the
    // value redrawn invalidate m_rectValue themselves, as SetCurSel does.
    if (!pProp->IsGroup() && pProp->HasValue())
        rect.right = m_rectList.left + m_nLeftColumnWidth;
    InvalidateRect(rect);
}

CRect CWTKPropList::GetDescriptionRect() const
{
    CRect rectClient;
    ::GetClientRect(m_hWnd, rectClient);
    return CRect(rectClient.left, m_rectList.bottom, rectClient.right, rectClient.bottom);
}

void CWTKPropList::SetCurSel(CWTKProp* pProp, BOOL bRedraw)
{
    CWTKProp* pOldSel = m_pSel;
    if (pOldSel == pProp)
        return;
    // The editor must end while m_pSel still names its property, because EndEditItem works on
    // m_pSel.
    if (pOldSel != nullptr && pOldSel->m_bInPlaceEdit)
        CloseEditor();
    m_pSel = pProp;
    OnChangeSelection(m_pSel, pOldSel);
    if (pOldSel != nullptr) {
        // The button rect is copied before it is emptied, so the old button's area can still be
        // repainted.
        const CRect rectButton = pOldSel->m_rectButton;
        pOldSel->m_rectButton.SetRectEmpty();
        if (bRedraw) {
            InvalidateRow(pOldSel);
            InvalidateRect(rectButton);
            InvalidateRect(pOldSel->m_rectValue);
        }
    }
    if (m_pSel != nullptr) {
        m_pSel->PlaceButton();
        if (bRedraw) {
            InvalidateRow(m_pSel);
            InvalidateRect(m_pSel->m_rectValue);
            if (m_bDescriptionArea) {
                CRect rectDescr = GetDescriptionRect();
                // Only the inside of the description area, inset by kWTKPropDescrLineOffset, is
                // repainted for the new description text.
                rectDescr.DeflateRect(kWTKPropDescrLineOffset, kWTKPropDescrLineOffset);
                InvalidateRect(rectDescr);
            }
        }
    }
    if (bRedraw && GetSafeHwnd() != nullptr)
        UpdateWindow();
}

void CWTKPropList::EnsureVisible(CWTKProp* pProp, BOOL bExpandParents)
{
    // A zero row height would divide by zero in the row index computation below.
    if (pProp == nullptr || m_nRowHeight == 0)
        return;
    if (bExpandParents) {
        for (CWTKProp* pParent = pProp->m_pParent; pParent != nullptr; pParent = pParent->m_pParent)
            pParent->m_bExpanded = TRUE;
        // Expanding parents changes the rows, so layout must run before the row's rect is read.
        AdjustLayout();
    }
    const CRect rect = pProp->m_rect;
    if (rect.IsRectEmpty() || (rect.top >= m_rectList.top - 1 && rect.bottom <= m_rectList.bottom))
        return;
    // A row cut by the top or bottom edge scrolls by just one row.
    if (rect.top < m_rectList.top - 1 && rect.bottom >= m_rectList.top) {
        SetScrollPosition(m_nVertScrollOffset - 1);
    } else if (rect.bottom > m_rectList.bottom && rect.top <= m_rectList.bottom) {
        SetScrollPosition(m_nVertScrollOffset + 1);
    } else {
        // Wholly outside: the row becomes the top row (above) or the bottom row (below).
        const int nRowIndex = m_nVertScrollOffset + (rect.top - (m_rectList.top - 1)) / m_nRowHeight;
        const int nPos = rect.top < m_rectList.top ? nRowIndex : nRowIndex - std::max(m_nVertScrollPage, 1) + 1;
        OnVScroll(SB_THUMBPOSITION, static_cast<UINT>(std::max(nPos, 0)), nullptr);
    }
    if (!pProp->m_rectButton.IsRectEmpty())
        InvalidateRect(pProp->m_rectButton);
}

BOOL CWTKPropList::EditItem(CWTKProp* pProp, LPPOINT lptClick)
{
    // Selecting first closes another row's editor. A row already editing returns TRUE without a
    // second OnEdit.
    if (pProp == nullptr || !pProp->IsEditable())
        return FALSE;
    if (pProp != m_pSel)
        SetCurSel(pProp);
    if (pProp->m_bInPlaceEdit)
        return TRUE;
    EnsureVisible(pProp);
    return pProp->OnEdit(lptClick);
}

BOOL CWTKPropList::EndEditItem(BOOL bUpdateData)
{
    CWTKProp* pProp = m_pSel;
    if (pProp == nullptr || !pProp->m_bInPlaceEdit)
        return TRUE;
    // Focus is read before OnUpdateValue and OnEndEdit run, since they may remove the editor
    // window. Focus goes back to the list only if the editor had it.
    const BOOL bHadFocus = pProp->m_pWndInPlace != nullptr && ::GetFocus() == pProp->m_pWndInPlace->GetSafeHwnd();
    if (bUpdateData && !pProp->OnUpdateValue()) {
        // A refused text: the editor stays open with the text selected.
        if (CWnd* pWnd = pProp->m_pWndInPlace) {
            pWnd->SendMessage(EM_SETSEL, 0, -1);
            if (bHadFocus)
                pWnd->SetFocus();
        }
        WTKBeep(MB_OK);
        return FALSE;
    }
    pProp->OnEndEdit();
    InvalidateRect(pProp->m_rect);
    if (bHadFocus && GetSafeHwnd() != nullptr)
        SetFocus();
    return TRUE;
}

void CWTKPropList::CloseEditor()
{
    // First an attempt to keep the text; if the value is refused, the text is discarded, so the
    // editor is always closed afterwards.
    if (!EndEditItem())
        EndEditItem(FALSE);
}

void CWTKPropList::OnPropertyChanged(CWTKProp* pProp) const
{
    if (GetSafeHwnd() == nullptr)
        return;
    // The owner receives the control id in WPARAM and the property in LPARAM. Nothing is sent
    // before the window exists.
    if (CWnd* pOwner = GetOwner())
        pOwner->SendMessage(WTKM_PROPERTYCHANGED, static_cast<WPARAM>(GetDlgCtrlID()), reinterpret_cast<LPARAM>(pProp));
}

BOOL CWTKPropList::PreTranslateMessage(MSG* pMsg)
{
    if (m_ToolTip.GetSafeHwnd() != nullptr && pMsg->message >= WM_MOUSEFIRST && pMsg->message <= WM_MOUSELAST)
        m_ToolTip.RelayEvent(pMsg);
    // Keys count when they are in the editor or any of its children, such as the edit part of a
    // combo. Enter commits only while CB_GETDROPPEDSTATE reports no open drop-down; otherwise it
    // goes on to the control. Escape always discards the text.
    if (pMsg->message == WM_KEYDOWN && m_pSel != nullptr && m_pSel->m_bInPlaceEdit &&
        m_pSel->m_pWndInPlace != nullptr &&
        (pMsg->hwnd == m_pSel->m_pWndInPlace->GetSafeHwnd() ||
         ::IsChild(m_pSel->m_pWndInPlace->GetSafeHwnd(), pMsg->hwnd))) {
        switch (pMsg->wParam) {
        case VK_RETURN:
            if (!m_pSel->m_pWndInPlace->SendMessage(CB_GETDROPPEDSTATE)) {
                EndEditItem();
                return TRUE;
            }
            break;
        case VK_ESCAPE:
            EndEditItem(FALSE);
            return TRUE;
        default:
            break;
        }
    }
    return CWnd::PreTranslateMessage(pMsg);
}

void CWTKPropList::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    // An open editor is positioned for the old layout, so it is closed. The split is reset to half
    // the new width, replacing any width set by dragging.
    CloseEditor();
    m_nLeftColumnWidth = cx / 2;
    AdjustLayout();
}

void CWTKPropList::OnSettingChange(UINT /*uFlags*/, LPCSTR /*lpszSection*/)
{
    AdjustLayout();
}

void CWTKPropList::OnStyleChanged(int /*nStyleType*/, LPSTYLESTRUCT /*lpStyleStruct*/)
{
    AdjustLayout();
}

LRESULT CWTKPropList::OnSetFont(WPARAM wParam, LPARAM lParam)
{
    // A null handle falls back to the stock font through GetFontHandle. The bold font, sizes and
    // layout all follow the new font, and LOWORD(lParam) is the WM_SETFONT redraw flag.
    m_hFont = reinterpret_cast<HFONT>(wParam);
    CreateFonts();
    CalcSizes();
    AdjustLayout();
    if (LOWORD(lParam) != 0)
        Invalidate();
    return 0;
}

LRESULT CWTKPropList::OnGetFont(WPARAM /*wParam*/, LPARAM /*lParam*/)
{
    return reinterpret_cast<LRESULT>(GetFontHandle());
}

HBRUSH CWTKPropList::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    // Only the selected property's own editor gets that property's brush. A null brush from the
    // property falls back to default handling.
    if (m_pSel != nullptr && m_pSel->m_pWndInPlace != nullptr && pWnd != nullptr &&
        pWnd->GetSafeHwnd() == m_pSel->m_pWndInPlace->GetSafeHwnd()) {
        if (HBRUSH hbr = m_pSel->OnCtlColor(pDC, nCtlColor))
            return hbr;
    }
    return static_cast<HBRUSH>(reinterpret_cast<HGDIOBJ>(Default()));
}

void CWTKPropList::OnSelectCombo()
{
    if (m_pSel != nullptr)
        m_pSel->OnSelectCombo();
}

void CWTKPropList::OnCloseCombo()
{
    if (m_pSel != nullptr)
        m_pSel->OnCloseCombo();
}

void CWTKPropList::OnEditorKillFocus()
{
    // The message is posted, not handled here, so the check in OnEditorLeft runs after focus has
    // settled on its new window.
    PostMessage(kWTKPropEditorLeftMsg);
}

BOOL CWTKPropList::IsFocusOutside() const
{
    const HWND hFocus = ::GetFocus();
    // Null focus counts as outside.
    return hFocus != m_hWnd && !::IsChild(m_hWnd, hFocus);
}

LRESULT CWTKPropList::OnEditorLeft(WPARAM /*wParam*/, LPARAM /*lParam*/)
{
    // The editor closes only when the property agrees through OnKillFocus.
    if (m_pSel != nullptr && m_pSel->m_bInPlaceEdit && IsFocusOutside() && m_pSel->OnKillFocus(CWnd::GetFocus()))
        CloseEditor();
    return 0;
}

void CWTKPropList::OnSetFocus(CWnd* pOldWnd)
{
    CWnd::OnSetFocus(pOldWnd);
    m_bFocused = TRUE;
    InvalidateRow(m_pSel);
}

void CWTKPropList::OnKillFocus(CWnd* pNewWnd)
{
    const HWND hNew = pNewWnd != nullptr ? pNewWnd->GetSafeHwnd() : nullptr;
    // When focus moves into a child, such as the editor, editing goes on and the list stays marked
    // focused. Anywhere else, editing ends (committing the text) when no row is selected or the
    // property agrees. The row repaints in both cases.
    if (hNew == nullptr || !::IsChild(m_hWnd, hNew)) {
        if (m_pSel == nullptr || m_pSel->OnKillFocus(pNewWnd))
            EndEditItem();
        m_bFocused = FALSE;
    }
    InvalidateRow(m_pSel);
    CWnd::OnKillFocus(pNewWnd);
}

UINT CWTKPropList::OnGetDlgCode()
{
    // Arrows and characters are claimed so a dialog parent does not take them for navigation.
    return DLGC_WANTARROWS | DLGC_WANTCHARS;
}

void CWTKPropList::OnSysColorChange()
{
    CWnd::OnSysColorChange();
    // The flag is cleared only for this one computation, so a colour change always recomputes from
    // button colours. The option itself is kept for later ResetGroupColor calls.
    const BOOL bOption = m_bGroupBarColor;
    m_bGroupBarColor = FALSE;
    ResetGroupColor();
    m_bGroupBarColor = bOption;
    Invalidate();
}

void CWTKPropList::OnDestroy()
{
    // Properties, and with them any editor, are deleted before the tooltip and its tools are
    // removed.
    DeleteAllProps();
    DeleteTooltipTools();
    if (m_ToolTip.GetSafeHwnd() != nullptr)
        m_ToolTip.DestroyWindow();
    CWnd::OnDestroy();
}

void CWTKPropList::OnNcPaint()
{
    CWnd::OnNcPaint();
    if (GetStyle() & WS_BORDER)
        CWTKVisualManager::GetInstance()->OnDrawControlBorder(this);
}

BOOL CWTKPropList::OnNeedTipText(UINT /*id*/, NMHDR* pNMH, LRESULT* pResult)
{
    auto* pTTT = reinterpret_cast<NMTTDISPINFOA*>(pNMH);
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    CWTKProp* pProp = HitTest(point);
    if (pProp == nullptr)
        return FALSE;
    // The text is kept in the member m_strTip because the tooltip reads lpszText after this
    // function returns. Empty text returns FALSE, so no tip is shown.
    m_strTip = point.x < m_rectList.left + m_nLeftColumnWidth ? pProp->GetNameTooltip() : pProp->GetValueTooltip();
    if (m_strTip.IsEmpty())
        return FALSE;
    m_ToolTip.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(GetFontHandle()));
    pTTT->lpszText = const_cast<LPSTR>(static_cast<LPCSTR>(m_strTip));
    *pResult = 0;
    return TRUE;
}
