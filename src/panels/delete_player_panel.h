#pragma once
#include <memory>

#include "panels/menu_panel.h"

// "Are you sure you want to delete this player?": Yes removes the player at the panel's
// player index at once (result 2); No and the close box give 1.
class DeletePlayerPanel : public MenuPanel {
 public:
  static std::shared_ptr<DeletePlayerPanel> Create(const std::shared_ptr<Framework>& framework,
                                                   const std::shared_ptr<GameData>& gameData);
  void Load() override;
  void Unload() override;
  void Update() override { RunChain(); }
  void Close() override;

  void RemovePlayer();
  void SetPlayerIndex(int index) { playerIndex_ = index; }
  int GetPlayerIndex() const { return playerIndex_; }

  HoverButton& GetYesButton() { return yes_; }
  HoverButton& GetNoButton() { return no_; }
  HoverButton& GetCloseBox() { return closeBox_; }
  const std::shared_ptr<BitmapText>& GetMessage() const { return message_; }

 private:
  HoverButton yes_, no_, closeBox_;
  std::shared_ptr<StaticImage> title_;
  std::shared_ptr<BitmapText> message_;
  int playerIndex_ = 0;
};
