#pragma once

// The TIA's register names. It decodes six address lines for a write and four for a read.
namespace TIARegister {

// clang-format off
enum Write
{
  VSYNC,  VBLANK, WSYNC,  RSYNC,  NUSIZ0, NUSIZ1, COLUP0, COLUP1, // 0x00
  COLUPF, COLUBK, CTRLPF, REFP0,  REFP1,  PF0,    PF1,    PF2,    // 0x08
  RESP0,  RESP1,  RESM0,  RESM1,  RESBL,  AUDC0,  AUDC1,  AUDF0,  // 0x10
  AUDF1,  AUDV0,  AUDV1,  GRP0,   GRP1,   ENAM0,  ENAM1,  ENABL,  // 0x18
  HMP0,   HMP1,   HMM0,   HMM1,   HMBL,   VDELP0, VDELP1, VDELBL, // 0x20
  RESMP0, RESMP1, HMOVE,  HMCLR,  CXCLR                           // 0x28
};

enum Read
{
  CXM0P,  CXM1P,  CXP0FB, CXP1FB, CXM0FB, CXM1FB, CXBLPF, CXPPMM, // 0x00
  INPT0,  INPT1,  INPT2,  INPT3,  INPT4,  INPT5                   // 0x08
};
// clang-format on

} // namespace TIARegister
