/*
 * Checks CIconResourceImage against the system's icon loading in the loaded content module. For
 * each contents icon, the image read from the data and the one loaded with LoadImageA go into
 * separate one-image lists. Each list is drawn in three styles onto canvases filled with one
 * background, and the pixels must match. The second test checks that a missing icon and a size
 * with no readable image both fail Load and add nothing.
 */
#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

#include "Canvas.h"
#include "ContentModule.h"
#include "IconResourceImage.h"
#include "TopicTable.h"
#include "gdi/ImageList.h"

namespace {

// Must be a colour no icon pixel uses, so any pixel wrongly left transparent or opaque shows as a
// difference.
constexpr COLORREF kBackground = RGB(255, 0, 255);

// The list's one image drawn over a background that no icon pixel has.
void DrawImage(HIMAGELIST hList, UINT nStyle, Canvas& canvas)
{
    ImageList_Draw(hList, 0, canvas.Handle(), 0, 0, nStyle);
    // Flushes the drawing into the canvas bits before they are compared.
    GdiFlush();
}

TEST(IconResourceImage, AddsTheSameImageAsTheSystemsIconForEachContentsIcon)
{
    const HMODULE hModule = TheContentModule().hModule;
    ASSERT_NE(hModule, nullptr);
    for (UINT nIconId : kContentsIcons) {
        SCOPED_TRACE(nIconId);
        CImageList fromIcon;
        ASSERT_TRUE(fromIcon.Create(kIconSize, kIconSize, ILC_COLOR16 | ILC_MASK, 1, 0));
        const std::unique_ptr<std::remove_pointer_t<HICON>, decltype(&DestroyIcon)> icon(
            static_cast<HICON>(
                LoadImageA(hModule, MAKEINTRESOURCEA(nIconId), IMAGE_ICON, kIconSize, kIconSize, LR_DEFAULTCOLOR)),
            &DestroyIcon);
        // Image 0 in a fresh list, the one DrawImage draws.
        ASSERT_EQ(fromIcon.Add(icon.get()), 0);

        CImageList fromData;
        ASSERT_TRUE(fromData.Create(kIconSize, kIconSize, ILC_COLOR16 | ILC_MASK, 1, 0));
        CIconResourceImage image;
        ASSERT_TRUE(image.Load(hModule, MAKEINTRESOURCEA(nIconId), kIconSize, kIconSize));
        ASSERT_EQ(image.AddTo(fromData), 0);

        // The normal and transparent styles draw the colour image through the mask, and ILD_MASK
        // draws the mask alone, so each bitmap is checked.
        for (UINT nStyle : {ILD_NORMAL, ILD_TRANSPARENT, ILD_MASK}) {
            SCOPED_TRACE(nStyle);
            Canvas expected(kIconSize, kIconSize, kBackground);
            Canvas actual(kIconSize, kIconSize, kBackground);
            DrawImage(fromIcon, nStyle, expected);
            DrawImage(fromData, nStyle, actual);
            EXPECT_TRUE(actual.SamePixels(expected));
        }
    }
}

// What it cannot read is left to the icon path: no image, and nothing added.
TEST(IconResourceImage, ReadsNothingWhereThereIsNoPlainImageOfThatSize)
{
    const HMODULE hModule = TheContentModule().hModule;
    ASSERT_NE(hModule, nullptr);
    const struct {
        const char* what;
        LPCSTR id;
        int size;
    } cases[] = {
        {"no such icon", MAKEINTRESOURCEA(1), kIconSize},
        {"an image of another size", MAKEINTRESOURCEA(kContentsIcons[0]), 2 * kIconSize},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CImageList list;
        ASSERT_TRUE(list.Create(kIconSize, kIconSize, ILC_COLOR16 | ILC_MASK, 1, 0));
        CIconResourceImage image;
        EXPECT_FALSE(image.Load(hModule, c.id, c.size, c.size));
        // After a failed Load there is nothing to add, and the list stays empty.
        EXPECT_EQ(image.AddTo(list), -1);
        EXPECT_EQ(list.GetImageCount(), 0);
    }
}

}  // namespace
