#pragma once
// The positions of the search signature: for each, a fresh engine's chosen move, root score
// and node count at depths 1 to 5 are recorded with the tests. `zarquel-engine bench` searches
// them all at the deepest recorded depth, so its node total tells whether a change altered the
// search, and its speed is the engine's headline figure.

#include <span>

namespace engine {

struct NamedPosition {
  const char* name;
  const char* fen;
};

/// The deepest depth the signature records, and the one the bench searches.
inline constexpr int kSignatureDepth = 5;

/// Openings, middlegames with both castlings, tactics, promotions, endgames, mates.
std::span<const NamedPosition> SignaturePositions();

}  // namespace engine
