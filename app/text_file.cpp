/*
 * Loads a file in blocks through the POSIX calls, turning each failure into a message.
 */
#include "app/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace dk::app {

bool read_text_file(const std::filesystem::path& file, std::string& text, std::string& error) {
  const std::string name = file.string();
  const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = "cannot read " + name + ": " + std::strerror(errno);
    return false;
  }
  struct stat st {};
  // Opening a folder for reading succeeds, so it has to be caught here.
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd);
    error = name + " is a folder, not a file";
    return false;
  }
  text.clear();
  char buf[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n == 0) break;
    if (n < 0) {
      // A signal interrupted the read before any data came; try again.
      if (errno == EINTR) continue;
      // The message is built before close, which may change errno.
      error = "cannot read " + name + ": " + std::strerror(errno);
      ::close(fd);
      return false;
    }
    text.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return true;
}

}  // namespace dk::app
