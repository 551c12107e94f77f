// What the shell does when its web process ends unexpectedly: the page is loaded again after a
// short pause, a few times a minute at most; past that an error page with a way to try again
// stands in for it. Crashes that follow one another form a burst, reported once with its count.
// Pure: every call is given the time; no clock, no timer, no I/O here.
#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <optional>
#include <vector>

namespace vantrel::shell {

class WebProcessRecovery {
 public:
  using TimePoint = std::chrono::steady_clock::time_point;
  using Duration = std::chrono::milliseconds;

  struct Limits {
    Duration pause{1000};            // from a crash to the load that follows it
    std::size_t loads_per_window = 3;  // page reloads, and error pages, each
    Duration window{60'000};
    Duration burst_gap{15'000};      // a burst ends when the page stays up this long
  };

  enum class Step {
    ReloadPage,     // load the app's page again
    ShowErrorPage,  // show the error page in its place
    Wait,           // load nothing: even the error page keeps failing
  };
  struct Plan {
    Step step;
    Duration delay;
  };

  struct BurstReport {
    int crashes;
    bool gave_up;  // the burst ended on the error page, not with a page that stayed up

    bool operator==(const BurstReport&) const = default;
  };

  WebProcessRecovery() : WebProcessRecovery(Limits{}) {}
  explicit WebProcessRecovery(Limits limits) : limits_(limits) {}

  // A crash at `now`, of the page or of the error page: what to load, and after how long.
  Plan crashed(TimePoint now);
  // The user asked for the page again on the error page: it gets a fresh allowance of reloads.
  void retry_requested();
  bool showing_error_page() const { return error_page_; }

  // The bursts that have ended by `now` (quiet for burst_gap, or given up on), oldest first;
  // each is given once.
  std::vector<BurstReport> take_burst_reports(TimePoint now);
  // When the open burst ends unless another crash comes; none without an open burst.
  std::optional<TimePoint> burst_ends_at() const;

 private:
  static std::size_t recent(std::deque<TimePoint>& loads, TimePoint now, Duration window);
  void end_burst(bool gave_up);

  Limits limits_;
  std::deque<TimePoint> reloads_;
  std::deque<TimePoint> error_pages_;
  bool error_page_ = false;
  int burst_crashes_ = 0;
  TimePoint last_crash_{};
  std::vector<BurstReport> ended_;
};

}  // namespace vantrel::shell
