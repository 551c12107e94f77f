// The store of the page's OCR resources: keys, atomic replacement, misses and the size bound.
#include "ocr_cache/resource_cache.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>

#include "support/temp_dir.h"

namespace vantrel::ocr_cache {
namespace {

namespace fs = std::filesystem;

const std::string kKey(64, 'a');

std::vector<std::uint8_t> bytes_of(std::string_view text) { return {text.begin(), text.end()}; }

std::vector<std::string> names_in(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folder, ec)) names.push_back(e.path().filename().string());
  return names;
}

void put_file(const fs::path& path, const std::string& content) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << content;
}

TEST(ResourceCache, WritesAndReadsBackWithTheDigest) {
  test::TempDir dir;
  ResourceCache cache(dir.path() / "cache");
  const auto model = bytes_of(std::string("\x1f\x8b\0model\n", 9));
  ASSERT_EQ(cache.write(kKey, sha256_hex(model), model), std::nullopt);

  auto entry = cache.read(kKey);
  ASSERT_TRUE(entry.ok()) << entry.error();
  ASSERT_TRUE(entry->has_value());
  EXPECT_EQ((*entry)->bytes, model);
  EXPECT_EQ((*entry)->sha256, sha256_hex(model));
  // One file named by the key, no temporary files left, the folder private to the user.
  EXPECT_EQ(names_in(cache.folder()), std::vector<std::string>{kKey});
  EXPECT_EQ(fs::status(cache.folder()).permissions() & fs::perms::all, fs::perms::owner_all);

  // A shorter entry replaces a longer one whole.
  const auto shorter = bytes_of("m");
  ASSERT_EQ(cache.write(kKey, sha256_hex(shorter), shorter), std::nullopt);
  EXPECT_EQ((*cache.read(kKey))->bytes, shorter);
  // An empty resource is an entry too.
  ASSERT_EQ(cache.write(kKey, sha256_hex({}), {}), std::nullopt);
  ASSERT_TRUE(cache.read(kKey)->has_value());
  EXPECT_TRUE((*cache.read(kKey))->bytes.empty());

  ASSERT_EQ(cache.remove(kKey), std::nullopt);
  EXPECT_FALSE(cache.read(kKey)->has_value());
  EXPECT_EQ(cache.remove(kKey), std::nullopt);  // removing a missing entry is no error
}

TEST(ResourceCache, MissingEntryIsNoError) {
  test::TempDir dir;
  for (const fs::path& folder : {dir.path() / "never-made", dir.path()}) {
    auto entry = ResourceCache(folder).read(kKey);
    ASSERT_TRUE(entry.ok()) << entry.error();
    EXPECT_FALSE(entry->has_value());
  }
}

TEST(ResourceCache, KeysThatAreNotADigestNameNoFile) {
  test::TempDir dir;
  const fs::path folder = dir.path() / "cache";
  ResourceCache cache(folder);
  // A file a bad key might reach, to see that nothing is read or removed through it.
  put_file(dir.path() / "secret", std::string(64, 'f') + "\nsecret");
  const auto data = bytes_of("x");
  const std::string bad[] = {
      "",
      std::string(63, 'a'),
      std::string(65, 'a'),
      std::string(64, 'A'),
      std::string(63, 'a') + "g",
      "../secret",
      "../" + std::string(61, 'a'),
      "/" + std::string(63, 'a'),
      std::string(63, 'a') + "/",
      std::string(32, 'a') + std::string(1, '\0') + std::string(31, 'a'),
      std::string(62, 'a') + "\n",
      "https://cdn.example/tesseract.js@7.0.0/dist/worker.min.js",
  };
  for (const auto& key : bad) {
    EXPECT_FALSE(valid_key(key)) << key;
    auto read = cache.read(key);
    EXPECT_FALSE(read.ok()) << key;
    EXPECT_EQ(read.error(), "Invalid cache key");
    EXPECT_EQ(cache.write(key, sha256_hex(data), data), "Invalid cache key") << key;
    EXPECT_EQ(cache.remove(key), "Invalid cache key") << key;
  }
  EXPECT_FALSE(fs::exists(folder));
  EXPECT_TRUE(fs::exists(dir.path() / "secret"));
  EXPECT_TRUE(valid_key("0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef"));
}

TEST(ResourceCache, SizeBoundAndDigestAreCheckedBeforeAnythingIsWritten) {
  test::TempDir dir;
  ResourceCache cache(dir.path());
  const auto old = bytes_of("old");
  ASSERT_EQ(cache.write(kKey, sha256_hex(old), old), std::nullopt);

  std::vector<std::uint8_t> largest(kMaxEntryBytes, 0x5a);
  std::vector<std::uint8_t> too_large(kMaxEntryBytes + 1, 0x5a);
  EXPECT_EQ(cache.write(kKey, sha256_hex(too_large), too_large), "Cache entry is too large (the limit is 32 MiB)");
  const auto other = bytes_of("other");
  EXPECT_EQ(cache.write(kKey, sha256_hex(old), other), "The digest does not match the entry");
  std::string upper = sha256_hex(other);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  EXPECT_EQ(cache.write(kKey, upper, other), "The digest does not match the entry");
  // Each refusal left the old entry and no temporary file.
  EXPECT_EQ((*cache.read(kKey))->bytes, old);
  EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{kKey});

  ASSERT_EQ(cache.write(kKey, sha256_hex(largest), largest), std::nullopt);
  EXPECT_EQ((*cache.read(kKey))->bytes.size(), kMaxEntryBytes);
}

TEST(ResourceCache, FilesThatAreNotWholeEntriesReadAsMissing) {
  test::TempDir dir;
  ResourceCache cache(dir.path());
  const std::string digest(64, 'b');
  struct Case {
    const char* what;
    std::string content;
  };
  const Case cases[] = {
      {"empty", ""},
      {"cut inside the digest", digest.substr(0, 40)},
      {"no line end after the digest", digest + "xdata"},
      {"digest in upper case", std::string(64, 'B') + "\ndata"},
      {"larger than the bound", digest + "\n" + std::string(kMaxEntryBytes + 1, 'z')},
  };
  for (const auto& c : cases) {
    put_file(dir.path() / kKey, c.content);
    auto entry = cache.read(kKey);
    ASSERT_TRUE(entry.ok()) << c.what << ": " << entry.error();
    EXPECT_FALSE(entry->has_value()) << c.what;
  }
  // A folder or a link in the entry's place is not an entry either.
  fs::remove(dir.path() / kKey);
  fs::create_directory(dir.path() / kKey);
  EXPECT_FALSE(cache.read(kKey)->has_value());
  fs::remove(dir.path() / kKey);
  put_file(dir.path() / "elsewhere", digest + "\ndata");
  fs::create_symlink(dir.path() / "elsewhere", dir.path() / kKey);
  EXPECT_FALSE(cache.read(kKey)->has_value());
  // A well-formed file whose bytes do not match its digest is handed out as it is: the page
  // checks it and removes it.
  fs::remove(dir.path() / kKey);
  put_file(dir.path() / kKey, digest + "\ndata");
  ASSERT_TRUE(cache.read(kKey)->has_value());
  EXPECT_EQ((*cache.read(kKey))->sha256, digest);
}

// A reader never sees a mix of two entries or a cut one while a writer replaces it: what it
// reads is always one whole entry whose bytes match the digest beside them.
TEST(ResourceCache, ReadersSeeWholeEntriesWhileOneIsReplaced) {
  test::TempDir dir;
  ResourceCache cache(dir.path());
  const std::vector<std::uint8_t> a(1 << 20, 'a');
  const std::vector<std::uint8_t> b(300 << 10, 'b');
  const std::string da = sha256_hex(a), db = sha256_hex(b);
  ASSERT_EQ(cache.write(kKey, da, a), std::nullopt);

  std::atomic<bool> done{false};
  std::atomic<int> reads{0}, torn{0};
  std::thread reader([&] {
    while (!done) {
      auto entry = cache.read(kKey);
      ++reads;
      if (!entry.ok() || !entry->has_value()) {
        ++torn;
        continue;
      }
      const Entry& e = **entry;
      if (!((e.sha256 == da && e.bytes == a) || (e.sha256 == db && e.bytes == b))) ++torn;
    }
  });
  for (int i = 0; i < 150; ++i) {
    const bool even = i % 2 == 0;
    ASSERT_EQ(cache.write(kKey, even ? db : da, even ? b : a), std::nullopt);
  }
  // At least a few reads overlap the last writes, however the threads were scheduled.
  while (reads < 20) std::this_thread::yield();
  done = true;
  reader.join();
  EXPECT_EQ(torn, 0) << "of " << reads << " reads";
  EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{kKey});
}

TEST(CacheFolder, FollowsTheXdgCacheHomeElseTheHomeFolder) {
  struct Case {
    const char* xdg;
    const char* home;
    std::optional<fs::path> folder;
  };
  const Case cases[] = {
      {"/x/cache", "/home/u", fs::path("/x/cache/org.mossbrooklabs.vantrel/ocr-resources")},
      {"relative/cache", "/home/u", fs::path("/home/u/.cache/org.mossbrooklabs.vantrel/ocr-resources")},
      {"", "/home/u", fs::path("/home/u/.cache/org.mossbrooklabs.vantrel/ocr-resources")},
      {nullptr, "/home/u", fs::path("/home/u/.cache/org.mossbrooklabs.vantrel/ocr-resources")},
      {nullptr, "", std::nullopt},
      {nullptr, nullptr, std::nullopt},
      {"rel", "rel", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(cache_folder(c.xdg, c.home), c.folder) << (c.xdg ? c.xdg : "(unset)") << " / " << (c.home ? c.home : "(unset)");
  }
}

}  // namespace
}  // namespace vantrel::ocr_cache
