/*
 * Builds a modal box of fixed size with a title, the version, a picture and a scrolling text, and
 * closes it with one button. The widgets are placed by hand at fixed coordinates, and their order
 * of creation matters where the two title labels overlap. The box is centred on the primary screen
 * each time it is shown, and AddNote can lengthen the text once the box is built.
 */
#include "Sobre.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include "Graphics.h"
#include "Panel.h"
#include "WindowFont.h"

namespace {

// The size inside the window frame. The fixed positions below rest on it: the panel leaves 7 at
// either side (7 + 453 + 7 = 467), and the button 176 (176 + 115 + 176 = 467). A change here means
// moving them too.
constexpr int kClientWidth = 467;
constexpr int kClientHeight = 266;
constexpr int kTitlePixels = 40;

// Five paragraphs: the licence, where to write, what else the project offers, where to find
// it, and where the names of the openings come from.
const char* const kAboutText = QT_TRANSLATE_NOOP("TfrmSobre",
                                                 "O Zarquel é software livre, sob a Licença Pública\n"
                                                 "Geral GNU (GPL), versão 3 ou posterior: pode ser\n"
                                                 "copiado, estudado, modificado e passado adiante,\n"
                                                 "junto com os seus sons e a sua música.\n"
                                                 "\n"
                                                 "Dúvidas, sugestões e relatos de defeitos são\n"
                                                 "bem-vindos no rastreador de problemas (issues)\n"
                                                 "do projeto, onde cada pedido é lido e respondido.\n"
                                                 "\n"
                                                 "Na página do projeto estão a versão mais recente do\n"
                                                 "Zarquel e todo o seu código-fonte, junto com outros\n"
                                                 "programas do mesmo pacote: o zarquel-engine, motor\n"
                                                 "de xadrez de linha de comando que conversa com\n"
                                                 "outras interfaces de xadrez, e as ferramentas que\n"
                                                 "desenham as peças e compõem os sons e a música.\n"
                                                 "\n"
                                                 "Endereço: o repositório do projeto (veja o README).\n"
                                                 "\n"
                                                 "Os nomes das aberturas vêm da coleção pública\n"
                                                 "chess-openings do lichess.org, em domínio público\n"
                                                 "(CC0 1.0).\n");

// Makes one layer of the title. The constructor calls it twice with different colours, so both
// layers share font and alignment and differ just in colour and place.
QLabel* TitleLabel(QWidget* parent, const QColor& color) {
  auto* label = new QLabel(QStringLiteral("Zarquel"), parent);
  QFont font(QStringLiteral("Arial"));
  // Sized in pixels, not points, so the text keeps its proportion to the label's fixed height of
  // 46.
  font.setPixelSize(kTitlePixels);
  font.setBold(true);
  font.setItalic(true);
  label->setFont(font);
  QPalette pal = label->palette();
  pal.setColor(QPalette::WindowText, color);
  label->setPalette(pal);
  // The layer on top must not paint a background, or it would cover the shadow beneath it.
  label->setAttribute(Qt::WA_TranslucentBackground);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

}  // namespace

TfrmSobre::TfrmSobre(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName(QStringLiteral("frmSobre"));
  setWindowTitle(tr("Sobre o Produto"));
  setFont(WindowFont());
  setFixedSize(kClientWidth, kClientHeight);
  setModal(true);

  Panel1 = new TPanel(this);
  Panel1->SetBevelOuter(TBevelCut::bvLowered);
  Panel1->setGeometry(7, 9, 453, 211);

  // The shadow first, so that the dark title is drawn over it.
  Label1 = TitleLabel(Panel1, Qt::yellow);
  Panel1->Place(Label1, 12, 5, 211, 46);
  Label2 = TitleLabel(Panel1, palette().color(QPalette::WindowText));
  // Two pixels left of and above the yellow label, which leaves the yellow showing at the lower
  // right of the letters.
  Panel1->Place(Label2, 10, 3, 211, 46);

  Label3 = new QLabel(tr("Versão 1.0.0.2 - Jogo de Xadrez"), Panel1);
  Label3->setWordWrap(true);
  Panel1->Place(Label3, 12, 49, 204, 13);

  Panel2 = new TPanel(Panel1);
  Panel2->SetBevelOuter(TBevelCut::bvLowered);
  Panel2->SetSingleBorder(true);
  Panel1->Place(Panel2, 320, 12, 121, 183);
  Image1 = new QLabel(Panel2);
  Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);  // shown from its corner, cut at the frame
  TBitmap picture;
  picture.LoadFromResource(QStringLiteral("about/about.png"));
  // The picture is asked for at the screen's pixel ratio, so that it suits displays with scaling.
  Image1->setPixmap(QPixmap::fromImage(picture.ImageFor(devicePixelRatioF())));
  Image1->setGeometry(Panel2->FillRect());

  // The text was marked for translation in the context "TfrmSobre", which is the one tr uses here;
  // the two must agree for a translation to be found.
  Memo1 = new QPlainTextEdit(tr(kAboutText), Panel1);
  Memo1->setReadOnly(true);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The text carries its own line breaks, so it is shown as written. A longer line, in a
  // translation or a note, scrolls sideways instead of wrapping.
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  // The cursor is set on the viewport because that is the widget under the mouse, with a text
  // cursor of its own.
  Memo1->viewport()->setCursor(Qt::ArrowCursor);
  Memo1->setFocusPolicy(Qt::ClickFocus);  // not reached by Tab
  Panel1->Place(Memo1, 10, 67, 295, 127);

  Button1 = new QPushButton(tr("Ok"), this);
  Button1->setGeometry(176, 232, 115, 25);
  Button1->setCursor(Qt::PointingHandCursor);
  Button1->setDefault(true);  // Enter; Esc closes every dialog
  connect(Button1, &QPushButton::clicked, this, &TfrmSobre::Button1Click);
}

// Ends the dialog as accepted, whereas Esc ends it as rejected.
void TfrmSobre::Button1Click() { accept(); }

void TfrmSobre::showEvent(QShowEvent* event) {
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    // With an available area of 1920 by 1040 at 0,0, the centre is 959,519 and that of the box
    // 233,132, so it moves to 726,387. The title bar is not counted in rect(). Without a primary
    // screen the box stays where it was.
    move(screen->availableGeometry().center() - rect().center());
  }
  QDialog::showEvent(event);
}

// appendPlainText already begins a new paragraph, so the extra line break leaves an empty line
// before the note.
void TfrmSobre::AddNote(const QString& note) { Memo1->appendPlainText(QLatin1Char('\n') + note); }
