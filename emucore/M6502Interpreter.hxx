/*
 * Executes 6502 instructions on a private copy of the registers and writes the copy back when a
 * run ends. M6502::run calls runUntilFlagged in a loop; each step fetches an opcode, whose case
 * resolves an address, reaches memory through myBus and leaves results and flags to the inherited
 * arithmetic. Run flags stay on the processor itself, so one raised during an instruction ends the
 * run after it. Interrupts wait for handBack, because they push the processor's own PC, SP and
 * status. The order of accesses within an instruction matters, as a device may react to each.
 */
#pragma once

#include "emucore/M6502Arithmetic.hxx"
#include "emucore/M6502Bus.hxx"

// So that plain memory never costs a call, however large the opcode switch is. With the sanitizers'
// checks inlined as well, it would take minutes to compile.
#ifdef __SANITIZE_ADDRESS__
#define INLINE_ALL_CALLS
#else
// The attribute inlines the whole tree of calls below the function it marks. Device accesses
// remain calls, since M6502Bus declares them noinline.
#define INLINE_ALL_CALLS [[gnu::flatten]]
#endif

// The instruction set, written once for both interpreters. They differ only in their timing:
// cycle-exact makes every access of the real chip and counts a cycle on each; the other adds an
// instruction's cycles at once and leaves out most accesses whose value is thrown away.
//
// An interpreter is a local variable with its own copy of the registers, and all its functions are
// inlined. As its address goes nowhere, the compiler can keep its members in machine registers.
template <bool CycleExact>
class M6502Interpreter : private M6502Arithmetic
{
public:
  // Runs at least one instruction, and on until a run flag is raised. Answers how many are left.
  INLINE_ALL_CALLS static uInt32 runUntilFlagged(M6502& processor, uInt32 instructions)
  {
    // From here until handBack the processor's own registers keep their values from the start of
    // the run.
    M6502Interpreter interpreter(processor);
    // The count must not be 0 on entry, or the decrement would wrap to 0xFFFFFFFF; run() checks
    // that. With a count of 3 and a flag raised in the second instruction, two are run and 1 is
    // answered.
    do
      interpreter.step();
    while (--instructions != 0 && processor.myRunFlags == 0);
    // Needed on every way out of the loop, or the registers and the cycles not yet passed on would
    // be lost with the local variable.
    interpreter.handBack();
    return instructions;
  }

private:
  using Mode = M6502::AddressingMode;
  // These are the modes that effectiveAddress resolves. Branches, jumps and one-byte instructions
  // fetch what they need by themselves.
  static constexpr Mode Absolute = M6502::Absolute;
  static constexpr Mode AbsoluteX = M6502::AbsoluteX;
  static constexpr Mode AbsoluteY = M6502::AbsoluteY;
  static constexpr Mode Immediate = M6502::Immediate;
  static constexpr Mode IndirectX = M6502::IndirectX;
  static constexpr Mode IndirectY = M6502::IndirectY;
  static constexpr Mode Zero = M6502::Zero;
  static constexpr Mode ZeroX = M6502::ZeroX;
  static constexpr Mode ZeroY = M6502::ZeroY;

  // Tells indexed() whether the cycle for the carry can be saved. A read-modify-write counts as
  // Writing although it reads first.
  enum Use
  {
    Reading,
    Writing
  };

  // What modify() does to the byte in memory. The first four set C from the bit shifted out; the
  // last two leave C alone.
  enum Change
  {
    ShiftLeft,
    ShiftRight,
    RotateLeft,
    RotateRight,
    Increment,
    Decrement
  };

  // The base class takes only the register part of the processor, while myBus copies the address
  // counter and the previous address.
  explicit M6502Interpreter(M6502& processor)
      : M6502Arithmetic(processor), myProcessor(processor), myBus(processor)
  {
  }

  // Ends this object's use: a step after it would work on registers that the processor no longer
  // shares.
  void handBack()
  {
    // The assignment through the base reference copies the registers alone, so run flags raised
    // during the run survive it.
    static_cast<M6502Registers&>(myProcessor) = *this;
    // Passes on the cycles gathered since the last device access, so that the System's time is
    // right before an interrupt adds its own.
    myBus.handBack();
  }

  uInt8 read(uInt16 address)
  {
    // The cycle is counted before the access, so that a device reached by it sees the time with
    // this cycle included.
    if constexpr (CycleExact)
      myBus.addCycles(1);
    return myBus.read(address);
  }

  void write(uInt16 address, uInt8 value)
  {
    // As for a read, the count comes first, which puts a store to a device on the very cycle of
    // the write.
    if constexpr (CycleExact)
      myBus.addCycles(1);
    myBus.write(address, value);
  }

  // A cycle that the cycle table includes, spent on a read whose value is thrown away.
  void dummyRead(uInt16 address)
  {
    // The other form needs no code here, because step() has already added the cycle as part of the
    // table's figure.
    if constexpr (CycleExact)
      read(address);
  }

  // The same for a cycle that the table leaves out.
  void extraCycle(uInt16 address)
  {
    // Both forms must charge this cycle, as it depends on the addresses met at run time. Only the
    // cycle-exact one puts the address on the bus.
    if constexpr (CycleExact)
      read(address);
    else
      myBus.addCycles(1);
  }

  // The second cycle of a one-byte instruction.
  void idle() { dummyRead(PC); }

  // PC has 16 bits, so the fetch after 0xFFFF comes from 0x0000.
  uInt8 fetch() { return read(PC++); }

  uInt16 fetchWord()
  {
    // The low byte comes first in the instruction, and a statement of its own fixes that order:
    // the bytes 0x34, 0x12 make 0x1234.
    const uInt8 low = fetch();
    return low | fetch() << 8;
  }

  // What the address lines show before a carry has reached the high byte.
  static uInt16 uncarried(uInt16 base, uInt16 sum) { return (base & 0xFF00) | (sum & 0x00FF); }

  // The chip never carries when it steps to a pointer's second byte.
  uInt16 readPointer(uInt16 address)
  {
    // A zero page pointer at 0xFF takes its high byte from 0x00, not from 0x0100. The low byte is
    // read first, in its own statement, to fix the order of the accesses.
    const uInt8 low = read(address);
    return low | read(uncarried(address, address + 1)) << 8;
  }

  // The 8-bit result keeps the address in the zero page: base 0xF0 with index 0x20 gives 0x10, not
  // 0x110.
  uInt8 zeroPageIndexed(uInt8 index)
  {
    const uInt8 base = fetch();
    // The chip reads the address without the index while it adds, and a device there would notice.
    dummyRead(base);
    return base + index;
  }

  // A read gambles that there is no carry; a write cannot be taken back, so it always waits.
  template <Use use>
  uInt16 indexed(uInt16 base, uInt8 index)
  {
    // With base 0x12F0 and index 0x20 the sum is 0x1310 and the uncarried address 0x1210. They
    // differ, so a read pays one more cycle; base 0x1280 would give 0x12A0 both ways and cost
    // nothing.
    const uInt16 sum = base + index;
    // For a write the cycle is part of the table's figure whether or not a page is crossed, hence
    // dummyRead here and extraCycle below.
    if constexpr (use == Writing)
      dummyRead(uncarried(base, sum));
    else if (uncarried(base, sum) != sum)
      extraCycle(uncarried(base, sum));
    return sum;
  }

  // Consumes the operand bytes at PC and makes the accesses that lead to the address, so it must
  // be called exactly once for an instruction. The nested calls run from the inside out, which is
  // the order of the chip's cycles.
  template <Mode mode, Use use>
  uInt16 effectiveAddress()
  {
    // The operand is the byte at PC itself. Its address is handed out and PC moves past it, so the
    // caller's read takes the place of a fetch.
    if constexpr (mode == Immediate)
      return PC++;
    else if constexpr (mode == Zero)
      return fetch();
    else if constexpr (mode == ZeroX || mode == ZeroY)
      return zeroPageIndexed(mode == ZeroX ? X : Y);
    else if constexpr (mode == Absolute)
      return fetchWord();
    else if constexpr (mode == AbsoluteX || mode == AbsoluteY)
      return indexed<use>(fetchWord(), mode == AbsoluteX ? X : Y);
    else if constexpr (mode == IndirectX)
      return readPointer(zeroPageIndexed(X));
    else if constexpr (mode == IndirectY)
      return indexed<use>(readPointer(fetch()), Y);
  }

  // The final read is made in both forms, even for an undocumented nop that drops the value, so a
  // device at the address still sees it.
  template <Mode mode>
  uInt8 operand()
  {
    return read(effectiveAddress<mode, Reading>());
  }

  // Stores set no flags, so nothing here goes through tested().
  template <Mode mode>
  void store(uInt8 value)
  {
    write(effectiveAddress<mode, Writing>(), value);
  }

  // The undocumented sh family, whose value is mixed with the address's high byte plus one.
  template <Mode mode>
  void storeAndHigh(uInt8 value)
  {
    // The address is used twice but worked out once, as a second call would take further bytes
    // from the instruction stream.
    const uInt16 address = effectiveAddress<mode, Writing>();
    // For address 0x1234 and value 0x0F, 0x0F & 0x13 stores 0x03. A high byte of 0xFF gives 0x100,
    // which has no bit in common with a byte, so 0 is stored.
    write(address, value & ((address >> 8) + 1));
  }

  template <Change change>
  uInt8 changed(uInt8 value)
  {
    // The operation is a template argument, so the switch is settled when the code is compiled.
    switch (change) {
    case ShiftLeft: return shiftLeft(value);
    case ShiftRight: return shiftRight(value);
    case RotateLeft: return rotateLeft(value);
    case RotateRight: return rotateRight(value);
    // The argument narrows to 8 bits on its way into tested(): 0xFF + 1 becomes 0x00 and sets Z,
    // with no carry recorded.
    default: return tested(change == Increment ? value + 1 : value - 1);
    }
  }

  // Read-modify-write. Answers the result, which the undocumented combinations go on to use.
  template <Mode mode, Change change>
  uInt8 modify()
  {
    // Writing makes the indexed modes spend their carry cycle every time. Shifting at an absolute
    // address plus X thus takes seven accesses: three fetches, the dummy read, the read and two
    // writes.
    const uInt16 address = effectiveAddress<mode, Writing>();
    const uInt8 value = read(address);
    // The chip writes the old value back while it works out the new one, so a device sees two
    // writes on successive cycles.
    if constexpr (CycleExact)
      write(address, value);
    // This comes after the read because it changes the flags, and a rotate also takes in the C
    // left by the previous instruction.
    const uInt8 result = changed<change>(value);
    write(address, result);
    // The combinations see the flags of this step: slo on 0x81 stores 0x02 and sets C, then ors
    // 0x02 into A, which replaces N and Z but keeps C.
    return result;
  }

  // SP points at the next free byte. It has 8 bits, so a push at 0x00 writes 0x0100 and the next
  // one goes to 0x01FF.
  void push(uInt8 value) { write(M6502::stackPage + SP--, value); }
  // SP moves before the read, since the last byte pushed lies one above it; from 0xFF it wraps to
  // the bottom of the page.
  uInt8 pull() { return read(M6502::stackPage + ++SP); }

  // An instruction's first pull spends a cycle on the old top of the stack.
  uInt8 pullFirst()
  {
    // A read and not a dummyRead, so both forms make this access. SP stays as it is until the
    // pull.
    read(M6502::stackPage + SP);
    return pull();
  }

  // The low byte ends up below the high one and is the first to be pulled again, as both return
  // instructions expect.
  void pushProgramCounter()
  {
    push(PC >> 8);
    push(PC & 0xFF);
  }

  void branchIf(bool condition)
  {
    // The offset is fetched even when the branch is not taken, to move PC past it. It is signed:
    // 0xFE is -2 and leads back to the branch itself.
    const auto offset = static_cast<Int8>(fetch());
    if (!condition)
      return;
    // The offset counts from the instruction after the branch, where PC already points.
    const uInt16 target = PC + offset;
    // A taken branch costs one cycle more, in which the chip reads the opcode it is about to skip.
    extraCycle(PC);
    // From PC 0x10F0 with offset 0x20 the target is 0x1110. The chip first reads 0x1010, without
    // the carry, and the branch takes four cycles in all.
    if (uncarried(PC, target) != target)
      extraCycle(uncarried(PC, target));
    PC = target;
  }

  void callSubroutine()
  {
    // Only the low half is fetched now, which leaves PC on the instruction's last byte.
    const uInt8 low = fetch();
    // The chip spends a cycle on the stack before it pushes; the value is not used.
    read(M6502::stackPage + SP);
    // Pushes the address of the call's last byte, not of the next instruction: a call at 0x1000
    // pushes 0x1002. The return makes up for it.
    pushProgramCounter();
    // The high byte is read after the pushes. For code that runs in the stack page, they may have
    // just overwritten it.
    PC = low | read(PC) << 8;
  }

  void returnFromSubroutine()
  {
    // The low byte must come off in a separate statement, because the order of the two pulls
    // decides which byte is which.
    const uInt8 low = pullFirst();
    PC = low | pull() << 8;
    // Steps past the last byte of the call, from 0x1002 to 0x1003, and spends the final cycle on
    // reading it.
    fetch();
  }

  void returnFromInterrupt()
  {
    unpackStatus(pullFirst());
    const uInt8 low = pull();
    // Unlike the return from a subroutine, this takes the address as it stands, since an interrupt
    // pushes the address to resume at.
    PC = low | pull() << 8;
  }

  void forceBreak()
  {
    // Skips the byte after the opcode, so that the pushed return address is that of the break plus
    // two.
    fetch();
    // Must be set before packStatus(), because bit 4 in the pushed status is how a handler
    // recognises a break.
    B = true;
    pushProgramCounter();
    push(packStatus());
    I = true;
    // Break shares its vector with IRQ: the low byte comes from 0xFFFE and the high byte from
    // 0xFFFF.
    PC = readPointer(M6502::irqVector);
  }

  void jam()
  {
    // The flag ends runUntilFlagged after this instruction and makes run() answer false. Later
    // runs answer false as well, because run() does not clear it.
    if constexpr (!CycleExact)
      myProcessor.myRunFlags |= M6502::FaultHalted;
  }

  void step()
  {
    // IR is a register like the others, so handBack leaves the last opcode on the processor.
    const uInt8 opcode = IR = fetch();
    // These figures are already in system cycles and go straight to the System, whereas myBus
    // counts processor cycles. They are added before the operand is accessed, so a device reached
    // then sees them all; extras follow through myBus.
    if constexpr (!CycleExact)
      myProcessor.mySystem->addCycles(myProcessor.myOpcodeCycles[opcode]);

    // clang-format off
    switch (opcode) {
    case 0x00: forceBreak(); break;                                             // BRK
    case 0x01: bitOr(operand<IndirectX>()); break;                              // ORA
    case 0x02: jam(); break;                                                    // JAM
    // The argument is evaluated first, so memory is shifted and written before A changes. C is
    // left by the shift, N and Z by the or.
    case 0x03: bitOr(modify<IndirectX, ShiftLeft>()); break;                    // slo
    // The operand bytes must still be consumed, or the next opcode would be fetched from the
    // middle of this instruction.
    case 0x04: operand<Zero>(); break;                                          // nop
    case 0x05: bitOr(operand<Zero>()); break;                                   // ORA
    case 0x06: modify<Zero, ShiftLeft>(); break;                                // ASL
    case 0x07: bitOr(modify<Zero, ShiftLeft>()); break;                         // slo
    case 0x08: idle(); push(packStatus()); break;                               // PHP
    case 0x09: bitOr(operand<Immediate>()); break;                              // ORA
    // The idle cycle comes before the work, as the chip reads the next byte before it is done with
    // a one-byte instruction.
    case 0x0A: idle(); A = shiftLeft(A); break;                                 // ASLA
    // C becomes a copy of the result's bit 7, as if the result had been shifted left.
    case 0x0B: andIntoCarry(operand<Immediate>()); break;                       // anc
    case 0x0C: operand<Absolute>(); break;                                      // nop
    case 0x0D: bitOr(operand<Absolute>()); break;                               // ORA
    case 0x0E: modify<Absolute, ShiftLeft>(); break;                            // ASL
    case 0x0F: bitOr(modify<Absolute, ShiftLeft>()); break;                     // slo

    case 0x10: branchIf(!N); break;                                             // BPL
    case 0x11: bitOr(operand<IndirectY>()); break;                              // ORA
    case 0x12: jam(); break;                                                    // JAM
    case 0x13: bitOr(modify<IndirectY, ShiftLeft>()); break;                    // slo
    case 0x14: operand<ZeroX>(); break;                                         // nop
    case 0x15: bitOr(operand<ZeroX>()); break;                                  // ORA
    case 0x16: modify<ZeroX, ShiftLeft>(); break;                               // ASL
    case 0x17: bitOr(modify<ZeroX, ShiftLeft>()); break;                        // slo
    case 0x18: idle(); C = false; break;                                        // CLC
    case 0x19: bitOr(operand<AbsoluteY>()); break;                              // ORA
    case 0x1A: idle(); break;                                                   // nop
    case 0x1B: bitOr(modify<AbsoluteY, ShiftLeft>()); break;                    // slo
    case 0x1C: operand<AbsoluteX>(); break;                                     // nop
    case 0x1D: bitOr(operand<AbsoluteX>()); break;                              // ORA
    case 0x1E: modify<AbsoluteX, ShiftLeft>(); break;                           // ASL
    case 0x1F: bitOr(modify<AbsoluteX, ShiftLeft>()); break;                    // slo

    case 0x20: callSubroutine(); break;                                         // JSR
    case 0x21: bitAnd(operand<IndirectX>()); break;                             // AND
    case 0x22: jam(); break;                                                    // JAM
    // The rotate takes the old C into bit 0 and leaves the new one, which the and does not touch.
    case 0x23: bitAnd(modify<IndirectX, RotateLeft>()); break;                  // rla
    // Only Z depends on A here; N and V are bits 7 and 6 of the byte in memory.
    case 0x24: testBits(operand<Zero>()); break;                                // BIT
    case 0x25: bitAnd(operand<Zero>()); break;                                  // AND
    case 0x26: modify<Zero, RotateLeft>(); break;                               // ROL
    case 0x27: bitAnd(modify<Zero, RotateLeft>()); break;                       // rla
    case 0x28: idle(); unpackStatus(pullFirst()); break;                        // PLP
    case 0x29: bitAnd(operand<Immediate>()); break;                             // AND
    case 0x2A: idle(); A = rotateLeft(A); break;                                // ROLA
    case 0x2B: andIntoCarry(operand<Immediate>()); break;                       // anc
    case 0x2C: testBits(operand<Absolute>()); break;                            // BIT
    case 0x2D: bitAnd(operand<Absolute>()); break;                              // AND
    case 0x2E: modify<Absolute, RotateLeft>(); break;                           // ROL
    case 0x2F: bitAnd(modify<Absolute, RotateLeft>()); break;                   // rla

    case 0x30: branchIf(N); break;                                              // BMI
    case 0x31: bitAnd(operand<IndirectY>()); break;                             // AND
    case 0x32: jam(); break;                                                    // JAM
    case 0x33: bitAnd(modify<IndirectY, RotateLeft>()); break;                  // rla
    case 0x34: operand<ZeroX>(); break;                                         // nop
    case 0x35: bitAnd(operand<ZeroX>()); break;                                 // AND
    case 0x36: modify<ZeroX, RotateLeft>(); break;                              // ROL
    case 0x37: bitAnd(modify<ZeroX, RotateLeft>()); break;                      // rla
    case 0x38: idle(); C = true; break;                                         // SEC
    case 0x39: bitAnd(operand<AbsoluteY>()); break;                             // AND
    case 0x3A: idle(); break;                                                   // nop
    case 0x3B: bitAnd(modify<AbsoluteY, RotateLeft>()); break;                  // rla
    case 0x3C: operand<AbsoluteX>(); break;                                     // nop
    case 0x3D: bitAnd(operand<AbsoluteX>()); break;                             // AND
    case 0x3E: modify<AbsoluteX, RotateLeft>(); break;                          // ROL
    case 0x3F: bitAnd(modify<AbsoluteX, RotateLeft>()); break;                  // rla

    case 0x40: idle(); returnFromInterrupt(); break;                            // RTI
    case 0x41: bitXor(operand<IndirectX>()); break;                             // EOR
    case 0x42: jam(); break;                                                    // JAM
    case 0x43: bitXor(modify<IndirectX, ShiftRight>()); break;                  // sre
    case 0x44: operand<Zero>(); break;                                          // nop
    case 0x45: bitXor(operand<Zero>()); break;                                  // EOR
    case 0x46: modify<Zero, ShiftRight>(); break;                               // LSR
    case 0x47: bitXor(modify<Zero, ShiftRight>()); break;                       // sre
    case 0x48: idle(); push(A); break;                                          // PHA
    case 0x49: bitXor(operand<Immediate>()); break;                             // EOR
    case 0x4A: idle(); A = shiftRight(A); break;                                // LSRA
    // The and needs no flags of its own, since the shift sets them all: A 0x07 with operand 0x03
    // leaves 0x01 and sets C from the bit shifted out.
    case 0x4B: A = shiftRight(A & operand<Immediate>()); break;                 // asr
    // Both bytes are fetched before PC is assigned, so the increments made by the fetches are
    // overwritten.
    case 0x4C: PC = fetchWord(); break;                                         // JMP
    case 0x4D: bitXor(operand<Absolute>()); break;                              // EOR
    case 0x4E: modify<Absolute, ShiftRight>(); break;                           // LSR
    case 0x4F: bitXor(modify<Absolute, ShiftRight>()); break;                   // sre

    case 0x50: branchIf(!V); break;                                             // BVC
    case 0x51: bitXor(operand<IndirectY>()); break;                             // EOR
    case 0x52: jam(); break;                                                    // JAM
    case 0x53: bitXor(modify<IndirectY, ShiftRight>()); break;                  // sre
    case 0x54: operand<ZeroX>(); break;                                         // nop
    case 0x55: bitXor(operand<ZeroX>()); break;                                 // EOR
    case 0x56: modify<ZeroX, ShiftRight>(); break;                              // LSR
    case 0x57: bitXor(modify<ZeroX, ShiftRight>()); break;                      // sre
    case 0x58: idle(); I = false; break;                                        // CLI
    case 0x59: bitXor(operand<AbsoluteY>()); break;                             // EOR
    case 0x5A: idle(); break;                                                   // nop
    case 0x5B: bitXor(modify<AbsoluteY, ShiftRight>()); break;                  // sre
    case 0x5C: operand<AbsoluteX>(); break;                                     // nop
    case 0x5D: bitXor(operand<AbsoluteX>()); break;                             // EOR
    case 0x5E: modify<AbsoluteX, ShiftRight>(); break;                          // LSR
    case 0x5F: bitXor(modify<AbsoluteX, ShiftRight>()); break;                  // sre

    case 0x60: idle(); returnFromSubroutine(); break;                           // RTS
    case 0x61: add(operand<IndirectX>()); break;                                // ADC
    case 0x62: jam(); break;                                                    // JAM
    // The bit rotated out becomes the carry into the sum: with C clear and D off, 0x03 in memory
    // becomes 0x01 and A grows by 2.
    case 0x63: add(modify<IndirectX, RotateRight>()); break;                    // rra
    case 0x64: operand<Zero>(); break;                                          // nop
    case 0x65: add(operand<Zero>()); break;                                     // ADC
    case 0x66: modify<Zero, RotateRight>(); break;                              // ROR
    case 0x67: add(modify<Zero, RotateRight>()); break;                         // rra
    // Unlike PLP, this must set N and Z from the byte it pulls.
    case 0x68: idle(); A = tested(pullFirst()); break;                          // PLA
    case 0x69: add(operand<Immediate>()); break;                                // ADC
    case 0x6A: idle(); A = rotateRight(A); break;                               // RORA
    case 0x6B: andRotateRight(operand<Immediate>()); break;                     // arr
    // A pointer at 0x10FF takes the high byte of its target from 0x1000, because readPointer stays
    // in the page.
    case 0x6C: PC = readPointer(fetchWord()); break;                            // JMP
    case 0x6D: add(operand<Absolute>()); break;                                 // ADC
    case 0x6E: modify<Absolute, RotateRight>(); break;                          // ROR
    case 0x6F: add(modify<Absolute, RotateRight>()); break;                     // rra

    case 0x70: branchIf(V); break;                                              // BVS
    case 0x71: add(operand<IndirectY>()); break;                                // ADC
    case 0x72: jam(); break;                                                    // JAM
    case 0x73: add(modify<IndirectY, RotateRight>()); break;                    // rra
    case 0x74: operand<ZeroX>(); break;                                         // nop
    case 0x75: add(operand<ZeroX>()); break;                                    // ADC
    case 0x76: modify<ZeroX, RotateRight>(); break;                             // ROR
    case 0x77: add(modify<ZeroX, RotateRight>()); break;                        // rra
    case 0x78: idle(); I = true; break;                                         // SEI
    case 0x79: add(operand<AbsoluteY>()); break;                                // ADC
    case 0x7A: idle(); break;                                                   // nop
    case 0x7B: add(modify<AbsoluteY, RotateRight>()); break;                    // rra
    case 0x7C: operand<AbsoluteX>(); break;                                     // nop
    case 0x7D: add(operand<AbsoluteX>()); break;                                // ADC
    case 0x7E: modify<AbsoluteX, RotateRight>(); break;                         // ROR
    case 0x7F: add(modify<AbsoluteX, RotateRight>()); break;                    // rra

    case 0x80: operand<Immediate>(); break;                                     // nop
    case 0x81: store<IndirectX>(A); break;                                      // STA
    case 0x82: operand<Immediate>(); break;                                     // nop
    // A and X are combined only on the way to memory; both registers and the flags stay as they
    // were.
    case 0x83: store<IndirectX>(A & X); break;                                  // sax
    case 0x84: store<Zero>(Y); break;                                           // STY
    case 0x85: store<Zero>(A); break;                                           // STA
    case 0x86: store<Zero>(X); break;                                           // STX
    case 0x87: store<Zero>(A & X); break;                                       // sax
    // Y at 0x00 goes to 0xFF, which sets N. C is not involved, so a counting loop can keep a carry
    // across it.
    case 0x88: idle(); Y = tested(Y - 1); break;                                // DEY
    case 0x89: operand<Immediate>(); break;                                     // nop
    case 0x8A: idle(); A = tested(X); break;                                    // TXA
    // The or with 0xEE leaves only bits 0 and 4 of A to matter: A 0x00, X 0xFF and operand 0x0F
    // give 0x0E.
    case 0x8B: A = tested((A | 0xEE) & X & operand<Immediate>()); break;        // ane
    case 0x8C: store<Absolute>(Y); break;                                       // STY
    case 0x8D: store<Absolute>(A); break;                                       // STA
    case 0x8E: store<Absolute>(X); break;                                       // STX
    case 0x8F: store<Absolute>(A & X); break;                                   // sax

    case 0x90: branchIf(!C); break;                                             // BCC
    case 0x91: store<IndirectY>(A); break;                                      // STA
    case 0x92: jam(); break;                                                    // JAM
    case 0x93: storeAndHigh<IndirectY>(A & X); break;                           // sha
    case 0x94: store<ZeroX>(Y); break;                                          // STY
    case 0x95: store<ZeroX>(A); break;                                          // STA
    case 0x96: store<ZeroY>(X); break;                                          // STX
    case 0x97: store<ZeroY>(A & X); break;                                      // sax
    case 0x98: idle(); A = tested(Y); break;                                    // TYA
    case 0x99: store<AbsoluteY>(A); break;                                      // STA
    // Sets no flags, unlike TSX and the other register transfers.
    case 0x9A: idle(); SP = X; break;                                           // TXS
    // The argument changes SP before the address is fetched, and the same value then goes on to be
    // mixed with the high byte.
    case 0x9B: storeAndHigh<AbsoluteY>(SP = A & X); break;                      // shs
    case 0x9C: storeAndHigh<AbsoluteX>(Y); break;                               // shy
    case 0x9D: store<AbsoluteX>(A); break;                                      // STA
    case 0x9E: storeAndHigh<AbsoluteY>(X); break;                               // shx
    case 0x9F: storeAndHigh<AbsoluteY>(A & X); break;                           // sha

    case 0xA0: Y = tested(operand<Immediate>()); break;                         // LDY
    case 0xA1: A = tested(operand<IndirectX>()); break;                         // LDA
    case 0xA2: X = tested(operand<Immediate>()); break;                         // LDX
    // One read loads both registers, with N and Z set once from the shared value.
    case 0xA3: A = X = tested(operand<IndirectX>()); break;                     // lax
    case 0xA4: Y = tested(operand<Zero>()); break;                              // LDY
    case 0xA5: A = tested(operand<Zero>()); break;                              // LDA
    case 0xA6: X = tested(operand<Zero>()); break;                              // LDX
    case 0xA7: A = X = tested(operand<Zero>()); break;                          // lax
    case 0xA8: idle(); Y = tested(A); break;                                    // TAY
    case 0xA9: A = tested(operand<Immediate>()); break;                         // LDA
    case 0xAA: idle(); X = tested(A); break;                                    // TAX
    case 0xAB: A = X = tested((A | 0xEE) & operand<Immediate>()); break;        // lxa
    case 0xAC: Y = tested(operand<Absolute>()); break;                          // LDY
    case 0xAD: A = tested(operand<Absolute>()); break;                          // LDA
    case 0xAE: X = tested(operand<Absolute>()); break;                          // LDX
    case 0xAF: A = X = tested(operand<Absolute>()); break;                      // lax

    case 0xB0: branchIf(C); break;                                              // BCS
    case 0xB1: A = tested(operand<IndirectY>()); break;                         // LDA
    case 0xB2: jam(); break;                                                    // JAM
    case 0xB3: A = X = tested(operand<IndirectY>()); break;                     // lax
    case 0xB4: Y = tested(operand<ZeroX>()); break;                             // LDY
    case 0xB5: A = tested(operand<ZeroX>()); break;                             // LDA
    case 0xB6: X = tested(operand<ZeroY>()); break;                             // LDX
    case 0xB7: A = X = tested(operand<ZeroY>()); break;                         // lax
    case 0xB8: idle(); V = false; break;                                        // CLV
    case 0xB9: A = tested(operand<AbsoluteY>()); break;                         // LDA
    case 0xBA: idle(); X = tested(SP); break;                                   // TSX
    // The byte is anded with the old SP, and the result replaces A, X and SP alike.
    case 0xBB: A = X = SP = tested(operand<AbsoluteY>() & SP); break;           // las
    case 0xBC: Y = tested(operand<AbsoluteX>()); break;                         // LDY
    case 0xBD: A = tested(operand<AbsoluteX>()); break;                         // LDA
    case 0xBE: X = tested(operand<AbsoluteY>()); break;                         // LDX
    case 0xBF: A = X = tested(operand<AbsoluteY>()); break;                     // lax

    // C set means the register is not below the operand, as unsigned numbers; equal values set
    // both C and Z.
    case 0xC0: compare(Y, operand<Immediate>()); break;                         // CPY
    case 0xC1: compare(A, operand<IndirectX>()); break;                         // CMP
    case 0xC2: operand<Immediate>(); break;                                     // nop
    // The decrement is written to memory first, and A is then compared with the new value. C comes
    // from the comparison alone.
    case 0xC3: compare(A, modify<IndirectX, Decrement>()); break;               // dcp
    case 0xC4: compare(Y, operand<Zero>()); break;                              // CPY
    case 0xC5: compare(A, operand<Zero>()); break;                              // CMP
    case 0xC6: modify<Zero, Decrement>(); break;                                // DEC
    case 0xC7: compare(A, modify<Zero, Decrement>()); break;                    // dcp
    case 0xC8: idle(); Y = tested(Y + 1); break;                                // INY
    case 0xC9: compare(A, operand<Immediate>()); break;                         // CMP
    case 0xCA: idle(); X = tested(X - 1); break;                                // DEX
    // The incoming C and D play no part, unlike in a subtraction: A 0x0F and X 0x3C give 0x0C, and
    // operand 0x02 leaves 0x0A in X with C set.
    case 0xCB: X = compare(A & X, operand<Immediate>()); break;                 // sbx
    case 0xCC: compare(Y, operand<Absolute>()); break;                          // CPY
    case 0xCD: compare(A, operand<Absolute>()); break;                          // CMP
    case 0xCE: modify<Absolute, Decrement>(); break;                            // DEC
    case 0xCF: compare(A, modify<Absolute, Decrement>()); break;                // dcp

    case 0xD0: branchIf(nonZero); break;                                        // BNE
    case 0xD1: compare(A, operand<IndirectY>()); break;                         // CMP
    case 0xD2: jam(); break;                                                    // JAM
    case 0xD3: compare(A, modify<IndirectY, Decrement>()); break;               // dcp
    case 0xD4: operand<ZeroX>(); break;                                         // nop
    case 0xD5: compare(A, operand<ZeroX>()); break;                             // CMP
    case 0xD6: modify<ZeroX, Decrement>(); break;                               // DEC
    case 0xD7: compare(A, modify<ZeroX, Decrement>()); break;                   // dcp
    case 0xD8: idle(); D = false; break;                                        // CLD
    case 0xD9: compare(A, operand<AbsoluteY>()); break;                         // CMP
    case 0xDA: idle(); break;                                                   // nop
    case 0xDB: compare(A, modify<AbsoluteY, Decrement>()); break;               // dcp
    case 0xDC: operand<AbsoluteX>(); break;                                     // nop
    case 0xDD: compare(A, operand<AbsoluteX>()); break;                         // CMP
    case 0xDE: modify<AbsoluteX, Decrement>(); break;                           // DEC
    case 0xDF: compare(A, modify<AbsoluteX, Decrement>()); break;               // dcp

    case 0xE0: compare(X, operand<Immediate>()); break;                         // CPX
    // C works as the inverse of a borrow: when it is clear, one more is taken off, so code
    // normally sets it before the lowest byte.
    case 0xE1: subtract(operand<IndirectX>()); break;                           // SBC
    case 0xE2: operand<Immediate>(); break;                                     // nop
    // The increment leaves C alone, so the subtraction still uses the borrow from before the
    // instruction.
    case 0xE3: subtract(modify<IndirectX, Increment>()); break;                 // isb
    case 0xE4: compare(X, operand<Zero>()); break;                              // CPX
    case 0xE5: subtract(operand<Zero>()); break;                                // SBC
    case 0xE6: modify<Zero, Increment>(); break;                                // INC
    case 0xE7: subtract(modify<Zero, Increment>()); break;                      // isb
    case 0xE8: idle(); X = tested(X + 1); break;                                // INX
    case 0xE9: subtract(operand<Immediate>()); break;                           // SBC
    case 0xEA: idle(); break;                                                   // NOP
    case 0xEB: subtract(operand<Immediate>()); break;                           // sbc
    case 0xEC: compare(X, operand<Absolute>()); break;                          // CPX
    case 0xED: subtract(operand<Absolute>()); break;                            // SBC
    case 0xEE: modify<Absolute, Increment>(); break;                            // INC
    case 0xEF: subtract(modify<Absolute, Increment>()); break;                  // isb

    // The stored flag is the inverse of Z, so the equal branch tests for it being false.
    case 0xF0: branchIf(!nonZero); break;                                       // BEQ
    case 0xF1: subtract(operand<IndirectY>()); break;                           // SBC
    case 0xF2: jam(); break;                                                    // JAM
    case 0xF3: subtract(modify<IndirectY, Increment>()); break;                 // isb
    case 0xF4: operand<ZeroX>(); break;                                         // nop
    case 0xF5: subtract(operand<ZeroX>()); break;                               // SBC
    case 0xF6: modify<ZeroX, Increment>(); break;                               // INC
    case 0xF7: subtract(modify<ZeroX, Increment>()); break;                     // isb
    // Takes effect from the next add or subtract on, including those within rra and isb.
    // Increments and compares ignore it.
    case 0xF8: idle(); D = true; break;                                         // SED
    case 0xF9: subtract(operand<AbsoluteY>()); break;                           // SBC
    case 0xFA: idle(); break;                                                   // nop
    case 0xFB: subtract(modify<AbsoluteY, Increment>()); break;                 // isb
    case 0xFC: operand<AbsoluteX>(); break;                                     // nop
    case 0xFD: subtract(operand<AbsoluteX>()); break;                           // SBC
    case 0xFE: modify<AbsoluteX, Increment>(); break;                           // INC
    case 0xFF: subtract(modify<AbsoluteX, Increment>()); break;                 // isb
    }
    // clang-format on
  }

  // Used for the run flags, the System and the cycle table; its registers are not touched between
  // construction and handBack.
  M6502& myProcessor;
  // Holds cycles and address changes that the processor does not know of yet, so it must not be
  // dropped without handBack.
  M6502Bus myBus;
};

// Runs stretches of instructions and serves interrupts between them. Answers true when the count
// is used up or a stop was requested, and false when a fault halted the processor.
template <bool CycleExact>
bool M6502::run(uInt32 instructions)
{
  // Only a fault outlives the call. A stop requested before this point is cleared and does not end
  // the new run.
  myRunFlags &= FaultHalted;
  while (instructions != 0 && myRunFlags == 0) {
    // A stretch also ends early for an interrupt: with 100 to go and a request raised in the tenth
    // instruction, 90 are left, and the loop runs those after the entry.
    instructions = M6502Interpreter<CycleExact>::runUntilFlagged(*this, instructions);
    // Relies on the registers having been handed back, and changes PC and SP before the next
    // interpreter copies them. It also clears the pending flags, without which the loop would end
    // here.
    handleInterrupt();
    // Tested after the interrupt has been entered, so that a stop in the same instruction does not
    // lose the request.
    if (myRunFlags & StopRequested)
      return true;
  }
  // By now a stop has returned and the pending interrupts are cleared, so a flag still raised is
  // the fault. This also covers a processor that was halted on entry and ran nothing.
  return myRunFlags == 0;
}
