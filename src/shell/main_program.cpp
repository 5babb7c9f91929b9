/*
 * Takes the game from start-up to its exit code. Startup builds the framework and data, RunLoop
 * repeats Pass, and exceptions from either end up in Run, which turns them into a code and then
 * tears down. Whether the data is saved at the end hangs on two shared fields: handlerRegistered_
 * permits it and shutDownRuns_ keeps it from happening twice, whether the end comes through
 * EndProgram or through a lost display.
 */
#include "shell/main_program.h"

#include <cstdio>
#include <exception>

#include "data/options.h"
#include "foundation/is_null.h"
#include "foundation/window_helpers.h"
#include "platform/audio.h"
#include "platform/display.h"
#include "platform/error.h"
#include "platform/input.h"
#include "platform/single_instance.h"
#include "shell/framework.h"
#include "shell/game_data.h"
#include "shell/splash_screen.h"

std::shared_ptr<MainProgram> MainProgram::Create(Settings settings) {
  return std::make_shared<MainProgram>(std::move(settings));
}

MainProgram::MainProgram(Settings settings) : settings_(std::move(settings)) {}

MainProgram::~MainProgram() = default;

void MainProgram::ReportError(const char* message) {
  std::fprintf(stderr, "%s\n", message);
  std::fflush(stderr);
}

int MainProgram::Run() {
  int code = 0;
  try {
    Startup();
    RunLoop();
  } catch (const ExitRequest& request) {
    // A requested end is not an error: it brings its own code and prints nothing.
    code = request.code;
  } catch (const std::exception& error) {
    ReportError(error.what());
    code = -1;
  } catch (...) {
    ReportError("Unknown error");
    code = -1;
  }
  // The handler captures this object, so it is removed before the teardown and cannot call back
  // into it later.
  platform::SetDisplayLostHandler({});
  code = EndProgram(code);
  // Without the handler (an end before it was registered) nothing is saved, but the
  // window still goes.
  try {
    // The framework is still null when start-up failed before making it.
    if (framework_ && framework_->GraphicsOpen()) framework_->CloseGraphics();
  } catch (const std::exception& error) {
    ReportError(error.what());
  }
  platform::CloseAudio();
  // The lock goes last, after the save in EndProgram, so a second copy cannot start while that
  // save is under way.
  platform::ReleaseSingleInstance();
  return code;
}

int MainProgram::EndProgram(int code) {
  if (!handlerRegistered_ || shutDownRuns_ > 0) return code;
  // Counted before the work starts, so a display lost during ShutDown, or an error inside it, does
  // not start a second save.
  ++shutDownRuns_;
  try {
    ShutDown();
  } catch (const ExitRequest&) {
    // Already ending.
  } catch (const std::exception& error) {
    ReportError(error.what());
    return -1;
  } catch (...) {
    ReportError("Unknown error");
    return -1;
  }
  return code;
}

void MainProgram::Startup() {
  // One-time initialisation: paths are relative to the program, and the signal
  // handlers that turn SIGINT, SIGTERM and SIGHUP into a close request are armed.
  if (settings_.enterProgramFolder) platform::EnterProgramFolder();
  platform::PumpEvents();

  framework_ = Framework::Create(2);
  gameData_ = GameData::Create();
  // Tested before the data is loaded and before the handler is registered, so this exit saves
  // nothing and leaves the running copy's files alone.
  if (framework_->AlreadyRunning(settings_.lockFolder)) throw ExitRequest{0};

  platform::OpenAudio();
  gameData_->CreateLists();
  gameData_->LoadData();

  // Valid only after LoadData, as the display is opened with the player's stored settings.
  const Options& options = *gameData_->options;
  framework_->OpenDisplay(options.GetGraphicsDriver(), options.GetScreenDepth(), options.GetScreenMode());
  framework_->CreateLists();
  framework_->PushScreen(SplashScreen::Create(framework_, gameData_, 0, settings_.screenAfterSplash), 1);
  // Set once loading has succeeded; an earlier failure must not overwrite the files with
  // half-loaded data.
  handlerRegistered_ = true;
  // Without its display the game cannot reach the end of a pass; it saves at once.
  platform::SetDisplayLostHandler([this] { EndWithoutDisplay(); });
  autoPause_ = AutoPause();
}

void MainProgram::RunLoop() {
  while (framework_->KeepRunning()) {
    Pass();
    if (settings_.afterPass) settings_.afterPass(*this);
  }
}

void MainProgram::Pass() {
  Framework& fw = *framework_;
  // With drawEvery 3, passes 0, 3 and 6 draw. The first test also keeps 0 away from the modulo.
  // The choice is made once, so clearing, drawing and flipping agree within a pass.
  const bool draw = settings_.drawEvery <= 1 || passes_ % settings_.drawEvery == 0;
  fw.WaitFrame();
  if (draw) fw.ClearScreen();
  fw.InputStep();
  const int steps = fw.TakeSteps();
  // Input is read once per pass, so when three steps are due all three work from the same
  // InputStep.
  for (int i = 0; i < steps; ++i) fw.UpdateStep();
  fw.CountFrame();
  if (draw) {
    fw.DrawStep();
    fw.FlipDisplay();
  }
  ++passes_;
  // Looked at after the pass has been counted; the throw skips the auto-pause step and the
  // afterPass callback.
  if (platform::In().TerminateRequested()) throw ExitRequest{0};
  AutoPauseStep();
}

void MainProgram::AutoPauseStep() {
  platform::Input& in = platform::In();
  bool minimised = false;
  if (settings_.windowMinimised) {
    minimised = settings_.windowMinimised();
  } else {
    // The window is asked for on every pass: a change of graphics mode makes a new one.
    const uint32_t window = platform::ActiveWindow();
    // Without a window (0) the game does not count as minimised.
    minimised = window != 0 && IsWindowMinimized(window);
  }
  const auto action = autoPause_.Step(in.Suspended(), minimised, framework_->GetNoAutoPause() != 0, [&in] {
    // Both buttons are read before adding; a short-circuit || would skip the right one whenever
    // the left had hits.
    const int left = in.MouseHit(1);
    const int right = in.MouseHit(2);
    return left + right > 0;
  });
  // Clock, sounds and music change together; any other action leaves them as they are.
  if (action == AutoPause::Action::kPause) {
    framework_->SetPaused(1);
    gameData_->PauseSounds();
    gameData_->PauseMusic();
  } else if (action == AutoPause::Action::kResume) {
    framework_->SetPaused(0);
    gameData_->ResumeSounds();
    gameData_->ResumeMusic();
  }
}

void MainProgram::ShutDown() {
  // Comes first because the clips must still be in their lists to be stopped. If it throws, the
  // two steps below are skipped and Run closes the graphics if they are still open.
  SilenceAndSave();
  gameData_->FreeLists();
  framework_->CloseDisplay();
}

void MainProgram::SilenceAndSave() {
  gameData_->StopSounds();
  gameData_->StopMusic();
  gameData_->SaveData();
}

void MainProgram::EndWithoutDisplay() {
  // The same guard as in EndProgram, so whichever of the two comes first does the saving.
  if (!handlerRegistered_ || shutDownRuns_ > 0) return;
  ++shutDownRuns_;
  try {
    SilenceAndSave();
  } catch (const std::exception& error) {
    ReportError(error.what());
  }
}
