#pragma once
// A text for the user from the plain-C++ layers, kept in parts so that the windows can show
// it in the user's language: a Portuguese pattern with numbered places (%1, %2, ...) and what
// fills each place, itself a message or a literal text (a move, a field of a file). Text()
// fills the places as they are; the windows translate each pattern first.

#include <string>
#include <vector>

/// Marks a pattern for the translation tools, which read it as QT_TRANSLATE_NOOP: the context
/// is always "core", where the windows look the pattern up. To the compiler it is the text.
#define CORE_TEXT(context, text) text

struct Message {
  const char* Pattern = nullptr;  // nullptr: the message is Literal, word for word
  std::string Literal;
  std::vector<Message> Parts;  // what fills %1, %2, ...

  /// A pattern (marked with CORE_TEXT) and its parts.
  static Message Of(const char* pattern, std::vector<Message> parts = {});
  /// A text shown as it is, in every language.
  static Message Verbatim(std::string text);

  /// No message: the operation succeeded.
  bool Empty() const { return Pattern == nullptr && Literal.empty(); }
  /// The message in Portuguese, each place filled.
  std::string Text() const;
  /// Fills the places %1..%9 of `pattern` with `parts`, in one pass (a part's own "%1" stays).
  static std::string Fill(const std::string& pattern, const std::vector<std::string>& parts);
};
