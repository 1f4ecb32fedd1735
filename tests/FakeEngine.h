#pragma once
// Small UCI programs for tests, written as shell scripts into a test's temporary folder: they
// greet as a UCI program named "Falso" and answer "go" and "stop" as a test tells them, so a
// test can make a program crash, fall silent or answer nonsense.

#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

// A program that introduces itself as "Falso", offers a Skill Level, logs every line it reads
// (to its own name plus ".log") and answers "go" and "stop" with the given shell commands.
inline QString ScriptProgram(const QTemporaryDir& folder, const char* answerToGo,
                             const char* answerToStop = ":") {
  const QString path = folder.filePath(QStringLiteral("falso"));
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QStringLiteral("#!/bin/sh\n"
                            "while read -r line; do\n"
                            "  echo \"$line\" >> \"$0.log\"\n"
                            "  case \"$line\" in\n"
                            "    uci) echo 'id name Falso'\n"
                            "         echo 'option name Skill Level type spin default 20 min 0 max 20'\n"
                            "         echo uciok ;;\n"
                            "    isready) echo readyok ;;\n"
                            "    go*) %1 ;;\n"
                            "    stop) %2 ;;\n"
                            "    quit) exit 0 ;;\n"
                            "  esac\n"
                            "done\n")
                 .arg(QLatin1String(answerToGo), QLatin1String(answerToStop))
                 .toUtf8());
  file.close();
  file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  return path;
}

inline QStringList LoggedLines(const QString& program) {
  QFile log(program + QStringLiteral(".log"));
  if (!log.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
