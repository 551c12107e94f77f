/*
 * Pins the exact text that event records, request bodies and the user agent take on. The tests
 * feed fixed values to functions that need no client or server and compare the result, often as
 * whole JSON text, so a change of member order, escaping or number format fails here.
 */
#include "analytics/client/event_record.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analytics/dispatcher/ingest_request.h"

namespace vantrel::analytics {
namespace {

using namespace std::chrono;

TimePoint at(sys_days day, nanoseconds in_day) { return TimePoint(day.time_since_epoch() + in_day); }

SystemInfo sample_info() {
  return SystemInfo{"Debian GNU/Linux", "12", "en-US", "WebKitGTK", "2.44.3", false};
}

TEST(Rfc3339, FractionWithoutTrailingZerosAndNoneWhenZero) {
  const sys_days day = year{2024} / May / 1;
  struct Case {
    nanoseconds ns;
    const char* text;
  };
  // Only zeros at the end are dropped: 10,000,000 ns keeps its leading zero and gives .01, and 1
  // ns needs all nine digits. The last case checks that the end of the day does not round up into
  // the next.
  const std::vector<Case> cases = {
      {0ns, "2024-05-01T00:00:00Z"},
      {500'000'000ns, "2024-05-01T00:00:00.5Z"},
      {10'000'000ns, "2024-05-01T00:00:00.01Z"},
      {123'456'700ns, "2024-05-01T00:00:00.1234567Z"},
      {100ns, "2024-05-01T00:00:00.0000001Z"},
      {1ns, "2024-05-01T00:00:00.000000001Z"},
      {hours(23) + minutes(59) + seconds(59) + 999'999'999ns, "2024-05-01T23:59:59.999999999Z"},
  };
  for (const auto& c : cases) EXPECT_EQ(rfc3339_utc(at(day, c.ns)), c.text);
  // Before 1970 the day and the time still count forward.
  EXPECT_EQ(rfc3339_utc(TimePoint(-1ns)), "1969-12-31T23:59:59.999999999Z");
  EXPECT_EQ(rfc3339_utc(TimePoint(0ns)), "1970-01-01T00:00:00Z");
}

TEST(SessionId, SecondsTimesHundredMillionPlusRandom) {
  struct Case {
    TimePoint now;
    std::uint64_t random;
    const char* id;
  };
  // The first case shows that a fraction is cut off, not rounded up: 999,999,999 ns add nothing to
  // the seconds. The second uses the largest random number, which fills all eight low digits
  // without a carry.
  const std::vector<Case> cases = {
      {TimePoint(seconds(1'714'521'600) + 999'999'999ns), 42, "171452160000000042"},
      {TimePoint(seconds(1'714'521'600)), 99'999'999, "171452160099999999"},
      // At the epoch the id is the random number alone, without leading zeros.
      {TimePoint(0ns), 7, "7"},
      {TimePoint(0ns), 0, "0"},
      {TimePoint(seconds(1'000'000'000)), 0, "100000000000000000"},
      // Before 1970 there are no whole seconds to count.
      {TimePoint(-seconds(5)), 12, "12"},
  };
  for (const auto& c : cases) EXPECT_EQ(session_id_text(c.now, c.random), c.id);
}

TEST(EventRecord, WrittenWithSortedMembersAndCompactText) {
  // The names differ in case and first character to show the sort order. 18446744073709551615 is
  // the largest unsigned 64-bit value and must not turn into a floating-point number.
  const auto props = nlohmann::json::parse(R"({"Zeta":1,"alpha":{"b":true,"a":null},"a":[3,2],"Alpha":-5,"_x":0.1,"2nd":18446744073709551615})");
  const auto record = build_event_record("2024-05-01T00:00:00.5Z", "171452160000000042", "analysis_requested",
                                         sample_info(), "1.2.0", props);
  // Members are sorted by byte value at each level: digits, capitals, underscore, small letters.
  // The array [3,2] keeps its order.
  EXPECT_EQ(json_text(record),
            R"({"eventName":"analysis_requested",)"
            R"("props":{"2nd":18446744073709551615,"Alpha":-5,"Zeta":1,"_x":0.1,"a":[3,2],"alpha":{"a":null,"b":true}},)"
            R"("sessionId":"171452160000000042",)"
            R"("systemProps":{"appVersion":"1.2.0","engineName":"WebKitGTK","engineVersion":"2.44.3","isDebug":false,)"
            R"("locale":"en-US","osName":"Debian GNU/Linux","osVersion":"12","sdkVersion":"vantrel-analytics-cpp@1.0.0"},)"
            R"("timestamp":"2024-05-01T00:00:00.5Z"})");
  EXPECT_EQ(kSdkVersion.size(), 27u);
}

TEST(EventRecord, PropsNullWhenAbsentAndEmptyObjectKept) {
  const auto absent = build_event_record("t", "1", "e", sample_info(), "1.2.0", std::nullopt);
  EXPECT_TRUE(absent["props"].is_null());
  EXPECT_NE(json_text(absent).find(R"("props":null)"), std::string::npos);
  const auto empty = build_event_record("t", "1", "e", sample_info(), "1.2.0", nlohmann::json::object());
  EXPECT_NE(json_text(empty).find(R"("props":{})"), std::string::npos);
}

TEST(EventRecord, EscapesOnlyWhatJsonNeeds) {
  // The literal is split after \x1f because the following e is a hex digit and would be read as
  // part of the escape.
  const std::string name = "a\"b\nc\td\x1f" "e/\xc3\xa9\x7f\\\b\f\r";
  const auto record = build_event_record("t", "1", name, sample_info(), "1.2.0", std::nullopt);
  // The raw string is interrupted because \xc3\xa9 and \x7f must be real bytes here; they and the
  // slash are expected unescaped.
  EXPECT_NE(json_text(record).find(R"("eventName":"a\"b\nc\td\u001fe/)" "\xc3\xa9\x7f" R"(\\\b\f\r")"),
            std::string::npos)
      << json_text(record);
}

TEST(BatchBody, ArrayEvenForOneRecord) {
  const auto r = build_event_record("t", "1", "e", sample_info(), "1.2.0", std::nullopt);
  EXPECT_EQ(batch_body({r}), "[" + json_text(r) + "]");
  EXPECT_EQ(batch_body({r, r}), "[" + json_text(r) + "," + json_text(r) + "]");
}

TEST(UserAgent, FiveFieldsUntrimmed) {
  auto info = sample_info();
  EXPECT_EQ(user_agent_text(info), "Debian GNU/Linux/12 WebKitGTK/2.44.3 en-US");
  // Empty fields leave their separators behind: the slash after the engine name and the space
  // before the locale both remain. The debug flag adds nothing to the text.
  info.locale = "";
  info.engine_version = "";
  info.is_debug = true;
  EXPECT_EQ(user_agent_text(info), "Debian GNU/Linux/12 WebKitGTK/ ");
}

}  // namespace
}  // namespace vantrel::analytics
