// The PC's screen as the dots that a monitor would show.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/video.h"

namespace gorvan {

struct WindowPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> dots;  // 0xRRGGBB, rows from the top
};

// Whether anything on the screen blinks: the cursor, or a character.
bool Blinks(const Video& video);

// `lit` is the phase in which what blinks is seen.
WindowPicture PictureForWindow(const Video& video, bool lit);

// Whole rows of a scaled picture.
struct Band {
  int top = 0;
  std::vector<std::uint32_t> dots;
};

// Of `after` scaled to a size, the rows that may differ from `before`. Dots stay sharp squares, and are
// blended only where the edge between two falls within a pixel.
Band ScaleChanges(const WindowPicture& before, const WindowPicture& after, int width, int height);

}  // namespace gorvan
