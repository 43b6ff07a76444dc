#pragma once
// The order window's order-pass frame: the companies that take passed orders for the route of the
// order being entered. The order-pass subsystem provides the real frame through the factory; until
// it is installed, OrderPassPanel (order_pass_panel.h) stands in. The company chosen goes to the
// order frame as the order's consignment, which the save as "오더패스" writes with the order.
#include "orderentry/logic/order_save.h"

#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace drav {

class DbConnection;

// What the opener sets before the targets are listed (mode 1: the order being entered).
struct OrderPassInputs {
  int mode = 1;
  QString startAreaCode, arrivalAreaCode;
  QString startPlace, arrivalPlace;
  QString car, carCode;
};

class OrderPassFrame {
 public:
  virtual ~OrderPassFrame() = default;
  // Its panel pan_Direct_com2, which the order frame places in its card.
  virtual QWidget *panel() = 0;
  // The connection the targets are read from: the order frame's.
  virtual void setConnection(DbConnection *db) = 0;
  virtual void setInputs(const OrderPassInputs &inputs) = 0;
  virtual void LoadPassTargets() = 0;
  // What a choice does: the consignment of the chosen company handed to the order frame, which
  // saves the order as passed.
  virtual void setPassChosen(std::function<void(const std::optional<ConsignFields> &consign)> chosen) = 0;
};

// Makes the frame, its panel a child of `owner`. The default makes the stand-in.
std::function<OrderPassFrame *(QWidget *owner)> &OrderPassFrameFactory();

}  // namespace drav
