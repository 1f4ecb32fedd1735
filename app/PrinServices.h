#pragma once
// What the main window needs from outside itself. The program hands it the real services
// (main.cpp); tests hand it recording fakes. Every pointer is borrowed and must outlive the
// window.

#include <QDateTime>
#include <QString>
#include <chrono>
#include <functional>

class QSettings;
class TErrorBox;
class TFileDialog;
class TMediaPlayer;
class TPrinter;
class TWavePlayer;

struct TPrinServices {
  TWavePlayer* Sound = nullptr;  // the short sounds of the game; required
  TErrorBox* Errors = nullptr;   // the application's error handler; required
  /// The current date and time, read for the game's clock.
  std::function<QDateTime()> Now = [] { return QDateTime::currentDateTime(); };
  /// A steady time that never goes back, read for the chess clocks.
  std::function<std::chrono::steady_clock::time_point()> Ticks = [] {
    return std::chrono::steady_clock::now();
  };
  TFileDialog* OpenDialog1 = nullptr;    // asks for the game file to open; required
  TFileDialog* SaveDialog1 = nullptr;    // asks for the name to save the game under; required
  TPrinter* Printer = nullptr;           // the current printer and its setup dialog; required
  TMediaPlayer* MediaPlayer1 = nullptr;  // plays the background tune; required
  QSettings* Settings = nullptr;         // where the options are kept between runs; none: not kept
  QString LibraryPath{};                 // the games kept ("Minhas Partidas"); empty: none kept
};
