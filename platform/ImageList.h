#pragma once
// A list of equally sized masked images, drawn over what is already on a canvas.

#include <QImage>
#include <vector>

#include "DragImage.h"
#include "Graphics.h"

class TCanvas;

/// The list also carries the drag image (DragImage.h), which shows one of its images.
/// An image may come with the same picture at twice the resolution, drawn instead of it on
/// canvases and windows with two device pixels to a pixel.
class TImageList : public TDragImage {
 public:
  TImageList(int width, int height) : FWidth(width), FHeight(height) {}

  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  /// Empties the list and sets the size of the images added from now on.
  void Reset(int width, int height);
  void Clear() { images_.clear(); }
  int Count() const { return static_cast<int>(images_.size()); }

  /// Adds an image with its mask and returns its index. The mask is black where the image
  /// is opaque and white where whatever lies underneath shows through; pixels outside the
  /// image or the mask are transparent.
  int Add(const QImage& image, const QImage& mask);
  /// Adds an image with its mask as above, and the same picture at twice the resolution
  /// with its own mask (2 Width() x 2 Height()).
  int Add(const QImage& image, const QImage& mask, const QImage& image2x, const QImage& mask2x);
  /// Draws image index with its top-left corner at (x, y); an index outside the list
  /// draws nothing.
  void Draw(TCanvas& canvas, int x, int y, int index) const;
  /// The masked image (premultiplied alpha), or a null image for an index outside the list.
  QImage Image(int index) const { return Picture(index).Image(); }
  /// The masked image with its finer picture; empty for an index outside the list.
  TBitmap Picture(int index) const;
  /// Makes image index the drag image; an index outside the list shows nothing.
  void SetDragImage(int index, int hotX, int hotY) { SetDragPicture(Picture(index), QPoint(hotX, hotY)); }

 private:
  int FWidth;
  int FHeight;
  std::vector<TBitmap> images_;
};
