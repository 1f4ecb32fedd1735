// The list of games: filters, sorting and pages; the export; the human's statistics.

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <array>

#include "Library.h"
#include "LibrarySql.h"

namespace library {
namespace {

// The human's result from the game's: Colour White is 1, Black 2; Result WhiteWon 1, Draw 2,
// BlackWon 3.
constexpr const char* kWon = "(result = 2 * human - 1)";
// Unlike the other two, this also holds for a game with human 0, so conditions that use it must
// ask for human != 0 as well.
constexpr const char* kDrawn = "(result = 2)";
// With the human as White, 5 - 2 * 1 is 3, BlackWon; as Black, 5 - 2 * 2 is 1, WhiteWon. With
// human 0 it asks for 5, which is no result.
constexpr const char* kLost = "(result = 5 - 2 * human)";
/// The human's finished games in the list.
constexpr const char* kHumanFinished = "session IS NULL AND deleted IS NULL AND human != 0 AND result != 0";

// Makes a LIKE pattern that finds the text anywhere, its own wildcards taken literally: 50%_a
// becomes %50\%\_a%. The backslash has to be replaced first, or the ones put before % and _ would
// be doubled in turn. The statement must name the backslash with ESCAPE.
QString Pattern(const std::string& text) {
  QString pattern = QString::fromStdString(text);
  for (const QString& special : {QStringLiteral("\\"), QStringLiteral("%"), QStringLiteral("_")})
    pattern.replace(special, QStringLiteral("\\") + special);
  return QLatin1Char('%') + pattern + QLatin1Char('%');
}

// Year first and with fixed widths, so that comparing the texts compares the dates.
QString DateText(const QDate& date) { return date.toString(QStringLiteral("yyyy.MM.dd")); }

}  // namespace

// Builds the condition and collects its values side by side, in the order of their question marks,
// so the caller can bind `values` from position 0. Parts of the filter left empty add no
// condition. With a position in the filter, FillPositionFilter must have succeeded first, since
// the text refers to its table.
QString TGameLibrary::Where(const Filter& filter, std::vector<QVariant>& values) const {
  QStringList conditions = {QStringLiteral("session IS NULL"), QStringLiteral("deleted IS NULL")};
  // Condition and values go in together; `bound` must hold one value for each question mark in
  // `condition`.
  const auto add = [&](const QString& condition, std::initializer_list<QVariant> bound) {
    conditions << condition;
    values.insert(values.end(), bound);
  };
  if (!filter.Text.empty()) {
    const QString pattern = Pattern(filter.Text);
    add(QStringLiteral("(white LIKE ? ESCAPE '\\' OR black LIKE ? ESCAPE '\\' OR event LIKE ? ESCAPE '\\')"),
        {pattern, pattern, pattern});
  }
  if (filter.Human) add(QStringLiteral("human = ?"), {static_cast<int>(*filter.Human)});
  // No bits set means any result, not none. The numbers come from the enum, so they can be written
  // into the statement without binding.
  if (filter.Results.Bits() != 0) {
    QStringList results;
    for (const Result result : {Result::Unknown, Result::WhiteWon, Result::Draw, Result::BlackWon})
      if (filter.Results.Contains(result)) results << QString::number(static_cast<int>(result));
    add(QStringLiteral("result IN (%1)").arg(results.join(QLatin1Char(','))), {});
  }
  if (filter.Scores.Bits() != 0) {
    QStringList scores;
    const std::array<std::pair<Score, const char*>, 3> kScores = {
        {{Score::Won, kWon}, {Score::Drawn, kDrawn}, {Score::Lost, kLost}}};
    for (const auto& [score, condition] : kScores)
      if (filter.Scores.Contains(score)) scores << QString::fromLatin1(condition);
    // The human != 0 is needed for kDrawn, which alone would also match draws between two other
    // players. The brackets keep the ORs apart from the ANDs around them.
    add(QStringLiteral("(human != 0 AND (%1))").arg(scores.join(QStringLiteral(" OR "))), {});
  }
  if (!filter.Level.empty()) add(QStringLiteral("level = ?"), {QString::fromStdString(filter.Level)});
  if (!filter.EcoFrom.empty())
    add(QStringLiteral("eco >= ? AND eco != ''"), {QString::fromStdString(filter.EcoFrom)});
  // An empty eco sorts before every code and would pass the upper limit, so games without one are
  // shut out by name.
  if (!filter.EcoTo.empty())
    add(QStringLiteral("eco <= ? AND eco != ''"), {QString::fromStdString(filter.EcoTo)});
  if (!filter.Family.empty()) add(QStringLiteral("family = ?"), {QString::fromStdString(filter.Family)});
  if (filter.From.isValid()) add(QStringLiteral("date >= ?"), {DateText(filter.From)});
  if (filter.To.isValid()) add(QStringLiteral("date <= ?"), {DateText(filter.To)});
  if (filter.Position) add(QStringLiteral("id IN (SELECT game FROM temp.position_filter)"), {});
  return conditions.join(QStringLiteral(" AND "));
}

// Puts the ids of the games reaching a position into a temporary table that Where can refer to,
// which spares binding what may be a great many ids. The table is kept between calls, so paging
// through one position's games reads the index once, as long as neither the key nor the database
// has changed.
bool TGameLibrary::FillPositionFilter(PositionKey key) const {
  QSqlQuery query(db_);
  // Another connection's change moves data_version on; this one's own changes forget the filter.
  const qint64 version =
      query.exec(QStringLiteral("PRAGMA data_version")) && query.next() ? query.value(0).toLongLong() : -1;
  if (filledPosition_ == key && filledVersion_ == version) return true;
  // Forgotten before the table is touched: if a step below fails, the next call fills it again
  // rather than trusting a half-filled one.
  filledPosition_.reset();
  if (!query.exec(
          QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS position_filter (game INTEGER PRIMARY KEY)")) ||
      !query.exec(QStringLiteral("DELETE FROM temp.position_filter")))
    return Fail(query.lastError().text());
  const std::vector<GameId> games = GamesReaching(key);
  constexpr std::size_t kRowsAStatement = 500;
  QSqlQuery insert(db_);
  std::size_t prepared = 0;
  // Rows go in by the batch to save statements: 1203 games take three, of 500, 500 and 203 rows,
  // and only the first and last need preparing. No games means no insert and an empty table, which
  // matches nothing.
  for (std::size_t at = 0; at < games.size(); at += kRowsAStatement) {
    const std::size_t rows = std::min(kRowsAStatement, games.size() - at);
    if (rows != prepared) {
      // One question mark stands in the text and rows - 1 are repeated after it, so three rows
      // give (?), (?), (?).
      insert.prepare(QStringLiteral("INSERT INTO temp.position_filter VALUES (?)%1")
                         .arg(QStringLiteral(", (?)").repeated(static_cast<int>(rows) - 1)));
      prepared = rows;
    }
    for (std::size_t i = 0; i < rows; ++i) insert.bindValue(static_cast<int>(i), games[at + i]);
    if (!insert.exec()) return Fail(insert.lastError().text());
  }
  // Recorded only once every batch is in, with the version read before the games were, so a change
  // by another connection in between makes the next call fill again.
  filledPosition_ = key;
  filledVersion_ = version;
  return true;
}

// Gives 0 on failure too, after reporting it through Fail, so 0 alone doesn't tell an empty list
// from an error.
int TGameLibrary::Count(const Filter& filter) const {
  if (filter.Position && !FillPositionFilter(*filter.Position)) return 0;
  std::vector<QVariant> values;
  QSqlQuery query(db_);
  query.prepare(QStringLiteral("SELECT count(*) FROM games WHERE %1").arg(Where(filter, values)));
  for (std::size_t i = 0; i < values.size(); ++i) query.bindValue(static_cast<int>(i), values[i]);
  if (!query.exec() || !query.next()) {
    Fail(query.lastError().text());
    return 0;
  }
  return query.value(0).toInt();
}

std::vector<GameRow> TGameLibrary::Rows(const Filter& filter, const Order& order, int offset,
                                        int count) const {
  // Column names can't be bound as values, so they come from this fixed table. Its order has to
  // match the values of order.By; a value beyond its end wraps round to some valid column.
  static constexpr std::array<const char*, 13> kColumns = {"id",     "date",  "white",   "black", "event",
                                                           "result", "eco",   "opening", "level", "rating",
                                                           "human",  "plies", "accuracy"};
  std::vector<GameRow> rows;
  if (filter.Position && !FillPositionFilter(*filter.Position)) return rows;
  std::vector<QVariant> values;
  // The direction also applies to the id, which settles ties: without it, games with equal values
  // could move between pages from one query to the next. The same order is stated twice, as the
  // join doesn't have to keep that of the inner query.
  const QString direction = order.Descending ? QStringLiteral("DESC") : QStringLiteral("ASC");
  QSqlQuery query(db_);
  query.setForwardOnly(true);
  // The page is chosen by sorting the ids alone; only its rows are read whole.
  const QString sorted =
      QStringLiteral("ORDER BY %1 %2, id %2")
          .arg(QString::fromLatin1(kColumns[static_cast<std::size_t>(order.By) % kColumns.size()]),
               direction);
  query.prepare(
      QStringLiteral("SELECT %1 FROM games JOIN (SELECT id AS page FROM games WHERE %2 %3 LIMIT ? OFFSET ?)"
                     " ON id = page %3")
          .arg(QString::fromLatin1(sql::kSummaryColumns), Where(filter, values), sorted));
  // LIMIT and OFFSET come after the conditions in the text, so their values go last. A negative
  // count becomes 0, because SQLite takes a negative LIMIT as no limit.
  values.insert(values.end(), {std::max(count, 0), std::max(offset, 0)});
  for (std::size_t i = 0; i < values.size(); ++i) query.bindValue(static_cast<int>(i), values[i]);
  if (!query.exec()) {
    Fail(query.lastError().text());
    return rows;
  }
  while (query.next()) rows.push_back({query.value(0).toLongLong(), sql::SummaryAt(query)});
  return rows;
}

// Joins the written games in the order of `ids`; an id for which Game gives nothing is skipped
// silently.
std::string TGameLibrary::Export(const std::vector<GameId>& ids) const {
  std::string text;
  for (const GameId id : ids)
    if (const std::optional<pgn::Game> game = Game(id)) text += pgn::Write(*game);
  return text;
}

// The return type needs its namespace because, inside the class, the method's own name hides the
// type.
library::Statistics TGameLibrary::Statistics() const {
  library::Statistics statistics;
  // SQLite's comparisons give 1 or 0, so summing a condition counts the games it holds for.
  const QString scores =
      QStringLiteral("count(*), sum(%1), sum(%2), sum(%3)")
          .arg(QString::fromLatin1(kWon), QString::fromLatin1(kDrawn), QString::fromLatin1(kLost));
  // One score line for each distinct value of the column, the most played first. `column` is
  // pasted into the statement as it is, so it must be a literal column name from this code.
  const auto lines = [&](const char* column) {
    std::vector<ScoreLine> list;
    QSqlQuery query(db_);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT %1, %2 FROM games WHERE %3 GROUP BY %1 ORDER BY count(*) DESC, %1")
                        .arg(QString::fromLatin1(column), scores, QString::fromLatin1(kHumanFinished))))
      Fail(query.lastError().text());
    // After a failed exec() there is no row to step to, so the list is simply empty.
    while (query.next())
      list.push_back({query.value(0).toString().toStdString(), query.value(1).toInt(), query.value(2).toInt(),
                      query.value(3).toInt(), query.value(4).toInt()});
    return list;
  };
  statistics.ByLevel = lines("level");
  statistics.ByOpening = lines("family");

  // An aggregate without GROUP BY yields a row even when no game matches, with a count of 0; the
  // count is therefore checked before it is divided by.
  QSqlQuery rated(db_);
  if (rated.exec(QStringLiteral("SELECT %1, sum(rating) FROM games WHERE %2 AND rating > 0")
                     .arg(scores, QString::fromLatin1(kHumanFinished))) &&
      rated.next() && rated.value(0).toInt() > 0) {
    Performance& performance = statistics.Performance;
    performance.Games = rated.value(0).toInt();
    const int wins = rated.value(1).toInt(), draws = rated.value(2).toInt(), losses = rated.value(3).toInt();
    performance.Points = wins + draws / 2.0;
    const double ratings = rated.value(4).toDouble();
    performance.AverageOpponent = ratings / performance.Games;
    // The opponents' ratings plus 400 for a win and minus 400 for a loss, averaged. A win against
    // 1500 and a draw with 1700 give (3200 + 400) / 2 = 1800, with 1.5 points against an average
    // of 1600.
    performance.Rating =
        static_cast<int>(std::lround((ratings + 400.0 * (wins - losses)) / performance.Games));
  }
  return statistics;
}

}  // namespace library
