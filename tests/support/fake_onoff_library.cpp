// A stand-in for the ONOFF payment library: CardApproval, ApprovalCancel and SendMail answer as
// scripted, and every call is logged with its arguments (the card number only by its digit count):
//   "CardApproval|merchant|digits|expiry digits|amount|supply|charge|vat|instalment|name|phone|goods"
//   "ApprovalCancel|merchant|kind|amount|seq|approval|date", "SendMail|sender|seq|email"
// Returns: "CardApproval", "ApprovalCancel", "SendMail" (1); "Onoff.amount" (the amount asked for);
// texts "Onoff.code" ("0000"), "Onoff.message" ("정상승인"), "Onoff.seq" and "Onoff.approval" (new
// ones per call), "Onoff.date" ("20261214093005").
#include "fake_run_time_control.h"
#include "partners/card/card_abi.h"

#include <cstdio>
#include <cstring>
#include <string>

// Plays the payment library in memory, so approvals and cancellations run without a gateway. Each
// entry point logs its arguments first, then fills the caller's out-texts from the script or from
// defaults, and returns the scripted result. Script and log live in the shared control functions,
// so a test sets its answers before the program makes the call. Wide texts are turned into UTF-8
// for the log, and scripted UTF-8 is turned back into UTF-16 for the out-texts.
FAKE_CONTROL_EXPORTS

namespace {

// Reads up to the terminating zero; a null pointer gives an empty string. U+C815, for instance,
// takes the three-byte branch and becomes EC A0 95.
std::string utf8(const char16_t *s) {
  std::string out;
  for (; s && *s; ++s) {
    char32_t c = *s;
    // Joins a surrogate pair into one code point: D83D DE00 gives 0x1F600. Looking at s[1] stays
    // in bounds, because after a non-zero unit there is at least the terminator.
    if (c >= 0xD800 && c < 0xDC00 && s[1] >= 0xDC00 && s[1] < 0xE000) {
      c = 0x10000 + ((c - 0xD800) << 10) + (char32_t(s[1]) - 0xDC00);
      ++s;
    }
    if (c < 0x80) {
      out += char(c);
    } else if (c < 0x800) {
      out += char(0xC0 | (c >> 6));
      out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += char(0xE0 | (c >> 12));
      out += char(0x80 | ((c >> 6) & 0x3F));
      out += char(0x80 | (c & 0x3F));
    } else {
      out += char(0xF0 | (c >> 18));
      out += char(0x80 | ((c >> 12) & 0x3F));
      out += char(0x80 | ((c >> 6) & 0x3F));
      out += char(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// Decodes UTF-8 into UTF-16 units and copies them out. The buffer behind out must hold
// DRAV_ONOFF_OUT_UNITS units; longer text is cut so that the terminator still fits.
void put(char16_t *out, const std::string &utf8Text) {
  std::u16string w;
  for (size_t i = 0; i < utf8Text.size();) {
    const unsigned char b = static_cast<unsigned char>(utf8Text[i]);
    char32_t c = b;
    int more = 0;
    if (b >= 0xF0) {
      c = b & 0x07;
      more = 3;
    } else if (b >= 0xE0) {
      c = b & 0x0F;
      more = 2;
    } else if (b >= 0xC0) {
      c = b & 0x1F;
      more = 1;
    }
    ++i;
    for (int k = 0; k < more && i < utf8Text.size(); ++k, ++i) c = (c << 6) | (utf8Text[i] & 0x3F);
    if (c >= 0x10000) {
      w += char16_t(0xD800 + ((c - 0x10000) >> 10));
      w += char16_t(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      w += char16_t(c);
    }
  }
  const size_t n = std::min<size_t>(w.size(), DRAV_ONOFF_OUT_UNITS - 1);
  std::memcpy(out, w.data(), n * sizeof(char16_t));
  out[n] = u'\0';
}

// A key scripted with an empty text counts as set, so a test can blank a field; the fallback
// serves only a key that was not scripted.
std::string textOr(const char *key, const std::string &fallback) {
  const std::string *t = fake::text(key);
  return t ? *t : fallback;
}

// Borrows the log's mutex for the counter and releases it on return, before the caller's record()
// locks the same non-recursive mutex. FakeClear does not reset the count, so generated numbers do
// not repeat while the library stays loaded.
int nextCall() {
  static int calls = 0;
  std::lock_guard<std::mutex> hold(fake::logLock());
  return ++calls;
}

}  // namespace

FAKE_EXPORT int32_t CardApproval(const char *merchantKey, const char *cardNo, const char *expiry, int32_t amount,
                                 int32_t supply, int32_t serviceCharge, int32_t vat, const char *instalment,
                                 const char16_t *buyerName, const char16_t *buyerPhone, const char16_t *goodsName,
                                 char16_t *out1, char16_t *out2, char16_t *, char16_t *, char16_t *, char16_t *,
                                 char16_t *, char16_t *, char16_t *out9, char16_t *out10, char16_t *out11,
                                 char16_t *out12, char16_t *) {
  const int number = nextCall();
  fake::record("CardApproval|" + std::string(merchantKey) + "|" + std::to_string(std::strlen(cardNo)) + "|" +
               std::to_string(std::strlen(expiry)) + "|" + std::to_string(amount) + "|" + std::to_string(supply) + "|" +
               std::to_string(serviceCharge) + "|" + std::to_string(vat) + "|" + instalment + "|" + utf8(buyerName) +
               "|" + utf8(buyerPhone) + "|" + utf8(goodsName));
  char seq[32], approval[32];
  // Cancellations use up numbers too: approval, cancel, approval gives SEQ00000001 and then
  // SEQ00000003.
  std::snprintf(seq, sizeof seq, "SEQ%08d", number);
  std::snprintf(approval, sizeof approval, "B%07d", number);
  // The out-texts are filled even when the scripted return value reports a failure, so a test that
  // wants a failing code must script "Onoff.code" as well. The unnamed out parameters are left
  // untouched.
  put(out1, textOr("Onoff.code", "0000"));
  put(out2, textOr("Onoff.message", "정상승인"));
  put(out9, textOr("Onoff.seq", seq));
  put(out10, textOr("Onoff.approval", approval));
  put(out11, textOr("Onoff.date", "20261214093005"));
  put(out12, std::to_string(fake::result("Onoff.amount", amount)));
  return fake::result("CardApproval", 1);
}

FAKE_EXPORT int32_t ApprovalCancel(const char *merchantKey, int32_t kind, int32_t amount, const char *seqNo,
                                   const char *approvalNo, const char *approvalDate, char16_t *out1, char16_t *out2,
                                   char16_t *out3, char16_t *out4, char16_t *out5, char16_t *) {
  nextCall();
  fake::record("ApprovalCancel|" + std::string(merchantKey) + "|" + std::to_string(kind) + "|" +
               std::to_string(amount) + "|" + seqNo + "|" + approvalNo + "|" + approvalDate);
  const std::string when = textOr("Onoff.date", "20261214093005");
  put(out1, textOr("Onoff.code", "0000"));
  put(out2, textOr("Onoff.message", "정상취소"));
  // The one scripted date is split into day and time: "20261214093005" gives "20261214" and
  // "093005". It needs at least 8 characters, since substr throws when it starts past the end.
  put(out3, when.substr(0, 8));
  put(out4, when.substr(8, 6));
  put(out5, std::to_string(fake::result("Onoff.amount", amount)));
  return fake::result("ApprovalCancel", 1);
}

FAKE_EXPORT int32_t SendMail(const char16_t *senderName, const char16_t *tranSeq, const char16_t *email) {
  fake::record("SendMail|" + utf8(senderName) + "|" + utf8(tranSeq) + "|" + utf8(email));
  return fake::result("SendMail", 1);
}
