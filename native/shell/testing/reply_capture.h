// Test helper: a Responder whose answer the test can read back.
#pragma once

#include <memory>
#include <mutex>
#include <string>

#include <nlohmann/json.hpp>

#include "shell/invoke.h"

namespace vantrel::shell::testing {

struct Reply {
  std::mutex mutex;
  int calls = 0;
  bool ok = false;
  nlohmann::json value;

  bool answered() {
    std::lock_guard lock(mutex);
    return calls > 0;
  }
  // The error text; empty when the reply was a success.
  std::string error() {
    std::lock_guard lock(mutex);
    return !ok && value.is_string() ? value.get<std::string>() : std::string();
  }
};

inline Responder capture(std::shared_ptr<Reply>& reply) {
  reply = std::make_shared<Reply>();
  return Responder([r = reply](bool ok, nlohmann::json value) {
    std::lock_guard lock(r->mutex);
    ++r->calls;
    r->ok = ok;
    r->value = std::move(value);
  });
}

// An Invoke as the router would hand it to a plugin.
inline Invoke make_invoke(std::string key, nlohmann::json args, std::shared_ptr<Reply>& reply,
                          nlohmann::json scopes = nullptr) {
  Invoke inv;
  inv.key = key;
  auto bar = key.find('|');
  inv.command = key.starts_with("plugin:") && bar != std::string::npos ? key.substr(bar + 1) : key;
  inv.args = std::move(args);
  inv.window_label = "main";
  inv.responder = capture(reply);
  inv.scopes = std::move(scopes);
  return inv;
}

}  // namespace vantrel::shell::testing
