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

QString Escaped(const std::string& text) { return QString::fromStdString(text).toHtmlEscaped(); }

QString ScoreTable(const QString& title, const QString& firstColumn,
                   const std::vector<library::ScoreLine>& lines) {
  QString html =
      QStringLiteral(
          "<h3>%1</h3><table cellpadding='3'><tr><th align='left'>%2</th><th>%3</th>"
          "<th>%4</th><th>%5</th><th>%6</th><th>%7</th></tr>")
          .arg(title, firstColumn, TLibraryWindow::tr("Partidas"), TLibraryWindow::tr("Vitórias"),
               TLibraryWindow::tr("Empates"), TLibraryWindow::tr("Derrotas"), TLibraryWindow::tr("Pontos"));
  for (const library::ScoreLine& line : lines) {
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

QString StatisticsText(const library::Statistics& statistics) {
  QString html =
      ScoreTable(TLibraryWindow::tr("Por nível"), TLibraryWindow::tr("Nível"), statistics.ByLevel) +
      ScoreTable(TLibraryWindow::tr("Por abertura"), TLibraryWindow::tr("Abertura"), statistics.ByOpening);
  const library::Performance& performance = statistics.Performance;
  html += QStringLiteral("<h3>%1</h3><p>").arg(TLibraryWindow::tr("Desempenho"));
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

TLibraryWindow::TLibraryWindow(library::TGameLibrary& games, Hooks hooks, QWidget* parent)
    : QWidget(parent, Qt::Window), games_(games), hooks_(std::move(hooks)) {
  setObjectName(QStringLiteral("MinhasPartidas1"));
  setWindowTitle(tr("Minhas Partidas"));
  setAttribute(Qt::WA_DeleteOnClose, false);

  Texto1 = new QLineEdit(this);
  Texto1->setObjectName(QStringLiteral("Texto1"));
  Texto1->setClearButtonEnabled(true);
  Cor1 = new QComboBox(this);
  Cor1->setObjectName(QStringLiteral("Cor1"));
  Cor1->addItems({tr("Todas"), tr("Brancas"), tr("Pretas")});
  Resultado1 = new QComboBox(this);
  Resultado1->setObjectName(QStringLiteral("Resultado1"));
  Resultado1->addItems({tr("Todos"), tr("Vitórias"), tr("Empates"), tr("Derrotas"), tr("Brancas venceram"),
                        tr("Pretas venceram")});
  Nivel1 = new QComboBox(this);
  Nivel1->setObjectName(QStringLiteral("Nivel1"));
  Nivel1->setEditable(true);
  Nivel1->addItem(QString());
  for (const char* level : kKeptLevelNames) Nivel1->addItem(QString::fromUtf8(level));
  Abertura1 = new QLineEdit(this);
  Abertura1->setObjectName(QStringLiteral("Abertura1"));
  Abertura1->setPlaceholderText(tr("família ou ECO (B20-B99)"));
  De1 = DateField(this, QStringLiteral("De1"));
  Ate1 = DateField(this, QStringLiteral("Ate1"));
  BuscarPosicao1 = new QCheckBox(tr("Buscar &Posição do tabuleiro"), this);
  BuscarPosicao1->setObjectName(QStringLiteral("BuscarPosicao1"));

  auto* filters = new QFormLayout;
  const std::pair<QString, QWidget*> fields[] = {
      {tr("&Texto:"), Texto1}, {tr("&Cor do humano:"), Cor1}, {tr("&Resultado:"), Resultado1},
      {tr("&Nível:"), Nivel1}, {tr("A&bertura:"), Abertura1}, {tr("&De:"), De1},
      {tr("A&té:"), Ate1}};
  for (const auto& [caption, field] : fields) {
    filters->addRow(caption, field);
    field->setAccessibleName(QString(caption).remove(QLatin1Char('&')).remove(QLatin1Char(':')));
  }
  filters->addRow(BuscarPosicao1);

  model_ = new TLibraryModel(games_, this);
  Lista1 = new QTableView(this);
  Lista1->setObjectName(QStringLiteral("Lista1"));
  Lista1->setAccessibleName(tr("Partidas"));
  Lista1->setModel(model_);
  Lista1->setSelectionBehavior(QAbstractItemView::SelectRows);
  Lista1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Lista1->verticalHeader()->hide();
  Lista1->horizontalHeader()->setStretchLastSection(true);
  Lista1->horizontalHeader()->setSortIndicatorShown(true);
  Lista1->horizontalHeader()->setSectionsClickable(true);
  // Clicking a column's title sorts by it; until then the newest game comes first.
  connect(Lista1->horizontalHeader(), &QHeaderView::sortIndicatorChanged, model_, &TLibraryModel::sort);
  connect(Lista1, &QTableView::activated, this, [this] { OpenChosen(); });
  Contagem1 = new QLabel(this);
  Contagem1->setObjectName(QStringLiteral("Contagem1"));

  auto button = [this](const QString& caption, const QString& name, void (TLibraryWindow::*handler)()) {
    auto* result = new QPushButton(caption, this);
    result->setObjectName(name);
    result->setAutoDefault(false);
    connect(result, &QPushButton::clicked, this, handler);
    return result;
  };
  Abrir1 = button(tr("&Abrir"), QStringLiteral("Abrir1"), &TLibraryWindow::OpenChosen);
  Excluir1 = button(tr("E&xcluir"), QStringLiteral("Excluir1"), &TLibraryWindow::DeleteChosen);
  Desfazer1 = button(tr("Des&fazer"), QStringLiteral("Desfazer1"), &TLibraryWindow::UndoDelete);
  Exportar1 = button(tr("&Exportar..."), QStringLiteral("Exportar1"), &TLibraryWindow::ExportChosen);
  Importar1 = button(tr("&Importar..."), QStringLiteral("Importar1"), &TLibraryWindow::ImportFile);
  Estatisticas1 =
      button(tr("E&statísticas"), QStringLiteral("Estatisticas1"), &TLibraryWindow::ShowStatistics);
  Desfazer1->setEnabled(false);
  for (QPushButton* writes : {Excluir1, Importar1}) writes->setEnabled(games_.Writable());

  auto* buttons = new QHBoxLayout;
  for (QPushButton* item : {Abrir1, Excluir1, Desfazer1, Exportar1, Importar1, Estatisticas1})
    buttons->addWidget(item);
  buttons->addStretch();
  buttons->addWidget(Contagem1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(filters);
  layout->addWidget(Lista1, 1);
  layout->addLayout(buttons);

  connect(Texto1, &QLineEdit::textChanged, this, &TLibraryWindow::ApplyFilter);
  connect(Abertura1, &QLineEdit::textChanged, this, &TLibraryWindow::ApplyFilter);
  connect(Nivel1, &QComboBox::currentTextChanged, this, &TLibraryWindow::ApplyFilter);
  for (QComboBox* choice : {Cor1, Resultado1})
    connect(choice, &QComboBox::currentIndexChanged, this, &TLibraryWindow::ApplyFilter);
  for (QDateEdit* date : {De1, Ate1})
    connect(date, &QDateEdit::dateChanged, this, &TLibraryWindow::ApplyFilter);
  connect(BuscarPosicao1, &QCheckBox::toggled, this, &TLibraryWindow::ApplyFilter);
  ShowCount();
  resize(760, 520);
}

TLibraryWindow::~TLibraryWindow() = default;

library::Filter TLibraryWindow::FilterShown() const {
  library::Filter filter;
  filter.Text = Texto1->text().trimmed().toStdString();
  if (Cor1->currentIndex() > 0)
    filter.Human = Cor1->currentIndex() == 1 ? library::Colour::White : library::Colour::Black;
  switch (Resultado1->currentIndex()) {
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
  filter.Level = Nivel1->currentText().trimmed().toStdString();
  // An ECO code or a range of them; any other text names a family.
  static const QRegularExpression kEcoRange(
      QStringLiteral("^([A-Ea-e]\\d\\d)\\s*(?:-\\s*([A-Ea-e]\\d\\d))?$"));
  const QString opening = Abertura1->text().trimmed();
  if (const QRegularExpressionMatch eco = kEcoRange.match(opening); eco.hasMatch()) {
    filter.EcoFrom = eco.captured(1).toUpper().toStdString();
    filter.EcoTo = eco.hasCaptured(2) ? eco.captured(2).toUpper().toStdString() : filter.EcoFrom;
  } else {
    filter.Family = opening.toStdString();
  }
  if (De1->date() != kNoDate) filter.From = De1->date();
  if (Ate1->date() != kNoDate) filter.To = Ate1->date();
  if (BuscarPosicao1->isChecked() && hooks_.ShownPosition)
    filter.Position = library::KeyOf(hooks_.ShownPosition());
  return filter;
}

void TLibraryWindow::ApplyFilter() {
  model_->SetFilter(FilterShown());
  ShowCount();
}

void TLibraryWindow::Refresh() { ApplyFilter(); }

void TLibraryWindow::ShowCount() { Contagem1->setText(tr("Partidas: %1").arg(model_->Total())); }

std::vector<library::GameId> TLibraryWindow::Chosen() const {
  std::vector<library::GameId> ids;
  QModelIndexList rows = Lista1->selectionModel()->selectedRows();
  std::sort(rows.begin(), rows.end());
  for (const QModelIndex& row : rows)
    if (const library::GameId id = model_->IdAt(row.row()); id != 0) ids.push_back(id);
  return ids;
}

void TLibraryWindow::OpenChosen() {
  const QModelIndex current = Lista1->currentIndex();
  const library::GameId id = model_->IdAt(current.isValid() ? current.row() : -1);
  if (id == 0) return;
  const std::optional<pgn::Game> game = games_.Game(id);
  if (!game) {
    hooks_.ShowError(tr("A partida não pôde ser lida: %1").arg(games_.LastError()));
    return;
  }
  const QString white =
      model_->data(model_->index(current.row(), TLibraryModel::kWhite), Qt::DisplayRole).toString();
  const QString black =
      model_->data(model_->index(current.row(), TLibraryModel::kBlack), Qt::DisplayRole).toString();
  hooks_.OpenGame(*game, tr("Minhas Partidas: %1 - %2").arg(white, black));
}

void TLibraryWindow::DeleteChosen() {
  const std::vector<library::GameId> ids = Chosen();
  if (ids.empty()) return;
  if (!games_.Delete(ids)) {
    hooks_.ShowError(tr("As partidas não puderam ser excluídas: %1").arg(games_.LastError()));
    return;
  }
  deleted_.push_back(ids);
  Desfazer1->setEnabled(true);
  Refresh();
}

void TLibraryWindow::UndoDelete() {
  if (deleted_.empty()) return;
  if (!games_.Undelete(deleted_.back())) {
    hooks_.ShowError(tr("As partidas não puderam ser recuperadas: %1").arg(games_.LastError()));
    return;
  }
  deleted_.pop_back();
  Desfazer1->setEnabled(!deleted_.empty());
  Refresh();
}

void TLibraryWindow::ExportChosen() {
  const std::vector<library::GameId> ids = Chosen();
  if (ids.empty()) return;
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
  QProgressDialog progress(tr("Importando partidas..."), tr("Cancelar"), 0, 0, this);
  progress.setObjectName(QStringLiteral("Progresso1"));
  progress.setWindowModality(Qt::WindowModal);
  progress.setMinimumDuration(300);
  const library::ImportReport report = games_.Import(read.Text, [&progress](int done, int total) {
    progress.setMaximum(total);
    progress.setValue(done);
    return !progress.wasCanceled();
  });
  progress.reset();
  if (report.Outcome == library::ImportOutcome::Failed) {
    hooks_.ShowError(tr("Nenhuma partida foi importada: %1").arg(report.Error));
    return;
  }
  if (report.Outcome == library::ImportOutcome::Cancelled) return;
  Refresh();
  if (report.Refused.empty()) return;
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
  text->setHtml(StatisticsText(games_.Statistics()));
  auto* close = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
  connect(close, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(text);
  layout->addWidget(close);
  dialog.resize(520, 480);
  dialog.exec();
}

void TLibraryWindow::closeEvent(QCloseEvent* event) {
  // What was taken out stays out once the window is gone.
  deleted_.clear();
  Desfazer1->setEnabled(false);
  QWidget::closeEvent(event);
}
