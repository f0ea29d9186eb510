// The command line's answers to the core's questions.
#include "cli/cli_prompt.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace vornak::cli {
namespace {

// Reads a line from the terminal with echo off; nullopt when there is no
// terminal or it ends first.
std::optional<std::string> ReadPasswordFromTerminal(const std::string& prompt) {
  int tty = ::open("/dev/tty", O_RDWR | O_CLOEXEC);
  if (tty < 0) return std::nullopt;
  termios saved {};
  bool echoOff = ::tcgetattr(tty, &saved) == 0;
  if (echoOff) {
    termios quiet = saved;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    echoOff = ::tcsetattr(tty, TCSAFLUSH, &quiet) == 0;
  }
  ssize_t ignored = ::write(tty, prompt.data(), prompt.size());
  std::string line;
  bool ended = false;
  for (char c; !ended;) {
    ssize_t got = ::read(tty, &c, 1);
    if (got <= 0) break;
    ended = c == '\n';
    if (!ended) line.push_back(c);
  }
  if (echoOff) ::tcsetattr(tty, TCSAFLUSH, &saved);
  ignored = ::write(tty, "\n", 1);
  (void)ignored;
  ::close(tty);
  if (!ended) return std::nullopt;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

}  // namespace

bool CliPrompt::Confirm(const std::string& text) {
  std::fprintf(stderr, "%s\n", text.c_str());
  return true;
}

YesNoCancel CliPrompt::AskYesNoCancel(const std::string& text) {
  std::fprintf(stderr, "%s\n", text.c_str());
  return YesNoCancel::Yes;
}

void CliPrompt::ShowMessage(const std::string& text) { std::fprintf(stderr, "%s\n", text.c_str()); }

std::optional<std::string> CliPrompt::InputText(const std::string&, const std::string&, const std::string& value) {
  return value;
}

std::optional<std::string> CliPrompt::InputPassword(const std::string& caption, const std::string& prompt) {
  if (const char* password = std::getenv(kPasswordVariable)) return std::string(password);
  std::optional<std::string> typed;
  if (::isatty(STDIN_FILENO)) typed = ReadPasswordFromTerminal(caption + " " + prompt + " ");
  passwordMissing_ = !typed;
  return typed;
}

std::string CliPrompt::Errors() const {
  std::string text;
  for (const std::string& error : errors_) text += (text.empty() ? "" : "\n") + error;
  return text;
}

}  // namespace vornak::cli
