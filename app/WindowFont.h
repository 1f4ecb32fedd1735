#pragma once
// The font of both windows: a plain sans serif whose characters are 11 pixels high (8 points
// at 96 dots per inch), the size every stored position and size of the windows is laid out for.

#include <QFont>
#include <QStringList>

inline QFont WindowFont() {
  QFont font;
  font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
  font.setPixelSize(11);
  return font;
}
