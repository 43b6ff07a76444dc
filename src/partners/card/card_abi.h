#ifndef DRAV2_CARD_ABI_H
#define DRAV2_CARD_ABI_H
/*
 * The C entry point of the card-payment library the program loads from its folder: one approval
 * or cancellation at the card vendor. Written in plain C so that a vendor's adapter (and the fake
 * of the tests) can implement it.
 *
 * Conventions (as the other run-time libraries, platform/run_time_abi.h):
 * - Texts in are UTF-8, NUL-terminated, never NULL, already cut by the program to the lengths
 *   noted (bytes of code page 949, as the vendors count them).
 * - Texts out go into caller buffers (DravText): at most capacity - 1 bytes and a NUL; the caller
 *   empties them before the call.
 * - The card number and its expiry are handed to the library only; the library must not keep or
 *   log them.
 */
#include "platform/run_time_abi.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The request, its fields in the vendors' order. */
typedef struct DravCardRequest {
  const char *merchantId; /* 32: the merchant id (approval) or the row's merchant key (cancellation) */
  int orderNo;            /* -1 while the order is not saved */
  int orderGrpNo;
  const char *orderComNo;  /* 4 */
  const char *orderComsNo; /* 3 */
  int cardGrpNo;           /* the card-approval company */
  const char *cardComNo;   /* 4 */
  const char *cardComsNo;  /* 3 */
  int ownGrpNo;            /* the workstation's own company */
  const char *ownComNo;    /* 4 */
  const char *ownComsNo;   /* 3 */
  const char *userId;      /* 10 */
  const char *userNo;      /* 10 */
  const char *userName;    /* 20 */
  int cancel;              /* 0 approval, 1 cancellation */
  const char *cardNo;      /* 16, empty for a cancellation */
  const char *instalment;  /* 2, "00" */
  const char *expiryYear;  /* 2 */
  const char *expiryMonth; /* 2 */
  int amount;
  const char *orderNoText; /* 50 */
  const char *goodsName;   /* 50 */
  const char *buyerName;   /* 20 */
  const char *buyerPhone;  /* 20 */
  const char *email;       /* 50 */
  const char *approvalNo;  /* 20, the approval a cancellation cancels */
  const char *terminalId;  /* 30 */
  int agencyFee;
  const char *orderComName; /* 50 */
  const char *seqNo;        /* 50 */
  const char *cancelDate;   /* 8, "YYYYMMDD" */
} DravCardRequest;

/* The answer. code "0000" = done. */
typedef struct DravCardResult {
  DravText code;       /* 4 */
  DravText message;    /* 100 */
  DravText approvalNo; /* 20 */
  DravText date;       /* 8 */
  DravText time;       /* 6 */
  DravText tranKey;    /* 30, the vendor's transaction key */
  int amount;
  int vat;
} DravCardResult;

/* CardPay(vendorKind, request, result): 1 when the vendor answered (result filled, approved or
 * refused), 0 when the exchange failed (result's message may say why). vendorKind: 3 SMARTRO,
 * 4 ONOFF. May block for the length of the exchange; the program calls it off the main thread. */
typedef int (*DravCardPayFn)(int vendorKind, const DravCardRequest *request, DravCardResult *result);

#ifdef __cplusplus
}
#endif

#endif /* DRAV2_CARD_ABI_H */
