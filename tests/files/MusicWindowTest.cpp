// The background tune in the window: started with it, switched by "Música", and replayed
// whenever the player reports while "Música" is checked.
#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>

#include "AppTestSupport.h"
#include "TimeStamps.h"

namespace {

const QString kPlay = QStringLiteral("Play, notify");

TEST_F(AppTest, TheTuneStartsWithTheWindowAndAsksForItsEnd) {
  EXPECT_EQ(RecordingMusic.Calls, QStringList({QStringLiteral("Open corlbmin.mid"), kPlay}));
  EXPECT_TRUE(Errors.Shown.isEmpty());
}

TEST_F(AppTest, EveryReportReplaysTheTuneWhileMusicIsChecked) {
  RecordingMusic.Calls.clear();
  RecordingMusic.Report(TMPNotifyValue::Successful);
  RecordingMusic.Report(TMPNotifyValue::Aborted);
  EXPECT_EQ(RecordingMusic.Calls, QStringList({kPlay, kPlay}));
}

TEST_F(AppTest, MusicOffStopsBeforeItsReportAndOnPlaysAgain) {
  RecordingMusic.Calls.clear();
  QTest::keyClick(Window.get(), Qt::Key_M, Qt::ControlModifier);
  EXPECT_FALSE(Window->S1->isChecked());
  EXPECT_FALSE(RecordingMusic.Notify);
  RecordingMusic.Report(TMPNotifyValue::Aborted);  // the stopped playback
  EXPECT_EQ(RecordingMusic.Calls, QStringList{QStringLiteral("Stop")}) << "no replay once unchecked";

  QTest::keyClick(Window.get(), Qt::Key_M, Qt::ControlModifier);
  EXPECT_TRUE(Window->S1->isChecked());
  EXPECT_EQ(RecordingMusic.Calls, QStringList({QStringLiteral("Stop"), kPlay}));
}

/// Records, with each error, whether the main window was on screen when it came.
class TWatchingErrorBox final : public TErrorBox {
 public:
  void ShowError(const QString& text) override {
    Shown << text;
    const auto* window = qobject_cast<QWidget*>(Watched);
    WindowShown << (window != nullptr && window->isVisible());
  }
  QStringList Shown;
  QList<bool> WindowShown;
  QPointer<QObject> Watched;
};

/// A player that cannot open: no sound device, no tune, no sound font; the options are kept.
class SilentWindow : public KeptSettingsTest {
 protected:
  SilentWindow() { RecordingMusic.Failure = QStringLiteral("sem música"); }
};

TEST_F(SilentWindow, ShowsTheWindowThenTheErrorOnceAndStartsSilentNextTime) {
  EXPECT_EQ(Errors.Shown, QStringList{RecordingMusic.Failure});
  EXPECT_EQ(Window->Edit1->text(), timestamps::StampText(kGameStart)) << "the window opens as usual";
  EXPECT_EQ(Status(), "Iniciando o Jogo!");
  EXPECT_FALSE(Window->S1->isChecked()) << "the music is switched off";
  Store->sync();
  EXPECT_EQ(Store->value(QStringLiteral("Options/S1")), false) << "and that is kept at once";

  // The next run: the window comes up silent, with no error and no tune opened.
  Window.reset();
  RecordingMusic.Calls.clear();
  BuildWindow();
  EXPECT_TRUE(RecordingMusic.Calls.isEmpty());
  EXPECT_EQ(Errors.Shown.size(), 1) << "nothing new";
}

TEST_F(SilentWindow, TheErrorComesWhenTheWindowIsOnScreen) {
  TWatchingErrorBox watching;
  Window.reset();
  Store->clear();  // a first run
  TfrmPrin window(TPrinServices{.Sound = &Sounds,
                                .Errors = &watching,
                                .OpenDialog1 = &OpenDialog,
                                .SaveDialog1 = &SaveDialog,
                                .Printer = &Printer,
                                .MediaPlayer1 = &RecordingMusic,
                                .Settings = Store.get()});
  watching.Watched = &window;
  QCoreApplication::processEvents();
  EXPECT_TRUE(watching.Shown.isEmpty()) << "nothing before the window is shown";
  window.show();
  QCoreApplication::processEvents();
  EXPECT_EQ(watching.Shown, QStringList{RecordingMusic.Failure});
  EXPECT_EQ(watching.WindowShown, QList<bool>{true});
}

TEST_F(SilentWindow, MusicCheckedAgainTriesTheTuneAfreshAndSwitchesOffAgain) {
  RecordingMusic.Calls.clear();
  Window->S1->trigger();
  EXPECT_EQ(RecordingMusic.Calls, QStringList{QStringLiteral("Open corlbmin.mid")});
  EXPECT_FALSE(Window->S1->isChecked());
  EXPECT_EQ(Errors.Shown.size(), 2);

  RecordingMusic.Failure.clear();  // a sound device came in meanwhile
  Window->S1->trigger();
  EXPECT_TRUE(Window->S1->isChecked());
  EXPECT_EQ(RecordingMusic.Calls.last(), kPlay);
  Window->S1->trigger();
  EXPECT_FALSE(Window->S1->isChecked());
  EXPECT_EQ(RecordingMusic.Calls.last(), QStringLiteral("Stop"));
  EXPECT_EQ(Errors.Shown.size(), 2);
}

/// The real player without sound: the test moves the tune on by synthesizing it.
class PlayingWindow : public AppTest {
 protected:
  PlayingWindow() { Music = &Player; }

  /// Plays `seconds` of music in short steps, the window taking the player's reports
  /// between them as it would while the sound device plays.
  void Advance(double seconds) {
    constexpr double kStep = 0.05;
    for (double played = 0; played < seconds; played += kStep) {
      Player.Render(static_cast<int>(kStep * Player.SampleRate()));
      QCoreApplication::processEvents();
    }
  }

  TFluidMediaPlayer Player{TFluidMediaPlayer::Output::None};
};

constexpr int kTicksPerBeat = 480;
constexpr double kSecondsPerBeat = 60.0 / 96;

TEST_F(PlayingWindow, TheTuneLoopsFromItsStartAndResumesWhereMusicWasSwitchedOff) {
  ASSERT_TRUE(Errors.Shown.isEmpty());
  Advance(60 + 4 * kSecondsPerBeat);
  EXPECT_NEAR(Player.Position(), 4 * kTicksPerBeat, kTicksPerBeat / 4)
      << "the end of the tune started it again";

  Window->S1->trigger();
  const int stoppedAt = Player.Position();
  Advance(10);
  EXPECT_EQ(Player.Position(), stoppedAt) << "silent while unchecked, also after the stop's report";
  EXPECT_FALSE(Player.OutputHeld()) << "no stream kept running while the music is off";

  Window->S1->trigger();
  Advance(8 * kSecondsPerBeat);
  EXPECT_NEAR(Player.Position(), stoppedAt + 8 * kTicksPerBeat, kTicksPerBeat / 4);
  EXPECT_TRUE(Errors.Shown.isEmpty());
}

}  // namespace
