// CWTKOutlookBar: pages, shortcut buttons, creation, images and the archive.
#include "frames/WTKOutlookBar.h"

#include "frames/WTKButton.h"
#include "frames/WTKOutlookBarPageButton.h"
#include "frames/res/WTKFramesRes.h"

#include "foundation/WTKGlobalData.h"
#include "foundation/WTKMenuGlyphs.h"
#include "foundation/WTKRegistry.h"
#include "foundation/WTKRegistryHolder.h"

#include "core/Archive.h"
#include "core/Exception.h"
#include "core/ExceptionReport.h"
#include "win/MessageMap.h"
#include "win/WinApp.h"

#include <memory>
#include <new>
#include <set>

IMPLEMENT_SERIAL(CWTKOutlookBar, CWTKToolBar, VERSIONABLE_SCHEMA | 1)

BEGIN_MESSAGE_MAP(CWTKOutlookBar, CWTKToolBar)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_SYSCOLORCHANGE()
    ON_WM_TIMER()
    ON_WM_SETCURSOR()
    ON_WM_MOUSEMOVE()
    ON_WM_CANCELMODE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_CONTEXTMENU()
    ON_MESSAGE(WM_STYLECHANGING, OnStyleChanging)
END_MESSAGE_MAP()

namespace {
// The registry value under the bar's state key that holds the serialized bar.
const char* const kOutlookStateValue = "OutlookBar";
const char* const kBarWindowText = "Shortcuts";
// A page id, an empty name: the least room one stored page takes.
constexpr UINT kMinStoredPageBytes = 5;
// Pages and buttons a stored bar may hold; more is not a bar this program wrote.
constexpr DWORD_PTR kMaxStoredPages = 256;
constexpr DWORD_PTR kMaxStoredButtons = 4096;
// Page buttons are created visible; the scroll and close buttons are created hidden.
constexpr DWORD kPageButtonStyle = WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON | BS_OWNERDRAW;
constexpr DWORD kBarButtonStyle = WS_CHILD | BS_PUSHBUTTON | BS_OWNERDRAW;

// The list owns its objects: each one is deleted as it is removed, which leaves the list empty.
void DeleteObList(CObList& list)
{
    while (!list.IsEmpty())
        delete list.RemoveHead();
}
}  // namespace

CWTKOutlookBar::CWTKOutlookBar()
{
    // Shortcuts stay live without a command handler: the owner hears WM_COMMAND.
    m_bDisableControlsIfNoHandler = FALSE;
    m_bLocked = TRUE;
}

CWTKOutlookBar::~CWTKOutlookBar()
{
    // The three bar buttons are null until OnCreate makes them, and deleting null does nothing, so
    // a bar never created is also torn down.
    DeleteAllPages();
    delete m_pScrollBack;
    delete m_pScrollForward;
    delete m_pCloseButton;
}

BOOL CWTKOutlookBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    // The caption style is recorded in m_bHasCaption and taken out of the window style, so Windows
    // draws no caption for the bar.
    m_bHasCaption = (dwStyle & WS_CAPTION) == WS_CAPTION;
    return CWTKToolBar::CreateEx(pParentWnd, kFlatStyle, dwStyle & ~WS_CAPTION, CRect(1, 1, 1, 1), nID);
}

int CWTKOutlookBar::OnCreate(LPCREATESTRUCTA lpcs)
{
    if (CWTKToolBar::OnCreate(lpcs) == -1)
        return -1;
    SetWindowText(kBarWindowText);
    const CRect rectNone(0, 0, 0, 0);
    m_pScrollBack = new CWTKButton;
    m_pScrollForward = new CWTKButton;
    m_pCloseButton = new CWTKButton;
    // If any button fails, creation fails with -1. The buttons already allocated stay in the
    // members, and the destructor deletes them.
    if (!m_pScrollBack->Create("", kBarButtonStyle, rectNone, this, kScrollBackId) ||
        !m_pScrollForward->Create("", kBarButtonStyle, rectNone, this, kScrollForwardId) ||
        !m_pCloseButton->Create("", kBarButtonStyle, rectNone, this, kCloseButtonId))
        return -1;
    // The arrows follow the orientation at creation time: left and right for a horizontal bar, up
    // and down otherwise.
    const BOOL bHorz = IsHorizontalBar();
    m_pScrollBack->SetStdImage(bHorz ? CWTKMenuGlyphs::kArrowLeft : CWTKMenuGlyphs::kArrowUp);
    m_pScrollForward->SetStdImage(bHorz ? CWTKMenuGlyphs::kArrowRight : CWTKMenuGlyphs::kArrowDown);
    m_pCloseButton->SetStdImage(CWTKMenuGlyphs::kClose);
    CString strClose;
    // The close button gets a tooltip only if the string resource loads.
    if (strClose.LoadString(IDS_WTK_OUTLOOK_CLOSE))
        m_pCloseButton->SetTooltip(strClose);
    // Both scroll buttons repeat while held, every kScrollRepeatDelay.
    for (CWTKButton* pButton : {m_pScrollBack, m_pScrollForward}) {
        pButton->m_nFlatStyle = CWTKButton::kStyleFlat;
        pButton->m_bDrawFocus = FALSE;
        pButton->SetAutoRepeatMode(kScrollRepeatDelay);
    }
    m_pCloseButton->m_nFlatStyle = CWTKButton::kStyleFlat;
    m_pCloseButton->m_bDrawFocus = FALSE;
    if (m_bResizable) {
        // The resize cursors are the toolkit's shared ones: the first bar that needs them loads them.
        HINSTANCE hRes = FwGetResourceHandle();
        WTKGlobalData& g = WTKGetGlobalData();
        if (g.hcurStretch == nullptr)
            g.hcurStretch = ::LoadCursorA(hRes, MAKEINTRESOURCEA(kWTKIdcStretch));
        if (g.hcurStretchVert == nullptr)
            g.hcurStretchVert = ::LoadCursorA(hRes, MAKEINTRESOURCEA(kWTKIdcStretchVert));
    }
    int i = 0;
    // Pages added before the window existed have button objects but no windows, because
    // CreatePageButton returns early without one. Their windows are made here, with IDs numbered
    // by list position.
    for (POSITION pos = m_lstPages.GetHeadPosition(); pos != nullptr; i++)
        CreatePageButton(static_cast<CWTKOutlookBarPage*>(m_lstPages.GetNext(pos)), i);
    LoadBackImage();
    return 0;
}

void CWTKOutlookBar::OnDestroy()
{
    if (m_bTracking)
        StopTracking(FALSE);
    CWTKToolBar::OnDestroy();
}

// ---- Pages ----

BOOL CWTKOutlookBar::CreatePageButton(CWTKOutlookBarPage* pPage, int iIndex)
{
    // The button object is made once, even before the bar has a window.
    if (pPage->m_pButton == nullptr)
        pPage->m_pButton = new CWTKOutlookBarPageButton(pPage->m_uiID);
    // With no bar window yet, or a button window already there, it returns TRUE and creates
    // nothing, so repeated calls never make a second window.
    if (!::IsWindow(GetSafeHwnd()) || pPage->m_pButton->GetSafeHwnd() != nullptr)
        return TRUE;
    // IDs count up from kFirstPageButtonId by position: the third page's button gets
    // kFirstPageButtonId + 2.
    return pPage->m_pButton->Create(pPage->m_strName, kPageButtonStyle, CRect(0, 0, 0, 0), this,
                                    kFirstPageButtonId + static_cast<UINT>(iIndex));
}

BOOL CWTKOutlookBar::AddPage(UINT uiPageID, LPCSTR lpszName, CWnd* pWndPage)
{
    // Page IDs stay unique in m_lstPages, which FindPage and RemovePage rely on to find one page
    // per ID.
    if (FindPage(uiPageID) != nullptr)
        return FALSE;
    auto* pPage = new CWTKOutlookBarPage(uiPageID, lpszName, pWndPage);
    m_lstPages.AddTail(pPage);
    // The new page is at the tail, so its index is the new count minus one.
    CreatePageButton(pPage, GetPageCount() - 1);
    // Only the first page added becomes active; later pages leave the active page as it is.
    if (m_lstPages.GetCount() == 1)
        m_uiActivePageID = uiPageID;
    ShowPageWindows();
    Relayout();
    return TRUE;
}

BOOL CWTKOutlookBar::RemovePage(UINT uiPageID)
{
    // GetNext has already moved pos on by the time the page is tested, so RemoveAt needs the
    // position saved in posThis.
    for (POSITION pos = m_lstPages.GetHeadPosition(); pos != nullptr;) {
        const POSITION posThis = pos;
        auto* pPage = static_cast<CWTKOutlookBarPage*>(m_lstPages.GetNext(pos));
        if (pPage->m_uiID != uiPageID)
            continue;
        m_lstPages.RemoveAt(posThis);
        // The page's window is hidden before the page record is deleted, so a removed page leaves
        // nothing showing.
        if (pPage->m_pWndPage != nullptr && pPage->m_pWndPage->GetSafeHwnd() != nullptr)
            pPage->m_pWndPage->ShowWindow(SW_HIDE);
        delete pPage;
        // The loop runs backwards so that removing button i does not shift the buttons still to be
        // visited.
        for (int i = GetCount() - 1; i >= 0; i--) {
            auto* pButton = dynamic_cast<CWTKOutlookButton*>(GetButton(i));
            if (pButton != nullptr && pButton->m_uiPageID == uiPageID)
                RemoveButton(i);
        }
        // When the active page is removed, the first remaining page becomes active, or 0 if none
        // are left. Scrolling starts again from the top.
        if (m_uiActivePageID == uiPageID) {
            m_uiActivePageID = m_lstPages.IsEmpty() ? 0 : GetPage(0)->m_uiID;
            m_nScrollOffset = 0;
            m_iFirstVisibleButton = 0;
            ShowPageWindows();
        }
        Relayout();
        return TRUE;
    }
    return FALSE;
}

CWTKOutlookBarPage* CWTKOutlookBar::GetPage(int iIndex) const
{
    // An out-of-range index gives null. FindIndex walks the list, so the cost grows with the
    // index.
    if (iIndex < 0 || iIndex >= GetPageCount())
        return nullptr;
    return static_cast<CWTKOutlookBarPage*>(m_lstPages.GetAt(m_lstPages.FindIndex(iIndex)));
}

CWTKOutlookBarPage* CWTKOutlookBar::FindPage(UINT uiPageID) const
{
    for (POSITION pos = m_lstPages.GetHeadPosition(); pos != nullptr;) {
        auto* pPage = static_cast<CWTKOutlookBarPage*>(m_lstPages.GetNext(pos));
        if (pPage->m_uiID == uiPageID)
            return pPage;
    }
    return nullptr;
}

CWTKOutlookBarPage* CWTKOutlookBar::PageOfButtonWindow(HWND hwnd) const
{
    for (POSITION pos = m_lstPages.GetHeadPosition(); pos != nullptr;) {
        auto* pPage = static_cast<CWTKOutlookBarPage*>(m_lstPages.GetNext(pos));
        // A null hwnd never matches, not even a page whose button has no window yet.
        if (hwnd != nullptr && pPage->m_pButton != nullptr && pPage->m_pButton->GetSafeHwnd() == hwnd)
            return pPage;
    }
    return nullptr;
}

void CWTKOutlookBar::DeleteAllPages()
{
    DeleteObList(m_lstPages);
    // 0 is the active ID the bar uses when it holds no pages.
    m_uiActivePageID = 0;
}

void CWTKOutlookBar::ShowPageWindows()
{
    for (POSITION pos = m_lstPages.GetHeadPosition(); pos != nullptr;) {
        auto* pPage = static_cast<CWTKOutlookBarPage*>(m_lstPages.GetNext(pos));
        CWnd* pWnd = pPage->m_pWndPage;
        if (pWnd != nullptr && pWnd->GetSafeHwnd() != nullptr)
            pWnd->ShowWindow(pPage->m_uiID == m_uiActivePageID ? SW_SHOWNOACTIVATE : SW_HIDE);
    }
}

// ---- Shortcut buttons ----

BOOL CWTKOutlookBar::AddButton(UINT uiPageID, UINT uiCmdID, int iImage, LPCSTR lpszText)
{
    // Buttons are accepted only for a page that exists, so every shortcut names a real page.
    if (FindPage(uiPageID) == nullptr)
        return FALSE;
    auto pButton = std::make_unique<CWTKOutlookButton>(uiCmdID, iImage, lpszText, uiPageID);
    pButton->m_pWndParentBar = this;
    if (InsertButtonObject(std::move(pButton), -1) < 0)
        return FALSE;
    Relayout();
    return TRUE;
}

int CWTKOutlookBar::GetPageButtonCount(UINT uiPageID) const
{
    int nCount = 0;
    // Only shortcut buttons of this page are counted; other toolbar buttons are ignored.
    for (const CWTKToolbarButton* pBarButton : m_Buttons) {
        const auto* pButton = dynamic_cast<const CWTKOutlookButton*>(pBarButton);
        if (pButton != nullptr && pButton->m_uiPageID == uiPageID)
            nCount++;
    }
    return nCount;
}

CWTKOutlookButton* CWTKOutlookBar::GetPageButton(UINT uiPageID, int iIndex) const
{
    int i = 0;
    for (CWTKToolbarButton* pBarButton : m_Buttons) {
        auto* pButton = dynamic_cast<CWTKOutlookButton*>(pBarButton);
        if (pButton == nullptr || pButton->m_uiPageID != uiPageID)
            continue;
        // iIndex counts within the page only: iIndex 1 is the page's second shortcut, whatever
        // buttons of other pages lie between.
        if (i++ == iIndex)
            return pButton;
    }
    return nullptr;
}

void CWTKOutlookBar::SetCheckedButton(UINT uiCmdID)
{
    for (CWTKToolbarButton* pButton : m_Buttons) {
        // Every button with a matching ID is checked and all others are cleared; 0 clears them
        // all.
        if (uiCmdID != 0 && pButton->m_nID == uiCmdID)
            pButton->m_nStyle |= TBBS_CHECKED;
        else
            pButton->m_nStyle &= ~TBBS_CHECKED;
    }
    if (::IsWindow(GetSafeHwnd()))
        Invalidate();
}

// ---- Images ----

BOOL CWTKOutlookBar::LoadImages(UINT uiBmpResID, CSize sizeImage, COLORREF clrTransparent)
{
    // The old images are cleared before loading, so a failed load leaves the list empty with the
    // new size and colour set.
    m_Images.Clear();
    m_Images.SetImageSize(sizeImage);
    m_Images.SetTransparentColor(clrTransparent);
    if (!m_Images.Load(uiBmpResID))
        return FALSE;
    Relayout();
    return TRUE;
}

BOOL CWTKOutlookBar::SetImages(HBITMAP hbmp, CSize sizeImage, COLORREF clrTransparent)
{
    m_Images.Clear();
    m_Images.SetImageSize(sizeImage);
    m_Images.SetTransparentColor(clrTransparent);
    // A null bitmap leaves the images cleared and returns FALSE without a relayout.
    if (hbmp == nullptr)
        return FALSE;
    // The caller's bitmap is never deleted here; only the DIB-section copy is, right after it is
    // added.
    HBITMAP hCopy = static_cast<HBITMAP>(::CopyImage(hbmp, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    if (hCopy == nullptr)
        return FALSE;
    const BOOL bAdded = m_Images.AddImage(hCopy) >= 0;
    ::DeleteObject(hCopy);
    // The bar is laid out again even when AddImage failed.
    Relayout();
    return bAdded;
}

// ---- Archive ----
//
// Layout: the page count, each page (id, name), the active page id, then the shortcut buttons
// as a list of CWTKOutlookButton objects. Loading reads everything aside first and changes the
// bar only when the whole archive was sound: pages with repeated ids, buttons of pages that do
// not exist and an active page that does not exist are refused.

void CWTKOutlookBar::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<DWORD_PTR>(m_lstPages.GetCount()));
        for (POSITION pos = m_lstPages.GetHeadPosition(); pos != nullptr;)
            m_lstPages.GetNext(pos)->Serialize(ar);
        ar << m_uiActivePageID;
        CObList stored;
        // Only shortcut buttons are written. The stored list just borrows their pointers and
        // deletes nothing when it goes out of scope.
        for (CWTKToolbarButton* pButton : m_Buttons) {
            if (dynamic_cast<CWTKOutlookButton*>(pButton) != nullptr)
                stored.AddTail(pButton);
        }
        stored.Serialize(ar, RUNTIME_CLASS(CWTKOutlookButton));
        return;
    }

    // Everything is read into these locals first, so a throw anywhere before the swap leaves the
    // bar untouched.
    CObList pages;
    CWTKToolbarButtonList buttons;
    try {
        const DWORD_PTR nPages = ar.ReadCount();
        // A count above kMaxStoredPages is refused before any page is allocated.
        if (nPages > kMaxStoredPages)
            FwThrowArchiveException(CArchiveException::badIndex);
        ar.CheckCount(nPages, kMinStoredPageBytes);
        std::set<UINT> ids;
        for (DWORD_PTR i = 0; i < nPages; i++) {
            auto* pPage = new CWTKOutlookBarPage;
            // The page joins the local list before it is read, so a throw inside Serialize still
            // reaches the catch's cleanup.
            pages.AddTail(pPage);
            pPage->Serialize(ar);
            // A repeated ID fails the insert: stored IDs 3, 7, 3 throw at the third page.
            if (!ids.insert(pPage->m_uiID).second)
                FwThrowArchiveException(CArchiveException::badIndex);
        }
        UINT uiActive = 0;
        ar >> uiActive;
        // With no pages stored, the active ID is not checked, and m_uiActivePageID takes whatever
        // was stored.
        if (nPages > 0 && ids.count(uiActive) == 0)
            FwThrowArchiveException(CArchiveException::badIndex);
        buttons.Serialize(ar, RUNTIME_CLASS(CWTKOutlookButton), kMaxStoredButtons);
        for (const CWTKToolbarButton* pBarButton : buttons) {
            const auto* pButton = static_cast<const CWTKOutlookButton*>(pBarButton);
            // A single shortcut naming a page that was not stored rejects the whole archive.
            if (pButton == nullptr || ids.count(pButton->m_uiPageID) == 0)
                FwThrowArchiveException(CArchiveException::badIndex);
        }

        // Sound: the stored pages and buttons replace the bar's own.
        for (POSITION pos = m_lstPages.GetHeadPosition(); pos != nullptr;) {
            auto* pPage = static_cast<CWTKOutlookBarPage*>(m_lstPages.GetNext(pos));
            // The old pages' windows are hidden before the pages go, as RemovePage does.
            if (pPage->m_pWndPage != nullptr && pPage->m_pWndPage->GetSafeHwnd() != nullptr)
                pPage->m_pWndPage->ShowWindow(SW_HIDE);
        }
        DeleteAllPages();
        // Every toolbar button is removed, not only the shortcuts.
        RemoveAllButtons();
        int i = 0;
        while (!pages.IsEmpty()) {
            auto* pPage = static_cast<CWTKOutlookBarPage*>(pages.RemoveHead());
            m_lstPages.AddTail(pPage);
            // The new pages get their buttons in stored order; without a bar window they get only
            // the objects.
            CreatePageButton(pPage, i++);
        }
        m_uiActivePageID = uiActive;
        while (!buttons.IsEmpty()) {
            // Each button's ownership moves from the local list to the bar, which becomes its
            // parent.
            std::unique_ptr<CWTKToolbarButton> pButton = buttons.RemoveAt(0);
            static_cast<CWTKOutlookButton*>(pButton.get())->m_pWndParentBar = this;
            InsertButtonObject(std::move(pButton), -1);
        }
    } catch (...) {
        // Pages not yet moved into the bar are deleted; rethrowing lets the caller see the
        // failure.
        DeleteObList(pages);
        throw;
    }
    // Scrolling is reset only after a successful load, because a throw skips these lines.
    m_nScrollOffset = 0;
    m_iFirstVisibleButton = 0;
    Relayout();
}

BOOL CWTKOutlookBar::SaveState(LPCTSTR lpszProfileName, int nIndex, UINT uiID)
{
    // The key is built from the profile, the index and the ID, so each bar state has its own key.
    const CString strKey = BuildStateKey(lpszProfileName, nIndex, uiID);
    return FwFalseOnException("Outlook bar state", [&]() -> BOOL {
        CWTKRegistryHolder holder;
        CWTKRegistry& reg = holder.Create(FALSE, FALSE);
        if (!reg.CreateKey(strKey))
            return FALSE;
        // The whole bar is written through Serialize under kOutlookStateValue.
        return reg.Write(kOutlookStateValue, *static_cast<CObject*>(this));
    });
}

BOOL CWTKOutlookBar::LoadState(LPCTSTR lpszProfileName, int nIndex, UINT uiID)
{
    const CString strKey = BuildStateKey(lpszProfileName, nIndex, uiID);
    return FwFalseOnException("Outlook bar state", [&]() -> BOOL {
        CWTKRegistryHolder holder;
        CWTKRegistry& reg = holder.Create(FALSE, TRUE);
        // A missing key or value returns FALSE and leaves the bar unchanged.
        if (!reg.Open(strKey) || !reg.VerifyValue(kOutlookStateValue))
            return FALSE;
        // A damaged value leaves the bar as it was (Serialize changes nothing then).
        return reg.Read(kOutlookStateValue, *static_cast<CObject*>(this));
    });
}

// ---- Commands of the bar's own buttons ----

BOOL CWTKOutlookBar::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const HWND hwndFrom = reinterpret_cast<HWND>(lParam);
    // Only commands from the bar's own child windows are handled here; all others go to the
    // toolbar base.
    if (hwndFrom != nullptr && ::GetParent(hwndFrom) == GetSafeHwnd()) {
        // A page button click makes its page active.
        if (CWTKOutlookBarPage* pPage = PageOfButtonWindow(hwndFrom)) {
            SetActivePage(pPage->m_uiID, TRUE);
            return TRUE;
        }
        const UINT uiID = LOWORD(wParam);
        if (m_pScrollBack != nullptr && hwndFrom == m_pScrollBack->GetSafeHwnd()) {
            // The step is the number of buttons that fit whole when m_bLargeScrollStep is set, and
            // one button otherwise.
            ScrollBack(m_bLargeScrollStep ? ButtonsFittingWhole() : 1);
            return TRUE;
        }
        if (m_pScrollForward != nullptr && hwndFrom == m_pScrollForward->GetSafeHwnd()) {
            ScrollForward(m_bLargeScrollStep ? ButtonsFittingWhole() : 1);
            return TRUE;
        }
        // The close button is matched by its command ID, while the scroll buttons are matched by
        // window handle.
        if (uiID == kCloseButtonId) {
            CloseBar();
            return TRUE;
        }
    }
    return CWTKToolBar::OnCommand(wParam, lParam);
}

void CWTKOutlookBar::Relayout()
{
    // Without a window nothing is laid out or painted; OnCreate lays out the bar later.
    if (::IsWindow(GetSafeHwnd())) {
        AdjustLocations();
        Invalidate();
    }
}

void CWTKOutlookBar::CloseBar()
{
    // Inside a frame, the frame hides the bar at once, since delay is FALSE. Without a frame, only
    // the window is hidden.
    if (CFrameWnd* pFrame = GetParentFrame())
        pFrame->ShowControlBar(this, FALSE, FALSE);
    else
        ShowWindow(SW_HIDE);
}

void CWTKOutlookBar::SetSleepFunction(WTKOutlookSleepFunction pfn)
{
    SleepFunctionSlot() = pfn;
}

WTKOutlookSleepFunction& CWTKOutlookBar::SleepFunctionSlot()
{
    // One static slot is shared by every bar in the process, null until SetSleepFunction sets it.
    static WTKOutlookSleepFunction pfn = nullptr;
    return pfn;
}

CWTKButton* CWTKOutlookBar::GetScrollButton(BOOL bBack) const
{
    return bBack ? m_pScrollBack : m_pScrollForward;
}

BOOL CWTKOutlookBar::IsHorizontalBar() const
{
    // The orientation comes from the kHorizontalDockStyle bits of m_dwStyle.
    return (m_dwStyle & kHorizontalDockStyle) != 0;
}

DWORD CWTKOutlookBar::CShortcutInfo::GetBarStyle() const
{
    // CShortcutInfo forwards each call to the bar in m_pBar, which must point to a live bar.
    return m_pBar->GetBarStyle();
}

BOOL CWTKOutlookBar::CShortcutInfo::IsDockable() const
{
    return m_pBar->IsDockable();
}

void CWTKOutlookBar::CShortcutInfo::FillWorkArea(CDC* pDC, const CRect& rect) const
{
    m_pBar->FillWorkArea(pDC, rect);
}
