// CHtmlSelection: the selected part of a page, held as two positions in the layout's text:
// the anchor, where the selection began, and the focus, where it ends now (before the anchor
// when made backwards). Positions do not move when the page is laid out again at another width
// or text size, so the same text stays selected.
#pragma once
#include "html/HtmlLayout.h"

#include <windows.h>

#include <string>

class CHtmlFontCache;

class CHtmlSelection {
public:
    void Set(int anchor, int focus);
    void ExtendTo(int focus) { m_focus = focus; }
    void Clear() { m_anchor = m_focus = 0; }

    int Anchor() const { return m_anchor; }
    int Focus() const { return m_focus; }
    // The selected part of a layout's text, in order and within the text.
    HtmlTextRange Range(const CHtmlLayout& layout) const;
    bool IsEmpty(const CHtmlLayout& layout) const { return Range(layout).IsEmpty(); }
    // The selected text in the layout's code page.
    std::string Text(const CHtmlLayout& layout) const;
    // The same as Unicode text; a no-break space becomes a plain one.
    std::wstring UnicodeText(const CHtmlLayout& layout) const;

    // Puts text on the clipboard as Unicode text for an owner window; false when the
    // clipboard cannot be opened or does not take it.
    static bool PutOnClipboard(HWND hOwner, const std::wstring& text);

    // The text position nearest a page point: between the characters of the run under it or
    // nearest to it, at the end of a line for a point right of the line.
    static int PositionAt(const CHtmlLayout& layout, CHtmlFontCache& fonts, POINT point);
    // The word under a page point (letters and digits; else a run of other marks); empty on a
    // blank or where there is no text.
    static HtmlTextRange WordAt(const CHtmlLayout& layout, CHtmlFontCache& fonts, POINT point);

private:
    int m_anchor = 0;
    int m_focus = 0;
};
