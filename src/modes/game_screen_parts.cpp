/*
 * Does the work that game screens have in common through free functions that keep no state of
 * their own: the caller hands in its board, panels, layers and counters, and the changes are
 * written back to those. Hover, sparkle, score, recolouring and input are steps meant to run once
 * per frame. BuildGameFrame makes the layers beforehand, among them the bar layer whose viewport
 * StepScoreAndBar then moves. LeaveThroughTransition ends the screen's turn by putting the
 * transition in its place.
 */
#include "modes/game_screen_parts.h"

#include <algorithm>

#include "board/board.h"
#include "data/game_stats.h"
#include "foundation/audio_clip.h"
#include "foundation/string_utils.h"
#include "modes/mode_rules.h"
#include "panels/panel_host.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "scene/bitmap_text.h"
#include "scene/effect.h"
#include "scene/layer.h"
#include "scene/property_tweens.h"
#include "scene/static_image.h"
#include "scene/tiled_image.h"
#include "shell/asset_manifest.h"
#include "shell/framework.h"
#include "shell/game_data.h"
#include "shell/transition_screen.h"

namespace {

constexpr int kHoverSteps = 25, kHoverEase = 29;

void ScaleTo(Framework& fw, const std::shared_ptr<StaticImage>& image, float scale,
             const EaseParams& params) {
  fw.AddEffect(ScaleToTween::Create(image, scale, scale, kHoverSteps, kHoverEase, params));
}

void HoverButton(Framework& fw, AudioClip& hoverSound, const std::shared_ptr<StaticImage>& button,
                 const std::shared_ptr<StaticImage>& label, bool grow) {
  // Only the pointer's arrival is heard; shrinking back is silent.
  if (grow) hoverSound.Play();
  ScaleTo(fw, label, grow ? 1.1f : 1.0f, {100, 50});
  ScaleTo(fw, button, grow ? 1.2f : 1.0f, {100, 50});
}

}  // namespace

// The else-if chain stops at the first change, so a menu button change in the same frame as a hint
// button change is not tested, and not forgotten, until a later frame. inputEnabled stands before
// MouseLeft for the same reason: with input off the test does not run, the button still remembers
// the pointer as inside, and the shrink follows once input is back.
bool HoverSideButtons(Framework& fw, AudioClip& hoverSound, const SideButtons& buttons, int mx, int my,
                      bool inputEnabled) {
  // One change a frame, in this order: each test remembers where the pointer was.
  if (buttons.hintButton->MouseEntered(mx, my)) {
    HoverButton(fw, hoverSound, buttons.hintButton, buttons.hintLabel, true);
  } else if (buttons.hintButton->MouseLeft(mx, my)) {
    HoverButton(fw, hoverSound, buttons.hintButton, buttons.hintLabel, false);
  } else if (buttons.menuButton->MouseEntered(mx, my)) {
    HoverButton(fw, hoverSound, buttons.menuButton, buttons.menuLabel, true);
  } else if (inputEnabled && buttons.menuButton->MouseLeft(mx, my)) {
    HoverButton(fw, hoverSound, buttons.menuButton, buttons.menuLabel, false);
  } else {
    return false;
  }
  return true;
}

void ResetSideButtonScales(Framework& fw, const SideButtons& buttons) {
  for (const auto& image : {buttons.hintLabel, buttons.hintButton, buttons.menuLabel, buttons.menuButton})
    ScaleTo(fw, image, 1.0f, {0, 0});
}

void ShowCursorAtPointer(Board& board) {
  board.SetCursorAVisible(1);
  // With the pointer off the board the cursor is still shown, at the cell it last had.
  if (board.MouseInside()) board.MoveCursorA(board.MouseCol(), board.MouseRow());
}

void StepPointerEffect(Framework& fw, const Board& board) {
  if (!fw.pointerEffect) return;
  if (board.MouseInside() && board.IsPlaying()) {
    fw.pointerEffect->Start();
  } else {
    fw.pointerEffect->Stop();
  }
}

bool IsBoardAtRest(const Board& board) {
  return !board.WasItemFired() && !board.AnyItemDead() && !board.WasPopped() && !board.IsCascadePending() &&
         !board.AnyTweenRunning() && !board.IsBannerBusy() && board.IsPlaying();
}

void StepScoreAndBar(Board& board, BitmapText& scoreText, Layer& barLayer, int emptyHeight) {
  scoreText.Clear();
  scoreText.SetText(FormatThousands(board.StepDisplayedScore(), true));
  scoreText.CentreLine();
  // Two separate statements fix the order of the steps; as arguments of one call their order would
  // be unspecified.
  const float r1 = board.StepBar();
  const float r2 = board.StepBar();
  // The top moves down as the height shrinks, so the lower edge holds still once both ratios
  // agree. With emptyHeight 162, ratio 0 gives top 192 and height 162, ratio 0.5 gives 272 and 82,
  // and ratio 1 gives 352 and 2; each ends at 354.
  barLayer.SetViewport(0, int(192 + 160 * r2), 255, int(float(emptyHeight) - 160 * r1));
}

void ChargeHint(Board& board, const ModeRules& rules) {
  GameStats& stats = *board.GetStats();
  // At level 3 with 100 points per level the cost is 300. The popup shows that full cost even when
  // the score is smaller, because only the total is held at 0: a total of 200 becomes 0 under a
  // popup of "-300".
  const int cost = board.GetLevel() * rules.hintPointsPerLevel;
  stats.AddHintPenalty(rules.hintPops);
  stats.SetBarPending(stats.GetBarPending() - rules.hintPops);
  board.ScorePopup("-" + std::to_string(cost), 90, 400, 0, 70, 180);
  stats.SetTotalScore(std::max(0, stats.GetTotalScore() - cost));
  // Must follow the new total, since it copies it.
  stats.SetDisplayedScore(stats.GetTotalScore());
}

void StepRecolour(Board& board, const ModeRules& rules, int now, int& stage, int& lastRecolourTime,
                  int& recolourCount) {
  // The spacing has to be exceeded, not just reached: at 200 ms, a call 200 ms after the last
  // recolour does nothing and one at 201 ms recolours.
  if (now - lastRecolourTime <= rules.recolourSpacingMs) return;
  board.RecolourAll();
  lastRecolourTime = now;
  // The count is not cleared here. The caller has to zero it before another scramble, or the stage
  // would move on after a single recolour.
  if (++recolourCount >= rules.recolourCount) stage = 1;
}

bool NoPanelOnShow(const PanelHost& panels) {
  return !panels.AnyPanelReady() && !panels.AnyPanelCovered() && !panels.AnyPanelVisible();
}

void StepGameInput(PanelHost& panels, const std::function<bool()>& handlePanelResults,
                   const std::function<void()>& ownInput) {
  // When the panels take the frame, neither the results nor the game's own input are looked at,
  // and the mouse is not flushed here.
  if (panels.RouteInput()) return;
  // A handled result uses up the frame, so the click that closed a panel does not also act as a
  // move on the board.
  if (!handlePanelResults()) ownInput();
  platform::In().FlushMouse();
}

void LeaveThroughTransition(Framework& fw, const std::shared_ptr<TransitionScreen>& transition,
                            const std::shared_ptr<Screen>& screen) {
  transition->SetScreens(screen, nullptr);
  // Clearing all flags has to come before setting the pop flag, which it would otherwise wipe out.
  transition->SetAllFlags(0);
  transition->SetPopFlag(1);
  transition->StartSlimesIn();
  fw.ReplaceScreen(transition);
}

std::shared_ptr<StaticImage> BuildGameFrame(Framework& fw, GameData& data, std::shared_ptr<Layer>& backdrop,
                                            std::shared_ptr<Layer>& bar, std::shared_ptr<Layer>& interface) {
  const int w = fw.GetWidth(), h = fw.GetHeight();
  backdrop = Layer::Create(0, 0, w, h, 50);
  backdrop->SetAlpha(0.7f);
  bar = Layer::Create(0, 0, w, h, 60);
  bar->SetAlpha(0.7f);
  // 352 is 192 + 160, the top edge that StepScoreAndBar gives at ratio 1, so the bar starts from
  // its closed end.
  bar->SetViewport(0, 352, 255, 1);
  interface = Layer::Create(0, 0, w, h, 70);
  backdrop->Add(BankTiles(data, kImageGamePanelInner, 245, 0, 100));
  backdrop->Add(BankPicture(data, kImageScorePanelInner, -5, 0, 100));
  backdrop->Add(BankPicture(data, kImageJeltPanelInner, 0, 150, 100));
  auto barPicture = BankPicture(data, kImageJeltBar, 0, 150, 125);
  bar->Add(barPicture);
  interface->Add(BankTiles(data, kImageGamePanelOuter, 245, 0, 150));
  interface->Add(BankPicture(data, kImageScorePanelOuter, -5, 0, 150));
  interface->Add(BankPicture(data, kImageJeltPanelOuter, 0, 150, 150));
  return barPicture;
}

std::shared_ptr<StaticImage> LoadPicture(const std::string& path, float x, float y, int depth) {
  auto image = StaticImage::Create(BaseImage::LoadImage(path), nullptr, x, y, depth);
  image->SetBlend(platform::kBlendAlpha);
  return image;
}

// The index is one of the asset manifest's image constants. Position and depth belong to the
// picture made here, not to the bank's image.
std::shared_ptr<StaticImage> BankPicture(GameData& data, int index, float x, float y, int depth) {
  auto image = StaticImage::Create(data.GetImage(index), nullptr, x, y, depth);
  image->SetBlend(platform::kBlendAlpha);
  return image;
}

std::shared_ptr<TiledStaticImage> BankTiles(GameData& data, int index, float x, float y, int depth) {
  auto image = TiledStaticImage::Create(data.GetImage(index), nullptr, x, y, depth);
  image->SetBlend(platform::kBlendAlpha);
  return image;
}
