#include "platform/hosts/terminal_picture.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <tuple>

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

std::string Lowered(std::string text) {
  for (char& ch : text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return text;
}

// Where a text has no room as it stands, a shorter form with a point for what was cut. A number is never cut:
// a text with fewer digits would be another value. Nor is a text cut into another that the plot shows,
// whatever its capitals: "Basaltic" cut to "Basalt." would name the field beside it.
std::optional<std::string> Shortened(const std::string& text, int length,
                                     const std::set<std::string>& others) {
  const auto inANumber = [](char ch) { return std::isdigit(static_cast<unsigned char>(ch)) || ch == '.'; };
  for (int kept = length - 1; kept >= 3; --kept) {
    if (kept >= std::ssize(text) || inANumber(text[kept]) || inANumber(text[kept - 1])) continue;
    std::string shown = text.substr(0, kept);
    while (shown.ends_with(' ')) shown.pop_back();
    if (shown.size() >= 3 && !others.contains(Lowered(shown))) return shown + '.';
  }
  return std::nullopt;
}

// Blanks at either end of a text take up no room.
std::string Visible(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

std::optional<std::string> FirstForm(const std::string& text, int room, const std::set<std::string>& others) {
  return std::ssize(text) <= room ? text : Shortened(text, room, others);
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
        lineColour_(LineColour()),
        uses_(cells_.size(), std::vector<Use>(columns_)) {
    for (const Lettering& lettering : video.letterings()) texts_.insert(Lowered(Visible(lettering.text)));
  }

  void Draw() {
    for (Row& row : cells_) std::ranges::fill(row, TerminalCell{.background = Colour(0)});
    DrawDots();
    KeepTextRows(1, cells_.front());
    KeepTextRows(video_.rows(), cells_.back());
    AssignRows();
    std::vector<Lettering> level, beneath;
    for (const Lettering& lettering : video_.letterings()) {
      if (!Upright(lettering)) {
        level.push_back(lettering);
      } else if (lettering.direction == TextDirection::Upward && lettering.centre.y < lowestDot_) {
        beneath.push_back(lettering);
      } else {
        DrawUpright(lettering);
      }
    }
    // From the top down, so that a text can keep below those drawn above it.
    std::ranges::stable_sort(level, std::greater{},
                             [](const Lettering& lettering) { return lettering.centre.y; });
    for (const Lettering& lettering : level) DrawLevel(lettering);
    DrawNamesBeneath(beneath);
    DrawCells(1, cells_.front());
    DrawCells(video_.rows(), cells_.back());
  }

 private:
  // A text may cover a sample where it has no other room, but never a line or another text.
  enum class Use { Free, Sample, Line, Letter };
  struct Place {
    int top, left, height, width;
  };

  // The number in the standard palette of what a colour looks like now.
  int Colour(int colour) const {
    const auto* standard = std::ranges::find(kStandardPalette, video_.palette[colour]);
    return standard == kStandardPalette.end() ? 1 : static_cast<int>(standard - kStandardPalette.begin());
  }

  // The frame and the field lines are drawn in the colour of the plot's texts.
  int LineColour() const {
    std::array<int, 16> count{};
    for (const Lettering& lettering : video_.letterings()) ++count[Colour(lettering.colour & 15)];
    if (std::ranges::all_of(count, [](int n) { return n == 0; })) return kLineColour;
    return static_cast<int>(std::ranges::max_element(count) - count.begin());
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
        const int row = DotRow(y) / 4;
        TerminalCell& cell = cells_[row][DotColumn(x) / 2];
        cell.ch = std::max(cell.ch, kBrailleBlank) | kDotBits[DotRow(y) % 4][DotColumn(x) % 2];
        // With two colours a sample cannot be told from a line.
        const bool line = Colour(colour) == lineColour_;
        Use& use = uses_[row][DotColumn(x) / 2];
        use = std::max(use, line || mode_.colours <= 2 ? Use::Line : Use::Sample);
        if (line) {
          firstLineRow_ = std::min(firstLineRow_, row);
          lastLineRow_ = std::max(lastLineRow_, row);
        } else {
          cell.foreground = Colour(colour);  // a sample's colour wins over a line's
        }
      }
    }
  }

  // What the screen has as characters in its first and last rows stays.
  void KeepTextRows(int videoRow, const Row& row) {
    const int at = static_cast<int>(&row - cells_.data());
    for (int col = 0; const Cell from : video_.Row(videoRow)) {
      if (from.ch != ' ' && col < columns_) uses_[at][col] = Use::Letter;
      ++col;
    }
  }

  // Level texts drawn at one height are a line of text. Where two lines of text fall in one row and would
  // meet there, the upper one goes to the row above, as long as that is not the first and no line runs there.
  void AssignRows() {
    std::map<int, std::vector<std::pair<int, int>>> lines;  // the columns of each text, by height
    for (const Lettering& lettering : video_.letterings()) {
      if (Upright(lettering)) continue;
      const int width = std::min(static_cast<int>(Visible(lettering.text).size()), columns_);
      const int left = LeftEnd(lettering, width);
      lines[lettering.centre.y].emplace_back(left, left + width + 1);  // with the blank it needs after it
    }
    std::vector<std::tuple<int, int, int>> taken;  // row, first and last column
    for (const auto& [y, spans] : lines) {
      int row = DotRow(y) / 4;
      const bool meets = std::ranges::any_of(taken, [&](const auto& other) {
        const auto& [otherRow, from, to] = other;
        return otherRow == row &&
               std::ranges::any_of(spans, [&](auto span) { return span.first < to && from < span.second; });
      });
      const auto clearAbove = [&](auto span) {
        const int left = std::clamp(span.first, 0, columns_);
        return !Holds({row - 1, left, 1, std::clamp(span.second - 1, left, columns_) - left}, Use::Line);
      };
      if (meets && row > 1 && std::ranges::all_of(spans, clearAbove)) --row;
      rowOf_[y] = row;
      for (const auto& [from, to] : spans) taken.emplace_back(row, from, to);
    }
  }

  static bool Upright(const Lettering& lettering) {
    return lettering.direction == TextDirection::Upward || lettering.direction == TextDirection::Downward;
  }

  void DrawLevel(const Lettering& lettering) {
    // A line that shares a row with a text that cleared it must lie in the other half of the row.
    WriteLevel(lettering, rowOf_.at(lettering.centre.y), DotRow(lettering.centre.y) % 4 < 2 ? -1 : 1);
  }

  // A level text keeps to its row and moves only a little sideways. Where a line is in its way, it may go to
  // the side of the line it was drawn on; where a text is, to the other row that its letters reached.
  // A text that was drawn above it and moved down keeps it below, unless it has a row of its own.
  void WriteLevel(const Lettering& lettering, int row, int side, bool ownRow = false) {
    const std::string text = Visible(lettering.text);
    const int fullWidth = std::min(static_cast<int>(text.size()), columns_);
    const int fullLeft = LeftEnd(lettering, fullWidth);
    int highest = 0;
    for (const auto& [place, y] : written_) {
      if (!ownRow && y > lettering.centre.y && place.left <= fullLeft + fullWidth &&
          fullLeft <= place.left + place.width)
        highest = std::max(highest, place.top + place.height);
    }
    row = std::max(row, highest);
    for (std::optional<std::string> shown = FirstForm(text, columns_, texts_); shown;
         shown = Shortened(text, static_cast<int>(shown->size()) - 1, texts_)) {
      const int width = static_cast<int>(shown->size());
      const Place wanted{row, std::clamp(LeftEnd(lettering, width), 0, columns_ - width), 1, width};
      std::vector<std::pair<int, int>> moves;
      if (!AlongALine(wanted)) moves = {{0, 0}, {0, 1}, {0, -1}};
      if (Holds(wanted, Use::Line) || (Holds(Widened(wanted), Use::Letter) && Covers(lettering, row + side)))
        moves.insert(moves.end(), {{side, 0}, {side, 1}, {side, -1}});
      if (!AlongALine(wanted)) moves.insert(moves.end(), {{0, 2}, {0, -2}});
      std::erase_if(moves, [&](auto move) { return row + move.first < highest; });
      if (const auto place = TryToWrite(*shown, wanted, moves, lettering.colour)) {
        written_.emplace_back(*place, lettering.centre.y);
        return;
      }
    }
  }

  // An upright text stays beside the plot, within the rows of its lines, and loses its blanks before it is
  // cut.
  void DrawUpright(const Lettering& lettering) {
    const int middle = DotRow(lettering.centre.y);
    std::string text = Visible(lettering.text);
    int first = 0;
    int last = rows_ - 1;
    const int wantedTop = (middle - 2 * (std::ssize(text) - 1)) / 4;
    const int wantedBottom = wantedTop + std::ssize(text) - 1;
    if (firstLineRow_ <= lastLineRow_ && wantedBottom >= firstLineRow_ && wantedTop <= lastLineRow_) {
      first = firstLineRow_;
      last = lastLineRow_;
    }
    const int room = last - first + 1;
    if (std::ssize(text) > room) std::erase(text, ' ');
    for (std::optional<std::string> shown = FirstForm(text, room, texts_); shown;
         shown = Shortened(text, static_cast<int>(shown->size()) - 1, texts_)) {
      const int height = static_cast<int>(shown->size());
      const int top = std::clamp((middle - 2 * (height - 1)) / 4, first, last + 1 - height);
      const Place wanted{top, std::clamp(DotColumn(lettering.centre.x) / 2, 0, columns_ - 1), height, 1};
      if (TryToWrite(*shown, wanted, {{0, 0}, {0, 1}, {0, -1}, {0, 2}, {0, -2}}, lettering.colour)) return;
    }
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
    for (int i = 0; const Lettering& name : names) WriteLevel(name, firstRow + i++ % rows, 1, true);
  }

  // Of the visible part of a level text, or of a shorter form of it, where it was drawn: blanks before and
  // after it move its middle.
  int LeftEnd(const Lettering& lettering, int width) const {
    const std::string& text = lettering.text;
    const std::size_t first = text.find_first_not_of(' ');
    const int shift =
        first == std::string::npos
            ? 0
            : static_cast<int>(first) - static_cast<int>(text.size() - 1 - text.find_last_not_of(' '));
    return (DotColumn(lettering.centre.x) + shift - (width - 1)) / 2;
  }

  // Characters are coarser than the letters were. A text takes the first of its moves that keeps it off other
  // texts, lines and samples, or failing that the first that only covers samples.
  std::optional<Place> TryToWrite(const std::string& text, Place wanted,
                                  const std::vector<std::pair<int, int>>& moves, int colour) {
    for (const Use obstacle : {Use::Sample, Use::Line}) {
      for (const auto& [down, right] : moves) {
        const Place place{wanted.top + down, std::clamp(wanted.left + right, 0, columns_ - wanted.width),
                          wanted.height, wanted.width};
        if (place.top < 0 || place.top + place.height > rows_ || !IsFree(place, obstacle)) continue;
        for (int i = 0; i < place.height * place.width; ++i) {
          const int row = place.top + i / place.width;
          const int col = place.left + i % place.width;
          cells_[row][col] = {ToUnicode(text[i]), Colour(colour), Colour(0)};
          if (text[i] != ' ') uses_[row][col] = Use::Letter;
        }
        return place;
      }
    }
    return std::nullopt;
  }

  // A text lies along a line where one row of dots runs through all its cells and on through those of the
  // line beside it; a line that only crosses it, as a slanting one does, leaves it its row.
  bool AlongALine(Place place) const {
    const auto uses = std::span(uses_[place.top]).subspan(place.left, place.width);
    if (!std::ranges::all_of(uses, [](Use use) { return use == Use::Line; })) return false;
    const Place beside = Widened(place);
    constexpr std::array<char32_t, 4> kDotRows = {0x09, 0x12, 0x24, 0xC0};  // the dots of each row of a cell
    return std::ranges::any_of(kDotRows, [&](char32_t dots) {
      for (int col = beside.left; col < beside.left + beside.width; ++col) {
        const bool line = uses_[place.top][col] == Use::Line;
        if (line && ((cells_[place.top][col].ch - kBrailleBlank) & dots) == 0) return false;
      }
      return true;
    });
  }

  // Whether the letters of a text, a character high, reached into a row.
  bool Covers(const Lettering& lettering, int row) const {
    const int half = mode_.height / video_.rows() / 2;
    return row >= DotRow(lettering.centre.y + half) / 4 && row <= DotRow(lettering.centre.y - half) / 4;
  }

  Place Widened(Place place) const {
    const int left = std::max(place.left - 1, 0);
    return {place.top, left, place.height, std::min(place.left + place.width + 1, columns_) - left};
  }

  bool Holds(Place place, Use use) const {
    for (int row = place.top; row < place.top + place.height; ++row) {
      const auto uses = std::span(uses_[row]).subspan(place.left, place.width);
      if (std::ranges::find(uses, use) != uses.end()) return true;
    }
    return false;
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
  int height_;  // in pixels, above the prompt row
  int lineColour_;
  int lowestDot_ = -1;  // its y; none yet
  int firstLineRow_ = std::numeric_limits<int>::max();
  int lastLineRow_ = -1;
  std::vector<std::vector<Use>> uses_;
  std::set<std::string> texts_;  // all that the plot shows, in small letters, which no cut text may read as
  std::map<int, int> rowOf_;     // of the level texts, by their height
  std::vector<std::pair<Place, int>> written_;  // the level texts so far, with their heights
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
