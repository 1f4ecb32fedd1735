#pragma once
// The guard against blunders ("Opções → Avisar Lances Ruins"): a quick look at a human's move
// against the computer, judged as the review marks a "??", and the bar that holds such a move
// back with the reason it is bad, until the player plays it anyway or takes another.

#include <QFrame>
#include <atomic>
#include <chrono>
#include <functional>
#include <optional>

#include "MoveReason.h"
#include "MoveRules.h"

class QLabel;
class QPushButton;
namespace engine {
class TEngine;
}

namespace guard {

/// The time each of the two searches takes: the position before the move, and after it.
inline constexpr std::chrono::milliseconds kSearchTime{200};

/// Why `played` (from `before` to `after`) is a blunder: a drop of the mover's expected score
/// the review marks "??", with the reason the board confirms; none for any other move, a move
/// that ends the game, or when `stop` cut the searches short.
std::optional<reasons::Reason> BlunderReason(engine::TEngine& engine, const rules::Setup& before,
                                             const rules::Setup& after, const rules::Move& played,
                                             const std::atomic<bool>& stop);

}  // namespace guard

/// The bar over the foot of the board while a move is held back: the reason, "Jogar Mesmo
/// Assim" and "Voltar". It takes no focus from the board when it appears.
class TMoveGuardBar final : public QFrame {
  Q_OBJECT

 public:
  explicit TMoveGuardBar(QWidget* parent);

  /// Shows the reason over the foot of `area` (in the parent's coordinates).
  void Hold(const QString& reason, const QRect& area);
  QString Reason() const;

  std::function<void()> OnPlayAnyway;
  std::function<void()> OnBack;

  QPushButton* PlayAnyway;
  QPushButton* Back;

 private:
  QLabel* reason_;
};
