// The return-pickup call sheet over an order of the return-pickup company: an order called twice
// shows 3 calls and its memo without the count; the outcome buttons keep one prefix; "전화걸기"
// dials the number without dashes; a 010 number gets the long message and a landline the short
// one (the fake sender); "닫기" saves the count and the memo behind it, the close box saves nothing.
#include "core/app_context.h"
#include "core/openers/partners.h"
#include "core/services/services.h"
#include "core/system/run_time_libraries.h"
#include "core/ui/window_registry.h"
#include "partners/imports/return_call_sheet_window.h"
#include "partners/registration.h"
#include "support/fake_library.h"
#include "support/scripted_prompts.h"
#include "support/test_db.h"
#include "support/test_main.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace drav;
using namespace drav::test;

class TstReturnCallSheet : public QObject {
  Q_OBJECT
  std::unique_ptr<TestDatabase> tdb_;
  std::unique_ptr<PromptGuard> prompts_;
  std::unique_ptr<QTemporaryDir> dir_;

  struct RecordingTelephone : Telephone {
    QStringList dialled;
    void MakeCall(const QString &number) override { dialled << number; }
  } phone_;

  TfmLotteCustInfo *open(int orderNo) {
    auto *w = dynamic_cast<TfmLotteCustInfo *>(WidgetOf(OpenReturnCallSheet(nullptr, orderNo)));
    if (w) {
      QSignalSpy spy(w, &TfmLotteCustInfo::loaded);
      if (!spy.wait(5000)) return nullptr;
    }
    return w;
  }

 private slots:
  void init() {
    tdb_ = std::make_unique<TestDatabase>();
    QVERIFY(tdb_->isValid());
    prompts_ = std::make_unique<PromptGuard>();
    dir_ = std::make_unique<QTemporaryDir>();
    App().ExeDir = dir_->path() + "/";
    Services().telephone = &phone_;
    RegisterPartnerWindows();
    QVERIFY(tdb_->exec(
        "INSERT INTO q_process_h (f_no, f_icom_no, f_icoms_no, f_s_cust_nm, f_s_tel, f_s_addr_x, f_track_memo,"
        " f_mallName, f_mallOrdNo, f_etc, f_order_memo, f_call_cnt) VALUES"
        " (880020, '6116', '100', '홍길동', '010-1234-5678', '청바지', '1234-5678-9012', '홈쇼핑몰', 'M-1',"
        "  '홈쇼핑몰 문앞(송장번호 1234-5678-9012)', '[2]주소 [2동] 확인', 2),"
        " (880021, '6116', '100', '김영희', '02-333-4444', '가방', '12', '몰', 'M-2', '메모', NULL, NULL)"));
  }
  void cleanup() {
    for (QObject *w : WindowInstances(kReturnCallSheetClass)) delete w;
    Services().telephone = nullptr;
    App().reset();
    prompts_.reset();
    tdb_.reset();
    dir_.reset();
  }

  void callAndSave() {
    QPointer<TfmLotteCustInfo> w = open(880020);
    QVERIFY(w);
    QVERIFY(w->testAttribute(Qt::WA_DeleteOnClose) && (w->windowFlags() & Qt::WindowStaysOnTopHint));
    QCOMPARE(w->shown("고객명/연락처"), QStringLiteral("홍길동 / 010-1234-5678"));
    QCOMPARE(w->shown("쇼핑몰/주문번호"), QStringLiteral("홈쇼핑몰 / M-1"));
    QCOMPARE(w->shown("콜횟수"), QStringLiteral("3"));
    QCOMPARE(w->shown("오더메모"), QStringLiteral("주소 [2동] 확인"));
    w->callClick();
    QCOMPARE(phone_.dialled, QStringList{"01012345678"});
    w->outcomeClick(kOutcomeCarrierCollected);
    w->outcomeClick(kOutcomeReturnCancelled);
    QCOMPARE(w->shown("전달내용"), QStringLiteral("고객반품취소 홈쇼핑몰 문앞(송장번호 1234-5678-9012)"));

    FakeLibrary sender(QStringLiteral(DRAV2_FAKE_MSG_SENDER), App().ExeDir, kDefaultMsgSenderLibrary);
    QVERIFY(sender.ready());
    App().CurUser.f_hp = "010-9999-0000";
    QSignalSpy sent(w.data(), &TfmLotteCustInfo::messageSent);
    w->messageClick();
    QVERIFY(sent.wait(5000));
    QCOMPARE(prompts_->prompts().shown.last().text, QStringLiteral("LMS 메시지를 발송 했습니다."));
    // One long message (the log shows its lines one by one).
    QCOMPARE(sender.log().filter(QRegularExpression("^(LMS|SMS)\\|")).size(), 1);
    QVERIFY(sender.log()[0].startsWith(
        QStringLiteral("LMS|1|01012345678|01099990000|홈쇼핑몰 반품(교환)상품 회수|롯데택배 반품집하 안내")));

    QSignalSpy saved(w.data(), &TfmLotteCustInfo::saved);
    QMetaObject::invokeMethod(w->findChild<QPushButton *>("btnClose"), "click");
    QVERIFY(saved.wait(5000));
    QCOMPARE(saved.first().first().toBool(), true);
    QTRY_VERIFY(w.isNull());
    QCOMPARE(tdb_->scalar("SELECT concat_ws('|', f_call_cnt, f_order_memo, f_etc) FROM q_process_h WHERE f_no = 880020")
                 .toString(),
             QStringLiteral("3|[3]주소 [2동] 확인|고객반품취소 홈쇼핑몰 문앞(송장번호 1234-5678-9012)"));
  }

  // A landline gets the short message with the whole list when it is shorter than four; the
  // close box saves nothing; an order not found shows "0".
  void landlineAndCloseBox() {
    FakeLibrary sender(QStringLiteral(DRAV2_FAKE_MSG_SENDER), App().ExeDir, kDefaultMsgSenderLibrary);
    QVERIFY(sender.ready());
    QPointer<TfmLotteCustInfo> w = open(880021);
    QVERIFY(w);
    QCOMPARE(w->shown("콜횟수"), QStringLiteral("1"));
    App().CurUser.f_hp = "010-9999-0000";
    QSignalSpy sent(w.data(), &TfmLotteCustInfo::messageSent);
    w->messageClick();
    QVERIFY(sent.wait(5000));
    // The short message in its 90-byte parts.
    QCOMPARE(sender.log().filter(QRegularExpression("^LMS\\|")).size(), 0);
    QVERIFY(
        sender.log().first().startsWith("SMS|1|023334444|01099990000|몰에서 구입하신[가방]상품 반품(교환) 수거 안내."));
    QVERIFY(sender.log().last().endsWith("[12]"));
    w->setShown("오더메모", "바뀐 메모");
    w->close();
    QTRY_VERIFY(w.isNull());
    QCOMPARE(tdb_->scalar("SELECT COALESCE(f_order_memo, '-') FROM q_process_h WHERE f_no = 880021").toString(), "-");

    QPointer<TfmLotteCustInfo> none = open(1);
    QVERIFY(none);
    QCOMPARE(none->shown("콜횟수"), QStringLiteral("0"));
    QCOMPARE(none->shown("고객명/연락처"), QString());
  }
};

DRAV2_TEST_MAIN(TstReturnCallSheet)
#include "tst_return_call_sheet.moc"
