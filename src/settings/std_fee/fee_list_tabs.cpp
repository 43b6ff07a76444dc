/*
 * Builds two lookup tabs that pair input widgets with ListReader reads, whose rows go into a
 * ListModel. In the applied-fee tab a picked dong leaves its name in the field and its code in
 * startCode_ or endCode_; a search sends the codes, and a clicked row writes names and codes back.
 * In the tariff tab a chosen province starts the terminal read, whose completion chooses the first
 * terminal and so starts the tariff read. A failed read empties its list, and each reader runs one
 * read at a time.
 */
#include "settings/std_fee/fee_list_tabs.h"

#include "core/db/connection.h"
#include "core/db/list_query.h"
#include "settings/std_fee/fee_area_picker.h"
#include "ui/grid_export.h"
#include "ui/pick_list.h"
#include "ui/widget_build.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace drav {

// `db` is kept by reference and `picker` as a bare pointer, so both must outlive the tab; the
// company is copied.
AppliedFeeTab::AppliedFeeTab(QWidget *parent, const FeeCompany &company, const DbConnection &db, FeeAreaPicker *picker)
    : QWidget(parent), company_(company), db_(db), picker_(picker) {
  setObjectName(QStringLiteral("TabSheet3"));
  reader_ = new ListReader(QStringLiteral("AppliedFeeList"), this);
  // Only names and the amount are columns. The dong codes clickRow() needs are taken from the rows
  // by field name, so the statement has to keep returning f_s_dong_cd and f_e_dong_cd although no
  // column shows them.
  model_ = new ListModel(
      {{.field = QStringLiteral("f_s_pos"), .caption = QStringLiteral("출발지"), .width = 200},
       {.field = QStringLiteral("f_e_pos"), .caption = QStringLiteral("도착지"), .width = 200},
       {.field = QStringLiteral("f_aply_amt"),
        .caption = QStringLiteral("적용요금"),
        .width = 90,
        .align = Qt::AlignRight | Qt::AlignVCenter,
        .display =
            [](const ListRowView &r) { return ThousandsText(r.value(QStringLiteral("f_aply_amt")).toLongLong()); }}},
      this);
  auto *root = new QVBoxLayout(this);
  root->setContentsMargins(4, 4, 4, 4);
  auto *grid = new QGridLayout;
  grid->addWidget(ui::label("Label1", QStringLiteral("회사명"), this), 0, 0);
  customer_ = ui::make<QLineEdit>("ed_Customer", this);
  grid->addWidget(customer_, 0, 1, 1, 3);
  grid->addWidget(ui::label("Label2", QStringLiteral("출발지"), this), 1, 0);
  start_ = ui::make<QLineEdit>("ed_Start", this);
  grid->addWidget(start_, 1, 1);
  grid->addWidget(ui::label("Label3", QStringLiteral("도착지"), this), 1, 2);
  end_ = ui::make<QLineEdit>("ed_End", this);
  grid->addWidget(end_, 1, 3);
  root->addLayout(grid);
  auto *buttons = new QHBoxLayout;
  search_ = ui::button("btn_Search", QStringLiteral("검색"), this, buttons);
  excel_ = ui::button("btn_Excel", QStringLiteral("EXCEL"), this, buttons);
  buttons->addStretch(1);
  root->addLayout(buttons);
  list_ = ui::make<QTableView>("grd_Applied", this);
  ui::pickList(list_, model_);
  for (int c = 0; c < model_->columns().size(); ++c) list_->setColumnWidth(c, model_->columns()[c].width);
  root->addWidget(list_, 1);

  // No `cleared` callback here: unlike the two area fields, the customer's name has no code behind
  // it.
  InstallFeeFieldKeys(customer_, [this] { start_->setFocus(); });
  // search() sends startCode_ and not the text, so a pick stores both, and the double click that
  // empties the field drops the code as well. Focus then moves on, which lets the keyboard lead
  // from origin to destination to the search button.
  InstallFeeFieldKeys(
      start_,
      [this] {
        picker_->open(start_, [this](const FeeArea &a) {
          startCode_ = a.code;
          start_->setText(a.dong);
          end_->setFocus();
        });
      },
      [this] { startCode_.clear(); });
  InstallFeeFieldKeys(
      end_,
      [this] {
        picker_->open(end_, [this](const FeeArea &a) {
          endCode_ = a.code;
          end_->setText(a.dong);
          search_->setFocus();
        });
      },
      [this] { endCode_.clear(); });
  connect(search_, &QPushButton::clicked, this, &AppliedFeeTab::search);
  connect(excel_, &QPushButton::clicked, this, &AppliedFeeTab::exportList);
  connect(list_, &QTableView::clicked, this, [this](const QModelIndex &i) { clickRow(i.row()); });
  connect(reader_, &ListReader::busyChanged, this, [this](bool busy) { search_->setEnabled(!busy); });
  // A failed read shows an empty list, not the previous search's rows. The signal comes after the
  // rows are set, so a listener can already use rowCount().
  connect(reader_, &ListReader::finished, this, [this](bool ok, const QString &) {
    model_->setRows(ok ? reader_->rows() : ListRows());
    emit searched();
  });
}

bool AppliedFeeTab::busy() const { return reader_->busy(); }
int AppliedFeeTab::rowCount() const { return model_->rowCount(); }

// Returns silently when the customer's name is too short or a read is running; the busy test is
// needed besides the disabled button because search() is public and can be called directly.
void AppliedFeeTab::search() {
  const QString name = customer_->text().trimmed();
  if (!FeeSearchTextLongEnough(name) || reader_->busy()) return;
  // Text deleted by hand does not reach the double-click callback, so a code left from an earlier
  // pick is dropped here before it gets into the statement.
  if (start_->text().trimmed().isEmpty()) startCode_.clear();
  if (end_->text().trimmed().isEmpty()) endCode_.clear();
  reader_->start(db_, AppliedFeeListStatement({company_, name, startCode_, endCode_}, db_.dialect()));
}

// Turns a listed route into the next search's origin and destination. Names and codes are set
// together, as a pick does, and the customer's name stays as typed.
void AppliedFeeTab::clickRow(int row) {
  if (row < 0 || row >= model_->rowCount()) return;
  const ListRows &rows = model_->rows();
  start_->setText(rows.text(row, QStringLiteral("f_s_pos")));
  startCode_ = rows.text(row, QStringLiteral("f_s_dong_cd")).trimmed();
  end_->setText(rows.text(row, QStringLiteral("f_e_pos")));
  endCode_ = rows.text(row, QStringLiteral("f_e_dong_cd")).trimmed();
}

void AppliedFeeTab::exportList() { ExportGridXls(list_, QStringLiteral("MV-S91-2")); }

TariffTab::TariffTab(QWidget *parent, const DbConnection &db) : QWidget(parent), db_(db) {
  setObjectName(QStringLiteral("TabSheet5"));
  terminalReader_ = new ListReader(QStringLiteral("TerminalList"), this);
  tariffReader_ = new ListReader(QStringLiteral("TariffList"), this);
  tariffs_ = new ListModel(
      {{.field = QStringLiteral("f_terminal_to"), .caption = QStringLiteral("도착터미널"), .width = 130},
       {.field = QStringLiteral("f_amt"),
        .caption = QStringLiteral("요금"),
        .width = 80,
        .align = Qt::AlignRight | Qt::AlignVCenter,
        .display = [](const ListRowView &r) { return ThousandsText(r.value(QStringLiteral("f_amt")).toLongLong()); }}},
      this);
  auto *root = new QHBoxLayout(this);
  root->setContentsMargins(4, 4, 4, 4);
  provinces_ = ui::make<QListWidget>("lst_Province", this);
  provinces_->addItems(TariffProvinces());
  provinces_->setFixedWidth(70);
  root->addWidget(provinces_);
  terminals_ = ui::make<QListWidget>("lst_Terminal", this);
  terminals_->setFixedWidth(130);
  root->addWidget(terminals_);
  auto *right = new QVBoxLayout;
  tariffList_ = ui::make<QTableView>("grd_Tariff", this);
  ui::pickList(tariffList_, tariffs_);
  tariffList_->setColumnWidth(0, 130);
  right->addWidget(tariffList_, 1);
  for (const QString &note :
       {QStringLiteral("기본요금 기준(추가시 요금부과)"), QStringLiteral("-크기: 35x25x20(라면박스)"),
        QStringLiteral(" , 최대: 120x180x65"), QStringLiteral("-무게: 10Kg(최대적재무게 30Kg)")})
    ui::label("lbl_Note", note, this, right);
  root->addLayout(right, 1);

  // currentRowChanged also answers keyboard moves, and it passes -1 when a list loses its current
  // row; the range checks in both slots turn that away.
  connect(provinces_, &QListWidget::currentRowChanged, this, &TariffTab::chooseProvince);
  connect(terminals_, &QListWidget::currentRowChanged, this, &TariffTab::chooseTerminal);
  connect(terminalReader_, &ListReader::finished, this, [this](bool ok, const QString &) {
    // Clearing, filling and setting the current row would each be able to fire currentRowChanged
    // and start a tariff read. With the list's signals blocked, the one read is started by the
    // explicit chooseTerminal(0) below.
    const QSignalBlocker quiet(terminals_);
    terminals_->clear();
    const ListRows &rows = terminalReader_->rows();
    // `ok` in the loop condition makes a failed read add nothing, so it ends in the same empty
    // branch as a province without terminals.
    for (int r = 0; ok && r < rows.size(); ++r) terminals_->addItem(rows.text(r, QStringLiteral("f_terminal_from")));
    if (terminals_->count() > 0) {
      terminals_->setCurrentRow(0);
      chooseTerminal(0);
    } else {
      // No tariff read follows here, so the old tariff is removed and listed() is emitted now;
      // otherwise it comes when the tariff read finishes.
      tariffs_->setRows(ListRows());
      emit listed();
    }
  });
  connect(tariffReader_, &ListReader::finished, this, [this](bool ok, const QString &) {
    tariffs_->setRows(ok ? tariffReader_->rows() : ListRows());
    emit listed();
  });
}

bool TariffTab::busy() const { return terminalReader_->busy() || tariffReader_->busy(); }
int TariffTab::terminalCount() const { return terminals_->count(); }
int TariffTab::tariffCount() const { return tariffs_->rowCount(); }

// Serves both a click, where the list's row already equals `index`, and a direct call, where it
// may not.
void TariffTab::chooseProvince(int index) {
  const QStringList provinces = TariffProvinces();
  if (index < 0 || index >= provinces.size() || terminalReader_->busy()) return;
  // chooseTerminal() takes the province from the list's current row, so a direct call has to move
  // it. For a call with 2 while row 0 is current, the row moves with signals blocked, and only the
  // read below starts instead of a second call through currentRowChanged.
  if (provinces_->currentRow() != index) {
    const QSignalBlocker quiet(provinces_);
    provinces_->setCurrentRow(index);
  }
  terminalReader_->start(db_, TerminalListStatement(provinces[index], db_.dialect()));
}

void TariffTab::chooseTerminal(int index) {
  if (index < 0 || index >= terminals_->count() || tariffReader_->busy()) return;
  // value() gives an empty string for row -1, where operator[] would be out of range.
  const QString province = TariffProvinces().value(provinces_->currentRow());
  tariffReader_->start(db_, TariffListStatement(province, terminals_->item(index)->text(), db_.dialect()));
}

}  // namespace drav
