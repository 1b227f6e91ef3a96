// The barcode dialog's data edit. Its limit is the room its data takes in the encoded string,
// not its own length: a key typed past it is refused, a paste keeps the whole keys that fit (a
// control-character token is never cut in half), and either tells the owner with EN_MAXTEXT, as
// an edit's own limit does.
#pragma once

#include "core/String.h"
#include "win/Edit.h"

class CDataEdit : public CEdit {
public:
    // Places for the data in the record's encoded text: its field less the terminating zero, the
    // start and stop characters and a check character. The check character's place stays free
    // even while it is off, so that switching it on never makes the data too long.
    static const int kRoom;

    // The places data takes in the encoded string: one a character in standard mode; in Full
    // ASCII mode the length of each key's form, and at least one, so that a key the encoding
    // drops still fills the edit.
    static int PlacesOf(const CString& data, BOOL bFullAscii);
    // How many characters at the start of added, whole keys only, fit between before and after.
    static int FittingLength(const CString& before, const CString& added, const CString& after, BOOL bFullAscii);

    // Counts the data the Full ASCII way or the standard way from now on. Data that no longer
    // fits keeps the whole keys that do, and the owner is told.
    void SetFullAscii(BOOL bFullAscii);
    // Appends text to the data when it fits; otherwise tells the owner and returns false.
    BOOL Append(const CString& text);

protected:
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    LRESULT OnPaste(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    CString GetData() const;
    void NotifyFull();

    BOOL m_bFullAscii = FALSE;
};
