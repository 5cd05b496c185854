#include "inbound/import/TitulosImportacaoXml.h"

#include <string_view>

#include "platform/data/DBTables.h"
#include "platform/rtl/Rounding.h"

namespace importacaoxml {

namespace {

// The contract's titles still to pay that no other note holds. A title that names no note of
// its own is held by any note that took it.
constexpr const char* kTituloLivre =
    " P.DATA_BAIXA IS NULL"
    " AND NOT EXISTS (SELECT 1 FROM ZELTA_MAT.NOTA_ENTRADA N"
    " WHERE N.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR"
    " AND N.SEQUENCIAL_NOTA_ENTRADA <> NVL(P.SEQUENCIAL_NOTA_ENTRADA, -1))";

std::string ContratosPendentes() {
  return std::string(
             "SELECT C.ID_CONTRATO, C.DESCRICAO, C.ID_TIPO_CONTRATO, C.CODIGO_FORNECEDOR,"
             " X.PENDENTE"
             "  FROM ZELTA_FIN.CONTRATO C"
             "  JOIN (SELECT P.ID_CONTRATO, SUM(P.VALOR) PENDENTE FROM ZELTA_FIN.TITULO_PAGAR P"
             "         WHERE") +
         kTituloLivre +
         " GROUP BY P.ID_CONTRATO) X ON X.ID_CONTRATO = C.ID_CONTRATO"
         " WHERE X.PENDENTE > 0";
}

std::string ParcelasAbertas(const std::string& colunas) {
  return "SELECT " + colunas + " FROM ZELTA_FIN.TITULO_PAGAR P WHERE P.ID_CONTRATO = :CONTRATO AND" +
         kTituloLivre;
}

data::TParams UmParametro(const char* nome, double valor) {
  data::TParams p;
  p.CreateParam(data::ftFloat, nome)->SetAsFloat(valor);
  return p;
}

xml::Node Filho(xml::Node no, std::string_view nome) {
  for (xml::Node c = no ? no.FirstChild() : xml::Node(); c; c = c.NextSibling())
    if (c.IsElement() && c.LocalName() == nome) return c;
  return {};
}

std::string Texto(xml::Node no) {
  std::string s;
  for (xml::Node c = no ? no.FirstChild() : xml::Node(); c; c = c.NextSibling())
    if (c.IsTextLike()) s += c.Value();
  return s;
}

}  // namespace

std::vector<TParcelaGerada> ParcelasTransportador(double base,
                                                  const std::vector<TParcelaPlano>& plano) {
  // The regeneration splits every plan as the reading splits one of criterion "S".
  std::vector<TParcelaPlano> semCriterio = plano;
  for (TParcelaPlano& p : semCriterio) p.criterio = "S";
  return ParcelasDoPlano(base, semCriterio);
}

std::vector<std::optional<double>> FaturasCTe(xml::Node infCte) {
  std::vector<std::optional<double>> r;
  for (xml::Node n = Filho(Filho(Filho(infCte, "infCTeNorm"), "cobr"), "fat"); n;
       n = n.NextSibling()) {
    if (!n.IsElement()) continue;
    const std::string vOrig = Texto(Filho(n, "vOrig"));
    r.push_back(vOrig.empty() ? std::nullopt : ValorXml(vOrig));
  }
  return r;
}

std::string RecusaAdiantamentos(int selecionados, double somaAberto, double totalNota) {
  if (selecionados <= 1) return {};
  if (somaAberto == 0 && totalNota == 0)
    return "Atenção! Não é possível adicionar título, pois o valor total da nota é igual a zero!";
  // Cents compared, so that advances adding up to the total exactly are taken.
  if (rtl::RoundDecimal(somaAberto, 2) > rtl::RoundDecimal(totalNota, 2))
    return "Atenção! Não é possível adicionar título, pois a somatória dos títulos é superior ao "
           "valor total da nota!";
  return {};
}

double ValorAdiantamento(double aberto, double totalNota) {
  return aberto > totalNota ? totalNota : aberto;
}

std::string TextoAdiantamentoNaoLiquidado(const std::string& numeroTitulo) {
  return "O adiantamento não está liquidado! Efetue a liquidação deste título (" + numeroTitulo +
         ") para poder inclui-lo nos Vencimentos desta Nota!";
}

ListaPesquisa ListaContratos(double fornecedor) {
  ListaPesquisa l;
  l.sql = "SELECT K.ID_CONTRATO \"Contrato\", K.DESCRICAO \"Descrição\","
          " K.ID_TIPO_CONTRATO \"Tipo\", T.DESCRICAO \"Descrição Tipo\","
          " TO_CHAR(K.PENDENTE, 'FM999G999G990D90') \"Valor Pendente\""
          "  FROM (" +
          ContratosPendentes() +
          ") K"
          "  LEFT JOIN ZELTA_FIN.TIPO_CONTRATO T ON T.ID_TIPO_CONTRATO = K.ID_TIPO_CONTRATO"
          " WHERE K.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR"
          " ORDER BY K.ID_CONTRATO";
  l.parametros = UmParametro("CODIGO_FORNECEDOR", fornecedor);
  l.colunaPadrao = 1;
  return l;
}

ListaPesquisa ListaParcelas(double contrato) {
  ListaPesquisa l;
  l.sql = ParcelasAbertas(
              "P.SEQUENCIAL_TITULO_PAGAR \"Sequencial\", P.NUMERO_TITULO \"Número Título\","
              " P.DATA_VENCIMENTO \"Data Vencimento\","
              " TO_CHAR(P.VALOR, 'FM999G999G990D90') \"Valor\"") +
          " ORDER BY P.DATA_VENCIMENTO DESC";
  l.parametros = UmParametro("CONTRATO", contrato);
  l.colunaPadrao = 2;
  return l;
}

std::optional<std::string> DescricaoContrato(data::TDatabase& db, double contrato) {
  data::TQuery q(&db);
  q.SetSQLText("SELECT K.DESCRICAO FROM (" + ContratosPendentes() +
               ") K WHERE K.ID_CONTRATO = :CONTRATO");
  q.ParamByName("CONTRATO")->SetAsFloat(contrato);
  q.Open();
  if (q.IsEmpty()) return std::nullopt;
  return q.Fields()[0]->IsNull() ? std::string() : q.Fields()[0]->AsString();
}

std::optional<std::string> NumeroTitulo(data::TDatabase& db, double titulo) {
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT NUMERO_TITULO FROM ZELTA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :T");
  q.ParamByName("T")->SetAsFloat(titulo);
  q.Open();
  if (q.IsEmpty()) return std::nullopt;
  return q.Fields()[0]->IsNull() ? std::string() : q.Fields()[0]->AsString();
}

std::optional<TParcelaContrato> ParcelaContrato(data::TDatabase& db, double contrato,
                                                const std::string& numero) {
  data::TQuery q(&db);
  q.SetSQLText(ParcelasAbertas("P.DATA_VENCIMENTO, P.NUMERO_TITULO, P.VALOR") +
               " AND P.NUMERO_TITULO = :NUMERO"
               " ORDER BY P.DATA_VENCIMENTO, P.NUMERO_TITULO DESC");
  q.ParamByName("CONTRATO")->SetAsFloat(contrato);
  q.ParamByName("NUMERO")->SetAsString(numero);
  q.Open();
  if (q.IsEmpty()) return std::nullopt;
  TParcelaContrato p;
  if (!q.Fields()[0]->IsNull()) p.vencimento = q.Fields()[0]->AsDateTime();
  p.numero = q.Fields()[1]->AsString();
  p.valor = q.Fields()[2]->IsNull() ? 0 : q.Fields()[2]->AsFloat();
  return p;
}

}  // namespace importacaoxml
