/*
 * Reads one company's row from q_company and q_init_val and spreads it over the shared state
 * behind Shell() and App(). Colours, the order flag and the minutes are gathered in a local
 * BoardSettings and stored in one assignment; the multi-open flag and the sound paths follow one
 * by one. Nothing is written before a row has been fetched.
 */
#include "shell/logic/board/board_settings.h"

#include "core/app_context.h"
#include "core/db/query.h"
#include "core/db/tables/company_tables.h"
#include "shell/logic/dispatch/alert_sound.h"
#include "shell/logic/shell_context.h"

#include <QDir>

namespace drav {

bool LoadBoardSettings(DbConnection &db, const QString &comNo, const QString &comsNo) {
  DbQuery q(db, QStringLiteral("LoadBoardSettings"));
  const Dialect d = db.dialect();
  // No condition links the two tables, so the company key is tested on each and bound twice; the
  // one arg() call fills both %1 marks.
  const QString sql = QStringLiteral(
                          "SELECT aa.f_multi_open_YN, bb.f_color1, bb.f_color2, bb.f_color3, bb.f_color4, bb.f_color5,"
                          " bb.f_etcord_color, bb.f_dly_color1, bb.f_dly_color2, bb.f_dly_color3,"
                          " bb.f_int_beep1, bb.f_int_beep2, bb.f_drv_beep, bb.f_ext_beep, bb.f_order_trans_YN,"
                          " bb.f_all2GRP_min, bb.f_Jasa2all_min, bb.f_Jasa2SG_min"
                          " FROM q_company aa%1, q_init_val bb%1"
                          " WHERE aa.f_com_no = ? AND aa.f_coms_no = ? AND bb.f_com_no = ? AND bb.f_coms_no = ?")
                          .arg(d.noLock());
  // A query that finds no row also ends here, with the previous settings kept.
  if (!q.exec(sql, {comNo, comsNo, comNo, comsNo}) || !q.next()) return false;

  BoardSettings s;
  // Columns count from 1, the array from 0: f_color1 goes to order[0], f_color5 to order[4].
  for (int i = 0; i < 5; ++i) s.colours.order[i] = q.str(QStringLiteral("f_color%1").arg(i + 1)).trimmed();
  s.colours.etcOrder = q.str(QInitVal::f_etcord_color.name).trimmed();
  for (int i = 0; i < 3; ++i) s.colours.delay[i] = q.str(QStringLiteral("f_dly_color%1").arg(i + 1)).trimmed();
  s.orderTransYN = q.str(QInitVal::f_order_trans_YN.name).trimmed() == QLatin1String("01");
  s.all2GrpMin = q.str(QInitVal::f_all2GRP_min.name).trimmed();
  s.jasa2AllMin = q.str(QInitVal::f_Jasa2all_min.name).trimmed();
  s.jasa2SgMin = q.str(QInitVal::f_Jasa2SG_min.name).trimmed();
  Shell().CurBoardSettings = s;
  App().MultiOpenYN = q.str(QCompany::f_multi_open_YN.name).trimmed() == QLatin1String("01");

  const QString media =
      QDir(App().ExeDir.isEmpty() ? QStringLiteral(".") : App().ExeDir).filePath(QStringLiteral("media"));
  const char *beeps[] = {"f_int_beep1", "f_int_beep2", "f_drv_beep", "f_ext_beep"};
  for (int i = 0; i < 4; ++i) {
    const QString file = q.str(QLatin1String(beeps[i])).trimmed();
    // filePath returns an absolute name unchanged; only a relative one lands in the media folder.
    if (!file.isEmpty()) Shell().BeepFiles[i] = QDir(media).filePath(file);
  }
  return false;
}

}  // namespace drav
