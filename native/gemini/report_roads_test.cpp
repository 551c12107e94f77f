// What reaches the service on every road for reports shaped like real ones (the page's fixture
// set): no identifier in any request, every result line in the report text that goes out.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "gemini/testing/command_harness.h"
#include "gemini/long_commands.h"
#include "support/json_texts.h"

namespace vantrel::gemini {
namespace {

using test::data_line;
using test::FakeGemini;
using gemini::testing::Harness;
using test::RecordedRequest;
using nlohmann::json;

// One report with the strings that must not be sent (identifiers) and the lines that must arrive
// unchanged (results).
struct Report {
  std::string name;
  std::string text;
  std::vector<std::string> identifiers;
  std::vector<std::string> results;
};

std::vector<Report> fixture_reports() {
  // Three steps up from this source path: native/gemini, native, then the root that holds web. The
  // source tree must therefore still be at the path the compiler was given.
  const auto root = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
  std::ifstream in(root / "web" / "fixtures" / "lab-report.json");
  std::stringstream buffer;
  buffer << in.rdbuf();
  // Parsing without exceptions: an absent file leaves the buffer empty, which is discarded just
  // like broken JSON, and both give an empty list.
  const json fixture = json::parse(buffer.str(), nullptr, false);
  if (fixture.is_discarded()) return {};
  // The const operator[] does not check for absent names, so the fixture must have each member
  // read here and in the loop over languages.
  std::vector<std::string> lab_lines = fixture["results"];
  for (const auto& line : fixture["clinical"]) lab_lines.push_back(line);
  std::vector<Report> reports = {{"lab report", fixture["text"], fixture["identifiers"], lab_lines}};
  for (const auto& r : fixture["languages"]) reports.push_back({r["code"], r["text"], r["identifiers"], r["results"]});
  return reports;
}

std::string request_text(const RecordedRequest& request) { return test::texts_of(json::parse(request.body)); }

// Plain substring search: an identifier is also found inside a longer word, so the fixture should
// not list one that occurs in harmless text, and a result line must match to the character.
// EXPECT, not ASSERT, lets one run list every leaked identifier and lost line.
void expect_clean(const std::string& sent, const Report& report, const std::string& road, bool with_results) {
  for (const auto& id : report.identifiers)
    EXPECT_EQ(sent.find(id), std::string::npos) << report.name << ", " << road << ": \"" << id << "\" went out in\n" << sent;
  if (!with_results) return;
  for (const auto& line : report.results)
    EXPECT_NE(sent.find(line), std::string::npos) << report.name << ", " << road << ": \"" << line << "\" is missing from\n" << sent;
}

// Guards the other tests, whose loops would run zero times and pass if the fixture could not be
// read. Eight is the lab report plus seven entries under languages; adding a language means
// raising it.
TEST(ReportRoads, FixtureSetIsThere) { EXPECT_EQ(fixture_reports().size(), 8u); }

TEST(ReportRoads, AnalysisAndSeedingCarryNoIdentifierAndEveryResult) {
  for (const auto& report : fixture_reports()) {
    // A new harness for each report, so the requests counted below belong to this report alone.
    Harness h;
    h.server.on_stream(h.server.stream({{data_line({"Explained."}, "STOP")}}));
    h.server.on_interactions(FakeGemini::reply(200, R"({"id":"int-1"})"));
    ReportAnalysisRequest r;
    r.file_path = "/home/me/report.pdf";
    r.extracted_text = report.text;
    r.scrubbed_images = std::vector<std::string>{"/9j/4AAQSkZJRg=="};
    gemini::testing::Console console;
    EXPECT_EQ(Harness::captured(console, [&] { return analyze_report(*h.app, r, h.cancel, h.interaction, h.settings); }),
              std::nullopt)
        << report.name;
    // Waits before the recorded requests are read, so that the seeding request is there to be
    // counted even if it outlasts the call to analyze_report.
    ASSERT_TRUE(h.app->wait_for_event("interaction_ready")) << report.name;
    const auto streamed = h.server.requests_to("streamGenerateContent");
    const auto seeded = h.server.requests_to("interactions");
    // ASSERT because the checks below index element 0; a wrong count ends the whole test, leaving
    // later reports unchecked.
    ASSERT_EQ(streamed.size(), 1u) << report.name;
    ASSERT_EQ(seeded.size(), 1u) << report.name;
    expect_clean(request_text(streamed[0]), report, "analysis", true);
    expect_clean(request_text(seeded[0]), report, "seeding", true);
  }
}

TEST(ReportRoads, FollowUpsCarryNoIdentifier) {
  for (const auto& report : fixture_reports()) {
    for (const bool stored : {true, false}) {
      const std::string road = stored ? "follow-up through Interactions" : "streamed follow-up";
      Harness h;
      // Both roads get a reply, though each pass expects only one of them; a question that took
      // the other road shows up as a count of 0 below.
      h.server.on_stream(h.server.stream({{data_line({"Answer."}, "STOP")}}));
      h.server.on_interactions(FakeGemini::reply(200, R"({"id":"int-2","outputs":[{"text":"Answer."}]})"));
      // The stored id is what selects the road: with it the question goes to interactions, without
      // it to streamGenerateContent.
      if (stored) h.interaction->id = "int-1";
      FollowUpRequest q;
      q.question = "Regarding this medical report: what does my result mean?";
      // The report enters twice, inside the context and as extracted_text, so an identifier must
      // be kept back from both.
      q.context = "ORIGINAL REPORT TEXT:\n" + report.text + "\n\nANALYSIS:\nYour results are explained above.";
      q.extracted_text = report.text;
      gemini::testing::Console console;
      EXPECT_EQ(Harness::captured(console, [&] { return ask_question(*h.app, q, h.cancel, h.interaction, h.settings); }),
                std::nullopt)
          << report.name << ", " << road;
      const auto sent = h.server.requests_to(stored ? "interactions" : "streamGenerateContent");
      ASSERT_EQ(sent.size(), 1u) << report.name << ", " << road;
      expect_clean(request_text(sent[0]), report, road, true);
    }
  }
}

}  // namespace
}  // namespace vantrel::gemini
