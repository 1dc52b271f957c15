#pragma once

// Turns the committed sprite list into standalone SVG files drawn from an Iconify icon set
// (the game-icons set): one file per sprite, recoloured, with an optional Qt resource list.

#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace crown::icon_gen {

// One sprite line of the list: `sprite_id<TAB>icon_name<TAB>#rrggbb[<TAB>note]`.
struct SpriteLine {
    int line = 0;
    std::string id;
    std::string icon;
    std::string colour;  // "#rrggbb", lower case
    std::string note;
};

// A problem found on one line of the list (line 0: the list as a whole).
struct ListError {
    int line = 0;
    std::string message;
};

// The sprites of a list in file order, and every problem found on its lines.
struct ParsedList {
    std::vector<SpriteLine> sprites;
    std::vector<ListError> errors;
};

// Parses the list text. Blank lines and lines whose first visible character is '#' are skipped;
// a trailing carriage return is ignored. Every bad line gives one error; good lines still parse.
ParsedList parse_list(std::string_view text);

// True when `id` is a usable sprite id: one or more of [a-z0-9_].
bool is_valid_sprite_id(std::string_view id);

// True when `colour` is "#" followed by six hex digits (either case).
bool is_valid_colour(std::string_view colour);

// An icon ready to draw: its SVG body and its view box.
struct Icon {
    std::string body;
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

// The icons of one Iconify JSON document, looked up by name with aliases followed.
class IconSet {
public:
    // Reads an Iconify document ({"icons": {...}, "aliases": {...}, "width", "height"}); throws
    // std::runtime_error with a readable message when it is not one.
    static IconSet from_json(std::string_view text);

    // The icon called `name` (an icon or an alias of one); nothing when the set has no such name
    // or an alias chain is broken or loops.
    std::optional<Icon> find(std::string_view name) const;

    // Number of icons, aliases not counted.
    std::size_t size() const { return icons_.size(); }

private:
    // Placement and turns an icon or alias may carry; unset values come from what it refers to.
    struct Props {
        std::optional<double> left, top, width, height;
        int rotate = 0;  // quarter turns clockwise
        bool h_flip = false;
        bool v_flip = false;
    };
    // An icon as the set stores it.
    struct Entry {
        std::string body;
        Props props;
    };
    // Another name for an icon (or for another alias), with its own changes.
    struct Alias {
        std::string parent;
        Props props;
    };
    std::map<std::string, Entry, std::less<>> icons_;
    std::map<std::string, Alias, std::less<>> aliases_;
    double left_ = 0, top_ = 0, width_ = 16, height_ = 16;
};

// A complete standalone SVG document for the icon with every "currentColor" replaced by `colour`.
std::string render_svg(const Icon& icon, std::string_view colour);

// One file to write into the output folder.
struct OutputFile {
    std::string name;  // "<sprite_id>.svg"
    std::string content;
};

// The files for a whole list, or the reasons there are none.
struct Generated {
    std::vector<OutputFile> files;
    std::vector<ListError> errors;
};

// Parses the list and draws every sprite from the set. Any error (bad line, unknown icon) leaves
// `files` empty so that a caller never writes part of the pictures.
Generated generate(const IconSet& set, std::string_view list_text);

// A Qt resource collection listing `files` (paths as written) under `prefix`, each reachable by
// its bare file name.
std::string render_qrc(const std::vector<std::string>& files, std::string_view prefix);

// The command line tool: `icon-gen ICONS_JSON LIST_FILE OUT_DIR [--qrc FILE.qrc [--prefix
// PREFIX]]`. Problems go to `err` as "LIST_FILE:LINE: what is wrong"; returns 0 on success, 1
// otherwise, and writes nothing unless the whole list is good.
int run(const std::vector<std::string>& args, std::ostream& err);

}  // namespace crown::icon_gen
