/*
 * Checks path scrubbing by itself and then the whole course of a failure: the printed line, the
 * returned message and the event JSON that reaches the transport. The fixture installs a client
 * whose transport parses each envelope during the call, so results can be read straight afterwards
 * without a network. The DSN switch is given to report_error through a lookup function and does
 * not depend on the process environment.
 */
#include "errors/report_error.h"

#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <sstream>
#include <vector>

#include "crash/client.h"

namespace vantrel::errors {
namespace {

using nlohmann::json;

// Full texts are compared, so characters around a path must survive too. The row of kept forms
// shows that matching is case-sensitive, that drive C needs its backslash, and that other drives
// and network shares are left alone.
TEST(ScrubUserPaths, ReplacesPathsUpToTheirTerminator) {
  struct Case {
    const char* name;
    std::string in;
    std::string out;
  } cases[] = {
      {"windows path and colon", "Failed to read file C:\\Users\\ann\\Documents\\report.pdf: Access is denied.",
       "Failed to read file [path] Access is denied."},
      {"space ends a path", "open C:\\Users\\ann\\my report.pdf", "open [path] report.pdf"},
      {"non-ASCII folder", "see /home/jos\u00E9/r\u00E9sum\u00E9.pdf now", "see [path] now"},
      {"two paths", "/home/ann/a.txt and /tmp/x/y.txt", "[path] and [path]"},
      {"prefix at the end", "written to /tmp/", "written to [path]"},
      {"quote, parenthesis and comma end a path", "(\"/Users/bo/a\", c:\\x,y) /tmp/q)", "(\"[path]\", [path],y) [path])"},
      {"colon, semicolon, quote and bracket belong to the path", "/tmp/a:b;c'd]e f", "[path] f"},
      {"no-break space and ideographic space end a path", "/tmp/a\u00A0b /tmp/c\u3000d", "[path]\u00A0b [path]\u3000d"},
      {"tab and line feed", "/tmp/a\tb\n/home/z\n", "[path]\tb\n[path]\n"},
      {"other drives and forms are kept", "D:\\x C:/Data/y /users/z /HOME/w \\\\srv\\share",
       "D:\\x C:/Data/y /users/z /HOME/w \\\\srv\\share"},
      {"nothing to replace", "Gemini API error (404 Not Found): x", "Gemini API error (404 Not Found): x"},
  };
  for (const auto& c : cases) EXPECT_EQ(scrub_user_paths(c.in), c.out) << c.name;
}

TEST(ScrubUserPaths, CutsAt500Characters) {
  EXPECT_EQ(scrub_user_paths(std::string(600, 'a')), std::string(500, 'a'));
  // Characters, not bytes: 600 two-byte letters keep 500 letters (1000 bytes).
  std::string accents;
  for (int i = 0; i < 600; ++i) accents += "\u00E9";
  EXPECT_EQ(scrub_user_paths(accents).size(), 1000u);
  // The cut applies after scrubbing.
  std::string with_path = "/home/" + std::string(700, 'x') + " " + std::string(600, 'b');
  // The path shrinks to the six characters of "[path]" and the space makes seven, which leaves
  // room for 493 letters.
  EXPECT_EQ(scrub_user_paths(with_path), "[path] " + std::string(493, 'b'));
  // A stray byte counts as one character and never breaks a sequence apart.
  std::string mixed = std::string(499, 'a') + "\xff\u00E9";
  // 499 letters and the stray byte make 500, so the two-byte letter after them is dropped whole.
  EXPECT_EQ(scrub_user_paths(mixed), std::string(499, 'a') + "\xff");
}

// The exception value and the tag hold paths on purpose: both must come out unchanged. An event
// without a message must not gain one.
TEST(ScrubEvent, ScrubsOnlyTheMessage) {
  crash::Event event;
  event.message = "bad /home/ann/x.pdf";
  event.exception = crash::ExceptionInfo{"panic", "at /home/ann/src.rs", "panic", false};
  event.tags["error_scope"] = "/tmp/keep";
  auto out = scrub_event(event);
  EXPECT_EQ(out.message, "bad [path]");
  EXPECT_EQ(out.exception->value, "at /home/ann/src.rs");
  EXPECT_EQ(out.tags.at("error_scope"), "/tmp/keep");
  crash::Event panic;
  EXPECT_FALSE(scrub_event(panic).message);
}

// Records what the current client would send.
struct Recorder : crash::Transport {
  // Shared, because the client owns the recorder while the test goes on reading the list.
  std::shared_ptr<std::vector<json>> sent = std::make_shared<std::vector<json>>();
  void enqueue(net::Request request) override {
    std::istringstream lines(request.body);
    std::string line;
    // The body has three lines: header, item and payload. After the third read, line holds the
    // event JSON, which stays on one line because dump escapes line feeds inside strings.
    for (int i = 0; i < 3; ++i) std::getline(lines, line);
    sent->push_back(json::parse(line));
  }
  // Nothing can be pending, since enqueue has done its work when it returns.
  bool flush(std::chrono::milliseconds) override { return true; }
};

class ReportError : public ::testing::Test {
 protected:
  void SetUp() override {
    crash::ClientOptions options;
    // This only has to parse as a DSN; the recorder takes the requests and nothing connects to the
    // address.
    options.dsn = "http://k@127.0.0.1:1/1";
    options.before_send = [](crash::Event e) -> std::optional<crash::Event> { return scrub_event(std::move(e)); };
    // The client builds its transport through this factory, which is the moment to keep a handle
    // on the recorder's list.
    options.transport = [this](const crash::Dsn&) {
      auto r = std::make_unique<Recorder>();
      sent_ = r->sent;
      return r;
    };
    guard_.emplace(crash::init(std::move(options)));
  }
  // Answers for SENTRY_DSN alone; nullopt in its place means the variable is unset.
  static EnvLookup env_with(std::optional<std::string> dsn) {
    return [dsn](const std::string& name) -> std::optional<std::string> {
      if (name == "SENTRY_DSN") return dsn;
      return std::nullopt;
    };
  }
  std::optional<crash::ClientGuard> guard_;
  std::shared_ptr<std::vector<json>> sent_;
};

// The rows differ only in the DSN. In each one the printed and returned texts keep the full path,
// and only the report is scrubbed.
TEST_F(ReportError, PrintsReturnsAndReportsWhileTheSwitchIsOn) {
  const std::string message = "Failed to read file /home/ann/r.pdf: No such file or directory (os error 2)";
  struct Case {
    const char* name;
    std::optional<std::string> dsn;
    bool reported;
  } cases[] = {
      {"unset", std::nullopt, false},
      {"empty counts as set", "", true},
      {"any value", "https://x@y/1", true},
      {"not UTF-8", std::string("\xff\xfe"), false},
  };
  for (const auto& c : cases) {
    // The rows share one client and one list, so what the row before recorded must go before the
    // count is checked.
    sent_->clear();
    ::testing::internal::CaptureStderr();
    std::string back = report_error("analyze_report", message, env_with(c.dsn));
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(back, message) << c.name;
    EXPECT_EQ(err, "[analyze_report] " + message + "\n") << c.name;
    // An ASSERT, because front() below must not be called on an empty list.
    ASSERT_EQ(sent_->size(), c.reported ? 1u : 0u) << c.name;
    if (c.reported) {
      const auto& event = sent_->front();
      EXPECT_EQ(event["message"], "Failed to read file [path] No such file or directory (os error 2)");
      EXPECT_EQ(event["level"], "error");
      EXPECT_EQ(event["tags"]["error_scope"], "analyze_report");
    }
  }
}

// The second message goes through the same client with no scope set. Its JSON has no "tags" key at
// all, since event_to_json leaves out an empty map.
TEST_F(ReportError, TagDoesNotOutliveTheCall) {
  report_error_in_scope("ask_question", "first");
  crash::capture_message("plain", "error");
  ASSERT_EQ(sent_->size(), 2u);
  EXPECT_EQ((*sent_)[0]["tags"]["error_scope"], "ask_question");
  EXPECT_FALSE((*sent_)[1].contains("tags"));
}

TEST(ReportErrorWithoutClient, OnlyPrints) {
  // The client has no DSN, while the lookup below returns an empty string, which still switches
  // reporting on. The report is then attempted without an active client and must leave the printed
  // line and the returned text as they are.
  auto guard = crash::init(crash::ClientOptions{.dsn = ""});
  ::testing::internal::CaptureStderr();
  auto back = report_error("ask_question", "x", [](const std::string&) { return std::optional<std::string>(""); });
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "[ask_question] x\n");
  EXPECT_EQ(back, "x");
}

}  // namespace
}  // namespace vantrel::errors
