// The dialog plugin: the page's options, the answers, and the case-insensitive filters.
#include "shell/plugins/dialog_plugin.h"

#include <gtest/gtest.h>

#include "shell/testing/reply_capture.h"

namespace vantrel::shell {
namespace {

using nlohmann::json;
using testing::Reply;

// Records what was asked and answers when the test says so, like a user would.
class FakeDialogs final : public DialogBackend {
 public:
  // These stay empty until the matching method runs, which lets a test prove that no dialog was
  // requested.
  std::optional<OpenDialogOptions> opened;
  std::optional<SaveDialogOptions> saved;
  std::optional<MessageDialogOptions> shown;
  // The callbacks are stored instead of run, so a test can look at the reply while the dialog is
  // still open. Calling one before its dialog was requested throws std::bad_function_call.
  std::function<void(std::vector<std::string>)> open_done;
  std::function<void(std::optional<std::string>)> save_done;
  std::function<void(bool)> message_done;

  void open(const OpenDialogOptions& o, std::function<void(std::vector<std::string>)> done) override {
    opened = o;
    open_done = std::move(done);
  }
  void save(const SaveDialogOptions& o, std::function<void(std::optional<std::string>)> done) override {
    saved = o;
    save_done = std::move(done);
  }
  void message(const MessageDialogOptions& o, std::function<void(bool)> done) override {
    shown = o;
    message_done = std::move(done);
  }
};

struct Fixture {
  std::shared_ptr<FakeDialogs> dialogs = std::make_shared<FakeDialogs>();
  // Members are built in declaration order, so dialogs has to stay above plugin. Both share the
  // one fake, which is how a test sees what the plugin asked for.
  DialogPlugin plugin{dialogs};
  std::shared_ptr<Reply> reply;

  // Returns whether the plugin took the command and leaves the captured answer in reply. An
  // ArgError from decoding passes straight through to the test.
  bool call(const std::string& command, json args) {
    Invoke inv = testing::make_invoke("plugin:dialog|" + command, std::move(args), reply);
    return plugin.handle(inv);
  }
};

// Sends the options in their wrapped form, then checks the decoded request and the answer
// separately.
TEST(DialogPlugin, OpenAsThePageAsksForAReport) {
  Fixture f;
  ASSERT_TRUE(f.call("open", {{"options",
                               {{"multiple", false},
                                {"filters", {{{"name", "Report"},
                                              {"extensions", {"pdf", "png", "jpg", "jpeg", "webp"}}}}}}}}));
  ASSERT_TRUE(f.dialogs->opened);
  EXPECT_FALSE(f.dialogs->opened->multiple);
  ASSERT_EQ(f.dialogs->opened->filters.size(), 1u);
  EXPECT_EQ(f.dialogs->opened->filters[0].name, "Report");
  EXPECT_EQ(f.dialogs->opened->filters[0].extensions.size(), 5u);
  EXPECT_FALSE(f.reply->answered());  // the page waits for the user

  // With multiple false, a list of one path is answered as a plain string, and the upper-case
  // ending comes back unchanged.
  f.dialogs->open_done({"/home/u/report.PDF"});
  EXPECT_TRUE(f.reply->ok);
  EXPECT_EQ(f.reply->value, json("/home/u/report.PDF"));
}

// An empty choice is expected to give null whether multiple is set or not. Two paths with multiple
// set give an array, and one path without it gives a bare string.
TEST(DialogPlugin, OpenAnswers) {
  struct {
    const char* name;
    bool multiple;
    std::vector<std::string> chosen;
    json expected;
  } cases[] = {
      {"cancelled", false, {}, nullptr},
      {"cancelled, multiple", true, {}, nullptr},
      {"one of several", true, {"/a", "/b"}, json({"/a", "/b"})},
      {"single", false, {"/a"}, "/a"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new fixture for each row keeps one row's reply and stored callback out of the next.
    Fixture f;
    f.call("open", {{"multiple", c.multiple}});  // flat options work too
    f.dialogs->open_done(c.chosen);
    EXPECT_TRUE(f.reply->ok);
    EXPECT_EQ(f.reply->value, c.expected);
  }
}

TEST(DialogPlugin, SaveAsTheExportAsks) {
  Fixture f;
  f.call("save", {{"options", {{"defaultPath", "Vantrel-Report.pdf"},
                               {"filters", {{{"name", "PDF"}, {"extensions", {"pdf"}}}}}}}});
  ASSERT_TRUE(f.dialogs->saved);
  EXPECT_EQ(f.dialogs->saved->default_path, "Vantrel-Report.pdf");
  ASSERT_EQ(f.dialogs->saved->filters.size(), 1u);
  EXPECT_EQ(f.dialogs->saved->filters[0].extensions, std::vector<std::string>{"pdf"});
  f.dialogs->save_done("/tmp/out.pdf");
  EXPECT_EQ(f.reply->value, json("/tmp/out.pdf"));

  // An empty argument object is enough for save, since its options are all optional. Cancelling
  // still counts as success: ok is true and the value is null.
  Fixture cancelled;
  cancelled.call("save", json::object());
  cancelled.dialogs->save_done(std::nullopt);
  EXPECT_TRUE(cancelled.reply->ok);
  EXPECT_TRUE(cancelled.reply->value.is_null());
}

// Each row pairs a command with the buttons it must produce. "Warning" shows that case is ignored,
// and "something-else" shows the fallback to Info. The message rows expect null although the
// callback is given true.
TEST(DialogPlugin, MessageBoxes) {
  struct {
    const char* command;
    json args;
    MessageButtons buttons;
    MessageKind kind;
    bool user_says_yes;
    json expected;
  } cases[] = {
      {"message", {{"message", "Export failed"}}, MessageButtons::Ok, MessageKind::Info, true, nullptr},
      {"message", {{"message", "x"}, {"kind", "error"}, {"title", "T"}}, MessageButtons::Ok, MessageKind::Error,
       true, nullptr},
      {"confirm", {{"message", "Sure?"}, {"kind", "Warning"}}, MessageButtons::OkCancel, MessageKind::Warning,
       false, false},
      {"confirm", {{"message", "Sure?"}}, MessageButtons::OkCancel, MessageKind::Info, true, true},
      {"ask", {{"message", "Sure?"}, {"kind", "something-else"}}, MessageButtons::YesNo, MessageKind::Info, true,
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    Fixture f;
    ASSERT_TRUE(f.call(c.command, c.args));
    ASSERT_TRUE(f.dialogs->shown);
    EXPECT_EQ(f.dialogs->shown->message, c.args["message"].get<std::string>());
    EXPECT_EQ(f.dialogs->shown->buttons, c.buttons);
    EXPECT_EQ(f.dialogs->shown->kind, c.kind);
    // The answer has to wait for the callback, so nothing may be recorded before message_done
    // runs.
    EXPECT_FALSE(f.reply->answered());
    f.dialogs->message_done(c.user_says_yes);
    EXPECT_TRUE(f.reply->ok);
    EXPECT_EQ(f.reply->value, c.expected);
  }
}

// Covers both wrapped and flat options. The string "yes" is not taken as a boolean, and a filter
// without extensions or with the number 1 as an extension is reported under "filters", not under
// the inner key.
TEST(DialogPlugin, BadOptionsNameTheKeyAndShowNothing) {
  struct {
    const char* command;
    json args;
    const char* key;
  } cases[] = {
      {"open", {{"options", {{"multiple", "yes"}}}}, "multiple"},
      {"open", {{"options", {{"filters", "pdf"}}}}, "filters"},
      {"open", {{"options", {{"filters", {{{"name", "PDF"}}}}}}}, "filters"},
      {"open", {{"options", {{"filters", {{{"name", "PDF"}, {"extensions", {1}}}}}}}}, "filters"},
      {"open", {{"title", 3}}, "title"},
      {"save", {{"defaultPath", false}}, "defaultPath"},
      {"message", json::object(), "message"},
      {"confirm", {{"message", 12}}, "message"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.dump());
    Fixture f;
    try {
      f.call(c.command, c.args);
      // Reached only when the call returned normally, which would otherwise let a row pass without
      // an error.
      ADD_FAILURE() << "no argument error";
    } catch (const ArgError& e) {
      // Only the start of the text is compared, so the reason after the command name can be
      // reworded without touching this test.
      EXPECT_TRUE(e.text.starts_with(std::string("invalid args `") + c.key + "` for command `" + c.command + "`"))
          << e.text;
    }
    // Decoding finishes before the backend is called, so a throw must leave all three records
    // empty.
    EXPECT_FALSE(f.dialogs->opened || f.dialogs->saved || f.dialogs->shown);
  }
}

// The false comes from handle itself: an unknown command is declined, not rejected through the
// reply.
TEST(DialogPlugin, UnknownCommandIsDeclined) {
  Fixture f;
  EXPECT_FALSE(f.call("pick_colour", json::object()));
}

// "PDF" and "pdf" share one pattern because each letter is written lower case first. In "tar.gz"
// the inner dot is copied as it is, and an empty extension leaves just "*.".
TEST(CaseInsensitivePattern, Table) {
  struct {
    const char* ext;
    const char* pattern;
  } cases[] = {
      {"pdf", "*.[pP][dD][fF]"}, {"PDF", "*.[pP][dD][fF]"}, {"mp4", "*.[mM][pP]4"},
      {"tar.gz", "*.[tT][aA][rR].[gG][zZ]"}, {"*", "*"}, {"", "*."},
  };
  for (const auto& c : cases) EXPECT_EQ(case_insensitive_pattern(c.ext), c.pattern) << c.ext;
}

}  // namespace
}  // namespace vantrel::shell
