// Korvani Sudoku. Licensed under the MIT licence.
#include "ui/command_line.h"

#include <gtest/gtest.h>

namespace korvani::ui {
namespace {

using Action = CommandLine::Action;

TEST(CommandLineTest, OpensTheWindowWithAtMostOneGridFile) {
  EXPECT_EQ(ParseCommandLine({}).action, Action::kRun);
  EXPECT_TRUE(ParseCommandLine({}).grid_file.isEmpty());

  const CommandLine one = ParseCommandLine({"/home/me/puzzle one.kvn"});
  EXPECT_EQ(one.action, Action::kRun);
  EXPECT_EQ(one.grid_file, "/home/me/puzzle one.kvn");
  EXPECT_EQ(one.grid_file_index, 0);

  // After "--" a name starting with "-" is a file, not an option.
  const CommandLine dashed = ParseCommandLine({"--", "-odd.kvn"});
  EXPECT_EQ(dashed.action, Action::kRun);
  EXPECT_EQ(dashed.grid_file, "-odd.kvn");
  // Its index finds the name's own bytes in argv.
  EXPECT_EQ(dashed.grid_file_index, 1);
}

TEST(CommandLineTest, VersionAndHelpStopBeforeAnythingElseIsLookedAt) {
  EXPECT_EQ(ParseCommandLine({"--version"}).action, Action::kVersion);
  EXPECT_EQ(ParseCommandLine({"--help"}).action, Action::kHelp);
  EXPECT_EQ(ParseCommandLine({"-h"}).action, Action::kHelp);
  EXPECT_EQ(ParseCommandLine({"a.kvn", "--version", "--bogus"}).action, Action::kVersion);
  // Past "--" they are file names.
  const CommandLine file = ParseCommandLine({"--", "--help"});
  EXPECT_EQ(file.action, Action::kRun);
  EXPECT_EQ(file.grid_file, "--help");
}

TEST(CommandLineTest, UnknownOptionsAndSecondFilesAreUsageErrors) {
  const CommandLine unknown = ParseCommandLine({"--fullscreen"});
  EXPECT_EQ(unknown.action, Action::kUsageError);
  EXPECT_TRUE(unknown.error.contains("--fullscreen")) << unknown.error.toStdString();
  EXPECT_EQ(ParseCommandLine({"-"}).action, Action::kUsageError);
  EXPECT_EQ(ParseCommandLine({"a.kvn", "-x"}).action, Action::kUsageError);

  const CommandLine two = ParseCommandLine({"a.kvn", "b.kvn"});
  EXPECT_EQ(two.action, Action::kUsageError);
  EXPECT_FALSE(two.error.isEmpty());
  EXPECT_EQ(ParseCommandLine({""}).action, Action::kUsageError);
}

TEST(CommandLineTest, UsageNamesTheProgramAndEveryOption) {
  const QString usage = UsageText("korvani");
  EXPECT_TRUE(usage.startsWith("Usage: korvani [GRID-FILE]\n")) << usage.toStdString();
  EXPECT_TRUE(usage.contains("--help"));
  EXPECT_TRUE(usage.contains("--version"));
  EXPECT_TRUE(usage.endsWith('\n'));
}

}  // namespace
}  // namespace korvani::ui
