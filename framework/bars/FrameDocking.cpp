// The frame's docking calls (declared with CFrameWnd in the document layer).
#include "bars/ControlBar.h"
#include "bars/DockBar.h"
#include "bars/DockContext.h"
#include "bars/DockState.h"
#include "bars/MiniDockFrameWnd.h"
#include "core/Exception.h"
#include "docview/FrameDockingHooks.h"

#include <algorithm>
#include <vector>

namespace {
// The sides in creation order: top and bottom span the frame, left and right fit between.
const struct {
    // The alignment flag a bar's dock style must carry to dock on this side; it is also ORed into
    // the style the side's dock bar is created with.
    DWORD dwAlign;
    // The child id the side's dock bar is created with, and the id GetControlBar finds it by
    // later.
    UINT nID;
} kDockSides[] = {
    {CBRS_ALIGN_TOP, FW_IDW_DOCKBAR_TOP},
    {CBRS_ALIGN_BOTTOM, FW_IDW_DOCKBAR_BOTTOM},
    {CBRS_ALIGN_LEFT, FW_IDW_DOCKBAR_LEFT},
    {CBRS_ALIGN_RIGHT, FW_IDW_DOCKBAR_RIGHT},
};

// A drag rectangle this close to a dock bar docks there (an empty dock bar has no size).
constexpr int kDockSnap = 8;

// Returns the mini frame around a floating bar's dock bar. Returns null for a bar docked in the
// main frame, or when the dock bar's parent is some other kind of window.
CMiniDockFrameWnd* FloatingFrameOf(CControlBar* pBar)
{
    if (!pBar->IsFloating())
        return nullptr;
    CWnd* pFrame = pBar->m_pDockBar->GetParent();
    return pFrame && pFrame->IsKindOf(RUNTIME_CLASS(CMiniDockFrameWnd)) ? static_cast<CMiniDockFrameWnd*>(pFrame)
                                                                        : nullptr;
}

// Lays a floating frame out and shows it while it has a visible bar; hides it otherwise.
void RefreshFloatingFrame(CMiniDockFrameWnd* pFrame)
{
    // A frame whose window is already gone is left alone.
    if (!pFrame || !pFrame->m_hWnd)
        return;
    // The count of visible bars decides, not the count of docked bars, so a frame that holds only
    // hidden bars goes out of sight.
    if (pFrame->m_wndDockBar.GetDockedVisibleCount() > 0) {
        // The layout runs before the frame is shown, so it appears at its fitted size.
        pFrame->RecalcLayout();
        if (!pFrame->IsWindowVisible()) {
            // SW_SHOWNA shows the frame without taking activation from the main frame.
            pFrame->ShowWindow(SW_SHOWNA);
            // Its caption is active with its owner's, like every floating palette's.
            HWND hWndOwner = ::GetWindow(pFrame->m_hWnd, GW_OWNER);
            if (hWndOwner && ::GetActiveWindow() == hWndOwner)
                pFrame->SendMessage(WM_NCACTIVATE, TRUE);
        }
    } else if (pFrame->IsWindowVisible()) {
        pFrame->ShowWindow(SW_HIDE);
    }
}

// Keeps a top-left point inside the virtual screen, with kDockStateMinVisible pixels of room to
// its right and below. For a screen running from 0 to 1920 with margin m, an x of 2500 becomes
// 1920 - m and an x of -40 becomes 0. The lower bound is applied last, so on a screen narrower
// than m the left edge wins.
CPoint ClampToScreen(CPoint pt)
{
    CRect rectScreen = CDockState::GetVirtualScreenRect();
    pt.x = std::max<int>(rectScreen.left, std::min<int>(pt.x, (int)rectScreen.right - kDockStateMinVisible));
    pt.y = std::max<int>((int)rectScreen.top, std::min<int>(pt.y, (int)rectScreen.bottom - kDockStateMinVisible));
    return pt;
}

}  // namespace

// The frame's own dock bar class is used only when it is set, derives from CDockBar and
// CreateObject yields an object; in every other case a plain CDockBar is made.
CDockBar* CFrameWnd::NewDockBar() const
{
    if (m_pDockBarClass && m_pDockBarClass->IsDerivedFrom(RUNTIME_CLASS(CDockBar))) {
        if (CObject* pObject = m_pDockBarClass->CreateObject())
            return static_cast<CDockBar*>(pObject);
    }
    return new CDockBar;
}

// Only sides named in dwDockStyle that have no dock bar yet are created, so repeated calls add
// just the missing sides.
void CFrameWnd::EnableDocking(DWORD dwDockStyle)
{
    for (const auto& side : kDockSides) {
        if (!(dwDockStyle & side.dwAlign) || GetControlBar(side.nID))
            continue;
        CDockBar* pDockBar = NewDockBar();
        pDockBar->m_bAutoDelete = TRUE;
        if (!pDockBar->Create(this, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | side.dwAlign,
                              side.nID)) {
            // The object is deleted here only when its window was never made; one that has a
            // window is not deleted here.
            if (!pDockBar->m_hWnd)
                delete pDockBar;
            // The exception leaves any sides created before this one in place.
            FwThrowResourceException();
        }
    }
    // A floating frame class set earlier is kept.
    if (!m_pFloatingFrameClass)
        m_pFloatingFrameClass = RUNTIME_CLASS(CMiniDockFrameWnd);
}

// A linear search of the frame's list. Id 0 never matches, and bars without a window are skipped,
// so a destroyed bar's id is not found.
CControlBar* CFrameWnd::GetControlBar(UINT nID)
{
    if (nID == 0)
        return nullptr;
    for (POSITION pos = m_listControlBars.GetHeadPosition(); pos;) {
        auto* pBar = static_cast<CControlBar*>(m_listControlBars.GetNext(pos));
        if (pBar->m_hWnd && (UINT)pBar->GetDlgCtrlID() == nID)
            return pBar;
    }
    return nullptr;
}

// Sides are tried in kDockSides order, so a rectangle that meets both the top and the left dock
// bar at a corner docks on top. Each dock bar's screen rectangle is widened across its rows only.
// An empty top dock bar of height 0 therefore still takes a rectangle that comes within 8 pixels
// above or below its line.
CDockBar* CFrameWnd::CanDock(CRect rect, DWORD dwDockStyle) const
{
    for (const auto& side : kDockSides) {
        if (!(dwDockStyle & side.dwAlign))
            continue;
        auto* pDockBar = static_cast<CDockBar*>(const_cast<CFrameWnd*>(this)->GetControlBar(side.nID));
        if (!pDockBar || !pDockBar->IsDockBar() || !pDockBar->IsWindowVisible())
            continue;
        CRect rectDock;
        pDockBar->GetWindowRect(&rectDock);
        if (side.dwAlign & CBRS_ORIENT_HORZ)
            rectDock.InflateRect(0, kDockSnap);
        else
            rectDock.InflateRect(kDockSnap, 0);
        CRect rectMeet;
        if (rectMeet.IntersectRect(&rectDock, &rect))
            return pDockBar;
    }
    return nullptr;
}

// An id that names no dock bar, or no side allowed by the bar's dock style, leaves the dock bar
// null, and the overload below then does nothing.
void CFrameWnd::DockControlBar(CControlBar* pBar, UINT nDockBarID, LPCRECT lpRect)
{
    CDockBar* pDockBar = nullptr;
    if (nDockBarID) {
        CControlBar* pFound = GetControlBar(nDockBarID);
        pDockBar = pFound && pFound->IsDockBar() ? static_cast<CDockBar*>(pFound) : nullptr;
    } else {
        // The first side the bar allows.
        for (const auto& side : kDockSides) {
            CControlBar* pFound = (pBar->m_dwDockStyle & side.dwAlign) ? GetControlBar(side.nID) : nullptr;
            if (pFound && pFound->IsDockBar()) {
                pDockBar = static_cast<CDockBar*>(pFound);
                break;
            }
        }
    }
    DockControlBar(pBar, pDockBar, lpRect);
}

void CFrameWnd::DockControlBar(CControlBar* pBar, CDockBar* pDockBar, LPCRECT lpRect)
{
    if (!pBar || !pBar->m_hWnd || !pDockBar || !pDockBar->m_hWnd)
        return;
    // The floating place is recorded while the bar still floats, before docking moves it.
    if (pBar->m_pDockContext && pBar->IsFloating())
        pBar->m_pDockContext->RecordPlace();
    // This is taken before the move, because afterwards the bar's dock bar is the new one.
    CMiniDockFrameWnd* pOldFrame = FloatingFrameOf(pBar);
    CDockBar* pOldDockBar = pBar->m_pDockBar;
    // The bar keeps its other style bits, takes the target's alignment, and carries CBRS_FLOATING
    // exactly when the target floats.
    DWORD dwNew = (pBar->m_dwStyle & ~(CBRS_ALIGN_ANY | CBRS_FLOATING)) | (pDockBar->m_dwStyle & CBRS_ALIGN_ANY) |
        (pDockBar->m_bFloating ? CBRS_FLOATING : 0);
    // When the target is the same dock bar, that dock bar's DockControlBar removes the bar itself
    // before reinserting it.
    if (pOldDockBar && pOldDockBar != pDockBar)
        pOldDockBar->RemoveControlBar(pBar);
    pBar->SetBarStyle(dwNew);
    // A screen rectangle picks the row by its middle. Without one, a placeholder left when the bar
    // floated is used, or else the end of the last row.
    pDockBar->DockControlBar(pBar, lpRect);
    if (pDockBar->m_bFloating) {
        RefreshFloatingFrame(static_cast<CMiniDockFrameWnd*>(pDockBar->GetParent()));
    } else {
        RecalcLayout();
        // The docked place is recorded after RecalcLayout has settled the bar's position.
        if (pBar->m_pDockContext)
            pBar->m_pDockContext->RecordPlace();
    }
    // The old frame, now perhaps holding no visible bar, is hidden; DestroyEmptyFrames removes it
    // later.
    if (pOldFrame && pOldFrame != pDockBar->GetParent())
        RefreshFloatingFrame(pOldFrame);
}

namespace {
// A frame class not derived from CMiniDockFrameWnd has its object deleted, and null is returned.
CMiniDockFrameWnd* CreateFloatingFrameImpl(CFrameWnd* pOwner, DWORD dwStyle)
{
    CRuntimeClass* pClass =
        pOwner->m_pFloatingFrameClass ? pOwner->m_pFloatingFrameClass : RUNTIME_CLASS(CMiniDockFrameWnd);
    CObject* pObject = pClass->CreateObject();
    if (!pObject)
        return nullptr;
    if (!pObject->IsKindOf(RUNTIME_CLASS(CMiniDockFrameWnd))) {
        delete pObject;
        return nullptr;
    }
    auto* pFrame = static_cast<CMiniDockFrameWnd*>(pObject);
    // A frame whose window could not be made has deleted itself with its window.
    if (!pFrame->Create(pOwner, dwStyle))
        return nullptr;
    return pFrame;
}
}  // namespace

void CFrameWnd::FloatControlBar(CControlBar* pBar, CPoint point, DWORD dwStyle)
{
    if (!pBar || !pBar->m_hWnd)
        return;
    point = ClampToScreen(point);
    if (!(dwStyle & CBRS_ALIGN_ANY))
        dwStyle |= CBRS_ALIGN_TOP;
    CMiniDockFrameWnd* pFrame = FloatingFrameOf(pBar);
    // The frame is reused only when the bar is alone in it and the alignment matches. Otherwise
    // even a floating bar moves into a new frame.
    if (pFrame && pFrame->m_wndDockBar.GetDockedCount() == 1 &&
        (pFrame->m_wndDockBar.m_dwStyle & CBRS_ALIGN_ANY) == (dwStyle & CBRS_ALIGN_ANY)) {
        // Alone in its floating frame already: the frame moves.
        pFrame->SetWindowPos(nullptr, point.x, point.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    } else {
        // CBRS_SIZE_DYNAMIC is passed on from the bar to the new frame.
        pFrame = CreateFloatingFrame(dwStyle | (pBar->m_dwStyle & CBRS_SIZE_DYNAMIC));
        if (!pFrame)
            return;
        // Only a bar leaving a main-frame side records its place and leaves a placeholder there. A
        // bar coming from another floating frame does neither.
        if (pBar->m_pDockBar && !pBar->IsFloating()) {
            if (pBar->m_pDockContext)
                pBar->m_pDockContext->RecordPlace();
            pBar->m_pDockBar->AddPlaceholder(pBar);
        }
        // The frame is positioned before the bar enters it, so the first layout happens at the
        // target point.
        pFrame->SetWindowPos(nullptr, point.x, point.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        DockControlBar(pBar, &pFrame->m_wndDockBar, nullptr);
        // The side the bar left is laid out again.
        RecalcLayout();
        // This destroys the bar's former floating frame if the move left it empty.
        CMiniDockFrameWnd::DestroyEmptyFrames(this);
    }
    RefreshFloatingFrame(pFrame);
    if (pBar->m_pDockContext)
        pBar->m_pDockContext->RecordPlace();
}

void CFrameWnd::ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay)
{
    if (!pBar || !pBar->m_hWnd)
        return;
    if (bDelay) {
        // The pending show or hide takes effect in ApplyDelayedBarShow.
        pBar->DelayShow(bShow);
        return;
    }
    // An immediate change clears any pending one, so a later ApplyDelayedBarShow cannot undo it.
    pBar->m_nStateFlags &= ~(CControlBar::delayHide | CControlBar::delayShow);
    pBar->ShowWindow(bShow ? SW_SHOWNA : SW_HIDE);
    if (CMiniDockFrameWnd* pFrame = FloatingFrameOf(pBar))
        RefreshFloatingFrame(pFrame);
    else
        RecalcLayout();
}

// Each floating frame touched is refreshed per bar, but the main frame is laid out at most once.
BOOL CFrameWnd::ApplyDelayedBarShow()
{
    BOOL bChanged = FALSE;
    for (POSITION pos = m_listControlBars.GetHeadPosition(); pos;) {
        auto* pBar = static_cast<CControlBar*>(m_listControlBars.GetNext(pos));
        if (pBar->ApplyDelayedShow()) {
            bChanged = TRUE;
            if (CMiniDockFrameWnd* pFrame = FloatingFrameOf(pBar))
                RefreshFloatingFrame(pFrame);
        }
    }
    if (bChanged)
        RecalcLayout();
    return bChanged;
}

// ---- Dock state ----

void CFrameWnd::GetDockState(CDockState& state) const
{
    // Bars are recorded in list order, then one record for each floating dock bar, added once even
    // when several bars share it.
    state.Clear();
    state.m_rectDevice = CDockState::GetVirtualScreenRect();
    std::vector<CDockBar*> floating;
    for (POSITION pos = m_listControlBars.GetHeadPosition(); pos;) {
        auto* pBar = static_cast<CControlBar*>(m_listControlBars.GetNext(pos));
        // A bar with id 0 is skipped, because GetControlBar could never find it again on load.
        if (!pBar->m_hWnd || pBar->GetDlgCtrlID() == 0)
            continue;
        auto* pInfo = new CControlBarInfo;
        pBar->GetBarInfo(pInfo);
        state.m_arrBarInfo.Add(pInfo);
        if (pBar->IsFloating() && std::find(floating.begin(), floating.end(), pBar->m_pDockBar) == floating.end())
            floating.push_back(pBar->m_pDockBar);
    }
    // Each floating frame's dock bar: where the frame is and which bars it holds.
    for (CDockBar* pDockBar : floating) {
        auto* pInfo = new CControlBarInfo;
        pDockBar->GetBarInfo(pInfo);
        state.m_arrBarInfo.Add(pInfo);
    }
}

namespace {
void SetDockStateImpl(CFrameWnd* pOwner, const CDockState& state)
{
    // First every record finds its bar: floating dock bars get new floating frames.
    std::vector<CMiniDockFrameWnd*> newFrames;
    for (INT_PTR i = 0; i < state.m_arrBarInfo.GetSize(); ++i) {
        auto* pInfo = static_cast<CControlBarInfo*>(state.m_arrBarInfo[i]);
        pInfo->m_pBar = nullptr;
        // Each floating dock bar record gets a brand-new frame, with its orientation taken from
        // m_bHorz.
        if (pInfo->m_bDockBar && pInfo->m_bFloating) {
            CMiniDockFrameWnd* pFrame =
                pOwner->CreateFloatingFrame((pInfo->m_bHorz ? CBRS_ALIGN_TOP : CBRS_ALIGN_LEFT) | CBRS_SIZE_DYNAMIC);
            // If no frame can be made, this record drives nothing, and its bars keep their current
            // places.
            if (!pFrame)
                continue;
            CPoint pt = ClampToScreen(pInfo->m_pointPos);
            pFrame->SetWindowPos(nullptr, pt.x, pt.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            pInfo->m_pBar = &pFrame->m_wndDockBar;
            newFrames.push_back(pFrame);
            continue;
        }
        CControlBar* pBar = pOwner->GetControlBar(pInfo->m_nBarID);
        // A record of one kind never drives a bar of the other.
        if (pBar && pBar->IsDockBar() == pInfo->m_bDockBar && !(pBar->IsDockBar() && pBar->IsFloating()))
            pInfo->m_pBar = pBar;
    }
    // Dock bars place their bars, then each bar takes its own record.
    for (int nPass = 0; nPass < 2; ++nPass) {
        for (INT_PTR i = 0; i < state.m_arrBarInfo.GetSize(); ++i) {
            auto* pInfo = static_cast<CControlBarInfo*>(state.m_arrBarInfo[i]);
            if (pInfo->m_pBar && pInfo->m_bDockBar == (nPass == 0))
                pInfo->m_pBar->SetBarInfo(pInfo, pOwner);
        }
    }
    // New frames are shown only after they are filled; a frame with no visible bar stays hidden.
    for (CMiniDockFrameWnd* pFrame : newFrames)
        RefreshFloatingFrame(pFrame);
    pOwner->RecalcLayout();
    // Older floating frames emptied by the restore are destroyed here.
    CMiniDockFrameWnd::DestroyEmptyFrames(pOwner);
}

// The frame's docking, carried out here when this layer is linked.
class CBarsFrameDocking : public CFrameDockingHooks {
public:
    CMiniDockFrameWnd* CreateFloatingFrame(CFrameWnd* pFrame, DWORD dwStyle) override
    {
        return CreateFloatingFrameImpl(pFrame, dwStyle);
    }
    void SetDockState(CFrameWnd* pFrame, const CDockState& state) override { SetDockStateImpl(pFrame, state); }
    // The same lookup as GetControlBar, so id 0 and windowless bars give null.
    CWnd* FindControlBar(CFrameWnd* pFrame, UINT nID) override { return pFrame->GetControlBar(nID); }
    void ShowControlBar(CFrameWnd* pFrame, CWnd* pBar, BOOL bShow) override
    {
        // Through the hooks a bar is always shown or hidden at once, never delayed.
        pFrame->ShowControlBar(static_cast<CControlBar*>(pBar), bShow, FALSE);
    }
};
CFwHookRegistration<CFrameDockingHooks, CBarsFrameDocking> g_barsFrameDocking;
}  // namespace

void CFrameWnd::LoadBarState(LPCTSTR lpszProfileName)
{
    CDockState state;
    // The loaded state goes through SetDockState and so reaches SetDockStateImpl whenever this
    // layer's hooks are registered.
    state.LoadState(lpszProfileName);
    SetDockState(state);
}

void CFrameWnd::SaveBarState(LPCTSTR lpszProfileName) const
{
    CDockState state;
    // Saving is the reverse of loading: the live layout is gathered into records, then written
    // under the profile name.
    GetDockState(state);
    state.SaveState(lpszProfileName);
}
