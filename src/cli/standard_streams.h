// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <istream>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

#include "cli/commands.h"

// Standard input, output and error as the files they are, which can fail:
// closed, a folder, a full disk, a device that refuses writes. A failure
// is kept with its reason instead of thrown, so that a command can stop,
// say why and exit 1.

namespace korvani::cli {

// A stream buffer over one of the process's standard file descriptors.
// A read that fails ends the input; a write that fails fails the stream
// (its badbit). Either keeps the reason. A write to a pipe whose reader
// has gone raises SIGPIPE, as any write does.
class DescriptorBuffer final : public std::streambuf {
 public:
  enum class Direction { kRead, kWrite };

  // A buffer for `fd`. `failed_with` is an errno value for a descriptor
  // that is known to be unusable (EBADF: it was closed): every read and
  // write fails with it.
  DescriptorBuffer(int fd, Direction direction, int failed_with = 0);
  ~DescriptorBuffer() override;
  DescriptorBuffer(const DescriptorBuffer&) = delete;
  DescriptorBuffer& operator=(const DescriptorBuffer&) = delete;

  // Why a read or write failed, as a phrase ("No space left on device",
  // "it is a folder"); "" while none has.
  std::string Problem() const;

 protected:
  int_type underflow() override;
  int_type overflow(int_type ch) override;
  int sync() override;

 private:
  bool WriteOut();

  int fd_;
  int error_;
  std::vector<char> buffer_;
};

// Why the reads or writes of `stream` failed: the reason its buffer kept,
// when it is a DescriptorBuffer; "it failed" for another stream in a bad
// state; "" when nothing failed.
std::string StreamProblem(const std::ios& stream);

// The process's standard input, output and error for RunCli. A descriptor
// among the three that is closed is held by /dev/null from construction
// on, so that no file the command opens takes its number, and its stream
// fails as a closed one does ("it is closed"). Standard error is written
// at once.
class StandardStreams {
 public:
  StandardStreams();
  StandardStreams(const StandardStreams&) = delete;
  StandardStreams& operator=(const StandardStreams&) = delete;

  // The streams, with which of output and error are terminals.
  Streams Get();

 private:
  DescriptorBuffer in_buffer_;
  DescriptorBuffer out_buffer_;
  DescriptorBuffer err_buffer_;
  std::istream in_;
  std::ostream out_;
  std::ostream err_;
};

}  // namespace korvani::cli
