// sound-gen: writes the game's synthesised sounds as 16-bit mono WAV files.
#include <filesystem>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "Clips.h"
#include "Wav.h"

namespace {

namespace fs = std::filesystem;

// Hands the code back so that a caller can print and exit in one statement: 0 on stdout for a help
// request, 2 on stderr for a bad command line.
int usage(std::ostream& out, int code) {
    out << "usage: sound-gen OUT_DIR [--qrc FILE]\n"
           "  Writes every game sound as OUT_DIR/<name>.wav; with --qrc also writes a Qt\n"
           "  resource file listing them under /HumbleCrown/sounds.\n";
    return code;
}

// A resource collection naming each clip by its bare file name, with paths relative to the
// folder the collection is written to.
std::string qrc_text(const fs::path& qrc, const fs::path& out_dir) {
    const fs::path base = fs::absolute(qrc).parent_path();
    std::ostringstream xml;
    xml << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/HumbleCrown/sounds\">\n";
    for (const std::string& name : crown::sound::clip_names()) {
        const fs::path wav = fs::absolute(out_dir) / (name + ".wav");
        xml << "  <file alias=\"" << name << ".wav\">"
            << wav.lexically_relative(base).generic_string() << "</file>\n";
    }
    xml << "</qresource>\n</RCC>\n";
    return xml.str();
}

}  // namespace

// Exits with 2 for a bad command line and 1 when a folder or file cannot be written. The arguments
// are read to the end before anything is written; files written before a failure stay on disk.
int main(int argc, char** argv) {
    std::optional<fs::path> out_dir;
    std::optional<fs::path> qrc;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "-h" || arg == "--help") return usage(std::cout, 0);
        if (arg == "--qrc") {
            if (i + 1 >= argc) return usage(std::cerr, 2);
            // Stepping i past the value keeps it from being read as OUT_DIR. If --qrc is repeated,
            // the last one wins.
            qrc = argv[++i];
        } else if (!arg.empty() && arg[0] == '-') {
            std::cerr << "sound-gen: unknown option " << arg << "\n";
            return usage(std::cerr, 2);
        } else if (!out_dir) {
            out_dir = arg;
        } else {
            return usage(std::cerr, 2);
        }
    }
    if (!out_dir) return usage(std::cerr, 2);

    std::error_code ec;
    // With ec a failure is reported here rather than thrown; a folder that already exists is no
    // error.
    fs::create_directories(*out_dir, ec);
    if (ec) {
        std::cerr << "sound-gen: cannot create " << out_dir->string() << ": " << ec.message()
                  << "\n";
        return 1;
    }

    std::string error;
    for (const std::string& name : crown::sound::clip_names()) {
        // The result is used without a test, so make_clip must know each name that clip_names
        // lists.
        const auto clip = crown::sound::make_clip(name);
        const auto bytes = crown::sound::encode_wav(crown::sound::to_pcm16(clip->samples),
                                                    crown::sound::kSampleRate);
        if (!crown::sound::write_file(*out_dir / (name + ".wav"), bytes, error)) {
            std::cerr << "sound-gen: " << error << "\n";
            return 1;
        }
    }
    if (qrc) {
        // A bare name such as sounds.qrc has no parent to create. ec is not tested here: if the
        // folder cannot be made, write_file fails to open the file and reports that.
        if (qrc->has_parent_path()) fs::create_directories(qrc->parent_path(), ec);
        // Comes after the loop, so a clip that fails to write leaves the collection untouched.
        const std::string text = qrc_text(*qrc, *out_dir);
        if (!crown::sound::write_file(*qrc, std::vector<std::uint8_t>(text.begin(), text.end()),
                                      error)) {
            std::cerr << "sound-gen: " << error << "\n";
            return 1;
        }
    }
    return 0;
}
