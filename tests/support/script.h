// A visit to the suite, written down: keys to press and things that must be so when the program next waits.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host.h"

namespace gorvan::test {

struct Action {
  enum class Outcome { Done, Again, Failed };

  std::string description;
  // May hand the program an event. `Again` asks to be called once more when the program next waits.
  std::function<Outcome(std::optional<Event>& event)> perform;
  bool typedAhead = false;  // its key is there whether or not the program waits for one
};

struct Step {
  Step(Key key);
  Step(Action action) : actions{std::move(action)} {}
  Step(std::initializer_list<Step> steps) : Step(std::vector(steps)) {}
  Step(const std::vector<Step>& steps);

  std::vector<Action> actions;
};

using Steps = std::vector<Step>;

// The screen as text, a line for each row; a graphics screen is followed by its labels, a line each.
std::string ScreenText();
std::string RowText(int row);
Attr AttrAt(int row, int col);

Step Type(std::string_view text);

// All the keys at once: those after the first wait in the host, as they do in a terminal.
Step Paste(std::string_view text);

Step Times(int count, const Step& step);

// Empties the field that is being edited, types the text and presses Enter.
Step Fill(std::string_view text);

// Moves the highlight of the menu to the first item that holds the text, and presses Enter.
Step Choose(std::string_view text);

// At the file chooser's first screen: takes a file of the data directory, or types a new name (without its
// extension, and of at most seven characters, since the eighth ends the field by itself).
Step Open(std::string_view name);
Step SaveAs(std::string_view name);

Step Sees(std::string_view text);
Step SeesNo(std::string_view text);
Step SeesAt(int row, int col, std::string_view text);

// Runs any code, such as expectations of the test's own, while the program waits.
Step Do(std::function<void()> code);

// Lets a wait that has a timeout run out.
Step TimePasses();

Step Mouse(int row, int col, int buttons);

// Ends the run from outside, as closing the window does.
Step CloseWindow();

}  // namespace gorvan::test
