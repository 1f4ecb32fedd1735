#include "PositionCommand.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "Fen.h"
#include "MoveRules.h"

namespace uci {

namespace {

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

using Word = std::vector<std::string>::const_iterator;

/// Why the position cannot arise in play, or nothing when it can. The engine's own tests set
/// such positions up directly, but a search of one has no meaning for a GUI (without a king,
/// or with one that can be taken, there is no move to answer), so the program refuses them.
std::string_view ImpossibilityText(const engine::PositionSetup& setup) {
  const rules::Position position = rules::PositionFromText(
      setup.board.data() + 1, engine::kBoardSize, setup.whiteToMove, setup.castling, setup.enPassant);
  switch (fen::ImpossibilityKind(position)) {
    case fen::Impossibility::None:
    // Too much material is searched all the same: GUIs and test suites set up such positions
    // (nine queens against a king) and every move of them still has a meaning.
    case fen::Impossibility::TooManyPieces:
      return {};
    case fen::Impossibility::KingCount:
      return "each side needs exactly one king";
    case fen::Impossibility::PawnOnEdge:
      return "a pawn stands on the first or last rank";
    case fen::Impossibility::SideNotToMoveInCheck:
      return "the side not to move is in check";
    case fen::Impossibility::CastlingWithoutPieces:
      return "a castling right without its king and rook at home";
    case fen::Impossibility::ImpossibleEnPassant:
      return "an en passant square no double step can have left";
  }
  return {};
}

/// The start position the words up to `movesAt` give, or none with the reason in `problem`.
std::optional<engine::PositionSetup> StartOf(const std::vector<std::string>& words, Word movesAt,
                                             std::string& problem) {
  if (words.size() >= 2 && words[1] == "startpos") {
    if (movesAt - words.begin() > 2) problem = "position: '" + words[2] + "' after 'startpos' ignored";
    return engine::StartPosition();
  }
  if (words.size() >= 3 && words[1] == "fen") {
    std::string fen;
    for (Word word = words.begin() + 2; word != movesAt; ++word) fen += *word + ' ';
    std::string error;
    std::optional<engine::PositionSetup> parsed = engine::ParseFen(fen, error);
    if (parsed) {
      const std::string_view impossible = ImpossibilityText(*parsed);
      if (!impossible.empty()) error = "FEN position cannot arise in play: " + std::string(impossible);
    }
    if (!error.empty()) {
      problem = "position refused, no position until the next one: " + error;
      return std::nullopt;
    }
    return parsed;
  }
  problem =
      "position refused, no position until the next one: expected 'position startpos' or "
      "'position fen <FEN>', then optionally 'moves ...'";
  return std::nullopt;
}

}  // namespace

PositionReading ReadPosition(const std::vector<std::string>& words, engine::TEngine& rules) {
  PositionReading reading;
  const Word movesAt = std::find(words.begin(), words.end(), "moves");
  std::string problem;
  const std::optional<engine::PositionSetup> start = StartOf(words, movesAt, problem);
  if (!problem.empty()) reading.problems.push_back(problem);
  if (!start) return reading;

  GamePosition position{*start, {}};
  rules.CopyPosition(start->board.data(), start->whiteToMove, start->castling, start->enPassant);
  if (movesAt != words.end()) {
    engine::Move legal[engine::TEngine::kMaxMovesPerPosition];
    for (Word word = movesAt + 1; word != words.end(); ++word) {
      const int count = rules.LegalMoves(legal);
      const std::string wanted = Lower(*word);
      const engine::Move* found =
          std::find_if(legal, legal + count, [&](engine::Move m) { return engine::MoveText(m) == wanted; });
      if (found == legal + count) {
        reading.problems.push_back("position: move '" + *word +
                                   "' is not legal there; the position is the one before it" +
                                   (word + 1 != words.end() ? ", the moves after it are ignored" : ""));
        break;
      }
      // After a capture or a pawn move no earlier position can come back.
      if (found->Has(engine::Capture) || found->Has(engine::PawnMove)) {
        position.earlier.clear();
      } else {
        position.earlier.push_back(rules.Key());
      }
      rules.PlayMove(*found);
    }
    rules.ExportPosition(position.setup.board.data(), position.setup.whiteToMove, position.setup.castling,
                         position.setup.enPassant);
  }
  reading.position = std::move(position);
  return reading;
}

}  // namespace uci
