// CClipboardOpen: the clipboard, open for an owner window while the object lives.
#pragma once
#include <windows.h>

class CClipboardOpen {
public:
    // Another program's copy or a clipboard viewer holds the clipboard for a moment: opening it
    // is tried this many times, this far apart (about a quarter of a second in all), before
    // giving up.
    static constexpr int kOpenAttempts = 10;
    static constexpr DWORD kRetryMs = 25;

    explicit CClipboardOpen(HWND hOwner);
    ~CClipboardOpen();
    CClipboardOpen(const CClipboardOpen&) = delete;
    CClipboardOpen& operator=(const CClipboardOpen&) = delete;

    // False when the clipboard stayed held elsewhere: nothing may be read or written then.
    bool IsOpen() const { return m_open; }

private:
    bool m_open = false;
};
