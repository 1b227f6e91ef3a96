/*
 * Counts chosen messages by window through two thread hooks. The static hook procedures reach the
 * one live counter through s_pCounter, which each constructor sets. The public constructor also
 * hooks the calling thread, while the HookedElsewhere form only registers, for hooks set from
 * another process. Handled filters by the listed messages and passes matches to the virtual Note.
 */
#include "MessageCounter.h"

#include <algorithm>

MessageCounter* MessageCounter::s_pCounter = nullptr;

MessageCounter::MessageCounter(std::initializer_list<UINT> messages) : m_messages(messages)
{
    s_pCounter = this;
    // A null module with this process's thread id hooks only this thread.
    m_pHooks = std::make_unique<ThreadHooks>(::GetCurrentThreadId(), nullptr);
}

MessageCounter::MessageCounter(std::initializer_list<UINT> messages, HookedElsewhere) : m_messages(messages)
{
    s_pCounter = this;
}

MessageCounter::~MessageCounter()
{
    // The hooks are removed before the pointer is cleared, so no hook call can note into the
    // counter after it is gone.
    m_pHooks.reset();
    s_pCounter = nullptr;
}

int MessageCounter::Count(HWND hWnd, UINT message) const
{
    // Uses find rather than operator[], so a pair never seen gives 0 without being inserted.
    const auto found = m_counts.find({hWnd, message});
    return found != m_counts.end() ? found->second : 0;
}

void MessageCounter::Note(HWND hWnd, UINT message)
{
    // The first note of a pair inserts 0 and then increments it to 1.
    ++m_counts[{hWnd, message}];
}

void MessageCounter::Handled(HWND hWnd, UINT message)
{
    MessageCounter* pCounter = s_pCounter;
    // Messages that are not listed are dropped by a linear search over the list.
    if (pCounter != nullptr &&
        std::find(pCounter->m_messages.begin(), pCounter->m_messages.end(), message) != pCounter->m_messages.end())
        pCounter->Note(hWnd, message);
}

LRESULT CALLBACK MessageCounter::SentHook(int nCode, WPARAM wParam, LPARAM lParam)
{
    const auto* pMsg = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (nCode == HC_ACTION && pMsg != nullptr)
        Handled(pMsg->hwnd, pMsg->message);
    // Always passes the message on, so other hooks on the thread still see it.
    return ::CallNextHookEx(nullptr, nCode, wParam, lParam);
}

LRESULT CALLBACK MessageCounter::QueuedHook(int nCode, WPARAM wParam, LPARAM lParam)
{
    const auto* pMsg = reinterpret_cast<const MSG*>(lParam);
    // Only messages actually removed from the queue count. A PM_NOREMOVE peek is ignored.
    if (nCode == HC_ACTION && wParam == PM_REMOVE && pMsg != nullptr)
        Handled(pMsg->hwnd, pMsg->message);
    return ::CallNextHookEx(nullptr, nCode, wParam, lParam);
}

MessageCounter::ThreadHooks::ThreadHooks(DWORD threadId, HMODULE module)
{
    // The two hooks succeed or fail independently. Hooked() needs both, and the destructor unhooks
    // only those that were set.
    m_hSent = ::SetWindowsHookExA(WH_CALLWNDPROC, &SentHook, module, threadId);
    m_hQueued = ::SetWindowsHookExA(WH_GETMESSAGE, &QueuedHook, module, threadId);
}

MessageCounter::ThreadHooks::~ThreadHooks()
{
    if (m_hSent != nullptr)
        ::UnhookWindowsHookEx(m_hSent);
    if (m_hQueued != nullptr)
        ::UnhookWindowsHookEx(m_hQueued);
}
