// The default window icon: 32 x 32 RGBA, drawn at compile time.
#pragma once

#include <array>
#include <cstdint>

namespace vantrel::manifest {

inline constexpr std::uint32_t kWindowIconSize = 32;
using WindowIconPixels = std::array<std::uint8_t, kWindowIconSize * kWindowIconSize * 4>;

// A white "V" on a dark-blue rounded square with white corners; every pixel opaque.
const WindowIconPixels& default_window_icon_rgba();

}  // namespace vantrel::manifest
