/*
 * Combines a repeating-key XOR with a hand-written Base64 coder. Encrypt XORs and then encodes,
 * since XORed bytes may be unprintable; Decrypt decodes and applies the same XOR again, which
 * restores the bytes because XOR with the same key undoes itself.
 */
#include "mechanics/B64X.h"

#include <array>
#include <stdexcept>

namespace B64X {
namespace {

constexpr char ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string ToBase64(const std::string& bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t left = bytes.size() - i;
    // The cast to unsigned char keeps bytes from 0x80 up from being sign-extended over the other
    // bits. "M" (77) alone gives 77 << 16, whose top two six-bit groups are 19 and 16, so the
    // output is "TQ==".
    unsigned group = static_cast<unsigned char>(bytes[i]) << 16;
    if (left > 1) group |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    if (left > 2) group |= static_cast<unsigned char>(bytes[i + 2]);
    out += ALPHABET[(group >> 18) & 63];
    out += ALPHABET[(group >> 12) & 63];
    out += left > 1 ? ALPHABET[(group >> 6) & 63] : '=';
    out += left > 2 ? ALPHABET[group & 63] : '=';
  }
  return out;
}

std::string FromBase64(const std::string& text) {
  std::array<int, 256> value;
  value.fill(-1);
  for (int i = 0; i < 64; ++i) value[static_cast<unsigned char>(ALPHABET[i])] = i;
  if (text.size() % 4 != 0) throw std::invalid_argument("not Base64: its length is not a multiple of four");
  std::string out;
  out.reserve(text.size() / 4 * 3);
  for (std::size_t i = 0; i < text.size(); i += 4) {
    unsigned group = 0;
    int padding = 0;
    for (std::size_t j = 0; j < 4; ++j) {
      const char c = text[i + j];
      const bool last = i + 4 == text.size();
      // Padding is accepted only in the last group, at the fourth place, or at the third if the
      // fourth is padding too; "TQ==" thus counts two and yields one byte.
      if (c == '=' && last && j >= 2 && (j == 3 || text[i + 3] == '=')) {
        ++padding;
        group <<= 6;
        continue;
      }
      const int v = value[static_cast<unsigned char>(c)];
      if (v < 0 || padding > 0) throw std::invalid_argument("not Base64");
      group = (group << 6) | static_cast<unsigned>(v);
    }
    out += static_cast<char>((group >> 16) & 0xFF);
    if (padding < 2) out += static_cast<char>((group >> 8) & 0xFF);
    if (padding < 1) out += static_cast<char>(group & 0xFF);
  }
  return out;
}

}  // namespace

void Encode(std::string& bytes, const std::string& key) {
  // Also avoids a remainder by zero below.
  if (key.empty()) return;
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(bytes[i] ^ key[i % key.size()]);
}

std::string Encrypt(const std::string& value, const std::string& key) {
  std::string bytes = value;
  Encode(bytes, key);
  return ToBase64(bytes);
}

std::string Decrypt(const std::string& value, const std::string& key) {
  std::string bytes = FromBase64(value);
  Encode(bytes, key);
  return bytes;
}

}  // namespace B64X
