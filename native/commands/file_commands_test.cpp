// What the file commands do with files that are not plain: pipes, devices,
// huge files, links and long names.
#include "commands/file_commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/temp_dir.h"

namespace vantrel::commands {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const std::string kNotRegular = "Failed to read file: not a regular file";
const std::string kTooLarge = "Failed to read file: file is too large (the limit is 512 MiB)";

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class FileCommands : public ::testing::Test {
 protected:
  std::string put(const std::string& name, std::string_view bytes) {
    auto p = (dir_.path() / name).string();
    std::ofstream(p, std::ios::binary) << bytes;
    return p;
  }
  std::string at(const std::string& name) const { return (dir_.path() / name).string(); }
  std::vector<std::string> entries() const {
    std::vector<std::string> names;
    for (auto& e : fs::directory_iterator(dir_.path())) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  test::TempDir dir_;
};

TEST_F(FileCommands, ReadingAPipeWithALiveWriterDoesNotWait) {
  std::string fifo = at("pipe.pdf");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // O_RDWR opens at once and keeps a writer alive for as long as it is open.
  int writer = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK);
  ASSERT_GE(writer, 0);
  ASSERT_EQ(::write(writer, "data", 4), 4);

  auto read = std::async(std::launch::async, [&] { return read_upload_file(fifo); });
  bool answered = read.wait_for(10s) == std::future_status::ready;
  ::close(writer);  // lets a read that did block finish
  auto result = read.get();
  EXPECT_TRUE(answered);
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error(), kNotRegular);
}

TEST_F(FileCommands, ReadingRefusesDevicesPipesAndHugeFiles) {
  std::string fifo = at("idle.txt");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  ASSERT_EQ(::symlink("/dev/zero", at("zero.pdf").c_str()), 0);
  // Sparse: the size is there without writing the bytes.
  std::string huge = put("huge.pdf", "");
  ASSERT_EQ(::truncate(huge.c_str(), 2LL * 1024 * 1024 * 1024), 0);
  std::string just_over = put("over.png", "");
  ASSERT_EQ(::truncate(just_over.c_str(), static_cast<off_t>(kMaxUploadBytes + 1)), 0);

  struct Case {
    std::string path, error;
  } cases[] = {
      {"/dev/zero", kNotRegular},
      {at("zero.pdf"), kNotRegular},  // the link is followed, then refused
      {fifo, kNotRegular},            // no writer at all
      {huge, kTooLarge},
      {just_over, kTooLarge},
  };
  for (const auto& c : cases) {
    auto result = read_upload_file(c.path);
    ASSERT_FALSE(result) << c.path;
    EXPECT_EQ(result.error(), c.error) << c.path;
  }
}

TEST_F(FileCommands, ReadingFollowsALinkToARegularFile) {
  put("report.pdf", "%PDF");
  ASSERT_EQ(::symlink("report.pdf", at("latest.pdf").c_str()), 0);
  auto file = read_upload_file(at("latest.pdf"));
  ASSERT_TRUE(file) << file.error();
  EXPECT_EQ((*file)["base64"], "JVBERg==");
}

TEST_F(FileCommands, WritingTakesNamesAsLongAsTheFolderAllows) {
  // 255 bytes is the longest name; the temporary file beside it must fit too.
  std::string ascii = std::string(251, 'a') + ".pdf";
  std::string wide;
  while (wide.size() + 2 + 4 <= 255) wide += "\u00e9";  // two bytes each: a cut must not split one
  wide += ".pdf";
  for (const auto& name : {ascii, wide}) {
    ASSERT_LE(name.size(), 255u);
    EXPECT_EQ(write_pdf_file(at(name), "JVBERg=="), std::nullopt) << name.size();
    EXPECT_EQ(slurp(at(name)), "%PDF") << name.size();
  }
  EXPECT_EQ(entries(), (std::vector<std::string>{ascii, wide}));  // no temporary left behind
}

TEST_F(FileCommands, WritingThroughLinksKeepsThemLinks) {
  fs::create_directories(dir_.path() / "real");
  put("real/report.pdf", "old");
  // A relative link to a relative link to the file.
  ASSERT_EQ(::symlink("real/report.pdf", at("first.pdf").c_str()), 0);
  ASSERT_EQ(::symlink("first.pdf", at("second.pdf").c_str()), 0);
  // A link to a file that does not exist yet.
  ASSERT_EQ(::symlink("real/new.pdf", at("pending.pdf").c_str()), 0);

  EXPECT_EQ(write_pdf_file(at("second.pdf"), "bmV3"), std::nullopt);
  EXPECT_EQ(slurp(at("real/report.pdf")), "new");
  EXPECT_EQ(write_pdf_file(at("pending.pdf"), "bWFkZQ=="), std::nullopt);
  EXPECT_EQ(slurp(at("real/new.pdf")), "made");
  for (auto link : {"first.pdf", "second.pdf", "pending.pdf"}) EXPECT_TRUE(fs::is_symlink(at(link))) << link;
  EXPECT_EQ(entries(), (std::vector<std::string>{"first.pdf", "pending.pdf", "real", "second.pdf"}));

  // Links in a circle name no file.
  ASSERT_EQ(::symlink("loop-b.pdf", at("loop-a.pdf").c_str()), 0);
  ASSERT_EQ(::symlink("loop-a.pdf", at("loop-b.pdf").c_str()), 0);
  EXPECT_EQ(write_pdf_file(at("loop-a.pdf"), "bmV3"),
            "Failed to write file: Too many levels of symbolic links (os error 40)");
}

TEST_F(FileCommands, WritingAHardLinkedFileKeepsItsOtherNames) {
  std::string original = put("report.pdf", "old contents");
  ASSERT_EQ(::link(original.c_str(), at("copy.pdf").c_str()), 0);
  ::chmod(original.c_str(), 0640);

  EXPECT_EQ(write_pdf_file(original, "bmV3"), std::nullopt);
  EXPECT_EQ(slurp(at("copy.pdf")), "new");
  EXPECT_EQ(slurp(original), "new");
  EXPECT_TRUE(fs::equivalent(original, at("copy.pdf")));
  EXPECT_EQ(fs::hard_link_count(original), 2u);
  EXPECT_EQ(fs::status(original).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

}  // namespace
}  // namespace vantrel::commands
