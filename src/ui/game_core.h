// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "creator/generator.h"
#include "creator/grader.h"
#include "creator/levels.h"
#include "creator/puzzle_book.h"
#include "creator/random_source.h"
#include "engine/engine.h"
#include "platform/toolkit.h"
#include "print/print_settings.h"
#include "profile/profile_store.h"

namespace korvani::ui {

// The Qt-free objects behind the main window, wired to one toolkit. The
// member order is the construction order: the random source is seeded
// first, as start-up asks.
struct GameCore {
  // `profile_path` is the puzzle book file; `seed` seeds the one random
  // source (RandomSource::ClockSeed() in the program, fixed in tests).
  GameCore(Toolkit& toolkit, std::string profile_path, std::uint64_t seed)
      : random(seed),
        engine(toolkit),
        profile(toolkit),
        grader(engine, random, toolkit, level_names),
        generator(grader, engine, random, toolkit),
        book(profile, std::move(profile_path), grader, generator, engine, random, toolkit,
             level_names) {}

  RandomSource random;
  LevelNames level_names;
  PrintSettings print_settings;
  Engine engine;
  ProfileStore profile;
  Grader grader;
  Generator generator;
  PuzzleBook book;
};

}  // namespace korvani::ui
