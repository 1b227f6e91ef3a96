#include "ContentsTree.h"

#include "docview/FrameWnd.h"
#include "gdi/GdiObject.h"
#include "gdi/MemDC.h"
#include "win/MessageMap.h"
#include "win/PaintDC.h"

namespace {
// What the frame shows of the scroll bars: whether each is there, and where it stands.
struct ScrollBarsShown {
    LONG_PTR style;
    SCROLLINFO vert;
    SCROLLINFO horz;

    explicit ScrollBarsShown(HWND hWnd) : style(::GetWindowLongPtrA(hWnd, GWL_STYLE) & (WS_VSCROLL | WS_HSCROLL))
    {
        Read(hWnd, SB_VERT, vert);
        Read(hWnd, SB_HORZ, horz);
    }
    bool operator==(const ScrollBarsShown& other) const
    {
        return style == other.style && Same(vert, other.vert) && Same(horz, other.horz);
    }

private:
    static void Read(HWND hWnd, int nBar, SCROLLINFO& si)
    {
        si = SCROLLINFO {};
        si.cbSize = sizeof(si);
        si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        ::GetScrollInfo(hWnd, nBar, &si);
    }
    static bool Same(const SCROLLINFO& a, const SCROLLINFO& b)
    {
        return a.nMin == b.nMin && a.nMax == b.nMax && a.nPage == b.nPage && a.nPos == b.nPos;
    }
};
}  // namespace

BEGIN_MESSAGE_MAP(CContentsTree, CTreeCtrl)
    ON_MESSAGE(WM_NCCALCSIZE, OnNcCalcSize)
    ON_WM_SIZE()
    ON_WM_PAINT()
END_MESSAGE_MAP()

LRESULT CContentsTree::OnNcCalcSize(WPARAM wParam, LPARAM lParam)
{
    auto* pParams = reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam);
    if (!wParam || pParams == nullptr)
        return Default();
    // In: the new window rectangle, then the old one; both in the parent's coordinates.
    const CRect rectNew = pParams->rgrc[0];
    const CRect rectOld = pParams->rgrc[1];
    LRESULT lResult = Default();
    // The class asks for a whole repaint at any size change; a tree that keeps its place and its
    // width keeps its rows (OnSize makes sure nothing scrolled).
    if (rectNew.TopLeft() == rectOld.TopLeft() && rectNew.Width() == rectOld.Width())
        lResult &= ~static_cast<LRESULT>(WVR_HREDRAW | WVR_VREDRAW);
    return lResult;
}

void CContentsTree::OnSize(UINT nType, int cx, int cy)
{
    const CSize sizeOld = m_sizeClient;
    CRgn rgnWaiting;
    rgnWaiting.CreateRectRgn(0, 0, 0, 0);
    const BOOL bWaiting = ::GetUpdateRgn(m_hWnd, rgnWaiting, FALSE) != ERROR;
    const HTREEITEM hFirstVisible = GetFirstVisibleItem();
    const int nHorzPos = GetScrollPos(SB_HORZ);

    // The tree sets its scroll bars at every size change and they draw themselves at once; the
    // resize draws them again. Held meanwhile, they are drawn once, below.
    const BOOL bShown = (GetStyle() & WS_VISIBLE) != 0;
    if (bShown)
        HoldDrawing(TRUE);
    CTreeCtrl::OnSize(nType, cx, cy);
    // Its scroll bars may have come or gone meanwhile: the client size is read again.
    CRect rectClient;
    GetClientRect(&rectClient);
    m_sizeClient = rectClient.Size();
    if (!bShown)
        return;
    HoldDrawing(FALSE);
    FwRedrawFrame(m_hWnd);
    if (nType != SIZE_RESTORED || !bWaiting || rectClient.Width() != sizeOld.cx || sizeOld.cy <= 0 ||
        GetFirstVisibleItem() != hFirstVisible || GetScrollPos(SB_HORZ) != nHorzPos) {
        Invalidate(TRUE);
        return;
    }
    // Only the height changed and nothing scrolled: the rows drawn stay where they are.
    ::InvalidateRgn(m_hWnd, rgnWaiting, TRUE);
    if (rectClient.Height() > sizeOld.cy)
        InvalidateRect(CRect(0, sizeOld.cy, rectClient.Width(), rectClient.Height()), TRUE);
}

void CContentsTree::HoldDrawing(BOOL bHold)
{
    // Through the default handling, not the control's own: the window is marked as not drawing
    // (which also drops what waited to be painted) while the control goes on as if it drew.
    ::DefWindowProcA(m_hWnd, WM_SETREDRAW, bHold ? FALSE : TRUE, 0);
}

void CContentsTree::OnPaint()
{
    CPaintDC dc(this);  // paints the frame, scroll bars included, when it waits
    const CRect rectPaint(dc.m_ps.rcPaint);
    if (rectPaint.IsRectEmpty())
        return;
    // The control sets its scroll bars again whenever it draws its rows, and setting them draws
    // them: each size change would draw them twice, with the frame and from here. They were set
    // when the size or the rows changed, so the rows are drawn with the window marked as not
    // drawing, into a buffer shown once it is marked again.
    const ScrollBarsShown barsBefore(m_hWnd);
    CRect rectClientBefore;
    GetClientRect(&rectClientBefore);
    {
        CMemDC buffer(&dc, rectPaint);
        HoldDrawing(TRUE);
        SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(buffer.GetSafeHdc()), PRF_ERASEBKGND | PRF_CLIENT);
        HoldDrawing(FALSE);
    }
    if (ScrollBarsShown(m_hWnd) == barsBefore)
        return;
    // Set differently after all: the frame is drawn again. The rows are drawn already, unless a
    // bar came or went and the rows' area changed with it.
    CRect rectClient;
    GetClientRect(&rectClient);
    if (rectClient != rectClientBefore)
        RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
    else
        FwRedrawFrame(m_hWnd);
}
