#pragma once
// Helpers shared by the engine's test programs: positions from FEN, fresh engines, the
// search signature and its golden files.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Engine.h"
#include "Notation.h"
#include "RowName.h"
#include "SignaturePositions.h"

namespace engine::testing {

/// The position of a FEN text; aborts the test program on a malformed one (a fault of the test).
rules::Setup SetupOf(const std::string& fen);

/// A fresh engine (as just constructed) on the heap: the object is too big for a thread's stack.
std::unique_ptr<TEngine> NewEngine();

/// A fresh engine with the FEN's position copied in, ready for generation and perft.
std::unique_ptr<TEngine> EngineAt(const std::string& fen);

/// One search of the signature: chosen move, root score and nodes of a fresh engine.
struct SearchOutcome {
  std::string move;
  int score = 0;
  std::uint64_t nodes = 0;
  bool operator==(const SearchOutcome&) const = default;
};
SearchOutcome SearchFresh(const std::string& fen, int depth);

/// One line of the recorded signature (golden/search_signature.txt).
struct RecordedSearch {
  std::string name;
  int depth = 0;
  SearchOutcome outcome;
};
std::vector<RecordedSearch> ReadRecordedSignature();

/// Prints a table row as its name (test listings then show names, not bytes). Each test file
/// brings it into its own namespace with `using engine::testing::PrintTo;`.
template <class Row>
requires requires(const Row& row) { std::string(row.name); }
void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

/// The program's resident memory (Linux), in bytes.
std::size_t ResidentBytes();

/// The threads the process runs now (Linux: its entries in /proc/self/task).
int ProcessThreads();

/// Full path of a file in the golden-data folder.
std::string GoldenPath(const std::string& file);

}  // namespace engine::testing
