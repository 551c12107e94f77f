// A fake Gemini service for desktop tests that only need one analysis: it records the bodies of
// streamed-generation requests and answers each with a short stream.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "loopback.h"

namespace vantrel::e2e {

class ExplainingGemini {
 public:
  ExplainingGemini() : server_(kGeminiPort) {
    server_.http().Post(R"(/v1beta/models/.*)", [this](const httplib::Request& req, httplib::Response& res) {
      {
        std::lock_guard lock(mutex_);
        bodies_.push_back(req.body);
      }
      changed_.notify_all();
      res.set_content(
          "data: {\"candidates\":[{\"content\":{\"parts\":[{\"text\":\"Explained.\"}]},\"finishReason\":\"STOP\"}]}\r\n\r\n",
          "text/event-stream");
    });
    server_.http().Post("/v1beta/interactions", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(R"({"id":"interaction-1","outputs":[]})", "application/json");
    });
  }
  bool start() { return server_.start(); }
  std::optional<std::string> wait_for_body(std::chrono::seconds timeout) {
    std::unique_lock lock(mutex_);
    if (!changed_.wait_for(lock, timeout, [this] { return !bodies_.empty(); })) return std::nullopt;
    return bodies_.front();
  }

 private:
  LoopbackServer server_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::string> bodies_;
};

}  // namespace vantrel::e2e
