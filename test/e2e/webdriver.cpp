// The W3C WebDriver client.
#include "webdriver.h"

#include <curl/curl.h>

#include <fstream>
#include <memory>

namespace vantrel::e2e {

namespace {

using nlohmann::json;

// The fixed key under which the W3C WebDriver standard returns an element reference.
constexpr const char* kElementKey = "element-6066-11e4-a52e-4f735466cecf";

struct CurlFree {
  void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct SlistFree {
  void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

// curl may deliver a reply in several pieces, so they are appended. Returning a number other than
// the size received would make curl abort the transfer.
size_t collect(char* data, size_t size, size_t n, void* out) {
  static_cast<std::string*>(out)->append(data, size * n);
  return size * n;
}

// Gathers six bits per character and emits a byte whenever eight are there. Characters outside the
// alphabet, padding and line breaks among them, are skipped, and leftover bits are dropped. "TWE="
// gives 19, 22, 4: twelve bits yield 0x4d and leave four, six more yield 0x61, and the last two
// are discarded.
std::vector<std::uint8_t> base64_decode(const std::string& in) {
  auto value = [](char c) -> int {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
  };
  std::vector<std::uint8_t> out;
  unsigned bits = 0;
  int count = 0;
  for (char c : in) {
    int v = value(c);
    if (v < 0) continue;
    // Old bits are never cleared: they shift out of the unsigned value, and the mask below takes
    // just the eight wanted.
    bits = (bits << 6) | static_cast<unsigned>(v);
    count += 6;
    if (count >= 8) {
      count -= 8;
      out.push_back(static_cast<std::uint8_t>((bits >> count) & 0xff));
    }
  }
  return out;
}

}  // namespace

// The one path to the driver for the methods below. It returns the reply's "value" member and
// throws WebDriverError when the transfer fails, the body is not a JSON object or the status is
// not 200. A body is sent with POST alone.
json WebDriver::request(const std::string& method, const std::string& path, const json& body, long timeout_s) const {
  std::unique_ptr<CURL, CurlFree> curl(curl_easy_init());
  if (!curl) throw WebDriverError("curl_easy_init failed");
  std::string url = base_ + path;
  std::string payload = body.is_null() ? std::string() : body.dump();
  std::string reply;
  // curl keeps the pointer to this list, so it has to live until the transfer is over.
  std::unique_ptr<curl_slist, SlistFree> headers(curl_slist_append(nullptr, "Content-Type: application/json"));
  curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl.get(), CURLOPT_CUSTOMREQUEST, method.c_str());
  curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, timeout_s);
  // Keeps curl from using signals for its timeouts, which would be unsafe in a process with
  // several threads.
  curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, collect);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &reply);
  if (method == "POST") {
    // WebDriver expects a JSON object with a POST even when there are no parameters.
    if (payload.empty()) payload = "{}";
    // curl does not copy these bytes; payload must stay unchanged until curl_easy_perform returns.
    curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDS, payload.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDSIZE, static_cast<long>(payload.size()));
  }
  CURLcode rc = curl_easy_perform(curl.get());
  if (rc != CURLE_OK) throw WebDriverError(method + " " + path + ": " + curl_easy_strerror(rc));
  long status = 0;
  curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
  // Parsing without exceptions marks bad JSON as discarded, so it can be reported below together
  // with the HTTP status.
  json parsed = json::parse(reply, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object())
    throw WebDriverError(method + " " + path + ": HTTP " + std::to_string(status) + " without a JSON body");
  json value = parsed.value("value", json());
  if (status != 200) {
    // The driver explains a failure in "error" and "message"; if value is not an object, the raw
    // reply is shown instead.
    std::string error = value.is_object() ? value.value("error", "") + ": " + value.value("message", "") : reply;
    throw WebDriverError(method + " " + path + ": " + error);
  }
  return value;
}

// Suited to polling while the driver starts: a refused connection or a two second timeout counts
// as not ready instead of throwing.
bool WebDriver::ready() const {
  try {
    return request("GET", "/status", nullptr, 2).value("ready", false);
  } catch (const WebDriverError&) {
    return false;
  }
}

std::string WebDriver::new_session(const std::string& binary, const std::vector<std::string>& args,
                                   long timeout_s) {
  json caps = {{"capabilities",
                {{"alwaysMatch", {{"webkitgtk:browserOptions", {{"binary", binary}, {"args", args}}}}}}}};
  json value = request("POST", "/session", caps, timeout_s);
  // Kept for session_path, on which the later calls build their addresses.
  session_ = value.at("sessionId").get<std::string>();
  return session_;
}

void WebDriver::delete_session() {
  if (session_.empty()) return;
  try {
    request("DELETE", session_path(""), nullptr, 30);
  } catch (const WebDriverError&) {
    // The app may already be gone; the driver is stopped next anyway.
  }
  // Cleared after a failed request too, so a second call does nothing.
  session_.clear();
}

void WebDriver::set_script_timeout(long ms) { request("POST", session_path("/timeouts"), {{"script", ms}}); }

json WebDriver::execute(const std::string& script, const json& args) {
  return request("POST", session_path("/execute/sync"), {{"script", script}, {"args", args}});
}

json WebDriver::execute_async(const std::string& script, const json& args) {
  // A script that waits for events may answer late, so the HTTP limit is set to 120 seconds here.
  return request("POST", session_path("/execute/async"), {{"script", script}, {"args", args}}, 120);
}

std::string WebDriver::url() { return request("GET", session_path("/url")).get<std::string>(); }

void WebDriver::navigate(const std::string& url) { request("POST", session_path("/url"), {{"url", url}}); }

// Having no match is an error reply in WebDriver, so this throws and never returns an empty id.
std::string WebDriver::find(const std::string& css) {
  json value = request("POST", session_path("/element"), {{"using", "css selector"}, {"value", css}});
  return value.at(kElementKey).get<std::string>();
}

void WebDriver::click(const std::string& element) {
  request("POST", session_path("/element/" + element + "/click"), json::object());
}

void WebDriver::send_keys(const std::string& element, const std::string& text) {
  request("POST", session_path("/element/" + element + "/value"), {{"text", text}});
}

std::vector<std::uint8_t> WebDriver::screenshot_png() {
  return base64_decode(request("GET", session_path("/screenshot")).get<std::string>());
}

void WebDriver::save_screenshot(const std::filesystem::path& file) {
  auto png = screenshot_png();
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

}  // namespace vantrel::e2e
