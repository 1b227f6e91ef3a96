#pragma once
#include <windows.h>

#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

// Counts the messages sent to this thread's windows while it lives (a layout's moves and sizes,
// the paints that UpdateWindow sends), by window and message: a test reads what a layout touched.
class MessageCounter {
public:
    explicit MessageCounter(std::initializer_list<UINT> messages);
    ~MessageCounter();
    MessageCounter(const MessageCounter&) = delete;
    MessageCounter& operator=(const MessageCounter&) = delete;

    int Count(HWND hWnd, UINT message) const;
    void Clear() { m_counts.clear(); }

private:
    static LRESULT CALLBACK Hook(int nCode, WPARAM wParam, LPARAM lParam);

    static MessageCounter* s_pCounter;
    std::vector<UINT> m_messages;
    std::map<std::pair<HWND, UINT>, int> m_counts;
    HHOOK m_hHook = nullptr;
};
