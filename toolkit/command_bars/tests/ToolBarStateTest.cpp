// The toolbar's state and the global toolbar options in the registry: round trips, damaged
// "Buttons" values, the key format and clamped options; the user-images file saved with the
// workspace's state.
#include "ToolBarTestSupport.h"

#include "command_bars/WTKToolbarMenuButton.h"

#include "foundation/WTKImageStrip.h"
#include "foundation/WTKRegistry.h"
#include "foundation/WTKRegistryHolder.h"
#include "foundation/WTKWorkspace.h"

#include "core/StringList.h"

#include "Canvas.h"
#include "ImageStrip.h"

#include <memory>
#include <set>

namespace {

// Profile name for every registry write in these tests; TearDown removes the bar's state under it,
// so each test starts from nothing.
const char* const kProfile = "ToolBarStateTest";

// Bar that makes BuildStateKey public and installs an overflow button through
// PutBackCustomizeButton, returning the pointer the bar holds so tests can check that the same
// object survives.
class CStateTestBar : public CWTKToolBar {
public:
    using CWTKToolBar::BuildStateKey;
    CWTKToolbarButton* AddOverflowButton(std::unique_ptr<CWTKToolbarButton> pButton)
    {
        PutBackCustomizeButton(std::move(pButton));
        return m_pCustomizeBtn;
    }
};

// Writes raw bytes as the bar's "Buttons" value.
void WriteButtonsValue(const CString& strKey, const std::vector<BYTE>& bytes)
{
    CWTKRegistryHolder holder;
    CWTKRegistry& reg = holder.Create(FALSE, FALSE);
    ASSERT_TRUE(reg.CreateKey(strKey));
    // Write takes a non-const pointer, so the bytes are copied first; an empty value is passed as
    // null with a zero size.
    std::vector<BYTE> copy = bytes;
    ASSERT_TRUE(reg.Write("Buttons", copy.empty() ? nullptr : copy.data(), static_cast<UINT>(copy.size())));
}

std::vector<BYTE> ReadButtonsValue(const CString& strKey)
{
    CWTKRegistryHolder holder;
    CWTKRegistry& reg = holder.Create(FALSE, TRUE);
    BYTE* pData = nullptr;
    UINT nBytes = 0;
    // A missing key or value gives an empty vector; otherwise Read hands back a new[] buffer,
    // which is copied and then freed here.
    if (!reg.Open(strKey) || !reg.Read("Buttons", pData, nBytes))
        return {};
    std::vector<BYTE> bytes(pData, pData + nBytes);
    delete[] pData;
    return bytes;
}

// A bar's state as a bar stores it: nButtons plain buttons, then, when nMenuItems > 0, nMenus
// menu buttons with that many items each; no labels; a name.
class CStoredBar : public CObject {
public:
    CStoredBar(int nButtons, int nMenuItems, int nMenus)
    {
        for (int i = 0; i < nButtons; i++)
            m_buttons.AddTail(std::make_unique<CWTKToolbarButton>(ID_TEST_NEW, -1));
        for (int m = 0; m < nMenus && nMenuItems > 0; m++) {
            HMENU hMenu = ::CreatePopupMenu();
            for (int i = 0; i < nMenuItems; i++)
                ::AppendMenuA(hMenu, MF_STRING, ID_TEST_NEW, "Item");
            // The menu is destroyed right after, so the button has to take its items when it is
            // built; the load test below checks that the item count survives.
            m_buttons.AddTail(std::make_unique<CWTKToolbarMenuButton>(0, hMenu, -1, "Menu"));
            ::DestroyMenu(hMenu);
        }
    }
    CStoredBar(const CStoredBar&) = delete;
    CStoredBar& operator=(const CStoredBar&) = delete;
    void Serialize(CArchive& ar) override
    {
        m_buttons.Serialize(ar, RUNTIME_CLASS(CWTKToolbarButton));
        ar << 0;
        ar << CString("Stored");
    }

private:
    CWTKToolbarButtonList m_buttons;
};

// Serializes a CStoredBar into strKey's Buttons value and reads the raw bytes back; the value
// stays overwritten, so callers afterwards write the bytes they actually want.
std::vector<BYTE> StoredBarBytes(const CString& strKey, int nButtons, int nMenuItems, int nMenus = 1)
{
    CStoredBar bar(nButtons, nMenuItems, nMenus);
    CWTKRegistryHolder holder;
    CWTKRegistry& reg = holder.Create(FALSE, FALSE);
    EXPECT_TRUE(reg.CreateKey(strKey));
    EXPECT_TRUE(reg.Write("Buttons", static_cast<CObject&>(bar)));
    return ReadButtonsValue(strKey);
}

class ToolBarStateTest : public ::testing::Test {
protected:
    // A visible bar with id 0xE803, loaded from IDR_TEST_TOOLBAR and named Standard so the stored
    // name can be checked.
    void SetUp() override
    {
        m_pFrame = new CToolBarTestFrame;
        ASSERT_TRUE(m_pFrame->CreateFrame());
        m_pBar = std::make_unique<CStateTestBar>();
        ASSERT_TRUE(m_pBar->Create(m_pFrame, WS_CHILD | WS_VISIBLE | CBRS_TOP, 0xE803));
        ASSERT_TRUE(m_pBar->LoadToolBar(IDR_TEST_TOOLBAR));
        m_pBar->SetWindowText("Standard");
    }
    void TearDown() override
    {
        // Removes the saved state first, while the bar still exists, so the next test finds
        // nothing left behind.
        m_pBar->RemoveStateFromRegistry(kProfile);
        if (::IsWindow(m_pBar->GetSafeHwnd()))
            m_pBar->DestroyWindow();
        m_pBar.reset();
        if (::IsWindow(m_pFrame->GetSafeHwnd()))
            m_pFrame->DestroyWindow();
        PumpPending();
    }

    CToolBarTestFrame* m_pFrame = nullptr;
    std::unique_ptr<CStateTestBar> m_pBar;
};

TEST_F(ToolBarStateTest, ButtonsLabelsAndNameMakeTheRoundTrip)
{
    ASSERT_TRUE(m_pBar->RemoveButton(4));  // Cut
    m_pBar->SetButtonText(0, "&New");
    m_pBar->EnableTextLabels(TRUE);
    // The overflow button goes last and, as the expected list below shows, is not saved.
    m_pBar->AddOverflowButton(std::make_unique<CWTKToolbarButton>(0x9900, -1, "More", FALSE, TRUE));
    const std::vector<UINT> saved = ButtonIds(*m_pBar);
    ASSERT_TRUE(m_pBar->SaveState(kProfile));

    CStateTestBar other;
    ASSERT_TRUE(other.Create(m_pFrame, WS_CHILD | CBRS_TOP, 0xE803));
    ASSERT_TRUE(other.LoadToolBar(IDR_TEST_TOOLBAR));
    ASSERT_TRUE(other.LoadState(kProfile));
    std::vector<UINT> expected(saved.begin(), saved.end() - 1);  // the overflow button is not stored
    EXPECT_EQ(ButtonIds(other), expected);
    EXPECT_EQ(other.GetButtonText(0), CString("&New"));
    EXPECT_TRUE(other.AreTextLabels());
    CString strName;
    other.GetWindowText(strName);
    EXPECT_EQ(strName, CString("Standard"));
    other.DestroyWindow();

    // The element count written is the number of stored buttons: one byte-exact count word.
    const std::vector<BYTE> bytes = ReadButtonsValue(m_pBar->BuildStateKey(kProfile, -1, static_cast<UINT>(-1)));
    ASSERT_GE(bytes.size(), 2u);
    // For example, 9 stored buttons would read as the bytes 09 00.
    EXPECT_EQ(bytes[0] | (bytes[1] << 8), static_cast<int>(expected.size()));

    // A missing key or value changes nothing.
    m_pBar->RemoveStateFromRegistry(kProfile);
    EXPECT_FALSE(m_pBar->LoadState(kProfile));
    EXPECT_EQ(ButtonIds(*m_pBar), saved);
}

TEST_F(ToolBarStateTest, DamagedButtonsValuesRebuildTheBarFromItsResource)
{
    // The pointer is kept so that every failed load can be checked to keep this same object rather
    // than a replacement.
    CWTKToolbarButton* pOverflow =
        m_pBar->AddOverflowButton(std::make_unique<CWTKToolbarButton>(0x9900, -1, "More", FALSE, TRUE));
    ASSERT_TRUE(m_pBar->RemoveButton(0));
    ASSERT_TRUE(m_pBar->SaveState(kProfile));
    const CString strKey = m_pBar->BuildStateKey(kProfile, -1, static_cast<UINT>(-1));
    const std::vector<BYTE> good = ReadButtonsValue(strKey);
    // good is the valid value from which the truncated and huge-count cases are built.
    ASSERT_GT(good.size(), 16u);

    // A foreign class in the list: an archived string list where buttons belong.
    std::vector<BYTE> foreign;
    {
        CWTKRegistryHolder holder;
        CWTKRegistry& reg = holder.Create(FALSE, FALSE);
        ASSERT_TRUE(reg.CreateKey(strKey));
        CObList list;
        CStringList strings;
        strings.AddTail("not a button");
        // The list refers to the string list without owning it; RemoveAll empties the list before
        // either of them is destroyed.
        list.AddTail(&strings);
        ASSERT_TRUE(reg.Write("Buttons", list));
        list.RemoveAll();
        foreign = ReadButtonsValue(strKey);
    }
    std::vector<BYTE> random(200);
    // A fixed-seed linear congruential generator gives the same 200 bytes on every run; each byte
    // is bits 16 to 23 of the state.
    UINT nSeed = 12345;
    for (BYTE& b : random) {
        nSeed = nSeed * 1103515245 + 12345;
        b = static_cast<BYTE>(nSeed >> 16);
    }
    std::vector<BYTE> hugeCount = good;
    // A count of 0xFFFF in the first two bytes claims far more buttons than the value holds.
    hugeCount[0] = 0xFF;
    hugeCount[1] = 0xFF;

    // Well formed, but more buttons than a bar holds: in the bar, or in one of its menus.
    const std::vector<BYTE> tooManyButtons = StoredBarBytes(strKey, CWTKToolBar::kMaxStoredButtons + 1, 0);
    const std::vector<BYTE> tooManyItems = StoredBarBytes(strKey, 1, CWTKToolBar::kMaxStoredButtons + 1);
    // nMenus is kMaxStoredItems / kMaxStoredButtons rounded down; each menu is filled to exactly
    // kMaxStoredButtons items, so no single menu goes over the limit that tooManyItems breaks, and
    // only the total is tested.
    const int nMenus = CWTKToolBar::kMaxStoredItems / CWTKToolBar::kMaxStoredButtons;
    const std::vector<BYTE> tooManyInAll = StoredBarBytes(strKey, 0, CWTKToolBar::kMaxStoredButtons, nMenus);

    const struct {
        const char* what;
        std::vector<BYTE> bytes;
    } cases[] = {
        {"truncated", std::vector<BYTE>(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2))},
        {"random bytes", random},
        {"a foreign class", foreign},
        {"a count past the data", hugeCount},
        {"more buttons than a bar holds", tooManyButtons},
        {"a menu with more items than a bar holds", tooManyItems},
        {"menus with more items in all than a bar holds", tooManyInAll},
        {"empty", {}},
    };
    for (const auto& c : cases) {
        WriteButtonsValue(strKey, c.bytes);
        // A button is removed before each load, so only a rebuild from the resource can bring the
        // count back to 10.
        m_pBar->RemoveButton(0);
        EXPECT_FALSE(m_pBar->LoadState(kProfile)) << c.what;
        std::vector<UINT> ids = ButtonIds(*m_pBar);
        ASSERT_FALSE(ids.empty()) << c.what;
        EXPECT_EQ(ids.back(), 0x9900u) << "the overflow button is still last: " << c.what;
        ids.pop_back();
        EXPECT_EQ(ids.size(), 10u) << "rebuilt from the resource: " << c.what;
        EXPECT_EQ(m_pBar->GetCustomizeButton(), pOverflow) << c.what;
    }
}

TEST(UserImagesState, TheWorkspaceSavesImagesAddedSinceTheFileWasRead)
{
    char szTemp[MAX_PATH] = {};
    ::GetTempPathA(MAX_PATH, szTemp);
    std::string path(szTemp);
    // The process id in the file name keeps parallel runs apart.
    path.append("wtk_user_images_").append(std::to_string(::GetCurrentProcessId())).append(".bmp");
    constexpr char kSection[] = "UserImagesState";
    std::string strSectionKey("Software\\WTKToolBarTests\\");
    strSectionKey.append(kSection);

    // Two red images on disk; the user draws a third, blue one.
    Canvas onDisk(2 * 16, 15, kRed);
    // 32 by 15 red pixels make two 16-wide images; the blue one drawn below becomes index 2.
    ASSERT_TRUE(onDisk.WriteBmp(path, false));
    CWTKImageStrip userImages;
    ASSERT_TRUE(userImages.LoadFromFile(path.c_str()));
    ASSERT_EQ(2, userImages.GetCount());
    HBITMAP hDrawn = MakeImageStrip(16, {kBlue}, kBlue);
    ASSERT_EQ(2, userImages.AddImage(hDrawn));
    ::DeleteObject(hDrawn);

    // The images are registered with the toolbar class only while the workspace saves, so that
    // save writes the changed file.
    CWTKToolBar::SetUserImages(&userImages);
    {
        CWTKWorkspace workspace;
        EXPECT_TRUE(workspace.SaveState(kSection));
    }
    CWTKToolBar::SetUserImages(nullptr);
    // After the save the strip no longer counts as modified.
    EXPECT_FALSE(userImages.IsModified());

    CWTKImageStrip reloaded;
    ASSERT_TRUE(reloaded.LoadFromFile(path.c_str()));
    EXPECT_EQ(3, reloaded.GetCount());
    HDC hdc = ::CreateCompatibleDC(nullptr);
    HGDIOBJ hOld = ::SelectObject(hdc, reloaded.GetImageWell());
    // Row 7, 5 pixels into the second and third images: red from the file, blue from the user.
    EXPECT_EQ(kRed, ::GetPixel(hdc, 16 + 5, 7));
    EXPECT_EQ(kBlue, ::GetPixel(hdc, 2 * 16 + 5, 7));
    ::SelectObject(hdc, hOld);
    ::DeleteDC(hdc);
    ::DeleteFileA(path.c_str());
    ::RegDeleteTreeA(HKEY_CURRENT_USER, strSectionKey.c_str());
    ::RegDeleteKeyA(HKEY_CURRENT_USER, strSectionKey.c_str());
}

TEST_F(ToolBarStateTest, AsManyButtonsAsABarHoldsLoad)
{
    const CString strKey = m_pBar->BuildStateKey(kProfile, -1, static_cast<UINT>(-1));
    const int nItems = CWTKToolBar::kMaxStoredButtons;
    // kMaxStoredButtons - 1 plain buttons plus one menu button make exactly kMaxStoredButtons, and
    // that menu holds kMaxStoredButtons items, the most one menu may have.
    WriteButtonsValue(strKey, StoredBarBytes(strKey, CWTKToolBar::kMaxStoredButtons - 1, nItems));
    ASSERT_TRUE(m_pBar->LoadState(kProfile));
    ASSERT_EQ(CWTKToolBar::kMaxStoredButtons, m_pBar->GetCount());
    auto* pMenu = dynamic_cast<CWTKToolbarMenuButton*>(m_pBar->GetButton(m_pBar->GetCount() - 1));
    ASSERT_NE(nullptr, pMenu);
    EXPECT_EQ(nItems, pMenu->GetCommands().GetCount());
    CString strName;
    m_pBar->GetWindowText(strName);
    // The name comes from the stored value, not from SetUp's Standard.
    EXPECT_EQ(CString("Stored"), strName);
}

// A workspace that keeps original items reconciles a saved bar with the resource of a later
// run: the user's changes stay, commands the resource lost leave the bar, new ones come in at
// their resource place. The same resource again changes nothing.
TEST_F(ToolBarStateTest, OriginalItemsReconcileASavedBarWithTheNextResource)
{
    // TRUE keeps original items, which makes each load below reconcile the saved bar with the
    // resource.
    CWTKWorkspace workspace(TRUE);
    // The first run: the user removed Save and moved Print to the front.
    ASSERT_TRUE(m_pBar->RemoveButton(2));
    CWTKToolbarButton print;
    // Print, the last button, is copied before it is removed and then put back at index 0.
    print.CopyFrom(*m_pBar->GetButton(m_pBar->GetCount() - 1));
    ASSERT_TRUE(m_pBar->RemoveButton(m_pBar->GetCount() - 1));
    ASSERT_EQ(m_pBar->InsertButton(print, 0), 0);
    const std::vector<UINT> customised = ButtonIds(*m_pBar);
    ASSERT_TRUE(m_pBar->SaveState(kProfile));

    // With the next resource the expected list still starts with the moved Print and has no Save,
    // so both of the user's changes outlive the resource change.
    struct Run {
        const char* what;
        UINT uiResID;
        std::vector<UINT> expected;
        BOOL bChanged;
    } runs[] = {
        {"the same resource", IDR_TEST_TOOLBAR, customised, FALSE},
        {"the next resource",
         IDR_TEST_TOOLBAR_NEXT,
         {ID_TEST_PRINT, ID_TEST_NEW, ID_TEST_OPEN, 0, ID_TEST_CUT, ID_TEST_ITALIC, ID_TEST_PASTE, 0, ID_TEST_BOLD},
         TRUE},
    };
    for (const Run& run : runs) {
        CStateTestBar next;
        ASSERT_TRUE(next.Create(m_pFrame, WS_CHILD | CBRS_TOP, 0xE803));
        ASSERT_TRUE(next.LoadToolBar(run.uiResID, 0, 0, FALSE, 0, 0, IDB_TEST_TOOLBAR)) << run.what;
        ASSERT_TRUE(next.LoadState(kProfile)) << run.what;
        EXPECT_EQ(ButtonIds(next), run.expected) << run.what;
        EXPECT_EQ(next.IsOriginalItemsChanged(), run.bChanged) << run.what;
        const int iItalic = next.CommandToIndex(ID_TEST_ITALIC);
        if (iItalic >= 0) {
            // A button found for Italic has to carry its command's default image.
            EXPECT_EQ(next.GetButton(iItalic)->GetImage(), CWTKToolBar::GetDefaultImage(ID_TEST_ITALIC));
        }
        next.DestroyWindow();
    }

    // Without the option the saved bar comes back as it was saved.
    CWTKWorkspace plain;
    CStateTestBar next;
    ASSERT_TRUE(next.Create(m_pFrame, WS_CHILD | CBRS_TOP, 0xE803));
    ASSERT_TRUE(next.LoadToolBar(IDR_TEST_TOOLBAR_NEXT, 0, 0, FALSE, 0, 0, IDB_TEST_TOOLBAR));
    ASSERT_TRUE(next.LoadState(kProfile));
    EXPECT_EQ(ButtonIds(next), customised);
    EXPECT_FALSE(next.IsOriginalItemsChanged());
    next.DestroyWindow();
    // The other tests expect the default images of the first resource.
    ASSERT_TRUE(m_pBar->LoadToolBar(IDR_TEST_TOOLBAR));
}

TEST_F(ToolBarStateTest, KeyNamesRunTheIdsTogetherAndOurPairsStayApart)
{
    // 59392 is 0xE800; with no second id, the key ends in the bar id written in decimal.
    const CString strE800 = m_pBar->BuildStateKey(kProfile, 59392, static_cast<UINT>(-1));
    EXPECT_EQ(strE800.Right(16), CString("WTKToolBar-59392"));
    const CString strWithSecond = m_pBar->BuildStateKey(kProfile, 59392, 16);
    // The second id, 16, follows directly as 10, with no separator in between.
    EXPECT_EQ(strWithSecond.Right(18), CString("WTKToolBar-5939210"));

    // The pairs this program stores: the toolbars 0xE800-0xE81F alone, the menu bar with its
    // menu resources, and the context menus by their resource ids.
    std::set<std::string> keys;
    size_t nPairs = 0;
    // 32 toolbar ids plus 4 menu pairs: 36 distinct keys are expected.
    for (int nBar = 0xE800; nBar <= 0xE81F; nBar++, nPairs++)
        keys.insert(static_cast<LPCSTR>(m_pBar->BuildStateKey(kProfile, nBar, static_cast<UINT>(-1))));
    for (UINT uiMenu : {128u, 129u, 130u, 16102u}) {
        keys.insert(static_cast<LPCSTR>(m_pBar->BuildStateKey(kProfile, 0xE800, uiMenu)));
        nPairs++;
    }
    EXPECT_EQ(keys.size(), nPairs) << "no two pairs share a key";
}

TEST_F(ToolBarStateTest, ParametersAreClampedToKnownValues)
{
    // Saving first creates the parameters key with every value, so only the values overwritten
    // below differ from the saved ones.
    ASSERT_TRUE(CWTKToolBar::SaveParameters(kProfile));
    CString strKey;
    strKey.Format("%sWTKToolbarParameters", static_cast<LPCSTR>(BuildRegistryPath("WTKToolBars", kProfile)));
    {
        CWTKRegistryHolder holder;
        CWTKRegistry& reg = holder.Create(FALSE, FALSE);
        ASSERT_TRUE(reg.CreateKey(strKey));
        // Out-of-range values: 5 and -3 still load as TRUE, while an animation number with no
        // known meaning is read as None.
        reg.Write("Tooltips", 5);
        reg.Write("MenuAnimation", 7);
        reg.Write("MenuShadows", -3);
    }
    CWTKToolBar::LoadParameters(kProfile);
    EXPECT_EQ(WTKGetCommandBarSettings().bShowTooltips, TRUE);
    EXPECT_EQ(WTKGetCommandBarSettings().menuAnimation, WTKMenuAnimation::None) << "an unknown animation is none";
    EXPECT_EQ(WTKGetCommandBarSettings().bMenuShadows, TRUE);
    {
        CWTKRegistryHolder holder;
        CWTKRegistry& reg = holder.Create(FALSE, FALSE);
        ASSERT_TRUE(reg.CreateKey(strKey));
        reg.Write("MenuAnimation", 2);
    }
    // 2 is a known animation value, and this load reports success.
    EXPECT_TRUE(CWTKToolBar::LoadParameters(kProfile));
    EXPECT_EQ(WTKGetCommandBarSettings().menuAnimation, WTKMenuAnimation::Slide);
    {
        CWTKRegistryHolder holder;
        CWTKRegistry& reg = holder.Create(FALSE, FALSE);
        ASSERT_TRUE(reg.CreateKey(strKey));
        reg.DeleteValue("MenuAnimation");
    }
    // With the value deleted, LoadParameters returns FALSE.
    EXPECT_FALSE(CWTKToolBar::LoadParameters(kProfile));
    EXPECT_EQ(WTKGetCommandBarSettings().menuAnimation, WTKMenuAnimation::None)
        << "a key without the value: no animation";
    CWTKRegistryHolder holder;
    // Deletes the key so later runs start without these values.
    holder.Create(FALSE, FALSE).DeleteKey(strKey);
}

}  // namespace
