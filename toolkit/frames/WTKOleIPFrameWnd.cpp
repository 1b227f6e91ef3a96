/*
 * Runtime class and message map of the OLE in-place frame, built only from
 * WTK_FRAME_MESSAGE_ENTRIES.
 */
#include "frames/WTKOleIPFrameWnd.h"

#include "command_bars/WTKToolbarMessages.h"

IMPLEMENT_DYNCREATE(CWTKOleIPFrameWnd, COleIPFrameWnd)

BEGIN_MESSAGE_MAP(CWTKOleIPFrameWnd, COleIPFrameWnd)
    WTK_FRAME_MESSAGE_ENTRIES()
END_MESSAGE_MAP()
