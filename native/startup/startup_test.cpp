/*
 * Tests the startup code at two levels. The candidate list, its printed form and the .env parser
 * are called directly with made-up paths and environments. The Startup fixture instead runs a
 * separate probe program in a temporary folder tree, because the executable's path, the current
 * directory and the environment belong to a whole process. Its tests write .env files into the
 * tree, run the probe with an exact environment and compare exit status, output and error text.
 */
#include "startup/configure.h"
#include "startup/dotenv.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "config/build_config.h"
#include "support/temp_dir.h"

namespace vantrel::startup {
namespace {

namespace fs = std::filesystem;

// The executable's candidate appears once the path has three ancestors. "/a/b/vantrel" climbs
// through "/a/b" and "/a" to "/", which gives "/../.env"; "/opt/vantrel" runs out after "/" and
// adds no entry.
TEST(EnvCandidates, ListTheThreePlacesInOrder) {
  struct Case {
    const char* name;
    Places places;
    std::vector<std::string> list;
  } cases[] = {
      {"all three", {"/src/vantrel", "/opt/apps/vantrel/bin/vantrel", "/home/ann"},
       {"/src/vantrel/../.env", "/opt/apps/../.env", "/home/ann/.env"}},
      {"executable one folder below the root", {"/p", "/opt/vantrel", "/w"}, {"/p/../.env", "/w/.env"}},
      {"executable in the root", {"/p", "/vantrel", "/w"}, {"/p/../.env", "/w/.env"}},
      {"executable two folders down", {"/p", "/a/b/vantrel", "/w"}, {"/p/../.env", "/../.env", "/w/.env"}},
      {"nothing known but the project", {"/p", std::nullopt, std::nullopt}, {"/p/../.env"}},
      {"root as current directory", {"/p/", std::nullopt, "/"}, {"/p/../.env", "/.env"}},
  };
  for (const auto& c : cases) EXPECT_EQ(env_candidates(c.places), c.list) << c.name;
}

TEST(EnvCandidates, TheFirstIsTheRepositoryRootsFile) {
  // The build records the backend's folder; its parent is the repository root.
  auto list = env_candidates(Places{std::string(config::build_config().project_dir), std::nullopt, std::string("/tmp")});
  // The executable's path is passed as unknown, which leaves the project and current-directory
  // entries.
  ASSERT_EQ(list.size(), 2u);
  // The candidate still contains "..", so it is normalised as text before the comparison; the file
  // need not exist.
  EXPECT_EQ(fs::path(list.front()).lexically_normal(), fs::path(VANTREL_SOURCE_ROOT) / ".env");
}

TEST(EnvCandidates, DebugListQuotesAndEscapes) {
  EXPECT_EQ(debug_list({}), "[]");
  // Read without the C++ escaping, the second item is C:\x\"y" and each of its backslashes and
  // quotes gains one backslash in the output.
  EXPECT_EQ(debug_list({"/a/.env", "C:\\x\\\"y\""}), "[\"/a/.env\", \"C:\\\\x\\\\\\\"y\\\"\"]");
  EXPECT_EQ(debug_list({"a\nb"}), "[\"a\\nb\"]");
}

TEST(Dotenv, ParsesLinesUntilTheFirstFault) {
  // Knows HOME and nothing else, so ${A} in the table has to fall back to the value the file
  // itself gave A.
  auto env = [](const std::string& name) -> std::optional<std::string> {
    if (name == "HOME") return std::string("/home/ann");
    return std::nullopt;
  };
  using Vars = std::vector<std::pair<std::string, std::string>>;
  // `vars` lists what must survive. In the faulty cases a good line after the fault, such as C=3,
  // must be missing from it.
  struct Case {
    const char* name;
    std::string content;
    Vars vars;
    bool complete;
  } cases[] = {
      {"plain", "A=1\nB = two\n", {{"A", "1"}, {"B", "two"}}, true},
      {"comments and blanks", "# c\n\n  A=1 # note\n", {{"A", "1"}}, true},
      {"export prefix", "export A=1\nexport=2\n", {{"A", "1"}, {"export", "2"}}, true},
      {"quotes", "A='x $HOME y'\nB=\"x\\n$HOME\"\nC=a\\ b\n", {{"A", "x $HOME y"}, {"B", "x\n/home/ann"}, {"C", "a b"}}, true},
      {"braced and earlier values", "A=1\nB=${A}2${HOME}\n", {{"A", "1"}, {"B", "12/home/ann"}}, true},
      {"empty value", "A=\nB=#c\n", {{"A", ""}, {"B", ""}}, true},
      {"CRLF line ends", "A=1\r\nB=2\r\n", {{"A", "1"}, {"B", "2"}}, true},
      {"multi-line quoted value", "A=\"one\ntwo\"\nB=3\n", {{"A", "one\ntwo"}, {"B", "3"}}, true},
      {"line without =", "A=1\nBROKEN\nC=3\n", {{"A", "1"}}, false},
      {"key with a bad start", "A=1\n1X=2\n", {{"A", "1"}}, false},
      {"text after a blank", "A=1\nB=two words\nC=3\n", {{"A", "1"}}, false},
      {"unclosed quote", "A=1\nB=\"open\n", {{"A", "1"}}, false},
      {"unknown escape", "A=\\q\n", {}, false},
      {"invalid UTF-8 line", "A=1\nB=\xff\nC=3\n", {{"A", "1"}}, false},
  };
  for (const auto& c : cases) {
    auto parsed = parse_dotenv(c.content, env);
    EXPECT_EQ(parsed.vars, c.vars) << c.name;
    EXPECT_EQ(parsed.complete, c.complete) << c.name;
  }
}

// Gives one starting line of two bytes and then `lines` lines that each double the value: 2, 4, 8
// bytes and so on.
std::string doubling_file(const std::string& name, int lines) {
  std::string text = name + "=ab\n";
  for (int i = 0; i < lines; ++i) text += name + "=$" + name + "$" + name + "\n";
  return text;
}

TEST(Dotenv, SubstitutionGrowthIsBounded) {
  // Each line doubles D: the first value over the bound ends the parse, earlier lines stay.
  auto doubled = parse_dotenv(doubling_file("D", 40) + "AFTER=1\n", nullptr);
  EXPECT_FALSE(doubled.complete);
  ASSERT_EQ(doubled.vars.size(), 16u);
  EXPECT_EQ(doubled.vars.back().second.size(), kMaxDotenvValueBytes);

  // Many lines that each copy a large value: the file's total is bounded too.
  const std::string big(40 * 1024, 'b');
  auto env = [&](const std::string& name) -> std::optional<std::string> {
    if (name == "BIG") return big;
    return std::nullopt;
  };
  std::string copies;
  for (int i = 0; i < 40; ++i) copies += "E" + std::to_string(i) + "=$BIG\n";
  auto copied = parse_dotenv(copies, env);
  EXPECT_FALSE(copied.complete);
  // 25 copies make 1024000 bytes, within the 1048576 allowed; the 26th would pass it. The division
  // rounds down to the same 25.
  EXPECT_EQ(copied.vars.size(), kMaxDotenvSubstitutedBytes / big.size());

  // A plain value over the bound is a faulty line as well.
  auto literal = parse_dotenv("A=1\nB=" + std::string(kMaxDotenvValueBytes + 1, 'x') + "\nC=3\n", nullptr);
  // No substitution takes part here, so this exercises the final length check in parse_value.
  EXPECT_FALSE(literal.complete);
  EXPECT_EQ(literal.vars, (std::vector<std::pair<std::string, std::string>>{{"A", "1"}}));
}

// Runs the probe copied to <root>/p2/x/a/b/, project dir <root>/p1/proj, cwd <root>/cwd.
class Startup : public ::testing::Test {
 protected:
  // The layout gives each candidate its own file: p1/.env for the project, p2/.env for the
  // executable and cwd/.env for the current directory. The probe is copied into the tree because
  // its candidate is worked out from where the running file lies, three folders up at p2/x.
  void SetUp() override {
    for (auto d : {"p1/proj", "p2/x/a/b", "cwd"}) fs::create_directories(root() / d);
    fs::copy_file(VANTREL_STARTUP_PROBE, probe());
    fs::permissions(probe(), fs::perms::owner_all);
  }
  fs::path root() const { return dir_.path(); }
  fs::path probe() const { return root() / "p2/x/a/b/startup_probe"; }
  // Spelled as the program builds them, with "/../" left in. This matches as long as root() holds
  // no symbolic link, since the probe learns its own path and directory in resolved form.
  std::string candidates_text() const {
    return debug_list({(root() / "p1/proj").string() + "/../.env", (root() / "p2/x").string() + "/../.env",
                       (root() / "cwd").string() + "/.env"});
  }
  // The temporary stream closes at the end of the statement, so the content is on file before a
  // probe starts. The folder must already exist.
  void put(const std::string& rel, const std::string& content) { std::ofstream(root() / rel) << content; }

  struct Run {
    // Stays -1 when the probe did not exit by itself, for example when a signal ended it.
    int status = -1;
    std::string out, err;
  };
  // Runs the probe once with exactly `env` as its environment, so nothing set for the test run
  // leaks in. `names` are the variables it is to print.
  Run run(const std::map<std::string, std::string>& env, std::vector<std::string> names) {
    std::vector<std::string> args{probe().string(), (root() / "p1/proj").string()};
    for (auto& n : names) args.push_back(n);
    std::vector<std::string> env_lines;
    for (const auto& [k, v] : env) env_lines.push_back(k + "=" + v);
    // Pointers are taken once both string vectors are complete; a later push_back could move the
    // strings and leave the pointers dangling. execve needs a null pointer at the end of both
    // lists.
    std::vector<char*> argv, envp;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto& e : env_lines) envp.push_back(e.data());
    envp.push_back(nullptr);
    // The paths are built before the fork, which leaves the child with little more than system
    // calls before execve.
    std::string out_path = (root() / "out.txt").string(), err_path = (root() / "err.txt").string();
    std::string cwd = (root() / "cwd").string();

    pid_t pid = ::fork();
    if (pid == 0) {
      int out = ::open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      int err = ::open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      // Status 127 marks a failed setup or execve, and _exit keeps the child from running the test
      // program's exit handlers.
      if (out < 0 || err < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0 || ::chdir(cwd.c_str()) != 0) ::_exit(127);
      ::execve(argv[0], argv.data(), envp.data());
      ::_exit(127);
    }
    Run r;
    int wstatus = 0;
    ::waitpid(pid, &wstatus, 0);
    r.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
    // A file that was not created reads as an empty string.
    auto slurp = [](const std::string& p) {
      std::ifstream in(p);
      return std::string(std::istreambuf_iterator<char>(in), {});
    };
    r.out = slurp(out_path);
    r.err = slurp(err_path);
    return r;
  }

  test::TempDir dir_;
};

TEST_F(Startup, WarnsWithTheCandidatesWhenNoFileAndNoKey) {
  auto r = run({}, {"GEMINI_API_KEY"});
  EXPECT_EQ(r.status, 0);
  // Nothing was written into the tree, so the walk passes all three places and the warning names
  // them in the order tried.
  EXPECT_EQ(r.err, "[vantrel] GEMINI_API_KEY not set; tried .env at: " + candidates_text() + "\n");
  EXPECT_EQ(r.out, "GEMINI_API_KEY unset\nclient=none\n");

  // Not UTF-8 counts as not set; empty counts as set.
  EXPECT_NE(run({{"GEMINI_API_KEY", "\xff"}}, {}).err, "");
  // An empty key also silences the warning, because the check asks whether the variable is set and
  // valid UTF-8, not whether it has content.
  EXPECT_EQ(run({{"GEMINI_API_KEY", ""}}, {}).err, "");
}

TEST_F(Startup, LoadsOnlyTheFirstExistingCandidate) {
  // In these cases the first file found settles the outcome, even if it lacks the key or breaks
  // off at a fault. In the doubling case OTHER stays "ab": the first assignment sets it, and the
  // longer ones that follow find it present.
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> files;
    std::map<std::string, std::string> env;
    std::string out;
  } cases[] = {
      {"current directory only, without the key", {{"cwd/.env", "OTHER=1\n"}}, {},
       "OTHER=1\nGEMINI_API_KEY unset\nclient=none\n"},
      {"project beats current directory", {{"p1/.env", "OTHER=project\n"}, {"cwd/.env", "OTHER=cwd\n"}}, {},
       "OTHER=project\nGEMINI_API_KEY unset\nclient=none\n"},
      {"executable's place before current directory", {{"p2/.env", "OTHER=exe\n"}, {"cwd/.env", "OTHER=cwd\n"}}, {},
       "OTHER=exe\nGEMINI_API_KEY unset\nclient=none\n"},
      {"the environment keeps its value", {{"cwd/.env", "OTHER=file\nGEMINI_API_KEY=k\n"}}, {{"OTHER", "env"}},
       "OTHER=env\nGEMINI_API_KEY=k\nclient=none\n"},
      {"a broken line stops loading", {{"cwd/.env", "OTHER=1\nbroken line\nGEMINI_API_KEY=k\n"}}, {},
       "OTHER=1\nGEMINI_API_KEY unset\nclient=none\n"},
      {"a file that doubles a value per line keeps the lines it could read",
       {{"cwd/.env", doubling_file("OTHER", 40) + "GEMINI_API_KEY=k\n"}}, {},
       "OTHER=ab\nGEMINI_API_KEY unset\nclient=none\n"},
      {"a DSN from the file starts a client", {{"cwd/.env", "SENTRY_DSN=http://k@127.0.0.1:1/1\n"}}, {},
       "OTHER unset\nGEMINI_API_KEY unset\nclient=active\n"},
      {"an empty DSN starts a client that sends nothing", {{"cwd/.env", "SENTRY_DSN=\n"}}, {},
       "OTHER unset\nGEMINI_API_KEY unset\nclient=inactive\n"},
  };
  for (const auto& c : cases) {
    // The cases share one folder tree, so files from the case before must go or they would be
    // found first.
    for (auto p : {"p1/.env", "p2/.env", "cwd/.env"}) fs::remove(root() / p);
    for (const auto& [rel, content] : c.files) put(rel, content);
    auto r = run(c.env, {"OTHER", "GEMINI_API_KEY"});
    EXPECT_EQ(r.status, 0) << c.name;
    EXPECT_EQ(r.out, c.out) << c.name;
    EXPECT_EQ(r.err, "") << c.name;  // a file existed: never a warning
  }
}

// The folder passes the existence check and then fails to read. The key in cwd/.env is thus not
// loaded, and no warning is printed although the key is unset.
TEST_F(Startup, AFolderNamedDotEnvEndsTheWalkSilently) {
  fs::create_directories(root() / "p1/.env");
  put("cwd/.env", "GEMINI_API_KEY=k\n");
  auto r = run({}, {"GEMINI_API_KEY"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "GEMINI_API_KEY unset\nclient=none\n");
  EXPECT_EQ(r.err, "");
}

TEST_F(Startup, ADsnThatIsNotADsnEndsTheProcessWith101) {
  // The key is set here, so the missing-key warning stays out of the error text.
  for (auto env : {std::map<std::string, std::string>{{"SENTRY_DSN", "not a dsn"}, {"GEMINI_API_KEY", "k"}}}) {
    auto r = run(env, {});
    EXPECT_EQ(r.status, 101);
    EXPECT_NE(r.err.find("invalid value for DSN"), std::string::npos) << r.err;
    // Empty output shows that the process ended before the probe printed its variables.
    EXPECT_EQ(r.out, "");
  }
  // The same ending is required when the bad value comes from a file, which works because the file
  // is loaded before SENTRY_DSN is read.
  put("cwd/.env", "SENTRY_DSN=https://nope\n");
  EXPECT_EQ(run({}, {}).status, 101);
}

}  // namespace
}  // namespace vantrel::startup
