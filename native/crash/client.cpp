#include "crash/client.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <random>
#include <vector>

#include <unistd.h>

namespace vantrel::crash {
namespace {

std::mutex current_mutex;
std::shared_ptr<Client> current;

thread_local std::vector<std::map<std::string, std::string>> scope_stack;

std::string environment_from(const EnvReader& env) {
  if (env) {
    if (auto value = env("SENTRY_ENVIRONMENT")) return *value;
  }
  return "production";
}

constexpr std::chrono::milliseconds kPanicFlush{2000};

}  // namespace

std::optional<std::string> process_env(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  if (!value) return std::nullopt;
  return std::string(value);
}

std::string new_event_id() {
  static std::mutex mutex;
  static std::mt19937_64 random{std::random_device{}()};
  std::lock_guard lock(mutex);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string id;
  for (int half = 0; half < 2; ++half) {
    std::uint64_t bits = random();
    for (int i = 0; i < 16; ++i) id.push_back(kHex[(bits >> (i * 4)) & 15]);
  }
  return id;
}

Client::Client(ClientOptions options) : options_(std::move(options)) {
  if (options_.dsn) {
    if (!options_.dsn->empty()) {
      std::string why;
      dsn_ = parse_dsn(*options_.dsn, &why);
      if (!dsn_) throw InvalidDsn("invalid value for DSN: " + why);
    }
  } else if (options_.env) {
    if (auto from_env = options_.env("SENTRY_DSN")) dsn_ = parse_dsn(*from_env);
  }
  environment_ = environment_from(options_.env);
  if (!options_.clock) options_.clock = [] { return std::chrono::system_clock::now(); };
  if (dsn_) {
    transport_ = options_.transport ? options_.transport(*dsn_)
                                    : std::make_unique<BackgroundTransport>(curl_sender());
  }
}

Client::~Client() = default;

std::optional<std::string> Client::capture(Event event) {
  if (!transport_) return std::nullopt;
  if (event.event_id.empty()) event.event_id = new_event_id();
  auto now = options_.clock();
  event.timestamp = now;
  if (event.release.empty()) event.release = options_.release;
  if (event.environment.empty()) event.environment = environment_;
  if (options_.before_send) {
    auto kept = options_.before_send(std::move(event));
    if (!kept) return std::nullopt;
    event = std::move(*kept);
  }
  std::string id = event.event_id;
  transport_->enqueue(build_envelope_request(*dsn_, event, now));
  return id;
}

bool Client::flush(std::chrono::milliseconds timeout) { return !transport_ || transport_->flush(timeout); }

ClientGuard::~ClientGuard() {
  if (!client_) return;
  client_->flush(std::chrono::milliseconds(2000));
  std::lock_guard lock(current_mutex);
  if (current == client_) current.reset();
}

ClientGuard init(ClientOptions options) {
  auto client = std::make_shared<Client>(std::move(options));
  {
    std::lock_guard lock(current_mutex);
    current = client;
  }
  return ClientGuard(std::move(client));
}

std::shared_ptr<Client> current_client() {
  std::lock_guard lock(current_mutex);
  return current;
}

ScopeGuard::ScopeGuard() {
  auto copy = scope_stack.empty() ? std::map<std::string, std::string>{} : scope_stack.back();
  scope_stack.push_back(std::move(copy));
}

ScopeGuard::~ScopeGuard() { scope_stack.pop_back(); }

void ScopeGuard::set_tag(std::string key, std::string value) { scope_stack.back()[std::move(key)] = std::move(value); }

std::optional<std::string> capture_message(std::string text, std::string level) {
  auto client = current_client();
  if (!client || !client->is_active()) return std::nullopt;
  Event event;
  event.level = std::move(level);
  event.message = std::move(text);
  if (!scope_stack.empty()) event.tags = scope_stack.back();
  return client->capture(std::move(event));
}

void capture_panic(std::string_view message) {
  auto client = current_client();
  if (!client || !client->is_active()) return;
  Event event;
  event.level = "fatal";
  event.exception = ExceptionInfo{"panic", std::string(message), "panic", false};
  if (!scope_stack.empty()) event.tags = scope_stack.back();
  client->capture(std::move(event));
  client->flush(kPanicFlush);
}

void report_panic(std::string_view message) {
  std::fprintf(stderr, "[vantrel] panic: %.*s\n", static_cast<int>(message.size()), message.data());
  std::fflush(stderr);
  capture_panic(message);
}

[[noreturn]] void fatal(std::string_view message) {
  report_panic(message);
  std::fflush(stdout);
  _exit(101);
}

void install_panic_handler() {
  std::set_terminate([] {
    std::string message = "terminate called without an active exception";
    if (auto current_exception = std::current_exception()) {
      try {
        std::rethrow_exception(current_exception);
      } catch (const std::exception& e) {
        message = e.what();
      } catch (...) {
        message = "unknown exception";
      }
    }
    fatal(message);
  });
}

}  // namespace vantrel::crash
