/*
 * Helpers shared by the HTML view tests: test page addresses, a tag-and-text dump of a node tree,
 * a message pump and a link's bounding rectangle.
 */
#include "HtmlTestSupport.h"
#include "html/HtmlLayout.h"
#include "html/HtmlNode.h"

std::string PageAddress(const char* name)
{
    return std::string("res://") + kTestModule + "/" + name;
}

std::string Outline(const CHtmlNode& node)
{
    if (node.IsText())
        return node.Text();
    std::string out;
    // The document root writes no tags of its own, so only its children show.
    bool element = node.Tag() != HtmlTag::Document;
    if (element)
        out += "<" + node.Name() + ">";
    for (const auto& child : node.Children())
        out += Outline(*child);
    if (element)
        out += "</" + node.Name() + ">";
    return out;
}

void Pump()
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

LPARAM Point(const POINT& p)
{
    return MAKELPARAM(p.x, p.y);
}

RECT LinkBounds(const CHtmlLayout& layout, int link)
{
    // UnionRect ignores an empty rectangle, so the zero start adds nothing, and a link with no
    // boxes gives all zeros.
    RECT bounds {0, 0, 0, 0};
    for (const CHtmlBox& box : layout.Boxes()) {
        if (box.link == link)
            UnionRect(&bounds, &bounds, &box.rect);
    }
    return bounds;
}
