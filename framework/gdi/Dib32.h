// A 32-bit DIB section (blue, green, red and one unused byte a pixel); its bits through ppBits
// when asked for. Bottom-up unless bTopDown. Null when the size is not positive or no memory.
#pragma once

#include <windows.h>

HBITMAP FwCreate32BitDib(int cx, int cy, bool bTopDown, void** ppBits = nullptr);
