#pragma once
// The statements of the billed-invoice window's queries that the printouts
// use, and the printouts' own statements, each by the name the window or
// layout gives it. The window builds its queries from these texts.
#include <string>

namespace consultas {

// Q_Imprime_Nota as designed (sql_impressao): ends with its WHERE conditions.
const std::string& ImprimeNota();
// The header statement of the Lurvane layouts (with the rural property's CNPJ_PR).
const std::string& ImprimeNotaLurvane();
// Item queries.
const std::string& ItemNota();
const std::string& ItemNotaFrig();
const std::string& ItemNotaMetodoC();
const std::string& ItemNotaLurvane();
// The Runegat rows (products by code, then the other rows by kind) and the
// general rows (the same with the ICMS-group observations, kind 12).
const std::string& ItemNotaRunegat();
const std::string& ItemNotaGeral();
// Titles, observations, parameters, freight, tax summary, weights, fiscal prices.
const std::string& Fatura();
const std::string& Observacao();
const std::string& ObservacaoMetodoC();
const std::string& ObservacaoZavarudi();
const std::string& Parametros();
const std::string& Frete();
const std::string& Resumo();
const std::string& PesoNota();
const std::string& VerificaPauta();
const std::string& VerificaZavarudi();
const std::string& VerificaDistribuicao();
const std::string& NotaFiscal();
// Update blocks; they leave the commit to the caller.
const std::string& AtualizaTitulo();
const std::string& AtualizaNota();
const std::string& AtualizaNotaC();
const std::string& AtualizaSituacaoSerie();
const std::string& MarcaNotaFiscal();
// For a block: the company's number row (:empresa) and the counter of the series the invoice
// (:sequencial_nota_saida) holds raised to :nota, each only upwards.
const std::string& AvancaSequencias();
// 1 when the invoice (:sequencial_nota_saida) is of a company on NF-e and its NF-e has its
// access key, else 0.
const std::string& NotaComChaveNFe();
// Own queries of the layouts.
const std::string& Classificacao();
const std::string& Motorista();
const std::string& TabelaPauta();
const std::string& FormataInscricao();
const std::string& SerieEmpresa();
const std::string& PortaTipoFaturamento();
const std::string& IcmsOrgaoPublico();
// The chemical unit's: the ICMS-group observations (the order's client or the
// invoice's), the order's body note, the due dates, the ICMS rate and base
// reduction of a product of the order.
std::string ObservacaoQuimica(bool clienteDoPedido);
std::string ObservacaoCorpoPedido(int largura);
const std::string& VencimentosNota();
const std::string& VerificaReducao();
// Q_PesquisaEmpresa (codigo_empresa, sequencial_nota_saida): CODIGO_EMPRESA,
// UF_EMPRESA and UF_NOTA.
const std::string& PesquisaEmpresa();
const std::string& BaseReduzida();
const std::string& NumeroContrato();
const std::string& ObservacaoPedido();
const std::string& CobrancaCarteira();
const std::string& ProximaNota();
const std::string& TravaNumeracao();
const std::string& EmpresasSelecao();
const std::string& LinhaNumeracao();
// The Brendil and Quistal forms' header statements (each invoice with a
// general or extra load item of its order), the window's Q_Item_Pedido
// (SEQ_NOTA: the products by order item, then the discounts, ICMS-group and
// invoice observations as rows of ID_ITEM_SAIDA_PRODUTO 0), Q_TituloNota
// (SEQUENCIAL_NOTA_SAIDA) and Q_Obs_Quist (SEQ_NOTA); the invoice marked
// printed, the carrier's registry entity, the titles' index at a date and the
// product account stamped with the form number.
const std::string& ImprimeNotaBrendil();
const std::string& ImprimeNotaQuistal();
const std::string& ItemPedido();
const std::string& TituloNota();
const std::string& ObsQuist();
const std::string& MarcaImpressa();
const std::string& EntidadeTransportadora();
const std::string& IndiceTitulos();
const std::string& CarimbaContaCorrenteProduto();

}  // namespace consultas
