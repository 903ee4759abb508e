// The host's file descriptors.
#pragma once

#include <functional>
#include <string_view>

namespace gorvan {

// Closes its descriptor when it goes. A negative number stands for none.
class Descriptor {
 public:
  explicit Descriptor(int number) : number_(number) {}
  ~Descriptor() { Close(); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int number() const { return number_; }

  // False on a failure, which may be that of an earlier write.
  bool Close();

 private:
  int number_;
};

// False on a failure.
bool WriteAll(int file, std::string_view bytes);

// Runs `work` with the standard error stream sent nowhere, for the display and sound libraries, which
// complain there at length when they find no display or no card.
void WithoutComplaints(const std::function<void()>& work);

}  // namespace gorvan
