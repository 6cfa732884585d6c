// A qemu plugin that prints how many instructions the program ran; exact while only one thread
// runs.

#include <cinttypes>
#include <cstdio>

// Version 1 of qemu's plugin interface, for which Debian ships no header.
extern "C" {
using PluginId = std::uint64_t;
struct Block;
enum InlineOperation
{
  AddToCounter
};

int qemu_plugin_version = 1;
void qemu_plugin_register_vcpu_tb_trans_cb(PluginId, void (*)(PluginId, Block*));
void qemu_plugin_register_vcpu_tb_exec_inline(Block*, InlineOperation, void*, std::uint64_t);
void qemu_plugin_register_atexit_cb(PluginId, void (*)(PluginId, void*), void*);
std::size_t qemu_plugin_tb_n_insns(const Block*);
}

namespace {

std::uint64_t instructions = 0;

void countEachRun(PluginId, Block* block)
{
  qemu_plugin_register_vcpu_tb_exec_inline(block, AddToCounter, &instructions,
                                           qemu_plugin_tb_n_insns(block));
}

void printCount(PluginId, void*)
{
  std::fprintf(stderr, "instructions: %" PRIu64 "\n", instructions);
}

} // namespace

extern "C" int qemu_plugin_install(PluginId id, const void*, int, char**)
{
  qemu_plugin_register_vcpu_tb_trans_cb(id, countEachRun);
  qemu_plugin_register_atexit_cb(id, printCount, nullptr);
  return 0;
}
