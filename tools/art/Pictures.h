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

// 160 x 160 wood grain in 16 colours that tiles without seams; the dark wood is walnut,
// the light one maple.
QImage DrawWood(bool dark);

// The six pictures of the main window's buttons, about 32 x 32 on a transparent ground.
std::vector<NamedImage> DrawButtons();

QImage DrawIcon(int size);
QImage DrawAboutPicture();  // 123 x 185, 24-bit colour

// A contact sheet of everything drawn, for a person to look at.
QImage DrawPreview(const std::vector<PieceSet>& sets, const QImage& lightWood, const QImage& darkWood,
                   const std::vector<NamedImage>& buttons, const QImage& icon, const QImage& about);

}  // namespace art
