/*
 * Checks the status text for three known codes and for 299, which has no canonical phrase and gets
 * the placeholder.
 */
#include "gemini/status_text.h"

#include <gtest/gtest.h>

namespace vantrel::gemini {
namespace {

TEST(StatusText, CodeAndCanonicalReason) {
  EXPECT_EQ(describe_status(429), "429 Too Many Requests");
  EXPECT_EQ(describe_status(404), "404 Not Found");
  EXPECT_EQ(describe_status(503), "503 Service Unavailable");
  EXPECT_EQ(describe_status(299), "299 <unknown status code>");
}

}  // namespace
}  // namespace vantrel::gemini
