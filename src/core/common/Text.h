#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace crown {

// Splits a table's text at every tab and line feed, keeping empty cells (two separators in a row
// give an empty cell; a trailing separator gives a trailing empty cell). Carriage returns stay.
std::vector<std::string> split_cells(std::string_view text);

// Replaces every occurrence of `from` (not empty) with `to`.
std::string replace_all(std::string_view text, std::string_view from, std::string_view to);

// The first `max_chars` characters of UTF-8 text, never cutting a character in half.
std::string utf8_prefix(std::string_view text, int max_chars);

// Number of UTF-8 characters in the text.
std::size_t utf8_length(std::string_view text);

// Where the first byte that is not well-formed UTF-8 sits, or npos when all of it is (overlong
// forms, surrogates and values past U+10FFFF are not).
std::size_t invalid_utf8_at(std::string_view text);

}  // namespace crown
