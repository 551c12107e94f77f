// The generated asset table: hashing, lookup, decompression, order and digests.
#include "manifest/asset_table.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>

#include "manifest/siphash.h"

namespace vantrel::manifest {
namespace {

namespace fs = std::filesystem;

// Checks the generated asset table against independent sources: published hash vectors, the
// generator script's own hashes, the fixture files on disk and OpenSSL's SHA-256. The hash tests
// come first because lookup rests on them: the generator places each key by its hash, and find
// must compute the same hash to reach that slot. The table tests then go through find, get,
// iterate and digests on the real table. Small hand-built tables cover what the generated one
// cannot show, namely an empty map and damaged streams.
std::span<const std::uint8_t> bytes_of(std::string_view s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

std::vector<std::uint8_t> read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Builds the same text form as Digest::text. The 32 hash bytes encode to 44 base64 characters, and
// EVP_EncodeBlock adds a NUL, so the 64-byte buffer has room to spare.
std::string sha256_digest_text(const std::vector<std::uint8_t>& data) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> md{};
  SHA256(data.data(), data.size(), md.data());
  std::array<unsigned char, 64> b64{};
  const int n = EVP_EncodeBlock(b64.data(), md.data(), static_cast<int>(md.size()));
  return "'sha256-" + std::string(reinterpret_cast<char*>(b64.data()), static_cast<std::size_t>(n)) + "'";
}

// Returns what the command wrote to standard output, or an empty string if the pipe cannot be
// opened. The exit status is not reported, so callers notice a failed command by its missing
// output.
std::string run_capture(const std::string& cmd) {
  struct PipeCloser {
    void operator()(FILE* f) const { pclose(f); }
  };
  // Streams from popen must be closed with pclose, which also waits for the child, hence the
  // custom deleter.
  std::unique_ptr<FILE, PipeCloser> pipe(popen(cmd.c_str(), "r"));
  if (!pipe) return {};
  std::string out;
  std::array<char, 512> buf{};
  while (std::fgets(buf.data(), buf.size(), pipe.get())) out += buf.data();
  return out;
}

// Pads to 16 digits so that the text compares equal to the generator's output; 1 becomes fifteen
// zeros and a 1. The 17th char holds the terminator.
std::string hex16(std::uint64_t v) {
  std::array<char, 17> buf{};
  std::snprintf(buf.data(), buf.size(), "%016llx", static_cast<unsigned long long>(v));
  return buf.data();
}

// Exercises the <2, 4> form, for which reference output exists. Lookup calls siphash13_128, which
// the next test compares with the generator.
TEST(SipHash, MatchesReferenceVectorsOf128BitForm) {
  // Key 00..0f; messages 00, 01, ... of growing length; output h1 then h2, little endian.
  std::array<std::uint8_t, 16> key{};
  for (std::size_t i = 0; i < key.size(); ++i) key[i] = static_cast<std::uint8_t>(i);
  std::uint64_t k0 = 0, k1 = 0;
  // Runs from the highest byte down so that key[0] ends in the lowest byte: k0 becomes
  // 0x0706050403020100 and k1 0x0f0e0d0c0b0a0908.
  for (int i = 7; i >= 0; --i) {
    k0 = (k0 << 8) | key[static_cast<std::size_t>(i)];
    k1 = (k1 << 8) | key[static_cast<std::size_t>(i) + 8];
  }
  struct Case {
    std::size_t length;
    std::array<std::uint8_t, 16> expected;
  };
  const Case cases[] = {
      {0, {0xa3, 0x81, 0x7f, 0x04, 0xba, 0x25, 0xa8, 0xe6, 0x6d, 0xf6, 0x72, 0x14, 0xc7, 0x55, 0x02, 0x93}},
      {1, {0xda, 0x87, 0xc1, 0xd8, 0x6b, 0x99, 0xaf, 0x44, 0x34, 0x76, 0x59, 0x11, 0x9b, 0x22, 0xfc, 0x45}},
  };
  std::array<std::uint8_t, 64> msg{};
  for (std::size_t i = 0; i < msg.size(); ++i) msg[i] = static_cast<std::uint8_t>(i);
  for (const auto& c : cases) {
    const Hash128 h = siphash128<2, 4>(k0, k1, std::span(msg.data(), c.length));
    std::array<std::uint8_t, 16> got{};
    // Unpacks both halves lowest byte first, so for the empty message got[0] is the low byte of
    // h1, 0xa3, and got[8] the low byte of h2, 0x6d.
    for (int i = 0; i < 8; ++i) {
      got[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(h.h1 >> (8 * i));
      got[static_cast<std::size_t>(i) + 8] = static_cast<std::uint8_t>(h.h2 >> (8 * i));
    }
    EXPECT_EQ(got, c.expected) << "length " << c.length;
  }
}

// If the two sides disagreed on a single bit, the generator would put keys into slots that find
// never looks at, and present assets would be reported as absent.
TEST(SipHash, GeneratorAndLookupAgree) {
  // Lengths around the 8-byte block edges, multi-byte UTF-8, and a key with its high bit set.
  const std::vector<std::string> texts = {"",        "a",        "/index.html", "1234567",
                                          "12345678", "123456789", "/locales/zh-CN.json", "/é/€/😀",
                                          "0123456789abcdef0"};
  for (const std::uint64_t key : {0ULL, 1ULL, 0xfedcba9876543210ULL}) {
    std::string cmd = std::string(VANTREL_NODE) + " " + VANTREL_GEN_ASSETS + " --hash " + std::to_string(key);
    // The single quotes pass spaces, non-ASCII bytes and the empty string through the shell
    // unchanged. A text that itself contains a single quote would break the command.
    for (const auto& t : texts) cmd += " '" + t + "'";
    std::istringstream lines(run_capture(cmd));
    // Relies on the generator printing its hash pairs in argument order, as the output is matched
    // to the texts by position alone.
    for (const auto& t : texts) {
      std::string h1, h2;
      ASSERT_TRUE(lines >> h1 >> h2) << "generator gave no hash for '" << t << "'";
      const Hash128 h = siphash13_128(0, key, bytes_of(t));
      EXPECT_EQ(h1, hex16(h.h1)) << "key " << key << " text '" << t << "'";
      EXPECT_EQ(h2, hex16(h.h2)) << "key " << key << " text '" << t << "'";
    }
  }
}

// Directory iteration has no fixed order, so this list suits counting and per-file checks, not
// comparisons with table order.
std::vector<fs::path> fixture_files() {
  std::vector<fs::path> out;
  for (const auto& e : fs::recursive_directory_iterator(VANTREL_FIXTURE_PAGE)) {
    if (e.is_regular_file()) out.push_back(e.path());
  }
  return out;
}

// Table keys start with a slash and use forward slashes; generic_string gives the latter on every
// platform.
std::string key_of(const fs::path& p) { return "/" + fs::relative(p, VANTREL_FIXTURE_PAGE).generic_string(); }

TEST(GeneratedTable, EveryFileIsFoundAndDecompressesToItsBytes) {
  const auto table = embedded_asset_table();
  const auto files = fixture_files();
  // With equal counts, finding each file below also proves that the table holds no entry beyond
  // the fixture files.
  ASSERT_EQ(table.assets.entries.size(), files.size());
  // Five keys per displacement pair at most.
  EXPECT_EQ(table.assets.displacements.size(), (files.size() + 4) / 5);
  for (const auto& f : files) {
    const auto key = key_of(f);
    const auto pos = table.assets.find(key);
    ASSERT_TRUE(pos) << key;
    EXPECT_EQ(table.assets.entries[*pos].key, key);
    const auto bytes = table.get(key);
    ASSERT_TRUE(bytes) << key;
    EXPECT_EQ(*bytes, read_file(f)) << key;
  }
}

// The table does no normalising. "/index.html/" and "/" are absent here although serve answers
// both with index.html; such rules belong to serve.
TEST(GeneratedTable, LookupIsExactByteMatch) {
  const auto table = embedded_asset_table();
  for (const char* absent : {"/INDEX.HTML", "/Index.html", "index.html", "/index.htm", "/index.html ",
                             "/index.html/", "//index.html", "", "/", "/assets", "/locales/de.json"}) {
    EXPECT_FALSE(table.assets.find(absent)) << absent;
    EXPECT_FALSE(table.get(absent)) << absent;
  }
}

TEST(GeneratedTable, IterateGivesEveryEntryInTableOrderStillCompressed) {
  const auto table = embedded_asset_table();
  std::size_t i = 0;
  table.iterate([&](std::string_view key, std::span<const std::uint8_t> data) {
    // Guards the index below, but a failed ASSERT leaves only this lambda call, so iterate still
    // goes on to the remaining entries.
    ASSERT_LT(i, table.assets.entries.size());
    EXPECT_EQ(key, table.assets.entries[i].key);
    // Comparing addresses shows that the callback sees the stored stream itself, not a copy or
    // unpacked bytes.
    EXPECT_EQ(data.data(), table.assets.entries[i].data.data());
    ++i;
  });
  // Catches an iteration that stops early, which the checks inside the callback would miss.
  EXPECT_EQ(i, table.assets.entries.size());
}

TEST(GeneratedTable, ScriptDigestsAreSha256OfEachScriptInKeyOrder) {
  const auto table = embedded_asset_table();
  const fs::path root = VANTREL_FIXTURE_PAGE;
  const std::vector<std::string> scripts = {"/assets/a-lazy.js", "/assets/index-Ab9-x.js", "/assets/worker-Zz.mjs"};
  ASSERT_EQ(table.global_digests.size(), scripts.size());
  for (std::size_t i = 0; i < scripts.size(); ++i) {
    const auto& d = table.global_digests[i];
    EXPECT_EQ(d.kind, DigestKind::Script);
    // 8 characters for the opening quote and "sha256-", 44 of base64 and the closing quote make
    // 53.
    EXPECT_EQ(d.text.size(), 53u);
    // The leading slash must go, since joining root with an absolute path would discard root. The
    // hash covers the uncompressed file, not the brotli stream.
    EXPECT_EQ(d.text, sha256_digest_text(read_file(root / scripts[i].substr(1)))) << scripts[i];
  }
  // No per-page digests: every page gets the global list.
  EXPECT_TRUE(table.per_page.empty());
  EXPECT_NE(table.per_page_hash_key, table.assets.hash_key);
  const auto for_index = table.digests("/index.html");
  ASSERT_EQ(for_index.size(), scripts.size());
  for (std::size_t i = 0; i < scripts.size(); ++i) EXPECT_EQ(for_index[i].text, table.global_digests[i].text);
}

// The hash key is set, yet find must still give none: without slots there is nothing to take a
// remainder by.
TEST(PerfectHashMap, EmptyMapFindsNothing) {
  PerfectHashMap empty;
  empty.hash_key = 42;
  EXPECT_FALSE(empty.find(""));
  EXPECT_FALSE(empty.find("/index.html"));
}

// A one-entry map needs no search: every key hashes to slot 0.
struct OneEntryTable {
  // The table below holds views into this object's own members, so it is valid only while this
  // object lives and stays in place; a copy's table would still point into the original.
  std::vector<std::uint8_t> data;
  // The values of the pair do not matter, because the slot is a remainder by one entry and thus 0.
  std::array<std::pair<std::uint32_t, std::uint32_t>, 1> displacements{{{0, 0}}};
  std::array<AssetEntry, 1> entries{};
  EmbeddedAssetTable table;

  explicit OneEntryTable(std::vector<std::uint8_t> bytes) : data(std::move(bytes)) {
    // Views the member, which by now owns the bytes; the constructor's parameter has already been
    // moved from.
    entries[0] = AssetEntry{"/index.html", data};
    table.assets.hash_key = 7;
    table.assets.displacements = displacements;
    table.assets.entries = entries;
  }
};

// Copies the packed stream out of the constant table so that the caller can cut or extend it.
std::vector<std::uint8_t> compressed_index() {
  const auto real = embedded_asset_table();
  const auto pos = real.assets.find("/index.html");
  const auto span = real.assets.entries[*pos].data;
  return {span.begin(), span.end()};
}

TEST(Get, BrokenStreamsGiveNone) {
  const auto good = compressed_index();
  // Makes sure that half of the stream is at least 2 bytes, which keeps the truncated case apart
  // from the empty one.
  ASSERT_GT(good.size(), 4u);
  struct Case {
    const char* name;
    std::vector<std::uint8_t> data;
  };
  auto truncated = std::vector<std::uint8_t>(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2));
  auto trailing = good;
  // The decoder succeeds before it reaches this byte, so get must refuse on the leftover input and
  // not on a decoder error.
  trailing.push_back(0x00);
  const Case cases[] = {
      {"garbage", {0xff, 0xff, 0xff, 0xff, 0xff, 0xff}},
      {"empty", {}},
      {"truncated", truncated},
      {"bytes after the stream", trailing},
  };
  for (const auto& c : cases) {
    OneEntryTable t(c.data);
    EXPECT_FALSE(t.table.get("/index.html")) << c.name;
  }
  // The control case: the same one-entry table with an intact stream works, so the failures above
  // come from the bytes and not from the lookup.
  OneEntryTable ok(good);
  EXPECT_TRUE(ok.table.get("/index.html"));
}

}  // namespace
}  // namespace vantrel::manifest
