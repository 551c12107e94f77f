// Report intake in the real window: the upload zone opens the native dialog, the chosen image
// is read by the backend, scanned in the page with the OCR files from a loopback server, and
// only its redacted copy reaches the (fake) Gemini service.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>

#include "desktop.h"
#include "explaining_gemini.h"
#include "loopback.h"
#include "support/inline_images.h"

namespace vantrel::e2e {
namespace {

using nlohmann::json;
using namespace std::chrono_literals;


// Both fakes hold their ports before the app starts, and since locals are destroyed in reverse
// order, the app goes away before the servers it talks to.
TEST(Intake, ChosenImageIsScannedAndOnlyItsRedactedCopyIsSent) {
  test::FakeGemini gemini({.port = kGeminiPort});
  ASSERT_TRUE(gemini.listening()) << "port " << kGeminiPort << " is taken";
  explain_every_analysis(gemini);
  OcrFiles ocr;
  ASSERT_TRUE(ocr.start()) << "port " << kOcrPort << " is taken";

  Desktop desktop({.binary = VANTREL_E2E_APP, .env = {{"GEMINI_API_KEY", "e2e-key"}}});
  desktop.wait_for_page();
  auto main_window = desktop.wait_for_window("^Vantrel$");
  ASSERT_TRUE(main_window);

  auto report = desktop.home() / "report.png";
  std::filesystem::copy_file(kWebDir / "fixtures" / "report.png", report);

  ASSERT_NO_THROW(desktop.choose_report(report, *main_window));

  // The wait ends early once one body is in; the 180 s must cover fetching the OCR files as well
  // as the scan itself.
  const auto bodies = gemini.wait_for_bodies("/v1beta/models/", 1, 180s);
  ASSERT_FALSE(bodies.empty()) << "no analysis request reached the fake Gemini service";
  const json& request = bodies.front();
  // A body that did not parse would be a discarded value, so this is checked before looking inside
  // it.
  ASSERT_FALSE(request.is_discarded());
  const std::vector<std::string> images = test::inline_images_of(request);
  ASSERT_EQ(images.size(), 1u) << "exactly the one redacted image, never the raw file besides it";

  auto raw = std::filesystem::file_size(report);
  // The image is still base64 text here, four characters for every three bytes begun: a raw file
  // of 10 bytes would give (10 + 2) / 3 * 4 = 16.
  EXPECT_NE(images[0].size(), (raw + 2) / 3 * 4) << "the image sent has the raw file's size";

  // Measured in the app's own page: share of dark pixels where the name and the result stand.
  auto& wd = desktop.driver();
  wd.set_script_timeout(30000);
  // The white fill comes first because transparent pixels would otherwise read as zeros and count
  // as dark. Inside `share`, `data` is the pixel bytes, four per pixel, and hides the outer base64
  // text that the `png` check reads. The name's box is 165 by 26, or 4290 pixels, so a share above
  // 0.97 takes at least 4162 dark ones.
  json shares = wd.execute_async(R"JS(
    const [data, done] = arguments;
    const image = new Image();
    image.onload = () => {
      const canvas = document.createElement('canvas');
      canvas.width = image.naturalWidth;
      canvas.height = image.naturalHeight;
      const context = canvas.getContext('2d');
      context.fillStyle = '#fff';
      context.fillRect(0, 0, canvas.width, canvas.height);
      context.drawImage(image, 0, 0);
      const share = ([x0, y0, x1, y1]) => {
        const { data } = context.getImageData(x0, y0, x1 - x0, y1 - y0);
        let dark = 0;
        for (let i = 0; i < data.length; i += 4) {
          if (0.299 * data[i] + 0.587 * data[i + 1] + 0.114 * data[i + 2] < 80) dark++;
        }
        return dark / (data.length / 4);
      };
      done({ png: data.startsWith('iVBORw0KGgo'), name: share([345, 72, 510, 98]), result: share([40, 305, 480, 352]) });
    };
    image.onerror = () => done({ error: 'not an image' });
    image.src = 'data:image/png;base64,' + data;
  )JS",
                                 json::array({images[0]}));
  // On a failed load the reply has `error` alone, so the lookups below would find nothing to
  // convert.
  ASSERT_FALSE(shares.contains("error")) << shares.dump();
  EXPECT_TRUE(shares["png"].get<bool>()) << "a PNG report stays PNG";
  EXPECT_GT(shares["name"].get<double>(), 0.97) << "the patient's name is not blacked out";
  // The lower bound shows that the printed result is still there, since a blank area would give 0.
  EXPECT_GT(shares["result"].get<double>(), 0.03);
  EXPECT_LT(shares["result"].get<double>(), 0.4) << "the result line was painted over";

  auto served = ocr.served();
  // Looks for a request answered with 200 whose path ends in `suffix`. The size check must come
  // first: with a longer suffix the unsigned subtraction would wrap and `compare` would throw.
  auto fetched = [&](const std::string& suffix) {
    for (const auto& line : served) {
      if (line.rfind("200 ", 0) == 0 && line.size() >= suffix.size() &&
          line.compare(line.size() - suffix.size(), suffix.size(), suffix) == 0) {
        return true;
      }
    }
    return false;
  };
  EXPECT_TRUE(fetched("/tesseract.js/dist/worker.min.js"));
  EXPECT_TRUE(fetched("-lstm.js"));
  EXPECT_TRUE(fetched("-lstm.wasm"));
  EXPECT_TRUE(fetched("/@tesseract.js-data/eng/4.0.0_best_int/eng.traineddata.gz"));
}

}  // namespace
}  // namespace vantrel::e2e
