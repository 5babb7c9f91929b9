// A piece that dies in the middle of a movement (a matched group's highlight spiral
// is still turning when the group pops): the movement ends with the life it moved, so
// nothing goes on acting on the sprite the piece gave up for its death strip.
#include "board/jelt.h"
#include "board_fixture.h"
#include "scene/base_image.h"
#include "scene/effect.h"
#include "scene/effect_list.h"
#include "shell/framework.h"

namespace {

using board_test::BoardTest;

TEST_F(BoardTest, APieceKilledMidMovementLeavesNoEffectOnItsOldSprite) {
  auto piece = Jelt::Create(game_.Fw(), game_.Data(), 0, 2, 3, 1.0f, 120, 180);
  const auto alive = piece->GetSprite();
  const int restX = alive->GetXInt(), restY = alive->GetYInt();
  piece->SpiralIn(20, 0, 4.0f, 15, 0, 0, 0);
  game_.Framework().UpdateEffects();
  const auto spiral = piece->GetMoveTween();
  ASSERT_NE(spiral, nullptr);
  ASSERT_FALSE(spiral->IsFinished());
  ASSERT_TRUE(alive->GetXInt() != restX || alive->GetYInt() != restY) << "the spiral is under way";

  piece->Kill();
  EXPECT_NE(piece->GetSprite(), alive) << "the death strip is a sprite of its own";
  EXPECT_TRUE(spiral->IsFinished());
  game_.Framework().UpdateEffects();
  for (const auto& effect : game_.Framework().GetEffects()->Effects()) {
    EXPECT_NE(effect->GetTarget().get(), static_cast<const Drawable*>(alive.get()))
        << "an effect still acts on the sprite of the living piece";
  }
  // The death strip starts where the piece rests, not somewhere along the spiral.
  EXPECT_EQ(piece->GetSprite()->GetXInt(), restX);
  EXPECT_EQ(piece->GetSprite()->GetYInt(), restY);
}

}  // namespace
