/*
 * Decodes the key, then checks the signature over the whole data in one OpenSSL call. Every
 * failure on the way, from undecodable Base64 to a failed context, ends in false.
 */
#include "shell/logic/update/update_signature.h"

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <memory>

namespace drav {

bool VerifyUpdateSignature(const QByteArray &data, const QByteArray &signature, const QByteArray &publicKeyBase64) {
  const QByteArray der = QByteArray::fromBase64(publicKeyBase64.trimmed());
  if (der.isEmpty() || signature.isEmpty()) return false;
  // d2i_PUBKEY moves the pointer it is given, so it gets this separate one.
  const auto *p = reinterpret_cast<const unsigned char *>(der.constData());
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(d2i_PUBKEY(nullptr, &p, der.size()), &EVP_PKEY_free);
  if (!key) return false;
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  if (!ctx) return false;
  // Ed25519 and Ed448 sign the message itself; the others a SHA-256 digest of it.
  const int type = EVP_PKEY_get_base_id(key.get());
  // OpenSSL requires a null digest for the two Edwards-curve key types.
  const EVP_MD *md = (type == EVP_PKEY_ED25519 || type == EVP_PKEY_ED448) ? nullptr : EVP_sha256();
  if (EVP_DigestVerifyInit(ctx.get(), nullptr, md, nullptr, key.get()) != 1) return false;
  // Failure may be 0 or negative, hence the comparison with 1.
  return EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char *>(signature.constData()),
                          size_t(signature.size()), reinterpret_cast<const unsigned char *>(data.constData()),
                          size_t(data.size())) == 1;
}

}  // namespace drav
