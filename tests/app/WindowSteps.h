#pragma once
// Steps on the main window that tests of several concerns take: what a screen reader reads of a
// control, and the ways of bringing another position to the board.

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QTimer>
#include <string_view>

#include "AppTestSupport.h"
#include "PositionEditor.h"

/// What a screen reader reads out of a control: its accessible name.
inline QString ReadOut(QObject* control) {
  QAccessibleInterface* read = QAccessible::queryAccessibleInterface(control);
  return read == nullptr ? QString() : read->text(QAccessible::Name);
}

/// Brings another position to the board the way `way` names it: "Step" (back), "TakeBack",
/// "NewGame", "PastedPosition" or "EditedPosition" (the initial position, pasted as FEN or set up
/// in the editor and played from there). False for another name.
inline bool BringAnotherPosition(TfrmPrin& window, std::string_view way) {
  if (way == "Step") {
    QTest::keyClick(&window, Qt::Key_F11);
  } else if (way == "TakeBack") {
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
  } else if (way == "NewGame") {
    QTest::keyClick(&window, Qt::Key_F2);
  } else if (way == "PastedPosition") {
    QApplication::clipboard()->setText(
        QStringLiteral("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"));
    window.ColarPosicao1->trigger();
  } else if (way == "EditedPosition") {
    QTimer::singleShot(0, [] {
      auto* editor = qobject_cast<TPositionEditor*>(QApplication::activeModalWidget());
      ASSERT_NE(editor, nullptr);
      editor->InitialPosition->click();
      editor->PlayFromHere->click();
    });
    window.EditarPosicao1->trigger();
  } else {
    return false;
  }
  return true;
}
