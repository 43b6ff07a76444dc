#ifndef DRAV2_RUN_TIME_ABI_H
#define DRAV2_RUN_TIME_ABI_H
/*
 * The C entry points of the two run-time libraries the program loads from its folder: the order
 * link of the partner order platform and the message sender. Written in plain C so that a library
 * built by anyone (and the fakes of the tests) can implement them.
 *
 * Conventions of every export:
 * - The C calling convention of the platform, a 32-bit int result.
 * - Texts in are UTF-8, NUL-terminated; never NULL (an empty text is "").
 * - Texts out go into a buffer of the caller (DravText): the library writes at most
 *   capacity - 1 bytes and a terminating NUL, cutting at a character boundary. The caller empties
 *   the buffer before the call, so a library that writes nothing leaves an empty text.
 * - Numbers are 32-bit signed ints; coordinates are doubles in degrees; prices whole won.
 */
#ifdef __cplusplus
extern "C" {
#endif

typedef struct DravText {
  char *data;
  int capacity; /* bytes of data, the terminating NUL included */
} DravText;

/* ---- order link (the partner order platform) -------------------------------------------------
 * OrderReg, OrderRegAutoUp, OrderModify, OrderCancel, OrderAbort, OrderStatus and PickerInfo take
 * the order number. OrderCancel and OrderAbort answer -400 when the platform refuses. */
typedef int (*DravOrderFn)(int orderNo);
/* PickerSearch(pickerId, pickerPhone, name, phone, text3, text4, number5, text6, number7, pickerIdOut):
 * 1 when a picker was found and the out-values are filled. */
typedef int (*DravPickerSearchFn)(const char *pickerId, const char *pickerPhone, DravText *name, DravText *phone,
                                  DravText *text3, DravText *text4, int *number5, DravText *text6, int *number7,
                                  DravText *pickerIdOut);
/* PickerPerOrder(orderNo, pickerId, errorCode, errorMessage): 1 forced onto the picker, 3 refused
 * (the vehicle kinds differ), anything else failed with the code and message given. */
typedef int (*DravPickerPerOrderFn)(int orderNo, const char *pickerId, DravText *errorCode, DravText *errorMessage);
/* getOrderPrice(startLat, startLon, endLat, endLon, price, expressPrice): 1 on success. */
typedef int (*DravOrderPriceFn)(double startLat, double startLon, double endLat, double endLon, int *price,
                                int *expressPrice);

/* ---- message sender -------------------------------------------------------------------------
 * LGU_SMS_Sender(1, message, receiver, sender) and LGU_LMS_Sender(1, subject, message, receiver,
 * sender): 1 when sent. Receiver and sender are digits only. */
typedef int (*DravSmsFn)(int kind, const char *message, const char *receiver, const char *sender);
typedef int (*DravLmsFn)(int kind, const char *subject, const char *message, const char *receiver, const char *sender);

#ifdef __cplusplus
}
#endif

#endif /* DRAV2_RUN_TIME_ABI_H */
