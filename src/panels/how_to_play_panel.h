#pragma once
#include <array>
#include <memory>
#include <vector>

#include "panels/demo_scripts.h"
#include "panels/menu_panel.h"

class AudioClip;
class BitmapText;
class Effect;
class Player;
class RotateBoard;
class StaticImage;
class SwapBoard;

// The rules in two pages, each with a live demonstration: a hand turns blocks
// on a real 4 x 4 rotate board (page 1) or swaps pieces on a real 4 x 4 swap
// board (page 2) by a fixed script while the matching explanation lights up. A
// tick stores per player whether the tutorial of the page is skipped when a
// game starts.
class HowToPlayPanel : public MenuPanel {
 public:
  static constexpr int kHandX = 135, kHandY = 165;

  static std::shared_ptr<HowToPlayPanel> Create(std::shared_ptr<Framework> framework,
                                                std::shared_ptr<GameData> gameData);

  void Update() override;
  void Load() override;
  void Unload() override;
  void UpdateState() override;
  void Draw() override;
  void Close() override;

  void StoreClassicTick();
  void LoadClassicTick();
  void StoreArcadeTick();
  void LoadArcadeTick();
  void CreateDemoBoards();
  void ResetRotateDemo();
  void ResetSwapDemo();
  void FreeDemoBoards();
  void MoveDemoHand(int dx, int dy);
  void SnapRotateCursor();
  void SnapSwapCursor();
  void SnapSwapSelection();
  void RotateDemoStep();
  void SwapDemoStep();

  // The hosts' choice of page before opening: shows that page's tab picture and
  // text.
  void ChoosePage(int page);
  int GetPage() const;

  int GetRotateDemoStep() const { return rotateStep_; }
  int GetSwapDemoStep() const { return swapStep_; }
  int IsDemoStarted() const { return demoStarted_; }
  int RotateScriptLength() const { return int(rotateScript_.size()); }
  int SwapScriptLength() const { return int(swapScript_.size()); }

  const std::shared_ptr<RotateBoard>& GetRotateBoard() const { return rotateBoard_; }
  const std::shared_ptr<SwapBoard>& GetSwapBoard() const { return swapBoard_; }
  const std::shared_ptr<StaticImage>& GetHand() const { return hand_; }
  const std::shared_ptr<StaticImage>& GetPageTab(int page) const { return page == 1 ? page1Tab_ : page2Tab_; }
  const std::shared_ptr<StaticImage>& GetOkButton() const { return okButton_; }
  const std::shared_ptr<StaticImage>& GetCloseBox() const { return closeBox_; }
  const std::shared_ptr<StaticImage>& GetTickBox() const { return tickBox_; }
  const std::shared_ptr<StaticImage>& GetTickMark() const { return tickMark_; }
  // 0 rotate, 1 swap, 2 multiple matches, 3 bonus.
  const std::shared_ptr<BitmapText>& GetText(int i) const { return texts_[size_t(i)]; }

  using MenuPanel::MenuPanel;

 private:
  enum Text { kRotateText = 0, kSwapText, kMultipleText, kBonusText };

  void BuildRotateScript();
  void BuildSwapScript();
  bool Holds(demo::Wait wait, int ms, bool swapBoard) const;
  void Mark();
  void Highlight(int text, bool on);
  void AllTextsWhite();
  void ChangeTexts(demo::TextChange change, int first);
  void FadeOutDemo(bool swapBoard);
  void FadeHand(float from, float to);
  void DropAll(bool swapBoard, const std::vector<demo::Drop>& drops);
  void SetPageShown(int page);
  std::shared_ptr<Player> CurrentPlayer() const;
  bool HoverEdges();

  std::shared_ptr<RotateBoard> rotateBoard_;
  std::shared_ptr<SwapBoard> swapBoard_;
  int demoStarted_ = 0;
  int rotateStep_ = 0, swapStep_ = 0;
  int stepTime_ = 0;
  std::shared_ptr<StaticImage> upperBand_, lowerBand_, page1Tab_, page2Tab_, okButton_, closeBox_, title_;
  std::shared_ptr<StaticImage> rules1Label_, rules2Label_, okLabel_, mainMenuLabel_, dontShowLabel_;
  std::array<std::shared_ptr<BitmapText>, 4> texts_;
  std::shared_ptr<StaticImage> tickBox_, tickMark_, hand_;
  std::shared_ptr<Effect> handTween_;
  // The hand's last fade; a demo restart ends it so it cannot fight the new
  // fade-in.
  std::shared_ptr<Effect> handFade_;
  std::shared_ptr<AudioClip> pieceSound_;
  std::vector<demo::Step> rotateScript_, swapScript_;
};
