// Korvani Sudoku. Licensed under the MIT licence.
// The solver's output must match the expected files byte for byte: every
// log line, score, trail, solution count and final candidate.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "support/corpus.h"

namespace korvani::testing {
namespace {

// The value of the "grid" field, the first of each line.
std::string GridOf(const std::string& json_line) {
  const std::string key = "{\"grid\": \"";
  const auto end = json_line.find('"', key.size());
  return json_line.substr(key.size(), end - key.size());
}

// Where two texts first differ, with some context, for a readable failure.
std::string FirstDifference(const std::string& expected, const std::string& actual) {
  std::size_t i = 0;
  while (i < expected.size() && i < actual.size() && expected[i] == actual[i]) ++i;
  const std::size_t from = i > 200 ? i - 200 : 0;
  return "at byte " + std::to_string(i) + "\n expected: ..." + expected.substr(from, 300) +
         "\n actual:   ..." + actual.substr(from, 300);
}

struct GoldenFile {
  std::string name;
  std::vector<std::string> options;
};

class GoldenTest : public ::testing::TestWithParam<GoldenFile> {};

TEST_P(GoldenTest, SolveJsonMatchesByteForByte) {
  const auto expected = DataLines("golden/" + GetParam().name);
  std::stringstream in;
  for (const std::string& line : expected) in << GridOf(line) << '\n';
  std::ostringstream out, err;
  std::vector<std::string> args = {"solve", "--json"};
  args.insert(args.end(), GetParam().options.begin(), GetParam().options.end());
  ASSERT_EQ(cli::RunCli(args, {in, out, err}), 0) << err.str();

  std::istringstream actual_lines(out.str());
  std::string actual;
  for (const std::string& line : expected) {
    ASSERT_TRUE(std::getline(actual_lines, actual));
    SCOPED_TRACE("grid " + GridOf(line));
    if (actual != line) ADD_FAILURE() << FirstDifference(line, actual);
  }
}

INSTANTIATE_TEST_SUITE_P(Files, GoldenTest,
                         ::testing::Values(GoldenFile{"solve.jsonl", {}},
                                           GoldenFile{"solve-guess.jsonl", {"--guess"}},
                                           GoldenFile{"solve-hint.jsonl", {"--hint"}}),
                         [](const auto& param_info) {
                           const auto& options = param_info.param.options;
                           return options.empty() ? std::string("Plain") : options[0].substr(2);
                         });

}  // namespace
}  // namespace korvani::testing
