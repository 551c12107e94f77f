/*
 * Builds the fallback page as one HTML string, with the styles inline so that it loads nothing
 * else, and puts the escaped page address into the link.
 */
#include "shell/error_page.h"

namespace vantrel::shell {

std::string web_process_error_page(std::string_view page_url) {
  std::string url;
  // Each input character is looked at once, so the ampersands written here are not escaped again:
  // a&b becomes a&amp;b. A double quote must be escaped because it would end the href attribute.
  for (char c : page_url) {
    if (c == '&') url += "&amp;";
    else if (c == '"') url += "&quot;";
    else if (c == '<') url += "&lt;";
    else url += c;
  }
  // The first literal ends with the opening quote of href and the second begins with the closing
  // one, so the escaped address sits exactly between them.
  return R"(<!doctype html>
<html lang="en"><head><meta charset="utf-8"><title>Vantrel</title>
<style>
  html, body { margin: 0; height: 100%; }
  body { display: flex; align-items: center; justify-content: center; background: #fffbeb; color: #92400e;
         font-family: "Helvetica Neue", Helvetica, Arial, sans-serif; }
  main { max-width: 32rem; padding: 2rem; border: 1px solid #fde68a; border-radius: 0.75rem; background: #fef3c7; }
  h1 { margin-top: 0; font-size: 1.5rem; }
  a { display: inline-block; margin-top: 1rem; padding: 0.6rem 1.4rem; border-radius: 0.5rem; background: #4f46e5;
      color: #fff; font-weight: 600; text-decoration: none; }
</style></head>
<body><main id="web-process-error">
<h1>Vantrel stopped working</h1>
<p>The window's page ended unexpectedly several times in a short while, so it was not started again.
Your settings are kept; the report that was on screen is gone.</p>
<a id="try-again" href=")" +
         url + R"(">Try again</a>
</main></body></html>
)";
}

}  // namespace vantrel::shell
