// The plugin-name check of ShellBuilder::plugin.
#include "shell/builder.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace vantrel::shell {
namespace {

// A plugin with nothing but a name, which is all that ShellBuilder::plugin looks at.
class Named final : public Plugin {
 public:
  explicit Named(std::string n) : n_(std::move(n)) {}
  std::string name() const override { return n_; }

 private:
  std::string n_;
};

TEST(ShellBuilderPlugin, NameRule) {
  // The bar and the colon are refused because they separate the parts of a key such as
  // "plugin:x|command". The bytes c3 a9 are a UTF-8 letter outside a to z. The last four names are
  // spelled correctly but belong to the shell.
  struct {
    const char* name;
    bool accepted;
  } cases[] = {
      {"analytics", true}, {"sentry", true},       {"dialog", true},    {"fs", true},
      {"my-plugin2", true}, {"", false},           {"Dialog", false},   {"my_plugin", false},
      {"a|b", false},       {"plugin:x", false},   {"caf\xc3\xa9", false}, {"with space", false},
      {"event", false},     {"app", false},        {"window", false},   {"core", false},
  };
  for (const auto& c : cases) {
    // A new builder for each case, so the check for duplicates cannot decide the result.
    ShellBuilder b;
    if (c.accepted)
      EXPECT_NO_THROW(b.plugin(std::make_unique<Named>(c.name))) << c.name;
    else
      EXPECT_THROW(b.plugin(std::make_unique<Named>(c.name)), std::invalid_argument) << c.name;
  }
}

TEST(ShellBuilderPlugin, SecondPluginOfTheSameNameIsRefused) {
  ShellBuilder b;
  b.plugin(std::make_unique<Named>("opener"));
  EXPECT_THROW(b.plugin(std::make_unique<Named>("opener")), std::invalid_argument);
  // Null is refused before name() is called on it.
  EXPECT_THROW(b.plugin(nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace vantrel::shell
