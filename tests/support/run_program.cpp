// RunProgram: fork and exec with two pipes, read until both close.
#include "support/run_program.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <chrono>
#include <stdexcept>

namespace vornak::test {
namespace {

struct Pipe {
  int read = -1;
  int write = -1;
  Pipe() {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    read = fds[0];
    write = fds[1];
  }
};

[[noreturn]] void ExecChild(const std::string& program, const std::vector<std::string>& arguments, const Pipe& out,
                            const Pipe& err, const ProgramLimits& limits,
                            const std::vector<std::string>& environment) {
  if (limits.fileBytes >= 0) {
    rlimit size{static_cast<rlim_t>(limits.fileBytes), static_cast<rlim_t>(limits.fileBytes)};
    ::setrlimit(RLIMIT_FSIZE, &size);
    // As a user's shell leaves it: the program must turn the signal into a
    // failed write itself.
    ::signal(SIGXFSZ, SIG_DFL);
  }
  for (const std::string& variable : environment) {
    const size_t equals = variable.find('=');
    if (equals == std::string::npos) ::unsetenv(variable.c_str());
    else ::setenv(variable.substr(0, equals).c_str(), variable.c_str() + equals + 1, 1);
  }
  int devNull = ::open("/dev/null", O_RDONLY);
  ::dup2(devNull, 0);
  ::dup2(out.write, 1);
  ::dup2(err.write, 2);
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  ::execv(program.c_str(), argv.data());
  ::_exit(127);
}

// Reads both pipes until they close or the deadline passes, and closes
// them; false on timeout.
bool Drain(int outFd, int errFd, ProgramRun& run, std::chrono::steady_clock::time_point deadline) {
  pollfd fds[2] = {{outFd, POLLIN, 0}, {errFd, POLLIN, 0}};
  std::string* sinks[2] = {&run.out, &run.err};
  while (fds[0].fd >= 0 || fds[1].fd >= 0) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      for (pollfd& p : fds)
        if (p.fd >= 0) ::close(p.fd);
      return false;
    }
    if (::poll(fds, 2, static_cast<int>(left.count())) < 0) continue;
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      char buffer[65536];
      ssize_t got = ::read(fds[i].fd, buffer, sizeof buffer);
      if (got > 0) {
        sinks[i]->append(buffer, static_cast<size_t>(got));
      } else if (got == 0 || errno != EINTR) {
        ::close(fds[i].fd);
        fds[i].fd = -1;
      }
    }
  }
  return true;
}

}  // namespace

ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const ProgramLimits& limits, const std::vector<std::string>& environment) {
  Pipe out, err;
  pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) ExecChild(program, arguments, out, err, limits, environment);
  ::close(out.write);
  ::close(err.write);
  ProgramRun run;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(limits.seconds);
  if (!Drain(out.read, err.read, run, deadline)) ::kill(pid, SIGKILL);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
  return run;
}

}  // namespace vornak::test
