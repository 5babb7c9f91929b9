#include "program_script.h"

#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/error.h"
#include "platform/input.h"
#include "shell/framework.h"

namespace game_test {

namespace {

// Thrown inside the script's hands when the program has ended: nothing to wait for.
struct ProgramGone {};

// Whose turn it is: the program's loop or the script.
class Lockstep {
 public:
  // Program side, after a pass: the script's turn until it lets a frame go by.
  void ScriptTurn() {
    std::unique_lock<std::mutex> lock(mutex_);
    if (scriptDone_) return;
    scriptTurn_ = true;
    changed_.notify_all();
    changed_.wait(lock, [this] { return !scriptTurn_ || scriptDone_; });
  }
  // Script side: one pass of the program.
  void ProgramTurn() {
    std::unique_lock<std::mutex> lock(mutex_);
    scriptTurn_ = false;
    changed_.notify_all();
    changed_.wait(lock, [this] { return scriptTurn_ || ended_; });
    if (ended_) throw ProgramGone{};
  }
  void WaitForFirstTurn() {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return scriptTurn_ || ended_; });
    if (ended_) throw ProgramGone{};
  }
  void ScriptDone() {
    std::lock_guard<std::mutex> lock(mutex_);
    scriptDone_ = true;
    changed_.notify_all();
  }
  void ProgramEnded() {
    std::lock_guard<std::mutex> lock(mutex_);
    ended_ = true;
    changed_.notify_all();
  }
  bool IsScriptDone() {
    std::lock_guard<std::mutex> lock(mutex_);
    return scriptDone_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool scriptTurn_ = false;
  bool scriptDone_ = false;
  bool ended_ = false;
};

}  // namespace

ScriptRun RunProgram(MainProgram::Settings settings,
                     const std::function<void(wimsels_bots::Hands&, MainProgram&)>& script, int maxPasses) {
  ScriptRun run;
  Lockstep step;
  MainProgram* running = nullptr;
  std::thread player;
  settings.enterProgramFolder = false;
  settings.afterPass = [&](MainProgram& program) {
    if (running == nullptr) {
      running = &program;
      player = std::thread([&] {
        wimsels_bots::Hands hands([&] { step.ProgramTurn(); });
        try {
          step.WaitForFirstTurn();
          script(hands, *running);
          run.scriptFinished = true;
        } catch (const ProgramGone&) {
        } catch (const std::exception& error) {
          run.scriptError = error.what();
        }
        step.ScriptDone();
      });
    }
    if (program.Passes() > maxPasses) throw ExitRequest{99};
    step.ScriptTurn();
    // Without a script the player leaves the way a player can always leave.
    if (step.IsScriptDone()) platform::In().OnKey(platform::kKeyEscape, true);
  };
  auto program = MainProgram::Create(std::move(settings));
  run.exitCode = program->Run();
  run.passes = program->Passes();
  step.ProgramEnded();
  if (player.joinable()) player.join();
  platform::In().Reset();
  return run;
}

}  // namespace game_test
