#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "programs/suite.h"
#include "support/workplace.h"

namespace gorvan::test {

// A number from the environment, with which a short random test is made a long one.
inline int Setting(const char* name, int usual) {
  const char* value = std::getenv(name);
  return value ? std::atoi(value) : usual;
}

// The fixture of every test that needs a screen, a keyboard or a drive. A step that does not hold, or is left
// over, fails the test with the screen printed.
class SuiteTest : public testing::Test, public Workplace {
 protected:
  Ending Run(const std::function<void()>& code, const Steps& steps) {
    const Ending ending = Play(code, steps);
    if (!ending.failure.empty()) ADD_FAILURE() << ending.failure;
    return ending;
  }

  Ending Run(Program first, const Steps& steps) {
    return Run([&] { RunPrograms(shared, first); }, steps);
  }

  // For a tool of the launcher, or any other screen that takes the shared data.
  Ending Run(void (*entry)(SharedData&), const Steps& steps) {
    return Run([&] { entry(shared); }, steps);
  }
};

}  // namespace gorvan::test
