/*
 * Runs the puzzle screen from the building of its boards to their release, and keeps the big
 * board, the four previews and the group numbers in step with the current player's profile. Start
 * must come first, since Reset, NewSession, Update and Draw use what it builds without testing for
 * null. NewSession clamps the stored group and puzzle, then loads the board and previews and sets
 * the stage that leads to play. The helpers read the group and puzzle from the profile each time
 * instead of keeping a copy, so a change there shows at the next refresh. Leave drops the boards,
 * panels and pictures, after which Start is needed again.
 */
#include "modes/puzzle_screen.h"

#include <algorithm>
#include <string>

#include "board/rotate_board.h"
#include "data/options.h"
#include "data/player.h"
#include "data/profiles.h"
#include "data/puzzles.h"
#include "foundation/audio_clip.h"
#include "foundation/is_null.h"
#include "foundation/string_utils.h"
#include "modes/backdrop.h"
#include "modes/puzzle_grid.h"
#include "modes/puzzle_progress.h"
#include "modes/solution_turns.h"
#include "panels/game_menu_panel.h"
#include "panels/game_saved_panel.h"
#include "panels/how_to_play_panel.h"
#include "panels/panel_host.h"
#include "platform/error.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/random.h"
#include "scene/base_image.h"
#include "scene/bitmap_font.h"
#include "scene/bitmap_text.h"
#include "scene/colour_rect.h"
#include "scene/layer.h"
#include "scene/property_tweens.h"
#include "scene/static_image.h"
#include "scene/tiled_image.h"
#include "shell/asset_manifest.h"
#include "shell/framework.h"
#include "shell/game_data.h"
#include "shell/transition_screen.h"

namespace pp = puzzle_progress;

namespace {

constexpr int kHoverSteps = 25, kHoverEase = 29;
constexpr int kFadeEase = 14;
constexpr int kGroupFadeSteps = 20;

// Preview k's rectangle corner.
constexpr std::array<std::array<int, 2>, 4> kPreviewCorners{{{42, 68}, {167, 68}, {42, 193}, {167, 193}}};

}  // namespace

// The screen holds only a weak pointer to itself, which GoBack locks to hand itself to the
// transition; a shared one would keep the screen alive for ever. The last parameter is ignored.
std::shared_ptr<PuzzleScreen> PuzzleScreen::Create(const std::shared_ptr<Framework>& framework,
                                                   std::shared_ptr<GameData> gameData, int) {
  auto screen = std::make_shared<PuzzleScreen>();
  screen->framework_ = framework;
  screen->self_ = screen;
  screen->gameData_ = std::move(gameData);
  screen->transition_ = TransitionScreen::Create(framework, screen->gameData_, 0);
  screen->transition_->Start();
  return screen;
}

// The framework is held weakly, so the screen does not extend its life. Callers get a shared
// pointer that keeps it alive while they use it, and a GameError if it has already gone.
std::shared_ptr<Framework> PuzzleScreen::Fw() const {
  std::shared_ptr<Framework> framework = framework_.lock();
  if (IsNull(framework)) throw GameError("The puzzle screen outlived the framework");
  return framework;
}

// The stored index is clamped for this call only and not written back: with 3 players an index of
// 5 gives player 2. The empty list must be handled first, because std::clamp with an upper bound
// of -1 is undefined.
std::shared_ptr<Player> PuzzleScreen::CurrentPlayer() const {
  const Profiles& profiles = *gameData_->profiles;
  const int count = profiles.GetPlayerCount();
  if (count <= 0) return nullptr;
  const int index = std::clamp(gameData_->options->GetLastPlayerIndex(), 0, count - 1);
  return profiles.GetPlayer(index);
}

int PuzzleScreen::PuzzleCount() const {
  return gameData_->puzzles ? gameData_->puzzles->GetPuzzleCount() : 0;
}

// With no player the screen falls back to group 1, so the group numbers can still be filled in.
int PuzzleScreen::Group() const {
  std::shared_ptr<Player> player = CurrentPlayer();
  return player ? player->GetPuzzleGroup() : 1;
}

bool PuzzleScreen::IsPuzzlePlayable(int level) const {
  return gameData_->puzzles && gameData_->puzzles->IsPlayable(level);
}

void PuzzleScreen::Start() {
  std::shared_ptr<Framework> fw = Fw();
  board_ = RotateBoard::Create(fw, gameData_, 0, gameData_->GetRandom());
  for (auto& preview : previews_) {
    preview = PuzzleGrid::Create(fw, gameData_);
    preview->SetRandom(gameData_->GetRandom());
  }
  LoadLayout();
  goVoice_ = gameData_->GetVoice(kVoiceGo);
  solvedVoice_ = gameData_->GetVoice(kVoicePuzzleSolved);
  clickSound_ = gameData_->GetSound(kSoundButtonClick);
  hoverSound_ = gameData_->GetSound(kSoundButtonHover);
  puzzleClickSound_ = gameData_->GetSound(kSoundPuzzleClick);
  music_ = gameData_->GetMusic(kMusicPuzzleMode);
  CreatePanels();
}

void PuzzleScreen::Reset() {
  // No puzzle keeps an armed star or rainbow pick across a visit, so their flares and the
  // pointer's flash end here rather than circle over the menu.
  board_->StopItemEffect();
  board_->StopFlares();
  board_->Reset();
  board_->SetCursorAVisible(0);
  board_->SetPlaying(0);
  board_->SetLevelingUp(0);
  board_->SetGameOver(0);
  goTitle_->SetVisible(0);
  solvedTitle_->SetVisible(0);
  selectNewTitle_->SetVisible(0);
  ResetPreviews();
  sequenceStage_ = 0;
  // A replay left running on the last visit must not go on under the next one.
  if (replayPointerTween_) replayPointerTween_->Finish();
  replayPointerTween_ = nullptr;
  replaying_ = 0;
  replayStage_ = 0;
  currentMove_ = nullptr;
  replayPointer_->SetVisible(0);
}

// Every step tolerates null, so calling this twice or before Start does nothing more. The
// transition and the sound clips are kept.
void PuzzleScreen::Leave() {
  FreeBoards();
  FreePanels();
  for (const auto& layer : {backdropLayer_, interfaceLayer_}) {
    if (layer) layer->Clear();
  }
  backdropLayer_ = interfaceLayer_ = nullptr;
  leftBackdrop_ = rightBackdrop_ = nullptr;
  solvedFrames_ = {};
  leftArrow_ = rightArrow_ = lock_ = replayPointer_ = nullptr;
  undoButton_ = menuButton_ = undoLabel_ = menuLabel_ = nullptr;
  goTitle_ = solvedTitle_ = selectNewTitle_ = nullptr;
  groupNumbers_ = {};
}

void PuzzleScreen::Resume() { Play(music_); }

void PuzzleScreen::Pause() {
  if (music_) music_->Pause();
}

void PuzzleScreen::GoBack() {
  transition_->SetScreens(self_.lock(), nullptr);
  // All flags are cleared before the pop flag is set; in the other order the pop flag would be
  // cleared again.
  transition_->SetAllFlags(0);
  transition_->SetPopFlag(1);
  transition_->StartSlimesIn();
  Fw()->ReplaceScreen(transition_);
}

void PuzzleScreen::Play(const std::shared_ptr<AudioClip>& clip) {
  if (clip) clip->Play();
}

// ---- panels ----

void PuzzleScreen::CreatePanels() {
  std::shared_ptr<Framework> fw = Fw();
  panels_ = PanelHost::Create(fw, gameData_);
  panels_->LoadDim();
  gameMenu_ = GameMenuPanel::Create(fw, gameData_);
  gameMenu_->Load();
  gameMenu_->SetGameKind(GameMenuPanel::kPuzzleGame);
  gameSaved_ = GameSavedPanel::Create(fw, gameData_);
  gameSaved_->Load();
  panels_->Add(gameMenu_);
  panels_->Add(gameSaved_);
  // The how-to-play panel comes from the game menu and is not created here, so the menu must exist
  // by now. NewSession opens the same panel as the tutorial.
  panels_->SetExtra(gameMenu_->GetHowToPlayPanel());
}

// The panels are unloaded through the host before the pointers go. The forwarding methods below do
// not test panels_, so they may be called only between CreatePanels and this.
void PuzzleScreen::FreePanels() {
  if (panels_) panels_->UnloadAll();
  panels_ = nullptr;
  gameMenu_ = nullptr;
  gameSaved_ = nullptr;
}

void PuzzleScreen::UpdatePanels() { panels_->UpdatePanels(); }
void PuzzleScreen::UpdatePanelStates() { panels_->UpdatePanelStates(); }
void PuzzleScreen::DrawPanels() { panels_->DrawPanels(); }
bool PuzzleScreen::AnyPanelReady() const { return panels_->AnyPanelReady(); }
bool PuzzleScreen::AnyPanelCovered() const { return panels_->AnyPanelCovered(); }
bool PuzzleScreen::AnyPanelVisible() const { return panels_->AnyPanelVisible(); }
void PuzzleScreen::DimIn() { panels_->DimIn(); }
void PuzzleScreen::DimOut() { panels_->DimOut(); }

// ---- sessions and previews ----

void PuzzleScreen::NewSession() {
  // Both backdrop pieces move by the same random offset, so the distance between them stays
  // kBackdropRightPieceX whichever of the three is drawn.
  const int offset = BackdropOffset(gameData_->GetRandom()->Rand(1, 3));
  leftBackdrop_->SetPosition(float(offset), 0);
  rightBackdrop_->SetPosition(float(offset + kBackdropRightPieceX), 0);

  board_->SetRect(kBoardX, kBoardY, kCols * kCellSize, kRows * kCellSize);
  board_->SetCellSize(kCellSize, kCellSize);
  board_->Init(kBoardX, kBoardY, kCols, kRows);
  // A preview is 8 x 12 = 96 units wide and high, and the corners lie 125 apart, which leaves a
  // gap of 29 between neighbours.
  for (size_t k = 0; k < previews_.size(); ++k) {
    const int x = kPreviewCorners[k][0], y = kPreviewCorners[k][1];
    previews_[k]->SetRect(x, y, kCols * kPreviewCell, kRows * kPreviewCell);
    previews_[k]->SetCellSize(kPreviewCell, kPreviewCell);
    previews_[k]->Init(x, y, kCols, kRows);
  }

  std::shared_ptr<Player> player = CurrentPlayer();
  // A profile written against another puzzle file may point past this one.
  if (player) pp::Clamp(*player, PuzzleCount());
  // Must follow the clamp, because it reads the group from the profile again.
  UpdateGroupNumbers();

  // While the tutorial is due, the session stops here: no puzzle or preview is loaded and
  // sequenceStage_ is not moved on. The flag tested is the one Classic uses, so the two modes
  // share it.
  if (player && player->GetClassicTutorialNoShow() == 0) {
    std::shared_ptr<HowToPlayPanel> tutorial = gameMenu_->GetHowToPlayPanel();
    tutorial->ChoosePage(1);
    tutorial->FadeIn();
    DimIn();
    return;
  }
  LoadCurrentPuzzle();
  RefreshPreviews();
  board_->SetCursorAVisible(0);
  board_->SetPlaying(0);
  // The board is not yet in play. Entering the sequence at kShowGo (5) skips the restart and
  // solved stages, 0 to 4.
  board_->SetLevelingUp(1);
  sequenceStage_ = kShowGo;
}

bool PuzzleScreen::IsLevelInCurrentGroup() const {
  std::shared_ptr<Player> player = CurrentPlayer();
  return player && pp::IsLevelInGroup(player->GetPuzzleLevel(), player->GetPuzzleGroup());
}

bool PuzzleScreen::IsNextGroupUnlocked() const {
  std::shared_ptr<Player> player = CurrentPlayer();
  return player && pp::IsNextGroupUnlocked(*player, player->GetPuzzleGroup());
}

void PuzzleScreen::LoadCurrentPuzzle() {
  std::shared_ptr<Player> player = CurrentPlayer();
  if (!player) return;
  // A puzzle outside the group is replaced by the group's first one, and the profile is changed to
  // match: group 3 with puzzle 5 becomes puzzle 9, as 4 x 2 + 1 = 9.
  if (!IsLevelInCurrentGroup()) player->SetPuzzleLevel(pp::FirstLevelOf(player->GetPuzzleGroup()));
  const int level = player->GetPuzzleLevel();
  // A short file may end inside the group, and a damaged puzzle is set aside: either
  // leaves the board empty, and an empty board that held no puzzle is never solved.
  if (!IsPuzzlePlayable(level)) return;
  const Puzzles& puzzles = *gameData_->puzzles;
  const std::string source = "puzzle " + std::to_string(level);
  board_->LoadFromCodes(puzzles.GetPuzzleGrid(level), 0, source);
  // Taken straight after loading, so the snapshot holds the untouched starting layout.
  board_->SaveSnapshot();
  // One move is seven integers, so a list shorter than 7 cannot hold a whole move, while 14
  // integers hold two.
  std::vector<int32_t> solution = puzzles.GetPuzzleSolution(level);
  // The file gives an empty solution back as a single 0: no move is stored. A solution
  // that does not fit the board is not replayed.
  if (solution.size() < 7 || !puzzles.IsSolutionUsable(level)) solution.clear();
  board_->MoveCombosFromInts(std::vector<int>(solution.begin(), solution.end()), source);
  board_->FadeInItemsBottomUp();
}

void PuzzleScreen::ResetPreviews() {
  for (const auto& preview : previews_) {
    if (preview) preview->Reset();
  }
}

void PuzzleScreen::RefreshPreviews() {
  std::shared_ptr<Player> player = CurrentPlayer();
  if (!player) return;
  // Building over old previews would leave their items behind.
  ResetPreviews();
  // For group 3 the four previews show puzzles 9 to 12. Group 30 ends at puzzle 120, the last done
  // flag, so the group must already be clamped here.
  const int first = pp::FirstLevelOf(player->GetPuzzleGroup());
  for (size_t k = 0; k < previews_.size(); ++k) {
    const int level = first + int(k);
    if (IsPuzzlePlayable(level)) {
      previews_[k]->Build(gameData_->puzzles->GetPuzzleGrid(level), kPreviewScale, -4, -4, 1,
                          "puzzle " + std::to_string(level));
    }
    // The frame follows the profile's done flag even when the puzzle cannot be played and its
    // preview stays empty.
    solvedFrames_[k]->SetVisible(player->GetPuzzleDone(level) != 0 ? 1 : 0);
  }
  lock_->SetVisible(IsNextGroupUnlocked() ? 0 : 1);
}

void PuzzleScreen::FreeBoards() {
  if (board_) board_->Free();
  board_ = nullptr;
  for (auto& preview : previews_) {
    if (preview) preview->Free();
    preview = nullptr;
  }
}

void PuzzleScreen::UpdateGroupNumbers() {
  const int g = Group();
  // A 0 stands for a missing neighbour: group 1 gives 0, 1, 2 and group 30 gives 29, 30, 0.
  const int values[3] = {g - 1, g, g + 1 > pp::kMaxGroup ? 0 : g + 1};
  for (size_t i = 0; i < groupNumbers_.size(); ++i) {
    groupNumbers_[i]->Clear();
    groupNumbers_[i]->SetText(FormatThousands(values[i], false));
    // Centring comes after SetText because it depends on the new text's width.
    groupNumbers_[i]->CentreLine();
  }
}

void PuzzleScreen::FadeGroupNumbers(float alpha) {
  for (const auto& text : groupNumbers_) FadeTo(text, alpha, kGroupFadeSteps);
}

// ---- tweens ----

void PuzzleScreen::ScaleTo(const std::shared_ptr<BaseImage>& image, float scale, float p1, float p2) {
  Fw()->AddEffect(ScaleToTween::Create(image, scale, scale, kHoverSteps, kHoverEase, {p1, p2}));
}

void PuzzleScreen::FadeTo(const std::shared_ptr<BaseImage>& image, float alpha, int steps) {
  Fw()->AddEffect(FadeToTween::Create(image, alpha, steps, kFadeEase, {0, 0}));
}

// The label may be null for a button without one, but the button itself is required. Rest is the
// counterpart that brings both back to 1.0.
void PuzzleScreen::Grow(const std::shared_ptr<BaseImage>& label, const std::shared_ptr<BaseImage>& button) {
  if (label) ScaleTo(label, 1.1f, 100, 50);
  ScaleTo(button, 1.2f, 100, 50);
}

void PuzzleScreen::Rest(const std::shared_ptr<BaseImage>& label, const std::shared_ptr<BaseImage>& button) {
  if (label) ScaleTo(label, 1.0f, 100, 50);
  ScaleTo(button, 1.0f, 100, 50);
}

// The scales ease back over the usual 25 steps instead of jumping. The arrows are not included.
void PuzzleScreen::ResetButtonScales() {
  for (const auto& image : {undoLabel_, undoButton_, menuLabel_, menuButton_}) ScaleTo(image, 1.0f, 0, 0);
}

// ---- per frame ----

void PuzzleScreen::Update() {
  std::shared_ptr<Framework> fw = Fw();
  board_->Update();
  if (fw->pointerEffect) {
    if (board_->MouseInside() && board_->IsPlaying()) {
      fw->pointerEffect->Start();
    } else {
      fw->pointerEffect->Stop();
    }
  }
  UpdatePanelStates();
  // The numbers change only while invisible: fading them to 0 elsewhere is enough to have the new
  // group written and faded in here. The first text can speak for all three because
  // FadeGroupNumbers gives them the same alpha and steps.
  if (groupNumbers_[0]->GetAlpha() <= 0.0f) {
    UpdateGroupNumbers();
    FadeGroupNumbers(1.0f);
  }
  // Done last, so nothing earlier in this update can leave the cursor away from the replay
  // pointer.
  if (replaying_) SnapCursorToPointer();
}

// The order of the calls is the stacking order, from the backdrop up to the panels.
void PuzzleScreen::Draw() {
  backdropLayer_->Draw();
  board_->Draw(1);
  for (const auto& preview : previews_) preview->Draw(0);
  interfaceLayer_->Draw();
  const bool pointerOnBoard = board_->MouseInside() != 0;
  // The cursor normally waits until tweens and dead items are finished, but a replay shows it
  // regardless, wherever the real pointer is.
  if ((pointerOnBoard && !board_->AnyTweenRunning() && !board_->AnyItemDead() &&
       board_->IsCursorAVisible()) ||
      replaying_) {
    board_->DrawCursors();
  }
  panels_->DrawDim();
  // Drawn after the dim, so the flares are not darkened by it, yet still under the panels.
  if (pointerOnBoard && board_->IsPlaying()) board_->DrawFlares();
  DrawPanels();
}
