#pragma once
#include <memory>

#include "panels/menu_panel.h"

// The notice after the player left a game for the main menu: the game is saved and
// can be continued. Ok and the close box both give result 1.
class GameSavedPanel : public MenuPanel {
 public:
  static std::shared_ptr<GameSavedPanel> Create(const std::shared_ptr<Framework>& framework,
                                                const std::shared_ptr<GameData>& gameData);
  void Load() override;
  void Unload() override;
  void Update() override { RunChain(); }
  void Close() override;
  // The notice says the game is saved: the data set is written as it opens.
  void FadeIn() override;

  HoverButton& GetOkButton() { return ok_; }
  HoverButton& GetCloseBox() { return closeBox_; }
  const std::shared_ptr<StaticImage>& GetTitle() const { return title_; }
  const std::shared_ptr<BitmapText>& GetMessage() const { return message_; }

 private:
  HoverButton ok_, closeBox_;
  std::shared_ptr<StaticImage> title_;
  std::shared_ptr<BitmapText> message_;
};
