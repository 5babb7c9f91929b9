// contact_sheet OUT_DIR [ASSETS_DIR]: writes the pages of the contact sheet as PNGs.
#include <cairo.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "foundation/asset_manifest.h"
#include "sheet.h"

namespace {

namespace fs = std::filesystem;

// Set 0 is the dying strip, any other set an idle one. Colours count from 1 while kColourNames
// counts from 0, so colour 1 takes the first name and colour 0 must not be passed.
std::string StripPath(int set, int colour) {
  const std::string folder = set == 0 ? "Die" : "Anim" + std::to_string(set);
  return "Images/Jelts/" + folder + "/Jelt_" + std::string(kColourNames[colour - 1]) + ".png";
}

// Shows three consecutive sets side by side, with a row for each colour and the frames running to
// the right.
void PiecePage(PictureBox& box, int first_set, const fs::path& out) {
  Page page(1390, 600,
            "Idle strips, sets " + std::to_string(first_set) + " to " + std::to_string(first_set + 2) +
                " (frames 0-6; 0-5 loop)");
  for (int s = 0; s < 3; ++s) {
    const int set = first_set + s;
    // Seven frames at a step of 63 take 441 pixels, which fits the column step of 460. The last
    // column ends at 16 + 920 + 441 = 1377, inside the page width of 1390.
    const double x0 = 16 + s * 460;
    page.Label("Set " + std::to_string(set), x0, 62, 14);
    for (int colour = 1; colour <= kPieceColours; ++colour) {
      const auto strip = box.Get(StripPath(set, colour));
      // A missing strip leaves its row empty; the box has already noted the path.
      for (int frame = 0; frame < kIdleFrames && strip; ++frame) {
        cairo_t* cr = page.Cr();
        cairo_save(cr);
        const double x = x0 + frame * 63;
        const double y = 70 + (colour - 1) * 64;
        // The clip keeps one 60-pixel cell open and the strip is shifted left until the wanted
        // frame lies in it. For frame 2 the cell is at x0 + 126 and the strip starts at x0 + 6. A
        // clip can only shrink, so each cell needs its own save and restore.
        cairo_rectangle(cr, x, y, 60, 60);
        cairo_clip(cr);
        cairo_set_source_surface(cr, strip->Surface(), x - frame * 60, y);
        cairo_paint(cr);
        cairo_restore(cr);
      }
    }
  }
  page.Write(out);
}

// Close-ups at three times the size, to judge the detail of pieces and items.
void CloseUpPage(PictureBox& box, const fs::path& out) {
  Page page(1480, 760, "Close-ups at scale 3");
  for (int colour = 1; colour <= kPieceColours; ++colour) {
    // The source window 0, 0, 60, 60 takes just the first frame of the strip, drawn 180 pixels
    // wide.
    page.Add(box.Get(StripPath(1, colour)), std::string(kColourNames[colour - 1]), 3.0, 0, 0, 60, 60);
  }
  page.NewRow();
  for (const char* name : {"Item_Blank", "Item_Bomb", "Item_TNT", "Item_Rainbow", "Item_Star", "Item_Arrow",
                           "Item_Lock", "Hand", "Medal"}) {
    page.Add(box.Get(std::string("Images/") + name + ".png"), name, 3.0);
  }
  page.Write(out);
}

// Stacks the dying strips, then sets the symbols and a small puzzle preview next to each other
// below them.
void DyingPage(PictureBox& box, const fs::path& out) {
  Page page(1400, 900, "Dying strips (10 frames), colour symbols, and pieces at scale 0.2");
  for (int colour = 1; colour <= kPieceColours; ++colour) {
    page.Add(box.Get(StripPath(0, colour)), std::string(kColourNames[colour - 1]));
    // The -8 cancels the gap NewRow adds by itself, so the strips are separated by their caption
    // space alone.
    page.NewRow(-8);
  }
  page.NewRow(10);
  const auto symbols = box.Get("Images/Item_Symbols.png");
  for (int colour = 1; colour <= kPieceColours; ++colour) {
    // The symbol over the piece, as colour-blind mode shows it.
    const double x = 16 + (colour - 1) * 80;
    // Drawing straight to the context does not move the page's cursor, so each column gets the
    // same y.
    const double y = page.CursorY();
    const auto piece = box.Get(StripPath(1, colour));
    cairo_t* cr = page.Cr();
    // The piece comes first so that the symbol lands on top of it.
    for (const auto& picture : {piece, symbols}) {
      if (!picture) continue;
      cairo_save(cr);
      cairo_rectangle(cr, x, y, 60, 60);
      cairo_clip(cr);
      // The symbols picture holds one 60-pixel cell per colour, so colour 3 shifts it left by 120.
      // The piece is not shifted and shows its first frame.
      cairo_set_source_surface(cr, picture->Surface(), x - (picture == symbols ? (colour - 1) * 60 : 0), y);
      cairo_paint(cr);
      cairo_restore(cr);
    }
  }
  // An 8 x 8 puzzle preview at scale 0.2 (12-pixel cells), colours in a fixed pattern.
  const double px = 700;
  // The cursor has not moved since the symbols, so the preview starts level with them, further to
  // the right.
  const double py = page.CursorY();
  page.Label("scale 0.2", px, py - 6, 11);
  for (int row = 0; row < 8; ++row) {
    for (int col = 0; col < 8; ++col) {
      // The remainder plus 1 stays within 1 to 8. Row 2, column 3 gives 6 + 15 + 6 = 27, remainder
      // 3, so colour 4.
      const int colour = 1 + (row * 3 + col * 5 + row * col) % 8;
      const auto piece = box.Get(StripPath(1, colour));
      if (piece) {
        cairo_t* cr = page.Cr();
        cairo_save(cr);
        cairo_translate(cr, px + col * 12, py + row * 12);
        // The clip is set before the scaling, so its 12 is in page pixels. At 0.2 that is 60 strip
        // pixels, exactly one frame.
        cairo_rectangle(cr, 0, 0, 12, 12);
        cairo_clip(cr);
        cairo_scale(cr, 0.2, 0.2);
        cairo_set_source_surface(cr, piece->Surface(), 0, 0);
        // The filter belongs to the source pattern, so it has to be set after the source; a new
        // source would start with the default again.
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_restore(cr);
      }
    }
  }
  page.Write(out);
}

// Shows the single pictures in wrapping rows, then the overlays in place on each colour, then the
// stopwatch and the remaining strips and logo.
void ItemsPage(PictureBox& box, const fs::path& out) {
  Page page(1300, 820, "Items, overlays, pointers, awards and stopwatch");
  for (const char* name : {"Item_Blank", "Item_Bomb", "Item_TNT", "Item_Rainbow", "Item_Star", "Item_Arrow",
                           "Item_Lock", "Item_Highlight", "Flare", "Hand", "Arrow_Cursor", "Hand_Bomb",
                           "Hand_TNT", "Medal", "Shield", "Cup"}) {
    page.Add(box.Get(std::string("Images/") + name + ".png"), name);
  }
  page.NewRow();
  // The lock over a piece and the highlight under one, as the board draws them.
  const auto lock = box.Get("Images/Item_Lock.png");
  const auto highlight = box.Get("Images/Item_Highlight.png");
  for (int colour = 1; colour <= kPieceColours; ++colour) {
    // Each column holds two 60-pixel cells 70 apart, 130 in all, which leaves 20 before the next.
    const double x = 16 + (colour - 1) * 150;
    const double y = page.CursorY() + 4;
    const auto piece = box.Get(StripPath(1, colour));
    if (!piece) continue;
    cairo_t* cr = page.Cr();
    // Highlight under a piece, and a locked piece with the lock 5 px in.
    cairo_save(cr);
    // Keeps the highlight from spilling out of the two cells. It is put down before the piece so
    // that it stays underneath.
    cairo_rectangle(cr, x, y, 130, 60);
    cairo_clip(cr);
    page.Put(highlight, x, y);
    cairo_set_source_surface(cr, piece->Surface(), x, y);
    // Filling a 60-pixel square with the strip as source shows the first frame alone, without
    // another clip.
    cairo_rectangle(cr, x, y, 60, 60);
    cairo_fill(cr);
    cairo_set_source_surface(cr, piece->Surface(), x + 70, y);
    cairo_rectangle(cr, x + 70, y, 60, 60);
    cairo_fill(cr);
    cairo_restore(cr);
    // Drawn after the restore, so the clip above does not cut the lock.
    page.Put(lock, x + 75, y + 5);
  }
  // Put leaves the cursor and row height alone, so the space for this row is given by hand: 8 + 70
  // = 78 clears the pieces, which end 64 below the cursor.
  page.NewRow(70);
  page.NewRow();
  for (const char* name :
       {"Frontdrops/Stop_Watch", "Frontdrops/Stop_Watch_Tick", "Frontdrops/Stop_Watch_Cross"}) {
    page.Add(box.Get(std::string("Images/") + name + ".png"), name);
  }
  page.Add(box.Get("Images/Slime.png"), "Slime");
  page.NewRow();
  page.Add(box.Get("Images/Load_Bar.png"), "Load_Bar");
  page.Add(box.Get("Images/Quorvane_Logo_Small.png"), "Quorvane_Logo_Small");
  page.Write(out);
}

void ScenesPage(PictureBox& box, const fs::path& out) {
  Page page(1400, 1000, "Backdrop halves joined, logo, pause picture, panel pictures");
  const auto left = box.Get("Images/Backdrops/Backdrop_01.jpg");
  const auto right = box.Get("Images/Backdrops/Backdrop_02.jpg");
  page.Put(left, 16, 50, 0.6);
  // The right half starts where 550 pixels of the left half end at this scale: 16 + 330 = 346.
  page.Put(right, 16 + 550 * 0.6, 50, 0.6);
  page.Put(box.Get("Images/Quorvane_Logo_Large.png"), 700, 50, 0.6);
  page.Put(box.Get("Images/Frontdrops/Game_Paused.jpg"), 16, 440, 0.6);
  page.Put(box.Get("Images/Frontdrops/Jelt_Exit.png"), 520, 440);
  page.Put(box.Get("Images/Frontdrops/Jelt_Menu.png"), 820, 440);
  page.Write(out);
}

// A Classic screen put together from the layout positions, to judge the pieces on the
// backdrop and inside the panels.
void GameMockPage(PictureBox& box, const fs::path& out) {
  // The empty title leaves no text over the mock screen.
  Page page(800, 600, "");
  // The halves are placed 550 apart, and what falls outside the page is cut off.
  page.Put(box.Get("Images/Backdrops/Backdrop_01.jpg"), -100, 0);
  page.Put(box.Get("Images/Backdrops/Backdrop_02.jpg"), 450, 0);
  // Drawing order is the layering: the inner panel lies under the pieces, and the outer panel is
  // put on after them so that its frame covers their edges.
  page.Put(box.Get("Images/UIs/GamePanel_Inner.png"), 245, 0);
  for (int row = 0; row < 8; ++row) {
    for (int col = 0; col < 8; ++col) {
      const int colour = 1 + (row * 3 + col * 5 + row * col) % 7;
      // Set and frame both vary along the diagonals, so neighbours show different poses. Row 2,
      // column 5 uses set 8 and frame 1, which shifts the strip left by 60.
      const auto piece = box.Get(StripPath(1 + (row + col) % 8, colour));
      if (!piece) continue;
      cairo_t* cr = page.Cr();
      cairo_save(cr);
      cairo_rectangle(cr, 285 + col * 60, 60 + row * 60, 60, 60);
      cairo_clip(cr);
      cairo_set_source_surface(cr, piece->Surface(), 285 + col * 60 - ((row + col) % 6) * 60, 60 + row * 60);
      cairo_paint(cr);
      cairo_restore(cr);
    }
  }
  // Board cells start at (285, 60) and the item sits 5 pixels in: column 2, row 3 gives (410,
  // 245).
  page.Put(box.Get("Images/Item_Bomb.png"), 285 + 2 * 60 + 5, 60 + 3 * 60 + 5);
  page.Put(box.Get("Images/Item_Lock.png"), 285 + 5 * 60 + 5, 60 + 1 * 60 + 5);
  page.Put(box.Get("Images/Item_Star.png"), 285 + 6 * 60 + 5, 60 + 6 * 60 + 5);
  page.Put(box.Get("Images/UIs/GamePanel_Outer.png"), 245, 0);
  page.Put(box.Get("Images/UIs/ScorePanel_Inner.png"), -5, 0);
  page.Put(box.Get("Images/UIs/ScorePanel_Outer.png"), -5, 0);
  page.Put(box.Get("Images/UIs/JeltPanel_Inner.png"), 0, 150);
  page.Put(box.Get("Images/UIs/JeltBar.png"), 0, 150);
  page.Put(box.Get("Images/UIs/JeltPanel_Outer.png"), 0, 150);
  page.Put(box.Get("Images/UIs/Button_Small_A.png"), 60, 400);
  page.Put(box.Get("Images/UIs/Button_Small_A.png"), 60, 490);
  // Puts the point (13, 8) of the hand picture at the centre of the page.
  page.Put(box.Get("Images/Hand.png"), 400 - 13, 300 - 8);
  page.Write(out);
}

// The quit panel put together from its layout, to judge frame, picture and labels.
void PanelMockPage(PictureBox& box, const fs::path& out) {
  Page page(800, 600, "");
  page.Put(box.Get("Images/Backdrops/Backdrop_01.jpg"), 0, 0);
  page.Put(box.Get("Images/Backdrops/Backdrop_02.jpg"), 550, 0);
  page.Put(box.Get("Images/UIs/MediumMenuPanel_Inner.png"), 0, 0);
  page.Put(box.Get("Images/Frontdrops/Jelt_Exit.png"), 260, 200);
  // Comes after the picture, so the frame overlaps its edges; buttons and then their word pictures
  // follow on top.
  page.Put(box.Get("Images/UIs/MediumMenuPanel_Outer.png"), 0, 0);
  page.Put(box.Get("Images/UIs/Button_Small_B.png"), 265, 430);
  page.Put(box.Get("Images/UIs/Button_Small_B.png"), 405, 430);
  page.Put(box.Get("Images/UIs/Button_Close.png"), 565, 100);
  page.Put(box.Get("Images/Texts/Text_Large_Quit.png"), 220, 70);
  page.Put(box.Get("Images/Texts/Text_Small_Yes.png"), 308, 445);
  page.Put(box.Get("Images/Texts/Text_Small_No.png"), 452, 445);
  page.Write(out);
}

// Lays out the manifest's pictures that lie directly in one folder. `folder` must end with a
// slash, because the search for a deeper folder and the caption both start right after it.
void FolderPage(PictureBox& box, const std::string& folder, const std::string& title, double big_scale,
                const fs::path& out) {
  Page page(1400, 1400, title);
  for (const AssetEntry& entry : kAssetManifest) {
    const std::string path(AssetPath(entry));
    // With "Images/UIs/" the path "Images/UIs/Button_Close.png" passes, while one with a further
    // slash after the prefix is skipped.
    if (!path.starts_with(folder) || path.find('/', folder.size()) != std::string::npos) continue;
    const auto picture = box.Get(path);
    // Only pictures at least 500 wide take the big scale: 800 at 0.3 becomes 240. A missing
    // picture keeps scale 1 for its placeholder.
    const double scale = picture && picture->Width() >= 500 ? big_scale : 1.0;
    page.Add(picture, path.substr(folder.size()), scale);
  }
  page.Write(out);
}

// A character's place in the font picture: where it starts from the left and how wide it is. The
// width is also the advance, so the zero default draws nothing and takes no room.
struct Glyph {
  int offset = 0;
  int width = 0;
};

// The metrics format the game reads: line 1 ignored; then "c=[offset, width]".
std::vector<Glyph> ReadMetrics(const fs::path& file) {
  // Indexed by character code, 0 to 126. If the file cannot be opened, each glyph keeps its zeros.
  std::vector<Glyph> glyphs(127);
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);
  while (std::getline(in, line)) {
    std::erase(line, '\t');
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Two characters are needed before the numbers, so from here on line.c_str() + 2 stays within
    // the string.
    if (line.size() <= 1) continue;
    // Unsigned, so that bytes from 128 up fail the range check below instead of becoming negative
    // indexes.
    const unsigned char c = line[0];
    int offset = 0;
    int width = 0;
    // "A=[12, 9]" is read from its third character and gives offset 12 and width 9. Unless both
    // numbers are found the glyph is left as it was.
    if (c < 127 && std::sscanf(line.c_str() + 2, " [%d, %d]", &offset, &width) == 2)
      glyphs[c] = {offset, width};
  }
  return glyphs;
}

// Sets a sample line in each font, character by character, with the metrics file's offsets and
// widths.
void FontsPage(PictureBox& box, const fs::path& disk, const fs::path& out) {
  Page page(1400, 600, "Fonts with a sample sentence");
  double y = 60;
  for (const char* name : {"Mandingo20pt", "Porkys30pt", "Numbers"}) {
    const auto picture = box.Get(std::string("Fonts/") + name + ".png");
    const auto glyphs = ReadMetrics(disk / "Fonts" / (std::string(name) + ".ini"));
    page.Label(name, 16, y, 13);
    y += 8;
    if (!picture) continue;
    const std::string sample =
        std::string(name) == "Numbers" ? "1,234,567,890" : "The quick Wimsel jumps over 12 lazy blocks!";
    double x = 16;
    for (const unsigned char c : sample) {
      // The index is not checked, so the samples must keep to characters below 127.
      const Glyph& g = glyphs[c];
      cairo_t* cr = page.Cr();
      cairo_save(cr);
      cairo_rectangle(cr, x, y, g.width, picture->Height());
      cairo_clip(cr);
      // Shifts the font picture so that the glyph's column meets the pen: offset 12 at x = 100
      // puts the picture at 88, and the clip hides its neighbours.
      cairo_set_source_surface(cr, picture->Surface(), x - g.offset, y);
      cairo_paint(cr);
      cairo_restore(cr);
      x += g.width;
    }
    y += picture->Height() + 30;
  }
  page.Write(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: contact_sheet OUT_DIR [ASSETS_DIR]\n");
    return 2;
  }
  const fs::path out = argv[1];
  const fs::path assets = argc == 3 ? fs::path(argv[2]) : fs::path(WIMSELS_SOURCE_ASSETS);
  fs::create_directories(out);
  // One box serves all the pages, so a picture is decoded once and the missing ones gather in a
  // single list.
  PictureBox box(assets / "embedded");
  for (int first = 1; first <= kIdleSets; first += 3) {
    PiecePage(box, first, out / ("01_pieces_sets" + std::to_string(first) + ".png"));
  }
  CloseUpPage(box, out / "00_close_ups.png");
  DyingPage(box, out / "02_dying_and_symbols.png");
  ItemsPage(box, out / "03_items.png");
  ScenesPage(box, out / "04_scenes.png");
  GameMockPage(box, out / "05_game_screen.png");
  PanelMockPage(box, out / "06_panel.png");
  FolderPage(box, "Images/UIs/", "Interface pictures (panels at scale 0.3)", 0.3, out / "07_ui.png");
  FolderPage(box, "Images/Titles/", "Titles", 1.0, out / "08_titles.png");
  FolderPage(box, "Images/Texts/", "Word pictures", 1.0, out / "09_texts.png");
  FontsPage(box, assets / "disk", out / "10_fonts.png");
  // Printed last, because the list fills up while the pages are drawn. Missing pictures do not
  // change the exit code.
  for (const std::string& missing : box.Missing())
    std::fprintf(stderr, "contact_sheet: missing %s\n", missing.c_str());
  std::printf("contact_sheet: pages written to %s\n", out.string().c_str());
  return 0;
}
