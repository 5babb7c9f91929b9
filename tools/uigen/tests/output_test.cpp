/*
 * Runs the whole generator once into a temporary directory and checks what lands on disk. The
 * fixture holds that directory and the reported problems as static state, which the tests only
 * read; a test that needs damaged or fresh files works in a sibling directory and removes it
 * afterwards. The checks cover the problem list, the output checker's own ability to spot damage,
 * byte-for-byte repeatability and the placement of the start-up pictures.
 */
#include <cairo.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "lib/generate.h"
#include "lib/output_check.h"
#include "lib/startup.h"

namespace fs = std::filesystem;

namespace {

// Binary mode keeps the bytes unchanged for the repeatability comparison. A file that cannot be
// opened reads as an empty string, so it differs from any original with content.
std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// One full run shared by the tests below (it takes a moment).
class GeneratedOutputs : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The process id keeps test processes running at the same time out of each other's files;
    // leftovers under the same name are cleared first.
    root_ = fs::temp_directory_path() / ("uigen_test_" + std::to_string(::getpid()));
    fs::remove_all(root_);
    problems_ = GenerateAll(root_);
  }
  static void TearDownTestSuite() { fs::remove_all(root_); }
  static fs::path root_;
  static std::vector<std::string> problems_;
};
fs::path GeneratedOutputs::root_;
std::vector<std::string> GeneratedOutputs::problems_;

}  // namespace

TEST_F(GeneratedOutputs, EveryInterfacePictureExistsWithItsSize) {
  // GenerateAll has already done the checking, so each problem it returned becomes its own failure
  // and one run shows them all.
  for (const std::string& p : problems_) ADD_FAILURE() << p;
}

TEST_F(GeneratedOutputs, CheckCatchesMissingAndMisSizedPictures) {
  // The damage is done to a copy because the other tests share root_ and must not depend on
  // running first.
  const fs::path copy = root_.string() + "_broken";
  fs::remove_all(copy);
  fs::copy(root_, copy, fs::copy_options::recursive);
  fs::remove(copy / "embedded/Images/Texts/Text_Small_Ok.png");
  // A 10 x 10 picture in place of a panel the game needs at 800 x 600.
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 10, 10);
  cairo_surface_write_to_png(s, (copy / "embedded/Images/UIs/SmallMenuPanel_Inner.png").c_str());
  cairo_surface_destroy(s);
  // A glyph window running past the font picture's right edge.
  std::ofstream(copy / "disk/Fonts/Numbers.ini", std::ios::binary) << "[Numbers]\n0=[0, 99999]\n";

  // The temporary stream above closes at the end of its statement, so the altered metrics are
  // written out before this reads them.
  const std::vector<std::string> problems = CheckInterfaceOutputs(copy / "embedded", copy / "disk");
  fs::remove_all(copy);
  // One picture deleted, one resized and one bad glyph window make three problems; a fourth would
  // mean that sound files are being reported.
  ASSERT_EQ(problems.size(), 3u);
  for (const char* expected :
       {"missing or unreadable: ", "SmallMenuPanel_Inner.png is 10 x 10", "glyph 0 lies outside"}) {
    int hits = 0;
    // Each comparison adds 0 or 1, so hits counts the problems that contain the expected text.
    for (const std::string& p : problems) hits += p.find(expected) != std::string::npos;
    EXPECT_EQ(hits, 1) << expected;
  }
}

TEST_F(GeneratedOutputs, SecondRunReproducesEveryFile) {
  const fs::path again = root_.string() + "_again";
  fs::remove_all(again);
  ASSERT_TRUE(GenerateAll(again).empty());
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(root_)) {
    if (!entry.is_regular_file()) continue;
    ++files;
    const fs::path rel = fs::relative(entry.path(), root_);
    EXPECT_EQ(ReadAll(entry.path()), ReadAll(again / rel)) << rel;
  }
  fs::remove_all(again);
  // Without a minimum count, an empty tree would pass with nothing compared.
  EXPECT_GT(files, 119);
}

// The splash screen reads three lines per picture and uses only the text after "=".
TEST_F(GeneratedOutputs, StartUpListsNameTheirPicturesInsideTheWindow) {
  for (const char* list : {"Splash/Splash.txt", "Logo/Logo.txt"}) {
    SCOPED_TRACE(list);
    const fs::path listPath = root_ / "disk" / list;
    std::ifstream in(listPath);
    std::vector<std::string> values;
    std::string line;
    while (std::getline(in, line)) {
      const size_t eq = line.find('=');
      ASSERT_NE(eq, std::string::npos) << line;
      // "X=12" leaves "12"; from here on only a value's place in its group of three tells what it
      // is.
      values.push_back(line.substr(eq + 1));
    }
    // An unreadable or empty list would otherwise skip the loop below and pass.
    ASSERT_FALSE(values.empty());
    // Whole groups of three keep values[i + 1] and values[i + 2] in range.
    ASSERT_EQ(values.size() % 3, 0u);
    for (size_t i = 0; i < values.size(); i += 3) {
      const fs::path picture = listPath.parent_path() / values[i];
      cairo_surface_t* s = cairo_image_surface_create_from_png(picture.c_str());
      ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS) << picture;
      const int x = std::stoi(values[i + 1]), y = std::stoi(values[i + 2]);
      EXPECT_LE(cairo_image_surface_get_width(s), 800);
      EXPECT_LE(cairo_image_surface_get_height(s), 600);
      EXPECT_GE(x, 0);
      EXPECT_GE(y, 0);
      // Touching the edge is allowed: a picture 200 wide passes at x 600 and fails at x 601.
      EXPECT_LE(x + cairo_image_surface_get_width(s), 800) << picture;
      EXPECT_LE(y + cairo_image_surface_get_height(s), 600) << picture;
      cairo_surface_destroy(s);
    }
  }
}

TEST(PictureList, ThreeKeyValueLinesPerPicture) {
  // Positions are written as given, so -3 stays negative; the window limits apply to the generated
  // lists, not to this formatter.
  EXPECT_EQ(PictureListText({{"A.png", 0, 0}, {"B.png", 12, -3}}),
            "File=A.png\nX=0\nY=0\nFile=B.png\nX=12\nY=-3\n");
}
