// make_symbols symbols.txt GV-SYM.BIN
// Turns the pictures of the plot symbols into their file: a byte a pixel, by symbol, by row from the top and
// by column from the right.
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  constexpr std::size_t kSymbols = 15, kPerBand = 5, kSize = 7, kPitch = 9;
  if (argc != 3) return 2;
  std::ifstream in(argv[1]);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with('#') || line.starts_with('.')) lines.push_back(line);
  }
  if (lines.size() != kSymbols / kPerBand * kSize) {
    std::cerr << argv[1] << ": three bands of seven lines are expected\n";
    return 1;
  }
  std::ofstream out(argv[2], std::ios::binary);
  for (std::size_t symbol = 0; symbol < kSymbols; ++symbol) {
    for (std::size_t row = 0; row < kSize; ++row) {
      const std::string& line = lines[symbol / kPerBand * kSize + row];
      for (std::size_t col = 0; col < kSize; ++col)
        out.put(line.at(symbol % kPerBand * kPitch + kSize - 1 - col) == '#');
    }
  }
  return out.flush() ? 0 : 1;
}
