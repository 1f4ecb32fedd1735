// Reading game files: splitting a text into games, and reading one game's moves.

#include <algorithm>

#include "Pgn.h"
#include "PgnNotes.h"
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

/// "!", "?", "!!", "??", "!?" and "?!" as the glyphs $1 to $6; 0 for anything else.
int GlyphOfMark(std::string_view mark) {
  constexpr std::string_view kMarks[] = {"!", "?", "!!", "??", "!?", "?!"};
  for (std::size_t i = 0; i < std::size(kMarks); ++i)
    if (mark == kMarks[i]) return static_cast<int>(i) + 1;
  return 0;
}

/// The start of a text, short enough for a message: up to its first line end.
std::string Excerpt(std::string_view text) {
  constexpr std::size_t kLongest = 24;
  text = text.substr(0, text.find_first_of("\r\n"));
  return text.size() <= kLongest ? std::string(text) : std::string(text.substr(0, kLongest)) + "…";
}

constexpr std::size_t kMaxVariationDepth = 100;

class GameReader {
 public:
  explicit GameReader(const GameText& text) : text_(text) {}

  ReadResult Run() {
    result_.Game.Tags = text_.Tags;
    if (!ReadStart()) return std::move(result_);
    const rules::Setup& start = result_.Game.Start;
    lines_.push_back(
        Reading{&main_, start.Position, start.Position, start.FullMoveNumber, start.FullMoveNumber});
    if (!ReadMoves()) return std::move(result_);
    result_.Game.Moves = std::move(main_.Moves);
    result_.Game.Notes = std::move(main_.Notes);
    result_.Ok = true;
    return std::move(result_);
  }

 private:
  /// A line being read: the main line, or a variation inside the line below it.
  struct Reading {
    Line* Moves;
    rules::Position Position;  // after the line's last move
    rules::Position Before;    // before it: where a variation of that move starts
    int Number;                // the number of the move to be made
    int NumberBefore;
    std::string Comment = {};  // read before the next move
    bool AfterMove = false;    // a comment now belongs to the last move
  };

  bool ReadMoves() {
    Scanner scanner(text_.MoveText);
    for (Scanner::Token token = scanner.NextInMoves();; token = scanner.NextInMoves()) {
      Reading& line = lines_.back();
      switch (token.Kind) {
        case Scanner::TokenKind::Word:
          if (IsResult(token.Text)) {
            if (lines_.size() > 1) break;  // a variation's result says nothing of the game's
            result_.Game.Result = token.Text;
            return Finish();
          }
          if (!ReadWord(token.Text)) return false;
          break;
        case Scanner::TokenKind::Comment:
          if (line.AfterMove)
            TakeComment(token.Text, line.Moves->Notes.back());
          else if (const std::string text = SingleBlanks(token.Text); !text.empty())
            line.Comment += (line.Comment.empty() ? "" : " ") + text;
          break;
        case Scanner::TokenKind::OpenComment:
          return Fail(Message::Of(CORE_TEXT("core", "Comentário sem fim")),
                      Message::Verbatim(Excerpt(token.Text)), line.Number);
        case Scanner::TokenKind::CommentEnd:
          return Fail(Message::Of(CORE_TEXT("core", "Chave sem par")), Message::Verbatim("}"), line.Number);
        case Scanner::TokenKind::Glyph:
          if (!ReadGlyph(token.Text)) return false;
          break;
        case Scanner::TokenKind::VariationStart:
          if (line.Moves->Moves.empty())
            return Fail(Message::Of(CORE_TEXT("core", "Variação sem lance a que se refira")),
                        Message::Verbatim("("), line.Number);
          // Each level is a level of the game's notes, which are written and shown level by
          // level: a file cannot make them deeper than any player writes.
          if (lines_.size() > kMaxVariationDepth)
            return Fail(Message::Of(CORE_TEXT("core", "Variações aninhadas demais")), Message::Verbatim("("),
                        line.NumberBefore);
          OpenVariation();
          break;
        case Scanner::TokenKind::VariationEnd:
          if (lines_.size() == 1)
            return Fail(Message::Of(CORE_TEXT("core", "Parêntese sem par")), Message::Verbatim(")"),
                        line.Number);
          CloseVariation();
          break;
        default:
          result_.Game.Result = TagValue(text_.Tags, "Result");
          if (!IsResult(result_.Game.Result)) result_.Game.Result = "*";
          return Finish();
      }
    }
  }

  /// The end of the moves: every variation must have been closed.
  bool Finish() {
    if (lines_.size() > 1)
      return Fail(Message::Of(CORE_TEXT("core", "Variação sem fim")), Message::Verbatim("("),
                  lines_.back().Number);
    KeepLastComment(lines_.back());
    return true;
  }

  /// A comment after a line's last move is that move's.
  static void KeepLastComment(Reading& line) {
    if (line.Comment.empty() || line.Moves->Moves.empty()) return;
    TakeComment(line.Comment, line.Moves->Notes.back());
    line.Comment.clear();
  }

  bool ReadWord(std::string_view word) {
    std::string_view move = WithoutMoveNumber(word);
    if (move.empty() || move == "e.p.") return true;
    const std::size_t marks = move.find_last_not_of("!?") + 1;
    const int glyph = GlyphOfMark(move.substr(marks));
    move = move.substr(0, marks);
    if (!move.empty() && !ReadMove(move, word)) return false;
    Reading& line = lines_.back();
    if (glyph != 0 && !line.Moves->Moves.empty()) line.Moves->Notes.back().Glyphs.push_back(glyph);
    return true;
  }

  bool ReadGlyph(std::string_view text) {
    Reading& line = lines_.back();
    const std::string_view digits = text.substr(1);
    int glyph = -1;
    if (!digits.empty() && digits.size() <= 3) glyph = std::stoi(std::string(digits));
    if (glyph < 0 || glyph > kMaxGlyph)
      return Fail(Message::Of(CORE_TEXT("core", "Sinal de anotação inválido")),
                  Message::Verbatim(Excerpt(text)), line.Number);
    // A glyph before any move of its line has no move to describe.
    if (!line.Moves->Moves.empty()) line.Moves->Notes.back().Glyphs.push_back(glyph);
    return true;
  }

  void OpenVariation() {
    Reading& line = lines_.back();
    line.AfterMove = false;
    Line* variation = &line.Moves->Notes.back().Variations.emplace_back();
    lines_.push_back(Reading{variation, line.Before, line.Before, line.NumberBefore, line.NumberBefore});
  }

  void CloseVariation() {
    KeepLastComment(lines_.back());
    lines_.pop_back();
    std::vector<Line>& variations = lines_.back().Moves->Notes.back().Variations;
    if (variations.back().Moves.empty()) variations.pop_back();  // "()" shows nothing
  }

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

  /// `text` is read, `shown` named in the message when it cannot be.
  bool ReadMove(std::string_view text, std::string_view shown) {
    Reading& line = lines_.back();
    rules::Move move;
    const san::Reading reading = san::Read(line.Position, text, move);
    if (reading != san::Reading::Legal)
      return Fail(ReadingError(reading), Message::Verbatim(std::string(WithoutMoveNumber(shown))),
                  line.Number);
    line.Before = line.Position;
    line.NumberBefore = line.Number;
    if (!line.Position.WhiteToMove) ++line.Number;
    rules::Play(line.Position, move);
    line.Moves->Moves.push_back(move);
    MoveNotes& notes = line.Moves->Notes.emplace_back();
    notes.Before = std::move(line.Comment);
    line.Comment.clear();
    line.AfterMove = true;
    return true;
  }

  const GameText& text_;
  ReadResult result_;
  Line main_;
  std::vector<Reading> lines_;  // the main line first, the variation being read last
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

bool MoveNotes::operator==(const MoveNotes&) const = default;

const MoveNotes* NotesOf(const Game& game, std::size_t index) {
  return index < game.Notes.size() ? &game.Notes[index] : nullptr;
}

MoveNotes& NotesFor(Game& game, std::size_t index) {
  if (game.Notes.size() < game.Moves.size()) game.Notes.resize(game.Moves.size());
  return game.Notes.at(index);
}

bool IsResult(std::string_view token) {
  return std::find(std::begin(kResults), std::end(kResults), token) != std::end(kResults);
}

std::vector<GameText> Split(std::string_view text) {
  std::vector<GameText> games;
  Scanner scanner(text, text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0);
  std::size_t previousEnd = scanner.At();
  Scanner::Token token = scanner.Next();
  while (token.Kind != Scanner::TokenKind::End) {
    GameText game;
    game.Number = static_cast<int>(games.size()) + 1;
    // The moves begin right after the tags: a comment before the first move is theirs.
    std::size_t begin = previousEnd;
    // Tags; a tag name seen twice begins the next game (this one had no moves at all), which
    // reads that tag again from its "[".
    while (token.Kind == Scanner::TokenKind::TagStart) {
      Tag tag;
      if (scanner.ReadTag(token.Begin, tag)) {
        if (HasTag(game.Tags, tag.Name)) break;
        game.Tags.push_back(std::move(tag));
      }
      begin = scanner.At();
      token = scanner.Next();
    }
    // Moves, up to the result, or up to the next game's tags or the end of the text, where an
    // unclosed comment or variation has run.
    std::size_t end = token.Begin;
    while (token.Kind == Scanner::TokenKind::Word) {
      end = token.Begin + token.Text.size();
      const bool result = IsResult(token.Text);
      token = scanner.Next();
      if (result) break;
      end = token.Begin;
    }
    previousEnd = std::max(end, begin);
    const std::string_view moves = text.substr(begin, previousEnd - begin);
    const std::size_t first = moves.find_first_not_of(" \t\r\n");
    const std::size_t last = moves.find_last_not_of(" \t\r\n");
    game.MoveText =
        first == std::string_view::npos ? std::string_view() : moves.substr(first, last + 1 - first);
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
