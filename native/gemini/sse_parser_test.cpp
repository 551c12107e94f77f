/*
 * Tests the two halves of the stream reader apart from each other, with no network. LineBuffer is
 * fed chunks that break in awkward places, and read_event_line gets single lines from tables that
 * pair each input with its expected outcome. Errors have a table of their own, because an error
 * line must give up its texts.
 */
#include "gemini/sse_parser.h"

#include <gtest/gtest.h>

namespace vantrel::gemini {
namespace {

TEST(LineBuffer, SplitsAtLineFeedsAndKeepsTheTail) {
  LineBuffer buffer;
  // The chunk ends inside a word, so the second take_line must find nothing and keep "tw" for the
  // next append.
  buffer.append("one\r\ntw");
  // The carriage return stays in the line here; removing it is left to read_event_line.
  EXPECT_EQ(buffer.take_line(), "one\r");
  EXPECT_EQ(buffer.take_line(), std::nullopt);
  buffer.append("o\rstill two\n\nthree");
  EXPECT_EQ(buffer.take_line(), "two\rstill two");  // a carriage return alone ends no line
  // Two line feeds in a row enclose an empty line, which is a result and must differ from having
  // no line.
  EXPECT_EQ(buffer.take_line(), "");
  EXPECT_EQ(buffer.take_line(), std::nullopt);
  // A chunk holding just the line feed completes the tail kept from the chunk before.
  buffer.append("\n");
  EXPECT_EQ(buffer.take_line(), "three");
}

TEST(ReadEventLine, Table) {
  // The rows fix the exact form that is accepted: the prefix needs its blank and lower case, and
  // JSON followed by other text is dropped whole. The row with candidates as an object expects
  // finished, because the pointer matches its key "0". An invalid byte inside a text becomes the
  // replacement character and does not discard the line.
  struct Case {
    const char* name;
    std::string line;
    std::vector<std::string> texts;
    bool finished;
  } cases[] = {
      {"two parts", R"(data: {"candidates":[{"content":{"parts":[{"text":"a"},{"text":"b"}]}}]})", {"a", "b"}, false},
      {"crlf", "data: {\"candidates\":[{\"content\":{\"parts\":[{\"text\":\"a\"}]}}]}\r", {"a"}, false},
      {"leading white space", "  data: {\"candidates\":[{\"content\":{\"parts\":[{\"text\":\"a\"}]}}]}", {"a"}, false},
      {"no blank after colon", R"(data:{"candidates":[{"content":{"parts":[{"text":"a"}]}}]})", {}, false},
      {"upper-case field", R"(DATA: {"candidates":[{"content":{"parts":[{"text":"a"}]}}]})", {}, false},
      {"event field", "event: message", {}, false},
      {"comment", ": keep-alive", {}, false},
      {"blank", "", {}, false},
      {"cut-short JSON", R"(data: {"candidates":[{"content":{"parts":[{"text":"a"})", {}, false},
      {"JSON then other text", R"(data: {"candidates":[]} trailing)", {}, false},
      {"JSON then white space", "data: {\"candidates\":[{\"content\":{\"parts\":[{\"text\":\"a\"}]}}]}  \t", {"a"}, false},
      {"thought true skipped", R"(data: {"candidates":[{"content":{"parts":[{"text":"t","thought":true},{"text":"x"}]}}]})", {"x"}, false},
      {"thought false kept", R"(data: {"candidates":[{"content":{"parts":[{"text":"t","thought":false}]}}]})", {"t"}, false},
      {"thought as string kept", R"(data: {"candidates":[{"content":{"parts":[{"text":"t","thought":"true"}]}}]})", {"t"}, false},
      {"empty, non-string, missing text", R"(data: {"candidates":[{"content":{"parts":[{"text":""},{"text":5},{},7,{"text":"ok"}]}}]})", {"ok"}, false},
      {"second candidate ignored", R"(data: {"candidates":[{"content":{"parts":[{"text":"a"}]}},{"content":{"parts":[{"text":"b"}]}}]})", {"a"}, false},
      {"parts not an array", R"(data: {"candidates":[{"content":{"parts":{"text":"a"}}}]})", {}, false},
      {"finish STOP", R"(data: {"candidates":[{"content":{"parts":[{"text":"a"}]},"finishReason":"STOP"}]})", {"a"}, true},
      {"finish OTHER", R"(data: {"candidates":[{"finishReason":"OTHER"}]})", {}, false},
      {"finish other case", R"(data: {"candidates":[{"finishReason":"other"}]})", {}, true},
      {"finish empty", R"(data: {"candidates":[{"finishReason":""}]})", {}, false},
      {"finish number", R"(data: {"candidates":[{"finishReason":1}]})", {}, false},
      {"finish null", R"(data: {"candidates":[{"finishReason":null}]})", {}, false},
      {"candidates not an array", R"(data: {"candidates":{"0":{"finishReason":"STOP"}}})", {}, true},
      {"scalar document", "data: 42", {}, false},
      {"invalid UTF-8 in text", "data: {\"candidates\":[{\"content\":{\"parts\":[{\"text\":\"a\xFF\"}]}}]}", {"a\xEF\xBF\xBD"}, false},
  };
  for (const auto& c : cases) {
    const LineOutcome outcome = read_event_line(c.line);
    // Compares the whole vector, so the order of the fragments counts as well as their content.
    EXPECT_EQ(outcome.texts, c.texts) << c.name;
    EXPECT_EQ(outcome.finished, c.finished) << c.name;
    // No row of this table has an error member, so malformed or unknown input must not be mistaken
    // for an error sent by the service.
    EXPECT_FALSE(outcome.error) << c.name;
  }
}

TEST(ReadEventLine, ErrorMemberEndsTheStreamWithItsMessage) {
  // Covers the three sources of the message in turn: a "message" string, an error that is a plain
  // string, and, for an object without a message, its compact JSON. In the last row the outer
  // object and 511 arrays make 512 levels.
  struct Case {
    std::string line;
    std::string message;
  } cases[] = {
      {R"(data: {"error":{"code":503,"message":"The model is overloaded.","status":"UNAVAILABLE"}})", "The model is overloaded."},
      {R"(data: {"error":"quota"})", "quota"},
      {R"(data: {"error":{"code":500}})", R"({"code":500})"},
      // An error beside text is still an error: nothing of that line is forwarded.
      {R"(data: {"candidates":[{"content":{"parts":[{"text":"a"}]}}],"error":{"message":"m"}})", "m"},
      // As deep as the parser lets through, and written out whole.
      {"data: {\"error\":" + std::string(511, '[') + std::string(511, ']') + "}", std::string(511, '[') + std::string(511, ']')},
  };
  for (const auto& c : cases) {
    const LineOutcome outcome = read_event_line(c.line);
    // Stops the test when there is no error, since the next line dereferences the optional.
    ASSERT_TRUE(outcome.error) << c.line;
    EXPECT_EQ(*outcome.error, c.message);
    // Matters for the row that has text beside its error: the "a" must not come through.
    EXPECT_TRUE(outcome.texts.empty());
  }
}

}  // namespace
}  // namespace vantrel::gemini
