// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace korvani {

// The player's best time per grid size and level (a designed level or a
// band beyond Hard), kept in a small text file of lines "9x9 Mild=754000"
// (milliseconds) in the application data
// folder. The file is read when asked and replaced whole when a record
// falls, so two windows never lose each other's records for long and a
// damaged line costs only itself.
class BestTimes {
 public:
  // `path` is the file; it need not exist yet.
  explicit BestTimes(std::string path);

  // The best time for `box_size` (3 or 4) and the level named `level`
  // (a designed level's name such as "Mild", or a band's such as
  // "Tough"); nullopt when none is kept (or the file cannot be read).
  std::optional<std::int64_t> Best(int box_size, std::string_view level) const;
  // Keeps `elapsed_ms` when it beats the best time of its size and level
  // (or is the first). True when it did; false also for a name that is no
  // level's, and when the file could not be written, with `problem` set.
  bool Offer(int box_size, std::string_view level, std::int64_t elapsed_ms, std::string* problem);
  const std::string& Path() const { return path_; }

 private:
  using Key = std::pair<int, std::string>;  // box size, level name
  std::map<Key, std::int64_t> Read() const;

  std::string path_;
};

}  // namespace korvani
