/*
 * Implements a status bar that keeps its panes in a vector, lays them out in a row, paints them
 * through the current visual manager and routes window messages to them. SetIndicators builds the
 * panes, taking each nonzero id's string resource as the pane's text and measuring it in the
 * current font. RecalcLayout turns those widths into pane rectangles and places the size grip; it
 * does nothing until the window exists. The setters change one pane and then repaint only that
 * pane's area, and OnPaint draws every pane that meets the clip box into one client-sized memory
 * DC. An animated pane runs a window timer whose id is the pane's nID, and OnTimer advances that
 * pane's frame. WM_SETTEXT, WM_GETTEXT and WM_GETTEXTLENGTH all go to the first pane whose id is
 * 0.
 */
#include "command_bars/WTKStatusBar.h"

#include "command_bars/WTKIconSize.h"

#include "foundation/WTKGlobalData.h"

#include "bars/BarToolTip.h"
#include "core/ExceptionReport.h"
#include "gdi/MemDC.h"
#include "win/MeasureDC.h"
#include "win/CmdUI.h"
#include "win/PaintDC.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CWTKStatusBar, CControlBar)

BEGIN_MESSAGE_MAP(CWTKStatusBar, CControlBar)
    ON_WM_PAINT()
    ON_WM_NCHITTEST()
    ON_WM_SYSCOMMAND()
    ON_WM_SIZE()
    ON_WM_SETTINGCHANGE()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_TIMER()
    ON_WM_DESTROY()
    ON_MESSAGE(WM_SETFONT, OnSetFont)
    ON_MESSAGE(WM_GETFONT, OnGetFont)
    ON_MESSAGE(WM_SETTEXT, OnSetText)
    ON_MESSAGE(WM_GETTEXT, OnGetText)
    ON_MESSAGE(WM_GETTEXTLENGTH, OnGetTextLength)
    ON_MESSAGE(WM_SIZEPARENT, OnSizeParent)
END_MESSAGE_MAP()

namespace {

// Space between two panes.
constexpr int kPaneGap = 2;
// Room round a pane's content, and between its icon and its text.
constexpr int kPanePadding = 4;
// Extra height above the text or the tallest icon.
constexpr int kExtraHeight = 4;
// Single line, vertically centred, no prefix processing.
constexpr UINT kPaneTextFormat = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
// A bottom bar with a top border: the style the bar draws without border lines.
constexpr DWORD kBottomWithTopBorder = CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP;
constexpr DWORD kAlignAndBorderBits = 0xFF00;
// PreCreateWindow clears these bits when the alignment and border bits masked by
// kAlignAndBorderBits equal kBottomWithTopBorder exactly.
constexpr DWORD kBorderBits = CBRS_BORDER_ANY | CBRS_BORDER_3D;

// Updates one pane from the frame's command-update handlers.
class CStatusBarCmdUI : public CCmdUI {
public:
    // Enable(FALSE) sets kWTKPaneDisabled, which DrawPane turns into the grayed text colour.
    // Enable(TRUE) clears it. The flag tells the base update logic that a handler set the state.
    void Enable(BOOL bOn = TRUE) override
    {
        m_bEnableChanged = TRUE;
        auto* pBar = static_cast<CWTKStatusBar*>(m_pOther);
        const UINT nOld = pBar->GetPaneStyle(static_cast<int>(m_nIndex));
        pBar->SetPaneStyle(static_cast<int>(m_nIndex), bOn ? (nOld & ~kWTKPaneDisabled) : (nOld | kWTKPaneDisabled));
    }
    // A check is shown as the kPaneStylePopOut bit. SetPaneStyle repaints only when the bits
    // actually change.
    void SetCheck(int nCheck = 1) override
    {
        auto* pBar = static_cast<CWTKStatusBar*>(m_pOther);
        const UINT nOld = pBar->GetPaneStyle(static_cast<int>(m_nIndex));
        pBar->SetPaneStyle(static_cast<int>(m_nIndex), nCheck ? (nOld | kPaneStylePopOut) : (nOld & ~kPaneStylePopOut));
    }
    // Text from an update handler always repaints the pane at once.
    void SetText(LPCSTR lpszText) override
    {
        static_cast<CWTKStatusBar*>(m_pOther)->SetPaneText(static_cast<int>(m_nIndex), lpszText, TRUE);
    }
};

// A null pointer and an empty string both count as no text, so callers treat them the same way.
BOOL HasText(LPCSTR lpsz)
{
    return lpsz != nullptr && *lpsz != '\0';
}

}  // namespace

CWTKStatusBar::CWTKStatusBar()
{
    m_cxLeftBorder = 4;
    m_cxRightBorder = 0;
    m_cyTopBorder = 2;
    m_cyBottomBorder = 0;
}

CWTKStatusBar::~CWTKStatusBar()
{
    // Frees each pane's image list and stops any timer that is still running. If OnDestroy already
    // did this, nFrameCount is 0 and no KillTimer is attempted on a window that is gone.
    ReleaseAllPanes();
}

BOOL CWTKStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    return CreateEx(pParentWnd, 0, dwStyle, nID);
}

BOOL CWTKStatusBar::CreateEx(CWnd* pParentWnd, DWORD /*dwCtrlStyle*/, DWORD dwStyle, UINT nID)
{
    // The layout must run after CreateBar, because RecalcLayout returns at once while m_hWnd is
    // null. Panes set before creation only get rectangles here.
    if (!CreateBar(nullptr, nullptr, dwStyle, pParentWnd, nID))
        return FALSE;
    RecalcLayout();
    return TRUE;
}

BOOL CWTKStatusBar::PreCreateWindow(CREATESTRUCTA& cs)
{
    // A bottom bar framed at its top only would draw a line the panes already show.
    if ((m_dwStyle & kAlignAndBorderBits) == kBottomWithTopBorder)
        m_dwStyle &= ~kBorderBits;
    return CControlBar::PreCreateWindow(cs);
}

// ---- Panes ----

WTKStatusBarPane* CWTKStatusBar::GetPane(int nIndex)
{
    // Every accessor goes through this check. A bad index makes the setters do nothing and the
    // getters return 0 or an empty value.
    if (nIndex < 0 || nIndex >= GetCount())
        return nullptr;
    return &m_panes[static_cast<size_t>(nIndex)];
}

const WTKStatusBarPane* CWTKStatusBar::GetPane(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetCount())
        return nullptr;
    return &m_panes[static_cast<size_t>(nIndex)];
}

// The timer id is the pane's nID. The timer is killed only when frames were counted and the window
// still exists. The frame resets to 0 so a later single icon draws image 0.
void CWTKStatusBar::StopAnimation(WTKStatusBarPane& pane)
{
    if (pane.nFrameCount > 0 && m_hWnd != nullptr)
        KillTimer(pane.nID);
    pane.nFrameCount = 0;
    pane.nCurrFrame = 0;
}

// Only what the pane owns is freed: its rect, id, style and widths stay as they are.
void CWTKStatusBar::ReleasePane(WTKStatusBarPane& pane)
{
    StopAnimation(pane);
    if (pane.hImageList != nullptr) {
        ::ImageList_Destroy(pane.hImageList);
        pane.hImageList = nullptr;
    }
    pane.strText.Empty();
    pane.strToolTip.Empty();
}

void CWTKStatusBar::ReleaseAllPanes()
{
    for (WTKStatusBarPane& pane : m_panes)
        ReleasePane(pane);
}

BOOL CWTKStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount)
{
    // Releasing before clear destroys the image lists and kills the timers that the discarded
    // panes would otherwise leak.
    ReleaseAllPanes();
    m_panes.clear();
    BOOL bResult =
        FwFalseOnException("status bar panes", [&]() { m_panes.resize(static_cast<size_t>(std::max(0, nIDCount))); });
    if (!bResult)
        m_panes.clear();

    if (bResult && lpIDArray != nullptr && !m_panes.empty()) {
        CMeasureDC dcMeasure;
        // The measuring font must be the one OnPaint selects, so that cxText matches the drawn
        // text.
        HGDIOBJ hOldFont = ::SelectObject(dcMeasure, GetCurrentFont());
        for (int i = 0; i < GetCount(); i++) {
            WTKStatusBarPane& pane = m_panes[static_cast<size_t>(i)];
            pane.nID = lpIDArray[i];
            // A zero id has no string resource. Its width is a quarter of the screen width (1920
            // gives 480). Only a zero id at index 0 also becomes borderless and stretching.
            if (pane.nID == 0) {
                pane.cxText = ::GetSystemMetrics(SM_CXSCREEN) / 4;
                if (i == 0)
                    pane.nStyle |= kPaneStyleNoBorders | kWTKPaneStretch;
                continue;
            }
            CString strText;
            if (!strText.LoadString(pane.nID)) {
                // The panes after this one keep id 0, no text and a cxText of 0.
                bResult = FALSE;
                break;
            }
            pane.cxText = dcMeasure.GetTextExtent(strText).cx;
            // FALSE for bUpdate avoids repainting while the panes are still being built. The
            // layout below covers it.
            if (!SetPaneText(i, strText, FALSE)) {
                bResult = FALSE;
                break;
            }
        }
        ::SelectObject(dcMeasure, hOldFont);
    }
    // The layout runs even after a failure, so the panes that were built still get rectangles.
    RecalcLayout();
    return bResult;
}

// A linear search that returns the first match. A duplicated id hides the later panes from this
// lookup.
int CWTKStatusBar::CommandToIndex(UINT nIDFind) const
{
    for (int i = 0; i < GetCount(); i++) {
        if (m_panes[static_cast<size_t>(i)].nID == nIDFind)
            return i;
    }
    return -1;
}

UINT CWTKStatusBar::GetItemID(int nIndex) const
{
    const WTKStatusBarPane* pPane = GetPane(nIndex);
    return pPane != nullptr ? pPane->nID : 0;
}

void CWTKStatusBar::GetItemRect(int nIndex, LPRECT lpRect) const
{
    const WTKStatusBarPane* pPane = GetPane(nIndex);
    *lpRect = pPane != nullptr ? static_cast<RECT>(pPane->rect) : RECT {0, 0, 0, 0};
}

UINT CWTKStatusBar::GetPaneStyle(int nIndex) const
{
    const WTKStatusBarPane* pPane = GetPane(nIndex);
    return pPane != nullptr ? pPane->nStyle : 0;
}

// The whole pane rectangle, border included, is repainted because the look draws the border from
// the style. UpdateWindow paints it now instead of at the next WM_PAINT.
void CWTKStatusBar::SetPaneStyle(int nIndex, UINT nStyle)
{
    WTKStatusBarPane* pPane = GetPane(nIndex);
    if (pPane == nullptr || pPane->nStyle == nStyle)
        return;
    pPane->nStyle = nStyle;
    if (m_hWnd != nullptr) {
        InvalidateRect(pPane->rect, FALSE);
        UpdateWindow();
    }
}

CString CWTKStatusBar::GetPaneText(int nIndex) const
{
    const WTKStatusBarPane* pPane = GetPane(nIndex);
    return pPane != nullptr ? pPane->strText : CString();
}

// Returns TRUE without repainting when nothing changes. cxText is not remeasured, so the pane
// keeps the width SetIndicators gave it.
BOOL CWTKStatusBar::SetPaneText(int nIndex, LPCSTR lpszNewText, BOOL bUpdate)
{
    WTKStatusBarPane* pPane = GetPane(nIndex);
    if (pPane == nullptr)
        return FALSE;
    if (!HasText(lpszNewText)) {
        if (pPane->strText.IsEmpty())
            return TRUE;
        pPane->strText.Empty();
    } else {
        if (pPane->strText.Compare(lpszNewText) == 0)
            return TRUE;
        // The copy can throw on allocation. In that case the result is FALSE and the pane is not
        // repainted.
        if (!FwFalseOnException("status bar text", [&]() { pPane->strText = lpszNewText; }))
            return FALSE;
    }
    if (bUpdate)
        InvalidatePaneContent(nIndex);
    return TRUE;
}

// kWTKNoColor selects the button text colour at draw time. A disabled pane ignores this colour.
void CWTKStatusBar::SetPaneTextColor(int nIndex, COLORREF clrText, BOOL bUpdate)
{
    WTKStatusBarPane* pPane = GetPane(nIndex);
    if (pPane == nullptr || pPane->clrText == clrText)
        return;
    pPane->clrText = clrText;
    if (bUpdate)
        InvalidatePaneContent(nIndex);
}

void CWTKStatusBar::SetPaneIcon(int nIndex, HICON hIcon, BOOL bUpdate)
{
    WTKStatusBarPane* pPane = GetPane(nIndex);
    if (pPane == nullptr)
        return;
    // Any animation stops first so its timer cannot step the frame past the single icon that
    // follows.
    StopAnimation(*pPane);

    if (hIcon == nullptr) {
        if (pPane->hImageList != nullptr) {
            ::ImageList_Destroy(pPane->hImageList);
            pPane->hImageList = nullptr;
        }
    } else if (pPane->hImageList == nullptr) {
        // An icon with no usable size leaves the pane without an image list and without a repaint.
        const CSize sizeIcon = WTKGetIconSize(hIcon);
        if (sizeIcon.cx <= 0 || sizeIcon.cy <= 0)
            return;
        pPane->hImageList = ::ImageList_Create(sizeIcon.cx, sizeIcon.cy, ILC_COLOR32 | ILC_MASK, 1, 0);
        if (pPane->hImageList == nullptr)
            return;
        pPane->cxIcon = sizeIcon.cx;
        pPane->cyIcon = sizeIcon.cy;
        ::ImageList_AddIcon(pPane->hImageList, hIcon);
        // A new image list changes cxIcon and so the pane's width, which needs a new layout.
        // Replacing an icon in an existing list keeps the old size and skips the layout.
        RecalcLayout();
    } else {
        // An animation may have left more frames: the icon is the one image from now on.
        while (::ImageList_GetImageCount(pPane->hImageList) > 1)
            ::ImageList_Remove(pPane->hImageList, 1);
        ::ImageList_ReplaceIcon(pPane->hImageList, 0, hIcon);
    }
    if (bUpdate)
        InvalidatePaneContent(nIndex);
}

void CWTKStatusBar::SetPaneAnimation(int nIndex, HIMAGELIST hImageList, UINT nFrameRate, BOOL bUpdate)
{
    WTKStatusBarPane* pPane = GetPane(nIndex);
    if (pPane == nullptr)
        return;
    // Any earlier icon or animation list is discarded. A null or empty list leaves the pane with
    // no image, while cxIcon and cyIcon keep their old values.
    StopAnimation(*pPane);
    if (pPane->hImageList != nullptr) {
        ::ImageList_Destroy(pPane->hImageList);
        pPane->hImageList = nullptr;
    }

    const int nCount = hImageList != nullptr ? ::ImageList_GetImageCount(hImageList) : 0;
    if (nCount > 0) {
        int cx = 0;
        int cy = 0;
        ::ImageList_GetIconSize(hImageList, &cx, &cy);
        pPane->hImageList = ::ImageList_Create(cx, cy, ILC_COLOR32 | ILC_MASK, nCount, 0);
        if (pPane->hImageList != nullptr) {
            for (int i = 0; i < nCount; i++) {
                // Frames are copied through temporary icons, so the caller keeps ownership of its
                // list. Each temporary icon is destroyed once added.
                HICON hIcon = ::ImageList_GetIcon(hImageList, i, ILD_NORMAL);
                if (hIcon == nullptr)
                    continue;
                ::ImageList_AddIcon(pPane->hImageList, hIcon);
                ::DestroyIcon(hIcon);
            }
            pPane->cxIcon = cx;
            pPane->cyIcon = cy;
            // The count comes from the copy, so frames whose icon could not be extracted are not
            // counted.
            pPane->nFrameCount = ::ImageList_GetImageCount(pPane->hImageList);
            RecalcLayout();
            // The timer fires every nFrameRate milliseconds and uses the pane's id. Before the
            // window exists the frames are stored but nothing animates.
            if (pPane->nFrameCount > 0 && m_hWnd != nullptr)
                SetTimer(pPane->nID, nFrameRate);
        }
    }
    if (bUpdate)
        InvalidatePaneContent(nIndex);
}

int CWTKStatusBar::GetCurrentFrame(int nIndex) const
{
    const WTKStatusBarPane* pPane = GetPane(nIndex);
    return pPane != nullptr ? pPane->nCurrFrame : 0;
}

void CWTKStatusBar::SetTipText(int nIndex, LPCSTR pszTipText)
{
    WTKStatusBarPane* pPane = GetPane(nIndex);
    if (pPane == nullptr)
        return;
    // A null or empty tip clears the tooltip. Any change turns on CBRS_TOOLTIPS, and clearing a
    // tip never turns it off.
    const CString strNew = HasText(pszTipText) ? CString(pszTipText) : CString();
    if (pPane->strToolTip.Compare(strNew) == 0)
        return;
    pPane->strToolTip = strNew;
    SetBarStyle(GetBarStyle() | CBRS_TOOLTIPS);
}

CString CWTKStatusBar::GetTipText(int nIndex) const
{
    const WTKStatusBarPane* pPane = GetPane(nIndex);
    return pPane != nullptr ? pPane->strToolTip : CString();
}

void CWTKStatusBar::EnablePaneProgressBar(int nIndex, long nTotal, BOOL bDisplayText, COLORREF clrBar,
                                          COLORREF clrBarDest, COLORREF clrProgressText)
{
    WTKStatusBarPane* pPane = GetPane(nIndex);
    if (pPane == nullptr)
        return;
    // A negative total is clamped to 0, which turns the pane back into a text pane. Progress
    // restarts at 0, and the pane always repaints.
    pPane->nProgressTotal = std::max(0L, nTotal);
    pPane->nProgressCurr = 0;
    pPane->bProgressText = bDisplayText;
    pPane->clrProgressBar = clrBar;
    pPane->clrProgressBarDest = clrBarDest;
    pPane->clrProgressText = clrProgressText;
    InvalidatePaneContent(nIndex);
}

void CWTKStatusBar::SetPaneProgress(int nIndex, long nCurr, BOOL bUpdate)
{
    WTKStatusBarPane* pPane = GetPane(nIndex);
    // nCurr is stored unclamped. DrawPane passes it to the look as an int together with the total.
    if (pPane == nullptr || pPane->nProgressCurr == nCurr)
        return;
    pPane->nProgressCurr = nCurr;
    if (bUpdate)
        InvalidatePaneContent(nIndex);
}

CRect CWTKStatusBar::PaneContentRect(const WTKStatusBarPane& pane) const
{
    CRect rect = pane.rect;
    // A borderless pane is extended one pixel upward. A bordered pane loses its 1-pixel frame,
    // which is then left alone.
    if (pane.nStyle & kPaneStyleNoBorders)
        rect.top--;
    else
        rect.DeflateRect(1, 1);
    return rect;
}

void CWTKStatusBar::InvalidatePaneContent(int nIndex)
{
    const WTKStatusBarPane* pPane = GetPane(nIndex);
    // Before creation there is nothing to invalidate. After it, the pane repaints synchronously.
    if (pPane == nullptr || m_hWnd == nullptr)
        return;
    const CRect rect = PaneContentRect(*pPane);
    InvalidateRect(rect, FALSE);
    UpdateWindow();
}

WTKStatusBarPane* CWTKStatusBar::HitTestPane(CPoint point)
{
    // Panes with empty rectangles, such as those pushed past the grip, contain no point and are
    // never hit.
    for (WTKStatusBarPane& pane : m_panes) {
        if (pane.rect.PtInRect(point))
            return &pane;
    }
    return nullptr;
}

HFONT CWTKStatusBar::GetCurrentFont() const
{
    // The font set through WM_SETFONT wins. Otherwise the toolkit's shared regular font is used.
    return m_hFont != nullptr ? m_hFont : static_cast<HFONT>(WTKGetGlobalData().fontRegular.GetSafeHandle());
}

BOOL CWTKStatusBar::IsLayoutRTL() const
{
    return m_hWnd != nullptr && (GetExStyle() & WS_EX_LAYOUTRTL) != 0;
}

// ---- Layout ----

CSize CWTKStatusBar::CalcFixedLayout(BOOL /*bStretch*/, BOOL bHorz)
{
    CMeasureDC dcMeasure;
    HGDIOBJ hOldFont = ::SelectObject(dcMeasure, GetCurrentFont());
    TEXTMETRICA tm = {};
    dcMeasure.GetTextMetrics(&tm);
    ::SelectObject(dcMeasure, hOldFont);

    // The content height is the font's height without internal leading, or the tallest icon if
    // that is taller. For example, 16 minus 3 of leading gives 13, and a 16-pixel icon raises it
    // to 16.
    int cyContent = tm.tmHeight - tm.tmInternalLeading;
    for (const WTKStatusBarPane& pane : m_panes)
        cyContent = std::max(cyContent, pane.cyIcon);

    CRect rectInside(0, 0, 0, 0);
    // Whatever CalcInsideRect takes off a zero rectangle makes its height negative, so subtracting
    // that height adds the borders back.
    CalcInsideRect(rectInside, bHorz);
    // A width of 32767 lets the bar take all the width the frame offers.
    return CSize(32767, cyContent - rectInside.Height() + kExtraHeight);
}

void CWTKStatusBar::RecalcLayout()
{
    if (m_hWnd == nullptr)
        return;
    CRect rect;
    GetClientRect(&rect);
    CalcInsideRect(rect, TRUE);

    const int cxGrip = ::GetSystemMetrics(SM_CXVSCROLL) + 1;
    // The grip is one pixel wider than a vertical scroll bar, but never wider than the inside
    // height.
    m_cxSizeBox = rect.Height() > cxGrip ? cxGrip : rect.Height();
    // With the grip hidden, panes may run to the client edge plus the right border plus one pixel.
    // Otherwise they stop where the grip starts.
    const int xLimit = m_bHideSizeBox ? rect.right + m_cxRightBorder + 1 : rect.right - m_cxSizeBox;

    // cxFree starts one gap ahead because each pane subtracts a gap but the last pane has none
    // after it. With inside left 4, limit 500 and text widths 100 and 50, cxFree is 498 − 106 − 56
    // = 336.
    int cxFree = kPaneGap + xLimit - rect.left;
    for (const WTKStatusBarPane& pane : m_panes) {
        cxFree -= pane.cxText + pane.cxIcon + kPaneGap + kPanePadding;
        if (pane.cxText > 0 && pane.cxIcon > 0)
            cxFree -= kPanePadding;
    }

    int xLeft = rect.left;
    for (WTKStatusBarPane& pane : m_panes) {
        // A pane that starts at or past the limit gets an empty rectangle, so painting and hit
        // tests skip it.
        if (xLeft >= xLimit) {
            pane.rect.SetRectEmpty();
            continue;
        }
        int cxPane = pane.cxIcon + pane.cxText;
        if (pane.cxIcon > 0 && pane.cxText > 0)
            cxPane += kPanePadding;
        // Only the first stretching pane gets the free width. In the example, the first pane spans
        // 4 to 444 and the second spans 446 to 500.
        if ((pane.nStyle & kWTKPaneStretch) && cxFree > 0) {
            cxPane += cxFree;
            cxFree = 0;
        }
        // The width includes kPanePadding, and the right edge is clamped so no pane overlaps the
        // grip.
        const int xRight = std::min(xLeft + cxPane + kPanePadding, xLimit);
        pane.rect = CRect(xLeft, rect.top, xRight, rect.bottom);
        xLeft = xRight + kPaneGap;
    }

    if (m_bHideSizeBox)
        m_rectSizeBox.SetRectEmpty();
    else
        m_rectSizeBox =
            CRect(xLimit, rect.top, xLimit + std::min(m_cxSizeBox, m_cyTopBorder + rect.Height()), rect.bottom);
}

LRESULT CWTKStatusBar::OnSizeParent(WPARAM wParam, LPARAM lParam)
{
    const auto* pLayout = reinterpret_cast<const SizeParentParams*>(lParam);
    CFrameWnd* pFrame = GetParentFrame();
    // The grip decision is made only on layout passes that carry a deferred-position handle and
    // only inside a frame.
    if (pLayout != nullptr && pLayout->hDWP != nullptr && pFrame != nullptr) {
        CRect rectFrameClient;
        pFrame->GetClientRect(&rectFrameClient);
        // The grip is shown only where it sizes the frame: its bottom-right corner.
        const BOOL bShowGrip = !pFrame->IsZoomed() && (pFrame->GetStyle() & WS_THICKFRAME) != 0 &&
            pLayout->rect.right == rectFrameClient.right && pLayout->rect.bottom == rectFrameClient.bottom;
        // The layout and a full repaint happen only when the grip's visibility flips. The base
        // handler then positions the bar.
        if (m_bHideSizeBox != !bShowGrip) {
            m_bHideSizeBox = !bShowGrip;
            RecalcLayout();
            Invalidate(FALSE);
        }
    }
    return CControlBar::OnSizeParent(wParam, lParam);
}

void CWTKStatusBar::OnSize(UINT /*nType*/, int /*cx*/, int /*cy*/)
{
    // Default runs first so the window has its new size before the layout reads the client
    // rectangle.
    Default();
    std::vector<CRect> rectsBefore;
    rectsBefore.reserve(m_panes.size());
    // The rectangles are captured before the layout so InvalidateChangedPanes can compare old and
    // new.
    for (const WTKStatusBarPane& pane : m_panes)
        rectsBefore.push_back(pane.rect);
    const CRect rectGripBefore = m_rectSizeBox;
    RecalcLayout();
    InvalidateChangedPanes(rectsBefore, rectGripBefore);
}

void CWTKStatusBar::InvalidateChangedPanes(const std::vector<CRect>& rectsBefore, const CRect& rectGripBefore)
{
    // A layout keeps the panes (SetIndicators alone makes them): each is compared with itself.
    for (size_t i = 0; i < rectsBefore.size(); ++i) {
        const CRect& rectOld = rectsBefore[i];
        const CRect& rectNew = m_panes[i].rect;
        if (rectOld == rectNew)
            continue;
        // A progress bar is laid out across the whole pane (a fill in proportion to its width,
        // the percentage centred), unlike text, which stays where it starts.
        const BOOL bOnlyRightEnd = !rectOld.IsRectEmpty() && !rectNew.IsRectEmpty() && rectOld.left == rectNew.left &&
            rectOld.top == rectNew.top && rectOld.bottom == rectNew.bottom && m_panes[i].nProgressTotal <= 0;
        if (bOnlyRightEnd) {
            // A stretched pane keeps its start: only its far border and the text it now cuts
            // off or shows are drawn again.
            InvalidateRect(CRect(std::min(rectOld.right, rectNew.right) - kPanePadding, rectNew.top,
                                 std::max(rectOld.right, rectNew.right), rectNew.bottom),
                           FALSE);
        } else {
            // Both rectangles are repainted, so the vacated area is cleared and the new area
            // drawn.
            InvalidateRect(rectOld, FALSE);
            InvalidateRect(rectNew, FALSE);
        }
    }
    // The grip is repainted at both places only when it moved or changed size.
    if (rectGripBefore != m_rectSizeBox) {
        InvalidateRect(rectGripBefore, FALSE);
        InvalidateRect(m_rectSizeBox, FALSE);
    }
}

void CWTKStatusBar::OnSettingChange(UINT /*uFlags*/, LPCSTR /*lpszSection*/)
{
    // Settings can change the scroll-bar width that sizes the grip, so the layout is redone and
    // the whole bar repainted.
    RecalcLayout();
    Invalidate(FALSE);
}

// ---- Drawing ----

void CWTKStatusBar::OnPaint()
{
    CPaintDC dcPaint(this);
    CRect rectClip;
    // The clip box limits which panes are drawn, so a single-pane repaint touches only that pane.
    dcPaint.GetClipBox(&rectClip);
    CRect rectClient;
    GetClientRect(&rectClient);
    CMemDC memDC(&dcPaint, rectClient);
    CDC* pDC = &memDC;

    CWTKVisualManager* pLook = CWTKVisualManager::GetInstance();
    pLook->OnFillBarBackground(pDC, this, rectClient, rectClip);
    CRect rectBorders = rectClient;
    DrawBorders(pDC, rectBorders);

    // The saved state is restored after all panes are drawn, undoing the font, background mode and
    // colours selected here.
    const int nSaved = pDC->SaveDC();
    ::SelectObject(*pDC, GetCurrentFont());
    pDC->SetBkMode(TRANSPARENT);
    const WTKGlobalData& data = WTKGetGlobalData();
    pDC->SetTextColor(data.clrBtnText);
    pDC->SetBkColor(data.clrBtnFace);

    for (WTKStatusBarPane& pane : m_panes) {
        CRect rectVisible;
        if (pane.rect.IsRectEmpty() || !rectVisible.IntersectRect(pane.rect, rectClip))
            continue;
        DrawPane(pDC, pane);
    }
    if (!m_rectSizeBox.IsRectEmpty())
        pLook->OnDrawStatusBarSizeBox(pDC, this, m_rectSizeBox);
    pDC->RestoreDC(nSaved);
}

void CWTKStatusBar::DrawPane(CDC* pDC, WTKStatusBarPane& pane)
{
    CWTKVisualManager* pLook = CWTKVisualManager::GetInstance();
    // The look draws the border from the pane's id and style, including the no-borders and pop-out
    // bits.
    pLook->OnDrawStatusBarPaneBorder(pDC, this, pane.rect, pane.nID, pane.nStyle);

    CRect rect = pane.rect;
    if (!(pane.nStyle & kPaneStyleNoBorders))
        rect.DeflateRect(2, 1);

    CRect rectText = rect;
    if (pane.hImageList != nullptr && pane.cxIcon > 0) {
        // An icon shorter than the content is centred: a height of 20 with a 16-pixel icon starts
        // 2 pixels down. The current animation frame is the image drawn.
        const int y = pane.cyIcon < rect.Height() ? rect.top + (rect.Height() - pane.cyIcon) / 2 : rect.top;
        ::ImageList_DrawEx(pane.hImageList, pane.nCurrFrame, *pDC, rect.left, y, 0, 0, CLR_NONE, CLR_NONE, ILD_NORMAL);
        rectText.left += pane.cxIcon + kPanePadding;
    }

    // A progress pane draws the bar across the rectangle shrunk once more and then returns, so its
    // text is never drawn. The destination colour is passed on unchanged.
    if (pane.nProgressTotal > 0) {
        rect.DeflateRect(1, 1);
        const WTKGlobalData& data = WTKGetGlobalData();
        const COLORREF clrBar =
            pane.clrProgressBar == kWTKNoColor ? ::GetSysColor(COLOR_HIGHLIGHT) : pane.clrProgressBar;
        const COLORREF clrText = pane.clrProgressText == kWTKNoColor ? data.clrBtnText : pane.clrProgressText;
        pLook->OnDrawStatusBarProgress(pDC, this, rect, static_cast<int>(pane.nProgressTotal),
                                       static_cast<int>(pane.nProgressCurr), clrBar, pane.clrProgressBarDest, clrText,
                                       pane.bProgressText);
        return;
    }

    // A pane with no text or no measured width draws only its border and icon.
    if (pane.strText.IsEmpty() || pane.cxText <= 0)
        return;
    const WTKGlobalData& data = WTKGetGlobalData();
    COLORREF clrText = pane.clrText == kWTKNoColor ? data.clrBtnText : pane.clrText;
    // The disabled state overrides any custom text colour.
    if (pane.nStyle & kWTKPaneDisabled)
        clrText = data.clrGrayedText;
    const COLORREF clrOld = pDC->SetTextColor(clrText);
    pDC->DrawText(pane.strText, rectText, kPaneTextFormat);
    pDC->SetTextColor(clrOld);
}

// ---- Mouse and system ----

LRESULT CWTKStatusBar::OnNcHitTest(CPoint point)
{
    if (!m_bHideSizeBox && m_cxSizeBox > 0) {
        CRect rect;
        GetClientRect(&rect);
        CalcInsideRect(rect, TRUE);
        ScreenToClient(&point);
        // The hit zone is one pixel narrower than the grip and no wider than the inside height.
        const int cxHit = std::min(m_cxSizeBox - 1, rect.Height());
        // In a right-to-left layout the frame is sized from its bottom-left corner.
        if (point.x >= rect.right - cxHit && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom)
            return IsLayoutRTL() ? HTBOTTOMLEFT : HTBOTTOMRIGHT;
    }
    return Default();
}

void CWTKStatusBar::OnSysCommand(UINT nID, LPARAM lParam)
{
    // The low four bits of a system command are masked off before the SC_SIZE comparison.
    if (!m_bHideSizeBox && (nID & 0xFFF0) == SC_SIZE) {
        // The grip sizes the frame, not the bar.
        if (CFrameWnd* pFrame = GetParentFrame()) {
            // The command is sent to the frame and not processed by the bar.
            pFrame->SendMessage(WM_SYSCOMMAND, nID, lParam);
            return;
        }
    }
    Default();
}

void CWTKStatusBar::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    if (m_bDblClickNotify) {
        // The message is posted, not sent. A pane with id 0 posts WM_COMMAND with id 0.
        if (const WTKStatusBarPane* pPane = HitTestPane(point)) {
            CWnd* pOwner = GetOwner();
            if (pOwner != nullptr)
                pOwner->PostMessage(WM_COMMAND, pPane->nID);
        }
    }
    CControlBar::OnLButtonDblClk(nFlags, point);
}

void CWTKStatusBar::OnTimer(UINT_PTR nIDEvent)
{
    for (int i = 0; i < GetCount(); i++) {
        WTKStatusBarPane& pane = m_panes[static_cast<size_t>(i)];
        // The timer id is matched against pane ids. Only the first matching pane with frames
        // advances.
        if (pane.nID != nIDEvent || pane.nFrameCount <= 0)
            continue;
        pane.nCurrFrame++;
        // Frames wrap around: with 3 frames the sequence is 0, 1, 2, 0.
        if (pane.nCurrFrame >= pane.nFrameCount)
            pane.nCurrFrame = 0;
        CRect rect = PaneContentRect(pane);
        // Only the icon strip plus 2 pixels is repainted, so the pane's text is not redrawn each
        // tick.
        rect.right = std::min(rect.right, rect.left + pane.cxIcon + 2);
        InvalidateRect(rect, FALSE);
        UpdateWindow();
        return;
    }
    // Any other id belongs to no animated pane: nothing to advance.
}

void CWTKStatusBar::OnDestroy()
{
    // Resources are released while the window still exists, so KillTimer has a valid handle.
    ReleaseAllPanes();
    CControlBar::OnDestroy();
}

// ---- Text and font messages ----

LRESULT CWTKStatusBar::OnSetFont(WPARAM wParam, LPARAM lParam)
{
    // The font is not owned and is not deleted. Pane text widths from SetIndicators are not
    // remeasured.
    m_hFont = reinterpret_cast<HFONT>(wParam);
    RecalcLayout();
    // A nonzero lParam is WM_SETFONT's redraw request.
    if (lParam)
        Invalidate();
    return 0;
}

LRESULT CWTKStatusBar::OnGetFont(WPARAM, LPARAM)
{
    return reinterpret_cast<LRESULT>(GetCurrentFont());
}

// 0 when the message pane took the text, -1 when there is no message pane or the copy failed.
LRESULT CWTKStatusBar::OnSetText(WPARAM, LPARAM lParam)
{
    const int nIndex = CommandToIndex(0);
    if (nIndex < 0)
        return -1;
    return SetPaneText(nIndex, reinterpret_cast<LPCSTR>(lParam)) ? 0 : -1;
}

LRESULT CWTKStatusBar::OnGetText(WPARAM wParam, LPARAM lParam)
{
    auto* lpszDest = reinterpret_cast<LPSTR>(lParam);
    // wParam is capped at INT_MAX before the conversion to int.
    const int cchMax = static_cast<int>(std::min<WPARAM>(wParam, INT_MAX));
    // No room even for the terminating zero: nothing is written.
    if (lpszDest == nullptr || cchMax <= 0)
        return 0;
    const int nIndex = CommandToIndex(0);
    const CString strText = nIndex >= 0 ? GetPaneText(nIndex) : CString();
    // At most cchMax − 1 characters are copied. For example, "Ready" with wParam 5 copies "Read"
    // plus a terminating zero and returns 5, since the result counts the terminator.
    const int nCopy = std::min(cchMax - 1, strText.GetLength());
    memcpy(lpszDest, static_cast<LPCSTR>(strText), static_cast<size_t>(nCopy));
    lpszDest[nCopy] = '\0';
    return nCopy + 1;
}

LRESULT CWTKStatusBar::OnGetTextLength(WPARAM, LPARAM)
{
    const int nIndex = CommandToIndex(0);
    // Without a message pane the length is 0, which matches OnGetText returning empty text.
    return nIndex >= 0 ? GetPaneText(nIndex).GetLength() : 0;
}

// ---- Commands and tooltips ----

void CWTKStatusBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    CStatusBarCmdUI state;
    // m_pOther lets CStatusBarCmdUI reach this bar. m_nIndex is the pane index that its calls
    // update.
    state.m_pOther = this;
    state.m_nIndexMax = static_cast<UINT>(GetCount());
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; state.m_nIndex++) {
        state.m_nID = m_panes[state.m_nIndex].nID;
        state.DoUpdate(pTarget, bDisableIfNoHndler);
    }
    // The base update runs after all panes are updated.
    CControlBar::OnUpdateCmdUI(pTarget, bDisableIfNoHndler);
}

INT_PTR CWTKStatusBar::OnToolHitTest(CPoint point, TTTOOLINFOA* pTI) const
{
    // The base hit test takes precedence, and the panes are checked only when it finds nothing.
    const INT_PTR nHit = CControlBar::OnToolHitTest(point, pTI);
    if (nHit != -1)
        return nHit;
    for (const WTKStatusBarPane& pane : m_panes) {
        // Panes without a tip are skipped, so the first tipped pane under the point wins.
        if (pane.strToolTip.IsEmpty() || !pane.rect.PtInRect(point))
            continue;
        if (pTI != nullptr) {
            pTI->hwnd = m_hWnd;
            pTI->uId = pane.nID;
            pTI->rect = pane.rect;
            // The text is duplicated so the tool info does not point into the pane's own string.
            pTI->lpszText = CBarToolTip::DuplicateText(pane.strToolTip);
        }
        // The pane's id is the hit value, and -1 means no tool.
        return pane.nID;
    }
    return -1;
}
