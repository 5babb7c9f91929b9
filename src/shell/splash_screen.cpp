/*
 * Shows the start-up pictures, then loads the game data behind a progress bar and hands over to
 * the next screen. Start builds the layers and reads both picture lists. After that, Input
 * advances the work, Update sizes the bar and Draw paints the current phase. The phases share a
 * few fields: Draw stamps splashStartMs_, Input compares it with the clock, and stage_ links
 * loading to the bar width. Start has to run before Draw or Update, since both use objects it
 * makes. Leave releases the pictures and layers again.
 */
#include "shell/splash_screen.h"

#include <algorithm>

#include "foundation/is_null.h"
#include "platform/error.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "scene/base_image.h"
#include "scene/layer.h"
#include "scene/layer_stack.h"
#include "scene/static_image.h"
#include "shell/framework.h"
#include "shell/game_data.h"
#include "shell/start_list.h"
#include "shell/transition_screen.h"

namespace {

constexpr const char* kLogoPicture = "../../Images/Quorvane_Logo_Large.png";
constexpr const char* kBarPicture = "../../Images/Load_Bar.png";
constexpr float kBarX = 100, kBarY = 500;

}  // namespace

std::shared_ptr<SplashScreen> SplashScreen::Create(const std::shared_ptr<Framework>& framework,
                                                   std::shared_ptr<GameData> gameData, int,
                                                   ScreenFactory next) {
  auto screen = std::make_shared<SplashScreen>();
  screen->framework_ = framework;
  // Kept weakly, since a strong pointer to itself would stop the screen from ever being freed.
  // Proceed needs it to pass this screen on as a shared_ptr.
  screen->self_ = screen;
  screen->gameData_ = std::move(gameData);
  screen->next_ = std::move(next);
  return screen;
}

// The returned shared_ptr keeps the framework alive for as long as the caller holds it.
std::shared_ptr<Framework> SplashScreen::Fw() const {
  std::shared_ptr<Framework> framework = framework_.lock();
  if (IsNull(framework)) throw GameError("The splash screen outlived the framework");
  return framework;
}

void SplashScreen::Start() {
  std::shared_ptr<Framework> fw = Fw();
  const int w = fw->GetWidth(), h = fw->GetHeight();
  layers_ = LayerStack::Create(0, 0, w, h, 0);
  layerBack_ = Layer::Create(0, 0, w, h, 100);
  layerBar_ = Layer::Create(0, 0, w, h, 150);

  logo_ = StaticImage::Create(BaseImage::LoadImage(kLogoPicture), nullptr, 0, 0, 50);
  logo_->SetBlend(platform::kBlendAlpha);
  // Track and fill use the same image at the same place. They sit in separate layers so that the
  // viewport clips only the fill, while the track stays visible at full length and 0.4 alpha.
  std::shared_ptr<platform::Image> bar = BaseImage::LoadImage(kBarPicture);
  barTrack_ = StaticImage::Create(bar, nullptr, kBarX, kBarY, 100);
  barTrack_->SetBlend(platform::kBlendAlpha);
  barTrack_->SetAlpha(0.4f);
  barFill_ = StaticImage::Create(bar, nullptr, kBarX, kBarY, 110);
  barFill_->SetBlend(platform::kBlendAlpha);
  layerBack_->Add(logo_);
  layerBack_->Add(barTrack_);
  layerBar_->Add(barFill_);
  // The fill shows through a viewport that widens by one step per finished stage.
  layerBar_->SetViewport(int(kBarX), int(kBarY), 0, bar->Height());
  layers_->Add(layerBack_);
  layers_->Add(layerBar_);

  // This pointer state and the two settings below hold for the whole splash and loading time;
  // Proceed turns all three back.
  if (fw->handPointer) fw->handPointer->SetVisible(0);
  fw->SetShowSystemPointer(1);
  // Loading stalls whole frames; minimising then must not pause the game.
  fw->SetNoAutoPause(1);
  ReadImageLists();
}

// The pictures keep the order of the list, and that is the order in which the splash phase shows
// them. An error from reading the list passes straight through to the caller of Start.
std::shared_ptr<DLinkedList<StaticImage>> SplashScreen::LoadList(const char* list, const char* folder,
                                                                 int blend) {
  auto images = DLinkedList<StaticImage>::Create();
  for (const StartPicture& picture : ReadStartList(list)) {
    auto image = StaticImage::Create(BaseImage::LoadImage(folder + picture.file), nullptr, float(picture.x),
                                     float(picture.y), 90);
    image->SetBlend(blend);
    images->AddLast(image);
  }
  return images;
}

void SplashScreen::ReadImageLists() {
  logoImages_ = LoadList(kLogoList, "Logo/", platform::kBlendAlpha);
  splashImages_ = LoadList(kSplashList, "Splash/", platform::kBlendSolid);
  splashStartMs_ = -1;
  showingSplash_ = 1;
}

void SplashScreen::Input() {
  std::shared_ptr<Framework> fw = Fw();
  // A picture that was never drawn has no start time and cannot expire. One first drawn at 5000 ms
  // stays at 7000 and expires at the first Input after that.
  if (showingSplash_ && splashStartMs_ >= 0 && fw->GetTime() > splashStartMs_ + kSplashShowMs) {
    // The last picture is not removed: it ends the splash phase (an empty list shows
    // nothing for one phase).
    if (splashImages_->Count() < 2) {
      showingSplash_ = 0;
    } else {
      // With three pictures, the first two timeouts each remove one and the third ends the phase.
      // Setting the time back to -1 lets the next picture count its own 2000 ms from its first
      // drawing.
      splashImages_->RemoveFirst()->FreeImages();
      splashStartMs_ = -1;
    }
  }
  // These are separate tests, not an else chain: the call that ends the splash phase also loads
  // the first stage, and the call that finds loading done also hands over.
  if (!showingSplash_) LoadStep();
  if (loadingDone_) Proceed();
}

// Runs one stage per call. With six stages, calls one to six load stages 0 to 5, and the seventh
// only sets loadingDone_.
void SplashScreen::LoadStep() {
  if (stage_ < GameData::kLoadStages) {
    gameData_->LoadStage(stage_);
  } else {
    loadingDone_ = 1;
  }
  ++stage_;
}

void SplashScreen::Update() {
  // stage_ ends one above the stage count, so it is capped: six finished stages give 600 pixels,
  // and the final value of 7 still gives 600.
  layerBar_->SetViewportWidth(std::min(stage_, GameData::kLoadStages) * kBarStepPixels);
}

void SplashScreen::Draw() {
  if (showingSplash_) {
    // The clock starts here and not in Start, so each picture gets its time from when it is really
    // on screen. An empty list is stamped too, or its phase would never end.
    if (splashStartMs_ < 0) splashStartMs_ = Fw()->GetTime();
    if (!splashImages_->IsEmpty()) splashImages_->First()->Draw();
    return;
  }
  // The transition also calls this Draw while its curtain closes, so the logo and the bar stay
  // visible behind the slimes.
  layers_->Draw();
  DrawLogoImages();
}

void SplashScreen::DrawLogoImages() {
  for (const auto& image : *logoImages_) image->Draw();
}

// The order matters: both screens must exist before the transition is given them, and the curtain
// must be closing before the transition gets input, because it takes a missing closing tween for a
// closed curtain.
void SplashScreen::Proceed() {
  std::shared_ptr<Framework> fw = Fw();
  if (fw->handPointer) fw->handPointer->SetVisible(1);
  fw->SetShowSystemPointer(0);
  fw->SetNoAutoPause(0);
  CreateMenus();
  transition_->SetScreens(self_.lock(), mainMenu_);
  // All flags are cleared first because the transition tests push and pop before replace, so an
  // old flag would win over the one set here.
  transition_->SetAllFlags(0);
  transition_->SetReplaceFlag(1);
  transition_->StartSlimesIn();
  fw->PushScreen(transition_, 0);
}

void SplashScreen::CreateMenus() {
  std::shared_ptr<Framework> fw = Fw();
  // Without a screen to move to the game could only stop at the loader.
  if (!next_) throw GameError("The splash screen has no screen to hand over to");
  mainMenu_ = next_(fw, gameData_);
  if (IsNull(mainMenu_)) throw GameError("The screen after the splash could not be made");
  // The menu is started here, before it is on the stack, because the transition's Switch only
  // resumes it.
  mainMenu_->Start();
  transition_ = TransitionScreen::Create(fw, gameData_, 0);
  transition_->Start();
}

void SplashScreen::GoBack() { Fw()->PopScreen(); }

void SplashScreen::FreeLogoImages() {
  // Null before Start and after an earlier release, so a second call does nothing.
  if (IsNull(logoImages_)) return;
  for (const auto& image : *logoImages_) image->FreeImages();
  logoImages_ = nullptr;
}

void SplashScreen::FreeSplashImages() {
  if (IsNull(splashImages_)) return;
  for (const auto& image : *splashImages_) image->FreeImages();
  splashImages_ = nullptr;
}

// The menu and the transition are kept; only what Start built for this screen's own drawing is let
// go.
void SplashScreen::Leave() {
  FreeLogoImages();
  FreeSplashImages();
  if (layers_) layers_->Clear();
  layers_ = nullptr;
  layerBack_ = layerBar_ = nullptr;
  logo_ = barTrack_ = barFill_ = nullptr;
}
