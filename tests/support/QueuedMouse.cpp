#include "QueuedMouse.h"

#include "MessagePump.h"

#include <algorithm>
#include <cstdio>

std::string QueuedMouse::s_seen;
POINT QueuedMouse::s_lastPress {-1, -1};
DWORD QueuedMouse::s_lastPressTick = 0;

namespace {

// A safety net for a display that stopped: no step waits for time to pass.
constexpr DWORD kTakenWithinMs = 10000;

constexpr DWORD kPresses = MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_RIGHTDOWN | MOUSEEVENTF_MIDDLEDOWN;

POINT OnScreen(POINT point)
{
    const int cx = ::GetSystemMetrics(SM_CXSCREEN);
    const int cy = ::GetSystemMetrics(SM_CYSCREEN);
    return POINT {std::clamp<LONG>(point.x, 0, cx - 1), std::clamp<LONG>(point.y, 0, cy - 1)};
}

// Absolute coordinates that land on the pixel's own column and row: the system scales them by
// the screen's size and drops the fraction.
LONG Normalised(LONG pixel, int screen)
{
    return static_cast<LONG>((static_cast<long long>(pixel) * 65536 + 32768) / std::max(screen, 1));
}

}  // namespace

bool QueuedMouse::Send(POINT point, DWORD buttonFlags)
{
    point = OnScreen(point);
    if ((buttonFlags & kPresses) != 0) {
        const DWORD since = ::GetTickCount() - s_lastPressTick;
        const DWORD doubleClick = ::GetDoubleClickTime();
        if (point.x == s_lastPress.x && point.y == s_lastPress.y && since <= doubleClick)
            ::Sleep(doubleClick - since + 1);
    }
    INPUT input {};
    input.type = INPUT_MOUSE;
    input.mi.dx = Normalised(point.x, ::GetSystemMetrics(SM_CXSCREEN));
    input.mi.dy = Normalised(point.y, ::GetSystemMetrics(SM_CYSCREEN));
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | buttonFlags;
    if (::SendInput(1, &input, sizeof input) != 1) {
        s_seen = "the system refused the mouse event";
        return false;
    }
    if ((buttonFlags & kPresses) != 0) {
        s_lastPress = point;
        s_lastPressTick = ::GetTickCount();
    }
    // Taken: the pointer is at the event's point and no mouse message waits in this thread's queue.
    const DWORD start = ::GetTickCount();
    POINT now {};
    DWORD waiting = 0;
    for (;;) {
        PumpPending();
        ::GetCursorPos(&now);
        waiting = HIWORD(::GetQueueStatus(QS_MOUSE));
        if (now.x == point.x && now.y == point.y && waiting == 0) {
            s_seen.clear();
            return true;
        }
        if (::GetTickCount() - start > kTakenWithinMs)
            break;
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
    char text[200];
    std::snprintf(text, sizeof text,
                  "waited %lu ms for the mouse event (flags %#lx) at %ld,%ld to be taken; saw the pointer at "
                  "%ld,%ld with mouse messages %#lx still queued",
                  static_cast<unsigned long>(kTakenWithinMs), static_cast<unsigned long>(buttonFlags),
                  static_cast<long>(point.x), static_cast<long>(point.y), static_cast<long>(now.x),
                  static_cast<long>(now.y), static_cast<unsigned long>(waiting));
    s_seen = text;
    return false;
}
