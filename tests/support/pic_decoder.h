// A .PIC file taken apart again.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/video.h"

namespace gorvan::test {

struct PicPicture {
  struct Stroke {
    std::vector<Point> points;  // a move and the lines that follow it, or the corners of a filled polygon
    int colour;

    Point Middle() const;  // of the bounding box
  };
  struct Text {
    std::string text;
    Point at;
    int direction, align, colour;
  };

  std::vector<Stroke> lines;
  std::vector<Stroke> polygons;
  std::vector<Text> texts;

  // Throws when there is no such text.
  const Text& Find(std::string_view text) const;
};

// Throws when the header is wrong, a record is unknown or cut short, or the end record is not the last byte.
PicPicture DecodePic(std::string_view bytes);

}  // namespace gorvan::test
