// The backend inside the real app (vantrel-e2e), reached the way the page reaches it: file
// commands through the bridge, failures of the analysis reported to a loopback crash-report
// server with user paths taken out, and the start-up warning when no API key can be found.
#include <fcntl.h>
#include <sys/socket.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "desktop.h"
#include "loopback.h"
#include "text_pdf.h"
#include "support/fake_crash_service.h"
#include "support/fake_gemini.h"
#include "support/temp_dir.h"

namespace vantrel::e2e {
namespace {

using nlohmann::json;
using namespace std::chrono_literals;

std::string read_file(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_file(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

std::string base64_encode(const std::string& bytes) {
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  std::size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    unsigned v = (static_cast<unsigned char>(bytes[i]) << 16) | (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                 static_cast<unsigned char>(bytes[i + 2]);
    for (int shift : {18, 12, 6, 0}) out.push_back(kAlphabet[(v >> shift) & 63]);
  }
  if (i + 1 == bytes.size()) {
    unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
    out += {kAlphabet[(v >> 18) & 63], kAlphabet[(v >> 12) & 63], '=', '='};
  } else if (i + 2 == bytes.size()) {
    unsigned v = (static_cast<unsigned char>(bytes[i]) << 16) | (static_cast<unsigned char>(bytes[i + 1]) << 8);
    out += {kAlphabet[(v >> 18) & 63], kAlphabet[(v >> 12) & 63], kAlphabet[(v >> 6) & 63], '='};
  }
  return out;
}

// Sends what this process writes to standard error into a file while it lives, so that the
// children started meanwhile (the driver, and through it the app) write there for good.
class StderrToFile {
 public:
  explicit StderrToFile(const std::filesystem::path& file) {
    std::fflush(stderr);
    saved_ = ::dup(2);
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (saved_ < 0 || fd < 0) throw std::runtime_error("cannot redirect standard error");
    ::dup2(fd, 2);
    ::close(fd);
  }
  ~StderrToFile() {
    std::fflush(stderr);
    ::dup2(saved_, 2);
    ::close(saved_);
  }
  StderrToFile(const StderrToFile&) = delete;
  StderrToFile& operator=(const StderrToFile&) = delete;

 private:
  int saved_ = -1;
};

// The current directory for the children started while it lives.
class WorkingDirectory {
 public:
  explicit WorkingDirectory(const std::filesystem::path& dir) : saved_(std::filesystem::current_path()) {
    std::filesystem::current_path(dir);
  }
  ~WorkingDirectory() { std::filesystem::current_path(saved_); }
  WorkingDirectory(const WorkingDirectory&) = delete;
  WorkingDirectory& operator=(const WorkingDirectory&) = delete;

 private:
  std::filesystem::path saved_;
};

// Leaves a variable of this process (and so of the children started meanwhile) unset.
class UnsetVariable {
 public:
  explicit UnsetVariable(const char* name) : name_(name) {
    if (const char* v = std::getenv(name)) saved_ = v;
    ::unsetenv(name);
  }
  ~UnsetVariable() {
    if (saved_) ::setenv(name_, saved_->c_str(), 1);
  }
  UnsetVariable(const UnsetVariable&) = delete;
  UnsetVariable& operator=(const UnsetVariable&) = delete;

 private:
  const char* name_;
  std::optional<std::string> saved_;
};

// --- file commands ---

class BackendFiles : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    desktop_ = std::make_unique<Desktop>(DesktopOptions{.binary = VANTREL_E2E_APP});
    desktop_->wait_for_page();
  }
  static void TearDownTestSuite() { desktop_.reset(); }
  static inline std::unique_ptr<Desktop> desktop_;
};

TEST_F(BackendFiles, PdfIsReadAndWrittenBackByteForByte) {
  const std::string pdf = make_text_pdf({"Patient Name: Jane Doe", "Hemoglobin 13.5 g/dL"});
  auto source = desktop_->home() / "Lab Report.PDF";
  write_file(source, pdf);

  // The reply's keys in the order the page receives them, and the reply itself.
  json read = desktop_->driver().execute_async(R"JS(
    const [path, done] = arguments;
    window.__VANTREL_IPC__.invoke('read_upload_file', { path }).then(
      (value) => done({ keys: Object.keys(value), value }),
      (error) => done({ error: String(error) }));
  )JS",
                                               json::array({source.string()}));
  ASSERT_FALSE(read.contains("error")) << read.dump();
  EXPECT_EQ(read["keys"], json({"base64", "isImage", "isPdf", "text"}));
  EXPECT_EQ(read["value"]["isPdf"], true);
  EXPECT_EQ(read["value"]["isImage"], false);
  EXPECT_EQ(read["value"]["text"], nullptr);
  ASSERT_TRUE(read["value"]["base64"].is_string());
  const std::string encoded = read["value"]["base64"].get<std::string>();
  EXPECT_EQ(encoded, base64_encode(pdf)) << "the base64 does not decode to the file's bytes";

  auto copy = desktop_->home() / "out" / "copy.pdf";
  std::filesystem::create_directories(copy.parent_path());
  json written = desktop_->invoke("write_pdf_file", {{"path", copy.string()}, {"base64Content", encoded}});
  EXPECT_EQ(written, json({{"ok", nullptr}}));
  EXPECT_EQ(read_file(copy), pdf);
  EXPECT_EQ(read_file(source), pdf) << "reading changed the source";
}

TEST_F(BackendFiles, InvalidBase64IsRefusedAndTheFileKeptAsItWas) {
  auto target = desktop_->home() / "kept.pdf";
  const std::string before = make_text_pdf({"An older export"});
  write_file(target, before);

  struct Case {
    std::string base64;
    std::string expected;  // the whole error text; empty: only its prefix is fixed
  };
  const std::vector<Case> cases = {
      {"JVBERi0x\nLjQK", "Invalid base64: Invalid symbol 10, offset 8."},
      {"JVBER-0x", "Invalid base64: Invalid symbol 45, offset 5."},
      {"JVBERi0xLjQ", ""},  // the padding left out
      {"QR==", "Invalid base64: Invalid last symbol 82, offset 1."},
  };
  for (const auto& c : cases) {
    json reply = desktop_->invoke("write_pdf_file", {{"path", target.string()}, {"base64Content", c.base64}});
    ASSERT_TRUE(reply.contains("error")) << c.base64 << ": " << reply.dump();
    const std::string error = reply["error"].get<std::string>();
    if (c.expected.empty()) {
      EXPECT_TRUE(error.starts_with("Invalid base64: ")) << error;
    } else {
      EXPECT_EQ(error, c.expected);
    }
    EXPECT_EQ(read_file(target), before) << "the file changed after " << c.base64;
  }
}

// --- crash reports ---

TEST(BackendCrashReports, FailedAnalysesAreReportedWithoutUserPaths) {
  test::FakeCrashService reports(200, kCrashReportPort);
  ASSERT_TRUE(reports.listening()) << "port " << kCrashReportPort << " is taken";
  // The service turns the request down, naming a file of the user in its answer.
  const std::string uploaded = "/tmp/vantrel-uploads/jane-doe-bloods.pdf";
  test::FakeGemini gemini({.port = kGeminiPort});
  ASSERT_TRUE(gemini.listening()) << "port " << kGeminiPort << " is taken";
  gemini.on_stream(test::FakeGemini::reply(500, "upload " + uploaded + " could not be processed", "text/plain"));

  test::TempDir logs;
  auto log = logs.path() / "stderr.txt";
  std::optional<Desktop> desktop;
  {
    StderrToFile redirect(log);
    // Any value switches reporting on, the empty one too; the reports still go to the service
    // the app was built with.
    desktop.emplace(DesktopOptions{.binary = VANTREL_E2E_APP, .env = {{"SENTRY_DSN", ""}, {"GEMINI_API_KEY", "e2e-key"}}});
  }
  desktop->wait_for_page();

  const std::string missing = "/home/jane/Documents/lab-results.pdf";
  struct Case {
    std::string cmd;
    json args;
    std::string reply;    // the command's error text, whole
    std::string scope;    // error_scope of the report
    std::string message;  // the report's message, whole
  };
  const std::string status_error = "Gemini API error (500 Internal Server Error): upload " + uploaded +
                                   " could not be processed";
  const std::vector<Case> cases = {
      {"analyze_report",
       {{"filePath", uploaded}, {"extractedText", "Hemoglobin 13.5 g/dL"}, {"responseLanguage", "en"}},
       status_error,
       "analyze_report",
       "Gemini API error (500 Internal Server Error): upload [path] could not be processed"},
      // No interaction is stored after a failed analysis: the question takes the streamed road.
      {"ask_question",
       {{"question", "What does " + uploaded + " say?"}, {"context", nullptr}},
       "Gemini API error: upload " + uploaded + " could not be processed",
       "ask_question",
       "Gemini API error: upload [path] could not be processed"},
  };
  // A request with nothing of the report is refused before anything is read or sent, and is no
  // failure to report.
  EXPECT_EQ(desktop->invoke("analyze_report", {{"filePath", missing}, {"rawFileBase64", "JVBERi0x"}}),
            json({{"error", "Nothing of this report can be sent: it has no scanned images and no text."}}));
  // One after another, so that the reports arrive in the order of the cases.
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(desktop->invoke(cases[i].cmd, cases[i].args), json({{"error", cases[i].reply}})) << cases[i].cmd;
    reports.wait_for_events(i + 1, 30s);
  }

  std::vector<json> events = reports.wait_for_events(cases.size(), 30s);
  ASSERT_EQ(events.size(), cases.size()) << "not every failure was reported";
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const json& e = events[i];
    ASSERT_TRUE(e.is_object()) << "envelope " << i << " holds no event";
    EXPECT_EQ(e.value("message", ""), cases[i].message);
    EXPECT_EQ(e.value("level", ""), "error");
    EXPECT_EQ(e["tags"].value("error_scope", ""), cases[i].scope) << e.dump();
    EXPECT_EQ(e.value("release", ""), "vantrel-app@0.1.0");
    const std::string dumped = e.dump();
    EXPECT_EQ(dumped.find("/home/"), std::string::npos) << dumped;
    EXPECT_EQ(dumped.find("/tmp/"), std::string::npos) << dumped;
  }
  // Sent to the service the app was built with: its key and project.
  for (const auto& req : reports.requests()) {
    EXPECT_EQ(req.path, "/api/42/envelope/");
    const std::string auth = req.get_header_value("X-Sentry-Auth");
    EXPECT_NE(auth.find("sentry_key=0123456789abcdef0123456789abcdef"), std::string::npos) << auth;
  }

  // The console line keeps the path: it never leaves the machine.
  desktop.reset();
  const std::string err = read_file(log);
  EXPECT_NE(err.find("[analyze_report] Gemini API error (500 Internal Server Error): upload " + uploaded), std::string::npos)
      << err;
  EXPECT_NE(err.find("[ask_question] Gemini API error: upload " + uploaded), std::string::npos) << err;
}

// --- start-up ---

TEST(BackendStartup, MissingApiKeyIsNamedAndTheWindowStillOpens) {
  const std::filesystem::path source_dir = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
  const std::filesystem::path third_ancestor =
      std::filesystem::path(VANTREL_E2E_APP).parent_path().parent_path().parent_path();
  // The build records the backend's folder, so the first candidate is the repository root's .env.
  const std::string dir1 = (source_dir / "native").string() + "/../.env";
  const std::string dir2 = (third_ancestor == "/" ? "" : third_ancestor.string()) + "/../.env";
  for (const auto& candidate : {dir1, dir2}) {
    if (std::filesystem::exists(candidate)) GTEST_SKIP() << "a .env file exists at " << candidate;
  }

  test::TempDir cwd_dir, logs;
  const std::filesystem::path cwd = cwd_dir.path();
  auto log = logs.path() / "stderr.txt";
  UnsetVariable no_key("GEMINI_API_KEY");
  std::optional<Desktop> desktop;
  {
    WorkingDirectory in(cwd);
    StderrToFile redirect(log);
    desktop.emplace(DesktopOptions{.binary = VANTREL_E2E_APP});
  }
  desktop->wait_for_page();
  EXPECT_TRUE(desktop->wait_for_window("^Vantrel$")) << "the window did not open";
  EXPECT_EQ(desktop->driver().url(), "vantrel://localhost/index.html");

  const std::string expected = "[vantrel] GEMINI_API_KEY not set; tried .env at: [\"" + dir1 + "\", \"" + dir2 +
                               "\", \"" + cwd.string() + "/.env\"]\n";
  const std::string err = read_file(log);
  EXPECT_NE(err.find(expected), std::string::npos) << "expected: " << expected << "standard error:\n" << err;

}

}  // namespace
}  // namespace vantrel::e2e
