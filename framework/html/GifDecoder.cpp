/*
 * Decodes the first image of a GIF into a screen-sized array of 0x00RRGGBB colours and a matching
 * array of transparency flags. Decode keeps the caller's buffer only while it runs. ReadScreen
 * checks the signature and screen size and reads the global table. DecodeFile then skips
 * extensions, keeping the transparent index from a graphic control, until it reaches an image
 * descriptor. ReadImage reads the frame, any local table and the joined LZW data, turns them into
 * indices with GifLzwDecompressor, and Compose places those indices on the screen in GifRowOrder.
 * Every read goes through ReadBytes, which is bounded by m_size, and any failure, including
 * running out of memory, clears all state.
 */
#include "html/GifDecoder.h"
#include "html/HtmlConstants.h"

#include <cstring>
#include <new>

namespace {

constexpr unsigned char kGifExtension = 0x21;
constexpr unsigned char kGifImage = 0x2C;
constexpr unsigned char kGifTrailer = 0x3B;
constexpr unsigned char kGifGraphicControl = 0xF9;
constexpr unsigned char kGifHasColourTable = 0x80;   // in the screen's and the image's flags
constexpr unsigned char kGifInterlaced = 0x40;       // in the image's flags
constexpr unsigned char kGifHasTransparency = 0x01;  // in the graphic control's flags
constexpr int kGifColourTableMax = 256;
constexpr int kGifMaxMinCodeSize = 8;  // indices are bytes
constexpr int kGifMaxCodeBits = 12;
// That is 4096 codes, numbered 0 to 4095.
constexpr int kGifMaxCodes = 1 << kGifMaxCodeBits;

// Codes of a given width, least significant bit first, from the image's joined sub-blocks.
class GifCodeReader {
public:
    explicit GifCodeReader(const std::vector<unsigned char>& data) : m_data(data) {}

    bool Read(int width, int& code)
    {
        // New bytes go above the bits already held. With 9-bit codes, the first code takes all of
        // byte 0 and the low bit of byte 1, and the other 7 bits of byte 1 start the next code. At
        // most 19 bits are ever held, which fits in 32.
        while (m_bitCount < width) {
            if (m_pos >= m_data.size())
                return false;
            m_bits |= std::uint32_t(m_data[m_pos++]) << m_bitCount;
            m_bitCount += 8;
        }
        code = int(m_bits & ((1u << width) - 1));
        m_bits >>= width;
        m_bitCount -= width;
        return true;
    }

private:
    const std::vector<unsigned char>& m_data;
    std::size_t m_pos = 0;
    std::uint32_t m_bits = 0;
    int m_bitCount = 0;
};

// The LZW string table: a code stands for a shorter code's string and one more index. The
// table stops growing when full; the data may then go on with 12-bit codes until a clear code.
class GifLzwDecompressor {
public:
    GifLzwDecompressor(int minCodeSize, const std::vector<unsigned char>& data)
        : m_reader(data), m_minCodeSize(minCodeSize), m_clearCode(1 << minCodeSize), m_endCode(m_clearCode + 1)
    {
        // Root codes stand for one index each, equal to the code itself. Their prefix is never
        // followed, because a length of 1 stops Emit.
        for (int code = 0; code < m_clearCode; ++code) {
            m_prefix[code] = 0;
            m_suffix[code] = static_cast<unsigned char>(code);
            m_first[code] = static_cast<unsigned char>(code);
            m_length[code] = 1;
        }
        Reset();
    }

    // Fills every index of out; false on a bad code or when the codes end first.
    bool Run(std::vector<unsigned char>& out)
    {
        std::size_t filled = 0;
        while (filled < out.size()) {
            int code = 0;
            // Reaching the end code, or running out of codes, before every index is filled is a
            // failure. Codes left after out is full are never read.
            if (!m_reader.Read(m_codeWidth, code) || code == m_endCode)
                return false;
            if (code == m_clearCode) {
                // The width and next code go back to their starting values. Entries above the end
                // code are rebuilt one by one as new codes arrive.
                Reset();
                continue;
            }
            if (!Accept(code))
                return false;
            filled = Emit(code, out, filled);
        }
        return true;
    }

private:
    void Reset()
    {
        m_codeWidth = m_minCodeSize + 1;
        m_nextCode = m_endCode + 1;
        m_previous = -1;
    }

    // Checks a code and adds the table entry it implies.
    bool Accept(int code)
    {
        // The first code after a start or a clear has no previous string, so it must be a root
        // index. A table code there would name an entry that does not exist yet.
        if (m_previous < 0) {
            if (code >= m_clearCode)
                return false;
        } else {
            // A code can name at most the entry about to be made. That case is a string of the
            // previous code followed by its own first index.
            if (code > m_nextCode || (code == m_nextCode && m_nextCode == kGifMaxCodes))
                return false;
            // The table entry is added before Emit runs, so a code equal to m_nextCode is already
            // in the table when it is written. Example: previous code 258 is "AB", and code 260
            // arrives with m_nextCode at 260; entry 260 becomes 258 plus 'A', that is "ABA".
            if (m_nextCode < kGifMaxCodes)
                AddEntry(m_previous, code < m_nextCode ? m_first[code] : m_first[m_previous]);
        }
        m_previous = code;
        return true;
    }

    void AddEntry(int prefix, unsigned char suffix)
    {
        m_prefix[m_nextCode] = static_cast<std::uint16_t>(prefix);
        m_suffix[m_nextCode] = suffix;
        // Keeping each string's first index means Accept never has to walk a prefix chain.
        m_first[m_nextCode] = m_first[prefix];
        m_length[m_nextCode] = static_cast<std::uint16_t>(m_length[prefix] + 1);
        ++m_nextCode;
        // Example with a minimum code size of 8: clear is 256, end is 257, and codes start at 258
        // with width 9. Adding entry 511 makes m_nextCode 512, so the width becomes 10. The width
        // never goes above 12.
        if (m_nextCode == (1 << m_codeWidth) && m_codeWidth < kGifMaxCodeBits)
            ++m_codeWidth;
    }

    // Writes the code's string from the back; indices past the end of out are dropped.
    std::size_t Emit(int code, std::vector<unsigned char>& out, std::size_t filled) const
    {
        // Example: filled 5 and length 3 writes positions 7, 6 and 5, in that order, and returns
        // 8.
        std::size_t end = filled + m_length[code];
        std::size_t pos = end;
        for (int c = code;; c = m_prefix[c]) {
            --pos;
            if (pos < out.size())
                out[pos] = m_suffix[c];
            if (m_length[c] == 1)
                break;
        }
        return end < out.size() ? end : out.size();
    }

    GifCodeReader m_reader;
    const int m_minCodeSize;
    const int m_clearCode;
    const int m_endCode;
    int m_codeWidth = 0;
    int m_nextCode = 0;
    int m_previous = -1;
    std::uint16_t m_prefix[kGifMaxCodes] = {};
    unsigned char m_suffix[kGifMaxCodes] = {};
    unsigned char m_first[kGifMaxCodes] = {};
    std::uint16_t m_length[kGifMaxCodes] = {};
};

// The image's rows in the order its data holds them: four passes when interlaced.
std::vector<int> GifRowOrder(int height, bool interlaced)
{
    std::vector<int> rows;
    rows.reserve(std::size_t(height));
    if (!interlaced) {
        for (int y = 0; y < height; ++y)
            rows.push_back(y);
        return rows;
    }
    // The passes take every 8th row from row 0, every 8th row from row 4, every 4th row from row
    // 2, and every 2nd row from row 1. With a height of 5, the order is 0, 4, 2, 1, 3.
    const int passStart[] = {0, 4, 2, 1};
    const int passStep[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
        for (int y = passStart[pass]; y < height; y += passStep[pass])
            rows.push_back(y);
    return rows;
}

bool IsGifSignature(const unsigned char* bytes)
{
    // Reads six bytes; every caller makes sure that six bytes are there.
    return std::memcmp(bytes, "GIF87a", 6) == 0 || std::memcmp(bytes, "GIF89a", 6) == 0;
}

bool GifSideFits(int side)
{
    return side >= 1 && side <= HtmlConst::kMaxImageSide;
}

}  // namespace

bool CGifDecoder::HasGifSignature(const std::string& bytes)
{
    // The size is checked first so memcmp never reads past the string.
    return bytes.size() >= 6 && IsGifSignature(reinterpret_cast<const unsigned char*>(bytes.data()));
}

bool CGifDecoder::Decode(const std::string& bytes)
{
    return Decode(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

bool CGifDecoder::Decode(const unsigned char* data, std::size_t size)
{
    Clear();
    // Null or oversized input is refused before any read.
    if (!data || size > HtmlConst::kMaxResourceBytes)
        return false;
    m_data = data;
    m_size = size;
    bool decoded = false;
    // The colour tables, the joined data and the index array can each throw bad_alloc; that
    // becomes a plain failure.
    try {
        decoded = DecodeFile();
    } catch (const std::bad_alloc&) {
        decoded = false;
    }
    // The caller's buffer is not kept after Decode returns; only the decoded arrays stay.
    m_data = nullptr;
    if (!decoded)
        Clear();
    return decoded;
}

bool CGifDecoder::HasTransparency() const
{
    // Pixels outside the frame count too, so a frame smaller than the screen makes this true.
    for (unsigned char flag : m_transparent)
        if (flag)
            return true;
    return false;
}

void CGifDecoder::Clear()
{
    m_data = nullptr;
    m_size = 0;
    m_pos = 0;
    m_globalColours.clear();
    m_transparentIndex = -1;
    m_width = 0;
    m_height = 0;
    m_pixels.clear();
    m_transparent.clear();
}

bool CGifDecoder::DecodeFile()
{
    if (!ReadScreen())
        return false;
    for (;;) {
        unsigned char introducer = 0;
        if (!ReadByte(introducer))
            return false;
        // Only the first image is decoded; nothing after it is read.
        if (introducer == kGifImage)
            return ReadImage();
        if (introducer != kGifExtension || !ReadExtension())
            return false;  // a trailer before any image, or an unknown block
    }
}

bool CGifDecoder::ReadScreen()
{
    const unsigned char* signature = nullptr;
    if (!ReadBytes(6, signature) || !IsGifSignature(signature))
        return false;
    unsigned char flags = 0, background = 0, aspect = 0;
    // The background and aspect bytes are read only to move past them.
    if (!ReadWord(m_width) || !ReadWord(m_height) || !ReadByte(flags) || !ReadByte(background) || !ReadByte(aspect))
        return false;
    if (!GifSideFits(m_width) || !GifSideFits(m_height))
        return false;
    return ReadColourTable(flags, m_globalColours);
}

// A table present in the flags is read; the result always has 256 entries, black past the file's.
bool CGifDecoder::ReadColourTable(unsigned char flags, ColourTable& table)
{
    // Filling all 256 entries first makes any byte index a valid index into the table, even when
    // the file's table is smaller or missing.
    table.assign(kGifColourTableMax, 0);
    if (!(flags & kGifHasColourTable))
        return true;
    // A size field of n means 2^(n+1) entries, so 0 gives 2 and 7 gives 256.
    const int count = 2 << (flags & 0x07);
    const unsigned char* rgb = nullptr;
    if (!ReadBytes(std::size_t(count) * 3, rgb))
        return false;
    for (int i = 0; i < count; ++i, rgb += 3)
        table[std::size_t(i)] = (std::uint32_t(rgb[0]) << 16) | (std::uint32_t(rgb[1]) << 8) | rgb[2];
    return true;
}

bool CGifDecoder::ReadExtension()
{
    unsigned char label = 0;
    if (!ReadByte(label))
        return false;
    if (label == kGifGraphicControl)
        return ReadGraphicControl();
    // Any other extension is skipped along with all of its sub-blocks.
    return ReadSubBlocks(nullptr);
}

// Flags, delay and transparent index in the first sub-block; the last one before the image holds.
bool CGifDecoder::ReadGraphicControl()
{
    std::vector<unsigned char> data;
    if (!ReadSubBlocks(&data))
        return false;
    // The index is reset first, so a later graphic control without transparency replaces an
    // earlier one's index.
    m_transparentIndex = -1;
    // Byte 0 holds the flags, bytes 1 and 2 the delay, and byte 3 the index. A block shorter than
    // 4 bytes gives no transparency.
    if (data.size() >= 4 && (data[0] & kGifHasTransparency))
        m_transparentIndex = data[3];
    return true;
}

bool CGifDecoder::ReadImage()
{
    Frame frame;
    unsigned char flags = 0;
    if (!ReadFrame(frame) || !ReadByte(flags))
        return false;
    frame.interlaced = (flags & kGifInterlaced) != 0;
    ColourTable localColours;
    if (!ReadColourTable(flags, localColours))
        return false;
    unsigned char minCodeSize = 0;
    std::vector<unsigned char> data;
    // A minimum code size outside 1 to 8 fails before any decoding starts.
    if (!ReadByte(minCodeSize) || minCodeSize < 1 || minCodeSize > kGifMaxMinCodeSize || !ReadSubBlocks(&data))
        return false;
    // The frame lies inside the screen, so this count is at most the screen's pixel count.
    std::vector<unsigned char> indices(std::size_t(frame.width) * std::size_t(frame.height));
    GifLzwDecompressor lzw(minCodeSize, data);
    if (!lzw.Run(indices))
        return false;
    // Without a global table, m_globalColours is all black.
    Compose(frame, (flags & kGifHasColourTable) ? localColours : m_globalColours, indices);
    return true;
}

// The image's place, which must lie inside the logical screen.
bool CGifDecoder::ReadFrame(Frame& frame)
{
    if (!ReadWord(frame.left) || !ReadWord(frame.top) || !ReadWord(frame.width) || !ReadWord(frame.height))
        return false;
    // Both values come from 16-bit words, so their sum stays at most 131070 and cannot overflow an
    // int.
    return frame.width >= 1 && frame.height >= 1 && frame.left + frame.width <= m_width &&
        frame.top + frame.height <= m_height;
}

// Reads a chain of sub-blocks up to its closing empty one, joining them into data when given.
bool CGifDecoder::ReadSubBlocks(std::vector<unsigned char>* data)
{
    for (;;) {
        unsigned char length = 0;
        const unsigned char* block = nullptr;
        // A length of 0 is read as an empty block, which ends the chain.
        if (!ReadByte(length) || !ReadBytes(length, block))
            return false;
        if (length == 0)
            return true;
        if (data)
            data->insert(data->end(), block, block + length);
    }
}

void CGifDecoder::Compose(const Frame& frame, const ColourTable& colours, const std::vector<unsigned char>& indices)
{
    const std::size_t screenPixels = std::size_t(m_width) * std::size_t(m_height);
    // The whole screen is reset first, so pixels outside the frame stay black and transparent.
    m_pixels.assign(screenPixels, 0);
    m_transparent.assign(screenPixels, 1);
    const std::vector<int> rows = GifRowOrder(frame.height, frame.interlaced);
    for (int row = 0; row < frame.height; ++row) {
        const unsigned char* source = indices.data() + std::size_t(row) * std::size_t(frame.width);
        // GifRowOrder gives the screen row for each row of the data. For an interlaced frame of
        // height 5, data row 1 lands on frame.top + 4.
        std::size_t target =
            std::size_t(frame.top + rows[std::size_t(row)]) * std::size_t(m_width) + std::size_t(frame.left);
        for (int x = 0; x < frame.width; ++x, ++target) {
            // Without transparency the index is -1, which no unsigned char equals, so every pixel
            // is drawn.
            if (source[x] == m_transparentIndex)
                continue;
            m_pixels[target] = colours[source[x]];
            m_transparent[target] = 0;
        }
    }
}

bool CGifDecoder::ReadByte(unsigned char& value)
{
    if (m_pos >= m_size)
        return false;
    value = m_data[m_pos++];
    return true;
}

// Little-endian, as every number of the format.
bool CGifDecoder::ReadWord(int& value)
{
    const unsigned char* bytes = nullptr;
    if (!ReadBytes(2, bytes))
        return false;
    // Example: bytes 0x2C, 0x01 give 300.
    value = bytes[0] | (bytes[1] << 8);
    return true;
}

bool CGifDecoder::ReadBytes(std::size_t count, const unsigned char*& bytes)
{
    // Written as a subtraction so that m_pos + count cannot overflow; m_pos never goes past
    // m_size.
    if (count > m_size - m_pos)
        return false;
    bytes = m_data + m_pos;
    m_pos += count;
    return true;
}
