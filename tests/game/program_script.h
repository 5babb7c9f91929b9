#pragma once
// The real main program (start-up, its loop, the end handler) driven by a player's
// script. The program runs on the test's thread exactly as the executable runs it; the
// script runs beside it in lockstep: each Frames() of the script's hands lets one pass
// of the program's loop go by, and the program waits while the script looks and acts.
#include <functional>
#include <string>

#include "shell/main_program.h"
#include "support/bots/hands.h"

namespace game_test {

struct ScriptRun {
  int exitCode = 0;
  int passes = 0;
  // The script ran to its end (it did not stop because the program ended first).
  bool scriptFinished = false;
  // What ended the script early: an exception's text.
  std::string scriptError;
};

// Runs the program with these settings (enterProgramFolder off, afterPass taken) and
// the script, which receives the running program once its first pass is over. A
// script that ends before the program is followed by Escape held until the program
// ends; a program still running after maxPasses is ended with exit code 99.
ScriptRun RunProgram(MainProgram::Settings settings,
                     const std::function<void(wimsels_bots::Hands&, MainProgram&)>& script, int maxPasses);

}  // namespace game_test
