/*
 * Starts the viewer as a program of its own and watches it from outside: its visible top-level
 * windows, their texts and the controls inside them, the items of its trees and lists, and the
 * settings it leaves in the current user's registry. Each wait polls until a condition holds or a
 * bounded time runs out, and most also stop early once the viewer has ended. Messages go through
 * AskWindow, which records the first one left unanswered in shared state; every later AskWindow
 * then returns 0 without sending, until ForgetUnanswered clears it. Key presses go through the
 * system's input queue, never as messages to a window.
 */
#include "ViewerProcess.h"

#include "Files.h"
#include "RemoteMemory.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr char kViewerProgram[] = "Lumidoc.exe";
// WindowText's wait, which gives up quietly; AskWindow instead waits kAnswerLimitMs and records a
// failure.
constexpr UINT kReplyLimitMs = 5000;
// Long enough for a busy viewer under a loaded emulator, far shorter than the test's time.
constexpr UINT kAnswerLimitMs = 30000;

// Holds only the first question, because AskWindow sends nothing more once it is set.
std::string g_unanswered;  // the first question that went unanswered

struct WindowCollection {
    DWORD processId;
    std::vector<HWND> windows;
};

BOOL CALLBACK CollectWindow(HWND window, LPARAM lParam)
{
    // EnumWindows passes top-level windows only, so child controls are never collected here.
    auto* collection = reinterpret_cast<WindowCollection*>(lParam);
    DWORD owner = 0;
    ::GetWindowThreadProcessId(window, &owner);
    if (owner == collection->processId && ::IsWindowVisible(window))
        collection->windows.push_back(window);
    return TRUE;
}

bool IsDialog(HWND window)
{
    char name[64] = {};
    ::GetClassNameA(window, name, sizeof name);
    // Names longer than the buffer are cut to 63 characters before the comparison.
    return std::strcmp(name, kDialogClass) == 0;
}

struct DescendantSearch {
    int id;
    HWND found;
};

BOOL CALLBACK MatchDescendant(HWND window, LPARAM lParam)
{
    auto* search = reinterpret_cast<DescendantSearch*>(lParam);
    // EnumChildWindows walks every descendant, not just direct children, so a control nested in a
    // bar is found too.
    if (::GetDlgCtrlID(window) == search->id) {
        search->found = window;
        // FALSE stops the walk at the first match.
        return FALSE;
    }
    return TRUE;
}

INPUT KeyInput(WORD key, bool up)
{
    INPUT input {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

}  // namespace

ViewerProcess::ViewerProcess(const std::string& arguments)
{
    // The program path is quoted at the start of the command line so that a folder with spaces
    // still gives one first argument; CreateProcess needs the line as a writable buffer.
    const std::string program = ProgramFile(kViewerProgram);
    std::string commandLine = "\"" + program + "\" " + arguments;
    STARTUPINFOA startup {};
    startup.cb = sizeof startup;
    // The viewer runs in the program's folder. On failure the process information stays zeroed.
    if (!::CreateProcessA(program.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr,
                          ProgramFolder().c_str(), &startup, &m_process))
        m_process = PROCESS_INFORMATION {};
}

ViewerProcess::~ViewerProcess()
{
    if (!Started())
        return;
    // A viewer still running is ended with exit code 1 and waited for, bounded, before its handles
    // are closed.
    if (Running()) {
        ::TerminateProcess(m_process.hProcess, 1);
        ::WaitForSingleObject(m_process.hProcess, kWaitLimitMs);
    }
    ::CloseHandle(m_process.hThread);
    ::CloseHandle(m_process.hProcess);
}

bool ViewerProcess::Running() const
{
    // A wait of 0 ms returns WAIT_TIMEOUT only while the process handle is unsignalled, that is,
    // while the process is still alive.
    return Started() && ::WaitForSingleObject(m_process.hProcess, 0) == WAIT_TIMEOUT;
}

std::vector<HWND> ViewerProcess::Windows() const
{
    WindowCollection collection {m_process.dwProcessId, {}};
    if (Started())
        ::EnumWindows(&CollectWindow, reinterpret_cast<LPARAM>(&collection));
    return collection.windows;
}

// Returns null both when the viewer ended first and when the poll ran out of time.
HWND ViewerProcess::WaitForFrame() const
{
    HWND frame = nullptr;
    PollUntil([&] {
        for (HWND window : Windows()) {
            if (!IsDialog(window)) {
                frame = window;
                return true;
            }
        }
        return !Running();
    });
    return frame;
}

HWND ViewerProcess::WaitForDialog(const char* caption) const
{
    HWND dialog = nullptr;
    PollUntil([&] {
        for (HWND window : Windows()) {
            if (IsDialog(window) && WindowText(window) == caption) {
                dialog = window;
                return true;
            }
        }
        return !Running();
    });
    return dialog;
}

// Polling stops once the window is destroyed; the second check then fails, so true means the text
// holds the part at the end.
bool ViewerProcess::WaitForText(HWND window, const std::string& part) const
{
    return PollUntil([&] { return WindowText(window).find(part) != std::string::npos || !::IsWindow(window); }) &&
        WindowText(window).find(part) != std::string::npos;
}

bool ViewerProcess::WaitForGone(HWND window) const
{
    return PollUntil([&] { return !::IsWindow(window); });
}

bool ViewerProcess::WaitForIdle() const
{
    // WaitForInputIdle returns 0 on success and WAIT_TIMEOUT or WAIT_FAILED otherwise.
    return Started() && ::WaitForInputIdle(m_process.hProcess, kWaitLimitMs) == 0;
}

DWORD ViewerProcess::WaitForExit() const
{
    // STILL_ACTIVE comes back when the viewer did not end within the limit or never started, so a
    // caller comparing with 0 sees failure.
    DWORD code = STILL_ACTIVE;
    if (Started() && ::WaitForSingleObject(m_process.hProcess, kWaitLimitMs) == WAIT_OBJECT_0)
        ::GetExitCodeProcess(m_process.hProcess, &code);
    return code;
}

// The message is posted, not sent, so the test never blocks on the viewer's close handling, and
// WaitForExit bounds the wait.
DWORD ViewerProcess::Close(HWND frame) const
{
    ::PostMessageA(frame, WM_CLOSE, 0, 0);
    return WaitForExit();
}

LRESULT AskWindow(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Once one question went unanswered, every later one returns 0 at once, so a hung viewer costs
    // one timeout and not one per poll.
    if (!g_unanswered.empty())
        return 0;
    DWORD_PTR answer = 0;
    if (::SendMessageTimeoutW(window, message, wParam, lParam, SMTO_NORMAL, kAnswerLimitMs, &answer))
        return static_cast<LRESULT>(answer);
    // A window destroyed meanwhile answers nothing; one that exists did not answer in time.
    if (::IsWindow(window)) {
        char name[64] = {};
        ::GetClassNameA(window, name, sizeof name);
        char text[160] = {};
        std::snprintf(text, sizeof text, "message 0x%04X to a window of class %s, unanswered after %u ms", message,
                      name, kAnswerLimitMs);
        g_unanswered = text;
    }
    return 0;
}

std::string UnansweredQuestion()
{
    return g_unanswered;
}

void ForgetUnanswered()
{
    g_unanswered.clear();
}

std::string WindowText(HWND window)
{
    char text[512] = {};
    DWORD_PTR length = 0;
    // SMTO_ABORTIFHUNG returns at once from a hung window, which gives an empty string instead of
    // a failure.
    if (!::SendMessageTimeoutA(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG,
                               kReplyLimitMs, &length))
        return std::string();
    // The returned length excludes the terminating zero; the clamp keeps it at most 511, the
    // buffer minus that zero.
    return std::string(text, length < sizeof text ? length : sizeof text - 1);
}

HWND FindDescendant(HWND window, int id)
{
    DescendantSearch search {id, nullptr};
    ::EnumChildWindows(window, &MatchDescendant, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Presses the modifiers in order, then the key, and releases them in reverse: for Alt+F4 that is
// Alt down, F4 down, F4 up, Alt up.
bool SendKey(WORD key, std::initializer_list<WORD> modifiers)
{
    std::vector<INPUT> inputs;
    for (WORD modifier : modifiers)
        inputs.push_back(KeyInput(modifier, false));
    inputs.push_back(KeyInput(key, false));
    inputs.push_back(KeyInput(key, true));
    for (auto it = modifiers.end(); it != modifiers.begin();)
        inputs.push_back(KeyInput(*--it, true));
    // SendInput returns how many events it inserted, so anything short of all of them counts as
    // failure.
    const UINT sent = ::SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    return sent == inputs.size();
}

bool TypeKeys(HWND window, std::initializer_list<WORD> modifiers, WORD key)
{
    ::SetForegroundWindow(window);
    // The system may refuse to bring the window to the front, so keys are sent only once it is
    // really foreground.
    if (!PollUntil([&] { return ::GetForegroundWindow() == window; }))
        return false;
    return SendKey(key, modifiers);
}

void ForgetViewerState()
{
    ::RegDeleteTreeA(HKEY_CURRENT_USER, kViewerKey);
}

bool ReadAppLook(DWORD& value)
{
    DWORD size = sizeof value;
    return ::RegGetValueA(HKEY_CURRENT_USER, kViewerSettingsKey, kAppLookValue, RRF_RT_REG_DWORD, nullptr, &value,
                          &size) == ERROR_SUCCESS;
}

void WriteAppLook(DWORD value)
{
    HKEY key = nullptr;
    // The settings key is created if it is missing.
    if (::RegCreateKeyExA(HKEY_CURRENT_USER, kViewerSettingsKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                          nullptr) != ERROR_SUCCESS)
        return;
    ::RegSetValueExA(key, kAppLookValue, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
    ::RegCloseKey(key);
}

namespace {
constexpr char kPlacementKey[] = "Software\\Tolvek\\Lumidoc\\Settings\\WindowPlacement";
}  // namespace

void WriteWindowPlacement(const RECT& rect, DWORD flags, DWORD showCmd)
{
    ::RegSetKeyValueA(HKEY_CURRENT_USER, kPlacementKey, "MainWindowRect", REG_BINARY, &rect, sizeof rect);
    ::RegSetKeyValueA(HKEY_CURRENT_USER, kPlacementKey, "Flags", REG_DWORD, &flags, sizeof flags);
    ::RegSetKeyValueA(HKEY_CURRENT_USER, kPlacementKey, "ShowCmd", REG_DWORD, &showCmd, sizeof showCmd);
}

bool ReadWindowRect(RECT& rect)
{
    DWORD size = sizeof rect;
    // A value of another length is rejected as well.
    return ::RegGetValueA(HKEY_CURRENT_USER, kPlacementKey, "MainWindowRect", RRF_RT_REG_BINARY, nullptr, &rect,
                          &size) == ERROR_SUCCESS &&
        size == sizeof rect;
}

bool ReadShowCmd(DWORD& showCmd)
{
    return ReadDword(kPlacementKey, "ShowCmd", showCmd);
}

namespace {
// A depth-first search for the first subkey whose name ends with the given text; an empty string
// means none. For subkeys "A" and "B" where only "B" matches, "A" is searched below first, returns
// empty, and the loop goes on to "B".
std::string FindKeyBelow(const std::string& path, const std::string& ending, int depth)
{
    // The viewer's keys are a few levels deep: a damaged tree is not walked without end.
    constexpr int kMaxDepth = 8;
    HKEY key = nullptr;
    if (depth > kMaxDepth || ::RegOpenKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return {};
    std::string found;
    char name[256] = {};
    // The loop ends at the first find or when RegEnumKeyExA runs out of subkeys.
    for (DWORD i = 0; found.empty(); ++i) {
        DWORD size = sizeof name;
        if (::RegEnumKeyExA(key, i, name, &size, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            break;
        const std::string text(name, size);
        const std::string below = path + "\\" + text;
        if (text.size() >= ending.size() && text.compare(text.size() - ending.size(), ending.size(), ending) == 0)
            found = below;
        else
            found = FindKeyBelow(below, ending, depth + 1);
    }
    ::RegCloseKey(key);
    return found;
}
}  // namespace

std::string FindViewerKeyEndingWith(const std::string& ending)
{
    return FindKeyBelow(kViewerKey, ending, 0);
}

bool ReadDword(const std::string& key, const char* value, DWORD& number)
{
    DWORD size = sizeof number;
    return ::RegGetValueA(HKEY_CURRENT_USER, key.c_str(), value, RRF_RT_REG_DWORD, nullptr, &number, &size) ==
        ERROR_SUCCESS;
}

bool WriteDword(const std::string& key, const char* value, DWORD number)
{
    return ::RegSetKeyValueA(HKEY_CURRENT_USER, key.c_str(), value, REG_DWORD, &number, sizeof number) == ERROR_SUCCESS;
}

bool SettingsKeyExists()
{
    HKEY key = nullptr;
    if (::RegOpenKeyExA(HKEY_CURRENT_USER, kViewerSettingsKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    ::RegCloseKey(key);
    return true;
}

std::vector<std::string> FilesIn(const std::string& folder)
{
    std::vector<std::string> names;
    WIN32_FIND_DATAA found {};
    const bool slashed = !folder.empty() && folder.back() == '\\';
    // "C:\\x" is searched as "C:\\x\\*" and "C:\\x\\" as "C:\\x\\*", without a doubled backslash.
    HANDLE search = ::FindFirstFileA((folder + (slashed ? "*" : "\\*")).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do {
        // Skips folders, including "." and "..".
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            names.push_back(found.cFileName);
    } while (::FindNextFileA(search, &found));
    ::FindClose(search);
    return names;
}

namespace {

// Asks for an item's text with the request in the control's process and the text behind it.
template <class Item>
std::string RemoteItemText(HWND window, UINT message, WPARAM wParam, Item request)
{
    constexpr size_t kTextSize = 260;
    // The control's process cannot read a pointer into this process for these messages, so the
    // request and its text buffer are placed in the control's own memory: the request first, the
    // text right behind it.
    RemoteMemory memory(window, sizeof(Item) + kTextSize);
    request.pszText = memory.Address() + sizeof(Item);
    request.cchTextMax = kTextSize;
    char text[kTextSize] = {};
    // A zero answer counts as failure; for an item that has no text this gives the same empty
    // string.
    if (!memory.Write(&request, sizeof request) || !AskWindow(window, message, wParam, memory.AsParam()) ||
        !memory.Read(text, kTextSize - 1, sizeof(Item)))
        return std::string();
    return text;
}

// Asks for a rectangle that the request fills in, mapped to the screen.
RECT RemoteScreenRect(HWND window, UINT message, WPARAM wParam, RECT request)
{
    RemoteMemory memory(window, sizeof(RECT));
    RECT rect = request;
    if (!memory.Write(&rect, sizeof rect) || !AskWindow(window, message, wParam, memory.AsParam()) ||
        !memory.Read(&rect, sizeof rect))
        return RECT {};
    ::MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

}  // namespace

std::string TreeItemText(HWND tree, HTREEITEM item)
{
    TVITEMA request {};
    request.mask = TVIF_TEXT;
    request.hItem = item;
    return RemoteItemText(tree, TVM_GETITEMA, 0, request);
}

RECT TreeItemRect(HWND tree, HTREEITEM item)
{
    // The request carries the item where the answer's rectangle goes.
    RECT request {};
    static_assert(sizeof item <= sizeof request, "an item handle fits in a rectangle");
    std::memcpy(&request, &item, sizeof item);
    // TRUE asks for the rectangle of the item's text only, not the whole row.
    return RemoteScreenRect(tree, TVM_GETITEMRECT, TRUE, request);
}

std::string ListViewText(HWND list, int item, int column)
{
    LVITEMA request {};
    request.iSubItem = column;
    return RemoteItemText(list, LVM_GETITEMTEXTA, static_cast<WPARAM>(item), request);
}

RECT ListViewLabelRect(HWND list, int item)
{
    RECT request {};
    // LVM_GETITEMRECT reads which part to measure from the rectangle's left field.
    request.left = LVIR_LABEL;
    return RemoteScreenRect(list, LVM_GETITEMRECT, static_cast<WPARAM>(item), request);
}

std::string ListText(HWND list, int item)
{
    wchar_t text[512] = {};
    // The text is fetched only when its length plus the terminating zero fits the buffer;
    // otherwise the result is empty.
    if (AskWindow(list, LB_GETTEXTLEN, item) < static_cast<LRESULT>(sizeof text / sizeof text[0]))
        AskWindow(list, LB_GETTEXT, item, reinterpret_cast<LPARAM>(text));
    char narrow[1024] = {};
    ::WideCharToMultiByte(CP_ACP, 0, text, -1, narrow, sizeof narrow - 1, nullptr, nullptr);
    return narrow;
}

std::vector<std::string> ListBoxTexts(HWND list)
{
    constexpr int kMostEntries = 1000;
    // An error answer of -1, or 0 from an unanswered question, leaves the loop empty; the cap
    // bounds the messages sent to at most 1000 items.
    const int count = std::min(static_cast<int>(AskWindow(list, LB_GETCOUNT)), kMostEntries);
    std::vector<std::string> texts;
    for (int item = 0; item < count; ++item)
        texts.push_back(ListText(list, item));
    return texts;
}
