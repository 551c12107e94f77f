// The navigation lock.
#include "shell/navigation.h"

#include <gtest/gtest.h>

namespace vantrel::shell {
namespace {

// Allows what starts with "https://ok." or "mailto:" — stands in for the opener's scope.
bool fake_scope(const nlohmann::json&, std::string_view url) {
  // Accepts "file:" on purpose, so that the file row below can only be blocked by the scheme list.
  // The upper-case prefix is needed because the address arrives here in its original case.
  return url.starts_with("https://ok.") || url.starts_with("mailto:") || url.starts_with("HTTPS://ok.") ||
         url.starts_with("file:");
}

TEST(Navigation, Table) {
  using A = NavigationAction;
  // The rows after the app's own addresses differ from the origin in what follows the host or in
  // the host itself. Those for https cover both answers of the scope, and the last ones have a
  // scheme that is not handed out, or none.
  struct {
    const char* uri;
    A expected;
  } cases[] = {
      {"vantrel://localhost/index.html", A::Allow},
      {"vantrel://localhost", A::Allow},
      {"vantrel://localhost?x=1", A::Allow},
      {"VANTREL://LOCALHOST/index.html", A::Allow},
      {"vantrel://localhost.evil.example/", A::Block},
      {"vantrel://localhost:8080/", A::Block},
      {"vantrel://other/", A::Block},
      {"https://ok.example/page", A::OpenExternally},
      {"HTTPS://ok.example/page", A::OpenExternally},
      {"https://not-in-scope.example/", A::Block},
      {"mailto:someone@example.org", A::OpenExternally},
      {"file:///etc/passwd", A::Block},  // scheme never handed out, whatever the scope says
      {"about:blank", A::Allow},
      {"about:srcdoc", A::Allow},
      {"about:config", A::Block},
      {"data:text/html,<p>x</p>", A::Block},
      {"javascript:alert(1)", A::Block},
      {"no-scheme", A::Block},
  };
  for (const auto& c : cases)
    EXPECT_EQ(decide_navigation(c.uri, fake_scope, nullptr), c.expected) << c.uri;
}

TEST(Navigation, WithoutAScopeCheckNothingLeaves) {
  // The same kind of address opens externally in the table above, so the block here comes from the
  // absent scope check alone.
  EXPECT_EQ(decide_navigation("https://ok.example/", nullptr, nullptr), NavigationAction::Block);
}

}  // namespace
}  // namespace vantrel::shell
