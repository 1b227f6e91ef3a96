// CHtmlLinkFocus: the link that Tab and Shift+Tab have moved to on a laid-out page, and where
// it lies. A new page starts before its first link; moving wraps around at either end.
#pragma once
#include <windows.h>

#include <vector>

class CHtmlLayout;

class CHtmlLinkFocus {
public:
    // Before the first link again.
    void Reset() { m_link = -1; }
    // To the next link (the previous one when bBackward); FALSE when the page has none.
    bool Move(const CHtmlLayout& layout, bool bBackward);
    // The focused link, or -1; a layout with fewer links (a new page not reset yet) has none.
    int Focused(const CHtmlLayout& layout) const;

    // The focused link's boxes in page coordinates (a link broken over lines has several).
    std::vector<RECT> Rects(const CHtmlLayout& layout) const;
    // The rectangle around them; empty without a focused link.
    RECT Bounds(const CHtmlLayout& layout) const;

private:
    int m_link = -1;
};
