/*
 * Runs one list of fields in either direction: exactly one of myOut and myIn is set, and field()
 * and exchangeInt() write or read accordingly. A failed check throws Refusal, which unwinds the
 * list up to attempt(), where it becomes a false result.
 */
#include "emucore/StateRecord.hxx"

#include <iostream>

#include "emucore/Deserializer.hxx"
#include "emucore/Serializer.hxx"

namespace {

struct Refusal
{
};

bool attempt(const char* verb, const std::string& label, const std::function<void()>& work)
{
  try {
    work();
    return true;
  } catch (const Refusal&) {
    // Silent, because the refusal may come from a nested record that has already reported its own
    // stream error.
    return false;
  } catch (...) {
    std::cerr << "Unknown error in " << verb << " state for " << label << '\n';
    return false;
  }
}

} // namespace

bool StateRecord::save(Serializer& out, const std::string& name, const Fields& fields,
                       const char* label)
{
  const bool saved = attempt("save", label ? label : name, [&] {
    StateRecord record(&out, nullptr);
    out.writeString(name);
    fields(record);
  });
  if (!saved)
    out.discard();
  return saved;
}

bool StateRecord::load(Deserializer& in, const std::string& name, const Fields& fields,
                       const char* label)
{
  return in.readAllOrNothing([&] {
    return attempt("load", label ? label : name, [&] {
      StateRecord record(nullptr, &in);
      // The name is checked first, so another part's record is refused before its fields are read.
      record.require(in.readString() == name);
      fields(record);
    });
  });
}

bool StateRecord::field(bool& member)
{
  if (myOut) {
    myOut->writeBool(member);
    return member;
  }
  // Read in the checking pass too, to keep the stream in step.
  const bool value = myIn->readBool();
  if (isRestoring())
    member = value;
  return value;
}

void StateRecord::require(bool condition) const
{
  if (!condition)
    throw Refusal();
}

bool StateRecord::isRestoring() const
{
  return myIn && !myIn->isTrial();
}

Int32 StateRecord::exchangeInt(Int32 current)
{
  if (myIn)
    return myIn->readInt();
  myOut->writeInt(current);
  return current;
}
