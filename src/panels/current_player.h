#pragma once
#include <algorithm>

#include "data/options.h"
#include "data/profiles.h"

// Puts the options' last-player index back inside the player list (0 when the list is
// empty), so that an options file left from another set of profiles, or a list that
// shrank, never makes "the current player" an index past the end. Returns the index.
inline int ClampLastPlayerIndex(Options& options, const Profiles& profiles) {
  const int last = std::max(0, profiles.GetPlayerCount() - 1);
  const int index = std::clamp(options.GetLastPlayerIndex(), 0, last);
  if (index != options.GetLastPlayerIndex()) options.SetLastPlayerIndex(index);
  return index;
}
