/*
 * Builds complete sound files as byte vectors, so tests need no files on disk. SineWav computes
 * samples and hands them to MakeWav, which writes the header and data through PutLe. MakeOgg runs
 * a sine through the Vorbis encoder and collects the finished Ogg pages. The results depend only
 * on the arguments.
 */
#pragma once
// Small sound files made in memory: WAV by hand, Ogg Vorbis with libvorbisenc.
#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace platform::testing {

// Writes the low `bytes` bytes of the value, lowest first: 44100 (0xAC44) in two bytes becomes 44
// AC.
inline void PutLe(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(uint8_t(value >> (8 * i)));
}

// A PCM WAV file; samples are interleaved integers of the given width.
inline std::vector<uint8_t> MakeWav(int rate, int channels, int bits, const std::vector<int32_t>& samples) {
  const uint32_t dataBytes = uint32_t(samples.size() * size_t(bits / 8));
  std::vector<uint8_t> out = {'R', 'I', 'F', 'F'};
  // The RIFF size leaves out its own 8-byte header: 4 for WAVE, 24 for the fmt chunk and 8 for the
  // data chunk header make 36.
  PutLe(out, 36 + dataBytes, 4);
  for (char c : {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '}) out.push_back(uint8_t(c));
  // A PCM fmt chunk has a 16-byte body, and format tag 1 means uncompressed PCM.
  PutLe(out, 16, 4);
  PutLe(out, 1, 2);
  PutLe(out, uint32_t(channels), 2);
  PutLe(out, uint32_t(rate), 4);
  // Bytes per second, then bytes per frame: 44.1 kHz mono at 16 bits gives 88200 and 2.
  PutLe(out, uint32_t(rate * channels * bits / 8), 4);
  PutLe(out, uint32_t(channels * bits / 8), 2);
  PutLe(out, uint32_t(bits), 2);
  for (char c : {'d', 'a', 't', 'a'}) out.push_back(uint8_t(c));
  PutLe(out, dataBytes, 4);
  // 8-bit WAV samples are unsigned around 128, so 0 is stored as 128. Wider ones are two's
  // complement: -1 in 16 bits becomes FF FF.
  for (int32_t s : samples) PutLe(out, uint32_t(bits == 8 ? s + 128 : s), bits / 8);
  return out;
}

// A mono 16-bit WAV of a sine at `amplitude` (0..1) at 44.1 kHz.
inline std::vector<uint8_t> SineWav(int frames, float amplitude, float hz = 441.0f) {
  std::vector<int32_t> samples(static_cast<size_t>(frames));
  for (int i = 0; i < frames; ++i) {
    // The default 441 Hz gives exactly 100 frames per cycle, and amplitude 1 peaks at 32767, which
    // still fits 16 bits.
    samples[size_t(i)] =
        int32_t(std::lround(amplitude * 32767.0f * std::sin(2.0f * float(M_PI) * hz * float(i) / 44100.0f)));
  }
  return MakeWav(44100, 1, 16, samples);
}

// An Ogg Vorbis file of `frames` frames of a quiet sine.
inline std::vector<uint8_t> MakeOgg(int rate, int channels, int64_t frames) {
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, channels, rate, 0.0f) != 0) std::abort();
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 1);
  std::vector<uint8_t> out;
  ogg_page page;
  // A page only points at memory owned by the stream, so both parts are copied before the next
  // libogg call.
  auto append = [&](const ogg_page& p) {
    out.insert(out.end(), p.header, p.header + p.header_len);
    out.insert(out.end(), p.body, p.body + p.body_len);
  };
  ogg_packet header, commentPacket, codePacket;
  // A Vorbis stream must begin with these three packets in this order. The flush after them ends
  // the page early, so that audio data starts on a fresh one.
  vorbis_analysis_headerout(&dsp, &comment, &header, &commentPacket, &codePacket);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &commentPacket);
  ogg_stream_packetin(&stream, &codePacket);
  while (ogg_stream_flush(&stream, &page)) append(page);

  // Moves each block the encoder has ready through analysis and bitrate management into the Ogg
  // stream. Only full pages are written out here; the rest waits for the final flush.
  auto drain = [&] {
    ogg_packet packet;
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page)) append(page);
      }
    }
  };
  const int64_t chunk = 4096;
  for (int64_t done = 0; done < frames; done += chunk) {
    // The last chunk may be shorter: 10000 frames go in as 4096, 4096 and 1808.
    const int n = int(std::min(chunk, frames - done));
    float** buffer = vorbis_analysis_buffer(&dsp, n);
    for (int i = 0; i < n; ++i) {
      // The phase uses done + i, so the sine runs on without a jump between chunks.
      const float v = 0.3f * std::sin(2.0f * float(M_PI) * 440.0f * float(done + i) / float(rate));
      for (int c = 0; c < channels; ++c) buffer[c][i] = v;
    }
    vorbis_analysis_wrote(&dsp, n);
    drain();
  }
  // Writing 0 frames marks the end of the input. The encoder then releases what it held back and
  // marks the last packet, which is why drain runs once more.
  vorbis_analysis_wrote(&dsp, 0);
  drain();
  while (ogg_stream_flush(&stream, &page)) append(page);
  // The block and the encoder state refer to the info struct, so that is cleared last.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return out;
}

}  // namespace platform::testing
