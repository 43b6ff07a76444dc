#pragma once
// The two signatures drivers' handsets store for an order (q_pda_sign of the second database):
// pick-up and completion ("01"). A signature is a text of base64 alphabet characters, 6 pixels
// each, most significant bit first (set: black), 55 rows of 19 characters (114 pixels).
#include <QImage>
#include <QString>

namespace drav {

class DbConnection;

// Reads the order's signatures on db (DRAVDB_Func2): a "01" row gives the completion signature,
// any other kind the pick-up one; a later row of the same kind wins. True when a row was read; on a
// database error what was read so far (the connection reconnects on its next use).
bool LoadOrderSignatures(DbConnection &db, int orderNo, QString &pickup, QString &completion);

// Width and height of a drawn signature; the painted area is columns 10 to 123.
constexpr int kSignWidth = 144;
constexpr int kSignHeight = 55;
// Draws a stored signature text: "AA" is appended, then 55 rows of 19 characters are painted from
// column 10. Characters past the picture are ignored; a missing character or one outside the
// alphabet paints white.
QImage DrawSignature(const QString &stored);

}  // namespace drav
