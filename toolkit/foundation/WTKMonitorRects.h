#pragma once
#include "core/Rect.h"

#include <windows.h>

// CWTKMonitorRects: the monitors' rectangles, read from the system once and kept until the
// displays change. Each question to the system about a monitor costs a round trip to it, and
// the looks that lay a dock area out to the monitor's edge ask at every paint of a bar.
class CWTKMonitorRects {
public:
    // The whole rectangle of the monitor that holds a screen point, else of the nearest one;
    // the desktop's work area when the system names no monitor.
    static CRect NearestTo(POINT ptScreen);
    // The displays changed: the next question reads them again.
    static void Forget();
};
