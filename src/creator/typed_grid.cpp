// Korvani Sudoku. Licensed under the MIT licence.
#include "creator/typed_grid.h"

#include <array>
#include <istream>
#include <limits>
#include <vector>

#include "creator/grid_check.h"
#include "engine/grid_forms.h"
#include "engine/grid_text.h"
#include "engine/text_characters.h"

namespace korvani {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";
constexpr std::string_view kDigits = "123456789ABCDEFG";

std::string SizeName(int grid_size) {
  return std::to_string(grid_size) + "x" + std::to_string(grid_size);
}

// The cell a character stands for in a grid of `grid_size`: a digit, "0"
// for an empty cell, or nullopt.
std::optional<char> CellOf(const TextCharacter& ch, int grid_size) {
  if (!ch.valid || ch.code >= 0x80) return std::nullopt;
  char cell = static_cast<char>(ch.code);
  if (cell == '0' || cell == '.') return '0';
  // Letters typed in lower case are the 16x16 digits A to G; in a 9x9 grid
  // they are no digit in either case.
  if (grid_size == 16 && cell >= 'a' && cell <= 'g') cell = static_cast<char>(cell - 'a' + 'A');
  if (kDigits.substr(0, static_cast<std::size_t>(grid_size)).find(cell) == std::string_view::npos) {
    return std::nullopt;
  }
  return cell;
}

// For each byte, the cell it stands for in a grid of 9 (index 0) or 16
// (index 1) digits: a digit, "0" for an empty cell, or 0 for none.
struct PlainCells {
  std::array<std::array<char, 256>, 2> of{};
};

constexpr PlainCells MakePlainCells() {
  PlainCells cells;
  for (int size = 0; size < 2; ++size) {
    auto& of = cells.of[static_cast<std::size_t>(size)];
    of['0'] = '0';
    of['.'] = '0';
    for (char d = '1'; d <= '9'; ++d) of[static_cast<unsigned char>(d)] = d;
    if (size == 1) {
      for (char d = 'A'; d <= 'G'; ++d) {
        of[static_cast<unsigned char>(d)] = d;
        of[static_cast<unsigned char>(d - 'A' + 'a')] = d;
      }
    }
  }
  return cells;
}

constexpr PlainCells kPlainCells = MakePlainCells();

// The length of the grid word at the start of `text`. A grid word ends at
// white space (kWhiteSpace: '\t' to '\r' and the space), or at a comma: a
// grid file's line is its grid, and after a comma the window's record of
// its givens.
std::size_t WordLength(std::string_view text) {
  std::size_t length = 0;
  while (length < text.size()) {
    const char ch = text[length];
    if (ch == ' ' || ch == ',' || (ch >= '\t' && ch <= '\r')) break;
    ++length;
  }
  return length;
}

// The grid of cells of `word` when it is a whole grid of single-byte
// characters, every one a cell of its size: the common case, read in one
// pass without decoding. nullopt otherwise, for the careful reading that
// can say what is wrong.
std::optional<std::string> PlainGrid(std::string_view word) {
  if (word.size() != 81 && word.size() != 256) return std::nullopt;
  const auto& of = kPlainCells.of[word.size() == 81 ? 0 : 1];
  std::string grid(word.size(), '0');
  for (std::size_t i = 0; i < word.size(); ++i) {
    const char cell = of[static_cast<unsigned char>(word[i])];
    if (cell == 0) return std::nullopt;
    grid[i] = cell;
  }
  return grid;
}

bool IsBlank(std::string_view text) {
  return text.find_first_not_of(kWhiteSpace) == std::string_view::npos;
}

std::string_view WithoutByteOrderMark(std::string_view text) {
  return text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size()) : text;
}

// The grid's word: the text's first word, up to white space or a comma.
std::string_view FirstWord(std::string_view text) {
  text = WithoutByteOrderMark(text);
  const auto first = text.find_first_not_of(kWhiteSpace);
  if (first == std::string_view::npos) return {};
  text = text.substr(first);
  return text.substr(0, WordLength(text));
}

std::string LengthError(std::size_t count, std::string_view where) {
  return "has " + std::to_string(count) + (count == 1 ? " character" : " characters") +
         std::string(where) + "; a grid has 81 (9x9) or 256 (16x16)";
}

// ParseTypedGrid up to its look for clashes.
ParsedGrid ReadGridWord(std::string_view text) {
  ParsedGrid parsed;
  if (IsBlank(WithoutByteOrderMark(text))) {
    parsed.error = "is empty";
    return parsed;
  }
  text = FirstWord(text);
  if (std::optional<std::string> grid = PlainGrid(text)) {
    parsed.typed = std::string(text);
    parsed.box_size = grid->size() == 81 ? 3 : 4;
    parsed.grid = std::move(*grid);
    return parsed;
  }
  parsed.typed = std::string(text);

  const std::vector<TextCharacter> characters = DecodeCharacters(text);
  const std::size_t count = characters.size();
  if (count != 81 && count != 256) {
    parsed.error = LengthError(count, "");
    return parsed;
  }
  const int grid_size = count == 81 ? 9 : 16;
  std::string grid;
  grid.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const std::optional<char> cell = CellOf(characters[i], grid_size);
    if (!cell) {
      parsed.error = "character " + DescribeCharacter(characters[i]) + " at position " +
                     std::to_string(i + 1) + " is not a digit of a " + SizeName(grid_size) +
                     " grid";
      return parsed;
    }
    grid.push_back(*cell);
  }
  parsed.grid = std::move(grid);
  parsed.box_size = grid_size == 9 ? 3 : 4;
  return parsed;
}

// The grid the window writes into a ".kvn" file, read as it was designed.
ParsedGrid ReadKvnLine(std::string_view text) {
  ParsedGrid parsed;
  const std::string_view field = KvnFirstField(WithoutByteOrderMark(text));
  const std::vector<TextCharacter> characters = DecodeCharacters(field);
  const std::size_t count = characters.size();
  if (count != 81 && count != 256) {
    parsed.error = LengthError(count, " on its first line");
    return parsed;
  }
  const int grid_size = count == 81 ? 9 : 16;
  const std::string_view digits = kDigits.substr(0, static_cast<std::size_t>(grid_size));
  for (const TextCharacter& ch : characters) {
    const bool digit = ch.valid && ch.code < 0x80 &&
                       digits.find(static_cast<char>(ch.code)) != std::string_view::npos;
    parsed.grid.push_back(digit ? static_cast<char>(ch.code) : '0');
  }
  parsed.typed = std::string(field);
  parsed.box_size = grid_size == 9 ? 3 : 4;
  return parsed;
}

// A grid in one of the forms other programs write (rows, frames, .sdk,
// .ss), as the one grid reader reads it; nullopt with its reason kept in
// `error` when the text is none of them.
std::optional<ParsedGrid> ReadOtherForms(std::string_view text, std::string* error) {
  GridReading reading = ReadGridText(text);
  if (!reading.error.empty()) {
    if (error != nullptr) *error = std::move(reading.error);
    return std::nullopt;
  }
  ParsedGrid parsed;
  parsed.box_size = reading.grid_size == 9 ? 3 : 4;
  parsed.typed = reading.typed.empty() ? reading.grid : std::move(reading.typed);
  parsed.grid = std::move(reading.grid);
  parsed.candidates = std::move(reading.candidates);
  return parsed;
}

std::size_t NonBlankLineCount(std::string_view text) {
  std::vector<std::string_view> lines = SplitLines(text);
  std::erase_if(lines, IsBlank);
  return lines.size();
}

ParsedGrid FromGridString(std::string grid) {
  ParsedGrid parsed;
  parsed.box_size = grid.size() == 81 ? 3 : 4;
  parsed.grid = std::move(grid);
  return parsed;
}

// No form of grid takes a character beyond ASCII: the first one, if any,
// named with its line and its position on that line, counted in
// characters (a length counted in bytes would say "10" for nine).
std::string ForeignCharacterError(std::string_view text, int grid_size) {
  const std::vector<std::string_view> lines = SplitLines(text);
  for (std::size_t line = 0; line < lines.size(); ++line) {
    const std::vector<TextCharacter> characters = DecodeCharacters(lines[line]);
    for (std::size_t i = 0; i < characters.size(); ++i) {
      if (characters[i].valid && characters[i].code < 0x80) continue;
      return "character " + DescribeCharacter(characters[i]) + " at line " +
             std::to_string(line + 1) + ", position " + std::to_string(i + 1) +
             " is not a digit of a " + SizeName(grid_size) + " grid";
    }
  }
  return "";
}

// Every form of a grid file not named ".kvn": a grid word first, as the
// command line reads it, else the forms a paste takes, of either size.
ParsedGrid ReadAnyForm(std::string_view text, int grid_size) {
  text = WithoutByteOrderMark(text);
  ParsedGrid word = ReadGridWord(text);
  if (word.error.empty()) return word;
  const int other_size = grid_size == 9 ? 16 : 9;
  std::string error;
  for (const int size : {grid_size, other_size}) {
    if (std::optional<std::string> grid =
            ParseGridText(text, size, size == grid_size ? &error : nullptr)) {
      return FromGridString(std::move(*grid));
    }
  }
  if (std::optional<ParsedGrid> other = ReadOtherForms(text, nullptr)) return std::move(*other);
  // A text on one line, or one whose first word has a grid's length, was
  // meant as a grid word: what is wrong with the word is what to say.
  const std::size_t word_length = DecodeCharacters(word.typed).size();
  std::vector<std::string_view> lines = SplitLines(text);
  std::erase_if(lines, IsBlank);
  if (lines.size() <= 1 || word_length == 81 || word_length == 256) return word;
  ParsedGrid refused;
  refused.error = ForeignCharacterError(text, grid_size);
  if (refused.error.empty()) refused.error = std::move(error);
  return refused;
}

}  // namespace

ParsedGrid ParseTypedGrid(std::string_view text) {
  ParsedGrid parsed = ReadGridWord(text);
  if (!parsed.error.empty()) {
    // Not a grid word: the other programs' forms. A text of several lines
    // was meant as one of them, so their reader's reason is the one to give.
    std::string other_error;
    std::optional<ParsedGrid> other = ReadOtherForms(text, &other_error);
    if (!other) {
      if (NonBlankLineCount(WithoutByteOrderMark(text)) > 1) parsed.error = std::move(other_error);
      return parsed;
    }
    parsed = std::move(*other);
  }
  if (std::string clash = DescribeClash(parsed.grid, parsed.box_size); !clash.empty()) {
    parsed.grid.clear();
    parsed.box_size = 0;
    parsed.error = std::move(clash);
  }
  return parsed;
}

ParsedGrid ReadGridFileText(std::string_view text, GridFileForm form, int grid_size) {
  switch (form) {
    case GridFileForm::kKvnLine:
      return ReadKvnLine(text);
    case GridFileForm::kAnyForm:
      return ReadAnyForm(text, grid_size);
  }
  return {};
}

GridLineReader::GridLineReader(std::istream& in) : in_(in) {}

std::optional<GridLine> GridLineReader::Next() {
  // Room for one byte more than a line may hold, and the terminating zero:
  // a line that fills it is too long. The stream's own line reading finds
  // the line ends a buffer at a time.
  if (buffer_.empty()) buffer_.resize(kMaxGridLineBytes + 2);
  const auto capacity = static_cast<std::streamsize>(buffer_.size());
  for (;;) {
    in_.getline(buffer_.data(), capacity);
    const std::streamsize taken = in_.gcount();
    if (taken == 0 && in_.eof()) return std::nullopt;
    ++number_;
    // Failing before the end of the input: the line did not fit. The rest
    // of it is skipped unread.
    const bool overflowed = in_.fail() && !in_.eof();
    if (overflowed) {
      in_.clear();
      in_.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    // The line end was taken too, unless the input ended first.
    const std::streamsize length = overflowed || in_.eof() ? taken : taken - 1;
    if (overflowed || static_cast<std::size_t>(length) > kMaxGridLineBytes) {
      return GridLine{number_, "",
                      "is longer than " + std::to_string(kMaxGridLineBytes / 1024) +
                          " KB; a line holds one grid of 81 or 256 characters"};
    }
    std::string_view text(buffer_.data(), static_cast<std::size_t>(length));
    if (number_ == 1 && text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    if (!IsBlank(text)) return GridLine{number_, std::string(text), ""};
    if (in_.eof()) return std::nullopt;
  }
}

}  // namespace korvani
