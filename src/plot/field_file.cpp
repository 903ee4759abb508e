#include "plot/field_file.h"

namespace gorvan {
namespace {

constexpr int kMostRecords = 32767;

XY ReadPosition(ItemReader& reader) { return {reader.StrictNumber(), reader.StrictNumber()}; }

// A comment may follow the last item of a record, with or without a comma; but a number behind a comma is an
// item left over, as in "-0,4,0,0" for the point -0.4, 0.
int ReadLastItem(ItemReader& reader, int most) {
  const std::string item = reader.Text();
  const std::size_t comment = item.find_first_of(" \t';");
  const int value = reader.WholeNumber(item.substr(0, comment), 0, most);
  if (comment != std::string::npos) {
    reader.SkipRestOfLine();
  } else if (reader.SkipComment() > 0) {
    reader.Fail(kItemsLeftOver);
  }
  return value;
}

TextDirection ReadDirection(ItemReader& reader) {
  const int code = ReadLastItem(reader, 9);
  return code <= static_cast<int>(TextDirection::Downward) ? static_cast<TextDirection>(code)
                                                           : TextDirection::Normal;
}

FieldSection ReadSection(ItemReader& reader) {
  const int vertexCount = reader.Integer(0, kMostRecords);
  const int labelCount = ReadLastItem(reader, kMostRecords);
  FieldSection section;
  for (int i = 0; i < vertexCount; ++i)
    section.vertices.push_back({ReadPosition(reader), ReadLastItem(reader, 10)});
  for (int i = 0; i < labelCount; ++i)
    section.labels.push_back({reader.Text(), ReadPosition(reader), ReadDirection(reader)});
  return section;
}

}  // namespace

FieldSection ReadFieldSection(ItemReader& reader, std::string_view key) {
  while (!reader.AtEnd()) {
    const bool wanted = reader.Line() == key;
    FieldSection section = ReadSection(reader);
    if (wanted) return section;
  }
  reader.Fail("The file ends without that section.");
}

}  // namespace gorvan
