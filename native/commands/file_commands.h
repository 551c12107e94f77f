// The two file commands: reading a report for upload and writing an exported PDF.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/expected.h"

namespace vantrel::commands {

// Lower-cased extension of the path's last component: none without a dot or
// when the only dot leads; "" after a trailing dot or when it is not UTF-8.
std::optional<std::string> file_extension(std::string_view path);

// Base64 of this many bytes still fits in the largest string the page can hold.
inline constexpr std::uint64_t kMaxUploadBytes = 512ull * 1024 * 1024;

// The UploadedFile object {base64, isImage, isPdf, text}: base64 for a PDF or an
// image, the UTF-8 text otherwise. Only regular files (links followed) of at most
// kMaxUploadBytes are read; never waits on a pipe or a device.
// Errors: "File not found", "Failed to read file: …".
Expected<nlohmann::json> read_upload_file(const std::string& path);

// Decodes strict base64 and writes the bytes to the file that `path` names,
// through links. The bytes go to a temporary file beside it that is renamed
// over the target, so a failed write leaves an existing file as it was; a file
// with other hard links is written in place instead, keeping those names.
// Errors: "Invalid base64: …", "Failed to write file: …".
std::optional<std::string> write_pdf_file(const std::string& path, std::string_view base64_content);

// "<system message> (os error N)"
std::string os_error_text(int error);

}  // namespace vantrel::commands
