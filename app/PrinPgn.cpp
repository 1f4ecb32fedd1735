// Games in PGN and positions in FEN: opening and saving game files, the list of a file's
// games, copying and pasting through the clipboard, and game files dropped on the window.
// An opened game replaces the board's game only once it has been read whole and found legal.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>

#include "ChessBrd.h"
#include "ErrorBox.h"
#include "FileDialogs.h"
#include "GameListDialog.h"
#include "GameSession.h"
#include "LibraryWindow.h"
#include "MessageText.h"
#include "OpeningNames.h"
#include "PgnFile.h"
#include "Prin.h"
#include "RecordedGame.h"

namespace {

const char* const kPgnFilter =
    QT_TRANSLATE_NOOP("TfrmPrin", "Partidas PGN (*.pgn)|*.pgn|Todos os arquivos (*.*)|*.*");
const char* const kNewGameFileName = QT_TRANSLATE_NOOP("TfrmPrin", "partida.pgn");

QString Utf8(const std::string& text) { return QString::fromStdString(text); }

void SetUpGameDialog(TFileDialog& dialog) {
  dialog.Filter = TfrmPrin::tr(kPgnFilter);
  dialog.DefaultExt = QStringLiteral("pgn");
}

/// The first local PGN file among the dropped ones, or an empty string.
QString DroppedGameFile(const QMimeData* data) {
  if (data == nullptr) return {};
  for (const QUrl& url : data->urls())
    if (url.isLocalFile() && url.toLocalFile().endsWith(QLatin1String(".pgn"), Qt::CaseInsensitive))
      return url.toLocalFile();
  return {};
}

/// Whether a pasted text is a position rather than a game: its first word describes ranks
/// ("rnbqkbnr/pppppppp/...") and is no tag or numbered move.
bool LooksLikeFen(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const std::size_t begin = text.find_first_not_of(kBlanks);
  if (begin == std::string_view::npos) return false;
  const std::string_view word = text.substr(begin, text.find_first_of(kBlanks, begin) - begin);
  return word.find('/') != std::string_view::npos && word.find_first_of("[.") == std::string_view::npos;
}

}  // namespace

// ---- Opening ------------------------------------------------------------------------------------

void TfrmPrin::AbrirPartida1Click() {
  TFileDialog& dialog = *services_.OpenDialog1;
  SetUpGameDialog(dialog);
  dialog.FileName = gameFolder_.isEmpty() ? QString() : gameFolder_ + QLatin1Char('/');
  if (!dialog.Execute()) return;
  OpenGameFile(dialog.FileName);
}

bool TfrmPrin::OpenGameFile(const QString& path) {
  const QFileInfo file(path);
  gameFolder_ = file.absolutePath();
  const pgnfile::ReadResult read = pgnfile::Read(path);
  if (!read.Ok) {
    services_.Errors->ShowError(read.Error);
    return false;
  }
  return OpenGameText(read.Text, file.absoluteFilePath(),
                      tr("O arquivo \"%1\" não contém nenhuma partida.").arg(file.absoluteFilePath()));
}

bool TfrmPrin::OpenGameText(const std::string& text, const QString& source, const QString& noGame) {
  const std::vector<pgn::GameText> games = pgn::Split(text);
  if (games.empty()) {
    services_.Errors->ShowError(noGame);
    return false;
  }
  int chosen = 0;
  if (games.size() > 1) {
    // None of the games could be opened: the file is refused before its list is shown.
    if (std::all_of(games.begin(), games.end(),
                    [](const pgn::GameText& game) { return !pgn::VariantRefusal(game).Empty(); })) {
      services_.Errors->ShowError(ShownText(pgn::VariantRefusal(games.front())));
      return false;
    }
    chosen = TGameListDialog::Choose(games, this);
    if (chosen < 0) return false;
  }
  const pgn::ReadResult read = pgn::Read(games[static_cast<std::size_t>(chosen)]);
  if (!read.Ok) {
    services_.Errors->ShowError(ShownText(read.Error));
    return false;
  }
  ShowOpenedGame(read.Game, source);
  return true;
}

void TfrmPrin::ShowOpenedGame(const pgn::Game& game, const QString& source) {
  // The game was read whole and its moves found legal; the board checks them once more.
  if (!ChessBrd1->LoadGame(game.Start.Position, game.Moves, game.Start.HalfMoveClock)) {
    services_.Errors->ShowError(tr("A partida não pôde ser posta no tabuleiro."));
    return;
  }
  openedGame_ = std::make_shared<const pgn::Game>(game);
  openedSerial_ = ChessBrd1->GameSerial();
  // The position file's name belongs to another file: saving a position must ask for one.
  NomeArquivo.clear();
  setWindowTitle(QStringLiteral("Zarquel - ") + source);
  StampStart();
  Edit2->clear();
  Edit3->clear();
  RefreshMoveList();
  SetStatus(tr("Abrindo Partida!"));
  // The clocks the file gives its moves, shown while stepping through the game.
  std::vector<std::optional<std::chrono::milliseconds>> clocks;
  for (std::size_t i = 0; i < game.Moves.size(); ++i) {
    const pgn::MoveNotes* notes = pgn::NotesOf(game, i);
    clocks.push_back(notes != nullptr && notes->ClockMs
                         ? std::optional(std::chrono::milliseconds(*notes->ClockMs))
                         : std::nullopt);
  }
  if (std::any_of(clocks.begin(), clocks.end(), [](const auto& clock) { return clock.has_value(); }))
    ShowMoveClocks(clocks);
  ChessBrd1->StartThinking();  // the computer moves now only if it is its turn
}

// ---- Saving --------------------------------------------------------------------------------------

QString TfrmPrin::PlayerName(bool white) const {
  if (!(white ? Computador1 : Computador2)->isChecked()) return QStringLiteral("Humano");
  // A chosen UCI program plays the computer's side under the name it gave itself.
  const ExternalEngine engine = ChessBrd1->ChosenEngine();
  if (!engine.Program.empty())
    return QString::fromStdString(engine.Name.empty() ? engine.Program.substr(engine.Program.rfind('/') + 1)
                                                      : engine.Name);
  // The names in a game file are the same in every language of the menus: the level's name
  // without the item's explanation ("Grão-Mestre", not "Grão-Mestre (5 s por lance)").
  const std::array<QAction*, 6> levels = LevelItems();
  for (std::size_t i = 0; i < levels.size(); ++i)
    if (levels[i]->isChecked())
      return QStringLiteral("Zarquel (%1)").arg(QString::fromUtf8(kKeptLevelNames[i]));
  if (ForcaPersonalizada1->isChecked()) return QStringLiteral("Zarquel (%1)").arg(customRating_);
  return QStringLiteral("Zarquel");
}

const pgn::Game* TfrmPrin::OpenedGame() const {
  return openedGame_ && ChessBrd1->GameSerial() == openedSerial_ ? openedGame_.get() : nullptr;
}

pgn::Game TfrmPrin::GameToSave() const {
  pgn::Game game = pgn::RecordedGame(*ChessBrd1, OpenedGame());
  const std::pair<const char*, QString> ownTags[] = {
      {"Date", services_.Now().toString(QStringLiteral("yyyy.MM.dd"))},
      {"White", PlayerName(true)},
      {"Black", PlayerName(false)},
  };
  for (const auto& [name, value] : ownTags)
    if (pgn::TagValue(game.Tags, name).empty()) pgn::SetTag(game.Tags, name, value.toStdString());
  if (const openings::Opening* opening = openings_->OfGame(game);
      opening != nullptr && pgn::TagValue(game.Tags, "ECO").empty() &&
      pgn::TagValue(game.Tags, "Opening").empty()) {
    pgn::SetTag(game.Tags, "ECO", opening->Eco);
    pgn::SetTag(game.Tags, "Opening", opening->Name);
  }
  session_->AddClockTags(game);
  return game;
}

void TfrmPrin::SalvarPartida1Click() {
  TFileDialog& dialog = *services_.SaveDialog1;
  SetUpGameDialog(dialog);
  // Never the opened file's name: it may hold many games, and this saves one.
  const QString fileName = tr(kNewGameFileName);
  dialog.FileName = gameFolder_.isEmpty() ? fileName : gameFolder_ + QLatin1Char('/') + fileName;
  if (!dialog.Execute()) return;
  gameFolder_ = QFileInfo(dialog.FileName).absolutePath();
  SetStatus(tr("Salvando a Partida!"));
  const QString error = pgnfile::Write(dialog.FileName, pgn::Write(GameToSave()));
  if (!error.isEmpty()) services_.Errors->ShowError(error);
}

// ---- The clipboard -------------------------------------------------------------------------------

rules::Setup TfrmPrin::ShownSetup() const {
  return pgn::SetupAfter(GameToSave(), pgn::CurrentHalfMove(*ChessBrd1));
}

void TfrmPrin::CopiarPosicao1Click() {
  QApplication::clipboard()->setText(Utf8(fen::Write(ShownSetup())));
  SetStatus(tr("Posição copiada!"));
}

void TfrmPrin::CopiarPartida1Click() {
  QApplication::clipboard()->setText(Utf8(pgn::Write(GameToSave())));
  SetStatus(tr("Partida copiada!"));
}

void TfrmPrin::ColarPosicao1Click() {
  const std::string text = QApplication::clipboard()->text().toStdString();
  if (!LooksLikeFen(text)) {
    OpenGameText(text, tr("Partida colada"),
                 tr("A área de transferência não contém uma posição (FEN) nem uma partida (PGN)."));
    return;
  }
  const fen::ReadResult read = fen::Read(text);
  if (!read.Ok) {
    const QString problem = read.Variant ? tr("Variante não suportada") : tr("Posição inválida");
    services_.Errors->ShowError(QStringLiteral("%1: %2").arg(problem, ShownText(read.Error)));
    return;
  }
  pgn::Game game;
  game.Start = read.Setup;
  ShowOpenedGame(game, tr("Posição colada"));
}

// ---- Dropped files -------------------------------------------------------------------------------

void TfrmPrin::dragEnterEvent(QDragEnterEvent* event) {
  if (!DroppedGameFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void TfrmPrin::dropEvent(QDropEvent* event) {
  const QString path = DroppedGameFile(event->mimeData());
  if (path.isEmpty()) return;
  event->acceptProposedAction();
  // Opened once the drop is over: the file's list or an error box must not hold the other
  // program's drag.
  QTimer::singleShot(0, this, [this, path] { OpenGameFile(path); });
}
