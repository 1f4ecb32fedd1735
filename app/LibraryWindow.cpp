/*
 * Lets the user search, open, delete, restore, import and export the games of the library, and see
 * statistics on them. Each change in a filter field builds a whole new filter from all the fields
 * and gives it to the model, which reads its list again; the count label follows. Actions take
 * their games from the list by id and call the library, and those that change it end in Refresh.
 * Choosing files, showing errors and opening a game are left to the hooks. Deletions are
 * remembered in groups in deleted_, so that they can be undone until the window closes.
 */
#include "LibraryWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <algorithm>

#include "LibraryModel.h"
#include "MessageText.h"
#include "PgnFile.h"

namespace {

/// The choices of "Resultado": the human's results, then the games' own.
enum ResultChoice : int { kAnyResult, kHumanWon, kDrawn, kHumanLost, kWhiteWon, kBlackWon };

/// The first day a date field can show stands for no limit.
const QDate kNoDate(1000, 1, 1);

// The minimum date doubles as the empty state: Qt shows the special text in place of the date when
// the field stands at its minimum. The text is a space because an empty one turns that feature
// off. FilterShown compares with kNoDate to leave the limit out.
QDateEdit* DateField(QWidget* parent, const QString& name) {
  auto* field = new QDateEdit(parent);
  field->setObjectName(name);
  field->setCalendarPopup(true);
  field->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  field->setMinimumDate(kNoDate);
  field->setSpecialValueText(QStringLiteral(" "));
  field->setDate(kNoDate);
  return field;
}

// The names come from the games and go into HTML, where a "<" or "&" in one would otherwise be
// read as markup.
QString Escaped(const std::string& text) { return QString::fromStdString(text).toHtmlEscaped(); }

// Builds one heading and table as HTML for the text browser. The title and the column caption go
// in as they are, so they must be valid HTML already; the names in the lines are escaped here.
QString ScoreTable(const QString& title, const QString& firstColumn,
                   const std::vector<library::ScoreLine>& lines) {
  // This form of arg() fills all the places in one pass, so a "%" in one text is not taken for a
  // place of the next.
  QString html =
      QStringLiteral(
          "<h3>%1</h3><table cellpadding='3'><tr><th align='left'>%2</th><th>%3</th>"
          "<th>%4</th><th>%5</th><th>%6</th><th>%7</th></tr>")
          .arg(title, firstColumn, TLibraryWindow::tr("Partidas"), TLibraryWindow::tr("Vitórias"),
               TLibraryWindow::tr("Empates"), TLibraryWindow::tr("Derrotas"), TLibraryWindow::tr("Pontos"));
  for (const library::ScoreLine& line : lines) {
    // A line without a name still has its scores, so it gets a caption in place of a blank cell.
    const QString name = line.Name.empty() ? TLibraryWindow::tr("(sem nome)") : Escaped(line.Name);
    html += QStringLiteral(
                "<tr><td>%1</td><td align='right'>%2</td><td align='right'>%3</td>"
                "<td align='right'>%4</td><td align='right'>%5</td><td align='right'>%6</td></tr>")
                .arg(name)
                .arg(line.Games)
                .arg(line.Wins)
                .arg(line.Draws)
                .arg(line.Losses)
                .arg(QLocale().toString(line.Points(), 'f', 1));
  }
  return html + QStringLiteral("</table>");
}

}  // namespace

// Needs only the figures and no window, so the text can be made without showing anything.
QString StatisticsText(const library::Statistics& statistics) {
  QString html =
      ScoreTable(TLibraryWindow::tr("Por nível"), TLibraryWindow::tr("Nível"), statistics.ByLevel) +
      ScoreTable(TLibraryWindow::tr("Por abertura"), TLibraryWindow::tr("Abertura"), statistics.ByOpening);
  const library::Performance& performance = statistics.Performance;
  html += QStringLiteral("<h3>%1</h3><p>").arg(TLibraryWindow::tr("Desempenho"));
  // Without a rated opponent there is no rating or average to tell, so a sentence takes the place
  // of the numbers.
  if (performance.Games == 0)
    html += TLibraryWindow::tr("Nenhuma partida contra um nível com rating.");
  else
    html += TLibraryWindow::tr(
                "Rating de desempenho: %1 (%2 pontos em %3 partidas; rating médio dos adversários %4)")
                .arg(performance.Rating)
                .arg(QLocale().toString(performance.Points, 'f', 1))
                .arg(performance.Games)
                .arg(qRound(performance.AverageOpponent));
  return html + QStringLiteral("</p>");
}

// The model keeps a reference to the library, which must outlive the window. Of the hooks,
// ShownPosition may be left empty; ChooseFile, ShowError and OpenGame are called without a check
// and must be set.
TLibraryWindow::TLibraryWindow(library::TGameLibrary& games, Hooks hooks, QWidget* parent)
    : QWidget(parent, Qt::Window), games_(games), hooks_(std::move(hooks)) {
  setObjectName(QStringLiteral("LibraryWindow"));
  setWindowTitle(tr("Minhas Partidas"));
  // Closing only hides the window, so its fields, list and sort order are still there when it is
  // shown again.
  setAttribute(Qt::WA_DeleteOnClose, false);

  TextFilter = new QLineEdit(this);
  TextFilter->setObjectName(QStringLiteral("TextFilter"));
  TextFilter->setClearButtonEnabled(true);
  ColourFilter = new QComboBox(this);
  ColourFilter->setObjectName(QStringLiteral("ColourFilter"));
  // FilterShown reads this box by index, so the order counts: 0 is no limit, 1 is White and 2 is
  // Black.
  ColourFilter->addItems({tr("Todas"), tr("Brancas"), tr("Pretas")});
  ResultFilter = new QComboBox(this);
  ResultFilter->setObjectName(QStringLiteral("ResultFilter"));
  // In the order of ResultChoice, which FilterShown compares with the index. A new choice must be
  // put in the same place in both.
  ResultFilter->addItems({tr("Todos"), tr("Vitórias"), tr("Empates"), tr("Derrotas"), tr("Brancas venceram"),
                          tr("Pretas venceram")});
  LevelFilter = new QComboBox(this);
  LevelFilter->setObjectName(QStringLiteral("LevelFilter"));
  // The names in the list are suggestions, and any other level can be typed. The blank first entry
  // stands for all levels.
  LevelFilter->setEditable(true);
  LevelFilter->addItem(QString());
  for (const char* level : kKeptLevelNames) LevelFilter->addItem(QString::fromUtf8(level));
  OpeningFilter = new QLineEdit(this);
  OpeningFilter->setObjectName(QStringLiteral("OpeningFilter"));
  OpeningFilter->setPlaceholderText(tr("família ou ECO (B20-B99)"));
  FromDate = DateField(this, QStringLiteral("FromDate"));
  ToDate = DateField(this, QStringLiteral("ToDate"));
  PositionSearch = new QCheckBox(tr("Buscar &Posição do tabuleiro"), this);
  PositionSearch->setObjectName(QStringLiteral("PositionSearch"));

  auto* filters = new QFormLayout;
  const std::pair<QString, QWidget*> fields[] = {
      {tr("&Texto:"), TextFilter},  {tr("&Cor do humano:"), ColourFilter}, {tr("&Resultado:"), ResultFilter},
      {tr("&Nível:"), LevelFilter}, {tr("A&bertura:"), OpeningFilter},     {tr("&De:"), FromDate},
      {tr("A&té:"), ToDate}};
  for (const auto& [caption, field] : fields) {
    filters->addRow(caption, field);
    // Assistive technology gets the caption without its shortcut mark and colon: "&Cor do humano:"
    // becomes "Cor do humano".
    field->setAccessibleName(QString(caption).remove(QLatin1Char('&')).remove(QLatin1Char(':')));
  }
  filters->addRow(PositionSearch);

  // The model reads its first rows while it is built, so the list is filled before any filter is
  // applied.
  model_ = new TLibraryModel(games_, this);
  GameList = new QTableView(this);
  GameList->setObjectName(QStringLiteral("GameList"));
  GameList->setAccessibleName(tr("Partidas"));
  GameList->setModel(model_);
  GameList->setSelectionBehavior(QAbstractItemView::SelectRows);
  GameList->setEditTriggers(QAbstractItemView::NoEditTriggers);
  GameList->verticalHeader()->hide();
  GameList->horizontalHeader()->setStretchLastSection(true);
  // The header is set up by hand because setSortingEnabled(true) would sort at once by the
  // indicator's column and lose the model's starting order.
  GameList->horizontalHeader()->setSortIndicatorShown(true);
  GameList->horizontalHeader()->setSectionsClickable(true);
  // Clicking a column's title sorts by it; until then the newest game comes first.
  connect(GameList->horizontalHeader(), &QHeaderView::sortIndicatorChanged, model_, &TLibraryModel::sort);
  connect(GameList, &QTableView::activated, this, [this] { OpenChosen(); });
  CountLabel = new QLabel(this);
  CountLabel->setObjectName(QStringLiteral("CountLabel"));

  // The handlers take no argument, so the checked flag that clicked() carries is dropped.
  auto button = [this](const QString& caption, const QString& name, void (TLibraryWindow::*handler)()) {
    auto* result = new QPushButton(caption, this);
    result->setObjectName(name);
    result->setAutoDefault(false);
    connect(result, &QPushButton::clicked, this, handler);
    return result;
  };
  OpenButton = button(tr("&Abrir"), QStringLiteral("OpenButton"), &TLibraryWindow::OpenChosen);
  DeleteButton = button(tr("E&xcluir"), QStringLiteral("DeleteButton"), &TLibraryWindow::DeleteChosen);
  UndoButton = button(tr("Des&fazer"), QStringLiteral("UndoButton"), &TLibraryWindow::UndoDelete);
  ExportButton = button(tr("&Exportar..."), QStringLiteral("ExportButton"), &TLibraryWindow::ExportChosen);
  ImportButton = button(tr("&Importar..."), QStringLiteral("ImportButton"), &TLibraryWindow::ImportFile);
  StatisticsButton =
      button(tr("E&statísticas"), QStringLiteral("StatisticsButton"), &TLibraryWindow::ShowStatistics);
  // There is nothing to undo yet; DeleteChosen turns the button on.
  UndoButton->setEnabled(false);
  // Both change the library, so they are off when it cannot be written. Undo needs no such test,
  // as only a successful deletion enables it.
  for (QPushButton* writes : {DeleteButton, ImportButton}) writes->setEnabled(games_.Writable());

  auto* buttons = new QHBoxLayout;
  for (QPushButton* item :
       {OpenButton, DeleteButton, UndoButton, ExportButton, ImportButton, StatisticsButton})
    buttons->addWidget(item);
  buttons->addStretch();
  buttons->addWidget(CountLabel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(filters);
  layout->addWidget(GameList, 1);
  layout->addLayout(buttons);

  // The fields are connected only after they are filled and the model exists. Adding the first
  // entries to a combo box changes its index, which would otherwise run ApplyFilter with no model
  // to give the filter to.
  connect(TextFilter, &QLineEdit::textChanged, this, &TLibraryWindow::ApplyFilter);
  connect(OpeningFilter, &QLineEdit::textChanged, this, &TLibraryWindow::ApplyFilter);
  connect(LevelFilter, &QComboBox::currentTextChanged, this, &TLibraryWindow::ApplyFilter);
  for (QComboBox* choice : {ColourFilter, ResultFilter})
    connect(choice, &QComboBox::currentIndexChanged, this, &TLibraryWindow::ApplyFilter);
  for (QDateEdit* date : {FromDate, ToDate})
    connect(date, &QDateEdit::dateChanged, this, &TLibraryWindow::ApplyFilter);
  connect(PositionSearch, &QCheckBox::toggled, this, &TLibraryWindow::ApplyFilter);
  // The fields are still blank and the model has already counted, so showing the count is enough
  // here.
  ShowCount();
  resize(760, 520);
}

TLibraryWindow::~TLibraryWindow() = default;

// Starts from a default filter and narrows it by the fields in use. The fields are read afresh
// each time and nothing is carried over from the filter before.
library::Filter TLibraryWindow::FilterShown() const {
  library::Filter filter;
  filter.Text = TextFilter->text().trimmed().toStdString();
  if (ColourFilter->currentIndex() > 0)
    filter.Human = ColourFilter->currentIndex() == 1 ? library::Colour::White : library::Colour::Black;
  // A win or a loss is seen from the human's side and goes into Scores, whichever colour that was.
  // A draw is the same for both sides, so it goes into Results with the wins by colour.
  switch (ResultFilter->currentIndex()) {
    case kHumanWon:
      filter.Scores = {library::Score::Won};
      break;
    case kDrawn:
      filter.Results = {library::Result::Draw};
      break;
    case kHumanLost:
      filter.Scores = {library::Score::Lost};
      break;
    case kWhiteWon:
      filter.Results = {library::Result::WhiteWon};
      break;
    case kBlackWon:
      filter.Results = {library::Result::BlackWon};
      break;
    default:
      break;
  }
  filter.Level = LevelFilter->currentText().trimmed().toStdString();
  // An ECO code or a range of them; any other text names a family.
  static const QRegularExpression kEcoRange(
      QStringLiteral("^([A-Ea-e]\\d\\d)\\s*(?:-\\s*([A-Ea-e]\\d\\d))?$"));
  const QString opening = OpeningFilter->text().trimmed();
  if (const QRegularExpressionMatch eco = kEcoRange.match(opening); eco.hasMatch()) {
    filter.EcoFrom = eco.captured(1).toUpper().toStdString();
    // A single code is a range of one: "C50" searches from C50 to C50.
    filter.EcoTo = eco.hasCaptured(2) ? eco.captured(2).toUpper().toStdString() : filter.EcoFrom;
  } else {
    filter.Family = opening.toStdString();
  }
  // Each limit stands by itself, so one date alone leaves the other end open.
  if (FromDate->date() != kNoDate) filter.From = FromDate->date();
  if (ToDate->date() != kNoDate) filter.To = ToDate->date();
  // The board is asked at this moment. A later move on it does not change the list until the
  // filter is applied again.
  if (PositionSearch->isChecked() && hooks_.ShownPosition)
    filter.Position = library::KeyOf(hooks_.ShownPosition());
  return filter;
}

void TLibraryWindow::ApplyFilter() {
  // The model starts its list again from the top, and its total changes with it, so the label must
  // be renewed afterwards.
  model_->SetFilter(FilterShown());
  ShowCount();
}

// Applies the fields as they stand, which also reads the library again after its games have
// changed.
void TLibraryWindow::Refresh() { ApplyFilter(); }

// Counts the games that pass the filter, including those the list has not read yet.
void TLibraryWindow::ShowCount() { CountLabel->setText(tr("Partidas: %1").arg(model_->Total())); }

std::vector<library::GameId> TLibraryWindow::Chosen() const {
  std::vector<library::GameId> ids;
  QModelIndexList rows = GameList->selectionModel()->selectedRows();
  // The selection model does not promise the order of the list. Sorted, rows picked as 5 and then
  // 2 are exported as 2 and then 5.
  std::sort(rows.begin(), rows.end());
  for (const QModelIndex& row : rows)
    if (const library::GameId id = model_->IdAt(row.row()); id != 0) ids.push_back(id);
  return ids;
}

// Works on the current row and not on the selection, so one game is opened even when several are
// selected.
void TLibraryWindow::OpenChosen() {
  const QModelIndex current = GameList->currentIndex();
  // With no current row the -1 gives id 0, and the method ends without a message.
  const library::GameId id = model_->IdAt(current.isValid() ? current.row() : -1);
  if (id == 0) return;
  // The model holds summaries only, so the whole game is read from the library here.
  const std::optional<pgn::Game> game = games_.Game(id);
  if (!game) {
    hooks_.ShowError(tr("A partida não pôde ser lida: %1").arg(games_.LastError()));
    return;
  }
  // The names come from the row shown, so the title reads the same as the list.
  const QString white =
      model_->data(model_->index(current.row(), TLibraryModel::kWhite), Qt::DisplayRole).toString();
  const QString black =
      model_->data(model_->index(current.row(), TLibraryModel::kBlack), Qt::DisplayRole).toString();
  hooks_.OpenGame(*game, tr("Minhas Partidas: %1 - %2").arg(white, black));
}

void TLibraryWindow::DeleteChosen() {
  const std::vector<library::GameId> ids = Chosen();
  if (ids.empty()) return;
  // On failure nothing is remembered for undoing and the list stays as it is.
  if (!games_.Delete(ids)) {
    hooks_.ShowError(tr("As partidas não puderam ser excluídas: %1").arg(games_.LastError()));
    return;
  }
  // One deletion is one step of undoing, however many games it took: after deleting 3 games and
  // then 2, the first undo brings back the 2 and the next one the 3.
  deleted_.push_back(ids);
  UndoButton->setEnabled(true);
  Refresh();
}

void TLibraryWindow::UndoDelete() {
  if (deleted_.empty()) return;
  // The group leaves deleted_ only after this succeeds, so an undo that failed can be tried again.
  if (!games_.Undelete(deleted_.back())) {
    hooks_.ShowError(tr("As partidas não puderam ser recuperadas: %1").arg(games_.LastError()));
    return;
  }
  deleted_.pop_back();
  UndoButton->setEnabled(!deleted_.empty());
  Refresh();
}

void TLibraryWindow::ExportChosen() {
  const std::vector<library::GameId> ids = Chosen();
  // Checked before the file is asked for, so that the user is not made to name a file with no
  // games to put in it.
  if (ids.empty()) return;
  // True asks for a file to write and false, in ImportFile, for one to read. An empty path means
  // that none was chosen.
  const QString path = hooks_.ChooseFile(true);
  if (path.isEmpty()) return;
  const QString error = pgnfile::Write(path, games_.Export(ids));
  if (!error.isEmpty()) hooks_.ShowError(error);
}

void TLibraryWindow::ImportFile() {
  const QString path = hooks_.ChooseFile(false);
  if (path.isEmpty()) return;
  const pgnfile::ReadResult read = pgnfile::Read(path);
  if (!read.Ok) {
    hooks_.ShowError(read.Error);
    return;
  }
  // With 0 as both minimum and maximum the bar only shows that work goes on; the first progress
  // call sets the real total.
  QProgressDialog progress(tr("Importando partidas..."), tr("Cancelar"), 0, 0, this);
  progress.setObjectName(QStringLiteral("Progresso1"));
  // For a modal progress dialog setValue() also handles waiting events, and this is how a click on
  // Cancel gets noticed while the import keeps this thread busy.
  progress.setWindowModality(Qt::WindowModal);
  // In milliseconds: an import expected to finish sooner shows no dialog.
  progress.setMinimumDuration(300);
  const library::ImportReport report = games_.Import(read.Text, [&progress](int done, int total) {
    progress.setMaximum(total);
    progress.setValue(done);
    // Turns false once Cancel was pressed, which is how the import learns of it.
    return !progress.wasCanceled();
  });
  // Takes the dialog away before a message box can appear over it.
  progress.reset();
  if (report.Outcome == library::ImportOutcome::Failed) {
    hooks_.ShowError(tr("Nenhuma partida foi importada: %1").arg(report.Error));
    return;
  }
  // The user asked for this, so there is no message, and the list is not read again.
  if (report.Outcome == library::ImportOutcome::Cancelled) return;
  // Comes before the message on refused games, so the imported ones are already listed while it is
  // read.
  Refresh();
  if (report.Refused.empty()) return;
  // Some games may have gone in and others not. Each refused one gets a line with its number, name
  // and reason, such as "3. Name: reason".
  QString refused = tr("Partidas importadas: %1. Não foram importadas:").arg(report.Imported);
  for (const library::RefusedGame& game : report.Refused)
    refused += QStringLiteral("\n%1. %2: %3")
                   .arg(game.Number)
                   .arg(QString::fromStdString(game.Name), ShownText(game.Reason));
  hooks_.ShowError(refused);
}

void TLibraryWindow::ShowStatistics() {
  QDialog dialog(this);
  dialog.setObjectName(QStringLiteral("Estatisticas"));
  dialog.setWindowTitle(tr("Estatísticas"));
  auto* text = new QTextBrowser(&dialog);
  text->setAccessibleName(tr("Estatísticas"));
  // The statistics are asked for without the filter, so the fields of this window do not narrow
  // them. The text is made once and stays as it is while the dialog is open.
  text->setHtml(StatisticsText(games_.Statistics()));
  auto* close = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
  // A Close button has the reject role, so it sends rejected() and never accepted().
  connect(close, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(text);
  layout->addWidget(close);
  dialog.resize(520, 480);
  dialog.exec();
}

// The window object lives on after closing, so the groups have to be dropped by hand; otherwise
// the next showing would still offer to undo them. The button is turned off to match the empty
// list.
void TLibraryWindow::closeEvent(QCloseEvent* event) {
  // What was taken out stays out once the window is gone.
  deleted_.clear();
  UndoButton->setEnabled(false);
  QWidget::closeEvent(event);
}
