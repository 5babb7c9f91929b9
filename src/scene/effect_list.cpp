#include "scene/effect_list.h"

#include <algorithm>

void EffectList::FinishLast() {
  if (effects_.empty()) return;
  std::shared_ptr<Effect> last = std::move(effects_.front());
  effects_.pop_front();
  if (last) last->Finish();
}

void EffectList::Update() {
  if (!Effect::IsFrozen()) {
    // Effects never change the list from Apply; the walk is by index all the same.
    for (size_t i = 0; i < effects_.size(); ++i) {  // NOLINT(modernize-loop-convert)
      const std::shared_ptr<Effect> effect = effects_[i];
      if (effect) effect->Apply();
    }
  }
  std::erase_if(effects_, [](const std::shared_ptr<Effect>& e) { return e && e->IsFinished(); });
}
