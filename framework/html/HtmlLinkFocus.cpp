/*
 * Moves a keyboard focus from link to link on a laid-out page and reports where the focused link
 * is drawn. A link counts only when at least one of its boxes has a non-empty rectangle. Move
 * starts from the focused index, which Focused turns to -1 when it is out of range, and steps with
 * wrap-around until it reaches a shown link. Rects and Bounds read the same boxes for the link
 * that Move stored.
 */
#include "html/HtmlLinkFocus.h"

#include "html/HtmlLayout.h"

namespace {

// Links with nothing shown (an empty anchor) take no focus: there is nothing to draw it around.
std::vector<bool> ShownLinks(const CHtmlLayout& layout)
{
    // Indexed by link number; a box whose link lies outside the layout's links is ignored.
    std::vector<bool> shown(layout.Links().size(), false);
    for (const CHtmlBox& box : layout.Boxes()) {
        if (box.link >= 0 && box.link < static_cast<int>(shown.size()) && !::IsRectEmpty(&box.rect))
            shown[static_cast<size_t>(box.link)] = true;
    }
    return shown;
}

}  // namespace

bool CHtmlLinkFocus::Move(const CHtmlLayout& layout, bool bBackward)
{
    const std::vector<bool> shown = ShownLinks(layout);
    const int count = static_cast<int>(shown.size());
    int link = Focused(layout);
    // At most count steps, so each link is tried once. For example, with 3 links, going forward
    // from link 2 gives 0, and going backward from -1 gives 2. When no link is shown, or there are
    // none, the focus is cleared.
    for (int step = 0; step < count; ++step) {
        if (bBackward)
            link = link <= 0 ? count - 1 : link - 1;
        else
            link = link < 0 || link + 1 >= count ? 0 : link + 1;
        if (shown[static_cast<size_t>(link)]) {
            m_link = link;
            return true;
        }
    }
    m_link = -1;
    return false;
}

int CHtmlLinkFocus::Focused(const CHtmlLayout& layout) const
{
    return m_link >= 0 && m_link < static_cast<int>(layout.Links().size()) ? m_link : -1;
}

std::vector<RECT> CHtmlLinkFocus::Rects(const CHtmlLayout& layout) const
{
    std::vector<RECT> rects;
    const int link = Focused(layout);
    if (link < 0)
        return rects;
    for (const CHtmlBox& box : layout.Boxes()) {
        if (box.link == link && !::IsRectEmpty(&box.rect))
            rects.push_back(box.rect);
    }
    return rects;
}

RECT CHtmlLinkFocus::Bounds(const CHtmlLayout& layout) const
{
    // UnionRect with an empty rectangle yields the other one, so the result is just the union of
    // the boxes, and it stays empty when there are none.
    RECT bounds {0, 0, 0, 0};
    for (const RECT& rect : Rects(layout))
        ::UnionRect(&bounds, &bounds, &rect);
    return bounds;
}
