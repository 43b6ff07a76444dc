#include "people/logic/customer_list.h"
#include "core/codes/code_tables.h"

#include "people/logic/driver_search.h"

namespace drav {

namespace {

// The code categories of the list's names.
constexpr int kCatLedger = 8;
constexpr int kCatGrades = 15;

const QString kNormalCustomer = QStringLiteral("00");
const QString kDormant = QStringLiteral("01");

// The fields the list reads, in order. The password is never read: its column shows a mask.
const QStringList kListFields = {
    QStringLiteral("f_cust_no"),   QStringLiteral("f_group_code"),    QStringLiteral("F_payment_cd"),
    QStringLiteral("f_cust_nm"),   QStringLiteral("f_cust_part"),     QStringLiteral("f_cust_name"),
    QStringLiteral("f_cust_tel"),  QStringLiteral("f_cust_xtel"),     QStringLiteral("f_cust_hp"),
    QStringLiteral("f_cust_ID"),   QStringLiteral("f_s_point"),       QStringLiteral("f_pic_pos"),
    QStringLiteral("f_address"),   QStringLiteral("f_addr_ext"),      QStringLiteral("f_spec"),
    QStringLiteral("F_jangbu_cd"), QStringLiteral("F_int_YN"),        QStringLiteral("F_cust_grade"),
    QStringLiteral("f_status"),    QStringLiteral("f_last_ord_date"), QStringLiteral("f_lat"),
    QStringLiteral("f_lon"),       QStringLiteral("f_c_cust_no"),     QStringLiteral("f_DRV_add_rate"),
    QStringLiteral("F_home_page"), QStringLiteral("f_com_no"),        QStringLiteral("f_coms_no"),
    QStringLiteral("f_group_cd")};

QString ContainsPattern(const QString &s) { return QLatin1Char('%') + Dialect::likeLiteral(s) + QLatin1Char('%'); }
QString BeginsPattern(const QString &s) { return Dialect::likeLiteral(s) + QLatin1Char('%'); }

// "(c.a LIKE ? OR c.b LIKE ? ...)" with the same pattern for each column.
void AddAnyLike(SqlTerms &t, const Dialect &d, const QStringList &columns, const QString &pattern) {
  QStringList ors;
  QVariantList values;
  for (const QString &c : columns) {
    ors << d.like(QStringLiteral("c.") + c);
    values << pattern;
  }
  t.add(QLatin1Char('(') + ors.join(QStringLiteral(" OR ")) + QLatin1Char(')'), values);
}

QStringList NumberedCopies(const QString &column, int count) {
  QStringList names{column};
  for (int i = 1; i <= count; ++i) names << column + QLatin1Char('_') + QString::number(i);
  return names;
}

SqlTerms FilterTerms(const CustomerListRequest &r, const Dialect &d) {
  SqlTerms t;
  const QString text = r.text.trimmed();
  if (!text.isEmpty()) {
    switch (r.kind) {
      case CustomerListKind::Name:
        AddAnyLike(t, d, NumberedCopies(QStringLiteral("f_cust_nm"), 9), ContainsPattern(text));
        break;
      case CustomerListKind::Part:
        AddAnyLike(t, d, NumberedCopies(QStringLiteral("f_cust_part"), 4), ContainsPattern(text));
        break;
      case CustomerListKind::Tel:
        AddAnyLike(t, d, NumberedCopies(QStringLiteral("f_cust_tel"), 2), BeginsPattern(text));
        break;
      case CustomerListKind::Hp:
        AddAnyLike(t, d, NumberedCopies(QStringLiteral("f_cust_hp"), 2), BeginsPattern(text));
        break;
      case CustomerListKind::Number:
        t.add(d.like(QStringLiteral("CAST(c.f_cust_no AS VARCHAR(12))")), {BeginsPattern(text)});
        break;
      case CustomerListKind::GroupCode: t.add(d.like(QStringLiteral("c.f_group_code")), {BeginsPattern(text)}); break;
      case CustomerListKind::InDate: t.add(QStringLiteral("c.f_in_date = ?"), {text}); break;
      case CustomerListKind::Id: t.add(d.like(QStringLiteral("c.f_cust_ID")), {BeginsPattern(text)}); break;
    }
  }
  const QString user = r.user.trimmed();
  if (!user.isEmpty()) t.add(d.like(QStringLiteral("c.f_cust_name")), {ContainsPattern(user)});
  const QString part = r.part.trimmed();
  if (!part.isEmpty()) AddAnyLike(t, d, NumberedCopies(QStringLiteral("f_cust_part"), 4), ContainsPattern(part));
  const QString address = r.address.trimmed();
  if (!address.isEmpty()) t.add(d.like(QStringLiteral("c.f_address")), {ContainsPattern(address)});
  switch (r.customerClass) {
    case CustomerClass::All: t.add(QStringLiteral("c.f_status = ?"), {kNormalCustomer}); break;
    case CustomerClass::Credit:
      t.add(QStringLiteral("c.F_payment_cd = ? AND c.f_status = ?"), {QStringLiteral("01"), kNormalCustomer});
      break;
    case CustomerClass::Cash:
      t.add(QStringLiteral("c.F_payment_cd = ? AND c.f_status = ?"), {QStringLiteral("00"), kNormalCustomer});
      break;
    case CustomerClass::Phone:
      t.add(QStringLiteral("c.F_int_YN = ? AND c.f_status = ?"), {QStringLiteral("00"), kNormalCustomer});
      break;
    case CustomerClass::Internet:
      t.add(QStringLiteral("c.F_int_YN = ? AND c.f_status = ?"), {QStringLiteral("01"), kNormalCustomer});
      break;
    case CustomerClass::Dormant: t.add(QStringLiteral("c.f_status = ?"), {kDormant}); break;
  }
  if (r.idle)
    t.add(QStringLiteral("c.f_in_date < ? AND c.f_last_ord_date = ?"),
          {IdleCutOff(r.today, r.months).toString(QStringLiteral("yyyy-MM-dd")), customer_list::kNeverOrdered});
  return t;
}

double Number(const ListRowView &row, const QString &field) {
  bool ok = false;
  const double v = row.value(field).toDouble(&ok);
  return ok ? v : 0.0;
}

}  // namespace

bool CustomerListSearchAllowed(const CustomerListRequest &r) {
  return !r.text.trimmed().isEmpty() || !r.part.trimmed().isEmpty() || !r.user.trimmed().isEmpty() || r.idle;
}

QDate IdleCutOff(const QDate &today, int months) {
  if (!today.isValid()) return {};
  const QDate firstOfBack = QDate(today.year(), today.month(), 1).addMonths(-months);
  const QDate afterBack = firstOfBack.addMonths(1);
  if (today.day() == today.daysInMonth()) return afterBack;
  if (today.day() < firstOfBack.daysInMonth()) return QDate(firstOfBack.year(), firstOfBack.month(), today.day() + 1);
  return afterBack;
}

ListStatement CustomerListStatement(const CustomerListRequest &r, const Dialect &d) {
  SqlTerms where = DriverScopeTerms(r.companies, QStringLiteral("c"));
  const SqlTerms filter = FilterTerms(r, d);
  where.sql += filter.sql;
  where.values += filter.values;
  QStringList select;
  for (const QString &f : kListFields) select << QStringLiteral("c.") + f;
  ListStatement s;
  s.label = QStringLiteral("frm_DRAV_S6.set_QRY4");
  s.fields = kListFields;
  s.values = where.values;
  s.sql = QStringLiteral("SELECT ") + select.join(QStringLiteral(", ")) + QStringLiteral(" FROM q_customer c") +
          d.noLock() + QStringLiteral(" WHERE 1 = 1") + where.sql +
          QStringLiteral(" ORDER BY c.f_group_cd, c.f_group_level, c.f_groups_cd, c.f_cust_part, c.f_cust_nm");
  return s;
}

ListStatement CustomerCountStatement(const CompanyScope &companies) {
  const SqlTerms where = DriverScopeTerms(companies, QStringLiteral("c"));
  ListStatement s;
  s.label = QStringLiteral("frm_DRAV_S6.CustCount");
  s.fields = {QStringLiteral("n")};
  s.values = where.values;
  // No lock hint: the count is one aggregate read, and PostgreSQL takes none anyway.
  s.sql = QStringLiteral("SELECT COUNT(*) AS n FROM q_customer c WHERE 1 = 1") + where.sql;
  return s;
}

ListStatement CouponReceiverStatement(const QString &comNo, const QString &comsNo, const QString &text) {
  const QString t = text.trimmed();
  bool isNumber = !t.isEmpty();
  for (const QChar c : t)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) isNumber = false;
  bool ok = false;
  const int number = t.toInt(&ok);
  isNumber = isNumber && ok && number > 0;
  ListStatement s;
  s.label = QStringLiteral("frm_DRAV_S6.CouponReceiver");
  s.fields = {QStringLiteral("f_cust_no"), QStringLiteral("f_cust_name"), QStringLiteral("f_cust_nm"),
              QStringLiteral("f_group_code")};
  s.sql = QStringLiteral(
              "SELECT f_cust_no, f_cust_name, f_cust_nm, f_group_code FROM q_customer"
              " WHERE f_com_no = ? AND f_coms_no = ? AND ") +
          (isNumber ? QStringLiteral("f_cust_no = ?") : QStringLiteral("f_cust_name = ?")) +
          QStringLiteral(" ORDER BY f_cust_no");
  s.values = {comNo, comsNo, isNumber ? QVariant(number) : QVariant(t)};
  return s;
}

bool HasCoordinates(double lat, double lon) { return lat >= 1 && lon >= 1; }

QVector<ListColumn> CustomerListColumns(const CodeTable &codes) {
  const auto name = [codes](int category, const QString &field) {
    return [codes, category, field](const ListRowView &row) {
      return CodeName(codes, category, row.text(field).trimmed());
    };
  };
  QVector<ListColumn> cols;
  const auto add = [&cols](const QString &field, const QString &caption, int width, bool hidden = false) {
    ListColumn c;
    c.field = field;
    c.caption = caption;
    c.width = width;
    c.hidden = hidden;
    cols << c;
    return static_cast<int>(cols.size()) - 1;
  };
  add(QStringLiteral("f_row"), QString(), 0, true);  // 0: the row indicator (the grid's own)
  add(QStringLiteral("f_cust_no"), QStringLiteral("고객번호"), 62);
  add(QStringLiteral("f_group_code"), QStringLiteral("그룹코드"), 70);
  cols[add(QStringLiteral("f_25"), QStringLiteral("결제"), 40)].display =
      name(kCatCustomerPayments, QStringLiteral("F_payment_cd"));
  add(QStringLiteral("f_cust_nm"), QStringLiteral("회사명"), 130);
  add(QStringLiteral("f_cust_part"), QStringLiteral("부서"), 90);
  add(QStringLiteral("f_cust_name"), QStringLiteral("사용자"), 70);
  add(QStringLiteral("f_cust_tel"), QStringLiteral("전화"), 96);
  add(QStringLiteral("f_cust_xtel"), QStringLiteral("내선"), 40);
  add(QStringLiteral("f_cust_hp"), QStringLiteral("휴대전화"), 96);
  add(QStringLiteral("f_cust_ID"), QStringLiteral("ID"), 60);
  cols[add(QStringLiteral("f_cust_PW"), QStringLiteral("PW"), 60)].display = [](const ListRowView &) {
    return QStringLiteral("********");
  };
  add(QStringLiteral("f_s_point"), QStringLiteral("기준동"), 70);
  add(QStringLiteral("f_pic_pos"), QStringLiteral("픽업지"), 70);
  add(QStringLiteral("f_address"), QStringLiteral("주소"), 180);
  add(QStringLiteral("f_addr_ext"), QStringLiteral("약도설명"), 120);
  add(QStringLiteral("f_spec"), QStringLiteral("업체특징"), 120);
  cols[add(QStringLiteral("f_08"), QStringLiteral("장부구분"), 60)].display =
      name(kCatLedger, QStringLiteral("F_jangbu_cd"));
  cols[add(QStringLiteral("f_24"), QStringLiteral("주문형태"), 60)].display =
      name(kCatOrderMethods, QStringLiteral("F_int_YN"));
  cols[add(QStringLiteral("f_15"), QStringLiteral("고객등급"), 60)].display =
      name(kCatGrades, QStringLiteral("F_cust_grade"));
  add(QStringLiteral("f_status"), QStringLiteral("고객상태"), 56);
  add(QStringLiteral("f_last_ord_date"), QString(), 0, true);
  add(QStringLiteral("f_lat"), QString(), 0, true);
  add(QStringLiteral("f_lon"), QString(), 0, true);
  add(QStringLiteral("f_c_cust_no"), QString(), 0, true);
  add(QStringLiteral("f_DRV_add_rate"), QStringLiteral("기사 가중률"), 70);
  add(QStringLiteral("F_home_page"), QStringLiteral("홈페이지"), 120);
  add(QStringLiteral("f_com_no"), QString(), 0, true);
  add(QStringLiteral("f_coms_no"), QString(), 0, true);

  for (int i = 0; i < cols.size(); ++i) {
    cols[i].colours = [i, codes](const ListRowView &row) {
      CellColours c;
      if (row.text(QStringLiteral("f_status")).trimmed() != kNormalCustomer &&
          !row.value(QStringLiteral("f_cust_no")).isNull())
        c.background = Qt::yellow;
      if (i == 3) {
        const bool credit = CodeName(codes, kCatCustomerPayments, row.text(QStringLiteral("F_payment_cd")).trimmed()) ==
                            QStringLiteral("신용");
        c.text = credit ? QColor(Qt::red) : QColor(Qt::black);
        return c;
      }
      if (row.text(QStringLiteral("f_last_ord_date")).trimmed() == customer_list::kNeverOrdered) {
        c.text = QColor(0xDD, 0x00, 0x6F);
      } else if (i == 4) {
        c.text = Qt::blue;
      } else if (i == 6) {
        c.text = QColor(0x00, 0x00, 0x80);
      } else if (i == 1 && !HasCoordinates(Number(row, customer_list::kLat), Number(row, customer_list::kLon))) {
        c.text = Qt::blue;
      }
      return c;
    };
  }
  return cols;
}

}  // namespace drav
