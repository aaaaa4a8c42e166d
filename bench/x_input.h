// Input through the X server, as a player's mouse and keyboard give it: XTest presses keys and
// moves and clicks the pointer on the program's window. For benchmarks run on a real display
// (an X server such as Xvfb, named by DISPLAY).
#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>

namespace dk::bench {

class XInput {
 public:
  XInput() : d_(XOpenDisplay(nullptr)) {}
  ~XInput() {
    if (d_) XCloseDisplay(d_);
  }
  XInput(const XInput&) = delete;
  XInput& operator=(const XInput&) = delete;
  bool ok() const { return d_ != nullptr; }

  // Waits up to `seconds` for a top-level window called `title` to be shown; remembers where it is.
  bool find_window(const char* title, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
      if (look_for(title)) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }
  // The pointer goes down or up at (x, y) of the window.
  void pointer(int x, int y, bool down) {
    XTestFakeMotionEvent(d_, -1, wx_ + x, wy_ + y, CurrentTime);
    XTestFakeButtonEvent(d_, 1, down ? True : False, CurrentTime);
    XFlush(d_);
  }
  void key(KeySym sym, bool down) {
    XTestFakeKeyEvent(d_, XKeysymToKeycode(d_, sym), down ? True : False, CurrentTime);
    XFlush(d_);
  }

 private:
  bool look_for(const char* title) {
    Window root = DefaultRootWindow(d_), parent = 0, *children = nullptr;
    unsigned n = 0;
    if (!XQueryTree(d_, root, &root, &parent, &children, &n)) return false;
    bool found = false;
    for (unsigned k = 0; k < n && !found; ++k) {
      char* name = nullptr;
      XWindowAttributes a{};
      if (XFetchName(d_, children[k], &name) && name && std::strcmp(name, title) == 0 &&
          XGetWindowAttributes(d_, children[k], &a) && a.map_state == IsViewable) {
        Window child = 0;
        found = XTranslateCoordinates(d_, children[k], root, 0, 0, &wx_, &wy_, &child);
      }
      if (name) XFree(name);
    }
    if (children) XFree(children);
    return found;
  }

  Display* d_ = nullptr;
  int wx_ = 0, wy_ = 0;
};

}  // namespace dk::bench
