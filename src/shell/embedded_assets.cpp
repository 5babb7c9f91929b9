#include "shell/embedded_assets.h"

#include <cstdint>
#include <span>

#include "foundation/asset_manifest.h"
#include "platform/embedded.h"

// Laid out by the generated assembler file of wimsels_assets: one (begin, end) pair per
// manifest entry, in manifest order.
struct EmbeddedRange {
  const uint8_t* begin;
  const uint8_t* end;
};

extern "C" const EmbeddedRange wimsels_asset_table[kAssetManifest.size()];

void RegisterEmbeddedAssets() {
  for (size_t i = 0; i < kAssetManifest.size(); ++i) {
    const EmbeddedRange& range = wimsels_asset_table[i];
    platform::RegisterEmbedded(kAssetManifest[i].name,
                               std::span<const uint8_t>(range.begin, size_t(range.end - range.begin)));
  }
}
