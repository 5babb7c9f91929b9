#include "data/data_set.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/block_text.h"
#include "data/code_table.h"
#include "data/highscores.h"
#include "data/options.h"
#include "data/profiles.h"
#include "data/puzzles.h"
#include "data/store_io.h"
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

// FNV-1a, 64 bits: enough to tell a file of the committed set from any other.
uint64_t ContentHash(const std::string& bytes) {
  uint64_t hash = 14695981039346656037ULL;
  for (char c : bytes) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ULL;
  }
  return hash;
}

// "<size> <hash>" of a file's bytes, as the commit marker records it.
std::string FingerprintOf(const std::string& bytes) {
  std::ostringstream text;
  text << bytes.size() << " " << std::hex << ContentHash(bytes);
  return text.str();
}

// The fingerprint of a file on disk; "" when it cannot be read.
std::string Fingerprint(const std::string& path) {
  if (!FileHandler::FileExists(path)) return "";
  try {
    const StoreFileRead file = ReadDataFile(path);
    return file.status == StoreFileRead::Status::kRead ? FingerprintOf(file.bytes) : "";
  } catch (const GameError&) {
    return "";
  }
}

// Whether the path names anything at all, a dangling link included.
bool PathPresent(const std::string& path) {
  std::error_code error;
  return fs::symlink_status(path, error).type() != fs::file_type::not_found && !error;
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

void DataSet::CheckFolder() const {
  const std::string path = folder_.empty() ? "." : folder_;
  std::string what;
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    const int error = errno;
    if (error == ENOENT) {
      what = "is missing";
    } else if (error == ELOOP) {
      what = "is a loop of symbolic links";
    } else if (error == ENOTDIR) {
      what = "is not a folder";
    } else {
      what = std::string("cannot be read (") + std::strerror(error) + ")";
    }
  } else if (!S_ISDIR(st.st_mode)) {
    what = "is not a folder";
  } else if (::access(path.c_str(), R_OK | X_OK) != 0) {
    what = std::string("cannot be read (") + std::strerror(errno) + ")";
  }
  if (!what.empty())
    throw GameError("The data folder " + path + " " + what + "; the game cannot run without it.");
}

DataSet::LoadResult DataSet::Load() {
  CheckFolder();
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

std::string DataSet::CopySuffix(int n) {
  return n <= 1 ? std::string(kDamagedSuffix) : std::string(kDamagedSuffix) + "-" + std::to_string(n);
}

int DataSet::NewestCopyNumber(const std::string& file) const {
  const std::string prefix = file + kDamagedSuffix;
  int newest = 0;
  std::error_code error;
  for (fs::directory_iterator it(folder_.empty() ? "." : folder_, error), end; !error && it != end;
       it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (name.rfind(prefix, 0) != 0) continue;
    const std::string rest = name.substr(prefix.size());
    if (rest.empty()) {
      newest = std::max(newest, 1);
    } else if (rest.size() > 1 && rest.size() < 10 && rest[0] == '-' &&
               std::all_of(rest.begin() + 1, rest.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      newest = std::max(newest, std::stoi(rest.substr(1)));
    }
  }
  return newest;
}

bool DataSet::NewestCopyHolds(const std::string& file, const std::string& text) const {
  const int newest = NewestCopyNumber(file);
  const std::string suffix = CopySuffix(newest);
  if (newest == 0 || !FileHandler::FileExists(PathOf(kCodeTableFile) + suffix)) return false;
  try {
    const StoreFileRead copy = ReadDataFile(PathOf(file) + suffix);
    if (copy.status != StoreFileRead::Status::kRead) return false;
    auto table = CodeTable::Create();
    ConfigureCodeTable(*table);
    table->LoadTable(PathOf(kCodeTableFile) + suffix);
    return EncodedStore::DecipherBytes(copy.bytes, *table) == text;
  } catch (const GameError&) {
    return false;  // a copy that cannot be read back is no copy of this damage
  }
}

void DataSet::KeepDamagedFiles() {
  if (damageKept_) return;
  const std::pair<const char*, const EncodedStore*> stores[] = {{kHighscoresFile, highscores_.get()},
                                                                {kOptionsFile, options_.get()},
                                                                {kProfilesFile, profiles_.get()},
                                                                {kPuzzlesFile, puzzles_.get()}};
  // A file read with damage is copied (the store writes its own text over it); a file
  // refused unread is moved aside whole, never read or copied (a pipe has no end, and
  // a huge file would fill the disk). A damaged file whose newest copy already holds
  // the same text (the puzzle file is written back as it was read) is kept once.
  std::vector<std::string> copied;
  std::vector<std::pair<std::string, std::string>> moved;  // file, why
  for (const auto& [file, store] : stores) {
    if (!store->LoadedWithDamage() || !PathPresent(PathOf(file))) continue;
    if (!store->Refusal().empty()) {
      moved.emplace_back(file, store->Refusal());
    } else if (NewestCopyHolds(file, store->LoadedText())) {
      std::fprintf(stderr, "The data file %s was damaged; its copy %s%s holds the same damage\n",
                   PathOf(file).c_str(), PathOf(file).c_str(), CopySuffix(NewestCopyNumber(file)).c_str());
    } else {
      copied.emplace_back(file);
    }
  }
  if (copied.empty() && moved.empty()) {
    std::fflush(stderr);
    damageKept_ = true;
    return;
  }
  // One suffix for the files and their table, above every copy there is (the newest
  // copy of a file is the one a later start compares with) and free for all of them.
  int n = NewestCopyNumber(kCodeTableFile);
  for (const auto& store : stores) n = std::max(n, NewestCopyNumber(store.first));
  auto taken = [&](const std::string& suffix) {
    if (PathPresent(PathOf(kCodeTableFile) + suffix)) return true;
    return std::any_of(std::begin(stores), std::end(stores),
                       [&](const auto& store) { return PathPresent(PathOf(store.first) + suffix); });
  };
  std::string suffix = CopySuffix(++n);
  while (taken(suffix)) suffix = CopySuffix(++n);
  auto copy = [&](const std::string& file) {
    std::error_code error;
    fs::copy_file(PathOf(file), PathOf(file) + suffix, error);
    if (error) throw GameError("Cannot keep a copy of the damaged data file " + PathOf(file));
    damagedCopies_.push_back(PathOf(file) + suffix);
  };
  for (const std::string& file : copied) {
    copy(file);
    std::fprintf(stderr, "The data file %s was damaged; it is kept as %s%s\n", PathOf(file).c_str(),
                 PathOf(file).c_str(), suffix.c_str());
  }
  // The table reads a copy back; a pipe, a device or a folder has nothing it could read.
  bool keepTable = !copied.empty();
  for (const auto& [file, why] : moved) {
    std::error_code error;
    keepTable = keepTable || fs::is_regular_file(PathOf(file), error);
    RenameFile(PathOf(file), PathOf(file) + suffix);
    damagedCopies_.push_back(PathOf(file) + suffix);
    std::fprintf(stderr, "%s; it is moved aside as %s%s\n", why.c_str(), PathOf(file).c_str(),
                 suffix.c_str());
  }
  if (keepTable && FileHandler::FileExists(PathOf(kCodeTableFile))) {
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

  // Each file of the new set with its fingerprint, as the marker records it.
  std::vector<std::pair<std::string, std::string>> written;
  bool withProfiles = false;
  for (const auto& [file, codes] : snapshot.files) {
    withProfiles = withProfiles || file == kProfilesFile;
    const std::string temp = PathOf(file) + kTempSuffix;
    auto out = FileHandler::Create();
    out->OpenWrite(temp);
    for (int32_t code : codes) out->WriteInt(code);
    out->Close();
    SyncPath(temp, false);
    // The bytes just written, as a later start reads them back.
    written.emplace_back(file, FingerprintOf(LittleEndianBytes(codes)));
    Step();
  }

  // The commit point: once the marker is in place the new set is complete on disk.
  const std::string markerTemp = PathOf(kCommitFile) + kTempSuffix;
  {
    std::ofstream marker(markerTemp, std::ios::binary | std::ios::trunc);
    for (const auto& [file, fingerprint] : written) marker << file << " " << fingerprint << "\n";
    // The profile file of a set without players is left over from the old table.
    if (!withProfiles) marker << "-" << kProfilesFile << "\n";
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

DataSet::CommitMarker DataSet::ReadMarker(const std::string& path) {
  CommitMarker marker;
  StoreFileRead file;
  try {
    file = ReadDataFile(path, kMaxMarkerBytes);
  } catch (const GameError&) {
    return marker;
  }
  if (file.status != StoreFileRead::Status::kRead) return marker;
  std::istringstream lines(file.bytes);
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line[0] == '-') {
      marker.removed.push_back(line.substr(1));
      continue;
    }
    const size_t blank = line.find(' ');
    marker.written.push_back(
        {line.substr(0, blank), blank == std::string::npos ? "" : line.substr(blank + 1)});
  }
  return marker;
}

bool DataSet::AccountsForEveryFile(const CommitMarker& marker, std::vector<std::string>& pending) const {
  std::vector<std::string> names;
  for (const auto& entry : marker.written) names.push_back(entry.file);
  if (!IsCompleteMarker(names)) return false;
  // What it removes is a store file the new set leaves out, never one it writes.
  for (const std::string& file : marker.removed) {
    if (std::find(StoreFiles().begin(), StoreFiles().end(), file) == StoreFiles().end() ||
        std::find(names.begin(), names.end(), file) != names.end() || file == kPuzzlesFile)
      return false;
  }
  const bool fingerprinted = !marker.written.front().fingerprint.empty();
  for (const auto& entry : marker.written) {
    if (entry.fingerprint.empty() == fingerprinted) return false;  // half of one form, half of the other
    const std::string temp = PathOf(entry.file) + kTempSuffix;
    if (!fingerprinted) {
      // A marker of the older form, without fingerprints: only a save whose new files
      // are all still there can be finished.
      if (!FileHandler::FileExists(temp)) return false;
      pending.push_back(entry.file);
    } else if (PathPresent(temp)) {
      if (Fingerprint(temp) != entry.fingerprint) return false;
      pending.push_back(entry.file);
    } else if (Fingerprint(PathOf(entry.file)) != entry.fingerprint) {
      return false;  // neither waiting nor in place: not the files this marker committed
    }
  }
  return fingerprinted || marker.removed.empty();
}

void DataSet::Recover() {
  const std::string markerPath = PathOf(kCommitFile);
  if (PathPresent(markerPath)) {
    // Only a save whose every new file is there, still waiting under its temporary
    // name or already in place (the marker records each one's size and hash), is
    // finished, and only then is anything removed. Any other marker was not written
    // by a save of this set (or not in full) and is dropped without touching a file.
    const CommitMarker marker = ReadMarker(markerPath);
    std::vector<std::string> pending;
    if (AccountsForEveryFile(marker, pending)) {
      std::vector<std::string> files = StoreFiles();
      files.emplace_back(kCodeTableFile);
      for (const std::string& file : files) {
        const bool isWritten = std::any_of(marker.written.begin(), marker.written.end(),
                                           [&](const CommitEntry& entry) { return entry.file == file; });
        if (!isWritten) continue;
        if (std::find(pending.begin(), pending.end(), file) != pending.end()) {
          RenameFile(PathOf(file) + kTempSuffix, PathOf(file));
        }
        Step();
      }
      for (const std::string& file : marker.removed) {
        RemoveFile(PathOf(file));
        Step();
      }
      SyncPath(folder_, true);
    }
    DropMarker(markerPath);
    SyncPath(folder_, true);
  }
  RemoveTempFiles();
}

void DataSet::DropMarker(const std::string& markerPath) const {
  std::error_code error;
  if (!fs::is_directory(fs::symlink_status(markerPath, error))) {
    RemoveFile(markerPath);
    return;
  }
  // A folder in the marker's place cannot be removed as a file when it holds anything;
  // moved aside, it keeps the set loadable and the next save's marker writable.
  int n = 1;
  while (PathPresent(markerPath + CopySuffix(n))) ++n;
  const std::string aside = markerPath + CopySuffix(n);
  RenameFile(markerPath, aside);
  std::fprintf(stderr, "The commit marker %s is a folder; it is moved aside as %s.\n", markerPath.c_str(),
               aside.c_str());
  std::fflush(stderr);
}
