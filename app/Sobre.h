#pragma once
// The about window: the product name under a shadow, its version, a picture and a few
// paragraphs about the program. Created hidden at start, it lives for the whole run and
// shows the same content every time it is opened.

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class TPanel;

class TfrmSobre : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmSobre(QWidget* parent = nullptr);

  /// Adds a paragraph after the others: what the program found missing at start.
  void AddNote(const QString& note);

  /// Closes the window; Enter, Esc and the close box do the same.
  void Button1Click();

  TPanel* Panel1;
  QLabel* Label1;  // the yellow shadow of the title
  QLabel* Label2;  // the title, drawn over its shadow
  QLabel* Label3;  // the version line
  TPanel* Panel2;  // the picture frame
  QLabel* Image1;
  QPlainTextEdit* Memo1;
  QPushButton* Button1;

 protected:
  void showEvent(QShowEvent* event) override;
};
