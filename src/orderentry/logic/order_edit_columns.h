#pragma once
// The data edits of the order-entry frame by name and the columns of the order row behind them:
// the block edits DBEdit_A1 .. DBEdit_C7 and the block memos (the freight layout's twins end in
// "C"), the amounts, the delivery note, the reservation, the order memo and tracking lines, the
// day number and the direct driver's ID.
#include <QString>
#include <QStringList>
#include <QVariant>

namespace drav {

// The column an edit shows; empty for an edit the row does not back.
QString ColumnOfEdit(const QString &editName);
// Names of the 42 block edits (both layouts).
QStringList BlockEditNames();
// The caption a block edit shows while blank, by its row (0 .. 6): "회사명" .. "기준동".
QString BlockEditPlaceholder(int row);
// Amount edits show whole won with thousands separators; typed text is read without them.
bool IsAmountEdit(const QString &editName);
QString AmountText(const QVariant &value);
qint64 AmountOfText(const QString &text);

}  // namespace drav
