#pragma once
// Tframe_SelectAddrCD: the address-code popup. A host moves pan_ADD into one of its panels
// (Prepare) and runs SearchAddr or SearchDong with the text of its address or area edit; a single
// hit comes back to the host at once, several are shown in the grid for a pick, which the popup
// writes into the host (AddrCodeHost). A road row asks for its building number, looked up in the
// road register; without one the typed text is taken with the placeholder area code.
#include "core/address/addr_search.h"
#include "core/db/connection.h"

#include <QAbstractTableModel>
#include <QObject>
#include <QPoint>
#include <QPointer>

#include <memory>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QWidget;

namespace drav {

class AddrCodeHost;

// Colours of the map-coordinate buttons: coordinates known, and none.
inline const QColor kColorEditFocus(255, 255, 164);
inline const QColor kColorEditNormal(239, 239, 239);

// The grid's rows: three shown columns, every value of a row as a role.
class AddrRowModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  enum Role { CodeRole = Qt::UserRole + 1, DongNameRole, RoadCodeRole, BldgNoRole, KindRole };
  using QAbstractTableModel::QAbstractTableModel;
  int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(rows_.size()); }
  int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : 3; }
  QVariant data(const QModelIndex &index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  void setRows(const QList<AddrRow> &rows);
  const AddrRow &row(int r) const { return rows_.at(r); }

 private:
  QList<AddrRow> rows_;
};

// The connections the popup reads: the dong tables (DRAVDB_Frame), the road register
// (DRAVDB_Frame2) and the building-number look-up (DRAVDB_Func2).
struct AddrConnections {
  DbConnection *frame = nullptr;
  DbConnection *road = nullptr;
  DbConnection *func2 = nullptr;
};
// Those of the main data module.
AddrConnections DataModuleAddrConnections();

class Tframe_SelectAddrCD : public QObject {
  Q_OBJECT

 public:
  Tframe_SelectAddrCD(QWidget *owner, const AddrConnections &db);
  ~Tframe_SelectAddrCD() override;

  QFrame *pan_ADD = nullptr;
  QPushButton *FlatButton16 = nullptr;  // close
  QPushButton *FlatButton28 = nullptr;  // "신주소 검색"
  QPushButton *FlatButton1 = nullptr;   // "구주소+신주소"
  QWidget *FlatPanel94 = nullptr;
  QTableView *AdvStringGrid1 = nullptr;
  QLabel *Label1 = nullptr;
  QLineEdit *Edit1 = nullptr;    // building number
  QFrame *FlatPanel1 = nullptr;  // confirmation without building number
  QPushButton *Button1 = nullptr;
  QLineEdit *Edit_Search = nullptr;
  QPushButton *FlatButton_Search = nullptr;
  AddrRowModel *model = nullptr;

  // Lights the mode buttons from the setting "신주소 우선 검색"; hides the confirmation.
  void ShowSearchMode(bool newAddressFirst);
  // The hosting protocol before a search: pan_ADD into `panel` at `at`, the building-number entry
  // hidden, the popup's heights reset, the host (and its mode) set, brought to the front.
  void Prepare(QWidget *panel, QPoint at, AddrCodeHost *host, bool hideModeButtons = false);

  bool SearchAddr(const QString &text, const QString &areaSqlList, const QString &areaStarList, QString &code,
                  QString &dong, QString &addrText, bool autoPick);
  bool SearchDong(const QString &text, QString &code, QString &dongName, QString &addrText, QString &sido,
                  QString &gugun, QString &dong, bool autoPick);

  // Keeps a host for as long as the popup lives (the one given before is let go); returns it.
  AddrCodeHost *adoptHost(std::unique_ptr<AddrCodeHost> host);

  bool newAddressMode() const { return newMode_; }
  int resultKind() const { return resultKind_; }
  AddrCodeHost *host() const { return host_; }

  // The handlers (also reached by the tests).
  void selectRow(int row);  // a click on a data row
  void pickRow(int row);    // a double click or Enter on a data row
  void Edit1Enter();        // Enter in the building-number entry
  void Button1Click();      // "Yes(Enter)": without building number
  void Button1Escape();     // Esc on the confirmation
  void modeButtonClick(QPushButton *button);
  void hidePopup();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void build(QWidget *owner);
  void paintModeButtons();
  void showBuildingEntry(const AddrRow &r, bool keepNumber);
  void showRows(const QList<AddrRow> &rows);
  void showEmptyGrid();
  void writeCoordinates(double lon, double lat, bool known);
  void finishPick();

  AddrConnections db_;
  AddrCodeHost *host_ = nullptr;
  std::unique_ptr<AddrCodeHost> ownedHost_;
  QPointer<QFrame> panel_;  // pan_ADD, unless the host's panel took it down with it
  int resultKind_ = 0;
  QString roadCode_;
  QString bldgMainNo_;
  bool newMode_ = false;
  QString searchText_;
  QString areaSqlList_;
  QString areaStarList_;
  QList<AddrRow> taken_;  // the row the last SearchAddr took
};

}  // namespace drav
