/*
 * Walks through the bytes of a .PIC file record by record and sorts them into lines, polygons and
 * texts. The pen position and the colour carry over from record to record, and a shape takes the
 * values in force when it begins. Whatever does not fit the format ends the decoding with an
 * exception.
 */
#include "support/pic_decoder.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace gorvan::test {

Point PicPicture::Stroke::Middle() const {
  const auto [left, right] = std::ranges::minmax(points, {}, &Point::x);
  const auto [bottom, top] = std::ranges::minmax(points, {}, &Point::y);
  return {(left.x + right.x) / 2, (bottom.y + top.y) / 2};
}

const PicPicture::Text& PicPicture::Find(std::string_view text) const {
  const auto found = std::ranges::find(texts, text, &Text::text);
  if (found == texts.end()) throw std::runtime_error("the picture has no text " + std::string(text));
  return *found;
}

PicPicture DecodePic(std::string_view bytes) {
  constexpr std::string_view kHeader("\x01\0\0\0\x01\0\x08\0\x44\0\0\0\0\x0C\x7F\x09\x06", 17);
  if (!bytes.starts_with(kHeader)) throw std::runtime_error("not a .PIC header");
  std::size_t at = kHeader.size();
  const auto byte = [&] { return static_cast<unsigned char>(bytes.at(at++)); };
  const auto word = [&] {
    const int high = byte();
    // High byte first, and signed: FF FE is -2, not 65534.
    return int{static_cast<std::int16_t>(high << 8 | byte())};
  };
  const auto point = [&] { return Point{word(), word()}; };

  PicPicture picture;
  Point pen;
  int colour = 0;
  for (int record = byte(), last = 0; record != 0x60; last = record, record = byte()) {
    if (record == 0xA0) {
      pen = point();
    } else if (record == 0xA2) {
      // Just an unbroken run of these records extends a stroke. After a change of colour the next
      // one starts a new stroke from the pen, so that each stroke has one colour.
      if (last != 0xA2) picture.lines.push_back({{pen}, colour});
      picture.lines.back().points.push_back(pen = point());
    } else if (record == 0xA8) {
      const int code = byte();
      picture.texts.push_back({"", pen, code / 16, code % 16, colour});
      while (const int c = byte()) picture.texts.back().text += static_cast<char>(c);
    } else if (record == 0xAC) {
      point();
    } else if (record / 16 == 0xB) {
      colour = record % 16;
    } else if (record == 0xD0) {
      // The count byte is one less than the number of corners: 3 means 4.
      picture.polygons.push_back({std::vector<Point>(byte() + 1), colour});
      std::ranges::generate(picture.polygons.back().points, point);
    } else {
      throw std::runtime_error("unknown record " + std::to_string(record));
    }
  }
  if (at != bytes.size()) throw std::runtime_error("bytes after the end record");
  return picture;
}

}  // namespace gorvan::test
