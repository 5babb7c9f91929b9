/*
 * Runs the player list from a chain of condition and action pairs that Load builds once and Update
 * runs while the panel is ready. The selection is kept in two parts, the scroll offset
 * firstVisible_ and the bar's row highlightedRow_, whose sum is the player's index. While a child
 * panel is visible or covered the list takes no input; afterwards TakeChildResults rebuilds the
 * text and moves the selection. Prepare, called before an opening, records the current player that
 * Finish falls back on when the result is not 2. Updating and drawing need Load first, as they use
 * the children unchecked.
 */
#include "panels/players_panel.h"

#include <algorithm>
#include <cmath>

#include "data/options.h"
#include "data/profiles.h"
#include "panels/delete_player_panel.h"
#include "panels/panel_host.h"
#include "panels/player_name_panel.h"
#include "scene/bitmap_text.h"
#include "scene/layer.h"
#include "scene/static_image.h"
#include "shell/game_data.h"

namespace {

using L = PanelLayer;
const PictureSpec kBand{"Images/UIs/Pixel.png", 400, 388, 180, L::kBottom};
const PictureSpec kBar{"Images/UIs/Scroll_Bar.png", 225, PlayersPanel::kBarTop, 190, L::kBottom};
const PictureSpec kOk{"Images/UIs/Button_Small_B.png", 265, 430, 200, L::kTop};
const PictureSpec kCancel{"Images/UIs/Button_Small_B.png", 405, 430, 210, L::kTop};
const PictureSpec kCloseBox{"Images/UIs/Button_Close.png", 565, 100, 220, L::kTop};
const PictureSpec kNew{"Images/UIs/Button_Tiny.png", 240, 370, 230, L::kTop};
const PictureSpec kEdit{"Images/UIs/Button_Tiny.png", 350, 370, 230, L::kTop};
const PictureSpec kDelete{"Images/UIs/Button_Tiny.png", 460, 370, 230, L::kTop};
const PictureSpec kUp{"Images/UIs/Arrow_Left.png", 530, 125, 240, L::kTop};
const PictureSpec kDown{"Images/UIs/Arrow_Left.png", 530, 315, 250, L::kTop};
const PictureSpec kTitle{"Images/Texts/Text_Large_Players.png", 220, 65, 300, L::kTop};
const PictureSpec kOkLabel{"Images/Texts/Text_Small_Ok.png", 315, 445, 310, L::kTop};
const PictureSpec kCancelLabel{"Images/Texts/Text_Small_Cancel.png", 440, 445, 320, L::kTop};
const PictureSpec kNewLabel{"Images/Texts/Text_Small_New.png", 265, 370, 330, L::kTop};
const PictureSpec kEditLabel{"Images/Texts/Text_Small_Edit.png", 380, 370, 340, L::kTop};
const PictureSpec kDeleteLabel{"Images/Texts/Text_Small_Delete.png", 477, 370, 350, L::kTop};

// The list window, relative to the middle layer, and the rows a click can pick.
constexpr int kListX = 230, kListY = 140, kListWidth = 340, kListHeight = 218;
// Both limits are exclusive, so x from 231 to 529 picks a row; the scroll arrows are placed at x
// 530.
constexpr int kPickLeft = 230, kPickRight = 530;

}  // namespace

std::shared_ptr<PlayersPanel> PlayersPanel::Create(const std::shared_ptr<Framework>& framework,
                                                   const std::shared_ptr<GameData>& gameData) {
  return Make<PlayersPanel>(framework, gameData);
}

void PlayersPanel::Load() {
  MakeBackdrop(PanelSize::kMedium);
  band_ = MakePicture(kBand);
  band_->SetScale(350, 50);
  bar_ = MakePicture(kBar);
  bar_->SetAlpha(0.9f);
  ok_.picture = MakePicture(kOk);
  cancel_.picture = MakePicture(kCancel);
  closeBox_ = MakeButton(kCloseBox, nullptr, 1.1f);
  new_.picture = MakePicture(kNew);
  edit_.picture = MakePicture(kEdit);
  delete_.picture = MakePicture(kDelete);
  up_.picture = MakePicture(kUp);
  // Both arrows use the same picture, turned a quarter either way.
  up_.picture->SetRotation(90);
  down_.picture = MakePicture(kDown);
  down_.picture->SetRotation(-90);
  title_ = MakePicture(kTitle);
  ok_.label = MakePicture(kOkLabel);
  cancel_.label = MakePicture(kCancelLabel);
  new_.label = MakePicture(kNewLabel);
  edit_.label = MakePicture(kEditLabel);
  delete_.label = MakePicture(kDeleteLabel);
  for (HoverButton* tiny : {&new_, &edit_, &delete_}) tiny->grownScale = 1.1f;
  Pair(ok_, cancel_);
  // The line spacing must stay equal to the step of the highlight bar in SetHighlightedRow, or the
  // bar drifts away from the names further down.
  list_ = MakeText({.lines = {}, .x = 248, .y = 130, .lineSpacing = kRowHeight});
  MenuPanel::Load();
  middle_->SetViewport(kListX, kListY, kListWidth, kListHeight);
  CreateChildren();
  FetchSounds(true, true);
  RefreshList();

  // Cancel normally gives 1, but with a single player left it gives 2, so that player becomes the
  // chosen one. The close box gives 1 in either case.
  chain_.When([this] { return Clicked(ok_); }, [this] { Finish(2); })
      .When([this] { return Clicked(cancel_); }, [this] { Finish(PlayerCount() > 1 ? 1 : 2); })
      .When([this] { return Clicked(closeBox_); }, [this] { Finish(1); })
      .When([this] { return Clicked(up_) && GetSelectedIndex() > 0; },
            [this] {
              // The bar moves until it reaches the top row, and only then does the list scroll.
              // The condition demands a selected index above 0, so with the bar on row 0
              // firstVisible_ is at least 1 and cannot go negative here.
              if (highlightedRow_ > 0) {
                SetHighlightedRow(highlightedRow_ - 1);
              } else {
                --firstVisible_;
              }
              PlayClick();
            })
      .When([this] { return Clicked(down_) && GetSelectedIndex() < PlayerCount() - 1; },
            [this] {
              // The mirror of the up arrow: with 9 players and the bar on row 6, firstVisible_ can
              // rise from 0 to 2, where the selected index is 8 and the condition stops further
              // steps.
              if (highlightedRow_ >= kRows - 1) {
                ++firstVisible_;
              } else {
                SetHighlightedRow(highlightedRow_ + 1);
              }
              PlayClick();
            })
      .When([this] { return Clicked(new_); },
            [this] {
              newPlayer_->PrepareNewName();
              newPlayer_->StartCaretBlink();
              newPlayer_->FadeIn();
              PlayOption();
            })
      .When([this] { return Clicked(edit_); },
            [this] {
              const int index = GetSelectedIndex();
              editPlayer_->PrepareRename(index, GetPlayerName(index));
              editPlayer_->StartCaretBlink();
              editPlayer_->FadeIn();
              PlayOption();
            })
      .When([this] { return Clicked(delete_); },
            [this] {
              // The last player cannot be deleted.
              if (PlayerCount() > 1) {
                // The index is handed over before the child opens, since the child is created once
                // and reused for whichever player is selected. With one player left only the sound
                // plays.
                deletePlayer_->SetPlayerIndex(GetSelectedIndex());
                deletePlayer_->FadeIn();
              }
              PlayOption();
            });
  AddHovers({&ok_, &cancel_, &closeBox_, &new_, &edit_, &delete_, &up_, &down_});
  chain_.When([this] { return PickRow(); }, [this] { PlayClick(); });
}

// Two name panels are kept because the edit mode has to be set between Create and Load and so
// cannot be switched at each opening. The host updates, draws and unloads all three children; the
// separate pointers are for preparing them and reading their results.
void PlayersPanel::CreateChildren() {
  newPlayer_ = PlayerNamePanel::Create(framework_, gameData_);
  newPlayer_->Load();
  editPlayer_ = PlayerNamePanel::Create(framework_, gameData_);
  editPlayer_->SetEditMode(1);
  editPlayer_->Load();
  deletePlayer_ = DeletePlayerPanel::Create(framework_, gameData_);
  deletePlayer_->Load();
  children_ = PanelHost::Create(framework_, gameData_);
  children_->Add(newPlayer_);
  children_->Add(editPlayer_);
  children_->Add(deletePlayer_);
}

void PlayersPanel::Unload() {
  band_.reset();
  bar_.reset();
  title_.reset();
  ok_ = cancel_ = closeBox_ = new_ = edit_ = delete_ = up_ = down_ = {};
  list_.reset();
  // The children are unloaded through the host while it still holds them. The check allows for a
  // panel whose children were not created or are already released.
  if (children_) children_->UnloadAll();
  children_.reset();
  newPlayer_.reset();
  editPlayer_.reset();
  deletePlayer_.reset();
  current_.reset();
  MenuPanel::Unload();
}

void PlayersPanel::Update() {
  if (AnyChildVisible() || AnyChildCovered()) {
    // A child still fading in takes nothing yet; its first ready frame must not find a
    // click from before.
    if (children_->UpdatePanels() == 0) FlushMouse();
    return;
  }
  // Reached only when no child is visible or covered, so a child's result takes effect after that
  // child has gone from the screen.
  TakeChildResults();
  if (IsReady()) chain_.Run();
  FlushMouse();
}

// Only a result of 2 changes the list; any other leaves the selection alone. After New or Edit the
// first player is selected. After Delete it is the one before the deleted index: deleting index 4
// selects 3, and deleting index 0 stays at 0. The results are then cleared so the same answer is
// not handled again on the next frame.
void PlayersPanel::TakeChildResults() {
  if (newPlayer_->GetResult() == 2 || editPlayer_->GetResult() == 2) {
    PlaceList(0);
  } else if (deletePlayer_->GetResult() == 2) {
    PlaceList(std::max(0, GetSelectedIndex() - 1));
  } else {
    return;
  }
  RefreshList();
  newPlayer_->SetResult(0);
  editPlayer_->SetResult(0);
  deletePlayer_->SetResult(0);
}

// Splits an index into bar row and scroll offset, scrolling no further than needed. Index 3 gives
// row 3 and offset 0; index 9 gives row 6 and offset 3.
void PlayersPanel::PlaceList(int index) {
  SetHighlightedRow(std::min(index, kRows - 1));
  firstVisible_ = std::max(0, index - (kRows - 1));
}

// The row counts from the top of the window, not of the list, and is not range checked: callers
// keep it from 0 to kRows - 1. Row 6 puts the bar at 138 + 31 * 6 = 324.
void PlayersPanel::SetHighlightedRow(int row) {
  highlightedRow_ = row;
  bar_->SetY(float(kBarTop + kRowHeight * row));
}

void PlayersPanel::UpdateState() {
  MenuPanel::UpdateState();
  children_->UpdatePanelStates();
}

void PlayersPanel::Draw() {
  // The text moves up a row per scrolled row while its window stays in place.
  middle_->SetY(bottom_->GetY() - float(kRowHeight * firstVisible_));
  // The viewport is relative to the layer just moved, so the same distance is added back. With two
  // rows scrolled the layer goes up 62 and the viewport starts at 202, which is still 140 from the
  // bottom layer.
  middle_->SetViewportY(kListY + kRowHeight * firstVisible_);
  MenuPanel::Draw();
  children_->DrawPanels();
}

void PlayersPanel::Close() {
  MenuPanel::Close();
  Rest({&ok_, &cancel_, &new_, &edit_, &delete_, &closeBox_});
}

void PlayersPanel::Finish(int result) {
  result_ = result;
  Options& options = *gameData_->options;
  // For any result but 2 the index is looked up afresh, because deletions may have shifted it: if
  // the current player was at 2 and the player at 0 was deleted, 1 is stored.
  options.SetLastPlayerIndex(result == 2 ? GetSelectedIndex() : CurrentPlayerIndex());
  // The player chosen is part of the set on disk, like the players themselves.
  gameData_->CommitData();
  Close();
  PlayClick();
}

void PlayersPanel::Prepare(int rememberedIndex) {
  // The inner max keeps the upper bound at 0 when there are no players, as std::clamp needs a
  // bound not below the lower one. A remembered 12 with 9 players becomes 8, shown as row 6 with
  // offset 2.
  RefreshList();
  // An index left past the end by an earlier run names the last player.
  const int index = std::clamp(rememberedIndex, 0, std::max(0, PlayerCount() - 1));
  PlaceList(index);
  current_ = gameData_->profiles->GetPlayer(index);
}

// Compares the player objects themselves, not names, so a rename does not lose the current player.
int PlayersPanel::CurrentPlayerIndex() const {
  const Profiles& profiles = *gameData_->profiles;
  for (int i = 0; i < profiles.GetPlayerCount(); ++i)
    if (current_ && profiles.GetPlayer(i) == current_) return i;
  return 0;
}

// Writes every name, not just the visible seven; the viewport set in Draw cuts out the part to
// show. The selection is left untouched, so callers that change the number of players also call
// PlaceList.
void PlayersPanel::RefreshList() {
  list_->Clear();
  const Profiles& profiles = *gameData_->profiles;
  for (int i = 0; i < profiles.GetPlayerCount(); ++i) {
    list_->SetText(profiles.GetPlayerName(i));
    list_->NewLine();
  }
}

std::string PlayersPanel::GetPlayerName(int index) const { return gameData_->profiles->GetPlayerName(index); }

bool PlayersPanel::AnyChildVisible() const { return children_->AnyPanelVisible(); }
bool PlayersPanel::AnyChildCovered() const { return children_->AnyPanelCovered(); }

int PlayersPanel::PlayerCount() const { return gameData_->profiles->GetPlayerCount(); }

// Used as a chain condition but has an effect: it moves the bar itself, and the action only plays
// the click.
bool PlayersPanel::PickRow() {
  const int px = MouseX(), py = MouseY();
  if (!(px > kPickLeft && px < kPickRight) || !StaticImage::MouseClicked()) return false;
  // Rounds down rather than toward zero, so a click just above the list at y 120 gives -1 and is
  // refused instead of picking row 0. A click at y 200 gives row 2, which with an offset of 3 is
  // player 5.
  const int row = int(std::floor(float(py - kBarTop) / float(kRowHeight)));
  if (row < 0 || row > std::min(PlayerCount() - 1, kRows - 1)) return false;
  SetHighlightedRow(row);
  return true;
}
