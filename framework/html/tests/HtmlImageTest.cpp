// The page's picture: GIF pictures drawn exactly as the system's picture loader drew them, every
// picture of the help module compared pixel by pixel; stretching and transparency on a
// background; other formats still left to that loader.
#include "Canvas.h"
#include "Files.h"
#include "GifTestImage.h"
#include "HtmlTestSupport.h"
#include "html/HtmlImage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// A colour no picture of the help pages uses, so that a transparent pixel shows.
constexpr COLORREF kPictureBackground = RGB(1, 254, 3);

struct ModulePicture {
    std::string name;
    std::string bytes;
};

BOOL CALLBACK CollectResourceName(HMODULE, LPCSTR, LPSTR name, LONG_PTR names)
{
    if (!IS_INTRESOURCE(name))
        reinterpret_cast<std::vector<std::string>*>(names)->push_back(name);
    return TRUE;
}

// The pictures (type "IMG") of a module beside the test program.
std::vector<ModulePicture> ModulePictures(const char* file)
{
    std::vector<ModulePicture> pictures;
    HMODULE module = LoadLibraryExA(ProgramFile(file).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (!module)
        return pictures;
    std::vector<std::string> names;
    EnumResourceNamesA(module, "IMG", CollectResourceName, reinterpret_cast<LONG_PTR>(&names));
    for (const std::string& name : names) {
        HRSRC resource = FindResourceA(module, name.c_str(), "IMG");
        HGLOBAL loaded = resource ? LoadResource(module, resource) : nullptr;
        const char* data = loaded ? static_cast<const char*>(LockResource(loaded)) : nullptr;
        if (data)
            pictures.push_back({std::string(file) + "/" + name, std::string(data, SizeofResource(module, resource))});
    }
    FreeLibrary(module);
    return pictures;
}

// The system's picture loader as the view used it for every picture: the bytes in a stream, the
// picture's size from its HIMETRIC size at 96 dots an inch, drawn at that size on the background.
std::unique_ptr<Canvas> DrawnBySystemLoader(const std::string& bytes)
{
    HGLOBAL global = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    if (!global)
        return nullptr;
    std::memcpy(GlobalLock(global), bytes.data(), bytes.size());
    GlobalUnlock(global);
    IStream* stream = nullptr;
    if (FAILED(CreateStreamOnHGlobal(global, TRUE, &stream))) {
        GlobalFree(global);
        return nullptr;
    }
    IPicture* picture = nullptr;
    HRESULT hr = OleLoadPicture(stream, LONG(bytes.size()), FALSE, IID_IPicture, reinterpret_cast<void**>(&picture));
    stream->Release();
    if (FAILED(hr) || !picture)
        return nullptr;
    OLE_XSIZE_HIMETRIC width = 0;
    OLE_YSIZE_HIMETRIC height = 0;
    picture->get_Width(&width);
    picture->get_Height(&height);
    auto canvas = std::make_unique<Canvas>(MulDiv(width, 96, 2540), MulDiv(height, 96, 2540), kPictureBackground);
    picture->Render(canvas->Handle(), 0, 0, canvas->Width(), canvas->Height(), 0, height, width, -height, nullptr);
    picture->Release();
    return canvas;
}

std::unique_ptr<Canvas> DrawnByHtmlImage(const CHtmlImage& image, COLORREF background)
{
    auto canvas = std::make_unique<Canvas>(image.Size().cx, image.Size().cy, background);
    image.Draw(canvas->Handle(), {0, 0, canvas->Width(), canvas->Height()});
    return canvas;
}

// "" when the expected drawing shows the same as the seen one from the origin on; else where and
// how they first differ.
std::string FirstDifference(const Canvas& seen, const Canvas& expected, POINT origin)
{
    if (origin.x + expected.Width() > seen.Width() || origin.y + expected.Height() > seen.Height())
        return "size " + std::to_string(seen.Width()) + " x " + std::to_string(seen.Height()) + ", expected " +
            std::to_string(expected.Width()) + " x " + std::to_string(expected.Height());
    for (int y = 0; y < expected.Height(); ++y)
        for (int x = 0; x < expected.Width(); ++x)
            if (seen.Pixel(origin.x + x, origin.y + y) != expected.Pixel(x, y)) {
                char text[96];
                wsprintfA(text, "pixel (%d, %d) is %06lX, expected %06lX", origin.x + x, origin.y + y,
                          seen.Pixel(origin.x + x, origin.y + y), expected.Pixel(x, y));
                return text;
            }
    return "";
}

// The same size and the same pixels.
std::string DrawingDifference(const Canvas& seen, const Canvas& expected)
{
    if (seen.Width() != expected.Width() || seen.Height() != expected.Height())
        return "size " + std::to_string(seen.Width()) + " x " + std::to_string(seen.Height()) + ", expected " +
            std::to_string(expected.Width()) + " x " + std::to_string(expected.Height());
    return seen.SamePixels(expected) ? "" : FirstDifference(seen, expected, {0, 0});
}

TEST(HtmlImage, DrawsEveryHelpPictureAsTheSystemLoaderDid)
{
    std::vector<ModulePicture> pictures = ModulePictures("PendrelEn.dll");
    ASSERT_EQ(pictures.size(), std::size_t(HELP_PICTURE_COUNT)) << "every picture of help_content/img in the module";
    for (ModulePicture& testPicture : ModulePictures(kTestModule))
        pictures.push_back(std::move(testPicture));
    for (const ModulePicture& picture : pictures) {
        ASSERT_EQ(picture.bytes.compare(0, 6, "GIF89a"), 0) << picture.name;
        CHtmlImage image;
        ASSERT_TRUE(image.Decode(picture.bytes)) << picture.name;
        std::unique_ptr<Canvas> expected = DrawnBySystemLoader(picture.bytes);
        ASSERT_TRUE(expected) << picture.name;
        EXPECT_EQ(DrawingDifference(*DrawnByHtmlImage(image, kPictureBackground), *expected), "") << picture.name;
    }
}

// Hand-made pictures with what the help pictures lack: transparency, interlacing, a local colour
// table, an image smaller than its screen.
TEST(HtmlImage, DrawsTransparentAndInterlacedPicturesAsTheSystemLoaderDid)
{
    std::vector<unsigned char> rows;
    for (int y = 0; y < 9; ++y)
        rows.insert(rows.end(), 6, static_cast<unsigned char>(y % 4));
    const struct {
        const char* name;
        GifTestImage image;
    } cases[] = {
        {"transparent",
         {.screenWidth = 4,
          .screenHeight = 3,
          .globalColours = {kRed, kBlue, kWhite, kBlack},
          .width = 4,
          .height = 3,
          .transparentIndex = 2,
          .indices = {0, 1, 2, 3, 2, 2, 1, 0, 3, 2, 0, 1}}},
        {"interlaced, local table",
         {.screenWidth = 6,
          .screenHeight = 9,
          .globalColours = {kRed, kBlue},
          .width = 6,
          .height = 9,
          .localColours = {kGreen, kWhite, kBlack, RGB(200, 100, 50)},
          .interlaced = true,
          .indices = rows}},
    };
    for (const auto& c : cases) {
        const std::string bytes = c.image.Bytes();
        CHtmlImage image;
        ASSERT_TRUE(image.Decode(bytes)) << c.name;
        std::unique_ptr<Canvas> expected = DrawnBySystemLoader(bytes);
        ASSERT_TRUE(expected) << c.name;
        EXPECT_EQ(DrawingDifference(*DrawnByHtmlImage(image, kPictureBackground), *expected), "") << c.name;
    }
}

// The system's loader (here) takes a GIF's size from its first image rather than from the screen
// the image lies on, and so moves the image to the top left corner. The screen is the picture's
// own size, as in a browser: the image keeps its place and the rest of the screen is transparent.
TEST(HtmlImage, PlacesAnImageOnItsScreen)
{
    const GifTestImage gif = {.screenWidth = 9,
                              .screenHeight = 7,
                              .globalColours = {kRed, kBlue, kWhite, kBlack},
                              .left = 2,
                              .top = 3,
                              .width = 4,
                              .height = 3,
                              .transparentIndex = 2,
                              .indices = {0, 1, 2, 3, 2, 2, 1, 0, 3, 2, 0, 1}};
    CHtmlImage image;
    ASSERT_TRUE(image.Decode(gif.Bytes()));
    ASSERT_EQ(image.Size().cx, 9);
    ASSERT_EQ(image.Size().cy, 7);
    std::unique_ptr<Canvas> canvas = DrawnByHtmlImage(image, kPictureBackground);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 9; ++x) {
            const COLORREF expected = gif.Expected(x, y);
            ASSERT_EQ(canvas->Pixel(x, y), expected == kGifTestTransparent ? kPictureBackground : expected)
                << "pixel (" << x << ", " << y << ")";
        }
}

TEST(HtmlImage, StretchesAndKeepsTheBackgroundBehindTransparentPixels)
{
    const COLORREF red = RGB(255, 0, 0), blue = RGB(0, 0, 255);
    // Red and transparent above, transparent and blue below; the screen's right column is not
    // covered by the image.
    const GifTestImage gif = {.screenWidth = 3,
                              .screenHeight = 2,
                              .globalColours = {red, blue, kWhite, kBlack},
                              .width = 2,
                              .height = 2,
                              .transparentIndex = 2,
                              .indices = {0, 2, 2, 1}};
    CHtmlImage image;
    ASSERT_TRUE(image.Decode(gif.Bytes()));
    EXPECT_EQ(image.Size().cx, 3);
    EXPECT_EQ(image.Size().cy, 2);
    Canvas canvas(50, 30, kGreen);
    SetStretchBltMode(canvas.Handle(), BLACKONWHITE);
    image.Draw(canvas.Handle(), {5, 5, 35, 25});  // ten times as large
    EXPECT_EQ(GetStretchBltMode(canvas.Handle()), BLACKONWHITE);
    EXPECT_EQ(canvas.Count(red, {5, 5, 15, 15}), 100);
    EXPECT_EQ(canvas.Count(blue, {15, 15, 25, 25}), 100);
    EXPECT_EQ(canvas.Count(red) + canvas.Count(blue), 200);
    EXPECT_EQ(canvas.Count(kGreen), 50 * 30 - 200);

    const GifTestImage opaque = {
        .screenWidth = 2, .screenHeight = 1, .globalColours = {red, blue}, .width = 2, .height = 1, .indices = {0, 1}};
    CHtmlImage plain;
    ASSERT_TRUE(plain.Decode(opaque.Bytes()));
    canvas.Fill(kGreen);
    plain.Draw(canvas.Handle(), {10, 10, 17, 13});  // an odd width: one column more of one colour
    EXPECT_EQ(canvas.Count(red) + canvas.Count(blue), 21);
    EXPECT_EQ(canvas.BoundsOfOther(kGreen), CRect(10, 10, 17, 13));
    EXPECT_EQ(canvas.Pixel(10, 10), red);
    EXPECT_EQ(canvas.Pixel(16, 12), blue);
}

// A 2 x 2 24-bit bitmap file: red and green above, blue and white below.
std::string BitmapFile()
{
    const unsigned char rows[] = {0xFF, 0, 0,    0xFF, 0xFF, 0xFF, 0, 0,   // bottom row: blue, white
                                  0,    0, 0xFF, 0,    0x80, 0,    0, 0};  // top row: red, green
    BITMAPINFOHEADER info = {sizeof(info), 2, 2, 1, 24, BI_RGB, sizeof(rows), 0, 0, 0, 0};
    BITMAPFILEHEADER file = {0x4D42, DWORD(sizeof(BITMAPFILEHEADER) + sizeof(info) + sizeof(rows)), 0, 0,
                             DWORD(sizeof(BITMAPFILEHEADER) + sizeof(info))};
    std::string bytes(reinterpret_cast<const char*>(&file), sizeof(file));
    bytes.append(reinterpret_cast<const char*>(&info), sizeof(info));
    bytes.append(reinterpret_cast<const char*>(rows), sizeof(rows));
    return bytes;
}

TEST(HtmlImage, LeavesOtherFormatsToTheSystemLoader)
{
    CHtmlImage image;
    ASSERT_TRUE(image.Decode(BitmapFile()));
    EXPECT_EQ(image.Size().cx, 2);
    EXPECT_EQ(image.Size().cy, 2);
    std::unique_ptr<Canvas> canvas = DrawnByHtmlImage(image, kPictureBackground);
    EXPECT_EQ(canvas->Pixel(0, 0), kRed);
    EXPECT_EQ(canvas->Pixel(1, 0), kGreen);
    EXPECT_EQ(canvas->Pixel(0, 1), kBlue);
    EXPECT_EQ(canvas->Pixel(1, 1), kWhite);
    EXPECT_FALSE(CHtmlImage().Decode("neither a picture nor anything else"));
}

}  // namespace
