/*
 * Implements a toolbar control bar that owns a list of button objects. It loads its button layout
 * and images from resources, either into image strips shared by the whole process or into the
 * bar's own "locked" strips. It tracks hot, captured, selected and dropped-down button indexes,
 * and every insertion or removal has to keep them valid. Each bar joins a process-wide toolbar
 * list in OnCreate and leaves it in OnDestroy or its destructor; font changes, redraw steps,
 * customize mode and command lookups walk that list. Loading runs LoadToolBarEx, then LoadBitmapEx
 * (strips and offsets), then SetButtons (button objects and the default image map), and finally
 * tells the dock site or parent that the bar was reset.
 */
#include "command_bars/WTKToolBar.h"

#include "command_bars/CustomizeButton.h"
#include "command_bars/WTKCommandUsageCounter.h"
#include "command_bars/WTKMenuAnimationOff.h"
#include "command_bars/WTKMenuSoundPlayer.h"
#include "command_bars/WTKPopupMenu.h"
#include "command_bars/WTKToolBarFrameQueries.h"
#include "command_bars/WTKToolbarMenuButton.h"
#include "command_bars/WTKToolbarMessages.h"
#include "command_bars/res/WTKCommandBarsRes.h"

#include "foundation/WTKCleanUp.h"
#include "foundation/WTKGlobalData.h"
#include "foundation/WTKGlobalFontsHooks.h"
#include "foundation/WTKVisualManager.h"
#include "foundation/WTKWorkspaceSteps.h"

#include "core/Exception.h"
#include "core/UIntArray.h"
#include "core/ResourceHandle.h"
#include "docview/FrameWnd.h"
#include "ole/OleInit.h"
#include "win/CmdUI.h"
#include "win/FrameworkRes.h"
#include "win/MessageMap.h"
#include "win/WndLifeGuard.h"

#include <algorithm>
#include <vector>

namespace {
// The last id an application's own command may have.
constexpr UINT kLastAppCommandId = 0xFEFF;
}  // namespace

// Registers the class for dynamic creation and serialization with schema 1; VERSIONABLE_SCHEMA
// lets loading accept archives written with other schema numbers.
IMPLEMENT_SERIAL(CWTKToolBar, CControlBar, VERSIONABLE_SCHEMA | 1)

BEGIN_MESSAGE_MAP(CWTKToolBar, CControlBar)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_CANCELMODE()
    ON_WM_SIZE()
    ON_WM_CONTEXTMENU()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_SYSCOLORCHANGE()
    ON_WM_SETTINGCHANGE()
    ON_WM_NCCALCSIZE()
    ON_WM_NCPAINT()
    ON_WM_NCHITTEST()
    ON_MESSAGE(WM_HELPHITTEST, OnHelpHitTest)
    ON_MESSAGE(WM_PARENTNOTIFY, OnParentNotify)
    ON_MESSAGE(TB_BUTTONCOUNT, OnButtonCount)
    ON_MESSAGE(TB_GETITEMRECT, OnGetItemRect)
    ON_MESSAGE(TB_GETBUTTON, OnGetButton)
    ON_MESSAGE(TB_GETBUTTONTEXTA, OnGetButtonText)
    ON_WM_SETCURSOR()
    ON_WM_WINDOWPOSCHANGED()
    ON_WM_CTLCOLOR()
    ON_COMMAND(ID_WTK_BUTTON_RESET, OnButtonReset)
    ON_COMMAND(ID_WTK_BUTTON_COPY_IMAGE, OnButtonCopyImage)
    ON_COMMAND(ID_WTK_BUTTON_DELETE, OnButtonDelete)
    ON_COMMAND(ID_WTK_BUTTON_APPEARANCE, OnButtonAppearance)
    ON_COMMAND(ID_WTK_BUTTON_IMAGE, OnButtonImage)
    ON_COMMAND(ID_WTK_BUTTON_TEXT, OnButtonText)
    ON_COMMAND(ID_WTK_BUTTON_IMAGE_AND_TEXT, OnButtonImageAndText)
    ON_COMMAND(ID_WTK_BUTTON_START_GROUP, OnButtonStartGroup)
    ON_COMMAND(ID_WTK_BUTTON_NEW_MENU, OnButtonNewMenu)
END_MESSAGE_MAP()

WTKCommandBarSettings& WTKGetCommandBarSettings()
{
    // A function-local static is built on first call and shared by every bar; SetSizes and
    // SetLockedSizes read its bLargeIcons to double the current sizes.
    static WTKCommandBarSettings settings;
    return settings;
}

// Shared strips used by bars that are not locked: LoadBitmapEx appends to them, SetSizes sizes
// them and CleanUpImages clears them.
CWTKImageStrip CWTKToolBar::s_Images;
CWTKImageStrip CWTKToolBar::s_ColdImages;
CWTKImageStrip CWTKToolBar::s_DisabledImages;
CWTKImageStrip CWTKToolBar::s_LargeImages;
CWTKImageStrip CWTKToolBar::s_LargeColdImages;
CWTKImageStrip CWTKToolBar::s_LargeDisabledImages;
CWTKImageStrip CWTKToolBar::s_MenuImages;
CWTKImageStrip CWTKToolBar::s_MenuDisabledImages;
// May stay null; SetSizes and the workspace save step check it before use.
CWTKImageStrip* CWTKToolBar::s_pUserImages = nullptr;
// Defaults pair a 23x22 button with a 16x15 image; the "Cur" pair holds the sizes in use, which
// SetSizes doubles when large icons are on.
CSize CWTKToolBar::s_sizeButton(23, 22);
CSize CWTKToolBar::s_sizeImage(16, 15);
CSize CWTKToolBar::s_sizeCurButton(23, 22);
CSize CWTKToolBar::s_sizeCurImage(16, 15);
// A cx of -1 marks the menu size as unset, so GetMenuImageSize falls back to s_sizeImage.
CSize CWTKToolBar::s_sizeMenuImage(-1, -1);
CSize CWTKToolBar::s_sizeMenuButton(-1, -1);
// -1 marks "no override": GetTextColor then answers the global bar text colour.
COLORREF CWTKToolBar::s_clrText = static_cast<COLORREF>(-1);
// Cleared by ForgetBar when this bar goes and by SetCustomizeMode when customize mode ends.
CWTKToolBar* CWTKToolBar::s_pSelToolbar = nullptr;
// While a mouse hook is installed, ShowCommandPrompt shows nothing.
HHOOK CWTKToolBar::s_hookMouse = nullptr;
CWTKToolBar* CWTKToolBar::s_pLastHookedToolbar = nullptr;

namespace {
// Bar style bits CreateEx adds: the toolkit's own-bar mark, and the menu bar id's extra bit.
constexpr DWORD kToolkitBarStyle = 0x400000;
// Added to m_dwStyle only when the bar is created with kDefaultBarId.
constexpr DWORD kMenuBarIdStyle = 0x8;
// Bits of the caller's style that CreateEx clears before building the window style; the low word
// goes into m_dwStyle instead.
constexpr DWORD kWindowStyleMask = 0x0040FFFF;
constexpr DWORD kWindowStyleAdd = 0x4E;  // CCS_NOPARENTALIGN | CCS_NORESIZE | CCS_NODIVIDER...
// Pixels added on every side of a button's rectangle before it is invalidated; a 23x22 button
// repaints a 43x42 area.
constexpr int kInvalidateInflate = 10;

// Basic commands and the default image map are process-wide.
CList<UINT, UINT>& BasicCommands()
{
    // Built on first use, so code running from other static initializers still finds it
    // constructed.
    static CList<UINT, UINT> list;
    return list;
}

// Maps a command id to its image index in the shared strips; GetDefaultImage answers -1 for ids it
// lacks.
CMap<UINT, UINT, int, int>& DefaultImages()
{
    static CMap<UINT, UINT, int, int> map;
    return map;
}

// Where each bitmap appended to the shared normal strip starts.
CMap<UINT, UINT, int, int>& SharedImageOffsets()
{
    // Keyed by bitmap resource id, valued by the index of that bitmap's first image in s_Images.
    static CMap<UINT, UINT, int, int> map;
    return map;
}

// Bars whose window does not exist are skipped; nFlags go straight to RedrawWindow.
void RedrawAllToolbars(UINT nFlags)
{
    for (POSITION pos = WTKAllToolbars().GetHeadPosition(); pos != nullptr;) {
        CWnd* pWnd = WTKAllToolbars().GetNext(pos)->GetBarWnd();
        if (pWnd != nullptr && ::IsWindow(pWnd->GetSafeHwnd()))
            pWnd->RedrawWindow(nullptr, nullptr, nFlags);
    }
}

// The toolbar's hooks into the foundation, registered before main.
struct ToolbarRegistration {
    // A const object at namespace scope is built during static initialization, so the redraw step
    // is registered before any code in main runs.
    ToolbarRegistration() { CWTKVisualManager::SetBarRedrawStep(WTKRedrawGroup::ToolBars, &RedrawAllToolbars); }
};
const ToolbarRegistration g_registration;

// New global fonts reach every toolbar whose window exists.
class CToolBarFontsHooks : public CWTKGlobalFontsHooks {
public:
    // dynamic_cast skips list entries that are toolbar bases but not CWTKToolBar, and bars without
    // a window are passed over.
    void OnGlobalFontsChanged() override
    {
        for (POSITION pos = WTKAllToolbars().GetHeadPosition(); pos != nullptr;) {
            auto* pBar = dynamic_cast<CWTKToolBar*>(WTKAllToolbars().GetNext(pos));
            if (pBar != nullptr && ::IsWindow(pBar->GetSafeHwnd()))
                pBar->OnGlobalFontsChanged();
        }
    }
};
CFwHookRegistration<CWTKGlobalFontsHooks, CToolBarFontsHooks> g_toolBarFontsHooks;

// What the workspace asks of the toolbars.
class CToolBarWorkspaceSteps : public CWTKToolBarSteps {
public:
    // Each step forwards to a static member, so the workspace never needs a particular bar.
    BOOL LoadParameters(LPCTSTR lpszProfileName) override { return CWTKToolBar::LoadParameters(lpszProfileName); }
    BOOL SaveParameters(LPCTSTR lpszProfileName) override { return CWTKToolBar::SaveParameters(lpszProfileName); }
    void SetRecordImages(BOOL bRecord) override { CWTKToolbarButton::SetRecordImages(bRecord); }
    BOOL SaveUserImages() override
    {
        CWTKImageStrip* pUserImages = CWTKToolBar::GetUserImages();
        // FALSE when no user image strip has been set.
        return pUserImages != nullptr ? pUserImages->Save() : FALSE;
    }
};
CFwHookRegistration<CWTKToolBarSteps, CToolBarWorkspaceSteps> g_toolBarWorkspaceSteps;
}  // namespace

CWTKToolBar::CWTKToolBar() : m_Impl(this, this, this)
{
    // Top and bottom borders start at one pixel; CreateEx sets the borders again from its
    // rectangle.
    m_cyTopBorder = 1;
    m_cyBottomBorder = 1;
}

CWTKToolBar::~CWTKToolBar()
{
    m_OrigButtons.RemoveAll();
    m_Buttons.RemoveAll();
    // The overflow button was owned by m_Buttons, so its pointer must not outlive the emptied
    // list.
    m_pCustomizeBtn = nullptr;
    // A bar deleted with its window still there loses that window in the base destructor,
    // where WM_DESTROY no longer reaches OnDestroy: the list must not keep a dead bar.
    ForgetBar();
}

// Called from both OnDestroy and the destructor; a second call changes nothing, since Find then
// returns null and the static pointers no longer name this bar.
void CWTKToolBar::ForgetBar()
{
    if (s_pSelToolbar == this)
        s_pSelToolbar = nullptr;
    if (s_pLastHookedToolbar == this)
        s_pLastHookedToolbar = nullptr;
    CWTKToolBarList& all = WTKAllToolbars();
    if (POSITION pos = all.Find(this))
        all.RemoveAt(pos);
}

// ---- Creation ----

BOOL CWTKToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    // Create is CreateEx with the flat control style and one-pixel borders.
    return CWTKToolBar::CreateEx(pParentWnd, kFlatStyle, dwStyle, CRect(1, 1, 1, 1), nID);
}

BOOL CWTKToolBar::CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle, DWORD dwStyle, CRect rcBorders, UINT nID)
{
    // Only the left and top borders are forced to at least 1; for example CRect(0, 0, 0, 0)
    // becomes (1, 1, 0, 0).
    if (rcBorders.left < 1)
        rcBorders.left = 1;
    if (rcBorders.top < 1)
        rcBorders.top = 1;
    SetBorders(rcBorders);

    // Only the low 16 bits of the caller's style are kept as the bar style, always marked with the
    // toolkit bit.
    m_dwStyle = (dwStyle & 0xFFFF) | kToolkitBarStyle;
    if (nID == kDefaultBarId)
        m_dwStyle |= kMenuBarIdStyle;
    // The window style keeps the caller's bits outside the mask, then adds the fixed bits and the
    // control style.
    const DWORD dwWndStyle = (dwStyle & ~kWindowStyleMask) | kWindowStyleAdd | dwCtrlStyle;

    HINSTANCE hInst = FwGetInstanceHandle();
    const HCURSOR hCursor = ::LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    const HBRUSH hBrush = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
    CString strClass;
    // The class name encodes the instance, class style, cursor and brush, so each combination is
    // registered once per instance and GetClassInfoA finds it on later calls.
    strClass.Format("WTKToolBar:%x:%x:%x:%x", static_cast<UINT>(reinterpret_cast<UINT_PTR>(hInst)), CS_DBLCLKS,
                    static_cast<UINT>(reinterpret_cast<UINT_PTR>(hCursor)),
                    static_cast<UINT>(reinterpret_cast<UINT_PTR>(hBrush)));
    WNDCLASSA wc {};
    if (!::GetClassInfoA(hInst, strClass, &wc)) {
        wc.style = CS_DBLCLKS;
        wc.lpfnWndProc = ::DefWindowProcA;
        wc.hInstance = hInst;
        wc.hCursor = hCursor;
        wc.hbrBackground = hBrush;
        wc.lpszClassName = strClass;
        // A failed registration throws instead of returning FALSE.
        if (!::RegisterClassA(&wc))
            FwThrowResourceException();
    }
    if (!CWnd::CreateEx(0, strClass, "", dwWndStyle, CRect(0, 0, 0, 0), pParentWnd, nID))
        return FALSE;
    // Success means the window handle really exists after CWnd::CreateEx.
    return ::IsWindow(GetSafeHwnd());
}

int CWTKToolBar::OnCreate(LPCREATESTRUCTA lpcs)
{
    // Returning -1 makes window creation fail, so the bar never joins the toolbar list.
    if (CControlBar::OnCreate(lpcs) == -1)
        return -1;
    WTKGlobalData& data = WTKGetGlobalData();
    // The resize cursors are the toolkit's shared ones: the first bar that needs them loads them.
    HINSTANCE hRes = FwGetResourceHandle();
    // The first bar that finds a cursor missing in the global data loads it, and every later bar
    // reuses it.
    if (data.hcurStretch == nullptr)
        data.hcurStretch = ::LoadCursorA(hRes, MAKEINTRESOURCEA(kWTKIdcStretch));
    if (data.hcurStretchVert == nullptr)
        data.hcurStretchVert = ::LoadCursorA(hRes, MAKEINTRESOURCEA(kWTKIdcStretchVert));
    // Drag and drop is set up only when OLE was initialized first.
    if (FwOleIsInitialized())
        m_DropTarget.Register(this, this);
    // The pen takes the bar text colour current at creation and lives until OnDestroy deletes it.
    m_penSeparator.CreatePen(PS_SOLID, 1, data.clrBarText);
    // Bars join the list only once they have a window, so a bar whose creation fails is never
    // listed.
    WTKAllToolbars().AddTail(this);
    return 0;
}

void CWTKToolBar::OnDestroy()
{
    m_penSeparator.DeleteObject();
    ForgetBar();
    CControlBar::OnDestroy();
}

// ---- Loading ----

BOOL CWTKToolBar::LoadBitmap(UINT uiResID, UINT uiColdResID, UINT uiMenuResID, BOOL bLocked, UINT uiDisabledResID,
                             UINT uiMenuDisabledResID)
{
    // Builds the image parameters and forwards them; the large image ids keep whatever
    // WTKToolBarImages starts them at.
    WTKToolBarImages params;
    params.uiHotResID = uiResID;
    params.uiColdResID = uiColdResID;
    params.uiMenuResID = uiMenuResID;
    params.uiDisabledResID = uiDisabledResID;
    params.uiMenuDisabledResID = uiMenuDisabledResID;
    return LoadBitmapEx(params, bLocked);
}

BOOL CWTKToolBar::LoadToolBar(UINT uiResID, UINT uiColdResID, UINT uiMenuResID, BOOL bLocked, UINT uiDisabledResID,
                              UINT uiMenuDisabledResID, UINT uiHotResID)
{
    // Here the hot id is a separate argument; when it is 0, LoadToolBarEx uses the toolbar
    // resource id as the hot bitmap.
    WTKToolBarImages params;
    params.uiHotResID = uiHotResID;
    params.uiColdResID = uiColdResID;
    params.uiMenuResID = uiMenuResID;
    params.uiDisabledResID = uiDisabledResID;
    params.uiMenuDisabledResID = uiMenuDisabledResID;
    return LoadToolBarEx(uiResID, params, bLocked);
}

BOOL CWTKToolBar::LoadBitmapEx(const WTKToolBarImages& params, BOOL bLocked)
{
    // The locked flag is stored before anything loads, so it holds even when loading fails.
    m_bLocked = bLocked;
    HINSTANCE hRes = FwGetResourceHandle();
    struct Kind {
        UINT uiResID;
        CWTKImageStrip* pOwn;
        CWTKImageStrip* pShared;
    };
    // Each kind pairs a resource id with the bar's own strip and the shared strip; kinds load in
    // this order, and a failure returns at once, leaving the earlier kinds loaded.
    const Kind kinds[] = {
        {params.uiHotResID, &m_ImagesLocked, &s_Images},
        {params.uiColdResID, &m_ColdImagesLocked, &s_ColdImages},
        {params.uiDisabledResID, &m_DisabledImagesLocked, &s_DisabledImages},
        {params.uiLargeColdResID, &m_LargeColdImagesLocked, &s_LargeColdImages},
        {params.uiLargeHotResID, &m_LargeImagesLocked, &s_LargeImages},
        {params.uiLargeDisabledResID, &m_LargeDisabledImagesLocked, &s_LargeDisabledImages},
        {params.uiMenuResID, &m_MenuImagesLocked, &s_MenuImages},
        {params.uiMenuDisabledResID, &m_MenuImagesLockedDisabled, &s_MenuDisabledImages},
    };
    // The hot bitmap is required: without it nothing is loaded.
    if (params.uiHotResID == 0)
        return FALSE;
    for (const Kind& kind : kinds) {
        if (kind.uiResID == 0)
            continue;
        if (m_bLocked) {
            // A locked bar loads into its own strips and never touches the shared ones or the
            // offset map.
            if (!kind.pOwn->Load(kind.uiResID, hRes, FALSE))
                return FALSE;
        } else {
            // The count before the append is where the new bitmap's images start if the strip
            // grows.
            const int nBefore = kind.pShared->GetCount();
            if (!kind.pShared->Load(kind.uiResID, hRes, TRUE))
                return FALSE;
            if (kind.pShared == &s_Images) {
                // A bitmap the shared strip already holds keeps the offset it got then.
                if (kind.pShared->GetCount() > nBefore)
                    SharedImageOffsets().SetAt(kind.uiResID, nBefore);
                int iOffset = -1;
                // Example: s_Images held 20 images and an 8-image bitmap is appended, so its id
                // maps to 20 and m_iImagesOffset becomes 20; a second bar loading the same id
                // finds the count unchanged and still gets 20. An id with no entry sets -1.
                m_iImagesOffset = SharedImageOffsets().Lookup(kind.uiResID, iOffset) ? iOffset : -1;
            }
        }
    }
    return TRUE;
}

BOOL CWTKToolBar::LoadToolBarEx(UINT uiToolbarResID, const WTKToolBarImages& paramsIn, BOOL bLocked)
{
    // The resource is read as 16-bit words: word 1 is the image width, word 2 the height, word 3
    // the button count, then one command id per button; word 0 is not read.
    LPCSTR lpszName = MAKEINTRESOURCEA(uiToolbarResID);
    LPCSTR lpszType = MAKEINTRESOURCEA(kToolBarResType);
    HINSTANCE hInst = FwFindResourceHandle(lpszName, lpszType);
    HRSRC hRsrc = hInst ? ::FindResourceA(hInst, lpszName, lpszType) : nullptr;
    if (hRsrc == nullptr)
        return FALSE;
    HGLOBAL hGlobal = ::LoadResource(hInst, hRsrc);
    const DWORD cbSize = ::SizeofResource(hInst, hRsrc);
    const auto* pData = hGlobal ? static_cast<const WORD*>(::LockResource(hGlobal)) : nullptr;
    constexpr DWORD kHeaderWords = 4;
    if (pData == nullptr || cbSize < kHeaderWords * sizeof(WORD))
        return FALSE;
    const WORD wWidth = pData[1];
    const WORD wHeight = pData[2];
    const WORD wCount = pData[3];
    // The count must fit in the resource: a damaged resource makes no buttons past its end.
    if ((kHeaderWords + wCount) * sizeof(WORD) > cbSize || wWidth == 0 || wHeight == 0)
        return FALSE;
    const WORD* pItems = pData + kHeaderWords;

    const CSize sizeImage(wWidth, wHeight);
    // Buttons are the image plus six pixels each way, e.g. 16x15 images give 22x21 buttons.
    const CSize sizeButton(wWidth + 6, wHeight + 6);
    if (bLocked)
        SetLockedSizes(sizeButton, sizeImage);
    else
        SetSizes(sizeButton, sizeImage);

    WTKToolBarImages params = paramsIn;
    if (params.uiHotResID == 0)
        params.uiHotResID = uiToolbarResID;
    // Bitmaps load only while m_uiOriginalResID is 0, so a reload after a first success, as
    // RestoreOriginalState does, keeps the strips and the offset already there.
    if (m_uiOriginalResID == 0 && !LoadBitmapEx(params, bLocked))
        return TRUE;
    m_bLocked = bLocked;

    CUIntArray ids;
    ids.SetSize(wCount);
    // Only non-zero ids use an image index, so with offset 20 the ids {10, 0, 11} map 10 to 20 and
    // 11 to 21; locked bars record no default images.
    int iImage = m_iImagesOffset;
    for (int i = 0; i < wCount; i++) {
        ids[i] = pItems[i];
        if (pItems[i] != 0 && !m_bLocked) {
            SetDefaultImage(pItems[i], iImage);
            iImage++;
        }
    }
    // Set before SetButtons because SetButtons passes it along with the reset notification; it
    // goes back to 0 if SetButtons reports failure.
    m_uiOriginalResID = uiToolbarResID;
    // A count of zero passes a null array.
    if (!SetButtons(wCount ? ids.GetData() : nullptr, wCount, TRUE)) {
        m_uiOriginalResID = 0;
        return FALSE;
    }
    return TRUE;
}

std::unique_ptr<CWTKToolbarButton> CWTKToolBar::TakeCustomizeButton()
{
    // Hands the overflow button to the caller and clears the pointer, so the list no longer points
    // at a button it does not hold.
    std::unique_ptr<CWTKToolbarButton> pButton = m_Buttons.Remove(m_pCustomizeBtn);
    m_pCustomizeBtn = nullptr;
    return pButton;
}

void CWTKToolBar::PutBackCustomizeButton(std::unique_ptr<CWTKToolbarButton> pButton)
{
    // A null button leaves the bar without an overflow button; any other button is appended, so it
    // ends up last.
    if (pButton == nullptr)
        return;
    m_pCustomizeBtn = pButton.get();
    m_Buttons.AddTail(std::move(pButton));
}

BOOL CWTKToolBar::SetButtons(const UINT* lpIDArray, int nIDCount, BOOL bRemapImages)
{
    // The overflow button survives the rebuild: keep it out of the list while it is emptied.
    std::unique_ptr<CWTKToolbarButton> pCustomize = TakeCustomizeButton();
    RemoveAllButtons();
    m_OrigButtons.RemoveAll();

    if (lpIDArray == nullptr) {
        for (int i = 0; i < nIDCount; i++)
            InsertSeparator();
    } else {
        int iImage = m_iImagesOffset;
        for (int i = 0; i < nIDCount; i++) {
            const UINT uiID = lpIDArray[i];
            // Every id is recorded in m_OrigButtons, separators included, as a plain button with
            // image -1.
            m_OrigButtons.AddTail(std::make_unique<CWTKToolbarButton>(uiID, -1, nullptr, FALSE, TRUE));
            // Id 0 means a separator; InsertSeparator refuses one at the start, so a leading
            // separator is recorded but not shown.
            if (uiID == 0) {
                InsertSeparator();
                continue;
            }
            // When remapping, images are numbered in sequence from m_iImagesOffset and stored as
            // defaults for unlocked bars; otherwise each id takes its stored default image, and
            // ids without one get no button.
            if (bRemapImages) {
                InsertButtonObject(std::make_unique<CWTKToolbarButton>(uiID, iImage, nullptr, FALSE, m_bLocked), -1);
                if (!m_bLocked)
                    SetDefaultImage(uiID, iImage);
            } else {
                const int iDefault = GetDefaultImage(uiID);
                if (iDefault >= 0)
                    InsertButtonObject(std::make_unique<CWTKToolbarButton>(uiID, iDefault, nullptr, FALSE, m_bLocked),
                                       -1);
            }
            // The counter advances for every non-separator id, even one skipped for lacking a
            // default image.
            iImage++;
        }
    }
    PutBackCustomizeButton(std::move(pCustomize));
    // Without a window nothing is reset or announced; with one, the dock site is told if there is
    // one, else the parent, along with the original resource id.
    if (::IsWindow(GetSafeHwnd())) {
        OnReset();
        CWnd* pTarget = m_pDockSite != nullptr ? static_cast<CWnd*>(m_pDockSite) : GetParent();
        if (pTarget != nullptr)
            pTarget->SendMessage(WTK_TOOLBAR_RESETTOOLBAR, m_uiOriginalResID, 0);
    }
    return TRUE;
}

void CWTKToolBar::ResetImages()
{
    for (CWTKToolbarButton* pButton : m_Buttons)
        pButton->ResetImageToDefault();
    // Layout is redone only for a floating bar that has a window.
    if (::IsWindow(GetSafeHwnd()) && IsFloating())
        AdjustLayout();
}

BOOL CWTKToolBar::RestoreOriginalState()
{
    if (m_uiOriginalResID == 0)
        return FALSE;
    const UINT uiResID = m_uiOriginalResID;
    // Cold and menu ids are passed as 0, and since m_uiOriginalResID is non-zero LoadToolBarEx
    // skips the bitmaps and only rebuilds the buttons.
    const BOOL bLoaded = LoadToolBar(uiResID, 0, 0, m_bLocked);
    if (::IsWindow(GetSafeHwnd())) {
        AdjustLayout();
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    }
    return bLoaded;
}

// ---- Button list ----

int CWTKToolBar::InsertButton(const CWTKToolbarButton& button, int iInsertAt)
{
    // Cloning through the runtime class keeps the copy's dynamic type, so a menu button stays a
    // menu button; an object that is not a button is destroyed by the unique_ptr and -1 is
    // returned.
    std::unique_ptr<CObject> pObject(button.GetRuntimeClass()->CreateObject());
    auto* pButton = dynamic_cast<CWTKToolbarButton*>(pObject.get());
    if (pButton == nullptr)
        return -1;
    // Ownership moves from the CObject pointer to the button pointer, so exactly one unique_ptr
    // deletes it.
    pObject.release();
    pButton->CopyFrom(button);
    return InsertButtonObject(std::unique_ptr<CWTKToolbarButton>(pButton), iInsertAt);
}

int CWTKToolBar::InsertButtonObject(std::unique_ptr<CWTKToolbarButton> pButton, int iInsertAt)
{
    const int nCount = GetCount();
    // Valid positions run from -1 (append) to the current count; anything else, or a null button,
    // gives -1 and the button is destroyed.
    if (pButton == nullptr || iInsertAt < -1 || iInsertAt > nCount)
        return -1;
    if (iInsertAt == -1 || iInsertAt == nCount) {
        // Appended buttons go before the overflow button, which stays last.
        const int iCustomize = m_pCustomizeBtn != nullptr
            ? (m_Buttons.GetTail() == m_pCustomizeBtn ? nCount - 1 : m_Buttons.Find(m_pCustomizeBtn))
            : -1;
        // Example: five buttons with the overflow button at index 4; appending inserts at 4 and
        // the overflow button moves to 5.
        iInsertAt = iCustomize >= 0 ? iCustomize : nCount;
    }
    CWTKToolbarButton* pInserted = pButton.get();
    m_Buttons.InsertAt(iInsertAt, std::move(pButton));
    // The button learns its parent only after it is in the list.
    pInserted->OnChangeParentWnd(this);
    return iInsertAt;
}

int CWTKToolBar::InsertSeparator(int iInsertAt)
{
    // A bar never starts with a separator.
    if (GetCount() == 0 || iInsertAt == 0)
        return -1;
    // A separator is a default button whose style is TBBS_SEPARATOR.
    auto pButton = std::make_unique<CWTKToolbarButton>();
    pButton->m_nStyle = TBBS_SEPARATOR;
    return InsertButtonObject(std::move(pButton), iInsertAt);
}

namespace {
// An index after a removal at iRemoved: -1 when it was the removed item, one less after it.
int IndexAfterRemoval(int iIndex, int iRemoved)
{
    // Example with 2 removed: 2 becomes -1, 5 becomes 4, 1 and -1 stay as they are.
    if (iIndex == iRemoved)
        return -1;
    return iIndex > iRemoved ? iIndex - 1 : iIndex;
}
}  // namespace

BOOL CWTKToolBar::RemoveButton(int iIndex)
{
    const CWTKToolbarButton* pButton = GetButton(iIndex);
    // An invalid index or the overflow button gives FALSE and nothing changes.
    if (pButton == nullptr || pButton == m_pCustomizeBtn)
        return FALSE;

    // Every removal, the button's and the separators' that go with it, fixes every index.
    auto removeAt = [this](int iRemove) {
        // The removed button gets OnCancelMode before its unique_ptr deletes it at the end of the
        // statement.
        if (std::unique_ptr<CWTKToolbarButton> pRemoved = m_Buttons.RemoveAt(iRemove))
            pRemoved->OnCancelMode();
        m_iButtonCapture = IndexAfterRemoval(m_iButtonCapture, iRemove);
        m_iSelected = IndexAfterRemoval(m_iSelected, iRemove);
        m_iDroppedDown = IndexAfterRemoval(m_iDroppedDown, iRemove);
        const int iHot = IndexAfterRemoval(m_iHighlighted, iRemove);
        // OnChangeHot runs only when the hot index really moves.
        if (iHot != m_iHighlighted) {
            m_iHighlighted = iHot;
            OnChangeHot(iHot);
        }
    };
    removeAt(iIndex);

    auto isSeparator = [this](int i) {
        const CWTKToolbarButton* p = GetButton(i);
        return p != nullptr && p != m_pCustomizeBtn && p->IsSeparator();
    };
    // Trailing separators (before the overflow button) go.
    int iLast = GetCount() - 1;
    if (m_pCustomizeBtn != nullptr)
        iLast--;
    while (iLast >= 0 && isSeparator(iLast)) {
        removeAt(iLast);
        iLast--;
    }
    // Two separators brought together: the second goes.
    if (iIndex > 0 && isSeparator(iIndex - 1) && isSeparator(iIndex))
        removeAt(iIndex);
    // A separator left at the start goes as well.
    if (iIndex == 0 && isSeparator(0))
        removeAt(0);

    // Mnemonics are rebuilt because the key map may point at a button just deleted.
    RebuildMnemonics();
    return TRUE;
}

void CWTKToolBar::EnableCustomizeButton(BOOL bEnable, UINT uiCustomizeCmd, LPCSTR lpszCustomizeText)
{
    // Any existing overflow button is taken out and cancelled, and the capture, hot and
    // dropped-down indexes are reset, though the selected index is not.
    if (m_pCustomizeBtn != nullptr) {
        std::unique_ptr<CWTKToolbarButton> pOld = TakeCustomizeButton();
        m_iButtonCapture = -1;
        m_iHighlighted = -1;
        m_iDroppedDown = -1;
        if (pOld != nullptr)
            pOld->OnCancelMode();
    }
    if (bEnable) {
        auto pButton =
            std::make_unique<CCustomizeButton>(uiCustomizeCmd, lpszCustomizeText != nullptr ? lpszCustomizeText : "");
        m_pCustomizeBtn = pButton.get();
        m_Buttons.AddTail(std::move(pButton));
        m_pCustomizeBtn->OnChangeParentWnd(this);
    }
    // Without a window the layout waits until one exists.
    if (::IsWindow(GetSafeHwnd()))
        AdjustLayout();
}

void CWTKToolBar::RemoveAllButtons()
{
    // Indexes are reset first, so none points past the emptied list.
    m_iButtonCapture = -1;
    m_iHighlighted = -1;
    m_iSelected = -1;
    m_iDroppedDown = -1;
    while (!m_Buttons.IsEmpty()) {
        if (std::unique_ptr<CWTKToolbarButton> pButton = m_Buttons.RemoveAt(0))
            pButton->OnCancelMode();
    }
    m_pCustomizeBtn = nullptr;
    // The key map is cleared because it held pointers to the deleted buttons.
    m_AccelKeys.RemoveAll();
}

int CWTKToolBar::ReplaceButton(UINT uiCmd, const CWTKToolbarButton& button, BOOL bAll)
{
    int nCount = 0;
    int iIndex = 0;
    // The search resumes one past each new button, so a replacement with the same command id is
    // not found again and the loop ends; with bAll, ids at 1 and 4 give a count of 2.
    while ((iIndex = CommandToIndex(uiCmd, iIndex)) >= 0) {
        std::unique_ptr<CWTKToolbarButton> pOld = m_Buttons.RemoveAt(iIndex);
        // If the copy cannot be made, the old button goes back where it was and the loop stops.
        if (InsertButton(button, iIndex) < 0) {
            if (pOld != nullptr)
                m_Buttons.InsertAt(iIndex, std::move(pOld));
            break;
        }
        if (pOld != nullptr)
            pOld->OnCancelMode();
        nCount++;
        iIndex++;
        if (!bAll)
            break;
    }
    return nCount;
}

CWTKToolbarButton* CWTKToolBar::GetButton(int iIndex) const
{
    return m_Buttons.GetAt(iIndex);
}

int CWTKToolBar::CommandToIndex(UINT nIDFind, int iIndexFirst) const
{
    // A negative start is treated as 0.
    for (int i = std::max(iIndexFirst, 0); i < GetCount(); i++) {
        if (m_Buttons.GetAt(i)->m_nID == nIDFind)
            return i;
    }
    return -1;
}

int CWTKToolBar::ButtonToIndex(const CWTKToolbarButton* pButton) const
{
    return m_Buttons.Find(pButton);
}

UINT CWTKToolBar::GetItemID(int nIndex) const
{
    const CWTKToolbarButton* pButton = GetButton(nIndex);
    // An invalid index answers 0, the same value a separator's id takes in SetButtons.
    return pButton ? pButton->m_nID : 0;
}

UINT CWTKToolBar::GetButtonStyle(int nIndex) const
{
    const CWTKToolbarButton* pButton = GetButton(nIndex);
    return pButton ? pButton->m_nStyle : 0;
}

BOOL CWTKToolBar::SetButtonText(int nIndex, LPCTSTR lpszText)
{
    CWTKToolbarButton* pButton = GetButton(nIndex);
    if (pButton == nullptr || lpszText == nullptr)
        return FALSE;
    pButton->m_strText = lpszText;
    return TRUE;
}

CString CWTKToolBar::GetButtonText(int nIndex) const
{
    const CWTKToolbarButton* pButton = GetButton(nIndex);
    return pButton ? pButton->m_strText : CString();
}

void CWTKToolBar::GetItemRect(int nIndex, LPRECT lpRect) const
{
    // A null output pointer is ignored; a missing button gives an empty rectangle.
    if (lpRect == nullptr)
        return;
    const CWTKToolbarButton* pButton = GetButton(nIndex);
    *lpRect = pButton ? static_cast<RECT>(pButton->GetRect()) : RECT {0, 0, 0, 0};
}

void CWTKToolBar::GetInvalidateItemRect(int nIndex, LPRECT lpRect) const
{
    // The invalidation area is the item rectangle here; InvalidateButton widens it.
    GetItemRect(nIndex, lpRect);
}

CWTKToolbarButton* CWTKToolBar::GetHighlightedButton() const
{
    return GetButton(m_iHighlighted);
}

CWTKToolbarButton* CWTKToolBar::GetDroppedDownMenu(int* pIndex) const
{
    // Answers the first dropped-down button; pIndex is optional and gets -1 when none is open.
    for (int i = 0; i < GetCount(); i++) {
        CWTKToolbarButton* pButton = m_Buttons.GetAt(i);
        if (pButton->IsDroppedDown()) {
            if (pIndex)
                *pIndex = i;
            return pButton;
        }
    }
    if (pIndex)
        *pIndex = -1;
    return nullptr;
}

CWTKToolbarButton* CWTKToolBar::InvalidateButton(int nIndex)
{
    CWTKToolbarButton* pButton = GetButton(nIndex);
    // The button is still returned when there is nothing to repaint.
    if (pButton == nullptr || !::IsWindow(GetSafeHwnd()))
        return pButton;
    CRect rect;
    GetInvalidateItemRect(nIndex, &rect);
    rect.InflateRect(kInvalidateInflate, kInvalidateInflate);
    // The overflow button's area grows by the button margins too and is redrawn with its frame;
    // others are only invalidated.
    if (pButton == m_pCustomizeBtn) {
        const CSize margins = GetButtonMargins();
        rect.InflateRect(margins.cx, margins.cy);
        RedrawWindow(rect, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
    } else {
        InvalidateRect(rect);
    }
    return pButton;
}

void CWTKToolBar::SetButtonStyle(int nIndex, UINT nStyle)
{
    CWTKToolbarButton* pButton = GetButton(nIndex);
    if (pButton == nullptr)
        return;
    const UINT nOldStyle = pButton->m_nStyle;
    // An unchanged style does nothing.
    if (nOldStyle == nStyle)
        return;
    // A disabled button cannot also be pressed.
    if (nStyle & TBBS_DISABLED)
        nStyle &= ~TBBS_PRESSED;
    pButton->SetStyle(nStyle);
    // No repaint when the button was pressed before and stays pressed.
    if (!((nOldStyle & TBBS_PRESSED) && (nStyle & TBBS_PRESSED)))
        InvalidateButton(nIndex);
}

void CWTKToolBar::SetButtonDisplay(int nIndex, LPCTSTR lpszText, BOOL bShowText, BOOL bShowImage)
{
    CWTKToolbarButton* pButton = GetButton(nIndex);
    if (pButton == nullptr)
        return;
    // With no text given, the text comes from the command's string resource through
    // GetButtonTooltip; nothing is repainted here.
    if (bShowText) {
        if (lpszText != nullptr && *lpszText != '\0')
            pButton->m_strText = lpszText;
        else
            GetButtonTooltip(pButton);
    }
    pButton->m_bText = bShowText;
    pButton->m_bImage = bShowImage;
}

BOOL CWTKToolBar::GetButtonTooltip(CWTKToolbarButton* pButton)
{
    // Separators (id 0) and id -1 have no prompt string.
    if (pButton == nullptr || pButton->m_nID == 0 || pButton->m_nID == static_cast<UINT>(-1))
        return FALSE;
    char szPrompt[256 + 1] = "";
    // The string resource with the command's own id is read; the buffer has one extra char beyond
    // the 256 passed.
    if (::LoadStringA(FwGetResourceHandle(), pButton->m_nID, szPrompt, 256) <= 0)
        return FALSE;
    const char* pNewLine = strchr(szPrompt, '\n');
    if (pNewLine == nullptr)
        return FALSE;
    // Only the text after the first newline is kept, e.g. "Opens a file\nOpen" gives "Open"; with
    // no newline the text is left unchanged and FALSE is returned.
    pButton->m_strText = pNewLine + 1;
    return TRUE;
}

BOOL CWTKToolBar::SendCommand(const CWTKToolbarButton* pButton)
{
    // Separators and id -1 send nothing.
    if (pButton == nullptr || pButton->m_nID == 0 || pButton->m_nID == static_cast<UINT>(-1))
        return FALSE;
    CWTKMenuSoundPlayer::Play(CWTKMenuSoundPlayer::kCommandSound);
    WTKGetCommandUsageCounter().AddCmd(pButton->m_nID);
    CWnd* pOwner = GetOwner();
    if (pOwner == nullptr)
        pOwner = GetParent();
    if (pOwner != nullptr)
        pOwner->PostMessage(WM_COMMAND, pButton->m_nID, 0);
    return TRUE;
}

BOOL CWTKToolBar::DropDownMenu(CWTKToolbarButton* pButton)
{
    // Only a menu button opens a popup on a click; a plain button answers FALSE.
    if (pButton == nullptr || !pButton->OnClick(this, TRUE))
        return FALSE;
    if (auto* pMenuButton = dynamic_cast<CWTKToolbarMenuButton*>(pButton))
        pMenuButton->SelectFirstPopupItem();
    // The title that loses its highlight is drawn again too.
    const int iOldHot = m_iHighlighted;
    // The hot index moves to the button whose menu just opened.
    m_iHighlighted = ButtonToIndex(pButton);
    if (iOldHot != m_iHighlighted)
        InvalidateButton(iOldHot);
    InvalidateButton(m_iHighlighted);
    return TRUE;
}

CWnd* CWTKToolBar::GetCommandTarget() const
{
    CWnd* pTarget = GetOwner();
    if (pTarget == nullptr)
        pTarget = GetParent();
    // With frame routing on, a target that is not a frame is replaced by the parent frame if there
    // is one.
    if (m_bRouteCommandsViaFrame && pTarget != nullptr && !pTarget->IsFrameWnd()) {
        if (CFrameWnd* pFrame = GetParentFrame())
            pTarget = pFrame;
    }
    return pTarget;
}

void CWTKToolBar::ShowCommandPrompt(UINT nID)
{
    if (s_hookMouse != nullptr)
        return;
    constexpr UINT kIdleMessage = 0xE001;
    UINT nPrompt = nID;
    // -1 must be tested before the range check, since as a UINT it is above every other id.
    if (nID == static_cast<UINT>(-1))
        nPrompt = kIdleMessage;
    else if (FwIsSystemCommand(nID))
        nPrompt = 0xEF00 + (nID - FW_ID_FIRST_SYSTEM_COMMAND) / 16;
    else if (nID > 0xFEFF)
        nPrompt = 0xEF1F;
    // Remembers that a command prompt, not the idle one, is on show.
    m_bToolPromptShown = nID != static_cast<UINT>(-1);
    if (CWnd* pOwner = GetPromptWindow())
        pOwner->SendMessage(WM_SETMESSAGESTRING, nPrompt, 0);
}

CWnd* CWTKToolBar::GetPromptWindow()
{
    CWnd* pOwner = GetOwner();
    return pOwner != nullptr ? pOwner : GetParent();
}

BOOL CWTKToolBar::ShowCommandMessageString(CWTKToolbarButton* pButton, CString& strText)
{
    // Without a window or a top-level frame there is no tip.
    CFrameWnd* pTopFrame = ::IsWindow(GetSafeHwnd()) ? GetTopLevelFrame() : nullptr;
    if (pTopFrame == nullptr)
        return FALSE;
    return CWTKToolBarFrameQueries::Get().GetButtonTip(pTopFrame, pButton, strText);
}

BOOL CWTKToolBar::IsUserDefined() const
{
    CFrameWnd* pTopFrame = ::IsWindow(GetSafeHwnd()) ? GetTopLevelFrame() : nullptr;
    if (pTopFrame == nullptr)
        return FALSE;
    return CWTKToolBarFrameQueries::Get().IsUserDefined(pTopFrame, this);
}

void CWTKToolBar::Deactivate()
{
    // The hot and dropped-down indexes clear before the old hot button is repainted; then the idle
    // prompt comes back and focus returns.
    const int iOldHot = m_iHighlighted;
    m_iHighlighted = -1;
    m_iDroppedDown = -1;
    InvalidateButton(iOldHot);
    ShowCommandPrompt(static_cast<UINT>(-1));
    RestoreFocus();
}

void CWTKToolBar::RestoreFocus()
{
    if (m_hwndLastFocus != nullptr && ::IsWindow(m_hwndLastFocus))
        ::SetFocus(m_hwndLastFocus);
    // Cleared in any case, so a second call changes nothing.
    m_hwndLastFocus = nullptr;
}

void CWTKToolBar::RebuildMnemonics()
{
    m_AccelKeys.RemoveAll();
    for (CWTKToolbarButton* pButton : m_Buttons) {
        if (pButton->IsSeparator() || !pButton->m_bText)
            continue;
        // Only the first "&" in the text counts, e.g. "&File" maps 'F'.
        const int iAmp = pButton->m_strText.Find('&');
        // An "&" as the last character marks nothing.
        if (iAmp < 0 || iAmp + 1 >= pButton->m_strText.GetLength())
            continue;
        // CharUpperA given a pointer whose high word is zero upper-cases the single character in
        // the low word and returns it the same way.
        const UINT uiChar = static_cast<UINT>(reinterpret_cast<UINT_PTR>(::CharUpperA(
            reinterpret_cast<LPSTR>(static_cast<UINT_PTR>(static_cast<unsigned char>(pButton->m_strText[iAmp + 1]))))));
        // A later button with the same letter replaces an earlier one.
        m_AccelKeys.SetAt(uiChar, pButton);
    }
}

BOOL CWTKToolBar::TranslateChar(UINT nChar)
{
    // Maps the virtual key to a character with the current thread's keyboard layout; 0 means the
    // key has no character.
    const UINT uiMapped = ::MapVirtualKeyExA(nChar, 2 /* MAPVK_VK_TO_CHAR */, ::GetKeyboardLayout(0));
    if (uiMapped == 0)
        return FALSE;
    const UINT uiUpper = static_cast<UINT>(
        reinterpret_cast<UINT_PTR>(::CharUpperA(reinterpret_cast<LPSTR>(static_cast<UINT_PTR>(uiMapped & 0xFF)))));
    CWTKToolbarButton* pButton = nullptr;
    if (!m_AccelKeys.Lookup(uiUpper, pButton) || pButton == nullptr)
        return FALSE;
    {
        // The animation guard ends with this block, before any fallback command is sent.
        const CWTKMenuAnimationOff animationOff;
        if (DropDownMenu(pButton))
            return TRUE;
    }
    // A button without a menu sends its command instead.
    return SendCommand(pButton);
}

BOOL CWTKToolBar::PrevMenu()
{
    return MoveToMenu(-1);
}

BOOL CWTKToolBar::NextMenu()
{
    return MoveToMenu(1);
}

BOOL CWTKToolBar::MoveToMenu(int iStep)
{
    int iOpen = -1;
    // Moving needs an open menu and no customize mode.
    if (GetDroppedDownMenu(&iOpen) == nullptr || IsCustomizeMode())
        return FALSE;
    const int nCount = GetCount();
    for (int nStep = 1; nStep < nCount; nStep++) {
        // The double modulo keeps the index in range, since % can be negative in C++: with 5
        // buttons, open at 0 and a step of -1, ((-1 % 5) + 5) % 5 = 4.
        const int i = ((iOpen + iStep * nStep) % nCount + nCount) % nCount;
        auto* pMenuButton = dynamic_cast<CWTKToolbarMenuButton*>(GetButton(i));
        // Hidden, disabled, separator and non-menu buttons are stepped over; each other index is
        // tried at most once.
        if (pMenuButton == nullptr || pMenuButton->IsHidden() || pMenuButton->IsSeparator() ||
            (pMenuButton->m_nStyle & TBBS_DISABLED) != 0)
            continue;
        // OnChangeHot cancels and opens popups, so the bar is checked before it is touched again.
        const CWndLifeGuard self(this);
        {
            const CWTKMenuAnimationOff animationOff;
            OnChangeHot(i);
        }
        if (self.IsAlive())
            pMenuButton->SelectFirstPopupItem();
        return TRUE;
    }
    return FALSE;
}

void CWTKToolBar::OnChangeHot(int iHot)
{
    // Naming the index that is already dropped down clears it to -1.
    if (iHot == m_iDroppedDown)
        iHot = -1;
    m_iDroppedDown = iHot;
    int iOpen = -1;
    CWTKToolbarButton* pOpen = GetDroppedDownMenu(&iOpen);
    // With no menu open or in customize mode, only m_iDroppedDown is updated.
    if (pOpen == nullptr || IsCustomizeMode())
        return;
    CWTKToolbarButton* pNew = GetButton(iHot);
    if (pNew == nullptr) {
        m_iDroppedDown = -1;
        return;
    }
    if (pNew != pOpen) {
        // OnCancelMode may change the hot index, so it is saved and put back before the new button
        // opens.
        const int iKeepHot = m_iHighlighted;
        pOpen->OnCancelMode();
        m_iHighlighted = iKeepHot;
        pNew->OnClick(this, TRUE);  // opens the popup of a menu button
    }
    // The highlight follows the dropped-down button, and both the old and new buttons are
    // repainted.
    if (iHot != -1 && iHot != m_iHighlighted) {
        const int iOld = m_iHighlighted;
        m_iHighlighted = m_iDroppedDown;
        InvalidateButton(iOld);
        InvalidateButton(m_iHighlighted);
    }
}

void CWTKToolBar::OnGlobalFontsChanged()
{
    // Each button refreshes itself; the bar does not redo its layout here.
    for (CWTKToolbarButton* pButton : m_Buttons)
        pButton->OnGlobalFontsChanged();
}

// ---- Process-wide ----

void CWTKToolBar::SetSizes(SIZE sizeButton, SIZE sizeImage)
{
    s_sizeButton = sizeButton;
    s_sizeImage = sizeImage;
    const int nFactor = WTKGetCommandBarSettings().bLargeIcons ? 2 : 1;
    // Example: with large icons, a 23x22 button becomes 46x44 in use; the stored base sizes stay
    // unchanged.
    s_sizeCurButton = CSize(sizeButton.cx * nFactor, sizeButton.cy * nFactor);
    s_sizeCurImage = CSize(sizeImage.cx * nFactor, sizeImage.cy * nFactor);
    for (CWTKImageStrip* pStrip : {&s_Images, &s_ColdImages, &s_DisabledImages})
        pStrip->SetImageSize(sizeImage);
    // Large strips always take double the image size, whatever the setting; nothing is repainted
    // here.
    for (CWTKImageStrip* pStrip : {&s_LargeImages, &s_LargeColdImages, &s_LargeDisabledImages})
        pStrip->SetImageSize(CSize(sizeImage.cx * 2, sizeImage.cy * 2));
    if (s_pUserImages != nullptr)
        s_pUserImages->SetImageSize(sizeImage);
    s_MenuImages.SetImageSize(sizeImage);
    s_MenuDisabledImages.SetImageSize(sizeImage);
}

void CWTKToolBar::SetLockedSizes(SIZE sizeButton, SIZE sizeImage)
{
    // Same as SetSizes but for this bar's own strips; the menu strips stay shared and are not
    // sized here.
    m_sizeButtonLocked = sizeButton;
    m_sizeImageLocked = sizeImage;
    const int nFactor = WTKGetCommandBarSettings().bLargeIcons ? 2 : 1;
    m_sizeCurButtonLocked = CSize(sizeButton.cx * nFactor, sizeButton.cy * nFactor);
    m_sizeCurImageLocked = CSize(sizeImage.cx * nFactor, sizeImage.cy * nFactor);
    for (CWTKImageStrip* pStrip : {&m_ImagesLocked, &m_ColdImagesLocked, &m_DisabledImagesLocked})
        pStrip->SetImageSize(sizeImage);
    for (CWTKImageStrip* pStrip : {&m_LargeImagesLocked, &m_LargeColdImagesLocked, &m_LargeDisabledImagesLocked})
        pStrip->SetImageSize(CSize(sizeImage.cx * 2, sizeImage.cy * 2));
}

void CWTKToolBar::SetMenuSizes(SIZE sizeButton, SIZE sizeImage)
{
    // Passing -1 as cx brings back the fallback to the normal image size.
    s_sizeMenuButton = sizeButton;
    s_sizeMenuImage = sizeImage;
}

CSize CWTKToolBar::GetMenuImageSize()
{
    return s_sizeMenuImage.cx == -1 ? s_sizeImage : s_sizeMenuImage;
}

COLORREF CWTKToolBar::GetTextColor()
{
    return s_clrText == static_cast<COLORREF>(-1) ? WTKGetGlobalData().clrBarText : s_clrText;
}

void CWTKToolBar::AddBasicCommand(UINT uiCmd)
{
    // Duplicates are ignored; lookups scan the list.
    if (BasicCommands().Find(uiCmd) == nullptr)
        BasicCommands().AddTail(uiCmd);
}

void CWTKToolBar::ClearBasicCommands()
{
    BasicCommands().RemoveAll();
}

BOOL CWTKToolBar::IsBasicCommand(UINT uiCmd)
{
    return BasicCommands().Find(uiCmd) != nullptr;
}

BOOL CWTKToolBar::HasBasicCommands()
{
    return !BasicCommands().IsEmpty();
}

BOOL CWTKToolBar::IsCommandRarelyUsed(UINT uiCmd)
{
    // No id past the application's is ever hidden: the counter's test lets through those with
    // the top bit set.
    if (IsCustomizeMode() || CWTKCommandUsageCounter::IsUncountedCommand(uiCmd) || uiCmd > kLastAppCommandId)
        return FALSE;
    // An empty basic list turns the feature off; basic commands are never rare, and for the rest
    // the usage counter decides.
    if (BasicCommands().IsEmpty() || IsBasicCommand(uiCmd))
        return FALSE;
    return !WTKGetCommandUsageCounter().IsFrequentlyUsed(uiCmd);
}

int CWTKToolBar::GetDefaultImage(UINT uiID)
{
    int iImage = -1;
    // -1 for ids with no stored image.
    if (!DefaultImages().Lookup(uiID, iImage))
        return -1;
    return iImage;
}

void CWTKToolBar::SetDefaultImage(UINT uiID, int iImage)
{
    DefaultImages().SetAt(uiID, iImage);
}

int CWTKToolBar::GetCommandButtons(UINT uiCmd, CObList& listButtons)
{
    // The list is emptied first, and id 0 returns at once, so separators are never gathered.
    listButtons.RemoveAll();
    if (uiCmd == 0)
        return 0;
    for (POSITION pos = WTKAllToolbars().GetHeadPosition(); pos != nullptr;) {
        auto* pBar = dynamic_cast<CWTKToolBar*>(WTKAllToolbars().GetNext(pos));
        if (pBar == nullptr || !::IsWindow(pBar->GetSafeHwnd()))
            continue;
        // Only bars with a window are searched; the list receives button pointers it does not own.
        for (CWTKToolbarButton* pButton : pBar->m_Buttons) {
            if (pButton->m_nID == uiCmd)
                listButtons.AddTail(pButton);
        }
    }
    return static_cast<int>(listButtons.GetCount());
}

BOOL CWTKToolBar::SetCustomizeMode(BOOL bSet)
{
    // FALSE when the mode is already the one asked for.
    if (WTKCustomizeModeFlag() == bSet)
        return FALSE;
    // A bar's OnCustomizeMode may create or destroy bars: each pass visits a copy of the list,
    // skipping bars that went meanwhile, and passes repeat while new bars appeared, never more
    // often than there were bars to visit (plus a margin).
    CWTKToolBarList& all = WTKAllToolbars();
    std::vector<CWTKToolBarBase*> visited;
    // Example: with 3 bars there are at most 11 passes.
    const INT_PTR nMaxPasses = all.GetCount() + 8;
    for (INT_PTR nPass = 0; nPass < nMaxPasses; nPass++) {
        std::vector<CWTKToolBarBase*> pending;
        for (POSITION pos = all.GetHeadPosition(); pos != nullptr;) {
            CWTKToolBarBase* pBase = all.GetNext(pos);
            if (std::find(visited.begin(), visited.end(), pBase) == visited.end())
                pending.push_back(pBase);
        }
        if (pending.empty())
            break;
        for (CWTKToolBarBase* pBase : pending) {
            if (all.Find(pBase) == nullptr)
                continue;
            visited.push_back(pBase);
            auto* pBar = dynamic_cast<CWTKToolBar*>(pBase);
            if (pBar != nullptr && ::IsWindow(pBar->GetSafeHwnd()))
                pBar->OnCustomizeMode(bSet);
        }
    }
    // The flag changes only after every bar has been told, so bars see the old value during
    // OnCustomizeMode.
    WTKCustomizeModeFlag() = bSet;
    for (POSITION pos = all.GetHeadPosition(); pos != nullptr;) {
        auto* pBar = dynamic_cast<CWTKToolBar*>(all.GetNext(pos));
        if (pBar == nullptr || !::IsWindow(pBar->GetSafeHwnd()))
            continue;
        // Only bars with an overflow button redo their layout, but every bar with a window is
        // redrawn.
        if (pBar->m_pCustomizeBtn != nullptr)
            pBar->AdjustLayout();
        pBar->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    }
    if (!bSet)
        s_pSelToolbar = nullptr;
    return TRUE;
}

void CWTKToolBar::CleanUpImages()
{
    // Only the shared strips are cleared; locked per-bar strips and the user image strip are left
    // as they are.
    for (CWTKImageStrip* pStrip : {&s_Images, &s_ColdImages, &s_DisabledImages, &s_LargeImages, &s_LargeColdImages,
                                   &s_LargeDisabledImages, &s_MenuImages, &s_MenuDisabledImages})
        pStrip->Clear();
    DefaultImages().RemoveAll();
    // The maps clear with the strips, since their indexes and offsets point into those strips.
    SharedImageOffsets().RemoveAll();
    WTKGetCommandUsageCounter().Reset();
}
