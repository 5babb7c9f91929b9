/*
 * Shows two pages of rules, each with a small live board on which a scripted hand plays a looping
 * demonstration. Load builds the images, then the boards, then turns the move tables into two step
 * lists. While the panel is ready, Update handles at most one mouse event per call, and advances
 * the shown page's script only if there was none. UpdateState starts the demonstration once per
 * opening. Both pages share the hand, its tweens, the step clock stepTime_ and the tick mark, so
 * switching page rewinds the demonstration and reloads the tick.
 */
#include "panels/how_to_play_panel.h"

#include <string>

#include "board/rotate_board.h"
#include "board/swap_board.h"
#include "data/options.h"
#include "data/player.h"
#include "data/profiles.h"
#include "foundation/audio_clip.h"
#include "scene/bitmap_text.h"
#include "scene/layer.h"
#include "scene/move_tweens.h"
#include "scene/property_tweens.h"
#include "scene/static_image.h"
#include "shell/asset_manifest.h"
#include "shell/framework.h"
#include "shell/game_data.h"

namespace {

constexpr int kCell = 60;
// The board is square and its pixel size has to stay cells times cell size: 4 * 60 = 240. The hand
// moves in steps of kCell as well, so a new cell size changes both.
constexpr int kBoardX = 120, kBoardY = 150, kBoardSize = 240, kBoardCells = 4;

// Copies a fixed layout into the vector type that ResetFromCodes is given; the demo constants stay
// untouched for the next loop.
std::vector<int32_t> Codes(const std::array<int, 16>& layout) { return {layout.begin(), layout.end()}; }

}  // namespace

std::shared_ptr<HowToPlayPanel> HowToPlayPanel::Create(std::shared_ptr<Framework> framework,
                                                       std::shared_ptr<GameData> gameData) {
  return std::make_shared<HowToPlayPanel>(std::move(framework), std::move(gameData));
}

void HowToPlayPanel::Load() {
  MakeBackdrop(PanelSize::kLarge);
  upperBand_ = MakeImage("Images/UIs/Pixel.png", 400, 95, 190);
  upperBand_->SetScale(680, 50);
  lowerBand_ = MakeImage("Images/UIs/Pixel.png", 400, 445, 195);
  lowerBand_->SetScale(680, 50);
  page1Tab_ = MakeImage("Images/UIs/Button_Tiny.png", 80, 82, 200);
  page2Tab_ = MakeImage("Images/UIs/Button_Tiny.png", 185, 82, 210, false);
  okButton_ = MakeImage("Images/UIs/Button_Small_B.png", 330, 485, 200);
  closeBox_ = MakeImage("Images/UIs/Button_Close.png", 725, 35, 210);
  title_ = MakeImage("Images/Texts/Text_Large_HowToPlay.png", 60, 10, 300);
  rules1Label_ = MakeImage("Images/Texts/Text_Small_Rules1.png", 97, 82, 310);
  rules2Label_ = MakeImage("Images/Texts/Text_Small_Rules2.png", 200, 82, 320);
  okLabel_ = MakeImage("Images/Texts/Text_Small_Ok.png", 380, 502, 350);
  mainMenuLabel_ = MakeImage("Images/Texts/Text_Small_MainMenu.png", 339, 500, 360, false);
  dontShowLabel_ = MakeImage("Images/Texts/Text_Small_DontShowAgain.png", 130, 432, 370);
  tickBox_ = MakeImage("Images/UIs/Tick_Backdrop.png", 80, 425, 370);
  tickMark_ = MakeImage("Images/UIs/Tick_Icon.png", 88, 426, 380, false);
  hand_ = MakeImage("Images/Arrow_Cursor.png", kHandX, kHandY, 500);
  const struct {
    const char* first;
    const char* second;
    int y, depth;
  } texts[4] = {{"Rotate Wimsels to make", "a match of three or more!", 145, 100},
                {"Swap Wimsels to make", "a match of three or more!", 145, 100},
                {"Create multiple matches", "to score more points!", 230, 110},
                {"Click on bonus boxes", "for a surprise!", 320, 120}};
  // The table order must match the text indices passed to Highlight. The first two entries share y
  // 145 because they are the alternative headings of the two pages, and SetPageShown shows one of
  // them at a time.
  for (int i = 0; i < 4; ++i) {
    auto text = MakeText({""}, 400, texts[i].y, texts[i].depth, 25);
    text->SetBounds(400, 680);
    text->SetText(texts[i].first);
    text->CentreLine();
    text->NewLine();
    text->SetText(texts[i].second);
    text->CentreLine();
    texts_[size_t(i)] = text;
  }
  // Matches page2Tab_, which was also made hidden, so the panel starts consistently on page 1.
  texts_[kSwapText]->SetVisible(0);

  MenuPanel::Load();
  BottomLayer()->Add(upperBand_);
  BottomLayer()->Add(lowerBand_);
  for (auto& text : texts_) MiddleLayer()->Add(text);
  // The hand is left out of the layers on purpose: Draw paints it itself, between the board and
  // the top layer.
  for (auto& image : {page1Tab_, page2Tab_, okButton_, closeBox_, title_, rules1Label_, rules2Label_,
                      okLabel_, mainMenuLabel_, dontShowLabel_, tickBox_, tickMark_}) {
    TopLayer()->Add(image);
  }
  ClickSound();
  HoverSound();
  OptionSound();
  pieceSound_ = GetGameData()->GetSound(kSoundJeltClick);
  // Comes after the images because creating the boards also loads the tick, which needs tickMark_.
  CreateDemoBoards();
  BuildRotateScript();
  BuildSwapScript();
}

void HowToPlayPanel::Unload() {
  FreeDemoBoards();
  // Both tweens hold the hand as their target, so they are ended before the hand is freed.
  if (handTween_) handTween_->Finish();
  if (handFade_) handFade_->Finish();
  handTween_ = handFade_ = nullptr;
  for (const auto& image : std::initializer_list<std::shared_ptr<BaseImage>>{
           upperBand_, lowerBand_, page1Tab_, page2Tab_, okButton_, closeBox_, title_, rules1Label_,
           rules2Label_, okLabel_, mainMenuLabel_, dontShowLabel_, tickBox_, tickMark_, hand_}) {
    FreeImage(image);
  }
  for (auto& text : texts_) FreeImage(text);
  upperBand_ = lowerBand_ = page1Tab_ = page2Tab_ = okButton_ = closeBox_ = title_ = nullptr;
  rules1Label_ = rules2Label_ = okLabel_ = mainMenuLabel_ = dontShowLabel_ = tickBox_ = tickMark_ = nullptr;
  hand_ = nullptr;
  texts_ = {};
  // The steps capture this panel and refer to its board members, so they are dropped once the
  // boards are gone; Load builds them anew.
  rotateScript_.clear();
  swapScript_.clear();
  MenuPanel::Unload();
}

// Returns the last used player, or null when the stored index is outside the list: with 3 players,
// indices 0 to 2 name someone and 3 gives null. The four tick methods below then do nothing.
std::shared_ptr<Player> HowToPlayPanel::CurrentPlayer() const {
  auto gd = GetGameData();
  const int count = gd->profiles->GetPlayerCount();
  const int index = gd->options->GetLastPlayerIndex();
  // An index that names nobody stores nothing rather than ending the game.
  if (count <= 0 || index < 0 || index >= count) return nullptr;
  return gd->profiles->GetPlayer(index);
}

// The visible tick is itself the state: shown stores 1, hidden stores 0. The classic flag belongs
// to the rotate page and the arcade flag to the swap page.
void HowToPlayPanel::StoreClassicTick() {
  if (auto player = CurrentPlayer()) player->SetClassicTutorialNoShow(tickMark_->IsVisible() ? 1 : 0);
}
void HowToPlayPanel::LoadClassicTick() {
  // Without a current player the mark keeps whatever visibility it had.
  if (auto player = CurrentPlayer()) tickMark_->SetVisible(player->GetClassicTutorialNoShow() != 0 ? 1 : 0);
}
void HowToPlayPanel::StoreArcadeTick() {
  if (auto player = CurrentPlayer()) player->SetArcadeTutorialNoShow(tickMark_->IsVisible() ? 1 : 0);
}
void HowToPlayPanel::LoadArcadeTick() {
  if (auto player = CurrentPlayer()) tickMark_->SetVisible(player->GetArcadeTutorialNoShow() != 0 ? 1 : 0);
}

void HowToPlayPanel::CreateDemoBoards() {
  auto fw = GetFramework();
  auto gd = GetGameData();
  rotateBoard_ = RotateBoard::Create(fw, gd, 0, gd->GetRandom());
  swapBoard_ = SwapBoard::Create(fw, gd, 0, gd->GetRandom());
  for (Board* board : {static_cast<Board*>(rotateBoard_.get()), static_cast<Board*>(swapBoard_.get())}) {
    board->SetRect(kBoardX, kBoardY, kBoardSize, kBoardSize);
    board->SetCellSize(kCell, kCell);
    board->Init(kBoardX, kBoardY, kBoardCells, kBoardCells);
  }
  rotateBoard_->ResetFromCodes(Codes(demo::kRotateLayout), "the rotate demonstration");
  rotateBoard_->MoveCursorA(0, 0);
  swapBoard_->ResetFromCodes(Codes(demo::kSwapLayout), "the swap demonstration");
  swapBoard_->MoveCursorA(0, 0);
  // Page 1 is the starting page, so its flag is the one loaded here; the reset methods reload the
  // right one later.
  LoadClassicTick();
}

// The null checks let this run when no boards exist, and clearing the members makes a second call
// harmless.
void HowToPlayPanel::FreeDemoBoards() {
  if (rotateBoard_) rotateBoard_->Free();
  if (swapBoard_) swapBoard_->Free();
  rotateBoard_ = nullptr;
  swapBoard_ = nullptr;
}

// Ends any earlier fade before setting the start alpha, so that two fades do not work on the hand
// at the same time.
void HowToPlayPanel::FadeHand(float from, float to) {
  if (handFade_) handFade_->Finish();
  hand_->SetAlpha(from);
  handFade_ = FadeToTween::Create(hand_, to, 20, 14, {0, 0});
  StartEffect(handFade_);
}

// Rewinds the rotate page to its first step: the hand at its home position, the starting layout,
// the cursor in the top-left cell. The script's last step calls this to loop, and so do the page
// tab and UpdateState.
void HowToPlayPanel::ResetRotateDemo() {
  // The running move has to end before the hand is placed, or it would carry the hand away from
  // home again. A null tween counts as arrived in Holds.
  if (handTween_) handTween_->Finish();
  handTween_ = nullptr;
  hand_->SetPosition(kHandX, kHandY);
  rotateBoard_->Reset();
  rotateBoard_->ResetFromCodes(Codes(demo::kRotateLayout), "the rotate demonstration");
  rotateBoard_->MoveCursorA(0, 0);
  rotateBoard_->SetCursorAVisible(1);
  rotateBoard_->FadeInAllItems();
  rotateBoard_->FadeInCursor();
  FadeHand(0.0f, 1.0f);
  rotateStep_ = 0;
  LoadClassicTick();
}

void HowToPlayPanel::ResetSwapDemo() {
  if (handTween_) handTween_->Finish();
  handTween_ = nullptr;
  hand_->SetPosition(kHandX, kHandY);
  swapBoard_->Reset();
  swapBoard_->ResetFromCodes(Codes(demo::kSwapLayout), "the swap demonstration");
  swapBoard_->MoveCursorA(0, 0);
  // Unlike the rotate page, both cursors start hidden; the script shows each one when the hand
  // reaches its piece.
  swapBoard_->SetCursorAVisible(0);
  swapBoard_->SetCursorBVisible(0);
  swapBoard_->FadeInAllItems();
  swapBoard_->FadeInCursor();
  FadeHand(0.0f, 1.0f);
  swapStep_ = 0;
  LoadArcadeTick();
}

// Takes whole cells relative to where the hand is now: dx 2 moves it 2 * 60 = 120 pixels right.
// The target is worked out from the current position, so a call during an earlier move would end
// off the grid; the scripts wait for arrival between moves.
void HowToPlayPanel::MoveDemoHand(int dx, int dy) {
  handTween_ = MoveToTween::Create(hand_, hand_->GetX() + float(kCell * dx),
                                   hand_->GetY() + float(kCell * dy), 40, 0, {0, 0});
  StartEffect(handTween_);
}

// Puts the block cursor in the cell under the hand. UpdateState calls it each time, which makes
// the cursor follow the hand without any script step.
void HowToPlayPanel::SnapRotateCursor() {
  rotateBoard_->MoveCursorA(rotateBoard_->PxToCol(hand_->GetXInt()), rotateBoard_->PxToRow(hand_->GetYInt()));
}
void HowToPlayPanel::SnapSwapCursor() {
  swapBoard_->MoveCursorA(swapBoard_->PxToCol(hand_->GetXInt()), swapBoard_->PxToRow(hand_->GetYInt()));
}
void HowToPlayPanel::SnapSwapSelection() {
  swapBoard_->MoveCursorB(swapBoard_->PxToCol(hand_->GetXInt()), swapBoard_->PxToRow(hand_->GetYInt()));
}

// Restarts the clock that the timed waits measure from. A timed step depends on an earlier step
// having called this, otherwise it counts from an older moment and may act at once.
void HowToPlayPanel::Mark() { stepTime_ = GetFramework()->GetTime(); }

void HowToPlayPanel::Highlight(int text, bool on) {
  if (on) {
    texts_[size_t(text)]->SetColour(255, 249, 128);
  } else {
    texts_[size_t(text)]->SetColour(255, 255, 255);
  }
}

void HowToPlayPanel::AllTextsWhite() {
  for (int i = 0; i < 4; ++i) Highlight(i, false);
}

// Here first is the heading of the calling page, rotate or swap. The second change hands the
// highlight from that heading to the shared text about multiple matches; kNone leaves the colours
// alone.
void HowToPlayPanel::ChangeTexts(demo::TextChange change, int first) {
  if (change == demo::TextChange::kFirst) {
    Highlight(first, true);
  } else if (change == demo::TextChange::kSecond) {
    Highlight(first, false);
    Highlight(kMultipleText, true);
  }
}

void HowToPlayPanel::FadeOutDemo(bool swapBoard) {
  Board& board = swapBoard ? static_cast<Board&>(*swapBoard_) : static_cast<Board&>(*rotateBoard_);
  board.FadeOutAllItems();
  board.FadeOutCursor();
  FadeHand(1.0f, 0.0f);
}

void HowToPlayPanel::DropAll(bool swapBoard, const std::vector<demo::Drop>& drops) {
  Board& board = swapBoard ? static_cast<Board&>(*swapBoard_) : static_cast<Board&>(*rotateBoard_);
  // The item flag decides how what is read: 2 is a bomb with the flag set, but a green piece
  // without it.
  for (const demo::Drop& d : drops) {
    if (d.item) {
      board.CreateNewItem(d.x, d.y, d.rows, d.what);
    } else {
      board.NewPiece(d.x, d.y, d.rows, d.what);
    }
  }
}

// Tests one wait condition against the chosen board, without changing anything. The hand and the
// clock are shared, so only the board conditions depend on swapBoard.
bool HowToPlayPanel::Holds(demo::Wait wait, int ms, bool swapBoard) const {
  const Board& board =
      swapBoard ? static_cast<const Board&>(*swapBoard_) : static_cast<const Board&>(*rotateBoard_);
  const bool settled = !board.AnyTweenRunning();
  // The comparison is strict: with ms 500, an elapsed time of exactly 500 still waits and 501
  // passes.
  const bool late = GetFramework()->GetTime() - stepTime_ > ms;
  switch (wait) {
    case demo::Wait::kNextCall:
      return true;
    case demo::Wait::kSettled:
      return settled;
    case demo::Wait::kIdle:
      return board.IsIdle() != 0;
    case demo::Wait::kHandArrived:
      return !handTween_ || handTween_->IsFinished();
    case demo::Wait::kAfterMs:
      return late;
    case demo::Wait::kAfterMsAndSettled:
      return late && settled;
  }
  return false;
}

// Flattens the move table into steps. The first move gives 8 steps, later ones 7, and a double
// turn adds one; three closing steps then show the bonus text, fade out and rewind. The lambdas
// keep references to the table's entries, so the list RotateMoves returns must outlive the script.
void HowToPlayPanel::BuildRotateScript() {
  using demo::Wait;
  auto& s = rotateScript_;
  s.clear();
  auto& board = rotateBoard_;
  const auto& moves = demo::RotateMoves();
  for (size_t i = 0; i < moves.size(); ++i) {
    const demo::RotateMove& m = moves[i];
    auto start = [this, &m] {
      MoveDemoHand(m.dx1, m.dy1);
      ChangeTexts(m.text, kRotateText);
    };
    // After a rewind the pieces are still fading in, so the first move waits for them and then a
    // full second. Later moves use the clock started by the previous move's last step.
    if (i == 0) {
      s.push_back({Wait::kSettled, 0, [this] { Mark(); }});
      s.push_back({Wait::kAfterMs, 1000, start});
    } else {
      s.push_back({Wait::kAfterMs, 500, start});
    }
    s.push_back({Wait::kHandArrived, 0, [&board, &m] { board->Rotate(m.direction); }});
    // The second turn is a step of its own, because it may begin only after the first turn's
    // tweens have ended.
    if (m.twice) s.push_back({Wait::kSettled, 0, [&board, &m] { board->Rotate(m.direction); }});
    s.push_back({Wait::kSettled, 0, [&board] { board->FindMatches(board->GetCursorCells(), 1); }});
    s.push_back({Wait::kSettled, 0, [this, &m] { MoveDemoHand(m.dx2, m.dy2); }});
    // Matches were looked for after the turn, but they are resolved only here, when the hand has
    // left the block, as in the move table's second hand movement.
    s.push_back({Wait::kHandArrived, 0, [&board] {
                   board->SetCursorAVisible(0);
                   board->ResolveMove(0, -1, -1);
                 }});
    // Waits for idle items rather than just ended tweens, so that the holes are final before
    // Settle runs and the new pieces are dropped in.
    s.push_back({Wait::kIdle, 0, [this, &board, &m] {
                   board->Settle();
                   DropAll(false, m.drops);
                 }});
    // The cursor returns and the 500 ms pause begins only after the drops have landed.
    s.push_back({Wait::kSettled, 0, [this, &board] {
                   board->SetCursorAVisible(1);
                   Mark();
                 }});
  }
  // The new mark makes the next step's 3000 ms count from here, which is how long the bonus text
  // stays lit.
  s.push_back({Wait::kAfterMs, 500, [this] {
                 MoveDemoHand(-1, 0);
                 Highlight(kMultipleText, false);
                 Highlight(kBonusText, true);
                 Mark();
               }});
  s.push_back({Wait::kAfterMs, 3000, [this] {
                 FadeOutDemo(false);
                 Highlight(kBonusText, false);
               }});
  // Starts over once the fade-out has ended, so the old pieces are not replaced while still
  // visible.
  s.push_back({Wait::kSettled, 0, [this] { ResetRotateDemo(); }});
}

// Same scheme as the rotate script, but the hand picks two neighbouring pieces. Its move entries
// are captured by reference too, so the list from SwapMoves must stay alive.
void HowToPlayPanel::BuildSwapScript() {
  using demo::Wait;
  auto& s = swapScript_;
  s.clear();
  auto& board = swapBoard_;
  const auto& moves = demo::SwapMoves();
  for (size_t i = 0; i < moves.size(); ++i) {
    const demo::SwapMove& m = moves[i];
    auto start = [this, &m] {
      MoveDemoHand(m.dx1, m.dy1);
      ChangeTexts(m.text, kSwapText);
    };
    if (i == 0) {
      s.push_back({Wait::kSettled, 0, [this] { Mark(); }});
      s.push_back({Wait::kAfterMs, 1000, start});
    } else {
      // The previous move marks the time while its drops are still falling, so both conditions are
      // needed: if the fall outlasts the 500 ms, the hand waits for it.
      s.push_back({Wait::kAfterMsAndSettled, 500, start});
    }
    // Stands for the click on the first piece: cursor, sound, and a mark so the hand rests there
    // for half a second.
    s.push_back({Wait::kHandArrived, 0, [this, &board] {
                   board->SetCursorAVisible(1);
                   Play(pieceSound_);
                   SnapSwapCursor();
                   Mark();
                 }});
    s.push_back({Wait::kAfterMs, 500, [this, &m] { MoveDemoHand(m.dx2, m.dy2); }});
    s.push_back({Wait::kHandArrived, 0, [this, &board] {
                   board->SetCursorBVisible(1);
                   SnapSwapSelection();
                 }});
    // Reads the cells only after both cursors have been placed, since it uses entries 0 and 1 as
    // the two pieces to exchange. Matches are then searched in those same cells.
    s.push_back({Wait::kNextCall, 0, [&board] {
                   const auto cells = board->GetCursorCells();
                   board->Swap(cells[0].x, cells[0].y, cells[1].x, cells[1].y);
                   board->FindMatches(board->GetCursorCells());
                 }});
    // Resolving waits for the exchange to finish moving; the cursors disappear with it.
    s.push_back({Wait::kSettled, 0, [&board] {
                   board->ResolveMove(0);
                   board->SetCursorAVisible(0);
                   board->SetCursorBVisible(0);
                 }});
    s.push_back({Wait::kIdle, 0, [this, &board, &m] {
                   board->Settle();
                   DropAll(true, m.drops);
                   Mark();
                 }});
  }
  s.push_back({Wait::kAfterMsAndSettled, 500, [this] {
                 MoveDemoHand(0, -2);
                 Highlight(kMultipleText, false);
                 Highlight(kBonusText, true);
                 Mark();
               }});
  s.push_back({Wait::kAfterMs, 3000, [this] {
                 FadeOutDemo(true);
                 Highlight(kBonusText, false);
               }});
  s.push_back({Wait::kSettled, 0, [this] { ResetSwapDemo(); }});
}

// Tries one step per call, so a script advances by at most one step per Update.
void HowToPlayPanel::RotateDemoStep() {
  demo::RunStep(rotateScript_, rotateStep_, [this](demo::Wait w, int ms) { return Holds(w, ms, false); });
}

void HowToPlayPanel::SwapDemoStep() {
  demo::RunStep(swapScript_, swapStep_, [this](demo::Wait w, int ms) { return Holds(w, ms, true); });
}

// The page has no field of its own: the visible tab is the state, which is why both tabs must be
// switched together.
int HowToPlayPanel::GetPage() const { return page1Tab_->IsVisible() ? 1 : 2; }

// Switches tabs and headings only. It neither rewinds a demonstration nor reloads the tick, so a
// caller that switches while the panel is open has to call the matching reset. Values other than 1
// select page 2.
void HowToPlayPanel::SetPageShown(int page) {
  page1Tab_->SetVisible(page == 1 ? 1 : 0);
  page2Tab_->SetVisible(page == 1 ? 0 : 1);
  texts_[kRotateText]->SetVisible(page == 1 ? 1 : 0);
  texts_[kSwapText]->SetVisible(page == 1 ? 0 : 1);
}

void HowToPlayPanel::ChoosePage(int page) { SetPageShown(page); }

void HowToPlayPanel::UpdateState() {
  MenuPanel::UpdateState();
  // demoStarted_ limits this to one start per opening; Close clears it. Starting waits until the
  // panel is ready, because the boards are not drawn before that.
  if (IsReady() && !demoStarted_) {
    if (GetPage() == 1) {
      ResetRotateDemo();
    } else {
      ResetSwapDemo();
    }
    SetPageShown(GetPage());
    demoStarted_ = 1;
  }
  // Runs whichever page is shown and whether or not the panel is ready, so the hand and rotate
  // board must exist whenever this is called, between Load and Unload.
  SnapRotateCursor();
}

void HowToPlayPanel::Draw() {
  if (!IsVisible()) return;
  BottomLayer()->Draw();
  MiddleLayer()->Draw();
  // Board, cursors and hand go over the explanations but under the buttons and labels of the top
  // layer.
  if (IsReady()) {
    Board& board = GetPage() == 1 ? static_cast<Board&>(*rotateBoard_) : static_cast<Board&>(*swapBoard_);
    board.Draw(1);
    board.DrawCursors();
    hand_->Draw();
  }
  TopLayer()->Draw();
}

void HowToPlayPanel::Close() {
  MenuPanel::Close();
  // The panel can close in the middle of a script, with a text still lit.
  AllTextsWhite();
  rotateBoard_->FadeOutAllItems();
  rotateBoard_->FadeOutCursor();
  FadeHand(1.0f, 0.0f);
  demoStarted_ = 0;
  for (auto& image : {okLabel_, mainMenuLabel_, okButton_, closeBox_}) RestScale(image);
}

// Handles the first mouse event that applies and returns true, or false when there was none.
// Update skips the demo step on true, so the order of the tests decides which event wins.
bool HowToPlayPanel::HoverEdges() {
  const int mx = MouseX(), my = MouseY();
  auto tab = [&](const std::shared_ptr<StaticImage>& t, const std::shared_ptr<StaticImage>& label) {
    if (t->MouseEntered(mx, my)) {
      Play(hoverSound_);
      Grow(label, 1.1f);
      Grow(t, 1.1f);
      return true;
    }
    if (t->MouseLeft(mx, my)) {
      Grow(label, 1.0f);
      Grow(t, 1.0f);
      return true;
    }
    return false;
  };
  // Clicking the tab of the page already shown restarts its demonstration. The reset also loads
  // that page's own tick.
  if (page1Tab_->ClickedAt(mx, my)) {
    SetPageShown(1);
    AllTextsWhite();
    ResetRotateDemo();
    Play(optionSound_);
    return true;
  }
  if (tab(page1Tab_, rules1Label_)) return true;
  if (page2Tab_->ClickedAt(mx, my)) {
    SetPageShown(2);
    AllTextsWhite();
    ResetSwapDemo();
    Play(optionSound_);
    return true;
  }
  if (tab(page2Tab_, rules2Label_)) return true;
  if (tickBox_->ClickedAt(mx, my)) {
    Play(optionSound_);
    // Toggled before storing, because the store methods read the mark's visibility. The choice
    // goes to the player at once, not when the panel closes.
    tickMark_->SetVisible(tickMark_->IsVisible() ? 0 : 1);
    if (GetPage() == 1) {
      StoreClassicTick();
    } else {
      StoreArcadeTick();
    }
    return true;
  }
  if (okButton_->MouseEntered(mx, my)) {
    Play(hoverSound_);
    // Both labels sit on the same button and either may be the shown one, so they are scaled
    // together.
    Grow(okLabel_, 1.1f);
    Grow(mainMenuLabel_, 1.1f);
    Grow(okButton_, 1.2f);
    return true;
  }
  if (okButton_->MouseLeft(mx, my)) {
    Grow(okLabel_, 1.0f);
    Grow(mainMenuLabel_, 1.0f);
    Grow(okButton_, 1.0f);
    return true;
  }
  return HoverBox(closeBox_, hoverSound_);
}

void HowToPlayPanel::Update() {
  if (IsReady()) {
    const int mx = MouseX(), my = MouseY();
    // Leaving is tested before hovering and the demonstration, so a click on Ok or the close box
    // ends this call without another script step.
    if (okButton_->ClickedAt(mx, my) || closeBox_->ClickedAt(mx, my)) {
      result_ = 1;
      Play(clickSound_);
      Close();
    } else if (!HoverEdges()) {
      if (GetPage() == 1) {
        RotateDemoStep();
      } else {
        SwapDemoStep();
      }
    }
  }
  // Outside the ready test, so it also runs on calls where the panel took no input.
  FlushMouse();
}
