#pragma once
#include <memory>

#include "panels/menu_panel.h"

class AudioClip;
class BitmapText;
class StaticImage;

// The yes/no question behind the high-score panel's Reset Scores button. Yes puts
// every local table back to its built-in rows at once; No and the close box only
// close the question.
class ResetScoresPanel : public MenuPanel {
 public:
  static std::shared_ptr<ResetScoresPanel> Create(std::shared_ptr<Framework> framework,
                                                  std::shared_ptr<GameData> gameData);

  void Update() override;
  void Load() override;
  void Unload() override;
  void Close() override;

  const std::shared_ptr<StaticImage>& GetYesButton() const { return yesButton_; }
  const std::shared_ptr<StaticImage>& GetNoButton() const { return noButton_; }
  const std::shared_ptr<StaticImage>& GetCloseBox() const { return closeBox_; }
  const std::shared_ptr<BitmapText>& GetMessage() const { return message_; }

  using MenuPanel::MenuPanel;

 private:
  std::shared_ptr<StaticImage> yesButton_, noButton_, closeBox_;
  std::shared_ptr<StaticImage> title_, yesLabel_, noLabel_;
  std::shared_ptr<BitmapText> message_;
};
