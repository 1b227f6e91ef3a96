/*
 * The constructor tries to open the clipboard up to kOpenAttempts times, with kRetryMs between
 * tries, and the destructor closes it only if one of those tries succeeded.
 */
#include "win/ClipboardOpen.h"

CClipboardOpen::CClipboardOpen(HWND hOwner)
{
    for (int attempt = 0; attempt < kOpenAttempts && !m_open; ++attempt) {
        // There is no wait before the first try, so an idle clipboard costs no delay.
        if (attempt > 0)
            ::Sleep(kRetryMs);
        m_open = ::OpenClipboard(hOwner) != FALSE;
    }
}

CClipboardOpen::~CClipboardOpen()
{
    if (m_open)
        ::CloseClipboard();
}
