// Prints how long get() takes for each embedded asset and how long serving "/index.html" takes,
// against a plain copy of the same bytes as the baseline. Measures; never fails.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "common/timing.h"
#include "manifest/asset_server.h"
#include "manifest/asset_table.h"

namespace {

using vantrel::bench::median_run_time;

volatile std::size_t g_sink;  // keeps the work from being optimised away

}  // namespace

int main(int argc, char** argv) {
  // atoi yields 0 for text that is not a number, so max lifts that and any negative count to 1;
  // with no rounds at all the median would be NaN.
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
  const auto table = vantrel::manifest::embedded_asset_table();
  std::printf("%-48s %10s %10s %10s %10s %8s\n", "asset", "packed", "size", "get us", "copy us", "ratio");
  double total_get = 0, total_copy = 0;
  std::size_t packed = 0, size = 0;
  for (const auto& e : table.assets.entries) {
    // An untimed first call: an entry that does not decompress is reported here and stays out of
    // the totals, and the bytes of one that does are the source for the copy baseline.
    const auto bytes = table.get(e.key);
    if (!bytes) {
      std::printf("%-48s does not decompress\n", std::string(e.key).c_str());
      continue;
    }
    // Dereferences without a check, relying on the same key having just succeeded above.
    const double get_us = median_run_time<std::micro>(rounds, [&] { g_sink = table.get(e.key)->size(); });
    // Allocated outside the timed lambda, so the baseline does not pay for the allocation.
    std::vector<std::uint8_t> copy(bytes->size());
    const double copy_us = median_run_time<std::micro>(rounds, [&] {
      std::memcpy(copy.data(), bytes->data(), bytes->size());
      g_sink = copy[copy.size() / 2];
    });
    // The floor of 0.001 us keeps the ratio finite when the copy is too quick for the clock to
    // register.
    std::printf("%-48s %10zu %10zu %10.1f %10.1f %8.1f\n", std::string(e.key).c_str(), e.data.size(), bytes->size(),
                get_us, copy_us, get_us / std::max(copy_us, 0.001));
    total_get += get_us;
    total_copy += copy_us;
    packed += e.data.size();
    size += bytes->size();
  }
  std::printf("%-48s %10zu %10zu %10.1f %10.1f %8.1f\n", "all assets", packed, size, total_get, total_copy,
              total_get / std::max(total_copy, 0.001));
  // Bytes per microsecond equal millions of bytes per second, so no factor is needed: 3,000,000
  // bytes in 20,000 us print as 150.0 MB/s.
  std::printf("decompression throughput: %.1f MB/s\n", static_cast<double>(size) / total_get);

  const double serve_us = median_run_time<std::micro>(rounds, [&] {
    const auto res = vantrel::manifest::serve(table, "/index.html", "vantrel://localhost");
    g_sink = std::get<vantrel::manifest::AssetResponse>(res).body.size();
  });
  const double fallback_us = median_run_time<std::micro>(rounds, [&] {
    const auto res = vantrel::manifest::serve(table, "/locales/xx.json", "vantrel://localhost");
    g_sink = std::get<vantrel::manifest::AssetResponse>(res).body.size();
  });
  std::printf("serve /index.html: %.1f us; missing locale (all fallbacks): %.1f us; ratio %.2f\n", serve_us,
              fallback_us, fallback_us / std::max(serve_us, 0.001));
  return 0;
}
