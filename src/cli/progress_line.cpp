// Korvani Sudoku. Licensed under the MIT licence.
#include "cli/progress_line.h"

#include <cmath>
#include <cstdio>
#include <ostream>
#include <utility>

namespace korvani::cli {
namespace {

// Often enough to look alive, seldom enough to cost nothing.
constexpr std::chrono::milliseconds kRedrawEvery{250};

std::string Rate(double per_second) {
  char text[32];
  std::snprintf(text, sizeof text, per_second < 10 ? "%.1f/s" : "%.0f/s", per_second);
  return text;
}

std::string Duration(double seconds) {
  const long long whole = std::llround(seconds);
  char text[32];
  if (whole >= 3600) {
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", whole / 3600, whole / 60 % 60,
                  whole % 60);
  } else {
    std::snprintf(text, sizeof text, "%lld:%02lld", whole / 60, whole % 60);
  }
  return text;
}

}  // namespace

ProgressLine::ProgressLine(std::ostream& err, ProgressDisplay display, std::string label,
                           std::string noun, std::optional<std::size_t> total)
    : err_(err),
      display_(display),
      label_(std::move(label)),
      noun_(std::move(noun)),
      total_(total),
      start_(std::chrono::steady_clock::now()) {
  Draw();
}

ProgressLine::~ProgressLine() { Clear(); }

void ProgressLine::SetTotal(std::size_t total) { total_ = total; }

void ProgressLine::Advance(std::size_t count) {
  done_ += count;
  Refresh();
}

void ProgressLine::SetDone(std::size_t done) {
  done_ = done;
  Refresh();
}

void ProgressLine::Refresh() {
  if (!last_draw_ || std::chrono::steady_clock::now() - *last_draw_ >= kRedrawEvery) Draw();
}

void ProgressLine::Clear() {
  if (drawn_width_ == 0) return;
  // Spaces rather than an escape sequence: every terminal knows them.
  err_ << '\r' << std::string(drawn_width_, ' ') << '\r' << std::flush;
  drawn_width_ = 0;
  last_draw_.reset();
}

void ProgressLine::Draw() {
  if (display_ != ProgressDisplay::kShown) return;
  const auto now = std::chrono::steady_clock::now();
  const std::string text = Text(label_, noun_, done_, total_, now - start_);
  // A shorter line than the last must cover all of it.
  const std::size_t padding = drawn_width_ > text.size() ? drawn_width_ - text.size() : 0;
  err_ << '\r' << text << std::string(padding, ' ') << std::flush;
  drawn_width_ = text.size() + padding;
  last_draw_ = now;
}

std::string ProgressLine::Text(const std::string& label, const std::string& noun, std::size_t done,
                               std::optional<std::size_t> total,
                               std::chrono::duration<double> elapsed) {
  std::string text = label + ": " + std::to_string(done);
  if (total) text += "/" + std::to_string(*total);
  text += " " + noun;
  const double seconds = elapsed.count();
  if (done == 0 || seconds <= 0) return text;
  const double rate = static_cast<double>(done) / seconds;
  text += ", " + Rate(rate);
  if (total && *total > done) {
    text += ", " + Duration(static_cast<double>(*total - done) / rate) + " left";
  }
  return text;
}

}  // namespace korvani::cli
