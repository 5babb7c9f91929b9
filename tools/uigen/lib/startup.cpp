/*
 * Produces the start-up pictures as PNG files, together with text lists that give each picture's
 * file name and position. Both splashes are 800 x 600 canvases painted back to front: backdrop,
 * decoration, figures, then text centred on x = 400 by its measured ink. The loading-screen
 * pictures are smaller, so their list entries carry positions on the screen. The display font must
 * be initialised before WriteStartup runs, because measuring text throws without it.
 */
#include "lib/startup.h"

#include <cmath>
#include <fstream>
#include <random>
#include <stdexcept>

#include "lib/creature.h"
#include "lib/palette.h"
#include "lib/shapes.h"
#include "lib/soft_shapes.h"
#include "lib/text.h"
#include "lib/words.h"

namespace fs = std::filesystem;

std::string PictureListText(const std::vector<ListedPicture>& pictures) {
  std::string text;
  for (const ListedPicture& p : pictures) {
    text += "File=" + p.file + "\n";
    text += "X=" + std::to_string(p.x) + "\n";
    text += "Y=" + std::to_string(p.y) + "\n";
  }
  return text;
}

namespace {

// Binary mode keeps "\n" as a single byte on every platform. A file that cannot be opened leaves
// the stream in a failed state, which the check at the end turns into an exception.
void WriteText(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out << text;
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

// GameSplash indexes this table with 0 to 6, one entry per creature, so its loop count must not
// exceed the table's length.
const CreatureLook kLooks[] = {
    {Hex(0xff9a9a), Hex(0xd81e2a)}, {Hex(0xb4ff7a), Hex(0x2f9e22)}, {Hex(0x9ad8ff), Hex(0x1f64d6)},
    {Hex(0xffc46a), Hex(0xf06a10)}, {Hex(0xfff48a), Hex(0xe0a800)}, {Hex(0xffb0e0), Hex(0xe0409a)},
    {Hex(0xd8aaff), Hex(0x7a34d0)},
};

// Soft light spots scattered over a background.
void Sparkles(Canvas& c, unsigned seed, int count, const Rgba& colour) {
  cairo_t* cr = c.Cr();
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> ux(0, c.Width()), uy(0, c.Height()), ur(1, 3.5);
  for (int i = 0; i < count; ++i) {
    // All three values come from one seeded generator, so the order of the draws is part of the
    // picture: swapping or adding one moves every later spot.
    const double x = ux(rng), y = uy(rng), r = ur(rng);
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    SetSource(cr, colour);
    cairo_fill(cr);
  }
}

// The studio's splash: a jelly-drop emblem in a ring, the name and a line below.
void StudioSplash(const fs::path& path) {
  auto c = Canvas::Create(800, 600);
  cairo_t* cr = c->Cr();
  cairo_pattern_t* bg = cairo_pattern_create_radial(400, 260, 40, 400, 300, 560);
  cairo_pattern_add_color_stop_rgb(bg, 0, 0.20, 0.13, 0.42);
  cairo_pattern_add_color_stop_rgb(bg, 1, 0.04, 0.02, 0.10);
  cairo_set_source(cr, bg);
  cairo_paint(cr);
  cairo_pattern_destroy(bg);
  Sparkles(*c, 7, 90, Hex(0xc9b3ff, 0.18));
  // Emblem: a glowing ring with a drop inside.
  SoftGlow(
      *c,
      [](cairo_t* k) {
        cairo_new_sub_path(k);
        cairo_arc(k, 400, 230, 92, 0, 2 * M_PI);
      },
      22, Hex(0x8a5ce6, 0.6));
  cairo_new_path(cr);
  cairo_arc(cr, 400, 230, 86, 0, 2 * M_PI);
  // The gradient spans the disc exactly: 230 - 86 = 144 at the top and 230 + 86 = 316 at the
  // bottom.
  SetLinearSource(cr, 0, 144, 0, 316, {{0, Hex(0x8a5ce6)}, {1, Hex(0x3a1e8a)}});
  cairo_fill_preserve(cr);
  SetSource(cr, Hex(0xd9c8ff));
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  // The ring's tail, so the ring reads as a Q.
  cairo_new_path(cr);
  // Starts about 78 pixels from the centre, inside the ring's radius of 86, so the tail crosses
  // the ring without a gap.
  cairo_move_to(cr, 450, 290);
  cairo_curve_to(cr, 470, 320, 500, 330, 520, 322);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  SetSource(cr, Hex(0xd9c8ff));
  cairo_set_line_width(cr, 12);
  cairo_stroke(cr);
  DrawCreature(*c, 400, 238, 52, {Hex(0x9ff6ff), Hex(0x1c8fd0)});
  TextStyle name;
  name.fillTop = palette::kWhite;
  name.fillBottom = Hex(0xd9c8ff);
  name.outline = Hex(0x1a0a40);
  name.outlineWidth = 3;
  name.shadow = Hex(0x000000, 0.6);
  name.shadowDy = 4;
  name.shadowBlur = 4;
  name.letterSpacing = 6;
  const std::string studio = "QUORVANE";
  const TextBox box = MeasureText(studio, 64, name.letterSpacing);
  // Centres the visible ink rather than the layout box. With inkX 4 and inkW 300 the text starts
  // at 246, and its ink runs from 250 to 550.
  DrawStyledText(*c, studio, 64, name, 400 - box.inkX - box.inkW / 2, 352);
  // Copies the name's style, so the shadow, outline colour and top fill carry over and only the
  // differences are set.
  TextStyle tag = name;
  tag.outlineWidth = 2;
  tag.letterSpacing = 3;
  tag.fillBottom = Hex(0xb9a6ff);
  const std::string line = "playful games";
  const TextBox tb = MeasureText(line, 24, tag.letterSpacing);
  DrawStyledText(*c, line, 24, tag, 400 - tb.inkX - tb.inkW / 2, 440);
  c->WritePng(path);
}

// The game's splash: the title over a sunny sky with a crowd of Wimsels.
void GameSplash(const fs::path& path) {
  auto c = Canvas::Create(800, 600);
  cairo_t* cr = c->Cr();
  SetLinearSource(cr, 0, 0, 0, 600, {{0, Hex(0x3aa0f0)}, {0.6, Hex(0x9ee0ff)}, {1, Hex(0xd8f6ff)}});
  cairo_paint(cr);
  // Sun rays from behind the title.
  cairo_save(cr);
  cairo_translate(cr, 400, 170);
  for (int i = 0; i < 16; ++i) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    // Each wedge is 11.25 degrees wide and they start 22.5 degrees apart, so rays and gaps are
    // equal. The radius of 900 reaches past the farthest corner, about 587 pixels away.
    cairo_arc(cr, 0, 0, 900, i * M_PI / 8, i * M_PI / 8 + M_PI / 16);
    cairo_close_path(cr);
    SetSource(cr, Hex(0xffffff, 0.12));
    cairo_fill(cr);
  }
  cairo_restore(cr);
  // Rolling hills.
  const Rgba hills[] = {Hex(0x8fdc5a), Hex(0x5cc23c), Hex(0x3ea52c)};
  for (int i = 0; i < 3; ++i) {
    // Bases of 420, 465 and 510 put each later hill lower, so it overlaps the one before and
    // leaves that one's crest visible.
    const double base = 420 + i * 45;
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 600);
    cairo_line_to(cr, 0, base);
    for (int x = 0; x <= 800; x += 20) {
      // The stretch and the phase both depend on i, so the three crests do not run parallel.
      cairo_line_to(cr, x, base - 28 * std::sin(x / (110.0 + 40 * i) + i * 1.7));
    }
    cairo_line_to(cr, 800, 600);
    cairo_close_path(cr);
    SetSource(cr, hills[i]);
    cairo_fill(cr);
  }
  // A crowd of Wimsels on the hills, looking up at the title.
  std::mt19937 rng(12);
  std::uniform_real_distribution<double> jitter(-1, 1);
  for (int i = 0; i < 7; ++i) {
    // Seven places from x = 90 to x = 708; odd ones sit 35 pixels lower, which staggers the row.
    const double x = 90 + i * 103.0;
    const double y = 470 + 25 * std::sin(i * 1.9) + (i % 2) * 35;
    const double r = 36 + 6 * std::cos(i * 2.3);
    CreatureLook look = kLooks[i];
    // Turns the eyes towards the middle: x = 90 gives 0.62 and x = 708 gives about -0.62.
    look.lookX = (400 - x) / 400 * 0.8;
    look.lookY = -0.7;
    DrawCreature(*c, x, y, r, look);
  }
  WordSpec big{"Title", "Wimsels", 640, 230};
  big.size = 150;
  auto title = RenderWord(big, WordLook::kLogo);
  Paint(*c, *title, 80, 60);
  TextStyle by;
  by.outline = Hex(0x1a3a80);
  by.outlineWidth = 2.5;
  by.shadowDy = 2;
  const std::string line = "a Quorvane game";
  const TextBox tb = MeasureText(line, 26);
  DrawStyledText(*c, line, 26, by, 400 - tb.inkX - tb.inkW / 2, 300);
  c->WritePng(path);
}

// Drawn over the loading screen: a frame around the progress bar (600 x 60 at 100, 500)...
void BarFrame(const fs::path& path) {
  auto c = Canvas::Create(624, 84);
  // The hole starts 12 pixels in, so placing the picture at (88, 488) in Logo.txt puts the hole at
  // (100, 500), right over the bar.
  const Box hole{12, 12, 600, 60, 14};
  FramePlate(*c, {2, 2, 620, 80, 24}, {hole});
  c->WritePng(path);
}

// ...and the word below it.
void LoadingWord(const fs::path& path) {
  RenderWord({"Loading", "Loading...", 0, 40}, WordLook::kMedium)->WritePng(path);
}

}  // namespace

void WriteStartup(const fs::path& /*embeddedRoot*/, const fs::path& diskRoot) {
  const fs::path splash = diskRoot / "Splash";
  StudioSplash(splash / "Quorvane_Splash.png");
  GameSplash(splash / "Wimsels_Splash.png");
  // Both pictures are as large as the 800 x 600 layout, so they are listed at the origin.
  WriteText(splash / "Splash.txt",
            PictureListText({{"Quorvane_Splash.png", 0, 0}, {"Wimsels_Splash.png", 0, 0}}));

  const fs::path logo = diskRoot / "Logo";
  BarFrame(logo / "Load_Bar_Frame.png");
  LoadingWord(logo / "Loading.png");
  // The word's width decides where it is centred.
  cairo_surface_t* word = cairo_image_surface_create_from_png((logo / "Loading.png").c_str());
  const int wordWidth = cairo_image_surface_get_width(word);
  cairo_surface_destroy(word);
  // Integer division drops half a pixel: a word 141 wide gets X = 400 - 70 = 330.
  WriteText(logo / "Logo.txt",
            PictureListText({{"Load_Bar_Frame.png", 88, 488}, {"Loading.png", 400 - wordWidth / 2, 558}}));
}
