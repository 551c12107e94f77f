// The stream reader: however the response body is cut into chunks, the page
// receives the same inference_stream events. Input: one seed byte, then the body.
#include <deque>
#include <string>
#include <vector>

#include "fuzz/check.h"
#include "core/cancel.h"
#include "gemini/stream_reader.h"

namespace {

using namespace vantrel;

// Stands in for the window. Each event becomes one string, its name, a blank and its JSON, so two
// runs compare as plain vectors.
class Recorder : public shell::AppHandle {
 public:
  void emit(std::string_view event, const nlohmann::ordered_json& payload) override {
    // With the default error handler, dump throws on invalid UTF-8, which would end the run;
    // replace writes U+FFFD instead.
    events.push_back(std::string(event) + " " + payload.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  }
  shell::StateRegistry& state() override { return state_; }
  runtime::Runtime& async_runtime() override {
    static runtime::Runtime runtime(1);
    return runtime;
  }
  const manifest::PackageInfo& package_info() const override { return info_; }

  std::vector<std::string> events;

 private:
  shell::StateRegistry state_;
  manifest::PackageInfo info_;
};

// Hands out the pieces in order, then End on every further call. The views point into the fuzz
// input, which has to outlive it.
class Body : public gemini::BodyStream {
 public:
  explicit Body(const std::vector<std::string_view>& pieces) : pieces_(pieces.begin(), pieces.end()) {}
  gemini::BodyItem next(std::optional<gemini::Clock::time_point>, const std::function<bool()>&) override {
    if (pieces_.empty()) return gemini::BodyItem{gemini::BodyItem::Kind::End, {}, {}};
    gemini::BodyItem item{gemini::BodyItem::Kind::Chunk, std::string(pieces_.front()), {}};
    pieces_.pop_front();
    return item;
  }
  std::function<void()> waker() override {
    return [] {};
  }

 private:
  std::deque<std::string_view> pieces_;
};

std::vector<std::string> events_of(const std::vector<std::string_view>& pieces) {
  Recorder window;
  Body body(pieces);
  auto [sender, receiver] = make_cancel_channel();
  auto result = gemini::stream_response(window, body, std::move(receiver), std::nullopt);
  // The outcome goes in as the last entry, so runs with equal events but a different result kind
  // or error text also count as different.
  window.events.push_back("result " + std::to_string(static_cast<int>(result.kind)) + " " + result.error);
  return window.events;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  std::string_view body(reinterpret_cast<const char*>(data) + 1, size - 1);
  // The seed byte fixes the chunk lengths, so a failing input fails again on replay.
  FUZZ_CHECK(events_of(vantrel::fuzz::chunks(body, data[0])) == events_of({body}));
  return 0;
}
