#include "tests/app/x_display.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace dk::test {

OwnXServer::OwnXServer() {
  int fds[2];
  if (::pipe(fds) != 0) return;
  pid_ = ::fork();
  if (pid_ == 0) {
    ::close(fds[0]);
    const int null = ::open("/dev/null", O_WRONLY);
    if (null >= 0) ::dup2(null, 2);
    const std::string fd = std::to_string(fds[1]);
    ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x800x24", "-nolisten", "tcp",
             static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(fds[1]);
  // The server writes its display number once it takes connections.
  std::string number;
  pollfd p{fds[0], POLLIN, 0};
  char c = 0;
  while (::poll(&p, 1, 10000) > 0 && ::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  ::close(fds[0]);
  if (number.empty()) return;
  if (const char* d = std::getenv("DISPLAY")) old_ = d;
  ::setenv("DISPLAY", (":" + number).c_str(), 1);
  ok_ = true;
}

OwnXServer::~OwnXServer() {
  if (pid_ > 0) {
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
  }
  if (old_)
    ::setenv("DISPLAY", old_->c_str(), 1);
  else
    ::unsetenv("DISPLAY");
}

std::vector<unsigned> x_window_pixels(SDL_Window* window, int& w, int& h) {
  std::vector<unsigned> px;
  w = h = 0;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return px;
  Display* d = XOpenDisplay(nullptr);
  if (!d) return px;
  const ::Window xw = info.info.x11.window;
  XWindowAttributes a{};
  XImage* img = nullptr;
  if (XGetWindowAttributes(d, xw, &a))
    img = XGetImage(d, xw, 0, 0, static_cast<unsigned>(a.width), static_cast<unsigned>(a.height), AllPlanes, ZPixmap);
  if (img) {
    w = a.width;
    h = a.height;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) px.push_back(static_cast<unsigned>(XGetPixel(img, x, y)) & 0xffffffu);
    XDestroyImage(img);
  }
  XCloseDisplay(d);
  return px;
}

void cover_screen_for_a_moment() {
  Display* d = XOpenDisplay(nullptr);
  if (!d) return;
  const int screen = DefaultScreen(d);
  const ::Window cover = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, static_cast<unsigned>(DisplayWidth(d, screen)),
                                             static_cast<unsigned>(DisplayHeight(d, screen)), 0, 0, WhitePixel(d, screen));
  XMapRaised(d, cover);
  XSync(d, False);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  XDestroyWindow(d, cover);
  XSync(d, False);
  XCloseDisplay(d);
}

}  // namespace dk::test
