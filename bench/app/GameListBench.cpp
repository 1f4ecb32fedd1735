// The list of a file's games: the time from the file's text to the list on screen for
// 10,000 games (splitting the text, building the lines, showing the view), and one
// keystroke's filtering of them.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <string>

#include "GameListDialog.h"

namespace {

const std::string& TenThousandGames() {
  static const std::string text = [] {
    std::string made;
    for (int g = 1; g <= 10000; ++g)
      made += "[Event \"Aberto de Teste\"]\n[Site \"Rio\"]\n[Date \"2024.05.01\"]\n[Round \"" +
              std::to_string(g) + "\"]\n[White \"Branco " + std::to_string(g) + "\"]\n[Black \"Preto " +
              std::to_string(g % 97) +
              "\"]\n[Result \"1/2-1/2\"]\n\n1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 1/2-1/2\n\n";
    return made;
  }();
  return text;
}

void ListTenThousandGames(benchmark::State& state) {
  for (auto _ : state) {
    TGameListDialog dialog(pgn::Split(TenThousandGames()), nullptr);
    dialog.show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(dialog.ChosenGame());
  }
}

void FilterTenThousandGames(benchmark::State& state) {
  TGameListDialog dialog(pgn::Split(TenThousandGames()), nullptr);
  dialog.show();
  int keystroke = 0;
  for (auto _ : state) {
    dialog.Filter->setText(QStringLiteral("Preto %1").arg(++keystroke % 97));
    QApplication::processEvents();
  }
}

BENCHMARK(ListTenThousandGames)->Unit(benchmark::kMillisecond);
BENCHMARK(FilterTenThousandGames)->Unit(benchmark::kMillisecond);

}  // namespace
