// CWTKToolBar: customise mode. A click selects a button instead of running it and drags it as
// OLE data to another place, another bar, or off the bars to delete it; the bar under the drag
// shows where the button would land; a button with a control can be widened by its right edge;
// a right click opens the button context menu, whose commands act on the selected button.
#include "command_bars/WTKToolBar.h"

#include "command_bars/WTKButtonDragSource.h"
#include "command_bars/WTKCommandManager.h"
#include "command_bars/WTKCustomizeLink.h"
#include "command_bars/WTKToolbarMenuButton.h"
#include "command_bars/res/WTKCommandBarsRes.h"

#include "foundation/WTKGlobalData.h"
#include "foundation/WTKUserSignals.h"
#include "foundation/WTKUserToolsManagerBase.h"

#include "gdi/DC.h"
#include "ole/OleDataObject.h"
#include "ole/OleDataSource.h"
#include "win/ClientDC.h"
#include "win/Menu.h"
#include "win/WaitCursor.h"
#include "win/WndLifeGuard.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {
constexpr int kGroupBreakMove = 6;   // a drop on its own place this far along the bar moves the group break
constexpr int kStretchGrip = 6;      // a press this near a stretchable button's right edge resizes it
constexpr int kMinStretchWidth = 4;  // a resized button stays wider than this
constexpr int kMarkerMargin = 2;     // repainted round the marker
constexpr int kTrackFrame = 2;       // frame width of the resize rectangle
constexpr int kSelectionFrame = 2;   // frame width round the selected button
constexpr int kControlTrackMargin = 2;
constexpr int kKeyboardMenuOffset = 5;
constexpr int kSerifs = 2;  // lines at each end of the drop marker
constexpr UINT kCustomizeBeep = static_cast<UINT>(-1);

// Set when the drag last left a bar (or was dropped), cleared when it entered one: a drag that
// never left its bar was a plain click.
BOOL g_bDragLeftBar = FALSE;

// The default drag runner offers copy and move from the button's screen rectangle through the
// toolkit's shared drag source, whose m_bEscapePressed DragButton clears before the drag and reads
// after it.
DROPEFFECT RunSystemDrag(COleDataSource& source, const CRect& rectStartScreen)
{
    return source.DoDragDrop(DROPEFFECT_COPY | DROPEFFECT_MOVE, rectStartScreen, &WTKGetButtonDragSource());
}

// The drag runner in use; SetButtonDragFunction swaps it and never lets it be null.
CWTKToolBar::ButtonDragFn g_pfnButtonDrag = &RunSystemDrag;

// Moves rect inside bounds, keeping its size.
void KeepInside(CRect& rect, const CRect& bounds)
{
    // Each side is checked in turn, so a rect larger than bounds ends with its right and bottom
    // edges on those of bounds. For example, rect 0..10 in bounds 2..8 first moves to 2..12, then
    // back to -2..8.
    if (rect.left < bounds.left)
        rect.OffsetRect(bounds.left - rect.left, 0);
    if (rect.right > bounds.right)
        rect.OffsetRect(bounds.right - rect.right, 0);
    if (rect.top < bounds.top)
        rect.OffsetRect(0, bounds.top - rect.top);
    if (rect.bottom > bounds.bottom)
        rect.OffsetRect(0, bounds.bottom - rect.bottom);
}
}  // namespace

// A null pfn puts the system drag back, so g_pfnButtonDrag is never null. The caller gets the
// previous runner so it can put it back later.
CWTKToolBar::ButtonDragFn CWTKToolBar::SetButtonDragFunction(ButtonDragFn pfn)
{
    ButtonDragFn pfnOld = g_pfnButtonDrag;
    g_pfnButtonDrag = pfn != nullptr ? pfn : &RunSystemDrag;
    return pfnOld;
}

// Press, hot, selection and drop marker state are cleared whether the mode starts or ends, so no
// index from one mode is read in the other.
void CWTKToolBar::OnCustomizeMode(BOOL bSet)
{
    // A resize in progress is dropped without changing the button's width.
    if (IsStretching())
        EndStretch(CPoint(0, 0), FALSE);
    m_iButtonCapture = -1;
    m_iHighlighted = -1;
    m_iSelected = -1;
    m_iDragIndex = -1;
    m_rectDrag.SetRectEmpty();
    // By index: a button's popup closing may reach this bar.
    for (int i = 0; i < GetCount(); i++) {
        CWTKToolbarButton* pButton = m_Buttons.GetAt(i);
        pButton->OnCancelMode();
        // The controls stop taking the mouse, so that the bar can select, drag and resize their
        // buttons; a disabled command keeps its control disabled when the mode ends.
        if (!m_bLocked && !(pButton->m_nStyle & TBBS_DISABLED))
            pButton->EnableWindow(!bSet);
    }
}

// ---- Selecting, dragging, resizing ----

void CWTKToolBar::MakeCustomizeTarget()
{
    // The old target is cleared only while its window still exists, since s_pSelToolbar is a plain
    // pointer that may outlive the bar.
    if (s_pSelToolbar == this)
        return;
    CWTKToolBar* pOld = s_pSelToolbar;
    s_pSelToolbar = this;
    if (pOld != nullptr && ::IsWindow(pOld->GetSafeHwnd()))
        pOld->SetCustomizeSelection(-1);
}

// An index with no button becomes -1. For example, with 5 buttons, SetCustomizeSelection(7) clears
// the selection and repaints the previously selected button.
void CWTKToolBar::SetCustomizeSelection(int iButton)
{
    const int iOld = m_iSelected;
    m_iSelected = GetButton(iButton) != nullptr ? iButton : -1;
    InvalidateButton(iOld);
    InvalidateButton(m_iSelected);
}

// A press first makes this bar the customise target. On empty space it clears selection and hot
// state and passes the press to the control bar.
void CWTKToolBar::OnCustomizeLButtonDown(UINT nFlags, CPoint point)
{
    MakeCustomizeTarget();
    const int iButton = HitTest(point);
    if (iButton < 0) {
        SetCustomizeSelection(-1);
        OnChangeHot(-1);
        CControlBar::OnLButtonDown(nFlags, point);
        return;
    }
    SetCustomizeSelection(iButton);
    CWTKToolbarButton* pButton = GetButton(iButton);
    // Within kStretchGrip pixels of a stretchable button's right edge the press resizes instead of
    // dragging. For example, with the right edge at 100, a press at x=95 resizes and one at x=93
    // drags.
    if (pButton->CanBeStretched() && pButton->GetRect().right - point.x <= kStretchGrip) {
        StartStretch(pButton);
        return;
    }
    // A button that cannot be stored or dragged is only selected.
    if (pButton->CanBeStored() && pButton->CanBeDragged())
        DragButton(iButton, point);
}

// Writes the button into an OLE data source and runs the drag through g_pfnButtonDrag. It then
// decides from the outcome whether the button stays, is kept because it was copied or placed by
// this bar, or leaves the bar.
void CWTKToolBar::DragButton(int iButton, CPoint point)
{
    CWTKToolbarButton* pButton = GetButton(iButton);
    COleDataSource source;
    // The drop side tells a button from a bar by this flag; the button itself never keeps it.
    pButton->m_bDragFromCollection = TRUE;
    const BOOL bPrepared = pButton->PrepareDrag(source);
    pButton->m_bDragFromCollection = FALSE;
    // Nothing could be written: the button stays selected and no drag starts.
    if (!bPrepared)
        return;
    ShowCommandPrompt(pButton->m_nID);

    const CRect rectButton = pButton->GetRect();
    CRect rectStart = rectButton;
    ClientToScreen(&rectStart);
    // This bar's own OnDrop reads these during the drag: m_pDragButton marks a drop of its own
    // button, m_ptStartDrag measures the group-break move, and m_bDropPlacedHere reports back.
    m_ptStartDrag = point;
    m_pDragButton = pButton;
    m_bDropPlacedHere = FALSE;
    // OnDragEnter clears this and OnDragLeave (also reached from OnDrop) sets it, so afterwards it
    // tells whether the drag ever left a bar.
    g_bDragLeftBar = FALSE;
    CWTKButtonDragSource& dragSource = WTKGetButtonDragSource();
    // Reset so that only an Escape during this drag is seen afterwards.
    dragSource.m_bEscapePressed = FALSE;

    // The drag lasts until the drop. The guard tells whether this bar's window survived it; if
    // not, no member is touched.
    const CWndLifeGuard self(this);
    const DROPEFFECT dropEffect = g_pfnButtonDrag(source, rectStart);
    if (!self.IsAlive())
        return;

    // A move on this same bar has deleted the dragged button (m_pDragButton is null then):
    // from here on it is reached only by looking it up again.
    CWTKToolbarButton* pStill = m_pDragButton;
    m_pDragButton = nullptr;
    m_ptStartDrag = CPoint(-1, -1);
    const BOOL bPlacedHere = m_bDropPlacedHere;
    m_bDropPlacedHere = FALSE;
    // -1 when the button is no longer on the bar.
    const int iNow = pStill != nullptr ? ButtonToIndex(pStill) : -1;

    CPoint ptCursor;
    ::GetCursorPos(&ptCursor);
    ScreenToClient(&ptCursor);
    // The button's rectangle from before the drag is tested, in client coordinates, against where
    // the cursor is now.
    if (!g_bDragLeftBar || dragSource.m_bEscapePressed || rectButton.PtInRect(ptCursor)) {
        // A click, a cancelled drag or one that came back: the button stays.
        const int iOldHot = m_iHighlighted;
        // The button at its current index becomes hot again and both the old and the new hot
        // buttons repaint.
        m_iHighlighted = iNow;
        InvalidateButton(iOldHot);
        InvalidateButton(iNow);
        return;
    }
    // A copy keeps the original. A drop this bar placed itself (moved within the bar, or onto its
    // own place) was already handled in OnDrop.
    if (dropEffect == DROPEFFECT_COPY || bPlacedHere) {
        InvalidateButton(iNow);
        return;
    }
    // Moved to another bar or dropped off the bars: it leaves this one.
    if (iNow >= 0 && RemoveButton(iNow)) {
        AdjustLayout();
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    }
}

// The bars' width resize cursor is the shared hcurStretch (cursor 30980) that OnCreate loads.
void CWTKToolBar::StartStretch(CWTKToolbarButton* pButton)
{
    // The track rectangle starts as the button's rectangle, grown round a button that owns a
    // window so that it frames the control. Capture keeps the mouse on the bar until EndStretch
    // releases it.
    m_pWndStretch = pButton;
    m_rectTrack = pButton->GetRect();
    if (pButton->GetHwnd() != nullptr)
        m_rectTrack.InflateRect(kControlTrackMargin, kControlTrackMargin);
    // Nothing is drawn yet; the first TrackStretch draws the frame.
    m_bTrackShown = FALSE;
    SetCapture();
    ::SetCursor(WTKGetGlobalData().hcurStretch);
}

// Inverting twice restores the screen, which is how TrackStretch and EndStretch erase the old
// frame. The top and bottom bands span the full width and the sides only the inner height, so no
// pixel is inverted twice; e.g. a rectangle 30 high has sides 26 high.
void CWTKToolBar::InvertTrackRect()
{
    CClientDC dc(this);
    const CRect& r = m_rectTrack;
    const int nInner = r.Height() - 2 * kTrackFrame;
    dc.PatBlt(r.left, r.top, r.Width(), kTrackFrame, DSTINVERT);
    dc.PatBlt(r.left, r.bottom - kTrackFrame, r.Width(), kTrackFrame, DSTINVERT);
    // A rectangle no taller than two frames has no side bands.
    if (nInner > 0) {
        dc.PatBlt(r.left, r.top + kTrackFrame, kTrackFrame, nInner, DSTINVERT);
        dc.PatBlt(r.right - kTrackFrame, r.top + kTrackFrame, kTrackFrame, nInner, DSTINVERT);
    }
}

// Each move erases the shown frame, puts its right edge at the pointer and draws it again. A
// pointer within kMinStretchWidth of the button's left edge leaves the frame alone; e.g. with the
// left edge at 40, x=44 is ignored and x=45 tracks.
void CWTKToolBar::TrackStretch(CPoint point)
{
    ::SetCursor(WTKGetGlobalData().hcurStretch);
    if (m_pWndStretch == nullptr || point.x - m_pWndStretch->GetRect().left <= kMinStretchWidth)
        return;
    if (m_bTrackShown)
        InvertTrackRect();
    m_rectTrack.right = point.x;
    InvertTrackRect();
    m_bTrackShown = TRUE;
}

// The frame is erased and capture released in every case. The width changes only with bApply and
// only while the button is still on the bar.
void CWTKToolBar::EndStretch(CPoint point, BOOL bApply)
{
    if (m_bTrackShown)
        InvertTrackRect();
    m_bTrackShown = FALSE;
    CWTKToolbarButton* pButton = m_pWndStretch;
    m_pWndStretch = nullptr;
    if (GetCapture() == this)
        ::ReleaseCapture();
    if (bApply && pButton != nullptr && ButtonToIndex(pButton) >= 0) {
        const CRect rect = pButton->GetRect();
        // The release must keep the button wider than kMinStretchWidth and be more than
        // kStretchGrip from the old right edge. For example, a button at 40..100 released at x=104
        // keeps its width; released at x=120 it becomes 80 wide.
        if (point.x - rect.left > kMinStretchWidth && std::abs(point.x - rect.right) > kStretchGrip) {
            pButton->OnSize(point.x - rect.left);
            AdjustLayout();
        }
    }
    m_rectTrack.SetRectEmpty();
    // The whole bar repaints whether or not the width changed.
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

// The resize cursor shows while resizing, and over the last kStretchGrip pixels of a selected
// stretchable button. This holds only in customise mode, on an unlocked bar, once the shared
// cursor is loaded; all else goes to the control bar.
BOOL CWTKToolBar::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    const HCURSOR hStretch = WTKGetGlobalData().hcurStretch;
    if (IsCustomizeMode() && !m_bLocked && hStretch != nullptr) {
        if (IsStretching()) {
            ::SetCursor(hStretch);
            return TRUE;
        }
        const CWTKToolbarButton* pSelected = GetButton(m_iSelected);
        if (pSelected != nullptr && pSelected->CanBeStretched()) {
            CPoint point;
            ::GetCursorPos(&point);
            ScreenToClient(&point);
            const CRect rect = pSelected->GetRect();
            if (rect.PtInRect(point) && rect.right - point.x <= kStretchGrip) {
                ::SetCursor(hStretch);
                return TRUE;
            }
        }
    }
    return CControlBar::OnSetCursor(pWnd, nHitTest, message);
}

// ---- Drop target ----

DROPEFFECT CWTKToolBar::OnDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    // Entering forgets any earlier drop index and clears g_bDragLeftBar, then answers as a move
    // over the same point would.
    m_iDragIndex = -1;
    g_bDragLeftBar = FALSE;
    return OnDragOver(pDataObject, dwKeyState, point);
}

void CWTKToolBar::OnDragLeave()
{
    // The old marker is kept before it is emptied so that its area can be repainted. OnDrop also
    // calls this, so a drop sets g_bDragLeftBar as well.
    const CRect rectOld = m_rectDrag;
    m_rectDrag.SetRectEmpty();
    m_iDragIndex = -1;
    g_bDragLeftBar = TRUE;
    RedrawMarkerArea(rectOld);
}

void CWTKToolBar::RedrawMarkerArea(const CRect& rectMarker)
{
    // An empty marker, or a window already gone, repaints nothing. The margin makes sure the
    // marker's edges are repainted too.
    if (rectMarker.IsRectEmpty() || !::IsWindow(GetSafeHwnd()))
        return;
    CRect rect = rectMarker;
    rect.InflateRect(kMarkerMargin, kMarkerMargin);
    RedrawWindow(rect, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

DROPEFFECT CWTKToolBar::OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    if (m_bLocked)
        return DROPEFFECT_NONE;
    // A button is decoded from the data on each move only to ask whether it may land here; the
    // copy is destroyed on return.
    const std::unique_ptr<CWTKToolbarButton> pButton = CWTKToolbarButton::CreateFromOleData(pDataObject);
    if (pButton == nullptr || !pButton->CanBeDropped(this))
        return DROPEFFECT_NONE;
    // A drag from elsewhere clears this bar's selection, while this bar's own dragged button stays
    // selected.
    if (m_pDragButton == nullptr && m_iSelected >= 0)
        SetCustomizeSelection(-1);

    CRect rectDrag;
    const int iIndex = FindDropIndex(point, rectDrag);
    m_iDragIndex = iIndex;
    // Only a moved marker repaints, at both its old and its new place.
    if (rectDrag != m_rectDrag) {
        const CRect rectOld = m_rectDrag;
        m_rectDrag = rectDrag;
        RedrawMarkerArea(rectOld);
        RedrawMarkerArea(rectDrag);
    }
    const int iHot = HitTest(point);
    if (iHot != m_iHighlighted) {
        m_iHighlighted = iHot;
        OnChangeHot(iHot);
    }
    if (iIndex < 0)
        return DROPEFFECT_NONE;
    // Holding Ctrl copies the button; otherwise it moves.
    return (dwKeyState & MK_CONTROL) != 0 ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
}

// Only shown buttons other than the overflow button are considered. The result is the index the
// dropped button would take, with the marker placed on the edge it would land at.
int CWTKToolBar::FindDropIndex(CPoint point, CRect& rectDrag) const
{
    CRect rectClient;
    GetClientRect(rectClient);
    rectDrag.SetRectEmpty();
    const int nCount = GetCount();
    // With no buttons, or only the overflow button, the whole client area is the marker and the
    // drop goes first.
    if (nCount == 0 || (nCount == 1 && m_pCustomizeBtn != nullptr)) {
        rectDrag = rectClient;
        return 0;
    }

    // The buttons that show, in order, with their indexes.
    struct Shown {
        int iIndex;
        CRect rect;
    };
    std::vector<Shown> shown;
    for (int i = 0; i < m_Buttons.GetCount(); i++) {
        const CWTKToolbarButton* pButton = m_Buttons.GetAt(i);
        if (pButton != m_pCustomizeBtn && !pButton->IsHidden())
            shown.push_back(Shown {i, pButton->GetRect()});
    }

    const BOOL bHorz = IsBarHorizontal();
    // By default the drop goes after every button, marked at the end of the last shown button, or
    // of the client area when none show.
    int iIndex = nCount;
    CRect rectEdgeOf = shown.empty() ? rectClient : shown.back().rect;  // the button whose edge marks
    int nEdge = bHorz ? rectEdgeOf.right : rectEdgeOf.bottom;
    if (bHorz) {
        // Rows are one row height apart plus the gap between the first two rows.
        const int nRowHeight = std::max<int>(1, GetRowHeight());
        int nGap = 0;
        if (!shown.empty()) {
            for (const Shown& s : shown) {
                if (s.rect.top > shown.front().rect.top) {
                    nGap = std::max<int>(0, s.rect.top - shown.front().rect.top - nRowHeight);
                    break;
                }
            }
        }
        const int nPitch = nRowHeight + nGap;
        // For example, row height 22 and a second row starting 26 below the first give a gap of 4
        // and a pitch of 26, so y=30 is in row 1.
        const int nRow = std::max<int>(0, point.y - rectClient.top) / nPitch;
        const Shown* pLastInRow = nullptr;
        BOOL bFound = FALSE;
        for (const Shown& s : shown) {
            if ((s.rect.top - rectClient.top) / nPitch != nRow)
                continue;
            // The first button in the row whose right edge is past the pointer takes the drop:
            // before it when the pointer is in or left of its left half, after it otherwise. For
            // example, with a button at 20..40, x=29 drops before it and x=31 after.
            if (point.x < s.rect.right) {
                const BOOL bLeftHalf = point.x < s.rect.left || point.x - s.rect.left < s.rect.right - point.x;
                iIndex = bLeftHalf ? s.iIndex : s.iIndex + 1;
                nEdge = bLeftHalf ? s.rect.left : s.rect.right;
                rectEdgeOf = s.rect;
                bFound = TRUE;
                break;
            }
            pLastInRow = &s;
        }
        // A pointer right of every button in its row drops after that row's last button.
        if (!bFound && pLastInRow != nullptr) {
            iIndex = pLastInRow->iIndex + 1;
            nEdge = pLastInRow->rect.right;
            rectEdgeOf = pLastInRow->rect;
        }
        // A point below the last row lands after the last button.
        rectDrag = CRect(nEdge - kDropMarkerHalf, rectEdgeOf.top, nEdge + kDropMarkerHalf, rectEdgeOf.bottom);
    } else {
        // The first button not wholly above the pointer takes the drop, before or after it by
        // which half holds the pointer; the marker is then a band across the button's width.
        for (const Shown& s : shown) {
            if (s.rect.bottom < point.y)
                continue;
            const BOOL bUpperHalf = point.y < s.rect.top + s.rect.Height() / 2;
            iIndex = bUpperHalf ? s.iIndex : s.iIndex + 1;
            nEdge = bUpperHalf ? s.rect.top : s.rect.bottom;
            rectEdgeOf = s.rect;
            break;
        }
        rectDrag = CRect(rectEdgeOf.left, nEdge - kDropMarkerHalf, rectEdgeOf.right, nEdge + kDropMarkerHalf);
    }
    // At the bar's first or last edge the marker would otherwise reach kDropMarkerHalf outside the
    // client area.
    KeepInside(rectDrag, rectClient);

    // Nothing lands after the overflow button.
    if (m_pCustomizeBtn != nullptr && iIndex >= nCount)
        iIndex = std::max<int>(0, nCount - 1);
    return iIndex;
}

std::unique_ptr<CWTKToolbarButton> CWTKToolBar::CreateDroppedButton(COleDataObject* pDataObject)
{
    std::unique_ptr<CWTKToolbarButton> pButton = CWTKToolbarButton::CreateFromOleData(pDataObject);
    if (pButton == nullptr)
        return nullptr;
    // Text after a tab is cut; e.g. "Open\tCtrl+O" keeps "Open".
    const int nTab = pButton->m_strText.Find('\t');
    if (nTab >= 0)
        pButton->m_strText = pButton->m_strText.Left(nTab);
    // A button dragged from a bar with no image and no text asks the appearance dialog, and the
    // drop is refused when the dialog is cancelled.
    if (!pButton->m_bDragFromCollection) {
        // From the commands list: the image alone.
        pButton->m_bText = FALSE;
        pButton->m_bImage = TRUE;
    } else if (pButton->GetImage() < 0 && pButton->m_strText.IsEmpty() && !EditButtonAppearance(pButton.get())) {
        return nullptr;
    }
    // A button still without an image shows text, filled from its command's default text when
    // empty.
    if (pButton->GetImage() < 0) {
        pButton->m_bImage = FALSE;
        pButton->m_bText = TRUE;
        if (pButton->m_strText.IsEmpty())
            GetButtonTooltip(pButton.get());
    }
    return pButton;
}

BOOL CWTKToolBar::OnDrop(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point)
{
    if (m_iDragIndex < 0)
        return FALSE;
    // Read before OnDragLeave clears the drop index and the marker.
    int iDrop = m_iDragIndex;
    CWTKToolbarButton* pSource = m_pDragButton;  // this bar's own button, while it is dragged
    OnDragLeave();

    std::unique_ptr<CWTKToolbarButton> pButton = CreateDroppedButton(pDataObject);
    if (pButton == nullptr)
        return FALSE;
    // The flag served only to tell how the button was dragged; the inserted button does not keep
    // it.
    pButton->m_bDragFromCollection = FALSE;

    const int iSource = pSource != nullptr ? ButtonToIndex(pSource) : -1;
    if (iSource >= 0 && dropEffect == DROPEFFECT_MOVE) {
        // Index iSource or iSource + 1 is the edge just before or after the button itself; e.g. a
        // button at 3 dropped at 3 or 4 stays where it is.
        if (iDrop == iSource || iDrop == iSource + 1) {
            // Dropped on its own place.
            AdjustGroupBreak(iSource, point);
            // Tells DragButton that the drop was handled here, so it removes nothing.
            m_bDropPlacedHere = TRUE;
            return TRUE;
        }
        // The removal may take separators with it: the drop lands before the first of the
        // buttons that followed the drop point and are still there.
        std::vector<const CWTKToolbarButton*> following;
        for (int i = iDrop; i < GetCount(); i++) {
            if (GetButton(i) != pSource)
                following.push_back(GetButton(i));
        }
        RemoveButton(iSource);
        // The removal deleted the button, so DragButton must not reach it through this member.
        m_pDragButton = nullptr;
        iDrop = -1;
        for (const CWTKToolbarButton* pFollowing : following) {
            iDrop = ButtonToIndex(pFollowing);
            if (iDrop >= 0)
                break;
        }
        // When none of the following buttons remain, or none followed, the drop goes at the end.
        if (iDrop < 0 || iDrop > GetCount())
            iDrop = GetCount();
    }

    // Also bounds a drop index that was found before a removal shortened the list.
    iDrop = std::min<int>(iDrop, GetCount());
    // When the insert fails, the button is already deleted; the layout is still redone because a
    // move may have removed the source.
    if (InsertButtonObject(std::move(pButton), iDrop) < 0) {
        AdjustLayout();
        return FALSE;
    }
    // Any drop of this bar's own dragged button counts as placed here, so DragButton does not
    // remove the original.
    if (pSource != nullptr)
        m_bDropPlacedHere = TRUE;
    // Indexes have shifted, so the selection is cleared rather than left on another button.
    m_iSelected = -1;
    AdjustLayout();
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    return TRUE;
}

void CWTKToolBar::AdjustGroupBreak(int iButton, CPoint point)
{
    // The first button has no group break before it.
    if (iButton <= 0)
        return;
    // For example, pressed at x=50 and dropped at x=57, a separator is added before the button;
    // dropped at x=45, nothing changes.
    const int nMove = IsBarHorizontal() ? point.x - m_ptStartDrag.x : point.y - m_ptStartDrag.y;
    if (std::abs(nMove) < kGroupBreakMove)
        return;
    // Moving forward past an existing break, or backward where there is none, changes nothing.
    const BOOL bSeparatorBefore = GetButton(iButton - 1)->IsSeparator();
    if (nMove > 0 && !bSeparatorBefore)
        InsertSeparator(iButton);
    else if (nMove < 0 && bSeparatorBefore)
        RemoveButton(iButton - 1);
    else
        return;
    AdjustLayout();
}

// ---- Painting ----

void CWTKToolBar::DrawCustomizeMarks(CDC* pDC)
{
    // The frame shows only on the customise target, even if another bar still holds an
    // m_iSelected. It is drawn as kSelectionFrame nested one-pixel frames in the bar text colour.
    if (const CWTKToolbarButton* pSelected = GetButton(m_iSelected)) {
        if (s_pSelToolbar == this && !pSelected->IsHidden()) {
            CRect rect = pSelected->GetRect();
            CBrush brush(WTKGetGlobalData().clrBarText);
            for (int i = 0; i < kSelectionFrame; i++) {
                pDC->FrameRect(rect, &brush);
                rect.DeflateRect(1, 1);
            }
        }
    }
    // The marker shows only while a drag over this bar has a valid index.
    if (m_iDragIndex >= 0 && !m_rectDrag.IsRectEmpty())
        DrawDragMarker(pDC);
}

void CWTKToolBar::DrawDragMarker(CDC* pDC)
{
    // A horizontal bar's marker is a narrow upright band, so its strokes are vertical.
    DrawMarkerShape(pDC, m_rectDrag, IsBarHorizontal());
}

// Two adjacent strokes run down the middle, and kSerifs lines at each end narrow by one pixel at
// both sides per step; e.g. a rectangle 6 wide from x=10 has strokes at x=12 and x=13.
void CWTKToolBar::DrawMarkerShape(CDC* pDC, const CRect& rect, BOOL bVerticalStrokes)
{
    // Drawn along the strokes and across them; the turned marker swaps the two axes.
    const int nAlongFirst = bVerticalStrokes ? rect.top : rect.left;
    const int nAlongEnd = bVerticalStrokes ? rect.bottom : rect.right;
    const int nAcrossFirst = bVerticalStrokes ? rect.left : rect.top;
    const int nAcrossEnd = bVerticalStrokes ? rect.right : rect.bottom;
    auto line = [pDC, bVerticalStrokes](int nAcross0, int nAlong0, int nAcross1, int nAlong1) {
        pDC->MoveTo(bVerticalStrokes ? CPoint(nAcross0, nAlong0) : CPoint(nAlong0, nAcross0));
        pDC->LineTo(bVerticalStrokes ? CPoint(nAcross1, nAlong1) : CPoint(nAlong1, nAcross1));
    };
    CPen* pOldPen = pDC->SelectObject(&m_penSeparator);
    const int nMiddle = nAcrossFirst + (nAcrossEnd - nAcrossFirst) / 2;
    for (int d = -1; d <= 0; d++)
        line(nMiddle + d, nAlongFirst, nMiddle + d, nAlongEnd);
    for (int i = 0; i < kSerifs; i++) {
        line(nAcrossFirst + i, nAlongFirst + i, nAcrossEnd - i, nAlongFirst + i);
        line(nAcrossFirst + i, nAlongEnd - 1 - i, nAcrossEnd - i, nAlongEnd - 1 - i);
    }
    // The caller's pen is put back.
    pDC->SelectObject(pOldPen);
}

// ---- Window messages of customise mode ----

void CWTKToolBar::OnWindowPosChanged(WINDOWPOS* lpwndpos)
{
    CControlBar::OnWindowPosChanged(lpwndpos);
    // In customise mode a listed bar tells the customise link when it is shown or hidden. A hidden
    // target also loses its selection and stops being the target.
    if (!IsCustomizeMode() || lpwndpos == nullptr || !AllowShowOnList())
        return;
    CWTKCustomizeLink* pLink = WTKGetCustomizeLink();
    if (lpwndpos->flags & SWP_HIDEWINDOW) {
        if (pLink != nullptr)
            pLink->ShowToolBar(this, FALSE);
        if (s_pSelToolbar == this) {
            SetCustomizeSelection(-1);
            s_pSelToolbar = nullptr;
        }
    } else if ((lpwndpos->flags & SWP_SHOWWINDOW) && pLink != nullptr) {
        pLink->ShowToolBar(this, TRUE);
    }
}

HBRUSH CWTKToolBar::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    // The disabled controls of customise mode keep their buttons' colours.
    if (IsCustomizeMode() && pWnd != nullptr) {
        // The first button owning the control answers; without a brush from it, the control bar's
        // colour applies.
        for (CWTKToolbarButton* pButton : m_Buttons) {
            if (!pButton->IsOwnerOf(pWnd->GetSafeHwnd()))
                continue;
            if (HBRUSH hBrush = pButton->OnCtlColor(pDC, nCtlColor))
                return hBrush;
            break;
        }
    }
    return CControlBar::OnCtlColor(pDC, pWnd, nCtlColor);
}

// ---- The button context menu ----

void CWTKToolBar::OnCustomizeContextMenu(CPoint point)
{
    if (m_bLocked) {
        // A locked bar only beeps and shows no menu.
        WTKBeep(kCustomizeBeep);
        return;
    }
    SetFocus();
    MakeCustomizeTarget();
    int iButton = -1;
    if (point.x == -1 && point.y == -1) {
        // From the keyboard: the selected button, the menu at the bar's corner.
        iButton = m_iSelected;
        CRect rectClient;
        GetClientRect(rectClient);
        // The keyboard menu opens kKeyboardMenuOffset pixels in from the client top-left corner,
        // converted to screen coordinates.
        point = rectClient.TopLeft() + CPoint(kKeyboardMenuOffset, kKeyboardMenuOffset);
        ClientToScreen(&point);
    } else {
        CPoint ptClient = point;
        ScreenToClient(&ptClient);
        iButton = HitTest(ptClient);
    }
    CWTKToolbarButton* pButton = GetButton(iButton);
    if (pButton == nullptr)
        return;
    // The button is selected first. A non-customisable one loses the selection again, while a
    // customisable one that cannot be stored stays selected without a menu.
    SetCustomizeSelection(iButton);
    if (!pButton->IsCustomizable()) {
        SetCustomizeSelection(-1);
        return;
    }
    if (!pButton->CanBeStored())
        return;

    CMenu menu;
    if (!menu.LoadMenu(IDR_WTK_BUTTON_MENU))
        return;
    CMenu* pPopup = menu.GetSubMenu(0);
    if (pPopup == nullptr)
        return;
    // A locked button cannot be reset.
    if (pButton->IsLocked())
        pPopup->EnableMenuItem(ID_WTK_BUTTON_RESET, MF_BYCOMMAND | MF_GRAYED);
    // The chosen command goes to this bar as the menu's owner, and its handler acts on
    // m_iSelected.
    OnCustomizeMenuInit(pPopup, iButton);
    pPopup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
}

void CWTKToolBar::OnCustomizeMenuInit(CMenu* pMenu, int iButton)
{
    CWTKToolbarButton* pButton = GetButton(iButton);
    // A button whose OnCustomizeMenu answers TRUE has set up the menu itself, and the defaults
    // below are skipped.
    if (pMenu == nullptr || pButton == nullptr || pButton->OnCustomizeMenu(pMenu))
        return;
    auto gray = [pMenu](UINT nID) {
        pMenu->EnableMenuItem(nID, MF_BYCOMMAND | MF_GRAYED);
    };
    auto check = [pMenu](UINT nID) {
        pMenu->CheckMenuItem(nID, MF_BYCOMMAND | MF_CHECKED);
    };

    if (!pButton->m_bImage || pButton->GetImage() < 0)
        gray(ID_WTK_BUTTON_COPY_IMAGE);
    if (pButton->m_nID == 0 || pButton->m_nID == static_cast<UINT>(-1))
        gray(ID_WTK_BUTTON_RESET);

    // A text label below the image on a horizontal bar counts as text, and the image-only choice
    // is then grayed.
    const BOOL bLabel = pButton->m_bTextBelow && IsBarHorizontal();
    if (pButton->m_bText || bLabel)
        check(pButton->m_bImage ? ID_WTK_BUTTON_IMAGE_AND_TEXT : ID_WTK_BUTTON_TEXT);
    else
        check(ID_WTK_BUTTON_IMAGE);
    if (bLabel)
        gray(ID_WTK_BUTTON_IMAGE);
    // This branch also sets the button to show text, even when the menu is only opened.
    if (IsMenuMode()) {
        // A menu item always shows its text.
        gray(ID_WTK_BUTTON_IMAGE);
        gray(ID_WTK_BUTTON_TEXT);
        gray(ID_WTK_BUTTON_IMAGE_AND_TEXT);
        pButton->m_bText = TRUE;
    }

    // The first button cannot start a group; otherwise the item is checked when a separator comes
    // before the button.
    if (iButton == 0)
        gray(ID_WTK_BUTTON_START_GROUP);
    else if (GetButton(iButton - 1)->IsSeparator())
        check(ID_WTK_BUTTON_START_GROUP);
}

BOOL CWTKToolBar::EditButtonAppearance(CWTKToolbarButton* pButton)
{
    CWTKCustomizeLink* pLink = WTKGetCustomizeLink();
    if (pLink == nullptr || pButton == nullptr)
        return FALSE;
    return pLink->EditButtonAppearance(pButton, s_pUserImages, this, 0, IsMenuMode());
}

void CWTKToolBar::OnButtonReset()
{
    // Only a selected, unlocked button with a real command ID can be reset.
    CWTKToolbarButton* pButton = GetButton(m_iSelected);
    if (pButton == nullptr || pButton->IsLocked() || pButton->m_nID == 0 || pButton->m_nID == static_cast<UINT>(-1))
        return;
    // A user tool's button draws the tool's icon: there is no default image to go back to.
    if (WTKIsUserToolCmd(pButton->m_nID))
        return;
    // The command's own image is dropped and the default image is restored. Without a default
    // image the button shows text, and in menu mode it always shows text; the text is refilled
    // from the command.
    WTKGetCmdMgr()->ClearCmdImage(pButton->m_nID);
    pButton->m_bUserButton = FALSE;
    pButton->SetImage(GetDefaultImage(pButton->m_nID));
    const BOOL bHasImage = pButton->GetImage() >= 0;
    pButton->m_bImage = bHasImage;
    pButton->m_bText = IsMenuMode() || !bHasImage;
    GetButtonTooltip(pButton);
    AdjustLayout();
}

void CWTKToolBar::OnButtonCopyImage()
{
    const CWTKToolbarButton* pButton = GetButton(m_iSelected);
    if (pButton == nullptr)
        return;
    if (WTKIsUserToolCmd(pButton->m_nID)) {
        WTKGetUserToolsManager()->CopyToolIconToClipboard(pButton->m_nID);
        return;
    }
    if (pButton->GetImage() < 0)
        return;
    CWaitCursor wait;
    // A user-drawn button's image is in the user strip; otherwise it is in the bar's own strip
    // when locked, else in the shared strip.
    CWTKImageStrip* pImages = pButton->m_bUserButton ? s_pUserImages : (m_bLocked ? &m_ImagesLocked : &s_Images);
    if (pImages != nullptr)
        pImages->CopyImageToClipboard(pButton->GetImage());
}

void CWTKToolBar::OnButtonDelete()
{
    if (GetButton(m_iSelected) == nullptr)
        return;
    RemoveButton(m_iSelected);
    // The selection is cleared because the indexes after it have shifted.
    m_iSelected = -1;
    AdjustLayout();
}

void CWTKToolBar::OnButtonAppearance()
{
    CWTKToolbarButton* pButton = GetButton(m_iSelected);
    if (pButton == nullptr)
        return;
    // Empty text is filled first so that the dialog starts from the command's default text. The
    // layout is redone whether or not the dialog was cancelled.
    if (pButton->m_strText.IsEmpty())
        GetButtonTooltip(pButton);
    EditButtonAppearance(pButton);
    AdjustLayout();
}

void CWTKToolBar::SetSelectedDisplay(BOOL bImage, BOOL bText)
{
    CWTKToolbarButton* pButton = GetButton(m_iSelected);
    if (pButton == nullptr)
        return;
    const BOOL bOldImage = pButton->m_bImage;
    const BOOL bOldText = pButton->m_bText;
    auto restore = [&] {
        pButton->m_bImage = bOldImage;
        pButton->m_bText = bOldText;
    };
    pButton->m_bImage = bImage;
    pButton->m_bText = bText;
    // Choosing an image when there is none opens the dialog; cancelling it restores both old
    // flags.
    if (bImage && pButton->GetImage() < 0 && !EditButtonAppearance(pButton)) {
        restore();
    } else {
        if (pButton->m_bText && pButton->m_strText.IsEmpty())
            GetButtonTooltip(pButton);
        // For example, text only is chosen but no default text exists: it beeps and falls back to
        // image only, asking the dialog when there is no image either.
        if (pButton->m_bText && pButton->m_strText.IsEmpty()) {
            // Nothing to show as text.
            WTKBeep(kCustomizeBeep);
            pButton->m_bText = FALSE;
            pButton->m_bImage = TRUE;
            if (pButton->GetImage() < 0 && !EditButtonAppearance(pButton))
                restore();
        }
    }
    AdjustLayout();
}

void CWTKToolBar::OnButtonImage()
{
    SetSelectedDisplay(TRUE, FALSE);
}

void CWTKToolBar::OnButtonText()
{
    SetSelectedDisplay(FALSE, TRUE);
}

void CWTKToolBar::OnButtonImageAndText()
{
    SetSelectedDisplay(TRUE, TRUE);
}

void CWTKToolBar::OnButtonStartGroup()
{
    const int iButton = m_iSelected;
    // The first button has no place for a group break.
    if (iButton <= 0 || GetButton(iButton) == nullptr)
        return;
    if (GetButton(iButton - 1)->IsSeparator())
        RemoveButton(iButton - 1);  // the selection follows its button
    else if (InsertSeparator(iButton) >= 0)
        m_iSelected = iButton + 1;
    AdjustLayout();
}

void CWTKToolBar::OnButtonNewMenu()
{
    // The new menu button has command 0 and shows text only; it is added only when the appearance
    // dialog is confirmed.
    auto pMenuButton = std::make_unique<CWTKToolbarMenuButton>(0, nullptr, -1);
    pMenuButton->m_bText = TRUE;
    pMenuButton->m_bImage = FALSE;
    if (!EditButtonAppearance(pMenuButton.get()))
        return;
    // The pointer is kept before ownership moves, so the new button can be opened after it is
    // inserted.
    CWTKToolbarMenuButton* pInserted = pMenuButton.get();
    // It is inserted at the selection, or with -1 when nothing is selected; a failed insert has
    // already deleted it.
    const int iInserted = InsertButtonObject(std::move(pMenuButton), m_iSelected >= 0 ? m_iSelected : -1);
    if (iInserted < 0)
        return;
    m_iSelected = iInserted;
    AdjustLayout();
    // Becomes the selection and opens at once.
    pInserted->OnClick(this, FALSE);
}
