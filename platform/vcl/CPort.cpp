#include "platform/vcl/CPort.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QMetaObject>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <thread>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/QtPeer.h"

namespace vcl {

namespace {

constexpr int kTaxas[] = {110, 300, 600, 1200, 2400, 4800, 9600, 14400, 19200, 38400, 57600, 115200};

speed_t Velocidade(TBaudRate rate) {
  switch (rate) {
    case br110: return B110;
    case br300: return B300;
    case br600: return B600;
    case br1200: return B1200;
    case br2400: return B2400;
    case br4800: return B4800;
    case br9600: return B9600;
    case br14400: return B19200;  // no 14400 on this system: the next rate a port has
    case br19200: return B19200;
    case br38400: return B38400;
    case br57600: return B57600;
    case br115200: return B115200;
  }
  return B9600;
}

std::string Erro(const std::string& porta, const char* passo) {
  return "Porta serial " + porta + ": " + passo + " (" + std::strerror(errno) + ")";
}

}  // namespace

int BaudRateValue(TBaudRate rate) { return kTaxas[rate]; }

// What the reading thread shares with the window thread: the window thread alone reads
// `porta`, so a delivery queued after the close finds it empty.
struct TComPort::Shared {
  TComPort* porta = nullptr;
  int acorda[2] = {-1, -1};
  std::thread leitor;
};

TComPort::TComPort(TComponent* AOwner) : TComponent(AOwner) {}

TComPort::~TComPort() {
  // Whoever owns the lamps and splitters may be half gone: they are let go unannounced.
  for (TComDataPacket* p : packets_) p->port_ = nullptr;
  for (TComLed* l : leds_) l->port_ = nullptr;
  packets_.clear();
  leds_.clear();
  Close();
}

void TComPort::SetPort(const std::string& port) { port_ = port; }
void TComPort::SetBaudRate(TBaudRate rate) {
  baud_ = rate;
  if (Connected()) Aplica();
}
void TComPort::SetDataBits(TDataBits bits) {
  dataBits_ = bits;
  if (Connected()) Aplica();
}
void TComPort::SetStopBits(TStopBits bits) {
  stopBits_ = bits;
  if (Connected()) Aplica();
}
void TComPort::SetParity(TParityBits parity) {
  parity_ = parity;
  if (Connected()) Aplica();
}
void TComPort::SetFlowControlSettings(const TComFlowControlSettings& flow) {
  flow_ = flow;
  if (Connected()) Aplica();
}

TFlowControl TComPort::FlowControl() const {
  const TComFlowControlSettings& f = flow_;
  if (f.OutCTSFlow && !f.OutDSRFlow && f.ControlRTS == rtsHandshake && !f.XonXoffOut &&
      !f.XonXoffIn)
    return fcHardware;
  if (!f.OutCTSFlow && !f.OutDSRFlow && f.ControlRTS != rtsHandshake && f.XonXoffOut &&
      f.XonXoffIn)
    return fcSoftware;
  if (!f.OutCTSFlow && !f.OutDSRFlow && f.ControlRTS != rtsHandshake && !f.XonXoffOut &&
      !f.XonXoffIn)
    return fcNone;
  return fcCustom;
}

void TComPort::SetFlowControl(TFlowControl flow) {
  TComFlowControlSettings f = flow_;
  f.OutDSRFlow = false;
  if (flow == fcHardware) {
    f.OutCTSFlow = true;
    f.ControlRTS = rtsHandshake;
    f.XonXoffOut = f.XonXoffIn = false;
  } else if (flow == fcSoftware) {
    f.OutCTSFlow = false;
    f.ControlRTS = rtsEnable;
    f.XonXoffOut = f.XonXoffIn = true;
  } else if (flow == fcNone) {
    f.OutCTSFlow = false;
    f.ControlRTS = rtsEnable;
    f.XonXoffOut = f.XonXoffIn = false;
  } else {
    return;
  }
  SetFlowControlSettings(f);
}

void TComPort::Aplica() {
  termios t{};
  if (tcgetattr(fd_, &t) != 0) throw rtl::Exception(Erro(port_, "não é uma porta serial"));
  cfmakeraw(&t);
  t.c_cflag |= CLOCAL | CREAD;
  t.c_cflag &= ~static_cast<tcflag_t>(CSIZE | CSTOPB | PARENB | PARODD | CMSPAR | CRTSCTS);
  static const tcflag_t kBits[] = {CS5, CS6, CS7, CS8};
  t.c_cflag |= kBits[dataBits_];
  // One and a half stop bits is what a UART sends for two with five data bits.
  if (stopBits_ != sbOneStopBit) t.c_cflag |= CSTOPB;
  if (parity_ != prNone) t.c_cflag |= PARENB;
  if (parity_ == prOdd || parity_ == prMark) t.c_cflag |= PARODD;
  if (parity_ == prMark || parity_ == prSpace) t.c_cflag |= CMSPAR;
  if (flow_.OutCTSFlow || flow_.ControlRTS == rtsHandshake) t.c_cflag |= CRTSCTS;
  t.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY);
  if (flow_.XonXoffOut) t.c_iflag |= IXON;
  if (flow_.XonXoffIn) t.c_iflag |= IXOFF;
  t.c_cc[VMIN] = 0;
  t.c_cc[VTIME] = 0;
  if (cfsetispeed(&t, Velocidade(baud_)) != 0 || cfsetospeed(&t, Velocidade(baud_)) != 0 ||
      tcsetattr(fd_, TCSANOW, &t) != 0)
    throw rtl::Exception(Erro(port_, "configuração recusada"));
}

void TComPort::Open() {
  if (Connected()) return;
  detail::EnsureQtApplication();
  const int fd = ::open(port_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) throw rtl::Exception(Erro(port_, "não foi possível abrir"));
  fd_ = fd;
  auto shared = std::make_shared<Shared>();
  try {
    Aplica();
    if (pipe2(shared->acorda, O_CLOEXEC) != 0)
      throw rtl::Exception(Erro(port_, "não foi possível ler"));
  } catch (...) {
    ::close(fd_);
    fd_ = -1;
    throw;
  }
  shared->porta = this;
  std::weak_ptr<Shared> fraco = shared;
  const int acorda = shared->acorda[0];
  shared->leitor = std::thread([fd, acorda, fraco] {
    pollfd fds[2] = {{fd, POLLIN, 0}, {acorda, POLLIN, 0}};
    for (;;) {
      if (poll(fds, 2, -1) < 0) {
        if (errno == EINTR) continue;
        return;
      }
      if (fds[1].revents) return;
      if (fds[0].revents & POLLIN) {
        char buf[256];
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n > 0) {
          std::string bytes(buf, static_cast<std::size_t>(n));
          QMetaObject::invokeMethod(
              QCoreApplication::instance(),
              [fraco, bytes] {
                if (auto s = fraco.lock())
                  if (s->porta) s->porta->Recebe(bytes);
              },
              Qt::QueuedConnection);
          continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
      }
      // The other end went away: nothing more to read until the port is opened again.
      if (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) {
        fds[0].fd = -1;
        continue;
      }
    }
  });
  shared_ = std::move(shared);
  Avisa();
}

void TComPort::Close() {
  if (!Connected()) return;
  if (shared_) {
    shared_->porta = nullptr;
    const char um = 1;
    (void)!::write(shared_->acorda[1], &um, 1);
    if (shared_->leitor.joinable()) shared_->leitor.join();
    ::close(shared_->acorda[0]);
    ::close(shared_->acorda[1]);
    shared_.reset();
  }
  ::close(fd_);
  fd_ = -1;
  for (TComDataPacket* p : packets_) p->divisor_.Limpa();
  Avisa();
}

void TComPort::Recebe(const std::string& bytes) {
  if (OnRxBuf) OnRxBuf(this, bytes);
  // A handler may close the port or free a splitter: feed the ones still there.
  const std::vector<TComDataPacket*> pacotes = packets_;
  for (TComDataPacket* p : pacotes)
    if (std::find(packets_.begin(), packets_.end(), p) != packets_.end()) p->Alimenta(bytes);
}

void TComPort::Avisa() {
  const std::vector<TComLed*> lampadas = leds_;
  for (TComLed* l : lampadas) l->Acende(Connected());
}

void TComPort::ShowSetupDialog() {
  TComPortSetupForm f(nullptr, *this);
  if (f.ShowModal() != mrOk) return;
  const bool aberta = Connected();
  Close();
  port_ = rtl::Trim(f.edPorta->Text());
  if (f.cbVelocidade->ItemIndex() >= 0) baud_ = static_cast<TBaudRate>(f.cbVelocidade->ItemIndex());
  if (f.cbBitsDados->ItemIndex() >= 0) dataBits_ = static_cast<TDataBits>(f.cbBitsDados->ItemIndex());
  if (f.cbBitsParada->ItemIndex() >= 0)
    stopBits_ = static_cast<TStopBits>(f.cbBitsParada->ItemIndex());
  if (f.cbParidade->ItemIndex() >= 0) parity_ = static_cast<TParityBits>(f.cbParidade->ItemIndex());
  if (f.cbControleFluxo->ItemIndex() >= 0)
    SetFlowControl(static_cast<TFlowControl>(f.cbControleFluxo->ItemIndex()));
  if (aberta) Open();
}

// ------------------------------------------------------------------------------ packets

TComDataPacket::TComDataPacket(TComponent* AOwner) : TComponent(AOwner) {}

TComDataPacket::~TComDataPacket() {
  if (port_) std::erase(port_->packets_, this);
}

void TComDataPacket::SetComPort(TComPort* port) {
  if (port_) std::erase(port_->packets_, this);
  port_ = port;
  divisor_.Limpa();
  if (port_) port_->packets_.push_back(this);
}

void TComDataPacket::Alimenta(const std::string& bytes) {
  divisor_.StartString = StartString;
  divisor_.StopString = StopString;
  divisor_.MaxBufferSize = MaxBufferSize;
  for (const std::string& pacote : divisor_.Alimenta(bytes))
    if (OnPacket) OnPacket(this, pacote);
}

// ------------------------------------------------------------------------------ lamp

TComLed::TComLed(TComponent* AOwner) : TPanel(AOwner) {
  SetBevelOuter(bvLowered);
  SetCaption("");
  SetColor(clGreen);
  SetWidth(14);
  SetHeight(14);
}

TComLed::~TComLed() {
  if (port_) std::erase(port_->leds_, this);
}

void TComLed::SetComPort(TComPort* port) {
  if (port_) std::erase(port_->leds_, this);
  port_ = port;
  if (port_) port_->leds_.push_back(this);
  Acende(port_ && port_->Connected());
}

void TComLed::Acende(bool lit) {
  SetColor(lit ? clLime : clGreen);
  if (lit == lit_) return;
  lit_ = lit;
  if (OnChange) OnChange(this, lit);
}

// ------------------------------------------------------------------------------ set-up

TComPortSetupForm::TComPortSetupForm(TComponent* AOwner, const TComPort& port) : TForm(AOwner) {
  SetName("ConfiguraPortaSerial");
  SetCaption("Configurar porta serial");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetClientWidth(340);
  SetClientHeight(252);
  int topo = 12;
  auto rotulo = [this, &topo](const std::string& nome, const std::string& texto) {
    auto* l = new TLabel(this);
    l->SetName(nome);
    l->SetParent(this);
    l->SetCaption(texto);
    l->SetBounds(12, topo + 4, 120, 20);
  };
  auto lista = [this, &topo, &rotulo](const std::string& nome, const std::string& texto,
                                      std::vector<std::string> itens, int indice) {
    rotulo("lbl" + nome, texto);
    auto* c = new TComboBox(this);
    c->SetName("cb" + nome);
    c->SetParent(this);
    c->SetStyle(csDropDownList);
    c->SetBounds(140, topo, 188, 26);
    for (const std::string& i : itens) c->Items()->Add(i);
    c->SetItemIndex(indice);
    topo += 32;
    return c;
  };
  rotulo("lblPorta", "&Porta:");
  edPorta = new TEdit(this);
  edPorta->SetName("edPorta");
  edPorta->SetParent(this);
  edPorta->SetBounds(140, topo, 188, 26);
  edPorta->SetText(port.Port());
  topo += 32;
  std::vector<std::string> taxas;
  for (int t : kTaxas) taxas.push_back(std::to_string(t));
  cbVelocidade = lista("Velocidade", "&Bits por segundo:", taxas, port.BaudRate());
  cbBitsDados = lista("BitsDados", "Bits de &dados:", {"5", "6", "7", "8"}, port.DataBits());
  cbBitsParada = lista("BitsParada", "Bits de p&arada:", {"1", "1,5", "2"}, port.StopBits());
  cbParidade = lista("Paridade", "Pa&ridade:", {"Nenhum", "Ímpar", "Par", "Marca", "Espaço"},
                     port.Parity());
  const TFlowControl fluxo = port.FlowControl();
  cbControleFluxo = lista("ControleFluxo", "&Controle de fluxo:",
                          {"Hardware", "Software", "Nenhum"}, fluxo == fcCustom ? -1 : fluxo);
  btnOK = new TButton(this);
  btnOK->SetName("btnOK");
  btnOK->SetParent(this);
  btnOK->SetCaption("OK");
  btnOK->Default = true;
  btnOK->ModalResult = mrOk;
  btnOK->SetBounds(156, ClientHeight() - 40, 84, 28);
  btnCancelar = new TButton(this);
  btnCancelar->SetName("btnCancelar");
  btnCancelar->SetParent(this);
  btnCancelar->SetCaption("Cancelar");
  btnCancelar->ModalResult = mrCancel;
  btnCancelar->Cancel = true;
  btnCancelar->SetBounds(244, ClientHeight() - 40, 84, 28);
  SetActiveControl(edPorta);
}

}  // namespace vcl
