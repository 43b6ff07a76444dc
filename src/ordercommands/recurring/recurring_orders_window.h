#pragma once
// "정기배송 오더 관리" (Tfrm_DRAV2_S01): the recurring orders of one company, searched by customer,
// start or arrival. From a definition the operator changes its weekdays, activation, expiry, copy
// time, remarks, wait mode and fixed driver, deletes it, opens its source order, or exports the
// list. Shown maximised in the main window's work area, one at a time; the sub-menu opens it.
#include "core/db/connection.h"
#include "core/types/records.h"
#include "core/ui/window_api.h"
#include "ordercommands/logic/times/recurring_orders.h"
#include "shell/main/docked_register.h"

#include <QAbstractTableModel>
#include <QWidget>

#include <array>

class QAction;
class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableView;
class QTimeEdit;

namespace drav {

// The list's rows with the cell colours of the wait mode, the weekdays and the activation.
class CopyOrderModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  enum Column {
    kOrdNo,
    kTodayNo,  // the source order's daily number, as the board shows it
    kSunday,   // .. kSaturday = kSunday + 6
    kUse = kSunday + 7,
    kDateTo,
    kCopyTime,
    kCustNo,
    kCustNm,
    kStart,
    kArrival,
    kPart,
    kCustName,
    kTel,
    kIcomNm,
    kMemo,
    kMode,
    kPerUser,
    kColumnCount
  };
  using QAbstractTableModel::QAbstractTableModel;
  int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(rows_.size()); }
  int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : kColumnCount; }
  QVariant data(const QModelIndex &index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  void setRows(QVector<CopyOrderRow> rows);
  const QVector<CopyOrderRow> &rows() const { return rows_; }

 private:
  QVector<CopyOrderRow> rows_;
};

class Tfrm_DRAV2_S01 : public QWidget, public DockedRegister, public WindowApi {
  Q_OBJECT
 public:
  QWidget *asWidget() override { return this; }
  explicit Tfrm_DRAV2_S01(QWidget *owner);

  // The company whose definitions are listed (taken before each LoadCopyOrders by the opener).
  void setCompany(const TCom_Info &company) { company_ = company; }
  const TCom_Info &company() const { return company_; }
  // DockedRegister: a definition is open in the edit panel.
  bool recordEditing() const override;

  // (Re)loads the list with the search; errors leave the previous list.
  void LoadCopyOrders();

  // The popup's commands, on the selected row.
  void N2Click();
  void N3Click();
  void N1Click();
  // "엑셀": true when the workbook was written.
  bool XiButton1Click();
  // "저장" and "취소" of the edit panel.
  void XiButton7Click();
  void XiButton3Click();
  // The wait mode chosen in the edit panel.
  void ModeChanged(int index);
  // The driver ID box clicked: "직권대기" chosen and the driver search shown.
  void OpenDriverSearch();
  void SearchDrivers();
  // A driver of the search taken as the fixed driver.
  void PickDriver(int row);
  // Where the popup opens: only over a data row of a non-empty list.
  bool popupAllowed() const;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  // The search bar.
  QComboBox *cb_SearchField = nullptr;  // 고객(사)명, 출발지, 도착지
  QLineEdit *edt_Search = nullptr;
  QPushButton *XiButton2 = nullptr;       // "검색"
  QPushButton *XiButton1 = nullptr;       // "엑셀"
  QPushButton *XiButton_Close = nullptr;  // "닫기"
  QLabel *lbl_Count = nullptr;            // "cnt : n"
  QTableView *DBAdvGrid1 = nullptr;
  CopyOrderModel *model = nullptr;
  QMenu *PopupMenu1 = nullptr;
  QAction *N2 = nullptr;  // "수정(Edit)"
  QAction *N3 = nullptr;  // "삭제(Delete)"
  QAction *N1 = nullptr;  // "원본 오더 확인"

  // The edit panel "정기배송 오더 설정 변경".
  QFrame *pan_edit = nullptr;
  QLabel *lbl_EditOrder = nullptr;
  std::array<QComboBox *, 7> cb_Day{};  // 일 .. 토
  QComboBox *cb_Use = nullptr;          // 적용
  QDateEdit *dt_DateTo = nullptr;
  QTimeEdit *dt_CopyTime = nullptr;
  QComboBox *cb_Mode = nullptr;      // 미배차, 그룹대기, 공유대기, 직권대기
  QLineEdit *edt_DrvId = nullptr;    // the fixed driver's user ID; a click searches drivers
  QLineEdit *edt_DrvName = nullptr;  // his name, " - ", company-branch
  QLineEdit *edt_Memo = nullptr;     // 적요
  QLabel *lbl_Start = nullptr;
  QLabel *lbl_Arrival = nullptr;
  QPushButton *btn_Source = nullptr;     // "원본오더보기"
  QPushButton *XiButton7 = nullptr;      // "저장"
  QPushButton *XiButton3 = nullptr;      // "취소"
  QPushButton *btn_EditClose = nullptr;  // the panel's close button

  // The driver search panel "기사 검색".
  QFrame *pan_DrvSearch = nullptr;
  QLineEdit *edt_DrvSearch = nullptr;
  QTableView *grd_Drivers = nullptr;
  QPushButton *btn_DrvSearchClose = nullptr;

  const CopyOrderRow *selectedRow() const;
  void endEdit();
  void colourFlags();
  void setDirectBoxColour(bool direct);

  DbConnection DRAVDB{QStringLiteral("DRAVDB")};
  TCom_Info company_;
  CopyOrderRow edit_;  // the definition in the edit panel
  QVector<CopyOrderDriver> drivers_;
};

void RegisterRecurringOrdersWindow();

}  // namespace drav
