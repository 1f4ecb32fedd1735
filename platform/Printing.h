#pragma once
// Printing on the current printer, without a print dialog: a text document (the move list)
// and the image of a window area. The printer setup dialog chooses the current printer and
// its settings for both. Tests hand the window a recording fake, and print for real to a
// PDF file through TQtPrinter::Printer().

#include <QPrinter>
#include <QString>
#include <QStringList>

class QTextDocument;
class QWidget;

class TPrinter {
 public:
  virtual ~TPrinter() = default;

  /// Prints document with the job title given (may be empty), laid out over the full
  /// printable area of each page, a new page begun whenever one is full; a default font sized
  /// in pixels prints at its size on a 96-pixels-per-inch screen. Returns an empty string, or
  /// the message for the error box.
  virtual QString PrintDocument(const QString& title, const QTextDocument& document) = 0;
  /// Prints an image of widget on one page at the top-left corner of the printable area,
  /// keeping the size it has on a 96-pixels-per-inch screen. Returns as PrintDocument.
  virtual QString PrintWidget(QWidget& widget) = 0;
  /// Shows the printer setup dialog; what the user confirms there is used from then on.
  virtual void Setup(QWidget* parent) = 0;
};

/// Replaces the text of document with lines, one centred paragraph each.
void SetCentredLines(QTextDocument& document, const QStringList& lines);

/// The printer of the program, on Qt Print Support.
class TQtPrinter final : public TPrinter {
 public:
  TQtPrinter();

  QString PrintDocument(const QString& title, const QTextDocument& document) override;
  QString PrintWidget(QWidget& widget) override;
  void Setup(QWidget* parent) override;

  /// The current printer; the setup dialog changes it.
  QPrinter& Printer() { return FPrinter; }

 private:
  QPrinter FPrinter;
};
