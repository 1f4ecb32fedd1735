#pragma once
// "Minhas Partidas": the player's kept games in a window beside the board, newest first. The list
// is filtered by players and event, the human's colour and result, the level, the opening and
// the dates, or shows only the games that reached the board's position ("Buscar Posição"). A
// game opened goes to the board to be stepped through; games taken out can be brought back until
// the window closes; the chosen games export as one PGN file and PGN files import whole or not
// at all. The statistics give the human's results by level and opening and the performance.

#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "Library.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class TLibraryModel;

/// The menu's levels, weakest first, as kept games name them in every language.
inline constexpr std::array<const char*, 6> kKeptLevelNames = {"Principiante", "Novato", "Nível Médio",
                                                               "Experiente",   "Mestre", "Grão-Mestre"};

class TLibraryWindow final : public QWidget {
  Q_OBJECT

 public:
  /// What the window asks of the main window.
  struct Hooks {
    /// Shows a kept game on the board, named by the caption.
    std::function<void(const pgn::Game& game, const QString& caption)> OpenGame;
    /// The position shown on the board.
    std::function<rules::Position()> ShownPosition;
    /// The file to import from (save false) or export to (save true); empty when cancelled.
    std::function<QString(bool save)> ChooseFile;
    std::function<void(const QString& error)> ShowError;
  };

  TLibraryWindow(library::TGameLibrary& games, Hooks hooks, QWidget* parent);
  ~TLibraryWindow() override;

  /// Reads the list afresh: a game was kept, or the board's position changed while the list
  /// shows the games reaching it.
  void Refresh();

  // The controls, public for the tests as the main window's are.
  QLineEdit* TextFilter;
  QComboBox* ColourFilter;
  QComboBox* ResultFilter;
  QComboBox* LevelFilter;
  QLineEdit* OpeningFilter;  // an opening family, an ECO code or a range of them ("B20-B99")
  QDateEdit* FromDate;
  QDateEdit* ToDate;
  QCheckBox* PositionSearch;
  QTableView* GameList;
  QLabel* CountLabel;
  QPushButton* OpenButton;
  QPushButton* DeleteButton;
  QPushButton* UndoButton;
  QPushButton* ExportButton;
  QPushButton* ImportButton;
  QPushButton* StatisticsButton;
  TLibraryModel* Model() const { return model_; }

  /// The games chosen in the list.
  std::vector<library::GameId> Chosen() const;
  void OpenChosen();
  void DeleteChosen();
  void UndoDelete();
  void ExportChosen();
  void ImportFile();
  void ShowStatistics();
  /// The filter the controls describe.
  library::Filter FilterShown() const;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void ApplyFilter();
  void ShowCount();

  library::TGameLibrary& games_;
  Hooks hooks_;
  TLibraryModel* model_;
  std::vector<std::vector<library::GameId>> deleted_;  // what Desfazer brings back, last first
};

/// The statistics as the window shows them: a table of the human's results by level, one by
/// opening, and the performance rating.
QString StatisticsText(const library::Statistics& statistics);
