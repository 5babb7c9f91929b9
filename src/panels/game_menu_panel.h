#pragma once
#include <memory>

#include "panels/menu_panel.h"

class AudioClip;
class HowToPlayPanel;
class OptionsPanel;
class StaticImage;

// The menu a game screen opens during play: Resume, How To Play, Options and
// Main Menu, with the close box resuming too. How To Play and Options open as
// child panels over it; when a child closes the menu fades back in. Main Menu
// is refused while the host marks that the game is not in its main play state.
class GameMenuPanel : public MenuPanel {
 public:
  // The kind of game the menu belongs to; it picks the how-to-play page.
  enum GameKind { kArcadeGame = 1, kRotateGame = 2, kPuzzleGame = 4 };

  static std::shared_ptr<GameMenuPanel> Create(std::shared_ptr<Framework> framework,
                                               std::shared_ptr<GameData> gameData);

  void Update() override;
  void Load() override;
  void Unload() override;
  void UpdateState() override;
  void Draw() override;
  void Close() override;

  void ResetButtonScales();
  void CreateChildren();
  void FreeChildren();
  void UpdateChildren();
  void UpdateChildStates();
  void DrawChildren();
  bool AnyChildVisible() const;
  bool AnyChildReady() const { return AnyChildVisible(); }

  void SetMainMenuRefused(int flag) { mainMenuRefused_ = flag; }
  int GetMainMenuRefused() const { return mainMenuRefused_; }
  void SetGameKind(int kind) { gameKind_ = kind; }
  int GetGameKind() const { return gameKind_; }

  const std::shared_ptr<HowToPlayPanel>& GetHowToPlayPanel() const { return howToPlayPanel_; }
  const std::shared_ptr<OptionsPanel>& GetOptionsPanel() const { return optionsPanel_; }
  const std::shared_ptr<StaticImage>& GetResumeButton() const { return resumeButton_; }
  const std::shared_ptr<StaticImage>& GetHowToPlayButton() const { return howToPlayButton_; }
  const std::shared_ptr<StaticImage>& GetOptionsButton() const { return optionsButton_; }
  const std::shared_ptr<StaticImage>& GetMainMenuButton() const { return mainMenuButton_; }
  const std::shared_ptr<StaticImage>& GetCloseBox() const { return closeBox_; }

  using MenuPanel::MenuPanel;

 private:
  bool ButtonsChain();
  bool HoverChain();

  std::shared_ptr<StaticImage> resumeButton_, howToPlayButton_, optionsButton_, mainMenuButton_;
  std::shared_ptr<StaticImage> closeBox_, title_;
  std::shared_ptr<StaticImage> resumeLabel_, howToPlayLabel_, optionsLabel_, mainMenuLabel_;
  std::shared_ptr<StaticImage> menuPicture_;
  std::shared_ptr<OptionsPanel> optionsPanel_;
  std::shared_ptr<HowToPlayPanel> howToPlayPanel_;
  int mainMenuRefused_ = 0;
  int gameKind_ = 0;
};
