// The event plugin: the page's listen, unlisten and emits.
#include "shell/plugins/event_plugin.h"

#include <gtest/gtest.h>

#include "json/bounded_parse.h"
#include "shell/router.h"
#include "shell/testing/reply_capture.h"

namespace vantrel::shell {
namespace {

using nlohmann::json;
using testing::Reply;

// Runs the event plugin against a real EventHub and checks what arrives at the hub's delivery
// callback. Tests call drain before they count deliveries. The table tests build a new fixture for
// each row, so listeners and deliveries do not carry over. The last test sends JSON text through a
// Router instead, because the nesting limit it checks is applied while the request is parsed.
struct Fixture {
  std::vector<std::pair<std::string, json>> delivered;
  // The callback captures this, so a Fixture has to stay where it was built.
  EventHub hub{[] {}, [this](const std::string& e, const json& p, const std::vector<PageListener>&) {
                 delivered.emplace_back(e, p);
               }};
  // Binds a reference to hub, which is therefore declared above it.
  EventPlugin plugin{hub, "main"};
  std::shared_ptr<Reply> reply;
  // Returns the answer's value, which is how the listen test gets the id it later passes to
  // unlisten.
  json call(const std::string& command, json args) {
    Invoke inv = testing::make_invoke("plugin:event|" + command, std::move(args), reply);
    EXPECT_TRUE(plugin.handle(inv));
    return reply->value;
  }
};

TEST(EventPlugin, ListenEmitUnlisten) {
  Fixture f;
  json id = f.call("listen", {{"event", "inference_stream"}, {"handler", 7}});
  ASSERT_TRUE(id.is_number_unsigned());
  ASSERT_EQ(f.hub.listeners().size(), 1u);
  // The handler number is the page's own 7, kept apart from the listener id that listen returned.
  EXPECT_EQ(f.hub.listeners()[0].handler, 7u);

  f.call("emit", {{"event", "inference_stream"}, {"payload", {{"seq", 1}}}});
  EXPECT_TRUE(f.reply->ok);
  f.hub.drain();
  ASSERT_EQ(f.delivered.size(), 1u);
  EXPECT_EQ(f.delivered[0].second, json({{"seq", 1}}));

  f.call("unlisten", {{"event", "inference_stream"}, {"eventId", id}});
  EXPECT_TRUE(f.reply->ok);
  EXPECT_TRUE(f.hub.listeners().empty());
  f.call("unlisten", {{"event", "inference_stream"}, {"eventId", id}});  // twice is harmless
  EXPECT_TRUE(f.reply->ok);
}

TEST(EventPlugin, EmitToReachesThisWindowOnly) {
  // The "WebviewWindow" row is decided by its label, and 42 matches nothing because it is neither
  // a string nor an object.
  struct {
    json target;
    bool delivered;
  } cases[] = {
      {"main", true}, {{{"kind", "Any"}}, true}, {{{"kind", "WebviewWindow"}, {"label", "main"}}, true},
      {"other", false}, {{{"label", "other"}}, false}, {42, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target.dump());
    Fixture f;
    f.call("listen", {{"event", "e"}, {"handler", 1}});
    f.call("emit_to", {{"target", c.target}, {"event", "e"}, {"payload", 1}});
    // Holds for the rows that are not delivered too: a target elsewhere is not an error.
    EXPECT_TRUE(f.reply->ok);
    // Draining comes before the count so that 0 cannot mean an event still waiting in the hub.
    f.hub.drain();
    EXPECT_EQ(f.delivered.size(), c.delivered ? 1u : 0u);
  }
}

TEST(EventPlugin, BadArgumentsNameTheKey) {
  struct {
    const char* command;
    json args;
    const char* key;
  } cases[] = {
      {"listen", {{"handler", 1}}, "event"},
      {"listen", {{"event", "e"}}, "handler"},
      {"listen", {{"event", "e"}, {"handler", -1}}, "handler"},
      {"listen", {{"event", "e"}, {"handler", "1"}}, "handler"},
      {"unlisten", {{"event", "e"}}, "eventId"},
      {"emit", {{"payload", 1}}, "event"},
      {"emit_to", {{"event", "e"}}, "target"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.dump());
    Fixture f;
    Invoke inv = testing::make_invoke(std::string("plugin:event|") + c.command, c.args, f.reply);
    try {
      f.plugin.handle(inv);
      ADD_FAILURE() << "no argument error";
    } catch (const ArgError& e) {
      EXPECT_TRUE(e.text.starts_with(std::string("invalid args `") + c.key + "`")) << e.text;
    }
    // A listen that throws must not leave a listener behind.
    EXPECT_TRUE(f.hub.listeners().empty());
  }
}

// Delivery writes the payload out; a payload nested deep enough would end the process there.
TEST(EventPlugin, DeepPayloadFromThePageIsRefusedBeforeAnyListenerSeesIt) {
  std::vector<std::string> written;
  EventHub hub{[] {}, [&](const std::string&, const nlohmann::ordered_json& p, const std::vector<PageListener>&) {
                 written.push_back(p.dump());
               }};
  EventPlugin plugin{hub, "main"};
  // The decision is the same for each request, so the outcomes below differ only by payload.
  Router router([](std::string_view, std::string_view, bool) { return AclDecision{true, "", nullptr}; }, nullptr,
                nullptr);
  router.add_plugin(plugin);
  const auto request = [&](const std::string& message) {
    std::shared_ptr<Reply> reply;
    router.dispatch(message, "main", true, testing::capture(reply));
    // The reply is read straight after dispatch, so exactly one answer must have been given by
    // then.
    EXPECT_EQ(reply->calls, 1);
    return reply;
  };
  ASSERT_TRUE(request(R"({"cmd":"plugin:event|listen","args":{"event":"e","handler":1}})")->ok);
  // For example, nested(2) gives "[[]]".
  const auto nested = [](std::size_t levels) { return std::string(levels, '[') + std::string(levels, ']'); };
  const auto emit = [&](const std::string& payload) {
    return request(R"({"cmd":"plugin:event|emit","args":{"event":"e","payload":)" + payload + "}}");
  };

  auto refused = emit(nested(100'000));
  EXPECT_FALSE(refused->ok);
  EXPECT_EQ(refused->error(), "invalid request: not JSON");
  // Envelope and args take two levels.
  EXPECT_TRUE(emit(nested(vantrel::json::kMaxJsonDepth - 2))->ok);
  // With the two outer levels, kMaxJsonDepth - 1 becomes kMaxJsonDepth + 1, one past the limit.
  EXPECT_FALSE(emit(nested(vantrel::json::kMaxJsonDepth - 1))->ok);
  hub.drain();
  // Only the accepted payload was delivered. The dump has no spaces, so it equals the text that
  // was sent.
  EXPECT_EQ(written, std::vector<std::string>{nested(vantrel::json::kMaxJsonDepth - 2)});
}

}  // namespace
}  // namespace vantrel::shell
