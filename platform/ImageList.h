#pragma once
// A list of equally sized masked images, drawn over what is already on a canvas.

#include <QImage>
#include <vector>

#include "DragImage.h"

class TCanvas;

/// The list also carries the drag image (DragImage.h), which shows one of its images.
class TImageList : public TDragImage {
 public:
  TImageList(int width, int height) : FWidth(width), FHeight(height) {}

  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  /// Empties the list and sets the size of the images added from now on.
  void Reset(int width, int height);
  void Clear() { FImages.clear(); }
  int Count() const { return static_cast<int>(FImages.size()); }

  /// Adds an image with its mask and returns its index. The mask is black where the image
  /// is opaque and white where whatever lies underneath shows through; pixels outside the
  /// image or the mask are transparent.
  int Add(const QImage& image, const QImage& mask);
  /// Draws image index with its top-left corner at (x, y); an index outside the list
  /// draws nothing.
  void Draw(TCanvas& canvas, int x, int y, int index) const;
  /// The masked image (premultiplied alpha), or a null image for an index outside the list.
  QImage Image(int index) const;
  /// Makes image index the drag image; an index outside the list shows nothing.
  void SetDragImage(int index, int hotX, int hotY) { SetDragPicture(Image(index), QPoint(hotX, hotY)); }

 private:
  int FWidth;
  int FHeight;
  std::vector<QImage> FImages;
};
