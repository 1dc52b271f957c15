/*
 * Cuts tabular text into cells, parses and replaces plain text, and cleans or measures UTF-8. The
 * UTF-8 functions all advance through utf8_step, so they agree on where a character ends and count
 * a malformed sequence as one character. Those that return changed text share copy_utf8 and differ
 * only in the length limit and in the test that decides which characters stay.
 */
#include "common/Text.h"

#include <charconv>

namespace crown {

// Every separator closes a cell, so n separators give n + 1 cells: "a\t\tb" becomes "a", "" and
// "b", and empty text gives one empty cell. A carriage return stays in its cell.
std::vector<std::string> split_cells(std::string_view text) {
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\t' || text[i] == '\n') {
            cells.emplace_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    cells.emplace_back(text.substr(start));
    return cells;
}

TableCells cut_table(std::string_view text) {
    TableCells c;
    c.text = split_cells(text);
    int line = 1;
    std::size_t pos = 0;
    for (const std::string& cell : c.text) {
        c.line.push_back(line);
        pos += cell.size();
        if (pos < text.size() && text[pos] == '\n') ++line;
        ++pos;
    }
    return c;
}

// The result is a view into the caller's text and lives no longer than that text does.
std::string_view trim(std::string_view text) {
    const char* ws = " \t\r\n";
    const auto b = text.find_first_not_of(ws);
    if (b == std::string_view::npos) return {};
    return text.substr(b, text.find_last_not_of(ws) - b + 1);
}

// from_chars skips no blanks and takes no plus sign, so both are removed first. The number must
// then fill the whole text: " +12 " gives 12, while "12a", blank text and values outside int give
// nullopt.
std::optional<int> parse_whole(std::string_view text) {
    text = trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int v = 0;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || res.ec != std::errc() || res.ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    return v;
}

std::string replace_all(std::string_view text, std::string_view from, std::string_view to) {
    // An empty pattern is found at every position without moving pos on, so the loop below would
    // never end.
    if (from.empty()) return std::string(text);
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (true) {
        std::size_t hit = text.find(from, pos);
        if (hit == std::string_view::npos) break;
        out.append(text.substr(pos, hit - pos));
        out.append(to);
        // The search resumes after the match in the source, so text that was put in is not
        // searched again.
        pos = hit + from.size();
    }
    out.append(text.substr(pos));
    return out;
}

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// One step through UTF-8 text: a code point and its length, or, for a malformed sequence, the
// length of its longest start that could have begun a character (at least one byte).
struct Utf8Step {
    char32_t code = 0;
    std::size_t length = 1;
    bool valid = false;
};

// Needs at < text.size(). The lead byte gives the top bits and each later byte adds six: E2 82 AC
// starts with 2, becomes 0x82 and ends as 0x20AC with length 3.
Utf8Step utf8_step(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return {lead, 1, true};
    int more = 0;
    char32_t code = 0;
    // The allowed range of the second byte excludes overlong forms, surrogates and values past
    // U+10FFFF; later bytes are any continuation byte.
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        more = 1;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        more = 2;
        code = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        more = 3;
        code = lead & 0x07;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        // A stray continuation byte or an impossible lead counts as one malformed byte, so callers
        // still move forward.
        return {};
    }
    std::size_t i = at + 1;
    for (int k = 0; k < more; ++k, ++i) {
        // The offending byte is left out of the length and gets read again as a lead: E2 82 41 is
        // a malformed step of 2, then "A".
        if (i >= text.size() || byte(i) < low || byte(i) > high) return {0, i - at, false};
        code = (code << 6) | (byte(i) & 0x3F);
        // Only the second byte has a narrowed range; the full one returns for the rest.
        low = 0x80;
        high = 0xBF;
    }
    return {code, i - at, true};
}

// Covers control characters, tab and newline among them, line and paragraph separators, and the
// marks that embed, override or isolate text direction.
bool steers_layout(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029 ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// Copies valid characters of the text while `keep` says so, replacing malformed sequences, up to
// `max_chars` characters.
template <typename Keep>
std::string copy_utf8(std::string_view text, std::size_t max_chars, Keep keep) {
    std::string out;
    // A character takes at most four bytes. Comparing with a quarter of the size first keeps 4 *
    // max_chars from overflowing.
    out.reserve(max_chars < text.size() / 4 ? 4 * max_chars : text.size());
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size() && count < max_chars;) {
        const Utf8Step step = utf8_step(text, i);
        if (!step.valid) {
            out += kReplacement;
            // A replacement uses up one place of max_chars; a character refused by keep uses none.
            ++count;
        } else if (keep(step.code)) {
            out += text.substr(i, step.length);
            ++count;
        }
        i += step.length;
    }
    return out;
}

// The blocks of combining marks that go on any script's letters.
bool is_combining_diacritic(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) ||
           (c >= 0x1DC0 && c <= 0x1DFF) || (c >= 0x20D0 && c <= 0x20FF) ||
           (c >= 0xFE20 && c <= 0xFE2F);
}

}  // namespace

std::string valid_utf8(std::string_view text) {
    // Each character takes at least one byte, so the byte count as limit never cuts the text.
    return copy_utf8(text, text.size(), [](char32_t) { return true; });
}

std::string utf8_prefix(std::string_view text, int max_chars) {
    if (max_chars <= 0) return {};
    return copy_utf8(text, static_cast<std::size_t>(max_chars), [](char32_t) { return true; });
}

std::size_t utf8_length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++count) i += utf8_step(text, i).length;
    return count;
}

bool utf8_length_at_least(std::string_view text, std::size_t n) {
    std::size_t count = 0;
    // Stops as soon as n characters are seen, so long text is not walked to its end; n = 0 is true
    // even for empty text.
    for (std::size_t i = 0; i < text.size() && count < n; ++count) i += utf8_step(text, i).length;
    return count >= n;
}

std::size_t invalid_utf8_at(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const Utf8Step step = utf8_step(text, i);
        if (!step.valid) return i;
        i += step.length;
    }
    return std::string_view::npos;
}

std::string without_layout_controls(std::string_view text) {
    return copy_utf8(text, text.size(), [](char32_t c) { return !steers_layout(c); });
}

std::string limit_stacked_marks(std::string_view text, int max_marks) {
    int stacked = 0;
    return copy_utf8(text, text.size(), [&](char32_t c) {
        // Dropped marks still count, so the rest of a run goes too: with max_marks 2, a letter
        // with four marks keeps the first two. Any other valid character restarts the count.
        stacked = is_combining_diacritic(c) ? stacked + 1 : 0;
        return stacked <= max_marks;
    });
}

// Wraps the text in a first-strong isolate and its closing mark, so that its direction is worked
// out apart from its surroundings. without_layout_controls removes both marks, so it belongs
// before this call, not after.
std::string bidi_isolate(std::string_view text) {
    std::string out = "\u2068";
    out += text;
    out += "\u2069";
    return out;
}

}  // namespace crown
