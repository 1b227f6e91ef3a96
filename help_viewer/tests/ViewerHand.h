// A user's hand on the system's input queue: the pointer moved in steps as a hand moves it,
// clicks, drags and keys, all through SendInput, so that the program under test gets its input
// as from a real mouse and keyboard and nothing is sent to its windows directly.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <string>

class ViewerHand {
public:
    // Moves the pointer from where it is to the point (screen coordinates) in a few steps.
    static void MoveTo(POINT point);
    static void Click(POINT point);
    // The right button pressed and let go at the point.
    static void RightClick(POINT point);
    static void DoubleClick(POINT point);
    // Turns the wheel by notches (negative: towards the user, down the page) with the pointer
    // at the point.
    static void Wheel(POINT point, int notches);
    // Presses at from, moves to to in steps, releases there.
    static void Drag(POINT from, POINT to);
    // The left button pressed or let go where the pointer is, for a drag that does more on its
    // way than a move (turns the wheel).
    static void Press(POINT point);
    static void Release(POINT point);
    // A key pressed and released with the modifiers held (VK_MENU, VK_CONTROL, VK_SHIFT).
    static void Key(WORD key, std::initializer_list<WORD> modifiers = {});
    // A key pressed with a modifier held and let go after the modifier, as a quick hand rolls
    // off the keys.
    static void KeyAfterModifier(WORD key, WORD modifier);
    // Types the text's letters, digits and blanks.
    static void Type(const std::string& text);

private:
    // A button pressed or released (flags) at the point.
    static void Button(POINT point, DWORD flags);
};

// The centre of a rectangle.
POINT CentreOf(const RECT& rect);
