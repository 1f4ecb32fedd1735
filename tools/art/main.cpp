// Draws every picture of the program into a resources folder: the seven piece sets, the
// two wood textures, the button pictures and the about picture, each also at twice the
// resolution ("name@2x.png"), and the icon at the sizes desktops ask for and as a vector
// drawing. The output depends on nothing but this code, so running it again gives the same
// files.
//
//   zarquel_art <resources-dir> [<preview.png>]

#include <QDir>
#include <cstdio>

#include "Indexed.h"
#include "Pictures.h"

namespace {

bool Save(const QImage& image, const QDir& root, const QString& folder, const QString& name) {
  if (!root.mkpath(folder)) return false;
  const QString path = root.filePath(folder + "/" + name);
  if (art::SavePng(image, path)) return true;
  std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
  return false;
}

// "SET40.png" at scale 2 is "SET40@2x.png", where the program looks for the finer picture.
QString AtScale(const QString& fileName, int scale) {
  if (scale == 1) return fileName;
  const qsizetype dot = fileName.lastIndexOf('.');
  return fileName.left(dot) + QStringLiteral("@%1x").arg(scale) + fileName.mid(dot);
}

constexpr int kScales[] = {1, 2};
// The icon sizes of the desktop's icon theme; 256 is also the window's icon.
constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128};
constexpr int kLargeIcon = 256;

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: %s <resources-dir> [<preview.png>]\n", argv[0]);
    return 2;
  }
  const QDir root(QString::fromLocal8Bit(argv[1]));
  bool ok = true;

  for (const int scale : kScales) {
    for (const art::PieceSet& set : art::DrawPieceSets(scale))
      ok &= Save(set.Image, root, "pieces", AtScale(set.Name + ".png", scale));
    ok &= Save(art::DrawWood(false, scale), root, "textures", AtScale("wood_light.png", scale));
    ok &= Save(art::DrawWood(true, scale), root, "textures", AtScale("wood_dark.png", scale));
    for (const art::NamedImage& button : art::DrawButtons(scale))
      ok &= Save(button.Image, root, "buttons", AtScale(button.Name, scale));
    ok &= Save(art::DrawAboutPicture(scale), root, "about", AtScale("about.png", scale));
  }

  const QImage icon = art::DrawIcon(kLargeIcon);
  ok &= Save(icon, root, "icon", "zarquel.png");
  for (const int size : kIconSizes)
    ok &= Save(art::DrawIcon(size), root, "icon", QStringLiteral("zarquel-%1.png").arg(size));
  const QString svg = root.filePath("icon/zarquel.svg");
  if (!art::WriteIconSvg(svg)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(svg));
    ok = false;
  }

  if (argc == 3) {
    const QImage preview =
        art::DrawPreview(art::DrawPieceSets(1), art::DrawWood(false, 1), art::DrawWood(true, 1),
                         art::DrawButtons(1), icon, art::DrawAboutPicture(1));
    const QString path = QString::fromLocal8Bit(argv[2]);
    if (!art::SavePng(preview, path)) {
      std::fprintf(stderr, "cannot write %s\n", argv[2]);
      ok = false;
    }
  }
  return ok ? 0 : 1;
}
