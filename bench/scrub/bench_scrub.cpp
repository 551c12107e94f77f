// Scrubbing throughput (MB/s) on a generated 1 MB report, and the time to compile
// the patterns and scrub a typical 20 KB report. The baseline is one plain pass
// over the same bytes (a literal search), so the ratio shows what the patterns cost.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "scrub/scrub.h"

namespace {

using Clock = std::chrono::steady_clock;

// A lab report: a header with personal data, then result lines, repeated to size.
std::string generate_report(std::size_t bytes) {
  const char* header =
      "Patient Name: Jane A. Doe\nDOB: 03/14/1985\nAddress: 12 Main Street, Springfield\n"
      "Phone: (555) 123-4567\nCollected 5 March 2024, reported Mar. 6, 2024\n";
  const char* results[] = {
      "Hemoglobin            13.5 g/dL      12.0 - 16.0\n",
      "White blood cells     7.2 x10^9/L    4.0 - 11.0\n",
      "Glucose, fasting      5.1 mmol/L     3.9 - 5.5\n",
      "LDL cholesterol       4.2 mmol/L     < 3.0   HIGH\n",
      "Creatinine            88 umol/L      45 - 90\n",
      "Test name: Complete Blood Count. Reviewed by the lab on 2024-03-06.\n",
  };
  std::string text;
  std::size_t i = 0;
  while (text.size() < bytes) {
    if (i % 60 == 0) text += header;
    text += results[i % 6];
    ++i;
  }
  text.resize(bytes);
  while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
  return text;
}

template <class F>
double best_seconds(int rounds, F&& f) {
  double best = 1e300;
  for (int r = 0; r < rounds; ++r) {
    auto start = Clock::now();
    f();
    best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
  }
  return best;
}

}  // namespace

int main() {
  using namespace vantrel::scrub;
  const std::string big = generate_report(1 << 20);
  const std::string typical = generate_report(20 * 1024);
  volatile std::size_t sink = 0;

  double baseline = best_seconds(20, [&] { sink = sink + big.find("\x01never\x02"); });
  double scrub = best_seconds(5, [&] {
    auto out = scrub_report_text(big);
    if (!out) std::fprintf(stderr, "scrub failed: %s\n", out.error().c_str());
    sink = sink + (out ? out->size() : 0);
  });
  double mb = static_cast<double>(big.size()) / (1024.0 * 1024.0);
  std::printf("scrub 1 MB report: %.1f MB/s (%.2f ms)\n", mb / scrub, scrub * 1e3);
  std::printf("baseline literal pass: %.1f MB/s (%.3f ms); ratio scrub/baseline time: %.1fx\n", mb / baseline,
              baseline * 1e3, scrub / baseline);

  double compile_only = best_seconds(20, [&] {
    auto a = Pattern::compile(DOB_PATTERN);
    auto b = Pattern::compile(PHONE_PATTERN);
    sink = sink + a.ok() + b.ok();
  });
  double typical_total = best_seconds(20, [&] {
    auto out = scrub_report_text(typical);
    sink = sink + (out ? out->size() : 0);
  });
  double typical_baseline = best_seconds(20, [&] { sink = sink + typical.find("\x01never\x02"); });
  std::printf("typical 20 KB report, compile + scrub: %.3f ms (fixed patterns compile: %.3f ms); ratio to baseline: %.0fx\n",
              typical_total * 1e3, compile_only * 1e3, typical_total / typical_baseline);
  return 0;
}
