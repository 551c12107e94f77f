// Child processes for the desktop tests.
#include "process.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <thread>

// POSIX leaves it to the program to declare this variable; environment_with reads the test
// process's own environment from it.
extern char** environ;

namespace vantrel::e2e {

namespace {

// Builds the child's environment as "name=value" strings. The map holds one value per name, so an
// entry in extra replaces the inherited one instead of appearing beside it.
std::vector<std::string> environment_with(const Env& extra) {
  Env merged;
  for (char** e = environ; *e; ++e) {
    std::string entry(*e);
    // Only the first '=' separates name from value: "OPTS=a=b" gives the name "OPTS" and the value
    // "a=b". An entry without '=' is dropped.
    auto eq = entry.find('=');
    if (eq != std::string::npos) merged[entry.substr(0, eq)] = entry.substr(eq + 1);
  }
  for (const auto& [k, v] : extra) merged[k] = v;
  std::vector<std::string> out;
  for (const auto& [k, v] : merged) out.push_back(k + "=" + v);
  return out;
}

// The result points into the given strings, so they must stay alive and unchanged until the spawn
// call returns. The closing null pointer marks the end, as argv and envp require.
std::vector<char*> pointers(std::vector<std::string>& strings) {
  std::vector<char*> out;
  for (auto& s : strings) out.push_back(s.data());
  out.push_back(nullptr);
  return out;
}

// Ties the attributes to a scope, so they are also released when spawn throws.
struct SpawnAttr {
  posix_spawnattr_t attr;
  SpawnAttr() { posix_spawnattr_init(&attr); }
  ~SpawnAttr() { posix_spawnattr_destroy(&attr); }
};
struct FileActions {
  posix_spawn_file_actions_t actions;
  FileActions() { posix_spawn_file_actions_init(&actions); }
  ~FileActions() { posix_spawn_file_actions_destroy(&actions); }
};

// A test that aborts or is killed runs no destructors, and the groups it
// started would hold ctest's output pipe open. A forked watchdog learns each
// group over a pipe and kills the ones still listed once that pipe closes,
// which happens however the test process ends.
class Watchdog {
 public:
  static Watchdog& instance() {
    // The first spawn creates the watchdog, and later ones share it. The object is never deleted,
    // so a Child destroyed during static destruction can still report its group.
    static Watchdog* watchdog = new Watchdog();  // outlives static destructors
    return *watchdog;
  }
  void track(pid_t group) { send(group); }
  // A negative number means "forget" on the pipe: track(4321) sends 4321, and forget(4321) sends
  // -4321.
  void forget(pid_t group) { send(-group); }

 private:
  static constexpr int kMaxGroups = 256;

  Watchdog() {
    int fds[2];
    // Close-on-exec keeps the write end out of the spawned programs. A copy there would hold the
    // pipe open after the test process ended, and the watchdog would go on waiting. If the pipe or
    // the fork fails, fd_ stays -1 and send does nothing.
    if (pipe2(fds, O_CLOEXEC) != 0) return;
    pid_t pid = fork();
    if (pid == 0) watch(fds[0]);
    close(fds[0]);
    if (pid < 0) {
      close(fds[1]);
      return;
    }
    fd_ = fds[1];
  }

  // The forked child: only async-signal-safe calls from here on.
  [[noreturn]] static void watch(int in) {
    // Moves the read end to a known number, so that one close_range call can drop everything above
    // it. That includes the watchdog's own copy of the write end, which would otherwise keep read
    // from ever reporting the end.
    if (dup2(in, 3) != 3) _exit(1);
    close_range(4, ~0U, 0);
    int null = open("/dev/null", O_RDWR);
    // The inherited standard streams may be ctest's pipes, and the watchdog must not hold those
    // open either.
    for (int fd = 0; fd < 3; ++fd) dup2(null, fd);
    if (null > 3) close(null);
    setpgid(0, 0);  // out of reach of a signal sent to the test's group
    pid_t groups[kMaxGroups] = {};
    pid_t message = 0;
    for (;;) {
      // Writes as small as a pid_t are atomic on a pipe, so messages arrive whole. A result of 0
      // means the last write end has closed, and that ends the loop like any other short read or
      // error.
      ssize_t n = read(3, &message, sizeof message);
      if (n < 0 && errno == EINTR) continue;
      if (n != static_cast<ssize_t>(sizeof message)) break;
      // A zero slot is free. A positive message takes the first free slot, and a negative one
      // clears the slot holding the same group, which can then be used again.
      for (pid_t& g : groups) {
        if (message > 0 && g == 0) {
          g = message;
          break;
        }
        if (message < 0 && g == -message) {
          g = 0;
          break;
        }
      }
    }
    for (pid_t g : groups)
      if (g > 0) kill(-g, SIGKILL);
    _exit(0);
  }

  void send(pid_t message) {
    // One watchdog serves the whole process, so the lock puts messages from several threads in
    // order.
    std::lock_guard lock(mutex_);
    if (fd_ >= 0) (void)!write(fd_, &message, sizeof message);
  }

  int fd_ = -1;
  std::mutex mutex_;
};

pid_t spawn(const std::vector<std::string>& argv, const Env& env, FileActions& actions) {
  std::vector<std::string> args = argv;
  std::vector<std::string> envs = environment_with(env);
  auto argp = pointers(args);
  auto envp = pointers(envs);
  SpawnAttr attr;
  // Group 0 asks for a new group whose id equals the child's pid. This is why kill(-pid) elsewhere
  // reaches the child and the descendants that stayed in its group.
  posix_spawnattr_setflags(&attr.attr, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attr.attr, 0);
  pid_t pid = -1;
  // posix_spawnp returns the error number itself, so the message is built from rc and not from
  // errno.
  int rc = posix_spawnp(&pid, args[0].c_str(), &actions.actions, &attr.attr, argp.data(), envp.data());
  if (rc != 0) throw std::runtime_error("cannot start " + args[0] + ": " + std::strerror(rc));
  Watchdog::instance().track(pid);
  return pid;
}

// Whatever the group still holds after its leader ended.
void end_group(pid_t group) {
  // Kill first, then forget: if the test process dies between the two calls, the watchdog still
  // has the group on its list.
  kill(-group, SIGKILL);
  Watchdog::instance().forget(group);
}

}  // namespace

Child::Child(const std::vector<std::string>& argv, const Env& env, const std::vector<int>& keep_fds) {
  FileActions actions;
  // Descriptors the parent marked close-on-exec that the child must keep.
  for (int fd : keep_fds) posix_spawn_file_actions_adddup2(&actions.actions, fd, fd);
  // Duplicating a descriptor onto itself in the file actions clears its close-on-exec flag in the
  // child only; the parent's copy keeps the flag.
  pid_ = spawn(argv, env, actions);
}

// A pid_ of -1 means there is nothing to stop, so the moved-from object's destructor leaves the
// process alone.
Child::Child(Child&& other) noexcept : pid_(other.pid_) { other.pid_ = -1; }

Child& Child::operator=(Child&& other) noexcept {
  if (this != &other) {
    // The process held so far is ended before its pid is overwritten, so this assignment can block
    // as long as stop does.
    stop();
    pid_ = other.pid_;
    other.pid_ = -1;
  }
  return *this;
}

Child::~Child() { stop(); }

// Asking also reaps: once the child has ended, this call collects it, kills what is left of its
// group and resets pid_, so later calls return false at once.
bool Child::running() {
  if (pid_ <= 0) return false;
  int status = 0;
  pid_t r = waitpid(pid_, &status, WNOHANG);
  if (r == pid_) {
    end_group(pid_);
    pid_ = -1;
    return false;
  }
  return true;
}

void Child::stop() {
  if (pid_ <= 0) return;
  kill(-pid_, SIGTERM);
  // Gives the child 50 polls of 100 ms, about 5 seconds, to end after SIGTERM before SIGKILL
  // follows. Even after a timely exit, end_group removes descendants that ignored the signal.
  for (int i = 0; i < 50; ++i) {
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      end_group(pid_);
      pid_ = -1;
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  kill(-pid_, SIGKILL);
  int status = 0;
  waitpid(pid_, &status, 0);
  end_group(pid_);
  pid_ = -1;
}

RunResult run(const std::vector<std::string>& argv, const Env& env) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  FileActions actions;
  // Only stdout is captured; stderr stays the test's own.
  posix_spawn_file_actions_adddup2(&actions.actions, fds[1], 1);
  pid_t pid = -1;
  try {
    pid = spawn(argv, env, actions);
  } catch (...) {
    close(fds[0]);
    close(fds[1]);
    throw;
  }
  // The parent's write end must go before reading starts, or the loop below would never see the
  // end of the output.
  close(fds[1]);
  RunResult result;
  char buf[4096];
  for (;;) {
    // The output is read before waiting for the exit, because a child that fills the pipe blocks
    // until someone reads. The end comes when every holder of the write end has closed it,
    // including descendants that inherited stdout.
    ssize_t n = read(fds[0], buf, sizeof buf);
    if (n > 0) {
      result.out.append(buf, static_cast<std::size_t>(n));
    } else if (n == 0 || errno != EINTR) {
      break;
    }
  }
  close(fds[0]);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  end_group(pid);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

int free_port() {
  int s = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (s < 0) throw std::runtime_error("socket failed");
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the kernel choose; getsockname then reads back the number it chose.
  addr.sin_port = 0;
  socklen_t len = sizeof addr;
  if (bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      getsockname(s, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    close(s);
    throw std::runtime_error("no free port");
  }
  int port = ntohs(addr.sin_port);
  close(s);
  return port;
}

// Xvfb writes the number of the display it took to the pipe.
std::string start_xvfb(Child& xvfb) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  try {
    // The descriptor number is passed as text, so the child must have the pipe under that same
    // number; keep_fds sees to that.
    xvfb = Child({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1920x1080x24", "-nolisten", "tcp",
                  "-noreset"},
                 {}, {fds[1]});
  } catch (...) {
    close(fds[0]);
    close(fds[1]);
    throw;
  }
  // With the parent's copy closed, an Xvfb that exits early ends the read below, number stays
  // empty and the call throws. On success, "99" and a newline give ":99".
  close(fds[1]);
  std::string number;
  char c;
  while (read(fds[0], &c, 1) == 1 && c != '\n') number.push_back(c);
  close(fds[0]);
  if (number.empty()) throw std::runtime_error("Xvfb did not start");
  return ":" + number;
}

}  // namespace vantrel::e2e
