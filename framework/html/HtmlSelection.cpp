/*
 * Maps points on a laid-out page to offsets in the page's text, and a selection's two ends to the
 * text between them. Text runs carry their place in that text as [textStart, textEnd). PositionAt
 * and WordAt first find the nearest selectable run, then walk the font's character advances across
 * it. Range clamps the stored anchor and focus to the current text's length, so ends kept from a
 * longer page stay in bounds. UnicodeText converts the selection with the page's code page, and
 * PutOnClipboard hands such text to the clipboard.
 */
#include "html/HtmlSelection.h"
#include "html/HtmlConstants.h"
#include "html/HtmlFontCache.h"
#include "win/ClipboardOpen.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

namespace {

bool IsSelectable(const CHtmlBox& box)
{
    // Only text runs that cover at least one character of the page text qualify.
    return box.kind == HtmlBoxKind::Text && box.textStart >= 0 && box.textEnd > box.textStart;
}

// How far a value lies outside [low, high): 0 inside.
int Outside(int value, int low, int high)
{
    if (value < low)
        return low - value;
    // The high end is exclusive. With low 10 and high 20, the value 5 gives 5, 19 gives 0, 20
    // gives 1 and 25 gives 6.
    return value >= high ? value - high + 1 : 0;
}

// The selectable run nearest a point: first by the distance above or below, then across.
const CHtmlBox* NearestRun(const CHtmlLayout& layout, POINT point)
{
    const CHtmlBox* best = nullptr;
    int bestY = INT_MAX, bestX = INT_MAX;
    for (const CHtmlBox& box : layout.Boxes()) {
        if (!IsSelectable(box))
            continue;
        int dy = Outside(point.y, box.rect.top, box.rect.bottom);
        int dx = Outside(point.x, box.rect.left, box.rect.right);
        // Distance up or down is compared first, so a point beside a line picks that line. The
        // strict comparison keeps the earliest box in layout order on a full tie.
        if (dy < bestY || (dy == bestY && dx < bestX)) {
            best = &box;
            bestY = dy;
            bestX = dx;
        }
    }
    return best;
}

// The character of a run that x falls in (rounded to the nearer edge when between), counted
// from the run's start.
int CharacterAt(const CHtmlBox& box, CHtmlFontCache& fonts, int x, bool nearestEdge)
{
    std::vector<INT> advances;
    fonts.Advances(box.font, box.text, advances);
    int left = box.rect.left;
    for (std::size_t i = 0; i < advances.size(); ++i) {
        // With nearestEdge, the boundary is each character's middle. For advances 8 and 6 starting
        // at 100, x 103 gives 0, x 105 gives 1 and x 112 gives 2.
        int edge = nearestEdge ? left + advances[i] / 2 : left + advances[i];
        if (x < edge)
            return int(i);
        left += advances[i];
    }
    // Past the last character, the result is the position after it, or the last character itself.
    // With no advances, the result is 0.
    return nearestEdge ? int(advances.size()) : std::max(0, int(advances.size()) - 1);
}

enum class CharClass { Blank, Word, Mark };

CharClass ClassOf(unsigned char c)
{
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == HtmlConst::kNoBreakSpace)
        return CharClass::Blank;
    bool ascii = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
    // The Western code page's letters above ASCII, without the multiplication and division signs.
    bool latin = c >= 0xC0 && c != 0xD7 && c != 0xF7;
    return ascii || latin ? CharClass::Word : CharClass::Mark;
}

}  // namespace

void CHtmlSelection::Set(int anchor, int focus)
{
    m_anchor = anchor;
    m_focus = focus;
}

HtmlTextRange CHtmlSelection::Range(const CHtmlLayout& layout) const
{
    int length = int(layout.Text().size());
    // Clamping first keeps substr and the returned range inside the text whatever the stored ends
    // hold.
    int a = std::clamp(m_anchor, 0, length), b = std::clamp(m_focus, 0, length);
    return HtmlTextRange {std::min(a, b), std::max(a, b)};
}

std::string CHtmlSelection::Text(const CHtmlLayout& layout) const
{
    HtmlTextRange range = Range(layout);
    return layout.Text().substr(std::size_t(range.start), std::size_t(range.end - range.start));
}

std::wstring CHtmlSelection::UnicodeText(const CHtmlLayout& layout) const
{
    std::string text = Text(layout);
    std::replace(text.begin(), text.end(), char(HtmlConst::kNoBreakSpace), ' ');
    if (text.empty())
        return std::wstring();
    // The first call only measures the result. A length of zero or less means the conversion
    // failed and yields an empty string.
    int length = ::MultiByteToWideChar(HtmlConst::kPageCodePage, 0, text.data(), int(text.size()), nullptr, 0);
    if (length <= 0)
        return std::wstring();
    std::wstring wide(std::size_t(length), L'\0');
    ::MultiByteToWideChar(HtmlConst::kPageCodePage, 0, text.data(), int(text.size()), &wide[0], length);
    return wide;
}

bool CHtmlSelection::PutOnClipboard(HWND hOwner, const std::wstring& text)
{
    // The block is made before the clipboard is opened and emptied: when memory runs out,
    // what the clipboard held stays.
    const SIZE_T bytes = (text.size() + 1) * sizeof(wchar_t);
    // The size includes the terminating null, which c_str supplies and the memcpy copies.
    HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (!block)
        return false;
    void* memory = ::GlobalLock(block);
    if (!memory) {
        ::GlobalFree(block);
        return false;
    }
    std::memcpy(memory, text.c_str(), bytes);
    ::GlobalUnlock(block);

    CClipboardOpen clipboard(hOwner);
    // The block is freed only when it was not taken. After SetClipboardData succeeds, the
    // clipboard owns it.
    if (!clipboard.IsOpen() || !::EmptyClipboard() || !::SetClipboardData(CF_UNICODETEXT, block)) {
        ::GlobalFree(block);  // the clipboard owns only a block it took
        return false;
    }
    return true;
}

int CHtmlSelection::PositionAt(const CHtmlLayout& layout, CHtmlFontCache& fonts, POINT point)
{
    const CHtmlBox* box = NearestRun(layout, point);
    if (!box)
        return 0;
    // Points left of the run map to its start and points right of it to its end; otherwise the
    // result is the nearer character boundary.
    if (point.x < box->rect.left)
        return box->textStart;
    if (point.x >= box->rect.right)
        return box->textEnd;
    return box->textStart + CharacterAt(*box, fonts, point.x, true);
}

HtmlTextRange CHtmlSelection::WordAt(const CHtmlLayout& layout, CHtmlFontCache& fonts, POINT point)
{
    const CHtmlBox* box = NearestRun(layout, point);
    // Unlike PositionAt, a word needs the point inside the run itself.
    if (!box || !PtInRect(&box->rect, point))
        return HtmlTextRange {};
    const std::string& text = layout.Text();
    int at = box->textStart + CharacterAt(*box, fonts, point.x, false);
    if (at < 0 || at >= int(text.size()))
        return HtmlTextRange {};
    CharClass kind = ClassOf(static_cast<unsigned char>(text[std::size_t(at)]));
    // A blank gives an empty range at that position rather than a run of blanks.
    if (kind == CharClass::Blank)
        return HtmlTextRange {at, at};
    // The range grows both ways while the class stays the same, scanning the page text and not
    // just this run. In "foo.bar", the b gives "bar" and the dot gives ".".
    int start = at, end = at + 1;
    while (start > 0 && ClassOf(static_cast<unsigned char>(text[std::size_t(start - 1)])) == kind)
        --start;
    while (end < int(text.size()) && ClassOf(static_cast<unsigned char>(text[std::size_t(end)])) == kind)
        ++end;
    return HtmlTextRange {start, end};
}
