// The counters that the paint-counting hooks (PaintCountHook.cpp, a module of its own) keep in
// a hooked process, in memory named after that process's id, and the module's two exports.
#pragma once

#include <windows.h>

#include <string>

struct PaintCounts {
    LONG paint;  // WM_PAINT handled
    LONG erase;  // WM_ERASEBKGND handled
};

constexpr char kPaintCountHookModule[] = "paint_count_hook.dll";

inline std::string PaintCountMappingName(DWORD processId)
{
    return "GlyphoraBenchPaintCounts-" + std::to_string(processId);
}

// Hooks the thread's sent and queued messages; FALSE when it is hooked already or cannot be.
using PaintCountHookInstallFn = BOOL(WINAPI*)(DWORD threadId);
using PaintCountHookRemoveFn = void(WINAPI*)();
