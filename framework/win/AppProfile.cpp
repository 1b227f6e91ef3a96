// CWinApp profile functions: settings under HKCU\Software\<key>\<application>\<section>.
#include "win/WinApp.h"
#include "core/RegKey.h"
#include <memory>

namespace {
// Profile values are read back from a registry anyone may edit: longer ones are refused.
constexpr ULONG kMaxProfileStringChars = 32767;
// Binary profile values over 1 MiB are refused.
constexpr ULONG kMaxProfileBinaryBytes = 1024 * 1024;

// Opens the key, creating it if needed, and returns the handle taken out of key. It returns null
// on failure, which each caller reads as "no key".
HKEY CreateKey(HKEY hParent, LPCSTR lpszSubKey)
{
    CRegKey key;
    if (key.Create(hParent, lpszSubKey) != ERROR_SUCCESS)
        return nullptr;
    return key.Detach();
}
}  // namespace

// m_pszRegistryKey points into the app's own string copy, so the caller's buffer need not outlive
// this call.
void CWinApp::SetRegistryKey(LPCSTR lpszRegistryKey)
{
    m_strRegistryKey = lpszRegistryKey;
    m_pszRegistryKey = m_strRegistryKey;
    // The profile is named after the application.
    m_pszProfileName = m_pszAppName;
}

void CWinApp::SetRegistryKey(UINT nIDRegistryKey)
{
    CString strKey;
    strKey.LoadString(nIDRegistryKey);
    SetRegistryKey(strKey);
}

// With a registry key "MyKey" and an application "Demo" the path is Software\MyKey\Demo. The
// application name is used while no profile name is set.
CString CWinApp::AppRegistryPath() const
{
    return CString("Software\\") + m_pszRegistryKey + "\\" + (m_pszProfileName ? m_pszProfileName : m_pszAppName);
}

// Null while no registry key has been set, or when it is empty. Otherwise the application's key is
// created if it is missing.
HKEY CWinApp::GetAppRegistryKey()
{
    if (!m_pszRegistryKey || !*m_pszRegistryKey)
        return nullptr;
    return CreateKey(HKEY_CURRENT_USER, AppRegistryPath());
}

// Null for a null section. An empty section gives the application's key itself; "Settings" gives
// Software\MyKey\Demo\Settings.
HKEY CWinApp::GetSectionKey(LPCSTR lpszSection)
{
    if (!m_pszRegistryKey || !*m_pszRegistryKey || !lpszSection)
        return nullptr;
    // One call makes the application's key and the section's together: every profile value
    // read or written goes through here, and each registry call is a round trip to the system.
    const CString strPath = *lpszSection ? AppRegistryPath() + "\\" + lpszSection : AppRegistryPath();
    return CreateKey(HKEY_CURRENT_USER, strPath);
}

// Any failure, whether no key or no DWORD value, returns the default. The cast to UINT turns a
// default of -1 into 4294967295.
UINT CWinApp::GetProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nDefault)
{
    CRegKey key(GetSectionKey(lpszSection));
    if (!key)
        return (UINT)nDefault;
    DWORD dwValue = 0;
    if (key.QueryDWORDValue(lpszEntry, dwValue) != ERROR_SUCCESS)
        return (UINT)nDefault;
    return (UINT)dwValue;
}

BOOL CWinApp::WriteProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nValue)
{
    CRegKey key(GetSectionKey(lpszSection));
    if (!key || !lpszEntry)
        return FALSE;
    return key.SetDWORDValue(lpszEntry, (DWORD)nValue) == ERROR_SUCCESS;
}

CString CWinApp::GetProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszDefault)
{
    // The default is copied first and is returned on every failure, including a value over the
    // length limit.
    CString strDefault = lpszDefault;
    CRegKey key(GetSectionKey(lpszSection));
    if (!key)
        return strDefault;
    CString strValue;
    if (key.QueryStringValue(lpszEntry, strValue, kMaxProfileStringChars) != ERROR_SUCCESS)
        return strDefault;
    return strValue;
}

BOOL CWinApp::WriteProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszValue)
{
    // A null entry deletes the whole section. A null section as well returns FALSE.
    if (!lpszEntry) {
        // Removes the whole section, nested sections included.
        CRegKey appKey(GetAppRegistryKey());
        if (!appKey || !lpszSection)
            return FALSE;
        return appKey.RecurseDeleteKey(lpszSection) == ERROR_SUCCESS;
    }
    CRegKey key(GetSectionKey(lpszSection));
    if (!key)
        return FALSE;
    // A null value deletes just that entry.
    if (!lpszValue)
        return key.DeleteValue(lpszEntry) == ERROR_SUCCESS;
    return key.SetStringValue(lpszEntry, lpszValue) == ERROR_SUCCESS;
}

BOOL CWinApp::GetProfileBinary(LPCSTR lpszSection, LPCSTR lpszEntry, LPBYTE* ppData, UINT* pBytes)
{
    *ppData = nullptr;
    *pBytes = 0;
    CRegKey key(GetSectionKey(lpszSection));
    if (!key)
        return FALSE;
    ULONG nSize = 0;
    // The first query asks only for the size, and anything over the limit is refused before any
    // memory is taken.
    if (key.QueryBinaryValue(lpszEntry, nullptr, &nSize) != ERROR_SUCCESS || nSize > kMaxProfileBinaryBytes)
        return FALSE;
    // At least one byte is allocated, so an empty value still returns a pointer that is not null.
    // The caller owns the buffer, which comes from new[].
    std::unique_ptr<BYTE[]> data(new BYTE[nSize ? nSize : 1]);
    if (key.QueryBinaryValue(lpszEntry, data.get(), &nSize) != ERROR_SUCCESS)
        return FALSE;
    *ppData = data.release();
    *pBytes = nSize;
    return TRUE;
}

BOOL CWinApp::WriteProfileBinary(LPCSTR lpszSection, LPCSTR lpszEntry, LPBYTE pData, UINT nBytes)
{
    CRegKey key(GetSectionKey(lpszSection));
    if (!key || !lpszEntry)
        return FALSE;
    // Writes the bytes as given. nBytes is not checked against the read limit.
    return key.SetBinaryValue(lpszEntry, pData, nBytes) == ERROR_SUCCESS;
}
