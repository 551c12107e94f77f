// Test helper: runs the process entry's configuration steps, then prints the
// variables named on the command line. Usage: startup_probe <project_dir> NAME...
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "crash/client.h"
#include "startup/configure.h"

int main(int argc, char** argv) {
  using namespace vantrel;
  if (argc < 2) return 2;
  crash::install_panic_handler();
  try {
    auto guard = startup::configure_process(startup::process_places(argv[1]), stderr);
    for (int i = 2; i < argc; ++i) {
      const char* value = std::getenv(argv[i]);
      if (value) {
        std::printf("%s=%s\n", argv[i], value);
      } else {
        std::printf("%s unset\n", argv[i]);
      }
    }
    std::printf("client=%s\n", !guard ? "none" : guard->client()->is_active() ? "active" : "inactive");
    std::fflush(stdout);
    std::_Exit(0);
  } catch (const std::exception& e) {
    crash::fatal(e.what());
  }
}
