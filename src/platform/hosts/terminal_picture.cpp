#include "platform/hosts/terminal_picture.h"

#include <algorithm>
#include <string>

#include "platform/codepage.h"

namespace gorvan {
namespace {

using Row = std::vector<TerminalCell>;

constexpr char32_t kBrailleBlank = 0x2800;
constexpr int kLineColour = TerminalCell{}.foreground;

TerminalCell FromCell(Cell cell) {
  return {ToUnicode(cell.ch), cell.attr & 15, cell.attr >> 4 & 7, (cell.attr & 0x80) != 0};
}

bool IsBlank(std::span<const Cell> row) {
  return std::ranges::all_of(row, [](Cell cell) { return cell.ch == ' '; });
}

void AskForRoom(Row& row, int rowsNeeded) {
  const std::string text = "Please enlarge the terminal to 80 x " + std::to_string(rowsNeeded) + '.';
  for (std::size_t i = 0; i < row.size(); ++i) row[i] = {i < text.size() ? ToUnicode(text[i]) : U' ', 15, 0};
}

void DrawText(TerminalPicture& picture, const Video& video) {
  int rows = std::min(static_cast<int>(picture.rows.size()), video.rows());
  int first = 1;
  if (rows == video.rows() - 1) {
    // The top row mostly holds just the suite's name. The bottom one goes instead when it holds nothing.
    const bool bottomInUse = !IsBlank(video.Row(video.rows())) || video.cursor.row == video.rows();
    if (bottomInUse && !(video.cursor.visible && video.cursor.row == 1)) first = 2;
  } else if (rows < video.rows()) {
    // With 43 or 50 lines in a short terminal the view follows the cursor, so that there is a way back.
    AskForRoom(picture.rows[--rows], video.rows() - 1);
    first = std::clamp(video.cursor.row - rows + 3, 1, video.rows() - rows + 1);
  }
  for (int row = 0; row < rows; ++row)
    std::ranges::transform(video.Row(first + row), picture.rows[row].begin(), FromCell);
  if (video.cursor.visible) picture.cursor = {video.cursor.row - first, video.cursor.col - 1};
}

class GraphicsView {
 public:
  // The plot gets all rows but the prompt's, and no more columns than keep it in proportion.
  GraphicsView(TerminalPicture& picture, const Video& video)
      : cells_(picture.rows),
        video_(video),
        mode_(*video.graphics()),
        rows_(static_cast<int>(cells_.size()) - 1),
        columns_(std::clamp(rows_ * 3, 80, static_cast<int>(cells_[0].size()))),
        height_(mode_.height - mode_.height / video.rows()),
        uses_(cells_.size(), std::vector<Use>(columns_)) {}

  void Draw() {
    for (Row& row : cells_) std::ranges::fill(row, TerminalCell{.background = Colour(0)});
    DrawDots();
    std::vector<Lettering> beneath;
    for (const Lettering& lettering : video_.letterings()) {
      if (lettering.direction == TextDirection::Upward && lettering.centre.y < lowestDot_) {
        beneath.push_back(lettering);
      } else {
        DrawLettering(lettering);
      }
    }
    DrawNamesBeneath(beneath);
    DrawCells(1, cells_.front());
    DrawCells(video_.rows(), cells_.back());
  }

 private:
  enum class Use { Free, Sample, Letter };
  struct Place {
    int top, left, height, width;
    int side = 1;  // of a line in its row, where it was drawn: 1 below, -1 above
  };

  // The number in the standard palette of what a colour looks like now.
  int Colour(int colour) const {
    const auto* standard = std::ranges::find(kStandardPalette, video_.palette[colour]);
    return standard == kStandardPalette.end() ? 1 : static_cast<int>(standard - kStandardPalette.begin());
  }

  int DotColumn(int x) const { return x * 2 * columns_ / mode_.width; }
  int DotRow(int y) const { return std::min((mode_.height - 1 - y) * 4 * rows_ / height_, 4 * rows_ - 1); }

  void DrawDots() {
    constexpr char32_t kDotBits[4][2] = {{0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}};
    for (int y = 0; y < mode_.height; ++y) {
      for (int x = 0; x < mode_.width; ++x) {
        const int colour = video_.Pixel({x, y});
        if (colour == 0 || video_.IsLetterPixel({x, y})) continue;
        if (lowestDot_ < 0) lowestDot_ = y;
        TerminalCell& cell = cells_[DotRow(y) / 4][DotColumn(x) / 2];
        cell.ch = std::max(cell.ch, kBrailleBlank) | kDotBits[DotRow(y) % 4][DotColumn(x) % 2];
        if (Colour(colour) == kLineColour) continue;  // a sample's colour wins over a line's
        cell.foreground = Colour(colour);
        if (mode_.colours > 2) uses_[DotRow(y) / 4][DotColumn(x) / 2] = Use::Sample;
      }
    }
  }

  void DrawLettering(const Lettering& lettering) {
    const bool upright =
        lettering.direction == TextDirection::Upward || lettering.direction == TextDirection::Downward;
    std::string text = lettering.text;
    if (upright && std::ssize(text) > rows_) std::erase(text, ' ');
    const int length = std::min(static_cast<int>(text.size()), upright ? rows_ : columns_);
    const int height = upright ? length : 1;
    const int width = upright ? 1 : length;
    const int middle = DotRow(lettering.centre.y);
    const int top = (middle - 2 * (height - 1)) / 4;
    // A line that shares a row with a text that cleared it must lie in the other half of the row.
    const int side = middle % 4 < 2 ? -1 : 1;
    Write(text, {top, LeftEnd(lettering, width), height, width, side}, lettering.colour);
  }

  // Upright names side by side under an axis would read across as one word. They are written level instead,
  // taking turns in as many rows as it needs to keep them apart.
  void DrawNamesBeneath(const std::vector<Lettering>& names) {
    if (names.empty()) return;
    int rowsNeeded = 1;
    for (std::size_t i = 1; i < names.size(); ++i) {
      const int room = static_cast<int>(names[i].text.size() + 1) * mode_.width / columns_;
      const int pitch = std::max(names[i].centre.x - names[i - 1].centre.x, 1);
      rowsNeeded = std::max(rowsNeeded, (room + pitch - 1) / pitch);
    }
    const int firstRow = DotRow(lowestDot_) / 4 + 1;
    const int rows = std::max(std::min(rowsNeeded, rows_ - firstRow), 1);
    for (int i = 0; const Lettering& name : names) {
      const int width = std::min(static_cast<int>(name.text.size()), columns_);
      Write(name.text, {firstRow + i++ % rows, LeftEnd(name, width), 1, width}, name.colour);
    }
  }

  int LeftEnd(const Lettering& lettering, int width) const {
    return (DotColumn(lettering.centre.x) - (width - 1)) / 2;
  }

  void Write(const std::string& text, Place wanted, int colour) {
    const auto place = FindPlace(wanted);
    for (int i = 0; place && i < place->height * place->width; ++i) {
      const int row = place->top + i / place->width;
      const int col = place->left + i % place->width;
      cells_[row][col] = {ToUnicode(text[i]), Colour(colour), Colour(0)};
      if (text[i] != ' ') uses_[row][col] = Use::Letter;
    }
  }

  // Characters are coarser than the letters were. A text moves a little to keep off other texts and, if it
  // can, off the samples and off a line along its row, first to the line's side that it was on. Where there
  // is no room, it is left out.
  std::optional<Place> FindPlace(Place wanted) const {
    const auto moved = [&](int down, int right) {
      return Place{std::clamp(wanted.top + down, 0, rows_ - wanted.height),
                   std::clamp(wanted.left + right, 0, columns_ - wanted.width), wanted.height, wanted.width};
    };
    // Sideways, a text along a line would at best hang off its end.
    const bool onALine = AlongALine(moved(0, 0));
    const int side = wanted.side;
    for (const Use obstacle : {Use::Sample, Use::Letter}) {
      for (const auto& [down, right] :
           {std::pair(0, 0), {0, 1}, {0, -1}, {side, 0}, {-side, 0}, {0, 2}, {0, -2}}) {
        const Place place = moved(down, right);
        if (obstacle == Use::Sample && (AlongALine(place) || (onALine && down == 0))) continue;
        if (IsFree(place, obstacle)) return place;
      }
    }
    return std::nullopt;
  }

  bool AlongALine(Place place) const {
    const auto cells = std::span(cells_[place.top]).subspan(place.left, place.width);
    return std::ranges::all_of(cells, [](const TerminalCell& cell) { return cell.ch > kBrailleBlank; });
  }

  // Level texts also keep a blank between them, or two numbers would read as one.
  bool IsFree(Place place, Use obstacle) const {
    const int right = place.left + place.width;
    for (int row = place.top; row < place.top + place.height; ++row) {
      const std::vector<Use>& uses = uses_[row];
      if (std::any_of(&uses[place.left], uses.data() + right, [&](Use use) { return use >= obstacle; }))
        return false;
      const bool touches = (place.left > 0 && uses[place.left - 1] == Use::Letter) ||
                           (right < columns_ && uses[right] == Use::Letter);
      if (place.height == 1 && touches) return false;
    }
    return true;
  }

  void DrawCells(int videoRow, Row& row) const {
    auto cell = row.begin();
    for (const Cell from : video_.Row(videoRow)) {
      if (from.ch != ' ') *cell = {ToUnicode(from.ch), from.attr & 15, Colour(0)};
      ++cell;
    }
  }

  std::vector<Row>& cells_;
  const Video& video_;
  GraphicsMode mode_;
  int rows_, columns_;
  int height_;          // in pixels, above the prompt row
  int lowestDot_ = -1;  // its y; none yet
  std::vector<std::vector<Use>> uses_;
};

}  // namespace

TerminalPicture PictureForTerminal(const Video& video, int rows, int columns) {
  TerminalPicture picture{std::vector<Row>(std::max(rows, 1), Row(columns)), std::nullopt};
  if (!RoomEnough(rows, columns)) {
    AskForRoom(picture.rows.front(), 24);
  } else if (video.graphics()) {
    GraphicsView(picture, video).Draw();
  } else {
    DrawText(picture, video);
  }
  return picture;
}

}  // namespace gorvan
