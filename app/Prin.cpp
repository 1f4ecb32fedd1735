#include "Prin.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <QTextEdit>
#include <QTimer>
#include <cassert>
#include <functional>

#include "Analyst.h"
#include "ChessBrd.h"
#include "OpeningNames.h"
#include "Panel.h"
#include "SearchWorker.h"
#include "Sobre.h"
#include "SpeedButton.h"
#include "TimeStamps.h"
#include "WindowFont.h"
#include "WoodLook.h"

namespace {

constexpr int kClientWidth = 633;
constexpr int kClientHeight = 407;
constexpr int kLeft = 169;
constexpr int kTop = 99;

QLineEdit* HiddenEdit(QWidget* parent, const TPanel* frame, int left, int top) {
  auto* edit = new QLineEdit(parent);
  frame->Place(edit, left, top, 121, 21);
  edit->hide();
  return edit;
}

}  // namespace

TfrmPrin::TfrmPrin(const TPrinServices& services, QWidget* parent)
    : QMainWindow(parent), services_(services) {
  assert(services_.Sound != nullptr && services_.Errors != nullptr);
  setObjectName(QStringLiteral("frmPrin"));
  setWindowTitle(tr("Zarquel - Novo Jogo"));
  setWindowIcon(QIcon(QStringLiteral(":/icon/zarquel.png")));
  setFont(WindowFont());
  createControls();
  createActions();
  createMenus();
  createPlayingAids();
  createEngineItem();
  createViewMenu();
  createEditorItem();
  createNotationItems();
  createBoardColourItems();
  createClockItems();
  createReviewItem();
  createAnalysisItems();
  createVariationsMenu();
  createLibraryItems();
  // The form's size is the smallest client area; the frame takes the menu bar on top of it.
  centralWidget()->setMinimumSize(kClientWidth, kClientHeight);
  resize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
  move(kLeft, kTop);
  RestoreSettings();  // before the window is first shown
  RestoreGeometry();
  FormCreate();
  frmSobre = new TfrmSobre(this);
  if (const QString missing = openings_->Problem(); !missing.isEmpty())
    frmSobre->AddNote(tr("Os nomes das aberturas não aparecem: %1").arg(missing));
  setAcceptDrops(true);  // a game file dropped on the window opens
}

TfrmPrin::~TfrmPrin() { SaveSettings(); }

void TfrmPrin::createControls() {
  Painel1 = new TPanel(this);
  Painel1->SetBevelInner(TBevelCut::bvLowered);
  Painel1->SetBorderWidth(4);
  setCentralWidget(Painel1);

  Frente2 = new TPanel(Painel1);
  Frente2->SetSingleBorder(true);
  Frente2->setGeometry(Painel1->FillRect());

  // Hidden storage first, so that it sits below everything that is seen.
  RichEdit1 = new QTextEdit(Frente2);
  Frente2->Place(RichEdit1, 392, 152, 0, 121);
  RichEdit1->setFocusPolicy(Qt::NoFocus);  // nothing to type into that cannot be seen
  RichEdit1->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
  Edit1 = HiddenEdit(Frente2, Frente2, 280, 120);
  Edit2 = HiddenEdit(Frente2, Frente2, 280, 144);
  Edit3 = HiddenEdit(Frente2, Frente2, 280, 168);
  Memo1 = new QPlainTextEdit(QStringLiteral("Memo1"), Frente2);
  Frente2->Place(Memo1, 88, 40, 185, 89);
  Memo1->hide();

  createBoard();
  createButtons();

  Label1 = new QLabel(tr("Desenvolvimento do Jogo"), Frente2);
  Frente2->Place(Label1, 390, 162, 123, 13);
  Label1->adjustSize();  // a label grows with its caption, whatever the font's width

  ListBox1 = new QListWidget(Frente2);
  Frente2->Place(ListBox1, 390, 178, 211, 175);
  ListBox1->setAccessibleName(Label1->text());
  // Only the user selects a line: a click, the keys, or a screen reader's activation. The
  // list's current line is no choice: the window puts it on the line of the position shown,
  // and the list moves it by itself, for instance onto the first line when it gets the focus
  // back after a menu or another window while no line is current. A click may also
  // hit the line already selected; it navigates too (the second call for a click on a new
  // line finds the board already there).
  connect(ListBox1, &QListWidget::itemSelectionChanged, this, &TfrmPrin::ListBox1Click);
  connect(ListBox1, &QListWidget::itemClicked, this, &TfrmPrin::ListBox1Click);
  ListBox1->setFocus();  // first in tab order

  Panel1 = new TPanel(Frente2);
  Panel1->SetBevelOuter(TBevelCut::bvLowered);
  Panel1->SetCaption(tr("Iniciando o Jogo!"));
  Frente2->Place(Panel1, 390, 359, 211, 21);
}

void TfrmPrin::createBoard() {
  // The stored settings, written in the order a stored layout writes them.
  ChessBrd1 = new TChessBrd(Frente2);
  ChessBrd1->SetName(QStringLiteral("ChessBrd1"));
  ChessBrd1->setAccessibleName(tr("Tabuleiro"));
  Frente2->Place(ChessBrd1, 12, 13, 368, 368);
  ChessBrd1->SetCursor(crHandPoint);
  ChessBrd1->SetAnimateMoves(true);
  ChessBrd1->SetAnimationDelay(0);
  ChessBrd1->SetBoardLines(false);
  ChessBrd1->SetBorderColor(clBlack);
  ChessBrd1->SetCastlingAllowed(CastleSet::All());
  ChessBrd1->SetComputerPlaysBlack(true);
  ChessBrd1->SetComputerPlaysWhite(false);
  TFont coordFont;
  coordFont.SetName(QStringLiteral("Arial"));
  coordFont.SetHeight(-9);
  coordFont.SetColor(clWhite);
  ChessBrd1->SetCoordFont(coordFont);
  ChessBrd1->SetDisplayCoords(CoordSet{});
  ChessBrd1->SetEnPassant(Square::None);
  ChessBrd1->SetPosition(kInitialPosition);
  ChessBrd1->SetResizable(false);
  ChessBrd1->SetResizeMinSize(100);
  ChessBrd1->SetResizeMaxSize(1000);
  ChessBrd1->SetSearchDepth(1);
  ChessBrd1->SetSizeOfBorder(24);
  ChessBrd1->SetSizeOfSquare(40);
  UseWoodLook(*ChessBrd1);
  ChessBrd1->SetWhiteOnTop(false);
  ChessBrd1->SetWhiteToMove(true);
  ChessBrd1->SetThinkingPriority(tpNormal);

  ChessBrd1->OnCapture = std::bind_front(&TfrmPrin::ChessBrd1Capture, this);
  ChessBrd1->OnCheck = std::bind_front(&TfrmPrin::ChessBrd1Check, this);
  ChessBrd1->OnDraw = std::bind_front(&TfrmPrin::ChessBrd1Draw, this);
  ChessBrd1->OnIllegalMove = std::bind_front(&TfrmPrin::ChessBrd1IllegalMove, this);
  ChessBrd1->OnLegalMove = std::bind_front(&TfrmPrin::ChessBrd1LegalMove, this);
  ChessBrd1->OnMate = std::bind_front(&TfrmPrin::ChessBrd1Mate, this);
  ChessBrd1->OnPromotion = std::bind_front(&TfrmPrin::ChessBrd1Promotion, this);
}

void TfrmPrin::createButtons() {
  struct ButtonLayout {
    TSpeedButton* TfrmPrin::*button;
    const char* caption;
    const char* hint;
    const char* picture;
    int left, top, margin;
    void (TfrmPrin::*handler)();
  };
  // Two rows of three, 71 pixels apart across and 70 down.
  static const ButtonLayout kButtons[] = {
      {&TfrmPrin::btVoltar, QT_TR_NOOP("&Voltar"), QT_TR_NOOP("Voltar jogada"), "voltar", 390, 13, 8,
       &TfrmPrin::btVoltarClick},
      {&TfrmPrin::btParar, QT_TR_NOOP("&Parar"), QT_TR_NOOP("Parar de pensar"), "parar", 461, 13, 8,
       &TfrmPrin::btPararClick},
      {&TfrmPrin::btAvancar, QT_TR_NOOP("&Avançar"), QT_TR_NOOP("Avançar jogada"), "avancar", 532, 13, 8,
       &TfrmPrin::btAvancarClick},
      {&TfrmPrin::btPensar, QT_TR_NOOP("P&ensar"), QT_TR_NOOP("Pensa próxima jogada"), "pensar", 390, 83, 6,
       &TfrmPrin::btPensarClick},
      {&TfrmPrin::btNovo, QT_TR_NOOP("&Novo"), QT_TR_NOOP("Novo jogo"), "novo", 461, 83, 6,
       &TfrmPrin::btNovoClick},
      {&TfrmPrin::btoutro, QT_TR_NOOP("&Imprimir"), QT_TR_NOOP("Imprime listagem do jogo"), "imprimir", 532,
       83, 5, &TfrmPrin::btoutroClick},
  };
  constexpr int kNovoSpacing = 3;
  for (const ButtonLayout& s : kButtons) {
    TBitmap picture;
    picture.LoadFromResource(QStringLiteral("buttons/%1.png").arg(QLatin1String(s.picture)));
    const int spacing = s.button == &TfrmPrin::btNovo ? kNovoSpacing : TSpeedButton::kDefaultSpacing;
    auto* button = new TSpeedButton(tr(s.caption), tr(s.hint), picture, s.margin, Frente2, spacing);
    Frente2->Place(button, s.left, s.top, 71, 70);
    connect(button, &TSpeedButton::clicked, this, s.handler);
    this->*s.button = button;
  }
}

void TfrmPrin::FormCreate() { StampStart(); }

void TfrmPrin::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // The tune starts once the window is on screen, so that a player without sound sees the
  // window before the message that says so.
  if (!event->spontaneous() && !tuneAsked_) {
    tuneAsked_ = true;
    QTimer::singleShot(0, this, &TfrmPrin::StartMusic);
  }
}

void TfrmPrin::SobreoProduto1Click() { frmSobre->exec(); }

void TfrmPrin::Sair1Click() { close(); }
