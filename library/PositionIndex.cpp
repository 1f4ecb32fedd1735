// Position keys, move codes and the index's blocks.

#include "PositionIndex.h"

#include <algorithm>
#include <array>

namespace library {
namespace {

// Fixed pseudo-random numbers, one per piece on a square, per set of castling rights, per en
// passant file and for black to move, made at compile time (xorshift64*) so that the keys
// stored in a library never change between runs or versions of the program.
struct KeyParts {
  // The first index follows the letters in PiecePart, PNBRQKpnbrqk, and the second is the slot
  // less one.
  std::array<std::array<PositionKey, kSquareCount>, 12> Pieces{};
  std::array<PositionKey, 16> Castling{};
  std::array<PositionKey, 8> EnPassantFile{};
  PositionKey BlackToMove = 0;
};

// The numbers are drawn in a fixed order: pieces, castling, en passant, side to move. Another
// seed, order or array size would change the keys and cut the program off from the positions
// already indexed.
constexpr KeyParts kParts = [] {
  KeyParts parts;
  std::uint64_t state = 0x2F6B1C4D93A85E17ull;
  // std::generate copies this lambda, but the copies share `state` by reference, so each call goes
  // on where the last one stopped instead of repeating the same numbers.
  const auto next = [&state] {
    state ^= state >> 12;
    state ^= state << 25;
    state ^= state >> 27;
    return state * 0x2545F4914F6CDD1Dull;
  };
  for (auto& piece : parts.Pieces) std::generate(piece.begin(), piece.end(), next);
  std::generate(parts.Castling.begin(), parts.Castling.end(), next);
  std::generate(parts.EnPassantFile.begin(), parts.EnPassantFile.end(), next);
  parts.BlackToMove = next();
  return parts;
}();

/// The part of a piece letter on a square (slot 1..64); an empty square adds nothing. A letter
/// of no standard piece gets a number of its own from the letter and the square.
PositionKey PiecePart(char letter, std::size_t slot) {
  static constexpr std::string_view kLetters = "PNBRQKpnbrqk";
  if (letter == ' ') return 0;
  const std::size_t piece = kLetters.find(letter);
  if (piece != std::string_view::npos) return kParts.Pieces[piece][slot - 1];
  // The slot is at most 64 and fits below the letter's eight bits, so each pair of letter and
  // square enters the mixing as a different number.
  std::uint64_t mixed =
      (static_cast<std::uint64_t>(static_cast<unsigned char>(letter)) << 8 | slot) * 0x9E3779B97F4A7C15ull;
  return mixed ^ (mixed >> 29);
}

// The en passant square counts only when a capture there is possible. Otherwise the same position,
// reached once by a double step and once by single ones, would get two keys and its games would be
// split between them.
PositionKey EnPassantPart(const rules::Position& position) {
  if (position.EnPassant == Square::None ||
      !rules::EnPassantCapturePossible(position.Board, position.WhiteToMove, position.EnPassant))
    return 0;
  return kParts.EnPassantFile[static_cast<std::size_t>(FileOf(position.EnPassant) - 1)];
}

// The parts that may change with any move, kept together so that ReplayOf can XOR them out before
// a move and in again after it.
PositionKey SideAndRights(const rules::Position& position) {
  return (position.WhiteToMove ? 0 : kParts.BlackToMove) ^ kParts.Castling[position.Castling.Bits() & 15];
}

// Writes seven bits a byte, lowest first, the top bit saying that more follow: 300 becomes AC 02.
// Small numbers, such as the steps within a block, thus take a byte or two, and the largest takes
// ten.
void PutNumber(std::string& out, std::uint64_t value) {
  while (value >= 0x80) {
    out += static_cast<char>((value & 0x7F) | 0x80);
    value >>= 7;
  }
  out += static_cast<char>(value);
}

// Takes a number off the front of `in`. False means that the bytes ran out within the number or
// that ten of them had no end; `in` has been shortened by then, so the caller has to stop reading.
bool TakeNumber(std::string_view& in, std::uint64_t& value) {
  value = 0;
  for (int shift = 0; shift < 64 && !in.empty(); shift += 7) {
    const auto byte = static_cast<unsigned char>(in.front());
    in.remove_prefix(1);
    value |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
    if ((byte & 0x80) == 0) return true;
  }
  return false;
}

}  // namespace

// XOR makes the order of the parts irrelevant and lets any one be taken out by applying it again,
// which is what ReplayOf builds on.
PositionKey KeyOf(const rules::Position& position) {
  PositionKey key = SideAndRights(position) ^ EnPassantPart(position);
  for (std::size_t slot = 1; slot <= kSquareCount; ++slot) key ^= PiecePart(position.Board[slot], slot);
  return key;
}

// Six bits for each square, counted from 0, and three for the promotion, 0 for none and 1 to 4 for
// N, B, R, Q. Square 13 to 29 gives 12 + (28 << 6) = 1804. Code 0 would be square 1 to itself,
// which no move is, so it is free to mean "no move".
MoveCode CodeOf(const rules::Move& move) {
  static constexpr std::string_view kPromotions = "NBRQ";
  const std::size_t promotion =
      move.Promotion == 0 ? std::string_view::npos : kPromotions.find(move.Promotion);
  const unsigned promotionCode =
      promotion == std::string_view::npos ? 0 : static_cast<unsigned>(promotion) + 1;
  return static_cast<MoveCode>((SquareNumber(move.From) - 1) | (SquareNumber(move.To) - 1) << 6 |
                               promotionCode << 12);
}

// Reverses CodeOf. Promotion codes 5 to 7, which CodeOf doesn't produce, are read as no promotion.
rules::Move MoveOf(MoveCode code) {
  static constexpr std::string_view kPromotions = "NBRQ";
  const unsigned promotion = (code >> 12) & 7;
  return {SquareFromNumber((code & 63) + 1), SquareFromNumber(((code >> 6) & 63) + 1),
          promotion >= 1 && promotion <= 4 ? kPromotions[promotion - 1] : '\0'};
}

// Two bytes a move, the low one first whatever the machine: 1804, or 070C, is stored as 0C 07.
std::string EncodeMoves(const std::vector<rules::Move>& moves) {
  std::string bytes;
  bytes.reserve(moves.size() * 2);
  for (const rules::Move& move : moves) {
    const MoveCode code = CodeOf(move);
    bytes += static_cast<char>(code & 0xFF);
    bytes += static_cast<char>(code >> 8);
  }
  return bytes;
}

// Stops at a zero code and ignores an odd byte at the end, so broken data gives the moves before
// the break. The bytes are made unsigned first, or those from 80 up would be sign-extended over
// the rest of the code.
std::vector<rules::Move> DecodeMoves(std::string_view bytes) {
  std::vector<rules::Move> moves;
  moves.reserve(bytes.size() / 2);
  for (std::size_t at = 0; at + 1 < bytes.size(); at += 2) {
    const auto code = static_cast<MoveCode>(static_cast<unsigned char>(bytes[at]) |
                                            static_cast<unsigned char>(bytes[at + 1]) << 8);
    if (code == 0) break;
    moves.push_back(MoveOf(code));
  }
  return moves;
}

// Anything else, "*" included, is Unknown.
Result ResultOf(std::string_view token) {
  if (token == "1-0") return Result::WhiteWon;
  if (token == "0-1") return Result::BlackWon;
  if (token == "1/2-1/2") return Result::Draw;
  return Result::Unknown;
}

std::string_view TokenOf(Result result) {
  // In the order of Result's values, 0 to 3, which are also the numbers stored in the database.
  static constexpr std::array<std::string_view, 4> kTokens = {"*", "1-0", "1/2-1/2", "0-1"};
  return kTokens[static_cast<std::size_t>(result) & 3];
}

// The move fills bits 0 to 14, the result 15 and 16, the mover's rating those from 17 up. Move
// 1804 in a drawn game by an unrated player is 1804 + (2 << 15) = 67340. The rating is clamped so
// that it can't run out of the number; 0 stands for none.
std::uint32_t IndexEntry::Pack(MoveCode next, Result result, int moverRating) {
  return (next & 0x7FFFu) | static_cast<std::uint32_t>(result) << 15 |
         static_cast<std::uint32_t>(std::clamp(moverRating, 0, kMaxEntryRating)) << 17;
}

// Plays the game through, noting the key before each move and after the last, so there is one key
// more than moves and Keys[i] is the position in which move i was played. `position` refers to
// replay.Final, which therefore ends as the last position.
Replay ReplayOf(const pgn::Game& game) {
  Replay replay;
  replay.Keys.reserve(game.Moves.size() + 1);
  rules::Position& position = replay.Final;
  position = game.Start.Position;
  replay.WhiteStarts = position.WhiteToMove;
  PositionKey key = KeyOf(position);
  PositionKey enPassant = EnPassantPart(position);
  replay.Keys.push_back(key);
  // Each move changes a few squares: the key follows them rather than being made afresh.
  for (const rules::Move& move : game.Moves) {
    const rules::BoardArray before = position.Board;
    // Must come before Play, while `position` still has the old side and rights. The en passant
    // part was kept from the last round.
    key ^= SideAndRights(position) ^ enPassant;
    rules::Play(position, move);
    enPassant = EnPassantPart(position);
    key ^= SideAndRights(position) ^ enPassant;
    // Comparing the whole board covers castling, en passant captures and promotions without
    // treating any of them apart.
    for (std::size_t slot = 1; slot <= kSquareCount; ++slot)
      if (before[slot] != position.Board[slot])
        key ^= PiecePart(before[slot], slot) ^ PiecePart(position.Board[slot], slot);
    replay.Keys.push_back(key);
  }
  return replay;
}

// Makes one entry for each different position of a game, with the move played from it, the result
// and the rating of the player to move.
std::vector<IndexEntry> EntriesOf(const Replay& replay, const std::vector<rules::Move>& moves,
                                  std::uint32_t id, Result result, Ratings ratings) {
  std::vector<IndexEntry> entries;
  entries.reserve(replay.Keys.size());
  for (std::size_t i = 0; i < replay.Keys.size(); ++i) {
    // Even positions belong to the side that starts: if Black starts, position 0 is Black's and
    // position 1 White's.
    const bool whiteMoves = (i % 2 == 0) == replay.WhiteStarts;
    // The final position has no move and gets code 0, which Explore skips while GamesReaching
    // still counts it.
    entries.push_back({replay.Keys[i], id,
                       IndexEntry::Pack(i < moves.size() ? CodeOf(moves[i]) : 0, result,
                                        whiteMoves ? ratings.White : ratings.Black)});
  }
  // Sorted by key with the first occurrence of each position first, which is the one kept.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const IndexEntry& a, const IndexEntry& b) { return a.Key < b.Key; });
  entries.erase(std::unique(entries.begin(), entries.end(),
                            [](const IndexEntry& a, const IndexEntry& b) { return a.Key == b.Key; }),
                entries.end());
  return entries;
}

// Packs entries, already sorted by Before, into blocks of up to maxBytes. Keys 1000, 1000, 1003
// with games 5, 9, 2 are written as 1000 and 5, then 0 and 4, then 3 and 2: the game is a step
// only while the key stays the same.
std::vector<EncodedBlock> EncodeBlocks(std::span<const IndexEntry> entries, std::size_t maxBytes) {
  std::vector<EncodedBlock> blocks;
  std::string entry;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // An entry after another of its block is written as the step from it.
    const auto encode = [&](const IndexEntry* previous) {
      entry.clear();
      const std::uint64_t keyStep = entries[i].Key - (previous == nullptr ? 0 : previous->Key);
      PutNumber(entry, keyStep);
      PutNumber(entry,
                previous != nullptr && keyStep == 0 ? entries[i].Game - previous->Game : entries[i].Game);
      PutNumber(entry, entries[i].Data);
    };
    encode(blocks.empty() || blocks.back().First == i ? nullptr : &entries[i - 1]);
    if (!blocks.empty() && blocks.back().Blob.size() + entry.size() > maxBytes) {
      // The entry is written again in full, since a block has to be readable without the one
      // before it. It goes in even if it alone is longer than maxBytes.
      blocks.push_back({i, {}});
      encode(nullptr);
    }
    if (blocks.empty()) blocks.push_back({i, {}});
    blocks.back().Blob += entry;
  }
  return blocks;
}

// Rebuilds the entries by adding up the steps. Damaged data ends the reading, and what was read
// before it is returned.
std::vector<IndexEntry> DecodeBlock(std::string_view blob) {
  std::vector<IndexEntry> entries;
  entries.reserve(blob.size() / 10);
  std::uint64_t keyStep = 0, game = 0, data = 0;
  while (!blob.empty() && TakeNumber(blob, keyStep) && TakeNumber(blob, game) && TakeNumber(blob, data)) {
    IndexEntry entry;
    if (entries.empty()) {
      entry.Key = keyStep;
      entry.Game = static_cast<std::uint32_t>(game);
    } else {
      entry.Key = entries.back().Key + keyStep;
      entry.Game = static_cast<std::uint32_t>(keyStep == 0 ? entries.back().Game + game : game);
    }
    entry.Data = static_cast<std::uint32_t>(data);
    // Numbers too large for their fields and entries out of order end the block, as does a key
    // that wrapped past its maximum. The result is thus strictly ascending, which the binary
    // searches and merges in the index need.
    if (game > UINT32_MAX || data > UINT32_MAX || (!entries.empty() && !Before(entries.back(), entry))) break;
    entries.push_back(entry);
  }
  return entries;
}

}  // namespace library
