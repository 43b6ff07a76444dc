#pragma once
// The order window's layout variant of a company (key: company code + branch code), set for the
// company and branch or for the company ([OrderEntry] WindowVariants); Standard when not set.
#include "orderentry/logic/order_entry_env.h"

#include <QString>

namespace drav {

OrderWindowVariant OrderWindowVariantOf(const QString &comKey);
void SetOrderWindowVariant(const QString &comKey, OrderWindowVariant variant);
// The variant of the company at `index` of the login's company list (none: Standard).
OrderWindowVariant OrderWindowVariantOfCompany(int index);

}  // namespace drav
