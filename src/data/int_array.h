#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// An integer array that can live in a DLinkedList (a puzzle's grid or solution).
class IntArray {
 public:
  static std::shared_ptr<IntArray> Create(std::vector<int32_t> values = {});
  int32_t Length() const { return static_cast<int32_t>(values_.size()); }
  void SetArray(std::vector<int32_t> values) { values_ = std::move(values); }
  const std::vector<int32_t>& GetArray() const { return values_; }
  // "[a, b, c]".
  std::string ToText() const;
  // Also the text a list shows for its elements.
  std::string ToString() const { return ToText(); }
  // One "[index] = value" line per element.
  void Print() const;
  void DebugPrint() const;

 private:
  std::vector<int32_t> values_;
};
