#pragma once
// The UCI programs a player may choose as the computer's engine: those installed on the usual
// paths, and what one of them says of itself (its name and strength options), asked on a
// thread of its own so the window goes on while a slow or silent program is greeted.

#include <QObject>
#include <QString>
#include <QStringList>
#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

#include "ExternalEngine.h"
#include "Mailbox.h"
#include "Thread.h"
#include "UciEngine.h"

/// The chess programs found in PATH and the games folders, by their usual names.
QStringList InstalledEnginePrograms();

/// What went wrong with a program, in a sentence for the user that names it.
QString EngineFaultText(const EngineFaultReport& report);

struct EngineProbeResult {
  QString Program;
  bool Ok = false;
  QString Name;                        // when Ok
  TUciEngine::StrengthRange Strength;  // when Ok
  EngineFaultReport Fault;             // when not Ok
};

class TEngineProbe {
 public:
  TEngineProbe() = default;
  /// Stops a greeting in progress and waits for it (a few milliseconds).
  ~TEngineProbe();
  TEngineProbe(const TEngineProbe&) = delete;
  TEngineProbe& operator=(const TEngineProbe&) = delete;

  /// Greets the program; OnProbed runs with the result on the user-interface thread. A probe
  /// still in progress is dropped.
  void Probe(const QString& program);
  bool Probing() const { return probing_; }
  std::function<void(const EngineProbeResult&)> OnProbed;

 private:
  struct Probed {
    std::uint64_t Serial = 0;
    EngineProbeResult Result;
  };
  void Cancel();
  void Deliver(const std::vector<Probed>& answers);

  TMailbox<Probed> mailbox_{[this](std::vector<Probed>& answers) { Deliver(answers); }};
  std::atomic<bool> stop_{false};
  TWorker thread_;
  bool probing_ = false;
  std::uint64_t serial_ = 0;  // of the latest probe; user-interface thread only
};
