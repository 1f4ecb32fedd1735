#pragma once
// Sound and music players that play nothing, for the programs that run the main window without
// wanting its sounds: the documentation's pictures and the memory benchmark.

#include "MediaPlayer.h"
#include "WavePlayer.h"

class TSilence final : public TWavePlayer {
 public:
  void Play(const QString&) override {}
};

class TNoMusic final : public TMediaPlayer {
 public:
  QString Open() override { return {}; }
  QString Play() override { return {}; }
  QString Stop() override { return {}; }
};
