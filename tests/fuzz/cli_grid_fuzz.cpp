// Korvani Sudoku. Licensed under the MIT licence.
// Grid strings as the command line takes them: the one grid reader on its
// own, then the solve command on the same text as standard input, with
// options picked by the first byte.

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "creator/grid_check.h"
#include "creator/typed_grid.h"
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

  // The one grid reader: a grid or a reason, never both, never neither.
  const korvani::ParsedGrid parsed = korvani::ParseTypedGrid(text);
  KORVANI_FUZZ_CHECK(parsed.grid.empty() != parsed.error.empty());
  if (!parsed.grid.empty()) {
    KORVANI_FUZZ_CHECK(parsed.grid.size() == (parsed.box_size == 3 ? 81u : 256u));
    KORVANI_FUZZ_CHECK(parsed.grid.find_first_not_of("0123456789ABCDEFG") == std::string::npos);
    KORVANI_FUZZ_CHECK(korvani::DescribeClash(parsed.grid, parsed.box_size).empty());
  }

  std::vector<std::string> args = {"solve"};
  if (flags & 1) args.emplace_back("--guess");
  if (flags & 2) args.emplace_back("--hint");
  if (flags & 4) args.emplace_back("--json");
  if (flags & 8) args.emplace_back("--count");
  std::istringstream in{std::string(text)};
  std::ostringstream out;
  std::ostringstream err;
  // One thread: the fuzzer looks for faults in the solver, not in the
  // spreading of grids over threads.
  args.insert(args.end(), {"--jobs", "1"});
  const int status = korvani::cli::RunCli(args, {in, out, err});
  KORVANI_FUZZ_CHECK(status == 0 || status == 1);
  // A refused line is always explained.
  KORVANI_FUZZ_CHECK(status == 0 || !err.str().empty());
  return 0;
}
