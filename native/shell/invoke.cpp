// The reply channel of a request and the decoding of its arguments.
#include "shell/invoke.h"

#include <atomic>
#include <utility>

namespace vantrel::shell {

// Shared by all copies of a Responder through the shared_ptr, so the destructor runs only when the
// last copy is gone, on whichever thread drops it.
struct Responder::State {
  Sink sink;
  // The gate for the sink: exchange(true) returns false to exactly one caller, and only that
  // caller may use the sink. A separate load and store would let two threads both answer.
  std::atomic<bool> answered{false};

  // A request whose last handle goes away unanswered would leave the page's
  // promise pending forever; fail it instead.
  ~State() {
    if (!answered.exchange(true) && sink) sink(false, nlohmann::json("the command ended without a reply"));
  }
};

// The sink is stored before any copy of the handle can exist, so other threads read it without a
// lock.
Responder::Responder(Sink sink) : state_(std::make_shared<State>()) { state_->sink = std::move(sink); }

void Responder::resolve(nlohmann::json value) const {
  // A default-constructed Responder has no state and ignores answers. The sink is called directly,
  // so it runs on the thread that answers.
  if (!state_ || state_->answered.exchange(true)) return;
  if (state_->sink) state_->sink(true, std::move(value));
}

void Responder::reject(std::string error) const {
  if (!state_ || state_->answered.exchange(true)) return;
  if (state_->sink) state_->sink(false, nlohmann::json(std::move(error)));
}

bool Responder::answered() const { return state_ && state_->answered.load(); }

std::string arg_error_text(std::string_view command, std::string_view key, std::string_view why) {
  std::string text = "invalid args `";
  text += key;
  text += "` for command `";
  text += command;
  text += "`: ";
  text += why;
  return text;
}

std::string command_not_found_text(std::string_view key) {
  std::string text = "command ";
  text += key;
  text += " not found";
  return text;
}

namespace {

// How a JSON value is named in argument errors.
std::string describe(const nlohmann::json& v) {
  // Booleans and numbers are shown with their value, 5 as "integer `5`"; strings, arrays and
  // objects are named by type only, so their content stays out of the error text.
  switch (v.type()) {
    case nlohmann::json::value_t::null: return "null";
    case nlohmann::json::value_t::boolean: return v.get<bool>() ? "boolean `true`" : "boolean `false`";
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned: return "integer `" + v.dump() + "`";
    case nlohmann::json::value_t::number_float: return "floating point `" + v.dump() + "`";
    case nlohmann::json::value_t::string: return "a string";
    case nlohmann::json::value_t::array: return "a sequence";
    case nlohmann::json::value_t::object: return "a map";
    default: return "an unsupported value";
  }
}

// Never returns, which is what lets the decoders below dereference their pointer right after the
// check.
[[noreturn]] void fail(const Invoke& inv, const char* key, std::string why) {
  throw ArgError{arg_error_text(inv.command, key, why)};
}

// Null when the key is absent or the arguments are no object; a key holding JSON null gives a
// valid pointer to that null. The pointer refers into inv.args and is good only while the
// arguments stay unchanged.
const nlohmann::json* find(const Invoke& inv, const char* key) {
  if (!inv.args.is_object()) return nullptr;
  auto it = inv.args.find(key);
  return it == inv.args.end() ? nullptr : &*it;
}

}  // namespace

std::string required_string(const Invoke& inv, const char* key) {
  const nlohmann::json* v = find(inv, key);
  // A missing "path" for command "load" gives "invalid args `path` for command `load`: command
  // load missing required key path". A present null passes here and fails the type check below.
  if (!v) fail(inv, key, std::string("command ") + inv.command + " missing required key " + key);
  if (!v->is_string()) fail(inv, key, "invalid type: " + describe(*v) + ", expected a string");
  return v->get<std::string>();
}

std::optional<std::string> optional_string(const Invoke& inv, const char* key) {
  const nlohmann::json* v = find(inv, key);
  // An absent key and an explicit null both mean "not given"; an empty string is a value and is
  // returned as such.
  if (!v || v->is_null()) return std::nullopt;
  if (!v->is_string()) fail(inv, key, "invalid type: " + describe(*v) + ", expected a string");
  return v->get<std::string>();
}

std::optional<std::vector<std::string>> optional_string_list(const Invoke& inv, const char* key) {
  const nlohmann::json* v = find(inv, key);
  if (!v || v->is_null()) return std::nullopt;
  if (!v->is_array()) fail(inv, key, "invalid type: " + describe(*v) + ", expected a sequence of strings");
  std::vector<std::string> out;
  out.reserve(v->size());
  for (std::size_t i = 0; i < v->size(); ++i) {
    const nlohmann::json& e = (*v)[i];
    // One wrong element fails the whole list, with its zero-based position: ["a", 1] reports
    // "integer `1` at index 1". No partial list is returned.
    if (!e.is_string())
      fail(inv, key, "invalid type: " + describe(e) + " at index " + std::to_string(i) + ", expected a string");
    out.push_back(e.get<std::string>());
  }
  return out;
}

bool required_bool(const Invoke& inv, const char* key) {
  const nlohmann::json* v = find(inv, key);
  if (!v) fail(inv, key, std::string("command ") + inv.command + " missing required key " + key);
  // Nothing is converted: the text "true" and the number 1 are both errors.
  if (!v->is_boolean()) fail(inv, key, "invalid type: " + describe(*v) + ", expected a boolean");
  return v->get<bool>();
}

}  // namespace vantrel::shell
