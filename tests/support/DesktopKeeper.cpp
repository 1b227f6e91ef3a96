// Holds a test desktop open for the whole suite, as a person's session holds theirs.
//
// Wine closes a desktop, and ends the shell process that draws it, one second after it finds
// only the shell left on it. Without this program each test program on an extra desktop started
// a shell of its own, and ctest waited a second more for it to end, as it holds the output of the
// program that started it. Worse, Wine takes that count in the middle of a change when a thread
// of the shell ends: with one other thread attached it then closes the desktop under a running
// program, and a program that starts on a desktop being closed finds no display driver and can
// make no window.
//
// This program attaches two threads, which keeps the count above the shell's through such a
// moment, says "ready" once the shell is up, and then waits until the suite's server is stopped.
// It makes no window.
#include <windows.h>

#include <cstdio>

namespace {

DWORD WINAPI WaitForever(LPVOID)
{
    ::Sleep(INFINITE);
    return 0;
}

}  // namespace

int main()
{
    // The first call attaches this thread and starts the desktop's shell if it is not there yet.
    if (::GetDesktopWindow() == nullptr)
        return 1;
    // A thread made now is attached to the same desktop from its start.
    HANDLE hSecond = ::CreateThread(nullptr, 0, &WaitForever, nullptr, 0, nullptr);
    if (hSecond == nullptr)
        return 1;
    std::puts("ready");
    std::fflush(stdout);
    ::WaitForSingleObject(hSecond, INFINITE);
    return 0;
}
