// Importing a PGN text: the games read on every core while this thread writes them, all in
// one transaction.

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "Library.h"
#include "LibrarySql.h"

namespace library {
namespace {

// Games pass between the threads in chunks, so the lock is taken a few times a chunk and not for
// every game.
constexpr std::size_t kChunkGames = 256;
/// How many chunks the readers may get ahead of the writer, which bounds the memory they hold.
constexpr std::size_t kChunksAhead = 16;

struct ReadGame {
  bool Ok = false;
  sql::Record Record;
  RefusedGame Refused;
};

std::string NameOf(const pgn::TagList& tags) {
  std::string name = pgn::TagValue(tags, "White") + " - " + pgn::TagValue(tags, "Black");
  if (const std::string event = pgn::TagValue(tags, "Event"); !event.empty()) name += ", " + event;
  return name;
}

/// Reads the games of a text in chunks on worker threads, handing the chunks out in order.
class TChunkReader {
 public:
  // The division rounds up: 600 games make (600 + 255) / 256 = 3 chunks, the last of 88. The
  // threads start in the body, once the members they use are ready; hardware_concurrency may
  // answer 0, hence the floor of one.
  TChunkReader(const std::vector<pgn::GameText>& texts, const openings::Book* book)
      : texts_(texts), book_(book), chunks_((texts.size() + kChunkGames - 1) / kChunkGames), read_(chunks_) {
    const unsigned workers = std::max(1u, std::thread::hardware_concurrency());
    for (unsigned i = 0; i < workers; ++i) threads_.emplace_back([this] { Work(); });
  }
  ~TChunkReader() {
    {
      // Set under the lock, so that a worker about to wait cannot miss it. A worker in the middle
      // of a chunk finishes it before the join returns, also when Import leaves early.
      const std::lock_guard lock(mutex_);
      stop_ = true;
    }
    changed_.notify_all();
    for (std::thread& thread : threads_) thread.join();
  }
  TChunkReader(const TChunkReader&) = delete;
  TChunkReader& operator=(const TChunkReader&) = delete;

  std::size_t Chunks() const { return chunks_; }

  /// The games of the chunk, once read; the chunks are taken in order.
  std::vector<ReadGame> Take(std::size_t chunk) {
    // A chunk can be taken once, and in order. A second Take of it would find the slot empty and
    // wait for ever; so would a first call of Take(16), as no worker starts chunk 16 until chunk 0
    // is taken.
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return read_[chunk].has_value(); });
    std::vector<ReadGame> games = std::move(*read_[chunk]);
    read_[chunk].reset();
    taken_ = chunk + 1;
    lock.unlock();
    changed_.notify_all();
    return games;
  }

 private:
  void Work() {
    for (;;) {
      std::size_t chunk = 0;
      {
        std::unique_lock lock(mutex_);
        // With 3 chunks taken, chunks up to number 18 may be started. They are handed out in
        // order, so the one the writer waits for next is always within these bounds.
        changed_.wait(lock, [&] { return stop_ || next_ >= chunks_ || next_ < taken_ + kChunksAhead; });
        if (stop_ || next_ >= chunks_) return;
        chunk = next_++;
      }
      // Reading runs without the lock: the texts and the book are shared but not changed, and the
      // results are this worker's own until stored.
      std::vector<ReadGame> games;
      const std::size_t end = std::min(texts_.size(), (chunk + 1) * kChunkGames);
      for (std::size_t i = chunk * kChunkGames; i < end; ++i) {
        ReadGame& game = games.emplace_back();
        pgn::ReadResult read = pgn::Read(texts_[i]);
        game.Ok = read.Ok;
        if (read.Ok)
          game.Record = sql::RecordOf(read.Game, {}, book_);
        else
          game.Refused = {texts_[i].Number, NameOf(texts_[i].Tags), std::move(read.Error)};
      }
      {
        const std::lock_guard lock(mutex_);
        read_[chunk] = std::move(games);
      }
      changed_.notify_all();
    }
  }

  // Held by reference, so the texts must outlive the reader; Import declares them before it.
  const std::vector<pgn::GameText>& texts_;
  const openings::Book* book_;
  const std::size_t chunks_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::optional<std::vector<ReadGame>>> read_;
  std::size_t next_ = 0;   // the next chunk to read
  std::size_t taken_ = 0;  // the chunks the writer has taken
  bool stop_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace

ImportReport TGameLibrary::Import(std::string_view text, const ImportProgress& progress) {
  ImportReport report;
  // Sets LastError as well, and clears the count because the rows inserted so far are not
  // committed.
  const auto failed = [&](const QString& error) {
    Fail(error);
    report.Outcome = ImportOutcome::Failed;
    report.Error = error;
    report.Imported = 0;
    return report;
  };
  if (!Writable()) return failed(QStringLiteral("read-only"));
  const std::vector<pgn::GameText> texts = pgn::Split(text);
  sql::WriteTransaction transaction(db_);
  if (!transaction.Begun()) return failed(transaction.Error());

  QSqlQuery insert(db_), moves(db_);
  insert.prepare(sql::InsertGame());
  moves.prepare(QString::fromLatin1(sql::kWriteMoves));
  const qint64 saved = QDateTime::currentMSecsSinceEpoch();
  // Gathered over the whole text, to go into the index as a single change after the last game.
  std::vector<IndexEntry> entries;
  {
    // The block around the reader ends its threads before the index is changed.
    TChunkReader reader(texts, book_.get());
    int done = 0;
    for (std::size_t chunk = 0; chunk < reader.Chunks(); ++chunk) {
      for (ReadGame& game : reader.Take(chunk)) {
        ++done;
        if (!game.Ok) {
          report.Refused.push_back(std::move(game.Refused));
          continue;
        }
        sql::BindList(insert, game.Record, {}, saved);
        if (!insert.exec()) return failed(insert.lastError().text());
        const GameId id = insert.lastInsertId().toLongLong();
        sql::BindMoves(moves, game.Record, id);
        if (!moves.exec()) return failed(moves.lastError().text());
        if (id > static_cast<GameId>(UINT32_MAX))
          return failed(QStringLiteral("game number %1 beyond the index").arg(id));
        for (IndexEntry& entry : game.Record.Entries) entry.Game = static_cast<std::uint32_t>(id);
        entries.insert(entries.end(), game.Record.Entries.begin(), game.Record.Entries.end());
        ++report.Imported;
      }
      // Asked once a chunk, with refused games counted: 600 games give 256, 512 and 600.
      // Cancelling leaves before Commit but keeps the refused games in the report.
      if (progress && !progress(done, static_cast<int>(texts.size()))) {
        report.Outcome = ImportOutcome::Cancelled;
        report.Imported = 0;
        return report;
      }
    }
  }
  if (!ChangeIndex(std::move(entries), true)) return failed(lastError_);
  if (!transaction.Commit()) return failed(transaction.Error());
  report.Outcome = ImportOutcome::Done;
  return report;
}

}  // namespace library
