// What assistive technology reads of the main window: the status line's text as it changes,
// and a name and a role for every control the user works with.
#include <QAccessible>

#include "AppTestSupport.h"
#include "SpeedButton.h"

namespace {

QAccessibleInterface* Accessible(QWidget* widget) {
  QAccessibleInterface* found = QAccessible::queryAccessibleInterface(widget);
  EXPECT_NE(found, nullptr) << widget->objectName().toStdString();
  return found;
}

std::string AccessibleName(QWidget* widget) {
  return Accessible(widget)->text(QAccessible::Name).toStdString();
}

TEST_F(AppTest, TheStatusLineReadsAsTheTextItShows) {
  TwoPlayers();
  EXPECT_EQ(Accessible(Window->Panel1)->role(), QAccessible::StaticText);
  EXPECT_EQ(AccessibleName(Window->Panel1), "Iniciando o Jogo!");

  Drag(Square::E2, Square::E4);
  Drag(Square::D2, Square::D4);  // black to move
  ASSERT_EQ(Status(), "Lance ilegal!");
  EXPECT_EQ(AccessibleName(Window->Panel1), "Lance ilegal!");

  Drag(Square::E7, Square::E5);
  EXPECT_EQ(AccessibleName(Window->Panel1), "Jogo em andamento!");
}

TEST_F(AppTest, EveryControlTheUserWorksWithHasANameAndARole) {
  struct Control {
    QWidget* widget;
    const char* name;
    QAccessible::Role role;
  };
  const Control controls[] = {
      {Board, "Tabuleiro", QAccessible::Canvas},
      {Window->ListBox1, "Desenvolvimento do Jogo", QAccessible::List},
      {Window->btVoltar, "Voltar", QAccessible::Button},
      {Window->btParar, "Parar", QAccessible::Button},
      {Window->btAvancar, "Avançar", QAccessible::Button},
      {Window->btPensar, "Pensar", QAccessible::Button},
      {Window->btNovo, "Novo", QAccessible::Button},
      {Window->btoutro, "Imprimir", QAccessible::Button},
  };
  for (const Control& control : controls) {
    SCOPED_TRACE(control.name);
    EXPECT_EQ(AccessibleName(control.widget), control.name);
    EXPECT_EQ(Accessible(control.widget)->role(), control.role);
  }
  // The frames hold the controls and say nothing themselves.
  EXPECT_EQ(Accessible(Window->Frente2)->role(), QAccessible::Pane);
}

}  // namespace
