#pragma once

#include <functional>
#include <iterator>
#include <limits>
#include <string>

#include "common/Types.hxx"

class Deserializer;
class Serializer;

// One part's record in a state file: its name, then its fields.
//
// A part lists its fields once, in a function that takes a StateRecord, and that list serves for
// saving and for loading. A load walks the list twice, first only checking the values and then
// storing them, so a damaged or foreign record changes nothing. The checks also run on saving: a
// state that could not be loaded again never replaces a good one.
class StateRecord
{
public:
  using Fields = std::function<void(StateRecord&)>;

  // A failing stream is reported on the error stream, under `label` if given and else the name.
  // A failed save discards the whole file that was being written.
  static bool save(Serializer& out, const std::string& name, const Fields& fields,
                   const char* label = nullptr);
  static bool load(Deserializer& in, const std::string& name, const Fields& fields,
                   const char* label = nullptr);

  // An integer; a narrow member keeps the low bits. The result is the record's value, for checks
  // that involve several fields (the member itself is not yet set while they are checked).
  template <typename T>
  T field(T& member, Int32 lowest = std::numeric_limits<Int32>::min(),
          Int32 highest = std::numeric_limits<Int32>::max())
  {
    const Int32 value = exchangeInt(static_cast<Int32>(member));
    require(lowest <= value && value <= highest);
    if (isRestoring())
      member = static_cast<T>(value);
    return static_cast<T>(value);
  }

  bool field(bool& member);

  // Every element of an array, optionally with the range they must lie in.
  template <typename Array, typename... Range>
  void fields(Array& members, Range... range)
  {
    for (auto& member : members)
      field(member, range...);
  }

  // The same, headed by the element count.
  template <typename Array, typename... Range>
  void table(Array& members, Range... range)
  {
    constant(static_cast<Int32>(std::size(members)));
    fields(members, range...);
  }

  // An integer that can only have one value.
  void constant(Int32 value) { require(exchangeInt(value) == value); }

  // The whole record of another part.
  template <typename Part>
  void nested(Part& part)
  {
    require(myOut ? part.save(*myOut) : part.load(*myIn));
  }

  // Refuses the record unless the condition holds.
  void require(bool condition) const;

  // True while checked values are being stored: the time to bring derived state into line.
  bool isRestoring() const;

private:
  StateRecord(Serializer* out, Deserializer* in) : myOut(out), myIn(in) {}

  Int32 exchangeInt(Int32 current);

  Serializer* myOut;
  Deserializer* myIn;
};
