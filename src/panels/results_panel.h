#pragma once
#include <array>
#include <memory>
#include <string>

#include "panels/menu_panel.h"

class AnimImage;
class AudioClip;
class BitmapText;
class Effect;
class HighscoresPanel;
class Layer;
class StaticImage;

// The end of a Classic or Arcade game: the modes as a title, the figures of the game,
// the pieces popped per colour, a blinking notice with a voice when the score entered
// the top ten, and the ways on (play again, main menu, or the high-score table of the
// game just played with the new row in yellow).
class ResultsPanel : public MenuPanel {
 public:
  static constexpr int kColours = 8;

  static std::shared_ptr<ResultsPanel> Create(std::shared_ptr<Framework> framework,
                                              std::shared_ptr<GameData> gameData);

  void Update() override;
  void Load() override;
  void Unload() override;
  void UpdateState() override;
  void Draw() override;
  void Close() override;
  // The symbol layer slides and fades with the other three.
  void OpenFromBottom(int y) override { SlideIn(y); }
  void FadeOut() override { SlideOut(); }
  void SlideIn(int y);
  void SlideOut();

  void ResetButtonScales();
  void CreateChildren();
  void FreeChildren();
  void UpdateChildren();
  void UpdateChildStates();
  void DrawChildren();
  bool IsChildVisible() const;
  bool IsChildShown() const { return IsChildVisible(); }

  void SetTitle(const std::string& gameMode, const std::string& timeMode);
  void SetStats(int score, int level, const std::string& timeText, int bestCombo, int bestCascade);
  void SetPopped(int c1, int c2, int c3, int c4, int c5, int c6, int c7, int c8, int locked);
  void ShowNewHighscore(int flag);
  // The game's place in its local table, 0 to 19, or -1 when it did not enter: the
  // notice for the top ten, and the rank (position + 1, else 0) the high-score child marks.
  void ShowTablePosition(int position);

  int GetNewEntryRank() const { return newEntryRank_; }
  void SetNewEntryRank(int rank) { newEntryRank_ = rank; }
  int IsVoicePending() const { return voicePending_; }

  const std::shared_ptr<HighscoresPanel>& GetHighscoresPanel() const { return highscoresPanel_; }
  const std::shared_ptr<Layer>& GetSymbolLayer() const { return symbolLayer_; }
  const std::shared_ptr<StaticImage>& GetPlayAgainButton() const { return playAgainButton_; }
  const std::shared_ptr<StaticImage>& GetMainMenuButton() const { return mainMenuButton_; }
  const std::shared_ptr<StaticImage>& GetHighscoresButton() const { return highscoresButton_; }
  const std::shared_ptr<StaticImage>& GetCloseBox() const { return closeBox_; }
  const std::shared_ptr<BitmapText>& GetTitleText() const { return titleText_; }
  const std::shared_ptr<BitmapText>& GetStatsText() const { return statsText_; }
  // 0 to 7 colours 1 to 8, 8 the locked pieces.
  const std::shared_ptr<BitmapText>& GetCountText(int i) const { return counts_[size_t(i)]; }
  const std::shared_ptr<BitmapText>& GetNewHighscoreText() const { return newHighscoreText_; }
  const std::shared_ptr<Effect>& GetFlash() const { return flash_; }
  const std::shared_ptr<AnimImage>& GetPiece(int colour) const { return pieces_[size_t(colour - 1)]; }

  using MenuPanel::MenuPanel;

 private:
  void OpenHighscores();

  std::shared_ptr<Layer> symbolLayer_;
  std::shared_ptr<StaticImage> playAgainButton_, mainMenuButton_, highscoresButton_, closeBox_, title_;
  std::shared_ptr<StaticImage> playAgainLabel_, mainMenuLabel_, highscoresLabel_;
  std::shared_ptr<BitmapText> titleText_, statsText_;
  std::array<std::shared_ptr<BitmapText>, 9> counts_;
  std::shared_ptr<BitmapText> newHighscoreText_;
  std::array<std::shared_ptr<AnimImage>, kColours> pieces_;
  std::array<std::shared_ptr<AnimImage>, kColours> symbols_;
  std::shared_ptr<StaticImage> lockIcon_;
  std::shared_ptr<AudioClip> voice_;
  std::shared_ptr<HighscoresPanel> highscoresPanel_;
  std::shared_ptr<Effect> flash_;
  std::string gameModeText_, timeModeText_;
  int newEntryRank_ = 0;
  int voicePending_ = 1;
};
