// The backend proper: start-up runtime, plugins, states, command table, context, event loop.
#pragma once

namespace vantrel {

// Main thread. Never returns: the process ends inside the shell's event loop.
// argv reaches the shell only (it reads --automation).
[[noreturn]] void run(int argc, char** argv);

}  // namespace vantrel
