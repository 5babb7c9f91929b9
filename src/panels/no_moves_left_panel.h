#pragma once
#include <memory>

#include "panels/menu_panel.h"

// Shown when the board has no move left: the Scramble button (and the close box, which
// means the same) give result 1, and the screen scrambles the board.
class NoMovesLeftPanel : public MenuPanel {
 public:
  static std::shared_ptr<NoMovesLeftPanel> Create(const std::shared_ptr<Framework>& framework,
                                                  const std::shared_ptr<GameData>& gameData);
  void Load() override;
  void Unload() override;
  void Update() override { RunChain(); }
  void Close() override;

  // The message with the count of scrambles left (Classic and Arcade).
  void SetScramblesLeft(int n);
  // The message without a count (Relax has no limit).
  void HideScramblesLeft();

  HoverButton& GetScrambleButton() { return scramble_; }
  HoverButton& GetCloseBox() { return closeBox_; }
  const std::shared_ptr<BitmapText>& GetMessage() const { return message_; }

 private:
  HoverButton scramble_, closeBox_;
  std::shared_ptr<StaticImage> title_;
  std::shared_ptr<BitmapText> message_;
};
