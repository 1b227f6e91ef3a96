// The barcode dialog worked by hand, with LoadDialog from the real module: the clicks and keys
// go through the system's input queue, as a user's hand gives them, and the dialog is read from
// its own thread between them.
#include "BarcodeSettings.h"
#include "Canvas.h"
#include "ClipboardHolder.h"
#include "Files.h"
#include "LoadDialogFixture.h"
#include "SettingsFile.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cctype>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Every press of Tab moves the focus; more stops than this is no way round the dialog.
constexpr int kMostTabStops = 80;

void SendKey(WORD vk)
{
    INPUT keys[2] {};
    keys[0].type = keys[1].type = INPUT_KEYBOARD;
    keys[0].ki.wVk = keys[1].ki.wVk = vk;
    keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
    ::SendInput(2, keys, sizeof keys[0]);
}

// Lower-case letters, digits and blanks, as typed without Shift.
void SendText(const char* text)
{
    for (const char* p = text; *p != '\0'; ++p)
        SendKey(static_cast<WORD>(std::toupper(static_cast<unsigned char>(*p))));
}

// The pointer put on the control's centre and the left button clicked there.
void ClickOn(HWND control)
{
    RECT rect {};
    ::GetWindowRect(control, &rect);
    const int cx = ::GetSystemMetrics(SM_CXSCREEN) - 1;
    const int cy = ::GetSystemMetrics(SM_CYSCREEN) - 1;
    INPUT mouse[3] {};
    for (INPUT& input : mouse) {
        input.type = INPUT_MOUSE;
        input.mi.dx = MulDiv((rect.left + rect.right) / 2, 65535, cx);
        input.mi.dy = MulDiv((rect.top + rect.bottom) / 2, 65535, cy);
        input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    }
    mouse[1].mi.dwFlags |= MOUSEEVENTF_LEFTDOWN;
    mouse[2].mi.dwFlags |= MOUSEEVENTF_LEFTUP;
    ::SendInput(3, mouse, sizeof mouse[0]);
}

std::string DataOf(HWND dialog)
{
    char text[256] = {};
    ::GetDlgItemTextA(dialog, IDC_DATA_EDIT, text, sizeof text);
    return text;
}

void PutClipboardText(const char* text)
{
    if (!::OpenClipboard(nullptr))
        return;
    ::EmptyClipboard();
    const size_t size = std::strlen(text) + 1;
    if (HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, size)) {
        std::memcpy(::GlobalLock(block), text, size);
        ::GlobalUnlock(block);
        if (::SetClipboardData(CF_TEXT, block) == nullptr)
            ::GlobalFree(block);
    }
    ::CloseClipboard();
}

std::string ClipboardText()
{
    std::string text = "<clipboard not opened>";
    if (!::OpenClipboard(nullptr))
        return text;
    HANDLE data = ::GetClipboardData(CF_TEXT);
    const char* bytes = data != nullptr ? static_cast<const char*>(::GlobalLock(data)) : nullptr;
    text = bytes != nullptr ? std::string(bytes, strnlen(bytes, ::GlobalSize(data))) : "<no text>";
    if (bytes != nullptr)
        ::GlobalUnlock(data);
    ::CloseClipboard();
    return text;
}

// The dialog as the screen shows it, for a person to look at: nothing is painted again first.
bool SaveAsShown(HWND window, const char* name)
{
    RECT rect {};
    ::GetWindowRect(window, &rect);
    Canvas canvas(rect.right - rect.left, rect.bottom - rect.top);
    return canvas.CopyFromWindow(window, true) && canvas.WritePng(ScreenshotPath(name));
}

// A control shows when it is visible and lies wholly inside the dialog's client area.
bool Shows(HWND dialog, HWND control)
{
    RECT client {}, rect {}, inside {};
    ::GetClientRect(dialog, &client);
    ::MapWindowPoints(dialog, nullptr, reinterpret_cast<POINT*>(&client), 2);
    ::GetWindowRect(control, &rect);
    return ::IsWindowVisible(control) && ::IntersectRect(&inside, &client, &rect) && ::EqualRect(&inside, &rect);
}

// Presses Tab and waits for the focus to move, stop by stop, until it is back in the data edit.
class TabRound {
public:
    Step Walk()
    {
        return [this](HWND dialog) {
            HWND focus = ::GetFocus();
            if (m_pressed && focus == m_last)
                return false;
            if (m_pressed) {
                m_stops.push_back({::GetDlgCtrlID(focus), Shows(dialog, focus)});
                m_last = focus;
                if (focus == ::GetDlgItem(dialog, IDC_DATA_EDIT) ||
                    m_stops.size() >= static_cast<size_t>(kMostTabStops))
                    return true;
            } else {
                m_last = focus;
            }
            m_pressed = true;
            SendKey(VK_TAB);
            return false;
        };
    }

    bool CameBack() const { return !m_stops.empty() && m_stops.back().id == IDC_DATA_EDIT; }
    // The stops on controls that do not show, by id.
    std::string Unseen() const
    {
        std::ostringstream unseen;
        for (const Stop& stop : m_stops)
            if (!stop.shows)
                unseen << stop.id << ' ';
        return unseen.str();
    }
    size_t Count() const { return m_stops.size(); }

private:
    struct Stop {
        int id;
        bool shows;
    };
    std::vector<Stop> m_stops;
    HWND m_last = nullptr;
    bool m_pressed = false;
};

using KeyboardTest = LoadDialogFixture;

TEST_F(KeyboardTest, TabWithoutFullAsciiStopsOnlyOnControlsThatShow)
{
    BarcodeSettings settings {};
    CSettingsFile::SetDefaults(settings);
    settings.fullAscii = 0;
    ASSERT_TRUE(CSettingsFile(SettingsPath().c_str()).Save(settings));

    TabRound round;
    bool focused = false;
    std::string typed, after;
    InsertBarcodeData record {};
    Run(&record,
        {
            Check([](HWND dialog) { ClickOn(::GetDlgItem(dialog, IDC_DATA_EDIT)); }),
            WaitUntil([&] {
                focused = ::GetDlgCtrlID(::GetFocus()) == IDC_DATA_EDIT;
                return focused;
            }),
            Check([](HWND) { SendText("hello world"); }),
            [&](HWND dialog) {
                typed = DataOf(dialog);
                return typed == "HELLO WORLD";
            },
            round.Walk(),
            Check([&](HWND dialog) { after = DataOf(dialog); }),
            CloseBox(),
        });
    ASSERT_TRUE(focused) << "waited for a click to put the focus into the data edit; it did not get there";
    ASSERT_EQ(typed, "HELLO WORLD") << "typed \"hello world\" into the data edit";
    EXPECT_TRUE(round.CameBack()) << "pressed Tab " << round.Count() << " times without coming back to the data edit";
    EXPECT_EQ(round.Unseen(), "") << "Tab stopped on these controls, which do not show";
    EXPECT_EQ(after, "HELLO WORLD");
}

TEST_F(KeyboardTest, CopyWhileTheClipboardIsHeldIsToldBesideTheKeptBarcode)
{
    PutClipboardText("before");
    std::unique_ptr<ClipboardHolder> holder;
    bool held = false, noticeShown = false, saved = false;
    std::string data;
    InsertBarcodeData record {};
    Run(&record,
        {
            Check([](HWND dialog) { ClickOn(::GetDlgItem(dialog, IDC_DATA_EDIT)); }),
            WaitUntil([] { return ::GetDlgCtrlID(::GetFocus()) == IDC_DATA_EDIT; }),
            Check([](HWND) { SendText("ab1"); }),
            [](HWND dialog) { return DataOf(dialog) == "ab1"; },
            Check([&](HWND dialog) {
                holder = std::make_unique<ClipboardHolder>();
                held = holder->IsHeld();
                ClickOn(::GetDlgItem(dialog, IDC_ENCODE_COPY));
            }),
            [&](HWND dialog) {
                noticeShown = ::IsWindowVisible(::GetDlgItem(dialog, IDC_COPIED_NOTICE)) != FALSE;
                return noticeShown;
            },
            // A tick later everything is painted.
            Check([&](HWND dialog) {
                saved = SaveAsShown(dialog, "barcode_dialog_copy_failed.png");
                data = DataOf(dialog);
                holder.reset();
            }),
            CloseBox(),
        });
    holder.reset();
    ASSERT_TRUE(held) << "the clipboard could not be held for the test";
    EXPECT_TRUE(noticeShown) << "clicked \"Encode & Copy\" and waited for the notice under the preview";
    EXPECT_EQ(data, "ab1");
    EXPECT_EQ(ClipboardText(), "before");
    EXPECT_TRUE(saved);
}

}  // namespace
