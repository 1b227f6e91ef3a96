// Selecting and copying the page in the viewer with the keys, as its message loop handles them:
// Ctrl+C and Ctrl+Insert are the frame's accelerators for the copy command, which the frame
// routes to its view; Ctrl+A, which the accelerators lack, the view handles itself.
#include "HeldKey.h"
#include "ViewerFrameFixture.h"
#include "win/CmdUI.h"
#include "win/FrameworkRes.h"
#include "win/WinThread.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <string>

namespace {

// A key pressed with a modifier held: the application's pre-translation first (the frame's
// accelerators among it), then the window, as the message loop does it. True when the
// pre-translation took the key.
bool PressKey(HWND hWnd, int modifier, UINT key)
{
    HeldKey held(modifier);
    MSG msg {hWnd, WM_KEYDOWN, key, 1, 0, {0, 0}};
    const bool translated = FwPreTranslateMessage(&msg) != FALSE;
    if (!translated) {
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
    PumpPending();
    return translated;
}

std::wstring ClipboardText()
{
    std::wstring text = L"<none>";
    if (!::OpenClipboard(nullptr))
        return text;
    if (HANDLE data = ::GetClipboardData(CF_UNICODETEXT)) {
        if (const wchar_t* chars = static_cast<const wchar_t*>(::GlobalLock(data)))
            text.assign(chars, wcsnlen(chars, ::GlobalSize(data) / sizeof(wchar_t)));
        ::GlobalUnlock(data);
    }
    ::CloseClipboard();
    return text;
}

void PutOnClipboard(const std::wstring& text)
{
    ASSERT_TRUE(::OpenClipboard(nullptr));
    ::EmptyClipboard();
    const SIZE_T bytes = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, bytes);
    memcpy(::GlobalLock(block), text.c_str(), bytes);
    ::GlobalUnlock(block);
    ::SetClipboardData(CF_UNICODETEXT, block);
    ::CloseClipboard();
}

std::wstring Western(const CString& text)
{
    std::wstring wide(static_cast<std::size_t>(text.GetLength()), L'\0');
    int length = ::MultiByteToWideChar(1252, 0, text.GetString(), text.GetLength(), &wide[0], int(wide.size()));
    wide.resize(static_cast<std::size_t>(std::max(0, length)));
    return wide;
}

bool CopyEnabled(CFrameWnd* pFrame)
{
    CCmdUIStateRecorder ui;
    ui.m_nID = ID_EDIT_COPY;
    ui.DoUpdate(pFrame, TRUE);
    return ui.m_bEnabled != FALSE;
}

}  // namespace

TEST(ViewerCopy, CtrlASelectsThePageAndCtrlCOrCtrlInsertCopiesIt)
{
    ViewerFrameFixture viewer("PendrelEn.dll", 0);
    ASSERT_NE(viewer.Frame(), nullptr);
    CHelpView* pView = viewer.View();
    ASSERT_NE(pView, nullptr);
    ASSERT_FALSE(viewer.Location().empty());
    const HWND hView = pView->GetSafeHwnd();

    PutOnClipboard(L"before");
    EXPECT_FALSE(CopyEnabled(viewer.Frame()));
    EXPECT_TRUE(PressKey(hView, VK_CONTROL, 'C')) << "the frame's accelerator";
    EXPECT_EQ(ClipboardText(), L"before") << "nothing is selected yet";

    EXPECT_FALSE(PressKey(hView, VK_CONTROL, 'A')) << "no accelerator: the view's own key";
    ASSERT_TRUE(pView->HasSelection());
    EXPECT_TRUE(CopyEnabled(viewer.Frame()));
    const std::wstring page = Western(pView->GetSelectedText());
    EXPECT_EQ(page.substr(0, 39), L"After running the installation program\r");

    struct Case {
        int modifier;
        UINT key;
    } keys[] = {{VK_CONTROL, 'C'}, {VK_CONTROL, VK_INSERT}};
    for (const Case& c : keys) {
        PutOnClipboard(L"before");
        EXPECT_TRUE(PressKey(hView, c.modifier, c.key)) << "the frame's accelerator for key " << c.key;
        EXPECT_EQ(ClipboardText(), page) << "key " << c.key;
    }
}
