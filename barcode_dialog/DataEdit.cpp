#include "DataEdit.h"

#include "Code39.h"
#include "InsertBarcodeData.h"

#include "core/GlobalLock.h"
#include "win/ClipboardOpen.h"

#include <algorithm>
#include <cstring>
#include <vector>

BEGIN_MESSAGE_MAP(CDataEdit, CEdit)
    ON_WM_CHAR()
    ON_WM_KEYDOWN()
    ON_MESSAGE(WM_PASTE, OnPaste)
END_MESSAGE_MAP()

const int CDataEdit::kRoom = static_cast<int>(sizeof(InsertBarcodeData::text)) - 1 - 3;

namespace {

// The length of the key at pos: a token where a "<" opens a group of four closed by ">", as the
// Full ASCII conversion reads it; one character otherwise, and always in standard mode.
int KeyLengthAt(const CString& data, int pos, BOOL bFullAscii)
{
    const int length = CCode39::kTokenLength;
    if (bFullAscii && data[pos] == '<' && data.GetLength() - pos >= length && data[pos + length - 1] == '>')
        return length;
    return 1;
}

int PlacesOfKey(const char* key, int length, BOOL bFullAscii)
{
    if (!bFullAscii)
        return 1;
    const char* form = CCode39::MapFullAsciiChar(key, static_cast<std::size_t>(length));
    return std::max(1, form != nullptr ? static_cast<int>(std::strlen(form)) : 0);
}

// The text the clipboard holds, up to its first line break: the edit holds one line.
CString ClipboardLine(HWND hOwner)
{
    CClipboardOpen clipboard(hOwner);
    if (!clipboard.IsOpen())
        return CString();
    // Another program wrote the block: it is read no further than its size, zero or not.
    CGlobalLock block(::GetClipboardData(CF_TEXT));
    const char* bytes = static_cast<const char*>(block.Data());
    if (bytes == nullptr)
        return CString();
    std::size_t length = 0;
    while (length < block.Size() && bytes[length] != '\0' && bytes[length] != '\r' && bytes[length] != '\n')
        ++length;
    return CString(bytes, static_cast<int>(length));
}

}  // namespace

int CDataEdit::PlacesOf(const CString& data, BOOL bFullAscii)
{
    int places = 0;
    for (int pos = 0; pos < data.GetLength();) {
        const int length = KeyLengthAt(data, pos, bFullAscii);
        places += PlacesOfKey(data.GetString() + pos, length, bFullAscii);
        pos += length;
    }
    return places;
}

int CDataEdit::FittingLength(const CString& before, const CString& added, const CString& after, BOOL bFullAscii)
{
    // The keys of the added text on their own, as long as they could fit at all...
    const int room = kRoom - PlacesOf(before, bFullAscii) - PlacesOf(after, bFullAscii);
    std::vector<int> ends {0};
    int places = 0;
    for (int pos = 0; pos < added.GetLength();) {
        const int length = KeyLengthAt(added, pos, bFullAscii);
        places += PlacesOfKey(added.GetString() + pos, length, bFullAscii);
        if (places > room)
            break;
        pos += length;
        ends.push_back(pos);
    }
    // ...then the data as it would stand: a key may join with the text around it (a pasted "<"
    // that a ">" after the caret closes into a token) and take other places.
    while (ends.size() > 1 && PlacesOf(before + added.Left(ends.back()) + after, bFullAscii) > kRoom)
        ends.pop_back();
    return ends.back();
}

CString CDataEdit::GetData() const
{
    CString data;
    GetWindowText(data);
    return data;
}

void CDataEdit::NotifyFull()
{
    ::SendMessageA(::GetParent(m_hWnd), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), EN_MAXTEXT),
                   reinterpret_cast<LPARAM>(m_hWnd));
}

void CDataEdit::SetFullAscii(BOOL bFullAscii)
{
    m_bFullAscii = bFullAscii;
    const CString data = GetData();
    const int kept = FittingLength(CString(), data, CString(), m_bFullAscii);
    if (kept == data.GetLength())
        return;
    SetWindowText(data.Left(kept));
    NotifyFull();
}

BOOL CDataEdit::Append(const CString& text)
{
    const CString data = GetData();
    if (PlacesOf(data + text, m_bFullAscii) > kRoom) {
        NotifyFull();
        return FALSE;
    }
    SetWindowText(data + text);
    return TRUE;
}

void CDataEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // Control characters edit the data (backspace) or stand for commands (Ctrl+V): no data.
    if (nChar >= ' ') {
        int start = 0, end = 0;
        GetSel(start, end);
        const CString data = GetData();
        const CString typed(static_cast<char>(nChar));
        if (FittingLength(data.Left(start), typed, data.Mid(end), m_bFullAscii) == 0) {
            NotifyFull();
            return;
        }
    }
    CEdit::OnChar(nChar, nRepCnt, nFlags);
}

void CDataEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // The edit pastes on Shift+Insert without a WM_PASTE of its own: the paste must be this one.
    if (nChar == VK_INSERT && ::GetKeyState(VK_SHIFT) < 0 && ::GetKeyState(VK_CONTROL) >= 0) {
        OnPaste(0, 0);
        return;
    }
    CEdit::OnKeyDown(nChar, nRepCnt, nFlags);
}

LRESULT CDataEdit::OnPaste(WPARAM, LPARAM)
{
    const CString pasted = ClipboardLine(m_hWnd);
    if (pasted.IsEmpty())
        return 0;
    int start = 0, end = 0;
    GetSel(start, end);
    const CString data = GetData();
    const int kept = FittingLength(data.Left(start), pasted, data.Mid(end), m_bFullAscii);
    // Nothing of the paste fits: the selection stays, rather than go for nothing.
    if (kept > 0)
        ReplaceSel(pasted.Left(kept), TRUE);
    if (kept < pasted.GetLength())
        NotifyFull();
    return 0;
}
