// Korvani Sudoku. Licensed under the MIT licence.
#include "cli/item_run.h"

#include <ostream>
#include <utility>

#include "cli/command_line.h"
#include "cli/grid_input.h"
#include "cli/ordered_work.h"

namespace korvani::cli {
namespace {

// A solve --count takes microseconds; grids are handed to workers by the
// dozen when the input is long.
constexpr std::size_t kGridChunk = 32;

}  // namespace

bool WriteItemOutput(const ItemOutput& output, Streams io, ProgressLine& progress) {
  if ((!output.out.empty() && io.terminals.out) || !output.err.empty()) progress.Clear();
  io.out << output.out;
  if (!output.err.empty()) {
    // Standard error and output may share a terminal: what came before
    // must show before the complaint.
    io.out.flush();
    io.err << output.err;
  }
  progress.Advance();
  return io.out.good() && io.err.good();
}

int RunGrids(std::string_view command, std::vector<std::string> arguments, int jobs,
             ProgressDisplay display, Streams io, const GridWorkerFactory& make_worker) {
  std::size_t read = 0;
  std::size_t written = 0;
  bool all_good = true;
  bool writing = true;
  GridSource source(std::move(arguments), io.in);
  ProgressLine progress(io.err, display, std::string(command), "grids");
  const std::string name(command);
  OrderedWork<GridText, ItemOutput>::Run(
      jobs, kGridChunk, [&source] { return source.Next(); },
      [&make_worker, &name]() -> OrderedWork<GridText, ItemOutput>::Worker {
        GridWorker worker = make_worker();
        return [worker = std::move(worker), &name](std::size_t index, GridText& text) {
          const ParsedGrid parsed = ParseGridText(name, text);
          if (!parsed.error.empty()) return ItemOutput{{}, parsed.error, false};
          return worker(index, parsed);
        };
      },
      [&](std::size_t, ItemOutput& output) {
        all_good &= output.good;
        ++written;
        writing = WriteItemOutput(output, io, progress);
        return writing;
      },
      {.all_read =
           [&](std::size_t count) {
             read = count;
             progress.SetTotal(count);
           },
       .idle =
           [&] {
             io.out.flush();
             progress.Refresh();
           }});
  progress.Clear();
  io.out.flush();
  // The caller says what failed.
  if (!writing) return 1;
  if (!CheckInputRead(command, source, io.err)) return 1;
  if (read == 0 && written == 0) {
    return UsageError(
        io.err, command,
        "no grids to " + std::string(command) + " in the arguments or on standard input");
  }
  return all_good ? 0 : 1;
}

bool RunNumbered(std::string_view command, std::string noun, const std::vector<std::size_t>& items,
                 int jobs, ProgressDisplay display, Streams io,
                 const std::function<NumberedWorker()>& make_worker) {
  bool all_good = true;
  ProgressLine progress(io.err, display, std::string(command), std::move(noun), items.size());
  std::size_t next = 0;
  OrderedWork<std::size_t, ItemOutput>::Run(
      jobs, 1,
      [&]() -> std::optional<std::size_t> {
        if (next >= items.size()) return std::nullopt;
        return items[next++];
      },
      [&make_worker]() -> OrderedWork<std::size_t, ItemOutput>::Worker {
        NumberedWorker worker = make_worker();
        return
            [worker = std::move(worker)](std::size_t, std::size_t& item) { return worker(item); };
      },
      [&](std::size_t, ItemOutput& output) {
        all_good &= output.good;
        return WriteItemOutput(output, io, progress);
      },
      {.all_read = {}, .idle = [&] {
         io.out.flush();
         progress.Refresh();
       }});
  io.out.flush();
  return all_good;
}

}  // namespace korvani::cli
