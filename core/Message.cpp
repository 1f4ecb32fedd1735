/*
 * Builds messages and turns them into text: a literal is returned as it stands, while a pattern
 * has its parts rendered first, recursively, and then put in their places.
 */
#include "Message.h"

#include <utility>

Message Message::Of(const char* pattern, std::vector<Message> parts) {
  return Message{pattern, {}, std::move(parts)};
}

Message Message::Verbatim(std::string text) { return Message{nullptr, std::move(text), {}}; }

std::string Message::Text() const {
  if (Pattern == nullptr) return Literal;
  std::vector<std::string> texts;
  texts.reserve(Parts.size());
  for (const Message& part : Parts) texts.push_back(part.Text());
  return Fill(Pattern, texts);
}

std::string Message::Fill(const std::string& pattern, const std::vector<std::string>& parts) {
  std::string text;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
    const auto place = static_cast<std::size_t>(next - '1');
    // A place without a part stays as written: with one part, "%2" is copied through. Only one
    // digit is read, so "%10" is the first part followed by "0".
    if (pattern[i] == '%' && next >= '1' && next <= '9' && place < parts.size()) {
      text += parts[place];
      ++i;
    } else {
      text += pattern[i];
    }
  }
  return text;
}
