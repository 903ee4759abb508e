#include "console/field_editor.h"

#include <algorithm>

#include "console/equipment.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "console/speaker.h"
#include "console/text.h"
#include "platform/machine.h"

namespace gorvan {
namespace {

CursorShape EditingShape(bool inserting) {
  const Adapter adapter = DetectAdapter();
  if (adapter == Adapter::Monochrome || adapter == Adapter::Hercules) return {inserting ? 6 : 12, 13};
  return {inserting ? 3 : 6, 7};
}

}  // namespace

Field::Field(std::string_view text, const FieldLayout& layout)
    : layout_(layout),
      initial_(Fit(layout.kind == FieldKind::Capitals ? Upper(text) : text, layout.width)),
      text_(initial_),
      inserting_(ThisMachine().video.cursor.shape.IsBlock()) {}

FieldResult Field::EditFromColumn(int col) {
  at_ = std::max(std::min(col - layout_.col, layout_.width - 1), 0);
  return Edit();
}

FieldResult Field::Edit() {
  if (text_.empty()) return {"", Key::Enter};
  Cursor& cursor = ThisMachine().video.cursor;
  const CursorShape shapeFound = cursor.shape;
  Key key{};
  for (bool editing = true; editing; untouched_ = false) {
    PrintAt(text_, layout_.row, layout_.col, layout_.editColour);
    cursor = {layout_.row, layout_.col + at_, true, EditingShape(inserting_)};
    key = ReadKey();
    editing = Apply(key);
  }
  cursor.visible = false;
  cursor.shape = shapeFound;
  PrintAt(text_, layout_.row, layout_.col, layout_.doneColour);
  return {TrimRight(text_), key};
}

bool Field::Apply(Key key) {
  const int last = layout_.width - 1;
  if (key >= Key::Space) return Type(layout_.kind == FieldKind::Capitals ? CapitalOf(key) : CharOf(key));
  if (key == Key::Backspace && at_ > 0) {
    --at_;
    DeleteAtCursor();
  } else if (key == Key::Left && at_ > 0) {
    --at_;
  } else if (key == Key::Right && at_ < last) {
    ++at_;
  } else if (key == Key::Del) {
    DeleteAtCursor();
  } else if (key == Key::Home) {
    at_ = 0;
  } else if (key == Key::End) {
    at_ = std::min(StringLength(TrimRight(text_)), last);
  } else if (key == Key::Ins) {
    inserting_ = !inserting_;
  } else if (key == AltKey('C')) {
    text_ = Blanks(layout_.width);
    at_ = 0;
  } else if (key == AltKey('R')) {
    text_ = initial_;
  } else {
    return false;
  }
  return true;
}

bool Field::Type(char c) {
  // A comma stays, for "7,25" must be corrected and not pass for 725; any other character only beeps.
  if (layout_.kind == FieldKind::Number &&
      std::string_view("0123456789+-.,Ee").find(c) == std::string_view::npos) {
    PlayTune(kWarningTune);
    return true;
  }
  if (layout_.typingReplaces && untouched_) text_ = Blanks(layout_.width);
  if (inserting_) std::shift_right(text_.begin() + at_, text_.end(), 1);
  text_[at_] = c;
  if (at_ == layout_.width - 1) return false;
  ++at_;
  return true;
}

void Field::DeleteAtCursor() { text_.erase(at_, 1).push_back(' '); }

FieldResult EditField(std::string_view text, const FieldLayout& layout) {
  return layout.kind == FieldKind::Number ? EditNumberField(text, layout) : Field(text, layout).Edit();
}

FieldResult EditNumberField(std::string_view text, const FieldLayout& layout) {
  Field field(text, layout);
  const std::string offered = TrimRight(Fit(text, layout.width));
  for (;;) {
    FieldResult result = field.Edit();
    const std::string typed = TrimBoth(result.text);
    if (typed.empty() || result.text == offered || ParseNumber(typed)) return result;
    if (result.Cancelled()) {  // nothing typed is kept, for whoever reads the field whatever key left it
      PrintAt(Fit(text, layout.width), layout.row, layout.col, layout.doneColour);
      return {offered, result.key};
    }
    PlayTune(kWarningTune);
  }
}

EditedNumber EditNumber(float offered, const FieldLayout& layout) {
  const std::string shown = LeftPart(Shortest(offered, layout.width), layout.width);
  const FieldResult field = EditNumberField(shown, layout);
  return {field.text == shown ? offered : field.Number(), field.Cancelled(), field.text.empty()};
}

}  // namespace gorvan
