/*
 * Shows pages loaded from resource addresses and handles their navigation, scrolling, link focus,
 * text selection, copying and printing. A navigation request only records a pending navigation
 * with a new serial number and posts a registered message. The message handler drops stale
 * serials, lets OnBeforeNavigate2 cancel the request, then has Complete load the document, rebuild
 * the layout, choose the scroll position and update the history. Painting, hit testing and
 * printing all read m_layout, which Relayout rebuilds from m_document, m_fonts, the client width
 * and m_zoom. The selection is stored as text positions, so it stays on the same text across a
 * relayout. Link indices and the selection are reset whenever a new page completes.
 */
#include "html/HtmlView.h"

#include "gdi/MemDC.h"
#include "docview/FrameWnd.h"
#include "win/PaintDC.h"
#include "html/HtmlConstants.h"
#include "html/HtmlPainter.h"
#include "html/HtmlPrintDialog.h"
#include "html/ResUrl.h"
#include "win/CmdUI.h"
#include "win/ShellLauncher.h"
#include "win/WndLifeGuard.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The posted navigation; wParam is its serial number.
UINT NavigateMessage()
{
    // RegisterWindowMessage returns the same value for the same string each time, and the
    // function-level static means it is called only once.
    static const UINT message = ::RegisterWindowMessageA("FwHtmlViewNavigate");
    return message;
}

// Set during static initialization so that the ON_REGISTERED_MESSAGE entry in the message map can
// refer to it.
UINT g_navigateMessage = NavigateMessage();

bool OpensNewWindow(const std::string& target)
{
    // An empty target, or "_self", "_top" or "_parent" in any letter case, stays in this view. Any
    // other name, such as "_blank", goes to OnNewWindow2.
    return !target.empty() && lstrcmpiA(target.c_str(), "_self") != 0 && lstrcmpiA(target.c_str(), "_top") != 0 &&
        lstrcmpiA(target.c_str(), "_parent") != 0;
}

// How far a point lies beyond the view's extent 0 to size: negative before it, 0 inside it.
int Beyond(int at, int size)
{
    // Example with size 400: at -30 gives -30, at 0 and at 399 give 0, at 400 gives 1 and at 450
    // gives 51. The +1 makes the first pixel past the edge count as nonzero.
    return at < 0 ? at : at >= size ? at - size + 1 : 0;
}

// Farther out scrolls faster, up to a page a step.
int SelectionScrollStep(int beyond, int size)
{
    if (beyond == 0)
        return 0;
    // The distance past the edge is the step, raised to at least half a line step and capped at
    // the view size. Example: one pixel out gives kLineStep/2. Far past the edge of a view taller
    // than a line step gives the whole view size.
    int step = std::clamp(std::abs(beyond), HtmlConst::kLineStep / 2, std::max(HtmlConst::kLineStep, size));
    return beyond < 0 ? -step : step;
}

// A plain number is read as it is: the automation library, which converts the other kinds,
// is then not loaded for the zoom that every start sets.
bool ReadZoomLevel(VARIANT& in, LONG& level)
{
    // A value that is already VT_I4 is read directly.
    if (in.vt == VT_I4) {
        level = in.lVal;
        return true;
    }
    VARIANT value;
    VariantInit(&value);
    // On failure, level is left unchanged and the caller rejects the command.
    if (FAILED(VariantChangeType(&value, &in, 0, VT_I4)))
        return false;
    level = value.lVal;
    return true;
}

}  // namespace

IMPLEMENT_DYNCREATE(CHtmlView, CView)

BEGIN_MESSAGE_MAP(CHtmlView, CView)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_MESSAGE(WM_ERASEBKGND, OnEraseBackground)
    ON_WM_SIZE()
    ON_WM_VSCROLL()
    ON_WM_HSCROLL()
    ON_WM_MOUSEWHEEL()
    ON_MESSAGE(WM_MOUSEHWHEEL, OnMouseHWheel)
    ON_WM_KEYDOWN()
    ON_WM_SYSKEYDOWN()
    ON_WM_GETDLGCODE()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_CONTEXTMENU()
    ON_WM_RBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
    ON_WM_SETCURSOR()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_CAPTURECHANGED()
    ON_WM_TIMER()
    ON_REGISTERED_MESSAGE(g_navigateMessage, OnNavigateMessage)
    ON_COMMAND(ID_FILE_PRINT, OnFilePrint)
    ON_COMMAND(ID_EDIT_COPY, OnEditCopy)
    ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, OnUpdateEditCopy)
    ON_COMMAND(ID_EDIT_SELECT_ALL, OnEditSelectAll)
    ON_UPDATE_COMMAND_UI(ID_EDIT_SELECT_ALL, OnUpdateEditSelectAll)
END_MESSAGE_MAP()

CHtmlView::CHtmlView() : m_document(std::make_unique<CHtmlDocument>()), m_zoom(HtmlConst::kDefaultZoom) {}

CHtmlView::~CHtmlView() = default;

BOOL CHtmlView::PreCreateWindow(CREATESTRUCTA& cs)
{
    // CS_DBLCLKS is needed for WM_LBUTTONDBLCLK to arrive, which selects a word. A class supplied
    // by the caller is kept. If registration fails, the null class makes creation fail.
    if (!cs.lpszClass)
        cs.lpszClass = RegisterWndClass(CS_DBLCLKS, ClassArrowCursor(), nullptr);
    // The horizontal bar shows only while the page is wider than the view.
    cs.style |= WS_VSCROLL | WS_HSCROLL;
    return cs.lpszClass != nullptr;
}

int CHtmlView::OnCreate(LPCREATESTRUCTA lpCreateStruct)
{
    if (CView::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The first layout uses the client size of the new window. Until this point no window existed
    // to measure.
    Relayout();
    // A navigation asked for before the window existed goes now.
    if (m_hasPending)
        PostMessage(g_navigateMessage, m_navigationSerial);
    return 0;
}

// ---- Navigation -----------------------------------------------------------------

void CHtmlView::Navigate(LPCSTR lpszURL, DWORD, LPCSTR, LPCSTR, LPVOID, DWORD)
{
    Navigation navigation;
    // A null address becomes empty. The flags, target frame, headers and post data are not used.
    navigation.address = lpszURL ? lpszURL : "";
    Post(navigation);
}

void CHtmlView::Navigate2(LPCSTR lpszURL, DWORD dwFlags, LPCSTR lpszTargetFrameName, LPCSTR lpszHeaders,
                          LPVOID lpvPostData, DWORD dwPostDataLen)
{
    Navigate(lpszURL, dwFlags, lpszTargetFrameName, lpszHeaders, lpvPostData, dwPostDataLen);
}

void CHtmlView::GoBack()
{
    // m_historyIndex changes only when a navigation completes. Two GoBack calls before that both
    // target the same entry, and the second one replaces the first.
    int index = m_historyIndex - 1;
    if (index < 0 || index >= int(m_history.size()))
        return;
    Post({m_history[std::size_t(index)], NavigationKind::Back, index});
}

void CHtmlView::GoForward()
{
    int index = m_historyIndex + 1;
    if (index < 1 || index >= int(m_history.size()))
        return;
    Post({m_history[std::size_t(index)], NavigationKind::Forward, index});
}

void CHtmlView::Refresh()
{
    if (m_address.empty())
        return;
    // A refresh reloads the current address and carries no history index.
    Post({m_address, NavigationKind::Refresh, -1});
}

void CHtmlView::Post(Navigation navigation)
{
    if (navigation.address.size() > HtmlConst::kMaxAddressLength)
        navigation.address.resize(HtmlConst::kMaxAddressLength);
    // Only one pending navigation is kept. A newer Post overwrites one that has not run yet, and
    // the serial increment makes its already posted message stale.
    m_pending = std::move(navigation);
    m_hasPending = true;
    ++m_navigationSerial;
    // Without a window, OnCreate posts the message later.
    if (m_hWnd)
        PostMessage(g_navigateMessage, m_navigationSerial);
}

void CHtmlView::CompletePendingNavigation()
{
    // Runs the pending navigation now instead of waiting for the message. When the posted message
    // arrives it finds m_hasPending false and does nothing.
    if (m_hWnd && m_hasPending)
        OnNavigateMessage(m_navigationSerial, 0);
}

LRESULT CHtmlView::OnNavigateMessage(WPARAM wParam, LPARAM)
{
    // Only the last navigation asked for completes.
    if (!m_hasPending || wParam != m_navigationSerial)
        return 0;
    // Copied before the hooks run, because a hook may call Post and replace m_pending.
    Navigation navigation = m_pending;
    m_hasPending = false;
    if (navigation.kind != NavigationKind::Refresh) {
        // The hook may destroy the window or the view. The guard lets the code check for this
        // before touching members again.
        const CWndLifeGuard self(this);
        BOOL cancel = FALSE;
        // If OnBeforeNavigate2 starts another navigation, the serial changes and this navigation
        // gives way to the newer one.
        WPARAM serial = m_navigationSerial;
        OnBeforeNavigate2(navigation.address.c_str(), 0, nullptr, nullptr, &cancel);
        if (!self.IsAlive() || m_hWnd == nullptr || cancel || serial != m_navigationSerial)
            return 0;
    }
    Complete(navigation);
    return 0;
}

void CHtmlView::Complete(const Navigation& navigation)
{
    const std::string& address = navigation.address;
    auto document = std::make_unique<CHtmlDocument>();
    // Only resource addresses are loaded, without their anchor part and from m_modules. Any other
    // address, or a failed load, shows the error page for that address.
    bool loaded = CResUrl::IsResAddress(address) && document->Load(CResUrl::WithoutAnchor(address), m_modules);
    if (!loaded)
        document->LoadErrorPage(address);
    // Saved before Relayout, which clamps both scroll positions to the new page size.
    int previousTop = m_scrollTop;
    int previousLeft = m_scrollLeft;
    m_document = std::move(document);
    m_address = address;
    m_locationName = (loaded && !m_document->Title().empty()) ? m_document->Title() : address;
    // Link indices, focus and text positions all refer to the old layout, so each of them is reset
    // before the new layout is built.
    m_pressedLink = -1;
    SetHoverLink(-1);
    m_linkFocus.Reset();
    m_selection.Clear();
    EndSelecting();
    // Every new page starts at its left edge; a refresh keeps the place.
    m_scrollLeft = navigation.kind == NavigationKind::Refresh ? previousLeft : 0;
    // Relayout comes after m_scrollLeft is set, so the bars are built for the new page at its new
    // sideways position.
    Relayout();

    int top = 0;
    CResUrl url;
    // A refresh returns to the old height, clamped by ScrollTo. Otherwise top stays 0 unless the
    // address has an anchor that AnchorTop places.
    if (navigation.kind == NavigationKind::Refresh)
        top = previousTop;
    else if (CResUrl::Split(address, url) && !url.anchor.empty())
        m_layout.AnchorTop(url.anchor, top);
    ScrollTo(top);
    SetWindowText(address.c_str());
    Invalidate(FALSE);

    if (navigation.kind == NavigationKind::Back || navigation.kind == NavigationKind::Forward) {
        m_historyIndex = navigation.historyIndex;
    } else if (navigation.kind == NavigationKind::Normal && loaded) {
        // Drops the entries after the current one before appending. Example: history [a, b, c] at
        // index 0; loading d gives [a], then [a, d] at index 1. An address equal to the last entry
        // is not added twice, and beyond kMaxHistory the oldest entry goes. A refresh or a failed
        // load leaves the history unchanged.
        m_history.resize(std::size_t(m_historyIndex + 1));
        if (m_history.empty() || m_history.back() != address)
            m_history.push_back(address);
        if (m_history.size() > HtmlConst::kMaxHistory)
            m_history.erase(m_history.begin());
        m_historyIndex = int(m_history.size()) - 1;
    }
    if (!loaded)
        return;  // the error page: no title change, no document complete

    const CWndLifeGuard self(this);
    // A copy, so the string handed to OnTitleChange stays valid even if the hook completes another
    // page and reassigns m_locationName.
    std::string name = m_locationName;
    OnTitleChange(name.c_str());
    if (!self.IsAlive() || m_hWnd == nullptr)
        return;
    OnDocumentComplete(address.c_str());
}

// The navigation hooks do nothing here, so derived views override them to react or to cancel.
void CHtmlView::OnBeforeNavigate2(LPCSTR, DWORD, LPCSTR, LPCSTR, BOOL*) {}

void CHtmlView::OnTitleChange(LPCSTR) {}

void CHtmlView::OnDocumentComplete(LPCSTR) {}

void CHtmlView::OnNewWindow2(LPCSTR, LPCSTR, BOOL*) {}

void CHtmlView::OnShowContextMenu(CPoint) {}

CString CHtmlView::GetLocationName() const
{
    return CString(m_locationName.c_str());
}

CString CHtmlView::GetLocationURL() const
{
    return CString(m_address.c_str());
}

CString CHtmlView::GetLayoutDump() const
{
    return CString(m_layout.Dump(m_fonts).c_str());
}

// ---- Zoom and commands ----------------------------------------------------------

HRESULT CHtmlView::ExecWB(OLECMDID cmdID, OLECMDEXECOPT, VARIANT* pvaIn, VARIANT* pvaOut)
{
    switch (cmdID) {
    case OLECMDID_ZOOM:
        // A missing or VT_EMPTY input only queries the zoom.
        if (pvaIn && pvaIn->vt != VT_EMPTY) {
            LONG level = 0;
            // Valid levels run from 0 to kZoomLevels - 1. A value that cannot be converted, or one
            // out of range, gives E_INVALIDARG and leaves the zoom unchanged.
            if (!ReadZoomLevel(*pvaIn, level) || level < 0 || level >= HtmlConst::kZoomLevels)
                return E_INVALIDARG;
            SetZoom(int(level));
        }
        if (pvaOut) {
            // Any previous content of the output is released before it is overwritten with the
            // current level.
            if (pvaOut->vt != VT_EMPTY)
                VariantClear(pvaOut);
            pvaOut->vt = VT_I4;
            pvaOut->lVal = m_zoom;
        }
        return S_OK;
    case OLECMDID_REFRESH:
        Refresh();
        return S_OK;
    case OLECMDID_PRINT:
        OnFilePrint();
        return S_OK;
    default:
        // Commands other than zoom, refresh and print are reported as unsupported.
        return OLECMDERR_E_NOTSUPPORTED;
    }
}

void CHtmlView::SetZoom(int zoom)
{
    if (zoom == m_zoom)
        return;
    // The max with 1 keeps the divisions below from dividing by zero on an empty page.
    int oldHeight = std::max(1, m_layout.Height());
    int oldWidth = std::max(1, m_layout.ContentWidth());
    int oldTop = m_scrollTop;
    int oldLeft = m_scrollLeft;
    m_zoom = zoom;
    Relayout();
    // Keep the same part of the page in view.
    ScrollTo(int((long long)oldTop * m_layout.Height() / oldHeight));
    ScrollSidewaysTo(int((long long)oldLeft * m_layout.ContentWidth() / oldWidth));
    Invalidate(FALSE);
}

// ---- Layout, painting, scrolling -----------------------------------------------------

void CHtmlView::Relayout(BarDrawing drawing)
{
    RECT client {0, 0, 0, 0};
    // Without a window the layout is built for width 0.
    if (m_hWnd)
        GetClientRect(&client);
    m_layout.Build(*m_document, m_fonts, client.right - client.left, m_zoom);
    // A hover index past the end of the new link list is clamped to the last link, or to -1 when
    // the page has no links.
    m_hoverLink = std::min(m_hoverLink, int(m_layout.Links().size()) - 1);
    UpdateScrollBar(drawing);
}

CSize CHtmlView::ClientSize() const
{
    RECT client {0, 0, 0, 0};
    if (m_hWnd)
        ::GetClientRect(m_hWnd, &client);
    return CSize(client.right - client.left, client.bottom - client.top);
}

int CHtmlView::ClientHeight() const
{
    return ClientSize().cy;
}

int CHtmlView::ClientWidth() const
{
    return ClientSize().cx;
}

int CHtmlView::MaxScrollLeft() const
{
    return std::max(0, m_layout.ContentWidth() - ClientWidth());
}

void CHtmlView::UpdateScrollBar(BarDrawing drawing)
{
    if (!m_hWnd)
        return;
    // First the sideways bar: showing or hiding it changes the height the vertical one spans.
    UpdateSidewaysScrollBar(drawing);
    // Clamped here as well because a relayout can shorten the page below the current position.
    int maxTop = std::max(0, m_layout.Height() - ClientHeight());
    m_scrollTop = std::clamp(m_scrollTop, 0, maxTop);
    SCROLLINFO si {};
    // The bar stays (disabled when not needed) so that the width never changes.
    si.fMask = SIF_ALL | SIF_DISABLENOSCROLL;
    si.nMin = 0;
    // The range is 0 to height - 1 with the view height as the page size, so the thumb stops at
    // height minus view height, which is maxTop.
    si.nMax = std::max(0, m_layout.Height() - 1);
    si.nPage = UINT(std::max(0, ClientHeight()));
    si.nPos = m_scrollTop;
    SetScrollBarIfChanged(SB_VERT, si, drawing);
}

void CHtmlView::UpdateSidewaysScrollBar(BarDrawing drawing)
{
    m_scrollLeft = std::clamp(m_scrollLeft, 0, MaxScrollLeft());
    // Without SIF_DISABLENOSCROLL the bar hides itself while the whole width is in view.
    SCROLLINFO si {};
    si.fMask = SIF_ALL;
    si.nMin = 0;
    si.nMax = std::max(0, m_layout.ContentWidth() - 1);
    si.nPage = UINT(std::max(0, ClientWidth()));
    si.nPos = m_scrollLeft;
    SetScrollBarIfChanged(SB_HORZ, si, drawing);
}

void CHtmlView::SetScrollBarIfChanged(int nBar, SCROLLINFO& si, BarDrawing drawing)
{
    // Setting a bar redraws it at once, which costs more than laying out a page: a navigation
    // asks twice with the same values, and only a change is drawn.
    SCROLLINFO shown {};
    shown.cbSize = sizeof(shown);
    shown.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    // When reading the bar fails, the code falls through and sets it anyway.
    if (::GetScrollInfo(m_hWnd, nBar, &shown) && shown.nMin == si.nMin && shown.nMax == si.nMax &&
        shown.nPage == si.nPage && shown.nPos == si.nPos)
        return;
    // With BarDrawing::WithTheFrame the bar is set without redrawing, and the frame paints it
    // later.
    SetScrollInfo(nBar, &si, drawing == BarDrawing::Now ? TRUE : FALSE);
}

void CHtmlView::ScrollTo(int top)
{
    int maxTop = std::max(0, m_layout.Height() - ClientHeight());
    top = std::clamp(top, 0, maxTop);
    // Even when the position is unchanged, the bars are refreshed to match a possibly rebuilt
    // layout. SetScrollBarIfChanged makes this cheap when nothing differs.
    if (top == m_scrollTop) {
        UpdateScrollBar();
        return;
    }
    m_scrollTop = top;
    UpdateScrollBar();
    Invalidate(FALSE);
}

void CHtmlView::ScrollSidewaysTo(int left)
{
    left = std::clamp(left, 0, MaxScrollLeft());
    if (left == m_scrollLeft) {
        UpdateScrollBar();
        return;
    }
    m_scrollLeft = left;
    UpdateScrollBar();
    Invalidate(FALSE);
}

void CHtmlView::DrawPage(HDC hDC, const RECT& rcTarget, int nTop, int nLeft)
{
    // The page point (nLeft, nTop) lands on the top left of rcTarget. The ordered selection range
    // is passed so the painter can highlight it.
    CHtmlPainter::Paint(hDC, m_layout, m_fonts, POINT {rcTarget.left - nLeft, rcTarget.top - nTop}, rcTarget,
                        m_hoverLink, m_selection.Range(m_layout));
    DrawLinkFocus(hDC, rcTarget, nTop, nLeft);
}

void CHtmlView::DrawLinkFocus(HDC hDC, const RECT& rcTarget, int nTop, int nLeft)
{
    // Shown only while the keys come here, as the system's controls show theirs.
    if (m_hWnd == nullptr || ::GetFocus() != m_hWnd)
        return;
    // Each rectangle is moved from page coordinates to target coordinates and drawn only where it
    // touches the target. DrawFocusRect inverts pixels, so each rectangle is drawn once per paint.
    for (RECT rect : m_linkFocus.Rects(m_layout)) {
        ::OffsetRect(&rect, rcTarget.left - nLeft, rcTarget.top - nTop);
        RECT shown;
        if (::IntersectRect(&shown, &rect, &rcTarget))
            ::DrawFocusRect(hDC, &rect);
    }
}

void CHtmlView::OnPaint()
{
    CPaintDC dc(this);
    const CRect area(dc.m_ps.rcPaint);
    if (area.IsRectEmpty())
        return;
    // Painted off screen first: a page drawn run by run would flicker while scrolling.
    CMemDC buffer(&dc, area);
    // The page is drawn from the view's origin: area is in view coordinates.
    DrawPage(buffer.GetSafeHdc(), area, m_scrollTop + area.top, m_scrollLeft + area.left);
}

LRESULT CHtmlView::OnEraseBackground(WPARAM, LPARAM)
{
    // Returning nonzero tells Windows the background is handled, which avoids a flash of
    // background before the buffered paint.
    return TRUE;  // painting covers everything
}

void CHtmlView::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    // Only a width change moves text between lines. A height change alone keeps the layout and
    // only changes the bars.
    const bool bReflow = cx != m_layout.Width();
    const int oldTop = m_scrollTop;
    const int oldLeft = m_scrollLeft;
    // Drawn now, the bars would be drawn again with the frame once the size change is painted.
    if (bReflow)
        Relayout(BarDrawing::WithTheFrame);
    else
        UpdateScrollBar(BarDrawing::WithTheFrame);
    // Only taller or shorter, the lines stay where they were and the view keeps its bits: what
    // it gained is already invalid. At the end of a page it scrolls back as it grows, and then
    // every line moves.
    if (bReflow || m_scrollTop != oldTop || m_scrollLeft != oldLeft)
        Invalidate(FALSE);
}

void CHtmlView::OnVScroll(UINT nSBCode, UINT, CScrollBar*)
{
    // A page is the view height less one line step, and never less than one line step, so one line
    // of the old view stays visible.
    int page = std::max(HtmlConst::kLineStep, ClientHeight() - HtmlConst::kLineStep);
    switch (nSBCode) {
    case SB_LINEUP:
        ScrollTo(m_scrollTop - HtmlConst::kLineStep);
        break;
    case SB_LINEDOWN:
        ScrollTo(m_scrollTop + HtmlConst::kLineStep);
        break;
    case SB_PAGEUP:
        ScrollTo(m_scrollTop - page);
        break;
    case SB_PAGEDOWN:
        ScrollTo(m_scrollTop + page);
        break;
    case SB_TOP:
        ScrollTo(0);
        break;
    case SB_BOTTOM:
        // A target past the end is clamped by ScrollTo to the last full view.
        ScrollTo(m_layout.Height());
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        // Reads the live thumb position from the bar. The value passed with the message carries
        // only 16 bits.
        ScrollTo(TrackPosition(SB_VERT));
        break;
    default:
        break;
    }
}

void CHtmlView::OnHScroll(UINT nSBCode, UINT, CScrollBar*)
{
    int page = std::max(HtmlConst::kLineStep, ClientWidth() - HtmlConst::kLineStep);
    switch (nSBCode) {
    case SB_LINELEFT:
        ScrollSidewaysTo(m_scrollLeft - HtmlConst::kLineStep);
        break;
    case SB_LINERIGHT:
        ScrollSidewaysTo(m_scrollLeft + HtmlConst::kLineStep);
        break;
    case SB_PAGELEFT:
        ScrollSidewaysTo(m_scrollLeft - page);
        break;
    case SB_PAGERIGHT:
        ScrollSidewaysTo(m_scrollLeft + page);
        break;
    case SB_LEFT:
        ScrollSidewaysTo(0);
        break;
    case SB_RIGHT:
        ScrollSidewaysTo(MaxScrollLeft());
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        ScrollSidewaysTo(TrackPosition(SB_HORZ));
        break;
    default:
        break;
    }
}

int CHtmlView::TrackPosition(int nBar) const
{
    SCROLLINFO si {};
    si.cbSize = sizeof(si);
    si.fMask = SIF_TRACKPOS;
    if (!::GetScrollInfo(m_hWnd, nBar, &si))
        return nBar == SB_VERT ? m_scrollTop : m_scrollLeft;
    return si.nTrackPos;
}

int CHtmlView::WheelStep(UINT nSetting, int zDelta) const
{
    // Three lines are used if the system setting cannot be read, because the call then leaves
    // lines unchanged.
    UINT lines = 3;
    SystemParametersInfoA(nSetting, 0, &lines, 0);
    // The "one page per notch" setting becomes the view size measured in line steps, and at least
    // one.
    if (lines == WHEEL_PAGESCROLL)
        lines = UINT(
            std::max(1, (nSetting == SPI_GETWHEELSCROLLLINES ? ClientHeight() : ClientWidth()) / HtmlConst::kLineStep));
    // Capped at 100 lines per notch. Example: zDelta 120 with 3 lines gives 3 * kLineStep. A
    // negative delta gives a negative step.
    return zDelta * int(std::min(lines, 100u)) * HtmlConst::kLineStep / WHEEL_DELTA;
}

BOOL CHtmlView::OnMouseWheel(UINT nFlags, short zDelta, CPoint)
{
    // With Shift the wheel goes sideways: away from the reader is to the left.
    if (nFlags & MK_SHIFT)
        ScrollSidewaysTo(m_scrollLeft - WheelStep(SPI_GETWHEELSCROLLLINES, zDelta));
    else
        ScrollTo(m_scrollTop - WheelStep(SPI_GETWHEELSCROLLLINES, zDelta));
    return TRUE;
}

LRESULT CHtmlView::OnMouseHWheel(WPARAM wParam, LPARAM)
{
    // Tilted to the right, the delta is positive and the page moves on to the right.
    ScrollSidewaysTo(m_scrollLeft + WheelStep(SPI_GETWHEELSCROLLCHARS, GET_WHEEL_DELTA_WPARAM(wParam)));
    return 0;
}

void CHtmlView::OnKeyDown(UINT nChar, UINT, UINT)
{
    int page = std::max(HtmlConst::kLineStep, ClientHeight() - HtmlConst::kLineStep);
    // GetKeyState is negative while the key is held down.
    bool shift = GetKeyState(VK_SHIFT) < 0;
    switch (nChar) {
    case VK_UP:
        ScrollTo(m_scrollTop - HtmlConst::kLineStep);
        break;
    case VK_DOWN:
        ScrollTo(m_scrollTop + HtmlConst::kLineStep);
        break;
    case VK_LEFT:
        ScrollSidewaysTo(m_scrollLeft - HtmlConst::kLineStep);
        break;
    case VK_RIGHT:
        ScrollSidewaysTo(m_scrollLeft + HtmlConst::kLineStep);
        break;
    case VK_PRIOR:
        ScrollTo(m_scrollTop - page);
        break;
    case VK_NEXT:
        ScrollTo(m_scrollTop + page);
        break;
    case VK_SPACE:
        ScrollTo(m_scrollTop + (shift ? -page : page));
        break;
    case VK_HOME:
        ScrollTo(0);
        break;
    case VK_END:
        ScrollTo(m_layout.Height());
        break;
    case VK_TAB:
        // Ctrl+Tab and Alt+Tab go to default processing and do not move the link focus.
        if (GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0)
            Default();
        else
            MoveLinkFocus(shift);
        break;
    case VK_RETURN:
        // Enter with no focused link passes -1, which FollowLink ignores.
        FollowLink(GetFocusedLink());
        break;
    default:
        // Only Ctrl combinations that HandleSelectionKey takes are consumed. Every other key gets
        // default processing.
        if (!HandleSelectionKey(nChar))
            Default();
        break;
    }
}

void CHtmlView::OnSysKeyDown(UINT nChar, UINT, UINT)
{
    // Shift+F10 without Alt opens the menu as the keyboard does, at (-1, -1).
    if (nChar == VK_F10 && GetKeyState(VK_SHIFT) < 0 && GetKeyState(VK_MENU) >= 0)
        OnContextMenu(this, CPoint(-1, -1));
    else
        Default();
}

UINT CHtmlView::OnGetDlgCode()
{
    // Tab walks the links and the arrows scroll; with a link focused, Enter follows it.
    UINT code = DLGC_WANTARROWS | DLGC_WANTTAB | DLGC_WANTCHARS;
    // In a dialog, DLGC_WANTALLKEYS lets Enter reach OnKeyDown instead of pressing the default
    // button.
    if (GetFocusedLink() >= 0)
        code |= DLGC_WANTALLKEYS;
    return code;
}

void CHtmlView::OnSetFocus(CWnd*)
{
    Default();
    // The link focus rectangle is drawn only while the view has the focus, so gaining or losing
    // focus repaints it.
    if (GetFocusedLink() >= 0)
        Invalidate(FALSE);
}

void CHtmlView::OnKillFocus(CWnd*)
{
    Default();
    if (GetFocusedLink() >= 0)
        Invalidate(FALSE);
}

// ---- Context menu --------------------------------------------------------------

void CHtmlView::OnContextMenu(CWnd*, CPoint point)
{
    CRect client;
    GetClientRect(&client);
    if (point.x == -1 && point.y == -1) {
        // From the keyboard: below the focused link while it is in view, else at the top left.
        const RECT link = m_linkFocus.Bounds(m_layout);
        CPoint at(link.left - m_scrollLeft, link.bottom - m_scrollTop);
        if (::IsRectEmpty(&link) || !client.PtInRect(at))
            at = CPoint(0, 0);
        ClientToScreen(&at);
        point = at;
    } else {
        // The scroll bar has its own menu.
        CPoint inClient = point;
        ScreenToClient(&inClient);
        // A right click outside the client area is on a scroll bar and goes to default handling.
        if (!client.PtInRect(inClient)) {
            Default();
            return;
        }
    }
    OnShowContextMenu(point);
}

void CHtmlView::OnRButtonDown(UINT, CPoint)
{
    SetFocus();
    Default();
}

// ---- Links ----------------------------------------------------------------------

int CHtmlView::LinkAt(CPoint point) const
{
    return m_layout.HitTest(PagePoint(point));
}

void CHtmlView::SetHoverLink(int link)
{
    // Skipping an unchanged link avoids repainting and rewriting the status text on every mouse
    // move.
    if (link == m_hoverLink)
        return;
    m_hoverLink = link;
    Invalidate(FALSE);
    ShowLinkPrompt(link);
}

void CHtmlView::ShowLinkPrompt(int link)
{
    CFrameWnd* pFrame = m_hWnd ? GetParentFrame() : nullptr;
    if (pFrame == nullptr)
        return;
    // The status bar shows the address of the hovered link, or the idle text when no link is
    // hovered.
    if (link >= 0 && link < int(m_layout.Links().size()))
        pFrame->SetMessageText(m_layout.Links()[std::size_t(link)].address.c_str());
    else
        pFrame->SetMessageText(FW_IDS_IDLEMESSAGE);
}

void CHtmlView::OnMouseMove(UINT, CPoint point)
{
    if (m_selecting)
        DragSelectionTo(point);
    // A drag that selects text points at no link: the links it crosses keep their look, and only
    // the selection changes colours where it lies.
    int link = m_selecting && m_dragged ? -1 : LinkAt(point);
    // Leave tracking is requested only on entering a link from no link. Then WM_MOUSELEAVE clears
    // the hover when the pointer leaves the window.
    if (link >= 0 && m_hoverLink < 0) {
        TRACKMOUSEEVENT tme {};
        tme.cbSize = sizeof(tme);
        tme.dwFlags = TME_LEAVE;
        tme.hwndTrack = m_hWnd;
        TrackMouseEvent(&tme);
    }
    SetHoverLink(link);
    ::SetCursor(::LoadCursorA(nullptr, link >= 0 ? IDC_HAND : IDC_ARROW));
}

void CHtmlView::OnMouseLeave()
{
    SetHoverLink(-1);
}

BOOL CHtmlView::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    // Outside the client area the default cursors, such as the resize arrows, apply.
    if (nHitTest != HTCLIENT)
        return CWnd::OnSetCursor(pWnd, nHitTest, message);
    ::SetCursor(::LoadCursorA(nullptr, m_hoverLink >= 0 ? IDC_HAND : IDC_ARROW));
    return TRUE;
}

void CHtmlView::OnLButtonDown(UINT nFlags, CPoint point)
{
    SetFocus();
    int position = CHtmlSelection::PositionAt(m_layout, m_fonts, PagePoint(point));
    bool extend = (nFlags & MK_SHIFT) != 0;
    // A Shift+click extends the selection and follows no link.
    m_pressedLink = extend ? -1 : LinkAt(point);
    // A plain click collapses the selection to the clicked position. Shift keeps the anchor and
    // moves the focus.
    SetSelection(extend ? m_selection.Anchor() : position, position);
    m_selecting = true;
    m_dragged = false;
    m_pressPoint = m_dragPoint = point;
    // Capture keeps mouse moves coming while the pointer is outside the window, which drives
    // scrolling during a drag.
    SetCapture();
}

void CHtmlView::OnLButtonUp(UINT, CPoint point)
{
    int link = LinkAt(point);
    // Only a click follows a link: a press and release on it with no drag between.
    bool follow = link >= 0 && link == m_pressedLink && !m_dragged;
    m_pressedLink = -1;
    // The drag ends before following, because FollowLink may load another page.
    EndSelecting();
    if (follow)
        FollowLink(link);
}

void CHtmlView::MoveLinkFocus(bool bBackward)
{
    // When Move reports no change, the view neither scrolls nor repaints.
    if (!m_linkFocus.Move(m_layout, bBackward))
        return;
    ScrollIntoView(m_linkFocus.Bounds(m_layout));
    Invalidate(FALSE);
}

void CHtmlView::ScrollIntoView(const RECT& rcPage)
{
    const int height = ClientHeight();
    int top = m_scrollTop;
    // Example: view height 400, top 0, link from 350 to 500 gives top 100 + margin. The top edge
    // is checked second, so a link taller than the view shows its top.
    if (rcPage.bottom > top + height)
        top = rcPage.bottom - height + HtmlConst::kFocusScrollMargin;
    if (rcPage.top < top)
        top = rcPage.top - HtmlConst::kFocusScrollMargin;
    ScrollTo(top);
    // Sideways the same, and a link wider than the view shows its beginning.
    const int width = ClientWidth();
    int left = m_scrollLeft;
    if (rcPage.right > left + width)
        left = rcPage.right - width + HtmlConst::kFocusScrollMargin;
    if (rcPage.left < left)
        left = rcPage.left - HtmlConst::kFocusScrollMargin;
    ScrollSidewaysTo(left);
}

void CHtmlView::OnLButtonDblClk(UINT, CPoint point)
{
    SetFocus();
    // On blank space the word is empty, so the double click leaves an empty selection.
    HtmlTextRange word = CHtmlSelection::WordAt(m_layout, m_fonts, PagePoint(point));
    SetSelection(word.start, word.end);
    // The following button-up then follows no link, since a double click is not a click on a link.
    m_pressedLink = -1;
}

void CHtmlView::OnCaptureChanged(CWnd*)
{
    // Another window took the mouse: the drag ends where it is.
    m_selecting = false;
    if (m_hWnd)
        KillTimer(HtmlConst::kSelectionScrollTimer);
}

void CHtmlView::EndSelecting()
{
    bool wasSelecting = m_selecting;
    m_selecting = false;
    if (!m_hWnd)
        return;
    KillTimer(HtmlConst::kSelectionScrollTimer);
    // Capture is released only while the view still holds it from a drag.
    if (wasSelecting && ::GetCapture() == m_hWnd)
        ReleaseCapture();
}

void CHtmlView::DragSelectionTo(CPoint point)
{
    m_dragPoint = point;
    if (!m_dragged) {
        int dx = point.x - m_pressPoint.x, dy = point.y - m_pressPoint.y;
        // Moves within the system drag distance do not start a drag, so a slightly shaky click
        // still follows a link.
        if (std::abs(dx) <= GetSystemMetrics(SM_CXDRAG) && std::abs(dy) <= GetSystemMetrics(SM_CYDRAG))
            return;
        m_dragged = true;
        // Once the pointer really drags, the press no longer counts as a click on a link.
        m_pressedLink = -1;
    }
    SetSelection(m_selection.Anchor(), CHtmlSelection::PositionAt(m_layout, m_fonts, PagePoint(point)));
    // Held outside the view, the page scrolls on by itself until the pointer comes back.
    bool outside = point.y < 0 || point.y >= ClientHeight() || point.x < 0 || point.x >= ClientWidth();
    if (outside)
        SetTimer(HtmlConst::kSelectionScrollTimer, HtmlConst::kSelectionScrollInterval, nullptr);
    else
        KillTimer(HtmlConst::kSelectionScrollTimer);
}

void CHtmlView::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != HtmlConst::kSelectionScrollTimer) {
        Default();
        return;
    }
    // The timer stops itself once the drag has ended, or if it never really started.
    if (!m_selecting || !m_dragged) {
        KillTimer(HtmlConst::kSelectionScrollTimer);
        return;
    }
    ScrollWhileSelecting();
}

void CHtmlView::ScrollWhileSelecting()
{
    int height = ClientHeight(), width = ClientWidth();
    int beyondY = Beyond(m_dragPoint.y, height), beyondX = Beyond(m_dragPoint.x, width);
    // The pointer is back inside the view, so automatic scrolling stops.
    if (beyondY == 0 && beyondX == 0) {
        KillTimer(HtmlConst::kSelectionScrollTimer);
        return;
    }
    ScrollTo(m_scrollTop + SelectionScrollStep(beyondY, height));
    ScrollSidewaysTo(m_scrollLeft + SelectionScrollStep(beyondX, width));
    // The page moved under a stationary pointer, so the selection focus is placed again.
    SetSelection(m_selection.Anchor(), CHtmlSelection::PositionAt(m_layout, m_fonts, PagePoint(m_dragPoint)));
}

void CHtmlView::FollowLink(int link)
{
    if (link < 0 || link >= int(m_layout.Links().size()))
        return;
    // A copy, because navigating or a hook can rebuild the layout and its link list.
    CHtmlLink target = m_layout.Links()[std::size_t(link)];
    if (!OpensNewWindow(target.target)) {
        Navigate2(target.address.c_str());
        return;
    }
    const CWndLifeGuard self(this);
    BOOL cancel = FALSE;
    OnNewWindow2(target.address.c_str(), target.target.c_str(), &cancel);
    if (cancel || !self.IsAlive() || m_hWnd == nullptr)
        return;
    // Other addresses are never rendered here: the shell opens them.
    if (CResUrl::IsResAddress(target.address))
        Navigate2(target.address.c_str());
    else
        FwShellExecute(m_hWnd, "open", target.address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

// ---- Printing ---------------------------------------------------------------------

void CHtmlView::OnFilePrint()
{
    HDC dc = FwHtmlPrintDialog(m_hWnd);
    if (!dc)
        return;
    PrintDocument(dc);
    // The printer DC from the dialog is deleted here after printing.
    DeleteDC(dc);
}

int CHtmlView::PrintDocument(HDC hPrinterDC)
{
    int dpiX = GetDeviceCaps(hPrinterDC, LOGPIXELSX), dpiY = GetDeviceCaps(hPrinterDC, LOGPIXELSY);
    int pageWidth = GetDeviceCaps(hPrinterDC, HORZRES), pageHeight = GetDeviceCaps(hPrinterDC, VERTRES);
    // A device that reports no resolution or size prints nothing and returns 0.
    if (dpiX <= 0 || dpiY <= 0 || pageWidth <= 0 || pageHeight <= 0)
        return 0;
    // The screen layout scaled to the printer's resolution, narrowed when wider than the paper.
    long long layoutWidth = std::max(1, m_layout.ContentWidth());
    // The ratio scaleNum / scaleDen equals the smaller of dpiX / kLayoutDpi and pageWidth /
    // layoutWidth. Layout pixels keep their physical size unless the page would be wider than the
    // paper; then the width fits exactly.
    long long scaleNum =
        std::min<long long>((long long)dpiX * layoutWidth, (long long)pageWidth * HtmlConst::kLayoutDpi);
    long long scaleDen = (long long)HtmlConst::kLayoutDpi * layoutWidth;
    // Halving both values keeps their ratio nearly the same while keeping the mapping extents well
    // within int range.
    while (scaleNum > 1000000 || scaleDen > 1000000) {  // extents are ints
        scaleNum = std::max<long long>(1, scaleNum / 2);
        scaleDen = std::max<long long>(1, scaleDen / 2);
    }
    // The printable height in layout pixels: pageHeight divided by the vertical scale, scaleNum *
    // dpiY / (scaleDen * dpiX). It is clamped to at least 1 and to the largest layout extent.
    int pageLayoutHeight = int(std::clamp<long long>((long long)pageHeight * scaleDen * dpiX / (scaleNum * dpiY), 1,
                                                     HtmlConst::kMaxLayoutExtent));
    // Each entry is the layout y where a printed page begins.
    std::vector<int> starts = m_layout.PageStarts(pageLayoutHeight);

    std::string title = m_locationName;
    DOCINFOA doc {};
    doc.cbSize = sizeof(doc);
    doc.lpszDocName = title.c_str();
    if (StartDocA(hPrinterDC, &doc) <= 0)
        return 0;
    int printed = 0;
    for (std::size_t i = 0; i < starts.size(); ++i) {
        int top = starts[i];
        // The last page runs to the end of the layout.
        int bottom = i + 1 < starts.size() ? starts[i + 1] : m_layout.Height();
        if (StartPage(hPrinterDC) <= 0)
            break;
        int saved = SaveDC(hPrinterDC);
        // The anisotropic mapping makes one layout pixel scaleNum / scaleDen device units across
        // and that times dpiY / dpiX down, which corrects for printers whose pixels are not
        // square.
        SetMapMode(hPrinterDC, MM_ANISOTROPIC);
        SetWindowExtEx(hPrinterDC, int(scaleDen), int(scaleDen), nullptr);
        SetViewportExtEx(hPrinterDC, int(scaleNum), int(scaleNum * dpiY / dpiX), nullptr);
        RECT area {0, 0, int(layoutWidth), bottom - top};
        // Clipping stops content below the break, which belongs to the next page, from being drawn
        // on this one.
        IntersectClipRect(hPrinterDC, area.left, area.top, area.right, area.bottom);
        // The origin -top brings this page's first layout row to the top of the sheet. No link is
        // drawn as hovered.
        CHtmlPainter::Paint(hPrinterDC, m_layout, m_fonts, POINT {0, -top}, area, -1);
        RestoreDC(hPrinterDC, saved);
        if (EndPage(hPrinterDC) <= 0)
            break;
        ++printed;
    }
    // The document is closed even when a page fails. The return value counts only the completed
    // pages.
    EndDoc(hPrinterDC);
    return printed;
}

// ---- Selection and copying ----------------------------------------------------------

void CHtmlView::SetSelection(int anchor, int focus)
{
    HtmlTextRange before = m_selection.Range(m_layout);
    m_selection.Set(anchor, focus);
    HtmlTextRange after = m_selection.Range(m_layout);
    // The ranges are ordered, so only a change in the selected text repaints. Set(9, 5) after
    // Set(5, 9) repaints nothing.
    if (m_hWnd && (before.start != after.start || before.end != after.end))
        Invalidate(FALSE);
}

BOOL CHtmlView::HasSelection() const
{
    return !m_selection.IsEmpty(m_layout);
}

void CHtmlView::SelectAll()
{
    // From the first position to the end of the text.
    SetSelection(0, int(m_layout.Text().size()));
}

CString CHtmlView::GetSelectedText() const
{
    return CString(m_selection.Text(m_layout).c_str());
}

BOOL CHtmlView::CopySelection()
{
    if (!HasSelection())
        return FALSE;
    // Copies the Unicode text, in which a no-break space becomes a plain one.
    return CHtmlSelection::PutOnClipboard(m_hWnd, m_selection.UnicodeText(m_layout));
}

bool CHtmlView::HandleSelectionKey(UINT nChar)
{
    // In a frame, its accelerators turn these keys into commands before the view sees them.
    if (GetKeyState(VK_CONTROL) >= 0 || GetKeyState(VK_MENU) < 0)
        return false;
    if (nChar == 'A') {
        SelectAll();
        return true;
    }
    // Ctrl+Insert copies as well as Ctrl+C.
    if (nChar == 'C' || nChar == VK_INSERT) {
        CopySelection();
        return true;
    }
    return false;
}

void CHtmlView::OnEditCopy()
{
    CopySelection();
}

void CHtmlView::OnUpdateEditCopy(CCmdUI* pCmdUI)
{
    // Copy is enabled only while some text is selected.
    pCmdUI->Enable(HasSelection());
}

void CHtmlView::OnEditSelectAll()
{
    SelectAll();
}

void CHtmlView::OnUpdateEditSelectAll(CCmdUI* pCmdUI)
{
    // Select All is disabled on a page that has no text.
    pCmdUI->Enable(!m_layout.Text().empty());
}
