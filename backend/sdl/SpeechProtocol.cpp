#include "backend/sdl/SpeechProtocol.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

namespace backend::SpeechProtocol {

bool WriteAll(int fd, const void* bytes, std::size_t size) {
  const auto* at = static_cast<const char*>(bytes);
  while (size > 0) {
    const ssize_t written = write(fd, at, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    at += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

bool ReadAll(int fd, void* bytes, std::size_t size, int timeoutMs) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  auto* at = static_cast<char*>(bytes);
  while (size > 0) {
    if (timeoutMs >= 0) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      pollfd wait{fd, POLLIN, 0};
      const int ready = left > 0 ? poll(&wait, 1, static_cast<int>(left)) : 0;
      if (ready < 0 && errno == EINTR) continue;
      if (ready <= 0) return false;
    }
    const ssize_t got = read(fd, at, size);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    at += got;
    size -= static_cast<std::size_t>(got);
  }
  return true;
}

bool WriteText(int fd, const std::string& text) {
  const auto size = static_cast<std::uint32_t>(text.size());
  return size <= MAX_TEXT_BYTES && WriteAll(fd, &size, sizeof size) && WriteAll(fd, text.data(), text.size());
}

bool ReadText(int fd, std::string& text, int timeoutMs) {
  std::uint32_t size = 0;
  if (!ReadAll(fd, &size, sizeof size, timeoutMs) || size > MAX_TEXT_BYTES) return false;
  text.resize(size);
  return ReadAll(fd, text.data(), size, timeoutMs);
}

}  // namespace backend::SpeechProtocol
