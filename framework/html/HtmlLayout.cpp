/*
 * Holds a page once it is laid out and answers questions about it. Build resets the layout and
 * lets a CHtmlLayoutBuilder fill its boxes, links, anchors and text. It then widens the content
 * width for whatever reaches past the right margin. HitTest, AnchorTop and PageStarts search the
 * boxes and anchors in order, and Dump writes them out as text, one line each.
 */
#include "html/HtmlLayout.h"
#include "html/HtmlConstants.h"
#include "html/HtmlFontCache.h"
#include "html/HtmlLayoutBuilder.h"

#include <algorithm>
#include <cstdio>

namespace {

// Lowercase #rrggbb: RGB(0, 0, 255) gives "#0000ff".
std::string Colour(COLORREF c)
{
    char text[16];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", GetRValue(c), GetGValue(c), GetBValue(c));
    return text;
}

// Left and top, then width and height: {10, 20, 110, 45} gives "10,20 100x25".
std::string Rect(const RECT& r)
{
    char text[64];
    std::snprintf(text, sizeof text, "%ld,%ld %ldx%ld", long(r.left), long(r.top), long(r.right - r.left),
                  long(r.bottom - r.top));
    return text;
}

bool EqualNoCase(const std::string& a, const std::string& b)
{
    // The lengths must match before CompareStringA compares the two without case, in the system
    // locale.
    return a.size() == b.size() &&
        CompareStringA(LOCALE_SYSTEM_DEFAULT, NORM_IGNORECASE, a.c_str(), int(a.size()), b.c_str(), int(b.size())) ==
        CSTR_EQUAL;
}

}  // namespace

void CHtmlLayout::Build(const CHtmlDocument& document, CHtmlFontCache& fonts, int width, int zoom)
{
    *this = CHtmlLayout();
    // The layout was reset just above, so a rebuild keeps nothing of the last page; the builder
    // writes the private members directly as a friend.
    CHtmlLayoutBuilder builder(document, fonts, zoom, *this);
    builder.Build(width);
    // What reaches past the right margin keeps a margin of its own after it.
    long long right = m_width;
    // Only boxes with some width count, and the result never falls below Width(): at width 600, a
    // box ending at 750 gives 760, clamped to kMaxLayoutExtent.
    for (const CHtmlBox& box : m_boxes)
        if (box.rect.right > box.rect.left)
            right = std::max<long long>(right, (long long)box.rect.right + HtmlConst::kPageMargin);
    m_contentWidth = int(std::min<long long>(right, HtmlConst::kMaxLayoutExtent));
}

int CHtmlLayout::HitTest(POINT point) const
{
    // The first link box in layout order that holds the point wins; boxes that are not links are
    // passed over.
    for (const CHtmlBox& box : m_boxes)
        if (box.link >= 0 && PtInRect(&box.rect, point))
            return box.link;
    return -1;
}

bool CHtmlLayout::AnchorTop(const std::string& name, int& y) const
{
    // An exact name wins over one that differs only in case; among equal names the first one
    // recorded counts.
    for (const auto& anchor : m_anchors)
        if (anchor.first == name) {
            y = anchor.second;
            return true;
        }
    for (const auto& anchor : m_anchors)
        if (EqualNoCase(anchor.first, name)) {
            y = anchor.second;
            return true;
        }
    return false;
}

std::vector<int> CHtmlLayout::PageStarts(int pageHeight) const
{
    std::vector<int> starts {0};
    // A height of zero or less yields only the first page.
    if (pageHeight <= 0)
        return starts;
    int start = 0;
    // The loop stops once the rest fits on the current page, and the list never grows past 10000
    // starts.
    while (start + pageHeight < m_height && starts.size() < 10000) {
        int end = start + pageHeight;
        int cut = end;
        // Moving the end up may cut another box: settle in a few passes.
        for (int pass = 0; pass < 8; ++pass) {
            int before = cut;
            // A cut moves up to the top of a box it crosses only when that top lies below the
            // page's middle, so each page advances at least half a page. With a page of 1000, a
            // box from 950 to 1100 moves the cut to 950, while a box from 400 to 1100 is cut.
            for (const CHtmlBox& box : m_boxes)
                if (box.rect.top < cut && box.rect.bottom > cut && box.rect.top > start + pageHeight / 2)
                    cut = box.rect.top;
            if (cut == before)
                break;
        }
        start = cut;
        starts.push_back(start);
    }
    return starts;
}

std::string CHtmlLayout::Dump(const CHtmlFontCache& fonts) const
{
    char text[64];
    std::snprintf(text, sizeof text, "page %dx%d background=", m_width, m_height);
    std::string out = text + Colour(m_background) + "\n";
    for (const CHtmlBox& box : m_boxes) {
        switch (box.kind) {
        case HtmlBoxKind::Text: {
            const CHtmlFontKey& key = fonts.Key(box.font);
            out += "text " + Rect(box.rect) + " font=" + key.face + "/" + std::to_string(box.fontHeight);
            if (key.bold)
                out += " bold";
            if (key.italic)
                out += " italic";
            if (key.underline)
                out += " underline";
            out += " colour=" + Colour(box.colour);
            break;
        }
        case HtmlBoxKind::Image:
            out += "image " + Rect(box.rect) + " src=" + box.source;
            if (!box.image)
                out += " missing";
            if (box.border)
                out += " border=" + std::to_string(box.border);
            break;
        case HtmlBoxKind::Rule:
            out += "rule " + Rect(box.rect) + " colour=" + Colour(box.colour);
            break;
        case HtmlBoxKind::Bullet:
            out += "bullet " + Rect(box.rect);
            break;
        case HtmlBoxKind::Frame:
            out +=
                "frame " + Rect(box.rect) + " border=" + std::to_string(box.border) + " colour=" + Colour(box.colour);
            break;
        }
        if (box.link >= 0)
            out += " link=" + std::to_string(box.link);
        if (!box.text.empty())
            out += " \"" + box.text + "\"";
        out += "\n";
    }
    for (std::size_t i = 0; i < m_links.size(); ++i) {
        out += "link " + std::to_string(i) + " " + m_links[i].address;
        if (!m_links[i].target.empty())
            out += " target=" + m_links[i].target;
        out += "\n";
    }
    for (const auto& anchor : m_anchors)
        out += "anchor " + anchor.first + " " + std::to_string(anchor.second) + "\n";
    return out;
}
