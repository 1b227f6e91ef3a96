// A bitmap in the format of a device context, as CreateCompatibleBitmap makes it. For a display
// context, or none (the display itself), the format is taken from a memory context that holds a
// bitmap of the display's format: the system asks its display server for the display's format
// at every bitmap made for a display context, and at every question about its colour depth, and
// a paint makes several. The kept format is checked again at a display change, and at most once
// a second in case no window of the process heard of it.
#pragma once

#include <windows.h>

HBITMAP FwCreateCompatibleBitmap(HDC hDC, int nWidth, int nHeight);
// The display's depth or size changed: the next display bitmap asks for its format again.
void FwForgetDisplayFormat();
