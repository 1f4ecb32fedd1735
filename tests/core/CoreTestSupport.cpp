/*
 * Drives a TChessGame through its public calls for the core tests: it sets up positions, plays
 * written or random moves and logs what the game reports. A RecordingGame writes hook calls and,
 * once AssignAllEvents has run, events into one Log in the order they happen, and Events filters
 * the hooks out again. PlayRandomGame asks the game itself which moves are legal, so it is no
 * independent check of the rules.
 */
#include "CoreTestSupport.h"

#include <algorithm>
#include <random>
#include <sstream>

#include "Coordinates.h"

Square Sq(std::string_view name) { return coord::SquareNamed(name); }

std::string Name(Square s) { return s == Square::None ? "none" : coord::SquareName(s); }

std::string PlacementToText(std::string_view placement) {
  std::string text;
  // A digit stands for that many empty squares: "4k3" becomes four spaces, a k and three spaces.
  // Nothing checks the length, so a malformed field can give a text that is not 64 long.
  for (const char c : placement) {
    if (c == '/') continue;
    if (c >= '1' && c <= '8')
      text.append(static_cast<std::size_t>(c - '0'), ' ');
    else
      text.push_back(c);
  }
  return text;
}

void SetUpFen(TChessGame& game, std::string_view fen) {
  std::istringstream in{std::string(fen)};
  // A field missing from the record keeps its default, since a read at the end of the stream
  // leaves the string untouched.
  std::string placement, side = "w", castling = "-", enPassant = "-";
  in >> placement >> side >> castling >> enPassant;
  game.NewGame();
  game.SetPosition(PlacementToText(placement));
  game.SetWhiteToMove(side == "w");
  CastleSet rights;
  for (const char c : castling) {
    if (c == 'K') rights.Include(CanStillCastle::WhiteKingSide);
    if (c == 'Q') rights.Include(CanStillCastle::WhiteQueenSide);
    if (c == 'k') rights.Include(CanStillCastle::BlackKingSide);
    if (c == 'q') rights.Include(CanStillCastle::BlackQueenSide);
  }
  game.SetCastlingAllowed(rights);
  game.SetEnPassant(Sq(enPassant));
}

bool Play(TChessGame& game, std::string_view moves) {
  std::istringstream in{std::string(moves)};
  std::string move;
  // Characters after the fourth are ignored, and the moves before a refused one stay played.
  while (in >> move)
    if (!game.MakeMove(Sq(move.substr(0, 2)), Sq(move.substr(2, 2)))) return false;
  return true;
}

RecordingGame::RecordingGame() : TChessGame(nullptr) {}

void RecordingGame::AssignAllEvents() {
  const auto move = [this](const char* what) {
    return [this, what](TObject*, Square from, Square to) {
      Log.push_back(std::string(what) + " " + Name(from) + " " + Name(to));
    };
  };
  const auto notify = [this](const char* what) { return [this, what](TObject*) { Log.push_back(what); }; };
  OnLegalMove = move("LegalMove");
  OnCheck = move("Check");
  OnMate = move("Mate");
  OnStaleMate = move("StaleMate");
  OnCastle = move("Castle");
  OnPaint = notify("Paint");
  OnDraw = notify("Draw");
  OnNoMatingMaterial = notify("NoMatingMaterial");
  OnThreefoldPosition = notify("Threefold");
  OnCapture = [this](TObject*, Square from, Square to, char captured) {
    Log.push_back("Capture " + Name(from) + " " + Name(to) + " " + captured);
  };
  OnPromotion = [this](TObject*, Square from, Square to, char& piece) {
    Log.push_back("Promotion " + Name(from) + " " + Name(to));
    if (PromoteTo != 0) piece = PromoteTo;
  };
}

std::vector<std::string> RecordingGame::Events() const {
  static const std::vector<std::string> kHooks = {"Stop",      "Start", "FullPaint", "DrawSquare",
                                                  "DrawPiece", "Lines", "Slide"};
  std::vector<std::string> events;
  for (const std::string& line : Log) {
    // Comparing the whole first word keeps the event "Draw" apart from the hook "DrawSquare e4". A
    // line without a space is its own first word, as find then gives npos.
    const std::string head = line.substr(0, line.find(' '));
    if (std::find(kHooks.begin(), kHooks.end(), head) == kHooks.end()) events.push_back(line);
  }
  return events;
}

std::vector<std::pair<Square, Square>> PlayRandomGame(TChessGame& game, int halfMoves, unsigned seed) {
  std::mt19937 random(seed);
  std::vector<std::pair<Square, Square>> played;
  while (static_cast<int>(played.size()) < halfMoves) {
    std::vector<std::pair<Square, Square>> legal;
    for (int from = 1; from <= kSquareCount; ++from)
      for (int to = 1; to <= kSquareCount; ++to)
        if (game.IsLegalMove(SquareFromNumber(from), SquareFromNumber(to)))
          legal.emplace_back(SquareFromNumber(from), SquareFromNumber(to));
    std::shuffle(legal.begin(), legal.end(), random);
    // Quiet moves first: captures and pawn moves are few, and kept for when fifty quiet moves
    // by each side would end the game.
    std::stable_partition(legal.begin(), legal.end(), [&](const auto& move) {
      // An en passant capture ends on an empty square but is a pawn move, so it is not taken for
      // quiet.
      const char piece = game.PieceAt(move.first);
      return piece != 'p' && piece != 'P' && game.PieceAt(move.second) == ' ';
    });
    // The search itself plays the moves: the first one that leaves a reply stays on the board,
    // while a rejected one is taken back before the next is tried. If none will do, the game is
    // where it was and the loop ends.
    const auto keepsGoing = std::find_if(legal.begin(), legal.end(), [&](const auto& move) {
      game.MakeMove(move.first, move.second);
      if (game.HasLegalMove()) return true;
      game.MoveBack();
      return false;
    });
    if (keepsGoing == legal.end()) break;
    played.push_back(*keepsGoing);
  }
  return played;
}
