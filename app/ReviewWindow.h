#pragma once
// "Análise da Partida": the review of a whole game in a window of its own, beside the main one
// (the board stays usable). It shows the progress, the graph of the evaluations, and a summary
// of each side's marked moves and accuracy; when the review ends it hands back the game with
// the evaluations and marks written into it.

#include <QDialog>
#include <functional>
#include <optional>
#include <vector>

#include "GameReview.h"
#include "LocalizedSan.h"
#include "Pgn.h"

class QDoubleSpinBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTimer;
class TEvalGraph;

class TReviewWindow final : public QDialog {
  Q_OBJECT

 public:
  struct Hooks {
    std::function<pgn::Game()> Game;                // the game to review, as it stands
    std::function<bool()> ComputerThinking;         // the computer searches its own move
    std::function<void(std::size_t)> ShowPosition;  // after that many half-moves
    std::function<std::size_t()> ShownPosition;     // the half-moves the board stands after
    std::function<void(int)> TimeChosen;            // milliseconds per position
    std::function<san::Letters()> Letters;          // the player's piece letters (Portuguese if none)
    std::function<int()> Threads;                   // the searching threads the review may take now
    /// Called as a review begins: what hears the game with that review written in.
    std::function<std::function<void(const pgn::Game&)>()> Begin;
  };

  TReviewWindow(Hooks hooks, int msPerPosition, QWidget* parent);

  /// Reviews the game as it stands now (a review running is cancelled first).
  void Start();
  void Cancel();
  bool Running() const { return review_.Running(); }
  /// The board moved to another position: the graph's line follows it.
  void FollowBoard();

  /// The summary of a reviewed game: for each side, its marks, missed and allowed mates,
  /// and its accuracy.
  static QString Summary(const std::vector<review::Judgement>& white,
                         const std::vector<review::Judgement>& black);
  /// The game with each move's evaluation after it, the review's mark and the reason for it
  /// (by the position the move leads to; empty for none); the marks the players gave their
  /// moves stay where the review finds nothing.
  static pgn::Game Annotated(pgn::Game game, const std::vector<review::PositionScore>& scores,
                             const std::vector<std::optional<pgn::Evaluation>>& evals,
                             const std::vector<QString>& reasons = {});

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Heard(const TGameReview::Result& result);
  void Finished();
  int MsPerPosition() const;
  /// The marks of the moves between positions already evaluated, by the position each leads to.
  std::vector<review::Mark> KnownMarks() const;
  san::Letters Letters() const;
  /// The reason the review gives for the move leading to the position, in the player's letters.
  QString ReasonText(const reasons::Reason& reason) const;
  /// The line of the list of reasons: the move with its mark, then the reason.
  void ListReason(std::size_t index, const reasons::Reason& reason);
  /// The summary wraps to more lines as the window narrows: the window keeps the height they
  /// need below the graph.
  void KeepRoomForSummary();

  Hooks hooks_;
  std::function<void(const pgn::Game&)> reviewed_;  // hears the review begun last
  TGameReview review_;
  pgn::Game game_;  // as it stood when the review began
  std::vector<rules::Setup> positions_;
  std::vector<std::optional<TGameReview::Result>> results_;
  std::size_t heard_ = 0;

  QLabel* status_;
  QProgressBar* progress_;
  TEvalGraph* graph_;
  QLabel* summary_;
  QListWidget* reasons_;  // a line for each marked move that has a reason; hidden while none has
  QDoubleSpinBox* seconds_;
  QPushButton* start_;
  QPushButton* cancel_;
  QTimer* holdCheck_;  // runs only while a review does
};
