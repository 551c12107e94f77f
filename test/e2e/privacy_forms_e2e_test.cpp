// Reports laid out as patients receive them (test/e2e/fixture/forms: a UK clinic letter with an
// addressee block and a cc line, a French laboratory table with identity cells split by tabs),
// chosen in the real window through the open dialog: the analysis that reaches the (fake)
// Gemini service carries nothing of the patient, and every result line.
#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "desktop.h"
#include "loopback.h"
#include "support/fake_gemini.h"
#include "support/json_texts.h"

namespace vantrel::e2e {
namespace {

using nlohmann::json;
using namespace std::chrono_literals;

const std::filesystem::path kForms = std::filesystem::path(__FILE__).parent_path() / "fixture" / "forms";

json read_json(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  return json::parse(buffer.str(), nullptr, false);
}

class PrivacyForms : public testing::TestWithParam<const char*> {};

TEST_P(PrivacyForms, AnalysisCarriesNoPersonalDataAndEveryResult) {
  const json forms = read_json(kForms / "forms.json");
  ASSERT_FALSE(forms.is_discarded()) << "run test/e2e/fixture/forms/make_forms.mjs";
  const json& form = forms[GetParam()];
  const std::vector<std::string> identifiers = form["identifiers"];
  const std::vector<std::string> results = form["results"];

  // Analyses stream a short answer; the interaction that follows is seeded.
  test::FakeGemini gemini({.port = kGeminiPort});
  ASSERT_TRUE(gemini.listening()) << "port " << kGeminiPort << " is taken";
  gemini.on_stream(test::FakeGemini::reply(200, test::data_line({"Explained."}, "STOP", "\r\n"), "text/event-stream"));
  gemini.on_interactions(test::FakeGemini::reply(200, R"({"id":"interaction-1"})"));
  OcrFiles ocr;
  ASSERT_TRUE(ocr.start()) << "port " << kOcrPort << " is taken";
  Desktop desktop({.binary = VANTREL_E2E_APP, .env = {{"GEMINI_API_KEY", "e2e-key"}}});
  desktop.wait_for_page();
  auto main_window = desktop.wait_for_window("^Vantrel$");
  ASSERT_TRUE(main_window);

  const auto report = desktop.home() / form["file"].get<std::string>();
  std::filesystem::copy_file(kForms / form["file"].get<std::string>(), report);
  ASSERT_NO_THROW(desktop.choose_report(report, *main_window));

  auto analyses = gemini.wait_for_bodies("/v1beta/models/", 1, 300s);
  ASSERT_EQ(analyses.size(), 1u) << "no analysis request after the privacy scan";
  const json& parts = analyses[0]["contents"][0]["parts"];
  std::string text;
  std::size_t images = 0;
  for (const auto& part : parts) {
    if (part.contains("inline_data")) ++images;
    if (part.contains("text") && part["text"].get<std::string>().find("text content of the report") != std::string::npos)
      text = part["text"];
  }
  EXPECT_EQ(images, 1u) << "the one page goes out as an image";
  ASSERT_FALSE(text.empty()) << "the report's text did not go out";

  const std::string sent = test::texts_of(analyses[0]);
  for (const auto& id : identifiers) EXPECT_EQ(sent.find(id), std::string::npos) << "\"" << id << "\" went out in\n" << text;
  for (const auto& line : results) EXPECT_NE(text.find(line), std::string::npos) << "\"" << line << "\" is missing from\n" << text;

  auto seeded = gemini.wait_for_bodies("/v1beta/interactions", 1, 60s);
  ASSERT_EQ(seeded.size(), 1u) << "no interaction was seeded";
  const std::string seeding = test::texts_of(seeded[0]);
  for (const auto& id : identifiers) EXPECT_EQ(seeding.find(id), std::string::npos) << "\"" << id << "\" went out in seeding";
}

INSTANTIATE_TEST_SUITE_P(Reports, PrivacyForms, testing::Values("letter", "table"));

}  // namespace
}  // namespace vantrel::e2e
