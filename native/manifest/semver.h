// Semantic version texts ("1.2.0", "2.0.0-rc.1+build.5").
#pragma once

#include <optional>
#include <string_view>

#include "manifest/context.h"

namespace vantrel::manifest {

// None when the text is not major.minor.patch with optional "-pre" and "+build" parts.
std::optional<SemVer> parse_semver(std::string_view text);

}  // namespace vantrel::manifest
