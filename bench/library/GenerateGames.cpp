// Writes a PGN file of random legal games for the library's benchmark: the same file for the
// same seed. Each game has 40 to 120 half-moves, chosen at random among the legal ones (a game
// that ends sooner is played again), players from a small roster, a third of them the human
// against one of the program's levels, and a result (the real one after mate or stalemate).
//
//   library_random_games [games] [seed] > games.pgn

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>

#include "Pgn.h"
#include "RandomGames.h"

namespace {

constexpr const char* kPlayers[] = {"Silva, Ana",   "Souza, Bruno", "Costa, Carla",   "Lima, Diego",
                                    "Rocha, Elisa", "Alves, Fábio", "Dias, Gabriela", "Melo, Hugo"};
constexpr const char* kLevels[] = {"Principiante", "Novato", "Nível Médio", "Experiente", "Mestre", "1400"};
constexpr const char* kEvents[] = {"Aberto do Rio", "Torneio de Inverno", "Partida Amistosa",
                                   "Campeonato do Clube"};

pgn::Game RandomLegalGame(std::mt19937& random) {
  for (;;) {
    const int length = 40 + static_cast<int>(random() % 81);
    pgn::Game game;
    rules::Position position = game.Start.Position;
    std::vector<rules::Move> moves;
    while (static_cast<int>(game.Moves.size()) < length && !(moves = LegalMoves(position)).empty()) {
      const rules::Move move = moves[random() % moves.size()];
      rules::Play(position, move);
      game.Moves.push_back(move);
    }
    if (static_cast<int>(game.Moves.size()) < 40) continue;
    if (!rules::HasLegalMove(position))
      game.Result = rules::KingAttacked(position.Board, position.WhiteToMove)
                        ? (position.WhiteToMove ? "0-1" : "1-0")
                        : "1/2-1/2";
    else
      game.Result = pgn::kResults[random() % 3];
    return game;
  }
}

}  // namespace

int main(int argc, char** argv) {
  const long games = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 100000;
  const unsigned long seed = argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 1;
  std::mt19937 random(static_cast<std::mt19937::result_type>(seed));
  for (long g = 1; g <= games; ++g) {
    pgn::Game game = RandomLegalGame(random);
    const auto pick = [&random](const auto& list) { return std::string(list[random() % std::size(list)]); };
    std::string white = pick(kPlayers), black = pick(kPlayers);
    if (random() % 3 == 0) {
      const std::string computer = "Zarquel (" + pick(kLevels) + ")";
      (random() % 2 == 0 ? white : black) = "Humano";
      (white == "Humano" ? black : white) = computer;
    }
    const unsigned year = 2000 + random() % 26, month = 10 + random() % 3, day = 10 + random() % 19;
    game.Tags = {{"Event", pick(kEvents)},
                 {"Site", "Rio de Janeiro"},
                 {"Date", std::to_string(year) + "." + std::to_string(month) + "." + std::to_string(day)},
                 {"Round", std::to_string(1 + random() % 9)},
                 {"White", white},
                 {"Black", black}};
    if (random() % 2 == 0) {
      game.Tags.push_back({"WhiteElo", std::to_string(1200 + random() % 1200)});
      game.Tags.push_back({"BlackElo", std::to_string(1200 + random() % 1200)});
    }
    std::fputs(pgn::Write(game).c_str(), stdout);
  }
  return 0;
}
