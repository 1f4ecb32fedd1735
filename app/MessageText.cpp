#include "MessageText.h"

#include <QCoreApplication>
#include <string>
#include <vector>

QString ShownText(const Message& message) {
  if (message.Pattern == nullptr) return QString::fromStdString(message.Literal);
  std::vector<std::string> parts;
  parts.reserve(message.Parts.size());
  for (const Message& part : message.Parts) parts.push_back(ShownText(part).toStdString());
  const QString pattern = QCoreApplication::translate("core", message.Pattern);
  // Filled in one pass, as the core fills it: a part's own "%1" (a move or a field as
  // written in the file) is shown as it is.
  return QString::fromStdString(Message::Fill(pattern.toStdString(), parts));
}
