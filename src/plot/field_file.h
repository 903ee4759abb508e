// A field file holds the boundaries and labels of published diagrams, in sections:
//
//   key
//   number of points, number of labels
//   a, b, pen                for each point; pen 0 starts a new line, 1 to 10 draw in that line style
//   text, a, b, direction    for each label; a and b are its top left corner
//
// a and b are x and y in axis units or, in a triangle, the shares of the apex and of the right corner.
// Whatever follows the last item of a record on its line is a comment.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "console/item_reader.h"
#include "platform/video.h"
#include "plot/plot_record.h"

namespace gorvan {

struct FieldSection {
  struct Vertex {
    XY at;
    int pen;
  };
  struct Label {
    std::string text;
    XY at;
    TextDirection direction;
  };

  std::vector<Vertex> vertices;
  std::vector<Label> labels;
};

// The first section with the key. Throws FileError when there is none, or when the file is damaged up to its
// end.
FieldSection ReadFieldSection(ItemReader& reader, std::string_view key);

}  // namespace gorvan
