// "Minhas Partidas": the games played on the board kept in the library by themselves, the
// library's window, and the explorer beside the board.
//
// The game being played is written after every move under this window's session, so a crash
// or a killed program loses nothing; it enters the list once it ends, or once it is left for
// another game (Novo, a game opened) after a move. Quitting leaves it unfinished, and the next
// start offers it back. Games opened from a file are the file's: they are not kept.
#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QTimer>
#include <QUuid>

#include "ChessBrd.h"
#include "Coordinates.h"
#include "ErrorBox.h"
#include "ExplorerPanel.h"
#include "FileDialogs.h"
#include "GameEnd.h"
#include "GameSession.h"
#include "Library.h"
#include "LibraryWindow.h"
#include "OpeningNames.h"
#include "Panel.h"
#include "Prin.h"
#include "RecordedGame.h"
#include "Settings.h"

/// What the window keeps of its dealings with the library.
struct TLibraryKeeping {
  std::unique_ptr<library::TGameLibrary> Games;
  bool Opened = false;  // opening was tried: a library that failed is not tried again
  QString Session = QUuid::createUuid().toString(QUuid::WithoutBraces);
  std::uint64_t Serial = 0;         // the board's game the session keeps
  std::optional<pgn::Game> Kept;    // as it was kept last; none before its first move
  bool Finished = false;            // it has ended and entered the list
  std::uint64_t TakenUpSerial = 0;  // the board's game taken up from an unfinished one
};

namespace {

const QString kKeepGames = QStringLiteral("Options/KeepGamesAction");
const QString kShowExplorer = QStringLiteral("Options/ShowExplorerAction");

std::optional<library::Ending> EndingOf(gameend::Termination how) {
  using gameend::Termination;
  switch (how) {
    case Termination::Checkmate:
      return library::Ending::Mate;
    case Termination::Stalemate:
      return library::Ending::Stalemate;
    case Termination::NoMatingMaterial:
    case Termination::Repetition:
    case Termination::FiftyMoves:
      return library::Ending::DrawByRule;
    case Termination::TimeForfeit:
      return library::Ending::Flag;
    case Termination::Resignation:
      return library::Ending::Resignation;
    case Termination::DrawAgreed:
      return library::Ending::AgreedDraw;
    case Termination::None:
      break;
  }
  return std::nullopt;
}

}  // namespace

void TfrmPrin::createLibraryItems() {
  keeping_ = std::make_shared<TLibraryKeeping>();
  LibraryAction = new QAction(tr("Minhas Partidas (&K)..."), this);
  LibraryAction->setObjectName(QStringLiteral("LibraryAction"));
  connect(LibraryAction, &QAction::triggered, this, &TfrmPrin::LibraryActionClick);
  Jogo1->insertAction(CopiarPosicao1, LibraryAction);

  KeepGamesAction = new QAction(tr("Guardar Partidas (&J)"), this);
  KeepGamesAction->setObjectName(QStringLiteral("KeepGamesAction"));
  KeepGamesAction->setCheckable(true);
  KeepGamesAction->setChecked(true);
  connectItem(KeepGamesAction, &TfrmPrin::KeepGamesActionClick);
  Opes1->insertAction(PromoverSempreaDama1, KeepGamesAction);

  ShowExplorerAction = new QAction(tr("Mostrar &Explorador"), this);
  ShowExplorerAction->setObjectName(QStringLiteral("ShowExplorerAction"));
  ShowExplorerAction->setCheckable(true);
  connectItem(ShowExplorerAction, &TfrmPrin::ShowExplorerActionClick);
  Exibir1->insertAction(Exibir1->actions().at(Exibir1->actions().indexOf(TelaCheia1) - 1),
                        ShowExplorerAction);
  ExplorerPanel = new TExplorerPanel(Frente2);
  ExplorerPanel->hide();
  ExplorerPanel->OnMoveClicked = [this](const rules::Move& move) { ExplorerMoveClicked(move); };

  if (services_.Settings != nullptr && settings::Readable(*services_.Settings)) {
    if (settings::Flag(*services_.Settings, kKeepGames) == false) KeepGamesAction->setChecked(false);
    if (settings::Flag(*services_.Settings, kShowExplorer) == true) ShowExplorerActionClick();
  }
  // Asked once the window is up.
  QTimer::singleShot(0, this, &TfrmPrin::OfferUnfinishedGame);
}

library::TGameLibrary* TfrmPrin::GameLibrary() {
  if (!keeping_->Opened && !services_.LibraryPath.isEmpty()) {
    keeping_->Opened = true;
    keeping_->Games = std::make_unique<library::TGameLibrary>(services_.LibraryPath, openings_->Book());
    const library::OpenReport& report = keeping_->Games->Report();
    if (report.Outcome == library::OpenOutcome::Failed) {
      services_.Errors->ShowError(tr("Minhas Partidas não pôde ser aberta: %1").arg(report.Error));
      keeping_->Games.reset();
    } else if (report.Outcome == library::OpenOutcome::MovedAside) {
      services_.Errors->ShowError(
          tr("O arquivo de Minhas Partidas estava danificado e foi guardado como \"%1\"; um novo foi criado.")
              .arg(report.MovedTo));
    }
  }
  return keeping_->Games.get();
}

// ---- Keeping the board's game ----------------------------------------------------------------

void TfrmPrin::FollowBoardInLibrary() {
  if (keeping_ == nullptr) return;  // the window is still being built
  KeepBoardGame();
  if (ShowExplorerAction->isChecked()) ExploreShownPosition();
  if (LibraryWindow != nullptr && LibraryWindow->PositionSearch->isChecked()) LibraryWindow->Refresh();
}

void TfrmPrin::KeepBoardGame() {
  TLibraryKeeping& keeping = *keeping_;
  const std::uint64_t serial = ChessBrd1->GameSerial();
  if (serial != keeping.Serial) {
    // Another game begins: the one left after a move enters the list as abandoned.
    if (keeping.Kept && !keeping.Finished && GameLibrary() != nullptr) {
      library::GameFacts facts;
      facts.HowEnded = library::Ending::Abandoned;
      if (!keeping_->Games->Finish(keeping.Session, *keeping.Kept, facts))
        services_.Errors->ShowError(
            tr("A partida não pôde ser guardada: %1").arg(keeping_->Games->LastError()));
    }
    keeping.Serial = serial;
    keeping.Kept.reset();
    keeping.Finished = false;
  }
  // A game opened from a file belongs to the file, unless it is the one taken up again.
  if (!KeepGamesAction->isChecked() || keeping.Finished ||
      (OpenedGame() != nullptr && serial != keeping.TakenUpSerial))
    return;
  pgn::Game game = GameToSave();
  if (game.Moves.empty() ||
      (keeping.Kept && keeping.Kept->Moves == game.Moves && keeping.Kept->Result == game.Result))
    return;
  if (GameLibrary() == nullptr) return;
  const gameend::GameEnd end = GameEnding();
  library::GameFacts facts;
  facts.HowEnded = EndingOf(end.How);
  const std::optional<library::GameId> id =
      end.Over() ? keeping_->Games->Finish(keeping.Session, game, facts)
                 : keeping_->Games->KeepInProgress(keeping.Session, game, facts);
  if (!id) {
    // The game stays on the board; the next move tries again.
    services_.Errors->ShowError(tr("A partida não pôde ser guardada: %1").arg(keeping_->Games->LastError()));
    return;
  }
  keeping.Kept = std::move(game);
  keeping.Finished = end.Over();
  if (LibraryWindow != nullptr && keeping.Finished) LibraryWindow->Refresh();
}

void TfrmPrin::OfferUnfinishedGame() {
  if (!KeepGamesAction->isChecked() || GameLibrary() == nullptr) return;
  std::optional<library::Unfinished> unfinished = keeping_->Games->UnfinishedGame();
  if (!unfinished) return;
  if (QMessageBox::question(this, tr("Minhas Partidas"), tr("Continuar a partida interrompida?")) !=
      QMessageBox::Yes) {
    library::GameFacts facts;
    facts.HowEnded = library::Ending::Abandoned;
    keeping_->Games->Finish(unfinished->Session, unfinished->Game, facts);
    return;
  }
  // The level it was played at, when it is one of the menu's.
  const std::array<QAction*, 6> levels = LevelItems();
  for (std::size_t i = 0; i < levels.size(); ++i)
    if (unfinished->Summary.Level == kKeptLevelNames[i] && !levels[i]->isChecked()) levels[i]->trigger();
  // Who plays which side, as in the game.
  const bool humanWhite = unfinished->Summary.White == library::kHumanName;
  const bool humanBlack = unfinished->Summary.Black == library::kHumanName;
  if (humanWhite != Humano1->isChecked()) (humanWhite ? Humano1 : Computador1)->trigger();
  if (humanBlack != Humano2->isChecked()) (humanBlack ? Humano2 : Computador2)->trigger();
  keeping_->Session = unfinished->Session;
  ShowOpenedGame(unfinished->Game, tr("Partida interrompida"));
  keeping_->TakenUpSerial = ChessBrd1->GameSerial();
  keeping_->Serial = keeping_->TakenUpSerial;
  keeping_->Kept = unfinished->Game;
  keeping_->Finished = false;
}

void TfrmPrin::KeepGamesActionClick() {
  KeepGamesAction->setChecked(!KeepGamesAction->isChecked());
  SaveSwitch(KeepGamesAction);
  if (KeepGamesAction->isChecked()) KeepBoardGame();
}

// ---- The window ------------------------------------------------------------------------------

void TfrmPrin::LibraryActionClick() {
  if (LibraryWindow == nullptr) {
    library::TGameLibrary* games = GameLibrary();
    if (games == nullptr) {
      if (services_.LibraryPath.isEmpty())
        services_.Errors->ShowError(tr("Minhas Partidas não está disponível."));
      return;
    }
    TLibraryWindow::Hooks hooks;
    hooks.OpenGame = [this](const pgn::Game& game, const QString& caption) { ShowOpenedGame(game, caption); };
    hooks.ShownPosition = [this] { return ShownSetup().Position; };
    hooks.ChooseFile = [this](bool save) {
      TFileDialog& dialog = save ? *services_.SaveDialog1 : *services_.OpenDialog1;
      dialog.Filter = tr("Partidas PGN (*.pgn)|*.pgn|Todos os arquivos (*.*)|*.*");
      dialog.DefaultExt = QStringLiteral("pgn");
      dialog.FileName = gameFolder_.isEmpty() ? QString() : gameFolder_ + QLatin1Char('/');
      if (!dialog.Execute()) return QString();
      gameFolder_ = QFileInfo(dialog.FileName).absolutePath();
      return dialog.FileName;
    };
    hooks.ShowError = [this](const QString& error) { services_.Errors->ShowError(error); };
    LibraryWindow = new TLibraryWindow(*games, std::move(hooks), this);
  }
  LibraryWindow->show();
  LibraryWindow->raise();
  LibraryWindow->activateWindow();
}

// ---- The explorer ----------------------------------------------------------------------------

void TfrmPrin::ShowExplorerActionClick() {
  ShowExplorerAction->setChecked(!ShowExplorerAction->isChecked());
  SaveSwitch(ShowExplorerAction);
  ExplorerPanel->setVisible(ShowExplorerAction->isChecked());
  LayOut();
  if (ShowExplorerAction->isChecked()) ExploreShownPosition();
}

void TfrmPrin::ExploreShownPosition() {
  const rules::Position shown = ShownSetup().Position;
  library::TGameLibrary* games = GameLibrary();
  ExplorerPanel->Show(
      shown, games == nullptr ? std::vector<library::NextMove>() : games->Explore(library::KeyOf(shown)),
      ListLetters());
}

void TfrmPrin::ExplorerMoveClicked(const rules::Move& move) {
  // At the end of a game going on, on a human's turn, the move is played; elsewhere its
  // position is shown over the game.
  const bool white = ChessBrd1->WhiteToMove();
  const bool humansTurn = !(white ? ChessBrd1->ComputerPlaysWhite() : ChessBrd1->ComputerPlaysBlack());
  const bool atEnd = pgn::CurrentHalfMove(*ChessBrd1) == pgn::RecordedGame(*ChessBrd1).Moves.size();
  if (humansTurn && atEnd && session_->GoesOn()) {
    PlayTypedMove(QString::fromStdString(coord::MoveName(move)));
    return;
  }
  rules::Position after = ShownSetup().Position;
  rules::Play(after, move);
  ShowLinePosition(after, tr("Lance do explorador: %1").arg(QString::fromStdString(coord::MoveName(move))));
}
