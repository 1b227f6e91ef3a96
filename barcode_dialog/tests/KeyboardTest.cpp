// The barcode dialog worked by hand, with LoadDialog from the real module: the clicks and keys
// go through the system's input queue, as a user's hand gives them, and the dialog is read from
// its own thread between them.
#include "BarcodeSettings.h"
#include "Canvas.h"
#include "ClipboardHolder.h"
#include "Code39.h"
#include "DialogConstants.h"
#include "Files.h"
#include "LoadDialogFixture.h"
#include "SettingsFile.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Every press of Tab moves the focus; more stops than this is no way round the dialog.
constexpr int kMostTabStops = 80;
// The largest group of the dialog holds 36 buttons; more arrow stops than this is no group.
constexpr int kMostArrowStops = 40;
// The arrow round presses one key a tick: about 180 keys in the wide layout.
constexpr int kArrowRoundTicks = 600;

void SendKey(WORD vk)
{
    INPUT keys[2] {};
    keys[0].type = keys[1].type = INPUT_KEYBOARD;
    keys[0].ki.wVk = keys[1].ki.wVk = vk;
    keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
    ::SendInput(2, keys, sizeof keys[0]);
}

// A key pressed while a modifier is held: Ctrl+V, Shift+Insert.
void SendChord(WORD modifier, WORD vk)
{
    INPUT keys[4] {};
    for (INPUT& key : keys)
        key.type = INPUT_KEYBOARD;
    keys[0].ki.wVk = keys[3].ki.wVk = modifier;
    keys[1].ki.wVk = keys[2].ki.wVk = vk;
    keys[2].ki.dwFlags = keys[3].ki.dwFlags = KEYEVENTF_KEYUP;
    ::SendInput(4, keys, sizeof keys[0]);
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

// The pointer put on the control's centre, the right button clicked there, and the item of the
// context menu that opens chosen by its underlined letter.
void RightClickAndChoose(HWND control, WORD letter)
{
    RECT rect {};
    ::GetWindowRect(control, &rect);
    const int cx = ::GetSystemMetrics(SM_CXSCREEN) - 1;
    const int cy = ::GetSystemMetrics(SM_CYSCREEN) - 1;
    INPUT inputs[5] {};
    for (int i = 0; i < 3; ++i) {
        inputs[i].type = INPUT_MOUSE;
        inputs[i].mi.dx = MulDiv((rect.left + rect.right) / 2, 65535, cx);
        inputs[i].mi.dy = MulDiv((rect.top + rect.bottom) / 2, 65535, cy);
        inputs[i].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    }
    inputs[1].mi.dwFlags |= MOUSEEVENTF_RIGHTDOWN;
    inputs[2].mi.dwFlags |= MOUSEEVENTF_RIGHTUP;
    inputs[3].type = inputs[4].type = INPUT_KEYBOARD;
    inputs[3].ki.wVk = inputs[4].ki.wVk = letter;
    inputs[4].ki.dwFlags = KEYEVENTF_KEYUP;
    ::SendInput(5, inputs, sizeof inputs[0]);
}

std::string DataOf(HWND dialog)
{
    char text[2048] = {};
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

// A pixel of the notice's red text, its smoothed edges included.
bool IsNoticeRed(COLORREF pixel)
{
    return GetRValue(pixel) >= GetGValue(pixel) + 64 && GetRValue(pixel) >= GetBValue(pixel) + 64;
}

// How wide red text stands in an area of a canvas: from its first red column to its last.
int RedWidth(const Canvas& canvas, const RECT& area)
{
    int left = area.right, right = area.left - 1;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            if (IsNoticeRed(canvas.Pixel(x, y))) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    return right < left ? 0 : right - left + 1;
}

// How wide a notice's text stands when drawn into memory as the notice draws it, in its font and
// colour over the dialog's face.
int NoticeTextWidth(HMODULE module, UINT stringId, SIZE size)
{
    char text[128] = {};
    ::LoadStringA(module, stringId, text, sizeof text);
    Canvas canvas(size.cx, size.cy, ::GetSysColor(COLOR_BTNFACE));
    HFONT font = ::CreateFontA(Dravel::kNoticeFontHeight, 0, 0, 0, FW_DONTCARE, FALSE, FALSE, FALSE, ANSI_CHARSET,
                               OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS,
                               Dravel::kNoticeFontFace);
    HGDIOBJ oldFont = ::SelectObject(canvas.Handle(), font);
    ::SetBkMode(canvas.Handle(), TRANSPARENT);
    ::SetTextColor(canvas.Handle(), Dravel::kNoticeColour);
    RECT rect {0, 0, size.cx, size.cy};
    ::DrawTextA(canvas.Handle(), text, -1, &rect, DT_SINGLELINE | DT_LEFT | DT_VCENTER | DT_NOPREFIX);
    ::SelectObject(canvas.Handle(), oldFont);
    ::DeleteObject(font);
    return RedWidth(canvas, rect);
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
    bool StoppedOn(int id) const
    {
        for (const Stop& stop : m_stops)
            if (stop.id == id)
                return true;
        return false;
    }
    // Every stop by id, in order.
    std::string Stops() const
    {
        std::ostringstream stops;
        for (const Stop& stop : m_stops)
            stops << stop.id << ' ';
        return stops.str();
    }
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

// Why a person could not use the focused control, or "" when they can: it must show, take input
// and be more than a label or a group box.
std::string Unusable(HWND dialog, HWND control)
{
    if (control == nullptr || !::IsChild(dialog, control))
        return "no control of the dialog";
    if (!::IsWindowVisible(control))
        return "hidden";
    if (!::IsWindowEnabled(control))
        return "disabled";
    char className[32] = {};
    ::GetClassNameA(control, className, sizeof className);
    if (::lstrcmpiA(className, "Static") == 0)
        return "a label";
    if (::lstrcmpiA(className, "Button") == 0 && (::GetWindowLongA(control, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX)
        return "a group box";
    if (!Shows(dialog, control))
        return "outside the window";
    return "";
}

// A control by its id, or by its text when it has none.
std::string NameOf(HWND control)
{
    if (control == nullptr)
        return "nothing";
    const int id = ::GetDlgCtrlID(control);
    if (id > 0 && id != 0xFFFF)
        return std::to_string(id);
    char text[64] = {};
    ::GetWindowTextA(control, text, sizeof text);
    return std::string("\"") + text + "\"";
}

// From the focus at its start, presses Tab round the dialog until the focus is back there. From
// the start and from each Tab stop that no arrow key has reached yet, presses Down until the
// focus comes back, stays where it was or has made too many stops, then Up alike. One key a
// tick, and each stop read once the dialog has handled the key.
class ArrowRound {
public:
    Step Walk()
    {
        return [this](HWND dialog) {
            return Tick(dialog);
        };
    }

    bool CameBack() const { return m_cameBack; }
    // One line a walk: "Down from 1001: 1002 1003 1001".
    std::string Walks() const
    {
        std::string walks;
        for (const KeyWalk& walk : m_walks)
            walks += walk.line + "\n";
        return walks;
    }
    // The stops a person could not use, each with the walk that made it.
    std::string UnusableStops() const { return m_unusable; }
    // A walk that ended away from where it began; the round stops there.
    std::string Lost() const { return m_lost; }
    bool Walked(const std::string& line) const
    {
        for (const KeyWalk& walk : m_walks)
            if (walk.line == line)
                return true;
        return false;
    }

private:
    struct KeyWalk {
        HWND start = nullptr;
        std::string line;
        int stops = 0;
    };

    bool Tick(HWND dialog)
    {
        // The key pressed last is handled first.
        if (HIWORD(::GetQueueStatus(QS_KEY)) != 0)
            return false;
        HWND focus = ::GetFocus();
        if (m_key == VK_DOWN || m_key == VK_UP)
            return Arrived(dialog, focus);
        if (m_key == VK_TAB) {
            if (focus == m_home) {
                m_cameBack = true;
                return true;
            }
            if (++m_tabs >= kMostTabStops)
                return true;
        } else {
            m_home = focus;
        }
        if (m_reached.count(focus) != 0)
            return Press(VK_TAB, focus);
        return Begin(VK_DOWN, focus);
    }

    bool Arrived(HWND dialog, HWND focus)
    {
        KeyWalk& walk = m_walks.back();
        walk.line += " " + NameOf(focus);
        ++walk.stops;
        m_reached.insert(focus);
        const std::string why = Unusable(dialog, focus);
        if (!why.empty())
            m_unusable += walk.line + " (" + why + ")\n";
        if (focus != walk.start && focus != m_last && walk.stops < kMostArrowStops)
            return Press(m_key, focus);
        if (focus != walk.start) {
            m_lost = walk.line;
            return true;
        }
        if (m_key == VK_DOWN)
            return Begin(VK_UP, focus);
        return Press(VK_TAB, focus);
    }

    bool Begin(WORD key, HWND focus)
    {
        m_reached.insert(focus);
        m_walks.push_back({focus, std::string(key == VK_DOWN ? "Down" : "Up") + " from " + NameOf(focus) + ":"});
        return Press(key, focus);
    }

    bool Press(WORD key, HWND focus)
    {
        m_key = key;
        m_last = focus;
        SendKey(key);
        return false;
    }

    std::vector<KeyWalk> m_walks;
    std::set<HWND> m_reached;
    std::string m_unusable;
    std::string m_lost;
    HWND m_home = nullptr;
    HWND m_last = nullptr;
    WORD m_key = 0;
    int m_tabs = 0;
    bool m_cameBack = false;
};

class KeyboardTest : public LoadDialogFixture {
protected:
    // The dialog opens with the stored settings: the defaults, Full ASCII on or off.
    bool SaveDefaultsWithFullAscii(bool bFullAscii) const
    {
        BarcodeSettings settings {};
        CSettingsFile::SetDefaults(settings);
        settings.fullAscii = bFullAscii ? 1 : 0;
        return CSettingsFile(SettingsPath().c_str()).Save(settings);
    }
};

TEST_F(KeyboardTest, TabWithoutFullAsciiStopsOnlyOnControlsThatShow)
{
    ASSERT_TRUE(SaveDefaultsWithFullAscii(false));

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

TEST_F(KeyboardTest, ArrowKeysStopOnlyOnControlsAPersonCanUse)
{
    struct Layout {
        const char* name;
        bool fullAscii;
    };
    for (const Layout& layout : {Layout {"wide, Full ASCII on", true}, Layout {"narrow, Full ASCII off", false}}) {
        SCOPED_TRACE(layout.name);
        ASSERT_TRUE(SaveDefaultsWithFullAscii(layout.fullAscii));

        ArrowRound round;
        bool focused = false;
        InsertBarcodeData record {};
        Run(&record,
            {
                Check([](HWND dialog) { ClickOn(::GetDlgItem(dialog, IDC_DATA_EDIT)); }),
                WaitUntil([&] {
                    focused = ::GetDlgCtrlID(::GetFocus()) == IDC_DATA_EDIT;
                    return focused;
                }),
                round.Walk(),
                CloseBox(),
            },
            kArrowRoundTicks);
        ASSERT_TRUE(focused) << "waited for a click to put the focus into the data edit; it did not get there";
        EXPECT_EQ(round.UnusableStops(), "") << "arrow keys stopped there; every walk:\n" << round.Walks();
        EXPECT_EQ(round.Lost(), "") << "the arrow keys did not come back to where they began; every walk:\n"
                                    << round.Walks();
        EXPECT_TRUE(round.CameBack() || !round.Lost().empty())
            << "pressed Tab round the dialog without coming back to the data edit; every walk:\n"
            << round.Walks();
        // Arrows still move within the check boxes and the radio groups; Tab enters a radio group
        // at its checked radio (by default M and "( - - - - )").
        for (const char* walk : {"Down from 1001: 1002 1003 1001", "Up from 1006: 1005 1004 1008 1007 1006",
                                 "Down from 1015: 1016 1011 1012 1013 1014 1015"})
            EXPECT_TRUE(round.Walked(walk)) << "expected the walk " << walk << "; every walk:\n" << round.Walks();
    }
}

TEST_F(KeyboardTest, CopyWhileTheClipboardIsHeldIsToldBesideTheKeptBarcode)
{
    PutClipboardText("before");
    std::unique_ptr<ClipboardHolder> holder;
    bool held = false, noticeShown = false, saved = false;
    int shownWidth = -1;
    SIZE noticeSize {};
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
                RECT notice {}, client {};
                ::GetWindowRect(::GetDlgItem(dialog, IDC_COPIED_NOTICE), &notice);
                ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&notice), 2);
                noticeSize = {notice.right - notice.left, notice.bottom - notice.top};
                ::GetClientRect(dialog, &client);
                Canvas shown(client.right, client.bottom);
                if (shown.CopyFromWindow(dialog, false))
                    shownWidth = RedWidth(shown, notice);
                saved = SaveAsShown(dialog, "barcode_dialog_copy_failed.png");
                data = DataOf(dialog);
                holder.reset();
            }),
            CloseBox(),
        });
    holder.reset();
    ASSERT_TRUE(held) << "the clipboard could not be held for the test";
    ASSERT_TRUE(noticeShown) << "clicked \"Encode & Copy\" and waited for the notice under the preview";
    // The two notices are told apart by the width their red text takes on the screen.
    const int failedWidth = NoticeTextWidth(module, IDS_COPY_FAILED_NOTICE, noticeSize);
    const int copiedWidth = NoticeTextWidth(module, IDS_COPIED_NOTICE, noticeSize);
    ASSERT_GT(std::abs(failedWidth - copiedWidth), 8) << "the two notices are drawn too much alike to tell apart";
    EXPECT_NEAR(shownWidth, failedWidth, 2)
        << "the notice under the preview is " << shownWidth << " pixels wide; the failure notice is " << failedWidth
        << ", the copied notice " << copiedWidth;
    EXPECT_EQ(data, "ab1");
    EXPECT_EQ(ClipboardText(), "before");
    EXPECT_TRUE(saved);
}

TEST_F(KeyboardTest, TabWithFullAsciiPassesTheWebLinkBy)
{
    ASSERT_TRUE(SaveDefaultsWithFullAscii(true));

    TabRound round;
    bool focused = false;
    InsertBarcodeData record {};
    Run(&record,
        {
            Check([](HWND dialog) { ClickOn(::GetDlgItem(dialog, IDC_DATA_EDIT)); }),
            WaitUntil([&] {
                focused = ::GetDlgCtrlID(::GetFocus()) == IDC_DATA_EDIT;
                return focused;
            }),
            round.Walk(),
            CloseBox(),
        });
    ASSERT_TRUE(focused) << "waited for a click to put the focus into the data edit; it did not get there";
    EXPECT_TRUE(round.CameBack()) << "pressed Tab " << round.Count() << " times without coming back to the data edit";
    EXPECT_EQ(round.Unseen(), "") << "Tab stopped on these controls, which do not show";
    // The link draws no focus: a person tabbing onto it would see the focus vanish.
    EXPECT_FALSE(round.StoppedOn(IDC_WEB_LINK)) << "Tab stopped on the web link; every stop: " << round.Stops();
}

TEST_F(KeyboardTest, APasteLongerThanTheBarcodeKeepsWholeTokensAndSaysSo)
{
    const std::string pasted = std::string(124, 'a') + "<CR><LF>";
    const std::string kept = std::string(124, 'a') + "<CR>";
    std::string form;
    for (int i = 0; i < 124; ++i)
        form += "+A";
    form += "$M";
    // The defaults: Full ASCII and the check character on, "(" and ")".
    const std::string encoded = "(" + form + CCode39::CheckCharacterOf(form) + ")";

    struct Way {
        const char* name;
        void (*paste)(HWND edit);
    };
    const Way ways[] = {
        {"Ctrl+V",
         [](HWND) {
             SendChord(VK_CONTROL, 'V');
         }},
        {"Shift+Insert",
         [](HWND) {
             SendChord(VK_SHIFT, VK_INSERT);
         }},
        {"the context menu's Paste",
         [](HWND edit) {
             RightClickAndChoose(edit, 'P');
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        ASSERT_TRUE(SaveDefaultsWithFullAscii(true));
        PutClipboardText(pasted.c_str());

        bool focused = false, saved = false;
        int shownWidth = 0;
        SIZE noticeSize {};
        std::string data;
        InsertBarcodeData record {};
        const int result = Run(&record,
                               {
                                   Check([](HWND dialog) { ClickOn(::GetDlgItem(dialog, IDC_DATA_EDIT)); }),
                                   WaitUntil([&] {
                                       focused = ::GetDlgCtrlID(::GetFocus()) == IDC_DATA_EDIT;
                                       return focused;
                                   }),
                                   Check([&](HWND dialog) { way.paste(::GetDlgItem(dialog, IDC_DATA_EDIT)); }),
                                   // The notice is read as the screen shows it, once it is painted.
                                   [&](HWND dialog) {
                                       data = DataOf(dialog);
                                       HWND notice = ::GetDlgItem(dialog, IDC_COPIED_NOTICE);
                                       if (!::IsWindowVisible(notice))
                                           return false;
                                       RECT area {}, client {};
                                       ::GetWindowRect(notice, &area);
                                       ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&area), 2);
                                       noticeSize = {area.right - area.left, area.bottom - area.top};
                                       ::GetClientRect(dialog, &client);
                                       Canvas shown(client.right, client.bottom);
                                       if (shown.CopyFromWindow(dialog, false))
                                           shownWidth = RedWidth(shown, area);
                                       return shownWidth > 0;
                                   },
                                   Check([&](HWND dialog) {
                                       saved = SaveAsShown(dialog, "barcode_dialog_data_full.png");
                                       ClickOn(::GetDlgItem(dialog, IDC_INSERT_BARCODE));
                                   }),
                               });
        ASSERT_TRUE(focused) << "waited for a click to put the focus into the data edit; it did not get there";
        EXPECT_GT(shownWidth, 0) << "pasted with " << way.name << ", " << pasted.size()
                                 << " characters on the clipboard, and waited for a notice under the preview; none "
                                    "showed, and the data edit held "
                                 << data.size() << " characters ending \""
                                 << data.substr(data.size() > 8 ? data.size() - 8 : 0) << "\"";
        if (shownWidth == 0)
            continue;
        EXPECT_EQ(data, kept);
        const int fullWidth = NoticeTextWidth(module, IDS_DATA_FULL_NOTICE, noticeSize);
        EXPECT_NEAR(shownWidth, fullWidth, 2) << "the notice under the preview is " << shownWidth
                                              << " pixels wide; the full-barcode notice is " << fullWidth;
        EXPECT_EQ(result, kLoadDialogInserted) << "clicked \"Insert Barcode\"";
        EXPECT_EQ(std::string(record.text), encoded);
        EXPECT_TRUE(saved);
    }
}

}  // namespace
