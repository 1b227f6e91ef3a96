// The barcode dialog on its real template: keystroke filter, encoding, layout, flashing,
// control-character buttons, preview font and the swatch colour.
#include "Canvas.h"
#include "DialogFixture.h"
#include "ModalScript.h"
#include "ModulePathSeam.h"
#include "TestFolder.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

// Settings as a first run would have them, with only Full ASCII, the check character and the
// start/stop pair changed. Pair 4 is the one that encodes with parentheses, as
// StartStopRadiosEncodeWithTheirPair shows.
BarcodeSettings Options(bool fullAscii, bool checkCharacter, int startStop = 4)
{
    BarcodeSettings settings {};
    CSettingsFile::SetDefaults(settings);
    settings.fullAscii = fullAscii;
    settings.checkCharacter = checkCharacter;
    settings.startStopIndex = startStop;
    return settings;
}

// What the dialog writes into the data edit when encoding meets data that its current mode
// rejects. The tests compare Data() against it.
const char kError[] = "Error: Invalid characters were found!";

}  // namespace

using BarcodeDlgTest = DialogFixture;

TEST_F(BarcodeDlgTest, KeystrokeFilterTable)
{
    // Standard rows show the filter upper-casing letters, passing the characters the set has and
    // dropping the rest. Full ASCII rows pass everything except the token brackets, which are
    // dropped and flash their button.
    struct Row {
        bool fullAscii;
        const char* typed;
        const char* expected;
        int flashed;  // 0: no flash
    } rows[] = {
        {false, "abc XYZ 09", "ABC XYZ 09", 0},
        {false, "$%+-./_", "$%+-./_", 0},
        {false, "a!b@c#d*e:f", "ABCDEF", 0},
        {false, "\x03\x16\x18<>", "", 0},  // Ctrl+C, Ctrl+V, Ctrl+X and the token brackets
        {false, "AB\bC", "AC", 0},         // backspace passes
        {true, "aB 1!~", "aB 1!~", 0},
        // The next keystroke would stop the flash: the brackets come last.
        {true, "a<b<", "ab", IDC_CHAR_BUTTON_LT},
        {true, "a>b>", "ab", IDC_CHAR_BUTTON_GT},
    };
    // Each row opens a fresh dialog and destroys it afterwards, so neither the data nor a flash
    // carries into the next row.
    for (const Row& row : rows) {
        Open(Options(row.fullAscii, false));
        Type(row.typed);
        EXPECT_EQ(Data(), CString(row.expected)) << row.typed;
        if (row.flashed != 0) {
            EXPECT_TRUE(FlashesOn(row.flashed)) << row.typed;
        }
        dialog.DestroyWindow();
    }
}

TEST_F(BarcodeDlgTest, EncodeTable)
{
    struct Row {
        bool fullAscii;
        bool checkCharacter;
        int startStop;
        const char* data;  // pasted: not filtered
        // Start character, the data in the font's characters, an optional check character, then
        // the stop character. In Full ASCII a token or lowercase key becomes a pair, for example
        // "<NU>" gives "%U" and "x" gives "+X".
        const char* encoded;
        // Standard mode rewrites the edit in upper case ("ab c" becomes "AB C"). Full ASCII leaves
        // it as pasted, including keys the encoding drops.
        const char* dataAfter;
    } rows[] = {
        // A=10 B=11 space=38 C=12: 71 mod 43 = 28 "S".
        {false, true, 4, "ab c", "(AB_CS)", "AB C"},
        {false, false, 4, "ab c", "(AB_C)", "AB C"},
        {false, false, 2, "X-1", "[X-1]", "X-1"},
        {false, true, 0, "9", "*99*", "9"},
        {false, true, 0, "45", "*459*", "45"},
        {true, false, 0, "a", "*+A*", "a"},
        {true, true, 4, "a", "(+A8)", "a"},  // + = 41, A = 10: 51 mod 43 = 8
        {true, false, 4, "<NU>x< <>", "(%U+X%G)", "<NU>x< <>"},
        {true, false, 4, " <SP>-.", "(__/M/N)", " <SP>-."},
        {true, false, 4, "<QQ>\xE9\t", "()", "<QQ>\xE9\t"},  // every key dropped
        {true, false, 5, "{x}", "{%P+X%R}", "{x}"},
    };
    // Paste bypasses the keystroke filter, so the encoder itself must deal with lowercase, dropped
    // keys and tokens.
    for (const Row& row : rows) {
        Open(Options(row.fullAscii, row.checkCharacter, row.startStop));
        Paste(row.data);
        Command(IDC_ENCODE_COPY);
        // The display and the preview must show the same encoded string.
        EXPECT_EQ(Encoded(), CString(row.encoded)) << row.data;
        EXPECT_EQ(Previewed(), CString(row.encoded)) << row.data;
        EXPECT_EQ(Data(), CString(row.dataAfter)) << row.data;
        dialog.DestroyWindow();
    }
}

TEST_F(BarcodeDlgTest, InvalidDataReplacesTheEditAndKeepsTheDisplay)
{
    struct Row {
        bool fullAscii;
        const char* data;
    } rows[] = {
        {false, "ab!"},  {false, "A\bB"},  // a pasted backspace is no data
        {true, "ab<NU"}, {true, "ab>"},   {true, "<N>"},
    };
    for (const Row& row : rows) {
        Open(Options(row.fullAscii, false));
        // A good encode comes first, so the display and preview hold something that the failed
        // encode must leave alone.
        Paste("OK");
        Command(IDC_ENCODE_COPY);
        Paste(row.data);
        Command(IDC_ENCODE_COPY);
        // The error text replaces the data, while the display and preview keep "(OK)" and the data
        // edit flashes.
        EXPECT_EQ(Data(), CString(kError)) << row.data;
        EXPECT_EQ(Encoded(), CString("(OK)")) << row.data;
        EXPECT_EQ(Previewed(), CString("(OK)")) << row.data;
        EXPECT_TRUE(FlashesOn(IDC_DATA_EDIT)) << row.data;
        dialog.DestroyWindow();
    }
}

TEST_F(BarcodeDlgTest, EmptyDataFlashesTheEditAndEmptiesTheDisplay)
{
    Open(Options(true, false));
    Paste("A");
    Command(IDC_ENCODE_COPY);
    // Empty data, unlike invalid data, also empties the display and the preview and points at the
    // data edit.
    Paste("");
    Command(IDC_ENCODE_COPY);
    EXPECT_TRUE(Encoded().IsEmpty());
    EXPECT_TRUE(Previewed().IsEmpty());
    EXPECT_TRUE(FlashesOn(IDC_DATA_EDIT));
}

TEST_F(BarcodeDlgTest, StandardModeOpensFlashingTheEmptyDataEdit)
{
    // Standard mode with the check character opens with the empty data edit already flashing. The
    // Full ASCII open in FlashDrawsFifteenTicksThenStops starts without a flash.
    Open(Options(false, true));
    EXPECT_TRUE(FlashesOn(IDC_DATA_EDIT));
}

TEST_F(BarcodeDlgTest, FlashDrawsFifteenTicksThenStops)
{
    Open(Options(true, false));
    EXPECT_FALSE(dialog.GetFlash().IsFlashing());
    Command(IDC_ENCODE_COPY);  // empty data
    ASSERT_TRUE(FlashesOn(IDC_DATA_EDIT));
    // Timer 1 drives the flash. Each of ticks 1 to 14 raises the count by one while the flash
    // keeps running.
    for (int tick = 1; tick < 15; ++tick) {
        dialog.SendMessage(WM_TIMER, 1, 0);
        EXPECT_EQ(dialog.GetFlash().GetCount(), tick);
        EXPECT_TRUE(dialog.GetFlash().IsFlashing());
    }
    // The fifteenth tick resets the count to 0 and ends the flash. KillTimer then returns FALSE
    // because timer 1 is already gone.
    dialog.SendMessage(WM_TIMER, 1, 0);
    EXPECT_EQ(dialog.GetFlash().GetCount(), 0);
    EXPECT_FALSE(dialog.GetFlash().IsFlashing());
    EXPECT_FALSE(::KillTimer(dialog.m_hWnd, 1));

    // Typing stops a flash.
    Command(IDC_ENCODE_COPY);
    ASSERT_TRUE(dialog.GetFlash().IsFlashing());
    Type("A");
    EXPECT_FALSE(dialog.GetFlash().IsFlashing());
}

TEST_F(BarcodeDlgTest, FullAsciiSwitchResizesAndStandardModeValidates)
{
    Open(Options(true, false));
    CRect window;
    dialog.GetWindowRect(&window);
    // The wide layout that Full ASCII opens with is 688 by 450.
    EXPECT_EQ(window.Width(), 688);
    EXPECT_EQ(window.Height(), 450);

    // The controls of the control-character panel that are not shown as the layout wants.
    std::vector<int> panel = {IDC_CHAR_PANEL_BOX, IDC_CHAR_VIEW, IDC_WEB_LINK};
    // The control-character buttons form one continuous ID range, so every button in it is checked
    // along with the box, the view combo and the link.
    for (int id = IDC_CHAR_BUTTON_FIRST; id <= IDC_CHAR_BUTTON_LAST; ++id)
        panel.push_back(id);
    // Returns the IDs whose visibility differs from shown. An empty string means all agree, and a
    // failure names the wrong controls.
    const auto panelShown = [&](bool shown) {
        std::string wrong;
        for (int id : panel)
            if (Shown(id) != shown)
                wrong += std::to_string(id) + " ";
        return wrong;
    };
    EXPECT_EQ(panelShown(true), "");

    Paste("ab");
    // Switching Full ASCII off narrows the window to 490. Because "ab" is valid standard data, the
    // dialog rewrites it as "AB" and encodes "(AB)" straight away.
    Toggle(IDC_FULL_ASCII);
    dialog.GetWindowRect(&window);
    EXPECT_EQ(window.Width(), 490);
    EXPECT_EQ(Data(), CString("AB"));
    EXPECT_EQ(Encoded(), CString("(AB)"));
    EXPECT_EQ(panelShown(false), "") << "cut off, yet shown";

    Toggle(IDC_FULL_ASCII);
    dialog.GetWindowRect(&window);
    EXPECT_EQ(window.Width(), 688);
    EXPECT_EQ(panelShown(true), "") << "in the wide layout, yet hidden";
    // In Full ASCII "a" encodes as "+A" and the <LF> token as "$J".
    Paste("a<LF>");
    Command(IDC_ENCODE_COPY);
    EXPECT_EQ(Encoded(), CString("(+A$J)"));

    // Data outside the standard set: emptied, display and preview cleared, edit flashing.
    Toggle(IDC_FULL_ASCII);
    EXPECT_TRUE(Data().IsEmpty());
    EXPECT_TRUE(Encoded().IsEmpty());
    EXPECT_TRUE(Previewed().IsEmpty());
    EXPECT_TRUE(FlashesOn(IDC_DATA_EDIT));
    EXPECT_FALSE(dialog.GetSettings().fullAscii);
}

TEST_F(BarcodeDlgTest, CheckCharacterToggle)
{
    Open(Options(true, false));
    Toggle(IDC_CHECK_CHARACTER);  // on with empty data: flash, no encode
    EXPECT_TRUE(FlashesOn(IDC_DATA_EDIT));
    EXPECT_TRUE(dialog.GetSettings().checkCharacter);

    Paste("A");
    Toggle(IDC_CHECK_CHARACTER);  // off: encodes
    EXPECT_EQ(Encoded(), CString("(A)"));
    Toggle(IDC_CHECK_CHARACTER);  // on with data: encodes with the check character
    // With "A" alone the check character is A's value 10, and 10 mod 43 = 10, which is "A" again.
    EXPECT_EQ(Encoded(), CString("(AA)"));
}

TEST_F(BarcodeDlgTest, StartStopRadiosEncodeWithTheirPair)
{
    Open(Options(true, false));
    Paste("A");
    const char* expected[] = {"*A*", "|A|", "[A]", "#A#", "(A)", "{A}"};
    // Radio index i becomes startStopIndex i and picks the i-th pair, from "*" for index 0 to
    // braces for index 5.
    for (int i = 0; i < 6; ++i) {
        Radio(IDC_START_STOP_FIRST, IDC_START_STOP_LAST, IDC_START_STOP_FIRST + i);
        EXPECT_EQ(Encoded(), CString(expected[i]));
        EXPECT_EQ(dialog.GetSettings().startStopIndex, i);
    }
}

TEST_F(BarcodeDlgTest, ControlCharacterButtonsAppendTokens)
{
    Open(Options(true, false));
    struct Row {
        int id;
        const char* appended;
    } rows[] = {
        {1025, "<NU>"}, {1027, "<SX>"}, {1052, "<ES>"}, {1057, "<SP>"}, {1058, "< <>"}, {1059, "< >>"}, {1060, "<DE>"},
    };
    std::string expected = "a";
    Paste("a");
    for (const Row& row : rows) {
        // Each button appends its token at the end of the data. The buttons for the bracket
        // characters append them as "< <>" and "< >>".
        Command(row.id);
        expected += row.appended;
        EXPECT_EQ(Data(), CString(expected.c_str())) << row.appended;
    }
    Command(IDC_ENCODE_COPY);
    EXPECT_EQ(Encoded(), CString("(+A%U$B%A_%G%I%T)"));
}

TEST_F(BarcodeDlgTest, CharacterViewRelabelsTheButtons)
{
    Open(Options(true, false));
    EXPECT_EQ(Label(1025), CString("NU"));
    EXPECT_EQ(Label(1052), CString("ESC"));
    // View 1 gives long names and view 2 decimal codes. View 0, the one these settings open with,
    // gives the short names.
    Select(IDC_CHAR_VIEW, 1);
    EXPECT_EQ(Label(1025), CString("NULL"));
    EXPECT_EQ(Label(1026), CString("CTRL+A"));
    EXPECT_EQ(Label(1057), CString("SPACE"));
    Select(IDC_CHAR_VIEW, 2);
    EXPECT_EQ(Label(1025), CString("00"));
    EXPECT_EQ(Label(1057), CString("32"));
    EXPECT_EQ(Label(1060), CString("127"));
    EXPECT_EQ(dialog.GetSettings().viewIndex, 2);
    // The buttons append names whatever they show.
    Command(1026);
    EXPECT_EQ(Data(), CString("<SH>"));
}

TEST_F(BarcodeDlgTest, DataIsLimitedSoTheEncodedTextFitsTheRecord)
{
    Open(Options(true, true));
    // With Full ASCII and the check character, every lowercase letter takes two places and start,
    // check and stop take three. The limit is therefore at most (254 − 3) / 2 = 125 letters.
    const std::string longData(300, 'a');
    // Typed text stops at the limit; every character doubles in Full ASCII.
    Type(longData.c_str());
    const int limit = Data().GetLength();
    EXPECT_LE(limit * 2 + 3, 254);
    EXPECT_GT(limit, 100);
    // <NU> needs two places, which a data edit at its limit cannot give.
    Command(1025);  // no room for another token
    EXPECT_EQ(Data().GetLength(), limit);
    Command(IDC_ENCODE_COPY);
    EXPECT_LE(Encoded().GetLength(), 254);
}

namespace {

// Repeats piece count times. A count of 0 or less gives an empty string.
std::string Times(int count, const char* piece)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += piece;
    return text;
}

// Where the caret or selection stands before an action: from start to end, -1 for the text's end.
struct Selection {
    // Character offsets for EM_SETSEL. A negative value stands for the length of the data that
    // Start sets.
    int start;
    int end;
};
constexpr Selection kAtEnd {-1, -1};

}  // namespace

// The data edit at its limit: whatever the user adds, the encoded string must still fit the
// record's 254 characters, check character included.
class DataLimitTest : public DialogFixture {
protected:
    // Options with the check character on, so that the encoded text is as long as it gets.
    void OpenWith(bool fullAscii)
    {
        // Everything else comes from the defaults.
        BarcodeSettings settings = Defaults();
        settings.fullAscii = fullAscii ? 1 : 0;
        settings.checkCharacter = 1;
        Open(settings);
    }
    // The data set as the program sets it, the selection put, and no flash left from before.
    void Start(const std::string& data, Selection selection)
    {
        ::SetWindowTextA(Item(IDC_DATA_EDIT), data.c_str());
        // SetWindowTextA puts the text in without the keystroke filter or the paste limit.
        // EN_CHANGE is sent by hand after the selection is put, so the dialog treats the new data
        // as changed.
        const int length = static_cast<int>(data.size());
        ::SendMessageA(Item(IDC_DATA_EDIT), EM_SETSEL, selection.start < 0 ? length : selection.start,
                       selection.end < 0 ? length : selection.end);
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_DATA_EDIT, EN_CHANGE),
                           reinterpret_cast<LPARAM>(Item(IDC_DATA_EDIT)));
    }
    // The edit's own paste of the clipboard's text, as Ctrl+V and its context menu ask for it.
    void PasteFromClipboard(const std::string& text)
    {
        ASSERT_TRUE(::OpenClipboard(nullptr));
        ::EmptyClipboard();
        // The extra byte holds the terminating zero that CF_TEXT needs. After SetClipboardData the
        // clipboard owns the block, so it is not freed here.
        HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
        std::memcpy(::GlobalLock(block), text.c_str(), text.size() + 1);
        ::GlobalUnlock(block);
        ::SetClipboardData(CF_TEXT, block);
        ::CloseClipboard();
        ::SendMessageA(Item(IDC_DATA_EDIT), WM_PASTE, 0, 0);
    }
    std::string LongData() const
    {
        // 2048 bytes leave room for the longest data in the tables, which is 300 keys.
        char text[2048] = {};
        ::GetWindowTextA(Item(IDC_DATA_EDIT), text, sizeof text);
        return text;
    }
    // The user was told that the barcode is full: the data edit flashes and the notice says so.
    bool ToldFull() const
    {
        CString full;
        full.LoadString(IDS_DATA_FULL_NOTICE);
        // All three must hold: the edit flashing, the notice shown, and the notice carrying the
        // data-full text rather than the copied one.
        return FlashesOn(IDC_DATA_EDIT) && Shown(IDC_COPIED_NOTICE) && dialog.GetNotice().GetText() == full;
    }
};

TEST_F(DataLimitTest, APasteKeepsWhatTheBarcodeHoldsInWholeKeys)
{
    // Places in Full ASCII: a lowercase letter, <CR>, <LF> and <NU> take two, an uppercase letter
    // and <SP> take one, and start, check and stop take three more, out of 254. So 122 letters and
    // <CR> give 244 + 2 + 3 = 249. By contrast, 125 letters already give 253, and a <CR> would
    // make 255, so it is left out whole.
    struct Row {
        const char* name;
        bool fullAscii;
        std::string before;
        Selection selection;
        std::string pasted;
        // In the paste at offset 50, 100 letters use 203 places and leave 51. So 25 of the 30 <NU>
        // tokens fit (253), and the data after the caret stays.
        std::string after;
        // In the row whose selection covers "B", replacing it frees one place, but <CR> needs two.
        // Nothing goes in, the B stays, and the user is told.
        bool told;
        int encodedLength;  // start, data, check character and stop; 0: the data is invalid
    } rows[] = {
        {"a token after 122 pairs fits", true, "", kAtEnd, Times(122, "a") + "<CR>", Times(122, "a") + "<CR>", false,
         249},
        {"a token with no room is left out whole", true, "", kAtEnd, Times(125, "a") + "<CR>", Times(125, "a"), true,
         253},
        {"the token that fits stays, the next goes", true, "", kAtEnd, Times(124, "a") + "<CR><LF>",
         Times(124, "a") + "<CR>", true, 253},
        {"a token of one place fills the last place", true, "", kAtEnd, Times(125, "a") + "<SP>",
         Times(125, "a") + "<SP>", false, 254},
        {"characters stop at the last place", true, "", kAtEnd, Times(125, "a") + "BC", Times(125, "a") + "B", true,
         254},
        {"a paste inside the data keeps whole tokens",
         true,
         Times(100, "a"),
         {50, 50},
         Times(30, "<NU>"),
         Times(50, "a") + Times(25, "<NU>") + Times(50, "a"),
         true,
         253},
        {"a selection pasted over frees its places", true, Times(125, "a"), {0, -1}, "XYZ", "XYZ", false, 6},
        {"a paste of which nothing fits leaves the selection",
         true,
         Times(250, "A") + "B",
         {250, 251},
         "<CR>",
         Times(250, "A") + "B",
         true,
         254},
        {"only the first line goes in, as with the edit's own paste", true, "", kAtEnd, "AB\r\nCD", "AB", false, 5},
        {"a key the encoding drops still takes a place", true, "", kAtEnd, Times(300, "\xE9"), Times(251, "\xE9"), true,
         3},
        {"plain data fills every place", false, "", kAtEnd, Times(251, "A"), Times(251, "A"), false, 254},
        {"plain data is cut at the last place", false, "", kAtEnd, Times(300, "a"), Times(251, "a"), true, 254},
        {"plain data knows no tokens", false, "", kAtEnd, Times(250, "A") + "<CR>", Times(250, "A") + "<", true, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        OpenWith(row.fullAscii);
        Start(row.before, row.selection);
        PasteFromClipboard(row.pasted);
        EXPECT_EQ(LongData(), row.after);
        EXPECT_EQ(ToldFull(), row.told);
        Command(IDC_ENCODE_COPY);
        // The dropped-key row expects 3: all 251 keys take places, yet the encoded text is only
        // start, check character and stop.
        if (row.encodedLength > 0) {
            EXPECT_EQ(Encoded().GetLength(), row.encodedLength) << Encoded();
        } else {
            // The standard row cut at 251 keys ends in a lone "<", which standard mode rejects
            // when encoding.
            EXPECT_EQ(Data(), CString(kError));
        }
        dialog.DestroyWindow();
    }
}

TEST_F(DataLimitTest, TypingStopsWhereTheBarcodeIsFull)
{
    struct Row {
        const char* name;
        bool fullAscii;
        std::string before;
        Selection selection;
        const char* typed;
        std::string after;
        // Typing over the first two of 125 letters frees four places, leaving 246 used. x and y
        // take two each to reach 250 + 3 = 253, and z would need 255, so only "xy" goes in.
        bool told;
    } rows[] = {
        {"a character of one place fills the last place", true, Times(125, "a"), kAtEnd, "BC", Times(125, "a") + "B",
         true},
        {"typing over a selection frees its places",
         true,
         Times(125, "a"),
         {0, 2},
         "xyz",
         "xy" + Times(123, "a"),
         true},
        {"typing with room left", true, Times(100, "a"), kAtEnd, "ABC", Times(100, "a") + "ABC", false},
        {"backspace still works when full", true, Times(125, "a") + "B", kAtEnd, "\b", Times(125, "a"), false},
        {"plain data stops at the last place", false, Times(250, "A"), kAtEnd, "bc", Times(250, "A") + "B", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        OpenWith(row.fullAscii);
        Start(row.before, row.selection);
        // In standard mode the typed "b" becomes "B" and gives 250 + 1 + 3 = 254, so "c" no longer
        // fits.
        Type(row.typed);
        EXPECT_EQ(LongData(), row.after);
        EXPECT_EQ(ToldFull(), row.told);
        dialog.DestroyWindow();
    }
}

TEST_F(DataLimitTest, FullAsciiSwitchedOnKeepsWhatTheBarcodeHolds)
{
    struct Row {
        const char* name;
        std::string before;
        std::string after;
        bool told;
    } rows[] = {
        {"plain data that doubles is cut", Times(251, "$"), Times(125, "$"), true},
        {"plain data that stays as long is kept", Times(251, "A"), Times(251, "A"), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        OpenWith(false);
        Start(row.before, kAtEnd);
        // With 251 "$", switching Full ASCII on doubles each one. 125 of them give 250 + 3 = 253,
        // and a 126th would give 255. 251 "A" stay at one place each, which makes 254.
        Toggle(IDC_FULL_ASCII);
        EXPECT_EQ(LongData(), row.after);
        EXPECT_EQ(ToldFull(), row.told);
        Command(IDC_ENCODE_COPY);
        EXPECT_LE(Encoded().GetLength(), 254) << Encoded();
        // Whatever is cut, the data left must encode without the error text.
        EXPECT_NE(Data(), CString(kError));
        dialog.DestroyWindow();
    }
}

TEST_F(DataLimitTest, AControlCharacterButtonAddsItsTokenOnlyWhenItFits)
{
    // 124 lowercase letters take 248 places, B takes one, and start, check and stop take three:
    // 252 of 254.
    OpenWith(true);
    Start(Times(124, "a") + "B", kAtEnd);  // two places left
    Command(1057);                         // "<SP>": one place
    EXPECT_EQ(LongData(), Times(124, "a") + "B<SP>");
    EXPECT_FALSE(ToldFull());
    Command(1025);  // "<NU>": two places
    EXPECT_EQ(LongData(), Times(124, "a") + "B<SP>");
    EXPECT_TRUE(ToldFull());
}

TEST_F(BarcodeDlgTest, FontListSizeRadiosAndHumanReadable)
{
    // The face name in the combo follows the size radio and the human-readable box. M is the size
    // these settings open with.
    Open(Options(true, false));
    char face[64] = {};
    ::GetWindowTextA(Item(IDC_FONT_COMBO), face, sizeof face);
    EXPECT_STREQ(face, "TolvekVantrixMT");
    EXPECT_EQ(::IsDlgButtonChecked(dialog.m_hWnd, IDC_SIZE_M), static_cast<UINT>(BST_CHECKED));

    // XL gives the XL face with a trailing T, and switching human readable off removes the T.
    Radio(IDC_SIZE_XS, IDC_SIZE_XL, IDC_SIZE_XL);
    ::GetWindowTextA(Item(IDC_FONT_COMBO), face, sizeof face);
    EXPECT_STREQ(face, "TolvekVantrixXLT");

    Toggle(IDC_HUMAN_READABLE);
    ::GetWindowTextA(Item(IDC_FONT_COMBO), face, sizeof face);
    EXPECT_STREQ(face, "TolvekVantrixXL");

    // Choosing combo entry 0 moves the size radios to XS and stores size index 0.
    Select(IDC_FONT_COMBO, 0);
    EXPECT_EQ(::IsDlgButtonChecked(dialog.m_hWnd, IDC_SIZE_XS), static_cast<UINT>(BST_CHECKED));
    EXPECT_EQ(::IsDlgButtonChecked(dialog.m_hWnd, IDC_SIZE_XL), static_cast<UINT>(BST_UNCHECKED));
    EXPECT_EQ(dialog.GetSettings().sizeIndex, 0);
}

TEST_F(BarcodeDlgTest, PreviewFontTakesTheWholePointsOfTheSelection)
{
    Open(Options(true, false));
    struct Row {
        int index;
        int points;
    } rows[] = {{7, 10}, {1, 5}, {9, 12}, {20, 72}};
    for (const Row& row : rows) {
        Select(IDC_POINT_SIZE, row.index);
        CFont expected;
        // CreatePointFont takes tenths of a point, so the expected height comes from the same
        // conversion as the preview's font.
        expected.CreatePointFont(row.points * 10, "TolvekVantrixMT", nullptr);
        LOGFONTA want {};
        LOGFONTA got {};
        expected.GetLogFont(&want);
        dialog.GetPreview().GetFont().GetLogFont(&got);
        EXPECT_EQ(got.lfHeight, want.lfHeight) << row.points;
        EXPECT_STREQ(got.lfFaceName, "TolvekVantrixMT");
    }
}

TEST_F(BarcodeDlgTest, CopyHintFlashesTheNextStep)
{
    Open(Options(true, false));
    // Each step flashes a hint for what is missing. With no data it is the data edit, with data
    // but no encode it is the encode button, and with an encoded display it is the copy button.
    Radio(IDC_SIZE_XS, IDC_SIZE_XL, IDC_SIZE_S);  // data empty
    EXPECT_TRUE(FlashesOn(IDC_DATA_EDIT));
    Paste("A");
    Select(IDC_POINT_SIZE, 3);  // display empty
    EXPECT_TRUE(FlashesOn(IDC_ENCODE_COPY));
    Command(IDC_ENCODE_COPY);
    Toggle(IDC_HUMAN_READABLE);  // something to copy
    EXPECT_TRUE(FlashesOn(IDC_COPY_CLIPBOARD));

    // Without "Copy Font Information" no hint.
    Toggle(IDC_COPY_FONT_INFO);
    EXPECT_TRUE(FlashesOn(IDC_COPY_CLIPBOARD));  // the toggle itself points at the copy
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_DATA_EDIT, EN_CHANGE), reinterpret_cast<LPARAM>(Item(IDC_DATA_EDIT)));
    Radio(IDC_SIZE_XS, IDC_SIZE_XL, IDC_SIZE_L);
    EXPECT_FALSE(dialog.GetFlash().IsFlashing());
}

TEST_F(BarcodeDlgTest, EnterAndEscLeaveTheDialogOpen)
{
    // Enter, Esc and the IDOK and IDCANCEL commands all leave the window open.
    Open();
    Paste("A");
    PressKey(VK_RETURN);
    Type("\r");
    PressKey(VK_ESCAPE);
    dialog.SendMessage(WM_COMMAND, IDOK, 0);
    dialog.SendMessage(WM_COMMAND, IDCANCEL, 0);
    EXPECT_TRUE(::IsWindow(dialog.m_hWnd));
}

TEST_F(BarcodeDlgTest, SwatchBackgroundIsTheStoredColour)
{
    BarcodeSettings settings = Defaults();
    settings.colour = RGB(10, 200, 30);
    Open(settings);
    Canvas canvas(4, 4, RGB(255, 255, 255));
    // WM_CTLCOLORSTATIC for the swatch must set the DC's background to the stored colour.
    dialog.SendMessage(WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(canvas.Handle()),
                       reinterpret_cast<LPARAM>(Item(IDC_COLOR_SWATCH)));
    EXPECT_EQ(::GetBkColor(canvas.Handle()), RGB(10, 200, 30));
    // The preview starts black whatever the stored colour.
    EXPECT_EQ(dialog.GetPreview().GetColor(), RGB(0, 0, 0));
    // The display's text colour is red, whatever the stored colour is.
    EXPECT_EQ(dialog.GetDisplay().GetColor(), RGB(255, 0, 0));
}

TEST_F(BarcodeDlgTest, FirstRunOpensWithTheDefaults)
{
    // The dialog is created with no settings file, so every control shows the built-in defaults
    // and the stored colour is 0.
    ASSERT_TRUE(dialog.Create(CBarcodeDlg::IDD, nullptr));  // no settings file
    for (int id : {IDC_HUMAN_READABLE, IDC_CHECK_CHARACTER, IDC_FULL_ASCII, IDC_COPY_FONT_INFO, 1015, IDC_SIZE_M})
        EXPECT_EQ(::IsDlgButtonChecked(dialog.m_hWnd, id), static_cast<UINT>(BST_CHECKED)) << id;
    char text[64] = {};
    ::GetWindowTextA(Item(IDC_POINT_SIZE), text, sizeof text);
    EXPECT_STREQ(text, "12");
    ::GetWindowTextA(Item(IDC_CHAR_VIEW), text, sizeof text);
    EXPECT_STREQ(text, "View Character Name");
    EXPECT_EQ(dialog.GetSettings().colour, 0u);
}

TEST_F(BarcodeDlgTest, WithoutAModulePathOpensWithTheDefaultsAndClosesWithoutWriting)
{
    BarcodeSettings stored = Defaults();
    stored.humanReadable = 0;
    stored.fullAscii = 0;
    // The file holds the raw bytes of a BarcodeSettings, which is how a saved file with both
    // options off would look.
    const char* bytes = reinterpret_cast<const char*>(&stored);
    const std::vector<char> hostFile(bytes, bytes + sizeof stored);
    TestFolder hostFolder;
    hostFolder.Write("tolvekvantrix.dat", hostFile);
    CurrentFolder current(hostFolder.Path());
    // With no module path the dialog does not read that file, since both options still open
    // checked. It also does not write the file on close after a change.
    ModulePathSeam seam(&NoModulePath);

    ASSERT_TRUE(dialog.Create(CBarcodeDlg::IDD, nullptr));
    EXPECT_EQ(::IsDlgButtonChecked(dialog.m_hWnd, IDC_HUMAN_READABLE), static_cast<UINT>(BST_CHECKED));
    EXPECT_EQ(::IsDlgButtonChecked(dialog.m_hWnd, IDC_FULL_ASCII), static_cast<UINT>(BST_CHECKED));
    Toggle(IDC_CHECK_CHARACTER);
    dialog.SendMessage(WM_CLOSE);
    EXPECT_EQ(hostFolder.Read("tolvekvantrix.dat"), hostFile);
}

TEST_F(BarcodeDlgTest, OpensWithTheStoredOptions)
{
    BarcodeSettings settings = Defaults();
    settings.humanReadable = 0;
    settings.copyFontInfo = 0;
    settings.startStopIndex = 1;
    settings.sizeIndex = 3;
    // Point-size entry 7 shows as "10.5", and view 1 labels button 1026 "CTRL+A".
    settings.pointSizeIndex = 7;
    settings.viewIndex = 1;
    Open(settings);
    EXPECT_EQ(::IsDlgButtonChecked(dialog.m_hWnd, IDC_HUMAN_READABLE), static_cast<UINT>(BST_UNCHECKED));
    EXPECT_EQ(::IsDlgButtonChecked(dialog.m_hWnd, IDC_CHECK_CHARACTER), static_cast<UINT>(BST_CHECKED));
    EXPECT_EQ(::IsDlgButtonChecked(dialog.m_hWnd, IDC_COPY_FONT_INFO), static_cast<UINT>(BST_UNCHECKED));
    EXPECT_EQ(::IsDlgButtonChecked(dialog.m_hWnd, 1012), static_cast<UINT>(BST_CHECKED));
    EXPECT_EQ(::IsDlgButtonChecked(dialog.m_hWnd, IDC_SIZE_L), static_cast<UINT>(BST_CHECKED));
    char text[64] = {};
    ::GetWindowTextA(Item(IDC_FONT_COMBO), text, sizeof text);
    EXPECT_STREQ(text, "TolvekVantrixL");
    ::GetWindowTextA(Item(IDC_POINT_SIZE), text, sizeof text);
    EXPECT_STREQ(text, "10.5");
    EXPECT_EQ(Label(1026), CString("CTRL+A"));
    // Icon 128 for the window and for dragging the minimised window.
    HICON icon = dialog.GetIcon(TRUE);
    EXPECT_NE(icon, nullptr);
    EXPECT_EQ(dialog.GetIcon(FALSE), icon);
    EXPECT_EQ(reinterpret_cast<HICON>(dialog.SendMessage(WM_QUERYDRAGICON)), icon);
}

namespace {

// The chooser's red field; green and blue follow it.
constexpr int kRedField = 706;

// EnumThreadWindows callback. Returning FALSE stops the walk at the first dialog-class window that
// has a red field, and the handle goes back through lParam.
BOOL CALLBACK IsColourChooser(HWND hwnd, LPARAM lParam)
{
    char name[16] = {};
    ::GetClassNameA(hwnd, name, sizeof name);
    // The chooser is the dialog with the red, green and blue fields.
    if (std::string(name) == "#32770" && ::GetDlgItem(hwnd, kRedField) != nullptr) {
        *reinterpret_cast<HWND*>(lParam) = hwnd;
        return FALSE;
    }
    return TRUE;
}

HWND FindColourChooser()
{
    // Stays nullptr when no such window exists on this thread.
    HWND chooser = nullptr;
    ::EnumThreadWindows(::GetCurrentThreadId(), &IsColourChooser, reinterpret_cast<LPARAM>(&chooser));
    return chooser;
}

// Notes the colour the chooser opened with, sets the red, green and blue fields, then presses
// OK or Cancel.
Step ChooseColour(COLORREF colour, int button, COLORREF& initial)
{
    // initial is captured by reference, so the caller's variable must outlive the script.
    return [colour, button, &initial](HWND chooser) {
        initial = RGB(::GetDlgItemInt(chooser, kRedField, nullptr, FALSE),
                      ::GetDlgItemInt(chooser, kRedField + 1, nullptr, FALSE),
                      ::GetDlgItemInt(chooser, kRedField + 2, nullptr, FALSE));
        ::SetDlgItemInt(chooser, kRedField, GetRValue(colour), FALSE);
        ::SetDlgItemInt(chooser, kRedField + 1, GetGValue(colour), FALSE);
        ::SetDlgItemInt(chooser, kRedField + 2, GetBValue(colour), FALSE);
        ::PostMessageA(chooser, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(chooser, button)));
        // The click is posted, not sent, so the chooser's own modal loop handles it after this
        // step returns.
        return true;
    };
}

}  // namespace

TEST_F(BarcodeDlgTest, ColourChooserOkStoresTheColourCancelChangesNothing)
{
    Open(Options(true, false));
    // No RGB colour has this value, so a step that never ran would show.
    COLORREF initial = 0xFFFFFFFF;
    {
        // The script lives only inside the block, so the chooser is handled during the click and
        // finished before the checks.
        ModalScript script({ChooseColour(RGB(0, 128, 255), IDOK, initial)}, &FindColourChooser);
        Command(IDC_COLOR_SWATCH, STN_CLICKED);
    }
    // The chooser opened on black. OK then stores the chosen colour and gives it to the preview.
    EXPECT_EQ(initial, RGB(0, 0, 0));
    EXPECT_EQ(dialog.GetSettings().colour, static_cast<uint32_t>(RGB(0, 128, 255)));
    EXPECT_EQ(dialog.GetPreview().GetColor(), RGB(0, 128, 255));
    {
        ModalScript script({ChooseColour(RGB(200, 0, 0), IDCANCEL, initial)}, &FindColourChooser);
        Command(IDC_COLOR_SWATCH, STN_CLICKED);
    }
    // Cancel leaves both the stored colour and the preview as OK left them.
    EXPECT_EQ(dialog.GetSettings().colour, static_cast<uint32_t>(RGB(0, 128, 255)));
    EXPECT_EQ(dialog.GetPreview().GetColor(), RGB(0, 128, 255));
}
