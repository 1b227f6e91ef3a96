#include "MessageCounter.h"

#include <algorithm>

MessageCounter* MessageCounter::s_pCounter = nullptr;

MessageCounter::MessageCounter(std::initializer_list<UINT> messages) : m_messages(messages)
{
    s_pCounter = this;
    m_hHook = ::SetWindowsHookExA(WH_CALLWNDPROC, &Hook, nullptr, ::GetCurrentThreadId());
}

MessageCounter::~MessageCounter()
{
    if (m_hHook != nullptr)
        ::UnhookWindowsHookEx(m_hHook);
    s_pCounter = nullptr;
}

int MessageCounter::Count(HWND hWnd, UINT message) const
{
    const auto found = m_counts.find({hWnd, message});
    return found != m_counts.end() ? found->second : 0;
}

LRESULT CALLBACK MessageCounter::Hook(int nCode, WPARAM wParam, LPARAM lParam)
{
    MessageCounter* pCounter = s_pCounter;
    const auto* pMsg = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (nCode == HC_ACTION && pCounter != nullptr && pMsg != nullptr &&
        std::find(pCounter->m_messages.begin(), pCounter->m_messages.end(), pMsg->message) !=
            pCounter->m_messages.end())
        ++pCounter->m_counts[{pMsg->hwnd, pMsg->message}];
    return ::CallNextHookEx(pCounter != nullptr ? pCounter->m_hHook : nullptr, nCode, wParam, lParam);
}
