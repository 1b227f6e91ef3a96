// Counts the WM_PAINT and WM_ERASEBKGND messages that the windows of one thread of another
// process handle. The benchmark installs the hooks of this module on that thread; the system
// loads the module into that process, where the hooks add to counters kept in memory that the
// benchmark reads by the process's id (PaintCountHook.h). A paint the system sends (a redraw
// that paints at once) is seen on its way to the window, one the thread takes from its queue
// when it is taken.
#include "PaintCountHook.h"

#include <windows.h>

#include <string>

namespace {

HMODULE g_module = nullptr;
HHOOK g_sentHook = nullptr;
HHOOK g_queueHook = nullptr;
HANDLE g_mapping = nullptr;
PaintCounts* g_counts = nullptr;

// The counters of this process, made on the first message counted.
PaintCounts* Counts()
{
    if (g_counts == nullptr) {
        const std::string name = PaintCountMappingName(::GetCurrentProcessId());
        g_mapping =
            ::CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(PaintCounts), name.c_str());
        if (g_mapping != nullptr)
            g_counts = static_cast<PaintCounts*>(::MapViewOfFile(g_mapping, FILE_MAP_WRITE, 0, 0, sizeof(PaintCounts)));
    }
    return g_counts;
}

void Count(UINT message)
{
    if (message != WM_PAINT && message != WM_ERASEBKGND)
        return;
    if (PaintCounts* counts = Counts())
        ::InterlockedIncrement(message == WM_PAINT ? &counts->paint : &counts->erase);
}

LRESULT CALLBACK SentMessageHook(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HC_ACTION)
        Count(reinterpret_cast<const CWPSTRUCT*>(lParam)->message);
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK QueueMessageHook(int code, WPARAM wParam, LPARAM lParam)
{
    // Only a message taken off the queue is handled; a look at it (PM_NOREMOVE) is not.
    if (code == HC_ACTION && wParam == PM_REMOVE)
        Count(reinterpret_cast<const MSG*>(lParam)->message);
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

extern "C" __declspec(dllexport) BOOL WINAPI PaintCountHookInstall(DWORD threadId)
{
    if (g_sentHook != nullptr || g_queueHook != nullptr)
        return FALSE;
    g_sentHook = ::SetWindowsHookExA(WH_CALLWNDPROC, &SentMessageHook, g_module, threadId);
    g_queueHook = ::SetWindowsHookExA(WH_GETMESSAGE, &QueueMessageHook, g_module, threadId);
    return g_sentHook != nullptr && g_queueHook != nullptr;
}

extern "C" __declspec(dllexport) void WINAPI PaintCountHookRemove()
{
    if (g_sentHook != nullptr)
        ::UnhookWindowsHookEx(g_sentHook);
    if (g_queueHook != nullptr)
        ::UnhookWindowsHookEx(g_queueHook);
    g_sentHook = nullptr;
    g_queueHook = nullptr;
}

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH) {
        g_module = instance;
        ::DisableThreadLibraryCalls(instance);
    } else if (reason == DLL_PROCESS_DETACH) {
        if (g_counts != nullptr)
            ::UnmapViewOfFile(g_counts);
        if (g_mapping != nullptr)
            ::CloseHandle(g_mapping);
    }
    return TRUE;
}
