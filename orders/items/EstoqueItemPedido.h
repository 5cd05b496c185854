#pragma once
// The logistics side of an order item that the item window asks of the database: what was
// already expedited, who may change the shipping form, which commercial stock and quota are
// read, which FIFO campaigns the item may take and how much its shipping criteria may add up
// to. Each routine takes the session; the window only wires them to its controls.
#include <string>

#include "platform/data/DBTables.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Variant.h"

namespace estoqueitem {

// What the stored item already expedited: its weight (QUANTIDADE_PESO) for an item sold by
// weight, its units (QUANTIDADE_EXPEDIDO) for "U"; 0 for an item not stored yet.
double QuantidadeExpedida(data::TDatabase& db, const rtl::Variant& item,
                          const std::string& tipoUnidade);
// Raises the expedited item's error when the quantity is below what was expedited.
void VerificaExpedicao(data::TDatabase& db, const rtl::Variant& item,
                       const std::string& tipoUnidade, double quantidade);

// BLOQUEIA_FORMA_EXPEDICAO of the company's sales parameters (0 without a row).
int LeBloqueiaFormaExpedicao(data::TDatabase& db, const rtl::Variant& empresa);
// With the company's lock on, only the users listed for it may change the shipping form;
// without it, an order whose own lock is off.
bool PermiteAlterarFormaExpedicao(data::TDatabase& db, const rtl::Variant& empresa,
                                  const rtl::Variant& bloqueiaPedido);
// The company ships through the simplified manual expedition.
bool ExpedicaoManualSimplificada(data::TDatabase& db, const rtl::Variant& empresa);

// VERSAO_ESTOQUE_COMERCIAL of the configuration (1 when unset).
int VersaoEstoqueComercial(data::TDatabase& db);
// The commercial stock row of a product: DISPONIVEL_CAIXA, DISPONIVEL_PESO, UNIDADE_MEDIDA.
// Params CODIGO_EMPRESA, CODIGO_ALMOXARIFADO, CODIGO_PRODUTO, CODIGO_MATERIAL, HOJE and
// DATA_EMBARQUE; version 2 reads the warehouse whatever its company.
std::string SqlEstoqueComercial(int versao);
// The product's quota: DISPONIVEL, DISPONIVEL_PESO, UNIDADE_MEDIDA. Params P_CODIGO_EMPRESA,
// P_SEQUENCIAL_PRODUTO, P_SEQUENCIAL_REGIAO_VENDA, P_SEQUENCIAL_SETOR_VENDA, P_DATA,
// P_ID_CAMPANHA_FIFO.
std::string SqlDisponibilidade();
// The material of the product with that code (null when there is none).
rtl::Variant MaterialProduto(data::TDatabase& db, const std::string& codigoProduto);

// What a campaign is matched against: the order's company, issue date, price table number and
// the entity code of its agent.
struct TPedidoCampanha {
  rtl::Variant empresa;
  rtl::Variant emissao;
  rtl::Variant numeroTabela;
  rtl::Variant entidadeRepresentante;
};
// A valid campaign of the order's company, agent and price table holds the product.
bool HaCampanhaParaProduto(data::TDatabase& db, const TPedidoCampanha& pedido,
                           const rtl::Variant& sequencialProduto);
// The look-up of campaigns for the product (param SEQUENCIAL_PRODUTO, CODIGO_EMPRESA, DATA).
std::string SqlPesquisaCampanha();
// The campaign's description; null when there is no such campaign.
rtl::Variant DescricaoCampanha(data::TDatabase& db, const rtl::Variant& campanha);
// The campaign holds the product, belongs to the company and is valid on the issue date.
bool CampanhaVigente(data::TDatabase& db, const rtl::Variant& campanha,
                     const std::string& codigoProduto, const rtl::Variant& empresa,
                     const rtl::Variant& emissao);

// The stored item's quantity in units of the product's composition (each component counted
// by its quantity), or the item's quantity without a composition; 0 unless in units ("U").
double QuantidadeComposicao(data::TDatabase& db, const rtl::Variant& item);
// The criteria's total once the dialog's quantity is posted: the stored criteria of an item in
// units, less the quantity being altered, plus the new one.
double TotalCriterios(data::TDatabase& db, const rtl::Variant& item, double pesoAnterior,
                      bool alterando, double quantidade);
std::string MensagemTotalCriterio(double total, double quantidadePedido);

}  // namespace estoqueitem
