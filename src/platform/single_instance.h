#pragma once
#include <string>

namespace platform {

// Holds an exclusive lock on a folder for the whole run; the kernel frees it when the
// process ends, also after a crash. False when another running instance holds it. The
// lock is on the folder itself, reached through its resolved path, so every way to it
// (a link, another program folder sharing it) meets the same lock. A folder that is
// not there or cannot be opened takes no lock and refuses nothing.
bool AcquireSingleInstance(const std::string& folder);
void ReleaseSingleInstance();

// Makes the executable's folder the working folder (paths are relative to it).
void EnterProgramFolder();

}  // namespace platform
