#pragma once
// The chess core's messages (errors in a game or position text) in the user's language.

#include <QString>

#include "Message.h"

/// The message with each pattern translated (context "core") and its places filled.
QString ShownText(const Message& message);
