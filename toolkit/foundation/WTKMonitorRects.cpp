/*
 * Finds the rectangle of the monitor that holds a screen point, or of the one nearest it.
 * NearestTo enumerates the monitors into one process-wide list the first time it runs, then reuses
 * that list until Forget clears its read flag. When the enumeration lists no monitor, it answers
 * with the desktop work area.
 */
#include "foundation/WTKMonitorRects.h"

#include <algorithm>
#include <vector>

namespace {

struct MonitorList {
    bool bRead = false;
    std::vector<CRect> rects;
};

MonitorList& Monitors()
{
    static MonitorList list;
    return list;
}

// Returns TRUE after every monitor, including one whose info cannot be read (that one is only
// skipped), so the enumeration never stops early.
BOOL CALLBACK AddMonitorRect(HMONITOR hMonitor, HDC, LPRECT, LPARAM lParam)
{
    MONITORINFO info {};
    info.cbSize = sizeof(info);
    if (::GetMonitorInfoA(hMonitor, &info))
        reinterpret_cast<std::vector<CRect>*>(lParam)->push_back(CRect(info.rcMonitor));
    return TRUE;
}

// How far a point lies outside a rectangle, the larger of the two axes; 0 inside it.
long long DistanceOutside(const CRect& rect, POINT pt)
{
    const long long dx = std::max<long long>(
        {0LL, static_cast<long long>(rect.left) - pt.x, static_cast<long long>(pt.x) - (rect.right - 1)});
    const long long dy = std::max<long long>(
        {0LL, static_cast<long long>(rect.top) - pt.y, static_cast<long long>(pt.y) - (rect.bottom - 1)});
    return std::max(dx, dy);
}

}  // namespace

CRect CWTKMonitorRects::NearestTo(POINT ptScreen)
{
    MonitorList& list = Monitors();
    // An enumeration that found nothing still sets bRead, so later calls go straight to the work
    // area until Forget.
    if (!list.bRead) {
        list.rects.clear();
        ::EnumDisplayMonitors(nullptr, nullptr, &AddMonitorRect, reinterpret_cast<LPARAM>(&list.rects));
        list.bRead = true;
    }
    if (list.rects.empty()) {
        RECT rectWork {};
        ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &rectWork, 0);
        return CRect(rectWork);
    }
    // Every monitor holding the point is 0 away, so min_element picks the first of them in
    // enumeration order. A point at x 105 beside a rectangle with left 0 and right 100 is 105 - 99
    // = 6 away.
    const auto nearest =
        std::min_element(list.rects.begin(), list.rects.end(), [ptScreen](const CRect& a, const CRect& b) {
            return DistanceOutside(a, ptScreen) < DistanceOutside(b, ptScreen);
        });
    return *nearest;
}

void CWTKMonitorRects::Forget()
{
    Monitors().bRead = false;
}
