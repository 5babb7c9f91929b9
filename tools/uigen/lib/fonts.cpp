/*
 * Builds the font specs from one shared base text style, then renders each spec to a picture under
 * one root and its metrics under the other.
 */
#include "lib/fonts.h"

#include "lib/palette.h"

std::vector<BitmapFontSpec> GameFontSpecs() {
  // Light glyphs with a dark outline: the game multiplies them by a draw colour.
  TextStyle message;
  message.fillTop = palette::kWhite;
  message.fillBottom = palette::kPaleLilac;
  message.outline = palette::kInk;
  message.outlineWidth = 1.6;
  message.shadow = Hex(0x000000, 0.35);
  message.shadowDy = 1;
  message.shadowBlur = 1;

  // Copied after the base is filled in, so fill, outline colour and shadow blur carry over.
  TextStyle label = message;
  label.outlineWidth = 2.2;
  label.shadowDy = 2;
  label.shadow = Hex(0x000000, 0.4);

  TextStyle banner = message;
  banner.fillBottom = Hex(0xf3ecff);
  // Outline and shadow take 2 * 5.5 + 7 = 18 of the 100-pixel height, leaving 82 for bare ink.
  banner.outlineWidth = 5;
  banner.shadowDy = 4;
  banner.shadowBlur = 3;
  banner.shadow = Hex(0x000000, 0.45);
  banner.gloss = 0.0;

  // Positional order matters: height, largest size, style, tracking, headroom, word spacing; the
  // first picture is 26 + 8 = 34 pixels high.
  return {
      {"Mandingo20pt", PrintableAscii(), 26, 16, message, -2, 8, 4},
      {"Porkys30pt", PrintableAscii(), 36, 32, label, -1, 12},
      {"Numbers", " 0123456789,.+-x:%", 100, 100, banner, 1},
  };
}

void WriteGameFonts(const std::filesystem::path& embeddedRoot, const std::filesystem::path& diskRoot) {
  for (const BitmapFontSpec& spec : GameFontSpecs()) {
    WriteBitmapFont(spec, embeddedRoot / "Fonts" / (spec.name + ".png"),
                    diskRoot / "Fonts" / (spec.name + ".ini"));
  }
}
