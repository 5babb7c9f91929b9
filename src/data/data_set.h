#pragma once
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

class CodeTable;
class Highscores;
class Options;
class Profiles;
class Puzzles;

// The four stores and their code table as one set of files in a data folder
// ("Data/"): "highscores.enc", "options.enc", "profiles.enc", "puzzles.enc" and
// "data.idx". Every run reads the set with the table the previous run wrote, then
// switches to a fresh table with which the whole set is written, at exit and whenever
// the game commits a change on the way.
//
// Saving is crash-safe. Each file is first written under a temporary name
// ("<name>.new") and flushed to disk; then a commit marker ("save.commit", itself
// written under a temporary name and renamed into place) lists the files of the
// new set with the size and hash of each; only then are the temporary files renamed
// over the old ones and the marker removed. Loading first finishes a save whose
// marker accounts for every file of a whole set (each one waiting or already in
// place) and throws away the temporary files of one that never reached its marker,
// so an interruption at any point leaves either the whole old set or the whole new
// set, never files enciphered with two different tables. A marker that accounts for
// less is dropped and changes no file.
class DataSet {
 public:
  enum class LoadResult {
    kLoaded,
    // "puzzles.enc" is missing: the game cannot run.
    kPuzzlesMissing,
  };

  // The data-file key and the code range every table is drawn from.
  static constexpr int32_t kDataKey = 0x5C7A;
  static constexpr int32_t kCodePrecision = 4;
  static constexpr int32_t kCodeMin = 1000000;
  static constexpr int32_t kCodeMax = 1900000000;

  static constexpr const char* kHighscoresFile = "highscores.enc";
  static constexpr const char* kOptionsFile = "options.enc";
  static constexpr const char* kProfilesFile = "profiles.enc";
  static constexpr const char* kPuzzlesFile = "puzzles.enc";
  static constexpr const char* kCodeTableFile = "data.idx";
  static constexpr const char* kCommitFile = "save.commit";
  static constexpr const char* kTempSuffix = ".new";
  static constexpr const char* kDamagedSuffix = ".damaged";

  // folder ends with "/" (or is empty for the working folder).
  static std::shared_ptr<DataSet> Create(const std::string& folder = "Data/");
  DataSet() = default;
  // Waits for the background writes still to come.
  ~DataSet();
  DataSet(const DataSet&) = delete;
  DataSet& operator=(const DataSet&) = delete;

  // Checks the folder (missing, not a folder, a loop of links or unreadable: a
  // GameError saying so), sets the table up (seeded from the clock, range,
  // precision 4, the data key), recovers an interrupted save, reads the table and the stores in the order
  // high scores, options, profiles, puzzles, brings the player index into the player list, and generates the
  // fresh table for this run's saves. Missing high-score or options files give the defaults, a missing
  // profile file an empty list. A damaged file raises its store's error; a missing or short table file while
  // store files exist raises an error naming it. A store file that is not a regular
  // file or is far too large is refused unread as damaged (see EncodedStore);
  // the puzzles cannot be done without, so a refused puzzle file raises an error.
  LoadResult Load();
  // Writes the whole set with the current table (see the class comment). With no
  // player the profile file is left out of the new set, and so removed. Before the
  // first save over a store that loaded with damage, the damaged file is kept beside
  // it as "<name>.damaged" with the table it was written with as "data.idx.damaged"
  // (numbered above the copies there already), and standard error says so; a file
  // whose newest copy holds the same damaged text is not copied again. A refused
  // file is moved aside under that name instead. The puzzle store, which play never
  // changes, is written as the text it was read as, never from a repaired copy.
  void Save();
  // Save's content as it is now, written to disk by a thread of the set's own, so the
  // caller does not wait for the disk (a whole write with its flushes takes tens of
  // milliseconds). A request still waiting is replaced by a newer one; Save waits for
  // a write under way, and no content older than the last written one is written
  // after it. A background write that fails is reported on standard error.
  void SaveInBackground();
  // Returns once no background write is waiting or under way.
  void WaitForBackgroundSaves();
  // The copies Save kept of damaged files, as paths (tests, messages).
  const std::vector<std::string>& DamagedCopies() const { return damagedCopies_; }
  // Finishes or rolls back an interrupted save; Load calls it first.
  void Recover();

  // Sets the code table up for this folder's files, without reading anything.
  static void ConfigureCodeTable(CodeTable& codeTable);

  std::string PathOf(const std::string& file) const { return folder_ + file; }
  const std::string& GetFolder() const { return folder_; }
  std::shared_ptr<CodeTable> GetCodeTable() const { return codeTable_; }
  std::shared_ptr<Highscores> GetHighscores() const { return highscores_; }
  std::shared_ptr<Options> GetOptions() const { return options_; }
  std::shared_ptr<Profiles> GetProfiles() const { return profiles_; }
  std::shared_ptr<Puzzles> GetPuzzles() const { return puzzles_; }

  // Called after every step of a save that changes the disk, with a step number from 1
  // (on the writer thread for a background save). Tests throw from it to stop a save
  // at each point, as a crash would.
  void SetSaveStepHook(std::function<void(int step)> hook) { stepHook_ = std::move(hook); }

 private:
  // The commit marker: one line "<file> <size> <hash>" per file of the new set, and
  // "-<file>" for a store the set leaves out (a marker of an older form lists names
  // only).
  struct CommitEntry {
    std::string file;
    std::string fingerprint;  // "<size> <hash>"; empty in the older form
  };
  struct CommitMarker {
    std::vector<CommitEntry> written;
    std::vector<std::string> removed;
  };
  static constexpr int64_t kMaxMarkerBytes = 4096;

  // Every file of one save with its codes, and its place in the order of requests.
  struct Snapshot {
    uint64_t serial = 0;
    std::vector<std::pair<std::string, std::vector<int32_t>>> files;
  };

  static const std::vector<std::string>& StoreFiles();
  // Whether a marker's names are those of a whole set, as a save writes them.
  static bool IsCompleteMarker(const std::vector<std::string>& listed);
  // An unreadable marker reads as empty.
  static CommitMarker ReadMarker(const std::string& path);
  // Whether the marker names a whole set whose every file is on disk, new: waiting
  // under its temporary name (those go to pending) or already in place.
  bool AccountsForEveryFile(const CommitMarker& marker, std::vector<std::string>& pending) const;
  void Step();
  Snapshot TakeSnapshot();
  // Writes the snapshot crash-safe unless a newer one is on disk; the caller holds
  // fileMutex_.
  void Write(const Snapshot& snapshot);
  void WriterLoop();
  void RemoveTempFiles() const;
  // Removes a marker that recovery is done with; a folder in its place is moved aside.
  void DropMarker(const std::string& markerPath) const;
  void KeepDamagedFiles();
  // Raises GameError when the folder is missing, not a folder or cannot be read.
  void CheckFolder() const;
  // ".damaged" for 1, ".damaged-<n>" above.
  static std::string CopySuffix(int n);
  // The number of the newest damaged copy of the file (0: none).
  int NewestCopyNumber(const std::string& file) const;
  // Whether that copy, read with the table kept beside it, holds exactly this text.
  bool NewestCopyHolds(const std::string& file, const std::string& text) const;

  std::string folder_;
  std::shared_ptr<CodeTable> codeTable_;
  std::shared_ptr<Highscores> highscores_;
  std::shared_ptr<Options> options_;
  std::shared_ptr<Profiles> profiles_;
  std::shared_ptr<Puzzles> puzzles_;
  std::function<void(int)> stepHook_;
  int step_ = 0;
  bool damageKept_ = false;
  std::vector<std::string> damagedCopies_;

  std::mutex fileMutex_;  // one save at a time on the folder's files
  uint64_t writtenSerial_ = 0;
  std::mutex queueMutex_;  // the fields below
  std::condition_variable queueChanged_;
  std::optional<Snapshot> pending_;
  uint64_t nextSerial_ = 1;
  bool writing_ = false;
  bool stopping_ = false;
  std::thread writer_;
};
