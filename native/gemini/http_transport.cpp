#include "gemini/http_transport.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>
#include <string>
#include <string_view>

namespace vantrel::gemini {
namespace {

struct EasyDeleter {
  void operator()(CURL* h) const { curl_easy_cleanup(h); }
};
struct MultiDeleter {
  void operator()(CURLM* h) const { curl_multi_cleanup(h); }
};
struct SlistDeleter {
  void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};
using EasyPtr = std::unique_ptr<CURL, EasyDeleter>;
using MultiPtr = std::unique_ptr<CURLM, MultiDeleter>;
using SlistPtr = std::unique_ptr<curl_slist, SlistDeleter>;

void global_init() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool starts_with_nocase(std::string_view line, std::string_view prefix) {
  if (line.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    char c = line[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

struct UrlDeleter {
  void operator()(CURLU* u) const { curl_url_cleanup(u); }
};

// "scheme://host:port" of a URL, lower-cased, with the scheme's default port filled in;
// empty when the URL does not parse.
std::string origin_of(const char* url) {
  std::unique_ptr<CURLU, UrlDeleter> u(curl_url());
  if (!u || url == nullptr || curl_url_set(u.get(), CURLUPART_URL, url, 0) != CURLUE_OK) return {};
  std::string out;
  for (CURLUPart part : {CURLUPART_SCHEME, CURLUPART_HOST, CURLUPART_PORT}) {
    char* text = nullptr;
    if (curl_url_get(u.get(), part, &text, CURLU_DEFAULT_PORT) != CURLUE_OK) return {};
    out += text;
    out += part == CURLUPART_SCHEME ? "://" : part == CURLUPART_HOST ? ":" : "";
    curl_free(text);
  }
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

// Notices when the head of the final response is complete: 1xx heads and redirects that
// libcurl follows come before it. Also keeps the API key's header on the origin it was meant
// for: a redirect to any other origin is stopped before its request goes out.
struct HeadTracker {
  CURL* easy = nullptr;
  bool done = false;
  bool location = false;
  int redirects = 0;
  std::string origin;

  static int on_prereq(void* self, char*, char*, int, int) {
    auto* head = static_cast<HeadTracker*>(self);
    char* url = nullptr;
    curl_easy_getinfo(head->easy, CURLINFO_EFFECTIVE_URL, &url);
    return origin_of(url) == head->origin ? CURL_PREREQFUNC_OK : CURL_PREREQFUNC_ABORT;
  }

  void on_line(std::string_view line) {
    if (done) return;
    if (starts_with_nocase(line, "http/")) {
      location = false;
    } else if (starts_with_nocase(line, "location:")) {
      location = true;
    } else if (line == "\r\n" || line == "\n") {
      long code = 0;
      curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
      if (code >= 100 && code < 200) return;
      if (code >= 300 && code < 400 && location) {
        ++redirects;
        return;
      }
      done = true;
    }
  }
};

// libcurl turns down an answer that does not begin like HTTP (it takes it for HTTP/0.9) with the
// code it also gives for a URL scheme it will not use; only the first comes after the request
// went out.
constexpr const char* kNotHttp = "not an HTTP response";

bool request_sent(CURL* easy) {
  long size = 0;
  return curl_easy_getinfo(easy, CURLINFO_REQUEST_SIZE, &size) == CURLE_OK && size > 0;
}

TransferFailure send_failure(CURLcode code, bool after_redirect, bool sent) {
  TransferFailure failure;
  switch (code) {
    case CURLE_URL_MALFORMAT:
    case CURLE_BAD_FUNCTION_ARGUMENT:
      failure.description = "builder error";
      break;
    case CURLE_UNSUPPORTED_PROTOCOL:
      failure.description = after_redirect ? "error following redirect" : sent ? kNotHttp : "builder error";
      break;
    case CURLE_WEIRD_SERVER_REPLY:
      failure.description = kNotHttp;
      break;
    case CURLE_TOO_MANY_REDIRECTS:
      failure.description = "error following redirect";
      break;
    case CURLE_ABORTED_BY_CALLBACK:
      failure.description = after_redirect ? "error following redirect" : "error sending request";
      break;
    default:
      failure.description = "error sending request";
      break;
  }
  switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
      failure.retryable = true;
      break;
    default:
      break;
  }
  return failure;
}

std::string read_failure(CURLcode code) {
  return std::string("error reading response body: ") + curl_easy_strerror(code);
}

// Options shared by both kinds of request. The body and the tracker must outlive the transfer.
bool configure(CURL* easy, const HttpRequest& request, curl_slist* headers, HeadTracker& head) {
  head.easy = easy;
  head.origin = origin_of(request.url.c_str());
  bool ok = true;
  const auto set = [&](CURLcode rc) { ok = ok && rc == CURLE_OK; };
  set(curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str()));
  set(curl_easy_setopt(easy, CURLOPT_POST, 1L));
  set(curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data()));
  set(curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size())));
  set(curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers));
  set(curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L));
  set(curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L));
  set(curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https"));
  set(curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https"));
  set(curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L));
  set(curl_easy_setopt(easy, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L));
  set(curl_easy_setopt(easy, CURLOPT_PREREQFUNCTION, &HeadTracker::on_prereq));
  set(curl_easy_setopt(easy, CURLOPT_PREREQDATA, &head));
  return ok;
}

SlistPtr make_headers(const HttpRequest& request) {
  curl_slist* list = nullptr;
  for (const std::string& header : request.headers) {
    curl_slist* next = curl_slist_append(list, header.c_str());
    if (next == nullptr) {
      curl_slist_free_all(list);
      return nullptr;
    }
    list = next;
  }
  return SlistPtr(list);
}

}  // namespace

// The wake target outlives the transfer: a cancel may fire long after the stream ended.
struct WakeSlot {
  std::mutex mutex;
  CURLM* multi = nullptr;
  void wake() {
    std::lock_guard lock(mutex);
    if (multi != nullptr) curl_multi_wakeup(multi);
  }
};

struct StreamedResponse::Impl {
  HttpRequest request;
  SlistPtr headers;
  MultiPtr multi;
  EasyPtr easy;
  bool attached = false;
  HeadTracker head;
  std::string pending;
  bool finished = false;
  CURLcode result = CURLE_OK;
  std::shared_ptr<WakeSlot> wake_slot = std::make_shared<WakeSlot>();

  ~Impl() {
    {
      std::lock_guard lock(wake_slot->mutex);
      wake_slot->multi = nullptr;
    }
    if (attached) curl_multi_remove_handle(multi.get(), easy.get());
  }

  static std::size_t on_header(char* data, std::size_t size, std::size_t count, void* self) {
    static_cast<Impl*>(self)->head.on_line(std::string_view(data, size * count));
    return size * count;
  }
  static std::size_t on_body(char* data, std::size_t size, std::size_t count, void* self) {
    static_cast<Impl*>(self)->pending.append(data, size * count);
    return size * count;
  }

  // Moves the transfer on without waiting.
  bool drive() {
    int running = 0;
    if (curl_multi_perform(multi.get(), &running) != CURLM_OK) {
      finished = true;
      result = CURLE_RECV_ERROR;
      return false;
    }
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi.get(), &left)) {
      if (msg->msg == CURLMSG_DONE && msg->easy_handle == easy.get()) {
        finished = true;
        result = msg->data.result;
      }
    }
    return true;
  }

  void wait(std::chrono::milliseconds limit) {
    const int ms = static_cast<int>(std::clamp<std::chrono::milliseconds::rep>(limit.count(), 0, 1000));
    curl_multi_poll(multi.get(), nullptr, 0, ms, nullptr);
  }
};

StreamedResponse::StreamedResponse(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
StreamedResponse::~StreamedResponse() = default;

std::variant<std::unique_ptr<StreamedResponse>, TransferFailure> open_stream(const HttpRequest& request,
                                                                             const WaitLimits& limits) {
  global_init();
  auto impl = std::make_unique<StreamedResponse::Impl>();
  impl->request = request;
  impl->headers = make_headers(impl->request);
  impl->multi.reset(curl_multi_init());
  impl->easy.reset(curl_easy_init());
  if (!impl->multi || !impl->easy || (!impl->headers && !request.headers.empty()))
    return TransferFailure{"builder error", false};
  // Driving the transfer once may already send the request.
  if (limits.cancel != nullptr && limits.cancel->cancelled()) return TransferFailure{"cancelled", false, true};
  CURL* easy = impl->easy.get();
  bool ok = configure(easy, impl->request, impl->headers.get(), impl->head);
  ok = ok && curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &StreamedResponse::Impl::on_header) == CURLE_OK;
  ok = ok && curl_easy_setopt(easy, CURLOPT_HEADERDATA, impl.get()) == CURLE_OK;
  ok = ok && curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &StreamedResponse::Impl::on_body) == CURLE_OK;
  ok = ok && curl_easy_setopt(easy, CURLOPT_WRITEDATA, impl.get()) == CURLE_OK;
  if (!ok) return TransferFailure{"builder error", false};
  if (curl_multi_add_handle(impl->multi.get(), easy) != CURLM_OK) return TransferFailure{"builder error", false};
  impl->attached = true;
  {
    std::lock_guard lock(impl->wake_slot->mutex);
    impl->wake_slot->multi = impl->multi.get();
  }

  if (limits.cancel != nullptr) limits.cancel->on_cancel([slot = impl->wake_slot] { slot->wake(); });

  while (!impl->head.done && !impl->finished) {
    if (!impl->drive() || impl->head.done || impl->finished) continue;
    if (limits.cancel != nullptr && limits.cancel->cancelled()) return TransferFailure{"cancelled", false, true};
    std::chrono::milliseconds limit(1000);
    if (limits.deadline) {
      const auto now = Clock::now();
      if (now >= *limits.deadline) return TransferFailure{"error sending request", true, false};
      limit = std::chrono::ceil<std::chrono::milliseconds>(*limits.deadline - now);
    }
    impl->wait(limit);
  }
  if (!impl->head.done && impl->result != CURLE_OK)
    return send_failure(impl->result, impl->head.redirects > 0, request_sent(easy));
  long status = 0;
  curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
  auto response = std::unique_ptr<StreamedResponse>(new StreamedResponse(std::move(impl)));
  response->status_ = status;
  return response;
}

BodyItem StreamedResponse::next(std::optional<Clock::time_point> deadline,
                                const std::function<bool()>& interrupted) {
  Impl& t = *impl_;
  for (;;) {
    if (!t.pending.empty()) {
      BodyItem item{BodyItem::Kind::Chunk, {}, {}};
      item.bytes.swap(t.pending);
      return item;
    }
    if (t.finished) {
      if (t.result == CURLE_OK) return BodyItem{BodyItem::Kind::End, {}, {}};
      return BodyItem{BodyItem::Kind::Failed, {}, read_failure(t.result)};
    }
    t.drive();
    if (!t.pending.empty() || t.finished) continue;
    if (interrupted && interrupted()) return BodyItem{BodyItem::Kind::Interrupted, {}, {}};
    std::chrono::milliseconds limit(1000);
    if (deadline) {
      const auto now = Clock::now();
      if (now >= *deadline) return BodyItem{BodyItem::Kind::DeadlinePassed, {}, {}};
      limit = std::chrono::ceil<std::chrono::milliseconds>(*deadline - now);
    }
    t.wait(limit);
  }
}

std::function<void()> StreamedResponse::waker() {
  return [slot = impl_->wake_slot] { slot->wake(); };
}

std::variant<WholeResponse, TransferFailure> post_whole(const HttpRequest& request,
                                                         std::chrono::milliseconds timeout) {
  global_init();
  struct Sink {
    HeadTracker head;
    std::string body;
    static std::size_t on_header(char* data, std::size_t size, std::size_t count, void* self) {
      static_cast<Sink*>(self)->head.on_line(std::string_view(data, size * count));
      return size * count;
    }
    static std::size_t on_body(char* data, std::size_t size, std::size_t count, void* self) {
      static_cast<Sink*>(self)->body.append(data, size * count);
      return size * count;
    }
  } sink;
  SlistPtr headers = make_headers(request);
  EasyPtr easy(curl_easy_init());
  if (!easy || (!headers && !request.headers.empty())) return TransferFailure{"builder error", false};
  bool ok = configure(easy.get(), request, headers.get(), sink.head);
  ok = ok && curl_easy_setopt(easy.get(), CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count())) == CURLE_OK;
  ok = ok && curl_easy_setopt(easy.get(), CURLOPT_HEADERFUNCTION, &Sink::on_header) == CURLE_OK;
  ok = ok && curl_easy_setopt(easy.get(), CURLOPT_HEADERDATA, &sink) == CURLE_OK;
  ok = ok && curl_easy_setopt(easy.get(), CURLOPT_WRITEFUNCTION, &Sink::on_body) == CURLE_OK;
  ok = ok && curl_easy_setopt(easy.get(), CURLOPT_WRITEDATA, &sink) == CURLE_OK;
  if (!ok) return TransferFailure{"builder error", false};

  const CURLcode rc = curl_easy_perform(easy.get());
  if (rc != CURLE_OK && !sink.head.done) return send_failure(rc, sink.head.redirects > 0, request_sent(easy.get()));
  WholeResponse response;
  curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &response.status);
  response.body = std::move(sink.body);
  if (rc != CURLE_OK) response.body_failure = read_failure(rc);
  return response;
}

std::variant<WholeResponse, TransferFailure> post_whole(const HttpRequest& request, std::chrono::milliseconds timeout,
                                                         CancelReceiver& cancel) {
  const Clock::time_point deadline = Clock::now() + timeout;
  auto opened = open_stream(request, WaitLimits{deadline, &cancel});
  if (auto* failure = std::get_if<TransferFailure>(&opened)) return std::move(*failure);
  StreamedResponse& response = *std::get<std::unique_ptr<StreamedResponse>>(opened);
  cancel.on_cancel(response.waker());
  const std::function<bool()> interrupted = [&] { return cancel.cancelled(); };
  WholeResponse whole;
  whole.status = response.status();
  for (;;) {
    BodyItem item = response.next(deadline, interrupted);
    switch (item.kind) {
      case BodyItem::Kind::Chunk:
        whole.body += item.bytes;
        break;
      case BodyItem::Kind::End:
        return whole;
      case BodyItem::Kind::Failed:
        whole.body_failure = std::move(item.description);
        return whole;
      case BodyItem::Kind::DeadlinePassed:
        whole.body_failure = read_failure(CURLE_OPERATION_TIMEDOUT);
        return whole;
      case BodyItem::Kind::Interrupted:
        return TransferFailure{"cancelled", false, true};
    }
  }
}

}  // namespace vantrel::gemini
