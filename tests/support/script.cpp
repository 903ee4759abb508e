/*
 * Builds scripts that play the user: a Step is a flat list of actions, which ScriptedHost performs
 * in turn when the program waits. An action may hand over an event, which ends the wait, or merely
 * look at the screen and let the next action follow. Building a step performs none of its actions.
 */
#include "support/script.h"

#include "platform/exit.h"
#include "platform/machine.h"

namespace gorvan::test {
namespace {

using Outcome = Action::Outcome;

Step Give(std::string description, Event given) {
  return Action{std::move(description), [given](std::optional<Event>& event) {
                  event = given;
                  return Outcome::Done;
                }};
}

Step Expect(std::string description, std::function<bool()> holds) {
  return Action{std::move(description),
                [holds](std::optional<Event>&) { return holds() ? Outcome::Done : Outcome::Failed; }};
}

// A menu keeps the cursor on its highlighted item, which reaches as far as the highlight's colour.
std::string HighlightedItem() {
  const Cursor& cursor = ThisMachine().video.cursor;
  // Columns count from 1, and end stops one past the highlight: for columns 5 to 12 it stops at
  // 13, and substr(4, 8) takes the eight characters.
  int end = cursor.col;
  while (end < 80 && AttrAt(cursor.row, end) == AttrAt(cursor.row, cursor.col)) ++end;
  return RowText(cursor.row).substr(cursor.col - 1, end - cursor.col);
}

}  // namespace

Step::Step(Key key) : Step(Give("key " + std::to_string(static_cast<int>(key)), key)) {}

Step::Step(const std::vector<Step>& steps) {
  for (const Step& step : steps) actions.insert(actions.end(), step.actions.begin(), step.actions.end());
}

std::string RowText(int row) {
  std::string text;
  for (const Cell cell : ThisMachine().video.Row(row)) text += cell.ch;
  return text;
}

Attr AttrAt(int row, int col) { return ThisMachine().video.Row(row)[col - 1].attr; }

std::string ScreenText() {
  const Video& video = ThisMachine().video;
  std::string text;
  for (int row = 1; row <= video.rows(); ++row) text += RowText(row) + '\n';
  for (const Lettering& lettering : video.letterings()) text += lettering.text + '\n';
  return text;
}

Step Type(std::string_view text) {
  Steps keys;
  for (const char c : text)
    keys.push_back(Give(std::string("typing '") + c + "' of " + std::string(text), CharKey(c)));
  return keys;
}

Step Paste(std::string_view text) {
  Step keys = Type(text);
  // The first key is left out, so a poll with a zero timeout does not get it; the others answer
  // such a poll too.
  for (std::size_t i = 1; i < keys.actions.size(); ++i) keys.actions[i].typedAhead = true;
  return keys;
}

Step Times(int count, const Step& step) { return Steps(count, step); }

Step Fill(std::string_view text) { return {AltKey('C'), Type(text), Key::Enter}; }

Step Choose(std::string_view text) {
  // The count of moves lives in the closure, which the host puts back at the front of its queue
  // after Again. Each call compares one item: 399 misses send Down, and the 400th fails, which
  // ends a search for a text that the menu lacks.
  const auto seek = [text = std::string(text), moves = 0](std::optional<Event>& event) mutable {
    constexpr int kLongestSearch = 400;
    const bool found = HighlightedItem().find(text) != std::string::npos;
    event = found ? Key::Enter : Key::Down;
    return found ? Outcome::Done : ++moves < kLongestSearch ? Outcome::Again : Outcome::Failed;
  };
  return {Key::Home, Action{"choosing " + std::string(text), seek}};
}

Step Open(std::string_view name) { return {Sees("for default data directory"), Key::Enter, Choose(name)}; }

Step SaveAs(std::string_view name) {
  // Without an event the same wait goes straight on to the next key, so Esc is sent only when the
  // prompt is not on the screen.
  const auto leaveList = [](std::optional<Event>& event) {
    if (ScreenText().find("Enter Filename:") == std::string::npos) event = Key::Esc;
    return Outcome::Done;
  };
  return {Sees("for default data directory"), Key::Enter, Action{"leaving the list", leaveList}, Type(name),
          Key::Enter};
}

Step Sees(std::string_view text) {
  return Expect("seeing " + std::string(text),
                [text = std::string(text)] { return ScreenText().find(text) != std::string::npos; });
}

Step SeesNo(std::string_view text) {
  return Expect("not seeing " + std::string(text),
                [text = std::string(text)] { return ScreenText().find(text) == std::string::npos; });
}

Step SeesAt(int row, int col, std::string_view text) {
  return Expect(
      "seeing at row " + std::to_string(row) + ", column " + std::to_string(col) + ": " + std::string(text),
      [=, text = std::string(text)] { return RowText(row).substr(col - 1).starts_with(text); });
}

Step Do(std::function<void()> code) {
  return Expect("the test's own code", [code] {
    code();
    return true;
  });
}

// An empty Key is a signal to the host, which turns it into an expired timeout; the program never
// receives it.
Step TimePasses() { return Give("time passing", Key{}); }

Step Mouse(int row, int col, int buttons) {
  // Eight units to a cell, counted from 0: row 3, column 10 gives (72, 16).
  return Give("the mouse", Pointer{(col - 1) * 8, (row - 1) * 8, buttons});
}

Step CloseWindow() {
  return Do([] { throw Interrupted{}; });
}

}  // namespace gorvan::test
