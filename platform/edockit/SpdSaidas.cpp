// What the kit's components give out besides the tax authority's answers: the printed CT-e and
// MDF-e (laid out by the hook their configurer sets) and the e-mail with the files attached.
#include <algorithm>

#include "platform/edockit/SpdCTe.h"
#include "platform/net/Smtp.h"
#include "platform/rtl/Exceptions.h"

namespace edockit {

namespace {

TImpressaoSettings ComModelo(const TImpressaoSettings& base, const std::string& modelo) {
  TImpressaoSettings s = base;
  if (!modelo.empty()) s.ArquivoTemplate = modelo;
  return s;
}

template <class F>
const F& Configurado(const F& gancho, const char* documento) {
  if (!gancho)
    throw rtl::Exception(std::string("Impressão do ") + documento +
                         " não configurada no componente.");
  return gancho;
}

}  // namespace

void EnviaEmailComAnexos(const TEmailSettings& e, const std::vector<std::string>& anexos,
                         const std::string& documento) {
  net::TSmtpSettings smtp;
  smtp.Host = e.ServidorSmtp;
  smtp.Port = e.Porta;
  smtp.Tls = !e.Tls ? net::TSmtpTls::None
                    : (e.Porta == 465 ? net::TSmtpTls::Implicit : net::TSmtpTls::StartTls);
  smtp.Authenticate = !e.Usuario.empty();
  smtp.User = e.Usuario;
  smtp.Password = e.Senha;
  smtp.CaFile = e.CaFile;
  net::TEmailMessage m;
  m.From = e.Remetente;
  for (const std::string* lista : {&e.Destinatario, &e.ComCopia, &e.ComCopiaOculta})
    for (const std::string& d : net::SplitRecipients(*lista)) m.To.push_back(d);
  if (m.To.empty()) throw rtl::Exception("Nenhum destinatário para o e-mail da " + documento + ".");
  m.Subject = e.Assunto;
  m.Body = e.Mensagem;
  for (const std::string& a : anexos)
    if (!a.empty()) m.Attachments.push_back(a);
  net::SendMail(smtp, m);
}

void TspdCTe::ImprimirDACTE(const std::string& xml, const std::string& modelo,
                            const std::string& impressora) {
  Configurado(ImpressorDacte, "DACTE")(xml, ComModelo(DacteSettings, modelo), impressora);
}

void TspdCTe::ExportarDACTEParaPDF(const std::string& xml, const std::string& modelo,
                                   const std::string& arquivoPdf, bool) {
  Configurado(GeradorDacte, "DACTE")(xml, arquivoPdf, ComModelo(DacteSettings, modelo));
}

void TspdCTe::EnviarConhecimentoTomadorAnexos(const std::string& arquivoXml,
                                              const std::string& arquivoPdf) {
  EnviaEmailComAnexos(EmailSettings, {arquivoXml, arquivoPdf}, "CT-e");
}

void TspdMDFe::ImprimirMDFe(const std::string& xml, const std::string& modelo,
                            const std::string& impressora) {
  Configurado(ImpressorDamdfe, "DAMDFE")(xml, ComModelo(*DAMDFESettings, modelo), impressora);
}

void TspdMDFe::ExportarMDFe(const std::string& xml, const std::string& modelo,
                            const std::string& arquivoPdf) {
  Configurado(GeradorDamdfe, "DAMDFE")(xml, arquivoPdf, ComModelo(*DAMDFESettings, modelo));
}

void TspdMDFe::EnviaEmailXMLMDFe(const std::string& aArquivoXML, const std::string& aOutros,
                                 const std::string& aEmailDestinatario) {
  TEmailSettings e = EmailSettings;
  if (!aEmailDestinatario.empty()) e.Destinatario = aEmailDestinatario;
  std::vector<std::string> anexos{aArquivoXML};
  for (size_t i = 0; i <= aOutros.size();) {
    const size_t fim = std::min(aOutros.find(';', i), aOutros.size());
    anexos.push_back(aOutros.substr(i, fim - i));
    i = fim + 1;
  }
  EnviaEmailComAnexos(e, anexos, "MDF-e");
}

}  // namespace edockit
