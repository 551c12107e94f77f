// A recording application handle for the Gemini client's tests: every emitted event kept, and
// the inference_stream payloads as rows. Header-only.
#pragma once

#include <nlohmann/json.hpp>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/runtime.h"
#include "shell/app_handle.h"

namespace vantrel::gemini::testing {

// The same payload is kept in two forms: one to query by key, one to check the exact text.
struct RecordedEvent {
  std::string name;
  // Converted from ordered_json, so its members are sorted by name; only wire keeps the order in
  // which they were emitted.
  nlohmann::json payload;
  std::string wire;  // the payload as the page receives it
};

// Records every emitted event; owns a small runtime for detached tasks.
class RecordingApp : public shell::AppHandle {
 public:
  RecordingApp() : runtime_(2) {}

  void emit(std::string_view event, const nlohmann::ordered_json& payload) override {
    {
      // The lock ends before the notify, so a woken waiter can take the mutex at once.
      std::lock_guard lock(mutex_);
      events_.push_back({std::string(event), nlohmann::json(payload), payload.dump()});
    }
    cv_.notify_all();
  }
  shell::StateRegistry& state() override { return state_; }
  runtime::Runtime& async_runtime() override { return runtime_; }
  const manifest::PackageInfo& package_info() const override { return info_; }

  // Returns a copy made under the lock, so a test can walk it while other threads go on emitting.
  std::vector<RecordedEvent> events() const {
    std::lock_guard lock(mutex_);
    return events_;
  }
  // Filters the copy from events() and takes no lock itself: the mutex is not recursive.
  std::vector<RecordedEvent> events_named(const std::string& name) const {
    std::vector<RecordedEvent> out;
    for (auto& e : events())
      if (e.name == name) out.push_back(e);
    return out;
  }
  // Searches the whole history, so an event recorded before the call counts and returns true at
  // once; false means the limit passed without one.
  bool wait_for_event(const std::string& name, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    std::unique_lock lock(mutex_);
    return cv_.wait_for(lock, limit, [&] {
      for (auto& e : events_)
        if (e.name == name) return true;
      return false;
    });
  }

 private:
  mutable std::mutex mutex_;
  std::condition_variable cv_;
  std::vector<RecordedEvent> events_;
  shell::StateRegistry state_;
  // Declared after the mutex, the events and the state, so it is destroyed before them.
  runtime::Runtime runtime_;
  manifest::PackageInfo info_;
};

// inference_stream payloads as (text, seq, is_done, is_error) rows.
struct Row {
  std::string text;
  std::uint64_t seq;
  bool is_done;
  bool is_error;
  bool operator==(const Row&) const = default;
};

// A missing key or a value of the wrong type throws, so a malformed payload fails the test instead
// of giving a made-up row.
inline std::vector<Row> inference_rows(const RecordingApp& app) {
  std::vector<Row> rows;
  for (auto& e : app.events_named("inference_stream"))
    rows.push_back({e.payload.at("text").get<std::string>(), e.payload.at("seq").get<std::uint64_t>(),
                    e.payload.at("is_done").get<bool>(), e.payload.at("is_error").get<bool>()});
  return rows;
}

// Lets GoogleTest print a row when a comparison fails; the flags appear as 0 or 1, as in {"Hi", 3,
// 0, 1}.
inline std::ostream& operator<<(std::ostream& os, const Row& r) {
  return os << "{\"" << r.text << "\", " << r.seq << ", " << r.is_done << ", " << r.is_error << "}";
}

}  // namespace vantrel::gemini::testing
