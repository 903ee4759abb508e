// The one-line input field.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "console/number_text.h"
#include "platform/key.h"
#include "platform/video.h"

namespace gorvan {

enum class FieldKind {
  Text,
  Capitals,
  Number,  // admits digits, signs, the point, the comma and the exponent letter, and beeps at any other
};

struct FieldLayout {
  int row, col, width;
  FieldKind kind = FieldKind::Text;
  Attr editColour = 0x70;
  Attr doneColour = 0x07;
  bool typingReplaces = false;  // a character typed as the very first key clears the field
};

struct FieldResult {
  std::string text;  // without trailing blanks
  Key key;           // the key that ended the editing; the character itself when the last cell was typed into

  bool Cancelled() const { return key == Key::Esc; }
  float Number() const { return LeadingNumber(text); }
};

// A field that can be left and taken up again with its cursor and its insert mode as they were.
class Field {
 public:
  // The text is cut or padded to the field's width.
  Field(std::string_view text, const FieldLayout& layout);

  // Edits until a key ends it, starting where the cursor was left or at a screen column.
  FieldResult Edit();
  FieldResult EditFromColumn(int col);

 private:
  bool Apply(Key key);  // false when the key ends the editing
  bool Type(char c);
  void DeleteAtCursor();

  FieldLayout layout_;
  std::string initial_;
  std::string text_;
  int at_ = 0;
  bool inserting_;
  bool untouched_ = true;
};

// A field of the kind Number is edited as EditNumberField does.
FieldResult EditField(std::string_view text, const FieldLayout& layout);

// A field from which a number is read, whatever characters it admits. It is left with a plain number, blank
// or as it was offered; anything else beeps, and the field is taken up again to be corrected, so that "5-3"
// never passes for 5. Esc leaves it as it is when it holds a number or nothing, and else as it was offered.
FieldResult EditNumberField(std::string_view text, const FieldLayout& layout);

struct EditedNumber {
  float value;
  bool cancelled;
  bool blank;
};

// A field that offers a number in its shortest form. Left unchanged, it gives back that very number, also
// when the field is too short for all its digits.
EditedNumber EditNumber(float offered, const FieldLayout& layout);

}  // namespace gorvan
