// A laboratory report shaped like a real one (web/fixtures/lab-report.pdf), chosen in the real
// window as a patient does: what reaches the (fake) Gemini service on each road carries none of
// the patient's data, and every result row goes out in the text.
#include <gtest/gtest.h>
#include <httplib.h>

#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <regex>
#include <sstream>
#include <thread>

#include "desktop.h"
#include "loopback.h"
#include "support/fake_gemini.h"
#include "support/json_texts.h"

namespace vantrel::e2e {
namespace {

using nlohmann::json;
using test::texts_of;
using namespace std::chrono_literals;

const std::filesystem::path kFixtures = kWebDir / "fixtures";

std::string read_text(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

struct Word {
  std::string text;
  double x0, y0, x1, y1;  // PDF points from the top left
};

// The words of one page with their boxes, as poppler's pdftotext measures them.
std::vector<Word> page_words(const std::filesystem::path& pdf, int page) {
  const std::string n = std::to_string(page);
  const std::string command = "pdftotext -f " + n + " -l " + n + " -bbox '" + pdf.string() + "' -";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
  std::string html;
  if (pipe) {
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0;) html.append(buffer, n);
  }
  static const std::regex word(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
  std::vector<Word> words;
  for (std::sregex_iterator it(html.begin(), html.end(), word), end; it != end; ++it) {
    const auto& m = *it;
    words.push_back({m[5], std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4])});
  }
  return words;
}

TEST(ReportPrivacy, RealisticPdfLeavesWithoutIdentifiersOnEveryRoad) {
  const json expected = json::parse(read_text(kFixtures / "lab-report.json"), nullptr, false);
  ASSERT_FALSE(expected.is_discarded()) << "web/fixtures/lab-report.json is missing";
  const std::vector<std::string> identifiers = expected["identifiers"];
  std::vector<std::string> kept = expected["results"];
  for (const auto& line : expected["clinical"]) kept.push_back(line);

  // The service: every request recorded; analyses stream a short answer; the first Interactions
  // call seeds, the next answers a question, and every later one fails (so the backend falls
  // back to a streamed answer).
  test::FakeGemini gemini({.port = kGeminiPort});
  ASSERT_TRUE(gemini.listening()) << "port " << kGeminiPort << " is taken";
  gemini.on_stream(test::FakeGemini::reply(200, test::data_line({"Explained."}, "STOP", "\r\n"), "text/event-stream"));
  gemini.on_interactions(test::FakeGemini::reply(200, R"({"id":"interaction-1"})"));
  gemini.on_interactions(test::FakeGemini::reply(200, R"({"id":"interaction-2","outputs":[{"text":"Your iron is low."}]})"));
  gemini.on_interactions(test::FakeGemini::reply(503, "unavailable", "text/plain"));
  OcrFiles ocr;
  ASSERT_TRUE(ocr.start()) << "port " << kOcrPort << " is taken";
  Desktop desktop({.binary = VANTREL_E2E_APP, .env = {{"GEMINI_API_KEY", "e2e-key"}}});
  desktop.wait_for_page();
  auto main_window = desktop.wait_for_window("^Vantrel$");
  ASSERT_TRUE(main_window);
  auto& wd = desktop.driver();
  ASSERT_NO_THROW(desktop.record_interaction_ready());

  const auto report = desktop.home() / "lab-results-2024.pdf";
  std::filesystem::copy_file(kFixtures / "lab-report.pdf", report);
  ASSERT_NO_THROW(desktop.choose_report(report, *main_window));

  // The analysis: three page images, the text, the closing instruction.
  auto analyses = gemini.wait_for_bodies("/v1beta/models/", 1, 300s);
  ASSERT_EQ(analyses.size(), 1u) << "no analysis request after the privacy scan";
  const json& parts = analyses[0]["contents"][0]["parts"];
  ASSERT_EQ(parts.size(), 5u) << "three page images, the text, the closing instruction";
  const std::string text = parts[3].value("text", "");
  for (const auto& line : kept) EXPECT_NE(text.find(line), std::string::npos) << "\"" << line << "\" is not in\n" << text;
  const std::string analysis_sent = texts_of(analyses[0]);
  for (const auto& id : identifiers) EXPECT_EQ(analysis_sent.find(id), std::string::npos) << "\"" << id << "\" went out in\n" << text;

  // The pages as sent: every value after a label is black, and so is the patient's name where
  // the comments name her again; the results are not. Regions are the words' boxes in the page
  // images (two pixels per point).
  wd.set_script_timeout(30000);
  for (int page = 1; page <= 2; ++page) {
    std::vector<json> regions;
    bool after_label = false;
    double label_line = -1;
    for (const auto& w : page_words(report, page)) {
      if (w.text.ends_with(":")) {
        after_label = w.text == "Name:" || w.text == "Birth:" || w.text == "MRN:" || w.text == "Address:" ||
                      w.text == "City:" || w.text == "Phone:";
        label_line = w.y0;
        continue;
      }
      const bool value = (after_label && w.y0 == label_line) || w.text.starts_with("Margarethe") || w.text.starts_with("O’Connor");
      const bool result = w.text == "Haemoglobin" || w.text == "11.2" || w.text == "Ferritin" || w.text == "haemoglobin";
      if (value || result) regions.push_back({w.text, value, 2 * w.x0, 2 * w.y0, 2 * w.x1, 2 * w.y1});
    }
    ASSERT_GE(regions.size(), page == 1 ? 15u : 4u) << "pdftotext gave too few word boxes on page " << page;
    json shares = wd.execute_async(R"JS(
      const [data, regions, done] = arguments;
      const image = new Image();
      image.onload = () => {
        const canvas = document.createElement('canvas');
        canvas.width = image.naturalWidth;
        canvas.height = image.naturalHeight;
        const context = canvas.getContext('2d');
        context.drawImage(image, 0, 0);
        done(regions.map(([word, value, x0, y0, x1, y1]) => {
          const { data } = context.getImageData(Math.floor(x0), Math.floor(y0), Math.ceil(x1 - x0), Math.ceil(y1 - y0));
          let dark = 0;
          for (let i = 0; i < data.length; i += 4) {
            if (0.299 * data[i] + 0.587 * data[i + 1] + 0.114 * data[i + 2] < 80) dark++;
          }
          return [word, value, dark / (data.length / 4)];
        }));
      };
      image.onerror = () => done({ error: 'not an image' });
      image.src = 'data:image/jpeg;base64,' + data;
    )JS",
                                   json::array({parts[page - 1]["inline_data"]["data"], regions}));
    ASSERT_TRUE(shares.is_array()) << shares.dump();
    for (const auto& [word, value, share] : shares.get<std::vector<std::tuple<std::string, bool, double>>>()) {
      if (value) {
        EXPECT_GT(share, 0.95) << "\"" << word << "\" shows in page image " << page;
      } else {
        EXPECT_LT(share, 0.6) << "the result word \"" << word << "\" was blacked out on page " << page;
      }
    }
  }

  // Seeding of the follow-up conversation sends the same parts.
  auto seeded = gemini.wait_for_bodies("/v1beta/interactions", 1, 30s);
  ASSERT_EQ(seeded.size(), 1u) << "no interaction was seeded";
  const std::string seeding_sent = texts_of(seeded[0]);
  for (const auto& id : identifiers) EXPECT_EQ(seeding_sent.find(id), std::string::npos) << "\"" << id << "\" went out in seeding";

  // Two questions typed into the chat: the first answered through the seeded interaction, the
  // second by the streamed fallback, as the Interactions endpoint now fails.
  ASSERT_TRUE([&] {
    for (auto deadline = std::chrono::steady_clock::now() + 60s; std::chrono::steady_clock::now() < deadline;) {
      if (wd.execute("return window.__interaction === 'interaction-1' && !!document.querySelector('[data-testid=report-screen] form input');") == true)
        return true;
      std::this_thread::sleep_for(200ms);
    }
    return false;
  }()) << "the question form never showed";
  int bubbles = 0;
  for (const char* question : {"Is my iron low?", "What about cholesterol?"}) {
    std::string input = wd.find("[data-testid=report-screen] form input");
    wd.click(input);
    wd.send_keys(input, question);
    wd.click(wd.find("[data-testid=report-screen] form button[type=submit]"));
    bubbles += 2;
    // Answered once the form is back with the question and its reply in the chat.
    const std::string answered = "return document.querySelectorAll('[data-testid=chat-messages] [data-role]').length === " +
                                 std::to_string(bubbles) + " && !!document.querySelector('[data-testid=report-screen] form input');";
    bool done = false;
    for (auto deadline = std::chrono::steady_clock::now() + 60s; !done && std::chrono::steady_clock::now() < deadline;) {
      done = wd.execute(answered) == true;
      if (!done) std::this_thread::sleep_for(200ms);
    }
    ASSERT_TRUE(done) << "no answer to \"" << question << "\"";
  }
  auto asked = gemini.wait_for_bodies("/v1beta/interactions", 3, 60s);
  ASSERT_EQ(asked.size(), 3u) << "the questions did not go to the interaction";
  auto streamed = gemini.wait_for_bodies("/v1beta/models/", 2, 60s);
  ASSERT_EQ(streamed.size(), 2u) << "the second question did not fall back to a streamed request";
  const std::vector<std::pair<std::string, json>> follow_ups = {
      {"follow-up through Interactions", asked[1]}, {"streamed follow-up", streamed[1]}};
  for (const auto& [road, body] : follow_ups) {
    const std::string sent = texts_of(body);
    for (const auto& id : identifiers) EXPECT_EQ(sent.find(id), std::string::npos) << "\"" << id << "\" went out in the " << road;
    for (const auto& line : kept) EXPECT_NE(sent.find(line), std::string::npos) << "\"" << line << "\" is missing from the " << road;
  }
}

}  // namespace
}  // namespace vantrel::e2e
