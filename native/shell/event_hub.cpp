// Page event listeners and the ordered emit queue.
#include "shell/event_hub.h"

#include <algorithm>
#include <utility>

namespace vantrel::shell {

EventHub::EventHub(Scheduler schedule, Deliver deliver)
    : schedule_(std::move(schedule)), deliver_(std::move(deliver)) {}

std::uint64_t EventHub::listen(std::string event, std::uint64_t handler) {
  std::uint64_t id = next_id_++;
  listeners_.push_back(PageListener{id, std::move(event), handler});
  return id;
}

bool EventHub::unlisten(std::string_view event, std::uint64_t id) {
  auto it = std::find_if(listeners_.begin(), listeners_.end(),
                         [&](const PageListener& l) { return l.id == id && l.event == event; });
  if (it == listeners_.end()) return false;
  listeners_.erase(it);
  return true;
}

void EventHub::page_load_started() { listeners_.clear(); }

void EventHub::emit(std::string event, nlohmann::ordered_json payload) {
  bool need_schedule = false;
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(Pending{std::move(event), std::move(payload)});
    if (!scheduled_) scheduled_ = need_schedule = true;
  }
  // Outside the lock: the scheduler may run drain() at once on this thread.
  if (need_schedule && schedule_) schedule_();
}

void EventHub::drain() {
  // scheduled_ stays set until the queue is seen empty, so an emit made while
  // delivering (or a scheduler that runs at once) cannot overtake this batch.
  for (;;) {
    std::deque<Pending> batch;
    {
      std::lock_guard lock(mutex_);
      if (queue_.empty()) {
        scheduled_ = false;
        return;
      }
      batch.swap(queue_);
    }
    for (auto& p : batch) {
      std::vector<PageListener> matching;
      for (const auto& l : listeners_)
        if (l.event == p.event) matching.push_back(l);
      if (!matching.empty() && deliver_) deliver_(p.event, p.payload, matching);
    }
  }
}

}  // namespace vantrel::shell
