// Moves as players read, hear and type them: the "Notação" choice of the move list, the name of
// the opening the game has reached, each move in words for a screen reader, and "Digitar
// Lance", a move typed in algebraic notation or coordinates.
#include <QAction>
#include <QActionGroup>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>

#include "ChessBrd.h"
#include "GameSession.h"
#include "MessageText.h"
#include "MoveList.h"
#include "MoveListText.h"
#include "OpeningNames.h"
#include "OpeningVariety.h"
#include "Panel.h"
#include "Pgn.h"
#include "Prin.h"
#include "SpokenMove.h"
#include "TypedMove.h"

namespace {

QString Utf8(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

void TfrmPrin::createNotationItems() {
  struct NotationItem {
    QAction* TfrmPrin::*item;
    const char* name;
    const char* caption;
  };
  static const NotationItem kItems[] = {
      {&TfrmPrin::NotacaoCoordenadas1, "NotacaoCoordenadas1", QT_TR_NOOP("&Coordenadas (E2-E4)")},
      {&TfrmPrin::NotacaoAlgebrica1, "NotacaoAlgebrica1", QT_TR_NOOP("&Algébrica (Cf3)")},
      {&TfrmPrin::NotacaoFiguras1, "NotacaoFiguras1", QT_TR_NOOP("&Figuras (♘f3)")},
      {&TfrmPrin::NotacaoInglesa1, "NotacaoInglesa1", QT_TR_NOOP("&Inglesa (Nf3)")},
  };
  // Beside the board's other looks, after the piece styles.
  Notacao1 = new QMenu(tr("&Notação"), Opes1);
  Opes1->insertMenu(Coordenadas1, Notacao1);
  auto* group = new QActionGroup(this);
  for (const NotationItem& n : kItems) {
    auto* item = new QAction(tr(n.caption), this);
    item->setObjectName(QLatin1String(n.name));
    item->setCheckable(true);
    group->addAction(item);
    Notacao1->addAction(item);
    connect(item, &QAction::triggered, this, [this] { RefreshMoveList(); });
    this->*n.item = item;
  }
  NotacaoCoordenadas1->setChecked(true);
  Notacao1->setFont(Opes1->font());  // a submenu is a window of its own too
  movelist::DrawFigurines(*ListBox1);

  DigitarLance1 = new QAction(tr("Digitar Lanc&e..."), this);
  DigitarLance1->setObjectName(QStringLiteral("DigitarLance1"));
  connectItem(DigitarLance1, &TfrmPrin::DigitarLance1Click);
  Jogo1->insertAction(ParardePensar1, DigitarLance1);

  openings_ = std::make_unique<TOpeningNames>(TOpeningNames::InstalledFolder());
  ChessBrd1->OpeningVariety().SetBook(openings_->Book());
  Abertura1 = new QLabel(Frente2);
  Abertura1->setObjectName(QStringLiteral("Abertura1"));
  Abertura1->setAccessibleDescription(tr("Abertura"));  // its name is the opening's, as shown
  Anuncio1 = new TPanel(Frente2);
  Anuncio1->setObjectName(QStringLiteral("Anuncio1"));
  Anuncio1->setAccessibleDescription(tr("Último lance"));  // its name is the move said
  Anuncio1->SetBevelOuter(TBevelCut::bvNone);
}

std::optional<san::Letters> TfrmPrin::ListLetters() const {
  if (NotacaoFiguras1->isChecked()) return san::Letters::Figurines;
  if (NotacaoInglesa1->isChecked()) return san::Letters::English;
  if (!NotacaoAlgebrica1->isChecked()) return std::nullopt;
  return TypingLetters();
}

san::Letters TfrmPrin::TypingLetters() const {
  // The letters of rei, dama, torre, bispo and cavalo in the language shown.
  return tr("RDTBC", "piece letters: king, queen, rook, bishop, knight") == QLatin1String("KQRBN")
             ? san::Letters::English
             : san::Letters::Portuguese;
}

int TfrmPrin::FirstMoveNumber() const {
  const bool opened = openedGame_ != nullptr && openedSerial_ == ChessBrd1->GameSerial();
  return opened ? std::max(1, openedGame_->Start.FullMoveNumber) : 1;
}

std::vector<std::string> TfrmPrin::MoveListLines() const {
  return movetext::Lines(*ChessBrd1, ListLetters(), FirstMoveNumber(), OpenedGame());
}

void TfrmPrin::ShowPointInWords() {
  Abertura1->setText(openings_->Caption(*ChessBrd1));
  // The move that led to the position shown, said as a player would say it.
  int moveNumber = ChessBrd1->CurrentMove();
  const bool white = !ChessBrd1->WhiteToMove();  // who made that move
  if (!white) --moveNumber;
  const MoveInfo* before = ChessBrd1->HistoryEntry(moveNumber, white);
  if (before == nullptr || before->From == Square::None) {
    Anuncio1->SetCaption(QString());
    return;
  }
  const rules::Position position = rules::PositionFromText(before->Position.data(), before->Position.size(),
                                                           white, before->Castling, before->EnPassant);
  rules::Move move{before->From, before->To, 0};
  if (rules::IsPromotion(position, move.From, move.To))
    move.Promotion = rules::UpperLetter(ChessBrd1->PieceAt(move.To));
  if (!rules::IsLegal(position, move.From, move.To)) return;
  Anuncio1->SetCaption(ShownText(speech::MoveInWords(position, move)));
}

void TfrmPrin::DigitarLance1Click() {
  bool ok = false;
  const QString text = QInputDialog::getText(this, tr("Digitar Lance"), tr("Lance (Cf3, Nf3, g1f3, O-O):"),
                                             QLineEdit::Normal, QString(), &ok);
  if (ok && !text.trimmed().isEmpty()) PlayTypedMove(text);
}

bool TfrmPrin::PlayTypedMove(const QString& text) {
  const bool white = ChessBrd1->WhiteToMove();
  const bool computersTurn = session_->ComputerPlays(white);
  const std::string shown = ChessBrd1->Position();
  const rules::Position position = rules::PositionFromText(
      shown.data(), shown.size(), white, ChessBrd1->CastlingAllowed(), ChessBrd1->EnPassant());
  const typed::Reading reading = typed::Read(position, text.toStdString(), TypingLetters());
  if (reading.Outcome == san::Reading::Ambiguous) {
    QStringList candidates;
    for (const rules::Move& move : reading.Candidates)
      candidates << Utf8(san::WithLetters(san::Write(position, move), TypingLetters()));
    const QString last = candidates.isEmpty() ? QString() : candidates.takeLast();
    SetStatus(
        tr("Lance ambíguo: %1")
            .arg(candidates.isEmpty() ? last : candidates.join(QStringLiteral(", ")) + tr(" ou ") + last));
    return false;
  }
  // Only a legal move on a human's turn changes the game; it goes the way a dropped piece goes.
  if (reading.Outcome != san::Reading::Legal || computersTurn || ChessBrd1->Thinking() ||
      !session_->GoesOn() || ChessBrd1->Held() ||
      !ChessBrd1->PlayerMove(reading.Move.From, reading.Move.To, reading.Move.Promotion)) {
    RefuseMove();
    return false;
  }
  return true;
}
