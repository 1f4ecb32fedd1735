#pragma once
// The lexical side of reading game files: words of the move text, tag pairs, and everything
// a reader passes over (comments, variations, annotation glyphs, escape lines).

#include <cstddef>
#include <string_view>

#include "Pgn.h"

namespace pgn {

class Scanner {
 public:
  enum class TokenKind {
    End,       // nothing more
    TagStart,  // a "[" outside comments and variations: a tag pair begins there
    Word,      // a move, move number or result, as written
    // Only from NextInMoves:
    Comment,         // the text of "{...}" or of ";" to the end of the line
    OpenComment,     // a "{" never closed: the text runs to the end
    CommentEnd,      // a "}" outside any comment
    Glyph,           // "$" and its digits, as written
    VariationStart,  // "("
    VariationEnd,    // ")"
  };
  struct Token {
    TokenKind Kind = TokenKind::End;
    std::string_view Text;  // the word; for TagStart the "["
    std::size_t Begin = 0;  // where it stands in the scanned text
  };

  explicit Scanner(std::string_view text, std::size_t at = 0) : text_(text), at_(at) {}

  /// The next word or tag start. Blanks, comments ("{...}" and ";" to the end of the line),
  /// variations in parentheses (nested ones too), "$n" glyphs and lines beginning with "%"
  /// are passed over; an unclosed comment or variation runs to the end of the text.
  Token Next();

  /// The next part of a game's moves: a word, a comment, a glyph or a parenthesis. Blanks,
  /// escape lines and stray "]" are passed over; a "[" is a TagStart.
  Token NextInMoves();

  /// Where scanning stands: just past the last token or tag pair read.
  std::size_t At() const { return at_; }

  /// Reads the tag pair whose "[" stands at `begin` and moves past it. Lenient: a missing
  /// closing quote or bracket ends the pair at the end of its line. False when it has no name.
  bool ReadTag(std::size_t begin, Tag& tag);

 private:
  bool AtLineStart() const;
  void SkipPast(char end);
  void SkipVariation();
  void SkipNoise();
  Token WordFrom(std::size_t begin);
  char Peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }

  std::string_view text_;
  std::size_t at_;
};

}  // namespace pgn
