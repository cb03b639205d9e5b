// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/toolkit.h"

namespace korvani::testing {

// A toolkit that records every call, for assertions; AskYesNo answers from
// a queue of prepared answers (No when it runs dry), and CancelRequested
// turns true after a set number of questions.
class RecordingToolkit final : public Toolkit {
 public:
  struct Message {
    std::string text;
    std::string title;
    MessageIcon icon;
  };

  void ShowWaitWindow(WaitWindow window) override {
    events.push_back("show " + std::string(WaitWindowTexts(window).object_name));
  }
  void UnloadWaitWindow(WaitWindow window) override {
    events.push_back("unload " + std::string(WaitWindowTexts(window).object_name));
  }
  void RunPendingEvents() override { events.push_back("events"); }
  bool CancelRequested() override {
    ++cancel_questions;
    return cancel_after >= 0 && cancel_questions > cancel_after;
  }
  void ShowMessage(std::string_view text, std::string_view title, MessageIcon icon) override {
    messages.push_back({std::string(text), std::string(title), icon});
    events.push_back("message " + std::string(text));
  }
  void ShowDetailedMessage(std::string_view text, std::string_view details) override {
    ShowMessage(text, {}, MessageIcon::kNone);
    details_shown.emplace_back(details);
  }
  bool AskYesNo(std::string_view text) override {
    questions.emplace_back(text);
    events.push_back("ask " + std::string(text));
    if (answers.empty()) return false;
    bool answer = answers.front();
    answers.pop_front();
    return answer;
  }

  bool AskQuestion(std::string_view text) override {
    own_questions.emplace_back(text);
    return AskYesNo(text);
  }

  std::vector<std::string> events;
  std::vector<Message> messages;
  std::vector<std::string> details_shown;
  std::vector<std::string> questions;      // every Yes/No question
  std::vector<std::string> own_questions;  // those asked with the question icon
  std::deque<bool> answers;
  int cancel_after = -1;  // -1: never cancel
  int cancel_questions = 0;
};

}  // namespace korvani::testing
