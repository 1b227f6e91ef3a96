// CIconResourceImage: one image of a group icon resource, read from the module's data as a
// colour bitmap and a mask, for adding to an image list. Making icon objects and copying them
// into the list costs the system far more than the image itself (about 2 ms an icon at start);
// this reads the same image that the system would choose. Only plain bitmap images of up to
// 24 bits are read; anything else (compressed, alpha, other sizes) is left to the icon path.
#pragma once
#include <windows.h>

#include "gdi/GdiObject.h"

class CImageList;

class CIconResourceImage {
public:
    // The image of group icon lpszGroupId that the system picks for cx x cy; FALSE when the module
    // has no such icon or the image is not one this class reads.
    BOOL Load(HINSTANCE hInst, LPCSTR lpszGroupId, int cx, int cy);
    // The image added to the end of the list; -1 when it could not be.
    int AddTo(CImageList& list);

private:
    BOOL ReadImage(const BYTE* pData, DWORD cbData, int cx, int cy);

    CBitmap m_color;
    CBitmap m_mask;
};
