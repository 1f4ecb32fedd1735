// "Analisar Partida Jogada": the built-in engine evaluates every position of the game, in a
// window beside the board, while the board stays in the player's hands. The evaluations and
// marks go into the game, so the move list shows them and a saved game keeps them.
#include <QAction>
#include <QMenu>

#include "ChessBrd.h"
#include "EngineTables.h"
#include "GameSession.h"
#include "Prin.h"
#include "RecordedGame.h"
#include "ReviewWindow.h"

void TfrmPrin::createReviewItem() {
  ReviewAction = new QAction(tr("Analisar Partida &Jogada..."), this);
  ReviewAction->setObjectName(QStringLiteral("AnalisarPartida1"));
  connect(ReviewAction, &QAction::triggered, this, &TfrmPrin::ReviewActionClick);
  Jogo1->insertAction(ParardePensar1, ReviewAction);
}

void TfrmPrin::ReviewActionClick() {
  if (ReviewWindow == nullptr) {
    TReviewWindow::Hooks hooks;
    hooks.Game = [this] { return GameToSave(); };
    hooks.ComputerThinking = [this] { return ChessBrd1->Thinking(); };
    hooks.ShowPosition = [this](std::size_t halfMoves) {
      // Counted the board's way: a game begun with black to move has white's half of its
      // first move empty.
      const int point = static_cast<int>(halfMoves) + (GameToSave().Start.Position.WhiteToMove ? 0 : 1);
      if (point == ShownHalfMove() || !ChessBrd1->GotoMove(point / 2 + 1, point % 2 == 0)) return;
      MarkCurrentMove();
    };
    hooks.ShownPosition = [this] { return pgn::CurrentHalfMove(*ChessBrd1); };
    hooks.TimeChosen = [this](int ms) { reviewMsPerPosition_ = ms; };
    hooks.Letters = [this] { return ListLetters().value_or(TypingLetters()); };
    hooks.Threads = [this] {
      return HelperThreads(session_->GoesOn() &&
                           (ChessBrd1->ComputerPlaysWhite() || ChessBrd1->ComputerPlaysBlack()));
    };
    // The review's results belong to the game as it was when it began: a game replaced
    // meanwhile keeps its own notes.
    hooks.Begin = [this] {
      return [this, serial = ChessBrd1->GameSerial()](const pgn::Game& reviewed) {
        if (ChessBrd1->GameSerial() != serial) return;
        openedGame_ = std::make_shared<const pgn::Game>(reviewed);
        openedSerial_ = serial;
        RefreshMoveList();
      };
    };
    ReviewWindow = new TReviewWindow(std::move(hooks), reviewMsPerPosition_, this);
  }
  ReviewWindow->show();
  ReviewWindow->raise();
  ReviewWindow->activateWindow();
  ReviewWindow->Start();
}
