// The context thread: std::thread cannot set a stack size, so this is plain pthreads.
#include "manifest/context_thread.h"

#include <pthread.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <optional>
#include <string>

#include "crash/client.h"

namespace vantrel::manifest {

namespace {

// Runs a context entry on a pthread with a chosen stack size and hands its result back to the
// caller, which blocks meanwhile. Both sides share one Job on the caller's stack; the join orders
// their access, so it needs no lock. An empty result is how a throwing entry shows, and every
// failure ends in die().
constexpr int kPanicStatus = 101;

struct Job {
  EmbeddedAssetTable assets;
  ContextEntry entry;
  std::optional<AppContext> result;
};

// _exit skips atexit handlers and static destructors and does not flush stdio, so buffered output
// is written out first.
[[noreturn]] void die() {
  std::fflush(stdout);
  std::fflush(stderr);
  _exit(kPanicStatus);
}

void* run_job(void* arg) {
  auto* job = static_cast<Job*>(arg);
  pthread_setname_np(pthread_self(), kContextThreadName);
  // An exception leaving a pthread start routine would call std::terminate, so both handlers
  // report it and leave the result empty.
  try {
    job->result.emplace(job->entry(std::move(job->assets)));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "thread '%s' panicked: %s\n", kContextThreadName, e.what());
    crash::capture_panic(e.what());
  } catch (...) {
    std::fprintf(stderr, "thread '%s' panicked\n", kContextThreadName);
    crash::capture_panic("the context entry failed with an unknown exception");
  }
  return nullptr;
}

struct AttrGuard {
  pthread_attr_t attr;
  bool ok = pthread_attr_init(&attr) == 0;
  ~AttrGuard() {
    if (ok) pthread_attr_destroy(&attr);
  }
};

[[noreturn]] void cannot_create(int err) {
  const std::string message = std::string("unable to create thread with 8MiB stack: ") + std::strerror(err);
  std::fprintf(stderr, "%s\n", message.c_str());
  crash::capture_panic(message);
  die();
}

}  // namespace

AppContext build_context_on_thread(EmbeddedAssetTable assets, ContextEntry entry) {
  Job job{std::move(assets), entry, std::nullopt};
  AttrGuard attr;
  // The guard keeps only success or failure, not the error number, so ENOMEM is passed for the
  // message.
  if (!attr.ok) cannot_create(ENOMEM);
  if (const int err = pthread_attr_setstacksize(&attr.attr, kContextThreadStack); err != 0) cannot_create(err);
  pthread_t thread{};
  if (const int err = pthread_create(&thread, &attr.attr, run_job, &job); err != 0) cannot_create(err);
  pthread_join(thread, nullptr);
  if (!job.result) {
    std::fprintf(stderr, "[vantrel] the generated application context panicked during creation\n");
    die();
  }
  return std::move(*job.result);
}

}  // namespace vantrel::manifest
