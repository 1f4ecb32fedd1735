#pragma once
// A move in words, for players who listen to the game through a screen reader: "Cavalo f3,
// xeque", "Roque pequeno", "Peão captura d5, promove a Dama", "Dama f7, xeque-mate, as brancas
// vencem". The words are a message, so the window says them in the player's language.

#include "Message.h"
#include "MoveRules.h"

namespace speech {

/// The name of the piece a letter stands for, either colour ("Cavalo" for "N" or "n").
Message PieceName(char letter);

/// The legal `move`, made in `before`, in words: the piece and its target (or the castling),
/// the capture, the promotion, and the check, mate or stalemate it gives.
Message MoveInWords(const rules::Position& before, const rules::Move& move);

}  // namespace speech
