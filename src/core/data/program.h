#pragma once

namespace gorvan {

// The four programs. The entry of each returns the one to run next.
enum class Program { Launcher, Editor, Discrim, Cipw };

}  // namespace gorvan
