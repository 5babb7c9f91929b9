/*
 * Runs Step once for each Apply call that ReadyToStep allows.
 */
#include "scene/sprite_effect.h"

void SpriteEffect::Apply() {
  if (ReadyToStep()) Step();
}
