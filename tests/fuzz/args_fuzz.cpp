// Korvani Sudoku. Licensed under the MIT licence.
// Any argument vector of one command (KORVANI_FUZZ_COMMAND: "solve",
// "book", ...; "" for the program's own words before any command): it must
// end with status 0, 1 or 2, and a run that fails must say why.
//
// The input is a flags byte, then the words separated by NUL bytes; a SOH
// byte (1) ends the words, and what follows is standard input. The run
// works in a folder of its own, which is also its home: a word with a "/"
// has it replaced by "_", so that nothing outside is read or written
// (/dev/null and /dev/full are kept), and the counts that set how much work
// a run does (--count, --runs, --jobs, the COUNT of book fill) are capped,
// so that every run ends quickly; for the same reason a level beyond Hard
// given with --expert is asked as Hard.

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/commands.h"
#include "fuzz_support.h"

#ifndef KORVANI_FUZZ_COMMAND
#error "KORVANI_FUZZ_COMMAND names the command a target runs"
#endif

#ifdef KORVANI_FUZZ_WITH_QT
#include <QGuiApplication>
#endif

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kCommand = KORVANI_FUZZ_COMMAND;
constexpr char kInputMark = '\x01';
constexpr std::size_t kMaxWords = 48;

// The most work a run may ask for.
constexpr long long kMaxCount = 3;
constexpr long long kMaxRuns = 3;
constexpr long long kMaxJobs = 2;
constexpr long long kMaxFillCount = 2;

// The folder every run works in, made once for the whole process (libFuzzer
// hands its state from the set-up to the runs no other way), and the
// folder libFuzzer works in, whose relative paths (the corpus) it keeps.
fs::path run_folder;
int fuzzer_folder = -1;

// `word` as a number above `cap` written as `cap`; anything else as it is.
std::string Capped(std::string_view word, long long cap) {
  long long value = 0;
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  const bool number = end == word.data() + word.size() && !word.empty();
  // Digits too many for a number are too many for a count too.
  if (number && (ec == std::errc::result_out_of_range || (ec == std::errc() && value > cap))) {
    return std::to_string(cap);
  }
  return std::string(word);
}

// The cap of a count option's value, or 0 when `name` is none.
long long CapOf(std::string_view name) {
  if (name == "--count") return kMaxCount;
  if (name == "--runs") return kMaxRuns;
  if (name == "--jobs") return kMaxJobs;
  return 0;
}

// True when `word` names a level beyond Hard, in any letter case.
bool IsExpertBand(std::string_view word) {
  std::string lower(word);
  for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return lower == "tough" || lower == "fiendish" || lower == "diabolical";
}

std::vector<std::string> SafeWords(std::vector<std::string> words) {
  // Making a puzzle beyond Hard takes seconds under the sanitizers: with
  // --expert such a level is asked as Hard; without it, it is still
  // refused as it would be.
  const bool expert = std::ranges::any_of(
      words, [](const std::string& w) { return w == "--expert" || w.starts_with("--expert="); });
  std::size_t fill_operands = 0;
  bool after_fill = false;
  for (std::size_t i = 0; i < words.size(); ++i) {
    std::string& word = words[i];
    if (word != "/dev/null" && word != "/dev/full") {
      for (char& ch : word) {
        if (ch == '/') ch = '_';
      }
    }
    if (const long long cap = i > 0 ? CapOf(words[i - 1]) : 0; cap > 0) word = Capped(word, cap);
    if (const std::size_t equals = word.find('='); equals != std::string::npos) {
      if (const long long cap = CapOf(std::string_view(word).substr(0, equals)); cap > 0) {
        word = word.substr(0, equals + 1) + Capped(std::string_view(word).substr(equals + 1), cap);
      }
    }
    if (expert && IsExpertBand(word)) word = "4";
    if (word == "fill") {
      after_fill = true;
      fill_operands = 0;
    } else if (after_fill && !word.starts_with("-") && ++fill_operands == 2) {
      word = Capped(word, kMaxFillCount);
    }
  }
  return words;
}

void EmptyRunFolder() {
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(run_folder, ec)) fs::remove_all(entry.path(), ec);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  char folder[] = "/tmp/korvani_fuzz_args_XXXXXX";
  if (::mkdtemp(folder) == nullptr) std::abort();
  run_folder = folder;
  std::atexit([] {
    std::error_code ec;
    fs::remove_all(run_folder, ec);
  });
  ::setenv("HOME", folder, 1);
  ::setenv("XDG_DATA_HOME", folder, 1);
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  fuzzer_folder = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fuzzer_folder < 0) std::abort();
#ifdef KORVANI_FUZZ_WITH_QT
  // print loads its PDF module from beside korvani-cli, which this
  // program is not.
  ::setenv("KORVANI_CLI_PDF_MODULE", KORVANI_FUZZ_PDF_MODULE, 1);
  // print uses the application it finds instead of making one each run.
  static QGuiApplication* application = new QGuiApplication(*argc, *argv);
  (void)application;
#else
  (void)argc;
  (void)argv;
#endif
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using korvani::fuzz::AsText;
  if (size == 0) return 0;
  const std::uint8_t flags = data[0];
  std::string_view text = AsText(data + 1, size - 1);
  std::string input;
  if (const std::size_t mark = text.find(kInputMark); mark != std::string_view::npos) {
    input = text.substr(mark + 1);
    text = text.substr(0, mark);
  }
  std::vector<std::string> words;
  for (std::size_t start = 0; start <= text.size() && words.size() < kMaxWords;) {
    const std::size_t end = std::min(text.find('\0', start), text.size());
    if (end > start || end < text.size()) words.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  words = SafeWords(std::move(words));

  std::vector<std::string> args;
  // The same input runs the same way: the random source is seeded unless
  // the words seed it.
  const bool seeded =
      std::ranges::any_of(words, [](const std::string& w) { return w.starts_with("--seed"); });
  if (!seeded && (flags & 4) == 0) args.insert(args.end(), {"--seed", "1"});
  if (!kCommand.empty()) args.emplace_back(kCommand);
  args.insert(args.end(), words.begin(), words.end());

  EmptyRunFolder();
  // A relative name is one in the run's own folder.
  if (::chdir(run_folder.c_str()) != 0) std::abort();
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  const korvani::cli::Terminals terminals{.out = (flags & 2) != 0, .err = (flags & 1) != 0};
  const int status = korvani::cli::RunCli(args, {in, out, err, terminals});
  if (::fchdir(fuzzer_folder) != 0) std::abort();
  KORVANI_FUZZ_CHECK(status == 0 || status == 1 || status == 2);
  // A run that fails says why.
  KORVANI_FUZZ_CHECK(status == 0 || !err.str().empty());
  return 0;
}
