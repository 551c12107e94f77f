// The plugin "ocr-cache": the page's read, write and remove of its kept OCR resources.
#pragma once

#include <memory>
#include <string>

#include "shell/plugin.h"
#include "ocr_cache/resource_cache.h"

namespace vantrel::ocr_cache {

class OcrCachePlugin final : public shell::Plugin {
 public:
  // No folder (no usable home): every read misses and every write fails, so scans still run.
  explicit OcrCachePlugin(std::optional<std::filesystem::path> folder);
  std::string name() const override { return "ocr-cache"; }
  // read {key} -> null | {sha256, base64}; write {key, sha256, base64Content} -> null;
  // remove {key} -> null. The disk work runs on the shell's runtime when there is one.
  bool handle(shell::Invoke& inv) override;

 private:
  std::shared_ptr<const ResourceCache> cache_;
};

}  // namespace vantrel::ocr_cache
