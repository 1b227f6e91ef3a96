// The monitors kept by the toolkit answer as the system does, also for points off every monitor.
#include "foundation/WTKMonitorRects.h"

#include <gtest/gtest.h>

namespace {

// The reference answer: the system's own monitor nearest the point, as its whole monitor rectangle
// rather than its work area.
CRect SystemMonitorNear(POINT pt)
{
    MONITORINFO info {};
    info.cbSize = sizeof(info);
    ::GetMonitorInfoA(::MonitorFromPoint(pt, MONITOR_DEFAULTTONEAREST), &info);
    return CRect(info.rcMonitor);
}

}  // namespace

TEST(MonitorRects, AnswerAsTheSystemDoesBeforeAndAfterTheyAreReadAgain)
{
    const CRect primary = SystemMonitorNear(POINT {0, 0});
    // The origin, the last pixel inside the primary monitor, and three points far off it (to the
    // right, above-left and below), where the nearest monitor has to be chosen.
    const POINT points[] = {
        {0, 0},
        {primary.right - 1, primary.bottom - 1},
        {primary.right + 5000, primary.top + 10},
        {-100000, -100000},
        {primary.left + 10, primary.bottom + 100000},
    };
    // The second pass runs after Forget, so answers read afresh must match the system too.
    for (int pass = 0; pass < 2; ++pass) {
        for (const POINT& pt : points)
            EXPECT_EQ(CWTKMonitorRects::NearestTo(pt), SystemMonitorNear(pt))
                << "pass " << pass << " at " << pt.x << ", " << pt.y;
        CWTKMonitorRects::Forget();
    }
}
