// One-shot cancel signal: firing the sender, or dropping it, cancels the receiver.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>

namespace vantrel {

class CancelSender;
class CancelReceiver;
std::pair<CancelSender, CancelReceiver> make_cancel_channel();

namespace detail {
struct CancelShared {
  std::mutex mutex;
  std::condition_variable fired;
  bool cancelled = false;
  std::function<void()> waker;  // called once, outside the lock, when cancelled
  void cancel();
};
}  // namespace detail

class CancelSender {
 public:
  CancelSender() = default;
  CancelSender(CancelSender&&) noexcept = default;
  CancelSender& operator=(CancelSender&& other) noexcept;
  CancelSender(const CancelSender&) = delete;
  CancelSender& operator=(const CancelSender&) = delete;
  ~CancelSender();  // a dropped sender cancels too

  // Never waits; firing a channel whose receiver is gone does nothing.
  void fire();

 private:
  friend std::pair<CancelSender, CancelReceiver> make_cancel_channel();
  std::shared_ptr<detail::CancelShared> shared_;
};

class CancelReceiver {
 public:
  CancelReceiver() = default;
  bool cancelled() const;
  // Waits until the signal fires or limit passes; true when it has fired.
  bool wait_for(std::chrono::milliseconds limit) const;
  // Runs fn once when the signal fires (at once when it already has). Safe from any thread.
  void on_cancel(std::function<void()> fn);

 private:
  friend std::pair<CancelSender, CancelReceiver> make_cancel_channel();
  std::shared_ptr<detail::CancelShared> shared_;
};

}  // namespace vantrel
