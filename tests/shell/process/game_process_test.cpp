// The built game as a process: each test runs it in a temporary copy of the program
// folder and checks its exit status, its standard error and what it left in Data/.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "data/data_set.h"

namespace {

namespace fs = std::filesystem;
using DataFiles = std::map<std::string, std::string>;

// Once the game holds its lock, time for it to reach its main loop, so that the ends
// below mostly hit a running game (what they check does not depend on it).
constexpr auto kStartUp = std::chrono::milliseconds(1500);

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class GameFolder {
 public:
  GameFolder() {
    static int counter = 0;
    path_ = fs::temp_directory_path() /
            ("wimsels_process_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    fs::copy(WIMSELS_GAME_DIR, path_, fs::copy_options::recursive);
  }
  ~GameFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  GameFolder(const GameFolder&) = delete;
  GameFolder& operator=(const GameFolder&) = delete;

  const fs::path& Path() const { return path_; }
  // Every file of Data/ with its bytes; a Data/ that is no folder reads as what it is.
  DataFiles Data() const {
    DataFiles files;
    std::error_code ec;
    if (!fs::is_directory(path_ / "Data", ec)) return {{"<no folder>", ""}};
    for (const auto& entry : fs::directory_iterator(path_ / "Data", ec))
      files[entry.path().filename().string()] = ReadAll(entry.path());
    if (ec) return {{"<unreadable>", ""}};
    return files;
  }
  // The folder's data set loads without an error (and finds its puzzles).
  bool LoadsConsistentSet(std::string& why) const {
    try {
      auto set = DataSet::Create((path_ / "Data").string() + "/");
      if (set->Load() != DataSet::LoadResult::kLoaded) {
        why = "puzzles missing";
        return false;
      }
      return true;
    } catch (const std::exception& error) {
      why = error.what();
      return false;
    }
  }

 private:
  fs::path path_;
};

// One run of the game in a folder; standard error goes to a file beside it.
class GameProcess {
 public:
  // asOrdinaryUser: run as an ordinary user (nobody) when the tests run as root, for
  // whom no folder is unreadable.
  explicit GameProcess(const GameFolder& folder, const std::string& errName = "stderr.txt",
                       bool asOrdinaryUser = false)
      : errPath_(folder.Path().parent_path() / (folder.Path().filename().string() + "_" + errName)) {
    const std::string exe = (folder.Path() / "wimsels").string();
    pid_ = ::fork();
    if (pid_ == 0) {
      const int fd = ::open(errPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (fd >= 0) ::dup2(fd, STDERR_FILENO);
      if (asOrdinaryUser && ::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(126);
      const int devnull = ::open("/dev/null", O_WRONLY);
      if (devnull >= 0) ::dup2(devnull, STDOUT_FILENO);
      // Headless drivers, whatever the test runner passed on.
      ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
      ::setenv("SDL_AUDIODRIVER", "dummy", 1);
      // Started from another folder: the game must move to its own.
      (void)::chdir("/");
      ::execl(exe.c_str(), exe.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
  }
  ~GameProcess() {
    if (running_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    std::error_code ec;
    fs::remove(errPath_, ec);
  }

  void Signal(int signal) const { ::kill(pid_, signal); }
  // True while this game holds the single-instance lock of the folder's Data/. It arms its signal
  // handlers before it takes the lock, so from then on SIGTERM is a close request
  // that the end handler answers, however far the start-up has come.
  bool HoldsLock(const fs::path& folder) const {
    struct stat st {};
    if (::stat((folder / "Data").c_str(), &st) != 0) return false;
    const std::string pid = " " + std::to_string(pid_) + " ";
    const std::string inode = ":" + std::to_string(st.st_ino) + " ";
    std::ifstream locks("/proc/locks");
    for (std::string line; std::getline(locks, line);) {
      if (line.find("FLOCK") != std::string::npos && line.find(pid) != std::string::npos &&
          line.find(inode) != std::string::npos)
        return true;
    }
    return false;
  }
  // Waits (however loaded the machine) until the game holds its lock, then kStartUp
  // more; false when it ended or never took the lock.
  bool WaitStarted(const GameFolder& folder) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!HoldsLock(folder.Path())) {
      if (Wait(std::chrono::milliseconds(0)) != -1 || std::chrono::steady_clock::now() > end) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::this_thread::sleep_for(kStartUp);
    return Wait(std::chrono::milliseconds(0)) == -1;
  }
  // The exit code, or 1000 + the signal that ended it, or -1 when it is still running
  // after the time-out.
  int Wait(std::chrono::milliseconds timeout = std::chrono::seconds(60)) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (true) {
      int status = 0;
      const pid_t r = ::waitpid(pid_, &status, WNOHANG);
      if (r == pid_) {
        running_ = false;
        if (WIFEXITED(status)) return WEXITSTATUS(status);
        if (WIFSIGNALED(status)) return 1000 + WTERMSIG(status);
        return -2;
      }
      if (std::chrono::steady_clock::now() > end) return -1;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  std::string Stderr() const { return ReadAll(errPath_); }

 private:
  fs::path errPath_;
  pid_t pid_ = -1;
  bool running_ = true;
};

void ExpectAllRewritten(const DataFiles& before, const DataFiles& after) {
  for (const auto& [name, bytes] : before) {
    ASSERT_TRUE(after.count(name)) << name << " went missing";
    EXPECT_NE(after.at(name), bytes) << name << " was not rewritten";
  }
  EXPECT_TRUE(after.count("options.enc")) << "the options were saved";
}

// What keeps the game from running ends it at once, with a message saying what is
// wrong and exit code 255, and nothing written.
TEST(GameProcess, EndsAtOnceOnBadStartUpFilesAndWritesNothing) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> prepare;  // on the program folder
    const char* message;                           // a fragment of standard error
    bool asOrdinaryUser = false;
  };
  const Case cases[] = {
      {"missing puzzles file", [](const fs::path& p) { fs::remove(p / "Data/puzzles.enc"); },
       "The puzzle file Data/puzzles.enc is missing; the game cannot run without it.\n"},
      {"damaged options file",
       [](const fs::path& p) {
         std::ofstream(p / "Data/options.enc", std::ios::binary) << "not an options file\r\n";
       },
       "Error in options file."},
      {"missing splash list", [](const fs::path& p) { fs::remove(p / "Splash/Splash.txt"); },
       "Splash/Splash.txt"},
      {"missing data folder", [](const fs::path& p) { fs::remove_all(p / "Data"); },
       "The data folder Data/ is missing; the game cannot run without it.\n"},
      {"data folder a plain file",
       [](const fs::path& p) {
         fs::remove_all(p / "Data");
         std::ofstream(p / "Data") << "not a folder";
       },
       "The data folder Data/ is not a folder; the game cannot run without it.\n"},
      {"data folder a loop of links",
       [](const fs::path& p) {
         fs::remove_all(p / "Data");
         fs::create_symlink("Data", p / "Data");
       },
       "The data folder Data/ is a loop of symbolic links; the game cannot run without it.\n"},
      {"data folder unreadable", [](const fs::path& p) { fs::permissions(p / "Data", fs::perms::none); },
       "The data folder Data/ cannot be read (Permission denied); the game cannot run without it.\n", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameFolder folder;
    c.prepare(folder.Path());
    const DataFiles before = folder.Data();
    GameProcess game(folder, "stderr.txt", c.asOrdinaryUser);
    EXPECT_EQ(game.Wait(), 255);
    EXPECT_NE(game.Stderr().find(c.message), std::string::npos) << game.Stderr();
    std::error_code ec;
    fs::permissions(folder.Path() / "Data", fs::perms::owner_all, ec);
    EXPECT_EQ(folder.Data(), before) << "nothing written";
  }
}

TEST(GameProcess, MissingFontMetricsEndQuietlyAfterSaving) {
  GameFolder folder;
  fs::remove(folder.Path() / "Fonts/Numbers.ini");
  const DataFiles before = folder.Data();
  GameProcess game(folder);
  // The fonts load after the splash pictures, a few seconds in.
  EXPECT_EQ(game.Wait(), 0);
  EXPECT_EQ(game.Stderr(), "");
  ExpectAllRewritten(before, folder.Data());
}

// A kill, and the terminal or the session going away (SIGHUP), end the game as its
// window's close button does.
TEST(GameProcess, TerminateOrHangUpWhileRunningSavesAndEndsWithZero) {
  for (int signal : {SIGTERM, SIGHUP}) {
    SCOPED_TRACE(strsignal(signal));
    GameFolder folder;
    const DataFiles before = folder.Data();
    GameProcess game(folder);
    ASSERT_TRUE(game.WaitStarted(folder)) << "ended by itself: " << game.Stderr();
    game.Signal(signal);
    EXPECT_EQ(game.Wait(), 0) << game.Stderr();
    EXPECT_EQ(game.Stderr(), "");
    ExpectAllRewritten(before, folder.Data());
    std::string why;
    EXPECT_TRUE(folder.LoadsConsistentSet(why)) << why;
  }
}

// A second copy that would write the same data files ends at once, whether it is
// started from the same program folder or from another one that shares the data
// folder through a link.
TEST(GameProcess, ASecondInstanceEndsAtOnceAndTouchesNothing) {
  for (bool sharedThroughALink : {false, true}) {
    SCOPED_TRACE(sharedThroughALink ? "another program folder, Data/ a link to the first one's"
                                    : "the same program folder");
    GameFolder folder;
    GameFolder other;
    if (sharedThroughALink) {
      fs::remove_all(other.Path() / "Data");
      fs::create_symlink(folder.Path() / "Data", other.Path() / "Data");
    }
    GameProcess first(folder, "first.txt");
    ASSERT_TRUE(first.WaitStarted(folder)) << first.Stderr();
    const DataFiles before = folder.Data();
    GameProcess second(sharedThroughALink ? other : folder, "second.txt");
    EXPECT_EQ(second.Wait(std::chrono::seconds(10)), 0) << "at once";
    EXPECT_EQ(second.Stderr(), "");
    EXPECT_EQ(folder.Data(), before);
    EXPECT_EQ(first.Wait(std::chrono::milliseconds(0)), -1) << "the first one runs on";
    first.Signal(SIGTERM);
    EXPECT_EQ(first.Wait(), 0);
  }
}

// Kills the game at a spread of moments after the request to end, before, inside and
// after its save (ending takes about 150 ms in a sanitizer build); every time, the
// folder must still hold a whole set (the old one or the new one) that the next start
// reads.
TEST(GameProcess, KilledDuringTheSaveTheNextStartStillLoadsAConsistentSet) {
  GameFolder folder;
  int caughtMidSave = 0;  // kills that left the temporary files of a save behind
  for (int delayMs : {0, 10, 20, 30, 45, 60, 75, 90, 110, 140}) {
    SCOPED_TRACE(testing::Message() << "killed " << delayMs << " ms after the request to end");
    GameProcess game(folder);
    ASSERT_TRUE(game.WaitStarted(folder)) << game.Stderr();
    game.Signal(SIGTERM);
    std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
    game.Signal(SIGKILL);
    const int code = game.Wait();
    EXPECT_TRUE(code == 0 || code == 1000 + SIGKILL) << code;
    for (const auto& [name, bytes] : folder.Data()) {
      if (name.ends_with(".new") || name == "save.commit") {
        ++caughtMidSave;
        break;
      }
    }
    std::string why;
    ASSERT_TRUE(folder.LoadsConsistentSet(why)) << why;
  }
  std::cout << "[ info ] " << caughtMidSave << " of 10 kills landed inside a save\n";
  GameProcess again(folder);
  ASSERT_TRUE(again.WaitStarted(folder)) << again.Stderr();
  again.Signal(SIGTERM);
  EXPECT_EQ(again.Wait(), 0) << again.Stderr();
}

}  // namespace
