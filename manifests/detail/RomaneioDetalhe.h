#pragma once
// The rules of the manifest detail that need no window: what the posting rules read, the key
// list of a manifest and its transshipments, the load's weight and capacity, the weighbridge
// comparison, order removal and the warehouse expedition file with its e-mail. Everything runs
// on the shared session (Database1()).
#include <cstdint>
#include <optional>
#include <string>

#include "platform/rtl/Variant.h"
#include "platform/vcl/Graphics.h"

// ------------------------------------------------------------------ posting rules

// The carrier exists and is none of the group's own companies (same CNPJ digits).
bool TransportadoraTerceiro(const rtl::Variant& transportadora);

// A CT-e order as the posting rules and the CT-e order exit see it.
struct TPedidoCTe {
  bool Existe = false;
  rtl::Variant TransportadoraEmitente;  // the carrier whose entity issued it
  std::string Situacao;
  double Saldo = 0;
};
TPedidoCTe LePedidoCTe(const rtl::Variant& idPedidoCTe);

// Orders not closed at expedition on the manifest and on its transshipment manifests.
std::int64_t PedidosNaoExpedidos(std::int64_t romaneio);

// The first container of an order of the manifest whose company exports.
struct TContainerRomaneio {
  bool Achou = false;
  rtl::Variant Numero, Lacre, LacreSif;
};
TContainerRomaneio ContainerDoRomaneio(std::int64_t romaneio);

// ------------------------------------------------------------------ master manifest

// The type of a candidate master manifest of the company dated `dia` (empty when it is no
// candidate: a transshipment, cancelled, with a master, another day or company, no orders to
// bill): "A" or "P" while orders are still to bill (with or without plate, state and seal),
// "F" while invoices wait for printing, "I" when every invoice is printed.
std::string TipoRomaneioMestre(std::int64_t candidato, const rtl::Variant& empresa,
                               rtl::TDateTime dia);
// A manifest of type A or P may take others under it; never the manifest itself.
bool RomaneioMestreElegivel(std::int64_t candidato, std::int64_t romaneio,
                            const rtl::Variant& empresa, rtl::TDateTime dia);
// The master manifest's search: the manifests RomaneioMestreElegivel accepts, of company
// :EMPRESA dated :DIA, without :ROMANEIO itself, newest first; columns "Romaneio", "Placa
// Veículo" and "Motorista".
extern const char* const kSqlPesquisaRomaneioMestre;
// The master's description: its plate, its driver's name, or both.
std::string DescricaoRomaneioMestre(std::int64_t mestre);

// ------------------------------------------------------------------ load tab

// Key list 1: the manifest and its transshipment manifests.
void GravaChaveRomaneio(std::int64_t romaneio);

// The load's orders (key list 1), with the redeliveries that left those manifests.
extern const char* const kSqlPedidosRomaneio;

struct TResumoPeso {
  double PesoBruto = 0, PesoLiquido = 0, Volume = 0;
  double Capacidade = 0, CapacidadeM3 = 0;
  double CapacidadeDisponivel = 0, CapacidadeDisponivelM3 = 0;
  std::int64_t QuantidadeTotal = 0;
  double ValorTotal = 0;
};
// Weight, volume, value and capacity of the orders under key list 1. Capacity: the vehicle's
// for own transport ("PR"), the carrier's when the vehicle is unknown or for third parties.
TResumoPeso ResumoPeso(const rtl::Variant& veiculo, const std::string& tipoTransporte,
                       const rtl::Variant& transportadora);

// The newest weighbridge net weight of the plate at the company, weighed on the exit day or
// the day before; none without such a weighing.
std::optional<double> PesoBalancao(const std::string& placa, const rtl::Variant& empresa,
                                   const rtl::Variant& dataSaida);
// Navy while the weighbridge agrees with the load within 40 kg, red beyond.
vcl::TColor CorPesoBalancao(double pesoBruto, double pesoBalancao);

// The session user may take orders off the company's manifests.
bool PermiteRemoverPedidos(const rtl::Variant& empresa);
// The session user may change a manifest the routing system arranged, or it is not one.
bool PermiteAlterarRomaneioIntegrado(std::int64_t romaneio);

// An order row of the load tab as the removal needs it.
struct TPedidoCarga {
  std::int64_t Pedido = 0;
  std::int64_t Romaneio = 0;
  bool Reentrega = false;  // a redelivery (its REENTREGA flag)
  rtl::Variant Boletim;    // ID_BOLETIM_OCORRENCIA_DEV of the row
  std::string Numero;      // the order's number, as the list shows it
};
extern const char* const kMsgPedidosExpedidos;
// Takes the orders off their manifests with a history row each, in one transaction; the last
// order of a manifest takes the manifest's items with it, and a redelivery is given back by the
// database procedure. Refuses the whole removal (error dialog, abort) when one of them has
// shipped batches. An order no longer on the manifest the list showed is left as it is and
// named afterwards.
void RetiraPedidosSelecionados(const std::vector<TPedidoCarga>& pedidos, std::int64_t motivo);
// Takes every order off a routed manifest at once, in one transaction.
void RetiraTodosPedidosRomaneio(std::int64_t romaneio, std::int64_t motivo);

// ------------------------------------------------------------------ warehouse file

// The expedition file of the manifest's items shipped from the warehouse: 165-column lines in
// the Windows code page, each ended by CR LF. A value wider than its field refuses the whole
// file with a message naming the order, the product and the field.
std::string ArquivoArmazem(std::int64_t romaneio);
// Stores the file's bytes in the manifest.
void GravaArquivoGerado(std::int64_t romaneio, const std::string& bytes);

// The argument block of the mail library: texts cut to 255 characters.
struct TEmail {
  std::string hostPop;
  int portPop = 0;
  std::string userPop, passPop, hostSmtp;
  int portSmtp = 0;
  std::string userSmtp, passSmtp, origem, displayLabel, destino, subject, anexo;
  std::string corpo;
  int autenticado = 0;
  int possuiSSL = 0;
  std::string identidade;
};
// Fills the mail of the manifest's stored file to its warehouse; the attachment is written to
// the temporary folder. Raises the missing-settings messages.
TEmail PreparaEmailArmazem(std::int64_t romaneio);
// Prepares and sends; a failed send raises "ERRO NO ENVIO DO EMAIL, ERRO : " + its message.
void EnviaEmailArmazem(std::int64_t romaneio);
