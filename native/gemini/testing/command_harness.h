// What the tests of the two long commands share: a fake service, a recording window, the two
// managed states, settings with short limits and a private environment. Header-only.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "gemini/command_support.h"
#include "gemini/settings.h"
#include "gemini/testing/recording_app.h"
#include "core/managed_state.h"
#include "support/fake_gemini.h"

namespace vantrel::gemini::testing {

struct Console {
  std::string out;
  std::string err;
};

struct Harness {
  test::FakeGemini server;
  std::unique_ptr<RecordingApp> app = std::make_unique<RecordingApp>();
  std::shared_ptr<AnalysisCancel> cancel = std::make_shared<AnalysisCancel>();
  std::shared_ptr<InteractionState> interaction = std::make_shared<InteractionState>();
  std::shared_ptr<std::map<std::string, std::string>> env =
      std::make_shared<std::map<std::string, std::string>>(std::map<std::string, std::string>{{"GEMINI_API_KEY", "test-key"}});
  Settings settings;

  Harness() {
    settings.base_url = server.base_url();
    settings.default_api_key = "default-key";
    settings.retry_delay = std::chrono::milliseconds(10);
    settings.analysis_deadline = std::chrono::seconds(10);
    settings.answer_deadline = std::chrono::seconds(10);
    settings.seed_timeout = std::chrono::seconds(10);
    settings.follow_up_timeout = std::chrono::seconds(10);
    settings.env = [env = env](const std::string& name) -> std::optional<std::string> {
      auto it = env->find(name);
      if (it == env->end()) return std::nullopt;
      return it->second;
    };
  }

  // Runs fn with standard output and standard error captured.
  template <class Fn>
  static auto captured(Console& console, Fn&& fn) {
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    auto result = fn();
    console.out = ::testing::internal::GetCapturedStdout();
    console.err = ::testing::internal::GetCapturedStderr();
    return result;
  }

  std::vector<Row> rows() const { return inference_rows(*app); }

  // The cancel_analysis command, as the command table runs it.
  void cancel_analysis() { gemini::cancel_analysis(*cancel); }
};

}  // namespace vantrel::gemini::testing
