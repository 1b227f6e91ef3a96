// The colour menu button: its archive with and without a workspace and under each saved version
// (the layout values written and read by one rule), damaged counts, buttons of one command in
// step, and its colour stripe.
#include "ColorTestSupport.h"

#include "Canvas.h"

#include "customisation/WTKColorMenuButton.h"

#include "foundation/WTKGlobalData.h"
#include "foundation/WTKWorkspace.h"
#include "foundation/tests/VersionedWorkspace.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

void Configure(CWTKColorMenuButton& button)
{
    // Seven colours, four columns, tear-off and the three extra buttons, so each field
    // ExpectSameOptions compares carries something.
    button.SetColors(MakeColours(7));
    button.SetColumnsNumber(4);
    button.EnableTearOff(0xE900 + 7, 3, 2);
    button.EnableAutomaticButton("Automatic", RGB(1, 2, 3));
    button.EnableOtherButton("More Colors...", FALSE);
    button.EnableDocumentColors("Document's Colors");
}

void ExpectSameOptions(const CWTKColorMenuButton& a, const CWTKColorMenuButton& b, bool bLayout)
{
    WTKColorBarSettings sa;
    WTKColorBarSettings sb;
    a.GetSettings(sa);
    b.GetSettings(sb);
    ASSERT_EQ(sa.colors.GetSize(), sb.colors.GetSize());
    for (INT_PTR i = 0; i < sa.colors.GetSize(); i++)
        EXPECT_EQ(sa.colors[i], sb.colors[i]) << "colour " << i;
    EXPECT_EQ(sa.nColumns, sb.nColumns);
    // When the layout values are not in the record, the copy must read -1 for both, whatever the
    // source holds.
    EXPECT_EQ(bLayout ? sa.nVertDockColumns : -1, sb.nVertDockColumns);
    EXPECT_EQ(bLayout ? sa.nHorzDockRows : -1, sb.nHorzDockRows);
    EXPECT_STREQ(sa.strAutoColor, sb.strAutoColor);
    EXPECT_STREQ(sa.strOtherColor, sb.strOtherColor);
    EXPECT_STREQ(sa.strDocColors, sb.strDocColors);
    EXPECT_EQ(sa.colorAutomatic, sb.colorAutomatic);
    EXPECT_EQ(sa.bStdColorDlg, sb.bStdColorDlg);
}

// The record an old toolkit wrote: the menu button's own, then the colour fields without the
// two layout values.
std::string OldRecord(const CWTKColorMenuButton& button)
{
    return StoreArchive([&](CArchive& ar) {
        // A plain menu button with the same ID and text, so its own archive is the same as the
        // colour button's base part.
        CWTKToolbarMenuButton base(button.m_nID, nullptr, -1, button.m_strText);
        base.Serialize(ar);
        WTKColorBarSettings s;
        button.GetSettings(s);
        ar << static_cast<DWORD>(s.colors.GetSize());
        for (INT_PTR i = 0; i < s.colors.GetSize(); i++)
            ar << static_cast<DWORD>(s.colors[i]);
        ar << static_cast<DWORD>(s.nColumns);
        // The three flags are always written as TRUE here.
        ar << static_cast<DWORD>(TRUE) << static_cast<DWORD>(TRUE) << static_cast<DWORD>(TRUE);
        ar << s.strAutoColor << s.strOtherColor << s.strDocColors;
        ar << static_cast<DWORD>(s.colorAutomatic) << static_cast<DWORD>(s.bStdColorDlg);
    });
}

// The length of a record laid out field by field: the menu button's own archive, the colour
// count and colours, the columns, the two layout values when present, three flags, three texts,
// the automatic colour and the dialog flag.
size_t RecordLength(CWTKColorMenuButton& button, bool bLayout)
{
    WTKColorBarSettings s;
    button.GetSettings(s);
    // The qualified call runs only the base class Serialize, which measures the menu-button part
    // alone.
    const size_t nMenuButton = StoreArchive([&](CArchive& ar) { button.CWTKToolbarMenuButton::Serialize(ar); }).size();
    // The texts are measured through an archive, because their stored length depends on the text.
    const size_t nTexts =
        StoreArchive([&](CArchive& ar) { ar << s.strAutoColor << s.strOtherColor << s.strDocColors; }).size();
    const size_t nColours = static_cast<size_t>(s.colors.GetSize());
    // With 7 colours and the layout values there are 1 + 7 + 1 + 2 + 3 = 14 DWORDs (56 bytes),
    // plus 8 for the last two. Without the layout values it is 12 DWORDs, 48 bytes.
    return nMenuButton + sizeof(DWORD) * (1 + nColours + 1 + (bLayout ? 2 : 0) + 3) + nTexts + sizeof(DWORD) * 2;
}

TEST(ColorMenuButtonArchive, RoundTripsWithAndWithoutAWorkspace)
{
    // The layout values are written and read only under a workspace whose version record is
    // newer than 4.70: without a workspace or a record they are absent and read back as -1.
    struct Case {
        const char* pszName;
        int nMajor;  // 0: no workspace
        int nMinor;
        bool bLayout;
    } cases[] = {{"no workspace", 0, 0, false},
                 {"no version record", -1, -1, false},
                 {"workspace 4.70", 4, 70, false},
                 {"workspace 4.71", 4, 71, true},
                 {"workspace 5.0", 5, 0, true},
                 {"current workspace", CWTKWorkspace::kVersionMajor, CWTKWorkspace::kVersionMinor, true}};
    // The cases assume that no workspace exists at the start.
    ASSERT_EQ(nullptr, WTKGetWorkspace());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        // The workspace is destroyed at the end of each case, so the next case starts without one.
        std::unique_ptr<CVersionedWorkspace> pWorkspace;
        if (c.nMajor != 0)
            pWorkspace = std::make_unique<CVersionedWorkspace>(c.nMajor, c.nMinor);
        CWTKColorMenuButton source(ID_COLOUR_TEXT, "Text Colour");
        Configure(source);
        const std::string bytes = StoreArchive([&](CArchive& ar) { source.Serialize(ar); });
        // The length shows whether the two layout values were written.
        EXPECT_EQ(RecordLength(source, c.bLayout), bytes.size());
        CWTKColorMenuButton copy;
        ASSERT_TRUE(LoadArchive(bytes, [&](CArchive& ar) { copy.Serialize(ar); }));
        ExpectSameOptions(source, copy, c.bLayout);
        EXPECT_EQ(ID_COLOUR_TEXT, copy.m_nID);
    }
}

TEST(ColorMenuButtonArchive, OldSavedStateHasNoLayoutValues)
{
    struct Case {
        int nMajor;
        int nMinor;
    } cases[] = {{4, 70}, {4, 0}, {3, 99}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "version " << c.nMajor << "." << c.nMinor);
        // The workspace lives only for this case and gives the version the load is read under.
        CVersionedWorkspace workspace(c.nMajor, c.nMinor);
        CWTKColorMenuButton source(ID_COLOUR_TEXT, "Text Colour");
        Configure(source);
        const std::string bytes = OldRecord(source);
        CWTKColorMenuButton copy;
        ASSERT_TRUE(LoadArchive(bytes, [&](CArchive& ar) { copy.Serialize(ar); }));
        ExpectSameOptions(source, copy, false);
    }
}

TEST(ColorMenuButtonArchive, DamagedCountsAreRefused)
{
    CWTKColorMenuButton source(ID_COLOUR_TEXT, "Text Colour");
    Configure(source);
    const std::string good = StoreArchive([&](CArchive& ar) { source.Serialize(ar); });
    // Its length is the offset of the colour count, which follows the menu button's own archive.
    const std::string base = StoreArchive([&](CArchive& ar) {
        CWTKToolbarMenuButton plain(ID_COLOUR_TEXT, nullptr, -1, "Text Colour");
        plain.Serialize(ar);
    });
    struct Case {
        const char* pszName;
        DWORD dwCount;
    } cases[] = {{"count beyond the data", 0x00100000}, {"count near the top", 0xFFFFFFF0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        std::string damaged = good;
        // The count is overwritten in place, in the machine's byte order.
        damaged.replace(base.size(), sizeof(DWORD), reinterpret_cast<const char*>(&c.dwCount), sizeof(DWORD));
        CWTKColorMenuButton copy;
        EXPECT_FALSE(LoadArchive(damaged, [&](CArchive& ar) { copy.Serialize(ar); }));
        // A refused load leaves the copy with no colours.
        EXPECT_EQ(0, copy.GetColors().GetSize());
    }
    // Cut anywhere in the colour part: refused, never read past the end.
    for (size_t nCut = base.size(); nCut < good.size(); nCut += 3) {
        CWTKColorMenuButton copy;
        EXPECT_FALSE(LoadArchive(good.substr(0, nCut), [&](CArchive& ar) { copy.Serialize(ar); })) << nCut;
    }
}

TEST(ColorMenuButtonArchive, LoadedButtonTakesTheCommandsColour)
{
    // The per-command colour table is static and outlives a test, so it is emptied before and
    // after.
    CWTKColorMenuButton::ClearColorsByCmdID();
    CWTKColorMenuButton source(ID_COLOUR_FILL, "Fill Colour");
    const std::string bytes = StoreArchive([&](CArchive& ar) { source.Serialize(ar); });
    // Set after storing and before loading, so the copy's colour can only come from the table.
    CWTKColorMenuButton::SetColorByCmdID(ID_COLOUR_FILL, RGB(12, 34, 56));
    CWTKColorMenuButton copy;
    ASSERT_TRUE(LoadArchive(bytes, [&](CArchive& ar) { copy.Serialize(ar); }));
    EXPECT_EQ(RGB(12, 34, 56), copy.GetColor());
    CWTKColorMenuButton::ClearColorsByCmdID();
}

class ColorMenuButtonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The shared table is emptied before the frame and its buttons are made.
        CWTKColorMenuButton::ClearColorsByCmdID();
        m_pFrame = CreateColorFrame();
        ASSERT_NE(nullptr, m_pFrame);
    }
    void TearDown() override { CloseColourFrame(m_pFrame); }

    CColorTestFrame* m_pFrame = nullptr;
};

TEST_F(ColorMenuButtonTest, ButtonsAndBarsOfOneCommandStayInStep)
{
    CWTKToolBar& toolbar = m_pFrame->m_wndToolBar;
    CWTKColorMenuButton second(ID_COLOUR_TEXT, "Text Colour again");
    // The frame's toolbar already holds the text button at index 0 and the fill button at index 1,
    // so the inserted button lands at index 2.
    ASSERT_GE(toolbar.InsertButton(second), 0);
    auto* pFirst = dynamic_cast<CWTKColorMenuButton*>(toolbar.GetButton(0));
    auto* pFill = dynamic_cast<CWTKColorMenuButton*>(toolbar.GetButton(1));
    auto* pSecond = dynamic_cast<CWTKColorMenuButton*>(toolbar.GetButton(2));
    ASSERT_TRUE(pFirst && pFill && pSecond);
    CWTKColorBar bar;
    // A colour bar created with the same command ID as the two text buttons.
    ASSERT_TRUE(bar.CreateControl(m_pFrame, CRect(10, 80, 150, 180), ID_COLOUR_TEXT));

    // With notify TRUE the colour reaches every button and bar of ID_COLOUR_TEXT and the
    // per-command table.
    pFirst->SetColor(RGB(200, 0, 0), TRUE);
    EXPECT_EQ(RGB(200, 0, 0), pSecond->GetColor());
    EXPECT_EQ(RGB(200, 0, 0), bar.GetColor());
    EXPECT_EQ(static_cast<COLORREF>(-1), pFill->GetColor()) << "another command keeps its colour";

    pSecond->SetColor(RGB(0, 0, 200), TRUE);
    EXPECT_EQ(RGB(0, 0, 200), pFirst->GetColor());
    EXPECT_EQ(RGB(0, 0, 200), CWTKColorMenuButton::GetColorByCmdID(ID_COLOUR_TEXT));

    // With notify FALSE only pSecond changes.
    pSecond->SetColor(RGB(0, 200, 0), FALSE);
    EXPECT_EQ(RGB(0, 0, 200), pFirst->GetColor()) << "without notify only the button changes";
    bar.DestroyWindow();
}

TEST_F(ColorMenuButtonTest, StripeShowsTheColour)
{
    auto* pButton = dynamic_cast<CWTKColorMenuButton*>(m_pFrame->m_wndToolBar.GetButton(0));
    ASSERT_NE(nullptr, pButton);
    // The colour a disabled button's stripe is drawn in.
    const COLORREF clrGrey = WTKGetGlobalData().clrBtnShadow;
    struct Case {
        const char* pszName;
        COLORREF color;
        BOOL bDisabled;
        COLORREF expected;
    } cases[] = {
        {"a colour", RGB(255, 0, 0), FALSE, RGB(255, 0, 0)},
        {"automatic", static_cast<COLORREF>(-1), FALSE, RGB(0, 0, 0)},  // the automatic colour
        {"disabled", RGB(255, 0, 0), TRUE, clrGrey},
    };
    const CRect rect(0, 0, 60, 24);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        pButton->SetColor(c.color, FALSE);
        // The style is restored after drawing, so the next case does not start disabled.
        const UINT nOldStyle = pButton->m_nStyle;
        if (c.bDisabled)
            pButton->m_nStyle |= TBBS_DISABLED;
        // The magenta background makes any unpainted pixel stand out.
        Canvas canvas(rect.Width(), rect.Height(), RGB(255, 0, 255));
        pButton->OnDraw(canvas.DC(), rect, CWTKToolBar::GetImages(), TRUE, FALSE, FALSE, TRUE, TRUE);
        pButton->m_nStyle = nOldStyle;
        // A stripe 5 pixels high, 4 pixels in from the left, 4 up from the bottom.
        const CRect rectStripe(CWTKColorMenuButton::kStripeInset, rect.bottom - 4 - 5, rect.Width() / 2,
                               rect.bottom - 4);
        // Every pixel of the stripe must be the expected colour.
        EXPECT_EQ(rectStripe.Width() * rectStripe.Height(), canvas.Count(c.expected, rectStripe));
        // The pixel just left of the inset, at y 18, lies outside the stripe.
        EXPECT_NE(c.expected, canvas.Pixel(CWTKColorMenuButton::kStripeInset - 1, rect.bottom - 6));
    }
}

}  // namespace
