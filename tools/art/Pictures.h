#pragma once

#include <QImage>
#include <QPainter>
#include <QString>
#include <vector>

#include "PieceSets.h"

namespace art {

struct NamedImage {
  QString Name;  // file name inside its folder
  QImage Image;
};

// Every picture the program shows on screen is drawn at a `scale`: 1 for its size in the
// window's pixels, 2 for the same picture twice as fine, for screens with two device pixels
// to a pixel.

// 160 x 160 wood grain in 16 colours that tiles without seams; the dark wood is walnut,
// the light one maple.
QImage DrawWood(bool dark, int scale);

// The six pictures of the main window's buttons, 32 x 32 on a transparent ground.
std::vector<NamedImage> DrawButtons(int scale);

QImage DrawIcon(int size);
// The icon as a vector drawing, for desktops that scale it to any size.
bool WriteIconSvg(const QString& path);
QImage DrawAboutPicture(int scale);  // 123 x 185, 24-bit colour

// A contact sheet of everything drawn, for a person to look at.
QImage DrawPreview(const std::vector<PieceSet>& sets, const QImage& lightWood, const QImage& darkWood,
                   const std::vector<NamedImage>& buttons, const QImage& icon, const QImage& about);

}  // namespace art
