/*
 * Keeps the start notes in one function-local TraceState, which reads the environment variable on
 * first use and caches whether tracing is on. Mark appends a phase and the current performance
 * counter to a fixed array of 32 entries. Finish appends the last phase and then sets the state as
 * written, after which every later Mark and Finish call does nothing. It then writes the frequency
 * line followed by one line per mark, in the order the marks were taken.
 */
#include "StartTrace.h"

#include <windows.h>

#include <cstdio>

namespace {

constexpr int kMaxMarks = 32;
constexpr int kLineSize = 128;

struct TraceMark {
    const char* phase;
    LONGLONG counter;
};

struct TraceState {
    bool checked = false;
    bool enabled = false;
    bool written = false;
    char path[MAX_PATH] = {};
    TraceMark marks[kMaxMarks] = {};
    int count = 0;
};

TraceState& State()
{
    static TraceState state;
    if (!state.checked) {
        state.checked = true;
        const DWORD length = ::GetEnvironmentVariableA(CStartTrace::kVariable, state.path, sizeof state.path);
        // The call returns the needed size when the buffer is too small, and 0 when the variable
        // is unset. So tracing is on only for a non-empty path shorter than MAX_PATH.
        state.enabled = length > 0 && length < sizeof state.path;
    }
    return state;
}

void AppendLine(HANDLE hFile, const char* name, LONGLONG value)
{
    char line[kLineSize];
    const int length = std::snprintf(line, sizeof line, "%s\t%lld\n", name, static_cast<long long>(value));
    // A line that fails to format or would reach 128 characters is skipped whole rather than
    // written cut short.
    if (length <= 0 || length >= kLineSize)
        return;
    DWORD written = 0;
    ::WriteFile(hFile, line, static_cast<DWORD>(length), &written, nullptr);
}

// Constructed before the program's other static objects: the end of the loader's work.
struct LoaderDoneMark {
    LoaderDoneMark() { CStartTrace::Mark("process created and modules loaded"); }
};
// 101 is the smallest priority the attribute accepts, so this mark comes ahead of the other
// prioritised static constructors.
__attribute__((init_priority(101))) LoaderDoneMark g_loaderDoneMark;

}  // namespace

void CStartTrace::Mark(const char* phase)
{
    TraceState& state = State();
    if (!state.enabled || state.written || state.count >= kMaxMarks)
        return;
    LARGE_INTEGER now;
    ::QueryPerformanceCounter(&now);
    state.marks[state.count++] = {phase, now.QuadPart};
}

void CStartTrace::Finish(const char* phase)
{
    TraceState& state = State();
    if (!state.enabled || state.written)
        return;
    Mark(phase);
    // Set before the file is opened, so a failed CreateFileA still ends noting and is not tried
    // again. CREATE_ALWAYS replaces any earlier file.
    state.written = true;
    const HANDLE hFile =
        ::CreateFileA(state.path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (hFile == INVALID_HANDLE_VALUE)
        return;
    LARGE_INTEGER frequency;
    ::QueryPerformanceFrequency(&frequency);
    AppendLine(hFile, kFrequencyLine, frequency.QuadPart);
    for (int i = 0; i < state.count; ++i)
        AppendLine(hFile, state.marks[i].phase, state.marks[i].counter);
    ::CloseHandle(hFile);
}
