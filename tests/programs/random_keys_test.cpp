// A user who presses keys at random. For a long run, set GORVAN_KEYS (their number) and GORVAN_SEED.
#include <random>

#include "console/dos.h"
#include "core/data/command_line.h"
#include "core/data/data_file.h"
#include "support/suite_test.h"

namespace gorvan::test {
namespace {

// A run makes GORVAN_KEYS / 2500 visits for each start, rounded down: 12 for the default 30,000,
// and none for fewer than 2500.
constexpr int kKeysPerVisit = 2500;

// The source of all chance in a visit: the samples, the equipment, the lead and the keys draw on
// the same generator. Within one build a seed therefore repeats its visit, but one draw more or
// less changes everything that comes after it.
class RandomUser {
 public:
  explicit RandomUser(int seed) : random_(seed) {}

  // A choice listed more than once is likelier by that much: {Down, Down, Up} gives Down two times
  // in three. The list must not be empty, since Below divides by its size.
  template <typename T>
  T OneOf(std::initializer_list<T> choices) {
    return choices.begin()[Below(static_cast<int>(choices.size()))];
  }

  int Below(int limit) { return static_cast<int>(random_() % limit); }

  // Hands out the planned phrase key by key and plans another when it runs out. Each branch of
  // Plan adds at least one key, so front() has something to return.
  Key Next() {
    if (planned_.empty()) Plan();
    const Key key = planned_.front();
    planned_.pop_front();
    return key;
  }

 private:
  // Single keys alone would seldom get past a field or to the foot of a menu, so they come in phrases.
  void Plan() {
    // Of 100 phrases about 28 walk a menu, 22 are a bare Enter, 11 an Esc, 11 a field entry, 13 a
    // letter, 12 an editing or function key and 3 an arbitrary character.
    const int kind = Below(100);
    if (kind < 28) {
      // The key is drawn once and repeated, so a walk keeps to one direction. It is 0 to 17 steps
      // long, then Enter takes the item reached.
      planned_.assign(Below(OneOf({3, 8, 18})), OneOf({Key::Down, Key::Down, Key::Up}));
      planned_.push_back(Key::Enter);
    } else if (kind < 50) {
      planned_.push_back(Key::Enter);
    } else if (kind < 61) {
      planned_.push_back(Key::Esc);
    } else if (kind < 72) {
      if (Below(4) > 0) planned_.push_back(AltKey('C'));
      for (const char c : Entry()) planned_.push_back(CharKey(c));
      planned_.push_back(Key::Enter);
    } else if (kind < 85) {
      planned_.push_back(CharKey(
          OneOf({'y', 'y', 'n', 'p', 'd', 'c', 'a', 'i', 'h', 'q', 's', 'l', 'e', 'v', 'f', 'm', 'r'})));
    } else if (kind < 97) {
      planned_.push_back(OneOf({Key::Left,
                                Key::Right,
                                Key::Up,
                                Key::Down,
                                Key::PgUp,
                                Key::PgDn,
                                Key::Home,
                                Key::End,
                                Key::Ins,
                                Key::Ins,
                                Key::Del,
                                Key::Backspace,
                                Key::Tab,
                                Key::Space,
                                Key::F1,
                                FunctionKey(1 + Below(10)),
                                Key::CtrlLeft,
                                Key::CtrlRight,
                                Key::CtrlHome,
                                Key::CtrlEnd,
                                AltKey(static_cast<char>('A' + Below(26)))}));
    } else {
      // Below(255) ends at 254, so this gives 1 to 255 and leaves out the null character.
      planned_.push_back(CharKey(static_cast<char>(1 + Below(255))));
    }
  }

  std::string Entry() {
    // Half of the entries are small whole numbers, which menus and fields are likelier to accept;
    // the rest are chosen to be awkward.
    if (Below(2) == 0) return std::to_string(Below(OneOf({4, 16, 120})));
    return OneOf({"0",      "-1",          "-9",
                  ".5",     "100",         "50",
                  "32768",  "1e38",        "-3e38",
                  "1e-40",  "99999999999", "",
                  ".",      "La",          "Sr",
                  "La/Yb",  "87Sr/86Sr",   "MgO",
                  "a\"b,c", "..\\x",       "a name that is far too long for any field of the suite"});
  }

  std::mt19937 random_;
  std::deque<Key> planned_;
};

// Samples with empty, indented and long names, and with values that are missing, negative or near
// the limits of a float. Rock types are numbers below 40, so a set of 70 samples is bound to
// repeat some.
DataSet AwkwardSamples(RandomUser& user) {
  DataSet data;
  for (int count = user.OneOf({1, 2, 25, 70}); count > 0; --count) {
    AddSample(data, user.OneOf({"", " x", "twenty characters 20"})).rockType = std::to_string(user.Below(40));
    // Variables are counted from 1, so the loop includes kVariableCount itself.
    for (int variable = 1; variable <= kVariableCount; ++variable) {
      data.analysisValues.back()[variable] =
          user.OneOf({0.0F, 0.0F, 1.0F, 7.5F, 50.0F, -2.0F, 1e-38F, 3e38F});
    }
  }
  return data;
}

// Sets up the files first and the display last. AWKWARD.ROC has to be written before the load,
// which may pick it.
void Furnish(Workplace& place, RandomUser& user) {
  for (const char* pattern : {"*.ROC", "*.NRM", "*.KD", "*.KDI", "*.PRN"}) {
    for (const auto& example : place.machine.drives.Search(std::string("C:\\") + pattern)) {
      place.WriteFile(example.name, place.ReadFile("C:\\" + example.name));
    }
  }
  place.WriteDataFile("AWKWARD.ROC", AwkwardSamples(user));
  place.WriteFile("A.CPW", "2,5\nSample,Symbol,Q,Or,Ab\none,3,10,20,0\ntwo,4,30,-5,1e30\n");
  // One visit in three begins without data. Of the others, two in three load EXAMPLE.ROC.
  if (user.Below(3) > 0) place.LoadDataFile(user.OneOf({"EXAMPLE.ROC", "EXAMPLE.ROC", "AWKWARD.ROC"}));

  const Adapter adapter = user.OneOf(
      {Adapter::VgaColour, Adapter::VgaColour, Adapter::VgaColour, Adapter::Monochrome, Adapter::Mcga});
  place.shared.display = SetUpDisplay(adapter, user.OneOf({"", "", "", "-cga", "-em -43", "-50"}));
  // Must follow SetUpDisplay, whose result replaces the whole display record and with it an
  // earlier port number.
  place.shared.display.printerPortNumber = 1;
  place.shared.debugFlag = user.Below(10) == 0;
  if (user.Below(5) == 0) place.UnplugPrinter();
}

// Chance alone seldom gets as far as a complete model or a derived variable, so some visits are led there.
Step ToMixingModel(RandomUser& user) {
  Steps steps = {Key::Space, Choose("Firrow"), Key::Space,        Choose("Change end members"),
                 Fill("A"),  Fill("B"),        Fill("87Sr/86Sr"), Fill("La/Yb")};
  for (int value = 0; value < 12; ++value)
    steps.push_back(Fill(user.OneOf({".703", "2", "50", "300", "0", "-1", "3e38"})));
  return {steps, Type("n"), Choose("Change mixing interval"), Times(3, Key::Enter),
          Choose("Display the graph")};
}

Step ToMeltingModel(RandomUser&) {
  return {Key::Space,    Choose("Hasket"),          Type("f"),
          SaveAs("RUN"), Choose("Get a Parameter"), Open("LHERZ.KDI")};
}

Step ToDerivedVariables(RandomUser& user) {
  // For each axis, End goes to the foot of the list and 0 to 11 steps up pick one of its last
  // twelve entries, where the derived variables are to be found.
  Steps steps = {Choose("X-Y and Ternary")};
  for (const char* axis : {"X element", "Y element", "Z element", "W element"})
    steps.push_back({Choose(axis), Key::End, Times(user.Below(12), Key::Up), Key::Enter, Key::Enter});
  return steps;
}

// A lead is a plain function that builds the opening steps of a visit. It takes the user even if
// it draws nothing, so that all leads fit one pointer type; the default adds no steps.
struct Start {
  const char* name;
  Program first;
  Step (*lead)(RandomUser&) = [](RandomUser&) { return Step(Steps{}); };
};

// GoogleTest finds this by argument lookup and makes the name the suffix of the test, as in
// ".../Hasket". Names must therefore be unique and hold just letters and digits.
void PrintTo(const Start& start, std::ostream* out) { *out << start.name; }

void Visit(int seed, const Start& start) {
  SCOPED_TRACE("visit " + std::to_string(seed));
  RandomUser user(seed);
  Workplace place;
  Furnish(place, user);

  int keysLeft = kKeysPerVisit;
  // The key is handed over before the count drops, so the last one is still delivered, and Done
  // then lets the script go on to CloseWindow.
  const Action press{"a random key", [&](std::optional<Event>& event) {
                       event = user.Next();
                       return --keysLeft > 0 ? Action::Outcome::Again : Action::Outcome::Done;
                     }};
  // Random keys may well quit a program, so it is started again without end. The way out is the
  // closing of the window, which is why the visit must end as interrupted and not as returned.
  const auto runAgainAndAgain = [&] {
    for (;;) RunPrograms(place.shared, start.first);
  };
  const Ending ending = place.Play(runAgainAndAgain, {start.lead(user), press, CloseWindow()});
  EXPECT_TRUE(ending.interrupted) << ending.failure;

  // Looks at all data files on both drives, those the visit saved as well as those it was given:
  // each must be readable and hold at least one sample.
  for (const std::string drive : {"C:\\", "D:\\"}) {
    for (const auto& file : place.machine.drives.Search(drive + "*.ROC")) {
      EXPECT_NO_THROW(EXPECT_GT(ReadDataFile(drive + file.name).sampleCount(), 0) << file.name);
    }
  }
}

class RandomKeys : public testing::TestWithParam<Start> {};

TEST_P(RandomKeys, NeverCrashOrLeaveADataFileThatDoesNotReadBack) {
  const int firstSeed = Setting("GORVAN_SEED", 1);
  // Each visit has its own seed, shown in the trace. A failure in "visit 17" can be repeated alone
  // with GORVAN_SEED=17 and GORVAN_KEYS=2500.
  for (int visit = 0; visit < Setting("GORVAN_KEYS", 30'000) / kKeysPerVisit; ++visit)
    Visit(firstSeed + visit, GetParam());
}

const Start kStarts[] = {
    {"Gorvan", Program::Launcher},
    {"Tessik", Program::Editor},
    {"Brenlo", Program::Discrim},
    {"Ostrel", Program::Cipw},
    {"Firrow", Program::Launcher, ToMixingModel},
    {"Hasket", Program::Launcher, ToMeltingModel},
    {"Wennet", Program::Discrim, ToDerivedVariables},
};

INSTANTIATE_TEST_SUITE_P(From, RandomKeys, testing::ValuesIn(kStarts), testing::PrintToStringParamName());

}  // namespace
}  // namespace gorvan::test
