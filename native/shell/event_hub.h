// Page event listeners and the ordered queue that carries emits to the main thread.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace vantrel::shell {

struct PageListener {
  std::uint64_t id;       // the native id the page unlistens with
  std::string event;
  std::uint64_t handler;  // the page's own handler id
};

class EventHub {
 public:
  // Arranges one later call of drain() on the main thread. Safe from any thread.
  using Scheduler = std::function<void()>;
  // Hands one event to the page's handlers. Main thread.
  using Deliver = std::function<void(const std::string& event, const nlohmann::ordered_json& payload,
                                     const std::vector<PageListener>& listeners)>;

  EventHub(Scheduler schedule, Deliver deliver);

  // Main thread. Registers a page handler for the current page load; gives its id.
  std::uint64_t listen(std::string event, std::uint64_t handler);
  // Main thread. False when no listener of that event has that id.
  bool unlisten(std::string_view event, std::uint64_t id);
  // Main thread. A new document replaced the page: its listeners are gone.
  void page_load_started();
  // Main thread.
  std::vector<PageListener> listeners() const { return listeners_; }

  // Safe from any thread. Events keep the order in which emit was called
  // (so emits from one thread keep that thread's order).
  void emit(std::string event, nlohmann::ordered_json payload);

  // Main thread. Delivers everything queued so far, oldest first, to the
  // listeners registered at this moment; events nobody listens to are dropped.
  void drain();

 private:
  struct Pending {
    std::string event;
    nlohmann::ordered_json payload;
  };

  Scheduler schedule_;
  Deliver deliver_;

  std::mutex mutex_;  // guards queue_ and scheduled_
  std::deque<Pending> queue_;
  bool scheduled_ = false;

  std::vector<PageListener> listeners_;  // main thread only
  std::uint64_t next_id_ = 1;
};

}  // namespace vantrel::shell
