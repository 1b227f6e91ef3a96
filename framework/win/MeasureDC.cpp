#include "win/MeasureDC.h"

#include "win/ThreadState.h"

CMeasureDC::CMeasureDC()
{
    // The thread's kept context, or a new one while the kept one is in use further up the stack.
    FwThreadState* t = FwGetThreadState();
    HDC hDC = t->hMeasureDC != nullptr ? t->hMeasureDC : ::CreateCompatibleDC(nullptr);
    t->hMeasureDC = nullptr;
    if (hDC == nullptr)
        return;
    m_nSaved = ::SaveDC(hDC);
    Attach(hDC);
}

CMeasureDC::~CMeasureDC()
{
    HDC hDC = Detach();
    if (hDC == nullptr)
        return;
    if (m_nSaved != 0)
        ::RestoreDC(hDC, m_nSaved);
    FwThreadState* t = FwGetThreadState();
    if (t->hMeasureDC == nullptr)
        t->hMeasureDC = hDC;
    else
        ::DeleteDC(hDC);
}
