/*
 * Matches a manifest entry's path to the code that draws it. DrawPicture looks first in a fixed
 * table of whole paths, then tries to read the path as a piece strip, taking the set and colour
 * from its folder and file name. IsArtgenPicture runs the same two lookups without drawing, so
 * both agree on which entries are covered; a new kind of path belongs in the shared helpers to
 * keep it that way.
 */
#include "lib/art_catalogue.h"

#include <functional>
#include <map>
#include <stdexcept>
#include <string>

#include "lib/items.h"
#include "lib/pieces.h"
#include "lib/props.h"
#include "lib/scenes.h"

namespace {

using Painter = std::function<std::shared_ptr<Canvas>()>;

const std::map<std::string_view, Painter>& Painters() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. The keys are views of string literals, which live just as long.
  static const std::map<std::string_view, Painter> painters{
      {"Images/Hand.png", DrawHand},
      {"Images/Hand_Bomb.png", DrawHandWithBomb},
      {"Images/Hand_TNT.png", DrawHandWithTnt},
      {"Images/Arrow_Cursor.png", DrawDemoHand},
      {"Images/Item_Blank.png", DrawBlankItem},
      {"Images/Item_Bomb.png", DrawBombItem},
      {"Images/Item_TNT.png", DrawTntItem},
      {"Images/Item_Rainbow.png", DrawRainbowItem},
      {"Images/Item_Star.png", DrawStarItem},
      {"Images/Item_Arrow.png", DrawArrowItem},
      {"Images/Item_Lock.png", DrawLockItem},
      {"Images/Item_Highlight.png", DrawHighlight},
      {"Images/Item_Symbols.png", DrawSymbolStrip},
      {"Images/Flare.png", DrawFlare},
      {"Images/Slime.png", DrawSlime},
      {"Images/Load_Bar.png", DrawLoadBar},
      {"Images/Medal.png", DrawMedal},
      {"Images/Shield.png", DrawShield},
      {"Images/Cup.png", DrawCup},
      {"Images/Quorvane_Logo_Small.png", DrawLogoSmall},
      {"Images/Quorvane_Logo_Large.png", DrawLogoLarge},
      {"Images/Frontdrops/Game_Paused.jpg", DrawPausedScreen},
      {"Images/Frontdrops/Jelt_Exit.png", DrawExitPicture},
      {"Images/Frontdrops/Jelt_Menu.png", DrawMenuPicture},
      {"Images/Frontdrops/Stop_Watch.png", DrawStopWatch},
      {"Images/Frontdrops/Stop_Watch_Tick.png", DrawTickMark},
      {"Images/Frontdrops/Stop_Watch_Cross.png", DrawCrossMark},
      {"Images/Backdrops/Backdrop_01.jpg", [] { return DrawBackdropHalf(0); }},
      {"Images/Backdrops/Backdrop_02.jpg", [] { return DrawBackdropHalf(1); }},
  };
  return painters;
}

// "Images/Jelts/Anim3/Jelt_Blue.png" gives set 3 (0 for the dying strip) and colour 3.
bool ParseStrip(std::string_view path, int& set, int& colour) {
  constexpr std::string_view kPrefix = "Images/Jelts/";
  if (!path.starts_with(kPrefix)) return false;
  path.remove_prefix(kPrefix.size());
  if (path.starts_with("Die/")) {
    set = 0;
    path.remove_prefix(4);
  } else if (path.starts_with("Anim") && path.size() > 5 && path[5] == '/') {
    // In "Anim3/Jelt_Blue.png" the digit sits at index 4 and the slash at 5, so a two-digit set
    // does not match. A character that is no digit gives a number outside the range tested below.
    set = path[4] - '0';
    path.remove_prefix(6);
  } else {
    return false;
  }
  // Colours count from 1 but the name table from 0. The whole remaining path must match, so an
  // extra folder or suffix is rejected.
  for (int c = 1; c <= kPieceColours; ++c) {
    if (path == "Jelt_" + std::string(kColourNames[c - 1]) + ".png") {
      colour = c;
      return set >= 0 && set <= kIdleSets;
    }
  }
  return false;
}

}  // namespace

bool IsArtgenPicture(const AssetEntry& entry) {
  int set = 0;
  int colour = 0;
  return Painters().contains(AssetPath(entry)) || ParseStrip(AssetPath(entry), set, colour);
}

std::shared_ptr<Canvas> DrawPicture(const AssetEntry& entry) {
  const std::string_view path = AssetPath(entry);
  if (const auto it = Painters().find(path); it != Painters().end()) return it->second();
  int set = 0;
  int colour = 0;
  if (ParseStrip(path, set, colour)) return set == 0 ? DrawDieStrip(colour) : DrawIdleStrip(set, colour);
  throw std::runtime_error("artgen does not draw " + std::string(entry.name));
}
