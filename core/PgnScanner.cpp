/*
 * Cuts game text into tokens by moving one cursor, at_, forward through text_. Next drops
 * comments, variations and glyphs through SkipNoise, while NextInMoves hands them out as tokens;
 * both leave words and "[" to WordFrom. After a TagStart the cursor stands just behind the
 * bracket, and a caller that wants the pair passes the token's Begin to ReadTag, which sets the
 * cursor itself. Token texts are views into the scanned text, so that text must outlive them.
 */
#include "PgnScanner.h"

namespace pgn {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }
/// Characters that end a word: they begin something else.
bool EndsWord(char c) {
  switch (c) {
    case '{':
    case '}':
    case '(':
    case ')':
    case '[':
    case ']':
    case ';':
    case '$':
      return true;
    default:
      return IsBlank(c);
  }
}

}  // namespace

// Testing at_ == 0 first keeps the look at the previous character inside the text.
bool Scanner::AtLineStart() const { return at_ == 0 || IsLineEnd(text_[at_ - 1]); }

// Without an `end` ahead the cursor goes to the end of the text, which stops the callers' loops.
void Scanner::SkipPast(char end) {
  const std::size_t found = text_.find(end, at_);
  at_ = found == std::string_view::npos ? text_.size() : found + 1;
}

// Expects the cursor on "(", which raises depth to 1; the matching ")" brings it back to 0.
// Comments are jumped whole, so in "(a {)} b)" the parenthesis inside the braces does not count
// and the last one closes.
void Scanner::SkipVariation() {
  int depth = 0;
  while (at_ < text_.size()) {
    const char c = text_[at_];
    if (c == '{') {
      SkipPast('}');
    } else if (c == ';' || (c == '%' && AtLineStart())) {
      SkipPast('\n');
    } else {
      ++at_;
      depth += c == '(' ? 1 : c == ')' ? -1 : 0;
      if (depth == 0) return;
    }
  }
}

void Scanner::SkipNoise() {
  while (at_ < text_.size()) {
    const char c = text_[at_];
    if (IsBlank(c) || c == ')' || c == ']' || c == '}') {
      ++at_;  // a stray closing parenthesis, bracket or brace says nothing
    } else if (c == '%' && AtLineStart()) {
      // A "%" further along a line fails this test and ends up starting a word.
      SkipPast('\n');
    } else if (c == '{') {
      SkipPast('}');
    } else if (c == ';') {
      SkipPast('\n');
    } else if (c == '(') {
      SkipVariation();
    } else if (c == '$') {
      ++at_;
      while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
    } else {
      return;
    }
  }
}

Scanner::Token Scanner::Next() {
  SkipNoise();
  if (at_ >= text_.size()) return Token{TokenKind::End, {}, at_};
  return WordFrom(at_);
}

// Needs `begin` inside the text, since the character there is read unchecked. A full stop does not
// end a word: "1.e4{good}" gives "1.e4" and leaves the cursor on the brace.
Scanner::Token Scanner::WordFrom(std::size_t begin) {
  at_ = begin;
  if (text_[at_] == '[') {
    ++at_;
    return Token{TokenKind::TagStart, text_.substr(begin, 1), begin};
  }
  // At least one character: whatever was passed over before is not part of a word.
  do ++at_;
  while (at_ < text_.size() && !EndsWord(text_[at_]));
  return Token{TokenKind::Word, text_.substr(begin, at_ - begin), begin};
}

Scanner::Token Scanner::NextInMoves() {
  while (at_ < text_.size()) {
    const char c = text_[at_];
    if (IsBlank(c) || c == ']')
      ++at_;
    else if (c == '%' && AtLineStart())
      SkipPast('\n');
    else
      break;
  }
  if (at_ >= text_.size()) return Token{TokenKind::End, {}, at_};
  const std::size_t begin = at_;
  switch (text_[at_]) {
    case '{': {
      // The first "}" closes the comment, as braces do not nest. For "{ok}" at 0, close is 3 and
      // the text is the 2 characters from 1.
      const std::size_t close = text_.find('}', begin + 1);
      if (close == std::string_view::npos) {
        at_ = text_.size();
        // Unlike a closed comment, this text keeps its "{".
        return Token{TokenKind::OpenComment, text_.substr(begin), begin};
      }
      at_ = close + 1;
      return Token{TokenKind::Comment, text_.substr(begin + 1, close - begin - 1), begin};
    }
    case ';': {
      SkipPast('\n');
      // SkipPast went beyond the line feed, so the slice still holds the line ending; trimming the
      // back removes it, a carriage return included. Blanks at the front stay.
      std::string_view line = text_.substr(begin + 1, at_ - begin - 1);
      while (!line.empty() && IsBlank(line.back())) line.remove_suffix(1);
      return Token{TokenKind::Comment, line, begin};
    }
    case '}':
      ++at_;
      return Token{TokenKind::CommentEnd, text_.substr(begin, 1), begin};
    case '(':
      ++at_;
      return Token{TokenKind::VariationStart, text_.substr(begin, 1), begin};
    case ')':
      ++at_;
      return Token{TokenKind::VariationEnd, text_.substr(begin, 1), begin};
    case '$':
      ++at_;
      while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
      return Token{TokenKind::Glyph, text_.substr(begin, at_ - begin), begin};
    default:
      return WordFrom(begin);
  }
}

bool Scanner::ReadTag(std::size_t begin, Tag& tag) {
  at_ = begin + 1;
  const auto skipSpaces = [&] {
    while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t')) ++at_;
  };
  const auto endOfPair = [&](char c) { return c == ']' || IsLineEnd(c); };
  skipSpaces();
  const std::size_t nameBegin = at_;
  while (at_ < text_.size() && !IsBlank(text_[at_]) && text_[at_] != '"' && !endOfPair(text_[at_])) ++at_;
  tag.Name.assign(text_.substr(nameBegin, at_ - nameBegin));
  // The quoted branch appends, so a value left from an earlier use of `tag` must go first.
  tag.Value.clear();
  skipSpaces();
  if (Peek() == '"') {
    // A backslash takes the next character as it is: \" and \\ in the value.
    for (++at_; at_ < text_.size() && text_[at_] != '"' && !IsLineEnd(text_[at_]); ++at_) {
      // A backslash that ends its line or the text has nothing to escape and is kept as itself.
      if (text_[at_] == '\\' && at_ + 1 < text_.size() && !IsLineEnd(text_[at_ + 1])) ++at_;
      tag.Value += text_[at_];
    }
    if (Peek() == '"') ++at_;
  } else {
    // A value without quotes keeps its inner blanks and loses those at its end.
    const std::size_t valueBegin = at_;
    while (at_ < text_.size() && !endOfPair(text_[at_])) ++at_;
    std::string_view value = text_.substr(valueBegin, at_ - valueBegin);
    while (!value.empty() && IsBlank(value.back())) value.remove_suffix(1);
    tag.Value.assign(value);
  }
  while (at_ < text_.size() && !endOfPair(text_[at_])) ++at_;
  // A line end is left unread here, so the pair's end does not swallow the start of the next line.
  if (Peek() == ']') ++at_;
  // Even when this is false the cursor has moved past the pair, and a value may have been stored.
  return !tag.Name.empty();
}

}  // namespace pgn
