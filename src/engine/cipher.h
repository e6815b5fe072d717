#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillbee {

// The standard alphabet, padded, without line breaks.
std::string base64_encode(std::string_view bytes);
// Nothing for a text that is not Base64.
std::optional<std::string> base64_decode(std::string_view text);

// AES-256-CBC with PKCS #7 padding. The key is the SHA-256 digest of `key_text`, and the initialisation
// vector the first 16 bytes of the SHA-256 digest of the key followed by `key_text`. That is what
// `openssl enc -aes-256-cbc -md sha256 -nosalt -k KEY_TEXT` uses, which also decrypts the result.
std::string aes_256_cbc_encrypt(std::string_view data, std::string_view key_text);

}  // namespace quillbee
