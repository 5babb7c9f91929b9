/*
 * Hides a change of screens behind four slimes. StartSlimesIn queues the closing tweens and the
 * sounds; Input then waits for the curtain, starts the opening tweens and makes the one stack
 * change chosen by the flags. The tweens belong to the framework, so they can go on after this
 * screen has left the top. SetScreens and the flags must be set before the closing ends, and Input
 * drops both screens after use.
 */
#include "shell/transition_screen.h"

#include "foundation/asset_manifest.h"
#include "foundation/audio_clip.h"
#include "foundation/is_null.h"
#include "platform/error.h"
#include "scene/effect.h"
#include "scene/move_tweens.h"
#include "scene/property_tweens.h"
#include "scene/static_image.h"
#include "shell/framework.h"
#include "shell/game_data.h"

namespace {

// At this scale the slime's opaque core, with half-axes of 150 and 110 pixels, grows to 345 and
// 253. The art tests check that core, so picture and scale must change together.
constexpr float kClosedScale = 2.3f;
constexpr int kCloseSteps = 40;
constexpr int kCloseEase = 29;  // bounce out
constexpr int kOpenSteps = 80;
constexpr int kOpenEase = 4;  // cubic in
constexpr float kOpenY = 900.0f;
constexpr int kCurtainDelayMs = 500;

}  // namespace

std::shared_ptr<TransitionScreen> TransitionScreen::Create(const std::shared_ptr<Framework>& framework,
                                                           std::shared_ptr<GameData> gameData, int) {
  auto screen = std::make_shared<TransitionScreen>();
  screen->framework_ = framework;
  screen->gameData_ = std::move(gameData);
  return screen;
}

std::shared_ptr<Framework> TransitionScreen::Fw() const {
  std::shared_ptr<Framework> framework = framework_.lock();
  if (IsNull(framework)) throw GameError("The transition screen outlived the framework");
  return framework;
}

// For the operations that cannot work without the old screen. Draw locks the pointer itself
// instead and just paints nothing when the screen is gone.
std::shared_ptr<Screen> TransitionScreen::From() const {
  std::shared_ptr<Screen> from = fromScreen_.lock();
  if (IsNull(from)) throw GameError("The transition has no screen to leave");
  return from;
}

// Looks the clips up once. The splash screen calls this after the last load stage.
void TransitionScreen::Start() {
  slimeSound_ = gameData_->GetSound(kSoundSlime);
  titleVoice_ = gameData_->GetVoice(kVoiceWimsels);
}

void TransitionScreen::SetScreens(const std::shared_ptr<Screen>& fromScreen,
                                  std::shared_ptr<Screen> toScreen) {
  fromScreen_ = fromScreen;  // held weakly
  toScreen_ = std::move(toScreen);
}

void TransitionScreen::StartSlimesIn() {
  std::shared_ptr<Framework> fw = Fw();
  // An earlier opening leaves the slimes enlarged and at y 900, so they are reset before they
  // close again.
  fw->ResetSlimes();
  for (const std::shared_ptr<StaticImage>& slime : {fw->slime1, fw->slime2, fw->slime3, fw->slime4}) {
    auto tween = ScaleToTween::Create(slime, kClosedScale, kClosedScale, kCloseSteps, kCloseEase, {0, 0}, 0,
                                      kCurtainDelayMs);
    fw->AddEffect(tween);
    // The four tweens have the same steps and delay, so the first one can stand for the whole
    // curtain.
    if (slime == fw->slime1) fw->curtainInTween = tween;
  }
  if (slimeSound_) slimeSound_->Play();
  if (titleVoice_) titleVoice_->Play();
}

void TransitionScreen::StartSlimesOut() {
  std::shared_ptr<Framework> fw = Fw();
  for (const std::shared_ptr<StaticImage>& slime : {fw->slime1, fw->slime2, fw->slime3, fw->slime4}) {
    // The target x is the slime's present x, so it moves straight down.
    auto tween = MoveToTween::Create(slime, float(slime->GetXInt()), kOpenY, kOpenSteps, kOpenEase, {0, 0}, 0,
                                     kCurtainDelayMs);
    fw->AddEffect(tween);
    if (slime == fw->slime1) fw->curtainOutTween = tween;
  }
}

void TransitionScreen::Input() {
  std::shared_ptr<Framework> fw = Fw();
  // While the curtain is closing nothing else happens. A null tween counts as closed.
  if (!IsNull(fw->curtainInTween) && !fw->curtainInTween->IsFinished()) return;
  StartSlimesOut();
  // The first set flag wins, in the order push, pop, replace. With none set the curtain opens and
  // the stack stays as it is.
  if (pushFlag_) {
    Proceed();
  } else if (popFlag_) {
    GoBack();
  } else if (replaceFlag_) {
    Switch();
  }
  // Done with both screens until the next SetScreens; holding them longer would keep
  // the owner of this transition alive through its own child.
  fromScreen_.reset();
  toScreen_ = nullptr;
}

void TransitionScreen::Draw() {
  if (std::shared_ptr<Screen> from = fromScreen_.lock()) from->Draw();
}

void TransitionScreen::Switch() {
  // ScreenStack::Replace tells neither screen, so the new one is resumed here. toScreen_ must not
  // be null.
  toScreen_->Resume();
  Fw()->ReplaceScreen(toScreen_);
}

void TransitionScreen::Proceed() {
  // The transition is the top at this point, not the screen being left, so that one is paused by
  // hand.
  From()->Pause();
  toScreen_->Resume();
  Fw()->PushScreen(toScreen_, 0);
}

// On the way back the transition has already taken the old screen's place, so popping it uncovers
// the screen below. The old screen is off the stack by then and is reset and paused directly.
void TransitionScreen::GoBack() {
  std::shared_ptr<Screen> from = From();
  from->Reset();
  from->Pause();
  Fw()->PopScreen();
}
