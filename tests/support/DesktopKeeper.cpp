// Holds a test desktop open for the whole suite, as a person's session holds theirs.
//
// Wine closes a desktop, and ends the shell process that draws it, one second after it believes
// that only the shell is left on it. It believes so by comparing the desktop's attached threads
// with the shell's running threads, and a thread of the shell that ends is taken off the first
// count before the second. So while one other thread is attached, any shell thread that ends
// closes the desktop under that program: a program that starts then gets no display driver and
// cannot make a window, and every program in between waits for a new shell.
//
// This program attaches two threads, which keeps the attached count above the shell's through
// such a moment, says "ready" once the shell is up, and then waits until the suite's server is
// stopped. It makes no window.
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
