/*
 * Writes the moves of a game as list text, either as one string per half-move or split into fields
 * for a layout in pairs. Both forms walk the recorded game beside a running position: each move is
 * written in the position before it and only then played. The board's own list limits how many
 * entries come out. Notes and variations are written by functions that call each other, so a
 * variation inside a variation comes out the same way.
 */
#include "MoveListText.h"

#include "Coordinates.h"
#include "GameClockText.h"
#include "PgnNotes.h"
#include "RecordedGame.h"
#include "San.h"

namespace movetext {
namespace {

/// A move as the list writes it: "E2-E4" in the board's coordinates, as the board's own lines
/// have it, else algebraic.
std::string MoveWritten(const rules::Position& position, const rules::Move& move,
                        std::optional<san::Letters> letters) {
  if (letters) return san::WithLetters(san::Write(position, move), *letters);
  std::string text = coord::SquareName(move.From) + "-" + coord::SquareName(move.To);
  for (char& c : text) c = rules::UpperLetter(c);
  return text;
}

/// A variation: its numbered moves, each with its own notes.
std::string VariationText(const pgn::Line& line, rules::Position position, int number,
                          std::optional<san::Letters> letters) {
  std::string text;
  // True when a black move needs its number: at the start of the variation, and after a comment or
  // a nested variation has interrupted the moves, as in "2. Nf3 {...} 2... d6".
  bool numberDue = true;
  for (std::size_t i = 0; i < line.Moves.size(); ++i) {
    if (!text.empty()) text += ' ';
    if (position.WhiteToMove)
      text += std::to_string(number) + ". ";
    else if (numberDue)
      text += std::to_string(number) + "... ";
    text += MoveWritten(position, line.Moves[i], letters);
    const std::string notes =
        i < line.Notes.size() ? NotesText(line.Notes[i], position, number, letters) : std::string();
    // Marks alone do not interrupt the moves, so after "2. Nf3 !" the reply goes without a number.
    numberDue = notes.find_first_of("{(") != std::string::npos;
    text += notes;
    // The number goes up after a black move, and the test must come before Play changes the side
    // to move.
    if (!position.WhiteToMove) ++number;
    rules::Play(position, line.Moves[i]);
  }
  return text;
}

}  // namespace

std::string GlyphSign(int glyph) {
  struct Sign {
    int Glyph;
    const char* Text;
  };
  static constexpr Sign kSigns[] = {{1, "!"},  {2, "?"},  {3, "!!"},  {4, "??"}, {5, "!?"},
                                    {6, "?!"}, {10, "="}, {13, "∞"},  {14, "⩲"}, {15, "⩱"},
                                    {16, "±"}, {17, "∓"}, {18, "+−"}, {19, "−+"}};
  for (const Sign& sign : kSigns)
    if (sign.Glyph == glyph) return sign.Text;
  return pgn::GlyphText(glyph);
}

// The variations start from `before` because they replace the move rather than follow it, and so
// they take its number too. The comment in notes.Before is not written here: it belongs in front
// of the move, where Lines puts it.
std::string NotesText(const pgn::MoveNotes& notes, const rules::Position& before, int number,
                      std::optional<san::Letters> letters) {
  std::string text;
  for (const int glyph : notes.Glyphs)
    if (glyph != 0) text += pgn::Joined(" ", GlyphSign(glyph));
  if (!notes.After.empty()) text += pgn::Joined(" {", notes.After, "}");
  for (const pgn::Line& variation : notes.Variations)
    text += pgn::Joined(" (", VariationText(variation, before, number, letters), ")");
  return text;
}

std::string HalfMove::Named() const { return std::to_string(Number) + (White ? ". " : "... ") + Move; }

std::vector<HalfMove> HalfMoves(const TChessGame& board, san::Letters letters, int firstMoveNumber,
                                const pgn::Game* opened) {
  std::vector<std::string> lines;
  board.GetMoveList(lines, firstMoveNumber);
  const pgn::Game game = pgn::RecordedGame(board, opened);
  std::vector<HalfMove> moves;
  rules::Position position = game.Start.Position;
  // The placeholder fills the white slot so that numbering by index holds. With 80 as the first
  // number, the opening black move is entry 1 and gets 80 + 1 / 2 = 80; the white move after it is
  // entry 2 and gets 81.
  if (!position.WhiteToMove && !lines.empty()) moves.push_back({firstMoveNumber, true, "…", {}, {}, {}});
  for (std::size_t i = 0; i < game.Moves.size() && moves.size() < lines.size(); ++i) {
    const rules::Move& move = game.Moves[i];
    HalfMove half{firstMoveNumber + static_cast<int>(moves.size() / 2),
                  position.WhiteToMove,
                  MoveWritten(position, move, letters),
                  {},
                  {},
                  {}};
    if (const pgn::MoveNotes* notes = pgn::NotesOf(game, i); notes != nullptr) {
      for (const int glyph : notes->Glyphs)
        if (glyph != 0) half.Marks.push_back(GlyphSign(glyph));
      if (notes->ClockMs) half.Clock = chessclock::ClockText(chessclock::Milliseconds{*notes->ClockMs});
      // The comments and the variations one after the other, a blank between each.
      const auto add = [&half](const std::string& part) {
        if (part.empty()) return;
        if (!half.Notes.empty()) half.Notes += ' ';
        half.Notes += part;
      };
      add(notes->Before);
      add(notes->After);
      for (const pgn::Line& variation : notes->Variations)
        add(pgn::Joined("(", VariationText(variation, position, half.Number, letters), ")"));
    }
    moves.push_back(std::move(half));
    rules::Play(position, move);
  }
  return moves;
}

std::vector<std::string> Lines(const TChessGame& board, std::optional<san::Letters> letters,
                               int firstMoveNumber, const pgn::Game* opened) {
  std::vector<std::string> lines;
  board.GetMoveList(lines, firstMoveNumber);
  const pgn::Game game = pgn::RecordedGame(board, opened);
  // In coordinates and without notes, the board's own lines are already the answer.
  if (!letters && game.Notes.empty()) return lines;

  // The board's lines say how many there are; the recorded game gives the moves, which the
  // algebraic form writes in their position, and what was written about them.
  rules::Position position = game.Start.Position;
  // Even entries are white moves and odd ones black, so a game begun with black to move leaves
  // entry 0 to the absent white move.
  std::size_t line = position.WhiteToMove ? 0 : 1;
  if (letters && line == 1 && !lines.empty()) lines[0] = std::to_string(firstMoveNumber) + ". …";
  for (std::size_t i = 0; i < game.Moves.size() && line < lines.size(); ++i, ++line) {
    const rules::Move& move = game.Moves[i];
    const int number = firstMoveNumber + static_cast<int>(line / 2);
    const pgn::MoveNotes* notes = pgn::NotesOf(game, i);
    std::string text = line % 2 == 0 ? std::to_string(number) + ". " : std::string(14, ' ');
    if (notes != nullptr && !notes->Before.empty()) text += pgn::Joined("{", notes->Before, "} ");
    text += MoveWritten(position, move, letters);
    if (notes != nullptr) text += NotesText(*notes, position, number, letters);
    // Lines are replaced one by one, so an entry with no recorded move keeps the text the board
    // gave it.
    lines[line] = std::move(text);
    rules::Play(position, move);
  }
  return lines;
}

}  // namespace movetext
