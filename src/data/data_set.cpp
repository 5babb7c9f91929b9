#include "data/data_set.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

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
  for (const std::string& file : StoreFiles()) RemoveFile(PathOf(file) + kTempSuffix);
  RemoveFile(PathOf(kCodeTableFile) + kTempSuffix);
  RemoveFile(PathOf(kCommitFile) + kTempSuffix);
}

void DataSet::Save() {
  step_ = 0;
  Recover();  // settles what an earlier failed save of this run left behind

  std::vector<std::string> written;
  auto writeTemp = [&](const std::string& file, const std::function<void(const std::string&)>& write) {
    const std::string temp = PathOf(file) + kTempSuffix;
    write(temp);
    SyncPath(temp, false);
    written.push_back(file);
    Step();
  };
  writeTemp(kHighscoresFile, [&](const std::string& p) { highscores_->Save(p, *codeTable_); });
  writeTemp(kOptionsFile, [&](const std::string& p) { options_->Save(p, *codeTable_); });
  if (profiles_->GetPlayerCount() > 0) {
    writeTemp(kProfilesFile, [&](const std::string& p) { profiles_->Save(p, *codeTable_); });
  }
  writeTemp(kPuzzlesFile, [&](const std::string& p) { puzzles_->Save(p, *codeTable_); });
  writeTemp(kCodeTableFile, [&](const std::string& p) { codeTable_->SaveTable(p); });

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
}

void DataSet::Recover() {
  const std::string markerPath = PathOf(kCommitFile);
  if (FileHandler::FileExists(markerPath)) {
    std::vector<std::string> listed;
    std::ifstream marker(markerPath, std::ios::binary);
    for (std::string line; std::getline(marker, line);) listed.push_back(line);
    marker.close();
    auto isListed = [&](const std::string& f) {
      return std::find(listed.begin(), listed.end(), f) != listed.end();
    };
    // A marker that does not name the table was not written by a save; ignore it.
    if (isListed(kCodeTableFile)) {
      std::vector<std::string> files = StoreFiles();
      files.push_back(kCodeTableFile);
      for (const std::string& file : files) {
        const std::string temp = PathOf(file) + kTempSuffix;
        if (isListed(file)) {
          if (FileHandler::FileExists(temp)) RenameFile(temp, PathOf(file));
        } else {
          RemoveFile(PathOf(file));  // not part of the new set: left over from the old table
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
