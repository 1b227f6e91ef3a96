// A bitmap in the format of a device context, as CreateCompatibleBitmap makes it. For a display
// context the format is taken from a memory context that holds a bitmap of the display's format,
// made once per colour depth: the system asks its display server for the display's format at
// every bitmap made for a display context, and a paint makes several.
#pragma once

#include <windows.h>

HBITMAP FwCreateCompatibleBitmap(HDC hDC, int nWidth, int nHeight);
