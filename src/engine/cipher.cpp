/*
 * Wraps OpenSSL's EVP calls so that data goes in and out as standard strings. Each public function
 * makes room for the longest possible result, lets OpenSSL fill it, then cuts it to the length
 * reported. The contexts sit in a unique_ptr, so they are freed on failure too. Bad Base64 gives
 * nothing, while a failed encryption throws.
 */
#include "engine/cipher.h"

#include <openssl/evp.h>

#include <array>
#include <memory>
#include <stdexcept>

namespace quillbee {
namespace {

const unsigned char* bytes_of(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

unsigned char* buffer_of(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

int length_of(std::string_view text) { return static_cast<int>(text.size()); }

}  // namespace

std::string base64_encode(std::string_view bytes) {
  // Four characters for each started group of three bytes, plus one for the terminating null,
  // which EVP_EncodeBlock writes but does not count: 4 bytes need 9, of which 8 remain.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(buffer_of(text), bytes_of(bytes), length_of(bytes)));
  return text;
}

std::optional<std::string> base64_decode(std::string_view text) {
  const std::unique_ptr<EVP_ENCODE_CTX, void (*)(EVP_ENCODE_CTX*)> decoder(EVP_ENCODE_CTX_new(), EVP_ENCODE_CTX_free);
  EVP_DecodeInit(decoder.get());
  std::string bytes(text.size(), '\0');
  int body = 0;
  int tail = 0;
  // Only a negative result is an error; EVP_DecodeUpdate returns 0 once it has met the end of the
  // data.
  if (EVP_DecodeUpdate(decoder.get(), buffer_of(bytes), &body, bytes_of(text), length_of(text)) < 0 ||
      EVP_DecodeFinal(decoder.get(), buffer_of(bytes) + body, &tail) < 0) {
    return std::nullopt;
  }
  bytes.resize(body + tail);
  return bytes;
}

std::string aes_256_cbc_encrypt(std::string_view data, std::string_view key_text) {
  const EVP_CIPHER* aes = EVP_aes_256_cbc();
  const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  std::array<unsigned char, EVP_MAX_KEY_LENGTH> key{};
  std::array<unsigned char, EVP_MAX_IV_LENGTH> iv{};
  // The padding adds 1 to 16 bytes, so 16 bytes of data become 32.
  std::string sealed(data.size() + EVP_MAX_BLOCK_LENGTH, '\0');
  int body = 0;
  int tail = 0;
  const bool done =
      EVP_BytesToKey(aes, EVP_sha256(), nullptr, bytes_of(key_text), length_of(key_text), 1, key.data(), iv.data()) &&
      EVP_EncryptInit_ex(cipher.get(), aes, nullptr, key.data(), iv.data()) &&
      EVP_EncryptUpdate(cipher.get(), buffer_of(sealed), &body, bytes_of(data), length_of(data)) &&
      EVP_EncryptFinal_ex(cipher.get(), buffer_of(sealed) + body, &tail);
  if (!done) throw std::runtime_error("encryption failed");
  sealed.resize(body + tail);
  return sealed;
}

}  // namespace quillbee
