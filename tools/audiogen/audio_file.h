#pragma once
// Writing the generated sounds to disk (Ogg Vorbis, 16-bit WAV) and reading the
// WAV that the speech synthesiser leaves behind.
#include <cstdint>
#include <string>

#include "dsp.h"

// Encodes at 44.1 kHz with libvorbisenc in VBR mode (quality -0.1 .. 1.0). The
// stream serial number is fixed, so the same samples always give the same bytes.
// Throws std::runtime_error on an encoder or file failure.
void WriteOggVorbis(const std::string& path, const Audio& audio, float quality, uint32_t serial);

// 16-bit PCM WAV at 44.1 kHz, samples rounded and clamped to the 16-bit range.
void WriteWav16(const std::string& path, const Audio& audio);

// Reads a 16-bit PCM WAV (any rate, 1 or 2 channels) as floats; rate returns its rate.
Audio ReadWav16(const std::string& path, int& rate);
