#include "html/HtmlPainter.h"
#include "html/HtmlConstants.h"
#include "html/HtmlFontCache.h"
#include "html/HtmlImage.h"
#include "html/HtmlLayout.h"
#include "gdi/DCStateGuard.h"
#include "gdi/GdiObject.h"

#include <algorithm>
#include <vector>

namespace {

void FillColour(HDC dc, const RECT& rect, COLORREF colour)
{
    CBrush brush(colour);
    FillRect(dc, &rect, brush);
}

void Frame(HDC dc, const RECT& rect, int width, COLORREF colour)
{
    RECT r = rect;
    for (int i = 0; i < width && r.right > r.left && r.bottom > r.top; ++i) {
        CBrush brush(colour);
        FrameRect(dc, &r, brush);
        InflateRect(&r, -1, -1);
    }
}

// The part of a run's characters [first, last) that a selection covers; false when none.
bool SelectedPart(const CHtmlBox& box, HtmlTextRange selection, int& first, int& last)
{
    if (selection.IsEmpty() || box.textStart < 0)
        return false;
    first = std::max(selection.start, box.textStart) - box.textStart;
    last = std::min(selection.end, box.textEnd) - box.textStart;
    return first < last;
}

// The selected characters again, over the highlight, clipped to their cells.
void PaintSelectedText(HDC dc, const CHtmlBox& box, const RECT& rect, HFONT font, const std::vector<INT>& advances,
                       int first, int last)
{
    RECT highlight = rect;
    for (int i = 0; i < first && i < int(advances.size()); ++i)
        highlight.left += advances[std::size_t(i)];
    highlight.right = highlight.left;
    for (int i = first; i < last && i < int(advances.size()); ++i)
        highlight.right += advances[std::size_t(i)];
    FillRect(dc, &highlight, GetSysColorBrush(COLOR_HIGHLIGHT));
    // The clip region, not ETO_CLIPPED, bounds the redrawn run: some text drivers draw the
    // underline along the whole run in the highlight text colour whatever the rectangle says,
    // and wipe out the underline of the parts outside the selection.
    CDCStateGuard state(dc);
    IntersectClipRect(dc, highlight.left, highlight.top, highlight.right, highlight.bottom);
    SelectObject(dc, font);
    SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
    ExtTextOutA(dc, rect.left, rect.top, 0, nullptr, box.text.data(), UINT(advances.size()), advances.data());
}

void PaintText(HDC dc, const CHtmlBox& box, const RECT& rect, CHtmlFontCache& fonts, bool hover,
               const CHtmlLayout& layout, HtmlTextRange selection)
{
    int font = box.font;
    COLORREF colour = box.colour;
    if (hover && layout.HasHoverColour())
        colour = layout.HoverColour();
    if (hover && layout.HoverUnderline() >= 0)
        font = fonts.WithUnderline(font, layout.HoverUnderline() == 1);
    // Left to itself the text may come out wider than measured and close the
    // space before the next run, so each character goes where it was counted.
    std::vector<INT> advances;
    fonts.Advances(box.font, box.text, advances);
    SelectObject(dc, fonts.Font(font));
    SetTextColor(dc, colour);
    ExtTextOutA(dc, rect.left, rect.top, 0, nullptr, box.text.data(), UINT(advances.size()), advances.data());
    int first = 0, last = 0;
    if (SelectedPart(box, selection, first, last))
        PaintSelectedText(dc, box, rect, fonts.Font(font), advances, first, last);
}

// The blank between two runs of one line, when the selection goes on across it.
void PaintSelectedGap(HDC dc, const CHtmlBox* previous, const CHtmlBox& box, POINT origin, const RECT& clip,
                      HtmlTextRange selection)
{
    if (!previous || box.textStart < 0 || previous->textEnd < 0)
        return;
    bool across = selection.start < box.textStart && selection.end > previous->textEnd;
    bool sameLine = previous->rect.right <= box.rect.left && previous->rect.top < box.rect.bottom &&
        box.rect.top < previous->rect.bottom;
    if (!across || !sameLine)
        return;
    RECT gap {previous->rect.right, std::max(previous->rect.top, box.rect.top), box.rect.left,
              std::min(previous->rect.bottom, box.rect.bottom)};
    OffsetRect(&gap, origin.x, origin.y);
    if (IntersectRect(&gap, &gap, &clip))
        FillRect(dc, &gap, GetSysColorBrush(COLOR_HIGHLIGHT));
}

void PaintImage(HDC dc, const CHtmlBox& box, const RECT& rect, bool hover, const CHtmlLayout& layout)
{
    COLORREF frame = (hover && layout.HasHoverColour()) ? layout.HoverColour() : box.colour;
    if (box.border > 0)
        Frame(dc, rect, box.border, frame);
    RECT inner = rect;
    InflateRect(&inner, -box.border, -box.border);
    if (box.image) {
        box.image->Draw(dc, inner);
        return;
    }
    // A picture that could not be loaded: a frame with its alternative text.
    Frame(dc, inner, 1, HtmlConst::kMissingImageFrame);
    if (box.text.empty())
        return;
    SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    SetTextColor(dc, box.colour);
    RECT textRect = inner;
    InflateRect(&textRect, -4, -4);
    ExtTextOutA(dc, textRect.left, textRect.top, ETO_CLIPPED, &textRect, box.text.data(), UINT(box.text.size()),
                nullptr);
}

void PaintBullet(HDC dc, const RECT& rect, COLORREF colour)
{
    CBrush brush(colour);
    CPen pen(PS_SOLID, 1, colour);
    CDCStateGuard state(dc);  // deselects them before they go
    SelectObject(dc, brush);
    SelectObject(dc, pen);
    Ellipse(dc, rect.left, rect.top, rect.right, rect.bottom);
}

}  // namespace

void CHtmlPainter::Paint(HDC dc, const CHtmlLayout& layout, CHtmlFontCache& fonts, POINT origin, const RECT& clip,
                         int hoverLink, HtmlTextRange selection)
{
    CDCStateGuard state(dc);  // selected objects and modes go back when the painter is done
    FillColour(dc, clip, layout.Background());
    SetBkMode(dc, TRANSPARENT);
    SetTextAlign(dc, TA_TOP | TA_LEFT | TA_NOUPDATECP);
    const CHtmlBox* previousRun = nullptr;  // the text run before, while only runs follow each other
    for (const CHtmlBox& box : layout.Boxes()) {
        if (!selection.IsEmpty()) {
            if (box.kind == HtmlBoxKind::Text)
                PaintSelectedGap(dc, previousRun, box, origin, clip, selection);
            previousRun = box.kind == HtmlBoxKind::Text ? &box : nullptr;
        }
        RECT rect = box.rect;
        OffsetRect(&rect, origin.x, origin.y);
        RECT visible;
        bool empty = rect.right <= rect.left || rect.bottom <= rect.top;
        if (empty || !IntersectRect(&visible, &rect, &clip))
            continue;
        bool hover = hoverLink >= 0 && box.link == hoverLink;
        switch (box.kind) {
        case HtmlBoxKind::Text:
            PaintText(dc, box, rect, fonts, hover, layout, selection);
            break;
        case HtmlBoxKind::Image:
            PaintImage(dc, box, rect, hover, layout);
            break;
        case HtmlBoxKind::Rule:
            FillColour(dc, rect, box.colour);
            break;
        case HtmlBoxKind::Bullet:
            PaintBullet(dc, rect, box.colour);
            break;
        case HtmlBoxKind::Frame:
            Frame(dc, rect, box.border, box.colour);
            break;
        }
    }
}
