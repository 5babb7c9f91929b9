#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CodeTable;
class MemoryBuffer;

// The base of the four data stores: turns a store's text, held in its memory
// buffer, into an enciphered ".enc" file (one int32 per byte, little-endian) and back.
class EncodedStore {
 public:
  virtual ~EncodedStore() = default;

  // Deciphers the file into a fresh buffer content, positioned at 0. A code that
  // stands for no byte adds nothing; trailing bytes short of a whole code are ignored.
  static void Load(const std::string& path, const CodeTable& codeTable, MemoryBuffer& buffer);
  // Enciphers the buffer's whole content into the file, then closes the buffer.
  static void Save(const std::string& path, const CodeTable& codeTable, MemoryBuffer& buffer);

  // The cipher itself, without files.
  static std::vector<int32_t> Encipher(const std::string& text, const CodeTable& codeTable);
  static std::string Decipher(const std::vector<int32_t>& codes, const CodeTable& codeTable);
};
