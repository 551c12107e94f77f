// Builds the application context on a thread of its own with an 8 MiB stack.
#pragma once

#include "manifest/context.h"

namespace vantrel::manifest {

using ContextEntry = AppContext (*)(EmbeddedAssetTable);

inline constexpr std::size_t kContextThreadStack = 8 * 1024 * 1024;
inline constexpr const char* kContextThreadName = "context-create";  // at most 15 bytes

// Runs `entry` (context_entry in the application) on the context thread and waits for it.
// Does not return when the thread cannot be created or the entry throws: it writes a line to
// stderr, reports the panic to the current crash-report client and ends the process with
// status 101, running no clean-up. Main thread, once.
AppContext build_context_on_thread(EmbeddedAssetTable assets, ContextEntry entry = context_entry);

}  // namespace vantrel::manifest
