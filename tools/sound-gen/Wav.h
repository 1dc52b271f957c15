#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "Dsp.h"

namespace crown::sound {

// 16-bit samples of a buffer: rounded, and clamped to the 16-bit range.
std::vector<std::int16_t> to_pcm16(const Buffer& buf);

// A whole 16-bit PCM mono WAV file: the 44-byte header followed by the samples.
std::vector<std::uint8_t> encode_wav(const std::vector<std::int16_t>& pcm, int sample_rate);

// Writes bytes to a file, replacing it; false (with `error` set) when that fails.
bool write_file(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes,
                std::string& error);

}  // namespace crown::sound
