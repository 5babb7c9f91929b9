/*
 * Shows the figures of a finished game and leads on to a new game, the main menu or the high-score
 * table. The caller fills it through SetTitle, SetStats, SetPopped and ShowTablePosition; the mode
 * texts and rank kept there later decide what OpenHighscores highlights. The table is a child
 * panel loaded along with this one, and while it is visible Update passes control to it alone. The
 * colour symbols lie on a layer of their own, which this class must slide, fade and draw beside
 * the base panel's layers. Load must precede the other calls, as they use its objects unchecked.
 */
#include "panels/results_panel.h"

#include <utility>

#include "data/options.h"
#include "foundation/audio_clip.h"
#include "foundation/string_utils.h"
#include "panels/highscores_panel.h"
#include "platform/random.h"
#include "scene/anim_image.h"
#include "scene/bitmap_text.h"
#include "scene/layer.h"
#include "scene/move_tweens.h"
#include "scene/property_tweens.h"
#include "scene/static_image.h"
#include "scene/timed_effects.h"
#include "shell/asset_manifest.h"
#include "shell/framework.h"
#include "shell/game_data.h"

namespace {

// Pieces in three rows of three (the last place holds the lock icon); each count sits
// 90 pixels right of its piece, 40 lower.
constexpr int kPieceX[3] = {290, 420, 550};
constexpr int kPieceY[3] = {110, 210, 310};
// The rows of a local table the high-score panel shows: only these earn the notice.
constexpr int kNoticeRows = 10;

}  // namespace

std::shared_ptr<ResultsPanel> ResultsPanel::Create(std::shared_ptr<Framework> framework,
                                                   std::shared_ptr<GameData> gameData) {
  return std::make_shared<ResultsPanel>(std::move(framework), std::move(gameData));
}

void ResultsPanel::Load() {
  auto fw = GetFramework();
  auto gd = GetGameData();
  // Kept apart from the three panel layers so that Draw can leave the symbols out when
  // colour-blind mode is off.
  symbolLayer_ = Layer::Create(0, 0, fw->GetWidth(), fw->GetHeight(), 200);
  MakeBackdrop(PanelSize::kLarge);
  playAgainButton_ = MakeImage("Images/UIs/Button_Small_B.png", 205, 485, 200);
  mainMenuButton_ = MakeImage("Images/UIs/Button_Small_B.png", 345, 485, 210);
  highscoresButton_ = MakeImage("Images/UIs/Button_Small_B.png", 485, 485, 210);
  closeBox_ = MakeImage("Images/UIs/Button_Close.png", 725, 35, 220);
  title_ = MakeImage("Images/Texts/Text_Large_Results.png", 62, 8, 220);
  playAgainLabel_ = MakeImage("Images/Texts/Text_Small_PlayAgain.png", 220, 502, 230);
  mainMenuLabel_ = MakeImage("Images/Texts/Text_Small_MainMenu.png", 354, 502, 240);
  highscoresLabel_ = MakeImage("Images/Texts/Text_Small_Highscores.png", 495, 502, 250);
  titleText_ = MakeText({""}, 0, 80, 100, 25);
  titleText_->SetBounds(0, 800);
  statsText_ = MakeText({""}, 100, 150, 120, 25);
  for (int i = 0; i < 9; ++i) {
    // Places run left to right, then down. Place 4 is row 1, column 1: its piece is at 420, 210
    // and its count at 510, 250. Place 8, the last, has the count for the lock icon.
    const int row = i / 3, col = i % 3;
    counts_[size_t(i)] = MakeText({"0"}, kPieceX[col] + 90, kPieceY[row] + 40, 130 + 10 * i, 25);
  }
  newHighscoreText_ = MakeText({""}, 0, 410, 220, 25);
  newHighscoreText_->SetBounds(0, 800);
  newHighscoreText_->SetText("New Highscore, Well Done!!");
  // Centring comes after the text is set, since it depends on the width of the line; SetTitle
  // keeps the same order.
  newHighscoreText_->CentreLine();
  for (int colour = 1; colour <= kColours; ++colour) {
    // Colours count from 1 but places, arrays and symbol frames count from 0.
    const int i = colour - 1;
    const float x = float(kPieceX[i % 3]), y = float(kPieceY[i / 3]);
    // The set is drawn anew for each colour, so the pieces shown can come from different sets and
    // vary from one Load to the next.
    const int set = gd->GetRandom()->Rand(1, 8);
    auto piece = AnimImage::Create(gd->GetImageStrip(IdleStripIndex(set, colour)), nullptr, x, y,
                                   130 + 10 * i, 150, -1);
    piece->SetBlend(3);
    auto symbol = AnimImage::Create(gd->GetImageStrip(kStripSymbols), nullptr, x, y, 130 + 10 * i, 0, -1);
    symbol->SetBlend(3);
    // The symbol strip serves all colours with one frame each; stopping the animation holds the
    // symbol on the frame for this colour.
    symbol->SetFrame(colour - 1);
    symbol->Stop();
    pieces_[size_t(i)] = piece;
    symbols_[size_t(i)] = symbol;
  }
  lockIcon_ = StaticImage::Create(gd->GetImage(kImageItemLock), nullptr, 585, 345, 210);
  lockIcon_->SetBlend(3);

  MenuPanel::Load();
  for (auto& image : {playAgainButton_, mainMenuButton_, highscoresButton_, closeBox_, title_,
                      playAgainLabel_, mainMenuLabel_, highscoresLabel_}) {
    TopLayer()->Add(image);
  }
  MiddleLayer()->Add(titleText_);
  MiddleLayer()->Add(statsText_);
  for (auto& text : counts_) MiddleLayer()->Add(text);
  MiddleLayer()->Add(newHighscoreText_);
  for (auto& piece : pieces_) MiddleLayer()->Add(piece);
  MiddleLayer()->Add(lockIcon_);
  for (auto& symbol : symbols_) symbolLayer_->Add(symbol);
  CreateChildren();
  ClickSound();
  voice_ = gd->GetVoice(kVoiceNewHighScore);
}

void ResultsPanel::Unload() {
  // The child goes first, while the rest of this panel still exists.
  FreeChildren();
  for (const auto& image : std::initializer_list<std::shared_ptr<BaseImage>>{
           playAgainButton_, mainMenuButton_, highscoresButton_, closeBox_, title_, playAgainLabel_,
           mainMenuLabel_, highscoresLabel_, titleText_, statsText_, newHighscoreText_, lockIcon_}) {
    FreeImage(image);
  }
  for (auto& text : counts_) FreeImage(text);
  for (auto& piece : pieces_) FreeImage(piece);
  for (auto& symbol : symbols_) FreeImage(symbol);
  playAgainButton_ = mainMenuButton_ = highscoresButton_ = closeBox_ = title_ = nullptr;
  playAgainLabel_ = mainMenuLabel_ = highscoresLabel_ = lockIcon_ = nullptr;
  titleText_ = statsText_ = newHighscoreText_ = nullptr;
  counts_ = {};
  pieces_ = {};
  symbols_ = {};
  if (symbolLayer_) symbolLayer_->Clear();
  symbolLayer_ = nullptr;
  MenuPanel::Unload();
}

// The table panel lives from Load to Unload and is reused for each opening. The update, state and
// draw helpers below use it without a null check, so they may run only in between.
void ResultsPanel::CreateChildren() {
  highscoresPanel_ = HighscoresPanel::Create(GetFramework(), GetGameData());
  highscoresPanel_->Load();
}

void ResultsPanel::FreeChildren() {
  if (highscoresPanel_) highscoresPanel_->Unload();
  highscoresPanel_ = nullptr;
}

void ResultsPanel::UpdateChildren() {
  if (!highscoresPanel_->IsClosed()) highscoresPanel_->Update();
}
void ResultsPanel::UpdateChildStates() { highscoresPanel_->UpdateState(); }
void ResultsPanel::DrawChildren() { highscoresPanel_->Draw(); }
bool ResultsPanel::IsChildVisible() const { return highscoresPanel_->IsVisible(); }

void ResultsPanel::SlideIn(int y) {
  auto fw = GetFramework();
  // The base class does not know the symbol layer, so it gets its own tween. It starts a full
  // screen height down, and its alpha is restored because an earlier SlideOut faded it to 0.
  symbolLayer_->SetPosition(symbolLayer_->GetX(), float(fw->GetHeight()));
  symbolLayer_->SetAlpha(1.0f);
  StartEffect(MoveToTween::Create(symbolLayer_, float(GetX()), float(y), 20, 11, {100, 100}));
  MenuPanel::OpenFromBottom(y);
}

void ResultsPanel::SlideOut() {
  // Puts the layer at its resting place and at full alpha before the fade, so the symbols fade
  // from a known state whatever an earlier effect left.
  symbolLayer_->SetY(0);
  symbolLayer_->SetAlpha(1.0f);
  StartEffect(FadeToTween::Create(symbolLayer_, 0.0f, 20, 14, {0, 0}));
  MenuPanel::FadeOut();
}

void ResultsPanel::UpdateState() {
  MenuPanel::UpdateState();
  UpdateChildStates();
}

void ResultsPanel::ResetButtonScales() {
  for (auto& image : {playAgainLabel_, playAgainButton_, mainMenuLabel_, mainMenuButton_, closeBox_}) {
    RestScale(image);
  }
}

void ResultsPanel::Close() {
  MenuPanel::Close();
  ResetButtonScales();
  // The blink is finished before the notice is hidden, so that hidden is the last state set here.
  // Dropping the pointer also tells ShowNewHighscore that there is no old blink to end.
  if (flash_) {
    flash_->Finish();
    flash_ = nullptr;
  }
  newHighscoreText_->SetVisible(0);
}

void ResultsPanel::SetTitle(const std::string& gameMode, const std::string& timeMode) {
  // These texts are kept as data as well as shown: OpenHighscores compares them with "Arcade" and
  // "Normal" letter for letter. A changed or translated wording would make it fall to the other
  // mode without any error.
  gameModeText_ = gameMode;
  timeModeText_ = timeMode;
  titleText_->Clear();
  titleText_->SetText(gameMode + ", " + timeMode);
  titleText_->CentreLine();
}

void ResultsPanel::SetStats(int score, int level, const std::string& timeText, int bestCombo,
                            int bestCascade) {
  // The empty entries put a blank line between the figures.
  const std::string lines[] = {"Score : " + FormatThousands(score, true),
                               "",
                               "Level : " + std::to_string(level),
                               "",
                               "Time : " + timeText,
                               "",
                               "Combo Max : " + std::to_string(bestCombo),
                               "",
                               "Cascade Max : " + std::to_string(bestCascade)};
  statsText_->Clear();
  bool first = true;
  for (const std::string& line : lines) {
    // The line break comes before each line except the first, so the text neither starts nor ends
    // with an empty line.
    if (!first) statsText_->NewLine();
    first = false;
    statsText_->SetText(line);
  }
}

// The eight colour counts go beside the pieces in colour order, and the locked count goes to the
// ninth place by the lock icon.
void ResultsPanel::SetPopped(int c1, int c2, int c3, int c4, int c5, int c6, int c7, int c8, int locked) {
  const int values[9] = {c1, c2, c3, c4, c5, c6, c7, c8, locked};
  for (int i = 0; i < 9; ++i) {
    counts_[size_t(i)]->Clear();
    counts_[size_t(i)]->SetText(FormatThousands(values[i], true));
  }
}

void ResultsPanel::ShowNewHighscore(int flag) {
  if (flag) {
    newHighscoreText_->SetVisible(1);
    // A blink left over from an earlier game would otherwise run on unowned.
    if (flash_) flash_->Finish();
    flash_ = BlinkEffect::Create(newHighscoreText_, 500, 500);
    StartEffect(flash_);
    // Only marks the voice as due. Draw plays it once the panel is ready, and a call with flag 0
    // before then cancels it.
    voicePending_ = 1;
  } else {
    newHighscoreText_->SetVisible(0);
    voicePending_ = 0;
  }
}

// Turns a position counted from 0, negative for no entry, into a rank counted from 1, with 0 for
// none. Position 9 shows the notice and gives rank 10; position 10 gives rank 11 without the
// notice; -1 gives rank 0 and no notice.
void ResultsPanel::ShowTablePosition(int position) {
  const bool entered = position >= 0;
  ShowNewHighscore(entered && position < kNoticeRows ? 1 : 0);
  SetNewEntryRank(entered ? position + 1 : 0);
}

void ResultsPanel::OpenHighscores() {
  auto& child = *highscoresPanel_;
  child.ShowReturnLabel(true);
  // The rank is passed on only while the child accepts a highlight; otherwise the child keeps the
  // rank it has.
  if (child.GetHighlightAccepted()) child.SetHighlightRank(newEntryRank_);
  child.SetView(HighscoresPanel::kLocalView);
  const bool arcade = gameModeText_ == "Arcade";
  child.GetMarker(1)->SetVisible(arcade ? 1 : 0);
  child.GetMarker(0)->SetVisible(arcade ? 0 : 1);
  if (arcade) {
    // The table to mark is found in two steps: both time modes of the game mode are switched on
    // here, and the block below switches off the time mode not played. For "Arcade" with "Normal",
    // kArcadeNormal and kArcadeSpeed go on, then kArcadeSpeed goes off again.
    child.SetHighlightMark(HighscoresPanel::kArcadeNormal, 1);
    child.SetHighlightMark(HighscoresPanel::kArcadeSpeed, 1);
  } else {
    child.SetHighlightMark(HighscoresPanel::kClassicNormal, 1);
    child.SetHighlightMark(HighscoresPanel::kClassicSpeed, 1);
  }
  const bool normal = timeModeText_ == "Normal";
  child.GetMarker(2)->SetVisible(normal ? 1 : 0);
  child.GetMarker(3)->SetVisible(normal ? 0 : 1);
  if (normal) {
    child.SetHighlightMark(HighscoresPanel::kArcadeSpeed, 0);
    child.SetHighlightMark(HighscoresPanel::kClassicSpeed, 0);
  } else {
    child.SetHighlightMark(HighscoresPanel::kArcadeNormal, 0);
    child.SetHighlightMark(HighscoresPanel::kClassicNormal, 0);
  }
  // Filled after the view, rank and marks are set and before the fade starts, so the child opens
  // with the settings of this game.
  child.FillTable();
  child.FadeIn();
  // Stays set until Update sees a result from the child.
  SetCovered(1);
  ResetButtonScales();
  Play(clickSound_);
}

void ResultsPanel::Update() {
  if (IsChildVisible()) {
    // Read before the child is updated, because that update may close it; the value tells whether
    // the child could take this frame's click.
    const bool childTakes = !highscoresPanel_->IsClosed();
    UpdateChildren();
    // While the child fades in it takes nothing: a second click of the one that opened
    // it would otherwise wait and land on the child's Reset Scores button.
    if (!childTakes) FlushMouse();
    return;
  }
  // The child has a result and is no longer visible: this panel comes back, and clearing the
  // result makes that happen once per closing.
  if (highscoresPanel_->GetResult() != 0) {
    FadeIn();
    SetCovered(0);
    highscoresPanel_->SetResult(0);
  }
  if (IsReady()) {
    const int mx = MouseX(), my = MouseY();
    // The ways on in the order they are tested; 0 opens the table. The close box
    // means Play Again, not Main Menu.
    const std::pair<const std::shared_ptr<StaticImage>*, int> ways[] = {
        {&playAgainButton_, 1}, {&mainMenuButton_, 2}, {&highscoresButton_, 0}, {&closeBox_, 1}};
    bool clicked = false;
    for (const auto& [button, result] : ways) {
      // The first button hit wins and ends the loop, so one click leads to one way on.
      if (!(*button)->ClickedAt(mx, my)) continue;
      if (result == 0) {
        OpenHighscores();
      } else {
        Choose(result);
      }
      clicked = true;
      break;
    }
    if (!clicked) {
      // No hover sound on this panel. Main Menu sits between the other two and rests both.
      const bool acted =
          HoverPair(playAgainButton_, playAgainLabel_, mainMenuButton_, mainMenuLabel_, nullptr);
      // Handled by hand because HoverPair takes a single neighbour to rest, while the middle
      // button has one on each side. It is tried only if the left pair did nothing, and the right
      // pair and close box only if this did nothing too.
      if (!acted && mainMenuButton_->MouseEntered(mx, my)) {
        Grow(mainMenuLabel_, 1.1f);
        Grow(mainMenuButton_, 1.2f);
        for (auto& image : {playAgainLabel_, playAgainButton_, highscoresLabel_, highscoresButton_}) {
          Grow(image, 1.0f);
        }
      } else if (!acted && mainMenuButton_->MouseLeft(mx, my)) {
        Grow(mainMenuLabel_, 1.0f);
        Grow(mainMenuButton_, 1.0f);
      } else if (!acted) {
        HoverPair(highscoresButton_, highscoresLabel_, mainMenuButton_, mainMenuLabel_, nullptr) ||
            HoverBox(closeBox_, nullptr);
      }
    }
  }
  FlushMouse();
}

void ResultsPanel::Draw() {
  if (IsVisible()) {
    // Draws the layers itself to fit the symbols in after the middle layer, over the pieces, and
    // before the top layer. The child comes last and so covers everything.
    BottomLayer()->Draw();
    MiddleLayer()->Draw();
    if (GetGameData()->options->GetColourBlindMode()) symbolLayer_->Draw();
    TopLayer()->Draw();
  }
  DrawChildren();
  // Waits until the panel is ready, so the voice does not start during the slide. The mark is
  // cleared even when there is no voice to play, and the voice is heard once per notice.
  if (voicePending_ && IsReady()) {
    if (voice_) voice_->Play();
    voicePending_ = 0;
  }
}
