#pragma once
// One conversation with a UCI chess GUI: reads commands line by line, keeps the position and
// the options, runs searches on a thread of its own so that "stop" and "isready" are answered
// while it thinks, and writes every answer as a whole line.

#include <atomic>
#include <iosfwd>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Engine.h"
#include "Notation.h"

namespace uci {

class UciSession {
 public:
  static constexpr int kDefaultSearchDepth = 5;

  explicit UciSession(std::ostream& out);
  /// Stops a search in progress (its "bestmove" is still written) before going away.
  ~UciSession();
  UciSession(const UciSession&) = delete;
  UciSession& operator=(const UciSession&) = delete;

  /// Handles one command line; returns false once "quit" has been handled.
  bool Handle(const std::string& line);
  /// Reads and handles lines until "quit" or the end of the input; at the end of the input a
  /// search in progress is allowed to finish.
  void Run(std::istream& in);
  /// Waits until the search in progress, if any, has written its "bestmove".
  void WaitForSearch();

 private:
  void Write(const std::string& line);
  void Inform(const std::string& text) { Write("info string " + text); }

  void HandleUci();
  void HandlePosition(const std::vector<std::string>& words);
  void HandleGo(const std::vector<std::string>& words);
  void HandleSetOption(const std::vector<std::string>& words);
  void HandleStop();
  void StartSearch(int depth);
  void RunPerft(int depth);

  std::ostream& out_;
  std::mutex outMutex_;

  engine::PositionSetup position_ = engine::StartPosition();
  int searchDepth_ = kDefaultSearchDepth;

  // The searching engine; replaced by a fresh one on "ucinewgame". The rules engine applies
  // moves and counts perft, so it never disturbs the searching engine's kept line.
  std::unique_ptr<engine::TEngine> engine_;
  std::unique_ptr<engine::TEngine> rules_;
  std::atomic<bool> stop_{false};
  std::thread searcher_;
};

}  // namespace uci
