// The game file on disk: exactly the position text when written, any file when read.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "GameFile.h"
#include "RowName.h"

namespace {

const QString kInitial = QStringLiteral("rnbqkbnrpppppppp                                PPPPPPPPRNBQKBNR");

QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Put(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

class GameFileTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(Dir.isValid()); }
  QString Path(const char* name) const { return Dir.filePath(QString::fromLatin1(name)); }
  QTemporaryDir Dir;
};

TEST_F(GameFileTest, WritesExactlyThePositionTextAndReadsItBack) {
  const QString position = QStringLiteral(
      "r bqkbnr"
      "pppp ppp"
      "  n     "
      "    p   "
      "    P   "
      "     N  "
      "PPPP PPP"
      "RNBQKB R");
  ASSERT_EQ(position.size(), 64);
  const QString path = Path("jogo.rtf");
  ASSERT_EQ(gamefile::Write(path, position), QString());
  EXPECT_EQ(Contents(path), position.toLatin1()) << "64 bytes, no line break, nothing added";
  const gamefile::ReadResult read = gamefile::Read(path);
  ASSERT_TRUE(read.Ok) << read.Error.toStdString();
  EXPECT_EQ(read.Text, position);
}

TEST_F(GameFileTest, WritingReplacesAnExistingFileWhole) {
  const QString path = Path("jogo.rtf");
  Put(path, QByteArray(500, 'x'));
  ASSERT_EQ(gamefile::Write(path, kInitial), QString());
  EXPECT_EQ(Contents(path), kInitial.toLatin1());
  EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("jogo.rtf")})
      << "no temporary left";
}

TEST_F(GameFileTest, WritingWhereNoFileCanBeMadeGivesAMessageAndChangesNothing) {
  const QString folder = Path("pasta");
  ASSERT_TRUE(QDir().mkdir(folder));
  EXPECT_FALSE(gamefile::Write(folder, kInitial).isEmpty());
  EXPECT_TRUE(QFileInfo(folder).isDir());
  EXPECT_FALSE(gamefile::Write(Path("falta/jogo.rtf"), kInitial).isEmpty());
  EXPECT_FALSE(QFileInfo::exists(Path("falta")));
}

TEST_F(GameFileTest, AHugeFileIsReadOnlyAsFarAsThePositionNeeds) {
  const QString path = Path("enorme.rtf");
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kInitial.toLatin1());
    ASSERT_TRUE(file.resize(100LL * 1024 * 1024));  // 100 MB, the rest code 0
  }
  const gamefile::ReadResult read = gamefile::Read(path);
  ASSERT_TRUE(read.Ok);
  EXPECT_EQ(read.Text, kInitial);
}

TEST_F(GameFileTest, AnEndlessDeviceIsReadWithinTheLimit) {
  if (!QFileInfo::exists(QStringLiteral("/dev/urandom"))) GTEST_SKIP() << "no endless device here";
  const gamefile::ReadResult read = gamefile::Read(QStringLiteral("/dev/urandom"));
  ASSERT_TRUE(read.Ok);
  EXPECT_LE(read.Text.size(), 2 * gamefile::kReadLimit) << "each byte at most a CR LF pair";
}

TEST_F(GameFileTest, WhatCannotBeReadGivesAMessage) {
  const QString folder = Path("pasta.rtf");
  ASSERT_TRUE(QDir().mkdir(folder));
  for (const QString& path : {folder, Path("nenhum.rtf")}) {
    const gamefile::ReadResult read = gamefile::Read(path);
    EXPECT_FALSE(read.Ok) << path.toStdString();
    EXPECT_FALSE(read.Error.isEmpty());
    EXPECT_TRUE(read.Text.isEmpty());
  }
}

// ---- The text the board is handed ------------------------------------------------------------

struct TextCase {
  const char* name;
  QByteArray bytes;
  QString text;
};

void PrintTo(const TextCase& row, std::ostream* out) { *out << row.name; }

class GameFileText : public ::testing::TestWithParam<TextCase> {};

TEST_P(GameFileText, LineBreaksAreMadeUniformAndTheTextEndsAtCodeZero) {
  EXPECT_EQ(gamefile::TextOfBytes(GetParam().bytes), GetParam().text);
}

const TextCase kTexts[] = {
    {"StartWordAlone", "newgame", QStringLiteral("newgame")},
    {"StartWordWithLineFeed", "INIT\n", QStringLiteral("INIT\r\n")},
    {"LoneCarriageReturn", "a\rb", QStringLiteral("a\r\nb")},
    {"PairKept", "a\r\nb", QStringLiteral("a\r\nb")},
    {"ReversedPairIsTwoBreaks", "a\n\rb", QStringLiteral("a\r\n\r\nb")},
    {"CarriageReturnsInARow", "\r\r\n", QStringLiteral("\r\n\r\n")},
    {"CutAtCodeZero", QByteArray("rnbq\0kbnr", 9), QStringLiteral("rnbq")},
    {"CodeZeroFirst", QByteArray("\0newgame", 8), QString()},
    {"SingleByteCodePage", "\xe9\xe7", QStringLiteral("\u00e9\u00e7")},
};
INSTANTIATE_TEST_SUITE_P(Files, GameFileText, ::testing::ValuesIn(kTexts),
                         RowName());

}  // namespace
