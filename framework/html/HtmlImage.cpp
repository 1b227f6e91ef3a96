#include "html/HtmlImage.h"
#include "html/GifDecoder.h"
#include "html/HtmlConstants.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace {

constexpr int kHimetricPerInch = 2540;

// Owns the global memory until a stream takes it over.
class CGlobalBytes {
public:
    explicit CGlobalBytes(const std::string& bytes)
    {
        m_handle = GlobalAlloc(GMEM_MOVEABLE, bytes.size() ? bytes.size() : 1);
        if (void* p = m_handle ? GlobalLock(m_handle) : nullptr) {
            std::memcpy(p, bytes.data(), bytes.size());
            GlobalUnlock(m_handle);
        }
    }
    ~CGlobalBytes()
    {
        if (m_handle)
            GlobalFree(m_handle);
    }
    HGLOBAL Release()
    {
        HGLOBAL h = m_handle;
        m_handle = nullptr;
        return h;
    }
    HGLOBAL Get() const { return m_handle; }

private:
    HGLOBAL m_handle = nullptr;
};

int HimetricToPixels(long himetric)
{
    long pixels = MulDiv(int(himetric), HtmlConst::kLayoutDpi, kHimetricPerInch);
    return int(std::clamp<long>(pixels, 1, HtmlConst::kMaxImageSide));
}

// A bottom-up device-independent bitmap's header.
BITMAPINFOHEADER GifDibHeader(SIZE size, WORD bitCount)
{
    BITMAPINFOHEADER header = {};
    header.biSize = sizeof(header);
    header.biWidth = size.cx;
    header.biHeight = size.cy;
    header.biPlanes = 1;
    header.biBitCount = bitCount;
    header.biCompression = BI_RGB;
    return header;
}

// A 1-bit bitmap with its two colours: black (bit clear) and white (bit set).
struct GifMaskInfo {
    BITMAPINFOHEADER header;
    RGBQUAD colours[2];
};

GifMaskInfo GifMaskHeader(SIZE size)
{
    GifMaskInfo info = {};
    info.header = GifDibHeader(size, 1);
    info.header.biClrUsed = 2;
    info.colours[1] = RGBQUAD {255, 255, 255, 0};
    return info;
}

}  // namespace

CHtmlImage::~CHtmlImage()
{
    if (m_picture)
        m_picture->Release();
}

bool CHtmlImage::Decode(const std::string& bytes)
{
    if (IsValid() || bytes.empty() || bytes.size() > HtmlConst::kMaxResourceBytes)
        return false;
    if (CGifDecoder::HasGifSignature(bytes))
        return DecodeGif(bytes);
    return DecodeWithLoader(bytes);
}

bool CHtmlImage::DecodeWithLoader(const std::string& bytes)
{
    CGlobalBytes global(bytes);
    if (!global.Get())
        return false;
    IStream* stream = nullptr;
    if (FAILED(CreateStreamOnHGlobal(global.Get(), TRUE, &stream)) || !stream)
        return false;
    global.Release();  // the stream frees it now
    IPicture* picture = nullptr;
    HRESULT hr = OleLoadPicture(stream, LONG(bytes.size()), FALSE, IID_IPicture, reinterpret_cast<void**>(&picture));
    stream->Release();
    if (FAILED(hr) || !picture)
        return false;
    short type = PICTYPE_NONE;
    if (FAILED(picture->get_Type(&type)) || type == PICTYPE_NONE || type == PICTYPE_UNINITIALIZED ||
        FAILED(picture->get_Width(&m_width)) || FAILED(picture->get_Height(&m_height)) || m_width <= 0 ||
        m_height <= 0) {
        picture->Release();
        return false;
    }
    m_picture = picture;
    m_pixels.cx = HimetricToPixels(m_width);
    m_pixels.cy = HimetricToPixels(m_height);
    return true;
}

bool CHtmlImage::DecodeGif(const std::string& bytes)
{
    CGifDecoder gif;
    if (!gif.Decode(bytes))
        return false;
    try {
        KeepGifBits(gif);
    } catch (const std::bad_alloc&) {
        m_colourBits.clear();
        m_maskBits.clear();
        return false;
    }
    // The decoder takes only sides from 1 to the view's limit.
    m_pixels.cx = gif.Width();
    m_pixels.cy = gif.Height();
    return true;
}

// Turns the decoder's top-down rows into bottom-up ones, with a mask when any pixel is transparent.
// The rows are turned in the decoder's own buffer: a second buffer of the image's size would
// cost its memory's first touch, which is most of the work.
void CHtmlImage::KeepGifBits(CGifDecoder& gif)
{
    const std::size_t width = std::size_t(gif.Width());
    const std::size_t height = std::size_t(gif.Height());
    const bool masked = gif.HasTransparency();
    const std::size_t maskStride = (width + 31) / 32 * 4;
    if (masked)
        m_maskBits.assign(maskStride * height, 0);
    m_colourBits = gif.TakePixels();
    for (std::size_t y = 0; y < height / 2; ++y) {
        const auto top = m_colourBits.begin() + std::ptrdiff_t(y * width);
        std::swap_ranges(top, top + std::ptrdiff_t(width),
                         m_colourBits.begin() + std::ptrdiff_t((height - 1 - y) * width));
    }
    if (!masked)
        return;
    for (std::size_t y = 0; y < height; ++y) {
        const std::size_t source = y * width;
        const std::size_t row = height - 1 - y;
        for (std::size_t x = 0; x < width; ++x)
            if (gif.TransparentFlags()[source + x])
                m_maskBits[row * maskStride + x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
    }
}

void CHtmlImage::Draw(HDC dc, const RECT& rect) const
{
    if (!m_colourBits.empty()) {
        DrawGif(dc, rect);
        return;
    }
    if (!m_picture)
        return;
    m_picture->Render(dc, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, 0, m_height, m_width,
                      -m_height, nullptr);
}

// Plain stretching, and transparency by the mask: the mask keeps the background where it is
// white and clears it where the picture goes, then the picture's colours are added.
void CHtmlImage::DrawGif(HDC dc, const RECT& rect) const
{
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    if (width <= 0 || height <= 0)
        return;
    const int oldMode = SetStretchBltMode(dc, COLORONCOLOR);
    BITMAPINFO colourInfo = {};
    colourInfo.bmiHeader = GifDibHeader(m_pixels, 32);
    if (m_maskBits.empty()) {
        StretchDIBits(dc, rect.left, rect.top, width, height, 0, 0, m_pixels.cx, m_pixels.cy, m_colourBits.data(),
                      &colourInfo, DIB_RGB_COLORS, SRCCOPY);
    } else {
        GifMaskInfo maskInfo = GifMaskHeader(m_pixels);
        StretchDIBits(dc, rect.left, rect.top, width, height, 0, 0, m_pixels.cx, m_pixels.cy, m_maskBits.data(),
                      reinterpret_cast<const BITMAPINFO*>(&maskInfo), DIB_RGB_COLORS, SRCAND);
        StretchDIBits(dc, rect.left, rect.top, width, height, 0, 0, m_pixels.cx, m_pixels.cy, m_colourBits.data(),
                      &colourInfo, DIB_RGB_COLORS, SRCPAINT);
    }
    if (oldMode)
        SetStretchBltMode(dc, oldMode);
}
