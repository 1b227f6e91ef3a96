// The copy to the real clipboard: plain text alone or with rich text, the copied notice, and a
// clipboard that another program holds.
#include "ClipboardHolder.h"
#include "Code39.h"
#include "DialogFixture.h"

#include <cctype>
#include <string>
#include <vector>

namespace {

// Opens the clipboard for the object's lifetime and closes it only if the open succeeded. Tests
// keep it in a block so the clipboard is free again before the dialog copies.
class ClipboardReader {
public:
    ClipboardReader() { m_open = ::OpenClipboard(nullptr) != FALSE; }
    ~ClipboardReader()
    {
        if (m_open)
            ::CloseClipboard();
    }
    ClipboardReader(const ClipboardReader&) = delete;
    ClipboardReader& operator=(const ClipboardReader&) = delete;

    bool IsOpen() const { return m_open; }
    bool Has(UINT format) const { return ::IsClipboardFormatAvailable(format) != FALSE; }
    // The block's text up to its first zero; missing is "<none>".
    std::string Text(UINT format) const
    {
        // GetClipboardData returns null when the format is absent.
        HANDLE data = ::GetClipboardData(format);
        if (data == nullptr)
            return "<none>";
        const char* bytes = static_cast<const char*>(::GlobalLock(data));
        const SIZE_T size = ::GlobalSize(data);
        // Bounding strnlen by the block size keeps the read inside the block even if it holds no
        // zero.
        std::string text(bytes, strnlen(bytes, size));
        ::GlobalUnlock(data);
        return text;
    }

private:
    bool m_open = false;
};

UINT RichText()
{
    // Registering a name returns the same format ID every time, so this finds the format the
    // dialog writes under that name.
    return ::RegisterClipboardFormatA("Rich Text Format");
}

UINT TestFormat()
{
    return ::RegisterClipboardFormatA("DravelClipboardTest");
}

void PutSomethingElse()
{
    // Leaves a 4-byte block under a private format, so a test can tell whether a copy emptied the
    // clipboard or left it as it was.
    ASSERT_TRUE(::OpenClipboard(nullptr));
    ::EmptyClipboard();
    HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, 4);
    ::SetClipboardData(TestFormat(), block);
    ::CloseClipboard();
}

BarcodeSettings Options(bool copyFontInfo, int startStop = 4)
{
    BarcodeSettings settings {};
    CSettingsFile::SetDefaults(settings);
    // The check character is off, so each encoded string is just the pair around the data.
    settings.checkCharacter = 0;
    settings.copyFontInfo = copyFontInfo;
    settings.startStopIndex = startStop;
    return settings;
}

// What a word processor pastes from rich text, read as small readers do: control words and
// control symbols are dropped, "\\", "\{" and "\}" are the characters themselves, the font
// table and a group marked ignorable ("\*") are left out, and the document ends where its
// outermost group closes.
std::string ReadRichText(const std::string& rtf)
{
    std::string text;
    // Entry 0 stands for outside any group, and the outermost brace pushes the second entry. A
    // closing brace met with two or fewer entries therefore ends the document.
    std::vector<bool> skipped {false};  // for each open group
    for (size_t i = 0; i < rtf.size(); ++i) {
        const char ch = rtf[i];
        if (ch == '{') {
            // A new group starts skipped when its parent is skipped.
            skipped.push_back(skipped.back());
        } else if (ch == '}') {
            if (skipped.size() <= 2)
                break;
            skipped.pop_back();
        } else if (ch == '\\' && i + 1 < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[i + 1]))) {
            size_t end = i + 1;
            while (end < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[end])))
                ++end;
            // Only the group holding \fonttbl is marked, and its closing brace pops the mark.
            if (rtf.compare(i + 1, end - i - 1, "fonttbl") == 0)
                skipped.back() = true;
            // An optional signed numeric parameter, as in \fs24 or \f0, belongs to the control
            // word.
            while (end < rtf.size() && (rtf[end] == '-' || std::isdigit(static_cast<unsigned char>(rtf[end]))))
                ++end;
            // One blank ends a control word and belongs to it.
            i = end < rtf.size() && rtf[end] == ' ' ? end : end - 1;
        } else if (ch == '\\' && i + 1 < rtf.size()) {
            // Any other control symbol, such as a backslash before a line break, adds nothing.
            const char symbol = rtf[++i];
            if (symbol == '*')
                skipped.back() = true;
            else if ((symbol == '\\' || symbol == '{' || symbol == '}') && !skipped.back())
                text += symbol;
        } else if (ch != '\n' && ch != '\r' && !skipped.back()) {
            // Raw line breaks are not text in RTF.
            text += ch;
        }
    }
    return text;
}

CString NoticeText(UINT nStringId)
{
    CString text;
    text.LoadString(nStringId);
    return text;
}

}  // namespace

using ClipboardTest = DialogFixture;

TEST_F(ClipboardTest, PlainTextOnlyWithoutFontInformation)
{
    PutSomethingElse();
    // Without font information the copy puts only CF_TEXT, and the emptied clipboard loses the
    // format put there before.
    Open(Options(false));
    Paste("ABC");
    Command(IDC_ENCODE_COPY);

    ClipboardReader clipboard;
    ASSERT_TRUE(clipboard.IsOpen());
    EXPECT_EQ(clipboard.Text(CF_TEXT), "(ABC)");
    EXPECT_FALSE(clipboard.Has(RichText()));
    EXPECT_FALSE(clipboard.Has(TestFormat()));
}

TEST_F(ClipboardTest, RichTextNamesTheFaceAndAlwaysTwelvePoints)
{
    struct Row {
        int startStop;
        // \fs counts half-points, so \fs24 is 12 points for point-size entries 9 and 20 alike.
        int pointSizeIndex;
        const char* data;
        const char* richText;
    } rows[] = {
        {4, 9, "ABC", "{\\rtf1{\\fonttbl{\\f0\\fnil\\fcharset0 TolvekVantrixMT;}}\n\\pard\\f0\\fs24 (ABC)\\\n}"},
        {4, 20, "a", "{\\rtf1{\\fonttbl{\\f0\\fnil\\fcharset0 TolvekVantrixMT;}}\n\\pard\\f0\\fs24 (+A)\\\n}"},
        // Braces of the start/stop pair go in escaped.
        {5, 0, "x", "{\\rtf1{\\fonttbl{\\f0\\fnil\\fcharset0 TolvekVantrixMT;}}\n\\pard\\f0\\fs24 \\{+X\\}\\\n}"},
    };
    for (const Row& row : rows) {
        PutSomethingElse();
        BarcodeSettings settings = Options(true, row.startStop);
        settings.pointSizeIndex = row.pointSizeIndex;
        Open(settings);
        Paste(row.data);
        Command(IDC_ENCODE_COPY);
        {
            ClipboardReader clipboard;
            ASSERT_TRUE(clipboard.IsOpen());
            // CF_TEXT carries the same encoded string the display shows.
            EXPECT_EQ(clipboard.Text(CF_TEXT), std::string(Encoded())) << row.data;
            EXPECT_EQ(clipboard.Text(RichText()), row.richText) << row.data;
            EXPECT_FALSE(clipboard.Has(TestFormat())) << row.data;
        }
        dialog.DestroyWindow();
    }
}

TEST_F(ClipboardTest, CopyButtonCopiesTheDisplayAndShowsTheNoticeForThreeSeconds)
{
    Open(Options(false));
    EXPECT_FALSE(Shown(IDC_COPIED_NOTICE));
    Paste("X1");
    // An encode also copies, so the notice shows at once.
    Command(IDC_ENCODE_COPY);
    EXPECT_TRUE(Shown(IDC_COPIED_NOTICE));

    PutSomethingElse();
    Command(IDC_COPY_CLIPBOARD);
    {
        ClipboardReader clipboard;
        EXPECT_EQ(clipboard.Text(CF_TEXT), "(X1)");
    }
    // Timer 0 hides the notice. After it fires the timer is gone, so KillTimer fails.
    dialog.SendMessage(WM_TIMER, 0, 0);
    EXPECT_FALSE(Shown(IDC_COPIED_NOTICE));
    EXPECT_FALSE(::KillTimer(dialog.m_hWnd, 0));
}

TEST_F(ClipboardTest, NothingToCopyFlashesTheNextStep)
{
    Open(Options(false));
    PutSomethingElse();
    // With no data the copy button copies nothing, leaves the test format in place and points at
    // the data edit. With data but no encode it points at the encode button.
    Command(IDC_COPY_CLIPBOARD);
    EXPECT_TRUE(FlashesOn(IDC_DATA_EDIT));
    Paste("A");
    Command(IDC_COPY_CLIPBOARD);
    EXPECT_TRUE(FlashesOn(IDC_ENCODE_COPY));
    EXPECT_FALSE(Shown(IDC_COPIED_NOTICE));
    ClipboardReader clipboard;
    EXPECT_TRUE(clipboard.Has(TestFormat()));
}

TEST_F(ClipboardTest, RichTextReadsBackAsTheEncodedStringForEveryPair)
{
    // All 24 combinations of six pairs, two modes, and the check character on or off.
    for (int startStop = 0; startStop < 6; ++startStop) {
        for (const bool fullAscii : {false, true}) {
            for (const bool checkCharacter : {false, true}) {
                BarcodeSettings settings = Options(true, startStop);
                settings.fullAscii = fullAscii;
                settings.checkCharacter = checkCharacter;
                Open(settings);
                Paste("ab 1");
                Command(IDC_ENCODE_COPY);
                const std::string encoded(Encoded());
                const std::string row = std::string("pair ") + std::to_string(startStop) +
                    (fullAscii ? ", Full ASCII" : "") + (checkCharacter ? ", check" : "") + ": " + encoded;
                // The string must hold at least the start and stop characters, and they must be
                // the pair's own.
                ASSERT_GT(encoded.size(), 2u) << row;
                EXPECT_EQ(encoded.front(), CCode39::kStartChars[startStop]) << row;
                EXPECT_EQ(encoded.back(), CCode39::kStopChars[startStop]) << row;
                {
                    ClipboardReader clipboard;
                    ASSERT_TRUE(clipboard.IsOpen());
                    EXPECT_EQ(clipboard.Text(CF_TEXT), encoded) << row;
                    // Read back as a word processor would, the rich text must give the same
                    // string, so braces in a pair must come out escaped.
                    EXPECT_EQ(ReadRichText(clipboard.Text(RichText())), encoded)
                        << row << " written as " << clipboard.Text(RichText());
                }
                dialog.DestroyWindow();
            }
        }
    }
}

TEST_F(ClipboardTest, HeldClipboardIsReportedAndTheBarcodeKept)
{
    Open(Options(true));
    PutSomethingElse();
    Paste("AB");
    {
        // The holder keeps the clipboard open from another thread for the length of the block, so
        // the copy inside it fails.
        ClipboardHolder holder;
        ASSERT_TRUE(holder.IsHeld());
        Command(IDC_ENCODE_COPY);
    }
    // A failed copy still keeps the data, the display and the preview.
    EXPECT_EQ(Data(), CString("AB"));
    EXPECT_EQ(Encoded(), CString("(AB)"));
    EXPECT_EQ(Previewed(), CString("(AB)"));
    EXPECT_TRUE(Shown(IDC_COPIED_NOTICE)) << "no failure shown";
    EXPECT_EQ(dialog.GetNotice().GetText(), NoticeText(IDS_COPY_FAILED_NOTICE));
    EXPECT_TRUE(FlashesOn(IDC_COPY_CLIPBOARD));
    // The failure stays shown: no timer hides it.
    EXPECT_FALSE(::KillTimer(dialog.m_hWnd, 0));
    {
        ClipboardReader clipboard;
        ASSERT_TRUE(clipboard.IsOpen());
        // Nothing was emptied: the earlier test format is still there, and neither text format is.
        EXPECT_TRUE(clipboard.Has(TestFormat())) << "the clipboard was changed";
        EXPECT_FALSE(clipboard.Has(CF_TEXT));
        EXPECT_FALSE(clipboard.Has(RichText()));
    }

    // Free again: the copy button copies and says so.
    Command(IDC_COPY_CLIPBOARD);
    EXPECT_TRUE(Shown(IDC_COPIED_NOTICE));
    EXPECT_EQ(dialog.GetNotice().GetText(), NoticeText(IDS_COPIED_NOTICE));
    ClipboardReader clipboard;
    EXPECT_EQ(clipboard.Text(CF_TEXT), "(AB)");
    EXPECT_EQ(ReadRichText(clipboard.Text(RichText())), "(AB)");
}
