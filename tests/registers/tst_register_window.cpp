// The register window base with the edits its columns declare (line, combo, check box) over a
// code table keyed by its code: a row shown in the edits, entries written as typed values, a
// changed key keeping its row selected, and delete moving to the row that took its place.
#include "registers/register_window.h"
#include "support/scripted_prompts.h"
#include "support/test_db.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

TableDef Codes() {
  return TableDef{
      .table = QStringLiteral("t_reg_codes"),
      .columns = {{.name = QStringLiteral("f_code"),
                   .label = QStringLiteral("코드"),
                   .edit = EditKind::Line,
                   .maxLength = 4,
                   .editName = QStringLiteral("Edit_Code")},
                  {.name = QStringLiteral("f_kind"), .label = QStringLiteral("구분"), .edit = EditKind::Combo},
                  {.name = QStringLiteral("f_use"),
                   .type = ColumnType::Int,
                   .label = QStringLiteral("사용"),
                   .edit = EditKind::Check}},
      .keys = {QStringLiteral("f_code")},
      .scope = {QStringLiteral("f_com_no")},
      .orderBy = QStringLiteral("f_code"),
  };
}

struct Fixture {
  TestDatabase tdb;
  PromptGuard prompts;
  std::unique_ptr<RegisterWindow> w;
  Fixture() {
    tdb.exec(
        QStringLiteral("CREATE TABLE t_reg_codes (f_com_no varchar(4) NOT NULL, f_code varchar(4) NOT NULL,"
                       " f_kind varchar(10), f_use integer DEFAULT 0, PRIMARY KEY (f_com_no, f_code))"));
    tdb.exec(
        QStringLiteral("INSERT INTO t_reg_codes VALUES ('1001', 'A1', '일반 ', 1), ('1001', 'B1', '특송', 0),"
                       " ('1001', 'C1', '일반', 0), ('2001', 'A1', '타사', 1)"));
    w = std::make_unique<RegisterWindow>(nullptr, Codes(), QVariantList{QStringLiteral("1001")},
                                         QStringLiteral("DRAVDB_codes"), QStringLiteral("Tfrm_codes"));
    w->show();
  }
  QLineEdit *code() { return w->lineEdit(QStringLiteral("f_code")); }
  QComboBox *kind() { return w->comboBox(QStringLiteral("f_kind")); }
  QCheckBox *use() { return w->checkBox(QStringLiteral("f_use")); }
  QString rows(const QString &com = QStringLiteral("1001")) {
    return tdb
        .scalar(QStringLiteral("SELECT string_agg(concat_ws('/', f_code, f_kind, f_use), ' ' ORDER BY f_code)"
                               " FROM t_reg_codes WHERE f_com_no = ?"),
                {com})
        .toString();
  }
};

}  // namespace

class TstRegisterWindow : public QObject {
  Q_OBJECT
 private slots:
  void editsFollowTheDeclaration() {
    Fixture f;
    QCOMPARE(f.w->model().rowCount(), 3);
    QVERIFY(f.code() && f.kind() && f.use());
    QCOMPARE(f.code()->objectName(), QStringLiteral("Edit_Code"));
    QCOMPARE(f.code()->maxLength(), 4);
    QVERIFY(!f.w->lineEdit(QStringLiteral("f_kind")));  // a combo box, not a line edit
    QCOMPARE(f.w->currentRow(), -1);

    f.w->rowClicked(0);
    QCOMPARE(f.code()->text(), QStringLiteral("A1"));
    QCOMPARE(f.kind()->currentText(), QStringLiteral("일반"));  // trimmed
    QVERIFY(f.use()->isChecked());

    // Added from the edits with the check box as 1/0, in the window's scope only.
    f.code()->setText(QStringLiteral(" D1 "));
    f.kind()->setCurrentText(QStringLiteral("특송"));
    f.use()->setChecked(false);
    f.w->addClicked();
    QCOMPARE(f.rows(), QStringLiteral("A1/일반 /1 B1/특송/0 C1/일반/0 D1/특송/0"));
    QCOMPARE(f.rows(QStringLiteral("2001")), QStringLiteral("A1/타사/1"));
    QCOMPARE(f.w->currentRow(), 3);
    QVERIFY(f.prompts->shown.isEmpty());

    // A database error (a code taken) is shown; nothing changes.
    f.code()->setText(QStringLiteral("B1"));
    f.w->addClicked();
    QCOMPARE(f.prompts->shown.size(), 1);
    QCOMPARE(f.prompts->shown.at(0).kind, PromptKind::Error);
    QCOMPARE(f.rows(), QStringLiteral("A1/일반 /1 B1/특송/0 C1/일반/0 D1/특송/0"));
  }

  void changedKeyStaysSelectedAndDeleteMovesOn() {
    Fixture f;
    f.w->rowClicked(0);
    f.code()->setText(QStringLiteral("Z1"));
    f.w->changeClicked();
    QCOMPARE(f.rows(), QStringLiteral("B1/특송/0 C1/일반/0 Z1/일반/1"));
    QCOMPARE(f.rows(QStringLiteral("2001")), QStringLiteral("A1/타사/1"));
    QCOMPARE(f.w->currentRow(), 2);
    QCOMPARE(f.w->model().value(2, QStringLiteral("f_code")).toString(), QStringLiteral("Z1"));

    f.w->rowClicked(1);
    f.prompts->answers.enqueue(PromptAnswer::Yes);
    f.w->deleteClicked();
    QCOMPARE(f.rows(), QStringLiteral("B1/특송/0 Z1/일반/1"));
    QCOMPARE(f.w->currentRow(), 1);  // the row that took its place
    f.prompts->answers.enqueue(PromptAnswer::Yes);
    f.w->deleteClicked();
    QCOMPARE(f.w->currentRow(), 0);  // the last row went: the one before it
    f.w->rowClicked(0);
    f.prompts->answers.enqueue(PromptAnswer::Yes);
    f.w->deleteClicked();
    QCOMPARE(f.w->model().rowCount(), 0);
    QCOMPARE(f.w->currentRow(), -1);
    f.w->deleteClicked();  // nothing selected: nothing asked
    QCOMPARE(f.prompts->shown.size(), 3);
  }
};

DRAV2_TEST_MAIN(TstRegisterWindow)
#include "tst_register_window.moc"
