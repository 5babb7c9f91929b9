// PNG and JPEG decoding from memory, and PNG writing, for the pixel maps of pixmap.h.
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>

#include "platform/pixmap.h"

namespace platform {
namespace {

// Pixmap's 0xAARRGGBB words are the bytes B, G, R, A in little-endian memory.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "pixel layout assumes little-endian");

constexpr uint64_t kMaxPixels = uint64_t(1) << 26;  // refuse absurd sizes from corrupt headers

std::optional<Pixmap> DecodePng(std::span<const uint8_t> bytes) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
  if (uint64_t(image.width) * image.height > kMaxPixels || image.width == 0 || image.height == 0) {
    png_image_free(&image);
    return std::nullopt;
  }
  image.format = PNG_FORMAT_BGRA;
  Pixmap pixmap = Pixmap::Create(int(image.width), int(image.height));
  if (!png_image_finish_read(&image, nullptr, pixmap.pixels.data(), 0, nullptr)) {
    png_image_free(&image);
    return std::nullopt;
  }
  return pixmap;
}

struct JpegError {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

void OnJpegError(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1); }
void OnJpegMessage(j_common_ptr) {}  // warnings are not worth a line on stderr

// Decodes into `out`, which must outlive the jump: no object with a destructor is
// created between setjmp and the last longjmp.
bool DecodeJpegInto(std::span<const uint8_t> bytes, Pixmap& out, std::vector<uint8_t>& row) {
  jpeg_decompress_struct info{};
  JpegError error{};
  info.err = jpeg_std_error(&error.manager);
  error.manager.error_exit = OnJpegError;
  error.manager.output_message = OnJpegMessage;
  if (setjmp(error.jump)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  // Refuse absurd sizes before starting: a progressive file buffers and clears every
  // coefficient of the picture inside jpeg_start_decompress, so a tiny file that claims
  // 65500 x 65500 would cost gigabytes there.
  if (info.image_width == 0 || info.image_height == 0 ||
      uint64_t(info.image_width) * info.image_height > kMaxPixels) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  if (info.output_components != 3 || info.output_width == 0 || info.output_height == 0) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  out.width = int(info.output_width);
  out.height = int(info.output_height);
  out.pixels.assign(size_t(out.width) * out.height, 0);
  row.resize(size_t(out.width) * 3);
  while (info.output_scanline < info.output_height) {
    const int y = int(info.output_scanline);
    JSAMPROW rows[1] = {row.data()};
    jpeg_read_scanlines(&info, rows, 1);
    for (int x = 0; x < out.width; ++x) {
      out.pixels[size_t(y) * out.width + x] =
          Argb(255, row[size_t(x) * 3], row[size_t(x) * 3 + 1], row[size_t(x) * 3 + 2]);
    }
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

}  // namespace

std::optional<Pixmap> DecodeImage(std::span<const uint8_t> bytes) {
  static const uint8_t kPng[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  if (bytes.size() >= 8 && std::equal(kPng, kPng + 8, bytes.begin())) return DecodePng(bytes);
  if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) {
    Pixmap pixmap;
    std::vector<uint8_t> row;
    if (DecodeJpegInto(bytes, pixmap, row)) return pixmap;
  }
  return std::nullopt;
}

bool WritePng(const Pixmap& pixmap, const std::string& path) {
  if (pixmap.width <= 0 || pixmap.height <= 0 ||
      pixmap.pixels.size() != size_t(pixmap.width) * size_t(pixmap.height)) {
    return false;
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = png_uint_32(pixmap.width);
  image.height = png_uint_32(pixmap.height);
  image.format = PNG_FORMAT_BGRA;
  const bool ok = png_image_write_to_file(&image, path.c_str(), 0, pixmap.pixels.data(), 0, nullptr) != 0;
  png_image_free(&image);
  return ok;
}

}  // namespace platform
