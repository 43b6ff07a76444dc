/*
 * Fills the order table q_process_h with generated orders that look like real ones, for tests that
 * need a full board. An INSERT first computes the columns that need a chosen spread, using the
 * row's place in a number series; a second statement then looks up the table's columns in the
 * catalogue and fills those still null from the order number. The second step relies on the first,
 * because it copies the order's own date and time into other date and time columns. Nothing is
 * random, so the same arguments give the same values.
 */
#include "support/board_orders.h"

namespace drav::test {

namespace {

// Fills every column still empty of the generated orders from its type and size: dates and times
// by name, codes in two-character columns, Korean texts in the longer ones.
const char *const kFillRest = R"SQL(
DO $fill$
DECLARE
  c record;
  sets text := '';
  expr text;
  texts constant text := 'ARRAY[''서울특별시 강남구 테헤란로 152 강남파이낸스센터 21층'','
      '''경기도 성남시 분당구 판교역로 235 에이치스퀘어 N동 7층'',''서울 중구 세종대로 110 서울시청 별관 3층 민원실'','
      '''김민준 과장 (총무팀) 서류 봉투 2개, 도착 전 전화 요망'',''이서연 대리 - 급한 계약서, 1층 안내데스크에 맡겨주세요'','
      '''부산광역시 해운대구 센텀중앙로 79 센텀사이언스파크 12층'',''박지훈 / 물품: 노트북 1대, 파손주의 취급'','
      '''인천광역시 연수구 송도과학로 32 송도테크노파크 IT센터 B동'',''최유진 팀장 직접 수령, 부재 시 경비실 보관'','
      '''대전광역시 유성구 대학로 291 한국과학기술원 본관 2층'']';
BEGIN
  FOR c IN
    SELECT column_name AS name, data_type AS type, COALESCE(character_maximum_length, 0) AS len, ordinal_position AS pos
    FROM information_schema.columns
    WHERE table_schema = current_schema() AND table_name = 'q_process_h'
  LOOP
    IF c.type = 'character varying' THEN
      IF c.len = 10 AND c.name LIKE '%date%' THEN expr := 'f_in_date';
      ELSIF c.len BETWEEN 5 AND 10 AND c.name LIKE '%time%' THEN expr := 'f_in_time';
      ELSIF c.len <= 2 THEN expr := format('lpad(((f_no + %s) %% 3)::text, %s, ''0'')', c.pos, c.len);
      ELSIF c.len <= 4 THEN expr := format('left(''1001'', %s)', c.len);
      ELSIF c.len <= 10 THEN expr := format('left(''가나'' || (f_no %% 100000)::text, %s)', c.len);
      ELSE expr := format('left((%s)[1 + (f_no + %s) %% 10], %s)', texts, c.pos, c.len);
      END IF;
    ELSIF c.type IN ('smallint') THEN expr := format('((f_no + %s) %% 3)::smallint', c.pos);
    ELSIF c.type IN ('integer') THEN expr := format('((f_no * 7 + %s) %% 90000)', c.pos);
    ELSIF c.type IN ('bigint') THEN expr := format('(((f_no + %s) %% 40) * 500 + 3000)::bigint', c.pos);
    ELSIF c.type = 'double precision' THEN expr := '37.4 + (f_no % 1000) / 10000.0';
    ELSIF c.type = 'numeric' THEN expr := '((f_no % 300) / 10.0)';
    ELSE CONTINUE;
    END IF;
    sets := sets || format('%I = COALESCE(%I, %s), ', c.name, c.name, expr);
  END LOOP;
  EXECUTE 'UPDATE q_process_h SET ' || left(sets, length(sets) - 2) || ' WHERE f_no >= 900001';
END
$fill$)SQL";

}  // namespace

// Row g runs from 0 to count - 1 and gets the number kGeneratedOrderBase + g; a count of 0 inserts
// nothing. Remainders of g choose the values. For g = 3, 3 % 7 gives company 2001 in group 2, 3 %
// 77 gives the code 02, the fourth status in the array is 02 and the amount is 8000 + 3 * 1000 =
// 11000. Times start at 08:00 and repeat after 43200 rows, or twelve hours, so even the latest end
// time, 20:49, stays within the day. The day is bound twice, as entry date and as reservation
// date.
bool FillBoardOrders(TestDatabase &db, int count, const QString &day) {
  // The columns the board reads by position and colours by, with their realistic spread.
  const bool inserted = db.exec(
      QStringLiteral(
          "INSERT INTO q_process_h (f_no, f_igrp_no, f_icom_no, f_icoms_no, f_icom_nm, f_kgrp_no, f_kcom_no, "
          "f_kcoms_no,"
          " f_k_cd, f_xgrp_no, f_xcom_no, f_xcoms_no, f_xcom_nm, f_in_date, f_in_time, f_s_time, f_p_time, f_e_time,"
          " f_status, f_reserve, f_wait_cd, f_list_order, f_payment, f_car, f_int_yn, f_wait_text, f_boundary,"
          " f_insung_sync, f_kmc_auto, f_calc_type, f_card_app, f_card_drv_only, f_cust_add_amt, f_drv_group,"
          " f_cust_nm, f_cust_name, f_cust_tel, f_cust_hp, f_s_pos_drv, f_e_pos_drv, f_drv_nm, f_drv_id, f_accepter,"
          " f_tot_amt, f_etc, f_today_no, f_resv_date)"
          " SELECT ? + g, CASE WHEN g % 7 = 3 THEN 2 ELSE 1 END,"
          " CASE WHEN g % 7 = 3 THEN '2001' ELSE '1001' END, '100',"
          " CASE WHEN g % 7 = 3 THEN '한빛퀵서비스' ELSE '번개퀵서비스' END,"
          " CASE WHEN g % 77 = 3 THEN 1 ELSE 0 END, CASE WHEN g % 77 = 3 THEN '1001' ELSE '' END, '100',"
          " CASE WHEN g % 77 = 3 THEN '02' WHEN g % 13 = 5 THEN '01' ELSE '00' END,"
          " 1, CASE WHEN g % 5 = 1 THEN '3001' ELSE '1001' END, '100',"
          " CASE WHEN g % 5 = 1 THEN '하나로퀵' ELSE '번개퀵서비스' END, ?,"
          " to_char(time '08:00' + (g % 43200) * interval '1 second', 'HH24:MI'),"
          " to_char(time '08:05' + (g % 43200) * interval '1 second', 'HH24:MI'),"
          " to_char(time '08:20' + (g % 43200) * interval '1 second', 'HH24:MI'),"
          " to_char(time '08:50' + (g % 43200) * interval '1 second', 'HH24:MI'),"
          " (ARRAY['05','00','01','02','03','04','06','07','09'])[1 + g % 9], CASE WHEN g % 9 = 0 AND g % 2 = 0 THEN "
          "'01' ELSE '00' END,"
          " lpad((g % 5)::text, 2, '0'), (g % 3)::text, lpad((g % 5)::text, 2, '0'), lpad((g % 9)::text, 2, '0'),"
          " CASE WHEN g % 4 = 0 THEN '00' ELSE '01' END,"
          " (ARRAY['직권대기','배차SMS','공유대기','운행','자사대기'])[1 + g % 5], g % 40,"
          " g % 2, CASE WHEN g % 17 = 0 THEN 1 ELSE 0 END, lpad((g % 3)::text, 2, '0'), lpad((g % 2)::text, 2, '0'),"
          " lpad((g % 2)::text, 2, '0'), g % 4, lpad((g % 6)::text, 2, '0'),"
          " (ARRAY['(주)한국물류','삼성전자 서초사옥','서울대학교병원','카카오 판교오피스','현대백화점 무역센터점',"
          "'법무법인 세종','국민은행 여의도본점','CJ대한통운 강남지점'])[1 + g % 8],"
          " (ARRAY['김민준','이서연','박지훈','최유진','정우성','강하늘','윤아름','임도현'])[1 + g % 8],"
          " '02-' || lpad((1000 + g % 9000)::text, 4, '0') || '-' || lpad((g % 10000)::text, 4, '0'),"
          " '010-' || lpad((2000 + g % 8000)::text, 4, '0') || '-' || lpad((g * 7 % 10000)::text, 4, '0'),"
          " (ARRAY['역삼동','서초동','판교동','여의도동','삼성동','명동','을지로','성수동','문정동','가산동'])[1 + g % "
          "10],"
          " (ARRAY['목동','잠실동','상암동','구로동','논현동','합정동','광화문','마포동','청담동','신림동'])[1 + g * 3 "
          "% 10],"
          " (ARRAY['홍길동','김철수','이영희','박보검','정해인','송중기'])[1 + g % 6], lpad((g % 5000)::text, 4, '0'),"
          " (ARRAY['송접수','김상담','이주문'])[1 + g % 3], 8000 + (g % 40) * 1000,"
          " (ARRAY['서류 봉투 (계약서)\r\n도착 전 전화','소형 박스 2개, 파손주의','급송 - 오후 3시 전 도착',"
          "'현장 결제, 영수증 필요','퀵 요금 착불'])[1 + g % 5], g % 30000, ?"
          " FROM generate_series(0, ? - 1) AS g"),
      {kGeneratedOrderBase, day, day, count});
  // Runs only if the insert succeeded. A DO block takes no bound values, so its lower limit 900001
  // is written into the SQL, and kGeneratedOrderBase must not fall below it or the first rows stay
  // unfilled. COALESCE keeps what the insert set, empty strings included. A two-character column
  // at position 12 gives order 900001 the value (900001 + 12) % 3 = 1, padded to 01. Columns of a
  // type the block does not list are skipped, and the final ", " is cut off before the UPDATE is
  // run.
  return inserted && db.exec(QString::fromUtf8(kFillRest));
}

}  // namespace drav::test
