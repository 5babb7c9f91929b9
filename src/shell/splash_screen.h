#pragma once
#include <memory>

#include "foundation/dlinked_list.h"
#include "shell/screen.h"
#include "shell/screen_factory.h"

class Framework;
class GameData;
class Layer;
class LayerStack;
class StaticImage;
class TransitionScreen;

// The first screen: the splash pictures of "Splash/Splash.txt" one after the other,
// 2000 ms each, then the maker's logo, the pictures of "Logo/Logo.txt" and a progress
// bar while the game data loads its assets in six stages, one per frame; then it
// hands over, through the transition, to the screen its factory makes (the main
// menu). It stays at the bottom of the screen stack for the rest of the run.
class SplashScreen : public Screen {
 public:
  static constexpr const char* kLogoList = "Logo/Logo.txt";
  static constexpr const char* kSplashList = "Splash/Splash.txt";
  static constexpr int kSplashShowMs = 2000;
  static constexpr int kBarStepPixels = 100;

  // next makes the screen after the splash (the game's main menu); the hand-over raises
  // an error without one.
  static std::shared_ptr<SplashScreen> Create(const std::shared_ptr<Framework>& framework,
                                              std::shared_ptr<GameData> gameData, int value,
                                              ScreenFactory next = {});

  void Start() override;
  void Reset() override {}
  void Leave() override;
  void Resume() override {}
  void Pause() override {}
  void Input() override;
  void Update() override;
  void Draw() override;
  void Switch() override {}
  void Proceed() override;
  void GoBack() override;

  // Makes and starts the next screen (the main menu) and the transition screen.
  void CreateMenus();
  void LoadStep();
  void ReadImageLists();
  void DrawLogoImages();
  void FreeLogoImages();
  void FreeSplashImages();

  int GetStage() const { return stage_; }
  int IsLoadingDone() const { return loadingDone_; }
  int IsShowingSplash() const { return showingSplash_; }
  int SplashCount() const { return splashImages_ ? splashImages_->Count() : 0; }
  int LogoCount() const { return logoImages_ ? logoImages_->Count() : 0; }
  const std::shared_ptr<Layer>& GetBarLayer() const { return layerBar_; }
  const std::shared_ptr<Screen>& GetMainMenu() const { return mainMenu_; }
  const std::shared_ptr<TransitionScreen>& GetTransition() const { return transition_; }

 private:
  std::shared_ptr<Framework> Fw() const;
  std::shared_ptr<DLinkedList<StaticImage>> LoadList(const char* list, const char* folder, int blend);

  std::weak_ptr<Framework> framework_;
  std::weak_ptr<SplashScreen> self_;
  std::shared_ptr<GameData> gameData_;
  ScreenFactory next_;
  int stage_ = 0;
  int loadingDone_ = 0;
  std::shared_ptr<TransitionScreen> transition_;
  std::shared_ptr<Screen> mainMenu_;
  std::shared_ptr<LayerStack> layers_;
  std::shared_ptr<Layer> layerBack_;
  std::shared_ptr<Layer> layerBar_;
  std::shared_ptr<StaticImage> logo_;
  std::shared_ptr<DLinkedList<StaticImage>> logoImages_;
  std::shared_ptr<DLinkedList<StaticImage>> splashImages_;
  std::shared_ptr<StaticImage> barTrack_;
  std::shared_ptr<StaticImage> barFill_;
  int showingSplash_ = 0;
  // The game-clock time the current picture was first drawn; -1 until then, so the
  // time spent opening the window and loading the pictures is not counted.
  int splashStartMs_ = -1;
};
