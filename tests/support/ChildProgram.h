// Another program of the running program's folder, run with its arguments and waited for, for
// the tests that check how a whole program ends.
#pragma once

#include <windows.h>

#include <string>

// The exit code RunProgramBeside gives for a program that could not be started.
constexpr DWORD kProgramNotStarted = 0xFFFFFFFF;

// Runs `name` from the running program's folder with `arguments` and waits up to `waitMs` for it
// to end. Gives its exit code; STILL_ACTIVE when it had not ended by then (it is ended, so that
// it outlasts no test), kProgramNotStarted when it could not be started.
DWORD RunProgramBeside(const char* name, const std::string& arguments, DWORD waitMs);
