#pragma once
// Serial-port components: the port (settings, open and close, its set-up dialog), a packet
// splitter fed by it (start and end strings) and the connection lamp. The port reads in a
// thread of its own; bytes, packets and lamp changes reach their handlers on the window thread.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/DivisorPacotes.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

namespace vcl {

enum TBaudRate { br110, br300, br600, br1200, br2400, br4800, br9600, br14400, br19200, br38400,
                 br57600, br115200 };
enum TDataBits { dbFive, dbSix, dbSeven, dbEight };
enum TStopBits { sbOneStopBit, sbOne5StopBits, sbTwoStopBits };
enum TParityBits { prNone, prOdd, prEven, prMark, prSpace };
enum TFlowControl { fcHardware, fcSoftware, fcNone, fcCustom };
enum TDTRFlowControl { dtrDisable, dtrEnable, dtrHandshake };
enum TRTSFlowControl { rtsDisable, rtsEnable, rtsHandshake, rtsToggle };

struct TComFlowControlSettings {
  bool OutCTSFlow = true;
  bool OutDSRFlow = false;
  TDTRFlowControl ControlDTR = dtrDisable;
  TRTSFlowControl ControlRTS = rtsHandshake;
  bool XonXoffOut = false;
  bool XonXoffIn = false;
};

// The rate of a setting in bits per second.
int BaudRateValue(TBaudRate rate);

class TComDataPacket;
class TComLed;

class TComPort : public TComponent {
  VCL_CLASS(TComPort, TComponent)
 public:
  explicit TComPort(TComponent* AOwner);
  ~TComPort() override;

  const std::string& Port() const { return port_; }
  void SetPort(const std::string& port);
  TBaudRate BaudRate() const { return baud_; }
  void SetBaudRate(TBaudRate rate);
  TDataBits DataBits() const { return dataBits_; }
  void SetDataBits(TDataBits bits);
  TStopBits StopBits() const { return stopBits_; }
  void SetStopBits(TStopBits bits);
  TParityBits Parity() const { return parity_; }
  void SetParity(TParityBits parity);
  const TComFlowControlSettings& FlowControlSettings() const { return flow_; }
  void SetFlowControlSettings(const TComFlowControlSettings& flow);
  // The usual combinations; fcCustom for any other.
  TFlowControl FlowControl() const;
  void SetFlowControl(TFlowControl flow);

  // Opens the port with its settings; a port that is absent, in use or refuses a setting
  // raises an error and the port stays closed.
  void Open();
  void Close();
  bool Connected() const { return fd_ >= 0; }
  // The set-up dialog: port name and settings; OK applies them (reopening an open port).
  void ShowSetupDialog();

  // Bytes received, on the window thread.
  std::function<void(TObject* Sender, const std::string& bytes)> OnRxBuf;

 private:
  friend class TComDataPacket;
  friend class TComLed;
  struct Shared;
  void Aplica();
  void Recebe(const std::string& bytes);
  void Avisa();
  std::string port_ = "COM2";
  TBaudRate baud_ = br9600;
  TDataBits dataBits_ = dbEight;
  TStopBits stopBits_ = sbOneStopBit;
  TParityBits parity_ = prNone;
  TComFlowControlSettings flow_;
  int fd_ = -1;
  std::shared_ptr<Shared> shared_;
  std::vector<TComDataPacket*> packets_;
  std::vector<TComLed*> leds_;
};

// Cuts the port's bytes into packets: text after the start string (when set) up to the end
// string, neither included. What waits for its end is kept to MaxBufferSize bytes, the oldest
// given up.
class TComDataPacket : public TComponent {
  VCL_CLASS(TComDataPacket, TComponent)
 public:
  explicit TComDataPacket(TComponent* AOwner);
  ~TComDataPacket() override;
  TComPort* ComPort() const { return port_; }
  void SetComPort(TComPort* port);
  std::string StartString;
  std::string StopString;
  std::size_t MaxBufferSize = 1024;
  // The bytes waiting for their end string.
  const std::string& Buffer() const { return divisor_.Buffer(); }
  std::function<void(TObject* Sender, const std::string& packet)> OnPacket;

 private:
  friend class TComPort;
  void Alimenta(const std::string& bytes);
  TComPort* port_ = nullptr;
  TDivisorPacotes divisor_;
};

// A lamp lit while its port is open.
class TComLed : public TPanel {
  VCL_CLASS(TComLed, TPanel)
 public:
  explicit TComLed(TComponent* AOwner);
  ~TComLed() override;
  TComPort* ComPort() const { return port_; }
  void SetComPort(TComPort* port);
  bool Lit() const { return lit_; }
  std::function<void(TObject* Sender, bool lit)> OnChange;

 private:
  friend class TComPort;
  void Acende(bool lit);
  TComPort* port_ = nullptr;
  bool lit_ = false;
};

// The port's set-up dialog ("ConfiguraPortaSerial").
class TComPortSetupForm : public TForm {
  VCL_CLASS(TComPortSetupForm, TForm)
 public:
  TComPortSetupForm(TComponent* AOwner, const TComPort& port);
  TEdit* edPorta;
  TComboBox* cbVelocidade;
  TComboBox* cbBitsDados;
  TComboBox* cbBitsParada;
  TComboBox* cbParidade;
  TComboBox* cbControleFluxo;
  TButton* btnOK;
  TButton* btnCancelar;
};

}  // namespace vcl
