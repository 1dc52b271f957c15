#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace crown {

// Splits a table's text at every tab and line feed, keeping empty cells (two separators in a row
// give an empty cell; a trailing separator gives a trailing empty cell). Carriage returns stay.
std::vector<std::string> split_cells(std::string_view text);

// Something wrong in a table, by its line (1 for the first).
struct TableProblem {
    int line = 0;
    std::string what;
};

// A table's cells, cut as split_cells cuts them, with the line each one sits on (1 for the first).
struct TableCells {
    std::vector<std::string> text;
    std::vector<int> line;
};
TableCells cut_table(std::string_view text);

// The text without the spaces, tabs and line ends around it.
std::string_view trim(std::string_view text);

// A cell or a typed text read as a whole decimal number: white space around it is ignored and a
// sign may lead; none when it is anything else or does not fit in 32 bits.
std::optional<int> parse_whole(std::string_view text);

// Replaces every occurrence of `from` (not empty) with `to`.
std::string replace_all(std::string_view text, std::string_view from, std::string_view to);

// The text as valid UTF-8: every malformed sequence (a stray byte, a cut or overlong sequence, a
// surrogate, a value past U+10FFFF) becomes one U+FFFD, as a browser would show it.
std::string valid_utf8(std::string_view text);

// The first `max_chars` characters (code points) of the text as valid UTF-8, never cutting a
// character in half; a malformed sequence counts as the one U+FFFD it becomes.
std::string utf8_prefix(std::string_view text, int max_chars);

// Number of characters (code points) in the text; a malformed sequence counts as one.
std::size_t utf8_length(std::string_view text);
// Whether the text has at least `n` characters, reading no further than the n-th.
bool utf8_length_at_least(std::string_view text, std::size_t n);

// Where the first byte that is not well-formed UTF-8 sits, or npos when all of it is (overlong
// forms, surrogates and values past U+10FFFF are not).
std::size_t invalid_utf8_at(std::string_view text);

// The text without the characters that steer layout rather than show: control characters,
// line and paragraph separators, and the bidirectional embeddings, overrides and isolates, so
// that a typed text can neither break a line nor turn the writing direction of what follows it.
std::string without_layout_controls(std::string_view text);

// The text with at most `max_marks` combining diacritical marks in a row on one letter; the rest
// of a stack is dropped, so that a pile of accents cannot climb out of its line.
std::string limit_stacked_marks(std::string_view text, int max_marks);

// The text between FIRST STRONG ISOLATE and POP DIRECTIONAL ISOLATE, for putting a text of any
// writing direction into a sentence without reordering the sentence around it.
std::string bidi_isolate(std::string_view text);

}  // namespace crown
