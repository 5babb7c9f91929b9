/*
 * Shows a two-piece backdrop and a title picture in layers, and ties the title music to being the
 * top screen. Start builds the layers and fetches the music from the game data, so the image and
 * music stages must have run; Resume and Pause only play or pause that clip, and Leave drops
 * everything.
 */
#include "shell/menu_stand_in_screen.h"

#include "foundation/audio_clip.h"
#include "foundation/is_null.h"
#include "platform/graphics.h"
#include "platform/random.h"
#include "scene/base_image.h"
#include "scene/layer.h"
#include "scene/layer_stack.h"
#include "scene/static_image.h"
#include "scene/tiled_image.h"
#include "foundation/asset_manifest.h"
#include "shell/framework.h"
#include "shell/game_data.h"
#include "shell/screen_factory.h"

namespace {

constexpr const char* kTitlePicture = "../../Images/Titles/Title_Wimsels.png";
constexpr int kRightPieceX = 550;

}  // namespace

std::shared_ptr<MenuStandInScreen> MenuStandInScreen::Create(const std::shared_ptr<Framework>& framework,
                                                             std::shared_ptr<GameData> gameData, int) {
  auto screen = std::make_shared<MenuStandInScreen>();
  // Held weakly, because the framework's stack owns its screens and a strong pointer back would
  // form a cycle.
  screen->framework_ = framework;
  screen->gameData_ = std::move(gameData);
  return screen;
}

// Both pieces shift together: variant 2 puts them at -100 and 450, variant 3 at -300 and 250.
int MenuStandInScreen::BackdropOffset(int variant) {
  switch (variant) {
    case 2:
      return -100;
    case 3:
      return -300;
    default:
      return 0;
  }
}

void MenuStandInScreen::Start() {
  ++startCount_;
  std::shared_ptr<Framework> fw = framework_.lock();
  // Falls back to 800 by 600 when the framework is already gone.
  const int w = fw ? fw->GetWidth() : 800, h = fw ? fw->GetHeight() : 600;
  layers_ = LayerStack::Create(0, 0, w, h, 0);
  auto back = Layer::Create(0, 0, w, h, 50);
  auto front = Layer::Create(0, 0, w, h, 150);
  const int offset = BackdropOffset(gameData_->GetRandom()->Rand(1, 3));
  back->Add(TiledImage::Create(gameData_->GetImage(kImageBackdrop01), float(offset), 0, 0));
  back->Add(TiledImage::Create(gameData_->GetImage(kImageBackdrop02), float(offset + kRightPieceX), 0, 0));
  auto title = StaticImage::Create(BaseImage::LoadImage(kTitlePicture), nullptr, 185, 15, 100);
  title->SetBlend(platform::kBlendAlpha);
  front->Add(title);
  layers_->Add(back);
  layers_->Add(front);
  // Only fetched here; playing waits for Resume.
  titleMusic_ = gameData_->GetMusic(kMusicTitle);
}

void MenuStandInScreen::Leave() {
  if (layers_) layers_->Clear();
  // Draw, Resume and Pause test these pointers, so calls after Leave do nothing.
  layers_ = nullptr;
  titleMusic_ = nullptr;
}

void MenuStandInScreen::Resume() {
  ++resumeCount_;
  if (titleMusic_) titleMusic_->Play();
}

void MenuStandInScreen::Pause() {
  if (titleMusic_) titleMusic_->Pause();
}

void MenuStandInScreen::Draw() {
  if (layers_) layers_->Draw();
}

ScreenFactory MenuStandInFactory() {
  // Create ignores its third argument, so the 0 has no effect.
  return [](const std::shared_ptr<Framework>& framework, const std::shared_ptr<GameData>& gameData) {
    return std::static_pointer_cast<Screen>(MenuStandInScreen::Create(framework, gameData, 0));
  };
}
