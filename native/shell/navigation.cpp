// The navigation lock.
#include "shell/navigation.h"

#include <array>
#include <cctype>
#include <string>

namespace vantrel::shell {

namespace {
std::string lower(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  // The cast matters because std::tolower is undefined for negative values other than EOF, which a
  // plain char above 127 can be.
  for (char c : s) out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  return out;
}
}  // namespace

bool is_app_origin(std::string_view uri) {
  if (uri.size() < kAppOrigin.size() || lower(uri.substr(0, kAppOrigin.size())) != kAppOrigin) return false;
  if (uri.size() == kAppOrigin.size()) return true;
  char next = uri[kAppOrigin.size()];
  return next == '/' || next == '?' || next == '#';
}

NavigationAction decide_navigation(std::string_view uri, const UrlInScope& in_scope,
                                   const nlohmann::json& opener_scopes) {
  if (is_app_origin(uri) || uri == "about:blank" || uri == "about:srcdoc") return NavigationAction::Allow;
  auto colon = uri.find(':');
  if (colon == std::string_view::npos) return NavigationAction::Block;
  std::string scheme = lower(uri.substr(0, colon));
  static constexpr std::array<std::string_view, 4> kExternal = {"http", "https", "mailto", "tel"};
  bool external = false;
  for (auto s : kExternal) external = external || scheme == s;
  // The scheme list and the scope must both agree, and an empty scope check refuses. The scope
  // receives the address as written, not lower-cased.
  if (external && in_scope && in_scope(opener_scopes, uri)) return NavigationAction::OpenExternally;
  return NavigationAction::Block;
}

}  // namespace vantrel::shell
