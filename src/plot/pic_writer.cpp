/*
 * Builds a .PIC file in memory as a string of records, each an opcode byte followed by its
 * operands. The constructor puts in the header, the drawing calls append in the order in which
 * they are made, and Finished returns the bytes with the end record. Position and colour are state
 * that carries over from record to record, so the order of calls matters.
 */
#include "plot/pic_writer.h"

#include <algorithm>
#include <vector>

#include "console/text.h"

namespace gorvan {
namespace {

enum Record {
  kMove = 0xA0,
  // A line has only its end point and starts at the current position, so a kMove or another kLine
  // must come before it.
  kLine = 0xA2,
  kText = 0xA8,
  kTextSize = 0xAC,
  // The colour number is added to this opcode, so the record is a single byte.
  kColour = 0xB0,
  kFilledPolygon = 0xD0,
  kEnd = 0x60
};

constexpr unsigned char kHeader[] = {0x01, 0, 0, 0, 0x01, 0,    0x08, 0,   0x44,
                                     0,    0, 0, 0, 0x0C, 0x7F, 0x09, 0x06};

// A filled outline is left open, while a stroke that closes repeats its first point. Half-filled
// symbols have both: the polygon for one half and a stroke round the other.
struct Shape {
  std::vector<Point> filled;
  std::vector<std::vector<Point>> strokes{};
};

// The small symbols, about their middle.
constexpr int A = 14, B = 6;
// clang-format off
const Shape kShapes[kLastSymbol] = {
    {{}, {{{-A, B}, {-B, A}, {B, A}, {A, B}, {A, -B}, {B, -A}, {-B, -A}, {-A, -B}, {-A, B}}}},    // octagons
    {{{B, A}, {A, B}, {A, -B}, {B, -A}, {-B, -A}}, {{{-B, -A}, {-A, -B}, {-A, B}, {-B, A}, {B, A}}}},
    {{{-A, B}, {-B, A}, {B, A}, {A, B}, {A, -B}, {B, -A}, {-B, -A}, {-A, -B}}},
    {{}, {{{-A, -A}, {A, -A}, {A, A}, {-A, A}, {-A, -A}}}},                                       // squares
    {{{A, A}, {A, -A}, {-A, -A}}, {{{-A, -A}, {-A, A}, {A, A}}}},
    {{{-A, -A}, {A, -A}, {A, A}, {-A, A}}},
    {{}, {{{0, A}, {A, -A}, {-A, -A}, {0, A}}}},                                                  // triangles
    {{{0, A}, {A, -A}, {-A, -A}}},
    {{}, {{{0, -A}, {-A, A}, {A, A}, {0, -A}}}},
    {{{0, -A}, {-A, A}, {A, A}}},
    {{}, {{{-A, A}, {A, -A}}, {{-A, -A}, {A, A}}, {{-A, 0}, {A, 0}}, {{0, A}, {0, -A}}}},         // crosses
    {{}, {{{-A, A}, {A, -A}}, {{-A, -A}, {A, A}}}},
    {{}, {{{-A, 0}, {A, 0}}, {{0, A}, {0, -A}}}},
    {{}, {{{-A, 0}, {0, A}, {A, 0}, {0, -A}, {-A, 0}}}},                                          // diamonds
    {{{-A, 0}, {0, A}, {A, 0}, {0, -A}}},
};
// clang-format on

}  // namespace

PicWriter::PicWriter(const DisplaySettings& display)
    : display_(display),
      bytes_(std::begin(kHeader), std::end(kHeader)),
      ownColour_(display.picColour),
      colour_(display.picColour) {}

// The end record goes on a copy, so bytes_ stays open for more records.
std::string PicWriter::Finished() const { return bytes_ + static_cast<char>(kEnd); }

// High byte first, in two bytes: 3200 is 0x0C80 and is written as 0C 80.
void PicWriter::Words(Point point) {
  for (const int word : {point.x, point.y}) {
    Byte(word >> 8);
    Byte(word);
  }
}

void PicWriter::Begin(int colour) {
  ownColour_ = colour;
  PicSetColour(colour);
  PicTextSize();
}

void PicWriter::PicSetColour(int colour) {
  colour_ = std::clamp(colour, 0, kLastColour);
  Byte(kColour + colour_);
}

void PicWriter::UseOwnColour() {
  if (colour_ != ownColour_) PicSetColour(ownColour_);
}

void PicWriter::PicTextSize(int width, int height) {
  Byte(kTextSize);
  Words({width, height});
}

void PicWriter::MoveTo(Point to) {
  Byte(kMove);
  Words(to);
}

void PicWriter::PicLineTo(Point to) {
  Byte(kLine);
  Words(to);
}

void PicWriter::Line(Point from, Point to) {
  MoveTo(from);
  PicLineTo(to);
}

// The count byte holds one less than the number of corners, so there must be 1 to 256 of them.
void PicWriter::PicPolygonFilled(std::span<const Point> corners) {
  Byte(kFilledPolygon);
  Byte(static_cast<int>(corners.size()) - 1);
  for (const Point corner : corners) Words(corner);
}

void PicWriter::PicText(Point at, std::string_view text, PicAlign align, TextDirection direction) {
  MoveTo(at);
  Byte(kText);
  // The direction takes the upper four bits and the alignment the lower four, for instance 5 for
  // TopLeft.
  Byte(static_cast<int>(direction) * 16 + static_cast<int>(align));
  // A zero byte ends the text, so one inside it is replaced by a space.
  for (const char c : text) Byte(c == '\0' ? ' ' : c);
  Byte(0);
}

void PicWriter::PicSymbol(Point at, int symbol, int colour, SymbolSize size) {
  if (symbol < 1 || symbol > kLastSymbol) return;
  // The screen's plot colour stands for the diagram's own colour here, which Begin may have set to
  // another number.
  if (colour == display_.plotColour) {
    UseOwnColour();
  } else {
    PicSetColour(colour);
  }
  // Doubling takes the widest shapes from 28 units across to 56.
  const int scale = size == SymbolSize::AsChosen && display_.largePicSymbols ? 2 : 1;
  const auto placed = [&](Point p) { return Point{at.x + scale * p.x, at.y + scale * p.y}; };

  const Shape& shape = kShapes[symbol - 1];
  std::vector<Point> corners = shape.filled;
  std::ranges::transform(corners, corners.begin(), placed);
  if (!corners.empty()) PicPolygonFilled(corners);
  for (const auto& stroke : shape.strokes) {
    MoveTo(placed(stroke.front()));
    for (const Point p : std::span(stroke).subspan(1)) PicLineTo(placed(p));
  }
}

void PicWriter::Label(Point at, std::string_view text, TextDirection direction) {
  PicText(at, text, PicAlign::TopLeft, direction);
}

void PicWriter::LabelLeftOf(Point at, std::string_view text) { PicText(at, text, PicAlign::TopRight); }

void PicWriter::Sample(Point at, const SampleHeader& header, SymbolSize size) {
  PicSymbol(at, header.symbol, header.colour, size);
  if (!header.nameFlag) return;
  PicSetColour(header.colour);
  constexpr int kGap = 30;
  // A name of 10 letters needs 30 + 600 units, so it goes to the right of points up to x = 2570
  // and to the left beyond that.
  if (const std::string name = TrimBoth(header.name); FitsPic(at.x + kGap, name)) {
    PicText({at.x + kGap, at.y}, name, PicAlign::Left);
  } else {
    PicText({at.x - kGap, at.y}, name, PicAlign::Right);
  }
}

}  // namespace gorvan
