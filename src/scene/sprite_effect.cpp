#include "scene/sprite_effect.h"

void SpriteEffect::Apply() {
  if (!IsActive()) {
    Idle();
    return;
  }
  if (!target_) {
    Finish();
    return;
  }
  Step();
}
