// Saves killed at random moments: a child saving both settings files in a loop is killed 100 times;
// after every kill each file is a whole version (the old or the new one, never torn or lost), the
// next start loads it, and the temporary file the kill left is gone once the folder is opened.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/settings.h"

extern char** environ;

namespace dk {
namespace {

namespace fs = std::filesystem;

std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The value a whole settings file holds; -1 for a file that is not one.
long whole_version(const std::string& text) {
  static const std::regex form("\\[Score\\]\nScore2 = ([0-9]+)\n");
  std::smatch m;
  return std::regex_match(text, m, form) ? std::stol(m[1]) : -1;
}

// Starts the saver with its output into a pipe; the pid, and the pipe's reading end in `ready`.
pid_t start_saver(const fs::path& dir, int& ready) {
  int fds[2];
  if (pipe(fds) != 0) return 0;
  std::string program = DOKUN_SAVER, folder = dir.string();
  char* argv[] = {program.data(), folder.data(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv, environ) != 0) pid = 0;
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  ready = fds[0];
  return pid;
}

std::vector<std::string> temporary_files(const fs::path& dir) {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().filename().string().find(".tmp") != std::string::npos) out.push_back(e.path().filename().string());
  return out;
}

TEST(KilledSaves, LeaveEveryFileWholeAndLoadable) {
  const fs::path dir = fs::temp_directory_path() / ("dokun-kill-" + std::to_string(getpid()));
  fs::remove_all(dir);
  std::mt19937 random(20261227);
  std::uniform_int_distribution<int> delay_us(0, 4000);
  long last[2] = {0, 0};
  int inside_a_save = 0;
  const char* files[2] = {"Settings.ini", "Settingsx.ini"};
  constexpr int kKills = 100;
  for (int kill_no = 0; kill_no < kKills; ++kill_no) {
    SCOPED_TRACE("kill " + std::to_string(kill_no + 1));
    int ready = -1;
    const pid_t pid = start_saver(dir, ready);
    ASSERT_NE(pid, 0);
    char byte = 0;
    ASSERT_EQ(read(ready, &byte, 1), 1) << "the saver never saved";
    close(ready);
    std::this_thread::sleep_for(std::chrono::microseconds(delay_us(random)));
    ASSERT_EQ(kill(pid, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status));
    if (!temporary_files(dir).empty()) ++inside_a_save;

    for (int f = 0; f < 2; ++f) {
      const long v = whole_version(read_file(dir / files[f]));
      ASSERT_GE(v, 0) << files[f] << " is torn: " << read_file(dir / files[f]);
      EXPECT_GE(v, last[f] + 1) << files[f] << " lost a save";  // the start loaded last[f] and saved on
      last[f] = v;
    }
    // The next start: it opens the folder, which clears what the kill left, and loads both values.
    SettingsStore next{dir};
    EXPECT_TRUE(temporary_files(dir).empty());
    for (int f = 0; f < 2; ++f) EXPECT_EQ(next.read_number(files[f], "Score", "Score2", -1), last[f]);
  }
  // Most kills fall inside a save (between its temporary file and the rename); the rest between two.
  RecordProperty("kills_inside_a_save", inside_a_save);
  std::cout << kKills << " kills, " << inside_a_save << " of them inside a save; last values " << last[0] << ", "
            << last[1] << "\n";
  EXPECT_GT(inside_a_save, 0);

  // The program itself starts on what the last kill left: the keyboard screen loads the theme.
  const fs::path trace = dir / "trace.jsonl", script = dir / "room0.txt";
  std::ofstream(script) << "0 touch_down 0 400 240\n1 touch_up 0\n3 dump\n";
  const std::string cmd = std::string(DOKUN_BINARY) + " --headless --frames 4 --data-dir " + dir.string() +
                          " --input " + script.string() + " --trace " + trace.string();
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  EXPECT_NE(read_file(trace).find("\"renk\":" + std::to_string(last[0]) + ","), std::string::npos) << read_file(trace);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace dk
