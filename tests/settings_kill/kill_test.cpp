// Saves killed at random moments: a child saving both settings files in a loop is killed 100 times;
// after every kill each file is a whole version (the old or the new one, never torn or lost), the
// next start loads it, and the temporary file the kill left is gone once the folder is opened.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>

#include "platform/settings.h"
#include "tests/settings_kill/saves.h"

namespace dk {
namespace {

namespace fs = std::filesystem;
using test::read_file;
using test::temporary_files;
using test::whole_version;

// Starts the saver; the pid, and in `ready` the pipe it tells through that saves are under way.
pid_t start_saver(const fs::path& dir, int& ready) { return test::start_with_output({DOKUN_SAVER, dir.string()}, ready); }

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
