#pragma once
#include <memory>

#include "panels/menu_panel.h"

// "Are you sure you want to quit the game?". Yes ends the program through the main
// loop's normal end, whose end handler stops the sounds and saves every data file; No
// and the close box only close the question. Every way out gives result 1.
class QuitPanel : public MenuPanel {
 public:
  static std::shared_ptr<QuitPanel> Create(const std::shared_ptr<Framework>& framework,
                                           const std::shared_ptr<GameData>& gameData);
  void Load() override;
  void Unload() override;
  void Update() override { RunChain(); }
  void Close() override;

  HoverButton& GetYesButton() { return yes_; }
  HoverButton& GetNoButton() { return no_; }
  HoverButton& GetCloseBox() { return closeBox_; }
  const std::shared_ptr<BitmapText>& GetMessage() const { return message_; }

 private:
  HoverButton yes_, no_, closeBox_;
  std::shared_ptr<StaticImage> title_, exitPicture_;
  std::shared_ptr<BitmapText> message_;
};
