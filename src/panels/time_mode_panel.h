#pragma once
#include <memory>

#include "panels/menu_panel.h"

// Asks for the time mode of a new Classic or Arcade game: Normal gives result 10,
// Speed 20 and the close box 1 (no choice). The host shows the title of the mode
// before opening. Its buttons grow on hover without a sound.
class TimeModePanel : public MenuPanel {
 public:
  static constexpr int kNormal = 10;
  static constexpr int kSpeed = 20;

  static std::shared_ptr<TimeModePanel> Create(const std::shared_ptr<Framework>& framework,
                                               const std::shared_ptr<GameData>& gameData);
  void Load() override;
  void Unload() override;
  void Update() override { RunChain(); }
  void Close() override;

  HoverButton& GetNormalButton() { return normal_; }
  HoverButton& GetSpeedButton() { return speed_; }
  HoverButton& GetCloseBox() { return closeBox_; }
  // The host shows exactly one of the two titles.
  const std::shared_ptr<StaticImage>& GetClassicTitle() const { return classicTitle_; }
  const std::shared_ptr<StaticImage>& GetArcadeTitle() const { return arcadeTitle_; }
  const std::shared_ptr<BitmapText>& GetMessage() const { return message_; }

 private:
  HoverButton normal_, speed_, closeBox_;
  std::shared_ptr<StaticImage> classicTitle_, arcadeTitle_;
  std::shared_ptr<StaticImage> leftWatch_, rightWatch_, cross_, tick_;
  std::shared_ptr<BitmapText> message_;
};
