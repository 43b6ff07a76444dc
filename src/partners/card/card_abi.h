#ifndef DRAV2_CARD_ABI_H
#define DRAV2_CARD_ABI_H
/*
 * The C entry points of the two card vendors' libraries, loaded from the program's folder under
 * their names of [Libraries] (SmartroPos, OnoffPay). The card number and its expiry are handed to the
 * library only; the library must not keep or log them.
 */
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/*
 * SMARTRO gateway: one fixed-width request, one fixed-width reply.
 * Exchange(address, port, timeoutMs, request, reply): address and request are NUL-terminated code
 * page 949 texts (the request 702 bytes); reply is a caller buffer of 1,500 bytes and a NUL that
 * the library fills. The return value is not used: an empty reply is a failed exchange.
 */
#define DRAV_SMARTRO_REPLY_BYTES 1500
typedef int (*DravSmartroExchangeFn)(const char *address, int port, int timeoutMs, const char *request, char *reply);

/*
 * ONOFF payment service. Narrow texts are NUL-terminated code page 949; wide texts NUL-terminated
 * UTF-16. Outputs are caller buffers of DRAV_ONOFF_OUT_UNITS UTF-16 units (NUL included), emptied
 * by the caller. Every entry returns 1 when the call went through.
 */
#define DRAV_ONOFF_OUT_UNITS 256

/* Approval: merchant key, card number, expiry "YYMM", amount, supply value, service charge (0),
 * VAT, instalment "00", buyer name, buyer phone, goods name, then 13 outputs: 1 result code,
 * 2 message, 3-8 unused, 9 transaction sequence, 10 approval number, 11 approval date-time
 * (yyyymmddhhmmss), 12 amount, 13 unused. */
typedef int32_t (*DravOnoffApprovalFn)(const char *merchantKey, const char *cardNo, const char *expiry, int32_t amount,
                                       int32_t supply, int32_t serviceCharge, int32_t vat, const char *instalment,
                                       const char16_t *buyerName, const char16_t *buyerPhone, const char16_t *goodsName,
                                       char16_t *out1, char16_t *out2, char16_t *out3, char16_t *out4, char16_t *out5,
                                       char16_t *out6, char16_t *out7, char16_t *out8, char16_t *out9, char16_t *out10,
                                       char16_t *out11, char16_t *out12, char16_t *out13);

/* Cancellation: merchant key, kind (1), amount, the approval's sequence number, its approval number,
 * its date yyyymmdd, then 6 outputs: 1 result code, 2 message, 3 date yyyymmdd, 4 time hhmmss,
 * 5 amount, 6 unused. */
typedef int32_t (*DravOnoffCancelFn)(const char *merchantKey, int32_t kind, int32_t amount, const char *seqNo,
                                     const char *approvalNo, const char *approvalDate, char16_t *out1, char16_t *out2,
                                     char16_t *out3, char16_t *out4, char16_t *out5, char16_t *out6);

/* The receipt of a transaction sequence by e-mail: sender name, transaction sequence, address. */
typedef int32_t (*DravOnoffSendMailFn)(const char16_t *senderName, const char16_t *tranSeq, const char16_t *email);

#ifdef __cplusplus
}
#endif

#endif /* DRAV2_CARD_ABI_H */
