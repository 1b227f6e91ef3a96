// The application object in a program and in a DLL: module state, life cycle,
// resources of the right module, the message box seam.
#include "ChildProgram.h"
#include "WinTestSupport.h"
#include "dll/TestDll.h"
#include "gdi/GdiObject.h"
#include "gdi/ImageList.h"
#include "win/Menu.h"
#include "win/Resources.h"
#include "MenuTestRes.h"
#include <gtest/gtest.h>
#include <string>

namespace {

std::string g_exitEvents;

// Appends each reported event with no separator, so a single exit report leaves exactly "exit" in
// g_exitEvents.
void CALLBACK OnDllEvent(LPCSTR lpszEvent)
{
    g_exitEvents += lpszEvent;
}

TEST(AppTest, ProgramModuleState)
{
    EXPECT_EQ(&theApp, FwGetApp());
    EXPECT_EQ(&theApp, FwGetThread());
    EXPECT_EQ(::GetModuleHandleA(nullptr), FwGetInstanceHandle());
    EXPECT_STREQ("FwWinTests", FwGetAppName());
    CString str;
    EXPECT_TRUE(str.LoadString(IDS_TEST_STRING));
    EXPECT_STREQ("from the program", str);
}

// Loading the DLL must already have constructed and initialised its own application object, and
// unloading it must run its exit step, which reports through the callback.
TEST(AppTest, DllApplicationLivesFromLoadToUnload)
{
    g_exitEvents.clear();
    HMODULE hDll = ::LoadLibraryA("fw_win_test_dll.dll");
    ASSERT_TRUE(hDll);
    auto pfnEvents = (GetDllEventsFn)(void*)::GetProcAddress(hDll, "GetDllEvents");
    auto pfnSetExit = (SetDllExitCallbackFn)(void*)::GetProcAddress(hDll, "SetDllExitCallback");
    auto pfnLoadString = (LoadDllStringFn)(void*)::GetProcAddress(hDll, "LoadDllString");
    ASSERT_TRUE(pfnEvents && pfnSetExit && pfnLoadString);

    char szEvents[256] = "";
    pfnEvents(szEvents, sizeof(szEvents));
    EXPECT_STREQ("construct|init", szEvents);

    char szString[64] = "";
    EXPECT_TRUE(pfnLoadString(IDS_TEST_STRING, szString, sizeof(szString)));
    EXPECT_STREQ("from the DLL", szString);
    // The program's module state is untouched by the DLL's.
    EXPECT_EQ(&theApp, FwGetApp());

    // The callback is set only after loading, and g_exitEvents stays empty until FreeLibrary, so
    // the "exit" seen afterwards can only come from the unload.
    pfnSetExit(&OnDllEvent);
    EXPECT_EQ("", g_exitEvents);
    ::FreeLibrary(hDll);
    EXPECT_EQ("exit", g_exitEvents);
}

// The program's application object records each message box text and answers with
// m_nMessageBoxAnswer instead of showing a box; the string-ID overload is expected to load its
// text from the program's resources first.
TEST(AppTest, MessageBoxesGoThroughTheApplication)
{
    theApp.m_messageBoxes.clear();
    theApp.m_nMessageBoxAnswer = IDNO;
    EXPECT_EQ(IDNO, FwMessageBox("Sure?", MB_YESNO));
    EXPECT_EQ(IDNO, FwMessageBox(IDS_TEST_STRING, MB_YESNO));
    ASSERT_EQ(2u, theApp.m_messageBoxes.size());
    EXPECT_EQ("Sure?", theApp.m_messageBoxes[0]);
    EXPECT_EQ("from the program", theApp.m_messageBoxes[1]);
    // Puts the canned answer back to IDOK for message boxes raised after this test.
    theApp.m_nMessageBoxAnswer = IDOK;
}

}  // namespace

namespace {

TEST(AppTest, ProgramRunsUntilItsMainWindowCloses)
{
    // The child program gets "37" as its argument and is expected to exit with that code once its
    // main window closes; STILL_ACTIVE means it was still running when the 30000 ms wait ran out.
    const DWORD dwExitCode = RunProgramBeside("fw_win_test_program.exe", "37", 30000);
    ASSERT_NE(kProgramNotStarted, dwExitCode);
    EXPECT_NE(STILL_ACTIVE, dwExitCode) << "the program did not end in 30 s";
    EXPECT_EQ(37u, dwExitCode);
}

}  // namespace

namespace {

// With no resource module selected, IDD_DLL_TEST is not found at all, which shows it exists only
// in the DLL.
TEST(ResourcesTest, ResourcesComeFromTheSelectedModule)
{
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_TEST_MENU));
    EXPECT_EQ(1, ::GetMenuItemCount(menu.m_hMenu));
    menu.DestroyMenu();
    EXPECT_TRUE(FwLoadAccelerators(IDR_TEST_ACCEL));
    EXPECT_EQ(nullptr, FwLoadDialogTemplate(MAKEINTRESOURCEA(IDD_DLL_TEST)));

    // With the DLL as resource module, its strings and templates come first,
    // and what it lacks still comes from the program.
    HMODULE hDll = ::LoadLibraryA("fw_win_test_dll.dll");
    ASSERT_TRUE(hDll);
    // From here the DLL is searched first: hFound reports which module the template came from,
    // hDll for IDD_DLL_TEST and the program for IDD_TEST.
    FwSetResourceHandle(hDll);
    CString str;
    str.LoadString(IDS_TEST_STRING);
    EXPECT_STREQ("from the DLL", str);
    HINSTANCE hFound = nullptr;
    EXPECT_TRUE(FwLoadDialogTemplate(MAKEINTRESOURCEA(IDD_DLL_TEST), &hFound));
    EXPECT_EQ(hDll, hFound);
    EXPECT_TRUE(FwLoadDialogTemplate(MAKEINTRESOURCEA(IDD_TEST), &hFound));
    EXPECT_EQ(::GetModuleHandleA(nullptr), hFound);
    // The selection is cleared before the DLL is unloaded, so no later load goes to a freed module
    // handle.
    FwSetResourceHandle(nullptr);
    ::FreeLibrary(hDll);
    str.LoadString(IDS_TEST_STRING);
    EXPECT_STREQ("from the program", str);
}

// What a loader found, in a form that tells the program's resource from the DLL's.
std::string LoadedString(UINT nID)
{
    CString str;
    return str.LoadString(nID) ? std::string(str) : "<none>";
}

std::string LoadedBitmapWidth(UINT nID)
{
    CBitmap bitmap;
    BITMAP info = {};
    if (!bitmap.LoadBitmap(nID) || !bitmap.GetBitmap(&info))
        return "<none>";
    return std::to_string(info.bmWidth);
}

std::string LoadedImageCount(UINT nID)
{
    // Images are 2 pixels wide, so the count is the bitmap width divided by 2: the 8-wide DLL
    // bitmap gives 4, the 4-wide program bitmap 2, and the 6-wide program-only bitmap 3.
    CImageList images;
    return images.Create(nID, 2, 0, CLR_NONE) ? std::to_string(images.GetImageCount()) : "<none>";
}

std::string LoadedMenuItems(UINT nID)
{
    CMenu menu;
    if (!menu.LoadMenu(nID))
        return "<none>";
    char szFirst[32] = "";
    ::GetMenuStringA(menu.m_hMenu, 0, szFirst, sizeof(szFirst), MF_BYPOSITION);
    // Result reads "count:first item text", for example "2:&Dll" for the DLL's menu.
    return std::to_string(::GetMenuItemCount(menu.m_hMenu)) + ":" + szFirst;
}

// Each row is loaded twice, once with the DLL selected and once with the program alone; resources
// only in the program must give the same value both times.
TEST(ResourcesTest, EveryLoaderTriesTheResourceModuleThenTheProgram)
{
    struct Row {
        const char* what;
        std::string (*load)(UINT nID);
        UINT nID;
        const char* expectedWithDll;  // the DLL is the resource module
        const char* expectedAlone;    // the program is
    } rows[] = {
        {"string in both", &LoadedString, IDS_TEST_STRING, "from the DLL", "from the program"},
        {"string only in the program", &LoadedString, IDS_PROGRAM_ONLY_STRING, "only in the program",
         "only in the program"},
        {"bitmap in both", &LoadedBitmapWidth, IDB_TEST_BITMAP, "8", "4"},
        {"bitmap only in the program", &LoadedBitmapWidth, IDB_PROGRAM_ONLY_BITMAP, "6", "6"},
        {"image list in both", &LoadedImageCount, IDB_TEST_BITMAP, "4", "2"},
        {"image list only in the program", &LoadedImageCount, IDB_PROGRAM_ONLY_BITMAP, "3", "3"},
        {"menu in both", &LoadedMenuItems, IDR_TEST_MENU, "2:&Dll", "1:&File"},
        {"menu only in the program", &LoadedMenuItems, IDR_TEST_FILE_MENU, "1:&File", "1:&File"},
    };
    HMODULE hDll = ::LoadLibraryA("fw_win_test_dll.dll");
    ASSERT_TRUE(hDll);
    FwSetResourceHandle(hDll);
    for (const Row& row : rows)
        EXPECT_EQ(row.expectedWithDll, row.load(row.nID)) << row.what << " (DLL selected)";
    FwSetResourceHandle(nullptr);
    for (const Row& row : rows)
        EXPECT_EQ(row.expectedAlone, row.load(row.nID)) << row.what << " (program alone)";
    ::FreeLibrary(hDll);
}

std::vector<std::string> g_shownBoxes;

// Records "caption:text", with an empty caption for null, and answers IDRETRY without showing
// anything.
int RecordingMessageBox(HWND, LPCSTR lpszText, LPCSTR lpszCaption, UINT)
{
    g_shownBoxes.push_back(std::string(lpszCaption ? lpszCaption : "") + ":" + lpszText);
    return IDRETRY;
}

TEST(AppTest, WindowMessageBoxesGoThroughTheReplaceableFunction)
{
    CWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, "Box owner", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    // The previous function is kept and put back before the checks, so a failing expectation
    // cannot leave the recorder installed.
    FwMessageBoxFn pfnOld = FwSetMessageBoxFunction(&RecordingMessageBox);
    EXPECT_EQ(IDRETRY, wnd.MessageBox("Text", "Caption", MB_RETRYCANCEL));
    EXPECT_EQ(IDRETRY, wnd.MessageBox("No caption"));
    FwSetMessageBoxFunction(pfnOld);
    // The second entry shows that a window's MessageBox without a caption supplies the application
    // name "FwWinTests".
    EXPECT_EQ((std::vector<std::string> {"Caption:Text", "FwWinTests:No caption"}), g_shownBoxes);
    wnd.DestroyWindow();
}

}  // namespace
