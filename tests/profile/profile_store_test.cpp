// Korvani Sudoku. Licensed under the MIT licence.
#include "profile/profile_store.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "profile_fixture.h"

namespace korvani {
namespace {

using ProfileReadTest = ProfileFixture;

constexpr std::string_view kBook =
    "[3Easy]\r\n"
    "1=111\r\n"
    "2=222\r\n"
    "[3Mild]\r\n"
    "7=777\r\n"
    "8=888\r\n";

TEST_F(ProfileReadTest, CountsAndNamesKeysOfTwoSections) {
  const std::string path = Write("book.ini", kBook);
  EXPECT_EQ(store_.CountSectionKeys(path, "3Easy"), 2);
  EXPECT_EQ(store_.KeyNameAt(path, "3Easy", 0), "1");
  EXPECT_EQ(store_.KeyNameAt(path, "3Easy", 1), "2");
  // The reader runs on past the section's end into the next one.
  EXPECT_EQ(store_.KeyNameAt(path, "3Easy", 2), "7");
  // The last section's last key line ends the file and still counts.
  EXPECT_EQ(store_.CountSectionKeys(path, "3Mild"), 2);
  EXPECT_EQ(store_.KeyNameAt(path, "3Mild", 1), "8");
  EXPECT_EQ(store_.KeyNameAt(path, "3Mild", 2), "");
  EXPECT_EQ(store_.KeyNameAt(path, "3Mild", -1), "");
  EXPECT_TRUE(store_.SectionExists(path, "3Mild"));
  EXPECT_FALSE(store_.SectionExists(path, "3Hard"));
  EXPECT_EQ(store_.CountSectionKeys(path, "3Hard"), 0);
  EXPECT_EQ(store_.KeyNameAt(path, "3Hard", 0), "");
  EXPECT_EQ(store_.ReadProfileValue(path, "3Mild", "8"), "888");
  EXPECT_EQ(store_.ReadProfileValue(path, "3Mild", "1"), "");
  EXPECT_TRUE(toolkit_.messages.empty());
}

struct CountCase {
  const char* name;
  std::string_view content;
  int expected;
};

class CountSectionKeysTest : public ProfileFixture,
                             public ::testing::WithParamInterface<CountCase> {};

TEST_P(CountSectionKeysTest, CountsKeyLinesOf3Easy) {
  const std::string path = Write("book.ini", GetParam().content);
  EXPECT_EQ(store_.CountSectionKeys(path, "3Easy"), GetParam().expected);
  EXPECT_TRUE(toolkit_.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CountSectionKeysTest,
    ::testing::Values(CountCase{"HeaderIsLastLine", "[3Mild]\r\n1=a\r\n[3Easy]", 0},
                      CountCase{"HeaderIsLastLineWithLineEnd", "[3Mild]\r\n1=a\r\n[3Easy]\r\n", 0},
                      CountCase{"HeaderWithSpaceBefore", " [3Easy]\r\n1=a\r\n", 0},
                      CountCase{"HeaderInOtherCase", "[3easy]\r\n1=a\r\n", 0},
                      CountCase{"KeyBeforeHeader", "1=a\r\n[3Easy]\r\n2=b\r\n3=c\r\n", 2},
                      CountCase{"LastLineWithoutLineEnd", "[3Easy]\r\n1=a\r\n2=b", 2},
                      CountCase{"LastLineWithoutEquals", "[3Easy]\r\n1=a\r\n; note", 1},
                      CountCase{"BlankLinesAndCommentsIgnored",
                                "[3Easy]\r\n\r\n; c\r\n1=a\r\n\r\n[3Mild]\r\n", 1},
                      CountCase{"SectionWithoutKeys", "[3Easy]\r\n[3Mild]\r\n1=a\r\n", 0},
                      CountCase{"ClosingHeaderHoldingEquals", "[3Easy]\r\n1=a\r\n[x=y]\r\n2=b\r\n",
                                2},
                      CountCase{"EveryCopyOfAHeader",
                                "[3Easy]\r\n1=a\r\n[3Mild]\r\n[3Easy]\r\n2=b\r\n3=c\r\n", 3},
                      CountCase{"LineFeedsOnly", "[3Easy]\n1=a\n2=b\n[3Mild]\n3=c\n", 2},
                      CountCase{"CarriageReturnsOnly", "[3Easy]\r1=a\r2=b\r[3Mild]\r", 2},
                      CountCase{"ByteOrderMark", "\xEF\xBB\xBF[3Easy]\r\n1=a\r\n", 1},
                      CountCase{"EmptyFile", "", 0}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(ProfileReadTest, KeyNameKeepsItsSpacesAndSkipsEarlierKeys) {
  const std::string path = Write("book.ini", "0=zero\r\n[3Easy]\r\n1 =abc\r\n2==x\r\n");
  EXPECT_EQ(store_.KeyNameAt(path, "3Easy", 0), "1 ");
  EXPECT_EQ(store_.KeyNameAt(path, "3Easy", 1), "2");
}

TEST_F(ProfileReadTest, ValueLookupMatchesLooselyLikeTheWindowsFunctions) {
  const std::string path =
      Write("book.ini", "[ 3easy ]\r\n 1 = abc \r\nK=\"quoted\"\r\nE=\r\n[3Mild]\r\n2=x\r\n");
  EXPECT_EQ(store_.ReadProfileValue(path, "3Easy", "1"), "abc");
  EXPECT_EQ(store_.ReadProfileValue(path, "3EASY", "k"), "quoted");
  EXPECT_EQ(store_.ReadProfileValue(path, "3Easy", "E"), "");
  EXPECT_EQ(store_.ReadProfileValue(path, "3Easy", "2"), "");
  EXPECT_TRUE(toolkit_.messages.empty());
}

TEST_F(ProfileReadTest, ValuesAreCutAfter256Characters) {
  const std::string whole(256, 'A');
  const std::string longer = std::string(256, 'B') + "CDEF";
  const std::string huge(1 << 20, 'H');  // a 1 MB line
  const std::string path =
      Write("book.ini", "[4Easy]\r\n1=" + whole + "\r\n2=" + longer + "\r\n3=" + huge + "\r\n");
  EXPECT_EQ(store_.ReadProfileValue(path, "4Easy", "1"), whole);
  EXPECT_EQ(store_.ReadProfileValue(path, "4Easy", "2"), std::string(256, 'B'));
  EXPECT_EQ(store_.ReadProfileValue(path, "4Easy", "3"), std::string(256, 'H'));
  EXPECT_EQ(store_.CountSectionKeys(path, "4Easy"), 3);
}

TEST_F(ProfileReadTest, MissingFileShowsFileNotFoundOncePerCall) {
  const std::string path = PathOf("absent.ini");
  EXPECT_EQ(store_.ReadProfileValue(path, "3Easy", "1"), "");
  EXPECT_EQ(store_.CountSectionKeys(path, "3Easy"), 0);
  EXPECT_EQ(store_.KeyNameAt(path, "3Easy", 0), "");
  EXPECT_FALSE(store_.SectionExists(path, "3Easy"));
  ASSERT_EQ(toolkit_.messages.size(), 4u);
  for (const auto& message : toolkit_.messages) {
    EXPECT_EQ(message.text, path + " not found.");
    EXPECT_EQ(message.title, "File Not Found");
    EXPECT_EQ(message.icon, MessageIcon::kCritical);
  }
}

TEST_F(ProfileReadTest, UnreadableFilesGiveAMessageNamingPathAndProblem) {
  const std::string binary = Write("binary.ini", std::string("[3Easy]\r\n1=a\0b\r\n", 15));
  const std::string folder = PathOf("folder.ini");
  std::filesystem::create_directory(folder);
  struct Case {
    std::string path;
    std::string problem;
  };
  for (const Case& c : {Case{binary, "not a text file"}, Case{folder, "folder"}}) {
    SCOPED_TRACE(c.path);
    toolkit_.messages.clear();
    EXPECT_EQ(store_.CountSectionKeys(c.path, "3Easy"), 0);
    EXPECT_EQ(store_.ReadProfileValue(c.path, "3Easy", "1"), "");
    ASSERT_EQ(toolkit_.messages.size(), 2u);
    EXPECT_NE(toolkit_.messages[0].text.find(c.path), std::string::npos);
    EXPECT_NE(toolkit_.messages[0].text.find(c.problem), std::string::npos)
        << toolkit_.messages[0].text;
    EXPECT_EQ(toolkit_.messages[0].icon, MessageIcon::kCritical);
    EXPECT_NE(toolkit_.messages[0].title, "File Not Found");
  }
}

TEST(ProfileLineTest, LineTests) {
  EXPECT_TRUE(ProfileStore::LineHasEquals("1=abc"));
  EXPECT_TRUE(ProfileStore::LineHasEquals("="));
  EXPECT_TRUE(ProfileStore::LineHasEquals("abc="));
  EXPECT_FALSE(ProfileStore::LineHasEquals(""));
  EXPECT_FALSE(ProfileStore::LineHasEquals("[3Easy]"));
  EXPECT_TRUE(ProfileStore::IsSectionHeader("[3Easy]"));
  EXPECT_TRUE(ProfileStore::IsSectionHeader("[]"));
  EXPECT_TRUE(ProfileStore::IsSectionHeader("[x]y]"));
  EXPECT_FALSE(ProfileStore::IsSectionHeader(""));
  EXPECT_FALSE(ProfileStore::IsSectionHeader("["));
  EXPECT_FALSE(ProfileStore::IsSectionHeader(" [3Easy]"));
  EXPECT_FALSE(ProfileStore::IsSectionHeader("[3Easy] "));
}

struct PathCase {
  const char* xdg;
  const char* home;
  const char* expected;
};

TEST(ProfilePathTest, FollowsTheXdgDataHomeRule) {
  for (const PathCase& c : {
           PathCase{"/data", "/home/u", "/data/korvani/puzzlebook.ini"},
           PathCase{"relative", "/home/u", "/home/u/.local/share/korvani/puzzlebook.ini"},
           PathCase{"", "/home/u", "/home/u/.local/share/korvani/puzzlebook.ini"},
           PathCase{nullptr, "/home/u", "/home/u/.local/share/korvani/puzzlebook.ini"},
           PathCase{nullptr, nullptr, "puzzlebook.ini"},
       }) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(ProfilePathFrom(c.xdg, c.home), c.expected);
  }
  EXPECT_TRUE(DefaultProfilePath().ends_with("korvani/puzzlebook.ini"));
}

using EnsureProfileFileTest = ProfileFixture;

TEST_F(EnsureProfileFileTest, MakesFolderAndEmptyFileSoAFirstRunIsQuiet) {
  const std::string path = PathOf("a/b/puzzlebook.ini");
  ASSERT_TRUE(EnsureProfileFile(path, toolkit_));
  EXPECT_EQ(Read(path), "");
  EXPECT_EQ(store_.CountSectionKeys(path, "3Easy"), 0);
  EXPECT_TRUE(toolkit_.messages.empty());

  const std::string existing = Write("book.ini", kBook);
  ASSERT_TRUE(EnsureProfileFile(existing, toolkit_));
  EXPECT_EQ(Read(existing), kBook);
}

// A window killed in the middle of a save leaves its temporary file; the
// next start clears it away, and only it.
TEST_F(EnsureProfileFileTest, ClearsAwayTheTemporaryFilesOfKilledWriters) {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  const std::string book = Write("puzzlebook.ini", kBook);
  const std::string killed = Write("puzzlebook.ini.tmp" + std::to_string(child) + "-0", "[3Ea");
  const std::string live = Write("puzzlebook.ini.tmp" + std::to_string(::getpid()) + "-0", "[3");
  ASSERT_TRUE(EnsureProfileFile(book, toolkit_));
  EXPECT_FALSE(std::filesystem::exists(killed));
  EXPECT_TRUE(std::filesystem::exists(live));
  EXPECT_EQ(Read(book), kBook);
  EXPECT_TRUE(toolkit_.messages.empty());
}

TEST_F(EnsureProfileFileTest, ReportsAPathThatCannotHoldTheBook) {
  const std::string blocker = Write("blocker", "not a folder");
  EXPECT_FALSE(EnsureProfileFile(blocker + "/puzzlebook.ini", toolkit_));
  std::filesystem::create_directory(PathOf("folder.ini"));
  EXPECT_FALSE(EnsureProfileFile(PathOf("folder.ini"), toolkit_));
  ASSERT_EQ(toolkit_.messages.size(), 2u);
  EXPECT_NE(toolkit_.messages[0].text.find(blocker), std::string::npos);
  EXPECT_NE(toolkit_.messages[1].text.find("folder.ini"), std::string::npos);
  EXPECT_EQ(Read(blocker), "not a folder");
}

}  // namespace
}  // namespace korvani
