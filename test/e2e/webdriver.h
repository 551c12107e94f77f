// A plain W3C WebDriver client over HTTP (libcurl), enough for desktop tests
// against WebKitWebDriver: sessions, scripts, elements, clicks, screenshots.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

namespace vantrel::e2e {

// A WebDriver error reply ({"value": {"error", "message"}}) or a transport failure.
struct WebDriverError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class WebDriver {
 public:
  // base: "http://127.0.0.1:<port>"
  explicit WebDriver(std::string base) : base_(std::move(base)) {}

  // One request; gives the reply's "value". timeout_s bounds the whole exchange.
  nlohmann::json request(const std::string& method, const std::string& path,
                         const nlohmann::json& body = nullptr, long timeout_s = 60) const;

  bool ready() const;  // GET /status answers ready

  // Starts the app through the driver: {"capabilities": {"alwaysMatch":
  // {"webkitgtk:browserOptions": {"binary", "args"}}}}. Gives the session id.
  std::string new_session(const std::string& binary, const std::vector<std::string>& args, long timeout_s = 90);
  void delete_session();
  const std::string& session() const { return session_; }

  // Script time-out of execute_async, in milliseconds.
  void set_script_timeout(long ms);
  // Runs a function body in the page; gives its return value.
  nlohmann::json execute(const std::string& script, const nlohmann::json& args = nlohmann::json::array());
  // Runs a function body whose last argument is the callback that ends it.
  nlohmann::json execute_async(const std::string& script, const nlohmann::json& args = nlohmann::json::array());
  // Runs `script` every 100 ms until `ready` holds of its value or `timeout` has passed; gives the
  // last value either way, so the caller checks it.
  template <typename Pred>
  nlohmann::json poll(const std::string& script, Pred ready, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
      nlohmann::json value = execute(script);
      if (ready(value) || std::chrono::steady_clock::now() > deadline) return value;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  }

  std::string url();
  void navigate(const std::string& url);
  std::string find(const std::string& css);  // element id; throws when absent
  void click(const std::string& element);
  void send_keys(const std::string& element, const std::string& text);
  std::vector<std::uint8_t> screenshot_png();
  void save_screenshot(const std::filesystem::path& file);

 private:
  std::string session_path(const std::string& rest) const { return "/session/" + session_ + rest; }
  std::string base_;
  std::string session_;
};

}  // namespace vantrel::e2e
