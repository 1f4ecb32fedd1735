#include "Printing.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QFont>
#include <QPainter>
#include <QPixmap>
#include <QPrintDialog>
#include <QTextCursor>
#include <QTextDocument>
#include <QWidget>
#include <memory>

namespace {

/// The resolution the window was designed at: its pixels print at this many per inch.
constexpr double kDesignDpi = 96.0;

QString Unavailable() {
  return QCoreApplication::translate("TQtPrinter",
                                     "Não foi possível imprimir: a impressora não está disponível.");
}
QString Refused() {
  return QCoreApplication::translate("TQtPrinter", "Não foi possível imprimir: a impressão foi recusada.");
}

/// The font a document prints in. One sized in screen pixels keeps the size it has on a
/// screen of the design resolution, as the printed window does: taken as printer pixels, the
/// window's 11-pixel font would print under a point high.
QFont PrintFont(QFont font) {
  if (font.pixelSize() > 0) font.setPointSizeF(font.pixelSize() * 72.0 / kDesignDpi);
  return font;
}

/// The outcome of a print job, read once the painter has ended it.
QString Outcome(const QPrinter& printer) {
  return printer.printerState() == QPrinter::Error ? Refused() : QString();
}

}  // namespace

void SetCentredLines(QTextDocument& document, const QStringList& lines) {
  document.clear();
  QTextCursor cursor(&document);
  QTextBlockFormat centred;
  centred.setAlignment(Qt::AlignHCenter);
  for (qsizetype i = 0; i < lines.size(); ++i) {
    if (i > 0) cursor.insertBlock();
    cursor.setBlockFormat(centred);
    cursor.insertText(lines[i]);
  }
  if (lines.isEmpty()) cursor.setBlockFormat(centred);
}

TQtPrinter::TQtPrinter() : FPrinter(QPrinter::HighResolution) {}

QString TQtPrinter::PrintDocument(const QString& title, const QTextDocument& document) {
  if (!FPrinter.isValid()) return Unavailable();
  FPrinter.setDocName(title);
  // A copy laid out for this printer: its page is the printable area, at the printer's own
  // resolution, and no margin of its own, so the text fills each page as far as it can.
  std::unique_ptr<QTextDocument> copy(document.clone());
  copy->setDefaultFont(PrintFont(document.defaultFont()));
  copy->setDocumentMargin(0);
  copy->documentLayout()->setPaintDevice(&FPrinter);
  copy->setPageSize(QSizeF(FPrinter.width(), FPrinter.height()));
  QPainter painter;
  if (!painter.begin(&FPrinter)) return Unavailable();
  const QRectF page(0, 0, FPrinter.width(), FPrinter.height());
  const int pages = copy->pageCount();  // at least one: an empty document prints a blank page
  for (int i = 0; i < pages; ++i) {
    if (i > 0) FPrinter.newPage();
    painter.save();
    painter.setClipRect(page);  // a line pushed to the next page is not drawn below this one
    painter.translate(0, -page.height() * i);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = page.translated(0, page.height() * i);
    copy->documentLayout()->draw(&painter, context);
    painter.restore();
  }
  painter.end();
  return Outcome(FPrinter);
}

QString TQtPrinter::PrintWidget(QWidget& widget) {
  if (!FPrinter.isValid()) return Unavailable();
  FPrinter.setDocName(QString());
  const QPixmap image = widget.grab();
  QPainter painter;
  if (!painter.begin(&FPrinter)) return Unavailable();
  const QSize size = widget.size();
  const QRectF target(0, 0, size.width() * FPrinter.logicalDpiX() / kDesignDpi,
                      size.height() * FPrinter.logicalDpiY() / kDesignDpi);
  painter.drawPixmap(target, image, QRectF(image.rect()));
  painter.end();
  return Outcome(FPrinter);
}

void TQtPrinter::Setup(QWidget* parent) {
  QPrintDialog dialog(&FPrinter, parent);
  dialog.setWindowTitle(QCoreApplication::translate("TQtPrinter", "Configurar Impressão"));
  dialog.exec();  // confirmed or cancelled, the printer holds what is to be used
}
