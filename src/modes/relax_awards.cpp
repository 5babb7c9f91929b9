// The Relax screen's sequences: the bar drain after an award and the Go at the start
// of a visit, the scramble, and the award ladder with its icons.
#include "board/rotate_board.h"
#include "data/options.h"
#include "data/player.h"
#include "data/profiles.h"
#include "foundation/audio_clip.h"
#include "modes/game_screen_parts.h"
#include "modes/relax_screen.h"
#include "scene/property_tweens.h"
#include "scene/static_image.h"
#include "shell/framework.h"
#include "shell/game_data.h"

// Advances one stage per call. An award enters at 0 to drain the bar, the start of a visit enters
// at 6 to show Go, and both meet at 7, which hands the board back to the player.
void RelaxScreen::SequenceStep() {
  switch (sequenceStage_) {
    case 0:
      board_->DrainBar(rules_.levelBarDrain);
      // The bar loses one portion per call, and the counters are reset only once it is empty.
      if (!board_->IsBarEmpty()) break;
      board_->ResetLevelCounters();
      board_->ClearHintPenalty();
      sequenceStage_ = 7;
      break;
    case 6:
      if (board_->IsBannerBusy() || board_->AnyTweenRunning()) break;
      board_->ZoomFadeBanner(goTitle_, 1.25f, 0);
      voiceGo_->Play();
      sequenceStage_ = 7;
      break;
    case 7:
      // Play waits until the Go banner has gone. The cursor is placed first, so it is under the
      // pointer from the first moment of play.
      if (board_->IsBannerBusy()) break;
      CursorToPointer();
      board_->SetPlaying(1);
      board_->SetLevelingUp(0);
      sequenceStage_ = 0;
      break;
    default:
      sequenceStage_ = 0;
  }
}

void RelaxScreen::ScrambleStep() {
  const int now = Now();
  // Recolouring repeats on each call until the stage leaves 0; the call after that runs the
  // closing steps below once.
  if (scrambleStage_ == 0)
    return StepRecolour(*board_, rules_, now, scrambleStage_, lastRecolourTime_, recolourCount_);
  scrambleSound_->Halt();
  board_->RemoveStartMatches();
  board_->RemoveStartMatches();
  // The combo limit is applied to the board that remains after start matches are removed, before
  // play resumes.
  board_->LimitCombos(rules_.comboLimit);
  CursorToPointer();
  board_->SetPlaying(1);
  board_->SetScrambling(0);
  // The time, count and stage are put back so the next scramble starts from its first recolour.
  lastRecolourTime_ = now;
  recolourCount_ = 0;
  scrambleStage_ = 0;
}

// Only turns icons on: a count of 3 shows slots 0 to 2, and the rest keep their state. Hiding is
// left to BuildLayout and AwardStep.
void RelaxScreen::ShowMedals() {
  const int n = CurrentPlayer()->GetNumOfMedals();
  for (int i = 0; i < kMedals; ++i) {
    if (n >= i + 1) medals_[size_t(i)]->SetVisible(1);
  }
}

void RelaxScreen::ShowShields() {
  const int n = CurrentPlayer()->GetNumOfShields();
  for (int i = 0; i < kShields; ++i) {
    if (n >= i + 1) shields_[size_t(i)]->SetVisible(1);
  }
}

void RelaxScreen::ShowCups() {
  const int n = CurrentPlayer()->GetNumOfCups();
  for (int i = 0; i < kCups; ++i) {
    if (n >= i + 1) cups_[size_t(i)]->SetVisible(1);
  }
}

void RelaxScreen::Blink(const std::shared_ptr<StaticImage>& icon, int steps) {
  Fw()->AddEffect(EasedBlinkTween::Create(icon, 100, steps, 0, {0, 0}));
}

// Ten bars give a medal each; the eleventh turns the medals into a shield. The shields
// and cups share one row: a sixth shield becomes a cup, a sixth cup a shield again.
void RelaxScreen::AwardStep() {
  auto player = CurrentPlayer();
  // All three counts are read before anything changes, so the choices below rest on the state
  // before this award.
  const int medals = player->GetNumOfMedals();
  const int shields = player->GetNumOfShields();
  const int cups = player->GetNumOfCups();
  if (medals + 1 <= kMedals) {
    // The count is also the index of the next free slot: with 3 medals, slot 3 lights up and the
    // count becomes 4.
    medals_[size_t(medals)]->SetVisible(1);
    Blink(medals_[size_t(medals)], 30);
    player->SetNumOfMedals(medals + 1);
    award1_->Play();
    return;
  }
  // A cup in hand means the row is in its cup phase. Each change of phase zeroes one count and
  // sets the other to 1, so shields and cups are not shown together.
  if (cups > 0) {
    if (cups + 1 <= kCups) {
      cups_[size_t(cups)]->SetVisible(1);
      Blink(cups_[size_t(cups)], 30);
      player->SetNumOfCups(cups + 1);
    } else {
      for (auto& cup : cups_) cup->SetVisible(0);
      shields_[0]->SetVisible(1);
      Blink(shields_[0], 30);
      player->SetNumOfCups(0);
      player->SetNumOfShields(1);
    }
  } else if (shields + 1 <= kShields) {
    shields_[size_t(shields)]->SetVisible(1);
    Blink(shields_[size_t(shields)], 30);
    player->SetNumOfShields(shields + 1);
  } else {
    // The full row is hidden before the first cup appears, because the cup stands where the first
    // shield stood.
    for (auto& shield : shields_) shield->SetVisible(0);
    cups_[0]->SetVisible(1);
    Blink(cups_[0], 30);
    player->SetNumOfShields(0);
    player->SetNumOfCups(1);
  }
  for (auto& medal : medals_) {
    medal->SetVisible(0);
    Blink(medal, 20);
  }
  // Reached only when the medals were full; the next bar fills slot 0 again.
  player->SetNumOfMedals(0);
  award2_->Play();
}
