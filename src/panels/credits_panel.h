#pragma once
#include <memory>

#include "panels/menu_panel.h"

class Effect;

// The game's credits, centred lines scrolling upward through a fixed window of the
// panel, pass after pass, while the panel is ready. Main Menu and the close box give
// result 1.
class CreditsPanel : public MenuPanel {
 public:
  // Each line of the credits takes this many update steps to scroll by.
  static constexpr int kStepsPerLine = 45;
  static constexpr int kScrollStartY = 250;
  static constexpr int kScrollEndY = -520;

  static std::shared_ptr<CreditsPanel> Create(const std::shared_ptr<Framework>& framework,
                                              const std::shared_ptr<GameData>& gameData);
  void Load() override;
  void Unload() override;
  void Update() override { RunChain(); }
  void UpdateState() override;
  void Draw() override;
  void Close() override;

  // Appends the credits lines to the text.
  void BuildLines();
  bool IsScrolling() const;

  HoverButton& GetMainMenuButton() { return mainMenu_; }
  HoverButton& GetCloseBox() { return closeBox_; }
  const std::shared_ptr<BitmapText>& GetCredits() const { return credits_; }
  const std::shared_ptr<Effect>& GetScrollTween() const { return scrollTween_; }

 private:
  HoverButton mainMenu_, closeBox_;
  std::shared_ptr<StaticImage> title_;
  std::shared_ptr<BitmapText> credits_;
  std::shared_ptr<Effect> scrollTween_;
};
