// The viewer start's second baseline: a bare Win32 program, with no framework, no toolkit and no
// content module, that makes the windows the viewer has once it has started (the frame, its four
// dock bars, a menu bar and a toolbar with its search box, the status bar, the content bar with
// its tab window, tree and hidden Index and Search panes, the caption bar, the page with its
// scroll bar, three hidden tooltips), reads as many stored values one at a time as the viewer's
// stored state holds, and paints each window through a memory DC as the bars do. The page has the
// viewer's id, so the bench watches the same window. Closed by WM_CLOSE.
#include "BenchConstants.h"

#include <windows.h>

#include <commctrl.h>

#include <cstdio>

namespace {

constexpr char kFrameClass[] = "GlyphoraBareViewerFrame";
constexpr char kBarClass[] = "GlyphoraBareViewerBar";
constexpr char kText[] = "A bare viewer's window";
constexpr char kTreeItemText[] = "A help topic whose title is wider than the pane";
constexpr char kStoredValuesKey[] = "Software\\GlyphoraBench\\BareViewerWindows";
// About what the viewer's stored state reads at its start: the docking state, the toolbars, the
// menu bar and the workspace's own settings.
constexpr int kStoredValues = 200;
constexpr int kTreeItems = 9;
constexpr int kTooltips = 3;
constexpr int kMenuBarHeight = 23;
constexpr int kToolBarHeight = 25;
constexpr int kStatusBarHeight = 17;
constexpr int kCaptionBarHeight = 33;
constexpr int kContentBarWidth = 201;
constexpr int kSearchBoxWidth = 144;
constexpr int kPageScrollRange = 2000;
constexpr int kPageScrollPage = 500;
constexpr COLORREF kBarColour = RGB(200, 210, 230);

// A bar's paint: its background and a line of text drawn into a bitmap, then copied at once.
void PaintThroughMemory(HWND window)
{
    PAINTSTRUCT paint;
    HDC dc = ::BeginPaint(window, &paint);
    RECT client;
    ::GetClientRect(window, &client);
    HDC memory = ::CreateCompatibleDC(dc);
    HBITMAP bitmap = ::CreateCompatibleBitmap(dc, client.right + 1, client.bottom + 1);
    HGDIOBJ oldBitmap = ::SelectObject(memory, bitmap);
    HBRUSH brush = ::CreateSolidBrush(kBarColour);
    ::FillRect(memory, &client, brush);
    ::DeleteObject(brush);
    ::SetBkMode(memory, TRANSPARENT);
    ::DrawTextA(memory, kText, -1, &client, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    ::BitBlt(dc, 0, 0, client.right, client.bottom, memory, 0, 0, SRCCOPY);
    ::SelectObject(memory, oldBitmap);
    ::DeleteObject(bitmap);
    ::DeleteDC(memory);
    ::EndPaint(window, &paint);
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:
        PaintThroughMemory(window);
        return 0;
    case WM_DESTROY:
        if (::GetParent(window) == nullptr)
            ::PostQuitMessage(0);
        return 0;
    default:
        return ::DefWindowProcA(window, message, wParam, lParam);
    }
}

INT_PTR CALLBACK PaneProc(HWND, UINT, WPARAM, LPARAM)
{
    return FALSE;
}

HWND MakeChild(HWND parent, const char* className, const RECT& place, DWORD style = 0, DWORD exStyle = 0)
{
    return ::CreateWindowExA(exStyle, className, "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | style,
                             place.left, place.top, place.right - place.left, place.bottom - place.top, parent, nullptr,
                             ::GetModuleHandleA(nullptr), nullptr);
}

// A dialog template in memory, written word by word.
struct DialogTemplate {
    alignas(4) WORD words[512] = {};
    WORD* next = nullptr;
};

void PutWord(DialogTemplate& dialog, WORD word)
{
    *dialog.next++ = word;
}

void PutText(DialogTemplate& dialog, const char* text)
{
    while (*text != '\0')
        PutWord(dialog, static_cast<WORD>(*text++));
    PutWord(dialog, 0);
}

void BeginTemplate(DialogTemplate& dialog, int items)
{
    auto* header = reinterpret_cast<DLGTEMPLATE*>(dialog.words);
    header->style = WS_CHILD | DS_SETFONT | DS_CONTROL;
    header->cdit = static_cast<WORD>(items);
    header->cx = 150;
    header->cy = 200;
    dialog.next = reinterpret_cast<WORD*>(header + 1);
    PutWord(dialog, 0);  // no menu
    PutWord(dialog, 0);  // the dialog class
    PutWord(dialog, 0);  // no title
    PutWord(dialog, 8);  // the font's point size and face
    PutText(dialog, "MS Shell Dlg");
}

void AddTemplateItem(DialogTemplate& dialog, WORD atom, DWORD style, const RECT& place, WORD id, const char* text)
{
    const auto aligned = (reinterpret_cast<ULONG_PTR>(dialog.next) + 3) & ~static_cast<ULONG_PTR>(3);
    auto* item = reinterpret_cast<DLGITEMTEMPLATE*>(aligned);
    item->style = WS_CHILD | WS_VISIBLE | style;
    item->x = static_cast<short>(place.left);
    item->y = static_cast<short>(place.top);
    item->cx = static_cast<short>(place.right - place.left);
    item->cy = static_cast<short>(place.bottom - place.top);
    item->id = id;
    dialog.next = reinterpret_cast<WORD*>(item + 1);
    PutWord(dialog, 0xFFFF);
    PutWord(dialog, atom);
    PutText(dialog, text);
    PutWord(dialog, 0);  // no creation data
}

constexpr WORD kButtonAtom = 0x0080;
constexpr WORD kEditAtom = 0x0081;
constexpr WORD kStaticAtom = 0x0082;
constexpr WORD kListBoxAtom = 0x0083;

// The Index pane (a label, an edit box and a list) or the Search pane (with a button besides).
HWND MakePane(HWND parent, bool withButton)
{
    DialogTemplate dialog;
    BeginTemplate(dialog, withButton ? 4 : 3);
    AddTemplateItem(dialog, kStaticAtom, 0, RECT {2, 2, 142, 10}, 0xFFFF, "&Look for:");
    AddTemplateItem(dialog, kEditAtom, WS_BORDER | ES_AUTOHSCROLL, RECT {2, 12, 96, 24}, 1, "");
    AddTemplateItem(dialog, kListBoxAtom, WS_BORDER | WS_VSCROLL | LBS_NOTIFY, RECT {2, 28, 142, 188}, 2, "");
    if (withButton)
        AddTemplateItem(dialog, kButtonAtom, 0, RECT {100, 12, 140, 24}, 3, "Search");
    HWND pane = ::CreateDialogIndirectParamA(::GetModuleHandleA(nullptr),
                                             reinterpret_cast<const DLGTEMPLATE*>(dialog.words), parent, &PaneProc, 0);
    if (pane != nullptr)
        ::ShowWindow(pane, SW_HIDE);
    return pane;
}

void FillTree(HWND tree)
{
    for (int i = 0; i < kTreeItems; ++i) {
        TVINSERTSTRUCTA insert {};
        insert.hParent = TVI_ROOT;
        insert.hInsertAfter = TVI_LAST;
        insert.item.mask = TVIF_TEXT;
        insert.item.pszText = const_cast<char*>(kTreeItemText);
        ::SendMessageA(tree, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert));
    }
}

void MakeContentBar(HWND dockBar, const RECT& place)
{
    HWND contentBar = MakeChild(dockBar, kBarClass, place);
    RECT inside {8, 4, place.right - place.left - 8, place.bottom - place.top - 24};
    HWND tabWindow = MakeChild(contentBar, kBarClass, inside);
    RECT treePlace {2, 2, inside.right - inside.left - 2, inside.bottom - inside.top - 30};
    HWND tree = MakeChild(tabWindow, WC_TREEVIEWA, treePlace, TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT);
    FillTree(tree);
    MakePane(tabWindow, false);
    MakePane(tabWindow, true);
}

// The viewer's windows in its frame's client area: the bars along the top, the status bar at the
// bottom, the content bar at the left, the caption bar over the page.
void MakeWindows(HWND frame)
{
    RECT client {};
    ::GetClientRect(frame, &client);
    const int width = client.right;
    const int top = kMenuBarHeight + kToolBarHeight;
    const int bottom = client.bottom - kStatusBarHeight;
    HWND topDock = MakeChild(frame, kBarClass, RECT {0, 0, width, top});
    MakeChild(topDock, kBarClass, RECT {0, 0, width, kMenuBarHeight});
    HWND toolBar = MakeChild(topDock, kBarClass, RECT {0, kMenuBarHeight, width, top});
    MakeChild(toolBar, "EDIT", RECT {240, 5, 240 + kSearchBoxWidth, 20});
    MakeChild(frame, kBarClass, RECT {0, bottom, width, bottom});
    HWND leftDock = MakeChild(frame, kBarClass, RECT {0, top, kContentBarWidth, bottom});
    MakeContentBar(leftDock, RECT {0, 0, kContentBarWidth - 1, bottom - top - 2});
    MakeChild(frame, kBarClass, RECT {width, top, width, bottom});
    MakeChild(frame, kBarClass, RECT {0, bottom, width, client.bottom});
    MakeChild(frame, kBarClass, RECT {kContentBarWidth, top, width, top + kCaptionBarHeight});
    HWND page = MakeChild(frame, kBarClass, RECT {kContentBarWidth, top + kCaptionBarHeight, width, bottom}, WS_VSCROLL,
                          WS_EX_CLIENTEDGE);
    ::SetWindowLongPtrA(page, GWLP_ID, Bench::kViewerPaneId);
    SCROLLINFO scroll {sizeof scroll, SIF_ALL, 0, kPageScrollRange, kPageScrollPage, 0, 0};
    ::SetScrollInfo(page, SB_VERT, &scroll, FALSE);
    for (int i = 0; i < kTooltips; ++i)
        ::CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP, 0, 0, 0, 0, frame, nullptr,
                          ::GetModuleHandleA(nullptr), nullptr);
}

// Each value read by itself, as a stored state is read; the first start writes them.
void ReadStoredValues()
{
    HKEY key = nullptr;
    if (::RegCreateKeyExA(HKEY_CURRENT_USER, kStoredValuesKey, 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr, &key,
                          nullptr) != ERROR_SUCCESS)
        return;
    for (int i = 0; i < kStoredValues; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "Value%d", i);
        DWORD value = 0;
        DWORD size = sizeof value;
        if (::RegQueryValueExA(key, name, nullptr, nullptr, reinterpret_cast<BYTE*>(&value), &size) != ERROR_SUCCESS) {
            value = static_cast<DWORD>(i);
            ::RegSetValueExA(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
        }
    }
    ::RegCloseKey(key);
}

bool RegisterClasses(HINSTANCE instance)
{
    WNDCLASSA windowClass {};
    windowClass.lpfnWndProc = &WindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = ::LoadCursorA(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kFrameClass;
    if (!::RegisterClassA(&windowClass))
        return false;
    windowClass.hbrBackground = nullptr;
    windowClass.lpszClassName = kBarClass;
    return ::RegisterClassA(&windowClass) != 0;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show)
{
    ::InitCommonControls();
    if (!RegisterClasses(instance))
        return 1;
    HWND frame = ::CreateWindowA(kFrameClass, kText, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT,
                                 CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance, nullptr);
    if (frame == nullptr)
        return 1;
    ReadStoredValues();
    MakeWindows(frame);
    ::ShowWindow(frame, show);
    ::UpdateWindow(frame);
    MSG message;
    while (::GetMessageA(&message, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&message);
        ::DispatchMessageA(&message);
    }
    return static_cast<int>(message.wParam);
}
