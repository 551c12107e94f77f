#include "core/cancel.h"

namespace vantrel {

void detail::CancelShared::cancel() {
  std::function<void()> wake;
  {
    std::lock_guard lock(mutex);
    if (cancelled) return;
    cancelled = true;
    wake = std::move(waker);
  }
  fired.notify_all();
  if (wake) wake();
}

std::pair<CancelSender, CancelReceiver> make_cancel_channel() {
  auto shared = std::make_shared<detail::CancelShared>();
  CancelSender tx;
  CancelReceiver rx;
  tx.shared_ = shared;
  rx.shared_ = std::move(shared);
  return {std::move(tx), std::move(rx)};
}

CancelSender& CancelSender::operator=(CancelSender&& other) noexcept {
  if (this != &other) {
    fire();  // the replaced sender is dropped
    shared_ = std::move(other.shared_);
  }
  return *this;
}

CancelSender::~CancelSender() { fire(); }

void CancelSender::fire() {
  if (auto shared = std::move(shared_)) shared->cancel();
}

bool CancelReceiver::cancelled() const {
  if (!shared_) return true;
  std::lock_guard lock(shared_->mutex);
  return shared_->cancelled;
}

bool CancelReceiver::wait_for(std::chrono::milliseconds limit) const {
  if (!shared_) return true;
  std::unique_lock lock(shared_->mutex);
  return shared_->fired.wait_for(lock, limit, [this] { return shared_->cancelled; });
}

void CancelReceiver::on_cancel(std::function<void()> fn) {
  if (!shared_) {
    fn();
    return;
  }
  {
    std::lock_guard lock(shared_->mutex);
    if (!shared_->cancelled) {
      shared_->waker = std::move(fn);
      return;
    }
  }
  fn();
}

}  // namespace vantrel
