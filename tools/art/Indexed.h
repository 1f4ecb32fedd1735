#pragma once

#include <QImage>
#include <QList>
#include <QString>

namespace art {

// The sixteen colours of the classic VGA palette; the outline sets and their greys use it.
QList<QRgb> VgaPalette();

// Maps every pixel to the nearest palette entry (alpha ignored), giving an indexed image
// whose colour table is exactly `palette`.
QImage ToIndexed(const QImage& image, const QList<QRgb>& palette);

// An indexed image enlarged `scale` times, every pixel becoming a scale x scale block of
// the same palette entry.
QImage Blocky(const QImage& indexed, int scale);

// Writes a PNG that depends on the pixels alone (no text chunks, fixed resolution),
// so regenerating gives byte-identical files. Returns false when the file cannot be written.
bool SavePng(QImage image, const QString& path);

}  // namespace art
