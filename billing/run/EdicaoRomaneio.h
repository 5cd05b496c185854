#pragma once
// The Romaneio tab's data: expedited orders without a load, the loads still to
// bill, the load being edited and its orders held in memory until it is saved,
// the look-ups of carrier, vehicle and crew, the overdue-debt check of a client
// and the statements that write a load and attach or detach its orders.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/DBTables.h"
#include "platform/rtl/DateTime.h"

// The marker of Q_PedidosExpedidos replaced by the orders already in the load.
inline constexpr const char* kFiltroAdicionados = "/*FILTRO_ADICIONADOS*/";

// Q_PedidosExpedidos (parameter CODIGO_EMPRESA, 0 for every company); the design-time text.
std::string SqlPedidosExpedidos();
// Puts the design-time text back and leaves out the orders given.
void ReconstroiPedidosExpedidos(data::TQuery& q, const std::string& sqlProjeto,
                                const std::vector<std::int64_t>& pedidosNoRomaneio);
// Q_RomaneiosNaoFaturados (CODIGO_EMPRESA): "Novo" first, then the loads still to bill.
void PreparaRomaneiosNaoFaturados(data::TQuery& q);
// Q_BuscaRomaneio and Q_BuscaPedidosRomaneio (CODIGO_EMPRESA, SEQUENCIAL_ROMANEIO).
void PreparaBuscaRomaneio(data::TQuery& q);
void PreparaBuscaPedidosRomaneio(data::TQuery& q);
// Q_ModalidadePadrao (TODAS: 1 lists every modality).
void PreparaModalidadePadrao(data::TQuery& q);
// NF-e layouts after 3.x know every modality; older ones 0 to 4 and 9.
bool TodasModalidades(const std::string& versaoXmlNfe);
// Q_UF: an empty entry, then the states.
void PreparaUF(data::TQuery& q);
// Q_VerificaPermissao: the session user's employee row, matched exactly.
void PreparaVerificaPermissao(data::TQuery& q);

// The in-memory header (Q_RomaneioTMP) and orders (Q_Pedido_RomaneioTMP) of the load.
void DefineCabecalhoRomaneio(data::TMemoryTable& t);
void DefinePedidosRomaneio(data::TMemoryTable& t);
// Copies the same-named fields of the current row of `origem` into the current row of `destino`.
void CopiaCampos(const data::TDataSet& origem, data::TDataSet& destino);

std::string NomeCliente(const rtl::Variant& cliente);

// Look-ups of the load editor.
struct TTransportadora {
  std::string RazaoSocial;
  double GerarConhecimento = 0;
  std::int64_t IdEntidade = 0;
};
std::optional<TTransportadora> LeTransportadora(const rtl::Variant& sequencial);
struct TVeiculo {
  std::string Ativo;
  std::string Descricao;  // first 30 characters of the equipment's description
  rtl::Variant Capacidade;
  rtl::Variant Placa, UfPlaca;  // the trailer's plate, or else the truck's
};
std::optional<TVeiculo> LeVeiculo(const rtl::Variant& codigo);
struct TTripulacao {
  rtl::Variant Motorista, Entregador;
};
std::optional<TTripulacao> TripulacaoPadrao(const rtl::Variant& veiculo);
// The employee's name and whether his entity is active (name empty when not found).
struct TFuncionario {
  std::string Nome;
  bool Ativo = false;
};
TFuncionario LeFuncionario(const rtl::Variant& codigo);

// The search dialogs' statements (first generation: bind WordSearch; fifth: plain).
std::string SqlPesquisaTransportadora();
std::string SqlPesquisaVeiculo();
std::string SqlPesquisaFuncionario();

// Writing the load.
std::int64_t MaiorOrdemCarregamento(const rtl::Variant& romaneio);
rtl::Variant FretePadraoEmpresa(const rtl::Variant& empresa);
rtl::Variant ObjetoCustoPedido(const rtl::Variant& pedido);
// The user may change orders (ALTERAR_PEDIDOS = 1 in his employee row).
bool PermiteAlterarPedidos();
// Inserts the load row from the header: every transport column when `completo`, otherwise
// the minimal row the database fills later.
void InsereRomaneio(const data::TDataSet& cabecalho, bool completo);
// The order joins the load, or leaves it. Each finds the order as the lists showed it: on no
// load or already on this one, neither billed nor cancelled, when it joins; still on this load
// and not billed when it leaves. An order another clerk changed meanwhile raises the message
// naming it, and stays as that clerk left it.
void VinculaPedido(const rtl::Variant& pedido, const rtl::Variant& romaneio,
                   const std::string& usuario, rtl::TDateTime data, std::int64_t ordem);
void DesvinculaPedido(const rtl::Variant& pedido, const rtl::Variant& romaneio);
int ModalidadesFreteRomaneio(const rtl::Variant& romaneio);
// The company's utiliza_ordem_entrega; nothing when it has no sales parameters.
std::optional<rtl::Variant> UtilizaOrdemEntrega(const rtl::Variant& empresa);
// Numbers the load's orders 1, 2, 3 ... from the last loaded to the first.
void InverteOrdemCarregamento(const rtl::Variant& romaneio);
// Q_AtualizaRomaneio: the header's data into the load row, expedited.
void AtualizaRomaneio(const data::TDataSet& cabecalho);
