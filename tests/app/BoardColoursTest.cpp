// The board's square colours: the wood by default, or plain squares in a pair the player
// chooses under "Opções → Cores do Tabuleiro", kept between runs.
#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include "AppTestSupport.h"
#include "RowName.h"

namespace {

struct ColoursRow {
  std::string name;
  const char* item;
  QColor light;
  QColor dark;
};

const ColoursRow kPlainColours[] = {
    {"Green", "GreenColoursAction", QColor(238, 238, 210), QColor(118, 150, 86)},
    {"Blue", "BlueColoursAction", QColor(222, 227, 230), QColor(140, 162, 173)},
    {"Grey", "GreyColoursAction", QColor(220, 220, 220), QColor(150, 150, 150)},
};

class BoardColoursTest : public KeptSettingsTest {
 protected:
  QAction* Item(const char* name) const { return Window->findChild<QAction*>(QLatin1String(name)); }

  QImage BoardImage() const { return Board->grab().toImage().convertToFormat(QImage::Format_RGB32); }

  /// The colour at the centre of an empty square of the opening position.
  QColor ShownAt(const QImage& image, Square square) const {
    return image.pixelColor(Centre(square) * image.devicePixelRatio());
  }
};

class PlainColours : public BoardColoursTest, public ::testing::WithParamInterface<ColoursRow> {};

TEST_P(PlainColours, PaintTheLightAndDarkSquaresAndAreKeptForTheNextRun) {
  const ColoursRow& row = GetParam();
  QAction* item = Item(row.item);
  ASSERT_NE(item, nullptr);
  item->trigger();
  for (int run = 0; run < 2; ++run) {
    const QImage image = BoardImage();
    EXPECT_EQ(ShownAt(image, Square::E4), row.light) << "run " << run;  // e4 is a light square
    EXPECT_EQ(ShownAt(image, Square::D4), row.dark) << "run " << run;
    EXPECT_EQ(ShownAt(image, Square::A3), row.dark) << "run " << run;
    EXPECT_EQ(ShownAt(image, Square::H5), row.light) << "run " << run;
    EXPECT_TRUE(Item(row.item)->isChecked());
    EXPECT_FALSE(Item("WoodColoursAction")->isChecked());
    Window.reset();  // writes the settings
    BuildWindow();
  }
}

INSTANTIATE_TEST_SUITE_P(Board, PlainColours, ::testing::ValuesIn(kPlainColours), RowName());

TEST_F(BoardColoursTest, TheWoodIsTheDefaultAndComesBackAsItWas) {
  QAction* wood = Item("WoodColoursAction");
  ASSERT_NE(wood, nullptr);
  EXPECT_TRUE(wood->isChecked());
  const QImage standard = BoardImage();
  for (const ColoursRow& row : kPlainColours) {
    Item(row.item)->trigger();
    EXPECT_NE(BoardImage(), standard) << row.name;
    wood->trigger();
    EXPECT_EQ(BoardImage(), standard) << "after " << row.name;
  }
  // The items are radio items in their own submenu of "Opções".
  EXPECT_TRUE(Window->Opes1->actions().contains(Window->BoardColoursMenu->menuAction()));
  EXPECT_EQ(Window->BoardColoursMenu->actions().size(), 4);
  for (QAction* item : Window->BoardColoursMenu->actions()) {
    ASSERT_NE(item->actionGroup(), nullptr);
    EXPECT_TRUE(item->actionGroup()->isExclusive());
  }
}

}  // namespace
