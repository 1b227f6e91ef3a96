// The mouse of a test that drives windows of its own thread, through the system's input queue
// as a person's hand drives it, for programs that run alone on their desktop. Each event carries
// its point and is waited for until this thread has taken it from its queue and run it, so that
// what the windows read of the pointer (the message's point, GetMessagePos, GetCursorPos) is that
// event's and not whatever the display reports late. A point off the screen stops at its edge,
// as the pointer does; a press where the last press was waits out the double-click time first,
// as a person's two separate clicks do.
#pragma once
#include <windows.h>

#include <string>

class QueuedMouse {
public:
    // The pointer to a screen point, with the button flags given (MOUSEEVENTF_LEFTDOWN,
    // MOUSEEVENTF_LEFTUP, ... or 0 for a move alone) at that point. False when the event was not
    // taken in time; Seen() then says what was waited for and what was seen.
    static bool Send(POINT point, DWORD buttonFlags);
    static bool MoveTo(POINT point) { return Send(point, 0); }
    static const std::string& Seen() { return s_seen; }

private:
    static std::string s_seen;
    static POINT s_lastPress;
    static DWORD s_lastPressTick;
};
