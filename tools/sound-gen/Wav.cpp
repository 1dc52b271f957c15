/*
 * Turns float samples into the bytes of a WAV file and stores them. Data passes from to_pcm16 to
 * encode_wav, which builds the whole file in memory, and then to write_file, which takes any
 * bytes, not just sound. The three share no state.
 */
#include "Wav.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace crown::sound {

namespace {

void put_u32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    // Lowest byte first: 0x01020304 is stored as 04 03 02 01.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void put_u16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xff));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

// The array of five takes a four-letter literal with its closing zero, so a tag of another length
// does not compile; the zero is not written.
void put_tag(std::vector<std::uint8_t>& out, const char (&tag)[5]) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

}  // namespace

std::vector<std::int16_t> to_pcm16(const Buffer& buf) {
    std::vector<std::int16_t> pcm;
    pcm.reserve(buf.size());
    for (float s : buf) {
        // The clamp must come before the cast, since converting a double outside the 16-bit range
        // is undefined. 1.0 gives 32767, -1.0 gives -32767, and 1.5 is held at 32767.
        const double scaled =
            std::clamp(std::round(static_cast<double>(s) * 32767.0), -32768.0, 32767.0);
        pcm.push_back(static_cast<std::int16_t>(scaled));
    }
    return pcm;
}

std::vector<std::uint8_t> encode_wav(const std::vector<std::int16_t>& pcm, int sample_rate) {
    const auto data_bytes = static_cast<std::uint32_t>(pcm.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + data_bytes);
    put_tag(out, "RIFF");
    // Counts what follows this field: the 44-byte header less its first 8 bytes, plus the samples.
    // For 100 samples that is 236 in a file of 244 bytes.
    put_u32(out, 36 + data_bytes);
    put_tag(out, "WAVE");
    put_tag(out, "fmt ");
    put_u32(out, 16);  // size of the format block
    put_u16(out, 1);   // integer PCM
    put_u16(out, 1);   // mono
    put_u32(out, static_cast<std::uint32_t>(sample_rate));
    put_u32(out, static_cast<std::uint32_t>(sample_rate) * 2);  // bytes per second
    put_u16(out, 2);                                            // bytes per frame
    put_u16(out, 16);                                           // bits per sample
    put_tag(out, "data");
    put_u32(out, data_bytes);
    // Little-endian samples, whatever the machine's own order.
    for (std::int16_t s : pcm) put_u16(out, static_cast<std::uint16_t>(s));
    return out;
}

bool write_file(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes,
                std::string& error) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (file)
        file.write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    if (!file) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

}  // namespace crown::sound
