/*
 * Keeps copies of a frame's default accelerator table so menus can show key texts and bars can ask
 * whether a key is bound, and lets a manager object install new tables, store them in the registry
 * and reload the resource tables. CachedTable copies a frame's table into one of two static caches
 * and copies it again when the handle differs or InvalidateCaches has run. InstallTable puts a
 * table into a template and the frames showing its documents, or into one frame, and destroys the
 * old handle only when no frame of this thread and no template holds it. SaveState and LoadState
 * walk the multi-document templates first, then the target frame, with 6-byte records under one
 * key per resource id.
 */
#include "foundation/WTKKeyboardManager.h"

#include "foundation/WTKAcceleratorText.h"
#include "foundation/WTKCleanUp.h"
#include "foundation/WTKFrameResourceIdSource.h"
#include "foundation/WTKRegistryHolder.h"

#include "docview/Document.h"
#include "docview/FrameWnd.h"
#include "docview/MultiDocTemplate.h"
#include "docview/View.h"
#include "win/Resources.h"
#include "win/WinApp.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr char kKeyboardRegEntry[] = "WTKKeyboardManager";
constexpr char kAcceleratorsValue[] = "Accelerators";
// Registry path, then resource id: path P with id 128 gives "PWTKKeyboard-128".
constexpr char kTableKeyFormat[] = "%sWTKKeyboard-%d";
// The flags a key binding is compared on: FNOINVERT only changes how a menu flashes.
constexpr BYTE kBindingFlags = FVIRTKEY | FSHIFT | FCONTROL | FALT;

// A copied table and the handle it was copied from.
struct AccelCache {
    // Compared with the frame's current handle on every lookup; a changed handle forces a new
    // copy.
    HACCEL hSource = nullptr;
    // Cleared by InvalidateCaches while the entries are kept until the next copy or CleanUp.
    BOOL bValid = FALSE;
    std::vector<ACCEL> entries;
};

AccelCache& Cache(BOOL bIsDefaultFrame)
{
    // Slot 0 serves the default frame and slot 1 every other frame, so two non-default frames with
    // different tables replace each other's copy on alternate lookups.
    static AccelCache caches[2];
    return caches[bIsDefaultFrame ? 0 : 1];
}

void RegisterCleanUp()
{
    // A static local is initialised once, so the clean-up is registered once however many lookups
    // run.
    static const bool bRegistered = [] {
        WTKRegisterCleanUp(WTKCleanUpStage::KeyboardManager, &CWTKKeyboardManager::CleanUp);
        return true;
    }();
    (void)bRegistered;
}

// The frame's default table copied into the matching cache, or null without one.
const std::vector<ACCEL>* CachedTable(CFrameWnd* pWndFrame, BOOL bIsDefaultFrame)
{
    if (pWndFrame == nullptr)
        return nullptr;
    HACCEL hAccel = pWndFrame->GetDefaultAccelerator();
    if (hAccel == nullptr)
        return nullptr;
    RegisterCleanUp();
    AccelCache& cache = Cache(bIsDefaultFrame);
    // The returned pointer aims at the cache's own vector, which the next refresh replaces, so
    // callers must not keep it across another lookup.
    if (!cache.bValid || cache.hSource != hAccel) {
        cache.entries = CWTKKeyboardManager::CopyTable(hAccel);
        cache.hSource = hAccel;
        cache.bValid = TRUE;
    }
    return &cache.entries;
}

std::vector<UINT>& RefusedCommands()
{
    // Starts empty: no command is refused until SetRefusedCommands runs.
    static std::vector<UINT> commands;
    return commands;
}

// Every framework frame among the thread's windows and their descendants.
BOOL CALLBACK CollectFrame(HWND hWnd, LPARAM lParam)
{
    // lParam carries the vector that ThreadFrames passes in.
    auto* pFrames = reinterpret_cast<std::vector<CFrameWnd*>*>(lParam);
    // Windows with no permanent object, or whose object is not a frame, are skipped.
    if (auto* pFrame = dynamic_cast<CFrameWnd*>(CWnd::FromHandlePermanent(hWnd)))
        pFrames->push_back(pFrame);
    return TRUE;
}

BOOL CALLBACK CollectFramesBelow(HWND hWnd, LPARAM lParam)
{
    // EnumChildWindows visits only descendants, so the top-level window itself is tested first.
    CollectFrame(hWnd, lParam);
    ::EnumChildWindows(hWnd, &CollectFrame, lParam);
    // Returning TRUE keeps the enumeration going.
    return TRUE;
}

std::vector<CFrameWnd*> ThreadFrames()
{
    std::vector<CFrameWnd*> frames;
    ::EnumThreadWindows(::GetCurrentThreadId(), &CollectFramesBelow, reinterpret_cast<LPARAM>(&frames));
    return frames;
}

}  // namespace

// ---- Manager object ----

CWTKKeyboardManager::CWTKKeyboardManager()
{
    WTKSetKeyboardManager(this);
}

CWTKKeyboardManager::~CWTKKeyboardManager()
{
    // Only cleared while still registered, so destroying an older manager does not unregister a
    // newer one.
    if (WTKGetKeyboardManager() == this)
        WTKSetKeyboardManager(nullptr);
}

// ---- Static services ----

BOOL CWTKKeyboardManager::FindDefaultAccelerator(UINT uiCmd, CString& str, CFrameWnd* pWndFrame, BOOL bIsDefaultFrame)
{
    // Emptied first so every FALSE return leaves the text empty.
    str.Empty();
    const std::vector<ACCEL>* pEntries = CachedTable(pWndFrame, bIsDefaultFrame);
    if (pEntries == nullptr)
        return FALSE;
    // The first matching entry wins; later bindings of the same command are never shown.
    for (const ACCEL& accel : *pEntries) {
        if (accel.cmd == uiCmd) {
            CWTKAcceleratorText(&accel).Format(str);
            return TRUE;
        }
    }
    return FALSE;
}

BOOL CWTKKeyboardManager::IsKeyHandled(WORD nKey, BYTE fVirt, CFrameWnd* pWndFrame, BOOL bIsDefaultFrame)
{
    const std::vector<ACCEL>* pEntries = CachedTable(pWndFrame, bIsDefaultFrame);
    if (pEntries == nullptr)
        return FALSE;
    return std::any_of(pEntries->begin(), pEntries->end(), [&](const ACCEL& accel) {
        // Example: an entry with FVIRTKEY|FCONTROL|FNOINVERT matches a query of FVIRTKEY|FCONTROL,
        // but not FVIRTKEY|FCONTROL|FSHIFT.
        return accel.key == nKey && (accel.fVirt & kBindingFlags) == (fVirt & kBindingFlags);
    });
}

void CWTKKeyboardManager::InvalidateCaches()
{
    Cache(TRUE).bValid = FALSE;
    Cache(FALSE).bValid = FALSE;
}

void CWTKKeyboardManager::CleanUp()
{
    for (BOOL bDefault : {TRUE, FALSE}) {
        AccelCache& cache = Cache(bDefault);
        cache.bValid = FALSE;
        cache.hSource = nullptr;
        // Swapping with an empty vector releases the capacity, which clear would keep.
        std::vector<ACCEL>().swap(cache.entries);
    }
}

std::vector<ACCEL> CWTKKeyboardManager::CopyTable(HACCEL hAccel)
{
    std::vector<ACCEL> entries;
    if (hAccel == nullptr)
        return entries;
    // With a null buffer the call returns the number of entries in the table.
    const int nCount = ::CopyAcceleratorTableA(hAccel, nullptr, 0);
    if (nCount <= 0)
        return entries;
    entries.resize(static_cast<size_t>(nCount));
    const int nCopied = ::CopyAcceleratorTableA(hAccel, entries.data(), nCount);
    // Clamps the second call's count into 0..nCount, so a failed copy leaves the vector empty.
    entries.resize(static_cast<size_t>(std::max(0, std::min(nCopied, nCount))));
    return entries;
}

std::vector<BYTE> CWTKKeyboardManager::Pack(const std::vector<ACCEL>& entries)
{
    std::vector<BYTE> data;
    data.reserve(entries.size() * kAccelBytes);
    for (const ACCEL& accel : entries) {
        data.push_back(accel.fVirt);
        // Padding byte; Parse ignores it. Example: flags 0x09, key 0x41, command 0x8001 pack as 09
        // 00 41 00 01 80.
        data.push_back(0);
        data.push_back(LOBYTE(accel.key));
        data.push_back(HIBYTE(accel.key));
        data.push_back(LOBYTE(accel.cmd));
        data.push_back(HIBYTE(accel.cmd));
    }
    return data;
}

BOOL CWTKKeyboardManager::Parse(const BYTE* pData, UINT nBytes, std::vector<ACCEL>& entries)
{
    entries.clear();
    // A value that is empty, not a whole number of records, or longer than a table can hold is
    // rejected: 12 bytes give 2 entries, 13 bytes give FALSE.
    if (pData == nullptr || nBytes == 0 || nBytes % kAccelBytes != 0 || nBytes / kAccelBytes > kMaxAccelCount)
        return FALSE;
    entries.resize(nBytes / kAccelBytes);
    for (size_t i = 0; i < entries.size(); i++) {
        const BYTE* p = pData + i * kAccelBytes;
        entries[i].fVirt = p[0];
        entries[i].key = MAKEWORD(p[2], p[3]);
        entries[i].cmd = MAKEWORD(p[4], p[5]);
    }
    return TRUE;
}

void CWTKKeyboardManager::SetRefusedCommands(const std::vector<UINT>& commands)
{
    // Replaces the whole list rather than adding to it.
    RefusedCommands() = commands;
}

BOOL CWTKKeyboardManager::IsCommandRefused(UINT uiCmd)
{
    const std::vector<UINT>& commands = RefusedCommands();
    return std::find(commands.begin(), commands.end(), uiCmd) != commands.end();
}

UINT WTKTranslateVirtualKey(UINT nVirtKey)
{
    // The high bit of GetKeyState is set while the key is down.
    const BOOL bAlt = (::GetKeyState(VK_MENU) & 0x8000) != 0;
    // Keypad digits go through the keyboard layout only without Alt; with Alt they are returned
    // unchanged below.
    if (nVirtKey >= VK_NUMPAD0 && nVirtKey <= VK_NUMPAD9 && !bAlt) {
        BYTE keys[256] = {};
        ::GetKeyboardState(keys);
        const HKL hkl = ::GetKeyboardLayout(0);
        WORD wChar = 0;
        const UINT nScan = ::MapVirtualKeyExA(nVirtKey, MAPVK_VK_TO_VSC, hkl);
        // Menu mode: the call leaves dead-key state alone.
        if (::ToAsciiEx(nVirtKey, nScan, keys, &wChar, 1, hkl) != 1)
            return 0;
        return static_cast<UINT>(std::toupper(LOBYTE(wChar)));
    }
    if (bAlt)
        return nVirtKey;
    // toupper is used only on values that fit the unsigned char range; larger codes pass through
    // unchanged.
    return nVirtKey < 0x100 ? static_cast<UINT>(std::toupper(static_cast<int>(nVirtKey))) : nVirtKey;
}

// ---- Installing tables ----

CFrameWnd* CWTKKeyboardManager::TargetFrame(CFrameWnd* pDefaultFrame)
{
    if (pDefaultFrame != nullptr)
        return pDefaultFrame;
    // Null when there is no main window or it is not a frame.
    return dynamic_cast<CFrameWnd*>(FwGetMainWnd());
}

std::vector<CMultiDocTemplate*> CWTKKeyboardManager::MultiDocTemplates()
{
    std::vector<CMultiDocTemplate*> templates;
    CWinApp* pApp = FwGetApp();
    if (pApp == nullptr)
        return templates;
    for (POSITION pos = pApp->GetFirstDocTemplatePosition(); pos != nullptr;) {
        // Templates that are not multi-document are left out of every walk.
        if (auto* pTemplate = dynamic_cast<CMultiDocTemplate*>(pApp->GetNextDocTemplate(pos)))
            templates.push_back(pTemplate);
    }
    return templates;
}

BOOL CWTKKeyboardManager::IsTableInUse(HACCEL hAccel)
{
    for (CFrameWnd* pFrame : ThreadFrames()) {
        if (pFrame->m_hAccelTable == hAccel)
            return TRUE;
    }
    for (CMultiDocTemplate* pTemplate : MultiDocTemplates()) {
        if (pTemplate->m_hAccelTable == hAccel)
            return TRUE;
    }
    return FALSE;
}

BOOL CWTKKeyboardManager::InstallTable(CMultiDocTemplate* pTemplate, HACCEL hAccel, CFrameWnd* pDefaultFrame)
{
    HACCEL hOld = nullptr;
    if (pTemplate != nullptr) {
        hOld = pTemplate->m_hAccelTable;
        pTemplate->m_hAccelTable = hAccel;
        for (POSITION posDoc = pTemplate->GetFirstDocPosition(); posDoc != nullptr;) {
            CDocument* pDoc = pTemplate->GetNextDoc(posDoc);
            for (POSITION posView = pDoc ? pDoc->GetFirstViewPosition() : nullptr; posView != nullptr;) {
                CView* pView = pDoc->GetNextView(posView);
                CFrameWnd* pFrame = pView ? pView->GetParentFrame() : nullptr;
                // Only frames that still hold the template's old table follow it; a frame given a
                // table of its own keeps it.
                if (pFrame != nullptr && pFrame->m_hAccelTable == hOld)
                    pFrame->m_hAccelTable = hAccel;
            }
        }
    } else {
        CFrameWnd* pFrame = TargetFrame(pDefaultFrame);
        if (pFrame == nullptr)
            return FALSE;
        hOld = pFrame->m_hAccelTable;
        pFrame->m_hAccelTable = hAccel;
    }
    // Cleared before the old handle can be destroyed, so the next lookup copies the table again.
    InvalidateCaches();
    // The first table of a frame or template leaves nothing to destroy; an old table that some
    // other frame still translates with stays alive.
    if (hOld != nullptr && hOld != hAccel && !IsTableInUse(hOld))
        ::DestroyAcceleratorTable(hOld);
    return TRUE;
}

BOOL CWTKKeyboardManager::UpdateAcceleratorTable(CMultiDocTemplate* pTemplate, const ACCEL* lpAccel, int nSize,
                                                 CFrameWnd* pDefaultFrame)
{
    if (lpAccel == nullptr || nSize <= 0 || nSize > kMaxAccelCount)
        return FALSE;
    // The mutable copy is what CreateAcceleratorTableA, which takes a non-const pointer, is given.
    std::vector<ACCEL> entries(lpAccel, lpAccel + nSize);
    HACCEL hAccel = ::CreateAcceleratorTableA(entries.data(), nSize);
    if (hAccel == nullptr)
        return FALSE;
    if (!InstallTable(pTemplate, hAccel, pDefaultFrame)) {
        // Installed nowhere: still ours.
        ::DestroyAcceleratorTable(hAccel);
        return FALSE;
    }
    return TRUE;
}

// ---- Registry ----

CString CWTKKeyboardManager::TableKey(const CString& strPath, UINT uiId)
{
    CString strKey;
    strKey.Format(kTableKeyFormat, static_cast<LPCSTR>(strPath), static_cast<int>(uiId));
    return strKey;
}

BOOL CWTKKeyboardManager::SaveTable(const CString& strPath, UINT uiId, HACCEL hAccel)
{
    // A null or empty table packs to nothing, so no key is created or written for it.
    std::vector<BYTE> data = Pack(CopyTable(hAccel));
    if (data.empty())
        return FALSE;
    CWTKRegistryHolder holder;
    CWTKRegistry& reg = holder.Create(FALSE, FALSE);
    if (!reg.CreateKey(TableKey(strPath, uiId)))
        return FALSE;
    return reg.Write(kAcceleratorsValue, data.data(), static_cast<UINT>(data.size()));
}

BOOL CWTKKeyboardManager::LoadTable(const CString& strPath, UINT uiId, CMultiDocTemplate* pTemplate, CFrameWnd* pFrame)
{
    CWTKRegistryHolder holder;
    CWTKRegistry& reg = holder.Create(FALSE, TRUE);
    if (!reg.Open(TableKey(strPath, uiId)))
        return FALSE;
    BYTE* pData = nullptr;
    UINT nBytes = 0;
    if (!reg.Read(kAcceleratorsValue, pData, nBytes))
        return FALSE;
    std::vector<ACCEL> entries;
    const BOOL bParsed = Parse(pData, nBytes, entries);
    // Freed straight after parsing, since entries now holds its own copy of the data.
    delete[] pData;
    if (!bParsed)
        return FALSE;
    for (ACCEL& accel : entries) {
        if (IsCommandRefused(accel.cmd))
            accel.cmd = 0;
    }
    // A template is given with a null frame, or a null template with a frame, so InstallTable
    // takes exactly one branch.
    return UpdateAcceleratorTable(pTemplate, entries.data(), static_cast<int>(entries.size()), pFrame);
}

BOOL CWTKKeyboardManager::SaveState(LPCTSTR lpszProfileName, CFrameWnd* pDefaultFrame)
{
    const CString strPath = BuildRegistryPath(kKeyboardRegEntry, lpszProfileName);
    for (CMultiDocTemplate* pTemplate : MultiDocTemplates()) {
        if (pTemplate->m_hAccelTable != nullptr)
            SaveTable(strPath, pTemplate->m_nIDResource, pTemplate->m_hAccelTable);
    }
    CFrameWnd* pFrame = TargetFrame(pDefaultFrame);
    if (pFrame != nullptr && pFrame->m_hAccelTable != nullptr)
        SaveTable(strPath, 0, pFrame->m_hAccelTable);
    return TRUE;
}

BOOL CWTKKeyboardManager::LoadState(LPCTSTR lpszProfileName, CFrameWnd* pDefaultFrame)
{
    const CString strPath = BuildRegistryPath(kKeyboardRegEntry, lpszProfileName);
    for (CMultiDocTemplate* pTemplate : MultiDocTemplates()) {
        // Only templates that already have a table are loaded, so a stored value never gives a
        // table to a template without one.
        if (pTemplate->m_hAccelTable != nullptr)
            LoadTable(strPath, pTemplate->m_nIDResource, pTemplate, nullptr);
    }
    if (CFrameWnd* pFrame = TargetFrame(pDefaultFrame))
        LoadTable(strPath, 0, nullptr, pFrame);
    return TRUE;
}

void CWTKKeyboardManager::ResetAll()
{
    for (CMultiDocTemplate* pTemplate : MultiDocTemplates()) {
        if (pTemplate->m_hAccelTable == nullptr)
            continue;
        // The template's resource id reloads its original table.
        if (HACCEL hAccel = FwLoadAccelerators(pTemplate->m_nIDResource)) {
            if (!InstallTable(pTemplate, hAccel, nullptr))
                ::DestroyAcceleratorTable(hAccel);
        }
    }
    CFrameWnd* pFrame = TargetFrame(nullptr);
    // Id 0 means no frame or no known resource id, and the frame is left as it is.
    const UINT uiId = pFrame != nullptr ? CWTKFrameResourceIdSource::Get().GetFrameResourceId(pFrame) : 0;
    if (uiId == 0)
        return;
    if (HACCEL hAccel = FwLoadAccelerators(uiId)) {
        if (!InstallTable(nullptr, hAccel, pFrame))
            ::DestroyAcceleratorTable(hAccel);
    }
}
