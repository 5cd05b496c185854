#pragma once
// Beef traceability of a manifest's orders reported to the Safe Trace service: one message per
// taking-part order, kept as XML on the manifest and the order, handed to the outside library
// that talks to the service, the sending state recorded and a notice queued when it fails.
// Linked into both modules.
#include <cstdint>
#include <string>
#include <vector>

#include "freight/SafeTraceRegistros.h"
#include "platform/vcl/Graphics.h"

namespace vcl {
class TCustomRichEdit;
}

// File name of the outside library in the host program's folder (a setting).
void DefineBibliotecaSafeTrace(const std::string& arquivo);
const std::string& BibliotecaSafeTrace();

// Sends every taking-part order of the manifest; raises after marking "P" and queuing a
// notice when a sending fails.
void EnviaSafeTraceRomaneio(std::string& xml, int regera, double romaneio, double empresa);
// The message of one order (failure: "Erro na geração dos dados de Integração Safe Trace: ").
safetrace::romaneio GeraDadosSafeTracePedido(double pedido, double romaneio);
void GravaXMLSafeTrace(const safetrace::romaneio& dados, double romaneio);
void LeXMLSafeTrace(std::string& xml, double romaneio);
void GravaEnvioSafeTrace(const std::string& situacao, double romaneio);
void AtualizaSituacaoSafeTrace(const std::string& situacao, double romaneio);
// Writes each taking-part order's stored form to <folder>/<base>_PED<order><ext>; the names
// written, each followed by CR LF.
void ExportaXMLSafeTrace(const std::string& arquivo, const std::string& ignorado,
                         std::string& lista, double romaneio);
// One call of the outside library; its reply.
std::string EnviaXMLSafeTrace(const std::string& url, const std::string& xml,
                              const std::string& usuario, const std::string& senha);
void AdicionaLogSafeTrace(vcl::TCustomRichEdit* editor, const std::string& texto,
                          vcl::TColor cor);

// The manifest's orders that take part: of a company that reports traceability, for a client
// whose head office has a client active in the service.
std::vector<std::int64_t> PedidosSafeTrace(double romaneio);
// Some order of the manifest whose own client is active has its form stored.
bool PossuiXMLSafeTracePedido(double romaneio);

// The XML text of a manifest's message ("<pedidos>...") or of one order ("<pedido>...").
std::string MontaXMLSafeTrace(const safetrace::romaneio& dados);
// The same, the whole document (with its envelope) also saved under `arquivo` when its folder
// exists; a name ending with a separator is a folder and gets "XMLEnvioSafeTrace.xml".
std::string MontaXMLSafeTrace(const safetrace::romaneio& dados, const std::string& arquivo);
std::string MontaXMLSafeTrace(const safetrace::pedido& dados);
std::string MontaXMLSafeTrace(const safetrace::entrada& dados);

// The Safe Trace service's own SOAP interface (document style, UTF-8, no SOAP action, its
// namespace the service's address). The message travels through the outside library, so no
// routine of the system calls it.
class LeitorCarnesWS {
 public:
  static constexpr const char* kOperacao = "xml";
  static constexpr const char* kParametros[] = {"xml", "codigoEmpresa", "senha"};
  virtual ~LeitorCarnesWS() = default;
  virtual std::string xml(const std::string& xml, const std::string& codigoEmpresa,
                          const std::string& senha) = 0;
};
