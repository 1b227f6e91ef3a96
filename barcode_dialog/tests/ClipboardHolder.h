// Holds the clipboard open from a thread of its own while it lives, as another program does
// while it copies.
#pragma once

#include <windows.h>

#include <thread>

class ClipboardHolder {
public:
    ClipboardHolder()
    {
        m_thread = std::thread([this] {
            m_held = ::OpenClipboard(nullptr) != FALSE;
            ::SetEvent(m_opened);
            ::WaitForSingleObject(m_release, INFINITE);
            if (m_held)
                ::CloseClipboard();
        });
        ::WaitForSingleObject(m_opened, INFINITE);
    }
    ~ClipboardHolder()
    {
        ::SetEvent(m_release);
        m_thread.join();
        ::CloseHandle(m_opened);
        ::CloseHandle(m_release);
    }
    ClipboardHolder(const ClipboardHolder&) = delete;
    ClipboardHolder& operator=(const ClipboardHolder&) = delete;

    bool IsHeld() const { return m_held; }

private:
    HANDLE m_opened = ::CreateEventA(nullptr, TRUE, FALSE, nullptr);
    HANDLE m_release = ::CreateEventA(nullptr, TRUE, FALSE, nullptr);
    bool m_held = false;
    std::thread m_thread;
};
