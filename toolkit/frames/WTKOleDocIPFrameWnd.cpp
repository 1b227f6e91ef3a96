/*
 * Runtime class and message map of the document-object in-place frame; every entry comes from
 * WTK_FRAME_MESSAGE_ENTRIES.
 */
#include "frames/WTKOleDocIPFrameWnd.h"

#include "command_bars/WTKToolbarMessages.h"

IMPLEMENT_DYNCREATE(CWTKOleDocIPFrameWnd, COleDocIPFrameWnd)

BEGIN_MESSAGE_MAP(CWTKOleDocIPFrameWnd, COleDocIPFrameWnd)
    WTK_FRAME_MESSAGE_ENTRIES()
END_MESSAGE_MAP()
