// The "Button Appearance" dialog over a real toolbar button and a user images strip: its start
// state for several buttons, the refusals of OK (16001, 16002) through the scripted message box,
// what OK gives the button, and New, which runs the image editor and adds the image to the user
// strip. The program runs with a poisoned heap, so a list that reached a deleted button would
// crash it.
#include "AppearanceTestSupport.h"

#include "customisation/ButtonImageEditDialog.h"
#include "customisation/WTKButtonAppearanceDialog.h"
#include "customisation/WTKColorMenuButton.h"
#include "customisation/WTKToolbarCustomize.h"
#include "command_bars/WTKCommandManager.h"
#include "command_bars/WTKToolBar.h"
#include "command_bars/WTKToolbarButton.h"
#include "foundation/WTKGlobalData.h"
#include "foundation/WTKImageStrip.h"

#include "Canvas.h"
#include "gdi/DC.h"
#include "Files.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// kStandardImage indexes the shared toolbar strip that SetUpTestSuite fills with 4 images.
// kUserImages is the size of each test's user strip.
constexpr int kUserImages = 12;
constexpr int kStandardImage = 2;

void FillStrip(CWTKImageStrip& strip, int nImages, COLORREF clrBase)
{
    CBitmap bitmap;
    MakeBitmap(bitmap, 16 * nImages, 15, RGB(192, 192, 192));
    for (int i = 0; i < nImages; i++) {
        const COLORREF clr = RGB(GetRValue(clrBase) ^ (i * 20), GetGValue(clrBase), GetBValue(clrBase) ^ (i * 12));
        for (int k = 2; k < 13; k++) {
            SetBitmapPixel(bitmap, 16 * i + k, k, clr);
            SetBitmapPixel(bitmap, 16 * i + 14 - k, k, clr);
            SetBitmapPixel(bitmap, 16 * i + k, 2, clr);
            SetBitmapPixel(bitmap, 16 * i + k, 12, clr);
        }
    }
    strip.AddImage(static_cast<HBITMAP>(bitmap.GetSafeHandle()));
}

// A customisation sheet with an image editor of its own: it paints the image red and answers
// as told.
class CEditingSheet : public CWTKToolbarCustomize {
public:
    CEditingSheet() : CWTKToolbarCustomize(nullptr) {}
    // The override counts calls, records the depth and the incoming pixel at (2, 2), and paints
    // m_ptPaint red only when m_bEdits. The return value tells the dialog whether the sheet did
    // the editing.
    BOOL OnEditToolbarMenuImage(CWnd*, CBitmap& bitmap, int nBitsPerPixel) override
    {
        m_nCalls++;
        m_nBitsPerPixel = nBitsPerPixel;
        m_clrSeen = BitmapPixel(bitmap, 2, 2);
        if (m_bEdits)
            SetBitmapPixel(bitmap, m_ptPaint.x, m_ptPaint.y, kRed);
        return m_bEdits;
    }
    CPoint m_ptPaint {0, 0};
    COLORREF m_clrSeen = CLR_INVALID;
    int m_nCalls = 0;
    int m_nBitsPerPixel = 0;
    BOOL m_bEdits = TRUE;
};

// The sheet stands registered for as long as the object lives.
class SheetRegistration {
public:
    // The destructor clears the slot even when an ASSERT leaves the test early, so later tests see
    // no sheet.
    explicit SheetRegistration(CWTKToolbarCustomize* pSheet) { WTKProcessPointer<CWTKToolbarCustomize>() = pSheet; }
    ~SheetRegistration() { WTKProcessPointer<CWTKToolbarCustomize>() = nullptr; }
    SheetRegistration(const SheetRegistration&) = delete;
    SheetRegistration& operator=(const SheetRegistration&) = delete;
};

// A pixel of one image of a strip as the strip draws it.
COLORREF StripPixel(CWTKImageStrip& strip, int iImage, int x, int y)
{
    // The image is drawn onto a white 16x15 bitmap; if PrepareDraw fails, the white background
    // pixel is returned.
    CBitmap bitmap;
    MakeBitmap(bitmap, 16, 15, kWhite);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    HGDIOBJ hOld = dc.SelectObject(bitmap.GetSafeHandle());
    WTKDrawState ds;
    if (strip.PrepareDraw(ds)) {
        strip.Draw(&dc, 0, 0, iImage);
        strip.EndDraw(ds);
    }
    dc.SelectObject(hOld);
    return BitmapPixel(bitmap, x, y);
}

int EightBitsPerPixel()
{
    // The test installs this as the screen depth function, so the depth handed to the sheet is
    // known.
    return 8;
}

class AppearanceDialogTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The shared strip belongs to the process and is filled only when empty, with base RGB(0,
        // 0, 160); SharedImageColour relies on that base.
        if (CWTKToolBar::GetImages()->GetCount() == 0)
            FillStrip(*CWTKToolBar::GetImages(), 4, RGB(0, 0, 160));
    }
    void SetUp() override
    {
        ASSERT_TRUE(m_host.CreateHost(200, 100, "Host"));
        FillStrip(m_images, kUserImages, RGB(160, 40, 0));
        // The text after the tab is the accelerator. The dialog shows only the part before it, and
        // OK keeps the accelerator.
        m_button = std::make_unique<CWTKToolbarButton>(ID_TEST_COMMAND, kStandardImage, "&Test\tCtrl+T");
        m_button->m_bText = TRUE;
    }
    void TearDown() override
    {
        // The dialog goes before the host window that is its parent, then pending messages are
        // pumped so nothing reaches a destroyed window.
        m_dialog.reset();
        m_host.DestroyWindow();
        PumpPending();
    }

    CWTKButtonAppearanceDialog& Open(CWTKImageStrip* pImages, BOOL bMenuItem = FALSE, int iStart = 0)
    {
        // The dialog is modeless. Assigning m_dialog destroys any dialog left by the previous
        // Open.
        m_dialog = std::make_unique<CWTKButtonAppearanceDialog>(m_button.get(), pImages, &m_host, iStart, bMenuItem);
        EXPECT_TRUE(m_dialog->Create(CWTKButtonAppearanceDialog::IDD, &m_host));
        m_dialog->ShowWindow(SW_SHOW);
        return *m_dialog;
    }
    HWND Item(UINT nID) const { return ::GetDlgItem(m_dialog->m_hWnd, static_cast<int>(nID)); }
    bool Enabled(UINT nID) const { return ::IsWindowEnabled(Item(nID)) != FALSE; }
    bool Checked(UINT nID) const { return ::SendMessageA(Item(nID), BM_GETCHECK, 0, 0) == BST_CHECKED; }
    void Press(UINT nID) { ::SendMessageA(Item(nID), BM_CLICK, 0, 0); }
    std::string Text(UINT nID) const
    {
        char sz[128] = "";
        ::GetWindowTextA(Item(nID), sz, sizeof(sz));
        return sz;
    }

    CTestHost m_host;
    CWTKImageStrip m_images;
    std::unique_ptr<CWTKToolbarButton> m_button;
    std::unique_ptr<CWTKButtonAppearanceDialog> m_dialog;
};

TEST_F(AppearanceDialogTest, StartsFromTheButton)
{
    struct Case {
        const char* what;
        BOOL bImage;
        BOOL bText;
        BOOL bMenuItem;
        bool bWithStrip;
        UINT nShown;
        bool bImageOnlyEnabled;
        bool bListEnabled;
    };
    // The cases expect the following. A button with neither image nor text shows as text only. A
    // menu item disables image only. User image is enabled only with a strip, an image and no menu
    // item. The image list starts disabled because the default image is checked.
    const Case cases[] = {
        {"image and text", TRUE, TRUE, FALSE, true, IDC_WTK_IMAGE_AND_TEXT, true, false},
        {"image only", TRUE, FALSE, FALSE, true, IDC_WTK_IMAGE_ONLY, true, false},
        {"text only", FALSE, TRUE, FALSE, true, IDC_WTK_TEXT_ONLY, true, false},
        {"neither: text is forced", FALSE, FALSE, FALSE, true, IDC_WTK_TEXT_ONLY, true, false},
        {"menu item", TRUE, TRUE, TRUE, true, IDC_WTK_IMAGE_AND_TEXT, false, false},
        {"no user images", TRUE, FALSE, FALSE, false, IDC_WTK_IMAGE_ONLY, true, false},
    };
    for (const Case& c : cases) {
        m_button->m_bImage = c.bImage;
        m_button->m_bText = c.bText;
        Open(c.bWithStrip ? &m_images : nullptr, c.bMenuItem);
        EXPECT_TRUE(Checked(c.nShown)) << c.what;
        EXPECT_TRUE(Checked(IDC_WTK_DEFAULT_IMAGE)) << c.what;
        EXPECT_EQ(Enabled(IDC_WTK_IMAGE_ONLY), c.bImageOnlyEnabled) << c.what;
        EXPECT_EQ(Enabled(IDC_WTK_USER_IMAGES), c.bListEnabled) << c.what;
        EXPECT_EQ(Enabled(IDC_WTK_USER_IMAGE), c.bWithStrip && c.bImage && !c.bMenuItem) << c.what;
        EXPECT_EQ(Enabled(IDC_WTK_BUTTON_TEXT), c.bText || !c.bImage) << c.what;
        EXPECT_EQ(Text(IDC_WTK_BUTTON_TEXT), "&Test") << c.what;
        EXPECT_EQ(Text(IDC_WTK_DESCRIPTION), "Opens the test document") << c.what;
        // The list holds one button per user image, and none without a strip.
        const size_t nListed = c.bWithStrip ? static_cast<size_t>(kUserImages) : 0;
        EXPECT_EQ(m_dialog->GetImageList().GetButtons().size(), nListed) << c.what;
        m_dialog.reset();
    }

    // A user-image button lists from the first user image asked for, its own image selected.
    m_button->m_bUserButton = TRUE;
    m_button->SetImage(7);
    m_button->m_bImage = TRUE;
    Open(&m_images, FALSE, 3);
    EXPECT_TRUE(Checked(IDC_WTK_USER_IMAGE));
    EXPECT_EQ(m_dialog->GetImageList().GetButtons().size(), static_cast<size_t>(kUserImages - 3));
    ASSERT_NE(m_dialog->GetImageList().GetSelectedButton(), nullptr);
    EXPECT_EQ(m_dialog->GetImageList().GetSelectedButton()->GetImage(), 7);
    EXPECT_TRUE(Enabled(IDC_WTK_USER_IMAGES));
    EXPECT_TRUE(Enabled(IDC_WTK_EDIT_IMAGE));
}

// The colour of image i of the shared strip, as FillStrip draws it.
COLORREF SharedImageColour(int i)
{
    // This follows FillStrip with base RGB(0, 0, 160): red is 0 ^ (i * 20) and blue is 160 ^ (i *
    // 12). For example, i = 1 gives RGB(20, 0, 172).
    return RGB(i * 20, 0, 160 ^ (i * 12));
}

TEST_F(AppearanceDialogTest, TheDefaultImageIsTheButtonsOwnBeforeTheCommandManagers)
{
    constexpr int kOwnImage = 1;
    constexpr int kCommandImage = 3;
    // The command manager's image is saved so it can be put back at the end.
    const int iOldCommandImage = WTKGetCmdImage(ID_TEST_COMMAND, FALSE);
    CWTKCommandManager* pManager = WTKGetCmdMgr();
    pManager->ClearCmdImage(ID_TEST_COMMAND);
    pManager->SetCmdImage(ID_TEST_COMMAND, kCommandImage, FALSE);
    // The buttons keep their images to themselves: the command manager's stays kCommandImage.
    CWTKToolbarButton::SetRecordImages(FALSE);

    enum Kind { plain, userImage, colour };
    struct Case {
        const char* what;
        Kind kind;
        int iImage;
        COLORREF shown;
        COLORREF notShown;
    };
    // A button's own image wins over the command manager's, and -1 falls back to the manager's. A
    // user-image button's own index belongs to the user strip, so its default image is still the
    // manager's.
    const Case cases[] = {
        {"an image of its own", plain, kOwnImage, SharedImageColour(kOwnImage), SharedImageColour(kCommandImage)},
        {"no image of its own", plain, -1, SharedImageColour(kCommandImage), SharedImageColour(kOwnImage)},
        {"a user image", userImage, 5, SharedImageColour(kCommandImage), SharedImageColour(kOwnImage)},
        // The colour button draws its stripe under its image, as on its bar.
        {"a colour button", colour, kOwnImage, kRed, SharedImageColour(kCommandImage)},
    };
    for (const Case& c : cases) {
        if (c.kind == colour) {
            auto pColour = std::make_unique<CWTKColorMenuButton>(ID_TEST_COMMAND, "&Test\tCtrl+T");
            pColour->SetColor(kRed, FALSE);
            m_button = std::move(pColour);
        } else {
            m_button = std::make_unique<CWTKToolbarButton>(ID_TEST_COMMAND, -1, "&Test\tCtrl+T");
        }
        m_button->m_bUserButton = c.kind == userImage;
        m_button->SetImage(c.iImage);
        m_button->m_bText = TRUE;  // shown on its bar with its text: the default image has none
        Open(&m_images);
        // The area is repainted synchronously so the copied pixels are current.
        const HWND hArea = Item(IDC_WTK_DEFAULT_IMAGE_AREA);
        ::RedrawWindow(hArea, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        CRect rectArea;
        ::GetClientRect(hArea, rectArea);
        Canvas canvas(rectArea.Width(), rectArea.Height());
        ASSERT_TRUE(canvas.CopyFromWindow(hArea, false)) << c.what;
        EXPECT_TRUE(canvas.Contains(c.shown)) << c.what;
        EXPECT_FALSE(canvas.Contains(c.notShown)) << c.what;
        // (The colour button's drop-down arrow is drawn in the text colour.)
        if (c.kind != colour) {
            // The text colour is absent, so the default image was drawn without the button text.
            EXPECT_FALSE(canvas.Contains(WTKGetGlobalData().clrBtnText)) << c.what << ": no text";
        }
        m_dialog.reset();
    }

    // The global switches, colour records and command image are put back for the tests after this
    // one.
    CWTKToolbarButton::SetRecordImages(TRUE);
    CWTKColorMenuButton::ClearColorsByCmdID();
    pManager->ClearCmdImage(ID_TEST_COMMAND);
    if (iOldCommandImage >= 0)
        pManager->SetCmdImage(ID_TEST_COMMAND, iOldCommandImage, FALSE);
}

TEST_F(AppearanceDialogTest, RefusesOKWithoutAnImageOrAText)
{
    MessageBoxRecorder boxes;
    Open(&m_images);
    // Image only with a user image and nothing selected is refused; the recorder catches the
    // message box, and focus moves to the image list.
    Press(IDC_WTK_IMAGE_ONLY);
    Press(IDC_WTK_USER_IMAGE);
    EXPECT_TRUE(Enabled(IDC_WTK_NEW_IMAGE));
    EXPECT_FALSE(Enabled(IDC_WTK_EDIT_IMAGE)) << "no image selected yet";
    m_dialog->OnOK();
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], "You should select an image!");
    EXPECT_EQ(::GetFocus(), m_dialog->GetImageList().m_hWnd);

    boxes.Clear();
    // Image and text with empty text is the second refusal, and focus moves to the text box.
    Press(IDC_WTK_DEFAULT_IMAGE);
    Press(IDC_WTK_IMAGE_AND_TEXT);
    ::SetWindowTextA(Item(IDC_WTK_BUTTON_TEXT), "");
    m_dialog->OnOK();
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], "You should enter a text!");
    EXPECT_EQ(::GetFocus(), Item(IDC_WTK_BUTTON_TEXT));

    EXPECT_TRUE(::IsWindowVisible(m_dialog->m_hWnd)) << "the dialog stays open";
    // After both refusals the button keeps its text, standard image and non-user state.
    EXPECT_EQ(std::string(m_button->m_strText), "&Test\tCtrl+T");
    EXPECT_EQ(m_button->GetImage(), kStandardImage);
    EXPECT_FALSE(m_button->m_bUserButton);
}

TEST_F(AppearanceDialogTest, OKGivesTheButtonTheChosenImageAndText)
{
    MessageBoxRecorder boxes;
    Open(&m_images);
    Press(IDC_WTK_USER_IMAGE);
    // User image 5 and the new text are chosen; OK puts the old tab part back after the new text.
    ASSERT_TRUE(m_dialog->GetImageList().SelectButton(5));
    EXPECT_EQ(m_dialog->GetImage(), 5);
    EXPECT_TRUE(Enabled(IDC_WTK_EDIT_IMAGE));
    Press(IDC_WTK_IMAGE_AND_TEXT);
    ::SetWindowTextA(Item(IDC_WTK_BUTTON_TEXT), "Re&named");
    m_dialog->OnOK();
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_TRUE(m_button->m_bUserButton);
    EXPECT_EQ(m_button->GetImage(), 5);
    EXPECT_TRUE(m_button->m_bImage);
    EXPECT_TRUE(m_button->m_bText);
    EXPECT_EQ(std::string(m_button->m_strText), "Re&named\tCtrl+T") << "the accelerator text is kept";
}

TEST_F(AppearanceDialogTest, NewAddsTheEditedImageToTheUserStripAndSelectsIt)
{
    MessageBoxRecorder boxes;
    Open(&m_images);
    Press(IDC_WTK_USER_IMAGE);
    {
        // The scripted editor cancels once: it runs, but the strip stays at kUserImages.
        EditDialogScript editor(IDCANCEL);
        Press(IDC_WTK_NEW_IMAGE);
        EXPECT_EQ(editor.Count(), 1);
    }
    EXPECT_EQ(m_images.GetCount(), kUserImages) << "a cancelled image is not added";
    {
        // Two accepted edits add images 12 and 13. The list is rebuilt with each image at its own
        // index, and the last one added is selected.
        EditDialogScript editor(IDOK);
        Press(IDC_WTK_NEW_IMAGE);
        Press(IDC_WTK_NEW_IMAGE);
        EXPECT_EQ(editor.Count(), 2);
    }
    EXPECT_TRUE(boxes.Texts().empty());
    ASSERT_EQ(m_images.GetCount(), kUserImages + 2);
    const auto& listed = m_dialog->GetImageList().GetButtons();
    ASSERT_EQ(listed.size(), static_cast<size_t>(kUserImages + 2));
    for (size_t i = 0; i < listed.size(); i++)
        EXPECT_EQ(listed[i]->GetImage(), static_cast<int>(i));
    ASSERT_NE(m_dialog->GetImageList().GetSelectedButton(), nullptr);
    EXPECT_EQ(m_dialog->GetImageList().GetSelectedButton()->GetImage(), kUserImages + 1);
    EXPECT_EQ(m_dialog->GetImage(), kUserImages + 1);
    EXPECT_TRUE(Enabled(IDC_WTK_EDIT_IMAGE));
    // Painting the rebuilt list touches every listed button, which would reach freed memory on the
    // poisoned heap if any were stale.
    m_dialog->GetImageList().RedrawWindow();
}

TEST_F(AppearanceDialogTest, AsksTheCustomisationSheetFirst)
{
    MessageBoxRecorder boxes;
    CEditingSheet sheet;
    SheetRegistration registration(&sheet);
    // The old depth function is restored after the scripted part.
    const auto pfnOldDepth = CButtonImageEditDialog::SetScreenDepthFunction(EightBitsPerPixel);
    Open(&m_images);
    Press(IDC_WTK_USER_IMAGE);
    {
        EditDialogScript editor(IDOK);
        Press(IDC_WTK_NEW_IMAGE);
        // The first New is handled by the sheet, so the scripted editor never opens. Once the
        // sheet declines, the editor runs, and both images are added.
        EXPECT_EQ(editor.Count(), 0) << "the sheet edited the image";
        sheet.m_bEdits = FALSE;
        Press(IDC_WTK_NEW_IMAGE);
        EXPECT_EQ(editor.Count(), 1) << "the sheet declined: the editor runs";
    }
    CButtonImageEditDialog::SetScreenDepthFunction(pfnOldDepth);
    EXPECT_EQ(sheet.m_nCalls, 2);
    EXPECT_EQ(sheet.m_nBitsPerPixel, 8);
    ASSERT_EQ(m_images.GetCount(), kUserImages + 2);
    // Image 12 is the sheet's result, painted red at its default point (0, 0).
    EXPECT_EQ(StripPixel(m_images, kUserImages, 0, 0), kRed) << "the sheet's result is what the strip gets";
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(AppearanceDialogTest, EditReplacesTheSelectedImageOfAUserImagesFile)
{
    char szTemp[MAX_PATH] = "";
    ::GetTempPathA(MAX_PATH, szTemp);
    // The temporary file name carries the process id, and the 4-image strip is written to it and
    // loaded back as a user images file.
    const std::string path = std::string(szTemp) + "wtk_appearance_" + std::to_string(::GetCurrentProcessId()) + ".bmp";
    {
        CWTKImageStrip source;
        FillStrip(source, 4, RGB(160, 40, 0));
        HGLOBAL hDIB = BitmapToDIB(source.GetImageWell());
        ASSERT_NE(hDIB, nullptr);
        ASSERT_TRUE(WriteDIBToFile(path.c_str(), hDIB));
        ::GlobalFree(hDIB);
    }
    CWTKImageStrip userImages;
    ASSERT_TRUE(userImages.LoadFromFile(path.c_str()));
    ASSERT_EQ(userImages.GetCount(), 4);
    const COLORREF clrImage2 = StripPixel(userImages, 2, 2, 2);

    MessageBoxRecorder boxes;
    CEditingSheet sheet;
    // The sheet paints (1, 7) red. Only image 2 may change there; images 1 and 3 are checked at
    // the same point, and the count stays 4.
    sheet.m_ptPaint = CPoint(1, 7);
    SheetRegistration registration(&sheet);
    Open(&userImages);
    Press(IDC_WTK_USER_IMAGE);
    ASSERT_TRUE(m_dialog->GetImageList().SelectButton(2));
    Press(IDC_WTK_EDIT_IMAGE);
    EXPECT_EQ(sheet.m_nCalls, 1);
    EXPECT_EQ(sheet.m_clrSeen, clrImage2) << "the editor gets the selected image";
    EXPECT_EQ(StripPixel(userImages, 2, 1, 7), kRed);
    EXPECT_NE(StripPixel(userImages, 1, 1, 7), kRed);
    EXPECT_NE(StripPixel(userImages, 3, 1, 7), kRed);
    EXPECT_EQ(userImages.GetCount(), 4);
    EXPECT_TRUE(boxes.Texts().empty());
    m_dialog.reset();
    ::DeleteFileA(path.c_str());
}

TEST_F(AppearanceDialogTest, GalleryButtonAppearance)
{
    // A user image is selected and the list focused; PumpPending lets painting finish before the
    // screenshot is taken.
    m_button->m_bUserButton = TRUE;
    m_button->SetImage(4);
    m_button->m_bImage = TRUE;
    Open(&m_images);
    m_dialog->ShowWindow(SW_SHOW);
    m_dialog->GetImageList().SetFocus();
    PumpPending();
    EXPECT_TRUE(SaveWindowScreenshot(m_dialog->m_hWnd, "gallery_button_appearance.png"));
}

}  // namespace
