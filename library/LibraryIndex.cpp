// The position index: its blocks changed as games come and go, and read for a position.

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <map>

#include "Fen.h"
#include "Library.h"
#include "LibrarySql.h"

namespace library {
namespace {

// Keeps the position index current and answers questions from it. The index is a table of encoded
// blocks, each a sorted run of entries filed under the key and game of its first entry.
// ChangeIndex takes a batch of entries, usable with what IndexOfGames rebuilds from stored games,
// and rewrites just the blocks those entries fall into. Reading goes the other way: EntriesAt
// decodes the few blocks that can hold a key, and GamesReaching and Explore turn its entries into
// game ids or move statistics. Sorting, searching and merging here rely on the one order given by
// Before, which has to agree with the SQL order by key and game.
std::string_view View(const QByteArray& bytes) {
  return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

/// The entries in order without those of `removed` (both sorted).
std::vector<IndexEntry> Without(const std::vector<IndexEntry>& entries, std::span<const IndexEntry> removed) {
  // Entries are matched by Before alone, so one in `removed` that the block doesn't hold is passed
  // over without error.
  std::vector<IndexEntry> kept;
  kept.reserve(entries.size());
  std::set_difference(entries.begin(), entries.end(), removed.begin(), removed.end(),
                      std::back_inserter(kept), Before);
  return kept;
}

// Merges two sorted runs into one. Where both hold an equivalent entry, set_union takes the one
// from `entries`, so adding an entry a second time leaves the stored one as it was.
std::vector<IndexEntry> With(const std::vector<IndexEntry>& entries, std::span<const IndexEntry> added) {
  std::vector<IndexEntry> all;
  all.reserve(entries.size() + added.size());
  std::set_union(entries.begin(), entries.end(), added.begin(), added.end(), std::back_inserter(all), Before);
  return all;
}

}  // namespace

// Walks the sorted changes block by block: find the block for the next change, take every change
// that falls before the following block, rewrite that block once, go on. Blocks are deleted and
// inserted one by one, so a false return can leave the index half changed; the caller needs a
// transaction around the call to undo that.
bool TGameLibrary::ChangeIndex(std::vector<IndexEntry> changes, bool adding) {
  // The list's position filter was filled from the index as it stood, so it is forgotten before
  // anything changes.
  filledPosition_.reset();
  std::sort(changes.begin(), changes.end(), Before);
  QSqlQuery holding(db_), first(db_), next(db_), remove(db_), insert(db_);
  for (QSqlQuery* query : {&holding, &first, &next}) query->setForwardOnly(true);
  // The block holding an entry: the last one that starts at or before it.
  holding.prepare(
      QStringLiteral("SELECT id, entries, key, game FROM position_blocks WHERE (key, game) <= (?, ?)"
                     " ORDER BY key DESC, game DESC LIMIT 1"));
  first.prepare(
      QStringLiteral("SELECT id, entries, key, game FROM position_blocks ORDER BY key, game LIMIT 1"));
  next.prepare(
      QStringLiteral("SELECT key, game FROM position_blocks WHERE (key, game) > (?, ?)"
                     " ORDER BY key, game LIMIT 1"));
  remove.prepare(QStringLiteral("DELETE FROM position_blocks WHERE id = ?"));
  insert.prepare(QStringLiteral("INSERT INTO position_blocks (key, game, entries) VALUES (?, ?, ?)"));

  const auto failed = [this](const QSqlQuery& query) { return Fail(query.lastError().text()); };
  const auto write = [&](std::span<const IndexEntry> entries) {
    // A block's row carries the key and game of its first entry, which is what the searches above
    // compare with. No entries give no blocks, and so no rows.
    for (const EncodedBlock& block : EncodeBlocks(entries)) {
      insert.bindValue(0, sql::Stored(entries[block.First].Key));
      insert.bindValue(1, entries[block.First].Game);
      insert.bindValue(2, QByteArray::fromStdString(block.Blob));
      if (!insert.exec()) return failed(insert);
    }
    return true;
  };

  std::size_t at = 0;
  while (at < changes.size()) {
    holding.bindValue(0, sql::Stored(changes[at].Key));
    holding.bindValue(1, changes[at].Game);
    if (!holding.exec()) return failed(holding);
    QSqlQuery* found = &holding;
    if (!holding.next()) {
      // Before every block: an added entry goes into the first block, if there is one.
      if (!first.exec()) return failed(first);
      // There are no blocks at all: a removal has nothing to do, and an addition writes the
      // remaining changes as the first blocks.
      if (!first.next()) return !adding || write(std::span(changes).subspan(at));
      found = &first;
    }
    const qint64 block = found->value(0).toLongLong();
    const std::vector<IndexEntry> entries = DecodeBlock(View(found->value(1).toByteArray()));
    // The block's start is handed to `next` before finish(), after which the row can no longer be
    // read.
    next.bindValue(0, found->value(2));
    next.bindValue(1, found->value(3));
    found->finish();
    if (!next.exec()) return failed(next);
    std::size_t end = changes.size();
    if (next.next()) {
      const IndexEntry start{sql::KeyFrom(next.value(0).toLongLong()),
                             static_cast<std::uint32_t>(next.value(1).toLongLong())};
      // With blocks starting at keys 10 and 50 and changes at keys 5, 20 and 60, the first round
      // takes 5 and 20 into the first block and the second round takes 60. The change at `at` lies
      // before the next block's start, so `end` is past `at` and the loop moves on.
      end = static_cast<std::size_t>(
          std::lower_bound(changes.begin() + static_cast<std::ptrdiff_t>(at), changes.end(), start, Before) -
          changes.begin());
    }
    next.finish();
    const std::span<const IndexEntry> part = std::span(changes).subspan(at, end - at);
    remove.bindValue(0, block);
    if (!remove.exec()) return failed(remove);
    // A block that outgrows its size comes back as several rows, and one left without entries
    // comes back as none.
    if (!write(adding ? With(entries, part) : Without(entries, part))) return false;
    at = end;
  }
  return true;
}

// Replays stored games to get the entries they have in the index. They are appended to `entries`
// game by game, not sorted as a whole; ChangeIndex does that itself. An id without a saved row, or
// whose start can't be read, adds nothing and isn't an error.
bool TGameLibrary::IndexOfGames(const std::vector<GameId>& ids, std::vector<IndexEntry>& entries) const {
  QSqlQuery query(db_);
  query.prepare(QStringLiteral(
      "SELECT start, moves, result, white_elo, black_elo FROM games JOIN game_moves ON game = id"
      " WHERE id = ? AND session IS NULL"));
  for (const GameId id : ids) {
    query.bindValue(0, id);
    if (!query.exec()) return Fail(query.lastError().text());
    if (!query.next()) continue;
    pgn::Game game;
    if (const QByteArray start = query.value(0).toByteArray(); !start.isEmpty()) {
      const fen::ReadResult read = fen::Read(start.toStdString());
      if (!read.Ok) continue;
      game.Start = read.Setup;
    }
    game.Moves = DecodeMoves(View(query.value(1).toByteArray()));
    const std::vector<IndexEntry> own =
        EntriesOf(ReplayOf(game), game.Moves, static_cast<std::uint32_t>(id),
                  static_cast<Result>(std::clamp(query.value(2).toInt(), 0, 3)),
                  {query.value(3).toInt(), query.value(4).toInt()});
    entries.insert(entries.end(), own.begin(), own.end());
  }
  return true;
}

std::vector<IndexEntry> TGameLibrary::EntriesAt(PositionKey key) const {
  // The position's entries fill the blocks that start with its key, and may end the block
  // before them.
  QSqlQuery query(db_);
  // Only one pass over the rows is needed, so Qt doesn't have to keep those already read.
  query.setForwardOnly(true);
  query.prepare(QStringLiteral(
      "SELECT entries FROM (SELECT entries, key, game FROM position_blocks WHERE (key, game) < (?, 0)"
      " ORDER BY key DESC, game DESC LIMIT 1)"
      " UNION ALL SELECT entries FROM (SELECT entries, key, game FROM position_blocks WHERE key = ? ORDER BY "
      "game)"));
  query.bindValue(0, sql::Stored(key));
  query.bindValue(1, sql::Stored(key));
  std::vector<IndexEntry> found;
  if (!query.exec()) {
    Fail(query.lastError().text());
    return found;
  }
  while (query.next()) {
    const std::vector<IndexEntry> block = DecodeBlock(View(query.value(0).toByteArray()));
    // The entry with game 0 sorts at or before the key's first real one, so the range opens there;
    // the first block may well hold nothing for the key.
    const auto from = std::lower_bound(block.begin(), block.end(), IndexEntry{key, 0, 0}, Before);
    const auto to = std::lower_bound(from, block.end(), IndexEntry{key + 1, 0, 0}, Before);
    // For the largest key, key + 1 wraps round to 0 and `to` would cut off everything; no larger
    // key exists, so the block's end is the right limit.
    found.insert(found.end(), from, key == ~PositionKey{0} ? block.end() : to);
  }
  return found;
}

// A game has one entry per position however often it occurred there, as EntriesOf keeps just the
// first, so no id comes twice. FillPositionFilter needs that, as the ids become primary keys.
std::vector<GameId> TGameLibrary::GamesReaching(PositionKey key) const {
  std::vector<GameId> games;
  for (const IndexEntry& entry : EntriesAt(key)) games.push_back(entry.Game);
  std::sort(games.begin(), games.end());
  return games;
}

std::vector<NextMove> TGameLibrary::Explore(PositionKey key) const {
  std::map<MoveCode, NextMove> moves;
  std::map<MoveCode, double> ratingSums;
  for (const IndexEntry& entry : EntriesAt(key)) {
    // A zero code marks a game that ended in this position, so there is no next move to count.
    if (entry.Next() == 0) continue;
    NextMove& move = moves[entry.Next()];
    // A game of unknown result counts here but in none of the three below, so wins and draws may
    // add up to less than Games.
    ++move.Games;
    move.WhiteWins += entry.GameResult() == Result::WhiteWon;
    move.Draws += entry.GameResult() == Result::Draw;
    move.BlackWins += entry.GameResult() == Result::BlackWon;
    // Unrated players are left out of both the sum and its divisor, so they don't drag the average
    // down.
    if (entry.MoverRating() > 0) {
      ++move.RatedGames;
      ratingSums[entry.Next()] += entry.MoverRating();
    }
  }
  std::vector<NextMove> list;
  for (auto& [code, move] : moves) {
    move.Move = MoveOf(code);
    if (move.RatedGames > 0) move.AverageRating = ratingSums[code] / move.RatedGames;
    list.push_back(move);
  }
  // The map lists moves by code, and a stable sort keeps that order among equally frequent moves,
  // so the list comes out the same each time.
  std::stable_sort(list.begin(), list.end(),
                   [](const NextMove& a, const NextMove& b) { return a.Games > b.Games; });
  return list;
}

}  // namespace library
