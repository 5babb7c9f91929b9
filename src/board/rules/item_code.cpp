/*
 * Takes cell codes apart and checks whole lists of them, stopping with an exception at the first
 * bad one.
 */
#include "board/rules/item_code.h"

#include "platform/error.h"

int ItemCode::KindOfCode(int code) {
  if (code < 0) return -1;
  if (code <= 9) return code;
  // 8123 / 1000 is 8, the piece kind.
  return code / 1000;
}

bool ItemCode::IsValidCode(int code) {
  if (code >= ItemKind::kEmpty && code <= ItemKind::kArrow) return true;
  // This range limits the locked digit to 0 or 1; 8123 then splits into locked 1, animation 2,
  // colour 3, while 8009 fails on its colour.
  if (code < 8000 || code > 8199) return false;
  const int anim = CodeAnim(code);
  const int colour = CodeColour(code);
  return anim >= 0 && anim <= 8 && colour >= 0 && colour <= PieceColour::kCount;
}

void ItemCode::ValidateCodes(const std::vector<int>& codes, const std::string& source) {
  for (size_t i = 0; i < codes.size(); ++i) {
    if (!IsValidCode(codes[i])) {
      throw GameError("Bad item code " + std::to_string(codes[i]) + " at cell " + std::to_string(i) + " in " +
                      source + ".");
    }
  }
}
