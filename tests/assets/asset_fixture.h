/*
 * Gives the asset tests a common way to fetch embedded bytes and decoded pictures by name.
 * Registration runs before a suite's first test, and Picture builds on Bytes, so a wrong name is
 * reported at both steps.
 */
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/embedded.h"
#include "platform/pixmap.h"
#include "shell/asset_manifest.h"
#include "shell/embedded_assets.h"

// Registers the embedded assets once for the whole test program.
class EmbeddedAssetsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { RegisterEmbeddedAssets(); }

  static std::span<const uint8_t> Bytes(std::string_view name) {
    const auto bytes = platform::FindEmbedded(name);
    // Marks the test as failed but lets it go on. The fatal assertions cannot be used here,
    // because they return from a void function only.
    if (!bytes) ADD_FAILURE() << "not registered: " << name;
    return bytes.value_or(std::span<const uint8_t>());
  }

  static platform::Pixmap Picture(std::string_view name) {
    auto pixmap = platform::DecodeImage(Bytes(name));
    if (!pixmap) ADD_FAILURE() << "does not decode: " << name;
    return pixmap.value_or(platform::Pixmap());
  }
};

inline int Alpha(uint32_t argb) { return int(argb >> 24); }
