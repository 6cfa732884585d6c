#pragma once

#include <iosfwd>

#include "common/NonCopyable.hxx"
#include "common/Types.hxx"

class Deserializer;
class Serializer;
class StateRecord;
class System;

// The 6502-family processor without its interpreter: registers, run flags, reset and interrupts.
// The System owns it and the TIA runs it, a frame at a time.
class M6502 : private NonCopyable
{
public:
  enum RunFlag : uInt8
  {
    StopRequested = 0x01,
    FaultHalted = 0x02,
    IrqPending = 0x04,
    NmiPending = 0x08
  };

  enum AddressingMode
  {
    Absolute,
    AbsoluteX,
    AbsoluteY,
    Immediate,
    Implied,
    Indirect,
    IndirectX,
    IndirectY,
    Invalid,
    Relative,
    Zero,
    ZeroX,
    ZeroY
  };

  // By opcode. The cycles leave out the extras for crossed pages and taken branches.
  static const uInt32 baseCycleTable[256];
  static const AddressingMode addressingModeTable[256];
  static const char* const mnemonicTable[256];

  // The multiplier is the number of system cycles per processor cycle.
  explicit M6502(uInt32 cycleMultiplier);
  virtual ~M6502() = default;

  virtual void install(System& system) { mySystem = &system; }
  virtual void reset();
  virtual void irq() { myRunFlags |= IrqPending; }
  virtual void nmi() { myRunFlags |= NmiPending; }
  virtual bool save(Serializer& out);
  virtual bool load(Deserializer& in);
  virtual const char* name() const = 0;

  // Runs that many instructions, or fewer when stopped. False when halted by a fault.
  virtual bool execute(uInt32 instructions) = 0;

  // Makes execute() return after the instruction in progress.
  void stop() { myRunFlags |= StopRequested; }

  // Counts the accesses whose address differed from the one before. It wraps within an hour or so
  // of play: keep it only as a mark for addressChangesSince(), which is exact across the wrap.
  uInt32 addressChangeCount() const { return myAddressChangeCount; }
  uInt32 addressChangesSince(uInt32 mark) const { return myAddressChangeCount - mark; }

  uInt8 packStatus() const;
  void unpackStatus(uInt8 status);

  static AddressingMode addressingMode(uInt8 opcode) { return addressingModeTable[opcode]; }

  uInt8 A = 0;
  uInt8 X = 0;
  uInt8 Y = 0;
  uInt8 SP = 0;
  uInt8 IR = 0; // the last opcode fetched
  uInt16 PC = 0;
  bool N = false;
  bool V = false;
  bool B = false;
  bool D = false;
  bool I = false;
  bool nonZero = true; // the inverse of the Z flag
  bool C = false;

protected:
  static constexpr uInt16 stackPage = 0x0100;
  static constexpr uInt16 nmiVector = 0xFFFA;
  static constexpr uInt16 resetVector = 0xFFFC;
  static constexpr uInt16 irqVector = 0xFFFE;

  virtual void listState(StateRecord& record);

  // Serves at most one pending request and drops the rest.
  void handleInterrupt();

  uInt8 myRunFlags = 0;
  System* mySystem = nullptr;
  const uInt32 myCycleMultiplier;
  uInt32 myOpcodeCycles[256];
  uInt32 myAddressChangeCount = 0;
  uInt16 myPreviousAddress = 0;

private:
  void enterInterrupt(uInt16 vector);
  void jumpThrough(uInt16 vector);
};

// Writes the mode's operand pattern, such as "$nnnn,X".
std::ostream& operator<<(std::ostream& out, M6502::AddressingMode mode);
