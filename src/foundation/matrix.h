#pragma once
#include <array>
#include <cstdint>
#include <memory>

// A 3 x 3 float matrix with 1-based rows and columns; the drawables rotate points about
// a centre with products of translation and rotation matrices. Operations write their
// result into this matrix.
class Matrix {
 public:
  using Values = std::array<float, 9>;  // row-major

  static std::shared_ptr<Matrix> Create(const Values& values = {});

  virtual ~Matrix() = default;

  void SetValues(const Values& values);
  // Both raise GameError outside 1..3.
  void Set(float value, int32_t row, int32_t col);
  float Get(int32_t row, int32_t col) const;
  Values ToArray() const { return values_; }
  int32_t Rows() const { return kSize; }
  int32_t Cols() const { return kSize; }

  void Add(const Matrix& other);
  void Subtract(const Matrix& other);
  // this = this x other, each product and partial sum in single precision.
  void Multiply(const Matrix& other);
  void Transpose();
  // Writes the rows to standard output (development aid).
  void Print() const;

 private:
  static constexpr int32_t kSize = 3;
  void CheckDimensions(const Matrix& other) const;
  float& At(int32_t row, int32_t col) { return values_[static_cast<size_t>((row - 1) * kSize + col - 1)]; }
  float At(int32_t row, int32_t col) const {
    return values_[static_cast<size_t>((row - 1) * kSize + col - 1)];
  }

  Values values_{};
};
