#include "emucore/M6502.hxx"

// Upper case: documented; lower case: undocumented; "n/a": the opcodes that jam the real chip.
// clang-format off
const char* const M6502::mnemonicTable[256] = {
  "BRK",  "ORA",  "n/a",  "slo",  "nop",  "ORA",  "ASL",  "slo",  // 00
  "PHP",  "ORA",  "ASLA", "anc",  "nop",  "ORA",  "ASL",  "slo",  // 08
  "BPL",  "ORA",  "n/a",  "slo",  "nop",  "ORA",  "ASL",  "slo",  // 10
  "CLC",  "ORA",  "nop",  "slo",  "nop",  "ORA",  "ASL",  "slo",  // 18
  "JSR",  "AND",  "n/a",  "rla",  "BIT",  "AND",  "ROL",  "rla",  // 20
  "PLP",  "AND",  "ROLA", "anc",  "BIT",  "AND",  "ROL",  "rla",  // 28
  "BMI",  "AND",  "n/a",  "rla",  "nop",  "AND",  "ROL",  "rla",  // 30
  "SEC",  "AND",  "nop",  "rla",  "nop",  "AND",  "ROL",  "rla",  // 38
  "RTI",  "EOR",  "n/a",  "sre",  "nop",  "EOR",  "LSR",  "sre",  // 40
  "PHA",  "EOR",  "LSRA", "asr",  "JMP",  "EOR",  "LSR",  "sre",  // 48
  "BVC",  "EOR",  "n/a",  "sre",  "nop",  "EOR",  "LSR",  "sre",  // 50
  "CLI",  "EOR",  "nop",  "sre",  "nop",  "EOR",  "LSR",  "sre",  // 58
  "RTS",  "ADC",  "n/a",  "rra",  "nop",  "ADC",  "ROR",  "rra",  // 60
  "PLA",  "ADC",  "RORA", "arr",  "JMP",  "ADC",  "ROR",  "rra",  // 68
  "BVS",  "ADC",  "n/a",  "rra",  "nop",  "ADC",  "ROR",  "rra",  // 70
  "SEI",  "ADC",  "nop",  "rra",  "nop",  "ADC",  "ROR",  "rra",  // 78
  "nop",  "STA",  "nop",  "sax",  "STY",  "STA",  "STX",  "sax",  // 80
  "DEY",  "nop",  "TXA",  "ane",  "STY",  "STA",  "STX",  "sax",  // 88
  "BCC",  "STA",  "n/a",  "sha",  "STY",  "STA",  "STX",  "sax",  // 90
  "TYA",  "STA",  "TXS",  "shs",  "shy",  "STA",  "shx",  "sha",  // 98
  "LDY",  "LDA",  "LDX",  "lax",  "LDY",  "LDA",  "LDX",  "lax",  // A0
  "TAY",  "LDA",  "TAX",  "lxa",  "LDY",  "LDA",  "LDX",  "lax",  // A8
  "BCS",  "LDA",  "n/a",  "lax",  "LDY",  "LDA",  "LDX",  "lax",  // B0
  "CLV",  "LDA",  "TSX",  "las",  "LDY",  "LDA",  "LDX",  "lax",  // B8
  "CPY",  "CMP",  "nop",  "dcp",  "CPY",  "CMP",  "DEC",  "dcp",  // C0
  "INY",  "CMP",  "DEX",  "sbx",  "CPY",  "CMP",  "DEC",  "dcp",  // C8
  "BNE",  "CMP",  "n/a",  "dcp",  "nop",  "CMP",  "DEC",  "dcp",  // D0
  "CLD",  "CMP",  "nop",  "dcp",  "nop",  "CMP",  "DEC",  "dcp",  // D8
  "CPX",  "SBC",  "nop",  "isb",  "CPX",  "SBC",  "INC",  "isb",  // E0
  "INX",  "SBC",  "NOP",  "sbc",  "CPX",  "SBC",  "INC",  "isb",  // E8
  "BEQ",  "SBC",  "n/a",  "isb",  "nop",  "SBC",  "INC",  "isb",  // F0
  "SED",  "SBC",  "nop",  "isb",  "nop",  "SBC",  "INC",  "isb",  // F8
};
// clang-format on
