#pragma once
#include <memory>

#include "foundation/asset_manifest.h"
#include "lib/drawing.h"

inline constexpr int kJpegQuality = 92;

// Whether artgen draws this manifest entry: the pieces, the pictures directly in
// Images/, the front- and backdrops. The interface art, titles, texts and fonts come
// from uigen.
bool IsArtgenPicture(const AssetEntry& entry);
// Draws an entry artgen owns; throws std::runtime_error for any other name.
std::shared_ptr<Canvas> DrawPicture(const AssetEntry& entry);
