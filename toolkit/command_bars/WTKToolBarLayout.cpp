// CWTKToolBar: cell sizes, rows, button placement and the docking layout questions.
#include "command_bars/WTKToolBar.h"

#include "command_bars/CustomizeButton.h"

#include "foundation/WTKGlobalData.h"
#include "foundation/WTKVisualManager.h"

#include "bars/DockBar.h"
#include "bars/ReBarCtrl.h"
#include "docview/FrameWnd.h"
#include "gdi/DC.h"
#include "win/MeasureDC.h"
#include "win/Menu.h"

#include <algorithm>

namespace {
// Vertical space in pixels added below each wrapped row. AdjustLocations, WrapToolBar and CalcSize
// all add it, so rows are placed at the same heights they were measured at.
constexpr int kRowGap = 5;            // between two rows of buttons
// Used as a width no row of buttons reaches, so WrapToolBar never wraps. SizeToolBar and
// CalcLayout pass it for a single-row horizontal bar.
constexpr int kUnlimited = 32767;     // no limit on a row or on the height
// Tested as a mask in IsBarHorizontal: any one of its bits set in m_dwStyle makes the bar count as
// horizontal.
constexpr DWORD kHorzAlign = 0xA000;  // aligned top or bottom

// The shared font of the bar's orientation.
CFont* BarFont(BOOL bHorz)
{
    // The vertical font is used only for a vertical bar, and only once its handle exists;
    // otherwise the regular font is used for both orientations.
    WTKGlobalData& data = WTKGetGlobalData();
    return (!bHorz && data.fontVert.GetSafeHandle() != nullptr) ? &data.fontVert : &data.fontRegular;
}
}  // namespace

// A locked bar keeps its own pair of sizes, and an unlocked bar reads the shared statics. The
// large-icon flag picks the "Cur" pair, which SetLargeIcons keeps at once or twice the base size.
CSize CWTKToolBar::EffectiveButtonSize() const
{
    if (m_bLocked)
        return m_bLargeIconsEnabled ? m_sizeCurButtonLocked : m_sizeButtonLocked;
    return m_bLargeIconsEnabled ? s_sizeCurButton : s_sizeButton;
}

CSize CWTKToolBar::EffectiveImageSize() const
{
    if (m_bLocked)
        return m_bLargeIconsEnabled ? m_sizeCurImageLocked : m_sizeImageLocked;
    return m_bLargeIconsEnabled ? s_sizeCurImage : s_sizeImage;
}

CSize CWTKToolBar::GetButtonSize() const
{
    return EffectiveButtonSize();
}

CSize CWTKToolBar::GetImageSize() const
{
    return EffectiveImageSize();
}

BOOL CWTKToolBar::IsBarHorizontal() const
{
    return (m_dwStyle & kHorzAlign) != 0;
}

// Precedence: a measured label row wins, then menu mode, then the button height plus the look's
// extra border. The last is raised to the text height of the orientation. Example: button cy 22,
// extra 2, text height 26 gives 26.
int CWTKToolBar::GetRowHeight() const
{
    if (m_bTextLabelRow)
        return m_nLabelRowHeight;
    // Menu mode falls back to the plain button height when no menu button size has been set (cy is
    // 0 or less).
    if (m_bMenuMode)
        return s_sizeMenuButton.cy > 0 ? s_sizeMenuButton.cy : s_sizeButton.cy;
    int nHeight = EffectiveButtonSize().cy;
    if (IsLookExtraSizeAvailable())
        nHeight += CWTKVisualManager::GetInstance()->GetButtonExtraBorder().cy;
    const WTKGlobalData& data = WTKGetGlobalData();
    return std::max(nHeight, IsBarHorizontal() ? data.nTextHeightHorz : data.nTextHeightVert);
}

// Unlike GetRowHeight, the width has no text-height floor and ignores the label row.
int CWTKToolBar::GetColumnWidth() const
{
    if (m_bMenuMode)
        return s_sizeMenuButton.cx > 0 ? s_sizeMenuButton.cx : s_sizeButton.cx;
    int nWidth = EffectiveButtonSize().cx;
    if (IsLookExtraSizeAvailable())
        nWidth += CWTKVisualManager::GetInstance()->GetButtonExtraBorder().cx;
    return nWidth;
}

// Stores the setting, then rescales every live bar's "Cur" sizes from the base sizes. Example:
// base button 23x22 becomes 46x44 with large icons and 23x22 without.
void CWTKToolBar::SetLargeIcons(BOOL bLargeIcons)
{
    WTKGetCommandBarSettings().bLargeIcons = bLargeIcons;
    const int nFactor = bLargeIcons ? 2 : 1;
    const CSize sizeButton(s_sizeButton.cx * nFactor, s_sizeButton.cy * nFactor);
    const CSize sizeImage(s_sizeImage.cx * nFactor, s_sizeImage.cy * nFactor);
    // The stored settings usually repeat the sizes in use: a bar laid out at them stays as it is.
    const BOOL bSharedChanged = sizeButton != s_sizeCurButton || sizeImage != s_sizeCurImage;
    s_sizeCurButton = sizeButton;
    s_sizeCurImage = sizeImage;
    // Walks every registered toolbar. Entries that are not CWTKToolBar, or that have no window
    // yet, are skipped and keep their old current sizes.
    for (POSITION pos = WTKAllToolbars().GetHeadPosition(); pos != nullptr;) {
        auto* pBar = dynamic_cast<CWTKToolBar*>(WTKAllToolbars().GetNext(pos));
        if (pBar == nullptr || !::IsWindow(pBar->GetSafeHwnd()))
            continue;
        BOOL bChanged = bSharedChanged;
        // A locked bar scales its own locked base sizes, and it is re-laid out if either the
        // shared or its own sizes changed.
        if (pBar->m_bLocked) {
            const CSize sizeLockedButton(pBar->m_sizeButtonLocked.cx * nFactor, pBar->m_sizeButtonLocked.cy * nFactor);
            const CSize sizeLockedImage(pBar->m_sizeImageLocked.cx * nFactor, pBar->m_sizeImageLocked.cy * nFactor);
            bChanged = bChanged || sizeLockedButton != pBar->m_sizeCurButtonLocked ||
                sizeLockedImage != pBar->m_sizeCurImageLocked;
            pBar->m_sizeCurButtonLocked = sizeLockedButton;
            pBar->m_sizeCurImageLocked = sizeLockedImage;
        }
        // Bars whose sizes are unchanged keep their layout, which avoids a rebar or frame
        // recalculation for each bar.
        if (bChanged)
            pBar->AdjustLayout();
    }
}

// Sets the label-row state that GetRowHeight reads, and returns the tallest label cell or 0 when
// labels do not apply.
int CWTKToolBar::MeasureLabelRow()
{
    // The reset must come before GetRowHeight below, or the cell would be measured with the
    // previous label height instead of the plain button height.
    m_bTextLabelRow = FALSE;
    m_nLabelRowHeight = 0;
    // Labels are measured only on a horizontal bar with a window; vertical bars and bars without
    // labels leave the row height to the button size.
    if (!m_bTextLabels || !IsBarHorizontal() || !::IsWindow(GetSafeHwnd()))
        return 0;
    CMeasureDC dc;
    dc.SelectObject(BarFont(TRUE));
    const CSize sizeCell(GetColumnWidth(), GetRowHeight());
    int nMax = 0;
    for (CWTKToolbarButton* pButton : m_Buttons) {
        if (pButton->IsSeparator() || !pButton->m_bTextBelow)
            continue;
        if (pButton->m_strText.IsEmpty())
            GetButtonTooltip(pButton);
        nMax = std::max(nMax, static_cast<int>(pButton->OnCalculateSize(&dc, sizeCell, TRUE).cy));
    }
    CSize sizeExtra =
        IsLookExtraSizeAvailable() ? CWTKVisualManager::GetInstance()->GetButtonExtraBorder() : CSize(0, 0);
    m_nLabelRowHeight = nMax;
    // The label height replaces the row height only when it is taller than a button cell. Example:
    // button cy 22, extra 0, tallest label cell 38 makes rows 38 high; a label cell of 20 leaves
    // m_bTextLabelRow FALSE.
    m_bTextLabelRow = nMax > EffectiveButtonSize().cy + sizeExtra.cy;
    return m_nLabelRowHeight;
}

// Order matters: text-below flags first, so that CalcSize measures the labels. Then the container
// is told the new size, and only then are the buttons placed inside whatever client rect results.
void CWTKToolBar::AdjustLayout()
{
    if (!::IsWindow(GetSafeHwnd()))
        return;
    const BOOL bHorz = IsBarHorizontal();
    for (CWTKToolbarButton* pButton : m_Buttons) {
        if (!pButton->IsSeparator())
            pButton->m_bTextBelow = bHorz ? m_bTextLabels : FALSE;
    }
    CWnd* pParent = GetParent();
    // With no parent the class name stays empty, the rebar comparison fails, and the frame branch
    // is tried instead.
    char szClass[64] = "";
    if (pParent != nullptr)
        ::GetClassNameA(pParent->GetSafeHwnd(), szClass, sizeof(szClass));
    if (lstrcmpiA(szClass, REBARCLASSNAMEA) == 0) {
        const CSize size = CalcSize(FALSE);
        const CRect borders = GetBorders();
        const int nBands = static_cast<int>(pParent->SendMessage(RB_GETBANDCOUNT));
        // Finds the band hosting this bar by its child window, and sets that band's minimum child
        // size to the single-row content plus the bar's borders.
        for (int i = 0; i < nBands; i++) {
            REBARBANDINFOA info {};
            info.cbSize = sizeof(info);
            info.fMask = RBBIM_CHILD;
            if (!pParent->SendMessage(RB_GETBANDINFOA, i, reinterpret_cast<LPARAM>(&info)) ||
                info.hwndChild != GetSafeHwnd())
                continue;
            info.fMask = RBBIM_CHILDSIZE;
            info.cxMinChild = size.cx + borders.left + borders.right;
            info.cyMinChild = size.cy + borders.top + borders.bottom;
            info.cx = s_sizeButton.cx;
            pParent->SendMessage(RB_SETBANDINFOA, i, reinterpret_cast<LPARAM>(&info));
        }
    } else if (CFrameWnd* pFrame = GetParentFrame()) {
        pFrame->RecalcLayout();
    }
    AdjustLocations();
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

// Places every button inside the current client rect: left to right for horizontal bars, with rows
// broken at m_bWrap, or top to bottom for vertical bars. Buttons that would pass the overflow
// button are hidden and handed to it.
void CWTKToolBar::AdjustLocations()
{
    if (m_Buttons.IsEmpty() || !::IsWindow(GetSafeHwnd()))
        return;
    const BOOL bHorz = IsBarHorizontal();
    CRect rectClient;
    GetClientRect(rectClient);
    CMeasureDC dc;
    dc.SelectObject(BarFont(bHorz));

    const int nRowHeight = GetRowHeight();
    const CSize sizeCell(GetColumnWidth(), nRowHeight);
    const BOOL bFloating = IsFloating();
    // The overflow button takes part only while docked and outside customize mode; a floating bar
    // resizes instead of hiding buttons.
    const BOOL bOverflow = m_pCustomizeBtn != nullptr && !bFloating && !IsCustomizeMode();

    auto* pOverflowButton = dynamic_cast<CCustomizeButton*>(m_pCustomizeBtn);
    const BOOL bOverflowEntries = pOverflowButton != nullptr && pOverflowButton->HasOwnEntries();
    // The hidden list is rebuilt on every pass, so buttons that fit again drop out of the overflow
    // menu.
    if (pOverflowButton != nullptr)
        pOverflowButton->ResetHiddenButtons();
    CSize sizeOverflow(0, 0);
    if (bOverflow) {
        if (pOverflowButton != nullptr)
            pOverflowButton->SetCollapsed(FALSE);
        const CSize sizeAsk =
            bHorz ? CSize(GetColumnWidth(), rectClient.Height()) : CSize(rectClient.Width(), nRowHeight);
        sizeOverflow = m_pCustomizeBtn->OnCalculateSize(&dc, sizeAsk, bHorz);
    }
    // Far edge for ordinary buttons. Example: client right 300 and overflow width 12 give a limit
    // of 288.
    const int nLimit = bHorz ? rectClient.right - sizeOverflow.cx : rectClient.bottom - sizeOverflow.cy;

    // Placement starts one pixel inside the client edge; WrapToolBar rows start the same way.
    int nPos = bHorz ? rectClient.left + 1 : rectClient.top + 1;
    int nRowTop = rectClient.top;
    BOOL bRowStart = TRUE;
    BOOL bPrevSeparator = FALSE;
    BOOL bAnyHidden = FALSE;
    BOOL bAnyMoved = FALSE;
    int iRowStart = 0;

    // Rows end after a button: iEnd is one past the row's last button.
    auto finishRow = [&](int iEnd) {
        // A floating bar with labels centres the finished row.
        if (!(bFloating && m_bTextLabels && bHorz))
            return;
        // nPos still holds the end of the row just finished. Example: right 300, row ending at 240
        // leaves 60 free, so every button in it moves 30 to the right.
        const int nFree = rectClient.right - nPos;
        if (nFree <= 0)
            return;
        // Each button moved in centring also gets OnMove and counts as moved for the repaint.
        for (int i = iRowStart; i < iEnd && i < GetCount(); i++) {
            CWTKToolbarButton* pButton = m_Buttons.GetAt(i);
            CRect rect = pButton->GetRect();
            rect.OffsetRect(nFree / 2, 0);
            pButton->SetRect(rect);
            pButton->OnMove();
            bAnyMoved = TRUE;
        }
    };

    for (int i = 0; i < GetCount(); i++) {
        CWTKToolbarButton* pButton = m_Buttons.GetAt(i);
        if (pButton == m_pCustomizeBtn)
            continue;
        const BOOL bWasHidden = pButton->IsHidden();
        const CRect rectOld = pButton->GetRect();
        BOOL bHide = FALSE;
        BOOL bByOverflow = FALSE;
        CRect rect;
        // A separator at the start of a row, or right after a visible separator, gets an empty
        // rect. It is not counted as overflow and never enters the overflow list.
        if (pButton->IsSeparator() && (bRowStart || bPrevSeparator)) {
            bHide = TRUE;
        } else {
            CSize size = pButton->OnCalculateSize(&dc, sizeCell, bHorz);
            // Label buttons are stretched to the full row height, so buttons with short and tall
            // labels line up.
            if (pButton->m_bTextBelow && bHorz)
                size.cy = nRowHeight;
            if (bHorz)
                rect = CRect(nPos, nRowTop, nPos + size.cx, nRowTop + size.cy);
            else
                rect = CRect(rectClient.left, nPos, rectClient.left + size.cx, nPos + size.cy);
            if (bOverflow) {
                // The last button may use the overflow button's room when nothing is hidden.
                const BOOL bLast = i + 1 >= GetCount() || m_Buttons.GetAt(i + 1) == m_pCustomizeBtn;
                const int nFar = bHorz ? rect.right : rect.bottom;
                const int nEnd = (bLast && !bAnyHidden && !bOverflowEntries)
                    ? (bHorz ? rectClient.right : rectClient.bottom)
                    : nLimit;
                // Once one button is hidden, every later one is hidden too, so the overflow menu
                // keeps the bar's order.
                if (bAnyHidden || nFar > nEnd)
                    bHide = bByOverflow = TRUE;
            }
            // Hidden buttons do not advance nPos, so they take no room.
            if (!bHide)
                nPos = bHorz ? rect.right : rect.bottom;
        }
        if (bHide) {
            // Only a non-separator hidden by an active overflow marks the bar as overflowing.
            // Separators hidden at row starts never show the overflow button.
            if (!pButton->IsSeparator() || bOverflow)
                bAnyHidden = bAnyHidden || (!pButton->IsSeparator() && bOverflow);
            rect.SetRectEmpty();
            if (bByOverflow && pOverflowButton != nullptr)
                pOverflowButton->AddHiddenButton(pButton);
        }
        pButton->SetHidden(bHide);
        pButton->SetRect(rect);
        // OnShow and OnMove fire only on change, so a pass that moves nothing sends no
        // notifications.
        if (bWasHidden != bHide)
            pButton->OnShow(!bHide);
        if (rect != rectOld) {
            pButton->OnMove();
            bAnyMoved = TRUE;
        }
        // Hidden buttons leave the row-start and separator state as it was, so a separator
        // following them is judged by the last visible button.
        if (!bHide) {
            bRowStart = FALSE;
            bPrevSeparator = pButton->IsSeparator();
        }
        // Wrap flags are honoured only on horizontal bars; a vertical bar keeps stacking in one
        // column.
        if (pButton->m_bWrap && bHorz) {
            finishRow(i + 1);
            nPos = rectClient.left + 1;
            nRowTop += nRowHeight + kRowGap;
            bRowStart = TRUE;
            bPrevSeparator = FALSE;
            iRowStart = i + 1;
        }
    }
    // Centres the last row, which has no wrap flag to end it.
    finishRow(GetCount());

    if (m_pCustomizeBtn != nullptr) {
        // Shown only when something is hidden or it has entries of its own, and never while
        // floating or customizing; a hidden overflow button gets an empty rect.
        const BOOL bHideOverflow = (!bAnyHidden && !bOverflowEntries) || bFloating || IsCustomizeMode();
        CRect rect;
        if (!bHideOverflow) {
            // Pinned to the far end, one pixel inside the client edge, at the full height (or
            // width) of the bar.
            if (bHorz)
                rect =
                    CRect(rectClient.right - sizeOverflow.cx, rectClient.top, rectClient.right - 1, rectClient.bottom);
            else
                rect = CRect(rectClient.left, rectClient.bottom - 1 - sizeOverflow.cy, rectClient.right,
                             rectClient.bottom - 1);
        }
        const BOOL bWasHidden = m_pCustomizeBtn->IsHidden();
        // The overflow button's own move also triggers the repaint below.
        bAnyMoved = bAnyMoved || rect != m_pCustomizeBtn->GetRect();
        m_pCustomizeBtn->SetHidden(bHideOverflow);
        m_pCustomizeBtn->SetRect(rect);
        if (bWasHidden != bHideOverflow)
            m_pCustomizeBtn->OnShow(!bHideOverflow);
    }
    // Mnemonics are rebuilt after the visible set may have changed.
    RebuildMnemonics();
    // The bar's pixels still show the buttons where they were: a resize that keeps part of the
    // window (a look's larger buttons gone again, say) leaves that part as it was drawn.
    if (bAnyMoved)
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);
}

// Greedy wrap: clears every m_bWrap and sets it on the button before the first one that runs past
// nWidth. Returns the row count. Example: width 100 and buttons 40 wide give 40, 80, then 120 >
// 100, so the second button wraps.
int CWTKToolBar::WrapToolBar(int nWidth, int nHeight)
{
    if (!::IsWindow(GetSafeHwnd()))
        return 1;
    const BOOL bFloating = IsFloating();
    const BOOL bHorz = IsBarHorizontal();
    CMeasureDC dc;
    dc.SelectObject(BarFont(bHorz || bFloating));
    const int nRowHeight = GetRowHeight();
    const CSize sizeCell(GetColumnWidth(), nRowHeight);
    // A docked horizontal bar keeps room for the overflow button out of the width.
    if (m_pCustomizeBtn != nullptr && !bFloating && bHorz)
        nWidth -= m_pCustomizeBtn->OnCalculateSize(&dc, sizeCell, TRUE).cx;

    int nRows = 1;
    int x = 0;
    int nRowBottom = nRowHeight;
    int nTallest = 0;
    CWTKToolbarButton* pPrev = nullptr;
    for (CWTKToolbarButton* pButton : m_Buttons) {
        if (pButton == m_pCustomizeBtn)
            continue;
        pButton->m_bWrap = FALSE;
        CSize size = pButton->OnCalculateSize(&dc, sizeCell, TRUE);
        // A separator that would open a row adds no width.
        if (pButton->IsSeparator() && x == 0)
            size.cx = 0;
        // A row never breaks before a separator or before the first button. A docked bar stops
        // adding rows once the next one would pass nHeight; a floating bar ignores the height.
        if (x + size.cx > nWidth && !pButton->IsSeparator() && pPrev != nullptr &&
            (bFloating || nRowBottom + kRowGap + nRowHeight <= nHeight)) {
            pPrev->m_bWrap = TRUE;
            nRows++;
            // The row just closed counts at its tallest button, but at least at the row height.
            nRowBottom += std::max(nTallest, nRowHeight) + kRowGap;
            x = 0;
            nTallest = 0;
        }
        x += size.cx;
        nTallest = std::max(nTallest, static_cast<int>(size.cy));
        pPrev = pButton;
    }
    return nRows;
}

// Returns the content size for the current wrap flags. Docked vertically, buttons stack in one
// column as wide as the widest. Otherwise rows break at m_bWrap and the width is that of the
// longest row. An empty bar or one without a window reports one button cell.
CSize CWTKToolBar::CalcSize(BOOL bVertDock)
{
    const CSize sizeExtra =
        IsLookExtraSizeAvailable() ? CWTKVisualManager::GetInstance()->GetButtonExtraBorder() : CSize(0, 0);
    if (m_Buttons.IsEmpty() || !::IsWindow(GetSafeHwnd())) {
        const CSize size = EffectiveButtonSize();
        return CSize(size.cx + sizeExtra.cx, size.cy + sizeExtra.cy);
    }
    const BOOL bFloating = IsFloating();
    CMeasureDC dc;
    dc.SelectObject(BarFont(!bVertDock));
    const int nRowHeight = GetRowHeight();
    const CSize sizeCell(GetColumnWidth(), nRowHeight);

    CSize sizeResult(0, 0);
    int nRowWidth = 0;
    int nTop = 0;
    BOOL bRowStart = TRUE;
    BOOL bPrevSeparator = FALSE;
    for (CWTKToolbarButton* pButton : m_Buttons) {
        // While floating, the loop stops at the customize button, so neither it nor any button
        // after it is measured.
        if (pButton == m_pCustomizeBtn && bFloating)
            break;
        CSize size = pButton->OnCalculateSize(&dc, sizeCell, !bVertDock);
        if (pButton->m_bTextBelow && !bVertDock)
            size.cy = nRowHeight;
        // Separators opening a row, following another separator, or carrying a horizontal wrap
        // take no room.
        const BOOL bSkip = pButton->IsSeparator() && (bRowStart || bPrevSeparator || (pButton->m_bWrap && !bVertDock));
        if (bVertDock) {
            if (!bSkip) {
                sizeResult.cx = std::max(sizeResult.cx, size.cx);
                sizeResult.cy += size.cy;
                bRowStart = FALSE;
                bPrevSeparator = pButton->IsSeparator();
            }
            continue;
        }
        if (!bSkip) {
            nRowWidth += size.cx;
            sizeResult.cy = std::max(sizeResult.cy, static_cast<LONG>(nTop + size.cy));
            bRowStart = FALSE;
            bPrevSeparator = pButton->IsSeparator();
        }
        // Updated after each button, so the widest of all the rows is kept.
        sizeResult.cx = std::max(sizeResult.cx, static_cast<LONG>(nRowWidth));
        if (pButton->m_bWrap) {
            nTop += nRowHeight + kRowGap;
            nRowWidth = 0;
            bRowStart = TRUE;
            bPrevSeparator = FALSE;
        }
    }
    return sizeResult;
}

// Chooses a wrap width for the target nLength and applies it; the return value is the final row
// count.
int CWTKToolBar::SizeToolBar(int nLength, BOOL bVert)
{
    int nWidth = nLength;
    // nLength is a height here. Single-row widths are tried one column at a time from narrow to
    // wide, and the narrowest whose height fits is taken. If even one row is at least nLength
    // tall, the single row is kept.
    if (bVert) {
        WrapToolBar(kUnlimited);
        const CSize sizeRow = CalcSize(FALSE);
        nWidth = sizeRow.cx;
        if (sizeRow.cy < nLength) {
            const int nStep = GetColumnWidth();
            for (int nTry = nStep; nTry < sizeRow.cx; nTry += nStep) {
                WrapToolBar(nTry);
                if (CalcSize(FALSE).cy <= nLength) {
                    nWidth = nTry;
                    break;
                }
            }
        }
    } else {
        // Binary search for the smallest width that still gives the row count reached at nLength.
        // Example: 5 rows at width 0 and 2 at 200 narrow down to the least width giving 2 rows.
        const int nRowsMin = WrapToolBar(0);
        const int nRowsAtLength = WrapToolBar(nLength);
        if (nRowsMin != nRowsAtLength) {
            int nLow = 0;
            int nHigh = nLength;
            while (nHigh - nLow > 1) {
                const int nMid = (nLow + nHigh) / 2;
                if (WrapToolBar(nMid) == nRowsAtLength)
                    nHigh = nMid;
                else
                    nLow = nMid;
            }
            nWidth = nHigh;
        }
    }
    // Re-wraps at the chosen width, since the searches above leave the flags from their last
    // trial.
    return WrapToolBar(nWidth);
}

// Turns a docking mode into a wrap width and wraps unless the size is fixed. It then measures,
// collapses an idle overflow button and remeasures, and adds the inside borders.
CSize CWTKToolBar::CalcLayout(DWORD dwMode, int nLength)
{
    auto* pOverflowButton = dynamic_cast<CCustomizeButton*>(m_pCustomizeBtn);
    // Expanded first, so that the wrap and measurement include the overflow button.
    if (pOverflowButton != nullptr)
        pOverflowButton->SetCollapsed(FALSE);
    // Run before wrapping, so GetRowHeight already includes any label row.
    MeasureLabelRow();
    const BOOL bHorz = (dwMode & LM_HORZ) != 0;
    if (!(m_dwStyle & CBRS_SIZE_FIXED)) {
        int nWidth = 0;
        BOOL bByHeight = FALSE;
        if (!(m_dwStyle & CBRS_SIZE_DYNAMIC)) {
            nWidth = bHorz ? kUnlimited : 0;
        } else if (dwMode & LM_MRUWIDTH) {
            nWidth = m_nMRUWidth;
        } else if (dwMode & LM_HORZDOCK) {
            nWidth = kUnlimited;
        } else if (dwMode & LM_VERTDOCK) {
            nWidth = 0;
        } else if (nLength != -1) {
            const CRect borders = GetBorders();
            // The length is a height, so SizeToolBar takes its vertical path.
            if (dwMode & LM_LENGTHY) {
                nWidth = nLength + borders.top + borders.bottom;
                bByHeight = TRUE;
            } else {
                nWidth = nLength + borders.left + borders.right;
            }
        } else if (m_dwStyle & CBRS_FLOATING) {
            nWidth = m_nMRUWidth;
        } else {
            nWidth = bHorz ? kUnlimited : 0;
        }
        SizeToolBar(nWidth, bByHeight);
    }
    CSize size = CalcSize(!bHorz);
    // An overflow button with nothing to offer takes no room.
    if (pOverflowButton != nullptr && !pOverflowButton->HasOwnEntries() && !pOverflowButton->HasHiddenButtons()) {
        pOverflowButton->SetCollapsed(TRUE);
        size = CalcSize(!bHorz);
    }
    // The width is remembered only on a committed, horizontal, floating, dynamic layout;
    // LM_MRUWIDTH layouts reuse it.
    if ((dwMode & LM_COMMIT) && (m_dwStyle & CBRS_FLOATING) && (m_dwStyle & CBRS_SIZE_DYNAMIC) && bHorz)
        m_nMRUWidth = size.cx;

    // rectInside starts empty, so whatever CalcInsideRect takes off it becomes a negative width
    // and height. Subtracting that adds the border, and the max keeps at least the border.
    CRect rectInside(0, 0, 0, 0);
    CalcInsideRect(rectInside, bHorz);
    size.cx -= rectInside.Width();
    size.cy -= rectInside.Height();
    size.cx = std::max(size.cx, static_cast<LONG>(-rectInside.Width()));
    size.cy = std::max(size.cy, static_cast<LONG>(-rectInside.Height()));
    RebuildMnemonics();
    return size;
}

CSize CWTKToolBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    return CalcLayout((bStretch ? LM_STRETCH : 0) | (bHorz ? LM_HORZ : 0), -1);
}

CSize CWTKToolBar::CalcDynamicLayout(int nLength, DWORD dwMode)
{
    // Docked queries with no length, MRU or commit go through the fixed path, with LM_HORZDOCK
    // read as horizontal.
    if (nLength == -1 && !(dwMode & (LM_MRUWIDTH | LM_COMMIT)) && (dwMode & (LM_HORZDOCK | LM_VERTDOCK)))
        return CalcFixedLayout(dwMode & LM_STRETCH, dwMode & LM_HORZDOCK);
    return CalcLayout(dwMode, nLength);
}

// After the base resize the buttons are placed in the new client rect. On each resize of a
// floating bar, its mini-frame system menu loses restore, minimize and maximize.
void CWTKToolBar::OnSize(UINT nType, int cx, int cy)
{
    CControlBar::OnSize(nType, cx, cy);
    AdjustLocations();
    if (IsFloating()) {
        CWnd* pMiniFrame = GetParentFrame();
        if (pMiniFrame != nullptr) {
            if (CMenu* pSysMenu = pMiniFrame->GetSystemMenu(FALSE)) {
                pSysMenu->DeleteMenu(SC_RESTORE, MF_BYCOMMAND);
                pSysMenu->DeleteMenu(SC_MINIMIZE, MF_BYCOMMAND);
                pSysMenu->DeleteMenu(SC_MAXIMIZE, MF_BYCOMMAND);
                // Close stays in the menu but is greyed when the bar cannot be closed.
                if (!CanBeClosed())
                    pSysMenu->EnableMenuItem(SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
            }
        }
    }
}

// Returns the index of the first visible button under the point, or -1 for a separator or empty
// space.
int CWTKToolBar::HitTest(CPoint point)
{
    for (int i = 0; i < m_Buttons.GetCount(); i++) {
        CWTKToolbarButton* pButton = m_Buttons.GetAt(i);
        if (pButton->IsHidden() || !pButton->GetRect().PtInRect(point))
            continue;
        return pButton->IsSeparator() ? -1 : i;
    }
    return -1;
}

void CWTKToolBar::EnableTextLabels(BOOL bEnable)
{
    // Menu-mode bars ignore the request and keep their labels as they are.
    if (m_bMenuMode)
        return;
    m_bTextLabels = bEnable;
    AdjustLayout();
}

// ---- What the looks read of the bar ----

CRect CWTKToolBar::GetWindowRectScreen() const
{
    CRect rect;
    // Without a window the rect stays empty.
    if (m_hWnd != nullptr)
        GetWindowRect(&rect);
    return rect;
}

CRect CWTKToolBar::GetDockRectScreen() const
{
    // The rounded ends show the dock bar behind: only while docked in one.
    CRect rect;
    if (m_pDockBar != nullptr && !IsFloating() && m_pDockBar->GetSafeHwnd() != nullptr)
        m_pDockBar->GetWindowRect(&rect);
    return rect;
}

int CWTKToolBar::GetRowExtent() const
{
    // The bar's thickness across its direction: the row height when horizontal, the column width
    // when vertical.
    return IsBarHorizontal() ? GetRowHeight() : GetColumnWidth();
}

CRect CWTKToolBar::GetCustomizeButtonRect() const
{
    // Empty without a customize button; after AdjustLocations a hidden overflow button also has an
    // empty rect.
    return m_pCustomizeBtn != nullptr ? m_pCustomizeBtn->GetRect() : CRect();
}
