// The red notice under the preview: "copied", which the clipboard copy shows for three seconds,
// or that the copy failed.
#pragma once

#include "core/String.h"
#include "gdi/GdiObject.h"
#include "win/Static.h"

class CNoticeStatic : public CStatic {
public:
    CNoticeStatic();

    const CString& GetText() const { return m_text; }
    // Takes the text of a string resource; false when that is the text already.
    BOOL LoadText(UINT nStringId);
    // Paints the text into pDC without a background.
    void Paint(CDC* pDC);

protected:
    void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    CFont m_font;
    CString m_text;
};
