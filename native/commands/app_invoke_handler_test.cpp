/*
 * Drives the command table as the shell would: a fixture builds a request, dispatches it against a
 * fake app and waits for the captured reply. Most long-command tests pass in small bodies that
 * record, block or throw, while one runs the real bodies against local fake servers. The file
 * commands work on real files in a temporary folder. Bodies run on worker threads, so what they
 * share with a test is guarded by a mutex or read after the reply has come.
 */
#include "commands/app_invoke_handler.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

#include "crash/client.h"
#include "shell/app_handle.h"
#include "shell/testing/reply_capture.h"
#include "base64/base64.h"
#include "commands/file_commands.h"
#include "gemini/testing/raw_peers.h"
#include "support/fake_gemini.h"
#include "gemini/long_commands.h"
#include "support/fake_crash_service.h"
#include "support/rendezvous.h"
#include "support/temp_dir.h"

namespace vantrel::commands {
namespace {

using nlohmann::json;
using shell::testing::Reply;

// Registers both states a long command needs. With two workers, a handful of blocked bodies is
// enough to outnumber them.
class FakeApp : public shell::AppHandle {
 public:
  FakeApp() : runtime_(2) {
    registry_.manage<AnalysisCancel>(cancel);
    registry_.manage<InteractionState>(interaction);
  }
  void emit(std::string_view, const nlohmann::ordered_json&) override {}
  shell::StateRegistry& state() override { return registry_; }
  runtime::Runtime& async_runtime() override { return runtime_; }
  const manifest::PackageInfo& package_info() const override { return info_; }

  // Public so that a test can fill or inspect the very objects that the commands get from the
  // registry.
  std::shared_ptr<AnalysisCancel> cancel = std::make_shared<AnalysisCancel>();
  std::shared_ptr<InteractionState> interaction = std::make_shared<InteractionState>();

 private:
  shell::StateRegistry registry_;
  // Declared after the registry and the states, so it is destroyed before them.
  runtime::Runtime runtime_;
  manifest::PackageInfo info_;
};

// Long-command bodies that record what they were given.
struct Recorded {
  // Guards the fields below: bodies write them on a worker while the test reads them on its own
  // thread.
  std::mutex mutex;
  std::optional<ReportAnalysisRequest> analysis;
  std::optional<FollowUpRequest> follow_up;
  // True when the last body call got both state pointers non-null.
  bool states_given = false;
};

// Both bodies write to the same record and return the same result, so one set serves either
// command. A later call of the same command overwrites the earlier request.
LongCommands recording(std::shared_ptr<Recorded> rec, std::optional<std::string> result) {
  LongCommands bodies;
  bodies.analyze_report = [rec, result](shell::AppHandle&, ReportAnalysisRequest r, std::shared_ptr<AnalysisCancel> c,
                                        std::shared_ptr<InteractionState> i) {
    std::lock_guard lock(rec->mutex);
    rec->analysis = std::move(r);
    rec->states_given = c && i;
    return result;
  };
  bodies.ask_question = [rec, result](shell::AppHandle&, FollowUpRequest r, std::shared_ptr<AnalysisCancel> c,
                                      std::shared_ptr<InteractionState> i) {
    std::lock_guard lock(rec->mutex);
    rec->follow_up = std::move(r);
    rec->states_given = c && i;
    return result;
  };
  return bodies;
}

class CommandTable : public ::testing::Test {
 protected:
  // Dispatches and, for a taken request, waits (bounded) for its reply.
  bool call(const std::string& name, json args, std::shared_ptr<Reply>& reply, const LongCommands& bodies = {}) {
    // make_invoke fills the caller's reply pointer, which is how the answer gets back to the test.
    auto inv = shell::testing::make_invoke(name, std::move(args), reply);
    inv.app = &app_;
    bool taken = app_invoke_handler(inv, bodies);
    // Polls for about five seconds at most. A quick command has answered before the loop starts,
    // so it costs no sleep. After a timeout the call still returns true, and the caller's checks
    // have to notice the missing answer.
    for (int i = 0; taken && i < 5000 && !reply->answered(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return taken;
  }
  json ok_value(const std::string& name, json args) {
    std::shared_ptr<Reply> reply;
    EXPECT_TRUE(call(name, std::move(args), reply));
    EXPECT_TRUE(reply->ok) << reply->error();
    return reply->value;
  }
  // By default the bodies are empty functions, which suits quick commands and requests refused
  // while decoding. A long command that got as far as its body would throw std::bad_function_call.
  std::string error_of(const std::string& name, json args, const LongCommands& bodies = {}) {
    std::shared_ptr<Reply> reply;
    EXPECT_TRUE(call(name, std::move(args), reply, bodies));
    EXPECT_FALSE(reply->ok) << name;
    return reply->error();
  }
  std::string write(const std::string& name, std::string_view bytes) {
    auto p = (dir_.path() / name).string();
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // its path is returned.
    std::ofstream(p, std::ios::binary) << bytes;
    return p;
  }

  FakeApp app_;
  test::TempDir dir_;
};

// Names match exactly: another case, a trailing blank, a mere prefix, an empty name and a plugin's
// name all return false and leave the request unanswered for someone else.
TEST_F(CommandTable, UnknownNamesAreLeftToTheShell) {
  for (const char* name : {"Analyze_Report", "analyze_report ", "read_upload", "", "plugin:sentry|envelope"}) {
    std::shared_ptr<Reply> reply;
    auto inv = shell::testing::make_invoke(name, json::object(), reply);
    inv.app = &app_;
    EXPECT_FALSE(app_invoke_handler(inv, {})) << name;
    EXPECT_FALSE(reply->answered()) << name;
  }
}

// Covers missing, null and wrongly typed arguments. In the scrubbedImages row a single number
// among the strings is enough to refuse the list.
TEST_F(CommandTable, ArgumentErrorsNameCommandAndKey) {
  struct Case {
    const char* command;
    json args;
    const char* key;
  } cases[] = {
      {"read_upload_file", json::object(), "path"},
      {"read_upload_file", {{"path", nullptr}}, "path"},
      {"read_upload_file", {{"path", 3}}, "path"},
      {"write_pdf_file", {{"path", "/x"}}, "base64Content"},
      {"write_pdf_file", {{"base64Content", ""}}, "path"},
      {"set_error_reporting_allowed", {{"allowed", "false"}}, "allowed"},
      {"set_error_reporting_allowed", json::object(), "allowed"},
      {"analyze_report", json::object(), "filePath"},
      {"analyze_report", {{"filePath", nullptr}}, "filePath"},
      {"analyze_report", {{"filePath", "r.pdf"}, {"scrubbedImages", {"a", 1}}}, "scrubbedImages"},
      {"analyze_report", {{"filePath", "r.pdf"}, {"extractedText", 5}}, "extractedText"},
      {"analyze_report", {{"filePath", "r.pdf"}, {"responseLanguage", true}}, "responseLanguage"},
      {"ask_question", {{"context", "c"}}, "question"},
      {"ask_question", {{"question", "q"}, {"context", json::array()}}, "context"},
      {"analyze_report", {{"filePath", "r.pdf"}, {"requestId", -1}}, "requestId"},
      {"analyze_report", {{"filePath", "r.pdf"}, {"requestId", 1.5}}, "requestId"},
      {"ask_question", {{"question", "q"}, {"requestId", "7"}}, "requestId"},
  };
  // One record serves every row, so a single check at the end shows that no row reached a body.
  auto rec = std::make_shared<Recorded>();
  for (const auto& c : cases) {
    std::string error = error_of(c.command, c.args, recording(rec, std::nullopt));
    EXPECT_NE(error.find(c.command), std::string::npos) << error;
    EXPECT_NE(error.find(c.key), std::string::npos) << error;
  }
  // The bodies never ran and the cancel slot was not touched.
  EXPECT_FALSE(rec->analysis);
  EXPECT_FALSE(rec->follow_up);
  EXPECT_FALSE(app_.cancel->sender);
}

// Keeps apart what looks alike: an empty string or list arrives as a present value, null and a
// missing key both arrive as absent, and an unknown key is ignored.
TEST_F(CommandTable, LongCommandsDecodeAndReplyWithTheBodysResult) {
  auto rec = std::make_shared<Recorded>();
  std::shared_ptr<Reply> reply;
  // The request id is 2^53 + 1, which a double cannot hold, so a detour through floating point
  // would change it. The ull suffix makes the JSON number unsigned, as the decoder requires.
  ASSERT_TRUE(call("analyze_report",
                   {{"filePath", ""}, {"scrubbedImages", json::array()}, {"mimeTypeHint", ""}, {"unknownKey", 1},
                    {"rawFileBase64", nullptr}, {"responseLanguage", "fr"}, {"requestId", 9007199254740993ull}},
                   reply, recording(rec, std::nullopt)));
  EXPECT_TRUE(reply->ok);
  EXPECT_TRUE(reply->value.is_null());
  {
    // The lock must end with this block: the next command's body takes the same mutex, and holding
    // it would stall that body until the polling gives up.
    std::lock_guard lock(rec->mutex);
    ASSERT_TRUE(rec->analysis);
    EXPECT_EQ(rec->analysis->file_path, "");
    ASSERT_TRUE(rec->analysis->scrubbed_images);
    EXPECT_TRUE(rec->analysis->scrubbed_images->empty());
    EXPECT_EQ(rec->analysis->mime_type_hint, "");
    EXPECT_FALSE(rec->analysis->raw_file_base64);
    EXPECT_FALSE(rec->analysis->extracted_text);
    EXPECT_EQ(rec->analysis->response_language, "fr");
    EXPECT_EQ(rec->analysis->request_id, 9007199254740993ull);
    EXPECT_TRUE(rec->states_given);
  }
  // The body's error text has to reach the page unchanged.
  EXPECT_EQ(error_of("ask_question", {{"question", "why?"}, {"extractedText", ""}}, recording(rec, "Analysis cancelled")),
            "Analysis cancelled");
  std::lock_guard lock(rec->mutex);
  ASSERT_TRUE(rec->follow_up);
  EXPECT_EQ(rec->follow_up->question, "why?");
  EXPECT_EQ(rec->follow_up->extracted_text, "");
  EXPECT_FALSE(rec->follow_up->context);
  EXPECT_FALSE(rec->follow_up->request_id);
}

// The body waits for a flag that is set after the handler returns, so running it on the calling
// thread would hang the test.
TEST_F(CommandTable, LongCommandsRunOffTheCallingThread) {
  std::mutex mutex;
  std::condition_variable cv;
  bool release = false;
  LongCommands bodies;
  bodies.ask_question = [&](shell::AppHandle&, FollowUpRequest, auto, auto) -> std::optional<std::string> {
    std::unique_lock lock(mutex);
    cv.wait(lock, [&] { return release; });
    return std::nullopt;
  };
  std::shared_ptr<Reply> reply;
  auto inv = shell::testing::make_invoke("ask_question", {{"question", "q"}}, reply);
  inv.app = &app_;
  ASSERT_TRUE(app_invoke_handler(inv, bodies));  // returns while the body still waits
  EXPECT_FALSE(reply->answered());
  {
    // Set under the mutex, so the body cannot check the flag and then miss the notification.
    std::lock_guard lock(mutex);
    release = true;
  }
  cv.notify_all();
  // Also keeps the locals alive that the body captured by reference until it has finished with
  // them.
  for (int i = 0; i < 5000 && !reply->answered(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_TRUE(reply->ok);
}

TEST_F(CommandTable, WaitingLongCommandsNeverHoldBackLaterOnes) {
  // More waiting commands than the runtime has workers: each waits until all have started.
  constexpr int kCommands = 5;
  // Five commands meet two workers, so they can all arrive just when blocked tasks do not use up
  // the places of waiting ones.
  test::Rendezvous rendezvous(kCommands);
  const auto wait_for_all = [&]() -> std::optional<std::string> {
    // A failed meeting becomes the command's error text, which the check on the reply then prints.
    if (!rendezvous.arrive()) return "held back";
    return std::nullopt;
  };
  LongCommands bodies;
  bodies.analyze_report = [&](shell::AppHandle&, ReportAnalysisRequest, auto, auto) { return wait_for_all(); };
  bodies.ask_question = [&](shell::AppHandle&, FollowUpRequest, auto, auto) { return wait_for_all(); };
  std::vector<std::shared_ptr<Reply>> replies(kCommands);
  // Alternates the two commands: 0, 2 and 4 are analyses, 1 and 3 are questions, so neither kind
  // may hold back the other.
  for (int i = 0; i < kCommands; ++i) {
    auto inv = i % 2 == 0 ? shell::testing::make_invoke("analyze_report", {{"filePath", "r.pdf"}}, replies[i])
                          : shell::testing::make_invoke("ask_question", {{"question", "q"}}, replies[i]);
    inv.app = &app_;
    ASSERT_TRUE(app_invoke_handler(inv, bodies));
  }
  for (auto& reply : replies) {
    for (int i = 0; i < 15000 && !reply->answered(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(reply->ok) << reply->error();
  }
}

// A question waiting on a silent Interactions endpoint ends when a later analysis starts, and
// sends no fallback: the healthy service gets the analysis alone and the page its answer.
TEST_F(CommandTable, AQuestionStalledOnTheInteractionsEndpointEndsWhenAnAnalysisStarts) {
  using namespace std::chrono_literals;
  gemini::testing::SilentPeer silent;
  test::FakeGemini healthy;
  healthy.on_stream(healthy.stream({{test::data_line({"ok"}, "STOP")}}));
  healthy.on_interactions(test::FakeGemini::reply(500, "no"));
  gemini::Settings stalled;
  stalled.base_url = silent.base_url();
  // Far longer than the ten seconds the test waits for the question, so a timeout cannot pass for
  // the cancellation.
  stalled.follow_up_timeout = 60s;
  stalled.retry_delay = 10ms;
  // Finds no variable at all, so the settings of the machine running the test cannot leak in.
  stalled.env = [](const std::string&) -> std::optional<std::string> { return std::nullopt; };
  gemini::Settings good = stalled;
  good.base_url = healthy.base_url();
  LongCommands bodies;
  bodies.ask_question = [stalled](shell::AppHandle& w, FollowUpRequest r, auto c, auto i) {
    return ask_question(w, std::move(r), std::move(c), std::move(i), stalled);
  };
  bodies.analyze_report = [good](shell::AppHandle& w, ReportAnalysisRequest r, auto c, auto i) {
    return analyze_report(w, std::move(r), std::move(c), std::move(i), good);
  };
  app_.interaction->id = "int-1";

  std::shared_ptr<Reply> question;
  auto inv = shell::testing::make_invoke("ask_question", {{"question", "q"}, {"context", "report A"}}, question);
  inv.app = &app_;
  ::testing::internal::CaptureStderr();
  ASSERT_TRUE(app_invoke_handler(inv, bodies));
  // The question has to be connected before the analysis starts; otherwise the analysis could come
  // first and there would be no waiting request to end.
  ASSERT_TRUE(silent.wait_for_accepted(1));
  std::shared_ptr<Reply> analysis;
  ASSERT_TRUE(call("analyze_report", {{"filePath", "r.pdf"}, {"extractedText", "t"}}, analysis, bodies));
  EXPECT_TRUE(analysis->ok) << analysis->error();
  for (int i = 0; i < 10000 && !question->answered(); ++i) std::this_thread::sleep_for(1ms);
  ASSERT_TRUE(question->answered());
  EXPECT_EQ(question->error(), "Analysis cancelled");
  // Exactly one request: the analysis itself.
  EXPECT_EQ(healthy.requests_to("streamGenerateContent").size(), 1u) << "a fallback went out";
  // The question's settings point at the silent peer, so a retry or fallback of its own would show
  // up as a second connection here.
  EXPECT_EQ(silent.accepted(), 1u);
  ::testing::internal::GetCapturedStderr();
}

// An exception in a body must do two things: reject with its text, so the page is not left
// waiting, and send a crash event. An argument error does just the first.
TEST_F(CommandTable, ALongCommandThatThrowsRepliesAndIsReportedAsAPanic) {
  test::FakeCrashService service;
  auto guard = crash::init(crash::ClientOptions{.dsn = service.dsn()});
  LongCommands bodies;
  bodies.analyze_report = [](shell::AppHandle&, ReportAnalysisRequest, auto, auto) -> std::optional<std::string> {
    throw std::runtime_error("interaction lock poisoned");
  };
  bodies.ask_question = [](shell::AppHandle&, FollowUpRequest, auto, auto) -> std::optional<std::string> {
    throw std::logic_error("no stream");
  };
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(error_of("analyze_report", {{"filePath", "a.pdf"}}, bodies), "interaction lock poisoned");
  EXPECT_EQ(error_of("ask_question", {{"question", "q"}}, bodies), "no stream");
  // A request the page got wrong is its error, not a panic.
  EXPECT_NE(error_of("ask_question", json::object(), bodies), "");
  // Asks for three events though two are expected, which gives a wrongly reported argument error
  // up to a second to show itself.
  auto events = service.wait_for_events(3, std::chrono::seconds(1));
  ::testing::internal::GetCapturedStderr();
  ASSERT_EQ(events.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(events[i]["level"], "fatal");
    EXPECT_EQ(events[i]["exception"]["values"][0]["type"], "panic");
  }
  // The order is fixed: each call waits for its reply, and the handler reports the panic before it
  // rejects.
  EXPECT_EQ(events[0]["exception"]["values"][0]["value"], "interaction lock poisoned");
  EXPECT_EQ(events[1]["exception"]["values"][0]["value"], "no stream");
}

TEST_F(CommandTable, CancelFiresAndEmptiesTheSlot) {
  auto [sender, receiver] = make_cancel_channel();
  // Puts a sender in the slot by hand, so cancelling can be tested without a running command.
  app_.cancel->sender = std::move(sender);
  EXPECT_TRUE(ok_value("cancel_analysis", json::object()).is_null());
  EXPECT_TRUE(receiver.cancelled());
  // An emptied slot means that a second cancel finds nothing to fire, which is not an error.
  EXPECT_FALSE(app_.cancel->sender);
  // Nothing in the slot: still null, twice.
  EXPECT_TRUE(ok_value("cancel_analysis", json::object()).is_null());
  EXPECT_TRUE(ok_value("cancel_analysis", json::object()).is_null());
}

// Either value gives the same null reply; just the type matters, as the string "false" is refused
// in the argument test.
TEST_F(CommandTable, ErrorReportingConsentIsAcceptedAndIgnored) {
  for (bool allowed : {true, false}) {
    EXPECT_TRUE(ok_value("set_error_reporting_allowed", {{"allowed", allowed}}).is_null());
  }
}

// The extension alone decides, in any letter case, and the content is not looked at: an empty
// a.png still counts as an image. A name such as ".pdf" has no extension and is read as text.
TEST_F(CommandTable, ReadUploadFileByExtension) {
  struct Case {
    const char* name;
    std::string bytes;
    bool is_pdf, is_image, as_text;
  } cases[] = {
      {"report.PDF", "%PDF-1.4\n\xff", true, false, false},
      {"scan.JPEG", "\xff\xd8\xff", false, true, false},
      {"photo.webp", "RIFF", false, true, false},
      {"a.png", "", false, true, false},
      {"b.Jpg", "x", false, true, false},
      {"notes.txt", "Glucose 5.1 \u00E9", false, false, true},
      {".pdf", "hidden", false, false, true},
      {"report", "plain", false, false, true},
      {"report.", "dot", false, false, true},
      {"archive.pdf.txt", "t", false, false, true},
  };
  for (const auto& c : cases) {
    json file = ok_value("read_upload_file", {{"path", write(c.name, c.bytes)}});
    ASSERT_TRUE(file.is_object()) << c.name;
    EXPECT_EQ(file.dump().substr(0, 10), "{\"base64\":") << c.name;  // keys in byte order
    EXPECT_EQ(file["isPdf"], c.is_pdf) << c.name;
    EXPECT_EQ(file["isImage"], c.is_image) << c.name;
    // Exactly one of the two fields is filled. The PDF and JPEG rows hold bytes that are not valid
    // UTF-8, which base64 can carry and the text field could not.
    if (c.as_text) {
      EXPECT_TRUE(file["base64"].is_null()) << c.name;
      EXPECT_EQ(file["text"], c.bytes) << c.name;
    } else {
      EXPECT_EQ(file["base64"], base64::encode(c.bytes)) << c.name;
      EXPECT_TRUE(file["text"].is_null()) << c.name;
    }
  }
}

TEST_F(CommandTable, ReadUploadFileFailures) {
  std::string fifo = (dir_.path() / "pipe.txt").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::string locked = write("locked.pdf", "x");
  ::chmod(locked.c_str(), 0);
  // Root ignores permission bits, so the locked file would open and the check below would fail.
  const bool root = ::geteuid() == 0;

  EXPECT_EQ(error_of("read_upload_file", {{"path", (dir_.path() / "missing.pdf").string()}}), "File not found");
  // The explicit length keeps the zero byte in the path; a plain literal would end at "a".
  EXPECT_EQ(error_of("read_upload_file", {{"path", std::string("a\0b", 3)}}), "File not found");
  // 0xC3 opens a two-byte sequence, but 0x28 is '(' and no continuation byte.
  EXPECT_EQ(error_of("read_upload_file", {{"path", write("bad.txt", "ok \xc3\x28")}}),
            "Failed to read file: stream did not contain valid UTF-8");
  EXPECT_EQ(error_of("read_upload_file", {{"path", dir_.path().string()}}),
            "Failed to read file: Is a directory (os error 21)");
  if (!root) {
    EXPECT_EQ(error_of("read_upload_file", {{"path", locked}}),
              "Failed to read file: Permission denied (os error 13)");
  }
  // A FIFO is refused instead of blocking the window.
  EXPECT_EQ(error_of("read_upload_file", {{"path", fifo}}), "Failed to read file: not a regular file");
}

TEST_F(CommandTable, WritePdfFile) {
  std::string target = (dir_.path() / "out.pdf").string();
  // Twelve symbols without padding decode to the nine bytes compared below.
  EXPECT_TRUE(ok_value("write_pdf_file", {{"path", target}, {"base64Content", "JVBERi0xLjQK"}}).is_null());
  std::ifstream in(target, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "%PDF-1.4\n");

  // Empty content writes an empty file over the old one.
  EXPECT_TRUE(ok_value("write_pdf_file", {{"path", target}, {"base64Content", ""}}).is_null());
  EXPECT_EQ(std::filesystem::file_size(target), 0u);

  // Nothing is left behind next to the target.
  std::size_t entries = 0;
  // Counts whatever is not the target, such as a temporary file that was not renamed or removed.
  for (auto& e : std::filesystem::directory_iterator(dir_.path())) entries += e.path().filename() != "out.pdf";
  EXPECT_EQ(entries, 0u);
}

// The first three rows fail in the decoder and the others at the path. The old content is compared
// once at the end, so it has to survive every attempt on the target.
TEST_F(CommandTable, WritePdfFileFailuresKeepTheOldFile) {
  std::string target = write("keep.pdf", "old");
  struct Case {
    std::string path, content, error;
  } cases[] = {
      {target, "QUJD\nREVG", "Invalid base64: Invalid symbol 10, offset 4."},
      {target, "QQ", "Invalid base64: Invalid padding"},
      {target, "QUJD_w==", "Invalid base64: Invalid symbol 95, offset 4."},
      {(dir_.path() / "no" / "such.pdf").string(), "QUJD", "Failed to write file: No such file or directory (os error 2)"},
      {dir_.path().string(), "QUJD", "Failed to write file: Is a directory (os error 21)"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(error_of("write_pdf_file", {{"path", c.path}, {"base64Content", c.content}}), c.error) << c.path;
  }
  if (::geteuid() != 0) {
    // A folder that cannot take a new file: the write fails before the old file is touched.
    ::chmod(dir_.path().c_str(), 0500);
    // Stored rather than checked at once, so the folder gets its permissions back first; without
    // them its entries could not be removed.
    std::string error = error_of("write_pdf_file", {{"path", target}, {"base64Content", "QUJD"}});
    ::chmod(dir_.path().c_str(), 0700);
    EXPECT_EQ(error, "Failed to write file: Permission denied (os error 13)");
  }
  std::ifstream in(target, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old");
}

// Renaming a new file onto the link's own path would turn the link into a regular file and leave
// real.pdf as it was. The checks on the target's content and on the link rule that out.
TEST_F(CommandTable, WritePdfFileThroughALinkReplacesTheLinkedFile) {
  std::string real = write("real.pdf", "old");
  std::string link = (dir_.path() / "link.pdf").string();
  ASSERT_EQ(::symlink(real.c_str(), link.c_str()), 0);
  EXPECT_TRUE(ok_value("write_pdf_file", {{"path", link}, {"base64Content", "bmV3"}}).is_null());
  std::ifstream in(real, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "new");
  EXPECT_TRUE(std::filesystem::is_symlink(link));
}

// An empty extension differs from none: "report." gives an empty string, while "report" and ".pdf"
// give nothing. A trailing slash or "/." is skipped, a dot in a folder name does not count, and an
// extension that is not valid UTF-8 comes out empty.
TEST(FileExtension, FollowsTheLastComponent) {
  struct Case {
    const char* path;
    std::optional<std::string> ext;
  } cases[] = {
      {"a/b/report.PDF", "pdf"}, {"report.", ""}, {".pdf", std::nullopt}, {"report", std::nullopt},
      {"dir.d/report", std::nullopt}, {"a/x.tar.GZ", "gz"}, {"a/b.pdf/", "pdf"}, {"a/b.pdf/.", "pdf"},
      {"..", std::nullopt}, {"/", std::nullopt}, {"a/..pdf", "pdf"}, {"x.\xff", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(file_extension(c.path), c.ext) << c.path;
}

}  // namespace
}  // namespace vantrel::commands
