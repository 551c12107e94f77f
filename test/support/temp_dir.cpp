/*
 * Ties a uniquely named folder to an object's lifetime.
 */
#include "support/temp_dir.h"

#include <stdexcept>
#include <string>
#include <system_error>

#include <stdlib.h>

namespace vantrel::test {

TempDir::TempDir() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "vantrel-test-XXXXXX").string();
  // mkdtemp rewrites the XXXXXX in place, so path_ is copied afterwards.
  if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
  path_ = tmpl;
}

TempDir::~TempDir() {
  // Taking an error_code keeps a failed removal from throwing here.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

}  // namespace vantrel::test
