#include "app/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "app/echo.h"

namespace dk::app {

namespace {

// What a file that is not a regular one is, for the message.
const char* kind_of(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISFIFO(mode)) return "a pipe";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a plain file";
}

// Closes the file when the read ends, however it ends.
struct Fd {
  int fd;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

bool read_text_file(const std::filesystem::path& file, std::size_t max_bytes, std::string& text, std::string& error) {
  const std::string shown = echo_text(file.string());
  // Not blocking: opening a pipe without a writer would wait for one.
  const Fd f{::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
  if (f.fd < 0) {
    error = "cannot read " + shown + ": " + std::strerror(errno);
    return false;
  }
  struct stat st {};
  if (::fstat(f.fd, &st) != 0) {
    error = "cannot read " + shown + ": " + std::strerror(errno);
    return false;
  }
  if (S_ISDIR(st.st_mode)) {
    error = shown + " is a folder, not a file";
    return false;
  }
  if (!S_ISREG(st.st_mode)) {
    error = shown + " is " + kind_of(st.st_mode) + ", not a regular file";
    return false;
  }
  const std::string too_large = shown + " is larger than " + std::to_string(max_bytes) + " bytes";
  if (static_cast<unsigned long long>(st.st_size) > max_bytes) {
    error = too_large;
    return false;
  }
  text.clear();
  char buf[1 << 16];
  for (;;) {
    const ssize_t n = ::read(f.fd, buf, sizeof buf);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      error = "cannot read " + shown + ": " + std::strerror(errno);
      return false;
    }
    // A file that grows while it is read, or one whose size the system does not know (under /proc),
    // is bounded all the same.
    if (text.size() + static_cast<std::size_t>(n) > max_bytes) {
      error = too_large;
      return false;
    }
    text.append(buf, static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace dk::app
