// What the tests of saves under stress share: running a saver, and looking at what it left.
#pragma once

#include <spawn.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/files.h"

extern char** environ;

namespace dk::test {

// The value a whole settings file holds; -1 for a file that is not one.
inline long whole_version(const std::string& text) {
  static const std::regex form("\\[Score\\]\nScore2 = ([0-9]+)\n");
  std::smatch m;
  return std::regex_match(text, m, form) ? std::stol(m[1]) : -1;
}

// The names in the folder that look like a save's temporary file.
inline std::vector<std::string> temporary_files(const std::filesystem::path& dir) {
  std::vector<std::string> out;
  for (const auto& e : std::filesystem::directory_iterator(dir))
    if (e.path().filename().string().find(".tmp") != std::string::npos) out.push_back(e.path().filename().string());
  return out;
}

// Starts a program (found on PATH) with its standard output into a pipe; the pid, and the pipe's
// reading end in `out`; 0 when it could not start.
inline pid_t start_with_output(std::vector<std::string> args, int& out) {
  int fds[2];
  if (::pipe(fds) != 0) return 0;
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = 0;
  posix_spawn_file_actions_destroy(&actions);
  ::close(fds[1]);
  out = fds[0];
  return pid;
}

// All that comes out of a pipe, which is then closed.
inline std::string drain(int fd) {
  std::string text;
  char buf[256];
  for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;) text.append(buf, static_cast<std::size_t>(n));
  ::close(fd);
  return text;
}

}  // namespace dk::test
