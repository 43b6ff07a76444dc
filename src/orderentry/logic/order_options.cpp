/*
 * Translates between the code columns of an order and the state of the option buttons, in both
 * directions. DeriveCodeButtons reads the codes of one row into CodeButtonStates; the click and
 * change functions write codes into the record and return an outcome telling the caller what to
 * show, redraw or price again. They touch no widgets themselves, though PaymentClick shows a
 * message. An outcome's redrawRow is the row number to hand back to DeriveCodeButtons. In a
 * freight code the first character selects the tonnage group and the second the body.
 */
#include "orderentry/logic/order_options.h"

#include "core/codes/code_tables.h"
#include "core/company/balances.h"
#include "core/db/tables/order_tables.h"
#include "core/ui/prompt.h"

#include <QLocale>

namespace drav {

namespace {

const QString k00 = QStringLiteral("00");

// The code of a column, written back as "00" when it is empty.
QString NormalisedCode(OrderRecord &r, const char *column) {
  // Deriving can change the order: an empty column is filled in the record itself. This is why the
  // derive functions need a record they may write to.
  const QString c = r.code(column);
  if (!c.isEmpty()) return c;
  r.setValue(QLatin1String(column), k00);
  return k00;
}

void Set(OrderRecord &r, const char *column, const QString &value) { r.setValue(QLatin1String(column), value); }

// Meant for tags 0 to 9, as the zero is put in front of any number: 3 gives "03", but 10 would
// give "010".
QString TwoDigit(int tag) { return QStringLiteral("0") + QString::number(tag); }

// Past the end it returns a null QChar, which is no digit, so short codes need no length check by
// the caller. The index must not be negative.
QChar CharAt(const QString &s, int i) { return i < s.size() ? s.at(i) : QChar(); }

// Goods words of f_box "00".."08"; the order in which an old tag is recognised at the note's front.
const QStringList kGoodsWordsByCode = {QStringLiteral("서류"),     QStringLiteral("A4 박스"), QStringLiteral("짐"),
                                       QStringLiteral("사과박스"), QStringLiteral("대박스"),  QStringLiteral("쇼핑백"),
                                       QStringLiteral("케잌"),     QStringLiteral("꽃"),      QStringLiteral("의류")};
// Holds the same nine words as kGoodsWordsByCode. A word added only there would be written as a
// tag by UpdateGoodsCountTag but not recognised, and so not taken off, the next time.
const QStringList kGoodsWordsToFind = {QStringLiteral("서류"),    QStringLiteral("케잌"),     QStringLiteral("의류"),
                                       QStringLiteral("A4 박스"), QStringLiteral("대박스"),   QStringLiteral("쇼핑백"),
                                       QStringLiteral("짐"),      QStringLiteral("사과박스"), QStringLiteral("꽃")};

// The common starting point of DeriveRow2 and VehicleButtonClick: all the lists hidden and the
// freight caption back to its general word. Each vehicle then switches on only what it needs.
void VehicleReset(VehicleRowState &v) {
  v.fb206Caption = QStringLiteral("화물");
  v.fb206Visible = true;
  v.dfltListVisible = true;
  v.carListVisible = v.tonnageListVisible = v.bodyListVisible = v.inTranLookupVisible = false;
}

void DeriveRow0(OrderRecord &r, const CodeButtonContext &ctx, CodeButtonStates &st) {
  st.reserveTicked = NormalisedCode(r, "f_reserve") == QLatin1String("01");
  st.cardTerminalOnly = r.code("f_card_drv_only") == QLatin1String("01");
  st.smsPanelVisible = r.code("f_wait_cd") == QLatin1String("04");
  const QString status = r.code("f_status");
  // Statuses "00" and "05" leave the status panel usable; deleting the driver also requires that
  // the order is not locked by a partner.
  st.statusPanelEnabled = status == QLatin1String("00") || status == QLatin1String("05");
  st.driverDeleteEnabled = st.statusPanelEnabled && !ctx.partnerLocked;
  const QString calc = r.code("f_calc_type");
  st.noFeeChosen = calc == QLatin1String("01") || calc == QLatin1String("02");
  st.noFeeCaption = calc == QLatin1String("02") ? QStringLiteral("정산무") : QStringLiteral("수수료무");
}

void DeriveRow1(OrderRecord &r, CodeButtonStates &st) {
  const QString t = NormalisedCode(r, "f_order_type");
  // st may still hold the result of an earlier call, so the value is emptied first; only code "02"
  // fills it.
  st.roundTripBoxVisible.reset();
  if (t == QLatin1String("01")) {
    st.tripChosen = 1;
  } else if (t == QLatin1String("02")) {
    st.tripChosen = 2;
    st.roundTripBoxVisible = true;
  } else if (t == QLatin1String("03")) {
    st.tripChosen = 3;
  } else if (t == QLatin1String("04")) {
    st.tripChosen = 4;
  } else {
    // An unknown code shows the first button but stays in the record as it is, unlike f_box in
    // DeriveRow3.
    st.tripChosen = 0;
  }
}

// Builds the vehicle state from scratch and stores it in one piece at the end, so nothing of the
// previously shown vehicle remains.
void DeriveRow2(OrderRecord &r, const CodeButtonContext &ctx, CodeButtonStates &st) {
  VehicleRowState v;
  VehicleReset(v);
  const QString car = r.code("f_car");
  v.freightOptionsVisible = car == QLatin1String("06");
  if (v.freightOptionsVisible) v.freightOptionIndexes = DecodeCarOption(r.str(QProcessH::f_car_option.name));
  st.goodsVisible = !v.freightOptionsVisible;
  const QString sub = NormalisedCode(r, "f_car_code");

  if (car == QLatin1String("00") || car == QLatin1String("01")) {
    v.chosen = VehicleButton::FB201;
    v.fb201Tag = car == QLatin1String("00") ? 0 : 1;
    v.fb201Caption = v.fb201Tag == 0 ? QStringLiteral("오토바이") : QStringLiteral("짐받이");
  } else if (car == QLatin1String("02")) {
    v.chosen = VehicleButton::FB202;
    bool ok = false;
    const int i = sub.toInt(&ok);
    // A code outside the list falls back to the first entry: "03" gives index 3, "40" gives 0.
    v.carIndex = ok && i >= 0 && i <= 8 ? i : 0;
    v.carListVisible = true;
    v.dfltListVisible = false;
  } else if (car == QLatin1String("06")) {
    const FreightCodeGroups &freight = ctx.freight;
    // With sub code "12" the '1' gives group 1 and the '2' picks the body within it, provided the
    // table has them.
    int group = FreightGroupOf(freight, sub);
    // An unknown tonnage shows group 0. The table may still be empty then, which is why the
    // caption below checks the size again.
    if (group < 0 || group >= freight.size()) group = 0;
    v.tonnageIndex = group;
    if (group < freight.size() && !freight[group].isEmpty()) v.fb206Caption = freight[group].first().CarName.trimmed();
    v.bodies = FillFreightBodies(freight, group, CharAt(sub, 1));
    v.bodyIndex = v.bodies->index;
    v.chosen = VehicleButton::FB206;
    v.carListVisible = false;
    v.bodyListVisible = true;
  } else if (car == QLatin1String("03") || car == QLatin1String("04") || car == QLatin1String("05")) {
    v.chosen = VehicleButton::FB203;
    // The last digit of the code is the button's tag, so "04" gives 4.
    v.fb203Tag = car.right(1).toInt();
    v.fb203Caption = v.fb203Tag == 3   ? QStringLiteral("지하철퀵")
                     : v.fb203Tag == 4 ? QStringLiteral("지하철택배")
                                       : QStringLiteral("자전거");
  } else if (car == QLatin1String("07") && ctx.documentDispatch) {
    v.chosen = VehicleButton::FB207;
    v.fb207Visible = true;
    v.fb207AVisible = false;
    // The first digit is the document kind, as DocumentKindChange writes it: "30" gives index 3.
    const QChar c = CharAt(sub, 0);
    v.documentKindIndex = c.isDigit() ? c.digitValue() : 0;
    v.documentKindsVisible = true;
    // Reached by "07" only when the company does no document dispatch, and by "08" in either case.
    v.inTranLookupVisible = true;
  } else if (car == QLatin1String("07") || car == QLatin1String("08")) {
    v.chosen = VehicleButton::FB207A;
    v.fb207AVisible = true;
    v.fb207Visible = false;
  }
  st.vehicle = v;
}

void DeriveRow3(OrderRecord &r, CodeButtonStates &st) {
  const QString box = NormalisedCode(r, "f_box");
  const QString car = r.code("f_car");
  st.goodsCaptions[0] = QStringLiteral("서류");
  st.goodsTags[0] = 0;
  // Freight has no goods buttons, so the function ends here with nothing chosen and leaves f_box
  // as it is, apart from an empty one now being "00".
  if (car == QLatin1String("06")) {
    st.goodsChosen = -1;
    st.goodsVisible = false;
    st.vehicle.freightOptionsVisible = true;
    st.vehicle.freightOptionIndexes = DecodeCarOption(r.str(QProcessH::f_car_option.name));
    return;
  }
  const bool subway = car == QLatin1String("03") || car == QLatin1String("04");
  // The four buttons after the first change with the vehicle: tags 5 to 8 for "03" and "04", tags
  // 1 to 4 for the others.
  const int firstTag = subway ? 5 : 1;
  for (int i = 1; i < 5; ++i) {
    st.goodsTags[i] = firstTag + i - 1;
    st.goodsCaptions[i] = kGoodsWordsByCode[st.goodsTags[i]];
  }
  st.goodsChosen = 0;
  for (int i = 1; i < 5; ++i)
    if (box == TwoDigit(st.goodsTags[i])) st.goodsChosen = i;
  // A goods code the present buttons cannot show is given up. Box "06" chosen with vehicle "03"
  // becomes "00" once the vehicle is "00", because the buttons then carry only tags 1 to 4.
  if (st.goodsChosen == 0 && box != k00) Set(r, "f_box", k00);
  st.goodsVisible = true;
  st.vehicle.freightOptionsVisible = false;
}

void DeriveRow4(OrderRecord &r, CodeButtonStates &st) {
  const QString p = NormalisedCode(r, "f_payment");
  // Codes outside "01" to "04" leave 0 chosen and are not rewritten.
  st.paymentChosen = 0;
  for (int i = 1; i <= 4; ++i)
    if (p == TwoDigit(i)) st.paymentChosen = i;
  st.confirmCashVisible = st.paymentChosen == 3;
}

}  // namespace

// Without an own company the answer is no; the first test also protects the access behind it.
bool OwnCompanyDocumentDispatch(const CompanyScope &scope) { return scope.own() && scope.own()->MunseoSubal; }

void DeriveCodeButtons(OrderRecord &r, int row, const CodeButtonContext &ctx, CodeButtonStates &st) {
  switch (row) {
    case 0: DeriveRow0(r, ctx, st); break;
    case 1: DeriveRow1(r, st); break;
    case 2: DeriveRow2(r, ctx, st); break;
    case 3: DeriveRow3(r, st); break;
    case 4: DeriveRow4(r, st); break;
    default: break;
  }
}

CodeButtonStates DeriveAllCodeButtons(OrderRecord &r, const CodeButtonContext &ctx) {
  CodeButtonStates st;
  // Row 3 comes after row 2 because row 2 replaces the whole vehicle state, in which row 3 then
  // sets the freight options.
  for (int row = 0; row <= 4; ++row) DeriveCodeButtons(r, row, ctx, st);
  return st;
}

// A digit is the group's position itself, so "25" gives group 2 if there are at least three
// groups. Any other character is looked up as the first character of each group's first entry.
// Empty, unmatched or too large gives -1.
int FreightGroupOf(const FreightCodeGroups &freight, const QString &subCode) {
  const QChar c = CharAt(subCode.trimmed(), 0);
  if (c.isNull()) return -1;
  if (c.isDigit()) return c.digitValue() < freight.size() ? c.digitValue() : -1;
  for (int g = 0; g < freight.size(); ++g)
    if (!freight[g].isEmpty() && CharAt(freight[g].first().SubCode, 0) == c) return g;
  return -1;
}

// A row outside the table gives an empty list. When no entry has the body character, index keeps
// its initial value; when several have it, the last one wins.
FreightBodies FillFreightBodies(const FreightCodeGroups &freight, int row, QChar bodyChar) {
  FreightBodies b;
  if (row < 0 || row >= freight.size()) return b;
  const QVector<TCarSubCode> &group = freight[row];
  for (int i = 0; i < group.size(); ++i) {
    b.items << group[i].CarSubName;
    if (!bodyChar.isNull() && CharAt(group[i].SubCode, 1) == bodyChar) b.index = i;
  }
  return b;
}

// Compares whole codes and stops at the first match. Without one the selection is returned as
// constructed, so callers must expect an unset group and entry.
FreightSelection SelectFreightCode(const FreightCodeGroups &freight, const QString &subCode) {
  FreightSelection s;
  for (int g = 0; g < freight.size(); ++g) {
    for (int e = 0; e < freight[g].size(); ++e) {
      const QString &code = freight[g][e].SubCode;
      if (code != subCode) continue;
      s.group = g;
      s.entry = e;
      s.bodies = FillFreightBodies(freight, g, CharAt(code, 1));
      return s;
    }
  }
  return s;
}

// Writes one character per list, five in all. Indexes {1, 0, 10, 2, 0} become "50A20": the first
// goes through the table (1 to 5), the 10 of the third becomes A, the others stay digits. A
// negative index counts as 0.
QString EncodeCarOption(const std::array<int, 5> &indexes) {
  static const int first[] = {0, 5, 6, 3, 4, 7, 8};
  QString code;
  for (int i = 0; i < 5; ++i) {
    int v = indexes[i] < 0 ? 0 : indexes[i];
    if (i == 0 && v < 7) v = first[v];
    code += (i == 2 && v == 10) ? QStringLiteral("A") : QString::number(v % 10);
  }
  return code;
}

// The reverse of EncodeCarOption: "50A20" gives {1, 0, 10, 2, 0}. Missing characters and other
// letters count as 0, so a short or empty code can be read as well.
std::array<int, 5> DecodeCarOption(const QString &code) {
  std::array<int, 5> out{};
  for (int i = 0; i < 5; ++i) {
    const QChar c = CharAt(code, i);
    if (i == 2 && c == QLatin1Char('A')) {
      out[i] = 10;
      continue;
    }
    int v = c.isDigit() ? c.digitValue() : 0;
    if (i == 0) {
      // Inverse of the table in EncodeCarOption, so a change in one needs the same change in the
      // other. It has ten entries, one for each possible digit; 1, 2 and 9 are not written from
      // the table there and give 0.
      static const int first[] = {0, 0, 0, 3, 4, 1, 2, 5, 6, 0};
      v = first[v];
    }
    out[i] = v;
  }
  return out;
}

// Writes the trip type and returns what the window should do with the address blocks. Clearing a
// block depends on the autoClear setting, while copying the orderer and swapping the blocks do
// not.
TripTypeOutcome TripTypeClick(OrderRecord &r, const TripTypeInput &in) {
  TripTypeOutcome o;
  // Reset first, so that the flag stays "01" only for tag 1 and does not survive a change to
  // another type.
  Set(r, "f_2way_YN", k00);
  Set(r, "f_order_type", TwoDigit(in.tag));
  o.clearViaTexts = in.tag != 2;
  switch (in.tag) {
    case 0:
      o.untickRoundTrip = true;
      o.copyOrdererToBlock = 0;
      o.clearArrivalBlock = in.autoClear;
      o.focus = FocusTarget::ArrivalArea;
      break;
    case 1:
      o.untickRoundTrip = true;
      Set(r, "f_2way_YN", QStringLiteral("01"));
      o.focus = FocusTarget::ArrivalArea;
      break;
    case 2:
      o.showViaPanel = true;
      // The via text shown is the one of the side being edited.
      o.viaText = in.viaSideStart ? in.startVia : in.arrivalVia;
      o.focus = FocusTarget::ViaEdit;
      break;
    case 3:
      // The car layout fills the arrival block from the orderer; the other layout exchanges the
      // two blocks.
      if (in.carLayout) {
        o.copyOrdererToBlock = 1;
        o.clearStartBlock = in.autoClear;
      } else {
        o.swapBlocks = true;
      }
      o.focus = FocusTarget::StartArea;
      break;
    case 4:
      o.roundTripBoxVisible = true;
      if (in.carLayout) {
        o.clearStartBlock = o.clearArrivalBlock = in.autoClear;
        o.runContactSearch = true;
      } else {
        o.swapBlocks = true;
      }
      o.focus = FocusTarget::StartArea;
      break;
    default: break;
  }
  // Row 1 draws the trip buttons again from the code just written.
  o.redrawRow = 1;
  o.reprice = true;
  return o;
}

// Writes vehicle, sub code and permit, and returns the row as it should look. The former f_car is
// read before the switch, because a second click on FB201 or FB203 toggles and on FB202 or FB206
// keeps the chosen sub code.
VehicleOutcome VehicleButtonClick(OrderRecord &r, VehicleButton sender, const FreightCodeGroups &freight) {
  VehicleOutcome o;
  VehicleRowState &v = o.row;
  VehicleReset(v);
  v.freightOptionsVisible = sender == VehicleButton::FB206;
  if (v.freightOptionsVisible) v.freightOptionIndexes = DecodeCarOption(r.str(QProcessH::f_car_option.name));
  const QString car = r.code("f_car");
  switch (sender) {
    case VehicleButton::FB203: {
      // From "03" the click goes to "04"; from "04" or any other vehicle it goes to "03".
      const bool toParcel = car == QLatin1String("03");
      v.fb203Tag = toParcel ? 4 : 3;
      v.fb203Caption = toParcel ? QStringLiteral("지하철택배") : QStringLiteral("지하철퀵");
      Set(r, "f_pda_order_permit", toParcel ? QStringLiteral("03") : QStringLiteral("04"));
      Set(r, "f_car", TwoDigit(v.fb203Tag));
      Set(r, "f_car_code", k00);
      break;
    }
    case VehicleButton::FB201:
      // From "00" the click goes to "01", from any other vehicle to "00".
      v.fb201Tag = car == QLatin1String("00") ? 1 : 0;
      v.fb201Caption = v.fb201Tag == 1 ? QStringLiteral("짐받이") : QStringLiteral("오토바이");
      Set(r, "f_car", TwoDigit(v.fb201Tag));
      Set(r, "f_car_code", k00);
      Set(r, "f_pda_order_permit", k00);
      break;
    case VehicleButton::FB202:
      // Coming from another vehicle, the old sub code would mean something else in this list, so
      // it starts at the first entry.
      if (car != QLatin1String("02")) {
        Set(r, "f_car_code", k00);
        v.carIndex = 0;
      } else {
        bool ok = false;
        const int i = r.code("f_car_code").toInt(&ok);
        v.carIndex = ok && i >= 0 && i <= 8 ? i : 0;
      }
      v.carListVisible = true;
      v.bodyListVisible = false;
      v.dfltListVisible = false;
      Set(r, "f_car", QStringLiteral("02"));
      Set(r, "f_pda_order_permit", QStringLiteral("02"));
      o.dropDown = DropDown::CarList;
      break;
    case VehicleButton::FB206:
      // Only a change to freight resets the code and fills the body list with the first group. If
      // the order is freight already, its code stays and bodies is left unset.
      if (car != QLatin1String("06")) {
        Set(r, "f_car_code", k00);
        Set(r, "f_car", QStringLiteral("06"));
        v.tonnageIndex = 0;
        FreightBodies b = FillFreightBodies(freight, 0, QLatin1Char('0'));
        b.index = 0;
        v.bodies = b;
        v.bodyIndex = 0;
      }
      Set(r, "f_pda_order_permit", QStringLiteral("06"));
      v.fb206Visible = false;
      v.bodyListVisible = v.tonnageListVisible = true;
      v.dfltListVisible = v.carListVisible = false;
      o.dropDown = DropDown::TonnageList;
      break;
    case VehicleButton::FB207:
      Set(r, "f_car_code", k00);
      Set(r, "f_car", QStringLiteral("07"));
      Set(r, "f_pda_order_permit", QStringLiteral("02"));
      v.inTranLookupVisible = true;
      v.documentKindsVisible = true;
      v.dfltListVisible = false;
      break;
    case VehicleButton::FB207A:
      Set(r, "f_car_code", k00);
      Set(r, "f_car", QStringLiteral("08"));
      Set(r, "f_pda_order_permit", QStringLiteral("03"));
      break;
    // Leaves before anything is chosen, so no new price is asked for.
    case VehicleButton::None: return o;
  }
  v.chosen = sender;
  o.reprice = true;
  return o;
}

OptionOutcome CarSizeChange(OrderRecord &r, int index) {
  OptionOutcome o;
  // Indexes with a code turn the order into freight with that sub code; the null ones stay in the
  // car list. Index 7 writes vehicle "06" with "30", while index 6 writes only the sub code "06"
  // and leaves f_car alone.
  static const char *const truckCodes[] = {nullptr, nullptr, "00", "10", "20", "40", nullptr, "30", "80"};
  // No valid choice changes nothing and asks for no new price. The check also guards the table
  // access below.
  if (index < 0 || index > 8) return o;
  if (truckCodes[index]) {
    Set(r, "f_car_code", QLatin1String(truckCodes[index]));
    Set(r, "f_car", QStringLiteral("06"));
    Set(r, "f_pda_order_permit", QStringLiteral("06"));
    // The vehicle row redraw selects the code in the tonnage and body lists.
    o.redrawRow = 2;
  } else {
    Set(r, "f_car_code", TwoDigit(index));
    Set(r, "f_pda_order_permit", QStringLiteral("02"));
  }
  o.reprice = true;
  return o;
}

TonnageOutcome TonnageChange(OrderRecord &r, const FreightCodeGroups &freight, int tonnageIndex,
                             const QString &tonnageText, bool fullLayoutShown) {
  TonnageOutcome o;
  o.tonnageIndex = tonnageIndex < 0 ? 0 : tonnageIndex;
  o.fb206Caption = tonnageText.trimmed();
  // Tries to keep the body over a change of tonnage: from "12" it looks for the entry with second
  // character 2 in the new group.
  o.bodies = FillFreightBodies(freight, o.tonnageIndex, CharAt(r.code("f_car_code"), 1));
  // An empty or missing group leaves the former code in the record.
  if (o.tonnageIndex < freight.size() && o.bodies.index < freight[o.tonnageIndex].size())
    Set(r, "f_car_code", freight[o.tonnageIndex][o.bodies.index].SubCode);
  o.dropDown = fullLayoutShown ? DropDown::BodyList : DropDown::BodyListCar;
  return o;
}

OptionOutcome BodyChange(OrderRecord &r, const FreightCodeGroups &freight, int tonnageIndex, int bodyIndex) {
  OptionOutcome o;
  const int g = tonnageIndex < 0 ? 0 : tonnageIndex;
  const int e = bodyIndex < 0 ? 0 : bodyIndex;
  // A position outside the table keeps the code as it was; a new price is asked for in either
  // case.
  if (g < freight.size() && e < freight[g].size()) Set(r, "f_car_code", freight[g][e].SubCode);
  o.reprice = true;
  return o;
}

OptionOutcome FreightOptionsChange(OrderRecord &r, const std::array<int, 5> &indexes) {
  Set(r, "f_car_option", EncodeCarOption(indexes));
  return {};
}

OptionOutcome GoodsClick(OrderRecord &r, int tag) {
  OptionOutcome o;
  // UpdateGoodsCountTag reads this code, so the goods must be written before the count is chosen.
  Set(r, "f_box", TwoDigit(tag));
  o.redrawRow = 3;
  o.dropDown = DropDown::CountList;
  return o;
}

// Replaces the goods tag at the front of the note and keeps the rest. With box "01", count "3개"
// and note "서류2개 조심", the old tag is cut off and the note becomes "A4 박스3개 조심".
void UpdateGoodsCountTag(OrderRecord &r, const QString &countText) {
  if (r.code("f_car") == QLatin1String("06")) return;
  QString note = r.str(QProcessH::f_etc.name).trimmed();

  QString newTag;
  const QString count = countText.trimmed();
  // An empty count or "-" makes no new tag, so the old one is only removed.
  if (!count.isEmpty() && count != QLatin1String("-")) {
    bool ok = false;
    const int box = r.code("f_box").toInt(&ok);
    if (ok && box >= 0 && box < kGoodsWordsByCode.size()) newTag = kGoodsWordsByCode[box] + count;
  }

  for (const QString &word : kGoodsWordsToFind) {
    if (!note.startsWith(word)) continue;
    const QChar digit = CharAt(note, word.size());
    // The word alone is not enough: only with a digit from 1 to 5 and the counter word behind it
    // is it taken for a tag. A note such as "서류 봉투" stays whole.
    if (digit >= QLatin1Char('1') && digit <= QLatin1Char('5')) {
      const QString rest = note.mid(word.size() + 1);
      int cut = 0;
      // The longer ending is tested first, because it also begins with the shorter one.
      if (rest.startsWith(QStringLiteral("개초과")))
        cut = 3;
      else if (rest.startsWith(QStringLiteral("개")))
        cut = 1;
      if (cut > 0) note = rest.mid(cut + 1).trimmed();  // the tag and the one separator after it
    }
    break;
  }
  // The trim removes the separating blank when either the tag or the rest is empty.
  Set(r, "f_etc", (newTag + QLatin1Char(' ') + note).trimmed());
}

PaymentOutcome PaymentClick(OrderRecord &r, int tag, CardOffer card) {
  PaymentOutcome o;
  o.redrawRow = 4;
  // A refused card payment leaves f_payment unchanged, and the cash confirmation is set from the
  // payment still stored, not from the button clicked.
  if (tag == 4 && card != CardOffer::Offered) {
    ShowInfo(CardRefusalText(card));
    o.refused = true;
    o.confirmCashVisible = r.code("f_payment") == QLatin1String("03");
    return o;
  }
  Set(r, "f_payment", TwoDigit(tag));
  o.confirmCashVisible = tag == 3;
  o.totalsOnly = true;
  return o;
}

// Both columns are written on each change, so that the kinds exclude each other. Index 1 sets the
// rapid flag, 2 and 4 give the night codes "02" and "01", and any other index clears both.
SurchargeOutcome SurchargeKindChange(OrderRecord &r, int index) {
  Set(r, "f_rapid_YN", index == 1 ? QStringLiteral("01") : k00);
  Set(r, "f_night_YN", index == 4 ? QStringLiteral("01") : index == 2 ? QStringLiteral("02") : k00);
  return {};
}

DocumentKindOutcome DocumentKindChange(OrderRecord &r, int index, const QString &itemText) {
  DocumentKindOutcome o;
  if (index < 0) return o;
  Set(r, "f_car_code", QString::number(index) + QLatin1Char('0'));
  // Index 2 leaves the note alone, as the postal panel is shown first and PostalKindClick then
  // writes the kind chosen there. For the others, "행낭" over the note "택배/서류" gives "행낭/서류".
  o.showPostalPanel = index == 2;
  if (!o.showPostalPanel)
    Set(r, "f_etc", itemText.trimmed() + QLatin1Char('/') + StripDocumentKind(r.str(QProcessH::f_etc.name).trimmed()));
  o.reprice = true;
  return o;
}

// The former kind is taken out before the new one goes in front, so repeated clicks do not pile
// up: "내용증명/계약서" becomes "당일소포/계약서". The vehicle code is not touched.
void PostalKindClick(OrderRecord &r, const QString &caption) {
  Set(r, "f_etc", caption.trimmed() + QLatin1Char('/') + StripDocumentKind(r.str(QProcessH::f_etc.name).trimmed()));
}

QString StripDocumentKind(const QString &text) {
  static const QStringList prefixes = {QStringLiteral("택배/"),
                                       QStringLiteral("퀵서비스/"),
                                       QStringLiteral("우편물/"),
                                       QStringLiteral("사내문서/"),
                                       QStringLiteral("행낭/"),
                                       QStringLiteral("해외특송/"),
                                       QStringLiteral("세탁물/"),
                                       QStringLiteral("구두수선/"),
                                       QStringLiteral("택/"),
                                       QStringLiteral("일반우편/"),
                                       QStringLiteral("빠른등기(익일특급)/"),
                                       QStringLiteral("익일오전특급/"),
                                       QStringLiteral("당일특급/"),
                                       QStringLiteral("내용증명/"),
                                       QStringLiteral("등기소포(익일)/"),
                                       QStringLiteral("보통소포/"),
                                       QStringLiteral("익일오전소포/"),
                                       QStringLiteral("당일소포/"),
                                       QStringLiteral("국제일반우편/"),
                                       QStringLiteral("국제일반등기/"),
                                       QStringLiteral("항공소포/"),
                                       QStringLiteral("EMS(특급)/"),
                                       QStringLiteral("선편우편/"),
                                       QStringLiteral("우편환(경조금배달)/")};
  QString s = text;
  for (const QString &p : prefixes) s.remove(p);
  return s;
}

// Shows a limit only for payments "01" and "03" and only when one is set. With a limit of 100000
// and a total of 85000, 15000 remain; the text is "신용한도 15,000" and blinks, being below 20000.
CreditLimitDisplay CreditLimitFor(const QString &payment, bool hasLimit, qint64 limit, qint64 totalAmount) {
  CreditLimitDisplay d;
  const QString p = payment.trimmed();
  if (!hasLimit || (p != QLatin1String("01") && p != QLatin1String("03"))) return d;
  d.shown = true;
  const qint64 remaining = limit - totalAmount;
  // A limit of 0 counts as exceeded even with a total of 0. Using up another limit exactly leaves
  // 0, which is shown as an amount and blinks.
  if (limit == 0 || remaining < 0) {
    d.text = QStringLiteral("신용한도 초과");
    d.blinking = true;
  } else {
    // The English locale gives commas between thousands whatever the system's language is.
    d.text = QStringLiteral("신용한도 ") + QLocale(QLocale::English).toString(remaining);
    d.blinking = remaining < 20000;
  }
  return d;
}

CreditLimitDisplay ShowCreditLimit(DbConnection &db, const OrderRecord &r) {
  const QString p = r.code("f_payment");
  // Stays false for other payments, so the database is asked only when CreditLimitFor could show
  // the result. The two payment tests have to agree.
  bool hasLimit = false;
  qint64 limit = 0;
  if (p == QLatin1String("01") || p == QLatin1String("03"))
    limit = GetGroupPayLimit(db, r.code("f_icom_no"), r.code("f_icoms_no"), r.code("f_cust_group_code"), hasLimit);
  return CreditLimitFor(p, hasLimit, limit, r.toInt64(QProcessH::f_tot_amt.name));
}

}  // namespace drav
