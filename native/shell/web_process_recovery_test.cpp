// What the shell does after its web process dies: reloads, the error page, burst reports.
#include "shell/web_process_recovery.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantrel::shell {
namespace {

using namespace std::chrono_literals;
using Step = WebProcessRecovery::Step;
using Report = WebProcessRecovery::BurstReport;

const WebProcessRecovery::TimePoint t0{};

std::string name(Step s) {
  switch (s) {
    case Step::ReloadPage: return "reload";
    case Step::ShowErrorPage: return "error page";
    case Step::Wait: return "wait";
  }
  return "?";
}

// Crashes at the given seconds after t0; each step with its delay in ms, e.g. "reload+1000".
std::vector<std::string> run(WebProcessRecovery& r, const std::vector<double>& seconds) {
  std::vector<std::string> out;
  for (double s : seconds) {
    auto plan = r.crashed(t0 + std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::duration<double>(s)));
    out.push_back(name(plan.step) + "+" + std::to_string(plan.delay.count()));
  }
  return out;
}

TEST(WebProcessRecovery, ReloadsAtMostThreeTimesAMinuteThenShowsTheErrorPage) {
  struct Case {
    const char* what;
    std::vector<double> crashes;
    std::vector<std::string> steps;
  } cases[] = {
      {"one crash", {0}, {"reload+1000"}},
      {"four in a row: the fourth gives up", {0, 1.1, 2.2, 3.3}, {"reload+1000", "reload+1000", "reload+1000", "error page+0"}},
      {"crashes every 0.3 s: three reloads, the error page, twice more when it dies too, then nothing",
       {0, 0.3, 0.6, 0.9, 1.2, 1.5, 1.8, 2.1, 2.4},
       {"reload+1000", "reload+1000", "reload+1000", "error page+0", "error page+1000", "error page+1000", "wait+0",
        "wait+0", "wait+0"}},
      // The window slides: a reload 60 s old no longer counts.
      {"no minute holds four", {0, 59.9, 60.0, 119.9}, {"reload+1000", "reload+1000", "reload+1000", "reload+1000"}},
      {"the fourth just inside the minute", {0, 20, 40, 59.99}, {"reload+1000", "reload+1000", "reload+1000", "error page+0"}},
  };
  for (const auto& c : cases) {
    WebProcessRecovery r;
    EXPECT_EQ(run(r, c.crashes), c.steps) << c.what;
  }
}

TEST(WebProcessRecovery, TryAgainOnTheErrorPageGivesAFreshAllowance) {
  WebProcessRecovery r;
  run(r, {0, 1, 2, 3});
  EXPECT_TRUE(r.showing_error_page());
  r.retry_requested();
  EXPECT_FALSE(r.showing_error_page());
  EXPECT_EQ(run(r, {4, 5, 6, 7}), (std::vector<std::string>{"reload+1000", "reload+1000", "reload+1000", "error page+0"}));
}

TEST(WebProcessRecovery, OneReportPerBurstWithItsCount) {
  WebProcessRecovery r({.burst_gap = 60s});
  // A crash the reload mends: reported once the page has stayed up for the gap, not before.
  run(r, {0});
  EXPECT_TRUE(r.take_burst_reports(t0 + 59s).empty());
  EXPECT_EQ(r.burst_ends_at(), t0 + 60s);
  EXPECT_EQ(r.take_burst_reports(t0 + 60s), (std::vector<Report>{{1, false}}));
  EXPECT_TRUE(r.take_burst_reports(t0 + 120s).empty()) << "given twice";
  EXPECT_EQ(r.burst_ends_at(), std::nullopt);

  // Two crashes close together, then quiet: one report of two.
  run(r, {200, 230});
  EXPECT_TRUE(r.take_burst_reports(t0 + 289s).empty());
  EXPECT_EQ(r.take_burst_reports(t0 + 290s), (std::vector<Report>{{2, false}}));

  // A burst that ends on the error page is reported at once, with every crash of it.
  run(r, {400, 400.3, 400.6, 400.9});
  EXPECT_EQ(r.take_burst_reports(t0 + 401s), (std::vector<Report>{{4, true}}));
  // The error page's own crashes form the next burst, reported when they stop.
  run(r, {402, 403, 404, 405, 406});
  EXPECT_TRUE(r.take_burst_reports(t0 + 407s).empty());
  EXPECT_EQ(r.take_burst_reports(t0 + 466s), (std::vector<Report>{{5, true}}));
}

TEST(WebProcessRecovery, ACrashAfterTheGapStartsANewBurstAndTheOldOneIsStillReported) {
  WebProcessRecovery r({.burst_gap = 60s});
  run(r, {0, 10});
  // Nobody asked in between: the next crash, 70 s after the last, ends the first burst.
  run(r, {80});
  EXPECT_EQ(r.take_burst_reports(t0 + 81s), (std::vector<Report>{{2, false}}));
  EXPECT_EQ(r.take_burst_reports(t0 + 140s), (std::vector<Report>{{1, false}}));
}

TEST(WebProcessRecovery, ThePauseAndTheLimitsAreSettings) {
  WebProcessRecovery r({.pause = 250ms, .loads_per_window = 1, .window = 10s, .burst_gap = 5s});
  EXPECT_EQ(run(r, {0, 1, 2}), (std::vector<std::string>{"reload+250", "error page+0", "wait+0"}));
  EXPECT_EQ(r.take_burst_reports(t0 + 2s), (std::vector<Report>{{2, true}}));
  EXPECT_EQ(r.take_burst_reports(t0 + 7s), (std::vector<Report>{{1, true}}));
}

}  // namespace
}  // namespace vantrel::shell
