// Korvani Sudoku. Licensed under the MIT licence.
#include "cli/standard_streams.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace korvani::cli {
namespace {

constexpr std::size_t kBufferBytes = 64 * 1024;

// Holds the number of a closed standard descriptor with /dev/null. The
// errno its stream then fails with (EBADF), or 0 when it was open.
int ReserveIfClosed(int fd) {
  if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) return 0;
  const int opened = ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
  if (opened >= 0 && opened != fd) {
    ::dup2(opened, fd);
    ::close(opened);
  }
  return EBADF;
}

// Waits until `fd` is ready, for a descriptor another program has made
// non-blocking: its reads and writes must wait like any other's.
void AwaitReady(int fd, short events) {
  pollfd entry{.fd = fd, .events = events, .revents = 0};
  while (::poll(&entry, 1, -1) < 0 && errno == EINTR) {
  }
}

}  // namespace

DescriptorBuffer::DescriptorBuffer(int fd, Direction direction, int failed_with)
    : fd_(fd), error_(failed_with), buffer_(kBufferBytes) {
  if (direction == Direction::kRead) {
    setg(buffer_.data(), buffer_.data(), buffer_.data());
  } else {
    setp(buffer_.data(), buffer_.data() + buffer_.size());
  }
}

DescriptorBuffer::~DescriptorBuffer() {
  if (pbase() != nullptr) WriteOut();
}

std::string DescriptorBuffer::Problem() const {
  switch (error_) {
    case 0:
      return "";
    case EBADF:
      return "it is closed";
    case EISDIR:
      return "it is a folder";
    default:
      return std::generic_category().message(error_);
  }
}

DescriptorBuffer::int_type DescriptorBuffer::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  while (error_ == 0) {
    const ssize_t got = ::read(fd_, buffer_.data(), buffer_.size());
    if (got > 0) {
      setg(buffer_.data(), buffer_.data(), buffer_.data() + got);
      return traits_type::to_int_type(*gptr());
    }
    if (got == 0) break;
    if (errno == EINTR) continue;
    if (errno == EAGAIN || errno == EWOULDBLOCK) {
      AwaitReady(fd_, POLLIN);
      continue;
    }
    error_ = errno;
  }
  return traits_type::eof();
}

DescriptorBuffer::int_type DescriptorBuffer::overflow(int_type ch) {
  if (!WriteOut()) return traits_type::eof();
  if (traits_type::eq_int_type(ch, traits_type::eof())) return traits_type::not_eof(ch);
  *pptr() = traits_type::to_char_type(ch);
  pbump(1);
  return ch;
}

int DescriptorBuffer::sync() { return pbase() == nullptr || WriteOut() ? 0 : -1; }

bool DescriptorBuffer::WriteOut() {
  const char* next = pbase();
  const char* const end = pptr();
  // What could not be written is dropped: the stream has failed for good.
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  while (error_ == 0 && next < end) {
    const ssize_t written = ::write(fd_, next, static_cast<std::size_t>(end - next));
    if (written >= 0) {
      next += written;
    } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
      AwaitReady(fd_, POLLOUT);
    } else if (errno != EINTR) {
      error_ = errno;
    }
  }
  return error_ == 0;
}

std::string StreamProblem(const std::ios& stream) {
  const auto* buffer = dynamic_cast<const DescriptorBuffer*>(stream.rdbuf());
  const std::string problem = buffer != nullptr ? buffer->Problem() : "";
  if (problem.empty() && stream.bad()) return "it failed";
  return problem;
}

StandardStreams::StandardStreams()
    : in_buffer_(STDIN_FILENO, DescriptorBuffer::Direction::kRead, ReserveIfClosed(STDIN_FILENO)),
      out_buffer_(STDOUT_FILENO, DescriptorBuffer::Direction::kWrite,
                  ReserveIfClosed(STDOUT_FILENO)),
      err_buffer_(STDERR_FILENO, DescriptorBuffer::Direction::kWrite,
                  ReserveIfClosed(STDERR_FILENO)),
      in_(&in_buffer_),
      out_(&out_buffer_),
      err_(&err_buffer_) {
  err_.setf(std::ios::unitbuf);
}

Streams StandardStreams::Get() {
  return {
      in_, out_, err_, {.out = ::isatty(STDOUT_FILENO) == 1, .err = ::isatty(STDERR_FILENO) == 1}};
}

}  // namespace korvani::cli
