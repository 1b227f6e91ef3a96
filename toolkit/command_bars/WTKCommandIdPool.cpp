/*
 * Keeps one use counter per id in m_Usage, at index id minus the first id, and registers itself as
 * the process-wide pool on construction. EncodeMenu walks a menu tree and gives each tear-off
 * sub-menu without an id a first-fit id, written into its text. Rebuild with a menu walks the same
 * tree and sets the counters of the ids found in item texts back to 0. Rebuild without a menu
 * zeroes every counter.
 */
#include "command_bars/WTKCommandIdPool.h"

#include <algorithm>
#include <cstdlib>

namespace {
// Item state bits that ModifyMenu takes over from the old item.
constexpr UINT kKeptStateFlags = MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_MENUBREAK | MF_MENUBARBREAK;
// Ids have at most this many decimal digits.
constexpr int kMaxIdDigits = 10;
}  // namespace

CWTKCommandIdPool::CWTKCommandIdPool(UINT uiFirstId, UINT uiLastId) : m_uiFirstId(uiFirstId), m_uiLastId(uiLastId)
{
    // A first id of 0, or a last id below the first, leaves m_Usage empty. Every id is then out of
    // range and Allocate gives 0. With 100..104 there are five counters.
    if (m_uiFirstId != 0 && m_uiLastId >= m_uiFirstId)
        m_Usage.assign(static_cast<size_t>(m_uiLastId - m_uiFirstId) + 1, 0);
    WTKSetCommandIdPool(this);
}

CWTKCommandIdPool::~CWTKCommandIdPool()
{
    // Unregisters only while it is still the registered pool, so a pool made after it stays
    // registered.
    if (WTKGetCommandIdPool() == this)
        WTKSetCommandIdPool(nullptr);
}

CWTKCommandIdPool* CWTKCommandIdPool::GetInstance()
{
    // Null also when the registered pool is of another type.
    return dynamic_cast<CWTKCommandIdPool*>(WTKGetCommandIdPool());
}

void CWTKCommandIdPool::Rebuild(HMENU hMenu)
{
    if (hMenu == nullptr) {
        std::fill(m_Usage.begin(), m_Usage.end(), 0);
        return;
    }
    RebuildMenu(hMenu, 0);
}

void CWTKCommandIdPool::RebuildMenu(HMENU hMenu, int nDepth)
{
    if (nDepth > kMaxDepth || !::IsMenu(hMenu))
        return;
    const int nCount = ::GetMenuItemCount(hMenu);
    for (int i = 0; i < nCount; i++) {
        CString strText = WTKReadMenuItemText(hMenu, i);
        // Decoding works on a copy of the text. Plain text gives 0, which IsInRange rejects
        // because the first id is never 0.
        const UINT uiId = DecodePopupName(strText);
        if (IsInRange(uiId) && !m_Usage.empty())
            m_Usage[uiId - m_uiFirstId] = 0;
        // A sub-menu item has the id -1. The recursion stops past kMaxDepth.
        if (::GetMenuItemID(hMenu, i) == static_cast<UINT>(-1))
            RebuildMenu(::GetSubMenu(hMenu, i), nDepth + 1);
    }
}

UINT CWTKCommandIdPool::Allocate()
{
    // First fit: with 100..104 and counters {1, 0, 0, 0, 0}, this gives 101 and sets its counter
    // to 1.
    for (size_t i = 0; i < m_Usage.size(); i++) {
        if (m_Usage[i] == 0) {
            m_Usage[i] = 1;
            return m_uiFirstId + static_cast<UINT>(i);
        }
    }
    return 0;
}

void CWTKCommandIdPool::UpdateUsage(UINT uiId, BOOL bAdd)
{
    if (!IsInRange(uiId) || m_Usage.empty())
        return;
    // Ids out of range are ignored, and the counter never drops below 0.
    int& nUsage = m_Usage[uiId - m_uiFirstId];
    if (bAdd)
        nUsage++;
    else if (nUsage > 0)
        nUsage--;
}

int CWTKCommandIdPool::GetUsage(UINT uiId) const
{
    return IsInRange(uiId) && !m_Usage.empty() ? m_Usage[uiId - m_uiFirstId] : 0;
}

void CWTKCommandIdPool::EncodeMenu(HMENU hMenu)
{
    EncodeMenuLevel(hMenu, 0);
}

BOOL CWTKCommandIdPool::EncodeMenuLevel(HMENU hMenu, int nDepth)
{
    if (nDepth > kMaxDepth || !::IsMenu(hMenu))
        return TRUE;
    const int nCount = ::GetMenuItemCount(hMenu);
    // Encodes every sub-menu at this level before descending in the second loop, so shallower
    // sub-menus get the lower first-fit ids.
    for (int i = 0; i < nCount; i++) {
        HMENU hSubMenu = ::GetSubMenu(hMenu, i);
        if (hSubMenu == nullptr)
            continue;
        // The high byte of a sub-menu's state holds its item count. LOBYTE keeps only the flags.
        const UINT uiState = LOBYTE(::GetMenuState(hMenu, static_cast<UINT>(i), MF_BYPOSITION));
        const CString strText = WTKReadMenuItemText(hMenu, i);
        // Text that already starts with the marker keeps its id, so encoding the same menu twice
        // allocates nothing.
        if ((uiState & MF_MENUBARBREAK) && (strText.IsEmpty() || strText[0] != kMarker)) {
            const UINT uiId = Allocate();
            // Stops this level and, through the FALSE checks, every enclosing level. Items encoded
            // so far keep their ids.
            if (uiId == 0)
                return FALSE;
            // The item stays a sub-menu: the new text goes in with its handle and its state.
            const CString strNew = EncodePopupName(uiId, strText);
            ::ModifyMenuA(hMenu, static_cast<UINT>(i),
                          MF_BYPOSITION | MF_STRING | MF_POPUP | (uiState & kKeptStateFlags),
                          reinterpret_cast<UINT_PTR>(hSubMenu), strNew);
        }
    }
    for (int i = 0; i < nCount; i++) {
        if (HMENU hSubMenu = ::GetSubMenu(hMenu, i)) {
            if (!EncodeMenuLevel(hSubMenu, nDepth + 1))
                return FALSE;
        }
    }
    return TRUE;
}

CString EncodePopupName(UINT uiId, const CString& strText)
{
    CString str;
    // For id 105 and "Tools", this gives the marker, "105", the marker, then "Tools".
    str.Format("%c%u%c%s", CWTKCommandIdPool::kMarker, uiId, CWTKCommandIdPool::kMarker, static_cast<LPCSTR>(strText));
    return str;
}

UINT DecodePopupName(CString& strText)
{
    if (strText.IsEmpty() || strText[0] != CWTKCommandIdPool::kMarker)
        return 0;
    // Untrusted text: at most the digits an id can have.
    const CString strDigits = strText.Mid(1, kMaxIdDigits);
    // strtoul stops at the first non-digit, here the second marker. Digits of at most kMaxIdDigits
    // characters are read, and no digits give 0.
    const UINT uiId = static_cast<UINT>(std::strtoul(strDigits, nullptr, 10));
    const int iLast = strText.ReverseFind(CWTKCommandIdPool::kMarker);
    // Keeps the text after the last marker, for example "Tools".
    strText = strText.Mid(iLast + 1);
    return uiId;
}

CString WTKReadMenuItemText(HMENU hMenu, int nPos)
{
    // A null buffer asks only for the length. Zero or less means the item has no text.
    const int nLength = ::GetMenuStringA(hMenu, static_cast<UINT>(nPos), nullptr, 0, MF_BYPOSITION);
    if (nLength <= 0)
        return CString();
    // The zero-filled buffer is larger than the length plus its terminator, so the copy always
    // ends in a null.
    std::vector<char> buffer(static_cast<size_t>(nLength) * 2 + 2, '\0');
    ::GetMenuStringA(hMenu, static_cast<UINT>(nPos), buffer.data(), static_cast<int>(buffer.size()), MF_BYPOSITION);
    return CString(buffer.data());
}
