/*
 * Looks up chess programs by file name and greets one of them on a worker thread. The worker
 * copies what the program said into a result, stamps it with a serial number and posts it to the
 * mailbox; Deliver passes on only a result that carries the latest serial. probing_ and serial_
 * have no lock, so Probe, Cancel and Deliver belong to one thread, while the worker is told to
 * give up through the atomic stop_.
 */
#include "EngineProbe.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// UCI programs a Debian system may carry; the program's own engine among them.
const char* const kKnownEngines[] = {"stockfish", "fairy-stockfish", "lc0",      "ethereal",      "berserk",
                                     "toga2",     "fruit",           "glaurung", "zarquel-engine"};

}  // namespace

QStringList InstalledEnginePrograms() {
  // Besides PATH: the games folders, and the program's own folder, where zarquel-engine lies
  // beside zarquel in a build or a private installation.
  const QStringList gameFolders = {QStringLiteral("/usr/games"), QStringLiteral("/usr/local/games"),
                                   QCoreApplication::applicationDirPath()};
  QStringList found;
  for (const char* name : kKnownEngines) {
    QString path = QStandardPaths::findExecutable(QLatin1String(name));
    // The folders are tried only when PATH gives nothing, so a program found in PATH wins over one
    // of the same name in the games folders.
    if (path.isEmpty()) path = QStandardPaths::findExecutable(QLatin1String(name), gameFolders);
    if (!path.isEmpty() && !found.contains(path)) found << path;
  }
  return found;
}

QString EngineFaultText(const EngineFaultReport& report) {
  const QString detail = QString::fromStdString(report.Detail);
  QString what;
  switch (report.Fault) {
    case EngineFault::NotStarted:
      what = QCoreApplication::translate("TfrmPrin", "não pôde ser executado");
      break;
    case EngineFault::NotUci:
      what = QCoreApplication::translate("TfrmPrin", "não respondeu como um motor UCI");
      break;
    case EngineFault::Crashed:
      what = QCoreApplication::translate("TfrmPrin", "terminou inesperadamente");
      break;
    case EngineFault::Silent:
      what = QCoreApplication::translate("TfrmPrin", "não respondeu a tempo");
      break;
    case EngineFault::IllegalMove:
      what = QCoreApplication::translate("TfrmPrin", "propôs um lance ilegal (%1)").arg(detail);
      break;
    case EngineFault::Garbage:
      what = QCoreApplication::translate("TfrmPrin", "deu uma resposta incompreensível (%1)").arg(detail);
      break;
  }
  // Both values go in with one arg call, which replaces the markers in a single pass: a "%2"
  // inside a program's own name stays as it is.
  return QCoreApplication::translate("TfrmPrin", "O motor de xadrez \"%1\" %2.")
      .arg(QString::fromStdString(report.Engine), what);
}

TEngineProbe::~TEngineProbe() { Cancel(); }

void TEngineProbe::Probe(const QString& program) {
  Cancel();
  probing_ = true;
  // Lowered only after Cancel has joined the old worker; earlier, that worker could miss its stop
  // and greet on.
  stop_ = false;
  const std::uint64_t serial = ++serial_;
  thread_.Start([this, program, serial] {
    EngineProbeResult result;
    result.Program = program;
    {
      TUciEngine engine(program.toStdString());
      const TUciEngine::Outcome outcome = engine.Start(stop_);
      // A stopped greeting posts nothing, so OnProbed stays silent for it and Cancel clears
      // probing_ instead.
      if (outcome == TUciEngine::Outcome::Stopped) return;
      result.Ok = outcome == TUciEngine::Outcome::Done;
      result.Name =
          engine.Name().empty() ? QFileInfo(program).fileName() : QString::fromStdString(engine.Name());
      result.Strength = engine.Strength();
      result.Fault = {engine.Fault(), result.Name.toStdString(), engine.FaultDetail()};
    }  // the program ends here
    mailbox_.Post({serial, std::move(result)});
  });
}

void TEngineProbe::Deliver(const std::vector<Probed>& answers) {
  for (const Probed& answer : answers) {
    // An answer may already be waiting in the mailbox when the next Probe begins: posted as serial
    // 4, it is skipped once serial_ is 5.
    if (answer.Serial != serial_) continue;  // a later probe replaced this one
    probing_ = false;
    if (OnProbed) OnProbed(answer.Result);
  }
}

void TEngineProbe::Cancel() {
  if (!thread_.Joinable()) return;
  stop_ = true;
  thread_.Join();
  probing_ = false;
}
