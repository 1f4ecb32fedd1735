#pragma once
// The commands programs write into a move's comment: "[%eval 0.35]" for an evaluation,
// "[%clk 0:04:51]" for the time left and "[%reason perde a dama]" for why the review marked it. Read into a
// move's notes and written back from them, so a comment never carries a command twice.

#include <optional>
#include <string>
#include <string_view>

#include "Pgn.h"

namespace pgn {

/// Adds a comment read after a move to its notes: the evaluation and clock commands it holds
/// go to their fields, the rest of the text, blanks made single, to After. A command that
/// cannot be read stays in the text as written.
void TakeComment(std::string_view comment, MoveNotes& notes);

/// The comment written after a move: its text followed by its commands; empty when it has none.
std::string CommentAfter(const MoveNotes& notes);

/// "0.35", "-1.20", "#3", "#-3": an evaluation as the command writes it.
std::string EvalText(const Evaluation& eval);
std::optional<Evaluation> ReadEval(std::string_view text);

/// "$2": a glyph as game files write it.
std::string GlyphText(int glyph);

/// The texts one after the other.
std::string Joined(std::string_view first, std::string_view second, std::string_view third = {});

/// Text with runs of blanks made one blank and none at either end.
std::string SingleBlanks(std::string_view text);

}  // namespace pgn
