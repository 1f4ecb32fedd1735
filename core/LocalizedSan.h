#pragma once
// Algebraic notation with the piece letters of the player's language: the game files keep the
// English letters the standard prescribes ("Nf3"), the move list may show Portuguese letters
// ("Cf3": rei, dama, torre, bispo, cavalo) or figurines ("♘f3").

#include <string>
#include <string_view>

namespace san {

enum class Letters {
  English,     // K Q R B N
  Portuguese,  // R D T B C
  Figurines,   // ♔ ♕ ♖ ♗ ♘, the same for both sides
};

/// A move written in SAN with English letters, written again with `letters`: the piece letter in
/// front and the piece after "=" change, everything else stays ("exd8=Q+" → "exd8=D+").
std::string WithLetters(std::string_view englishSan, Letters letters);

/// A move typed with Portuguese letters, rewritten with English ones so that Read takes it
/// ("Cf3" → "Nf3", "Txd1" → "Rxd1", "e8=D" → "e8=Q"). Castling and coordinates stay as they are.
std::string FromPortuguese(std::string_view text);

}  // namespace san
