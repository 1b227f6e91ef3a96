/*
 * A borderless popup frame that shows an origin toolbar's buttons in its own inner toolbar. Create
 * registers the window class once, fixes the anchor point and the origin bar, then creates the
 * window. OnCreate builds the inner bar across the parent bar's orientation, takes the origin's
 * buttons and captures the mouse, and RecalcLayout sizes the frame to the bar within the monitor's
 * work area. Close posts WM_CLOSE once. OnDestroy hands the buttons back, tells the parent button,
 * and ends the opening press in the button's bar.
 */
#include "command_bars/WTKDropDownFrame.h"

#include "command_bars/WTKDropDownToolbarButton.h"
#include "command_bars/WTKMenuSoundPlayer.h"
#include "command_bars/WTKPopupMenu.h"

#include "foundation/WTKGlobalData.h"

#include "docview/BarStyles.h"
#include "gdi/DC.h"
#include "win/PaintDC.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CWTKDropDownFrame, CMiniFrameWnd)

BEGIN_MESSAGE_MAP(CWTKDropDownFrame, CMiniFrameWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_DESTROY()
    ON_WM_ERASEBKGND()
    ON_WM_ACTIVATEAPP()
END_MESSAGE_MAP()

CString CWTKDropDownFrame::m_strClassName;

CWTKDropDownFrame::~CWTKDropDownFrame()
{
    // OnDestroy has already cleared m_pParentBtn, so this notifies the button only when the object
    // dies without its window having been destroyed.
    m_wndToolBar.ReleaseButtons(FALSE);
    if (m_pParentBtn != nullptr)
        m_pParentBtn->OnFrameDestroyed(this);
}

BOOL CWTKDropDownFrame::Create(CWnd* pWndOwner, int x, int y, CWTKDropDownToolBar* pToolBar)
{
    CWTKMenuSoundPlayer::Play(CWTKMenuSoundPlayer::kPopupSound);
    // The class is registered once per process and its name shared through the static member.
    // COLOR_BTNFACE + 1 is the system colour brush convention.
    if (m_strClassName.IsEmpty()) {
        LPCSTR lpszClass = RegisterWndClass(CS_SAVEBITS, ClassArrowCursor(),
                                            reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1)));
        if (lpszClass != nullptr)
            m_strClassName = lpszClass;
    }
    const HWND hWndOwner = pWndOwner != nullptr ? pWndOwner->GetSafeHwnd() : nullptr;
    // PostNcDestroy deletes the object, so on every FALSE return the caller must not touch the
    // object again.
    if (m_strClassName.IsEmpty() || pToolBar == nullptr) {
        PostNcDestroy();
        return FALSE;
    }

    // (-1, -1) requests the default place: the owner's client origin in screen coordinates, moved
    // by kDefaultOffset on both axes. With no owner it is screen (0, 0).
    if (x == -1 && y == -1) {
        POINT pt = {0, 0};
        if (hWndOwner != nullptr) {
            ::ClientToScreen(hWndOwner, &pt);
            pt.x += kDefaultOffset;
            pt.y += kDefaultOffset;
        }
        x = pt.x;
        y = pt.y;
    }
    m_x = x;
    m_y = y;
    m_pWndOriginToolbar = pToolBar;

    // Only the right-to-left layout bit is taken from the owner, so the frame mirrors like its
    // owner.
    const DWORD dwExStyle =
        hWndOwner != nullptr ? (static_cast<DWORD>(::GetWindowLongPtrA(hWndOwner, GWL_EXSTYLE)) & WS_EX_LAYOUTRTL) : 0;
    CWnd* pParent = pWndOwner != nullptr ? pWndOwner->GetOwner() : nullptr;
    // An empty rectangle at the point. RecalcLayout gives the real size later.
    const CRect rect(x, y, x, y);
    // A failed creation has deleted the object already.
    if (!CreateEx(dwExStyle, m_strClassName, "", WS_POPUP, rect, pParent, 0))
        return FALSE;
    ShowWindow(SW_SHOWNOACTIVATE);
    return TRUE;
}

void CWTKDropDownFrame::Close()
{
    // Makes Close idempotent. Posting also keeps the destruction out of the caller's own call
    // stack.
    if (m_bClosing)
        return;
    m_bClosing = TRUE;
    PostMessage(WM_CLOSE);
}

CWTKToolBar* CWTKDropDownFrame::GetParentToolBar() const
{
    if (m_pParentBtn == nullptr)
        return nullptr;
    auto* pBar = dynamic_cast<CWTKToolBar*>(m_pParentBtn->GetParentWnd());
    // Null when there is no parent button, when its parent is not a CWTKToolBar, or when that
    // window is gone.
    return pBar != nullptr && ::IsWindow(pBar->GetSafeHwnd()) ? pBar : nullptr;
}

BOOL CWTKDropDownFrame::IsParentBarHorizontal() const
{
    const CWTKToolBar* pBar = GetParentToolBar();
    // With no parent bar, the frame behaves as under a horizontal bar.
    return pBar == nullptr || (pBar->GetBarStyle() & CBRS_ORIENT_HORZ) != 0;
}

int CWTKDropDownFrame::OnCreate(LPCREATESTRUCTA lpcs)
{
    if (CMiniFrameWnd::OnCreate(lpcs) == -1 || m_pWndOriginToolbar == nullptr)
        return -1;
    // A horizontal parent bar drops down a vertical bar, and the reverse.
    const DWORD dwStyle = IsParentBarHorizontal() ? kVertBarStyle : kHorzBarStyle;
    if (!m_wndToolBar.CreateEx(this, CWTKToolBar::kFlatStyle, dwStyle, CRect(1, 1, 1, 1), kToolBarId))
        return -1;
    m_wndToolBar.SetBarStyle(m_wndToolBar.GetBarStyle() & ~CBRS_GRIPPER);
    CWnd* pOwner = m_pWndOriginToolbar->GetOwner();
    m_wndToolBar.SetOwner(pOwner != nullptr ? pOwner : m_pWndOriginToolbar->GetParent());
    m_wndToolBar.ShowButtonsOf(m_pWndOriginToolbar);
    m_wndToolBar.AdjustLayout();
    // The capture is taken last, once the bar is laid out.
    m_wndToolBar.SetCapture();
    return 0;
}

void CWTKDropDownFrame::RecalcLayout(BOOL /*bNotify*/)
{
    if (!::IsWindow(m_wndToolBar.GetSafeHwnd()))
        return;
    const BOOL bVertBar = (m_wndToolBar.GetBarStyle() & CBRS_ORIENT_HORZ) == 0;
    CSize size = m_wndToolBar.CalcSize(bVertBar);
    size.cx += kFrameExtra;
    size.cy += kFrameExtra;

    // The work area of the monitor that holds the button (or the requested point).
    CPoint ptAnchor(m_x, m_y);
    CRect rectButton;
    const CWTKToolBar* pParentBar = GetParentToolBar();
    if (pParentBar != nullptr) {
        rectButton = m_pParentBtn->GetRect();
        pParentBar->ClientToScreen(&rectButton);
        // The anchor is the button's centre in screen coordinates, which chooses the monitor for
        // the work area.
        ptAnchor = rectButton.CenterPoint();
    }
    const CRect rectWork = CWTKPopupMenu::GetWorkArea(ptAnchor);

    int x = m_x;
    int y = m_y;
    // On overflow to the right, the frame aligns with the work area's right edge less 1 pixel: x =
    // 1920 - 200 - 1 = 1719. Under a vertical bar it goes left of that bar instead.
    if (x + size.cx > rectWork.right) {
        if (pParentBar == nullptr || IsParentBarHorizontal()) {
            x = rectWork.right - size.cx - 1;
        } else {
            CRect rectBar;
            pParentBar->GetWindowRect(rectBar);
            x = rectBar.left - size.cx;
        }
    }
    if (y + size.cy > rectWork.bottom) {
        // Flips above the button: y - 22 (button height) - 300 (frame height) - kFlipGap. Without
        // a parent button, the bottom edge goes to the point instead.
        if (m_pParentBtn != nullptr && pParentBar != nullptr)
            y = y + rectButton.top - rectButton.bottom - size.cy - kFlipGap;
        else
            y -= size.cy;
    }
    // Clamped last, so the top-left corner stays visible even when the frame is larger than the
    // work area.
    x = std::max<int>(x, rectWork.left);
    y = std::max<int>(y, rectWork.top);
    SetWindowPos(nullptr, x, y, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

void CWTKDropDownFrame::OnSize(UINT /*nType*/, int cx, int cy)
{
    if (::IsWindow(m_wndToolBar.GetSafeHwnd()))
        m_wndToolBar.SetWindowPos(nullptr, kBarInset, kBarInset, cx - 2 * kBarInset, cy - 2 * kBarInset,
                                  SWP_NOZORDER | SWP_NOACTIVATE);
}

void CWTKDropDownFrame::OnPaint()
{
    CPaintDC dc(this);
    const WTKGlobalData& data = WTKGetGlobalData();
    CRect rect;
    GetClientRect(rect);
    // The two nested rectangles make a 2-pixel raised border in the bar colours.
    dc.Draw3dRect(rect, data.clrBarLight, data.clrBarDkShadow);
    rect.DeflateRect(1, 1);
    dc.Draw3dRect(rect, data.clrBarHilite, data.clrBarShadow);
}

BOOL CWTKDropDownFrame::OnEraseBkgnd(CDC* pDC)
{
    CRect rect;
    GetClientRect(rect);
    pDC->FillSolidRect(rect, WTKGetGlobalData().clrBarFace);
    // TRUE reports that the background is erased.
    return TRUE;
}

void CWTKDropDownFrame::OnActivateApp(BOOL bActive, DWORD dwThreadID)
{
    CMiniFrameWnd::OnActivateApp(bActive, dwThreadID);
    // The frame closes when the application loses activation, except while toolbars are being
    // customized.
    if (!bActive && !CWTKToolBar::IsCustomizeMode())
        Close();
}

void CWTKDropDownFrame::OnDestroy()
{
    // Any Close during teardown now posts nothing.
    m_bClosing = TRUE;
    // The source's buttons go back whole, laid out in their own bar again.
    m_wndToolBar.ReleaseButtons(TRUE);
    CWTKDropDownToolbarButton* pButton = m_pParentBtn;
    // Cleared before the notification, so the destructor does not notify a second time.
    m_pParentBtn = nullptr;
    if (pButton != nullptr) {
        CWnd* pBar = pButton->GetParentWnd();
        pButton->OnFrameDestroyed(this);
        if (pBar != nullptr && ::IsWindow(pBar->GetSafeHwnd())) {
            // The press that opened the frame ends in the button's bar.
            POINT pt {};
            ::GetCursorPos(&pt);
            pBar->ScreenToClient(&pt);
            // The WORD casts keep negative client coordinates as 16-bit values, as MAKELPARAM
            // packs them.
            pBar->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(static_cast<WORD>(pt.x), static_cast<WORD>(pt.y)));
            // The release may have rebuilt the bar: the button is used only while it is still there.
            auto* pToolBar = dynamic_cast<CWTKToolBar*>(pBar);
            // ButtonToIndex confirms the button still belongs to the bar before it is used.
            if (pToolBar != nullptr && ::IsWindow(pBar->GetSafeHwnd()) && pToolBar->ButtonToIndex(pButton) >= 0)
                pButton->OnCancelMode();
        }
    }
    CMiniFrameWnd::OnDestroy();
}

void CWTKDropDownFrame::PostNcDestroy()
{
    // The object is gone after this call, so nothing may follow that touches members.
    CMiniFrameWnd::PostNcDestroy();  // deletes the object
}
