/*
 * Loads and saves the application's whole user-interface state under one registry section, and
 * keeps one process-wide pointer to the current workspace. LoadState and SaveState run the same
 * chain in mirrored order: the custom-state hook, a version record, toolbar parameters, the
 * command manager, then the frame's bars through LoadBars or SaveBars, then the mouse,
 * context-menu, keyboard and user-tools managers, and a closing hook. Each manager is reached
 * through its global getter and is skipped when that getter returns null. The frame helper is
 * optional: without it no bars, rebar or dock state are touched.
 */
#include "foundation/WTKWorkspace.h"

#include "bars/DockState.h"
#include "docview/FrameWnd.h"
#include "foundation/WTKCommandIdPoolBase.h"
#include "foundation/WTKCommandManagerBase.h"
#include "foundation/WTKContextMenuManagerBase.h"
#include "foundation/WTKFrameHelperBase.h"
#include "foundation/WTKKeyboardManagerBase.h"
#include "foundation/WTKMouseManagerBase.h"
#include "foundation/WTKRegistryHolder.h"
#include "foundation/WTKSizingBarBase.h"
#include "foundation/WTKToolBarBase.h"
#include "foundation/WTKUserToolsManagerBase.h"
#include "foundation/WTKPopupOwnerSource.h"
#include "foundation/WTKWorkspaceSteps.h"
#include "win/WinApp.h"

namespace {
// Sub-key names carry their own trailing backslash, as GetRegSectionPath adds for its
// lpszSectionAdd.
const char kVersionKey[] = "WTKToolkitVersion\\";
const char kVersionMajorValue[] = "Major";
const char kVersionMinorValue[] = "Minor";
const char kWindowPlacementKey[] = "WindowPlacement\\";
const char kMainWindowRectValue[] = "MainWindowRect";
const char kFlagsValue[] = "Flags";
const char kShowCmdValue[] = "ShowCmd";
// These two start with a backslash instead, because they are appended to the bare registry base
// rather than to the workspace path.
const char kDockStateSection[] = "\\ControlBars";
const char kSizingBarsSection[] = "\\SizingBars";
// The toolbars' own index and id.
constexpr int kOwnBarIndex = -1;
constexpr UINT kOwnBarId = static_cast<UINT>(-1);

// Set by each constructor, so the most recently built workspace is current; cleared by the
// destructor only while it still points at that object.
CWTKWorkspace* g_pWorkspace = nullptr;

// Deletes a manager the workspace owns and clears its process-wide pointer.
template <class T>
void DeleteOwned(BOOL bOwned, T* (*pfnGet)(), void (*pfnSet)(T*))
{
    // Managers made elsewhere are left alone, along with their global pointers.
    if (!bOwned)
        return;
    T* pObject = pfnGet();
    // Clearing the pointer before the delete means nothing that reaches the manager through the
    // getter during its destruction finds it.
    pfnSet(nullptr);
    delete pObject;
}

BOOL HasWindow(CWnd* pWnd)
{
    // Null-safe: a null pointer and a CWnd without a window handle both count as absent.
    return pWnd && pWnd->GetSafeHwnd();
}

// A bar takes part unless only the frame's own bars do and it belongs to another frame.
BOOL TakesPart(CWnd* pBarWnd, CWTKFrameHelperBase* pFrameHelper, BOOL bFrameBarsOnly)
{
    if (!HasWindow(pBarWnd))
        return FALSE;
    // For example, with bFrameBarsOnly set, a bar whose top-level frame is a second frame window
    // is skipped; with it clear, every bar that has a window takes part.
    return !bFrameBarsOnly || pBarWnd->GetTopLevelFrame() == pFrameHelper->GetFrame();
}

// Positions are stored for the whole virtual screen and restored inside it.
void SetDockStateRects(CDockState& state)
{
    // The icon size sets the margin that GetDockStateRects leaves on the right and bottom.
    CSize sizeIcon(::GetSystemMetrics(SM_CXICON), ::GetSystemMetrics(SM_CYICON));
    const CRect rectScreen = CDockState::GetVirtualScreenRect();
    CWTKWorkspace::GetDockStateRects(rectScreen, sizeIcon, state.m_rectDevice, state.m_rectClip);
    // Saved positions scale onto the whole screen; the smaller clip rectangle only moves them in.
    state.m_rectScreen = rectScreen;
}
}  // namespace

CWTKWorkspace* WTKGetWorkspace()
{
    return g_pWorkspace;
}

CWTKWorkspace::CWTKWorkspace(BOOL bResourceSmartUpdate) : m_bResourceSmartUpdate(bResourceSmartUpdate)
{
    g_pWorkspace = this;
}

CWTKWorkspace::~CWTKWorkspace()
{
    // Only managers whose autocreated flag is set are deleted; each one's global pointer is nulled
    // before its delete.
    DeleteOwned(m_bKeyboardManagerAutocreated, &WTKGetKeyboardManager, &WTKSetKeyboardManager);
    DeleteOwned(m_bContextMenuManagerAutocreated, &WTKGetContextMenuManager, &WTKSetContextMenuManager);
    DeleteOwned(m_bMouseManagerAutocreated, &WTKGetMouseManager, &WTKSetMouseManager);
    DeleteOwned(m_bUserToolsManagerAutocreated, &WTKGetUserToolsManager, &WTKSetUserToolsManager);
    DeleteOwned(m_bCommandIdPoolAutocreated, &WTKGetCommandIdPool, &WTKSetCommandIdPool);
    // A newer workspace may already have replaced the pointer, and it is kept.
    if (g_pWorkspace == this)
        g_pWorkspace = nullptr;
}

BOOL CWTKWorkspace::IsDataVersionAbove(int nMajor, int nMinor) const
{
    // -1 means no version record was read, so no saved data can count as newer.
    if (m_iSavedVersionMajor == -1)
        return FALSE;
    // With a saved version of 6.31: asking about 6.30 gives TRUE, 6.31 gives FALSE, and 5.40 gives
    // TRUE, since the major version decides first.
    return m_iSavedVersionMajor > nMajor || (m_iSavedVersionMajor == nMajor && m_iSavedVersionMinor > nMinor);
}

void CWTKWorkspace::SetRegistryBase(LPCTSTR lpszSectionName)
{
    // A null section gives an empty base rather than keeping the old one.
    m_strRegSection = lpszSectionName ? lpszSectionName : "";
}

CString CWTKWorkspace::GetRegSectionPath(LPCTSTR lpszSectionAdd) const
{
    CString strPath = BuildRegistryPath(m_strRegSection, nullptr);
    // Null and empty additions both return the bare workspace path.
    if (lpszSectionAdd && *lpszSectionAdd)
        strPath += CString(lpszSectionAdd) + "\\";
    return strPath;
}

void CWTKWorkspace::GetDockStateRects(const CRect& rectVirtualScreen, const CSize& sizeIcon, CRect& rectDevice,
                                      CRect& rectClip)
{
    rectDevice = rectVirtualScreen;
    // Only the right and bottom edges move in. For a virtual screen (-1920,0,1920,1080) and 32x32
    // icons, the clip is (-1920,0,1888,1048) and the device rectangle stays the whole screen.
    rectClip = CRect(rectVirtualScreen.left, rectVirtualScreen.top, rectVirtualScreen.right - sizeIcon.cx,
                     rectVirtualScreen.bottom - sizeIcon.cy);
}

BOOL CWTKWorkspace::LoadState(LPCTSTR lpszSectionName, CWTKFrameHelperBase* pFrameHelper)
{
    if (lpszSectionName)
        SetRegistryBase(lpszSectionName);
    CString strKey = GetRegSectionPath();

    // The hook runs before anything is read, so an override may change the registry base or flags
    // that the rest of LoadState uses.
    LoadCustomState();

    {
        CWTKRegistryHolder holder;
        // The second argument is TRUE in every read in this file and FALSE in every write.
        CWTKRegistry& reg = holder.Create(FALSE, TRUE);
        // Without a version key the saved version keeps its previous value: -1 on a first load, or
        // this code's version after an earlier LoadState.
        if (reg.Open(strKey + kVersionKey)) {
            reg.Read(kVersionMajorValue, m_iSavedVersionMajor);
            reg.Read(kVersionMinorValue, m_iSavedVersionMinor);
        }
    }

    CWTKToolBarSteps::Get().LoadParameters(strKey);
    if (CWTKCommandManagerBase* pCommandManager = WTKGetCommandManager())
        pCommandManager->LoadState(strKey);

    // The images taken from the resources stay the commands' images.
    if (m_bResourceSmartUpdate)
        CWTKToolBarSteps::Get().SetRecordImages(FALSE);

    BOOL bOriginalItemsChanged = FALSE;
    // Bars are loaded only with a frame helper; the managers below still load without one.
    if (pFrameHelper)
        LoadBars(strKey, pFrameHelper, bOriginalItemsChanged);

    CFrameWnd* pFrame = pFrameHelper ? pFrameHelper->GetFrame() : nullptr;
    if (CWTKMouseManagerBase* pMouseManager = WTKGetMouseManager())
        pMouseManager->LoadState(strKey);
    if (CWTKContextMenuManagerBase* pContextMenuManager = WTKGetContextMenuManager())
        pContextMenuManager->LoadState(strKey);
    if (CWTKKeyboardManagerBase* pKeyboardManager = WTKGetKeyboardManager())
        pKeyboardManager->LoadState(strKey, pFrame);
    if (CWTKUserToolsManagerBase* pUserToolsManager = WTKGetUserToolsManager())
        pUserToolsManager->LoadState(strKey);

    // Image recording is switched back on only after every manager has loaded, matching the
    // switch-off above.
    if (m_bResourceSmartUpdate)
        CWTKToolBarSteps::Get().SetRecordImages(TRUE);

    // Images are reset when forced, or when smart update is on and LoadBars found any toolbar
    // whose original items changed. The layout is recalculated only when there is a frame.
    if (m_bForceImageReset || (m_bResourceSmartUpdate && bOriginalItemsChanged)) {
        CWTKToolBarList& toolbars = WTKAllToolbars();
        for (POSITION pos = toolbars.GetHeadPosition(); pos;) {
            CWTKToolBarBase* pToolBar = toolbars.GetNext(pos);
            if (HasWindow(pToolBar->GetBarWnd()))
                pToolBar->ResetImages();
        }
        if (pFrame)
            pFrame->RecalcLayout();
    }

    // Until the two assignments below, the hook and every loader above see the version from the
    // record. Afterwards, IsDataVersionAbove compares against this code's own version.
    OnStateLoaded();
    m_iSavedVersionMajor = kVersionMajor;
    m_iSavedVersionMinor = kVersionMinor;
    return TRUE;
}

void CWTKWorkspace::LoadBars(const CString& strKey, CWTKFrameHelperBase* pFrameHelper, BOOL& bOriginalItemsChanged)
{
    CFrameWnd* pFrame = pFrameHelper->GetFrame();
    // Rebar bands load before the bars; SaveBars writes them last.
    CWTKFrameSteps::Get().LoadRebarState(strKey, pFrame);

    CWTKToolBarList& toolbars = WTKAllToolbars();
    for (POSITION pos = toolbars.GetHeadPosition(); pos;) {
        CWTKToolBarBase* pToolBar = toolbars.GetNext(pos);
        // Locked toolbars and user-defined toolbars are skipped here. User-defined ones are loaded
        // by the frame helper below.
        if (!TakesPart(pToolBar->GetBarWnd(), pFrameHelper, m_bLoadSaveFrameBarsOnly) || pToolBar->IsLocked() ||
            pToolBar->IsUserDefined())
            continue;
        pToolBar->LoadState(strKey, kOwnBarIndex, kOwnBarId);
        if (pToolBar->IsOriginalItemsChanged())
            bOriginalItemsChanged = TRUE;
    }

    // The sizing bars' section hangs off the bare registry base, not the workspace key strKey.
    CString strSizingBars = m_strRegSection + kSizingBarsSection;
    CWTKSizingBarArray& sizingBars = WTKAllSizingBars();
    for (INT_PTR i = 0; i < sizingBars.GetSize(); ++i) {
        if (TakesPart(sizingBars[i]->GetBarWnd(), pFrameHelper, m_bLoadSaveFrameBarsOnly))
            sizingBars[i]->LoadState(strSizingBars);
    }

    pFrameHelper->LoadUserToolbars();
    // The dock state is applied after user and torn-off toolbars are loaded, so any bars those
    // calls create already exist when it is set.
    pFrameHelper->LoadTearOffBars();

    // LoadState replaces the device rectangle with the screen the state was saved on, from
    // which the frame scales positions into the clip rectangle.
    CDockState dockState;
    SetDockStateRects(dockState);
    dockState.LoadState(m_strRegSection + kDockStateSection);
    // An invalid saved state is discarded unless m_bLoadDockState forces it.
    if (m_bLoadDockState || pFrameHelper->IsDockStateValid(dockState))
        pFrameHelper->SetDockState(dockState);
}

BOOL CWTKWorkspace::SaveState(LPCTSTR lpszSectionName, CWTKFrameHelperBase* pFrameHelper)
{
    // The only FALSE result; nothing is written, not even the custom state.
    if (!m_bSaveEnabled)
        return FALSE;
    if (lpszSectionName)
        SetRegistryBase(lpszSectionName);
    CString strKey = GetRegSectionPath();

    // Runs before the version record, mirroring LoadCustomState.
    SaveCustomState();

    {
        // A failed version record does not stop the save.
        CWTKRegistryHolder holder;
        CWTKRegistry& reg = holder.Create(FALSE, FALSE);
        if (reg.CreateKey(strKey + kVersionKey)) {
            reg.Write(kVersionMajorValue, kVersionMajor);
            reg.Write(kVersionMinorValue, kVersionMinor);
        }
    }

    // Written in the same order LoadState reads them.
    CWTKToolBarSteps::Get().SaveParameters(strKey);
    if (CWTKCommandManagerBase* pCommandManager = WTKGetCommandManager())
        pCommandManager->SaveState(strKey);

    if (pFrameHelper)
        SaveBars(strKey, pFrameHelper);

    // User images are saved whether or not a frame helper was given.
    CWTKToolBarSteps::Get().SaveUserImages();

    CFrameWnd* pFrame = pFrameHelper ? pFrameHelper->GetFrame() : nullptr;
    if (CWTKMouseManagerBase* pMouseManager = WTKGetMouseManager())
        pMouseManager->SaveState(strKey);
    if (CWTKContextMenuManagerBase* pContextMenuManager = WTKGetContextMenuManager())
        pContextMenuManager->SaveState(strKey);
    if (CWTKKeyboardManagerBase* pKeyboardManager = WTKGetKeyboardManager())
        pKeyboardManager->SaveState(strKey, pFrame);
    if (CWTKUserToolsManagerBase* pUserToolsManager = WTKGetUserToolsManager())
        pUserToolsManager->SaveState(strKey);

    OnStateSaved();
    return TRUE;
}

void CWTKWorkspace::SaveBars(const CString& strKey, CWTKFrameHelperBase* pFrameHelper)
{
    // The dock state is saved only when the helper has a frame. The rectangles are overwritten
    // after GetDockState, so the record always describes the current virtual screen.
    if (CFrameWnd* pFrame = pFrameHelper->GetFrame()) {
        CDockState dockState;
        pFrame->GetDockState(dockState);
        SetDockStateRects(dockState);
        dockState.SaveState(m_strRegSection + kDockStateSection);
    }

    CWTKToolBarList& toolbars = WTKAllToolbars();
    for (POSITION pos = toolbars.GetHeadPosition(); pos;) {
        CWTKToolBarBase* pToolBar = toolbars.GetNext(pos);
        if (!TakesPart(pToolBar->GetBarWnd(), pFrameHelper, m_bLoadSaveFrameBarsOnly) || pToolBar->IsLocked() ||
            pToolBar->IsUserDefined())
            continue;
        // Uses the same skip rules and index and id as LoadBars.
        pToolBar->SaveState(strKey, kOwnBarIndex, kOwnBarId);
    }

    CString strSizingBars = m_strRegSection + kSizingBarsSection;
    CWTKSizingBarArray& sizingBars = WTKAllSizingBars();
    for (INT_PTR i = 0; i < sizingBars.GetSize(); ++i) {
        if (TakesPart(sizingBars[i]->GetBarWnd(), pFrameHelper, m_bLoadSaveFrameBarsOnly))
            sizingBars[i]->SaveState(strSizingBars);
    }

    // The frame-only flag is passed through here, while LoadBars's loaders take none.
    pFrameHelper->SaveUserToolbars(m_bLoadSaveFrameBarsOnly);
    pFrameHelper->SaveTearOffBars(m_bLoadSaveFrameBarsOnly);

    CWTKFrameSteps::Get().SaveRebarState(strKey, pFrameHelper->GetFrame());
}

BOOL CWTKWorkspace::SaveFrameState(CWTKFrameHelperBase* pFrameHelper)
{
    // Keeps the current registry base.
    return SaveState(nullptr, pFrameHelper);
}

BOOL CWTKWorkspace::CleanState(LPCTSTR lpszSectionName)
{
    if (lpszSectionName)
        SetRegistryBase(lpszSectionName);
    CWTKRegistryHolder holder;
    // Returns the registry's DeleteKey result for the workspace path.
    return holder.Create(FALSE, FALSE).DeleteKey(GetRegSectionPath());
}

BOOL CWTKWorkspace::OnViewDoubleClick(CWnd* pWnd, int iViewId)
{
    CWTKMouseManagerBase* pMouseManager = WTKGetMouseManager();
    if (!pMouseManager)
        return FALSE;
    UINT uiCmd = pMouseManager->GetViewDblClickCommand(iViewId);
    // 0 and (UINT)-1 both mean no command is bound; the beep is the only feedback.
    if (uiCmd == 0 || uiCmd == static_cast<UINT>(-1)) {
        ::MessageBeep(static_cast<UINT>(-1));
        return FALSE;
    }
    // A user tool bound to the command takes priority; it receives no message.
    if (CWTKUserToolsManagerBase* pUserToolsManager = WTKGetUserToolsManager()) {
        if (pUserToolsManager->InvokeTool(uiCmd))
            return TRUE;
    }
    CWnd* pTarget = nullptr;
    if (pWnd) {
        // With a view window, the popup-owner frame is preferred over the view's top-level frame;
        // without one, the main window is used.
        pTarget = CWTKPopupOwnerSource::Get().GetPopupOwnerFrame();
        if (!pTarget)
            pTarget = pWnd->GetTopLevelFrame();
    } else {
        pTarget = FwGetMainWnd();
    }
    if (!HasWindow(pTarget))
        return FALSE;
    // Sent synchronously with lParam 0, like a menu command. The result is TRUE whatever the
    // handler does.
    pTarget->SendMessage(WM_COMMAND, uiCmd, 0);
    return TRUE;
}

BOOL CWTKWorkspace::ShowPopupMenu(UINT uiMenuResId, const CPoint& point, CWnd* pWnd)
{
    CWTKContextMenuManagerBase* pContextMenuManager = WTKGetContextMenuManager();
    if (!pContextMenuManager)
        return FALSE;
    // The point is passed on as separate x and y values.
    return pContextMenuManager->ShowPopupMenu(uiMenuResId, point.x, point.y, pWnd);
}

void CWTKWorkspace::OnContextHelp(CWnd* pWnd, const DWORD* dwHelpIDArray)
{
    CWinApp* pApp = FwGetApp();
    ::WinHelpA(pWnd ? pWnd->GetSafeHwnd() : nullptr, pApp ? pApp->m_pszHelpFilePath : nullptr, HELP_CONTEXTMENU,
               reinterpret_cast<ULONG_PTR>(dwHelpIDArray));
}

BOOL CWTKWorkspace::LoadWindowPlacement(CRect& rectNormalPosition, int& nFlags, int& nShowCmd)
{
    CWTKRegistryHolder holder;
    CWTKRegistry& reg = holder.Create(FALSE, TRUE);
    if (!reg.Open(GetRegSectionPath() + kWindowPlacementKey))
        return FALSE;
    // Stops at the first value that fails, so out-parameters read before it may already hold new
    // values.
    return reg.Read(kMainWindowRectValue, rectNormalPosition) && reg.Read(kFlagsValue, nFlags) &&
        reg.Read(kShowCmdValue, nShowCmd);
}

BOOL CWTKWorkspace::StoreWindowPlacement(const CRect& rectNormalPosition, int nFlags, int nShowCmd)
{
    CWTKRegistryHolder holder;
    CWTKRegistry& reg = holder.Create(FALSE, FALSE);
    if (!reg.CreateKey(GetRegSectionPath() + kWindowPlacementKey))
        return FALSE;
    // Likewise stops at the first failed write, leaving earlier values written.
    return reg.Write(kMainWindowRectValue, rectNormalPosition) && reg.Write(kFlagsValue, nFlags) &&
        reg.Write(kShowCmdValue, nShowCmd);
}

int CWTKWorkspace::GetInt(LPCTSTR lpszEntry, int nDefault)
{
    CWTKRegistryHolder holder;
    CWTKRegistry& reg = holder.Create(FALSE, TRUE);
    // Starting from the default means a workspace key that cannot be opened yields nDefault.
    int nValue = nDefault;
    if (reg.Open(GetRegSectionPath()))
        reg.Read(lpszEntry, nValue);
    return nValue;
}

BOOL CWTKWorkspace::WriteInt(LPCTSTR lpszEntry, int nValue)
{
    CWTKRegistryHolder holder;
    CWTKRegistry& reg = holder.Create(FALSE, FALSE);
    // Creates the workspace key if needed before writing the value.
    return reg.CreateKey(GetRegSectionPath()) && reg.Write(lpszEntry, nValue);
}
