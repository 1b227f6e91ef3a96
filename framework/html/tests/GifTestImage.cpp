/*
 * Writes GIF files byte by byte from a GifTestImage description. Bytes lays out the header,
 * logical screen, global colour table, optional extensions, a graphic control block when there is
 * a transparent index, the image and the trailer. The image's indices pass through an LZW encoder
 * of its own, are packed low bit first and are cut into sub-blocks. Codes exposes that encoder's
 * output so tests can check the widths and clear codes, Expected gives each screen pixel's colour,
 * and GifWithCodes wraps hand-chosen codes.
 */
#include "GifTestImage.h"

#include <algorithm>
#include <map>

namespace {

// Codes are at most 12 bits wide, so the string table ends at code 4095.
constexpr int kGifTestMaxCodes = 4096;
constexpr int kGifTestMaxBits = 12;

void PutByte(std::string& out, int value)
{
    out += static_cast<char>(value & 0xFF);
}

void PutWord(std::string& out, int value)
{
    PutByte(out, value);
    PutByte(out, value >> 8);
}

// Bits of a colour table that holds the colours: a table has 2 to 256 entries, a power of two.
int TableBits(std::size_t colours)
{
    // The smallest power of two that holds the count, at least 2 entries: 3 colours take 2 bits, 5
    // take 3.
    int bits = 1;
    while ((std::size_t(1) << bits) < colours)
        ++bits;
    return bits;
}

int TableFlags(const std::vector<COLORREF>& table)
{
    // Bit 0x80 marks a table present and the low three bits hold its bits minus one; an empty
    // table gives 0, meaning no table.
    return table.empty() ? 0 : 0x80 | (TableBits(table.size()) - 1);
}

void PutTable(std::string& out, const std::vector<COLORREF>& table)
{
    if (table.empty())
        return;
    const std::size_t entries = std::size_t(1) << TableBits(table.size());
    for (std::size_t i = 0; i < entries; ++i) {
        // Entries past the given colours are padded black, which Expected also returns for such
        // indices.
        COLORREF colour = i < table.size() ? table[i] : RGB(0, 0, 0);
        PutByte(out, GetRValue(colour));
        PutByte(out, GetGValue(colour));
        PutByte(out, GetBValue(colour));
    }
}

void PutGraphicControl(std::string& out, int transparentIndex)
{
    // Extension introducer, graphic control label and its 4-byte block: flags with bit 0 for
    // transparency, a zero delay, the index (0 when none), then a zero terminator, 8 bytes in all.
    out += "\x21\xF9\x04";
    PutByte(out, transparentIndex >= 0 ? 1 : 0);
    PutWord(out, 0);
    PutByte(out, std::max(transparentIndex, 0));
    PutByte(out, 0);
}

// Each extension: 0x21, its label, then a chain of sub-blocks; the application and plain text
// ones lead with a header block of their own.
void PutExtras(std::string& out)
{
    out += "\x21\xFE" + GifSubBlocks("made for a test");
    out += "\x21\xFF";
    PutByte(out, 11);
    out += "NETSCAPE2.0";
    out += GifSubBlocks(std::string("\x01\x00\x00", 3));
    out += "\x21\x01";
    PutByte(out, 12);
    out += std::string(12, '\x01');
    out += GifSubBlocks("some plain text");
}

// The LZW encoder: the longest known string, then a new entry of it and the next index.
std::vector<GifTestCode> Encode(const std::vector<unsigned char>& indices, int minCodeSize, bool deferredClear)
{
    const int clearCode = 1 << minCodeSize;
    const int endCode = clearCode + 1;
    int width = minCodeSize + 1;
    int next = endCode + 1;
    std::map<std::pair<int, int>, int> table;
    // Every stream opens with a clear code at minCodeSize + 1 bits; an empty list still sends one
    // index 0.
    std::vector<GifTestCode> codes {{clearCode, width}};
    int current = indices.empty() ? 0 : indices[0];
    for (std::size_t i = 1; i < indices.size(); ++i) {
        // The table maps a known string's code plus the next index to the code of the longer
        // string.
        auto known = table.find({current, indices[i]});
        if (known != table.end()) {
            current = known->second;
            continue;
        }
        codes.push_back({current, width});
        if (next < kGifTestMaxCodes) {
            table[{current, indices[i]}] = next++;
            // The width grows only once entry 1 << width exists: with minimum code size 2, adding
            // entry 8 takes next to 9, and later codes go out in 4 bits.
            if (next > (1 << width) && width < kGifTestMaxBits)
                ++width;
        } else if (!deferredClear) {
            codes.push_back({clearCode, width});
            table.clear();
            width = minCodeSize + 1;
            next = endCode + 1;
        }
        current = indices[i];
    }
    codes.push_back({current, width});
    codes.push_back({endCode, width});
    return codes;
}

// The rows as an interlaced image stores them: every 8th from 0, every 8th from 4, every 4th
// from 2, every 2nd from 1.
std::vector<unsigned char> InterlacedRows(const std::vector<unsigned char>& indices, int width, int height)
{
    std::vector<unsigned char> out;
    const int start[] = {0, 4, 2, 1};
    const int step[] = {8, 8, 4, 2};
    // For 11 rows the stored order is 0, 8, 4, 2, 6, 10, 1, 3, 5, 7, 9.
    for (int pass = 0; pass < 4; ++pass)
        for (int y = start[pass]; y < height; y += step[pass])
            out.insert(out.end(), indices.begin() + y * width, indices.begin() + (y + 1) * width);
    return out;
}

void PutImage(std::string& out, const GifTestImage& image)
{
    PutByte(out, 0x2C);
    PutWord(out, image.left);
    PutWord(out, image.top);
    PutWord(out, image.width);
    PutWord(out, image.height);
    PutByte(out, TableFlags(image.localColours) | (image.interlaced ? 0x40 : 0));
    PutTable(out, image.localColours);
    PutByte(out, image.MinCodeSize());
    out += GifSubBlocks(GifPackCodes(image.Codes()));
}

// A second image over the whole screen, shown transparent where the first was not.
void PutSecondImage(std::string& out, const GifTestImage& first)
{
    GifTestImage second = first;
    second.left = second.top = 0;
    second.width = first.screenWidth;
    second.height = first.screenHeight;
    second.interlaced = false;
    // Every pixel takes index 1 of two greys, which is not the transparent index 0, so a decoder
    // that drew this image would cover the whole screen.
    second.localColours = {RGB(9, 9, 9), RGB(7, 7, 7)};
    second.indices.assign(std::size_t(second.width) * std::size_t(second.height), 1);
    PutGraphicControl(out, 0);
    PutImage(out, second);
}

}  // namespace

std::string GifTestImage::Bytes() const
{
    std::string out = signature;
    PutWord(out, screenWidth);
    PutWord(out, screenHeight);
    PutByte(out, TableFlags(globalColours));
    PutWord(out, 0);  // background index and aspect
    PutTable(out, globalColours);
    if (extras)
        PutExtras(out);
    // The graphic control block exists only with a transparent index, and it moves everything
    // after it by 8 bytes.
    if (transparentIndex >= 0)
        PutGraphicControl(out, transparentIndex);
    PutImage(out, *this);
    if (extras)
        PutSecondImage(out, *this);
    PutByte(out, 0x3B);
    return out;
}

std::vector<GifTestCode> GifTestImage::Codes() const
{
    return Encode(interlaced ? InterlacedRows(indices, width, height) : indices, MinCodeSize(), deferredClear);
}

COLORREF GifTestImage::Expected(int x, int y) const
{
    if (x < left || y < top || x >= left + width || y >= top + height)
        return kGifTestTransparent;
    const int index = indices[std::size_t((y - top) * width + (x - left))];
    if (index == transparentIndex)
        return kGifTestTransparent;
    const std::vector<COLORREF>& table = localColours.empty() ? globalColours : localColours;
    return std::size_t(index) < table.size() ? table[std::size_t(index)] : RGB(0, 0, 0);
}

int GifTestImage::MinCodeSize() const
{
    // Enough bits for the larger table and the largest index, never below 2: 2 colours with
    // indices up to 3 give 2, 256 colours give 8.
    std::size_t colours = std::max(globalColours.size(), localColours.size());
    for (unsigned char index : indices)
        colours = std::max<std::size_t>(colours, index + 1u);
    return std::max(2, TableBits(colours));
}

std::string GifPackCodes(const std::vector<GifTestCode>& codes)
{
    std::string out;
    unsigned bits = 0;
    int count = 0;
    for (const GifTestCode& code : codes) {
        // Each code goes in above the bits still pending, and whole bytes leave from the bottom:
        // 4, 0 and 7 at 3 bits each make 0x1C4, so 0xC4 goes out and one bit waits.
        bits |= unsigned(code.first) << count;
        count += code.second;
        for (; count >= 8; count -= 8, bits >>= 8)
            PutByte(out, int(bits));
    }
    if (count > 0)
        PutByte(out, int(bits));
    return out;
}

std::string GifSubBlocks(const std::string& data)
{
    std::string out;
    // Blocks of at most 255 bytes, each after its length, and a zero length ends the chain: 600
    // bytes make 255, 255 and 90.
    for (std::size_t pos = 0; pos < data.size(); pos += 255) {
        std::string block = data.substr(pos, 255);
        PutByte(out, int(block.size()));
        out += block;
    }
    PutByte(out, 0);
    return out;
}

std::string GifWithCodes(int width, int height, int colours, const std::vector<GifTestCode>& codes)
{
    // No graphic control, no local table and one image covering the screen; with 4 colours the
    // minimum code size is 2, so clear is 4 and end 5.
    std::string out = "GIF89a";
    PutWord(out, width);
    PutWord(out, height);
    std::vector<COLORREF> table(std::size_t(colours), RGB(200, 100, 50));
    PutByte(out, TableFlags(table));
    PutWord(out, 0);
    PutTable(out, table);
    out += "\x2C";
    PutWord(out, 0);
    PutWord(out, 0);
    PutWord(out, width);
    PutWord(out, height);
    PutByte(out, 0);
    PutByte(out, std::max(2, TableBits(table.size())));
    out += GifSubBlocks(GifPackCodes(codes));
    PutByte(out, 0x3B);
    return out;
}
