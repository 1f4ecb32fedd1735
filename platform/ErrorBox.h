#pragma once
// The application's error handler: an error of a platform operation (a file, the printer,
// the music player) is shown to the user in a message box, after which the program goes on.

#include <QString>

class TErrorBox {
 public:
  virtual ~TErrorBox() = default;
  /// Shows text and returns when the user has read it.
  virtual void ShowError(const QString& text) = 0;
};

/// Shows the error in an application-modal message box titled with the application's name.
class TMessageErrorBox final : public TErrorBox {
 public:
  void ShowError(const QString& text) override;
};
