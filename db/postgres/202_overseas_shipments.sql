-- The overseas shipment of an order and its item lines, keyed by the order number. The rows are
-- made outside the client; the client reads both and updates the shipment row.
CREATE TABLE IF NOT EXISTS q_process_h_global (
  f_no integer PRIMARY KEY,
  f_country varchar(50),
  f_cust_num varchar(50),
  f_goods_type integer DEFAULT 0,
  f_remark varchar(500),
  f_pkg_type varchar(20),
  f_pkg_qty integer DEFAULT 0,
  f_net_wet varchar(20),
  f_gross_wet varchar(20),
  f_LBS varchar(20),
  f_TotAmount double precision DEFAULT 0,
  f_currency varchar(10),
  f_invoice_date varchar(10),
  f_delivery_type integer DEFAULT 0,
  f_BLCODE varchar(50),
  f_fee_type integer DEFAULT 0,
  f_vat_type integer DEFAULT 0
);

CREATE TABLE IF NOT EXISTS q_process_h_item (
  f_no integer NOT NULL,
  f_seq integer NOT NULL,
  f_pk_num varchar(100),
  f_desc varchar(200),
  f_qty double precision DEFAULT 0,
  f_unit varchar(20),
  f_unitprice double precision DEFAULT 0,
  f_amount double precision DEFAULT 0,
  PRIMARY KEY (f_no, f_seq)
);
