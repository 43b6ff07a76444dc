#pragma once
// The entry points of the geocoding library (NaverGeo), as a C ABI of our own: plain C functions
// with C linkage, 32-bit integers, texts as NUL-terminated UTF-16 (char16_t). The library is
// loaded at run time (platform/naver_geo.h); an implementation of the library, and the fakes of
// the tests, export exactly these names with these types.
//
// The hits of an address search stay in the library between NaverAddrSearch and getDataArray;
// the caller always calls the two back to back on one thread.
//
// Hit arrays are caller-sized: for `count` hits the caller passes five arrays, each of
// count * DRAV_GEO_TEXT_SLOT char16_t, zero-filled. Hit i of an array is the text at
// array + i * DRAV_GEO_TEXT_SLOT, NUL-terminated; the library cuts a longer text to
// DRAV_GEO_TEXT_SLOT - 1 characters and never writes beyond the slot.
#include <stdint.h>

#define DRAV_GEO_TEXT_SLOT 512

#ifdef __cplusplus
extern "C" {
#endif

// Called once right after loading; the result is not used.
typedef int32_t (*DravGeoValuesInit)(void);
// Drop and free the hits kept by the library (exported, not called by the client).
typedef void (*DravGeoValuesClear)(void);
typedef void (*DravGeoValuesFree)(void);
// Copies up to `count` hits of the last search into the five arrays: 1 the "new address" flag
// text, 2 the address, 3 the longitude and 4 the latitude as decimal degree texts, 5 the
// library's own note. Returns the number of hits written.
typedef int32_t (*DravGeoGetDataArray)(int32_t count, char16_t *isNew, char16_t *address, char16_t *lon, char16_t *lat,
                                       char16_t *note);
// The hits of the last search as one text into a buffer of `capacity` characters (exported, not
// called by the client). Returns the length written.
typedef int32_t (*DravGeoGetDataString)(char16_t *out, int32_t capacity);
// Searches an address (the client passes "0" for both options). Returns the number of hits, 0 or
// less for none.
typedef int32_t (*DravGeoAddrSearch)(const char16_t *address, const char16_t *option1, const char16_t *option2);
// Road distance in metres between two addresses, or between two positions each written as
// "longitude,latitude" in decimal degrees; 0 when no route is found. The route mode (3, 4, 5) is
// the library's own.
typedef int32_t (*DravGeoDistance)(const char16_t *from, const char16_t *to, int32_t mode);
// Whether the address is complete enough for the map service: the low byte, 0 false.
typedef int32_t (*DravGeoAddrCheck)(const char16_t *address);

#ifdef __cplusplus
}
#endif

// Export names, in the order the client looks them up, with their types:
//   ValuesInit            DravGeoValuesInit
//   ValuesClear           DravGeoValuesClear
//   ValuesFree            DravGeoValuesFree
//   getDataArray          DravGeoGetDataArray
//   getDataString         DravGeoGetDataString
//   NaverAddrSearch       DravGeoAddrSearch
//   NaverAddrSearchArray  DravGeoAddrSearch
//   NaverAddrSearchString DravGeoAddrSearch
//   NaverDistans          DravGeoDistance   (first map service, by address)
//   NaverDistansPos       DravGeoDistance   (first map service, by position)
//   NaverAddrCheck        DravGeoAddrCheck
//   DawulDistans          DravGeoDistance   (second map service, by address)
//   DawulDistansPos       DravGeoDistance   (second map service, by position)
