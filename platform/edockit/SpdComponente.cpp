#include "platform/edockit/SpdComponente.h"

#include <filesystem>

#include "platform/edockit/Certificado.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/IniFiles.h"
#include "platform/rtl/SysUtils.h"

namespace edockit {

namespace {

constexpr const char* kSecaoKit = "Kit";
constexpr const char* kSecaoServidores = "Servidores";

std::string ChaveServidor(const std::string& autorizador, TAmbiente ambiente,
                          const std::string& servico) {
  return rtl::UpperCase(autorizador) + "." + std::to_string(TpAmb(ambiente)) + "." +
         rtl::UpperCase(servico);
}

}  // namespace

int TpAmb(TAmbiente ambiente) {
  return ambiente == TAmbiente::akProducao ? 1 : 2;
}

namespace {

struct NomeModo {
  TModoOperacao modo;
  const char* nome;
};
constexpr NomeModo kModos[] = {
    {TModoOperacao::moNormal, "Normal"}, {TModoOperacao::moSVCAN, "SVC-AN"},
    {TModoOperacao::moSVCRS, "SVC-RS"},  {TModoOperacao::moSVCSP, "SVC-SP"},
    {TModoOperacao::moEPEC, "EPEC"},     {TModoOperacao::moFSDA, "FS-DA"},
    {TModoOperacao::moNFF, "NFF"},       {TModoOperacao::moContingencia, "Contingencia"},
};

}  // namespace

TModoOperacao ModoOperacaoDeTexto(const std::string& texto) {
  const std::string t = rtl::UpperCase(rtl::Trim(texto));
  for (const NomeModo& m : kModos)
    if (t == rtl::UpperCase(m.nome)) return m.modo;
  throw rtl::Exception("Modo de operação desconhecido: " + texto);
}

std::string TextoDoModoOperacao(TModoOperacao modo) {
  for (const NomeModo& m : kModos)
    if (m.modo == modo) return m.nome;
  return "Normal";
}

TspdComponente::TspdComponente(std::string secaoDocumento) : secao_(std::move(secaoDocumento)) {}

void TspdComponente::LoadConfig(const std::string& arquivo) {
  if (!std::filesystem::exists(arquivo))
    throw rtl::Exception("Arquivo de configuração não encontrado: " + arquivo);
  const rtl::TIniFile ini(arquivo);
  arquivoConfig_ = arquivo;
  auto le = [&ini](const char* chave, std::string& campo) {
    campo = ini.ReadString(kSecaoKit, chave, campo);
  };
  Ambiente = ini.ReadInteger(kSecaoKit, "Ambiente", TpAmb(Ambiente)) == 1
                 ? TAmbiente::akProducao
                 : TAmbiente::akHomologacao;
  const std::string modo = ini.ReadString(kSecaoKit, "ModoOperacao", "");
  if (!modo.empty()) ModoOperacao = ModoOperacaoDeTexto(modo);
  le("CNPJ", CNPJ);
  le("UF", UF);
  le("CaminhoCertificado", CaminhoCertificado);
  le("DiretorioXmlDestinatario", DiretorioXmlDestinatario);
  le("DiretorioTemplates", DiretorioTemplates);
  le("DiretorioEsquemas", DiretorioEsquemas);
  le("DiretorioLog", DiretorioLog);
  le("CaFile", CaFile);
  TimeoutMs = static_cast<long>(ini.ReadInteger(kSecaoKit, "TimeoutMs", TimeoutMs));
  for (const std::string& chave : ini.ReadSection(kSecaoServidores))
    servidores_[rtl::UpperCase(chave)] = rtl::Trim(ini.ReadString(kSecaoServidores, chave, ""));
  // The section of the document kind (e.g. [NFe]) may name its own folders.
  auto leDoc = [&](const char* chave, std::string& campo) {
    campo = ini.ReadString(secao_, chave, campo);
  };
  leDoc("DiretorioXmlDestinatario", DiretorioXmlDestinatario);
  leDoc("DiretorioTemplates", DiretorioTemplates);
}

void TspdComponente::DefineServidor(const std::string& autorizador, TAmbiente ambiente,
                                    const std::string& servico, const std::string& url) {
  servidores_[ChaveServidor(autorizador, ambiente, servico)] = url;
}

std::string TspdComponente::UrlServico(const std::string& servico,
                                       const std::string& autorizador) const {
  auto it = servidores_.find(ChaveServidor(autorizador, Ambiente, servico));
  if (it == servidores_.end() || it->second.empty()) {
    // States without an authority of their own are served by SVRS.
    if (autorizador.size() == 2) {
      it = servidores_.find(ChaveServidor("SVRS", Ambiente, servico));
      if (it != servidores_.end() && !it->second.empty()) return it->second;
    }
    throw rtl::Exception("Endereço do serviço " + servico + " não configurado para " + autorizador +
                         " (ambiente " + std::to_string(TpAmb(Ambiente)) + ").");
  }
  return it->second;
}

std::string TspdComponente::UrlServico(const std::string& servico) const {
  switch (ModoOperacao) {
    case TModoOperacao::moSVCAN:
      return UrlServico(servico, "SVC-AN");
    case TModoOperacao::moSVCRS:
      return UrlServico(servico, "SVC-RS");
    case TModoOperacao::moSVCSP:
      return UrlServico(servico, "SVC-SP");
    default:
      return UrlServico(servico, UF);
  }
}

rtl::TDateTime TspdComponente::VencimentoCertificado() const {
  return AbreCertificado(CaminhoCertificado, SenhaCertificado).ValidoAte;
}

}  // namespace edockit
