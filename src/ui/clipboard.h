#pragma once
// Reading text from the system clipboard. Main thread only.
#include <QString>

namespace drav {

// The clipboard's text up to its first NUL; empty when the clipboard holds no text.
QString GetClipboardWideText();

// The clipboard's text (up to its first NUL) regrouped by FormatNumberGroups; empty when the
// clipboard holds no text. Serves the order entry's "바코드 붙여넣기" (paste barcodes).
QString GetClipboardNumberGroups();

// Barcodes pasted as one run of digits, regrouped: every full block of 12 characters becomes
// "xxxx-xxxx-xxxx", the blocks are joined by " / ", and a shorter remainder is appended after
// the last " / " as it is. "123456789012345" gives "1234-5678-9012 / 345".
QString FormatNumberGroups(const QString &text);

}  // namespace drav
