#pragma once
#include <memory>
#include <string>

#include "shell/frame_pacer.h"
#include "shell/pausable_clock.h"

class Effect;
class EffectList;
class Screen;
class ScreenStack;
class SimpleImage;
class StaticImage;
class TimeCounter;

// The application object, one for the whole run. It owns the graphics mode and frame
// timing, and parts with one job each: the screen stack, the running effects, the
// game clock with the pause (it stands still while the game is paused), and the
// curtain (the four slime sprites); besides them the hand pointer and the game-paused
// picture. The main loop lives in the main program, which calls the step operations
// in a fixed order.
class Framework : public std::enable_shared_from_this<Framework> {
 public:
  static constexpr const char* kWindowTitle = "Wimsels 1.00";
  // Locked for the whole run by the single-instance test: the data folder itself, as
  // two copies that write the same data files must never run at once.
  static constexpr const char* kLockFolder = "Data/";

  static std::shared_ptr<Framework> Create(int runMode);
  Framework();
  virtual ~Framework();

  // 1 when another copy of the game runs on the same data folder (it holds its lock).
  int AlreadyRunning(const std::string& lockFolder = kLockFolder);

  void SetRunMode(int mode) { runMode_ = mode; }
  int GetRunMode() const { return runMode_; }
  int IsRunMode1() const { return runMode_ == 1; }
  int IsRunMode2() const { return runMode_ == 2; }
  int IsRunMode3() const { return runMode_ == 3; }
  void SetShowSystemPointer(int flag) { showSystemPointer_ = flag; }
  int GetShowSystemPointer() const { return showSystemPointer_; }
  // What the platform was last told by InputStep: 1 shown, 0 hidden, -1 not yet.
  int SystemPointerShown() const { return systemPointerShown_; }
  void SetTitle(const std::string& text);

  // The game clock: screens, boards and panels take their time from it.
  void StartClock();
  int GetClockTime() const;
  int GetTime() const;
  // Once per update step: the clock gains the real time only while not paused.
  void SyncClockPause();
  const std::shared_ptr<TimeCounter>& GameClock() const { return clock_.Counter(); }
  int IsAlive() const { return 1; }

  // 1 "DirectX 7", 2 "OpenGL"; other values change nothing.
  void SetDriver(int driver);
  int GetDriver() const { return driver_; }
  void SetGraphicsMode(int width, int height, int depth, int screenMode, int hertz);
  void ChangeGraphicsMode(int driver, int depth, int screenMode);
  void CloseGraphics();
  // Store the value and open the mode again with the kept settings (frame timing stays).
  void SetDepth(int depth);
  void SetScreenMode(int mode);
  void SetBlend(int mode);
  int GetWidth() const { return width_; }
  int GetHeight() const { return height_; }
  int GetDepth() const { return depth_; }
  int GetScreenMode() const { return screenMode_; }
  int GetHertz() const { return hertz_; }
  bool GraphicsOpen() const { return graphicsOpen_; }

  void CreateLists();
  void OpenDisplay(int driver, int depth, int screenMode);
  void CloseDisplay();

  // Main-loop steps, in the order the main program calls them.
  // Sleeps (pumping events) until a whole frame step has passed since the step time.
  void WaitFrame();
  void SetClearColour(int r, int g, int b);
  void ClearScreen();
  void InputStep();
  // The update steps due now; advances the step time (catch-up, bounded after a stall).
  int TakeSteps();
  void UpdateStep();
  // Once per pass: the frames-per-second count.
  void CountFrame();
  void DrawStep();
  void FlipDisplay();

  double GetFrameStepMs() const { return pacer_.StepMs(); }
  int64_t GetNextFrameMs() const { return pacer_.NextFrameMs(); }
  int GetStepsThisPass() const { return stepsThisPass_; }
  int GetFps() const { return fps_.Fps(); }

  void DisableEscapeQuit() { escapeQuits_ = 0; }
  // False while Escape is held down (unless escape-quit is switched off), and once an
  // end of the program has been requested.
  bool KeepRunning() const;
  // Ends the program through the main loop's normal end (the end handler saves once):
  // the rest of the pass neither updates nor draws, and the loop stops after it.
  void RequestExit() { exitRequested_ = 1; }
  int ExitRequested() const { return exitRequested_; }
  void SetPaused(int flag) { clock_.SetPaused(flag); }
  int IsPaused() const { return clock_.IsPaused(); }
  void SetNoAutoPause(int flag) { noAutoPause_ = flag; }
  int GetNoAutoPause() const { return noAutoPause_; }

  // The screen stack; only the top screen is driven.
  void ChangeScreen(std::shared_ptr<Screen> screen);
  void ReplaceScreen(std::shared_ptr<Screen> screen);
  void PushScreen(std::shared_ptr<Screen> screen, int start);
  void PopScreen();
  std::shared_ptr<Screen> TopScreen() const;
  int ScreenCount() const;

  // The running effects, the most recently added first.
  void AddEffect(std::shared_ptr<Effect> effect);
  void FinishLastEffect();
  std::shared_ptr<Effect> GetLastEffect() const;
  void UpdateEffects();
  int EffectCount() const;
  // The list itself, for checks that look at what the running effects act on.
  const std::shared_ptr<EffectList>& GetEffects() const { return effects_; }

  void CreateSlimes();
  void DrawSlimes();
  void ResetSlimes();
  void ResetCursor();

  // Fields other parts of the game use directly.
  std::shared_ptr<StaticImage> handPointer;
  std::shared_ptr<Effect> pointerEffect;
  std::shared_ptr<SimpleImage> pausePicture;
  std::shared_ptr<StaticImage> slime1, slime2, slime3, slime4;
  std::shared_ptr<Effect> curtainInTween;
  std::shared_ptr<Effect> curtainOutTween;

 private:
  void OpenMode();
  std::shared_ptr<Screen> Top() const;

  int runMode_ = 1;
  int escapeQuits_ = 1;
  int exitRequested_ = 0;
  int noAutoPause_ = 0;
  int showSystemPointer_ = 0;
  int systemPointerShown_ = -1;  // what the platform was last told
  PausableClock clock_;
  int driver_ = 1;
  int width_ = 0, height_ = 0, depth_ = 0, screenMode_ = 1, hertz_ = 60;
  bool graphicsOpen_ = false;
  int clearR_ = 0, clearG_ = 0, clearB_ = 0;
  FramePacer pacer_;
  FpsCounter fps_;
  int stepsThisPass_ = 0;
  std::shared_ptr<ScreenStack> screens_;
  std::shared_ptr<EffectList> effects_;
};
