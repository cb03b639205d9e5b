// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "creator/book_level.h"
#include "creator/levels.h"
#include "game/grid_shape.h"
#include "game/level_caption.h"
#include "game/nudge_plan.h"

namespace korvani {

// Every text the game shows the player: its messages, questions and the
// level caption. The designed ones are written as designed, line breaks
// included; the others say plainly what happened and what to do.
namespace texts {

// --- Cell entry ------------------------------------------------------------
// The designed refusal of `digit`, which another cell of its row, column or
// box shows (the same words for a 16x16 grid).
std::string Clash(char digit);

// --- The level caption --------------------------------------------------
// The designed caption of the level label: "Level : " for none,
// "Current Skill Level: " and the level's (or band's) name after New,
// "Level : " and the name after Test level.
std::string CaptionText(const LevelCaption& caption, const LevelNames& names);
// The caption that CaptionText turns into `text`; nullopt for any other
// text. Reads the games kept by versions that stored the caption's text.
std::optional<LevelCaption> CaptionFromText(std::string_view text, const LevelNames& names);

// --- Load and paste -------------------------------------------------------
// A grid file named `path` that is not there.
std::string FileMissing(std::string_view path);
// The designed refusal `message` of a grid file, with a second line that
// says what is wrong with it: `other_grid_size` (16 or 9) when it holds a
// grid of the other size, else `detail` ("has 80 characters ...") when
// known.
std::string LoadRefusal(std::string_view message, int other_grid_size, std::string_view detail);
// The refusal of pasted text that is no grid: the message a file that is
// none gets, with `detail` ("has 80 characters ...") on a second line.
std::string PasteRefusal(std::string_view message, std::string_view detail);

// --- Play this grid ---------------------------------------------------------
inline constexpr std::string_view kAlreadyPlayed =
    "This puzzle is already being played: its givens are locked.";
inline constexpr std::string_view kFullGridToPlay =
    "The grid is full: there is nothing left to play.";
inline constexpr std::string_view kNothingToPlay =
    "There is nothing to play yet: type in a puzzle, or choose New for one.";
inline constexpr std::string_view kCheckTooLong =
    "This grid could not be checked in reasonable time.";
inline constexpr std::string_view kNoSolutionToPlay =
    "This grid has no solution, so it cannot be played.\r\n"
    "Please check the digits you typed in.";
inline constexpr std::string_view kSeveralSolutionsToPlay =
    "This grid has more than one solution, so it cannot be played as a puzzle.\r\n"
    "Add digits until it has exactly one.";

// --- Test level and Save to book ---------------------------------------------
inline constexpr std::string_view kExpertRatingNineOnly = "Expert rating: for 9x9 grids only.";
// The line Test level adds for an expert rating of `tenths` (35 for 3.5),
// with the band it falls in when there is one: "Expert rating: 7.2
// (Diabolical)".
std::string ExpertRating(int tenths);
inline constexpr std::string_view kExpertRatingStuck =
    "Expert rating: none, the expert techniques cannot finish this grid.";
inline constexpr std::string_view kExpertRatingCancelled = "Expert rating: cancelled.";
inline constexpr std::string_view kNothingToSave = "There is nothing to be saved";
inline constexpr std::string_view kRatingCancelledNotSaved =
    "The rating was cancelled, so the puzzle was not saved.";
// "Puzzle saved as " and the band's name.
std::string SavedAsBand(ExpertBand band);
inline constexpr std::string_view kAlreadyInBook = "This puzzle is already in the book";

// --- Solve, Hint and Check -----------------------------------------------------
// How many of the player's digits do not fit the solution, then a blank
// line and `question`.
std::string WrongDigitsQuestion(std::size_t wrong, std::string_view question);
inline constexpr std::string_view kSolveFromRightDigits =
    "Solve from the givens and your right digits?";
inline constexpr std::string_view kHintFromRightDigits =
    "Take them out and show a hint from the givens and your right digits?";
// After a solve that a full search had to complete; `several` when the grid
// has more than one solution.
std::string CompletedBySearch(bool several);
inline constexpr std::string_view kSolveTooLong =
    "This grid could not be solved in reasonable time.\r\n"
    "The cells are left as they were.";
inline constexpr std::string_view kSolveNoSolution =
    "This grid has no solution: the digits already placed rule out every way of "
    "completing it.\r\nThe cells are left as they were.";
inline constexpr std::string_view kNoHint =
    "Oh dear, doesn't look like I can offer any hints, sorry about that...";
// The hint's sentence as the engine words it ("Row 3 column 5 could only be
// 7"), and the cell as the grid's headings name it (`row` and `column`
// 0-based).
std::string HintOffer(std::string_view sentence, int row, int column);
// The sentence of a hint of the expert techniques for the cell in 1-based
// `row` and `column`; `after_removals` when steps that only removed
// candidates led to it.
std::string ExpertHintSentence(bool after_removals, int row, int column, char digit);
inline constexpr std::string_view kPutNumberInPlace = "Put number in place ?";
inline constexpr std::string_view kCheckNoSolution =
    "This grid has no solution, so there is nothing to check your digits against.";
inline constexpr std::string_view kCheckSeveralSolutions =
    "This grid has more than one solution, so there is no single answer to check your "
    "digits against.";
// What Check found: `wrong` wrong digits among the player's `mine`, on a
// grid that is `full` or not.
std::string CheckVerdict(int wrong, int mine, bool full);

// --- Nudges ---------------------------------------------------------------------
// The first nudge: where to look and for what, "Look at block D4: a hidden
// single." Rows go by letter, columns by number and boxes by their
// top-left cell, as the step log names them.
std::string NudgeWhere(const NudgeFinding& look, const GridShape& shape);
// The second: the cell as well, "Look at cell E5: a hidden single in block
// D4.", and where the hint took several steps, the first of them.
std::string NudgeCell(const NudgePlan& plan, const GridShape& shape);

// --- The finish ---------------------------------------------------------------
// A full grid some of whose digits (`wrong`) are wrong.
std::string FullButWrong(std::size_t wrong);
// A grid completed in `elapsed_ms` that has no level to keep a time for.
std::string CompletedIn(std::int64_t elapsed_ms);
// A puzzle of the level named `level` on a grid of `box_size` solved in
// `elapsed_ms`: `best` when that is a new best time, `previous` the best
// before (nullopt for none), and `problem` why the time could not be kept
// in `path` ("" when it could).
std::string SolvedIn(std::string_view level, int box_size, std::int64_t elapsed_ms, bool best,
                     std::optional<std::int64_t> previous, std::string_view path,
                     std::string_view problem);

}  // namespace texts
}  // namespace korvani
