/*
 * Finds a company whose business data still needs confirming, loads that data, checks it and
 * writes it back. FindUncheckedCompany gives an index into the caller's list, LoadCompanyCheckData
 * fills a CompanyCheckData from that entry, CompanyCheckRefusal judges the edited copy, and
 * StoreCompanyCheckData saves it with the confirmation time. Storing does not check anything
 * itself, so the caller must ask for the refusal first. The stored time and registration name are
 * what keep the company from being found again.
 */
#include "core/company/company_check.h"

#include "core/clock.h"
#include "core/db/query.h"
#include "core/db/tables/company_tables.h"
#include "core/text/cp949.h"
#include "core/text/id_numbers.h"

namespace drav {

namespace {

// Removes the plain space character wherever it stands, also between digits; hyphens and tabs
// stay.
QString withoutSpaces(QString text) {
  text.remove(QLatin1Char(' '));
  return text;
}

}  // namespace

int FindUncheckedCompany(DbConnection &db, const QVector<TCom_Info> &companies) {
  for (int i = 0; i < companies.size(); ++i) {
    const TCom_Info &c = companies[i];
    const QString comNo = c.f_com_no.str();
    if (comNo == QLatin1String("-") || comNo.size() != 4) continue;
    DbQuery q(db, QStringLiteral("FindUncheckedCompany"));
    if (!q.exec(QStringLiteral("SELECT f_com_no FROM q_company%1 WHERE f_grp_no = ? AND f_com_no = ? AND f_coms_no = ?"
                               " AND (f_datacheck_date IS NULL OR f_VAT_com_name IS NULL OR f_VAT_com_name = '')")
                    .arg(q.dialect().noLock()),
                {c.f_grp_no, comNo, c.f_coms_no.str()}))
      return -9;
    // The search stops at the first match, so later companies wait for another call.
    if (q.next()) return i;
    // next() returning false can mean no row or a failed fetch; ok() separates the two, so an
    // error is not taken for a confirmed company.
    if (!q.ok()) return -9;
  }
  return -9;
}

bool LoadCompanyCheckData(DbConnection &db, const TCom_Info &company, CompanyCheckData &out) {
  DbQuery q(db, QStringLiteral("LoadCompanyInfo"));
  if (!q.exec(QStringLiteral("SELECT f_com_nm, f_VAT_com_name, f_boss, f_ssno, f_b_ssno, f_tel, f_area, f_area_cd,"
                             " f_address FROM q_company%1 WHERE f_grp_no = ? AND f_com_no = ? AND f_coms_no = ?")
                  .arg(q.dialect().noLock()),
              {company.f_grp_no, company.f_com_no.str(), company.f_coms_no.str()}) ||
      !q.next())
    return false;
  // Filled in a local copy and assigned at the end, so `out` stays as it was when the row cannot
  // be read.
  CompanyCheckData d;
  d.grpNo = company.f_grp_no;
  d.comNo = company.f_com_no.str();
  d.comsNo = company.f_coms_no.str();
  d.comName = q.str(QCompany::f_com_nm.name).trimmed();
  d.vatName = q.str(QCompany::f_VAT_com_name.name).trimmed();
  // The fallback becomes permanent on saving, because StoreCompanyCheckData writes vatName to
  // f_VAT_com_name.
  if (d.vatName.isEmpty()) d.vatName = d.comName;
  d.boss = q.str(QCompany::f_boss.name).trimmed();
  d.businessNo = q.str(QCompany::f_ssno.name).trimmed();
  d.secondNo = q.str(QCompany::f_b_ssno.name).trimmed();
  d.tel = q.str(QCompany::f_tel.name).trimmed();
  d.areaName = q.str(QCompany::f_area.name).trimmed();
  d.areaCode = q.str(QCompany::f_area_cd.name).trimmed();
  d.address = q.str(QCompany::f_address.name).trimmed();
  out = d;
  return true;
}

QString CompanyCheckRefusal(const CompanyCheckData &d) {
  // The checks run in a fixed order and the first failure decides the message. A length of 3 is
  // refused and 4 is the first to pass.
  if (Cp949Length(d.vatName.trimmed()) <= 3) return QStringLiteral("회사명이 잘못되었습니다");
  if (Cp949Length(d.boss.trimmed()) <= 3) return QStringLiteral("대표자명이 잘못되었습니다");
  if (!CheckBusinessNo(withoutSpaces(d.businessNo))) return QStringLiteral("사업자등록번호가 잘못되었습니다");
  const QString second = withoutSpaces(d.secondNo);
  // Either kind of number is enough; the refusal needs both checks to fail.
  if (!CheckResidentNo(second) && !CheckCorporateNo(second))
    return QStringLiteral("주민등록번호 또는 법인등록번호가 잘못되었습니다");
  if (DigitsAndSign(d.tel).size() <= 7) return QStringLiteral("전화번호(지역번호포함)가 잘못되었습니다");
  if (d.areaCode.trimmed().isEmpty() || d.areaName.trimmed().isEmpty())
    return QStringLiteral("기준동이 잘못되었습니다");
  if (Cp949Length(d.address.trimmed()) <= 9) return QStringLiteral("주소가 잘못되었습니다");
  return {};
}

bool StoreCompanyCheckData(DbConnection &db, const CompanyCheckData &d) {
  DbQuery q(db, QStringLiteral("SaveCompanyInfo"));
  // The group, company and branch numbers pick the row, so they must still be the ones
  // LoadCompanyCheckData put there.
  return q.exec(
      QStringLiteral("UPDATE q_company SET f_VAT_com_name = ?, f_boss = ?, f_ssno = ?, f_b_ssno = ?, f_tel = ?,"
                     " f_area = ?, f_area_cd = ?, f_address = ?, f_datacheck_date = ?"
                     " WHERE f_grp_no = ? AND f_com_no = ? AND f_coms_no = ?"),
      {d.vatName, d.boss, withoutSpaces(d.businessNo), withoutSpaces(d.secondNo), d.tel, d.areaName, d.areaCode,
       d.address, Clock::now(), d.grpNo, d.comNo, d.comsNo});
}

QString MaskedResidentNo(const QString &number) {
  const QString digits = DigitsAndSign(number);
  // A number that passes both checks counts as a resident number and is masked.
  if (digits.size() != 13 || (CheckCorporateNo(number) && !CheckResidentNo(number))) return number;
  QString shown = number.left(7);
  // The stars keep the text's length: "9001011234567" is shown as "9001011" and six stars.
  shown += QString(number.size() - 7, QLatin1Char('*'));
  return shown;
}

}  // namespace drav
