// The clipboard's new contents, put there all at once for a window: an encoded string as plain
// text and, where asked, as rich text that names its barcode font.
#pragma once

#include "core/String.h"
#include "win/Wnd.h"

#include <vector>

class CClipboardWriter {
public:
    void AddText(const CString& text);
    // A word processor pastes the text already in the font of that face, at 12 points.
    void AddRichText(const CString& text, const CString& faceName);

    // Empties the clipboard and puts every block there, or none of them. The clipboard is tried
    // again for a short while when another program holds it; false when it stayed held or
    // refused a block, and the encoded string is then not on the clipboard.
    BOOL Write(CWnd* pOwner) const;

private:
    struct Contents {
        UINT format;
        CString text;
    };
    std::vector<Contents> m_contents;
};
