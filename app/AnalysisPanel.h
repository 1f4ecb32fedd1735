#pragma once
// The analysis panel beside the board: the score from white's side, the depth and speed of the
// search, and one to three best lines whose moves can be clicked to see their positions. It
// shows what it hears about the position it was given and keeps nothing else; who searches is
// the window's concern.

#include <QFrame>
#include <array>
#include <functional>
#include <optional>

#include "LocalizedSan.h"
#include "MoveRules.h"
#include "ThinkingReport.h"

class QLabel;
class QSpinBox;

class TAnalysisPanel final : public QFrame {
  Q_OBJECT

 public:
  static constexpr int kMaxLines = 3;

  explicit TAnalysisPanel(QWidget* parent);

  /// A new position: what was shown of the one before goes.
  void Begin(const rules::Setup& point, std::optional<san::Letters> letters);
  /// A report about the position given to Begin.
  void Hear(const ThinkingReport& report);
  /// The position given to Begin has ended the game: its result in place of a score, and how
  /// it ended in place of the search's figures.
  void ShowEnd(const QString& result, const QString& ending);
  /// The lines wanted, 1 to kMaxLines (clamped).
  int LinesWanted() const;
  void SetLinesWanted(int lines);
  /// The best line so far (empty before the first iteration).
  const ThinkingReport& BestLine() const { return lines_[0]; }
  const rules::Setup& Point() const { return point_; }

  /// The number of lines was changed in the panel.
  std::function<void(int)> OnLinesWanted;
  /// A line's move was clicked: the position after it, with the moves before it.
  std::function<void(const rules::Position&)> OnMoveClicked;

 private:
  void ShowLine(int index);
  void MoveClicked(const QString& link);

  rules::Setup point_;
  std::optional<san::Letters> letters_;
  std::array<ThinkingReport, kMaxLines> lines_{};
  QLabel* score_;
  QLabel* figures_;
  QSpinBox* wanted_;
  std::array<QLabel*, kMaxLines> lineLabels_{};
};
