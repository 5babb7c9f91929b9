/*
 * Checks the parser of the start-up picture lists, first on lines held in memory and then on a
 * file in a program folder. Three lines that are not blank make one picture: file, x and y, told
 * apart by position and not by key. Describe flattens a parsed list into one string, so a single
 * comparison covers the number, order and fields of the pictures.
 */
#include "shell/start_list.h"

#include <gtest/gtest.h>

#include "platform/error.h"
#include "shell_fixture.h"

namespace {

// Each picture ends in a semicolon, so an empty list gives an empty string.
std::string Describe(const std::vector<StartPicture>& pictures) {
  std::string text;
  for (const StartPicture& p : pictures)
    text += p.file + "@" + std::to_string(p.x) + "," + std::to_string(p.y) + ";";
  return text;
}

TEST(StartList, ReadsThreeLinesPerPictureTakingOnlyTheValues) {
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    const char* expected;
  };
  const Case cases[] = {
      {"plain", {"File=a.png", "X=10", "Y=20"}, "a.png@10,20;"},
      {"two pictures", {"File=a.png", "X=1", "Y=2", "File=b.jpg", "X=-3", "Y=4"}, "a.png@1,2;b.jpg@-3,4;"},
      {"blanks and tabs around keys and values", {"  File = a.png \t", "\tX= 10", "Y =20\r"}, "a.png@10,20;"},
      {"a trailing blank line", {"File=a.png", "X=1", "Y=2", ""}, "a.png@1,2;"},
      {"blank lines between entries", {"", "File=a.png", "   ", "X=1", "Y=2", "\r", ""}, "a.png@1,2;"},
      {"the key is ignored", {"Whatever=a.png", "=5", "Q=6"}, "a.png@5,6;"},
      {"only the text up to a second =", {"File=a.png=junk", "X=1", "Y=2"}, "a.png@1,2;"},
      {"an empty list", {}, ""},
      {"only blank lines", {"", " ", "\t"}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Describe(ParseStartList(c.lines, "Logo/Logo.txt")), c.expected);
  }
}

TEST(StartList, BadListsRaiseAnErrorNamingTheList) {
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    const char* fragment;
  };
  const Case cases[] = {
      {"a line without =", {"File=a.png", "X 10", "Y=20"}, "line 2: no \"=\""},
      {"lines not a multiple of three", {"File=a.png", "X=10"}, "has 2 entries"},
      {"one line too many", {"File=a.png", "X=10", "Y=20", "File=b.png"}, "has 4 entries"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      ParseStartList(c.lines, "Splash/Splash.txt");
      ADD_FAILURE() << "no error";
    } catch (const GameError& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find("Splash/Splash.txt"), std::string::npos) << message;
      EXPECT_NE(message.find(c.fragment), std::string::npos) << message;
    }
  }
}

TEST(StartList, ReadsAFileAndRefusesAMissingOne) {
  shell_test::ProgramFolder folder(0);
  // The CRLF ends and the blank last line must both vanish in reading, or the values and the
  // multiple of three would be wrong.
  shell_test::WriteText(folder.Path() / "Logo/Logo.txt", "File=Logo1.png\r\nX=10\r\nY=20\r\n\r\n");
  EXPECT_EQ(Describe(ReadStartList("Logo/Logo.txt")), "Logo1.png@10,20;");
  EXPECT_THROW(ReadStartList("Logo/Missing.txt"), GameError);
}

TEST(StartList, TrimRemovesControlCharactersAndBlanksOnly) {
  // The blank between a and b stays, because trimming works on the two ends alone.
  EXPECT_EQ(TrimControl(" \t\r\n a b \x01"), "a b");
  EXPECT_EQ(TrimControl(""), "");
  EXPECT_EQ(TrimControl("   "), "");
}

}  // namespace
