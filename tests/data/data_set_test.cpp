#include "data/data_set.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "data/code_table.h"
#include "data/encoded_store.h"
#include "data/highscores.h"
#include "data/options.h"
#include "data/profiles.h"
#include "data/puzzles.h"
#include "data_test_support.h"
#include "foundation/memory_buffer.h"
#include "platform/date_time.h"

namespace {

struct SaveInterrupted {};

class DataSetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SetNowSource([] { return std::time_t{1173225600}; });
  }
  void TearDown() override { platform::SetNowSource({}); }

  // A first installation: puzzles only, written with a fresh table.
  void Install(int puzzles = 3) {
    auto set = DataSet::Create(folder_.Folder());
    DataSet::ConfigureCodeTable(*set->GetCodeTable());
    set->GetCodeTable()->Generate();
    for (int i = 0; i < puzzles; ++i) set->GetPuzzles()->AddPuzzle(std::vector<int32_t>(64, 8001 + i), {i});
    set->GetHighscores()->FillDefaults();
    set->GetOptions()->SetDefaults();
    set->Save();
  }

  std::shared_ptr<DataSet> LoadSet() {
    auto set = DataSet::Create(folder_.Folder());
    EXPECT_EQ(set->Load(), DataSet::LoadResult::kLoaded);
    return set;
  }

  // An installed folder that one run has saved with the player "Ann", loaded again.
  std::shared_ptr<DataSet> InstalledWithAPlayer() {
    Install();
    auto before = LoadSet();
    before->GetProfiles()->AddPlayer("Ann");
    before->Save();
    return LoadSet();
  }

  // Everything the four stores would write, as one text.
  static std::string Content(const DataSet& set) {
    return JoinBlockLines(set.GetHighscores()->TextLines()) + JoinBlockLines(set.GetOptions()->TextLines()) +
           JoinBlockLines(set.GetProfiles()->TextLines()) + JoinBlockLines(set.GetPuzzles()->TextLines());
  }

  std::vector<std::string> FolderFiles() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.Folder())) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  TempFolder folder_;
};

}  // namespace

TEST_F(DataSetTest, AnEmptyFolderReportsTheMissingPuzzlesWithoutAnError) {
  auto set = DataSet::Create(folder_.Folder());
  EXPECT_EQ(set->Load(), DataSet::LoadResult::kPuzzlesMissing);
  EXPECT_EQ(set->GetOptions()->GetSfxVolume(), 50);
  EXPECT_EQ(set->GetHighscores()->GetLocalTable(1, 1)->Count(), 20);
}

TEST_F(DataSetTest, AnInstalledFolderLoadsDefaultsAndThePuzzles) {
  Install();
  std::filesystem::remove(folder_.File("options.enc"));
  std::filesystem::remove(folder_.File("highscores.enc"));
  auto set = LoadSet();
  EXPECT_EQ(set->GetPuzzles()->GetPuzzleCount(), 3);
  EXPECT_EQ(set->GetOptions()->GetScreenMode(), 1);
  EXPECT_EQ(set->GetProfiles()->GetPlayerCount(), 0);
  EXPECT_EQ(set->GetHighscores()->GetLocalTable(2, 2)->GetEntry(19)->GetScore(), 1000);
}

TEST_F(DataSetTest, EveryRunRewritesTheSetWithAFreshTable) {
  Install();
  const std::string firstTable = ReadBytes(folder_.File("data.idx"));
  const std::string firstPuzzles = ReadBytes(folder_.File("puzzles.enc"));
  auto set = LoadSet();
  set->GetProfiles()->AddPlayer("Blue Sky");
  set->GetOptions()->SetLastPlayerIndex(0);
  const std::string content = Content(*set);
  set->Save();
  EXPECT_NE(ReadBytes(folder_.File("data.idx")), firstTable);
  EXPECT_NE(ReadBytes(folder_.File("puzzles.enc")), firstPuzzles);
  EXPECT_EQ(FolderFiles(), (std::vector<std::string>{"data.idx", "highscores.enc", "options.enc",
                                                     "profiles.enc", "puzzles.enc"}));
  // Saving twice in one run is harmless.
  set->Save();
  EXPECT_EQ(Content(*LoadSet()), content);
}

// Writes on the set's own thread take the content of the moment they are asked for,
// and none lands after a write made at once (the end of the program) with newer content.
TEST_F(DataSetTest, ABackgroundSaveWritesTheContentOfTheMomentItWasAskedFor) {
  Install();
  auto set = LoadSet();
  set->GetProfiles()->AddPlayer("Ann");
  set->SaveInBackground();
  set->GetProfiles()->AddPlayer("Bob");  // after the request: not part of it
  set->WaitForBackgroundSaves();
  const auto loaded = LoadSet();
  ASSERT_EQ(loaded->GetProfiles()->GetPlayerCount(), 1);
  EXPECT_EQ(loaded->GetProfiles()->GetPlayerName(0), "Ann");
  EXPECT_EQ(FolderFiles(), (std::vector<std::string>{"data.idx", "highscores.enc", "options.enc",
                                                     "profiles.enc", "puzzles.enc"}));
}

TEST_F(DataSetTest, ASaveAtOnceAfterManyBackgroundRequestsLeavesTheNewestContent) {
  Install();
  auto set = LoadSet();
  for (int i = 0; i < 30; ++i) {
    set->GetProfiles()->AddPlayer("Player " + std::to_string(i));
    set->GetOptions()->SetAll(i, 50, 0, 16, 1, 1, 0, 0);
    set->SaveInBackground();
  }
  set->GetProfiles()->SetPlayerName(0, "Last");
  const std::string content = Content(*set);
  set->Save();
  set->WaitForBackgroundSaves();
  EXPECT_EQ(Content(*LoadSet()), content);
}

TEST_F(DataSetTest, AWaitingBackgroundSaveIsWrittenBeforeTheSetGoes) {
  Install();
  {
    auto set = LoadSet();
    set->GetProfiles()->AddPlayer("Ann");
    set->SaveInBackground();
  }
  EXPECT_EQ(LoadSet()->GetProfiles()->GetPlayerName(0), "Ann");
}

TEST_F(DataSetTest, APlayerIndexBeyondThePlayerListIsBroughtBack) {
  Install();
  auto set = LoadSet();
  set->GetProfiles()->AddPlayer("Ann");
  set->GetOptions()->SetLastPlayerIndex(4);
  set->Save();
  EXPECT_EQ(LoadSet()->GetOptions()->GetLastPlayerIndex(), 0);
}

TEST_F(DataSetTest, AMissingOrShortTableFileIsAnErrorNamingIt) {
  Install();
  const std::string path = folder_.File("data.idx");
  const std::string table = ReadBytes(path);
  std::filesystem::remove(path);
  ExpectGameError([&] { DataSet::Create(folder_.Folder())->Load(); },
                  "The code table file " + path + " is missing; the data files cannot be read.");
  WriteBytes(path, table.substr(0, 100));
  ExpectGameError(
      [&] { DataSet::Create(folder_.Folder())->Load(); },
      "The code table file " + path + " is too short (100 of 4096 bytes); the data files cannot be read.");
}

TEST_F(DataSetTest, AStoreReadWithAnotherTableFailsItsReaderCheck) {
  Install();
  const std::string oldTable = ReadBytes(folder_.File("data.idx"));
  LoadSet()->Save();
  WriteBytes(folder_.File("data.idx"), oldTable);
  ExpectGameError([&] { DataSet::Create(folder_.Folder())->Load(); }, "Error in highscores data file.");
}

TEST_F(DataSetTest, RemovingTheLastPlayerRemovesTheProfileFile) {
  Install();
  auto set = LoadSet();
  set->GetProfiles()->AddPlayer("Ann");
  set->Save();
  ASSERT_TRUE(std::filesystem::exists(folder_.File("profiles.enc")));
  set = LoadSet();
  set->GetProfiles()->RemovePlayer(0);
  set->Save();
  // A profile file left in place would be enciphered with the old table.
  EXPECT_FALSE(std::filesystem::exists(folder_.File("profiles.enc")));
  EXPECT_EQ(LoadSet()->GetProfiles()->GetPlayerCount(), 0);
}

TEST_F(DataSetTest, StrayTemporaryFilesAndAForeignMarkerAreCleared) {
  Install();
  const std::string content = Content(*LoadSet());
  WriteBytes(folder_.File("options.enc.new"), "half a file");
  WriteBytes(folder_.File("save.commit"), "options.enc\n");  // names no table: not ours
  auto set = LoadSet();
  EXPECT_EQ(Content(*set), content);
  EXPECT_EQ(FolderFiles(),
            (std::vector<std::string>{"data.idx", "highscores.enc", "options.enc", "puzzles.enc"}));
}

// A save stopped after each single step, as a crash or a full disk would stop it,
// leaves a folder from which the next start reads either the whole old set or the
// whole new one.
TEST_F(DataSetTest, AnInterruptedSaveLeavesTheOldOrTheNewSetAtEveryPoint) {
  for (bool dropPlayers : {false, true}) {
    int interruptAt = 1;
    bool sawOld = false;
    bool sawNew = false;
    for (;; ++interruptAt) {
      std::filesystem::remove_all(folder_.Folder());
      std::filesystem::create_directories(folder_.Folder());
      auto set = InstalledWithAPlayer();
      const std::string oldContent = Content(*set);
      set->GetHighscores()->InsertLocalScore(0, 777777, "Zed", 2, 1);
      set->GetOptions()->SetAll(10, 20, 0, 32, 0, 2, 1, 0);
      set->GetPuzzles()->AddPuzzle(std::vector<int32_t>(64, 8005), {9, 9});
      if (dropPlayers) {
        set->GetProfiles()->RemovePlayer(0);
      } else {
        set->GetProfiles()->AddPlayer("Blue Sky");
      }
      const std::string newContent = Content(*set);
      ASSERT_NE(oldContent, newContent);

      set->SetSaveStepHook([&](int step) {
        if (step == interruptAt) throw SaveInterrupted{};
      });
      bool finished = true;
      try {
        set->Save();
      } catch (const SaveInterrupted&) {
        finished = false;
      }

      auto next = DataSet::Create(folder_.Folder());
      ASSERT_EQ(next->Load(), DataSet::LoadResult::kLoaded) << "interrupted at step " << interruptAt;
      const std::string content = Content(*next);
      const bool isOld = content == oldContent;
      const bool isNew = content == newContent;
      EXPECT_TRUE(isOld || isNew) << "interrupted at step " << interruptAt;
      sawOld |= isOld;
      sawNew |= isNew;
      // The recovered folder holds nothing but the set itself.
      for (const std::string& name : FolderFiles()) {
        EXPECT_EQ(name.find(".new"), std::string::npos) << name;
        EXPECT_NE(name, "save.commit");
      }
      if (finished) break;
    }
    EXPECT_TRUE(sawOld);
    EXPECT_TRUE(sawNew);
    EXPECT_GE(interruptAt, 8) << "every file write, the commit and each switch-over is a step";
  }
}

// A marker the save did not write in full (or that names only part of a set) must
// not be taken as a commit: it would remove the files it leaves out, shipped
// puzzles included.
TEST_F(DataSetTest, AMarkerThatDoesNotNameAWholeSetRemovesNothing) {
  const std::string content = Content(*InstalledWithAPlayer());
  const char* const markers[] = {
      "data.idx\n",                                                         // the table alone
      "highscores.enc\noptions.enc\nprofiles.enc\ndata.idx\n",              // no puzzles
      "highscores.enc\noptions.enc\npuzzles.enc\n",                         // cut before the table
      "highscores.enc\noptions.enc\npuzzles.enc\ndata.idx\nsecrets.txt\n",  // a name no save writes
  };
  for (const char* marker : markers) {
    WriteBytes(folder_.File("save.commit"), marker);
    WriteBytes(folder_.File("puzzles.enc.new"), "not a store");
    EXPECT_TRUE(Content(*LoadSet()) == content) << marker;
    EXPECT_EQ(FolderFiles(), (std::vector<std::string>{"data.idx", "highscores.enc", "options.enc",
                                                       "profiles.enc", "puzzles.enc"}))
        << marker;
  }
}

// A temporary file that cannot be removed (here a folder in its place; on a folder
// that went read-only it is any leftover) does not stop the old set from loading;
// the save that cannot replace it reports the failure and keeps the old set.
TEST_F(DataSetTest, ALeftoverThatCannotBeRemovedStillLoadsAndItsSaveFailsLoudly) {
  Install();
  const std::string content = Content(*LoadSet());
  std::filesystem::create_directories(folder_.File("options.enc.new/stuck"));
  auto set = LoadSet();
  EXPECT_TRUE(Content(*set) == content);
  set->GetOptions()->SetAll(10, 20, 0, 32, 0, 2, 1, 0);
  EXPECT_THROW(set->Save(), GameError);
  std::filesystem::remove_all(folder_.File("options.enc.new"));
  EXPECT_TRUE(Content(*LoadSet()) == content);
}

namespace {

// Makes every write beyond `bytes` into a file fail, as a full disk does, for as
// long as the object lives.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = old_;
    limited.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
  }

 private:
  rlimit old_{};
  void (*oldHandler_)(int) = nullptr;
};

}  // namespace

TEST_F(DataSetTest, AFullDiskFailsTheSaveLoudlyAndKeepsTheOldSet) {
  auto set = InstalledWithAPlayer();
  const std::string oldContent = Content(*set);
  set->GetHighscores()->InsertLocalScore(0, 777777, "Zed", 2, 1);
  set->GetProfiles()->AddPlayer("Blue Sky");
  std::string message;
  {
    FileSizeLimit full(2000);
    try {
      set->Save();
    } catch (const GameError& error) {
      message = error.what();
    }
  }
  EXPECT_EQ(message, "Cannot write to the file " + folder_.File("highscores.enc.new"));
  EXPECT_TRUE(Content(*LoadSet()) == oldContent);
  EXPECT_EQ(FolderFiles(), (std::vector<std::string>{"data.idx", "highscores.enc", "options.enc",
                                                     "profiles.enc", "puzzles.enc"}));
}

namespace {

std::shared_ptr<CodeTable> TableOf(const std::string& table) {
  auto codes = CodeTable::Create();
  DataSet::ConfigureCodeTable(*codes);
  codes->LoadTable(table);
  return codes;
}

// The file's text as its own table deciphers it.
std::string TextOf(const std::string& file, const std::string& table) {
  auto buffer = MemoryBuffer::Create();
  EncodedStore::Load(file, *TableOf(table), *buffer);
  std::string text;
  for (int64_t i = 0; i < buffer->Size(); ++i) text.push_back(static_cast<char>(buffer->ReadByte()));
  return text;
}

// Cuts a store file's text just before the n-th line that starts with entryStart
// (counting from 1), as a file cut between two entries, and enciphers it again.
void CutBefore(const std::string& file, const std::string& table, const std::string& entryStart, int n) {
  const std::string text = TextOf(file, table);
  size_t at = 0;
  for (int i = 0; i < n; ++i) {
    at = text.find("\n" + entryStart, at + 1);
    ASSERT_NE(at, std::string::npos) << "no entry " << n << " in " << file;
  }
  std::string bytes;
  for (int32_t code : EncodedStore::Encipher(text.substr(0, at + 1), *TableOf(table))) {
    bytes.append(reinterpret_cast<const char*>(&code), 4);
  }
  WriteBytes(file, bytes);
}

}  // namespace

TEST_F(DataSetTest, AWholeSetLoadsWithoutDamageAndLeavesNoCopies) {
  auto set = InstalledWithAPlayer();
  EXPECT_FALSE(set->GetHighscores()->LoadedWithDamage());
  EXPECT_FALSE(set->GetOptions()->LoadedWithDamage());
  EXPECT_FALSE(set->GetProfiles()->LoadedWithDamage());
  EXPECT_FALSE(set->GetPuzzles()->LoadedWithDamage());
  set->Save();
  EXPECT_TRUE(set->DamagedCopies().empty());
  EXPECT_EQ(FolderFiles(), (std::vector<std::string>{"data.idx", "highscores.enc", "options.enc",
                                                     "profiles.enc", "puzzles.enc"}));
}

TEST_F(DataSetTest, ADamagedStoreIsKeptWithItsTableBeforeTheFirstSave) {
  struct Case {
    const char* file;
    const char* entryStart;
    int entry;  // the file is cut before this entry
  };
  // A profile file cut between its two players, a puzzle file cut in half.
  const Case cases[] = {{"profiles.enc", "\tPlayer=", 2}, {"puzzles.enc", "\tLevel=", 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    std::filesystem::remove_all(folder_.Folder());
    std::filesystem::create_directories(folder_.Folder());
    Install(6);
    auto first = LoadSet();
    first->GetProfiles()->AddPlayer("Ann");
    first->GetProfiles()->AddPlayer("Bob");
    first->Save();

    CutBefore(folder_.File(c.file), folder_.File("data.idx"), c.entryStart, c.entry);
    const std::string cutBytes = ReadBytes(folder_.File(c.file));
    const std::string oldTable = ReadBytes(folder_.File("data.idx"));
    const std::string cutText = TextOf(folder_.File(c.file), folder_.File("data.idx"));
    auto set = LoadSet();
    set->Save();
    EXPECT_NE(cutText, "");
    // The damaged file and the table that reads it, byte for byte.
    EXPECT_EQ(ReadBytes(folder_.File(std::string(c.file) + ".damaged")), cutBytes);
    EXPECT_EQ(ReadBytes(folder_.File("data.idx.damaged")), oldTable);
    EXPECT_EQ(set->DamagedCopies(), (std::vector<std::string>{folder_.File(std::string(c.file) + ".damaged"),
                                                              folder_.File("data.idx.damaged")}));
    // A second save of the run keeps no second copy.
    set->Save();
    EXPECT_EQ(set->DamagedCopies().size(), 2u);
    EXPECT_FALSE(std::filesystem::exists(folder_.File("data.idx.damaged-2")));
    if (std::string(c.file) == "puzzles.enc") {
      // Never rewritten from a repaired copy: the text stays the one that was read.
      EXPECT_EQ(TextOf(folder_.File(c.file), folder_.File("data.idx")), cutText);
    }
  }
}

TEST_F(DataSetTest, AnEarlierCopyOfADamagedFileIsNeverOverwritten) {
  auto set = InstalledWithAPlayer();
  set->Save();
  WriteBytes(folder_.File("profiles.enc.damaged"), "an earlier copy");
  set->GetProfiles()->AddPlayer("Bob");
  set->Save();
  CutBefore(folder_.File("profiles.enc"), folder_.File("data.idx"), "\tPlayer=", 2);
  auto damaged = LoadSet();
  ASSERT_TRUE(damaged->GetProfiles()->LoadedWithDamage());
  damaged->Save();
  EXPECT_EQ(ReadBytes(folder_.File("profiles.enc.damaged")), "an earlier copy");
  EXPECT_TRUE(std::filesystem::exists(folder_.File("profiles.enc.damaged-2")));
  EXPECT_TRUE(std::filesystem::exists(folder_.File("data.idx.damaged-2")));
}
