#pragma once
// Shared by the library's tests: games from their PGN text, and a library in a folder of its own
// that goes away with the test.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>
#include <string>

#include "Library.h"
#include "Pgn.h"

/// The one game of a PGN text (tags optional); the test fails when it cannot be read.
inline pgn::Game GameFrom(const std::string& text) {
  const pgn::FileResult read = pgn::ReadAll(text);
  EXPECT_TRUE(read.Error.Empty()) << read.Error.Text() << " in " << text;
  EXPECT_EQ(read.Games.size(), 1u) << text;
  return read.Games.empty() ? pgn::Game{} : read.Games.front();
}

/// The key of the position after the moves of a PGN text.
inline library::PositionKey KeyAfter(const std::string& moves) {
  const pgn::Game game = GameFrom(moves + " *");
  return library::KeyOf(pgn::SetupAfter(game, game.Moves.size()).Position);
}

class LibraryFixture : public ::testing::Test {
 protected:
  QString Path() const { return folder_.path() + QStringLiteral("/partidas.sqlite"); }
  library::TGameLibrary& Library() {
    if (!library_) library_ = std::make_unique<library::TGameLibrary>(Path());
    return *library_;
  }
  /// Closes the library, as the program does when it ends; the next Library() opens it again.
  void Reopen() { library_.reset(); }
  /// Adds a finished game and returns its id.
  library::GameId Add(const std::string& text, const library::GameFacts& facts = {}) {
    const std::optional<library::GameId> id = Library().Finish({}, GameFrom(text), facts);
    EXPECT_TRUE(id.has_value()) << Library().LastError().toStdString();
    return id.value_or(0);
  }

  QTemporaryDir folder_;
  std::unique_ptr<library::TGameLibrary> library_;
};
