/*
 * Keeps each company's layout variant in the shared EntryEnv() map, where SetOrderWindowVariant
 * writes and the lookups read.
 */
#include "orderentry/order_window_variant.h"

#include "core/app_context.h"

#include <QHash>

namespace drav {

OrderWindowVariant OrderWindowVariantOf(const QString &comKey) {
  const QHash<QString, OrderWindowVariant> &variants = EntryEnv().windowVariants;
  // An entry for the full key wins over the company-wide one: "A00102" is tried first, then its
  // first four characters "A001".
  if (const auto it = variants.find(comKey); it != variants.end()) return *it;
  return variants.value(comKey.left(4), OrderWindowVariant::Standard);
}

void SetOrderWindowVariant(const QString &comKey, OrderWindowVariant variant) {
  EntryEnv().windowVariants[comKey] = variant;
}

OrderWindowVariant OrderWindowVariantOfCompany(int index) {
  if (index < 0 || index >= App().ComInfoList.size()) return OrderWindowVariantOf(QString());
  return OrderWindowVariantOf(App().ComInfoList[index].f_com_no.str() + App().ComInfoList[index].f_coms_no.str());
}

}  // namespace drav
