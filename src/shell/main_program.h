#pragma once
#include <functional>
#include <memory>
#include <string>

#include "shell/auto_pause.h"
#include "shell/screen_factory.h"

class Framework;
class GameData;

// Start-up, main loop and shut-down of the game. Run is the whole program: it makes
// the framework and the game data, enforces the single instance, loads the data
// files, opens the display, pushes the splash screen, registers the end handler and
// runs the fixed-step loop until Escape is held, the window is closed or something
// deep in the game ends the program (ExitRequest or GameError, caught only here).
//
// The end handler (ShutDown: stop sounds, save every data file, free the lists, close
// the display) runs exactly once at every end after registration; a lost display
// runs its first two steps (EndWithoutDisplay) before the process ends. An error before
// registration (a damaged data file, a bad start-up list) ends with its message and
// exit code -1 and writes nothing.
class MainProgram {
 public:
  struct Settings {
    // The working folder becomes the executable's folder (tests run in their own).
    bool enterProgramFolder = true;
    // The folder whose lock keeps a second copy out: the data folder.
    std::string lockFolder = "Data/";
    // Called after every main-loop pass (tests watch and steer the running game).
    std::function<void(MainProgram&)> afterPass;
    // Makes the screen that follows the splash (the main menu); the executable supplies
    // it (the splash raises an error at its hand-over without one).
    ScreenFactory screenAfterSplash;
    // Whether the game's window is minimised; empty asks the platform. (Tests answer
    // it themselves: the offscreen driver never minimises a window.)
    std::function<bool()> windowMinimised;
    // Draw only one pass in this many (tests: drawing is most of a headless pass's
    // cost); the game draws every pass.
    int drawEvery = 1;
  };

  static std::shared_ptr<MainProgram> Create(Settings settings);
  static std::shared_ptr<MainProgram> Create() { return Create(Settings{}); }
  explicit MainProgram(Settings settings);
  ~MainProgram();

  // The whole program; the exit code (0, or -1 after an error).
  int Run();

  // The parts of Run, in order.
  void Startup();
  void RunLoop();
  void Pass();
  void ShutDown();
  // The end handler's part that needs no display: sounds stopped, every data file
  // saved. Runs once, in place of ShutDown, when the display's connection is lost
  // (the process then ends at once with a non-zero code).
  void EndWithoutDisplay();

  const std::shared_ptr<Framework>& GetFramework() const { return framework_; }
  const std::shared_ptr<GameData>& GetGameData() const { return gameData_; }
  bool HandlerRegistered() const { return handlerRegistered_; }
  int ShutDownRuns() const { return shutDownRuns_; }
  int Passes() const { return passes_; }
  bool AutoPaused() const { return autoPause_.Paused(); }

 private:
  // Runs the end handler once if it is registered; an error inside it is reported and
  // turns the exit code into -1.
  int EndProgram(int code);
  void AutoPauseStep();
  void SilenceAndSave();
  static void ReportError(const char* message);

  Settings settings_;
  std::shared_ptr<Framework> framework_;
  std::shared_ptr<GameData> gameData_;
  AutoPause autoPause_;
  bool handlerRegistered_ = false;
  int shutDownRuns_ = 0;
  int passes_ = 0;
};
