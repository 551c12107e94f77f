// The navigation lock of the main frame.
#include "shell/navigation.h"

#include <gtest/gtest.h>

namespace vantrel::shell {
namespace {

// Allows what starts with "https://ok." or "mailto:" — stands in for the opener's scope.
bool fake_scope(const nlohmann::json&, std::string_view url) {
  return url.starts_with("https://ok.") || url.starts_with("mailto:") || url.starts_with("HTTPS://ok.") ||
         url.starts_with("file:");
}

TEST(Navigation, Table) {
  using A = NavigationAction;
  struct {
    const char* uri;
    bool main_frame;
    A expected;
  } cases[] = {
      {"vantrel://localhost/index.html", true, A::Allow},
      {"vantrel://localhost", true, A::Allow},
      {"vantrel://localhost?x=1", true, A::Allow},
      {"VANTREL://LOCALHOST/index.html", true, A::Allow},
      {"vantrel://localhost.evil.example/", true, A::Block},
      {"vantrel://localhost:8080/", true, A::Block},
      {"vantrel://other/", true, A::Block},
      {"https://ok.example/page", true, A::OpenExternally},
      {"HTTPS://ok.example/page", true, A::OpenExternally},
      {"https://not-in-scope.example/", true, A::Block},
      {"mailto:someone@example.org", true, A::OpenExternally},
      {"file:///etc/passwd", true, A::Block},  // scheme never handed out, whatever the scope says
      {"about:blank", true, A::Block},
      {"javascript:alert(1)", true, A::Block},
      {"no-scheme", true, A::Block},
      {"about:blank", false, A::Allow},  // subframes are not locked
      {"https://not-in-scope.example/", false, A::Allow},
  };
  for (const auto& c : cases)
    EXPECT_EQ(decide_navigation(c.uri, c.main_frame, fake_scope, nullptr), c.expected) << c.uri;
}

TEST(Navigation, WithoutAScopeCheckNothingLeaves) {
  EXPECT_EQ(decide_navigation("https://ok.example/", true, nullptr, nullptr), NavigationAction::Block);
}

}  // namespace
}  // namespace vantrel::shell
