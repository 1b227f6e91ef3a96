/*
 * Shows a popup menu as a borderless mini frame that holds one child item bar, fills it from an
 * HMENU or from items inserted later, and places it inside the work area near a point, flipping,
 * clamping or scrolling it when it does not fit. OpenWindow runs Create, whose CreateEx reaches
 * OnCreate and InitMenuBar; these import the items, activate the popup through the host frame or
 * the shared active-menu slot, and lay it out before the hidden window reads the screen for its
 * shadow and opening animation and only then shows itself. Sub-menus link to their parent popup
 * through m_pParentBtn, and keys, shadows, closing and tear-off walk that chain. The active menu,
 * the tracked menu, the count of live popups and the work-area source are function-local statics
 * shared by every popup. Closing posts WM_CLOSE, OnDestroy hands the activity and the prompt back
 * up the chain, and PostNcDestroy deletes the object.
 */
#include "command_bars/WTKPopupMenu.h"

#include "command_bars/WTKCommandManager.h"
#include "command_bars/WTKMenuAnimationOff.h"
#include "command_bars/WTKMenuBar.h"
#include "command_bars/WTKMenuSoundPlayer.h"
#include "command_bars/WTKPopupMenuBar.h"
#include "command_bars/WTKPopupMenuDialogHost.h"
#include "command_bars/WTKPopupMenuHost.h"
#include "command_bars/WTKShowAllButton.h"
#include "command_bars/WTKToolBar.h"
#include "command_bars/WTKToolbarMenuButton.h"
#include "command_bars/WTKToolbarSnapshotStore.h"
#include "command_bars/WTKTornOffBarFrame.h"
#include "command_bars/res/WTKCommandBarsRes.h"

#include "foundation/WTKGlobalData.h"
#include "foundation/WTKMenuGlyphs.h"
#include "foundation/WTKPaintTools.h"
#include "foundation/WTKPopupOwnerSource.h"
#include "foundation/WTKUserToolsManagerBase.h"
#include "foundation/WTKVisualManager.h"
#include "foundation/WTKWorkArea.h"

#include "docview/BarStyles.h"
#include "gdi/DC.h"
#include "gdi/Dib32.h"
#include "win/CmdUI.h"
#include "win/FrameworkRes.h"
#include "win/PaintDC.h"
#include "win/TickClock.h"
#include "win/WindowDC.h"
#include "win/WndLifeGuard.h"

#include <algorithm>
#include <commctrl.h>

IMPLEMENT_SERIAL(CWTKPopupMenu, CMiniFrameWnd, VERSIONABLE_SCHEMA | 1)

BEGIN_MESSAGE_MAP(CWTKPopupMenu, CMiniFrameWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_MOUSEACTIVATE()
    ON_WM_DESTROY()
    ON_WM_KEYDOWN()
    ON_WM_TIMER()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_ACTIVATEAPP()
END_MESSAGE_MAP()

namespace {

constexpr int kBorder = 2;  // the menu border inside the window
// Added to the arrow glyph's height to give each scroll button's height.
constexpr int kScrollButtonExtra = 4;
// Passed to DrawShadow as the percentages for the shadow's light and dark ends.
constexpr int kShadowLightPercent = 100;
constexpr int kShadowDarkPercent = 65;
// For example, an owner whose client origin is at (100, 50) on screen opens the popup at (105,
// 55).
constexpr int kPositionOffset = 5;  // from the owner's client origin when no point is given
constexpr int kFullPercent = 100;
// Added to m_iFadePercent for each animation step that has passed on the clock.
constexpr int kFadeStepPercent = 10;
// Added to the parent popup's row height when a sub-menu that runs off the bottom is pulled up.
constexpr int kSubMenuRowExtra = 4;
// The tear-off caption spans from this inset to the width less this inset, and from this inset
// down to kTearOffBottom.
constexpr int kTearOffInset = 2;
constexpr int kTearOffBottom = 12;
constexpr int kTooltipNoWidth = -1;
// Bits per pixel at or below this count as a low-colour screen.
constexpr int kLowColorBits = 8;
// Compared with the text of the item whose command is kRecentFileFirstId.
constexpr char kRecentFilePlaceholder[] = "Recent File";
// Recent-file commands from kRecentFileFirstId up to this one are left out of a torn-off bar.
constexpr UINT kRecentFileLastId = 0xE11F;
// Commands above this one are left out of a torn-off bar, except the sub-menu placeholder command.
constexpr UINT kLastOwnId = 0xFEFF;
// Commands in this range, inclusive at both ends, are left out of a torn-off bar.
constexpr UINT kWindowListFirstId = 0xE210;
constexpr UINT kWindowListLastId = 0xE21F;

// The dialog or page that a popup opened from (through its controls), or null: the window the
// popup was created for and its ancestors up to the first top-level window. The popup's own
// parent will not do: for a control of a property page, Windows makes the sheet the parent.
CWTKPopupMenuDialogHost* FindDialogHost(HWND hWndStart)
{
    // A null handle or one that no longer names a window starts no walk, so the function returns
    // null.
    HWND hWnd = hWndStart != nullptr && ::IsWindow(hWndStart) ? hWndStart : nullptr;
    while (hWnd != nullptr) {
        // Only windows with a permanent framework object are checked; a window known only through
        // a temporary wrapper never matches.
        if (auto* pHost = dynamic_cast<CWTKPopupMenuDialogHost*>(CWnd::FromHandlePermanent(hWnd)))
            return pHost;
        // A window without WS_CHILD is top-level: the walk stops there, because GetParent on it
        // would give an owner rather than a parent.
        if (!(::GetWindowLongA(hWnd, GWL_STYLE) & WS_CHILD))
            return nullptr;
        hWnd = ::GetParent(hWnd);
    }
    return nullptr;
}

// The popup that holds the menu activity when no host frame takes it; kept in a function-local
// static so it exists before any popup is built.
CWTKPopupMenu*& ActiveMenuSlot()
{
    static CWTKPopupMenu* pMenu = nullptr;
    return pMenu;
}

// The popup currently in track mode, if any; set by ActivatePopupMenu and cleared by OnDestroy and
// the destructor.
CWTKPopupMenu*& TrackedMenuSlot()
{
    static CWTKPopupMenu* pMenu = nullptr;
    return pMenu;
}

// Popups constructed and not yet destroyed: each constructor adds one and each destructor takes
// one away.
int& LiveCount()
{
    static int n = 0;
    return n;
}

// A screen of 256 colours or fewer: no shadows and no fading.
BOOL IsLowColorScreen()
{
    const WTKGlobalData& g = WTKGetGlobalData();
    // A depth of 0 counts as not low-colour; for example 8 bits gives TRUE and 16 bits gives
    // FALSE.
    return g.nBitsPerPixel > 0 && g.nBitsPerPixel <= kLowColorBits;
}

CWTKPopupMenu::WorkAreaSource& WorkAreaSlot()
{
    // Starts as WTKWorkAreaNear; SetWorkAreaSource replaces it, and a null source puts this
    // default back.
    static CWTKPopupMenu::WorkAreaSource pfn = WTKWorkAreaNear;
    return pfn;
}

BOOL IsRtl(HWND hWnd)
{
    // A null handle counts as left-to-right; with WS_EX_LAYOUTRTL the window's x axis is mirrored.
    return hWnd != nullptr && (::GetWindowLongA(hWnd, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0;
}

// A 32-bit top-down DIB section; null pixels on failure.
COLORREF* MakeDib(CBitmap& bmp, int cx, int cy)
{
    // Any earlier bitmap is deleted first so that the CBitmap can take the new handle.
    bmp.DeleteObject();
    void* pBits = nullptr;
    // Top-down rows put pixel (x, y) at index y * cx + x, the indexing that DrawAnimationFrame
    // uses on these bits.
    HBITMAP hBmp = FwCreate32BitDib(cx, cy, true, &pBits);
    if (hBmp == nullptr)
        return nullptr;
    // The CBitmap owns the handle from here on and frees it on DeleteObject.
    bmp.Attach(hBmp);
    return static_cast<COLORREF*>(pBits);
}

// Lets what this thread has painted reach the screen before the screen is read: it goes there
// whenever the thread waits for messages. The popup reads the screen in the middle of a change
// that nothing else may meet, so the wait is on no handle, for no time and for no kind of input:
// it takes and runs no message, not even one another thread sends, and the display driver
// handles none of its pending events in it (a focus change, a window placed), whose handlers
// would send activation, focus and position messages to this thread's windows.
void FlushPaintsToScreen()
{
    ::MsgWaitForMultipleObjectsEx(0, nullptr, 0, 0, 0);
}

// A plain toolbar has no keyboard mode that would show which button holds the keys: the keys
// go back to the window that had them before the menu opened, as the bar's Escape does.
void GiveKeysBack(CWTKToolBar* pBar)
{
    // The focus passes to the bar first, then RestoreFocus hands it to the window the bar
    // recorded.
    pBar->SetFocus();
    pBar->RestoreFocus();
}

// Copies the screen rectangle into a new 32-bit bitmap; its pixels, or null.
COLORREF* CaptureScreen(CBitmap& bmp, const CRect& rectScreen)
{
    // The old image goes even when nothing new is captured, so a failed or empty capture never
    // leaves a stale strip to be drawn.
    bmp.DeleteObject();
    // An empty rectangle, such as a strip of zero width, gives no bitmap and a null result.
    if (rectScreen.IsRectEmpty())
        return nullptr;
    COLORREF* pBits = MakeDib(bmp, rectScreen.Width(), rectScreen.Height());
    if (pBits == nullptr)
        return nullptr;
    // A DC on the whole screen; the rectangle is read in screen coordinates and the DC is released
    // before returning.
    HDC hScreen = ::GetDC(nullptr);
    HDC hMem = ::CreateCompatibleDC(hScreen);
    // The bitmap is selected into a memory DC only for the copy, and the old object goes back
    // before that DC is deleted.
    HGDIOBJ hOld = ::SelectObject(hMem, bmp.GetSafeHandle());
    ::BitBlt(hMem, 0, 0, rectScreen.Width(), rectScreen.Height(), hScreen, rectScreen.left, rectScreen.top, SRCCOPY);
    ::SelectObject(hMem, hOld);
    ::DeleteDC(hMem);
    ::ReleaseDC(nullptr, hScreen);
    return pBits;
}

void DrawBitmapAt(CDC* pDC, CBitmap& bmp, int x, int y)
{
    // A bitmap that was never captured, or has been dropped, draws nothing and leaves the DC as it
    // was.
    if (bmp.GetSafeHandle() == nullptr)
        return;
    // The blit takes its size from the bitmap itself, so each strip is drawn at the size at which
    // it was read.
    BITMAP bm = {};
    ::GetObjectA(bmp.GetSafeHandle(), sizeof(bm), &bm);
    HDC hMem = ::CreateCompatibleDC(pDC->GetSafeHdc());
    HGDIOBJ hOld = ::SelectObject(hMem, bmp.GetSafeHandle());
    ::BitBlt(pDC->GetSafeHdc(), x, y, bm.bmWidth, bm.bmHeight, hMem, 0, 0, SRCCOPY);
    ::SelectObject(hMem, hOld);
    ::DeleteDC(hMem);
}

}  // namespace

// ---- Statics and seams ----

CWTKPopupMenu* CWTKPopupMenu::GetActiveMenu()
{
    return ActiveMenuSlot();
}

void CWTKPopupMenu::SetActiveMenu(CWTKPopupMenu* pMenu)
{
    // No check is made: the slot takes any pointer, null included, and the destructor clears it if
    // it still names the popup being destroyed.
    ActiveMenuSlot() = pMenu;
}

CWTKPopupMenu* CWTKPopupMenu::GetTrackedMenu()
{
    return TrackedMenuSlot();
}

void CWTKPopupMenu::SetTrackedMenu(CWTKPopupMenu* pMenu)
{
    TrackedMenuSlot() = pMenu;
}

int CWTKPopupMenu::GetLiveCount()
{
    return LiveCount();
}

void CWTKPopupMenu::SetWorkAreaSource(WorkAreaSource pfnSource)
{
    // A null source puts the default WTKWorkAreaNear back.
    WorkAreaSlot() = pfnSource ? pfnSource : WTKWorkAreaNear;
}

CRect CWTKPopupMenu::GetWorkArea(POINT ptScreen)
{
    // RecalcPopupLayout asks this for the work area around the popup's location.
    return WorkAreaSlot()(ptScreen);
}

// ---- Construction ----

CWTKPopupMenu::CWTKPopupMenu() : CWTKPopupMenu(nullptr, nullptr) {}

// Only the constructor's work runs here; the window, the menu and the items come later through
// Create.
CWTKPopupMenu::CWTKPopupMenu(CWnd* pOwnerPage, LPCSTR lpszTitle)
    : m_pMenuBar(std::make_unique<CWTKPopupMenuBar>()),
      m_pOwnerPage(pOwnerPage),
      m_strCaption(lpszTitle ? lpszTitle : "")
{
    // Balanced by the decrement in the destructor, so GetLiveCount tells how many popup objects
    // exist.
    LiveCount()++;
    // The glyphs must be ready before layout reads their size for the scroll buttons.
    CWTKMenuGlyphs::Initialize();
    const BOOL bLowColor = IsLowColorScreen();
    m_animation = GetEffectiveAnimation();
    // Shadows need the setting turned on, no customise mode and more than 256 colours; the depth
    // then comes from the visual manager.
    m_iShadowSize = (WTKGetCommandBarSettings().bMenuShadows && !CWTKToolBar::IsCustomizeMode() && !bLowColor)
        ? CWTKVisualManager::GetInstance()->m_nMenuShadowDepth
        : 0;
    // With no animation the popup counts as finished from the start, so OnPaint draws it whole
    // straight away.
    m_bAnimationIsDone = m_animation == WTKMenuAnimation::None;
}

WTKMenuAnimation CWTKPopupMenu::GetEffectiveAnimation()
{
    const WTKMenuAnimation animation = WTKGetCommandBarSettings().menuAnimation;
    // A CWTKMenuAnimationOff guard in scope turns every kind off; fading alone is also turned off
    // on a low-colour screen, while Slide and Unfold still run there.
    if (CWTKMenuAnimationOff::IsActive() || (animation == WTKMenuAnimation::Fade && IsLowColorScreen()))
        return WTKMenuAnimation::None;
    return animation;
}

CWTKPopupMenu::~CWTKPopupMenu()
{
    // Both shared slots are cleared if they name this popup, so neither can point at a deleted
    // object.
    if (ActiveMenuSlot() == this)
        ActiveMenuSlot() = nullptr;
    if (TrackedMenuSlot() == this)
        TrackedMenuSlot() = nullptr;
    // The menu is destroyed unless m_bKeepMenu asks to keep it; IsMenu skips a handle that is
    // already gone.
    if (m_hMenu != nullptr && !m_bKeepMenu && ::IsMenu(m_hMenu))
        ::DestroyMenu(m_hMenu);
    m_hMenu = nullptr;
    LiveCount()--;
}

void CWTKPopupMenu::PostNcDestroy()
{
    // While OpenWindow's Create runs, the object stays with OpenWindow's unique_ptr, which deletes
    // it if creation fails; deleting here too would delete it twice.
    if (m_bOpening)
        return;
    // A button that opened a new popup meanwhile keeps it.
    if (m_pParentBtn != nullptr && m_pParentBtn->GetPopupMenu() == nullptr)
        m_pParentBtn->OnCancelMode();
    CMiniFrameWnd::PostNcDestroy();  // deletes the object
}

CWTKPopupMenuBar* CWTKPopupMenu::GetMenuBar()
{
    return m_pMenuBar.get();
}

CWTKToolbarMenuButton* CWTKPopupMenu::GetMenuItem(int iIndex) const
{
    // Null for a separator or any button that is not a menu item.
    return dynamic_cast<CWTKToolbarMenuButton*>(m_pMenuBar->GetButton(iIndex));
}

CWTKPopupMenuHost* CWTKPopupMenu::GetHost() const
{
    // The owner source's frame comes first; only when it gives none is the frame found from the
    // popup's own parent.
    CFrameWnd* pFrame = CWTKPopupOwnerSource::Get().GetPopupOwnerFrame();
    if (pFrame == nullptr && m_hWnd != nullptr) {
        // The frame above the popup chain (popups are frames themselves).
        HWND hWnd = ::GetParent(m_hWnd);
        CWnd* pWnd = hWnd ? CWnd::FromHandlePermanent(hWnd) : nullptr;
        pFrame = pWnd ? pWnd->GetTopLevelFrame() : nullptr;
    }
    // Null when the frame found is not a popup host.
    return dynamic_cast<CWTKPopupMenuHost*>(pFrame);
}

CFrameWnd* CWTKPopupMenu::GetOwnerFrame() const
{
    CFrameWnd* pFrame = CWTKPopupOwnerSource::Get().GetPopupOwnerFrame();
    // Falls back to the popup's own top-level frame when the owner source gives none.
    return pFrame != nullptr ? pFrame : GetTopLevelFrame();
}

// ---- Creation ----

CWTKPopupMenu* CWTKPopupMenu::OpenWindow(std::unique_ptr<CWTKPopupMenu> pPopup, CWnd* pWndOwner, int x, int y,
                                         HMENU hMenu, BOOL bLocked, BOOL bOwnMessage)
{
    if (pPopup == nullptr)
        return nullptr;
    // m_bOpening makes PostNcDestroy skip deleting the object, so a window destroyed during
    // creation leaves it to this unique_ptr.
    pPopup->m_bOpening = TRUE;
    const BOOL bCreated = pPopup->Create(pWndOwner, x, y, hMenu, bLocked, bOwnMessage);
    pPopup->m_bOpening = FALSE;
    // A window that failed, or went while it was being made, leaves the object here to delete.
    if (!bCreated || pPopup->GetSafeHwnd() == nullptr)
        return nullptr;
    // Once the window exists its PostNcDestroy deletes the object, so the caller gets a plain
    // pointer and must not delete it.
    return pPopup.release();
}

BOOL CWTKPopupMenu::Create(CWnd* pWndOwner, int x, int y, HMENU hMenu, BOOL bLocked, BOOL bOwnMessage)
{
    // The sound plays even when the creation then fails.
    CWTKMenuSoundPlayer::Play(CWTKMenuSoundPlayer::kPopupSound);
    // The popup owns the menu from here on, also when the creation fails.
    m_hMenu = hMenu;

    // CS_SAVEBITS asks the system to keep the screen under the window and restore it on close; the
    // brush is a system colour index plus one, as window classes expect.
    LPCSTR lpszClass = RegisterWndClass(CS_SAVEBITS, ClassArrowCursor(), reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    if (lpszClass == nullptr)
        return FALSE;

    // (-1, -1) means no point was given; a point with only one coordinate at -1, such as (-1,
    // 200), is used as it stands.
    if (x != -1 || y != -1) {
        m_ptLocation = CPoint(x, y);
    } else if (pWndOwner != nullptr && pWndOwner->GetSafeHwnd() != nullptr) {
        POINT pt = {0, 0};
        ::ClientToScreen(pWndOwner->GetSafeHwnd(), &pt);
        m_ptLocation = CPoint(pt.x + kPositionOffset, pt.y + kPositionOffset);
    } else {
        m_ptLocation = CPoint(0, 0);
    }
    // Kept so that ShowAllCommands can lay the popup out again from the first point rather than
    // from the adjusted one.
    m_ptLocationInitial = m_ptLocation;

    // The parent popup is found through m_pParentBtn, so the button must be set before Create for
    // a sub-menu to inherit anything.
    CWTKPopupMenu* pParentPopup = GetParentPopupMenu();
    // Commands go to the owner when bOwnMessage is set; otherwise a sub-menu uses its parent's
    // message window, and a popup with neither keeps m_pMessageWnd as it was.
    if (bOwnMessage)
        m_pMessageWnd = pWndOwner;
    else if (pParentPopup != nullptr)
        m_pMessageWnd = pParentPopup->m_pMessageWnd;
    // A sub-menu always takes over its parent's track mode.
    if (pParentPopup != nullptr)
        m_bTrackMode = pParentPopup->m_bTrackMode;

    DWORD dwStyle = WS_POPUP;
    // A popup for an owner page gets a caption and system menu; RecalcPopupLayout then adds the
    // caption's height and never moves the window.
    if (m_pOwnerPage != nullptr)
        dwStyle |= WS_CAPTION | WS_SYSMENU;
    HWND hWndOwner = pWndOwner ? pWndOwner->GetSafeHwnd() : nullptr;
    m_hWndCreator = hWndOwner;
    // The popup follows the owner's right-to-left layout.
    const DWORD dwExStyle = IsRtl(hWndOwner) ? WS_EX_LAYOUTRTL : 0;
    // The owner's parent becomes the popup's parent when there is one; otherwise the owner itself
    // does.
    CWnd* pParent = pWndOwner;
    if (pWndOwner != nullptr && pWndOwner->GetParent() != nullptr)
        pParent = pWndOwner->GetParent();
    // Made at zero size and hidden; OnCreate's InitMenuBar lays it out to its real size.
    const CRect rect(m_ptLocation, CSize(0, 0));
    if (!CreateEx(dwExStyle, lpszClass, m_strCaption, dwStyle, rect, pParent, 0))
        return FALSE;

    // Right-aligned, the given x is the right edge: x = 500 with a final width of 200 puts the
    // left edge at 301, and the layout runs again from there.
    if (m_bRightAlign) {
        m_ptLocation.x = m_ptLocation.x - m_FinalSize.cx + 1;
        RecalcLayout();
    }
    m_pMenuBar->SetLocked(bLocked);

    const BOOL bCustomize = CWTKToolBar::IsCustomizeMode();
    // Animation starts small: Unfold at one column by one row, Slide at full width by one row,
    // Fade at full size with the shadow. The item bar stays hidden until StepAnimation ends, and
    // the timer drives the steps.
    if (m_animation != WTKMenuAnimation::None && !bCustomize) {
        m_bAnimationIsDone = FALSE;
        m_AnimSize = m_FinalSize + CSize(m_iShadowSize, m_iShadowSize);
        if (m_animation == WTKMenuAnimation::Unfold)
            m_AnimSize = CSize(m_pMenuBar->GetColumnWidth(), m_pMenuBar->GetRowHeight());
        else if (m_animation == WTKMenuAnimation::Slide)
            m_AnimSize = CSize(m_AnimSize.cx, m_pMenuBar->GetRowHeight());
        m_iFadePercent = 0;
        m_pMenuBar->ShowWindow(SW_HIDE);
        SetTimer(kAnimationTimerId, kAnimationStepMs, nullptr);
        // StepAnimation counts the steps that have passed since this tick.
        m_dwLastAnimTick = FwGetTickCount();
    } else {
        m_bAnimationIsDone = TRUE;
    }

    // CheckShadow may drop the shadow to zero when the popup leaves its frame, so a fade then runs
    // at the final size alone.
    CheckShadow();
    if (m_iShadowSize == 0 && m_animation == WTKMenuAnimation::Fade)
        m_AnimSize = m_FinalSize;

    // The screen under the shadow strips, for drawing them, and under the whole popup, for
    // animating it.
    CaptureShadowBackground(nullptr);
    // Both captures read the screen while the window is still hidden; only the SetWindowPos below
    // shows it.
    CaptureAnimationBackground();
    ::SetWindowPos(m_hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    // In customise mode the item bar is drawn again at once.
    if (bCustomize)
        m_pMenuBar->RedrawWindow();
    return TRUE;
}

int CWTKPopupMenu::OnCreate(LPCREATESTRUCTA lpCreateStruct)
{
    if (CMiniFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The same test as in Create, so the item bar is made visible exactly when no animation will
    // run.
    const BOOL bAnimates = m_animation != WTKMenuAnimation::None && !CWTKToolBar::IsCustomizeMode();
    DWORD dwStyle = WS_CHILD | CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM | CBRS_HIDE_INPLACE | CBRS_TOOLTIPS | CBRS_FLYBY;
    if (!bAnimates)
        dwStyle |= WS_VISIBLE;
    m_pMenuBar->SetTrackMode(m_bTrackMode);
    CWTKPopupMenu* pParentPopup = GetParentPopupMenu();
    // A sub-menu takes its parent's width limit, so every popup of one chain shares the limit.
    const int iMaxWidth = pParentPopup != nullptr ? pParentPopup->GetMaxWidth() : m_iMaxWidth;
    m_iMaxWidth = iMaxWidth;
    m_pMenuBar->SetMaxWidth(iMaxWidth);
    // The starting rectangle is a placeholder: PlaceItemBar sets the bar's real place during
    // layout.
    if (!m_pMenuBar->CreateEx(this, CWTKToolBar::kFlatStyle, dwStyle, CRect(1, 1, 1, 1), kItemBarId))
        return -1;
    // Toolbars start with a gripper; the menu's items have none.
    m_pMenuBar->SetBarStyle(m_pMenuBar->GetBarStyle() & ~CBRS_GRIPPER);
    // The item bar's owner is the popup's parent window.
    m_pMenuBar->SetOwner(GetParent());
    // A failure here makes OnCreate return -1, so CreateEx and Create fail as well.
    if (!InitMenuBar())
        return -1;
    return 0;
}

BOOL CWTKPopupMenu::InitMenuBar()
{
    const BOOL bCustomize = CWTKToolBar::IsCustomizeMode();
    // Without a menu the bar stays empty until items arrive through InsertItem or InsertSeparator.
    if (m_hMenu != nullptr) {
        CWTKToolbarSnapshotStore& snapshots = WTKGetToolbarSnapshotStore();
        // A context menu with a snapshot shows the items kept for it.
        if (m_pParentBtn != nullptr || !snapshots.Restore(m_hMenu, m_pMenuBar.get())) {
            if (!m_pMenuBar->ImportFromMenu(m_hMenu, m_pParentBtn == nullptr))
                return FALSE;
        }
    }
    // In customise mode the menu stays as stored, with no placeholder removed and no tools added.
    if (!bCustomize) {
        RemoveRecentFilePlaceholder();
        ReplaceUserTools();
    }

    // The item bar's command target is preferred, else the popup's parent frame; the update pass
    // sets each item's enabled and checked state before it shows.
    CFrameWnd* pTarget = dynamic_cast<CFrameWnd*>(m_pMenuBar->GetCommandTarget());
    if (pTarget == nullptr)
        pTarget = GetParentFrame();
    if (pTarget != nullptr)
        m_pMenuBar->OnUpdateCmdUI(pTarget, FALSE);

    // A host frame can refuse the popup, which fails the creation.
    if (!ActivatePopupMenu(GetOwnerFrame(), this))
        return FALSE;
    // The layout runs only once the items are final, since their sizes give the window's size.
    RecalcLayout();
    return TRUE;
}

void CWTKPopupMenu::RemoveRecentFilePlaceholder()
{
    // Only acts while the first recent-file command still shows the placeholder text; a list
    // filled with real names stays as it is.
    const int iPlace = m_pMenuBar->CommandToIndex(kRecentFileFirstId);
    if (iPlace < 0 || m_pMenuBar->GetButtonText(iPlace) != kRecentFilePlaceholder)
        return;
    // The application keeps no recent-file list, so nothing takes the placeholder's place; the
    // removal also drops one of the two separators that would meet.
    m_pMenuBar->RemoveButton(iPlace);
}

void CWTKPopupMenu::ReplaceUserTools()
{
    CWTKUserToolsManagerBase* pTools = WTKGetUserToolsManager();
    // With no manager or no tools entry command the menu stays as it is.
    if (pTools == nullptr || pTools->GetToolsEntryCmd() == 0)
        return;
    const int iPlace = m_pMenuBar->CommandToIndex(pTools->GetToolsEntryCmd());
    if (iPlace < 0)
        return;
    // Tools go after the placeholder, which is removed last so that every index before it stays
    // valid.
    int iInsert = iPlace + 1;
    // The tools stand apart from the items before them.
    if (iPlace > 0 && !m_pMenuBar->GetButton(iPlace - 1)->IsSeparator() && pTools->GetToolCount() > 0) {
        if (m_pMenuBar->InsertSeparator(iInsert) >= 0)
            iInsert++;
    }
    const int iFirstTool = iInsert;
    for (int i = 0; i < pTools->GetToolCount(); i++) {
        UINT uiCmd = 0;
        CString strLabel;
        // A tool that cannot be read is skipped and leaves no gap.
        if (!pTools->GetToolAt(i, uiCmd, strLabel))
            continue;
        // The image comes from the command manager by the tool's command ID.
        const int iImage = WTKGetCmdMgr()->GetCmdImage(uiCmd, FALSE);
        CWTKToolbarMenuButton item(uiCmd, nullptr, iImage, strLabel);
        item.m_bText = TRUE;
        // The insert point moves on only after a success, so each tool goes after the previous
        // one.
        if (m_pMenuBar->InsertButton(item, iInsert) >= 0)
            iInsert++;
    }
    // ... and from the items after them.
    if (iInsert > iFirstTool && iInsert < m_pMenuBar->GetCount() && !m_pMenuBar->GetButton(iInsert)->IsSeparator())
        m_pMenuBar->InsertSeparator(iInsert);
    // Removing the placeholder drops a separator that would then repeat.
    m_pMenuBar->RemoveButton(iPlace);
}

BOOL CWTKPopupMenu::ActivatePopupMenu(CFrameWnd* pTopFrame, CWTKPopupMenu* pPopupMenu)
{
    if (pPopupMenu == nullptr)
        return FALSE;
    // The dialog host, found from the creator window, is told first.
    if (CWTKPopupMenuDialogHost* pDialog = FindDialogHost(pPopupMenu->m_hWndCreator))
        pDialog->SetActivePopup(pPopupMenu);
    // A host frame decides; when it refuses, the popup is closed unless it is already closing or
    // has no window.
    if (auto* pHost = dynamic_cast<CWTKPopupMenuHost*>(pTopFrame)) {
        if (!pHost->ShowPopupMenu(pPopupMenu)) {
            if (!pPopupMenu->m_bIsClosing && pPopupMenu->GetSafeHwnd() != nullptr)
                pPopupMenu->CloseMenu(FALSE);
            return FALSE;
        }
    } else {
        // Without a host frame the popup becomes the shared active menu.
        SetActiveMenu(pPopupMenu);
    }
    CWTKPopupMenuBar* pBar = pPopupMenu->GetMenuBar();
    // A sub-menu that hides some commands gets a Show-All button at the end, and only once: being
    // activated again, as when a child closes, adds no second one.
    if (pPopupMenu->m_pParentBtn != nullptr && pBar != nullptr && !pBar->AreAllCommandsShown()) {
        const int nCount = pBar->GetCount();
        CWTKToolbarButton* pLast = nCount > 0 ? pBar->GetButton(nCount - 1) : nullptr;
        if (dynamic_cast<CWTKShowAllButton*>(pLast) == nullptr)
            pBar->InsertButton(CWTKShowAllButton());
    }
    // The tracked slot is set only for track-mode popups and is not cleared here for others.
    if (pPopupMenu->m_bTrackMode)
        SetTrackedMenu(pPopupMenu);
    return TRUE;
}

// ---- Placement ----

void CWTKPopupMenu::RecalcLayout(BOOL /*bNotify*/)
{
    // In customise mode the item bar's own re-layout asks its frame, this popup, again.
    if (m_hWnd == nullptr || m_pMenuBar->GetSafeHwnd() == nullptr || m_bInRecalcLayout)
        return;
    // The flag brackets the layout so that a nested call during it returns at once.
    m_bInRecalcLayout = TRUE;
    RecalcPopupLayout();
    m_bInRecalcLayout = FALSE;
}

void CWTKPopupMenu::RecalcPopupLayout()
{
    const BOOL bCustomize = CWTKToolBar::IsCustomizeMode();
    const BOOL bRtl = IsRtl(m_hWnd);
    const CRect rectWork = GetWorkArea(m_ptLocation);
    // The point is clamped into the work area: x = -50 with the area's left edge at 0 becomes 0.
    m_ptLocation.x = std::max<int>(rectWork.left, std::min<int>(m_ptLocation.x, rectWork.right));
    m_ptLocation.y = std::max<int>(rectWork.top, std::min<int>(m_ptLocation.y, rectWork.bottom));

    CSize size = m_pMenuBar->CalcSize(FALSE);
    // The border goes on both sides: an item bar of 180 by 300 gives 184 by 304.
    size.cx += 2 * kBorder;
    size.cy += 2 * kBorder;
    // A logo at the left or right widens the popup; at the top, bottom or any other location it
    // adds height.
    if (m_nLogoLocation == kLogoLeft || m_nLogoLocation == kLogoRight)
        size.cx += m_iLogoWidth;
    else
        size.cy += m_iLogoWidth;

    // Cleared on every layout, so the caption exists only while the conditions below hold.
    m_rectTearOffCaption.SetRectEmpty();
    if (m_pOwnerPage != nullptr) {
        // An owner page's popup adds a small caption, two borders and 5 more pixels.
        size.cy += ::GetSystemMetrics(SM_CYSMCAPTION) + 2 * ::GetSystemMetrics(SM_CYBORDER) + 5;
    } else if (m_pParentBtn != nullptr && m_pParentBtn->GetTearOffID() != 0 && !bCustomize) {
        m_rectTearOffCaption = CRect(kTearOffInset, kTearOffInset, size.cx - kTearOffInset, kTearOffBottom);
        size.cy += kTearOffStripHeight;
        // The tooltip is made once and kept across layouts until OnDestroy destroys it.
        if (m_hwndTearOffTip == nullptr) {
            m_hwndTearOffTip = ::CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP, 0,
                                                 0, 0, 0, m_hWnd, nullptr, nullptr, nullptr);
            if (m_hwndTearOffTip != nullptr) {
                CString strTip;
                strTip.LoadString(IDS_WTK_TEAR_OFF);
                TTTOOLINFOA ti = {};
                ti.cbSize = sizeof(ti);
                // TTF_SUBCLASS lets the tooltip watch the window's mouse messages;
                // PreTranslateMessage also relays them.
                ti.uFlags = TTF_SUBCLASS;
                ti.hwnd = m_hWnd;
                ti.uId = 1;
                ti.rect = m_rectTearOffCaption;
                ti.lpszText = const_cast<LPSTR>(static_cast<LPCSTR>(strTip));
                ::SendMessageA(m_hwndTearOffTip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&ti));
                ::SendMessageA(m_hwndTearOffTip, TTM_ACTIVATE, TRUE, 0);
            }
        }
    }

    CWTKPopupMenu* pParentPopup = GetParentPopupMenu();
    CWTKToolBar* pParentBar = GetParentToolBar();
    int x = m_ptLocation.x;
    int y = m_ptLocation.y;

    // Horizontal fit.
    if ((m_bRightAlign && x < rectWork.left) || (!m_bRightAlign && !bRtl && x + size.cx > rectWork.right)) {
        if (pParentPopup != nullptr && pParentPopup->GetSafeHwnd() != nullptr) {
            CRect rectParent;
            pParentPopup->GetWindowRect(rectParent);
            // A sub-menu flips to the far side of its parent: a parent at left 600 and a width of
            // 150 give x = 450.
            x = bRtl ? rectParent.right + size.cx : rectParent.left - size.cx;
            m_DropDirection = kDropLeft;
        } else if (pParentBar == nullptr || pParentBar->GetSafeHwnd() == nullptr ||
                   (pParentBar->GetBarStyle() & CBRS_ORIENT_HORZ) != 0) {
            // With no bar or a horizontal bar the popup is pinned one pixel inside the edge: a
            // width of 200 in an area ending at 1024 gives x = 823.
            if (m_bRightAlign)
                x = rectWork.left + 1;
            else if (bRtl)
                x = rectWork.left + size.cx + 1;
            else
                x = rectWork.right - size.cx - 1;
            m_DropDirection = kDropNone;
        } else {
            CRect rectBar;
            pParentBar->GetWindowRect(rectBar);
            // From a vertical bar the popup opens on the bar's left.
            x = rectBar.left - size.cx;
            m_DropDirection = bRtl ? kDropRight : kDropLeft;
        }
        // Still off the screen, the popup is pinned to the edge and no longer counts as dropped
        // from a side.
        if ((!bRtl && x < rectWork.left) || (bRtl && x > rectWork.right)) {
            x = bRtl ? rectWork.right : rectWork.left;
            m_DropDirection = kDropNone;
        }
        // After a horizontal refit Unfold grows from the right, and Fade uses neither anchor.
        if (m_animation == WTKMenuAnimation::Unfold)
            m_bAnimateFromLeft = FALSE;
        else if (m_animation == WTKMenuAnimation::Fade)
            m_bAnimateFromLeft = m_bAnimateFromTop = FALSE;
    }

    // Vertical fit.
    m_bScrollable = FALSE;
    // The popup runs past the bottom of the work area.
    if (y + size.cy > rectWork.bottom) {
        m_bAnimateFromTop = FALSE;
        // Only a top-level popup of a toolbar button tries the room above its button.
        if (m_pParentBtn != nullptr && pParentBar != nullptr && pParentPopup == nullptr &&
            pParentBar->GetSafeHwnd() != nullptr) {
            CRect rectButton = m_pParentBtn->GetRect();
            pParentBar->ClientToScreen(rectButton);
            // A button top at 700 and a height of 300 give 400, which fits above when the work
            // area starts at 0 or lower.
            const int yAbove = rectButton.top - size.cy;
            if (yAbove >= rectWork.top) {
                y = yAbove;
                m_DropDirection = kDropAbove;
            } else {
                // Taller than the room on either side: the larger side, scrolled.
                const int nRoomBelow = rectWork.bottom - rectButton.top;
                const int nRoomAbove = rectButton.top - rectWork.top;
                if (nRoomBelow < nRoomAbove) {
                    y = rectWork.top;
                    size.cy = nRoomAbove;
                    m_DropDirection = kDropNone;
                } else {
                    size.cy = rectWork.bottom - y;
                    m_bAnimateFromTop = TRUE;
                }
                m_bScrollable = TRUE;
            }
        } else if (pParentPopup != nullptr) {
            // A sub-menu moves up by its height less a row and 4: y = 600, a height of 300 and a
            // row of 20 give 324.
            y = y - size.cy + pParentPopup->GetMenuBar()->GetRowHeight() + kSubMenuRowExtra;
        } else {
            y = y - size.cy;
        }
        // Moving up never passes the top of the work area.
        if (y < rectWork.top) {
            y = rectWork.top;
            m_DropDirection = kDropNone;
        }
        // Still too tall, the popup is cut at the bottom of the work area and scrolls.
        if (y + size.cy > rectWork.bottom) {
            size.cy = rectWork.bottom - y;
            m_bScrollable = TRUE;
        }
    }

    // m_FinalSize leaves out the shadow; outside customise mode the window gets the shadow's room
    // on the right and bottom too.
    m_FinalSize = size;
    m_ptLocation = CPoint(x, y);
    CSize sizeWindow = size;
    if ((m_animation != WTKMenuAnimation::None || m_bAnimationIsDone) && !bCustomize)
        sizeWindow += CSize(m_iShadowSize, m_iShadowSize);
    const UINT nFlags = SWP_NOZORDER | SWP_NOACTIVATE | (m_pOwnerPage != nullptr ? SWP_NOMOVE : 0);
    // Right-to-left, x names the right edge, so the window's left is x less the width; an owner
    // page's window keeps its place.
    SetWindowPos(nullptr, bRtl ? x - size.cx : x, y, sizeWindow.cx, sizeWindow.cy, nFlags);
    // Set before PlaceItemBar, which cuts the scroll buttons at this height.
    m_iScrollBtnHeight = CWTKMenuGlyphs::GetSize().cy + kScrollButtonExtra;
    PlaceItemBar();
    if (bCustomize)
        m_pMenuBar->AdjustLayout();

    // The shadow may have covered part of the parent button, which is repainted with a margin the
    // size of the shadow.
    if (m_iShadowSize > 0 && m_pParentBtn != nullptr && pParentBar != nullptr && pParentBar->GetSafeHwnd() != nullptr) {
        // The part of the button the shadow may have covered.
        CRect rectButton = m_pParentBtn->GetRect();
        rectButton.InflateRect(m_iShadowSize, m_iShadowSize);
        pParentBar->RedrawWindow(rectButton, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
    }
}

void CWTKPopupMenu::PlaceItemBar()
{
    if (m_pMenuBar->GetSafeHwnd() == nullptr)
        return;
    // The item bar fills the final size less the border and the logo's side; any location other
    // than left, right or top takes the logo from the bottom.
    CRect rect(CPoint(0, 0), m_FinalSize);
    rect.DeflateRect(kBorder, kBorder);
    switch (m_nLogoLocation) {
    case kLogoLeft:
        rect.left += m_iLogoWidth;
        break;
    case kLogoRight:
        rect.right -= m_iLogoWidth;
        break;
    case kLogoTop:
        rect.top += m_iLogoWidth;
        break;
    default:
        rect.bottom -= m_iLogoWidth;
        break;
    }
    // With a tear-off caption the bar starts below the caption's bottom.
    if (!m_rectTearOffCaption.IsRectEmpty())
        rect.top = m_rectTearOffCaption.bottom;
    m_rectScrollUp.SetRectEmpty();
    m_rectScrollDn.SetRectEmpty();
    // The up button shows only while the offset is above zero, and the down button only while rows
    // lie below the visible part.
    if (m_bScrollable) {
        m_rectScrollUp = CRect(rect.left, rect.top, rect.right, rect.top + m_iScrollBtnHeight);
        m_rectScrollDn = CRect(rect.left, rect.bottom - m_iScrollBtnHeight, rect.right, rect.bottom);
        if (IsScrollUpAvailable())
            rect.top = m_rectScrollUp.bottom;
        else
            m_rectScrollUp.SetRectEmpty();
        // The down button shows while items lie below the visible part.
        const int nRowHeight = std::max(1, m_pMenuBar->GetRowHeight());
        const int nRows = m_pMenuBar->GetCount();
        // For example, a height of 200, a button of 20 and rows of 20 show 9 rows; at offset 0
        // with 15 rows the down button shows.
        const int nVisibleRows = (rect.Height() - m_iScrollBtnHeight) / nRowHeight;
        if (m_pMenuBar->GetOffset() + nVisibleRows < nRows)
            rect.bottom = m_rectScrollDn.top;
        else
            m_rectScrollDn.SetRectEmpty();
    }
    m_pMenuBar->SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL CWTKPopupMenu::IsScrollUpAvailable() const
{
    // Read from the bar's offset, so it holds whether or not the button has been placed.
    return m_bScrollable && m_pMenuBar->GetOffset() > 0;
}

BOOL CWTKPopupMenu::IsScrollDownAvailable() const
{
    // Read from the rectangle PlaceItemBar left, so it reflects the last placement.
    return m_bScrollable && !m_rectScrollDn.IsRectEmpty();
}

HWND CWTKPopupMenu::GetShadowedWindow() const
{
    // Climbs the owner chain to its topmost window; a popup with no owner falls back to its
    // top-level parent.
    HWND hWndTop = ::GetWindow(m_hWnd, GW_OWNER);
    while (hWndTop != nullptr && ::GetWindow(hWndTop, GW_OWNER) != nullptr)
        hWndTop = ::GetWindow(hWndTop, GW_OWNER);
    if (hWndTop == nullptr) {
        if (CWnd* pTop = GetTopLevelParent())
            hWndTop = pTop->GetSafeHwnd();
    }
    return hWndTop;
}

void CWTKPopupMenu::CheckShadow()
{
    if (m_iShadowSize <= 0 || m_hWnd == nullptr)
        return;
    const HWND hWndTop = GetShadowedWindow();
    CRect rectWindow;
    GetWindowRect(rectWindow);
    CRect rectTop(0, 0, 0, 0);
    // rectTop stays empty when there is no other window, and then the union never equals it.
    if (hWndTop != nullptr && hWndTop != m_hWnd)
        ::GetWindowRect(hWndTop, rectTop);
    CRect rectUnion;
    // The union equals rectTop only when the popup lies inside that window: a window at
    // (0,0,800,600) and a popup at (700,100,900,300) give (0,0,900,600), so the shadow goes.
    rectUnion.UnionRect(rectTop, rectWindow);
    if (hWndTop == nullptr || hWndTop == m_hWnd || rectUnion != rectTop) {
        // Outside the frame the screen under the shadow would go stale.
        SetWindowPos(nullptr, 0, 0, rectWindow.Width() - m_iShadowSize, rectWindow.Height() - m_iShadowSize,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        m_iShadowSize = 0;
    } else {
        // Inside the frame, the windows below paint first so the capture reads their current look.
        PaintWindowsBelow();
    }
}

void CWTKPopupMenu::PaintWindowsBelow()
{
    // The shadow and the animation are read from the screen: every window below, the frame's
    // bars and pane included, first paints what waits (a layout's moves are drawn at the next
    // paint).
    if (const HWND hWndTop = GetShadowedWindow(); hWndTop != nullptr && hWndTop != m_hWnd)
        ::RedrawWindow(hWndTop, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void CWTKPopupMenu::DropShadowImages()
{
    // Dropped strips are skipped by DrawBitmapAt until the next capture.
    m_bmpShadowRight.DeleteObject();
    m_bmpShadowBottom.DeleteObject();
}

void CWTKPopupMenu::CaptureShadowBackground(const RECT* lprectWindow)
{
    if (m_iShadowSize <= 0 || m_hWnd == nullptr)
        return;
    CRect rectWindow;
    // A given rectangle lets UpdateShadow read the strips at full size while the window is shrunk
    // to its final size.
    if (lprectWindow != nullptr)
        rectWindow = *lprectWindow;
    else
        GetWindowRect(rectWindow);
    FlushPaintsToScreen();
    // A window at (100,100,300,400) with a shadow of 4 reads (296,100,300,400) on the right and
    // (100,396,300,400) at the bottom; the corner is in both.
    CaptureScreen(m_bmpShadowRight,
                  CRect(rectWindow.right - m_iShadowSize, rectWindow.top, rectWindow.right, rectWindow.bottom));
    CaptureScreen(m_bmpShadowBottom,
                  CRect(rectWindow.left, rectWindow.bottom - m_iShadowSize, rectWindow.right, rectWindow.bottom));
}

void CWTKPopupMenu::DropAnimationImages()
{
    m_bmpScreen.DeleteObject();
    m_bmpMenu.DeleteObject();
    m_bmpOutput.DeleteObject();
    m_pBitsScreen = m_pBitsMenu = m_pBitsOutput = nullptr;
    m_sizeAnimImages = CSize(0, 0);
}

void CWTKPopupMenu::CaptureAnimationBackground()
{
    // Old images always go; none are read once the animation is done, as with no animation or in
    // customise mode.
    DropAnimationImages();
    if (m_bAnimationIsDone || m_hWnd == nullptr)
        return;
    // Read before the popup shows: once it covers the place, the screen there is its own.
    PaintWindowsBelow();
    FlushPaintsToScreen();
    CRect rectWindow;
    GetWindowRect(rectWindow);
    // The size read is the final size plus the shadow from the window's top-left, whatever the
    // window's size; m_sizeAnimImages is set only when the capture succeeds.
    const CSize sizeFull = m_FinalSize + CSize(m_iShadowSize, m_iShadowSize);
    m_pBitsScreen = CaptureScreen(m_bmpScreen, CRect(rectWindow.TopLeft(), sizeFull));
    if (m_pBitsScreen != nullptr)
        m_sizeAnimImages = sizeFull;
}

void CWTKPopupMenu::UpdateShadow(const RECT* lprectScreen)
{
    if (m_iShadowSize <= 0 || m_hWnd == nullptr)
        return;
    CRect rectWindow;
    GetWindowRect(rectWindow);
    // With a rectangle given, only a change that meets a shadow strip, each widened one pixel
    // inward, refreshes it; a null rectangle always refreshes it.
    if (lprectScreen != nullptr) {
        const CRect rectRight(rectWindow.right - m_iShadowSize - 1, rectWindow.top, rectWindow.right,
                              rectWindow.bottom);
        const CRect rectBottom(rectWindow.left, rectWindow.bottom - m_iShadowSize - 1, rectWindow.right,
                               rectWindow.bottom);
        CRect rectMeet;
        if (!rectMeet.IntersectRect(rectRight, lprectScreen) && !rectMeet.IntersectRect(rectBottom, lprectScreen))
            return;
    }
    // Without its shadow the popup uncovers what lies below; once that has repainted, the
    // shadow is drawn over its new look. The layout, which would give the shadow its room back
    // at the first size change, waits meanwhile.
    const BOOL bInLayout = m_bInRecalcLayout;
    // Set so that layout calls during the size changes below return at once; the earlier value is
    // put back afterwards.
    m_bInRecalcLayout = TRUE;
    SetWindowPos(nullptr, 0, 0, m_FinalSize.cx, m_FinalSize.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    DropShadowImages();
    if (const HWND hWndTop = GetShadowedWindow(); hWndTop != nullptr && hWndTop != m_hWnd)
        ::RedrawWindow(hWndTop, nullptr, nullptr,
                       RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
    CaptureShadowBackground(&rectWindow);
    SetWindowPos(nullptr, 0, 0, rectWindow.Width(), rectWindow.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_bInRecalcLayout = bInLayout;
    // Redrawn so the new strips show at once.
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void CWTKPopupMenu::UpdateAllShadows(const RECT* lprectScreen)
{
    CWTKPopupMenu* pPopup = GetActiveMenu();
    // Walks from the active menu up through its parents, at most kMaxChainLength popups, so the
    // walk ends even if the chain loops.
    for (int nVisited = 0; pPopup != nullptr && nVisited < kMaxChainLength; nVisited++) {
        pPopup->UpdateShadow(lprectScreen);
        pPopup = pPopup->GetParentPopupMenu();
    }
}

// ---- Painting and animation ----

void CWTKPopupMenu::OnPaint()
{
    CPaintDC dc(this);
    // While animating, outside customise mode, frames come from the saved images; the item bar is
    // hidden then.
    if (!m_bAnimationIsDone && !CWTKToolBar::IsCustomizeMode()) {
        DrawAnimationFrame(&dc);
        return;
    }
    CRect rectClient;
    GetClientRect(rectClient);
    DrawFinished(&dc, rectClient);
}

void CWTKPopupMenu::DrawFinished(CDC* pDC, const CRect& rectClient)
{
    // Paints the saved strips and shadow, then the border, logo, tear-off caption and scroll
    // buttons; the items are the child bar's own painting.
    CWTKVisualManager* pLook = CWTKVisualManager::GetInstance();
    const BOOL bRtl = IsRtl(m_hWnd);
    CRect rect = rectClient;
    if (m_iShadowSize > 0 && !CWTKToolBar::IsCustomizeMode()) {
        // The saved screen under the strips, then the shadow over it.
        DrawBitmapAt(pDC, m_bmpShadowRight, bRtl ? 0 : rect.right - m_iShadowSize, rect.top);
        DrawBitmapAt(pDC, m_bmpShadowBottom, rect.left, rect.bottom - m_iShadowSize);
        // The border and everything inside it use the rectangle without the shadow.
        rect.right -= m_iShadowSize;
        rect.bottom -= m_iShadowSize;
        CWTKPaintTools tools(pDC);
        tools.DrawShadow(rect, m_iShadowSize, kShadowLightPercent, kShadowDarkPercent, nullptr, nullptr, !bRtl);
    }
    pLook->OnDrawMenuBorder(pDC, this, rect);
    rect.DeflateRect(kBorder, kBorder);
    // The logo is drawn 2 pixels wider than its room in PlaceItemBar and HitTest: a width of 20
    // draws 22.
    if (m_iLogoWidth > 0) {
        CRect rectLogo = rect;
        switch (m_nLogoLocation) {
        case kLogoLeft:
            rectLogo.right = rectLogo.left + m_iLogoWidth + 2;
            break;
        case kLogoRight:
            rectLogo.left = rectLogo.right - m_iLogoWidth - 2;
            break;
        case kLogoTop:
            rectLogo.bottom = rectLogo.top + m_iLogoWidth + 2;
            break;
        default:
            rectLogo.top = rectLogo.bottom - m_iLogoWidth - 2;
            break;
        }
        // Only a host frame draws the logo; without one the logo's room stays as the border left
        // it.
        if (CWTKPopupMenuHost* pHost = GetHost())
            pHost->OnDrawMenuLogo(pDC, this, rectLogo);
    }
    if (!m_rectTearOffCaption.IsRectEmpty())
        pLook->OnDrawTearOffCaption(pDC, m_rectTearOffCaption, m_bTearOffHighlighted);
    // A scroll button looks pressed while m_iScrollMode points its way: -1 for up, 1 for down.
    if (!m_rectScrollUp.IsRectEmpty())
        DrawScrollButton(pDC, m_rectScrollUp, CWTKMenuGlyphs::kArrowUp, m_iScrollMode < 0);
    if (!m_rectScrollDn.IsRectEmpty())
        DrawScrollButton(pDC, m_rectScrollDn, CWTKMenuGlyphs::kArrowDown, m_iScrollMode > 0);
}

void CWTKPopupMenu::DrawScrollButton(CDC* pDC, const CRect& rect, int nGlyph, BOOL bActive)
{
    pDC->FillRect(rect, &WTKGetGlobalData().brBarFace);
    const CSize sizeGlyph = CWTKMenuGlyphs::GetSize();
    // The glyph is centred: a 150 by 20 button with a 16 by 16 glyph puts it at offset (67, 2).
    CWTKMenuGlyphs::Draw(
        pDC, nGlyph,
        CPoint(rect.left + (rect.Width() - sizeGlyph.cx) / 2, rect.top + (rect.Height() - sizeGlyph.cy) / 2));
    if (bActive) {
        const WTKGlobalData& g = WTKGetGlobalData();
        pDC->Draw3dRect(rect, g.clrBarHilite, g.clrBarShadow);
    }
}

void CWTKPopupMenu::DrawAnimationFrame(CDC* pDC)
{
    // The images keep the size the screen was read at.
    const CSize sizeFull = m_sizeAnimImages;
    // Also null after a failure in this function, since DropAnimationImages clears every image, so
    // later frames are skipped too.
    if (m_pBitsScreen == nullptr)
        return;  // no image of the screen below: the frame is skipped
    // The menu and output images are made on the first frame only; the menu image is then reused
    // for every frame.
    if (m_pBitsMenu == nullptr) {
        m_pBitsMenu = MakeDib(m_bmpMenu, sizeFull.cx, sizeFull.cy);
        m_pBitsOutput = MakeDib(m_bmpOutput, sizeFull.cx, sizeFull.cy);
        if (m_pBitsMenu == nullptr || m_pBitsOutput == nullptr) {
            DropAnimationImages();
            return;
        }
        // The menu image starts as the screen, so anything DrawFinished leaves undrawn shows what
        // lies below.
        std::copy(m_pBitsScreen, m_pBitsScreen + sizeFull.cx * sizeFull.cy, m_pBitsMenu);
        // The finished popup with its items, drawn over the screen copy.
        CDC dcMenu;
        dcMenu.CreateCompatibleDC(pDC);
        CBitmap* pOldMenu = dcMenu.SelectObject(&m_bmpMenu);
        DrawFinished(&dcMenu, CRect(CPoint(0, 0), sizeFull));
        CRect rectBar;
        m_pMenuBar->GetWindowRect(rectBar);
        ScreenToClient(rectBar);
        // The bar itself is hidden, so its area is cleared and the bar paints into the image with
        // the origin moved to its place.
        dcMenu.FillRect(rectBar, &WTKGetGlobalData().brBarFace);
        const CPoint ptOldOrg = dcMenu.SetViewportOrg(rectBar.left, rectBar.top);
        m_pMenuBar->DoPaint(&dcMenu);
        dcMenu.SetViewportOrg(ptOldOrg);
        dcMenu.SelectObject(pOldMenu);
    }
    ::GdiFlush();
    const int cx = sizeFull.cx;
    const int cy = sizeFull.cy;
    // Each frame starts from the screen, then blends in or copies over part of the menu.
    std::copy(m_pBitsScreen, m_pBitsScreen + cx * cy, m_pBitsOutput);
    if (m_animation == WTKMenuAnimation::Fade) {
        // Clamped to 0 to 100; each channel becomes (screen * (100 - p) + menu * p) / 100, so p =
        // 30 with 200 and 100 gives 170, and the top byte stays 0.
        const int nPercent = std::max(0, std::min(kFullPercent, m_iFadePercent));
        for (int i = 0; i < cx * cy; i++) {
            const COLORREF s = m_pBitsScreen[i];
            const COLORREF m = m_pBitsMenu[i];
            auto blend = [&](int shift) {
                const int a = static_cast<int>((s >> shift) & 0xFF);
                const int b = static_cast<int>((m >> shift) & 0xFF);
                return static_cast<COLORREF>((a * (kFullPercent - nPercent) + b * nPercent) / kFullPercent) << shift;
            };
            m_pBitsOutput[i] = blend(0) | blend(8) | blend(16);
        }
    } else {
        // The shown part is clamped to the image, since the growing size can pass it.
        const int w = std::min(cx, static_cast<int>(m_AnimSize.cx));
        const int h = std::min(cy, static_cast<int>(m_AnimSize.cy));
        for (int row = 0; row < h; row++) {
            // The shown part is the menu's top-left corner, placed at the anchored side.
            const int yDst = m_bAnimateFromTop ? row : cy - h + row;
            const int xDst = m_bAnimateFromLeft ? 0 : cx - w;
            const int ySrc = m_bAnimateFromTop ? cy - h + row - (cy - h) : cy - h + row;
            const int xSrc = m_bAnimateFromLeft ? 0 : cx - w;
            std::copy(m_pBitsMenu + ySrc * cx + xSrc, m_pBitsMenu + ySrc * cx + xSrc + w,
                      m_pBitsOutput + yDst * cx + xDst);
        }
    }
    CDC dcOut;
    dcOut.CreateCompatibleDC(pDC);
    CBitmap* pOld = dcOut.SelectObject(&m_bmpOutput);
    pDC->BitBlt(0, 0, cx, cy, &dcOut, 0, 0, SRCCOPY);
    dcOut.SelectObject(pOld);
}

void CWTKPopupMenu::StepAnimation()
{
    if (m_bAnimationIsDone)
        return;
    const DWORD dwNow = FwGetTickCount();
    // Elapsed ticks are rounded to whole steps, so 2.6 step lengths give 3; the unsigned
    // subtraction stays right when the tick count wraps.
    const int nSteps = static_cast<int>((dwNow - m_dwLastAnimTick) / static_cast<double>(kAnimationStepMs) + 0.5);
    switch (m_animation) {
    case WTKMenuAnimation::Unfold:
        // Unfold grows by a column and a row for each step, Slide by rows only.
        m_AnimSize.cx += nSteps * m_pMenuBar->GetColumnWidth();
        m_AnimSize.cy += nSteps * m_pMenuBar->GetRowHeight();
        break;
    case WTKMenuAnimation::Slide:
        m_AnimSize.cy += nSteps * m_pMenuBar->GetRowHeight();
        break;
    case WTKMenuAnimation::Fade:
        // By the steps that passed on the clock, not by timer messages.
        m_iFadePercent += kFadeStepPercent * nSteps;
        if (m_iFadePercent > kFullPercent)
            m_iFadePercent = kFadeDone;
        break;
    default:
        break;
    }
    // The size includes the shadow, hence the subtraction: with a final height of 300, shadow 4
    // and rows of 20, Slide ends when cy reaches 320, after 15 steps from 20.
    const BOOL bDone = (m_animation != WTKMenuAnimation::Fade && m_AnimSize.cy - m_iShadowSize >= m_FinalSize.cy) ||
        (m_animation == WTKMenuAnimation::Unfold && m_AnimSize.cx - m_iShadowSize >= m_FinalSize.cx) ||
        (m_animation == WTKMenuAnimation::Fade && m_iFadePercent > kFullPercent) ||
        m_animation == WTKMenuAnimation::None;
    if (bDone) {
        // At the end the popup takes its full size, stops the timer, shows the item bar and drops
        // the images; the redraw below then paints it finished.
        m_AnimSize = m_FinalSize + CSize(m_iShadowSize, m_iShadowSize);
        if (m_hWnd != nullptr)
            KillTimer(kAnimationTimerId);
        m_bAnimationIsDone = TRUE;
        if (m_pMenuBar->GetSafeHwnd() != nullptr)
            m_pMenuBar->SetWindowPos(nullptr, 0, 0, 0, 0,
                                     SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        DropAnimationImages();
    }
    if (m_hWnd != nullptr)
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_ERASE);
    // Updated on every call, so the next call counts steps from this one.
    m_dwLastAnimTick = dwNow;
}

void CWTKPopupMenu::OnTimer(UINT_PTR nIDEvent)
{
    // Animation and scroll timers are handled here; any other timer goes to the base class.
    if (nIDEvent == kAnimationTimerId) {
        StepAnimation();
        return;
    }
    if (nIDEvent != kScrollTimerId) {
        CMiniFrameWnd::OnTimer(nIDEvent);
        return;
    }
    // A sub-menu open from the hot item closes while the menu scrolls.
    if (CWTKToolbarButton* pHot = m_pMenuBar->GetHighlightedButton())
        if (pHot->IsDroppedDown())
            pHot->OnCancelMode();
    CPoint pt(0, 0);
    ::GetCursorPos(&pt);
    ScreenToClient(&pt);
    const CRect& rectActive = m_iScrollMode < 0 ? m_rectScrollUp : m_rectScrollDn;
    // Scrolling goes on only while the pointer stays on the pressed button, one row per tick and
    // never below 0; the down button empties when the last row shows, which ends it too.
    if (m_iScrollMode != 0 && rectActive.PtInRect(pt)) {
        m_pMenuBar->SetOffset(std::max(0, m_pMenuBar->GetOffset() + m_iScrollMode));
        PlaceItemBar();
        m_pMenuBar->AdjustLayout();
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
        return;
    }
    // Otherwise the timer stops, the mode clears and both buttons repaint unpressed.
    KillTimer(kScrollTimerId);
    m_iScrollMode = 0;
    InvalidateRect(m_rectScrollUp);
    InvalidateRect(m_rectScrollDn);
}

void CWTKPopupMenu::OnSize(UINT nType, int cx, int cy)
{
    CMiniFrameWnd::OnSize(nType, cx, cy);
    // The item bar is laid out again at each size change, and a logo repaints since it spans a
    // whole side.
    if (m_pMenuBar->GetSafeHwnd() != nullptr)
        m_pMenuBar->AdjustLayout();
    if (m_iLogoWidth > 0)
        Invalidate();
}

int CWTKPopupMenu::OnMouseActivate(CWnd* /*pDesktopWnd*/, UINT /*nHitTest*/, UINT /*message*/)
{
    // Clicks never activate the popup, so the owner frame keeps the activation and the focus.
    return MA_NOACTIVATE;
}

// ---- Keyboard and mouse ----

void CWTKPopupMenu::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    const BOOL bCustomize = CWTKToolBar::IsCustomizeMode();
    CWTKPopupMenu* pParentPopup = GetParentPopupMenu();
    CWTKToolBar* pParentBar = GetParentToolBar();
    switch (nChar) {
    case VK_ESCAPE:
        // Escape closes the popup and hands the keys back as CloseMenu does for a top-level popup.
        CloseMenu(TRUE);
        return;
    case VK_LEFT:
        // In a bar's popup Left moves to the previous bar menu; in an open sub-menu the button
        // drops its link first, then the sub-menu closes.
        if (pParentBar != nullptr) {
            pParentBar->PrevMenu();
        } else if (pParentPopup != nullptr && m_pParentBtn != nullptr && m_pParentBtn->IsDroppedDown()) {
            m_pParentBtn->SetPopupMenu(nullptr);
            CloseMenu(FALSE);
        }
        return;
    case VK_RIGHT: {
        // While this guard lives, GetEffectiveAnimation gives no animation, so a sub-menu opened
        // by key shows at once.
        const CWTKMenuAnimationOff animationOff;
        auto* pHot = dynamic_cast<CWTKToolbarMenuButton*>(m_pMenuBar->GetHighlightedButton());
        // An item with a closed sub-menu opens it and selects its first item.
        if (pHot != nullptr && pHot->HasMenu() && !pHot->IsDroppedDown() && pHot->OpenPopupMenu(m_pMenuBar.get())) {
            pHot->SelectFirstPopupItem();
        } else if (pParentPopup != nullptr && m_pMenuBar->GetHighlighted() < 0) {
            // A sub-menu the pointer opened, no item of it chosen yet: the key goes into it.
            OnKeyDown(VK_HOME, nRepCnt, nFlags);
        } else if (pParentBar != nullptr) {
            pParentBar->NextMenu();
        } else if (pParentPopup != nullptr && pParentPopup->GetSafeHwnd() != nullptr) {
            // The key goes to the parent popup, which may open its next item or pass it on to the
            // bar.
            pParentPopup->SendMessage(WM_KEYDOWN, VK_RIGHT);
        }
        return;
    }
    case VK_DOWN:
        // The high bit of GetKeyState means Ctrl is held: Ctrl+Down shows the hidden commands
        // instead of moving.
        if ((::GetKeyState(VK_CONTROL) & 0x8000) && !m_pMenuBar->AreAllCommandsShown()) {
            ShowAllCommands();
            return;
        }
        [[fallthrough]];
    case VK_RETURN:
    case VK_UP:
    case VK_HOME:
    case VK_END:
        if (!bCustomize) {
            // OnKey may run a command that destroys this popup, so the guard tells whether
            // scrolling the hot item into view is still possible; Return chooses an item and
            // scrolls nothing.
            const CWndLifeGuard self(this);
            m_pMenuBar->OnKey(nChar);
            if (self.IsAlive() && nChar != VK_RETURN)
                EnsureHotVisible();
        }
        return;
    default:
        // Keys the item bar does not take, such as access letters it does not know, go to the base
        // class.
        if (!m_pMenuBar->OnKey(nChar))
            CMiniFrameWnd::OnKeyDown(nChar, nRepCnt, nFlags);
        return;
    }
}

void CWTKPopupMenu::EnsureHotVisible()
{
    if (!m_bScrollable)
        return;
    const int iHot = m_pMenuBar->GetHighlighted();
    if (iHot < 0)
        return;
    CRect rectBar;
    m_pMenuBar->GetClientRect(rectBar);
    const int nRowHeight = std::max(1, m_pMenuBar->GetRowHeight());
    // At least one row shows; the offset moves only as far as needed: offset 0, 8 rows shown and
    // hot item 10 give offset 3.
    const int nVisibleRows = std::max(1, rectBar.Height() / nRowHeight);
    const int nRows = m_pMenuBar->GetCount();
    int iOffset = m_pMenuBar->GetOffset();
    if (iHot < iOffset)
        iOffset = iHot;
    else if (iHot >= iOffset + nVisibleRows)
        iOffset = iHot - nVisibleRows + 1;
    // Kept within 0 and the last row.
    iOffset = std::max(0, std::min(iOffset, nRows - 1));
    if (iOffset != m_pMenuBar->GetOffset()) {
        m_pMenuBar->SetOffset(iOffset);
        PlaceItemBar();
        m_pMenuBar->AdjustLayout();
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
    }
}

void CWTKPopupMenu::OnMouseMove(UINT nFlags, CPoint point)
{
    CMiniFrameWnd::OnMouseMove(nFlags, point);
    // Dragging out of the pressed tear-off caption starts the tear-off; capture is released first,
    // since the drag that follows tracks the mouse itself.
    if (m_bTearOffPressed && GetCapture() == this && !m_rectTearOffCaption.PtInRect(point)) {
        ::ReleaseCapture();
        m_bTearOffPressed = FALSE;
        CPoint ptScreen = point;
        ClientToScreen(&ptScreen);
        TearOff(ptScreen);
        return;
    }
    // While a scroll timer runs, moves are ignored; the timer stops itself when the pointer leaves
    // the button.
    if (m_iScrollMode != 0)
        return;
    int nMode = 0;
    if (m_rectScrollUp.PtInRect(point))
        nMode = -1;
    else if (m_rectScrollDn.PtInRect(point))
        nMode = 1;
    // Entering a scroll button presses it and starts the scroll timer.
    if (nMode != 0) {
        m_iScrollMode = nMode;
        InvalidateRect(nMode < 0 ? m_rectScrollUp : m_rectScrollDn);
        SetTimer(kScrollTimerId, kScrollStepMs, nullptr);
    }
}

void CWTKPopupMenu::OnLButtonDown(UINT nFlags, CPoint point)
{
    // Outside customise mode a press on the tear-off caption captures the mouse; a drag out tears
    // off, a release inside only unpresses it.
    if (!CWTKToolBar::IsCustomizeMode() && m_rectTearOffCaption.PtInRect(point)) {
        m_bTearOffPressed = TRUE;
        m_bTearOffHighlighted = TRUE;
        InvalidateRect(m_rectTearOffCaption);
        SetCapture();
        return;
    }
    CMiniFrameWnd::OnLButtonDown(nFlags, point);
}

void CWTKPopupMenu::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (m_bTearOffPressed) {
        m_bTearOffPressed = FALSE;
        if (GetCapture() == this)
            ::ReleaseCapture();
        InvalidateRect(m_rectTearOffCaption);
        return;
    }
    CMiniFrameWnd::OnLButtonUp(nFlags, point);
}

void CWTKPopupMenu::OnActivateApp(BOOL bActive, DWORD dwThreadID)
{
    CMiniFrameWnd::OnActivateApp(bActive, dwThreadID);
    // Losing the application's activation closes the popup, unless in customise mode or the item
    // bar has already sent a command.
    if (bActive || CWTKToolBar::IsCustomizeMode() || m_pMenuBar->IsCommandSent())
        return;
    // A track-mode popup is marked as closing at once, before the posted close arrives.
    if (m_bTrackMode)
        m_bIsClosing = TRUE;
    PostMessage(WM_CLOSE);
}

BOOL CWTKPopupMenu::PreTranslateMessage(MSG* pMsg)
{
    // Mouse messages reach the tear-off tooltip as well, so it can show and hide.
    if (m_hwndTearOffTip != nullptr && pMsg->message >= WM_MOUSEFIRST && pMsg->message <= WM_MOUSELAST)
        ::SendMessageA(m_hwndTearOffTip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(pMsg));
    return CMiniFrameWnd::PreTranslateMessage(pMsg);
}

BOOL CWTKPopupMenu::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* pHeader = reinterpret_cast<const NMHDR*>(lParam);
    if (pHeader != nullptr && m_hwndTearOffTip != nullptr && pHeader->hwndFrom == m_hwndTearOffTip) {
        if (pHeader->code == TTN_SHOW || pHeader->code == TTN_POP) {
            // The tooltip showing highlights the caption; its hiding clears the highlight.
            m_bTearOffHighlighted = pHeader->code == TTN_SHOW;
            InvalidateRect(m_rectTearOffCaption);
        }
    }
    return CMiniFrameWnd::OnNotify(wParam, lParam, pResult);
}

BOOL CWTKPopupMenu::OnCmdMsg(UINT nID, int nCode, void* pExtra, FwCmdHandlerInfo* pHandlerInfo)
{
    // The popup's own routing runs first; only unhandled commands go to the message window.
    if (CMiniFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return m_pMessageWnd != nullptr && m_pMessageWnd->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

// ---- The chain ----

CWTKPopupMenu* CWTKPopupMenu::GetParentPopupMenu() const
{
    // A button on a popup's item bar gives that popup; a button on a plain toolbar gives null.
    if (m_pParentBtn == nullptr)
        return nullptr;
    auto* pBar = dynamic_cast<CWTKPopupMenuBar*>(m_pParentBtn->GetParentWnd());
    return pBar ? pBar->GetParentPopupMenu() : nullptr;
}

CWTKPopupMenu* CWTKPopupMenu::GetRootPopupMenu()
{
    CWTKPopupMenu* pRoot = this;
    // Counting starts at 1 for this popup, so at most kMaxChainLength - 1 steps are taken upward.
    for (int nVisited = 1; nVisited < kMaxChainLength; nVisited++) {
        CWTKPopupMenu* pParent = pRoot->GetParentPopupMenu();
        if (pParent == nullptr)
            break;
        pRoot = pParent;
    }
    return pRoot;
}

CWTKToolBar* CWTKPopupMenu::GetParentToolBar() const
{
    if (m_pParentBtn == nullptr)
        return nullptr;
    CWnd* pWnd = m_pParentBtn->GetParentWnd();
    // A button on a popup's item bar gives no toolbar, so this and GetParentPopupMenu never both
    // return non-null.
    if (dynamic_cast<CWTKPopupMenuBar*>(pWnd) != nullptr)
        return nullptr;
    return dynamic_cast<CWTKToolBar*>(pWnd);
}

CWTKMenuLookInfo::Side CWTKPopupMenu::GetParentButtonSide() const
{
    // The side of the popup that faces its button: dropped below, the button is on the top side.
    if (GetParentToolBar() == nullptr)
        return sideNone;
    switch (m_DropDirection) {
    case kDropBelow:
        return sideTop;
    case kDropAbove:
        return sideBottom;
    case kDropRight:
        return sideLeft;
    case kDropLeft:
        return sideRight;
    default:
        return sideNone;
    }
}

CRect CWTKPopupMenu::GetParentButtonRect() const
{
    CWTKToolBar* pBar = GetParentToolBar();
    if (pBar == nullptr || pBar->GetSafeHwnd() == nullptr || m_hWnd == nullptr)
        return CRect();
    // In the popup's window coordinates: a button at (100,20,160,40) on screen and a popup at
    // (100,40) give (0,-20,60,0).
    CRect rectButton = m_pParentBtn->GetRect();
    pBar->ClientToScreen(&rectButton);
    CRect rectMenu;
    GetWindowRect(&rectMenu);
    rectButton.OffsetRect(-rectMenu.left, -rectMenu.top);
    return rectButton;
}

BOOL CWTKPopupMenu::IsFromCustomizeButton() const
{
    return m_pParentBtn != nullptr && m_pParentBtn->IsCustomizeButton();
}

int CWTKPopupMenu::HitTest(CPoint ptScreen) const
{
    // Tests in order: outside, logo, right shadow, bottom shadow, tear-off caption, and items for
    // anything else.
    if (m_hWnd == nullptr)
        return kHitOutside;
    CRect rectWindow;
    ::GetWindowRect(m_hWnd, rectWindow);
    if (!rectWindow.PtInRect(ptScreen))
        return kHitOutside;
    const CPoint pt(ptScreen.x - rectWindow.left, ptScreen.y - rectWindow.top);
    if (m_iLogoWidth > 0) {
        // Here the logo's room is exactly m_iLogoWidth, without the 2 extra pixels used for
        // drawing.
        CRect rectLogo(CPoint(0, 0), m_FinalSize);
        rectLogo.DeflateRect(kBorder, kBorder);
        switch (m_nLogoLocation) {
        case kLogoLeft:
            rectLogo.right = rectLogo.left + m_iLogoWidth;
            break;
        case kLogoRight:
            rectLogo.left = rectLogo.right - m_iLogoWidth;
            break;
        case kLogoTop:
            rectLogo.bottom = rectLogo.top + m_iLogoWidth;
            break;
        default:
            rectLogo.top = rectLogo.bottom - m_iLogoWidth;
            break;
        }
        if (rectLogo.PtInRect(pt))
            return kHitLogo;
    }
    if (m_iShadowSize > 0 && pt.x >= rectWindow.Width() - m_iShadowSize)
        return kHitRightShadow;
    if (m_iShadowSize > 0 && pt.y >= rectWindow.Height() - m_iShadowSize)
        return kHitBottomShadow;
    if (m_rectTearOffCaption.PtInRect(pt))
        return kHitTearOff;
    return kHitItems;
}

void CWTKPopupMenu::CloseMenu(BOOL bSetFocus)
{
    // A popup with no window left does nothing.
    if (m_hWnd == nullptr || !::IsWindow(m_hWnd))
        return;
    // Marked before anything else, so ActivatePopupMenu and TearOff see the popup as closing.
    m_bIsClosing = TRUE;
    // In customise mode the edited items are written back along the chain before the popup goes.
    if (CWTKToolBar::IsCustomizeMode())
        SaveItemsToParentButton();
    CWTKPopupMenu* pParentPopup = GetParentPopupMenu();
    // A sub-menu hands the activity back to its parent and keeps it open: OnDestroy closes the
    // parent only while m_bAutoDestroyParent holds.
    if (pParentPopup != nullptr) {
        m_bAutoDestroyParent = FALSE;
        CFrameWnd* pFrame = GetTopLevelFrame();
        ActivatePopupMenu(pFrame, pParentPopup);
    } else {
        if (GetActiveMenu() == this)
            SetActiveMenu(nullptr);
        // A menu bar keeps the keys on its title; a plain toolbar gives them back to the window
        // that had them.
        if (bSetFocus) {
            CWTKToolBar* pBar = GetParentToolBar();
            if (auto* pMenuBar = dynamic_cast<CWTKMenuBar*>(pBar))
                pMenuBar->KeepKeysOnTitle(m_pParentBtn);
            else if (pBar != nullptr && pBar->GetSafeHwnd() != nullptr)
                GiveKeysBack(pBar);
        }
    }
    // Posted, so the window goes only after the current handlers, which may run inside this popup,
    // have returned.
    PostMessage(WM_CLOSE);
}

void CWTKPopupMenu::ShowAllCommands()
{
    if (m_pParentBtn == nullptr || m_hWnd == nullptr)
        return;
    // Clears the hot item, turns on showing all commands, then redoes what Create does: hide,
    // import the items, lay out, check and read the shadow and the screen, then show again.
    m_pMenuBar->SetHot(-1);
    CWTKMenuBar::SetShowAllCommands(TRUE);
    CWTKMenuSoundPlayer::Play(CWTKMenuSoundPlayer::kPopupSound);
    ShowWindow(SW_HIDE);
    DropShadowImages();
    // Back to the first point, so the larger menu is placed from where the popup first opened.
    m_ptLocation = m_ptLocationInitial;
    InitMenuBar();
    CheckShadow();
    CaptureShadowBackground(nullptr);
    CaptureAnimationBackground();
    SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_ERASE);
    if (CWnd* pParent = m_pParentBtn->GetParentWnd(); pParent != nullptr && pParent->GetSafeHwnd() != nullptr) {
        CRect rect = m_pParentBtn->GetRect();
        // The parent button is repainted for its changed look.
        pParent->InvalidateRect(rect);
    }
}

void CWTKPopupMenu::SaveItemsToParentButton()
{
    // Walks up the chain writing each popup's items to its parent button, stopping at the first
    // popup with no button or no item bar window.
    for (CWTKPopupMenu* pPopup = this; pPopup != nullptr; pPopup = pPopup->GetParentPopupMenu()) {
        if (pPopup->m_pParentBtn == nullptr || pPopup->m_pMenuBar->GetSafeHwnd() == nullptr)
            break;
        HMENU hMenu = pPopup->m_pMenuBar->ExportToMenu();
        pPopup->m_pParentBtn->CreateFromMenu(hMenu);
        // The exported menu is destroyed right after, so the button keeps only what CreateFromMenu
        // takes from it.
        if (hMenu != nullptr)
            ::DestroyMenu(hMenu);
    }
}

BOOL CWTKPopupMenu::InsertItem(const CWTKToolbarMenuButton& button, int iInsertAt)
{
    // The bar's index of the new item, or a negative value on failure, gives the result.
    return m_pMenuBar->InsertButton(button, iInsertAt) >= 0;
}

BOOL CWTKPopupMenu::InsertSeparator(int iInsertAt)
{
    return m_pMenuBar->InsertSeparator(iInsertAt) >= 0;
}

void CWTKPopupMenu::RemoveAllItems()
{
    m_pMenuBar->RemoveAllButtons();
}

BOOL CWTKPopupMenu::PostCommand(UINT uiCommandID)
{
    // Posted, so the command runs after the current message is handled; without a message window
    // nothing is sent and the result is FALSE.
    if (m_pMessageWnd == nullptr || m_pMessageWnd->GetSafeHwnd() == nullptr)
        return FALSE;
    return m_pMessageWnd->PostMessage(WM_COMMAND, uiCommandID);
}

void CWTKPopupMenu::OnDestroy()
{
    // A sub-menu still open from the hot item closes first.
    if (CWTKToolbarButton* pHot = m_pMenuBar->GetHighlightedButton())
        if (pHot->IsDroppedDown())
            pHot->OnCancelMode();
    const BOOL bCustomize = CWTKToolBar::IsCustomizeMode();
    CWTKPopupMenu* pParentPopup = GetParentPopupMenu();
    if (m_pParentBtn != nullptr) {
        if (bCustomize)
            SaveItemsToParentButton();
        // The button is unlinked and unpressed only if it still points here; a button that opened
        // a new popup meanwhile keeps it.
        if (m_pParentBtn->GetPopupMenu() == this) {
            m_pParentBtn->SetPopupMenu(nullptr);
            m_pParentBtn->m_nStyle &= ~TBBS_PRESSED;
        }
        // Closing a sub-menu closes its parent too, unless CloseMenu cleared m_bAutoDestroyParent
        // or customise mode is on.
        if (m_bAutoDestroyParent && !bCustomize && pParentPopup != nullptr && pParentPopup->GetSafeHwnd() != nullptr)
            pParentPopup->PostMessage(WM_CLOSE);
    } else {
        // A top-level popup turns showing all commands off again when it goes.
        CWTKMenuBar::SetShowAllCommands(FALSE);
    }
    // The dialog host and the active slot both pass to the parent only while its window is still
    // there.
    const BOOL bParentOpen = pParentPopup != nullptr && pParentPopup->GetSafeHwnd() != nullptr;
    if (CWTKPopupMenuDialogHost* pDialog = FindDialogHost(m_hWndCreator))
        pDialog->SetActivePopup(bParentOpen ? pParentPopup : nullptr);
    // The host frame is told of the closing.
    if (CWTKPopupMenuHost* pHost = GetHost())
        pHost->OnClosePopupMenu(this);
    // The activity never stays with a window that is gone.
    if (GetActiveMenu() == this)
        SetActiveMenu(pParentPopup != nullptr && pParentPopup->GetSafeHwnd() != nullptr ? pParentPopup : nullptr);
    if (m_bTrackMode && GetTrackedMenu() == this)
        SetTrackedMenu(nullptr);
    // The last popup of a chain takes its items' prompt with it, however it closes (an item
    // chosen, Escape, a click elsewhere); a popup that opened meanwhile shows its own.
    if (!bCustomize && !bParentOpen && GetActiveMenu() == nullptr && m_pMenuBar->GetSafeHwnd() != nullptr) {
        if (CWnd* pPromptWnd = m_pMenuBar->GetPromptWindow())
            pPromptWnd->SendMessage(WM_SETMESSAGESTRING, FW_IDS_IDLEMESSAGE);
    }
    // Outside customise mode, with no tracked menu left, a parent toolbar without the focus is
    // deactivated.
    if (!bCustomize && GetTrackedMenu() == nullptr) {
        CWTKToolBar* pBar = GetParentToolBar();
        if (pBar != nullptr && pBar->GetSafeHwnd() != nullptr && ::GetFocus() != pBar->GetSafeHwnd())
            pBar->Deactivate();
    }
    // The tear-off tooltip lives only as long as the popup.
    if (m_hwndTearOffTip != nullptr) {
        ::DestroyWindow(m_hwndTearOffTip);
        m_hwndTearOffTip = nullptr;
    }
    CMiniFrameWnd::OnDestroy();
}

// ---- Tear-off ----

BOOL CWTKPopupMenu::TearOff(CPoint point)
{
    // Only a sub-menu whose button has a tear-off ID can tear off.
    if (m_pParentBtn == nullptr || m_pParentBtn->GetTearOffID() == 0)
        return FALSE;
    const UINT uiID = m_pParentBtn->GetTearOffID();
    // The bar belongs to the frame the popup works for: it floats and docks there, and that
    // frame's helper keeps it (and lets it go again should the drag be cancelled).
    CFrameWnd* pFrame = GetOwnerFrame();
    if (pFrame == nullptr)
        return FALSE;
    // The drag below may close this popup and its chain: ask the root whether it is still there.
    CWTKPopupMenu* pRoot = GetRootPopupMenu();
    const CWndLifeGuard rootAlive(pRoot);
    // A bar with this ID already in the frame is shown and floated at the point rather than built
    // again.
    if (auto* pExisting = dynamic_cast<CControlBar*>(pFrame->GetControlBar(uiID))) {
        pFrame->ShowControlBar(pExisting, TRUE, FALSE);
        pFrame->FloatControlBar(pExisting, point, CBRS_ALIGN_TOP);
    } else {
        // The new bar's title is the button's text without its mnemonic marks.
        const CString strName = CWTKToolbarButton::RemoveMnemonicMarks(m_pParentBtn->m_strText);
        CWTKToolBar* pBar = CreateTearOffBar(pFrame, uiID, strName);
        if (pBar == nullptr)
            return FALSE;
        CWTKPopupMenuHost* pHost = dynamic_cast<CWTKPopupMenuHost*>(pFrame);
        // The host may refuse the bar; CreateTearOffBar handed ownership over, so the bar is
        // destroyed and deleted here.
        if (pHost != nullptr && !pHost->OnTearOffMenu(this, pBar)) {
            pBar->DestroyWindow();
            delete pBar;
            return FALSE;
        }
        if (pHost != nullptr)
            pHost->AddTearOffToolbar(pBar);
        pBar->OnUpdateCmdUI(pFrame, FALSE);
        pFrame->FloatControlBar(pBar, point, CBRS_ALIGN_TOP);
        pFrame->RecalcLayout();
        // A drag that fails returns without closing the chain.
        if (!DragTornOffBar(pFrame, pBar))
            return FALSE;
    }
    // The whole chain closes: its menu floats now.
    if (rootAlive.IsAlive() && !pRoot->m_bIsClosing)
        pRoot->CloseMenu(FALSE);
    return TRUE;
}

BOOL CWTKPopupMenu::DragTornOffBar(CFrameWnd* pFrame, CWTKToolBar* pBar)
{
    // A bar not floated in a torn-off frame has nothing to drag, which counts as success.
    auto* pMover = dynamic_cast<CWTKTornOffBarFrame*>(pBar->GetParentFrame());
    if (pMover == nullptr)
        return TRUE;
    CWnd* pButtonWnd = m_pParentBtn->GetParentWnd();
    const CRect rectButton = m_pParentBtn->GetRect();
    const CWndLifeGuard self(this);
    // Set for the whole drag and cleared only if the popup survives it.
    m_bTearingOff = TRUE;
    const BOOL bMoved = pMover->MoveTornOffBar(this, pButtonWnd, rectButton);
    // The drag runs messages and closes the popup on acceptance: this may be gone.
    if (!self.IsAlive())
        return bMoved;
    // Shown again: the menu is the frame's active popup once more, still being torn off
    // while the frame is asked.
    if (!bMoved) {
        // A cancelled drag shows the menu again, so it becomes the frame's active popup once more;
        // that call may also destroy it, which the guard then shows.
        ActivatePopupMenu(pFrame, this);
        if (!self.IsAlive())
            return bMoved;
    }
    m_bTearingOff = FALSE;
    return bMoved;
}

CWTKToolBar* CWTKPopupMenu::CreateTearOffBar(CFrameWnd* pWndMain, UINT uiID, LPCSTR lpszName)
{
    // Held in a unique_ptr, so a failed Create deletes the bar; on success it is released to the
    // caller.
    auto pBar = std::make_unique<CWTKToolBar>();
    const DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM | CBRS_HIDE_INPLACE;
    if (!pBar->Create(pWndMain, dwStyle, uiID))
        return nullptr;
    pBar->SetBarStyle(pBar->GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC);
    pBar->SetWindowText(lpszName);
    const int nCount = m_pMenuBar->GetCount();
    for (int i = 0; i < nCount; i++) {
        CWTKToolbarButton* pItem = m_pMenuBar->GetButton(i);
        if (pItem == nullptr)
            continue;
        // Separators are copied except when the item is the last one.
        if (pItem->IsSeparator()) {
            if (i < nCount - 1)
                pBar->InsertSeparator();
            continue;
        }
        const UINT uiCmd = pItem->m_nID;
        // Left out: recent files, system commands, commands above kLastOwnId other than the
        // sub-menu placeholder, the window list and user tools entries.
        const BOOL bSkipped = (uiCmd >= kRecentFileFirstId && uiCmd <= kRecentFileLastId) || FwIsSystemCommand(uiCmd) ||
            (uiCmd > kLastOwnId && uiCmd != CWTKToolbarMenuButton::kSubMenuId) ||
            (uiCmd >= kWindowListFirstId && uiCmd <= kWindowListLastId) || WTKIsUserToolsEntryCmd(uiCmd);
        if (bSkipped)
            continue;
        if (auto* pMenuItem = dynamic_cast<CWTKToolbarMenuButton*>(pItem);
            pMenuItem && uiCmd == CWTKToolbarMenuButton::kSubMenuId) {
            CWTKToolbarMenuButton button;
            button.CopyFrom(*pMenuItem);
            // A sub-menu item is copied whole with the text after a tab dropped: "Open\tCtrl+O"
            // becomes "Open".
            const int iTab = button.m_strText.Find('\t');
            if (iTab >= 0)
                button.m_strText = button.m_strText.Left(iTab);
            button.m_bText = TRUE;
            pBar->InsertButton(button);
        } else {
            // Any other item becomes a plain toolbar button with its command, image, text and user
            // flag.
            CWTKToolbarButton button(uiCmd, pItem->GetImage(), pItem->m_strText, pItem->m_bUserButton);
            pBar->InsertButton(button);
        }
    }
    // The bar can dock on any side; the caller owns it from here.
    pBar->EnableDocking(CBRS_ALIGN_ANY);
    return pBar.release();
}
