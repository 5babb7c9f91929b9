/*
 * Walks the asset manifest, picks the entries in the interface and font folders, and loads each
 * picture to test its presence and size. Fonts also have their metrics compared with the picture
 * width. Problems are collected rather than thrown, so one run reports them together.
 */
#include "lib/output_check.h"

#include <cairo.h>

#include "foundation/asset_manifest.h"
#include "lib/metrics_reader.h"

namespace fs = std::filesystem;

namespace {

bool Owned(std::string_view path) {
  for (std::string_view folder : {"Images/UIs/", "Images/Titles/", "Images/Texts/", "Fonts/"}) {
    if (path.substr(0, folder.size()) == folder) return true;
  }
  return false;
}

}  // namespace

std::vector<std::string> CheckInterfaceOutputs(const fs::path& embeddedRoot, const fs::path& diskRoot) {
  std::vector<std::string> problems;
  int owned = 0;
  for (const AssetEntry& e : kAssetManifest) {
    const std::string_view path = AssetPath(e);
    if (!Owned(path)) continue;
    ++owned;
    const fs::path file = embeddedRoot / std::string(path);
    // On failure cairo returns an error surface rather than null, so the status tells the outcome
    // and the surface is destroyed either way.
    cairo_surface_t* s = cairo_image_surface_create_from_png(file.c_str());
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
      problems.push_back("missing or unreadable: " + file.string());
    } else if (e.width > 0 && (cairo_image_surface_get_width(s) != e.width ||
                               cairo_image_surface_get_height(s) != e.height)) {
      problems.push_back(file.string() + " is " + std::to_string(cairo_image_surface_get_width(s)) + " x " +
                         std::to_string(cairo_image_surface_get_height(s)) + ", the game needs " +
                         std::to_string(e.width) + " x " + std::to_string(e.height));
    }
    // The status is tested again because a picture that failed to load has no usable width to
    // compare with.
    if (e.group == AssetGroup::kFont && cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
      // Every glyph window of the metrics file must lie inside its picture.
      const fs::path name = fs::path(std::string(path)).stem();
      const fs::path ini = diskRoot / "Fonts" / (name.string() + ".ini");
      try {
        const FontMetrics m = ReadMetrics(ini);
        const int width = cairo_image_surface_get_width(s);
        // Only printable codes are checked. A window may end exactly at the edge: offset 90 plus
        // width 10 fits a picture 100 wide, width 11 does not.
        for (int c = 32; c <= 126; ++c) {
          if (m.present[c - 1] &&
              (m.offsets[c - 1] < 0 || m.widths[c - 1] < 0 || m.offsets[c - 1] + m.widths[c - 1] > width)) {
            problems.push_back(ini.string() + ": glyph " + std::string(1, static_cast<char>(c)) +
                               " lies outside the picture");
          }
        }
      } catch (const std::exception& ex) {
        // An unreadable metrics file becomes one more problem, and the loop goes on to the next
        // entry.
        problems.push_back(ex.what());
      }
    }
    cairo_surface_destroy(s);
  }
  // Entries are counted before loading, so this total reveals a changed manifest, not missing
  // files. Update it when owned pictures are added or removed.
  if (owned != 39 + 13 + 64 + 3) {
    problems.push_back("the manifest lists " + std::to_string(owned) +
                       " interface and font pictures, expected 119");
  }
  return problems;
}
