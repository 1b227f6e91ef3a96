/*
 * Starts a program from the running program's folder with CreateProcessA, waits a bounded time for
 * it, and gives its exit code, or ends it when it is still running.
 */
#include "ChildProgram.h"

#include "Files.h"

DWORD RunProgramBeside(const char* name, const std::string& arguments, DWORD waitMs)
{
    // The path is quoted so that spaces in the folder survive. CreateProcessA may write into the
    // command line, hence the mutable buffer.
    std::string command = "\"" + ProgramFile(name) + "\" " + arguments;
    STARTUPINFOA startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION started = {};
    if (!::CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started))
        return kProgramNotStarted;
    DWORD dwExitCode = STILL_ACTIVE;
    // A timeout or a failed wait both end the child and leave dwExitCode at STILL_ACTIVE.
    if (::WaitForSingleObject(started.hProcess, waitMs) == WAIT_OBJECT_0)
        ::GetExitCodeProcess(started.hProcess, &dwExitCode);
    else
        ::TerminateProcess(started.hProcess, STILL_ACTIVE);
    ::CloseHandle(started.hThread);
    ::CloseHandle(started.hProcess);
    return dwExitCode;
}
