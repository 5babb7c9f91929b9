/*
 * Checks the 3 by 3 matrix, whose nine values are stored row by row but addressed from 1. The
 * arithmetic calls change the matrix they are made on, so the tests compare its whole array
 * afterwards.
 */
#include "foundation/matrix.h"

#include <gtest/gtest.h>

#include "platform/error.h"

namespace {

const Matrix::Values kOneToNine = {1, 2, 3, 4, 5, 6, 7, 8, 9};

TEST(MatrixTest, OneBasedAccessAndBounds) {
  auto m = Matrix::Create(kOneToNine);
  EXPECT_EQ(m->Rows(), 3);
  EXPECT_EQ(m->Cols(), 3);
  EXPECT_FLOAT_EQ(m->Get(1, 1), 1);
  EXPECT_FLOAT_EQ(m->Get(1, 2), 2);
  EXPECT_FLOAT_EQ(m->Get(2, 1), 4);
  EXPECT_FLOAT_EQ(m->Get(3, 3), 9);
  // Set takes the value first, then row and column. Row 2, column 3 lands at index (2 - 1) * 3 +
  // (3 - 1) = 5.
  m->Set(-1, 2, 3);
  EXPECT_FLOAT_EQ(m->ToArray()[5], -1);
  EXPECT_EQ(Matrix::Create()->ToArray(), Matrix::Values{});

  struct Case {
    int32_t row, col;
    const char* message;
  };
  for (const Case& c : {Case{0, 1, "coordinate out of range. row = 0 column = 1"},
                        Case{1, 4, "coordinate out of range. row = 1 column = 4"},
                        Case{4, 0, "coordinate out of range. row = 4 column = 0"}}) {
    try {
      m->Get(c.row, c.col);
      ADD_FAILURE() << "no error";
    } catch (const GameError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
    // Set raises for the same coordinates as Get, but its message does not name them.
    try {
      m->Set(0, c.row, c.col);
      ADD_FAILURE() << "no error";
    } catch (const GameError& e) {
      EXPECT_STREQ(e.what(), "coordinate out of range.");
    }
  }
}

TEST(MatrixTest, Arithmetic) {
  auto identity = Matrix::Create({1, 0, 0, 0, 1, 0, 0, 0, 1});
  auto m = Matrix::Create(kOneToNine);
  m->Multiply(*identity);
  EXPECT_EQ(m->ToArray(), kOneToNine);

  // this x other, not other x this: a translation applied to a point row.
  auto a = Matrix::Create({1, 2, 0, 0, 1, 0, 0, 0, 1});
  auto b = Matrix::Create({1, 0, 0, 3, 1, 0, 0, 0, 1});
  // The first entry is row 1 of a times column 1 of b: 1 * 1 + 2 * 3 + 0 * 0 = 7. The opposite
  // order would give 1.
  a->Multiply(*b);
  EXPECT_EQ(a->ToArray(), (Matrix::Values{7, 2, 0, 3, 1, 0, 0, 0, 1}));

  auto square = Matrix::Create(kOneToNine);
  // Writing results straight into the array would spoil later sums; from the old values the first
  // entry is 1 + 8 + 21 = 30.
  square->Multiply(*square);  // multiplying by itself reads the old values throughout
  EXPECT_EQ(square->ToArray(), (Matrix::Values{30, 36, 42, 66, 81, 96, 102, 126, 150}));

  auto sum = Matrix::Create(kOneToNine);
  sum->Add(*identity);
  EXPECT_EQ(sum->ToArray(), (Matrix::Values{2, 2, 3, 4, 6, 6, 7, 8, 10}));
  sum->Subtract(*identity);
  EXPECT_EQ(sum->ToArray(), kOneToNine);

  sum->Transpose();
  EXPECT_EQ(sum->ToArray(), (Matrix::Values{1, 4, 7, 2, 5, 8, 3, 6, 9}));
}

TEST(MatrixTest, PrintLayout) {
  auto m = Matrix::Create(kOneToNine);
  testing::internal::CaptureStdout();
  m->Print();
  // Each value is followed by a comma and a blank, even the last in a row, and each row by a line
  // holding one blank.
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "[\n1, 2, 3, \n \n4, 5, 6, \n \n7, 8, 9, \n \n]\n");
}

}  // namespace
