// Helpers of the HTML view tests: page addresses, tree dumps, the program folder.
#pragma once
#include <windows.h>

#include <string>

class CHtmlLayout;
class CHtmlNode;

constexpr const char* kTestModule = "HtmlTestPages.dll";
std::string PageAddress(const char* name);  // "res://HtmlTestPages.dll/<name>"

// "<p>text<b>bold</b></p>": elements with their children, text verbatim.
std::string Outline(const CHtmlNode& node);

// The rectangle round a link's boxes (a link broken over lines has several), in page coordinates.
RECT LinkBounds(const CHtmlLayout& layout, int link);

// Dispatches every message waiting for this thread.
void Pump();
// A client point as a mouse message's lParam.
LPARAM Point(const POINT& p);
