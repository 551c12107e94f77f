// The two file commands: reading a report for upload and writing an exported PDF.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "src/lib/expected.h"

namespace vantrel::commands {

// Lower-cased extension of the path's last component: none without a dot or
// when the only dot leads; "" after a trailing dot or when it is not UTF-8.
std::optional<std::string> file_extension(std::string_view path);

// The UploadedFile object {base64, isImage, isPdf, text}: base64 for a PDF or an
// image, the UTF-8 text otherwise. Errors: "File not found", "Failed to read file: …".
Expected<nlohmann::json> read_upload_file(const std::string& path);

// Decodes strict base64 and replaces the file at `path` with the bytes. The
// bytes go to a temporary file beside it that is renamed over the target, so a
// failed write leaves an existing file as it was. Errors: "Invalid base64: …",
// "Failed to write file: …".
std::optional<std::string> write_pdf_file(const std::string& path, std::string_view base64_content);

// "<system message> (os error N)"
std::string os_error_text(int error);

}  // namespace vantrel::commands
