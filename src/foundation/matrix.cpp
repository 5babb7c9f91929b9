/*
 * Stores a matrix as nine floats in row order and changes it in place. Set and Get check the
 * 1-based coordinates and raise, while the arithmetic uses the unchecked At with loop bounds that
 * stay within the matrix. At maps row 2, column 3 to index (2 - 1) * 3 + 3 - 1 = 5.
 */
#include "foundation/matrix.h"

#include <iostream>
#include <string>

#include "platform/error.h"

namespace {

bool InRange(int32_t v, int32_t size) { return v >= 1 && v <= size; }

}  // namespace

std::shared_ptr<Matrix> Matrix::Create(const Values& values) {
  auto m = std::make_shared<Matrix>();
  m->SetValues(values);
  return m;
}

void Matrix::SetValues(const Values& values) { values_ = values; }

void Matrix::Set(float value, int32_t row, int32_t col) {
  if (!InRange(row, Rows()) || !InRange(col, Cols())) throw GameError("coordinate out of range.");
  At(row, col) = value;
}

float Matrix::Get(int32_t row, int32_t col) const {
  if (!InRange(row, Rows()) || !InRange(col, Cols())) {
    throw GameError("coordinate out of range. row = " + std::to_string(row) +
                    " column = " + std::to_string(col));
  }
  return At(row, col);
}

// Every matrix is 3 x 3, so this only fails if that ever changes.
void Matrix::CheckDimensions(const Matrix& other) const {
  if (Rows() != other.Rows() || Cols() != other.Cols()) throw GameError("Matrix dimensions don't match.");
}

void Matrix::Add(const Matrix& other) {
  CheckDimensions(other);
  for (size_t i = 0; i < values_.size(); ++i) values_[i] += other.values_[i];
}

void Matrix::Subtract(const Matrix& other) {
  CheckDimensions(other);
  for (size_t i = 0; i < values_.size(); ++i) values_[i] -= other.values_[i];
}

void Matrix::Multiply(const Matrix& other) {
  CheckDimensions(other);
  // Collected apart because each old value of this matrix is needed for a whole row of sums, and
  // other may be this same matrix. This matrix is the left factor, so swapping the operands
  // generally changes the result.
  Values result{};
  for (int32_t r = 1; r <= kSize; ++r) {
    for (int32_t c = 1; c <= kSize; ++c) {
      float sum = 0.0f;
      for (int32_t k = 1; k <= kSize; ++k) sum += At(r, k) * other.At(k, c);
      result[static_cast<size_t>((r - 1) * kSize + c - 1)] = sum;
    }
  }
  values_ = result;
}

void Matrix::Transpose() {
  for (int32_t r = 1; r <= kSize; ++r) {
    // Starting right of the diagonal swaps each pair once; a full loop would swap it twice and
    // restore the old matrix.
    for (int32_t c = r + 1; c <= kSize; ++c) std::swap(At(r, c), At(c, r));
  }
}

void Matrix::Print() const {
  std::cout << "[\n";
  for (int32_t r = 1; r <= kSize; ++r) {
    for (int32_t c = 1; c <= kSize; ++c) std::cout << At(r, c) << ", ";
    std::cout << "\n \n";
  }
  std::cout << "]" << std::endl;
}
