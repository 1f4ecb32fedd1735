/*
 * Blocks in a critical message box without a parent until it is closed.
 */
#include "ErrorBox.h"

#include <QApplication>
#include <QMessageBox>

void TMessageErrorBox::ShowError(const QString& text) {
  QMessageBox::critical(nullptr, QApplication::applicationName(), text);
}
