#pragma once

#include "PieceSets.h"

#include <QImage>
#include <QPainter>
#include <QString>

#include <vector>

namespace art {

struct NamedImage {
    QString name;  // file name inside its folder
    QImage image;
};

// 160 x 160 wood grain in 16 colours that tiles without seams; the dark wood is walnut,
// the light one maple.
QImage drawWood(bool dark);

// The six pictures of the main window's buttons, about 32 x 32 on a transparent ground.
std::vector<NamedImage> drawButtons();

QImage drawIcon(int size);
QImage drawAboutPicture();  // 123 x 185, 24-bit colour

// A contact sheet of everything drawn, for a person to look at.
QImage drawPreview(const std::vector<PieceSet>& sets, const QImage& lightWood, const QImage& darkWood,
                   const std::vector<NamedImage>& buttons, const QImage& icon, const QImage& about);

}  // namespace art
