// The number of cores the app may run on, as the page should see it.
#include "shell/usable_cores.h"

#include <sched.h>

#include <thread>

namespace vantrel::shell {

unsigned usable_cores() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0) {
    if (const int n = CPU_COUNT(&set); n > 0) return static_cast<unsigned>(n);
  }
  const unsigned all = std::thread::hardware_concurrency();
  return all > 0 ? all : 1;
}

std::string usable_cores_script(unsigned cores) {
  return R"JS((function () {
  var cores = )JS" + std::to_string(cores > 0 ? cores : 1) + R"JS(;
  try {
    Object.defineProperty(Navigator.prototype, 'hardwareConcurrency', {
      configurable: true, enumerable: true, get: function () { return cores; }
    });
  } catch (e) {}
})();
)JS";
}

}  // namespace vantrel::shell
