#include "foundation/item_code.h"

#include <cstdio>

int ItemCode::KindOfCode(int code) {
  if (code < 0) return -1;
  if (code <= 9) return code;
  return code / 1000;
}

bool ItemCode::IsSafeCode(int code) {
  if (code < 0) return false;
  if (KindOfCode(code) != ItemKind::kPiece) return true;
  // Code 8 is kind 8 too, but its digits decode to a negative colour.
  return code >= 8000 && CodeColour(code) <= PieceColour::kCount;
}

ItemCode::Decoded ItemCode::Decode(int code) {
  Decoded decoded;
  if (!IsSafeCode(code)) return decoded;
  const int kind = KindOfCode(code);
  if (kind >= ItemKind::kBlank && kind <= ItemKind::kArrow) {
    decoded.kind = kind;
  } else if (kind == ItemKind::kPiece) {
    decoded.kind = kind;
    decoded.locked = CodeLocked(code) != 0 ? 1 : 0;
    decoded.anim = CodeAnim(code);
    decoded.colour = CodeColour(code);
  }
  return decoded;
}

int ItemCode::FirstUnsafeCell(const std::vector<int>& codes) {
  for (size_t i = 0; i < codes.size(); ++i) {
    if (!IsSafeCode(codes[i])) return static_cast<int>(i);
  }
  return -1;
}

std::string ItemCode::BadCodeMessage(int code, int cell, const std::string& source) {
  return "Bad item code " + std::to_string(code) + " at cell " + std::to_string(cell) + " in " + source + ".";
}

int ItemCode::WarnUnsafeCodes(const std::vector<int>& codes, const std::string& source) {
  int count = 0;
  for (size_t i = 0; i < codes.size(); ++i) {
    if (IsSafeCode(codes[i])) continue;
    std::fprintf(stderr, "%s\n", BadCodeMessage(codes[i], static_cast<int>(i), source).c_str());
    ++count;
  }
  if (count > 0) std::fflush(stderr);
  return count;
}
