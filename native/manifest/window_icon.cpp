// Draws the default window icon as constant data, so no image file has to ship.
#include "manifest/window_icon.h"

namespace vantrel::manifest {

namespace {

constexpr double kBlue[3] = {0x0B, 0x34, 0x68};
constexpr double kRadius = 6.0;         // of the square's corners
constexpr double kStrokeHalf = 2.3;     // half the width of the V's strokes
constexpr int kSamples = 4;             // per axis, for smooth edges

constexpr double sq(double v) { return v * v; }

constexpr bool inside_rounded_square(double x, double y) {
  const double n = kWindowIconSize;
  const double cx = x < kRadius ? kRadius : (x > n - kRadius ? n - kRadius : x);
  const double cy = y < kRadius ? kRadius : (y > n - kRadius ? n - kRadius : y);
  return sq(x - cx) + sq(y - cy) <= sq(kRadius);
}

// Squared distance from (px, py) to the segment (ax, ay)-(bx, by).
constexpr double segment_distance_sq(double px, double py, double ax, double ay, double bx, double by) {
  const double dx = bx - ax, dy = by - ay;
  double t = ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy);
  t = t < 0 ? 0 : (t > 1 ? 1 : t);
  return sq(px - (ax + t * dx)) + sq(py - (ay + t * dy));
}

constexpr bool on_letter(double x, double y) {
  const double limit = sq(kStrokeHalf);
  return segment_distance_sq(x, y, 9.0, 8.0, 16.0, 24.5) <= limit ||
         segment_distance_sq(x, y, 23.0, 8.0, 16.0, 24.5) <= limit;
}

constexpr WindowIconPixels draw() {
  WindowIconPixels px{};
  for (std::uint32_t row = 0; row < kWindowIconSize; ++row) {
    for (std::uint32_t col = 0; col < kWindowIconSize; ++col) {
      int blue = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          const double x = col + (sx + 0.5) / kSamples, y = row + (sy + 0.5) / kSamples;
          if (inside_rounded_square(x, y) && !on_letter(x, y)) ++blue;
        }
      }
      const double cover = static_cast<double>(blue) / (kSamples * kSamples);
      const std::size_t at = (row * kWindowIconSize + col) * 4;
      for (int c = 0; c < 3; ++c) {
        px[at + static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(255.0 + (kBlue[c] - 255.0) * cover + 0.5);
      }
      px[at + 3] = 255;
    }
  }
  return px;
}

constexpr WindowIconPixels kIcon = draw();

}  // namespace

const WindowIconPixels& default_window_icon_rgba() { return kIcon; }

}  // namespace vantrel::manifest
