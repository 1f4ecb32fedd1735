// Reading game files: splitting a text into games, and reading one game's moves.

#include <algorithm>

#include "Pgn.h"
#include "PgnScanner.h"
#include "San.h"

namespace pgn {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

/// Variant tag values that still mean the game of chess itself.
bool IsStandardVariant(std::string value) {
  std::transform(value.begin(), value.end(), value.begin(), rules::LowerLetter);
  return value.empty() || value == "standard" || value == "chess" || value == "normal" ||
         value == "classical";
}

bool HasTag(const TagList& tags, std::string_view name) {
  return std::any_of(tags.begin(), tags.end(), [&](const Tag& tag) { return tag.Name == name; });
}

/// A move number in front of a move ("14.", "14...", "14.Nf3", "...Nf3") is dropped; a word of
/// digits alone is a number too. Castling written with zeros ("0-0") keeps its digits.
std::string_view WithoutMoveNumber(std::string_view word) {
  std::size_t digits = 0;
  while (digits < word.size() && word[digits] >= '0' && word[digits] <= '9') ++digits;
  if (digits == word.size()) return {};
  if (word[digits] != '.') return word;
  word.remove_prefix(digits);
  while (!word.empty() && word.front() == '.') word.remove_prefix(1);
  return word;
}

/// A problem of a whole game: "Variante não suportada no jogo 3: Antichess".
Message GameProblem(int number, Message problem, Message detail) {
  return Message::Of(CORE_TEXT("core", "%1 no jogo %2: %3"),
                     {std::move(problem), Message::Verbatim(std::to_string(number)), std::move(detail)});
}

Message Unsupported() { return Message::Of(CORE_TEXT("core", "Variante não suportada")); }

Message ReadingError(san::Reading reading) {
  switch (reading) {
    case san::Reading::Illegal:
      return Message::Of(CORE_TEXT("core", "Lance ilegal"));
    case san::Reading::Ambiguous:
      return Message::Of(CORE_TEXT("core", "Lance ambíguo"));
    default:
      return Message::Of(CORE_TEXT("core", "Lance não reconhecido"));
  }
}

class GameReader {
 public:
  explicit GameReader(const GameText& text) : text_(text) {}

  ReadResult Run() {
    result_.Game.Tags = text_.Tags;
    if (!ReadStart()) return std::move(result_);
    position_ = result_.Game.Start.Position;
    Scanner scanner(text_.MoveText);
    for (Scanner::Token token = scanner.Next(); token.Kind == Scanner::TokenKind::Word;
         token = scanner.Next()) {
      if (IsResult(token.Text)) {
        result_.Game.Result = token.Text;
        result_.Ok = true;
        return std::move(result_);
      }
      const std::string_view move = WithoutMoveNumber(token.Text);
      if (!move.empty() && move != "e.p." && !ReadMove(move)) return std::move(result_);
    }
    const std::string tagged = TagValue(text_.Tags, "Result");
    result_.Game.Result = IsResult(tagged) ? tagged : "*";
    result_.Ok = true;
    return std::move(result_);
  }

 private:
  /// The message names the game, and the move when there is one: "Lance ilegal no jogo 3,
  /// lance 14: Nxe5".
  bool Fail(Message problem, Message detail, int moveNumber = 0) {
    result_.Error = moveNumber > 0
                        ? Message::Of(CORE_TEXT("core", "%1 no jogo %2, lance %3: %4"),
                                      {std::move(problem), Message::Verbatim(std::to_string(text_.Number)),
                                       Message::Verbatim(std::to_string(moveNumber)), std::move(detail)})
                        : GameProblem(text_.Number, std::move(problem), std::move(detail));
    return false;
  }

  bool ReadStart() {
    Message variant = OtherVariant(text_.Tags);
    if (!variant.Empty()) return Fail(Unsupported(), std::move(variant));
    if (!HasTag(text_.Tags, "FEN")) return true;
    const fen::ReadResult start = fen::Read(TagValue(text_.Tags, "FEN"));
    if (!start.Ok) return Fail(Message::Of(CORE_TEXT("core", "Posição inicial inválida")), start.Error);
    result_.Game.Start = start.Setup;
    return true;
  }

  bool ReadMove(std::string_view text) {
    rules::Move move;
    const san::Reading reading = san::Read(position_, text, move);
    if (reading != san::Reading::Legal) {
      const rules::Setup& start = result_.Game.Start;
      const std::size_t ply = result_.Game.Moves.size() + (start.Position.WhiteToMove ? 0 : 1);
      return Fail(ReadingError(reading), Message::Verbatim(std::string(text)),
                  start.FullMoveNumber + static_cast<int>(ply / 2));
    }
    rules::Play(position_, move);
    result_.Game.Moves.push_back(move);
    return true;
  }

  const GameText& text_;
  ReadResult result_;
  rules::Position position_;
};

}  // namespace

std::string TagValue(const TagList& tags, std::string_view name) {
  const auto it = std::find_if(tags.begin(), tags.end(), [&](const Tag& tag) { return tag.Name == name; });
  return it == tags.end() ? std::string() : it->Value;
}

void SetTag(TagList& tags, std::string_view name, std::string value) {
  const auto it = std::find_if(tags.begin(), tags.end(), [&](const Tag& tag) { return tag.Name == name; });
  if (it != tags.end())
    it->Value = std::move(value);
  else
    tags.push_back(Tag{std::string(name), std::move(value)});
}

bool IsResult(std::string_view token) {
  return std::find(std::begin(kResults), std::end(kResults), token) != std::end(kResults);
}

std::vector<GameText> Split(std::string_view text) {
  std::vector<GameText> games;
  Scanner scanner(text, text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0);
  Scanner::Token token = scanner.Next();
  while (token.Kind != Scanner::TokenKind::End) {
    GameText game;
    game.Number = static_cast<int>(games.size()) + 1;
    // Tags; a tag name seen twice begins the next game (this one had no moves at all), which
    // reads that tag again from its "[".
    while (token.Kind == Scanner::TokenKind::TagStart) {
      Tag tag;
      if (scanner.ReadTag(token.Begin, tag)) {
        if (HasTag(game.Tags, tag.Name)) break;
        game.Tags.push_back(std::move(tag));
      }
      token = scanner.Next();
    }
    // Moves, up to the result or the next game's tags.
    const std::size_t begin = token.Kind == Scanner::TokenKind::Word ? token.Begin : 0;
    std::size_t end = begin;
    while (token.Kind == Scanner::TokenKind::Word) {
      end = token.Begin + token.Text.size();
      const bool result = IsResult(token.Text);
      token = scanner.Next();
      if (result) break;
    }
    game.MoveText = text.substr(begin, end - begin);
    if (!game.Tags.empty() || !game.MoveText.empty()) games.push_back(std::move(game));
  }
  return games;
}

ReadResult Read(const GameText& text) { return GameReader(text).Run(); }

Message OtherVariant(const TagList& tags) {
  const std::string variant = TagValue(tags, "Variant");
  if (!IsStandardVariant(variant)) return Message::Verbatim(variant);
  if (!HasTag(tags, "FEN")) return {};
  fen::ReadResult start = fen::Read(TagValue(tags, "FEN"));
  return start.Variant ? std::move(start.Error) : Message{};
}

Message VariantRefusal(const GameText& text) {
  Message variant = OtherVariant(text.Tags);
  return variant.Empty() ? variant : GameProblem(text.Number, Unsupported(), std::move(variant));
}

FileResult ReadAll(std::string_view text) {
  FileResult file;
  for (const GameText& game : Split(text)) {
    ReadResult read = Read(game);
    if (!read.Ok) return FileResult{{}, std::move(read.Error)};
    file.Games.push_back(std::move(read.Game));
  }
  return file;
}

}  // namespace pgn
