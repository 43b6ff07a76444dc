// "주선사별 DNIS 설정": the dialled numbers of the logged-in call centre, added, changed and deleted
// through the window; rows of other call centres are left alone.
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTableView>
#include "support/test_main.h"

#include <QtTest>

#include "core/app_context.h"
#include "core/db/query.h"
#include "settings/dnis/dnis_set_window.h"
#include "support/scripted_prompts.h"
#include "support/test_db.h"

using namespace drav;
using namespace drav::test;

namespace {

// ComKey is the two codes joined, so "2001" and "100" give "2001100", the seven characters that
// open each choice in the combo box.
TCom_Info company(const QString &com, const QString &coms, const QString &name) {
  TCom_Info c;
  c.f_com_no = com;
  c.f_coms_no = coms;
  c.ComKey = com + coms;
  c.f_com_nm = name;
  return c;
}

// Members are destroyed in reverse order of declaration: the window goes first, while the prompt
// guard and the database it was used with still exist.
struct Fixture {
  TestDatabase tdb;
  PromptGuard prompts;
  std::unique_ptr<Tfrm_DRAV2_dnisSet> w;

  Fixture() {
    App().reset();
    // The entry with empty codes stands for all companies. It must not become a choice, so these
    // four entries leave three in the combo box.
    App().ComInfoList = {company("2001", "100", "한빛콜센터"), company("", "", "--전체--"),
                         company("1001", "100", "번개퀵서비스"), company("3001", "100", "다온퀵")};
    // Another call centre has the same dialled number as one of 2001's.
    tdb.exec(
        QStringLiteral("INSERT INTO q_cid_dnis (f_call_grp_no, f_call_com_no, f_call_coms_no, f_com_no, f_coms_no,"
                       " f_com_nm, f_dnis_num, f_com_telnum) VALUES"
                       " (1, '4001', '100', '1001', '100', '번개퀵서비스', '0215885001', '02-555-1001')"));
    // Group 1 and call centre 2001/100 are the values add() later expects in the f_call_ columns
    // of a new row. The 4001 row is stored before this, so the first read already has to leave it
    // out.
    w = std::make_unique<Tfrm_DRAV2_dnisSet>(nullptr, 1, QStringLiteral("2001"), QStringLiteral("100"));
    // The unique_ptr owns the window; deletion on close would destroy it a second time.
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    w->show();
  }
  QStringList shownNumbers() const {
    QStringList n;
    for (const TDnisRow &r : w->rows()) n << r.dnisNum;
    return n;
  }
  // Only fills the fields; nothing is stored until btn_addClick or btn_modClick. Text that is not
  // in the list is taken by setCurrentText only when the combo box is editable, which the "free
  // text" and "short key" cases depend on.
  void enter(const QString &choice, const QString &dnis, const QString &tel) {
    w->ComboBox_Com->setCurrentText(choice);
    w->Edit_Dnis->setText(dnis);
    w->Edit_ComTel->setText(tel);
  }
  // The condition is pasted into the SQL as it stands, and the values bind to its question marks.
  // It counts over all call centres, so "true" gives the size of the whole table.
  int count(const QString &where, const QVariantList &values = {}) {
    return tdb.scalar(QStringLiteral("SELECT count(*) FROM q_cid_dnis WHERE ") + where, values).toInt();
  }
};

}  // namespace

class TstDnisSet : public QObject {
  Q_OBJECT
 private slots:
  void showsTheCallCentresRows() {
    Fixture f;
    QCOMPARE(f.w->windowTitle(), QStringLiteral("주선사별 DNIS 설정"));
    QCOMPARE(f.shownNumbers(), (QStringList{"0215885001", "0215885002", "0215885003"}));
    QCOMPARE(f.w->ComboBox_Com->count(), 3);
    QCOMPARE(f.w->ComboBox_Com->itemText(0), QStringLiteral("2001100 한빛콜센터"));
    QCOMPARE(f.w->ComboBox_Com->itemText(2), QStringLiteral("3001100 다온퀵"));

    // A row click puts its company and numbers into the fields.
    f.w->Grid_DnisClick(1);
    QCOMPARE(f.w->ComboBox_Com->currentText(), QStringLiteral("3001100 다온퀵"));
    QCOMPARE(f.w->Edit_Dnis->text(), QStringLiteral("0215885002"));
    QCOMPARE(f.w->Edit_ComTel->text(), QStringLiteral("02-333-3001"));

    // A second window of another call centre shows only its own row.
    Tfrm_DRAV2_dnisSet other(nullptr, 1, QStringLiteral("4001"), QStringLiteral("100"));
    // Both windows are open on the same table; the single row expected here is the one the fixture
    // inserted for 4001.
    other.show();
    QCOMPARE(other.rows().size(), 1);
    QCOMPARE(f.w->rows().size(), 3);
    QVERIFY(f.prompts->shown.isEmpty());
  }

  // Each case is an entry and whether it may be saved: the choice needs a seven-character key and
  // the number at least four characters once trimmed.
  void add_data() {
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("dnis");
    QTest::addColumn<bool>("saved");
    QTest::newRow("company and number") << "1001100 번개퀵서비스"
                                        << " 0215885009 " << true;
    QTest::newRow("number of 4") << "3001100 다온퀵"
                                 << "1234" << true;
    QTest::newRow("number of 3") << "3001100 다온퀵"
                                 << "123" << false;
    // Seven characters long as typed but three after trimming, so a length check made before the
    // trim would let it through.
    QTest::newRow("3 characters in blanks") << "3001100 다온퀵"
                                            << "  123  " << false;
    QTest::newRow("free text") << "번개퀵"
                               << "0215885009" << false;
    // The key has six digits, so the first seven characters are "300110" and a blank; counting
    // characters alone would not reject it.
    QTest::newRow("short key") << "300110 다온퀵"
                               << "0215885009" << false;
  }
  void add() {
    QFETCH(QString, choice);
    QFETCH(QString, dnis);
    QFETCH(bool, saved);
    Fixture f;
    const int before = f.count(QStringLiteral("true"));
    f.enter(choice, dnis, QStringLiteral("02-555-1009"));
    f.w->btn_addClick();
    QCOMPARE(f.count(QStringLiteral("true")), before + (saved ? 1 : 0));
    // A refused entry is dropped silently, and a saved one is not announced either.
    QVERIFY(f.prompts->shown.isEmpty());
    if (!saved) return;
    const TDnisRow r = f.w->rows().last();
    QCOMPARE(f.w->currentRow(), f.w->rows().size() - 1);
    // In "1001100 번개퀵서비스" characters 0 to 6 are the key, 7 is the blank and the name starts at 8.
    QCOMPARE(r.comNo + r.comsNo, choice.left(7));
    QCOMPARE(r.comNm, choice.mid(8));
    QCOMPARE(r.dnisNum, dnis.trimmed());  // kept as the look-up of incoming calls compares it
    QCOMPARE(r.comTelnum, QStringLiteral("02-555-1009"));
    // Looking the row up by the idx the window holds proves that the shown row and the stored one
    // are the same.
    QCOMPARE(f.count(QStringLiteral("f_idx = ? AND f_call_grp_no = 1 AND f_call_com_no = '2001'"
                                    " AND f_call_coms_no = '100'"),
                     {r.idx}),
             1);
  }

  void modifyChangesTheCurrentRowOnly() {
    Fixture f;
    // The click comes before enter() because it loads the row's own values into the fields and
    // would overwrite the new ones.
    f.w->Grid_DnisClick(0);
    f.enter(QStringLiteral("3001100 다온퀵"), QStringLiteral("0215880000"), QStringLiteral("02-333-3009"));
    f.w->btn_modClick();
    QCOMPARE(f.shownNumbers(), (QStringList{"0215880000", "0215885002", "0215885003"}));
    QCOMPARE(f.count(QStringLiteral("f_dnis_num = '0215880000' AND f_com_no = '3001' AND f_com_nm = '다온퀵'"
                                    " AND f_com_telnum = '02-333-3009' AND f_call_com_no = '2001'")),
             1);
    // The other call centre's row with the old number is unchanged.
    QCOMPARE(f.count(QStringLiteral("f_dnis_num = '0215885001' AND f_call_com_no = '4001' AND f_com_no = '1001'")), 1);

    // Entries that may not be saved change nothing.
    f.enter(QStringLiteral("3001100 다온퀵"), QStringLiteral("12"), QString());
    f.w->btn_modClick();
    QCOMPARE(f.shownNumbers().first(), QStringLiteral("0215880000"));
  }

  void deleteAsksFirst() {
    Fixture f;
    f.w->Grid_DnisClick(0);
    // The answer has to be queued before the click, since the prompt is answered from this queue
    // while btn_delClick runs.
    f.prompts->answers.enqueue(PromptAnswer::Cancel);
    f.w->btn_delClick();
    QCOMPARE(f.shownNumbers().size(), 3);
    f.prompts->answers.enqueue(PromptAnswer::Yes);
    f.w->btn_delClick();
    QCOMPARE(f.shownNumbers(), (QStringList{"0215885002", "0215885003"}));
    // One question for each press, the cancelled one included.
    QCOMPARE(f.prompts->shown.size(), 2);
    QCOMPARE(f.prompts->shown.at(0).kind, PromptKind::YesCancel);
    QCOMPARE(f.prompts->shown.at(0).text, QStringLiteral("정말 삭제하시겠습니까?"));
    QCOMPARE(f.count(QStringLiteral("f_dnis_num = '0215885001'")), 1);  // the other centre's
  }

  void databaseErrorIsShownAndNothingWritten() {
    Fixture f;
    // NOT VALID leaves rows already stored unchecked but still applies to new ones. The entry
    // below passes the window's own checks, as the same company and number do in add(), so the
    // refusal comes from the database.
    QVERIFY(
        f.tdb.exec(QStringLiteral("ALTER TABLE q_cid_dnis ADD CONSTRAINT no_new_rows CHECK (f_dnis_num <> '0215885009')"
                                  " NOT VALID")));
    f.enter(QStringLiteral("1001100 번개퀵서비스"), QStringLiteral("0215885009"), QString());
    f.w->btn_addClick();
    QCOMPARE(f.prompts->shown.size(), 1);
    QCOMPARE(f.prompts->shown.at(0).kind, PromptKind::Error);
    QCOMPARE(f.count(QStringLiteral("f_dnis_num = '0215885009'")), 0);
    // The refused row must not stay behind in the list either.
    QCOMPARE(f.w->rows().size(), 3);
  }
};

DRAV2_TEST_MAIN(TstDnisSet)
#include "tst_dnis_set.moc"
