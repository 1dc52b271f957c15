/*
 * Turns a tab-separated list of sprites and a JSON icon set into one coloured SVG file per sprite,
 * plus an optional Qt resource list. `run` reads both inputs, `IconSet::from_json` builds the
 * lookup tables, and `generate` joins the two: `parse_list` gives the sprites, `IconSet::find`
 * resolves each icon name and `render_svg` writes the picture as text. Nothing touches the disk
 * until the whole list has passed, since `generate` returns either files or errors. Problems with
 * the list are gathered by line number so that one run reports them together, whereas a malformed
 * icon set stops at its first fault with an exception that `run` catches.
 */
#include "IconGen.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include <nlohmann/json.hpp>

namespace crown::icon_gen {

namespace {

using nlohmann::json;

bool is_blank(char c) {
    return c == ' ' || c == '\t';
}

bool is_hex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Keeps empty parts, so "a<TAB><TAB>b" gives three fields and an empty column can be reported by
// name. Empty text gives one empty part. The parts are views into `text`, which has to outlive
// them.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

// Shortest text that reads back as the same number ("512", "0.5", "-24").
std::string number(double value) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    // The shortest form of a double takes at most 24 characters, so 32 are enough and the fallback
    // is only a guard.
    if (ec != std::errc()) return "0";
    std::string text(buffer, end);
    // Negating a zero offset, as `find` does for its translate, gives -0, which would otherwise be
    // printed with its sign.
    return text == "-0" ? "0" : text;
}

// The single quote is left alone because the attributes written here are all delimited by double
// quotes.
std::string xml_escape(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// A missing key gives nullopt rather than 0, so that `IconSet::find` can tell "not set here, look
// further" from a real zero. A key of the wrong type throws, with `where` naming the icon at
// fault.
std::optional<double> read_number(const json& object, const char* key, const std::string& where) {
    auto it = object.find(key);
    if (it == object.end()) return std::nullopt;
    if (!it->is_number()) throw std::runtime_error(where + ": \"" + key + "\" is not a number");
    return it->get<double>();
}

bool read_bool(const json& object, const char* key, const std::string& where) {
    auto it = object.find(key);
    if (it == object.end()) return false;
    if (!it->is_boolean()) throw std::runtime_error(where + ": \"" + key + "\" is not true/false");
    return it->get<bool>();
}

// An empty file comes back as empty text, not nullopt; an empty list is then reported by
// `generate` as naming no sprites.
std::optional<std::string> read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(text).str();
}

bool write_file(const std::filesystem::path& path, std::string_view content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    // Closing before the test flushes the buffer, so a write that fails only at that point, on a
    // full disk for example, still counts as a failure.
    out.close();
    return static_cast<bool>(out);
}

constexpr const char* kUsage =
    "usage: icon-gen ICONS_JSON LIST_FILE OUT_DIR [--qrc FILE.qrc [--prefix PREFIX]]\n"
    "  writes OUT_DIR/<sprite_id>.svg for every line of LIST_FILE\n"
    "  (sprite_id<TAB>icon_name<TAB>#rrggbb[<TAB>note]); --qrc also writes a Qt resource\n"
    "  list of them under PREFIX (default /icons)\n";

}  // namespace

// The id becomes the file name, so the narrow alphabet keeps out path separators, dots and pairs
// of names that differ only in case.
bool is_valid_sprite_id(std::string_view id) {
    return !id.empty() && std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

// The size is tested first, which makes `colour[0]` and `begin() + 1` valid on short input. Both
// letter cases pass; `parse_list` stores the lower-case form.
bool is_valid_colour(std::string_view colour) {
    return colour.size() == 7 && colour[0] == '#' &&
           std::all_of(colour.begin() + 1, colour.end(), is_hex);
}

// Each bad line adds its errors and parsing goes on, so the result can hold sprites and errors
// side by side. Blank lines and lines whose first visible character is # are skipped but still
// counted, which keeps line numbers equal to those in an editor.
ParsedList parse_list(std::string_view text) {
    ParsedList result;
    std::map<std::string, int, std::less<>> first_line;
    std::vector<std::string_view> lines = split(text, '\n');
    // A final line feed ends the last line rather than starting an empty one.
    if (!lines.empty() && lines.back().empty()) lines.pop_back();

    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int line_no = static_cast<int>(i) + 1;
        std::string_view line = lines[i];
        // Lists saved with CRLF line ends would otherwise carry the \r into the last field and
        // fail the colour check.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        auto first = std::find_if_not(line.begin(), line.end(), is_blank);
        if (first == line.end() || *first == '#') continue;

        auto fail = [&](std::string message) {
            result.errors.push_back({line_no, std::move(message)});
        };
        std::vector<std::string_view> fields = split(line, '\t');
        // A trailing tab counts as a fourth, empty field, so it is accepted as an empty note.
        if (fields.size() < 3 || fields.size() > 4) {
            fail("expected sprite_id<TAB>icon_name<TAB>#rrggbb[<TAB>note], found " +
                 std::to_string(fields.size()) +
                 (fields.size() == 1 ? " field (columns are separated by tabs)" : " fields"));
            continue;
        }
        SpriteLine sprite{line_no, std::string(fields[0]), std::string(fields[1]), lower(fields[2]),
                          fields.size() == 4 ? std::string(fields[3]) : ""};
        bool good = true;
        if (sprite.id.empty()) {
            fail("the sprite id is empty");
            good = false;
        } else if (!is_valid_sprite_id(sprite.id)) {
            fail("sprite id '" + sprite.id + "' may only use a-z, 0-9 and _");
            good = false;
        } else if (auto seen = first_line.find(sprite.id); seen != first_line.end()) {
            fail("duplicate sprite id '" + sprite.id + "' (first on line " +
                 std::to_string(seen->second) + ")");
            good = false;
        } else {
            first_line.emplace(sprite.id, line_no);
        }
        if (sprite.icon.empty()) {
            fail("the icon name is empty");
            good = false;
        }
        // Tests the text as typed, so the message quotes what the list really says rather than the
        // lower-case copy.
        if (!is_valid_colour(fields[2])) {
            fail("bad colour '" + std::string(fields[2]) + "' (expected #rrggbb)");
            good = false;
        }
        if (good) result.sprites.push_back(std::move(sprite));
    }
    return result;
}

// Parsing runs with exceptions off, so a syntax error arrives as a discarded value and becomes a
// short message. Every other fault found here is also thrown as a runtime_error. Alias parents are
// not checked at this stage; a missing one shows up only when `find` follows it.
IconSet IconSet::from_json(std::string_view text) {
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) throw std::runtime_error("not valid JSON");
    if (!doc.is_object()) throw std::runtime_error("not an icon set (the top level is no object)");
    auto icons = doc.find("icons");
    if (icons == doc.end() || !icons->is_object()) {
        throw std::runtime_error("not an icon set (no \"icons\" object)");
    }

    auto read_props = [](const json& object, const std::string& where) {
        Props props;
        props.left = read_number(object, "left", where);
        props.top = read_number(object, "top", where);
        props.width = read_number(object, "width", where);
        props.height = read_number(object, "height", where);
        if (auto rotate = read_number(object, "rotate", where)) {
            // Brings quarter turns into 0 to 3, whatever the sign: -1 becomes 3 and 5 becomes 1.
            // `find` relies on this, since its sums then never go negative and `% 4` needs no
            // correction.
            props.rotate = ((static_cast<int>(*rotate) % 4) + 4) % 4;
        }
        props.h_flip = read_bool(object, "hFlip", where);
        props.v_flip = read_bool(object, "vFlip", where);
        return props;
    };

    IconSet set;
    // These defaults for the whole set apply only when neither an icon nor any alias leading to it
    // gives the value; the size falls back to 16 by 16.
    set.left_ = read_number(doc, "left", "icon set").value_or(0);
    set.top_ = read_number(doc, "top", "icon set").value_or(0);
    set.width_ = read_number(doc, "width", "icon set").value_or(16);
    set.height_ = read_number(doc, "height", "icon set").value_or(16);
    for (const auto& [name, icon] : icons->items()) {
        const std::string where = "icon '" + name + "'";
        if (!icon.is_object()) throw std::runtime_error(where + " is not an object");
        auto body = icon.find("body");
        if (body == icon.end() || !body->is_string()) {
            throw std::runtime_error(where + " has no \"body\" text");
        }
        set.icons_.emplace(name, Entry{body->get<std::string>(), read_props(icon, where)});
    }
    if (auto aliases = doc.find("aliases"); aliases != doc.end()) {
        if (!aliases->is_object()) throw std::runtime_error("\"aliases\" is not an object");
        for (const auto& [name, alias] : aliases->items()) {
            const std::string where = "alias '" + name + "'";
            if (!alias.is_object()) throw std::runtime_error(where + " is not an object");
            auto parent = alias.find("parent");
            if (parent == alias.end() || !parent->is_string()) {
                throw std::runtime_error(where + " has no \"parent\" name");
            }
            set.aliases_.emplace(name, Alias{parent->get<std::string>(), read_props(alias, where)});
        }
    }
    return set;
}

// Returns nullopt for an unknown name, for an alias chain that ends in one, and for a circular
// chain. An icon is looked up before an alias, so it wins when both share a name.
std::optional<Icon> IconSet::find(std::string_view name) const {
    // Walk from the name to an icon; values set nearer the name win, turns and flips add up.
    Props merged;
    int rotate = 0;
    bool h_flip = false, v_flip = false;
    auto merge = [&](const Props& p) {
        if (!merged.left) merged.left = p.left;
        if (!merged.top) merged.top = p.top;
        if (!merged.width) merged.width = p.width;
        if (!merged.height) merged.height = p.height;
        rotate += p.rotate;
        // Inequality of two bools works as exclusive or, so a flip on an alias cancels the same
        // flip on its parent.
        h_flip = h_flip != p.h_flip;
        v_flip = v_flip != p.v_flip;
    };

    std::string_view current = name;
    // A chain without a circle passes through each alias at most once and then needs one more look
    // for the icon, hence `<=`. With 3 aliases that makes 4 rounds.
    for (std::size_t steps = 0; steps <= aliases_.size(); ++steps) {
        if (auto icon = icons_.find(current); icon != icons_.end()) {
            merge(icon->second.props);
            Icon out;
            out.body = icon->second.body;
            out.left = merged.left.value_or(left_);
            out.top = merged.top.value_or(top_);
            out.width = merged.width.value_or(width_);
            out.height = merged.height.value_or(height_);

            // The same turns and flips an Iconify renderer applies, as a group transform.
            std::vector<std::string> transforms;
            if (h_flip) {
                if (v_flip) {
                    // Flipping both ways equals a half turn, so it joins the rotation instead of
                    // adding a scale. With `rotate` at 3 the sum is 5, which the switch below
                    // treats as 1.
                    rotate += 2;
                } else {
                    transforms.push_back("translate(" + number(out.width + out.left) + " " +
                                         number(-out.top) + ")");
                    transforms.push_back("scale(-1 1)");
                    // The translate already moves the mirrored box to the origin, so the offsets
                    // are cleared before the rotation centre is worked out from them.
                    out.left = out.top = 0;
                }
            } else if (v_flip) {
                transforms.push_back("translate(" + number(-out.left) + " " +
                                     number(out.height + out.top) + ")");
                transforms.push_back("scale(1 -1)");
                out.left = out.top = 0;
            }
            switch (rotate % 4) {
                case 1: {
                    const double c = out.height / 2 + out.top;
                    // SVG applies a transform list from right to left, so putting the rotation at
                    // the front makes it act after the flip. Using one value for both coordinates
                    // lands the turned box exactly on the swapped one: for 24 by 16 at the origin
                    // c is 8, a point (x, y) goes to (16 - y, x), and the result fills 16 by 24.
                    transforms.insert(transforms.begin(),
                                      "rotate(90 " + number(c) + " " + number(c) + ")");
                    break;
                }
                case 2:
                    transforms.insert(transforms.begin(),
                                      "rotate(180 " + number(out.width / 2 + out.left) + " " +
                                          number(out.height / 2 + out.top) + ")");
                    break;
                case 3: {
                    const double c = out.width / 2 + out.left;
                    transforms.insert(transforms.begin(),
                                      "rotate(-90 " + number(c) + " " + number(c) + ")");
                    break;
                }
                default:
                    break;
            }
            // A quarter turn either way exchanges the axes, so the view box has to follow. This
            // comes after the switch because the centres there use the unturned sizes.
            if (rotate % 2 == 1) {
                std::swap(out.left, out.top);
                std::swap(out.width, out.height);
            }
            if (!transforms.empty()) {
                std::string joined;
                for (const auto& t : transforms) joined += (joined.empty() ? "" : " ") + t;
                out.body = "<g transform=\"" + joined + "\">" + out.body + "</g>";
            }
            return out;
        }
        auto alias = aliases_.find(current);
        if (alias == aliases_.end()) return std::nullopt;
        merge(alias->second.props);
        current = alias->second.parent;
    }
    return std::nullopt;  // the aliases go round in a circle
}

// Each "currentColor" in the body is replaced by the sprite's colour, which fixes the colour in
// the file instead of leaving it to the surrounding style. Colours written out in the body stay as
// they are.
std::string render_svg(const Icon& icon, std::string_view colour) {
    std::string body;
    constexpr std::string_view kCurrent = "currentColor";
    std::size_t start = 0;
    while (true) {
        std::size_t at = icon.body.find(kCurrent, start);
        if (at == std::string::npos) break;
        body.append(icon.body, start, at - start);
        body.append(colour);
        start = at + kCurrent.size();
    }
    body.append(icon.body, start);

    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + number(icon.width) +
           "\" height=\"" + number(icon.height) + "\" viewBox=\"" + number(icon.left) + " " +
           number(icon.top) + " " + number(icon.width) + " " + number(icon.height) + "\">" + body +
           "</svg>\n";
}

// All or nothing: one bad line or unknown icon empties `files`, so a caller need only test
// `errors`.
Generated generate(const IconSet& set, std::string_view list_text) {
    ParsedList parsed = parse_list(list_text);
    Generated out;
    out.errors = std::move(parsed.errors);
    for (const SpriteLine& sprite : parsed.sprites) {
        std::optional<Icon> icon = set.find(sprite.icon);
        if (!icon) {
            out.errors.push_back({sprite.line, "unknown icon '" + sprite.icon + "'"});
            continue;
        }
        out.files.push_back({sprite.id + ".svg", render_svg(*icon, sprite.colour)});
    }
    if (out.errors.empty() && out.files.empty()) {
        out.errors.push_back({0, "the list names no sprites"});
    }
    if (!out.errors.empty()) {
        // Unknown icons were added after all the parse errors, so sorting brings the messages back
        // into list order. A stable sort keeps several messages for one line in the order they
        // were found.
        std::stable_sort(out.errors.begin(), out.errors.end(),
                         [](const ListError& a, const ListError& b) { return a.line < b.line; });
        out.files.clear();
    }
    return out;
}

// The alias is the bare file name, so a picture's resource path does not depend on its folder:
// "../out/crown.svg" under "/icons" is reached as "/icons/crown.svg".
std::string render_qrc(const std::vector<std::string>& files, std::string_view prefix) {
    std::string out = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"" +
                      xml_escape(prefix) + "\">\n";
    for (const std::string& file : files) {
        const std::string alias = std::filesystem::path(file).filename().generic_string();
        out += "  <file alias=\"" + xml_escape(alias) + "\">" + xml_escape(file) + "</file>\n";
    }
    out += "</qresource>\n</RCC>\n";
    return out;
}

// `args` holds the arguments without the program name. Returns 0 on success or after the help
// text, and 1 on any failure, with the reason written to `err`.
int run(const std::vector<std::string>& args, std::ostream& err) {
    namespace fs = std::filesystem;
    std::vector<std::string> positional;
    std::string qrc_path;
    std::string prefix = "/icons";
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--qrc" || args[i] == "--prefix") {
            if (i + 1 == args.size()) {
                err << "icon-gen: " << args[i] << " needs a value\n" << kUsage;
                return 1;
            }
            (args[i] == "--qrc" ? qrc_path : prefix) = args[i + 1];
            // Steps over the value just taken, so it is not read again as an option or a
            // positional argument.
            ++i;
        } else if (args[i] == "--help" || args[i] == "-h") {
            err << kUsage;
            return 0;
        } else {
            positional.push_back(args[i]);
        }
    }
    // An unrecognised option was counted as positional above, so beside the three real arguments
    // it ends up here and prints the usage.
    if (positional.size() != 3) {
        err << kUsage;
        return 1;
    }
    const std::string& json_path = positional[0];
    const std::string& list_path = positional[1];
    const fs::path out_dir = positional[2];

    std::optional<std::string> json_text = read_file(json_path);
    if (!json_text) {
        err << json_path << ": cannot read the icon set (run scripts/setup to install it)\n";
        return 1;
    }
    std::optional<std::string> list_text = read_file(list_path);
    if (!list_text) {
        err << list_path << ": cannot read the list\n";
        return 1;
    }
    std::optional<IconSet> set;
    try {
        set = IconSet::from_json(*json_text);
    } catch (const std::exception& e) {
        err << json_path << ": " << e.what() << "\n";
        return 1;
    }

    Generated generated = generate(*set, *list_text);
    if (!generated.errors.empty()) {
        for (const ListError& e : generated.errors) {
            err << list_path;
            if (e.line > 0) err << ":" << e.line;
            err << ": " << e.message << "\n";
        }
        return 1;
    }

    // Everything goes to temporary files first and is renamed into place only once all of them
    // are written, so a failure never leaves a truncated or mixed set of pictures.
    std::error_code ec;
    fs::create_directories(out_dir, ec);
    if (ec) {
        err << out_dir.generic_string() << ": cannot create the folder: " << ec.message() << "\n";
        return 1;
    }
    std::vector<std::pair<fs::path, fs::path>> staged;  // temporary file, final file
    auto discard = [&] {
        // Entries already renamed have no temporary file left, and removing a missing path is not
        // an error, so this can run at any stage.
        for (const auto& [temp, final_path] : staged) fs::remove(temp, ec);
    };
    auto stage = [&](const fs::path& final_path, std::string_view content) {
        fs::path temp = final_path;
        temp += ".icon-gen-tmp";
        // Recorded before the write, so that `discard` also removes a file that was only partly
        // written.
        staged.emplace_back(temp, final_path);
        if (write_file(temp, content)) return true;
        err << final_path.generic_string() << ": cannot write\n";
        discard();
        return false;
    };

    std::vector<std::string> listed;
    const fs::path qrc_dir =
        fs::absolute(qrc_path.empty() ? fs::path(".") : fs::path(qrc_path)).parent_path();
    for (const OutputFile& file : generated.files) {
        const fs::path path = out_dir / file.name;
        if (!stage(path, file.content)) return 1;
        if (!qrc_path.empty()) {
            // Qt's resource compiler resolves entries against the folder of the .qrc file, so
            // paths are made relative to it: "build/icons/crown.svg" listed in "build/icons.qrc"
            // becomes "icons/crown.svg".
            listed.push_back(
                fs::absolute(path).lexically_normal().lexically_relative(qrc_dir).generic_string());
        }
    }
    if (!qrc_path.empty()) {
        fs::create_directories(qrc_dir, ec);
        // Staged after the pictures, so the loop below also renames it last and the list appears
        // only once every picture it names is in place.
        if (!stage(qrc_path, render_qrc(listed, prefix))) return 1;
    }
    for (const auto& [temp, final_path] : staged) {
        fs::rename(temp, final_path, ec);
        if (ec) {
            // The message is taken from `ec` before `discard` runs, because `discard` reuses the
            // same variable and would overwrite the cause.
            err << final_path.generic_string() << ": cannot write: " << ec.message() << "\n";
            discard();
            return 1;
        }
    }
    return 0;
}

}  // namespace crown::icon_gen
