/*
 * Shows a possible move by driving one shared picture with two effects, a wave that bobs it and a
 * fade that ends it. Show starts both and hands them to the framework, StepEnd is polled until the
 * fade has finished, and End and Reset cut the run short. The fade pointer doubles as the shown
 * flag, so clearing it is what ends a hint.
 */
#include "modes/hint_arrow.h"

#include "board/grid.h"
#include "board/rules/grid_coord.h"
#include "board/rules/move_combo.h"
#include "scene/property_tweens.h"
#include "scene/static_image.h"
#include "scene/timed_effects.h"
#include "shell/framework.h"

namespace {

constexpr int kArrowAboveCell = 60;
constexpr float kBobAmplitude = 10.0f;
constexpr float kBobFrequency = 1.0f;
constexpr float kBobSpeed = 0.03f;
constexpr int kFadeSteps = 20;
constexpr int kFadeEase = 14;
constexpr int kPieceKind = 8;

}  // namespace

std::shared_ptr<HintArrow> HintArrow::Create(const std::shared_ptr<Framework>& framework,
                                             std::shared_ptr<StaticImage> arrow) {
  auto hint = std::make_shared<HintArrow>();
  hint->framework_ = framework;
  hint->arrow_ = std::move(arrow);
  return hint;
}

bool HintArrow::IsShown() const { return fade_ != nullptr; }

void HintArrow::Show(Grid& grid, const MoveCombo& move, int fadeDelayMs) {
  arrow_->SetPosition(float(grid.ColToPx(move.fromX)), float(grid.RowToPx(move.fromY) - kArrowAboveCell));
  arrow_->SetVisible(1);
  arrow_->SetAlpha(1.0f);
  for (const GridCoord& cell : move.GetCells()) {
    if (grid.GetKind(cell.x, cell.y) == kPieceKind) grid.MarkItem(cell.x, cell.y);
  }
  bob_ = WaveEffect::Create(arrow_, 0, 0, 0, kBobAmplitude, kBobFrequency, kBobSpeed);
  fade_ = FadeToTween::Create(arrow_, 0.0f, kFadeSteps, kFadeEase, {0, 0}, 0, fadeDelayMs);
  if (auto fw = framework_.lock()) {
    fw->AddEffect(bob_);
    fw->AddEffect(fade_);
  }
}

void HintArrow::End() {
  // bob_ and fade_ are set and cleared together, so this one test guards both pointers.
  if (!fade_) return;
  bob_->Finish();
  fade_->Finish();
  arrow_->SetVisible(0);
  arrow_->SetAlpha(0.0f);
}

bool HintArrow::StepEnd() {
  if (!bob_ || !fade_ || !fade_->IsFinished()) return false;
  bob_->Finish();
  bob_ = nullptr;
  fade_ = nullptr;
  arrow_->SetVisible(0);
  arrow_->SetAlpha(0.0f);
  return true;
}

// Drops the effects itself, so a later StepEnd returns false and the caller gets no signal to
// unmark the boards.
void HintArrow::Reset() {
  End();
  bob_ = nullptr;
  fade_ = nullptr;
}
