#include "analytics/dispatcher/http_client.h"

#include <curl/curl.h>

#include <cctype>
#include <memory>
#include <mutex>

namespace vantrel::analytics {
namespace {

struct EasyDeleter {
  void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct SlistDeleter {
  void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};
using Easy = std::unique_ptr<CURL, EasyDeleter>;
using Slist = std::unique_ptr<curl_slist, SlistDeleter>;

void global_init_once() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool same_name(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

bool has_header(const Headers& headers, std::string_view name) {
  for (const auto& [n, v] : headers)
    if (same_name(n, name)) return true;
  return false;
}

// Reads the status of each response head; stops the transfer once the final
// head has ended, so the body is never read.
struct HeadState {
  int status = 0;
  std::string reason;
  bool final_head = false;
};

std::size_t on_header(char* data, std::size_t size, std::size_t count, void* user) {
  auto* head = static_cast<HeadState*>(user);
  const std::size_t n = size * count;
  std::string_view line(data, n);
  if (line.rfind("HTTP/", 0) == 0) {
    // "HTTP/1.1 503 Service Unavailable\r\n"
    const auto sp = line.find(' ');
    head->status = 0;
    head->reason.clear();
    if (sp != std::string_view::npos && sp + 4 <= line.size()) {
      const auto code = line.substr(sp + 1, 3);
      if (std::isdigit(static_cast<unsigned char>(code[0])) && std::isdigit(static_cast<unsigned char>(code[1])) &&
          std::isdigit(static_cast<unsigned char>(code[2])))
        head->status = (code[0] - '0') * 100 + (code[1] - '0') * 10 + (code[2] - '0');
      auto rest = line.substr(sp + 4);
      while (!rest.empty() && (rest.back() == '\r' || rest.back() == '\n')) rest.remove_suffix(1);
      while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
      head->reason = std::string(rest);
    }
    return n;
  }
  if ((line == "\r\n" || line == "\n") && head->status >= 200) {
    head->final_head = true;
    return 0;  // ends the transfer: the status is all we use
  }
  return n;
}

std::size_t discard_body(char*, std::size_t size, std::size_t count, void*) { return size * count; }

}  // namespace

bool is_valid_header_value(std::string_view value) {
  for (char ch : value) {
    const auto c = static_cast<unsigned char>(ch);
    if ((c <= 0x08) || (c >= 0x0A && c <= 0x1F) || c == 0x7F) return false;
  }
  return true;
}

Headers effective_headers(const HttpRequest& request, const HttpClientSettings& settings) {
  Headers out = request.headers;
  for (const auto& [name, value] : settings.default_headers)
    if (!has_header(out, name)) out.emplace_back(name, value);
  if (!has_header(out, "User-Agent")) out.emplace_back("User-Agent", settings.user_agent);
  if (!has_header(out, "Accept")) out.emplace_back("Accept", "*/*");
  return out;
}

std::shared_ptr<HttpClient> HttpClient::build(HttpClientSettings settings, std::string& error) {
  for (const auto& [name, value] : settings.default_headers) {
    if (!is_valid_header_value(value)) {
      error = "header " + name + " holds a forbidden byte";
      return nullptr;
    }
  }
  if (!is_valid_header_value(settings.user_agent)) {
    error = "the User-Agent text holds a forbidden byte";
    return nullptr;
  }
  global_init_once();
  Easy probe(curl_easy_init());
  if (!probe) {
    error = "libcurl could not be initialised";
    return nullptr;
  }
  return std::shared_ptr<HttpClient>(new HttpClient(std::move(settings)));
}

HttpOutcome HttpClient::send(const HttpRequest& request) const {
  HttpOutcome outcome;
  Easy easy(curl_easy_init());
  if (!easy) {
    outcome.error = "libcurl could not create a transfer";
    return outcome;
  }

  Slist list;
  for (const auto& [name, value] : effective_headers(request, settings_)) {
    const std::string line = value.empty() ? name + ";" : name + ": " + value;
    curl_slist* next = curl_slist_append(list.get(), line.c_str());
    if (!next) {
      outcome.error = "out of memory";
      return outcome;
    }
    (void)list.release();
    list.reset(next);
  }
  // No "Expect: 100-continue" on large bodies: the body goes out whole.
  if (curl_slist* next = curl_slist_append(list.get(), "Expect:")) {
    (void)list.release();
    list.reset(next);
  }

  HeadState head;
  CURL* c = easy.get();
  CURLcode rc = CURLE_OK;
  auto set = [&rc](CURLcode r) {
    if (rc == CURLE_OK) rc = r;
  };
  set(curl_easy_setopt(c, CURLOPT_URL, request.url.c_str()));
  set(curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https"));
  set(curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L));
  set(curl_easy_setopt(c, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1)));
  set(curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(settings_.timeout.count())));
  set(curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, request.method == "POST" ? nullptr : request.method.c_str()));
  set(curl_easy_setopt(c, CURLOPT_POST, 1L));
  set(curl_easy_setopt(c, CURLOPT_POSTFIELDS, request.body.data()));
  set(curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size())));
  set(curl_easy_setopt(c, CURLOPT_HTTPHEADER, list.get()));
  set(curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, &on_header));
  set(curl_easy_setopt(c, CURLOPT_HEADERDATA, &head));
  set(curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &discard_body));
  // A proxy's "200 Connection established" is not the service's answer: keep it
  // from the header callback. A refused CONNECT then ends as a transport error.
  set(curl_easy_setopt(c, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L));
  if (!settings_.proxy.empty()) {
    set(curl_easy_setopt(c, CURLOPT_PROXY, settings_.proxy.c_str()));
    set(curl_easy_setopt(c, CURLOPT_HTTPPROXYTUNNEL, 1L));
  }
  if (rc != CURLE_OK) {
    outcome.error = curl_easy_strerror(rc);
    return outcome;
  }

  rc = curl_easy_perform(c);
  // A final status that has arrived decides, whatever happened after it.
  if (head.final_head) {
    outcome.status = head.status;
    outcome.reason = head.reason;
    return outcome;
  }
  if (rc == CURLE_OK) {
    long code = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &code);
    if (code >= 100) {
      outcome.status = static_cast<int>(code);
      outcome.reason = head.reason;
      return outcome;
    }
    outcome.error = "no response status";
    return outcome;
  }
  outcome.error = curl_easy_strerror(rc);
  return outcome;
}

}  // namespace vantrel::analytics
