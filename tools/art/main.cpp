// Draws every picture of the program into a resources folder: the seven piece sets, the
// two wood textures, the button pictures, the icon and the about picture. The output
// depends on nothing but this code, so running it again gives the same files.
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

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: %s <resources-dir> [<preview.png>]\n", argv[0]);
    return 2;
  }
  const QDir root(QString::fromLocal8Bit(argv[1]));
  bool ok = true;

  const std::vector<art::PieceSet> sets = art::DrawPieceSets();
  for (const art::PieceSet& set : sets) ok &= Save(set.Image, root, "pieces", set.Name + ".png");

  const QImage lightWood = art::DrawWood(false);
  const QImage darkWood = art::DrawWood(true);
  ok &= Save(lightWood, root, "textures", "wood_light.png");
  ok &= Save(darkWood, root, "textures", "wood_dark.png");

  const std::vector<art::NamedImage> buttons = art::DrawButtons();
  for (const art::NamedImage& button : buttons) ok &= Save(button.Image, root, "buttons", button.Name);

  const QImage icon = art::DrawIcon(256);
  ok &= Save(icon, root, "icon", "zarquel.png");
  const QImage about = art::DrawAboutPicture();
  ok &= Save(about, root, "about", "about.png");

  if (argc == 3) {
    const QImage preview = art::DrawPreview(sets, lightWood, darkWood, buttons, icon, about);
    const QString path = QString::fromLocal8Bit(argv[2]);
    if (!art::SavePng(preview, path)) {
      std::fprintf(stderr, "cannot write %s\n", argv[2]);
      ok = false;
    }
  }
  return ok ? 0 : 1;
}
