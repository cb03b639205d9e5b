// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "creator/generator.h"
#include "creator/grader.h"
#include "creator/levels.h"
#include "creator/puzzle_book.h"
#include "creator/random_source.h"
#include "engine/engine.h"
#include "profile/profile_store.h"
#include "support/recording_toolkit.h"

namespace korvani::testing {

// The creator's objects wired the way the program wires them, on a 9x9
// board, with a fixed seed and a profile file of the test's own.
class CreatorTest : public ::testing::Test {
 protected:
  CreatorTest()
      : engine_(toolkit_),
        random_(20240611),
        grader_(engine_, random_, toolkit_, names_),
        generator_(grader_, engine_, random_, toolkit_),
        profile_(toolkit_),
        book_(profile_, ProfileFile(), grader_, generator_, engine_, random_, toolkit_, names_) {
    UseBoxSize(3);
  }
  ~CreatorTest() override { std::filesystem::remove(ProfileFile()); }

  void UseBoxSize(int box_size) {
    engine_.SetBoxSize(box_size);
    engine_.InitBoard();
  }

  // A path unique to the running test; nothing is created there.
  static std::string ProfileFile() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return (std::filesystem::temp_directory_path() /
            (std::string("korvani_creator_") + info->test_suite_name() + "_" + info->name() +
             ".ini"))
        .string();
  }

  static void WriteFile(const std::string& text) {
    std::ofstream out(ProfileFile(), std::ios::binary);
    out << text;
  }
  static std::string ReadFile() {
    std::ifstream in(ProfileFile(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  int CountMessages(std::string_view prefix) const {
    int count = 0;
    for (const auto& m : toolkit_.messages) count += m.text.rfind(prefix, 0) == 0;
    return count;
  }

  RecordingToolkit toolkit_;
  LevelNames names_;
  Engine engine_;
  RandomSource random_;
  Grader grader_;
  Generator generator_;
  ProfileStore profile_;
  PuzzleBook book_;
};

}  // namespace korvani::testing
