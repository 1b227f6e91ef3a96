/*
 * Turns a parsed document into a CHtmlLayout's boxes, links, anchors and copyable text. One walk
 * of the node tree carries an inherited Style down and a Flow across: edges, y, the open line,
 * pending margin, floats and list marker. Words and images become Items of the open line until
 * FlushLine places it, aligns it and writes boxes, merging neighbouring words of one look. Tables
 * are first measured through Measure and TableMinMax, cached per node in m_measured. Each cell is
 * then laid out in a Flow of its own and shifted to its vertical alignment.
 */
#include "html/HtmlLayoutBuilder.h"
#include "html/HtmlAscii.h"
#include "html/HtmlConstants.h"
#include "html/HtmlDocument.h"
#include "html/HtmlFontCache.h"
#include "html/HtmlImage.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace {

using namespace HtmlConst;

// These are the blanks that separate words and collapse into one space; a vertical tab is not
// among them and stays part of a word.
bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// A length attribute: pixels, or percent when it ends in '%'; -1 when absent or bad.
int ParseLength(const std::string* value, bool& percent)
{
    percent = false;
    if (!value)
        return -1;
    const char* text = value->c_str();
    while (IsSpace(*text))
        ++text;
    char* end = nullptr;
    // strtol also skips leading blanks and takes a sign; a negative number or no digits gives -1.
    // Digits and dots after the integer are passed over, so "50.5%" reads as 50 percent and "
    // 120px" as 120 pixels. Overflowing values are cut to kMaxLayoutExtent.
    long number = std::strtol(text, &end, 10);
    if (end == text || number < 0)
        return -1;
    while (*end == '.' || (*end >= '0' && *end <= '9'))
        ++end;
    percent = (*end == '%');
    return int(std::min<long>(number, kMaxLayoutExtent));
}

int ParseInt(const std::string* value, int fallback, int low, int high)
{
    if (!value)
        return fallback;
    char* end = nullptr;
    // A missing or unparsable value gives the fallback, and any other is clamped: border="500"
    // with a high of 100 gives 100, and "-3" with a low of 0 gives 0. strtol skips leading blanks
    // itself.
    long number = std::strtol(value->c_str(), &end, 10);
    if (end == value->c_str())
        return fallback;
    return int(std::clamp<long>(number, low, high));
}

// Blocks flush the open line and may add margins. A table is not among them, because Element sends
// it to Table before this test is reached.
bool IsBlock(HtmlTag tag)
{
    switch (tag) {
    case HtmlTag::Html:
    case HtmlTag::Body:
    case HtmlTag::P:
    case HtmlTag::Div:
    case HtmlTag::H1:
    case HtmlTag::H2:
    case HtmlTag::H3:
    case HtmlTag::Ul:
    case HtmlTag::Ol:
    case HtmlTag::Li:
    case HtmlTag::Pre:
    case HtmlTag::Tbody:
    case HtmlTag::Thead:
    case HtmlTag::Tfoot:
    case HtmlTag::Tr:
    case HtmlTag::Td:
    case HtmlTag::Th:
        return true;
    default:
        return false;
    }
}

bool IsHidden(HtmlTag tag)
{
    // The contents of these elements are neither laid out nor measured.
    return tag == HtmlTag::Head || tag == HtmlTag::Title || tag == HtmlTag::Style || tag == HtmlTag::Script ||
        tag == HtmlTag::Meta || tag == HtmlTag::Link;
}

bool IsList(HtmlTag tag)
{
    return tag == HtmlTag::Ul || tag == HtmlTag::Ol;
}

int Clamp(long long value)
{
    // Coordinates are summed in long long and brought back into ±kMaxLayoutExtent, so huge
    // attributes cannot overflow an int.
    return int(std::clamp<long long>(value, -kMaxLayoutExtent, kMaxLayoutExtent));
}

}  // namespace

// Any zoom value picks one of the five percentages: 9 becomes level 4 and 140 percent, -1 becomes
// level 0 and 70.
CHtmlLayoutBuilder::CHtmlLayoutBuilder(const CHtmlDocument& document, CHtmlFontCache& fonts, int zoom, CHtmlLayout& out)
    : m_document(document),
      m_fonts(fonts),
      m_zoomPercent(kZoomPercent[std::clamp(zoom, 0, kZoomLevels - 1)]),
      m_out(out),
      m_linkColour(kDefaultLink)
{}

void CHtmlLayoutBuilder::Build(int width)
{
    // A narrow view still gets a line: 20 becomes 80, leaving 60 pixels between the two page
    // margins.
    width = std::clamp(width, kMinLayoutWidth, kMaxLayoutExtent);
    m_out.m_width = width;
    Style style;
    style.face = kDefaultFace;
    style.size = kDefaultFontSize;
    style.colour = kDefaultText;
    // The body's colours hold for the whole page.
    if (const CHtmlNode* body = m_document.Root().Find(HtmlTag::Body)) {
        // Only the body's attributes set the page background, the text colour and the link colour;
        // a value ParseColour rejects leaves the default.
        COLORREF colour;
        if (const std::string* bg = body->Attribute("bgcolor"))
            if (CHtmlStyleSheet::ParseColour(*bg, colour))
                m_out.m_background = colour;
        if (const std::string* text = body->Attribute("text"))
            if (CHtmlStyleSheet::ParseColour(*text, colour))
                style.colour = colour;
        if (const std::string* link = body->Attribute("link"))
            if (CHtmlStyleSheet::ParseColour(*link, colour))
                m_linkColour = colour;
    }
    // The hover look of links is not applied here; it is only copied into the layout.
    CHtmlStyleDecl hover = m_document.StyleSheet().ForHover("a");
    m_out.m_hasHoverColour = hover.hasColour;
    m_out.m_hoverColour = hover.colour;
    m_out.m_hoverUnderline = hover.underline;

    Flow flow;
    flow.left = kPageMargin;
    flow.right = width - kPageMargin;
    flow.y = kPageMargin;
    WalkChildren(m_document.Root(), style, flow);
    // The last open line is placed by this FlushLine. The page's height then reaches below both
    // the text and any float hanging past it, plus the bottom margin.
    FlushLine(flow);
    int bottom = std::max(flow.y, FloatBottom(flow));
    m_out.m_height = Clamp((long long)bottom + kPageMargin);
}

// ---- Styles ------------------------------------------------------------------

int CHtmlLayoutBuilder::PixelHeight(int tenths) const
{
    // Tenths of a point times the zoom percent and the resolution, over 10 × 100 × 72, rounded by
    // adding half the divisor: 120 at 100 percent gives (1152000 + 36000) / 72000 = 16 pixels. The
    // result is kept between 1 and 1000.
    long long pixels = ((long long)tenths * m_zoomPercent * kLayoutDpi + 36000) / 72000;
    return int(std::clamp<long long>(pixels, 1, 1000));
}

int CHtmlLayoutBuilder::FontFor(const Style& style)
{
    // Every style asks the cache for its index by face, pixel height and the three flags; the zoom
    // enters only through PixelHeight.
    CHtmlFontKey key;
    key.face = style.face;
    key.height = PixelHeight(style.size);
    key.bold = style.bold;
    key.italic = style.italic;
    key.underline = style.underline;
    return m_fonts.Get(key);
}

void CHtmlLayoutBuilder::ApplyDecl(const CHtmlStyleDecl& decl, Style& style)
{
    // A declaration changes only what it sets: a family list with no installed face, a zero font
    // size or an underline of -1 leaves the style as it was.
    if (!decl.families.empty()) {
        std::string face = m_fonts.FirstInstalled(decl.families);
        if (!face.empty())
            style.face = face;
    }
    if (decl.fontSize)
        style.size = decl.fontSize;
    if (decl.hasColour)
        style.colour = decl.colour;
    if (decl.underline >= 0)
        style.underline = decl.underline == 1;
}

CHtmlLayoutBuilder::Style CHtmlLayoutBuilder::Derive(const CHtmlNode& element, const Style& parent)
{
    // Tag defaults are applied first, then the align attribute, then the style sheet's rules for
    // the element name. A sheet rule therefore overrides both for face, size, colour and
    // underline.
    Style style = parent;
    switch (element.Tag()) {
    case HtmlTag::B:
    case HtmlTag::Strong:
        style.bold = true;
        break;
    case HtmlTag::I:
    case HtmlTag::Em:
        style.italic = true;
        break;
    case HtmlTag::U:
        style.underline = true;
        break;
    case HtmlTag::H1:
        style.bold = true;
        style.size = kH1FontSize;
        break;
    case HtmlTag::H2:
        style.bold = true;
        style.size = kH2FontSize;
        break;
    case HtmlTag::H3:
        style.bold = true;
        style.size = kH3FontSize;
        break;
    case HtmlTag::Pre:
        style.pre = true;
        style.face = kMonospaceFace;
        style.size = kPreFontSize;
        break;
    case HtmlTag::Th:
        style.bold = true;
        style.align = AlignCenter;
        break;
    case HtmlTag::Table:
        style.align = AlignLeft;
        break;
    case HtmlTag::Td:
        style.align = AlignLeft;
        break;
    case HtmlTag::Font: {
        if (const std::string* face = element.Attribute("face")) {
            std::string found = m_fonts.FirstInstalled(CHtmlStyleSheet::ParseFamilies(*face));
            if (!found.empty())
                style.face = found;
        }
        if (const std::string* size = element.Attribute("size")) {
            const char* text = size->c_str();
            while (IsSpace(*text))
                ++text;
            // Sizes with a sign count from 3, and every level is clamped to 1..7: "+2" is level 5
            // (180), "-5" is level 1 (75), "9" is level 7 (360).
            bool relative = (*text == '+' || *text == '-');
            char* end = nullptr;
            long n = std::strtol(text, &end, 10);
            if (end != text) {
                long level = std::clamp<long>(relative ? 3 + n : n, 1, 7);
                style.size = kFontSizeForHtmlSize[level - 1];
            }
        }
        COLORREF colour;
        if (const std::string* value = element.Attribute("color"))
            if (CHtmlStyleSheet::ParseColour(*value, colour))
                style.colour = colour;
        break;
    }
    case HtmlTag::A:
        // Only an A with an href becomes a link. Each such Derive adds an entry to Links() and
        // gives the text the link colour and an underline.
        if (element.Attribute("href")) {
            style.link = AddLink(element);
            style.colour = m_linkColour;
            style.underline = true;
        }
        break;
    default:
        break;
    }
    if (const std::string* align = element.Attribute("align")) {
        HtmlTag tag = element.Tag();
        // Alignment counts only on these tags, and only for center, right or left in any case;
        // other elements and values keep the parent's alignment.
        bool aligns = tag == HtmlTag::P || tag == HtmlTag::Div || tag == HtmlTag::H1 || tag == HtmlTag::H2 ||
            tag == HtmlTag::H3 || tag == HtmlTag::Td || tag == HtmlTag::Th || tag == HtmlTag::Tr;
        std::string value = HtmlLowerCopy(*align);
        if (aligns && value == "center")
            style.align = AlignCenter;
        else if (aligns && value == "right")
            style.align = AlignRight;
        else if (aligns && value == "left")
            style.align = AlignLeft;
    }
    if (!element.Name().empty()) {
        // An A without an href, such as a named anchor, does not take the sheet's rules for A, so
        // it does not look like a link.
        bool link = element.Tag() == HtmlTag::A && element.Attribute("href");
        if (element.Tag() != HtmlTag::A || link)
            ApplyDecl(m_document.StyleSheet().ForElement(element.Name()), style);
    }
    return style;
}

int CHtmlLayoutBuilder::AddLink(const CHtmlNode& anchor)
{
    CHtmlLink link;
    // Callers reach this only when an href is present. The link's index is its position in
    // Links(), which boxes carry and HitTest returns.
    link.address = m_document.Resolve(*anchor.Attribute("href"));
    if (const std::string* target = anchor.Attribute("target"))
        link.target = *target;
    m_out.m_links.push_back(link);
    return int(m_out.m_links.size()) - 1;
}

void CHtmlLayoutBuilder::AddAnchor(const std::string& name, Flow& flow)
{
    if (name.empty())
        return;
    // With nothing on the open line, the anchor gets the line's top at once. Otherwise it waits on
    // the line, and FlushLine gives it the top where the line is placed.
    if (flow.line.items.empty()) {
        m_out.m_anchors.emplace_back(name, LineTop(flow));
        return;
    }
    flow.line.anchors.push_back(name);
}

// ---- The walk ----------------------------------------------------------------

void CHtmlLayoutBuilder::WalkChildren(const CHtmlNode& node, const Style& style, Flow& flow)
{
    // Text children and elements are taken in document order, so the page text follows that order.
    for (const auto& child : node.Children()) {
        if (child->IsText())
            AddText(child->Text(), style, flow);
        else
            Element(*child, style, flow);
    }
}

void CHtmlLayoutBuilder::Element(const CHtmlNode& element, const Style& parent, Flow& flow)
{
    HtmlTag tag = element.Tag();
    // Hidden elements and everything below them are skipped. Breaks, images, rules and tables
    // return before the Derive below, so this step does not pass their attributes into an
    // inherited style.
    if (IsHidden(tag))
        return;
    switch (tag) {
    case HtmlTag::Br:
        LineBreak(parent, flow);
        return;
    case HtmlTag::Img:
        AddImage(element, parent, flow);
        return;
    case HtmlTag::Hr:
        AddRule(element, flow);
        return;
    case HtmlTag::Table:
        Table(element, parent, flow);
        return;
    default:
        break;
    }
    Style style = Derive(element, parent);
    // A named anchor is recorded before the element's own contents, at the top of the line where
    // they begin.
    if (tag == HtmlTag::A)
        if (const std::string* name = element.Attribute("name"))
            AddAnchor(*name, flow);
    if (IsBlock(tag))
        Block(element, style, flow);
    else
        WalkChildren(element, style, flow);
}

void CHtmlLayoutBuilder::AddMargin(int margin, Flow& flow)
{
    // Margins collapse: only the largest pending one counts. At 100 percent, a paragraph's
    // 16-pixel margin followed by an H1's 21-pixel margin leaves 21. In a table cell, margins
    // before any content are dropped.
    if (flow.dropLeadingMargin && !flow.hasContent)
        return;
    flow.pendingMargin = std::max(flow.pendingMargin, margin);
}

void CHtmlLayoutBuilder::Block(const CHtmlNode& element, const Style& style, Flow& flow)
{
    HtmlTag tag = element.Tag();
    FlushLine(flow);
    BreakPageText();
    // Margins scale with the block's own font. A P at 12 points and 100 percent has an em of 16
    // and a margin of 16; an H1 at 24 points has 32 and 21. A list nested in another list has
    // none.
    int em = PixelHeight(style.size);
    int margin = 0;
    switch (tag) {
    case HtmlTag::P:
    case HtmlTag::Pre:
    case HtmlTag::H3:
        margin = em;
        break;
    case HtmlTag::H1:
        margin = em * 67 / 100;
        break;
    case HtmlTag::H2:
        margin = em * 83 / 100;
        break;
    case HtmlTag::Ul:
    case HtmlTag::Ol:
        margin = m_lists.empty() ? em : 0;
        break;
    default:
        break;
    }
    AddMargin(margin, flow);

    int savedLeft = flow.left;
    Align savedAlign = flow.align;
    flow.align = style.align;
    if (IsList(tag)) {
        // Each list level indents 40 pixels and pushes its kind and its next number, starting at
        // 1.
        flow.left = Clamp((long long)flow.left + kListIndent);
        m_lists.emplace_back(tag == HtmlTag::Ol, 1);
    }
    if (tag == HtmlTag::Li) {
        // The marker waits until the item's first line is placed, so it shares that line's
        // baseline, and its right edge keeps kMarkerGap from the item's left edge. In an ordered
        // list it reads "1.", "2." and so on, counting the items of the innermost list.
        Marker& marker = flow.marker;
        marker = Marker();
        marker.pending = true;
        marker.font = FontFor(style);
        marker.colour = style.colour;
        marker.contentLeft = flow.left;
        if (!m_lists.empty() && m_lists.back().first) {
            marker.bullet = false;
            marker.text = std::to_string(m_lists.back().second++) + ".";
        }
    }
    // The tab stops of preformatted text count from the block's start, and a newline right at that
    // start is watched for.
    if (tag == HtmlTag::Pre) {
        flow.preStart = true;
        flow.preColumn = 0;
    }
    WalkChildren(element, style, flow);
    FlushLine(flow);
    // An item that placed no line still shows its marker, on a line as tall as the marker's font.
    if (flow.marker.pending && tag == HtmlTag::Li) {
        int top = LineTop(flow);
        const CHtmlFontMetrics& m = m_fonts.Metrics(flow.marker.font);
        EmitMarker(flow, top + m.ascent);
        flow.y = top + m.ascent + m.descent;
        flow.pendingMargin = 0;
    }
    if (IsList(tag))
        m_lists.pop_back();
    // The edges and alignment return to the parent's, so the following siblings are not indented
    // or aligned by this block.
    flow.left = savedLeft;
    flow.align = savedAlign;
    flow.preStart = false;
    BreakPageText();
    AddMargin(margin, flow);
}

void CHtmlLayoutBuilder::AddText(const std::string& text, const Style& style, Flow& flow)
{
    if (style.pre) {
        AddPreText(text, style, flow);
        return;
    }
    int font = -1;
    std::size_t pos = 0;
    while (pos < text.size()) {
        // Any run of blanks, also one that crosses elements, becomes one pending space before the
        // next word. The font is looked up only once a word is met.
        if (IsSpace(text[pos])) {
            flow.spacePending = true;
            ++pos;
            continue;
        }
        std::size_t end = pos;
        while (end < text.size() && !IsSpace(text[end]))
            ++end;
        if (font < 0)
            font = FontFor(style);
        AddWord(text.substr(pos, end - pos), font, style, flow);
        pos = end;
    }
}

void CHtmlLayoutBuilder::AddPreText(const std::string& text, const Style& style, Flow& flow)
{
    // Preformatted text keeps its spaces: within one text node, each source line becomes one item,
    // split only at newlines, and carriage returns are dropped.
    int font = FontFor(style);
    std::string segment;
    auto emit = [&]() {
        if (!segment.empty()) {
            Item item;
            item.textStart = AppendPageText(segment, false);
            item.textEnd = item.textStart + int(segment.size());
            item.text = segment;
            item.font = font;
            item.colour = style.colour;
            item.link = style.link;
            item.width = m_fonts.TextWidth(font, segment);
            item.ascent = m_fonts.Metrics(font).ascent;
            item.descent = m_fonts.Metrics(font).descent;
            // Preformatted text breaks only at its own line ends: a line too long widens the page.
            Line& line = flow.line;
            // Widening the line's right edge to what it holds stops AddItem from breaking before
            // this segment. It also leaves no free room for alignment to shift the line.
            if (!line.items.empty())
                line.right = std::max(line.right, Clamp((long long)line.left + line.width + item.width));
            AddItem(item, flow);
            segment.clear();
        }
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r')
            continue;
        // Each newline ends the segment and the line, and the column count starts again for tab
        // stops.
        if (c == '\n') {
            bool leading = flow.preStart && flow.line.items.empty() && segment.empty();
            flow.preStart = false;
            if (leading)
                continue;  // a newline right after <pre> is not shown
            emit();
            LineBreak(style, flow);
            flow.preColumn = 0;
            continue;
        }
        flow.preStart = false;
        if (c == '\t') {
            // Tabs pad to the next multiple of 8 columns: at column 3 a tab adds 5 spaces and
            // reaches column 8, and at column 8 it adds 8.
            int spaces = kTabWidth - flow.preColumn % kTabWidth;
            segment.append(std::size_t(spaces), ' ');
            flow.preColumn += spaces;
            continue;
        }
        segment += c;
        ++flow.preColumn;
    }
    emit();
}

void CHtmlLayoutBuilder::AddWord(const std::string& word, int font, const Style& style, Flow& flow)
{
    Item item;
    // The word's place in the page text is taken as it is appended, with one space before it when
    // a blank came first.
    item.textStart = AppendPageText(word, flow.spacePending);
    item.textEnd = item.textStart + int(word.size());
    item.text = word;
    item.font = font;
    item.colour = style.colour;
    item.link = style.link;
    item.width = m_fonts.TextWidth(font, word);
    item.ascent = m_fonts.Metrics(font).ascent;
    item.descent = m_fonts.Metrics(font).descent;
    item.spaceBefore = flow.spacePending;
    AddItem(item, flow);
}

void CHtmlLayoutBuilder::StartLine(Flow& flow)
{
    // The line's edges are those beside the floats at the line's top, fixed when its first item
    // arrives.
    EdgesAt(flow, LineTop(flow), flow.line.left, flow.line.right);
}

void CHtmlLayoutBuilder::AddItem(Item item, Flow& flow)
{
    Line& line = flow.line;
    // The first item of a line never carries a space before it.
    if (line.items.empty()) {
        StartLine(flow);
        item.spaceBefore = false;
    }
    int space = 0;
    if (item.spaceBefore) {
        const Item& previous = line.items.back();
        // The gap is the space width of the previous item's font, or of this item's font when the
        // previous item has none.
        space = previous.font >= 0 ? m_fonts.Metrics(previous.font).spaceWidth
                                   : (item.font >= 0 ? m_fonts.Metrics(item.font).spaceWidth : 0);
    }
    if (!line.items.empty() && line.width + space + item.width > line.right - line.left) {
        // The line breaks before the word the item ends, which may have begun in another element
        // ("dialog</a>."); a word that fills the line alone runs past its end.
        std::size_t start = line.items.size();
        // start ends at the first item of the word that does not fit. At 0 the line holds only
        // that word, and the item stays on it.
        while (start > 0 && Joined(line.items[start - 1], start < line.items.size() ? line.items[start] : item))
            --start;
        if (start > 0) {
            // The carried items are added again one by one onto the new line, so their x positions
            // and spaces are worked out afresh.
            std::vector<Item> carried(std::make_move_iterator(line.items.begin() + std::ptrdiff_t(start)),
                                      std::make_move_iterator(line.items.end()));
            line.items.erase(line.items.begin() + std::ptrdiff_t(start), line.items.end());
            line.width = line.items.back().x + line.items.back().width;
            FlushLine(flow);
            for (Item& part : carried)
                AddItem(std::move(part), flow);
            AddItem(std::move(item), flow);
            return;
        }
    }
    // x is the item's offset from the line's left; FlushLine adds the left edge and the alignment
    // shift.
    item.x = Clamp((long long)line.width + space);
    line.width = Clamp((long long)item.x + item.width);
    line.items.push_back(std::move(item));
    flow.spacePending = false;
    flow.hasContent = true;
}

bool CHtmlLayoutBuilder::Joined(const Item& previous, const Item& next)
{
    // Items join when neither a space flag nor a space character lies between them; images never
    // join.
    return previous.kind == HtmlBoxKind::Text && next.kind == HtmlBoxKind::Text && !next.spaceBefore &&
        !previous.text.empty() && !next.text.empty() && previous.text.back() != ' ' && next.text.front() != ' ';
}

void CHtmlLayoutBuilder::LineBreak(const Style& style, Flow& flow)
{
    // The break goes into the page text at once, after any break still pending.
    PutPendingBreak();
    m_out.m_text += "\r\n";
    int font = FontFor(style);
    const CHtmlFontMetrics& m = m_fonts.Metrics(font);
    // On an empty line a break still takes the height of its font, so <br><br> leaves a blank
    // line. A break after text takes only the text line's height.
    if (flow.line.items.empty())
        flow.line.breakHeight = std::max(flow.line.breakHeight, m.ascent + m.descent);
    FlushLine(flow);
    flow.hasContent = true;
}

void CHtmlLayoutBuilder::FlushLine(Flow& flow)
{
    Line& line = flow.line;
    int top = LineTop(flow);
    flow.spacePending = false;
    // An empty line places only what waits on it: anchors at its top, and for a break, its height
    // and a pending marker.
    if (line.items.empty()) {
        for (const std::string& anchor : line.anchors)
            m_out.m_anchors.emplace_back(anchor, top);
        if (line.breakHeight > 0) {
            if (flow.marker.pending)
                EmitMarker(flow, top + m_fonts.Metrics(flow.marker.font).ascent);
            flow.y = Clamp((long long)top + line.breakHeight);
            flow.pendingMargin = 0;
        }
        line = Line();
        // Floats met while the line was open are placed only now, at the next line's top, so a
        // float never splits a line.
        for (Item& f : flow.deferredFloats)
            PlaceFloat(f, flow);
        flow.deferredFloats.clear();
        return;
    }
    // Vertical metrics: text and baseline images first, then the images placed
    // against the text's middle and top.
    int ascent = 0, descent = 0;
    for (const Item& item : line.items) {
        if (item.kind == HtmlBoxKind::Text) {
            ascent = std::max(ascent, item.ascent);
            descent = std::max(descent, item.descent);
        }
    }
    // A line holding only images in a list item takes the marker font's metrics, so the marker has
    // a baseline to sit on.
    if (line.items.size() && ascent == 0 && flow.marker.pending) {
        ascent = m_fonts.Metrics(flow.marker.font).ascent;
        descent = m_fonts.Metrics(flow.marker.font).descent;
    }
    int textMiddle = (ascent - descent) / 2;
    for (const Item& item : line.items) {
        if (item.kind != HtmlBoxKind::Image)
            continue;
        if (item.valign == VAlignBaseline || item.valign == VAlignBottom) {
            ascent = std::max(ascent, item.height);
        } else if (item.valign == VAlignMiddle) {
            // A middle image is centred on the text's middle. With ascent 13 and descent 3 the
            // middle is 5, so an image of height 20 needs ascent 15 and descent 5.
            ascent = std::max(ascent, textMiddle + (item.height + 1) / 2);
            descent = std::max(descent, item.height / 2 - textMiddle);
        }
    }
    // A top-aligned image hangs from the line's top and adds only what reaches below the ascent:
    // height 30 under ascent 13 gives descent 17.
    for (const Item& item : line.items)
        if (item.kind == HtmlBoxKind::Image && item.valign == VAlignTop)
            descent = std::max(descent, item.height - ascent);

    int baseline = Clamp((long long)top + ascent);
    int offset = line.left;
    // Free room moves the line right by half of it for centre alignment or all of it for right
    // alignment; a line that overflows stays at its left edge.
    int free = line.right - line.left - line.width;
    if (free > 0 && flow.align == AlignCenter)
        offset += free / 2;
    else if (free > 0 && flow.align == AlignRight)
        offset += free;

    // Neighbouring words of one look become one run.
    for (std::size_t i = 0; i < line.items.size(); ++i) {
        const Item& item = line.items[i];
        CHtmlBox box;
        box.kind = item.kind;
        box.colour = item.colour;
        box.link = item.link;
        int x = Clamp((long long)offset + item.x);
        if (item.kind == HtmlBoxKind::Text) {
            box.text = item.text;
            box.font = item.font;
            box.fontHeight = m_fonts.Key(item.font).height;
            box.textStart = item.textStart;
            box.textEnd = item.textEnd;
            int right = x + item.width;
            // Following text items join the run only while font, colour and link stay the same.
            // The run reaches from the first item's x to the last item's right, and its text range
            // grows to the last item's end.
            while (i + 1 < line.items.size()) {
                const Item& next = line.items[i + 1];
                if (next.kind != HtmlBoxKind::Text || next.font != item.font || next.colour != item.colour ||
                    next.link != item.link)
                    break;
                if (next.spaceBefore)
                    box.text += ' ';
                box.text += next.text;
                box.textEnd = next.textEnd;
                right = Clamp((long long)offset + next.x + next.width);
                ++i;
            }
            // All items of a run share one font, so the first item's ascent and descent give the
            // run's height.
            box.rect = {x, baseline - item.ascent, right, baseline + item.descent};
        } else {
            // Baseline and bottom images stand on the baseline, top images hang from the line's
            // top, and middle images are centred on the text's middle.
            int imageTop = baseline - item.height;
            if (item.valign == VAlignTop)
                imageTop = top;
            else if (item.valign == VAlignMiddle)
                imageTop = baseline - textMiddle - (item.height + 1) / 2;
            box.rect = {x, imageTop, x + item.width, imageTop + item.height};
            box.image = item.image;
            box.source = item.source;
            box.border = item.border;
            box.text = item.text;
        }
        m_out.m_boxes.push_back(std::move(box));
    }
    for (const std::string& anchor : line.anchors)
        m_out.m_anchors.emplace_back(anchor, top);
    // A pending marker takes this first line's baseline.
    if (flow.marker.pending)
        EmitMarker(flow, baseline);
    // The next line starts below this one's descent, and margins pending before the line are not
    // carried past it.
    flow.y = Clamp((long long)baseline + descent);
    flow.pendingMargin = 0;
    line = Line();
    for (Item& f : flow.deferredFloats)
        PlaceFloat(f, flow);
    flow.deferredFloats.clear();
}

void CHtmlLayoutBuilder::EmitMarker(Flow& flow, int baseline)
{
    Marker& marker = flow.marker;
    marker.pending = false;
    const CHtmlFontMetrics& m = m_fonts.Metrics(marker.font);
    CHtmlBox box;
    box.colour = marker.colour;
    if (marker.bullet) {
        // A bullet is a square a third as tall as the font, at least 3 pixels, set a third of the
        // ascent above the baseline: ascent 13 and descent 3 give a 5-pixel square 4 pixels up.
        int size = std::max(3, (m.ascent + m.descent) / 3);
        int right = marker.contentLeft - kMarkerGap;
        int middle = baseline - m.ascent / 3;
        box.kind = HtmlBoxKind::Bullet;
        box.rect = {right - size, middle - size / 2, right, middle - size / 2 + size};
    } else {
        // A number is right-aligned to the same edge a bullet would use, in the item's font.
        int width = m_fonts.TextWidth(marker.font, marker.text);
        int right = marker.contentLeft - kMarkerGap;
        box.kind = HtmlBoxKind::Text;
        box.text = marker.text;
        box.font = marker.font;
        box.fontHeight = m_fonts.Key(marker.font).height;
        box.rect = {right - width, baseline - m.ascent, right, baseline + m.descent};
    }
    m_out.m_boxes.push_back(std::move(box));
}

void CHtmlLayoutBuilder::EdgesAt(const Flow& flow, int y, int& left, int& right) const
{
    left = flow.left;
    right = flow.right;
    // A float narrows the edges only for y within its span, bottom excluded. Left floats push the
    // left edge to their right side; right floats pull the right edge to their left side.
    for (const FloatBox& f : flow.floats) {
        if (y < f.rect.top || y >= f.rect.bottom)
            continue;
        if (f.left)
            left = std::max<int>(left, f.rect.right);
        else
            right = std::min<int>(right, f.rect.left);
    }
}

int CHtmlLayoutBuilder::FloatBottom(const Flow& flow) const
{
    // Returns the lowest of the flow's y and every float's bottom, so the page and each cell reach
    // below pictures that hang past their text.
    int bottom = flow.y;
    for (const FloatBox& f : flow.floats)
        bottom = std::max<int>(bottom, f.rect.bottom);
    return bottom;
}

void CHtmlLayoutBuilder::PlaceFloat(Item item, Flow& flow)
{
    // Floats go at the current line's top, between the edges already narrowed by earlier floats.
    int top = LineTop(flow);
    int left = 0, right = 0;
    EdgesAt(flow, top, left, right);
    bool onLeft = item.floatLeft;
    // A picture wider than the room starts at its left edge and widens the page to the right.
    int x = onLeft ? left : std::max(left, right - item.width);
    // A left float takes the left edge; a right one ends at the right edge but never starts left
    // of the left edge, so edges 10 and 300 with a width of 400 give x = 10. Adding it to
    // flow.floats makes later lines flow beside it.
    RECT rect {x, top, Clamp((long long)x + item.width), Clamp((long long)top + item.height)};
    flow.floats.push_back({rect, onLeft});
    CHtmlBox box;
    box.kind = HtmlBoxKind::Image;
    box.rect = rect;
    box.link = item.link;
    box.colour = item.colour;
    box.image = item.image;
    box.source = item.source;
    box.border = item.border;
    box.text = item.text;
    m_out.m_boxes.push_back(std::move(box));
    flow.hasContent = true;
}

// ---- The page's text ------------------------------------------------------------

namespace {

// After a line break or a tab no break or space is added.
bool EndsField(const std::string& text)
{
    return text.empty() || text.back() == '\n' || text.back() == '\t';
}

}  // namespace

int CHtmlLayoutBuilder::AppendPageText(const std::string& text, bool spaceBefore)
{
    std::string& page = m_out.m_text;
    // A pending break takes the place of the space. The returned offset is where the text begins:
    // with "Hello" on the page and a space wanted, "world" starts at 6.
    if (m_pageBreakPending)
        PutPendingBreak();
    else if (spaceBefore && !EndsField(page))
        page += ' ';
    int start = int(page.size());
    page += text;
    return start;
}

void CHtmlLayoutBuilder::PutPendingBreak()
{
    // No break follows an empty text, a break or a tab, so blocks that end one after another leave
    // one CR LF between them.
    if (m_pageBreakPending && !EndsField(m_out.m_text))
        m_out.m_text += "\r\n";
    m_pageBreakPending = false;
}

void CHtmlLayoutBuilder::StartTableCell(bool first)
{
    // A break a block left at the end of the cell before gives way to the tab.
    m_pageBreakPending = false;
    // Cells of a row are separated by a tab; the first cell gets none.
    if (!first)
        m_out.m_text += '\t';
}

// ---- Images and rules ---------------------------------------------------------

SIZE CHtmlLayoutBuilder::ImageSize(const CHtmlNode& element, const Style& style, const CHtmlImage*& image,
                                   std::string& source)
{
    source.clear();
    image = nullptr;
    // Without a src there is no picture and no address.
    if (const std::string* src = element.Attribute("src")) {
        source = m_document.Resolve(*src);
        image = m_document.Image(source);
    }
    bool percent = false;
    int width = ParseLength(element.Attribute("width"), percent);
    // A percent width or height is not used and counts as absent; pixel sizes are cut to
    // kMaxImageSide.
    if (percent)
        width = -1;
    int height = ParseLength(element.Attribute("height"), percent);
    if (percent)
        height = -1;
    width = std::min(width, kMaxImageSide);
    height = std::min(height, kMaxImageSide);
    SIZE size {0, 0};
    if (image) {
        SIZE natural = image->Size();
        // A single given side keeps the picture's proportions: natural 200x100 with width=50 gives
        // a height of 25. Two given sides stretch the picture, and none keeps its own size.
        size.cx = width >= 0 ? width : (height >= 0 ? MulDiv(natural.cx, height, natural.cy) : natural.cx);
        size.cy = height >= 0 ? height : (width >= 0 ? MulDiv(natural.cy, width, natural.cx) : natural.cy);
        return size;
    }
    // A missing picture keeps its given size, else room for its alternative text.
    const std::string* alt = element.Attribute("alt");
    int font = FontFor(style);
    const CHtmlFontMetrics& m = m_fonts.Metrics(font);
    int textWidth = alt ? m_fonts.TextWidth(font, *alt) : 0;
    // A missing picture is as wide as its alt text plus 8, from 16 up to kMaxImageSide, and one
    // line of text plus 8 high, at least 16. Alt text 40 pixels wide gives a width of 48.
    size.cx = width >= 0 ? width : std::min(kMaxImageSide, std::max(16, textWidth + 8));
    size.cy = height >= 0 ? height : std::max(16, m.ascent + m.descent + 8);
    return size;
}

void CHtmlLayoutBuilder::AddImage(const CHtmlNode& element, const Style& style, Flow& flow)
{
    Item item;
    item.kind = HtmlBoxKind::Image;
    SIZE size = ImageSize(element, style, item.image, item.source);
    // The border, clamped to 0..100, is added on every side, so a 20x10 picture with border=2
    // takes 24x14.
    item.border = ParseInt(element.Attribute("border"), 0, 0, 100);
    item.width = int(size.cx) + 2 * item.border;
    item.height = int(size.cy) + 2 * item.border;
    item.link = style.link;
    item.colour = style.colour;
    if (const std::string* alt = element.Attribute("alt"))
        item.text = *alt;
    item.spaceBefore = flow.spacePending;
    std::string align = element.Attribute("align") ? HtmlLowerCopy(*element.Attribute("align")) : std::string();
    // Left and right make floats, placed at once on an empty line and otherwise kept until
    // FlushLine ends the line.
    if (align == "left" || align == "right") {
        item.floatLeft = align == "left";
        if (flow.line.items.empty())
            PlaceFloat(item, flow);
        else
            flow.deferredFloats.push_back(item);
        return;
    }
    // Top and texttop hang the picture from the line's top, and middle, absmiddle and center
    // centre it on the text; any other value keeps the item's default alignment.
    if (align == "top" || align == "texttop")
        item.valign = VAlignTop;
    else if (align == "middle" || align == "absmiddle" || align == "center")
        item.valign = VAlignMiddle;
    AddItem(std::move(item), flow);
}

void CHtmlLayoutBuilder::AddRule(const CHtmlNode& element, Flow& flow)
{
    // A rule ends the open line, and kRuleMargin before and after it collapses with neighbouring
    // margins.
    FlushLine(flow);
    BreakPageText();
    AddMargin(kRuleMargin, flow);
    int top = LineTop(flow);
    int left = 0, right = 0;
    EdgesAt(flow, top, left, right);
    int available = std::max(0, right - left);
    bool percent = false;
    int width = ParseLength(element.Attribute("width"), percent);
    // With no width, the rule takes the full room between the edges at its top; a percent is of
    // that room, capped at 100, and pixels are cut to it. Room 500 with width=50% gives 250,
    // centred 125 pixels in by default.
    if (width < 0)
        width = available;
    else if (percent)
        width = int((long long)available * std::min(width, 100) / 100);
    width = std::min(width, available);
    // The size attribute gives the rule's thickness, 1 to 100, and 2 when absent or unparsable.
    int height = ParseInt(element.Attribute("size"), kDefaultRuleSize, 1, kMaxRuleHeight);
    std::string align = element.Attribute("align") ? HtmlLowerCopy(*element.Attribute("align")) : "center";
    int x = left;
    if (align == "center")
        x += (available - width) / 2;
    else if (align == "right")
        x += available - width;
    CHtmlBox box;
    box.kind = HtmlBoxKind::Rule;
    box.rect = {x, top, x + width, Clamp((long long)top + height)};
    box.colour = kRuleColour;
    m_out.m_boxes.push_back(box);
    // The flow continues right under the rule and counts it as content, so later margins in a cell
    // are no longer dropped.
    flow.y = box.rect.bottom;
    flow.pendingMargin = 0;
    flow.hasContent = true;
    AddMargin(kRuleMargin, flow);
}

// ---- Tables -------------------------------------------------------------------

std::vector<CHtmlLayoutBuilder::Row> CHtmlLayoutBuilder::CollectRows(const CHtmlNode& table, const Style& tableStyle)
{
    std::vector<Row> rows;
    std::vector<const CHtmlNode*> rowNodes;
    // Rows are taken directly under the table or inside its tbody, thead and tfoot, in document
    // order; other children are ignored.
    for (const auto& child : table.Children()) {
        HtmlTag tag = child->Tag();
        if (tag == HtmlTag::Tr)
            rowNodes.push_back(child.get());
        else if (tag == HtmlTag::Tbody || tag == HtmlTag::Thead || tag == HtmlTag::Tfoot)
            for (const auto& row : child->Children())
                if (row->Tag() == HtmlTag::Tr)
                    rowNodes.push_back(row.get());
    }
    for (const CHtmlNode* rowNode : rowNodes) {
        Row row;
        // Each row derives its style from the table's, and its cells then derive theirs from the
        // row's.
        Style rowStyle = Derive(*rowNode, tableStyle);
        std::string rowValign = rowNode->Attribute("valign") ? HtmlLowerCopy(*rowNode->Attribute("valign")) : "";
        int column = 0;
        for (const auto& child : rowNode->Children()) {
            if (child->Tag() != HtmlTag::Td && child->Tag() != HtmlTag::Th)
                continue;
            // Cells from column 64 on are dropped, and a span is cut so that no cell passes column
            // 64.
            if (column >= kMaxTableColumns)
                break;
            Cell cell;
            cell.node = child.get();
            Style inherited = rowStyle;
            // A td without its own align takes the row's alignment instead of the left alignment
            // Derive gives every td. A th keeps its centre alignment unless it has an align of its
            // own.
            if (child->Tag() == HtmlTag::Td && !child->Attribute("align")) {
                // A row's alignment reaches its cells.
                Style cellStyle = Derive(*child, rowStyle);
                cellStyle.align = rowStyle.align;
                cell.style = cellStyle;
            } else {
                cell.style = Derive(*child, inherited);
            }
            // The cell's valign, else its row's, chooses top or bottom; any other value centres
            // the cell vertically.
            std::string valign = child->Attribute("valign") ? HtmlLowerCopy(*child->Attribute("valign")) : rowValign;
            cell.valign = valign == "top" ? VAlignTop : valign == "bottom" ? VAlignBottom : VAlignMiddle;
            cell.column = column;
            cell.span = std::min(ParseInt(child->Attribute("colspan"), 1, 1, kMaxColspan), kMaxTableColumns - column);
            bool percent = false;
            int width = ParseLength(child->Attribute("width"), percent);
            // A percent width, capped at 100, and a pixel width are kept apart, because
            // ColumnWidths treats the two differently.
            if (width >= 0 && percent)
                cell.percentWidth = std::min(width, 100);
            else if (width >= 0)
                cell.fixedWidth = width;
            column += cell.span;
            row.cells.push_back(cell);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

CHtmlLayoutBuilder::TableFrame CHtmlLayoutBuilder::FrameOf(const CHtmlNode& table)
{
    TableFrame frame;
    // Spacing and padding range over 0..100, with defaults of 2 and 1. A border with a number is
    // clamped to 0..100, and cell frames are one pixel wide whenever the table's border is above
    // 0.
    frame.spacing = ParseInt(table.Attribute("cellspacing"), kDefaultCellSpacing, 0, 100);
    frame.padding = ParseInt(table.Attribute("cellpadding"), kDefaultCellPadding, 0, 100);
    // A border attribute without a number still asks for a frame, as browsers read it.
    if (table.Attribute("border"))
        frame.border = ParseInt(table.Attribute("border"), 1, 0, kMaxTableBorder);
    frame.cellBorder = frame.border > 0 ? 1 : 0;
    return frame;
}

std::vector<int> CHtmlLayoutBuilder::ColumnWidths(std::vector<Row>& rows, const TableFrame& frame, int tableWidth,
                                                  int available, bool widthGiven, int& usedWidth)
{
    const int spacing = frame.spacing;
    const int inset = frame.Inset();
    int columns = 0;
    for (Row& row : rows)
        for (Cell& cell : row.cells) {
            columns = std::max(columns, cell.column + cell.span);
            // A cell's minimum is its longest unbreakable part and its maximum is its width
            // without wrapping, both plus the inset on either side. A pixel width replaces the
            // maximum, but never below the minimum.
            MinMax size = Measure(*cell.node, cell.style);
            cell.size.min = size.min + 2 * inset;
            cell.size.max = std::max(size.max, size.min) + 2 * inset;
            if (cell.fixedWidth >= 0) {
                cell.size.max = std::max(cell.size.min, cell.fixedWidth);
            }
        }
    std::vector<int> minW(std::size_t(columns), 0), maxW(std::size_t(columns), 0);
    std::vector<int> percent(std::size_t(columns), -1);
    std::vector<bool> fixed(std::size_t(columns), false);
    // Single-column cells set each column's minimum, maximum, pixel flag and largest percent.
    for (Row& row : rows)
        for (Cell& cell : row.cells) {
            if (cell.span != 1)
                continue;
            std::size_t c = std::size_t(cell.column);
            minW[c] = std::max(minW[c], cell.size.min);
            maxW[c] = std::max(maxW[c], cell.size.max);
            if (cell.fixedWidth >= 0)
                fixed[c] = true;
            if (cell.percentWidth >= 0)
                percent[c] = std::max(percent[c], cell.percentWidth);
        }
    for (Row& row : rows)
        for (Cell& cell : row.cells) {
            if (cell.span == 1)
                continue;
            // A spanning cell spreads any shortfall evenly over its columns and drops the
            // remainder. Span 2, minimum 100, column minima 30 and 40 and spacing 2 make 72, so
            // each column gains 14.
            long long spanMin = (long long)(cell.span - 1) * spacing, spanMax = spanMin;
            for (int c = cell.column; c < cell.column + cell.span; ++c) {
                spanMin += minW[std::size_t(c)];
                spanMax += maxW[std::size_t(c)];
            }
            int extraMin = int(std::max<long long>(0, cell.size.min - spanMin)) / cell.span;
            int extraMax = int(std::max<long long>(0, cell.size.max - spanMax)) / cell.span;
            for (int c = cell.column; c < cell.column + cell.span; ++c) {
                minW[std::size_t(c)] += extraMin;
                maxW[std::size_t(c)] += extraMax;
            }
        }
    // Spacing lies before every column and after the last, plus the border on both sides: 3
    // columns with spacing 2 and border 1 make 10.
    long long spacingTotal = (long long)(columns + 1) * spacing + 2LL * frame.border;
    long long minTotal = spacingTotal, maxTotal = spacingTotal;
    for (int c = 0; c < columns; ++c) {
        maxW[std::size_t(c)] = std::max(maxW[std::size_t(c)], minW[std::size_t(c)]);
        minTotal += minW[std::size_t(c)];
        maxTotal += maxW[std::size_t(c)];
    }
    // A given width is kept unless the minima need more. Otherwise the table takes its maximum,
    // held between its minimum and the room, never below the minimum: minimum 200, maximum 900 and
    // room 600 give 600.
    long long width = widthGiven ? std::max<long long>(tableWidth, minTotal)
                                 : std::clamp<long long>(maxTotal, minTotal, std::max<long long>(available, minTotal));
    width = std::min<long long>(width, kMaxLayoutExtent);
    usedWidth = int(width);
    // Columns start at their minima, and extra is the room left to hand out.
    std::vector<int> widths = minW;
    long long content = std::max<long long>(0, width - spacingTotal);
    long long extra = content - (minTotal - spacingTotal);
    auto give = [&](int c, long long target) {
        long long add = std::clamp<long long>(target - widths[std::size_t(c)], 0, extra);
        widths[std::size_t(c)] += int(add);
        extra -= add;
    };
    // Extra goes first to percent columns, up to their share of the content width, then to pixel
    // columns, up to their maxima, in column order until it runs out.
    for (int c = 0; c < columns && extra > 0; ++c)
        if (percent[std::size_t(c)] >= 0)
            give(c, content * percent[std::size_t(c)] / 100);
    for (int c = 0; c < columns && extra > 0; ++c)
        if (fixed[std::size_t(c)] && percent[std::size_t(c)] < 0)
            give(c, maxW[std::size_t(c)]);
    auto isAuto = [&](int c) {
        return percent[std::size_t(c)] < 0 && !fixed[std::size_t(c)];
    };
    long long wanted = 0;
    for (int c = 0; c < columns; ++c)
        if (isAuto(c))
            wanted += maxW[std::size_t(c)] - widths[std::size_t(c)];
    // Automatic columns then share what is left in proportion to how far each lies below its
    // maximum: 100 pixels over shortfalls of 150 and 50 give 75 and 25. Integer division can leave
    // a few pixels over.
    if (extra > 0 && wanted > 0) {
        long long share = std::min(extra, wanted);
        long long given = 0;
        for (int c = 0; c < columns; ++c) {
            if (!isAuto(c))
                continue;
            long long add = (maxW[std::size_t(c)] - widths[std::size_t(c)]) * share / wanted;
            widths[std::size_t(c)] += int(add);
            given += add;
        }
        extra -= given;
    }
    if (extra > 0 && columns > 0) {
        // Whatever is left widens the automatic columns, or all columns when none is.
        int autoCount = 0;
        for (int c = 0; c < columns; ++c)
            autoCount += isAuto(c) ? 1 : 0;
        int count = autoCount ? autoCount : columns;
        // Leftovers are split evenly, and the first rest columns get one pixel more: 7 over 3
        // columns gives 3, 2 and 2.
        long long each = extra / count, rest = extra % count;
        for (int c = 0; c < columns; ++c) {
            if (autoCount && !isAuto(c))
                continue;
            widths[std::size_t(c)] += int(each + (rest-- > 0 ? 1 : 0));
        }
    }
    return widths;
}

void CHtmlLayoutBuilder::Table(const CHtmlNode& table, const Style& parent, Flow& flow)
{
    FlushLine(flow);
    BreakPageText();
    // The table's own style is derived once and passed on to its rows.
    Style style = Derive(table, parent);
    int top = LineTop(flow);
    // The table starts at the top the flow gives it, and a margin pending before it is then
    // discarded.
    flow.pendingMargin = 0;
    int left = 0, right = 0;
    EdgesAt(flow, top, left, right);
    int available = std::max(0, right - left);
    const TableFrame frame = FrameOf(table);
    const int spacing = frame.spacing;
    const int inset = frame.Inset();
    bool percent = false;
    int given = ParseLength(table.Attribute("width"), percent);
    // A percent width is of the room between the edges at the table's top, capped at 100 percent;
    // -1 means no width was given.
    if (given >= 0 && percent)
        given = int((long long)available * std::min(given, 100) / 100);

    std::vector<Row> rows = CollectRows(table, style);
    int width = 0;
    std::vector<int> widths = ColumnWidths(rows, frame, given, available, given >= 0, width);
    std::string align = table.Attribute("align") ? HtmlLowerCopy(*table.Attribute("align")) : "";
    // Centre and right alignment never move a table that is wider than the room to the left of the
    // left edge.
    int x0 = left;
    if (align == "center")
        x0 += std::max(0, (available - width) / 2);
    else if (align == "right")
        x0 += std::max(0, available - width);

    // columnX holds each column's left edge and, last, the x after the final column and its
    // spacing, so a cell ends at columnX[column + span] - spacing. With x0 10, border 1, spacing 2
    // and widths 100 and 50, it holds 13, 115 and 167.
    std::vector<int> columnX(widths.size() + 1, 0);
    long long x = (long long)x0 + frame.border + spacing;
    for (std::size_t c = 0; c < widths.size(); ++c) {
        columnX[c] = Clamp(x);
        x += widths[c] + spacing;
    }
    columnX[widths.size()] = Clamp(x);

    int rowTop = Clamp((long long)top + frame.border + spacing);
    for (Row& row : rows) {
        struct Placed {
            std::size_t firstBox, lastBox, firstAnchor, lastAnchor;
            int height;
            VAlign valign;
        };
        std::vector<Placed> placed;
        int rowHeight = 0;
        // The row's text starts on a new line in the page text, with its cells separated by tabs.
        PutPendingBreak();
        for (Cell& cell : row.cells) {
            StartTableCell(placed.empty());
            int cellLeft = columnX[std::size_t(cell.column)];
            int cellRight = columnX[std::size_t(cell.column + cell.span)] - spacing;
            // Each cell flows in its own Flow between its insets, starting at the row's top, with
            // floats of its own and with leading margins dropped.
            Flow cellFlow;
            cellFlow.left = cellLeft + inset;
            cellFlow.right = std::max(cellFlow.left, cellRight - inset);
            cellFlow.y = rowTop + inset;
            cellFlow.dropLeadingMargin = true;
            cellFlow.align = cell.style.align;
            // The ranges of boxes and anchors the cell adds are noted, so they can be moved down
            // once the row's height is known.
            Placed p {m_out.m_boxes.size(), 0, m_out.m_anchors.size(), 0, 0, cell.valign};
            std::vector<std::pair<bool, int>> lists;
            // Outer lists are set aside while the cell is laid out, so a list in the cell starts a
            // fresh count and nesting; they are restored afterwards.
            lists.swap(m_lists);
            WalkChildren(*cell.node, cell.style, cellFlow);
            FlushLine(cellFlow);
            lists.swap(m_lists);
            int contentBottom = std::max(cellFlow.y, FloatBottom(cellFlow));
            p.lastBox = m_out.m_boxes.size();
            p.lastAnchor = m_out.m_anchors.size();
            // The cell's height runs from the row's top to its lowest content or float, plus the
            // bottom inset.
            p.height = Clamp((long long)contentBottom - rowTop + inset);
            rowHeight = std::max(rowHeight, p.height);
            placed.push_back(p);
        }
        for (const Placed& p : placed) {
            // A cell shorter than its row moves down by all of the difference for bottom and by
            // half of it for middle: in a row of 60, a middle cell of 40 moves by 10.
            int shift = p.valign == VAlignTop ? 0
                : p.valign == VAlignBottom    ? rowHeight - p.height
                                              : (rowHeight - p.height) / 2;
            if (shift <= 0)
                continue;
            for (std::size_t i = p.firstBox; i < p.lastBox; ++i)
                OffsetRect(&m_out.m_boxes[i].rect, 0, shift);
            for (std::size_t i = p.firstAnchor; i < p.lastAnchor; ++i)
                m_out.m_anchors[i].second += shift;
        }
        if (frame.cellBorder > 0)
            for (const Cell& cell : row.cells) {
                // Cell frames cover the whole row height and the cell's columns, without the
                // spacing after them.
                RECT rect {columnX[std::size_t(cell.column)], rowTop,
                           columnX[std::size_t(cell.column + cell.span)] - spacing,
                           Clamp((long long)rowTop + rowHeight)};
                AddFrame(rect, frame.cellBorder);
            }
        // The next row begins one spacing below this one.
        rowTop = Clamp((long long)rowTop + rowHeight + spacing);
        BreakPageText();
    }
    int bottom = Clamp((long long)rowTop + frame.border);
    // The outer frame is drawn only with a border and at least one row; a table with no rows
    // leaves the flow's y at its top.
    if (frame.border > 0 && !rows.empty())
        AddFrame(RECT {x0, top, Clamp((long long)x0 + width), bottom}, frame.border);
    flow.y = rows.empty() ? top : bottom;
    flow.hasContent = true;
    flow.spacePending = false;
}

// A frame box carries its border width, drawn inside the rect, in the table border colour.
void CHtmlLayoutBuilder::AddFrame(const RECT& rect, int border)
{
    CHtmlBox box;
    box.kind = HtmlBoxKind::Frame;
    box.rect = rect;
    box.border = border;
    box.colour = kTableBorderColour;
    m_out.m_boxes.push_back(box);
}

CHtmlLayoutBuilder::MinMax CHtmlLayoutBuilder::TableMinMax(const CHtmlNode& table, const Style& parent)
{
    // Results are cached per table node, so the style passed on later calls is not used again.
    auto found = m_measured.find(&table);
    if (found != m_measured.end())
        return found->second;
    Style style = Derive(table, parent);
    const TableFrame frame = FrameOf(table);
    std::vector<Row> rows = CollectRows(table, style);
    MinMax result;
    int used = 0;
    // The minimum width is the width with no room at all, and the maximum is the width with
    // unlimited room. A pixel width replaces the maximum and raises the minimum when it is larger.
    ColumnWidths(rows, frame, 0, 0, false, used);
    result.min = used;
    int usedMax = 0;
    ColumnWidths(rows, frame, 0, kMaxLayoutExtent, false, usedMax);
    result.max = std::max(used, usedMax);
    bool percent = false;
    int given = ParseLength(table.Attribute("width"), percent);
    if (given >= 0 && !percent) {
        result.min = std::max(result.min, std::min(given, kMaxLayoutExtent));
        result.max = std::max(result.min, given);
    }
    m_measured[&table] = result;
    return result;
}

CHtmlLayoutBuilder::MinMax CHtmlLayoutBuilder::Measure(const CHtmlNode& node, const Style& style)
{
    // Each node is measured once, so a later call with another style gets the first result.
    auto found = m_measured.find(&node);
    if (found != m_measured.end())
        return found->second;
    MinMax result;
    int line = 0, word = 0;
    bool space = false;
    // The link count is noted before measuring, so the links Derive adds meanwhile can be cut off
    // afterwards.
    std::size_t links = m_out.m_links.size();
    MeasureInto(node, style, 0, result, line, word, space);
    // Links met while measuring are registered again when the cell is laid out.
    m_out.m_links.resize(links);
    // The line still open at the end also counts toward the maximum.
    result.max = std::max(result.max, line);
    m_measured[&node] = result;
    return result;
}

void CHtmlLayoutBuilder::MeasureInto(const CHtmlNode& node, const Style& style, int indent, MinMax& result, int& line,
                                     int& word, bool& space)
{
    // min collects the widest unbreakable part and max the widest line without wrapping, each plus
    // the list indent. word and line carry across elements, so "dialog</a>." measures as one word,
    // as AddItem keeps it on one line.
    for (const auto& childPtr : node.Children()) {
        const CHtmlNode& child = *childPtr;
        if (child.IsText()) {
            const std::string& text = child.Text();
            int font = FontFor(style);
            int spaceWidth = m_fonts.Metrics(font).spaceWidth;
            if (style.pre) {
                std::size_t pos = 0;
                // Preformatted lines cannot wrap, so each line's width counts for the minimum as
                // well; a line ends at a newline, and its width then counts for the maximum.
                while (pos <= text.size()) {
                    std::size_t end = text.find('\n', pos);
                    if (end == std::string::npos)
                        end = text.size();
                    int w = m_fonts.TextWidth(font, std::string_view(text).substr(pos, end - pos));
                    line = Clamp((long long)line + w);
                    result.min = std::max(result.min, indent + line);
                    if (end < text.size()) {
                        result.max = std::max(result.max, indent + line);
                        line = 0;
                    }
                    pos = end + 1;
                }
                continue;
            }
            std::size_t pos = 0;
            while (pos < text.size()) {
                if (IsSpace(text[pos])) {
                    // A blank starts a new word, and a space is counted only between things
                    // already on the line.
                    space = line > 0;
                    word = 0;
                    ++pos;
                    continue;
                }
                std::size_t end = pos;
                while (end < text.size() && !IsSpace(text[end]))
                    ++end;
                int w = m_fonts.TextWidth(font, std::string_view(text).substr(pos, end - pos));
                word = Clamp((long long)word + w);  // the lines break only at blanks
                result.min = std::max(result.min, indent + word);
                line = Clamp((long long)line + (space ? spaceWidth : 0) + w);
                space = false;
                pos = end;
            }
            continue;
        }
        HtmlTag tag = child.Tag();
        if (IsHidden(tag))
            continue;
        auto endLine = [&]() {
            result.max = std::max(result.max, indent + line);
            line = word = 0;
            space = false;
        };
        if (tag == HtmlTag::Br || tag == HtmlTag::Hr) {
            endLine();
            continue;
        }
        if (tag == HtmlTag::Img) {
            const CHtmlImage* image = nullptr;
            std::string source;
            SIZE size = ImageSize(child, style, image, source);
            // An image cannot be broken: it adds its bordered width to the line and ends the word.
            int w = int(size.cx) + 2 * ParseInt(child.Attribute("border"), 0, 0, 100);
            result.min = std::max(result.min, indent + w);
            line = Clamp((long long)line + w);
            word = 0;
            continue;
        }
        // A table ends the line and brings its own minimum and maximum, offset by the indent.
        if (tag == HtmlTag::Table) {
            endLine();
            MinMax table = TableMinMax(child, style);
            result.min = std::max(result.min, indent + table.min);
            result.max = std::max(result.max, indent + table.max);
            continue;
        }
        Style childStyle = Derive(child, style);
        bool block = IsBlock(tag);
        if (block)
            endLine();
        // Block elements end the line before and after their contents, and lists add their indent
        // for everything inside them.
        int childIndent = IsList(tag) ? indent + kListIndent : indent;
        MeasureInto(child, childStyle, childIndent, result, line, word, space);
        if (block)
            endLine();
    }
}
