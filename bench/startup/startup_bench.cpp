// Start-up benchmark: time from process start to the first painted frame of
// page content, and the memory (PSS) of the whole process tree with WebKit's
// helper processes, for the app and for a bare WebKitGTK window, in one run.
//
//   startup_bench <app> <bare-window> [runs]
//
// Each run gets a fresh data folder on a private Xvfb display. "Painted" means
// the window's area shows at least two colours (an unpainted window is one
// flat colour); PSS is read once the tree has settled for a few seconds.
// One unmeasured run of each comes first, so that neither side pays for cold
// file caches; then they alternate. To see how far the figures can be trusted,
// compare the bare window with itself: startup_bench <bare> <bare>.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <unistd.h>

#include <cinttypes>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_set>
#include <vector>

#include "common/statistics.h"
#include "process.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using vantrel::e2e::Child;
using vantrel::e2e::start_xvfb;
using vantrel::e2e::Env;
using vantrel::bench::median;

struct DisplayClose {
  void operator()(Display* d) const { XCloseDisplay(d); }
};
struct ImageDestroy {
  void operator()(XImage* i) const { XDestroyImage(i); }
};

unsigned long pixel_at(Display* display, int x, int y) {
  std::unique_ptr<XImage, ImageDestroy> image(XGetImage(display, DefaultRootWindow(display), x, y, 1, 1, AllPlanes, ZPixmap));
  return image ? XGetPixel(image.get(), 0, 0) : 0;
}

// Whether the app's window (800x1080 at the top left: there is no window manager) covers its
// area and shows content in its top band, where both pages draw first. The two corners are
// read alone, so that polling costs the display server next to nothing until the window is
// there; the band is read only then.
bool painted(Display* display) {
  const unsigned long background = pixel_at(display, 1919, 1079);
  const unsigned long first = pixel_at(display, 0, 0);
  if (first == background || pixel_at(display, 799, 1079) == background) return false;
  constexpr int kBand = 240;
  std::unique_ptr<XImage, ImageDestroy> image(
      XGetImage(display, DefaultRootWindow(display), 0, 0, 800, kBand, AllPlanes, ZPixmap));
  if (!image) return false;
  for (int y = 0; y < kBand; ++y)
    for (int x = 0; x < 800; ++x)
      if (XGetPixel(image.get(), x, y) != first) return true;
  return false;
}

std::map<pid_t, pid_t> parents() {
  std::map<pid_t, pid_t> out;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    std::string name = entry.path().filename();
    if (name.empty() || !std::all_of(name.begin(), name.end(), ::isdigit)) continue;
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    if (!std::getline(stat, line)) continue;
    auto close_paren = line.rfind(')');
    if (close_paren == std::string::npos) continue;
    std::istringstream rest(line.substr(close_paren + 2));
    char state;
    pid_t ppid;
    if (rest >> state >> ppid) out[std::stoi(name)] = ppid;
  }
  return out;
}

std::set<pid_t> process_tree(pid_t root) {
  auto pp = parents();
  std::set<pid_t> tree = {root};
  for (bool grew = true; grew;) {
    grew = false;
    for (const auto& [pid, ppid] : pp)
      if (tree.count(ppid) && !tree.count(pid)) grew = tree.insert(pid).second;
  }
  return tree;
}

// PSS in KiB of the processes.
long tree_pss_kib(const std::set<pid_t>& tree, int* processes) {
  long total = 0;
  *processes = 0;
  for (pid_t pid : tree) {
    std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
    std::string key;
    long value;
    std::string unit;
    bool counted = false;
    while (rollup >> key) {
      if (key == "Pss:") {
        rollup >> value >> unit;
        total += value;
        counted = true;
        break;
      }
      rollup.ignore(1 << 16, '\n');
    }
    if (counted) ++*processes;
  }
  return total;
}

// The physical pages the processes hold, each counted once, in KiB: what the tree costs on its
// own. Unlike PSS, this does not shrink when other programs on the machine (say, another
// WebKit) share the same library pages. Needs root for the page frame numbers; 0 without.
long tree_unique_kib(const std::set<pid_t>& tree) {
  std::unordered_set<std::uint64_t> frames;
  const long page = sysconf(_SC_PAGESIZE);
  for (pid_t pid : tree) {
    const std::string proc = "/proc/" + std::to_string(pid);
    std::ifstream maps(proc + "/maps");
    const int pagemap = open((proc + "/pagemap").c_str(), O_RDONLY | O_CLOEXEC);
    if (pagemap < 0) continue;
    std::string line;
    std::vector<std::uint64_t> entries;
    while (std::getline(maps, line)) {
      std::uint64_t start = 0, end = 0;
      char perms[5] = {};
      if (std::sscanf(line.c_str(), "%" SCNx64 "-%" SCNx64 " %4s", &start, &end, perms) != 3) continue;
      if (std::string_view(perms).starts_with("---")) continue;  // reserved address space only
      entries.resize((end - start) / static_cast<std::uint64_t>(page));
      const auto bytes = static_cast<ssize_t>(entries.size() * sizeof(std::uint64_t));
      const auto at = static_cast<off_t>(start / static_cast<std::uint64_t>(page) * sizeof(std::uint64_t));
      if (pread(pagemap, entries.data(), static_cast<std::size_t>(bytes), at) != bytes) continue;
      for (std::uint64_t e : entries)
        if ((e >> 63) & 1 && (e & ((1ULL << 55) - 1)) != 0) frames.insert(e & ((1ULL << 55) - 1));
    }
    close(pagemap);
  }
  return static_cast<long>(frames.size()) * page / 1024;
}

struct Sample {
  double first_paint_ms = -1;
  long pss_kib = 0;
  long unique_kib = 0;
  int processes = 0;
};

Sample measure(const std::string& binary, const std::string& display_name, Display* display) {
  std::string tmpl = (std::filesystem::temp_directory_path() / "vantrel-bench-XXXXXX").string();
  if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
  std::filesystem::path home(tmpl);
  Env env = {{"DISPLAY", display_name},
             {"GSETTINGS_BACKEND", "memory"},
             {"NO_AT_BRIDGE", "1"},
             {"XDG_DATA_HOME", (home / "data").string()},
             {"XDG_CACHE_HOME", (home / "cache").string()},
             {"XDG_CONFIG_HOME", (home / "config").string()}};
  Sample s;
  {
    auto t0 = Clock::now();
    Child app({binary}, env);
    while (Clock::now() - t0 < 60s) {
      if (painted(display)) {
        s.first_paint_ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        break;
      }
      std::this_thread::sleep_for(5ms);
    }
    std::this_thread::sleep_for(4s);  // let the page finish and the helpers settle
    const auto tree = process_tree(app.pid());
    s.pss_kib = tree_pss_kib(tree, &s.processes);
    s.unique_kib = tree_unique_kib(tree);
  }  // the app's process group ends here
  std::this_thread::sleep_for(500ms);
  std::error_code ec;
  std::filesystem::remove_all(home, ec);
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <app> <bare-window> [runs]\n", argv[0]);
    return 2;
  }
  const std::string app = argv[1], bare = argv[2];
  const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 9;
  try {
    Child xvfb;
    std::string display_name = start_xvfb(xvfb);
    std::unique_ptr<Display, DisplayClose> display(XOpenDisplay(display_name.c_str()));
    if (!display) throw std::runtime_error("cannot open " + display_name);

    for (const auto& binary : {bare, app}) measure(binary, display_name, display.get());
    std::map<std::string, std::vector<Sample>> samples;
    const auto mib = [](long kib) { return static_cast<double>(kib) / 1024.0; };
    for (int i = 0; i < runs; ++i) {
      // Alternate, so drift of the machine touches both alike.
      for (const auto& [label, binary] : {std::pair{"bare", bare}, std::pair{"app", app}}) {
        Sample s = measure(binary, display_name, display.get());
        samples[label].push_back(s);
        std::printf("run %d %-4s first paint %8.1f ms   PSS %8.1f MiB   own pages %8.1f MiB   %d processes\n", i + 1,
                    label, s.first_paint_ms, mib(s.pss_kib), mib(s.unique_kib), s.processes);
        std::fflush(stdout);
      }
    }
    struct Medians {
      double paint, pss, unique;
    };
    auto summary = [&](const std::string& label) {
      std::vector<double> p, m, u;
      for (const auto& s : samples[label]) {
        if (s.first_paint_ms >= 0) p.push_back(s.first_paint_ms);
        m.push_back(mib(s.pss_kib));
        u.push_back(mib(s.unique_kib));
      }
      return Medians{median(p), median(m), median(u)};
    };
    const Medians b = summary("bare"), a = summary("app");
    const auto ratio = [](double x, double y) { return y > 0 ? x / y : 0.0; };
    std::printf("\nmedian of %d runs          first paint        PSS (process tree)   own pages (each counted once)\n", runs);
    std::printf("bare WebKitGTK window     %8.1f ms     %8.1f MiB         %8.1f MiB\n", b.paint, b.pss, b.unique);
    std::printf("app                       %8.1f ms     %8.1f MiB         %8.1f MiB\n", a.paint, a.pss, a.unique);
    std::printf("ratio app / bare          %8.2f x      %8.2f x           %8.2f x\n", ratio(a.paint, b.paint),
                ratio(a.pss, b.pss), ratio(a.unique, b.unique));
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "startup_bench: %s\n", e.what());
    return 1;
  }
}
