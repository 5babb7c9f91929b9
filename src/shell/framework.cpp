/*
 * Joins window, input, frame pacing, screen stack, effect list and curtain into the steps a main
 * loop calls. WaitFrame sleeps until a step is due, TakeSteps says how many updates to run,
 * UpdateStep runs one of them, and DrawStep paints the result for FlipDisplay to show. The pause
 * state decides whether the top screen and the effects advance or the pause picture is drawn. Once
 * exitRequested_ is set, updating, drawing and flipping do nothing and KeepRunning returns false.
 * CreateLists has to run before screens or effects are added or stepped.
 */
#include "shell/framework.h"

#include "foundation/is_null.h"
#include "foundation/math_helpers.h"
#include "foundation/time_counter.h"
#include "foundation/window_helpers.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/single_instance.h"
#include "scene/base_image.h"
#include "scene/effect.h"
#include "scene/effect_list.h"
#include "scene/simple_image.h"
#include "scene/static_image.h"
#include "shell/curtain.h"
#include "shell/screen.h"
#include "shell/screen_stack.h"

namespace {

constexpr const char* kHandPicture = "../../Images/Hand.png";
constexpr const char* kPausePicture = "../../Images/Frontdrops/Game_Paused.jpg";

}  // namespace

std::shared_ptr<Framework> Framework::Create(int runMode) {
  auto framework = std::make_shared<Framework>();
  framework->SetRunMode(runMode);
  return framework;
}

Framework::Framework() = default;

Framework::~Framework() = default;

// The lock result is inverted: getting the lock in lockFolder gives 0, failing to get it gives 1.
int Framework::AlreadyRunning(const std::string& lockFolder) {
  return platform::AcquireSingleInstance(lockFolder) ? 0 : 1;
}

void Framework::SetTitle(const std::string& text) { platform::SetWindowTitle(text); }

void Framework::StartClock() { clock_.Start(); }
int Framework::GetClockTime() const { return clock_.Time(); }
int Framework::GetTime() const { return clock_.Time(); }
void Framework::SyncClockPause() { clock_.Sync(); }

void Framework::SetDriver(int driver) {
  // Values other than 1 and 2 are ignored, so the previous driver stays in force.
  if (driver == 1 || driver == 2) driver_ = driver;
}

void Framework::SetGraphicsMode(int width, int height, int depth, int screenMode, int hertz) {
  width_ = width;
  height_ = height;
  depth_ = depth;
  screenMode_ = screenMode;
  hertz_ = hertz;
  // The step is a whole number of milliseconds: 60 hertz gives 1000 / 60 = 16.67, rounded to 17.
  // Zero or negative hertz is timed as 60, which also avoids dividing by zero, while hertz_ keeps
  // the value as given.
  pacer_.Start(platform::Millisecs(), RoundHalfUp(1000.0 / double(hertz > 0 ? hertz : 60)));
  fps_.Start(platform::Millisecs());
  OpenMode();
}

// Works only from the stored fields, so callers set those first and close a display that is
// already open.
void Framework::OpenMode() {
  platform::DisplayMode mode;
  mode.width = width_;
  mode.height = height_;
  // Depth 0 asks the platform for a window.
  mode.depth = screenMode_ == 1 ? depth_ : 0;
  mode.hertz = hertz_;
  mode.driver = driver_;
  platform::OpenDisplay(mode);
  graphicsOpen_ = true;
  // Until the first frame a new window shows whatever the system left in it (white,
  // for a while, on a slow start); a cleared picture goes up at once instead.
  platform::Graphics& g = platform::Gfx();
  g.Cls();
  g.Flip();
  // -1 equals neither 0 nor 1, so the next InputStep sets the pointer's visibility for the new
  // window whatever it was before.
  systemPointerShown_ = -1;
  if (screenMode_ != 1) {
    EnableMinimizeBox();
    CentreWindow(width_, height_);
  }
}

// The display closes first, and the new driver is stored before SetGraphicsMode opens the mode
// with it. Size and hertz carry over, while pacing and the frame count start afresh.
void Framework::ChangeGraphicsMode(int driver, int depth, int screenMode) {
  CloseGraphics();
  SetDriver(driver);
  SetGraphicsMode(width_, height_, depth, screenMode, hertz_);
}

void Framework::CloseGraphics() {
  if (graphicsOpen_) platform::CloseDisplay();
  graphicsOpen_ = false;
}

// Reopens without restarting the pacer, so time spent switching counts as lag in the next
// TakeSteps.
void Framework::SetDepth(int depth) {
  depth_ = depth;
  CloseGraphics();
  OpenMode();
}

void Framework::SetScreenMode(int mode) {
  screenMode_ = mode;
  CloseGraphics();
  OpenMode();
}

void Framework::SetBlend(int mode) { platform::Gfx().SetBlend(mode); }

void Framework::CreateLists() {
  screens_ = ScreenStack::Create();
  effects_ = EffectList::Create();
}

void Framework::OpenDisplay(int driver, int depth, int screenMode) {
  StartClock();
  SetTitle(kWindowTitle);
  SetDriver(driver);
  SetGraphicsMode(800, 600, depth, screenMode, 60);
  SetBlend(platform::kBlendSolid);
  CreateSlimes();
  pausePicture = SimpleImage::Create(BaseImage::LoadImage(kPausePicture), 0, 0);
  const platform::Input& in = platform::In();
  handPointer = StaticImage::Create(BaseImage::LoadImage(kHandPicture), nullptr, float(in.MouseX()),
                                    float(in.MouseY()));
  handPointer->SetBlend(platform::kBlendAlpha);
  handPointer->SetColour(255, 255, 255);
}

// Pictures, screens and effects are released while the display is still open; CloseGraphics comes
// last. The null checks allow a second call or one after a partial start.
void Framework::CloseDisplay() {
  for (const std::shared_ptr<StaticImage>& image : {slime1, slime2, slime3, slime4, handPointer}) {
    if (image) image->FreeImages();
  }
  if (pausePicture) pausePicture->FreeImages();
  if (screens_) screens_->Clear();
  if (effects_) effects_->Clear();
  slime1 = slime2 = slime3 = slime4 = handPointer = nullptr;
  pausePicture = nullptr;
  pointerEffect = curtainInTween = curtainOutTween = nullptr;
  screens_ = nullptr;
  effects_ = nullptr;
  CloseGraphics();
}

void Framework::WaitFrame() {
  platform::PumpEvents();
  // Sleeping rather than spinning keeps an idle game from burning a core; the step
  // still starts within a millisecond of being due.
  for (int64_t now = platform::Millisecs(); !pacer_.FrameDue(now); now = platform::Millisecs()) {
    // With 17 ms steps and 5 ms gone since the last step time, this sleeps 12 ms. The floor of 1
    // ms keeps the loop from spinning, and the clock is read again after each sleep.
    const double left = pacer_.StepMs() - double(now - pacer_.NextFrameMs());
    platform::Delay(left > 1.0 ? int(left) : 1);
  }
}

void Framework::SetClearColour(int r, int g, int b) {
  clearR_ = r;
  clearG_ = g;
  clearB_ = b;
}

void Framework::ClearScreen() {
  platform::Graphics& gfx = platform::Gfx();
  gfx.Cls();
  // A black clear colour needs no rectangle on top of Cls. Other colours are painted with a
  // default draw state, so leftover blend or transform can't affect the fill, and the caller's
  // state is put back afterwards.
  if (clearR_ == 0 && clearG_ == 0 && clearB_ == 0) return;
  const platform::DrawState saved = gfx.State();
  gfx.SetState(platform::DrawState{});
  gfx.SetColor(clearR_, clearG_, clearB_);
  gfx.DrawRect(0, 0, float(gfx.Width()), float(gfx.Height()));
  gfx.SetState(saved);
}

void Framework::InputStep() {
  const platform::Input& in = platform::In();
  // In a window the system pointer appears over the right 20 columns of the 800-wide picture and
  // over rows 0 to 20.
  const bool nearWindowButtons = screenMode_ != 1 && (in.MouseX() >= 780 || in.MouseY() <= 20);
  const int show = (nearWindowButtons || showSystemPointer_) ? 1 : 0;
  if (show != systemPointerShown_) {
    platform::ShowPointer(show != 0);
    systemPointerShown_ = show;
  }
  // The local copy keeps the screen alive even if its own Input takes it off the stack. Input is
  // withheld while paused and while curtainOutTween is still running.
  std::shared_ptr<Screen> top = Top();
  if (!IsPaused() && (IsNull(curtainOutTween) || curtainOutTween->IsFinished())) top->Input();
}

int Framework::TakeSteps() {
  stepsThisPass_ = pacer_.TakeSteps(platform::Millisecs());
  return stepsThisPass_;
}

void Framework::UpdateStep() {
  if (exitRequested_) return;
  std::shared_ptr<Screen> top = Top();
  // Effects advance after the screen and stand still during a pause, when the screen gets Pause
  // instead. The clock sync and the hand below run either way.
  if (!IsPaused()) {
    top->Update();
    UpdateEffects();
  } else {
    top->Pause();
  }
  SyncClockPause();
  if (handPointer) {
    const platform::Input& in = platform::In();
    // The mouse point lies 13 right of and 8 below the hand's position: a mouse at (100, 100) puts
    // the hand at (87, 92).
    handPointer->SetPosition(float(in.MouseX() - 13), float(in.MouseY() - 8));
  }
}

void Framework::CountFrame() { fps_.Frame(platform::Millisecs()); }

// Later drawing covers earlier: the slimes go over the screen and the hand over everything. While
// paused, the pause picture replaces both screen and slimes.
void Framework::DrawStep() {
  if (exitRequested_) return;
  if (IsPaused()) {
    if (pausePicture) pausePicture->Draw();
  } else {
    Top()->Draw();
    DrawSlimes();
  }
  if (handPointer) handPointer->Draw();
}

void Framework::FlipDisplay() {
  if (!exitRequested_) platform::Gfx().Flip();
}

bool Framework::KeepRunning() const {
  if (exitRequested_) return false;
  return !(escapeQuits_ && platform::In().KeyDown(platform::kKeyEscape));
}

void Framework::ChangeScreen(std::shared_ptr<Screen> screen) { screens_->Change(std::move(screen)); }
void Framework::ReplaceScreen(std::shared_ptr<Screen> screen) { screens_->Replace(std::move(screen)); }
void Framework::PushScreen(std::shared_ptr<Screen> screen, int start) {
  screens_->Push(std::move(screen), start);
}
void Framework::PopScreen() { screens_->Pop(); }
std::shared_ptr<Screen> Framework::Top() const { return screens_->Top(); }
// Unlike Top, this can be called before CreateLists or after CloseDisplay, and gives null then or
// when the stack is empty.
std::shared_ptr<Screen> Framework::TopScreen() const {
  return IsNull(screens_) ? nullptr : screens_->TopOrNull();
}
int Framework::ScreenCount() const { return IsNull(screens_) ? 0 : screens_->Count(); }

void Framework::AddEffect(std::shared_ptr<Effect> effect) { effects_->Add(std::move(effect)); }
void Framework::FinishLastEffect() { effects_->FinishLast(); }
std::shared_ptr<Effect> Framework::GetLastEffect() const { return effects_->GetLast(); }
void Framework::UpdateEffects() { effects_->Update(); }
int Framework::EffectCount() const { return IsNull(effects_) ? 0 : effects_->Count(); }

// Passes the addresses of the members, so Curtain can fill the pointers themselves and later calls
// see whichever slimes they hold at that moment.
void Framework::CreateSlimes() { Curtain::Create({&slime1, &slime2, &slime3, &slime4}); }
void Framework::DrawSlimes() { Curtain::Draw({&slime1, &slime2, &slime3, &slime4}); }
void Framework::ResetSlimes() { Curtain::Reset({&slime1, &slime2, &slime3, &slime4}); }

void Framework::ResetCursor() {
  // Finish comes before the reset to white, so a colour set while finishing does not stay on the
  // hand.
  if (!IsNull(pointerEffect)) pointerEffect->Finish();
  pointerEffect = nullptr;
  if (handPointer) handPointer->SetColour(255, 255, 255);
}
