/*
 * Tests the two 6502 interpreters, M6502High and M6502Low, one instruction at a time on a
 * ProcessorRig whose memory logs its accesses. Tables fix the bus accesses, the jump targets and
 * the results of the mnemonics, and decimal arithmetic is checked against ordinary numbers. A last
 * test runs random instructions on both interpreters and compares them with each other and with
 * the cycle table. Programs start at 0x1234 except in that test, which picks its own addresses.
 */
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "tests/support/ProcessorRig.hxx"

namespace {

// A trace lists addresses in hex, with "=value" after a write. The high interpreter is expected to
// touch the bus on every cycle, dummy accesses included, while the low one leaves most dummies
// out. A "+" in the name marks an indexed address or branch that crosses a page.
struct AccessCase
{
  const char* instruction;
  std::vector<uInt8> bytes;
  const char* exact; // after the opcode fetch
  const char* fast;
};

// With A = 0xAA, X = 0xF0, Y = 0x10, SP = 0xF0 and the memory that prepare() sets.
// clang-format off
const AccessCase accessCases[] = {
  {"CLC",         {0x18},             "1235",                                      ""},
  {"LDA #",       {0xA9, 0x80},       "1235",                                      "1235"},
  {"STA zp",      {0x85, 0x56},       "1235 0056=AA",                              "1235 0056=AA"},
  {"ASL zp",      {0x06, 0x56},       "1235 0056 0056=FF 0056=FE",                 "1235 0056 0056=FE"},
  {"LDA zp,X",    {0xB5, 0x66},       "1235 0066 0056",                            "1235 0056"},
  {"STX zp,Y",    {0x96, 0xF8},       "1235 00F8 0008=F0",                         "1235 0008=F0"},
  {"INC abs",     {0xEE, 0x56, 0x78}, "1235 1236 7856 7856=00 7856=01",            "1235 1236 7856 7856=01"},
  {"LDA abs,Y",   {0xB9, 0x56, 0x78}, "1235 1236 7866",                            "1235 1236 7866"},
  {"LDA abs,X +", {0xBD, 0x56, 0x78}, "1235 1236 7846 7946",                       "1235 1236 7946"},
  {"STA abs,Y",   {0x99, 0x56, 0x78}, "1235 1236 7866 7866=AA",                    "1235 1236 7866=AA"},
  {"DEC abs,X +", {0xDE, 0x56, 0xFF}, "1235 1236 FF46 0046 0046=00 0046=FF",       "1235 1236 0046 0046=FF"},
  {"shy abs,X +", {0x9C, 0x56, 0x78}, "1235 1236 7846 7946=10",                    "1235 1236 7946=10"},
  {"shx abs,Y +", {0x9E, 0xF6, 0x78}, "1235 1236 7806 7906=70",                    "1235 1236 7906=70"},
  {"sha abs,Y",   {0x9F, 0x00, 0x3F}, "1235 1236 3F10 3F10=00",                    "1235 1236 3F10=00"},
  {"sax (zp,X)",  {0x83, 0x0F},       "1235 000F 00FF 0000 40F8=A0",               "1235 00FF 0000 40F8=A0"},
  {"LDA (zp),Y",  {0xB1, 0x10},       "1235 0010 0011 0010",                       "1235 0010 0011 0010"},
  {"LDA (zp),Y +",{0xB1, 0xFF},       "1235 00FF 0000 4008 4108",                  "1235 00FF 0000 4108"},
  {"STA (zp),Y",  {0x91, 0x10},       "1235 0010 0011 0010 0010=AA",               "1235 0010 0011 0010=AA"},
  {"isb (zp),Y +",{0xF3, 0xFF},       "1235 00FF 0000 4008 4108 4108=00 4108=01",  "1235 00FF 0000 4108 4108=01"},
  {"BEQ no",      {0xF0, 0x80},       "1235",                                      "1235"},
  {"BNE",         {0xD0, 0x10},       "1235 1236",                                 "1235"},
  {"BNE +",       {0xD0, 0x80},       "1235 1236 12B6",                            "1235"},
  {"JMP (abs)",   {0x6C, 0xFF, 0x30}, "1235 1236 30FF 3000",                       "1235 1236 30FF 3000"},
  {"JSR",         {0x20, 0x56, 0x78}, "1235 01F0 01F0=12 01EF=36 1236",            "1235 01F0 01F0=12 01EF=36 1236"},
  {"RTS",         {0x60},             "1235 01F0 01F1 01F2 2211",                  "01F0 01F1 01F2 2211"},
  {"RTI",         {0x40},             "1235 01F0 01F1 01F2 01F3",                  "01F0 01F1 01F2 01F3"},
  {"PHP",         {0x08},             "1235 01F0=20",                              "01F0=20"},
  {"PLA",         {0x68},             "1235 01F0 01F1",                            "01F0 01F1"},
  {"BRK",         {0x00},             "1235 01F0=12 01EF=36 01EE=30 FFFE FFFF",    "1235 01F0=12 01EF=36 01EE=30 FFFE FFFF"},
};
// clang-format on

template <typename Rig>
void prepare(Rig& rig)
{
  // X is large enough to wrap in the zero page and to cross a page elsewhere: 0x66 + 0xF0 ends at
  // 0x0056, and 0x7856 + 0xF0 at 0x7946.
  rig.cpu.A = 0xAA;
  rig.cpu.X = rig.cpu.SP = 0xF0;
  rig.cpu.Y = 0x10;
  rig.memory.put(0x0056, {0xFF});
  // Together with the byte at 0x0000 this forms a pointer that wraps inside the zero page, 0x40F8.
  // Adding Y = 0x10 gives 0x4108, so the indirect modes cross a page as well.
  rig.memory.put(0x00FF, {0xF8});
  rig.memory.put(0x0000, {0x40});
  // The bytes above SP are what the pulls return: RTS takes 0x2211 from the first two, while RTI
  // takes 0x11 as status and 0x3322 as its address.
  rig.memory.put(0x01F1, {0x11, 0x22, 0x33});
}

TEST(M6502Interpreter, EachInstructionClassMakesItsAccessesAtItsCycles)
{
  // Both interpreters begin with the opcode fetch at 0x1234, which the table leaves out.
  const auto afterFetch = [](const std::string& rest) {
    return rest.empty() ? "1234" : "1234 " + rest;
  };
  for (const auto& c : accessCases) {
    SCOPED_TRACE(c.instruction);
    ProcessorRig<M6502High> high(c.bytes, 2);
    ProcessorRig<M6502Low> low(c.bytes, 2);
    prepare(high);
    prepare(low);
    high.cpu.execute(1);
    low.cpu.execute(1);

    EXPECT_EQ(high.trace(), afterFetch(c.exact));
    EXPECT_EQ(low.trace(), afterFetch(c.fast));
    // The rig was given 2 bus cycles per processor cycle, so access number i has to fall on cycle
    // 2 * (i + 1). ASL zp with its five accesses therefore ends on cycle 10.
    for (uInt32 i = 0; i < high.memory.accesses.size(); ++i)
      EXPECT_EQ(high.memory.accesses[i].cycle, 2 * (i + 1));
    EXPECT_EQ(low.bus.cycleCount(), high.bus.cycleCount());
    // The low interpreter fetches the opcode before it counts any cycles, then is expected to make
    // its last access when all cycles of the instruction have been added.
    EXPECT_EQ(low.memory.accesses.front().cycle, 0u);
    // Two groups are left out: instructions whose only access is the fetch at cycle 0, and
    // branches, whose last access is the offset read, with the cycles of a taken branch still to
    // come.
    if (low.memory.accesses.size() > 1 && M6502::addressingMode(c.bytes[0]) != M6502::Relative) {
      EXPECT_EQ(low.memory.accesses.back().cycle, low.bus.cycleCount());
    }
  }
}

TEST(M6502Interpreter, ControlTransfersLandAtTheirTargets)
{
  // Branch offsets count from the next instruction, so 0x1236 - 0x80 = 0x11B6. The pointer at
  // 0x00FF takes its high byte from 0x0000 and not 0x0100, which gives 0x40F8. RTS adds one to the
  // pulled address, 0x2211, and RTI uses 0x3322 as it is.
  const std::pair<std::vector<uInt8>, uInt16> cases[] = {
      {{0xD0, 0x80}, 0x11B6},
      {{0xF0, 0x80}, 0x1236},
      {{0x4C, 0x56, 0x78}, 0x7856},
      {{0x6C, 0xFF, 0x00}, 0x40F8},
      {{0x20, 0x56, 0x78}, 0x7856},
      {{0x60}, 0x2212},
      {{0x40}, 0x3322},
  };
  for (const auto& [bytes, target] : cases) {
    ProcessorRig<M6502High> rig(bytes);
    prepare(rig);
    rig.cpu.execute(1);
    EXPECT_EQ(rig.cpu.PC, target) << M6502::mnemonicTable[bytes[0]];
  }
}

TEST(M6502Interpreter, BranchesFollowTheirOwnFlag)
{
  // Branch opcodes lie 0x20 apart from 0x10 on, in pairs that test one flag in this order: N, V,
  // C, Z.
  const uInt8 flagOfPair[] = {0x80, 0x40, 0x01, 0x02};
  for (int branch = 0; branch < 8; ++branch) {
    for (uInt8 status : flagOfPair) {
      ProcessorRig<M6502Low> rig({uInt8(0x10 + 0x20 * branch), 0x10});
      rig.cpu.unpackStatus(status);
      rig.cpu.execute(1);
      // Even branches are taken when their flag is clear, odd ones when it is set. Branch 3 (0x70)
      // is taken for status 0x40 alone, and branch 6 (0xD0) for every status but 0x02. Setting a
      // single flag at a time exposes a branch that looks at the wrong one.
      const bool taken = (status == flagOfPair[branch / 2]) == (branch % 2 == 1);
      EXPECT_EQ(rig.cpu.PC, taken ? 0x1246 : 0x1236) << "branch " << branch;
    }
  }
}

// Bits of the status byte. 0x20 has no name here because packStatus() reports it as set, and the
// result test masks it out.
enum Flag
{
  C = 0x01,
  Z = 0x02,
  I = 0x04,
  D = 0x08,
  B = 0x10,
  V = 0x40,
  N = 0x80
};

struct Snapshot
{
  // The operand is the memory byte the instruction works on, so a store or a read-modify-write
  // shows its result here.
  int a, x, y, sp, flags, operand;

  // Gives references to all six members, for comparing two snapshots and for assigning one to the
  // processor in a single step.
  auto tied() const { return std::tie(a, x, y, sp, flags, operand); }
};

// Decimal rows need care with the flags. In ADC of 0x99 + 0x66 + 1 the binary sum is 0x100, so Z
// is set although the decimal result left in A is 0x66. SBC takes its flags from the binary
// difference: 0x00 - 0xFF with a borrow is 0 and sets Z while A becomes 0xAA.
struct ResultCase
{
  // Compared with case, so "SBC" and "sbc" pick different opcodes, as do "ASL" and "ASLA".
  const char* mnemonic;
  Snapshot before, after;
};

// Each case runs on every opcode of its mnemonic, whatever the addressing mode.
// clang-format off
const ResultCase resultCases[] = {
  //        A     X     Y     SP    flags  operand    A     X     Y     SP    flags    operand
  {"ADC",  {0x7F, 1,    2,    0xF0, C,     0x00},    {0x80, 1,    2,    0xF0, N|V,     0x00}},
  {"ADC",  {0x80, 1,    2,    0xF0, 0,     0x80},    {0x00, 1,    2,    0xF0, V|Z|C,   0x80}},
  {"ADC",  {0x58, 1,    2,    0xF0, D|C,   0x46},    {0x05, 1,    2,    0xF0, D|N|V|C, 0x46}},
  {"ADC",  {0x99, 1,    2,    0xF0, D,     0x01},    {0x00, 1,    2,    0xF0, D|N|C,   0x01}},
  {"ADC",  {0x99, 1,    2,    0xF0, D|C,   0x66},    {0x66, 1,    2,    0xF0, D|Z|C,   0x66}},
  {"ADC",  {0x79, 1,    2,    0xF0, D|C,   0x00},    {0x80, 1,    2,    0xF0, D|N|V,   0x00}},
  {"ADC",  {0x0F, 1,    2,    0xF0, D,     0x0F},    {0x14, 1,    2,    0xF0, D,       0x0F}},
  {"ADC",  {0xFF, 1,    2,    0xF0, D|C,   0xFF},    {0x55, 1,    2,    0xF0, D|N|C,   0xFF}},
  {"SBC",  {0x80, 1,    2,    0xF0, C,     0x01},    {0x7F, 1,    2,    0xF0, V|C,     0x01}},
  {"SBC",  {0xFF, 1,    2,    0xF0, 0,     0xFF},    {0xFF, 1,    2,    0xF0, N,       0xFF}},
  {"SBC",  {0x12, 1,    2,    0xF0, D|C,   0x21},    {0x91, 1,    2,    0xF0, D|N,     0x21}},
  {"SBC",  {0x80, 1,    2,    0xF0, D|C,   0x01},    {0x79, 1,    2,    0xF0, D|V|C,   0x01}},
  {"SBC",  {0x4A, 1,    2,    0xF0, D|C,   0x10},    {0x3A, 1,    2,    0xF0, D|C,     0x10}},
  {"SBC",  {0x20, 1,    2,    0xF0, D|C,   0x0F},    {0x1B, 1,    2,    0xF0, D|C,     0x0F}},
  {"SBC",  {0x00, 1,    2,    0xF0, D,     0xFF},    {0xAA, 1,    2,    0xF0, D|Z,     0xFF}},
  {"sbc",  {0x10, 1,    2,    0xF0, D,     0x01},    {0x08, 1,    2,    0xF0, D|C,     0x01}},
  {"AND",  {0xC3, 1,    2,    0xF0, Z,     0x81},    {0x81, 1,    2,    0xF0, N,       0x81}},
  {"ORA",  {0x43, 1,    2,    0xF0, Z,     0x81},    {0xC3, 1,    2,    0xF0, N,       0x81}},
  {"EOR",  {0x81, 1,    2,    0xF0, N,     0x81},    {0x00, 1,    2,    0xF0, Z,       0x81}},
  {"BIT",  {0x01, 1,    2,    0xF0, V,     0x80},    {0x01, 1,    2,    0xF0, N|Z,     0x80}},
  {"BIT",  {0x01, 1,    2,    0xF0, N|Z,   0x41},    {0x01, 1,    2,    0xF0, V,       0x41}},
  {"CMP",  {0x40, 1,    2,    0xF0, 0,     0x40},    {0x40, 1,    2,    0xF0, Z|C,     0x40}},
  {"CPX",  {0x40, 1,    2,    0xF0, C,     0x02},    {0x40, 1,    2,    0xF0, N,       0x02}},
  {"CPY",  {0x00, 1,    2,    0xF0, 0,     0x01},    {0x00, 1,    2,    0xF0, C,       0x01}},
  {"LDA",  {0x00, 1,    2,    0xF0, 0,     0x80},    {0x80, 1,    2,    0xF0, N,       0x80}},
  {"LDX",  {0x55, 1,    2,    0xF0, Z,     0x80},    {0x55, 0x80, 2,    0xF0, N,       0x80}},
  {"LDY",  {0x55, 1,    2,    0xF0, 0,     0x80},    {0x55, 1,    0x80, 0xF0, N,       0x80}},
  {"STA",  {0x80, 1,    2,    0xF0, 0,     0x00},    {0x80, 1,    2,    0xF0, 0,       0x80}},
  {"STX",  {0x80, 1,    2,    0xF0, 0,     0x00},    {0x80, 1,    2,    0xF0, 0,       0x01}},
  {"STY",  {0x80, 1,    2,    0xF0, 0,     0x00},    {0x80, 1,    2,    0xF0, 0,       0x02}},
  {"ASL",  {0x55, 1,    2,    0xF0, C,     0x80},    {0x55, 1,    2,    0xF0, Z|C,     0x00}},
  {"LSR",  {0x55, 1,    2,    0xF0, N|C,   0x82},    {0x55, 1,    2,    0xF0, 0,       0x41}},
  {"ROL",  {0x55, 1,    2,    0xF0, C,     0x40},    {0x55, 1,    2,    0xF0, N,       0x81}},
  {"ROR",  {0x55, 1,    2,    0xF0, C,     0x02},    {0x55, 1,    2,    0xF0, N,       0x81}},
  {"ASLA", {0xC0, 1,    2,    0xF0, C,     0},       {0x80, 1,    2,    0xF0, N|C,     0}},
  {"LSRA", {0x01, 1,    2,    0xF0, C,     0},       {0x00, 1,    2,    0xF0, Z|C,     0}},
  {"ROLA", {0x00, 1,    2,    0xF0, C,     0},       {0x01, 1,    2,    0xF0, 0,       0}},
  {"RORA", {0x01, 1,    2,    0xF0, C,     0},       {0x80, 1,    2,    0xF0, N|C,     0}},
  {"INC",  {0x55, 1,    2,    0xF0, 0,     0xFF},    {0x55, 1,    2,    0xF0, Z,       0x00}},
  {"DEC",  {0x55, 1,    2,    0xF0, 0,     0x00},    {0x55, 1,    2,    0xF0, N,       0xFF}},
  {"INX",  {0x55, 0xFF, 2,    0xF0, 0,     0},       {0x55, 0,    2,    0xF0, Z,       0}},
  {"DEX",  {0x55, 0,    2,    0xF0, 0,     0},       {0x55, 0xFF, 2,    0xF0, N,       0}},
  {"INY",  {0x55, 1,    0x7F, 0xF0, 0,     0},       {0x55, 1,    0x80, 0xF0, N,       0}},
  {"DEY",  {0x55, 1,    1,    0xF0, 0,     0},       {0x55, 1,    0,    0xF0, Z,       0}},
  {"TAX",  {0x80, 1,    2,    0xF0, 0,     0},       {0x80, 0x80, 2,    0xF0, N,       0}},
  {"TAY",  {0x80, 1,    2,    0xF0, 0,     0},       {0x80, 1,    0x80, 0xF0, N,       0}},
  {"TXA",  {0x80, 1,    2,    0xF0, N,     0},       {0x01, 1,    2,    0xF0, 0,       0}},
  {"TYA",  {0x80, 1,    2,    0xF0, N,     0},       {0x02, 1,    2,    0xF0, 0,       0}},
  {"TSX",  {0x55, 1,    2,    0xF0, 0,     0},       {0x55, 0xF0, 2,    0xF0, N,       0}},
  {"TXS",  {0x55, 0,    2,    0xF0, 0,     0},       {0x55, 0,    2,    0x00, 0,       0}},
  {"PHA",  {0x55, 1,    2,    0x00, 0,     0},       {0x55, 1,    2,    0xFF, 0,       0}},
  {"PLA",  {0x55, 1,    2,    0xFF, Z,     0x80},    {0x80, 1,    2,    0x00, N,       0x80}},
  {"PLP",  {0x55, 1,    2,    0xF0, B|C,   N|D},     {0x55, 1,    2,    0xF1, N|D,     N|D}},
  {"RTI",  {0x55, 1,    2,    0xF0, I|C,   V|Z},     {0x55, 1,    2,    0xF3, V|Z,     V|Z}},
  {"BRK",  {0x55, 1,    2,    0xF0, D,     0},       {0x55, 1,    2,    0xED, D|B|I,   0}},
  {"SEC",  {0x55, 1,    2,    0xF0, 0,     0},       {0x55, 1,    2,    0xF0, C,       0}},
  {"SED",  {0x55, 1,    2,    0xF0, 0,     0},       {0x55, 1,    2,    0xF0, D,       0}},
  {"SEI",  {0x55, 1,    2,    0xF0, 0,     0},       {0x55, 1,    2,    0xF0, I,       0}},
  {"CLC",  {0x55, 1,    2,    0xF0, C,     0},       {0x55, 1,    2,    0xF0, 0,       0}},
  {"CLD",  {0x55, 1,    2,    0xF0, D,     0},       {0x55, 1,    2,    0xF0, 0,       0}},
  {"CLI",  {0x55, 1,    2,    0xF0, I,     0},       {0x55, 1,    2,    0xF0, 0,       0}},
  {"CLV",  {0x55, 1,    2,    0xF0, V,     0},       {0x55, 1,    2,    0xF0, 0,       0}},
  {"nop",  {0x55, 1,    2,    0xF0, C,     0x80},    {0x55, 1,    2,    0xF0, C,       0x80}},
  {"slo",  {0x01, 1,    2,    0xF0, 0,     0xC0},    {0x81, 1,    2,    0xF0, N|C,     0x80}},
  {"rla",  {0x0F, 1,    2,    0xF0, C,     0x41},    {0x03, 1,    2,    0xF0, 0,       0x83}},
  {"sre",  {0x41, 1,    2,    0xF0, 0,     0x83},    {0x00, 1,    2,    0xF0, Z|C,     0x41}},
  {"rra",  {0x08, 1,    2,    0xF0, D,     0x03},    {0x10, 1,    2,    0xF0, D,       0x01}},
  {"dcp",  {0x10, 1,    2,    0xF0, 0,     0x11},    {0x10, 1,    2,    0xF0, Z|C,     0x10}},
  {"isb",  {0x10, 1,    2,    0xF0, D|C,   0x00},    {0x09, 1,    2,    0xF0, D|C,     0x01}},
  {"sax",  {0x06, 3,    2,    0xF0, Z,     0xFF},    {0x06, 3,    2,    0xF0, Z,       0x02}},
  {"lax",  {0x55, 1,    2,    0xF0, 0,     0x80},    {0x80, 0x80, 2,    0xF0, N,       0x80}},
  {"anc",  {0xC0, 1,    2,    0xF0, 0,     0x81},    {0x80, 1,    2,    0xF0, N|C,     0x81}},
  {"asr",  {0x83, 1,    2,    0xF0, 0,     0x81},    {0x40, 1,    2,    0xF0, C,       0x81}},
  {"arr",  {0xFF, 1,    2,    0xF0, C,     0x41},    {0xA0, 1,    2,    0xF0, N|V,     0x41}},
  {"arr",  {0xFF, 1,    2,    0xF0, 0,     0xC0},    {0x60, 1,    2,    0xF0, C,       0xC0}},
  {"arr",  {0xFF, 1,    2,    0xF0, D|C,   0xFF},    {0x55, 1,    2,    0xF0, D|N|C,   0xFF}},
  {"ane",  {0x00, 0xFF, 2,    0xF0, 0,     0xFF},    {0xEE, 0xFF, 2,    0xF0, N,       0xFF}},
  {"lxa",  {0x01, 1,    2,    0xF0, 0,     0x1F},    {0x0F, 0x0F, 2,    0xF0, 0,       0x1F}},
  {"sbx",  {0x1F, 0xF0, 2,    0xF0, D,     0x01},    {0x1F, 0x0F, 2,    0xF0, D|C,     0x01}},
  {"las",  {0x55, 1,    2,    0xF0, 0,     0x9F},    {0x90, 0x90, 2,    0x90, N,       0x9F}},
  {"shs",  {0x0F, 0x3E, 2,    0xF0, 0,     0x00},    {0x0F, 0x3E, 2,    0x0E, 0,       0x06}},
};
// clang-format on

// Operand bytes 0x40 0x06, and pointers to 0x0640 wherever an indirect mode will look. An
// instruction without an operand finds it on top of the stack.
uInt16 placeOperand(MemoryDevice& memory, M6502::AddressingMode mode, const Snapshot& state)
{
  // The sums are not wrapped. Rows whose mnemonic has an X-indexed zero-page mode must therefore
  // keep X below 0xC0, or the operand would be placed outside the zero page where the processor
  // does not look.
  switch (mode) {
  // The first byte a pull would read. The cast wraps the stack: with SP = 0xFF the operand is at
  // 0x0100.
  case M6502::Implied: return 0x0100 + uInt8(state.sp + 1);
  // The byte after the opcode. The caller stores the row's operand over the 0x40 there.
  case M6502::Immediate: return 0x1235;
  case M6502::Zero: return 0x40;
  case M6502::ZeroX: return 0x40 + state.x;
  case M6502::ZeroY: return 0x40 + state.y;
  case M6502::AbsoluteX: return 0x0640 + state.x;
  case M6502::IndirectX: memory.put(0x40 + state.x, {0x40, 0x06}); return 0x0640;
  // Only the pointer is special; the indexing by Y is shared with the absolute mode below.
  case M6502::IndirectY: memory.put(0x40, {0x40, 0x06}); [[fallthrough]];
  case M6502::AbsoluteY: return 0x0640 + state.y;
  default: return 0x0640;
  }
}

TEST(M6502Interpreter, EveryOpcodeComputesWhatItsMnemonicAndModeSay)
{
  for (const auto& c : resultCases) {
    // Counts the matching opcodes, so that a mistyped mnemonic fails instead of passing without
    // having run anything.
    int opcodesRun = 0;
    for (int opcode = 0; opcode < 256; ++opcode) {
      if (M6502::mnemonicTable[opcode] != std::string(c.mnemonic))
        continue;
      ProcessorRig<M6502High> rig({uInt8(opcode), 0x40, 0x06});
      M6502& cpu = rig.cpu;
      // A reference into the rig's memory: the same name sets the operand before the run and reads
      // the outcome after it.
      uInt8& operand =
          rig.memory.bytes[placeOperand(rig.memory, M6502::addressingMode(opcode), c.before)];
      // The flags are skipped here because they go in through unpackStatus.
      std::tie(cpu.A, cpu.X, cpu.Y, cpu.SP, std::ignore, operand) = c.before.tied();
      cpu.unpackStatus(c.before.flags);

      cpu.execute(1);
      const Snapshot after{cpu.A, cpu.X, cpu.Y, cpu.SP, cpu.packStatus() & ~0x20, operand};
      EXPECT_EQ(after.tied(), c.after.tied()) << c.mnemonic << " opcode " << std::hex << opcode;
      ++opcodesRun;
    }
    EXPECT_GT(opcodesRun, 0) << c.mnemonic;
  }
}

TEST(M6502Interpreter, DecimalModeCountsInHundredsForAllValidDigits)
{
  // Packs a number below 100 into two decimal digits, so 47 becomes 0x47.
  const auto digits = [](int number) { return number / 10 << 4 | number % 10; };
  ProcessorRig<M6502Low> rig({});
  // One rig serves all sums, so each run puts PC back to 0x1234 and writes its two-byte
  // instruction there again.
  const auto run = [&](uInt8 opcode, int a, int operand, bool carry) {
    rig.memory.put(rig.cpu.PC = 0x1234, {opcode, uInt8(digits(operand))});
    rig.cpu.A = digits(a);
    // A carry of true is 1, which is also the bit of C.
    rig.cpu.unpackStatus(D | carry);
    rig.cpu.execute(1);
    return std::pair<int, bool>(rig.cpu.A, rig.cpu.C);
  };
  // Takes totals from 0 to 199 and turns the hundred into the expected carry.
  const auto withCarry = [&](int total) { return std::pair(digits(total % 100), total >= 100); };

  for (int a = 0; a < 100; ++a) {
    for (int b = 0; b < 100; ++b) {
      for (int carry : {0, 1}) {
        ASSERT_EQ(run(0x69, a, b, carry), withCarry(a + b + carry)) << a << " + " << b;
        // For subtraction a set carry means no borrow, hence the 100 added in advance. 12 - 21
        // with the carry set gives 100 + 12 - 21 = 91, so A must be 0x91 with the carry clear.
        ASSERT_EQ(run(0xE9, a, b, carry), withCarry(100 + a - b - !carry)) << a << " - " << b;
      }
    }
  }
}

// The extra cycles of the instruction at PC, from the machine before it runs and the PC after.
int extraCycles(const std::vector<uInt8>& memory, uInt16 pc, int x, int y, uInt16 pcAfter)
{
  // Only these pay for crossing a page. Stores and read-modify-write instructions take the same
  // time either way, so their full count is expected from the base table.
  static const std::set<std::string> reads = {"ADC", "AND", "CMP", "EOR", "LDA", "LDX",
                                              "LDY", "ORA", "SBC", "lax", "las", "nop"};
  const uInt8 opcode = memory[pc];
  const uInt8 low = memory[pc + 1];
  const bool isRead = reads.count(M6502::mnemonicTable[opcode]);
  switch (M6502::addressingMode(opcode)) {
  case M6502::AbsoluteX: return isRead && low + x > 0xFF;
  case M6502::AbsoluteY: return isRead && low + y > 0xFF;
  // The operand names a pointer in the zero page, and the crossing depends on the pointer's low
  // byte plus Y.
  case M6502::IndirectY: return isRead && memory[low] + y > 0xFF;
  // One cycle for a taken branch and one more if it lands on another page than the next
  // instruction. From 0x1234, a jump back to 0x11B6 costs both.
  case M6502::Relative: return (pcAfter != pc + 2) + (pcAfter >> 8 != (pc + 2) >> 8);
  default: return 0;
  }
}

TEST(M6502Interpreter, BothInterpretersAgreeWithEachOtherAndWithTheCycleTable)
{
  // The fixed seed repeats the same rounds in every run, so a reported round can be found again.
  std::mt19937 random(1);
  ProcessorRig<M6502High> high({});
  ProcessorRig<M6502Low> low({});
  std::vector<uInt8> memory(0x10000);
  // std::ref lets generate advance this very generator. With a copy, the values drawn below would
  // repeat those already in memory.
  std::generate(memory.begin(), memory.end(), std::ref(random));

  for (int round = 0; round < 256 * 24; ++round) {
    // Keeps the low byte of the round, so each opcode comes up 24 times, every time with new
    // registers and operands.
    const uInt8 opcode = round;
    if (M6502::addressingMode(opcode) == M6502::Invalid)
      continue;
    SCOPED_TRACE(testing::Message() << M6502::mnemonicTable[opcode] << " in round " << round);
    // Ranges from 0x200 to 0xF1FF, clear of the zero page and the stack, and low enough that the
    // bytes after the opcode do not run past the end of memory.
    const uInt16 pc = 0x200 + random() % 0xF000;
    memory[pc] = opcode;
    memory[pc + 1] = 1 + random() % 255; // a branch by 0 would look as if it were not taken
    const uInt8 a = random(), x = random(), y = random(), sp = random(), status = random();

    const auto run = [&](auto& rig) {
      M6502& cpu = rig.cpu;
      // A fresh copy for each run. What an instruction writes stays in its rig, and the shared
      // memory still shows the state before the run, as extraCycles needs it.
      rig.memory.bytes = memory;
      rig.memory.accesses.clear();
      rig.bus.restartCycleCount();
      std::tie(cpu.PC, cpu.A, cpu.X, cpu.Y, cpu.SP) = std::tie(pc, a, x, y, sp);
      cpu.unpackStatus(status);
      cpu.execute(1);
      return std::tuple(cpu.PC, cpu.A, cpu.X, cpu.Y, cpu.SP, cpu.packStatus(),
                        rig.bus.cycleCount());
    };
    ASSERT_EQ(run(high), run(low));
    // Compared inside ASSERT_TRUE, so a mismatch does not print two memories of 65536 bytes.
    ASSERT_TRUE(high.memory.bytes == low.memory.bytes);
    // The high interpreter makes one access per cycle, so its number of accesses is its cycle
    // count. This has to follow the runs above, since it uses the PC they leave.
    ASSERT_EQ(high.memory.accesses.size(),
              M6502::baseCycleTable[opcode] + extraCycles(memory, pc, x, y, high.cpu.PC));
  }
}

} // namespace
