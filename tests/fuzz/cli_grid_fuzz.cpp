// Korvani Sudoku. Licensed under the MIT licence.
// Grid strings as the command line takes them: the line parser on its own,
// then the solve command on the same text as standard input, with options
// picked by the first byte.

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "engine/grid_text.h"
#include "fuzz_support.h"

namespace {

// Solving is the slow part; a few grid lines say all a longer input would.
constexpr std::size_t kMaxInput = 4 * 260;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using korvani::fuzz::AsText;
  if (size == 0 || size > kMaxInput) return 0;
  const std::uint8_t flags = data[0];
  const std::string_view text = AsText(data + 1, size - 1);

  std::string error;
  const auto grid = korvani::ParseGridLine(text, &error);
  KORVANI_FUZZ_CHECK(grid.has_value() != !error.empty());
  if (grid) {
    KORVANI_FUZZ_CHECK(grid->size() == 81 || grid->size() == 256);
    KORVANI_FUZZ_CHECK(grid->find('.') == std::string::npos);
  }

  std::vector<std::string> args;
  if (flags & 1) args.emplace_back("--guess");
  if (flags & 2) args.emplace_back("--hint");
  if (flags & 4) args.emplace_back("--json");
  if (flags & 8) args.emplace_back("--count");
  std::istringstream in{std::string(text)};
  std::ostringstream out;
  std::ostringstream err;
  const int status = korvani::cli::RunSolve(args, {}, {in, out, err});
  KORVANI_FUZZ_CHECK(status == 0 || status == 1);
  // A refused line is always explained.
  KORVANI_FUZZ_CHECK(status == 0 || !err.str().empty());
  return 0;
}
