#pragma once
// The manifest lives in foundation, where the game and the asset generators share it.
#include "foundation/asset_manifest.h"
