// Messages for the user kept in parts: the places are filled once, each with its part's text.
#include <gtest/gtest.h>

#include "Message.h"

namespace {

TEST(Message, FillsNestedPartsAndKeepsAPartsOwnPlaceMarks) {
  const Message detail = Message::Of("campo \"%1\"", {Message::Verbatim("%2%1")});
  const Message message =
      Message::Of("%1 no jogo %2: %3", {Message::Verbatim("Erro"), Message::Verbatim("7"), detail});
  EXPECT_EQ(message.Text(), "Erro no jogo 7: campo \"%2%1\"");
  EXPECT_FALSE(message.Empty());
  EXPECT_TRUE(Message().Empty());
  // A place without a part, and a lone "%", stay as written.
  EXPECT_EQ(Message::Fill("100% de %1 e %2", {"x"}), "100% de x e %2");
}

}  // namespace
