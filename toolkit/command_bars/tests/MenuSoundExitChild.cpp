// Run by the menu sound player's test: starts the process's worker with a sound that is still
// playing when main returns, and never runs the toolkit's clean-up. The worker's last act, the
// purge, creates the file named on the command line, so the test sees whether the program's exit
// ended the worker or killed it.
#include "Files.h"
#include "command_bars/WTKMenuSoundPlayer.h"

#include <windows.h>

#include <string>

namespace {

constexpr DWORD kSoundMs = 200;
constexpr DWORD kStartWaitMs = 10000;

HANDLE g_hPlaying = nullptr;
std::string g_purgeFile;

BOOL SlowSound(LPCSTR pszSound, DWORD /*fdwSound*/)
{
    if (pszSound == nullptr)
        return TouchFile(g_purgeFile) ? TRUE : FALSE;
    ::SetEvent(g_hPlaying);
    ::Sleep(kSoundMs);
    return TRUE;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    g_purgeFile = argv[1];
    g_hPlaying = ::CreateEventA(nullptr, TRUE, FALSE, nullptr);
    CWTKMenuSoundPlayer::SetSoundFunction(SlowSound);
    CWTKMenuSoundPlayer::Play(CWTKMenuSoundPlayer::kCommandSound);
    return ::WaitForSingleObject(g_hPlaying, kStartWaitMs) == WAIT_OBJECT_0 ? 0 : 3;
}
