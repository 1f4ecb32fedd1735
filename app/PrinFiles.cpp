// Game files and printing. The game file goes through Memo1, the move list is printed
// through RichEdit1, and NomeArquivo, the caption and the status line follow each command.
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "ChessBrd.h"
#include "ErrorBox.h"
#include "FileDialogs.h"
#include "GameFile.h"
#include "Prin.h"
#include "Printing.h"

namespace {

const char* const kFileFilter =
    QT_TRANSLATE_NOOP("TfrmPrin", "Arquivo Righ Text (*.rtf)|*.rtf|Todos Arquivos (*.*)|*.*");
const char* const kSaving = QT_TRANSLATE_NOOP("TfrmPrin", "Salvando o Jogo!");

void SetUpGameFileDialog(TFileDialog& dialog) {
  dialog.Filter = TfrmPrin::tr(kFileFilter);
  dialog.DefaultExt = QStringLiteral("rtf");
}

QString CaptionFor(const QString& fileName) { return QStringLiteral("Zarquel - ") + fileName; }

/// The memo's whole text with its line breaks as CR LF, as the game file has them: the
/// board counts every character, so a break must count as two, as it does in the file.
QString MemoText(const QPlainTextEdit& memo) {
  return memo.toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

}  // namespace

void TfrmPrin::Salvar1Click() {
  Memo1->setPlainText(QString::fromStdString(ChessBrd1->Position()));
  SalvarJogo();
}

void TfrmPrin::SalvarComo1Click() {
  Memo1->setPlainText(QString::fromStdString(ChessBrd1->Position()));
  SalvarJogoComo();
}

bool TfrmPrin::SalvarJogo() {
  if (NomeArquivo.isEmpty()) {
    SalvarJogoComo();
    return true;
  }
  SetStatus(tr(kSaving));
  const QString error = gamefile::Write(NomeArquivo, MemoText(*Memo1));
  if (error.isEmpty()) return true;
  services_.Errors->ShowError(error);
  return false;
}

void TfrmPrin::SalvarJogoComo() {
  TFileDialog& dialog = *services_.SaveDialog1;
  SetUpGameFileDialog(dialog);
  dialog.FileName = NomeArquivo;
  if (!dialog.Execute()) return;
  NomeArquivo = dialog.FileName;
  // A file that could not be written keeps the name chosen but not the caption.
  if (!SalvarJogo()) return;
  setWindowTitle(CaptionFor(NomeArquivo));
  SetStatus(tr(kSaving));
}

void TfrmPrin::Abrir1Click() {
  TFileDialog& dialog = *services_.OpenDialog1;
  SetUpGameFileDialog(dialog);
  if (!dialog.Execute()) return;
  StampStart();
  ChessBrd1->NewGame();
  ChessBrd1->StartThinking();
  RefreshMoveList();
  NomeArquivo = dialog.FileName;
  // A file that cannot be read leaves the new game on the board and the chosen name.
  const gamefile::ReadResult read = gamefile::Read(NomeArquivo);
  if (!read.Ok) {
    services_.Errors->ShowError(read.Error);
    return;
  }
  Memo1->setPlainText(read.Text);
  setWindowTitle(CaptionFor(NomeArquivo));
  ChessBrd1->SetPosition(MemoText(*Memo1).toLatin1().toStdString());  // stops thinking
  SetStatus(tr("Abrindo Jogo existente!"));
}

void TfrmPrin::Imprimir2Click() {
  QStringList lines;
  for (int i = 0; i < ListBox1->count(); ++i) lines << ListBox1->item(i)->text();
  SetCentredLines(*RichEdit1->document(), lines);
  const QString error = services_.Printer->PrintDocument(NomeArquivo, *RichEdit1->document());
  if (!error.isEmpty()) services_.Errors->ShowError(error);
}

void TfrmPrin::btoutroClick() { Imprimir2Click(); }

void TfrmPrin::ImprimirFormulrio1Click() {
  const QString error = services_.Printer->PrintWidget(*centralWidget());
  if (!error.isEmpty()) services_.Errors->ShowError(error);
}

void TfrmPrin::ConfigurarImpresso1Click() { services_.Printer->Setup(this); }
