#include "shell/web_process_recovery.h"

namespace vantrel::shell {

std::size_t WebProcessRecovery::recent(std::deque<TimePoint>& loads, TimePoint now, Duration window) {
  while (!loads.empty() && now - loads.front() >= window) loads.pop_front();
  return loads.size();
}

void WebProcessRecovery::end_burst(bool gave_up) {
  if (burst_crashes_ == 0) return;
  ended_.push_back({burst_crashes_, gave_up});
  burst_crashes_ = 0;
}

WebProcessRecovery::Plan WebProcessRecovery::crashed(TimePoint now) {
  // A burst left open past its gap ended before this crash began a new one.
  if (burst_crashes_ > 0 && now - last_crash_ >= limits_.burst_gap) end_burst(error_page_);
  ++burst_crashes_;
  last_crash_ = now;

  if (!error_page_) {
    if (recent(reloads_, now, limits_.window) < limits_.loads_per_window) {
      reloads_.push_back(now);
      return {Step::ReloadPage, limits_.pause};
    }
    // Reloading does not help: stop, and say so. The burst ends here.
    error_page_ = true;
    error_pages_.push_back(now);
    end_burst(true);
    return {Step::ShowErrorPage, Duration{0}};
  }
  // The error page's own process died: something outside ends our processes.
  if (recent(error_pages_, now, limits_.window) < limits_.loads_per_window) {
    error_pages_.push_back(now);
    return {Step::ShowErrorPage, limits_.pause};
  }
  return {Step::Wait, Duration{0}};
}

void WebProcessRecovery::retry_requested() {
  error_page_ = false;
  reloads_.clear();
  error_pages_.clear();
}

std::vector<WebProcessRecovery::BurstReport> WebProcessRecovery::take_burst_reports(TimePoint now) {
  if (burst_crashes_ > 0 && now - last_crash_ >= limits_.burst_gap) end_burst(error_page_);
  std::vector<BurstReport> reports;
  reports.swap(ended_);
  return reports;
}

std::optional<WebProcessRecovery::TimePoint> WebProcessRecovery::burst_ends_at() const {
  if (burst_crashes_ == 0) return std::nullopt;
  return last_crash_ + limits_.burst_gap;
}

}  // namespace vantrel::shell
