// The Load Documentation and About dialogs, run modally and worked from inside their loops:
// the modules listed (and only those loaded), selection and the Select button, double-clicks,
// where the dialog opens; the About box's texts with and without a module, its places, sound,
// etched lines and link.
#include "AboutDlg.h"
#include "Canvas.h"
#include "LoadDocDlg.h"
#include "Resource.h"
#include "ViewerTestSupport.h"
#include "core/ResourceHandle.h"
#include "win/ShellLauncher.h"

#include <gtest/gtest.h>

#include <commctrl.h>
#include <mmsystem.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

std::string ListText(HWND list, int item, int column)
{
    // Reads the text of one cell into a zeroed 300-byte buffer, so a failed read gives an empty
    // string and a longer text comes back cut short; the tests use column 0 as the documentation's
    // title and column 1 as its file name.
    char text[300] = {};
    LVITEMA lvItem {};
    lvItem.iSubItem = column;
    lvItem.pszText = text;
    lvItem.cchTextMax = sizeof text;
    ::SendMessageA(list, LVM_GETITEMTEXTA, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&lvItem));
    return text;
}

// Only the selected bit changes, because it alone is in the mask; an item of -1 applies the state
// to every item, which is how the second step clears the whole selection.
void SetSelected(HWND list, int item, bool selected)
{
    LVITEMA lvItem {};
    lvItem.stateMask = LVIS_SELECTED;
    lvItem.state = selected ? LVIS_SELECTED : 0;
    ::SendMessageA(list, LVM_SETITEMSTATE, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&lvItem));
}

// A real double-click of the mouse at a point of the list's client area.
void DoubleClick(HWND list, POINT point)
{
    // The point is in the list's client coordinates and is packed into the low and high 16 bits;
    // the four messages follow the order the system sends for a double-click.
    const LPARAM at = MAKELPARAM(point.x, point.y);
    ::SendMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
    ::SendMessageA(list, WM_LBUTTONUP, 0, at);
    ::SendMessageA(list, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
    ::SendMessageA(list, WM_LBUTTONUP, 0, at);
}

// A missing control gives a null handle, which reads as disabled.
bool ButtonEnabled(HWND dialog, int id)
{
    return ::IsWindowEnabled(::GetDlgItem(dialog, id)) != FALSE;
}

// Sends the notification a clicked button gives its dialog, and does so even when the button is
// disabled, so the dialog's own handler must refuse a choice it cannot make.
void Click(HWND dialog, int id)
{
    ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(dialog, id)));
}

// The arguments of one sound request, kept so the test can check what the About box asked to play.
struct SoundCall {
    LPCSTR sound;
    HMODULE module;
    DWORD flags;
};
// Shared by the tests that install RecordSound; the About test clears it before each row.
std::vector<SoundCall> g_sounds;

// Installed through SetSoundFunction: it records the call and plays nothing, reporting success.
BOOL WINAPI RecordSound(LPCSTR sound, HMODULE module, DWORD flags)
{
    g_sounds.push_back({sound, module, flags});
    return TRUE;
}

std::vector<std::string> g_shellFiles;

// Records the file and its parameters joined by a space, a null giving an empty part; 42 is above
// 32, which in the ShellExecute convention means success.
HINSTANCE RecordShell(HWND, LPCSTR, LPCSTR file, LPCSTR parameters, LPCSTR, int)
{
    g_shellFiles.push_back(std::string(file ? file : "") + " " + (parameters ? parameters : ""));
    return reinterpret_cast<HINSTANCE>(static_cast<INT_PTR>(42));
}

// The captions the modal driver looks for to know which dialog it works in.
const char kLoadDocCaption[] = "Lumidoc";
const char kAboutCaption[] = "About Lumidoc";

}  // namespace

TEST(LoadDocDlg, ListsTheExportingModulesOfTheProgramFolder)
{
    // Clears the record of which fixture modules were initialised, so the checks at the end see
    // only what building the list did.
    ForgetFixtureInitialisation();
    std::set<std::string> listed;
    int selectedAtStart = -2;
    // Each flag starts at the opposite of what the test expects, and the selection at -2, which
    // the list never returns, so a step that never ran fails the test.
    bool enabledAtStart = false, enabledWithoutSelection = true, openAfterSelect = false, openAfterEmptyClick = false;
    // The steps run one after another while DoModal runs: read the list, try to choose nothing,
    // then choose module B.
    ModalDriver driver(kLoadDocCaption,
                       {
                           [&](HWND dialog) {
                               HWND list = ::GetDlgItem(dialog, IDC_DOC_LIST);
                               const int count = static_cast<int>(::SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
                               for (int i = 0; i < count; ++i)
                                   listed.insert(ListText(list, i, 0) + " | " + ListText(list, i, 1));
                               // Searching from -1 for the next selected item gives the first
                               // selected one, or -1 when none is.
                               selectedAtStart = static_cast<int>(
                                   ::SendMessageA(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
                               enabledAtStart = ButtonEnabled(dialog, IDOK);
                               SaveWindowShot(dialog, "help_viewer_load_documentation.png");
                               return true;
                           },
                           [&](HWND dialog) {
                               HWND list = ::GetDlgItem(dialog, IDC_DOC_LIST);
                               // With nothing selected the Select button should turn disabled.
                               SetSelected(list, -1, false);
                               enabledWithoutSelection = ButtonEnabled(dialog, IDOK);
                               Click(dialog, IDOK);  // nothing chosen: the dialog stays
                               openAfterSelect = ::IsWindowVisible(dialog) != FALSE;
                               RECT client {};
                               ::GetClientRect(list, &client);
                               DoubleClick(list, {client.right / 2, client.bottom - 4});  // below the items
                               openAfterEmptyClick = ::IsWindowVisible(dialog) != FALSE;
                               return true;
                           },
                           [&](HWND dialog) {
                               // Selects module B by its file name, whatever its place in the
                               // list; OK is clicked only when enabled, so a button left disabled
                               // keeps the dialog open.
                               HWND list = ::GetDlgItem(dialog, IDC_DOC_LIST);
                               const int count = static_cast<int>(::SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
                               for (int i = 0; i < count; ++i) {
                                   if (ListText(list, i, 1) == "HvDocB.dll")
                                       SetSelected(list, i, true);
                               }
                               if (ButtonEnabled(dialog, IDOK))
                                   Click(dialog, IDOK);
                               return true;
                           },
                       });
    CLoadDocDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // The chosen file name is what the second column showed for the selected item.
    EXPECT_STREQ(dlg.GetFileName(), "HvDocB.dll");
    EXPECT_EQ(listed,
              (std::set<std::string> {"Fixture Guide A | HvDocA.dll", "Fixture Guide B | HvDocB.dll",
                                      "Tolvek Glyphora Help | PendrelEn.dll"}));
    EXPECT_EQ(selectedAtStart, 0);
    EXPECT_TRUE(enabledAtStart);
    EXPECT_FALSE(enabledWithoutSelection);
    EXPECT_TRUE(openAfterSelect);
    EXPECT_TRUE(openAfterEmptyClick);
    // Listing the folder must not have initialised modules C and D.
    EXPECT_FALSE(FixtureInitialised('C'));
    EXPECT_FALSE(FixtureInitialised('D'));
}

TEST(LoadDocDlg, DoubleClickOnAnItemChoosesItAndCancelChoosesNothing)
{
    std::string firstFile;
    {
        ModalDriver driver(kLoadDocCaption, {[&](HWND dialog) {
                               HWND list = ::GetDlgItem(dialog, IDC_DOC_LIST);
                               firstFile = ListText(list, 0, 1);
                               RECT item {};
                               // For this message the part of the item wanted is passed in the
                               // rectangle's left member; the label part is asked for.
                               item.left = LVIR_LABEL;
                               ::SendMessageA(list, LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&item));
                               // Four pixels inside the first item's label, at half its height, so
                               // the double-click lands on the item and not on empty space.
                               DoubleClick(list, {item.left + 4, (item.top + item.bottom) / 2});
                               return true;
                           }});
        CLoadDocDlg dlg;
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(std::string(dlg.GetFileName()), firstFile);
        EXPECT_FALSE(firstFile.empty());
    }
    // The first driver ended with its scope, so only this one works the second dialog, which is
    // cancelled.
    ModalDriver driver(kLoadDocCaption, {[](HWND dialog) {
                           Click(dialog, IDCANCEL);
                           return true;
                       }});
    CLoadDocDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

// Over the viewer where it starts, at the screen's corner: Load Documentation, whose template
// gives no place, opens centred over it; the About box keeps the place it gives itself.
TEST(LoadDocDlg, OpensCentredOverTheViewerWhileAboutKeepsItsOwnPlace)
{
    ContentModuleGuard guard;
    // Sounds are recorded instead of played for this test; the previous function is put back at
    // its end.
    CAboutDlg::SoundFunction previousSound = CAboutDlg::SetSoundFunction(&RecordSound);
    CWnd viewer;
    ASSERT_TRUE(
        viewer.CreateEx(0, nullptr, "Viewer", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 960, 768), nullptr, 0));
    // The centre a centred dialog must share with the viewer: (480, 384).
    const CPoint viewerCentre = CRect(0, 0, 960, 768).CenterPoint();
    CLoadDocDlg load(&viewer);
    CAboutDlg about(&viewer);
    const struct {
        const char* caption;
        CDialog& dialog;
        bool centred;  // else at the About box's own place
    } rows[] = {{kLoadDocCaption, load, true}, {kAboutCaption, about, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.caption);
        CRect shown;
        HWND owner = nullptr;
        // The dialog's rectangle and owner are read while it shows, then it is cancelled so
        // DoModal returns.
        ModalDriver driver(row.caption, {[&](HWND dialog) {
                               ::GetWindowRect(dialog, &shown);
                               owner = ::GetWindow(dialog, GW_OWNER);
                               Click(dialog, IDCANCEL);
                               return true;
                           }});
        row.dialog.DoModal();
        EXPECT_EQ(owner, viewer.GetSafeHwnd());
        if (row.centred) {
            // One pixel of slack allows for rounding when a dialog's size is odd.
            EXPECT_LE(std::abs(shown.CenterPoint().x - viewerCentre.x), 1) << shown.left << "," << shown.top;
            EXPECT_LE(std::abs(shown.CenterPoint().y - viewerCentre.y), 1) << shown.left << "," << shown.top;
        } else {
            // The About box keeps its own place, as the About test also checks: top-left (364,
            // 200).
            EXPECT_EQ(shown.TopLeft(), CPoint(364, 200));
        }
    }
    viewer.DestroyWindow();
    CAboutDlg::SetSoundFunction(previousSound);
}

// The year shown is the later of the given year and 2004: 1999 and 2004 give 2004, 2026 gives
// 2026.
TEST(AboutDlg, NoticeYearIsNeverBeforeTheFirst)
{
    const struct {
        int year;
        const char* notice;
    } rows[] = {{1999, "Copyright \xA9 2004 Tolvek"},
                {2004, "Copyright \xA9 2004 Tolvek"},
                {2026, "Copyright \xA9 2026 Tolvek"}};
    for (const auto& row : rows)
        EXPECT_STREQ(CAboutDlg::NoticeText(row.year), row.notice) << row.year;
}

TEST(AboutDlg, TextsPlacesSoundLinesAndLink)
{
    ContentModuleGuard guard;
    CAboutDlg::SoundFunction previousSound = CAboutDlg::SetSoundFunction(&RecordSound);
    // The link's launch is recorded instead of run; the previous launcher is restored at the end.
    FwShellExecuteFn previousShell = FwSetShellLauncher(&RecordShell);
    SYSTEMTIME now {};
    ::GetLocalTime(&now);
    // The warning the dialog must show is the two string resources joined in order.
    CString warning, second;
    warning.LoadString(IDS_LEGAL_WARNING_1);
    second.LoadString(IDS_LEGAL_WARNING_2);
    warning += second;

    // Three cases: no module loaded, a module without a title, and one with a title, whose dialog
    // is also saved as a picture.
    const struct {
        const char* module;  // null: none loaded
        const char* title;
        const char* shot;
    } rows[] = {
        {nullptr, "", nullptr},
        {"HvDocC.dll", "", nullptr},  // no title export
        {"PendrelEn.dll", "Tolvek Glyphora Help", "help_viewer_about.png"},
    };
    for (const auto& row : rows) {
        // Each row starts with no module loaded, so a module from an earlier row or test cannot
        // show through.
        CContentModule::Current().Free();
        if (row.module) {
            ASSERT_TRUE(CContentModule::Current().Load(row.module));
        }
        g_sounds.clear();
        g_shellFiles.clear();
        std::string notice, title, location, shownWarning;
        RECT window {}, edit {};
        COLORREF above = 0, aboveLight = 0, below = 0, belowLight = 0;
        ModalDriver driver(kAboutCaption, {[&](HWND dialog) {
                               char text[1024] = {};
                               ::GetDlgItemTextA(dialog, IDC_ABOUT_NOTICE, text, sizeof text);
                               notice = text;
                               ::GetDlgItemTextA(dialog, IDC_ABOUT_DOC_TITLE, text, sizeof text);
                               title = text;
                               ::GetDlgItemTextA(dialog, IDC_ABOUT_LOCATION, text, sizeof text);
                               location = text;
                               ::GetDlgItemTextA(dialog, IDC_ABOUT_WARNING, text, sizeof text);
                               shownWarning = text;
                               ::GetWindowRect(dialog, &window);
                               HWND hEdit = ::GetDlgItem(dialog, IDC_ABOUT_WARNING);
                               ::GetWindowRect(hEdit, &edit);
                               ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&edit), 2);
                               ::RedrawWindow(dialog, nullptr, nullptr,
                                              RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
                               RECT client {};
                               ::GetClientRect(dialog, &client);
                               Canvas canvas(client.right, client.bottom, kBlack);
                               canvas.CopyFromWindow(dialog, false);
                               // Six pixels left of the warning box: with its left at 182 this is
                               // x = 176.
                               const int x = edit.left - 10 + 4;
                               // The etched lines are a grey line with a white one below it: above
                               // the box (top 168) at y 163 and 164, below it (bottom 252) at y
                               // 257 and 258.
                               above = canvas.Pixel(x, edit.top - 5);
                               aboveLight = canvas.Pixel(x, edit.top - 4);
                               below = canvas.Pixel(x, edit.bottom + 5);
                               belowLight = canvas.Pixel(x, edit.bottom + 6);
                               if (row.shot)
                                   SaveWindowShot(dialog, row.shot);
                               // The link is clicked before OK, so its launch is recorded while
                               // the dialog is open.
                               Click(dialog, IDC_ABOUT_LINK);
                               Click(dialog, IDOK);
                               return true;
                           }});
        CAboutDlg dlg;
        EXPECT_EQ(dlg.DoModal(), IDOK);
        const std::string name = row.module ? row.module : "no module";
        EXPECT_EQ(notice, std::string(CAboutDlg::NoticeText(now.wYear))) << name;
        EXPECT_EQ(title, row.title) << name;
        if (row.module) {
            // The location's last path component must be the module's file name; with no
            // backslash, find_last_of gives npos and npos plus one is 0, so the whole string is
            // compared.
            EXPECT_EQ(location.substr(location.find_last_of('\\') + 1), row.module) << name;
            EXPECT_EQ(location, std::string(CContentModule::Current().GetModulePath())) << name;
        } else {
            EXPECT_EQ(location, "") << name;
        }
        EXPECT_EQ(shownWarning, std::string(warning)) << name;
        EXPECT_FALSE(shownWarning.empty());
        // The dialog's place and size and the warning box's place within it are fixed whether or
        // not a module is loaded.
        EXPECT_EQ(window.left, 364);
        EXPECT_EQ(window.top, 200);
        EXPECT_EQ(window.right - window.left, 552);
        EXPECT_EQ(window.bottom - window.top, 340);
        EXPECT_EQ(edit.left, 182);
        EXPECT_EQ(edit.top, 168);
        EXPECT_EQ(edit.right - edit.left, 329);
        EXPECT_EQ(edit.bottom - edit.top, 84);
        EXPECT_EQ(above, RGB(0x99, 0x99, 0x99)) << name;
        EXPECT_EQ(aboveLight, RGB(0xFF, 0xFF, 0xFF)) << name;
        EXPECT_EQ(below, RGB(0x99, 0x99, 0x99)) << name;
        EXPECT_EQ(belowLight, RGB(0xFF, 0xFF, 0xFF)) << name;
        // Exactly one sound per opening: the program's own sound resource, from the resource
        // handle, played asynchronously.
        ASSERT_EQ(g_sounds.size(), 1u) << name;
        EXPECT_EQ(g_sounds[0].sound, MAKEINTRESOURCEA(IDR_ABOUT_SOUND));
        EXPECT_EQ(g_sounds[0].module, FwGetResourceHandle());
        EXPECT_EQ(g_sounds[0].flags, DWORD(SND_RESOURCE | SND_ASYNC));
        // One launch for one click, whatever module is loaded.
        EXPECT_EQ(g_shellFiles, std::vector<std::string> {"iexplore.exe http://www.tolvek.example/"}) << name;
    }
    CAboutDlg::SetSoundFunction(previousSound);
    FwSetShellLauncher(previousShell);
}
