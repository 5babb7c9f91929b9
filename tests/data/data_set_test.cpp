#include "data/data_set.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <future>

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

namespace {

enum class Odd { kPipe, kFolder, kDevice, kHuge };

const char* NameOf(Odd odd) {
  switch (odd) {
    case Odd::kPipe:
      return "a named pipe";
    case Odd::kFolder:
      return "a folder";
    case Odd::kDevice:
      return "a device";
    case Odd::kHuge:
      return "a huge file";
  }
  return "";
}

// Puts something odd in the place of a file the real writer made: a named pipe, a
// folder, a link to a device, or the file itself grown (sparse) past the size bound.
void MakeOdd(const std::string& path, Odd odd) {
  if (odd == Odd::kHuge) {
    std::filesystem::resize_file(path, std::filesystem::file_size(path) + (uintmax_t{16} << 20));
    return;
  }
  std::filesystem::remove(path);
  if (odd == Odd::kPipe) {
    ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
  }
  if (odd == Odd::kFolder) std::filesystem::create_directories(path + "/inside");
  if (odd == Odd::kDevice) std::filesystem::create_symlink("/dev/zero", path);
}

// What a refused file is said to be.
std::string RefusedAs(Odd odd) {
  return odd == Odd::kHuge ? "larger than 16 MiB" : std::string("not a regular file (") + NameOf(odd) + ")";
}

// Runs fn on a thread of its own. When a named pipe keeps it waiting past the
// time-out, the pipe is opened for writing and closed, which lets the reader go on,
// so that a start that would block fails the test instead of hanging it.
bool FinishesPromptly(const std::function<void()>& fn, const std::string& pipe) {
  auto done = std::async(std::launch::async, fn);
  if (done.wait_for(std::chrono::seconds(20)) == std::future_status::ready) {
    done.get();
    return true;
  }
  const int fd = ::open(pipe.c_str(), O_WRONLY);
  if (fd >= 0) ::close(fd);
  try {
    done.get();
  } catch (...) {
  }
  return false;
}

}  // namespace

// A store file that is not a regular file, or far larger than any the game writes, is
// refused without being read (a pipe never ends, a huge file fills the memory): the
// store starts as without its file, and the first save moves the file aside whole and
// says so.
TEST_F(DataSetTest, AnOddStoreFileIsRefusedUnreadAndMovedAsideAtTheSave) {
  struct StoreCase {
    const char* file;
    std::function<bool(const DataSet&)> asIfMissing;
  };
  const StoreCase stores[] = {
      {"options.enc",
       [](const DataSet& s) {
         return s.GetOptions()->GetValues() == std::vector<int32_t>{50, 50, 0, 16, 1, 1, 0, 0};
       }},
      {"highscores.enc",
       [](const DataSet& s) {
         return s.GetHighscores()->GetLocalTable(1, 1)->GetEntry(0)->GetName() == "Quorvane";
       }},
      {"profiles.enc", [](const DataSet& s) { return s.GetProfiles()->GetPlayerCount() == 0; }},
  };
  for (const StoreCase& store : stores) {
    for (Odd odd : {Odd::kPipe, Odd::kFolder, Odd::kDevice, Odd::kHuge}) {
      SCOPED_TRACE(std::string(store.file) + " as " + NameOf(odd));
      std::filesystem::remove_all(folder_.Folder());
      std::filesystem::create_directories(folder_.Folder());
      {
        auto set = InstalledWithAPlayer();
        set->GetHighscores()->InsertLocalScore(0, 777777, "Zed", 1, 1);
        set->GetOptions()->SetAll(10, 20, 0, 32, 0, 2, 1, 0);
        set->Save();
      }
      const std::string path = folder_.File(store.file);
      MakeOdd(path, odd);
      const auto kind = std::filesystem::symlink_status(path).type();

      auto set = DataSet::Create(folder_.Folder());
      DataSet::LoadResult result = DataSet::LoadResult::kPuzzlesMissing;
      ASSERT_TRUE(FinishesPromptly([&] { result = set->Load(); }, path));
      EXPECT_EQ(result, DataSet::LoadResult::kLoaded);
      EXPECT_TRUE(store.asIfMissing(*set));
      EXPECT_TRUE(set->GetPuzzles()->GetPuzzleCount() == 3);
      const EncodedStore& refused = store.file == std::string("options.enc") ? *set->GetOptions()
                                    : store.file == std::string("highscores.enc")
                                        ? static_cast<const EncodedStore&>(*set->GetHighscores())
                                        : *set->GetProfiles();
      EXPECT_TRUE(refused.LoadedWithDamage());
      const std::string refusal = "The data file " + path + " is " + RefusedAs(odd);
      EXPECT_EQ(refused.Refusal(), refusal);

      set->GetProfiles()->AddPlayer("Bob");
      testing::internal::CaptureStderr();
      set->Save();
      const std::string err = testing::internal::GetCapturedStderr();
      EXPECT_NE(err.find(refusal + "; it is moved aside as " + path + ".damaged\n"), std::string::npos)
          << err;
      // Kept as it was, whatever it is, and out of the way of the new set; the table
      // only with a file it could read.
      EXPECT_EQ(std::filesystem::symlink_status(path + ".damaged").type(), kind);
      EXPECT_EQ(std::filesystem::exists(folder_.File("data.idx.damaged")), odd == Odd::kHuge);
      auto next = LoadSet();
      EXPECT_FALSE(next->GetOptions()->LoadedWithDamage() || next->GetHighscores()->LoadedWithDamage() ||
                   next->GetProfiles()->LoadedWithDamage());
      EXPECT_EQ(next->GetProfiles()->GetPlayerName(0), "Bob");
    }
  }
}

// Without the puzzles or the code table nothing can be played or read: an odd file
// there ends the start with a message naming it, and nothing is written.
TEST_F(DataSetTest, AnOddPuzzleOrTableFileIsAnErrorNamingIt) {
  struct Case {
    const char* file;
    Odd odd;
    const char* message;  // after the path
  };
  const Case cases[] = {
      {"puzzles.enc", Odd::kPipe,
       " is not a regular file (a named pipe); the game cannot run without its puzzles."},
      {"puzzles.enc", Odd::kHuge, " is larger than 16 MiB; the game cannot run without its puzzles."},
      {"data.idx", Odd::kPipe, " is not a regular file (a named pipe); the data files cannot be read."},
      {"data.idx", Odd::kFolder, " is not a regular file (a folder); the data files cannot be read."},
      {"data.idx", Odd::kHuge, " is larger than 16 MiB; the data files cannot be read."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " as " + NameOf(c.odd));
    std::filesystem::remove_all(folder_.Folder());
    std::filesystem::create_directories(folder_.Folder());
    InstalledWithAPlayer();
    const std::string path = folder_.File(c.file);
    MakeOdd(path, c.odd);
    const std::vector<std::string> files = FolderFiles();
    const std::string what = std::string(c.file) == "data.idx" ? "The code table file " : "The data file ";
    ASSERT_TRUE(FinishesPromptly(
        [&] { ExpectGameError([&] { DataSet::Create(folder_.Folder())->Load(); }, what + path + c.message); },
        path));
    EXPECT_EQ(FolderFiles(), files);
  }
}

// The puzzle file is written back as it was read, so a damaged one is damaged at every
// start: it is kept once for each damage, not once for each start.
TEST_F(DataSetTest, ADamagedPuzzleFileIsKeptOncePerDamage) {
  Install(6);
  const auto copies = [&] {
    std::vector<std::string> names;
    for (const std::string& name : FolderFiles()) {
      if (name.find(".damaged") != std::string::npos) names.push_back(name);
    }
    return names;
  };
  CutBefore(folder_.File("puzzles.enc"), folder_.File("data.idx"), "\tLevel=", 5);
  for (int start = 1; start <= 3; ++start) {
    SCOPED_TRACE(testing::Message() << "start " << start);
    testing::internal::CaptureStderr();
    LoadSet()->Save();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(copies(), (std::vector<std::string>{"data.idx.damaged", "puzzles.enc.damaged"}));
    if (start > 1) {
      EXPECT_EQ(err, "The data file " + folder_.File("puzzles.enc") + " was damaged; its copy " +
                         folder_.File("puzzles.enc.damaged") + " holds the same damage\n");
    }
  }
  // Other damage is another copy, and it too is kept once.
  CutBefore(folder_.File("puzzles.enc"), folder_.File("data.idx"), "\tLevel=", 2);
  const std::string cutText = TextOf(folder_.File("puzzles.enc"), folder_.File("data.idx"));
  for (int start = 1; start <= 2; ++start) {
    LoadSet()->Save();
    EXPECT_EQ(copies(), (std::vector<std::string>{"data.idx.damaged", "data.idx.damaged-2",
                                                  "puzzles.enc.damaged", "puzzles.enc.damaged-2"}));
  }
  EXPECT_EQ(TextOf(folder_.File("puzzles.enc.damaged-2"), folder_.File("data.idx.damaged-2")), cutText);
}

// A commit marker is acted on only when every file it names is there, new: still
// under its temporary name or already in place. Any other marker (left from another
// save, copied in, or one whose new files are not all there) is dropped, and no store
// is renamed over or deleted for it.
TEST_F(DataSetTest, OnlyASaveWhoseNewFilesAreAllThereIsFinished) {
  struct Case {
    const char* what;
    // Leaves the marker (and whatever else) in the folder of a set saved with "Ann".
    std::function<void()> prepare;
  };
  const std::string noProfiles = "highscores.enc\noptions.enc\npuzzles.enc\ndata.idx\n";
  std::string staleMarker;  // a whole marker of an earlier save without players
  // Stops the save the hook is set on once its marker is in place.
  auto stopAtCommit = [&](DataSet& set) {
    set.SetSaveStepHook([&](int) {
      if (std::filesystem::exists(folder_.File("save.commit"))) throw SaveInterrupted{};
    });
  };
  const Case cases[] = {
      {"a marker naming a set without profiles, nothing beside it",
       [&] { WriteBytes(folder_.File("save.commit"), noProfiles); }},
      {"the same with part of its new files",
       [&] {
         WriteBytes(folder_.File("save.commit"), noProfiles);
         WriteBytes(folder_.File("highscores.enc.new"), ReadBytes(folder_.File("highscores.enc")));
         WriteBytes(folder_.File("options.enc.new"), "half a file");
       }},
      {"a whole marker left from an earlier save",
       [&] { WriteBytes(folder_.File("save.commit"), staleMarker); }},
      {"a save stopped at its commit, one of its new files gone since",
       [&] {
         auto set = LoadSet();
         set->GetProfiles()->AddPlayer("Bob");
         set->GetOptions()->SetAll(10, 20, 0, 32, 0, 2, 1, 0);
         stopAtCommit(*set);
         EXPECT_THROW(set->Save(), SaveInterrupted);
         std::filesystem::remove(folder_.File("options.enc.new"));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(folder_.Folder());
    std::filesystem::create_directories(folder_.Folder());
    Install();
    {
      auto set = LoadSet();
      stopAtCommit(*set);
      EXPECT_THROW(set->Save(), SaveInterrupted);
      staleMarker = ReadBytes(folder_.File("save.commit"));
      EXPECT_NE(staleMarker.find("-profiles.enc"), std::string::npos) << "a marker of a save without players";
    }
    const std::string content = Content(*InstalledWithAPlayer());
    c.prepare();
    auto set = LoadSet();
    EXPECT_TRUE(Content(*set) == content);
    EXPECT_EQ(set->GetProfiles()->GetPlayerName(0), "Ann");
    EXPECT_EQ(FolderFiles(), (std::vector<std::string>{"data.idx", "highscores.enc", "options.enc",
                                                       "profiles.enc", "puzzles.enc"}));
  }
}

// A marker that cannot be read through (a pipe) does not hold up the start.
// A folder with something in it where the marker goes cannot be removed as a file: it
// is moved aside, and the set loads as it was.
TEST_F(DataSetTest, AMarkerThatIsAFolderIsMovedAside) {
  const std::string content = Content(*InstalledWithAPlayer());
  const std::string marker = folder_.File("save.commit");
  std::filesystem::create_directories(marker + "/inside");
  std::shared_ptr<DataSet> set;
  ASSERT_NO_THROW(set = LoadSet());
  EXPECT_TRUE(Content(*set) == content);
  EXPECT_FALSE(std::filesystem::exists(marker));
  EXPECT_TRUE(std::filesystem::is_directory(marker + ".damaged/inside"));
  ASSERT_NO_THROW(set->Save());
  EXPECT_TRUE(Content(*LoadSet()) == content) << "the next save writes its marker as usual";
}

TEST_F(DataSetTest, AMarkerThatIsAPipeIsDroppedWithoutWaiting) {
  const std::string content = Content(*InstalledWithAPlayer());
  const std::string marker = folder_.File("save.commit");
  ASSERT_EQ(::mkfifo(marker.c_str(), 0644), 0);
  std::shared_ptr<DataSet> set;
  ASSERT_TRUE(FinishesPromptly([&] { set = LoadSet(); }, marker));
  EXPECT_TRUE(Content(*set) == content);
  EXPECT_FALSE(std::filesystem::exists(marker));
}
