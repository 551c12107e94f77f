/*
 * Sends one HTTP request through libcurl and hands back the answer as a stream of body pieces or
 * as a whole. Opening a request drives a libcurl multi handle until the head of the final response
 * is complete; reading then drives the same handle on the caller's thread, so body bytes arrive
 * only while someone reads or opens. Callbacks collect the head and the unread bytes in the state
 * behind the response, and that state owns everything libcurl points into. A cancel from another
 * thread touches just a small shared slot, which wakes the waiting poll so that the loop can check
 * its conditions again.
 */
#include "net/transport.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>
#include <string_view>

namespace vantrel::net {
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
struct UrlDeleter {
  void operator()(CURLU* u) const { curl_url_cleanup(u); }
};
using EasyPtr = std::unique_ptr<CURL, EasyDeleter>;
using MultiPtr = std::unique_ptr<CURLM, MultiDeleter>;
using SlistPtr = std::unique_ptr<curl_slist, SlistDeleter>;

// A long because curl_easy_setopt takes its value as a variadic argument and reads a long for this
// option.
constexpr long kMaxRedirects = 10;

// Runs libcurl's process-wide setup once. Threads that arrive during the first call wait for it to
// finish.
void global_init() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The prefix must already be lower case, since only the line is folded. Folding is plain ASCII and
// does not depend on the locale.
bool starts_with_nocase(std::string_view line, std::string_view prefix) {
  if (line.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    char c = line[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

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
    // libcurl allocated the text, so it is released with curl_free once it has been copied into
    // out.
    curl_free(text);
  }
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

// "HTTP/1.1 503 Service Unavailable\r\n" -> "Service Unavailable".
std::string reason_of(std::string_view line) {
  // Skips the space and the three digits of the code. In the example sp is 8, so the rest starts
  // at 12, just before " Service". A status line without a reason, as in HTTP/2, gives an empty
  // text.
  const auto sp = line.find(' ');
  if (sp == std::string_view::npos || sp + 4 > line.size()) return {};
  auto rest = line.substr(sp + 4);
  while (!rest.empty() && (rest.back() == '\r' || rest.back() == '\n')) rest.remove_suffix(1);
  while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  return std::string(rest);
}

// Notices when the head of the final response is complete: 1xx heads, and redirects that
// libcurl follows, come before it. When redirects are followed, also keeps the request's
// headers on the origin they were meant for: a redirect to any other origin is stopped before
// its request goes out.
struct HeadTracker {
  // Borrowed from the Impl that holds this tracker, and used to ask for the status code and the
  // current URL.
  CURL* easy = nullptr;
  bool follow = false;
  bool done = false;
  // Whether the head being read has a Location line. It is reset at every status line, so one
  // response's header cannot count for the next.
  bool location = false;
  // Redirects seen so far. A failure after the first one is reported differently, see failure_of.
  int redirects = 0;
  std::string origin;
  std::string reason;

  // libcurl calls this once a connection is ready and before the request is written. It runs for
  // the first request too, where the origin is the starting one. An abort here ends the transfer
  // with CURLE_ABORTED_BY_CALLBACK, which failure_of turns into a redirect failure when a redirect
  // came before.
  static int on_prereq(void* self, char*, char*, int, int) {
    auto* head = static_cast<HeadTracker*>(self);
    char* url = nullptr;
    curl_easy_getinfo(head->easy, CURLINFO_EFFECTIVE_URL, &url);
    return origin_of(url) == head->origin ? CURL_PREREQFUNC_OK : CURL_PREREQFUNC_ABORT;
  }

  void on_line(std::string_view line) {
    // Trailers after a chunked body reach the header callback as well and must not disturb the
    // finished head.
    if (done) return;
    if (starts_with_nocase(line, "http/")) {
      location = false;
      reason = reason_of(line);
    } else if (starts_with_nocase(line, "location:")) {
      location = true;
    } else if (line == "\r\n" || line == "\n") {
      long code = 0;
      curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
      // An interim head such as 103 is followed by another one, so the wait goes on.
      if (code >= 100 && code < 200) return;
      // For a 302 with Location followed by a 200, the first blank line only counts the redirect
      // and the second completes the head. A 3xx without Location, such as 304, is itself the
      // final answer.
      if (follow && code >= 300 && code < 400 && location) {
        ++redirects;
        return;
      }
      done = true;
    }
  }
};

// Tells whether any request bytes went out, which separates a refusal before sending from a bad
// answer.
bool request_sent(CURL* easy) {
  long size = 0;
  return curl_easy_getinfo(easy, CURLINFO_REQUEST_SIZE, &size) == CURLE_OK && size > 0;
}

// Sorts libcurl's code into the kinds callers act on. The code alone is not enough for some of
// them, so the caller also says whether a redirect had been seen and whether a request was sent.
// The message stays libcurl's own text.
Failure failure_of(CURLcode code, bool after_redirect, bool sent) {
  using Kind = Failure::Kind;
  Kind kind = Kind::Other;
  switch (code) {
    case CURLE_URL_MALFORMAT:
    case CURLE_BAD_FUNCTION_ARGUMENT:
      kind = Kind::Setup;
      break;
    // libcurl turns down an answer that does not begin like HTTP (it takes it for HTTP/0.9)
    // with the code it also gives for a URL scheme it will not use; only the first comes after
    // the request went out.
    case CURLE_UNSUPPORTED_PROTOCOL:
      kind = after_redirect ? Kind::Redirect : sent ? Kind::NotHttp : Kind::Setup;
      break;
    case CURLE_WEIRD_SERVER_REPLY:
      kind = Kind::NotHttp;
      break;
    case CURLE_TOO_MANY_REDIRECTS:
      kind = Kind::Redirect;
      break;
    // The same code means a blocked change of origin once a redirect has been seen.
    case CURLE_ABORTED_BY_CALLBACK:
      kind = after_redirect ? Kind::Redirect : Kind::Other;
      break;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
      kind = Kind::NoConnection;
      break;
    case CURLE_OPERATION_TIMEDOUT:
      kind = Kind::TimedOut;
      break;
    default:
      break;
  }
  return Failure{kind, curl_easy_strerror(code)};
}

std::string read_failure(CURLcode code) {
  return std::string("error reading response body: ") + curl_easy_strerror(code);
}

Failure cancelled() { return Failure{Failure::Kind::Cancelled, "cancelled"}; }

// The request's headers as libcurl lines, and an empty "Expect:" so that libcurl does not add
// "Expect: 100-continue" to a large body and wait for the server.
SlistPtr make_headers(const Headers& headers) {
  SlistPtr list;
  const auto append = [&](const std::string& line) {
    curl_slist* next = curl_slist_append(list.get(), line.c_str());
    if (next == nullptr) return false;
    (void)list.release();
    // Appending returns the head of the same list, so the old pointer is released first; otherwise
    // reset would free the list it is about to hold. When appending fails, the old list stays
    // owned and is freed on return.
    list.reset(next);
    return true;
  };
  for (const auto& [name, value] : headers) {
    // "Name;" is how libcurl sends a header with an empty value ("Name:" would remove it).
    if (!append(value.empty() ? name + ";" : name + ": " + value)) return nullptr;
  }
  // This line is added even when there are no headers, so a null result means that memory ran out
  // and not that the list is empty.
  if (!append("Expect:")) return nullptr;
  return list;
}

}  // namespace

// The wake target outlives the transfer: a cancel may fire long after the stream ended.
struct WakeSlot {
  // Held during the wake-up itself, so the multi handle cannot be cleaned up while another thread
  // is using it.
  std::mutex mutex;
  // Null before the transfer is attached and again once the Impl is being destroyed; a wake then
  // does nothing.
  CURLM* multi = nullptr;
  void wake() {
    std::lock_guard lock(mutex);
    if (multi != nullptr) curl_multi_wakeup(multi);
  }
};

// Member order matters. Members are destroyed from the last to the first, so the easy handle goes
// before the multi handle, and both go before the header list and the request. libcurl keeps
// pointers to the header list and the body rather than copies.
struct Response::Impl {
  Request request;
  SlistPtr headers;
  MultiPtr multi;
  EasyPtr easy;
  bool attached = false;
  HeadTracker head;
  // Body bytes received but not yet handed out. It may already hold some when open() returns,
  // because one drive can deliver the head and the start of the body together.
  std::string pending;
  bool finished = false;
  // Meaningful only once finished is true.
  CURLcode result = CURLE_OK;
  std::shared_ptr<WakeSlot> wake_slot = std::make_shared<WakeSlot>();

  // The slot is emptied first, so that a late cancel finds no handle. The easy handle then leaves
  // the multi handle before the members clean up both.
  ~Impl() {
    {
      std::lock_guard lock(wake_slot->mutex);
      wake_slot->multi = nullptr;
    }
    if (attached) curl_multi_remove_handle(multi.get(), easy.get());
  }

  // Returning anything but the full byte count would make libcurl abort the transfer.
  static std::size_t on_header(char* data, std::size_t size, std::size_t count, void* self) {
    static_cast<Impl*>(self)->head.on_line(std::string_view(data, size * count));
    return size * count;
  }
  static std::size_t on_body(char* data, std::size_t size, std::size_t count, void* self) {
    static_cast<Impl*>(self)->pending.append(data, size * count);
    return size * count;
  }

  // Every option the transfer needs. False when libcurl refuses one.
  bool configure(const Options& options) {
    CURL* h = easy.get();
    head.easy = h;
    head.follow = options.follow_redirects;
    bool ok = true;
    // Later options are still tried after a refusal, but ok stays false from then on.
    const auto set = [&](CURLcode rc) { ok = ok && rc == CURLE_OK; };
    set(curl_easy_setopt(h, CURLOPT_URL, request.url.c_str()));
    set(curl_easy_setopt(h, CURLOPT_POST, 1L));
    // Replaces only the verb on the wire; the body is still sent the way a POST sends it.
    if (request.method != "POST") set(curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, request.method.c_str()));
    set(curl_easy_setopt(h, CURLOPT_POSTFIELDS, request.body.data()));
    set(curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size())));
    set(curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get()));
    set(curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https"));
    set(curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https"));
    set(curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L));
    // A proxy's "200 Connection established" is not the service's answer: keep it from the
    // header callback. A refused CONNECT then ends as a failure, not as a status.
    set(curl_easy_setopt(h, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L));
    // With the tunnel option, even a plain http request goes through CONNECT.
    if (!options.proxy.empty()) {
      set(curl_easy_setopt(h, CURLOPT_PROXY, options.proxy.c_str()));
      set(curl_easy_setopt(h, CURLOPT_HTTPPROXYTUNNEL, 1L));
    }
    // The origin is stored before the transfer starts because on_prereq compares against it from
    // the first request on.
    if (options.follow_redirects) {
      head.origin = origin_of(request.url.c_str());
      set(curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L));
      set(curl_easy_setopt(h, CURLOPT_MAXREDIRS, kMaxRedirects));
      set(curl_easy_setopt(h, CURLOPT_PREREQFUNCTION, &HeadTracker::on_prereq));
      set(curl_easy_setopt(h, CURLOPT_PREREQDATA, &head));
    }
    if (options.http1_only) set(curl_easy_setopt(h, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1)));
    // Covers the whole transfer, including the time spent reading the body, unlike the connect
    // timeout below.
    if (options.timeout) set(curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeout->count())));
    if (options.connect_timeout)
      set(curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.connect_timeout->count())));
    set(curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, &Impl::on_header));
    set(curl_easy_setopt(h, CURLOPT_HEADERDATA, this));
    set(curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &Impl::on_body));
    set(curl_easy_setopt(h, CURLOPT_WRITEDATA, this));
    return ok;
  }

  // Moves the transfer on without waiting.
  bool drive() {
    int running = 0;
    // The header and body callbacks run inside this call. If the multi handle itself fails, no
    // completion message will follow, so the transfer is marked finished by hand to let the
    // waiting loops end.
    if (curl_multi_perform(multi.get(), &running) != CURLM_OK) {
      finished = true;
      result = CURLE_RECV_ERROR;
      return false;
    }
    int left = 0;
    // The completion message is the one place where the transfer's result appears, so the queue is
    // emptied after every step.
    while (CURLMsg* msg = curl_multi_info_read(multi.get(), &left)) {
      if (msg->msg == CURLMSG_DONE && msg->easy_handle == easy.get()) {
        finished = true;
        result = msg->data.result;
      }
    }
    return true;
  }

  // Waits for the network, a wake-up or libcurl's own next timer, at most `limit` and a second.
  void wait(std::chrono::milliseconds limit) {
    // A limit of 2500 ms becomes 1000 and a negative one 0. The cap brings callers back to their
    // cancel and deadline checks at least about once a second, even without a wake-up.
    const int ms = static_cast<int>(std::clamp<std::chrono::milliseconds::rep>(limit.count(), 0, 1000));
    curl_multi_poll(multi.get(), nullptr, 0, ms, nullptr);
  }
};

Response::Response(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Response::~Response() = default;

// Returns once the final head is in, with the body still to be read through next(). On an early
// return, the Impl's destructor detaches and frees whatever was set up so far.
std::variant<std::unique_ptr<Response>, Failure> open(const Request& request, const Options& options,
                                                      const WaitLimits& limits) {
  global_init();
  auto impl = std::make_unique<Response::Impl>();
  // Copied because libcurl reads the body from this memory for as long as the transfer runs, which
  // may be after the caller's request is gone.
  impl->request = request;
  impl->headers = make_headers(impl->request.headers);
  if (!impl->headers) return Failure{Failure::Kind::Setup, "out of memory"};
  impl->multi.reset(curl_multi_init());
  impl->easy.reset(curl_easy_init());
  if (!impl->multi || !impl->easy) return Failure{Failure::Kind::Setup, "libcurl could not create a transfer"};
  // Driving the transfer once may already send the request.
  if (limits.cancel != nullptr && limits.cancel->cancelled()) return cancelled();
  if (!impl->configure(options)) return Failure{Failure::Kind::Setup, "libcurl refused an option"};
  CURL* easy = impl->easy.get();
  if (curl_multi_add_handle(impl->multi.get(), easy) != CURLM_OK)
    return Failure{Failure::Kind::Setup, "libcurl could not start the transfer"};
  impl->attached = true;
  {
    // The handle is published under the lock, since wakers on other threads read it.
    std::lock_guard lock(impl->wake_slot->mutex);
    impl->wake_slot->multi = impl->multi.get();
  }

  // The callback shares the slot and not the Impl, so it may run after the response is gone. A
  // cancel that came between the check above and this line is noticed by the check in the loop.
  if (limits.cancel != nullptr) limits.cancel->on_cancel([slot = impl->wake_slot] { slot->wake(); });

  while (!impl->head.done && !impl->finished) {
    // Continuing re-tests the loop condition. A failed drive sets finished, so it leaves the loop.
    if (!impl->drive() || impl->head.done || impl->finished) continue;
    if (limits.cancel != nullptr && limits.cancel->cancelled()) return cancelled();
    std::chrono::milliseconds limit(1000);
    if (limits.deadline) {
      const auto now = Clock::now();
      if (now >= *limits.deadline) return Failure{Failure::Kind::TimedOut, curl_easy_strerror(CURLE_OPERATION_TIMEDOUT)};
      // Rounded up so that the last fraction of a millisecond waits 1 ms instead of spinning with
      // 0.
      limit = std::chrono::ceil<std::chrono::milliseconds>(*limits.deadline - now);
    }
    impl->wait(limit);
  }
  // A failure that comes after the head does not count here: the response is still returned, and
  // next() reports the failure once the bytes that arrived are read.
  if (!impl->head.done && impl->result != CURLE_OK)
    return failure_of(impl->result, impl->head.redirects > 0, request_sent(easy));
  long status = 0;
  curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
  // Copied out before the Impl is moved from. The move passes on the pointer alone, so the
  // addresses given to libcurl's callbacks stay valid.
  std::string reason = impl->head.reason;
  auto response = std::unique_ptr<Response>(new Response(std::move(impl)));
  response->status_ = status;
  response->reason_ = std::move(reason);
  return response;
}

// Looks at unread bytes first, then at the end of the transfer, and drives only when there is
// neither. Bytes that came in before a failure are therefore delivered ahead of it. Interrupted
// and DeadlinePassed change no state, so a later call can go on reading.
BodyItem Response::next(std::optional<Clock::time_point> deadline, const std::function<bool()>& interrupted) {
  Impl& t = *impl_;
  for (;;) {
    if (!t.pending.empty()) {
      BodyItem item{BodyItem::Kind::Chunk, {}, {}};
      // Hands over all bytes gathered so far and leaves pending empty for the next round.
      item.bytes.swap(t.pending);
      return item;
    }
    if (t.finished) {
      if (t.result == CURLE_OK) return BodyItem{BodyItem::Kind::End, {}, {}};
      return BodyItem{BodyItem::Kind::Failed, {}, read_failure(t.result)};
    }
    // The result can be ignored, because a failed drive also sets finished and the next round
    // reports it.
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

std::function<void()> Response::waker() {
  // Holds the slot alone, so it can be kept and called after the response has been destroyed.
  return [slot = impl_->wake_slot] { slot->wake(); };
}

// Creates a handle and drops it at once; nothing goes over the network.
bool can_send() {
  global_init();
  return EasyPtr(curl_easy_init()) != nullptr;
}

// A transfer that fails before the head, or is cancelled at any point, gives a Failure. Once the
// head is in, a broken or late body still gives the status and the bytes received, with
// body_failure set, so callers must check that field before treating the body as complete.
std::variant<WholeResponse, Failure> read_whole(const Request& request, const Options& options,
                                                const WaitLimits& limits) {
  auto opened = open(request, options, limits);
  if (auto* failure = std::get_if<Failure>(&opened)) return std::move(*failure);
  Response& response = *std::get<std::unique_ptr<Response>>(opened);
  std::function<bool()> interrupted;
  if (limits.cancel != nullptr) {
    // Wakes a blocked poll so that a cancel takes effect without waiting out the current second.
    // Without a cancel source, interrupted stays empty and next() skips it.
    limits.cancel->on_cancel(response.waker());
    interrupted = [cancel = limits.cancel] { return cancel->cancelled(); };
  }
  WholeResponse whole;
  whole.status = response.status();
  whole.reason = response.reason();
  for (;;) {
    BodyItem item = response.next(limits.deadline, interrupted);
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
        // Worded like libcurl's own timeout, so both kinds of expiry read the same to the caller.
        whole.body_failure = read_failure(CURLE_OPERATION_TIMEDOUT);
        return whole;
      case BodyItem::Kind::Interrupted:
        // Drops the part of the body already collected.
        return cancelled();
    }
  }
}

}  // namespace vantrel::net
