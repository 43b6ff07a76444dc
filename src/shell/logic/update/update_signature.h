#pragma once
// The detached signature of an update file: the file is installed only when its signature
// ("<name>.sig" beside it on the server) verifies with the installation's public key. The key is
// the DER form of a public key (SubjectPublicKeyInfo) in Base64, as [Update] PublicKey holds it;
// Ed25519 keys sign the file's bytes, RSA and EC keys their SHA-256 digest.
#include <QByteArray>

namespace drav {

// True when `signature` is a valid signature of `data` under the key. False for an empty or
// unreadable key, an empty signature, or any mismatch.
bool VerifyUpdateSignature(const QByteArray &data, const QByteArray &signature, const QByteArray &publicKeyBase64);

}  // namespace drav
