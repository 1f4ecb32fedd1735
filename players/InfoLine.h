#pragma once
// The "info" lines a UCI program writes while it searches, read into thinking reports.

#include <optional>
#include <string_view>

#include "ThinkingReport.h"

/// The report an info line gives: an iteration when it carries a score and a line ("pv"),
/// progress when it carries a depth, nodes or time only. Nothing for other lines ("info
/// string ...", "info currmove ..." alone, or a line that is not info). A line whose numbers
/// are malformed gives nothing; a line's moves are taken up to the first that is not a move.
std::optional<ThinkingReport> ReadInfoLine(std::string_view line);

/// The longest beginning of `pv` whose moves are legal one after another from `position`.
std::vector<rules::Move> LegalPrefix(const rules::Position& position, const std::vector<rules::Move>& pv);
