#pragma once
// A move typed by the player: algebraic notation with Portuguese or English piece letters
// ("Cf3", "Nf3", "O-O") or coordinates ("g1f3", "g1-f3"). The letters of the language shown
// are tried first, so that "Rf1" is the king in Portuguese and the rook in English; the other
// language's reading is taken only when the first one finds no legal move. A piece letter may be
// typed in lower case ("cf3"); where it is also a file ("cd4", "bxc3") a pawn's move that fits
// comes first.

#include <string_view>
#include <vector>

#include "LocalizedSan.h"
#include "MoveRules.h"
#include "San.h"

namespace typed {

struct Reading {
  san::Reading Outcome = san::Reading::Unreadable;
  rules::Move Move;                     // when Legal
  std::vector<rules::Move> Candidates;  // when Ambiguous: every legal move the text may mean
};

/// `letters` is the language shown: Portuguese or English (figurines are not typed).
Reading Read(const rules::Position& position, std::string_view text, san::Letters letters);

}  // namespace typed
