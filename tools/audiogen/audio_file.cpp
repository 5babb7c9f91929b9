/*
 * Converts between Audio, which holds one float vector per channel, and sound files. The Ogg
 * writer pushes samples through libvorbis in chunks, packs the resulting packets into Ogg pages
 * and writes each page as it is completed. The WAV writer builds header and samples in memory
 * first, and the reader loads the whole file and walks its chunks. Failures are reported as
 * std::runtime_error with the path in the message.
 */
#include "audio_file.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace {

// The constructor throws if the file can't be opened. Write doesn't check for errors; the stream
// remembers them, and Close reports them, so an export counts as successful only after Close
// returns.
class OggFile {
 public:
  explicit OggFile(const std::string& path) : out_(path, std::ios::binary) {
    if (!out_) throw std::runtime_error("cannot write " + path);
  }
  void Write(const ogg_page& page) {
    out_.write(reinterpret_cast<const char*>(page.header), page.header_len);
    out_.write(reinterpret_cast<const char*>(page.body), page.body_len);
  }
  void Close(const std::string& path) {
    out_.close();
    if (!out_) throw std::runtime_error("failed writing " + path);
  }

 private:
  std::ofstream out_;
};

void Put16(std::string& s, int v) {
  s += static_cast<char>(v & 0xff);
  s += static_cast<char>((v >> 8) & 0xff);
}
// Low half first, giving little-endian order as WAV requires: 44100 (0xAC44) becomes 44 AC 00 00.
void Put32(std::string& s, uint32_t v) {
  Put16(s, static_cast<int>(v & 0xffff));
  Put16(s, static_cast<int>(v >> 16));
}
uint32_t Get32(const unsigned char* p) {
  // The top byte is made unsigned before the shift, because a value of 0x80 or more would not fit
  // a signed int.
  return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
}
// Yields 0 to 65535; ReadWav16 narrows samples to int16_t to recover the sign.
int Get16(const unsigned char* p) { return p[0] | p[1] << 8; }

}  // namespace

void WriteOggVorbis(const std::string& path, const Audio& audio, float quality, uint32_t serial) {
  const int channels = audio.Channels();
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, channels, kSampleRate, quality) != 0) {
    // Only info has been set up at this point, so it is all there is to release.
    vorbis_info_clear(&info);
    throw std::runtime_error("vorbis encoder refused its settings for " + path);
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_comment_add_tag(&comment, "ENCODER", "Wimsels audiogen");
  vorbis_dsp_state dsp;
  vorbis_block block;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, static_cast<int>(serial));

  OggFile file(path);
  ogg_packet header, headerComment, headerCode;
  vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &headerComment);
  ogg_stream_packetin(&stream, &headerCode);
  ogg_page page;
  // The headers get pages of their own, so audio starts on a fresh page.
  while (ogg_stream_flush(&stream, &page) != 0) file.Write(page);

  // Moves everything the encoder has ready into the file. Pageout gives a page only once enough
  // data has gathered, so the remainder waits in the stream for a later call or the final flush.
  auto drain = [&]() {
    ogg_packet packet;
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page) != 0) file.Write(page);
      }
    }
  };
  const int kChunk = 1024;
  const int frames = audio.FrameCount();
  // 2500 frames go in as 1024, 1024 and 452. Draining after each chunk keeps the encoder's buffer
  // small.
  for (int at = 0; at < frames; at += kChunk) {
    int n = std::min(kChunk, frames - at);
    float** buffer = vorbis_analysis_buffer(&dsp, n);
    for (int c = 0; c < channels; ++c) std::memcpy(buffer[c], audio.ch[c].data() + at, n * sizeof(float));
    vorbis_analysis_wrote(&dsp, n);
    drain();
  }
  // A count of zero tells the encoder that the input has ended, so it releases its last blocks and
  // marks the final packet. The flush then writes the page that is still partly filled.
  vorbis_analysis_wrote(&dsp, 0);
  drain();
  while (ogg_stream_flush(&stream, &page) != 0) file.Write(page);

  // Released in reverse order of setup; the encoder state refers to info, so info goes last.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  file.Close(path);
}

void WriteWav16(const std::string& path, const Audio& audio) {
  const int channels = audio.Channels(), frames = audio.FrameCount();
  std::string data;
  data.reserve(static_cast<size_t>(frames) * channels * 2);
  for (int i = 0; i < frames; ++i)
    for (int c = 0; c < channels; ++c) {
      // Full scale maps to 32767 and -32767, so -32768 is never written. The clamp stops louder
      // samples from wrapping round when cut to 16 bits.
      long v = std::lround(std::clamp(audio.ch[c][i], -1.0f, 1.0f) * 32767.0f);
      Put16(data, static_cast<int>(v));
    }
  std::string head = "RIFF";
  // The 36 counts the header bytes after this field: 4 for WAVE, 24 for the format chunk and 8 for
  // the data chunk's own header.
  Put32(head, static_cast<uint32_t>(36 + data.size()));
  head += "WAVEfmt ";
  Put32(head, 16);
  Put16(head, 1);  // PCM
  Put16(head, channels);
  Put32(head, kSampleRate);
  Put32(head, static_cast<uint32_t>(kSampleRate * channels * 2));
  Put16(head, channels * 2);
  Put16(head, 16);
  head += "data";
  Put32(head, static_cast<uint32_t>(data.size()));
  std::ofstream out(path, std::ios::binary);
  out << head << data;
  out.close();
  // Checked once after closing, which catches a failed open as well as a failed write.
  if (!out) throw std::runtime_error("failed writing " + path);
}

Audio ReadWav16(const std::string& path, int& rate) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
      std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
    throw std::runtime_error(path + " is not a WAV file");
  int channels = 0, bits = 0;
  rate = 0;
  size_t pos = 12;
  // Guarantees a full 8-byte chunk header, so body never passes the end and the subtraction below
  // can't go negative.
  while (pos + 8 <= bytes.size()) {
    std::string id(reinterpret_cast<const char*>(&bytes[pos]), 4);
    size_t size = Get32(&bytes[pos + 4]);
    size_t body = pos + 8;
    // Streaming writers may leave the size unknown; take what the file holds.
    size = std::min(size, bytes.size() - body);
    if (id == "fmt " && size >= 16) {
      if (Get16(&bytes[body]) != 1) throw std::runtime_error(path + ": only PCM WAV is read");
      channels = Get16(&bytes[body + 2]);
      rate = static_cast<int>(Get32(&bytes[body + 4]));
      bits = Get16(&bytes[body + 14]);
    } else if (id == "data") {
      // Both values start at 0, so a data chunk that comes before the format chunk is rejected
      // here too.
      if (bits != 16 || channels < 1 || channels > 2)
        throw std::runtime_error(path + ": expected 16-bit mono or stereo");
      // Whole frames only: 7 bytes of stereo data give one frame, and the last 3 bytes are
      // dropped.
      size_t frames = size / (2 * channels);
      Audio a =
          channels == 1 ? Audio::Mono(static_cast<int>(frames)) : Audio::Stereo(static_cast<int>(frames));
      for (size_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c) {
          int v = Get16(&bytes[body + (i * channels + c) * 2]);
          a.ch[c][i] = static_cast<float>(static_cast<int16_t>(v)) / 32768.0f;
        }
      return a;
    }
    // Chunks are padded to an even length, so one of 5 bytes advances by 6.
    pos = body + size + (size & 1);
  }
  throw std::runtime_error(path + ": no audio data");
}
