// Draws every picture of the program into a resources folder: the seven piece sets, the
// two wood textures, the button pictures, the icon and the about picture. The output
// depends on nothing but this code, so running it again gives the same files.
//
//   zarquel_art <resources-dir> [<preview.png>]

#include "Indexed.h"
#include "Pictures.h"

#include <QDir>

#include <cstdio>

namespace {

bool save(const QImage& image, const QDir& root, const QString& folder, const QString& name) {
    if (!root.mkpath(folder)) return false;
    const QString path = root.filePath(folder + "/" + name);
    if (art::savePng(image, path)) return true;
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

    const std::vector<art::PieceSet> sets = art::drawPieceSets();
    for (const art::PieceSet& set : sets) ok &= save(set.image, root, "pieces", set.name + ".png");

    const QImage lightWood = art::drawWood(false);
    const QImage darkWood = art::drawWood(true);
    ok &= save(lightWood, root, "textures", "wood_light.png");
    ok &= save(darkWood, root, "textures", "wood_dark.png");

    const std::vector<art::NamedImage> buttons = art::drawButtons();
    for (const art::NamedImage& button : buttons) ok &= save(button.image, root, "buttons", button.name);

    const QImage icon = art::drawIcon(256);
    ok &= save(icon, root, "icon", "zarquel.png");
    const QImage about = art::drawAboutPicture();
    ok &= save(about, root, "about", "about.png");

    if (argc == 3) {
        const QImage preview = art::drawPreview(sets, lightWood, darkWood, buttons, icon, about);
        const QString path = QString::fromLocal8Bit(argv[2]);
        if (!art::savePng(preview, path)) {
            std::fprintf(stderr, "cannot write %s\n", argv[2]);
            ok = false;
        }
    }
    return ok ? 0 : 1;
}
