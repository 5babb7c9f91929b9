// The decoders meet damaged and hostile files (a cut-off download, a corrupt asset, a
// crafted header). Each must give a consistent picture or nothing; the sanitizer run
// catches any read outside the bytes.
#include <gtest/gtest.h>
#include <zlib.h>

#include "image_fixtures.h"
#include "platform/pixmap.h"
#include "platform/random.h"

namespace platform {
namespace {

using testing::EncodePng;
using testing::FlatJpeg;

// A decoded picture must hold exactly width x height pixels; nothing is fine too.
::testing::AssertionResult Consistent(const std::optional<Pixmap>& decoded) {
  if (!decoded) return ::testing::AssertionSuccess();
  if (decoded->width <= 0 || decoded->height <= 0 ||
      decoded->pixels.size() != size_t(decoded->width) * size_t(decoded->height)) {
    return ::testing::AssertionFailure() << "decoded " << decoded->width << " x " << decoded->height
                                         << " with " << decoded->pixels.size() << " pixels";
  }
  return ::testing::AssertionSuccess();
}

Pixmap Gradient(int w, int h) {
  Pixmap p = Pixmap::Create(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) p.Set(x, y, Argb(x * 255 / w, x * 13, y * 29, (x ^ y) * 7));
  return p;
}

// Position just past the first marker `code` (0xFF code) of a JPEG.
size_t AfterMarker(const std::vector<uint8_t>& jpeg, uint8_t code) {
  for (size_t i = 0; i + 1 < jpeg.size(); ++i) {
    if (jpeg[i] == 0xFF && jpeg[i + 1] == code) return i + 2;
  }
  ADD_FAILURE() << "no marker FF " << std::hex << int(code);
  return jpeg.size();
}

struct Sample {
  const char* what;
  std::vector<uint8_t> bytes;
  size_t headerEnd;  // damage beyond this leaves the header readable
};

std::vector<Sample> Samples() {
  std::vector<Sample> samples;
  samples.push_back({"png", EncodePng(Gradient(20, 12)), 33});
  auto baseline = FlatJpeg(24, 16, 200, 40, 90);
  samples.push_back({"baseline jpeg", baseline, AfterMarker(baseline, 0xDA)});
  auto progressive = FlatJpeg(24, 16, 10, 250, 90, true);
  samples.push_back({"progressive jpeg", progressive, AfterMarker(progressive, 0xDA)});
  return samples;
}

TEST(HostileImages, EveryTruncationIsSafe) {
  for (const Sample& s : Samples()) {
    ASSERT_TRUE(DecodeImage(s.bytes).has_value()) << s.what << ": the whole file decodes";
    for (size_t n = 0; n < s.bytes.size(); ++n) {
      const std::vector<uint8_t> cut(s.bytes.begin(), s.bytes.begin() + std::ptrdiff_t(n));
      const auto decoded = DecodeImage(cut);
      ASSERT_TRUE(Consistent(decoded)) << s.what << " cut to " << n << " bytes";
      if (n < s.headerEnd) {
        EXPECT_FALSE(decoded.has_value()) << s.what << " cut inside its header at " << n;
      }
    }
  }
}

TEST(HostileImages, CorruptBytesAreSafe) {
  Random random(20260);
  for (const Sample& s : Samples()) {
    for (int trial = 0; trial < 300; ++trial) {
      std::vector<uint8_t> bytes = s.bytes;
      const int hits = random.Rand(1, 8);
      for (int i = 0; i < hits; ++i) {
        // Mostly the data, now and then the header too.
        const size_t from = trial % 4 == 0 ? 0 : s.headerEnd;
        const size_t at = size_t(random.Rand(int32_t(from), int32_t(bytes.size() - 1)));
        bytes[at] = uint8_t(random.Rand(0, 255));
      }
      ASSERT_TRUE(Consistent(DecodeImage(bytes))) << s.what << " trial " << trial;
    }
  }
}

TEST(HostileImages, RandomBytesBehindASignatureGiveNothing) {
  const std::vector<uint8_t> signatures[] = {{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A},
                                             {0xFF, 0xD8, 0xFF}};
  Random random(77);
  for (const auto& signature : signatures) {
    for (int trial = 0; trial < 200; ++trial) {
      std::vector<uint8_t> bytes = signature;
      const int length = random.Rand(0, 600);
      for (int i = 0; i < length; ++i) bytes.push_back(uint8_t(random.Rand(0, 255)));
      ASSERT_TRUE(Consistent(DecodeImage(bytes))) << "trial " << trial;
    }
  }
}

// Stores a big-endian 16-bit value.
void Put16(std::vector<uint8_t>& bytes, size_t at, unsigned value) {
  bytes[at] = uint8_t(value >> 8);
  bytes[at + 1] = uint8_t(value);
}

TEST(HostileImages, HugeClaimedSizesAreRefusedBeforeAnyWork) {
  // A small file whose header claims 65500 x 65500: refusing it must not first
  // allocate and clear the gigabytes such a picture would take.
  for (bool progressive : {false, true}) {
    auto jpeg = FlatJpeg(16, 16, 1, 2, 3, progressive);
    const size_t sof = AfterMarker(jpeg, progressive ? 0xC2 : 0xC0);
    Put16(jpeg, sof + 3, 65500);  // after length (2) and precision (1): height, width
    Put16(jpeg, sof + 5, 65500);
    EXPECT_FALSE(DecodeImage(jpeg).has_value()) << (progressive ? "progressive" : "baseline");
  }
  // A PNG header with a valid checksum claiming 8193 x 8193.
  auto png = EncodePng(Gradient(4, 4));
  for (size_t at : {16u, 20u}) {
    png[at] = 0;
    png[at + 1] = 0;
    Put16(png, at + 2, 8193);
  }
  const uLong crc = crc32(0, png.data() + 12, 17);  // "IHDR" and its 13 bytes
  for (int i = 0; i < 4; ++i) png[29 + size_t(i)] = uint8_t(crc >> (24 - 8 * i));
  EXPECT_FALSE(DecodeImage(png).has_value());
}

}  // namespace
}  // namespace platform
