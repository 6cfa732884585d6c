/*
 * Builds the page table, attaches the parts and passes resets, cycle restarts and state files on
 * to them. Devices join a list in order of attachment, and they are reset, rebased and saved in
 * that order. storeState and restoreState walk the same list of records, so a file is read back in
 * the order it was written.
 */
#include "emucore/System.hxx"

#include "emucore/Deserializer.hxx"
#include "emucore/M6502.hxx"
#include "emucore/Serializer.hxx"
#include "emucore/StateRecord.hxx"
#include "emucore/TIA.hxx"

namespace {

const char recordName[] = "System";
const char errorLabel[] = "'System'";

} // namespace

System::System(uInt16 n, uInt16 m)
{
  ALWAYS_ASSERT((1 <= m) && (m <= n) && (n <= 16));
  // For n = 13 and m = 6 the bus mask is 0x1FFF, the offset mask is 0x3F and there are 1 << 7 =
  // 128 pages.
  myBusMask = (1 << n) - 1;
  myPageBits = m;
  myPageOffsetMask = (1 << m) - 1;
  myNumberOfPages = 1 << (n - m);
  myPageTable.assign(myNumberOfPages, {nullptr, nullptr, &myUnmappedDevice});
}

// Destroys the devices in order of attachment, while the processor and the page table still exist.
System::~System()
{
  for (auto& device : myDeviceList)
    device.reset();
}

void System::attach(M6502* processor)
{
  myProcessor.reset(processor);
  processor->install(*this);
}

void System::attach(Device* device)
{
  ALWAYS_ASSERT(myNumberOfDevices < 100);
  // Counted before install(), so a device that restarts the cycle count while installing, as the
  // TIA does, is rebased itself.
  myDeviceList[myNumberOfDevices++].reset(device);
  device->install(*this);
}

void System::attach(TIA* tia)
{
  myTIADevice = tia;
  attach(static_cast<Device*>(tia));
}

bool System::peekDirect(uInt16 address, uInt8& value) const
{
  const uInt8* byte = directByte(address);
  if (byte)
    value = *byte;
  return byte != nullptr;
}

bool System::pokeDirect(uInt16 address, uInt8 value)
{
  uInt8* byte = directByte(address);
  if (byte)
    *byte = value;
  return byte != nullptr;
}

void System::restartCycleCount()
{
  // Devices read the old count to shift their stamps, so it must be cleared last.
  for (uInt32 i = 0; i < myNumberOfDevices; ++i)
    myDeviceList[i]->rebaseCycles();
  myCycleCount = 0;
}

void System::reset()
{
  restartCycleCount();
  for (uInt32 i = 0; i < myNumberOfDevices; ++i)
    myDeviceList[i]->reset();
  if (myProcessor)
    myProcessor->reset();
}

bool System::save(Serializer& out)
{
  const auto fields = [this](StateRecord& record) { record.field(myCycleCount); };
  return StateRecord::save(out, recordName, fields, errorLabel);
}

bool System::load(Deserializer& in)
{
  const auto fields = [this](StateRecord& record) { record.field(myCycleCount); };
  return StateRecord::load(in, recordName, fields, errorLabel);
}

bool System::storeState(const std::string& md5, Serializer& out)
{
  if (!out.isOpen())
    return false;

  const auto records = [this](StateRecord& file) { listMachineRecords(file); };
  if (StateRecord::save(out, md5, records, errorLabel) && out.commit())
    return true;
  out.discard();
  return false;
}

bool System::restoreState(const std::string& md5, Deserializer& in)
{
  const auto records = [this](StateRecord& file) { listMachineRecords(file); };
  return in.isOpen() && StateRecord::load(in, md5, records, errorLabel);
}

uInt8* System::directByte(uInt16 address) const
{
  // The read pointer serves pokeDirect too, so a byte can be changed even where writeBase is null.
  uInt8* base = pageOf(address).readBase;
  if ((address & myBusMask) != address || !base)
    return nullptr;
  return base + (address & myPageOffsetMask);
}

// A state file has the shape of a record whose name is the digest and whose fields are records.
void System::listMachineRecords(StateRecord& file)
{
  file.nested(*this);
  if (myProcessor)
    file.nested(*myProcessor);
  for (uInt32 i = 0; i < myNumberOfDevices; ++i)
    file.nested(*myDeviceList[i]);
}
