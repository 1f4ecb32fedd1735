// The music player on FluidSynth without a sound device: the test moves the tune on by
// synthesizing audio into nothing, so a minute of music takes a fraction of a second and
// every report is checked against the tune's own time, never the clock.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <thread>
#include <vector>

#include "MediaPlayer.h"
#include "RowName.h"

namespace {

// Plays a tune through the real synthesizer with no sound device, so the music moves only when a
// test calls Render. Reports of a finished or stopped playback are queued and reach OnNotify when
// the owner's thread processes events, which Advance does after each stretch of audio. The fixture
// opens the player, collects the reports and the threads they arrived on, and can restart the tune
// from inside a report. Tests set Notify before Play and then compare positions in ticks with the
// seconds rendered.
const QString kTune = QStringLiteral(ZARQUEL_TUNE_FILE);
// At 96 beats per minute one second is 1.6 beats, or 768 ticks, so 2.5 seconds are 4 beats, or
// 1920 ticks.
constexpr int kTicksPerQuarter = 480;

class MediaPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Player.FileName = kTune;
    Player.OnNotify = [this](TMPNotifyValue value) {
      Reports.push_back(value);
      // Recorded so the threaded tests can tell where the callback ran, not just that it ran.
      ReportThreads.push_back(QThread::currentThread());
      if (Replay) {
        // Play is called from inside the report itself, as a replay loop does. A failed ASSERT
        // here leaves only the lambda.
        ASSERT_EQ(Player.Play(), QString());
      }
    };
    ASSERT_EQ(Player.Open(), QString());
  }

  /// Moves the tune on by `seconds` of music, then delivers the reports due.
  void Advance(double seconds) {
    // Render takes a count of samples, so seconds are multiplied by the sample rate and the
    // fraction is dropped. Without the event processing that follows, a report would stay queued.
    Player.Render(static_cast<int>(seconds * Player.SampleRate()));
    QCoreApplication::processEvents();
  }

  /// Seconds of music until the running playback reports its end (at most `limit`).
  double SecondsToEnd(double limit) {
    // The end is recognised by a new report, so earlier ones do not matter, but Notify must be on.
    const std::size_t before = Reports.size();
    constexpr double kStep = 0.05;
    double elapsed = 0;
    // With no report the loop gives up and returns about the limit, which then fails the caller's
    // comparison. The result is accurate to one step of 0.05 seconds.
    while (Reports.size() == before && elapsed < limit) {
      Advance(kStep);
      elapsed += kStep;
    }
    return elapsed;
  }

  TFluidMediaPlayer Player{TFluidMediaPlayer::Output::None};
  std::vector<TMPNotifyValue> Reports;
  std::vector<QThread*> ReportThreads;
  bool Replay = false;  // the window's replay loop: every report asks to play again
};

TEST_F(MediaPlayerTest, TheTuneLastsAboutAMinuteAndReportsItsEndOnce) {
  Player.Notify = true;
  ASSERT_EQ(Player.Play(), QString());
  // The limit of 90 lies well past the expected minute, so a tune that never ends cannot pass as
  // one of the right length.
  const double length = SecondsToEnd(90);
  EXPECT_NEAR(length, 60.0, 1.0);
  ASSERT_EQ(Reports, std::vector<TMPNotifyValue>{TMPNotifyValue::Successful});
  Advance(5);
  EXPECT_EQ(Reports.size(), 1u) << "a finished playback reports once";
}

TEST_F(MediaPlayerTest, ThePlayLoopStartsTheTuneAgainFromItsBeginning) {
  Player.Notify = true;
  Replay = true;
  ASSERT_EQ(Player.Play(), QString());
  SecondsToEnd(90);
  ASSERT_EQ(Reports.size(), 1u);
  Advance(2.5);  // 4 beats at 96 per minute
  EXPECT_NEAR(Player.Position(), 4 * kTicksPerQuarter, kTicksPerQuarter / 4) << "replayed from the start";
  // 60 seconds less the 2.5 already replayed.
  EXPECT_NEAR(SecondsToEnd(90), 57.5, 1.0) << "and it asked for a report again";
  EXPECT_EQ(Reports.size(), 2u);
}

TEST_F(MediaPlayerTest, StopReportsTheInterruptionAndPlayResumesWhereItStopped) {
  Player.Notify = true;
  ASSERT_EQ(Player.Play(), QString());
  Advance(10);
  ASSERT_EQ(Player.Stop(), QString());
  const int stoppedAt = Player.Position();
  // 10 seconds at 96 beats per minute are 16 beats, or 7680 ticks, with a quarter of a beat
  // allowed either way.
  EXPECT_NEAR(stoppedAt, 16 * kTicksPerQuarter, kTicksPerQuarter / 4);
  // Stop only queues its report; it is delivered here.
  QCoreApplication::processEvents();
  EXPECT_EQ(Reports, std::vector<TMPNotifyValue>{TMPNotifyValue::Aborted});

  Advance(3);
  EXPECT_EQ(Player.Position(), stoppedAt) << "a stopped tune stays where it is";
  ASSERT_EQ(Player.Play(), QString());
  Advance(2.5);
  EXPECT_NEAR(Player.Position(), stoppedAt + 4 * kTicksPerQuarter, kTicksPerQuarter / 4);
  // 60 - 10 - 2.5 = 47.5 seconds remain. The 3 seconds rendered while stopped do not count, since
  // the position stood still.
  EXPECT_NEAR(SecondsToEnd(90), 47.5, 1.0);
}

TEST_F(MediaPlayerTest, WithNotifyOffNothingIsReported) {
  ASSERT_EQ(Player.Play(), QString());
  Advance(5);
  ASSERT_EQ(Player.Stop(), QString());
  ASSERT_EQ(Player.Play(), QString());
  // Longer than the whole tune, so both the stop above and the natural end pass without a report.
  Advance(70);
  EXPECT_TRUE(Reports.empty());
}

TEST_F(MediaPlayerTest, PlayWhilePlayingKeepsTheRunningPlaybackAndItsOneReport) {
  Player.Notify = true;
  ASSERT_EQ(Player.Play(), QString());
  Advance(5);
  const int before = Player.Position();
  // The second Play succeeds without restarting or interrupting: no Aborted report is queued, the
  // position does not fall back, and the end is still reported once.
  ASSERT_EQ(Player.Play(), QString());
  QCoreApplication::processEvents();
  EXPECT_TRUE(Reports.empty());
  EXPECT_GE(Player.Position(), before);
  SecondsToEnd(90);
  EXPECT_EQ(Reports.size(), 1u);
}

TEST_F(MediaPlayerTest, StoppedWhilePlayingOnAnotherThreadItReportsOnceOnTheOwnersThread) {
  Player.Notify = true;
  ASSERT_EQ(Player.Play(), QString());
  std::atomic<bool> done{false};
  std::thread audio([&] {
    // Renders tenths of a second, at most 70 seconds of music, so the thread ends by itself even
    // if done is never set.
    for (int block = 0; block < 700 && !done; ++block) Player.Render(Player.SampleRate() / 10);
  });
  while (Player.Position() == 0) std::this_thread::yield();
  // Called once the position has left 0, so the stop meets a playback that is really running on
  // the other thread.
  ASSERT_EQ(Player.Stop(), QString());
  done = true;
  // The audio thread is finished before Reports is examined, so nothing it does can still add to
  // the queue.
  audio.join();
  EXPECT_TRUE(Reports.empty()) << "reports are queued, never delivered inside a call";
  QCoreApplication::processEvents();
  ASSERT_EQ(Reports, std::vector<TMPNotifyValue>{TMPNotifyValue::Aborted});
  EXPECT_EQ(ReportThreads[0], QThread::currentThread());
}

TEST_F(MediaPlayerTest, TheEndOfATunePlayedOnAnotherThreadIsReportedOnTheOwnersThread) {
  Player.Notify = true;
  ASSERT_EQ(Player.Play(), QString());
  // One second more than the tune's minute in a single call, so the end falls inside the other
  // thread's rendering. The report then waits until this thread processes events.
  std::thread audio([this] { Player.Render(61 * Player.SampleRate()); });
  audio.join();
  QCoreApplication::processEvents();
  ASSERT_EQ(Reports, std::vector<TMPNotifyValue>{TMPNotifyValue::Successful});
  EXPECT_EQ(ReportThreads[0], QThread::currentThread());
}

// ---- The sound device -------------------------------------------------------------------------

struct PlaybackEnd {
  const char* name;
  bool stopped;  // stopped by the owner; otherwise played to the end of the tune
};

void PrintTo(const PlaybackEnd& row, std::ostream* out) { *out << row.name; }

class MediaPlayerOutput : public MediaPlayerTest, public ::testing::WithParamInterface<PlaybackEnd> {};

TEST_P(MediaPlayerOutput, IsHeldWhileTheTuneSoundsAndLetGoOnceItHasDiedAway) {
  EXPECT_FALSE(Player.OutputHeld()) << "an open player keeps no stream before it plays";
  Player.Notify = true;
  ASSERT_EQ(Player.Play(), QString());
  EXPECT_TRUE(Player.OutputHeld());
  if (GetParam().stopped) {
    Advance(10);
    ASSERT_EQ(Player.Stop(), QString());
  } else {
    SecondsToEnd(90);
  }
  const int endedAt = Player.Position();
  // Long enough to deliver the report of the stop, and short enough that the last notes have not
  // faded.
  Advance(0.05);
  ASSERT_EQ(Reports.size(), 1u);
  EXPECT_TRUE(Player.OutputHeld()) << "the last notes are still sounding";
  // Gives the remaining sound time to die away, after which the output must be released without a
  // further call.
  Advance(5);
  EXPECT_FALSE(Player.OutputHeld()) << "a silent player keeps no stream running";

  ASSERT_EQ(Player.Play(), QString());
  EXPECT_TRUE(Player.OutputHeld());
  Advance(2.5);
  // A stopped tune resumes where it was, while one that ended starts over. Stopped after 10
  // seconds, it should be near 7680 + 1920 = 9600 ticks after another 2.5; after the end, near
  // 1920.
  const int resumedFrom = GetParam().stopped ? endedAt : 0;
  EXPECT_NEAR(Player.Position(), resumedFrom + 4 * kTicksPerQuarter, kTicksPerQuarter / 4)
      << "and the tune goes on";
}

const PlaybackEnd kPlaybackEnds[] = {{"Stopped", true}, {"TuneEnded", false}};
INSTANTIATE_TEST_SUITE_P(Files, MediaPlayerOutput, ::testing::ValuesIn(kPlaybackEnds), RowName());

// ---- Failures -------------------------------------------------------------------------------

struct OpenFailure {
  const char* name;
  bool missingTune;
  bool notMidi;
  bool noSoundFont;
};

void PrintTo(const OpenFailure& row, std::ostream* out) { *out << row.name; }

// Not built on MediaPlayerTest, whose SetUp requires Open to succeed.
class MediaPlayerOpenFailure : public ::testing::TestWithParam<OpenFailure> {};

TEST_P(MediaPlayerOpenFailure, GivesAMessageAndLeavesThePlayerClosed) {
  const OpenFailure& c = GetParam();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QString tune = kTune;
  // Nothing creates this file in the fresh folder, so the path is sure to be missing.
  if (c.missingTune) tune = dir.filePath(QStringLiteral("corlbmin.mid"));
  if (c.notMidi) {
    tune = dir.filePath(QStringLiteral("text.mid"));
    // Local to this block, so the text is flushed and the file closed before the player opens it.
    QFile text(tune);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a tune at all");
  }
  // Only the row about sound fonts gets a path that does not exist; the others use the default
  // fonts, so their failure comes from the tune.
  const QStringList soundFonts = c.noSoundFont ? QStringList{dir.filePath(QStringLiteral("none.sf2"))}
                                               : TFluidMediaPlayer::DefaultSoundFonts();
  TFluidMediaPlayer player(TFluidMediaPlayer::Output::None, soundFonts);
  player.FileName = tune;
  EXPECT_FALSE(player.Open().isEmpty());
  EXPECT_FALSE(player.Play().isEmpty()) << "a player that failed to open cannot play";
  EXPECT_FALSE(player.Stop().isEmpty());
}

// Each row sets exactly one flag, so no failure can hide behind another.
const OpenFailure kOpenFailures[] = {
    {"MissingTune", true, false, false},
    {"NotAMidiFile", false, true, false},
    {"NoSoundFont", false, false, true},
};
INSTANTIATE_TEST_SUITE_P(Files, MediaPlayerOpenFailure, ::testing::ValuesIn(kOpenFailures), RowName());

}  // namespace
