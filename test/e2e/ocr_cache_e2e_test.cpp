// The OCR files the privacy scan needs are kept on disk: a restarted app scans without asking the
// OCR server for anything, and a kept file that was spoiled is fetched again, once, and the scan
// still works.
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <condition_variable>
#include <functional>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "desktop.h"
#include "explaining_gemini.h"
#include "loopback.h"
#include "support/inline_images.h"
#include "support/temp_dir.h"

namespace vantrel::e2e {
namespace {

using nlohmann::json;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The kept entries: files named by 64 hex digits.
std::vector<fs::path> entries(const fs::path& folder) {
  std::vector<fs::path> out;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folder, ec)) {
    const std::string name = e.path().filename().string();
    if (name.size() == 64 && name.find_first_not_of("0123456789abcdef") == std::string::npos) out.push_back(e.path());
  }
  return out;
}

// Polls: the page stores the files while the scan goes on.
bool eventually(const std::function<bool()>& done, std::chrono::seconds timeout = 60s) {
  for (auto end = std::chrono::steady_clock::now() + timeout; std::chrono::steady_clock::now() < end;) {
    if (done()) return true;
    std::this_thread::sleep_for(100ms);
  }
  return done();
}

// One app start with a fresh OCR server: chooses the report, waits for the analysis request and
// gives the requests the OCR server answered. Fails the test when the patient's name in the one
// image sent was not blacked out, which only a working scan does. `before_close` runs while the
// app is still open.
std::vector<std::string> scan_once(const fs::path& home, const fs::path& report,
                                   const std::function<void()>& before_close) {
  test::FakeGemini gemini({.port = kGeminiPort});
  explain_every_analysis(gemini);
  OcrFiles ocr;
  if (!gemini.listening() || !ocr.start()) {
    ADD_FAILURE() << "a fixed loopback port is taken";
    return {};
  }
  Desktop desktop({.binary = VANTREL_E2E_APP, .env = {{"GEMINI_API_KEY", "e2e-key"}}, .home = home});
  desktop.wait_for_page();
  auto main_window = desktop.wait_for_window("^Vantrel$");
  if (!main_window) {
    ADD_FAILURE() << "no main window";
    return {};
  }
  desktop.choose_report(report, *main_window);
  const auto bodies = gemini.wait_for_bodies("/v1beta/models/", 1, 180s);
  if (bodies.empty()) {
    ADD_FAILURE() << "no analysis request reached the fake Gemini service";
    return {};
  }
  const auto images = test::inline_images_of(bodies.front());
  if (images.size() != 1u) {
    ADD_FAILURE() << images.size() << " images sent";
    return {};
  }
  auto& wd = desktop.driver();
  wd.set_script_timeout(30000);
  json share = wd.execute_async(R"JS(
    const [data, done] = arguments;
    const image = new Image();
    image.onload = () => {
      const canvas = document.createElement('canvas');
      canvas.width = image.naturalWidth;
      canvas.height = image.naturalHeight;
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      const { data } = context.getImageData(345, 72, 165, 26);
      let dark = 0;
      for (let i = 0; i < data.length; i += 4) {
        if (0.299 * data[i] + 0.587 * data[i + 1] + 0.114 * data[i + 2] < 80) dark++;
      }
      done(dark / (data.length / 4));
    };
    image.onerror = () => done(-1);
    image.src = 'data:image/png;base64,' + data;
  )JS",
                                 json::array({images[0]}));
  EXPECT_GT(share.get<double>(), 0.97) << "the patient's name is not blacked out: the scan did not run";
  before_close();
  return ocr.served();
}

TEST(OcrCache, RestartedAppScansWithoutFetchingAndRefetchesASpoiledFile) {
  test::TempDir home;
  const fs::path report = home.path() / "report.png";
  fs::copy_file(kWebDir / "fixtures" / "report.png", report);
  const fs::path kept = home.path() / "cache" / "org.mossbrooklabs.vantrel" / "ocr-resources";

  // First start: the four files come from the OCR server and are kept.
  auto all_kept = [&] {
    EXPECT_TRUE(eventually([&] {
      std::error_code ec;
      std::size_t others = 0;
      for (const auto& e : fs::directory_iterator(kept, ec)) others += e.path().filename().string().size() != 64;
      return entries(kept).size() == 4u && others == 0;
    })) << entries(kept).size() << " files kept, or a temporary file left";
  };
  auto served = scan_once(home.path(), report, all_kept);
  EXPECT_EQ(served.size(), 4u) << ::testing::PrintToString(served);
  for (const auto& line : served) EXPECT_TRUE(line.starts_with("200 ")) << line;
  ASSERT_EQ(entries(kept).size(), 4u);

  // Second start: nothing is asked of the OCR server.
  served = scan_once(home.path(), report, [] {});
  EXPECT_EQ(served, std::vector<std::string>{});

  // Third start, after one byte of the largest kept file was flipped: that file alone is fetched
  // again and kept whole again.
  auto files = entries(kept);
  ASSERT_EQ(files.size(), 4u);
  const fs::path spoiled = *std::max_element(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
    return fs::file_size(a) < fs::file_size(b);
  });
  const std::string whole = read_file(spoiled);
  std::string flipped = whole;
  flipped[flipped.size() / 2] ^= 0x01;
  std::ofstream(spoiled, std::ios::binary | std::ios::trunc) << flipped;

  served = scan_once(home.path(), report, [&] {
    EXPECT_TRUE(eventually([&] { return read_file(spoiled) == whole; })) << "the spoiled file was not replaced";
  });
  EXPECT_EQ(served.size(), 1u) << ::testing::PrintToString(served);
  EXPECT_EQ(entries(kept).size(), 4u);
}

}  // namespace
}  // namespace vantrel::e2e
