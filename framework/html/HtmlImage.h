// A picture of a page. GIF pictures, all the help pages carry, are decoded here: the platform's
// picture loader pulls in its imaging modules at the first one, which the viewer's start pays
// for. Other formats go through that loader.
#pragma once
#include <windows.h>
#include <ocidl.h>
#include <olectl.h>

#include <cstdint>
#include <string>
#include <vector>

class CGifDecoder;

class CHtmlImage {
public:
    CHtmlImage() = default;
    CHtmlImage(const CHtmlImage&) = delete;
    CHtmlImage& operator=(const CHtmlImage&) = delete;
    ~CHtmlImage();

    // Decodes GIF, JPEG or bitmap bytes; false when they cannot be decoded. Bytes with a GIF
    // signature are for our decoder alone.
    bool Decode(const std::string& bytes);
    bool IsValid() const { return m_picture != nullptr || !m_colourBits.empty(); }
    // The decoded size in layout pixels.
    SIZE Size() const { return m_pixels; }
    // Draws the picture stretched to the rectangle.
    void Draw(HDC dc, const RECT& rect) const;

private:
    bool DecodeWithLoader(const std::string& bytes);
    bool DecodeGif(const std::string& bytes);
    void KeepGifBits(CGifDecoder& gif);
    void DrawGif(HDC dc, const RECT& rect) const;

    // Pictures of the platform's loader.
    IPicture* m_picture = nullptr;
    OLE_XSIZE_HIMETRIC m_width = 0;
    OLE_YSIZE_HIMETRIC m_height = 0;
    SIZE m_pixels {0, 0};
    // A decoded GIF as bottom-up device-independent rows, which every device takes, printers
    // included: 32-bit colours with the transparent pixels black, and a 1-bit mask, white
    // where transparent, that stays empty when every pixel is opaque.
    std::vector<std::uint32_t> m_colourBits;
    std::vector<unsigned char> m_maskBits;
};
