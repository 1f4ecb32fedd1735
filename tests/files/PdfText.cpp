/*
 * Finds what it needs in a PDF by searching the raw bytes rather than by parsing the object tree.
 * ReadPdf takes the title, then for each page object follows its Contents reference to a stream,
 * inflates it and has the operators replayed against a small graphics state. That replay fetches
 * the fonts' glyph maps by the same route of reference, object and stream. A failed lookup gives
 * an empty value or -1, which the next helper turns into an empty result, so a missing part shows
 * up as missing text, not as an error.
 */
#include "PdfText.h"

#include <QFile>
#include <QHash>
#include <QPolygonF>
#include <QRegularExpression>
#include <QTransform>
#include <QtEndian>

namespace {

/// The body of object `number`, from "N 0 obj" to "endobj".
QByteArray Object(const QByteArray& pdf, int number) {
  // The number must follow a line break or the start of the file, otherwise looking for object 2
  // would also find "12 0 obj".
  const QRegularExpression start(QStringLiteral("(^|\\n)%1 0 obj").arg(number));
  // Latin-1 turns each byte into exactly one character, so positions in the match are also byte
  // positions in the file.
  const QRegularExpressionMatch m = start.match(QString::fromLatin1(pdf));
  if (!m.hasMatch()) return {};
  const qsizetype from = m.capturedEnd();
  return pdf.mid(from, pdf.indexOf("endobj", from) - from);
}

/// The stream of an object, inflated when it is Flate-compressed.
QByteArray Stream(const QByteArray& object) {
  qsizetype from = object.indexOf("stream");
  if (from < 0) return {};
  from += 6;
  // The line break after the keyword, CR LF or LF alone, is not part of the data and would spoil
  // the inflating.
  if (object.mid(from, 2) == "\r\n")
    from += 2;
  else if (object[from] == '\n')
    from += 1;
  // The last "endstream" is taken, so the same letters inside the data do not cut it short.
  const QByteArray raw = object.mid(from, object.lastIndexOf("endstream") - from);
  if (!object.left(from).contains("/FlateDecode")) return raw;
  // qUncompress expects a big-endian 32-bit length in front of the data, which a PDF stream does
  // not have. One is made up: 100 compressed bytes announce 1600.
  QByteArray sized(4, '\0');
  qToBigEndian<quint32>(static_cast<quint32>(raw.size() * 16),
                        sized.data());  // a size hint; qUncompress grows
  return qUncompress(sized + raw);
}

// Gives the object number behind a key, or -1. Object finds nothing for -1, and so the stream and
// the glyph map made from it are empty too.
int Reference(const QByteArray& object, const char* key) {
  const QRegularExpression ref(QStringLiteral("/%1\\s+(\\d+) 0 R").arg(QLatin1String(key)));
  const QRegularExpressionMatch m = ref.match(QString::fromLatin1(object));
  return m.hasMatch() ? m.captured(1).toInt() : -1;
}

/// Glyph code → text, from a font's ToUnicode map (ranges with a start or with an array).
QHash<uint, QString> ToUnicode(const QByteArray& cmap) {
  QHash<uint, QString> map;
  const QString text = QString::fromLatin1(cmap);
  // Matches three parts: first code, last code, and either one start value or an array. A pair
  // with no third part, such as a codespace range, is passed over.
  const QRegularExpression range(
      QStringLiteral("<([0-9A-Fa-f]+)>\\s*<([0-9A-Fa-f]+)>\\s*(\\[[^\\]]*\\]|<[0-9A-Fa-f]+>)"));
  const QRegularExpression hex(QStringLiteral("<([0-9A-Fa-f]+)>"));
  for (auto it = range.globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    const uint first = m.captured(1).toUInt(nullptr, 16);
    const uint last = m.captured(2).toUInt(nullptr, 16);
    if (m.captured(3).startsWith(QLatin1Char('['))) {
      uint code = first;
      // An array gives one value per code, and the shorter side ends the loop: <0005> <0007>
      // [<0041> <0042> <0043>] maps 5, 6 and 7 to A, B and C.
      for (auto h = hex.globalMatch(m.captured(3)); h.hasNext() && code <= last; ++code) {
        map[code] = QChar(static_cast<char16_t>(h.next().captured(1).toUInt(nullptr, 16)));
      }
    } else {
      // A single value counts up along with the code: <0003> <0005> <0020> maps 3, 4 and 5 to
      // U+0020, U+0021 and U+0022.
      const uint base = m.captured(3).mid(1, m.captured(3).size() - 2).toUInt(nullptr, 16);
      for (uint code = first; code <= last; ++code)
        map[code] = QChar(static_cast<char16_t>(base + code - first));
    }
  }
  return map;
}

QString Title(const QByteArray& pdf) {
  const qsizetype at = pdf.indexOf("/Title (");
  if (at < 0) return {};
  QByteArray bytes;
  // Starts just after the 8 characters of "/Title (". A backslash makes the next byte literal, so
  // an escaped parenthesis does not end the title.
  for (qsizetype i = at + 8; i < pdf.size() && pdf[i] != ')'; ++i)
    bytes += pdf[i] == '\\' ? pdf[++i] : pdf[i];
  // The bytes FE FF announce big-endian UTF-16: the pair 00 41 becomes "A". Without them the title
  // is read one byte per character.
  if (bytes.startsWith("\xfe\xff")) {
    QString text;
    for (qsizetype i = 2; i + 1 < bytes.size(); i += 2) {
      text += QChar(
          static_cast<char16_t>((static_cast<uchar>(bytes[i]) << 8) | static_cast<uchar>(bytes[i + 1])));
    }
    return text;
  }
  return QString::fromLatin1(bytes);
}

/// Text runs and image placements of one page's content stream, as far as they lie inside
/// the page's clip. Tracks only what Qt's printer writes: q/Q, cm, m/l/re with W or W* and n,
/// BT…ET with Tm, Td, Tf and <hex> Tj, and /Name Do.
PdfPage ReadPage(const QByteArray& pdf, const QByteArray& content, double pageHeight) {
  struct State {
    QTransform Ctm;
    QRectF Clip;  // bounds of the clip, in the page's default user space
  };
  PdfPage page;
  QHash<int, QHash<uint, QString>> fonts;
  std::vector<State> stack;
  // The clip starts out far larger than a page, so text counts as visible until the first W
  // narrows it.
  State state{QTransform(), QRectF(-1e6, -1e6, 2e6, 2e6)};
  QPolygonF path;
  QStringList operands;
  QString run;
  QTransform text;   // text matrix of the run
  QPointF runStart;  // where the run begins, in user space
  bool started = false;
  int font = -1;
  // Counts back from the newest operand, so number(6, 0) is the first of the last six, whatever
  // stands before them.
  const auto number = [&](int count, int i) { return operands[operands.size() - count + i].toDouble(); };
  const QRegularExpression token(QStringLiteral("<[0-9A-Fa-f]*>|/[^\\s/<>\\[\\]()]+|[^\\s/<>\\[\\]()]+"));
  for (auto it = token.globalMatch(QString::fromLatin1(content)); it.hasNext();) {
    const QString t = it.next().captured();
    if (t == QLatin1String("q")) {
      stack.push_back(state);
    } else if (t == QLatin1String("Q")) {
      if (!stack.empty()) {
        state = stack.back();
        stack.pop_back();
      }
    } else if (t == QLatin1String("cm") && operands.size() >= 6) {
      // The new matrix goes on the left and is applied first: after a shift by (10, 0), scaling by
      // 2 takes (1, 1) to (2, 2) and then to (12, 2).
      state.Ctm =
          QTransform(number(6, 0), number(6, 1), number(6, 2), number(6, 3), number(6, 4), number(6, 5)) *
          state.Ctm;
    } else if ((t == QLatin1String("m") || t == QLatin1String("l")) && operands.size() >= 2) {
      // Points are mapped as they arrive, so a later cm does not move them and the clip stays in
      // the page's own coordinates.
      path << state.Ctm.map(QPointF(number(2, 0), number(2, 1)));
    } else if (t == QLatin1String("re") && operands.size() >= 4) {
      path << state.Ctm.map(QRectF(number(4, 0), number(4, 1), number(4, 2), number(4, 3)));
    } else if (t == QLatin1String("W") || t == QLatin1String("W*")) {
      state.Clip = state.Clip.intersected(path.boundingRect());
    } else if (t == QLatin1String("n")) {
      path.clear();
    } else if (t == QLatin1String("Tf") && operands.size() >= 2) {
      font = operands[operands.size() - 2].mid(2).toInt();  // Qt names each font /F<object>
      // Each font's map is read once per page and kept under its object number.
      if (!fonts.contains(font))
        fonts[font] = ToUnicode(Stream(Object(pdf, Reference(Object(pdf, font), "ToUnicode"))));
    } else if (t == QLatin1String("Tm") && operands.size() >= 6) {
      text = QTransform(number(6, 0), number(6, 1), number(6, 2), number(6, 3), number(6, 4), number(6, 5));
    } else if (t == QLatin1String("Td") && operands.size() >= 2) {
      text = QTransform::fromTranslate(number(2, 0), number(2, 1)) * text;
      // Only the first Td after BT sets where the run begins; later ones move the matrix alone.
      if (!started) runStart = (text * state.Ctm).map(QPointF(0, 0));
      started = true;
    } else if (t == QLatin1String("Tj") && !operands.isEmpty()) {
      // Each glyph is four hex digits; a code without an entry in the map adds nothing.
      const QString hex = operands.back().mid(1, operands.back().size() - 2);
      for (qsizetype i = 0; i + 4 <= hex.size(); i += 4)
        run += fonts[font].value(hex.mid(i, 4).toUInt(nullptr, 16));
    } else if (t == QLatin1String("ET")) {
      // A run whose start lies outside the clip is dropped, since it is in the stream but not on
      // the paper.
      if (state.Clip.contains(runStart)) page.Lines << run.simplified();
      run.clear();
      text.reset();
      started = false;
    } else if (t == QLatin1String("Do")) {
      // An image fills the unit square under the current matrix. PDF's y axis points up, so
      // bottom() is the upper edge: on a page 842 high, an image from y 700 to 800 has its top at
      // 42.
      const QRectF placed = state.Ctm.mapRect(QRectF(0, 0, 1, 1));
      page.Images.push_back(
          QRectF(placed.left(), pageHeight - placed.bottom(), placed.width(), placed.height()));
    }
    // Numbers, hex strings and names with their leading slash do not begin with a letter, so they
    // wait as operands.
    if (t.front().isLetter()) {
      operands.clear();  // an operator takes its operands
    } else {
      operands << t;
    }
  }
  return page;
}

}  // namespace

PdfContents ReadPdf(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray pdf = file.readAll();
  PdfContents contents;
  contents.Title = Title(pdf);
  // The white space after /Page keeps the /Pages tree nodes out. Pages come in the order of their
  // objects in the file.
  const QRegularExpression pageObject(QStringLiteral("(\\d+) 0 obj\\s*<<\\s*/Type /Page\\s"));
  const QRegularExpression mediaBox(QStringLiteral("/MediaBox \\[\\s*\\S+\\s+\\S+\\s+\\S+\\s+(\\S+)\\s*\\]"));
  for (auto it = pageObject.globalMatch(QString::fromLatin1(pdf)); it.hasNext();) {
    const QByteArray object = Object(pdf, it.next().captured(1).toInt());
    // The fourth number of the box, its upper y, serves as the page height; without a match it is
    // 0.
    const double height = mediaBox.match(QString::fromLatin1(object)).captured(1).toDouble();
    contents.Pages.push_back(ReadPage(pdf, Stream(Object(pdf, Reference(object, "Contents"))), height));
  }
  return contents;
}
