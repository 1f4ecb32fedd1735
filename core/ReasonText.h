#pragma once
// A bad move's reason in words, from one small set of sentences: "permite mate em 1: 2...Dh4#",
// "perde uma peça: deixa o cavalo em e5 sem defesa", "havia 24.Cxe5 ganhando um peão",
// "o melhor era 18.Bd3, cerca de 1,5 peão melhor". The sentences are messages, so the windows
// say them in the player's language.

#include "LocalizedSan.h"
#include "Message.h"
#include "MoveReason.h"

namespace reasons {

/// The reason with its moves in algebraic notation, written with `letters` and numbered.
Message ReasonText(const Reason& reason, san::Letters letters);

/// The same for a screen reader: its moves in words, as the move list speaks them.
Message SpokenReason(const Reason& reason);

}  // namespace reasons
