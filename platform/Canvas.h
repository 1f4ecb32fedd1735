#pragma once
// The canvas of a control: drawing operations on the control's off-screen image.
//
// Pen, brush and font are the canvas's own attributes: they keep whatever was last set.
// The clipping region and the text background mode are device state: SaveState and
// RestoreState bracket changes to them. Lines never draw their end point, so a closed
// polyline draws each corner once and a line ends just before the point it is drawn to.
// Rectangles given as (left, top, right, bottom) exclude the right column and bottom row.
//
// Drawing ends the painter after every operation unless a TCanvasBatch is open, so the
// image is always complete and safe to read or copy between operations; a batch keeps
// one painter for a whole repaint.

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QString>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

#include "Graphics.h"

class TCanvas {
 public:
  /// Told the rectangle (logical pixels) that drawing has changed, once per operation or
  /// once per batch.
  using ChangedHandler = std::function<void(const QRect&)>;

  /// target: the image drawn on, owned by the control; it may be reallocated between
  /// operations after Release().
  TCanvas(QImage* target, ChangedHandler changed);
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;
  ~TCanvas();

  TPen& Pen() { return FPen; }
  TBrush& Brush() { return FBrush; }
  TFont& Font() { return FFont; }

  void SaveState();
  /// Restores the clip and background mode of the matching SaveState (none: no effect).
  void RestoreState();
  void ExcludeClipRect(int left, int top, int right, int bottom);
  void IntersectClipRect(int left, int top, int right, int bottom);
  /// The bounding rectangle of the clipping region; the whole image when unclipped.
  QRect ClipBoundingRect() const;
  /// Transparent text leaves the background under the glyphs; opaque text first fills its
  /// box with the brush colour.
  void SetTransparentText(bool transparent) { state_.TransparentText = transparent; }

  void FillRect(const QRect& rect);
  void MoveTo(int x, int y) { penPos_ = QPoint(x, y); }
  void LineTo(int x, int y);
  void Polyline(std::initializer_list<QPoint> points);
  /// (x, y) is the top-left corner of the text.
  void TextOut(int x, int y, const QString& text);
  int TextHeight(const QString& text);
  /// Draws the bitmap with its top-left corner at (x, y), one pixel per pixel; on an image
  /// finer than one device pixel per pixel its finer picture, when it has one.
  void Draw(int x, int y, const TBitmap& bitmap);
  /// Draws a premultiplied image, blending where it is transparent (masked images).
  void DrawImage(int x, int y, const QImage& image);

  void BeginBatch();
  void EndBatch();
  /// Ends any painter on the target, so that the control may reallocate it.
  void Release();

 private:
  struct DeviceState {
    std::optional<QRegion> Clip;  // none: the whole image
    bool TransparentText = false;
  };

  QPainter* Ready(const QRect& touched);
  void Done();
  QRect Bounds() const;
  QRect Visible(const QRect& r) const;
  void SetClip(const QRegion& region);
  void LineExcludingEnd(QPainter& p, QPoint from, QPoint to);
  const QFontMetrics& Metrics();

  QImage* target_;
  ChangedHandler changed_;
  QPainter painter_;
  int batchDepth_ = 0;
  bool clipApplied_ = false;
  QRect dirty_;
  TPen FPen;
  TBrush FBrush;
  TFont FFont;
  std::optional<TFont> metricsFont_;
  QFont qFont_;
  std::optional<QFontMetrics> FMetrics;
  QPoint penPos_;
  DeviceState state_;
  std::vector<DeviceState> saved_;
};

/// Keeps one painter open on a canvas for a series of operations.
class TCanvasBatch {
 public:
  explicit TCanvasBatch(TCanvas& canvas) : canvas_(canvas) { canvas_.BeginBatch(); }
  ~TCanvasBatch() { canvas_.EndBatch(); }
  TCanvasBatch(const TCanvasBatch&) = delete;
  TCanvasBatch& operator=(const TCanvasBatch&) = delete;

 private:
  TCanvas& canvas_;
};
