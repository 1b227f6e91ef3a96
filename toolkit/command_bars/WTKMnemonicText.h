#pragma once

// One line of menu or button text with its access letter underlined under the letter as it is
// drawn. The system's own prefix drawing places the underline by the text's measured widths,
// which can part from where the glyphs land (the font's measured advances and its drawn ones
// differ at small sizes): the underline then sits under the next letter or a space. Here the
// letter's place is read from the letter drawn.

#include "core/String.h"

#include <windows.h>

class CDC;
class CRect;

class CWTKMnemonicText {
public:
    // Draws the text in the rectangle, clipped to it, in the DC's font and text colour. The
    // format takes DT_LEFT, DT_CENTER or DT_RIGHT and DT_TOP, DT_VCENTER or DT_BOTTOM of a single
    // line; "&&" shows as "&" and the letter after a single "&" is underlined, unless the format
    // has DT_NOPREFIX, which draws the text as it stands.
    static void Draw(CDC* pDC, const CString& strText, const CRect& rect, UINT nFormat);

    // The columns [xLeft, xRight) that the letter at iLetter of the text covers when the text is
    // drawn from x = 0 in the DC's font; FALSE when the letter leaves no ink.
    static BOOL FindLetterColumns(CDC* pDC, const CString& strText, int iLetter, int& xLeft, int& xRight);
};
