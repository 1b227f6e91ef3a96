#pragma once

#include "gdi/DC.h"

// A context for measuring text and reading font metrics, with no window behind it: a memory
// context compatible with the display, kept per thread. Layouts measure at every resize; a font
// selected into a window's or the screen's context costs the system far more than in a memory
// context, and so do saving and restoring its state. What is selected or set through the object
// is put back when it goes; nothing may be drawn into it.
class CMeasureDC : public CDC {
public:
    CMeasureDC();
    ~CMeasureDC() override;
    CMeasureDC(const CMeasureDC&) = delete;
    CMeasureDC& operator=(const CMeasureDC&) = delete;

private:
    int m_nSaved = 0;
};
