#pragma once

#include <algorithm>

#include "common/Assert.hxx"
#include "common/NonCopyable.hxx"

namespace Common {

// A bounds-checked array that grows in fixed steps, which suits the handheld's small memory.
template <typename T>
class Array : private NonCopyable
{
public:
  ~Array() { delete[] _data; }

  void append(const T& element)
  {
    const T copy = element; // the element may live in the block that grow() releases
    if (_size == _capacity)
      grow();
    _data[_size++] = copy;
  }

  T& operator[](int idx) { return _data[checked(idx)]; }
  const T& operator[](int idx) const { return _data[checked(idx)]; }

  int size() const { return _size; }

  void clear()
  {
    delete[] _data;
    _data = nullptr;
    _size = _capacity = 0;
  }

private:
  static constexpr int spareSlots = 128;

  int checked(int idx) const
  {
    ALWAYS_ASSERT(idx >= 0 && idx < _size);
    return idx;
  }

  void grow()
  {
    const int capacity = _size + 1 + spareSlots;
    T* block = new T[capacity]();
    std::copy(_data, _data + _size, block);
    delete[] _data;
    _data = block;
    _capacity = capacity;
  }

  int _capacity = 0;
  int _size = 0;
  T* _data = nullptr;
};

} // namespace Common
