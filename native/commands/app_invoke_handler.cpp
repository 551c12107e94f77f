/*
 * Routes a page request by its command name to the code that serves it and answers through the
 * request's responder. The two long commands are queued on the shell's runtime, where a worker
 * decodes the arguments, fetches the shared states and calls the supplied body. The quick ones run
 * to their reply on the calling thread. Argument faults and exceptions are both turned into
 * rejections, but just those thrown in a long command are also reported as a panic.
 */
#include "commands/app_invoke_handler.h"

#include <exception>

#include "crash/client.h"
#include "shell/app_handle.h"
#include "commands/file_commands.h"
#include "gemini/command_support.h"

namespace vantrel::commands {
namespace {

// Finds the state by its type T; the key serves just the error text. The shared pointer keeps the
// state alive while the caller uses it.
template <class T>
std::shared_ptr<T> managed(const shell::Invoke& inv, const char* key) {
  std::shared_ptr<T> value = inv.app ? inv.app->state().get<T>() : nullptr;
  if (!value) throw shell::ArgError{shell::arg_error_text(inv.command, key, "state not managed")};
  return value;
}

// The page's id of a request: a whole number from 0 to 2^64 - 1, or absent.
std::optional<std::uint64_t> optional_request_id(const shell::Invoke& inv) {
  const auto it = inv.args.find("requestId");
  if (it == inv.args.end() || it->is_null()) return std::nullopt;
  // Refuses -1 (signed), 1.5 (floating) and "7" (a string) alike, and quotes the value in the
  // error.
  if (!it->is_number_unsigned())
    throw shell::ArgError{shell::arg_error_text(inv.command, "requestId", "invalid value: " + it->dump() + ", expected u64")};
  return it->get<std::uint64_t>();
}

// Fields are decoded in this order, so with several bad arguments the error names the first one
// listed here.
ReportAnalysisRequest decode_analysis(const shell::Invoke& inv) {
  ReportAnalysisRequest r;
  r.file_path = shell::required_string(inv, "filePath");
  r.extracted_text = shell::optional_string(inv, "extractedText");
  r.scrubbed_images = shell::optional_string_list(inv, "scrubbedImages");
  r.raw_file_base64 = shell::optional_string(inv, "rawFileBase64");
  r.mime_type_hint = shell::optional_string(inv, "mimeTypeHint");
  r.response_language = shell::optional_string(inv, "responseLanguage");
  r.request_id = optional_request_id(inv);
  return r;
}

FollowUpRequest decode_follow_up(const shell::Invoke& inv) {
  FollowUpRequest r;
  r.question = shell::required_string(inv, "question");
  r.context = shell::optional_string(inv, "context");
  r.extracted_text = shell::optional_string(inv, "extractedText");
  r.response_language = shell::optional_string(inv, "responseLanguage");
  r.request_id = optional_request_id(inv);
  return r;
}

// Maps a body's result to the page: no error resolves with null, a text rejects.
void reply(const shell::Responder& responder, const std::optional<std::string>& error) {
  if (error) {
    responder.reject(*error);
  } else {
    responder.resolve(nullptr);
  }
}

// Runs on a worker of the shell's runtime: decode, run the body, reply.
void run_long(const shell::Invoke& inv, const LongCommands& bodies) {
  try {
    // Not null here: app_invoke_handler rejects a request without a window before it queues the
    // task.
    shell::AppHandle& window = *inv.app;
    if (inv.command == "analyze_report") {
      // Decoding comes before the states are fetched and the body runs, so a malformed request
      // cannot disturb a running analysis.
      auto request = decode_analysis(inv);
      auto cancel = managed<AnalysisCancel>(inv, "state");
      auto interaction = managed<InteractionState>(inv, "interactionState");
      reply(inv.responder, bodies.analyze_report(window, std::move(request), cancel, interaction));
    } else {
      auto request = decode_follow_up(inv);
      auto cancel = managed<AnalysisCancel>(inv, "state");
      auto interaction = managed<InteractionState>(inv, "interactionState");
      reply(inv.responder, bodies.ask_question(window, std::move(request), cancel, interaction));
    }
  } catch (const shell::ArgError& e) {
    inv.responder.reject(e.text);
  } catch (const std::exception& e) {
    // A fault of the body, not of the request: a panic of the task.
    crash::report_panic(e.what());
    inv.responder.reject(e.what());
  }
}

// Blocks the caller until the reply is given, so work added here holds up the thread that
// dispatches requests.
void run_quick(const shell::Invoke& inv) {
  try {
    if (inv.command == "read_upload_file") {
      auto path = shell::required_string(inv, "path");
      auto file = read_upload_file(path);
      if (file) {
        inv.responder.resolve(std::move(*file));
      } else {
        inv.responder.reject(file.error());
      }
    } else if (inv.command == "write_pdf_file") {
      auto path = shell::required_string(inv, "path");
      auto content = shell::required_string(inv, "base64Content");
      reply(inv.responder, write_pdf_file(path, content));
    } else if (inv.command == "cancel_analysis") {
      // The temporary shared pointer lives to the end of this statement and so covers the whole
      // call.
      gemini::cancel_analysis(*managed<AnalysisCancel>(inv, "state"));
      inv.responder.resolve(nullptr);
    } else {  // set_error_reporting_allowed: decoded, never used
      (void)shell::required_bool(inv, "allowed");
      inv.responder.resolve(nullptr);
    }
  } catch (const shell::ArgError& e) {
    inv.responder.reject(e.text);
  } catch (const std::exception& e) {
    inv.responder.reject(e.what());
  }
}

}  // namespace

bool app_invoke_handler(shell::Invoke& inv, const LongCommands& bodies) {
  const std::string& name = inv.command;
  if (name == "analyze_report" || name == "ask_question") {
    // The name is ours even without a window, so the request is answered and counted as taken; the
    // next step would dereference the null pointer.
    if (!inv.app) {
      inv.responder.reject(shell::arg_error_text(name, "window", "no window handle"));
      return true;
    }
    // Copies the request and the bodies, since the task may run after the caller's own objects are
    // gone.
    inv.app->async_runtime().spawn_blocking([inv, bodies] { run_long(inv, bodies); });
    return true;
  }
  if (name == "read_upload_file" || name == "write_pdf_file" || name == "cancel_analysis" ||
      name == "set_error_reporting_allowed") {
    run_quick(inv);
    return true;
  }
  return false;
}

// The handler owns the bodies, so they last as long as it does.
shell::CommandHandler make_app_invoke_handler(LongCommands bodies) {
  return [bodies = std::move(bodies)](shell::Invoke& inv) { return app_invoke_handler(inv, bodies); };
}

}  // namespace vantrel::commands
