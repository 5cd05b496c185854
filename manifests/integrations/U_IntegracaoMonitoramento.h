#pragma once
// A load manifest reported as a trip to the SOAP trip-monitoring service (integration layout
// "R"): the trip built from the database, sent or cancelled, and readable copies of each
// exchange kept on the manifest row. Linked into both modules.
#include <string>

#include "freight/SiviraFullWebService.h"
#include "platform/vcl/Graphics.h"

namespace vcl {
class TCustomRichEdit;
}

// Operation element names of the stored copies.
enum class TServico { ImportarViagem, CancelarViagem };
const char* NomeServico(TServico servico);

// Builds the trip, sends it and returns both copies, the reply's Id as the code (-1 when no
// reply came) and "<Id> - <Mensagem>"; with `grava` stores the outcome on the manifest. Never
// raises: a failure is the message.
void EnviaViagemRavex(std::string& xmlEnvio, std::string& xmlRetorno, int& codigo,
                      std::string& mensagem, bool grava, double romaneio, double empresa);
// Cancels the trip `idViagem` (the stored protocol) at the service; with `grava` and an
// accepted cancellation marks the manifest "C".
void CancelaViagemRavex(int idViagem, const std::string& identificador, const std::string& cnpj,
                        std::string& mensagem, bool grava, int& codigo, std::string& xmlRetorno,
                        double empresa);
// The request copy of the trip, without sending; written to `arquivo` when its folder exists
// (a bare folder gets "XMLEnvioViagem.xml").
void GeraXMLViagemRavex(std::string& xml, const std::string& arquivo, double romaneio,
                        double empresa);

void LeXMLMonitoramento(bool retorno, std::string& xml, double romaneio);
void GravaXMLMonitoramento(const std::string& xml, bool retorno, double romaneio);
void GravaEnvioMonitoramento(const std::string& xmlEnvio, const std::string& xmlRetorno, int id,
                             double romaneio);
void GravaCancelamentoMonitoramento(int id, double romaneio);
void SalvaTextoEmArquivo(const std::string& arquivo, const std::string& texto);
// One line in the colour (bold unless black), shown at once.
void AdicionaLogMonitoramento(vcl::TCustomRichEdit* editor, const std::string& texto,
                              vcl::TColor cor);

// The trip of a manifest as it is sent. Raises, naming what is missing, when the manifest, its
// sales region, its company's postal code (and city) or the company's parameters are missing, or
// when no issued invoice is on its loads: such a trip would go out empty.
sivira::Viagem MontaViagemRomaneio(double romaneio, double empresa);
// The readable copy of a request (with `login` and an empty "Senha") or of a reply; written to
// `arquivo` as GeraXMLViagemRavex says.
std::string MontaEnvelopeViagem(TServico servico, const std::string& url, const std::string& login,
                                const sivira::Viagem* viagem, const sivira::Retorno2* retorno,
                                const std::string& arquivo = "");
