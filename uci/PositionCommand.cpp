#include "PositionCommand.h"

#include <algorithm>
#include <string_view>

#include "Fen.h"
#include "MoveRules.h"
#include "Words.h"

namespace uci {

namespace {

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

using Word = std::vector<std::string>::const_iterator;

/// What is wrong with a FEN text, in the program's English; nothing for a position to search.
/// Too much material is searched all the same: GUIs and test suites set up such positions
/// (nine queens against a king) and every move of them still has a meaning. The other
/// positions that cannot arise in play are refused: without a king, or with one that can be
/// taken, there is no move to answer.
std::string FenProblem(const fen::ReadResult& read) {
  const std::string field = "'" + read.Field + "'";
  switch (read.Kind) {
    case fen::Fault::None:
      return {};
    case fen::Fault::Empty:
      return "FEN is empty";
    case fen::Fault::TooManyFields:
      return "FEN has more than six fields";
    case fen::Fault::UnknownCharacter:
      return "FEN placement: unknown character " + field;
    case fen::Fault::PlacementShape:
      return "FEN placement: each of the 8 ranks must hold exactly 8 squares";
    case fen::Fault::SideToMove:
      return "FEN side to move must be 'w' or 'b', not " + field;
    case fen::Fault::Castling:
      return "FEN castling field: only K, Q, k, q or '-', not " + field;
    case fen::Fault::Chess960Castling:
      return "FEN castling field names rook files (Chess960): " + field;
    case fen::Fault::EnPassantSquare:
      return "FEN en passant field: a square on rank 3 or 6, or '-', not " + field;
    case fen::Fault::HalfMoveClock:
    case fen::Fault::MoveNumber:
      return "FEN move counters must be numbers, not " + field;
    case fen::Fault::Impossible:
      break;
  }
  switch (read.Impossible) {
    case fen::Impossibility::None:
    case fen::Impossibility::TooManyPieces:
      return {};
    case fen::Impossibility::KingCount:
      return "FEN position cannot arise in play: each side needs exactly one king";
    case fen::Impossibility::PawnOnEdge:
      return "FEN position cannot arise in play: a pawn stands on the first or last rank";
    case fen::Impossibility::SideNotToMoveInCheck:
      return "FEN position cannot arise in play: the side not to move is in check";
    case fen::Impossibility::CastlingWithoutPieces:
      return "FEN position cannot arise in play: a castling right without its king and rook at home";
    case fen::Impossibility::ImpossibleEnPassant:
      return "FEN position cannot arise in play: an en passant square no double step can have left";
  }
  return {};
}

/// The start position the words up to `movesAt` give, or none with the reason in `problem`.
std::optional<rules::Setup> StartOf(const std::vector<std::string>& words, Word movesAt,
                                    std::string& problem) {
  if (words.size() >= 2 && words[1] == "startpos") {
    if (movesAt - words.begin() > 2) problem = "position: '" + words[2] + "' after 'startpos' ignored";
    return rules::Setup{};
  }
  if (words.size() >= 3 && words[1] == "fen") {
    std::string fen;
    for (Word word = words.begin() + 2; word != movesAt; ++word) fen += *word + ' ';
    const fen::ReadResult read = fen::Read(fen);
    const std::string error = FenProblem(read);
    if (!error.empty()) {
      problem = "position refused, no position until the next one: " + error;
      return std::nullopt;
    }
    return read.Setup;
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
  const std::optional<rules::Setup> start = StartOf(words, movesAt, problem);
  if (!problem.empty()) reading.problems.push_back(problem);
  if (!start) return reading;

  GamePosition position{*start, {}};
  rules.CopyPosition(*start);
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
    position.setup.Position = rules.ExportPosition();
  }
  reading.position = std::move(position);
  return reading;
}

}  // namespace uci
