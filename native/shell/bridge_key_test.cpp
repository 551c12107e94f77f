// Only a message that starts with the whole key counts as the bridge's.
#include "shell/bridge_key.h"

#include <gtest/gtest.h>

#include <set>

namespace vantrel::shell {
namespace {

TEST(BridgeKey, StripsOnlyAMessageThatStartsWithTheWholeKey) {
  const BridgeKey key("k3y");
  struct Case {
    const char* message;
    std::optional<std::string_view> request;
  } cases[] = {
      {R"(k3y{"cmd":"echo"})", R"({"cmd":"echo"})"},
      {"k3y", ""},
      {R"({"cmd":"echo"})", std::nullopt},      // no key: another frame
      {R"(k3Y{"cmd":"echo"})", std::nullopt},   // one character off
      {"k3", std::nullopt},                       // shorter than the key
      {R"(xk3y{"cmd":"echo"})", std::nullopt},  // the key later in the text
  };
  for (const auto& c : cases) EXPECT_EQ(key.strip(c.message), c.request) << c.message;
  EXPECT_EQ(BridgeKey("").strip("anything"), std::nullopt) << "an empty key admits nothing";
}

TEST(BridgeKey, RandomKeysAre64HexDigitsAndDiffer) {
  std::set<std::string> seen;
  for (int i = 0; i < 4; ++i) {
    BridgeKey key = BridgeKey::random();
    EXPECT_EQ(key.text().size(), 64u);
    EXPECT_EQ(key.text().find_first_not_of("0123456789abcdef"), std::string::npos) << key.text();
    seen.insert(key.text());
  }
  EXPECT_EQ(seen.size(), 4u);
}

}  // namespace
}  // namespace vantrel::shell
