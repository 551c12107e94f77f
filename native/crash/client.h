// The crash-report client: the process's current client, per-thread scopes, and
// reports of messages and panics.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "crash/dsn.h"
#include "crash/event.h"
#include "crash/transport.h"

namespace vantrel::crash {

using EnvReader = std::function<std::optional<std::string>(const std::string& name)>;
// Runs on every event before it is sent; none drops the event.
using BeforeSend = std::function<std::optional<Event>(Event)>;
using TransportFactory = std::function<std::unique_ptr<Transport>(const Dsn&)>;
using Clock = std::function<std::chrono::system_clock::time_point()>;

// The process environment, read at each call; none when unset.
std::optional<std::string> process_env(const std::string& name);

struct ClientOptions {
  // None: SENTRY_DSN when it holds a valid DSN, else no DSN (the client sends nothing).
  // An empty text is no DSN. Any other text that is not a DSN is refused.
  std::optional<std::string> dsn;
  std::string release;
  BeforeSend before_send;
  // Injected for tests; the defaults are the process environment, libcurl on a
  // thread of its own, and the system clock.
  EnvReader env = process_env;
  TransportFactory transport;
  Clock clock;
};

// Thrown when ClientOptions::dsn is a text that is not a DSN.
struct InvalidDsn : std::invalid_argument {
  using std::invalid_argument::invalid_argument;
};

class Client {
 public:
  // Throws InvalidDsn ("invalid value for DSN: ...").
  explicit Client(ClientOptions options);
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;
  ~Client();

  // Has a DSN and a way to send.
  bool is_active() const { return transport_ != nullptr; }
  const std::optional<Dsn>& dsn() const { return dsn_; }
  const std::string& environment() const { return environment_; }

  // Fills in id, time, release, environment and platform, runs the hook and
  // queues the event. Returns the event id when it was queued. Safe from any thread.
  std::optional<std::string> capture(Event event);
  bool flush(std::chrono::milliseconds timeout);

 private:
  ClientOptions options_;
  std::optional<Dsn> dsn_;
  std::string environment_;
  std::unique_ptr<Transport> transport_;
};

// Keeps a started client open. Releasing it flushes briefly and, when the
// client is still the current one, leaves the process without a client.
class ClientGuard {
 public:
  explicit ClientGuard(std::shared_ptr<Client> client) : client_(std::move(client)) {}
  ClientGuard(ClientGuard&&) = default;
  ClientGuard& operator=(ClientGuard&&) = default;
  ~ClientGuard();
  const std::shared_ptr<Client>& client() const { return client_; }

 private:
  std::shared_ptr<Client> client_;
};

// Starts a client and makes it the process's current one. Throws InvalidDsn.
[[nodiscard]] ClientGuard init(ClientOptions options);

// The process's current client, or null. Safe from any thread.
std::shared_ptr<Client> current_client();

// A temporary scope on the calling thread: a copy of the thread's current tags
// that later captures on this thread carry until the guard goes.
class ScopeGuard {
 public:
  ScopeGuard();
  ScopeGuard(const ScopeGuard&) = delete;
  ScopeGuard& operator=(const ScopeGuard&) = delete;
  ~ScopeGuard();
  void set_tag(std::string key, std::string value);
};

// A message event with the calling thread's tags, through the current client.
// Without an active client nothing is sent. Returns the event id when queued.
std::optional<std::string> capture_message(std::string text, std::string level);

// A panic report (exception type "panic", mechanism "panic", level "fatal"),
// then a short wait for delivery.
void capture_panic(std::string_view message);

// A panic the program survives (a failed task): "[vantrel] panic: ..." on
// standard error, then capture_panic. Safe from any thread.
void report_panic(std::string_view message);

// Reports an uncaught exception anywhere in the process as a panic, writes
// "[vantrel] panic: ..." to standard error and ends the process with status 101.
void install_panic_handler();

// The same, for a fatal error noticed by the program itself.
[[noreturn]] void fatal(std::string_view message);

// 32 lower-case hex digits from a random source.
std::string new_event_id();

}  // namespace vantrel::crash
