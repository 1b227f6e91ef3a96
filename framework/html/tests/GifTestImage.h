// GIF files built in the tests, with a real LZW encoder so that the decoder meets the growing
// code widths, clear codes and full string tables that real files hold.
#pragma once
#include <windows.h>

#include <string>
#include <utility>
#include <vector>

// What GifTestImage::Expected answers for a transparent pixel.
constexpr COLORREF kGifTestTransparent = CLR_INVALID;

// One LZW code and the number of bits it is written with.
using GifTestCode = std::pair<int, int>;

struct GifTestImage {
    const char* signature = "GIF89a";
    int screenWidth = 0;
    int screenHeight = 0;
    std::vector<COLORREF> globalColours {};  // none: no global table
    // The first image: its place on the screen, its table and its indices, rows top-down.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<COLORREF> localColours {};  // none: no local table
    bool interlaced = false;
    int transparentIndex = -1;  // none below 0
    std::vector<unsigned char> indices {};
    // A full string table goes on at 12 bits without a clear code.
    bool deferredClear = false;
    // A comment, an application and a plain text extension before the image, and a second,
    // different image after it.
    bool extras = false;

    // The file's bytes.
    std::string Bytes() const;
    // The LZW codes of the indices, from the first clear code to the end code.
    std::vector<GifTestCode> Codes() const;
    // The colour the decoder must show at a point of the screen; kGifTestTransparent where transparent.
    COLORREF Expected(int x, int y) const;
    int MinCodeSize() const;
};

// Codes packed as a GIF stores them, the least significant bit first.
std::string GifPackCodes(const std::vector<GifTestCode>& codes);
// A chain of sub-blocks of at most 255 bytes, closed by an empty one.
std::string GifSubBlocks(const std::string& data);
// A file of the given screen and global table whose one image's data is the given codes.
std::string GifWithCodes(int width, int height, int colours, const std::vector<GifTestCode>& codes);
