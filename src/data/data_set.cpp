#include "data/data_set.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>

#include "data/block_text.h"
#include "data/code_table.h"
#include "data/highscores.h"
#include "data/options.h"
#include "data/profiles.h"
#include "data/puzzles.h"
#include "foundation/file_handler.h"
#include "platform/error.h"

namespace fs = std::filesystem;

namespace {

// Flushes a file's (or a folder's) content to the disk. A folder is flushed so
// that the renames and removals in it are on disk too.
void SyncPath(const std::string& path, bool folder) {
  const int fd = ::open(path.empty() ? "." : path.c_str(), folder ? (O_RDONLY | O_DIRECTORY) : O_RDONLY);
  if (fd < 0) {
    if (folder) return;  // some file systems cannot open folders; the renames still happen in order
    throw GameError("Cannot flush data file " + path);
  }
  const int result = ::fsync(fd);
  ::close(fd);
  if (result != 0 && !folder) throw GameError("Cannot flush data file " + path);
}

void RenameFile(const std::string& from, const std::string& to) {
  std::error_code error;
  fs::rename(from, to, error);
  if (error) throw GameError("Cannot rename data file " + from + " to " + to);
}

void RemoveFile(const std::string& path) {
  std::error_code error;
  fs::remove(path, error);
  if (error) throw GameError("Cannot remove data file " + path);
}

}  // namespace

std::shared_ptr<DataSet> DataSet::Create(const std::string& folder) {
  auto set = std::make_shared<DataSet>();
  set->folder_ = folder;
  set->codeTable_ = CodeTable::Create();
  set->highscores_ = Highscores::Create();
  set->options_ = Options::Create();
  set->profiles_ = Profiles::Create();
  set->puzzles_ = Puzzles::Create();
  return set;
}

const std::vector<std::string>& DataSet::StoreFiles() {
  static const std::vector<std::string> files = {kHighscoresFile, kOptionsFile, kProfilesFile, kPuzzlesFile};
  return files;
}

void DataSet::ConfigureCodeTable(CodeTable& codeTable) {
  codeTable.SeedRandom();
  codeTable.SetRange(kCodeMin, kCodeMax);
  codeTable.SetPrecision(kCodePrecision);
  codeTable.SetKey(kDataKey);
}

DataSet::LoadResult DataSet::Load() {
  Recover();
  ConfigureCodeTable(*codeTable_);
  const bool anyStore = std::any_of(StoreFiles().begin(), StoreFiles().end(),
                                    [&](const std::string& f) { return FileHandler::FileExists(PathOf(f)); });
  // Without any store file there is nothing to decipher, and no table is needed.
  if (anyStore || FileHandler::FileExists(PathOf(kCodeTableFile)))
    codeTable_->LoadTable(PathOf(kCodeTableFile));

  highscores_->Load(PathOf(kHighscoresFile), *codeTable_);
  options_->Load(PathOf(kOptionsFile), *codeTable_);
  profiles_->Load(PathOf(kProfilesFile), *codeTable_);
  if (!FileHandler::FileExists(PathOf(kPuzzlesFile))) return LoadResult::kPuzzlesMissing;
  puzzles_->Load(PathOf(kPuzzlesFile), *codeTable_);

  options_->ClampPlayerIndex(profiles_->GetPlayerCount());
  codeTable_->Generate();
  return LoadResult::kLoaded;
}

void DataSet::Step() {
  ++step_;
  if (stepHook_) stepHook_(step_);
}

void DataSet::RemoveTempFiles() const {
  // Without a commit the temporary files are never read, so one that cannot be
  // removed (a folder gone read-only) must not stop the old set from loading. A save
  // that then cannot write over it fails and says so.
  auto removeIfPossible = [](const std::string& path) {
    std::error_code error;
    fs::remove(path, error);
  };
  for (const std::string& file : StoreFiles()) removeIfPossible(PathOf(file) + kTempSuffix);
  removeIfPossible(PathOf(kCodeTableFile) + kTempSuffix);
  removeIfPossible(PathOf(kCommitFile) + kTempSuffix);
}

void DataSet::KeepDamagedFiles() {
  if (damageKept_) return;
  const std::pair<const char*, const EncodedStore*> stores[] = {{kHighscoresFile, highscores_.get()},
                                                                {kOptionsFile, options_.get()},
                                                                {kProfilesFile, profiles_.get()},
                                                                {kPuzzlesFile, puzzles_.get()}};
  std::vector<std::string> damaged;
  for (const auto& [file, store] : stores) {
    if (store->LoadedWithDamage() && FileHandler::FileExists(PathOf(file))) damaged.emplace_back(file);
  }
  if (damaged.empty()) {
    damageKept_ = true;
    return;
  }
  // One suffix for the files and their table, free for all of them.
  auto taken = [&](const std::string& suffix) {
    if (FileHandler::FileExists(PathOf(kCodeTableFile) + suffix)) return true;
    return std::any_of(damaged.begin(), damaged.end(),
                       [&](const std::string& f) { return FileHandler::FileExists(PathOf(f) + suffix); });
  };
  std::string suffix = kDamagedSuffix;
  for (int n = 2; taken(suffix); ++n) suffix = std::string(kDamagedSuffix) + "-" + std::to_string(n);
  auto copy = [&](const std::string& file) {
    std::error_code error;
    fs::copy_file(PathOf(file), PathOf(file) + suffix, error);
    if (error) throw GameError("Cannot keep a copy of the damaged data file " + PathOf(file));
    damagedCopies_.push_back(PathOf(file) + suffix);
  };
  for (const std::string& file : damaged) {
    copy(file);
    std::fprintf(stderr, "The data file %s was damaged; it is kept as %s%s\n", PathOf(file).c_str(),
                 PathOf(file).c_str(), suffix.c_str());
  }
  if (FileHandler::FileExists(PathOf(kCodeTableFile))) {
    copy(kCodeTableFile);
    std::fprintf(stderr, "Its code table is kept as %s%s\n", PathOf(kCodeTableFile).c_str(), suffix.c_str());
  }
  std::fflush(stderr);
  damageKept_ = true;
}

DataSet::~DataSet() {
  {
    std::lock_guard<std::mutex> lock(queueMutex_);
    stopping_ = true;
  }
  queueChanged_.notify_all();
  if (writer_.joinable()) writer_.join();
}

DataSet::Snapshot DataSet::TakeSnapshot() {
  Snapshot snapshot;
  auto enciphered = [&](const EncodedStore& store) {
    return EncodedStore::Encipher(JoinBlockLines(store.TextLines()), *codeTable_);
  };
  snapshot.files.emplace_back(kHighscoresFile, enciphered(*highscores_));
  snapshot.files.emplace_back(kOptionsFile, enciphered(*options_));
  if (profiles_->GetPlayerCount() > 0) snapshot.files.emplace_back(kProfilesFile, enciphered(*profiles_));
  snapshot.files.emplace_back(kPuzzlesFile, puzzles_->LoadedWithDamage()
                                                ? EncodedStore::Encipher(puzzles_->LoadedText(), *codeTable_)
                                                : enciphered(*puzzles_));
  snapshot.files.emplace_back(kCodeTableFile, CodeTable::ScrambleTable(codeTable_->GetCodeTable()));
  std::lock_guard<std::mutex> lock(queueMutex_);
  snapshot.serial = nextSerial_++;
  return snapshot;
}

void DataSet::Save() {
  const Snapshot snapshot = TakeSnapshot();
  {
    std::lock_guard<std::mutex> lock(queueMutex_);
    pending_.reset();  // older than this one
  }
  queueChanged_.notify_all();
  std::lock_guard<std::mutex> files(fileMutex_);
  Write(snapshot);
}

void DataSet::SaveInBackground() {
  Snapshot snapshot = TakeSnapshot();
  {
    std::lock_guard<std::mutex> lock(queueMutex_);
    pending_ = std::move(snapshot);
    if (!writer_.joinable()) writer_ = std::thread([this] { WriterLoop(); });
  }
  queueChanged_.notify_all();
}

void DataSet::WaitForBackgroundSaves() {
  std::unique_lock<std::mutex> lock(queueMutex_);
  queueChanged_.wait(lock, [this] { return !pending_ && !writing_; });
}

void DataSet::WriterLoop() {
  std::unique_lock<std::mutex> lock(queueMutex_);
  while (true) {
    queueChanged_.wait(lock, [this] { return pending_ || stopping_; });
    if (!pending_) return;  // stopping, with everything written
    const Snapshot snapshot = std::move(*pending_);
    pending_.reset();
    writing_ = true;
    lock.unlock();
    try {
      std::lock_guard<std::mutex> files(fileMutex_);
      Write(snapshot);
    } catch (const std::exception& error) {
      std::fprintf(stderr, "%s\n", error.what());
      std::fflush(stderr);
    }
    lock.lock();
    writing_ = false;
    queueChanged_.notify_all();
  }
}

void DataSet::Write(const Snapshot& snapshot) {
  if (snapshot.serial <= writtenSerial_) return;  // Save wrote newer content meanwhile
  step_ = 0;
  Recover();  // settles what an earlier failed save of this run left behind
  KeepDamagedFiles();

  std::vector<std::string> written;
  for (const auto& [file, codes] : snapshot.files) {
    const std::string temp = PathOf(file) + kTempSuffix;
    auto out = FileHandler::Create();
    out->OpenWrite(temp);
    for (int32_t code : codes) out->WriteInt(code);
    out->Close();
    SyncPath(temp, false);
    written.push_back(file);
    Step();
  }

  // The commit point: once the marker is in place the new set is complete on disk.
  const std::string markerTemp = PathOf(kCommitFile) + kTempSuffix;
  {
    std::ofstream marker(markerTemp, std::ios::binary | std::ios::trunc);
    for (const std::string& file : written) marker << file << "\n";
    marker.flush();
    if (!marker) throw GameError("Cannot write data file " + markerTemp);
  }
  SyncPath(markerTemp, false);
  RenameFile(markerTemp, PathOf(kCommitFile));
  SyncPath(folder_, true);
  Step();

  Recover();
  Step();
  writtenSerial_ = snapshot.serial;
}

bool DataSet::IsCompleteMarker(const std::vector<std::string>& listed) {
  // A save always writes these four; only the profile file may be left out.
  const char* const always[] = {kHighscoresFile, kOptionsFile, kPuzzlesFile, kCodeTableFile};
  auto isListed = [&](const std::string& f) {
    return std::find(listed.begin(), listed.end(), f) != listed.end();
  };
  for (const char* file : always) {
    if (!isListed(file)) return false;
  }
  // Every name must be one of the set's own files.
  return std::all_of(listed.begin(), listed.end(), [](const std::string& f) {
    return f == kCodeTableFile ||
           std::find(StoreFiles().begin(), StoreFiles().end(), f) != StoreFiles().end();
  });
}

void DataSet::Recover() {
  const std::string markerPath = PathOf(kCommitFile);
  if (FileHandler::FileExists(markerPath)) {
    std::vector<std::string> listed;
    std::ifstream marker(markerPath, std::ios::binary);
    for (std::string line; std::getline(marker, line);) listed.push_back(line);
    marker.close();
    // A marker that does not name a whole set was not written by a finished save;
    // acting on it would delete the files it leaves out, so it is ignored.
    if (IsCompleteMarker(listed)) {
      std::vector<std::string> files = StoreFiles();
      files.emplace_back(kCodeTableFile);
      for (const std::string& file : files) {
        const std::string temp = PathOf(file) + kTempSuffix;
        const bool isListed = std::find(listed.begin(), listed.end(), file) != listed.end();
        if (isListed) {
          if (FileHandler::FileExists(temp)) RenameFile(temp, PathOf(file));
        } else {
          RemoveFile(
              PathOf(file));  // the profile file of a set without players: left over from the old table
        }
        Step();
      }
      SyncPath(folder_, true);
    }
    RemoveFile(markerPath);
    SyncPath(folder_, true);
  }
  RemoveTempFiles();
}
