// Server-sent-event lines of a streamed-generation response. Pure: no I/O.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel::gemini {

// Holds raw bytes until their line feed arrives, so a character split across chunks
// is decoded whole. A carriage return alone ends no line.
class LineBuffer {
 public:
  void append(std::string_view bytes);
  // The next complete line, without its line feed; none until one is complete.
  std::optional<std::string> take_line();

 private:
  std::string bytes_;
  std::size_t start_ = 0;  // bytes before start_ are already taken
};

// What one line of the stream says.
struct LineOutcome {
  std::vector<std::string> texts;    // non-empty texts of the first candidate, thoughts left out
  bool finished = false;             // a finish reason other than "OTHER"
  std::optional<std::string> error;  // the service reported an error in the stream
};

// Lines that are not "data: " lines, or whose JSON does not parse, say nothing.
LineOutcome read_event_line(std::string_view raw_line);

}  // namespace vantrel::gemini
