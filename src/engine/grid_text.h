// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Turning text from files and the clipboard into GridStrings. Nothing here
// touches the file system: callers read the files. Error texts are phrases
// about the text ("has 80 characters; ..."), for the caller to put after
// the name of where the text came from.

namespace korvani {

// The lines of `text`, which may end in CR LF, LF or CR alone; a last
// line without an ending counts, an ending at the very end starts none.
std::vector<std::string_view> SplitLines(std::string_view text);

// The first field of a grid file: the text before the first comma, CR or
// LF. Its length, counted in characters, is what Load compares with
// CellCount.
std::string_view KvnFirstField(std::string_view content);

// Grid text pasted from elsewhere, in any of these forms:
//  - one line of grid_size^2 characters;
//  - grid_size rows, each either grid_size characters in a row, or
//    grid_size characters separated by single spaces or by single commas;
//  - a framed grid drawn with "|", "-", "+" and "*": border characters and
//    spaces are dropped, lines made only of them are skipped.
// Empty cells are "0", "." or one other filler character that is neither a
// letter nor a digit (one kind per grid). The result is a clean GridString:
// every cell a digit of the size's DigitSet or "0". nullopt with an error
// when the text fits none of the forms or holds a foreign character.
std::optional<std::string> ParseGridText(std::string_view text, int grid_size, std::string* error);

// True when the grid has at least one filled cell (anything but "0") and at
// least one empty cell ("0"): a full or an empty grid is nothing to work on.
bool GridHasPuzzle(std::string_view grid);

}  // namespace korvani
