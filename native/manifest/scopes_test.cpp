// Scope checks with the scopes the permission set hands the opener, fs and shell commands.
#include "shell/scopes.h"

#include <gtest/gtest.h>

#include "manifest/permission_set.h"
#include "shell/acl.h"

namespace vantrel::shell {
namespace {

using nlohmann::json;

// Takes the scopes from a real decision, so the tests below see what the shell commands would
// receive. It uses EXPECT because a fatal ASSERT cannot be used in a function that returns a
// value.
json scopes_of(const std::string& key) {
  static const Acl acl(manifest::resolved_permission_set());
  const auto d = acl.decide(key, "main", true);
  EXPECT_TRUE(d.allowed) << key;
  return d.scopes;
}

TEST(Glob, Patterns) {
  struct Case {
    const char* pattern;
    const char* text;
    bool match;
  };
  const Case cases[] = {
      {"https://*", "https://example.org/a/b?c#d", true},
      {"https://*", "https://", true},
      {"https://*", "http://example.org", false},
      {"https://*", "xhttps://example.org", false},
      {"*", "", true},
      {"a*b*c", "a-b-b-c", true},
      {"a*b*c", "a-b-b-d", false},
      {"a?c", "abc", true},
      {"a?c", "ac", false},
      {"main", "main", true},
      {"main", "main2", false},
      {"", "", true},
      {"", "x", false},
  };
  for (const auto& c : cases) EXPECT_EQ(glob_match(c.pattern, c.text), c.match) << c.pattern << " ~ " << c.text;
}

TEST(OpenerScope, Urls) {
  const json scopes = scopes_of("plugin:opener|open_url");
  struct Case {
    const char* url;
    bool allowed;
  };
  const Case cases[] = {
      {"https://example.org/help", true},
      {"http://example.org", true},
      {"HTTPS://example.org", true},  // schemes compare without case
      {"mailto:someone@example.org", true},
      {"tel:+15551234", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"ftp://example.org", false},
      {"vantrel://localhost/index.html", false},
      {"https:example.org", false},
      {"", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(url_in_opener_scope(scopes, c.url), c.allowed) << c.url;
    // The refusal must agree with the plain check: no value when the URL is allowed, otherwise a
    // message that ends in the URL as given.
    const auto refusal = opener_url_refusal(scopes, c.url);
    if (c.allowed) {
      EXPECT_FALSE(refusal) << c.url;
    } else {
      EXPECT_EQ(refusal, std::string("Not allowed to open url ") + c.url);
    }
  }
}

// The blocked address matches the allow pattern too, so it shows that deny is decisive. Scopes
// that are null grant nothing.
TEST(OpenerScope, DenyWinsOverAllow) {
  const json scopes = json::parse(R"({"global": {"allow": [{"url": "https://*"}],
                                                 "deny": [{"url": "https://blocked.example/*"}]}})");
  EXPECT_TRUE(url_in_opener_scope(scopes, "https://ok.example/"));
  EXPECT_FALSE(url_in_opener_scope(scopes, "https://blocked.example/x"));
  EXPECT_FALSE(url_in_opener_scope(nullptr, "https://ok.example/"));
}

// The compiled set grants read_file but allows no paths, so every path tried is forbidden. The
// hand-made scope at the end shows that the check can say yes, and that a deny pattern beats a
// wider allow pattern.
TEST(FsScope, NothingIsInScope) {
  const json scopes = scopes_of("plugin:fs|read_file");
  for (const char* path : {"/etc/passwd", "/home/u/report.pdf", "", "relative/file.txt", "C:\\report.pdf"}) {
    EXPECT_FALSE(path_in_fs_scope(scopes, path)) << path;
    EXPECT_EQ(fs_path_refusal(scopes, path), std::string("forbidden path: ") + path);
  }
  const json some = json::parse(R"({"global": {"allow": [{"path": "/tmp/*"}], "deny": [{"path": "/tmp/secret*"}]}})");
  EXPECT_TRUE(path_in_fs_scope(some, "/tmp/a.txt"));
  EXPECT_FALSE(path_in_fs_scope(some, "/tmp/secret.txt"));
}

// Name and sidecar flag must both fit the scope entry: the right name without the flag is refused,
// and so is a longer name that begins with the right one.
TEST(ShellScope, OnlyTheSidecarNamedInTheCommandScope) {
  const json scopes = scopes_of("plugin:shell|execute");
  struct Case {
    const char* program;
    bool sidecar;
    bool allowed;
  };
  const Case cases[] = {
      {"bin/llama-server", true, true},
      {"bin/llama-server", false, false},  // a system program of that name is not the sidecar
      {"sh", false, false},
      {"/bin/sh", false, false},
      {"bin/llama-server2", true, false},
      {"", true, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(program_in_shell_scope(scopes, c.program, c.sidecar), c.allowed) << c.program;
    const auto refusal = shell_program_refusal(scopes, c.program, c.sidecar);
    if (c.allowed) {
      EXPECT_FALSE(refusal) << c.program;
    } else {
      EXPECT_EQ(refusal, std::string("program not allowed on the configured shell scope: ") + c.program);
    }
  }
  // shell|open carries no command scope: nothing may run through it.
  EXPECT_FALSE(program_in_shell_scope(scopes_of("plugin:shell|open"), "bin/llama-server", true));
}

}  // namespace
}  // namespace vantrel::shell
