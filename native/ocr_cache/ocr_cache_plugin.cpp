/*
 * Answers the read, write and remove commands of a cache of binary entries, which cross the
 * command boundary as base64 text. handle() claims a command and passes it to run(), on a blocking
 * worker if there is an app and inline otherwise; run() turns every outcome, exceptions included,
 * into a resolve or reject. Without a folder there is no cache: read and remove then resolve to
 * null, and only write is an error.
 */
#include "ocr_cache/ocr_cache_plugin.h"

#include <exception>

#include "shell/app_handle.h"
#include "base64/base64.h"

namespace vantrel::ocr_cache {
namespace {

constexpr const char* kNoFolder = "No cache folder is available";

void run(const shell::Invoke& inv, const ResourceCache* cache) {
  try {
    const std::string key = shell::required_string(inv, "key");
    if (inv.command == "read") {
      if (!cache) return inv.responder.resolve(nullptr);
      // Two layers: the outer one holds an error, the inner one is empty when the key has no
      // entry, which resolves to null.
      auto entry = cache->read(key);
      if (!entry) return inv.responder.reject(entry.error());
      if (!*entry) return inv.responder.resolve(nullptr);
      const Entry& e = **entry;
      return inv.responder.resolve(nlohmann::json{{"base64", base64::encode(e.bytes)}, {"sha256", e.sha256}});
    }
    if (inv.command == "write") {
      const std::string sha256 = shell::required_string(inv, "sha256");
      const std::string content = shell::required_string(inv, "base64Content");
      if (!cache) return inv.responder.reject(kNoFolder);
      // Refused before decoding: the base64 text of an entry is a third larger than the entry.
      if (content.size() / 4 * 3 > kMaxEntryBytes + 3) {
        return inv.responder.reject("Cache entry is too large (the limit is 32 MiB)");
      }
      auto bytes = base64::decode(content);
      if (!bytes) return inv.responder.reject("Invalid base64: " + bytes.error());
      if (auto error = cache->write(key, sha256, *bytes)) return inv.responder.reject(*error);
      return inv.responder.resolve(nullptr);
    }
    // Any command other than read and write ends up removing the entry, so a command added to
    // handle() needs its own branch above.
    if (!cache) return inv.responder.resolve(nullptr);
    if (auto error = cache->remove(key)) return inv.responder.reject(*error);
    inv.responder.resolve(nullptr);
  } catch (const shell::ArgError& e) {
    inv.responder.reject(e.text);
  } catch (const std::exception& e) {
    inv.responder.reject(e.what());
  }
}

}  // namespace

OcrCachePlugin::OcrCachePlugin(std::optional<std::filesystem::path> folder)
    : cache_(folder ? std::make_shared<const ResourceCache>(std::move(*folder)) : nullptr) {}

bool OcrCachePlugin::handle(shell::Invoke& inv) {
  if (inv.command != "read" && inv.command != "write" && inv.command != "remove") return false;
  if (!inv.app) {
    run(inv, cache_.get());
    return true;
  }
  // Several MiB of file and base64 work: kept off the window's thread.
  inv.app->async_runtime().spawn_blocking([inv, cache = cache_] { run(inv, cache.get()); });
  return true;
}

}  // namespace vantrel::ocr_cache
