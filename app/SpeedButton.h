#pragma once
// A flat picture button with its caption under the picture: no frame until the pointer rests
// on it (raised) or presses it (sunken). The ampersand in the caption marks the access letter.

#include <QAbstractButton>

#include "Graphics.h"

class TSpeedButton : public QAbstractButton {
 public:
  /// margin: pixels from the top edge to the picture; spacing: pixels between the picture
  /// and the caption. The glyph's finer picture shows on screens with two device pixels to
  /// a pixel.
  TSpeedButton(const QString& caption, const QString& hint, const TBitmap& glyph, int margin, QWidget* parent,
               int spacing = kDefaultSpacing);

  static constexpr int kDefaultSpacing = 4;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  TBitmap FGlyph;
  int FMargin;
  int FSpacing;
};
