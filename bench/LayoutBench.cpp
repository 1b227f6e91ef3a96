#include "LayoutBench.h"

#include "BenchConstants.h"
#include "Files.h"
#include "PaintCountHook.h"
#include "RatioStats.h"
#include "ResultTable.h"
#include "Stopwatch.h"

#include <windows.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

constexpr char kBareLayoutProgram[] = "bare_layout.exe";
constexpr double kResizeStepGoal = 2.0;
// Resize steps timed per round; the frame alternates between its size and this much less.
constexpr int kStepsPerRound = 20;
constexpr int kShrinkX = 48;
constexpr int kShrinkY = 32;
// Painted-out steps whose paints are counted, apart from the timed ones.
constexpr int kCountedSteps = 10;
constexpr double kStartLimitSeconds = 60;
constexpr DWORD kSettleMs = 1000;
constexpr DWORD kExitLimitMs = 30000;
constexpr DWORD kPollMs = 50;

// A program started for the figure, with its top-level window; closed when it goes.
class CRunningProgram {
public:
    CRunningProgram(const std::string& program, const std::string& arguments)
    {
        std::string commandLine = "\"" + program + "\" " + arguments;
        STARTUPINFOA startup {};
        startup.cb = sizeof startup;
        if (!::CreateProcessA(program.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr,
                              ProgramFolder().c_str(), &startup, &m_process))
            return;
        const double start = CStopwatch::Now();
        while (m_window == nullptr && CStopwatch::Now() - start < kStartLimitSeconds) {
            if (::WaitForSingleObject(m_process.hProcess, kPollMs) == WAIT_OBJECT_0)
                return;
            ::EnumWindows(&MatchWindow, reinterpret_cast<LPARAM>(this));
        }
        if (m_window == nullptr)
            return;
        // Its start finished: the first page laid out and painted, the idle work done.
        ::WaitForInputIdle(m_process.hProcess, kExitLimitMs);
        ::Sleep(kSettleMs);
        ::GetWindowRect(m_window, &m_rectStart);
    }
    ~CRunningProgram()
    {
        if (m_process.hProcess == nullptr)
            return;
        if (m_window != nullptr) {
            // Back to its size, so that what it keeps of its place is as before.
            Resize(m_rectStart.right - m_rectStart.left, m_rectStart.bottom - m_rectStart.top);
            ::PostMessageA(m_window, WM_CLOSE, 0, 0);
        }
        if (::WaitForSingleObject(m_process.hProcess, kExitLimitMs) != WAIT_OBJECT_0)
            ::TerminateProcess(m_process.hProcess, 1);
        ::CloseHandle(m_process.hThread);
        ::CloseHandle(m_process.hProcess);
    }
    CRunningProgram(const CRunningProgram&) = delete;
    CRunningProgram& operator=(const CRunningProgram&) = delete;

    HWND Window() const { return m_window; }
    int Width() const { return m_rectStart.right - m_rectStart.left; }
    int Height() const { return m_rectStart.bottom - m_rectStart.top; }
    // What the system does by the pixel (the window's surface made again, the bits shown) costs
    // both programs alike only at one size: the baseline takes the viewer's.
    void TakeSizeOf(const CRunningProgram& other)
    {
        Resize(other.Width(), other.Height());
        ::GetWindowRect(m_window, &m_rectStart);
    }
    DWORD ProcessId() const { return m_process.dwProcessId; }
    DWORD ThreadId() const { return ::GetWindowThreadProcessId(m_window, nullptr); }

    // The new size: the program's thread lays its windows out before the call returns. Painting
    // them out is sent to that thread too, and also returns once it is done.
    void Resize(int cx, int cy) const
    {
        ::SetWindowPos(m_window, nullptr, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    void Step(int nStep) const
    {
        StepWithoutPaint(nStep);
        PaintOut();
    }
    // A step as a fast drag makes it: the new size, laid out, with the paint left to whenever
    // the program's thread is next idle.
    void StepWithoutPaint(int nStep) const
    {
        const int cx = m_rectStart.right - m_rectStart.left;
        const int cy = m_rectStart.bottom - m_rectStart.top;
        if (nStep % 2 == 0)
            Resize(cx - kShrinkX, cy - kShrinkY);
        else
            Resize(cx, cy);
    }
    void PaintOut() const { ::RedrawWindow(m_window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN); }

private:
    static BOOL CALLBACK MatchWindow(HWND window, LPARAM lParam)
    {
        auto* self = reinterpret_cast<CRunningProgram*>(lParam);
        DWORD processId = 0;
        ::GetWindowThreadProcessId(window, &processId);
        if (processId != self->m_process.dwProcessId || !::IsWindowVisible(window) || ::GetParent(window) != nullptr)
            return TRUE;
        self->m_window = window;
        return FALSE;
    }

    PROCESS_INFORMATION m_process {};
    HWND m_window = nullptr;
    RECT m_rectStart {};
};

// An export of the hook module; the 32-bit build's names carry their arguments' size.
template <typename Fn>
Fn HookExport(HMODULE module, const char* name, size_t argumentBytes)
{
    const std::string decorated = std::string(name) + "@" + std::to_string(argumentBytes);
    FARPROC proc = ::GetProcAddress(module, decorated.c_str());
    if (proc == nullptr)
        proc = ::GetProcAddress(module, name);
    return reinterpret_cast<Fn>(reinterpret_cast<void*>(proc));
}

// The paints a program's window thread handles while this counter lives: the hook module is
// loaded into the program, its counters read from here.
class CPaintCounter {
public:
    explicit CPaintCounter(const CRunningProgram& program)
    {
        const std::string name = PaintCountMappingName(program.ProcessId());
        m_mapping =
            ::CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(PaintCounts), name.c_str());
        if (m_mapping != nullptr)
            m_counts = static_cast<PaintCounts*>(::MapViewOfFile(m_mapping, FILE_MAP_WRITE, 0, 0, sizeof(PaintCounts)));
        m_module = ::LoadLibraryA(ProgramFile(kPaintCountHookModule).c_str());
        if (m_counts == nullptr || m_module == nullptr)
            return;
        auto install = HookExport<PaintCountHookInstallFn>(m_module, "PaintCountHookInstall", sizeof(DWORD));
        m_bHooked = install != nullptr && install(program.ThreadId());
    }
    ~CPaintCounter()
    {
        if (m_module != nullptr) {
            auto remove = HookExport<PaintCountHookRemoveFn>(m_module, "PaintCountHookRemove", 0);
            if (remove != nullptr)
                remove();
            ::FreeLibrary(m_module);
        }
        if (m_counts != nullptr)
            ::UnmapViewOfFile(m_counts);
        if (m_mapping != nullptr)
            ::CloseHandle(m_mapping);
    }
    CPaintCounter(const CPaintCounter&) = delete;
    CPaintCounter& operator=(const CPaintCounter&) = delete;

    bool Counting() const { return m_bHooked; }
    PaintCounts Take()
    {
        PaintCounts counts {};
        if (m_counts != nullptr) {
            counts.paint = ::InterlockedExchange(&m_counts->paint, 0);
            counts.erase = ::InterlockedExchange(&m_counts->erase, 0);
        }
        return counts;
    }

private:
    HANDLE m_mapping = nullptr;
    PaintCounts* m_counts = nullptr;
    HMODULE m_module = nullptr;
    bool m_bHooked = false;
};

// WM_PAINT and WM_ERASEBKGND a step, painted out and in a fast drag: "paint / erase; paint / erase".
std::string PaintsAStep(const CRunningProgram& program)
{
    CPaintCounter counter(program);
    if (!counter.Counting())
        return "not counted";
    counter.Take();
    for (int i = 0; i < kCountedSteps; ++i)
        program.Step(i);
    const PaintCounts painted = counter.Take();
    for (int i = 0; i < kStepsPerRound; ++i)
        program.StepWithoutPaint(i);
    program.PaintOut();
    const PaintCounts fast = counter.Take();
    char text[96];
    std::snprintf(text, sizeof text, "%.1f / %.1f; %.1f / %.1f", painted.paint / double(kCountedSteps),
                  painted.erase / double(kCountedSteps), fast.paint / double(kStepsPerRound),
                  fast.erase / double(kStepsPerRound));
    return text;
}

using WindowPlaces = std::map<HWND, RECT>;

BOOL CALLBACK NotePlace(HWND window, LPARAM lParam)
{
    if (::IsWindowVisible(window)) {
        RECT rect {};
        ::GetWindowRect(window, &rect);
        (*reinterpret_cast<WindowPlaces*>(lParam))[window] = rect;
    }
    return TRUE;
}

WindowPlaces PlacesOfChildren(HWND window)
{
    WindowPlaces places;
    ::EnumChildWindows(window, &NotePlace, reinterpret_cast<LPARAM>(&places));
    return places;
}

// The windows inside the frame that a resize step moves or sizes.
int WindowsAStepMoves(const CRunningProgram& program)
{
    program.Step(0);
    const WindowPlaces before = PlacesOfChildren(program.Window());
    program.Step(1);
    const WindowPlaces after = PlacesOfChildren(program.Window());
    int count = 0;
    for (const auto& [window, rect] : after) {
        const auto found = before.find(window);
        count += found == before.end() || !::EqualRect(&found->second, &rect) ? 1 : 0;
    }
    return count;
}

double SecondsPerStep(const CRunningProgram& program)
{
    const double start = CStopwatch::Now();
    for (int i = 0; i < kStepsPerRound; ++i)
        program.Step(i);
    return (CStopwatch::Now() - start) / kStepsPerRound;
}

// A fast drag: the steps come faster than the program paints, so it paints once, at the end.
double SecondsPerUnpaintedStep(const CRunningProgram& program)
{
    const double start = CStopwatch::Now();
    for (int i = 0; i < kStepsPerRound; ++i)
        program.StepWithoutPaint(i);
    program.PaintOut();
    return (CStopwatch::Now() - start) / kStepsPerRound;
}

}  // namespace

void CLayoutBench::Run(CResultTable& table)
{
    table.AddSection("A step of a drag of the viewer frame's edge: resize, layout and paint");
    const CRunningProgram viewer(ProgramFile(Bench::kViewerProgram), Bench::kViewerArguments);
    if (viewer.Window() == nullptr) {
        table.AddValue("the viewer does not show", "skipped");
        return;
    }
    const int nMoved = WindowsAStepMoves(viewer);
    CRunningProgram bare(ProgramFile(kBareLayoutProgram), std::to_string(nMoved));
    if (bare.Window() == nullptr) {
        table.AddValue("the bare program does not show", "skipped");
        return;
    }
    bare.TakeSizeOf(viewer);
    table.AddValue("frame size, viewer / bare",
                   std::to_string(viewer.Width()) + " x " + std::to_string(viewer.Height()) + " / " +
                       std::to_string(bare.Width()) + " x " + std::to_string(bare.Height()));
    table.AddValue("windows a step moves, viewer / bare",
                   std::to_string(nMoved) + " / " + std::to_string(WindowsAStepMoves(bare)));
    // Counted apart from the timed rounds, so that the hooks cost nothing there.
    table.AddValue("WM_PAINT / WM_ERASEBKGND a step painted out; a step of the fast drag: viewer", PaintsAStep(viewer));
    table.AddValue("the same for the bare program", PaintsAStep(bare));
    CRatioStats stats;
    CRatioStats fastStats;
    for (int round = 0; round < Bench::kRounds; ++round) {
        const double baseline = SecondsPerStep(bare);
        const double subject = SecondsPerStep(viewer);
        stats.Add(baseline, subject);
        const double fastBaseline = SecondsPerUnpaintedStep(bare);
        const double fastSubject = SecondsPerUnpaintedStep(viewer);
        fastStats.Add(fastBaseline, fastSubject);
    }
    table.AddRatio("viewer frame resize step, every bar, the page and the status bar painted",
                   CResultTable::Duration(stats.MedianSubject()), CResultTable::Duration(stats.MedianBaseline()), stats,
                   kResizeStepGoal);
    table.AddRatio("the same steps in a fast drag, painted once at its end",
                   CResultTable::Duration(fastStats.MedianSubject()),
                   CResultTable::Duration(fastStats.MedianBaseline()), fastStats, kResizeStepGoal);
}
