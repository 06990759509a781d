#pragma once
// Scrambling of stored texts: the UTF-8 bytes XORed with a key (walked cyclically), then Base64.
// It keeps values from being read or copied in the clear across devices; it is no encryption.

#include <string>

namespace B64X {

std::string Encrypt(const std::string& value, const std::string& key);
// Throws std::invalid_argument for a text that is not Base64.
std::string Decrypt(const std::string& value, const std::string& key);
// XORs the bytes in place with the key repeated; an empty key leaves them as they are.
void Encode(std::string& bytes, const std::string& key);

}  // namespace B64X
