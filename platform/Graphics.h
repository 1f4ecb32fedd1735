#pragma once
// Drawing attributes of the platform layer: colours, pens, brushes, fonts and bitmaps.
// These are plain values; the canvas (Canvas.h) turns them into Qt painter state.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <cstdint>

/// A colour as 0x00BBGGRR (red in the low byte), the form stored layouts use.
using TColor = std::uint32_t;

constexpr TColor RGBColor(int r, int g, int b) {
  return static_cast<TColor>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

inline constexpr TColor clBlack = RGBColor(0, 0, 0);
inline constexpr TColor clMaroon = RGBColor(128, 0, 0);
inline constexpr TColor clGreen = RGBColor(0, 128, 0);
inline constexpr TColor clOlive = RGBColor(128, 128, 0);
inline constexpr TColor clNavy = RGBColor(0, 0, 128);
inline constexpr TColor clPurple = RGBColor(128, 0, 128);
inline constexpr TColor clTeal = RGBColor(0, 128, 128);
inline constexpr TColor clGray = RGBColor(128, 128, 128);
inline constexpr TColor clSilver = RGBColor(192, 192, 192);
inline constexpr TColor clRed = RGBColor(255, 0, 0);
inline constexpr TColor clLime = RGBColor(0, 255, 0);
inline constexpr TColor clYellow = RGBColor(255, 255, 0);
inline constexpr TColor clBlue = RGBColor(0, 0, 255);
inline constexpr TColor clFuchsia = RGBColor(255, 0, 255);
inline constexpr TColor clAqua = RGBColor(0, 255, 255);
inline constexpr TColor clWhite = RGBColor(255, 255, 255);

static_assert(clRed == 0x0000FF && clBlue == 0xFF0000 && clGray == 8421504);

/// The opaque Qt colour of a TColor (the high byte is ignored).
inline QColor ToQColor(TColor c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

enum class TPenStyle : std::uint8_t { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear };

struct TPen {
  TColor Color = clBlack;
  int Width = 1;
  TPenStyle Style = TPenStyle::psSolid;
  bool operator==(const TPen&) const = default;
};

enum class TBrushStyle : std::uint8_t { bsSolid, bsClear };

struct TBrush {
  TColor Color = clWhite;
  TBrushStyle Style = TBrushStyle::bsSolid;
};

enum class TFontPitch : std::uint8_t { fpDefault, fpVariable, fpFixed };

/// A font described as the stored layouts describe it. Size is in points, Height in pixels
/// (negative: the character height without leading); both describe the same thing at
/// kPixelsPerInch, and writing one rewrites the other.
class TFont {
 public:
  static constexpr int kPixelsPerInch = 96;

  QString Name() const { return FName; }
  void SetName(const QString& name) { FName = name; }
  int Size() const;
  void SetSize(int points);
  int Height() const { return FHeight; }
  void SetHeight(int pixels) { FHeight = pixels; }
  TColor Color() const { return FColor; }
  void SetColor(TColor c) { FColor = c; }
  TFontPitch Pitch() const { return FPitch; }
  void SetPitch(TFontPitch p) { FPitch = p; }

  /// The Qt font with this family, pixel size and pitch.
  QFont ToQFont() const;
  bool operator==(const TFont&) const = default;

 private:
  QString FName = QStringLiteral("Arial");
  int FHeight = -11;  // 8 points
  TColor FColor = clBlack;
  TFontPitch FPitch = TFontPitch::fpDefault;
};

/// A bitmap: an image that may be empty. Copies are deep in effect (Qt's implicit
/// sharing detaches on write), so Assign gives the receiver its own contents.
///
/// Beside its image a bitmap may hold the same picture drawn at twice the resolution, for
/// screens with two device pixels to a pixel. Sizes are always those of the image; the
/// finer picture only replaces it where something is drawn on such a screen.
class TBitmap {
 public:
  TBitmap() = default;
  explicit TBitmap(const QImage& image) { SetImage(image); }

  bool Empty() const { return FImage.isNull(); }
  int Width() const { return FImage.width(); }
  int Height() const { return FImage.height(); }
  /// Copies the contents of source; a null source empties this bitmap.
  void Assign(const TBitmap* source);
  void Clear();
  /// Loads the picture compiled into the program under ":/name", with its finer picture
  /// under the same name with "@2x" before the extension (":/SET40@2x",
  /// ":/buttons/novo@2x.png") when there is one. A missing resource leaves the bitmap
  /// empty; the result tells whether it loaded.
  bool LoadFromResource(const QString& name);
  /// Takes a copy of image in a format the canvas draws fast; any finer picture is dropped.
  void SetImage(const QImage& image);
  /// Takes image and the same picture at twice its width and height; a finer picture of
  /// another size is not taken.
  void SetImages(const QImage& image, const QImage& image2x);
  const QImage& Image() const { return FImage; }
  /// The finer picture, with device pixel ratio 2 so that it covers the same pixels of a
  /// layout as Image(); null when there is none.
  const QImage& Image2x() const { return image2x_; }
  /// What to draw on a device with this pixel ratio: the finer picture on any device finer
  /// than one pixel per pixel, when there is one; otherwise the image.
  const QImage& ImageFor(qreal devicePixelRatio) const;

 private:
  QImage FImage;
  QImage image2x_;
};
