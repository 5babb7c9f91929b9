/*
 * Shows score tables for a chosen game and time mode, from the local store or from a world-wide
 * download. The visible tab markers are the selection itself: clicks change them, and FillTable
 * reads them back to pick the table and writes its rows into text columns. Update deals with the
 * reset child first, then with one download step, then with clicks and hovers. The world-wide
 * switch is fixed at construction and decides the button layout and whether the Local and World
 * buttons work. Everything after Load relies on the images and the child it made.
 */
#include "panels/highscores_panel.h"

#include "data/high_score_table.h"
#include "data/highscores.h"
#include "foundation/audio_clip.h"
#include "foundation/string_utils.h"
#include "panels/reset_scores_panel.h"
#include "scene/bitmap_text.h"
#include "scene/layer.h"
#include "scene/static_image.h"
#include "shell/framework.h"
#include "shell/game_data.h"

namespace {

constexpr int kButtonY = 485, kLabelY = 500;

// One picture of the layout: where it goes with the switch off and on.
struct BottomPlace {
  const char* picture;
  int xOff, xOn, depth;
  bool shownOff;
};
// With the switch on, the four buttons stand 140 apart at 125, 265, 405 and 545. With it off only
// Exit and Reset show, at 265 and 405, the places of Local and World. Labels move by the same 140
// as their buttons, such as 272 to 132 for Main Menu.
constexpr BottomPlace kExit{"Images/UIs/Button_Small_B.png", 265, 125, 260, true};
constexpr BottomPlace kLocal{"Images/UIs/Button_Small_B.png", 265, 265, 270, false};
constexpr BottomPlace kWorld{"Images/UIs/Button_Small_B.png", 405, 405, 280, false};
constexpr BottomPlace kReset{"Images/UIs/Button_Small_B.png", 405, 545, 290, true};
constexpr BottomPlace kMainMenuLabel{"Images/Texts/Text_Small_MainMenu.png", 272, 132, 470, true};
// Over the exit button as the Main Menu label is; the picture is a little narrower.
constexpr BottomPlace kReturnLabel{"Images/Texts/Text_Small_Return.png", 300, 160, 470, true};
constexpr BottomPlace kLocalLabel{"Images/Texts/Text_Small_Local.png", 305, 305, 480, false};
constexpr BottomPlace kWorldLabel{"Images/Texts/Text_Small_WorldWide.png", 415, 415, 490, false};
constexpr BottomPlace kResetLabel{"Images/Texts/Text_Small_ResetScores.png", 412, 552, 500, true};

struct TabPlace {
  const char* label;
  int markerX, labelX, labelY, markerDepth, labelDepth;
  bool markerShown, labelShown;
};
// The order must match the tab constants, which index the markers and labels built from this
// table. The first four tabs form two pairs with one marker shown in each, so the panel starts on
// Classic and Normal. The last two belong to the world view and start hidden.
constexpr TabPlace kTabPlaces[6] = {
    {"Images/Texts/Text_Small_Classic.png", 80, 95, 81, 200, 410, true, true},
    {"Images/Texts/Text_Small_Arcade.png", 185, 200, 85, 210, 420, false, true},
    {"Images/Texts/Text_Small_Normal.png", 297, 313, 82, 220, 430, true, true},
    {"Images/Texts/Text_Small_Speed.png", 403, 420, 85, 230, 440, false, true},
    {"Images/Texts/Text_Small_AllTime.png", 515, 527, 82, 240, 450, false, false},
    {"Images/Texts/Text_Small_Daily.png", 620, 643, 83, 250, 460, false, false},
};
constexpr int kColumnX[3] = {90, 140, 300};
constexpr int kColumnDepth[3] = {120, 130, 140};
// The percentage each exchange step reaches.
constexpr int kStepPercent[6] = {20, 40, 60, 80, 100, 100};

}  // namespace

std::shared_ptr<HighscoresPanel> HighscoresPanel::Create(std::shared_ptr<Framework> framework,
                                                         std::shared_ptr<GameData> gameData, int worldWide) {
  return std::make_shared<HighscoresPanel>(std::move(framework), std::move(gameData), worldWide);
}

HighscoresPanel::HighscoresPanel(std::shared_ptr<Framework> framework, std::shared_ptr<GameData> gameData,
                                 int worldWide)
    : MenuPanel(std::move(framework), std::move(gameData)), worldWide_(worldWide ? 1 : 0) {}

void HighscoresPanel::Load() {
  MakeBackdrop(PanelSize::kLarge);
  band_ = MakeImage("Images/UIs/Pixel.png", 400, 95, 190);
  band_->SetScale(680, 50);
  for (int t = 0; t < kTabs; ++t) {
    const TabPlace& p = kTabPlaces[t];
    markers_[size_t(t)] =
        MakeImage("Images/UIs/Button_Tiny.png", p.markerX, 82, p.markerDepth, p.markerShown);
  }
  // With the switch on, every bottom picture is shown at its xOn place; with it off, shownOff
  // decides.
  auto bottom = [this](const BottomPlace& p, int y) {
    const bool shown = worldWide_ ? true : p.shownOff;
    return MakeImage(p.picture, worldWide_ ? p.xOn : p.xOff, y, p.depth, shown);
  };
  exitButton_ = bottom(kExit, kButtonY);
  localButton_ = bottom(kLocal, kButtonY);
  worldButton_ = bottom(kWorld, kButtonY);
  resetButton_ = bottom(kReset, kButtonY);
  closeBox_ = MakeImage("Images/UIs/Button_Close.png", 725, 35, 300);
  title_ = MakeImage("Images/Texts/Text_Large_Highscores.png", 60, 10, 400);
  for (int t = 0; t < kTabs; ++t) {
    const TabPlace& p = kTabPlaces[t];
    tabLabels_[size_t(t)] = MakeImage(p.label, p.labelX, p.labelY, p.labelDepth, p.labelShown);
  }
  mainMenuLabel_ = bottom(kMainMenuLabel, kLabelY);
  returnLabel_ = bottom(kReturnLabel, kLabelY);
  localLabel_ = bottom(kLocalLabel, kLabelY);
  worldLabel_ = bottom(kWorldLabel, kLabelY);
  resetLabel_ = bottom(kResetLabel, kLabelY);

  localCaption_ = MakeText({"Local"}, 375, 120, 100, 25);
  worldCaption_ = MakeText({"World Wide"}, 350, 120, 110, 25);
  worldCaption_->SetVisible(0);
  for (int c = 0; c < 3; ++c) {
    columns_[size_t(c)] = MakeText({""}, kColumnX[c], 150, kColumnDepth[c], 30);
    // The highlight columns lie exactly over the normal ones, with the same place, depth and line
    // height. A row is written in one set and left blank in the other, so the coloured row fits
    // into the gap.
    highlightColumns_[size_t(c)] = MakeText({""}, kColumnX[c], 150, kColumnDepth[c], 30);
    highlightColumns_[size_t(c)]->SetColour(255, 249, 128);
  }
  // The leading spaces move the shorter line towards the middle of the longer one.
  downloadingNotice_ = MakeText({"Downloading High Scores.", "        Please Wait..."}, 280, 250, 150, 25);
  errorNotice_ = MakeText({"               Download Error!", "Make Sure Your Internet Connection Is On."},
                          200, 250, 160, 25);
  percentage_ = MakeText({"0%"}, 375, 330, 170, 25);
  downloadingNotice_->SetVisible(0);
  errorNotice_->SetVisible(0);
  percentage_->SetVisible(0);

  MenuPanel::Load();
  BottomLayer()->Add(band_);
  MiddleLayer()->Add(localCaption_);
  MiddleLayer()->Add(worldCaption_);
  for (int c = 0; c < 3; ++c) {
    MiddleLayer()->Add(columns_[size_t(c)]);
    MiddleLayer()->Add(highlightColumns_[size_t(c)]);
  }
  MiddleLayer()->Add(downloadingNotice_);
  MiddleLayer()->Add(errorNotice_);
  MiddleLayer()->Add(percentage_);
  for (auto& marker : markers_) TopLayer()->Add(marker);
  for (auto& image : {exitButton_, localButton_, worldButton_, resetButton_, closeBox_, title_}) {
    TopLayer()->Add(image);
  }
  for (auto& label : tabLabels_) TopLayer()->Add(label);
  for (auto& image : {mainMenuLabel_, returnLabel_, localLabel_, worldLabel_, resetLabel_}) {
    TopLayer()->Add(image);
  }
  CentreLayers();
  CreateChildren();
  ClickSound();
  HoverSound();
  OptionSound();
  // Game mode 2 and time mode 1 are Classic and Normal, the two markers shown at the start.
  FormatRows(GetGameData()->highscores->GetLocalTable(2, 1).get(), 0);
}

void HighscoresPanel::Unload() {
  FreeChildren();
  // These are copies under the common base type, so the members keep their pointers until they are
  // cleared below.
  std::shared_ptr<BaseImage> images[] = {
      band_,         exitButton_,    localButton_,       worldButton_, resetButton_, closeBox_,
      title_,        mainMenuLabel_, returnLabel_,       localLabel_,  worldLabel_,  resetLabel_,
      localCaption_, worldCaption_,  downloadingNotice_, errorNotice_, percentage_};
  for (auto& image : images) FreeImage(image);
  for (auto& image : markers_) FreeImage(image);
  for (auto& image : tabLabels_) FreeImage(image);
  for (auto& text : columns_) FreeImage(text);
  for (auto& text : highlightColumns_) FreeImage(text);
  band_ = exitButton_ = localButton_ = worldButton_ = resetButton_ = closeBox_ = title_ = nullptr;
  mainMenuLabel_ = returnLabel_ = localLabel_ = worldLabel_ = resetLabel_ = nullptr;
  localCaption_ = worldCaption_ = downloadingNotice_ = errorNotice_ = percentage_ = nullptr;
  markers_ = {};
  tabLabels_ = {};
  columns_ = {};
  highlightColumns_ = {};
  MenuPanel::Unload();
}

void HighscoresPanel::CreateChildren() {
  resetPanel_ = ResetScoresPanel::Create(GetFramework(), GetGameData());
  resetPanel_->Load();
}

void HighscoresPanel::FreeChildren() {
  if (resetPanel_) resetPanel_->Unload();
  resetPanel_ = nullptr;
}

void HighscoresPanel::UpdateChildren() {
  if (!resetPanel_->IsClosed()) resetPanel_->Update();
}

void HighscoresPanel::UpdateChildStates() { resetPanel_->UpdateState(); }
void HighscoresPanel::DrawChildren() { resetPanel_->Draw(); }
bool HighscoresPanel::IsChildVisible() const { return resetPanel_->IsVisible(); }

void HighscoresPanel::UpdateState() {
  MenuPanel::UpdateState();
  UpdateChildStates();
}

void HighscoresPanel::Draw() {
  MenuPanel::Draw();
  DrawChildren();
}

void HighscoresPanel::Close() {
  MenuPanel::Close();
  // Exit and the close box are the two buttons whose click closes the panel, so these are the ones
  // the pointer may have left enlarged.
  RestScale(ShownExitLabel());
  RestScale(exitButton_);
  RestScale(closeBox_);
}

void HighscoresPanel::OpenFromBottom(int y) {
  // Filled before the panel comes in, so scores added since the last opening are already there.
  // View and tabs stay as they were.
  FillTable();
  MenuPanel::OpenFromBottom(y);
}

const std::shared_ptr<StaticImage>& HighscoresPanel::ShownExitLabel() const {
  return returnLabel_->IsVisible() ? returnLabel_ : mainMenuLabel_;
}

void HighscoresPanel::ShowReturnLabel(bool returnLabel) {
  // Both exit labels are created visible in nearly the same place, so this has to run after Load
  // to leave exactly one of them.
  returnLabel_->SetVisible(returnLabel ? 1 : 0);
  mainMenuLabel_->SetVisible(returnLabel ? 0 : 1);
}

// The numbers do not follow the tab order: Arcade is 1 and Classic 2, while Normal is 1 and Speed
// 2. No other record of the choice exists, so a marker must be switched before the table is
// filled.
int HighscoresPanel::SelectedGameMode() const { return markers_[kArcadeTab]->IsVisible() ? 1 : 2; }
int HighscoresPanel::SelectedTimeMode() const { return markers_[kSpeedTab]->IsVisible() ? 2 : 1; }
bool HighscoresPanel::AllTimeSelected() const { return markers_[kAllTimeTab]->IsVisible(); }

void HighscoresPanel::Update() {
  // Result 2 means the scores were reset. It is tested before the visibility check below, so the
  // table is refreshed even while the child is still on screen. Setting the rank to 0 turns
  // highlighting off for every table, whatever marks_ holds.
  if (resetPanel_->GetResult() == 2) {
    ShowLocalView();
    highlightRank_ = 0;
    highlightAccepted_ = 0;
    SetHighlightShown(false);
    FillTable();
    resetPanel_->SetResult(0);
  }
  if (IsChildVisible()) {
    // Taken before the child runs, since its update may close it.
    const bool childTakes = !resetPanel_->IsClosed();
    UpdateChildren();
    // A child still fading in takes no input: a second click of the one that opened
    // it must not wait for it.
    if (!childTakes) FlushMouse();
    return;
  }
  // One step per update lets the percentage be drawn between steps. Buttons are not tested while
  // the download runs, and the flush below drops the clicks made meanwhile.
  if (downloading_) DownloadStep();
  if (IsReady() && !downloading_) {
    if (!ButtonsChain()) HoverChain();
  }
  FlushMouse();
}

void HighscoresPanel::DownloadStep() {
  // The return value counts only at step 0, where 0 means failure. Later steps go on regardless,
  // and the table then shows whatever rows the store holds.
  const int ok = GetGameData()->WebSyncStep(step_, GetFramework()->IsRunMode3());
  if (step_ == 0 && ok == 0) {
    downloadingNotice_->SetVisible(0);
    percentage_->SetVisible(0);
    errorNotice_->SetVisible(1);
    // downloaded_ stays 0 after an error, so another click on World Wide tries again.
    downloading_ = 0;
    step_ = 0;
    HandPointer(false);
  } else if (step_ == 5) {
    downloadingNotice_->SetVisible(0);
    percentage_->SetVisible(0);
    downloading_ = 0;
    downloaded_ = 1;
    FillTable();
    SetClosed(0);
    HandPointer(false);
  } else {
    percentage_->Clear();
    // The percentage belongs to the step just finished, so it is read before the step is advanced:
    // after step 0 it shows 20%.
    percentage_->SetText(std::to_string(kStepPercent[step_]) + "%");
    ++step_;
  }
}

// True shows the system pointer and hides the drawn hand; false does the opposite. The download
// start passes true, and both of its endings must pass false to bring the hand back.
void HighscoresPanel::HandPointer(bool systemPointer) {
  auto fw = GetFramework();
  fw->SetShowSystemPointer(systemPointer ? 1 : 0);
  if (fw->handPointer) fw->handPointer->SetVisible(systemPointer ? 0 : 1);
}

// Changes captions, tabs and view only; the rows stay until the caller runs FillTable.
void HighscoresPanel::ShowLocalView() {
  SetWorldTabsShown(false);
  localCaption_->SetVisible(1);
  worldCaption_->SetVisible(0);
  view_ = kLocalView;
}

void HighscoresPanel::SetWorldTabsShown(bool shown) {
  for (int t : {kAllTimeTab, kDailyTab}) {
    // Showing the tabs always selects All Time, so Daily is not remembered from an earlier visit
    // to the world view.
    markers_[size_t(t)]->SetVisible(shown && t == kAllTimeTab ? 1 : 0);
    tabLabels_[size_t(t)]->SetVisible(shown ? 1 : 0);
  }
}

void HighscoresPanel::SetHighlightShown(bool shown) {
  for (auto& text : highlightColumns_) text->SetVisible(shown ? 1 : 0);
}

void HighscoresPanel::SelectTab(int shown, int hidden) {
  // Both markers are switched before FillTable, which reads the selection from them.
  markers_[size_t(shown)]->SetVisible(1);
  markers_[size_t(hidden)]->SetVisible(0);
  FillTable();
  Play(optionSound_);
}

bool HighscoresPanel::ButtonsChain() {
  const int mx = MouseX(), my = MouseY();
  if (exitButton_->ClickedAt(mx, my) || closeBox_->ClickedAt(mx, my)) {
    result_ = 1;
    // Leaving forgets the download, so the first World Wide click after the next opening fetches
    // fresh tables.
    downloaded_ = 0;
    Close();
    Play(clickSound_);
    return true;
  }
  // The switch has to be tested as well as the click. With it off, the hidden World button has the
  // same place as Reset at 405 and is tested first, so it could take the click meant for Reset.
  if (worldWide_ && localButton_->ClickedAt(mx, my)) {
    ShowLocalView();
    errorNotice_->SetVisible(0);
    FillTable();
    Play(clickSound_);
    return true;
  }
  if (worldWide_ && worldButton_->ClickedAt(mx, my)) {
    ShowWorldView();
    Play(clickSound_);
    return true;
  }
  if (resetButton_->ClickedAt(mx, my)) {
    resetPanel_->FadeIn();
    Play(clickSound_);
    return true;
  }
  // Each pair names the clicked tab and the partner it turns off. The marker of the unselected tab
  // is hidden, yet it is still the area tested for the click. Clicking the selected tab again just
  // refills the table.
  const std::pair<int, int> pairs[] = {
      {kClassicTab, kArcadeTab}, {kArcadeTab, kClassicTab}, {kNormalTab, kSpeedTab}, {kSpeedTab, kNormalTab}};
  for (auto [shown, hidden] : pairs) {
    if (markers_[size_t(shown)]->ClickedAt(mx, my)) {
      SelectTab(shown, hidden);
      return true;
    }
  }
  for (auto [shown, hidden] : {std::pair{kAllTimeTab, kDailyTab}, std::pair{kDailyTab, kAllTimeTab}}) {
    // A hidden marker may mean unselected or not on offer, so the label tells whether the world
    // tabs are present.
    if (tabLabels_[size_t(shown)]->IsVisible() && markers_[size_t(shown)]->ClickedAt(mx, my)) {
      SelectTab(shown, hidden);
      return true;
    }
  }
  return false;
}

void HighscoresPanel::ShowWorldView() {
  SetWorldTabsShown(true);
  localCaption_->SetVisible(0);
  worldCaption_->SetVisible(1);
  errorNotice_->SetVisible(0);
  // The local rows go at once, so they do not stand behind the download notice.
  for (auto& text : columns_) text->Clear();
  SetHighlightShown(false);
  // Set before FillTable, which chooses the store's local or world tables by it.
  view_ = kWorldView;
  // The first visit only starts the download, and Update carries out its steps. Later visits
  // before the panel is left reuse the fetched tables.
  if (!downloaded_) {
    downloading_ = 1;
    step_ = 0;
    percentage_->Clear();
    percentage_->SetText("0%");
    downloadingNotice_->SetVisible(1);
    percentage_->SetVisible(1);
    HandPointer(true);
  } else {
    FillTable();
  }
}

bool HighscoresPanel::HoverChain() {
  const int mx = MouseX(), my = MouseY();
  // enter: grow this pair, rest the neighbours; leave: rest this pair.
  auto button = [&](const std::shared_ptr<StaticImage>& b, const std::shared_ptr<StaticImage>& label,
                    std::initializer_list<std::shared_ptr<StaticImage>> rest) {
    if (b->MouseEntered(mx, my)) {
      Play(hoverSound_);
      Grow(label, 1.1f);
      Grow(b, 1.2f);
      // Only one event is handled per call, so a neighbour the pointer has just left may not get
      // its own leave test. It is put to rest here instead.
      for (auto& image : rest) Grow(image, 1.0f);
      return true;
    }
    if (b->MouseLeft(mx, my)) {
      Grow(label, 1.0f);
      Grow(b, 1.0f);
      return true;
    }
    return false;
  };
  // The visible exit label is looked up at each call because the owner can switch between Main
  // Menu and Return.
  if (button(exitButton_, ShownExitLabel(), {localLabel_, localButton_})) return true;
  if (closeBox_->MouseEntered(mx, my)) {
    Play(hoverSound_);
    Grow(closeBox_, 1.1f);
    return true;
  }
  if (closeBox_->MouseLeft(mx, my)) {
    Grow(closeBox_, 1.0f);
    return true;
  }
  if (worldWide_) {
    if (button(localButton_, localLabel_, {ShownExitLabel(), exitButton_, worldLabel_, worldButton_}))
      return true;
    if (button(worldButton_, worldLabel_, {localLabel_, localButton_, resetLabel_, resetButton_}))
      return true;
  }
  if (button(resetButton_, resetLabel_, {worldLabel_, worldButton_})) return true;
  for (int t = 0; t < kTabs; ++t) {
    const auto& marker = markers_[size_t(t)];
    const auto& label = tabLabels_[size_t(t)];
    const bool world = t == kAllTimeTab || t == kDailyTab;
    // Entering needs a visible label for the world tabs, but leaving below does not. A tab that
    // was enlarged when the world view closed can therefore still shrink.
    if ((!world || label->IsVisible()) && marker->MouseEntered(mx, my)) {
      Play(hoverSound_);
      Grow(label, 1.1f);
      Grow(marker, 1.1f);
      return true;
    }
    if (marker->MouseLeft(mx, my)) {
      Grow(label, 1.0f);
      Grow(marker, 1.0f);
      return true;
    }
  }
  return false;
}

void HighscoresPanel::FillTable() {
  auto& store = *GetGameData()->highscores;
  if (view_ == kLocalView) {
    // Hidden first, and shown again only when this table has a marked row.
    SetHighlightShown(false);
    const int gameMode = SelectedGameMode(), timeMode = SelectedTimeMode();
    // Gives 0 for Arcade Normal, 1 for Arcade Speed, 2 for Classic Normal and 3 for Classic Speed.
    // Classic Speed, for example, is game mode 2 and time mode 2, so 2 + 1 = 3.
    const int mark = (gameMode == 1 ? 0 : 2) + (timeMode == 1 ? 0 : 1);
    auto table = store.GetLocalTable(gameMode, timeMode);
    // One rank serves all four tables, and the mark says whether it applies to this one. The same
    // rank goes to both calls: the first leaves that row blank and the second writes only that
    // row.
    if (marks_[size_t(mark)] && highlightRank_ > 0) {
      FormatRows(table.get(), highlightRank_);
      FormatRowsAlt(table.get(), highlightRank_);
      SetHighlightShown(true);
    } else {
      FormatRows(table.get(), 0);
    }
  } else {
    // World tables have no highlighted row; ShowWorldView has already hidden those columns.
    auto table = store.GetTable(SelectedGameMode(), SelectedTimeMode(),
                                AllTimeSelected() ? Highscores::kAllTime : Highscores::kDaily);
    FormatRows(table.get(), 0);
  }
}

namespace {

// Ten lines per column; only rows the table holds get text, so a short or empty
// table (a missing block, a failed download) shows what there is.
void FillColumns(const std::array<std::shared_ptr<BitmapText>, 3>& columns, const HighScoreTable* table,
                 int highlightRank, bool onlyHighlight) {
  for (auto& text : columns) text->Clear();
  // A null table counts as empty, so the loop writes only line breaks and never reads an entry.
  const int count = table ? table->Count() : 0;
  for (int rank = 1; rank <= HighscoresPanel::kRows; ++rank) {
    // The break comes before the skip below, so a row left out still takes up its line and the
    // ranks stay level across all columns.
    if (rank > 1) {
      for (auto& text : columns) text->NewLine();
    }
    const bool highlighted = rank == highlightRank;
    // With rank 3 highlighted, the normal pass writes every held row except 3 and the highlight
    // pass writes only row 3. Rank 0 matches no row, so a normal pass then writes them all.
    if (rank > count || highlighted != onlyHighlight) continue;
    // Ranks start at 1 and table entries at 0.
    auto entry = table->GetEntry(rank - 1);
    columns[0]->AppendText(std::to_string(rank) + ".");
    columns[1]->AppendText(FormatThousands(entry->GetScore(), false));
    columns[2]->AppendText(entry->GetName());
  }
}

}  // namespace

void HighscoresPanel::FormatRows(const HighScoreTable* table, int highlightRank) {
  FillColumns(columns_, table, highlightRank, false);
}

void HighscoresPanel::FormatRowsAlt(const HighScoreTable* table, int highlightRank) {
  FillColumns(highlightColumns_, table, highlightRank, true);
}
