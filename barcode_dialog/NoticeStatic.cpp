/*
 * Draws a single line of notice text in its own font and colour, left-aligned, vertically centred
 * and without a background. The text starts as the copied notice, and LoadText swaps in another
 * string resource and reports whether the text changed. OnPaint and Paint share the drawing, so
 * the same text can also be painted into another device context.
 */
#include "NoticeStatic.h"

#include "DialogConstants.h"
#include "Resource.h"

#include "win/PaintDC.h"

BEGIN_MESSAGE_MAP(CNoticeStatic, CStatic)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CNoticeStatic::CNoticeStatic()
{
    m_font.CreateFont(Dravel::kNoticeFontHeight, 0, 0, 0, FW_DONTCARE, FALSE, FALSE, FALSE, ANSI_CHARSET,
                      OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS,
                      Dravel::kNoticeFontFace);
    m_text.LoadString(IDS_COPIED_NOTICE);
}

BOOL CNoticeStatic::LoadText(UINT nStringId)
{
    CString text;
    text.LoadString(nStringId);
    if (text == m_text)
        return FALSE;
    m_text = text;
    return TRUE;
}

void CNoticeStatic::OnPaint()
{
    // Straight to the screen, over whatever the dialog painted there.
    CPaintDC dc(this);
    Paint(&dc);
}

void CNoticeStatic::Paint(CDC* pDC)
{
    CRect rect;
    GetClientRect(&rect);
    // The old font is put back at the end, so the DC never keeps m_font selected.
    CFont* oldFont = pDC->SelectObject(&m_font);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(Dravel::kNoticeColour);
    pDC->DrawText(m_text, &rect, DT_SINGLELINE | DT_LEFT | DT_VCENTER | DT_NOPREFIX);
    pDC->SelectObject(oldFont);
}
