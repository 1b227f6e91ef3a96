// The frame helper: creation, closing, user-defined and torn-off toolbars, docking.
// Keyboard and mouse filtering: WTKFrameHelperInput.cpp.
#include "frames/WTKFrameHelper.h"

#include "frames/WTKDockingConstants.h"
#include "frames/WTKMiniDockFrameWnd.h"
#include "frames/WTKRebarState.h"
#include "frames/WTKToolDockBar.h"
#include "frames/res/WTKFramesRes.h"

#include "command_bars/WTKMenuBar.h"
#include "command_bars/WTKMenuBarHost.h"
#include "command_bars/WTKPopupMenuHost.h"
#include "command_bars/WTKToolBar.h"
#include "command_bars/WTKToolBarFrameQueries.h"

#include "foundation/WTKFrameResourceIdSource.h"
#include "foundation/WTKKeyboardManager.h"
#include "foundation/WTKRegistryHolder.h"
#include "foundation/WTKWorkspace.h"
#include "foundation/WTKWorkArea.h"
#include "foundation/WTKWorkspaceSteps.h"

#include "bars/DockState.h"
#include "core/Exception.h"
#include "core/ExceptionReport.h"
#include "docview/FrameWnd.h"
#include "win/WinApp.h"
#include "win/WndLifeGuard.h"

#include <algorithm>
#include <new>
#include <vector>

namespace {
// Appended to the workspace's registry section path by GetTearOffSection; each torn-off bar then
// gets its own key under that name.
const char kTearOffSection[] = "ControlBars-TearOff";
// The section name followed by the bar's index: for a section path S, the bars are stored under
// S-0, S-1, S-2 and so on.
const char kTearOffKeyFormat[] = "%s-%d";
// The three value names are written together by SaveTearOffBars and read back in the same order by
// LoadTearOffBars.
const char kIdValue[] = "ID";
const char kNameValue[] = "Name";
const char kStateValue[] = "State";
// More torn-off bars than a user would tear off are not loaded: each is a window with its own
// stored buttons, and a damaged section must not fill the frame with them.
constexpr int kMaxTearOffBars = 32;

// EnableDocking walks this table in order (top, bottom, left, right) and pairs each alignment flag
// with the dock bar id the frame gives that side.
const struct {
    DWORD dwAlign;
    UINT nID;
} kToolDockSides[] = {
    {CBRS_ALIGN_TOP, FW_IDW_DOCKBAR_TOP},
    {CBRS_ALIGN_BOTTOM, FW_IDW_DOCKBAR_BOTTOM},
    {CBRS_ALIGN_LEFT, FW_IDW_DOCKBAR_LEFT},
    {CBRS_ALIGN_RIGHT, FW_IDW_DOCKBAR_RIGHT},
};

// Destroys the bar's window (when there is one) and deletes the object, once.
void DestroyAndDelete(CControlBar* pBar)
{
    // A null bar is allowed, so callers can pass whatever a list or lookup gave them.
    if (pBar == nullptr)
        return;
    // Read before DestroyWindow: a bar with m_bAutoDelete set may already be deleted once its
    // window is destroyed, so the flag cannot be read afterwards.
    const BOOL bAutoDelete = pBar->m_bAutoDelete;
    if (::IsWindow(pBar->GetSafeHwnd()))
        pBar->DestroyWindow();
    // Only a bar that does not delete itself is deleted here, so no bar is deleted twice.
    if (!bAutoDelete)
        delete pBar;
}

// A function-local static holds the current work-area source. It starts as WTKMonitorWorkAreas,
// SetWorkAreasSource replaces it, and RestorePosition and SetDockState call it.
CWTKFrameHelper::WorkAreasSource& WorkAreasSlot()
{
    static CWTKFrameHelper::WorkAreasSource pfn = WTKMonitorWorkAreas;
    return pfn;
}

// Removes bars from the head until the list is empty. Each removed bar is destroyed, so the list
// holds no dangling pointers afterwards.
void DeleteAll(CObList& list)
{
    while (!list.IsEmpty())
        DestroyAndDelete(static_cast<CControlBar*>(list.RemoveHead()));
}

// The application's start-up show command (SW_SHOW when there is no application).
int& StartupShowCmd()
{
    // -1 marks "never set". This value is only used while there is no application object.
    static int nCmdShow = -1;
    return nCmdShow;
}
// Prefers the application's own m_nCmdShow. Without an application it falls back to the stored
// value, or SW_SHOW if nothing was stored.
int GetStartupShowCmd()
{
    if (CWinApp* pApp = FwGetApp())
        return pApp->m_nCmdShow;
    return StartupShowCmd() == -1 ? SW_SHOW : StartupShowCmd();
}
// Whether one of the work areas is large enough for a window of that size.
BOOL SomeWorkAreaHolds(const std::vector<CRect>& workAreas, SIZE size)
{
    // An empty list holds nothing and gives FALSE. For example, a 1920x1040 area holds a minimum
    // of 136x39, while a 100x30 area does not.
    return std::any_of(workAreas.begin(), workAreas.end(),
                       [&](const CRect& work) { return work.Width() >= size.cx && work.Height() >= size.cy; });
}
// The counterpart of GetStartupShowCmd: the value goes to the application when there is one, and
// otherwise to the local static.
void SetStartupShowCmd(int nCmdShow)
{
    if (CWinApp* pApp = FwGetApp())
        pApp->m_nCmdShow = nCmdShow;
    else
        StartupShowCmd() = nCmdShow;
}
}  // namespace

namespace {

// Every helper alive: each toolkit frame embeds one, whatever its kind.
std::vector<CWTKFrameHelper*>& LiveHelpers()
{
    // The constructor adds each helper to this list and the destructor removes it. FromFrame
    // searches the list from front to back.
    static std::vector<CWTKFrameHelper*> helpers;
    return helpers;
}

// What toolbars ask of their top-level frame: tooltips of a toolkit frame, and whether a
// toolkit frame made the bar as a user-defined toolbar.
class CToolkitFrameQueries : public CWTKToolBarFrameQueries {
public:
    BOOL GetButtonTip(CFrameWnd* pTopFrame, CWTKToolbarButton* pButton, CString& strText) override
    {
        // Only frames that also derive from CWTKPopupMenuHost supply tooltip text; for any other
        // frame the answer is FALSE with strText left alone.
        auto* pHost = dynamic_cast<CWTKPopupMenuHost*>(pTopFrame);
        return pHost != nullptr ? pHost->GetToolbarButtonToolTipText(pButton, strText) : FALSE;
    }
    BOOL IsUserDefined(CFrameWnd* pTopFrame, const CWTKToolBar* pBar) override
    {
        // A frame without a live helper answers FALSE, so its bars never count as user-defined.
        CWTKFrameHelper* pHelper = CWTKFrameHelper::FromFrame(pTopFrame);
        return pHelper != nullptr ? pHelper->IsUserDefinedToolbar(pBar) : FALSE;
    }
};
CFwHookRegistration<CWTKToolBarFrameQueries, CToolkitFrameQueries> g_toolkitFrameQueries;

// The workspace reaches the rebars of a toolkit frame through its steps.
class CToolkitFrameSteps : public CWTKFrameSteps {
public:
    BOOL LoadRebarState(LPCTSTR lpszProfileName, CFrameWnd* pFrame) override
    {
        // Both steps hand the whole job to CWTKRebarState with the profile name unchanged.
        return CWTKRebarState::LoadState(lpszProfileName, pFrame);
    }
    BOOL SaveRebarState(LPCTSTR lpszProfileName, CFrameWnd* pFrame) override
    {
        return CWTKRebarState::SaveState(lpszProfileName, pFrame);
    }
};
CFwHookRegistration<CWTKFrameSteps, CToolkitFrameSteps> g_toolkitFrameSteps;

// The keyboard manager's reset loads a toolkit frame's table from the id it was loaded with.
class CToolkitFrameResourceIds : public CWTKFrameResourceIdSource {
public:
    UINT GetFrameResourceId(CFrameWnd* pFrame) override
    {
        // Frames that are not CWTKMenuBarHost report 0 as their resource id.
        const auto* pHost = dynamic_cast<const CWTKMenuBarHost*>(pFrame);
        return pHost != nullptr ? pHost->GetFrameResourceId() : 0;
    }
};
CFwHookRegistration<CWTKFrameResourceIdSource, CToolkitFrameResourceIds> g_toolkitFrameResourceIds;

}  // namespace

// The frame pointer is stored as given. Registering the helper here lets FromFrame find it from
// that pointer.
CWTKFrameHelper::CWTKFrameHelper(CFrameWnd* pFrame) : m_pFrame(pFrame)
{
    LiveHelpers().push_back(this);
}

CWTKFrameHelper::~CWTKFrameHelper()
{
    // The helper owns both lists, so every bar still in them is destroyed and deleted with it.
    DeleteAll(m_listUserDefinedToolbars);
    DeleteAll(m_listTearOffToolbars);
    std::vector<CWTKFrameHelper*>& helpers = LiveHelpers();
    // The erase-remove pattern drops every entry equal to this helper, so FromFrame can never
    // return a destroyed helper.
    helpers.erase(std::remove(helpers.begin(), helpers.end(), this), helpers.end());
}

// A null frame gives null. If two helpers were to share a frame, the one registered first is
// found.
CWTKFrameHelper* CWTKFrameHelper::FromFrame(const CWnd* pFrame)
{
    if (pFrame == nullptr)
        return nullptr;
    for (CWTKFrameHelper* pHelper : LiveHelpers()) {
        if (pHelper->m_pFrame == pFrame)
            return pHelper;
    }
    return nullptr;
}

// ---- Creation and closing ----

void CWTKFrameHelper::RestorePosition(CREATESTRUCTA& cs)
{
    CWTKWorkspace* pWorkspace = WTKGetWorkspace();
    // Without a workspace the creation record is left exactly as the caller built it.
    if (pWorkspace == nullptr)
        return;
    // CW_USEDEFAULT is no coordinate: the default rectangle is then the system's own.
    const BOOL bDefaultPos = cs.x == CW_USEDEFAULT || cs.y == CW_USEDEFAULT;
    const BOOL bDefaultSize = cs.cx == CW_USEDEFAULT || cs.cy == CW_USEDEFAULT;
    // When the record holds CW_USEDEFAULT, an empty rectangle is handed to the workspace instead
    // of a bogus one.
    CRect rectNormal = bDefaultPos || bDefaultSize ? CRect(0, 0, 0, 0) : CRect(cs.x, cs.y, cs.x + cs.cx, cs.y + cs.cy);
    int nFlags = 0;
    int nShowCmd = SW_SHOWNORMAL;
    // With nothing stored, both the creation record and the start-up show command stay untouched.
    if (!pWorkspace->LoadWindowPlacement(rectNormal, nFlags, nShowCmd))
        return;
    const std::vector<CRect> workAreas = WorkAreasSlot()();
    // Used below both to decide whether maximising is possible and to test whether the stored
    // rectangle is usable.
    const CSize sizeMin = GetMinTrackSize();
    // A frame closed maximised comes back maximised while a monitor can show it, even when its
    // normal rectangle has to give way (a monitor gone, a damaged value).
    if (nShowCmd != SW_SHOWMAXIMIZED || !SomeWorkAreaHolds(workAreas, sizeMin))
        nShowCmd = SW_SHOWNORMAL;
    // Show commands 2 (SW_SHOWMINIMIZED), 3 (SW_SHOWMAXIMIZED), 6 (SW_MINIMIZE) and 7
    // (SW_SHOWMINNOACTIVE) are kept. Anything else, such as SW_SHOWNORMAL (1) or SW_SHOW (5), is
    // replaced by the stored command.
    const int nStartup = GetStartupShowCmd();
    // Only a minimised or maximised start asked for by the user keeps its own show command.
    if (nStartup < SW_SHOWMINIMIZED || nStartup > SW_SHOWMINNOACTIVE || nStartup == SW_SHOWNOACTIVATE ||
        nStartup == SW_SHOW)
        SetStartupShowCmd(nShowCmd);
    // A normal rectangle that leaves no usable window gives way to the creation record's.
    const int nWork = WTKUsableWorkAreaOf(rectNormal, sizeMin, workAreas);
    // When no work area is usable, cs keeps its creation values; only the start-up show command
    // may already have changed.
    if (nWork < 0)
        return;
    CRect rectMeet;
    // The intersection pulls the top-left corner into the chosen work area, while the size comes
    // from the stored rectangle. For example, stored (-100,50,700,650) on area (0,0,1920,1040)
    // gives x 0, y 50, cx 800, cy 600.
    rectMeet.IntersectRect(&rectNormal, &workAreas[static_cast<size_t>(nWork)]);
    cs.x = rectMeet.left;
    cs.y = rectMeet.top;
    cs.cx = rectNormal.Width();
    cs.cy = rectNormal.Height();
}

CSize CWTKFrameHelper::GetMinTrackSize() const
{
    // Per axis, the larger of the frame's own minimum and the system's minimum tracking size.
    return CSize(std::max<LONG>(m_sizeMinTrack.cx, ::GetSystemMetrics(SM_CXMINTRACK)),
                 std::max<LONG>(m_sizeMinTrack.cy, ::GetSystemMetrics(SM_CYMINTRACK)));
}

CWTKFrameHelper::WorkAreasSource CWTKFrameHelper::SetWorkAreasSource(WorkAreasSource pfnSource)
{
    // Returns the previous source so a caller can restore it later; passing null restores
    // WTKMonitorWorkAreas.
    const WorkAreasSource pfnPrevious = WorkAreasSlot();
    WorkAreasSlot() = pfnSource ? pfnSource : WTKMonitorWorkAreas;
    return pfnPrevious;
}

void CWTKFrameHelper::OnLoadFrame()
{
    // Without a workspace, loading the frame restores nothing.
    if (CWTKWorkspace* pWorkspace = WTKGetWorkspace())
        pWorkspace->LoadState(nullptr, this);
}

void CWTKFrameHelper::OnCloseFrame()
{
    // GetNext moves pos on before RemoveAt(posCur) runs, so removing the current bar does not
    // break the walk.
    for (POSITION pos = m_listTearOffToolbars.GetHeadPosition(); pos != nullptr;) {
        const POSITION posCur = pos;
        auto* pBar = static_cast<CControlBar*>(m_listTearOffToolbars.GetNext(pos));
        // Bars that are hidden or have lost their window are dropped here, before the frame state
        // is saved.
        if (!::IsWindow(pBar->GetSafeHwnd()) || !pBar->IsWindowVisible()) {
            m_listTearOffToolbars.RemoveAt(posCur);
            DestroyAndDelete(pBar);
        }
    }
    CWTKWorkspace* pWorkspace = WTKGetWorkspace();
    if (pWorkspace == nullptr)
        return;
    // The frame state is saved even when the window is gone; only the placement below needs the
    // window.
    pWorkspace->SaveFrameState(this);
    if (!::IsWindow(m_pFrame->GetSafeHwnd()))
        return;
    WINDOWPLACEMENT wp {};
    wp.length = sizeof(wp);
    if (!::GetWindowPlacement(m_pFrame->GetSafeHwnd(), &wp))
        return;
    // A frame closed minimised is stored as normal, so it never reopens minimised.
    if (wp.showCmd != SW_SHOWMAXIMIZED)
        wp.showCmd = SW_SHOWNORMAL;
    // The normal position counts from the work area; the saved one from the screen.
    CRect rectWork;
    ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &rectWork, 0);
    // rcNormalPosition is given in workspace coordinates. Adding the work area's origin turns it
    // into screen coordinates: with a 40-pixel taskbar on the left, left 10 becomes 50.
    CRect rectNormal = wp.rcNormalPosition;
    rectNormal.OffsetRect(rectWork.left, rectWork.top);
    pWorkspace->StoreWindowPlacement(rectNormal, static_cast<int>(wp.flags), static_cast<int>(wp.showCmd));
}

// ---- User-defined toolbars ----

BOOL CWTKFrameHelper::IsUserDefinedToolbar(const CControlBar* pBar) const
{
    // -1 in either bound means no range is configured. A bar without a window is never counted as
    // user-defined.
    if (pBar == nullptr || !::IsWindow(pBar->GetSafeHwnd()) || m_uiUserToolbarFirst == -1 || m_uiUserToolbarLast == -1)
        return FALSE;
    const int nID = pBar->GetDlgCtrlID();
    // Both bounds are inclusive: with a range of 100..109, ids 100 and 109 both count.
    return nID >= m_uiUserToolbarFirst && nID <= m_uiUserToolbarLast;
}

void CWTKFrameHelper::LoadUserToolbars()
{
    // A missing or inverted range loads nothing.
    if (m_uiUserToolbarFirst == -1 || m_uiUserToolbarLast == -1 || m_uiUserToolbarLast < m_uiUserToolbarFirst)
        return;
    // Every id in the range is tried. A bar made for an id with no stored state is destroyed
    // again, so only stored bars come back.
    for (int nID = m_uiUserToolbarFirst; nID <= m_uiUserToolbarLast; ++nID) {
        auto* pToolBar = new CWTKToolBar;
        if (!pToolBar->Create(m_pFrame, kWTKUserToolbarStyle, static_cast<UINT>(nID))) {
            delete pToolBar;
            continue;
        }
        if (!pToolBar->LoadState(m_strControlBarRegEntry, -1, static_cast<UINT>(-1))) {
            pToolBar->DestroyWindow();
            delete pToolBar;
            continue;
        }
        // A loaded bar receives the same style and docking rights as one made by CreateNewToolBar.
        pToolBar->SetBarStyle(pToolBar->GetBarStyle() | kWTKUserToolbarBarStyle);
        pToolBar->EnableDocking(CBRS_ALIGN_ANY);
        m_pFrame->DockControlBar(pToolBar);
        // From here on the helper owns the bar; its destructor deletes it.
        m_listUserDefinedToolbars.AddTail(pToolBar);
    }
}

BOOL CWTKFrameHelper::SaveUserToolbars(BOOL bFrameOnly)
{
    // A failed save clears the result but does not stop the remaining bars from being saved.
    BOOL bResult = TRUE;
    for (POSITION pos = m_listUserDefinedToolbars.GetHeadPosition(); pos != nullptr;) {
        auto* pToolBar = static_cast<CWTKToolBar*>(m_listUserDefinedToolbars.GetNext(pos));
        // With bFrameOnly set, bars whose top-level frame is some other frame are left unsaved.
        if (bFrameOnly && pToolBar->GetTopLevelFrame() != m_pFrame)
            continue;
        if (!pToolBar->SaveState(m_strControlBarRegEntry, -1, static_cast<UINT>(-1)))
            bResult = FALSE;
    }
    return bResult;
}

CWTKToolBar* CWTKFrameHelper::CreateNewToolBar(LPCTSTR lpszName)
{
    int nFreeID = -1;
    // The search only runs while the range is valid and not full. With a range of 100..109 and ten
    // bars already listed, no id is free.
    if (m_uiUserToolbarFirst != -1 && m_uiUserToolbarLast != -1 && m_uiUserToolbarLast >= m_uiUserToolbarFirst &&
        m_listUserDefinedToolbars.GetCount() < m_uiUserToolbarLast - m_uiUserToolbarFirst + 1) {
        // Takes the lowest id not held by a live bar: with bars at 100 and 102, the new bar gets
        // 101.
        for (int nID = m_uiUserToolbarFirst; nID <= m_uiUserToolbarLast && nFreeID == -1; ++nID) {
            BOOL bUsed = FALSE;
            for (POSITION pos = m_listUserDefinedToolbars.GetHeadPosition(); pos != nullptr && !bUsed;) {
                auto* pBar = static_cast<CControlBar*>(m_listUserDefinedToolbars.GetNext(pos));
                bUsed = ::IsWindow(pBar->GetSafeHwnd()) && pBar->GetDlgCtrlID() == nID;
            }
            if (!bUsed)
                nFreeID = nID;
        }
    }
    if (nFreeID == -1) {
        CString strFormat;
        strFormat.LoadString(IDS_WTK_CANT_CREATE_USER_TOOLBAR);
        CString strMessage;
        // The message is filled in with the size of the id range, which is the most bars the user
        // can have.
        strMessage.Format(strFormat, m_uiUserToolbarLast - m_uiUserToolbarFirst + 1);
        FwMessageBox(strMessage, MB_OK | MB_ICONINFORMATION);
        return nullptr;
    }
    auto* pToolBar = new CWTKToolBar;
    if (!pToolBar->Create(m_pFrame, kWTKUserToolbarStyle, static_cast<UINT>(nFreeID))) {
        delete pToolBar;
        return nullptr;
    }
    // A null name gives the bar an empty title.
    pToolBar->SetWindowText(lpszName ? lpszName : "");
    pToolBar->SetBarStyle(pToolBar->GetBarStyle() | kWTKUserToolbarBarStyle);
    pToolBar->EnableDocking(CBRS_ALIGN_ANY);
    // The new bar floats at the centre of the full-screen client area, aligned as a top bar.
    const CPoint pt(::GetSystemMetrics(SM_CXFULLSCREEN) / 2, ::GetSystemMetrics(SM_CYFULLSCREEN) / 2);
    m_pFrame->FloatControlBar(pToolBar, pt, CBRS_ALIGN_TOP);
    m_pFrame->RecalcLayout();
    m_listUserDefinedToolbars.AddTail(pToolBar);
    return pToolBar;
}

BOOL CWTKFrameHelper::DeleteToolBar(CWTKToolBar* pToolBar)
{
    // A bar that is not in the user-defined list is left alone and the call returns FALSE.
    POSITION pos = pToolBar ? m_listUserDefinedToolbars.Find(pToolBar) : nullptr;
    if (pos == nullptr)
        return FALSE;
    m_listUserDefinedToolbars.RemoveAt(pos);
    // The stored state is removed first, so LoadUserToolbars will not bring a deleted bar back.
    pToolBar->RemoveStateFromRegistry(m_strControlBarRegEntry, -1, static_cast<UINT>(-1));
    DestroyAndDelete(pToolBar);
    m_pFrame->RecalcLayout();
    return TRUE;
}

// ---- Torn-off toolbars ----

void CWTKFrameHelper::AddTearOffToolbar(CControlBar* pToolBar)
{
    // Null and duplicate entries are ignored, so each bar is listed at most once.
    if (pToolBar != nullptr && m_listTearOffToolbars.Find(pToolBar) == nullptr)
        m_listTearOffToolbars.AddTail(pToolBar);
}

void CWTKFrameHelper::RemoveTearOffToolbar(CControlBar* pToolBar)
{
    // A bar that is not listed is simply ignored.
    if (POSITION pos = m_listTearOffToolbars.Find(pToolBar))
        m_listTearOffToolbars.RemoveAt(pos);
}

CString CWTKFrameHelper::GetTearOffSection() const
{
    CWTKWorkspace* pWorkspace = WTKGetWorkspace();
    // Without a workspace the section name is just kTearOffSection.
    return (pWorkspace ? pWorkspace->GetRegSectionPath("") : CString()) + kTearOffSection;
}

CString CWTKFrameHelper::GetTearOffKey(int nIndex) const
{
    CString strKey;
    // Index 3, for example, gives the section path followed by "-3".
    strKey.Format(kTearOffKeyFormat, static_cast<LPCSTR>(GetTearOffSection()), nIndex);
    return strKey;
}

void CWTKFrameHelper::SaveTearOffBars(BOOL bFrameOnly)
{
    // The whole save runs inside FwFalseOnException with this label; its result is not used here.
    FwFalseOnException("tear-off toolbars", [&]() {
        // Clears the previous save first, from index 0, stopping at the first key that cannot be
        // deleted and at most after kMaxTearOffBars keys.
        for (int i = 0; i < kMaxTearOffBars; ++i) {
            CWTKRegistryHolder holder;
            if (!holder.Create(FALSE, FALSE).DeleteKey(GetTearOffKey(i)))
                break;
        }
        // Keys are numbered without gaps: loading stops at the first missing one.
        int nIndex = 0;
        for (POSITION pos = m_listTearOffToolbars.GetHeadPosition(); pos != nullptr;) {
            // Entries that are not toolkit toolbars, or that have lost their window, are skipped.
            auto* pToolBar = dynamic_cast<CWTKToolBar*>(static_cast<CObject*>(m_listTearOffToolbars.GetNext(pos)));
            if (pToolBar == nullptr || !::IsWindow(pToolBar->GetSafeHwnd()))
                continue;
            if (bFrameOnly && pToolBar->GetTopLevelFrame() != m_pFrame)
                continue;
            CString strName;
            pToolBar->GetWindowText(strName);
            CWTKRegistryHolder holder;
            CWTKRegistry& reg = holder.Create(FALSE, FALSE);
            // A key that cannot be created skips the bar without using up an index, so the
            // numbering keeps no gaps.
            if (!reg.CreateKey(GetTearOffKey(nIndex)))
                continue;
            reg.Write(kIdValue, pToolBar->GetDlgCtrlID());
            reg.Write(kNameValue, strName);
            reg.Write(kStateValue, static_cast<CObject*>(pToolBar));
            ++nIndex;
        }
    });
}

void CWTKFrameHelper::LoadTearOffBars()
{
    // Bars that are already torn off are destroyed first, so a reload does not duplicate them.
    DeleteAll(m_listTearOffToolbars);
    for (int nIndex = 0; nIndex < kMaxTearOffBars; ++nIndex) {
        int nID = 0;
        CString strName;
        CObject* pObject = nullptr;
        const BOOL bRead = FwFalseOnException("tear-off toolbars", [&]() -> BOOL {
            CWTKRegistryHolder holder;
            CWTKRegistry& reg = holder.Create(FALSE, TRUE);
            // The && chain stops at the first value it cannot read; any missing value ends
            // loading.
            return reg.Open(GetTearOffKey(nIndex)) && reg.Read(kIdValue, nID) && reg.Read(kNameValue, strName) &&
                reg.Read(kStateValue, pObject, RUNTIME_CLASS(CObject));
        });
        // The first key that is missing or unreadable ends the loop: with keys 0 and 1 present and
        // 2 missing, two bars come back.
        if (!bRead)
            return;
        // Only a toolbar may come back, under an id no bar of the frame has.
        auto* pToolBar = dynamic_cast<CWTKToolBar*>(pObject);
        // The id must fit 1..65535 and must not clash with a bar the frame already has; otherwise
        // the object read is freed and loading stops.
        if (pToolBar == nullptr || nID <= 0 || nID > 0xFFFF || m_pFrame->GetControlBar(static_cast<UINT>(nID))) {
            delete pObject;
            return;
        }
        // A bar whose window cannot be made is deleted, and the bars after it are not loaded.
        if (!pToolBar->Create(m_pFrame, kWTKUserToolbarStyle, static_cast<UINT>(nID))) {
            delete pToolBar;
            return;
        }
        pToolBar->SetWindowText(strName);
        pToolBar->SetBarStyle(pToolBar->GetBarStyle() | kWTKUserToolbarBarStyle);
        pToolBar->EnableDocking(CBRS_ALIGN_ANY);
        m_pFrame->DockControlBar(pToolBar);
        // The helper owns each loaded bar through this list.
        m_listTearOffToolbars.AddTail(pToolBar);
    }
}

// ---- Menu bar ----

void CWTKFrameHelper::SetMenuBar(CWTKMenuBar* pMenuBar)
{
    // Stored even when null; a null bar just gets no menu built.
    m_pMenuBar = pMenuBar;
    // The frame's current menu is taken first, and the frame's default menu only when there is
    // none.
    HMENU hMenu = ::IsWindow(m_pFrame->GetSafeHwnd()) ? ::GetMenu(m_pFrame->GetSafeHwnd()) : nullptr;
    if (hMenu == nullptr)
        hMenu = m_pFrame->GetDefaultMenu();
    // Kept as the default menu whether or not a menu bar was given.
    m_hDefaultMenu = hMenu;
    if (m_pMenuBar != nullptr) {
        m_pMenuBar->CreateFromMenu(hMenu, TRUE, FALSE);
        m_pMenuBar->SetDefaultMenuResId(m_nIDDefaultResource);
    }
    // With a window present, the frame's native menu is removed, whether or not a menu bar was
    // given.
    if (::IsWindow(m_pFrame->GetSafeHwnd()))
        ::SetMenu(m_pFrame->GetSafeHwnd(), nullptr);
}

void CWTKFrameHelper::OnUpdateFrameMenu()
{
    // The native menu is removed only while a menu bar window exists and is visible; with the bar
    // hidden or missing, the frame keeps its native menu.
    if (m_pMenuBar != nullptr && ::IsWindow(m_pMenuBar->GetSafeHwnd()) && (m_pMenuBar->GetStyle() & WS_VISIBLE) &&
        ::IsWindow(m_pFrame->GetSafeHwnd()))
        ::SetMenu(m_pFrame->GetSafeHwnd(), nullptr);
}

// ---- Docking ----

void CWTKFrameHelper::EnableDocking(DWORD dwDockStyle)
{
    // The platform makes the toolkit's dock bars itself: no dock bar of its own is made only
    // to be destroyed and replaced below.
    m_pFrame->m_pDockBarClass = RUNTIME_CLASS(CWTKToolDockBar);
    // The base class does the docking work, with the dock bar class set above.
    m_pFrame->CFrameWnd::EnableDocking(dwDockStyle);
    for (const auto& side : kToolDockSides) {
        // Only the sides asked for in dwDockStyle are looked at.
        if (!(dwDockStyle & side.dwAlign & CBRS_ALIGN_ANY))
            continue;
        CControlBar* pOld = m_pFrame->GetControlBar(side.nID);
        // A side that already has a toolkit dock bar is kept, so calling this again makes no new
        // bars.
        if (pOld != nullptr && pOld->IsKindOf(RUNTIME_CLASS(CWTKToolDockBar)))
            continue;
        if (pOld != nullptr) {
            // The old bar is unlinked from the frame's list before it is destroyed, so the frame
            // keeps no pointer to it.
            if (POSITION pos = m_pFrame->m_listControlBars.Find(pOld))
                m_pFrame->m_listControlBars.RemoveAt(pos);
            DestroyAndDelete(pOld);
        }
        auto* pDockBar = new CWTKToolDockBar;
        // Auto-delete means the bar is deleted along with its window.
        pDockBar->m_bAutoDelete = TRUE;
        if (!pDockBar->Create(m_pFrame, kWTKToolDockBarStyle | side.dwAlign, side.nID)) {
            // Deleted here only when no window was made; if a window exists, the bar is left to
            // auto-delete. Either way the failure is reported by throwing.
            if (pDockBar->GetSafeHwnd() == nullptr)
                delete pDockBar;
            FwThrowResourceException();
        }
    }
}

void CWTKFrameHelper::RaiseFloatingFrames()
{
    const HWND hFrame = m_pFrame->GetSafeHwnd();
    // A frame without a window owns no floating frames.
    if (hFrame == nullptr)
        return;
    // The lowest first: each raised one goes above those raised before it, so their order among
    // themselves stays.
    const std::vector<HWND> frames = CMiniDockFrameWnd::GetOwnedFrames(hFrame);
    // Walks the list in reverse, so the last frame raised ends up on top.
    for (auto it = frames.rbegin(); it != frames.rend(); ++it)
        if (::IsWindowVisible(*it))
            ::SetWindowPos(*it, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

BOOL CWTKFrameHelper::IsDockStateValid(const CDockState& state)
{
    // A null record makes the state invalid. Floating records are not checked; every other record
    // must name a bar the frame has.
    for (INT_PTR i = 0; i < state.m_arrBarInfo.GetSize(); ++i) {
        auto* pInfo = static_cast<CControlBarInfo*>(state.m_arrBarInfo[i]);
        if (pInfo == nullptr)
            return FALSE;
        if (pInfo->m_bFloating)
            continue;
        if (m_pFrame->GetControlBar(pInfo->m_nBarID) == nullptr)
            return FALSE;
    }
    return TRUE;
}

void CWTKFrameHelper::SetDockState(const CDockState& state)
{
    std::vector<CMiniDockFrameWnd*> newFrames;
    for (INT_PTR i = 0; i < state.m_arrBarInfo.GetSize(); ++i) {
        auto* pInfo = static_cast<CControlBarInfo*>(state.m_arrBarInfo[i]);
        // Cleared first so that the two passes below use only the records matched in this call.
        pInfo->m_pBar = nullptr;
        if (pInfo->m_bDockBar && pInfo->m_bFloating) {
            // A horizontal record gets a top-aligned floating frame, any other a left-aligned one.
            const DWORD dwAlign = pInfo->m_bHorz ? CBRS_ALIGN_TOP : CBRS_ALIGN_LEFT;
            CMiniDockFrameWnd* pFrame = m_pFrame->CreateFloatingFrame(dwAlign | CBRS_SIZE_DYNAMIC);
            if (pFrame == nullptr)
                continue;
            // The record keeps the floating frame's window position.
            const CPoint pt = pInfo->m_pointPos;
            // Only moved here; the frame's size comes from the layout after its bars are placed.
            pFrame->SetWindowPos(nullptr, pt.x, pt.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            // The record now points at the new frame's dock bar, so pass 0 fills that dock bar.
            pInfo->m_pBar = &pFrame->m_wndDockBar;
            newFrames.push_back(pFrame);
            continue;
        }
        // A record whose bar the frame lacks, or of the other kind, is skipped.
        CControlBar* pBar = m_pFrame->GetControlBar(pInfo->m_nBarID);
        // A floating dock bar belongs to an existing floating frame and is not reused for a
        // record.
        if (pBar == nullptr || pBar->IsDockBar() != pInfo->m_bDockBar || (pBar->IsDockBar() && pBar->IsFloating()))
            continue;
        pInfo->m_pBar = pBar;
        if (!pInfo->m_bDockBar)
            pBar->m_nMRUWidth = pInfo->m_nMRUWidth;
    }
    // Dock bars place their bars first; then each bar takes its own record.
    for (int nPass = 0; nPass < 2; ++nPass) {
        for (INT_PTR i = 0; i < state.m_arrBarInfo.GetSize(); ++i) {
            auto* pInfo = static_cast<CControlBarInfo*>(state.m_arrBarInfo[i]);
            // Pass 0 restores dock bars and pass 1 restores the bars themselves, so each bar finds
            // its dock bar already placed.
            if (pInfo->m_pBar != nullptr && pInfo->m_bDockBar == (nPass == 0))
                pInfo->m_pBar->SetBarInfo(pInfo, m_pFrame);
        }
    }
    // A floating frame stored on a monitor since removed (or between monitors) comes back where
    // its caption can be grabbed.
    const std::vector<CRect> workAreas = WorkAreasSlot()();
    // A square the size of a small caption must stay reachable on some work area.
    const int cyCaption = ::GetSystemMetrics(SM_CYSMCAPTION);
    for (CMiniDockFrameWnd* pFrame : newFrames) {
        if (!::IsWindow(pFrame->GetSafeHwnd()))
            continue;
        // Frames that received no visible bar stay hidden and are handled by DestroyEmptyFrames
        // below.
        if (pFrame->m_wndDockBar.GetDockedVisibleCount() > 0) {
            pFrame->RecalcLayout();
            CRect rect;
            pFrame->GetWindowRect(&rect);
            // The frame moves only when the computed position differs from where it is now.
            const CPoint pt = WTKGrabbablePosition(rect, CSize(cyCaption, cyCaption), workAreas);
            if (pt != rect.TopLeft())
                pFrame->SetWindowPos(nullptr, pt.x, pt.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            pFrame->ShowWindow(SW_SHOWNA);
        }
    }
    m_pFrame->RecalcLayout();
    CMiniDockFrameWnd::DestroyEmptyFrames(m_pFrame);
    // A frame started minimised lays out when it is restored, not at the next idle time.
    const int nCmdShow = GetStartupShowCmd();
    // Any start that is not minimised gets a delayed layout pass.
    if (nCmdShow != SW_MINIMIZE && nCmdShow != SW_SHOWMINNOACTIVE)
        m_pFrame->DelayRecalcLayout();
}

// ---- Context help ----

BOOL CWTKFrameHelper::RunContextHelp(BOOL& bContextHelp)
{
    // This helper lives inside the frame: once the help loop has run, only locals are read
    // until the guard says the frame is still there.
    CFrameWnd* pFrame = m_pFrame;
    // The guard must be built before the help loop, because the frame, and this helper inside it,
    // may be destroyed while the loop runs.
    const CWndLifeGuard frame(pFrame);
    bContextHelp = TRUE;
    // The toolbar mouse hook is only installed when the frame can enter help mode.
    if (pFrame->CanEnterHelpMode())
        CWTKToolBar::SetMouseHook(TRUE);
    pFrame->CFrameWnd::OnContextHelp();
    // The frame is gone: only locals are used to unhook, and FALSE tells the caller not to touch
    // the frame.
    if (!frame.HoldsSameWindow()) {
        CWTKToolBar::SetMouseHook(FALSE);
        return FALSE;
    }
    // While the frame is still in help mode, the hook stays installed.
    if (!pFrame->IsInHelpMode())
        CWTKToolBar::SetMouseHook(FALSE);
    bContextHelp = FALSE;
    return TRUE;
}

void CWTKFrameHelper::DestroyInstalledAccelerators()
{
    // Nothing is installed, so nothing happens.
    if (m_pFrame->m_hAccelTable == nullptr)
        return;
    ::DestroyAcceleratorTable(m_pFrame->m_hAccelTable);
    // Nulled so a second call does nothing and the frame cannot reach the destroyed table.
    m_pFrame->m_hAccelTable = nullptr;
    // Caches built from the old table are dropped once it is gone.
    CWTKKeyboardManager::InvalidateCaches();
}
