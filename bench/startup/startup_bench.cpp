// Start-up benchmark: time from process start to the first painted frame of
// page content, and the memory (PSS) of the whole process tree with WebKit's
// helper processes, for the app and for a bare WebKitGTK window, in one run.
//
//   startup_bench <app> <bare-window> [runs]
//
// Each run gets a fresh data folder on a private Xvfb display. "Painted" means
// the window's area shows at least two colours (an unpainted window is one
// flat colour); PSS is read once the tree has settled for a few seconds.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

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
#include <thread>
#include <vector>

#include "process.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using vantrel::e2e::Child;
using vantrel::e2e::start_xvfb;
using vantrel::e2e::Env;

struct DisplayClose {
  void operator()(Display* d) const { XCloseDisplay(d); }
};
struct ImageDestroy {
  void operator()(XImage* i) const { XDestroyImage(i); }
};

// Whether the app's window (800x1080 at the top left: there is no window
// manager) covers its area and shows content there.
bool painted(Display* display) {
  Window root = DefaultRootWindow(display);
  std::unique_ptr<XImage, ImageDestroy> image(XGetImage(display, root, 0, 0, 1920, 1080, AllPlanes, ZPixmap));
  if (!image) return false;
  unsigned long background = XGetPixel(image.get(), 1919, 1079);
  unsigned long first = XGetPixel(image.get(), 0, 0);
  if (first == background || XGetPixel(image.get(), 799, 1079) == background) return false;
  for (int y = 0; y < 1080; y += 2)
    for (int x = 0; x < 800; x += 2)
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

// PSS in KiB of pid and every descendant.
long tree_pss_kib(pid_t root, int* processes) {
  auto pp = parents();
  std::set<pid_t> tree = {root};
  for (bool grew = true; grew;) {
    grew = false;
    for (const auto& [pid, ppid] : pp)
      if (tree.count(ppid) && !tree.count(pid)) grew = tree.insert(pid).second;
  }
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

struct Sample {
  double first_paint_ms = -1;
  long pss_kib = 0;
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
    s.pss_kib = tree_pss_kib(app.pid(), &s.processes);
  }  // the app's process group ends here
  std::this_thread::sleep_for(500ms);
  std::error_code ec;
  std::filesystem::remove_all(home, ec);
  return s;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <app> <bare-window> [runs]\n", argv[0]);
    return 2;
  }
  const std::string app = argv[1], bare = argv[2];
  const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 5;
  try {
    Child xvfb;
    std::string display_name = start_xvfb(xvfb);
    std::unique_ptr<Display, DisplayClose> display(XOpenDisplay(display_name.c_str()));
    if (!display) throw std::runtime_error("cannot open " + display_name);

    std::map<std::string, std::vector<Sample>> samples;
    for (int i = 0; i < runs; ++i) {
      // Alternate, so drift of the machine touches both alike.
      for (const auto& [label, binary] : {std::pair{"bare", bare}, std::pair{"app", app}}) {
        Sample s = measure(binary, display_name, display.get());
        samples[label].push_back(s);
        std::printf("run %d %-4s first paint %8.1f ms   PSS %8.1f MiB in %d processes\n", i + 1, label,
                    s.first_paint_ms, s.pss_kib / 1024.0, s.processes);
        std::fflush(stdout);
      }
    }
    auto summary = [&](const std::string& label, double* paint, double* pss) {
      std::vector<double> p, m;
      for (const auto& s : samples[label]) {
        if (s.first_paint_ms >= 0) p.push_back(s.first_paint_ms);
        m.push_back(s.pss_kib / 1024.0);
      }
      *paint = median(p);
      *pss = median(m);
    };
    double bare_paint, bare_pss, app_paint, app_pss;
    summary("bare", &bare_paint, &bare_pss);
    summary("app", &app_paint, &app_pss);
    std::printf("\nmedian of %d runs          first paint        PSS (process tree)\n", runs);
    std::printf("bare WebKitGTK window     %8.1f ms     %8.1f MiB\n", bare_paint, bare_pss);
    std::printf("app                       %8.1f ms     %8.1f MiB\n", app_paint, app_pss);
    std::printf("ratio app / bare          %8.2f x      %8.2f x\n", bare_paint > 0 ? app_paint / bare_paint : 0.0,
                bare_pss > 0 ? app_pss / bare_pss : 0.0);
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "startup_bench: %s\n", e.what());
    return 1;
  }
}
