// Process entry: configuration from .env and the environment, then the backend.
#include <curl/curl.h>

#include <cstdio>
#include <exception>
#include <optional>

#include "config/build_config.h"
#include "crash/client.h"
#include "startup/configure.h"
#include "main/run.h"

int main(int argc, char** argv) {
  using namespace vantrel;
  // An uncaught exception on any thread is a panic: reported, status 101.
  crash::install_panic_handler();
  // Before any thread starts: libcurl's global set-up and the .env variables.
  if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) crash::fatal("libcurl could not be initialised");
  try {
    auto guard = startup::configure_process(startup::process_places(std::string(config::build_config().project_dir)), stderr);
    // Kept for the life of the process.
    if (guard) new crash::ClientGuard(std::move(*guard));
    run(argc, argv);
  } catch (const std::exception& e) {
    crash::fatal(e.what());
  }
}
