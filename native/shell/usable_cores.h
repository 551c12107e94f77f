// The number of cores the app may run on, as the page should see it.
#pragma once

#include <string>

namespace vantrel::shell {

// Cores in this process's CPU affinity mask (inherited by the web process it starts); the
// machine's count when the mask cannot be read. Never 0.
unsigned usable_cores();

// Injected at document start into the top frame: navigator.hardwareConcurrency answers `cores`.
// WebKit reports every core of the machine even when the app is pinned to a few, and the page
// sizes its pool of OCR workers by that figure.
std::string usable_cores_script(unsigned cores);

}  // namespace vantrel::shell
