#pragma once
// Reads back what the program printed into a PDF file: the pages, the job title and the
// text lines of each page, and where images were placed. Enough for the PDF that Qt's
// printer writes, not a general PDF reader.

#include <QByteArray>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <ostream>
#include <vector>

struct PdfPage {
  QStringList Lines;           // one entry per text run (one printed line), blanks collapsed
  std::vector<QRectF> Images;  // in points from the page's top-left corner
};

struct PdfContents {
  QString Title;
  std::vector<PdfPage> Pages;
};

/// Empty Pages when the file cannot be read.
PdfContents ReadPdf(const QString& path);

/// Readable test failures for texts.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
