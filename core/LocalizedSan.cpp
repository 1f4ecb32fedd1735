/*
 * Swaps the piece letters of a move between English and another set, by position in parallel
 * tables. Both directions look for a piece letter only at the start of the text and after "=", so
 * files, ranks and castling pass through untouched.
 */
#include "LocalizedSan.h"

#include <array>

namespace san {
namespace {

// The three tables share one order: index 4 is "N", "C" and "♘". Reordering one alone breaks the
// mapping.
constexpr std::string_view kEnglish = "KQRBN";
constexpr std::string_view kPortuguese = "RDTBC";
constexpr std::array<std::string_view, 5> kFigurines = {"♔", "♕", "♖", "♗", "♘"};

/// The piece letter `c` of `from` written in `letters`, or nothing when `c` is no piece letter.
std::string_view Translated(char c, Letters letters) {
  const std::size_t piece = kEnglish.find(c);
  if (piece == std::string_view::npos) return {};
  switch (letters) {
    case Letters::English:
      return kEnglish.substr(piece, 1);
    case Letters::Portuguese:
      return kPortuguese.substr(piece, 1);
    case Letters::Figurines:
      return kFigurines[piece];
  }
  return {};
}

}  // namespace

std::string WithLetters(std::string_view englishSan, Letters letters) {
  std::string written;
  written.reserve(englishSan.size() + 4);
  for (std::size_t i = 0; i < englishSan.size(); ++i) {
    const bool pieceSlot = i == 0 || englishSan[i - 1] == '=';
    const std::string_view piece = pieceSlot ? Translated(englishSan[i], letters) : std::string_view{};
    if (piece.empty())
      written += englishSan[i];
    else
      written += piece;
  }
  return written;
}

std::string FromPortuguese(std::string_view text) {
  std::string english(text);
  for (std::size_t i = 0; i < english.size(); ++i) {
    if (i != 0 && english[i - 1] != '=') continue;
    // Each character is looked up once, so an "R" turned into "K" is not mapped again.
    const std::size_t piece = kPortuguese.find(english[i]);
    if (piece != std::string_view::npos) english[i] = kEnglish[piece];
  }
  return english;
}

}  // namespace san
