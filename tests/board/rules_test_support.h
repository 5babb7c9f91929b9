#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/rules/cell_picture.h"
#include "platform/error.h"

// Expects fn to raise a GameError with exactly this message.
template <class Fn>
void ExpectRulesError(Fn&& fn, const std::string& message) {
  try {
    fn();
    ADD_FAILURE() << "expected GameError \"" << message << "\"";
  } catch (const GameError& e) {
    EXPECT_EQ(e.what(), message);
  }
}

// Compares a board with a picture, printing both on a difference.
inline void ExpectPicture(const CellGrid& grid, const std::vector<std::string>& rows) {
  const std::vector<std::string> got = CellsToPicture(grid);
  if (got != rows) {
    std::string text = "board differs:\n";
    for (size_t i = 0; i < got.size() || i < rows.size(); ++i) {
      text += (i < got.size() ? got[i] : std::string("")) + "   expected " +
              (i < rows.size() ? rows[i] : "") + "\n";
    }
    ADD_FAILURE() << text;
  }
}
