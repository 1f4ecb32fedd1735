#pragma once
// The main window: the board, six picture buttons, the move list, the status line and the
// main menu. Every command is a handler named after the control and the event that fires it;
// the controls are public, as the window's record of its state.
//
// The handlers live in files by concern: Prin.cpp (building the window, start-up),
// PrinMenus.cpp (menu items and shortcuts), PrinGame.cpp (game commands and the board's
// events), PrinOptions.cpp (levels, players, piece styles, board options), PrinFiles.cpp
// (game files and printing), PrinMusic.cpp (the background tune), PrinPlayingAids.cpp (the
// board's playing aids in "Opções"), PrinEngine.cpp (the computer's engine), PrinSettings.cpp (the options
// kept between runs), PrinView.cpp (the layout, the panels and the full screen), PrinPgn.cpp (games in PGN
// and positions in FEN: files, the clipboard, the command line and dropped files), PrinEditor.cpp (the
// position editor), PrinReview.cpp (the review of a whole game), PrinAnalysis.cpp (the analysis
// panel, its arrow and the hint), PrinClock.cpp (the clocks and the endings of a game, which the
// game session keeps).

#include <QMainWindow>
#include <QString>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GameClock.h"
#include "GameEnd.h"
#include "LocalizedSan.h"
#include "MoveRules.h"
#include "PrinServices.h"
#include "Square.h"

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QTextEdit;
class QShortcut;
class QTimer;
class TClockView;
class TAnalysisPanel;
class TAnalyst;
class TChessBrd;
class TEvalBar;
class TGameSession;
class TMoveGuardBar;
class TObject;
class TPanel;
class TSpeedButton;
class TfrmSobre;
class TOpeningNames;
class TReviewWindow;
class TSearchWorker;
class TLibraryWindow;
class TExplorerPanel;
struct TLibraryKeeping;
namespace library {
class TGameLibrary;
}
struct EngineFaultReport;
struct ThinkingReport;
namespace rules {
struct Setup;
}
namespace pgn {
struct Game;
}
namespace reasons {
struct Reason;
}

class TfrmPrin : public QMainWindow {
  Q_OBJECT

 public:
  /// Builds the window with the board set up for a game against the computer (which plays
  /// black) and records the start of the game; the background music starts once it is shown.
  explicit TfrmPrin(const TPrinServices& services, QWidget* parent = nullptr);
  ~TfrmPrin() override;

  /// Full path of the current game file; empty while the game has none.
  const QString& FileName() const { return NomeArquivo; }

  // ---- Game commands ------------------------------------------------------------------------
  void btNovoClick();
  void NovoJogo1Click();
  void btVoltarClick();
  void Retroceder1Click();
  void btAvancarClick();
  void Avanar1Click();
  void btPararClick();
  void ParardePensar1Click();
  void btPensarClick();
  void Continuar1Click();
  void ListBox1Click();
  void SobreoProduto1Click();
  void Sair1Click();

  // ---- The board's events -------------------------------------------------------------------
  void ChessBrd1LegalMove(TObject* Sender, Square oldSq, Square newSq);
  void ChessBrd1Capture(TObject* Sender, Square oldSq, Square newSq, char CapturedPiece);
  void ChessBrd1Promotion(TObject* Sender, Square oldSq, Square newSq, char& NewPiece);
  void ChessBrd1Check(TObject* Sender, Square oldSq, Square newSq);
  void ChessBrd1Mate(TObject* Sender, Square oldSq, Square newSq);
  void ChessBrd1Draw(TObject* Sender);
  void ChessBrd1IllegalMove(TObject* Sender, Square square);

  // ---- Game files and printing --------------------------------------------------------------
  void Abrir1Click();
  void Salvar1Click();
  void SalvarComo1Click();
  void ConfigurarImpresso1Click();
  void Imprimir2Click();
  void btoutroClick();
  void ImprimirFormulrio1Click();

  // ---- Games in PGN, positions in FEN -------------------------------------------------------
  void AbrirPartida1Click();
  void SalvarPartida1Click();
  void CopiarPosicao1Click();
  void ColarPosicao1Click();
  void CopiarPartida1Click();
  void EditarPosicao1Click();
  /// Opens the game in a PGN file (asking which one when it holds several); the board keeps
  /// its game when the file cannot be read or the game is refused (the error has been shown).
  bool OpenGameFile(const QString& path);

  // ---- Options, levels and music ------------------------------------------------------------
  void Principiante1Click();
  void Novato1Click();
  void NvelMdio1Click();
  void Experiente1Click();
  void Mestre1Click();
  void GraoMestre1Click();
  void ForcaPersonalizada1Click();
  void Humano1Click();
  void Computador1Click();
  void Humano2Click();
  void Computador2Click();
  void Normal1Click();
  void N3Dimenso1Click();
  void TamanhoPequeno1Click();
  void Coordenadas1Click();
  void Linhas1Click();
  void BrancasemCima1Click();
  void S1Click();
  void MediaPlayer1Notify();
  void RealarltimoLance1Click();
  void RealarXeque1Click();
  void MostrarLancesVlidos1Click();
  void PromoverSempreaDama1Click();
  void VariarAberturas1Click();
  void AvisarLancesRuins1Click();
  void MotordeXadrez1Click();
  void DigitarLance1Click();
  /// A move typed in algebraic notation (the letters of the language shown first) or in
  /// coordinates, played as a dropped piece is; false, with the reason in the status line,
  /// when it is not a legal move of the human to move.
  bool PlayTypedMove(const QString& text);
  void ChessBrd1EngineFault(const EngineFaultReport& report);

  // ---- The analysis (PrinAnalysis.cpp) ------------------------------------------------------
  void ShowAnalysisActionClick();
  void BestMoveArrowActionClick();
  void HintActionClick();

  // ---- The window's layout (PrinView.cpp) ---------------------------------------------------
  void Botoes1Click();
  void Desenvolvimento1Click();
  void Situacao1Click();
  void TelaCheia1Click();

  // ---- Clocks and the endings of a game (PrinClock.cpp) --------------------------------------
  void Relogio1Click();
  void Pausar1Click();
  void DesfazerLance1Click();
  void Abandonar1Click();
  void ProporEmpate1Click();
  void Relogios1Click();
  /// The menu of the variations a game file gives the move of a line of the list: each of
  /// their moves shows its position; nullptr when that move has none.
  std::unique_ptr<QMenu> VariationsMenu(int row);
  /// The time control of the games to come, and of the game on the board while no move has
  /// been made on its clocks.
  const chessclock::TimeControl& TimeControl() const;
  void SetTimeControl(const chessclock::TimeControl& control);
  /// "Força Personalizada": the timed search at a rating (clamped to the ratings it knows).
  void SetCustomStrength(int rating);
  /// The time left on a side's clock now.
  std::chrono::milliseconds ClockLeft(bool white) const;
  /// For the game file: the time left to the side that made each half-move of the game, just
  /// after it, from the game's first move; empty in a game without clocks.
  std::vector<std::optional<std::chrono::milliseconds>> MoveClocks() const;
  /// The clocks a game file gives its half-moves, from its first move (none where it gives
  /// none): shown while stepping through the game on the board, until another begins.
  void ShowMoveClocks(const std::vector<std::optional<std::chrono::milliseconds>>& clocks);
  /// How the board's game ended: off the board (time, resignation, a draw agreed) or by the
  /// rules at its end; not over while it goes on.
  gameend::GameEnd GameEnding() const;
  /// Whether an analyst looks at the position shown: never while the panel is hidden, nor on a
  /// position the rules have ended.
  bool Analysing() const { return analyst_ != nullptr; }

  // ---- Controls -----------------------------------------------------------------------------
  TPanel* Painel1;
  TPanel* Frente2;
  TChessBrd* ChessBrd1;
  TSpeedButton* btVoltar;
  TSpeedButton* btParar;
  TSpeedButton* btAvancar;
  TSpeedButton* btPensar;
  TSpeedButton* btNovo;
  TSpeedButton* btoutro;
  QLabel* Label1;
  QLabel* Abertura1;  // the name of the opening the game has reached
  TPanel* Anuncio1;   // the move that led to the position shown, in words, for screen readers
  QListWidget* ListBox1;
  TPanel* Panel1;                           // the status line: its caption is the status text
  QTextEdit* RichEdit1;                     // print buffer of the move list; zero width, never seen
  QLineEdit* Edit1;                         // hidden: when the game started (clock text)
  QLineEdit* Edit2;                         // hidden: when the game ended (clock text)
  QLineEdit* Edit3;                         // hidden: how long it lasted (long time text)
  QPlainTextEdit* Memo1;                    // hidden: the game file's text
  TAnalysisPanel* AnalysisPanel = nullptr;  // the analysis, beside the board while "Mostrar Análise" is on
  TEvalBar* EvaluationBar = nullptr;        // the evaluation bar, with it
  TClockView* RelogioBrancas1;              // the clocks, shown beside the board in a game on them
  TClockView* RelogioPretas1;
  TfrmSobre* frmSobre;  // the about window, hidden until shown

  // ---- Menu ---------------------------------------------------------------------------------
  QMenu* Jogo1;
  QAction* NovoJogo1;
  QAction* Abrir1;
  QAction* Salvar1;
  QAction* SalvarComo1;
  QAction* AbrirPartida1;
  QAction* SalvarPartida1;
  QAction* CopiarPosicao1;
  QAction* ColarPosicao1;
  QAction* CopiarPartida1;
  QAction* EditarPosicao1;
  QMenu* Imprimir1;
  QAction* ConfigurarImpresso1;
  QAction* Imprimir2;
  QAction* ImprimirFormulrio1;
  QAction* ParardePensar1;
  QAction* Continuar1;
  QAction* Retroceder1;
  QAction* Avanar1;
  QAction* SobreoProduto1;
  QAction* Sair1;
  QMenu* Nvel1;
  QAction* Principiante1;
  QAction* Novato1;
  QAction* NvelMdio1;
  QAction* Experiente1;
  QAction* Mestre1;
  QAction* GraoMestre1;
  QAction* ForcaPersonalizada1;  // a rating chosen by the player, on the timed search
  QMenu* Opes1;
  QMenu* PeasBrancas1;
  QAction* Humano1;
  QAction* Computador1;
  QMenu* PeasPretas1;
  QAction* Humano2;
  QAction* Computador2;
  QMenu* TiposdePeas1;
  QAction* Normal1;
  QAction* N3Dimenso1;
  QAction* TamanhoPequeno1;
  QAction* Coordenadas1;
  QAction* Linhas1;
  QAction* BrancasemCima1;
  QAction* RealarltimoLance1;
  QAction* RealarXeque1;
  QAction* MostrarLancesVlidos1;
  QAction* PromoverSempreaDama1;
  QAction* VariarAberturas1;
  QAction* BlunderGuardAction;        // holds back a human's blunder against the computer, off a clock
  TMoveGuardBar* GuardBar = nullptr;  // why the move held back is bad; shown only then
  QAction* MotordeXadrez1;
  QAction* S1;
  QMenu* Notacao1;
  QAction* NotacaoCoordenadas1;
  QAction* NotacaoAlgebrica1;
  QAction* NotacaoFiguras1;
  QAction* NotacaoInglesa1;
  // "Cores do Tabuleiro": the wood, then the plain colour pairs, as kAllBoardColours lists them.
  QMenu* BoardColoursMenu;
  std::array<QAction*, 4> BoardColourItems;
  QAction* DigitarLance1;
  QAction* ShowAnalysisAction = nullptr;
  QAction* BestMoveArrowAction = nullptr;
  QAction* HintAction = nullptr;
  // "Exibir": the panels beside the board, and the full screen.
  QMenu* Exibir1;
  QAction* Botoes1;
  QAction* Desenvolvimento1;
  QAction* Situacao1;
  QAction* TelaCheia1 = nullptr;
  // The clocks and the endings of a game.
  QAction* Relogio1;
  QAction* Pausar1;
  QAction* DesfazerLance1;
  QMenu* FimdeJogo1;
  QAction* Abandonar1;
  QAction* ProporEmpate1;
  QAction* Relogios1;
  // "Jogo": the review of the whole game, in a window of its own (created when first used).
  QAction* ReviewAction = nullptr;
  TReviewWindow* ReviewWindow = nullptr;

  /// The "Nível" items, weakest first.
  std::array<QAction*, 6> LevelItems() const;

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void createControls();
  void createBoard();
  void createButtons();
  void createActions();
  void createMenus();
  /// Runs handler on a click of item or its shortcut. The handler sees the item's check mark
  /// as it was before the click: the window, not the menu, decides the new marks.
  void connectItem(QAction* item, void (TfrmPrin::*handler)());
  void FormCreate();

  // Steps shared by several commands.
  void NewGame();
  void RefreshMoveList();
  /// How many half-moves of the game lead to the position on the board.
  int ShownHalfMove() const;
  void MarkCurrentMove();
  void SetStatus(const QString& text);
  /// The status after a move refused: illegal, or not taken while the game is paused.
  void RefuseMove();
  /// The move list's last line for a game that has ended: its result and how it ended.
  QString ResultLine(const gameend::GameEnd& end) const;
  /// Tells a screen reader how the game ended, beside the status line's own text.
  void AnnounceEnd();
  void StampStart();
  /// Writes the end clock and the elapsed time of the game; returns the elapsed-time text.
  QString MeasureGame();
  /// A moveTime (milliseconds) above 0 makes the level a timed one; the depth then goes unused.
  /// A rating above 0 makes the timed level play like a player of that rating.
  void SetLevel(QAction* item, int depth, int moveTime = 0, int rating = 0);
  void SetPieceStyle(QAction* item);
  /// One colour's pair of player items; computerPlays sets the board's property.
  void SetPlayer(QAction* human, QAction* computer, bool computerPlays, void (TChessBrd::*setter)(bool));

  // Game files (PrinFiles.cpp) and music (PrinMusic.cpp).
  /// False when the file could not be written (the error has been shown).
  bool SalvarJogo();
  void SalvarJogoComo();
  void StartMusic();

  // Playing aids (PrinPlayingAids.cpp) and remembered settings (PrinSettings.cpp).
  void createPlayingAids();
  void SetBoardAid(QAction* item, void (TChessBrd::*setter)(bool));
  /// A move was made: a human's against the computer, off a clock and with the guard on, is
  /// looked at off this thread while the board holds; a blunder is held back on the bar.
  void GuardMove();
  /// A move of the board's game: the game and the point just after the move.
  struct GameMoveId {
    std::uint64_t Serial = 0;
    int Point = 0;
    bool operator==(const GameMoveId&) const = default;
  };
  /// The last move made in the board's game.
  GameMoveId LastMoveId() const;
  /// The look at the move `made` ended: the game goes on, or the move is held back with its
  /// reason; nothing once the game has changed meanwhile.
  void GuardVerdict(GameMoveId made, const rules::Setup& before,
                    const std::optional<reasons::Reason>& reason);
  /// The bar's answer: the move held back is played, or taken back for the player to move again.
  void ReleaseGuardedMove(bool played);
  /// Takes back `count` half-moves of the game at its end, clocks and all.
  void TakeBackMoves(std::size_t count);
  // The layout (PrinView.cpp).
  void createViewMenu();
  void ShowPanel(QAction* item);
  /// Places the board and the panels shown in the room the window has.
  void LayOut();
  void ScaleBoard(int square, int border);
  /// Puts back the window's size and place kept from the last run; one that no longer fits
  /// the screen, or cannot be read, leaves the window at its smallest size on this screen.
  void RestoreGeometry();
  // The computer's engine (PrinEngine.cpp).
  void createEngineItem();
  // The position editor (PrinEditor.cpp).
  void createEditorItem();
  // The board's square colours (PrinOptions.cpp).
  void createBoardColourItems();
  // Moves as players read, hear and type them (PrinNotation.cpp).
  void createNotationItems();
  /// The letters of the move list; nothing for the board's coordinates.
  std::optional<san::Letters> ListLetters() const;
  /// The letters of the language shown, for moves typed and spoken.
  san::Letters TypingLetters() const;
  /// The number of the game's first move: the opened game's, else 1.
  int FirstMoveNumber() const;
  std::vector<std::string> MoveListLines() const;
  /// Names the opening reached and says the move that led to the position shown.
  void ShowPointInWords();
  void RestoreSettings();
  void SaveSettings() const;
  /// Keeps one switch's mark at once, before the window goes.
  void SaveSwitch(const QAction* item) const;

  // The clocks and the endings of a game (PrinClock.cpp): the session keeps them, the window
  // shows them.
  void createClockItems();
  /// The session's clocks, pause or end changed: the items, the board's hold and the clocks.
  void SessionChanged();
  /// The game ended off the board: the status, the sound, the result under the moves.
  void SessionEnded();
  /// The clocks of the position shown; a game begun meanwhile gets its clocks first.
  void ShowClocks();
  bool ClocksShown() const;
  // The game review (PrinReview.cpp).
  void createReviewItem();
  void ReviewActionClick();
  // The analysis (PrinAnalysis.cpp).
  void createAnalysisItems();
  /// Shows the position of a line (the analysis's, a game file's variation) over the game,
  /// until Esc, a click on the board, or a move or step.
  void ShowLinePosition(const rules::Position& position, const QString& status);
  // The variations of a game file (PrinVariations.cpp).
  void createVariationsMenu();
  /// Analyses the position shown (or shows the computer's own search there); nothing while
  /// the panel is hidden.
  void AnalyseShownPosition();
  /// A report about the position the panel was given, from the analyst or the computer.
  void HearAnalysis(const ThinkingReport& report);
  void ShowBestMoveArrow();
  /// Whether the computer thinks, or is about to, about the position shown.
  bool ComputerThinksHere() const;
  /// The session found a hint: its arrow, its words and why it is good, the status.
  void ShowHint(const rules::Move& move, const std::optional<reasons::Reason>& reason);

  // Games in PGN (PrinPgn.cpp).
  /// Opens a game of a PGN text, asking which when it holds several; source names it in the
  /// caption, noGame is the error when it holds none.
  bool OpenGameText(const std::string& text, const QString& source, const QString& noGame);
  void ShowOpenedGame(const pgn::Game& game, const QString& source);
  /// The board's game as a file records it, with the players and today's date where the
  /// game has no tags of its own.
  pgn::Game GameToSave() const;
  /// The position shown on the board, with the counters the game gives it.
  rules::Setup ShownSetup() const;
  QString PlayerName(bool white) const;
  /// The game the board's game was opened from (or last reviewed as), while it is still the
  /// board's game; nullptr otherwise.
  const pgn::Game* OpenedGame() const;

  TPrinServices services_;
  QString NomeArquivo;
  bool tuneAsked_ = false;     // shown once: the tune is started, or about to be
  bool musicStarted_ = false;  // the tune was opened (or tried) since the window opened
  std::unique_ptr<TOpeningNames> openings_;
  std::shared_ptr<const pgn::Game> openedGame_;  // the game last opened or pasted
  std::uint64_t openedSerial_ = 0;               // the board's game serial just after it was
  QString gameFolder_;                           // of the last game file opened or saved
  // The board's game beyond its moves: the clocks, the pause, the endings off the board. A
  // child made after the board, so it goes after the board's thread, which reads its clocks.
  TGameSession* session_ = nullptr;
  QTimer* clockTimer_ = nullptr;                // runs only while a clock runs
  int customRating_ = 1200;                     // the rating "Força Personalizada" offers and last played at
  int reviewMsPerPosition_ = 250;               // the review's time for each position
  QShortcut* backToGame_ = nullptr;             // Esc, while a line's position is shown
  std::unique_ptr<TAnalyst> analyst_;           // while the panel shows
  bool watchingComputer_ = false;               // the panel shows the computer's own search
  std::string failedProgram_;                   // a program that failed in analysis: not asked again
  std::unique_ptr<TSearchWorker> guardWorker_;  // looks at a human's move for the guard
  std::optional<GameMoveId> guarded_;           // the move held back

 public:
  // ---- "Minhas Partidas": the kept games, keeping them and the explorer (PrinLibrary.cpp) -----
  void LibraryActionClick();
  void KeepGamesActionClick();
  void ShowExplorerActionClick();
  /// After each position shown: the board's game is kept when it has changed, and the explorer
  /// follows the board.
  void FollowBoardInLibrary();
  /// The library, opened when first needed; nullptr when the window keeps none or it failed.
  library::TGameLibrary* GameLibrary();
  QAction* LibraryAction = nullptr;
  QAction* KeepGamesAction = nullptr;       // "Opções": keep the games played (on by default)
  QAction* ShowExplorerAction = nullptr;    // "Exibir": the explorer beside the board
  TLibraryWindow* LibraryWindow = nullptr;  // created when first opened
  TExplorerPanel* ExplorerPanel = nullptr;

 private:
  void createLibraryItems();
  void KeepBoardGame();
  void OfferUnfinishedGame();
  void ExploreShownPosition();
  void ExplorerMoveClicked(const rules::Move& move);
  std::shared_ptr<TLibraryKeeping> keeping_;
};
