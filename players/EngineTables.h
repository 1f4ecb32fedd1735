#pragma once
// The timed search's tables of the program's engine services. Each service lends one table to
// every engine it makes, so the window's engines take one table's memory per service, not one
// each: the computer's play; the analysis, whose panel and hint search the game's positions
// and gain from each other's findings; and the game review. The player keeps its own because
// a limited strength empties its table at every change of rating.
//
// A table is made when the first engine of its service is, shared while any of them lives,
// and given back with the last. Its memory is only taken where the searches write (see
// TranspositionTable.h): a service that never searches costs none.

#include <memory>

#include "TranspositionTable.h"

enum class EngineService { Player, Analysis, Review };

/// Any thread.
std::shared_ptr<engine::TranspositionTable> ServiceTable(EngineService service);

/// The searching threads the analysis and the review take: every core but one, so that the
/// window keeps a core; one while the computer plays the game, whose search gets the cores.
int HelperThreads(bool computerPlays);
