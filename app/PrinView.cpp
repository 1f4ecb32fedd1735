// The window's layout: the board takes the room the panels leave, and the "Exibir" menu shows
// or hides each panel beside it and puts the window in full screen. At the window's smallest
// size everything stands where the form has always placed it; more room widens the panels'
// column and grows the board, whose square, border, coordinates and lines keep their
// proportions.
#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>

#include "AnalysisPanel.h"
#include "ChessBrd.h"
#include "ClockView.h"
#include "EvalBar.h"
#include "ExplorerPanel.h"
#include "Panel.h"
#include "Prin.h"
#include "SpeedButton.h"

namespace {

// The form at its smallest: a 40-pixel square with a 24-pixel border and 9-pixel coordinates.
constexpr int kDesignSquare = 40;
constexpr int kDesignBorder = 24;
constexpr int kDesignCoordHeight = 9;
// Margins inside the front panel, and the column of panels right of the board.
constexpr int kLeftMargin = 12;
constexpr int kTopMargin = 13;
constexpr int kRightMargin = 16;
constexpr int kBottomMargin = 10;
constexpr int kColumnGap = 10;
constexpr int kColumnWidth = 211;
constexpr int kButtonWidth = 71;
constexpr int kButtonHeight = 70;
constexpr int kLabelGap = 9;   // below the buttons
constexpr int kListGap = 16;   // from the label's top to the list's
constexpr int kStatusGap = 6;  // between the list and the status line
constexpr int kStatusHeight = 21;
constexpr int kStatusBottom = 11;
constexpr int kOpeningHeight = 16;  // the line of the opening's name, under the list
constexpr int kClockHeight = 26;    // the two clocks side by side, on top of the column
constexpr int kClockGap = 6;
constexpr int kBarGap = 4;  // between the board and the evaluation bar
constexpr int kBarWidth = 12;
constexpr int kAnalysisHeight = 132;  // the analysis panel, above the move list, at most

struct BoardSizes {
  int Square;
  int Border;
  int Side() const { return 8 * Square + 2 * Border; }
};

/// The largest board of the form's proportions whose side is at most `side`.
BoardSizes FitBoard(int side) {
  BoardSizes sizes{std::max(1, side * kDesignSquare / (8 * kDesignSquare + 2 * kDesignBorder)), 0};
  sizes.Border = (sizes.Square * kDesignBorder + kDesignSquare / 2) / kDesignSquare;
  if (sizes.Side() > side && sizes.Border > 0) --sizes.Border;
  return sizes;
}

int Scaled(int designValue, int square) {
  return std::max(1, (designValue * square + kDesignSquare / 2) / kDesignSquare);
}

}  // namespace

void TfrmPrin::createViewMenu() {
  struct ViewItem {
    QAction* TfrmPrin::*item;
    const char* name;
    const char* caption;
    void (TfrmPrin::*handler)();
  };
  static const ViewItem kItems[] = {
      {&TfrmPrin::Botoes1, "Botoes1", QT_TR_NOOP("&Botões"), &TfrmPrin::Botoes1Click},
      {&TfrmPrin::Desenvolvimento1, "Desenvolvimento1", QT_TR_NOOP("&Desenvolvimento do Jogo"),
       &TfrmPrin::Desenvolvimento1Click},
      {&TfrmPrin::Situacao1, "Situacao1", QT_TR_NOOP("&Situação"), &TfrmPrin::Situacao1Click},
      {&TfrmPrin::TelaCheia1, "TelaCheia1", QT_TR_NOOP("&Tela Cheia"), &TfrmPrin::TelaCheia1Click},
  };
  Exibir1 = menuBar()->addMenu(tr("E&xibir"));
  for (const ViewItem& v : kItems) {
    auto* item = new QAction(tr(v.caption), this);
    item->setObjectName(QLatin1String(v.name));
    item->setCheckable(true);
    item->setChecked(v.item != &TfrmPrin::TelaCheia1);  // every panel shows, in a window
    connectItem(item, v.handler);
    this->*v.item = item;
    if (v.item == &TfrmPrin::TelaCheia1) Exibir1->addSeparator();  // the panels above, to which more may come
    Exibir1->addAction(item);
  }
  TelaCheia1->setShortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_F);
  Exibir1->setFont(font());
  // The built-in pieces are made for the form's square; on larger squares they are drawn afresh.
  ChessBrd1->SetNativeSquare(kDesignSquare);
  Painel1->installEventFilter(this);  // the layout follows the window's size
}

void TfrmPrin::ShowPanel(QAction* item) {
  item->setChecked(!item->isChecked());
  LayOut();
}

void TfrmPrin::Botoes1Click() { ShowPanel(Botoes1); }
void TfrmPrin::Desenvolvimento1Click() { ShowPanel(Desenvolvimento1); }
void TfrmPrin::Situacao1Click() { ShowPanel(Situacao1); }

void TfrmPrin::TelaCheia1Click() {
  TelaCheia1->setChecked(!TelaCheia1->isChecked());
  setWindowState(windowState() ^ Qt::WindowFullScreen);
}

bool TfrmPrin::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Painel1 && event->type() == QEvent::Resize) LayOut();
  return QMainWindow::eventFilter(watched, event);
}

void TfrmPrin::changeEvent(QEvent* event) {
  // Also when the desktop ends the full screen by itself.
  if (event->type() == QEvent::WindowStateChange && TelaCheia1 != nullptr)
    TelaCheia1->setChecked(isFullScreen());
  QMainWindow::changeEvent(event);
}

void TfrmPrin::LayOut() {
  Frente2->setGeometry(Painel1->FillRect());
  const QSize client = Frente2->ClientSize();
  const bool buttons = Botoes1->isChecked();
  const bool moves = Desenvolvimento1->isChecked();
  const bool status = Situacao1->isChecked();
  const bool clocks = ClocksShown();
  const bool analysis = ShowAnalysisAction != nullptr && ShowAnalysisAction->isChecked();
  const bool explorer = ShowExplorerAction != nullptr && ShowExplorerAction->isChecked();
  const bool column = buttons || moves || status || clocks || analysis || explorer;

  const int columnRoom = column ? kColumnGap + kColumnWidth : 0;
  const int barRoom = analysis ? kBarGap + kBarWidth : 0;
  const int room = std::min(client.height() - kTopMargin - kBottomMargin,
                            client.width() - kLeftMargin - barRoom - columnRoom - kRightMargin);
  const BoardSizes board = FitBoard(room);
  // Placed first: a repaint on the way derives the square from the board's size.
  Frente2->Place(ChessBrd1, kLeftMargin, kTopMargin, board.Side(), board.Side());
  ScaleBoard(board.Square, board.Border);

  if (analysis)
    Frente2->Place(EvaluationBar, kLeftMargin + board.Side() + kBarGap, kTopMargin, kBarWidth, board.Side());
  const int left = kLeftMargin + board.Side() + barRoom + kColumnGap;
  const int width = std::max(kColumnWidth, client.width() - left - kRightMargin);
  Frente2->Place(RelogioBrancas1, left, kTopMargin, width / 2 - kClockGap / 2, kClockHeight);
  Frente2->Place(RelogioPretas1, left + width / 2 + kClockGap / 2, kTopMargin,
                 width - width / 2 - kClockGap / 2, kClockHeight);
  RelogioBrancas1->setVisible(clocks);
  RelogioPretas1->setVisible(clocks);
  const int top = clocks ? kTopMargin + kClockHeight + kClockGap : kTopMargin;
  TSpeedButton* const rows[2][3] = {{btVoltar, btParar, btAvancar}, {btPensar, btNovo, btoutro}};
  for (int row = 0; row < 2; ++row)
    for (int i = 0; i < 3; ++i) {
      TSpeedButton* button = rows[row][i];
      Frente2->Place(button, left + i * kButtonWidth, top + row * kButtonHeight, kButtonWidth, kButtonHeight);
      button->setVisible(buttons);
    }
  const int statusTop = client.height() - kStatusBottom - kStatusHeight;
  Frente2->Place(Panel1, left, statusTop, width, kStatusHeight);
  Panel1->setVisible(status);

  const int panelTop = buttons ? top + 2 * kButtonHeight + kLabelGap : top;
  // The analysis and the explorer take at most an equal share of the column below the buttons
  // each: the move list keeps one too.
  const int columnBottom = status ? statusTop : statusTop + kStatusHeight;
  const int panelHeight =
      std::min(kAnalysisHeight, std::max(0, (columnBottom - panelTop) / (1 + analysis + explorer)));
  if (analysis) Frente2->Place(AnalysisPanel, left, panelTop, width, panelHeight);
  int labelTop = analysis ? panelTop + panelHeight + kLabelGap : panelTop;
  if (explorer) {
    Frente2->Place(ExplorerPanel, left, labelTop, width, panelHeight);
    labelTop += panelHeight + kLabelGap;
  }
  Frente2->Place(Label1, left, labelTop, Label1->width(), Label1->height());
  const int listTop = labelTop + kListGap;
  const int openingTop = (status ? statusTop - kStatusGap : statusTop + kStatusHeight) - kOpeningHeight;
  Frente2->Place(ListBox1, left, listTop, width, std::max(0, openingTop - listTop));
  Frente2->Place(Abertura1, left, openingTop, width, kOpeningHeight);
  // Never seen: what a screen reader announces after each move.
  Frente2->Place(Anuncio1, 0, 0, 1, 1);
  Label1->setVisible(moves);
  ListBox1->setVisible(moves);
  Abertura1->setVisible(moves);
}

void TfrmPrin::ScaleBoard(int square, int border) {
  // Each property is written only when it changes: every write repaints the whole board.
  if (ChessBrd1->SizeOfBorder() != border) ChessBrd1->SetSizeOfBorder(border);
  if (ChessBrd1->SizeOfSquare() != square) ChessBrd1->SetSizeOfSquare(square);
  TFont coordFont = ChessBrd1->CoordFont();
  if (coordFont.Height() != -Scaled(kDesignCoordHeight, square)) {
    coordFont.SetHeight(-Scaled(kDesignCoordHeight, square));
    ChessBrd1->SetCoordFont(coordFont);
  }
  TPen lines = ChessBrd1->LineStyle();
  if (lines.Width != Scaled(1, square)) {
    lines.Width = Scaled(1, square);
    ChessBrd1->SetLineStyle(lines);
  }
}
