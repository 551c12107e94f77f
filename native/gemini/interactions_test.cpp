/*
 * Pins the Interactions format in both directions. Tables of named cases send parts through
 * parts_to_interaction_input and replies through answer_text, while the body tests compare the
 * exact text from dump_body. The last tests settle which ids count and where a long quote is cut.
 * Everything runs on JSON built in place, so no server or window is needed.
 */
#include "gemini/interactions.h"

#include <gtest/gtest.h>

#include "gemini/wire.h"

namespace vantrel::gemini {
namespace {

using nlohmann::json;

TEST(PartsToInteractionInput, EachPartBecomesOneItem) {
  // In these braces, json reads a list made up only of pairs that start with a string as an
  // object, and other lists as arrays: {{"text", 5}} is {"text":5}. One brace level more or less
  // changes the value under test.
  struct Case {
    const char* name;
    json part;
    json item;
  } cases[] = {
      {"jpeg", inline_part("AAAA", "image/jpeg"), {{"data", "AAAA"}, {"mime_type", "image/jpeg"}, {"type", "image"}}},
      {"pdf", inline_part("JVBE", "application/pdf"), {{"data", "JVBE"}, {"mime_type", "application/pdf"}, {"type", "document"}}},
      {"pdf in capitals", inline_part("x", "APPLICATION/PDF"), {{"data", "x"}, {"mime_type", "APPLICATION/PDF"}, {"type", "image"}}},
      {"pdf with parameter", inline_part("x", "application/pdf; q=1"), {{"data", "x"}, {"mime_type", "application/pdf; q=1"}, {"type", "image"}}},
      {"empty mime", inline_part("x", ""), {{"data", "x"}, {"mime_type", ""}, {"type", "image"}}},
      {"no mime", {{"inline_data", {{"data", "x"}}}}, {{"data", "x"}, {"mime_type", "application/octet-stream"}, {"type", "image"}}},
      {"numeric mime", {{"inline_data", {{"data", "x"}, {"mime_type", 3}}}}, {{"data", "x"}, {"mime_type", "application/octet-stream"}, {"type", "image"}}},
      {"no data", {{"inline_data", {{"mime_type", "image/png"}}}}, {{"data", nullptr}, {"mime_type", "image/png"}, {"type", "image"}}},
      {"data of another type", {{"inline_data", {{"data", 12}}}}, {{"data", 12}, {"mime_type", "application/octet-stream"}, {"type", "image"}}},
      {"inline_data not an object", {{"inline_data", "x"}}, {{"data", nullptr}, {"mime_type", "application/octet-stream"}, {"type", "image"}}},
      {"text", text_part("hello"), {{"text", "hello"}, {"type", "text"}}},
      {"text of another type", {{"text", 5}}, {{"text", 5}, {"type", "text"}}},
      {"both members: media wins", {{"inline_data", {{"data", "x"}, {"mime_type", "image/jpeg"}}}, {"text", "t"}}, {{"data", "x"}, {"mime_type", "image/jpeg"}, {"type", "image"}}},
      {"neither member", {{"other", 1}}, {{"text", ""}, {"type", "text"}}},
      {"not an object", 42, {{"text", ""}, {"type", "text"}}},
  };
  std::vector<json> parts;
  json expected = json::array();
  for (const auto& c : cases) {
    // Converted alone first, so that a failure names its case; the two lists filled here then
    // serve the joint check after the loop.
    EXPECT_EQ(parts_to_interaction_input({c.part}), json::array({c.item})) << c.name;
    parts.push_back(c.part);
    expected.push_back(c.item);
  }
  EXPECT_EQ(parts_to_interaction_input(parts), expected);  // same length, same order
  // An object is not a list of parts, so it gives no items at all, unlike a bad part inside an
  // array, which gives an empty text item.
  EXPECT_EQ(interaction_input(json::object()), json::array());
}

TEST(InteractionsBody, MembersInByteOrder) {
  const json seed = interactions_body(interaction_input(json::array({text_part("Please analyze this report and explain the results to me.")})),
                                      "SYS", std::nullopt);
  // Text is compared, not json values, so this also checks the member order, the lack of
  // whitespace and that previous_interaction_id is absent when there is no id.
  EXPECT_EQ(dump_body(seed),
            R"({"input":[{"text":"Please analyze this report and explain the results to me.","type":"text"}],)"
            R"("model":"models/gemini-3-flash-preview","system_instruction":"SYS"})");
  // With an id, the member lands between model and system_instruction, its place in the sorted
  // names.
  const json follow = interactions_body(json::array({text_item("q")}), "S", std::string("int-1"));
  EXPECT_EQ(dump_body(follow),
            R"({"input":[{"text":"q","type":"text"}],"model":"models/gemini-3-flash-preview",)"
            R"("previous_interaction_id":"int-1","system_instruction":"S"})");
}

TEST(AnswerText, FirstPlaceThatApplies) {
  // Some replies hold two shapes at once, because which one wins is the point: empty outputs beat
  // a filled output and give "", while steps without text give way to output and its "O". In the
  // content fallback case, "A" comes from the first content element, "B" is never looked at, and
  // the thought and the number 3 add nothing.
  struct Case {
    const char* name;
    json reply;
    std::string answer;
  } cases[] = {
      {"outputs joined without separator", {{"outputs", {{{"text", "Yes"}}, {{"text", "No"}}}}}, "YesNo"},
      {"outputs content fallback", {{"outputs", {{{"content", {{{"text", "A"}}, {{"text", "B"}}}}}, {{"type", "thought"}}, 3}}}, "A"},
      {"empty outputs stop the search", {{"outputs", json::array()}, {"output", {{"text", "ignored"}}}}, ""},
      {"steps of model_output",
       {{"steps", {{{"type", "user_input"}, {"content", {{{"type", "text"}, {"text", "Q"}}}}},
                   {{"type", "thought"}, {"content", {{{"type", "text"}, {"text", "hmm"}}}}},
                   {{"type", "model_output"}, {"content", {{{"type", "text"}, {"text", "Hel"}}, {{"type", "image"}, {"data", "x"}}, {{"type", "text"}, {"text", "lo"}}}}}}}},
       "Hello"},
      {"steps without text fall through", {{"steps", {{{"type", "model_output"}, {"content", json::array()}}}}, {"output", {{"text", "O"}}}}, "O"},
      {"outputs before steps", {{"outputs", {{{"text", "out"}}}}, {"steps", {{{"type", "model_output"}, {"content", {{{"type", "text"}, {"text", "s"}}}}}}}}, "out"},
      {"output parts", {{"output", {{"parts", {{{"text", "P"}}}}, {"text", "T"}}}}, "P"},
      {"output text", {{"output", {{"parts", json::array()}, {"text", "T"}}}}, "T"},
      {"candidates", {{"candidates", {{{"content", {{"parts", {{{"text", "C"}}}}}}}}}}, "C"},
      {"nothing", {{"id", "x"}}, ""},
      {"not an object", json::array({1}), ""},
  };
  for (const auto& c : cases) EXPECT_EQ(answer_text(c.reply), c.answer) << c.name;
}

TEST(ReplyId, OnlyAStringCounts) {
  EXPECT_EQ(reply_id(json{{"id", "abc"}}), "abc");
  // An empty id is present and differs from no id, so a caller that needs a usable one has to
  // check for emptiness itself.
  EXPECT_EQ(reply_id(json{{"id", ""}}), "");
  EXPECT_EQ(reply_id(json{{"id", 7}}), std::nullopt);
  // A reply that is not an object has no members to look up, so it gives no id and does not throw.
  EXPECT_EQ(reply_id(json::array()), std::nullopt);
}

TEST(QuoteReply, CutsToWholeCharactersOfAtMost300Bytes) {
  // {"x":"…"} puts six bytes before the value.
  const json split = {{"x", std::string(293, 'a') + "\xC3\xA9" + "tail"}};  // é spans bytes 300 and 301
  // 6 + 293 = 299 bytes come before the é, so a cut at 300 would keep half of it; the quote stops
  // at 299. The sums rely on dump_body writing é as its two UTF-8 bytes and not as an escape.
  EXPECT_EQ(quote_reply(split), dump_body(split).substr(0, 299));
  const json clean = {{"x", std::string(292, 'a') + "\xC3\xA9" + "tail"}};  // é ends at byte 300
  // One letter fewer: 6 + 292 + 2 = 300, so the é just fits and the quote uses the full limit.
  EXPECT_EQ(quote_reply(clean), dump_body(clean).substr(0, 300));
  // Shorter than the limit, so it comes back whole, closing brace included.
  EXPECT_EQ(quote_reply(json{{"id", 7}}), R"({"id":7})");
}

}  // namespace
}  // namespace vantrel::gemini
