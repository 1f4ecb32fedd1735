// The game file on disk: exactly the position text when written, any file when read.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "GameFile.h"
#include "NamedPipe.h"
#include "PgnFile.h"
#include "RowName.h"

namespace {

// Checks writing and reading a game file against real paths in a temporary folder, and the
// conversion of bytes to text in memory. Write answers with an empty string on success and a
// message otherwise, while Read returns Ok with either Text or Error. GameFileNotAFile puts a
// folder, a pipe, a device or nothing at the path and runs both the position file and the PGN file
// functions on it. GameFileText needs no disk and feeds byte arrays straight to TextOfBytes.
const QString kInitial = QStringLiteral("rnbqkbnrpppppppp                                PPPPPPPPRNBQKBNR");

QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns void because the ASSERT macros need it. A failure leaves only this helper, and the
// calling test carries on, marked as failed.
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
  // Eight literals of eight squares, joined by the compiler without separators, Black's back rank
  // first.
  const QString position = QStringLiteral(
      "r bqkbnr"
      "pppp ppp"
      "  n     "
      "    p   "
      "    P   "
      "     N  "
      "PPPP PPP"
      "RNBQKB R");
  // Guards the literal itself: one missing blank would shift all later squares.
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
  // Longer than the 64 bytes written next, so any part of the old content left behind would show.
  Put(path, QByteArray(500, 'x'));
  ASSERT_EQ(gamefile::Write(path, kInitial), QString());
  EXPECT_EQ(Contents(path), kInitial.toLatin1());
  EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("jogo.rtf")})
      << "no temporary left";
}

TEST_F(GameFileTest, WritingWhereNoFileCanBeMadeGivesAMessageAndChangesNothing) {
  const QString folder = Path("pasta");
  ASSERT_TRUE(QDir().mkdir(folder));
  // The target name is taken by a folder, which must still be a folder afterwards.
  EXPECT_FALSE(gamefile::Write(folder, kInitial).isEmpty());
  EXPECT_TRUE(QFileInfo(folder).isDir());
  // The parent folder is missing, and Write must not create it to make the save succeed.
  EXPECT_FALSE(gamefile::Write(Path("falta/jogo.rtf"), kInitial).isEmpty());
  EXPECT_FALSE(QFileInfo::exists(Path("falta")));
}

TEST_F(GameFileTest, AHugeFileIsReadOnlyAsFarAsThePositionNeeds) {
  const QString path = Path("enorme.rtf");
  {
    // Closed at the end of the block, so Read finds the file complete.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kInitial.toLatin1());
    ASSERT_TRUE(file.resize(100LL * 1024 * 1024));  // 100 MB, the rest code 0
  }
  const gamefile::ReadResult read = gamefile::Read(path);
  ASSERT_TRUE(read.Ok);
  EXPECT_EQ(read.Text, kInitial);
}

// ---- What is not a regular file ---------------------------------------------------------------

enum class NotAFile { Missing, Folder, NamedPipe, Device };

struct NotAFileCase {
  const char* name;
  NotAFile what;
  bool written;  // Write is tried on it too (the machine's devices are not ours to write on)
};

void PrintTo(const NotAFileCase& row, std::ostream* out) { *out << row.name; }

class GameFileNotAFile : public GameFileTest, public ::testing::WithParamInterface<NotAFileCase> {
 protected:
  /// Puts what the row names in place; its path.
  QString Make() {
    // Checks here use EXPECT because ASSERT cannot be used in a function that returns a value.
    switch (GetParam().what) {
      case NotAFile::Missing:
        return Path("nenhum.rtf");
      case NotAFile::Folder:
        EXPECT_TRUE(QDir().mkdir(Path("pasta.rtf")));
        return Path("pasta.rtf");
      case NotAFile::NamedPipe:
        EXPECT_TRUE(MakeNamedPipe(Path("fila.rtf")));
        return Path("fila.rtf");
      case NotAFile::Device:
        return QStringLiteral("/dev/zero");  // endless, and all code 0: it would read as empty
    }
    // Reached by none of the four enumerators; it gives the function a value on the path after the
    // switch.
    return {};
  }
};

TEST_P(GameFileNotAFile, IsNeitherReadNorWaitedOnNorReplaced) {
  const QString path = Make();
  gamefile::ReadResult read;
  WithoutWaitingOn(path, [&] { read = gamefile::Read(path); });
  EXPECT_FALSE(read.Ok);
  // The message names the file with the platform's own separators, so the expected path is
  // converted the same way.
  EXPECT_TRUE(read.Error.contains(QDir::toNativeSeparators(path))) << read.Error.toStdString();
  EXPECT_TRUE(read.Text.isEmpty());
  pgnfile::ReadResult readGame;  // the PGN game file is opened the same way
  WithoutWaitingOn(path, [&] { readGame = pgnfile::Read(path); });
  EXPECT_FALSE(readGame.Ok);
  EXPECT_TRUE(readGame.Error.contains(QDir::toNativeSeparators(path))) << readGame.Error.toStdString();

  // Stops for the device, and also for the missing file, where a write could succeed by creating
  // it.
  if (!GetParam().written) return;
  // Taken before any write, so the same comparison serves the folder and the pipe.
  const bool folder = QFileInfo(path).isDir();
  // Each lambda has a type of its own; wrapping both in std::function gives the list one element
  // type, so the loop can try both formats.
  for (const auto& write : {std::function<QString()>([&] { return gamefile::Write(path, kInitial); }),
                            std::function<QString()>([&] { return pgnfile::Write(path, "1. e4 *"); })}) {
    QString error;
    WithoutWaitingOn(path, [&] { error = write(); });
    EXPECT_FALSE(error.isEmpty());
    // A save that put a new file in place of the pipe would turn the path into a regular file and
    // fail here.
    EXPECT_FALSE(QFileInfo(path).isFile()) << "left as it was";
    EXPECT_EQ(QFileInfo(path).isDir(), folder);
  }
}

const NotAFileCase kNotAFile[] = {
    {"Missing", NotAFile::Missing, false},
    {"Folder", NotAFile::Folder, true},
    {"NamedPipe", NotAFile::NamedPipe, true},
    {"Device", NotAFile::Device, false},
};
INSTANTIATE_TEST_SUITE_P(Files, GameFileNotAFile, ::testing::ValuesIn(kNotAFile), RowName());

// ---- The text the board is handed ------------------------------------------------------------

struct TextCase {
  const char* name;
  QByteArray bytes;
  QString text;
};

void PrintTo(const TextCase& row, std::ostream* out) { *out << row.name; }

// Derives from TestWithParam directly because the conversion touches no file and needs no folder.
class GameFileText : public ::testing::TestWithParam<TextCase> {};

TEST_P(GameFileText, LineBreaksAreMadeUniformAndTheTextEndsAtCodeZero) {
  EXPECT_EQ(gamefile::TextOfBytes(GetParam().bytes), GetParam().text);
}

// Each lone CR or LF and each CR LF pair becomes one CR LF. "\n\r" is therefore two breaks, and
// "\r\r\n" is a lone CR followed by a pair, also two. The rows with a code 0 pass their length, 4
// + 1 + 4 = 9 and 1 + 7 = 8, because a plain C string would end at the zero before the conversion
// saw it.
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
INSTANTIATE_TEST_SUITE_P(Files, GameFileText, ::testing::ValuesIn(kTexts), RowName());

}  // namespace
