#pragma once
#include <array>
#include <memory>
#include <string>

#include "panels/menu_panel.h"

class AudioClip;
class BitmapText;
class HighScoreTable;
class ResetScoresPanel;
class StaticImage;

// The top ten rows of one high-score table at a time. Tabs choose the game mode and
// the time mode; Reset Scores asks the reset question as a child panel. The world-wide
// view (downloaded tables, stepped one exchange step per frame) sits behind a switch
// that the game leaves off: the bottom row then holds only the exit and Reset Scores.
class HighscoresPanel : public MenuPanel {
 public:
  static constexpr int kRows = 10;
  enum View { kLocalView = 1, kWorldView = 2 };
  // The four local tables in the order of the highlight marks.
  enum Mark { kArcadeNormal = 0, kArcadeSpeed = 1, kClassicNormal = 2, kClassicSpeed = 3 };

  static std::shared_ptr<HighscoresPanel> Create(std::shared_ptr<Framework> framework,
                                                 std::shared_ptr<GameData> gameData, int worldWide = 0);

  void Update() override;
  void Load() override;
  void Unload() override;
  void UpdateState() override;
  void Draw() override;
  void Close() override;
  // Opening from the main menu refills the rows first, so scores entered since the
  // panel last filled them show at once.
  void OpenFromBottom(int y) override;

  void CreateChildren();
  void FreeChildren();
  void UpdateChildren();
  void UpdateChildStates();
  void DrawChildren();
  bool IsChildVisible() const;
  // The plain columns: ranks 1 to 10 with the highlighted line left empty. A table
  // shorter than ten rows shows the rows it has.
  void FormatRows(const HighScoreTable* table, int highlightRank);
  // The yellow columns: only the highlighted line.
  void FormatRowsAlt(const HighScoreTable* table, int highlightRank);
  void FillTable();

  int GetView() const { return view_; }
  void SetView(int view) { view_ = view; }
  int GetHighlightRank() const { return highlightRank_; }
  void SetHighlightRank(int rank) { highlightRank_ = rank; }
  int GetHighlightAccepted() const { return highlightAccepted_; }
  int GetHighlightMark(int mark) const { return marks_[size_t(mark)]; }
  void SetHighlightMark(int mark, int flag) { marks_[size_t(mark)] = flag; }
  int IsWorldWide() const { return worldWide_; }
  int IsDownloading() const { return downloading_; }
  int IsDownloaded() const { return downloaded_; }
  // The game mode (1 Arcade, 2 Classic) and time mode (1 Normal, 2 Speed) whose
  // markers are shown.
  int SelectedGameMode() const;
  int SelectedTimeMode() const;
  bool AllTimeSelected() const;
  // Shows one exit label and hides the other (the hosts' preparation).
  void ShowReturnLabel(bool returnLabel);
  void ShowMainMenuLabel() { ShowReturnLabel(false); }

  const std::shared_ptr<ResetScoresPanel>& GetResetPanel() const { return resetPanel_; }
  // Tabs: 0 Classic, 1 Arcade, 2 Normal, 3 Speed, 4 All Time, 5 Daily.
  const std::shared_ptr<StaticImage>& GetMarker(int tab) const { return markers_[size_t(tab)]; }
  const std::shared_ptr<StaticImage>& GetTabLabel(int tab) const { return tabLabels_[size_t(tab)]; }
  const std::shared_ptr<StaticImage>& GetExitButton() const { return exitButton_; }
  const std::shared_ptr<StaticImage>& GetLocalButton() const { return localButton_; }
  const std::shared_ptr<StaticImage>& GetWorldButton() const { return worldButton_; }
  const std::shared_ptr<StaticImage>& GetResetButton() const { return resetButton_; }
  const std::shared_ptr<StaticImage>& GetCloseBox() const { return closeBox_; }
  const std::shared_ptr<StaticImage>& GetMainMenuLabel() const { return mainMenuLabel_; }
  const std::shared_ptr<StaticImage>& GetReturnLabel() const { return returnLabel_; }
  // Columns: 0 rank, 1 score, 2 name; the highlight copies in the same order.
  const std::shared_ptr<BitmapText>& GetColumn(int column) const { return columns_[size_t(column)]; }
  const std::shared_ptr<BitmapText>& GetHighlightColumn(int column) const {
    return highlightColumns_[size_t(column)];
  }
  const std::shared_ptr<BitmapText>& GetLocalCaption() const { return localCaption_; }
  const std::shared_ptr<BitmapText>& GetWorldCaption() const { return worldCaption_; }
  const std::shared_ptr<BitmapText>& GetDownloadingNotice() const { return downloadingNotice_; }
  const std::shared_ptr<BitmapText>& GetErrorNotice() const { return errorNotice_; }
  const std::shared_ptr<BitmapText>& GetPercentage() const { return percentage_; }

  HighscoresPanel(std::shared_ptr<Framework> framework, std::shared_ptr<GameData> gameData, int worldWide);

 private:
  enum Tab { kClassicTab = 0, kArcadeTab, kNormalTab, kSpeedTab, kAllTimeTab, kDailyTab, kTabs };

  void ShowLocalView();
  void ShowWorldView();
  void DownloadStep();
  // A tab pair: show the chosen marker, hide the other, refill, option sound.
  void SelectTab(int shown, int hidden);
  void SetWorldTabsShown(bool shown);
  void SetHighlightShown(bool shown);
  void HandPointer(bool systemPointer);
  bool ButtonsChain();
  bool HoverChain();
  const std::shared_ptr<StaticImage>& ShownExitLabel() const;

  std::shared_ptr<StaticImage> band_;
  std::array<std::shared_ptr<StaticImage>, kTabs> markers_;
  std::shared_ptr<StaticImage> exitButton_, localButton_, worldButton_, resetButton_;
  std::shared_ptr<StaticImage> closeBox_, title_;
  std::array<std::shared_ptr<StaticImage>, kTabs> tabLabels_;
  std::shared_ptr<StaticImage> mainMenuLabel_, returnLabel_, localLabel_, worldLabel_, resetLabel_;
  std::shared_ptr<BitmapText> localCaption_, worldCaption_;
  std::array<std::shared_ptr<BitmapText>, 3> columns_;
  std::array<std::shared_ptr<BitmapText>, 3> highlightColumns_;
  std::shared_ptr<BitmapText> downloadingNotice_, errorNotice_, percentage_;
  int downloading_ = 0;
  int downloaded_ = 0;
  int step_ = 0;
  int view_ = kLocalView;
  int highlightRank_ = 0;
  int highlightAccepted_ = 1;
  std::array<int, 4> marks_{};
  int worldWide_ = 0;
  std::shared_ptr<ResetScoresPanel> resetPanel_;
};
