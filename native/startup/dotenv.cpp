/*
 * Parses the text of a .env file and copies the result into the process environment. parse_dotenv
 * joins physical lines into a logical one while a quote is open, then splits off the key and hands
 * the rest to parse_value, which resolves quotes, escapes and $VAR in one pass. The helpers report
 * a bad line by throwing Fault, which parse_dotenv catches, keeping the variables read so far.
 * load_dotenv applies them without replacing valid values that are already there.
 */
#include "startup/dotenv.h"

#include <cstdlib>
#include <map>

#include "text/utf8.h"

namespace vantrel::startup {
namespace {

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
// Decides where a bare $NAME ends. An underscore is not included, so $MY_VAR substitutes MY and
// keeps "_VAR" as text, while ${MY_VAR} takes the whole name.
bool is_alnum(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         static_cast<unsigned char>(c) >= 0x80;  // letters of other scripts
}

// Carries no detail: it just unwinds from the helpers to parse_dotenv and does not leave this
// file.
struct Fault {};

using Known = std::map<std::string, std::optional<std::string>>;

// Substitution can double a value per line ("D=$D$D"): a few hundred bytes of
// file would otherwise grow without end. A value that would pass its bound is a
// faulty line, so the lines before it are kept.
struct Budget {
  // Not reset between lines, so many values that each stay within their own bound still add up.
  std::size_t substituted = 0;  // bytes added by $VAR across the file
};

void substitute(const std::string& name, const EnvGet& env, const Known& known, std::string& out, Budget& budget) {
  if (name.empty()) return;
  // The process value wins over the file's, in line with load_dotenv, which keeps a variable that
  // is already set. An empty EnvGet is allowed and knows no names.
  std::optional<std::string> value = env ? env(name) : std::nullopt;
  if (!value) {
    auto it = known.find(name);
    // An unknown name, or a key that was given no value, adds nothing and is not a fault.
    if (it == known.end() || !it->second) return;
    value = it->second;
  }
  budget.substituted += value->size();
  // Tested before the append, so an oversized value is not built. A value of exactly
  // kMaxDotenvValueBytes still passes.
  if (out.size() + value->size() > kMaxDotenvValueBytes || budget.substituted > kMaxDotenvSubstitutedBytes) {
    throw Fault{};
  }
  out += *value;
}

// One value: '...' literal, "..." with escapes and $VAR, bare text with escapes
// and $VAR that ends at a blank (only a comment may follow).
std::string parse_value(std::string_view in, const EnvGet& env, const Known& known, Budget& budget) {
  // Block is the state right after "$", while a bare name is read; a "{" before the first name
  // character turns it into Braced.
  enum class Sub { None, Block, Braced };
  bool strong = false, weak = false, escaped = false, expecting_end = false;
  Sub sub = Sub::None;
  std::string out, name;
  // Each character takes one branch, and the order of the tests matters: an escaped character is
  // handled before quotes and "$" can act on it. Quoted and bare pieces join up, so a'b'"c" gives
  // abc.
  for (char c : in) {
    if (expecting_end) {
      if (c == ' ' || c == '\t') continue;
      if (c == '#') break;
      throw Fault{};
    } else if (escaped) {
      switch (c) {
        case '\\': case '\'': case '"': case '$': case ' ': out.push_back(c); break;
        case 'n': out.push_back('\n'); break;
        default: throw Fault{};
      }
      escaped = false;
    } else if (strong) {
      if (c == '\'') strong = false; else out.push_back(c);
    } else if (sub != Sub::None) {
      if (sub == Sub::Braced) {
        if (c == '}') {
          sub = Sub::None;
          substitute(name, env, known, out, budget);
          name.clear();
        } else {
          name.push_back(c);
        }
      } else if (is_alnum(c)) {
        name.push_back(c);
      } else if (c == '{' && name.empty()) {
        // Later in a name a brace has no special meaning: $A{ ends the name A and keeps the "{".
        sub = Sub::Braced;
      } else {
        substitute(name, env, known, out, budget);
        name.clear();
        // The "$" that ends one name starts the next, which is how $D$D gives the value twice.
        if (c == '$') {
          sub = Sub::Block;
        } else {
          sub = Sub::None;
          // The character that ended the name is taken as it stands.
          if (weak && c == '"') weak = false;
          else if (!weak && (c == ' ' || c == '\t')) expecting_end = true;
          else out.push_back(c);
        }
      }
    } else if (c == '$') {
      // Tested ahead of the weak branch so that $VAR works inside double quotes. Single-quoted
      // text was dealt with earlier and keeps its "$".
      sub = Sub::Block;
    } else if (weak) {
      if (c == '"') weak = false;
      else if (c == '\\') escaped = true;
      else out.push_back(c);
    } else if (c == '\'') {
      strong = true;
    } else if (c == '"') {
      weak = true;
    } else if (c == '\\') {
      escaped = true;
    } else if (c == ' ' || c == '\t') {
      // From here on just blanks or a comment may follow: "1 # note" gives 1 and "two words" is a
      // fault. A "#" with no blank before it, as in a#b, stays in the value.
      expecting_end = true;
    } else {
      out.push_back(c);
    }
  }
  // Block is not a fault here, because a bare name may run to the end of the value; the next line
  // substitutes it.
  if (sub == Sub::Braced || strong || weak || escaped) throw Fault{};
  substitute(name, env, known, out, budget);
  // Literal characters are appended without a check, so the bound is tested once more on the whole
  // value.
  if (out.size() > kMaxDotenvValueBytes) throw Fault{};
  return out;
}

std::string_view skip_space(std::string_view s) {
  while (!s.empty() && is_space(s.front())) s.remove_prefix(1);
  return s;
}

// Takes the key off the front of `s` and leaves the rest for the caller. An empty view or a first
// character other than an ASCII letter or underscore is a fault.
std::string parse_key(std::string_view& s) {
  auto first = s.empty() ? '\0' : s.front();
  if (!((first >= 'a' && first <= 'z') || (first >= 'A' && first <= 'Z') || first == '_')) throw Fault{};
  std::size_t n = 0;
  while (n < s.size() && ((s[n] >= 'a' && s[n] <= 'z') || (s[n] >= 'A' && s[n] <= 'Z') ||
                          (s[n] >= '0' && s[n] <= '9') || s[n] == '_' || s[n] == '.')) {
    ++n;
  }
  std::string key(s.substr(0, n));
  s.remove_prefix(n);
  return key;
}

// Moves past the "=" when it is there and leaves the view as it was otherwise.
bool take_equal(std::string_view& s) {
  if (s.empty() || s.front() != '=') return false;
  s.remove_prefix(1);
  return true;
}

// True while a quote opened in `text` is still open at its end.
bool quote_open(std::string_view text) {
  // Must follow the same quoting rules as parse_value, or lines would be joined where the value
  // has already ended.
  bool strong = false, weak = false, escaped = false;
  // Starts as a blank so that a "#" in the first position opens a comment. An apostrophe in a
  // comment then does not pull in the next line.
  char previous = ' ';
  for (char c : text) {
    char before = previous;
    previous = c;
    if (escaped) { escaped = false; continue; }
    // A backslash has no effect inside single quotes, so this test comes before any escape is
    // noted.
    if (strong) { if (c == '\'') strong = false; continue; }
    if (weak) {
      if (c == '\\') escaped = true;
      else if (c == '"') weak = false;
      continue;
    }
    if (c == '#' && is_space(before)) return false;  // the rest is a comment
    if (c == '\\') escaped = true;
    else if (c == '\'') strong = true;
    else if (c == '"') weak = true;
  }
  return strong || weak;
}

}  // namespace

DotenvParse parse_dotenv(std::string_view content, const EnvGet& process_env) {
  DotenvParse result;
  Known known;
  Budget budget;
  std::string logical;
  std::size_t pos = 0;
  while (pos < content.size()) {
    std::size_t end = content.find('\n', pos);
    std::string_view physical = content.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
    pos = end == std::string_view::npos ? content.size() : end + 1;
    // Also applies inside a quoted value, whose lines are therefore joined by a plain line feed.
    if (physical.ends_with('\r')) physical.remove_suffix(1);
    // Checked line by line, so a bad byte does not cost the variables before it.
    if (!text::is_valid_utf8(physical)) {
      result.complete = false;
      return result;
    }
    if (!logical.empty()) logical.push_back('\n');
    logical.append(physical);
    // On the last line there is nothing left to join, so an open quote goes on to parse_value and
    // becomes a fault there.
    if (quote_open(logical) && pos < content.size()) continue;  // a quoted value goes on

    std::string_view line = skip_space(logical);
    try {
      if (!line.empty() && line.front() != '#') {
        std::string key = parse_key(line);
        line = skip_space(line);
        // "export" is a prefix unless "=" follows it. For "export=2" take_equal consumes the "="
        // in this test, both branches are passed over, and export is the key itself.
        if (key == "export" && !take_equal(line)) {
          key = parse_key(line);
          line = skip_space(line);
          if (!take_equal(line)) throw Fault{};
        } else if (key != "export" && !take_equal(line)) {
          throw Fault{};
        }
        line = skip_space(line);
        std::string value;
        if (line.empty() || line.front() == '#') {
          known[key] = std::nullopt;
        } else {
          value = parse_value(line, process_env, known, budget);
          // Stored before key and value are moved into the result below. A repeated key replaces
          // its entry here, while the result keeps both assignments.
          known[key] = value;
        }
        result.vars.emplace_back(std::move(key), std::move(value));
      }
    } catch (const Fault&) {
      result.complete = false;
      return result;
    }
    logical.clear();
  }
  return result;
}

void load_dotenv(std::string_view content) {
  auto env = [](const std::string& name) -> std::optional<std::string> {
    const char* v = std::getenv(name.c_str());
    if (!v) return std::nullopt;
    return std::string(v);
  };
  // The file is parsed in full before the first setenv, so its $VAR lookups see the environment as
  // it was. The `complete` flag is not consulted, which is why lines before a fault still count.
  for (const auto& [key, value] : parse_dotenv(content, env).vars) {
    const char* present = std::getenv(key.c_str());
    // The first assignment in a file wins, since a later one finds the variable present. An empty
    // value counts as present too; one that is not UTF-8 is overwritten.
    if (present && text::is_valid_utf8(present)) continue;
    ::setenv(key.c_str(), value.c_str(), 1);
  }
}

}  // namespace vantrel::startup
