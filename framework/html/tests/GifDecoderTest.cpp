// The GIF decoder on its own: hand-made files checked pixel by pixel, and bad files refused
// without a crash, by the decoder and by the page's picture alike.
#include "GifTestImage.h"
#include "html/GifDecoder.h"
#include "html/HtmlConstants.h"
#include "html/HtmlImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// Distinct colours, none of them black.
std::vector<COLORREF> GifPalette(int count)
{
    // The blue part is 1 plus a remainder of 255, so it is never 0; the red part is the index
    // itself, so up to 256 colours all differ.
    std::vector<COLORREF> colours;
    for (int i = 0; i < count; ++i)
        colours.push_back(RGB(i, 255 - i, 1 + (i * 7) % 255));
    return colours;
}

std::vector<unsigned char> GifNoise(int count, int colours, unsigned seed)
{
    // A fixed seed gives the same indices on every run, so a failure repeats; colours must not be
    // 0.
    std::mt19937 random(seed);
    std::vector<unsigned char> indices;
    for (int i = 0; i < count; ++i)
        indices.push_back(static_cast<unsigned char>(random() % unsigned(colours)));
    return indices;
}

// Every row a colour of its own, so that a row out of place shows.
std::vector<unsigned char> GifRowIndices(int width, int height)
{
    std::vector<unsigned char> indices;
    for (int y = 0; y < height; ++y)
        indices.insert(indices.end(), std::size_t(width), static_cast<unsigned char>(y));
    return indices;
}

// Neighbours that never pair the same way twice, so that each index adds one entry to the string
// table, until it is full; then, over and over, the pair its last entry holds, so that the data
// goes on with that entry's code (4095) after the table stopped growing.
std::vector<unsigned char> GifFullTableThenItsLastEntry(int count)
{
    constexpr std::size_t kFillingIndices = 3900;  // entries 258 to 4095 and a few more
    std::mt19937 random(3);
    std::set<std::pair<int, int>> pairs;
    std::vector<unsigned char> indices {0};
    // With minimum code size 8 the first free code is 258. A pair never seen before leaves the
    // encoder's current string a single index, so index k and its follower make entry 258 + k, and
    // 3839 indices fill the table to 4095.
    while (indices.size() < kFillingIndices) {
        const unsigned char next = static_cast<unsigned char>(random());
        if (pairs.insert({indices.back(), next}).second)
            indices.push_back(next);
    }
    // Entry 4095 holds the pair at positions 3837 and 3838. Repeating it makes the encoder match
    // 4095, fail to extend it because the table is full and the clear is deferred, and send 4095
    // each time.
    const unsigned char first = indices[4095 - 258], second = indices[4095 - 258 + 1];
    while (indices.size() < std::size_t(count)) {
        indices.push_back(first);
        indices.push_back(second);
    }
    // The pair goes in two at a time, so an odd count is trimmed back.
    indices.resize(std::size_t(count));
    return indices;
}

COLORREF DecodedColour(const CGifDecoder& gif, int x, int y)
{
    // Row-major, widened before multiplying; a transparent pixel reports the marker colour that
    // Expected returns too.
    const std::size_t at = std::size_t(y) * std::size_t(gif.Width()) + std::size_t(x);
    if (gif.TransparentFlags()[at])
        return kGifTestTransparent;
    const std::uint32_t value = gif.Pixels()[at];
    // Pixels are held as 0xRRGGBB, the reverse byte order of a COLORREF, so the parts are rebuilt
    // with RGB.
    return RGB((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
}

int LargestCodeWidth(const std::vector<GifTestCode>& codes)
{
    int widest = 0;
    for (const GifTestCode& code : codes)
        widest = std::max(widest, code.second);
    return widest;
}

int ClearCodes(const GifTestImage& image)
{
    // The clear code follows the colour indices: 4 for minimum code size 2, 256 for 8.
    const int clearCode = 1 << image.MinCodeSize();
    const auto codes = image.Codes();
    return int(std::count_if(codes.begin(), codes.end(), [&](const GifTestCode& c) { return c.first == clearCode; }));
}

struct HandMadeGif {
    const char* name;
    GifTestImage image;
};

std::vector<HandMadeGif> HandMadeGifs()
{
    const COLORREF red = RGB(255, 0, 0), blue = RGB(0, 0, 255), green = RGB(0, 128, 0), white = RGB(255, 255, 255);
    // Each case works one feature. 11 interlaced rows give every pass rows: 0 and 8, then 4, then
    // 2, 6 and 10, then the odd rows. A local table takes over, an index is transparent, and a
    // screen's area outside the image decodes transparent. Indices with no colour decode black,
    // extensions and a second image are skipped, and long noise drives codes to 12 bits with and
    // without clear codes.
    return {
        {"87a, two colours",
         {.signature = "GIF87a",
          .screenWidth = 3,
          .screenHeight = 2,
          .globalColours = {red, blue},
          .width = 3,
          .height = 2,
          .indices = {0, 1, 0, 1, 1, 0}}},
        {"interlaced, every pass",
         {.screenWidth = 5,
          .screenHeight = 11,
          .globalColours = GifPalette(16),
          .width = 5,
          .height = 11,
          .interlaced = true,
          .indices = GifRowIndices(5, 11)}},
        {"local table over the global one",
         {.screenWidth = 4,
          .screenHeight = 2,
          .globalColours = {red, blue},
          .width = 4,
          .height = 2,
          .localColours = {green, white, blue, red},
          .indices = {0, 1, 2, 3, 3, 2, 1, 0}}},
        {"transparent index",
         {.screenWidth = 4,
          .screenHeight = 3,
          .globalColours = GifPalette(4),
          .width = 4,
          .height = 3,
          .transparentIndex = 2,
          .indices = {0, 1, 2, 3, 2, 2, 0, 1, 3, 2, 1, 0}}},
        {"image inside a larger screen",
         {.screenWidth = 7,
          .screenHeight = 6,
          .globalColours = GifPalette(4),
          .left = 2,
          .top = 3,
          .width = 4,
          .height = 2,
          .indices = {0, 1, 2, 3, 3, 2, 1, 0}}},
        {"no colour table: black",
         {.screenWidth = 3, .screenHeight = 1, .width = 3, .height = 1, .indices = {0, 1, 2}}},
        {"indices past the table: black",
         {.screenWidth = 4,
          .screenHeight = 1,
          .globalColours = {red, blue},
          .width = 4,
          .height = 1,
          .indices = {0, 1, 2, 3}}},
        {"extensions skipped, second image ignored",
         {.screenWidth = 4,
          .screenHeight = 3,
          .globalColours = GifPalette(4),
          .left = 1,
          .top = 1,
          .width = 2,
          .height = 2,
          .transparentIndex = 3,
          .indices = {0, 1, 3, 2},
          .extras = true}},
        {"code widths 3 to 12 bits",
         {.screenWidth = 128,
          .screenHeight = 128,
          .globalColours = GifPalette(4),
          .width = 128,
          .height = 128,
          .indices = GifNoise(128 * 128, 4, 1)}},
        {"code widths 9 to 12 bits, with clear codes",
         {.screenWidth = 96,
          .screenHeight = 64,
          .globalColours = GifPalette(256),
          .width = 96,
          .height = 64,
          .indices = GifNoise(96 * 64, 256, 2)}},
        {"a full table goes on without a clear code",
         {.screenWidth = 128,
          .screenHeight = 64,
          .globalColours = GifPalette(256),
          .width = 128,
          .height = 64,
          .indices = GifFullTableThenItsLastEntry(128 * 64),
          .deferredClear = true}},
    };
}

TEST(GifDecoder, DecodesHandMadeFilesPixelForPixel)
{
    for (const HandMadeGif& c : HandMadeGifs()) {
        CGifDecoder gif;
        // The decoded size is the screen's, not the image's.
        ASSERT_TRUE(gif.Decode(c.image.Bytes())) << c.name;
        ASSERT_EQ(gif.Width(), c.image.screenWidth) << c.name;
        ASSERT_EQ(gif.Height(), c.image.screenHeight) << c.name;
        int wrong = 0;
        for (int y = 0; y < gif.Height(); ++y)
            for (int x = 0; x < gif.Width(); ++x) {
                const COLORREF seen = DecodedColour(gif, x, y), expected = c.image.Expected(x, y);
                // Every wrong pixel is counted, but only the first is reported.
                if (seen != expected && wrong++ == 0)
                    ADD_FAILURE() << c.name << ": pixel (" << x << ", " << y << ") is " << std::hex << seen
                                  << ", expected " << expected << " (" << kGifTestTransparent << ": transparent)";
            }
        EXPECT_EQ(wrong, 0) << c.name;
        // Transparency comes from a transparent index or an image smaller than its screen, such as
        // 4 x 2 inside 7 x 6.
        const bool anyTransparent = c.image.transparentIndex >= 0 ||
            c.image.width * c.image.height < c.image.screenWidth * c.image.screenHeight;
        EXPECT_EQ(gif.HasTransparency(), anyTransparent) << c.name;
    }
}

// The long cases are only worth their size if the encoder really wrote such codes.
TEST(GifDecoder, HandMadeFilesReachTheWidestCodes)
{
    const std::vector<HandMadeGif> gifs = HandMadeGifs();
    const auto find = [&](const char* start) {
        return std::find_if(gifs.begin(), gifs.end(),
                            [&](const HandMadeGif& c) { return std::string(c.name).starts_with(start); })
            ->image;
    };
    const GifTestImage small = find("code widths 3"), wide = find("code widths 9"), full = find("a full table");
    // The 4-colour noise starts at 3 bits and the 256-colour noise at 9; both must reach the
    // 12-bit limit.
    EXPECT_EQ(LargestCodeWidth(small.Codes()), 12);
    EXPECT_EQ(LargestCodeWidth(wide.Codes()), 12);
    // More than one clear code means the table filled and was reset; the deferred case keeps only
    // the opening one.
    EXPECT_GT(ClearCodes(wide), 1);
    EXPECT_EQ(ClearCodes(full), 1);
    const auto fullCodes = full.Codes();
    // Over 100 uses of code 4095, in a stream over 500 codes past a full table, show the decoder
    // must go on with a full table.
    EXPECT_GT(std::count(fullCodes.begin(), fullCodes.end(), GifTestCode {4095, 12}), 100);
    EXPECT_GT(full.Codes().size(), 4096u + 500u);  // long past the full table
}

// The bytes of a file with some of them replaced.
std::string Patched(std::string bytes, std::size_t at, std::initializer_list<int> values)
{
    // Overwrites bytes from at onward, in a copy, since bytes is taken by value.
    for (int value : values)
        bytes[at++] = static_cast<char>(value);
    return bytes;
}

struct BadGif {
    const char* name;
    std::string bytes;
};

// A 4 x 4 file: the screen at 6, its 4 colours at 13, the graphic control at 25, the image
// descriptor at 33 (its place at 34, its size at 38), the minimum code size at 43.
GifTestImage SmallGif()
{
    // Transparent index 1 adds the graphic control that puts the descriptor at 33: 6 bytes of
    // signature, 7 of screen, 12 of colour table, 8 of graphic control.
    return {.screenWidth = 4,
            .screenHeight = 4,
            .globalColours = GifPalette(4),
            .width = 4,
            .height = 4,
            .transparentIndex = 1,
            .indices = GifNoise(16, 4, 4)};
}

std::vector<BadGif> BadGifs()
{
    const std::string good = SmallGif().Bytes();
    // Bytes 0 to 24, up to where the graphic control stood.
    const std::string header = good.substr(0, 25);
    // Cuts land inside a structure: 10 bytes ends in the screen, 18 in the colour table, 40 in the
    // image descriptor; dropping the last 2 bytes removes the data's zero terminator and the
    // trailer. The hand-made codes have 3 bits with clear 4 and end 5: after a clear, 7 is past
    // the next free entry 6, and 6 has no string before it. 16 pixels need more than the two that
    // 0 and 1 give.
    return {
        {"empty", ""},
        {"signature only", "GIF89a"},
        {"screen cut short", good.substr(0, 10)},
        {"colour table cut short", good.substr(0, 18)},
        {"zero width", Patched(good, 6, {0, 0})},
        {"zero height", Patched(good, 8, {0, 0})},
        {"width 5000", Patched(good, 6, {5000 & 0xFF, 5000 >> 8})},
        {"height one past the limit",
         Patched(good, 8, {(HtmlConst::kMaxImageSide + 1) & 0xFF, (HtmlConst::kMaxImageSide + 1) >> 8})},
        {"trailer before any image", header + ";"},
        {"unknown block", header + "\x99"},
        {"extension cut short", header + "\x21\xFE\x05" + "ab"},
        {"extension without its terminator", header + "\x21\xFE\x02" + "ab"},
        {"image descriptor cut short", good.substr(0, 40)},
        {"image of zero width", Patched(good, 38, {0, 0})},
        {"image wider than the screen", Patched(good, 38, {5, 0})},
        {"image past the screen's bottom", Patched(good, 36, {1, 0})},
        {"minimum code size 0", Patched(good, 43, {0})},
        {"minimum code size 9", Patched(good, 43, {9})},
        {"image data cut mid-block", good.substr(0, good.size() - 4)},
        {"image data without its terminator", good.substr(0, good.size() - 2)},
        {"code beyond the table", GifWithCodes(4, 4, 4, {{4, 3}, {0, 3}, {7, 3}, {5, 3}})},
        {"string code right after a clear code", GifWithCodes(4, 4, 4, {{4, 3}, {6, 3}, {5, 3}})},
        {"end code before the last pixel", GifWithCodes(4, 4, 4, {{4, 3}, {0, 3}, {1, 3}, {5, 3}})},
        {"codes run out before the last pixel", GifWithCodes(4, 4, 4, {{4, 3}, {0, 3}, {1, 3}})},
        {"over the size limit", good + std::string(HtmlConst::kMaxResourceBytes + 1 - good.size(), '\0')},
    };
}

TEST(GifDecoder, RefusesBadFilesWithoutFallingBack)
{
    const std::string good = SmallGif().Bytes();
    // The unspoilt file must decode, so each refusal below comes from the spoilt part.
    ASSERT_TRUE(CGifDecoder().Decode(good));  // the file the cases spoil
    // Not a GIF signature: the page's picture leaves such bytes to the system's loader.
    EXPECT_FALSE(CGifDecoder().Decode("GIF88a" + good.substr(6)));
    for (const BadGif& c : BadGifs()) {
        CGifDecoder gif;
        EXPECT_FALSE(gif.Decode(c.bytes)) << c.name;
        // A refused file leaves the decoder empty, and the page's picture refuses the same bytes
        // and stays invalid.
        EXPECT_EQ(gif.Width(), 0) << c.name;
        EXPECT_TRUE(gif.Pixels().empty()) << c.name;
        CHtmlImage image;
        EXPECT_FALSE(image.Decode(c.bytes)) << c.name;
        EXPECT_FALSE(image.IsValid()) << c.name;
    }
}

// A file is whole once its first image's data is closed: the trailer is not needed.
TEST(GifDecoder, RefusesEveryCutBeforeTheImageEnds)
{
    GifTestImage image = SmallGif();
    // The local table and interlacing add structures that each cut can end inside.
    image.localColours = GifPalette(8);
    image.interlaced = true;
    const std::string bytes = image.Bytes();
    // Only the one-byte trailer is left out: every shorter prefix must fail and this one must
    // decode.
    const std::size_t imageEnd = bytes.size() - 1;
    for (std::size_t length = 0; length < imageEnd; ++length)
        EXPECT_FALSE(CGifDecoder().Decode(bytes.substr(0, length))) << "first " << length << " bytes";
    EXPECT_TRUE(CGifDecoder().Decode(bytes.substr(0, imageEnd)));
}

// Spoilt bytes anywhere: decoded or refused, never a crash, and a decoded one is whole.
TEST(GifDecoder, SurvivesSpoiltBytes)
{
    const GifTestImage image = {.screenWidth = 40,
                                .screenHeight = 30,
                                .globalColours = GifPalette(256),
                                .width = 40,
                                .height = 30,
                                .transparentIndex = 5,
                                .indices = GifNoise(1200, 256, 5)};
    const std::string good = image.Bytes();
    std::mt19937 random(6);
    int decoded = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string bytes = good;
        // One to three bytes get random values at random places; the fixed seed repeats the same
        // 3000 rounds each run.
        for (int n = 1 + int(random() % 3); n > 0; --n)
            bytes[random() % bytes.size()] = static_cast<char>(random());
        CGifDecoder gif;
        if (!gif.Decode(bytes))
            continue;
        ++decoded;
        // A decoded file needs a pixel and a flag for every point of the screen size it reports.
        const std::size_t pixels = std::size_t(gif.Width()) * std::size_t(gif.Height());
        ASSERT_EQ(gif.Pixels().size(), pixels) << "round " << round;
        ASSERT_EQ(gif.TransparentFlags().size(), pixels) << "round " << round;
    }
    EXPECT_GT(decoded, 0);  // spoilt colours and extensions still decode
}

}  // namespace
