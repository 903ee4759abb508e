/*
 * Lets the user edit one sample's texts and marker on a copy of its header. Run shows the copy,
 * asks whether anything is to change and makes a pass through the fields, over and over, until the
 * user wants no more changes or presses Esc in a field; Enter then accepts the copy and Esc drops
 * it. EditSampleHeader stores the result and notes an edit only if it differs from the old header.
 */
#include "editor/header_editor.h"

#include <array>

#include "console/text.h"
#include "core/data/data_file.h"
#include "core/screens/symbol_screens.h"
#include "core/widgets/frame.h"
#include "core/widgets/message_box.h"

namespace gorvan::editor {
namespace {

// One text of the form. The member pointer lets the same table serve both for showing and for
// editing.
struct HeaderField {
  int row;
  const char* caption;
  std::string SampleHeader::*text;
};

constexpr std::array<HeaderField, 4> kFields = {{
    {6, "    Sample Name: ", &SampleHeader::name},
    {8, "Location Part A: ", &SampleHeader::locality1},
    {10, "Location Part B: ", &SampleHeader::locality2},
    {12, "      Rock Type: ", &SampleHeader::rockType},
}};

class HeaderEditor {
 public:
  HeaderEditor(EditorState& state, SampleHeader header)
      : state_(state), display_(state.shared.display), header_(std::move(header)) {
    // Without its blanks, a name made of nothing else counts as empty in Run.
    header_.name = TrimBoth(header_.name);
  }

  // The header, when it is accepted.
  std::optional<SampleHeader> Run() {
    for (bool edited = false;; edited = true) {
      Show();
      // Without a name both questions are skipped and the fields come up again; only Esc in a
      // field leads out.
      if (!header_.name.empty()) {
        if (!AskYesNo(display_, {"Any changes? (y/[n]) "}, Default::No)) break;
        // Asked from the second round on. Yes drops all edits at once, without the final Enter or
        // Esc.
        if (edited && AskYesNo(display_, {"Quit? ([y]/n) "}, Default::Yes)) return std::nullopt;
      }
      if (!EditFields()) break;
    }
    return Accepted() ? std::optional(header_) : std::nullopt;
  }

 private:
  void Show() const {
    DrawMainFrame(state_.shared, kTitle);
    for (const HeaderField& field : kFields)
      PrintAt(field.caption + header_.*field.text, field.row, 3, display_.normalAttr);
    PrintAt("         Symbol: " + FormatNumber(header_.symbol, "##"), 14, 3, display_.normalAttr);
    PrintAt("         Colour: " + FormatNumber(header_.colour, "##"), 16, 3, display_.normalAttr);
  }

  // One pass through the texts and the symbol. False when Esc has ended it.
  bool EditFields() {
    // One cell more than the text, so that a text of full length does not end its field.
    constexpr int kWidth = SampleHeader::kTextLength + 1;
    for (int at = 0; at >= 0 && at < std::ssize(kFields);) {
      std::string& text = header_.*kFields[at].text;
      const FieldResult result =
          EditField(text, TextField(display_, kFields[at].row, 20, kWidth, display_.bannerAttr));
      text = HeaderText(TrimBoth(result.text));  // whichever key ended the field
      if (result.Cancelled()) return false;
      // Skips the remaining texts and the symbol chooser, and returns to the questions in Run.
      if (result.key == Key::PgDn) return true;
      // Up in the first field gives -1, which ends the loop just as passing the last field does.
      // Both ways lead on to the marker.
      at += result.key == Key::Up ? -1 : 1;
    }
    EditMarker();
    return true;
  }

  void EditMarker() {
    PrintAt("Press ENTER or SPACE for choice", 22, 10, display_.headingAttr);
    PrintAt("Press ESC to cancel", 23, 10, display_.headingAttr);
    // Symbol and colour change together, or not at all when the chooser returns nothing.
    if (const auto marker = ChooseSymbolAndColour(display_, {header_.symbol, header_.colour})) {
      header_.symbol = marker->symbol;
      header_.colour = marker->colour;
    }
  }

  bool Accepted() const {
    const MessageBox box(display_, {"Press <ENTER> to accept ", "      <ESC> to cancel "});
    for (;;) {
      const Key key = WaitKey();
      if (key == Key::Enter || key == Key::Esc) return key == Key::Enter;
    }
  }

  EditorState& state_;
  const DisplaySettings& display_;
  SampleHeader header_;
};

}  // namespace

void EditSampleHeader(EditorState& state, SampleHeader& header) {
  auto accepted = HeaderEditor(state, header).Run();
  if (!accepted || *accepted == header) return;
  header = std::move(*accepted);
  state.shared.data.origin.Note(Edits::Samples);
}

}  // namespace gorvan::editor
