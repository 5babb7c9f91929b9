#pragma once
#include <memory>

class Effect;
class Framework;
class Grid;
struct MoveCombo;
class StaticImage;

// The hint on show: an arrow over the from cell of a possible move that bobs up and
// down and fades out after a delay, with the move's pieces marked on the board.
class HintArrow {
 public:
  static std::shared_ptr<HintArrow> Create(const std::shared_ptr<Framework>& framework,
                                           std::shared_ptr<StaticImage> arrow);

  // A hint is on show from Show until StepEnd has dropped its effects.
  bool IsShown() const;
  void Show(Grid& grid, const MoveCombo& move, int fadeDelayMs);
  // Cuts the hint short: both effects finish now; the next StepEnd drops them.
  void End();
  // Once per update step: after the fade, drops both effects. True when it did, so
  // the caller unmarks the boards.
  bool StepEnd();
  // Ends and drops at once (a screen reset).
  void Reset();
  const std::shared_ptr<StaticImage>& GetArrow() const { return arrow_; }

 private:
  std::weak_ptr<Framework> framework_;
  std::shared_ptr<StaticImage> arrow_;
  std::shared_ptr<Effect> bob_;
  std::shared_ptr<Effect> fade_;
};
