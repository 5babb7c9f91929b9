#pragma once
#include <memory>

#include "panels/menu_panel.h"

// The question at the start of a Classic or Arcade game when the player's saved game
// holds one: Yes (2) continues it, No (1) starts afresh. There is no close box, so the
// player must choose.
class ContinuePanel : public MenuPanel {
 public:
  static std::shared_ptr<ContinuePanel> Create(const std::shared_ptr<Framework>& framework,
                                               const std::shared_ptr<GameData>& gameData);
  void Load() override;
  void Unload() override;
  void Update() override { RunChain(); }
  void Close() override;

  // Removes the player at the panel's player index from the profile store.
  void RemovePlayer();
  void SetPlayerIndex(int index) { playerIndex_ = index; }
  int GetPlayerIndex() const { return playerIndex_; }

  HoverButton& GetYesButton() { return yes_; }
  HoverButton& GetNoButton() { return no_; }
  const std::shared_ptr<BitmapText>& GetMessage() const { return message_; }

 private:
  HoverButton yes_, no_;
  std::shared_ptr<StaticImage> title_;
  std::shared_ptr<BitmapText> message_;
  int playerIndex_ = 0;
};
