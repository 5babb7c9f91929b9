#pragma once
// The screen the shell's own tests hand over to after the splash (the game hands over
// to its main menu, which lives above the shell): the menu backdrop and title, the
// title music while it is the top, and counts of its start and resumes.
#include <memory>

#include "foundation/audio_clip.h"
#include "platform/graphics.h"
#include "platform/random.h"
#include "scene/base_image.h"
#include "scene/layer.h"
#include "scene/layer_stack.h"
#include "scene/static_image.h"
#include "scene/tiled_image.h"
#include "shell/asset_manifest.h"
#include "shell/framework.h"
#include "shell/game_data.h"
#include "shell/screen.h"
#include "shell/screen_factory.h"

namespace wimsels_test {

class AfterSplashScreen : public Screen {
 public:
  static std::shared_ptr<AfterSplashScreen> Create(const std::shared_ptr<Framework>& framework,
                                                   std::shared_ptr<GameData> gameData, int) {
    auto screen = std::make_shared<AfterSplashScreen>();
    screen->framework_ = framework;
    screen->gameData_ = std::move(gameData);
    return screen;
  }

  void Start() override {
    ++startCount_;
    std::shared_ptr<Framework> fw = framework_.lock();
    const int w = fw ? fw->GetWidth() : 800, h = fw ? fw->GetHeight() : 600;
    layers_ = LayerStack::Create(0, 0, w, h, 0);
    auto back = Layer::Create(0, 0, w, h, 50);
    auto front = Layer::Create(0, 0, w, h, 150);
    // One of the backdrop's three views, drawn as the menu draws it.
    const int variant = gameData_->GetRandom()->Rand(1, 3);
    const float offset = variant == 2 ? -100.0f : variant == 3 ? -300.0f : 0.0f;
    back->Add(TiledImage::Create(gameData_->GetImage(kImageBackdrop01), offset, 0, 0));
    back->Add(TiledImage::Create(gameData_->GetImage(kImageBackdrop02), offset + 550, 0, 0));
    auto title = StaticImage::Create(BaseImage::LoadImage("../../Images/Titles/Title_Wimsels.png"), nullptr,
                                     185, 15, 100);
    title->SetBlend(platform::kBlendAlpha);
    front->Add(title);
    layers_->Add(back);
    layers_->Add(front);
    titleMusic_ = gameData_->GetMusic(kMusicTitle);
  }
  void Reset() override {}
  void Leave() override {
    if (layers_) layers_->Clear();
    layers_ = nullptr;
    titleMusic_ = nullptr;
  }
  void Resume() override {
    ++resumeCount_;
    if (titleMusic_) titleMusic_->Play();
  }
  void Pause() override {
    if (titleMusic_) titleMusic_->Pause();
  }
  void Input() override {}
  void Update() override {}
  void Draw() override {
    if (layers_) layers_->Draw();
  }
  void Switch() override {}
  void Proceed() override {}
  void GoBack() override {}

  int GetStartCount() const { return startCount_; }
  int GetResumeCount() const { return resumeCount_; }

 private:
  std::weak_ptr<Framework> framework_;
  std::shared_ptr<GameData> gameData_;
  std::shared_ptr<LayerStack> layers_;
  std::shared_ptr<AudioClip> titleMusic_;
  int startCount_ = 0;
  int resumeCount_ = 0;
};

inline ScreenFactory AfterSplashFactory() {
  return [](const std::shared_ptr<Framework>& framework, const std::shared_ptr<GameData>& gameData) {
    return std::static_pointer_cast<Screen>(AfterSplashScreen::Create(framework, gameData, 0));
  };
}

}  // namespace wimsels_test
