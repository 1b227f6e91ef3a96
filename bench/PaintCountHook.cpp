// Counts the WM_PAINT and WM_ERASEBKGND messages that the windows of one thread of another
// process handle, sent or taken from the queue, with the tests' message counter. The benchmark
// installs the counter's hooks from this module on that thread; the system loads the module
// into that process, where the hooks add to counters kept in memory that the benchmark reads by
// the process's id (PaintCountHook.h).
#include "PaintCountHook.h"

#include "MessageCounter.h"

#include <windows.h>

#include <memory>
#include <string>

namespace {

// The paints of this process, in the memory named after it, made on the first one counted.
class SharedPaintCounter : public MessageCounter {
public:
    SharedPaintCounter() : MessageCounter({WM_PAINT, WM_ERASEBKGND}, HookedElsewhere {}) {}
    ~SharedPaintCounter() override
    {
        if (m_counts != nullptr)
            ::UnmapViewOfFile(m_counts);
        if (m_mapping != nullptr)
            ::CloseHandle(m_mapping);
    }

protected:
    void Note(HWND /*hWnd*/, UINT message) override
    {
        if (PaintCounts* counts = Counts())
            ::InterlockedIncrement(message == WM_PAINT ? &counts->paint : &counts->erase);
    }

private:
    PaintCounts* Counts()
    {
        if (m_counts == nullptr && m_mapping == nullptr) {
            const std::string name = PaintCountMappingName(::GetCurrentProcessId());
            m_mapping = ::CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(PaintCounts),
                                             name.c_str());
            if (m_mapping != nullptr)
                m_counts =
                    static_cast<PaintCounts*>(::MapViewOfFile(m_mapping, FILE_MAP_WRITE, 0, 0, sizeof(PaintCounts)));
        }
        return m_counts;
    }

    HANDLE m_mapping = nullptr;
    PaintCounts* m_counts = nullptr;
};

HMODULE g_module = nullptr;
// Made in every process that loads the module; only the hooked one counts anything.
std::unique_ptr<SharedPaintCounter> g_counter;
std::unique_ptr<MessageCounter::ThreadHooks> g_hooks;

}  // namespace

extern "C" __declspec(dllexport) BOOL WINAPI PaintCountHookInstall(DWORD threadId)
{
    if (g_hooks != nullptr)
        return FALSE;
    g_hooks = std::make_unique<MessageCounter::ThreadHooks>(threadId, g_module);
    return g_hooks->Hooked();
}

extern "C" __declspec(dllexport) void WINAPI PaintCountHookRemove()
{
    g_hooks.reset();
}

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH) {
        g_module = instance;
        ::DisableThreadLibraryCalls(instance);
        g_counter = std::make_unique<SharedPaintCounter>();
    } else if (reason == DLL_PROCESS_DETACH) {
        g_counter.reset();
    }
    return TRUE;
}
