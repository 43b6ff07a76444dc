// Option buttons of the order: the handlers' codes and the button states derived from the codes.
#include "core/codes/code_tables.h"
#include "orderentry/logic/order_options.h"
#include "support/scripted_prompts.h"
#include "support/test_main.h"

#include <QtTest>

using namespace drav;

// Makes the enum usable inside a QVariant, which is how QTest::addColumn and QFETCH carry a value
// from the data table to the test. The macro has to stand at global scope and ahead of the first
// use of the type as a column.
Q_DECLARE_METATYPE(drav::VehicleButton)
Q_DECLARE_METATYPE(drav::CardOffer)

namespace {

// Builds a record holding just the given fields; the rest stay unset. The modified mark is cleared
// last, after the setValue calls, so each test starts from a record that counts as unedited.
OrderRecord Order(const QList<QPair<QString, QString>> &values) {
  OrderRecord r;
  for (const auto &v : values) r.setValue(v.first, v.second);
  r.setModified(false);
  return r;
}

// Three tonnage groups: digits "0" and "1", and a letter group "A".
const FreightCodeGroups kFreight = {
    {{"00", "1톤", "카고"}, {"01", "1톤", "탑차"}, {"02", "1톤", "윙바디"}},
    {{"10", "1.4톤", "카고"}, {"12", "1.4톤", "윙바디"}},
    {{"A0", "특수차량", "카고"}, {"A1", "특수차량", "탑차"}},
};

// The redraw's context with the freight codes: partner-locked, own company's document dispatch.
CodeButtonContext Ctx(bool partnerLocked = false, bool documentDispatch = false) {
  // The values are taken by position, so their order must follow the field order of
  // CodeButtonContext. Swapping the two flags would still compile.
  return {partnerLocked, documentDispatch, kFreight};
}

}  // namespace

// Qt Test runs each slot once per row of the slot of the same name ending in _data, or just once
// where there is none. Most slots build a small record, call one handler and compare both the
// rewritten fields and the returned outcome. The redraw tests instead derive button states from
// codes already in the record, which ties the two directions together.
class TstOrderOptions : public QObject {
  Q_OBJECT

 private slots:
  void vehicleButtons_data() {
    // The rows below fill these columns by position: the order before the click, the button
    // pressed, then the order after it. A new column has to be added to every row at the same
    // place.
    QTest::addColumn<QString>("car");
    QTest::addColumn<QString>("carCode");
    QTest::addColumn<VehicleButton>("sender");
    QTest::addColumn<QString>("newCar");
    QTest::addColumn<QString>("newCarCode");
    QTest::addColumn<QString>("permit");
    QTest::addColumn<QString>("caption");  // the toggled button's caption, if any
    using B = VehicleButton;
    // The subway button toggles between two codes: from any other vehicle it starts at 03, then
    // goes 03 to 04 and back to 03. The permit receives the opposite code of the pair, so f_car 03
    // goes with permit 04, and the caption names the new state.
    QTest::newRow("subway from motorcycle") << "00"
                                            << "00" << B::FB203 << "03"
                                            << "00"
                                            << "04"
                                            << "지하철퀵";
    QTest::newRow("subway again") << "03"
                                  << "00" << B::FB203 << "04"
                                  << "00"
                                  << "03"
                                  << "지하철택배";
    QTest::newRow("subway third time") << "04"
                                       << "00" << B::FB203 << "03"
                                       << "00"
                                       << "04"
                                       << "지하철퀵";
    // The motorcycle button toggles in the same way between 00 and 01, but here the permit stays
    // 00 on both sides and only the caption tells them apart.
    QTest::newRow("motorcycle to rack") << "00"
                                        << "00" << B::FB201 << "01"
                                        << "00"
                                        << "00"
                                        << "짐받이";
    QTest::newRow("rack to motorcycle") << "01"
                                        << "00" << B::FB201 << "00"
                                        << "00"
                                        << "00"
                                        << "오토바이";
    // A sub-code belongs to its vehicle. Coming from freight, 12 means nothing as a car size and
    // is reset to 00; the next row starts on a car already, so its size 06 survives the click.
    QTest::newRow("car from freight") << "06"
                                      << "12" << B::FB202 << "02"
                                      << "00"
                                      << "02"
                                      << "";
    QTest::newRow("car keeps its size") << "02"
                                        << "06" << B::FB202 << "02"
                                        << "06"
                                        << "02"
                                        << "";
    QTest::newRow("freight from car") << "02"
                                      << "06" << B::FB206 << "06"
                                      << "00"
                                      << "06"
                                      << "";
    QTest::newRow("freight keeps its code") << "06"
                                            << "12" << B::FB206 << "06"
                                            << "12"
                                            << "06"
                                            << "";
    // Document and proxy runs also drop the old sub-code, and their permit is a code different
    // from f_car itself: 07 gives 02 and 08 gives 03.
    QTest::newRow("document run") << "06"
                                  << "12" << B::FB207 << "07"
                                  << "00"
                                  << "02"
                                  << "";
    QTest::newRow("proxy") << "02"
                           << "01" << B::FB207A << "08"
                           << "00"
                           << "03"
                           << "";
  }
  void vehicleButtons() {
    QFETCH(QString, car);
    QFETCH(QString, carCode);
    QFETCH(VehicleButton, sender);
    // The permit starts at 99, a value no row expects, so a handler that forgets to write it fails
    // in every row.
    OrderRecord r = Order({{"f_car", car}, {"f_car_code", carCode}, {"f_pda_order_permit", "99"}});
    const VehicleOutcome o = VehicleButtonClick(r, sender, kFreight);
    QFETCH(QString, newCar);
    QFETCH(QString, newCarCode);
    QFETCH(QString, permit);
    QFETCH(QString, caption);
    QCOMPARE(r.str("f_car"), newCar);
    QCOMPARE(r.str("f_car_code"), newCarCode);
    QCOMPARE(r.str("f_pda_order_permit"), permit);
    QCOMPARE(o.row.chosen, sender);
    QVERIFY(o.reprice);
    // The caption column is compared for the two toggling buttons only; the empty captions in the
    // other rows are never looked at.
    if (sender == VehicleButton::FB203) QCOMPARE(o.row.fb203Caption, caption);
    if (sender == VehicleButton::FB201) QCOMPARE(o.row.fb201Caption, caption);
    QCOMPARE(o.row.freightOptionsVisible, sender == VehicleButton::FB206);
    // The car list's position is the size code read as a number, so code 06 selects item 6 and the
    // reset code 00 selects item 0.
    if (sender == VehicleButton::FB202) QCOMPARE(o.row.carIndex, newCarCode.toInt());
    if (sender == VehicleButton::FB206) {
      // A new freight order starts on the first tonnage and body; an existing one keeps its lists.
      QCOMPARE(o.row.tonnageIndex, car == "06" ? -1 : 0);
      // On a freight order the tonnage list takes the button's place, which is why the button is
      // hidden and the list is asked to open at once.
      QVERIFY(!o.row.fb206Visible);
      QCOMPARE(o.dropDown, DropDown::TonnageList);
    }
  }

  // One list mixes car sizes and freight tonnages, so the position decides f_car as well as
  // f_car_code. The positions do not follow the codes: item 5 is 5톤 with code 40, item 7 is 3.5톤
  // with code 30, and 승합밴 stands between them as a car. Inserting an item in the middle shifts the
  // meaning of all later ones.
  void carSizes_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("car");
    QTest::addColumn<QString>("carCode");
    QTest::addColumn<QString>("permit");
    QTest::newRow("다마스") << 0 << "02"
                            << "00"
                            << "02";
    QTest::newRow("라보") << 1 << "02"
                          << "01"
                          << "02";
    QTest::newRow("1톤") << 2 << "06"
                         << "00"
                         << "06";
    QTest::newRow("1.4톤") << 3 << "06"
                           << "10"
                           << "06";
    QTest::newRow("5톤") << 5 << "06"
                         << "40"
                         << "06";
    QTest::newRow("승합밴") << 6 << "02"
                            << "06"
                            << "02";
    QTest::newRow("3.5톤") << 7 << "06"
                           << "30"
                           << "06";
    QTest::newRow("8톤") << 8 << "06"
                         << "80"
                         << "06";
  }
  void carSizes() {
    QFETCH(int, index);
    QFETCH(QString, car);
    // Size 03 is expected by no row, so every row proves that the sub-code was really rewritten,
    // even where f_car stays 02.
    OrderRecord r = Order({{"f_car", "02"}, {"f_car_code", "03"}, {"f_box", "02"}});
    const OptionOutcome o = CarSizeChange(r, index);
    QCOMPARE(r.str("f_car"), car);
    QTEST(r.str("f_car_code"), "carCode");
    QTEST(r.str("f_pda_order_permit"), "permit");
    QVERIFY(o.reprice);
    const bool freight = car == "06";
    // Only a change to freight needs the vehicle row (2) drawn again, because other lists then
    // appear. A size within the car type reports -1, no row to redraw.
    QCOMPARE(o.redrawRow, freight ? 2 : -1);
    if (freight && index == 2) {
      // Redrawn as a freight order: tonnage 1톤, freight lists in place of the goods buttons.
      CodeButtonStates st;
      // Each call fills the part of the states that belongs to its row: 2 is the vehicle, 3 the
      // goods. The same st goes through both, so the checks below see them together.
      DeriveCodeButtons(r, 2, Ctx(), st);
      DeriveCodeButtons(r, 3, Ctx(), st);
      QCOMPARE(st.vehicle.chosen, VehicleButton::FB206);
      QCOMPARE(st.vehicle.tonnageIndex, 0);
      QCOMPARE(st.vehicle.fb206Caption, QStringLiteral("1톤"));
      QVERIFY(!st.goodsVisible);
      QVERIFY(st.vehicle.freightOptionsVisible);
    }
  }

  // The steps share one record, and each starts from the code the previous one left, so their
  // order matters.
  void freightLists() {
    // A new tonnage keeps the body of the same kind; a body the group lacks falls back to entry 0.
    OrderRecord r = Order({{"f_car", "06"}, {"f_car_code", "02"}});
    // The body is matched by its name, not by its position: 02 is 윙바디, third in the first group,
    // and the second group has 윙바디 as entry 1, hence code 12. The caption arrives with blanks
    // around it and is trimmed.
    TonnageOutcome t = TonnageChange(r, kFreight, 1, QStringLiteral(" 1.4톤 "), true);
    QCOMPARE(r.str("f_car_code"), QStringLiteral("12"));
    QCOMPARE(t.bodies.items, QStringList({"카고", "윙바디"}));
    QCOMPARE(t.bodies.index, 1);
    QCOMPARE(t.fb206Caption, QStringLiteral("1.4톤"));
    // The last group has no 윙바디, so 12 becomes the group's first entry, A0.
    t = TonnageChange(r, kFreight, 2, QStringLiteral("특수차량"), false);
    QCOMPARE(r.str("f_car_code"), QStringLiteral("A0"));
    QCOMPARE(t.dropDown, DropDown::BodyListCar);
    // A tonnage position of -1, nothing selected, counts as the first group. The record holds A0
    // at this point, yet entry 1 gives 01 and not A1, so the group comes from the argument and not
    // from the stored code.
    QVERIFY(BodyChange(r, kFreight, -1, 1).reprice);
    QCOMPARE(r.str("f_car_code"), QStringLiteral("01"));

    // A letter sub-code finds its own group; an unknown code leaves the lists on their first items.
    CodeButtonStates st;
    r.setValue("f_car_code", "A1");
    DeriveCodeButtons(r, 2, Ctx(), st);
    QCOMPARE(st.vehicle.tonnageIndex, 2);
    QCOMPARE(st.vehicle.bodyIndex, 1);
    r.setValue("f_car_code", "Z9");
    // The states still hold 2 and 1 from the code before, so an unknown code has to set both
    // positions to 0 actively, not just leave them alone.
    DeriveCodeButtons(r, 2, Ctx(), st);
    QCOMPARE(st.vehicle.tonnageIndex, 0);
    QCOMPARE(st.vehicle.bodyIndex, 0);
    const FreightSelection none = SelectFreightCode(kFreight, QStringLiteral("Z9"));
    QCOMPARE(none.group, 0);
    QCOMPARE(none.entry, 0);
    const FreightSelection found = SelectFreightCode(kFreight, QStringLiteral("12"));
    QCOMPARE(found.group, 1);
    QCOMPARE(found.entry, 1);
  }

  void freightOptionDigits() {
    // Every item of every list reads back as itself from five characters.
    const int counts[5] = {7, 5, 11, 7, 6};
    // Only one list is moved off its first item at a time. Reading every item back as itself also
    // proves that no two items of a list share a character.
    for (int list = 0; list < 5; ++list) {
      for (int item = 0; item < counts[list]; ++item) {
        std::array<int, 5> in{};
        in[list] = item;
        const QString code = EncodeCarOption(in);
        QCOMPARE(code.size(), 5);
        QCOMPARE(DecodeCarOption(code), in);
      }
    }
    // The first list is not written as its plain position: item 1 becomes 5 and item 2 becomes 6,
    // while item 3 stays 3 in the example below. The other lists write their position.
    QCOMPARE(EncodeCarOption({1, 2, 3, 4, 5}), QStringLiteral("52345"));
    QCOMPARE(EncodeCarOption({2, 0, 0, 0, 0}), QStringLiteral("60000"));
    OrderRecord r = Order({{"f_car", "06"}});
    // The third list has eleven items, so its position 10 needs a letter to stay one character
    // long: it is written as A.
    const OptionOutcome o = FreightOptionsChange(r, {3, 1, 10, 0, 2});
    QCOMPARE(r.str("f_car_option"), QStringLiteral("31A02"));
    // These options do not enter the price, so neither a new price nor new totals are asked for.
    QVERIFY(!o.reprice && !o.totalsOnly);
  }

  void goodsCountTag_data() {
    QTest::addColumn<QString>("car");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("expected");
    // The goods name comes from f_box and the count from the list. The old tag at the front of the
    // note, 서류3개, is cut off and 사과박스5개초과 put in its place; the operator's own text behind it
    // stays.
    QTest::newRow("replace tag") << "00"
                                 << "03"
                                 << "서류3개 정문 앞"
                                 << "5개초과"
                                 << "사과박스5개초과 정문 앞";
    // A dash, like an empty selection in the next row, removes the old tag without writing a new
    // one.
    QTest::newRow("count none") << "00"
                                << "03"
                                << "서류3개 정문 앞"
                                << "-"
                                << "정문 앞";
    QTest::newRow("no selection") << "00"
                                  << "03"
                                  << "서류3개 정문 앞"
                                  << ""
                                  << "정문 앞";
    // The goods name may itself contain a blank, and the old tag may end in a slash. Both go with
    // the tag, and the rest is joined with one blank.
    QTest::newRow("old long suffix") << "00"
                                     << "02"
                                     << "A4 박스5개초과/정문"
                                     << "1개"
                                     << "짐1개 정문";
    QTest::newRow("tag alone") << "00"
                               << "00"
                               << "짐2개"
                               << "2개"
                               << "서류2개";
    QTest::newRow("no old tag") << "00"
                                << "00"
                                << " 정문 앞 "
                                << "1개"
                                << "서류1개 정문 앞";
    // A goods word alone is not a tag: without a count behind it, it is the operator's text and
    // stays.
    QTest::newRow("goods word, no count") << "00"
                                          << "00"
                                          << "서류 봉투"
                                          << "1개"
                                          << "서류1개 서류 봉투";
    // A count that the list does not offer is not taken for a tag either, so 짐6개 is kept and the
    // new tag goes before it.
    QTest::newRow("count beyond 5") << "00"
                                    << "00"
                                    << "짐6개 정문"
                                    << "1개"
                                    << "서류1개 짐6개 정문";
    QTest::newRow("subway goods") << "03"
                                  << "06"
                                  << "꽃1개 x"
                                  << "2개"
                                  << "케잌2개 x";
    // On a freight order the note is left exactly as it is, even though it starts with something
    // that looks like a tag.
    QTest::newRow("freight untouched") << "06"
                                       << "00"
                                       << "서류3개 정문 앞"
                                       << "1개"
                                       << "서류3개 정문 앞";
  }
  void goodsCountTag() {
    QFETCH(QString, car);
    QFETCH(QString, box);
    QFETCH(QString, note);
    QFETCH(QString, count);
    OrderRecord r = Order({{"f_car", car}, {"f_box", box}, {"f_etc", note}});
    UpdateGoodsCountTag(r, count);
    QTEST(r.str("f_etc"), "expected");
  }

  void payment_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("tag");
    QTest::addColumn<CardOffer>("card");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<bool>("confirmCash");
    QTest::addColumn<QString>("message");
    const CardOffer offered = CardOffer::Offered;
    const CardOffer low = CardOffer::LowBalance;
    const QString lowText = QStringLiteral("충전금이 5만원 미만으로 카드결제를 할 수 없습니다");
    QTest::newRow("cash") << "01" << 0 << offered << "00" << false << false << "";
    // The card offer matters for the card button only: credit is accepted here although the
    // balance is low.
    QTest::newRow("credit") << "00" << 1 << low << "01" << false << false << "";
    QTest::newRow("collect") << "00" << 2 << offered << "02" << false << false << "";
    QTest::newRow("remittance") << "00" << 3 << offered << "03" << false << true << "";
    QTest::newRow("card") << "00" << 4 << offered << "04" << false << false << "";
    QTest::newRow("card refused keeps credit") << "01" << 4 << low << "01" << true << false << lowText;
    // A refusal leaves the old code in place, and the cash confirmation follows the code that
    // remains, not the button pressed. It therefore stays visible for 03.
    QTest::newRow("card refused keeps remittance") << "03" << 4 << low << "03" << true << true << lowText;
    // No card-approval company is said as such, never as a low balance.
    QTest::newRow("no card-approval company")
        << "00" << 4 << CardOffer::NoApprovalCompany << "00" << true << false
        << QStringLiteral("카드결제 승인대행사가 지정되지 않은 회원사입니다. 카드결제를 할 수 없습니다");
    QTest::newRow("not read") << "00" << 4 << CardOffer::Unread << "00" << true << false
                              << QStringLiteral(
                                     "카드결제 가능 여부를 확인하지 못했습니다. 잠시 후 다시 시도해 주십시요.");
  }
  void payment() {
    QFETCH(QString, before);
    QFETCH(int, tag);
    QFETCH(CardOffer, card);
    QFETCH(bool, refused);
    // Must be in place before the click, because it collects the message a refusal shows; the
    // checks below read it from prompts->shown.
    test::PromptGuard prompts;
    OrderRecord r = Order({{"f_payment", before}});
    const PaymentOutcome o = PaymentClick(r, tag, card);
    QTEST(r.str("f_payment"), "after");
    QCOMPARE(o.refused, refused);
    QTEST(o.confirmCashVisible, "confirmCash");
    // An accepted payment kind changes the totals but not the price of the run, and a refused one
    // asks for neither.
    QCOMPARE(o.totalsOnly, !refused);
    QVERIFY(!o.reprice);
    QCOMPARE(prompts->shown.size(), refused ? 1 : 0);
    if (refused) QTEST(prompts->shown.first().text, "message");
    // The payment row drawn from the record agrees with the outcome.
    CodeButtonStates st;
    // Row 4 is the payment row. Deriving it from the record the click has just written catches a
    // handler and a redraw that disagree.
    DeriveCodeButtons(r, 4, Ctx(), st);
    QCOMPARE(st.paymentChosen, r.str("f_payment").toInt());
    QCOMPARE(st.confirmCashVisible, o.confirmCashVisible);
  }

  void tripType_data() {
    QTest::addColumn<int>("tag");
    QTest::addColumn<bool>("carLayout");
    QTest::addColumn<QString>("twoWay");
    QTest::addColumn<bool>("clearVia");
    QTest::addColumn<int>("focus");
    QTest::newRow("one way") << 0 << false << "00" << true << int(FocusTarget::ArrivalArea);
    QTest::newRow("round trip") << 1 << false << "01" << true << int(FocusTarget::ArrivalArea);
    QTest::newRow("round trip, car layout") << 1 << true << "01" << true << int(FocusTarget::ArrivalArea);
    // Only the via button keeps the via texts, since the operator is about to edit them; it moves
    // the focus there.
    QTest::newRow("via") << 2 << false << "00" << false << int(FocusTarget::ViaEdit);
    QTest::newRow("fetch") << 3 << false << "00" << true << int(FocusTarget::StartArea);
    QTest::newRow("other region, car layout") << 4 << true << "00" << true << int(FocusTarget::StartArea);
  }
  void tripType() {
    QFETCH(int, tag);
    QFETCH(bool, carLayout);
    // The order starts as a round trip, so the rows expecting 00 prove that the flag is cleared
    // and not merely left unset.
    OrderRecord r = Order({{"f_order_type", "02"}, {"f_2way_YN", "01"}});
    TripTypeInput in;
    in.tag = tag;
    in.carLayout = carLayout;
    // The two via texts differ, so the check on viaText below shows which side was taken: with
    // this flag false it is the arrival side's 시청.
    in.viaSideStart = false;
    in.startVia = QStringLiteral("강남역");
    in.arrivalVia = QStringLiteral("시청");
    const TripTypeOutcome o = TripTypeClick(r, in);
    QCOMPARE(r.str("f_order_type"), QStringLiteral("0") + QString::number(tag));
    QTEST(r.str("f_2way_YN"), "twoWay");
    QTEST(o.clearViaTexts, "clearVia");
    QTEST(int(o.focus), "focus");
    QCOMPARE(o.redrawRow, 1);
    QVERIFY(o.reprice);
    QCOMPARE(o.roundTripBoxVisible, tag == 4);
    if (tag == 2) QCOMPARE(o.viaText, QStringLiteral("시청"));
    // Fetch and other region turn the direction round, so the plain layout swaps the two address
    // blocks. The car layout does not swap; for other region it runs the contact search instead.
    QCOMPARE(o.swapBlocks, !carLayout && tag >= 3);
    QCOMPARE(o.runContactSearch, carLayout && tag == 4);
  }

  void documentKinds() {
    OrderRecord r = Order({{"f_car", "07"}, {"f_etc", " 택배/빠른등기(익일특급)/3층 "}});
    // The sub-code is the list position followed by 0, so item 1 gives 10. All known kinds at the
    // front of the note are removed, here 택배 and 빠른등기(익일특급), then the trimmed new kind is put
    // first and 3층 stays.
    DocumentKindOutcome o = DocumentKindChange(r, 1, QStringLiteral("퀵 "));
    QCOMPARE(r.str("f_car_code"), QStringLiteral("10"));
    QCOMPARE(r.str("f_etc"), QStringLiteral("퀵/3층"));
    QVERIFY(o.reprice && !o.showPostalPanel);
    o = DocumentKindChange(r, 2, QStringLiteral("우편물"));
    QCOMPARE(r.str("f_car_code"), QStringLiteral("20"));
    QCOMPARE(r.str("f_etc"), QStringLiteral("퀵/3층"));  // written by the postal kind chosen next
    QVERIFY(o.showPostalPanel);
    // The postal kind goes in front of what the note holds by now, so the 퀵 written by the first
    // step is still behind it.
    PostalKindClick(r, QStringLiteral("EMS(특급)"));
    QCOMPARE(r.str("f_etc"), QStringLiteral("EMS(특급)/퀵/3층"));
    QCOMPARE(StripDocumentKind(QStringLiteral("우편물/일반우편/택/a")), QStringLiteral("a"));
  }

  void surchargeKind_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("rapid");
    QTest::addColumn<QString>("night");
    QTest::newRow("-") << 0 << "00"
                       << "00";
    QTest::newRow("급송") << 1 << "01"
                          << "00";
    QTest::newRow("할증") << 2 << "00"
                          << "02";
    QTest::newRow("야간") << 4 << "00"
                          << "01";
    QTest::newRow("심야") << 6 << "00"
                          << "00";
  }
  void surchargeKind() {
    QFETCH(int, index);
    // Both flags start set, because a kind may set one at most: 급송 has to clear the night code, 할증
    // and 야간 the rapid one. The first and last rows clear both.
    OrderRecord r = Order({{"f_rapid_YN", "01"}, {"f_night_YN", "02"}});
    SurchargeKindChange(r, index);
    QTEST(r.str("f_rapid_YN"), "rapid");
    QTEST(r.str("f_night_YN"), "night");
  }

  void buttonsFromCodes() {
    // Empty codes are written back as "00" by the redraw itself.
    OrderRecord r = Order({{"f_reserve", " "},
                           {"f_order_type", ""},
                           {"f_car", "00"},
                           {"f_car_code", ""},
                           {"f_box", ""},
                           {"f_payment", ""},
                           {"f_status", "05"}});
    CodeButtonStates st = DeriveAllCodeButtons(r, Ctx());
    // The redraw writes to the record as well as reading it. A blank counts as empty too, as
    // f_reserve shows.
    for (const char *c : {"f_reserve", "f_order_type", "f_car_code", "f_box", "f_payment"})
      QCOMPARE(r.str(QLatin1String(c)), QStringLiteral("00"));
    QVERIFY(!st.reserveTicked);
    QCOMPARE(st.tripChosen, 0);
    QCOMPARE(st.vehicle.chosen, VehicleButton::FB201);
    QCOMPARE(st.vehicle.fb201Caption, QStringLiteral("오토바이"));
    QCOMPARE(st.goodsChosen, 0);
    QCOMPARE(st.goodsCaptions[1], QStringLiteral("A4 박스"));
    QVERIFY(st.driverDeleteEnabled && st.statusPanelEnabled);

    // A subway order with a goods code of the other list shows 서류 and rewrites the code.
    r = Order({{"f_car", "04"},
               {"f_box", "02"},
               {"f_order_type", "02"},
               {"f_reserve", "01"},
               {"f_calc_type", "02"},
               {"f_status", "00"},
               {"f_wait_cd", "04"},
               {"f_payment", "03"}});
    st = DeriveAllCodeButtons(r, Ctx(true, false));
    // Code 02 exists for a motorcycle but not in the subway's goods list. The redraw falls back to
    // the first button and stores 00, so that record and screen agree.
    QCOMPARE(st.goodsChosen, 0);
    QCOMPARE(r.str("f_box"), QStringLiteral("00"));
    QCOMPARE(st.goodsCaptions[1], QStringLiteral("쇼핑백"));
    // A goods button's position and its code are different things: the fifth subway button carries
    // 8, and code 06 further down is found at position 2.
    QCOMPARE(st.goodsTags[4], 8);
    QCOMPARE(st.vehicle.fb203Caption, QStringLiteral("지하철택배"));
    QCOMPARE(st.tripChosen, 2);
    QCOMPARE(st.roundTripBoxVisible, std::optional<bool>(true));
    QVERIFY(st.reserveTicked && st.smsPanelVisible && st.noFeeChosen);
    QCOMPARE(st.noFeeCaption, QStringLiteral("정산무"));
    QVERIFY(st.statusPanelEnabled);
    QVERIFY(!st.driverDeleteEnabled);  // partner-locked
    QVERIFY(st.confirmCashVisible);
    r.setValue("f_box", "06");
    DeriveCodeButtons(r, 3, Ctx(), st);
    QCOMPARE(st.goodsChosen, 2);  // 케잌

    // Document runs: the own company's document dispatch decides between 문서수발 and 대리.
    r = Order({{"f_car", "07"}, {"f_car_code", "30"}});
    st = DeriveAllCodeButtons(r, Ctx(false, true));
    QCOMPARE(st.vehicle.chosen, VehicleButton::FB207);
    QCOMPARE(st.vehicle.documentKindIndex, 3);
    // The expected value is an optional holding false, which is not equal to an empty optional.
    // The check passes only if the redraw really decides to hide the button.
    QCOMPARE(st.vehicle.fb207AVisible, std::optional<bool>(false));
    st = DeriveAllCodeButtons(r, Ctx(false, false));
    QCOMPARE(st.vehicle.chosen, VehicleButton::FB207A);
    QCOMPARE(st.vehicle.fb207Visible, std::optional<bool>(false));

    // A car order shows its size.
    r = Order({{"f_car", "02"}, {"f_car_code", "x"}});
    st = DeriveAllCodeButtons(r, Ctx());
    QCOMPARE(st.vehicle.chosen, VehicleButton::FB202);
    // A size code that is not a number selects the first size.
    QCOMPARE(st.vehicle.carIndex, 0);
    QVERIFY(st.vehicle.carListVisible && !st.vehicle.dfltListVisible);
  }

  void creditLimit_data() {
    QTest::addColumn<QString>("payment");
    QTest::addColumn<bool>("hasLimit");
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("blinking");
    // The amount left is the limit less the 30000 passed in the test. The warning starts below
    // 20,000: a limit of 50000 leaves exactly 20000 and stays steady, 49999 leaves 19999 and
    // blinks.
    QTest::newRow("20000 left") << "01" << true << qint64(50000) << true << "신용한도 20,000" << false;
    QTest::newRow("19999 left") << "03" << true << qint64(49999) << true << "신용한도 19,999" << true;
    // A limit of 0 is a real limit and counts as exceeded; only hasLimit says that there is none,
    // and then nothing is shown whatever the number.
    QTest::newRow("limit 0") << "01" << true << qint64(0) << true << "신용한도 초과" << true;
    QTest::newRow("over") << "01" << true << qint64(29999) << true << "신용한도 초과" << true;
    QTest::newRow("cash") << "00" << true << qint64(50000) << false << "" << false;
    QTest::newRow("no limit") << "01" << false << qint64(50000) << false << "" << false;
  }
  void creditLimit() {
    QFETCH(QString, payment);
    QFETCH(bool, hasLimit);
    QFETCH(qint64, limit);
    const CreditLimitDisplay d = CreditLimitFor(payment, hasLimit, limit, 30000);
    QTEST(d.shown, "shown");
    QTEST(d.text, "text");
    QTEST(d.blinking, "blinking");
  }
};

// The class with Q_OBJECT is defined in this .cpp, so its generated moc code has to be included
// after it; without that its meta-object would be undefined at link time.
DRAV2_TEST_MAIN(TstOrderOptions)
#include "tst_order_options.moc"
