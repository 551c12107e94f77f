// National and health identity numbers recognised by their shape and check digit, without a
// label: NHS and CHI, French NIR, CPF, Cartão SUS, CURP, DNI and NIE, Spanish social security,
// Aadhaar, Chinese resident identity, Taiwanese identity and resident certificate numbers, Hong Kong
// identity numbers.
#pragma once

#include <string>
#include <string_view>

#include "core/expected.h"

namespace vantrel::scrub {

// Whether the characters of a number (separators removed, letters in capitals) pass the check
// of the scheme named (e.g. "nhs", "aadhaar"). Unknown schemes pass nothing.
bool id_check_passes(std::string_view scheme, std::string_view compact);

// Every number of those shapes whose check digit holds, replaced whole by `tag`. The text must be
// valid UTF-8.
Expected<std::string> replace_checked_ids(std::string_view text, std::string_view tag);

}  // namespace vantrel::scrub
