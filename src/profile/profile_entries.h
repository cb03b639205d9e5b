// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "profile/profile_file.h"

// What a section of a profile file is, and finding and adding entries in
// the lines of one.
//
// A section is what the line readers count: the lines after a line that
// is exactly "[section]" up to the next line that starts with "[" and ends
// with "]". A header written more than once (two books joined, a hand
// edit) makes one section of all its copies, in file order: every key line
// under every copy counts, and a new key takes a name none of them uses.
// The writer adds to the first copy and to no other section, so that what
// it writes is always counted; a header spelt any other way ("[3easy]",
// "[ 3Easy ]") is a section of another name to the writer and the
// counters. Looking up one value is looser, as the Windows profile
// functions are: when no header is exact, a header matching regardless of
// letter case and spaces is taken, and key names match the same way.

namespace korvani {

// Where one section stands in the lines of a file.
struct SectionSpan {
  std::size_t header = 0;  // index of the header line
  std::size_t end = 0;     // index of the line that closes it, or the line count
};

// The section whose header line is exactly "[section]" (the first copy);
// nullopt when there is none.
std::optional<SectionSpan> FindExactSection(const std::vector<ProfileLine>& lines,
                                            std::string_view section);

// Every copy of the section's exact header, in file order, each up to the
// header that closes it; empty when there is none.
std::vector<SectionSpan> FindExactSections(const std::vector<ProfileLine>& lines,
                                           std::string_view section);

// The value of `key` in `section`, spaces around it and one pair of
// enclosing quotes removed; nullopt when the section or the key is
// missing. Matches as the Windows functions do (see above).
std::optional<std::string> FindProfileValue(const std::vector<ProfileLine>& lines,
                                            std::string_view section, std::string_view key);

// The value on a key line as FindProfileValue gives it: the text after the
// first "=", spaces around it and one pair of quotes removed.
std::string_view ValueOfKeyLine(std::string_view line);

// True when the key line names `key` as the lookup matches names (letter
// case and surrounding spaces aside).
bool KeyLineNames(std::string_view line, std::string_view key);

// A key line to add: its key name and value.
struct KeyValue {
  std::string_view key;
  std::string_view value;
};

// `content` (split into `lines`) with the key lines of `entries` added to
// the exact section, in their order: after the section's last non-blank
// line, or, when no header is exact, as a new section at the end of the
// file. Every byte of `content` stays where it was; the only other change
// is a line end after a last line that had none. nullopt when the section
// already has a key line of one of the names (under any copy of its
// header), or two entries share one: a stored line is never replaced. Lines written end in CR LF.
std::optional<std::string> WithAddedProfileValues(std::string_view content,
                                                  const std::vector<ProfileLine>& lines,
                                                  std::string_view section,
                                                  const std::vector<KeyValue>& entries);

// WithAddedProfileValues with the one entry key=value.
std::optional<std::string> WithAddedProfileValue(std::string_view content,
                                                 const std::vector<ProfileLine>& lines,
                                                 std::string_view section, std::string_view key,
                                                 std::string_view value);

// `content` with the key line of `key` in the exact section set to
// key=value: the first such line rewritten in place (its line end kept),
// or the line added as WithAddedProfileValue adds it. For the window's
// options, which change; the book's entries never do.
std::string WithSetProfileValue(std::string_view content, const std::vector<ProfileLine>& lines,
                                std::string_view section, std::string_view key,
                                std::string_view value);

}  // namespace korvani
