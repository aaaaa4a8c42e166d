// Two programs saving into one folder at once, each starting over and over: in two PID namespaces
// (as in containers and sandboxes, where both may have the same process number) where the machine
// lets the test make them, and as two programs whose temporary names come from the same source.
// Neither takes the other's temporary file or removes it: every read of the file finds a whole
// version, no save fails, and nothing is left behind.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/settings_kill/saves.h"

namespace dk {
namespace {

namespace fs = std::filesystem;

constexpr long kSaves = 1000;  // each program's starts, each with one save

// The command that runs a program in a PID namespace of its own, or nothing where the machine does
// not allow one.
std::vector<std::string> own_pid_namespace() {
  for (const char* command : {"unshare --pid --fork", "unshare --user --map-root-user --pid --fork"}) {
    const std::string probe = std::string(command) + " true >/dev/null 2>&1";
    if (std::system(probe.c_str()) == 0) {
      std::vector<std::string> words;
      std::string w;
      for (const char* c = command;; ++c) {
        if (*c == ' ' || *c == '\0') {
          words.push_back(w);
          w.clear();
          if (*c == '\0') break;
        } else {
          w += *c;
        }
      }
      return words;
    }
  }
  return {};
}

struct Run {
  pid_t pid = 0;
  int out = -1;
};

void two_programs_on_one_folder(const std::vector<std::string>& prefix, const std::vector<std::string>& seed) {
  const fs::path dir = fs::temp_directory_path() / ("dokun-two-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  Run runs[2];
  for (int id = 1; id <= 2; ++id) {
    std::vector<std::string> args = prefix;
    args.insert(args.end(), {DOKUN_SAVER, dir.string(), std::to_string(kSaves), std::to_string(id)});
    args.insert(args.end(), seed.begin(), seed.end());
    runs[id - 1].pid = test::start_with_output(args, runs[id - 1].out);
    ASSERT_NE(runs[id - 1].pid, 0);
  }
  // Read the file as a third program would, all the while the two save.
  long reads = 0, torn = 0;
  int status[2] = {-1, -1};
  for (int running = 2; running > 0;) {
    std::error_code ec;
    if (fs::exists(dir / "Settings.ini", ec)) {
      ++reads;
      const std::string text = test::read_file(dir / "Settings.ini");
      if (test::whole_version(text) < 0) {
        if (torn++ == 0) ADD_FAILURE() << "a torn read: " << text;
      }
    }
    for (int r = 0; r < 2; ++r)
      if (status[r] == -1 && waitpid(runs[r].pid, &status[r], WNOHANG) == runs[r].pid) --running;
  }
  for (int r = 0; r < 2; ++r) {
    std::string failed = test::drain(runs[r].out);
    if (!failed.empty() && failed.back() == '\n') failed.pop_back();
    EXPECT_TRUE(WIFEXITED(status[r]) && WEXITSTATUS(status[r]) == 0)
        << "program " << r + 1 << " (wait status " << status[r] << ") says " << failed << " of " << kSaves
        << " saves failed";
  }
  std::cout << reads << " reads while two programs saved " << kSaves << " times each, " << torn << " torn\n";
  EXPECT_EQ(torn, 0);
  EXPECT_GT(reads, 0);
  const long last = test::whole_version(test::read_file(dir / "Settings.ini"));
  EXPECT_TRUE(last == 1000000 + kSaves || last == 2000000 + kSaves) << last;
  EXPECT_EQ(test::temporary_files(dir), std::vector<std::string>{});
  fs::remove_all(dir);
}

TEST(TwoPrograms, InTwoPidNamespacesNeitherTearsTheOthersSaves) {
  const auto prefix = own_pid_namespace();
  if (prefix.empty()) GTEST_SKIP() << "this machine allows no PID namespace (unshare); the test of two programs "
                                      "with the same temporary-name source stands for it";
  two_programs_on_one_folder(prefix, {});
}

TEST(TwoPrograms, WithTheSameTemporaryNamesNeitherTearsTheOthersSaves) { two_programs_on_one_folder({}, {"7"}); }

}  // namespace
}  // namespace dk
