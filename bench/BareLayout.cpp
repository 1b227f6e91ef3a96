// The frame resize's baseline: a bare Win32 program with no framework whose window holds a
// number of plain child windows (given on its command line) and, at each size change, moves and
// sizes every one of them in one DeferWindowPos set: strips along the top and the bottom, a pane
// at the left and one filling the rest. Each child fills its background and draws a line of text.
// Closed by WM_CLOSE.
#include <windows.h>

#include <cstdlib>
#include <vector>

namespace {

constexpr char kFrameClass[] = "GlyphoraBareLayout";
constexpr char kChildClass[] = "GlyphoraBareLayoutChild";
constexpr char kText[] = "A bare child";
constexpr int kDefaultChildren = 10;
constexpr int kMaxChildren = 200;
constexpr int kStripHeight = 24;
constexpr int kPaneWidth = 200;

std::vector<HWND> g_children;

// Strips along the top, one at the bottom, a pane at the left, the last child fills the rest.
void LayOut(HWND frame)
{
    RECT client {};
    ::GetClientRect(frame, &client);
    const int count = static_cast<int>(g_children.size());
    HDWP positions = ::BeginDeferWindowPos(count);
    RECT rest = client;
    for (int i = 0; i < count && positions != nullptr; ++i) {
        RECT place = rest;
        if (i == count - 1) {
            // the last one fills what is left
        } else if (i == count - 2) {
            place.right = place.left + kPaneWidth;
            rest.left = place.right;
        } else if (i == count - 3) {
            place.top = place.bottom - kStripHeight;
            rest.bottom = place.top;
        } else {
            place.bottom = place.top + kStripHeight;
            rest.top = place.bottom;
        }
        positions = ::DeferWindowPos(positions, g_children[static_cast<size_t>(i)], nullptr, place.left, place.top,
                                     place.right - place.left, place.bottom - place.top,
                                     SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
    }
    if (positions != nullptr)
        ::EndDeferWindowPos(positions);
}

LRESULT CALLBACK ChildProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_PAINT)
        return ::DefWindowProcA(window, message, wParam, lParam);
    PAINTSTRUCT paint;
    HDC dc = ::BeginPaint(window, &paint);
    RECT client;
    ::GetClientRect(window, &client);
    ::SetBkMode(dc, TRANSPARENT);
    ::DrawTextA(dc, kText, -1, &client, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    ::EndPaint(window, &paint);
    return 0;
}

LRESULT CALLBACK FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SIZE:
        LayOut(window);
        return 0;
    case WM_DESTROY:
        ::PostQuitMessage(0);
        return 0;
    default:
        return ::DefWindowProcA(window, message, wParam, lParam);
    }
}

bool Register(HINSTANCE instance, const char* name, WNDPROC proc, int colour)
{
    WNDCLASSA windowClass {};
    windowClass.lpfnWndProc = proc;
    windowClass.hInstance = instance;
    windowClass.hCursor = ::LoadCursorA(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(colour + 1));
    windowClass.lpszClassName = name;
    return ::RegisterClassA(&windowClass) != 0;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int show)
{
    int count = std::atoi(commandLine);
    if (count < 3 || count > kMaxChildren)
        count = kDefaultChildren;
    if (!Register(instance, kFrameClass, &FrameProc, COLOR_WINDOW) ||
        !Register(instance, kChildClass, &ChildProc, COLOR_BTNFACE))
        return 1;
    HWND window = ::CreateWindowA(kFrameClass, kText, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT,
                                  CW_USEDEFAULT, 640, 480, nullptr, nullptr, instance, nullptr);
    if (window == nullptr)
        return 1;
    for (int i = 0; i < count; ++i) {
        g_children.push_back(::CreateWindowA(kChildClass, kText, WS_CHILD | WS_VISIBLE | WS_BORDER, 0, 0, 0, 0, window,
                                             nullptr, instance, nullptr));
    }
    LayOut(window);
    ::ShowWindow(window, show);
    ::UpdateWindow(window);
    MSG message;
    while (::GetMessageA(&message, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&message);
        ::DispatchMessageA(&message);
    }
    return static_cast<int>(message.wParam);
}
