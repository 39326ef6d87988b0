#include "console/system_platform.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <ostream>
#include <thread>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace pinet {

void system_platform::clear_screen(std::ostream& out) {
  out.flush();
  std::fflush(stdout);
#ifdef _WIN32
  // Only a real console is cleared: "cls" on redirected output would put a
  // form feed into it. _isatty is no such test, as it also holds for NUL.
  DWORD mode = 0;
  if (GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode)) (void)std::system("cls");
#else
  if (isatty(STDOUT_FILENO)) out << "\x1b[H\x1b[2J" << std::flush;
#endif
}

void system_platform::pause(int seconds) {
  std::this_thread::sleep_for(std::chrono::seconds(seconds));
}

std::optional<std::string> system_platform::today() {
  const std::time_t now = std::time(nullptr);
  if (now == static_cast<std::time_t>(-1)) return std::nullopt;
  std::tm local{};
#ifdef _WIN32
  if (localtime_s(&local, &now) != 0) return std::nullopt;
#else
  if (localtime_r(&now, &local) == nullptr) return std::nullopt;
#endif
  char text[16];
  if (std::strftime(text, sizeof text, "%Y%m%d", &local) != 8) return std::nullopt;
  return std::string(text);
}

}  // namespace pinet
