// Paints a laid-out page into any device context.
#pragma once
#include "html/HtmlLayout.h"

#include <windows.h>

class CHtmlFontCache;

class CHtmlPainter {
public:
    // Paints the boxes that meet clip (device coordinates); the page's point
    // (0,0) lands on origin. Links numbered hoverLink take the hover look; the text in
    // selection is drawn in the system's highlight colours.
    static void Paint(HDC dc, const CHtmlLayout& layout, CHtmlFontCache& fonts, POINT origin, const RECT& clip,
                      int hoverLink, HtmlTextRange selection = HtmlTextRange {});
};
