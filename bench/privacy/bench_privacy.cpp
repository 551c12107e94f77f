// What the report-text scrubber removes and keeps, on generated corpora of reports in the
// seven interface languages: the tuning corpus (bench/privacy/tuning_corpus.mjs), the review
// corpora (review_corpus.mjs, an older held-out set whose failures were read while tuning, and
// review2_corpus.mjs to review5_corpus.mjs, written blind by other hands for the tuners to read) and the
// held-out corpus (heldout_corpus.mjs, from other templates, which the rules are not written
// against). Each report goes through the real scrubber as lines and as a one-line
// page (PDF text without line ends). Prints, per corpus, language and kind of personal item, the
// share of items removed (an item counts as removed only when none of its identifying fragments
// is left) and the share of result lines kept (a dated result line may lose its date only); and
// the same figures for the unscrubbed text in the same run, the baseline. Asserts nothing.
//
//   cmake --build build --target bench_privacy      (generates the corpora into build/bench/privacy)
//   build/bench/privacy/bench_privacy               (every corpus generated)
//   build/bench/privacy/bench_privacy --misses [corpus.json ...]   (also lists what was left or lost)
#include <array>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "scrub/scrub.h"

namespace {

using json = nlohmann::json;

const std::array<const char*, 6> kKinds{"name", "id", "phone", "address", "dob", "email"};
const std::array<const char*, 7> kLanguages{"en", "fr", "es", "pt", "hi", "zh-CN", "zh-TW"};

// One UTF-8 code point at `at`; `at` moves past it. Invalid bytes read as themselves.
char32_t next_code_point(const std::string& s, std::size_t& at) {
  auto b = static_cast<unsigned char>(s[at]);
  int more = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
  char32_t cp = more == 3 ? b & 0x07 : more == 2 ? b & 0x0F : more == 1 ? b & 0x1F : b;
  ++at;
  for (int i = 0; i < more && at < s.size(); ++i, ++at) cp = (cp << 6) | (static_cast<unsigned char>(s[at]) & 0x3F);
  return cp;
}

char32_t code_point_before(const std::string& s, std::size_t at) {
  if (at == 0) return U' ';
  std::size_t start = at - 1;
  while (start > 0 && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80) --start;
  return next_code_point(s, start);
}

// Word characters of scripts that separate words by blanks: a fragment of them counts only as
// a whole word. Han fragments count wherever they stand.
enum class Script { latin, devanagari, other };
Script script_of(char32_t c) {
  if ((c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z')) return Script::latin;
  if (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) return Script::latin;
  if (c >= 0x900 && c <= 0x97F) return Script::devanagari;
  return Script::other;
}

// Runs of white space (U+3000 included) as one blank, so fragments match however the output
// spaced them.
std::string squeeze(const std::string& s) {
  std::string out;
  bool blank = false;
  for (std::size_t at = 0; at < s.size();) {
    std::size_t start = at;
    char32_t c = next_code_point(s, at);
    bool space = c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == 0xA0 || c == 0x3000 || c == 0x202F;
    if (space) {
      blank = !out.empty();
      continue;
    }
    if (blank) out.push_back(' ');
    blank = false;
    out.append(s, start, at - start);
  }
  return out;
}

bool left_in(const std::string& out, const std::string& fragment) {
  if (fragment.empty()) return false;
  std::size_t first_at = 0;
  const Script first = script_of(next_code_point(fragment, first_at));
  const Script last = script_of(code_point_before(fragment, fragment.size()));
  for (std::size_t at = out.find(fragment); at != std::string::npos; at = out.find(fragment, at + 1)) {
    std::size_t end = at + fragment.size();
    char32_t after = U' ';
    if (end < out.size()) after = next_code_point(out, end);
    bool starts = first == Script::other || script_of(code_point_before(out, at)) != first;
    bool ends = last == Script::other || script_of(after) != last;
    if (starts && ends) return true;
  }
  return false;
}

struct Item {
  std::string kind, text;
  std::vector<std::string> pieces;
};
struct Clinical {
  std::string text;
  std::vector<std::string> keep;
};
struct Report {
  std::string id, lang, text, one_line;
  std::vector<Item> items;
  std::vector<Clinical> clinical;
};

std::vector<Report> load(const std::string& path, std::string& name) {
  std::ifstream in(path);
  if (!in) return {};
  json doc = json::parse(in, nullptr, false);
  if (doc.is_discarded() || !doc.contains("reports")) return {};
  name = doc.value("corpus", path);
  std::vector<Report> out;
  for (const auto& r : doc["reports"]) {
    Report report{r["id"], r["lang"], r["text"], r["oneLine"], {}, {}};
    for (const auto& i : r["items"]) {
      Item item{i["kind"], i["text"], {}};
      for (const auto& p : i["pieces"]) item.pieces.push_back(squeeze(p.get<std::string>()));
      report.items.push_back(std::move(item));
    }
    for (const auto& c : r["clinical"]) {
      Clinical line{c["text"], {}};
      for (const auto& k : c["keep"]) line.keep.push_back(squeeze(k.get<std::string>()));
      report.clinical.push_back(std::move(line));
    }
    out.push_back(std::move(report));
  }
  return out;
}

struct Share {
  std::size_t total = 0, good = 0;
  void add(bool ok) { total += 1, good += ok; }
  std::string str() const {
    if (!total) return "    -";
    char b[16];
    std::snprintf(b, sizeof b, "%.3f", static_cast<double>(good) / static_cast<double>(total));
    return b;
  }
};

struct Tally {
  Share all, clinical;
  std::map<std::string, Share> kind;
};

using Scrubber = std::string (*)(const std::string&, bool& failed);

std::string scrubbed(const std::string& text, bool& failed) {
  auto out = vantrel::scrub::scrub_report_text(text);
  failed = !out;
  return out ? *out : text;
}
std::string unscrubbed(const std::string& text, bool&) { return text; }

// tallies[language][form]; form 0 = lines, 1 = one-line page.
using Tallies = std::map<std::string, std::array<Tally, 2>>;

Tallies measure(const std::vector<Report>& reports, Scrubber scrub, bool misses, const char* label) {
  Tallies t;
  for (const auto& r : reports) {
    for (int form = 0; form < 2; ++form) {
      bool failed = false;
      std::string out = squeeze(scrub(form ? r.one_line : r.text, failed));
      if (failed) std::fprintf(stderr, "[%s] scrub failed on %s\n", label, r.id.c_str());
      // A name's word inside a result line that came through whole is a word of the test's name
      // (लाल in लाल रक्त कोशिकाएं), not the person's: leaks are looked for outside those lines.
      std::string outside_results = out;
      for (const auto& c : r.clinical) {
        for (const auto& k : c.keep) {
          for (std::size_t at = outside_results.find(k); at != std::string::npos; at = outside_results.find(k, at + k.size())) {
            outside_results.replace(at, k.size(), k.size(), ' ');
          }
        }
      }
      for (auto* tally : {&t[r.lang][static_cast<std::size_t>(form)], &t["all"][static_cast<std::size_t>(form)]}) {
        for (const auto& item : r.items) {
          std::string leak;
          for (const auto& p : item.pieces) {
            if (left_in(outside_results, p)) {
              leak = p;
              break;
            }
          }
          tally->all.add(leak.empty());
          tally->kind[item.kind].add(leak.empty());
          if (misses && !leak.empty() && tally == &t["all"][static_cast<std::size_t>(form)]) {
            std::printf("[%s %s %s] left %s \"%s\" (of \"%s\")\n", label, r.id.c_str(), form ? "page" : "lines", item.kind.c_str(),
                        leak.c_str(), item.text.c_str());
          }
        }
        for (const auto& c : r.clinical) {
          bool kept = true;
          for (const auto& k : c.keep) kept = kept && out.find(k) != std::string::npos;
          tally->clinical.add(kept);
          if (misses && !kept && tally == &t["all"][static_cast<std::size_t>(form)]) {
            std::printf("[%s %s %s] lost result line \"%s\"\n", label, r.id.c_str(), form ? "page" : "lines", c.text.c_str());
          }
        }
      }
    }
  }
  return t;
}

void print(const std::string& corpus, const std::vector<Report>& reports, const Tallies& scrub, const Tallies& base) {
  std::size_t items = 0, lines = 0;
  for (const auto& r : reports) items += r.items.size(), lines += r.clinical.size();
  std::printf("\n%s corpus: %zu reports, %zu personal items, %zu result lines; each as lines and as a one-line page\n",
              corpus.c_str(), reports.size(), items, lines);
  std::printf("recall = share of personal items with nothing identifying left; kept = share of result lines intact\n");
  std::printf("%-6s %-6s %7s", "lang", "form", "recall");
  for (const char* k : kKinds) std::printf(" %7s", k);
  std::printf(" %7s   %s\n", "kept", "baseline (unscrubbed) recall / kept");
  auto row = [&](const std::string& lang) {
    auto s = scrub.find(lang);
    auto b = base.find(lang);
    if (s == scrub.end()) return;
    for (int form = 0; form < 2; ++form) {
      const Tally& t = s->second[static_cast<std::size_t>(form)];
      const Tally& bt = b->second[static_cast<std::size_t>(form)];
      std::printf("%-6s %-6s %7s", lang.c_str(), form ? "page" : "lines", t.all.str().c_str());
      for (const char* k : kKinds) {
        auto it = t.kind.find(k);
        std::printf(" %7s", it == t.kind.end() ? "-" : it->second.str().c_str());
      }
      std::printf(" %7s   %s / %s\n", t.clinical.str().c_str(), bt.all.str().c_str(), bt.clinical.str().c_str());
    }
  };
  for (const char* l : kLanguages) row(l);
  row("all");
}

}  // namespace

int main(int argc, char** argv) {
  bool misses = false;
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--misses") misses = true;
    else files.push_back(a);
  }
  if (files.empty()) {
    std::string here = argv[0];
    std::string dir = here.find('/') == std::string::npos ? "." : here.substr(0, here.rfind('/'));
    files = {dir + "/tuning.json", dir + "/review.json", dir + "/review2.json", dir + "/review3.json", dir + "/review4.json", dir + "/review5.json", dir + "/heldout.json"};
  }
  std::printf("privacy of the report text: the real scrubber on generated reports; goal recall >= 0.99 and kept >= 0.99\n");
  for (const auto& f : files) {
    std::string corpus;
    auto reports = load(f, corpus);
    if (reports.empty()) {
      std::fprintf(stderr, "no reports in %s (build the bench_privacy target to generate the corpora)\n", f.c_str());
      return 1;
    }
    auto base = measure(reports, unscrubbed, false, "baseline");
    auto scrub = measure(reports, scrubbed, misses, corpus.c_str());
    print(corpus, reports, scrub, base);
  }
  return 0;
}
