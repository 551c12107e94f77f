/*
 * Checks collect_system_info and preferred_ui_language against faked inputs, so the results do not
 * depend on the machine that runs the tests. Variables come from a map wrapped as an EnvReader,
 * and os-release texts are written to a temporary directory whose paths go into SystemSources. The
 * two larger tests loop over tables and print the release text or the variables when a case fails.
 */
#include "analytics/client/system_info.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include "support/temp_dir.h"

namespace vantrel::analytics {
namespace {

// The closure owns the map, so the reader outlives the caller's copy. A name mapped to "" gives an
// optional that holds "", which is how the tables tell a variable set to nothing from one that is
// not set.
EnvReader env_of(std::map<std::string, std::string> vars) {
  return [vars = std::move(vars)](const std::string& name) -> std::optional<std::string> {
    auto it = vars.find(name);
    if (it == vars.end()) return std::nullopt;
    return it->second;
  };
}

class SystemInfoTest : public ::testing::Test {
 protected:
  // The counter gives each call its own file name, so one test can hold several candidates. The
  // stream is a temporary that closes at the end of its statement, so the text is written before
  // the path is returned.
  std::filesystem::path write_release(const std::string& text) {
    auto path = dir_.path() / ("os-release-" + std::to_string(++count_));
    std::ofstream(path) << text;
    return path;
  }
  test::TempDir dir_;
  int count_ = 0;
};

TEST_F(SystemInfoTest, OsNameAndVersionFromOsReleaseAndContainer) {
  const std::string debian =
      "PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nNAME=\"Debian GNU/Linux\"\nVERSION_ID=\"12\"\nID=debian\n";
  struct Case {
    std::string release;  // empty: no file at all
    std::map<std::string, std::string> env;
    std::string os_name;
    std::string os_version;
  };
  const std::vector<Case> cases = {
      {debian, {}, "Debian GNU/Linux", "12"},
      // Any container value, the empty one included, names Flatpak.
      {debian, {{"container", "flatpak"}}, "Flatpak", "12"},
      {debian, {{"container", ""}}, "Flatpak", "12"},
      // A value that is no valid UTF-8 does not.
      {debian, {{"container", "\xff\xfe"}}, "Debian GNU/Linux", "12"},
      // Version numbers lose their leading zeros; other forms stay as given.
      {"NAME=Ubuntu\nVERSION_ID=\"22.04\"\n", {}, "Ubuntu", "22.4"},
      {"NAME='Arch Linux'\nVERSION_ID=rolling\n", {}, "Arch Linux", "rolling"},
      {"NAME=\"Fedora \\\"Linux\\\"\"\n# a comment\n\nVERSION_ID=40\n", {}, "Fedora \"Linux\"", "40"},
      {"NAME=Gentoo\n", {}, "Gentoo", "Unknown"},
      {"NAME=Void\nVERSION_ID=\n", {}, "Void", "Unknown"},
      {"", {}, "Linux", "Unknown"},
  };
  for (const auto& c : cases) {
    SystemSources s;
    s.env = env_of(c.env);
    // An empty release text becomes a path that does not exist, so the last case checks the
    // fallbacks and not the parsing of an empty file.
    s.os_release_paths = {c.release.empty() ? dir_.path() / "missing" : write_release(c.release)};
    const auto info = collect_system_info(s);
    EXPECT_EQ(info.os_name, c.os_name) << c.release;
    EXPECT_EQ(info.os_version, c.os_version) << c.release;
    EXPECT_EQ(info.engine_name, "WebKitGTK");
    EXPECT_FALSE(info.is_debug);
  }
}

TEST_F(SystemInfoTest, FirstReadableOsReleaseWins) {
  SystemSources s;
  s.env = env_of({});
  // The missing path is passed over, and the third file must not override the name found in the
  // second.
  s.os_release_paths = {dir_.path() / "missing", write_release("NAME=Second\nVERSION_ID=1.02.3\n"),
                        write_release("NAME=Third\n")};
  const auto info = collect_system_info(s);
  EXPECT_EQ(info.os_name, "Second");
  EXPECT_EQ(info.os_version, "1.2.3");
}

TEST_F(SystemInfoTest, EngineVersionComesFromTheInjectedSource) {
  SystemSources s;
  s.env = env_of({});
  s.os_release_paths = {};
  EXPECT_EQ(collect_system_info(s).engine_version, "");
  s.engine_version = [] { return std::string("2.44.3"); };
  const auto info = collect_system_info(s);
  EXPECT_EQ(info.engine_version, "2.44.3");
  EXPECT_EQ(info.engine_name, "WebKitGTK");
}

TEST(PreferredUiLanguage, FirstUsableLanguageInPrecedenceOrder) {
  struct Case {
    std::map<std::string, std::string> env;
    std::string locale;
  };
  // LC_ALL set to C does not end the search here: LANG's de_DE still gives de-DE. The modifier
  // after @ is dropped, so sr_RS@latin gives sr-RS with no script added.
  const std::vector<Case> cases = {
      {{}, ""},
      {{{"LANG", "en_US.UTF-8"}}, "en-US"},
      {{{"LANG", "C.UTF-8"}}, ""},
      {{{"LANG", "POSIX"}}, ""},
      {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR"}}, "fr-FR"},
      {{{"LANG", "de_DE"}, {"LC_MESSAGES", "fr_FR"}, {"LC_ALL", "pt_BR.utf8"}}, "pt-BR"},
      {{{"LANG", "de_DE"}, {"LANGUAGE", "zh_TW:en"}}, "zh-TW"},
      // Empty and unusable entries are skipped, like invalid entries of a list.
      {{{"LANG", "de_DE"}, {"LANGUAGE", ":C:es"}}, "es"},
      {{{"LANG", "de_DE"}, {"LC_ALL", "C"}}, "de-DE"},
      {{{"LANG", "sr_RS@latin"}}, "sr-RS"},
      {{{"LANG", "zh_hant_tw"}}, "zh-Hant-TW"},
      {{{"LANG", "en_US\n.UTF-8"}, {"LC_MESSAGES", "x"}}, ""},
      {{{"LANG", "e\x01_US"}}, ""},
  };
  for (const auto& c : cases) {
    std::string label;
    for (const auto& [k, v] : c.env) label += k + "=" + v + " ";
    EXPECT_EQ(preferred_ui_language(env_of(c.env)), c.locale) << label;
  }
}

}  // namespace
}  // namespace vantrel::analytics
