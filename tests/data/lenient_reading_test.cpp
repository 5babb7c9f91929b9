// The readers' lenient rules on each store's own text: blank lines and stray braces
// between the outermost entries, and a missing final "}", read as if absent.
#include <gtest/gtest.h>

#include <functional>

#include "data/highscores.h"
#include "data/options.h"
#include "data/profiles.h"
#include "data/puzzles.h"
#include "data_test_support.h"

namespace {

struct StoreCase {
  const char* name;
  std::function<std::shared_ptr<EncodedStore>()> make;  // an empty store
  std::function<void(EncodedStore&)> fill;              // some content
  std::string entryStart;                               // how an outermost entry begins
};

bool StartsEntry(const std::string& line, const std::string& entryStart) {
  if (line.rfind(entryStart, 0) != 0 || line.size() <= entryStart.size()) return false;
  const char next = line[entryStart.size()];
  // "\t" alone marks any line one level in, but not a deeper one or a brace.
  return entryStart != "\t" || (next != '\t' && next != '{' && next != '}');
}

}  // namespace

TEST(LenientReadingTest, FillerBetweenEntriesAndAMissingLastBraceReadAsAbsent) {
  const StoreCase cases[] = {
      {"options", [] { return Options::Create(); },
       [](EncodedStore& s) { static_cast<Options&>(s).SetAll(10, 20, 0, 32, 0, 2, 1, 3); }, "\t"},
      {"highscores", [] { return Highscores::Create(); },
       [](EncodedStore& s) {
         auto& h = static_cast<Highscores&>(s);
         h.FillDefaults();
         h.InsertLocalScore(0, 50000, "Blue Sky", 2, 2);
       },
       "\t"},
      {"profiles", [] { return Profiles::Create(); },
       [](EncodedStore& s) {
         auto& p = static_cast<Profiles&>(s);
         p.AddPlayer("Ann");
         p.AddPlayer("Blue Sky");
         p.GetPlayer(1)->SetPuzzleDone(7, 1);
       },
       "\tPlayer="},
      {"puzzles", [] { return Puzzles::Create(); },
       [](EncodedStore& s) {
         auto& z = static_cast<Puzzles&>(s);
         for (int i = 1; i <= 3; ++i) z.AddPuzzle(std::vector<int32_t>(64, 8000 + i), {i, 1, 2, 3, 4, 5, 6});
       },
       "\tLevel="},
  };
  for (const StoreCase& c : cases) {
    auto original = c.make();
    c.fill(*original);
    const std::vector<std::string> lines = original->TextLines();
    ASSERT_EQ(lines.back(), "}") << c.name;

    std::vector<std::string> loose;
    int entries = 0;
    for (size_t i = 0; i + 1 < lines.size(); ++i) {  // the final "}" is left out
      if (StartsEntry(lines[i], c.entryStart)) {
        ++entries;
        for (const char* filler : {"", "{", "  }  ", "\t"}) loose.emplace_back(filler);
      }
      loose.push_back(lines[i]);
    }
    ASSERT_GE(entries, 2) << c.name;  // the fixture really puts filler between entries

    auto read = c.make();
    read->ReadText(CrLf(loose));
    EXPECT_EQ(read->TextLines(), lines) << c.name;
  }
}
