// The vantrel:// scheme handler.
#include "shell/gtk/asset_scheme.h"

#include <libsoup/soup.h>

#include <string>
#include <variant>

#include "manifest/asset_server.h"
#include "shell/gtk/gobject_ptr.h"
#include "shell/navigation.h"

namespace vantrel::shell::gtk {

namespace {

// Finishes the request, so the caller must return without answering it again. The text is copied
// into the error, which is freed on return.
void fail(WebKitURISchemeRequest* request, const std::string& text) {
  GErrorPtr error(g_error_new_literal(g_quark_from_static_string("vantrel-assets"), 404, text.c_str()));
  webkit_uri_scheme_request_finish_error(request, error.get());
}

// Answers one request, either through fail() or with a full response at the end. data is the table
// given to register_asset_scheme.
void on_request(WebKitURISchemeRequest* request, gpointer data) {
  const auto* table = static_cast<const manifest::EmbeddedAssetTable*>(data);
  const char* uri = webkit_uri_scheme_request_get_uri(request);
  if (!uri || !is_app_origin(uri)) return fail(request, "unknown origin");
  const char* path = webkit_uri_scheme_request_get_path(request);

  // A null path becomes the empty string, and serve() decides what that means.
  auto result = manifest::serve(*table, path ? path : "", kAppOrigin);
  if (auto* error = std::get_if<manifest::AssetError>(&result)) return fail(request, error->text);
  auto& response = std::get<manifest::AssetResponse>(result);

  // Copies the body, because the stream may still be read after this function returns and result
  // is gone.
  GBytes* bytes = g_bytes_new(response.body.data(), response.body.size());
  GObjectPtr<GInputStream> stream(g_memory_input_stream_new_from_bytes(bytes));
  // The stream holds its own reference to the bytes, so ours can be dropped here.
  g_bytes_unref(bytes);
  GObjectPtr<WebKitURISchemeResponse> reply(
      webkit_uri_scheme_response_new(stream.get(), static_cast<gint64>(response.body.size())));
  webkit_uri_scheme_response_set_status(reply.get(), static_cast<guint>(response.status), nullptr);
  webkit_uri_scheme_response_set_content_type(reply.get(), response.content_type.c_str());
  // The response takes the headers over.
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  // Appending keeps both values when a header name occurs twice; replacing would keep only the
  // last.
  for (const auto& [name, value] : response.headers) soup_message_headers_append(headers, name.c_str(), value.c_str());
  webkit_uri_scheme_response_set_http_headers(reply.get(), headers);
  webkit_uri_scheme_request_finish_with_response(request, reply.get());
}

}  // namespace

// The table is passed on as a bare pointer with no destroy callback, so it must stay alive for as
// long as the context can serve requests.
void register_asset_scheme(WebKitWebContext* context, const manifest::EmbeddedAssetTable* table) {
  // The const is cast away only to fit the untyped data argument; on_request casts it back and
  // does not write to the table.
  webkit_web_context_register_uri_scheme(context, kAppScheme, on_request, const_cast<manifest::EmbeddedAssetTable*>(table),
                                         nullptr);
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  // Pages of the scheme then count as a secure context, like https pages. The next call lets the
  // scheme take part in cross-origin requests.
  webkit_security_manager_register_uri_scheme_as_secure(security, kAppScheme);
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, kAppScheme);
}

}  // namespace vantrel::shell::gtk
