#pragma once
// What the shell's call handling reaches in the subsystems above it: the look-ups that identify
// an incoming call, the received-call log, and the dialled-number set-up window. src/app fills
// these at start. A look-up slot that is empty counts as a miss; an empty log slot gives call
// number 0; an empty window slot opens nothing.
#include <QString>

#include <functional>

class QWidget;

namespace drav {

class DbConnection;

struct CallHooks {
  // The member company of a call centre's dialled number; empty when none.
  std::function<QString(DbConnection &db, const QString &callComNo, const QString &dnis)> dnisCompany;
  // A registered driver calling from the number.
  std::function<bool(DbConnection &db, QString &drvNo, QString &drvId, QString &drvName, const QString &callerNo)>
      findDriverByCid;
  // A customer of the company by mobile or telephone number.
  std::function<bool(DbConnection &db, QString &custNo, QString &custName, const QString &callerNo,
                     const QString &comNo)>
      findCustomerByPhone;
  // A customer of the company by one of its extra numbers (q_tel_h).
  std::function<bool(DbConnection &db, QString &custNo, QString &custName, QString &marker, const QString &callerNo,
                     const QString &comNo)>
      findCustomerByExtraTel;
  // The latest current order whose driver telephone is the number.
  std::function<bool(DbConnection &db, const QString &drvPhone, QString &drvNo, QString &drvId, QString &drvName,
                     int &orderNo)>
      findLastOrderByDriverTel;
  // Appends a received call to the log; the new call number, 0 when none.
  std::function<int(DbConnection &db, const QString &company, const QString &line, const QString &callerNo,
                    const QString &dialled, const QString &dialled2, int customerNo, const QString &customerName,
                    int driverNo, const QString &driverId, const QString &driverName)>
      appendInboundCall;
  // The window "주선사별 DNIS 설정" of the logged-in call centre (owner: the main window).
  std::function<void(QWidget *owner, int grpNo, const QString &comNo, const QString &comsNo)> showDnisSet;
};

CallHooks &CallHookSlots();

}  // namespace drav
