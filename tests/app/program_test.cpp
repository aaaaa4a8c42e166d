// The dokun program itself, run as a process.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>

#include "app/game.h"
#include "tests/app/test_assets.h"

extern char** environ;

namespace dk {
namespace {

namespace fs = std::filesystem;
using test::lines_of;
using test::read_file;
using test::TempDir;
using test::write_file;

// The trace line of entering the screen the program starts on.
std::string first_screen_line() { return std::string(R"({"frame":0,"event":"room","room":")") + kFirstScreen + "\"}"; }

struct Result {
  int status = -1;
  std::string err;
};

std::vector<char*> c_list(std::vector<std::string>& v) {
  std::vector<char*> out;
  for (auto& s : v) out.push_back(s.data());
  out.push_back(nullptr);
  return out;
}

// The environment with `set` ("NAME=value") in it and the variables in `unset` out of it.
std::vector<std::string> environment(const std::vector<std::string>& set, const std::vector<std::string>& unset) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string var = *e;
    const std::string name = var.substr(0, var.find('='));
    bool drop = false;
    for (const auto& u : unset) drop = drop || name == u;
    for (const auto& s : set) drop = drop || name == s.substr(0, s.find('='));
    if (!drop) env.push_back(var);
  }
  env.insert(env.end(), set.begin(), set.end());
  return env;
}

// Starts the program with its standard error into `err_file`; 0 when it could not start.
pid_t start(const std::vector<std::string>& args, const std::string& err_file, std::vector<std::string> env) {
  std::vector<std::string> argv = {DOKUN_BINARY};
  argv.insert(argv.end(), args.begin(), args.end());
  auto cargv = c_list(argv);
  auto cenv = c_list(env);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = 0;
  if (posix_spawn(&pid, cargv[0], &actions, nullptr, cargv.data(), cenv.data()) != 0) pid = 0;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

int wait_for(pid_t pid) {
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Runs the program to its end.
Result dokun(const std::vector<std::string>& args, const TempDir& tmp, const std::vector<std::string>& set = {},
             const std::vector<std::string>& unset = {}) {
  const std::string err_file = (tmp / "stderr.txt").string();
  Result r;
  if (const pid_t pid = start(args, err_file, environment(set, unset))) r.status = wait_for(pid);
  r.err = read_file(err_file);
  return r;
}

class Program : public ::testing::Test {
 protected:
  void SetUp() override { test::write_assets(tmp_ / "assets", {{"beep", 440, 0.5}}, {{"dot", 4, 4, 1, 2, 2, 0xffffff}}); }
  std::vector<std::string> headless(long frames) {
    return {"--headless", "--frames", std::to_string(frames), "--assets", (tmp_ / "assets").string(), "--data-dir",
            (tmp_ / "data").string()};
  }
  TempDir tmp_;
};

TEST_F(Program, RunsHeadlessOnAScriptAndWritesTheTrace) {
  write_file(tmp_ / "in.txt", "# start, then look\n0 key_down 96\n1 key_up 96\n3 dump\n");
  auto args = headless(5);
  args.insert(args.end(), {"--input", (tmp_ / "in.txt").string(), "--trace", (tmp_ / "t.jsonl").string(), "--seed",
                           "3", "--online", "no"});
  const Result r = dokun(args, tmp_);
  ASSERT_EQ(r.status, 0) << r.err;
  const auto trace = lines_of(read_file(tmp_ / "t.jsonl"));
  ASSERT_GE(trace.size(), 2u);
  EXPECT_EQ(trace.front(), first_screen_line());
  int dumps = 0;
  for (const auto& l : trace) {
    EXPECT_EQ(l.front(), '{');
    EXPECT_EQ(l.back(), '}');
    if (l.find(R"("event":"dump")") != std::string::npos) {
      ++dumps;
      const std::string dump = std::string(R"({"frame":3,"event":"dump","room":")") + kFirstScreen + R"(","globals":{"nota":)";
      EXPECT_EQ(l.rfind(dump, 0), 0u) << l;
      EXPECT_NE(l.find(R"("instances":[)"), std::string::npos) << l;
    }
  }
  EXPECT_EQ(dumps, 1);
}

TEST_F(Program, TakesAScreenshotOfTheScreenSize) {
  const fs::path png = tmp_ / "shot.png";
  auto args = headless(2);
  args.insert(args.end(), {"--screenshot", png.string()});
  // Whatever the environment asks for, a headless run opens no window.
  const Result r = dokun(args, tmp_, {"SDL_VIDEODRIVER=x11"}, {"DISPLAY", "WAYLAND_DISPLAY"});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string bytes = read_file(png);
  ASSERT_GE(bytes.size(), 24u);
  EXPECT_EQ(bytes.substr(1, 3), "PNG");
  auto be32 = [&](std::size_t at) {
    return (static_cast<unsigned char>(bytes[at]) << 24) | (static_cast<unsigned char>(bytes[at + 1]) << 16) |
           (static_cast<unsigned char>(bytes[at + 2]) << 8) | static_cast<unsigned char>(bytes[at + 3]);
  };
  EXPECT_EQ(be32(16), 800u);
  EXPECT_EQ(be32(20), 480u);
}

TEST_F(Program, BadInputIsNamedWithExitStatusTwo) {
  write_file(tmp_ / "in.txt", "0 key_down 96\n1 touch_down 0 40\n");
  struct Case {
    std::vector<std::string> args;
    std::vector<std::string> set, unset;
    std::string says;
  };
  auto with = [&](std::vector<std::string> more) {
    auto a = headless(5);
    a.insert(a.end(), more.begin(), more.end());
    return a;
  };
  const Case cases[] = {
      {with({"--input", (tmp_ / "in.txt").string()}), {}, {}, "input line 2"},
      {with({"--input", (tmp_ / "none.txt").string()}), {}, {}, "none.txt"},
      {with({"--assets", (tmp_ / "nowhere").string()}), {}, {}, (tmp_ / "nowhere" / "sounds.txt").string()},
      {{"--headless"}, {}, {}, "--frames"},
      // No display for a window.
      {{"--assets", (tmp_ / "assets").string()}, {"SDL_VIDEODRIVER=x11"}, {"DISPLAY", "WAYLAND_DISPLAY"}, "--headless"},
  };
  for (const Case& c : cases) {
    const Result r = dokun(c.args, tmp_, c.set, c.unset);
    EXPECT_EQ(r.status, 2) << c.says << ": " << r.err;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
  }
}

// An X server of our own, without a screen, for the window; nothing when Xvfb is not installed.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    int fds[2];
    if (pipe(fds) != 0) return;
    std::vector<std::string> argv = {"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1024x600x24",
                                     "-nolisten", "tcp"};
    auto cargv = c_list(argv);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    if (posix_spawnp(&pid_, "Xvfb", &actions, nullptr, cargv.data(), environ) != 0) pid_ = 0;
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    char buf[32] = {};
    std::string number;
    for (ssize_t n; pid_ && (n = read(fds[0], buf, sizeof buf)) > 0;) number.append(buf, static_cast<std::size_t>(n));
    close(fds[0]);
    while (!number.empty() && (number.back() == '\n')) number.pop_back();
    if (!number.empty()) name_ = ":" + number;
  }
  ~VirtualDisplay() {
    if (pid_) {
      kill(pid_, SIGTERM);
      wait_for(pid_);
    }
  }
  const std::string& name() const { return name_; }

 private:
  pid_t pid_ = 0;
  std::string name_;
};

TEST_F(Program, OpensAWindowRunsAndEndsWhenAskedTo) {
  VirtualDisplay display;
  if (display.name().empty()) GTEST_SKIP() << "no Xvfb to open a window on";
  const fs::path trace = tmp_ / "t.jsonl";
  const std::string err_file = (tmp_ / "stderr.txt").string();
  // The window's system libraries (D-Bus, the GL driver) keep memory until the end, which a leak
  // check would take for ours; the headless runs are checked for leaks.
  const char* asan = std::getenv("ASAN_OPTIONS");
  const std::string no_leak_check = "ASAN_OPTIONS=" + std::string(asan ? asan : "") + ":detect_leaks=0";
  const pid_t pid = start({"--assets", (tmp_ / "assets").string(), "--data-dir", (tmp_ / "data").string(), "--trace",
                           trace.string(), "--online", "no"},
                          err_file,
                          environment({"DISPLAY=" + display.name(), "SDL_VIDEODRIVER=x11", no_leak_check}, {}));
  ASSERT_NE(pid, 0);
  // Frames run: the first screen is entered, and a closing request ends the program cleanly.
  for (int i = 0; i < 100 && read_file(trace).empty(); ++i) usleep(50 * 1000);
  usleep(200 * 1000);
  kill(pid, SIGTERM);
  EXPECT_EQ(wait_for(pid), 0) << read_file(err_file);
  const auto lines = lines_of(read_file(trace));
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), first_screen_line());
}

}  // namespace
}  // namespace dk
