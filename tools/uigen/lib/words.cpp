#include "lib/words.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "lib/palette.h"

namespace fs = std::filesystem;

namespace {

struct Look {
  double size;  // usual pixel size
  TextStyle style;
};

Look LookFor(WordLook look) {
  TextStyle light;  // labels stay light: some are tinted by the game
  light.fillTop = palette::kWhite;
  light.fillBottom = Hex(0xf1ebff);
  light.outline = palette::kInk;
  switch (look) {
    case WordLook::kSmall:
      light.outlineWidth = 2.2;
      light.shadowDy = 1;
      light.shadowBlur = 0.5;
      return {20, light};
    case WordLook::kMedium:
      light.outlineWidth = 3;
      light.shadowDy = 2;
      return {26, light};
    case WordLook::kLarge:
      light.outlineWidth = 3.5;
      light.shadowDy = 3;
      light.shadowBlur = 2.5;
      light.fillBottom = Hex(0xfff1b8);
      light.gloss = 0.0;
      return {40, light};
    case WordLook::kTitle:
    case WordLook::kLogo: {
      TextStyle gold;
      gold.fillTop = Hex(0xfff27a);
      gold.fillBottom = Hex(0xff8a1c);
      gold.outline = palette::kInk;
      gold.outlineWidth = 5;
      gold.outerOutline = palette::kWhite;
      gold.outerWidth = 3.5;
      gold.shadow = Hex(0x1a0638, 0.55);
      gold.shadowDy = 5;
      gold.shadowBlur = 4;
      gold.gloss = 0.45;
      return {look == WordLook::kLogo ? 100.0 : 80.0, gold};
    }
  }
  throw std::logic_error("unknown word look");
}

// Ink box of a multi-line text's reference glyphs, so every label of a look shares one
// baseline whatever letters it has.
TextBox ReferenceInk(const std::string& text, double size, double spacing) {
  std::string ref;
  for (char c : text) ref += (c == '\n') ? '\n' : 'H';
  TextBox r = MeasureText(ref + "gy", size, spacing);
  const TextBox t = MeasureText(text, size, spacing);
  r.inkX = t.inkX;
  r.inkW = t.inkW;
  return r;
}

const std::vector<std::pair<Rgba, Rgba>> kPieceColours = {
    {Hex(0xff8a8a), Hex(0xd81e2a)}, {Hex(0xa8f56a), Hex(0x2fa024)}, {Hex(0x8ad8ff), Hex(0x1f64d6)},
    {Hex(0xffc46a), Hex(0xf06a10)}, {Hex(0xfff48a), Hex(0xf2b400)}, {Hex(0xffa8dc), Hex(0xe0409a)},
    {Hex(0xd2a2ff), Hex(0x7a34d0)},
};

}  // namespace

std::shared_ptr<Canvas> RenderWord(const WordSpec& spec, WordLook look) {
  Look l = LookFor(look);
  if (spec.fillTop.a > 0) {
    l.style.fillTop = spec.fillTop;
    l.style.fillBottom = spec.fillBottom;
  }
  if (spec.size > l.size) {
    // A bigger start size keeps the look's proportions: outlines and shadow grow with it.
    const double k = spec.size / l.size;
    l.style.outlineWidth *= k;
    l.style.outerWidth *= k;
    l.style.shadowDy *= k;
    l.style.shadowBlur *= k;
  }
  const TextStyle& style = l.style;
  const double margin = StyleMargin(style);
  double size = spec.size > 0 ? spec.size : l.size;
  // A small label may widen its canvas a little past its centring width (moving its centre
  // by at most 5 pixels) before its text has to shrink.
  const int widest = spec.width + (look == WordLook::kSmall && spec.width > 0 ? 10 : 0);
  // Shrink to fit a fixed canvas, measured on the shared reference box so the baseline holds.
  auto fits = [&](double s) {
    const TextBox ink = ReferenceInk(spec.text, s, style.letterSpacing);
    const bool wOk = spec.width == 0 || ink.inkW + 2 * margin <= widest;
    const bool hOk = spec.height == 0 || ink.inkH + 2 * margin <= spec.height + 2;
    return wOk && hOk;
  };
  while (size > 8 && !fits(size)) size -= 0.5;
  const TextBox ink = ReferenceInk(spec.text, size, style.letterSpacing);
  const int inkWidth = static_cast<int>(std::ceil(ink.inkW + 2 * margin));
  const int w = spec.width > 0 ? std::clamp(inkWidth, spec.width, widest) : inkWidth;
  const int h = spec.height > 0 ? spec.height : static_cast<int>(std::ceil(ink.inkH + 2 * margin));
  auto canvas = Canvas::Create(w, h);
  // The shadow falls downwards, so the ink sits a little above the centre.
  const double x = std::round((w - ink.inkW) / 2 - ink.inkX);
  const double y = std::round((h - ink.inkH - style.shadowDy) / 2 - ink.inkY);
  if (look == WordLook::kLogo) {
    DrawRainbowText(*canvas, spec.text, size, style, x, y, kPieceColours);
  } else {
    DrawStyledText(*canvas, spec.text, size, style, x, y);
  }
  return canvas;
}

// Button labels: each canvas is as wide as the button's centring needs (label x + width / 2
// lands on the button's centre) and 26 high, so labels on tabs, small and medium buttons line
// up. Widths come from the panel layouts.
std::vector<WordSpec> SmallTexts() {
  const int h = 26;
  return {
      {"Text_Small_ChangePlayer", "Change Player", 130, h},
      {"Text_Small_Classic", "Classic", 70, h},
      {"Text_Small_Arcade", "Arcade", 70, h},
      {"Text_Small_Puzzle", "Puzzle", 70, h},
      {"Text_Small_Relax", "Relax", 70, h},
      {"Text_Small_Hint", "Hint", 50, h},
      {"Text_Small_Menu", "Menu", 54, h},
      {"Text_Small_Options", "Options", 80, h},
      {"Text_Small_Highscores", "Highscores", 110, h},
      {"Text_Small_Credits", "Credits", 70, h},
      {"Text_Small_Quit", "Quit", 40, h},
      {"Text_Small_HowToPlay", "How to play", 130, h},
      {"Text_Small_Ok", "Ok", 32, h},
      {"Text_Small_Cancel", "Cancel", 60, h},
      {"Text_Small_Yes", "Yes", 44, h},
      {"Text_Small_No", "No", 36, h},
      {"Text_Small_MainMenu", "Main Menu", 114, h},
      {"Text_Small_Continue", "Continue", 90, h},
      {"Text_Small_Local", "Local", 50, h},
      {"Text_Small_WorldWide", "World Wide", 110, h},
      {"Text_Small_ResetScores", "Reset Scores", 116, h},
      {"Text_Small_AllTime", "All Time", 76, h},
      {"Text_Small_Daily", "Daily", 54, h},
      {"Text_Small_Normal", "Normal", 69, h},
      {"Text_Small_Speed", "Speed", 66, h},
      {"Text_Small_New", "New", 50, h},
      {"Text_Small_Edit", "Edit", 40, h},
      {"Text_Small_Delete", "Delete", 66, h},
      {"Text_Small_Resume", "Resume", 146, h},
      {"Text_Small_Scramble", "Scramble", 90, h},
      {"Text_Small_PlayAgain", "Play Again", 100, h},
      {"Text_Small_Return", "Return", 60, h},
      {"Text_Small_Undo", "Undo", 50, h},
      {"Text_Small_DontShowAgain", "Don't show again", 0, h},
      {"Text_Small_Rules1", "Rules 1", 66, h},
      {"Text_Small_Rules2", "Rules 2", 70, h},
  };
}

// Large words: panel titles (left-aligned at the panel's title place, so fitted to their ink;
// the longest still leaves the close box free) and the labels centred in the main menu's buttons and
// the welcome box (fixed widths from those layouts).
std::vector<WordSpec> LargeTexts() {
  const int h = 54;
  return {
      {"Text_Large_Welcome", "Welcome", 180, h},
      {"Text_Large_Score", "Score", 205, h},
      {"Text_Large_Classic", "Classic", 150, h},
      {"Text_Large_Arcade", "Arcade", 140, h},
      {"Text_Large_Puzzle", "Puzzle", 130, h},
      {"Text_Large_Bonus", "Bonus", 0, h},
      {"Text_Large_Relax", "Relax", 120, h},
      {"Text_Large_Level", "Level", 98, h},           // the level number follows at x + 100
      {"Text_Large_Scrambles", "Scrambles", 190, h},  // stars follow at x + 195
      {"Text_Large_Hint", "Hint", 0, h},
      {"Text_Large_Menu", "Menu", 0, h},
      {"Text_Large_Options", "Options", 0, h},
      {"Text_Large_Highscores", "Highscores", 0, h},
      {"Text_Large_Credits", "Credits", 0, h},
      {"Text_Large_Quit", "Quit", 0, h},
      {"Text_Large_HowToPlay", "How to play", 0, h},
      {"Text_Large_Players", "Players", 0, h},
      {"Text_Large_ResetScores", "Reset Scores", 0, h},
      {"Text_Large_NewPlayer", "New Player", 0, h},
      {"Text_Large_EditPlayer", "Edit Player", 0, h},
      {"Text_Large_DeletePlayer", "Delete Player", 0, h},
      {"Text_Large_Whoops", "Whoops!", 0, h},
      {"Text_Large_ContinueGame", "Continue Game", 0, h},
      {"Text_Large_GameSaved", "Game Saved", 0, h},
      {"Text_Large_NoMovesLeft", "No Moves Left", 0, h},
      {"Text_Large_Results", "Results", 0, h},
      {"Text_Large_Continue", "Continue", 0, h},
  };
}

// Banners, centred on the board (x 525) from their layout x, so their widths are fixed.
std::vector<WordSpec> TitleWords() {
  // Each kind of moment has its colour: go green, progress gold, bonus pink, praise cyan,
  // endings red.
  const Rgba greenTop = Hex(0xeaff8a), greenBottom = Hex(0x3cb82a);
  const Rgba goldTop = Hex(0xfff27a), goldBottom = Hex(0xff8a1c);
  const Rgba pinkTop = Hex(0xffd2f4), pinkBottom = Hex(0xe2389c);
  const Rgba cyanTop = Hex(0xdcfdff), cyanBottom = Hex(0x1f9ee8);
  const Rgba redTop = Hex(0xffd98a), redBottom = Hex(0xee3424);
  return {
      {"Title_Wimsels", "Wimsels", 430, 150},
      {"Title_Go", "Go!", 150, 120, greenTop, greenBottom},
      {"Title_LevelUp", "Level Up!", 260, 110, goldTop, goldBottom},
      {"Title_Level", "Level", 130, 95, goldTop, goldBottom},  // its number goes below, y 280
      {"Title_Bonus", "Bonus!", 210, 110, pinkTop, pinkBottom},
      {"Title_BonusRound", "Bonus Round", 320, 110, pinkTop, pinkBottom},
      {"Title_BonusOver", "Bonus\nOver", 200, 150, pinkTop, pinkBottom},
      {"Title_Perfect", "Perfect!", 270, 110, cyanTop, cyanBottom},
      {"Title_GameOver", "Game Over", 360, 120, redTop, redBottom},
      {"Title_TimesUp", "Time's Up!", 300, 120, redTop, redBottom},
      {"Title_NoMovesLeft", "No Moves Left", 460, 120, redTop, redBottom},
      {"Title_PuzzleSolved", "Puzzle\nSolved!", 240, 170, greenTop, greenBottom},
      {"Title_SelectNewPuzzle", "Select a\nNew Puzzle", 340, 170, goldTop, goldBottom},
  };
}

void WriteWords(const fs::path& embeddedRoot, const fs::path& /*diskRoot*/) {
  const fs::path texts = embeddedRoot / "Images" / "Texts";
  for (const WordSpec& w : SmallTexts()) {
    RenderWord(w, WordLook::kSmall)->WritePng(texts / (w.name + ".png"));
  }
  RenderWord({"Text_Medium_HowToPlay", "How to play", 160, 40}, WordLook::kMedium)
      ->WritePng(texts / "Text_Medium_HowToPlay.png");
  for (const WordSpec& w : LargeTexts()) {
    RenderWord(w, WordLook::kLarge)->WritePng(texts / (w.name + ".png"));
  }
  const fs::path titles = embeddedRoot / "Images" / "Titles";
  for (const WordSpec& w : TitleWords()) {
    const WordLook look = w.name == "Title_Wimsels" ? WordLook::kLogo : WordLook::kTitle;
    RenderWord(w, look)->WritePng(titles / (w.name + ".png"));
  }
}
