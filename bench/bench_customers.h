#pragma once
// A generated customer register for the benchmarks of the call window and the customer register.
#include "support/test_db.h"

#include <QString>

namespace drav::bench {

constexpr int kCustomerBase = 100000;  // generated customers are 100001 on (the demo's are 10001 ..)

// The customer register: `count` customers in blocks of three departments of one company that share
// its switchboard number, 70 % of the blocks of 번개퀵서비스 (1001/100), the rest of 다온퀵 and
// 한빛퀵서비스; a mobile for three in four, an extra phone for every fifth, and for every fourth block
// its switchboard number also as the extra phone of a customer ten blocks on (the building's
// reception). Numbers are unique but end in the same four digits every 10,000 blocks. The search-key
// columns follow the client's rules.
inline bool FillCustomers(drav::test::TestDatabase &db, int count) {
  const bool customers = db.exec(QStringLiteral(R"SQL(
WITH s AS (
  SELECT g, b,
    CASE WHEN b % 10 < 7 THEN '1001' WHEN b % 10 < 9 THEN '3001' ELSE '2001' END AS com,
    CASE WHEN b % 10 = 9 THEN 2 ELSE 1 END AS grp,
    (ARRAY['한국','대한','서울','미래','동아','세종','한빛','우리','새한','태평양','중앙','한울'])[1 + b % 12] ||
    (ARRAY['전자','물산','상사','건설','치과의원','법무법인','디자인','무역','인쇄','약국'])[1 + (b / 12) % 10] ||
    CASE WHEN b % 7 = 0 THEN ' ' || (ARRAY['강남점','판교지사','서초사무소','본점'])[1 + (b / 7) % 4] ELSE '' END AS nm,
    (ARRAY['총무팀','영업부','경리과','연구기획팀','디자인실','고객지원센터','','물류팀','법무팀'])[1 + g % 3 + 3 * (b % 3)] AS part,
    (ARRAY['김','이','박','최','정','강','조','윤','장','임'])[1 + g % 10] ||
    (ARRAY['민준','서연','지훈','유진','하늘','도현','서윤','예준','지우','수빈','현우','다은'])[1 + (g / 10) % 12] AS name,
    (b * 7919 + 2345678) % 8000000 AS x,
    (g * 7919 + 1234567) % 90000000 AS y
  FROM (SELECT g, (g - 1) / 3 AS b FROM generate_series(1, ?) g) t
), p AS (
  SELECT s.*, '02-' || (2000 + x / 10000) || '-' || lpad((x % 10000)::text, 4, '0') AS tel,
    CASE WHEN g % 4 = 0 THEN '' ELSE '010-' || (1000 + y / 10000) || '-' || lpad((y % 10000)::text, 4, '0') END AS hp
  FROM s
)
INSERT INTO q_customer (f_grp_no, f_com_no, f_coms_no, f_cust_no, f_cust_ID, f_cust_PW, f_cust_nm, f_cust_part,
  f_cust_name, f_cust_tel, f_cust_xtel, f_cust_hp, f_cust_mail, f_cust_fax, f_area_cd, f_address, f_addr_ext, f_zip,
  f_etc, f_order_etc, f_spec, F_upjong, f_in_date, f_last_date, f_last_ord_date, f_s_point, f_s_point_cd, f_pic_pos,
  f_lat, f_lon, F_payment_cd, F_jangbu_cd, F_cust_grade, F_dc_rate, f_status, f_group_code, f_group_cd,
  f_group_level, f_cust_nm_1, f_cust_nm_2, f_cust_nm_3, f_cust_nm_4, f_cust_nm_5, f_cust_nm_6, f_cust_nm_7,
  f_cust_nm_8, f_cust_nm_9, f_cust_part_1, f_cust_part_2, f_cust_part_3, f_cust_part_4, f_cust_name_1,
  f_cust_tel_1, f_cust_tel_2, f_cust_hp_1, f_cust_hp_2)
SELECT grp, com, '100', ? + g, 'c' || g, 'pw' || (g % 1000), nm, part, name, tel,
  CASE WHEN g % 3 = 0 THEN (100 + g % 900)::text ELSE '' END, hp, 'c' || g || '@example.co.kr',
  '02-' || (2000 + x / 10000) || '-' || lpad(((x + 1) % 10000)::text, 4, '0'),
  (ARRAY['09010001','09010002','09020001','09030001','09040002','02010001','02010003','02020001'])[1 + g % 8],
  (ARRAY['서울특별시 강남구 테헤란로 152 강남파이낸스센터 12층','경기도 성남시 분당구 판교역로 235 에이치스퀘어 엔동 5층',
         '서울특별시 서초구 서초대로 396 강남빌딩 8층','서울특별시 중구 세종대로 110 서울시청 별관 3층',
         '서울특별시 송파구 법원로 128 문정법조타워 B동 1102호','경기도 성남시 분당구 정자일로 95 네이버 그린팩토리',
         '서울특별시 강남구 역삼로 180 마루180 2층','경기도 수원시 팔달구 인계로 178 인계빌딩 4층'])[1 + g % 8],
  (ARRAY['정문 경비실 옆 엘리베이터로 12층','지하 주차장 B2 화물 엘리베이터 이용','1층 안내데스크에 맡겨주세요',
         '후문 쪽 출입구, 방문증 필요'])[1 + g % 4],
  lpad((g % 100000)::text, 5, '0'),
  (ARRAY['오전에는 총무팀 김과장에게 연락, 오후에는 대표번호로','월말 정산, 세금계산서 발행 요청','급한 서류 많음, 퀵 기사 지정 요청 있음',
         ''])[1 + g % 4],
  (ARRAY['부재 시 경비실 보관','도착 전 전화 요망','파손주의 물품 많음',''])[1 + g % 4],
  (ARRAY['거래처 소개','인터넷 검색','기존 고객 추천'])[1 + g % 3],
  (ARRAY['전자부품','법률서비스','의료','인쇄','무역','건설'])[1 + g % 6],
  to_char(date '2020-01-01' + (g % 2500), 'YYYY-MM-DD'), to_char(date '2026-12-13' - (g % 700), 'YYYY-MM-DD'),
  CASE WHEN g % 9 = 0 THEN '2008-01-01' ELSE to_char(date '2026-12-13' - (g % 700), 'YYYY-MM-DD') END,
  (ARRAY['역삼동','삼성동','서초동','명동','문정동','정자동','삼평동','인계동'])[1 + g % 8],
  (ARRAY['09010001','09010002','09020001','09030001','09040002','02010001','02010003','02020001'])[1 + g % 8],
  (ARRAY['역삼동','삼성동','서초동','명동','문정동','정자동','삼평동','인계동'])[1 + g % 8],
  37.4 + (g % 1000) / 5000.0, 127.0 + (g % 997) / 5000.0, lpad((g % 4)::text, 2, '0'), '02', '02',
  CASE WHEN g % 11 = 0 THEN 5 ELSE 0 END, CASE WHEN g % 23 = 0 THEN '01' ELSE '00' END,
  CASE WHEN b % 50 = 0 THEN 'G' || lpad(((b / 50) % 1000)::text, 3, '0') ELSE '' END,
  CASE WHEN b % 50 = 0 THEN 100 + (b / 50) % 1000 ELSE 0 END, CASE WHEN b % 50 = 0 THEN 1 ELSE 0 END,
  left(substr(nm, 2), 20), left(substr(nm, 3), 20), left(substr(nm, 4), 20), left(substr(nm, 5), 20),
  left(substr(nm, 6), 20), left(substr(nm, 7), 20), left(substr(nm, 8), 20), left(substr(nm, 9), 20),
  left(substr(nm, 10), 20), substr(part, 2), substr(part, 3), substr(part, 4), substr(part, 5), substr(name, 2),
  (2000 + x / 10000) || lpad((x % 10000)::text, 4, '0'), lpad((x % 10000)::text, 4, '0'),
  CASE WHEN hp = '' THEN '' ELSE (1000 + y / 10000) || lpad((y % 10000)::text, 4, '0') END,
  CASE WHEN hp = '' THEN '' ELSE lpad((y % 10000)::text, 4, '0') END
FROM p)SQL"),
                                 {count, kCustomerBase});
  if (!customers) return false;
  // Extra phones: one of their own for every fifth customer, and the receptions.
  const bool own = db.exec(QStringLiteral(R"SQL(
INSERT INTO q_tel_h (f_GRP_NO, f_com_no, f_coms_no, f_cust_no, f_cust_nm, f_tel, f_cid_YN, f_tel_1, f_tel_2)
SELECT f_grp_no, f_com_no, f_coms_no, f_cust_no, f_cust_nm,
  '031-' || (200 + z / 10000) || '-' || lpad((z % 10000)::text, 4, '0'), '00',
  (200 + z / 10000) || lpad((z % 10000)::text, 4, '0'), lpad((z % 10000)::text, 4, '0')
FROM (SELECT c.*, ((c.f_cust_no - ?) * 7919 + 345678) % 8000000 AS z FROM q_customer c WHERE c.f_cust_no > ?) t
WHERE (f_cust_no - ?) % 5 = 0)SQL"),
                           {kCustomerBase, kCustomerBase, kCustomerBase});
  const bool receptions = db.exec(QStringLiteral(R"SQL(
INSERT INTO q_tel_h (f_GRP_NO, f_com_no, f_coms_no, f_cust_no, f_cust_nm, f_tel, f_cid_YN, f_tel_1, f_tel_2)
SELECT o.f_grp_no, o.f_com_no, o.f_coms_no, o.f_cust_no, o.f_cust_nm, c.f_cust_tel, '00', c.f_cust_tel_1, c.f_cust_tel_2
FROM q_customer c JOIN q_customer o ON o.f_cust_no = c.f_cust_no + 30
WHERE c.f_cust_no > ? AND (c.f_cust_no - ? - 1) % 12 = 0)SQL"),
                                  {kCustomerBase, kCustomerBase});
  return own && receptions && db.exec(QStringLiteral("ANALYZE q_customer")) &&
         db.exec(QStringLiteral("ANALYZE q_tel_h"));
}

}  // namespace drav::bench
