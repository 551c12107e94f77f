// Child processes for the desktop tests: started with extra environment, in a
// process group of their own so that everything they start ends with them,
// also when the test process aborts or is killed (a watchdog ends the groups).
#pragma once

#include <sys/types.h>

#include <map>
#include <string>
#include <vector>

namespace vantrel::e2e {

using Env = std::map<std::string, std::string>;

class Child {
 public:
  Child() = default;
  // Starts argv[0] (looked up in PATH) with the current environment plus `env`.
  // keep_fds stay open in the child. Throws std::runtime_error when it cannot start.
  Child(const std::vector<std::string>& argv, const Env& env, const std::vector<int>& keep_fds = {});
  Child(Child&& other) noexcept;
  Child& operator=(Child&& other) noexcept;
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  // Stops the whole group (SIGTERM, then SIGKILL) and reaps the child.
  ~Child();

  pid_t pid() const { return pid_; }
  bool running();
  void stop();

 private:
  pid_t pid_ = -1;
};

struct RunResult {
  int status = -1;  // exit status; -1 when it did not end normally
  std::string out;
};

// Runs a program to its end with the current environment plus `env`, and gives its stdout.
RunResult run(const std::vector<std::string>& argv, const Env& env);

// A TCP port on 127.0.0.1 that was free a moment ago.
int free_port();

// Starts a private Xvfb (1920x1080) on the first free display; gives its name, e.g. ":99".
std::string start_xvfb(Child& xvfb);

}  // namespace vantrel::e2e
