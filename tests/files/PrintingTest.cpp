// Printing for real into PDF files, read back: the pages, the job title, the text of the
// move list and the size and place of the window image.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QWidget>
#include <vector>

#include "PdfText.h"
#include "Printing.h"

namespace {

// The number in front makes every line different, so a lost, doubled or misplaced line shows in a
// comparison.
QStringList MoveList(int moves) {
  QStringList lines;
  for (int i = 1; i <= moves; ++i) lines << QStringLiteral("%1. Cg1-f3 Cg8-f6").arg(i);
  return lines;
}

// Each test prints into a temporary folder of its own and reads the file back from the same path.
class PrintingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here also keeps the test body from running, so nothing is printed without a
    // folder.
    ASSERT_TRUE(Dir.isValid());
    Printer.Printer().setOutputFileName(Pdf);
    Document.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 8));
  }

  QTemporaryDir Dir;
  // Built from Dir, so it must be declared after it: members are initialised in the order of
  // declaration.
  const QString Pdf = Dir.filePath(QStringLiteral("impresso.pdf"));
  TQtPrinter Printer;
  QTextDocument Document;
};

TEST_F(PrintingTest, LinesBecomeCentredParagraphs) {
  SetCentredLines(Document, {QStringLiteral("1. e2-e4 e7-e5"), QStringLiteral("2. Cg1-f3")});
  ASSERT_EQ(Document.blockCount(), 2);
  for (QTextBlock b = Document.begin(); b.isValid(); b = b.next())
    EXPECT_EQ(b.blockFormat().alignment(), Qt::AlignHCenter);
  EXPECT_EQ(Document.toPlainText(), QStringLiteral("1. e2-e4 e7-e5\n2. Cg1-f3"));
  SetCentredLines(Document, {});
  EXPECT_TRUE(Document.isEmpty()) << "the lines are replaced, not added to";
}

TEST_F(PrintingTest, TheMoveListPrintsItsLinesUnderTheJobTitle) {
  const QStringList lines = MoveList(3);
  SetCentredLines(Document, lines);
  // An empty string means that printing succeeded; a failure returns its message, which the
  // assertion then shows.
  ASSERT_EQ(Printer.PrintDocument(QStringLiteral("/home/ana/partida.rtf"), Document), QString());
  const PdfContents pdf = ReadPdf(Pdf);
  EXPECT_EQ(pdf.Title, QStringLiteral("/home/ana/partida.rtf"));
  ASSERT_EQ(pdf.Pages.size(), 1u);
  EXPECT_EQ(pdf.Pages[0].Lines, lines);
}

TEST_F(PrintingTest, AnEmptyMoveListPrintsOneBlankPageWithAnEmptyTitle) {
  SetCentredLines(Document, {});
  ASSERT_EQ(Printer.PrintDocument(QString(), Document), QString());
  const PdfContents pdf = ReadPdf(Pdf);
  // ReadPdf gives an empty string both for an empty title and for a file without one.
  EXPECT_EQ(pdf.Title, QString());
  ASSERT_EQ(pdf.Pages.size(), 1u);
  EXPECT_TRUE(pdf.Pages[0].Lines.isEmpty());
}

TEST_F(PrintingTest, ALongMoveListFillsThePrintableAreaPageAfterPage) {
  const QStringList lines = MoveList(400);
  SetCentredLines(Document, lines);
  ASSERT_EQ(Printer.PrintDocument(QStringLiteral("longa"), Document), QString());
  const PdfContents pdf = ReadPdf(Pdf);

  QPrinter& printer = Printer.Printer();
  // The height and the line spacing are both in the printer's units. The cast rounds down, because
  // a line that does not fit whole belongs to the next page.
  const int perPage =
      static_cast<int>(printer.height() / QFontMetricsF(Document.defaultFont(), &printer).lineSpacing());
  ASSERT_GT(perPage, 0);
  // Division rounded up: with 60 lines to a page, (400 + 59) / 60 gives 7 pages, the last one
  // partly filled.
  EXPECT_EQ(static_cast<int>(pdf.Pages.size()), (400 + perPage - 1) / perPage);
  QStringList printed;
  for (const PdfPage& page : pdf.Pages) {
    EXPECT_LE(page.Lines.size(), perPage);
    printed += page.Lines;
  }
  EXPECT_EQ(printed, lines) << "every line once, in order";
}

TEST_F(PrintingTest, AFontSizedInScreenPixelsPrintsAtItsScreenSize) {
  QFont screen(QStringLiteral("DejaVu Sans"));
  screen.setPixelSize(11);
  QFont paper(QStringLiteral("DejaVu Sans"));
  // At 96 pixels and 72 points to the inch, 11 pixels are 8.25 points.
  paper.setPointSizeF(11 * 72.0 / 96.0);
  std::vector<std::size_t> pages;
  for (const QFont& font : {screen, paper}) {
    Document.setDefaultFont(font);
    SetCentredLines(Document, MoveList(400));
    ASSERT_EQ(Printer.PrintDocument(QString(), Document), QString());
    // The file must be read inside the loop, since the next round prints to the same path.
    pages.push_back(ReadPdf(Pdf).Pages.size());
  }
  // Were everything to fit on one page, equal page counts would prove nothing about the font size.
  EXPECT_GT(pages[1], 1u);
  EXPECT_EQ(pages[0], pages[1]) << "the same lines fill the same pages";
}

TEST_F(PrintingTest, TheWindowPrintsAtItsScreenSizeInTheTopLeftCorner) {
  QWidget window;
  window.resize(633, 407);
  ASSERT_EQ(Printer.PrintWidget(window), QString());
  const PdfContents pdf = ReadPdf(Pdf);
  ASSERT_EQ(pdf.Pages.size(), 1u);
  ASSERT_EQ(pdf.Pages[0].Images.size(), 1u);
  const QRectF image = pdf.Pages[0].Images[0];
  constexpr double kPointsPerPixel = 72.0 / 96.0;
  // 633 x 407 pixels come to 474.75 x 305.25 points; half a point is left for rounding.
  EXPECT_NEAR(image.width(), 633 * kPointsPerPixel, 0.5);
  EXPECT_NEAR(image.height(), 407 * kPointsPerPixel, 0.5);
  // In points from the page's top-left corner, the same measure as Images, so the margins compare
  // directly.
  const QRectF printable = Printer.Printer().pageLayout().paintRect(QPageLayout::Point);
  EXPECT_NEAR(image.left(), printable.left(), 0.5);
  EXPECT_NEAR(image.top(), printable.top(), 0.5);
}

TEST_F(PrintingTest, APrinterThatCannotStartGivesAMessage) {
  // The folder "falta" is never created, so the output file cannot be opened and both kinds of
  // printing have to report it.
  Printer.Printer().setOutputFileName(Dir.filePath(QStringLiteral("falta/impresso.pdf")));
  SetCentredLines(Document, MoveList(1));
  EXPECT_FALSE(Printer.PrintDocument(QString(), Document).isEmpty());
  QWidget window;
  EXPECT_FALSE(Printer.PrintWidget(window).isEmpty());
}

}  // namespace
