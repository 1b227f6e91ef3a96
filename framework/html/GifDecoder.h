// CGifDecoder: the first picture of a GIF file (87a or 89a), composed onto the file's logical
// screen as 32-bit pixels.
//
// Layout: the signature; the logical screen (width, height, flags, background index, aspect)
// with its optional global colour table; then blocks up to the first image. An extension is
// 0x21, a label and a chain of sub-blocks, each led by its length and the chain closed by an
// empty one; the graphic control extension (label 0xF9) carries the transparent colour index.
// An image is 0x2C, its place and size on the screen, flags, an optional local colour table,
// the LZW minimum code size and the compressed indices as a chain of sub-blocks.
//
// The bytes come from modules anyone may replace: every read is checked against the data left,
// the sizes against the view's limits, and any fault (truncated data, a code the string table
// does not hold yet, indices that end before the image's last pixel) fails the whole decoding.
// As a browser shows a first frame, the screen outside the first image and the pixels of the
// transparent index are transparent. An image with no colour table at all shows its indices as
// black, and so does an index past the end of its table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class CGifDecoder {
public:
    // True for bytes that start with either GIF signature.
    static bool HasGifSignature(const std::string& bytes);

    // False for anything but a whole, valid first image; the decoder then holds no picture.
    bool Decode(const std::string& bytes);
    bool Decode(const unsigned char* data, std::size_t size);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // Top-down rows of 0x00RRGGBB values (blue first in memory); transparent pixels are 0.
    const std::vector<std::uint32_t>& Pixels() const { return m_pixels; }
    // The pixels handed over without a copy; the decoder holds none afterwards.
    std::vector<std::uint32_t> TakePixels() { return std::move(m_pixels); }
    // One per pixel, nonzero where the picture shows what lies behind it.
    const std::vector<unsigned char>& TransparentFlags() const { return m_transparent; }
    bool HasTransparency() const;

private:
    struct Frame {
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
        bool interlaced = false;
    };
    using ColourTable = std::vector<std::uint32_t>;

    void Clear();
    bool DecodeFile();
    bool ReadScreen();
    bool ReadColourTable(unsigned char flags, ColourTable& table);
    bool ReadExtension();
    bool ReadGraphicControl();
    bool ReadImage();
    bool ReadFrame(Frame& frame);
    bool ReadSubBlocks(std::vector<unsigned char>* data);
    void Compose(const Frame& frame, const ColourTable& colours, const std::vector<unsigned char>& indices);

    bool ReadByte(unsigned char& value);
    bool ReadWord(int& value);
    bool ReadBytes(std::size_t count, const unsigned char*& bytes);

    const unsigned char* m_data = nullptr;  // only while decoding
    std::size_t m_size = 0;
    std::size_t m_pos = 0;
    ColourTable m_globalColours;
    int m_transparentIndex = -1;

    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint32_t> m_pixels;
    std::vector<unsigned char> m_transparent;
};
