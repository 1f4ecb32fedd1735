// The variations a game file gives its moves: the move list's context menu offers each of their
// moves, and picking one shows its position over the game, as a move of the analysis does.
#include <QListWidget>
#include <QMenu>

#include "AnalysisText.h"
#include "ChessBrd.h"
#include "Prin.h"
#include "RecordedGame.h"

void TfrmPrin::createVariationsMenu() {
  ListBox1->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(ListBox1, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    // The menu key asks about the current line; the mouse about the line under it.
    const int row = ListBox1->indexAt(at).isValid() ? ListBox1->indexAt(at).row() : ListBox1->currentRow();
    if (const std::unique_ptr<QMenu> menu = VariationsMenu(row))
      menu->exec(ListBox1->viewport()->mapToGlobal(at));
  });
}

std::unique_ptr<QMenu> TfrmPrin::VariationsMenu(int row) {
  if (row < 0) return nullptr;
  // The notes of the moves the board's game still shares with the game file.
  const pgn::Game game = pgn::RecordedGame(*ChessBrd1, OpenedGame());
  const pgn::MoveNotes* notes = pgn::NotesOf(game, static_cast<std::size_t>(row));
  if (notes == nullptr || notes->Variations.empty()) return nullptr;
  const rules::Setup before = pgn::SetupAfter(game, static_cast<std::size_t>(row));
  auto menu = std::make_unique<QMenu>(tr("Variantes"), this);
  menu->setAccessibleName(tr("Variantes"));
  for (const pgn::Line& line : notes->Variations) {
    if (!menu->isEmpty()) menu->addSeparator();
    const std::vector<std::string> moves = analysis::LineMoves(before, line.Moves, ListLetters());
    for (std::size_t i = 0; i < moves.size(); ++i) {
      const rules::Position position = analysis::PositionAfter(before, line.Moves, i + 1);
      connect(menu->addAction(QString::fromStdString(moves[i])), &QAction::triggered, this,
              [this, position] { ShowLinePosition(position, tr("Variante: Esc volta ao jogo")); });
    }
  }
  return menu;
}
