#pragma once
#include <windows.h>

#include <initializer_list>
#include <map>
#include <memory>
#include <utility>
#include <vector>

// Counts the messages that the windows of one thread handle, by window and message: a test
// reads what a layout moved, sized or painted. Two hooks see them all. Messages sent to a window
// are seen on their way in, the WM_PAINT that UpdateWindow and RedrawWindow(RDW_UPDATENOW) send
// among them; the others are seen as the thread takes them from its queue, and so is the WM_PAINT
// that GetMessage and PeekMessage make once nothing else waits (it is never posted). A look at
// the queue (PM_NOREMOVE) handles nothing and counts nothing.
class MessageCounter {
public:
    // Counts the listed messages of this thread's windows while it lives; one counter at a time.
    explicit MessageCounter(std::initializer_list<UINT> messages);
    virtual ~MessageCounter();
    MessageCounter(const MessageCounter&) = delete;
    MessageCounter& operator=(const MessageCounter&) = delete;

    int Count(HWND hWnd, UINT message) const;
    // Every window and message counted, with its count.
    const std::map<std::pair<HWND, UINT>, int>& Counts() const { return m_counts; }
    void Clear() { m_counts.clear(); }

    // The two hooks on one thread, held while this lives. A thread of another process is hooked
    // through a module built with this source: the system loads it into that process, where the
    // hooks count into the counter that the module made there with the protected constructor.
    class ThreadHooks {
    public:
        ThreadHooks(DWORD threadId, HMODULE module);
        ~ThreadHooks();
        ThreadHooks(const ThreadHooks&) = delete;
        ThreadHooks& operator=(const ThreadHooks&) = delete;

        bool Hooked() const { return m_hSent != nullptr && m_hQueued != nullptr; }

    private:
        HHOOK m_hSent = nullptr;
        HHOOK m_hQueued = nullptr;
    };

protected:
    struct HookedElsewhere {};
    // Counts what hooks that another process set through this module see in this process.
    MessageCounter(std::initializer_list<UINT> messages, HookedElsewhere);

    // One listed message handled by a window of the hooked thread.
    virtual void Note(HWND hWnd, UINT message);

private:
    static LRESULT CALLBACK SentHook(int nCode, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK QueuedHook(int nCode, WPARAM wParam, LPARAM lParam);
    static void Handled(HWND hWnd, UINT message);

    static MessageCounter* s_pCounter;
    std::vector<UINT> m_messages;
    std::map<std::pair<HWND, UINT>, int> m_counts;
    std::unique_ptr<ThreadHooks> m_pHooks;
};
