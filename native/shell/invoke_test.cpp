// The reply channel and the decoding of command arguments.
#include "shell/invoke.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "shell/testing/reply_capture.h"

namespace vantrel::shell {
namespace {

using nlohmann::json;
using testing::Reply;

TEST(Responder, OnlyTheFirstAnswerOfAnyCopyCounts) {
  std::shared_ptr<Reply> reply;
  Responder a = testing::capture(reply);
  Responder b = a;
  EXPECT_FALSE(b.answered());
  // The copy answers first, so the later calls on the original must change nothing: the count
  // stays 1 and the value stays "first", which shows that the gate belongs to the channel and not
  // to the handle.
  b.reject("first");
  a.resolve(json(1));
  a.reject("third");
  EXPECT_TRUE(a.answered());
  EXPECT_EQ(reply->calls, 1);
  EXPECT_FALSE(reply->ok);
  EXPECT_EQ(reply->value, json("first"));
}

TEST(Responder, RacingThreadsAnswerOnce) {
  std::shared_ptr<Reply> reply;
  Responder r = testing::capture(reply);
  std::vector<std::thread> threads;
  // Each thread holds its own copy of the handle. Which number wins is left open, so only the
  // count and the success flag are checked, and only after the joins, when no thread can still
  // write to the reply.
  for (int i = 0; i < 8; ++i) threads.emplace_back([r, i] { r.resolve(json(i)); });
  for (auto& t : threads) t.join();
  EXPECT_EQ(reply->calls, 1);
  EXPECT_TRUE(reply->ok);
}

// Leaving the inner block destroys the only handle, and that alone must produce the error reply.
// The second half covers the opposite case: a temporary that has answered is destroyed at once,
// and its destruction must not add a second reply.
TEST(Responder, DroppedUnansweredFailsTheRequestInsteadOfHanging) {
  std::shared_ptr<Reply> reply;
  { Responder r = testing::capture(reply); }
  EXPECT_EQ(reply->calls, 1);
  EXPECT_FALSE(reply->ok);
  EXPECT_FALSE(reply->error().empty());

  std::shared_ptr<Reply> answered;
  { testing::capture(answered).resolve(nullptr); }
  EXPECT_EQ(answered->calls, 1);
  EXPECT_TRUE(answered->ok);
}

// Without a channel there is nothing to mark, so answered() stays false even after both calls.
TEST(Responder, DefaultConstructedIsANoOp) {
  Responder r;
  r.resolve(json(1));
  r.reject("x");
  EXPECT_FALSE(r.answered());
}

TEST(ShellTexts, NameCommandAndKey) {
  EXPECT_EQ(command_not_found_text("plugin:foo|bar"), "command plugin:foo|bar not found");
  EXPECT_EQ(arg_error_text("read_upload_file", "path", "why"),
            "invalid args `path` for command `read_upload_file`: why");
}

enum class Kind { RequiredString, OptionalString, OptionalList, RequiredBool };

struct DecodeCase {
  const char* name;
  Kind kind;
  json args;
  json expected;  // the decoded value (null for "none"), or ignored when an error is expected
  bool error;
};

// Brings the four decoders to one JSON result so that a single table can cover them. No value
// becomes JSON null, which keeps it apart from an empty string or an empty list.
json decode(Kind kind, const Invoke& inv) {
  switch (kind) {
    case Kind::RequiredString: return required_string(inv, "k");
    case Kind::OptionalString: {
      auto v = optional_string(inv, "k");
      return v ? json(*v) : json();
    }
    case Kind::OptionalList: {
      auto v = optional_string_list(inv, "k");
      return v ? json(*v) : json();
    }
    case Kind::RequiredBool: return required_bool(inv, "k");
  }
  // Reached by none of the four kinds; it gives the function a return value on every path.
  return {};
}

// The optional rows pair a missing key with a null one, which must decode alike, while the
// required rows expect an error for both.
TEST(ArgumentDecoding, Table) {
  const std::vector<DecodeCase> cases = {
      {"required text present", Kind::RequiredString, {{"k", "a"}}, "a", false},
      {"required text empty is accepted", Kind::RequiredString, {{"k", ""}}, "", false},
      {"required text missing", Kind::RequiredString, json::object(), nullptr, true},
      {"required text null", Kind::RequiredString, {{"k", nullptr}}, nullptr, true},
      {"required text number", Kind::RequiredString, {{"k", 5}}, nullptr, true},
      {"other keys are ignored", Kind::RequiredString, {{"k", "a"}, {"extra", 1}}, "a", false},
      {"optional text missing", Kind::OptionalString, json::object(), nullptr, false},
      {"optional text null", Kind::OptionalString, {{"k", nullptr}}, nullptr, false},
      {"optional text empty", Kind::OptionalString, {{"k", ""}}, "", false},
      {"optional text bool", Kind::OptionalString, {{"k", true}}, nullptr, true},
      {"list missing", Kind::OptionalList, json::object(), nullptr, false},
      {"list null", Kind::OptionalList, {{"k", nullptr}}, nullptr, false},
      {"list empty", Kind::OptionalList, {{"k", json::array()}}, json::array(), false},
      {"list of texts", Kind::OptionalList, {{"k", {"a", "b"}}}, json({"a", "b"}), false},
      {"list holding a number", Kind::OptionalList, {{"k", json::array({"a", 1})}}, nullptr, true},
      {"list given as text", Kind::OptionalList, {{"k", "a"}}, nullptr, true},
      {"bool false", Kind::RequiredBool, {{"k", false}}, false, false},
      {"bool true", Kind::RequiredBool, {{"k", true}}, true, false},
      {"bool given as text", Kind::RequiredBool, {{"k", "true"}}, nullptr, true},
      {"bool missing", Kind::RequiredBool, json::object(), nullptr, true},
      {"bool null", Kind::RequiredBool, {{"k", nullptr}}, nullptr, true},
  };
  for (const auto& c : cases) {
    // Adds the row's name to any failure inside this pass of the loop.
    SCOPED_TRACE(c.name);
    Invoke inv;
    inv.command = "the_command";
    inv.args = c.args;
    if (c.error) {
      try {
        decode(c.kind, inv);
        // Reached only if decode returned normally; a thrown ArgError jumps past it to the
        // handler.
        ADD_FAILURE() << "no error";
      } catch (const ArgError& e) {
        // Compares only the fixed start of the text, with the key and the command in their places,
        // so the wording of the reason may change without touching this table.
        EXPECT_TRUE(e.text.starts_with("invalid args `k` for command `the_command`: ")) << e.text;
      }
    } else {
      EXPECT_EQ(decode(c.kind, inv), c.expected);
    }
  }
}

}  // namespace
}  // namespace vantrel::shell
