#pragma once
#include <string>

namespace platform {

// Holds an exclusive lock on a file for the whole run; the kernel frees it when the
// process ends, also after a crash. False when another running instance holds it.
bool AcquireSingleInstance(const std::string& lockPath);
void ReleaseSingleInstance();

// Makes the executable's folder the working folder (paths are relative to it).
void EnterProgramFolder();

}  // namespace platform
