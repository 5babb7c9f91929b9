// artgen ASSETS_DIR: draws every picture this tool owns into ASSETS_DIR/embedded/Images,
// checks each against the size the manifest fixes, and fails on the first error.
#include <cairo.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "foundation/asset_manifest.h"
#include "lib/art_catalogue.h"
#include "lib/drawing.h"

// Returns 2 for wrong usage, 1 for a failure and 0 on success. An exception ends the loop at once,
// and pictures written before it stay on disk.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: artgen ASSETS_DIR\n");
    return 2;
  }
  const std::filesystem::path root = std::filesystem::path(argv[1]) / "embedded";
  try {
    // Runs before the loop, so an exception here ends the run with no picture written.
    RequireDisplayFont();
    int written = 0;
    for (const AssetEntry& entry : kAssetManifest) {
      if (!IsArtgenPicture(entry)) continue;
      const auto picture = DrawPicture(entry);
      // A manifest width of 0 turns off the check for both width and height. The check comes
      // before writing, so a picture of the wrong size never reaches the disk.
      if (entry.width != 0 && (picture->Width() != entry.width || picture->Height() != entry.height)) {
        throw std::runtime_error("wrong size for " + std::string(entry.name));
      }
      const std::filesystem::path path = root / std::string(AssetPath(entry));
      if (entry.kind == AssetKind::kJpg) {
        picture->WriteJpeg(path, kJpegQuality);
      } else {
        picture->WritePng(path);
      }
      ++written;
    }
    std::printf("artgen: %d pictures written under %s\n", written, root.string().c_str());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "artgen: %s\n", error.what());
    return 1;
  }
  return 0;
}
