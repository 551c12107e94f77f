// The dialogs' file filters as GTK applies them: a typed path bypasses a
// filter, so the filter itself must let report.PDF through.
#include <gtest/gtest.h>

#include "shell/gtk/gobject_ptr.h"
#include "shell/gtk/gtk_dialogs.h"

namespace vantrel::shell::gtk {
namespace {

bool shows(GtkFileFilter* filter, const char* name) {
  GtkFileFilterInfo info{};
  info.contains = GTK_FILE_FILTER_DISPLAY_NAME;
  info.display_name = name;
  return gtk_file_filter_filter(filter, &info);
}

TEST(FileFilter, MatchesExtensionsInAnyLetterCase) {
  GObjectPtr<GtkFileFilter> report(
      GTK_FILE_FILTER(g_object_ref_sink(make_file_filter({"Report", {"pdf", "png", "jpg", "jpeg", "webp"}}))));
  EXPECT_STREQ(gtk_file_filter_get_name(report.get()), "Report");
  struct {
    const char* name;
    bool shown;
  } cases[] = {
      {"report.pdf", true},  {"report.PDF", true},  {"Scan.JPEG", true}, {"photo.WebP", true},
      {"image.Png", true},   {"notes.txt", false},  {"pdf", false},      {"report.pdf.txt", false},
      {"archive.jpgx", false},
  };
  for (const auto& c : cases) EXPECT_EQ(shows(report.get(), c.name), c.shown) << c.name;
}

}  // namespace
}  // namespace vantrel::shell::gtk
