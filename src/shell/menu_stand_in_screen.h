#pragma once
#include <memory>

#include "shell/screen.h"

class AudioClip;
class Framework;
class GameData;
class LayerStack;

// TEMPORARY STAND-IN for the main menu screen, which is not built yet: the splash
// screen hands over to this screen through the real transition. It shows only the
// menu's backdrop and title picture and plays the title music while it is the top.
// Replace it with the main menu (and drop this file) when the menu lands.
class MenuStandInScreen : public Screen {
 public:
  static std::shared_ptr<MenuStandInScreen> Create(const std::shared_ptr<Framework>& framework,
                                                   std::shared_ptr<GameData> gameData, int value);

  void Start() override;
  void Reset() override {}
  void Leave() override;
  // The title music plays while the menu is the top.
  void Resume() override;
  void Pause() override;
  void Input() override {}
  void Update() override {}
  void Draw() override;
  void Switch() override {}
  void Proceed() override {}
  void GoBack() override {}

  // The horizontal offset of the two-piece backdrop for a view of 1 to 3.
  static int BackdropOffset(int variant);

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
