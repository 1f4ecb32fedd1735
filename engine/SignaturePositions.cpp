/*
 * Holds a fixed set of named chess positions as FEN strings and hands them out through a single
 * function as a read-only view. Nothing is parsed or checked here; the strings reach the caller
 * exactly as written.
 */
#include "SignaturePositions.h"

namespace engine {

namespace {
// Recorded results belong to the exact FEN, so editing one, even just its side to move, makes its
// old figures meaningless. Several entries are edge cases on purpose and must stay odd:
// stalemated, checkmated and fools_mate leave the side to move without a legal move, no_black_king
// lacks a king, and pawn_on_last_rank has a white pawn on a8. In pinned_en_passant, b5 takes c6
// would remove both pawns from the fifth rank and open the h5 rook's line to the king on a5, so
// the capture is illegal although the FEN names c6.
constexpr NamedPosition kPositions[] = {
    {"start", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"},
    {"kiwipete", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1"},
    {"rook_pawns", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1"},
    {"promotions", "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1"},
    {"knight_fork", "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8"},
    {"symmetric", "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10"},
    {"after_e4", "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1"},
    {"sicilian", "rnbqkbnr/pp1ppppp/8/2p5/4P3/8/PPPP1PPP/RNBQKBNR w KQkq c6 0 2"},
    {"italian", "r1bqkbnr/pppp1ppp/2n5/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R b KQkq - 3 3"},
    {"queens_gambit", "rnbqkb1r/ppp2ppp/4pn2/3p2B1/2PP4/2N5/PP2PPPP/R2QKBNR b KQkq - 3 4"},
    {"back_rank_mate", "6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1"},
    {"scholars_mate", "r1bqkbnr/pppp1ppp/2n5/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR w KQkq - 0 1"},
    {"black_mates", "3r2k1/5ppp/8/8/8/8/5PPP/6K1 b - - 0 1"},
    {"stalemated", "7k/5Q2/6K1/8/8/8/8/8 b - - 0 1"},
    {"checkmated", "7k/6Q1/6K1/8/8/8/8/8 b - - 0 1"},
    {"king_pawn", "8/8/8/4k3/8/8/4P3/4K3 w - - 0 1"},
    {"king_rook", "8/8/8/4k3/8/8/8/R3K3 w Q - 0 1"},
    {"lucena", "1K1k4/1P6/8/8/8/8/r7/2R5 w - - 0 1"},
    {"promotion_race", "8/P7/8/8/8/8/k6p/4K3 w - - 0 1"},
    {"pawn_ending", "8/5k2/3p4/1p1Pp2p/pP2Pp1P/P4P1K/8/8 b - - 0 1"},
    {"castle_ending", "4k3/8/8/8/8/8/8/4K2R w K - 0 1"},
    {"rooks_castle_white", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1"},
    {"rooks_castle_black", "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1"},
    {"fools_mate", "rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3"},
    {"bishop_check", "rnbqk1nr/pppp1ppp/8/4p3/1b1P4/8/PPP1PPPP/RNBQKBNR w KQkq - 1 3"},
    {"pinned_en_passant", "8/8/8/KPp4r/8/8/8/6k1 w - c6 0 1"},
    {"queens_gambit_declined", "r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP3PPP/R2QKB1R w KQ - 0 8"},
    {"giuoco", "r2q1rk1/ppp2ppp/2np1n2/2b1p1B1/2B1P1b1/2NP1N2/PPP2PPP/R2Q1RK1 w - - 0 8"},
    {"scotch", "r1b1k2r/ppppnppp/2n2q2/2b5/3NP3/2P1B3/PP3PPP/RN1QKB1R w KQkq - 0 7"},
    {"opposite_castles", "2kr3r/pp1q1ppp/2n1bn2/2bp4/3P4/2NBBN2/PPQ2PPP/R3K2R w KQ - 0 11"},
    {"rook_ending", "8/8/4k3/8/2pR4/2P5/4K3/8 w - - 0 1"},
    {"bishop_ending", "8/5pk1/6p1/8/3B4/6P1/5PK1/4b3 w - - 0 1"},
    {"knight_ending", "8/3k4/8/2n5/8/5N2/3K4/8 b - - 0 1"},
    {"queen_up", "r4rk1/pp3ppp/8/3Q4/8/8/PP3PPP/R4RK1 b - - 0 1"},
    {"underpromotion", "8/1P4k1/8/8/8/8/6Kp/8 w - - 0 1"},
    {"pawn_on_last_rank", "P7/8/8/8/8/8/8/k6K w - - 0 1"},
    {"no_black_king", "8/8/8/8/8/8/4PPPP/4K2R w K - 0 1"},
    {"queen_check", "4k3/8/8/8/8/8/3q4/4K3 w - - 0 1"},
    {"slav", "r1bqk2r/pp1nbppp/2p1pn2/3p2B1/2PP4/2N1PN2/PP3PPP/R2QKB1R w KQkq - 0 7"},
    {"london", "rnbqkb1r/pp3ppp/4pn2/2pp4/3P1B2/4PN2/PPP2PPP/RN1QKB1R w KQkq - 0 5"},
    {"capture_promotion", "1r5k/P7/8/8/8/8/8/K7 w - - 0 1"},
};
}  // namespace

// The view covers the whole array in its written order and stays valid for the life of the
// program, since the array is static. Its length follows the array, so a new entry needs no count
// changed here.
std::span<const NamedPosition> SignaturePositions() { return kPositions; }

}  // namespace engine
