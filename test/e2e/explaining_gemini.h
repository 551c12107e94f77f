// The answers of the fake Gemini service for desktop tests that only need one analysis: each
// analysis streams a short explanation, each Interactions call seeds "interaction-1".
#pragma once

#include "support/fake_gemini.h"

namespace vantrel::e2e {

inline void explain_every_analysis(test::FakeGemini& gemini) {
  gemini.on_stream(test::FakeGemini::reply(200, test::data_line({"Explained."}, "STOP", "\r\n"), "text/event-stream"));
  gemini.on_interactions(test::FakeGemini::reply(200, R"({"id":"interaction-1","outputs":[]})"));
}

}  // namespace vantrel::e2e
