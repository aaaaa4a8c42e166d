// An X server of a test's own (Xvfb) and what it shows of a window, read back from the server.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

struct SDL_Window;

namespace dk::test {

// Starts Xvfb and names its display in DISPLAY while the object lives.
class OwnXServer {
 public:
  OwnXServer();
  ~OwnXServer();
  OwnXServer(const OwnXServer&) = delete;
  OwnXServer& operator=(const OwnXServer&) = delete;
  bool ok() const { return ok_; }

 private:
  pid_t pid_ = -1;
  bool ok_ = false;
  std::optional<std::string> old_;
};

// The pixels (0xRRGGBB, row by row) the X server shows of an SDL window on it, and its size;
// empty when they cannot be read.
std::vector<unsigned> x_window_pixels(SDL_Window* window, int& w, int& h);
// Another window covers the whole screen for a moment and goes.
void cover_screen_for_a_moment();

}  // namespace dk::test
