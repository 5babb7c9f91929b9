/*
 * Checks how asset names become registry keys and how ReadAsset chooses between registered bytes
 * and a file on disk. Registering and finding go through the same key, so a name with leading
 * relative parts and one without them reach the same entry. The registry is shared by the whole
 * process and is emptied after each fixture test.
 */
#include "platform/embedded.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace platform {
namespace {

// Leading "." and ".." parts are dropped and backslashes become slashes:
// "../.././Music/Track1.ogg" loses three parts. A ".." behind a folder name stays.
TEST(Embedded, KeyDropsLeadingRelativeParts) {
  struct Case {
    const char* name;
    const char* key;
  } cases[] = {
      {"../../Images/Logo.png", "Images/Logo.png"},
      {"Images/Logo.png", "Images/Logo.png"},
      {"./Images/Logo.png", "Images/Logo.png"},
      {"../.././Music/Track1.ogg", "Music/Track1.ogg"},
      {"..\\..\\Fonts\\A.png", "Fonts/A.png"},
      {"Images/../x.png", "Images/../x.png"},  // only leading parts go
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(EmbeddedKey(c.name), c.key) << c.name;
}

class EmbeddedRegistry : public ::testing::Test {
 protected:
  void TearDown() override { ClearEmbedded(); }
  static constexpr uint8_t kBytes[4] = {1, 2, 3, 4};
};

TEST_F(EmbeddedRegistry, BothNameFormsFindTheSameEntry) {
  RegisterEmbedded("../../Images/Pic.png", kBytes);
  for (const char* name : {"../../Images/Pic.png", "Images/Pic.png"}) {
    const auto found = FindEmbedded(name);
    ASSERT_TRUE(found.has_value()) << name;
    // The address must match, not just the content: the registry hands out the caller's own bytes,
    // so they must outlive their entry.
    EXPECT_EQ(found->data(), kBytes);
    EXPECT_EQ(found->size(), 4u);
  }
  EXPECT_FALSE(FindEmbedded("Images/pic.png").has_value());  // names are case-sensitive
  EXPECT_FALSE(FindEmbedded("Pic.png").has_value());
  ClearEmbedded();
  EXPECT_FALSE(FindEmbedded("Images/Pic.png").has_value());
}

TEST_F(EmbeddedRegistry, ReadAssetPrefersEmbeddedThenDisk) {
  // The process id keeps test processes running side by side out of each other's folder.
  const auto dir =
      std::filesystem::temp_directory_path() / ("wimsels_embedded_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "file.bin").string();
  {
    std::ofstream out(path, std::ios::binary);
    out << "disk";
  }
  const auto fromDisk = ReadAsset(path);
  ASSERT_TRUE(fromDisk.has_value());
  EXPECT_EQ(std::string(fromDisk->begin(), fromDisk->end()), "disk");

  // The file is still on disk under this name, so both sources could answer and the registered
  // bytes must win.
  RegisterEmbedded(path, kBytes);
  const auto fromRegistry = ReadAsset(path);
  ASSERT_TRUE(fromRegistry.has_value());
  EXPECT_EQ(*fromRegistry, std::vector<uint8_t>(kBytes, kBytes + 4));

  EXPECT_FALSE(ReadAsset((dir / "missing.bin").string()).has_value());
  EXPECT_FALSE(ReadAsset(dir.string()).has_value()) << "a folder is not an asset";
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace platform
